/*
 * Tests the two colour pickers, a hue strip with a marker and a square with a ring-shaped
 * selector, by sending mouse events and calling their setters. Both fixtures fix the widget size,
 * so expected positions can be worked out in pixels, and replace the clock, so the drag throttle
 * depends on nowMs and not on real time. A drag test presses, advances the clock and then moves; a
 * move that comes too early is dropped. Signal counts separate user actions from silent setters.
 */
#include "colorpalette/ui/colorpickers.h"
#include "colorpalette/ui/colorstopbar.h"

#include "paletteuitestutil.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// Strip at x = 22, 376 px wide, below a 30 px marker row.
struct LaidOutStrip {
    // The clock is replaced before any mouse event can be timed. The width leaves 22 pixels on
    // either side, 420 - 44 = 376, and exposure is awaited because the tests read colours and
    // geometry.
    LaidOutStrip()
    {
        strip.setClock(fakeClock.clock());
        strip.resize(420, 70);
        strip.setDpiScale(1.0f);
        strip.show();
        exposed = QTest::qWaitForWindowExposed(&strip);
    }
    QPoint onStrip(int x) const { return { x, strip.strip()->geometry().center().y() }; }
    // Declared before the strip so that it is destroyed after it; the strip's clock follows this
    // object's nowMs.
    FakeClock fakeClock;
    RainbowColorExtractor strip;
    bool exposed = false;
};

// Image of 200 x 100 inside margins of 22 and 20.
struct ShownSquare {
    ShownSquare()
    {
        square.setClock(fakeClock.clock());
        square.resize(244, 140);
        square.show();
        exposed = QTest::qWaitForWindowExposed(&square);
    }
    // Adds half the size to the top left corner because QRect::center() falls one pixel short for
    // even sizes.
    QPoint selectorCentre() const
    {
        const QRect ring = square.selector()->geometry();
        return ring.topLeft() + QPoint(ring.width() / 2, ring.height() / 2);
    }
    FakeClock fakeClock;
    ColorSelector square;
    bool exposed = false;
};

} // namespace

class TestColorPickers final : public QObject {
    Q_OBJECT
private slots:
    void hueStripEndsArePureRed();
    void clickOnStripMovesWithoutDragging();
    void markerDragIsThrottled();
    void positionSettersSignalling();
    void squareCorners_data();
    void squareCorners();
    void squareClampsSelectorToImage();
    void pressOnSelectorKeepsGrabPoint();
    void sameBaseColourKeepsImage();
    void squareWithoutSizeReportsInvalidColour();
    void selectorFollowsFractionsOnResize();
};

// Hue wraps round, so both ends are the same red. Moves far beyond the strip are limited to 0 and
// 1, and the first one signals although the marker already stood at 0. Each 26 ms advance is just
// enough to pass the throttle.
void TestColorPickers::hueStripEndsArePureRed()
{
    LaidOutStrip laid;
    QVERIFY(laid.exposed);
    QCOMPARE(laid.strip.currentColor(), QColor(255, 0, 0));
    QSignalSpy changed(&laid.strip, &RainbowColorExtractor::colorChanged);
    const QPoint grip = laid.strip.marker()->geometry().center();
    sendMouse(&laid.strip, QEvent::MouseButtonPress, grip);
    laid.fakeClock.nowMs += 26;
    sendMouse(&laid.strip, QEvent::MouseMove, grip - QPoint(500, 0));
    QCOMPARE(laid.strip.currentPos(), 0.0);
    QCOMPARE(laid.strip.currentColor(), QColor(255, 0, 0));
    laid.fakeClock.nowMs += 26;
    sendMouse(&laid.strip, QEvent::MouseMove, grip + QPoint(1000, 0));
    QCOMPARE(laid.strip.currentPos(), 1.0);
    QCOMPARE(laid.strip.currentColor(), QColor(255, 0, 0));
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.last().at(0).toFloat(), 1.0f);
}

// A press beside the marker makes it jump there, 188 / 376 = 0.5, but does not start a drag, so
// the later move is ignored even though 100 ms have passed. The border stays white until the
// release.
void TestColorPickers::clickOnStripMovesWithoutDragging()
{
    LaidOutStrip laid;
    QSignalSpy changed(&laid.strip, &RainbowColorExtractor::colorChanged);
    const int x = 22 + 188; // the middle of the strip
    sendMouse(&laid.strip, QEvent::MouseButtonPress, laid.onStrip(x));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(laid.strip.currentPos(), 0.5);
    QCOMPARE(laid.strip.marker()->geometry().center().x() + 1, x); // even width: centre rounds down
    QCOMPARE(laid.strip.marker()->borderColor(), QColor(255, 255, 255));
    laid.fakeClock.nowMs += 100;
    sendMouse(&laid.strip, QEvent::MouseMove, laid.onStrip(x + 80));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(laid.strip.currentPos(), 0.5);
    sendMouse(&laid.strip, QEvent::MouseButtonRelease, laid.onStrip(x + 80));
    QCOMPARE(laid.strip.marker()->borderColor(), QColor(114, 114, 114));
}

// More than 25 ms must pass after the press. The move at 25 ms is dropped, not queued, so the same
// move has to be sent again at 26 ms to take effect.
void TestColorPickers::markerDragIsThrottled()
{
    LaidOutStrip laid;
    QSignalSpy changed(&laid.strip, &RainbowColorExtractor::colorChanged);
    const QPoint grip = laid.strip.marker()->geometry().center();
    sendMouse(&laid.strip, QEvent::MouseButtonPress, grip);
    laid.fakeClock.nowMs += 25;
    sendMouse(&laid.strip, QEvent::MouseMove, grip + QPoint(40, 0));
    QCOMPARE(changed.count(), 0);
    laid.fakeClock.nowMs += 1;
    sendMouse(&laid.strip, QEvent::MouseMove, grip + QPoint(40, 0));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(laid.strip.currentPos(), 40.0 / 376);
}

// setCurrentPos looks up the colour itself and emits only colorChangedManual.
// setCurrentPosAndColor takes the caller's colour unchanged and emits neither signal. At 0.25 the
// marker centre is 94 pixels into the strip, and its left edge lies 18 pixels before that.
void TestColorPickers::positionSettersSignalling()
{
    LaidOutStrip laid;
    QSignalSpy changed(&laid.strip, &RainbowColorExtractor::colorChanged);
    QSignalSpy manual(&laid.strip, &RainbowColorExtractor::colorChangedManual);
    laid.strip.setCurrentPos(0.5);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(manual.count(), 1);
    QCOMPARE(manual.at(0).at(0).toFloat(), 0.5f);
    const QColor cyan = manual.at(0).at(1).value<QColor>();
    // Halfway along the hues lies cyan; the margin allows for a colour that is not exact at this
    // position.
    QVERIFY(cyan.red() < 10 && cyan.green() > 245 && cyan.blue() > 245);
    QCOMPARE(laid.strip.currentColor(), cyan);

    laid.strip.setCurrentPosAndColor(0.25, QColor(1, 2, 3));
    QCOMPARE(manual.count(), 1);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(laid.strip.currentColor(), QColor(1, 2, 3));
    QCOMPARE(laid.strip.marker()->x(), 22 + 94 - 18);
}

void TestColorPickers::squareCorners_data()
{
    QTest::addColumn<QPointF>("fractions");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("top left: white") << QPointF(0, 0) << QColor(255, 255, 255);
    QTest::newRow("top right: the base colour") << QPointF(1, 0) << QColor(0, 0, 255);
    QTest::newRow("bottom left: black") << QPointF(0, 1) << QColor(0, 0, 0);
    QTest::newRow("bottom right: black") << QPointF(1, 1) << QColor(0, 0, 0);
}

// Moving the selector by its setter is silent. The new base colour then triggers the one report,
// whose third argument is the bar position and fourth the colour under the selector.
void TestColorPickers::squareCorners()
{
    QFETCH(QPointF, fractions);
    QFETCH(QColor, expected);
    ShownSquare shown;
    QVERIFY(shown.exposed);
    QCOMPARE(shown.square.imageSize(), QSize(200, 100));
    QSignalSpy reported(&shown.square, &ColorSelector::moveHandleColorChanged);
    shown.square.setSelectorPosPersent(fractions);
    QCOMPARE(reported.count(), 0);
    shown.square.setBgColor(0.67f, QColor(0, 0, 255));
    QCOMPARE(reported.count(), 1);
    const QColor colour = reported.at(0).at(3).value<QColor>();
    QCOMPARE(colour, expected);
    QCOMPARE(reported.at(0).at(2).toFloat(), 0.67f);
}

// A press on the image moves the selector at once and also starts a drag. The ring's corner goes 9
// pixels before the press and its centre 10 after that, so x = 120 gives 99 / 200 = 0.495 and y =
// 70 gives 51 / 100 = 0.51.
void TestColorPickers::squareClampsSelectorToImage()
{
    ShownSquare shown;
    QVERIFY(shown.exposed);
    QSignalSpy reported(&shown.square, &ColorSelector::moveHandleColorChanged);
    sendMouse(&shown.square, QEvent::MouseButtonPress, QPoint(120, 70));
    QCOMPARE(reported.count(), 1);
    QCOMPARE(shown.square.selectorPosPersent(), QPointF((120 - 9 + 10 - 22) / 200.0, (70 - 9 + 10 - 20) / 100.0));

    shown.fakeClock.nowMs += 30;
    sendMouse(&shown.square, QEvent::MouseMove, QPoint(1000, 1000));
    QCOMPARE(reported.count(), 2);
    QCOMPARE(shown.square.selectorPosPersent(), QPointF(1, 1));
    QCOMPARE(shown.selectorCentre(), QPoint(222, 120));
    QCOMPARE(reported.last().at(3).value<QColor>(), QColor(0, 0, 0));
    shown.fakeClock.nowMs += 30;
    sendMouse(&shown.square, QEvent::MouseMove, QPoint(-1000, -1000));
    QCOMPARE(shown.square.selectorPosPersent(), QPointF(0, 0));
}

// A press on the ring itself neither moves nor reports. The offset (3, 4) inside the ring is kept
// for the whole drag, so the ring does not jump under the pointer. The move after 20 ms is
// dropped, the one after 30 ms counts.
void TestColorPickers::pressOnSelectorKeepsGrabPoint()
{
    ShownSquare shown;
    QVERIFY(shown.exposed);
    shown.square.setSelectorPosPersent(QPointF(0.5, 0.5));
    QSignalSpy reported(&shown.square, &ColorSelector::moveHandleColorChanged);
    const QPoint onRing = shown.square.selector()->geometry().topLeft() + QPoint(3, 4);
    sendMouse(&shown.square, QEvent::MouseButtonPress, onRing);
    QCOMPARE(reported.count(), 0);
    shown.fakeClock.nowMs += 20;
    sendMouse(&shown.square, QEvent::MouseMove, onRing + QPoint(10, 0));
    QCOMPARE(reported.count(), 0);
    shown.fakeClock.nowMs += 10;
    sendMouse(&shown.square, QEvent::MouseMove, onRing + QPoint(10, 0));
    QCOMPARE(reported.count(), 1);
    QCOMPARE(shown.square.selector()->geometry().topLeft() + QPoint(3, 4), onRing + QPoint(10, 0));
}

// The square starts with red as its base. Setting red again still reports, but the new bar
// position 0.3 is not taken over. The manual setter changes the base colour without a report.
void TestColorPickers::sameBaseColourKeepsImage()
{
    ShownSquare shown;
    QVERIFY(shown.exposed);
    QSignalSpy reported(&shown.square, &ColorSelector::moveHandleColorChanged);
    shown.square.setBgColor(0.3f, QColor(255, 0, 0));
    QCOMPARE(reported.count(), 1);
    QCOMPARE(reported.at(0).at(2).toFloat(), 0.0f); // colorBarPos kept
    shown.square.setBgColorManual(0.4f, QColor(0, 255, 0));
    QCOMPARE(reported.count(), 1);
    QCOMPARE(shown.square.baseColor(), QColor(0, 255, 0));
}

// Without a layout the image is 0 x 0. The report is still sent, with an invalid colour, and a
// press leaves the stored fractions alone because no position can be derived from an empty image.
void TestColorPickers::squareWithoutSizeReportsInvalidColour()
{
    ColorSelector square;
    QCOMPARE(square.imageSize(), QSize(0, 0));
    QSignalSpy reported(&square, &ColorSelector::moveHandleColorChanged);
    square.setSelectorPosPersent(QPointF(0.5, 0.5));
    square.setBgColor(0.5f, QColor(0, 0, 255));
    QCOMPARE(square.baseColor(), QColor(0, 0, 255));
    QCOMPARE(reported.count(), 1);
    QVERIFY(!reported.at(0).at(3).value<QColor>().isValid());
    sendMouse(&square, QEvent::MouseButtonPress, QPoint(5, 5));
    QCOMPARE(square.selectorPosPersent(), QPointF(0.5, 0.5));
}

// The fractions are what persists, not the pixels: 0.25 is 50 pixels of a 200 pixel image and 100
// of a 400 pixel one.
void TestColorPickers::selectorFollowsFractionsOnResize()
{
    ShownSquare shown;
    QVERIFY(shown.exposed);
    shown.square.setSelectorPosPersent(QPointF(0.25, 0.5));
    QCOMPARE(shown.selectorCentre(), QPoint(22 + 50, 20 + 50));
    shown.square.resize(444, 240);
    QCoreApplication::processEvents();
    QCOMPARE(shown.square.imageSize(), QSize(400, 200));
    QCOMPARE(shown.selectorCentre(), QPoint(22 + 100, 20 + 100));
    // Stored fractions outside the square place the selector on its edge.
    shown.square.setSelectorPosPersent(QPointF(7.5, -3));
    QCOMPARE(shown.selectorCentre(), QPoint(22 + 400, 20));
}

QTEST_MAIN(TestColorPickers)
#include "tst_colorpickers.moc"
