/*
 * Gathers temperature statistics for measurement tools and the whole frame by passing pixels
 * through a map, either AsIs or Corrected, into accumulators that write to the results. The four
 * public functions differ in the map, the ellipse test and the treatment of empty extremes they
 * select. Two of them process a list of tools plus the frame through toolStats; the other two
 * process one tool through singleToolStats. An accumulator is bound to its result first, then fed,
 * then closed, and only after that may the result be moved on. Nothing is kept between calls.
 */
#include "tempcalc/toolstats.h"

#include "base/devicefamily.h"
#include "tempcalc/toolstatsareas.h"
#include "tempcalc/toolstatsinternal.h"

#include <type_traits>
#include <utility>
#include <vector>

using namespace ToolStats;

namespace {

struct Rules {
    EllipseTest ellipse = EllipseTest::RatioFloat;
    EmptyExtremes empty = EmptyExtremes::NaN;
};

SendTempToolResult emptyResult(int kind, int index, qint64 timestamp)
{
    SendTempToolResult result;
    result.toolType = kind;
    result.toolIndex = index;
    result.timestamp = timestamp;
    return result;
}

// The exact comparison works because an untouched extreme still holds the very constant the search
// began with, not a calculated value.
double nanIf(double value, double untouched)
{
    return value == untouched ? std::numeric_limits<double>::quiet_NaN() : value;
}

// toolMap is called once per tool, so each tool can have its own correction, while frameMap serves
// the whole-frame scan. Every call must return the same type, since the area walks share one
// vector.
template<typename FrameMap, typename ToolMap>
FrameStats toolStats(const FrameView &frame, const QVector<SendTempToolInfo> &tools, int n, const Rules &rules,
                     const FrameMap &frameMap, ToolMap toolMap, QVector<SendTempToolResult> &results,
                     ToolSampleRecycler *recycler)
{
    // The lists hold pointers into tools, which must stay unchanged until the call ends. Input of
    // area, point, line comes out as point, line, area.
    QVector<const SendTempToolInfo *> points, lines, areas;
    for (const SendTempToolInfo &tool : tools) {
        if (tool.toolType == ToolPoint)
            points.append(&tool);
        else if (tool.toolType == ToolLine)
            lines.append(&tool);
        else
            areas.append(&tool);
    }
    // Results are appended, so entries the caller already has are counted in.
    results.reserve(results.size() + tools.size());

    for (const SendTempToolInfo *tool : qAsConst(points)) {
        SendTempToolResult result = emptyResult(tool->toolType, tool->toolIndex, tool->timestamp);
        Accumulator acc(result, recycler);
        // When accumulatePoint returns false, close is skipped, but the result is still appended,
        // so each tool yields one entry.
        if (accumulatePoint(frame, tool->polygon, toolMap(*tool), acc))
            acc.close(rules.empty);
        results.append(result);
    }

    for (const SendTempToolInfo *tool : qAsConst(lines)) {
        SendTempToolResult result = emptyResult(tool->toolType, tool->toolIndex, tool->timestamp);
        Accumulator acc(result, recycler);
        // An unusable outline adds no samples; close still runs and applies the rule for empty
        // extremes.
        if (usableOutline(tool->polygon))
            accumulateLine(frame, truncatedVertices(tool->polygon), toolMap(*tool), acc);
        acc.close(rules.empty);
        results.append(result);
    }

    FrameStats stats;
    scanFrame(frame, n, frameMap, PositionStart::Origin, stats);

    using AreaMap = std::invoke_result_t<ToolMap &, const SendTempToolInfo &>;
    std::vector<SendTempToolResult> areaResults;
    std::vector<Accumulator> accumulators;
    std::vector<AreaWalk<AreaMap>> walks;
    // These reservations are required: accumulators refer to elements of areaResults and walks to
    // elements of accumulators. With three areas, three slots are set aside, so no later insertion
    // reallocates and leaves those references dangling.
    areaResults.reserve(std::size_t(areas.size()));
    accumulators.reserve(std::size_t(areas.size()));
    walks.reserve(std::size_t(areas.size()));
    for (const SendTempToolInfo *tool : qAsConst(areas))
        areaResults.push_back(emptyResult(tool->toolType, tool->toolIndex, tool->timestamp));
    for (int i = 0; i < areas.size(); ++i) {
        accumulators.emplace_back(areaResults[std::size_t(i)], recycler);
        walks.emplace_back(shapeOf(*areas.at(i), rules.ellipse), toolMap(*areas.at(i)), accumulators.back(), frame);
    }
    accumulateAreas(frame, walks);
    for (std::size_t i = 0; i < areaResults.size(); ++i) {
        // Closing writes through to areaResults[i], so it has to come before the move.
        accumulators[i].close(rules.empty);
        results.append(std::move(areaResults[i]));
    }

    // Applies to the frame figures whatever rules.empty says, as that setting governs tools only.
    // The means need no such step because they start as NaN.
    stats.max = nanIf(stats.max, kMaxSearchStart);
    stats.absMax = nanIf(stats.absMax, kMaxSearchStart);
    stats.min = nanIf(stats.min, kMinSearchStart);
    stats.absMin = nanIf(stats.absMin, kMinSearchStart);
    return stats;
}

// One tool into a result the caller set to the empty start.
template<typename Map>
void singleToolStats(const FrameView &frame, int kind, const QPolygonF &polygon, const AreaShape &area, const Map &map,
                     SendTempToolResult &result)
{
    Accumulator acc(result);
    if (kind == ToolPoint) {
        if (accumulatePoint(frame, polygon, map, acc))
            acc.close(EmptyExtremes::Reset);
        return;
    }
    if (kind == ToolLine && usableOutline(polygon))
        accumulateLine(frame, polygon, map, acc);
    else
        accumulateArea(frame, area, map, acc);
    acc.close(EmptyExtremes::Reset);
}

} // namespace

FrameStats computeToolStats(const float *frame, const uchar *shield, int width, int height,
                            const QVector<SendTempToolInfo> &tools, int n, QVector<SendTempToolResult> &results,
                            ToolSampleRecycler *recycler)
{
    // A negative size becomes 0, so -5 x 10 is treated as a frame without pixels.
    const FrameView view { frame, shield, std::max(width, 0), std::max(height, 0) };
    const Rules rules { EllipseTest::RatioFloat, EmptyExtremes::NaN };
    return toolStats(
        view, tools, n, rules, AsIs(), [](const SendTempToolInfo &) { return AsIs(); }, results, recycler);
}

FrameStats computeToolStatsCorrected(const float *frame, const uchar *shield, int width, int height,
                                     const QVector<SendTempToolInfo> &tools, const TempCorrectionBlock &correction,
                                     int n, QVector<SendTempToolResult> &results, ToolSampleRecycler *recycler)
{
    const FrameView view { frame, shield, std::max(width, 0), std::max(height, 0) };
    const Rules rules { EllipseTest::ProductInt64, EmptyExtremes::Keep };
    // The lambda holds correction by reference, which is fine because toolStats finishes with it
    // before returning.
    const auto toolMap = [&correction](const SendTempToolInfo &tool) { return Corrected(tool.ems, correction); };
    return toolStats(view, tools, n, rules, Corrected(correction.emissivity, correction), toolMap, results, recycler);
}

void computeSingleToolStats(const float *frame, const uchar *shield, int width, int height, int kind, int index,
                            const QPolygonF &polygon, qint64 timestamp, SendTempToolResult &result)
{
    result.toolType = kind;
    result.toolIndex = index;
    result.timestamp = timestamp;
    const FrameView view { frame, shield, std::max(width, 0), std::max(height, 0) };
    // Free outlines need their mask, which only the tool record carries.
    const int areaKind = kind == ToolOutline ? -1 : kind;
    // The shape is built for every kind, though a point never uses it.
    singleToolStats(view, kind, polygon, AreaShape(areaKind, polygon, EllipseTest::ProductFloat), AsIs(), result);
}

void computeSingleToolStatsCorrected(const float *frame, const uchar *shield, int width, int height, qint64 timestamp,
                                     const SendTempToolInfo &tool, const TempCorrectionBlock &correction,
                                     SendTempToolResult &result)
{
    result.toolType = tool.toolType;
    result.toolIndex = tool.toolIndex;
    // The timestamp comes from the parameter, not from tool.timestamp as in the list variants.
    result.timestamp = timestamp;
    const FrameView view { frame, shield, std::max(width, 0), std::max(height, 0) };
    const AreaShape shape = shapeOf(tool, EllipseTest::ProductInt64);
    // The maps are different types, so the choice is made here once per call instead of per pixel.
    // tool.ems is not read; the emissivity comes from the block.
    if (isNotFamilyA(correction.devType))
        singleToolStats(view, tool.toolType, tool.polygon, shape, Corrected(correction.emissivity, correction), result);
    else
        singleToolStats(view, tool.toolType, tool.polygon, shape, AsIs(), result);
}
