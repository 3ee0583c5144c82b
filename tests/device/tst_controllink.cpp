// The control link end to end: TcpClient and its socket thread against the camera emulator on
// loopback, with the emulator's scenarios bending what it writes.

#include "device/tcpclient.h"

#include "platform/mqttlink.h"
#include "support/mqttbroker.h"
#include "support/testpeers.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

namespace {

// Passed to the emulator and used by y16Image(), so both sides agree on 768 pixels, or 1536 bytes
// per image.
constexpr int kWidth = 32;
constexpr int kHeight = 24;

// The emulator's Y16 image of frame k: pixel i holds (i + k) & 0xffff.
QByteArray y16Image(int k)
{
    // Low byte first: pixel 300 of frame 2 holds 302, stored as 2e 01. Since every frame number
    // shifts the values, a comparison also tells which frame arrived.
    QByteArray image(kWidth * kHeight * 2, Qt::Uninitialized);
    for (int i = 0; i < kWidth * kHeight; ++i) {
        const quint16 value = quint16(i + k);
        image[2 * i] = char(value & 0xff);
        image[2 * i + 1] = char(value >> 8);
    }
    return image;
}

// Filled by brace initialisation in connectClient(), so the order of the fields matters: swapping
// the two floats would still compile.
struct Frame {
    QByteArray image;
    float board = 0;
    float fpa = 0;
};

// One emulator process and one client connected to it.
class EmulatedCamera final : public QObject {
public:
    // The emulator announces itself with "port" and its role, and the role is taken from the
    // second argument. Callers therefore have to begin their list with "--role" and its value.
    // Returns false when no port was read.
    bool start(const QStringList &arguments)
    {
        m_log = m_dir.filePath(QStringLiteral("commands.log"));
        const QStringList all
            = QStringList { QStringLiteral("--width"), QString::number(kWidth), QStringLiteral("--height"),
                            QString::number(kHeight),  QStringLiteral("--log"), m_log }
            + arguments;
        m_port = m_peer.startAndReadPort(QStringLiteral(CAM_EMU_PATH), all, "port " + arguments.at(1).toLatin1());
        return m_port != 0;
    }

    // Call this once per object: a second call would attach the lambdas again and count every
    // signal twice. For a further connect, use client.connectToDevice() directly. With this object
    // as context the lambdas run in the test's thread, so the fields they write need no lock.
    bool connectClient(int devType)
    {
        connect(&client, &TcpClient::sendIrTempY16Data, this, [this](const QByteArray &image, float board, float fpa) {
            frames.append({ image, board, fpa });
        });
        connect(&client, &TcpClient::sendIrY8Data, this, [this](const QByteArray &) { ++y8Frames; });
        connect(&client, &TcpClient::disconnectedSignal, this, [this] { ++disconnects; });
        connect(&client, &TcpClient::sendNoDataTip, this, [this] { ++noDataTips; });
        connect(&client, &TcpClient::toFitThis, this, [this] { fitTimes.append(now()); });
        connect(&client, &TcpClient::sendVexoParam, this, [this](int left, int top) { vexo = { left, top }; });
        // A test that sets no port gets a free one, so that a broker running on the machine's
        // default port cannot take part.
        if (mqtt.port == FamilyAMqttSettings::kDefaultPort)
            mqtt.port = TestPeers::freePort();
        client.setMqttSettings(mqtt);
        // Taken before the connect, so that no command of the new link carries an earlier
        // timestamp and gets dropped by commandsSince().
        connectedAt = now();
        return client.connectToDevice(devType, QStringLiteral("127.0.0.1"), m_port);
    }

    // Reads the log anew on each call, which lets the QTRY macros poll it. Unlike commandsSince()
    // it keeps the connect and close entries and those of the listener.
    QStringList commands() const
    {
        QStringList lines;
        for (const Entry &entry : entries())
            lines.append(entry.text);
        return lines;
    }

    // The time is on the clock of now() when it comes from entries(), and relative to the given
    // start when it comes from commandsSince().
    struct Entry {
        qint64 at = 0;
        int connection = 0;
        QString text;
    };

    // The emulator's log: a monotonic timestamp in ms, the connection number and the text.
    QVector<Entry> entries() const
    {
        QFile file(m_log);
        QVector<Entry> lines;
        // A log that cannot be opened counts as empty, so a polling test simply tries again.
        if (!file.open(QIODevice::ReadOnly))
            return lines;
        for (const QByteArray &line : file.readAll().split('\n')) {
            const QList<QByteArray> fields = line.split(' ');
            // Drops the empty piece behind the last newline. The text is cut by position and not
            // taken from the fields, because it may contain spaces: in "1200 1 Setup 25" it starts
            // at 4 + 1 + 2 = 7.
            if (fields.size() >= 3)
                lines.append({ fields[0].toLongLong(), fields[1].toInt(),
                               QString::fromUtf8(line.mid(fields[0].size() + fields[1].size() + 2)) });
        }
        return lines;
    }

    // The commands of the camera's connections, without its own connect and close entries, in
    // ms after `from`.
    QVector<Entry> commandsSince(qint64 from) const
    {
        QVector<Entry> commands;
        // Iterates over copies, as the time of each entry is rewritten below. Entries with
        // connection number 0 belong to no camera connection and are left out.
        for (Entry entry : entries()) {
            if (entry.at < from || entry.connection == 0 || entry.text == QLatin1String("connected")
                || entry.text == QLatin1String("disconnected"))
                continue;
            entry.at -= from;
            commands.append(entry);
        }
        return commands;
    }

    // The same clock as the emulator's timestamps.
    static qint64 now()
    {
        // The reference of QElapsedTimer is the platform's and not the start of the process, so
        // values from two processes on one machine can be subtracted. Wall-clock time could jump
        // in between.
        QElapsedTimer clock;
        clock.start();
        return clock.msecsSinceReference();
    }

    quint16 port() const { return m_port; }

    TcpClient client;
    QVector<Frame> frames;
    int y8Frames = 0;
    int disconnects = 0;
    int noDataTips = 0;
    // Absolute times from now(); the tests subtract connectedAt or the time of a later connect.
    QVector<qint64> fitTimes;
    QPair<int, int> vexo { 0, 0 };
    qint64 connectedAt = 0;
    // No broker unless a test starts one.
    FamilyAMqttSettings mqtt;

private:
    QTemporaryDir m_dir;
    QString m_log;
    TestPeers::PeerProcess m_peer;
    quint16 m_port = 0;
};

// Expected commands with their time in ms after the connect or the call.
using Timeline = QVector<QPair<int, QString>>;

// The commands in order, each within 100 ms after its time, and a delayed one not more than a
// tenth of its delay early. The first command may start up to 300 ms late (a sanitizer build in a
// full parallel run is slow to its first write): lateness counts from it, earliness from the start.
void compareTimeline(const QVector<EmulatedCamera::Entry> &commands, const Timeline &expected)
{
    QStringList texts;
    for (const EmulatedCamera::Entry &entry : commands)
        texts.append(entry.text);
    QStringList expectedTexts;
    for (const auto &item : expected)
        expectedTexts.append(item.second);
    // Comparing the texts first makes sure that both lists have the same length and that the
    // indexes below match. A failure here returns from this function only; the calling test is
    // marked as failed but runs on.
    QCOMPARE(texts, expectedTexts);
    if (expected.isEmpty())
        return;
    // The clamp lets an early first command count as no lag and stops a very late one from
    // excusing itself: expected at 0 and seen at 450, it gets a lag of 300 and still misses the
    // 100 ms limit.
    const qint64 startLag = std::clamp<qint64>(commands[0].at - expected[0].first, 0, 300);
    for (int i = 0; i < expected.size(); ++i) {
        const int at = expected[i].first;
        const qint64 seen = commands[i].at;
        // A command due at 300 may come from 270 on, one due at 4000 from 3900 on, as the
        // tolerance is capped at 100 ms. With a lag of 250, one due at 200 may come as late as
        // 550.
        QVERIFY2(seen >= at - qMin(100, at / 10) && seen - startLag <= at + 100,
                 qPrintable(QStringLiteral("%1 at %2 ms (first command %3 ms late), expected %4 ms")
                                .arg(expected[i].second)
                                .arg(seen)
                                .arg(startLag)
                                .arg(at)));
    }
}

const QString kBrokerUser = QStringLiteral("ir-camera");
const QString kBrokerPassword = QStringLiteral("broker pass");

// Every device-state signal of the client as one line of text, in emission order.
class StateLog final : public QObject {
public:
    // All four signals write into one list, so a test can check their order relative to each other
    // and not just their values. Create it only after the connects whose signals are of no
    // interest.
    explicit StateLog(TcpClient &client)
    {
        connect(&client, &TcpClient::sendMenuTempGear, this,
                [this](int type, int gear) { lines.append(QStringLiteral("gear %1 %2").arg(type).arg(gear)); });
        connect(&client, &TcpClient::sendTempType, this,
                [this](int type, int mode) { lines.append(QStringLiteral("mode %1 %2").arg(type).arg(mode)); });
        connect(&client, &TcpClient::sendLensType, this,
                [this](int type, int lens) { lines.append(QStringLiteral("lens %1 %2").arg(type).arg(lens)); });
        connect(&client, &TcpClient::sendLensCompensationData, this, [this](const QVector<float> &shot) {
            QStringList numbers;
            for (float value : shot)
                numbers.append(QString::number(double(value)));
            lines.append(QStringLiteral("shot [%1]").arg(numbers.join(QLatin1Char(' '))));
        });
    }

    QStringList lines;
};

} // namespace

// Every test starts its own emulator and client, so no link, log or counter carries over from one
// to the next. The waits run the event loop, which the client's timers and the counting lambdas
// depend on.
class TestControlLink final : public QObject {
    Q_OBJECT
private slots:
    void familyAStreamsBetweenStartAndStop();
    void scenariosKeepEveryFrameWhole_data();
    void scenariosKeepEveryFrameWhole();
    void badLengthWithoutMarkerYieldsNothing();
    void closeAfterFramesEndsTheLink();
    void refusedReconnect();
    void familyBPaletteQuery();
    void familyCComesUpThroughItsReplies_data();
    void familyCComesUpThroughItsReplies();
    void startUpTimeline_data();
    void startUpTimeline();
    void liveCommands_data();
    void liveCommands();
    void disconnectOrder_data();
    void disconnectOrder();
    void silentCamera_data();
    void silentCamera();
    void familyAReopenRefused();
    void quickReconnectSendsNoStaleCommand();
    void familyAStateOverMqtt();
};

void TestControlLink::familyAStreamsBetweenStartAndStop()
{
    EmulatedCamera camera;
    QVERIFY(camera.start(
        { QStringLiteral("--role"), QStringLiteral("family-a"), QStringLiteral("--fps"), QStringLiteral("50") }));
    // The start-up sequence sends Setup and, 300 ms later, Start.
    QVERIFY(camera.connectClient(16));
    QTRY_VERIFY_WITH_TIMEOUT(camera.frames.size() >= 3, 5000);
    QVERIFY(camera.y8Frames >= 2);
    // The emulator numbers its images from 0, so a match of frames 0 and 2 with their numbers
    // shows that nothing was lost at the start of the stream.
    QCOMPARE(camera.frames[0].image, y16Image(0));
    QCOMPARE(camera.frames[2].image, y16Image(2));
    QCOMPARE(camera.frames[0].board, 30.5f);
    QCOMPARE(camera.frames[0].fpa, 25.12f);
    camera.client.sendBinaryCommand(BinaryCommandId::Stop, 0);
    QTRY_VERIFY_WITH_TIMEOUT(camera.commands().contains(QStringLiteral("Stop 0")), 3000);
    // Gives frames that were already on their way when Stop was logged time to arrive. In the 300
    // ms after the count, a stream still running at 50 frames per second would bring more.
    QTest::qWait(200);
    const int stopped = camera.frames.size();
    QTest::qWait(300);
    QCOMPARE(camera.frames.size(), stopped);
    // Only the first three entries are compared: the connection and the start-up, in that order.
    QCOMPARE(camera.commands().mid(0, 3),
             (QStringList { QStringLiteral("connected"), QStringLiteral("Setup 25"), QStringLiteral("Start 0") }));
}

// Every scenario runs for a family A and a family B camera, because the two use different
// framings. The options change how the emulator cuts up or disturbs its byte stream, while the
// expected images stay the same in each row.
void TestControlLink::scenariosKeepEveryFrameWhole_data()
{
    QTest::addColumn<QString>("role");
    QTest::addColumn<int>("devType");
    QTest::addColumn<QStringList>("scenario");
    const QList<QPair<QString, int>> families { { QStringLiteral("family-a"), 16 }, { QStringLiteral("family-b"), 4 } };
    for (const auto &family : families) {
        const QByteArray name = family.first.toLatin1();
        QTest::newRow(name + " plain") << family.first << family.second << QStringList();
        QTest::newRow(name + " split in 3")
            << family.first << family.second << QStringList { QStringLiteral("--split"), QStringLiteral("3") };
        QTest::newRow(name + " coalesced")
            << family.first << family.second << QStringList { QStringLiteral("--coalesce"), QStringLiteral("3") };
        QTest::newRow(name + " garbage prefix")
            << family.first << family.second << QStringList { QStringLiteral("--garbage"), QStringLiteral("333") };
        QTest::newRow(name + " bad length, later marker")
            << family.first << family.second
            << QStringList { QStringLiteral("--bad-length"), QStringLiteral("marker") };
        QTest::newRow(name + " short frames")
            << family.first << family.second << QStringList { QStringLiteral("--short-frames") };
    }
}

void TestControlLink::scenariosKeepEveryFrameWhole()
{
    QFETCH(QString, role);
    QFETCH(int, devType);
    QFETCH(QStringList, scenario);
    EmulatedCamera camera;
    // Without Y8 images in between, the stream carries one Y16 image after another.
    QVERIFY(camera.start(QStringList { QStringLiteral("--role"), role, QStringLiteral("--y16-only"),
                                       QStringLiteral("--fps"), QStringLiteral("40") }
                         + scenario));
    QVERIFY(camera.connectClient(devType));
    QTRY_VERIFY_WITH_TIMEOUT(camera.frames.size() >= 4, 8000);
    // Frame k has to be image k. A single lost or doubled frame would shift all later ones and
    // fail here.
    for (int k = 0; k < 4; ++k)
        QCOMPARE(camera.frames[k].image, y16Image(k));
    QCOMPARE(camera.frames[0].fpa, 25.12f);
}

void TestControlLink::badLengthWithoutMarkerYieldsNothing()
{
    EmulatedCamera camera;
    QVERIFY(camera.start({ QStringLiteral("--role"), QStringLiteral("family-b"), QStringLiteral("--bad-length"),
                           QStringLiteral("no-marker") }));
    QVERIFY(camera.connectClient(4));
    // There is no event to wait for, so the test gives the stream a fixed time in which to go
    // wrong. The link has to stay up as well: an unusable length is no reason to disconnect.
    QTest::qWait(500);
    QVERIFY(camera.frames.isEmpty());
    QCOMPARE(camera.disconnects, 0);
}

void TestControlLink::closeAfterFramesEndsTheLink()
{
    EmulatedCamera camera;
    QVERIFY(camera.start({ QStringLiteral("--role"), QStringLiteral("family-b"), QStringLiteral("--close-after"),
                           QStringLiteral("3"), QStringLiteral("--fps"), QStringLiteral("50") }));
    QVERIFY(camera.connectClient(4));
    // The frame count is checked after the disconnect was reported, so this also shows that data
    // received just before the close is still delivered.
    QTRY_COMPARE_WITH_TIMEOUT(camera.disconnects, 1, 5000);
    QCOMPARE(camera.frames.size(), 3);
}

void TestControlLink::refusedReconnect()
{
    EmulatedCamera camera;
    QVERIFY(camera.start(
        { QStringLiteral("--role"), QStringLiteral("family-a"), QStringLiteral("--accept"), QStringLiteral("1") }));
    QVERIFY(camera.connectClient(16));
    // The emulator closes its listener after the one accepted connection. Connecting before this
    // entry appears could still succeed.
    QTRY_VERIFY_WITH_TIMEOUT(camera.commands().contains(QStringLiteral("listener closed")), 3000);
    TcpClient second;
    QVERIFY(!second.connectToDevice(16, QStringLiteral("127.0.0.1"), camera.port()));
}

void TestControlLink::familyBPaletteQuery()
{
    EmulatedCamera camera;
    QVERIFY(camera.start(
        { QStringLiteral("--role"), QStringLiteral("family-b"), QStringLiteral("--palette"), QStringLiteral("255") }));
    // The palette value 255 stands for none of the known palettes here: it is passed on as the
    // change (0, 3), while paletteIndex() stays at -1.
    QVERIFY(camera.connectClient(4));
    QVector<QPair<int, int>> changes;
    connect(&camera.client, &TcpClient::devChangeUiToPC, this, [&changes](int cmd, int value) {
        changes.append({ cmd, value });
    });
    camera.client.sendTextCommand(TextCommandId::QueryPaletteInfo, QString());
    QTRY_COMPARE_WITH_TIMEOUT(changes.size(), 1, 3000);
    QCOMPARE(changes[0], qMakePair(0, 3));
    QCOMPARE(camera.client.paletteIndex(), -1);
}

// Both rows expect the same temperature, though the two device types encode it differently in the
// frame.
void TestControlLink::familyCComesUpThroughItsReplies_data()
{
    QTest::addColumn<int>("devType");
    QTest::addColumn<float>("fpa");
    QTest::newRow("u16 focal-plane temperature") << 13 << 25.12f;
    QTest::newRow("float focal-plane temperature") << 15 << 25.12f;
}

// The start-up's ALL query brings the reply that switches the stream on; "ON\n" and the
// alignment line follow.
void TestControlLink::familyCComesUpThroughItsReplies()
{
    QFETCH(int, devType);
    QFETCH(float, fpa);
    EmulatedCamera camera;
    QVERIFY(camera.start({ QStringLiteral("--role"), QStringLiteral("family-c"), QStringLiteral("--type"),
                           QString::number(devType), QStringLiteral("--gear"), QStringLiteral("2"),
                           QStringLiteral("--split"), QStringLiteral("2") }));
    QVERIFY(camera.connectClient(devType));
    QTRY_VERIFY_WITH_TIMEOUT(camera.frames.size() >= 2, 5000);
    // The gear is the 2 given to the emulator, so it has to come out of the camera's reply and not
    // from a default.
    QCOMPARE(camera.client.tempGear(), 2);
    QCOMPARE(camera.frames[1].image, y16Image(1));
    QCOMPARE(camera.frames[0].fpa, fpa);
    // Read without a wait of its own, so the alignment line has to be processed before the second
    // frame arrives.
    QCOMPARE(camera.vexo, qMakePair(12, -3));
    const QStringList commands = camera.commands();
    // Starts at 1 to skip the "connected" entry. The log writes a command's newline as a backslash
    // and an n, which keeps each entry on one line.
    QCOMPARE(commands.mid(1, 3),
             (QStringList { QStringLiteral(":SYSTem:ProjectionMode 0\\n"), QStringLiteral(":SYSTem:ALL?\\n"),
                            QStringLiteral(":SYSTem:TempY16 ON\\n") }));
}

// fitAt is when toFitThis is due and observeMs how long the test watches, both in ms after the
// connect. observeMs has to reach beyond the last expected command, or that command would be
// missing from the log.
void TestControlLink::startUpTimeline_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("devType");
    QTest::addColumn<Timeline>("expected");
    QTest::addColumn<int>("fitAt");
    QTest::addColumn<int>("observeMs");
    const QStringList b { QStringLiteral("--role"), QStringLiteral("family-b") };
    QTest::newRow("family B") << b << 4
                              << Timeline { { 0, QStringLiteral("tempInfo") },
                                            { 200, QStringLiteral("imageMode") },
                                            { 400, QStringLiteral("paletteInfo") } }
                              << 1400 << 1700;
    // Answers that leave a value unknown cause a second query: the image mode is asked again 200
    // ms after the first time and the palette 1000 ms after. The two commands at 400 are compared
    // in the order given here.
    QTest::newRow("family B, image mode and palette unknown")
        << b + QStringList { QStringLiteral("--palette"), QStringLiteral("255"), QStringLiteral("--image-mode=-1") }
        << 4
        << Timeline { { 0, QStringLiteral("tempInfo") },
                      { 200, QStringLiteral("imageMode") },
                      { 400, QStringLiteral("paletteInfo") },
                      { 400, QStringLiteral("imageMode") },
                      { 1400, QStringLiteral("paletteInfo") } }
        << 1400 << 1700;
    const QStringList a { QStringLiteral("--role"), QStringLiteral("family-a") };
    QTest::newRow("family A, type 16") << a << 16
                                       << Timeline { { 0, QStringLiteral("Setup 25") },
                                                     { 300, QStringLiteral("Start 0") } }
                                       << 300 << 700;
    // Same sequence as type 16, but Setup carries 15 instead of 25.
    QTest::newRow("family A, type 17") << a << 17
                                       << Timeline { { 0, QStringLiteral("Setup 15") },
                                                     { 300, QStringLiteral("Start 0") } }
                                       << 300 << 700;
    // TempY16 ON has the same time as the ALL query because the camera's reply triggers it, and
    // over loopback that takes next to no time. The long observation is for the heartbeat at 4000
    // ms.
    QTest::newRow("family C") << QStringList { QStringLiteral("--role"), QStringLiteral("family-c") } << 13
                              << Timeline { { 200, QStringLiteral(":SYSTem:ProjectionMode 0\\n") },
                                            { 400, QStringLiteral(":SYSTem:ALL?\\n") },
                                            { 400, QStringLiteral(":SYSTem:TempY16 ON\\n") },
                                            { 4000, QStringLiteral(":SYSTem:Heart \\n") } }
                              << 1200 << 4300;
}

void TestControlLink::startUpTimeline()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, devType);
    QFETCH(Timeline, expected);
    QFETCH(int, fitAt);
    QFETCH(int, observeMs);
    EmulatedCamera camera;
    QVERIFY(camera.start(arguments));
    QVERIFY(camera.connectClient(devType));
    // A fixed wait and not a poll, so that a surplus command is logged too and fails the
    // comparison.
    QTest::qWait(observeMs);
    compareTimeline(camera.commandsSince(camera.connectedAt), expected);
    QCOMPARE(camera.fitTimes.size(), 1);
    const qint64 fit = camera.fitTimes[0] - camera.connectedAt;
    // The same tolerance as for the commands, but without an allowance for a slow start: 1400 may
    // lie between 1260 and 1500.
    QVERIFY2(fit >= fitAt - fitAt / 10 && fit <= fitAt + 100, qPrintable(QString::number(fit)));
}

void TestControlLink::liveCommands_data()
{
    QTest::addColumn<QString>("role");
    QTest::addColumn<int>("devType");
    QTest::addColumn<Timeline>("expected");
    // The gear change makes a family B camera report new parameters, so the next frame (at most
    // 25 ms later) asks again.
    QTest::newRow("family B") << QStringLiteral("family-b") << 4
                              << Timeline { { 0, QStringLiteral("changeGear:3") },
                                            { 0, QStringLiteral("focusAtPoint:(120,45)") },
                                            { 0, QStringLiteral("tempInfo") } };
    // The requested gear 5 arrives as 2 here and as 3 for family B, each the highest value sent to
    // that family.
    QTest::newRow("family C") << QStringLiteral("family-c") << 13
                              << Timeline { { 0, QStringLiteral(":SYSTem:TempRange 2\\n") },
                                            { 100, QStringLiteral(":SYSTem:ProjectionMode 1\\n") } };
    // An empty timeline is a check as well: the texts are compared before compareTimeline()
    // returns, so any command sent to this camera fails the test.
    QTest::newRow("family A") << QStringLiteral("family-a") << 16 << Timeline {};
}

// Gear 5 is clamped per family, the focus point goes to family B only, the projection switch to
// family C only and 100 ms later.
void TestControlLink::liveCommands()
{
    QFETCH(QString, role);
    QFETCH(int, devType);
    QFETCH(Timeline, expected);
    EmulatedCamera camera;
    QVERIFY(camera.start({ QStringLiteral("--role"), role, QStringLiteral("--fps"), QStringLiteral("40") }));
    QVERIFY(camera.connectClient(devType));
    // Long enough for the start-up commands to be over, and short enough that the calls and the
    // 500 ms after them end well before family C's heartbeat at 4000 ms.
    QTest::qWait(1500);
    const qint64 calledAt = EmulatedCamera::now();
    camera.client.setTempGear(5);
    camera.client.setFocusAtPoint(QPoint(120, 45));
    camera.client.setProjectionMode(true);
    QTest::qWait(500);
    compareTimeline(camera.commandsSince(calledAt), expected);
}

// The entries are everything the emulator logs from the disconnect on, so a command after the last
// one listed, or one missing before the close, fails.
void TestControlLink::disconnectOrder_data()
{
    QTest::addColumn<QString>("role");
    QTest::addColumn<int>("devType");
    QTest::addColumn<QStringList>("lastEntries");
    QTest::newRow("family A stops the stream")
        << QStringLiteral("family-a") << 16 << QStringList { QStringLiteral("Stop 0"), QStringLiteral("disconnected") };
    QTest::newRow("family B sends nothing")
        << QStringLiteral("family-b") << 4 << QStringList { QStringLiteral("disconnected") };
    QTest::newRow("family C stops the temperature stream")
        << QStringLiteral("family-c") << 13
        << QStringList { QStringLiteral(":SYSTem:TempY16 OFF\\n"), QStringLiteral("disconnected") };
}

void TestControlLink::disconnectOrder()
{
    QFETCH(QString, role);
    QFETCH(int, devType);
    QFETCH(QStringList, lastEntries);
    EmulatedCamera camera;
    QVERIFY(camera.start({ QStringLiteral("--role"), role, QStringLiteral("--fps"), QStringLiteral("20") }));
    QVERIFY(camera.connectClient(devType));
    // Two frames can be there while start-up commands are still due. None of those may appear in
    // the log after the disconnect.
    QTRY_VERIFY_WITH_TIMEOUT(camera.frames.size() >= 2, 5000);
    QVERIFY(camera.client.isSocketAlive());
    const qint64 before = EmulatedCamera::now();
    camera.client.disconnectDevice();
    // The socket has to be gone when the call returns, whereas the signal may still be on its way
    // and is waited for.
    QVERIFY(!camera.client.isSocketAlive());
    QTRY_COMPARE_WITH_TIMEOUT(camera.disconnects, 1, 3000);
    QTRY_VERIFY_WITH_TIMEOUT(camera.commands().contains(QStringLiteral("disconnected")), 3000);
    // Time for a second disconnected signal, which would be wrong, to show up.
    QTest::qWait(300);
    QCOMPARE(camera.disconnects, 1);
    QStringList since;
    // Uses the raw entries, since commandsSince() leaves out the "disconnected" entry that is
    // expected last.
    for (const EmulatedCamera::Entry &entry : camera.entries()) {
        if (entry.at >= before)
            since.append(entry.text);
    }
    QCOMPARE(since, lastEntries);
}

void TestControlLink::silentCamera_data()
{
    QTest::addColumn<QString>("role");
    QTest::addColumn<int>("devType");
    QTest::newRow("family A reopens") << QStringLiteral("family-a") << 16;
    QTest::newRow("family B tells") << QStringLiteral("family-b") << 4;
}

// About 7 s without a byte: family A stops, closes and reopens the link with Setup and Start
// 300 ms later and reports the reopening; family B says so and keeps the link.
void TestControlLink::silentCamera()
{
    QFETCH(QString, role);
    QFETCH(int, devType);
    EmulatedCamera camera;
    QVERIFY(camera.start({ QStringLiteral("--role"), role, QStringLiteral("--silent-after"), QStringLiteral("3"),
                           QStringLiteral("--y16-only"), QStringLiteral("--fps"), QStringLiteral("50") }));
    // Set up before the connect, so that no reopening is missed.
    QSignalSpy reopens(&camera.client, &TcpClient::linkReopened);
    QVERIFY(camera.connectClient(devType));
    QTRY_COMPARE_WITH_TIMEOUT(camera.frames.size(), 3, 3000);
    // Family B gets one notice on the same link. The connection numbers in the log prove that the
    // client did not quietly connect a second time.
    if (devType == 4) {
        QTRY_COMPARE_WITH_TIMEOUT(camera.noDataTips, 1, 10000);
        QVERIFY(camera.client.isSocketAlive());
        QCOMPARE(camera.disconnects, 0);
        for (const EmulatedCamera::Entry &entry : camera.entries())
            QVERIFY(entry.connection <= 1);
        return;
    }
    const auto reopened = [&camera] {
        for (const EmulatedCamera::Entry &entry : camera.entries()) {
            if (entry.connection == 2 && entry.text == QLatin1String("Start 0"))
                return true;
        }
        return false;
    };
    // Waits for the Start on connection 2, the last command of the reopening. The limit of 12 s
    // covers about 7 s of silence and the new start-up.
    QTRY_VERIFY_WITH_TIMEOUT(reopened(), 12000);
    QVector<EmulatedCamera::Entry> first;
    QVector<EmulatedCamera::Entry> second;
    // The connection number separates the commands of the closed link from those of the reopened
    // one.
    for (const EmulatedCamera::Entry &entry : camera.commandsSince(camera.connectedAt))
        (entry.connection == 1 ? first : second).append(entry);
    QCOMPARE(first.size(), 3);
    QCOMPARE(first[2].text, QStringLiteral("Stop 0"));
    // Measured from the connect, not from the last frame, with a margin below the 7 s or so that
    // the silence lasts.
    QVERIFY2(first[2].at >= 6500, qPrintable(QString::number(first[2].at)));
    QCOMPARE(second.size(), 2);
    const qint64 reopenedAt = second[0].at;
    // Moves the second link's times so that its Setup lies at 0, as compareTimeline() expects
    // times counted from the start of the sequence.
    for (EmulatedCamera::Entry &entry : second)
        entry.at -= reopenedAt;
    compareTimeline(second, Timeline { { 0, QStringLiteral("Setup 25") }, { 300, QStringLiteral("Start 0") } });
    // The emulator falls silent after three frames on each connection, so six in total mean that
    // the reopened link streams again.
    QTRY_COMPARE_WITH_TIMEOUT(camera.frames.size(), 6, 3000);
    QVERIFY(camera.client.isSocketAlive());
    QCOMPARE(camera.noDataTips, 0);
    // A successful reopening is announced through linkReopened alone. It counts neither as a
    // disconnect nor as missing data, and toFitThis is not sent a second time.
    QCOMPARE(camera.disconnects, 0);
    QCOMPARE(reopens.size(), 1);
    QCOMPARE(camera.fitTimes.size(), 1);
}

// The camera closes the link after three frames and accepts no second connection, so the attempt
// to reopen fails. The client then has to report one disconnect and not a second one for the
// failed attempt.
void TestControlLink::familyAReopenRefused()
{
    EmulatedCamera camera;
    QVERIFY(camera.start({ QStringLiteral("--role"), QStringLiteral("family-a"), QStringLiteral("--close-after"),
                           QStringLiteral("3"), QStringLiteral("--accept"), QStringLiteral("1"),
                           QStringLiteral("--y16-only"), QStringLiteral("--fps"), QStringLiteral("50") }));
    QVERIFY(camera.connectClient(16));
    QTRY_COMPARE_WITH_TIMEOUT(camera.disconnects, 1, 5000);
    QCOMPARE(camera.frames.size(), 3);
    QVERIFY(!camera.client.isSocketAlive());
    QTest::qWait(300);
    QCOMPARE(camera.disconnects, 1);
}

// A family C link closed at once and a family B camera connected next: none of the family C
// timers reaches the new link, and only its own toFitThis comes.
void TestControlLink::quickReconnectSendsNoStaleCommand()
{
    EmulatedCamera first;
    EmulatedCamera second;
    QVERIFY(first.start({ QStringLiteral("--role"), QStringLiteral("family-c") }));
    QVERIFY(second.start({ QStringLiteral("--role"), QStringLiteral("family-b") }));
    QVERIFY(first.connectClient(13));
    first.client.disconnectDevice();
    QTRY_COMPARE_WITH_TIMEOUT(first.disconnects, 1, 3000);
    const qint64 secondAt = EmulatedCamera::now();
    // The client of the first object connects to the second camera. Its signals are therefore
    // still counted in first, while the commands it sends now appear in the log of second.
    QVERIFY(first.client.connectToDevice(4, QStringLiteral("127.0.0.1"), second.port()));
    QTest::qWait(1700);
    compareTimeline(second.commandsSince(secondAt),
                    Timeline { { 0, QStringLiteral("tempInfo") },
                               { 200, QStringLiteral("imageMode") },
                               { 400, QStringLiteral("paletteInfo") } });
    // Leaves room for the command sent on disconnecting, but not for the start-up commands due 200
    // ms and later after the connect.
    QCOMPARE(first.commandsSince(first.connectedAt).size(), 1);
    QCOMPARE(first.fitTimes.size(), 1);
    // Tells the two families apart: family C's signal would come 1200 ms after the first connect,
    // family B's comes 1400 ms after the second.
    QVERIFY(first.fitTimes[0] - secondAt >= 1300);
}

// The device state of a family A camera through a real broker, after three connects of one client.
void TestControlLink::familyAStateOverMqtt()
{
    TestPeers::MqttBroker broker;
    QVERIFY(broker.start(kBrokerUser, kBrokerPassword));
    EmulatedCamera camera;
    QVERIFY(camera.start({ QStringLiteral("--role"), QStringLiteral("family-a") }));
    // Has to be set before connectClient(), which hands these settings to the client.
    camera.mqtt.userName = kBrokerUser;
    camera.mqtt.password = kBrokerPassword;
    camera.mqtt.port = broker.port();

    // Counts the broker's connected clients: this observer, the publisher and the camera link.
    MqttLinkSettings observerSettings;
    observerSettings.host = QStringLiteral("127.0.0.1");
    observerSettings.port = broker.port();
    observerSettings.clientId = QStringLiteral("observer");
    observerSettings.userName = kBrokerUser;
    observerSettings.password = kBrokerPassword;
    MqttLink observer(observerSettings);
    QString connectedClients;
    connect(&observer, &MqttLink::messageReceived, this,
            [&connectedClients](const QByteArray &message) { connectedClients = QString::fromUtf8(message); });
    // Subscribes only once the connection is up. The broker publishes its number of connected
    // clients on this topic, as plain text.
    connect(&observer, &MqttLink::connected, this,
            [&observer] { observer.subscribe(QStringLiteral("$SYS/broker/clients/connected"), 0); });
    QVERIFY(observer.connectToHost());

    QVERIFY(camera.connectClient(17));
    for (int again = 1; again <= 2; ++again) {
        // Two clients are the observer and the camera link. Waiting for them makes sure that each
        // round closes an established broker connection and not one still being set up.
        QTRY_COMPARE_WITH_TIMEOUT(connectedClients, QStringLiteral("2"), 5000);
        camera.client.disconnectDevice();
        QTRY_COMPARE_WITH_TIMEOUT(camera.disconnects, again, 3000);
        // Goes to the client directly, because connectClient() would attach its lambdas again and
        // double the disconnect count.
        QVERIFY(camera.client.connectToDevice(17, QStringLiteral("127.0.0.1"), camera.port()));
    }
    StateLog state(camera.client);
    QStringList &lines = state.lines;

    QTemporaryDir dir;
    QFile passwordFile(dir.filePath(QStringLiteral("password")));
    QVERIFY(passwordFile.open(QIODevice::WriteOnly));
    passwordFile.write(kBrokerPassword.toUtf8());
    // Closing flushes the password to disk before the publisher starts and reads it.
    passwordFile.close();
    TestPeers::PeerProcess publisher;
    const quint16 publisherPort = publisher.startAndReadPort(
        QStringLiteral(CAM_EMU_PATH),
        { QStringLiteral("--role"), QStringLiteral("mqtt-publisher"), QStringLiteral("--broker-port"),
          QString::number(broker.port()), QStringLiteral("--user"), kBrokerUser, QStringLiteral("--password-file"),
          passwordFile.fileName() },
        "port mqtt-publisher");
    QCOMPARE(publisherPort, broker.port());
    // The publisher takes lines on its standard input, each with the topic, a space and the
    // message.
    const auto publish = [&publisher](const QByteArray &line) { publisher.process().write(line + '\n'); };

    // Probes until the client's subscriptions are in place.
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            // Messages sent before the subscription exists are lost, so the probe is repeated.
            // Lens 9 appears nowhere in the expected lines below.
            publish(R"(get/ir/dev/lens {"lens":9})");
            return lines.contains(QStringLiteral("lens 17 9"));
        }(),
        5000);
    // Lets answers to the last probes arrive before the log is emptied, as they would otherwise
    // mix with the expected lines.
    QTest::qWait(300);
    lines.clear();

    // Gives three lines: the gear as mode minus one (101), the mode as 1, and the lens table.
    publish(R"(get/ir/dev/mode {"mode": 102, "shot": [0.5, 1.25, -2, 3500, 4500, 10000]})");
    // Gives no line at all: a mode message without a lens table is ignored as a whole, unlike one
    // with an unusable table further down. The text that is not JSON and the null lens are ignored
    // too.
    publish(R"(get/ir/dev/mode {"mode": 2})");
    publish(R"(get/ir/dev/mode not json)");
    publish(R"(get/ir/dev/lens {"lens": 3})");
    publish(R"(get/ir/dev/lens {"lens": null})");
    // The gear follows a valid mode also when the lens table is malformed or unusable.
    publish(R"(get/ir/dev/mode {"mode": 2, "shot": [7]})");
    // Six numbers, but all zero: the gear 0 and the mode 0 are reported and the table is not. The
    // last message has a usable table, which is passed on in the order received.
    publish(R"(get/ir/dev/mode {"mode": 1, "shot": [0, 0, 0, 0, 0, 0]})");
    publish(R"(get/ir/dev/mode {"mode": 2, "shot": [3600, 4600, 10600, 3500, 4500, 10000]})");
    const QStringList expected {
        QStringLiteral("gear 17 101"),
        QStringLiteral("mode 17 1"),
        QStringLiteral("shot [0.5 1.25 -2 3500 4500 10000]"),
        QStringLiteral("lens 17 3"),
        QStringLiteral("gear 17 1"),
        QStringLiteral("mode 17 1"),
        QStringLiteral("gear 17 0"),
        QStringLiteral("mode 17 0"),
        QStringLiteral("gear 17 1"),
        QStringLiteral("mode 17 1"),
        QStringLiteral("shot [3600 4600 10600 3500 4500 10000]"),
    };
    QTRY_VERIFY_WITH_TIMEOUT(lines.size() >= expected.size(), 5000);
    // The wait above ends as soon as enough lines are there; this one lets surplus lines arrive,
    // so that the comparison is exact.
    QTest::qWait(500);
    QCOMPARE(lines, expected);
    // After three connects a single link object is left, so the earlier ones were deleted and not
    // just disconnected.
    QCOMPARE(camera.client.findChildren<MqttLink *>().size(), 1);
    // Observer, publisher and one camera link. A connection left over from an earlier round would
    // make it more, and after the disconnect below the count has to drop by one.
    QTRY_COMPARE_WITH_TIMEOUT(connectedClients, QStringLiteral("3"), 5000);

    camera.client.disconnectDevice();
    QTRY_COMPARE_WITH_TIMEOUT(connectedClients, QStringLiteral("2"), 5000);
}

// Sockets, timers and queued signals need an event loop, but no test here uses a widget, so no
// display is required.
QTEST_GUILESS_MAIN(TestControlLink)
#include "tst_controllink.moc"
