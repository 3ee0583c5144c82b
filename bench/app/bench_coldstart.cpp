// Cold start to the first paint: the program started as a process, offscreen, until it logs the
// first paint of its main window, beside an empty Qt window of the same size started the same way
// until its first paint. Both start from a home folder of their own that one untimed start has
// filled, as on a user's later starts.

#include "common/benchsupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSize>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int kStarts = 10;
const QRegularExpression kFirstPaint(QStringLiteral("first paint (\\d+) (\\d+)"));

QProcessEnvironment environment(const QTemporaryDir &home)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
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
double untilFirstPaint(const QString &program, const QStringList &arguments, const QTemporaryDir &home,
                       QSize *size = nullptr)
{
    QDir(home.path()).mkpath(QStringLiteral("runtime"));
    QFile(home.filePath(QStringLiteral("runtime")))
        .setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcess process;
    process.setProcessEnvironment(environment(home));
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
    process.terminate();
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished();
    }
    return seconds;
}

// The size of the program's window, learnt by the untimed start.
QSize g_windowSize;

void timeStarts(benchmark::State &state, const QString &program, const QStringList &arguments, QSize *size)
{
    QTemporaryDir home;
    if (untilFirstPaint(program, arguments, home, size) < 0) {
        state.SkipWithError("no first paint");
        return;
    }
    for (auto _ : state) {
        const double seconds = untilFirstPaint(program, arguments, home);
        if (seconds < 0) {
            state.SkipWithError("no first paint");
            return;
        }
        state.SetIterationTime(seconds);
    }
}

void BM_ProgramFirstPaint(benchmark::State &state)
{
    timeStarts(state, QStringLiteral(PROGRAM_PATH), {}, &g_windowSize);
}

void BM_EmptyWindowFirstPaint(benchmark::State &state)
{
    timeStarts(state, QStringLiteral(EMPTY_WINDOW_PATH),
               { QString::number(g_windowSize.width()), QString::number(g_windowSize.height()) }, nullptr);
}

// The program first: the empty window takes its size.
BENCHMARK(BM_ProgramFirstPaint)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(kStarts);
BENCHMARK(BM_EmptyWindowFirstPaint)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(kStarts);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchsupport::SummaryReporter reporter;
    benchsupport::runBenchmarks(argc, argv, reporter);
    std::printf("\nstart to first paint (target: at most 3x the empty window)\n");
    benchsupport::printComparison(reporter, "BM_ProgramFirstPaint/iterations:10/manual_time",
                                  "BM_EmptyWindowFirstPaint/iterations:10/manual_time");
    std::printf("window %d x %d\n", g_windowSize.width(), g_windowSize.height());
    benchmark::Shutdown();
    return 0;
}
