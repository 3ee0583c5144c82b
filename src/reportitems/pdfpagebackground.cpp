/*
 * Fills the page rectangle, rounded to whole pixels, with a white brush and no outline.
 */
#include "reportitems/pdfpagebackground.h"

#include <QPainter>
#include <QRectF>

void drawPdfPageBackground(QPainter *painter, const QRectF &pageRect)
{
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(Qt::white);
    painter->drawRect(pageRect.toRect());
    painter->restore();
}
