// Histogram bin counts of a whole 640x512 frame of samples and the surface data array of a frame, each
// beside its reference measured in the same run: the plain nine-interval test and a plain sum of the
// samples for the histogram, a plain copy of the floats into QVector3D for the surface. The summary
// prints milliseconds and ratios, and whether the fast counts equal the nine-interval test.

#include "analysis/histogrambins.h"
#include "analysis/topographicseries.h"
#include "base/temptooltypes.h"
#include "base/units.h"

#include "common/benchsupport.h"

#include <benchmark/benchmark.h>

#include <QVector3D>

#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

// Everything here runs on one synthetic frame, built once on first use and then shared, so the
// fast counting, its references and the equality check in main read identical samples. The plain
// float frame for the surface is derived from those samples, and each bin layout comes from the
// frame's limits and a temperature unit. Each benchmark passes its work to timeFrames. main
// compares the counts first, then runs the benchmarks and finds their times by name to print the
// ratios, so renaming a benchmark or its argument means changing those strings too.
constexpr int kWidth = 640;
constexpr int kHeight = 512;
constexpr float kFrameMin = 18.0f;
constexpr float kFrameMax = 42.0f;

using Counts = std::array<int, kHistogramBinCount>;

const QVector<STempDataStruct> &frameSamples()
{
    // The fixed seed 5 gives the same samples on every run of a given build. The static is filled
    // on the first call and only read afterwards.
    static const QVector<STempDataStruct> samples = [] {
        std::mt19937 generator(5);
        std::uniform_real_distribution<float> temperature(kFrameMin, kFrameMax);
        QVector<STempDataStruct> points(kWidth * kHeight);
        for (int i = 0; i < points.size(); ++i) {
            // One pixel in 64 is excluded (not a number).
            const float t = i % 64 == 0 ? std::numeric_limits<float>::quiet_NaN() : temperature(generator);
            // Samples are row by row: i = 641 becomes x = 1, y = 1.
            points[i] = STempDataStruct { i % kWidth, i / kWidth, t };
        }
        return points;
    }();
    return samples;
}

const QVector<float> &frameTemperatures()
{
    static const QVector<float> frame = [] {
        QVector<float> values;
        values.reserve(frameSamples().size());
        // Excluded pixels become 18, the low end of the range, so the surface gets a finite height
        // at every point.
        for (const STempDataStruct &point : frameSamples())
            values << (std::isnan(point.temp) ? kFrameMin : point.temp);
        return values;
    }();
    return frame;
}

HistogramBinLayout frameLayout(int unit)
{
    // The maximum goes in before the minimum.
    return *histogramBinLayout(kFrameMax, kFrameMin, unit);
}

// The bins as the panel defines them: every sample converted and tested against all nine intervals.
Counts nineTestCounts(const HistogramBinLayout &layout, const QVector<STempDataStruct> &points, int unit)
{
    Counts counts {};
    for (const STempDataStruct &point : points) {
        // The value is narrowed to float before the comparisons. A NaN fails both of them, so an
        // excluded pixel lands in no bin.
        const float value = float(celsiusToTempUnit(point.temp, unit));
        // The intervals are half open: a value equal to a bound shared by two bins counts only in
        // the upper one. The loop does not stop at a match, so each sample pays for all the tests.
        for (int i = 0; i < kHistogramBinCount; ++i) {
            if (layout.lower[i] <= value && value < layout.upper[i])
                ++counts[i];
        }
    }
    return counts;
}

Counts fastCounts(const HistogramBinLayout &layout, const QVector<STempDataStruct> &points, int unit)
{
    Counts counts {};
    countHistogramBins(layout, points.constData(), points.size(), unit, counts);
    return counts;
}

std::size_t sampleBytes()
{
    return std::size_t(frameSamples().size()) * sizeof(STempDataStruct);
}

void BM_HistogramCount(benchmark::State &state)
{
    const int unit = int(state.range(0));
    const HistogramBinLayout layout = frameLayout(unit);
    // Declared outside the timed lambda so that the last frame's counts are still there for the
    // check after the timing.
    Counts counts {};
    benchsupport::timeFrames(
        state, sampleBytes(), &counts, [] {}, [&] { counts = fastCounts(layout, frameSamples(), unit); });
    // Checked after the timing, so the slow reference adds nothing to the measured time.
    if (counts != nineTestCounts(layout, frameSamples(), unit))
        state.SkipWithError("counts differ from the nine-interval test");
}
// The argument name and manual timing produce names such as BM_HistogramCount/unit:0/manual_time,
// which main looks up.
BENCHMARK(BM_HistogramCount)->Arg(TempUnitCelsius)->Arg(TempUnitFahrenheit)->ArgName("unit")->UseManualTime();

void BM_HistogramNineTest(benchmark::State &state)
{
    const int unit = int(state.range(0));
    const HistogramBinLayout layout = frameLayout(unit);
    Counts counts {};
    benchsupport::timeFrames(
        state, sampleBytes(), &counts, [] {}, [&] { counts = nineTestCounts(layout, frameSamples(), unit); });
}
BENCHMARK(BM_HistogramNineTest)->Arg(TempUnitCelsius)->Arg(TempUnitFahrenheit)->ArgName("unit")->UseManualTime();

void BM_PlainSampleSum(benchmark::State &state)
{
    float sum = 0.0f;
    benchsupport::timeFrames(
        state, sampleBytes(), &sum, [] {},
        [&] {
            // Restarted for each frame. Sample 0 is NaN, so the sum is NaN from the start; only
            // the time of the pass matters.
            sum = 0.0f;
            for (const STempDataStruct &point : frameSamples())
                sum += point.temp;
        });
}
BENCHMARK(BM_PlainSampleSum)->UseManualTime();

void BM_SurfaceDataArray(benchmark::State &state)
{
    QtDataVisualization::QSurfaceDataArray *array = nullptr;
    benchsupport::timeFrames(
        state, std::size_t(kWidth) * kHeight * sizeof(QVector3D), &array,
        [&] {
            // The list holds raw pointers to its rows, so the rows are deleted before the list
            // itself. There is no array yet before the first frame.
            if (array)
                qDeleteAll(*array);
            delete array;
            array = nullptr;
        },
        [&] { array = newTopographyDataArray(frameTemperatures(), kWidth, kHeight, TempUnitCelsius); });
    // The array of the last frame is still owned here, as the lambda above frees only those of
    // earlier frames.
    qDeleteAll(*array);
    delete array;
}
BENCHMARK(BM_SurfaceDataArray)->UseManualTime();

void BM_PlainVector3DCopy(benchmark::State &state)
{
    std::vector<QVector3D> points;
    benchsupport::timeFrames(
        state, std::size_t(kWidth) * kHeight * sizeof(QVector3D), &points, [&] { points = {}; },
        [&] {
            const QVector<float> &frame = frameTemperatures();
            points.resize(std::size_t(frame.size()));
            // Columns and rows count from 1: i = 641 gives x = 2, z = 2, and the last sample gives
            // x = 640, z = 512.
            for (int i = 0; i < frame.size(); ++i)
                points[std::size_t(i)] = QVector3D(float(i % kWidth + 1), frame[i], float(i / kWidth + 1));
        });
}
BENCHMARK(BM_PlainVector3DCopy)->UseManualTime();

} // namespace

int main(int argc, char **argv)
{
    // This check also builds the shared samples before any benchmark runs. A mismatch is printed
    // but does not change the exit status.
    for (int unit : { TempUnitCelsius, TempUnitFahrenheit }) {
        const HistogramBinLayout layout = frameLayout(unit);
        const bool equal = fastCounts(layout, frameSamples(), unit) == nineTestCounts(layout, frameSamples(), unit);
        std::printf("histogram counts in unit %d equal to the nine-interval test: %s\n", unit, equal ? "yes" : "NO");
    }
    benchsupport::SummaryReporter reporter;
    benchsupport::runBenchmarks(argc, argv, reporter);
    std::printf("\nms per frame (histogram target: below 1 ms and within 3x the plain sum; surface: below 20 ms)\n");
    // These texts must match the numeric values of the two units registered with Arg.
    for (const std::string unit : { "0", "1" }) {
        const std::string ours = "BM_HistogramCount/unit:" + unit + "/manual_time";
        benchsupport::printComparison(reporter, ours, "BM_HistogramNineTest/unit:" + unit + "/manual_time");
        benchsupport::printComparison(reporter, ours, "BM_PlainSampleSum/manual_time");
    }
    benchsupport::printComparison(reporter, "BM_SurfaceDataArray/manual_time", "BM_PlainVector3DCopy/manual_time");
    benchmark::Shutdown();
    return 0;
}
