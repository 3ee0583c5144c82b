/*
 * Tests the gradient stop editor, its draggable handles and the strip that paints the gradient.
 * Tests load or add stops, send mouse events to the editor and compare the stop list, the active
 * handle and the painted colours. Pressing a handle makes its stop active, and that stop is the
 * one that adding starts from and a picker report recolours. The editor holds between 2 and 10
 * stops, and the stop list comes back ordered by position.
 */
#include "base/colorpaletteunit.h"
#include "colorpalette/ui/colorstopbar.h"

#include "paletteuitestutil.h"

#include <QSignalSpy>
#include <QtTest>

#include <cmath>

namespace {

QVector<GradientUnit> stopsOf(const ModifyColorBorWidget &bar)
{
    QVector<GradientUnit> stops;
    bar.gradientStops(stops);
    return stops;
}

// A bar editor laid out at 400 px: bar from x = 22, 356 px wide. A hidden widget gets no resize
// event, so the width is set before setDpiScale lays it out.
struct LaidOutBar {
    LaidOutBar()
    {
        bar.resize(400, 100);
        bar.setDpiScale(1.0f);
    }
    // Uses isHidden() because the bar is never shown, so isVisible() would be false for every
    // handle. The tolerance absorbs positions that went through float: 0.4 comes back about 6e-9
    // too large. Of several handles at one position the first child is returned, and null if there
    // is none.
    ColorMoveHandle *handleAt(double pos) const
    {
        for (ColorMoveHandle *handle : bar.findChildren<ColorMoveHandle *>())
            if (!handle->isHidden() && std::abs(handle->stopPos() - pos) < 1e-6)
                return handle;
        return nullptr;
    }
    ModifyColorBorWidget bar;
};

} // namespace

class TestColorStopBar final : public QObject {
    Q_OBJECT
private slots:
    void newEditor();
    void layoutFollowsScale();
    void addPlacesMidway_data();
    void addPlacesMidway();
    void addAndRemoveLimits();
    void removalTakesLeastRecentlyActivated();
    void loadingTakesAtMostTenStops();
    void loadingEmptyListKeepsInitialStops();
    void draggingPinsToEndsAndReorders();
    void pressBetweenHandlesKeepsActiveStop();
    void pickerReportColoursActiveStop();
    void stopPositionsKeepTwoDecimals();
    void gradientStripColours();
};

void TestColorStopBar::newEditor()
{
    ModifyColorBorWidget bar;
    QCOMPARE(bar.handleCount(), 2);
    QCOMPARE(bar.activeHandle()->color(), QColor(Qt::white));
    QVERIFY(bar.activeHandle()->isActive());
    const QVector<GradientUnit> stops = stopsOf(bar);
    QCOMPARE(stops.at(0).pos(), 0.0);
    QCOMPARE(stops.at(0).rgb(), QColor(Qt::black));
    QCOMPARE(stops.at(1).pos(), 1.0);
    QCOMPARE(stops.at(1).rgb(), QColor(Qt::white));
    // The active stop stands first in the stacking order, so it is on top.
    QCOMPARE(bar.stackingOrder(), (QList<int> { 1, 0 }));
}

// Each length is scaled and truncated on its own. At 1.5 the height is 27 + 2 * 6 + 48 = 87, the
// bar starts at y = 48 + 6 = 54, and the handle at position 1 is centred on the bar's right end, x
// = 33 + 334.
void TestColorStopBar::layoutFollowsScale()
{
    ModifyColorBorWidget bar;
    bar.resize(400, 100);
    bar.setDpiScale(1.5f);
    QCOMPARE(bar.height(), int(18 * 1.5) + 2 * int(4 * 1.5) + int(32 * 1.5));
    QCOMPARE(bar.bar()->geometry(), QRect(33, 48 + 6, 400 - 66, 27));
    QCOMPARE(bar.activeHandle()->geometry(), QRect(33 + 334 - 21, 6, 42, 48));
}

// A new stop goes halfway between the active one and its right neighbour, or its left neighbour
// when the active stop is the rightmost: (0.5 + 1.0) / 2 = 0.75. In the last row it makes no
// difference which of the two stops at 0.4 is hit, as both give 0.4.
void TestColorStopBar::addPlacesMidway_data()
{
    QTest::addColumn<QVector<double>>("positions");
    QTest::addColumn<int>("activate"); // index into positions
    QTest::addColumn<double>("expected");
    QTest::newRow("to the right neighbour") << QVector<double> { 0.0, 1.0 } << 0 << 0.5;
    QTest::newRow("rightmost: to the left neighbour") << QVector<double> { 0.0, 0.5, 1.0 } << 2 << 0.75;
    QTest::newRow("shared position") << QVector<double> { 0.0, 0.4, 0.4 } << 1 << 0.4;
}

void TestColorStopBar::addPlacesMidway()
{
    QFETCH(QVector<double>, positions);
    QFETCH(int, activate);
    QFETCH(double, expected);

    LaidOutBar laid;
    QVector<GradientUnit> stops;
    for (double pos : positions)
        stops.append(gradientStop(pos, pos < 0.5 ? Qt::black : Qt::white));
    laid.bar.setGradientStops(stops);
    ColorMoveHandle *target = laid.handleAt(positions.at(activate));
    sendMouse(&laid.bar, QEvent::MouseButtonPress, target->geometry().center());
    sendMouse(&laid.bar, QEvent::MouseButtonRelease, target->geometry().center());
    // Sampled before the stop is added, because the new stop must take the colour the bar already
    // shows there. For 0.5 that is pixel 178 of 356.
    const QColor barColour = laid.bar.bar()->colorAt(int(laid.bar.bar()->width() * expected), 0);

    QSignalSpy activeMoved(&laid.bar, &ModifyColorBorWidget::setActiveHandleBarColorPos);
    QVERIFY(laid.bar.addColorHandle());
    QCOMPARE(activeMoved.count(), 0);
    QCOMPARE(laid.bar.handleCount(), positions.size() + 1);
    // Stop positions pass through float, so the expected value has to take the same route; 0.4 as
    // a plain double would not match.
    QCOMPARE(laid.bar.activeHandle()->stopPos(), double(float(expected)));
    QCOMPARE(laid.bar.activeHandle()->color(), barColour);
    QCOMPARE(laid.bar.stackingOrder().first(), laid.bar.activeHandle()->bindIndex());
}

// Both calls refuse by returning false and leave the count alone. After eight additions and eight
// removals the next stop must still get a number from 0 to 9 that no other stop holds, so numbers
// have to be recycled.
void TestColorStopBar::addAndRemoveLimits()
{
    LaidOutBar laid;
    for (int i = 2; i < ModifyColorBorWidget::kMaxStops; ++i)
        QVERIFY(laid.bar.addColorHandle());
    QCOMPARE(laid.bar.handleCount(), 10);
    QVERIFY(!laid.bar.addColorHandle());
    QCOMPARE(laid.bar.handleCount(), 10);
    for (int i = 10; i > ModifyColorBorWidget::kMinStops; --i)
        QVERIFY(laid.bar.removeColorHandle());
    QVERIFY(!laid.bar.removeColorHandle());
    QCOMPARE(laid.bar.handleCount(), 2);

    // A freed number is used again.
    QVERIFY(laid.bar.addColorHandle());
    QSet<int> numbers;
    for (const GradientUnit &unit : stopsOf(laid.bar))
        numbers.insert(unit.bindIndex());
    QCOMPARE(numbers.size(), 3);
    for (int number : numbers)
        QVERIFY(number >= 0 && number < 10);
}

// Loading makes the first stop active, so red is spared while green and blue go. With two stops
// left the third removal is refused.
void TestColorStopBar::removalTakesLeastRecentlyActivated()
{
    LaidOutBar laid;
    laid.bar.setGradientStops({ gradientStop(0.0, Qt::red), gradientStop(0.3, Qt::green), gradientStop(0.6, Qt::blue),
                                gradientStop(1.0, Qt::white) });
    QCOMPARE(laid.bar.activeHandle()->color(), QColor(Qt::red));
    QVERIFY(laid.bar.removeColorHandle());
    QVERIFY(laid.bar.removeColorHandle());
    QVERIFY(!laid.bar.removeColorHandle());
    const QVector<GradientUnit> stops = stopsOf(laid.bar);
    QCOMPARE(stops.size(), 2);
    QCOMPARE(stops.at(0).rgb(), QColor(Qt::red));
    QCOMPARE(stops.at(1).rgb(), QColor(Qt::white));
    // The bar shows only what remains.
    QCOMPARE(laid.bar.gradient().stops().size(), 2);
}

// The last two of twelve stops are dropped and the others are numbered 0 to 9 in list order. The
// positions are i / 11, so the kept stops end near 0.82, not at 1.
void TestColorStopBar::loadingTakesAtMostTenStops()
{
    LaidOutBar laid;
    QVector<GradientUnit> stops;
    for (int i = 0; i < 12; ++i)
        stops.append(gradientStop(i / 11.0, QColor(i * 20, 0, 0), 0.1f * i, 0.05f * i, 0.02f * i));
    QSignalSpy barPos(&laid.bar, &ModifyColorBorWidget::setActiveHandleBarColorPos);
    QSignalSpy pickPos(&laid.bar, &ModifyColorBorWidget::setActiveHandleBgColorPos);
    laid.bar.setGradientStops(stops);

    QCOMPARE(laid.bar.handleCount(), 10);
    const QVector<GradientUnit> loaded = stopsOf(laid.bar);
    for (int i = 0; i < 10; ++i) {
        QCOMPARE(loaded.at(i).bindIndex(), i);
        QCOMPARE(loaded.at(i).rgb(), QColor(i * 20, 0, 0));
        QCOMPARE(loaded.at(i).x(), 0.1f * i);
    }
    QVERIFY(!laid.bar.addColorHandle());
    // The first stop is active, and the pickers are told where its colour was picked.
    QCOMPARE(laid.bar.activeHandle()->bindIndex(), 0);
    QCOMPARE(barPos.count(), 1);
    QCOMPARE(pickPos.count(), 1);
    QCOMPARE(pickPos.at(0).at(0).toPointF(), QPointF(0, 0));
}

// The handle count is checked too, because a QGradient without stops also reports black to white.
void TestColorStopBar::loadingEmptyListKeepsInitialStops()
{
    ModifyColorBorWidget bar;
    bar.setGradientStops({});
    QCOMPARE(bar.handleCount(), 2);
    const QGradientStops stops = bar.gradient().stops();
    QCOMPARE(stops.first(), QGradientStop(0.0, QColor(Qt::black)));
    QCOMPARE(stops.last(), QGradientStop(1.0, QColor(Qt::white)));
}

// Handle moves are limited to the ends of the bar. A quarter of the width to the left of the end
// is 89 of 356 pixels, which gives 0.75. The release at the original grip does not move the stop
// back; the last move decides.
void TestColorStopBar::draggingPinsToEndsAndReorders()
{
    LaidOutBar laid;
    ColorMoveHandle *white = laid.handleAt(1.0);
    const QPoint grip = white->geometry().center();
    sendMouse(&laid.bar, QEvent::MouseButtonPress, grip);
    sendMouse(&laid.bar, QEvent::MouseMove, grip - QPoint(1000, 0));
    QCOMPARE(white->stopPos(), 0.0);
    QCOMPARE(white->x(), laid.bar.bar()->x() - white->width() / 2);
    sendMouse(&laid.bar, QEvent::MouseMove, grip + QPoint(1000, 0));
    QCOMPARE(white->stopPos(), 1.0);
    sendMouse(&laid.bar, QEvent::MouseMove, grip - QPoint(laid.bar.bar()->width() / 4, 0));
    sendMouse(&laid.bar, QEvent::MouseButtonRelease, grip);
    QCOMPARE(white->stopPos(), 0.75);

    // The black stop overtakes the white one; the list follows the new order.
    ColorMoveHandle *black = laid.handleAt(0.0);
    const QPoint blackGrip = black->geometry().center();
    sendMouse(&laid.bar, QEvent::MouseButtonPress, blackGrip);
    sendMouse(&laid.bar, QEvent::MouseMove, blackGrip + QPoint(2000, 0));
    sendMouse(&laid.bar, QEvent::MouseButtonRelease, blackGrip);
    const QVector<GradientUnit> stops = stopsOf(laid.bar);
    QCOMPARE(stops.at(0).rgb(), QColor(Qt::white));
    QCOMPARE(stops.at(1).rgb(), QColor(Qt::black));
    // Before the first stop the bar shows that stop's colour, so pixel 0 is white although the
    // white stop stands at 0.75.
    QCOMPARE(laid.bar.bar()->colorAt(0, 0), QColor(Qt::white));
}

void TestColorStopBar::pressBetweenHandlesKeepsActiveStop()
{
    LaidOutBar laid;
    ColorMoveHandle *active = laid.bar.activeHandle();
    // The height is 18 + 2 * 4 + 32 = 58 at this scale, so the point lies at y = 14, in the handle
    // row but far from the handles at either end.
    const QPoint between(200, laid.bar.height() / 4);
    sendMouse(&laid.bar, QEvent::MouseButtonPress, between);
    sendMouse(&laid.bar, QEvent::MouseMove, between + QPoint(50, 0));
    QCOMPARE(laid.bar.activeHandle(), active);
    QCOMPARE(active->stopPos(), 1.0);
}

void TestColorStopBar::pickerReportColoursActiveStop()
{
    LaidOutBar laid;
    laid.bar.delMoveHandleColorChanged(0.25f, 0.75f, 0.5f, QColor(10, 20, 30));
    const GradientUnit white = stopsOf(laid.bar).at(1);
    QCOMPARE(white.rgb(), QColor(10, 20, 30));
    QCOMPARE(white.x(), 0.25f);
    QCOMPARE(white.y(), 0.75f);
    QCOMPARE(white.z(), 0.5f);
    // One pixel past the right edge is read as the last pixel, where the recoloured stop sits.
    QCOMPARE(laid.bar.bar()->colorAt(laid.bar.bar()->width(), 0), QColor(10, 20, 30));
}

void TestColorStopBar::stopPositionsKeepTwoDecimals()
{
    ColorMoveHandle handle;
    handle.setStopPos(0.333);
    QCOMPARE(handle.stopPos(), double(0.33f));
    handle.setStopPos(0.5);
    QCOMPARE(handle.stopPos(), 0.5);
}

// With 101 pixels the ends fall exactly on pixels 0 and 100. Coordinates outside are moved to the
// nearest pixel, so (500, 30) reads (100, 9). A strip of zero width has no pixel to read and
// returns an invalid colour.
void TestColorStopBar::gradientStripColours()
{
    LinearGradientColorWidget strip;
    strip.resize(101, 10);
    QLinearGradient gradient;
    gradient.setColorAt(0, Qt::black);
    gradient.setColorAt(1, Qt::blue);
    strip.setGradient(gradient);
    QCOMPARE(strip.colorAt(0, 0), QColor(Qt::black));
    QCOMPARE(strip.colorAt(-4, 0), QColor(Qt::black));
    QCOMPARE(strip.colorAt(100, 0), QColor(Qt::blue));
    QCOMPARE(strip.colorAt(101, 0), QColor(Qt::blue));
    QCOMPARE(strip.colorAt(500, 30), strip.colorAt(100, 9));
    QCOMPARE(strip.colorAt(50, 0).alpha(), 255);
    strip.resize(0, 10);
    strip.setGradient(gradient);
    QVERIFY(!strip.colorAt(0, 0).isValid());
}

QTEST_MAIN(TestColorStopBar)
#include "tst_colorstopbar.moc"
