// The control link end to end: TcpClient and its socket thread against the camera emulator on
// loopback, with the emulator's scenarios bending what it writes.

#include "device/tcpclient.h"

#include "support/testpeers.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr int kWidth = 32;
constexpr int kHeight = 24;

// The emulator's Y16 image of frame k: pixel i holds (i + k) & 0xffff.
QByteArray y16Image(int k)
{
    QByteArray image(kWidth * kHeight * 2, Qt::Uninitialized);
    for (int i = 0; i < kWidth * kHeight; ++i) {
        const quint16 value = quint16(i + k);
        image[2 * i] = char(value & 0xff);
        image[2 * i + 1] = char(value >> 8);
    }
    return image;
}

struct Frame {
    QByteArray image;
    float board = 0;
    float fpa = 0;
};

// One emulator process and one client connected to it.
class EmulatedCamera final : public QObject {
public:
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

    bool connectClient(int devType)
    {
        connect(&client, &TcpClient::sendIrTempY16Data, this, [this](const QByteArray &image, float board, float fpa) {
            frames.append({ image, board, fpa });
        });
        connect(&client, &TcpClient::sendIrY8Data, this, [this](const QByteArray &) { ++y8Frames; });
        connect(&client, &TcpClient::disconnectedSignal, this, [this] { ++disconnects; });
        connect(&client, &TcpClient::sendVexoParam, this, [this](int left, int top) { vexo = { left, top }; });
        return client.connectToDevice(devType, QStringLiteral("127.0.0.1"), m_port);
    }

    QStringList commands() const
    {
        QFile file(m_log);
        QStringList lines;
        if (!file.open(QIODevice::ReadOnly))
            return lines;
        for (const QByteArray &line : file.readAll().split('\n')) {
            const QList<QByteArray> fields = line.split(' ');
            if (fields.size() >= 3)
                lines.append(QString::fromUtf8(line.mid(fields[0].size() + fields[1].size() + 2)));
        }
        return lines;
    }

    quint16 port() const { return m_port; }

    TcpClient client;
    QVector<Frame> frames;
    int y8Frames = 0;
    int disconnects = 0;
    QPair<int, int> vexo { 0, 0 };

private:
    QTemporaryDir m_dir;
    QString m_log;
    TestPeers::PeerProcess m_peer;
    quint16 m_port = 0;
};

} // namespace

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
};

void TestControlLink::familyAStreamsBetweenStartAndStop()
{
    EmulatedCamera camera;
    QVERIFY(camera.start(
        { QStringLiteral("--role"), QStringLiteral("family-a"), QStringLiteral("--fps"), QStringLiteral("50") }));
    QVERIFY(camera.connectClient(16));
    camera.client.sendBinaryCommand(BinaryCommandId::Setup, setupCommandValue(16));
    camera.client.sendBinaryCommand(BinaryCommandId::Start, 0);
    QTRY_VERIFY_WITH_TIMEOUT(camera.frames.size() >= 3, 5000);
    QVERIFY(camera.y8Frames >= 2);
    QCOMPARE(camera.frames[0].image, y16Image(0));
    QCOMPARE(camera.frames[2].image, y16Image(2));
    QCOMPARE(camera.frames[0].board, 30.5f);
    QCOMPARE(camera.frames[0].fpa, 25.12f);
    camera.client.sendBinaryCommand(BinaryCommandId::Stop, 0);
    QTRY_VERIFY_WITH_TIMEOUT(camera.commands().contains(QStringLiteral("Stop 0")), 3000);
    QTest::qWait(200);
    const int stopped = camera.frames.size();
    QTest::qWait(300);
    QCOMPARE(camera.frames.size(), stopped);
    QCOMPARE(camera.commands().mid(0, 3),
             (QStringList { QStringLiteral("connected"), QStringLiteral("Setup 25"), QStringLiteral("Start 0") }));
}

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
    QVERIFY(camera.start(QStringList { QStringLiteral("--role"), role, QStringLiteral("--y16-only"),
                                       QStringLiteral("--fps"), QStringLiteral("40") }
                         + scenario));
    QVERIFY(camera.connectClient(devType));
    if (role == QLatin1String("family-a"))
        camera.client.sendBinaryCommand(BinaryCommandId::Start, 0);
    QTRY_VERIFY_WITH_TIMEOUT(camera.frames.size() >= 4, 8000);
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
    QTRY_COMPARE_WITH_TIMEOUT(camera.disconnects, 1, 5000);
    QCOMPARE(camera.frames.size(), 3);
}

void TestControlLink::refusedReconnect()
{
    EmulatedCamera camera;
    QVERIFY(camera.start(
        { QStringLiteral("--role"), QStringLiteral("family-a"), QStringLiteral("--accept"), QStringLiteral("1") }));
    QVERIFY(camera.connectClient(16));
    QTRY_VERIFY_WITH_TIMEOUT(camera.commands().contains(QStringLiteral("listener closed")), 3000);
    TcpClient second;
    QVERIFY(!second.connectToDevice(16, QStringLiteral("127.0.0.1"), camera.port()));
}

void TestControlLink::familyBPaletteQuery()
{
    EmulatedCamera camera;
    QVERIFY(camera.start(
        { QStringLiteral("--role"), QStringLiteral("family-b"), QStringLiteral("--palette"), QStringLiteral("255") }));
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

void TestControlLink::familyCComesUpThroughItsReplies_data()
{
    QTest::addColumn<int>("devType");
    QTest::addColumn<float>("fpa");
    QTest::newRow("u16 focal-plane temperature") << 13 << 25.12f;
    QTest::newRow("float focal-plane temperature") << 15 << 25.12f;
}

// The ALL reply switches the stream on; "ON\n" and the alignment line follow.
void TestControlLink::familyCComesUpThroughItsReplies()
{
    QFETCH(int, devType);
    QFETCH(float, fpa);
    EmulatedCamera camera;
    QVERIFY(camera.start({ QStringLiteral("--role"), QStringLiteral("family-c"), QStringLiteral("--type"),
                           QString::number(devType), QStringLiteral("--gear"), QStringLiteral("2"),
                           QStringLiteral("--split"), QStringLiteral("2") }));
    QVERIFY(camera.connectClient(devType));
    camera.client.sendSystemCommand(SystemCommandId::ALL, QStringLiteral("?"));
    QTRY_VERIFY_WITH_TIMEOUT(camera.frames.size() >= 2, 5000);
    QCOMPARE(camera.client.tempGear(), 2);
    QCOMPARE(camera.frames[1].image, y16Image(1));
    QCOMPARE(camera.frames[0].fpa, fpa);
    QCOMPARE(camera.vexo, qMakePair(12, -3));
    const QStringList commands = camera.commands();
    QCOMPARE(commands.mid(1, 2),
             (QStringList { QStringLiteral(":SYSTem:ALL?\\n"), QStringLiteral(":SYSTem:TempY16 ON\\n") }));
}

QTEST_GUILESS_MAIN(TestControlLink)
#include "tst_controllink.moc"
