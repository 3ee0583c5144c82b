// Cold start to the first paint: the program started as a process until it logs the first paint of
// its main window, beside an empty Qt window of the same size started the same way until its first
// paint. Both run on an X display, as on a user's desktop (the goal), and offscreen. The X display is
// the one DISPLAY names, else a private Xvfb the benchmark starts for the run. Both start from a home
// folder of their own that one untimed start has filled, as on a user's later starts.

#include "common/benchsupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSize>
#include <QTemporaryDir>

#include <cstdio>
#include <string>

namespace {

constexpr int kStarts = 10;
const QRegularExpression kFirstPaint(QStringLiteral("first paint (\\d+) (\\d+)"));

// Ends a started process: asked first, killed when it does not end.
void stop(QProcess &process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished();
    }
}

// An X server of the benchmark's own on a free display number, which it tells through -displayfd.
class PrivateXServer {
public:
    ~PrivateXServer() { stop(m_process); }

    // The display name, as ":N"; empty when the server did not start.
    QString start()
    {
        m_process.setStandardErrorFile(QProcess::nullDevice());
        m_process.start(QStringLiteral("Xvfb"),
                        { QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                          QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                          QStringLiteral("1920x1080x24") });
        QByteArray number;
        while (!number.contains('\n') && m_process.waitForReadyRead(10000) && number.size() < 16)
            number += m_process.readAllStandardOutput();
        bool ok = false;
        const int display = number.trimmed().toInt(&ok);
        return ok ? QStringLiteral(":%1").arg(display) : QString();
    }

private:
    QProcess m_process;
};

// The platform both programs start on: a Qt platform plugin name and, for xcb, the X display.
struct Platform {
    QString plugin;
    QString display;
};

QProcessEnvironment environment(const Platform &platform, const QTemporaryDir &home)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform.plugin);
    if (!platform.display.isEmpty())
        env.insert(QStringLiteral("DISPLAY"), platform.display);
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("thermal.app.debug=true"));
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.filePath(QStringLiteral("runtime")));
    return env;
}

// Seconds from the start of program until it writes its first paint; negative when it did not.
// The size it reports is kept in size.
double untilFirstPaint(const QString &program, const QStringList &arguments, const Platform &platform,
                       const QTemporaryDir &home, QSize *size = nullptr)
{
    QDir(home.path()).mkpath(QStringLiteral("runtime"));
    QFile(home.filePath(QStringLiteral("runtime")))
        .setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcess process;
    process.setProcessEnvironment(environment(platform, home));
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setReadChannel(QProcess::StandardError);
    const benchsupport::Clock::time_point start = benchsupport::Clock::now();
    process.start(program, arguments);
    QByteArray log;
    double seconds = -1.0;
    while (process.state() != QProcess::NotRunning || process.bytesAvailable() > 0) {
        process.waitForReadyRead(1000);
        log += process.readAllStandardError();
        const QRegularExpressionMatch match = kFirstPaint.match(QString::fromLocal8Bit(log));
        if (match.hasMatch()) {
            seconds = std::chrono::duration<double>(benchsupport::Clock::now() - start).count();
            if (size)
                *size = QSize(match.captured(1).toInt(), match.captured(2).toInt());
            break;
        }
        if (std::chrono::duration<double>(benchsupport::Clock::now() - start).count() > 60.0)
            break;
    }
    stop(process);
    return seconds;
}

// The size of the program's window on each platform, learnt by its untimed start.
QMap<QString, QSize> g_windowSizes;

void timeStarts(benchmark::State &state, const QString &program, const QStringList &arguments, const Platform &platform,
                QSize *size)
{
    if (platform.plugin == QLatin1String("xcb") && platform.display.isEmpty()) {
        state.SkipWithError("no X display: Xvfb did not start");
        return;
    }
    QTemporaryDir home;
    if (untilFirstPaint(program, arguments, platform, home, size) < 0) {
        state.SkipWithError("no first paint");
        return;
    }
    for (auto _ : state) {
        const double seconds = untilFirstPaint(program, arguments, platform, home);
        if (seconds < 0) {
            state.SkipWithError("no first paint");
            return;
        }
        state.SetIterationTime(seconds);
    }
}

std::string runName(const char *benchmark, const Platform &platform)
{
    return std::string(benchmark) + '/' + platform.plugin.toStdString();
}

// The program first: the empty window takes its size.
void registerStarts(const Platform &platform)
{
    benchmark::RegisterBenchmark(runName("BM_ProgramFirstPaint", platform).c_str(),
                                 [platform](benchmark::State &state) {
                                     timeStarts(state, QStringLiteral(PROGRAM_PATH), {}, platform,
                                                &g_windowSizes[platform.plugin]);
                                 })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(kStarts);
    benchmark::RegisterBenchmark(runName("BM_EmptyWindowFirstPaint", platform).c_str(),
                                 [platform](benchmark::State &state) {
                                     const QSize size = g_windowSizes.value(platform.plugin);
                                     timeStarts(state, QStringLiteral(EMPTY_WINDOW_PATH),
                                                { QString::number(size.width()), QString::number(size.height()) },
                                                platform, nullptr);
                                 })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(kStarts);
}

void printRatio(const benchsupport::SummaryReporter &reporter, const Platform &platform)
{
    const std::string runs = "/iterations:" + std::to_string(kStarts) + "/manual_time";
    benchsupport::printComparison(reporter, runName("BM_ProgramFirstPaint", platform) + runs,
                                  runName("BM_EmptyWindowFirstPaint", platform) + runs);
    const QSize size = g_windowSizes.value(platform.plugin);
    std::printf("window %d x %d\n", size.width(), size.height());
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    PrivateXServer server;
    const QString givenDisplay = qEnvironmentVariable("DISPLAY");
    const Platform x11 { QStringLiteral("xcb"), givenDisplay.isEmpty() ? server.start() : givenDisplay };
    const Platform offscreen { QStringLiteral("offscreen"), QString() };
    registerStarts(x11);
    registerStarts(offscreen);
    benchsupport::SummaryReporter reporter;
    benchsupport::runBenchmarks(argc, argv, reporter);
    std::printf("\nstart to first paint on an X display (target: at most 3x the empty window)\n");
    printRatio(reporter, x11);
    std::printf("\nstart to first paint offscreen\n");
    printRatio(reporter, offscreen);
    benchmark::Shutdown();
    return 0;
}
