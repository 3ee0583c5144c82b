// RTP payloads back to NAL units: each case is a sequence of synthetic datagrams and the units
// (with start codes) the depacketiser hands to its sink.

#include "device/rtpdepacketizer.h"

#include <QtTest>

namespace {

using Datagrams = QVector<QByteArray>;
using Units = QVector<QByteArray>;

// The length is given because the literal starts with a zero byte: without it QByteArray would
// stop there and be empty.
const QByteArray kStart("\x00\x00\x00\x01", 4);

struct HeaderOptions {
    int csrcCount = 0;
    int extensionWords = -1; // -1: no extension
    int padding = 0;
};

// Builds one datagram in wire order: 12 fixed header bytes, CSRC entries, extension, payload,
// padding. The quint16 sequence lets callers wrap from 65535 to 0.
QByteArray rtp(quint16 sequence, const QByteArray &payload, const HeaderOptions &options = {})
{
    QByteArray bytes;
    // Version 2 sits in the top bits, then the padding and extension flags, with the CSRC count in
    // the low four bits, so it must stay below 16. One CSRC entry with extension and padding gives
    // 0xB1.
    bytes.append(
        char(0x80 | (options.padding ? 0x20 : 0) | (options.extensionWords >= 0 ? 0x10 : 0) | options.csrcCount));
    // The marker bit stays 0 in every datagram, so the cases expect finished units without its
    // help.
    bytes.append(char(96));
    bytes.append(char(sequence >> 8));
    bytes.append(char(sequence & 0xFF));
    bytes.append(QByteArray(8, '\x11')); // time stamp and SSRC
    bytes.append(QByteArray(4 * options.csrcCount, '\x22'));
    if (options.extensionWords >= 0) {
        bytes.append("\xBE\xDE", 2);
        bytes.append(char(0));
        // The length counts 32-bit words after this four-byte extension header, so 2 announces 8
        // bytes. Zero is a valid extension without data, which is why -1 means none.
        bytes.append(char(options.extensionWords));
        bytes.append(QByteArray(4 * options.extensionWords, '\x33'));
    }
    bytes.append(payload);
    // The last padding byte counts itself: a padding of 3 appends 00 00 03.
    if (options.padding) {
        bytes.append(QByteArray(options.padding - 1, '\0'));
        bytes.append(char(options.padding));
    }
    return bytes;
}

QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int value : values)
        out.append(char(value));
    return out;
}

// Prefixes a unit with its 16-bit big-endian size, as aggregation packets carry it: four bytes get
// 00 04 in front.
QByteArray sized(const QByteArray &unit)
{
    return bytes({ unit.size() >> 8, unit.size() & 0xFF }) + unit;
}

} // namespace

class TstRtpDepacketizer final : public QObject {
    Q_OBJECT

private slots:
    void units_data();
    void units();
    void fragmentBufferIsBounded();
};

void TstRtpDepacketizer::units_data()
{
    QTest::addColumn<bool>("h265");
    QTest::addColumn<Datagrams>("datagrams");
    QTest::addColumn<Units>("expected");

    const QByteArray idr = bytes({ 0x65, 0x88, 0x84, 0x21, 0xA0 });
    QTest::newRow("H.264 single NAL type 5") << false << Datagrams { rtp(1, idr) } << Units { kStart + idr };

    // 0x7C carries type 28, FU-A. In the second byte 0x80 marks the start, 0x40 the end, and the
    // low five bits hold the real type. The unit header is rebuilt from both: (0x7C & 0xE0) | 5 =
    // 0x65.
    const Datagrams fuA { rtp(1, bytes({ 0x7C, 0x85, 1, 2 })), rtp(2, bytes({ 0x7C, 0x05, 3 })),
                          rtp(3, bytes({ 0x7C, 0x45, 4, 5 })) };
    QTest::newRow("H.264 FU-A start middle end") << false << fuA << Units { kStart + bytes({ 0x65, 1, 2, 3, 4, 5 }) };

    // A second end fragment follows in sequence. Were the buffer kept after the first end, it
    // would come out as another unit.
    QTest::newRow("H.264 FU-A buffer cleared after the end")
        << false << (fuA + Datagrams { rtp(4, bytes({ 0x7C, 0x45, 9 })) })
        << Units { kStart + bytes({ 0x65, 1, 2, 3, 4, 5 }) };

    QTest::newRow("H.264 lost start drops the continuation")
        << false << Datagrams { rtp(2, bytes({ 0x7C, 0x05, 3 })), rtp(3, bytes({ 0x7C, 0x45, 4, 5 })) } << Units {};

    // Number 2 is missing, so the end in packet 3 must not complete the unit begun in packet 1.
    // The single unit in packet 4 still gets through.
    QTest::newRow("H.264 sequence gap drops the unit in progress")
        << false << Datagrams { rtp(1, bytes({ 0x7C, 0x85, 1 })), rtp(3, bytes({ 0x7C, 0x45, 4 })), rtp(4, idr) }
        << Units { kStart + idr };

    // 0 follows 65535 in 16-bit arithmetic; a plain integer comparison would take this for a gap
    // and drop the unit.
    QTest::newRow("H.264 sequence wraps")
        << false << Datagrams { rtp(65535, bytes({ 0x7C, 0x85, 1 })), rtp(0, bytes({ 0x7C, 0x45, 2 })) }
        << Units { kStart + bytes({ 0x65, 1, 2 }) };

    const QByteArray sps = bytes({ 0x67, 0x42, 0x00, 0x1F });
    const QByteArray pps = bytes({ 0x68, 0xCE, 0x38 });
    QTest::newRow("H.264 STAP-A") << false << Datagrams { rtp(1, bytes({ 0x78 }) + sized(sps) + sized(pps)) }
                                  << Units { kStart + sps, kStart + pps };
    // The second size announces 0x1000 = 4096 bytes where three follow. The first unit is still
    // expected, so a bad entry ends the packet without undoing what came before.
    QTest::newRow("H.264 STAP-A with a bad second size")
        << false << Datagrams { rtp(1, bytes({ 0x78 }) + sized(sps) + bytes({ 0x10, 0x00 }) + pps) }
        << Units { kStart + sps };

    // The 13 bytes are a full fixed header plus one payload byte. Nothing may come out, and the
    // odd sequence number 0x8080 must not hold up the packets after it.
    QTest::newRow("runt followed by good packets")
        << false << Datagrams { QByteArray(13, '\x80'), rtp(1, idr), rtp(2, sps) }
        << Units { kStart + idr, kStart + sps };

    HeaderOptions csrc;
    csrc.csrcCount = 2;
    HeaderOptions extension;
    extension.extensionWords = 2;
    HeaderOptions all;
    all.csrcCount = 1;
    all.extensionWords = 1;
    all.padding = 3;
    QTest::newRow("CSRC entries") << false << Datagrams { rtp(1, idr, csrc) } << Units { kStart + idr };
    QTest::newRow("header extension") << false << Datagrams { rtp(1, idr, extension) } << Units { kStart + idr };
    QTest::newRow("CSRC, extension and padding") << false << Datagrams { rtp(1, idr, all) } << Units { kStart + idr };
    // The datagram has 14 bytes, but 15 CSRC entries would put the payload at offset 12 + 60 = 72.
    QByteArray pastEnd = rtp(1, idr.left(2));
    pastEnd[0] = char(0x8F); // 15 CSRC entries announced, none there
    QTest::newRow("CSRC count past the end") << false << Datagrams { pastEnd } << Units {};

    // H.265 FU of an IDR_W_RADL (19) and a CRA-like IDR_N_LP (20) unit.
    const Datagrams fu19 { rtp(1, bytes({ 0x62, 0x01, 0x93, 7, 8 })), rtp(2, bytes({ 0x62, 0x01, 0x53, 9 })) };
    // H.265 keeps the type in bits 1 to 6 of a two-byte header: 0x62 is type 49, a fragment. The
    // third byte 0x93 is the start flag plus 19, and 19 << 1 gives the rebuilt 0x26.
    QTest::newRow("H.265 FU type 19") << true << fu19 << Units { kStart + bytes({ 0x26, 0x01, 7, 8, 9 }) };
    const Datagrams fu20 { rtp(1, bytes({ 0x62, 0x01, 0x94, 7 })), rtp(2, bytes({ 0x62, 0x01, 0x14, 8 })),
                           rtp(3, bytes({ 0x62, 0x01, 0x54, 9 })) };
    QTest::newRow("H.265 FU type 20") << true << fu20 << Units { kStart + bytes({ 0x28, 0x01, 7, 8, 9 }) };
    QTest::newRow("H.265 FU shorter than 3 bytes") << true << Datagrams { rtp(1, bytes({ 0x62, 0x01 })) } << Units {};

    const QByteArray vps = bytes({ 0x40, 0x01, 0x0C });
    const QByteArray hsps = bytes({ 0x42, 0x01, 0x01, 0x60 });
    // 0x60 is type 48, an aggregation packet; the sized units begin after its two header bytes.
    QTest::newRow("H.265 AP") << true << Datagrams { rtp(1, bytes({ 0x60, 0x01 }) + sized(vps) + sized(hsps)) }
                              << Units { kStart + vps, kStart + hsps };
    QTest::newRow("H.265 AP shorter than 4 bytes")
        << true << Datagrams { rtp(1, bytes({ 0x60, 0x01, 0x00 })) } << Units {};
    const QByteArray slice = bytes({ 0x02, 0x01, 0xD0, 0x10 });
    QTest::newRow("H.265 single unit") << true << Datagrams { rtp(1, slice) } << Units { kStart + slice };
}

void TstRtpDepacketizer::units()
{
    QFETCH(bool, h265);
    QFETCH(Datagrams, datagrams);
    QFETCH(Units, expected);
    Units seen;
    // The sink writes to seen by reference, so seen is declared first and outlives the
    // depacketizer. The comparison follows the pushes directly, with no event loop in between.
    RtpDepacketizer depacketizer([&seen](const QByteArray &unit) { seen.append(unit); });
    depacketizer.setH265(h265);
    for (const QByteArray &datagram : qAsConst(datagrams))
        depacketizer.push(datagram.constData(), datagram.size());
    QCOMPARE(seen, expected);
}

void TstRtpDepacketizer::fragmentBufferIsBounded()
{
    Units seen;
    RtpDepacketizer depacketizer([&seen](const QByteArray &unit) { seen.append(unit); });
    const QByteArray chunk(60000, '\x55');
    quint16 sequence = 0;
    QByteArray start = rtp(sequence++, bytes({ 0x7C, 0x85 }) + chunk);
    depacketizer.push(start.constData(), start.size());
    // The middle fragments alone exceed the limit: a limit of 100000 would give 100000 / 60000 + 1
    // = 2 of them, 120000 bytes. This follows kMaxUnitBytes if it changes.
    const int middles = RtpDepacketizer::kMaxUnitBytes / chunk.size() + 1;
    for (int i = 0; i < middles; ++i) {
        const QByteArray middle = rtp(sequence++, bytes({ 0x7C, 0x05 }) + chunk);
        depacketizer.push(middle.constData(), middle.size());
    }
    const QByteArray end = rtp(sequence++, bytes({ 0x7C, 0x45, 1 }));
    depacketizer.push(end.constData(), end.size());
    // The unit is dropped whole; not even a shortened one may reach the sink.
    QVERIFY(seen.isEmpty());

    // The next unit is rebuilt from scratch.
    for (const QByteArray &datagram :
         { rtp(sequence, bytes({ 0x7C, 0x85, 1 })), rtp(sequence + 1, bytes({ 0x7C, 0x45, 2 })) })
        depacketizer.push(datagram.constData(), datagram.size());
    // The sequence numbers ran on without a gap, so recovery here has to come from the new start
    // fragment, not from a detected loss.
    QCOMPARE(seen, Units { kStart + bytes({ 0x65, 1, 2 }) });
}

QTEST_APPLESS_MAIN(TstRtpDepacketizer)
#include "tst_rtpdepacketizer.moc"
