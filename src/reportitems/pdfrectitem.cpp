/*
 * Scene item whose shape and bounds both follow one stored rectangle.
 */
#include "pdfrectitem.h"

#include <QPainterPath>

PdfRectItem::PdfRectItem(QGraphicsItem *parent)
    : QGraphicsObject(parent)
{ }

void PdfRectItem::setRect(const QRectF &rect)
{
    if (rect == m_rect)
        return;
    // Must come before the assignment, while boundingRect() still returns the old area.
    prepareGeometryChange();
    m_rect = rect;
    update();
}

QRectF PdfRectItem::boundingRect() const
{
    return shape().boundingRect();
}

QPainterPath PdfRectItem::shape() const
{
    QPainterPath path;
    path.addRect(m_rect);
    return path;
}
