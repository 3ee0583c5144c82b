#pragma once

// Pure rules of the image view: scene units to frame pixels and back, where a new tool lands, the
// saved name-tag boxes, the hover readout's box and pixel, and the context menu's contents. No
// scene is needed; the view only calls them.

#include <QList>
#include <QPoint>
#include <QPointF>
#include <QPolygonF>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QSizeF>

// Scene units per frame pixel on each axis.
struct SceneScale {
    float sx = 1.0f;
    float sy = 1.0f;
};

namespace toolgeometry {

// A tool's point as a frame pixel: each coordinate divided by the scale and rounded, halves upward.
QPointF framePixel(const QPointF &scenePoint, const SceneScale &scale);
// A shield's normalised scene rectangle in frame pixels, x, y, width and height each divided by the
// scale and truncated toward zero.
QRect shieldFrameRect(const QRectF &sceneRect, const SceneScale &scale);
// Scene units to frame pixels without rounding (outline strokes and frames), and back.
QPointF toFramePixels(const QPointF &scenePoint, const SceneScale &scale);
QPolygonF toFramePixels(const QPolygonF &scenePolygon, const SceneScale &scale);
QPolygonF toSceneUnits(const QPolygonF &framePolygon, const SceneScale &scale);
QList<QPolygonF> toSceneUnits(const QList<QPolygonF> &framePolygons, const SceneScale &scale);
QRectF toSceneUnits(const QRectF &frameRect, const SceneScale &scale);
// An outline's frame corner in frame pixels: unchanged at scale 1, otherwise divided and rounded
// to the whole pixel the containment matrix starts at, so float error cannot shift it.
QPointF outlineFramePixel(const QPointF &scenePoint, const SceneScale &scale);

// Points pulled into an image of that size: a coordinate below 0 becomes 4, one beyond the width
// or height becomes that size − 4.
QPolygonF pullIntoImage(const QPolygonF &points, const QSizeF &imageSize);
// The 28 × 28 square of a point tool: its centre is p clamped into the bounds shrunk by 14 on
// each side.
QRectF pointSquare(const QPointF &p, const QRectF &bounds);

// The name-tag box stored with a saved tool, 30 × 22 (tool kinds as TempToolType): a point from its
// square's top-left corner p1, a line from its start p1 (above it unless it runs upward to p2), a
// rectangle, circle or outline from its top-left corner p1. Null for a shield and any other kind.
QRectF savedNameRect(int toolType, const QPointF &p1, const QPointF &p2);

// The hover readout's box beside the cursor's scene point p for an orientation code, so that on
// screen it sits below and to the right of the cursor; empty for an unknown code.
QRectF hoverTextBox(int orientationCode, const QPointF &p);
// The frame pixel under the scene point p, rounded and clamped into a frame of that size.
QPoint hoverPixel(const QPointF &p, const SceneScale &scale, const QSize &frameSize);
// Whether a focus-adjust press at p lies on the image, its right and bottom edges included.
bool isOnImage(const QPoint &p, const QSizeF &imageSize);

// What the context menu offers for the selected tool's name.
enum class ContextMenuEntries {
    ExportOnly, // nothing selected: the whole frame is exported
    DeleteOnly, // a shield or a point
    DeleteAndExport,
};
ContextMenuEntries contextMenuEntries(const QString &selectedToolName);

} // namespace toolgeometry
