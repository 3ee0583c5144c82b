// The live chart's series popup: rows for the tool list, colour slots, the published selection, dismissal
// that keeps the checks, and where the panel opens.
#include "base/chartcolors.h"
#include "realtime/rttoolchartselectwidget.h"

#include <QAbstractButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Numbering starts at 1 so that Rn sits on button n; button 0 belongs to the whole image.
QStringList toolNames(int count)
{
    QStringList names;
    for (int i = 1; i <= count; ++i)
        names.append(QStringLiteral("R%1").arg(i));
    return names;
}

using Selection = QMap<QString, QColor>;

} // namespace

class TestRtToolChartSelect final : public QObject {
    Q_OBJECT
private slots:
    // QSignalSpy stores signal arguments as QVariant, so the map type has to be registered before
    // a spy records selectToolNamesChanged.
    void initTestCase() { qRegisterMetaType<Selection>(); }
    void rowsForTools_data();
    void rowsForTools();
    void surplusRowsDeleted();
    void colourSlots();
    void newToolAfterResetGetsOwnColour();
    void okPublishesChecks();
    void dismissKeepsChecks();
    void clearButGlobalKeepsWholeImage();
    void showDialogPlacement_data();
    void showDialogPlacement();
};

// Four buttons share a row and the whole image takes the first, so n tools need (n + 1) / 4 rows,
// rounded up: 3 tools fill one, 4 need two, 19 fill five and 20 need six. At least five rows exist
// even when fewer are visible.
void TestRtToolChartSelect::rowsForTools_data()
{
    QTest::addColumn<int>("tools");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("visible");
    QTest::newRow("3 tools") << 3 << 5 << 1;
    QTest::newRow("4 tools") << 4 << 5 << 2;
    QTest::newRow("19 tools fill the five rows") << 19 << 5 << 5;
    QTest::newRow("a 20th adds a sixth") << 20 << 6 << 6;
}

void TestRtToolChartSelect::rowsForTools()
{
    QFETCH(int, tools);
    QFETCH(int, rows);
    QFETCH(int, visible);
    QWidget page;
    RtToolChartSelectWidget popup(&page);
    QCOMPARE(popup.toolButton(0)->text(), QStringLiteral("全图"));
    popup.setToolNames(toolNames(tools));
    QCOMPARE(popup.rowCount(), rows);
    QCOMPARE(popup.visibleRowCount(), visible);
    QCOMPARE(popup.toolButton(tools)->text(), QStringLiteral("R%1").arg(tools));
    QVERIFY(popup.toolButton(tools)->isEnabled());
    // With 19 tools the five rows are exactly full and there is no button 20, so a null pointer is
    // a valid answer. Where a spare button exists, it must not be clickable.
    if (QAbstractButton *spare = popup.toolButton(tools + 1))
        QVERIFY(!spare->isEnabled());
}

void TestRtToolChartSelect::surplusRowsDeleted()
{
    RtToolChartSelectWidget popup;
    popup.setToolNames(toolNames(40));
    // 41 buttons at four per row make 11 rows.
    QCOMPARE(popup.rowCount(), 11);
    // One row needed, five spares kept; the other five go with their buttons.
    popup.setToolNames(toolNames(3));
    QCOMPARE(popup.rowCount(), 6);
    QCOMPARE(popup.visibleRowCount(), 1);
    // Six rows hold ids 0 to 23, so 23 is the last button left and 24 must be gone.
    QVERIFY(popup.toolButton(23));
    QVERIFY(!popup.toolButton(24));
}

// A tool takes the lowest free slot, and its colour is the palette entry three places further on:
// R1 in slot 0 gets entry 3, R6 in slot 5 gets entry 8.
void TestRtToolChartSelect::colourSlots()
{
    RtToolChartSelectWidget popup;
    QSignalSpy added(&popup, &RtToolChartSelectWidget::addGraphToChart);
    QSignalSpy removed(&popup, &RtToolChartSelectWidget::removeGraphToChart);
    for (int i = 0; i < RtToolChartSelectWidget::kSlotCount; ++i)
        popup.addTool(QStringLiteral("R%1").arg(i + 1));
    QCOMPARE(added.count(), 1000);
    QCOMPARE(added.at(0).at(1).value<QColor>(), chartColorAt(chartColorList(), 3));
    QCOMPARE(added.at(5).at(1).value<QColor>(), chartColorAt(chartColorList(), 8));
    // All 1000 slots in use: the 1001st tool gets none and no series.
    popup.addTool(QStringLiteral("R1001"));
    QCOMPARE(added.count(), 1000);
    QCOMPARE(popup.toolSlot(QStringLiteral("R1001")), -1);
    // A known name is not announced twice; a removed one frees its slot for the next tool.
    popup.addTool(QStringLiteral("R1"));
    QCOMPARE(added.count(), 1000);
    popup.removeTool(QStringLiteral("R3"));
    QCOMPARE(removed.count(), 1);
    popup.addTool(QStringLiteral("R1001"));
    // R3 was the third tool added and held slot 2, the one free slot when R1001 asks again.
    QCOMPARE(popup.toolSlot(QStringLiteral("R1001")), 2);
}

// A reset of the selection must not make the next tool start over at the first colour, or its
// curve would look like that of R1. The spy is created after the reset, so it counts the
// announcement of R3 alone. Adding a tool does not check it.
void TestRtToolChartSelect::newToolAfterResetGetsOwnColour()
{
    RtToolChartSelectWidget popup;
    popup.addTool(QStringLiteral("R1"));
    popup.addTool(QStringLiteral("R2"));
    popup.resetSelection();
    QSignalSpy added(&popup, &RtToolChartSelectWidget::addGraphToChart);
    popup.addTool(QStringLiteral("R3"));
    QCOMPARE(added.count(), 1);
    const QColor colour = added.at(0).at(1).value<QColor>();
    QVERIFY(colour != popup.seriesColor(QStringLiteral("R1")));
    QVERIFY(colour != popup.seriesColor(QStringLiteral("R2")));
    QVERIFY(popup.checkedToolNames().isEmpty());
}

void TestRtToolChartSelect::okPublishesChecks()
{
    RtToolChartSelectWidget popup;
    QSignalSpy selected(&popup, &RtToolChartSelectWidget::selectToolNamesChanged);
    popup.addTool(QStringLiteral("R1"));
    popup.addTool(QStringLiteral("P1"));
    // selectAll publishes at once, without OK, and includes the whole image although the list does
    // not name it. The keys come back in QMap order, sorted by name and not by the order of
    // adding.
    popup.selectAll({ QStringLiteral("R1"), QStringLiteral("P1") });
    QCOMPARE(selected.count(), 1);
    const Selection all = selected.takeFirst().at(0).value<Selection>();
    QCOMPARE(all.keys(), (QStringList { QStringLiteral("G"), QStringLiteral("P1"), QStringLiteral("R1") }));
    QCOMPARE(all.value(QStringLiteral("G")), QColor(Qt::white));
    QCOMPARE(all.value(QStringLiteral("R1")), chartColorAt(chartColorList(), 3));

    // Everything unchecked: OK publishes an empty map and hides the popup.
    popup.show();
    // Buttons 0 to 2 are the whole image and the two tools, all checked by now, so one click each
    // unchecks them.
    for (int id = 0; id < 3; ++id)
        popup.toolButton(id)->click();
    popup.on_okBtn_clicked();
    QCOMPARE(selected.count(), 1);
    QVERIFY(selected.takeFirst().at(0).value<Selection>().isEmpty());
    QVERIFY(popup.isHidden());
}

// Three ways to dismiss the popup are tried in turn on one object, so each opening starts from
// what the previous one left. Every opening repeats setToolNames before showDialog, which must not
// restore a check either.
void TestRtToolChartSelect::dismissKeepsChecks()
{
    QWidget page;
    page.resize(1200, 800);
    RtToolChartSelectWidget popup(&page);
    // The popup covers its whole page, which is how it gets the presses outside its panel.
    QCOMPARE(popup.geometry(), QRect(0, 0, 1200, 800));
    QSignalSpy selected(&popup, &RtToolChartSelectWidget::selectToolNamesChanged);
    popup.addTool(QStringLiteral("R1"));
    popup.addTool(QStringLiteral("R2"));
    popup.selectAll({ QStringLiteral("R1"), QStringLiteral("R2") });
    page.show();

    popup.setToolNames({ QStringLiteral("R1"), QStringLiteral("R2") });
    popup.showDialog(300, 400, true, 1.0);
    popup.toolButton(2)->click();
    popup.on_cancelBtn_clicked();
    QVERIFY(popup.isHidden());

    // The unchecked R2 stays unchecked at the next opening; a press outside the panel hides the popup too.
    popup.setToolNames({ QStringLiteral("R1"), QStringLiteral("R2") });
    popup.showDialog(300, 400, true, 1.0);
    QVERIFY(!popup.toolButton(2)->isChecked());
    popup.toolButton(1)->click();
    QTest::mouseClick(&popup, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    QVERIFY(popup.isHidden());

    popup.setToolNames({ QStringLiteral("R1"), QStringLiteral("R2") });
    popup.showDialog(300, 400, true, 1.0);
    popup.on_closeBtn_clicked();
    popup.on_okBtn_clicked();
    // R2 was unchecked before cancel and R1 before the press outside. Had either dismissal
    // restored the checks, that tool would be among the published keys.
    QCOMPARE(selected.last().at(0).value<Selection>().keys(), QStringList { QStringLiteral("G") });
}

// clearButGlobal removes the tools together with their slots but leaves the whole image checked;
// clearTools drops that check as well.
void TestRtToolChartSelect::clearButGlobalKeepsWholeImage()
{
    RtToolChartSelectWidget popup;
    popup.addTool(QStringLiteral("R1"));
    popup.selectAll({ QStringLiteral("R1") });
    popup.clearButGlobal();
    QCOMPARE(popup.checkedToolNames(), QSet<QString> { QStringLiteral("G") });
    QCOMPARE(popup.toolSlot(QStringLiteral("R1")), -1);
    popup.clearTools();
    QVERIFY(popup.checkedToolNames().isEmpty());
}

void TestRtToolChartSelect::showDialogPlacement_data()
{
    QTest::addColumn<bool>("isDown");
    QTest::newRow("below the point") << true;
    QTest::newRow("above the point") << false;
}

void TestRtToolChartSelect::showDialogPlacement()
{
    QFETCH(bool, isDown);
    QWidget page;
    page.resize(1400, 900);
    RtToolChartSelectWidget popup(&page);
    // This is the panel's place before showDialog has computed one from the point and the font.
    QCOMPARE(popup.frame()->geometry(), QRect(60, 20, 612, 230));
    // A child widget counts as visible only once its parent is shown, so the last check depends on
    // this.
    page.show();
    popup.showDialog(300, 600, isDown, 1.0);
    // The panel scales with the font: a font height of 15 gives h = 25 and w = 60, so a panel of
    // 420 x 200. The casts are part of the expectation, as each truncates to whole pixels.
    const int h = popup.fontMetrics().height() + 10;
    const int w = int(float(popup.fontMetrics().height() / 20.0) * 80);
    QCOMPARE(popup.frame()->size(), QSize(int(float(w) * 7), 8 * h));
    QCOMPARE(popup.frame()->x(), 280);
    // Below the point the title's height is left free above the panel; above it, the panel's
    // bottom edge lands on the point itself.
    QCOMPARE(popup.frame()->y(), isDown ? 600 + popup.titleWidget()->height() : 600 - popup.frame()->height());
    QVERIFY(popup.isVisible());
}

QTEST_MAIN(TestRtToolChartSelect)
#include "tst_rttoolchartselect.moc"
