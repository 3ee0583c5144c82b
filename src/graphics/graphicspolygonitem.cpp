/*
 * Draws a polygon or polyline and keeps its hit area cached. The hit area is built from the points
 * at construction and again in setPolygon, and both shape and boundingRect rely on it, so new code
 * that changes m_polygon must rebuild it too.
 */
#include "graphics/graphicspolygonitem.h"

#include "graphics/toolitemstyle.h"

#include <QPainter>

namespace {
QPainterPath hitAreaOf(const QPolygonF &polygon)
{
    QPainterPath path;
    path.addPolygon(polygon);
    return toolHitArea(path);
}
} // namespace

GraphicsPolygonItem::GraphicsPolygonItem(const QPolygonF &points, PolygonForm form, QGraphicsItem *parent)
    : QGraphicsObject(parent)
    , m_polygon(points)
    , m_hitArea(hitAreaOf(points))
    , m_form(form)
{ }

QRectF GraphicsPolygonItem::boundingRect() const
{
    // The control point rectangle is quicker to get than the exact bounds and never smaller.
    return m_hitArea.controlPointRect();
}

void GraphicsPolygonItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->save();
    painter->setPen(m_pen);
    painter->setBrush(Qt::NoBrush);
    if (m_form == PolygonForm::Polyline)
        painter->drawPolyline(m_polygon);
    else
        painter->drawPolygon(m_polygon, Qt::OddEvenFill);
    painter->restore();
}

void GraphicsPolygonItem::setPolygon(const QPolygonF &polygon)
{
    if (polygon == m_polygon)
        return;
    prepareGeometryChange();
    m_polygon = polygon;
    m_hitArea = hitAreaOf(polygon);
    update();
    emit tempToolRectChange(toolName(), m_polygon);
}

void GraphicsPolygonItem::setPolyline(PolygonForm form)
{
    // The form affects painting alone, so hit area and bounds stay as they are.
    m_form = form;
    update();
}

void GraphicsPolygonItem::setToolName(const QString &name)
{
    setToolNameOfItem(*this, name);
    update();
}

void GraphicsPolygonItem::setColor(const QColor &color)
{
    m_pen.setColor(color);
    update();
}
