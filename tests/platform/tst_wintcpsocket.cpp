/*
 * Exercises a threaded TCP client against real loopback sockets: connecting, receiving, sending,
 * stopping, and the time limits on each. Most tests open a Link, attach a Recorder and then start
 * the socket's thread; received data and the end of the connection come back as signals that need
 * the test thread's event loop, which the QTRY macros and qWait run. Failures that show only in
 * the log are checked through a message handler that collects texts under a mutex. The recorder
 * has to be attached before start(), or early signals would be missed.
 */
#include "platform/wintcpsocket.h"

#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QMutex>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace {

// Guards messages, because the handler runs on whichever thread logs, the socket's own thread
// included.
QMutex messagesMutex;
QStringList messages;

void collectMessages(QtMsgType, const QMessageLogContext &, const QString &message)
{
    const QMutexLocker lock(&messagesMutex);
    messages.append(message);
}

bool logged(const QString &text)
{
    const QMutexLocker lock(&messagesMutex);
    for (const QString &message : qAsConst(messages)) {
        if (message.contains(text))
            return true;
    }
    return false;
}

// The port is read before the probe is destroyed on return; after that nothing listens there, so a
// connection is refused.
quint16 closedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// A raw listener with a full accept queue: further connection attempts hang without an answer.
class FullListener final {
public:
    FullListener()
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(m_fd, reinterpret_cast<sockaddr *>(&address), sizeof(address));
        ::listen(m_fd, 0);
        // The port was left at 0, so the kernel chose one; getsockname reads it back.
        socklen_t size = sizeof(address);
        ::getsockname(m_fd, reinterpret_cast<sockaddr *>(&address), &size);
        m_port = ntohs(address.sin_port);
        // The queue holds backlog + 1 connections; fill it without ever accepting.
        for (int i = 0; i < 4; ++i) {
            auto client = std::make_unique<QTcpSocket>();
            client->connectToHost(QHostAddress::LocalHost, m_port);
            // An attempt that does not complete within 300 ms shows that the queue is full, and
            // ends the loop before its fourth round.
            if (!client->waitForConnected(300))
                break;
            m_clients.push_back(std::move(client));
        }
    }
    ~FullListener() { ::close(m_fd); }
    quint16 port() const { return m_port; }

private:
    int m_fd = -1;
    quint16 m_port = 0;
    // Kept open for the listener's lifetime so that their places in the queue stay taken.
    std::vector<std::unique_ptr<QTcpSocket>> m_clients;
};

// The socket's signals as they reach the test thread (queued, like any receiver's). Being the
// context, it takes calls still queued when it goes with it.
class Recorder final : public QObject {
public:
    QByteArray data;
    QStringList events;
    int tips = 0;

    void watch(WinTcpSocket &socket)
    {
        // As the context object, the recorder makes signals from the socket's thread queue up for
        // its own thread, so the fields below need no lock.
        QObject *context = this;
        QObject::connect(&socket, &WinTcpSocket::readyRead, context, [this](const QByteArray &bytes) {
            data += bytes;
            events.append(QStringLiteral("data"));
        });
        // The flag is formatted as a number: an end with error is recorded as "end 1", one without
        // as "end 0".
        QObject::connect(&socket, &WinTcpSocket::disConnect, context,
                         [this](bool error) { events.append(QStringLiteral("end %1").arg(error)); });
        QObject::connect(&socket, &WinTcpSocket::sendNoDataTip, context, [this] { ++tips; });
    }
};

// A connected pair: the WinTcpSocket under test and the server's end of it.
struct Link {
    QTcpServer server;
    WinTcpSocket socket;
    // Owned by server, which deletes it; it must not be deleted here.
    QTcpSocket *peer = nullptr;

    bool open()
    {
        if (!server.listen(QHostAddress::LocalHost, 0))
            return false;
        // This can succeed before the server accepts, since the kernel completes the handshake for
        // a listening socket. That is why both ends can be opened in turn on one thread.
        if (!socket.connectToHost(QStringLiteral("127.0.0.1"), server.serverPort()))
            return false;
        if (!server.waitForNewConnection(3000))
            return false;
        peer = server.nextPendingConnection();
        return peer != nullptr;
    }
};

} // namespace

class TestWinTcpSocket final : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Without this rule debug messages of the category could be filtered out before they reach
        // the handler, and logged() would not find them.
        QLoggingCategory::setFilterRules(QStringLiteral("thermal.platform.debug=true"));
        qInstallMessageHandler(collectMessages);
    }
    // Runs before each data row as well, so logged() sees just the messages of the current one.
    void init()
    {
        const QMutexLocker lock(&messagesMutex);
        messages.clear();
    }

    void receivesCopiesOfTheBytes()
    {
        Link link;
        QVERIFY(link.open());
        QCOMPARE(link.socket.localAddress(), QStringLiteral("127.0.0.1"));
        Recorder recorder;
        recorder.watch(link.socket);
        link.socket.start();
        // The bytes run 0, 31, 62 and so on; as 31 is odd, they pass through all 256 values before
        // repeating. A lost or doubled byte shifts the pattern and shows in the comparison.
        QByteArray sent;
        for (int i = 0; i < 3 * 65536; ++i)
            sent.append(char(i * 31));
        link.peer->write(sent);
        // The waiting loop also drives the peer, whose write() may only have buffered the bytes.
        QTRY_VERIFY_WITH_TIMEOUT(recorder.data.size() >= sent.size(), 5000);
        QCOMPARE(recorder.data, sent);
        QVERIFY(link.socket.peekAlive());
        QVERIFY(link.socket.sendData("Setup"));
        QVERIFY(link.peer->waitForReadyRead(3000));
        QCOMPARE(link.peer->readAll(), QByteArray("Setup"));
    }

    void peerCloseEndsWithError()
    {
        Link link;
        QVERIFY(link.open());
        Recorder recorder;
        recorder.watch(link.socket);
        link.socket.start();
        link.peer->close();
        QTRY_VERIFY_WITH_TIMEOUT(!recorder.events.isEmpty(), 3000);
        QVERIFY(link.socket.wait(3000));
        // Gives signals still queued after the thread has ended time to arrive, so a second end
        // event would show in the exact comparison below.
        QTest::qWait(20);
        QCOMPARE(recorder.events.join(QLatin1Char(',')), QStringLiteral("end 1"));
        QVERIFY(!link.socket.sendData("x"));
        QVERIFY(!link.socket.peekAlive());
    }

    void stopCarriesItsFlag_data()
    {
        QTest::addColumn<bool>("isHasErr");
        QTest::newRow("on request") << false;
        QTest::newRow("with error") << true;
    }
    void stopCarriesItsFlag()
    {
        QFETCH(bool, isHasErr);
        Link link;
        QVERIFY(link.open());
        Recorder recorder;
        recorder.watch(link.socket);
        const QStringList &events = recorder.events;
        link.socket.start();
        // Keeps data flowing about every millisecond, so the stop falls in the middle of reception
        // instead of on an idle connection.
        QTimer streamer;
        connect(&streamer, &QTimer::timeout, link.peer, [&link] { link.peer->write(QByteArray(65536, 'y')); });
        streamer.start(1);
        QTRY_VERIFY_WITH_TIMEOUT(events.size() > 3, 3000);
        link.socket.disconnectForHost(isHasErr);
        QVERIFY(logged(QStringLiteral("disconnectForHost")));
        QTRY_VERIFY_WITH_TIMEOUT(events.contains(QStringLiteral("end %1").arg(isHasErr)), 3000);
        QVERIFY(link.socket.wait(3000));
        QTest::qWait(50);
        // The end must come last and once: data delivered after it would make "data" the last
        // event.
        QCOMPARE(events.last(), QStringLiteral("end %1").arg(isHasErr));
        QCOMPARE(events.count(QStringLiteral("end %1").arg(isHasErr)), 1);
    }

    void failedConnects_data()
    {
        QTest::addColumn<QString>("ip");
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("log");
        QTest::newRow("refused") << QStringLiteral("127.0.0.1") << int(closedPort())
                                 << QStringLiteral("Connection failed: ");
        QTest::newRow("malformed") << QStringLiteral("127.0.0.300") << 8888 << QStringLiteral("Invalid address");
        QTest::newRow("empty") << QString() << 8888 << QStringLiteral("Invalid address");
        // 70000 is above the highest port, 65535. Cut to 16 bits it would become 4464, so the
        // range has to be checked on the int.
        QTest::newRow("bad port") << QStringLiteral("127.0.0.1") << 70000 << QStringLiteral("Invalid address");
    }
    void failedConnects()
    {
        QFETCH(QString, ip);
        QFETCH(int, port);
        QFETCH(QString, log);
        WinTcpSocket socket;
        QVERIFY(!socket.connectToHost(ip, port));
        QVERIFY2(logged(log), qPrintable(messages.join(QLatin1Char('|'))));
        QVERIFY(!socket.peekAlive());
        QVERIFY(!socket.sendData("x"));
        // Stopping a socket that never connected must be harmless and is expected to log just
        // that.
        socket.disconnectForHost(true);
        QVERIFY(logged(QStringLiteral("disconnectForHost connectSocket == INVALID_SOCKET")));
    }

    void unansweredConnectTimesOut()
    {
        // Built before the clock starts, because filling the queue can itself take a few hundred
        // milliseconds.
        FullListener listener;
        WinTcpSocket socket;
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!socket.connectToHost(QStringLiteral("127.0.0.1"), listener.port()));
        const qint64 elapsed = clock.elapsed();
        // The limit is about 3 s; the lower bound rules out an early refusal, the upper one leaves
        // room for a busy machine.
        QVERIFY2(elapsed >= 2900 && elapsed < 4500, qPrintable(QString::number(elapsed)));
        QVERIFY(logged(QStringLiteral("Connection timed out.")));
    }

    // A peer that never reads: the send waits for room at most about a second and then fails.
    void stalledSendGivesUp()
    {
        Link link;
        QVERIFY(link.open());
        QElapsedTimer clock;
        clock.start();
        // 64 MiB is more than the kernel buffers take. The peer lives on this thread, which is
        // held in sendData, so its event loop reads nothing meanwhile.
        QVERIFY(!link.socket.sendData(QByteArray(64 * 1024 * 1024, 'z')));
        QVERIFY(clock.elapsed() < 3000);
        QVERIFY(logged(QStringLiteral("send stalled")));
    }

    // A partial send is continued until every byte is out.
    void largeSendArrivesWhole()
    {
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
        WinTcpSocket socket;
        QVERIFY(socket.connectToHost(QStringLiteral("127.0.0.1"), server.serverPort()));
        QVERIFY(server.waitForNewConnection(3000));
        // The raw descriptor is read on a second thread, since the test thread is busy in sendData
        // and cannot run the Qt socket.
        const qintptr descriptor = server.nextPendingConnection()->socketDescriptor();
        std::atomic<qint64> got { 0 };
        std::thread reader([descriptor, &got] {
            char buffer[65536];
            for (;;) {
                // The five-second limit ends the reader even if no data and no close arrive, so
                // join() cannot hang on a silent connection.
                pollfd entry { int(descriptor), POLLIN, 0 };
                if (::poll(&entry, 1, 5000) <= 0)
                    return;
                const ssize_t n = ::recv(int(descriptor), buffer, sizeof(buffer), 0);
                // Qt sets its sockets non-blocking, so a wake-up without data gives EAGAIN and
                // means another poll, not the end.
                if (n < 0 && errno == EAGAIN)
                    continue;
                if (n <= 0)
                    return;
                got += n;
            }
        });
        const QByteArray big(16 * 1024 * 1024, 'q');
        // The result is kept and checked after join(): a failing QVERIFY returns at once, and
        // destroying a thread that is still joinable would terminate the program.
        const bool sent = socket.sendData(big);
        // Closing this end makes the reader's recv return 0 once the remaining bytes are read,
        // which ends its loop.
        socket.disconnectForHost(false);
        reader.join();
        QVERIFY(sent);
        QCOMPARE(got.load(), qint64(big.size()));
    }

    // A receiver that parses nothing holds at most the budget in queued copies; what it then
    // releases lets the next chunks through.
    void unparsedBytesStayWithinTheBudget()
    {
        Link link;
        QVERIFY(link.open());
        Recorder recorder;
        recorder.watch(link.socket);
        link.socket.start();
        link.peer->write(QByteArray(3 * WinTcpSocket::kMaxUnparsedBytes, 'b'));
        // An empty write buffer means that the peer has handed its bytes to the kernel; the wait
        // after it lets deliveries over the budget show.
        QTRY_VERIFY_WITH_TIMEOUT(link.peer->bytesToWrite() == 0, 10000);
        QTest::qWait(200);
        QVERIFY(recorder.data.size() > 0);
        QVERIFY(recorder.data.size() <= WinTcpSocket::kMaxUnparsedBytes);
        link.socket.releaseReceivedBytes(recorder.data.size());
        recorder.data.clear();
        link.peer->write("after");
        // The whole content must equal "after", so this passes only if none of the surplus 'b'
        // bytes is delivered after the clear.
        QTRY_COMPARE_WITH_TIMEOUT(recorder.data, QByteArray("after"), 3000);
    }

    // Slow: about 11 s. A byte at 4 s restarts the count; the notice comes about 7 s after it.
    void noDataTipAfterSevenSilentSeconds()
    {
        Link link;
        QVERIFY(link.open());
        Recorder recorder;
        recorder.watch(link.socket);
        link.socket.start();
        QTest::qWait(4000);
        QCOMPARE(recorder.tips, 0);
        link.peer->write("x");
        link.peer->flush();
        QTRY_COMPARE_WITH_TIMEOUT(recorder.data, QByteArray("x"), 1000);
        QElapsedTimer sinceByte;
        sinceByte.start();
        QTRY_VERIFY_WITH_TIMEOUT(recorder.tips > 0, 10000);
        const qint64 elapsed = sinceByte.elapsed();
        // If the byte had not restarted the count, the notice would come about 7 - 4 = 3 s after
        // it and miss the lower bound.
        QVERIFY2(elapsed > 6500 && elapsed < 9500, qPrintable(QString::number(elapsed)));
        QCOMPARE(recorder.tips, 1);
    }
};

QTEST_GUILESS_MAIN(TestWinTcpSocket)
#include "tst_wintcpsocket.moc"
