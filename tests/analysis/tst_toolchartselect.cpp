// The trend chart's tool choice popup and its modal dialog form.
#include "analysis/toolchartselectdialog.h"
#include "analysis/toolchartselectwidget.h"
#include "base/chartcolors.h"
#include "panelfont.h"

#include <QAbstractButton>
#include <QMainWindow>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

namespace {

// Gives "R1" to "R<count>", so a name's number equals its button id; a count of 0 gives an empty
// list.
QStringList toolNames(int count)
{
    QStringList names;
    for (int i = 1; i <= count; ++i)
        names.append(QStringLiteral("R%1").arg(i));
    return names;
}

} // namespace

class TestToolChartSelect final : public QObject {
    Q_OBJECT
private slots:
    // The spies on selectToolNamesChanged read this map type back out of a QVariant, which needs
    // the type registered before any signal is recorded.
    void initTestCase() { qRegisterMetaType<QMap<QString, QColor>>(); }
    void startsWithFiveRows();
    void rowsForTools_data();
    void rowsForTools();
    void spareRowsKeptAndDeleted();
    void colourSlots();
    void resetKeepsKnownSlots();
    void fullSlotTable();
    void cancelRestoresAndOutsideKeeps();
    void okWithNothingChecked();
    void okReportsButtonOrder();
    void sizesFollowFont();
    void showDialogPlacesFrame();
    void dialogWithoutWholeImage();
    void dialogClickOutside();
};

void TestToolChartSelect::startsWithFiveRows()
{
    ToolChartSelectWidget widget;
    QCOMPARE(widget.rowCount(), 5);
    // Buttons are numbered from 0, four to a row: five rows end at id 19, and an id past the end
    // gives null. Id 0 is the whole-image entry, so tools start at id 1.
    QVERIFY(widget.toolButton(19));
    QVERIFY(!widget.toolButton(20));
    QCOMPARE(widget.toolButton(0)->text(), QStringLiteral("全图"));
}

void TestToolChartSelect::rowsForTools_data()
{
    QTest::addColumn<int>("tools");
    QTest::addColumn<int>("rows");
    // The whole-image button takes the first cell, so n tools need n + 1 cells in rows of four. 3
    // tools fill one row exactly, while a 4th makes 5 cells and opens a second; 7 and 8 are the
    // same edge one row later.
    QTest::newRow("3") << 3 << 1;
    QTest::newRow("4") << 4 << 2;
    QTest::newRow("7") << 7 << 2;
    QTest::newRow("8") << 8 << 3;
    QTest::newRow("0") << 0 << 1;
}

void TestToolChartSelect::rowsForTools()
{
    QFETCH(int, tools);
    QFETCH(int, rows);
    ToolChartSelectWidget widget;
    widget.updateTools(toolNames(tools));
    QCOMPARE(widget.visibleRowCount(), rows);
    QCOMPARE(widget.rowCount(), 5);
    // Buttons without a tool still exist and are only disabled, which is why all ids up to 19 can
    // be asked.
    for (int id = 1; id < 20; ++id)
        QCOMPARE(widget.toolButton(id)->isEnabled(), id <= tools);
}

void TestToolChartSelect::spareRowsKeptAndDeleted()
{
    ToolChartSelectWidget widget;
    widget.updateTools(toolNames(30));
    // 30 tools and the whole-image button make 31 cells, hence 8 rows, three more than at the
    // start.
    QCOMPARE(widget.rowCount(), 8);
    QCOMPARE(widget.visibleRowCount(), 8);
    QCOMPARE(widget.toolButton(30)->text(), QStringLiteral("R30"));
    widget.updateTools(toolNames(1));
    // Shrinking to one tool shows one row but keeps six, so the ids end at 6 * 4 - 1 = 23. The
    // later growth to 12 tools (13 cells, 4 rows) fits into the rows that were kept.
    QCOMPARE(widget.rowCount(), 6);
    QCOMPARE(widget.visibleRowCount(), 1);
    QVERIFY(widget.toolButton(23));
    QVERIFY(!widget.toolButton(24));
    widget.updateTools(toolNames(12));
    QCOMPARE(widget.visibleRowCount(), 4);
}

void TestToolChartSelect::colourSlots()
{
    ToolChartSelectWidget widget;
    QSignalSpy added(&widget, &ToolChartSelectWidget::addGraphToChart);
    QSignalSpy removed(&widget, &ToolChartSelectWidget::removeGraphToChart);
    for (const char *name : { "R1", "P1", "L1" })
        widget.addTool(QLatin1String(name));
    // Adding a known name again takes no second slot and emits nothing, so the count stays at
    // three.
    widget.addTool(QStringLiteral("R1"));
    QCOMPARE(added.size(), 3);
    for (int i = 0; i < 3; ++i) {
        // Slots are handed out from 0 in the order of adding, and slot i has chart colour i + 3:
        // R1 gets colour 3, L1 colour 5.
        QCOMPARE(widget.toolSlot(added.at(i).at(0).toString()), i);
        QCOMPARE(added.at(i).at(1).value<QColor>(), chartColorAt(chartColorList(), i + 3));
    }
    widget.removeTool(QStringLiteral("P1"));
    widget.removeTool(QStringLiteral("P1"));
    QCOMPARE(removed.size(), 1);
    // The slot freed by P1 is used again before a new one: C1 gets slot 1, not 3.
    widget.addTool(QStringLiteral("C1"));
    QCOMPARE(widget.toolSlot(QStringLiteral("C1")), 1);
    // A name without a slot falls back to colour 3, the same as slot 0 has. "G", the whole image,
    // is white and depends on no slot.
    QCOMPARE(widget.seriesColor(QStringLiteral("unknown")), chartColorAt(chartColorList(), 3));
    QCOMPARE(widget.seriesColor(QStringLiteral("G")), QColor(Qt::white));
}

void TestToolChartSelect::resetKeepsKnownSlots()
{
    ToolChartSelectWidget widget;
    widget.addTool(QStringLiteral("R1"));
    widget.addTool(QStringLiteral("R2"));
    widget.selectAllTools({ QStringLiteral("R1"), QStringLiteral("R2") });
    // Resetting unchecks the names but leaves their slots taken, so R3 comes after R1 and R2 at
    // slot 2.
    widget.resetSelection();
    QVERIFY(widget.checkedToolNames().isEmpty());
    QCOMPARE(widget.toolSlot(QStringLiteral("R1")), 0);
    widget.addTool(QStringLiteral("R3"));
    QCOMPARE(widget.toolSlot(QStringLiteral("R3")), 2);

    widget.selectAllTools({ QStringLiteral("R1") });
    // Unlike the reset, this frees the slots as well: R1 reports -1 and R4 starts again at 0. Only
    // "G" stays checked, and clearTools below drops that too.
    widget.clearToolsButGlobal();
    QCOMPARE(widget.checkedToolNames(), QSet<QString> { QStringLiteral("G") });
    QCOMPARE(widget.toolSlot(QStringLiteral("R1")), -1);
    widget.addTool(QStringLiteral("R4"));
    QCOMPARE(widget.toolSlot(QStringLiteral("R4")), 0);
    widget.clearTools();
    QVERIFY(widget.checkedToolNames().isEmpty());
}

void TestToolChartSelect::fullSlotTable()
{
    ToolChartSelectWidget widget;
    for (int i = 0; i < ToolChartSelectWidget::kSlotCount; ++i)
        widget.addTool(QStringLiteral("R%1").arg(i + 1));
    // Created after the table is filled, so that it counts just the attempt with P1. A full table
    // refuses the name without a signal and leaves it at -1.
    QSignalSpy added(&widget, &ToolChartSelectWidget::addGraphToChart);
    widget.addTool(QStringLiteral("P1"));
    QCOMPARE(added.size(), 0);
    QCOMPARE(widget.toolSlot(QStringLiteral("P1")), -1);
    QCOMPARE(widget.toolSlot(QStringLiteral("R1000")), 999);
}

void TestToolChartSelect::cancelRestoresAndOutsideKeeps()
{
    ToolChartSelectWidget widget;
    widget.resize(724, 293);
    const QStringList names { QStringLiteral("R1"), QStringLiteral("R2") };
    widget.selectAllTools(names);
    widget.updateTools(names);
    widget.show();
    QSignalSpy cancelled(&widget, &ToolChartSelectWidget::cancel);
    // A click changes the checked names at once, before any OK; cancelling therefore has to bring
    // the earlier selection back.
    widget.toolButton(1)->click();
    QVERIFY(!widget.checkedToolNames().contains(QStringLiteral("R1")));
    widget.on_cancelBtn_clicked();
    QCOMPARE(cancelled.size(), 1);
    QVERIFY(widget.isHidden());
    // The buttons are compared after another updateTools, which sets them from the checked names.
    widget.updateTools(names);
    QVERIFY(widget.toolButton(1)->isChecked());

    widget.show();
    widget.toolButton(2)->click();
    // A point 20 pixels past the frame's corner but still on the widget. A click there hides the
    // popup like cancel does, yet keeps the change: R2 stays unchecked.
    const QPoint outside = widget.frame()->geometry().bottomRight() + QPoint(20, 20);
    QTest::mouseClick(&widget, Qt::LeftButton, Qt::NoModifier, outside);
    QVERIFY(widget.isHidden());
    widget.updateTools(names);
    QVERIFY(!widget.toolButton(2)->isChecked());
    QVERIFY(widget.toolButton(0)->isChecked());
}

void TestToolChartSelect::okWithNothingChecked()
{
    ToolChartSelectWidget widget;
    const QStringList names { QStringLiteral("R1") };
    widget.selectAllTools(names);
    widget.updateTools(names);
    // selectAllTools checks the whole image along with the names, so both buttons need a click to
    // leave nothing checked.
    widget.toolButton(0)->click();
    widget.toolButton(1)->click();
    // The spies come after selectAllTools because that call emits selectToolNamesChanged itself,
    // which would spoil the count of one.
    QSignalSpy chosen(&widget, &ToolChartSelectWidget::selectToolNamesChanged);
    QSignalSpy ok(&widget, &ToolChartSelectWidget::ok);
    widget.on_okBtn_clicked();
    QCOMPARE(chosen.size(), 1);
    using ColorMap = QMap<QString, QColor>;
    QVERIFY(chosen.at(0).at(0).value<ColorMap>().isEmpty());
    QVERIFY(chosen.at(0).at(1).toStringList().isEmpty());
    QVERIFY(chosen.at(0).at(2).toString().isEmpty());
    QCOMPARE(ok.size(), 1);
}

void TestToolChartSelect::okReportsButtonOrder()
{
    ToolChartSelectWidget widget;
    const QStringList names { QStringLiteral("R2"), QStringLiteral("P1"), QStringLiteral("R1") };
    for (const QString &name : names)
        widget.addTool(name);
    QSignalSpy chosen(&widget, &ToolChartSelectWidget::selectToolNamesChanged);
    widget.selectAllTools(names);
    // Takes the signal of selectAllTools off the list, so that the next takeFirst does not read it
    // as the answer to OK.
    QCOMPARE(chosen.takeFirst().at(2).toString(), QStringLiteral("R1"));
    widget.updateTools(names);
    // Button ids follow the list given to updateTools: 1 is R2, 2 is P1 and 3 is R1, so this
    // unchecks P1.
    widget.toolButton(2)->click();
    widget.on_okBtn_clicked();
    const QList<QVariant> args = chosen.takeFirst();
    using ColorMap = QMap<QString, QColor>;
    const auto colors = args.at(0).value<ColorMap>();
    // The map's keys come sorted and include "G", so button order shows only in the name list
    // below, which leaves "G" out.
    QCOMPARE(colors.keys(), (QStringList { QStringLiteral("G"), QStringLiteral("R1"), QStringLiteral("R2") }));
    QCOMPARE(colors.value(QStringLiteral("G")), QColor(Qt::white));
    // R1 was added third and holds slot 2, hence colour 2 + 3.
    QCOMPARE(colors.value(QStringLiteral("R1")), chartColorAt(chartColorList(), 2 + 3));
    QCOMPARE(args.at(1).toStringList(), (QStringList { QStringLiteral("R2"), QStringLiteral("R1") }));
    QCOMPARE(args.at(2).toString(), QStringLiteral("R1"));
}

void TestToolChartSelect::sizesFollowFont()
{
    const QFont font = fontWithLineHeight(20);
    // Checks the premise of the sizes below, which are multiples of the line height 20: a legend
    // is 4 by 1.5 lines (80 x 30), the frame 28 by 12 (560 x 240).
    QCOMPARE(QFontMetrics(font).height(), 20);
    ToolChartSelectWidget widget;
    widget.setNewFont(font);
    widget.resizeForCenter();
    for (int i = 0; i < 3; ++i)
        QCOMPARE(widget.legend(i)->size(), QSize(80, 30));
    QCOMPARE(widget.titleWidget()->height(), 30);
    QCOMPARE(widget.buttonRow(0)->height(), 30);
    QCOMPARE(widget.frame()->size(), QSize(560, 240));
    QCOMPARE(widget.size(), QSize(560, 240));
}

void TestToolChartSelect::showDialogPlacesFrame()
{
    QWidget page;
    page.resize(1200, 800);
    ToolChartSelectWidget widget(&page);
    // With a parent the widget covers the whole page from construction on; the frame is then
    // placed inside it.
    QCOMPARE(widget.geometry(), QRect(0, 0, 1200, 800));
    widget.setNewFont(fontWithLineHeight(20));
    widget.showDialog(300, 400, true, 2.0);
    QCOMPARE(widget.frame()->pos(), QPoint(280, 430));
    widget.showDialog(300, 400, false, 1.0);
    // With false the frame ends at the given y: 400 less its height of 240 is 160. With true it
    // starts 30 below, at 430. The left edge is 20 left of the given x both times.
    QCOMPARE(widget.frame()->pos(), QPoint(280, 160));
}

void TestToolChartSelect::dialogWithoutWholeImage()
{
    QMainWindow window;
    window.resize(1000, 700);
    ToolChartSelectDialog dialog({ QStringLiteral("R1"), QStringLiteral("P1") }, &window);
    // The construction's own selection is not taken as a confirmation.
    QVERIFY(!dialog.isContainG());
    QVERIFY(dialog.selectToolName().isEmpty());
    // exec() blocks, so the clicks are queued first and run inside its event loop. Button 0 starts
    // checked, and the click takes the whole image out.
    QTimer::singleShot(0, &dialog, [&dialog] {
        dialog.selectWidget()->toolButton(0)->click();
        dialog.selectWidget()->on_okBtn_clicked();
    });
    QCOMPARE(dialog.exec(), 1);
    QVERIFY(!dialog.isContainG());
    QCOMPARE(dialog.selectToolName(), (QStringList { QStringLiteral("R1"), QStringLiteral("P1") }));
    const ToolChartSelectWidget *inner = dialog.selectWidget();
    // The dialog's colours are matched by position with its names, R1 first.
    const QList<QColor> colors { inner->seriesColor(QStringLiteral("R1")), inner->seriesColor(QStringLiteral("P1")) };
    QCOMPARE(dialog.selectToolColor(), colors);
}

void TestToolChartSelect::dialogClickOutside()
{
    QMainWindow window;
    window.resize(1000, 700);
    window.show();
    ToolChartSelectDialog dialog({ QStringLiteral("R1") }, &window);
    QTimer::singleShot(0, &dialog, [&dialog] { QTest::mouseClick(&dialog, Qt::LeftButton, Qt::NoModifier, { 5, 5 }); });
    QCOMPARE(dialog.exec(), 0);
    QVERIFY(dialog.isHidden());
    // The first timer fired once only, so running the same dialog again needs a new one.
    QTimer::singleShot(0, &dialog, [&dialog] { dialog.selectWidget()->on_cancelBtn_clicked(); });
    QCOMPARE(dialog.exec(), 0);
}

QTEST_MAIN(TestToolChartSelect)
#include "tst_toolchartselect.moc"
