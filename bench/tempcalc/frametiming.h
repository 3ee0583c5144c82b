#pragma once

// Per-frame timing shared by the conversion benchmarks: manual time per frame, reported in
// milliseconds and as a multiple of the memory-bandwidth floor (a plain copy of the frame's
// input and output bytes).

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <vector>

namespace frametiming {

using Clock = std::chrono::steady_clock;

// Seconds for one memcpy of `bytes` bytes, averaged over `rounds` copies.
inline double memcpySeconds(std::size_t bytes, int rounds = 50)
{
    std::vector<unsigned char> from(bytes, 1), to(bytes);
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < rounds; ++i) {
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    return std::chrono::duration<double>(Clock::now() - start).count() / rounds;
}

// Runs prepare (untimed) and convert (timed) once per iteration; `output` is kept alive against
// the optimiser. Sets ms_per_frame and x_memcpy against a copy of floorBytes bytes.
template<class Prepare, class Convert>
void timeFrames(benchmark::State &state, std::size_t floorBytes, const void *output, Prepare &&prepare,
                Convert &&convert)
{
    double total = 0.0;
    for (auto _ : state) {
        prepare();
        const Clock::time_point start = Clock::now();
        convert();
        benchmark::DoNotOptimize(output);
        benchmark::ClobberMemory();
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(seconds);
        total += seconds;
    }
    const double perFrame = total / double(state.iterations());
    state.counters["ms_per_frame"] = perFrame * 1e3;
    state.counters["x_memcpy"] = perFrame / memcpySeconds(floorBytes);
}

// The floor alone, as a benchmark row of its own.
inline void timeMemcpy(benchmark::State &state, std::size_t bytes)
{
    for (auto _ : state)
        state.SetIterationTime(memcpySeconds(bytes));
}

} // namespace frametiming
