#pragma once

#include "colorpalette/orientationcode.h"

#include <QRectF>

#include <optional>

class QPointF;
class QSize;
class QTransform;

// Orientation code of the image view and placement of the texts beside its items. Pure functions; the view
// stores the code and applies the boxes to its text items.
//
// Orientation code: 0 upright, 1 mirrored left-right, 2 a quarter turn clockwise, 3 mirrored about the main
// diagonal, 4 half a turn, 5 mirrored top-bottom, 6 a quarter turn anticlockwise, 7 mirrored about the other
// diagonal. Every box is in scene units, the scene being sceneSize large, and chosen so that on screen the
// text keeps its side of the item whatever the flip or turn.
namespace labelplacement {

// The code named by the signs of the transform's linear part; empty when the signs name none (a view then
// keeps its previous code). transformToOrientationCode gives 0 there (the savers' form).
using ::orientationCode;
using ::transformToOrientationCode;
// The transform whose linear entries are the signs (1, -1 or 0) of the given one and whose translation is 0.
QTransform signMatrix(const QTransform &transform);

// A value label's box beside the rectangle r, and the side of its text (1 right-aligns it, 0, 2 and 3
// left-align it); an unknown code gives an empty box and leaves the side as it was.
struct ValueLabelBox {
    QRectF rect;
    std::optional<int> alignSide;
};
ValueLabelBox placeValueLabel(int code, const QRectF &r, const QSize &sceneSize);
// A global marker's text box beside the marker rectangle r; empty for an unknown code.
QRectF placeMarkerText(int code, const QRectF &r, const QSize &sceneSize);
// A tool's name tag box beside its top-left and bottom-right corners; empty for an unknown code.
QRectF placeNameTag(int code, const QPointF &topLeft, const QPointF &bottomRight, const QSize &sceneSize);
// A line's name tag box at its start point, on the side away from its end point, kept inside the scene.
QRectF placeLineNameTag(int code, const QPointF &start, const QPointF &end, const QSize &sceneSize);
// The time text's 200 × 40 box in the bottom corner on screen for codes 0, 1, 4 and 5 (sensorSize the
// frame's size); empty for the quarter-turn codes, whose text keeps its place.
std::optional<QRectF> timeTextBox(int code, const QSize &sensorSize);

} // namespace labelplacement
