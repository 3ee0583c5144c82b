#pragma once

// A tool's entry turned into the records that leave the image view: worker requests in frame
// pixels, saved tool records and preset records in scene units. GUI thread only (they read items).

#include "base/temptooltypes.h"
#include "graphics/toolgeometry.h"

#include <QRect>
#include <QRectF>

#include <QList>
#include <QVector>

#include <initializer_list>

class ToolRegistry;
struct ToolEntry;
struct ToolPresetRecord;

namespace toolrecords {

// The scene rectangle a point, rectangle, circle or shield item holds, normalised.
QRectF itemRect(const ToolEntry &entry);

// The request of a point, line, rectangle, circle or outline: points and corners rounded to frame
// pixels, an outline's frame divided by the scale without rounding and its containment matrix.
SendTempToolInfo request(const ToolEntry &entry, const SceneScale &scale, qint64 timestamp);
// Which time a request carries: the view's frame time, or the tool's latest result time (outlines
// always carry the frame time).
enum class RequestTime { FrameTime, ResultTime };
QVector<SendTempToolInfo> requests(const ToolRegistry &tools, std::initializer_list<int> kinds, const SceneScale &scale,
                                   qint64 frameTime, RequestTime time);
// A shield's rectangle in frame pixels, truncated.
QRect shieldRequest(const ToolEntry &entry, const SceneScale &scale);

// The record a radiometric file stores for the tool (a shield: no name, a null name box, 0.95).
TempToolSaveInfo saveInfo(const ToolEntry &entry);
// The record a preset stores for the tool (a shield: emissivity -1).
ToolPresetRecord presetRecord(const ToolEntry &entry);
// One record per tool, in the order of the tool names.
QList<TempToolSaveInfo> saveInfos(const ToolRegistry &tools);
QList<ToolPresetRecord> presetRecords(const ToolRegistry &tools);

} // namespace toolrecords
