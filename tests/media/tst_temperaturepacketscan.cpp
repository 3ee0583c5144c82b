#include "filemodel/ffmpegsupport.h"
#include "media/temperaturepacketscan.h"
#include "media/temperatureseipacket.h"
#include "radiometricfixtures.h"

#include <QTemporaryDir>
#include <QtTest>

extern "C" {
#include <libavformat/avformat.h>
}

#include <vector>

using TemperaturePacketScan::Kind;

namespace {

constexpr int kWidth = 64;
constexpr int kHeight = 48;
const int64_t kExpected = TemperaturePacketScan::payloadLengthFor(2 * kWidth * kHeight);

// An exact-size copy, so that the sanitizers see any read past the packet.
TemperaturePacketScan::Result scanExact(const QByteArray &bytes, int64_t expected = kExpected)
{
    const std::vector<uint8_t> exact(bytes.begin(), bytes.end());
    return TemperaturePacketScan::scan(exact.empty() ? nullptr : exact.data(), exact.size(), expected);
}

void putBE32(QByteArray &bytes, int at, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = char(value >> (24 - 8 * i));
}

void putLE32(QByteArray &bytes, int at, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = char(value >> (8 * i));
}

// The packets of stream 0 in file order.
QVector<QByteArray> demuxPackets(const QString &path)
{
    QVector<QByteArray> packets;
    FFmpeg::FormatPtr input = FFmpeg::openLocalMedia(path);
    if (!input)
        return packets;
    FFmpeg::PacketPtr packet(av_packet_alloc());
    while (av_read_frame(input.get(), packet.get()) >= 0) {
        if (packet->stream_index == 0)
            packets.append(QByteArray(reinterpret_cast<const char *>(packet->data), packet->size));
        av_packet_unref(packet.get());
    }
    return packets;
}

} // namespace

class TestTemperaturePacketScan final : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void wholeAndMalformed_data();
    void wholeAndMalformed();
    void splitByTheMuxer();
    void encodersOwnSei();
    void hangingLengths();

private:
    QString startCodeFile() const { return m_dir.filePath(QStringLiteral("startcodes.mp4")); }
    QTemporaryDir m_dir;
};

void TestTemperaturePacketScan::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(RadiometricFixtures::writeStartCodeRecording(startCodeFile(), QSize(kWidth, kHeight), 12, 25));
}

void TestTemperaturePacketScan::wholeAndMalformed_data()
{
    QTest::addColumn<QByteArray>("packet");
    QTest::addColumn<qint64>("expected");
    QTest::addColumn<int>("kind");
    const QByteArray whole = TemperatureSeiPacket::lengthPrefixed(RadiometricFixtures::payload(3, kWidth, kHeight));
    QTest::newRow("whole") << whole << qint64(kExpected) << int(Kind::Temperature);
    QTest::newRow("other frame size") << whole << qint64(kExpected + 2) << int(Kind::Broken);
    QByteArray wrongN = whole;
    putLE32(wrongN, 6, quint32(kExpected - 2));
    QTest::newRow("wrong n") << wrongN << qint64(kExpected) << int(Kind::Broken);
    const QByteArray tiny = TemperatureSeiPacket::lengthPrefixed(QByteArray(20, '\0'));
    QTest::newRow("n below 24") << tiny << qint64(kExpected) << int(Kind::Broken);
    QTest::newRow("n beyond the packet") << whole.left(200) + char(0x80) << qint64(kExpected) << int(Kind::Broken);
    QByteArray wrongLength = whole;
    putBE32(wrongLength, 0, quint32(kExpected + 6));
    QTest::newRow("wrong BE length") << wrongLength << qint64(kExpected) << int(Kind::Broken);
    QByteArray hugeLength = whole;
    putBE32(hugeLength, 0, 0xFFFFFFF0u);
    QTest::newRow("BE length past the end") << hugeLength << qint64(kExpected) << int(Kind::Broken);
    QTest::newRow("no stop byte") << whole.left(whole.size() - 1) + char(0x81) << qint64(kExpected)
                                  << int(Kind::Broken);
    QTest::newRow("cut in the block") << whole.left(whole.size() / 2) << qint64(kExpected) << int(Kind::Broken);
    QTest::newRow("cut in the identifier") << whole.left(16) << qint64(kExpected) << int(Kind::Broken);
    QTest::newRow("ten bytes") << whole.left(10) << qint64(kExpected) << int(Kind::Broken);
    QByteArray notSei = whole;
    notSei[5] = 0x04;
    QTest::newRow("other SEI payload") << notSei << qint64(kExpected) << int(Kind::Picture);
    // An encoder's user-data SEI in front of its first slice: same NAL and payload type, with the
    // encoder's own identifier.
    QByteArray encoderSei = QByteArray::fromHex("0605ff2a") + QByteArray::fromHex("dc45e9bde6d948b7962cd820d923eeef")
        + QByteArray(299, 'x') + char(0x80);
    QByteArray slice = QByteArray::fromHex("6588840033");
    QByteArray encoderFirst(4, '\0');
    putBE32(encoderFirst, 0, quint32(encoderSei.size()));
    encoderFirst += encoderSei + QByteArray(4, '\0') + slice;
    putBE32(encoderFirst, 4 + encoderSei.size(), quint32(slice.size()));
    QTest::newRow("encoder's own SEI") << encoderFirst << qint64(kExpected) << int(Kind::Picture);
    QTest::newRow("empty") << QByteArray() << qint64(kExpected) << int(Kind::Picture);
    // A frame source may fill the identifier slot: the packet is taken when it is whole, and is
    // otherwise no more a temperature packet than the encoder's SEI is.
    QByteArray named = whole;
    named.replace(10, 16, "camera-0042-tpkt");
    QTest::newRow("whole, other identifier") << named << qint64(kExpected) << int(Kind::Temperature);
    QByteArray namedWrongN = named;
    putLE32(namedWrongN, 6, quint32(kExpected - 2));
    QTest::newRow("other identifier, wrong n") << namedWrongN << qint64(kExpected) << int(Kind::Picture);
    QTest::newRow("other identifier, no stop byte")
        << named.left(named.size() - 1) + char(0x81) << qint64(kExpected) << int(Kind::Picture);
    QTest::newRow("other identifier, cut") << named.left(named.size() / 2) << qint64(kExpected) << int(Kind::Picture);
    // Split forms: one joint of the four-byte form keeps the size; two joints more than the
    // whole packet cannot be one joint; one short joint out of two free ones is not unique.
    const auto units = [&](const QVector<int> &lengths) {
        QByteArray stored;
        int from = 4;
        for (int length : lengths) {
            QByteArray four(4, '\0');
            putBE32(four, 0, quint32(length));
            QByteArray part = whole.mid(from, length);
            part.back() = char(part.back() ? part.back() : 0x11);
            stored += four + part;
            from += length;
        }
        stored.back() = char(0x80);
        return stored;
    };
    const int body = whole.size() - 4;
    QTest::newRow("one long joint") << units({ 100, body - 104 }) << qint64(kExpected) << int(Kind::Temperature);
    QTest::newRow("two bytes too many") << units({ 100, body - 102 }) << qint64(kExpected) << int(Kind::Broken);
    QTest::newRow("ambiguous short joint") << units({ 100, 200, body - 307 }) << qint64(kExpected) << int(Kind::Broken);
    QTest::newRow("unique short joints") << units({ 100, 200, body - 306 }) << qint64(kExpected)
                                         << int(Kind::Temperature);
}

void TestTemperaturePacketScan::wholeAndMalformed()
{
    QFETCH(QByteArray, packet);
    QFETCH(qint64, expected);
    QFETCH(int, kind);
    const TemperaturePacketScan::Result result = scanExact(packet, expected);
    QCOMPARE(int(result.kind), kind);
    if (QTest::currentDataTag() == QByteArray("whole")) {
        QCOMPARE(result.packet, packet);
        QCOMPARE(TemperaturePacketScan::blockOf(result.packet), RadiometricFixtures::block(3, kWidth, kHeight));
    } else if (QTest::currentDataTag() == QByteArray("whole, other identifier")) {
        QCOMPARE(result.packet, packet);
    } else if (result.kind == Kind::Temperature) {
        QCOMPARE(result.packet.size(), int(kExpected + 11));
    } else {
        QVERIFY(result.packet.isEmpty());
    }
}

// The muxer's start-code path splits the unit at the focal plane 25.61 (low byte 0x01 after the
// identifier's zeros: four-byte form) and where the ramp crosses 255 -> 256 or 599 -> 0 -> 1
// (exactly two zero bytes: the three-byte form, one byte more).
void TestTemperaturePacketScan::splitByTheMuxer()
{
    const QVector<QByteArray> packets = demuxPackets(startCodeFile());
    int blocks = 0;
    int longer = 0;
    int split = 0;
    for (const QByteArray &packet : packets) {
        const TemperaturePacketScan::Result result = scanExact(packet);
        if (result.kind == Kind::Picture)
            continue;
        QCOMPARE(int(result.kind), int(Kind::Temperature));
        ++blocks;
        const QByteArray expected
            = TemperatureSeiPacket::lengthPrefixed(RadiometricFixtures::payload(blocks, kWidth, kHeight));
        QCOMPARE(result.packet.size(), expected.size());
        QVERIFY(result.packet == expected);
        split += packet != expected ? 1 : 0;
        longer += packet.size() > expected.size() ? 1 : 0;
        if (RadiometricFixtures::fpaOf(blocks) == 25.61f)
            QVERIFY(packet.mid(26, 2) != expected.mid(26, 2));
    }
    QCOMPARE(blocks, 11);
    QCOMPARE(split, 11);
    QVERIFY(longer > 0);
}

// The first packet of the encoder opens with its own user-data SEI, the same NAL and payload type
// as a temperature packet: it is a picture for every frame size, never a broken block.
void TestTemperaturePacketScan::encodersOwnSei()
{
    const QVector<QByteArray> packets = demuxPackets(startCodeFile());
    QVERIFY(!packets.isEmpty());
    const QByteArray &first = packets.front();
    QCOMPARE(first.mid(4, 2), QByteArray::fromHex("0605"));
    QVERIFY(first.contains("x264 - core"));
    for (int64_t expected : { kExpected, TemperaturePacketScan::payloadLengthFor(2), int64_t(first.size() - 11) })
        QCOMPARE(int(scanExact(first, expected).kind), int(Kind::Picture));
}

// Every cut of a split packet and every corrupted unit length stays inside the bytes.
void TestTemperaturePacketScan::hangingLengths()
{
    QByteArray split;
    for (const QByteArray &packet : demuxPackets(startCodeFile())) {
        const TemperaturePacketScan::Result result = scanExact(packet);
        if (result.kind == Kind::Temperature && result.packet.size() < packet.size())
            split = packet;
    }
    QVERIFY(!split.isEmpty());
    for (int cut = 2; cut < 64; ++cut) {
        const QByteArray shorter = split.left(split.size() - cut) + char(0x80);
        QVERIFY(scanExact(shorter).kind != Kind::Temperature);
    }
    for (int at = 0; at + 4 <= split.size(); at += 97) {
        QByteArray corrupted = split;
        putBE32(corrupted, at, 0x7FFFFFFFu);
        scanExact(corrupted);
    }
}

QTEST_GUILESS_MAIN(TestTemperaturePacketScan)
#include "tst_temperaturepacketscan.moc"
