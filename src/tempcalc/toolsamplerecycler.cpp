#include "tempcalc/toolstats.h"

#include <cstdint>
#include <iterator>
#include <limits>
#include <utility>

namespace {

// True when no other copy of samples exists; then none can appear. The copy made and dropped on the
// way is a read-modify-write of the reference count, which orders the reads of the holder that let
// go last before the caller's writes (a relaxed check alone would not).
bool soleCopy(const QVector<STempDataStruct> &samples)
{
    if (!samples.isDetached())
        return false;
    const QVector<STempDataStruct> probe(samples);
    return !probe.isEmpty();
}

} // namespace

ToolSampleRecycler::ToolSampleRecycler() = default;
ToolSampleRecycler::~ToolSampleRecycler() = default;

void ToolSampleRecycler::recycle(const QVector<SendTempToolResult> &results)
{
    // Enough frames for a display that still holds one or two older results.
    constexpr std::uint64_t kKeptFrames = 3;
    ++m_generation;
    for (auto it = m_spares.begin(); it != m_spares.end();)
        it = m_generation - it->second.generation > kKeptFrames ? m_spares.erase(it) : std::next(it);
    for (const SendTempToolResult &result : results) {
        if (!result.tempDatas.isEmpty())
            m_spares.emplace(result.tempDatas.size(), Spare { result.tempDatas, m_generation });
    }
}

QVector<STempDataStruct> ToolSampleRecycler::take(int count)
{
    // The shortest fitting list, and none much longer, so that a small tool keeps no large area's memory.
    const int longest
        = count > (std::numeric_limits<int>::max() - 64) / 2 ? std::numeric_limits<int>::max() : 2 * count + 64;
    for (auto it = m_spares.lower_bound(count); it != m_spares.end() && it->first <= longest; ++it) {
        if (!soleCopy(it->second.samples))
            continue;
        QVector<STempDataStruct> samples = std::move(it->second.samples);
        m_spares.erase(it);
        samples.resize(count);
        return samples;
    }
    return QVector<STempDataStruct>(count);
}
