/*
 * Drives the tool items of a graphics scene with synthetic mouse events and checks their geometry,
 * selection, signals, hit areas and painted pixels. The helpers build an item of a given type,
 * send it press, move and release through the scene, and turn its geometry into the polygon form
 * that its signals carry. The drag tests put a new item into a new scene, attach signal spies
 * before the first event and compare afterwards; since events are delivered synchronously, no
 * waiting is needed. Painting is checked by rendering the scene into an image of the same size and
 * probing pixels.
 */
#include "graphics/graphicsitemtypes.h"
#include "graphics/graphicslineitem.h"
#include "graphics/graphicspolygonitem.h"
#include "graphics/graphicspolygonsitem.h"
#include "graphics/graphicsshapeitem.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

constexpr int kImageWidth = 640;
constexpr int kImageHeight = 480;
// With this margin, tools are kept between 4 and 636 across and between 4 and 476 down. Many
// expected values below follow from these limits.
constexpr int kMargin = 4;

// Sends scene mouse events as a pointer would, one button at a time.
class ScenePointer final {
public:
    // Keeps a reference, so the scene must outlive the pointer.
    explicit ScenePointer(QGraphicsScene &scene)
        : m_scene(scene)
    { }
    void press(const QPointF &pos, Qt::MouseButton button = Qt::LeftButton)
    {
        // Both members are set before sending, because send() copies them into the event as the
        // button-down position.
        m_held = button;
        m_pressPos = pos;
        send(QEvent::GraphicsSceneMousePress, pos, button, button);
    }
    // A move has no button of its own; the held one appears in the set of pressed buttons, as in
    // real Qt move events.
    void move(const QPointF &pos) { send(QEvent::GraphicsSceneMouseMove, pos, Qt::NoButton, m_held); }
    void release(const QPointF &pos)
    {
        send(QEvent::GraphicsSceneMouseRelease, pos, m_held, Qt::NoButton);
        // Cleared after sending, since the release event still has to name the button and its
        // press position.
        m_held = Qt::NoButton;
    }
    void drag(const QPointF &from, const QPointF &to, Qt::MouseButton button = Qt::LeftButton)
    {
        press(from, button);
        move(to);
        release(to);
    }

private:
    void send(QEvent::Type type, const QPointF &pos, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        QGraphicsSceneMouseEvent event(type);
        event.setScenePos(pos);
        event.setScreenPos(pos.toPoint());
        // The last position equals the current one, so an item that took its step from
        // lastScenePos() would see no movement. The button-down position does tell the distance
        // from the press.
        event.setLastScenePos(pos);
        event.setButton(button);
        event.setButtons(buttons);
        event.setButtonDownScenePos(m_held, m_pressPos);
        event.setButtonDownScreenPos(m_held, m_pressPos.toPoint());
        // Starts out ignored, as QGraphicsView sends it, so that acceptance has to come from the
        // scene or an item.
        event.setAccepted(false);
        QCoreApplication::sendEvent(&m_scene, &event);
    }

    QGraphicsScene &m_scene;
    Qt::MouseButton m_held = Qt::NoButton;
    QPointF m_pressPos;
};

// Relies on the shape classes sharing one constructor signature. The caller owns the result until
// a scene or smart pointer takes it.
template<class Item> GraphicsShapeItem *makeShapeOf(const QRectF &r)
{
    return new Item(r.x(), r.y(), r.width(), r.height(), kImageWidth, kImageHeight, kMargin);
}

// The type is an int because that is how the test tables store it. Types that are not shapes, such
// as the line, give null.
GraphicsShapeItem *makeShape(int itemType, const QRectF &r)
{
    switch (itemType) {
    case PointItemType:
        return makeShapeOf<GraphicsPointItem>(r);
    case RectItemType:
        return makeShapeOf<GraphicsRectItem>(r);
    case CircleItemType:
        return makeShapeOf<GraphicsCircleItem>(r);
    case PipItemType:
        return makeShapeOf<GraphicsPipItem>(r);
    case ShieldItemType:
        return makeShapeOf<GraphicsShieldRectItem>(r);
    default:
        return nullptr;
    }
}

// Shape and outline signals describe a rectangle by these two points. It is not normalised here,
// so a turned-over rectangle keeps its points in swapped order.
QPolygonF corners(const QRectF &r)
{
    return QPolygonF(QVector<QPointF> { r.topLeft(), r.bottomRight() });
}

QPolygonF ends(const QLineF &line)
{
    return QPolygonF(QVector<QPointF> { line.p1(), line.p2() });
}

// The triangle leaves the bottom-right half of the frame uncovered, which lets a test tell a hit
// on the frame from a hit on the polygon.
QList<QPolygonF> triangleIn(const QRectF &frame)
{
    return { QPolygonF(QVector<QPointF> { frame.topLeft(), frame.topRight(), frame.bottomLeft() }) };
}

// Any tool item under test with its geometry as its signals carry it.
struct ToolUnderTest {
    // Both pointers refer to the same object, seen through its two base classes: one for the
    // scene, one for signal spies. Neither owns it, and geometry captures the raw pointer, so it
    // may be called only while the item lives.
    QGraphicsItem *item = nullptr;
    QObject *object = nullptr;
    std::function<QPolygonF()> geometry;
};

// Gives the tools the same 50 by 40 frame, so one press point or probe can serve several types.
// The type must be the line, the outline or one that makeShape() knows, since the result is used
// without a null check.
ToolUnderTest makeTool(int itemType)
{
    const QRectF r(100, 100, 50, 40);
    if (itemType == LineItemType) {
        auto *line = new GraphicsLineItem(QLineF(r.topLeft(), r.bottomRight()), kImageWidth, kImageHeight, kMargin);
        return { line, line, [line] { return ends(line->line()); } };
    }
    if (itemType == PolygonsItemType) {
        auto *outline = new GraphicsPolygonsItem(triangleIn(r), r, kImageWidth, kImageHeight, kMargin);
        return { outline, outline, [outline] { return corners(outline->frame()); } };
    }
    GraphicsShapeItem *shape = makeShape(itemType, r);
    return { shape, shape, [shape] { return corners(shape->rect()); } };
}

QImage render(QGraphicsScene &scene)
{
    // Source and target rectangles are equal, so scene point (100, 120) is read at pixel (100,
    // 120). The transparent background leaves the alpha of a probe to what the tool itself
    // painted.
    QImage image(kImageWidth, kImageHeight, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    scene.render(&painter, image.rect(), image.rect());
    return image;
}

} // namespace

class TestToolItems final : public QObject {
    Q_OBJECT
private slots:
    // The outcome depends on where the press lands: a corner changes two sides, an edge one, and
    // elsewhere the shape moves. The grabbed part shifts by the pointer's step rather than jumping
    // to it: from 94 to 80 is -14, so the left side goes from 100 to 86.
    void shapeDrags_data()
    {
        QTest::addColumn<int>("itemType");
        QTest::addColumn<QRectF>("start");
        QTest::addColumn<QPointF>("press");
        QTest::addColumn<QPointF>("moveTo");
        QTest::addColumn<QRectF>("expected");

        const QRectF r(100, 100, 50, 40);
        QTest::newRow("6 beyond a corner grabs it")
            << int(RectItemType) << r << QPointF(94, 94) << QPointF(80, 80) << QRectF(86, 86, 64, 54);
        // Still within the hit area, but too far out for the corner, so the press counts as the
        // body and the size stays.
        QTest::newRow("7 beyond a corner moves")
            << int(RectItemType) << r << QPointF(93, 93) << QPointF(83, 83) << QRectF(90, 90, 50, 40);
        // The press is 6 from both top corners, and the top-left one wins: the step (4, -10) moves
        // the left side to 104 and leaves a width of 8. The top-right corner would have given 16.
        QTest::newRow("12 wide: top middle grabs a corner")
            << int(RectItemType) << QRectF(100, 100, 12, 40) << QPointF(106, 100) << QPointF(110, 90)
            << QRectF(104, 90, 8, 50);
        QTest::newRow("top edge") << int(RectItemType) << r << QPointF(125, 100) << QPointF(140, 90)
                                  << QRectF(100, 90, 50, 50);
        QTest::newRow("left edge") << int(CircleItemType) << r << QPointF(100, 120) << QPointF(90, 130)
                                   << QRectF(90, 100, 60, 40);
        QTest::newRow("right edge") << int(RectItemType) << r << QPointF(150, 120) << QPointF(170, 300)
                                    << QRectF(100, 100, 70, 40);
        // The opposite side is never crossed: the height stops at 1 and the top stays at 100.
        QTest::newRow("bottom edge past the top stops at 1")
            << int(RectItemType) << r << QPointF(125, 140) << QPointF(125, 0) << QRectF(100, 100, 50, 1);
        // The far limits are 640 - 4 = 636 and 480 - 4 = 476, which leaves 536 by 376 from (100,
        // 100).
        QTest::newRow("bottom-right corner stops 4 inside")
            << int(ShieldItemType) << r << QPointF(150, 140) << QPointF(1000, 1000) << QRectF(100, 100, 536, 376);
        QTest::newRow("top-right corner")
            << int(RectItemType) << r << QPointF(150, 100) << QPointF(160, 90) << QRectF(100, 90, 60, 50);
        QTest::newRow("bottom-left corner")
            << int(RectItemType) << r << QPointF(100, 140) << QPointF(-50, 150) << QRectF(4, 100, 146, 50);
        QTest::newRow("move against the left edge")
            << int(RectItemType) << r << QPointF(125, 120) << QPointF(-100, 120) << QRectF(4, 100, 50, 40);
        QTest::newRow("move against the bottom-right edges")
            << int(CircleItemType) << r << QPointF(125, 120) << QPointF(1000, 1000) << QRectF(586, 436, 50, 40);
        // Such a shape cannot satisfy both limits. The right one would ask for x = 636 - 700 =
        // -64, but the left and top margins take precedence and the size is kept.
        QTest::newRow("larger than the image ends at the margin")
            << int(RectItemType) << QRectF(10, 10, 700, 500) << QPointF(300, 200) << QPointF(310, 210)
            << QRectF(4, 4, 700, 500);
        QTest::newRow("top-left past the opposite corner stops at 1x1")
            << int(RectItemType) << r << QPointF(100, 100) << QPointF(300, 300) << QRectF(149, 139, 1, 1);
        // The same press on a rectangle would grab its corner; a point keeps its 28 by 28 size.
        QTest::newRow("point only moves") << int(PointItemType) << QRectF(100, 100, 28, 28) << QPointF(100, 100)
                                          << QPointF(90, 90) << QRectF(90, 90, 28, 28);
        // An unselected pip paints nothing, yet it can still be grabbed.
        QTest::newRow("unselected pip resizes by its edge")
            << int(PipItemType) << r << QPointF(150, 120) << QPointF(170, 120) << QRectF(100, 100, 70, 40);
        QTest::newRow("press without movement")
            << int(RectItemType) << r << QPointF(120, 120) << QPointF(120, 120) << r;
    }
    void shapeDrags()
    {
        QFETCH(int, itemType);
        QFETCH(QRectF, start);
        QFETCH(QPointF, press);
        QFETCH(QPointF, moveTo);
        QFETCH(QRectF, expected);

        QGraphicsScene scene(0, 0, kImageWidth, kImageHeight);
        GraphicsShapeItem *item = makeShape(itemType, start);
        item->setToolName(QStringLiteral("R1"));
        scene.addItem(item);
        QSignalSpy pressed(item, &GraphicsShapeItem::tempToolMovePress);
        QSignalSpy changed(item, &GraphicsShapeItem::tempToolRectChange);
        QSignalSpy released(item, &GraphicsShapeItem::tempToolMoveRelease);

        ScenePointer(scene).drag(press, moveTo);
        QCOMPARE(item->rect(), expected);
        QVERIFY(item->isSelected());
        QCOMPARE(pressed.count(), 1);
        QCOMPARE(pressed.first().first().toString(), QStringLiteral("R1"));
        // The drag sends a single move, so there is one change at most, and none when the geometry
        // stays the same. Press and release are reported either way.
        QCOMPARE(changed.count(), expected == start ? 0 : 1);
        if (!changed.isEmpty())
            QCOMPARE(changed.last().at(1).value<QPolygonF>(), corners(expected));
        QCOMPARE(released.count(), 1);
        QCOMPARE(released.first().at(0).toString(), QStringLiteral("R1"));
        QCOMPARE(released.first().at(1).value<QPolygonF>(), corners(expected));
    }

    void rightButtonOnlySelects_data()
    {
        QTest::addColumn<int>("itemType");
        QTest::addColumn<int>("releases");
        QTest::newRow("rectangle") << int(RectItemType) << 0;
        QTest::newRow("circle") << int(CircleItemType) << 0;
        QTest::newRow("point") << int(PointItemType) << 0;
        QTest::newRow("shield") << int(ShieldItemType) << 0;
        // The line differs from the other tools here: it reports a release even for the right
        // button, so a receiver must cope with a release that had no press signal.
        QTest::newRow("line: release with the unchanged line") << int(LineItemType) << 1;
        QTest::newRow("outline") << int(PolygonsItemType) << 0;
    }
    void rightButtonOnlySelects()
    {
        QFETCH(int, itemType);
        QFETCH(int, releases);

        QGraphicsScene scene(0, 0, kImageWidth, kImageHeight);
        const ToolUnderTest tool = makeTool(itemType);
        scene.addItem(tool.item);
        const QPolygonF before = tool.geometry();
        // The spies use signature strings because the object is known only as a QObject here. Keep
        // the strings equal to the items' declarations: a spy that finds no such signal stays at
        // zero, which is also the count expected in most rows.
        QSignalSpy pressed(tool.object, SIGNAL(tempToolMovePress(QString)));
        QSignalSpy released(tool.object, SIGNAL(tempToolMoveRelease(QString, QPolygonF)));

        ScenePointer pointer(scene);
        pointer.press(QPointF(125, 120), Qt::RightButton);
        pointer.move(QPointF(160, 150));
        pointer.release(QPointF(160, 150));
        QVERIFY(tool.item->isSelected());
        QCOMPARE(tool.geometry(), before);
        QCOMPARE(pressed.count(), 0);
        QCOMPARE(released.count(), releases);
        if (releases > 0)
            QCOMPARE(released.first().at(1).value<QPolygonF>(), before);
    }

    // Unlike a shape's corner, a grabbed end jumps to the pointer: pressed at (105, 95), about 7
    // from p1, and moved to (50, 60), p1 becomes exactly (50, 60) and not (45, 65).
    void lineDrags_data()
    {
        QTest::addColumn<QPointF>("press");
        QTest::addColumn<QPointF>("moveTo");
        QTest::addColumn<QLineF>("expected");

        // The line runs from (100, 100) to (200, 150).
        QTest::newRow("p1 within 10 follows the pointer")
            << QPointF(105, 95) << QPointF(50, 60) << QLineF(50, 60, 200, 150);
        QTest::newRow("p2 off the image stays at the margin")
            << QPointF(200, 150) << QPointF(700, -50) << QLineF(100, 100, 636, 4);
        QTest::newRow("body moves, keeping direction and length")
            << QPointF(150, 125) << QPointF(160, 135) << QLineF(110, 110, 210, 160);
        // The whole line stops when its leftmost end reaches 4. The step of -650 is cut to -96 for
        // both ends, so the length stays.
        QTest::newRow("body against the left edge")
            << QPointF(150, 125) << QPointF(-500, 125) << QLineF(4, 100, 104, 150);
    }
    void lineDrags()
    {
        QFETCH(QPointF, press);
        QFETCH(QPointF, moveTo);
        QFETCH(QLineF, expected);

        QGraphicsScene scene(0, 0, kImageWidth, kImageHeight);
        auto *line = new GraphicsLineItem(100, 100, 200, 150, kImageWidth, kImageHeight, kMargin);
        line->setToolName(QStringLiteral("L1"));
        scene.addItem(line);
        QSignalSpy pressed(line, &GraphicsLineItem::tempToolMovePress);
        QSignalSpy changed(line, &GraphicsLineItem::tempToolRectChange);
        QSignalSpy released(line, &GraphicsLineItem::tempToolMoveRelease);

        ScenePointer(scene).drag(press, moveTo);
        QCOMPARE(line->line(), expected);
        QVERIFY(line->isSelected());
        QCOMPARE(pressed.count(), 1);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().at(1).value<QPolygonF>(), ends(expected));
        QCOMPARE(released.count(), 1);
        QCOMPARE(released.first().at(1).value<QPolygonF>(), ends(expected));
    }

    // The outline moves by whole units, cut towards zero: -5.7 gives -5, where rounding down would
    // give -6. The cut applies to the distance from the press: two moves of 2.85 must end at 5,
    // while cutting each alone would give 4.
    void outlineDrags_data()
    {
        QTest::addColumn<QPointF>("step");
        QTest::addColumn<QPointF>("moved");
        QTest::newRow("0.7 moves 0") << QPointF(0.7, 0) << QPointF(0, 0);
        QTest::newRow("-0.7 moves 0") << QPointF(-0.7, 0.2) << QPointF(0, 0);
        QTest::newRow("5.7 moves 5") << QPointF(5.7, 3.2) << QPointF(5, 3);
        QTest::newRow("-5.7 moves -5") << QPointF(-5.7, -3.9) << QPointF(-5, -3);
        // The first half step already reaches the margin at 100 - 96 = 4, and the second must not
        // push further.
        QTest::newRow("against the left edge") << QPointF(-500, 0) << QPointF(-96, 0);
    }
    void outlineDrags()
    {
        QFETCH(QPointF, step);
        QFETCH(QPointF, moved);

        const QRectF frame(100, 100, 50, 40);
        QGraphicsScene scene(0, 0, kImageWidth, kImageHeight);
        auto *outline = new GraphicsPolygonsItem(triangleIn(frame), frame, kImageWidth, kImageHeight, kMargin);
        scene.addItem(outline);
        QSignalSpy pressed(outline, &GraphicsPolygonsItem::tempToolMovePress);
        QSignalSpy released(outline, &GraphicsPolygonsItem::tempToolMoveRelease);

        ScenePointer pointer(scene);
        const QPointF start(125, 120);
        pointer.press(start);
        QCOMPARE(pressed.count(), 1);
        // Small steps, so that a part step is lost at every move.
        pointer.move(start + step / 2);
        pointer.move(start + step);
        QCOMPARE(released.count(), 0);
        pointer.release(start + step);

        QCOMPARE(outline->frame(), frame.translated(moved));
        QCOMPARE(outline->polygons(), triangleIn(frame.translated(moved)));
        QCOMPARE(pressed.count(), 1);
        QCOMPARE(released.count(), 1);
        QCOMPARE(released.first().at(1).value<QPolygonF>(), corners(frame.translated(moved)));
    }

    // The hit area reaches beyond the visible edge so that thin outlines can be grabbed: 9 outside
    // still hits, 12 does not. A line is also extended past its ends, whereas (140, 105) lies
    // about 21 to its side and misses.
    void hitAreas_data()
    {
        QTest::addColumn<int>("itemType");
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<bool>("hit");
        // Each tool spans (100, 100) to (150, 140); the line runs corner to corner.
        QTest::newRow("rectangle inside") << int(RectItemType) << QPointF(125, 120) << true;
        QTest::newRow("rectangle 9 beyond its left edge") << int(RectItemType) << QPointF(91, 120) << true;
        QTest::newRow("rectangle 12 beyond its left edge") << int(RectItemType) << QPointF(88, 120) << false;
        QTest::newRow("rectangle 9 beyond a corner") << int(RectItemType) << QPointF(91, 91) << true;
        QTest::newRow("outline frame, outside the polygon") << int(PolygonsItemType) << QPointF(145, 135) << true;
        QTest::newRow("line 9 beyond its end") << int(LineItemType) << QPointF(157, 145) << true;
        QTest::newRow("line, off to the side") << int(LineItemType) << QPointF(140, 105) << false;
    }
    void hitAreas()
    {
        QFETCH(int, itemType);
        QFETCH(QPointF, point);
        QFETCH(bool, hit);
        const ToolUnderTest tool = makeTool(itemType);
        // No scene takes the item in this test, so it has to be deleted here.
        const std::unique_ptr<QGraphicsItem> owner(tool.item);
        QCOMPARE(tool.item->shape().contains(point), hit);
        // Qt looks items up by bounding rectangle before it asks for the shape, so a part of the
        // shape outside it could not be hit reliably.
        QVERIFY(tool.item->boundingRect().contains(tool.item->shape().boundingRect()));
    }
    void zeroLineHasNoHitArea()
    {
        // Both ends coincide. The shape is empty, but the bounding rectangle still spreads 20 to
        // each side of the point.
        const GraphicsLineItem line(0, 0, 0, 0, kImageWidth, kImageHeight, kMargin);
        QVERIFY(line.shape().isEmpty());
        QCOMPARE(line.boundingRect(), QRectF(-20, -20, 40, 40));
    }

    void settersEmitOnlyOnChange()
    {
        GraphicsRectItem rect(100, 100, 50, 40, kImageWidth, kImageHeight, kMargin);
        QSignalSpy rectChanged(&rect, &GraphicsRectItem::tempToolRectChange);
        rect.setRect(QRectF(100, 100, 50, 40));
        rect.setRect(QRectF(150, 140, -50, -40)); // the same rectangle, stored turned over
        QCOMPARE(rectChanged.count(), 1);
        QCOMPARE(rect.rect(), QRectF(100, 100, 50, 40));
        // The change is detected on the values as passed in, and the signal carries those, so its
        // points are (150, 140) and (100, 100) although rect() returns the normalised form.
        QCOMPARE(rectChanged.first().at(1).value<QPolygonF>(), corners(QRectF(150, 140, -50, -40)));

        GraphicsLineItem line(QLineF(1, 2, 3, 4), kImageWidth, kImageHeight, kMargin);
        QSignalSpy lineChanged(&line, &GraphicsLineItem::tempToolRectChange);
        line.setLine(QLineF(1, 2, 3, 4));
        // Swapping the ends counts as a change, although the same pixels are covered.
        line.setLine(QLineF(3, 4, 1, 2));
        QCOMPARE(lineChanged.count(), 1);

        const QPolygonF points(QVector<QPointF> { { 1, 1 }, { 5, 1 }, { 5, 5 } });
        GraphicsPolygonItem doodle(points);
        QSignalSpy doodleChanged(&doodle, &GraphicsPolygonItem::tempToolRectChange);
        doodle.setPolygon(points);
        doodle.setPolygon(points.translated(1, 0));
        QCOMPARE(doodleChanged.count(), 1);
        QCOMPARE(doodleChanged.first().at(1).value<QPolygonF>(), points.translated(1, 0));
        QCOMPARE(doodle.penWidth(), 2);
    }

    void doodlePassesPressesBelow()
    {
        QGraphicsScene scene(0, 0, kImageWidth, kImageHeight);
        auto *rect = new GraphicsRectItem(100, 100, 50, 40, kImageWidth, kImageHeight, kMargin);
        // The doodle runs through the press point and lies on top, so the press reaches the
        // rectangle only if the doodle lets it through.
        auto *doodle = new GraphicsPolygonItem(QPolygonF(QVector<QPointF> { { 90, 120 }, { 160, 120 } }),
                                               GraphicsPolygonItem::PolygonForm::Polyline);
        scene.addItem(rect);
        scene.addItem(doodle);
        doodle->setZValue(1);
        QSignalSpy pressed(rect, &GraphicsRectItem::tempToolMovePress);
        ScenePointer(scene).drag(QPointF(125, 120), QPointF(125, 120));
        QCOMPARE(pressed.count(), 1);
        QVERIFY(rect->isSelected());
        QVERIFY(!doodle->isSelected());
    }

    // Probes are single pixels chosen to meet one painted part each, so a changed pen width, dash
    // pattern or handle size can move a part away from its probe.
    void painting_data()
    {
        QTest::addColumn<int>("itemType");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<QPoint>("probe");
        QTest::addColumn<QColor>("colour");
        // Each tool spans (100, 100) to (150, 140).
        const QColor cyan(0, 255, 240);
        QTest::newRow("rectangle outline white") << int(RectItemType) << false << QPoint(100, 120) << QColor(Qt::white);
        QTest::newRow("rectangle outline cyan") << int(RectItemType) << true << QPoint(100, 120) << cyan;
        QTest::newRow("rectangle underlay") << int(RectItemType) << false << QPoint(125, 101) << QColor(32, 33, 36);
        QTest::newRow("rectangle inside empty")
            << int(RectItemType) << false << QPoint(102, 102) << QColor(Qt::transparent);
        QTest::newRow("rectangle handle disc") << int(RectItemType) << true << QPoint(101, 101) << cyan;
        QTest::newRow("shield inside orange")
            << int(ShieldItemType) << false << QPoint(125, 120) << QColor(255, 107, 0, 127);
        QTest::newRow("point tick white") << int(PointItemType) << false << QPoint(125 + 8, 120) << QColor(Qt::white);
        QTest::newRow("point centre empty")
            << int(PointItemType) << false << QPoint(125, 120) << QColor(Qt::transparent);
        QTest::newRow("selected pip dashed green") << int(PipItemType) << true << QPoint(104, 100) << QColor(0, 255, 0);
        QTest::newRow("selected pip shows no handle")
            << int(PipItemType) << true << QPoint(102, 102) << QColor(Qt::transparent);
        QTest::newRow("outline polygon cyan") << int(PolygonsItemType) << true << QPoint(125, 100) << cyan;
        QTest::newRow("line white") << int(LineItemType) << false << QPoint(125, 120) << QColor(Qt::white);
    }
    void painting()
    {
        QFETCH(int, itemType);
        QFETCH(bool, selected);
        QFETCH(QPoint, probe);
        QFETCH(QColor, colour);

        QGraphicsScene scene(0, 0, kImageWidth, kImageHeight);
        const ToolUnderTest tool = makeTool(itemType);
        // The shared 50 by 40 frame does not fit a point, so it gets its usual 28 by 28 square
        // around the same centre: 125 - 14 = 111 and 120 - 14 = 106. The cast holds because
        // makeShape() builds this type.
        if (itemType == PointItemType)
            static_cast<GraphicsShapeItem *>(tool.item)->setRect(QRectF(111, 106, 28, 28));
        scene.addItem(tool.item);
        tool.item->setSelected(selected);
        const QImage image = render(scene);
        const QColor got = image.pixelColor(probe);
        // One step of rounding where translucent colours are blended.
        const auto close = [](int a, int b) { return std::abs(a - b) <= 1; };
        QVERIFY2(close(got.red(), colour.red()) && close(got.green(), colour.green())
                     && close(got.blue(), colour.blue()) && close(got.alpha(), colour.alpha()),
                 qPrintable(got.name(QColor::HexArgb)));
    }
    void unselectedPipPaintsNothing()
    {
        QGraphicsScene scene(0, 0, kImageWidth, kImageHeight);
        scene.addItem(new GraphicsPipItem(100, 100, 50, 40, kImageWidth, kImageHeight, kMargin));
        const QImage image = render(scene);
        // Comparing whole images covers what a single probe would miss.
        QImage empty(image.size(), image.format());
        empty.fill(Qt::transparent);
        QCOMPARE(image, empty);
    }

    // A tool is found when its full name matches and its type fits the leading letter. "P50"
    // shares only a prefix with "P5", and a circle called "P5" is passed over.
    void findsToolsByName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("found"); // index into the items, -1 for none
        QTest::newRow("point") << "P5" << 1;
        QTest::newRow("rectangle") << "R5" << 2;
        QTest::newRow("prefix is not enough") << "P50" << -1;
        QTest::newRow("unknown letter") << "X3" << -1;
        QTest::newRow("empty") << "" << -1;
        QTest::newRow("lower case") << "p5" << -1;
    }
    void findsToolsByName()
    {
        QFETCH(QString, name);
        QFETCH(int, found);
        // A circle wrongly named "P5" comes first: only a point can be "P5".
        GraphicsCircleItem circle(0, 0, 10, 10, kImageWidth, kImageHeight, kMargin);
        GraphicsPointItem point(0, 0, 28, 28, kImageWidth, kImageHeight, kMargin);
        GraphicsRectItem rect(0, 0, 10, 10, kImageWidth, kImageHeight, kMargin);
        circle.setToolName(QStringLiteral("P5"));
        point.setToolName(QStringLiteral("P5"));
        rect.setToolName(QStringLiteral("R5"));
        // The items live on the stack and are not added to a scene, which would take ownership and
        // delete them.
        const QList<QGraphicsItem *> items { &circle, &point, &rect };
        QCOMPARE(findToolItem(items, name), found < 0 ? nullptr : items.at(found));
        // The name is also stored as item data, where code that holds only a QGraphicsItem can
        // read it.
        QCOMPARE(point.data(kToolNameDataKey).toString(), QStringLiteral("P5"));
    }
};

// Graphics scenes need a running application object, which this macro creates.
QTEST_MAIN(TestToolItems)
#include "tst_toolitems.moc"
