// MqttLink against a real mosquitto broker on loopback that admits one user only.

#include "platform/mqttlink.h"

#include "support/mqttbroker.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

const QString kUser = QStringLiteral("camera");
// The space checks that the password reaches the broker whole.
const QString kPassword = QStringLiteral("s3cret pass");

// Fields not set here keep their defaults, the payload bound among them. The client id differs
// between links that are connected at the same time, because an MQTT broker drops the older of two
// sessions with the same id.
MqttLinkSettings linkSettings(quint16 port, const QString &clientId, const QString &password = kPassword)
{
    MqttLinkSettings settings;
    settings.host = QStringLiteral("127.0.0.1");
    settings.port = port;
    settings.clientId = clientId;
    settings.userName = kUser;
    settings.password = password;
    return settings;
}

// Connects and waits for the broker's acceptance.
bool connectAndWait(MqttLink &link)
{
    // The spy is made before connecting so that an early signal is not lost. wait() sees new
    // signals only, hence the look at the count first. A true result from connectToHost() means no
    // more than that the attempt has started: a refused login gets it too.
    QSignalSpy connected(&link, &MqttLink::connected);
    return link.connectToHost() && (connected.count() > 0 || connected.wait(5000)) && link.isConnected();
}

// Publishes every 50 ms until the subscriber has something, so the subscription is in place.
bool waitForFirstMessage(MqttLink &publisher, const QString &topic, QSignalSpy &received)
{
    // A message of quality of service 0 is not kept for a subscriber the broker does not know yet,
    // so one probe could vanish. The timer fires inside qWait(), which runs the event loop and
    // also lets the spy fill.
    QTimer repeat;
    QObject::connect(&repeat, &QTimer::timeout, [&] { publisher.publish(topic, "probe", 0); });
    repeat.start(50);
    QElapsedTimer clock;
    clock.start();
    while (received.isEmpty() && clock.elapsed() < 5000)
        QTest::qWait(20);
    repeat.stop();
    // Probes still on their way.
    QTest::qWait(200);
    // Callers count messages from zero after this, so a late probe would spoil their numbers.
    received.clear();
    // The clock also ran through the 200 ms of draining, so the first message has to arrive within
    // about 4.8 s.
    return clock.elapsed() < 5000;
}

// A broker's end on loopback that accepts every connection and answers its CONNECT; on the first
// connection only, a packet of the reserved type 0 follows the acceptance.
class MalformedPacketPeer final : public QObject {
public:
    bool listen()
    {
        connect(&m_server, &QTcpServer::newConnection, this, &MalformedPacketPeer::accept);
        // Port 0 lets the system pick a free one, so port() is meaningful only after this call.
        return m_server.listen(QHostAddress::LocalHost, 0);
    }
    quint16 port() const { return m_server.serverPort(); }
    // Counts accepted connections and also decides which one gets the malformed packet.
    int connections = 0;

private:
    void accept()
    {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            // The old value is compared before the increment: the first connection sees 0 and is
            // malformed, the second sees 1 and is not.
            const bool malformed = connections++ == 0;
            // The flag lives in the lambda, so each socket has its own. readyRead can fire again
            // for later packets or for a CONNECT that comes in pieces, and a second acceptance
            // would break the protocol. Using the socket as context ends the connection with it.
            connect(socket, &QTcpSocket::readyRead, socket, [socket, malformed, answered = false]() mutable {
                socket->readAll();
                if (answered)
                    return;
                answered = true;
                // A CONNACK packet: type byte 0x20, two bytes following, no flags, return code 0
                // for accepted. The length is given because the text would otherwise end at the
                // first zero byte.
                const QByteArray accepted("\x20\x02\x00\x00", 4);
                // Two zero bytes make a complete packet of type 0 with length 0. Both packets go
                // out in one write, so the bad one follows at once.
                socket->write(malformed ? accepted + QByteArray(2, '\0') : accepted);
            });
        }
    }

    // Sockets handed out by the server are its children and are deleted with it.
    QTcpServer m_server;
};

} // namespace

class TestMqttLink final : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs this before the other slots, and a failure here skips them all.
    void initTestCase();
    void messagesReachTheSubscriber();
    void refusedLoginNeverConnects();
    void hostMustBeAnAddress();
    void stopWhileRetryingReturnsAtOnce();
    void destroyedWhileMessagesArrive();
    void oversizedPayloadsAreDropped();
    void reconnectsAfterTheBrokerRestarts();
    void reconnectsAfterAMalformedPacket();

private:
    // Shared by the tests that need a running broker but do not stop it; the restart test starts
    // its own.
    TestPeers::MqttBroker m_broker;
};

void TestMqttLink::initTestCase()
{
    QVERIFY(m_broker.start(kUser, kPassword));
}

void TestMqttLink::messagesReachTheSubscriber()
{
    MqttLink subscriber(linkSettings(m_broker.port(), QStringLiteral("subscriber")));
    MqttLink publisher(linkSettings(m_broker.port(), QStringLiteral("publisher")));
    QVERIFY(connectAndWait(subscriber));
    QVERIFY(connectAndWait(publisher));
    QVERIFY(subscriber.subscribe(QStringLiteral("get/ir/dev/mode"), 0));
    QSignalSpy received(&subscriber, &MqttLink::messageReceived);
    QVERIFY(waitForFirstMessage(publisher, QStringLiteral("get/ir/dev/mode"), received));

    // Any bytes travel unchanged, and only subscribed topics arrive.
    const QByteArray binary("{\"mode\":2}\0\xff\x01", 13);
    // The unsubscribed topic goes first, so a message wrongly delivered from it would be in the
    // count as well.
    QVERIFY(publisher.publish(QStringLiteral("get/ir/dev/lens"), "{\"lens\":1}", 0));
    QVERIFY(publisher.publish(QStringLiteral("get/ir/dev/mode"), binary, 0));
    QTRY_COMPARE_WITH_TIMEOUT(received.count(), 1, 3000);
    // The count reaching 1 does not prove that it stays there; this leaves time for a message too
    // many.
    QTest::qWait(200);
    QCOMPARE(received.count(), 1);
    // The payload is 10 characters of JSON and the bytes 00, ff and 01, 13 in all, so a cut at the
    // zero byte would show.
    QCOMPARE(received[0][0].toByteArray(), binary);
    QCOMPARE(received[0][1].toString(), QStringLiteral("get/ir/dev/mode"));

    QSignalSpy disconnected(&subscriber, &MqttLink::disconnected);
    subscriber.disconnectFromHost();
    // Checked without running the event loop: the signal has to come from within
    // disconnectFromHost().
    QCOMPARE(disconnected.count(), 1);
    QVERIFY(!subscriber.isConnected());
    // Nothing arrives after the stop, not even what was already queued.
    publisher.publish(QStringLiteral("get/ir/dev/mode"), "late", 0);
    QTest::qWait(300);
    QCOMPARE(received.count(), 1);
}

void TestMqttLink::refusedLoginNeverConnects()
{
    MqttLink link(linkSettings(m_broker.port(), QStringLiteral("intruder"), QStringLiteral("wrong")));
    QSignalSpy connected(&link, &MqttLink::connected);
    QVERIFY(link.connectToHost());
    // A refusal is seen only as the absence of a signal, so the test has to give the link time to
    // be wrongly accepted.
    QTest::qWait(1500);
    QCOMPARE(connected.count(), 0);
    QVERIFY(!link.isConnected());
}

void TestMqttLink::hostMustBeAnAddress()
{
    // A host name, an address with text after it and an empty host: each must be refused by the
    // call itself, before any signal.
    for (const QString &host : { QStringLiteral("camera.example"), QStringLiteral("127.0.0.1; rm"), QString() }) {
        MqttLinkSettings settings = linkSettings(m_broker.port(), QStringLiteral("named"));
        settings.host = host;
        MqttLink link(settings);
        QVERIFY2(!link.connectToHost(), qPrintable(host));
    }
}

// A broker that is not there: the network thread keeps retrying, and the stop ends it at once.
void TestMqttLink::stopWhileRetryingReturnsAtOnce()
{
    MqttLink link(linkSettings(TestPeers::freePort(), QStringLiteral("lonely")));
    QVERIFY(link.connectToHost());
    // Gives the link time to fail and start retrying, so the stop meets it in that state.
    QTest::qWait(1500);
    QElapsedTimer clock;
    clock.start();
    link.disconnectFromHost();
    QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(!link.isConnected());
}

// Callbacks queued for a link that is destroyed meanwhile are dropped (ASan watches).
void TestMqttLink::destroyedWhileMessagesArrive()
{
    MqttLink publisher(linkSettings(m_broker.port(), QStringLiteral("flood")));
    QVERIFY(connectAndWait(publisher));
    for (int round = 0; round < 3; ++round) {
        auto subscriber = std::make_unique<MqttLink>(linkSettings(m_broker.port(), QStringLiteral("victim")));
        QVERIFY(connectAndWait(*subscriber));
        QVERIFY(subscriber->subscribe(QStringLiteral("flood/#"), 0));
        // The spy outlives the link it watches in this round; Qt cuts the connection when the
        // sender is destroyed.
        QSignalSpy received(subscriber.get(), &MqttLink::messageReceived);
        QVERIFY(waitForFirstMessage(publisher, QStringLiteral("flood/a"), received));
        for (int i = 0; i < 500; ++i)
            publisher.publish(QStringLiteral("flood/a"), QByteArray(64, char('a' + i % 26)), 0);
        // One message of the 500 is enough: the link should be destroyed while others are still on
        // their way.
        QTRY_VERIFY_WITH_TIMEOUT(received.count() > 0, 3000);
        subscriber.reset();
        // Runs the event loop, where a call still queued for the destroyed link would be carried
        // out.
        QTest::qWait(100);
    }
}

// Payloads above the bound never reach the receiver; the ones at it and the messages after them do.
void TestMqttLink::oversizedPayloadsAreDropped()
{
    // The bound is read from the default settings, so the test follows a change of it.
    const MqttLinkSettings defaults;
    MqttLink subscriber(linkSettings(m_broker.port(), QStringLiteral("bounded")));
    MqttLink publisher(linkSettings(m_broker.port(), QStringLiteral("huge")));
    QVERIFY(connectAndWait(subscriber));
    QVERIFY(connectAndWait(publisher));
    QVERIFY(subscriber.subscribe(QStringLiteral("get/ir/dev/mode"), 0));
    QSignalSpy received(&subscriber, &MqttLink::messageReceived);
    QVERIFY(waitForFirstMessage(publisher, QStringLiteral("get/ir/dev/mode"), received));

    const QByteArray atBound(defaults.maxPayloadBytes, 'a');
    // Three sizes against the bound: far above it with 104,857,600 bytes, one byte above, and
    // exactly at it. The small message marks the end.
    QVERIFY(publisher.publish(QStringLiteral("get/ir/dev/mode"), QByteArray(100 * 1024 * 1024, 's'), 0));
    QVERIFY(publisher.publish(QStringLiteral("get/ir/dev/mode"), atBound + 'b', 0));
    QVERIFY(publisher.publish(QStringLiteral("get/ir/dev/mode"), atBound, 0));
    QVERIFY(publisher.publish(QStringLiteral("get/ir/dev/mode"), "end", 0));
    // One publisher on one topic keeps its order, so once "end" is here nothing sent before it is
    // still to come. The long limit allows for the big payload passing through the broker.
    QTRY_VERIFY_WITH_TIMEOUT(!received.isEmpty() && received.last().at(0).toByteArray() == "end", 30000);
    QCOMPARE(received.count(), 2);
    QCOMPARE(received[0][0].toByteArray(), atBound);
}

// The broker goes away for longer than the back-off needs to reach its cap, and comes back on
// the same port: the link finds it again within the capped pause.
void TestMqttLink::reconnectsAfterTheBrokerRestarts()
{
    TestPeers::MqttBroker broker;
    QVERIFY(broker.start(kUser, kPassword));
    MqttLink link(linkSettings(broker.port(), QStringLiteral("patient")));
    // This spy also sees the first connection, so the count is 1 before the broker stops and 2
    // after the link has returned.
    QSignalSpy connected(&link, &MqttLink::connected);
    QSignalSpy disconnected(&link, &MqttLink::disconnected);
    QVERIFY(connectAndWait(link));
    broker.stop();
    QTRY_COMPARE(disconnected.count(), 1);
    QVERIFY(!link.isConnected());
    QTest::qWait(7000);
    QVERIFY(broker.restart());
    // The link has to retry by itself: connectToHost() is not called again.
    QTRY_COMPARE_WITH_TIMEOUT(connected.count(), 2, 6000);
    QVERIFY(link.isConnected());
    // The reopened session works.
    QVERIFY(link.subscribe(QStringLiteral("get/ir/dev/lens"), 0));
    QSignalSpy received(&link, &MqttLink::messageReceived);
    // The link is publisher and subscriber at once; the broker sends its own messages back to it.
    QVERIFY(waitForFirstMessage(link, QStringLiteral("get/ir/dev/lens"), received));
}

void TestMqttLink::reconnectsAfterAMalformedPacket()
{
    MalformedPacketPeer peer;
    QVERIFY(peer.listen());
    MqttLink link(linkSettings(peer.port(), QStringLiteral("resilient")));
    QSignalSpy connected(&link, &MqttLink::connected);
    QSignalSpy disconnected(&link, &MqttLink::disconnected);
    // connectAndWait() would not do here: the bad packet can end the first session before
    // isConnected() is asked.
    QVERIFY(link.connectToHost());
    // The first acceptance is followed by the bad packet and a disconnect, the second by a session
    // that stays up.
    QTRY_COMPARE_WITH_TIMEOUT(connected.count(), 2, 6000);
    QCOMPARE(peer.connections, 2);
    QCOMPARE(disconnected.count(), 1);
    QVERIFY(link.isConnected());
}

// The sockets, timers and waits need an event loop, so a core application is created, without any
// GUI.
QTEST_GUILESS_MAIN(TestMqttLink)
#include "tst_mqttlink.moc"
