/*
 * Drives the palette chooser button through setters, clicks on its popup list and synthetic wheel
 * events, then reads back the current id, the caption, the list entries and the recorded signals.
 * Ids 0 to 9 are built-in palettes; 10 to 12 are custom slots that count as undefined until they
 * get a name. Each test builds its own button, so no state passes between them. Where set-up could
 * signal, the spy is attached or cleared afterwards, so that only the tested action is counted.
 */
#include "colorpalette/ui/colorpaletteshowbtn.h"
#include "colorpalette/ui/colorpaletteshowwidget.h"
#include "widgets/svgbuttons.h"

#include <QMenu>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

namespace {

// Only angleDelta carries movement, since the pixel delta stays null. sendEvent returns after the
// handler has run, so callers can compare state at once without an event loop.
void turnWheel(QWidget *widget, QPoint angleDelta)
{
    const QPoint pos(widget->width() / 2, widget->height() / 2);
    QWheelEvent event(pos, widget->mapToGlobal(pos), QPoint(), angleDelta, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
}

QList<int> announcedIds(const QSignalSpy &spy)
{
    QList<int> ids;
    for (const QList<QVariant> &args : spy)
        ids.append(args.at(0).toInt());
    return ids;
}

// Translates the captions of the chooser into upper-case ASCII tags.
class TagTranslator final : public QTranslator {
public:
    // A QTranslator with no loaded file counts as empty, and installTranslator reports failure for
    // an empty one, so this class has to claim content.
    bool isEmpty() const override { return false; }
    QString translate(const char *, const char *sourceText, const char *, int) const override
    {
        return QStringLiteral("T:") + QString::fromUtf8(sourceText);
    }
};

} // namespace

class TestColorPaletteShowBtn final : public QObject {
    Q_OBJECT
private slots:
    void startsOnIronWithUndefinedCustoms();
    void listRows();
    void choosingFromTheList();
    void undefinedCustomAsksForTheEditor();
    void clearedCurrentCustomFallsBackToIron();
    void setCheckedIdIsSilent();
    void editRequests();
    void wheelSteps_data();
    void wheelSteps();
    void customNamesAndPalettes();
    void sizesFollowTheFont();
    void languageChange();
};

void TestColorPaletteShowBtn::startsOnIronWithUndefinedCustoms()
{
    ColorPaletteShowBtn button;
    QCOMPARE(button.currentId(), 3);
    QCOMPARE(button.text(), QStringLiteral("铁红"));
    for (int id = 10; id <= 12; ++id) {
        QVERIFY(button.paletteList()->isUndefinedCustomPalette(id));
        QCOMPARE(button.paletteList()->entry(id)->text(), QStringLiteral("未定义"));
    }
    QVERIFY(button.paletteList()->entry(3)->isChecked());
    QCOMPARE(button.menu()->objectName(), QStringLiteral("ColorPaletteShowWidgetmenu"));
}

// Rows follow paletteListOrder, not the numeric id: id 5 sits in row 4 and id 4 in row 5. With a
// row height of 30, the last of the 13 rows starts at 12 * 30 + 1 = 361 and the list is 391 high.
void TestColorPaletteShowBtn::listRows()
{
    ColorPaletteShowBtn button;
    ColorPaletteShowWidget *list = button.paletteList();
    const int rowHeight = list->rowHeight();
    QCOMPARE(paletteListOrder(), (QVector<int> { 0, 1, 2, 3, 5, 4, 6, 7, 8, 9, 10, 11, 12 }));
    const QVector<int> order = paletteListOrder();
    for (int row = 0; row < order.size(); ++row)
        QCOMPARE(list->entry(order.at(row))->y(), row * rowHeight + 1);
    QCOMPARE(list->entry(5)->text(), QStringLiteral("高彩虹"));
    QCOMPARE(list->entry(4)->text(), QStringLiteral("彩虹"));
    QVERIFY(!list->entry(9)->editButton());
    QVERIFY(list->entry(10)->editButton());
    QCOMPARE(list->entry(10)->toolTip(), QStringLiteral("双击编辑"));
    QCOMPARE(list->entry(10)->editButton()->toolTip(), QStringLiteral("单击编辑色板"));
    QCOMPARE(list->size(), list->preferredSize());
    QCOMPARE(list->preferredSize().height(), 13 * rowHeight + 1);
}

void TestColorPaletteShowBtn::choosingFromTheList()
{
    ColorPaletteShowBtn button;
    QSignalSpy changed(&button, &ColorPaletteShowBtn::colorPaletteIdChanged);
    button.paletteList()->entry(6)->click();
    QCOMPARE(announcedIds(changed), QList<int> { 6 });
    QCOMPARE(button.currentId(), 6);
    QCOMPARE(button.text(), QStringLiteral("熔岩"));
}

// Clicking an undefined slot does not select it. Id 3 is announced and checked again, and the edit
// request carries the clicked id with an empty name.
void TestColorPaletteShowBtn::undefinedCustomAsksForTheEditor()
{
    ColorPaletteShowBtn button;
    // The menu must be open before the click, or its staying visible at first and closing shortly
    // afterwards could not be observed.
    button.menu()->show();
    QSignalSpy changed(&button, &ColorPaletteShowBtn::colorPaletteIdChanged);
    QSignalSpy edit(&button, &ColorPaletteShowBtn::requsetEditCustomColorPalette);
    button.paletteList()->entry(10)->click();
    QCOMPARE(announcedIds(changed), QList<int> { 3 });
    QCOMPARE(edit.count(), 1);
    QCOMPARE(edit.at(0).at(0).toInt(), 10);
    QCOMPARE(edit.at(0).at(1).toString(), QString());
    QCOMPARE(button.currentId(), 3);
    QVERIFY(button.paletteList()->entry(3)->isChecked());
    QVERIFY(button.menu()->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!button.menu()->isVisible(), 1000);
}

// A custom slot can lose its name while it is selected. A later click on an undefined slot, or
// setCheckedId with the lost id, must then land on 3 and announce it.
void TestColorPaletteShowBtn::clearedCurrentCustomFallsBackToIron()
{
    ColorPaletteShowBtn button;
    button.setCustomColorName(11, QStringLiteral("mine"));
    button.paletteList()->entry(11)->click();
    QCOMPARE(button.currentId(), 11);
    button.clearCustomColorPalettes();

    QSignalSpy changed(&button, &ColorPaletteShowBtn::colorPaletteIdChanged);
    QSignalSpy edit(&button, &ColorPaletteShowBtn::requsetEditCustomColorPalette);
    button.paletteList()->entry(12)->click();
    QCOMPARE(announcedIds(changed), QList<int> { 3 });
    QCOMPARE(edit.count(), 1);
    QCOMPARE(button.currentId(), 3);

    button.setCustomColorName(11, QStringLiteral("mine"));
    button.setCheckedId(11);
    button.clearCustomColorPalettes();
    changed.clear();
    button.setCheckedId(11);
    QCOMPARE(announcedIds(changed), QList<int> { 3 });
}

// Setting an id is silent when that id can be taken. It signals only on a substitution: 11 has no
// name at first, so 3 is chosen and announced.
void TestColorPaletteShowBtn::setCheckedIdIsSilent()
{
    ColorPaletteShowBtn button;
    QSignalSpy changed(&button, &ColorPaletteShowBtn::colorPaletteIdChanged);
    button.setCheckedId(11);
    QCOMPARE(announcedIds(changed), QList<int> { 3 });

    changed.clear();
    button.setCustomColorName(11, QStringLiteral("warm"));
    button.setCheckedId(11);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(button.currentId(), 11);
    QCOMPARE(button.text(), QStringLiteral("warm"));
    button.setCheckedId(0);
    QCOMPARE(button.currentId(), 0);
    QCOMPARE(changed.count(), 0);
}

void TestColorPaletteShowBtn::editRequests()
{
    ColorPaletteShowBtn button;
    button.setCustomColorName(12, QStringLiteral("cool"));
    QSignalSpy edit(&button, &ColorPaletteShowBtn::requsetEditCustomColorPalette);
    button.paletteList()->entry(12)->editButton()->click();
    QTest::mouseDClick(button.paletteList()->entry(12), Qt::LeftButton);
    QCOMPARE(edit.count(), 2);
    for (const QList<QVariant> &args : edit) {
        QCOMPARE(args.at(0).toInt(), 12);
        QCOMPARE(args.at(1).toString(), QStringLiteral("cool"));
    }
    // Built-in entries are not connected.
    QTest::mouseDClick(button.paletteList()->entry(2), Qt::LeftButton);
    QCOMPARE(edit.count(), 2);
}

// Qt Test runs this first, then calls wheelSteps once per row. Deltas are eighths of a degree,
// positive away from the user, so 120 is one notch of 15 degrees. Steps follow numeric ids, not
// list rows: from 3 a turn towards the user gives 4, although 5 is the next row.
void TestColorPaletteShowBtn::wheelSteps_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("delta");
    QTest::addColumn<QString>("definedCustoms"); // ids with a name, e.g. "11"
    QTest::addColumn<int>("expected");

    QTest::newRow("towards the user on iron") << 3 << -120 << QString() << 4;
    QTest::newRow("away on lava") << 6 << 120 << QString() << 5;
    // Slots 10, 11 and 12 have no name here, so the step passes them all and wraps round to 0.
    QTest::newRow("towards on 9 skips undefined customs") << 9 << -120 << QString() << 0;
    QTest::newRow("away on 0 skips undefined customs") << 0 << 120 << QString() << 9;
    QTest::newRow("away on 0 reaches a defined custom") << 0 << 120 << QStringLiteral("12") << 12;
    QTest::newRow("towards on 9 reaches the next defined custom") << 9 << -120 << QStringLiteral("11") << 11;
    QTest::newRow("5 degrees do nothing") << 3 << 40 << QString() << 3;
    QTest::newRow("7 degrees round to nothing") << 3 << 56 << QString() << 3;
    // 60 / 8 is 7.5 degrees, half a notch, and rounds to one step. 56 / 8 is 7 degrees, about 0.47
    // of a notch, and rounds to none.
    QTest::newRow("7.5 degrees round up to a step") << 3 << 60 << QString() << 2;
    QTest::newRow("three notches move one palette") << 3 << -360 << QString() << 4;
}

void TestColorPaletteShowBtn::wheelSteps()
{
    QFETCH(int, start);
    QFETCH(int, delta);
    QFETCH(QString, definedCustoms);
    QFETCH(int, expected);

    ColorPaletteShowBtn button;
    // The column is read as one number, so a row can define a single slot. Naming comes before
    // setCheckedId, which would replace an undefined start id with 3.
    if (!definedCustoms.isEmpty())
        button.setCustomColorName(definedCustoms.toInt(), QStringLiteral("named"));
    button.setCheckedId(start);
    QSignalSpy changed(&button, &ColorPaletteShowBtn::colorPaletteIdChanged);
    turnWheel(&button, QPoint(0, delta));
    QCOMPARE(button.currentId(), expected);
    QCOMPARE(announcedIds(changed), expected == start ? QList<int>() : QList<int> { expected });

    // A purely horizontal turn must leave the palette where the vertical one put it.
    turnWheel(&button, QPoint(delta, 0));
    QCOMPARE(button.currentId(), expected);
}

// Names apply to custom ids only, so the attempt on 5 changes nothing. Reading an unset slot
// returns an unnamed two-stop default without storing it, which is why keys() later holds 10
// alone.
void TestColorPaletteShowBtn::customNamesAndPalettes()
{
    ColorPaletteShowBtn button;
    button.setCustomColorName(5, QStringLiteral("ignored"));
    QCOMPARE(button.paletteList()->entry(5)->text(), QStringLiteral("高彩虹"));

    const ColorPaletteUnit defaults = button.customColorPalette(12);
    QCOMPARE(defaults.stops().size(), 2);
    QCOMPARE(defaults.colorName(), QString());

    ColorPaletteUnit palette;
    palette.setColorName(QStringLiteral("first"));
    button.setCustomColorPalette(10, palette);
    palette.setColorName(QStringLiteral("second"));
    button.setCustomColorPalette(10, palette);
    QCOMPARE(button.customColorPalette(10).colorName(), QStringLiteral("second"));
    QCOMPARE(button.customColorPalettes().keys(), QList<int> { 10 });

    button.setCustomColorName(10, QStringLiteral("second"));
    button.clearCustomColorPalettes();
    QVERIFY(button.customColorPalettes().isEmpty());
    QCOMPARE(button.paletteList()->entry(10)->text(), QStringLiteral("未定义"));
}

// The row height is computed in float and truncated last: a font height of 35 gives 35 / 20 * 16 +
// 14 = 42. Button, popup and rows share it, and the edit button is inset by 2 pixels on each side,
// here 38 square.
void TestColorPaletteShowBtn::sizesFollowTheFont()
{
    ColorPaletteShowBtn button;
    QFont font = button.font();
    font.setPixelSize(30);
    button.setBtnFont(font);
    const int rowHeight = int(float(QFontMetrics(font).height()) / 20.0f * 16 + 14);
    QCOMPARE(button.height(), rowHeight);
    QCOMPARE(button.paletteList()->rowHeight(), rowHeight);
    QCOMPARE(button.popupSize(), QSize(button.paletteList()->width(), rowHeight));
    QCOMPARE(button.paletteList()->size(), button.paletteList()->preferredSize());
    QCOMPARE(button.paletteList()->entry(12)->y(), 12 * rowHeight + 1);
    QCOMPARE(button.paletteList()->entry(11)->editButton()->geometry(), QRect(2, 2, rowHeight - 4, rowHeight - 4));
}

void TestColorPaletteShowBtn::languageChange()
{
    ColorPaletteShowBtn button;
    for (int id = 0; id <= 9; ++id) {
        button.setCheckedId(id);
        const QString caption = button.text();
        TagTranslator translator;
        QCoreApplication::installTranslator(&translator);
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(&button, &change);
        QCOMPARE(button.text(), QStringLiteral("T:") + caption);
        QCoreApplication::removeTranslator(&translator);
        // With the translator removed, the list gets its own change event so that its entries can
        // return to the source captions before the next pass selects one.
        QCoreApplication::sendEvent(button.paletteList(), &change);
    }
    // A custom caption stays as it is.
    button.setCustomColorName(10, QStringLiteral("mine"));
    button.setCheckedId(10);
    TagTranslator translator;
    QCoreApplication::installTranslator(&translator);
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&button, &change);
    QCOMPARE(button.text(), QStringLiteral("mine"));
    QCoreApplication::removeTranslator(&translator);
}

// The test class is declared in a .cpp file, so the moc output has to be included here for its
// meta-object to be built.
QTEST_MAIN(TestColorPaletteShowBtn)
#include "tst_colorpaletteshowbtn.moc"
