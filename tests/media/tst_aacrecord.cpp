/*
 * Feeds synthetic PCM to the AAC recorder through a push capture and checks the ADTS file, the
 * state and the signals that result. A test keeps a raw pointer to the capture before the recorder
 * takes ownership, so it can push samples or fail the input while recording. The written file is
 * then judged by ffprobe and by readAdts, which walks the raw frames and decodes them for the true
 * length. The ADTS header and the start error codes are checked from data tables.
 */
#include "filemodel/ffmpegsupport.h"
#include "media/aacrecord.h"
#include "media/audiocapture.h"
#include "recordertestsupport.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <cmath>

namespace {

// A tone in signed 16-bit little-endian interleaved samples.
QByteArray tone(int samples, int channels)
{
    // Two bytes for each sample of each channel.
    QByteArray pcm(samples * channels * 2, '\0');
    auto *out = reinterpret_cast<qint16 *>(pcm.data());
    for (int i = 0; i < samples; ++i) {
        // Each channel gets its own multiple of the base frequency, so stereo channels differ; the
        // peak of 6000 stays well inside 16 bits.
        for (int c = 0; c < channels; ++c)
            out[i * channels + c] = qint16(6000.0 * std::sin(i * 0.03 * (c + 1)));
    }
    return pcm;
}

// The frame count and wellFormed come from the raw bytes, the other fields from libavformat and
// the decoder. What could not be read stays at its default.
struct AdtsFile {
    int frames = 0;
    bool wellFormed = false; // nothing but back-to-back ADTS frames
    int sampleRate = 0;
    int channels = 0;
    // Decoded samples / rate, less the encoder's 1024 priming samples (ADTS carries no edit list).
    double seconds = 0.0;
};

// Reads the file twice: first by hopping from header to header, then by decoding it to count the
// samples.
AdtsFile readAdts(const QString &path)
{
    AdtsFile result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return result;
    const QByteArray bytes = file.readAll();
    int offset = 0;
    // Twelve sync bits and the two layer bits, which must be zero. The mask 0xF6 leaves out the
    // MPEG version and the CRC flag, so either value of those passes.
    while (offset + 7 <= bytes.size() && quint8(bytes[offset]) == 0xFF && (quint8(bytes[offset + 1]) & 0xF6) == 0xF0) {
        // The 13-bit frame length, header included, is spread over three bytes. For 80 26 7f it is
        // 0 + (0x26 << 3 = 304) + (0x7f >> 5 = 3) = 307.
        const int length = ((quint8(bytes[offset + 3]) & 3) << 11) | (quint8(bytes[offset + 4]) << 3)
            | (quint8(bytes[offset + 5]) >> 5);
        // A length below the header's own size is malformed, and a zero would keep the loop on the
        // spot.
        if (length < 7)
            break;
        offset += length;
        ++result.frames;
    }
    // Stray bytes leave the offset short of the end and a cut last frame carries it past, so only
    // an exact hit counts.
    result.wellFormed = offset == bytes.size() && result.frames > 0;

    FFmpeg::FormatPtr input = FFmpeg::openLocalMedia(path);
    if (!input || input->nb_streams != 1)
        return result;
    result.sampleRate = input->streams[0]->codecpar->sample_rate;
    result.channels = input->streams[0]->codecpar->ch_layout.nb_channels;
    FFmpeg::CodecPtr decoder = FFmpeg::openDecoder(input.get(), 0);
    FFmpeg::PacketPtr packet(av_packet_alloc());
    FFmpeg::FramePtr frame(av_frame_alloc());
    qint64 samples = 0;
    const auto receive = [&] {
        while (avcodec_receive_frame(decoder.get(), frame.get()) >= 0)
            samples += frame->nb_samples;
    };
    while (decoder && av_read_frame(input.get(), packet.get()) >= 0) {
        avcodec_send_packet(decoder.get(), packet.get());
        av_packet_unref(packet.get());
        receive();
    }
    if (decoder) {
        // A null packet makes the decoder give out the frames it still holds; without it the
        // length could come out short.
        avcodec_send_packet(decoder.get(), nullptr);
        receive();
    }
    result.seconds = result.sampleRate > 0 ? double(samples - 1024) / result.sampleRate : 0.0;
    return result;
}

} // namespace

// Qt Test runs the private slots in the order declared here, after initTestCase; a slot with a
// _data partner runs once per row.
class TestAacRecord final : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void adtsHeader_data();
    void adtsHeader();
    void recordsFedPcm_data();
    void recordsFedPcm();
    void chunkWaitsAndLimitStops();
    void startErrors_data();
    void startErrors();
    void inputErrorEndsSilently();

private:
    // Shared by all tests, so each recording has its own file name; the folder is removed with the
    // object.
    QTemporaryDir m_dir;
};

void TestAacRecord::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

void TestAacRecord::adtsHeader_data()
{
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("size");
    QTest::addColumn<QByteArray>("header");
    // The length field counts the 7 header bytes: 300 gives 307, and 2100 gives 2107, which needs
    // the bits in the fourth byte. The rate is an index in the third byte: 4 for 44100, 3 for
    // 48000, 12 for 7350.
    QTest::newRow("44.1 kHz stereo, 300 bytes") << 44100 << 2 << 300 << QByteArray::fromHex("fff15080267ffc");
    QTest::newRow("48 kHz mono") << 48000 << 1 << 300 << QByteArray::fromHex("fff14c40267ffc");
    QTest::newRow("7350 Hz, long frame") << 7350 << 2 << 2100 << QByteArray::fromHex("fff17081077ffc");
    QTest::newRow("other rate takes index 4") << 50000 << 2 << 300 << QByteArray::fromHex("fff15080267ffc");
}

void TestAacRecord::adtsHeader()
{
    QFETCH(int, rate);
    QFETCH(int, channels);
    QFETCH(int, size);
    QFETCH(QByteArray, header);
    // The global qualifier is needed, as the test slot of the same name hides the function.
    QCOMPARE(::adtsHeader(1, rate, channels, size).toHex(), header.toHex());
}

void TestAacRecord::recordsFedPcm_data()
{
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("channels");
    QTest::newRow("44.1 kHz stereo") << 44100 << 2;
    QTest::newRow("48 kHz mono through the FIFO") << 48000 << 1;
    QTest::newRow("22.05 kHz mono") << 22050 << 1;
}

// Two seconds fed in 20 ms pieces: the file is ADTS at 44.1 kHz stereo and, with the PCM
// still waiting and the encoder's delay drained at the stop, as long as the PCM within a frame.
void TestAacRecord::recordsFedPcm()
{
    QFETCH(int, rate);
    QFETCH(int, channels);
    // The capture format follows the row, while the file is expected at 44.1 kHz stereo whatever
    // was fed.
    auto capture = std::make_unique<PushAudioCapture>(wantedCaptureFormat(rate, channels));
    PushAudioCapture *microphone = capture.get();
    AacRecord recorder(std::move(capture));
    QSignalSpy durations(&recorder, &AacRecord::durationChanged);
    const QString path = m_dir.filePath(QStringLiteral("note%1.aac").arg(rate));
    QVERIFY(recorder.startRecord(path, 61));
    QCOMPARE(recorder.errorCode(), 0);
    QCOMPARE(recorder.isRecording(), 1);
    // A fiftieth of a second, 441 samples at 22050 Hz, so a piece is smaller than a 1024-sample
    // AAC frame.
    const QByteArray piece = tone(rate / 50, channels);
    for (int i = 0; i < 100; ++i)
        microphone->push(piece);
    recorder.stopRecord();
    QCOMPARE(recorder.isRecording(), 0);
    QCOMPARE(recorder.filePath(), path);
    QVERIFY(!durations.isEmpty());
    QCOMPARE(durations.last().at(0).toLongLong(), 1);

    QCOMPARE(RecorderTests::ffprobeProblems(path), QString());
    const AdtsFile file = readAdts(path);
    QVERIFY(file.wellFormed);
    QCOMPARE(file.sampleRate, 44100);
    QCOMPARE(file.channels, 2);
    // One AAC frame is 1024 / 44100, about 0.023 s; the small extra term absorbs rounding.
    QVERIFY2(std::abs(file.seconds - 2.0) <= 1024.0 / 44100.0 + 1e-6, qPrintable(QString::number(file.seconds)));
}

// 44.1 kHz stereo 16-bit: 4096 bytes per chunk. A chunk of exactly that size waits for more;
// with a limit of 1 s the 44th chunk (45056 samples) is the first past it.
void TestAacRecord::chunkWaitsAndLimitStops()
{
    auto capture = std::make_unique<PushAudioCapture>(wantedCaptureFormat(44100, 2));
    PushAudioCapture *microphone = capture.get();
    AacRecord recorder(std::move(capture));
    QSignalSpy over(&recorder, &AacRecord::recordOver);
    const QString path = m_dir.filePath(QStringLiteral("limit.aac"));
    QVERIFY(recorder.startRecord(path, 1));
    microphone->push(tone(1024, 2));
    QCOMPARE(QFileInfo(path).size(), qint64(0));
    // Now 44 chunks are in, but only 43 encoded: 44032 samples, still just under one second.
    microphone->push(tone(1024 * 43, 2));
    QCOMPARE(recorder.isRecording(), 1); // 43 chunks encoded, the 44th waits
    // A single sample releases the waiting chunk, and 45056 samples are about 1.022 s.
    microphone->push(tone(1, 2));
    QCOMPARE(recorder.isRecording(), 0);
    QElapsedTimer stopped;
    stopped.start();
    // Recording has already ended here, but recordOver comes later, from the event loop, at least
    // 250 ms after the stop.
    QCOMPARE(over.count(), 0);
    QVERIFY(over.wait(2000));
    QVERIFY(stopped.elapsed() >= 250);
    QCOMPARE(RecorderTests::ffprobeProblems(path), QString());
    const AdtsFile file = readAdts(path);
    QVERIFY(file.wellFormed);
    // The expected length is the 44 whole chunks; the one sample that released the last is not
    // counted.
    QVERIFY2(std::abs(file.seconds - 44 * 1024 / 44100.0) <= 1024.0 / 44100.0 + 1e-6,
             qPrintable(QString::number(file.seconds)));
}

void TestAacRecord::startErrors_data()
{
    QTest::addColumn<bool>("folderAsPath");
    QTest::addColumn<int>("sampleType");
    QTest::addColumn<bool>("captureFails");
    QTest::addColumn<int>("errorCode");
    // Each row breaks one thing and leaves the rest usable, so the code expected can only come
    // from that cause.
    QTest::newRow("a folder as the path") << true << int(QAudioFormat::SignedInt) << false << 1;
    QTest::newRow("capture does not start") << false << int(QAudioFormat::SignedInt) << true << 2;
    QTest::newRow("unusable device format") << false << int(QAudioFormat::Unknown) << false << 3;
}

void TestAacRecord::startErrors()
{
    QFETCH(bool, folderAsPath);
    QFETCH(int, sampleType);
    QFETCH(bool, captureFails);
    QFETCH(int, errorCode);
    QAudioFormat format = wantedCaptureFormat(44100, 2);
    format.setSampleType(QAudioFormat::SampleType(sampleType));
    AacRecord recorder(std::make_unique<PushAudioCapture>(
        format, captureFails ? PushAudioCapture::StartResult::Fails : PushAudioCapture::StartResult::Succeeds));
    const QString path = folderAsPath ? m_dir.path() : m_dir.filePath(QStringLiteral("error.aac"));
    QVERIFY(!recorder.startRecord(path, 61));
    QCOMPARE(recorder.errorCode(), errorCode);
    QCOMPARE(recorder.isRecording(), 0);
}

void TestAacRecord::inputErrorEndsSilently()
{
    auto capture = std::make_unique<PushAudioCapture>(wantedCaptureFormat(44100, 2));
    PushAudioCapture *microphone = capture.get();
    AacRecord recorder(std::move(capture));
    QSignalSpy over(&recorder, &AacRecord::recordOver);
    QVERIFY(recorder.startRecord(m_dir.filePath(QStringLiteral("gone.aac")), 61));
    // Four chunks' worth, so that encoding is under way when the input fails.
    microphone->push(tone(4096, 2));
    microphone->failNow();
    microphone->push(tone(16, 2));
    QCOMPARE(recorder.isRecording(), 0);
    // Waits longer than the 250 ms checked for the limit's signal, so a recordOver delayed by
    // about as much would still be caught.
    QVERIFY(!over.wait(400));
}

// The test class is declared in this source file, so its moc output has to be included here as
// well.
QTEST_MAIN(TestAacRecord)
#include "tst_aacrecord.moc"
