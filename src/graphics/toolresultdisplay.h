#pragma once

// How a tool shows its results: value labels, extreme markers, name tag and alarm states, and the
// summary handed to the panels. Works on one ToolEntry at a time. GUI thread only.

#include "base/temptooltypes.h"
#include "graphics/toolgeometry.h"

#include <QPoint>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QVector>

#include <limits>

class GraphicsTempLabelItem;
struct ToolEntry;

// What texts and boxes depend on: the view's orientation code, scene size, scale, unit, measuring
// range and whether value labels are shown at all.
struct ToolLabelContext {
    int orientationCode = 0;
    QSize sceneSize;
    SceneScale scale;
    int unit = TempUnitCelsius;
    double rangeMin = std::numeric_limits<double>::lowest();
    double rangeMax = std::numeric_limits<double>::max();
    bool markerTextsShown = true;

    // formatTemperatureText with the unit and the range.
    QString format(double celsius) const;
};

// One tool's statistics as a worker returns them; positions in frame pixels.
struct ToolResult {
    QPoint minPos;
    QPoint maxPos;
    float max = kMaxSearchStart;
    float min = kMinSearchStart;
    float avg = std::numeric_limits<float>::quiet_NaN();
    QVector<STempDataStruct> samples;
    qint64 timestamp = -1;
};

// Places the name tag beside the tool's stored geometry: a line's at its start, every other
// kind's at its two corners.
void placeToolNameTag(ToolEntry &entry, const ToolLabelContext &context);
// Gives a value label its box and text side beside the rectangle r.
void placeValueLabelBeside(GraphicsTempLabelItem &label, const QRectF &r, const ToolLabelContext &context);
// Places the name tag and the value labels of a point, line, rectangle or circle again for the
// context's orientation; outlines and shields are left as they are.
void relayoutToolLabels(ToolEntry &entry, const ToolLabelContext &context);

// Shows a result on the tool and stores it. A NaN average hides the values but keeps the name; the
// alarm-active flags are rewritten on every result, strictly above the high and below the low
// threshold. Returns the summary to hand on.
TempToolAllInfo showToolResult(ToolEntry &entry, const ToolResult &result, const ToolLabelContext &context);
// Formats the tool's texts again from its stored values and shows its name tag; the alarm flags
// stay as they are. Returns the summary to hand on.
TempToolAllInfo relabelTool(ToolEntry &entry, const ToolLabelContext &context);

// Hides the name tag, the labels and the markers while the tool is dragged.
void hideToolAnnotations(ToolEntry &entry);
// Shows or hides the tool's value labels.
void setToolValueLabelsVisible(ToolEntry &entry, bool visible);
// Shows or hides the tool's shape, name tag and markers and sets its hidden flag.
void setToolItemsVisible(ToolEntry &entry, bool visible);
