/*
 * Tests how the handles of a FunScale are grabbed, dragged and released with the mouse, and how
 * marker texts are formatted. The rules for grab zones, clamping and texts are checked as plain
 * functions with fixed numbers. The interactive tests use ShownScale, which sends mouse events to
 * the scale itself and advances a fake clock by hand, because moves are throttled by elapsed time.
 * A drag needs a press on a handle first and then a move at least 30 ms later.
 */
#include "colorpalette/ui/funscale.h"
#include "colorpalette/ui/funscalehandle.h"

#include "paletteuitestutil.h"

#include <QSignalSpy>
#include <QtTest>

#include <limits>

// Lets a SeekHandle be stored in a QVariant, which the test table columns rely on. The macro has
// to stand outside any namespace.
Q_DECLARE_METATYPE(SeekHandle)

namespace {

// A hand-driven monotonic clock.
class ShownScale {
public:
    // The mode is set here, so its announcement is over before a test attaches a signal spy. The
    // column position is read last, once the scale has its final size; top and height are copies
    // and would be out of date after a resize.
    explicit ShownScale(int mode)
    {
        scale.setRangeLimits(-100, 1000);
        scale.setClock(fakeClock.clock());
        scale.resize(scale.scaleWidth(), 600);
        scale.show();
        // Kept for the test to check, since a QVERIFY at this point would leave just the
        // constructor and not the test.
        exposed = QTest::qWaitForWindowExposed(&scale);
        scale.changeIsothermMode(mode);
        upper = scale.findChild<DownUpHandLabel *>(QStringLiteral("upperHandle"));
        lower = scale.findChild<DownUpHandLabel *>(QStringLiteral("lowerHandle"));
        bands = scale.findChild<ColorPaletteBgLabel *>(QStringLiteral("bandLayer"));
        const QWidget *column = scale.findChild<QWidget *>(QStringLiteral("barColumn"));
        top = column->y();
        height = column->height();
    }

    // The centre of the handle in its parent's coordinates, which are used unchanged as a position
    // on the scale.
    QPoint upperGrip() const { return upper->geometry().center(); }
    QPoint lowerGrip() const { return lower->geometry().center(); }
    void press(QPoint pos) { sendMouse(&scale, QEvent::MouseButtonPress, pos); }
    // The clock advances before the event is sent, so the scale sees the move as elapsedMs later
    // than the previous event. A press or release takes no time.
    void moveAfter(qint64 elapsedMs, QPoint pos)
    {
        fakeClock.nowMs += elapsedMs;
        sendMouse(&scale, QEvent::MouseMove, pos);
    }
    void release(QPoint pos) { sendMouse(&scale, QEvent::MouseButtonRelease, pos); }

    // Declared before the scale and therefore destroyed after it, so the clock handed to setClock
    // outlives its user.
    FakeClock fakeClock;
    FunScale scale;
    bool exposed = false;
    DownUpHandLabel *upper = nullptr;
    DownUpHandLabel *lower = nullptr;
    ColorPaletteBgLabel *bands = nullptr;
    int top = 0;
    int height = 0;
};

} // namespace

class TestFunScaleHandle final : public QObject {
    Q_OBJECT
private slots:
    void grabZones_data();
    void grabZones();
    void dragClamps_data();
    void dragClamps();
    void upperStopsOnLowerInManualMode();
    void lowerStopsAtBarBottom();
    void throttleDropsFastMoves();
    void movesBeforeAGrabAreDropped();
    void releaseAlwaysAnnounces();
    void hiddenUpperHandleGrabbableInMode3();
    void autoModeIgnoresPresses();
    void markerUnitTexts_data();
    void markerUnitTexts();
};

void TestFunScaleHandle::grabZones_data()
{
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<SeekHandle>("expected");

    // Upper handle (0, 100, 64 x 24), lower handle (0, 300, 64 x 24), margin 10.
    QTest::newRow("8 px above the upper") << QPoint(10, 92) << SeekHandle::Upper;
    // 100 - 10 = 90, and the limit itself is already outside. The left edge at -10 behaves the
    // same way.
    QTest::newRow("margin edge above the upper") << QPoint(10, 90) << SeekHandle::None;
    // The margin does not extend towards the bar: the upper zone ends with the handle at 100 + 24
    // = 124, so a press on the bar grabs nothing.
    QTest::newRow("just below the upper, over the bar") << QPoint(10, 124) << SeekHandle::None;
    QTest::newRow("inside the upper") << QPoint(60, 123) << SeekHandle::Upper;
    QTest::newRow("left margin of the upper") << QPoint(-9, 110) << SeekHandle::Upper;
    QTest::newRow("left margin edge") << QPoint(-10, 110) << SeekHandle::None;
    QTest::newRow("right margin of the upper") << QPoint(73, 110) << SeekHandle::Upper;
    // 64 + 10 = 74 is the first x outside on the right.
    QTest::newRow("right margin edge") << QPoint(74, 110) << SeekHandle::None;
    // The lower zone begins just below the handle's top edge, so 300 misses and 301 hits.
    QTest::newRow("top edge of the lower") << QPoint(10, 300) << SeekHandle::None;
    QTest::newRow("inside the lower") << QPoint(10, 301) << SeekHandle::Lower;
    QTest::newRow("9 px below the lower") << QPoint(10, 333) << SeekHandle::Lower;
    // 300 + 24 + 10 = 334 is the first y outside; here the margin lies below the handle, away from
    // the bar.
    QTest::newRow("margin edge below the lower") << QPoint(10, 334) << SeekHandle::None;
}

void TestFunScaleHandle::grabZones()
{
    QFETCH(QPoint, press);
    QFETCH(SeekHandle, expected);
    QCOMPARE(grabbedHandle(press, QRect(0, 100, 64, 24), QRect(0, 300, 64, 24), 10), expected);
    // Where both zones overlap, the upper handle wins.
    QCOMPARE(grabbedHandle(QPoint(10, 110), QRect(0, 100, 64, 24), QRect(0, 105, 64, 24), 10), SeekHandle::Upper);
}

void TestFunScaleHandle::dragClamps_data()
{
    QTest::addColumn<bool>("upperHandle");
    QTest::addColumn<int>("wanted");
    QTest::addColumn<int>("expected");

    // Upper handle 24 high, lower handle top at 300, bar from 100 to 400.
    QTest::newRow("upper free") << true << 150 << 150;
    // 300 - 24 = 276 puts the bottom edge of the upper handle exactly on the top edge of the lower
    // one, so they touch without overlapping.
    QTest::newRow("upper onto the lower") << true << 290 << 276;
    // The bottom edge is what marks the value, so the handle may rise above the bar until that
    // edge is at 100, which gives y = 100 - 24 = 76.
    QTest::newRow("upper above the bar") << true << 50 << 76;
    QTest::newRow("lower free") << false << 350 << 350;
    QTest::newRow("lower below the bar") << false << 450 << 400;
    // 124 is the bottom edge of an upper handle that stands at y = 100.
    QTest::newRow("lower onto the upper") << false << 110 << 124;
}

void TestFunScaleHandle::dragClamps()
{
    QFETCH(bool, upperHandle);
    QFETCH(int, wanted);
    QFETCH(int, expected);
    if (upperHandle)
        QCOMPARE(clampedUpperHandleY(wanted, 24, 300, 100), expected);
    else
        QCOMPARE(clampedLowerHandleY(wanted, 124, 400), expected);
}

void TestFunScaleHandle::upperStopsOnLowerInManualMode()
{
    ShownScale shown(1);
    QVERIFY(shown.exposed);
    const QPoint grip = shown.upperGrip();
    shown.press(grip);
    // Far beyond the end of the bar, so the result depends on the clamp alone. The 30 ms are just
    // enough for the move to be handled.
    shown.moveAfter(30, grip + QPoint(0, 2000));
    QCOMPARE(shown.upper->y() + shown.upper->height(), shown.lower->y());
    // Both edges lie on the same pixel, so equal values are allowed, but the order must not be
    // reversed.
    QVERIFY(shown.scale.upperValue() >= shown.scale.lowerValue());
    QCOMPARE(shown.bands->topBand(), shown.lower->y() - shown.top);
}

void TestFunScaleHandle::lowerStopsAtBarBottom()
{
    ShownScale shown(5);
    QSignalSpy seek(&shown.scale, &FunScale::colorScaleSeekValueChanged);
    const QPoint grip = shown.lowerGrip() - QPoint(0, shown.height / 2);
    shown.press(shown.lowerGrip());
    // Lifts the lower handle by half the column first, so that its return to the bottom is a real
    // change.
    shown.moveAfter(40, grip);
    QVERIFY(shown.scale.lowerValue() > 0.0);
    shown.moveAfter(40, grip + QPoint(0, 5000));
    QCOMPARE(shown.lower->y(), shown.top + shown.height);
    QCOMPARE(shown.scale.lowerValue(), 0.0);
    QCOMPARE(shown.bands->bottomBand(), 0);
    // One announcement for each of the two moves and none for the press.
    QCOMPARE(seek.count(), 2);
    QCOMPARE(seek.last().at(0).toInt(), 5);
}

void TestFunScaleHandle::throttleDropsFastMoves()
{
    ShownScale shown(4);
    QSignalSpy seek(&shown.scale, &FunScale::colorScaleSeekValueChanged);
    const QPoint grip = shown.upperGrip();
    shown.press(grip);
    const int startY = shown.upper->y();

    // Too early at 20 ms after the press, so the move is dropped whole: no signal and no movement.
    shown.moveAfter(20, grip + QPoint(0, 50));
    QCOMPARE(seek.count(), 0);
    QCOMPARE(shown.upper->y(), startY);

    // 20 + 10 = 30 ms. The dropped move did not restart the interval, and exactly 30 ms is enough.
    shown.moveAfter(10, grip + QPoint(0, 50)); // 30 ms after the press
    QCOMPARE(seek.count(), 1);
    QCOMPARE(shown.upper->y(), startY + 50);
    QCOMPARE(shown.upper->valueText(), QString::number(seek.last().at(1).toDouble(), 'f', 1));

    // The interval now counts from the move that was handled, and 29 ms is one too few.
    shown.moveAfter(29, grip + QPoint(0, 80));
    QCOMPARE(seek.count(), 1);
    QCOMPARE(shown.upper->y(), startY + 50);
}

void TestFunScaleHandle::movesBeforeAGrabAreDropped()
{
    ShownScale shown(5);
    QSignalSpy seek(&shown.scale, &FunScale::colorScaleSeekValueChanged);
    // Near the right edge, beside both handles, so nothing is grabbed. The move that follows is
    // dropped although a full second has passed.
    shown.press(QPoint(shown.scale.width() - 2, shown.top + shown.height / 2));
    shown.moveAfter(1000, QPoint(5, shown.top + 10));
    QCOMPARE(seek.count(), 0);
}

void TestFunScaleHandle::releaseAlwaysAnnounces()
{
    ShownScale shown(5);
    QSignalSpy seek(&shown.scale, &FunScale::colorScaleSeekValueChanged);
    const QPoint grip = shown.upperGrip();
    shown.press(grip);
    // The handle was not moved, yet the release announces the current values.
    shown.release(grip);
    QCOMPARE(seek.count(), 1);

    // After the release nothing is grabbed: a handled move changes no value but still announces.
    const double upper = shown.scale.upperValue();
    shown.moveAfter(100, grip + QPoint(0, 60));
    QCOMPARE(seek.count(), 2);
    QCOMPARE(shown.scale.upperValue(), upper);

    // A press beside the handles grabs nothing, but its release is announced as well.
    shown.press(QPoint(shown.scale.width() - 2, shown.top + shown.height / 2));
    shown.release(QPoint(shown.scale.width() - 2, shown.top + shown.height / 2));
    QCOMPARE(seek.count(), 3);
}

// Mode 3 hides the upper handle but leaves it parked on top of the bar, where it can still be
// grabbed and pulled down.
void TestFunScaleHandle::hiddenUpperHandleGrabbableInMode3()
{
    ShownScale shown(3);
    QVERIFY(!shown.upper->isVisibleTo(shown.upper->parentWidget()));
    QCOMPARE(shown.upper->y() + shown.upper->height(), shown.top);
    // 5 px above the bar lies within the hidden handle, whose bottom edge is at the column top.
    // The 60 px drag then becomes a top band of 60.
    const QPoint justAboveBar(10, shown.top - 5);
    shown.press(justAboveBar);
    shown.moveAfter(30, justAboveBar + QPoint(0, 60));
    QCOMPARE(shown.bands->topBand(), 60);
    QVERIFY(shown.scale.upperValue() < 30.0);
    QVERIFY(shown.scale.upperValue() > 0.0);
}

// In mode 0 even a press in the middle of the upper handle starts no drag, so position and value
// stay at their defaults.
void TestFunScaleHandle::autoModeIgnoresPresses()
{
    ShownScale shown(0);
    const QPoint upperPos = shown.upper->pos();
    shown.press(shown.upperGrip());
    shown.moveAfter(100, shown.upperGrip() + QPoint(0, 40));
    QCOMPARE(shown.upper->pos(), upperPos);
    QCOMPARE(shown.scale.upperValue(), 30.0);
}

void TestFunScaleHandle::markerUnitTexts_data()
{
    QTest::addColumn<double>("celsius");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("expected");
    // 800 + 273.15 = 1073.15 is above 1000, so the decimals are cut off.
    QTest::newRow("Kelvin above 1000 truncated") << 800.0 << 2 << QStringLiteral("1073");
    QTest::newRow("Kelvin one decimal") << 26.85 << 2 << QStringLiteral("300.0");
    // The decimal is dropped above 1000, not at 1000 itself.
    QTest::newRow("1000 keeps its decimal") << 1000.0 << 0 << QStringLiteral("1000.0");
    // 600 * 1.8 + 32 = 1112. The converted number decides about the decimal, not the 600 passed
    // in.
    QTest::newRow("Fahrenheit above 1000") << 600.0 << 1 << QStringLiteral("1112");
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 0 << QStringLiteral("--");
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << 2 << QStringLiteral("--");
    // -1000 stands for a missing maximum and 10000 for a missing minimum. The second is recognised
    // in Fahrenheit too, where the plain conversion would have given 18032.
    QTest::newRow("no maximum") << -1000.0 << 0 << QStringLiteral("--");
    QTest::newRow("no minimum in F") << 10000.0 << 1 << QStringLiteral("--");
}

void TestFunScaleHandle::markerUnitTexts()
{
    QFETCH(double, celsius);
    QFETCH(int, unit);
    QFETCH(QString, expected);
    QCOMPARE(markerUnitText(celsius, unit), expected);
}

QTEST_MAIN(TestFunScaleHandle)
#include "tst_funscalehandle.moc"
