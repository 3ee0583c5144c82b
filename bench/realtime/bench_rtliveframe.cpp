// The whole live frame through the live view and its worker thread, beside the same engine and
// rendering functions called directly on one thread on the same buffers and a memcpy of the frame's
// bytes; then the composition of the fusion and picture-in-picture modes beside a memcpy of the image.
//
// One live frame: a Y8 and a Y16 frame handed to the view's intake slots on the GUI thread, the queued
// crossing, the conversion, the tool and frame statistics, the published handle and the colouring,
// until the coloured image, the handle and the tool results are back on the GUI thread.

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
#include <QFile>
#include <QJsonObject>
#include <QStandardPaths>
#include <QtEndian>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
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

// args: device type, tool count, super-resolution.
void BM_LiveFrame(benchmark::State &state)
{
    const int devType = int(state.range(0));
    const int toolCount = int(state.range(1));
    const bool superRes = state.range(2) != 0;
    const Frames frames = makeFrames(devType);
    RtAnalysisView view;
    view.setDevice(devType, QString());
    emit view.sendRtTempParam(calibrationOf(devType));
    emit view.toChangeOpenSRState(superRes);
    const QVector<SendTempToolInfo> tools = makeTools(toolCount, frames.size);
    for (const SendTempToolInfo &tool : tools)
        view.imgInfo()->setTempTool(QStringLiteral("T%1").arg(tool.toolIndex), tool);
    bool gotImage = false;
    bool gotResults = false;
    QObject::connect(&view, &RtAnalysisView::sendDisplayImg, &view, [&] { gotImage = true; });
    QObject::connect(view.worker(), &RtAnalysisThread::allTempsReady, &view, [&] { gotResults = true; });
    RtAnalysisThread *worker = view.worker();
    benchsupport::timeFrames(
        state, std::size_t(frames.y8.size() + frames.y16.size()), &view,
        [&] {
            while (worker->isY8Busy() || worker->isY16Busy())
                QCoreApplication::processEvents();
            gotImage = false;
            gotResults = false;
        },
        [&] {
            view.delSendIrY16Data(frames.y16, 30.0f, 27.0f);
            view.delSendIrY8Data(frames.y8);
            while (!gotImage || !gotResults)
                QCoreApplication::processEvents();
        });
}

// The same engine and rendering calls on one thread: unpacking, conversion, statistics with the sample
// lists of earlier frames reused, colouring in the view's format.
void BM_DirectFrame(benchmark::State &state)
{
    const int devType = int(state.range(0));
    const int toolCount = int(state.range(1));
    const bool superRes = state.range(2) != 0;
    const Frames frames = makeFrames(devType);
    const int w = frames.size.width();
    const int h = frames.size.height();
    const std::size_t pixels = std::size_t(w) * h;
    TempCalibParams block;
    block.fillFromAdjustParam(devType, Fixtures::calibrationRecord());
    std::vector<quint16> counts(pixels);
    std::vector<float> uncorrected(pixels), temps(pixels);
    std::vector<uchar> shield(pixels, 0), picture(pixels), enlarged(4 * pixels), gray(4 * pixels);
    const QVector<SendTempToolInfo> tools = makeTools(toolCount, frames.size);
    ColorPaletteImageCache &cache = colorPaletteImageCache();
    const QImage strip = colorPaletteImage(cache, 3);
    const QImage outside = whiteHotPaletteImage(cache);
    QImage image;
    QVector<SendTempToolResult> results;
    ToolSampleRecycler recycler;
    benchsupport::timeFrames(
        state, std::size_t(frames.y8.size() + frames.y16.size()), &image, [] {},
        [&] {
            qFromLittleEndian<quint16>(frames.y16.constData(), qsizetype(pixels), counts.data());
            block.setRealFpaTemp(27.0f);
            grayCountsToTemps(block, counts.data(), w, h, uncorrected.data(), temps.data(), devType, 50.0f, 1.0f, 1.0f,
                              0.95f, 25.0f, 25.0f, 25.0f);
            TempCorrectionBlock correction;
            correction.devType = devType;
            correction.transmittance = calibTransmittance(block, 25.0f, 50.0f, devType);
            recycler.recycle(results);
            results.clear();
            computeToolStatsCorrected(uncorrected.data(), shield.data(), w, h, tools, correction,
                                      centerSpotPixelCount(devType), results, &recycler);
            std::memcpy(picture.data(), frames.y8.constData(), pixels);
            const uchar *source = picture.data();
            int pw = w;
            int ph = h;
            if (superRes) {
                int ow = 0;
                int oh = 0;
                RtAlignAlgorithmObj::instance().initSuperRes(picture.data(), w, h, enlarged.data(), &ow, &oh);
                if (ow == 2 * w && oh == 2 * h) {
                    source = enlarged.data();
                    pw = ow;
                    ph = oh;
                }
            }
            uchar maxGray = 0;
            uchar minGray = 255;
            adjustBrightnessContrast(source, gray.data(), std::size_t(pw) * ph, 50, 50, maxGray, minGray);
            PaletteRenderParam param;
            param.paletteId = 3;
            param.maxGray = maxGray;
            param.minGray = minGray;
            image = renderGrayToRgb(gray.data(), gray.size(), pw, ph, param, strip, outside, QImage::Format_RGB32);
        });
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
    std::printf("\nms per frame beside the direct path (target at most 1.2) and the memcpy floor\n");
    for (const char *args : { "4/32/0", "13/32/0", "4/0/0", "4/100/0", "4/1000/0", "4/32/1" }) {
        const std::string suffix = std::string("/") + args + "/manual_time";
        benchsupport::printComparison(reporter, "BM_LiveFrame" + suffix, "BM_DirectFrame" + suffix);
        const std::string floor = std::string("BM_FrameMemcpy/") + (args[0] == '1' ? "13" : "4") + "/manual_time";
        benchsupport::printComparison(reporter, "BM_LiveFrame" + suffix, floor);
    }
    benchsupport::printComparison(reporter, "BM_Compose/2/manual_time", "BM_ImageMemcpy/manual_time");
    benchsupport::printComparison(reporter, "BM_Compose/4/manual_time", "BM_ImageMemcpy/manual_time");
    return 0;
}
