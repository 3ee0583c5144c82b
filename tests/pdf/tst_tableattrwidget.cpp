/*
 * Exercises the table attribute panel for each of its kinds, 0 to 4. The tests find the panel's
 * children by object name, click them or call the setters, and compare the recorded
 * boolTableAttrChanged arguments and check states with what is expected. Row widgets are reached
 * through the button group "rowGroup", whose ids are the row numbers. Renaming a child or
 * numbering rows differently therefore breaks the tests even if the panel looks the same. Rebuilt
 * rows are deleted late, so tests that look at destruction flush those deletions first.
 */
#include "pdf/tableattrwidget.h"

#include "widgets/labels.h"
#include "widgets/svgbuttons.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLayout>
#include <QPointer>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

namespace {

// Searches all descendants. A missing name ends the whole test run through qFatal(), so callers
// can use the result without a null check.
template<typename T> T *child(const QWidget &panel, const char *name)
{
    T *widget = panel.findChild<T *>(QLatin1String(name));
    if (!widget)
        qFatal("no child %s", name);
    return widget;
}

// Returns null for an unknown name, and callers dereference the result directly, so the name must
// exist.
QButtonGroup *group(const QWidget &panel, const char *name)
{
    return panel.findChild<QButtonGroup *>(QLatin1String(name));
}

QList<QAbstractButton *> rowButtons(const QWidget &panel)
{
    QList<QAbstractButton *> buttons;
    QButtonGroup *rows = group(panel, "rowGroup");
    // Stops at the first id without a button, so the panel must number its rows from 0 without
    // gaps; rows after a gap would not be seen.
    for (int row = 0; rows->button(row); ++row)
        buttons << rows->button(row);
    return buttons;
}

// The row captions in display order: the labels of the current rows only.
QStringList captions(const QWidget &panel)
{
    // Goes from each button to its own row widget instead of searching the whole panel, because
    // rows waiting for deletion may still be children of the panel after a rebuild.
    QStringList texts;
    for (QAbstractButton *button : rowButtons(panel))
        texts << button->parentWidget()->findChild<DpiLabel *>()->text();
    return texts;
}

// Objects released with deleteLater() are destroyed when their event is delivered. The test
// functions do not return to an event loop in between, so the pending events are sent here by
// hand.
void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

const QStringList barButtons = {
    QStringLiteral("leftAlignBtn"), QStringLiteral("centerAlignBtn"), QStringLiteral("rightAlignBtn"),
    QStringLiteral("addRowBtn"),    QStringLiteral("addColBtn"),      QStringLiteral("delRowBtn"),
    QStringLiteral("delColBtn"),    QStringLiteral("drawBtn"),        QStringLiteral("redPenBtn"),
    QStringLiteral("bluePenBtn"),   QStringLiteral("orangePenBtn"),   QStringLiteral("greenPenBtn"),
    QStringLiteral("blackPenBtn"),
};

class SmallTranslator final : public QTranslator {
public:
    // A translator without a loaded file counts as empty, and installTranslator() would then
    // return false and fail the check in languageChange().
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        // Texts of other contexts are left alone. An empty result means "not found", and Qt then
        // falls back to the source text.
        if (qstrcmp(context, "TableAttrWidget") != 0)
            return {};
        const QString source = QString::fromUtf8(sourceText);
        if (source == QStringLiteral("发射率"))
            return QStringLiteral("Emissivity");
        if (source == QStringLiteral("区域测温分析"))
            return QStringLiteral("Area analysis");
        return {};
    }
};

} // namespace

class TestTableAttrWidget : public QObject {
    Q_OBJECT
private slots:
    void construction_data();
    void construction();
    void buttonSignals_data();
    void buttonSignals();
    void rowChoice();
    void settersEmitNothing();
    void rebuilds();
    void rowsCheckedNeedsOneFlagPerRow();
    void languageChange();
    void largerFont();
    void screenshot();
};

void TestTableAttrWidget::construction_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("barShown");
    // Kinds 0 and 1 bring their own rows. Kinds 2 and 3 start without rows, since their names
    // arrive later through setTableType(), and kind 4 shows the button bar instead of a title.
    QTest::newRow("parameters") << 0 << QStringLiteral("全局测温参数") << 7 << false;
    QTest::newRow("product information") << 1 << QStringLiteral("产品信息") << 10 << false;
    QTest::newRow("tools") << 2 << QStringLiteral("区域测温分析") << 0 << false;
    QTest::newRow("comparison") << 3 << QStringLiteral("区域对比分析") << 0 << false;
    QTest::newRow("free table") << 4 << QString() << 0 << true;
}

void TestTableAttrWidget::construction()
{
    QFETCH(int, kind);
    QFETCH(QString, title);
    QFETCH(int, rows);
    QFETCH(bool, barShown);
    TableAttrWidget panel(kind);
    QCOMPARE(panel.size(), QSize(244, 504));
    QCOMPARE(child<QLabel>(panel, "editTitle")->text(), QStringLiteral("编辑"));
    QCOMPARE(child<QLabel>(panel, "mainTitleLabel")->text(), title);
    QCOMPARE(rowButtons(panel).size(), rows);
    // The panel is never shown in this test, so isVisible() would be false in every case.
    // isVisibleTo() tells whether the bar would appear along with the panel.
    QCOMPARE(child<QWidget>(panel, "changTableWidget")->isVisibleTo(&panel), barShown);
    if (kind == 0) {
        QCOMPARE(captions(panel),
                 (QStringList { QStringLiteral("发射率"), QStringLiteral("反射温度"), QStringLiteral("环境温度"),
                                QStringLiteral("相对湿度"), QStringLiteral("目标距离"), QStringLiteral("露点温度"),
                                QStringLiteral("大气透过率") }));
    }
    if (kind == 1) {
        QCOMPARE(captions(panel).first(), QStringLiteral("设备型号"));
        QCOMPARE(captions(panel).last(), QStringLiteral("发射率"));
    }
    // Rows sit after the title, in order, before the closing spacer.
    auto *mainLayout = child<QWidget>(panel, "widget")->layout();
    // Four items come before the title at index 4, rows start at 5 and the spacer closes the
    // layout. Kind 0 with 7 rows has them at 5 to 11 and the spacer at 12, which makes 13 items,
    // or 6 + 7.
    QCOMPARE(mainLayout->indexOf(child<QWidget>(panel, "mainTitleLabel")), 4);
    const QList<QAbstractButton *> buttons = rowButtons(panel);
    for (int row = 0; row < buttons.size(); ++row) {
        QCOMPARE(mainLayout->indexOf(buttons.at(row)->parentWidget()), 5 + row);
        QCOMPARE(buttons.at(row)->parentWidget()->findChild<DpiLabel *>()->objectName(),
                 QStringLiteral("titleLable%1").arg(row));
    }
    QCOMPARE(mainLayout->count(), 6 + rows);
    QVERIFY(mainLayout->itemAt(5 + rows)->spacerItem());
}

void TestTableAttrWidget::buttonSignals_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("attrType");
    QTest::addColumn<int>("subAttr");
    // Each entry pairs a button with the two codes its signal must carry. The alignment codes are
    // left 0, right 1 and centre 2, and black is colour 0, so the codes cannot be derived from the
    // order of the buttons.
    const struct {
        const char *name;
        int type;
        int code;
    } cases[] = {
        { "leftAlignBtn", 0, 0 }, { "centerAlignBtn", 0, 2 }, { "rightAlignBtn", 0, 1 }, { "addRowBtn", 1, 0 },
        { "addColBtn", 1, 1 },    { "delRowBtn", 1, 2 },      { "delColBtn", 1, 3 },     { "redPenBtn", 2, 1 },
        { "bluePenBtn", 2, 2 },   { "orangePenBtn", 2, 3 },   { "greenPenBtn", 2, 4 },   { "blackPenBtn", 2, 0 },
    };
    for (const auto &c : cases)
        QTest::newRow(c.name) << QString::fromLatin1(c.name) << c.type << c.code;
}

void TestTableAttrWidget::buttonSignals()
{
    QFETCH(QString, button);
    QFETCH(int, attrType);
    QFETCH(int, subAttr);
    TableAttrWidget panel(4);
    QSignalSpy spy(&panel, &TableAttrWidget::boolTableAttrChanged);
    auto *target = child<QAbstractButton>(panel, button.toLatin1().constData());
    target->click();
    target->click();
    QCOMPARE(spy.count(), 2);
    // Both clicks must send the same arguments. The last one is false even for buttons that end up
    // checked, so for these groups it says nothing about the check state.
    for (const QList<QVariant> &args : qAsConst(spy))
        QCOMPARE(args, (QList<QVariant> { attrType, subAttr, false }));
    // Alignment and colour stay chosen on a second click; the edit buttons never hold a check.
    QCOMPARE(target->isChecked(), attrType != 1);
}

void TestTableAttrWidget::rowChoice()
{
    TableAttrWidget panel(2);
    panel.setTableType(2, { QStringLiteral("P1"), QStringLiteral("R1"), QStringLiteral("L1") },
                       QStringLiteral("tools"));
    // The signals are traced from this state: row 0 on gives all three checked, row 1 off leaves 0
    // and 2, and row 0 off leaves row 2 alone.
    panel.setRowsChecked({ false, true, true });
    // The buttons are fetched after setTableType(), which replaces the rows, and the spy starts
    // after the setup so that it counts clicks only.
    const QList<QAbstractButton *> rows = rowButtons(panel);
    QSignalSpy spy(&panel, &TableAttrWidget::boolTableAttrChanged);

    rows.at(0)->click();
    rows.at(1)->click();
    rows.at(0)->click();
    QCOMPARE(spy.count(), 3);
    QCOMPARE(spy.at(0), (QList<QVariant> { 3, 0, true }));
    QCOMPARE(spy.at(1), (QList<QVariant> { 3, 1, false }));
    QCOMPARE(spy.at(2), (QList<QVariant> { 3, 0, false }));

    // Row 2 is the last one checked: it stays checked.
    rows.at(2)->click();
    // The refused uncheck still emits, with true as the state the row really has, so a receiver
    // that applies the signal stays in step with the panel.
    QCOMPARE(spy.count(), 4);
    QCOMPARE(spy.at(3), (QList<QVariant> { 3, 2, true }));
    QVERIFY(rows.at(2)->isChecked());
    QVERIFY(!rows.at(0)->isChecked() && !rows.at(1)->isChecked());
}

void TestTableAttrWidget::settersEmitNothing()
{
    TableAttrWidget panel(0);
    QSignalSpy spy(&panel, &TableAttrWidget::boolTableAttrChanged);
    panel.setAlignType(1);
    QVERIFY(child<QAbstractButton>(panel, "rightAlignBtn")->isChecked());
    panel.setAlignType(2);
    QVERIFY(child<QAbstractButton>(panel, "centerAlignBtn")->isChecked());
    QVERIFY(!child<QAbstractButton>(panel, "rightAlignBtn")->isChecked());
    // There is no alignment 7, so the centre button chosen before must stay checked. The colour -1
    // further down is ignored in the same way.
    panel.setAlignType(7);
    QVERIFY(child<QAbstractButton>(panel, "centerAlignBtn")->isChecked());

    panel.setColorType(3);
    QVERIFY(child<QAbstractButton>(panel, "orangePenBtn")->isChecked());
    panel.setColorType(0);
    QVERIFY(child<QAbstractButton>(panel, "blackPenBtn")->isChecked());
    panel.setColorType(-1);
    QVERIFY(child<QAbstractButton>(panel, "blackPenBtn")->isChecked());
    // The ids in the colour group are the colour codes themselves, so black reports 0; a group
    // with nothing checked would report -1.
    QCOMPARE(group(panel, "colorGroup")->checkedId(), 0);

    // Kind 0 has seven rows, so seven flags are passed; a list of another length would be ignored
    // and the two checks below would prove nothing.
    panel.setRowsChecked({ true, false, true, false, false, false, true });
    QCOMPARE(group(panel, "rowGroup")->button(2)->isChecked(), true);
    QCOMPARE(group(panel, "rowGroup")->button(1)->isChecked(), false);
    // Switching to another kind rebuilds the rows, and this must be as silent as the other
    // setters.
    panel.setTableType(1, {}, QStringLiteral("info"));
    QCOMPARE(spy.count(), 0);
}

void TestTableAttrWidget::rebuilds()
{
    TableAttrWidget panel(0);
    const QStringList tools = { QStringLiteral("P1"), QStringLiteral("R2") };
    panel.setTableType(2, tools, QStringLiteral("toolTable1"));
    QCOMPARE(captions(panel), tools);
    // QPointer turns null when its object is destroyed, which lets the test see whether the old
    // row was kept or really deleted.
    const QPointer<QAbstractButton> first = rowButtons(panel).first();
    const QPointer<QWidget> firstRow = first->parentWidget();

    // The same item keeps its rows, even with other names passed.
    panel.setTableType(2, { QStringLiteral("X") }, QStringLiteral("toolTable1"));
    flushDeletes();
    QCOMPARE(rowButtons(panel).first(), first.data());
    QCOMPARE(captions(panel), tools);

    // Another item of the same kind rebuilds them.
    panel.setTableType(2, { QStringLiteral("C3") }, QStringLiteral("toolTable2"));
    flushDeletes();
    // Both the button and its row widget must be gone, so a rebuild leaves no hidden rows behind
    // in the panel.
    QVERIFY(first.isNull());
    QVERIFY(firstRow.isNull());
    QCOMPARE(captions(panel), QStringList { QStringLiteral("C3") });

    panel.setTableType(3, {}, QStringLiteral("diff"));
    QCOMPARE(child<QLabel>(panel, "mainTitleLabel")->text(), QStringLiteral("区域对比分析"));
    QCOMPARE(rowButtons(panel).size(), 0);

    // Kind 4 ignores the names passed in: the bar appears, the title is cleared and no rows are
    // made.
    panel.setTableType(4, tools, QStringLiteral("free"));
    QVERIFY(child<QWidget>(panel, "changTableWidget")->isVisibleTo(&panel));
    QVERIFY(child<QLabel>(panel, "mainTitleLabel")->text().isEmpty());
    QCOMPARE(rowButtons(panel).size(), 0);

    // The parameter kind also ignores the names and builds its own seven rows, and the bar of the
    // previous kind has to be hidden again.
    panel.setTableType(0, tools, QStringLiteral("params"));
    QVERIFY(!child<QWidget>(panel, "changTableWidget")->isVisibleTo(&panel));
    QCOMPARE(captions(panel).size(), 7);

    // An unknown kind only clears the rows.
    panel.setTableType(9, tools, QStringLiteral("other"));
    flushDeletes();
    QCOMPARE(rowButtons(panel).size(), 0);
    // The title still comes from kind 0, set just before. The layout is back to its fixed part:
    // five items up to the title plus the spacer.
    QCOMPARE(child<QLabel>(panel, "mainTitleLabel")->text(), QStringLiteral("全局测温参数"));
    QCOMPARE(child<QWidget>(panel, "widget")->layout()->count(), 6);
}

void TestTableAttrWidget::rowsCheckedNeedsOneFlagPerRow()
{
    TableAttrWidget panel(0);
    // All rows are checked first, so that a wrongly applied short or long list would show up as an
    // unchecked row. Three and eight flags do not fit seven rows, and both lists must be ignored
    // as a whole.
    panel.setRowsChecked(QVector<bool>(7, true));
    panel.setRowsChecked({ false, false, false });
    panel.setRowsChecked(QVector<bool>(8, false));
    for (QAbstractButton *button : rowButtons(panel))
        QVERIFY(button->isChecked());
}

void TestTableAttrWidget::languageChange()
{
    TableAttrWidget params(0);
    TableAttrWidget tools(2);
    // The row name equals a text that the translator knows. It must still appear unchanged below,
    // because names given by the caller are data and are not translated, unlike the built-in
    // captions and titles.
    tools.setTableType(2, { QStringLiteral("发射率") }, QStringLiteral("toolTable"));
    SmallTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    QEvent change(QEvent::LanguageChange);
    // The event is sent straight to each panel, so the checks need not wait for an event loop to
    // pass it on.
    QCoreApplication::sendEvent(&params, &change);
    QCoreApplication::sendEvent(&tools, &change);

    QCOMPARE(captions(params).first(), QStringLiteral("Emissivity"));
    // The translator has no entry for this caption, so it must stay in the source language next to
    // the translated one.
    QCOMPARE(captions(params).at(1), QStringLiteral("反射温度"));
    QCOMPARE(child<QLabel>(tools, "mainTitleLabel")->text(), QStringLiteral("Area analysis"));
    QCOMPARE(captions(tools), QStringList { QStringLiteral("发射率") });

    QCoreApplication::removeTranslator(&translator);
    // Without the translator the source text has to return, so the panel must look its captions up
    // again on each change and not start from the text on display.
    QCoreApplication::sendEvent(&params, &change);
    QCOMPARE(captions(params).first(), QStringLiteral("发射率"));
}

void TestTableAttrWidget::largerFont()
{
    TableAttrWidget panel(2);
    panel.setTableType(2, { QStringLiteral("P1"), QStringLiteral("R1") }, QStringLiteral("tools"));
    QFont small = panel.font();
    small.setPixelSize(12);
    // The rows exist before the font is set, so this test also covers the resizing of rows already
    // built.
    panel.setUiFont(small);
    const int smallHeight = child<QLabel>(panel, "editTitle")->minimumHeight();
    QFont large = small;
    large.setPixelSize(24);
    panel.setUiFont(large);
    auto *editTitle = child<QLabel>(panel, "editTitle");
    const int h = editTitle->minimumHeight();
    // The row height is the height of the title text in the new font plus 10, so a text 25 px high
    // gives h = 35. The buttons, bars and rows below must all follow this one value.
    QCOMPARE(h, QFontMetrics(large).boundingRect(QStringLiteral("编辑")).height() + 10);
    QVERIFY(h > smallHeight);
    // The main title holds a different text, whose bounds may be taller, so only a lower limit is
    // checked.
    QVERIFY(child<QLabel>(panel, "mainTitleLabel")->minimumHeight() >= h);

    for (const QString &name : barButtons)
        QCOMPARE(child<QWidget>(panel, name.toLatin1().constData())->size(), QSize(h, h));
    // The containers are capped at the same height as their buttons; a cap left over from the
    // small font would cut the larger buttons off.
    for (const char *bar : { "widget_2", "changTableWidget", "widget_5" })
        QCOMPARE(child<QWidget>(panel, bar)->maximumHeight(), h);
    for (QAbstractButton *button : rowButtons(panel)) {
        QCOMPARE(button->size(), QSize(h, h));
        QCOMPARE(button->parentWidget()->maximumHeight(), h);
        auto *label = button->parentWidget()->findChild<DpiLabel *>();
        QCOMPARE(label->maximumHeight(), h);
        QCOMPARE(label->font().pixelSize(), 24);
    }
}

void TestTableAttrWidget::screenshot()
{
    const QString keep = qEnvironmentVariable("THERMAL_SCREENSHOT_DIR");
    // Kind 0 shows a table with rows and kind 4 shows the button bar, so the two pictures cover
    // both looks of the panel.
    for (int kind : { 0, 4 }) {
        TableAttrWidget panel(kind);
        QFont font = panel.font();
        font.setPixelSize(14);
        panel.setUiFont(font);
        panel.setAlignType(2);
        panel.setColorType(3);
        // The seven flags fit only the rows of kind 0; kind 4 has no rows to check.
        if (kind == 0)
            panel.setRowsChecked({ true, true, false, true, true, false, true });
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        // The panel is grabbed and checked even when no directory is set, so painting is exercised
        // in every run and only the saving is optional.
        const QImage picture = panel.grab().toImage();
        QVERIFY(!picture.isNull());
        if (!keep.isEmpty())
            picture.save(keep + QStringLiteral("/TableAttrWidget-%1.png").arg(kind));
    }
}

QTEST_MAIN(TestTableAttrWidget)
#include "tst_tableattrwidget.moc"
