#pragma once

// Builds a tool's entry with its items and adds the items to the scene in their stacking order.
// The caller has taken the index and connects the shape item. GUI thread only.

#include "graphics/toolresultdisplay.h"

#include <QColor>
#include <QList>
#include <QPolygonF>
#include <QRectF>
#include <QSizeF>
#include <QVector>

#include <memory>

class QGraphicsScene;
struct ToolEntry;

struct ToolBuildContext {
    QGraphicsScene *scene = nullptr;
    QSizeF imageSize; // the items' bounds
    QRectF overlayBounds; // the image rectangle inset by 4
    QColor toolColor = Qt::white;
    ToolLabelContext labels;
};

namespace toolentrybuilder {

// A point (one point used), line, rectangle or circle (two points used) from points already pulled
// into the image.
std::unique_ptr<ToolEntry> buildMeasuringTool(int kind, int index, const QPolygonF &points, float ems,
                                              const ToolBuildContext &context);
// A shield from two points already pulled into the image.
std::unique_ptr<ToolEntry> buildShield(int index, const QPolygonF &points, const ToolBuildContext &context);
// An outline from its polygons and frame in scene units and its containment matrix.
std::unique_ptr<ToolEntry> buildOutline(int index, const QList<QPolygonF> &polygons, const QRectF &frame,
                                        const QVector<bool> &containment, float ems, const ToolBuildContext &context);

} // namespace toolentrybuilder
