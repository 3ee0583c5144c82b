// The visible-light stream player against a GStreamer RTSP server and the camera emulator on
// loopback: RGB images and the connect report, a closed port, a stop during the open, a restart
// while playing, and the open and read time-outs of a silent server.

#include "device/rtspclient.h"
#include "support/testpeers.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QtTest>

namespace {

// Runs the RTSP server script as a child process. A port of 0 counts as a failed start, and url()
// is of use only after start() has succeeded.
class VisibleServer final {
public:
    bool start()
    {
        m_port = m_peer.startAndReadPort(QStringLiteral("/usr/bin/python3"), { QStringLiteral(VISIBLE_SERVER_PATH) },
                                         "port visible-rtsp", 20000);
        return m_port != 0;
    }
    QString url() const { return QStringLiteral("rtsp://127.0.0.1:%1/ravolive/0").arg(m_port); }

private:
    TestPeers::PeerProcess m_peer;
    quint16 m_port = 0;
};

// Accepts connections and never answers.
class SilentServer final {
public:
    // Port 0 lets the system pick a free one, so url() has to be read after this call.
    bool start() { return m_server.listen(QHostAddress::LocalHost, 0); }
    QString url() const { return QStringLiteral("rtsp://127.0.0.1:%1/ravolive/0").arg(m_server.serverPort()); }

private:
    // Connections are taken up but nothing reads or answers them, so a client gets past the TCP
    // connect and then waits for a reply.
    QTcpServer m_server;
};

} // namespace

class TstRtspClient final : public QObject {
    Q_OBJECT

private slots:
    void imagesFromTheVisibleStream();
    void closedPortFails();
    void stopDuringOpen();
    void startWhilePlaying();
    void silentServerOpenTimesOut();
    void silentStreamEndsByReadTimeout();
};

void TstRtspClient::imagesFromTheVisibleStream()
{
    VisibleServer server;
    QVERIFY(server.start());
    RtspClient client;
    QSignalSpy flags(&client, &RtspClient::sendConnectFlag);
    QSignalSpy images(&client, &RtspClient::toShowImg);
    QVERIFY(client.startStream(server.url()));
    // startStream() returning true says only that the attempt began; the outcome arrives later
    // through sendConnectFlag, hence the polling.
    QTRY_COMPARE_WITH_TIMEOUT(flags.size(), 1, 20000);
    QCOMPARE(flags.at(0).at(0).toBool(), true);
    QVERIFY(client.isConnected());
    QTRY_VERIFY_WITH_TIMEOUT(images.size() >= 3, 20000);
    const QImage image = images.last().at(0).value<QImage>();
    QCOMPARE(image.size(), QSize(320, 240));
    QCOMPARE(image.format(), QImage::Format_RGB888);
    client.stopStream();
}

void TstRtspClient::closedPortFails()
{
    RtspClient client;
    QSignalSpy flags(&client, &RtspClient::sendConnectFlag);
    // The return value is not checked: the failure is expected as a single false flag.
    client.startStream(QStringLiteral("rtsp://127.0.0.1:%1/ravolive/0").arg(TestPeers::freePort()));
    QTRY_COMPARE_WITH_TIMEOUT(flags.size(), 1, 15000);
    QCOMPARE(flags.at(0).at(0).toBool(), false);
    QVERIFY(!client.isConnected());
}

void TstRtspClient::stopDuringOpen()
{
    SilentServer server;
    QVERIFY(server.start());
    RtspClient client;
    QSignalSpy flags(&client, &RtspClient::sendConnectFlag);
    QSignalSpy ends(&client, &RtspClient::streamEnd);
    client.startStream(server.url());
    client.stopStream(); // returns once the open was aborted
    // An aborted open still reports one false flag, but no streamEnd, since no stream had begun.
    QTRY_COMPARE(flags.size(), 1);
    QCOMPARE(flags.at(0).at(0).toBool(), false);
    QCOMPARE(ends.size(), 0);
}

void TstRtspClient::startWhilePlaying()
{
    VisibleServer server;
    QVERIFY(server.start());
    RtspClient client;
    QSignalSpy flags(&client, &RtspClient::sendConnectFlag);
    QSignalSpy images(&client, &RtspClient::toShowImg);
    client.startStream(server.url());
    QTRY_COMPARE_WITH_TIMEOUT(flags.size(), 1, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(images.size() >= 1, 20000);
    client.startStream(server.url());
    // Checked before the event loop runs again: the restart must have dropped the old connected
    // state at once, not when the new stream reports.
    QVERIFY(!client.isConnected());
    // The old player has finished before the new one started.
    int running = 0;
    // Counts running threads, not children, because a finished player's thread object may still be
    // waiting for deletion.
    for (const QThread *thread : client.findChildren<QThread *>())
        running += thread->isRunning() ? 1 : 0;
    QCOMPARE(running, 1);
    QTRY_COMPARE_WITH_TIMEOUT(flags.size(), 2, 20000);
    QCOMPARE(flags.at(1).at(0).toBool(), true);
    // Discards the pictures received so far, so that the next check needs fresh ones from the
    // restarted stream.
    images.clear();
    QTRY_VERIFY_WITH_TIMEOUT(images.size() >= 2, 20000);
}

void TstRtspClient::silentServerOpenTimesOut()
{
    SilentServer server;
    QVERIFY(server.start());
    RtspClient client;
    // Shorter than the 10 s the test waits for the flag, so that the client's own time-out decides
    // the result.
    client.setTimeouts(800, 800);
    QSignalSpy flags(&client, &RtspClient::sendConnectFlag);
    client.startStream(server.url());
    QTRY_COMPARE_WITH_TIMEOUT(flags.size(), 1, 10000);
    QCOMPARE(flags.at(0).at(0).toBool(), false);
}

void TstRtspClient::silentStreamEndsByReadTimeout()
{
    TestPeers::PeerProcess camera;
    const quint16 port = camera.startAndReadPort(
        QStringLiteral(CAM_EMU_PATH),
        { QStringLiteral("--role"), QStringLiteral("rtsp-camera"), QStringLiteral("--frames"), QStringLiteral("40") },
        "port rtsp-camera");
    QVERIFY(port != 0);
    RtspClient client;
    // The open gets 10 s so that a slow start cannot fail it, while the read limit of 1 s ends the
    // stream soon after the data stops.
    client.setTimeouts(10000, 1000);
    QSignalSpy flags(&client, &RtspClient::sendConnectFlag);
    QSignalSpy images(&client, &RtspClient::toShowImg);
    QSignalSpy ends(&client, &RtspClient::streamEnd);
    client.startStream(QStringLiteral("rtsp://127.0.0.1:%1/ravolive/1").arg(port));
    QTRY_COMPARE_WITH_TIMEOUT(flags.size(), 1, 20000);
    QCOMPARE(flags.at(0).at(0).toBool(), true);
    // Here the stream did open, so its end is reported by streamEnd and not by a second connect
    // flag.
    QTRY_COMPARE_WITH_TIMEOUT(ends.size(), 1, 20000);
    QVERIFY(images.size() >= 1);
    QCOMPARE(images.last().at(0).value<QImage>().size(), QSize(640, 512));
    // Both outcomes are accepted: the player thread has already been deleted, or it still exists
    // but has finished.
    QVERIFY(client.findChildren<QThread *>().isEmpty() || !client.findChildren<QThread *>().first()->isRunning());
}

// QImage works without a GUI application, so the tests need no display.
QTEST_GUILESS_MAIN(TstRtspClient)
#include "tst_rtspclient.moc"
