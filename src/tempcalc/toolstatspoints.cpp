/*
 * Samples the single pixel under a polygon's first vertex, making its checks before touching the
 * accumulator so that a refused point adds no sample.
 */
#include "tempcalc/toolstatsinternal.h"

namespace ToolStats {

template<typename Map>
bool accumulatePoint(const FrameView &frame, const QPolygonF &polygon, const Map &map, Accumulator &acc)
{
    // Must precede the truncation, because clamping passes NaN through and NaN has no int value.
    if (!usableOutline(polygon))
        return false;
    const int x = truncated(polygon.first().x());
    const int y = truncated(polygon.first().y());
    if (!frame.contains(x, y) || frame.shielded(frame.index(x, y)))
        return false;
    acc.beginSamples(1);
    acc.add(x, y, map(frame.values[frame.index(x, y)]));
    return true;
}

template bool accumulatePoint(const FrameView &, const QPolygonF &, const AsIs &, Accumulator &);
template bool accumulatePoint(const FrameView &, const QPolygonF &, const Corrected &, Accumulator &);

} // namespace ToolStats
