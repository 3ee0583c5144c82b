/*
 * Tests the player end to end on small clips encoded at run time, and next to that the rules for
 * file kinds, seeking, image reuse and opening an audio device. A shared clip is built once into a
 * temporary directory, and tests that need other material encode it there under a name of their
 * own. Playback tests attach a probe to a player, drive it through its public slots and wait on
 * the signals recorded by the probe. Play states run as numbers: 0 without playback, 1 playing, 2
 * paused. SDL audio has to be initialised before a player opens a clip with sound.
 */
#include "filemodel/ffmpegsupport.h"
#include "filemodelfixtures.h"
#include "media/audiodevice.h"
#include "media/player.h"
#include "media/playerrules.h"

#include <QtTest>

#include <SDL.h>

extern "C" {
#include <libavutil/frame.h>
}

#include <cmath>
#include <cstring>
#include <limits>

using namespace Fixtures;

namespace {

// Collects what a player reports, on the test thread (the player emits from its own threads).
class PlayerProbe final : public QObject {
public:
    explicit PlayerProbe(Player *player)
    {
        // Passing this as the context object makes Qt queue a signal emitted on another thread to
        // the probe's own thread, so the vectors need no lock. Such signals arrive only while the
        // test runs the event loop, as the QTRY macros, qWait and processEvents do.
        connect(player, &Player::playStateChanged, this, [this](int state) { states.append(state); });
        connect(player, &Player::positionChanged, this, [this](double position) { positions.append(position); });
        connect(player, &Player::durationChanged, this, [this](qlonglong duration) { durations.append(duration); });
        connect(player, &Player::showImg, this, [this](const QImage &image) {
            // Storing the image keeps a share of its pixel buffer, so a converter that reuses only
            // released buffers cannot overwrite frames the test still wants to compare.
            images.append(image);
            imageTimes.append(clock.elapsed());
        });
        // Has to run before the first image arrives, since imageTimes are milliseconds counted
        // from here.
        clock.start();
    }
    int lastState() const { return states.isEmpty() ? -1 : states.last(); }

    QVector<int> states;
    QVector<double> positions;
    QVector<qlonglong> durations;
    QVector<QImage> images;
    QVector<qint64> imageTimes;
    QElapsedTimer clock;
};

int channelDistance(QRgb a, QRgb b)
{
    // The largest difference over the three channels, not their sum: (200, 100, 50) against (190,
    // 130, 50) gives 30.
    return qMax(qAbs(qRed(a) - qRed(b)), qMax(qAbs(qGreen(a) - qGreen(b)), qAbs(qBlue(a) - qBlue(b))));
}

} // namespace

class TestPlayer final : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs initTestCase first, cleanup after each test function or data row, and
    // cleanupTestCase last. A slot ending in _data supplies the rows for the slot of the same
    // name.
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void mediaKinds_data();
    void mediaKinds();
    void converterReusesOnlyReleasedImages();
    void seekRule_data();
    void seekRule();
    void audioDeviceFallback();
    void audioDeviceAccepts();
    void refusedFiles_data();
    void refusedFiles();
    void slotsWithoutFile();
    void playsAndPauses_data();
    void playsAndPauses();
    void yuv444ColoursMatch();
    void endRewindsToFirstFrame();
    void monoDeviceFromEnvironment();
    void seekMovesPosition();

private:
    QString fixture(const QString &name, const EncodeOptions &options);
    // Owns the encoded clips and removes them together with the directory when the test object
    // goes.
    QTemporaryDir m_dir;
    // Path of the shared clip with picture and sound; empty if encoding it failed.
    QString m_av;
};

void TestPlayer::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QCOMPARE(SDL_Init(SDL_INIT_AUDIO), 0);
    EncodeOptions options;
    options.frames = 90;
    options.audioRate = 44100;
    // Regular keyframes give the seek test points to land on throughout the clip.
    options.keyframeInterval = 15;
    m_av = fixture(QStringLiteral("av.mp4"), options);
}

void TestPlayer::cleanupTestCase()
{
    SDL_Quit();
}

void TestPlayer::cleanup()
{
    // Runs after failed tests as well, so the mono setting from monoDeviceFromEnvironment cannot
    // leak into a later test.
    qunsetenv("SDL_AUDIO_CHANNELS");
}

QString TestPlayer::fixture(const QString &name, const EncodeOptions &options)
{
    const QString path = m_dir.filePath(name);
    // The name alone is the cache key: options are ignored once the file exists. Two tests that
    // want different encodings must therefore use different names.
    if (QFileInfo::exists(path))
        return path;
    const QString made = encodeMp4(path, options);
    if (made.isEmpty())
        qWarning("ffmpeg could not encode %s", qPrintable(name));
    return made;
}

void TestPlayer::mediaKinds_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("kind");
    QTest::newRow("mp4") << "a.mp4" << int(FFmpeg::MediaKind::Mp4);
    QTest::newRow("upper case") << "a.MP4" << int(FFmpeg::MediaKind::Mp4);
    QTest::newRow("ktr") << "a.ktr" << int(FFmpeg::MediaKind::Mp4);
    // Only the end of the path decides, so a directory in front makes no difference.
    QTest::newRow("playable copy") << "/album/play.ktrtemp" << int(FFmpeg::MediaKind::Mp4);
    QTest::newRow("voice note") << "20240101.aac" << int(FFmpeg::MediaKind::Aac);
    QTest::newRow("wav") << "a.wav" << int(FFmpeg::MediaKind::Unsupported);
    // A bare name equal to a known suffix has no dot and must not count as that kind.
    QTest::newRow("no suffix") << "mp4" << int(FFmpeg::MediaKind::Unsupported);
    QTest::newRow("url") << "http://127.0.0.1:9/a.m3u8" << int(FFmpeg::MediaKind::Unsupported);
}

void TestPlayer::mediaKinds()
{
    QFETCH(QString, name);
    QFETCH(int, kind);
    QCOMPARE(int(FFmpeg::mediaKindOf(name)), kind);
}

void TestPlayer::converterReusesOnlyReleasedImages()
{
    FFmpeg::FramePtr frame(av_frame_alloc());
    frame->format = AV_PIX_FMT_YUV420P;
    frame->width = 16;
    frame->height = 8;
    // Format and size must be set before this call, which derives the plane sizes from them;
    // alignment 0 lets FFmpeg choose.
    QCOMPARE(av_frame_get_buffer(frame.get(), 0), 0);
    const auto fill = [&frame](int luma) {
        std::memset(frame->data[0], luma, std::size_t(frame->linesize[0]) * 8);
        // In 4:2:0 the chroma planes have half the height, 4 rows for 8. The value 128 is neutral
        // chroma, so the picture is grey and its red channel follows luma alone.
        std::memset(frame->data[1], 128, std::size_t(frame->linesize[1]) * 4);
        std::memset(frame->data[2], 128, std::size_t(frame->linesize[2]) * 4);
    };
    FFmpeg::FrameConverter converter;
    fill(200);
    const QImage held = converter.toRgb888(frame.get());
    // constBits does not detach, so the address identifies the buffer the converter really wrote
    // to; bits() on a shared image could copy it first.
    const uchar *heldBits = held.constBits();
    fill(30);
    QImage released = converter.toRgb888(frame.get());
    QVERIFY(released.constBits() != heldBits);
    QVERIFY(qRed(held.pixel(3, 3)) > 150); // a held image is never written again
    // Luma 200, 30 and 120 come out near 214, 16 and 121 if read as limited range, or unchanged as
    // full range. The bounds 150, 60 and 120 plus or minus 20 fit both.
    QVERIFY(qRed(released.pixel(3, 3)) < 60);
    const uchar *releasedBits = released.constBits();
    // Drops the test's last reference to the second buffer, while held still keeps the first one.
    // The next conversion must therefore pick exactly the second.
    released = QImage();
    fill(120);
    const QImage reused = converter.toRgb888(frame.get());
    QCOMPARE(reused.constBits(), releasedBits);
    QVERIFY(qAbs(qRed(reused.pixel(3, 3)) - 120) < 20);
    QVERIFY(qRed(held.pixel(3, 3)) > 150);
}

void TestPlayer::seekRule_data()
{
    QTest::addColumn<double>("requested");
    QTest::addColumn<double>("current");
    QTest::addColumn<bool>("seeks");
    QTest::addColumn<qint64>("minimum");
    QTest::addColumn<qint64>("maximum");
    const qint64 lowest = std::numeric_limits<qint64>::min();
    const qint64 highest = std::numeric_limits<qint64>::max();
    QTest::newRow("0.09 s ahead") << 2.09 << 2.0 << false << qint64(0) << qint64(0);
    QTest::newRow("0.09 s back") << 1.91 << 2.0 << false << qint64(0) << qint64(0);
    // In double arithmetic 2.1 - 2.0 comes out slightly above 0.1, so this row lies just on the
    // seeking side of the limit. The target is 2100000 microseconds and the minimum lies 999998
    // below it.
    QTest::newRow("0.1 s ahead") << 2.1 << 2.0 << true << qint64(1100002) << highest;
    // The minimum is again one second less 2 microseconds below the target, 5000000 - 999998 =
    // 4000002, so the margin does not grow with the distance. The upper end is open.
    QTest::newRow("forward") << 5.0 << 1.0 << true << qint64(4000002) << highest;
    // Mirror image of a forward seek: the lower end is open and the maximum is 1000000 + 999998 =
    // 1999998.
    QTest::newRow("backward") << 1.0 << 5.0 << true << lowest << qint64(1999998);
    // Before playback has a clock value the position is NaN, and then no seek may be requested.
    QTest::newRow("unknown position") << 1.0 << double(NAN) << false << qint64(0) << qint64(0);
}

void TestPlayer::seekRule()
{
    QFETCH(double, requested);
    QFETCH(double, current);
    QFETCH(bool, seeks);
    QFETCH(qint64, minimum);
    QFETCH(qint64, maximum);
    const PlayerRules::SeekRequest request = PlayerRules::seekRequestFor(requested, current);
    QCOMPARE(request.seek, seeks);
    // Rows without a seek carry zeros as placeholders for the window, which must not be compared.
    if (!seeks)
        return;
    QCOMPARE(request.target, qint64(requested * 1000000.0));
    const PlayerRules::SeekWindow window = PlayerRules::seekWindow(request.target, request.relative);
    QCOMPARE(window.target, request.target);
    QCOMPARE(window.minimum, minimum);
    QCOMPARE(window.maximum, maximum);
}

void TestPlayer::audioDeviceFallback()
{
    QVector<QPair<int, int>> tried;
    const AudioDeviceOpener refuseAll = [&tried](const SDL_AudioSpec &wanted, SDL_AudioSpec *) {
        tried.append({ wanted.channels, wanted.freq });
        // SDL uses device id 0 for a failed open, so the code under test goes on to its next
        // combination.
        return SDL_AudioDeviceID(0);
    };
    AudioDeviceRequest request;
    request.channels = 6;
    request.rate = 192000;
    const OpenedAudioDevice device = openAudioDevice(request, refuseAll);
    // With no combination accepted, the result is marked by a buffer size of -1.
    QCOMPARE(device.bufferSize, -1);
    QVector<QPair<int, int>> expected;
    // Channels fall before the rate does: 6, 4, 2, 1 at 192000, then the same four at 96000, and
    // so on. That makes 16 attempts, and their order matters to the comparison.
    for (int rate : { 192000, 96000, 48000, 44100 }) {
        for (int channels : { 6, 4, 2, 1 })
            expected.append({ channels, rate });
    }
    QCOMPARE(tried, expected);
    // The three buffers hold roughly 46, 64 and 43 ms of sound, each a power of two in samples.
    QCOMPARE(PlayerRules::audioBufferSamples(44100), 2048);
    QCOMPARE(PlayerRules::audioBufferSamples(8000), 512);
    QCOMPARE(PlayerRules::audioBufferSamples(192000), 8192);
}

void TestPlayer::audioDeviceAccepts()
{
    // A device that takes stereo at 48 kHz only, and reports back one channel more than asked
    // for the first time it accepts.
    const AudioDeviceOpener stereo48k = [](const SDL_AudioSpec &wanted, SDL_AudioSpec *obtained) {
        if (wanted.channels != 2 || wanted.freq != 48000)
            return SDL_AudioDeviceID(0);
        *obtained = wanted;
        obtained->size = wanted.samples * 4;
        return SDL_AudioDeviceID(77);
    };
    AudioDeviceRequest request;
    request.channels = 6;
    request.rate = 96000;
    const OpenedAudioDevice device = openAudioDevice(request, stereo48k);
    QCOMPARE(device.device, SDL_AudioDeviceID(77));
    QCOMPARE(device.params.channels, 2);
    QCOMPARE(device.params.frequency, 48000);
    QCOMPARE(device.params.frameSize, 4);
    // 48000 frames per second times 4 bytes: the parameters must follow the accepted format, not
    // the 6 channels at 96 kHz that were requested.
    QCOMPARE(device.params.bytesPerSecond, 192000);
    // The sample count still comes from the requested 96000 Hz; falling back to 48000 does not
    // recompute it.
    QCOMPARE(device.bufferSize, PlayerRules::audioBufferSamples(96000) * 4);
}

void TestPlayer::refusedFiles_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("missing") << m_dir.filePath(QStringLiteral("missing.mp4"));
    QTest::newRow("folder") << QDir::tempPath();
    QTest::newRow("url") << QStringLiteral("http://127.0.0.1:9/clip.mp4");
    QTest::newRow("empty") << QString();
    QTest::newRow("other kind") << m_dir.filePath(QStringLiteral("copy.mov"));
}

void TestPlayer::refusedFiles()
{
    QFETCH(QString, path);
    if (path.endsWith(QLatin1String(".mov")))
        QVERIFY(QFile::copy(m_av, path) || QFileInfo::exists(path));
    Player player(1);
    PlayerProbe probe(&player);
    QVERIFY(!player.openMedia(path));
    QVERIFY(player.path().isEmpty());
    player.startPlay();
    // Delivers signals queued from other threads; without it the empty lists below would prove
    // little.
    QCoreApplication::processEvents();
    QVERIFY(probe.durations.isEmpty());
    QVERIFY(probe.states.isEmpty());
}

void TestPlayer::slotsWithoutFile()
{
    Player player(1);
    PlayerProbe probe(&player);
    player.startPlay();
    player.paly();
    player.pause();
    player.setPosition(3.0);
    player.stop();
    // Gives late signals from player threads time to arrive before the lists are checked for being
    // empty.
    QTest::qWait(50);
    QCOMPARE(player.playState(), 0);
    QVERIFY(probe.states.isEmpty());
    QVERIFY(probe.images.isEmpty());
    QVERIFY(probe.positions.isEmpty());
}

void TestPlayer::playsAndPauses_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("video");
    QTest::addColumn<bool>("audio");
    QTest::newRow("H.264 + AAC") << "av.mp4" << true << true;
    QTest::newRow("video only") << "video.mp4" << true << false;
    // The copy has the same bytes as av.mp4, which reports audio, so the missing sound here
    // follows from the file name alone.
    QTest::newRow("ktr copy without audio") << "av.ktr" << true << false;
    QTest::newRow("ADTS AAC") << "voice.aac" << false << true;
    QTest::newRow("48 kHz mono") << "mono48k.mp4" << true << true;
}

void TestPlayer::playsAndPauses()
{
    QFETCH(QString, name);
    QFETCH(bool, video);
    QFETCH(bool, audio);
    EncodeOptions options;
    options.frames = 90;
    if (name == QLatin1String("av.ktr")) {
        // Must happen before fixture(), which then finds the file and returns it instead of
        // encoding a new one. av.mp4 likewise comes from initTestCase, although the options here
        // ask for no audio rate.
        QFile::copy(m_av, m_dir.filePath(name));
    } else if (name == QLatin1String("voice.aac")) {
        options.container = EncodeContainer::Adts;
        options.audioSeconds = 3.0;
    } else if (name == QLatin1String("mono48k.mp4")) {
        options.audioRate = 48000;
        options.audioChannels = 1;
    }
    const QString path = fixture(name, options);
    QVERIFY(!path.isEmpty());

    Player player(1);
    PlayerProbe probe(&player);
    QVERIFY(player.openMedia(path));
    QCOMPARE(player.path(), path);
    QCOMPARE(player.hasVideo(), video);
    QCOMPARE(player.hasAudio(), audio);
    QTRY_COMPARE_WITH_TIMEOUT(probe.durations.size(), 1, 1000);
    // Durations are reported in whole seconds, so a clip of about 3 s may read 2 or 3.
    QVERIFY(probe.durations.first() >= 2 && probe.durations.first() <= 3);
    QCOMPARE(player.playState(), 0);

    player.startPlay();
    // Compared without running the event loop, so startPlay must emit the state change on the
    // calling thread before it returns.
    QCOMPARE(probe.states, QVector<int> { 2 });
    if (video) {
        QTRY_VERIFY_WITH_TIMEOUT(!probe.images.isEmpty(), 5000);
        QCOMPARE(probe.images.first().size(), QSize(64, 48));
        QCOMPARE(probe.images.first().format(), QImage::Format_RGB888);
    }
    // Paused on the first frame: nothing more is shown.
    QTest::qWait(150);
    QCOMPARE(player.playState(), 2);
    // One image at most: the paused first frame for clips with video, none for pure audio.
    QVERIFY(probe.images.size() <= 1);

    player.paly();
    QCOMPARE(probe.states.last(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(!probe.positions.isEmpty() && probe.positions.last() > 0.3, 5000);
    if (video)
        QVERIFY(probe.images.size() > 3);
    player.pause();
    QCOMPARE(probe.states, (QVector<int> { 2, 1, 2 }));
    player.pause(); // already paused: nothing
    QCOMPARE(probe.states.size(), 3);
    player.stop();
    QCOMPARE(probe.states.last(), 0);
    // Stopping also closes the file, so the path is empty again.
    QVERIFY(player.path().isEmpty());
}

void TestPlayer::yuv444ColoursMatch()
{
    EncodeOptions options;
    options.frames = 10;
    // The same picture is encoded with full and with subsampled chroma; a wrong plane layout for
    // 4:4:4 would show up as a large colour difference between the two.
    options.pixelFormat = QStringLiteral("yuv444p");
    const QString path444 = fixture(QStringLiteral("yuv444.mp4"), options);
    options.pixelFormat = QStringLiteral("yuv420p");
    const QString path420 = fixture(QStringLiteral("yuv420.mp4"), options);
    QVERIFY(!path444.isEmpty() && !path420.isEmpty());
    QImage first[2];
    const QString paths[2] = { path444, path420 };
    for (int i = 0; i < 2; ++i) {
        Player player(1);
        PlayerProbe probe(&player);
        QVERIFY(player.openMedia(paths[i]));
        player.startPlay();
        QTRY_VERIFY_WITH_TIMEOUT(!probe.images.isEmpty(), 5000);
        first[i] = probe.images.first();
    }
    QCOMPARE(first[0].size(), QSize(64, 48));
    int worst = 0;
    // Samples 5 rows (2 to 18) by 8 columns (4 to 60), 40 points in the upper part of the picture.
    for (int y = 2; y < 20; y += 4) {
        for (int x = 4; x < 64; x += 8)
            worst = qMax(worst, channelDistance(first[0].pixel(x, y), first[1].pixel(x, y)));
    }
    // The limit is loose because both clips are lossy and 4:2:0 blurs colour edges; on failure the
    // largest difference is printed.
    QVERIFY2(worst < 60, QByteArray::number(worst));
}

void TestPlayer::endRewindsToFirstFrame()
{
    EncodeOptions options;
    options.frames = 15;
    options.audioRate = 44100;
    const QString path = fixture(QStringLiteral("short.mp4"), options);
    QVERIFY(!path.isEmpty());
    Player player(1);
    PlayerProbe probe(&player);
    QVERIFY(player.openMedia(path));
    player.startPlay();
    QTRY_VERIFY_WITH_TIMEOUT(!probe.images.isEmpty(), 5000);
    player.paly();
    // The third state is the pause the player enters by itself at the end of the clip, after 2
    // from startPlay and 1 from paly.
    QTRY_COMPARE_WITH_TIMEOUT(probe.states.size(), 3, 8000);
    QCOMPARE(probe.states, (QVector<int> { 2, 1, 2 }));
    const qint64 endedAt = probe.clock.elapsed();
    const int shownBefore = probe.images.size();
    // About 200 ms later the player rewinds: the first frame again, position 0, still paused.
    QTRY_VERIFY_WITH_TIMEOUT(probe.images.size() > shownBefore, 3000);
    // The end is noticed by polling, so endedAt can be later than the real event; 150 leaves room
    // for that below the expected 200 ms.
    QVERIFY(probe.imageTimes.last() - endedAt >= 150);
    QTRY_VERIFY_WITH_TIMEOUT(!probe.positions.isEmpty() && probe.positions.last() < 0.05, 3000);
    QCOMPARE(player.playState(), 2);
    QVERIFY(channelDistance(probe.images.last().pixel(20, 10), probe.images.first().pixel(20, 10)) < 30);
    // Playing again starts from the beginning.
    player.paly();
    QTRY_VERIFY_WITH_TIMEOUT(probe.positions.last() > 0.1, 5000);
    // The upper bound tells a restart from the beginning apart from playback resuming near the end
    // of this 15-frame clip.
    QVERIFY(probe.positions.last() < 0.45);
}

void TestPlayer::monoDeviceFromEnvironment()
{
    // Must be set before openMedia, because the channel count is already checked right after
    // opening.
    qputenv("SDL_AUDIO_CHANNELS", "1");
    Player player(1);
    QVERIFY(player.openMedia(m_av));
    QVERIFY(player.hasAudio());
    QCOMPARE(player.audioChannels(), 1);
    player.startPlay();
    player.paly();
    // Attaching the probe this late is enough, since positions keep coming during playback and
    // earlier states are not examined.
    PlayerProbe probe(&player);
    QTRY_VERIFY_WITH_TIMEOUT(!probe.positions.isEmpty() && probe.positions.last() > 0.2, 5000);
}

void TestPlayer::seekMovesPosition()
{
    Player player(1);
    PlayerProbe probe(&player);
    QVERIFY(player.openMedia(m_av));
    player.setPosition(2.0); // state 0: ignored
    player.startPlay();
    QTRY_VERIFY_WITH_TIMEOUT(!probe.images.isEmpty(), 5000);
    player.paly();
    // Waits until the player has a known position; as seekRule shows, an unknown one yields no
    // seek.
    QTRY_VERIFY_WITH_TIMEOUT(!probe.positions.isEmpty() && probe.positions.last() > 0.1, 5000);
    player.setPosition(2.0);
    QTRY_VERIFY_WITH_TIMEOUT(probe.positions.last() > 1.9, 5000);
    player.setPosition(0.5);
    // Playback alone only moves forward, so a position below 1.0 after passing 1.9 can only come
    // from the backward seek.
    QTRY_VERIFY_WITH_TIMEOUT(probe.positions.last() < 1.0, 5000);
}

// Creates a QCoreApplication without a GUI; its event loop is what delivers the queued player
// signals to the probes.
QTEST_GUILESS_MAIN(TestPlayer)
#include "tst_player.moc"
