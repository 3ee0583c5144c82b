/*
 * Turns frames of raw sensor counts into temperatures. A chain object first gathers the
 * calibration block and the frame's conditions into per-frame constants, then runs its steps over
 * a buffer. Because each result depends on the pixel value alone, the converters run the chain
 * once per count in the range present and look the pixels up, unless that range is no smaller than
 * the frame. Float frames must first prove to hold whole counts, while 16-bit frames need only
 * their range. Building a chain also writes derived fields back into the block, so threads must
 * not share a block without locking.
 */
#include "tempcalc/grayframe.h"

#include "base/devicefamily.h"
#include "tempcalc/atmosphere.h"
#include "tempcalc/calibsteps.h"
#include "tempcalc/countrange.h"
#include "tempcalc/tempcalibparams.h"

#include <QVector>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr float kGeneralBaseGray = 4096.0f;
constexpr int kGeneralPointCount = 6;
constexpr int kMinCalibPoints = 2;
constexpr float kMaxRawCount = 65535.0f;

// Work copy of a block table with a fixed size: missing entries are 0, extra ones ignored.
template<std::size_t N> std::array<float, N> fixedTable(const QVector<float> &values)
{
    // The result is a copy, so a chain does not depend on the block's vectors after construction.
    std::array<float, N> table {};
    const std::size_t count = std::min<std::size_t>(N, static_cast<std::size_t>(values.size()));
    std::copy_n(values.constData(), count, table.begin());
    return table;
}

// The chain of one conversion with every per-frame value computed once; run() is a pure
// function of each pixel value, which is what lets a frame of whole counts go through a table.
class CalibChain final {
public:
    // Copies what the steps need and writes pairCount, grayOffset, pointCount and baseGray back
    // into the block. The scheme decides where the base temperature, the bands, the point count
    // and the calibration humidity come from; the segment lines are built last because they need
    // all points settled.
    CalibChain(TempCalibParams &block, int devType, float humidity, float distance, float transmittance)
        : m_scheme(isFamilyC384(devType) ? CalibScheme::FamilyC384 : CalibScheme::General)
        , m_lenGray(fixedTable<kLensTableSize>(block.lenGray))
        , m_pairs(fixedTable<2 * kPairCount>(block.diffTable))
        , m_envCompensation(fixedTable<kFpaCompensationSize>(block.envCompensation))
        , m_grayCompensation(fixedTable<kGrayCompensationSize>(block.bGaryCompensation))
        , m_distanceCoefs(fixedTable<kDistanceCoefSize>(block.bDiffTable))
        , m_recTemp(fixedTable<kCalibPointTableSize>(block.recTemp))
        , m_calFpa(block.calFPA)
        , m_frameFpa(block.realFpaTemp)
        , m_grayEnable(block.bEnable)
        , m_transmittance(transmittance)
        , m_distance(distance)
        , m_calibDistance(block.caliDistance)
    {
        const auto setTemp = fixedTable<kCalibPointTableSize>(block.setTemp);
        // The General scheme keeps the humidity stored at calibration; the other one replaces it
        // with the humidity passed for this frame.
        float calibHumidity = block.calHum;
        block.pairCount = kPairCount;
        block.grayOffset = 0.0f;
        if (m_scheme == CalibScheme::General) {
            // The block gets this fixed count, while the chain itself works with m_points, counted
            // from the tables below.
            block.pointCount = kGeneralPointCount;
            block.baseGray = kGeneralBaseGray;
            const auto drift = fixedTable<kBaseTempDriftSize>(block.baseTempCom);
            m_baseTemp = fpaAdjustedBaseTemp(block.baseTemp, m_calFpa, m_frameFpa, drift.data());
            std::copy_n(kGeneralFpaBands, kFpaBandCount, m_bands.begin());
            // Both tables must declare points; the shorter count is used.
            const int setCount = calibPointCount(setTemp.data());
            const int recCount = calibPointCount(m_recTemp.data());
            // With 6 set points and 4 recorded ones, 4 are used; if either table declares none,
            // m_points is 0.
            m_points = setCount > 0 && recCount > 0 ? std::min(setCount, recCount) : 0;
        } else {
            // The block's count is forced into range before it sizes any work: a calCount of 0
            // becomes 2, and one above kMaxCalibPoints becomes that maximum, which is also the
            // length of the apparent array.
            m_points = std::clamp<int>(block.calCount, kMinCalibPoints, kMaxCalibPoints);
            block.pointCount = m_points;
            block.baseGray = block.baseGrayCorr;
            m_baseTemp = block.baseTemp;
            m_bands = fixedTable<kFpaBandCount>(block.envTemp);
            calibHumidity = humidity;
        }
        // Read only after the branch above, which has just set block.baseGray in both schemes.
        m_baseGray = block.baseGray;
        // This local hides the function calibTransmittance inside the constructor; the function
        // gives the transmittance of the measurement, this value that of the calibration.
        const float calibTransmittance = atmTransmittance(block.calEnvitemper, calibHumidity, block.calLongDistTrans);
        std::array<float, kMaxCalibPoints> apparent {};
        apparentSetTemps(setTemp.data(), apparent.data(), block.calemis, block.calReftemper, block.calAtmosTemper,
                         calibTransmittance, m_points);
        // The lines join the apparent set temperatures with the recorded ones, so run() only has
        // to apply them to each pixel.
        segmentLines(apparent.data(), m_recTemp.data(), m_points, m_segments.data());
    }

    // Measurement correction applied after the chain (emissivity, reflected and atmosphere
    // temperature, transmittance).
    struct FinalCorrection {
        // Filled by position from a braced list of four floats, so a changed field order would
        // still compile and swap values silently.
        float emissivity;
        float reflectedTemp;
        float atmosphereTemp;
        float transmittance;
    };
    void setFinalCorrection(const FinalCorrection &correction) { m_finalCorrection = correction; }

    // Works in place as well: the table code passes one buffer as raw and out. It also passes a
    // row of consecutive counts as a frame of height 1, so a step that used a pixel's position or
    // its neighbours would break the lookup. After the first step everything operates on out, and
    // the order of the steps matters because each takes the previous one's result.
    void run(const float *raw, float *out, int width, int height) const
    {
        // Only the General scheme corrects the gray values before the conversion to temperature;
        // the other converts raw directly, so the lens table, the gray compensation and
        // m_transmittance have no effect there.
        if (m_scheme == CalibScheme::General) {
            mapLensGray(raw, out, width, height, m_lenGray.data());
            compensateGrayFpa(out, width, height, m_grayCompensation.data(), m_calFpa, m_frameFpa, m_grayEnable);
            scaleGrayByTransmittance(out, width, height, m_transmittance);
            grayToTempByPairs(out, out, width, height, m_baseTemp, m_baseGray, 0.0f, m_pairs.data(), kPairCount,
                              m_scheme);
        } else {
            grayToTempByPairs(raw, out, width, height, m_baseTemp, m_baseGray, 0.0f, m_pairs.data(), kPairCount,
                              m_scheme);
        }
        compensateTempFpa(out, width, height, m_envCompensation.data(), m_calFpa, m_frameFpa, m_bands.data());
        remapBySegments(out, width, height, m_recTemp.data(), m_segments.data(), m_points, m_scheme);
        correctDistance(out, width, height, m_distance, m_calibDistance, m_distanceCoefs.data(), m_scheme);
        // Absent for a plain conversion, which then ends with the distance correction.
        if (m_finalCorrection) {
            const FinalCorrection &c = *m_finalCorrection;
            correctEmissivityFrame(c.emissivity, c.reflectedTemp, c.atmosphereTemp, c.transmittance, width, height, out,
                                   out);
        }
    }

private:
    CalibScheme m_scheme;
    std::array<float, kLensTableSize> m_lenGray;
    std::array<float, 2 * kPairCount> m_pairs;
    std::array<float, kFpaCompensationSize> m_envCompensation;
    std::array<float, kGrayCompensationSize> m_grayCompensation;
    std::array<float, kDistanceCoefSize> m_distanceCoefs;
    std::array<float, kCalibPointTableSize> m_recTemp;
    std::array<float, kFpaBandCount> m_bands {};
    std::array<Segment, kMaxSegments> m_segments {};
    float m_calFpa;
    float m_frameFpa;
    int m_grayEnable;
    // Scales gray values in the General scheme; it is separate from the transmittance held in the
    // final correction.
    float m_transmittance;
    float m_distance;
    float m_calibDistance;
    float m_baseTemp = 0.0f;
    float m_baseGray = 0.0f;
    int m_points = 0;
    std::optional<FinalCorrection> m_finalCorrection;
};

// Branch-free: every value is clamped into 0..65535 before its conversion, and the frame is whole
// when every clamped value converts back to itself and no value carries a sign bit (-0). The
// conversion truncates, which keeps order, so the range of the clamped values gives the range of
// the counts.
std::optional<CountRange> wholeCountRange(const float *raw, std::size_t count)
{
    // Both limits start at the opposite end so that the first value replaces them. An empty frame
    // would return low 65535 and high 0, so callers turn empty frames away first.
    float low = kMaxRawCount;
    float high = 0.0f;
    bool whole = true;
    std::uint32_t signs = 0;
    std::size_t i = 0;
#if defined(__SSE2__)
    // Per lane _mm_max_ps(v, m) is v > m ? v : m and _mm_min_ps(v, m) is v < m ? v : m, the
    // scalar loop's expressions.
    const __m128 zero = _mm_setzero_ps();
    const __m128 top = _mm_set1_ps(kMaxRawCount);
    __m128 lows = top;
    __m128 highs = zero;
    // All bits set, the neutral start for the AND below; with fewer than four values the vector
    // loop does not run and the lanes still read as whole.
    __m128 wholes = _mm_castsi128_ps(_mm_set1_epi32(-1));
    __m128 signBits = zero;
    for (; i + 4 <= count; i += 4) {
        const __m128 v = _mm_loadu_ps(raw + i);
        // The order of the operands matters for NaN: _mm_max_ps returns its second operand, so NaN
        // becomes 0 here and then fails the comparison with v.
        const __m128 clamped = _mm_min_ps(_mm_max_ps(v, zero), top);
        const __m128 back = _mm_cvtepi32_ps(_mm_cvttps_epi32(clamped));
        // Compared with the unclamped v, so that 70000, clamped to 65535, is rejected just as 12.5
        // is, which truncates to 12.
        wholes = _mm_and_ps(wholes, _mm_cmpeq_ps(back, v));
        // ORs the raw bits to collect the signs: -0 compares equal to 0 and would otherwise pass,
        // then be looked up as +0.
        signBits = _mm_or_ps(signBits, v);
        lows = _mm_min_ps(clamped, lows);
        highs = _mm_max_ps(clamped, highs);
    }
    whole = _mm_movemask_ps(wholes) == 0xf && _mm_movemask_ps(signBits) == 0;
    float laneLows[4];
    float laneHighs[4];
    _mm_storeu_ps(laneLows, lows);
    _mm_storeu_ps(laneHighs, highs);
    // Folds the four lanes into the scalar limits, which the loop over the remaining values goes
    // on narrowing or widening.
    for (int lane = 0; lane < 4; ++lane) {
        low = std::min(low, laneLows[lane]);
        high = std::max(high, laneHighs[lane]);
    }
#endif
    for (; i < count; ++i) {
        const float v = raw[i];
        const float above = v > 0.0f ? v : 0.0f;
        // Clamping comes before the cast to int because converting NaN or an out-of-range float to
        // int is undefined in C++.
        const float clamped = above < kMaxRawCount ? above : kMaxRawCount;
        std::uint32_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        signs |= bits;
        whole = whole && static_cast<float>(static_cast<int>(clamped)) == v;
        low = std::min(low, clamped);
        high = std::max(high, clamped);
    }
    // A single fractional, negative, too large or NaN value rejects the whole frame, and the
    // caller then runs the chain pixel by pixel.
    if (!whole || signs >> 31 != 0)
        return std::nullopt;
    return CountRange { static_cast<int>(low), static_cast<int>(high) };
}

// The chain of grayFrameToTempsEx: the measurement correction as its last step.
CalibChain correctedChain(TempCalibParams &block, int devType, float emissivity, float reflectedTemp, float ambientTemp,
                          float airTemp, float humidity, float distance, float transmittance)
{
    // Built before calibTransmittance is called, so that call receives the block with the
    // constructor's fields already written.
    CalibChain chain(block, devType, humidity, distance, transmittance);
    const float measurement = calibTransmittance(block, ambientTemp, humidity, devType);
    // airTemp serves as the atmosphere temperature of the correction, while ambientTemp enters
    // only through the transmittance computed above.
    chain.setFinalCorrection({ emissivity, reflectedTemp, airTemp, measurement });
    return chain;
}

// The chain's values of the whole counts low .. low + span - 1 into table.
void fillCountTable(const CalibChain &chain, int low, std::size_t span, float *table)
{
    // Counts up to 65535 are exact in a float. Low 7000 and span 3 give 7000, 7001 and 7002, which
    // the chain then overwrites with their temperatures.
    for (std::size_t i = 0; i < span; ++i)
        table[i] = static_cast<float>(low + static_cast<int>(i));
    chain.run(table, table, static_cast<int>(span), 1);
}

// fillCountTable into a buffer the thread keeps across frames; valid until the thread's next call.
const float *countTable(const CalibChain &chain, int low, std::size_t span)
{
    thread_local std::vector<float> table;
    // May move the storage, which is why an earlier pointer from this function must not be used
    // after another call. Old contents do not matter, as all span entries are refilled.
    table.resize(span);
    fillCountTable(chain, low, span, table.data());
    return table.data();
}

// Picks the cheaper of two ways to the same values: the chain over every pixel, or the chain over
// the counts present followed by a lookup.
void convert(const CalibChain &chain, const float *raw, float *out, int width, int height)
{
    if (width <= 0 || height <= 0)
        return;
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    const std::optional<CountRange> range = wholeCountRange(raw, count);
    // Counts 7000 to 9000 need 2001 entries against 307200 pixels of a 640 x 480 frame, so the
    // table is used. A frame without a valid range gets span = count, which forces the direct path
    // and keeps range from being read while empty.
    const std::size_t span = range ? static_cast<std::size_t>(range->high - range->low) + 1 : count;
    if (span >= count) {
        chain.run(raw, out, width, height);
        return;
    }
    const float *table = countTable(chain, range->low, span);
    const int low = range->low;
    std::size_t i = 0;
#if defined(__SSE2__)
    // Four pixels a step: the whole counts truncate exactly as the scalar conversion does.
    const __m128i lowest = _mm_set1_epi32(low);
    for (; i + 4 <= count; i += 4) {
        // The aligned store below needs this 16-byte alignment.
        alignas(16) std::int32_t k[4];
        // Subtracting the lowest count turns each count into an index from 0 to span - 1.
        _mm_store_si128(reinterpret_cast<__m128i *>(k), _mm_sub_epi32(_mm_cvttps_epi32(_mm_loadu_ps(raw + i)), lowest));
        _mm_storeu_ps(out + i,
                      _mm_setr_ps(table[std::size_t(k[0])], table[std::size_t(k[1])], table[std::size_t(k[2])],
                                  table[std::size_t(k[3])]));
    }
#endif
    for (; i < count; ++i)
        out[i] = table[static_cast<std::size_t>(static_cast<int>(raw[i]) - low)];
}

// convert on whole counts: their range needs no check, and the frame is read as it is.
void convertWholeCounts(const CalibChain &chain, const std::uint16_t *counts, float *out, int width, int height)
{
    if (width <= 0 || height <= 0)
        return;
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    const CountRange range = countRangeOf(counts, static_cast<std::int64_t>(count));
    const std::size_t span = static_cast<std::size_t>(range.high - range.low) + 1;
    if (span >= count) {
        // out doubles as the float input buffer, so the chain runs in place and counts must not
        // overlap out.
        std::copy_n(counts, count, out);
        chain.run(out, out, width, height);
        return;
    }
    const float *table = countTable(chain, range.low, span);
    const int low = range.low;
    // The subtraction is done in int, and low is the smallest count present, so the index cannot
    // be negative.
    for (std::size_t i = 0; i < count; ++i)
        out[i] = table[static_cast<std::size_t>(counts[i] - low)];
}

// The measurement correction of correctFrameTemps, pixel by pixel from in into out.
struct FrameCorrection {
    // Also filled by position; the order matches the first four arguments of
    // correctEmissivityFrame.
    float emissivity;
    float reflectedTemp;
    float atmosphereTemp;
    float transmittance;

    void apply(const float *in, float *out, int width, int height) const
    {
        correctEmissivityFrame(emissivity, reflectedTemp, atmosphereTemp, transmittance, width, height, in, out);
    }
};

// Counts through the chain into out and further through the correction into corrected. Both are
// functions of the count alone, so with fewer distinct counts than pixels each goes through a
// table over the range of counts present, and the frame is read once. The table holds both values
// of a count side by side: one load per pixel, and four pixels a step.
void convertCounts(const CalibChain &chain, const FrameCorrection &correction, const std::uint16_t *counts, float *out,
                   float *corrected, int width, int height)
{
    if (width <= 0 || height <= 0)
        return;
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    const CountRange range = countRangeOf(counts, static_cast<std::int64_t>(count));
    const std::size_t span = static_cast<std::size_t>(range.high - range.low) + 1;
    // Kept per thread to avoid an allocation for each frame, and separate from the buffer in
    // countTable.
    thread_local std::vector<float> tables;
    if (span >= count) {
        // The chain takes floats, so the counts are widened into the scratch buffer first; out has
        // to keep the uncorrected temperatures that the correction reads.
        tables.resize(count);
        std::copy_n(counts, count, tables.begin());
        chain.run(tables.data(), out, width, height);
        correction.apply(out, corrected, width, height);
        return;
    }
    // One span each for the chain values and the corrected values, then two for the interleaved
    // pairs. The pointers are taken after the resize because it may move the storage.
    tables.resize(4 * span);
    float *chainTable = tables.data();
    float *correctedTable = chainTable + span;
    float *pairs = correctedTable + span;
    fillCountTable(chain, range.low, span, chainTable);
    // Runs on the chain's results, not on counts, as the correction takes temperatures.
    correction.apply(chainTable, correctedTable, static_cast<int>(span), 1);
    for (std::size_t i = 0; i < span; ++i) {
        pairs[2 * i] = chainTable[i];
        pairs[2 * i + 1] = correctedTable[i];
    }
    const int low = range.low;
    // With low 7000, count 7003 has index 3 and its pair starts at pairs[6]: the chain value
    // there, the corrected one at pairs[7].
    const auto pairOf = [pairs, low](std::uint16_t c) { return pairs + 2 * static_cast<std::size_t>(c - low); };
    std::size_t i = 0;
#if defined(__SSE2__)
    for (; i + 4 <= count; i += 4) {
        // The vector types may alias the floats.
        const auto two = [&](std::size_t at) {
            // Loads one pair of 8 bytes into the low half; the next pixel's pair then fills the
            // high half.
            const __m128 first
                = _mm_castsi128_ps(_mm_loadl_epi64(reinterpret_cast<const __m128i *>(pairOf(counts[at]))));
            return _mm_loadh_pi(first, reinterpret_cast<const __m64 *>(pairOf(counts[at + 1])));
        };
        const __m128 a = two(i);
        const __m128 b = two(i + 2);
        // a holds t0 c0 t1 c1 and b holds t2 c2 t3 c3, with t the chain value and c the corrected
        // one; the even places give t0 t1 t2 t3, and the odd ones below c0 c1 c2 c3.
        _mm_storeu_ps(out + i, _mm_shuffle_ps(a, b, _MM_SHUFFLE(2, 0, 2, 0)));
        _mm_storeu_ps(corrected + i, _mm_shuffle_ps(a, b, _MM_SHUFFLE(3, 1, 3, 1)));
    }
#endif
    for (; i < count; ++i) {
        const float *pair = pairOf(counts[i]);
        out[i] = pair[0];
        corrected[i] = pair[1];
    }
}

} // namespace

// The three unnamed temperatures are accepted but have no effect, since no final correction is set
// on the chain.
void grayFrameToTemps(TempCalibParams &block, const float *raw, int width, int height, float *out, int devType,
                      float /*reflectedTemp*/, float /*ambientTemp*/, float /*airTemp*/, float humidity, float distance,
                      float transmittance)
{
    const CalibChain chain(block, devType, humidity, distance, transmittance);
    convert(chain, raw, out, width, height);
}

// Delivers both results of one frame: out as grayFrameToTemps would give it, and corrected with
// the measurement correction on top. The correction stays outside the chain so that the
// uncorrected values survive.
void grayCountsToTemps(TempCalibParams &block, const std::uint16_t *counts, int width, int height, float *out,
                       float *corrected, int devType, float humidity, float distance, float transmittance,
                       float emissivity, float reflectedTemp, float atmosphereTemp, float ambientTemp)
{
    const CalibChain chain(block, devType, humidity, distance, transmittance);
    const FrameCorrection correction { emissivity, reflectedTemp, atmosphereTemp,
                                       calibTransmittance(block, ambientTemp, humidity, devType) };
    convertCounts(chain, correction, counts, out, corrected, width, height);
}

// Unlike grayFrameToTemps, this ends the chain with the measurement correction, so out holds only
// corrected temperatures. The transmittance argument still goes to the gray scaling; the
// correction computes its own from the block, ambientTemp and humidity.
void grayFrameToTempsEx(TempCalibParams &block, const float *raw, int width, int height, float *out, int devType,
                        float emissivity, float reflectedTemp, float ambientTemp, float airTemp, float humidity,
                        float distance, float transmittance)
{
    const CalibChain chain = correctedChain(block, devType, emissivity, reflectedTemp, ambientTemp, airTemp, humidity,
                                            distance, transmittance);
    convert(chain, raw, out, width, height);
}

// The same chain as grayFrameToTempsEx for 16-bit input, which skips the check for whole values.
void grayCountsToTempsEx(TempCalibParams &block, const std::uint16_t *counts, int width, int height, float *out,
                         int devType, float emissivity, float reflectedTemp, float ambientTemp, float airTemp,
                         float humidity, float distance, float transmittance)
{
    const CalibChain chain = correctedChain(block, devType, emissivity, reflectedTemp, ambientTemp, airTemp, humidity,
                                            distance, transmittance);
    convertWholeCounts(chain, counts, out, width, height);
}
