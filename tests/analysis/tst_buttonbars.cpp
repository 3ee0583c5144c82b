/*
 * Drives the button bars and popup menu buttons through clicks, key presses and resizes, and
 * checks the signals, check states, widths and painted pixels that result. Most tests follow one
 * pattern: build the widget on the stack, attach a QSignalSpy, act on the buttons, then compare
 * the recorded ints with the expected order. Popup tests go through withOpenPopup, because showing
 * a menu blocks until it closes and the check has to run from inside that wait. Sizes are plain
 * sums of button sides, gaps and margins, so a change to one of these shifts several expected
 * numbers together.
 */
#include "analysis/doodleoptwidget.h"
#include "measurepanels/imgmodelwidget.h"
#include "measurepanels/isothermmodelwidget.h"
#include "measurepanels/marktoolwidget.h"
#include "measurepanels/otheroptwidget.h"
#include "measurepanels/temperaturetooloptwidget.h"
#include "measurepanels/transformoptwidget.h"
#include "panelfont.h"
#include "widgets/svgbuttons.h"

#include <QApplication>
#include <QButtonGroup>
#include <QLayout>
#include <QMenu>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

namespace {

// Reads one int argument out of each recorded emission, in emission order, so that a single
// comparison covers the values, their order and their number.
QList<int> emittedInts(const QSignalSpy &spy, int argument = 0)
{
    QList<int> values;
    for (const QList<QVariant> &call : spy)
        values.append(call.at(argument).toInt());
    return values;
}

// Clicks every button of the list in order.
template<typename Buttons> void clickAll(const Buttons &buttons)
{
    for (QAbstractButton *button : buttons)
        button->click();
}

// QButtonGroup::buttons() follows the order of insertion, not the screen, so the buttons are
// sorted by their position inside the bar: top to bottom, then left to right. The bar has to be
// laid out for the positions to differ.
QList<QAbstractButton *> groupButtonsInLayoutOrder(const QWidget &bar, const QButtonGroup *group)
{
    QList<QAbstractButton *> ordered = group->buttons();
    std::sort(ordered.begin(), ordered.end(), [&bar](QAbstractButton *a, QAbstractButton *b) {
        const QPoint pa = a->mapTo(&bar, QPoint());
        const QPoint pb = b->mapTo(&bar, QPoint());
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    return ordered;
}

// Opens the button's popup, runs the check while it is shown and closes it again.
void withOpenPopup(QPushButton *button, const std::function<void(QMenu *)> &check)
{
    QMenu *menu = button->menu();
    // A failing QVERIFY returns from this helper alone; the calling test runs on with whatever its
    // check would have set still at the initial value, such as menuCentre at -1.
    QVERIFY(menu);
    // showMenu() runs its own event loop and does not return until the menu is hidden, so the
    // check is queued beforehand and fires inside that loop. The menu is the timer's context
    // object, which drops the call if the menu is destroyed first. The blocking also keeps the
    // caller's locals alive while a check that captured them by reference runs.
    QTimer::singleShot(0, menu, [menu, check] {
        check(menu);
        menu->close();
    });
    // A fallback that ends the menu's event loop after five seconds, so that a menu still open
    // then cannot hang the test run. On a menu already closed the late call changes nothing.
    QTimer::singleShot(5000, menu, [menu] { menu->close(); });
    button->showMenu();
}

} // namespace

class TestButtonBars final : public QObject {
    Q_OBJECT
private slots:
    void toolBarIds();
    void toolBarDeleteAndClear();
    void toolBarSizes_data();
    void toolBarSizes();
    void toolBarSmartOutline();
    void modeBarsEmitAndSetSilently();
    void modeBarSizes();
    void isoMenuPopup();
    void markAndOptionBars();
    void optionAndFlipWidths();
    void moreTransformPopup();
    void doodleCodes();
    void doodleSizes_data();
    void doodleSizes();
    void selectButtonPainting();
};

void TestButtonBars::toolBarIds()
{
    TemperatureToolOptWidget bar;
    bar.show();
    QSignalSpy spy(&bar, &TemperatureToolOptWidget::temperatureToolOpt);
    clickAll(bar.buttons());
    // The ids do not follow the button positions: position 4 reports 5, position 5 reports 4, and
    // positions 6 to 9 report 8, 9, 6, 7. Code that indexes buttons() must not use these ids as
    // indices.
    QCOMPARE(emittedInts(spy), (QList<int> { 0, 1, 2, 3, 5, 4, 8, 9, 6, 7 }));
    QCOMPARE(groupButtonsInLayoutOrder(bar, bar.group()),
             (QList<QAbstractButton *> { bar.buttons().begin(), bar.buttons().end() }));
    // Re-clicking the checked tool keeps it checked and emits again.
    bar.buttons().at(2)->click();
    bar.buttons().at(2)->click();
    QVERIFY(bar.buttons().at(2)->isChecked());
    // mid(10) skips the ten emissions of clickAll above and leaves the two clicks on position 2.
    QCOMPARE(emittedInts(spy).mid(10), (QList<int> { 2, 2 }));
    bar.buttons().at(8)->click();
    QVERIFY(bar.isCompareChecked());
}

void TestButtonBars::toolBarDeleteAndClear()
{
    TemperatureToolOptWidget bar;
    bar.show();
    QApplication::setActiveWindow(&bar);
    // Shortcuts are delivered to the active window, so the Delete key press below would have no
    // effect before activation has happened.
    QVERIFY(QTest::qWaitForWindowActive(&bar));
    QSignalSpy spy(&bar, &TemperatureToolOptWidget::temperatureToolOpt);
    bar.clearTemperatureToolCheckState();
    QCOMPARE(bar.group()->checkedButton(), nullptr);
    bar.buttons().at(1)->click();
    // The shortcut clicks the button after its short press animation.
    QTest::keyClick(&bar, Qt::Key_Delete);
    // The animated click arrives later through the event loop, so the count is polled rather than
    // compared at once.
    QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 2, 3000);
    // Delete reports 7 but does not take over the check mark: the tool at position 1 stays
    // checked, as the next two lines confirm.
    QCOMPARE(emittedInts(spy), (QList<int> { 1, 7 }));
    QVERIFY(bar.buttons().at(1)->isChecked());
    QVERIFY(!bar.buttons().last()->isChecked());
    bar.clearTemperatureToolCheckState();
    QCOMPARE(bar.group()->checkedButton(), nullptr);
    // An exclusive QButtonGroup does not let its checked button be unchecked, so clearing has to
    // leave that mode for a moment. This checks that it is back on, and the two clicks below show
    // that it works: checking position 3 unchecks position 0.
    QVERIFY(bar.group()->exclusive());
    QCOMPARE(spy.count(), 2);
    bar.buttons().at(0)->click();
    bar.buttons().at(3)->click();
    QVERIFY(!bar.buttons().at(0)->isChecked());
}

void TestButtonBars::toolBarSizes_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<int>("spacing");
    QTest::addColumn<int>("width");
    // The width is ten sides, nine gaps and 18 more: 300 + 81 + 18 = 399. The gap is three tenths
    // of the side rounded down, so side 45 gives 13.5 and hence 13, and 450 + 117 + 18 = 585.
    QTest::newRow("30") << 30 << 9 << 399;
    QTest::newRow("40") << 40 << 12 << 526;
    QTest::newRow("45") << 45 << 13 << 585;
}

void TestButtonBars::toolBarSizes()
{
    QFETCH(int, side);
    QFETCH(int, spacing);
    QFETCH(int, width);
    TemperatureToolOptWidget bar;
    bar.setButtonSize(side);
    QCOMPARE(bar.layout()->spacing(), spacing);
    QCOMPARE(bar.buttonsWidth(), width);
    for (SvgPushButton *button : bar.buttons())
        QCOMPARE(button->size(), QSize(side, side));
}

void TestButtonBars::toolBarSmartOutline()
{
    TemperatureToolOptWidget bar;
    bar.setSmartOutlineEnabled(false);
    for (SvgPushButton *button : bar.buttons())
        QCOMPARE(button->isEnabled(), button->objectName() != QStringLiteral("znmbTool"));
}

void TestButtonBars::modeBarsEmitAndSetSilently()
{
    ImgModelWidget modes;
    IsothermModelWidget row;
    IsoMenuBtn menuButton;
    QSignalSpy modeSpy(&modes, &ImgModelWidget::imgModelChange);
    QSignalSpy rowSpy(&row, &IsothermModelWidget::isothermModelChanged);
    QSignalSpy menuSpy(&menuButton, &IsoMenuBtn::isothermModelChanged);
    modes.setModeChecked(4);
    row.setIsothermModelBtnChecked(5);
    menuButton.setIsothermModelBtnChecked(3);
    QVERIFY(modes.group()->button(4)->isChecked());
    QVERIFY(row.group()->button(5)->isChecked());
    QVERIFY(menuButton.column()->group()->button(3)->isChecked());
    // Setting a mode from code must stay silent on all three widgets; since counts cannot be
    // negative, a zero sum proves each of them zero.
    QCOMPARE(modeSpy.count() + rowSpy.count() + menuSpy.count(), 0);

    clickAll(groupButtonsInLayoutOrder(modes, modes.group()));
    modes.group()->button(5)->click();
    // Six clicks in layout order, then one more on the button that is already checked, which is
    // reported again. That makes the seven emissions the last line of this test expects to be
    // unchanged after clearing.
    QCOMPARE(emittedInts(modeSpy), (QList<int> { 0, 1, 2, 3, 4, 5, 5 }));
    QVERIFY(modes.group()->button(5)->isChecked());
    clickAll(groupButtonsInLayoutOrder(row, row.group()));
    QCOMPARE(emittedInts(rowSpy), (QList<int> { 0, 1, 2, 3, 4, 5 }));
    menuButton.column()->group()->button(2)->click();
    QCOMPARE(emittedInts(menuSpy), (QList<int> { 2 }));

    modes.clearModeCheck();
    row.clearModeCheck();
    menuButton.clearModeCheck();
    QCOMPARE(modes.group()->checkedButton(), nullptr);
    QCOMPARE(row.group()->checkedButton(), nullptr);
    QCOMPARE(menuButton.column()->group()->checkedButton(), nullptr);
    // Clearing a second time, with nothing checked, must be harmless and silent too.
    modes.clearModeCheck();
    QCOMPARE(modeSpy.count(), 7);
}

void TestButtonBars::modeBarSizes()
{
    ImgModelWidget modes;
    modes.setButtonSize(30);
    const QMargins m = modes.layout()->contentsMargins();
    QCOMPARE(m.left() + m.right(), 0);
    // Six buttons of 30 with five gaps of 9 make 225, plus the vertical margins read from the
    // layout.
    const QSize expected(30, 5 * 9 + 6 * 30 + m.top() + m.bottom());
    QCOMPARE(modes.sizeForButtons(), expected);
    modes.setDualChannelVisible(false);
    // Hiding the dual channel entry must not shrink the size the bar asks for.
    QCOMPARE(modes.sizeForButtons(), expected);
    modes.setButtonSize(45);
    QCOMPARE(modes.layout()->spacing(), 13);

    IsothermModelWidget row;
    row.setButtonSize(30);
    // Six sides, five gaps and 18 more: 180 + 45 + 18 = 243.
    QCOMPARE(row.buttonsWidth(), 243);

    IsoMenuBtn menuButton;
    menuButton.setButtonSize(30);
    const QSize column = menuButton.column()->sizeForButtons();
    QCOMPARE(column.width(), 40);
    QCOMPARE(menuButton.column()->size(), column);
}

void TestButtonBars::isoMenuPopup()
{
    QWidget page;
    page.resize(400, 400);
    auto *button = new IsoMenuBtn(&page);
    button->setGeometry(100, 20, 30, 30);
    button->setButtonSize(30);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QCOMPARE(button->popupMenu()->objectName(), QStringLiteral("IsoLineModelWidgetmenu"));
    QSignalSpy spy(button, &IsoMenuBtn::isothermModelChanged);
    int menuCentre = -1;
    withOpenPopup(button, [&](QMenu *menu) {
        menuCentre = menu->x() + menu->width() / 2;
        button->column()->group()->button(4)->click();
    });
    const int buttonCentre = button->mapToGlobal(QPoint(button->width() / 2, 0)).x();
    // Halving integer widths can lose half a pixel on either side, so a difference of one still
    // counts as centred.
    QVERIFY2(std::abs(menuCentre - buttonCentre) <= 1, qPrintable(QString::number(menuCentre - buttonCentre)));
    QCOMPARE(emittedInts(spy), (QList<int> { 4 }));

    // The disabled picture is the grey one.
    button->setEnabled(false);
    const QImage disabled = button->grab().toImage();
    button->setEnabled(true);
    const QImage enabled = button->grab().toImage();
    QVERIFY(disabled != enabled);
}

void TestButtonBars::markAndOptionBars()
{
    MarkToolWidget marks;
    QSignalSpy markSpy(&marks, &MarkToolWidget::sendMarkOpenState);
    marks.setMarkStates(true, false, true, false);
    QVERIFY(marks.buttons().at(0)->isChecked());
    QVERIFY(marks.buttons().at(2)->isChecked());
    QCOMPARE(markSpy.count(), 0);
    marks.buttons().at(1)->click();
    marks.buttons().at(1)->click();
    marks.buttons().at(3)->click();
    QCOMPARE(emittedInts(markSpy), (QList<int> { 1, 1, 3 }));
    // The second signal argument is the new state: two clicks on the same mark turn it on and then
    // off, and the other marks stay as they are.
    QCOMPARE(markSpy.at(0).at(1).toBool(), true);
    QCOMPARE(markSpy.at(1).at(1).toBool(), false);
    marks.setButtonSize(30);
    // Three gaps, four sides and 18 more: 27 + 120 + 18 = 165, the same sum that OtherOptWidget
    // gives as a width below.
    QCOMPARE(marks.sizeForButtons(), QSize(30, 3 * 9 + 4 * 30 + 18));

    OtherOptWidget options;
    QSignalSpy optionSpy(&options, &OtherOptWidget::changeOtherOptBtnCheckState);
    clickAll(options.buttons());
    QCOMPARE(emittedInts(optionSpy), (QList<int> { 0, 1, 2, 3 }));
    options.uncheckImageAdjust();
    QVERIFY(!options.buttons().at(3)->isChecked());
    // Position 3 was already unchecked by the call before, so this also covers unchecking a button
    // that is off, while position 0 has to stay checked.
    options.uncheckHistogramAndAdjust();
    QVERIFY(!options.buttons().at(1)->isChecked());
    QVERIFY(options.buttons().at(0)->isChecked());
    options.uncheckAll();
    for (SvgPushButton *button : options.buttons())
        QVERIFY(!button->isChecked());
    // Still the four emissions of clickAll: none of the uncheck calls may report.
    QCOMPARE(optionSpy.count(), 4);
}

void TestButtonBars::optionAndFlipWidths()
{
    OtherOptWidget options;
    options.setButtonSize(30);
    QCOMPARE(options.buttonsWidth(), 165);
    options.hideHistogramAnd3D();
    // Two of the four buttons remain: 2 * 30 + 9 + 18 = 87. The three flip buttons below give 90 +
    // 18 + 18 = 126 in the same way.
    QCOMPARE(options.buttonsWidth(), 87);

    TransformOptWidget flips;
    flips.setButtonSize(30);
    QCOMPARE(flips.buttonsWidth(), 126);
    QSignalSpy spy(&flips, &TransformOptWidget::transformTypeChanged);
    clickAll(groupButtonsInLayoutOrder(flips, flips.group()));
    QCOMPARE(emittedInts(spy), (QList<int> { 0, 1, 2 }));
    for (QAbstractButton *button : flips.group()->buttons())
        QVERIFY(!button->isCheckable());
}

void TestButtonBars::moreTransformPopup()
{
    QWidget page;
    page.resize(400, 400);
    auto *button = new MoreTransformMenuBtn(&page);
    button->setGeometry(200, 20, 40, 40);
    button->setButtonSize(30);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QCOMPARE(button->column()->size(), button->column()->sizeForButtons());
    QCOMPARE(button->popupMenu()->objectName(), QStringLiteral("MoreTransformWidgetmenu"));
    QSignalSpy spy(button, &MoreTransformMenuBtn::transformTypeChanged);
    int menuCentre = -1;
    withOpenPopup(button, [&](QMenu *menu) {
        menuCentre = menu->x() + menu->width() / 2;
        button->column()->group()->button(1)->click();
    });
    // 20 is half of the button's width of 40 set above, so this compares the two centres with the
    // one pixel tolerance for halving.
    QVERIFY(std::abs(menuCentre - button->mapToGlobal(QPoint(20, 0)).x()) <= 1);
    QCOMPARE(emittedInts(spy), (QList<int> { 1 }));
}

void TestButtonBars::doodleCodes()
{
    DoodleOptWidget doodle;
    QCOMPARE(doodle.checkedPen(), 0);
    doodle.show();
    QVERIFY(QTest::qWaitForWindowExposed(&doodle));
    QSignalSpy spy(&doodle, &DoodleOptWidget::doodleOptChange);
    const QList<SvgPushButton *> &buttons = doodle.buttons();
    // A pen reports on the press, before any release.
    QTest::mousePress(buttons.at(3), Qt::LeftButton);
    QCOMPARE(emittedInts(spy), (QList<int> { 2 }));
    QTest::mouseRelease(buttons.at(3), Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
    QTest::mouseClick(buttons.at(3), Qt::LeftButton);
    QCOMPARE(doodle.checkedPen(), 2);
    spy.clear();
    for (int i : { 0, 6, 7, 8 })
        buttons.at(i)->click();
    // Positions 0 and 8 both report 7, so this code does not identify a button. Position 6 reports
    // 5 and position 7 reports 6.
    QCOMPARE(emittedInts(spy), (QList<int> { 7, 5, 6, 7 }));
    QVERIFY(doodle.isVisible());
}

void TestButtonBars::doodleSizes_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<QSize>("size");
    QTest::newRow("30") << 30 << QSize(40, 386);
    QTest::newRow("40") << 40 << QSize(50, 508);
}

void TestButtonBars::doodleSizes()
{
    QFETCH(int, side);
    QFETCH(QSize, size);
    DoodleOptWidget doodle;
    doodle.setButtonSize(side);
    QCOMPARE(doodle.size(), size);
}

void TestButtonBars::selectButtonPainting()
{
    TempMeasureToolSelectBtn button;
    button.setFont(fontWithLineHeight(20));
    // The pixel coordinates below hold for a line height of exactly 20, so this precondition is
    // checked first.
    QCOMPARE(button.fontMetrics().height(), 20);
    button.resize(120, 30);
    button.setColor(Qt::red);
    button.setSeparatorVisible(false);
    button.setCheckable(true);
    QCOMPARE(button.focusPolicy(), Qt::NoFocus);
    // Empty caption at height 20: gap 10, triangle 8 x 7, radio 12; x0 = (120 - 12 - 30 - 8) / 2 = 35.
    QImage image = button.grab().toImage();
    // The triangle covers x 35 to 42 and starts near y 11, so (39, 16) lies well inside it. Wide
    // colour limits leave room for antialiasing.
    const QRgb triangle = image.pixel(39, 16);
    QVERIFY(qRed(triangle) > 200 && qGreen(triangle) < 60 && qBlue(triangle) < 60);
    // The radio's left edge is x0, the triangle and two gaps: 35 + 8 + 20 = 63. Its top is (30 -
    // 12) / 2 = 9. The content ends at 35 + 50 = 85, so x 100 shows plain background.
    const QRect radio(63, 9, 12, 12);
    const QImage uncheckedRadio = image.copy(radio);
    QVERIFY(uncheckedRadio != image.copy(radio.translated(30, 0))); // something is drawn there
    QCOMPARE(image.pixel(119, 15), image.pixel(100, 15)); // no separator
    button.setChecked(true);
    button.setSeparatorVisible(true);
    image = button.grab().toImage();
    QVERIFY(image.pixel(119, 15) != image.pixel(100, 15));
    QVERIFY(image.copy(radio) != uncheckedRadio);
    button.setEnabled(false);
    const QImage disabled = button.grab().toImage();
    // In the disabled state the triangle's place has the same colour as the background at (100,
    // 2).
    QCOMPARE(disabled.pixel(39, 16), disabled.pixel(100, 2));
}

QTEST_MAIN(TestButtonBars)
#include "tst_buttonbars.moc"
