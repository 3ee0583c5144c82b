// One recorder tick's provider work on the GUI thread: the live view's per-frame records plus the
// visible planes of the second stream (family B: 640 x 512 and NV12 at 1024 x 738; family C: 640 x 480
// and I420 at 960 x 720), beside a memcpy of the same bytes. Target: at most 2 ms per tick.

#include "base/devicefamily.h"
#include "base/toolpresetdb.h"
#include "realtime/rtanalysisthread.h"
#include "realtime/rtanalysisview.h"

#include "common/benchsupport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

namespace {

struct Tick {
    int devType;
    QSize visible;
};

// Every code but 13 falls back to family B, so a new device type needs its own case here as well
// as a new Arg.
Tick tickOf(int devType)
{
    return devType == 13 ? Tick { 13, QSize(960, 720) } : Tick { 4, QSize(1024, 738) };
}

QImage visibleImage(const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        // Each channel wraps after 256 pixels, e.g. x = 300 gives red 44, so the picture varies in
        // both directions.
        for (int x = 0; x < size.width(); ++x)
            line[x] = qRgb(x & 0xFF, y & 0xFF, (x + y) & 0xFF);
    }
    return image;
}

// A view with one preview, one temperature frame and one visible image taken.
bool prime(RtAnalysisView &view, const Tick &tick)
{
    view.setDevice(tick.devType, QString());
    const QSize sensor = irSize(tick.devType);
    const int pixels = sensor.width() * sensor.height();
    // The buffers must match the sensor size of the device set above: one byte per pixel for Y8,
    // two for Y16. With both bytes 0x20 every raw value is 0x2020 = 8224 in either byte order.
    view.delSendIrY8Data(QByteArray(pixels, '\x40'));
    view.delSendIrY16Data(QByteArray(2 * pixels, '\x20'), 30.0f, 31.5f);
    view.getVImg(visibleImage(tick.visible));
    QElapsedTimer waited;
    waited.start();
    // The results come back through the event loop, so it has to run while waiting. After 10 s the
    // wait ends, and the return value tells whether both frames arrived; the visible image is not
    // waited for.
    while ((view.saveY8Data().isEmpty() || view.captureSnapshot().y16.isEmpty()) && waited.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return !view.saveY8Data().isEmpty() && !view.captureSnapshot().y16.isEmpty();
}

std::size_t tickBytes(const Tick &tick)
{
    const QSize sensor = irSize(tick.devType);
    const std::size_t pixels = std::size_t(sensor.width()) * std::size_t(sensor.height());
    // Both NV12 and I420 take 1.5 bytes per pixel. For type 4 the tick is 640 * 512 * 3 + 1024 *
    // 738 * 3 / 2 = 2,116,608 bytes.
    const std::size_t visible = std::size_t(tick.visible.width()) * std::size_t(tick.visible.height()) * 3 / 2;
    return pixels * 3 + visible; // the plane, the raw frame and the second stream
}

void BM_RecorderTick(benchmark::State &state)
{
    const Tick tick = tickOf(int(state.range(0)));
    QTemporaryDir dir;
    // Declared before the view that is given its address, so it is destroyed after the view; the
    // temporary directory outlives both.
    ToolPresetDb presets(dir.filePath(QStringLiteral("perset.db")));
    RtAnalysisView view(nullptr, &presets);
    if (!prime(view, tick)) {
        state.SkipWithError("no frame reached the view");
        return;
    }
    const QSize sensor = irSize(tick.devType);
    std::vector<uchar> plane(std::size_t(sensor.width() * sensor.height()));
    const int vw = tick.visible.width();
    const int vh = tick.visible.height();
    std::vector<uchar> second(std::size_t(vw * vh * 3 / 2));
    uchar *y = second.data();
    // The planes lie back to back: at 1024 x 738, u starts at byte 755,712 and v a quarter plane
    // later, at 944,640.
    uchar *u = y + vw * vh;
    uchar *v = u + vw * vh / 4;
    QByteArray temp;
    QByteArray json;
    bool ok = true;
    benchsupport::timeFrames(
        state, tickBytes(tick), second.data(),
        [&] {
            // Emptied before each tick, so the check after the loop speaks for the last tick and
            // not for an earlier one.
            temp.clear();
            json.clear();
        },
        [&] {
            view.buildFrameRecord(plane.data(), temp, json);
            // One failed conversion keeps ok false for the rest of the run, while &= still
            // performs the conversion on every tick.
            ok &= tick.devType == 13 ? view.visToI420(vw, vh, y, u, v) : view.visToNv12(vw, vh, y, u, v);
        });
    if (!ok || temp.isEmpty())
        state.SkipWithError("the tick wrote nothing");
}
// The argument and UseManualTime() shape the reported name, e.g. "BM_RecorderTick/4/manual_time";
// main() builds the same strings to look the results up.
BENCHMARK(BM_RecorderTick)->Arg(4)->Arg(13)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_TickMemcpy(benchmark::State &state)
{
    benchsupport::timeMemcpy(state, tickBytes(tickOf(int(state.range(0)))));
}
BENCHMARK(BM_TickMemcpy)->Arg(4)->Arg(13)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Qt reads the platform when the QApplication is constructed, so this must come first. It
    // replaces any value already set in the environment.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    benchsupport::SummaryReporter reporter;
    benchsupport::runBenchmarks(argc, argv, reporter);
    std::printf("\nms per recorder tick (target at most 2 ms) beside a memcpy of the same bytes\n");
    for (const char *devType : { "4", "13" })
        benchsupport::printComparison(reporter, std::string("BM_RecorderTick/") + devType + "/manual_time",
                                      std::string("BM_TickMemcpy/") + devType + "/manual_time");
    return 0;
}
