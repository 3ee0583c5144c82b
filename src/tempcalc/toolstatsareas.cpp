#include "tempcalc/toolstatsareas.h"

#include <cstdint>
#include <cstring>
#include <tuple>
#include <type_traits>

namespace ToolStats {

namespace {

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

    bool hasFour() const
    {
        return m_x + 3 <= m_last;
    }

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
        const __m128i wide
            = _mm_unpacklo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(four), _mm_setzero_si128()), _mm_setzero_si128());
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

} // namespace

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

template void accumulateAreas(const FrameView &, std::vector<AreaWalk<AsIs>> &);
template void accumulateAreas(const FrameView &, std::vector<AreaWalk<Corrected>> &);
template void accumulateArea(const FrameView &, const AreaShape &, const AsIs &, Accumulator &);
template void accumulateArea(const FrameView &, const AreaShape &, const Corrected &, Accumulator &);

} // namespace ToolStats
