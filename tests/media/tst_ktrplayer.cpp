#include "filemodel/ffmpegsupport.h"
#include "media/ktrplayer.h"
#include "radiometricfixtures.h"

#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <atomic>
#include <cmath>
#include <mutex>
#include <vector>

namespace {

constexpr int kFps = 25;

struct Emitted {
    QByteArray pixels;
    float fpa = 0.0f;
    double time = 0.0;
};

// Collects the player's blocks on the play thread (direct connection), optionally slowly.
class BlockSink final : public QObject {
public:
    explicit BlockSink(KtrPlayer *player, int delayMs = 0)
        : m_delayMs(delayMs)
    {
        connect(
            player, &KtrPlayer::sendIrTempY16Data, this,
            [this](const QByteArray &pixels, float fpa, double time) {
                {
                    std::lock_guard<std::mutex> locker(m_mutex);
                    m_blocks.push_back({ pixels, fpa, time });
                }
                if (m_delayMs > 0 && m_blocks.size() == 1)
                    QThread::msleep(unsigned(m_delayMs));
            },
            Qt::DirectConnection);
    }
    // A list of its own: one sharing the sink's data would race with the next append.
    QVector<Emitted> blocks() const
    {
        std::lock_guard<std::mutex> locker(m_mutex);
        return QVector<Emitted>(m_blocks.begin(), m_blocks.end());
    }

private:
    int m_delayMs = 0;
    mutable std::mutex m_mutex;
    std::vector<Emitted> m_blocks;
};

float fpaOfBlock(const QByteArray &block)
{
    return float((uchar(block[0]) | uchar(block[1]) << 8) / 100.0);
}

// Checks that each emitted block is the one recorded for the frame it came with.
void verifyPairing(const QVector<Emitted> &blocks, QSize ir, QVector<int> *frames)
{
    for (const Emitted &emitted : blocks) {
        const int k = int(std::lround(emitted.time * kFps));
        QVERIFY(std::fabs(emitted.time * kFps - k) < 1e-6);
        const QByteArray block = RadiometricFixtures::block(k, ir.width(), ir.height());
        QCOMPARE(emitted.pixels, block.mid(8));
        QCOMPARE(emitted.fpa, fpaOfBlock(block));
        frames->append(k);
    }
}

QImage directFrame(const QString &path, int stream, int index)
{
    FFmpeg::FormatPtr input = FFmpeg::openLocalMedia(path);
    FFmpeg::CodecPtr codec = FFmpeg::openDecoder(input.get(), stream);
    FFmpeg::PacketPtr packet(av_packet_alloc());
    FFmpeg::FramePtr frame(av_frame_alloc());
    FFmpeg::FrameConverter converter;
    int decoded = 0;
    while (av_read_frame(input.get(), packet.get()) >= 0) {
        if (packet->stream_index == stream && avcodec_send_packet(codec.get(), packet.get()) >= 0) {
            while (avcodec_receive_frame(codec.get(), frame.get()) >= 0) {
                if (decoded++ == index)
                    return converter.toRgb888(frame.get()).copy();
            }
        }
        av_packet_unref(packet.get());
    }
    return QImage();
}

// The luma planes of every frame of the stream, decoded straight from the file (temperature
// packets left out, by the player's size rule), and the number of key frames the stream holds.
QVector<QByteArray> directLuma(const QString &path, int stream, int *keyFrames)
{
    FFmpeg::FormatPtr input = FFmpeg::openLocalMedia(path);
    FFmpeg::CodecPtr codec = FFmpeg::openDecoder(input.get(), stream);
    FFmpeg::PacketPtr packet(av_packet_alloc());
    FFmpeg::FramePtr frame(av_frame_alloc());
    const AVCodecParameters *parameters = input->streams[stream]->codecpar;
    const int temperatureSize = 2 * parameters->width * parameters->height;
    QVector<QByteArray> planes;
    *keyFrames = 0;
    const auto receive = [&]() {
        while (avcodec_receive_frame(codec.get(), frame.get()) >= 0) {
            QByteArray plane;
            for (int row = 0; row < frame->height; ++row)
                plane.append(reinterpret_cast<const char *>(frame->data[0] + row * frame->linesize[0]), frame->width);
            planes.append(plane);
        }
    };
    while (av_read_frame(input.get(), packet.get()) >= 0) {
        if (packet->stream_index == stream && packet->size < temperatureSize) {
            *keyFrames += (packet->flags & AV_PKT_FLAG_KEY) ? 1 : 0;
            if (avcodec_send_packet(codec.get(), packet.get()) >= 0)
                receive();
        }
        av_packet_unref(packet.get());
    }
    avcodec_send_packet(codec.get(), nullptr);
    receive();
    return planes;
}

} // namespace

// The player's signals again on the test's thread: emissions from the player's threads arrive
// queued, so spies on the relay are never written by those threads.
class PlayerSignals final : public QObject {
    Q_OBJECT
public:
    explicit PlayerSignals(KtrPlayer *player)
    {
        connect(player, &KtrPlayer::sendY8data, this, &PlayerSignals::sendY8data);
        connect(player, &KtrPlayer::showVImg, this, &PlayerSignals::showVImg);
        connect(player, &KtrPlayer::positionChanged, this, &PlayerSignals::positionChanged);
        connect(player, &KtrPlayer::playStateChanged, this, &PlayerSignals::playStateChanged);
        connect(player, &KtrPlayer::seekFailed, this, &PlayerSignals::seekFailed);
    }

signals:
    void sendY8data(QByteArray y8, int size);
    void showVImg(QImage img);
    void positionChanged(double position);
    void playStateChanged(int state);
    void seekFailed(double position);
};

// Takes the player's luma planes on its own thread, slowly, and counts those that changed while
// it held them.
class LumaReceiver final : public QObject {
    Q_OBJECT
public:
    std::atomic<int> unstable { 0 };
    std::atomic<int> received { 0 };

public slots:
    // Keeps its own reference to the frame, as the analysis worker does.
    void take(QByteArray y8, int size)
    {
        const QByteArray copy(y8.constData(), y8.size());
        QThread::msleep(5);
        if (copy != y8 || size != y8.size())
            ++unstable;
        ++received;
    }
};

class TestKtrPlayer final : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void infraredChoice();
    void everyBlockWithItsFrame();
    void firstBlockOnlyAtZero();
    void malformedPacketsDropped();
    void slowConsumerLosesLaterBlocks();
    void visibleFrames();
    void seeksAndEnd();
    void seekLandsOnAskedFrame_data();
    void seekLandsOnAskedFrame();
    void successiveSeeksEndWhereAsked();
    void failedSeekIsReported();
    void lifetime();
    void refusals();

private:
    QString path(const QString &name) const { return m_dir.filePath(name); }
    QTemporaryDir m_dir;
    RadiometricFixtures::Recording m_recording;
    QString m_oneKeyFrame; // 64 x 48, 120 frames at 25 fps, one key frame
};

void TestKtrPlayer::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_recording.path = path(QStringLiteral("pair.mp4"));
    m_recording.infrared = QSize(64, 48);
    m_recording.visible = QSize(320, 240);
    m_recording.noisyVisible = true;
    m_recording.frames = 30;
    QVERIFY(RadiometricFixtures::writeSeiRecording(m_recording));
    m_oneKeyFrame = path(QStringLiteral("onekey.mp4"));
    QVERIFY(RadiometricFixtures::writeOneKeyFrameRecording(m_oneKeyFrame, QSize(64, 48), 120, kFps));
}

void TestKtrPlayer::infraredChoice()
{
    RadiometricFixtures::Recording larger;
    larger.path = path(QStringLiteral("larger.mp4"));
    larger.infrared = QSize(640, 512);
    larger.visible = QSize(256, 192);
    larger.frames = 3;
    QVERIFY(RadiometricFixtures::writeSeiRecording(larger));
    KtrPlayer player;
    QVERIFY(player.openMedia(larger.path));
    QCOMPARE(player.infraredStreamIndex(), 1);
    QCOMPARE(player.visibleStreamIndex(), 0);
    player.stop();
    QVERIFY(player.openMedia(m_recording.path));
    QCOMPARE(player.infraredStreamIndex(), 0);
    QCOMPARE(player.visibleStreamIndex(), 1);
    player.stop();

    const QString equal = path(QStringLiteral("equal.mp4"));
    const QString source = QStringLiteral("testsrc=size=64x48:rate=25:duration=0.4");
    QVERIFY(RadiometricFixtures::runFfmpeg(
        { QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), source, QStringLiteral("-f"),
          QStringLiteral("lavfi"), QStringLiteral("-i"), source, QStringLiteral("-map"), QStringLiteral("0"),
          QStringLiteral("-map"), QStringLiteral("1"), QStringLiteral("-c:v"), QStringLiteral("libx264"), equal }));
    QVERIFY(player.openMedia(equal));
    QCOMPARE(player.infraredStreamIndex(), 0);
    QCOMPARE(player.visibleStreamIndex(), 1);
}

// The whole recording played: frame 0 with the opener's block (behind the encoder's own SEI),
// every later frame with its own, in order; then the rewind shows frame 0 with it again.
void TestKtrPlayer::everyBlockWithItsFrame()
{
    KtrPlayer player;
    BlockSink sink(&player);
    PlayerSignals relay(&player);
    QSignalSpy y8(&relay, &PlayerSignals::sendY8data);
    const QSize ir = m_recording.infrared;
    player.setFirstTempBlock(RadiometricFixtures::block(0, ir.width(), ir.height()));
    QVERIFY(player.openMedia(m_recording.path));
    player.startPlay();
    QCOMPARE(player.playState(), 2);
    QTRY_VERIFY(!sink.blocks().isEmpty());
    player.paly();
    QTRY_VERIFY_WITH_TIMEOUT(sink.blocks().size() >= m_recording.frames + 1, 10000);
    QTRY_COMPARE(player.playState(), 2);
    QVector<int> frames;
    verifyPairing(sink.blocks(), ir, &frames);
    QVector<int> expected;
    for (int k = 0; k < m_recording.frames; ++k)
        expected.append(k);
    expected.append(0);
    QCOMPARE(frames, expected);
    QCOMPARE(player.droppedBlocks(), qint64(0));
    QCOMPARE(player.brokenPackets(), 0);
    QVERIFY(!y8.isEmpty());
    QCOMPARE(y8.last().at(1).toInt(), ir.width() * ir.height());
    QCOMPARE(y8.last().at(0).toByteArray().size(), ir.width() * ir.height());
}

void TestKtrPlayer::firstBlockOnlyAtZero()
{
    KtrPlayer player;
    BlockSink sink(&player);
    const QSize ir = m_recording.infrared;
    player.setFirstTempBlock(QByteArray(8 + 2 * ir.width() * ir.height(), '\x07'));
    QVERIFY(player.openMedia(m_recording.path));
    player.startPlay();
    QTRY_COMPARE(sink.blocks().size(), 1);
    QCOMPARE(sink.blocks().first().pixels, QByteArray(2 * ir.width() * ir.height(), '\x07'));
    // Paused seeks show one frame each; only the one to 0 gets the first block again.
    player.setPosition(0.6);
    QTRY_VERIFY(sink.blocks().size() >= 2);
    QTest::qWait(200);
    player.setPosition(0.0);
    QTRY_VERIFY(sink.blocks().size() >= 3);
    QTest::qWait(200);
    const QVector<Emitted> blocks = sink.blocks();
    int firstBlocks = 0;
    for (const Emitted &emitted : blocks) {
        if (emitted.pixels.startsWith("\x07\x07"))
            ++firstBlocks;
        else
            QCOMPARE(emitted.pixels,
                     RadiometricFixtures::pixels(int(std::lround(emitted.time * kFps)), ir.width(), ir.height()));
    }
    QCOMPARE(firstBlocks, 2);
    QCOMPARE(blocks.last().time, 0.0);
    player.clearFirstTempBlock();
    player.setPosition(0.6);
    QTest::qWait(200);
    player.setPosition(0.0);
    QTest::qWait(300);
    int later = 0;
    for (const Emitted &emitted : sink.blocks())
        later += emitted.pixels.startsWith("\x07\x07") ? 1 : 0;
    QCOMPARE(later, 2);
}

// Malformed temperature packets never reach the decoder: they are counted, their frames get no
// block, and every other frame keeps its own (played from a copy that ffmpeg remuxed).
void TestKtrPlayer::malformedPacketsDropped()
{
    using RadiometricFixtures::Damage;
    const QString file = path(QStringLiteral("malformed.mp4"));
    const QSize ir(64, 48);
    const QMap<int, Damage> damaged {
        { 3, Damage::OtherLength }, { 5, Damage::NoStopByte }, { 7, Damage::Truncated }, { 9, Damage::TooShort }
    };
    QVERIFY(RadiometricFixtures::writeStartCodeRecording(file, ir, 12, kFps, 0, damaged));
    const QString copy = path(QStringLiteral("malformed_copy.mp4"));
    QVERIFY(RadiometricFixtures::runFfmpeg(
        { QStringLiteral("-i"), file, QStringLiteral("-c"), QStringLiteral("copy"), copy }));
    KtrPlayer player;
    BlockSink sink(&player);
    player.setFirstTempBlock(RadiometricFixtures::block(0, ir.width(), ir.height()));
    QVERIFY(player.openMedia(copy));
    player.startPlay();
    QTRY_VERIFY(!sink.blocks().isEmpty());
    player.paly();
    QTRY_VERIFY_WITH_TIMEOUT(sink.blocks().size() >= 9, 10000);
    QTRY_COMPARE(player.playState(), 2);
    QVector<int> frames;
    verifyPairing(sink.blocks(), ir, &frames);
    QCOMPARE(frames, QVector<int>({ 0, 1, 2, 4, 6, 8, 10, 11, 0 }));
    // Four on every pass over the file; the return to frame 0 reads it again from its start.
    QVERIFY(player.brokenPackets() >= 4);
    QCOMPARE(player.brokenPackets() % 4, 0);
}

// A consumer that holds the play thread lets the read thread fill the ring: later blocks are
// lost, and the frames they belonged to get none, while every block given out is still its
// frame's own.
void TestKtrPlayer::slowConsumerLosesLaterBlocks()
{
    RadiometricFixtures::Recording fast;
    fast.path = path(QStringLiteral("fast.mp4"));
    fast.infrared = QSize(32, 24);
    fast.fps = 100;
    fast.frames = 200;
    QVERIFY(RadiometricFixtures::writeSeiRecording(fast));
    KtrPlayer player;
    BlockSink sink(&player, 1500);
    QVERIFY(player.openMedia(fast.path));
    player.startPlay();
    player.paly();
    QTRY_VERIFY_WITH_TIMEOUT(player.playState() == 2 && sink.blocks().size() > 1, 15000);
    QVERIFY(player.droppedBlocks() > 0);
    QVector<int> frames;
    for (const Emitted &emitted : sink.blocks()) {
        const int k = int(std::lround(emitted.time * fast.fps));
        QCOMPARE(emitted.pixels, RadiometricFixtures::pixels(k, 32, 24));
        frames.append(k);
    }
    QVERIFY(frames.size() < fast.frames - 1);
    QVERIFY(std::is_sorted(frames.begin(), frames.end()));
}

// Key frames of the visible stream far above twice the infrared pixel count are decoded like
// every other packet.
void TestKtrPlayer::visibleFrames()
{
    QVector<QImage> direct;
    for (int k = 0; k < m_recording.frames; ++k)
        direct.append(directFrame(m_recording.path, 1, k));
    const QSize ir = m_recording.infrared;
    for (const bool nv12 : { false, true }) {
        KtrPlayer player;
        PlayerSignals relay(&player);
        QSignalSpy images(&relay, &PlayerSignals::showVImg);
        player.setVisibleNv12Layout(nv12);
        player.setFirstTempBlock(RadiometricFixtures::block(0, ir.width(), ir.height()));
        QVERIFY(player.openMedia(m_recording.path));
        player.startPlay();
        QTRY_VERIFY(!images.isEmpty());
        player.paly();
        QTRY_VERIFY_WITH_TIMEOUT(images.size() >= 20, 5000);
        player.stop();
        int next = 0;
        for (const QList<QVariant> &emitted : qAsConst(images)) {
            const QImage shown = emitted.first().value<QImage>();
            QCOMPARE(shown.size(), m_recording.visible);
            QCOMPARE(shown.format(), QImage::Format_RGB888);
            if (nv12)
                continue;
            while (next < direct.size() && direct[next] != shown)
                ++next;
            QVERIFY2(next < direct.size(), "a shown picture that the direct decode does not give");
        }
        QCOMPARE(images.first().first().value<QImage>() == direct.first(), !nv12);
    }
}

void TestKtrPlayer::seeksAndEnd()
{
    KtrPlayer player;
    PlayerSignals relay(&player);
    QSignalSpy positions(&relay, &PlayerSignals::positionChanged);
    QSignalSpy states(&relay, &PlayerSignals::playStateChanged);
    QVERIFY(player.openMedia(m_recording.path));
    player.startPlay();
    QTRY_VERIFY(!positions.isEmpty());
    QTest::qWait(100);
    positions.clear();
    player.setPosition(0.05);
    QTest::qWait(300);
    QVERIFY(positions.isEmpty());
    player.setPosition(0.5);
    QTRY_VERIFY(!positions.isEmpty());
    QVERIFY(positions.last().first().toDouble() > 0.3);
    player.paly();
    states.clear();
    QTRY_VERIFY_WITH_TIMEOUT(!states.isEmpty(), 5000);
    QCOMPARE(states.first().first().toInt(), 2);
    positions.clear();
    QTRY_VERIFY(!positions.isEmpty());
    QTRY_COMPARE(positions.last().first().toDouble(), 0.0);
    QCOMPARE(player.playState(), 2);
}

void TestKtrPlayer::seekLandsOnAskedFrame_data()
{
    QTest::addColumn<bool>("oneKeyFrame");
    QTest::addColumn<QVector<double>>("targets");
    QTest::addColumn<int>("expected"); // -1: the last frame
    // One key frame at the start: every frame but the first lies after it.
    QTest::newRow("one key frame, middle") << true << QVector<double> { 1.0 } << 25;
    QTest::newRow("one key frame, back") << true << QVector<double> { 1.6, 0.5 } << 12;
    QTest::newRow("one key frame, on a frame's start") << true << QVector<double> { 0.48 } << 12;
    // More frames between the key frame and the target than the player keeps blocks.
    QTest::newRow("one key frame, far from it") << true << QVector<double> { 4.0 } << 100;
    QTest::newRow("one key frame, past the last frame") << true << QVector<double> { 4.8 } << -1;
    // The recorder's own files: key frames every ten frames, with a visible stream.
    QTest::newRow("recording, forward between key frames") << false << QVector<double> { 0.5 } << 12;
    QTest::newRow("recording, back between key frames") << false << QVector<double> { 1.0, 0.3 } << 7;
}

// A paused seek shows the frame at the target, decoded forward from the key frame before it, with
// that frame's own block and visible picture; the reported position is the one asked.
void TestKtrPlayer::seekLandsOnAskedFrame()
{
    QFETCH(bool, oneKeyFrame);
    QFETCH(QVector<double>, targets);
    QFETCH(int, expected);
    const QString file = oneKeyFrame ? m_oneKeyFrame : m_recording.path;
    const QSize ir(64, 48);
    int keyFrames = 0;
    const QVector<QByteArray> luma = directLuma(file, 0, &keyFrames);
    const int frame = expected < 0 ? luma.size() - 1 : expected;
    QVERIFY(frame > 0 && frame < luma.size());
    QVERIFY(oneKeyFrame ? keyFrames == 1 : keyFrames > 1);
    KtrPlayer player;
    BlockSink sink(&player);
    PlayerSignals relay(&player);
    QSignalSpy y8(&relay, &PlayerSignals::sendY8data);
    QSignalSpy images(&relay, &PlayerSignals::showVImg);
    QSignalSpy positions(&relay, &PlayerSignals::positionChanged);
    player.setFirstTempBlock(RadiometricFixtures::block(0, ir.width(), ir.height()));
    QVERIFY(player.openMedia(file));
    player.startPlay();
    QTRY_VERIFY(!y8.isEmpty());
    for (const double target : targets) {
        const int shownBefore = sink.blocks().size();
        player.setPosition(target);
        QTRY_COMPARE(sink.blocks().size(), shownBefore + 1);
        QTRY_VERIFY(!positions.isEmpty() && positions.last().first().toDouble() == target);
    }
    QTest::qWait(200);
    QCOMPARE(player.playState(), 2);
    QCOMPARE(y8.last().first().toByteArray(), luma[frame]);
    QCOMPARE(positions.last().first().toDouble(), targets.last());
    const Emitted last = sink.blocks().last();
    QCOMPARE(last.pixels, RadiometricFixtures::pixels(frame, ir.width(), ir.height()));
    QCOMPARE(last.time, frame / double(kFps));
    if (!oneKeyFrame)
        QCOMPARE(images.last().first().value<QImage>(), directFrame(file, 1, frame));
}

// Seeks asked faster than the player serves them: the last one asked is where it ends.
void TestKtrPlayer::successiveSeeksEndWhereAsked()
{
    int keyFrames = 0;
    const QVector<QByteArray> luma = directLuma(m_oneKeyFrame, 0, &keyFrames);
    KtrPlayer player;
    PlayerSignals relay(&player);
    QSignalSpy y8(&relay, &PlayerSignals::sendY8data);
    QSignalSpy positions(&relay, &PlayerSignals::positionChanged);
    QVERIFY(player.openMedia(m_oneKeyFrame));
    player.startPlay();
    QTRY_VERIFY(!y8.isEmpty());
    for (const double target : { 0.4, 1.2, 1.6, 0.8 })
        player.setPosition(target);
    QTRY_VERIFY(!positions.isEmpty() && positions.last().first().toDouble() == 0.8);
    QTest::qWait(300);
    QCOMPARE(positions.last().first().toDouble(), 0.8);
    QCOMPARE(y8.last().first().toByteArray(), luma[20]);
    QCOMPARE(player.playState(), 2);
}

// A recording that lost its first key frame has none to seek back to before its second: the
// player says so once and plays on from where it was.
void TestKtrPlayer::failedSeekIsReported()
{
    const QString whole = path(QStringLiteral("gop10.mp4"));
    const QString damaged = path(QStringLiteral("nofirstkey.mp4"));
    QVERIFY(RadiometricFixtures::runFfmpeg(
        { QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
          QStringLiteral("testsrc=size=64x48:rate=25:duration=2"), QStringLiteral("-c:v"), QStringLiteral("libx264"),
          QStringLiteral("-g"), QStringLiteral("10"), QStringLiteral("-bf"), QStringLiteral("0"), whole }));
    QVERIFY(RadiometricFixtures::runFfmpeg({ QStringLiteral("-i"), whole, QStringLiteral("-c"), QStringLiteral("copy"),
                                             QStringLiteral("-bsf:v"), QStringLiteral("noise=drop=key*not(pts)"),
                                             damaged }));
    KtrPlayer player;
    PlayerSignals relay(&player);
    QSignalSpy y8(&relay, &PlayerSignals::sendY8data);
    QSignalSpy positions(&relay, &PlayerSignals::positionChanged);
    QSignalSpy failed(&relay, &PlayerSignals::seekFailed);
    QVERIFY(player.openMedia(damaged));
    player.startPlay();
    QTRY_VERIFY(!y8.isEmpty());
    player.setPosition(0.2);
    QTRY_COMPARE(failed.size(), 1);
    QCOMPARE(failed.first().first().toDouble(), 0.2);
    // The paused player steps on from the first frame it showed, at the second key frame.
    QTRY_VERIFY(!positions.isEmpty());
    QTest::qWait(200);
    QCOMPARE(failed.size(), 1);
    QCOMPARE(positions.last().first().toDouble(), 0.4);
    QCOMPARE(player.playState(), 2);
}

// Seek storms, a stop while paused in the step loop and destruction while playing; the
// receiver of the luma plane on another thread keeps stable bytes.
void TestKtrPlayer::lifetime()
{
    const QSize ir = m_recording.infrared;
    QThread receiverThread;
    receiverThread.start();
    const auto stopReceiver = qScopeGuard([&] {
        receiverThread.quit();
        receiverThread.wait();
    });
    LumaReceiver receiver;
    receiver.moveToThread(&receiverThread);
    const std::atomic<int> &received = receiver.received;
    for (int round = 0; round < 3; ++round) {
        auto player = std::make_unique<KtrPlayer>();
        connect(player.get(), &KtrPlayer::sendY8data, &receiver, &LumaReceiver::take);
        player->setFirstTempBlock(RadiometricFixtures::block(0, ir.width(), ir.height()));
        QVERIFY(player->openMedia(m_recording.path));
        player->startPlay();
        player->paly();
        for (int i = 0; i < 40; ++i) {
            player->setPosition((i * 7 % 11) / 10.0);
            if (i % 5 == 0)
                player->pause();
            if (i % 5 == 2)
                player->paly();
            QTest::qWait(5);
        }
        const int before = received;
        player->paly();
        QTRY_VERIFY_WITH_TIMEOUT(received > before, 10000);
        if (round == 1) {
            player->pause();
            player->setPosition(1.0);
            player->stop();
        }
        if (round == 2)
            player->paly();
        player.reset();
    }
    QCOMPARE(receiver.unstable.load(), 0);
}

void TestKtrPlayer::refusals()
{
    KtrPlayer player;
    QSignalSpy states(&player, &KtrPlayer::playStateChanged);
    player.paly();
    player.pause();
    player.setPosition(1.0);
    player.startPlay();
    QVERIFY(states.isEmpty());
    QVERIFY(!player.openMedia(path(QStringLiteral("missing.mp4"))));
    const QString sound = path(QStringLiteral("sound.aac"));
    QVERIFY(RadiometricFixtures::runFfmpeg({ QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                                             QStringLiteral("sine=duration=0.3"), sound }));
    QVERIFY(!player.openMedia(sound));
    QCOMPARE(player.playState(), 0);
}

QTEST_MAIN(TestKtrPlayer)
#include "tst_ktrplayer.moc"
