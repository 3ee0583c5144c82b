/*
 * Pins down the byte layout that TemperatureSeiPacket produces and the packet at which
 * TemperatureSeiQueue releases a block. The layout tests compare the start-code form, the
 * length-prefixed form and the live payload with fixed bytes. The queue tests call takeAtPacket
 * once per video packet and follow which block, if any, comes out.
 */
#include "base/units.h"
#include "media/temperatureseipacket.h"

#include <QtTest>

class TestTemperatureSeiPacket final : public QObject {
    Q_OBJECT
private slots:
    void goldenBytes_data();
    void goldenBytes();
    void livePayloadLayout();
    void queueInsertionPoints_data();
    void queueInsertionPoints();
    void deferredBlockTakesTheNextPacket();
};

void TestTemperatureSeiPacket::goldenBytes_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::newRow("empty") << QByteArray();
    // These bytes contain a start code pattern, and goldenBytes expects them to come through
    // without any escaping.
    QTest::newRow("holds 00 00 01") << QByteArray::fromHex("0000010203");
    // 300 is 0x012C, so its length field has two different non-zero bytes and a swapped byte order
    // would show.
    QTest::newRow("300 bytes") << QByteArray(300, char(0x5A));
}

void TestTemperatureSeiPacket::goldenBytes()
{
    QFETCH(QByteArray, payload);
    const int n = payload.size();
    const QByteArray annexB = TemperatureSeiPacket::annexB(payload);
    // The 11 extra bytes are 4 of start code, 2 of header, 4 of little-endian length and the
    // closing 0x80.
    QCOMPARE(annexB.size(), n + 11);
    QCOMPARE(annexB.left(6), QByteArray::fromHex("000000010605"));
    QCOMPARE(readU32LE(annexB.constData() + 6), quint32(n));
    QCOMPARE(annexB.mid(10, n), payload);
    QCOMPARE(quint8(annexB.back()), quint8(0x80));

    const QByteArray stored = TemperatureSeiPacket::lengthPrefixed(payload);
    QCOMPARE(stored.size(), n + 11);
    // The big-endian length leaves out its own four bytes: 2 + 4 + n + 1, so a payload of 300
    // gives 307 in a packet of 311.
    QCOMPARE(readU32BE(stored.constData()), quint32(n + 7));
    QCOMPARE(stored.mid(4), annexB.mid(4));
}

void TestTemperatureSeiPacket::livePayloadLayout()
{
    // Counts are cut to whole numbers and stored as 16-bit little-endian: 255.9 becomes ff 00 and
    // 256.0 becomes 00 01.
    const float counts[] = { 1.0f, 255.9f, 256.0f };
    const QByteArray payload = TemperatureSeiPacket::livePayload(25.61f, counts, 3);
    QCOMPARE(payload.size(), 16 + 8 + 6);
    QCOMPARE(payload.left(16), QByteArray(16, '\0'));
    // The temperature is stored in hundredths, 25.61 as 2561, behind 16 zero bytes.
    QCOMPARE(readU16LE(payload.constData() + 16), quint16(2561));
    QCOMPARE(payload.mid(18, 6), QByteArray(6, '\0'));
    QCOMPARE(payload.mid(24), QByteArray::fromHex("0100ff000001"));
}

void TestTemperatureSeiPacket::queueInsertionPoints_data()
{
    QTest::addColumn<int>("interval");
    QTest::addColumn<QVector<int>>("frames"); // blocks offered, one per tick, before that tick's packet
    QTest::addColumn<QVector<qint64>>("written"); // block written before packet i, or -1
    // Frame k is queued after its packet (no encoder delay), so it goes before the next N-th packet.
    QTest::newRow("N = 2") << 2 << QVector<int> { 0, 1, 2, 3, 4, 5, 6, 7 }
                           << QVector<qint64> { -1, -1, -1, 2, -1, 4, -1, 6 };
    QTest::newRow("N = 1") << 1 << QVector<int> { 0, 1, 2, 3 } << QVector<qint64> { -1, -1, 1, 2 };
    // At the fifth packet only frames 0 to 3 have been offered, so block 5 has to wait for the
    // tenth packet, index 9.
    QTest::newRow("N = 5") << 5 << QVector<int> { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 }
                           << QVector<qint64> { -1, -1, -1, -1, -1, -1, -1, -1, -1, 5, -1 };
}

void TestTemperatureSeiPacket::queueInsertionPoints()
{
    QFETCH(int, interval);
    QFETCH(QVector<int>, frames);
    QFETCH(QVector<qint64>, written);
    TemperatureSeiQueue queue;
    queue.reset(interval);
    QVector<qint64> got;
    for (int k : frames) {
        const std::optional<PendingTempBlock> block = queue.takeAtPacket(); // frame k's packet
        got.append(block ? block->pts : -1);
        // Each payload is the text of its own frame number, so a payload paired with another
        // block's pts fails.
        if (block)
            QCOMPARE(block->payload, QByteArray::number(block->pts));
        queue.queueFrame(k, QByteArray::number(k));
    }
    QCOMPARE(got, written);
}

void TestTemperatureSeiPacket::deferredBlockTakesTheNextPacket()
{
    TemperatureSeiQueue queue;
    queue.reset(3);
    queue.queueFrame(3, "a");
    queue.queueFrame(6, "b");
    QVERIFY(!queue.takeAtPacket());
    QVERIFY(!queue.takeAtPacket());
    std::optional<PendingTempBlock> block = queue.takeAtPacket();
    QVERIFY(block);
    // A deferred block goes out with the very next packet, the fourth, without waiting for the
    // sixth.
    queue.deferToNextPacket(std::move(*block));
    block = queue.takeAtPacket();
    QVERIFY(block);
    QCOMPARE(block->pts, qint64(3));
    // The count of three starts again at the packet that took the deferred block: packets five and
    // six give nothing and the seventh gives "b".
    QVERIFY(!queue.takeAtPacket());
    QVERIFY(!queue.takeAtPacket());
    QCOMPARE(queue.takeAtPacket()->payload, QByteArray("b"));
    queue.reset(3);
    QCOMPARE(queue.pendingCount(), 0);
}

QTEST_APPLESS_MAIN(TestTemperatureSeiPacket)
#include "tst_temperatureseipacket.moc"
