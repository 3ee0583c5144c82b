/*
 * Builds the outgoing records from registry entries. Single-entry functions choose by kind which
 * geometry and statistics to copy, and the list functions run them over the registry. Requests go
 * through the toolgeometry conversions with the view's scale, while saved and preset records keep
 * the entry's coordinates as they are. Geometry comes partly from the entry's two corners and
 * partly from the scene item itself.
 */
#include "graphics/toolrecords.h"

#include "base/toolpresetdb.h"
#include "graphics/graphicspolygonsitem.h"
#include "graphics/graphicsshapeitem.h"
#include "graphics/toolregistry.h"

namespace toolrecords {

namespace {

// A point's entry holds the two corners of its square, but its records want one position: corners
// (10, 20) and (14, 24) give (12, 22).
QPointF cornersCentre(const ToolEntry &entry)
{
    return QPointF((entry.p2.x() - entry.p1.x()) * 0.5 + entry.p1.x(),
                   (entry.p2.y() - entry.p1.y()) * 0.5 + entry.p1.y());
}

QPolygonF twoPoints(const QPointF &a, const QPointF &b)
{
    return QPolygonF(QVector<QPointF> { a, b });
}

// The cast is unchecked, so the entry must be an outline; both callers test the kind first.
QList<QPolygonF> outlinePolygons(const ToolEntry &entry)
{
    return static_cast<const GraphicsPolygonsItem *>(entry.shape)->polygons();
}

} // namespace

// The cast is unchecked: the entry's shape must exist and be a GraphicsShapeItem, so the caller
// has to know the kind.
QRectF itemRect(const ToolEntry &entry)
{
    return static_cast<const GraphicsShapeItem *>(entry.shape)->rect();
}

SendTempToolInfo request(const ToolEntry &entry, const SceneScale &scale, qint64 timestamp)
{
    SendTempToolInfo info;
    info.toolType = entry.kind;
    info.toolIndex = entry.index;
    info.ems = entry.ems;
    info.timestamp = timestamp;
    switch (entry.kind) {
    case ToolPoint:
        // A point sends a single position, the centre of the item's current rectangle rather than
        // of the stored corners.
        info.polygon = QPolygonF(QVector<QPointF> { toolgeometry::framePixel(itemRect(entry).center(), scale) });
        break;
    case ToolOutline:
        info.polygon = twoPoints(toolgeometry::outlineFramePixel(entry.p1, scale),
                                 toolgeometry::outlineFramePixel(entry.p2, scale));
        info.isContineMatrix = entry.containment;
        break;
    // Lines, rectangles and circles all travel as two points. Shields have a request function of
    // their own.
    default:
        info.polygon = twoPoints(toolgeometry::framePixel(entry.p1, scale), toolgeometry::framePixel(entry.p2, scale));
        break;
    }
    return info;
}

QVector<SendTempToolInfo> requests(const ToolRegistry &tools, std::initializer_list<int> kinds, const SceneScale &scale,
                                   qint64 frameTime, RequestTime time)
{
    QVector<SendTempToolInfo> out;
    tools.forEach(kinds, [&](const ToolEntry &entry) {
        // An outline falls back to the frame time even when result times are asked for. With
        // ResultTime, a line whose last result came at 500 sends 500, and an outline in the same
        // call sends frameTime.
        const bool ownTime = time == RequestTime::ResultTime && entry.kind != ToolOutline;
        out.append(request(entry, scale, ownTime ? entry.resultTime : frameTime));
    });
    return out;
}

QRect shieldRequest(const ToolEntry &entry, const SceneScale &scale)
{
    return toolgeometry::shieldFrameRect(itemRect(entry), scale);
}

TempToolSaveInfo saveInfo(const ToolEntry &entry)
{
    TempToolSaveInfo info;
    info.toolType = entry.kind;
    info.toolIndex = entry.index;
    // A shield has no statistics, so it gets fixed values and returns early, which leaves the name
    // and the name box at their defaults. Its corners are read from the item.
    if (entry.kind == ToolShield) {
        const QRectF r = itemRect(entry);
        info.polygon = twoPoints(r.topLeft(), r.bottomRight());
        info.max = 0;
        info.min = 0;
        info.avg = 0;
        info.ems = 0.95f;
        return info;
    }
    info.name = entry.name;
    info.nameRect = toolgeometry::savedNameRect(entry.kind, entry.p1, entry.p2);
    info.ems = entry.ems;
    info.max = entry.max;
    // A point has one temperature, kept in max, so min and avg repeat it; the entry's own min and
    // avg are not filled by point results.
    if (entry.kind == ToolPoint) {
        info.polygon = QPolygonF(QVector<QPointF> { cornersCentre(entry) });
        info.min = entry.max;
        info.avg = entry.max;
        return info;
    }
    info.polygon = entry.polygon();
    info.min = entry.min;
    info.avg = entry.avg;
    // Besides its frame, an outline needs its polygons, which live in the item, and its
    // containment flags, which live in the entry.
    if (entry.kind == ToolOutline) {
        info.znmbList = outlinePolygons(entry);
        info.znmbBools = entry.containment;
    }
    return info;
}

ToolPresetRecord presetRecord(const ToolEntry &entry)
{
    ToolPresetRecord record;
    record.toolType = entry.kind;
    record.toolIndex = entry.index;
    record.ems = entry.ems;
    switch (entry.kind) {
    case ToolPoint:
        record.toolRect = QPolygonF(QVector<QPointF> { cornersCentre(entry) });
        break;
    case ToolShield: {
        const QRectF r = itemRect(entry);
        record.toolRect = twoPoints(r.topLeft(), r.bottomRight());
        // Replaces the emissivity copied from the entry above.
        record.ems = -1.0f;
        break;
    }
    case ToolOutline:
        record.toolRect = entry.polygon();
        record.znmbList = outlinePolygons(entry);
        record.znmbBools = entry.containment;
        break;
    default:
        record.toolRect = entry.polygon();
        break;
    }
    return record;
}

QList<TempToolSaveInfo> saveInfos(const ToolRegistry &tools)
{
    QList<TempToolSaveInfo> out;
    // Walks the registry's name list, so kinds are mixed in creation order instead of being
    // grouped.
    tools.forEachByName([&](const ToolEntry &entry) { out.append(saveInfo(entry)); });
    return out;
}

QList<ToolPresetRecord> presetRecords(const ToolRegistry &tools)
{
    QList<ToolPresetRecord> out;
    tools.forEachByName([&](const ToolEntry &entry) { out.append(presetRecord(entry)); });
    return out;
}

} // namespace toolrecords
