/*
 * Starts the camera emulator as a separate process, talks to it over a real TCP connection and
 * compares the bytes and log lines it produces with exact expectations. Free helpers build the
 * commands and the pixels expected in a frame. Emulator ties one process, one client socket and
 * one log file together: start() must succeed before anything is read, and bytes left over from
 * one read are kept for the next. Tests that look into the log poll it first, since the other
 * process writes it in its own time.
 */
#include "support/testpeers.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <cstring>

namespace {

// Gives the 4 bytes in wire order on a host of either endianness: 12 becomes 0C 00 00 00.
QByteArray le32(quint32 value)
{
    const quint32 bits = qToLittleEndian(value);
    return QByteArray(reinterpret_cast<const char *>(&bits), 4);
}

QByteArray le16(quint16 value)
{
    const quint16 bits = qToLittleEndian(value);
    return QByteArray(reinterpret_cast<const char *>(&bits), 2);
}

// The machine's monotonic clock in milliseconds, as the emulator's log stamps it.
qint64 monotonicMs()
{
    QElapsedTimer now;
    now.start();
    return now.msecsSinceReference();
}

// Reads 4 bytes without a bounds check, so the caller must know that they are there; readFrame()
// checks the header's size first.
qint32 readI32(const QByteArray &bytes, int offset)
{
    return qFromLittleEndian<qint32>(bytes.constData() + offset);
}

// Y16 pixels of frame k, two per image row of 2.
QByteArray y16Pixels(int count, int k)
{
    // Pixel i holds i + k, so the ramp moves on by one count per frame: 0, 1, 2, 3 in frame 0 and
    // 1, 2, 3, 4 in frame 1. This lets a test tell which frame it has read.
    QByteArray pixels;
    for (int i = 0; i < count; ++i)
        pixels += le16(quint16(i + k));
    return pixels;
}

// Builds a 16-byte family A command: start marker, length, id, value, two zero bytes, end marker.
// The length counts the id and the value, 2 + 4 = 6; a test passes another number to send a
// malformed command. The literals are given with their sizes because a zero byte would otherwise
// end them.
QByteArray binaryCommand(quint16 id, qint32 value, quint32 length = 6)
{
    return QByteArray("\xAA\x55", 2) + le32(length) + le16(id) + le32(quint32(value)) + QByteArray("\0\0\x55\xAA", 4);
}

// Builds a family C command: a 4-byte marker, the size of the text, two zero bytes, then the text.
// These 10 bytes before the text have the same shape as the reply header that readFrame(10, 4)
// takes apart, with the length at offset 4.
QByteArray systemCommand(const QByteArray &text)
{
    return QByteArray("\xFF\x5A\x5A\xFF", 4) + le32(quint32(text.size())) + le16(0) + text;
}

// The emulator with a connected raw client.
class Emulator final {
public:
    // Connects to host, where "--host" has put the emulator.
    bool start(const QStringList &arguments, const QHostAddress &host = QHostAddress(QHostAddress::LocalHost))
    {
        m_logPath = m_dir.filePath(QStringLiteral("log"));
        // The last argument takes the role's name from arguments.at(1), so callers must pass
        // "--role" and the name first. The log option is put in front of the combined list only
        // and does not shift that index.
        m_port = m_process.startAndReadPort(QStringLiteral(CAM_EMU_PATH),
                                            QStringList { QStringLiteral("--log"), m_logPath } + arguments,
                                            "port " + arguments.at(1).toLatin1());
        if (m_port == 0)
            return false;
        socket.connectToHost(host, m_port);
        return socket.waitForConnected(3000);
    }

    // Reads until `size` bytes are there or 3 s have passed.
    QByteArray read(int size)
    {
        // The 3 s limit covers the whole call; the 100 ms waits only let the loop look at the
        // clock often. On a timeout the result is shorter than size, so callers have to check its
        // size or content.
        QElapsedTimer clock;
        clock.start();
        while (m_received.size() < size && clock.elapsed() < 3000) {
            if (socket.waitForReadyRead(100))
                m_received += socket.readAll();
        }
        // Takes no more than was asked for: the start of a following frame stays in m_received for
        // the next call.
        const QByteArray bytes = m_received.left(size);
        m_received.remove(0, bytes.size());
        return bytes;
    }

    // One typed reply of family B, or a frame of family C, by its length field.
    QByteArray readFrame(int headerSize, int lengthOffset)
    {
        // The header comes first because the size of the rest is known only from its length field.
        // A header cut short by the timeout gives an empty array.
        QByteArray header = read(headerSize);
        if (header.size() < headerSize)
            return QByteArray();
        // Family B, recognised by its 7-byte header, ends with 2 bytes that the length field does
        // not count: a payload of 1 byte makes a frame of 7 + 1 + 2 = 10 bytes. Family C has no
        // such trailer.
        const int trailer = headerSize == 7 ? 2 : 0;
        return header + read(readI32(header, lengthOffset) + trailer);
    }

    // Log lines without their timestamps; with them in `stamps`.
    QStringList log(QVector<qint64> *stamps = nullptr) const
    {
        QFile file(m_logPath);
        QStringList lines;
        // A log that cannot be opened gives an empty list, so a polling test simply tries again.
        if (!file.open(QIODevice::ReadOnly))
            return lines;
        for (const QByteArray &line : file.readAll().split('\n')) {
            // The text starts after the second space: "500 x Setup 25" gives "Setup 25" with the
            // stamp 500. Lines with fewer than two spaces, such as the empty piece after the last
            // newline, are skipped before either list grows, which keeps an initially empty stamps
            // in step with the lines.
            const int first = line.indexOf(' ');
            const int second = line.indexOf(' ', first + 1);
            if (first < 0 || second < 0)
                continue;
            if (stamps)
                stamps->append(line.left(first).toLongLong());
            lines.append(QString::fromUtf8(line.mid(second + 1)));
        }
        return lines;
    }

    quint16 port() const { return m_port; }

    // Public because the tests write commands to it directly. A test that also calls readAll() on
    // it bypasses m_received, so it must do that before read() has buffered anything.
    QTcpSocket socket;

private:
    // Declared before m_process and therefore destroyed after it, so the directory with the log
    // outlives the process object.
    QTemporaryDir m_dir;
    QString m_logPath;
    TestPeers::PeerProcess m_process;
    quint16 m_port = 0;
    // Bytes taken off the socket but not yet returned by read().
    QByteArray m_received;
};

} // namespace

class TestCamEmu final : public QObject {
    Q_OBJECT
private slots:
    void familyAFramesAndLog();
    void familyAOnAnAddressOfItsOwn();
    void familyBCutsConcatenatedTexts();
    void familyCReplies_data();
    void familyCReplies();
    void splitWritesArriveInPieces();
    void silentAfterFrames();
    void hotSpotHoldsItsCounts_data();
    void hotSpotHoldsItsCounts();
    void acceptLimitRefusesTheNext();
    void badCommandLineFails_data();
    void badCommandLineFails();
};

void TestCamEmu::familyAFramesAndLog()
{
    Emulator emulator;
    QVERIFY(
        emulator.start({ QStringLiteral("--role"), QStringLiteral("family-a"), QStringLiteral("--width"),
                         QStringLiteral("2"), QStringLiteral("--height"), QStringLiteral("2"), QStringLiteral("--fpa"),
                         QStringLiteral("2512"), QStringLiteral("--board"), QStringLiteral("3050") }));
    // Taken after the connection is up, so the "connected" entry may be older than this. That is
    // why the check below starts at stamps[1], with 50 ms of slack at both ends.
    const qint64 before = monotonicMs();
    // One write carries all three commands, so the emulator has to separate them itself. The first
    // claims length 7 and must be logged as bad without holding up the two behind it.
    emulator.socket.write(binaryCommand(6, 0, 7) + binaryCommand(5, 25) + binaryCommand(6, 0));
    // 4 pixels of one byte, 8 bytes of fields before them and 12 bytes of envelope. The length
    // field counts the first two parts: 8 + 4 = 12.
    const QByteArray y8 = emulator.read(4 + 8 + 12);
    QCOMPARE(y8.toHex(),
             (QByteArray("\xAA\x55", 2) + le32(12) + QByteArray("\x04\0", 2) + le16(0) + le32(0) + le16(0)
              + QByteArray("\x00\x01\x02\x03", 4) + QByteArray("\0\0\x55\xAA", 4))
                 .toHex());
    // The same layout with 2 bytes a pixel: the length is 8 + 8 = 16 and the frame has 28 bytes.
    // The first and last fields before the pixels now carry the --fpa and --board values, which
    // are zero in the preview frame.
    const QByteArray y16 = emulator.read(8 + 8 + 12);
    QCOMPARE(y16.toHex(),
             (QByteArray("\xAA\x55", 2) + le32(16) + QByteArray("\x05\0", 2) + le16(2512) + le32(0) + le16(3050)
              + y16Pixels(4, 0) + QByteArray("\0\0\x55\xAA", 4))
                 .toHex());
    emulator.socket.write(binaryCommand(7, 0));
    // Stop is the last command sent, so once it is logged the earlier entries are there too.
    QTRY_VERIFY_WITH_TIMEOUT(emulator.log().contains(QStringLiteral("Stop 0")), 3000);
    QVector<qint64> stamps;
    const QStringList log = emulator.log(&stamps);
    QCOMPARE(log.mid(0, 3),
             (QStringList { QStringLiteral("connected"),
                            QStringLiteral("bad-command ") + QString::fromLatin1(binaryCommand(6, 0, 7).toHex()),
                            QStringLiteral("Setup 25") }));
    // mid(3) runs to the end of the log, so an unexpected extra entry fails here as well.
    QCOMPARE(log.mid(3), (QStringList { QStringLiteral("Start 0"), QStringLiteral("Stop 0") }));
    // The stamps are the machine's monotonic clock, in order.
    QVERIFY(stamps[1] >= before - 50 && stamps.last() <= monotonicMs() + 50);
    QVERIFY(std::is_sorted(stamps.begin(), stamps.end()));
}

// On the loopback address given, and there only; the preview shows the hot spot at full brightness.
void TestCamEmu::familyAOnAnAddressOfItsOwn()
{
    const QHostAddress own(QStringLiteral("127.0.0.9"));
    Emulator emulator;
    QVERIFY(emulator.start({ QStringLiteral("--role"), QStringLiteral("family-a"), QStringLiteral("--host"),
                             own.toString(), QStringLiteral("--width"), QStringLiteral("2"), QStringLiteral("--height"),
                             QStringLiteral("2"), QStringLiteral("--hot-spot"), QStringLiteral("1,0,1,1,30000") },
                           own));
    emulator.socket.write(binaryCommand(5, 25) + binaryCommand(6, 0));
    const QByteArray y8 = emulator.read(4 + 8 + 12);
    QCOMPARE(y8.mid(12, 4).toHex(), QByteArray("\x00\xFF\x02\x03", 4).toHex());
    QTcpSocket elsewhere;
    elsewhere.connectToHost(QHostAddress::LocalHost, emulator.port());
    QVERIFY(!elsewhere.waitForConnected(1000));
    QCOMPARE(elsewhere.error(), QAbstractSocket::ConnectionRefusedError);
}

void TestCamEmu::familyBCutsConcatenatedTexts()
{
    Emulator emulator;
    // At 0.2 frames a second stream frames are 5 s apart, which keeps them from mixing with the
    // replies counted below.
    QVERIFY(emulator.start({ QStringLiteral("--role"), QStringLiteral("family-b"), QStringLiteral("--fps"),
                             QStringLiteral("0.2"), QStringLiteral("--palette"), QStringLiteral("255"),
                             QStringLiteral("--smart-meter") }));
    // Six commands with no separator between them. Some have an argument after a colon and some
    // have none, so the emulator must find each end from the text itself.
    emulator.socket.write("imageModepaletteInfo:8changeGear:2focusAtPoint:(120,45)tempInfopaletteInfo");
    QStringList kinds;
    for (int i = 0; i < 6; ++i) {
        const QByteArray frame = emulator.readFrame(7, 3);
        QVERIFY(frame.size() >= 9);
        // Sums up a reply as its type byte plus one number where there is one: the signed value of
        // a 1-byte payload, or gearRange from the JSON of types 1 and 2. A missing gearRange would
        // show as 0.
        QString description = QString::number(quint8(frame[2]));
        const QByteArray payload = frame.mid(7, frame.size() - 9);
        if (payload.size() == 1)
            description += QLatin1Char(' ') + QString::number(qint8(payload[0]));
        else if (frame[2] == 1 || frame[2] == 2)
            description += QLatin1Char(' ')
                + QString::number(QJsonDocument::fromJson(payload).object().value(QStringLiteral("gearRange")).toInt());
        kinds.append(description);
    }
    QCOMPARE(kinds,
             (QStringList { QStringLiteral("5 2"), QStringLiteral("4 8"), QStringLiteral("1 2"), QStringLiteral("3"),
                            QStringLiteral("2 2"), QStringLiteral("3") }));
    // Seven entries: "connected" and the six commands.
    QTRY_COMPARE_WITH_TIMEOUT(emulator.log().size(), 7, 3000);
    QCOMPARE(emulator.log().mid(1),
             (QStringList { QStringLiteral("imageMode"), QStringLiteral("paletteInfo:8"),
                            QStringLiteral("changeGear:2"), QStringLiteral("focusAtPoint:(120,45)"),
                            QStringLiteral("tempInfo"), QStringLiteral("paletteInfo") }));
}

void TestCamEmu::familyCReplies_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("withoutTempRange");
    // Number of payload bytes before the first pixel, which depends on the type.
    QTest::addColumn<int>("imageOffset");
    QTest::newRow("type 13") << QStringLiteral("13") << false << 12;
    QTest::newRow("type 15, no tempRange") << QStringLiteral("15") << true << 8;
}

void TestCamEmu::familyCReplies()
{
    QFETCH(QString, type);
    QFETCH(bool, withoutTempRange);
    QFETCH(int, imageOffset);
    QStringList arguments { QStringLiteral("--role"),   QStringLiteral("family-c"),
                            QStringLiteral("--type"),   type,
                            QStringLiteral("--width"),  QStringLiteral("2"),
                            QStringLiteral("--height"), QStringLiteral("1"),
                            QStringLiteral("--gear"),   QStringLiteral("1") };
    if (withoutTempRange)
        arguments << QStringLiteral("--no-temp-range");
    Emulator emulator;
    QVERIFY(emulator.start(arguments));
    // Heart must get no reply: the first frame read back has to be the JSON that answers ALL?.
    emulator.socket.write(systemCommand(":SYSTem:Heart \n") + systemCommand(":SYSTem:ALL?\n"));
    const QJsonObject reply = QJsonDocument::fromJson(emulator.readFrame(10, 4).mid(10)).object();
    QCOMPARE(reply.contains(QStringLiteral("tempRange")), !withoutTempRange);
    QVERIFY(reply.value(QStringLiteral("tempConfig")).toObject().value(QStringLiteral("high")).isObject());

    emulator.socket.write(systemCommand(":SYSTem:TempRange 3\n") + systemCommand(":SYSTem:TempY16 ON\n"));
    // The two bytes after the length field tell the kinds apart: 0 in this text reply, 1 in the
    // temperature frame further down.
    QCOMPARE(emulator.readFrame(10, 4).mid(8), QByteArray("\0\0ON\n", 5));
    QCOMPARE(emulator.readFrame(10, 4).mid(10), QByteArray("alignLeft:12 alignTop:-3\n"));
    const QByteArray frame = emulator.readFrame(10, 4);
    QCOMPARE(frame.mid(8, 2), le16(1));
    const QByteArray payload = frame.mid(10);
    QCOMPARE(payload.size(), imageOffset + 4);
    // The emulator was started with gear 1, so a 3 here shows that the TempRange command took
    // effect before the first frame.
    QCOMPARE(int(payload[0]), 3);
    // The same temperature has two forms: type 15 sends the float 25.12, type 13 the 16-bit
    // integer 2512. The float is copied out with memcpy because the payload's bytes need not be
    // aligned for one.
    if (imageOffset == 8) {
        float fpa = 0;
        std::memcpy(&fpa, payload.constData() + 4, 4);
        QCOMPARE(fpa, 25.12f);
    } else {
        QCOMPARE(payload.mid(4, 2), le16(2512));
    }
    QCOMPARE(payload.mid(imageOffset), y16Pixels(2, 0));
    emulator.socket.write(systemCommand(":SYSTem:TempY16 OFF\n"));
    // The log writes a newline as a backslash and an n, which keeps a command on one log line.
    QTRY_VERIFY_WITH_TIMEOUT(emulator.log().contains(QStringLiteral(":SYSTem:TempY16 OFF\\n")), 3000);
    QCOMPARE(emulator.log().mid(1, 2),
             (QStringList { QStringLiteral(":SYSTem:Heart \\n"), QStringLiteral(":SYSTem:ALL?\\n") }));
}

void TestCamEmu::splitWritesArriveInPieces()
{
    Emulator emulator;
    QVERIFY(emulator.start({ QStringLiteral("--role"), QStringLiteral("family-b"), QStringLiteral("--split"),
                             QStringLiteral("3"), QStringLiteral("--piece-delay"), QStringLiteral("150") }));
    // Goes to the socket directly, because read() would gather the pieces and hide the split.
    QVERIFY(emulator.socket.waitForReadyRead(3000));
    const QByteArray first = emulator.socket.readAll();
    // Header and trailer take 9 bytes, the fields before the pixels 8, and the 160 x 120 image
    // 38400, which makes 38417 in all.
    const int frameSize = 9 + 8 + 160 * 120 * 2;
    // A third of the frame, rounded up, is 12806 bytes. The 150 ms between pieces keep the second
    // one out of this first read.
    QVERIFY2(first.size() <= frameSize / 3 + 1, qPrintable(QString::number(first.size())));
    QCOMPARE(emulator.read(frameSize - first.size()).size(), frameSize - first.size());
}

void TestCamEmu::silentAfterFrames()
{
    Emulator emulator;
    QVERIFY(
        emulator.start({ QStringLiteral("--role"), QStringLiteral("family-b"), QStringLiteral("--width"),
                         QStringLiteral("2"), QStringLiteral("--height"), QStringLiteral("2"), QStringLiteral("--fps"),
                         QStringLiteral("50"), QStringLiteral("--silent-after"), QStringLiteral("2") }));
    const QByteArray first = emulator.readFrame(7, 3);
    // Pixels start at offset 15, after 7 header bytes and 8 bytes of fields.
    QCOMPARE(first.mid(15, 8), y16Pixels(4, 0));
    QCOMPARE(emulator.readFrame(7, 3).mid(15, 8), y16Pixels(4, 1));
    // Silent: neither stream frames nor replies.
    emulator.socket.write("tempInfo");
    // At 50 frames a second one would be due every 20 ms, so 400 ms of quiet spans about 20
    // frames.
    QVERIFY(!emulator.socket.waitForReadyRead(400));
    // The camera goes quiet but must not hang up: a client sees no disconnect.
    QCOMPARE(emulator.socket.state(), QAbstractSocket::ConnectedState);
}

void TestCamEmu::hotSpotHoldsItsCounts_data()
{
    QTest::addColumn<int>("background");
    // A negative value means that --background is not passed, which leaves the moving ramp.
    QTest::newRow("on the ramp") << -1;
    QTest::newRow("on a flat background") << 2100;
}

void TestCamEmu::hotSpotHoldsItsCounts()
{
    QFETCH(int, background);
    // The hot spot is given as column, row, width, height and counts.
    QStringList arguments { QStringLiteral("--role"),     QStringLiteral("family-b"),
                            QStringLiteral("--width"),    QStringLiteral("4"),
                            QStringLiteral("--height"),   QStringLiteral("3"),
                            QStringLiteral("--fps"),      QStringLiteral("50"),
                            QStringLiteral("--hot-spot"), QStringLiteral("1,1,2,1,30000") };
    if (background >= 0)
        arguments << QStringLiteral("--background") << QString::number(background);
    Emulator emulator;
    QVERIFY(emulator.start(arguments));
    // Pixels 5 and 6 (row 1, columns 1 and 2) hold the counts in every frame; the others move on
    // along the ramp or stay at the background.
    for (int k = 0; k < 2; ++k) {
        QByteArray expected;
        for (int i = 0; i < 12; ++i)
            expected += le16(i == 5 || i == 6 ? 30000 : background >= 0 ? background : i + k);
        QCOMPARE(emulator.readFrame(7, 3).mid(15, 24).toHex(), expected.toHex());
    }
}

void TestCamEmu::acceptLimitRefusesTheNext()
{
    Emulator emulator;
    QVERIFY(emulator.start(
        { QStringLiteral("--role"), QStringLiteral("family-c"), QStringLiteral("--accept"), QStringLiteral("1") }));
    // The client connected in start() uses up the one accept. Without waiting for this entry, the
    // second connection could arrive before the listener has closed.
    QTRY_VERIFY_WITH_TIMEOUT(emulator.log().contains(QStringLiteral("listener closed")), 3000);
    QTcpSocket second;
    second.connectToHost(QHostAddress::LocalHost, emulator.port());
    QVERIFY(!second.waitForConnected(1000));
    QCOMPARE(second.error(), QAbstractSocket::ConnectionRefusedError);
}

void TestCamEmu::badCommandLineFails_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("unknown role") << QStringList { QStringLiteral("--role"), QStringLiteral("family-z") };
    QTest::newRow("missing calibration document")
        << QStringList { QStringLiteral("--role"), QStringLiteral("family-b"), QStringLiteral("--calibration"),
                         QStringLiteral("/nonexistent/calibration.json") };
    QTest::newRow("hot spot without its counts")
        << QStringList { QStringLiteral("--role"), QStringLiteral("family-b"), QStringLiteral("--hot-spot"),
                         QStringLiteral("1,2,3,4") };
    QTest::newRow("hot spot counts past 16 bits")
        << QStringList { QStringLiteral("--role"), QStringLiteral("family-b"), QStringLiteral("--hot-spot"),
                         QStringLiteral("1,2,3,4,70000") };
    // 65536 is the first value that 16 bits cannot hold.
    QTest::newRow("background past 16 bits") << QStringList { QStringLiteral("--role"), QStringLiteral("family-b"),
                                                              QStringLiteral("--background"), QStringLiteral("65536") };
    QTest::newRow("camera off loopback") << QStringList { QStringLiteral("--role"), QStringLiteral("family-a"),
                                                          QStringLiteral("--host"), QStringLiteral("192.0.2.1") };
    QTest::newRow("HTTP interface off loopback")
        << QStringList { QStringLiteral("--role"), QStringLiteral("http-camera"), QStringLiteral("--host"),
                         QStringLiteral("0.0.0.0") };
}

void TestCamEmu::badCommandLineFails()
{
    QFETCH(QStringList, arguments);
    QProcess process;
    process.start(QStringLiteral(CAM_EMU_PATH), arguments);
    // False if the program could not start or still runs after 5 s, so the exit code is read only
    // from a process that has ended.
    QVERIFY(process.waitForFinished(5000));
    QCOMPARE(process.exitCode(), 2);
}

// Sockets and processes need an application object, but not a GUI one.
QTEST_GUILESS_MAIN(TestCamEmu)
#include "tst_camemu.moc"
