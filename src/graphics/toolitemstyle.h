#pragma once

// Colours, pens and hit areas shared by the tool items.

#include <QColor>
#include <QPen>

#include <initializer_list>

class QPainter;
class QPainterPath;
class QPointF;

// Cyan while selected, white otherwise; both opaque.
QColor toolStateColor(bool selected);

// The dark 3-wide stroke drawn under a tool's outline.
QPen toolUnderlayPen();

// The path plus a band of 20 around it (square caps, miter joins): the area a press hits.
QPainterPath toolHitArea(const QPainterPath &path);

// Solid cyan discs of the given radius centred on the points, outlined with the painter's pen.
void drawHandleDiscs(QPainter &painter, std::initializer_list<QPointF> centres, qreal radius);
