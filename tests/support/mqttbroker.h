#pragma once

// A real mosquitto broker for the tests on 127.0.0.1 and a free port (startAt: a loopback address
// and port of the caller's, as a camera's fixed 3601): anonymous clients are refused, one user is
// admitted through a password file made with mosquitto_passwd, and the $SYS topics are published
// every second. Header-only; every wait has a time limit.

#include "support/testpeers.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <unistd.h>

namespace TestPeers {

class MqttBroker final {
public:
    static QString program(const QString &name)
    {
        return QStandardPaths::findExecutable(name, { QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin") });
    }

    bool start(const QString &user, const QString &password)
    {
        return startAt(QHostAddress(QHostAddress::LocalHost), freePort(), user, password);
    }

    bool startAt(const QHostAddress &host, quint16 port, const QString &user, const QString &password)
    {
        if (!host.isLoopback())
            return false;
        const QString passwordFile = m_dir.filePath(QStringLiteral("passwd"));
        QProcess passwd;
        passwd.start(program(QStringLiteral("mosquitto_passwd")),
                     { QStringLiteral("-b"), QStringLiteral("-c"), passwordFile, user, password });
        if (!passwd.waitForFinished(10000) || passwd.exitCode() != 0)
            return false;
        m_port = port;
        m_host = host;
        QFile config(m_dir.filePath(QStringLiteral("mosquitto.conf")));
        if (!config.open(QIODevice::WriteOnly))
            return false;
        QByteArray text = "listener " + QByteArray::number(m_port) + " " + host.toString().toLatin1()
            + "\n"
              "allow_anonymous false\n"
              "password_file "
            + passwordFile.toUtf8()
            + "\n"
              "persistence false\n"
              "sys_interval 1\n";
        // Run as root, the broker would switch to its own user, which cannot read the files.
        if (::geteuid() == 0)
            text += "user root\n";
        config.write(text);
        config.close();
        return restart();
    }

    // Stops the broker; restart() brings it back on the same port with the same users.
    void stop() { m_process.stop(); }
    bool restart()
    {
        return m_process.startAndWaitForPort(program(QStringLiteral("mosquitto")),
                                             { QStringLiteral("-c"), m_dir.filePath(QStringLiteral("mosquitto.conf")) },
                                             m_port, 10000, m_host);
    }

    quint16 port() const { return m_port; }

private:
    QTemporaryDir m_dir;
    PeerProcess m_process;
    quint16 m_port = 0;
    QHostAddress m_host;
};

} // namespace TestPeers
