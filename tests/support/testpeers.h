#pragma once

// Starting the peers of the tests on loopback: a free port, a peer process started and waited for
// until it accepts connections (or prints the port it got), and its stop. Header-only; every wait
// has a time limit.

#include <QByteArray>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUdpSocket>
#include <QtTest>

namespace TestPeers {

// A loopback port that was free a moment ago.
inline quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// An even UDP port on 127.0.0.1 whose odd neighbour was free too a moment ago (an RTP and RTCP
// pair); 0 when none was found.
inline quint16 freeUdpPortPair()
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        QUdpSocket probe;
        probe.bind(QHostAddress::LocalHost, 0);
        const quint16 port = probe.localPort() & ~1;
        probe.close();
        QUdpSocket rtp, rtcp;
        if (port >= 1024 && rtp.bind(QHostAddress::LocalHost, port) && rtcp.bind(QHostAddress::LocalHost, port + 1))
            return port;
    }
    return 0;
}

// Tries to connect to host:port (a loopback address, 127.0.0.1 by default) until it succeeds or
// timeoutMs have passed.
inline bool waitUntilAccepting(quint16 port, int timeoutMs = 10000,
                               const QHostAddress &host = QHostAddress(QHostAddress::LocalHost))
{
    if (!host.isLoopback())
        return false;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs) {
        QTcpSocket socket;
        socket.connectToHost(host, port);
        if (socket.waitForConnected(100))
            return true;
        QTest::qWait(100);
    }
    return false;
}

// A peer program run for the length of a test. Its standard error goes to the test's output.
class PeerProcess final {
public:
    PeerProcess() { m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel); }
    ~PeerProcess() { stop(); }
    PeerProcess(const PeerProcess &) = delete;
    PeerProcess &operator=(const PeerProcess &) = delete;

    // Starts the program and waits until it accepts connections on host:port (127.0.0.1 by default).
    bool startAndWaitForPort(const QString &program, const QStringList &arguments, quint16 port, int timeoutMs = 10000,
                             const QHostAddress &host = QHostAddress(QHostAddress::LocalHost))
    {
        m_process.start(program, arguments);
        return m_process.waitForStarted(timeoutMs) && waitUntilAccepting(port, timeoutMs, host);
    }

    // Starts the program and waits for a line of standard output that starts with `prefix`
    // followed by a port number; 0 when none came in time. Probes no connection, so a peer that
    // counts its connections sees only the test's.
    quint16 startAndReadPort(const QString &program, const QStringList &arguments, const QByteArray &prefix,
                             int timeoutMs = 10000)
    {
        m_process.start(program, arguments);
        if (!m_process.waitForStarted(timeoutMs))
            return 0;
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < timeoutMs) {
            while (m_process.canReadLine()) {
                const QByteArray line = m_process.readLine().trimmed();
                if (line.startsWith(prefix)) {
                    bool ok = false;
                    const uint port = line.mid(prefix.size()).trimmed().toUInt(&ok);
                    return ok && port <= 65535 ? quint16(port) : 0;
                }
            }
            if (m_process.state() != QProcess::Running)
                return 0;
            m_process.waitForReadyRead(100);
        }
        return 0;
    }

    void stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.terminate();
        if (!m_process.waitForFinished(3000)) {
            m_process.kill();
            m_process.waitForFinished(3000);
        }
    }

    QProcess &process() { return m_process; }

private:
    QProcess m_process;
};

} // namespace TestPeers
