// Raw frame to temperatures: the engine's direct path against its lookup-table path, and the
// memory-bandwidth floor of a plain copy of the frame's input and output bytes, each printed with
// its ratio to the floor after the run. Refuses to time anything unless both paths agree bit for bit.

#include "tempcalc/tempengine.h"

#include "common/benchsupport.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

using Path = TempEngine::ConversionPath;

// Both dimensions stay ints because getTemp takes them so; 1280 * 1024 is 1310720, well inside
// int. Callers widen the product to std::size_t before they multiply it into bytes.
struct FrameSize {
    int width;
    int height;
    int pixels() const { return width * height; }
};

// state.range(0) indexes this array, so the DenseRange(0, 1) of each benchmark and the "0" and "1"
// in main must follow any size added or removed here.
constexpr FrameSize kSizes[] = { { 640, 512 }, { 1280, 1024 } };

// A calibrated engine with every stage on.
void configure(TempEngine &engine)
{
    // Seven pairs flattened into fourteen floats, matching the count passed below; both columns
    // rise from pair to pair.
    const float pairs[] = { -20, 0, 0, 900, 20, 1100, 40, 1250, 80, 2600, 150, 5000, 300, 9000 };
    engine.setDritoTemp(pairs, 7);
    engine.setBaseGrayCorr(8000.0f);
    engine.setDrifTemp(-12.5f);
    engine.setFpaCompensationParam(0.3f, 0.2f, 0.5f, -0.7f);
    engine.setBaseTemp(31.0f, 28.0f);
    engine.setOffsetAll(1.05f, 1.0f, 0.97f, true);
    engine.setSegFlag(2);
    const float black[8] = { 20, 40, 60, 100, 20.5f, 39, 61, 98 };
    engine.setBlackTemp(black, 4);
    const float diff[8] = { 0.1f, 0.02f, 1.001f, 0.003f, 0.0001f, -0.0002f, 0.00001f, 0.000002f };
    engine.setDiffTable(diff);
    const float lens[6] = { 3550, 4480, 10100, 3500, 4500, 10000 };
    engine.setLensGray(lens, 6);
    engine.setGlobalParameters2(28.0f, 1.0f, 60.0f, 12.0f, 12.0f, 0.93f, 22.0f, 27.0f);
}

// A scene-like frame: a smooth gradient with sensor noise, a few thousand counts wide.
std::vector<uint16_t> makeFrame(FrameSize size)
{
    // The fixed seed gives the same counts on each call of a run, which lets pathsAgree compare
    // two separately built frames and lets the benchmarks time equal input.
    std::mt19937 random(11);
    std::normal_distribution<float> noise(0.0f, 12.0f);
    std::vector<uint16_t> raw(std::size_t(size.pixels()));
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            // The level runs from 6500 at the top left to about 9894 at the bottom right of a
            // 640x512 frame (6500 + 2496 + 898). With a noise deviation of 12 the sum stays far
            // from both ends of uint16_t, so the cast cannot wrap.
            const float level
                = 6500.0f + 2500.0f * float(x) / float(size.width) + 900.0f * float(y) / float(size.height);
            raw[std::size_t(y) * size.width + x] = uint16_t(level + noise(random));
        }
    }
    return raw;
}

// Holds the counts as getTemp left them, not as makeFrame built them, beside the output of
// kHeaderSize floats and one float per pixel.
struct Conversion {
    std::vector<uint16_t> raw;
    std::vector<float> out;
};

// A new engine and a new frame per call keep one path's run from influencing the other's.
Conversion convert(FrameSize size, Path path)
{
    TempEngine engine;
    configure(engine);
    // Zero-filled output means that a float which neither path writes compares equal, instead of
    // differing by leftover memory.
    Conversion c { makeFrame(size), std::vector<float>(std::size_t(TempEngine::kHeaderSize + size.pixels()), 0.0f) };
    engine.getTemp(c.raw.data(), size.width, size.height, c.out.data(), path);
    return c;
}

// Temperatures, header and the lens-corrected frame, compared as bytes.
bool pathsAgree()
{
    for (const FrameSize size : kSizes) {
        const Conversion direct = convert(size, Path::Direct);
        const Conversion lookup = convert(size, Path::Lookup);
        // The counts are compared too, since getTemp changes them in place. memcmp is stricter
        // than ==: 0.0f and -0.0f differ here, while NaNs with the same bits agree.
        const bool same = direct.raw == lookup.raw
            && std::memcmp(direct.out.data(), lookup.out.data(), direct.out.size() * sizeof(float)) == 0;
        std::printf("%dx%d: direct and lookup paths %s bit for bit\n", size.width, size.height,
                    same ? "agree" : "DIFFER");
        if (!same)
            return false;
    }
    return true;
}

// Input counts and output temperatures of one frame.
std::size_t frameBytes(FrameSize size)
{
    // For 640x512 that is 327680 * 2 = 655360 bytes of counts and 1310720 bytes of temperatures,
    // plus four bytes per header float.
    return std::size_t(size.pixels()) * sizeof(uint16_t)
        + std::size_t(TempEngine::kHeaderSize + size.pixels()) * sizeof(float);
}

// Body of the three engine benchmarks, which differ only in path and kernel level. Engine, frame
// and buffers are set up once, ahead of the timed loop, so their cost stays out of the figures.
void convertFrames(benchmark::State &state, Path path, SimdLevel level = hostSimdLevel())
{
    const FrameSize size = kSizes[state.range(0)];
    TempEngine engine;
    configure(engine);
    engine.setSimdLevel(level);
    const std::vector<uint16_t> frame = makeFrame(size);
    // The working copy that getTemp may overwrite; `frame` stays untouched as the source for
    // restoring it.
    std::vector<uint16_t> raw = frame;
    std::vector<float> out(std::size_t(TempEngine::kHeaderSize + size.pixels()), 0.0f);
    benchsupport::timeFrames(
        state, frameBytes(size), out.data(),
        // The lens stage rewrites the counts: every frame starts from the camera's counts.
        [&] { std::memcpy(raw.data(), frame.data(), frame.size() * sizeof(uint16_t)); },
        [&] { engine.getTemp(raw.data(), size.width, size.height, out.data(), path); });
    state.SetLabel(std::to_string(size.width) + "x" + std::to_string(size.height));
}

void BM_TempEngineDirect(benchmark::State &state)
{
    convertFrames(state, Path::Direct);
}

void BM_TempEngineLookup(benchmark::State &state)
{
    convertFrames(state, Path::Lookup);
}

// The lookup path with the baseline (SSE2) kernels alone.
void BM_TempEngineLookupBaseline(benchmark::State &state)
{
    convertFrames(state, Path::Lookup, SimdLevel::Baseline);
}

void BM_FrameMemcpy(benchmark::State &state)
{
    // Takes its size by the same index as the engine rows, so that row N here is the floor for row
    // N there.
    const FrameSize size = kSizes[state.range(0)];
    benchsupport::timeMemcpy(state, frameBytes(size));
    state.SetLabel(std::to_string(size.width) + "x" + std::to_string(size.height));
}

} // namespace

// UseManualTime makes the library report the times handed to it per iteration, and appends
// "/manual_time" to the row's name, which main relies on.
BENCHMARK(BM_TempEngineDirect)->DenseRange(0, 1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TempEngineLookup)->DenseRange(0, 1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TempEngineLookupBaseline)->DenseRange(0, 1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameMemcpy)->DenseRange(0, 1)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    // Runs ahead of the benchmarks and ends the program with status 1 on a mismatch, so no timings
    // appear for paths that disagree.
    if (!pathsAgree())
        return 1;
    // Must outlive the run: the comparisons below look their rows up in it by name.
    benchsupport::SummaryReporter reporter;
    benchsupport::runBenchmarks(argc, argv, reporter);
    std::printf("\nms per frame against the memcpy floor of its input and output bytes; the lookup path with the %s "
                "kernels, and with the baseline ones\n",
                hostSimdLevel() == SimdLevel::Avx2 ? "AVX2" : "baseline");
    for (const char *size : { "0", "1" }) {
        // Built as the library names a row: function, argument, then the manual-time mark, for
        // example "BM_FrameMemcpy/0/manual_time". Renaming a benchmark function means changing
        // these strings as well.
        const std::string floor = std::string("BM_FrameMemcpy/") + size + "/manual_time";
        benchsupport::printComparison(reporter, std::string("BM_TempEngineLookup/") + size + "/manual_time", floor);
        benchsupport::printComparison(reporter, std::string("BM_TempEngineLookupBaseline/") + size + "/manual_time",
                                      floor);
        benchsupport::printComparison(reporter, std::string("BM_TempEngineDirect/") + size + "/manual_time", floor);
    }
    benchmark::Shutdown();
    return 0;
}
