/*
 * Records short synthetic videos through VideoRecord, then demuxes the files and compares their
 * packets, time stamps and side files with what was fed in. The test itself plays the frame timer:
 * after a start call each onFrameTimer() is one tick, and closeRecord() or the time limit ends the
 * recording before the file is read back. SyntheticSource keeps a copy of the data it hands out,
 * so that the recorded temperature and config bytes can be compared with it. Where wall time
 * matters, BlockedTicks replaces the clock, and late ticks are simulated without waiting.
 */
#include "base/units.h"
#include "filemodel/ffmpegsupport.h"
#include "filemodel/recordingconversion.h"
#include "filemodel/recordingtrailer.h"
#include "media/audiocapture.h"
#include "media/temperatureseipacket.h"
#include "media/videorecord.h"
#include "recordertestsupport.h"

#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

using RecorderTests::ffprobeProblems;

namespace {

// One packet as read from the file, with its times still in the time base of its stream. The bytes
// are a copy, so they outlive the FFmpeg packet they came from.
struct Packet {
    int stream = 0;
    qint64 pts = 0;
    qint64 dts = 0;
    bool key = false;
    QByteArray data;
};

// The whole file in memory. The vectors indexed by stream have one entry for each stream, whatever
// its kind, so that a packet's stream number can index them directly.
struct Demuxed {
    QVector<QSize> videoSizes; // by stream index; empty size for other kinds
    QVector<int> kinds; // AVMediaType by stream index
    QVector<AVRational> timeBases;
    QVector<Packet> packets;
    QVector<double> durations; // seconds, by stream index
    int sampleRate = 0;
    int channels = 0;
};

// Reads the file in stored order, which is what the tests on neighbouring packets rely on. A file
// that can't be opened gives an empty result, so a caller should check the number of streams
// before it indexes one.
Demuxed demux(const QString &path)
{
    Demuxed result;
    FFmpeg::FormatPtr input = FFmpeg::openLocalMedia(path);
    if (!input)
        return result;
    for (unsigned i = 0; i < input->nb_streams; ++i) {
        const AVStream *stream = input->streams[i];
        result.kinds.append(stream->codecpar->codec_type);
        result.videoSizes.append(stream->codecpar->codec_type == AVMEDIA_TYPE_VIDEO
                                     ? QSize(stream->codecpar->width, stream->codecpar->height)
                                     : QSize());
        result.timeBases.append(stream->time_base);
        result.durations.append(0.0);
        if (stream->codecpar->codec_type == AVMEDIA_TYPE_AUDIO) {
            result.sampleRate = stream->codecpar->sample_rate;
            result.channels = stream->codecpar->ch_layout.nb_channels;
        }
    }
    FFmpeg::PacketPtr packet(av_packet_alloc());
    // The loop ends at the end of the file and on a read error alike, so a damaged file shows up
    // as too few packets.
    while (av_read_frame(input.get(), packet.get()) >= 0) {
        result.packets.append({ packet->stream_index, packet->pts, packet->dts, bool(packet->flags & AV_PKT_FLAG_KEY),
                                QByteArray(reinterpret_cast<const char *>(packet->data), packet->size) });
        const AVRational base = input->streams[packet->stream_index]->time_base;
        // The length is summed from the packets instead of taken from the stream header, so it
        // tells how much picture or sound is really stored.
        result.durations[packet->stream_index] += double(packet->duration) * av_q2d(base);
        // Releases the packet's buffer before the next read; the bytes were copied into the
        // QByteArray above.
        av_packet_unref(packet.get());
    }
    return result;
}

// Tells temperature blocks from frame packets by the bytes after the four-byte length. Eleven
// bytes is the size of a block with an empty payload: 4 length, 2 marker, 4 payload size and 1
// closing byte. The size test comes first, so that short packets are never indexed.
bool isTemperaturePacket(const Packet &packet)
{
    return packet.data.size() >= 11 && packet.data[4] == 0x06 && packet.data[5] == 0x05;
}

// Deterministic frames: Y8 and the second stream from the frame number, Y16 a ramp crossing
// 255 -> 256 and holding 00 00 01 sequences, the focal plane at 25.61 (low byte 0x01) or 0.
struct SyntheticSource {
    int width = 0;
    int height = 0;
    int secondWidth = 0;
    int secondHeight = 0;
    int frame = 0;
    QVector<QByteArray> temps;
    QVector<QByteArray> configs;

    // A pure function of the frame number and size. Count i is (i + k) % 600, so frame 2 starts 2,
    // 3, 4 and the ramp shifts by one each frame, which makes a block stored for the wrong frame
    // differ.
    static QByteArray payload(int k, int width, int height)
    {
        std::vector<float> counts(std::size_t(width * height));
        for (std::size_t i = 0; i < counts.size(); ++i)
            counts[i] = float((i + std::size_t(k)) % 600);
        // Multiples of three get 25.61, the numbers after them 0, and the rest a value that grows
        // with k, such as 30.2 for frame 2 and 30.5 for frame 5.
        const float fpa = k % 3 == 0 ? 25.61f : (k % 3 == 1 ? 0.0f : 30.0f + float(k) * 0.1f);
        return TemperatureSeiPacket::livePayload(fpa, counts.data(), int(counts.size()));
    }

    void operator()(uchar *y8, QByteArray &temp, QByteArray &config, uchar *sy, uchar *su, uchar *sv)
    {
        // A diagonal gradient that moves by one grey level per frame; the mask wraps it at 256.
        for (int i = 0; i < width * height; ++i)
            y8[i] = uchar((i % width + i / width + frame) & 0xFF);
        temp = payload(frame, width, height);
        config = "{\"frame\":" + QByteArray::number(frame) + "}";
        // The second stream's planes are null when that stream is off. Its chroma planes hold a
        // quarter of the luma samples each, and 128 is neutral, so the picture is plain grey,
        // starting at 100 for frame 0.
        if (sy) {
            std::memset(sy, 100 + frame % 50, std::size_t(secondWidth * secondHeight));
            std::memset(su, 128, std::size_t(secondWidth * secondHeight / 4));
            std::memset(sv, 128, std::size_t(secondWidth * secondHeight / 4));
        }
        temps.append(temp);
        configs.append(config);
        ++frame;
    }
};

QAudioFormat pcmFormat(int rate, int channels)
{
    return wantedCaptureFormat(rate, channels);
}

// The frame timer as a busy GUI thread delivers it: a tick every tickMs, but the thread is blocked
// for the last blockMs of every second, so the tick due then comes when the block ends.
struct BlockedTicks {
    int tickMs = 40;
    int blockMs = 0;
    qint64 now = 0;

    void next()
    {
        now += tickMs;
        // With blockMs 0 the condition would need a remainder of 1000, which can't occur, so the
        // ticks stay regular.
        if (now % 1000 >= 1000 - blockMs)
            now = (now / 1000 + 1) * 1000;
    }
};

// The plane sizes are fixed, so this callback fits only recordings started with 64 x 48.
void fillGrey(uchar *y, uchar *u, uchar *v)
{
    std::memset(y, 80, 64 * 48);
    std::memset(u, 128, 64 * 48 / 4);
    std::memset(v, 128, 64 * 48 / 4);
}

} // namespace

// Qt Test runs the private slots in the order of declaration and calls a function's _data slot
// first to get its rows. The recordings share one temporary folder, removed with the test object,
// so each test and row needs its own file name.
class TestVideoRecord final : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void bitRate();
    void seiRecording_data();
    void seiRecording();
    void firstBlockWithEveryFrameSampled();
    void sideFileRecordingConverts();
    void timeLimitWithoutSound();
    void framesFollowTheClock_data();
    void framesFollowTheClock();
    void timedRecordingEndsAtItsWallTime_data();
    void timedRecordingEndsAtItsWallTime();
    void soundFollowsTheVideo();
    void radiometricRecordingHasNoSound();
    void basePathAndDir_data();
    void basePathAndDir();

private:
    QString path(const QString &name) const { return m_dir.filePath(name); }
    QTemporaryDir m_dir;
};

void TestVideoRecord::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Lets the recorder's debug category through. timeLimitWithoutSound expects a debug message,
    // and ignoreMessage() fails a test whose message never arrives.
    QLoggingCategory::setFilterRules(QStringLiteral("thermal.media.debug=true"));
}

// The rate grows in proportion to pixels and frame rate: 640 x 512 has 3.2323 times the pixels of
// 352 x 288, and 400000 times that is 1292929.29, cut to a whole number. Twice the frame rate
// gives twice the bits.
void TestVideoRecord::bitRate()
{
    QCOMPARE(videoBitRate(640, 512, 25), qint64(1292929));
    QCOMPARE(videoBitRate(352, 288, 25), qint64(400000));
    QCOMPARE(videoBitRate(352, 288, 50), qint64(800000));
}

void TestVideoRecord::seiRecording_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("second");
    QTest::addColumn<int>("interval");
    for (const QSize size : { QSize(256, 192), QSize(640, 512) }) {
        for (const bool second : { false, true }) {
            for (const int interval : { 2, 5 }) {
                const QByteArray name
                    = QByteArray::number(size.width()) + (second ? " second N=" : " N=") + QByteArray::number(interval);
                QTest::newRow(name.constData()) << size << second << interval;
            }
        }
    }
}

// Records 30 frames with a temperature block at every interval-th frame, then checks each block's
// framing, payload, time and place between the frames. Interval 5 gives blocks for frames 5, 10,
// 15, 20 and 25; frame 0 has none in the stream and is read through firstTempData() instead.
void TestVideoRecord::seiRecording()
{
    QFETCH(QSize, size);
    QFETCH(bool, second);
    QFETCH(int, interval);
    constexpr int kFrames = 30;
    constexpr int kFps = 25;
    const QString file = path(QStringLiteral("sei%1_%2_%3.mp4").arg(size.width()).arg(second).arg(interval));
    auto source = std::make_shared<SyntheticSource>();
    source->width = size.width();
    source->height = size.height();
    source->secondWidth = second ? 320 : 0;
    source->secondHeight = second ? 240 : 0;

    VideoRecord recorder(VideoRecord::TickDriver::Caller, std::make_unique<PushAudioCapture>(pcmFormat(44100, 2)));
    recorder.setSecondStream(second, 320, 240);
    QVERIFY(recorder.startSeiRecord(
        file, size.width(), size.height(),
        [source](uchar *y8, QByteArray &t, QByteArray &c, uchar *sy, uchar *su, uchar *sv) {
            (*source)(y8, t, c, sy, su, sv);
        },
        kFps, interval, 60));
    for (int i = 0; i < kFrames; ++i)
        recorder.onFrameTimer();
    recorder.closeRecord();
    QCOMPARE(recorder.recordState(), 0);
    QCOMPARE(recorder.refusedTempPackets(), 0);
    QCOMPARE(recorder.firstTempData(), source->temps.first());
    QCOMPARE(recorder.firstConfigData(), source->configs.first());
    QCOMPARE(recorder.firstFrameY8().size(), size.width() * size.height());
    QCOMPARE(recorder.firstSecondStreamImage().isNull(), !second);
    if (second) {
        const QImage image = recorder.firstSecondStreamImage();
        QCOMPARE(image.size(), QSize(320, 240));
        // The source paints frame 0 with luma 100. The margin allows for video range conversion,
        // which turns 100 into about 98, and for rounding.
        QVERIFY(qAbs(qGray(image.pixel(10, 10)) - 100) <= 20);
    }
    // The side files exist and stay empty.
    QCOMPARE(QFileInfo(recordingSidePath(file, QStringLiteral(".temp"))).size(), qint64(0));
    QCOMPARE(QFileInfo(recordingSidePath(file, QStringLiteral(".config"))).size(), qint64(0));
    QCOMPARE(ffprobeProblems(file), QString());

    const Demuxed demuxed = demux(file);
    // No audio stream: the second video stream is stream 1.
    QCOMPARE(demuxed.kinds.size(), second ? 2 : 1);
    QCOMPARE(demuxed.videoSizes[0], size);
    if (second) {
        QCOMPARE(demuxed.kinds[1], int(AVMEDIA_TYPE_VIDEO));
        QCOMPARE(demuxed.videoSizes[1], QSize(320, 240));
    }
    // One frame's length in the time base found in the file, so the test doesn't depend on the
    // time scale the muxer chose.
    const qint64 tick = av_rescale_q(1, AVRational { 1, kFps }, demuxed.timeBases[0]);

    QVector<QByteArray> payloads;
    // Frames are counted for each stream by itself, because the packets of both streams are
    // interleaved in the file.
    QVector<int> framesOfStream(demuxed.kinds.size(), 0);
    qint64 lastFramePts = -1;
    for (int i = 0; i < demuxed.packets.size(); ++i) {
        const Packet &packet = demuxed.packets[i];
        if (!isTemperaturePacket(packet)) {
            // Decode order is presentation order; with a second stream a key frame every 10.
            if (packet.stream == 0) {
                QVERIFY(packet.pts > lastFramePts);
                lastFramePts = packet.pts;
            }
            if (second)
                QCOMPARE(packet.key, framesOfStream[packet.stream] % 10 == 0);
            ++framesOfStream[packet.stream];
            continue;
        }
        QCOMPARE(packet.stream, 0);
        // The framing is a big-endian length, two marker bytes, a little-endian payload size n,
        // the payload and a closing 0x80. The length leaves out its own four bytes, so it is n + 7
        // in a packet of n + 11 bytes. The payload starts at byte 10.
        const int n = int(readU32LE(packet.data.constData() + 6));
        QCOMPARE(packet.data.size(), n + 11);
        QCOMPARE(readU32BE(packet.data.constData()), quint32(n + 7));
        QCOMPARE(quint8(packet.data.back()), quint8(0x80));
        QVERIFY(!packet.key);
        // The number of blocks seen so far gives the frame this one belongs to: with interval 5
        // the first block is for frame 5, the second for frame 10. A missing or swapped block
        // therefore fails at the time stamp check.
        const int k = interval * (payloads.size() + 1);
        payloads.append(packet.data.mid(10, n));
        // A block is stamped one time base unit before its frame, so it never shares a
        // presentation time with a frame.
        QCOMPARE(packet.pts, k * tick - 1);
        // dts between the neighbouring frame packets of the main stream.
        qint64 before = std::numeric_limits<qint64>::min();
        // Packets of the second stream may lie in between, so the search goes on to the nearest
        // packet of stream 0. Decode times must rise strictly within one stream, and the block has
        // to fit into the gap.
        for (int j = i - 1; j >= 0; --j) {
            if (demuxed.packets[j].stream == 0) {
                before = demuxed.packets[j].dts;
                break;
            }
        }
        QVERIFY(packet.dts > before);
        for (int j = i + 1; j < demuxed.packets.size(); ++j) {
            if (demuxed.packets[j].stream == 0) {
                QVERIFY(packet.dts < demuxed.packets[j].dts);
                break;
            }
        }
    }
    QCOMPARE(framesOfStream[0], kFrames);
    if (second)
        QCOMPARE(framesOfStream[1], kFrames);
    QVector<QByteArray> expected;
    // The expected blocks start at the first interval, not at frame 0, and the last one is the
    // highest multiple below 30.
    for (int k = interval; k < kFrames; k += interval)
        expected.append(source->temps[k]);
    QCOMPARE(payloads.size(), expected.size());
    QVERIFY(payloads == expected);
}

// With N = 1 every packet is an insertion point, and blocks wait before the first frame packet
// comes out: the first block goes right after frame 0's packet.
void TestVideoRecord::firstBlockWithEveryFrameSampled()
{
    const QString file = path(QStringLiteral("n1.mp4"));
    auto source = std::make_shared<SyntheticSource>();
    source->width = 64;
    source->height = 48;
    VideoRecord recorder(VideoRecord::TickDriver::Caller, std::make_unique<PushAudioCapture>(pcmFormat(44100, 2)));
    QVERIFY(recorder.startSeiRecord(
        file, 64, 48,
        [source](uchar *y8, QByteArray &t, QByteArray &c, uchar *sy, uchar *su, uchar *sv) {
            (*source)(y8, t, c, sy, su, sv);
        },
        25, 1, 60));
    for (int i = 0; i < 12; ++i)
        recorder.onFrameTimer();
    recorder.closeRecord();
    QCOMPARE(recorder.refusedTempPackets(), 0);
    QCOMPARE(ffprobeProblems(file), QString());
    const Demuxed demuxed = demux(file);
    QVERIFY(demuxed.packets.size() >= 2);
    QVERIFY(!isTemperaturePacket(demuxed.packets[0]));
    QVERIFY(isTemperaturePacket(demuxed.packets[1]));
    // The block takes the very next decode time after frame 0, the smallest step that keeps the
    // times rising.
    QCOMPARE(demuxed.packets[1].dts, demuxed.packets[0].dts + 1);
    QVERIFY(demuxed.packets[1].pts >= demuxed.packets[1].dts);
    QCOMPARE(demuxed.packets[1].data.mid(10, source->temps[1].size()), source->temps[1]);
    int blocks = 0;
    for (const Packet &packet : demuxed.packets)
        blocks += isTemperaturePacket(packet) ? 1 : 0;
    QCOMPARE(blocks, 11); // frames 1 to 11
}

void TestVideoRecord::sideFileRecordingConverts()
{
    constexpr int kFamilyB = 4; // 640 x 512
    const QString file = path(QStringLiteral("VIDEO20240305101112.mp4"));
    auto source = std::make_shared<SyntheticSource>();
    source->width = 640;
    source->height = 512;
    VideoRecord recorder(VideoRecord::TickDriver::Caller, std::make_unique<PushAudioCapture>(pcmFormat(44100, 2)));
    QVERIFY(recorder.startSideFileRecord(
        file, 640, 512,
        [source](uchar *y8, QByteArray &t, QByteArray &c, uchar *sy, uchar *su, uchar *sv) {
            (*source)(y8, t, c, sy, su, sv);
        },
        25, 3, 60));
    for (int i = 0; i < 20; ++i)
        recorder.onFrameTimer();
    recorder.closeRecord();
    QCOMPARE(ffprobeProblems(file), QString());
    QByteArray temps;
    QByteArray configs;
    QVector<int> sizes;
    for (int k = 0; k < 20; k += 3) {
        temps += source->temps[k];
        configs += source->configs[k];
        // tempBlockSizes() is compared with the lengths of the config records, not of the
        // temperature blocks. They vary: frame 9 gives 11 bytes and frame 12 gives 12. Without
        // these lengths the joined .config file couldn't be cut into records again.
        sizes.append(source->configs[k].size());
    }
    QCOMPARE(recorder.tempBlockSizes(), sizes);
    QFile temp(recordingSidePath(file, QStringLiteral(".temp")));
    QFile config(recordingSidePath(file, QStringLiteral(".config")));
    QVERIFY(temp.open(QIODevice::ReadOnly) && config.open(QIODevice::ReadOnly));
    QVERIFY(temp.readAll() == temps);
    QCOMPARE(config.readAll(), configs);
    // The test gives up its own handles before the conversion works on the same files.
    temp.close();
    config.close();
    // One packet per frame: this mode puts neither sound nor temperature blocks into the video
    // file.
    QCOMPARE(demux(file).packets.size(), 20);

    RecordingConversionInput input;
    input.devType = kFamilyB;
    input.mp4Path = file;
    input.recordLengths = recorder.tempBlockSizes();
    input.preview = QImage(32, 24, QImage::Format_RGB888);
    input.preview.fill(Qt::gray);
    input.seconds = 1;
    QCOMPARE(convertRecording(input), ConversionResult::Success);
    QFile ktr(recordingSidePath(file, QStringLiteral(".ktr")));
    QVERIFY(ktr.open(QIODevice::ReadOnly));
    RecordingTrailer trailer;
    QVERIFY(walkRecordingTrailer(ktr, RecordingKind::FamilyB, RecordingLayout::RawFirst, trailer));
    QCOMPARE(trailer.recordLengths.size(), sizes.size());
    QCOMPARE(trailer.rawFrames.length, qint64(temps.size()));
    const qint64 frameBytes = source->temps[0].size();
    // Indexes count records, not video frames. With interval 3, raw frame 2 is video frame 6 and
    // record 1 is video frame 3.
    QVERIFY(readRawFrame(ktr, trailer, 2, frameBytes) == source->temps[6]);
    QCOMPARE(readRecord(ktr, trailer, 1), source->configs[3]);
}

// A limit of 10 seconds at 25 fps is 250 frames. Without a microphone the frames alone must
// trigger it, so tick 249 still records and tick 250 closes. No clock is set here, and each tick
// gives one frame however fast the loop runs.
void TestVideoRecord::timeLimitWithoutSound()
{
    const QString file = path(QStringLiteral("limit.mp4"));
    VideoRecord recorder(VideoRecord::TickDriver::Caller,
                         std::make_unique<PushAudioCapture>(QAudioFormat())); // no microphone
    QSignalSpy over(&recorder, &VideoRecord::recordOver);
    QSignalSpy duration(&recorder, &VideoRecord::onDurationChanged);
    QVERIFY(recorder.startRecord(
        file, 64, 48,
        [](uchar *y, uchar *u, uchar *v) {
            std::memset(y, 80, 64 * 48);
            std::memset(u, 100, 64 * 48 / 4);
            std::memset(v, 150, 64 * 48 / 4);
        },
        25, 10));
    for (int i = 0; i < 249; ++i)
        recorder.onFrameTimer();
    QCOMPARE(recorder.recordState(), 1);
    // The expected message has to be registered before the tick that logs it.
    QTest::ignoreMessage(QtDebugMsg, "定时录像完成 250");
    recorder.onFrameTimer();
    QElapsedTimer closed;
    closed.start();
    QCOMPARE(recorder.recordState(), 0);
    // The state changes within the tick, but recordOver comes later through the event loop, about
    // 90 ms or more afterwards. Code that waits for the signal must therefore keep its event loop
    // running.
    QCOMPARE(over.count(), 0);
    QVERIFY(over.wait(2000));
    QVERIFY(closed.elapsed() >= 90);
    QCOMPARE(duration.count(), 250);
    QCOMPARE(duration.last().at(0).toLongLong(), 10);
    QCOMPARE(duration.last().at(1).toLongLong(), 250);
    QCOMPARE(ffprobeProblems(file), QString());
    const Demuxed demuxed = demux(file);
    QCOMPARE(demuxed.kinds.size(), 1); // no microphone, no audio stream
    QCOMPARE(demuxed.packets.size(), 250);
}

void TestVideoRecord::framesFollowTheClock_data()
{
    QTest::addColumn<int>("fps");
    QTest::addColumn<int>("tickMs");
    QTest::addColumn<int>("blockMs");
    QTest::addColumn<bool>("sideFiles");
    QTest::newRow("on time") << 25 << 40 << 0 << false;
    QTest::newRow("30 fps on 33 ms ticks") << 30 << 33 << 0 << false;
    QTest::newRow("blocked 400 ms a second") << 25 << 40 << 400 << false;
    QTest::newRow("30 fps blocked 700 ms a second") << 30 << 33 << 700 << false;
    QTest::newRow("side files, blocked 400 ms a second") << 25 << 40 << 400 << true;
}

// However late the ticks come, the file holds the frames of the wall time it was recorded in.
void TestVideoRecord::framesFollowTheClock()
{
    QFETCH(int, fps);
    QFETCH(int, tickMs);
    QFETCH(int, blockMs);
    QFETCH(bool, sideFiles);
    constexpr int kSeconds = 3;
    constexpr int kEvery = 3;
    const QString file = path(QStringLiteral("clock_%1_%2_%3_%4.mp4").arg(fps).arg(tickMs).arg(blockMs).arg(sideFiles));
    VideoRecord recorder(VideoRecord::TickDriver::Caller, std::make_unique<PushAudioCapture>(QAudioFormat()));
    BlockedTicks ticks { tickMs, blockMs };
    // The recorder reads its time from the simulated ticks, so the run needs no real waiting and
    // gives the same times on each run.
    recorder.setClock([&ticks] { return ticks.now; });
    auto source = std::make_shared<SyntheticSource>();
    source->width = 64;
    source->height = 48;
    if (sideFiles) {
        QVERIFY(recorder.startSideFileRecord(
            file, 64, 48,
            [source](uchar *y8, QByteArray &t, QByteArray &c, uchar *sy, uchar *su, uchar *sv) {
                (*source)(y8, t, c, sy, su, sv);
            },
            fps, kEvery, 60));
    } else {
        QVERIFY(recorder.startRecord(file, 64, 48, fillGrey, fps, 60));
    }
    qint64 wallMs = 0;
    // The clock moves before each tick, and wallMs keeps the last tick that was delivered. With 33
    // ms ticks that is 2970, so at 30 fps 89 frames are expected, not 90.
    for (ticks.next(); ticks.now <= kSeconds * 1000; ticks.next()) {
        recorder.onFrameTimer();
        wallMs = ticks.now;
    }
    recorder.closeRecord();

    QCOMPARE(ffprobeProblems(file), QString());
    const Demuxed demuxed = demux(file);
    const int frames = demuxed.packets.size();
    const qint64 expected = wallMs * fps / 1000;
    // Regular ticks may be off by one frame through rounding; with blocks, one frame for each
    // simulated second is allowed.
    const int tolerance = blockMs > 0 ? kSeconds : 1;
    QVERIFY2(qAbs(frames - expected) <= tolerance,
             qPrintable(QStringLiteral("%1 frames in %2 ms").arg(frames).arg(wallMs)));
    // One slot after the other: the time line has no gap.
    QVector<qint64> pts;
    for (const Packet &packet : demuxed.packets)
        pts.append(packet.pts);
    // Packets are stored in decode order, which need not be the order of presentation, so the
    // times are sorted before their distances are measured.
    std::sort(pts.begin(), pts.end());
    const qint64 slot = av_rescale_q(1, AVRational { 1, fps }, demuxed.timeBases[0]);
    for (int i = 1; i < pts.size(); ++i)
        QCOMPARE(pts[i] - pts[i - 1], slot);
    if (sideFiles) {
        // Repeated frames carry their temperature records too.
        const int records = (frames + kEvery - 1) / kEvery;
        QCOMPARE(recorder.tempBlockSizes().size(), records);
        QCOMPARE(QFileInfo(recordingSidePath(file, QStringLiteral(".temp"))).size(),
                 qint64(records) * source->temps.first().size());
    }
}

void TestVideoRecord::timedRecordingEndsAtItsWallTime_data()
{
    QTest::addColumn<int>("fps");
    QTest::addColumn<int>("tickMs");
    QTest::addColumn<int>("blockMs");
    QTest::newRow("on time") << 30 << 33 << 0;
    QTest::newRow("blocked 500 ms a second") << 25 << 40 << 500;
    QTest::newRow("30 fps blocked 700 ms a second") << 30 << 33 << 700;
}

// The limit has to hold in both measures: the recording stops within one tick of two seconds, and
// the file holds exactly the frames of two seconds. When the last tick comes after a block, it
// must fill the missing frames but not go past the limit.
void TestVideoRecord::timedRecordingEndsAtItsWallTime()
{
    QFETCH(int, fps);
    QFETCH(int, tickMs);
    QFETCH(int, blockMs);
    constexpr int kLimitSeconds = 2;
    const QString file = path(QStringLiteral("timed_%1_%2.mp4").arg(fps).arg(blockMs));
    VideoRecord recorder(VideoRecord::TickDriver::Caller, std::make_unique<PushAudioCapture>(QAudioFormat()));
    BlockedTicks ticks { tickMs, blockMs };
    recorder.setClock([&ticks] { return ticks.now; });
    QSignalSpy over(&recorder, &VideoRecord::recordOver);
    QSignalSpy duration(&recorder, &VideoRecord::onDurationChanged);
    QVERIFY(recorder.startRecord(file, 64, 48, fillGrey, fps, kLimitSeconds));
    // The second condition ends the loop at three times the limit, so a recorder that never stops
    // fails the test instead of hanging it.
    while (recorder.recordState() == 1 && ticks.now < 3 * kLimitSeconds * 1000) {
        ticks.next();
        recorder.onFrameTimer();
    }
    QCOMPARE(recorder.recordState(), 0);
    QVERIFY2(qAbs(ticks.now - kLimitSeconds * 1000) < tickMs, qPrintable(QString::number(ticks.now)));
    QVERIFY(over.wait(2000));
    QCOMPARE(duration.last().at(0).toLongLong(), qlonglong(kLimitSeconds));
    QCOMPARE(duration.last().at(1).toLongLong(), qlonglong(kLimitSeconds * fps));
    QCOMPARE(demux(file).packets.size(), kLimitSeconds * fps);
}

// 48 kHz mono pushed after every frame: the AAC stream lasts as long as the video within one
// frame, and the limit closes the recording when the captured samples reach it.
void TestVideoRecord::soundFollowsTheVideo()
{
    const QString file = path(QStringLiteral("sound.mp4"));
    auto capture = std::make_unique<PushAudioCapture>(pcmFormat(48000, 1));
    // The recorder takes ownership of the capture, so the plain pointer is taken before the move
    // and is valid only as long as the recorder lives.
    PushAudioCapture *microphone = capture.get();
    VideoRecord recorder(VideoRecord::TickDriver::Caller, std::move(capture));
    QSignalSpy over(&recorder, &VideoRecord::recordOver);
    QVERIFY(recorder.startRecord(
        file, 64, 48, [](uchar *y, uchar *, uchar *) { std::memset(y, 60, 64 * 48); }, 25, 2));
    // These 9600 bytes are 4800 samples, or 100 ms. If they counted, the two seconds of 96000
    // samples would be reached after 48 pushes, below the 50 ticks demanded further down.
    microphone->push(QByteArray(9600, '\x10')); // before the first frame: dropped
    // 1920 samples of two bytes are 40 ms at 48 kHz, exactly one frame at 25 fps, so sound and
    // picture grow at the same pace.
    QByteArray tone(1920 * 2, '\0');
    for (int i = 0; i < 1920; ++i)
        reinterpret_cast<qint16 *>(tone.data())[i] = qint16(8000.0 * std::sin(i * 0.05));
    int ticks = 0;
    while (recorder.recordState() == 1 && ticks < 100) {
        recorder.onFrameTimer();
        microphone->push(tone);
        ++ticks;
    }
    QCOMPARE(recorder.recordState(), 0);
    // Two seconds are 50 ticks. Each tone is pushed after its frame, so the limit may be noticed a
    // little later, and two more ticks are allowed.
    QVERIFY2(ticks >= 50 && ticks <= 52, qPrintable(QString::number(ticks)));
    QVERIFY(over.wait(2000));
    QCOMPARE(ffprobeProblems(file), QString());
    const Demuxed demuxed = demux(file);
    QCOMPARE(demuxed.kinds.size(), 2);
    QCOMPARE(demuxed.kinds[1], int(AVMEDIA_TYPE_AUDIO));
    // The capture delivers 48000 Hz, so this also shows that the sound was resampled on its way
    // into the file.
    QCOMPARE(demuxed.sampleRate, 44100);
    const double video = demuxed.durations[0];
    const double audio = demuxed.durations[1];
    QVERIFY2(std::abs(video - audio) <= 1.0 / 25.0 + 1e-6,
             qPrintable(QStringLiteral("video %1 s, audio %2 s").arg(video).arg(audio)));
}

// The capture has a valid format here, unlike in the tests without a microphone, so the missing
// audio stream comes from the kind of recording and not from a missing device.
void TestVideoRecord::radiometricRecordingHasNoSound()
{
    const QString file = path(QStringLiteral("quiet.mp4"));
    auto capture = std::make_unique<PushAudioCapture>(pcmFormat(44100, 2));
    PushAudioCapture *microphone = capture.get();
    VideoRecord recorder(VideoRecord::TickDriver::Caller, std::move(capture));
    auto source = std::make_shared<SyntheticSource>();
    source->width = 64;
    source->height = 48;
    QVERIFY(recorder.startSeiRecord(
        file, 64, 48,
        [source](uchar *y8, QByteArray &t, QByteArray &c, uchar *sy, uchar *su, uchar *sv) {
            (*source)(y8, t, c, sy, su, sv);
        },
        25, 2, 60));
    QVERIFY(!microphone->isRunning());
    recorder.onFrameTimer();
    recorder.closeRecord();
    QCOMPARE(demux(file).kinds, QVector<int> { AVMEDIA_TYPE_VIDEO });
}

// Only a dot in the last part of the path starts an extension, and only the last such dot counts:
// "dir.x/name" stays whole, while "dir/a.b.mp4" loses just ".mp4".
void TestVideoRecord::basePathAndDir_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("dir");
    QTest::newRow("dot in the folder") << "dir.x/name"
                                       << "dir.x/name"
                                       << "dir.x";
    QTest::newRow("two dots in the name") << "dir/a.b.mp4"
                                          << "dir/a.b"
                                          << "dir";
    QTest::newRow("plain") << "dir/name.mp4"
                           << "dir/name"
                           << "dir";
}

void TestVideoRecord::basePathAndDir()
{
    QFETCH(QString, file);
    QFETCH(QString, base);
    QFETCH(QString, dir);
    const QString root = path(QStringLiteral("missing"));
    VideoRecord recorder(VideoRecord::TickDriver::Caller, std::make_unique<PushAudioCapture>(QAudioFormat()));
    // The folder does not exist: the start fails and releases everything, the path stays.
    QVERIFY(!recorder.startRecord(root + QLatin1Char('/') + file, 64, 48, {}, 25, 10));
    QCOMPARE(recorder.recordState(), 0);
    QCOMPARE(recorder.recordBasePath(), root + QLatin1Char('/') + base);
    QCOMPARE(recorder.recordDir(), root + QLatin1Char('/') + dir);
    // recordingSidePath() must cut the name in the same way as the recorder, or the side files
    // would be looked for under another name than they were written.
    QCOMPARE(recordingSidePath(root + QLatin1Char('/') + file, QStringLiteral(".temp")),
             recorder.recordBasePath() + QStringLiteral(".temp"));
}

QTEST_MAIN(TestVideoRecord)
#include "tst_videorecord.moc"
