/*
 * Draws a plot text item as a triangle marker followed by its text. The draw method measures text
 * and box around the item's position, gives up early when the result would miss the clip
 * rectangle, and then lets itemTextTagGeometry place marker and text inside the box.
 */
#include "measurepanels/cpitemtext.h"

#include <QtMath>

namespace {

constexpr int kMarkerWidth = 12;
constexpr int kMarkerHeight = 10;
constexpr int kTextOffset = 14;

bool isVisible(const QPen &pen)
{
    return pen.style() != Qt::NoPen && pen.color().alpha() != 0;
}

bool isVisible(const QBrush &brush)
{
    return brush.style() != Qt::NoBrush && brush.color().alpha() != 0;
}

} // namespace

// For a box at left 0 and a text with top 4 and height 20, v is 9 and the triangle runs through
// (0, 19), (6, 9) and (12, 19). A text lower than the marker gives a negative offset, so the
// marker sticks out above and below it.
ItemTextTagGeometry itemTextTagGeometry(const QRect &box, const QRect &text)
{
    const int v = text.top() + (text.height() - kMarkerHeight) / 2;
    ItemTextTagGeometry geometry;
    geometry.marker << QPoint(box.left(), v + kMarkerHeight) << QPoint(box.left() + kMarkerWidth / 2, v)
                    << QPoint(box.left() + kMarkerWidth, v + kMarkerHeight);
    geometry.textArea = QRect(box.left() + kTextOffset, text.top(), box.width() - kTextOffset, text.height());
    return geometry;
}

CPItemText::CPItemText(QCustomPlot *parentPlot)
    : QCPItemText(parentPlot)
{ }

void CPItemText::draw(QCPPainter *painter)
{
    const QPointF pos(position->pixelPosition());
    QTransform transform = painter->transform();
    transform.translate(pos.x(), pos.y());
    if (!qFuzzyIsNull(mRotation))
        transform.rotate(mRotation);
    // Must come before the measuring, since the metrics are those of the painter's current font.
    painter->setFont(mainFont());
    const int flags = Qt::TextDontClip | int(mTextAlignment);
    QRect textRect = painter->fontMetrics().boundingRect(0, 0, 0, 0, flags, mText);
    QRect boxRect = textRect.adjusted(-mPadding.left(), -mPadding.top(), mPadding.right(), mPadding.bottom());
    // The transform does the translation, so the box is aligned to the origin.
    const QPoint boxTopLeft = getTextDrawPoint(QPointF(0, 0), boxRect, mPositionAlignment).toPoint();
    textRect.moveTopLeft(boxTopLeft + QPoint(mPadding.left(), mPadding.top()));
    boxRect.moveTopLeft(boxTopLeft);
    // The outline reaches beyond the box, so the test area grows by the pen width rounded up: 1.5
    // adds 2 on each side.
    const int clipPad = qCeil(mainPen().widthF());
    const QRect bounds = boxRect.adjusted(-clipPad, -clipPad, clipPad, clipPad);
    // Both rectangles are compared in device coordinates. The clip rectangle needs the painter's
    // transform as it was on entry, hence the item's transform is set only afterwards.
    if (!transform.mapRect(bounds).intersects(painter->transform().mapRect(clipRect())))
        return;
    painter->setTransform(transform);
    const ItemTextTagGeometry geometry = itemTextTagGeometry(boxRect, textRect);
    if (isVisible(mainBrush()) || isVisible(mainPen())) {
        painter->setPen(mainPen());
        painter->setBrush(mainBrush());
        painter->drawPolygon(geometry.marker);
    }
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(mainColor()));
    painter->drawText(geometry.textArea, flags, mText);
}
