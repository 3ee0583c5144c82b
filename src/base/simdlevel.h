#pragma once

// The widest vector instructions the hot loops may use on this processor, found at run time. The
// build targets baseline x86-64 (SSE2); AVX2 kernels are compiled per function with
// __attribute__((target("avx2"))) and called only when the processor and the system support AVX2.
// Header-only so that the exported engine library shares it without another source.

enum class SimdLevel { Baseline, Avx2 };

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define THERMAL_AVX2_KERNELS 1
#endif

inline SimdLevel hostSimdLevel()
{
#if defined(THERMAL_AVX2_KERNELS)
    // The compiler's check includes the system's support of the 256-bit registers. The explicit
    // initialisation makes the answer right also before the runtime's constructors have run.
    static const SimdLevel level = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") ? SimdLevel::Avx2 : SimdLevel::Baseline;
    }();
    return level;
#else
    return SimdLevel::Baseline;
#endif
}
