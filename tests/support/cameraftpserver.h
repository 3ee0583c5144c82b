#pragma once

// A folder served by pyftpdlib (tests/base/ftpserver.py) on 127.0.0.1 and a free port, as a camera
// serves its storage: user "camera" reads the root at full speed, user "slow" at 64 bytes/s; the
// options are those of the script ("anonymous", "throttle=N"). Header-only; every wait has a time
// limit.

#include "testpeers.h"

#include <QFile>

namespace TestPeers {

class CameraFtpServer final {
public:
    bool start(const QString &root, const QString &password, const QString &options = QString())
    {
        m_port = freePort();
        QStringList arguments { QFINDTESTDATA("../base/ftpserver.py"), QString::number(m_port), root, password };
        if (!options.isEmpty())
            arguments << options;
        const QString python = QFile::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                                                 : QStringLiteral("python3");
        return m_process.startAndWaitForPort(python, arguments, m_port);
    }
    quint16 port() const { return m_port; }
    void stop() { m_process.stop(); }

private:
    quint16 m_port = 0;
    PeerProcess m_process;
};

} // namespace TestPeers
