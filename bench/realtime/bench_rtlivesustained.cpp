// The live view fed by the camera emulator for ten seconds at 30 frames a second, family B type 4 at
// 640 x 512: the control link's raw frames and the RTSP stream's previews through the view and its
// worker. Reports frames arrived, shown (or converted) and discarded of each kind, and the delay from
// a frame's arrival on the GUI thread until its coloured image is shown or its temperatures are
// back (p50, p99), beside the frame interval of the same run.

#include "common/benchsupport.h"

#include "base/toolpresetdb.h"
#include "device/rtspclient2.h"
#include "device/tcpclient.h"
#include "realtime/rtanalysisthread.h"
#include "realtime/rtanalysisview.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHash>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <string>
#include <vector>

namespace {

constexpr int kDevType = 4;
constexpr int kFps = 30;
constexpr int kRunSeconds = 10;

// An emulator role on a free loopback port; 0 when it did not start.
quint16 startEmulator(QProcess &process, const QStringList &arguments)
{
    process.start(QStringLiteral(CAM_EMU_PATH), arguments);
    if (!process.waitForStarted(5000) || !process.waitForReadyRead(5000))
        return 0;
    return quint16(process.readLine().trimmed().split(' ').value(2).toUInt());
}

// Arrival times of the frames of one kind, by their shared bytes, until the view hands them on or
// drops them; the delays of the frames shown.
class DelayLog final {
public:
    explicit DelayLog(const QElapsedTimer &clock)
        : m_clock(clock)
    { }
    void arrived(const QByteArray &frame) { m_arrivals.insert(frame.constData(), m_clock.nsecsElapsed()); }
    void handedOn(const QByteArray &frame) { m_inFlight.push_back(m_arrivals.take(frame.constData())); }
    // The oldest frame handed on is done.
    void done()
    {
        if (m_inFlight.empty())
            return;
        m_delaysMs.push_back(double(m_clock.nsecsElapsed() - m_inFlight.front()) / 1e6);
        m_inFlight.pop_front();
    }
    // A frame whose own bytes come back.
    void done(const QByteArray &frame)
    {
        const qint64 arrival = m_arrivals.take(frame.constData());
        if (arrival > 0)
            m_delaysMs.push_back(double(m_clock.nsecsElapsed() - arrival) / 1e6);
    }
    const std::vector<double> &delaysMs() const { return m_delaysMs; }

private:
    const QElapsedTimer &m_clock;
    QHash<const char *, qint64> m_arrivals;
    std::deque<qint64> m_inFlight;
    std::vector<double> m_delaysMs;
};

void sustained(benchmark::State &state)
{
    QProcess control;
    QProcess stream;
    const quint16 controlPort = startEmulator(
        control,
        { QStringLiteral("--role"), QStringLiteral("family-b"), QStringLiteral("--type"), QString::number(kDevType),
          QStringLiteral("--width"), QStringLiteral("640"), QStringLiteral("--height"), QStringLiteral("512"),
          QStringLiteral("--fps"), QString::number(kFps) });
    const quint16 streamPort = startEmulator(
        stream,
        { QStringLiteral("--role"), QStringLiteral("rtsp-camera"), QStringLiteral("--fps"), QString::number(kFps) });
    if (controlPort == 0 || streamPort == 0) {
        state.SkipWithError("the emulator did not start");
        return;
    }
    for (auto _ : state) {
        QTemporaryDir dir;
        ToolPresetDb presets(dir.filePath(QStringLiteral("perset.db")));
        RtAnalysisView view(nullptr, &presets);
        view.setDevice(kDevType, QString());
        TcpClient link;
        RtspClient2 previews(0);
        QElapsedTimer clock;
        clock.start();
        DelayLog y8(clock);
        DelayLog y16(clock);
        int y8Arrived = 0;
        int y16Arrived = 0;
        int shown = 0;
        int converted = 0;
        // Arrival is taken before the view's intake, which is connected next.
        QObject::connect(&previews, &RtspClient2::sendY8data, &view, [&](const QByteArray &frame) {
            ++y8Arrived;
            y8.arrived(frame);
        });
        QObject::connect(&link, &TcpClient::sendIrTempY16Data, &view, [&](const QByteArray &frame) {
            ++y16Arrived;
            y16.arrived(frame);
        });
        QObject::connect(&previews, &RtspClient2::sendY8data, &view, &RtAnalysisView::delSendIrY8Data);
        QObject::connect(&link, &TcpClient::sendIrTempY16Data, &view, &RtAnalysisView::delSendIrY16Data);
        QObject::connect(&link, &TcpClient::sendRtTempParam, &view, &RtAnalysisView::sendRtTempParam);
        QObject::connect(&link, &TcpClient::sendTempType, &view, &RtAnalysisView::sendTempType);
        QObject::connect(&view, &RtAnalysisView::sendIrY8Data, &view,
                         [&](const QByteArray &frame) { y8.handedOn(frame); });
        QObject::connect(&view, &RtAnalysisView::sendDisplayImg, &view, [&] {
            ++shown;
            y8.done();
        });
        QObject::connect(view.worker(), &RtAnalysisThread::captureSnapshotReady, &view,
                         [&](const RtCaptureSnapshot &snapshot) {
                             ++converted;
                             y16.done(snapshot.y16);
                         });
        if (!link.connectToDevice(kDevType, QStringLiteral("127.0.0.1"), controlPort)
            || !previews.connectToServer(QStringLiteral("127.0.0.1"), streamPort, QString())) {
            state.SkipWithError("no link to the emulator");
            return;
        }
        const double cpuBefore = benchsupport::processCpuSeconds();
        QEventLoop loop;
        QTimer::singleShot(kRunSeconds * 1000, &loop, &QEventLoop::quit);
        loop.exec();
        const double cpuSeconds = benchsupport::processCpuSeconds() - cpuBefore;
        previews.disconnectFromServer();
        link.disconnectDevice();
        state.SetIterationTime(kRunSeconds);

        const double intervalMs = 1000.0 / kFps;
        const double y8P99 = benchsupport::percentile(y8.delaysMs(), 0.99);
        const double y16P99 = benchsupport::percentile(y16.delaysMs(), 0.99);
        state.counters["y8_arrived"] = y8Arrived;
        state.counters["y8_shown"] = shown;
        state.counters["y8_discarded"] = view.y8Queue().discardedCount();
        state.counters["y8_p50_ms"] = benchsupport::percentile(y8.delaysMs(), 0.5);
        state.counters["y8_p99_ms"] = y8P99;
        state.counters["y8_p99_x_interval"] = y8P99 / intervalMs;
        state.counters["y16_arrived"] = y16Arrived;
        state.counters["y16_converted"] = converted;
        state.counters["y16_discarded"] = view.y16Queue().discardedCount();
        state.counters["y16_p50_ms"] = benchsupport::percentile(y16.delaysMs(), 0.5);
        state.counters["y16_p99_ms"] = y16P99;
        state.counters["y16_p99_x_interval"] = y16P99 / intervalMs;
        state.counters["cpu_pct_of_core"] = 100.0 * cpuSeconds / kRunSeconds;
    }
    control.terminate();
    stream.terminate();
    control.waitForFinished(3000);
    stream.waitForFinished(3000);
}

} // namespace

int main(int argc, char **argv)
{
    benchsupport::useOffscreenPlatformByDefault();
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    benchmark::RegisterBenchmark("sustained/B4/640x512/30fps", sustained)
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchsupport::SummaryReporter reporter;
    benchsupport::runBenchmarks(argc, argv, reporter);
    const std::string run = "sustained/B4/640x512/30fps/iterations:1/manual_time";
    if (reporter.counter(run, "cpu_pct_of_core") >= 0)
        std::printf("\nlive view, 30 fps family B: process CPU %.1f %% of one core, %.0f of %.0f previews shown, "
                    "%.0f previews and %.0f raw frames dropped (target: at most 35 %%, none dropped)\n",
                    reporter.counter(run, "cpu_pct_of_core"), reporter.counter(run, "y8_shown"),
                    reporter.counter(run, "y8_arrived"), reporter.counter(run, "y8_discarded"),
                    reporter.counter(run, "y16_discarded"));
    return 0;
}
