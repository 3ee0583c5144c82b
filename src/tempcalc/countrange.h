#pragma once

// The smallest and largest of a frame's 16-bit sensor counts, for the per-frame tables of the
// conversions. Header-only so that the exported engine library shares it without another source.

#include "base/simdlevel.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(THERMAL_AVX2_KERNELS)
#include <immintrin.h>
#endif

struct CountRange {
    int low = 0;
    int high = -1; // below low: no count
};

// The scalar tail of both kernels: counts from i on, against low and high so far.
inline CountRange countRangeTail(const std::uint16_t *counts, std::int64_t i, std::int64_t pixels, std::uint16_t low,
                                 std::uint16_t high)
{
    for (; i < pixels; ++i) {
        low = std::min(low, counts[i]);
        high = std::max(high, counts[i]);
    }
    if (pixels <= 0)
        return {};
    return { low, high };
}

#if defined(THERMAL_AVX2_KERNELS)
__attribute__((target("avx2"))) inline CountRange countRangeAvx2(const std::uint16_t *counts, std::int64_t pixels)
{
    __m256i lows[2] = { _mm256_set1_epi16(-1), _mm256_set1_epi16(-1) };
    __m256i highs[2] = { _mm256_setzero_si256(), _mm256_setzero_si256() };
    std::int64_t i = 0;
    for (; i + 32 <= pixels; i += 32) {
        for (int half = 0; half < 2; ++half) {
            const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(counts + i + 16 * half));
            lows[half] = _mm256_min_epu16(lows[half], v);
            highs[half] = _mm256_max_epu16(highs[half], v);
        }
    }
    std::uint16_t laneLows[16];
    std::uint16_t laneHighs[16];
    _mm256_storeu_si256(reinterpret_cast<__m256i *>(laneLows), _mm256_min_epu16(lows[0], lows[1]));
    _mm256_storeu_si256(reinterpret_cast<__m256i *>(laneHighs), _mm256_max_epu16(highs[0], highs[1]));
    std::uint16_t low = 65535;
    std::uint16_t high = 0;
    for (int lane = 0; lane < 16; ++lane) {
        low = std::min(low, laneLows[lane]);
        high = std::max(high, laneHighs[lane]);
    }
    return countRangeTail(counts, i, pixels, low, high);
}
#endif

inline CountRange countRangeOf(const std::uint16_t *counts, std::int64_t pixels, SimdLevel level = hostSimdLevel())
{
#if defined(THERMAL_AVX2_KERNELS)
    if (level == SimdLevel::Avx2)
        return countRangeAvx2(counts, pixels);
#else
    static_cast<void>(level);
#endif
    std::uint16_t low = 65535;
    std::uint16_t high = 0;
    std::int64_t i = 0;
#if defined(__SSE2__)
    // SSE2 compares signed 16-bit lanes only: flipping the top bit maps 0..65535 in order onto
    // -32768..32767.
    const __m128i flip = _mm_set1_epi16(std::numeric_limits<std::int16_t>::min());
    // Two sets of accumulators: independent chains, sixteen counts a step.
    __m128i lows[2] = { _mm_set1_epi16(std::numeric_limits<std::int16_t>::max()),
                        _mm_set1_epi16(std::numeric_limits<std::int16_t>::max()) };
    __m128i highs[2] = { flip, flip };
    for (; i + 16 <= pixels; i += 16) {
        for (int half = 0; half < 2; ++half) {
            const __m128i v
                = _mm_xor_si128(_mm_loadu_si128(reinterpret_cast<const __m128i *>(counts + i + 8 * half)), flip);
            lows[half] = _mm_min_epi16(lows[half], v);
            highs[half] = _mm_max_epi16(highs[half], v);
        }
    }
    std::uint16_t laneLows[8];
    std::uint16_t laneHighs[8];
    _mm_storeu_si128(reinterpret_cast<__m128i *>(laneLows), _mm_xor_si128(_mm_min_epi16(lows[0], lows[1]), flip));
    _mm_storeu_si128(reinterpret_cast<__m128i *>(laneHighs), _mm_xor_si128(_mm_max_epi16(highs[0], highs[1]), flip));
    for (int lane = 0; lane < 8; ++lane) {
        low = std::min(low, laneLows[lane]);
        high = std::max(high, laneHighs[lane]);
    }
#endif
    return countRangeTail(counts, i, pixels, low, high);
}
