/*
 * Tests the control client from both sides: the bytes it sends to a camera and the signals it
 * emits for bytes received from one. PeerEnd plays the camera on a loopback socket and collects
 * what the client sends. For the other direction feed() passes chunks straight to delRevDataSlot()
 * while a SignalLog turns the emitted signals into text lines, which are compared with the
 * expected list. The device type given to connectToDevice() selects the frame format, so the
 * client has to be connected, or at least have tried, before it is fed. Types 16 and 17 stand for
 * family A, 4 for B, and 9, 13 and 15 for C.
 */
#include "device/tcpclient.h"

#include "base/devicefamily.h"
#include "controlframes.h"
#include "support/testpeers.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

using namespace ControlFrames;

namespace {

using Chunks = QList<QByteArray>;

// A camera's end of the link on loopback: what the client sends arrives here.
class PeerEnd final {
public:
    // Listens first, then lets the client connect, then accepts the link. False means that one of
    // these steps failed, and m_peer must not be used then.
    bool open(TcpClient &client, int devType)
    {
        // Port 0 lets the system choose a free port, so parallel test runs do not collide. The
        // number is known only after listen() and is read back with serverPort().
        if (!m_server.listen(QHostAddress::LocalHost, 0))
            return false;
        // A family A link also starts an MQTT client: no broker answers on this port.
        FamilyAMqttSettings mqtt;
        // The settings have to be in place before connectToDevice(), which is what starts the MQTT
        // client.
        mqtt.port = TestPeers::freePort();
        client.setMqttSettings(mqtt);
        if (!client.connectToDevice(devType, QStringLiteral("127.0.0.1"), m_server.serverPort()))
            return false;
        // The wait is needed because nothing runs the event loop here; without it the connection
        // would not yet be pending for the next call.
        if (!m_server.waitForNewConnection(3000))
            return false;
        // The socket is a child of m_server and is deleted with it, so PeerEnd does not delete it.
        m_peer = m_server.nextPendingConnection();
        return m_peer != nullptr;
    }

    // Waits until the family's timed start-up commands have gone out and drops them.
    void skipStartUp(int devType)
    {
        // qWait() runs the event loop, which the client's timers need in order to fire. Family B
        // gets 1500 ms, the others 500 ms. A test that checks sent bytes must call this first, or
        // the start-up commands mix with its own.
        QTest::qWait(isFamilyB(devType) ? 1500 : 500);
        m_peer->readAll();
    }

    // Everything sent within waitMs of the first byte; empty when nothing came within waitMs.
    QByteArray received(int waitMs = 300)
    {
        QByteArray bytes;
        // The first wait lasts waitMs; once bytes have come, each further wait is 50 ms. Reading
        // thus ends at the first pause of 50 ms, and a test that expects silence costs the full
        // waitMs.
        while (m_peer->waitForReadyRead(bytes.isEmpty() ? waitMs : 50))
            bytes += m_peer->readAll();
        // waitForReadyRead() reports newly arriving data, so bytes that were already in the
        // socket's buffer are picked up by this last read.
        return bytes + m_peer->readAll();
    }

private:
    QTcpServer m_server;
    QTcpSocket *m_peer = nullptr;
};

// Every signal of the client as one line of text, in emission order.
class SignalLog final : public QObject {
public:
    // The log is the context object of each connection, so the connections end when the log is
    // destroyed. This lets feed() attach a new log on each call without older ones still
    // listening.
    explicit SignalLog(TcpClient &client)
    {
        connect(&client, &TcpClient::sendIrY8Data, this,
                [this](const QByteArray &data) { add(QStringLiteral("y8 ") + hex(data)); });
        // The line holds the image, the board temperature and the FPA temperature in this order;
        // y16() builds the same text. The default format has six significant digits, so a float
        // 25.12 prints as 25.12 without its rounding error.
        connect(&client, &TcpClient::sendIrTempY16Data, this, [this](const QByteArray &data, float board, float fpa) {
            add(QStringLiteral("y16 %1 %2 %3").arg(hex(data)).arg(double(board)).arg(double(fpa)));
        });
        connect(&client, &TcpClient::sendLensType, this,
                [this](int type, int value) { add(QStringLiteral("lens %1 %2").arg(type).arg(value)); });
        connect(&client, &TcpClient::sendTempType, this,
                [this](int type, int value) { add(QStringLiteral("mode %1 %2").arg(type).arg(value)); });
        connect(&client, &TcpClient::sendMenuTempGear, this,
                [this](int type, int value) { add(QStringLiteral("gear %1 %2").arg(type).arg(value)); });
        connect(&client, &TcpClient::sendDevSn, this,
                [this](int type, const QString &sn) { add(QStringLiteral("sn %1 %2").arg(type).arg(sn)); });
        // QJsonObject keeps its keys sorted, so the text does not depend on the key order in the
        // camera's reply.
        connect(&client, &TcpClient::sendRtTempParam, this, [this](const QVariant &value) {
            add(QStringLiteral("param ")
                + QString::fromUtf8(QJsonDocument(value.toJsonObject()).toJson(QJsonDocument::Compact)));
        });
        // This signal carries a QJsonDocument inside the QVariant, while sendRtTempParam is read
        // as a JSON object. The two need different conversions.
        connect(&client, &TcpClient::sendSmartMeter, this, [this](const QVariant &value) {
            add(QStringLiteral("meter ")
                + QString::fromUtf8(value.value<QJsonDocument>().toJson(QJsonDocument::Compact)));
        });
        connect(&client, &TcpClient::devChangeUiToPC, this,
                [this](int cmd, int value) { add(QStringLiteral("ui %1 %2").arg(cmd).arg(value)); });
        connect(&client, &TcpClient::sendVexoParam, this,
                [this](int left, int top) { add(QStringLiteral("vexo %1 %2").arg(left).arg(top)); });
        connect(&client, &TcpClient::sendLensCompensationData, this, [this](const QVector<float> &values) {
            QStringList numbers;
            for (float value : values)
                numbers.append(QString::number(double(value)));
            add(QStringLiteral("shot [%1]").arg(numbers.join(QLatin1Char(' '))));
        });
        connect(&client, &TcpClient::disconnectedSignal, this, [this] { add(QStringLiteral("disconnected")); });
    }

    // Read directly by the tests, and returned by feed() as a copy that outlives the log.
    QStringList lines;

private:
    static QString hex(const QByteArray &data) { return QString::fromLatin1(data.toHex()); }
    void add(const QString &line) { lines.append(line); }
};

// Only signals emitted during the calls below are recorded. What connecting caused earlier, or a
// timer causes later, is not in the result.
QStringList feed(TcpClient &client, const Chunks &chunks)
{
    SignalLog log(client);
    for (const QByteArray &chunk : chunks)
        client.delRevDataSlot(chunk);
    return log.lines;
}

// Builds the expected line for a Y16 image. Number format and order must stay the same as in
// SignalLog, since the two are compared as text.
QString y16(const QByteArray &image, double board, double fpa)
{
    return QStringLiteral("y16 %1 %2 %3").arg(QString::fromLatin1(image.toHex())).arg(board).arg(fpa);
}

// A family B image reply: two bytes FPA temperature in hundredths, six filler bytes, then the
// pixels. The filler is 0x7f, not zero, so a parser that read it as part of a value would give a
// wrong result.
QByteArray typedImage(int fpa, const QByteArray &image)
{
    return typedReply(0, le16(fpa) + QByteArray(6, '\x7f') + image);
}

// A family C temperature frame: gear, mode, two zero bytes, the FPA field and the image. The field
// is passed ready-made because its size depends on the type: 8 bytes make a 12-byte head for type
// 13, a 4-byte float makes 8 for types 9 and 15.
QByteArray temperatureFrame(int gear, int mode, const QByteArray &fpaField, const QByteArray &image)
{
    // The gear goes in through a QByteArray of one byte, because char + char would add the two
    // numbers instead of joining bytes.
    return systemFrame(1, QByteArray(1, char(gear)) + char(mode) + QByteArray(2, '\0') + fpaField + image);
}

// Kind 0 frames carry text, kind 1 frames carry temperatures.
QByteArray systemText(const QByteArray &text)
{
    return systemFrame(0, text);
}

// tempScale 1 selects the "high" set, so this reply must lead to 0.95 and not to 0.97. The
// negative alignTop checks that the sign survives.
const QByteArray kAllReply = R"({"tempRange":1,"tempScale":1,"alignLeft":12,"alignTop":-3,)"
                             R"("tempConfig":{"high":{"e":0.95},"low":{"e":0.97}}})";

} // namespace

// Commands, frames, JSON and MQTT messages are tested apart from each other, each with a new
// TcpClient, because the client remembers gear, mode and palette between frames.
class TestTcpClient final : public QObject {
    Q_OBJECT
private slots:
    void commandBytes_data();
    void commandBytes();
    void commandsReachThePeer();
    void noLinkSendsNothing();
    void frames_data();
    void frames();
    void trackedParameterChangeAsksOnce();
    void familyCTextReplies_data();
    void familyCTextReplies();
    void familyCReplyWithoutTempRangeIsParsedAgain();
    void familyCModeChangeSendsItsParameterSet();
    void jsonValues_data();
    void jsonValues();
    void mqttMessages_data();
    void mqttMessages();
    void disconnectWithoutLink();
};

// Builds commands of the three families without a link, so a failure here points to the encoding
// and not to the sending.
void TestTcpClient::commandBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("expected");
    auto binary = [](BinaryCommandId id, int value) {
        DeviceBinaryCommand command;
        command.command = id;
        command.value = value;
        return command.toBytes();
    };
    // Type 16 sets up with value 25, written as 0x19 with the low byte first; type 17 uses 15,
    // which is 0x0f in the same place.
    QTest::newRow("A Setup 25") << binary(BinaryCommandId::Setup, setupCommandValue(16))
                                << QByteArray::fromHex("aa55060000000500190000000000"
                                                       "55aa");
    QTest::newRow("A Setup 15 for type 17") << binary(BinaryCommandId::Setup, setupCommandValue(17))
                                            << QByteArray::fromHex("aa550600000005000f000000000055aa");
    QTest::newRow("A Start") << binary(BinaryCommandId::Start, 0)
                             << QByteArray::fromHex("aa5506000000060000000000000055aa");
    QTest::newRow("A Stop") << binary(BinaryCommandId::Stop, 0)
                            << QByteArray::fromHex("aa5506000000070000000000000055aa");
    auto text = [](TextCommandId id, const char *argument) {
        return textCommand(id, QString::fromLatin1(argument)).toUtf8();
    };
    // TempInfo takes no argument, so the "7" has to be dropped instead of following a colon.
    QTest::newRow("B TempInfo") << text(TextCommandId::TempInfo, "7") << QByteArray("tempInfo");
    QTest::newRow("B ChangeGear") << text(TextCommandId::ChangeGear, "3") << QByteArray("changeGear:3");
    QTest::newRow("B FocusAtPoint") << text(TextCommandId::FocusAtPoint, "(120,45)")
                                    << QByteArray("focusAtPoint:(120,45)");
    QTest::newRow("B SetImageMode") << text(TextCommandId::SetImageMode, "2") << QByteArray("imageMode:2");
    QTest::newRow("B SetPaletteInfo") << text(TextCommandId::SetPaletteInfo, "11") << QByteArray("paletteInfo:11");
    // An empty argument leaves out the colon as well. That is the difference between asking for
    // the image mode and setting it, since both use the same word.
    QTest::newRow("B QueryImageMode") << text(TextCommandId::QueryImageMode, "") << QByteArray("imageMode");
    QTest::newRow("B QueryPaletteInfo") << text(TextCommandId::QueryPaletteInfo, "") << QByteArray("paletteInfo");
    auto system
        = [](SystemCommandId id, const char *argument) { return systemCommand(id, QString::fromUtf8(argument)); };
    // The fifth byte is the length of the text behind the ten header bytes. ":SYSTem:Heart \n" has
    // 8 + 5 + 1 + 1 = 15 bytes, hence 0x0f. The blank stays even though Heart has no argument.
    const QByteArray header15 = QByteArray::fromHex("ff5a5aff0f0000000000");
    QTest::newRow("C Heart") << system(SystemCommandId::Heart, "") << header15 + ":SYSTem:Heart \n";
    // The question mark follows the name without a blank, so the length is 8 + 4 + 1 = 13, or
    // 0x0d.
    QTest::newRow("C ALL?") << system(SystemCommandId::ALL, "?")
                            << QByteArray::fromHex("ff5a5aff0d0000000000") + ":SYSTem:ALL?\n";
    QTest::newRow("C TempY16 ON") << system(SystemCommandId::TempY16, "ON")
                                  << QByteArray::fromHex("ff5a5aff130000000000") + ":SYSTem:TempY16 ON\n";
    QTest::newRow("C TempRange") << system(SystemCommandId::TempRange, "2")
                                 << QByteArray::fromHex("ff5a5aff140000000000") + ":SYSTem:TempRange 2\n";
    QTest::newRow("C ProjectionMode") << system(SystemCommandId::ProjectionMode, "0")
                                      << QByteArray::fromHex("ff5a5aff190000000000") + ":SYSTem:ProjectionMode 0\n";
    // The length counts UTF-8 bytes, not characters: é takes two, which gives 8 + 16 + 1 + 2 + 1 =
    // 28, or 0x1c, where counting characters would give 27.
    QTest::newRow("C UTF-8 length") << system(SystemCommandId::VEXOAlgOperation, QStringLiteral("é").toUtf8())
                                    << QByteArray::fromHex("ff5a5aff1c0000000000") + ":SYSTem:VEXOAlgOperation é\n";
}

void TestTcpClient::commandBytes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, expected);
    // Compared as hex so that a failed row prints readable bytes.
    QCOMPARE(bytes.toHex(), expected.toHex());
}

// Sends one command of each kind over a real link. Each block has its own client and peer, so
// bytes of one command cannot show up in the next check.
void TestTcpClient::commandsReachThePeer()
{
    // A type without a control-link family runs no start-up sequence: only the command arrives.
    {
        TcpClient client;
        PeerEnd peer;
        QVERIFY(peer.open(client, 19));
        client.sendBinaryCommand(BinaryCommandId::Setup, 15);
        QCOMPARE(peer.received().toHex(), QByteArray("aa550600000005000f000000000055aa"));
    }
    {
        TcpClient client;
        PeerEnd peer;
        QVERIFY(peer.open(client, 19));
        client.sendTextCommand(TextCommandId::FocusAtPoint, QStringLiteral("(120,45)"));
        QCOMPARE(peer.received(), QByteArray("focusAtPoint:(120,45)"));
    }
    {
        TcpClient client;
        PeerEnd peer;
        QVERIFY(peer.open(client, 19));
        client.sendSystemCommand(SystemCommandId::Heart, QString());
        QCOMPARE(peer.received(), QByteArray::fromHex("ff5a5aff0f0000000000") + ":SYSTem:Heart \n");
    }
}

// The three senders must return quietly when there is no socket to write to.
void TestTcpClient::noLinkSendsNothing()
{
    TcpClient client;
    // The address cannot be used, so the connect fails, but type 13 is kept. The "ON" text fed
    // below therefore reaches the family C parser, which would answer it with the ALL? query.
    QVERIFY(!client.connectToDevice(13, QStringLiteral("not an address"), 21210));
    client.sendBinaryCommand(BinaryCommandId::Start, 0);
    client.sendTextCommand(TextCommandId::TempInfo, QString());
    client.sendSystemCommand(SystemCommandId::Heart, QString());
    // Without a link nothing reaches the parser's senders either.
    QCOMPARE(feed(client, { systemText("ON\n") }), QStringList());
}

// The signal list is exact, so an empty one means that the input must cause no signal. A
// paletteIndex of -1 means that no palette was stored.
void TestTcpClient::frames_data()
{
    QTest::addColumn<int>("devType");
    QTest::addColumn<Chunks>("chunks");
    QTest::addColumn<QStringList>("signalLines");
    QTest::addColumn<int>("paletteIndex");

    const QByteArray image = pattern(16, 3);
    // Temperatures are sent in hundredths, FPA first: 2512 is 25.12 and 3050 is 30.5. The signal
    // has them the other way round, board before FPA.
    const QByteArray y16A = binaryImage(5, 2512, 3050, image);
    QTest::newRow("A Y16") << 16 << Chunks { y16A } << QStringList { y16(image, 30.5, 25.12) } << -1;
    QTest::newRow("A Y8") << 17 << Chunks { binaryImage(4, 0, 0, image) }
                          << QStringList { QStringLiteral("y8 ") + QString::fromLatin1(image.toHex()) } << -1;
    // The first cut falls after 3 bytes and the second 14 bytes later, so the parser has to keep
    // an unfinished frame between calls and must not emit anything early.
    QTest::newRow("A Y16 in three pieces") << 16 << Chunks { y16A.left(3), y16A.mid(3, 14), y16A.mid(17) }
                                           << QStringList { y16(image, 30.5, 25.12) } << -1;
    // Lengths 5 and 7 are below the 8 that the next row needs for an empty image. The good frame
    // behind them shows that the parser finds its place again.
    QTest::newRow("A short frames skipped") << 16
                                            << Chunks { binaryRaw(5, 5, pattern(5) + QByteArray(4, '\0'))
                                                        + binaryRaw(7, 4, pattern(7) + QByteArray(4, '\0')) + y16A }
                                            << QStringList { y16(image, 30.5, 25.12) } << -1;
    // Length 8 is the lower limit: the temperatures are there and the image is empty, and the
    // signal is still sent.
    QTest::newRow("A L = 8: empty image")
        << 16 << Chunks { binaryImage(5, 100, 200, QByteArray()) } << QStringList { y16(QByteArray(), 2, 1) } << -1;
    QTest::newRow("A other kind skipped")
        << 16 << Chunks { binaryRaw(4, 9, pattern(6)) + y16A } << QStringList { y16(image, 30.5, 25.12) } << -1;

    // Family B replies carry no board temperature, so the signal has 0 in its place.
    QTest::newRow("B Y16") << 4 << Chunks { typedImage(2512, image) } << QStringList { y16(image, 0, 25.12) } << -1;
    QTest::newRow("B two frames in one chunk")
        << 4 << Chunks { typedImage(100, image) + typedReply(5, QByteArray(1, '\x03')) }
        << QStringList { y16(image, 0, 1), QStringLiteral("ui 1 3") } << -1;
    // Seven bytes cannot hold the eight in front of the pixels, so the reply is dropped and the
    // next one is read.
    QTest::newRow("B N < 8 skipped") << 4 << Chunks { typedReply(0, QByteArray(7, '\x01')) + typedImage(2512, image) }
                                     << QStringList { y16(image, 0, 25.12) } << -1;
    // 0xFF reports palette 3 to the UI but stores nothing, so paletteIndex() stays at -1.
    QTest::newRow("B palette 0xFF") << 4 << Chunks { typedReply(4, QByteArray(1, '\xff')) }
                                    << QStringList { QStringLiteral("ui 0 3") } << -1;
    // Camera and UI number some palettes differently: 8 becomes 11 and, in the next row, 11
    // becomes 8. Here the stored index is the translated number.
    QTest::newRow("B palette 8") << 4 << Chunks { typedReply(4, QByteArray(1, '\x08')) }
                                 << QStringList { QStringLiteral("ui 0 11") } << 11;
    QTest::newRow("B palette 11") << 4 << Chunks { typedReply(4, QByteArray(1, '\x0b')) }
                                  << QStringList { QStringLiteral("ui 0 8") } << 8;
    // For this palette the two numbers part: the UI gets 6, while the stored index stays 1.
    QTest::newRow("B palette 1") << 4 << Chunks { typedReply(4, QByteArray(1, '\x01')) }
                                 << QStringList { QStringLiteral("ui 0 6") } << 1;
    QTest::newRow("B empty palette skipped") << 4 << Chunks { typedReply(4, QByteArray()) } << QStringList() << -1;
    // 0xFF is turned into image mode 0; other values, such as 3 further up, pass unchanged.
    QTest::newRow("B image mode 0xFF") << 4 << Chunks { typedReply(5, QByteArray(1, '\xff')) }
                                       << QStringList { QStringLiteral("ui 1 0") } << -1;
    // One reply gives a signal per field, in fixed order, and then the whole object. The 4 in the
    // lines is the device type.
    QTest::newRow("B parameters") << 4
                                  << Chunks { typedReply(2, R"({"lensType":2,"tempMode":1,"gearRange":0,"sn":"X1"})") }
                                  << QStringList { QStringLiteral("lens 4 2"), QStringLiteral("mode 4 1"),
                                                   QStringLiteral("gear 4 0"), QStringLiteral("sn 4 X1"),
                                                   QStringLiteral(
                                                       R"(param {"gearRange":0,"lensType":2,"sn":"X1","tempMode":1})") }
                                  << -1;
    // An array is valid JSON but has no fields, so the single signals stay away and an empty
    // object is sent. Text that is no JSON, in the next row, sends nothing.
    QTest::newRow("B parameters as array")
        << 4 << Chunks { typedReply(1, "[1,2]") } << QStringList { QStringLiteral("param {}") } << -1;
    QTest::newRow("B parameters not JSON") << 4 << Chunks { typedReply(1, "lensType") } << QStringList() << -1;
    QTest::newRow("B smart meter") << 4 << Chunks { typedReply(3, R"({"t":23.5})") }
                                   << QStringList { QStringLiteral(R"(meter {"t":23.5})") } << -1;
    QTest::newRow("B unknown kind") << 4 << Chunks { typedReply(9, "xyz") + typedReply(5, QByteArray(1, '\x02')) }
                                    << QStringList { QStringLiteral("ui 1 2") } << -1;

    // The gear is reported before the image. It differs from the client's initial -1, so the first
    // frame of a link brings a gear signal.
    QTest::newRow("C temperatures") << 13
                                    << Chunks { temperatureFrame(1, 0, le16(2512) + QByteArray(6, '\x7f'), image) }
                                    << QStringList { QStringLiteral("gear 13 1"), y16(image, 0, 25.12) } << -1;
    // Type 15 sends the FPA temperature as a float in degrees, not in hundredths. 31.25 is exact
    // in binary, so rounding plays no part.
    QTest::newRow("C float FPA, type 15") << 15 << Chunks { temperatureFrame(2, 0, leFloat(31.25f), image) }
                                          << QStringList { QStringLiteral("gear 15 2"), y16(image, 0, 31.25) } << -1;
    // The gear signal comes on a change, the image signal for both frames.
    QTest::newRow("C gear reported once")
        << 13
        << Chunks { temperatureFrame(1, 0, le16(100) + QByteArray(6, '\0'), image)
                    + temperatureFrame(1, 0, le16(200) + QByteArray(6, '\0'), image) }
        << QStringList { QStringLiteral("gear 13 1"), y16(image, 0, 1), y16(image, 0, 2) } << -1;
    // Ten bytes are less than the 12-byte head of type 13. Had they been used, gear 1 would have
    // come with a wrong image.
    QTest::newRow("C N < 12 skipped") << 13
                                      << Chunks { systemFrame(1, QByteArray(10, '\x01'))
                                                  + temperatureFrame(1, 0, le16(2512) + QByteArray(6, '\0'), image) }
                                      << QStringList { QStringLiteral("gear 13 1"), y16(image, 0, 25.12) } << -1;
    // Types with a float have an 8-byte head, so the limit is lower here: six bytes are still too
    // few.
    QTest::newRow("C N < 8 skipped, type 9")
        << 9 << Chunks { systemFrame(1, QByteArray(6, '\x01')) + temperatureFrame(1, 0, leFloat(20.5f), image) }
        << QStringList { QStringLiteral("gear 9 1"), y16(image, 0, 20.5) } << -1;
    QTest::newRow("C alignment 12/-3") << 13 << Chunks { systemText("alignLeft:12 alignTop:-3\n") }
                                       << QStringList { QStringLiteral("vexo 12 -3") } << -1;
    // Both alignment values are needed for a signal; one alone is dropped.
    QTest::newRow("C lone alignment piece") << 13 << Chunks { systemText("alignLeft:12\n") } << QStringList() << -1;
    // The double blank between the pieces does no harm, and a value that is not a number counts as
    // 0.
    QTest::newRow("C alignment with blanks") << 13 << Chunks { systemText("alignLeft:7  alignTop:x \n") }
                                             << QStringList { QStringLiteral("vexo 7 0") } << -1;

    // Type 18 belongs to no family, so frames of the three formats are all ignored.
    QTest::newRow("no family") << 18 << Chunks { y16A, typedImage(1, image), systemText("ON\n") } << QStringList()
                               << -1;
}

void TestTcpClient::frames()
{
    QFETCH(int, devType);
    QFETCH(Chunks, chunks);
    QFETCH(QStringList, signalLines);
    QFETCH(int, paletteIndex);
    TcpClient client;
    PeerEnd peer;
    // The link is opened mainly to set the device type. Start-up commands need not be skipped,
    // because this test does not look at sent bytes.
    QVERIFY(peer.open(client, devType));
    QCOMPARE(feed(client, chunks), signalLines);
    QCOMPARE(client.paletteIndex(), paletteIndex);
}

// The first report stores the state; a tracked report with another gear makes the next Y16
// frame ask for the parameters, once.
void TestTcpClient::trackedParameterChangeAsksOnce()
{
    TcpClient client;
    PeerEnd peer;
    QVERIFY(peer.open(client, 4));
    peer.skipStartUp(4);
    const QByteArray image = pattern(8);
    // The first report has nothing to differ from, so the image behind it must not cause a
    // question.
    feed(client, { typedReply(1, R"({"lensType":1,"tempMode":0,"gearRange":1})"), typedImage(1, image) });
    QCOMPARE(client.tempGear(), 1);
    QCOMPARE(peer.received(), QByteArray());

    // Gear 2 in a kind 2 reply leaves the tracked gear at 1 and sends nothing.
    feed(client, { typedReply(2, R"({"lensType":1,"tempMode":0,"gearRange":2})"), typedImage(1, image) });
    QCOMPARE(client.tempGear(), 1);
    QCOMPARE(peer.received(), QByteArray());

    // Now gear 2 is stored, but the question has to wait for an image frame.
    feed(client, { typedReply(1, R"({"lensType":1,"tempMode":0,"gearRange":2})") });
    QCOMPARE(client.tempGear(), 2);
    QCOMPARE(peer.received(), QByteArray());
    // Two images in one chunk give a single "tempInfo": the first one clears the pending question.
    feed(client, { typedImage(1, image) + typedImage(1, image) });
    QCOMPARE(peer.received(), QByteArray("tempInfo"));
    feed(client, { typedImage(1, image) });
    QCOMPARE(peer.received(), QByteArray());
}

// The sent column holds what the client writes back, so a row covers both the signals and the
// answer to the camera.
void TestTcpClient::familyCTextReplies_data()
{
    QTest::addColumn<Chunks>("chunks");
    QTest::addColumn<QStringList>("signalLines");
    QTest::addColumn<QByteArray>("sent");
    const QByteArray image = pattern(4);
    const QByteArray allQuery = systemCommand(SystemCommandId::ALL, QStringLiteral("?"));
    const QByteArray streamOn = systemCommand(SystemCommandId::TempY16, QStringLiteral("ON"));
    // Gear -1 means that no gear is known yet, so "ON" makes the client ask for the whole state.
    QTest::newRow("ON with gear -1") << Chunks { systemText("ON\n") } << QStringList() << allQuery;
    // Gear 0 counts as known, so nothing is asked. A check for zero instead of -1 would fail here.
    QTest::newRow("ON with a known gear")
        << Chunks { temperatureFrame(0, 0, le16(0) + QByteArray(6, '\0'), image), systemText("ON\n") }
        << QStringList { QStringLiteral("gear 13 0"), y16(image, 0, 0) } << QByteArray();
    // The order of the signals is part of the check. The reply has no lens field, and the lens is
    // reported as 0. Afterwards the temperature stream is switched on.
    QTest::newRow("ALL reply") << Chunks { systemText(kAllReply) }
                               << QStringList { QStringLiteral("lens 13 0"), QStringLiteral("gear 13 1"),
                                                QStringLiteral("vexo 12 -3"), QStringLiteral(R"(param {"e":0.95})"),
                                                QStringLiteral("mode 13 1") }
                               << streamOn;
    // The stream is switched on even when the text cannot be parsed, so an odd reply does not keep
    // the images away.
    QTest::newRow("text that is no JSON") << Chunks { systemText("hello") } << QStringList() << streamOn;
    // Once a frame has delivered the gear, a later reply is ignored: gear stays 3, no parameters
    // are sent and the stream is not switched on again.
    QTest::newRow("ALL reply after the gear is known")
        << Chunks { temperatureFrame(3, 0, le16(0) + QByteArray(6, '\0'), image), systemText(kAllReply) }
        << QStringList { QStringLiteral("gear 13 3"), y16(image, 0, 0) } << QByteArray();
}

void TestTcpClient::familyCTextReplies()
{
    QFETCH(Chunks, chunks);
    QFETCH(QStringList, signalLines);
    QFETCH(QByteArray, sent);
    TcpClient client;
    PeerEnd peer;
    QVERIFY(peer.open(client, 13));
    peer.skipStartUp(13);
    QCOMPARE(feed(client, chunks), signalLines);
    QCOMPARE(peer.received(), sent);
}

// The known gear is what stops repeated parsing. A reply without tempRange leaves it at -1, so an
// identical second reply causes the same signals and the same command again.
void TestTcpClient::familyCReplyWithoutTempRangeIsParsedAgain()
{
    TcpClient client;
    PeerEnd peer;
    QVERIFY(peer.open(client, 13));
    peer.skipStartUp(13);
    const QByteArray reply = systemText(R"({"tempScale":0,"tempConfig":{"low":{"e":1}}})");
    // tempScale 0 selects the "low" set. There are no gear and vexo lines because the reply lacks
    // those fields.
    const QStringList once { QStringLiteral("lens 13 0"), QStringLiteral(R"(param {"e":1})"),
                             QStringLiteral("mode 13 0") };
    QCOMPARE(feed(client, { reply }), once);
    QCOMPARE(client.tempGear(), -1);
    QCOMPARE(feed(client, { reply }), once);
    const QByteArray streamOn = systemCommand(SystemCommandId::TempY16, QStringLiteral("ON"));
    QCOMPARE(peer.received(), streamOn + streamOn);
}

// The two parameter sets from the text reply are kept, and a mode change in a later frame selects
// between them without asking the camera.
void TestTcpClient::familyCModeChangeSendsItsParameterSet()
{
    TcpClient client;
    PeerEnd peer;
    QVERIFY(peer.open(client, 13));
    const QByteArray image = pattern(4);
    feed(client, { systemText(R"({"tempScale":0,"tempConfig":{"high":{"h":1},"low":{"l":1}}})") });
    QCOMPARE(client.tempMode(), 0);
    const QByteArray fpa = le16(0) + QByteArray(6, '\0');
    // The first frame changes the mode from 0 to 1, so the "high" set and the new mode go out
    // before its image. The second frame has the same mode and brings just the image.
    QCOMPARE(feed(client, { temperatureFrame(0, 1, fpa, image), temperatureFrame(0, 1, fpa, image) }),
             (QStringList { QStringLiteral("gear 13 0"), QStringLiteral(R"(param {"h":1})"),
                            QStringLiteral("mode 13 1"), y16(image, 0, 0), y16(image, 0, 0) }));
    // Going back to mode 0 sends the "low" set from the stored reply. The gear is still 0, so it
    // is not reported again.
    QCOMPARE(feed(client, { temperatureFrame(0, 0, fpa, image) }),
             (QStringList { QStringLiteral(R"(param {"l":1})"), QStringLiteral("mode 13 0"), y16(image, 0, 0) }));
}

// The result follows the order of the requested keys, so a caller can pick values by position.
void TestTcpClient::jsonValues_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("values");
    QTest::newRow("in the order of the keys") << QByteArray(R"({"shot":[1],"mode":2})") << "2 [1]";
    // A key with the value null is present and keeps its place, in contrast to the missing key in
    // the next row.
    QTest::newRow("null value counts as present") << QByteArray(R"({"mode":null,"shot":0})") << "null 0";
    // One missing key empties the whole result. A shorter list would shift the positions without
    // notice.
    QTest::newRow("a missing key empties the list") << QByteArray(R"({"mode":2})") << "";
    QTest::newRow("array document: no keys") << QByteArray("[2,3]") << "";
    QTest::newRow("not JSON") << QByteArray("mode=2") << "";
}

void TestTcpClient::jsonValues()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, values);
    QStringList texts;
    // Each value is wrapped in an array to be written as JSON, and the outer brackets are then cut
    // off: [[1]] becomes [1].
    for (const QJsonValue &value : TcpClient::jsonValues(text, { QStringLiteral("mode"), QStringLiteral("shot") }))
        texts.append(
            QString::fromUtf8(QJsonDocument(QJsonArray { value }).toJson(QJsonDocument::Compact)).mid(1).chopped(1));
    QCOMPARE(texts.join(QLatin1Char(' ')), values);
}

// Messages on the mode topic carry a mode and a table of six numbers named shot; the lens topic
// carries one number. The topic decides which keys are read.
void TestTcpClient::mqttMessages_data()
{
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<QStringList>("signalLines");
    const QString mode = QStringLiteral("get/ir/dev/mode");
    const QString lens = QStringLiteral("get/ir/dev/lens");
    // The expected signals of a good message, in order. In the rows below the gear is mode - 1 and
    // the type is 1 for the even modes and 0 for the odd ones: 102 gives gear 101 and type 1, 101
    // gives 100 and 0.
    const auto modeLines = [](int gear, int type, const QString &shot) {
        return QStringList { QStringLiteral("gear 17 %1").arg(gear), QStringLiteral("mode 17 %1").arg(type),
                             QStringLiteral("shot [%1]").arg(shot) };
    };
    const QByteArray shot = "[1.5,2,-0.25,3500,4500,1e30]";
    const QString shotLine = QStringLiteral("1.5 2 -0.25 3500 4500 1e+30");
    // Without a second argument the valid table is used. The test is for a null array, so "[]"
    // counts as given and reaches the message.
    const auto modeMessage = [&shot](const QByteArray &modeValue, const QByteArray &shotValue = QByteArray()) {
        return "{\"mode\":" + modeValue + ",\"shot\":" + (shotValue.isNull() ? shot : shotValue) + "}";
    };
    QTest::newRow("mode 102") << mode << modeMessage("102") << modeLines(101, 1, shotLine);
    QTest::newRow("mode 101") << mode << modeMessage("101") << modeLines(100, 0, shotLine);
    QTest::newRow("mode 2") << mode << modeMessage("2") << modeLines(1, 1, shotLine);
    QTest::newRow("mode 1") << mode << modeMessage("1") << modeLines(0, 0, shotLine);
    QTest::newRow("mode 2.0 is whole") << mode << modeMessage("2.0") << modeLines(1, 1, shotLine);
    // A field off the record's types, counts and finite values is not taken; the other one is.
    const QList<QPair<const char *, QByteArray>> modeRefused {
        { "mode a string", modeMessage("\"2\"") },
        { "mode a fraction", modeMessage("3.7") },
        { "mode null", modeMessage("null") },
        { "mode true", modeMessage("true") },
        { "lowest int mode", modeMessage("-2147483648") },
        { "mode beyond int", modeMessage("2147483648") },
    };
    // The mode is refused but the table is still sent. The lowest int is refused although it fits,
    // as mode - 1 would overflow; 2147483648 is one above the largest int.
    for (const auto &row : modeRefused)
        QTest::newRow(row.first) << mode << row.second << QStringList { QStringLiteral("shot [%1]").arg(shotLine) };
    // The table is taken as a whole or not at all. 1e39 is beyond the range of a float, while 1e30
    // in the good table still fits. The first three numbers are the targets and the last three the
    // measured values; equal neighbours would give a segment without length.
    const QList<QPair<const char *, QByteArray>> shotRefused {
        { "shot not an array", modeMessage("2", "4") },
        { "shot empty", modeMessage("2", "[]") },
        { "shot of five", modeMessage("2", "[1,2,3,4,5]") },
        { "shot of seven", modeMessage("2", "[1,2,3,4,5,6,7]") },
        { "shot with a string", modeMessage("2", "[1,2,3,4,5,\"6\"]") },
        { "shot with null", modeMessage("2", "[1,2,3,4,5,null]") },
        { "shot beyond float", modeMessage("2", "[1,2,3,4,5,1e39]") },
        { "shot below float", modeMessage("2", "[1,2,3,4,5,-1e39]") },
        // Lens tables the temperature calculation cannot use.
        { "shot all zero", modeMessage("2", "[0,0,0,0,0,0]") },
        { "shot equal measured ends", modeMessage("2", "[3600,4600,10600,3500,3500,10000]") },
        { "shot second segment's measured ends equal", modeMessage("2", "[3600,4600,10600,3500,4500,4500]") },
        { "shot equal target ends", modeMessage("2", "[3600,4600,4600,3500,4500,10000]") },
        { "shot line beyond the counts", modeMessage("2", "[1e30,0,-1e30,1,0,-1]") },
    };
    // The refusal of the table does not hold back the mode: mode 2 still gives gear 1 and type 1.
    for (const auto &row : shotRefused)
        QTest::newRow(row.first) << mode << row.second
                                 << QStringList { QStringLiteral("gear 17 1"), QStringLiteral("mode 17 1") };
    QTest::newRow("mode null, shot null") << mode << modeMessage("null", "null") << QStringList();
    const QList<QPair<const char *, QByteArray>> lensRefused {
        { "lens a string", R"({"lens":"abc"})" },
        { "lens true", R"({"lens":true})" },
        { "lens an object", R"({"lens":{}})" },
        { "lens a fraction", R"({"lens":3.7})" },
    };
    for (const auto &row : lensRefused)
        QTest::newRow(row.first) << lens << row.second << QStringList();
    // A missing key drops the message, valid mode included, just as jsonValues() returns nothing
    // for it. A shot that is present but unusable costs only itself.
    QTest::newRow("without shot") << mode << QByteArray(R"({"mode":102})") << QStringList();
    QTest::newRow("not JSON") << mode << QByteArray("mode 102") << QStringList();
    QTest::newRow("lens") << lens << QByteArray(R"({"lens":3})") << QStringList { QStringLiteral("lens 17 3") };
    QTest::newRow("lens null") << lens << QByteArray(R"({"lens":null})") << QStringList();
    QTest::newRow("lens missing") << lens << modeMessage("2") << QStringList();
    QTest::newRow("lens on the mode topic") << mode << QByteArray(R"({"lens":3})") << QStringList();
    QTest::newRow("other topic") << QStringLiteral("get/ir/dev/other") << modeMessage("2") << QStringList();
}

// The messages as they arrive from the MQTT client of a type 17 camera.
void TestTcpClient::mqttMessages()
{
    QFETCH(QString, topic);
    QFETCH(QByteArray, message);
    QFETCH(QStringList, signalLines);
    TcpClient client;
    // The device type is kept even when the connect fails; no MQTT client is started then.
    QVERIFY(!client.connectToDevice(17, QStringLiteral("not an address"), 8888));
    // The log is attached after the failed connect, so signals from that attempt cannot get into
    // the compared lines.
    SignalLog log(client);
    // The message comes first and the topic second, the reverse of the column order in the table.
    client.delMqttMessageReceived(message, topic);
    QCOMPARE(log.lines, signalLines);
}

// Disconnecting without a link still emits the signal, once, so a listener can reset itself
// without asking whether a link existed.
void TestTcpClient::disconnectWithoutLink()
{
    TcpClient client;
    SignalLog log(client);
    client.disconnectDevice();
    QCOMPARE(log.lines, QStringList { QStringLiteral("disconnected") });
    QVERIFY(!client.isSocketAlive());
    QCOMPARE(client.tempGear(), -1);
}

// Sockets and timers need an event loop, so an application object is created here, but no GUI is
// required.
QTEST_GUILESS_MAIN(TestTcpClient)
#include "tst_tcpclient.moc"
