/*
 * Carries a frame from gray levels to corrected temperatures in separate passes that share no
 * state. grayToTempByPairs is the change of domain: the lens, gray FPA and transmittance steps
 * work on gray levels, the temperature FPA, segment and distance steps on temperatures. A pass
 * typically works out its frame-wide terms first and then evaluates one expression per pixel.
 * Piecewise-linear maps take two stages, segmentLines to build the table and a segment search to
 * apply it, and both must see the same x points.
 */
#include "tempcalc/calibsteps.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(THERMAL_AVX2_KERNELS)
#include <immintrin.h>
#endif

namespace {

constexpr double kKelvinOffset = 273.15;

std::size_t pixelCount(int width, int height)
{
    // Without this test a negative size would turn into a huge count; with it the pixel loops
    // simply do nothing.
    if (width <= 0 || height <= 0)
        return 0;
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
}

void copyFrame(const float *in, float *out, std::size_t count)
{
    // memcpy does not allow overlap, so the arrays must be either identical, which needs no copy,
    // or fully apart.
    if (in != out && count > 0)
        std::memcpy(out, in, count * sizeof(float));
}

// Segment of the points x[0..n-1] that holds v, comparing with x[1]..x[n-2] in order.
int segmentIndexLinear(const float *x, int n, float v)
{
    // Needs n >= 2. For points 0, 10, 20, 30 the value 25 gives segment 2, and 10 gives segment 1,
    // because a value on an inner point belongs to the segment that starts there. A NaN ends in
    // the last segment.
    if (v < x[1])
        return 0;
    const int last = n - 2;
    for (int i = 1; i < last; ++i) {
        if (v < x[i + 1])
            return i;
    }
    return last;
}

int segmentIndexBinary(const float *x, int n, float v)
{
    // Finds the first segment whose upper point lies above v, or the last segment. This agrees
    // with the linear search for increasing points; a NaN, however, ends in segment 0.
    int lo = 0;
    int hi = n - 2;
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (x[mid + 1] <= v)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
}

bool strictlyIncreasing(const float *x, int n)
{
    for (int i = 1; i < n; ++i) {
        // Written as a negation so that a NaN also fails.
        if (!(x[i - 1] < x[i]))
            return false;
    }
    return true;
}

} // namespace

int calibPointCount(const float *table10)
{
    constexpr float kUnset = 0.01f;
    constexpr float kSet = 1.01f;
    // The first three points count without being checked. If entries 3 and 4 are 30 and 40 and the
    // rest 0, the result is 5. A magnitude between the two limits, a NaN, or a set entry after an
    // unset one gives 0.
    int count = 3;
    bool zeroSeen = false;
    for (int i = 3; i < kCalibPointTableSize; ++i) {
        const float magnitude = std::fabs(table10[i]);
        if (magnitude <= kUnset) {
            zeroSeen = true;
        } else if (magnitude >= kSet && !zeroSeen) {
            ++count;
        } else {
            return 0;
        }
    }
    return count;
}

void mapLensGray(const float *raw, float *out, int width, int height, const float *lenGray)
{
    constexpr int kPoints = kLensTableSize / 2;
    const std::size_t count = pixelCount(width, height);
    const float *y = lenGray;
    // The halves are 12 values apart, but a count of at most 10 means that the last two of each
    // half are not read.
    const float *x = lenGray + kPoints;
    const int n = calibPointCount(x);
    // Strictly increasing levels also keep segmentLines from dividing by zero.
    if (n == 0 || !strictlyIncreasing(x, n)) {
        copyFrame(raw, out, count);
        return;
    }
    Segment segments[kMaxSegments];
    segmentLines(y, x, n, segments);
    for (std::size_t i = 0; i < count; ++i) {
        const float v = raw[i];
        const Segment &s = segments[segmentIndexLinear(x, n, v)];
        out[i] = s.slope * v + s.intercept;
    }
}

void compensateGrayFpa(float *frame, int width, int height, const float *coefs, float calFpa, float frameFpa,
                       int enableSwitch)
{
    if (enableSwitch != 1)
        return;
    const std::size_t count = pixelCount(width, height);
    const float d = calFpa - frameFpa;
    const float d2 = d * d;
    // The polynomial's value replaces the gray level and is not added to it. Terms in d alone are
    // computed once; coefs[2] is the factor of the plain gray level, so at d = 0 a frame stays
    // unchanged if that is 1 and coefs 0, 4 and 8 are 0.
    const float constant = coefs[0] + coefs[1] * d;
    const float d2Term = coefs[3] * d2;
    const float d3Term = coefs[6] * d2 * d;
    const float dv = coefs[5] * d;
    const float d2v = coefs[7] * d2;
    const float dv2 = coefs[9] * d;
    for (std::size_t i = 0; i < count; ++i) {
        const float v = frame[i];
        const float v2 = v * v;
        frame[i] = constant + coefs[2] * v + d2Term + coefs[4] * v2 + dv * v + d3Term + d2v * v + coefs[8] * v2 * v
            + dv2 * v2;
    }
}

void scaleGrayByTransmittance(float *frame, int width, int height, float transmittance)
{
    const std::size_t count = pixelCount(width, height);
    // A transmittance of 0.9 gives a gain of 0.1, so a gray level of 1000 becomes 1100.
    const double gain = 1.0 - static_cast<double>(transmittance);
    for (std::size_t i = 0; i < count; ++i) {
        const double v = frame[i];
        frame[i] = static_cast<float>(v * gain + v);
    }
}

float fpaAdjustedBaseTemp(float baseTemp, float calFpa, float frameFpa, const float *drift)
{
    const float d = calFpa - frameFpa;
    if (std::fabs(d) < 5.0f)
        return baseTemp;
    // Both branches multiply a positive difference: drift[0] serves a frame warmer than the
    // calibration, drift[1] a cooler one. The whole difference counts, not just the part above 5:
    // calibration 30, frame 38 and drift[0] = 0.1 raise the base by 0.8.
    if (frameFpa >= calFpa)
        return baseTemp + (frameFpa - calFpa) * drift[0];
    return baseTemp + (calFpa - frameFpa) * drift[1];
}

namespace {

// The pair walk of grayToTempByPairs for one gray level: f counted from the zero gray, the gray
// steps taken off while f stays above them, then a line through the pair it ends in.
struct PairWalk {
    // Borrowed array of alternating temperature and gray step. Step k is the gray distance from
    // pair k - 1 to pair k, so the step of pair 0 is not used.
    const float *pairs;
    int lastPair;
    float zeroGray;
    float baseOffset;

    float temp(int k) const { return pairs[2 * k]; }
    float step(int k) const { return pairs[2 * k + 1]; }

    float operator()(float gray) const
    {
        float f = gray - zeroGray;
        f += baseOffset;
        // With temperatures 0, 10, 30, steps 100 and 200 for pairs 1 and 2, and f = 150, one step
        // comes off, leaving f = 50 and k = 2, and the result is 10 + 20 * 50 / 200 = 15. A
        // negative f extends the first line, and an f beyond the last step extends the last line.
        int k = 1;
        while (f > step(k) && k < lastPair) {
            f -= step(k);
            ++k;
        }
        return temp(k - 1) + (temp(k) - temp(k - 1)) * f / step(k);
    }
};

#if defined(THERMAL_AVX2_KERNELS)
// The walk for eight gray levels at a time with the scalar operations in their order, so every
// result has the scalar bits: a lane takes the next step while it still would, and the steps end
// when no lane would. Returns the count of values done, a multiple of 8.
__attribute__((target("avx2"))) std::size_t walkPairsAvx2(const PairWalk &walk, const float *in, float *out,
                                                          std::size_t count)
{
    const __m256 zeroGray = _mm256_set1_ps(walk.zeroGray);
    const __m256 baseOffset = _mm256_set1_ps(walk.baseOffset);
    std::size_t i = 0;
    for (; i + 8 <= count; i += 8) {
        __m256 f = _mm256_add_ps(_mm256_sub_ps(_mm256_loadu_ps(in + i), zeroGray), baseOffset);
        __m256i k = _mm256_set1_epi32(1);
        // All lanes start out walking. The mask is only ever narrowed, so a lane that has stopped
        // cannot resume at a later, smaller step.
        __m256 walking = _mm256_castsi256_ps(_mm256_set1_epi32(-1));
        for (int s = 1; s < walk.lastPair; ++s) {
            const __m256 step = _mm256_set1_ps(walk.step(s));
            // Ordered compare: a NaN takes no step, as in the scalar loop.
            walking = _mm256_and_ps(walking, _mm256_cmp_ps(f, step, _CMP_GT_OQ));
            if (_mm256_movemask_ps(walking) == 0)
                break;
            f = _mm256_blendv_ps(f, _mm256_sub_ps(f, step), walking);
            // A set mask lane reads as the integer -1, so subtracting it raises k by 1 in the
            // walking lanes only.
            k = _mm256_sub_epi32(k, _mm256_castps_si256(walking));
        }
        // Pairs are interleaved: index 2k - 2 is the lower temperature, 2k the upper one and 2k +
        // 1 the step between them.
        const __m256i at = _mm256_slli_epi32(k, 1);
        const __m256 low = _mm256_i32gather_ps(walk.pairs, _mm256_sub_epi32(at, _mm256_set1_epi32(2)), 4);
        const __m256 high = _mm256_i32gather_ps(walk.pairs, at, 4);
        const __m256 step = _mm256_i32gather_ps(walk.pairs, _mm256_add_epi32(at, _mm256_set1_epi32(1)), 4);
        _mm256_storeu_ps(out + i, _mm256_add_ps(low, _mm256_div_ps(_mm256_mul_ps(_mm256_sub_ps(high, low), f), step)));
    }
    return i;
}
#endif

} // namespace

void grayToTempByPairs(const float *in, float *out, int width, int height, float baseTemp, float baseGray,
                       float grayOffset, const float *pairs, int pairCount, CalibScheme scheme, SimdLevel level)
{
    const std::size_t count = pixelCount(width, height);
    PairWalk walk { pairs, pairCount - 1, baseGray + grayOffset, 0.0f };
    bool usable = pairCount >= 2;
    // Only the general scheme checks the order of the temperatures; the other uses its pairs as
    // given.
    if (usable && scheme == CalibScheme::General) {
        for (int k = 1; k < pairCount && usable; ++k)
            usable = !(walk.temp(k) < walk.temp(k - 1));
    }
    if (!usable) {
        copyFrame(in, out, count);
        return;
    }

    // Gray of the base temperature counted from T0.
    int j = 0;
    // Stops at pairCount - 2 at the latest, so that pair j + 1 exists for the interpolation.
    while (j < pairCount - 2 && !(baseTemp <= walk.temp(j + 1)))
        ++j;
    // Makes the gray level baseGray + grayOffset come out as baseTemp. With temperatures 0, 10, 30
    // and steps 100 and 200, a base of 20 gives j = 1 and 10 * 200 / 20 = 100; the loop below adds
    // step 1 for a total of 200, which the walk turns back into 20.
    walk.baseOffset = (baseTemp - walk.temp(j)) * walk.step(j + 1) / (walk.temp(j + 1) - walk.temp(j));
    for (int m = j; m >= 1; --m)
        walk.baseOffset += walk.step(m);
    std::size_t i = 0;
#if defined(THERMAL_AVX2_KERNELS)
    if (level == SimdLevel::Avx2)
        i = walkPairsAvx2(walk, in, out, count);
#else
    static_cast<void>(level);
#endif
    // Finishes the fewer than 8 values the vector kernel leaves, or does the whole frame without
    // it.
    for (; i < count; ++i)
        out[i] = walk(in[i]);
}

void compensateTempFpa(float *frame, int width, int height, const float *envCompensation, float calFpa, float frameFpa,
                       const float *bandThresholds)
{
    const std::size_t count = pixelCount(width, height);
    const float d = calFpa - frameFpa;
    const float a = std::fabs(d);
    int band = 0;
    while (band < kFpaBandCount && a > bandThresholds[band])
        ++band;
    // The gain/offset pairs run outwards from the middle of the table: indices 8 down to 0 for d
    // >= 0, 10 up to 18 for d < 0. With the general thresholds, d = 12 is band 1 and reads entries
    // 6 and 7, while d = -12 reads 12 and 13. A difference equal to a threshold stays in the lower
    // band.
    const int first = d >= 0.0f ? 8 - 2 * band : 10 + 2 * band;
    const float gain = envCompensation[first];
    const float offset = envCompensation[first + 1];
    for (std::size_t i = 0; i < count; ++i) {
        const float v = frame[i];
        frame[i] = v + a * (gain * v + offset);
    }
}

void apparentSetTemps(const float *setTemps, float *apparent, float emissivity, float reflectedTemp,
                      float atmosphereTemp, float transmittance, int pointCount)
{
    const double e = emissivity;
    const double t = transmittance;
    const double atmosphere = (1.0 - t) * (atmosphereTemp + kKelvinOffset);
    // Runs the emissivity model forwards, from object to apparent temperature. Emissivity 1 is
    // replaced by 0.9852 with surroundings at 298.15 K, matching effectiveEmissivity; other values
    // enter as they are. At transmittance 1, a set temperature of 35 is then seen as about 34.85.
    const bool blackBody = std::fabs(1.0 - e) < 0.001;
    for (int i = 0; i < pointCount; ++i) {
        const double kelvin = setTemps[i] + kKelvinOffset;
        const double seen = blackBody ? kelvin * 0.9852 * t + 0.0148 * t * 298.15 + atmosphere
                                      : kelvin * e * t + (1.0 - e) * t * (reflectedTemp + kKelvinOffset) + atmosphere;
        apparent[i] = static_cast<float>(seen - kKelvinOffset);
    }
}

void segmentLines(const float *y, const float *x, int pointCount, Segment *segments)
{
    for (int i = 0; i + 1 < pointCount; ++i) {
        // Neighbouring x values must differ, or the division gives an infinite or NaN slope.
        const float slope = (y[i] - y[i + 1]) / (x[i] - x[i + 1]);
        segments[i] = Segment { slope, y[i] - slope * x[i] };
    }
}

void remapBySegments(float *frame, int width, int height, const float *x, const Segment *segments, int pointCount,
                     CalibScheme scheme)
{
    // Also protects the linear search, which reads x[1] unconditionally.
    if (pointCount < 2)
        return;
    const std::size_t count = pixelCount(width, height);
    // Both searches choose the same segment when x increases; they can differ for unordered points
    // and for NaN.
    const auto find = scheme == CalibScheme::General ? segmentIndexLinear : segmentIndexBinary;
    for (std::size_t i = 0; i < count; ++i) {
        const float v = frame[i];
        const Segment &s = segments[find(x, pointCount, v)];
        frame[i] = s.slope * v + s.intercept;
    }
}

void correctDistance(float *frame, int width, int height, float distance, float calibDistance, const float *coefs,
                     CalibScheme scheme)
{
    constexpr float kNeutral = 0.001f;
    if (distance < 0.0f || std::fabs(distance - calibDistance) < kNeutral)
        return;
    // For the other scheme a distance of 0 is a real target, and the polynomial is applied.
    if (scheme == CalibScheme::General && std::fabs(distance) < kNeutral)
        return;
    const std::size_t count = pixelCount(width, height);
    const float d = distance;
    // Same coefficient order as in compensateGrayFpa, without its last two terms. The sum replaces
    // the temperature, so coefs[2] is the factor of the uncorrected value.
    const float constant = coefs[0] + coefs[1] * d + coefs[3] * d * d + coefs[6] * d * d * d;
    const float linear = coefs[2] + coefs[5] * d + coefs[7] * d * d;
    for (std::size_t i = 0; i < count; ++i) {
        const float t = frame[i];
        frame[i] = constant + linear * t + coefs[4] * t * t;
    }
}
