#pragma once

// The smallest and largest of a frame's 16-bit sensor counts, for the per-frame tables of the
// conversions. Header-only so that the exported engine library shares it without another source.

#include <algorithm>
#include <cstdint>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

struct CountRange {
    int low = 0;
    int high = -1; // below low: no count
};

inline CountRange countRangeOf(const std::uint16_t *counts, std::int64_t pixels)
{
    std::uint16_t low = 65535;
    std::uint16_t high = 0;
    std::int64_t i = 0;
#if defined(__SSE2__)
    // SSE2 compares signed 16-bit lanes only: flipping the top bit maps 0..65535 in order onto
    // -32768..32767.
    const __m128i flip = _mm_set1_epi16(std::numeric_limits<std::int16_t>::min());
    __m128i lows = _mm_set1_epi16(std::numeric_limits<std::int16_t>::max());
    __m128i highs = flip;
    for (; i + 8 <= pixels; i += 8) {
        const __m128i v = _mm_xor_si128(_mm_loadu_si128(reinterpret_cast<const __m128i *>(counts + i)), flip);
        lows = _mm_min_epi16(lows, v);
        highs = _mm_max_epi16(highs, v);
    }
    std::uint16_t laneLows[8];
    std::uint16_t laneHighs[8];
    _mm_storeu_si128(reinterpret_cast<__m128i *>(laneLows), _mm_xor_si128(lows, flip));
    _mm_storeu_si128(reinterpret_cast<__m128i *>(laneHighs), _mm_xor_si128(highs, flip));
    for (int lane = 0; lane < 8; ++lane) {
        low = std::min(low, laneLows[lane]);
        high = std::max(high, laneHighs[lane]);
    }
#endif
    for (; i < pixels; ++i) {
        low = std::min(low, counts[i]);
        high = std::max(high, counts[i]);
    }
    if (pixels <= 0)
        return {};
    return { low, high };
}
