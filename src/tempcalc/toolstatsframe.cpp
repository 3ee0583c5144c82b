#include "tempcalc/toolstatsinternal.h"

#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

#if defined(THERMAL_AVX2_KERNELS)
#include <immintrin.h>
#endif

using namespace ToolStats;

namespace ToolStats {

namespace {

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

// The lanes' extremes (absMax, absMin, max, min) into the scan's; returns the smallest of the
// lanes' smallest magnitudes.
template<int Lanes> float foldLanes(const float (&lanes)[5][Lanes], RowScan &scan)
{
    float smallestMagnitude = std::numeric_limits<float>::infinity();
    for (int lane = 0; lane < Lanes; ++lane) {
        scan.absMax = lanes[0][lane] > scan.absMax ? lanes[0][lane] : scan.absMax;
        scan.absMin = lanes[1][lane] < scan.absMin ? lanes[1][lane] : scan.absMin;
        scan.max = lanes[2][lane] > scan.max ? lanes[2][lane] : scan.max;
        scan.min = lanes[3][lane] < scan.min ? lanes[3][lane] : scan.min;
        smallestMagnitude = std::min(smallestMagnitude, lanes[4][lane]);
    }
    return smallestMagnitude;
}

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
        scan.anyOrderSum = sums[0] + sums[1];
        return foldLanes(lanes, scan);
    }

    __m128 absMax, absMin, max, min;
    __m128 smallest = _mm_set1_ps(std::numeric_limits<float>::infinity());
    __m128d sumLow = _mm_setzero_pd(), sumHigh = _mm_setzero_pd();
    int shielded = 0;
};
#endif

#if defined(THERMAL_AVX2_KERNELS)
// RowLanes eight lanes wide; the same rules.
struct WideRowLanes {
    __attribute__((target("avx2"))) explicit WideRowLanes(const RowScan &scan)
        : absMax(_mm256_set1_ps(scan.absMax))
        , absMin(_mm256_set1_ps(scan.absMin))
        , max(_mm256_set1_ps(scan.max))
        , min(_mm256_set1_ps(scan.min))
        , smallest(_mm256_set1_ps(std::numeric_limits<float>::infinity()))
        , sumLow(_mm256_setzero_pd())
        , sumHigh(_mm256_setzero_pd())
    { }

    __attribute__((target("avx2"), always_inline)) inline void add(const float *values, const uchar *shield)
    {
        constexpr float kInf = std::numeric_limits<float>::infinity();
        const __m256 t = _mm256_loadu_ps(values);
        absMax = _mm256_max_ps(t, absMax);
        absMin = _mm256_min_ps(t, absMin);
        std::int64_t bytes = 0;
        if (shield)
            std::memcpy(&bytes, shield, sizeof bytes);
        const __m256 magnitudeBits = _mm256_castsi256_ps(_mm256_set1_epi32(0x7fffffff));
        __m256 kept = t, forMax = t, forMin = t, magnitude = _mm256_and_ps(t, magnitudeBits);
        if (bytes != 0) {
            const __m256i wide = _mm256_cvtepu8_epi32(_mm_cvtsi64_si128(bytes));
            const __m256 keep = _mm256_castsi256_ps(_mm256_cmpeq_epi32(wide, _mm256_setzero_si256()));
            shielded += 8 - __builtin_popcount(unsigned(_mm256_movemask_ps(keep)));
            kept = _mm256_and_ps(keep, t);
            forMax = _mm256_or_ps(kept, _mm256_andnot_ps(keep, _mm256_set1_ps(-kInf)));
            forMin = _mm256_or_ps(kept, _mm256_andnot_ps(keep, _mm256_set1_ps(kInf)));
            magnitude = _mm256_or_ps(_mm256_and_ps(keep, magnitude), _mm256_andnot_ps(keep, _mm256_set1_ps(kInf)));
        }
        max = _mm256_max_ps(forMax, max);
        min = _mm256_min_ps(forMin, min);
        smallest = _mm256_min_ps(magnitude, smallest);
        sumLow = _mm256_add_pd(sumLow, _mm256_cvtps_pd(_mm256_castps256_ps128(kept)));
        sumHigh = _mm256_add_pd(sumHigh, _mm256_cvtps_pd(_mm256_extractf128_ps(kept, 1)));
    }

    __attribute__((target("avx2"))) float reduce(RowScan &scan) const
    {
        float lanes[5][8];
        _mm256_storeu_ps(lanes[0], absMax);
        _mm256_storeu_ps(lanes[1], absMin);
        _mm256_storeu_ps(lanes[2], max);
        _mm256_storeu_ps(lanes[3], min);
        _mm256_storeu_ps(lanes[4], smallest);
        double sums[4];
        _mm256_storeu_pd(sums, _mm256_add_pd(sumLow, sumHigh));
        scan.anyOrderSum = (sums[0] + sums[1]) + (sums[2] + sums[3]);
        return foldLanes(lanes, scan);
    }

    __m256 absMax, absMin, max, min, smallest;
    __m256d sumLow, sumHigh;
    int shielded = 0;
};

// scanGroupsOfFour for whole groups of eight.
__attribute__((target("avx2"))) int scanGroupsOfEight(const float *row, const uchar *shieldRow, int width,
                                                      RowScan &scan, int &shielded, float &smallestMagnitude)
{
    WideRowLanes lanes(scan);
    int x = 0;
    for (; x + 8 <= width; x += 8)
        lanes.add(row + x, shieldRow ? shieldRow + x : nullptr);
    smallestMagnitude = lanes.reduce(scan);
    shielded = lanes.shielded;
    return x;
}
#endif

#if defined(__SSE2__)
// The whole groups of four of a row into scan, with the shielded pixels among them and their
// smallest magnitude; returns the pixels done.
int scanGroupsOfFour(const float *row, const uchar *shieldRow, int width, RowScan &scan, int &shielded,
                     float &smallestMagnitude)
{
    // Two sets of lanes, eight pixels a step, so that their chains overlap.
    RowLanes even(scan), odd(scan);
    int x = 0;
    for (; x + 8 <= width; x += 8) {
        even.add(row + x, shieldRow ? shieldRow + x : nullptr);
        odd.add(row + x + 4, shieldRow ? shieldRow + x + 4 : nullptr);
    }
    for (; x + 4 <= width; x += 4)
        even.add(row + x, shieldRow ? shieldRow + x : nullptr);
    even.merge(odd);
    smallestMagnitude = even.reduce(scan);
    shielded = even.shielded;
    return x;
}
#endif

void scanRowValues(const float *row, const uchar *shieldRow, int width, RowScan &scan, SimdLevel level)
{
    int x = 0;
    int shielded = 0;
    // Zero magnitudes take part in the vector minimum; a row where it ends at zero is looked at again.
    float smallestMagnitude = std::numeric_limits<float>::infinity();
#if defined(THERMAL_AVX2_KERNELS)
    if (level == SimdLevel::Avx2)
        x = scanGroupsOfEight(row, shieldRow, width, scan, shielded, smallestMagnitude);
    else
        x = scanGroupsOfFour(row, shieldRow, width, scan, shielded, smallestMagnitude);
#else
    static_cast<void>(level);
#if defined(__SSE2__)
    x = scanGroupsOfFour(row, shieldRow, width, scan, shielded, smallestMagnitude);
#endif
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
             float &absMax, float &absMin, double &sum, qint64 &count, ExactSumBound &bound, SimdLevel level)
{
    RowScan scan;
    scan.absMax = absMax;
    scan.absMin = absMin;
    scan.max = max;
    scan.min = min;
    scanRowValues(row, shieldRow, width, scan, level);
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

} // namespace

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
        scanRow(row, shieldRow, frame.width, y, stats, max, min, absMax, absMin, sum, count, bound, frame.simdLevel);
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

template void scanFrame(const FrameView &, int, const AsIs &, PositionStart, FrameStats &);
template void scanFrame(const FrameView &, int, const Corrected &, PositionStart, FrameStats &);

} // namespace ToolStats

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

void computeFrameStats(const float *frame, const uchar *shield, int width, int height, int n, FrameStats &stats,
                       SimdLevel level)
{
    const FrameView view { frame, shield, std::max(width, 0), std::max(height, 0), level };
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
