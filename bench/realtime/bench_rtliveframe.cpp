// The whole live frame through the live view and its worker thread, beside the same engine and
// rendering functions called directly on one thread on the same buffers and a memcpy of the frame's
// bytes; then the composition of the fusion and picture-in-picture modes beside a memcpy of the image.
//
// One live frame: a Y8 and a Y16 frame handed to the view's intake slots on the GUI thread, the queued
// crossing, the conversion, the tool and frame statistics, the published handle and the colouring,
// until the coloured image, the handle and the tool results are back on the GUI thread. The GUI thread
// sleeps in its event loop meanwhile, as the application's does; a GUI thread that polls keeps a second
// core busy and slows the worker on a shared host.
//
// The machine's speed drifts between runs of the same code, so the ratio to the direct path is also
// taken from live and direct frames measured alternately in one run, with the medians beside the means.

#include "base/devicefamily.h"
#include "base/temptooltypes.h"
#include "colorpalette/graytorgb.h"
#include "colorpalette/paletterenderparam.h"
#include "colorpalette/palettestrips.h"
#include "colorpalette/rtalignalgorithmobj.h"
#include "colorpalette/superresmodelfiles.h"
#include "graphics/graphicsview.h"
#include "realtime/rtanalysisthread.h"
#include "realtime/rtanalysisview.h"
#include "realtime/rtdisplaycomposer.h"
#include "tempcalc/atmosphere.h"
#include "tempcalc/grayframe.h"
#include "tempcalc/tempcalibparams.h"
#include "tempcalc/toolstats.h"

#include "../../tests/filemodel/filemodelfixtures.h"
#include "common/benchsupport.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QJsonObject>
#include <QStandardPaths>
#include <QtEndian>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <numeric>
#include <random>
#include <vector>

namespace {

struct Frames {
    QSize size;
    QByteArray y8;
    QByteArray y16;
};

Frames makeFrames(int devType)
{
    Frames frames;
    frames.size = irSize(devType);
    const int pixels = frames.size.width() * frames.size.height();
    std::mt19937 random(5);
    std::uniform_int_distribution<int> counts(3000, 12000);
    frames.y8 = QByteArray(pixels, '\0');
    frames.y16 = QByteArray(2 * pixels, '\0');
    for (int i = 0; i < pixels; ++i) {
        const int value = counts(random);
        frames.y8[i] = char(value >> 6);
        frames.y16[2 * i] = char(value & 0xff);
        frames.y16[2 * i + 1] = char(value >> 8);
    }
    return frames;
}

QVector<SendTempToolInfo> makeTools(int count, const QSize &size)
{
    QVector<SendTempToolInfo> tools;
    for (int i = 0; i < count; ++i) {
        SendTempToolInfo tool;
        tool.toolType = i % 4 == 0 ? 0 : 2;
        tool.toolIndex = i + 1;
        const double x = (i * 37) % (size.width() - 60);
        const double y = (i * 53) % (size.height() - 50);
        tool.polygon
            = tool.toolType == 0 ? QPolygonF(QVector<QPointF> { QPointF(x, y) }) : QPolygonF(QRectF(x, y, 50, 40));
        tools.append(tool);
    }
    return tools;
}

QVariant calibrationOf(int devType)
{
    QJsonObject lensInfo;
    Fixtures::calibrationRecord().writeJson(lensInfo);
    if (!isFamilyB(devType))
        return QVariant(lensInfo);
    QJsonObject object;
    object.insert(QStringLiteral("lensInfo"), lensInfo);
    return QVariant(object);
}

// A live view with its worker, fed with the same frames every time.
class LiveRig final {
public:
    LiveRig(int devType, int toolCount, bool superRes)
        : m_frames(makeFrames(devType))
    {
        m_view.setDevice(devType, QString());
        emit m_view.sendRtTempParam(calibrationOf(devType));
        emit m_view.toChangeOpenSRState(superRes);
        for (const SendTempToolInfo &tool : makeTools(toolCount, m_frames.size))
            m_view.imgInfo()->setTempTool(QStringLiteral("T%1").arg(tool.toolIndex), tool);
        QObject::connect(&m_view, &RtAnalysisView::sendDisplayImg, &m_view, [this] { m_gotImage = true; });
        QObject::connect(m_view.worker(), &RtAnalysisThread::allTempsReady, &m_view, [this] { m_gotResults = true; });
    }

    std::size_t frameBytes() const { return std::size_t(m_frames.y8.size() + m_frames.y16.size()); }
    const void *output() const { return &m_view; }

    // Untimed: the worker idle again after the previous frame.
    void settle()
    {
        const RtAnalysisThread *worker = m_view.worker();
        while (worker->isY8Busy() || worker->isY16Busy())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        m_gotImage = false;
        m_gotResults = false;
    }

    void frame()
    {
        m_view.delSendIrY16Data(m_frames.y16, 30.0f, 27.0f);
        m_view.delSendIrY8Data(m_frames.y8);
        while (!m_gotImage || !m_gotResults)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }

private:
    const Frames m_frames;
    RtAnalysisView m_view;
    bool m_gotImage = false;
    bool m_gotResults = false;
};

// The same engine and rendering calls on one thread: unpacking, conversion, statistics with the sample
// lists of earlier frames reused, colouring in the view's format.
class DirectRig final {
public:
    DirectRig(int devType, int toolCount, bool superRes)
        : m_devType(devType)
        , m_superRes(superRes)
        , m_frames(makeFrames(devType))
        , m_pixels(std::size_t(m_frames.size.width()) * m_frames.size.height())
        , m_counts(m_pixels)
        , m_uncorrected(m_pixels)
        , m_temps(m_pixels)
        , m_shield(m_pixels, 0)
        , m_picture(m_pixels)
        , m_enlarged(4 * m_pixels)
        , m_gray(4 * m_pixels)
        , m_tools(makeTools(toolCount, m_frames.size))
        , m_strip(colorPaletteImage(colorPaletteImageCache(), 3))
        , m_outside(whiteHotPaletteImage(colorPaletteImageCache()))
    {
        m_block.fillFromAdjustParam(devType, Fixtures::calibrationRecord());
    }

    std::size_t frameBytes() const { return std::size_t(m_frames.y8.size() + m_frames.y16.size()); }
    const void *output() const { return &m_image; }

    void frame()
    {
        const int w = m_frames.size.width();
        const int h = m_frames.size.height();
        qFromLittleEndian<quint16>(m_frames.y16.constData(), qsizetype(m_pixels), m_counts.data());
        m_block.setRealFpaTemp(27.0f);
        grayCountsToTemps(m_block, m_counts.data(), w, h, m_uncorrected.data(), m_temps.data(), m_devType, 50.0f, 1.0f,
                          1.0f, 0.95f, 25.0f, 25.0f, 25.0f);
        TempCorrectionBlock correction;
        correction.devType = m_devType;
        correction.transmittance = calibTransmittance(m_block, 25.0f, 50.0f, m_devType);
        m_recycler.recycle(m_results);
        m_results.clear();
        computeToolStatsCorrected(m_uncorrected.data(), m_shield.data(), w, h, m_tools, correction,
                                  centerSpotPixelCount(m_devType), m_results, &m_recycler);
        std::memcpy(m_picture.data(), m_frames.y8.constData(), m_pixels);
        const uchar *source = m_picture.data();
        int pw = w;
        int ph = h;
        if (m_superRes) {
            int ow = 0;
            int oh = 0;
            RtAlignAlgorithmObj::instance().initSuperRes(m_picture.data(), w, h, m_enlarged.data(), &ow, &oh);
            if (ow == 2 * w && oh == 2 * h) {
                source = m_enlarged.data();
                pw = ow;
                ph = oh;
            }
        }
        uchar maxGray = 0;
        uchar minGray = 255;
        adjustBrightnessContrast(source, m_gray.data(), std::size_t(pw) * ph, 50, 50, maxGray, minGray);
        PaletteRenderParam param;
        param.paletteId = 3;
        param.maxGray = maxGray;
        param.minGray = minGray;
        m_image
            = renderGrayToRgb(m_gray.data(), m_gray.size(), pw, ph, param, m_strip, m_outside, QImage::Format_RGB32);
    }

private:
    const int m_devType;
    const bool m_superRes;
    const Frames m_frames;
    const std::size_t m_pixels;
    TempCalibParams m_block;
    std::vector<quint16> m_counts;
    std::vector<float> m_uncorrected;
    std::vector<float> m_temps;
    std::vector<uchar> m_shield;
    std::vector<uchar> m_picture;
    std::vector<uchar> m_enlarged;
    std::vector<uchar> m_gray;
    const QVector<SendTempToolInfo> m_tools;
    const QImage m_strip;
    const QImage m_outside;
    QImage m_image;
    QVector<SendTempToolResult> m_results;
    ToolSampleRecycler m_recycler;
};

// args: device type, tool count, super-resolution.
void BM_LiveFrame(benchmark::State &state)
{
    LiveRig rig(int(state.range(0)), int(state.range(1)), state.range(2) != 0);
    benchsupport::timeFrames(
        state, rig.frameBytes(), rig.output(), [&] { rig.settle(); }, [&] { rig.frame(); });
}

void BM_DirectFrame(benchmark::State &state)
{
    DirectRig rig(int(state.range(0)), int(state.range(1)), state.range(2) != 0);
    benchsupport::timeFrames(
        state, rig.frameBytes(), rig.output(), [] {}, [&] { rig.frame(); });
}

// A live frame, then a direct frame, per iteration; the time is the live frame's. Counters: the mean
// and median milliseconds of each and the ratios of the means and of the medians.
void BM_LiveBesideDirect(benchmark::State &state)
{
    LiveRig live(int(state.range(0)), int(state.range(1)), state.range(2) != 0);
    DirectRig direct(int(state.range(0)), int(state.range(1)), state.range(2) != 0);
    using Ms = std::chrono::duration<double, std::milli>;
    std::vector<double> liveMs;
    std::vector<double> directMs;
    for (auto _ : state) {
        live.settle();
        const benchsupport::Clock::time_point start = benchsupport::Clock::now();
        live.frame();
        const benchsupport::Clock::time_point between = benchsupport::Clock::now();
        direct.frame();
        benchmark::DoNotOptimize(direct.output());
        benchmark::ClobberMemory();
        const benchsupport::Clock::time_point end = benchsupport::Clock::now();
        liveMs.push_back(Ms(between - start).count());
        directMs.push_back(Ms(end - between).count());
        state.SetIterationTime(std::chrono::duration<double>(between - start).count());
    }
    const double liveMean = std::accumulate(liveMs.begin(), liveMs.end(), 0.0) / double(liveMs.size());
    const double directMean = std::accumulate(directMs.begin(), directMs.end(), 0.0) / double(directMs.size());
    const double liveP50 = benchsupport::percentile(liveMs, 0.5);
    const double directP50 = benchsupport::percentile(directMs, 0.5);
    state.counters["live_ms"] = liveMean;
    state.counters["direct_ms"] = directMean;
    state.counters["x_direct"] = liveMean / directMean;
    state.counters["live_p50_ms"] = liveP50;
    state.counters["direct_p50_ms"] = directP50;
    state.counters["x_direct_p50"] = liveP50 / directP50;
}

void BM_FrameMemcpy(benchmark::State &state)
{
    const Frames frames = makeFrames(int(state.range(0)));
    benchsupport::timeMemcpy(state, std::size_t(frames.y8.size() + frames.y16.size()));
}

// args: image mode (2 fusion, 4 picture in picture).
void BM_Compose(benchmark::State &state)
{
    RtComposeInput input;
    input.imgModel = int(state.range(0));
    input.infrared = QImage(640, 512, QImage::Format_RGB888);
    input.infrared.fill(QColor(200, 60, 10));
    input.visible = QImage(1280, 960, QImage::Format_RGB888);
    input.visible.fill(QColor(20, 120, 220));
    input.sensorSize = QSize(640, 512);
    input.pipRect = QRect(100, 80, 400, 300);
    input.pipValue = 60;
    const RtAlignFunctions align = liveAlignFunctions();
    std::optional<QImage> out;
    benchsupport::timeFrames(
        state, std::size_t(640 * 512 * 3), &out, [] {}, [&] { out = composeLiveDisplay(input, align); });
}

void BM_ImageMemcpy(benchmark::State &state)
{
    benchsupport::timeMemcpy(state, std::size_t(640 * 512 * 3));
}

void liveArgs(benchmark::internal::Benchmark *b)
{
    b->Args({ 4, 32, 0 })
        ->Args({ 13, 32, 0 })
        ->Args({ 4, 0, 0 })
        ->Args({ 4, 100, 0 })
        ->Args({ 4, 1000, 0 })
        ->Args({ 4, 32, 1 });
}

BENCHMARK(BM_LiveFrame)->Apply(liveArgs)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DirectFrame)->Apply(liveArgs)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LiveBesideDirect)->Apply(liveArgs)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameMemcpy)->Arg(4)->Arg(13)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Compose)->Arg(2)->Arg(4)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImageMemcpy)->UseManualTime()->Unit(benchmark::kMillisecond);

// The super-resolution model ships beside the executable.
void installModel()
{
    const QString source = QStringLiteral(THERMAL_SOURCE_DIR "/resources/models");
    const QString shipped = shippedModelDir();
    QDir().mkpath(shipped);
    for (const QString &name :
         { QStringLiteral("/sr_x2_ec24_640x.bin"), QStringLiteral("/sr_x2_ec24_640x.param.bin") }) {
        if (!QFile::exists(shipped + name))
            QFile::copy(source + name, shipped + name);
    }
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    installModel();
    benchsupport::SummaryReporter reporter;
    benchsupport::runBenchmarks(argc, argv, reporter);
    const std::vector<const char *> liveRuns { "4/32/0", "13/32/0", "4/0/0", "4/100/0", "4/1000/0", "4/32/1" };
    std::printf("\nms per frame in separate runs beside the direct path and the memcpy floor\n");
    for (const char *args : liveRuns) {
        const std::string suffix = std::string("/") + args + "/manual_time";
        benchsupport::printComparison(reporter, "BM_LiveFrame" + suffix, "BM_DirectFrame" + suffix);
        const std::string floor = std::string("BM_FrameMemcpy/") + (args[0] == '1' ? "13" : "4") + "/manual_time";
        benchsupport::printComparison(reporter, "BM_LiveFrame" + suffix, floor);
    }
    std::printf("\nlive and direct frames alternately in one run (target at most 1.2): means, medians and ratios\n");
    for (const char *args : liveRuns) {
        const std::string name = std::string("BM_LiveBesideDirect/") + args + "/manual_time";
        if (reporter.counter(name, "x_direct") < 0.0)
            continue;
        std::printf("%-40s live %6.3f ms direct %6.3f ms ratio %.2f   medians %6.3f ms %6.3f ms ratio %.2f\n",
                    name.c_str(), reporter.counter(name, "live_ms"), reporter.counter(name, "direct_ms"),
                    reporter.counter(name, "x_direct"), reporter.counter(name, "live_p50_ms"),
                    reporter.counter(name, "direct_p50_ms"), reporter.counter(name, "x_direct_p50"));
    }
    benchsupport::printComparison(reporter, "BM_Compose/2/manual_time", "BM_ImageMemcpy/manual_time");
    benchsupport::printComparison(reporter, "BM_Compose/4/manual_time", "BM_ImageMemcpy/manual_time");
    return 0;
}
