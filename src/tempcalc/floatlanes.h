#pragma once

// Several single-precision values handled as one, so that a per-pixel formula written once as
// a template runs on a float or on kFloatLanes floats with the same IEEE operations in the same order:
// every lane gives the bits the float form gives. pick() selects per lane after both sides are
// computed, as a vector select does; widened() and narrowed() are the float <-> double casts.
// Header-only so that the exported engine library shares it without another source.

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

inline float pick(bool condition, float ifTrue, float ifFalse)
{
    return condition ? ifTrue : ifFalse;
}

inline bool anyLane(bool condition)
{
    return condition;
}

inline double widened(float value)
{
    return static_cast<double>(value);
}

inline float narrowed(double value)
{
    return static_cast<float>(value);
}

#if defined(__SSE2__)

// Eight lanes in two registers: the two halves are independent chains, which the processor
// overlaps where a formula is one long chain of dependent operations.
constexpr int kFloatLanes = 8;

struct LaneMask {
    __m128 bits[2];
};

inline LaneMask operator&(LaneMask a, LaneMask b)
{
    return { { _mm_and_ps(a.bits[0], b.bits[0]), _mm_and_ps(a.bits[1], b.bits[1]) } };
}

inline bool anyLane(LaneMask mask)
{
    return _mm_movemask_ps(_mm_or_ps(mask.bits[0], mask.bits[1])) != 0;
}

struct FloatLanes {
    FloatLanes(float value)
        : v { _mm_set1_ps(value), _mm_set1_ps(value) }
    { }
    FloatLanes(__m128 low, __m128 high)
        : v { low, high }
    { }
    // Lanes 0-3, then 4-7.
    __m128 v[2];
};

inline FloatLanes operator+(FloatLanes a, FloatLanes b)
{
    return { _mm_add_ps(a.v[0], b.v[0]), _mm_add_ps(a.v[1], b.v[1]) };
}

inline FloatLanes operator-(FloatLanes a, FloatLanes b)
{
    return { _mm_sub_ps(a.v[0], b.v[0]), _mm_sub_ps(a.v[1], b.v[1]) };
}

inline FloatLanes operator*(FloatLanes a, FloatLanes b)
{
    return { _mm_mul_ps(a.v[0], b.v[0]), _mm_mul_ps(a.v[1], b.v[1]) };
}

inline FloatLanes operator/(FloatLanes a, FloatLanes b)
{
    return { _mm_div_ps(a.v[0], b.v[0]), _mm_div_ps(a.v[1], b.v[1]) };
}

// Ordered comparisons, as in C++: false in every lane that holds NaN.
inline LaneMask operator<(FloatLanes a, FloatLanes b)
{
    return { { _mm_cmplt_ps(a.v[0], b.v[0]), _mm_cmplt_ps(a.v[1], b.v[1]) } };
}

inline LaneMask operator<=(FloatLanes a, FloatLanes b)
{
    return { { _mm_cmple_ps(a.v[0], b.v[0]), _mm_cmple_ps(a.v[1], b.v[1]) } };
}

inline LaneMask operator>(FloatLanes a, FloatLanes b)
{
    return { { _mm_cmpgt_ps(a.v[0], b.v[0]), _mm_cmpgt_ps(a.v[1], b.v[1]) } };
}

inline FloatLanes pick(LaneMask condition, FloatLanes ifTrue, FloatLanes ifFalse)
{
    const auto select
        = [](__m128 mask, __m128 a, __m128 b) { return _mm_or_ps(_mm_and_ps(mask, a), _mm_andnot_ps(mask, b)); };
    return { select(condition.bits[0], ifTrue.v[0], ifFalse.v[0]),
             select(condition.bits[1], ifTrue.v[1], ifFalse.v[1]) };
}

// The eight lanes in double precision, two per register.
struct DoubleLanes {
    __m128d v[4];
};

inline DoubleLanes widened(FloatLanes value)
{
    return { { _mm_cvtps_pd(value.v[0]), _mm_cvtps_pd(_mm_movehl_ps(value.v[0], value.v[0])), _mm_cvtps_pd(value.v[1]),
               _mm_cvtps_pd(_mm_movehl_ps(value.v[1], value.v[1])) } };
}

inline FloatLanes narrowed(DoubleLanes value)
{
    return { _mm_movelh_ps(_mm_cvtpd_ps(value.v[0]), _mm_cvtpd_ps(value.v[1])),
             _mm_movelh_ps(_mm_cvtpd_ps(value.v[2]), _mm_cvtpd_ps(value.v[3])) };
}

inline DoubleLanes operator+(DoubleLanes a, double b)
{
    const __m128d d = _mm_set1_pd(b);
    return { { _mm_add_pd(a.v[0], d), _mm_add_pd(a.v[1], d), _mm_add_pd(a.v[2], d), _mm_add_pd(a.v[3], d) } };
}

inline DoubleLanes operator-(DoubleLanes a, double b)
{
    const __m128d d = _mm_set1_pd(b);
    return { { _mm_sub_pd(a.v[0], d), _mm_sub_pd(a.v[1], d), _mm_sub_pd(a.v[2], d), _mm_sub_pd(a.v[3], d) } };
}

inline DoubleLanes operator*(DoubleLanes a, double b)
{
    const __m128d d = _mm_set1_pd(b);
    return { { _mm_mul_pd(a.v[0], d), _mm_mul_pd(a.v[1], d), _mm_mul_pd(a.v[2], d), _mm_mul_pd(a.v[3], d) } };
}

#endif
