#pragma once

// Float to int conversions that never meet undefined behaviour: NaN becomes 0 and values
// beyond the target range saturate.

#include <cmath>
#include <cstdint>
#include <limits>

inline int truncateToInt(float value)
{
    if (std::isnan(value))
        return 0;
    if (value >= 2147483648.0f)
        return std::numeric_limits<int>::max();
    if (value < -2147483648.0f)
        return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

// Magnitudes below this have the integer representation truncateToCount needs.
constexpr float kCountTruncationLimit = 9.0e18f;

// Truncation toward zero keeping the low 16 bits, as a 16-bit count is stored; a value
// without an integer representation becomes 0.
inline uint16_t truncateToCount(float value)
{
    if (!(std::fabs(value) < kCountTruncationLimit))
        return 0;
    return static_cast<uint16_t>(static_cast<int64_t>(value));
}
