// The analysis worker's hot slots beside the engine and rendering functions called directly on the
// same frame, so the worker's own overhead shows: the family C block intake at 640 x 512 (pairs,
// conversion, correction, frame statistics, rendering) and the family B recomputation with 20 tools.
// And the smart-outline containment of 250,000 pixels against 1,000 points on all cores through the
// worker, beside the same mask filled by one task.

#include "analysis/analysisthread.h"
#include "analysis/sharedanalysisimginfo.h"
#include "base/devicefamily.h"
#include "base/temptooltypes.h"
#include "colorpalette/graytorgb.h"
#include "colorpalette/paletterenderparam.h"
#include "colorpalette/palettestrips.h"
#include "measurecore/analysisimginfo.h"
#include "tempcalc/atmosphere.h"
#include "tempcalc/grayframe.h"
#include "tempcalc/polygonmask.h"
#include "tempcalc/tempcalibparams.h"
#include "tempcalc/toolstats.h"

#include "../../tests/filemodel/filemodelfixtures.h"
#include "common/benchsupport.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// Times slots of AnalysisThread against the same work done without the worker. WorkerFixture and
// DirectChain start from the same synthetic raw block, picture and calibration, so the difference
// between a pair is what the worker adds. The intake and tool slots are called as plain functions
// on the benchmark's own thread, while the outline benchmark moves its worker to a second thread
// and waits in an event loop for its signal. main sets up the application and the meta types
// before the benchmarks, then prints each worker time beside its direct counterpart.
constexpr int kWidth = 640;
constexpr int kHeight = 512;
constexpr int kPixels = kWidth * kHeight;
// Device type numbers. The calibration and the conversion of one run have to be given the same
// one.
constexpr int kFamilyB = 4;
constexpr int kFamilyC = 13;

TempCalibParams calibration(int devType)
{
    TempCalibParams params;
    params.fillFromAdjustParam(devType, Fixtures::calibrationRecord());
    return params;
}

QByteArray rawBlock()
{
    QByteArray bytes(2 * kPixels, 0);
    for (int i = 0; i < kPixels; ++i) {
        // Pixel 641 (x = 1, y = 1) gets 4000 + 3 + 2 = 4005, or 0x0FA5, stored low byte first as
        // A5 0F. The largest value, at the last pixel, is 6939, so 16 bits are enough.
        const quint16 v = quint16(4000 + (i % kWidth) * 3 + (i / kWidth) * 2);
        bytes[2 * i] = char(v & 0xff);
        bytes[2 * i + 1] = char(v >> 8);
    }
    return bytes;
}

QByteArray picture()
{
    QByteArray bytes(kPixels, 0);
    // The ramp wraps at 256: a pixel with x + y = 256 is 0 again.
    for (int i = 0; i < kPixels; ++i)
        bytes[i] = char((i % kWidth + i / kWidth) & 0xff);
    return bytes;
}

QVector<SendTempToolInfo> twentyTools()
{
    QVector<SendTempToolInfo> tools;
    // Five tools of each of four types, placed along a diagonal. The last starts at (590, 410) and
    // reaches x = 650, past the right edge of the frame.
    for (int i = 0; i < 20; ++i) {
        SendTempToolInfo tool;
        tool.toolType = i % 4;
        tool.toolIndex = i + 1;
        const QRectF rect(20 + 30 * i, 30 + 20 * i, 60, 40);
        // A point has one vertex, a line the two ends of the rectangle's diagonal, and the other
        // types the rectangle as a closed polygon of five vertices.
        if (tool.toolType == ToolPoint)
            tool.polygon << rect.center();
        else if (tool.toolType == ToolLine)
            tool.polygon << rect.topLeft() << rect.bottomRight();
        else
            tool.polygon = QPolygonF(rect);
        tools << tool;
    }
    return tools;
}

struct WorkerFixture {
    // Declared before the worker, which holds its address: members are destroyed in reverse order,
    // so the state outlives the worker.
    SharedAnalysisImgInfo info;
    AnalysisThread worker { &info, StorePaths() }; // writes no files

    explicit WorkerFixture(int devType)
    {
        info.update([&](AnalysisImgInfo &state) { state.setDevType(devType); });
        worker.setFrameSize(kWidth, kHeight);
        worker.setCalibParams(calibration(devType));
        // Gives the worker a stored frame, as updateTempFrame is called with tools but no raw
        // data.
        worker.setRawFrame(rawBlock());
        worker.setPicture(picture());
    }
};

// The engine and rendering functions of the intake, called directly.
struct DirectChain {
    // Set for family C; a benchmark for another family replaces it before calling convert. The
    // buffers below are allocated once, so their allocation stays out of the timed part.
    TempCalibParams calib = calibration(kFamilyC);
    std::vector<float> raw = std::vector<float>(kPixels);
    std::vector<float> first = std::vector<float>(kPixels);
    std::vector<float> temps = std::vector<float>(kPixels);
    QByteArray gray = picture();

    void unpack(const QByteArray &block)
    {
        // Read as unsigned bytes, since a signed A5 would be negative and spoil the sum: A5 0F
        // gives 165 + 15 * 256 = 4005. The block must hold two bytes for each pixel.
        const auto *b = reinterpret_cast<const uchar *>(block.constData());
        for (int i = 0; i < kPixels; ++i)
            raw[std::size_t(i)] = float(b[2 * i] | (b[2 * i + 1] << 8));
    }
    void convert(int devType)
    {
        // Data goes from raw to first, the uncorrected temperatures, and then to temps, which the
        // statistics read. unpack must have filled raw before.
        grayFrameToTemps(calib, raw.data(), kWidth, kHeight, first.data(), devType, 25, 25, 25, 55, 1, 1);
        correctFrameTemps(calib, kWidth, kHeight, first.data(), temps.data(), devType, 0.95f, 25, 25, 55, 25);
    }
};

void BM_WorkerFamilyCIntake(benchmark::State &state)
{
    WorkerFixture fixture(kFamilyC);
    const QByteArray block = rawBlock();
    benchsupport::timeFrames(
        state, std::size_t(kPixels) * 4, &fixture, [] {},
        [&] { fixture.worker.delSendIrTempY16Data(block, 30.0f, 1.0); });
}

void BM_DirectFamilyCIntake(benchmark::State &state)
{
    DirectChain chain;
    const QByteArray block = rawBlock();
    ColorPaletteImageCache &cache = colorPaletteImageCache();
    // The palette images are fetched before the timing, so the loop measures only the work on the
    // frame.
    const QImage strip = colorPaletteImage(cache, PaletteIron);
    const QImage outside = whiteHotPaletteImage(cache);
    QImage image;
    benchsupport::timeFrames(
        state, std::size_t(kPixels) * 4, &image, [] {},
        [&] {
            chain.unpack(block);
            chain.convert(kFamilyC);
            FrameStats stats;
            computeFrameStats(chain.temps.data(), nullptr, kWidth, kHeight, centerSpotPixelCount(kFamilyC), stats);
            PaletteRenderParam param;
            // The color range is this frame's own minimum and maximum, so the statistics must come
            // before the render.
            param.maxTemp = stats.absMax;
            param.minTemp = stats.absMin;
            image = renderGrayToRgb(reinterpret_cast<const uchar *>(chain.gray.constData()), std::size_t(kPixels),
                                    kWidth, kHeight, param, strip, outside);
        });
}

void BM_WorkerFamilyBTwentyTools(benchmark::State &state)
{
    WorkerFixture fixture(kFamilyB);
    const QVector<SendTempToolInfo> tools = twentyTools();
    benchsupport::timeFrames(
        state, std::size_t(kPixels) * 4, &fixture, [] {}, [&] { fixture.worker.updateTempFrame(tools, 1); });
}

void BM_DirectFamilyBTwentyTools(benchmark::State &state)
{
    DirectChain chain;
    chain.calib = calibration(kFamilyB);
    // Unpacked once outside the timing, as the worker in the matching benchmark also has its raw
    // frame before the timing starts.
    chain.unpack(rawBlock());
    const QVector<SendTempToolInfo> tools = twentyTools();
    QVector<SendTempToolResult> results;
    // Emptied between frames so that results do not carry over from one to the next.
    benchsupport::timeFrames(
        state, std::size_t(kPixels) * 4, &results, [&] { results.clear(); },
        [&] {
            chain.convert(kFamilyB);
            computeToolStats(chain.temps.data(), nullptr, kWidth, kHeight, tools, centerSpotPixelCount(kFamilyB),
                             results);
        });
}

// 500 x 500 pixels against an ellipse of 1,000 points.
const QRectF kOutlineBox(20, 5, 499, 499);

QList<QPolygonF> outlinePolygons()
{
    QPolygonF polygon;
    // The radius is 249.5 around (269.5, 254.5), so the outline spans x 20 to 519 and y 5 to 504,
    // inside the frame. The first point is not repeated at the end.
    for (int i = 0; i < 1001; ++i) {
        const double a = 2 * M_PI * i / 1001;
        polygon << QPointF(kOutlineBox.center().x() + 249.5 * std::cos(a),
                           kOutlineBox.center().y() + 249.5 * std::sin(a));
    }
    return { polygon };
}

void BM_WorkerOutlineAllCores(benchmark::State &state)
{
    SharedAnalysisImgInfo info;
    // Has no parent, which moveToThread requires. The thread's finished signal deletes it.
    auto *worker = new AnalysisThread(&info, StorePaths()); // writes no files
    QThread thread;
    worker->moveToThread(&thread);
    QObject::connect(&thread, &QThread::finished, worker, &QObject::deleteLater);
    thread.start();
    const QList<QPolygonF> polygons = outlinePolygons();
    // Setup runs on the worker's own thread, and the blocking call returns only when it is done,
    // before the first request is posted.
    QMetaObject::invokeMethod(
        worker,
        [&] {
            worker->setFrameSize(kWidth, kHeight);
            worker->setPicture(picture());
            // Stands in for the outline search with a fixed answer, so the time goes to the
            // containment test. It reads polygons by reference on the worker's thread, so that
            // list must live until the thread has ended.
            worker->setSketchEdge(
                [&](const uchar *, int, int, const QPolygonF &, QList<QPolygonF> *out, QRectF *rect, qint64 *count) {
                    *out = polygons;
                    *rect = kOutlineBox;
                    *count = 1000;
                });
        },
        Qt::BlockingQueuedConnection);
    QEventLoop loop;
    // The loop lives on this thread and the worker on another, so a signal emitted there is
    // queued. An answer that arrives before exec starts is therefore not lost but ends the loop
    // once it runs.
    QObject::connect(worker, &AnalysisThread::toCreateZNMBTool, &loop, &QEventLoop::quit);
    benchsupport::timeFrames(
        state, std::size_t(250000), worker, [] {},
        [&] {
            // Posted to the worker's thread, so the measured time includes the way there and back
            // as well as the computation.
            QMetaObject::invokeMethod(worker, [&] { worker->delSendPointsForZNMBCompute(QPolygonF(kOutlineBox)); });
            loop.exec();
        });
    // The thread must have ended before info, polygons and loop go out of scope, as the worker
    // uses them.
    thread.quit();
    thread.wait();
}

void BM_OutlineOneTask(benchmark::State &state)
{
    const QList<QPolygonF> polygons = outlinePolygons();
    // The same box as kOutlineBox in whole pixels; the two must be changed together for the
    // comparison to hold.
    const QRect box(20, 5, 499, 499);
    OutlineMask mask;
    benchsupport::timeFrames(
        state, std::size_t(250000), &mask, [] {},
        [&] { mask = buildOutlineMask(polygons, box, QSize(kWidth, kHeight), 1); });
}

BENCHMARK(BM_WorkerFamilyCIntake)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DirectFamilyCIntake)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorkerFamilyBTwentyTools)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DirectFamilyBTwentyTools)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorkerOutlineAllCores)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OutlineOneTask)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // The queued calls and the event loop of the outline benchmark need an application object.
    QCoreApplication app(argc, argv);
    // Qt must know a type before it can copy it into a queued signal, so this comes before any
    // benchmark.
    registerTempToolMetaTypes();
    benchsupport::SummaryReporter reporter;
    benchsupport::runBenchmarks(argc, argv, reporter);
    std::printf("\nms per call (targets: intake and 20 tools at most 3 ms, outline at most 200 ms)\n");
    benchsupport::printComparison(reporter, "BM_WorkerFamilyCIntake/manual_time", "BM_DirectFamilyCIntake/manual_time");
    benchsupport::printComparison(reporter, "BM_WorkerFamilyBTwentyTools/manual_time",
                                  "BM_DirectFamilyBTwentyTools/manual_time");
    benchsupport::printComparison(reporter, "BM_WorkerOutlineAllCores/manual_time", "BM_OutlineOneTask/manual_time");
    return 0;
}
