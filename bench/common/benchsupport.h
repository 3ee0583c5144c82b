#pragma once

// Shared by every benchmark program: per-frame timing against a baseline measured in the same
// run (the memory-bandwidth floor, or any reference benchmark), and a console reporter that keeps
// each run's time per iteration so main() can print ratios after the usual output.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include <sys/resource.h>

namespace benchsupport {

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

// Processor time of the whole process so far (every thread, user and system), in seconds.
inline double processCpuSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval &t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Runs prepare (untimed) and convert (timed) once per iteration; `output` is kept alive against
// the optimiser. Sets ms_per_frame and x_memcpy against a copy of floorBytes bytes. The benchmark
// must be registered with UseManualTime().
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

// The value at fraction (0 to 1) of the sorted values, to the nearest rank; NaN without values.
inline double percentile(std::vector<double> values, double fraction)
{
    if (values.empty())
        return std::nan("");
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, std::size_t(fraction * double(values.size() - 1) + 0.5))];
}

// Keeps the milliseconds per iteration and the counters of every run, by benchmark name, for the ratios.
class SummaryReporter final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            if (run.run_type == Run::RT_Iteration && !run.error_occurred && run.iterations > 0) {
                msPerIteration[run.benchmark_name()] = run.real_accumulated_time * 1e3 / double(run.iterations);
                counters[run.benchmark_name()] = run.counters;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // The time of `name`, or a negative value when it did not run.
    double ms(const std::string &name) const
    {
        const auto it = msPerIteration.find(name);
        return it == msPerIteration.end() ? -1.0 : it->second;
    }

    // A counter of `name`, or a negative value when it did not run or has no such counter.
    double counter(const std::string &name, const std::string &key) const
    {
        const auto run = counters.find(name);
        if (run == counters.end())
            return -1.0;
        const auto it = run->second.find(key);
        return it == run->second.end() ? -1.0 : it->second.value;
    }

    std::map<std::string, double> msPerIteration;
    std::map<std::string, benchmark::UserCounters> counters;
};

// One summary line: ours, the reference of the same run and their ratio. Prints nothing when
// either did not run (filtered out on the command line).
inline void printComparison(const SummaryReporter &reporter, const std::string &ours, const std::string &reference)
{
    const double mine = reporter.ms(ours);
    const double theirs = reporter.ms(reference);
    if (mine < 0.0 || theirs <= 0.0)
        return;
    std::printf("%-40s %9.3f ms   %-40s %9.3f ms   ratio %.2f\n", ours.c_str(), mine, reference.c_str(), theirs,
                mine / theirs);
}

// Runs every benchmark selected on the command line through `reporter`.
// Benchmarks run headless unless the caller chose a platform; call before the application object.
inline void useOffscreenPlatformByDefault()
{
    if (!std::getenv("QT_QPA_PLATFORM") || !*std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
}

inline void runBenchmarks(int &argc, char **argv, SummaryReporter &reporter)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks(&reporter);
}

} // namespace benchsupport
