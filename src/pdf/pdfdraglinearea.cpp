/*
 * Marks where a dragged item would land on a report page. Drag moves over the zone set the drop
 * side, which paint turns into a bar on that edge; a drop emits itemOrderChange with both names
 * and the side, and leaving or dropping puts the side back to -1.
 */
#include "pdfdraglinearea.h"

#include <QGraphicsSceneDragDropEvent>
#include <QMimeData>
#include <QPainter>

namespace {

constexpr qreal kMarkerWidth = 4;
const QColor kMarkerColor(255, 127, 0);

bool hasText(const QGraphicsSceneDragDropEvent *event)
{
    return event->mimeData() && event->mimeData()->hasText();
}

} // namespace

PdfDragLineArea::PdfDragLineArea(QGraphicsItem *parent)
    : PdfRectItem(parent)
{
    setAcceptDrops(true);
}

void PdfDragLineArea::setDropSide(int side)
{
    if (side == m_dropSide)
        return;
    m_dropSide = side;
    update();
}

void PdfDragLineArea::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    if (m_dropSide == -1)
        return;
    const QRectF r = rect();
    // A zone 100 wide starting at 0 gets its right bar at 96, so the bar stays inside the item's
    // rect.
    const qreal x = m_dropSide == 0 ? r.left() : r.right() - kMarkerWidth;
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(kMarkerColor);
    painter->drawRect(QRectF(x, r.top(), kMarkerWidth, r.height()));
    painter->restore();
}

void PdfDragLineArea::dragEnterEvent(QGraphicsSceneDragDropEvent *event)
{
    event->setAccepted(hasText(event));
    if (event->isAccepted())
        update();
}

void PdfDragLineArea::dragLeaveEvent(QGraphicsSceneDragDropEvent *)
{
    m_dropSide = -1;
    update();
}

void PdfDragLineArea::dragMoveEvent(QGraphicsSceneDragDropEvent *event)
{
    const QRectF r = rect();
    setDropSide(event->scenePos().x() < r.x() + r.width() / 2 ? 0 : 1);
}

void PdfDragLineArea::dropEvent(QGraphicsSceneDragDropEvent *event)
{
    // The side goes out with the signal before the reset below; an item dropped on itself is
    // ignored.
    if (hasText(event) && event->mimeData()->text() != m_itemName)
        emit itemOrderChange(m_itemName, event->mimeData()->text(), m_dropSide);
    m_dropSide = -1;
    update();
}
