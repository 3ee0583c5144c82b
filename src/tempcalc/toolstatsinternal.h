#pragma once

// Pieces the parts of the tool statistics share: the pixel maps, the accumulator of one tool's
// samples and figures, the frame as the walkers read it, and the entry of each part.

#include "base/simdlevel.h"
#include "base/temptooltypes.h"
#include "tempcalc/atmosphere.h"
#include "tempcalc/toolstats.h"

#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace ToolStats {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

#if defined(__SSE2__)
// The set lanes of a _mm_movemask_ps result, without the popcount instruction baseline x86-64 lacks.
inline int setLanes(__m128 mask)
{
    constexpr unsigned char kLanes[16] = { 0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4 };
    return kLanes[_mm_movemask_ps(mask)];
}
#endif
// Coordinates are clamped to this many pixels so that no geometry can overflow the integer arithmetic.
constexpr qreal kCoordinateLimit = 16384.0;

inline int truncated(qreal v)
{
    return static_cast<int>(std::clamp(v, -kCoordinateLimit, kCoordinateLimit));
}

inline QPointF clamped(const QPointF &p)
{
    return { std::clamp(p.x(), -kCoordinateLimit, kCoordinateLimit),
             std::clamp(p.y(), -kCoordinateLimit, kCoordinateLimit) };
}

inline bool usableOutline(const QPolygonF &polygon)
{
    return !polygon.isEmpty() && std::all_of(polygon.cbegin(), polygon.cend(), [](const QPointF &p) {
        return std::isfinite(p.x()) && std::isfinite(p.y());
    });
}

// Pixel values as the statistics use them: as they are, or corrected into object temperatures.
struct AsIs {
    float operator()(float v) const { return v; }
};

struct Corrected {
    Corrected(float emissivity, const TempCorrectionBlock &block)
        : correction(emissivity, block.reflectedTemp, block.atmosphereTemp, block.transmittance)
    { }
    float operator()(float v) const { return correction.apply(v); }
    EmissivityCorrection correction;
};

enum class EllipseTest {
    RatioFloat, // (y - cy)^2 / ry2 + (x - cx)^2 / rx2 <= 1 in single precision
    ProductFloat, // (y - cy)^2 * rx2 + (x - cx)^2 * ry2 <= rx2 * ry2 in single precision
    ProductInt64, // the same in 64-bit integers
};

// What a line or area result holds when no pixel counted (its average is always NaN then).
enum class EmptyExtremes {
    NaN, // maximum and minimum NaN
    Keep, // maximum and minimum keep their start values
    Reset, // maximum -1000, minimum 10000
};

// The running figures of one tool: the next sample to write, extremes with their positions and
// the single-precision sum. Walkers copy it into a local for a row, so that it stays in registers
// while the samples are stored, and copy it back after.
struct Running {
    STempDataStruct *next = nullptr;
    float max = kMaxSearchStart;
    float min = kMinSearchStart;
    QPoint maxPos;
    QPoint minPos;
    float sum = 0.0f;
    int count = 0;
};

// One sample: NaN when the pixel does not count, else the mapped value, which updates the
// extremes (strictly) and the sum.
template<typename Map> inline void sample(Running &r, int x, int y, bool counts, float value, const Map &map)
{
    if (!counts) {
        *r.next++ = STempDataStruct { x, y, kNaN };
        return;
    }
    const float t = map(value);
    *r.next++ = STempDataStruct { x, y, t };
    if (t > r.max) {
        r.max = t;
        r.maxPos = QPoint(x, y);
    }
    if (t < r.min) {
        r.min = t;
        r.minPos = QPoint(x, y);
    }
    r.sum += t;
    ++r.count;
}

inline void skipSamples(Running &r, int first, int last, int y)
{
    for (int x = first; x <= last; ++x)
        *r.next++ = STempDataStruct { x, y, kNaN };
}

// Collects one tool's samples, extremes and sum into its result. The samples of a pass are
// announced first so that they are written without growing the vector pixel by pixel; every
// announced sample is then written, so a recycled list needs no clearing.
class Accumulator final {
public:
    explicit Accumulator(SendTempToolResult &result, ToolSampleRecycler *recycler = nullptr)
        : m_result(result)
        , m_recycler(recycler)
    {
        m_running.max = result.max;
        m_running.min = result.min;
        m_running.maxPos = result.maxPos;
        m_running.minPos = result.minPos;
    }

    void beginSamples(int count)
    {
        const int used = m_result.tempDatas.size();
        if (used == 0 && m_recycler)
            m_result.tempDatas = m_recycler->take(count);
        else
            m_result.tempDatas.resize(used + count);
        m_running.next = m_result.tempDatas.data() + used;
    }
    void skip(int x, int y) { *m_running.next++ = STempDataStruct { x, y, kNaN }; }
    void add(int x, int y, float t) { sample(m_running, x, y, true, t, AsIs()); }
    Running &running() { return m_running; }

    void close(EmptyExtremes empty)
    {
        const Running &r = m_running;
        m_result.sampleCount += r.count;
        if (r.count > 0) {
            m_result.max = r.max;
            m_result.min = r.min;
            m_result.maxPos = r.maxPos;
            m_result.minPos = r.minPos;
            m_result.avg = r.sum / float(r.count);
            return;
        }
        m_result.avg = kNaN;
        if (empty == EmptyExtremes::NaN) {
            m_result.max = kNaN;
            m_result.min = kNaN;
        } else if (empty == EmptyExtremes::Reset) {
            m_result.max = kMaxSearchStart;
            m_result.min = kMinSearchStart;
        }
    }

private:
    SendTempToolResult &m_result;
    ToolSampleRecycler *m_recycler;
    Running m_running;
};

struct FrameView {
    const float *values = nullptr;
    const uchar *shield = nullptr;
    int width = 0;
    int height = 0;
    // The widest vector instructions the frame figures may use.
    SimdLevel simdLevel = hostSimdLevel();

    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    qint64 index(int x, int y) const { return qint64(y) * width + x; }
    bool shielded(qint64 i) const { return shield && shield[i]; }
};

// Lines: the vertices truncated toward zero, and the samples of the polyline through them.
QPolygonF truncatedVertices(const QPolygonF &polygon);
template<typename Map>
void accumulateLine(const FrameView &frame, const QPolygonF &vertices, const Map &map, Accumulator &acc);

// Points: returns false, leaving the result alone, when the point is shielded, outside the frame or
// has no vertex.
template<typename Map>
bool accumulatePoint(const FrameView &frame, const QPolygonF &polygon, const Map &map, Accumulator &acc);

// Frame figures.
enum class PositionStart { Origin, Caller };
template<typename Map>
void scanFrame(const FrameView &frame, int n, const Map &map, PositionStart positions, FrameStats &stats);

} // namespace ToolStats
