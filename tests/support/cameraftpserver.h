#pragma once

// A folder served by pyftpdlib (tests/device/ftpserver.py) on 127.0.0.1 and a free port, as a camera
// serves its storage: user "camera" reads the root at full speed, user "slow" at 64 bytes/s; the
// options are those of the script ("anonymous", "throttle=N", "user=NAME"). startAt serves on a
// loopback address and port of the caller's (a camera's fixed port 21). Header-only; every wait has
// a time limit.

#include "testpeers.h"

#include <QFile>

namespace TestPeers {

class CameraFtpServer final {
public:
    bool start(const QString &root, const QString &password, const QString &options = QString())
    {
        return startAt(QHostAddress(QHostAddress::LocalHost), freePort(), root, password, options);
    }
    bool startAt(const QHostAddress &host, quint16 port, const QString &root, const QString &password,
                 const QString &options = QString())
    {
        m_port = port;
        QStringList arguments { QFINDTESTDATA("../device/ftpserver.py"), QString::number(m_port), root, password };
        QStringList allOptions;
        if (!options.isEmpty())
            allOptions << options;
        if (host != QHostAddress(QHostAddress::LocalHost))
            allOptions << QStringLiteral("host=") + host.toString();
        if (!allOptions.isEmpty())
            arguments << allOptions.join(QLatin1Char(','));
        const QString python = QFile::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                                                 : QStringLiteral("python3");
        return m_process.startAndWaitForPort(python, arguments, m_port, 10000, host);
    }
    quint16 port() const { return m_port; }
    void stop() { m_process.stop(); }

private:
    quint16 m_port = 0;
    PeerProcess m_process;
};

} // namespace TestPeers
