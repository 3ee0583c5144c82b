/*
 * Runs the ping program once per call and turns its exit status into a yes or no, with its output
 * discarded.
 */
#include "platform/pingprobe.h"

#include <QHostAddress>
#include <QProcess>

#include <utility>

namespace {
// The reply wait of ping itself is 1 s; the rest covers starting the program.
constexpr int kProgramWaitMs = 3000;
} // namespace

ProcessPingRunner::ProcessPingRunner(QString program)
    : m_program(std::move(program))
{ }

bool ProcessPingRunner::ping(const QHostAddress &address) const
{
    if (address.isNull())
        return false;
    QProcess process;
    // Merged so that error output goes to the null device too.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(
        m_program,
        { QStringLiteral("-c"), QStringLiteral("1"), QStringLiteral("-W"), QStringLiteral("1"), address.toString() });
    if (!process.waitForFinished(kProgramWaitMs)) {
        process.kill();
        // Waits for the killed process to end before QProcess is destroyed.
        process.waitForFinished();
        return false;
    }
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}
