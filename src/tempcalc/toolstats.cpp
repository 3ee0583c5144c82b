#include "tempcalc/toolstats.h"

#include "base/devicefamily.h"
#include "base/temptooltypes.h"
#include "tempcalc/atmosphere.h"

#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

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

int truncated(qreal v)
{
    return static_cast<int>(std::clamp(v, -kCoordinateLimit, kCoordinateLimit));
}

QPointF clamped(const QPointF &p)
{
    return { std::clamp(p.x(), -kCoordinateLimit, kCoordinateLimit),
             std::clamp(p.y(), -kCoordinateLimit, kCoordinateLimit) };
}

bool usableOutline(const QPolygonF &polygon)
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

    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    qint64 index(int x, int y) const { return qint64(y) * width + x; }
    bool shielded(qint64 i) const { return shield && shield[i]; }
};

// --- Lines -----------------------------------------------------------------------------------

int roundHalfUp(float v)
{
    return static_cast<int>(std::floor(v + 0.5f));
}

void rasterizeSegment(const QPointF &p0, const QPointF &p1, QVector<QPoint> &pixels)
{
    const int sx = truncated(p0.x());
    const int sy = truncated(p0.y());
    if (p0.x() == p1.x() && p0.y() == p1.y()) {
        pixels.append(QPoint(sx, sy));
        return;
    }
    const int dx = truncated(p1.x() - p0.x());
    const int dy = truncated(p1.y() - p0.y());
    if (dx == 0 && dy == 0) {
        pixels.append(QPoint(sx, sy));
        return;
    }
    const int adx = std::abs(dx);
    const int ady = std::abs(dy);
    const float k = float(ady) / float(adx);
    if (adx > ady) {
        for (int i = 0; i <= adx; ++i) {
            const float offset = float(i) * k;
            pixels.append(QPoint(dx > 0 ? sx + i : sx - i, roundHalfUp(dy > 0 ? sy + offset : sy - offset)));
        }
    } else {
        for (int i = 0; i <= ady; ++i) {
            const float offset = float(i) / k;
            pixels.append(QPoint(roundHalfUp(dx > 0 ? sx + offset : sx - offset), dy > 0 ? sy + i : sy - i));
        }
    }
}

// Pixels of a polyline, each joint listed once.
QVector<QPoint> polylinePixels(const QPolygonF &vertices)
{
    QVector<QPoint> pixels;
    if (vertices.isEmpty())
        return pixels;
    rasterizeSegment(vertices.at(0), vertices.size() > 1 ? vertices.at(1) : vertices.at(0), pixels);
    for (int i = 2; i < vertices.size(); ++i) {
        pixels.removeLast();
        rasterizeSegment(vertices.at(i - 1), vertices.at(i), pixels);
    }
    return pixels;
}

QPolygonF truncatedVertices(const QPolygonF &polygon)
{
    QPolygonF vertices;
    vertices.reserve(polygon.size());
    for (const QPointF &p : polygon)
        vertices.append(QPointF(truncated(p.x()), truncated(p.y())));
    return vertices;
}

template<typename Map>
void accumulateLine(const FrameView &frame, const QPolygonF &vertices, const Map &map, Accumulator &acc)
{
    QVector<QPoint> pixels = polylinePixels(vertices);
    pixels.erase(std::remove_if(pixels.begin(), pixels.end(),
                                [&frame](const QPoint &p) { return !frame.contains(p.x(), p.y()); }),
                 pixels.end());
    acc.beginSamples(pixels.size());
    for (const QPoint &p : qAsConst(pixels)) {
        const qint64 i = frame.index(p.x(), p.y());
        if (frame.shielded(i))
            acc.skip(p.x(), p.y());
        else
            acc.add(p.x(), p.y(), map(frame.values[i]));
    }
}

// --- Points ----------------------------------------------------------------------------------

// Returns false, leaving the result alone, when the point is shielded, outside the frame or has no vertex.
template<typename Map>
bool accumulatePoint(const FrameView &frame, const QPolygonF &polygon, const Map &map, Accumulator &acc)
{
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

// --- Areas -----------------------------------------------------------------------------------

// The pixels of one row of an area: the scan columns all become samples; only those from first
// to last may count, and of a free outline only where its mask flag is set.
struct AreaRow {
    int scanLeft = 0;
    int scanRight = -1;
    int first = 0;
    int last = -1;
    const bool *mask = nullptr; // mask[x - maskLeft] for x from first to last; nullptr: all inside
    int maskLeft = 0;
};

// The shape of a rectangle, ellipse or free outline: its box, truncated toward zero, and the
// inside span of each of its rows.
class AreaShape final {
public:
    AreaShape(int kind, const QPolygonF &polygon, EllipseTest ellipseTest, const QVector<bool> *mask = nullptr,
              const QRect &maskRect = QRect())
        : m_ellipseTest(ellipseTest)
        , m_mask(mask)
    {
        if ((kind != ToolRect && kind != ToolCircle && kind != ToolOutline) || !usableOutline(polygon))
            return;
        qreal minX = kCoordinateLimit, minY = kCoordinateLimit, maxX = -kCoordinateLimit, maxY = -kCoordinateLimit;
        for (const QPointF &vertex : polygon) {
            const QPointF p = clamped(vertex);
            minX = std::min(minX, p.x());
            minY = std::min(minY, p.y());
            maxX = std::max(maxX, p.x());
            maxY = std::max(maxY, p.y());
        }
        m_kind = kind;
        m_left = truncated(minX);
        m_top = truncated(minY);
        m_right = truncated(maxX);
        m_bottom = truncated(maxY);
        if (kind == ToolCircle) {
            const qreal width = maxX - minX;
            const qreal height = maxY - minY;
            m_cx = truncated(minX + width / 2);
            m_cy = truncated(minY + height / 2);
            m_rx2 = static_cast<qint64>(width * width / 4);
            m_ry2 = static_cast<qint64>(height * height / 4);
            // Narrower than 2 pixels: the ellipse is its box.
            if (m_rx2 == 0 || m_ry2 == 0)
                m_kind = ToolRect;
        } else if (kind == ToolOutline) {
            m_maskRect = maskRect.isEmpty() ? QRect(QPoint(m_left, m_top), QPoint(m_right, m_bottom)) : maskRect;
        }
    }

    // The pixels that become samples; a free outline's box edges never count.
    QRect scanRect(int frameWidth, int frameHeight) const
    {
        if (m_kind == kNone)
            return QRect();
        const int inset = m_kind == ToolOutline ? 1 : 0;
        return QRect(QPoint(m_left + inset, m_top + inset), QPoint(m_right - inset, m_bottom - inset))
            & QRect(0, 0, frameWidth, frameHeight);
    }

    // Row y of the scan rectangle: the columns that may count and, for a free outline, its mask row.
    AreaRow row(int y, const QRect &scan) const
    {
        AreaRow r;
        r.scanLeft = scan.left();
        r.scanRight = scan.right();
        r.first = scan.left();
        r.last = scan.right();
        if (m_kind == ToolCircle) {
            withEllipseTest([&](auto inside) { std::tie(r.first, r.last) = ellipseSpan(inside, y, r.first, r.last); });
        } else if (m_kind == ToolOutline) {
            outlineRow(y, r);
        }
        return r;
    }

private:
    static constexpr int kNone = -1;

    // The ellipse tests depend on x only through (x - cx)^2 and never decrease as it grows, so the
    // pixels of a row that pass are those within some distance of cx: found by bisection with the
    // test itself, they are exactly the pixels the test passes.
    template<typename Inside> std::pair<int, int> ellipseSpan(const Inside &inside, int y, int left, int right) const
    {
        const int reach = std::max(m_cx - left, right - m_cx);
        if (reach < 0 || !inside(m_cx, y))
            return { right + 1, right };
        int in = 0, out = reach + 1; // inside(cx + in) holds; cx + out is outside or beyond the scan
        while (out - in > 1) {
            const int mid = in + (out - in) / 2;
            if (inside(m_cx + mid, y))
                in = mid;
            else
                out = mid;
        }
        return { std::max(left, m_cx - in), std::min(right, m_cx + in) };
    }

    template<typename Visit> void withEllipseTest(Visit visit) const
    {
        const int cx = m_cx, cy = m_cy;
        const qint64 rx2 = m_rx2, ry2 = m_ry2;
        switch (m_ellipseTest) {
        case EllipseTest::RatioFloat: {
            const float frx2 = float(rx2), fry2 = float(ry2);
            visit([=](int x, int y) {
                const qint64 dx = x - cx, dy = y - cy;
                return float(dy * dy) / fry2 + float(dx * dx) / frx2 <= 1.0f;
            });
            return;
        }
        case EllipseTest::ProductFloat: {
            const float frx2 = float(rx2), fry2 = float(ry2), product = float(rx2 * ry2);
            visit([=](int x, int y) {
                const qint64 dx = x - cx, dy = y - cy;
                return float(dy * dy) * frx2 + float(dx * dx) * fry2 <= product;
            });
            return;
        }
        case EllipseTest::ProductInt64:
            visit([=](int x, int y) {
                const qint64 dx = x - cx, dy = y - cy;
                return dy * dy * rx2 + dx * dx * ry2 <= rx2 * ry2;
            });
            return;
        }
    }

    // The columns between the first and the last set flag of the mask row; a row outside the mask's
    // rectangle, or beyond a mask shorter than that rectangle, has none.
    void outlineRow(int y, AreaRow &r) const
    {
        const QRect &m = m_maskRect;
        r.last = r.first - 1;
        if (!m_mask || y < m.top() || y > m.bottom())
            return;
        const qint64 rowStart = qint64(y - m.top()) * m.width();
        const qint64 available = std::clamp<qint64>(m_mask->size() - rowStart, 0, m.width());
        if (available == 0)
            return;
        const bool *flags = m_mask->constData() + rowStart;
        int first = std::max(r.scanLeft, m.left());
        int last = int(std::min<qint64>(r.scanRight, m.left() + available - 1));
        while (first <= last && !flags[first - m.left()])
            ++first;
        while (last >= first && !flags[last - m.left()])
            --last;
        r.first = first;
        r.last = last;
        r.mask = flags;
        r.maskLeft = m.left();
    }

    int m_kind = kNone;
    EllipseTest m_ellipseTest;
    int m_left = 0, m_top = 0, m_right = 0, m_bottom = 0;
    int m_cx = 0, m_cy = 0;
    qint64 m_rx2 = 0, m_ry2 = 0;
    const QVector<bool> *m_mask = nullptr;
    QRect m_maskRect;
};

// One area as its rows are walked.
template<typename Map> struct AreaWalk {
    AreaWalk(const AreaShape &areaShape, const Map &areaMap, Accumulator &accumulator, const FrameView &frame)
        : shape(areaShape)
        , map(areaMap)
        , acc(accumulator)
        , scan(areaShape.scanRect(frame.width, frame.height))
    { }

    AreaShape shape;
    Map map;
    Accumulator &acc;
    QRect scan;
};

template<typename F> void withFlag(bool flag, F &&f)
{
    if (flag)
        f(std::true_type());
    else
        f(std::false_type());
}

bool anyShielded(const uchar *shieldRow, int first, int last)
{
    if (!shieldRow)
        return false;
    uchar any = 0;
    for (int x = first; x <= last; ++x)
        any |= shieldRow[x];
    return any != 0;
}

// What keeps pixels of a span from counting: the shield row (set only when the span holds a
// shielded pixel) and a free outline's mask row, flags[x - flagsLeft].
struct SpanMask {
    const uchar *shield = nullptr;
    const bool *flags = nullptr;
    int flagsLeft = 0;

    bool any() const { return shield || flags; }
    bool counts(int x) const { return !(shield && shield[x]) && (!flags || flags[x - flagsLeft]); }
};

// One row of one area: the samples before its span are written on construction, those after it
// by close(), which also hands the running figures back.
template<typename Map> class AreaRowWalk final {
public:
    AreaRowWalk(AreaWalk<Map> &area, const uchar *shieldRow, int y)
        : m_area(&area)
        , m_row(area.shape.row(y, area.scan))
        , m_running(area.acc.running())
        , m_y(y)
    {
        first = std::clamp(m_row.first, m_row.scanLeft, m_row.scanRight + 1);
        last = std::clamp(m_row.last, first - 1, m_row.scanRight);
        skipSamples(m_running, m_row.scanLeft, first - 1, y);
        mask.shield = anyShielded(shieldRow, first, last) ? shieldRow : nullptr;
        mask.flags = m_row.mask;
        mask.flagsLeft = m_row.maskLeft;
    }
    // A row that walks nothing.
    AreaRowWalk() = default;

    void close()
    {
        if (!m_area)
            return;
        skipSamples(m_running, last + 1, m_row.scanRight, m_y);
        m_area->acc.running() = m_running;
    }

    Running &running() { return m_running; }
    const Map *map() const { return m_area ? &m_area->map : nullptr; }

    int first = 0;
    int last = -1;
    SpanMask mask;

private:
    AreaWalk<Map> *m_area = nullptr;
    AreaRow m_row;
    Running m_running;
    int m_y = 0;
};

// The span of one area's row, four pixels at a time: with SSE2 the samples are stored as whole
// vectors and the extremes reduced in lanes, while the sum stays sequential. Where Masked, a pixel
// that does not count is stored as NaN and adds +0 to the sum, which leaves any sum unchanged
// that is not -0; a sum that starts at +0 never becomes -0 in round-to-nearest. finish() merges
// the lanes as a strict scan in order would: an improved extreme takes the first written sample
// holding it, with its bits.
template<typename Map, bool Masked> class SpanRun final {
public:
    SpanRun(AreaRowWalk<Map> &row, const float *values, int y, const Map &map)
        : m_r(row.running())
        , m_values(values)
        , m_x(row.first)
        , m_last(row.last)
        , m_y(y)
        , m_mask(row.mask)
        , m_map(map)
#if defined(__SSE2__)
        , m_start(m_r.next)
        , m_max(_mm_set1_ps(m_r.max))
        , m_min(_mm_set1_ps(m_r.min))
#endif
    { }

    bool hasFour() const { return m_x + 3 <= m_last; }

    void four()
    {
#if defined(__SSE2__)
        alignas(16) float t[4];
        for (int i = 0; i < 4; ++i)
            t[i] = m_map(m_values[m_x + i]);
        __m128 values = _mm_load_ps(t);
        __m128 forMax = values, forMin = values;
        if constexpr (Masked) {
            const __m128 keep = keptLanes();
            forMax = select(keep, values, _mm_set1_ps(-std::numeric_limits<float>::infinity()));
            forMin = select(keep, values, _mm_set1_ps(std::numeric_limits<float>::infinity()));
            _mm_store_ps(t, _mm_and_ps(keep, values));
            values = select(keep, values, _mm_set1_ps(kNaN));
            m_r.count += setLanes(keep);
        } else {
            m_r.count += 4;
        }
        m_r.sum += t[0];
        m_r.sum += t[1];
        m_r.sum += t[2];
        m_r.sum += t[3];
        m_max = _mm_max_ps(forMax, m_max);
        m_min = _mm_min_ps(forMin, m_min);
        storeFour(values);
        m_x += 4;
#else
        for (const int end = m_x + 4; m_x < end; ++m_x)
            sample(m_r, m_x, m_y, !Masked || m_mask.counts(m_x), m_values[m_x], m_map);
#endif
    }

    void finish()
    {
#if defined(__SSE2__)
        float lanes[2][4];
        _mm_storeu_ps(lanes[0], m_max);
        _mm_storeu_ps(lanes[1], m_min);
        float max = m_r.max, min = m_r.min;
        for (int lane = 0; lane < 4; ++lane) {
            max = lanes[0][lane] > max ? lanes[0][lane] : max;
            min = lanes[1][lane] < min ? lanes[1][lane] : min;
        }
        if (max > m_r.max) {
            const STempDataStruct &s = firstHolding(max);
            m_r.max = s.temp;
            m_r.maxPos = QPoint(s.x, s.y);
        }
        if (min < m_r.min) {
            const STempDataStruct &s = firstHolding(min);
            m_r.min = s.temp;
            m_r.minPos = QPoint(s.x, s.y);
        }
#endif
        for (; m_x <= m_last; ++m_x)
            sample(m_r, m_x, m_y, !Masked || m_mask.counts(m_x), m_values[m_x], m_map);
    }

private:
#if defined(__SSE2__)
    static __m128 select(__m128 mask, __m128 a, __m128 b)
    {
        return _mm_or_ps(_mm_and_ps(mask, a), _mm_andnot_ps(mask, b));
    }

    // All ones in the lanes of four bytes that are zero.
    static __m128 zeroBytes(const void *bytes)
    {
        std::int32_t four = 0;
        std::memcpy(&four, bytes, sizeof four);
        const __m128i wide = _mm_unpacklo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(four), _mm_setzero_si128()),
                                                _mm_setzero_si128());
        return _mm_castsi128_ps(_mm_cmpeq_epi32(wide, _mm_setzero_si128()));
    }

    __m128 keptLanes() const
    {
        __m128 keep = _mm_castsi128_ps(_mm_set1_epi32(-1));
        if (m_mask.shield)
            keep = zeroBytes(m_mask.shield + m_x);
        if (m_mask.flags)
            keep = _mm_andnot_ps(zeroBytes(m_mask.flags + (m_x - m_mask.flagsLeft)), keep);
        return keep;
    }

    // Samples {x, y, t} of x .. x + 3 as three 16-byte stores.
    void storeFour(__m128 values)
    {
        const __m128i xs = _mm_add_epi32(_mm_set1_epi32(m_x), _mm_set_epi32(3, 2, 1, 0));
        const __m128i ys = _mm_set1_epi32(m_y);
        const __m128i ts = _mm_castps_si128(values);
        const __m128i xy0 = _mm_unpacklo_epi32(xs, ys); // x0 y x1 y
        const __m128i xy1 = _mm_unpackhi_epi32(xs, ys); // x2 y x3 y
        const __m128i tx = _mm_unpacklo_epi32(ts, _mm_add_epi32(xs, _mm_set1_epi32(1))); // t0 x1 t1 x2
        const __m128i yt = _mm_unpacklo_epi32(ys, _mm_srli_si128(ts, 4)); // y t1 y t2
        const __m128i tx3 = _mm_unpacklo_epi32(_mm_srli_si128(ts, 8), _mm_srli_si128(xs, 12)); // t2 x3 t3 0
        const __m128i yt3 = _mm_unpackhi_epi32(ys, ts); // y t2 y t3
        auto *out = reinterpret_cast<float *>(m_r.next);
        _mm_storeu_ps(out, _mm_movelh_ps(_mm_castsi128_ps(xy0), _mm_castsi128_ps(tx)));
        _mm_storeu_ps(out + 4, _mm_movelh_ps(_mm_castsi128_ps(yt), _mm_castsi128_ps(xy1)));
        _mm_storeu_ps(out + 8, _mm_shuffle_ps(_mm_castsi128_ps(tx3), _mm_castsi128_ps(yt3), _MM_SHUFFLE(3, 2, 1, 0)));
        m_r.next += 4;
    }

    const STempDataStruct &firstHolding(float value) const
    {
        const STempDataStruct *s = m_start;
        while (!(s->temp == value))
            ++s;
        return *s;
    }
#endif

    Running &m_r;
    const float *m_values;
    int m_x;
    int m_last;
    int m_y;
    SpanMask m_mask;
    const Map &m_map;
#if defined(__SSE2__)
    const STempDataStruct *m_start;
    __m128 m_max;
    __m128 m_min;
#endif
};

// Two spans, their groups of four interleaved: the sums of different areas depend on nothing of
// each other, so the processor overlaps their additions. Each area's samples keep their order.
template<typename Map, bool MaskedA, bool MaskedB>
void walkSpans(AreaRowWalk<Map> &a, AreaRowWalk<Map> &b, const float *values, int y)
{
    SpanRun<Map, MaskedA> runA(a, values, y, *a.map());
    SpanRun<Map, MaskedB> runB(b, values, y, b.map() ? *b.map() : *a.map());
    while (runA.hasFour() && runB.hasFour()) {
        runA.four();
        runB.four();
    }
    while (runA.hasFour())
        runA.four();
    while (runB.hasFour())
        runB.four();
    runA.finish();
    runB.finish();
}

// A row of one area, or of two at once.
template<typename Map>
void walkRows(AreaWalk<Map> &a, AreaWalk<Map> *b, const float *values, const uchar *shieldRow, int y)
{
    AreaRowWalk<Map> rowA(a, shieldRow, y);
    AreaRowWalk<Map> rowB = b ? AreaRowWalk<Map>(*b, shieldRow, y) : AreaRowWalk<Map>();
    withFlag(rowA.mask.any(), [&](auto maskedA) {
        withFlag(rowB.mask.any(), [&](auto maskedB) {
            walkSpans<Map, decltype(maskedA)::value, decltype(maskedB)::value>(rowA, rowB, values, y);
        });
    });
    rowA.close();
    rowB.close();
}

// Every area in one pass over the rows, two areas of a row at a time. An area's samples are its
// scan rectangle's pixels in row-major order, reserved once.
template<typename Map> void accumulateAreas(const FrameView &frame, std::vector<AreaWalk<Map>> &areas)
{
    int top = std::numeric_limits<int>::max(), bottom = std::numeric_limits<int>::min();
    for (AreaWalk<Map> &area : areas) {
        if (area.scan.isEmpty())
            continue;
        area.acc.beginSamples(area.scan.width() * area.scan.height());
        top = std::min(top, area.scan.top());
        bottom = std::max(bottom, area.scan.bottom());
    }
    std::vector<AreaWalk<Map> *> active;
    active.reserve(areas.size());
    for (int y = top; y <= bottom; ++y) {
        active.clear();
        for (AreaWalk<Map> &area : areas) {
            if (!area.scan.isEmpty() && y >= area.scan.top() && y <= area.scan.bottom())
                active.push_back(&area);
        }
        const qint64 rowStart = frame.index(0, y);
        const float *values = frame.values + rowStart;
        const uchar *shieldRow = frame.shield ? frame.shield + rowStart : nullptr;
        std::size_t k = 0;
        for (; k + 1 < active.size(); k += 2)
            walkRows(*active[k], active[k + 1], values, shieldRow, y);
        if (k < active.size())
            walkRows(*active[k], static_cast<AreaWalk<Map> *>(nullptr), values, shieldRow, y);
    }
}

template<typename Map>
void accumulateArea(const FrameView &frame, const AreaShape &shape, const Map &map, Accumulator &acc)
{
    std::vector<AreaWalk<Map>> areas;
    areas.emplace_back(shape, map, acc, frame);
    accumulateAreas(frame, areas);
}

AreaShape shapeOf(const SendTempToolInfo &tool, EllipseTest test)
{
    return AreaShape(tool.toolType, tool.polygon, test, &tool.isContineMatrix, tool.maskRect);
}

// --- Frame figures ---------------------------------------------------------------------------

enum class PositionStart { Origin, Caller };

// Rows as the frame figures read them: the frame's own rows, or corrected copies.
template<typename Map> class RowSource final {
public:
    RowSource(const FrameView &frame, const Map &map)
        : m_frame(frame)
        , m_map(map)
    {
        if (!std::is_same<Map, AsIs>::value)
            m_buffer.resize(std::size_t(frame.width));
    }

    const float *row(int y)
    {
        const float *values = m_frame.values + m_frame.index(0, y);
        if (std::is_same<Map, AsIs>::value)
            return values;
        for (int x = 0; x < m_frame.width; ++x)
            m_buffer[std::size_t(x)] = m_map(values[x]);
        return m_buffer.data();
    }

private:
    const FrameView &m_frame;
    const Map &m_map;
    std::vector<float> m_buffer;
};

// The frame's double sum may be taken in any order while every order gives the same bits. Every
// finite float is a whole multiple of u, the unit in the last place of the smallest nonzero
// magnitude summed; while count x largest magnitude stays below 2^52 u (a factor 2 below the
// exact bound, for the rounding of that product), every partial sum of any order is a multiple of
// u below 2^53 u and so exact in double. The sum starts at +0, and no exact partial sum becomes -0.
class ExactSumBound final {
public:
    // Takes the figures of the next values; returns whether the bound holds for everything so far.
    // Once it fails it stays failed.
    bool admit(float largest, float smallestNonzero, qint64 count, bool finite)
    {
        if (!m_holds)
            return false;
        m_largest = std::max(m_largest, largest);
        m_smallest = std::min(m_smallest, smallestNonzero);
        m_count += count;
        if (!finite) {
            m_holds = false;
        } else if (m_smallest < std::numeric_limits<float>::infinity()) {
            int exponent = 0;
            std::frexp(m_smallest, &exponent); // smallest = f 2^exponent, f in [0.5, 1)
            const int ulpExponent = std::max(exponent - 24, -149);
            m_holds = double(m_count) * double(m_largest) < std::ldexp(1.0, 52 + ulpExponent);
        }
        return m_holds;
    }

private:
    float m_largest = 0.0f;
    float m_smallest = std::numeric_limits<float>::infinity();
    qint64 m_count = 0;
    bool m_holds = true;
};

// One row's extremes (against the running ones), its unshielded count, and its sum in any order
// with the smallest nonzero magnitude for the exactness bound.
struct RowScan {
    float absMax = kMaxSearchStart;
    float absMin = kMinSearchStart;
    float max = kMaxSearchStart;
    float min = kMinSearchStart;
    double anyOrderSum = 0.0;
    int counted = 0;
    float smallestNonzero = std::numeric_limits<float>::infinity();

    // Every unshielded value lies between min and max (which include their start values).
    float largestMagnitude() const { return std::max(std::fabs(max), std::fabs(min)); }
    // A NaN or infinite value makes the double sum of floats NaN or infinite; nothing else can.
    bool finite() const { return std::isfinite(anyOrderSum); }
};

float smallestNonzeroMagnitude(const float *row, const uchar *shieldRow, int width)
{
    float smallest = std::numeric_limits<float>::infinity();
    for (int x = 0; x < width; ++x) {
        const float magnitude = std::fabs(row[x]);
        if (!(shieldRow && shieldRow[x]) && magnitude > 0.0f)
            smallest = std::min(smallest, magnitude);
    }
    return smallest;
}

#if defined(__SSE2__)
// Lane figures of a row's groups of four. Per lane _mm_max_ps(a, m) is a > m ? a : m and
// _mm_min_ps(a, m) is a < m ? a : m, the scalar expressions of the tail; which value wins does not
// depend on the order lanes or sets of lanes are combined. Shielded lanes take part as -inf,
// +inf and +0; groups of four without one skip the masking.
struct RowLanes {
    explicit RowLanes(const RowScan &scan)
        : absMax(_mm_set1_ps(scan.absMax))
        , absMin(_mm_set1_ps(scan.absMin))
        , max(_mm_set1_ps(scan.max))
        , min(_mm_set1_ps(scan.min))
    { }

    void add(const float *values, const uchar *shield)
    {
        constexpr float kInf = std::numeric_limits<float>::infinity();
        const __m128 t = _mm_loadu_ps(values);
        absMax = _mm_max_ps(t, absMax);
        absMin = _mm_min_ps(t, absMin);
        std::int32_t bytes = 0;
        if (shield)
            std::memcpy(&bytes, shield, sizeof bytes);
        const __m128 magnitudeBits = _mm_castsi128_ps(_mm_set1_epi32(0x7fffffff));
        __m128 kept = t, forMax = t, forMin = t, magnitude = _mm_and_ps(t, magnitudeBits);
        if (bytes != 0) {
            const __m128i wide = _mm_unpacklo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(bytes), _mm_setzero_si128()),
                                                    _mm_setzero_si128());
            const __m128 keep = _mm_castsi128_ps(_mm_cmpeq_epi32(wide, _mm_setzero_si128()));
            shielded += 4 - setLanes(keep);
            kept = _mm_and_ps(keep, t);
            forMax = _mm_or_ps(kept, _mm_andnot_ps(keep, _mm_set1_ps(-kInf)));
            forMin = _mm_or_ps(kept, _mm_andnot_ps(keep, _mm_set1_ps(kInf)));
            magnitude = _mm_or_ps(_mm_and_ps(keep, magnitude), _mm_andnot_ps(keep, _mm_set1_ps(kInf)));
        }
        max = _mm_max_ps(forMax, max);
        min = _mm_min_ps(forMin, min);
        smallest = _mm_min_ps(magnitude, smallest);
        sumLow = _mm_add_pd(sumLow, _mm_cvtps_pd(kept));
        sumHigh = _mm_add_pd(sumHigh, _mm_cvtps_pd(_mm_movehl_ps(kept, kept)));
    }

    void merge(const RowLanes &other)
    {
        absMax = _mm_max_ps(other.absMax, absMax);
        absMin = _mm_min_ps(other.absMin, absMin);
        max = _mm_max_ps(other.max, max);
        min = _mm_min_ps(other.min, min);
        smallest = _mm_min_ps(other.smallest, smallest);
        sumLow = _mm_add_pd(sumLow, other.sumLow);
        sumHigh = _mm_add_pd(sumHigh, other.sumHigh);
        shielded += other.shielded;
    }

    // Into the scan's figures; returns the smallest magnitude, zero included.
    float reduce(RowScan &scan) const
    {
        float lanes[5][4];
        _mm_storeu_ps(lanes[0], absMax);
        _mm_storeu_ps(lanes[1], absMin);
        _mm_storeu_ps(lanes[2], max);
        _mm_storeu_ps(lanes[3], min);
        _mm_storeu_ps(lanes[4], smallest);
        double sums[2];
        _mm_storeu_pd(sums, _mm_add_pd(sumLow, sumHigh));
        float smallestMagnitude = std::numeric_limits<float>::infinity();
        for (int lane = 0; lane < 4; ++lane) {
            scan.absMax = lanes[0][lane] > scan.absMax ? lanes[0][lane] : scan.absMax;
            scan.absMin = lanes[1][lane] < scan.absMin ? lanes[1][lane] : scan.absMin;
            scan.max = lanes[2][lane] > scan.max ? lanes[2][lane] : scan.max;
            scan.min = lanes[3][lane] < scan.min ? lanes[3][lane] : scan.min;
            smallestMagnitude = std::min(smallestMagnitude, lanes[4][lane]);
        }
        scan.anyOrderSum = sums[0] + sums[1];
        return smallestMagnitude;
    }

    __m128 absMax, absMin, max, min;
    __m128 smallest = _mm_set1_ps(std::numeric_limits<float>::infinity());
    __m128d sumLow = _mm_setzero_pd(), sumHigh = _mm_setzero_pd();
    int shielded = 0;
};
#endif

void scanRowValues(const float *row, const uchar *shieldRow, int width, RowScan &scan)
{
    int x = 0;
    int shielded = 0;
    // Zero magnitudes take part in the vector minimum; a row where it ends at zero is looked at again.
    float smallestMagnitude = std::numeric_limits<float>::infinity();
#if defined(__SSE2__)
    // Two sets of lanes, eight pixels a step, so that their chains overlap.
    RowLanes even(scan), odd(scan);
    for (; x + 8 <= width; x += 8) {
        even.add(row + x, shieldRow ? shieldRow + x : nullptr);
        odd.add(row + x + 4, shieldRow ? shieldRow + x + 4 : nullptr);
    }
    for (; x + 4 <= width; x += 4)
        even.add(row + x, shieldRow ? shieldRow + x : nullptr);
    even.merge(odd);
    smallestMagnitude = even.reduce(scan);
    shielded = even.shielded;
#endif
    for (; x < width; ++x) {
        const float t = row[x];
        scan.absMax = t > scan.absMax ? t : scan.absMax;
        scan.absMin = t < scan.absMin ? t : scan.absMin;
        if (shieldRow && shieldRow[x]) {
            ++shielded;
            continue;
        }
        scan.max = t > scan.max ? t : scan.max;
        scan.min = t < scan.min ? t : scan.min;
        scan.anyOrderSum += double(t);
        smallestMagnitude = std::min(smallestMagnitude, std::fabs(t));
    }
    scan.counted = width - shielded;
    scan.smallestNonzero
        = smallestMagnitude == 0.0f ? smallestNonzeroMagnitude(row, shieldRow, width) : smallestMagnitude;
}

// One row's part of the frame figures. Every result equals that of visiting the row's pixels
// one by one in order with strict comparisons and one running sum: the extremes are reduced
// first and their first position looked up only when they improve; the sum is added in any
// order while the bound proves every order exact, and pixel by pixel otherwise.
void scanRow(const float *row, const uchar *shieldRow, int width, int y, FrameStats &stats, float &max, float &min,
             float &absMax, float &absMin, double &sum, qint64 &count, ExactSumBound &bound)
{
    RowScan scan;
    scan.absMax = absMax;
    scan.absMin = absMin;
    scan.max = max;
    scan.min = min;
    scanRowValues(row, shieldRow, width, scan);
    if (bound.admit(scan.largestMagnitude(), scan.smallestNonzero, scan.counted, scan.finite())) {
        sum += scan.anyOrderSum;
    } else {
        for (int x = 0; x < width; ++x)
            sum += shieldRow && shieldRow[x] ? 0.0 : double(row[x]);
    }
    const auto first = [&](float value, bool unshieldedOnly) {
        int x = 0;
#if defined(__SSE2__)
        // Groups of four without an equal value hold no candidate.
        const __m128 wanted = _mm_set1_ps(value);
        while (x + 4 <= width && _mm_movemask_ps(_mm_cmpeq_ps(_mm_loadu_ps(row + x), wanted)) == 0)
            x += 4;
#endif
        while (!(row[x] == value) || (unshieldedOnly && shieldRow && shieldRow[x]))
            ++x;
        return x;
    };
    // Take the first pixel holding the improved extreme, as a strict scan in order would.
    if (scan.absMax > absMax)
        absMax = row[first(scan.absMax, false)];
    if (scan.absMin < absMin)
        absMin = row[first(scan.absMin, false)];
    if (scan.max > max) {
        const int x = first(scan.max, true);
        max = row[x];
        stats.maxPos = QPoint(x, y);
    }
    if (scan.min < min) {
        const int x = first(scan.min, true);
        min = row[x];
        stats.minPos = QPoint(x, y);
    }
    count += scan.counted;
}

template<typename Map>
void scanFrame(const FrameView &frame, int n, const Map &map, PositionStart positions, FrameStats &stats)
{
    float max = kMaxSearchStart, min = kMinSearchStart, absMax = kMaxSearchStart, absMin = kMinSearchStart;
    if (positions == PositionStart::Origin) {
        stats.maxPos = QPoint(0, 0);
        stats.minPos = QPoint(0, 0);
    }
    double centerSum = 0.0, sum = 0.0;
    qint64 centerCount = 0, count = 0;
    const QRect window
        = centerWindowRect(frame.width / 2, frame.height / 2, n) & QRect(0, 0, frame.width, frame.height);
    RowSource<Map> rows(frame, map);
    ExactSumBound bound;
    for (int y = 0; y < frame.height; ++y) {
        const float *row = rows.row(y);
        const uchar *shieldRow = frame.shield ? frame.shield + frame.index(0, y) : nullptr;
        scanRow(row, shieldRow, frame.width, y, stats, max, min, absMax, absMin, sum, count, bound);
        // The centre sum is a sum of its own: adding its pixels after the row keeps their order.
        if (y >= window.top() && y <= window.bottom()) {
            for (int x = window.left(); x <= window.right(); ++x) {
                if (!(shieldRow && shieldRow[x])) {
                    centerSum += row[x];
                    ++centerCount;
                }
            }
        }
    }
    stats.max = max;
    stats.min = min;
    stats.absMax = absMax;
    stats.absMin = absMin;
    stats.centerMean = centerCount > 0 ? centerSum / double(centerCount) : std::numeric_limits<double>::quiet_NaN();
    stats.mean = count > 0 ? sum / double(count) : std::numeric_limits<double>::quiet_NaN();
}

double nanIf(double value, double untouched)
{
    return value == untouched ? std::numeric_limits<double>::quiet_NaN() : value;
}

// --- All tools -------------------------------------------------------------------------------

template<typename FrameMap, typename ToolMap>
FrameStats toolStats(const FrameView &frame, const QVector<SendTempToolInfo> &tools, int n, const Rules &rules,
                     const FrameMap &frameMap, ToolMap toolMap, QVector<SendTempToolResult> &results,
                     ToolSampleRecycler *recycler)
{
    QVector<const SendTempToolInfo *> points, lines, areas;
    for (const SendTempToolInfo &tool : tools) {
        if (tool.toolType == ToolPoint)
            points.append(&tool);
        else if (tool.toolType == ToolLine)
            lines.append(&tool);
        else
            areas.append(&tool);
    }
    results.reserve(results.size() + tools.size());

    for (const SendTempToolInfo *tool : qAsConst(points)) {
        SendTempToolResult result = emptyResult(tool->toolType, tool->toolIndex, tool->timestamp);
        Accumulator acc(result, recycler);
        if (accumulatePoint(frame, tool->polygon, toolMap(*tool), acc))
            acc.close(rules.empty);
        results.append(result);
    }

    for (const SendTempToolInfo *tool : qAsConst(lines)) {
        SendTempToolResult result = emptyResult(tool->toolType, tool->toolIndex, tool->timestamp);
        Accumulator acc(result, recycler);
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
        accumulators[i].close(rules.empty);
        results.append(std::move(areaResults[i]));
    }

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

QRect centerWindowRect(int cx, int cy, int n)
{
    if (n <= 0)
        return QRect(QPoint(0, 0), QPoint(0, 0));
    const double root = std::sqrt(double(n));
    int d = static_cast<int>(root);
    if (d * d != n)
        d = std::max(1, static_cast<int>(std::lround(root)));
    const int e = d / 2;
    return QRect(QPoint(cx - e, cy - e), QPoint(cx + d - e - 1, cy + d - e - 1));
}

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

FrameStats computeToolStats(const float *frame, const uchar *shield, int width, int height,
                            const QVector<SendTempToolInfo> &tools, int n, QVector<SendTempToolResult> &results,
                            ToolSampleRecycler *recycler)
{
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
    singleToolStats(view, kind, polygon, AreaShape(areaKind, polygon, EllipseTest::ProductFloat), AsIs(), result);
}

void computeSingleToolStatsCorrected(const float *frame, const uchar *shield, int width, int height, qint64 timestamp,
                                     const SendTempToolInfo &tool, const TempCorrectionBlock &correction,
                                     SendTempToolResult &result)
{
    result.toolType = tool.toolType;
    result.toolIndex = tool.toolIndex;
    result.timestamp = timestamp;
    const FrameView view { frame, shield, std::max(width, 0), std::max(height, 0) };
    const AreaShape shape = shapeOf(tool, EllipseTest::ProductInt64);
    if (isNotFamilyA(correction.devType))
        singleToolStats(view, tool.toolType, tool.polygon, shape, Corrected(correction.emissivity, correction), result);
    else
        singleToolStats(view, tool.toolType, tool.polygon, shape, AsIs(), result);
}

void computeFrameStats(const float *frame, const uchar *shield, int width, int height, int n, FrameStats &stats)
{
    const FrameView view { frame, shield, std::max(width, 0), std::max(height, 0) };
    scanFrame(view, n, AsIs(), PositionStart::Caller, stats);
}

FrameStatsBrief computeFrameStatsBrief(const float *frame, const uchar *shield, int width, int height, int n)
{
    FrameStats stats;
    computeFrameStats(frame, shield, width, height, n, stats);
    return { stats.max, stats.min, stats.centerMean };
}

FrameMaxMin frameMaxMin(const float *frame, int width, int height)
{
    FrameMaxMin result;
    const qint64 count = width > 0 && height > 0 ? qint64(width) * height : 0;
    for (qint64 i = 0; i < count; ++i) {
        if (frame[i] > result.max)
            result.max = frame[i];
        if (frame[i] < result.min)
            result.min = frame[i];
    }
    return result;
}
