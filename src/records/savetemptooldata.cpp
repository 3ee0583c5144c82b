/*
 * Converts measuring tools between the program's TempToolSaveInfo, this record and two JSON
 * layouts, one marked by the key "nType" and one by "type". Reading picks the layout by the key
 * that is present, writing by the camera family, so a file can be read without knowing its device.
 * Coordinates are divided by a scale on reading and written as held. The tool type decides which
 * geometry member counts, and readList and toolListText apply the conversion to whole lists, the
 * latter setting shields aside.
 */
#include "records/savetemptooldata.h"

#include "base/devicefamily.h"
#include "base/temptooltypes.h"
#include "records/geometryjson.h"
#include "records/recordjson.h"

using namespace RecordJson::Literals;

namespace {

constexpr int kOutlineTypeCode = 4; // free outline under "type"; kind 4 is never a tool entry
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Starts the wrapper from the current field, reads into it and copies the rectangle back. A
// missing key gives an undefined value, which is not an object, so the field stays as it is.
template<typename Wrapper, typename Value>
void readNested(const QJsonObject &object, QLatin1String key, double scale, Value &field)
{
    const QJsonValue value = object.value(key);
    if (!value.isObject())
        return;
    Wrapper wrapper(field);
    wrapper.readJson(value.toObject(), scale);
    field = wrapper.rect();
}

} // namespace

SaveTempToolData::SaveTempToolData(const TempToolSaveInfo &tool)
    : m_nType(tool.toolType)
    , m_toolIndex(tool.toolIndex)
    , m_maxTemp(tool.max)
    , m_minTemp(tool.min)
    , m_avgTemp(tool.avg)
    , m_ems(tool.ems)
{
    // first() and last() need at least one point. A tool without points keeps its type, index and
    // temperatures but gets default geometry.
    if (tool.polygon.isEmpty())
        return;
    // Lines, rectangles and circles are described by two points, the first and the last; points
    // between them are ignored. With a single point both are the same and the shape has no extent.
    const QPointF first = tool.polygon.first();
    const QPointF last = tool.polygon.last();
    switch (m_nType) {
    case ToolPoint:
        m_point = first;
        break;
    case ToolLine:
        m_line = QLineF(first, last);
        break;
    case ToolRect:
        // The corners are taken in the order given and not normalized: (10, 20) and (4, 8) give
        // width -6 and height -12.
        m_rect = QRectF(first, last);
        break;
    case ToolCircle:
        m_oval = QRectF(first, last);
        break;
    case ToolOutline:
        // An outline needs the whole polygon, here as its bounding rectangle, next to the tool's
        // two lists.
        m_edge = EdgeJson(tool.znmbList, tool.polygon.boundingRect(), tool.znmbBools);
        break;
    default:
        break;
    }
}

void SaveTempToolData::readJson(const QJsonObject &object, double scale)
{
    if (object.contains("nType"_l1))
        readNTypeLayout(object, scale);
    else
        readTypeLayout(object, scale);
    // A point has one temperature, so the average replaces the other two after either layout: a
    // stored maximum of 40 with an average of 36.5 gives 36.5 three times.
    if (m_nType == ToolPoint) {
        m_maxTemp = m_avgTemp;
        m_minTemp = m_avgTemp;
    }
}

void SaveTempToolData::readNTypeLayout(const QJsonObject &object, double scale)
{
    using namespace RecordJson;
    takeInt(object, "nType"_l1, m_nType);
    takeDouble(object, "max"_l1, m_maxTemp);
    takeDouble(object, "min"_l1, m_minTemp);
    takeDouble(object, "avg"_l1, m_avgTemp);
    double x = 0.0;
    double y = 0.0;
    // Negative sizes mark a rectangle without stored extent, which isValid() reports as false.
    // They are left unscaled because only values found in the object are divided; scale must not
    // be 0.
    double w = -1.0;
    double h = -1.0;
    if (takeDouble(object, "rectx"_l1, x))
        x /= scale;
    if (takeDouble(object, "recty"_l1, y))
        y /= scale;
    if (takeDouble(object, "rectw"_l1, w))
        w /= scale;
    if (takeDouble(object, "recth"_l1, h))
        h /= scale;
    m_toolIndex = intOr(object, "toolIndex"_l1, -1);
    m_ems = doubleOr(object, "ems"_l1, kNaN);

    const QRectF rect(x, y, w, h);
    switch (m_nType) {
    case ToolPoint:
        // Points are written with width and height 0, so the centre is the stored position: x 100
        // and y 50 at scale 2 give (50, 25).
        m_point = rect.center();
        break;
    case ToolLine:
        // Width and height are signed offsets from the start point, which keeps the direction. A
        // line from (30, 10) to (10, 40) is stored as 30, 10, -20, 30 and ends at (10, 40) again.
        m_line = QLineF(x, y, x + w, y + h);
        break;
    case ToolRect:
        m_rect = rect;
        break;
    default:
        m_oval = rect;
        break;
    }
}

void SaveTempToolData::readTypeLayout(const QJsonObject &object, double scale)
{
    using namespace RecordJson;
    // A missing type becomes -1, which selects no geometry when the tool is written in this
    // layout.
    m_nType = intOr(object, "type"_l1, -1);
    // The file's code for an outline differs from the program's ToolOutline; writeTypeLayout maps
    // it back.
    if (m_nType == kOutlineTypeCode)
        m_nType = ToolOutline;
    // The geometry objects are read whatever the type says; the type matters only when the tool is
    // used or written.
    const QJsonValue point = object.value("point"_l1);
    if (point.isObject()) {
        QPointFJson wrapper(m_point);
        wrapper.readJson(point.toObject(), scale);
        m_point = wrapper.point();
    }
    const QJsonValue line = object.value("line"_l1);
    if (line.isObject()) {
        QLineFJson wrapper(m_line);
        wrapper.readJson(line.toObject(), scale);
        m_line = wrapper.line();
    }
    readNested<QRectFPointJson>(object, "oval"_l1, scale, m_oval);
    readNested<QRectFPointJson>(object, "rect"_l1, scale, m_rect);
    const QJsonValue edge = object.value("edge"_l1);
    if (edge.isObject())
        m_edge.readJson(edge.toObject(), scale);
    takeDouble(object, "maxTemp"_l1, m_maxTemp);
    takeDouble(object, "minTemp"_l1, m_minTemp);
    takeDouble(object, "avgTemp"_l1, m_avgTemp);
    m_toolIndex = intOr(object, "toolIndex"_l1, -1);
    m_ems = doubleOr(object, "ems"_l1, kNaN);
}

// The layout follows devType and not the one the tool was read from, so a list can be read in one
// layout and written in the other. The ems key is common to both and added last.
void SaveTempToolData::writeJson(QJsonObject &object, int devType) const
{
    if (isFamilyC(devType))
        writeNTypeLayout(object);
    else
        writeTypeLayout(object);
    object.insert("ems"_l1, RecordJson::number(m_ems));
}

void SaveTempToolData::writeNTypeLayout(QJsonObject &object) const
{
    using RecordJson::number;
    object.insert("nType"_l1, m_nType);
    object.insert("max"_l1, number(m_maxTemp));
    object.insert("min"_l1, number(m_minTemp));
    object.insert("avg"_l1, number(m_avgTemp));
    QRectF geometry;
    switch (m_nType) {
    case ToolPoint:
        object.insert("rectx"_l1, number(m_point.x()));
        object.insert("recty"_l1, number(m_point.y()));
        object.insert("rectw"_l1, 0);
        object.insert("recth"_l1, 0);
        break;
    case ToolLine:
        // Built from two points without normalizing, so width and height may be negative; the line
        // case of readNTypeLayout depends on that.
        geometry = QRectF(m_line.p1(), m_line.p2());
        break;
    case ToolRect:
        geometry = m_rect;
        break;
    default:
        geometry = m_oval;
        break;
    }
    // Points have already written their four keys above, with zero size; the other types share
    // this block.
    if (m_nType != ToolPoint) {
        object.insert("rectx"_l1, number(geometry.x()));
        object.insert("recty"_l1, number(geometry.y()));
        object.insert("rectw"_l1, number(geometry.width()));
        object.insert("recth"_l1, number(geometry.height()));
    }
    object.insert("toolIndex"_l1, m_toolIndex);
}

void SaveTempToolData::writeTypeLayout(QJsonObject &object) const
{
    using RecordJson::number;
    object.insert("type"_l1, m_nType == ToolOutline ? kOutlineTypeCode : m_nType);
    object.insert("toolIndex"_l1, m_toolIndex);
    // Writes only the geometry that belongs to the type. For a type not listed, the index and
    // temperatures are still stored.
    switch (m_nType) {
    case ToolPoint:
        object.insert("point"_l1, jsonObjectOf<QPointFJson>(m_point));
        break;
    case ToolLine:
        object.insert("line"_l1, jsonObjectOf<QLineFJson>(m_line));
        break;
    case ToolRect:
        object.insert("rect"_l1, jsonObjectOf<QRectFPointJson>(m_rect));
        break;
    case ToolCircle:
        object.insert("oval"_l1, jsonObjectOf<QRectFPointJson>(m_oval));
        break;
    case ToolOutline: {
        QJsonObject edge;
        m_edge.writeJson(edge);
        object.insert("edge"_l1, edge);
        break;
    }
    default:
        break;
    }
    object.insert("maxTemp"_l1, number(m_maxTemp));
    object.insert("minTemp"_l1, number(m_minTemp));
    object.insert("avgTemp"_l1, number(m_avgTemp));
}

QList<SaveTempToolData> SaveTempToolData::readList(const QJsonArray &array, double scale)
{
    QList<SaveTempToolData> tools;
    tools.reserve(array.size());
    for (const QJsonValue &element : array) {
        SaveTempToolData tool;
        // An element that is not an object reads as an empty one and still yields a tool, of type
        // -1, so list positions match the array.
        tool.readJson(element.toObject(), scale);
        tools.append(tool);
    }
    return tools;
}

// Returns the tools as JSON text in their order, without shields: five tools of which two are
// shields give three entries. Shield polygons are appended to the caller's list, which is not
// cleared first.
QString SaveTempToolData::toolListText(const QList<TempToolSaveInfo> &tools, int devType, QList<QPolygonF> &shields)
{
    QJsonArray array;
    for (const TempToolSaveInfo &tool : tools) {
        if (tool.toolType == ToolShield) {
            // Shields go out as bare polygons; their index and temperatures are not kept.
            shields.append(tool.polygon);
            continue;
        }
        QJsonObject object;
        SaveTempToolData(tool).writeJson(object, devType);
        array.append(object);
    }
    return RecordJson::latin1JsonText(array);
}
