// Rendering of thermal frames beside OpenCV on the same frames in the same run. After the usual
// benchmark output a summary prints milliseconds per frame and the ratio to the OpenCV reference.

#include "colorpalette/graytorgb.h"
#include "colorpalette/paletterenderparam.h"
#include "colorpalette/palettestrips.h"
#include "colorpalette/yuvconvert.h"

#include "base/simdlevel.h"

#include "common/benchsupport.h"

#include <benchmark/benchmark.h>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

// At 640 x 512 a grey frame is 327,680 bytes, one byte per pixel.
constexpr int kThermalWidth = 640;
constexpr int kThermalHeight = 512;
// Both dimensions are even, which 4:2:0 needs: each chroma plane is exactly 960 x 540, and the
// halvings and the 3 / 2 factor below lose nothing to integer division.
constexpr int kVideoWidth = 1920;
constexpr int kVideoHeight = 1080;

// The seed is fixed, so two calls with the same count give equal bytes and runs of the same
// program stay comparable. The distribution draws int because the standard does not allow a
// character type there; each draw is within 0 to 255 and the narrowing keeps its value.
std::vector<uchar> randomBytes(std::size_t count)
{
    std::mt19937 generator(7);
    std::uniform_int_distribution<int> byte(0, 255);
    std::vector<uchar> bytes(count);
    for (uchar &b : bytes)
        b = uchar(byte(generator));
    return bytes;
}

const std::vector<uchar> &thermalFrame()
{
    // Filled on the first call and kept for the whole process. Callers get a reference to the one
    // buffer, so our renderer and OpenCV read identical pixels, and generation happens before the
    // timed loop.
    static const std::vector<uchar> frame = randomBytes(std::size_t(kThermalWidth) * kThermalHeight);
    return frame;
}

const std::vector<uchar> &videoFrame()
{
    // 1920 x 1080 x 3 / 2 = 3,110,400 bytes: 2,073,600 of luma, then 1,036,800 of chroma. I420 and
    // NV12 have this same size, and since the chroma is random bytes, one buffer serves as a frame
    // of either layout.
    static const std::vector<uchar> frame = randomBytes(std::size_t(kVideoWidth) * kVideoHeight * 3 / 2);
    return frame;
}

// The iron strip as an OpenCV user colour map (256 x 1, BGR).
cv::Mat ironColorMap()
{
    const QImage strip = colorPaletteImage(colorPaletteImageCache(), PaletteIron);
    cv::Mat map(256, 1, CV_8UC3);
    // Row r of the strip's first column is the colour for grey level r, so the strip must have at
    // least 256 rows. The channels are swapped into OpenCV's blue, green, red order.
    for (int r = 0; r < 256; ++r) {
        const QRgb c = strip.pixel(0, r);
        map.at<cv::Vec3b>(r) = cv::Vec3b(uchar(qBlue(c)), uchar(qGreen(c)), uchar(qRed(c)));
    }
    return map;
}

void setFrameCounters(benchmark::State &state)
{
    // One iteration renders one frame, so the items per second in the report are frames per
    // second. It is called after the loop, when the iteration count is final.
    state.SetItemsProcessed(state.iterations());
}

// Times one rendered frame in the mode given by the argument. The palette images are fetched
// before the loop, so only rendering and the creation of the result image are measured.
void BM_RenderGrayToRgb(benchmark::State &state)
{
    PaletteRenderParam param;
    param.isothermMode = int(state.range(0));
    param.minTemp = 10.0;
    param.maxTemp = 60.0;
    // The sought band of 20 to 40 lies strictly inside the 10 to 60 range, so there are
    // temperatures below it, within it and above it.
    param.seekLow = 20.0;
    param.seekHigh = 40.0;
    const QImage strip = colorPaletteImage(colorPaletteImageCache(), PaletteIron);
    const QImage outside = whiteHotPaletteImage(colorPaletteImageCache());
    const std::vector<uchar> &gray = thermalFrame();
    for (auto _ : state) {
        QImage image = renderGrayToRgb(gray.data(), gray.size(), kThermalWidth, kThermalHeight, param, strip, outside);
        benchmark::DoNotOptimize(image.constBits());
    }
    setFrameCounters(state);
}
// DenseRange includes both ends, giving six rows named mode:0 to mode:5. main() looks the rows up
// by these exact names.
BENCHMARK(BM_RenderGrayToRgb)->DenseRange(0, 5)->ArgName("mode");

void BM_OpenCvApplyColorMap(benchmark::State &state)
{
    // The thread setting belongs to the whole process, not to this benchmark. The -1 after the
    // loop puts back OpenCV's default, so later rows do not inherit it.
    cv::setNumThreads(int(state.range(0)));
    const cv::Mat colorMap = ironColorMap();
    // This Mat is only a header over the shared frame and copies nothing. The const_cast is needed
    // because the constructor takes a non-const pointer; the Mat is used solely as a source.
    const cv::Mat gray(kThermalHeight, kThermalWidth, CV_8UC1, const_cast<uchar *>(thermalFrame().data()));
    for (auto _ : state) {
        // Declared inside the loop so that each iteration allocates its output, as the renderer
        // does with its QImage.
        cv::Mat bgr;
        cv::applyColorMap(gray, bgr, colorMap);
        benchmark::DoNotOptimize(bgr.data);
    }
    cv::setNumThreads(-1);
    setFrameCounters(state);
}
// 1 thread, as our renderer runs; 0 lets OpenCV use its own thread pool.
BENCHMARK(BM_OpenCvApplyColorMap)->Arg(1)->Arg(0)->ArgName("threads");

void BM_AdjustBrightnessContrast(benchmark::State &state)
{
    const std::vector<uchar> &source = thermalFrame();
    // The target is allocated once, outside the timing; the OpenCV counterpart also keeps its
    // target across frames.
    std::vector<uchar> target(source.size());
    uchar maxOut = 0;
    uchar minOut = 0;
    for (auto _ : state) {
        adjustBrightnessContrast(source.data(), target.data(), source.size(), 60, 70, maxOut, minOut);
        benchmark::DoNotOptimize(target.data());
    }
    setFrameCounters(state);
}
BENCHMARK(BM_AdjustBrightnessContrast);

void BM_OpenCvConvertScale(benchmark::State &state)
{
    cv::setNumThreads(1);
    const cv::Mat source(kThermalHeight, kThermalWidth, CV_8UC1, const_cast<uchar *>(thermalFrame().data()));
    cv::Mat target;
    for (auto _ : state) {
        // Computes 1.2 x value + 10 with saturation: 100 becomes 130, while 210 would give 262 and
        // is stored as 255. After the first iteration the size and type already match, so the
        // buffer is reused.
        source.convertTo(target, CV_8U, 1.2, 10.0);
        double minValue = 0;
        double maxValue = 0;
        cv::minMaxLoc(target, &minValue, &maxValue);
        benchmark::DoNotOptimize(target.data);
    }
    cv::setNumThreads(-1);
    setFrameCounters(state);
}
BENCHMARK(BM_OpenCvConvertScale);

void BM_I420ToImage(benchmark::State &state)
{
    const std::vector<uchar> &frame = videoFrame();
    for (auto _ : state) {
        QImage image = i420ToImage(frame.data(), frame.size(), kVideoWidth, kVideoHeight);
        benchmark::DoNotOptimize(image.constBits());
    }
    setFrameCounters(state);
}
BENCHMARK(BM_I420ToImage);

void BM_Nv12ToImage(benchmark::State &state)
{
    const std::vector<uchar> &frame = videoFrame();
    for (auto _ : state) {
        QImage image = nv12ToImage(frame.data(), frame.size(), kVideoWidth, kVideoHeight);
        benchmark::DoNotOptimize(image.constBits());
    }
    setFrameCounters(state);
}
BENCHMARK(BM_Nv12ToImage);

void BM_OpenCvYuvToBgra(benchmark::State &state)
{
    cv::setNumThreads(1);
    const int code = state.range(0) == 0 ? cv::COLOR_YUV2BGRA_I420 : cv::COLOR_YUV2BGRA_NV12;
    // OpenCV expects a 4:2:0 frame as a single-channel image of 1080 x 3 / 2 = 1620 rows and
    // derives the 1080 output rows from that.
    const cv::Mat frame(kVideoHeight * 3 / 2, kVideoWidth, CV_8UC1, const_cast<uchar *>(videoFrame().data()));
    for (auto _ : state) {
        cv::Mat bgra;
        cv::cvtColor(frame, bgra, code);
        benchmark::DoNotOptimize(bgra.data);
    }
    cv::setNumThreads(-1);
    setFrameCounters(state);
}
BENCHMARK(BM_OpenCvYuvToBgra)->Arg(0)->Arg(1)->ArgName("nv12");

// The kernels by the benchmarks' argument: the dispatched one (AVX2 where the processor has it),
// scalar, and SSE2 alone.
constexpr YuvKernel kYuvKernels[] = { YuvKernel::Vector, YuvKernel::Scalar, YuvKernel::Sse2 };

// The conversions alone, into one target kept across frames (no new image per frame).
void BM_YuvToRgb32(benchmark::State &state)
{
    const bool nv12 = state.range(0) == 1;
    const YuvKernel kernel = kYuvKernels[state.range(1)];
    const uchar *luma = videoFrame().data();
    const uchar *chroma = luma + std::size_t(kVideoWidth) * kVideoHeight;
    // NV12 interleaves U and V, so a chroma row takes 1920 bytes; an I420 plane row takes 960.
    const int chromaStride = nv12 ? kVideoWidth : kVideoWidth / 2;
    // In NV12, V starts one byte after U and the samples are 2 bytes apart. In I420, V follows the
    // whole U plane of 960 x 540 = 518,400 bytes, at offset 2,592,000 of the frame, and its
    // samples are adjacent.
    const uchar *v = nv12 ? chroma + 1 : chroma + std::size_t(kVideoWidth / 2) * (kVideoHeight / 2);
    std::vector<std::uint32_t> target(std::size_t(kVideoWidth) * kVideoHeight);
    for (auto _ : state) {
        yuvToRgb32(luma, kVideoWidth, chroma, chromaStride, v, chromaStride, nv12 ? 2 : 1, target.data(), kVideoWidth,
                   kVideoHeight, kernel);
        benchmark::DoNotOptimize(target.data());
        // Makes the compiler treat the pixels as observed, so writes to the reused target cannot
        // be dropped as overwritten by the next iteration.
        benchmark::ClobberMemory();
    }
    setFrameCounters(state);
}
BENCHMARK(BM_YuvToRgb32)->ArgsProduct({ { 0, 1 }, { 0, 1, 2 } })->ArgNames({ "nv12", "kernel" });

void BM_OpenCvYuvToBgraReused(benchmark::State &state)
{
    cv::setNumThreads(1);
    const int code = state.range(0) == 0 ? cv::COLOR_YUV2BGRA_I420 : cv::COLOR_YUV2BGRA_NV12;
    const cv::Mat frame(kVideoHeight * 3 / 2, kVideoWidth, CV_8UC1, const_cast<uchar *>(videoFrame().data()));
    // Already has the size and type cvtColor produces, so no iteration allocates. This matches the
    // kept target of BM_YuvToRgb32.
    cv::Mat bgra(kVideoHeight, kVideoWidth, CV_8UC4);
    for (auto _ : state) {
        cv::cvtColor(frame, bgra, code);
        benchmark::DoNotOptimize(bgra.data);
        benchmark::ClobberMemory();
    }
    cv::setNumThreads(-1);
    setFrameCounters(state);
}
BENCHMARK(BM_OpenCvYuvToBgraReused)->Arg(0)->Arg(1)->ArgName("nv12");

} // namespace

int main(int argc, char **argv)
{
    benchsupport::SummaryReporter reporter;
    // Must come before the summary, which reads the times that the reporter collects during the
    // run.
    benchsupport::runBenchmarks(argc, argv, reporter);
    std::printf(
        "\nms per frame (ratio below 1: faster than OpenCV); YUV kernel 0 is the dispatched one (%s), 1 scalar, "
        "2 SSE2\n",
        hostSimdLevel() == SimdLevel::Avx2 ? "AVX2" : "SSE2");
    for (int mode = 0; mode <= 5; ++mode) {
        // The lookup is by exact text, so renaming a benchmark or its argument makes its summary
        // line vanish without an error.
        const std::string ours = "BM_RenderGrayToRgb/mode:" + std::to_string(mode);
        benchsupport::printComparison(reporter, ours, "BM_OpenCvApplyColorMap/threads:1");
        benchsupport::printComparison(reporter, ours, "BM_OpenCvApplyColorMap/threads:0");
    }
    benchsupport::printComparison(reporter, "BM_AdjustBrightnessContrast", "BM_OpenCvConvertScale");
    benchsupport::printComparison(reporter, "BM_I420ToImage", "BM_OpenCvYuvToBgra/nv12:0");
    benchsupport::printComparison(reporter, "BM_Nv12ToImage", "BM_OpenCvYuvToBgra/nv12:1");
    // Compares each kernel with OpenCV on the same layout, for instance nv12:1/kernel:2 against
    // BM_OpenCvYuvToBgraReused/nv12:1.
    for (const char *layout : { "0", "1" }) {
        const std::string reference = std::string("BM_OpenCvYuvToBgraReused/nv12:") + layout;
        for (const char *kernel : { "0", "1", "2" })
            benchsupport::printComparison(reporter, std::string("BM_YuvToRgb32/nv12:") + layout + "/kernel:" + kernel,
                                          reference);
    }
    benchmark::Shutdown();
    return 0;
}
