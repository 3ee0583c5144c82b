/*
 * Draws a set of outlines with a common frame and lets the mouse move them together. The frame
 * stands for the whole set: bounds, hit area, handles and clamping use it alone, so the outlines
 * passed in have to lie within it. A press stores the grip offset, moves shift frame and outlines
 * by the same step without a signal, and releasing the left button reports two corners of the
 * frame.
 */
#include "graphics/graphicspolygonsitem.h"

#include "graphics/toolitemstyle.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {
constexpr int kHandleDiameter = 10;
constexpr qreal kHitReach = 10.0; // half the hit band
} // namespace

GraphicsPolygonsItem::GraphicsPolygonsItem(const QList<QPolygonF> &polygons, const QRectF &frame, int imageWidth,
                                           int imageHeight, int margin, QGraphicsItem *parent)
    : QGraphicsObject(parent)
    , m_polygons(polygons)
    , m_frame(frame)
    , m_imageWidth(imageWidth)
    , m_imageHeight(imageHeight)
    , m_margin(margin)
{
    setFlag(ItemIsSelectable);
}

QRectF GraphicsPolygonsItem::boundingRect() const
{
    return m_frame.normalized().adjusted(-kHitReach, -kHitReach, kHitReach, kHitReach);
}

QPainterPath GraphicsPolygonsItem::shape() const
{
    QPainterPath path;
    path.addRect(m_frame);
    return toolHitArea(path);
}

void GraphicsPolygonsItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const bool selected = isSelected();
    painter->save();
    // Selection decides the colour at every paint, replacing what setColor stored.
    m_pen.setColor(toolStateColor(selected));
    painter->setPen(m_pen);
    painter->setBrush(Qt::NoBrush);
    for (const QPolygonF &polygon : qAsConst(m_polygons))
        painter->drawPolygon(polygon, Qt::OddEvenFill);
    painter->restore();
    if (selected) {
        drawHandleDiscs(*painter,
                        { m_frame.topLeft(), m_frame.topRight(), m_frame.bottomLeft(), m_frame.bottomRight() },
                        kHandleDiameter / 2);
    }
}

void GraphicsPolygonsItem::setToolName(const QString &name)
{
    setToolNameOfItem(*this, name);
    update();
}

void GraphicsPolygonsItem::setColor(const QColor &color)
{
    m_pen.setColor(color);
    update();
}

void GraphicsPolygonsItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    if (event->button() == Qt::RightButton) {
        setSelected(true);
        return;
    }
    QGraphicsObject::mousePressEvent(event);
    m_pressOffset = event->pos() - m_frame.topLeft();
    m_dragging = true;
    emit tempToolMovePress(toolName());
}

void GraphicsPolygonsItem::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsObject::mouseMoveEvent(event);
    // A right press selects without setting the flag, so it starts no drag.
    if (!m_dragging)
        return;
    // In both limits below the outer max lets the margin win when the frame is too large to fit.
    const qreal m = m_margin;
    const QPointF pointer = event->pos();
    const qreal left = std::max(m, std::min(m_imageWidth - m_frame.width() - m, pointer.x() - m_pressOffset.x()));
    const qreal top = std::max(m, std::min(m_imageHeight - m_frame.height() - m, pointer.y() - m_pressOffset.y()));
    // Whole units only, truncated toward zero, so the outline keeps its place on the pixel grid.
    const QPointF step(std::trunc(left - m_frame.left()), std::trunc(top - m_frame.top()));
    // The fraction cut off is not lost, since the target comes from the pointer and not from
    // summed steps: with the frame at 100, a target of 103.8 moves it by 3, and a later one of
    // 104.1 by 1 more.
    if (step.isNull())
        return;
    // Comes before the frame changes, as boundingRect is derived from it.
    prepareGeometryChange();
    for (QPolygonF &polygon : m_polygons)
        polygon.translate(step);
    m_frame.translate(step);
    update();
}

void GraphicsPolygonsItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    m_dragging = false;
    QGraphicsObject::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton)
        emit tempToolMoveRelease(toolName(), QPolygonF(QVector<QPointF> { m_frame.topLeft(), m_frame.bottomRight() }));
}
