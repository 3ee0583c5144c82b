/*
 * Turns a frame of 16-bit counts into temperatures through a fixed chain: lens line,
 * count-to-temperature curve, radiometric correction, black-body correction, FPA offset and
 * distance. Setters store settings and values derived from them; getTemp then builds a PixelChain
 * from that state and runs the frame either pixel by pixel or through a table indexed by count.
 * The output starts with a header of extremes and centre means, followed by the temperatures. The
 * order of setters matters, because setBlackTemp takes its reference from the last setBaseTemp,
 * and the curve's work table is rebuilt only by setDritoTemp, setOffsetAll and setSegFlag.
 */
#include "tempcalc/tempengine.h"

#include "tempcalc/distancepolynomial.h"
#include "tempcalc/floatlanes.h"
#include "tempcalc/transmittance.h"
#include "tempcalc/truncation.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <type_traits>

#if defined(__SSE__)
#include <xmmintrin.h>
#endif
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// One table entry per possible 16-bit count, so a raw value can index the lookup table without a
// bounds check.
constexpr int kCountRange = 65536;
// Frames up to this many rows convert without allocating.
constexpr std::size_t kReservedRows = 2048;
// A maximum has to be above this start and a minimum below the next one to be recorded. A frame of
// nothing but NaN therefore reports the two starts themselves, at column 0 and row 0.
constexpr float kMaxSearchStart = -9999.0f;
constexpr float kMinSearchStart = 999999.0f;
// Repeated multiplication of a gain: beyond this many factors a pivot lies absurdly far
// outside any table, and the loop must not run for billions of steps.
constexpr int64_t kMaxGainPower = 1 << 20;

// Metres to the raw value of the transmittance model's distance axis.
float transmittanceAxis(float distanceMeters)
{
    return distanceMeters * 100.0f;
}

// |gain| multiplied exponent times in single precision, stopping early once the product no
// longer changes.
float gainPower(float gain, int64_t exponent)
{
    const float base = std::fabs(gain);
    float product = 1.0f;
    for (int64_t n = 0; n < std::min(exponent, kMaxGainPower); ++n) {
        const float next = product * base;
        // A gain of 1, or a product that has reached zero or infinity, ends the loop here.
        // Otherwise 0.5 with exponent 3 gives 0.125, and exponent 0 gives 1.
        if (next == product || std::isnan(next)) {
            product = next;
            break;
        }
        product = next;
    }
    return product;
}

float invertInDouble(float value)
{
    return static_cast<float>(1.0 / static_cast<double>(value));
}

struct Extremes {
    float maxTemp = kMaxSearchStart;
    float minTemp = kMinSearchStart;
    int maxX = 0;
    int maxY = 0;
    int minX = 0;
    int minY = 0;
};

// Column by column, strictly greater or smaller values replace: the first pixel in this
// order wins a tie.
Extremes findExtremesColumnMajor(const float *temps, int width, int height)
{
    Extremes e;
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            const float t = temps[int64_t(y) * width + x];
            if (t > e.maxTemp) {
                e.maxTemp = t;
                e.maxX = x;
                e.maxY = y;
            }
            if (t < e.minTemp) {
                e.minTemp = t;
                e.minX = x;
                e.minY = y;
            }
        }
    }
    return e;
}

// Columns and rows go out as floats because the header shares one float buffer with the
// temperatures.
void writeExtremes(const Extremes &e, float *out)
{
    out[TempEngine::SlotMaxColumn] = static_cast<float>(e.maxX);
    out[TempEngine::SlotMaxRow] = static_cast<float>(e.maxY);
    out[TempEngine::SlotMaxTemp] = e.maxTemp;
    out[TempEngine::SlotMinColumn] = static_cast<float>(e.minX);
    out[TempEngine::SlotMinRow] = static_cast<float>(e.minY);
    out[TempEngine::SlotMinTemp] = e.minTemp;
}

// First index below count whose value equals value; count when there is none.
int firstEqual(const float *values, int count, float value)
{
    int x = 0;
    while (x < count && !(values[x] == value))
        ++x;
    return x;
}

#if defined(__SSE2__)
// The temperatures and lens-corrected counts (less 32768) of four table entries.
struct FourEntries {
    __m128 temps;
    __m128i lensBiased;
};

// The entries of the four 16-bit counts packed into counts, the first in the low bits.
template<class Entry> FourEntries fourEntries(const Entry *table, uint64_t counts)
{
    static_assert(sizeof(Entry) == 8, "an entry is one 64-bit load");
    const auto entry = [table](uint64_t count) {
        return _mm_loadl_epi64(reinterpret_cast<const __m128i *>(table + (count & 0xFFFF)));
    };
    // An entry has its temperature in the low half and its count in the high half, so first holds
    // t0 c0 t1 c1 and second t2 c2 t3 c3. The two shuffles below gather the even lanes as
    // temperatures and the odd lanes as counts.
    const __m128 first = _mm_castsi128_ps(_mm_unpacklo_epi64(entry(counts), entry(counts >> 16)));
    const __m128 second = _mm_castsi128_ps(_mm_unpacklo_epi64(entry(counts >> 32), entry(counts >> 48)));
    return { _mm_shuffle_ps(first, second, _MM_SHUFFLE(2, 0, 2, 0)),
             _mm_castps_si128(_mm_shuffle_ps(first, second, _MM_SHUFFLE(3, 1, 3, 1))) };
}
#endif

// One row of the lookup path: row[x] = the temperature of in[x]'s entry, together with the row's
// strict maximum and minimum against the search starts (NaN never wins). The order in which
// lanes are combined does not change which value is found. With the lens stage on, in[x]
// becomes the entry's lens-corrected count in the same pass.
template<bool Lens, class Entry>
__attribute__((always_inline)) inline void lookupRowKernel(const Entry *table, uint16_t *in, float *row, int width,
                                                           float &rowMax, float &rowMin)
{
    float maxTemp = kMaxSearchStart;
    float minTemp = kMinSearchStart;
    int x = 0;
#if defined(__SSE2__)
    // Per lane _mm_max_ps(t, m) is t > m ? t : m and _mm_min_ps(t, m) is t < m ? t : m.
    __m128 maxima = _mm_set1_ps(kMaxSearchStart);
    __m128 minima = _mm_set1_ps(kMinSearchStart);
    const __m128i bias = _mm_set1_epi16(std::numeric_limits<int16_t>::min());
    for (; x + 8 <= width; x += 8) {
        uint64_t firstCounts;
        uint64_t secondCounts;
        std::memcpy(&firstCounts, in + x, sizeof firstCounts);
        std::memcpy(&secondCounts, in + x + 4, sizeof secondCounts);
        const FourEntries first = fourEntries(table, firstCounts);
        const FourEntries second = fourEntries(table, secondCounts);
        if constexpr (Lens) {
            // SSE2 packs 32-bit lanes to 16 bits only with signed saturation, which is why entries
            // store the count less 32768: the full count range then fits. Flipping the top bit
            // adds the 32768 back; 40000 is stored as 7232 and comes out as 40000 again.
            const __m128i corrected = _mm_xor_si128(_mm_packs_epi32(first.lensBiased, second.lensBiased), bias);
            _mm_storeu_si128(reinterpret_cast<__m128i *>(in + x), corrected);
        }
        _mm_storeu_ps(row + x, first.temps);
        _mm_storeu_ps(row + x + 4, second.temps);
        // The running value must stay the second operand. The instruction returns its second
        // operand when either one is NaN, so a NaN temperature leaves the lane as it was; swapped,
        // it would replace the extreme found so far.
        maxima = _mm_max_ps(first.temps, maxima);
        minima = _mm_min_ps(first.temps, minima);
        maxima = _mm_max_ps(second.temps, maxima);
        minima = _mm_min_ps(second.temps, minima);
    }
    float lanesMax[4];
    float lanesMin[4];
    _mm_storeu_ps(lanesMax, maxima);
    _mm_storeu_ps(lanesMin, minima);
    for (int lane = 0; lane < 4; ++lane) {
        maxTemp = lanesMax[lane] > maxTemp ? lanesMax[lane] : maxTemp;
        minTemp = lanesMin[lane] < minTemp ? lanesMin[lane] : minTemp;
    }
#endif
    // Finishes the pixels left over from blocks of eight, for example 16 to 19 in a row of 20, and
    // does the whole row where SSE2 is absent.
    for (; x < width; ++x) {
        const Entry &entry = table[in[x]];
        const float t = entry.temp;
        if constexpr (Lens)
            in[x] = entry.lensCount();
        row[x] = t;
        maxTemp = t > maxTemp ? t : maxTemp;
        minTemp = t < minTemp ? t : minTemp;
    }
    rowMax = maxTemp;
    rowMin = minTemp;
}

template<bool Lens, class Entry>
void lookupRow(const Entry *table, uint16_t *in, float *row, int width, float &rowMax, float &rowMin)
{
    // The kernel is forced inline so that each wrapper compiles it for its own instruction set; an
    // out-of-line copy would not gain from the AVX2 target.
    lookupRowKernel<Lens>(table, in, row, width, rowMax, rowMin);
}

#if defined(THERMAL_AVX2_KERNELS)
// The same kernel in the AVX2 encoding: three-operand forms need no register copies, which
// take a sixth of the baseline loop's instructions.
template<bool Lens, class Entry>
__attribute__((target("avx2"))) void lookupRowAvx2(const Entry *table, uint16_t *in, float *row, int width,
                                                   float &rowMax, float &rowMin)
{
    lookupRowKernel<Lens>(table, in, row, width, rowMax, rowMin);
}
#endif

// The column-major scan's result from per-row extremes, reading only the rows that hold the
// winning value: among equal values the smallest column wins, within one column the first row.
Extremes extremesFromRows(const float *temps, int width, int height, const float *rowMax, const float *rowMin)
{
    // The first loop finds the winning values, the second their position. A row is searched only
    // left of the best column so far, so a later row wins only with a smaller column. With the
    // maximum at row 2, column 7 and again at row 5, column 3, row 5 looks at columns 0 to 6,
    // finds 3 and wins.
    Extremes e;
    float bestMax = kMaxSearchStart;
    float bestMin = kMinSearchStart;
    for (int y = 0; y < height; ++y) {
        bestMax = rowMax[y] > bestMax ? rowMax[y] : bestMax;
        bestMin = rowMin[y] < bestMin ? rowMin[y] : bestMin;
    }
    int maxLimit = width;
    int minLimit = width;
    for (int y = 0; y < height; ++y) {
        const float *row = temps + int64_t(y) * width;
        if (bestMax > kMaxSearchStart && rowMax[y] == bestMax) {
            const int x = firstEqual(row, maxLimit, bestMax);
            if (x < maxLimit) {
                // Takes the pixel's own value instead of bestMax, because 0.0 and -0.0 compare
                // equal but differ in their bits.
                e.maxTemp = row[x];
                e.maxX = x;
                e.maxY = y;
                maxLimit = x;
            }
        }
        if (bestMin < kMinSearchStart && rowMin[y] == bestMin) {
            const int x = firstEqual(row, minLimit, bestMin);
            if (x < minLimit) {
                e.minTemp = row[x];
                e.minX = x;
                e.minY = y;
                minLimit = x;
            }
        }
    }
    return e;
}

} // namespace

// The per-pixel stages with the frame's constants. Every stage is a pure function of its
// input, so the direct path and the lookup path agree bit for bit.
class TempEngine::PixelChain final {
public:
    // Copies the engine's settings, but only points at its work table. The engine must outlive the
    // chain, and no setter that rebuilds the table may run while a chain is in use.
    explicit PixelChain(const TempEngine &engine);

    bool lensOn() const { return m_lensOn; }
    // The stages below take a float or FloatLanes (floatlanes.h): the same operations in the
    // same order, so the lanes give the bits of single evaluations.
    // The lens line of a count, before truncation.
    template<class T> T lensLine(T count) const
    {
        // With a single lens segment both lines hold the same coefficients, so the split has no
        // influence. With two, a count equal to the split takes the second line.
        return pick(count < m_lensSplit, count * m_lensK0 + m_lensB0, count * m_lensK1 + m_lensB1);
    }
    uint16_t lens(uint16_t count) const { return truncateToCount(lensLine(static_cast<float>(count))); }
    // Whether every count's lens line lies inside the int range, so that a plain conversion to
    // int keeps the low 16 bits lens() keeps.
    bool lensBounded() const { return m_lensBounded; }
    // lens() of every count in place.
    void applyLens(uint16_t *raw, int64_t pixels) const;
    float curve(uint16_t count) const { return curveAt(static_cast<float>(count)); }
    template<class T> T curveAt(T count) const;
    template<class T> T radiometric(T t) const
    {
        // Works linearly in kelvin: divide by transmittance, subtract the reflected and
        // atmospheric shares, divide by emissivity. With transmittance 1, emissivity 0.95 and 25
        // degrees reflected, 30 degrees becomes (303.15 - 14.9075) / 0.95 - 273.15, about 30.26.
        const T scaled = narrowed((widened(t) + 273.15) * static_cast<double>(m_invTau));
        const T difference = scaled - m_reflectedTerm - m_atmosphereTerm;
        return narrowed(widened(difference * m_invEmissivity) - 273.15);
    }
    template<class T> T blackBody(T t) const { return m_blackBody.apply(t); }
    template<class T> T fpaOffset(T t) const { return t + m_fpaOffset; }
    bool distanceOn() const { return m_distance.isOn(); }
    template<class T> T distance(T t) const { return m_distance.apply(t); }
    // Every stage after the lens, from a lens-corrected count.
    template<class T> T all(T count) const
    {
        // convertDirect and writeCentreMeans spell out the same stages in the same order. A change
        // here has to be made there too, or the two paths and the means stop agreeing.
        const T t = fpaOffset(blackBody(radiometric(curveAt(count))));
        return distanceOn() ? distance(t) : t;
    }

private:
    bool m_lensOn = false;
    float m_lensK0 = 1.0f;
    float m_lensB0 = 0.0f;
    float m_lensK1 = 1.0f;
    float m_lensB1 = 0.0f;
    float m_lensSplit = 0.0f;
    bool m_lensBounded = true;

    // Pairs of a temperature and the adjusted count step leading up to it from the previous
    // temperature; the step of pair 0 is not used.
    const float *m_work = nullptr;
    int m_pairs = 0;
    bool m_curveValid = false;
    float m_baseCount = 0.0f;
    float m_baseShift = 0.0f;
    int m_baseIndex = 0;

    float m_invTau = 1.0f;
    float m_invEmissivity = 1.0f;
    float m_reflectedTerm = 0.0f;
    float m_atmosphereTerm = 0.0f;

    BlackBodyCorrection m_blackBody;
    float m_fpaOffset = 0.0f;
    DistancePolynomial m_distance;
};

TempEngine::PixelChain::PixelChain(const TempEngine &engine)
    : m_lensOn(engine.m_lensMode == 2 || engine.m_lensMode == 3)
    , m_work(engine.m_workTable.data())
    , m_pairs(engine.m_pairCount)
    , m_blackBody(engine.m_blackBody)
    , m_fpaOffset(engine.m_fpaOffset)
    , m_distance(engine.m_diffTable, engine.m_distance, engine.m_referenceDistance)
{
    if (m_lensOn) {
        const bool twoSegments = engine.m_lensMode == 3;
        m_lensK0 = engine.m_lensCoefs[0];
        m_lensB0 = engine.m_lensCoefs[1];
        m_lensK1 = twoSegments ? engine.m_lensCoefs[2] : m_lensK0;
        m_lensB1 = twoSegments ? engine.m_lensCoefs[3] : m_lensB0;
        // Entry 4 is the middle measured count, the point where both lens lines meet.
        m_lensSplit = twoSegments ? engine.m_lensTable[4] : 0.0f;
        // The largest possible magnitude of the line over all counts, held under 2.0e9 to leave
        // room for rounding below the int limit of about 2.147e9. A NaN coefficient fails the
        // comparison and so counts as unbounded.
        const auto bounded = [](float k, float b) { return std::fabs(k) * 65535.0f + std::fabs(b) < 2.0e9f; };
        m_lensBounded = bounded(m_lensK0, m_lensB0) && bounded(m_lensK1, m_lensB1);
    }

    // Curve: locate the base temperature once per frame.
    m_curveValid = m_pairs >= 2;
    if (m_curveValid) {
        const float t0 = engine.m_baseTemp;
        const float *w = m_work;
        // The base segment is the first one whose upper temperature reaches the base temperature.
        // A base above the whole table keeps this default, the last segment, and a base below it
        // gets segment 0; both are extrapolated.
        int j = m_pairs - 2;
        for (int i = 0; i <= m_pairs - 2; ++i) {
            if (t0 <= w[2 * (i + 1)]) {
                j = i;
                break;
            }
        }
        m_baseIndex = j;
        m_baseCount = engine.m_drift + engine.m_baseGray;
        // The counts from the segment's lower end to the base temperature. With temperatures 0,
        // 50, 100, steps 1000 and 2000 and base 60, the index is 1 and the shift is 10 * 2000 / 50
        // = 400.
        m_baseShift = (t0 - w[2 * j]) * w[2 * (j + 1) + 1] / (w[2 * (j + 1)] - w[2 * j]);
    }

    // Radiometric terms, computed once in double precision.
    const float tau = engine.m_transmittance;
    const float e = engine.m_emissivity;
    m_invTau = 1.0f / tau;
    m_invEmissivity = 1.0f / e;
    m_reflectedTerm
        = static_cast<float>(static_cast<double>(1.0f - e) * (static_cast<double>(engine.m_reflectedTemp) + 273.15));
    m_atmosphereTerm = static_cast<float>(static_cast<double>(m_invTau - 1.0f)
                                          * (static_cast<double>(engine.m_atmosphereTemp) + 273.15));
}

template<class T> T TempEngine::PixelChain::curveAt(T count) const
{
    static_assert(!std::is_integral_v<T>, "counts enter the curve as floats");
    // Fewer than two pairs form no segment to interpolate in, so the result is NaN whatever the
    // count.
    if (!m_curveValid)
        return T(std::numeric_limits<float>::quiet_NaN());
    const float *w = m_work;
    const auto x = [w](int i) { return w[2 * i]; };
    const auto s = [w](int i) { return w[2 * i + 1]; };
    // Re-expresses the count as steps above the table's first temperature: distance from the base
    // count, plus the shift, plus the full steps below the base segment. In the example of the
    // constructor, a count equal to the base count gives 0 + 400 + 1000 = 1400.
    T c = count - m_baseCount;
    c = c + m_baseShift;
    for (int i = m_baseIndex; i >= 1; --i)
        c = c + s(i);
    // The segment walk: a value stops at the first segment it does not pass, and the
    // temperature interpolates between low and high across span.
    T low = x(0);
    // Continuing that example, 1400 passes the first step of 1000, leaving 400 in the segment from
    // 50 to 100 with span 2000, so the result is 50 + 400 / 2000 * 50 = 60, the base temperature.
    // Values below the first or beyond the last segment are extrapolated along it.
    T high = x(1);
    T span = s(1);
    auto walking = c > s(1);
    for (int k = 1; k < m_pairs - 1 && anyLane(walking); ++k) {
        c = pick(walking, c - s(k), c);
        low = pick(walking, T(x(k)), low);
        high = pick(walking, T(x(k + 1)), high);
        span = pick(walking, T(s(k + 1)), span);
        // The mask can only lose lanes: one that has stopped keeps its segment while the others
        // walk on.
        walking = walking & (c > s(k + 1));
    }
    return low + c / span * (high - low);
}

// m_transmittance is computed from m_ambientTemp and m_humidity, so the class must declare both
// before it; members initialise in declaration order, not in the order written here.
TempEngine::TempEngine()
    : m_transmittance(transmittanceAtAxis(m_ambientTemp, m_humidity, transmittanceAxis(1.0f)))
    , m_lookup(kCountRange)
    , m_rowExtremes(2 * kReservedRows, 0.0f)
{ }

void TempEngine::setSimdLevel(SimdLevel level)
{
    // A request for AVX2 is replaced by the level reported for the host, and other requests become
    // the baseline.
    m_simdLevel = level == SimdLevel::Avx2 ? hostSimdLevel() : SimdLevel::Baseline;
}

// Stores both temperatures and derives the FPA offset, blending the reference value with the low
// or high calibration value by how far the FPA temperature lies between them. With reference 30,
// low point 10, low value 2 and a reference value of 0, an FPA temperature of 20 gives about 1.
// The curve's work table is not touched; it takes up the new temperatures at its next rebuild.
void TempEngine::setBaseTemp(float baseTemp, float fpaTemp)
{
    m_baseTemp = baseTemp;
    m_fpaTemp = fpaTemp;
    const double r = m_referenceFpaTemp;
    const double lo = m_fpaLowTemp;
    const double hi = m_fpaHighTemp;
    const double p = fpaTemp;
    const double nor = m_norTemper;
    double offset = nor + 0.0001;
    if (p < r) {
        // The small addend keeps the division finite when the low point and the reference
        // coincide.
        const double span = r - lo + 0.0001;
        offset = (r - p) / span * m_fpaLowCoefs[1] + (p - lo) / span * nor + 0.00001;
    } else if (p > r) {
        const double span = hi - r + 0.0001;
        offset = (p - r) / span * m_fpaHighCoefs[1] + (hi - p) / span * nor + 0.00001;
    }
    m_fpaOffset = static_cast<float>(offset);
}

void TempEngine::setDritoTemp(const float *pairs, int count)
{
    // A count out of range leaves the previous table in place. Counts 0 and 1 are accepted, but
    // the curve then yields NaN.
    if (count < 0 || count > kMaxPairs)
        return;
    m_pairCount = count;
    std::copy(pairs, pairs + 2 * count, m_pairTable.begin());
    rebuildWorkTable();
}

void TempEngine::setOffsetAll(float below, float at, float above, bool high)
{
    (high ? m_highGains : m_lowGains) = { below, at, above };
    // Either set of gains may be given at any time; the rebuild decides from the base and FPA
    // temperatures which one applies.
    rebuildWorkTable();
}

void TempEngine::setSegFlag(int index)
{
    // An index outside the table is accepted. All entries then lie on one side of it and use the
    // same gain.
    m_segFlag = index;
    rebuildWorkTable();
}

// Sets the coefficients directly and leaves the low and high FPA temperatures as they are. Element
// 0 scales the curve's steps in rebuildWorkTable, element 1 is the offset blended in setBaseTemp.
void TempEngine::setFpaCompensationParam(float lowSpan, float highSpan, float lowOffset, float highOffset)
{
    m_fpaLowCoefs = { lowSpan, lowOffset };
    m_fpaHighCoefs = { highSpan, highOffset };
}

void TempEngine::setFpaCompensation(float fpaTemp, const float values[4], bool high)
{
    const float *v = values;
    // Fits a line through two points, values 0 and 1 at positions 2 and 3, so the two positions
    // must differ. For 4, 2, 30, 10 the slope is 0.1 and the intercept 4 - 0.1 * 30 = 1.
    const float slope = (v[0] - v[1]) / (v[2] - v[3]);
    const float r = m_referenceFpaTemp;
    // Minus the distance between the two FPA temperatures, times the slope, whichever is larger:
    // reference 25, point 15 and slope 0.1 give -1. It uses the current reference, so setBlackTemp
    // has to come first when that is to change.
    const float span = r > fpaTemp ? (fpaTemp - r) * slope : (r - fpaTemp) * slope;
    const std::array<float, 2> coefs { span, v[0] - slope * v[2] };
    if (high) {
        m_fpaHighTemp = fpaTemp;
        m_fpaHighCoefs = coefs;
    } else {
        m_fpaLowTemp = fpaTemp;
        m_fpaLowCoefs = coefs;
    }
}

void TempEngine::setBlackTemp(const float values[8], int mode)
{
    std::copy(values, values + 8, m_blackTable.begin());
    m_blackMode = mode;
    // The FPA temperature of the last setBaseTemp becomes the reference. The FPA offset and the
    // work table computed earlier still rest on the old reference until setBaseTemp and a
    // rebuilding setter run again.
    m_referenceFpaTemp = m_fpaTemp;
    // Any mode other than 1..4 switches the stage off.
    m_blackBody = BlackBodyCorrection::fromTable(values, mode, 4);
}

void TempEngine::setDiffTable(const float values[8])
{
    // Kept as given: the distance polynomial is built from it with each new PixelChain, so a
    // change takes effect at the next conversion.
    std::copy(values, values + 8, m_diffTable.begin());
}

std::optional<std::array<float, 4>> TempEngine::lensCoefficients(const float values[6], int count)
{
    // Integer division, so 4 or 5 values mean one line and 6 or 7 mean two; other counts give no
    // coefficients.
    const int mode = count / 2;
    if (mode != 2 && mode != 3)
        return std::nullopt;
    const float *v = values;
    std::array<float, 4> k {};
    // Each line runs through two neighbouring points, target over measured. Targets 3000, 5000,
    // 9000 and measured 2000, 4000, 6000 give gain 1 with offset 1000, then gain 2 with offset
    // -3000; both map 4000 to 5000, so the correction has no jump at the split.
    k[0] = (v[0] - v[1]) / (v[3] - v[4]);
    k[1] = v[0] - k[0] * v[3];
    if (mode == 2) {
        k[2] = 1.0f;
        k[3] = 0.0f;
    } else {
        k[2] = (v[1] - v[2]) / (v[4] - v[5]);
        k[3] = v[1] - k[2] * v[4];
    }
    return k;
}

void TempEngine::setLensGray(const float values[6], int count)
{
    // Six values are read whatever the count says. A count that gives neither mode 2 nor 3
    // switches the lens stage off, and the old coefficients stay behind unused.
    std::copy(values, values + 6, m_lensTable.begin());
    m_lensMode = count / 2;
    if (const std::optional<std::array<float, 4>> coefs = lensCoefficients(values, count))
        m_lensCoefs = *coefs;
}

void TempEngine::setGlobalParameters(float ambient, float humidity, float distance, float emissivity, float reflected,
                                     float atmosphere)
{
    m_ambientTemp = ambient;
    m_humidity = humidity;
    m_distance = distance;
    m_emissivity = emissivity;
    m_reflectedTemp = reflected;
    m_atmosphereTemp = atmosphere;
    // The transmittance is taken at one metre here whatever the distance; the distance itself acts
    // only through the distance polynomial.
    m_transmittance = transmittanceAtAxis(ambient, humidity, transmittanceAxis(1.0f));
}

// Unlike the other two variants, this one also sets the reference distance and takes the path
// length for the transmittance separately from the measuring distance.
void TempEngine::setGlobalParameters2(float ambient, float referenceDistance, float humidity, float distance,
                                      float transmittanceDistance, float emissivity, float reflected, float atmosphere)
{
    m_ambientTemp = ambient;
    m_referenceDistance = referenceDistance;
    m_humidity = humidity;
    m_distance = distance;
    m_emissivity = emissivity;
    m_reflectedTemp = reflected;
    m_atmosphereTemp = atmosphere;
    m_transmittance = transmittanceAtAxis(ambient, humidity, transmittanceAxis(transmittanceDistance));
}

// Leaves the distance and the reference distance as the previous calls set them.
void TempEngine::setGlobalParameters3(float ambient, float humidity, float emissivity, float reflected,
                                      float atmosphere)
{
    m_ambientTemp = ambient;
    m_humidity = humidity;
    m_emissivity = emissivity;
    m_reflectedTemp = reflected;
    m_atmosphereTemp = atmosphere;
    m_transmittance = transmittanceAtAxis(ambient, humidity, transmittanceAxis(1.0f));
}

// Derives the curve's steps from the given ones: each becomes step + (base - reference FPA
// temperature) * coefficient * factor, using the settings as they stand at this call. The
// temperatures are copied unchanged.
void TempEngine::rebuildWorkTable()
{
    const bool high = m_baseTemp > m_fpaTemp;
    const std::array<float, 3> &gains = high ? m_highGains : m_lowGains;
    const float e = high ? m_fpaHighCoefs[0] : m_fpaLowCoefs[0];
    const float shift = m_baseTemp - m_referenceFpaTemp;
    for (int i = 0; i < m_pairCount; ++i) {
        const float g = i < m_segFlag ? gains[0] : (i == m_segFlag ? gains[1] : gains[2]);
        m_workTable[2 * i] = m_pairTable[2 * i];
        // The first pair has no temperature before it, hence no step; the curve begins with step
        // 1.
        if (i == 0) {
            m_workTable[1] = 0.0f;
            continue;
        }
        float f = 0.0f;
        // The factor is the gain to the power of the distance from the pivot, inverted before the
        // pivot and inverted once more for a negative gain. Two entries before the pivot, 0.5
        // gives 1 / 0.25 = 4, while -0.5 gives 0.25. At the pivot the factor stays 0 and the step
        // is unchanged.
        if (i != m_segFlag) {
            f = gainPower(g, std::llabs(int64_t(i) - int64_t(m_segFlag)));
            if (i < m_segFlag)
                f = invertInDouble(f);
            if (g < 0.0f)
                f = invertInDouble(f);
        }
        m_workTable[2 * i + 1] = shift * e * f + m_pairTable[2 * i + 1];
    }
}

void TempEngine::PixelChain::applyLens(uint16_t *raw, int64_t pixels) const
{
    if (!m_lensOn)
        return;
    // Casting a float outside the int range is undefined in C++, so such coefficients go through
    // lens() one count at a time.
    if (!m_lensBounded) {
        for (int64_t i = 0; i < pixels; ++i)
            raw[i] = lens(raw[i]);
        return;
    }
    // The plain conversion vectorises.
    for (int64_t i = 0; i < pixels; ++i)
        raw[i] = static_cast<uint16_t>(static_cast<int32_t>(lensLine(static_cast<float>(raw[i]))));
}

// Averages a 4 x 4 block near the centre after each stage. raw must already be lens-corrected,
// because the chain is entered at the curve.
void TempEngine::writeCentreMeans(const PixelChain &chain, const uint16_t *raw, int width, int height, float *out) const
{
    const int64_t pixels = int64_t(width) * height;
    // For 640 x 480 this is 318 + 153600, which is row 240, column 318, and the block covers rows
    // 240 to 243. At 640 x 6 it would run past the last row, so the means become NaN instead.
    const int64_t first = (int64_t(width) - 4) / 2 + pixels / 2;
    const bool fits = width >= 4 && first >= 0 && first + 3 * int64_t(width) + 3 < pixels;
    if (!fits) {
        constexpr float nan = std::numeric_limits<float>::quiet_NaN();
        for (int slot : { SlotRadiometricMean, SlotBlackBodyMean, SlotFpaOffsetMean, SlotDistanceMean, SlotCountMean,
                          SlotCurveMean, SlotFinalMean })
            out[slot] = nan;
        return;
    }
    float sums[6] = {};
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            const uint16_t count = raw[first + row * int64_t(width) + col];
            float t = chain.curve(count);
            sums[0] += static_cast<float>(count);
            sums[1] += t;
            t = chain.radiometric(t);
            sums[2] += t;
            t = chain.blackBody(t);
            sums[3] += t;
            t = chain.fpaOffset(t);
            sums[4] += t;
            // With the distance stage off, the distance mean simply repeats the FPA offset mean.
            if (chain.distanceOn())
                t = chain.distance(t);
            sums[5] += t;
        }
    }
    out[SlotCountMean] = sums[0] * 0.0625f;
    out[SlotCurveMean] = sums[1] * 0.0625f;
    out[SlotRadiometricMean] = sums[2] * 0.0625f;
    out[SlotBlackBodyMean] = sums[3] * 0.0625f;
    out[SlotFpaOffsetMean] = sums[4] * 0.0625f;
    out[SlotDistanceMean] = sums[5] * 0.0625f;
    out[SlotFinalMean] = out[SlotDistanceMean];
}

// Runs one pass over the frame per stage, with temps carrying the intermediate results. Expects
// lens-corrected counts; the caller writes the header.
void TempEngine::convertDirect(const PixelChain &chain, const uint16_t *raw, int width, int height, float *temps) const
{
    const int64_t pixels = int64_t(width) * height;
    for (int64_t i = 0; i < pixels; ++i)
        temps[i] = chain.curve(raw[i]);
    for (int64_t i = 0; i < pixels; ++i)
        temps[i] = chain.radiometric(temps[i]);
    for (int64_t i = 0; i < pixels; ++i)
        temps[i] = chain.blackBody(temps[i]);
    for (int64_t i = 0; i < pixels; ++i)
        temps[i] = chain.fpaOffset(temps[i]);
    if (chain.distanceOn()) {
        for (int64_t i = 0; i < pixels; ++i)
            temps[i] = chain.distance(temps[i]);
    }
}

// Fills only the entries of the given range; the others keep values from earlier frames. The range
// must therefore cover all counts present in the frame.
void TempEngine::fillLookup(const PixelChain &chain, CountRange range)
{
    // Indexed by the count before the lens stage.
    LookupEntry *table = m_lookup.data();
    int count = range.low;
#if defined(__SSE2__)
    static_assert(sizeof(LookupEntry) == 8 && offsetof(LookupEntry, lensBiased) == 4, "two entries fill 16 bytes");
    // The vector conversion to int yields one fixed value for anything out of range, losing the
    // low bits that lens() keeps, so an unbounded lens line is left to the loop below.
    if (chain.lensBounded()) {
        const __m128i lowBits = _mm_set1_epi32(0xFFFF);
        const __m128i bias = _mm_set1_epi32(32768);
        for (; count + kFloatLanes <= range.high + 1; count += kFloatLanes) {
            const __m128i first = _mm_add_epi32(_mm_set1_epi32(count), _mm_setr_epi32(0, 1, 2, 3));
            const __m128i second = _mm_add_epi32(first, _mm_set1_epi32(4));
            const FloatLanes line = chain.lensLine(FloatLanes(_mm_cvtepi32_ps(first), _mm_cvtepi32_ps(second)));
            // Keeping the low 16 bits wraps as the scalar cast does: -1 becomes 65535 and 65536
            // becomes 0. With the lens off, the default gain 1 and offset 0 return the count
            // itself.
            const __m128i corrected[2] = { _mm_and_si128(_mm_cvttps_epi32(line.v[0]), lowBits),
                                           _mm_and_si128(_mm_cvttps_epi32(line.v[1]), lowBits) };
            const FloatLanes temps
                = chain.all(FloatLanes(_mm_cvtepi32_ps(corrected[0]), _mm_cvtepi32_ps(corrected[1])));
            auto *entries = reinterpret_cast<__m128i *>(table + count);
            for (int half = 0; half < 2; ++half) {
                const __m128i t = _mm_castps_si128(temps.v[half]);
                const __m128i biased = _mm_sub_epi32(corrected[half], bias);
                // Interleaving temperatures with biased counts produces the entry layout directly,
                // two entries per store.
                _mm_storeu_si128(entries + 2 * half, _mm_unpacklo_epi32(t, biased));
                _mm_storeu_si128(entries + 2 * half + 1, _mm_unpackhi_epi32(t, biased));
            }
        }
    }
#endif
    // Takes the last entries that do not fill a block, or the whole range when the vector loop did
    // not run.
    for (; count <= range.high; ++count) {
        const uint16_t corrected = chain.lens(static_cast<uint16_t>(count));
        table[count] = LookupEntry(chain.all(static_cast<float>(corrected)), corrected);
    }
}

void TempEngine::convertLookup(const PixelChain &chain, uint16_t *raw, int width, int height, CountRange range,
                               float *out)
{
    fillLookup(chain, range);
    // Grows only for a frame taller than any before.
    if (m_rowExtremes.size() < 2 * std::size_t(height))
        m_rowExtremes.resize(2 * std::size_t(height));
    // One buffer holds both results: the row maxima first, then the minima starting at index
    // height.
    float *rowMax = m_rowExtremes.data();
    float *rowMin = rowMax + height;
    float *temps = out + kHeaderSize;
    const LookupEntry *table = m_lookup.data();
    using RowKernel = void (*)(const LookupEntry *, uint16_t *, float *, int, float &, float &);
    RowKernel convertRow = chain.lensOn() ? lookupRow<true, LookupEntry> : lookupRow<false, LookupEntry>;
#if defined(THERMAL_AVX2_KERNELS)
    if (m_simdLevel == SimdLevel::Avx2)
        convertRow = chain.lensOn() ? lookupRowAvx2<true, LookupEntry> : lookupRowAvx2<false, LookupEntry>;
#endif
    for (int y = 0; y < height; ++y) {
        const int64_t offset = int64_t(y) * width;
        // With the lens on, this also overwrites the row in raw with corrected counts, which
        // writeCentreMeans relies on afterwards.
        convertRow(table, raw + offset, temps + offset, width, rowMax[y], rowMin[y]);
    }
    writeExtremes(extremesFromRows(temps, width, height, rowMax, rowMin), out);
}

// out needs room for the header plus width * height floats. With the lens stage on, raw is
// rewritten in place, so converting the same buffer again would correct it twice. An empty frame
// leaves out untouched.
void TempEngine::getTemp(uint16_t *raw, int width, int height, float *out, ConversionPath path)
{
    if (width <= 0 || height <= 0)
        return;
    const int64_t pixels = int64_t(width) * height;
    const PixelChain chain(*this);
    CountRange range;
    if (path != ConversionPath::Direct) {
        // A forced lookup needs the range as well. A 640 x 480 frame has 307200 pixels, more than
        // there are counts, so the automatic choice is the table; 160 x 120 has 19200 and is
        // converted directly when its counts span 20000.
        range = countRangeOf(raw, pixels, m_simdLevel);
        // A table costs one chain evaluation per count; it pays when the frame has more pixels.
        if (path == ConversionPath::Automatic)
            path = range.high - range.low < pixels ? ConversionPath::Lookup : ConversionPath::Direct;
    }
    if (path == ConversionPath::Lookup) {
        convertLookup(chain, raw, width, height, range, out);
    } else {
        chain.applyLens(raw, pixels);
        float *temps = out + kHeaderSize;
        convertDirect(chain, raw, width, height, temps);
        writeExtremes(findExtremesColumnMajor(temps, width, height), out);
    }
    // Comes after both branches because by now raw holds lens-corrected counts on either path.
    writeCentreMeans(chain, raw, width, height, out);
}

// Applies the curve alone: no lens, radiometric, offset or distance stage and no header, so out
// needs just width * height floats. raw is not modified.
void TempEngine::getTarGrayToTemp(const uint16_t *raw, int width, int height, float *out) const
{
    if (width <= 0 || height <= 0)
        return;
    const PixelChain chain(*this);
    const int64_t pixels = int64_t(width) * height;
    for (int64_t i = 0; i < pixels; ++i)
        out[i] = chain.curve(raw[i]);
}
