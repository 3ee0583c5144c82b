/*
 * Holds the drawing settings the tool items share: colours, the underlay pen, the widened hit
 * shape and the handle discs.
 */
#include "graphics/toolitemstyle.h"

#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPointF>

namespace {
constexpr qreal kHitBandWidth = 20.0;
constexpr qreal kUnderlayWidth = 3.0;
} // namespace

QColor toolStateColor(bool selected)
{
    return selected ? QColor(0, 255, 240) : QColor(Qt::white);
}

QPen toolUnderlayPen()
{
    return QPen(QColor(32, 33, 36), kUnderlayWidth);
}

QPainterPath toolHitArea(const QPainterPath &path)
{
    QPainterPathStroker stroker;
    // The stroke is centred on the path, so a width of 20 reaches 10 units to each side.
    stroker.setWidth(kHitBandWidth);
    stroker.setCapStyle(Qt::SquareCap);
    stroker.setJoinStyle(Qt::MiterJoin);
    QPainterPath area = stroker.createStroke(path);
    area.addPath(path);
    return area;
}

void drawHandleDiscs(QPainter &painter, std::initializer_list<QPointF> centres, qreal radius)
{
    // The brush stays set on the painter after the call.
    painter.setBrush(toolStateColor(true));
    for (const QPointF &centre : centres)
        painter.drawEllipse(centre, radius, radius);
}
