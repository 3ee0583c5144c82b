/*
 * Pins down the arithmetic of free functions used by drawing tools: conversion between scene units
 * and frame pixels, limits at the image edges, placement of text boxes, choice of menu entries and
 * evaluation of global alarms. Most tests are table driven: a _data slot fills named rows, and its
 * partner fetches one row, makes the call and compares the result with the literal expectation.
 * The tests share no state, so their order does not matter. A changed rounding, margin or
 * comparison shows up as a failing row.
 */
#include "base/temptooltypes.h"
#include "graphics/globalalarms.h"
#include "graphics/toolgeometry.h"

#include <QtTest>

using namespace toolgeometry;

// Test columns carry values through Qt's meta-type system, which has to know the type. The macro
// specialises a global template, so it must stay outside any namespace and ahead of the first use.
Q_DECLARE_METATYPE(toolgeometry::ContextMenuEntries)

class TestToolGeometry final : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs slots by name: the one ending in _data runs first, then its partner runs once
    // per row. Rename both together.
    void framePixelRoundsHalvesUp_data();
    void framePixelRoundsHalvesUp();
    void shieldRectTruncates();
    void outlineConversionsRoundTrip();
    void pullIntoImage_data();
    void pullIntoImage();
    void pointSquareStaysInsideBounds_data();
    void pointSquareStaysInsideBounds();
    void savedNameRect_data();
    void savedNameRect();
    void hoverBoxByOrientation_data();
    void hoverBoxByOrientation();
    void hoverPixelClampsIntoFrame_data();
    void hoverPixelClampsIntoFrame();
    void focusPressOnImageEdges_data();
    void focusPressOnImageEdges();
    void contextMenuEntries_data();
    void contextMenuEntries();
    void globalAlarmComparisonsAreStrict_data();
    void globalAlarmComparisonsAreStrict();
    void nextActiveAlarmCountsOnModuloThree();
};

// The scene point is divided by the scale, and halves go towards positive infinity. (11, 21) at
// scale 2 is (5.5, 10.5) and gives (6, 11); (-1, -3) is (-0.5, -1.5) and gives (0, -1), where
// rounding away from zero would give (-1, -2).
void TestToolGeometry::framePixelRoundsHalvesUp_data()
{
    QTest::addColumn<QPointF>("scene");
    QTest::addColumn<float>("scale");
    QTest::addColumn<QPointF>("pixel");
    QTest::newRow("s1") << QPointF(114, 64) << 1.0f << QPointF(114, 64);
    QTest::newRow("s2 halves up") << QPointF(11, 21) << 2.0f << QPointF(6, 11);
    QTest::newRow("s2 whole") << QPointF(40, 60) << 2.0f << QPointF(20, 30);
    QTest::newRow("s2 other corner") << QPointF(31, 41) << 2.0f << QPointF(16, 21);
    QTest::newRow("negative half") << QPointF(-1, -3) << 2.0f << QPointF(0, -1);
}

void TestToolGeometry::framePixelRoundsHalvesUp()
{
    QFETCH(QPointF, scene);
    QFETCH(float, scale);
    QFETCH(QPointF, pixel);
    QCOMPARE(framePixel(scene, SceneScale { scale, scale }), pixel);
}

void TestToolGeometry::shieldRectTruncates()
{
    // The two points are top-left and bottom-right, so this rectangle is turned over. Normalised
    // it is (11, 21), 29 wide and 39 high; halved, that is 5.5, 10.5, 14.5 and 19.5, with each
    // number then cut off separately.
    QCOMPARE(shieldFrameRect(QRectF(QPointF(40, 60), QPointF(11, 21)), SceneScale { 2, 2 }), QRect(5, 10, 14, 19));
    QCOMPARE(shieldFrameRect(QRectF(10, 20, 30, 40), SceneScale { 1, 1 }), QRect(10, 20, 30, 40));
}

void TestToolGeometry::outlineConversionsRoundTrip()
{
    // 8/3 has no exact float value, and the error is larger than the fuzzy equality of QPointF
    // forgives.
    const SceneScale scale { 8.0f / 3.0f, 8.0f / 3.0f };
    const QPolygonF frame(QVector<QPointF> { QPointF(3, 6), QPointF(30, 90) });
    const QPolygonF scene = toSceneUnits(frame, scale);
    // The scale is a float: compared within a small tolerance.
    const auto near = [](const QPointF &a, const QPointF &b) { return (a - b).manhattanLength() < 1e-4; };
    QVERIFY(near(scene.at(0), QPointF(8, 16)));
    QVERIFY(near(scene.at(1), QPointF(80, 240)));
    const QPolygonF back = toFramePixels(scene, scale);
    QVERIFY(near(back.at(0), frame.at(0)));
    QVERIFY(near(back.at(1), frame.at(1)));
    const QRectF rect = toSceneUnits(QRectF(3, 3, 6, 6), scale);
    QVERIFY(near(rect.topLeft(), QPointF(8, 8)) && near(rect.bottomRight(), QPointF(24, 24)));
    // The request's frame lands on whole pixels again; at scale 1 it passes unchanged.
    QCOMPARE(outlineFramePixel(scene.at(1), scale), QPointF(30, 90));
    QCOMPARE(outlineFramePixel(QPointF(10.5, 20.25), SceneScale { 1, 1 }), QPointF(10.5, 20.25));
}

// A coordinate beyond an edge lands 4 inside it, not on it: 641 becomes 640 - 4 = 636. One from 0
// up to the size itself stays as it is, even when nearer to the edge than 4.
void TestToolGeometry::pullIntoImage_data()
{
    QTest::addColumn<QPointF>("in");
    QTest::addColumn<QPointF>("out");
    QTest::newRow("inside") << QPointF(2, 2) << QPointF(2, 2);
    QTest::newRow("below 0") << QPointF(-1, -0.5) << QPointF(4, 4);
    QTest::newRow("beyond") << QPointF(641, 513) << QPointF(636, 508);
    QTest::newRow("on the edge") << QPointF(640, 512) << QPointF(640, 512);
}

void TestToolGeometry::pullIntoImage()
{
    QFETCH(QPointF, in);
    QFETCH(QPointF, out);
    // The prefix is needed: inside this class the bare name finds the slot, which hides the
    // function of the same name.
    QCOMPARE(toolgeometry::pullIntoImage(QPolygonF(QVector<QPointF> { in }), QSizeF(640, 512)).at(0), out);
}

// The square has side 28 and is centred on the point, then shifted, not shrunk, into the bounds.
// 114 - 14 gives 100; for x = 640 the bounds end at 636, so the left side becomes 636 - 28 = 608.
void TestToolGeometry::pointSquareStaysInsideBounds_data()
{
    QTest::addColumn<QPointF>("p");
    QTest::addColumn<QRectF>("square");
    QTest::newRow("corner click") << QPointF(2, 2) << QRectF(4, 4, 28, 28);
    QTest::newRow("inside") << QPointF(114, 64) << QRectF(100, 50, 28, 28);
    QTest::newRow("far corner") << QPointF(640, 512) << QRectF(608, 480, 28, 28);
}

void TestToolGeometry::pointSquareStaysInsideBounds()
{
    QFETCH(QPointF, p);
    QFETCH(QRectF, square);
    QCOMPARE(pointSquare(p, QRectF(4, 4, 632, 504)), square);
}

// The box is 30 by 22 and normally sits on top of p1, so its y is 20 - 22 = -2, with no limit at
// the image edge. A line shifts it 11 to the left, and a line that rises from p1 puts it below p1
// instead. A shield gets an empty rectangle.
void TestToolGeometry::savedNameRect_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QPointF>("p1");
    QTest::addColumn<QPointF>("p2");
    QTest::addColumn<QRectF>("rect");
    QTest::newRow("line upward") << int(ToolLine) << QPointF(50, 80) << QPointF(90, 20) << QRectF(39, 80, 30, 22);
    QTest::newRow("line downward") << int(ToolLine) << QPointF(50, 20) << QPointF(90, 80) << QRectF(39, -2, 30, 22);
    QTest::newRow("line level") << int(ToolLine) << QPointF(50, 20) << QPointF(90, 20) << QRectF(39, -2, 30, 22);
    QTest::newRow("point") << int(ToolPoint) << QPointF(100, 50) << QPointF(128, 78) << QRectF(100, 28, 30, 22);
    QTest::newRow("rectangle") << int(ToolRect) << QPointF(10, 20) << QPointF(30, 40) << QRectF(10, -2, 30, 22);
    QTest::newRow("outline") << int(ToolOutline) << QPointF(10, 20) << QPointF(30, 40) << QRectF(10, -2, 30, 22);
    QTest::newRow("shield") << int(ToolShield) << QPointF(10, 20) << QPointF(30, 40) << QRectF();
}

void TestToolGeometry::savedNameRect()
{
    QFETCH(int, kind);
    QFETCH(QPointF, p1);
    QFETCH(QPointF, p2);
    QFETCH(QRectF, rect);
    QCOMPARE(toolgeometry::savedNameRect(kind, p1, p2), rect);
}

// The code picks the side of the pointer and whether the box lies flat or stands upright, with a
// gap of 10 both ways. Code 4 is up and to the left: x = 100 - 10 - 80 = 10, y = 200 - 10 - 24 =
// 166.
void TestToolGeometry::hoverBoxByOrientation_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QRectF>("box");
    const QPointF p(100, 200);
    QTest::newRow("0") << 0 << QRectF(110, 210, 80, 24);
    QTest::newRow("1") << 1 << QRectF(10, 210, 80, 24);
    QTest::newRow("2") << 2 << QRectF(110, 110, 24, 80);
    QTest::newRow("3") << 3 << QRectF(110, 210, 24, 80);
    QTest::newRow("4") << 4 << QRectF(10, 166, 80, 24);
    QTest::newRow("5") << 5 << QRectF(110, 166, 80, 24);
    QTest::newRow("6") << 6 << QRectF(66, 210, 24, 80);
    QTest::newRow("7") << 7 << QRectF(66, 110, 24, 80);
    QTest::newRow("unknown") << 8 << QRectF(0, 0, 0, 0);
}

void TestToolGeometry::hoverBoxByOrientation()
{
    QFETCH(int, code);
    QFETCH(QRectF, box);
    QCOMPARE(hoverTextBox(code, QPointF(100, 200)), box);
}

// The rounded pixel is limited to the last index of the frame. At scale 2, 640 becomes 320, but a
// frame 320 wide ends at 319.
void TestToolGeometry::hoverPixelClampsIntoFrame_data()
{
    QTest::addColumn<QPointF>("p");
    QTest::addColumn<float>("scale");
    QTest::addColumn<QPoint>("pixel");
    QTest::newRow("inside") << QPointF(10.4, 20.6) << 1.0f << QPoint(10, 21);
    QTest::newRow("right border") << QPointF(640, 100) << 1.0f << QPoint(639, 100);
    QTest::newRow("bottom border") << QPointF(100, 512) << 1.0f << QPoint(100, 511);
    QTest::newRow("scaled border") << QPointF(640, 512) << 2.0f << QPoint(319, 255);
}

void TestToolGeometry::hoverPixelClampsIntoFrame()
{
    QFETCH(QPointF, p);
    QFETCH(float, scale);
    QFETCH(QPoint, pixel);
    const QSize frame = QSize(640, 512) / int(scale);
    QCOMPARE(hoverPixel(p, SceneScale { scale, scale }, frame), pixel);
}

// Unlike pixel indices, the far edges count as part of the image here, so x = 640 passes for a
// width of 640.
void TestToolGeometry::focusPressOnImageEdges_data()
{
    QTest::addColumn<QPoint>("p");
    QTest::addColumn<bool>("onImage");
    QTest::newRow("right edge") << QPoint(640, 100) << true;
    QTest::newRow("bottom edge") << QPoint(100, 512) << true;
    QTest::newRow("origin") << QPoint(0, 0) << true;
    QTest::newRow("beyond right") << QPoint(641, 100) << false;
    QTest::newRow("above") << QPoint(100, -1) << false;
}

void TestToolGeometry::focusPressOnImageEdges()
{
    QFETCH(QPoint, p);
    QFETCH(bool, onImage);
    QCOMPARE(isOnImage(p, QSizeF(640, 512)), onImage);
}

// The case of the leading letter matters: "S1" cannot be exported, while "s1" is treated like a
// rectangle's name.
void TestToolGeometry::contextMenuEntries_data()
{
    QTest::addColumn<QString>("selected");
    QTest::addColumn<ContextMenuEntries>("entries");
    QTest::newRow("nothing") << QString() << ContextMenuEntries::ExportOnly;
    QTest::newRow("point") << QStringLiteral("P1") << ContextMenuEntries::DeleteOnly;
    QTest::newRow("shield") << QStringLiteral("S1") << ContextMenuEntries::DeleteOnly;
    QTest::newRow("rectangle") << QStringLiteral("R1") << ContextMenuEntries::DeleteAndExport;
    QTest::newRow("lower-case s") << QStringLiteral("s1") << ContextMenuEntries::DeleteAndExport;
}

void TestToolGeometry::contextMenuEntries()
{
    QFETCH(QString, selected);
    QFETCH(ContextMenuEntries, entries);
    QCOMPARE(toolgeometry::contextMenuEntries(selected), entries);
}

// Low needs min < 25, high needs max > 25, and interval needs min > 20 together with max < 25. Low
// and interval can be on at once, as for 20.1 to 24.9.
void TestToolGeometry::globalAlarmComparisonsAreStrict_data()
{
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<bool>("low");
    QTest::addColumn<bool>("high");
    QTest::addColumn<bool>("interval");
    // Low 25, high 25, interval 20..25.
    QTest::newRow("min at lower bound") << 20.0 << 24.0 << true << false << false;
    QTest::newRow("inside the interval") << 20.1 << 24.9 << true << false << true;
    QTest::newRow("max at upper bound") << 21.0 << 25.0 << true << false << false;
    QTest::newRow("at both thresholds") << 25.0 << 25.0 << false << false << false;
    QTest::newRow("beyond both") << 24.9 << 25.1 << true << true << false;
}

void TestToolGeometry::globalAlarmComparisonsAreStrict()
{
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(bool, low);
    QFETCH(bool, high);
    QFETCH(bool, interval);
    GlobalAlarmSettings settings;
    settings.lowEnabled = settings.highEnabled = settings.intervalEnabled = true;
    const globalalarm::States states = globalalarm::evaluate(settings, min, max);
    QCOMPARE(states[globalalarm::Low], low);
    QCOMPARE(states[globalalarm::High], high);
    QCOMPARE(states[globalalarm::Interval], interval);
    // Default settings must leave the alarms off whatever the readings are.
    QCOMPARE(globalalarm::evaluate(GlobalAlarmSettings(), min, max), globalalarm::States {});
}

// The search starts at the given index itself and wraps after 2. With low and high active, index 2
// is off, so the search goes round to 0; with none active the result is -1.
void TestToolGeometry::nextActiveAlarmCountsOnModuloThree()
{
    QCOMPARE(globalalarm::nextActive({ true, true, false }, 0), 0);
    QCOMPARE(globalalarm::nextActive({ true, true, false }, 1), 1);
    QCOMPARE(globalalarm::nextActive({ true, true, false }, 2), 0);
    QCOMPARE(globalalarm::nextActive({ false, false, true }, 0), 2);
    QCOMPARE(globalalarm::nextActive({ false, false, false }, 1), -1);
}

// The functions under test need no application object, so none is created.
QTEST_APPLESS_MAIN(TestToolGeometry)
#include "tst_toolgeometry.moc"
