/*
 * Turns mouse input into moves and resizes of one rectangle, and paints that rectangle as one of
 * several figures. A press records the rectangle, the pointer's offset from its top-left corner
 * and a drag mode; each move computes a new rectangle from these and passes it to setRect, which
 * repaints and signals; a release sets the mode back to Idle. The shared paint chooses the pens,
 * calls drawShape once or twice and adds the corner discs, so subclasses supply a figure and their
 * options. Only drags are bounded by the margin: the constructor and setRect take a rectangle as
 * given.
 */
#include "graphics/graphicsshapeitem.h"

#include "graphics/toolitemstyle.h"

#include <QCursor>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {
constexpr qreal kGrabTolerance = 6.0;
constexpr int kHandleDiameter = 8;
// For a rectangle inside the margin, a dragged edge stops this far from the opposite one, so a
// resize cannot turn it inside out.
constexpr qreal kMinWidth = 1.0;
constexpr qreal kMinHeight = 1.0;
constexpr qreal kHitReach = 10.0; // half the hit band

// Whether v lies within the grab tolerance of target.
bool near(qreal v, qreal target)
{
    return v >= target - kGrabTolerance && v <= target + kGrabTolerance;
}

// Whether v lies along an edge of that length, away from both its corners.
bool along(qreal v, qreal length)
{
    // With a length of 20 this accepts 6 to 14; with a length under 12 the range is empty and no
    // press counts as lying along that edge.
    return v >= kGrabTolerance && v <= length - kGrabTolerance;
}
} // namespace

GraphicsShapeItem::GraphicsShapeItem(qreal x, qreal y, qreal width, qreal height, int imageWidth, int imageHeight,
                                     int margin, ShapeOptions options, QGraphicsItem *parent)
    : QGraphicsObject(parent)
    , m_rect(x, y, width, height)
    , m_options(options)
    , m_imageWidth(imageWidth)
    , m_imageHeight(imageHeight)
    , m_margin(margin)
{
    // Selectable but not movable: Qt moves a movable item by changing its position, whereas here
    // the position stays and m_rect changes.
    setFlag(ItemIsSelectable);
    setAcceptHoverEvents(true);
}

QRectF GraphicsShapeItem::boundingRect() const
{
    // Uses the normalised rectangle, because with a negative width or height these outward margins
    // would move the edges inward.
    return rect().adjusted(-kHitReach, -kHitReach, kHitReach, kHitReach);
}

QPainterPath GraphicsShapeItem::shape() const
{
    QPainterPath path;
    path.addRect(rect());
    return toolHitArea(path);
}

void GraphicsShapeItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const bool selected = isSelected();
    // drawShape changes the pen and brush, so the state is saved here and restored before the
    // handles are painted.
    painter->save();
    if (!m_options.testFlag(ShapeOption::UnderlayHidden)) {
        painter->setPen(toolUnderlayPen());
        drawShape(painter, m_rect, selected);
    }
    m_selectionPen.setColor(toolStateColor(selected));
    painter->setPen(m_selectionPen);
    drawShape(painter, m_rect, selected);
    painter->restore();
    if (selected && !m_options.testFlag(ShapeOption::HandlesHidden)) {
        drawHandleDiscs(*painter, { m_rect.topLeft(), m_rect.topRight(), m_rect.bottomLeft(), m_rect.bottomRight() },
                        kHandleDiameter / 2);
    }
}

QRectF GraphicsShapeItem::rect() const
{
    return m_rect.normalized();
}

void GraphicsShapeItem::setRect(const QRectF &rect)
{
    // A drag held at a limit keeps asking for the same rectangle; returning here spares the
    // repaint and the signal.
    if (rect == m_rect)
        return;
    // Must come before m_rect changes, because boundingRect is computed from it and the scene
    // still needs the old area.
    prepareGeometryChange();
    m_rect = rect;
    update();
    emit tempToolRectChange(toolName(), corners());
}

void GraphicsShapeItem::setToolName(const QString &name)
{
    setToolNameOfItem(*this, name);
    update();
}

void GraphicsShapeItem::setColor(const QColor &color)
{
    m_selectionPen.setColor(color);
    update();
}

void GraphicsShapeItem::contextMenuEvent(QGraphicsSceneContextMenuEvent *event)
{
    // Accepting the event stops Qt from offering it to the items underneath.
    event->accept();
}

void GraphicsShapeItem::hoverMoveEvent(QGraphicsSceneHoverEvent *event)
{
    setCursor(Qt::ArrowCursor);
    QGraphicsObject::hoverMoveEvent(event);
}

void GraphicsShapeItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    // A right press returns before the base handler, so it starts no drag, emits nothing and
    // leaves other items selected.
    if (event->button() == Qt::RightButton) {
        setSelected(true);
        return;
    }
    QGraphicsObject::mousePressEvent(event);
    // dragModeAt reads m_pressRect, so it is stored first. It and the offset stay fixed during the
    // drag, so positions cut off at a limit do not add up to a drift.
    m_pressRect = rect();
    m_pressOffset = event->pos() - m_pressRect.topLeft();
    setSelected(true);
    m_dragMode = m_options.testFlag(ShapeOption::MoveOnly) ? DragMode::Move : dragModeAt(m_pressOffset);
    emit tempToolMovePress(toolName());
}

void GraphicsShapeItem::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsObject::mouseMoveEvent(event);
    if (m_dragMode != DragMode::Idle)
        setRect(draggedRect(event->pos()));
}

void GraphicsShapeItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    // The release of any button ends the drag; only that of the left one is reported.
    m_dragMode = DragMode::Idle;
    QGraphicsObject::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton)
        emit tempToolMoveRelease(toolName(), corners());
}

// Maps a press to the part it grabs. On a 50 × 40 rectangle, offset (48, 20) is within 6 of the
// right edge and between the corners, giving Right. Move is what remains: presses more than 6 from
// the outline, inside or outside.
GraphicsShapeItem::DragMode GraphicsShapeItem::dragModeAt(const QPointF &pressOffset) const
{
    const qreal dx = pressOffset.x();
    const qreal dy = pressOffset.y();
    const qreal w = m_pressRect.width();
    const qreal h = m_pressRect.height();
    // Corners first, so that on a small rectangle they win over the edges.
    if (near(dx, 0) && near(dy, 0))
        return DragMode::TopLeft;
    // On a 10 × 10 rectangle, offset (5, 5) is near all four corners and the test order gives it
    // to TopLeft; BottomRight then needs both offsets above 6.
    if (near(dx, w) && near(dy, 0))
        return DragMode::TopRight;
    if (near(dx, 0) && near(dy, h))
        return DragMode::BottomLeft;
    if (near(dx, w) && near(dy, h))
        return DragMode::BottomRight;
    if (along(dx, w) && near(dy, 0))
        return DragMode::Top;
    if (along(dx, w) && near(dy, h))
        return DragMode::Bottom;
    if (near(dx, 0) && along(dy, h))
        return DragMode::Left;
    if (near(dx, w) && along(dy, h))
        return DragMode::Right;
    return DragMode::Move;
}

// Computes the rectangle for the current pointer without storing it. With a press rectangle at
// (100, 100) sized 50 × 40 and a press offset of (48, 20), a pointer at x = 170 gives wantLeft 122
// and wantRight 172, so in Right mode the width becomes 72 and the edge stays 2 beyond the
// pointer.
QRectF GraphicsShapeItem::draggedRect(const QPointF &pointer) const
{
    const qreal m = m_margin;
    const qreal maxX = m_imageWidth - m;
    const qreal maxY = m_imageHeight - m;
    const QRectF r = rect();
    // The edge positions the pointer asks for, as the press offset carries them.
    const qreal wantLeft = pointer.x() - m_pressOffset.x();
    const qreal wantTop = pointer.y() - m_pressOffset.y();
    const qreal wantRight = wantLeft + m_pressRect.width();
    const qreal wantBottom = wantTop + m_pressRect.height();

    // With a margin of 10 and the right edge at 200, a wanted left of 5 becomes 10 and one of 300
    // becomes 199.
    const auto cornerLeft = [&] {
        const qreal left = wantLeft < m ? m : std::min(r.right() - kMinWidth, wantLeft);
        return std::min(maxX, std::max(m, left));
    };
    const auto cornerTop = [&] {
        const qreal top = wantTop < m ? m : std::min(r.bottom() - kMinHeight, wantTop);
        return std::min(maxY, std::max(m, top));
    };
    // With the left edge at 100, a wanted right of 80 becomes 101; larger values stop at maxX.
    const auto boundedRight
        = [&] { return wantRight < r.left() + kMinWidth ? r.left() + kMinWidth : std::min(maxX, wantRight); };
    const auto boundedBottom
        = [&] { return wantBottom < r.top() + kMinHeight ? r.top() + kMinHeight : std::min(maxY, wantBottom); };

    // The edge setters leave the opposite edge in place and so change the size, while moveTo keeps
    // it.
    QRectF out = r;
    switch (m_dragMode) {
    case DragMode::Idle:
        break;
    case DragMode::Move:
        // In an image 640 wide with margin 10, a rectangle 100 wide can have its left edge from 10
        // to 530. The outer max wins when the rectangle is too wide to fit, which pins it to the
        // near margin.
        out.moveTo(std::max(m, std::min(maxX - r.width(), wantLeft)),
                   std::max(m, std::min(maxY - r.height(), wantTop)));
        break;
    case DragMode::TopLeft:
        out.setLeft(cornerLeft());
        out.setTop(cornerTop());
        break;
    case DragMode::TopRight:
        out.setRight(std::min(maxX, std::max(m, boundedRight())));
        out.setTop(cornerTop());
        break;
    case DragMode::BottomLeft:
        out.setLeft(cornerLeft());
        out.setBottom(std::min(maxY, std::max(m, boundedBottom())));
        break;
    case DragMode::BottomRight:
        out.setRight(std::min(maxX, std::max(m, boundedRight())));
        out.setBottom(std::min(maxY, std::max(m, boundedBottom())));
        break;
    case DragMode::Top:
        out.setTop(std::max(m, std::min(r.bottom() - kMinHeight, wantTop)));
        break;
    case DragMode::Bottom:
        out.setBottom(std::min(maxY, boundedBottom()));
        break;
    case DragMode::Right:
        out.setRight(std::min(maxX, boundedRight()));
        break;
    case DragMode::Left:
        out.setLeft(std::max(m, std::min(r.right() - kMinWidth, wantLeft)));
        break;
    }
    return out;
}

// Two points, not four, taken from the stored rectangle; if its width or height is negative, the
// first point is not the upper left one.
QPolygonF GraphicsShapeItem::corners() const
{
    return QPolygonF(QVector<QPointF> { m_rect.topLeft(), m_rect.bottomRight() });
}

GraphicsPointItem::GraphicsPointItem(qreal x, qreal y, qreal width, qreal height, int imageWidth, int imageHeight,
                                     int margin, QGraphicsItem *parent)
    : GraphicsShapeItem(x, y, width, height, imageWidth, imageHeight, margin,
                        ShapeOption::MoveOnly | ShapeOption::HandlesHidden | ShapeOption::UnderlayHidden, parent)
{ }

// Paints its own dark 3-wide pass and then the coloured 2-wide one, so the constructor turns the
// shared underlay off. The sizes are fixed whatever the rectangle: ticks end 11 from the centre,
// 12.5 with the round cap, which boundingRect covers when the rectangle is at least 5 wide and
// high.
void GraphicsPointItem::drawShape(QPainter *painter, const QRectF &rect, bool selected)
{
    const QPointF c = rect.center();
    const auto drawFigure = [painter, c] {
        painter->drawEllipse(c, 4.0, 4.0);
        painter->drawLine(QPointF(c.x() - 11, c.y()), QPointF(c.x() - 6, c.y()));
        painter->drawLine(QPointF(c.x() + 6, c.y()), QPointF(c.x() + 11, c.y()));
        painter->drawLine(QPointF(c.x(), c.y() - 11), QPointF(c.x(), c.y() - 6));
        painter->drawLine(QPointF(c.x(), c.y() + 6), QPointF(c.x(), c.y() + 11));
    };
    painter->setBrush(Qt::NoBrush);
    QPen pen = painter->pen();
    pen.setWidthF(3.0);
    pen.setCapStyle(Qt::RoundCap);
    pen.setColor(toolUnderlayPen().color());
    painter->setPen(pen);
    drawFigure();
    pen.setWidthF(2.0);
    pen.setColor(toolStateColor(selected));
    painter->setPen(pen);
    drawFigure();
}

GraphicsRectItem::GraphicsRectItem(qreal x, qreal y, qreal width, qreal height, int imageWidth, int imageHeight,
                                   int margin, QGraphicsItem *parent)
    : GraphicsShapeItem(x, y, width, height, imageWidth, imageHeight, margin, {}, parent)
{ }

void GraphicsRectItem::drawShape(QPainter *painter, const QRectF &rect, bool)
{
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(rect);
}

GraphicsCircleItem::GraphicsCircleItem(qreal x, qreal y, qreal width, qreal height, int imageWidth, int imageHeight,
                                       int margin, QGraphicsItem *parent)
    : GraphicsShapeItem(x, y, width, height, imageWidth, imageHeight, margin, {}, parent)
{ }

// Only the figure is round: hit area, handles and drag zones still follow the rectangle.
void GraphicsCircleItem::drawShape(QPainter *painter, const QRectF &rect, bool)
{
    painter->setBrush(Qt::NoBrush);
    painter->drawEllipse(rect);
}

GraphicsPipItem::GraphicsPipItem(qreal x, qreal y, qreal width, qreal height, int imageWidth, int imageHeight,
                                 int margin, QGraphicsItem *parent)
    : GraphicsShapeItem(x, y, width, height, imageWidth, imageHeight, margin, ShapeOption::HandlesHidden, parent)
{ }

// Replaces the pen it is given, so the underlay and outline calls paint the same dashes. While
// unselected it paints nothing, yet shape stays the same and a click can still select it.
void GraphicsPipItem::drawShape(QPainter *painter, const QRectF &rect, bool selected)
{
    if (!selected)
        return;
    QPen pen = painter->pen();
    pen.setWidth(4);
    pen.setStyle(Qt::DashLine);
    pen.setColor(QColor(0, 255, 0));
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(rect);
}

// The underlay is off because drawShape also fills: a second pass at alpha 127 would raise the
// coverage from about 50% to about 75%.
GraphicsShieldRectItem::GraphicsShieldRectItem(qreal x, qreal y, qreal width, qreal height, int imageWidth,
                                               int imageHeight, int margin, QGraphicsItem *parent)
    : GraphicsShapeItem(x, y, width, height, imageWidth, imageHeight, margin, ShapeOption::UnderlayHidden, parent)
{ }

void GraphicsShieldRectItem::drawShape(QPainter *painter, const QRectF &rect, bool)
{
    painter->setBrush(QColor(255, 107, 0, 127));
    painter->drawRect(rect);
}
