// The image-algorithm library on the cameras' frame sizes, each call beside the OpenCV operation
// at its core on the same images in the same run: bicubic resize, addWeighted, phaseCorrelate.

#include "imgalgo/imagealgorithms.h"

#include "common/benchsupport.h"

#include <benchmark/benchmark.h>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

// An image that owns its pixels, in rows without padding. desc() and mat() hand out views of this
// memory, so the frame must outlive them and the vector must not be resized while they are in use.
struct Frame {
    int width;
    int height;
    int bytesPerPixel;
    std::vector<uint8_t> pixels;

    // A pixel is a slope plus a texture term from 0 to 16, wrapped to a byte. With one byte per
    // pixel and seed 1, the pixel at (10, 5) is 30 + 10 + (136 % 17) = 40. With three bytes the
    // slope is equal across a pixel's channels and only the texture differs.
    Frame(int w, int h, int bpp, int seed)
        : width(w)
        , height(h)
        , bytesPerPixel(bpp)
        , pixels(size_t(w) * h * bpp)
    {
        // Smooth structure with some texture, so that alignment and thresholds have work to do.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w * bpp; ++x)
                pixels[size_t(y) * w * bpp + x]
                    = uint8_t((x / bpp * 3 + y * 2 + ((x * 7 + y * 13 + seed) % 17)) & 0xff);
    }

    // The fourth value is the row length in bytes. The descriptor's fields are 16 bits wide; the
    // largest row here, 1920 * 3 = 5760, fits.
    AlignImageDesc desc()
    {
        return AlignImageDesc { uint16_t(width), uint16_t(height), uint16_t(bytesPerPixel),
                                uint16_t(width * bytesPerPixel), pixels.data() };
    }

    cv::Mat mat() { return cv::Mat(height, width, CV_8UC(bytesPerPixel), pixels.data()); }
};

// The caller owns the instance and has to release it with ia_deleteInstance().
IaInstance *newInstance()
{
    IaInstance *instance = nullptr;
    ia_createInstance(&instance, nullptr);
    return instance;
}

void superResolution(benchmark::State &state)
{
    IaInstance *instance = newInstance();
    // The paths are joined by the compiler, so THERMAL_MODEL_DIR must expand to a string literal.
    // Loading happens before the loop and is not part of the measured time.
    if (!ia_initSuperRes(instance, THERMAL_MODEL_DIR "/sr_x2_ec24_640x.bin",
                         THERMAL_MODEL_DIR "/sr_x2_ec24_640x.param.bin", 11, true, false, false, "cpu")) {
        state.SkipWithError("model files not found");
        // The early return needs its own release, because the one at the end is not reached.
        ia_deleteInstance(&instance);
        return;
    }
    Frame frame(640, 512, 1, 1);
    const AlignImageDesc in = frame.desc();
    AlignImageDesc out {};
    for (auto _ : state)
        benchmark::DoNotOptimize(ia_imageSuperRes(instance, &in, &out));
    ia_deleteInstance(&instance);
}
BENCHMARK(superResolution)->Unit(benchmark::kMillisecond);

void openCvBicubicResize(benchmark::State &state)
{
    Frame frame(640, 512, 1, 1);
    const cv::Mat in = frame.mat();
    cv::Mat out;
    for (auto _ : state) {
        // The empty size tells OpenCV to derive the output from the two factors, here 1280 x 1024.
        // The output matrix is allocated in the first iteration and reused after that.
        cv::resize(in, out, cv::Size(), 2.0, 2.0, cv::INTER_CUBIC);
        benchmark::DoNotOptimize(out.data);
    }
}
BENCHMARK(openCvBicubicResize)->Unit(benchmark::kMillisecond);

// Runs call(instance, infrared, visible, output) on a 640 x 512 infrared and a 1920 x 1080 visible image.
template<typename Call> void runOnPair(benchmark::State &state, Call call)
{
    // One instance and one output descriptor serve all iterations, so creating them is not timed.
    // The callable must return a value, which is what DoNotOptimize consumes.
    IaInstance *instance = newInstance();
    Frame infrared(640, 512, 3, 2);
    Frame visible(1920, 1080, 3, 3);
    const AlignImageDesc ir = infrared.desc();
    const AlignImageDesc vis = visible.desc();
    AlignImageDesc out {};
    for (auto _ : state)
        benchmark::DoNotOptimize(call(instance, &ir, &vis, &out));
    ia_deleteInstance(&instance);
}

void fusion(benchmark::State &state)
{
    runOnPair(state, [](IaInstance *h, const AlignImageDesc *ir, const AlignImageDesc *vis, AlignImageDesc *out) {
        return ia_imageFusion(h, ir, vis, out, 1, 0, 0, true);
    });
}
BENCHMARK(fusion)->Unit(benchmark::kMillisecond);

// The infrared image and the visible one brought to its size, as the fusion and alignment see them.
struct OpenCvPair {
    // The order of the members matters: ir is initialised from infrared and must be declared after
    // it. It points into that frame's pixels, so a copy of the struct would still refer to the
    // original's memory.
    Frame infrared { 640, 512, 3, 2 };
    Frame visible { 1920, 1080, 3, 3 };
    cv::Mat ir = infrared.mat();
    cv::Mat vis;

    // The resize gives vis memory of its own at 640 x 512, without keeping the 16:9 shape. It runs
    // during construction and so stays outside both floors' timings.
    OpenCvPair() { cv::resize(visible.mat(), vis, ir.size(), 0.0, 0.0, cv::INTER_LINEAR); }
};

void openCvAddWeighted(benchmark::State &state)
{
    OpenCvPair pair;
    cv::Mat mixed;
    for (auto _ : state) {
        // Both inputs must have the same size and channel count, which OpenCvPair provides.
        cv::addWeighted(pair.ir, 0.5, pair.vis, 0.5, 0.0, mixed);
        benchmark::DoNotOptimize(mixed.data);
    }
}
BENCHMARK(openCvAddWeighted)->Unit(benchmark::kMillisecond);

void automaticAlignment(benchmark::State &state)
{
    runOnPair(state, [](IaInstance *h, const AlignImageDesc *ir, const AlignImageDesc *vis, AlignImageDesc *out) {
        return ia_imageAlign(h, ir, vis, out, 0, -1);
    });
}
BENCHMARK(automaticAlignment)->Unit(benchmark::kMillisecond);

void openCvPhaseCorrelate(benchmark::State &state)
{
    OpenCvPair pair;
    cv::Mat irGray, visGray, irFloat, visFloat, window;
    // phaseCorrelate accepts only single-channel floating-point images of equal size. The
    // preparation is done once, so the floor covers the correlation alone.
    cv::cvtColor(pair.ir, irGray, cv::COLOR_BGR2GRAY);
    cv::cvtColor(pair.vis, visGray, cv::COLOR_BGR2GRAY);
    irGray.convertTo(irFloat, CV_32F);
    visGray.convertTo(visFloat, CV_32F);
    // The window fades the images towards their borders, whose hard edges would otherwise disturb
    // the correlation.
    cv::createHanningWindow(window, irFloat.size(), CV_32F);
    for (auto _ : state)
        benchmark::DoNotOptimize(cv::phaseCorrelate(irFloat, visFloat, window));
}
BENCHMARK(openCvPhaseCorrelate)->Unit(benchmark::kMillisecond);

void sketchEdges(benchmark::State &state)
{
    IaInstance *instance = newInstance();
    // The square written below covers columns 250 to 349 and rows 200 to 299, leaving about 50
    // pixels to the outline on each side.
    Frame frame(640, 512, 1, 6);
    // A warm square inside a 200 x 200 outline.
    for (int y = 200; y < 300; ++y)
        for (int x = 250; x < 350; ++x)
            frame.pixels[size_t(y) * 640 + x] = 250;
    const AlignImageDesc in = frame.desc();
    // Corners listed in order around the square. The literal 4 in the call has to match their
    // number.
    const IaPoint outline[] = { { 200, 150 }, { 400, 150 }, { 400, 350 }, { 200, 350 } };
    const IaContour *contours = nullptr;
    int count = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(ia_imageAutoSketchEdge(instance, &in, outline, 4, &contours, &count));
    ia_deleteInstance(&instance);
}
BENCHMARK(sketchEdges)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    benchsupport::SummaryReporter reporter;
    benchsupport::runBenchmarks(argc, argv, reporter);
    std::printf("\nms per call against the OpenCV operation at its core on the same images\n");
    // Lookups go by the plain function names, as these benchmarks have no arguments or time
    // suffix. sketchEdges has no OpenCV counterpart here and appears only in the usual output.
    benchsupport::printComparison(reporter, "superResolution", "openCvBicubicResize");
    benchsupport::printComparison(reporter, "fusion", "openCvAddWeighted");
    benchsupport::printComparison(reporter, "automaticAlignment", "openCvPhaseCorrelate");
    benchmark::Shutdown();
    return 0;
}
