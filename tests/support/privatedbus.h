#pragma once

// A private D-Bus daemon for the length of a test, listening on a socket in a temporary folder of
// its own under /tmp (a socket name holds at most 107 bytes, less than a test's TMPDIR may take):
// nothing of the machine's own buses is used. Any peer may own any name and send anything.
// Header-only; every wait has a time limit.

#include "support/testpeers.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace TestPeers {

class PrivateDBus final {
public:
    // Starts the daemon; false when it did not come up.
    bool start()
    {
        QFile config(m_dir.filePath(QStringLiteral("bus.conf")));
        if (!config.open(QIODevice::WriteOnly))
            return false;
        config.write("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                     " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                     "<busconfig>\n"
                     "  <listen>unix:path="
                     + m_socketDir.filePath(QStringLiteral("bus")).toUtf8()
                     + "</listen>\n"
                       "  <auth>EXTERNAL</auth>\n"
                       "  <policy context=\"default\">\n"
                       "    <allow own=\"*\"/>\n"
                       "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
                       "    <allow eavesdrop=\"true\"/>\n"
                       "  </policy>\n"
                       "</busconfig>\n");
        config.close();
        const QString program
            = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"), { QStringLiteral("/usr/bin") });
        QProcess &daemon = m_process.process();
        daemon.start(program,
                     { QStringLiteral("--config-file=") + config.fileName(), QStringLiteral("--nofork"),
                       QStringLiteral("--print-address") });
        if (!daemon.waitForStarted(10000))
            return false;
        QElapsedTimer clock;
        clock.start();
        while (!daemon.canReadLine() && clock.elapsed() < 10000 && daemon.state() == QProcess::Running)
            daemon.waitForReadyRead(100);
        m_address = QString::fromUtf8(daemon.readLine().trimmed());
        return !m_address.isEmpty();
    }

    // The address for QDBusConnection::connectToBus or DBUS_SYSTEM_BUS_ADDRESS.
    QString address() const { return m_address; }

private:
    QTemporaryDir m_dir;
    QTemporaryDir m_socketDir { QStringLiteral("/tmp/thermal-dbus-XXXXXX") };
    PeerProcess m_process;
    QString m_address;
};

} // namespace TestPeers
