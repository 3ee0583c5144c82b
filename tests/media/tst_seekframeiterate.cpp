/*
 * Checks that SeekFrameIterate hands back the temperature packets of a recording one by one, each
 * with the time of its frame. The tests produce their recordings with RadiometricFixtures, partly
 * passing them through ffmpeg, and then read them with a block size in bytes. frameOf turns a
 * returned time back into a frame number, and the packet is compared with the payload built from
 * that number, so a block attached to the wrong frame fails.
 */
#include "media/seekframeiterate.h"
#include "media/temperatureseipacket.h"
#include "radiometricfixtures.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

namespace {

struct Returned {
    QByteArray packet;
    double time = 0.0;
};

// Drains a fresh reader until nextTempPacket returns false. The callers pass two bytes per pixel
// as blockSize, and that size decides which stream is read.
QVector<Returned> readAll(const QString &path, qint64 blockSize)
{
    SeekFrameIterate reader(path, blockSize);
    QVector<Returned> all;
    QByteArray packet;
    double time = 0.0;
    while (reader.nextTempPacket(packet, time))
        all.append({ packet, time });
    // QVERIFY leaves with a plain return on failure, which a function returning a vector cannot
    // compile, so a void lambda holds it. A failure is recorded, yet the collected packets are
    // still returned.
    [&] { QVERIFY(packet.isEmpty()); }();
    return all;
}

int frameOf(double time, int fps)
{
    // Rounds rather than truncates because k / fps is often inexact in binary: 0.12 s at 25 fps is
    // frame 3 even if the product falls just below 3.
    return int(std::lround(time * fps));
}

} // namespace

class TestSeekFrameIterate final : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void everyBlockWithItsFrame_data();
    void everyBlockWithItsFrame();
    void twoPacketsInARow();
    void malformedPacketsDropped();
    void picksTheStreamOfTheBlockSize();
    void withoutPackets();

private:
    QString path(const QString &name) const { return m_dir.filePath(name); }
    QTemporaryDir m_dir;
};

void TestSeekFrameIterate::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

void TestSeekFrameIterate::everyBlockWithItsFrame_data()
{
    QTest::addColumn<int>("interval");
    QTest::addColumn<bool>("visible");
    QTest::newRow("N=1") << 1 << false;
    QTest::newRow("N=5") << 5 << false;
    QTest::newRow("N=2 with visible stream") << 2 << true;
}

void TestSeekFrameIterate::everyBlockWithItsFrame()
{
    QFETCH(int, interval);
    QFETCH(bool, visible);
    RadiometricFixtures::Recording recording;
    // The name carries both columns, as in rec50.mp4 and rec21.mp4, so each row writes its own
    // file.
    recording.path = path(QStringLiteral("rec%1%2.mp4").arg(interval).arg(visible));
    recording.interval = interval;
    recording.frames = 40;
    if (visible)
        recording.visible = QSize(160, 120);
    QVERIFY(RadiometricFixtures::writeSeiRecording(recording));
    const int w = recording.infrared.width();
    const int h = recording.infrared.height();
    const QVector<Returned> all = readAll(recording.path, 2 * w * h);
    QVector<int> frames;
    for (const Returned &returned : all) {
        const int k = frameOf(returned.time, recording.fps);
        frames.append(k);
        QCOMPARE(returned.packet, TemperatureSeiPacket::lengthPrefixed(RadiometricFixtures::payload(k, w, h)));
    }
    QVector<int> expected;
    // Frame 0 has no block, so the list starts at interval: 5 with 40 frames gives 5, 10 and so on
    // up to 35, seven entries.
    for (int k = interval; k < recording.frames; k += interval)
        expected.append(k);
    QCOMPARE(frames, expected);
}

void TestSeekFrameIterate::twoPacketsInARow()
{
    const QString file = path(QStringLiteral("twoinarow.mp4"));
    const QString remuxed = path(QStringLiteral("twoinarow_copy.mp4"));
    QVERIFY(RadiometricFixtures::writeStartCodeRecording(file, QSize(64, 48), 12, 25, 5));
    // Stream copy rewrites the container without encoding again, so the reader meets the packets
    // as ffmpeg's muxer stores them.
    QVERIFY(RadiometricFixtures::runFfmpeg(
        { QStringLiteral("-i"), file, QStringLiteral("-c"), QStringLiteral("copy"), remuxed }));
    const QVector<Returned> all = readAll(remuxed, 2 * 64 * 48);
    QCOMPARE(all.size(), 11);
    for (int i = 0; i < all.size(); ++i) {
        QCOMPARE(frameOf(all[i].time, 25), i + 1);
        QCOMPARE(all[i].packet, TemperatureSeiPacket::lengthPrefixed(RadiometricFixtures::payload(i + 1, 64, 48)));
    }
}

// Malformed temperature packets are counted and never decoded: the other frames keep their own
// blocks (read from a copy that ffmpeg remuxed).
void TestSeekFrameIterate::malformedPacketsDropped()
{
    using RadiometricFixtures::Damage;
    const QString written = path(QStringLiteral("malformed.mp4"));
    const QString file = path(QStringLiteral("malformed_copy.mp4"));
    // The keys are frame numbers. Each of the four frames gets a different damage, must be absent
    // from the frames read and must add one to brokenPackets.
    const QMap<int, Damage> damaged {
        { 3, Damage::OtherLength }, { 5, Damage::NoStopByte }, { 7, Damage::Truncated }, { 9, Damage::TooShort }
    };
    QVERIFY(RadiometricFixtures::writeStartCodeRecording(written, QSize(64, 48), 12, 25, 0, damaged));
    QVERIFY(RadiometricFixtures::runFfmpeg(
        { QStringLiteral("-i"), written, QStringLiteral("-c"), QStringLiteral("copy"), file }));
    // Loops here instead of calling readAll because brokenPackets has to be asked of the same
    // reader afterwards.
    SeekFrameIterate reader(file, 2 * 64 * 48);
    QVector<int> frames;
    QByteArray packet;
    double time = 0.0;
    while (reader.nextTempPacket(packet, time)) {
        const int k = frameOf(time, 25);
        frames.append(k);
        QCOMPARE(packet, TemperatureSeiPacket::lengthPrefixed(RadiometricFixtures::payload(k, 64, 48)));
    }
    QCOMPARE(frames, QVector<int>({ 1, 2, 4, 6, 8, 10, 11 }));
    QCOMPARE(reader.brokenPackets(), 4);
}

void TestSeekFrameIterate::picksTheStreamOfTheBlockSize()
{
    RadiometricFixtures::Recording recording;
    recording.path = path(QStringLiteral("second.mp4"));
    recording.infrared = QSize(256, 192);
    recording.visible = QSize(640, 512);
    recording.frames = 6;
    QVERIFY(RadiometricFixtures::writeSeiRecording(recording));
    // The size alone selects the stream: 98304 bytes fits 256x192 at index 0, and 655360 bytes
    // fits 640x512 at index 1.
    SeekFrameIterate infrared(recording.path, 2 * 256 * 192);
    QCOMPARE(infrared.infraredStreamIndex(), 0);
    SeekFrameIterate visible(recording.path, 2 * 640 * 512);
    QCOMPARE(visible.infraredStreamIndex(), 1);
    QByteArray packet;
    double time = 0.0;
    QVERIFY(!visible.nextTempPacket(packet, time));
    QCOMPARE(readAll(recording.path, 2 * 256 * 192).size(), 5);
    // No stream measures 100x100, so the file opens but yields nothing. A missing file differs in
    // that isOpen is false, and nextTempPacket may still be called and returns false.
    SeekFrameIterate none(recording.path, 2 * 100 * 100);
    QVERIFY(none.isOpen());
    QVERIFY(!none.nextTempPacket(packet, time));
    SeekFrameIterate missing(path(QStringLiteral("missing.mp4")), 2 * 256 * 192);
    QVERIFY(!missing.isOpen());
    QVERIFY(!missing.nextTempPacket(packet, time));
}

void TestSeekFrameIterate::withoutPackets()
{
    const QString file = path(QStringLiteral("plain.mp4"));
    // The clip has the 64x48 size that is asked for below, so the empty result comes from the lack
    // of temperature packets and not from an unmatched size.
    QVERIFY(RadiometricFixtures::runFfmpeg({ QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                                             QStringLiteral("testsrc=size=64x48:rate=25:duration=1"),
                                             QStringLiteral("-c:v"), QStringLiteral("libx264"), file }));
    QVERIFY(readAll(file, 2 * 64 * 48).isEmpty());
}

QTEST_GUILESS_MAIN(TestSeekFrameIterate)
#include "tst_seekframeiterate.moc"
