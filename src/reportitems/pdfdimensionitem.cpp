/*
 * Paints an L-shaped corner mark along two edges of the item's rectangle, chosen by the kind given
 * at construction.
 */
#include "pdfdimensionitem.h"

#include <QPainter>

PdfDimensionItem::PdfDimensionItem(int kind, QGraphicsItem *parent)
    : PdfRectItem(parent)
    , m_kind(kind)
{ }

void PdfDimensionItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    // The inset keeps the 1 px pen inside the item's rectangle.
    const QRectF r = rect().adjusted(1, 1, -1, -1);
    // The two lines meet at the corner of r that touches the content area.
    QLineF first;
    QLineF second;
    switch (m_kind) {
    case 0:
        // Kind 0 lies above and left of the content, so its lines meet at the bottom right.
        first = QLineF(r.bottomLeft(), r.bottomRight());
        second = QLineF(r.bottomRight(), r.topRight());
        break;
    case 1:
        first = QLineF(r.bottomLeft(), r.bottomRight());
        second = QLineF(r.bottomLeft(), r.topLeft());
        break;
    case 2:
        first = QLineF(r.topLeft(), r.topRight());
        second = QLineF(r.topRight(), r.bottomRight());
        break;
    case 3:
        first = QLineF(r.topLeft(), r.topRight());
        second = QLineF(r.topLeft(), r.bottomLeft());
        break;
    default:
        // Leaves before save, so save and restore stay paired.
        return;
    }
    painter->save();
    painter->setPen(m_pen);
    painter->drawLine(first);
    painter->drawLine(second);
    painter->restore();
}
