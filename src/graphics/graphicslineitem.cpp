/*
 * Draws a segment and lets the mouse reshape it. A press chooses between dragging one end and
 * moving the whole line, moves turn the pointer into a new clamped line, and a release ends the
 * drag. Each change goes through setLine, which keeps line and box in step and emits the change
 * signal. Dragging alters the coordinates in m_line and leaves the item's position alone.
 */
#include "graphics/graphicslineitem.h"

#include "graphics/toolitemstyle.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {
constexpr qreal kEndGrabTolerance = 10.0;
constexpr int kHandleDiameter = 8;
constexpr qreal kBoundsReach = 20.0;

QRectF boxOf(const QLineF &line)
{
    return QRectF(line.p1(), line.p2()).normalized();
}

bool nearPoint(const QPointF &pointer, const QPointF &point)
{
    return std::abs(pointer.x() - point.x()) <= kEndGrabTolerance
        && std::abs(pointer.y() - point.y()) <= kEndGrabTolerance;
}
} // namespace

GraphicsLineItem::GraphicsLineItem(const QLineF &line, int imageWidth, int imageHeight, int margin)
    : m_line(line)
    , m_box(boxOf(line))
    , m_imageWidth(imageWidth)
    , m_imageHeight(imageHeight)
    , m_margin(margin)
{
    setFlag(ItemIsSelectable);
    setAcceptHoverEvents(true);
}

GraphicsLineItem::GraphicsLineItem(qreal x1, qreal y1, qreal x2, qreal y2, int imageWidth, int imageHeight, int margin)
    : GraphicsLineItem(QLineF(x1, y1, x2, y2), imageWidth, imageHeight, margin)
{ }

// The reach leaves room for pen and handles around a flat box: a line from (10, 50) to (110, 50)
// yields a 140 by 40 rectangle at (-10, 30).
QRectF GraphicsLineItem::boundingRect() const
{
    return m_box.adjusted(-kBoundsReach, -kBoundsReach, kBoundsReach, kBoundsReach);
}

QPainterPath GraphicsLineItem::shape() const
{
    // A default line has no extent, so it offers nothing to hit.
    if (m_line == QLineF())
        return QPainterPath();
    QPainterPath path(m_line.p1());
    path.lineTo(m_line.p2());
    return toolHitArea(path);
}

void GraphicsLineItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const bool selected = isSelected();
    painter->save();
    // The underlay goes first so that the coloured line lies on top of it.
    painter->setPen(toolUnderlayPen());
    painter->drawLine(m_line);
    m_selectionPen.setColor(toolStateColor(selected));
    painter->setPen(m_selectionPen);
    painter->drawLine(m_line);
    painter->restore();
    if (selected)
        drawHandleDiscs(*painter, { m_line.p1(), m_line.p2() }, kHandleDiameter / 2);
}

void GraphicsLineItem::setLine(const QLineF &line)
{
    if (line == m_line)
        return;
    // Has to come before m_box changes, because the scene still needs the old bounding rectangle
    // to repaint and re-index.
    prepareGeometryChange();
    m_line = line;
    m_box = boxOf(line);
    update();
    emit tempToolRectChange(toolName(), endPoints());
}

void GraphicsLineItem::setToolName(const QString &name)
{
    setToolNameOfItem(*this, name);
    update();
}

void GraphicsLineItem::setColor(const QColor &color)
{
    m_selectionPen.setColor(color);
    update();
}

void GraphicsLineItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    // Selects only: no drag mode is set and no press signal is sent.
    if (event->button() == Qt::RightButton) {
        setSelected(true);
        return;
    }
    QGraphicsObject::mousePressEvent(event);
    const QPointF pointer = event->pos();
    // p1 wins when both ends are within reach, as can happen on a very short line.
    if (nearPoint(pointer, m_line.p1())) {
        m_dragMode = DragMode::P1;
    } else if (nearPoint(pointer, m_line.p2())) {
        m_dragMode = DragMode::P2;
    } else {
        m_dragMode = DragMode::Move;
        m_pressOffset = pointer - m_box.topLeft();
    }
    setSelected(true);
    emit tempToolMovePress(toolName());
}

void GraphicsLineItem::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsObject::mouseMoveEvent(event);
    const QPointF pointer = event->pos();
    switch (m_dragMode) {
    case DragMode::Idle:
        break;
    case DragMode::P1:
        setLine(QLineF(clampedToImage(pointer), m_line.p2()));
        break;
    case DragMode::P2:
        setLine(QLineF(m_line.p1(), clampedToImage(pointer)));
        break;
    case DragMode::Move: {
        // The outer max lets the margin win when the box is too large to fit. With an image width
        // of 640, margin 5 and a box 100 wide, left stays within 5 to 535.
        const qreal m = m_margin;
        const qreal left = std::max(m, std::min(m_imageWidth - m_box.width() - m, pointer.x() - m_pressOffset.x()));
        const qreal top = std::max(m, std::min(m_imageHeight - m_box.height() - m, pointer.y() - m_pressOffset.y()));
        // Shifting both ends by the same amount keeps length and direction.
        setLine(m_line.translated(QPointF(left, top) - m_box.topLeft()));
        break;
    }
    }
}

void GraphicsLineItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    m_dragMode = DragMode::Idle;
    QGraphicsObject::mouseReleaseEvent(event);
    emit tempToolMoveRelease(toolName(), endPoints());
}

QPointF GraphicsLineItem::clampedToImage(const QPointF &point) const
{
    const qreal m = m_margin;
    return QPointF(std::max(m, std::min(qreal(m_imageWidth - m), point.x())),
                   std::max(m, std::min(qreal(m_imageHeight - m), point.y())));
}

QPolygonF GraphicsLineItem::endPoints() const
{
    return QPolygonF(QVector<QPointF> { m_line.p1(), m_line.p2() });
}
