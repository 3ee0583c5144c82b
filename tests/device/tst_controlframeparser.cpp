/*
 * Feeds a parser byte chunks as a socket might deliver them and compares what it cuts from them,
 * for three framings that differ in marker, header layout and trailer. A helper appends each
 * chunk, drains the parser and writes the frames and errors as text, so one string list says both
 * what came out and after which chunk. Most tests run once per framing on the same set of sample
 * frames. Besides the frames they check how many bytes stay buffered and where a pending frame
 * starts, since a stream of rubbish must not make the buffer grow.
 */
#include "device/controlframeparser.h"

#include "controlframes.h"

#include <QtTest>

using namespace ControlFrames;

// Lets QtTest carry the enum through QVariant in addColumn and QFETCH. It has to stand at global
// scope, ahead of the first use.
Q_DECLARE_METATYPE(ControlFraming)

namespace {

using Chunks = QList<QByteArray>;

// What the parser made of each chunk: its frames as "kind:payload hex" and "bad", comma-joined.
QStringList cut(ControlFrameParser &parser, const Chunks &chunks)
{
    // Gets one entry per chunk, an empty one included, so a frame that is cut too early or too
    // late shows up as a mismatch.
    QStringList perChunk;
    for (const QByteArray &chunk : chunks) {
        parser.append(chunk);
        QStringList events;
        ControlFrame frame;
        // A bad header does not end the loop, because a good frame may follow in the same chunk.
        // Only NeedMore does, so the parser has to reach it after every chunk.
        for (;;) {
            const ControlFrameParser::Result result = parser.next(frame);
            if (result == ControlFrameParser::Result::NeedMore)
                break;
            if (result == ControlFrameParser::Result::Bad)
                events.append(QStringLiteral("bad"));
            else
                events.append(QStringLiteral("%1:%2")
                                  .arg(frame.kind)
                                  .arg(QString::fromLatin1(QByteArray(frame.payload, frame.payloadSize).toHex())));
        }
        perChunk.append(events.join(QLatin1Char(',')));
    }
    return perChunk;
}

// Must produce the same format as cut(): kind 0 with the payload "ON\n" becomes "0:4f4e0a".
QString expected(int kind, const QByteArray &payload)
{
    return QStringLiteral("%1:%2").arg(kind).arg(QString::fromLatin1(payload.toHex()));
}

// Two valid frames of different kind and size with the text cut() should give for each, plus a
// header whose length is over the limit.
struct FamilyFrames {
    QByteArray first;
    QString firstCut;
    QByteArray second;
    QString secondCut;
    QByteArray badHeader; // length 2,000,000
};

FamilyFrames framesOf(ControlFraming framing)
{
    FamilyFrames f;
    const QByteArray image1 = pattern(24, 1);
    const QByteArray image2 = pattern(40, 2);
    switch (framing) {
    case ControlFraming::BinaryFrame:
        // The payload starts behind the 8-byte header and ends before the trailer: 2 + 4 + 2 bytes
        // and the 24 of the image make 32, which is the length field, in a frame of 44 bytes.
        f.first = binaryImage(5, 2512, 3050, image1);
        f.firstCut = expected(5, le16(2512) + QByteArray(4, '\0') + le16(3050) + image1);
        f.second = binaryImage(4, 0, 0, image2);
        f.secondCut = expected(4, QByteArray(8, '\0') + image2);
        f.badHeader = binaryRaw(2000000, 5, QByteArray(4, '\x01'));
        break;
    case ControlFraming::TypedReply:
        f.first = typedReply(0, le16(2512) + QByteArray(6, '\0') + image1);
        f.firstCut = expected(0, le16(2512) + QByteArray(6, '\0') + image1);
        f.second = typedReply(4, QByteArray(1, '\x08'));
        f.secondCut = expected(4, QByteArray(1, '\x08'));
        f.badHeader = typedReply(0, QByteArray(), 2000000).left(9);
        break;
    case ControlFraming::SystemFrame:
        f.first = systemFrame(1, QByteArray("\x01\x00\x00\x00", 4) + le16(2512) + QByteArray(6, '\0') + image1);
        f.firstCut = expected(1, QByteArray("\x01\x00\x00\x00", 4) + le16(2512) + QByteArray(6, '\0') + image1);
        f.second = systemFrame(0, "ON\n");
        f.secondCut = expected(0, "ON\n");
        f.badHeader = systemFrame(1, QByteArray(), 2000000);
        break;
    }
    return f;
}

// The length follows the 2-byte marker in family A, the marker and the kind byte in family B, and
// the 4-byte marker in family C.
int lengthOffset(ControlFraming framing)
{
    return framing == ControlFraming::TypedReply ? 3 : framing == ControlFraming::BinaryFrame ? 2 : 4;
}

// Takes the header by value and swaps four bytes for four, so the caller's header and the size
// stay as they were. A negative length goes in as two's complement: -5 becomes fb ff ff ff.
QByteArray withLength(QByteArray header, ControlFraming framing, qint64 length)
{
    return header.replace(lengthOffset(framing), 4, le32(length));
}

const QList<QPair<const char *, ControlFraming>> kFramings {
    { "A", ControlFraming::BinaryFrame },
    { "B", ControlFraming::TypedReply },
    { "C", ControlFraming::SystemFrame },
};

} // namespace

class TestControlFrameParser final : public QObject {
    Q_OBJECT
private slots:
    void cutsFrames_data();
    void cutsFrames();
    void splitFrameResumesAtThePendingHeader_data() { framings(); }
    void splitFrameResumesAtThePendingHeader();
    void unframeableBytesAreBounded_data() { framings(); }
    void unframeableBytesAreBounded();
    void lengthLimit_data() { framings(); }
    void lengthLimit();
    void familyAOtherKindIsSkippedByItsLength();

private:
    // Not a slot, as QtTest would otherwise run it as a test of its own. The row name becomes the
    // framing's letter.
    void framings()
    {
        QTest::addColumn<ControlFraming>("framing");
        for (const auto &entry : kFramings)
            QTest::newRow(entry.first) << entry.second;
    }
};

// A row lists the chunks, the expected text per chunk and the number of bytes the parser may still
// hold at the end.
void TestControlFrameParser::cutsFrames_data()
{
    QTest::addColumn<ControlFraming>("framing");
    QTest::addColumn<Chunks>("chunks");
    QTest::addColumn<QStringList>("cuts");
    QTest::addColumn<int>("leftOver");
    for (const auto &entry : kFramings) {
        const FamilyFrames f = framesOf(entry.second);
        const QByteArray both = f.first + f.second;
        // pattern() yields bytes from 0x20 to 0x4f, so garbage can neither contain a marker nor
        // complete one.
        const QByteArray garbage = pattern(37);
        // The return type is spelled out as a reference so that << fills the row QtTest keeps, not
        // a copy.
        auto row = [&entry](const char *name) -> QTestData & {
            return QTest::newRow(
                qPrintable(QStringLiteral("%1 %2").arg(QString::fromUtf8(entry.first), QString::fromUtf8(name))));
        };
        // The first cut, after 5 bytes, falls inside the length field of all three framings. The
        // second, after 14, leaves the header complete and the payload short.
        row("three pieces") << entry.second << Chunks { f.first.left(5), f.first.mid(5, 9), f.first.mid(14) }
                            << QStringList { QString(), QString(), f.firstCut } << 0;
        row("two frames in one chunk") << entry.second << Chunks { both }
                                       << QStringList { f.firstCut + QLatin1Char(',') + f.secondCut } << 0;
        row("frame ends at the chunk's end") << entry.second << Chunks { f.first + f.second.left(3), f.second.mid(3) }
                                             << QStringList { f.firstCut, f.secondCut } << 0;
        row("header in two pieces") << entry.second << Chunks { f.first.left(4), f.first.mid(4) }
                                    << QStringList { QString(), f.firstCut } << 0;
        row("garbage prefix") << entry.second << Chunks { garbage + f.first } << QStringList { f.firstCut } << 0;
        // Three bytes split the marker only for family C; families A and B have theirs complete,
        // with one more byte behind it.
        row("marker split after garbage") << entry.second << Chunks { garbage + f.first.left(3), f.first.mid(3) }
                                          << QStringList { QString(), f.firstCut } << 0;
        // The bad header is reported once, and the garbage between it and the next marker is
        // skipped without a report.
        row("bad length, later marker") << entry.second << Chunks { f.badHeader + garbage + f.second }
                                        << QStringList { QStringLiteral("bad,") + f.secondCut } << 0;
        row("bad length, no later marker") << entry.second << Chunks { f.badHeader + pattern(5000), f.first }
                                           << QStringList { QStringLiteral("bad"), f.firstCut } << 0;
        row("negative length") << entry.second << Chunks { withLength(f.badHeader, entry.second, -5) + f.second }
                               << QStringList { QStringLiteral("bad,") + f.secondCut } << 0;
        // Adding the 9 to 12 bytes around the payload to 0x7FFFFFFF does not fit a signed 32-bit
        // integer, so the limit has to be checked without relying on that sum.
        row("largest length field") << entry.second
                                    << Chunks { withLength(f.badHeader, entry.second, 0x7FFFFFFF) + f.second }
                                    << QStringList { QStringLiteral("bad,") + f.secondCut } << 0;
        // Everything but the last byte stays buffered, for example 9 of the 10 bytes of family B's
        // second frame. A missing trailer byte is enough to hold a frame back.
        row("incomplete frame stays") << entry.second << Chunks { f.first + f.second.left(f.second.size() - 1) }
                                      << QStringList { f.firstCut } << f.second.size() - 1;
    }
}

void TestControlFrameParser::cutsFrames()
{
    QFETCH(ControlFraming, framing);
    QFETCH(Chunks, chunks);
    QFETCH(QStringList, cuts);
    QFETCH(int, leftOver);
    ControlFrameParser parser(framing);
    QCOMPARE(cut(parser, chunks), cuts);
    QCOMPARE(parser.bufferedBytes(), leftOver);
}

void TestControlFrameParser::splitFrameResumesAtThePendingHeader()
{
    QFETCH(ControlFraming, framing);
    const FamilyFrames f = framesOf(framing);
    ControlFrameParser parser(framing);
    QCOMPARE(parser.pendingFrameStart(), -1);
    const int third = f.first.size() / 3;
    QCOMPARE(cut(parser, { pattern(11) + f.first.left(third) }), QStringList { QString() });
    // The 11 garbage bytes are gone by now, so the pending frame starts at 0 and not at 11.
    QCOMPARE(parser.pendingFrameStart(), 0);
    QCOMPARE(cut(parser, { f.first.mid(third, third) }), QStringList { QString() });
    QCOMPARE(parser.pendingFrameStart(), 0);
    QCOMPARE(cut(parser, { f.first.mid(2 * third) }), QStringList { f.firstCut });
    QCOMPARE(parser.pendingFrameStart(), -1);
    QCOMPARE(parser.bufferedBytes(), 0);
}

// Bytes that cannot start a frame never pile up: all but a possible partial marker go.
void TestControlFrameParser::unframeableBytesAreBounded()
{
    QFETCH(ControlFraming, framing);
    const FamilyFrames f = framesOf(framing);
    ControlFrameParser parser(framing);
    // About 13 MB in total. The seed shifts the pattern each round, so the chunks do not all end
    // on the same bytes.
    for (int i = 0; i < 200; ++i) {
        cut(parser, { pattern(65536, i) });
        QVERIFY(parser.bufferedBytes() <= ControlFrameParser::kKeptTailBytes);
    }
    cut(parser, { f.badHeader + pattern(100000) });
    QVERIFY(parser.bufferedBytes() <= ControlFrameParser::kKeptTailBytes);
    // A marker whose first bytes came with the dropped ones is still found.
    const int markerSize = framing == ControlFraming::SystemFrame ? 4 : 2;
    // The first chunk ends one byte short of a full marker. For family C that means three bytes
    // have to survive the dropping of the garbage.
    QCOMPARE(cut(parser, { pattern(500) + f.first.left(markerSize - 1), f.first.mid(markerSize - 1) }),
             (QStringList { QString(), f.firstCut }));
}

// A length of exactly kMaxLength is a valid header that waits for its payload; one more is
// reported as bad at once, without waiting.
void TestControlFrameParser::lengthLimit()
{
    QFETCH(ControlFraming, framing);
    ControlFrameParser parser(framing);
    const QByteArray atLimit = framing == ControlFraming::BinaryFrame
        ? binaryRaw(ControlFrameParser::kMaxLength, 5, QByteArray(4, '\0'))
        : framing == ControlFraming::TypedReply ? typedReply(0, QByteArray(), ControlFrameParser::kMaxLength).left(9)
                                                : systemFrame(1, QByteArray(), ControlFrameParser::kMaxLength);
    QCOMPARE(cut(parser, { atLimit }), QStringList { QString() });
    QCOMPARE(parser.pendingFrameStart(), 0);

    // Drops the pending header. Otherwise the next one would be taken for part of the payload
    // still awaited.
    parser.clear();
    QCOMPARE(cut(parser, { withLength(atLimit, framing, ControlFrameParser::kMaxLength + 1) }),
             QStringList { QStringLiteral("bad") });
    QCOMPARE(parser.pendingFrameStart(), -1);
}

// Kinds other than 4 and 5 are L + 10 bytes long and carry nothing that is read.
void TestControlFrameParser::familyAOtherKindIsSkippedByItsLength()
{
    ControlFrameParser parser(ControlFraming::BinaryFrame);
    // Length 6 makes 8 + 6 + 2 = 16 bytes. Skipping L + 12 here would swallow the marker of the
    // image frame behind it.
    const QByteArray other = binaryRaw(6, 9, pattern(6) + QByteArray(2, '\0'));
    const QByteArray image = binaryImage(4, 0, 0, pattern(8));
    QCOMPARE(cut(parser, { other + image }),
             QStringList { QStringLiteral("9:,") + expected(4, QByteArray(8, '\0') + pattern(8)) });
}

// The parser needs no event loop, so no application object is created.
QTEST_APPLESS_MAIN(TestControlFrameParser)
#include "tst_controlframeparser.moc"
