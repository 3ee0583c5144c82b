// The infrared RTSP client against the camera emulator's RTSP server and RTP sender on loopback:
// the requests byte for byte, the keep-alive and no-data rules, invalid, split, joined and late
// answers, a disconnect during a wait, the client port choice, and H.264 and H.265 luma frames
// through every packetisation and stream fault.

#include "device/rtspclient2.h"
#include "support/testpeers.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QUdpSocket>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

// A luma frame has one byte per pixel: 640 * 512 = 327680.
constexpr int kLumaBytes = 640 * 512;

struct Request {
    QString method;
    QByteArray bytes;
};

// Runs the camera emulator as a child process and reads back what the client sent from the
// emulator's log. The accessors parse the log afresh on each call, so they can be polled with QTRY
// macros while the emulator is still writing.
class RtspCamera final {
public:
    bool start(const QStringList &arguments = {})
    {
        m_log = m_dir.filePath(QStringLiteral("requests.log"));
        m_port = m_peer.startAndReadPort(
            QStringLiteral(CAM_EMU_PATH),
            QStringList { QStringLiteral("--role"), QStringLiteral("rtsp-camera"), QStringLiteral("--log"), m_log }
                + arguments,
            "port rtsp-camera");
        return m_port != 0;
    }

    quint16 port() const { return m_port; }
    QString baseUrl() const { return QStringLiteral("rtsp://127.0.0.1:%1").arg(m_port); }

    QVector<Request> requests() const
    {
        QVector<Request> all;
        QFile file(m_log);
        // Before the emulator has created the log this yields an empty list, so a polled count
        // starts at 0.
        if (!file.open(QIODevice::ReadOnly))
            return all;
        for (const QByteArray &line : file.readAll().split('\n')) {
            const QList<QByteArray> fields = line.split(' ');
            // The third field is the method and the fourth the request in Base64, which keeps its
            // line breaks out of the line format. Pieces with another field count, such as the
            // empty one after the last newline, are skipped.
            if (fields.size() == 4)
                all.append(Request { QString::fromLatin1(fields[2]), QByteArray::fromBase64(fields[3]) });
        }
        return all;
    }

    int count(const QString &method) const
    {
        int n = 0;
        for (const Request &request : requests())
            n += request.method == method ? 1 : 0;
        return n;
    }

    // Gives the first request with this method, or an empty array if there is none, on which the
    // contains() checks fail.
    QByteArray bytesOf(const QString &method) const
    {
        for (const Request &request : requests()) {
            if (request.method == method)
                return request.bytes;
        }
        return QByteArray();
    }

private:
    // Declared before the process, so it is destroyed after it: the log directory outlasts the
    // emulator writing to it.
    QTemporaryDir m_dir;
    TestPeers::PeerProcess m_peer;
    QString m_log;
    quint16 m_port = 0;
};

RtspClient2::Timing testTiming(int answerTimeoutMs = 2000)
{
    RtspClient2::Timing timing;
    timing.answerTimeoutMs = answerTimeoutMs;
    // One hour, so the timer does not fire during a test. Tests call toSendOptionKeepLive()
    // themselves, which makes each tick countable.
    timing.tickIntervalMs = 3600 * 1000; // ticks are driven by the tests
    timing.baseClientPort = TestPeers::freeUdpPortPair();
    return timing;
}

// `count` consecutive UDP ports on 127.0.0.1 from an even one, each bound by one of the sockets
// returned; empty when no such run was found.
std::vector<std::unique_ptr<QUdpSocket>> holdUdpPorts(int count)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        const quint16 first = TestPeers::freeUdpPortPair();
        // Keeps first + offset within 16 bits: with a count of 4 the highest start let through is
        // 65531.
        if (first == 0 || first > 65535 - count)
            continue;
        std::vector<std::unique_ptr<QUdpSocket>> held;
        for (int offset = 0; offset < count; ++offset) {
            auto socket = std::make_unique<QUdpSocket>();
            // DontShareAddress makes a later bind to the same port fail, which is what the caller
            // needs to mimic a port in use.
            if (!socket->bind(QHostAddress::LocalHost, quint16(first + offset), QAbstractSocket::DontShareAddress))
                break;
            held.push_back(std::move(socket));
        }
        // After a failed bind the run is too short; held then goes out of scope, which frees its
        // ports before the next attempt.
        if (int(held.size()) == count)
            return held;
    }
    return {};
}

} // namespace

class TstRtspClient2 final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void requestsByteForByte();
    void lumaFrames_data();
    void lumaFrames();
    void foreignSendersDropped_data();
    void foreignSendersDropped();
    void audioFirstDescription();
    void keepAlive_data();
    void keepAlive();
    void noServerPortGivesNoDataTips();
    void invalidAnswers_data();
    void invalidAnswers();
    void splitAndJoinedAnswers_data();
    void splitAndJoinedAnswers();
    void noTeardownBeforePlayAccepted();
    void disconnectDuringWait();
    void closedPort();
    void takenClientPorts_data();
    void takenClientPorts();
};

void TstRtspClient2::initTestCase()
{
    // A failure here makes Qt Test skip all the tests, so a machine without a free port pair shows
    // up once and not as many unrelated errors.
    QVERIFY(TestPeers::freeUdpPortPair() != 0);
}

void TstRtspClient2::requestsByteForByte()
{
    RtspCamera camera;
    QVERIFY(camera.start());
    const RtspClient2::Timing timing = testTiming();
    RtspClient2 client(0, timing);
    QVERIFY(client.connectToServer(QStringLiteral("127.0.0.1"), camera.port(), QString()));
    // connectToServer() returns before PLAY has been answered, so the playing state has to be
    // polled.
    QTRY_VERIFY(client.isPlaying());
    const QString base = camera.baseUrl();
    const QString setupUrl = base + QStringLiteral("/ravolive/1/trackID=0");
    QCOMPARE(client.setupUrl(), setupUrl);
    QCOMPARE(client.clientRtpPort(), int(timing.baseClientPort));
    QCOMPARE(client.clientRtcpPort(), timing.baseClientPort + 1);
    QCOMPARE(client.session().sessionTimeout, 59);
    client.disconnectFromServer();
    // The log is written by another process; waiting for the last request makes sure the four
    // before it are there too.
    QTRY_COMPARE(camera.count(QStringLiteral("TEARDOWN")), 1);

    const QVector<Request> requests = camera.requests();
    // The exact count also rules out stray requests: OPTIONS, DESCRIBE, SETUP, PLAY and TEARDOWN,
    // with CSeq 1 to 5.
    QCOMPARE(requests.size(), 5);
    QCOMPARE(requests[0].bytes, rtspOptionsRequest(base, 1));
    QCOMPARE(requests[1].bytes, rtspDescribeRequest(base, 2));
    QCOMPARE(requests[2].bytes, rtspSetupUdpRequest(setupUrl, 3, timing.baseClientPort, timing.baseClientPort + 1));
    // PLAY is spelled out in full, while the other four are compared with the results of the
    // request functions. A change to those functions would pass unnoticed there, but not here.
    QCOMPARE(requests[3].bytes,
             QStringLiteral("PLAY %1 RTSP/1.0\r\nRange: npt=0.000-\r\nCSeq: 4\r\n"
                            "Session: 12345678\r\n\r\n")
                 .arg(setupUrl)
                 .toUtf8());
    QCOMPARE(requests[4].bytes, rtspTeardownRequest(setupUrl, 5, QStringLiteral("12345678")));

    // A given URL is the request URL; a new connection counts from 1 again.
    QVERIFY(client.connectToServer(QStringLiteral("127.0.0.1"), camera.port(), base + QStringLiteral("/ravolive/1")));
    QTRY_COMPARE(camera.count(QStringLiteral("OPTIONS")), 2);
    // The log runs on across connections, so index 5 is the first request of the second one. Its
    // CSeq must be 1 again.
    QCOMPARE(camera.requests()[5].bytes, rtspOptionsRequest(base + QStringLiteral("/ravolive/1"), 1));
}

void TstRtspClient2::lumaFrames_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("H.264") << QStringList();
    QTest::newRow("H.265") << QStringList { QStringLiteral("--codec"), QStringLiteral("h265") };
    QTest::newRow("H.264 small MTU") << QStringList { QStringLiteral("--mtu"), QStringLiteral("300") };
    QTest::newRow("H.265 small MTU") << QStringList { QStringLiteral("--codec"), QStringLiteral("h265"),
                                                      QStringLiteral("--mtu"), QStringLiteral("300") };
    QTest::newRow("runts") << QStringList { QStringLiteral("--rtp-fault"), QStringLiteral("runt") };
    QTest::newRow("lost fragment starts")
        << QStringList { QStringLiteral("--rtp-fault"), QStringLiteral("lost-fu-start") };
    QTest::newRow("bad STAP-A") << QStringList { QStringLiteral("--rtp-fault"), QStringLiteral("bad-stap") };
    QTest::newRow("bad AP") << QStringList { QStringLiteral("--codec"), QStringLiteral("h265"),
                                             QStringLiteral("--rtp-fault"), QStringLiteral("bad-stap") };
    // Two faults in one row, so the payload offset has to take in both the CSRC entries and the
    // extension.
    QTest::newRow("CSRC and extension") << QStringList { QStringLiteral("--rtp-fault"), QStringLiteral("csrc"),
                                                         QStringLiteral("--rtp-fault"), QStringLiteral("extension") };
}

void TstRtspClient2::lumaFrames()
{
    QFETCH(QStringList, arguments);
    RtspCamera camera;
    QVERIFY(camera.start(arguments));
    RtspClient2 client(0, testTiming());
    QSignalSpy frames(&client, &RtspClient2::sendY8data);
    QVERIFY(client.connectToServer(QStringLiteral("127.0.0.1"), camera.port(), QString()));
    // The receiver must exist as soon as the connect returns, without waiting for the answer to
    // PLAY.
    QVERIFY(client.hasRtpReceiver());
    QTRY_VERIFY_WITH_TIMEOUT(frames.size() >= 6, 20000);
    // Every frame received is checked, not just the last, so a fault that spoils a single picture
    // size also fails the row. The second signal argument has to repeat the byte count.
    for (const QList<QVariant> &frame : qAsConst(frames)) {
        QCOMPARE(frame.at(0).toByteArray().size(), kLumaBytes);
        QCOMPARE(frame.at(1).toInt(), kLumaBytes);
    }
}

void TstRtspClient2::foreignSendersDropped_data()
{
    QTest::addColumn<QString>("fault");
    QTest::newRow("other port") << QStringLiteral("foreign-port");
    QTest::newRow("other host") << QStringLiteral("foreign-host");
}

void TstRtspClient2::foreignSendersDropped()
{
    QFETCH(QString, fault);
    RtspCamera camera;
    QVERIFY(camera.start({ QStringLiteral("--rtp-fault"), fault }));
    RtspClient2 client(0, testTiming());
    QSignalSpy frames(&client, &RtspClient2::sendY8data);
    QVERIFY(client.connectToServer(QStringLiteral("127.0.0.1"), camera.port(), QString()));
    QTRY_VERIFY(client.isPlaying());
    // Missing frames cannot be polled for, so the test waits a fixed time, and only once playing
    // has begun. That frames do arrive without the fault is shown by lumaFrames().
    QTest::qWait(1500);
    QCOMPARE(frames.size(), 0);
}

void TstRtspClient2::audioFirstDescription()
{
    RtspCamera camera;
    QVERIFY(camera.start({ QStringLiteral("--audio-first") }));
    RtspClient2 client(0, testTiming());
    QSignalSpy frames(&client, &RtspClient2::sendY8data);
    QVERIFY(client.connectToServer(QStringLiteral("127.0.0.1"), camera.port(), QString()));
    QCOMPARE(client.session().tracks.size(), 2);
    // The first of the two tracks has kind 1 here, yet the set-up URL must end in /trackID=0, the
    // same track as in requestsByteForByte(), and frames must still arrive.
    QCOMPARE(client.session().tracks[0].kind, 1);
    QVERIFY(client.setupUrl().endsWith(QLatin1String("/trackID=0")));
    QTRY_VERIFY_WITH_TIMEOUT(frames.size() >= 2, 20000);
}

void TstRtspClient2::keepAlive_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("interval");
    QTest::addColumn<QString>("method");
    const QString withoutGet = QStringLiteral("OPTIONS, DESCRIBE, SETUP, TEARDOWN, PLAY");
    // The interval is the announced time-out less one tick, so the request goes out before the
    // session expires: 60 gives 59 and 10 gives 9.
    QTest::newRow("timeout 60") << QStringList { QStringLiteral("--session"), QStringLiteral("1234;timeout=60") } << 59
                                << QStringLiteral("GET_PARAMETER");
    // A blank before timeout= keeps the value from being recognised, so the interval is the 50
    // used when no time-out is given.
    QTest::newRow("blank after semicolon")
        << QStringList { QStringLiteral("--session"), QStringLiteral("1234; timeout=60") } << 50
        << QStringLiteral("GET_PARAMETER");
    QTest::newRow("no semicolon") << QStringList { QStringLiteral("--session"), QStringLiteral("1234") } << 50
                                  << QStringLiteral("GET_PARAMETER");
    // One less would be 0; the interval stays at 1, so a request goes out on every tick.
    QTest::newRow("timeout 1") << QStringList { QStringLiteral("--session"), QStringLiteral("1234;timeout=1") } << 1
                               << QStringLiteral("GET_PARAMETER");
    // The camera's Public list lacks GET_PARAMETER, so OPTIONS has to serve as the keep-alive
    // request.
    QTest::newRow("without GET_PARAMETER")
        << QStringList { QStringLiteral("--public"), withoutGet, QStringLiteral("--session"),
                         QStringLiteral("1234;timeout=10") }
        << 9 << QStringLiteral("OPTIONS");
}

void TstRtspClient2::keepAlive()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, interval);
    QFETCH(QString, method);
    RtspCamera camera;
    QVERIFY(camera.start(arguments));
    RtspClient2 client(0, testTiming());
    QVERIFY(client.connectToServer(QStringLiteral("127.0.0.1"), camera.port(), QString()));
    QTRY_VERIFY(client.isPlaying());
    // Not always 0: OPTIONS is also sent while connecting, so the checks compare with this
    // starting count.
    const int before = camera.count(method);
    // Stops one tick short: 58 calls for an interval of 59, and none for an interval of 1.
    for (int tick = 1; tick < interval; ++tick)
        client.toSendOptionKeepLive();
    // Gives a request sent too early time to reach the log; without the wait the comparison could
    // pass before it was written.
    QTest::qWait(200);
    QCOMPARE(camera.count(method), before);
    client.toSendOptionKeepLive();
    QTRY_COMPARE(camera.count(method), before + 1);
    // A full interval is needed again, which shows that the tick count restarts after a
    // keep-alive.
    for (int tick = 0; tick < interval; ++tick)
        client.toSendOptionKeepLive();
    QTRY_COMPARE(camera.count(method), before + 2);
    if (method == QLatin1String("GET_PARAMETER")) {
        // The session id is sent back without the ;timeout= part of the camera's answer.
        QVERIFY(camera.bytesOf(method).contains("Session: 1234\r\n"));
        // The keep-alive goes to the base URL, not to the set-up URL with its track.
        QVERIFY(camera.bytesOf(method).startsWith("GET_PARAMETER " + camera.baseUrl().toUtf8() + " RTSP/1.0\r\n"));
    }
}

void TstRtspClient2::noServerPortGivesNoDataTips()
{
    RtspCamera camera;
    QVERIFY(camera.start({ QStringLiteral("--no-server-port") }));
    RtspClient2 client(0, testTiming());
    qint64 nowMs = 1000000;
    // The client reads this variable as its clock, so 24 seconds pass without real waiting.
    client.setClock([&nowMs] { return nowMs; });
    QSignalSpy tips(&client, &RtspClient2::sendNoDataTip);
    QVERIFY(client.connectToServer(QStringLiteral("127.0.0.1"), camera.port(), QString()));
    // An answer without server ports leaves no RTP receiver, but the connect still succeeds and
    // playing still starts. The missing data is what the tips report.
    QVERIFY(!client.hasRtpReceiver());
    QTRY_VERIFY(client.isPlaying());
    QVector<int> tipTicks;
    for (int tick = 1; tick <= 24; ++tick) {
        nowMs += 1000;
        const int before = tips.size();
        client.toSendOptionKeepLive();
        // The tip has to be emitted within the tick call itself, since no event loop runs in
        // between.
        if (tips.size() > before)
            tipTicks.append(tick);
    }
    // A tip is due after 8 seconds without data, and the wait then starts over; otherwise ticks 9,
    // 10 and so on would give one too.
    QCOMPARE(tipTicks, (QVector<int> { 8, 16, 24 }));
}

void TstRtspClient2::invalidAnswers_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("multi-word reason") << QStringList { QStringLiteral("--answer-fault"), QStringLiteral("multiword") };
    QTest::newRow("no CSeq") << QStringList { QStringLiteral("--answer-fault"), QStringLiteral("no-cseq") };
    QTest::newRow("SETUP without CSeq") << QStringList { QStringLiteral("--answer-fault"), QStringLiteral("no-cseq"),
                                                         QStringLiteral("--fault-method"), QStringLiteral("SETUP") };
    QTest::newRow("SETUP late") << QStringList { QStringLiteral("--answer-fault"), QStringLiteral("late"),
                                                 QStringLiteral("--fault-method"), QStringLiteral("SETUP"),
                                                 QStringLiteral("--late-ms"),      QStringLiteral("1500") };
}

void TstRtspClient2::invalidAnswers()
{
    QFETCH(QStringList, arguments);
    RtspCamera camera;
    QVERIFY(camera.start(arguments));
    // The 700 ms limit is below the 1500 ms delay of the late SETUP row, so that answer misses its
    // wait. The other rows fail through the content of the answer.
    RtspClient2 client(0, testTiming(700));
    QVERIFY(!client.connectToServer(QStringLiteral("127.0.0.1"), camera.port(), QString()));
    // A late answer and an invalid one are reported with the same code.
    QCOMPARE(client.statusCode(), 500);
    QVERIFY(!client.isPlaying());
    QCOMPARE(camera.count(QStringLiteral("PLAY")), 0);
}

void TstRtspClient2::splitAndJoinedAnswers_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("split") << QStringList { QStringLiteral("--answer-fault"), QStringLiteral("split") };
    QTest::newRow("joined") << QStringList { QStringLiteral("--answer-fault"), QStringLiteral("joined") };
}

void TstRtspClient2::splitAndJoinedAnswers()
{
    QFETCH(QStringList, arguments);
    RtspCamera camera;
    QVERIFY(camera.start(arguments));
    RtspClient2 client(0, testTiming());
    QVERIFY(client.connectToServer(QStringLiteral("127.0.0.1"), camera.port(), QString()));
    // Finding the track shows that the description was put together properly, whether the answers
    // came in pieces or run together.
    QCOMPARE(client.session().tracks.size(), 1);
    QTRY_VERIFY(client.isPlaying());
}

void TstRtspClient2::noTeardownBeforePlayAccepted()
{
    RtspCamera camera;
    QVERIFY(camera.start({ QStringLiteral("--answer-fault"), QStringLiteral("late"), QStringLiteral("--fault-method"),
                           QStringLiteral("PLAY"), QStringLiteral("--late-ms"), QStringLiteral("5000") }));
    // Both the connect and the disconnect fall well before the PLAY answer, which is held back for
    // 5 seconds.
    RtspClient2 client(0, testTiming());
    QVERIFY(client.connectToServer(QStringLiteral("127.0.0.1"), camera.port(), QString()));
    QTRY_COMPARE(camera.count(QStringLiteral("PLAY")), 1);
    QVERIFY(!client.isPlaying());
    client.disconnectFromServer();
    QTest::qWait(300);
    // PLAY was sent but not accepted, so the disconnect must send no TEARDOWN. The wait before
    // this gives a wrongly sent one time to be logged.
    QCOMPARE(camera.count(QStringLiteral("TEARDOWN")), 0);
}

void TstRtspClient2::disconnectDuringWait()
{
    RtspCamera camera;
    QVERIFY(camera.start({ QStringLiteral("--answer-fault"), QStringLiteral("late"), QStringLiteral("--fault-method"),
                           QStringLiteral("DESCRIBE"), QStringLiteral("--late-ms"), QStringLiteral("60000") }));
    // Answer delay and time-out are both 60 seconds, so an early return can only come from the
    // disconnect.
    RtspClient2 client(0, testTiming(60000));
    // Starts as true so that the test fails if the timer never runs the second connect.
    bool secondResult = true;
    // The timers fire inside the outer connectToServer(), which keeps the event loop running while
    // it waits. At 200 ms a nested connect must be refused, and at 400 ms the disconnect must end
    // the outer wait.
    QTimer::singleShot(200, &client, [&] {
        secondResult = client.connectToServer(QStringLiteral("127.0.0.1"), camera.port(), QString());
    });
    QTimer::singleShot(400, &client, [&client] { client.disconnectFromServer(); });
    QVERIFY(!client.connectToServer(QStringLiteral("127.0.0.1"), camera.port(), QString()));
    QVERIFY(!secondResult);
    // The refused second connect must not have sent anything, so a single OPTIONS is logged.
    QCOMPARE(camera.count(QStringLiteral("OPTIONS")), 1);
    QVERIFY(client.session().tracks.isEmpty());
    // A new session starts cleanly after the ended wait.
    QVERIFY(!client.isPlaying());
}

void TstRtspClient2::closedPort()
{
    const quint16 port = TestPeers::freePort();
    RtspClient2 client(0, testTiming());
    QVERIFY(!client.connectToServer(QStringLiteral("127.0.0.1"), port, QString()));
}

void TstRtspClient2::takenClientPorts_data()
{
    // Offsets from the first client port tried.
    QTest::addColumn<int>("taken");
    QTest::addColumn<int>("rtp");
    QTest::addColumn<int>("rtcp");
    // With the first RTP port in use the client moves on to the next even port: base 5000 gives
    // 5002 and 5003.
    QTest::newRow("RTP port taken") << 0 << 2 << 3;
    // Only the RTCP port moves, again by two, while RTP keeps the first port. The two are then not
    // adjacent: base 5000 gives 5000 and 5003.
    QTest::newRow("RTCP port taken") << 1 << 0 << 3;
}

// The ports the client may choose are held by the test until the connect, and the first one is
// handed to the client as its first port, so no other program decides the outcome.
void TstRtspClient2::takenClientPorts()
{
    QFETCH(int, taken);
    QFETCH(int, rtp);
    QFETCH(int, rtcp);
    // Four ports cover every offset named in the rows, 0 to 3.
    std::vector<std::unique_ptr<QUdpSocket>> held = holdUdpPorts(4);
    QVERIFY(!held.empty());
    RtspClient2::Timing timing = testTiming();
    timing.baseClientPort = held.front()->localPort();
    RtspCamera camera;
    QVERIFY(camera.start());
    // Frees all but the taken port right before the connect, after the camera has started, so the
    // emulator cannot have picked one of them.
    for (int offset = 0; offset < int(held.size()); ++offset) {
        if (offset != taken)
            held[std::size_t(offset)].reset();
    }
    RtspClient2 client(0, timing);
    QVERIFY(client.connectToServer(QStringLiteral("127.0.0.1"), camera.port(), QString()));
    QCOMPARE(client.clientRtpPort(), timing.baseClientPort + rtp);
    QCOMPARE(client.clientRtcpPort(), timing.baseClientPort + rtcp);
    // SETUP must announce the ports really bound, even when they are not a consecutive pair, or
    // the camera would send to the wrong one.
    QVERIFY(camera.bytesOf(QStringLiteral("SETUP"))
                .contains(QStringLiteral("client_port=%1-%2")
                              .arg(timing.baseClientPort + rtp)
                              .arg(timing.baseClientPort + rtcp)
                              .toUtf8()));
}

QTEST_GUILESS_MAIN(TstRtspClient2)
#include "tst_rtspclient2.moc"
