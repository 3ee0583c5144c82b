// Recorder tick at 25 fps (Y8 640 x 512, a 960 x 720 second stream, temperature packets every 2nd
// frame, muxing) against the two H.264 encoders alone on the same frames; the precise timer's
// jitter; AAC voice-note encoding against the bare encoder on the same PCM.

#include "common/benchsupport.h"
#include "media/aacrecord.h"
#include "media/audiocapture.h"
#include "media/temperatureseipacket.h"
#include "media/videorecord.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/opt.h>
}

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

// Times the recorder and the voice-note path against bare encoders fed with the same data, and
// measures a timer's regularity on its own. Frames holds a small cycle of prepared pictures and
// payloads; the recorder pulls them through its source callback, while the bare run copies them
// with the same fill() and encodes them directly. Both report the mean per tick with the closing
// flush included, and percentiles of the ticks alone. The AAC pair pushes one generated PCM buffer
// as fast as it is taken. main() compares the two pairs by their registered names.
constexpr int kWidth = 640;
constexpr int kHeight = 512;
constexpr int kSecondWidth = 960;
constexpr int kSecondHeight = 720;
constexpr int kFps = 25;
// At 25 fps, 100 ticks stand for 4 s of video, though the ticks run back to back without waiting.
constexpr int kTicks = 100;

QTemporaryDir &scratch()
{
    static QTemporaryDir dir;
    return dir;
}

// A few synthetic frames made before timing; the sources copy them, as the live page copies
// its latest frame.
struct Frames {
    // Every vector holds kCount entries, and users index them with k modulo kCount.
    static constexpr int kCount = 4;
    std::vector<QByteArray> y8, second, payload;

    Frames()
    {
        std::vector<float> counts(std::size_t(kWidth * kHeight));
        for (int k = 0; k < kCount; ++k) {
            QByteArray y(kWidth * kHeight, '\0');
            // A diagonal ramp that moves one pixel per frame, so the encoder sees motion. Column
            // 300, row 10 of frame 2 gives 312, which wraps to 56.
            for (int i = 0; i < y.size(); ++i)
                y[i] = char((i % kWidth + i / kWidth + k) & 0xFF);
            y8.push_back(y);
            // Planar 4:2:0 takes 960 x 720 x 3 / 2 = 1036800 bytes. All are set to 128, the
            // neutral chroma value, and then the luma part is overwritten with a flat 60, 80, 100
            // or 120.
            QByteArray planes(kSecondWidth * kSecondHeight * 3 / 2, char(128));
            std::memset(planes.data(), 60 + 20 * k, std::size_t(kSecondWidth * kSecondHeight));
            second.push_back(planes);
            // The values run from 7000 to 7899 and shift by one place per frame: with k = 1, index
            // 899 is already back at 7000.
            for (std::size_t i = 0; i < counts.size(); ++i)
                counts[i] = float(7000 + (i + std::size_t(k)) % 900);
            payload.push_back(TemperatureSeiPacket::livePayload(28.5f, counts.data(), int(counts.size())));
        }
    }

    // Copies tightly packed planes, so the targets must hold 327680, 691200, 172800 and 172800
    // bytes. In the stored second picture, U starts at byte 691200 and V at 864000.
    void fill(int k, uchar *y, uchar *sy, uchar *su, uchar *sv) const
    {
        const int i = k % kCount;
        const int area = kSecondWidth * kSecondHeight;
        std::memcpy(y, y8[std::size_t(i)].constData(), std::size_t(kWidth * kHeight));
        std::memcpy(sy, second[std::size_t(i)].constData(), std::size_t(area));
        std::memcpy(su, second[std::size_t(i)].constData() + area, std::size_t(area / 4));
        std::memcpy(sv, second[std::size_t(i)].constData() + area + area / 4, std::size_t(area / 4));
    }
};

// Built once, on the first call, and shared by the recorder and encoder runs.
const Frames &frames()
{
    static const Frames made;
    return made;
}

// The samples come from all iterations together: two iterations of 100 ticks give 200 values.
void setPercentiles(benchmark::State &state, const std::vector<double> &ms)
{
    state.counters["p50_ms"] = benchsupport::percentile(ms, 0.5);
    state.counters["p99_ms"] = benchsupport::percentile(ms, 0.99);
}

void BM_RecorderTick(benchmark::State &state)
{
    std::vector<double> ms;
    for (auto _ : state) {
        // The source callback keeps a reference to k, so k is declared before the recorder and
        // outlives it.
        int k = 0;
        // With the Caller driver the loop below makes the ticks itself through onFrameTimer(), so
        // no timer interval enters the measurement.
        VideoRecord recorder(VideoRecord::TickDriver::Caller, std::make_unique<PushAudioCapture>(QAudioFormat()));
        recorder.setSecondStream(true, kSecondWidth, kSecondHeight);
        const bool started = recorder.startSeiRecord(
            scratch().filePath(QStringLiteral("tick.mp4")), kWidth, kHeight,
            [&k](uchar *y8, QByteArray &temp, QByteArray &config, uchar *sy, uchar *su, uchar *sv) {
                frames().fill(k, y8, sy, su, sv);
                // Picture and payload use the same k, which moves on once per callback, so they
                // stay in step.
                temp = frames().payload[std::size_t(k % Frames::kCount)];
                config = "{}";
                ++k;
            },
            kFps, 2, 3600);
        if (!started) {
            state.SkipWithError("recorder did not start");
            return;
        }
        double total = 0.0;
        for (int i = 0; i < kTicks; ++i) {
            const auto start = benchsupport::Clock::now();
            recorder.onFrameTimer();
            const double seconds = std::chrono::duration<double>(benchsupport::Clock::now() - start).count();
            ms.push_back(seconds * 1e3);
            total += seconds;
        }
        const auto start = benchsupport::Clock::now();
        // Closing is timed too and spread over the ticks, but kept out of the percentiles. 100
        // ticks of 5 ms and a 50 ms close report 5.5 ms per tick.
        recorder.closeRecord();
        total += std::chrono::duration<double>(benchsupport::Clock::now() - start).count();
        state.SetIterationTime(total / kTicks);
    }
    setPercentiles(state, ms);
}

// The same two encoders, as the recorder configures them, on the same frames; no muxer.
FFmpeg::CodecPtr openH264(int w, int h)
{
    const AVCodec *codec = avcodec_find_encoder(AV_CODEC_ID_H264);
    FFmpeg::CodecPtr c(avcodec_alloc_context3(codec));
    // The settings from here to avcodec_open2() must be in place before the encoder opens. An
    // encoder that fails to open gives an empty pointer, which the caller tests.
    c->bit_rate = videoBitRate(w, h, kFps);
    c->width = w;
    c->height = h;
    // One time base unit is one frame, so the frame number serves directly as pts: 50 means 2 s.
    c->time_base = AVRational { 1, kFps };
    c->framerate = AVRational { kFps, 1 };
    // Equal maximum and minimum distances, with scene-cut detection turned off below, give a key
    // frame every 10 frames, or 0.4 s. Without B-frames, packets leave in display order.
    c->gop_size = 10;
    c->keyint_min = 10;
    c->max_b_frames = 0;
    c->pix_fmt = AV_PIX_FMT_YUV420P;
    // Puts the parameter sets in the codec's extradata instead of repeating them in the stream,
    // the form MP4 needs.
    c->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    av_opt_set_int(c->priv_data, "sc_threshold", 0, 0);
    if (avcodec_open2(c.get(), codec, nullptr) < 0)
        return {};
    return c;
}

// Format and size must be set before av_frame_get_buffer(), which derives the planes from them.
// Alignment may make a row longer than the picture is wide, so callers copy row by row using
// linesize.
FFmpeg::FramePtr frameFor(const AVCodecContext *c)
{
    FFmpeg::FramePtr frame(av_frame_alloc());
    frame->format = c->pix_fmt;
    frame->width = c->width;
    frame->height = c->height;
    av_frame_get_buffer(frame.get(), 32);
    return frame;
}

// Takes every packet that is ready and drops it. A null frame tells the encoder that input has
// ended, and the loop then empties what it still holds.
void encode(AVCodecContext *c, AVFrame *frame, AVPacket *packet)
{
    avcodec_send_frame(c, frame);
    while (avcodec_receive_packet(c, packet) >= 0)
        av_packet_unref(packet);
}

void BM_EncodersAlone(benchmark::State &state)
{
    std::vector<double> ms;
    std::vector<uchar> y8(std::size_t(kWidth * kHeight));
    std::vector<uchar> sy(std::size_t(kSecondWidth * kSecondHeight));
    std::vector<uchar> su(sy.size() / 4);
    std::vector<uchar> sv(sy.size() / 4);
    for (auto _ : state) {
        // New encoders for each iteration, since the drain at the end leaves them unable to accept
        // more frames.
        FFmpeg::CodecPtr main = openH264(kWidth, kHeight);
        FFmpeg::CodecPtr second = openH264(kSecondWidth, kSecondHeight);
        if (!main || !second) {
            state.SkipWithError("no H.264 encoder");
            return;
        }
        FFmpeg::FramePtr mainFrame = frameFor(main.get());
        FFmpeg::FramePtr secondFrame = frameFor(second.get());
        FFmpeg::PacketPtr packet(av_packet_alloc());
        double total = 0.0;
        for (int k = 0; k < kTicks; ++k) {
            const auto start = benchsupport::Clock::now();
            // The copy is inside the timed span because the recorder's tick also pays for its
            // source callback.
            frames().fill(k, y8.data(), sy.data(), su.data(), sv.data());
            // The encoder may still hold a reference to the previous picture's buffer. This call
            // gives the frame its own buffer in that case, so the writes below cannot change a
            // picture being encoded.
            av_frame_make_writable(mainFrame.get());
            for (int row = 0; row < kHeight; ++row)
                std::memcpy(mainFrame->data[0] + row * mainFrame->linesize[0], y8.data() + row * kWidth, kWidth);
            for (int plane = 1; plane < 3; ++plane) {
                // Y8 has no colour, so both 320 x 256 chroma planes are filled with the neutral
                // 128.
                for (int row = 0; row < kHeight / 2; ++row)
                    std::memset(mainFrame->data[plane] + row * mainFrame->linesize[plane], 128, kWidth / 2);
            }
            mainFrame->pts = k;
            encode(main.get(), mainFrame.get(), packet.get());
            av_frame_make_writable(secondFrame.get());
            const uchar *planes[] = { sy.data(), su.data(), sv.data() };
            for (int plane = 0; plane < 3; ++plane) {
                // The chroma planes are half as wide and half as high: 480 x 360 beside 960 x 720.
                const int w = plane ? kSecondWidth / 2 : kSecondWidth;
                const int h = plane ? kSecondHeight / 2 : kSecondHeight;
                for (int row = 0; row < h; ++row)
                    std::memcpy(secondFrame->data[plane] + row * secondFrame->linesize[plane], planes[plane] + row * w,
                                std::size_t(w));
            }
            secondFrame->pts = k;
            encode(second.get(), secondFrame.get(), packet.get());
            const double seconds = std::chrono::duration<double>(benchsupport::Clock::now() - start).count();
            ms.push_back(seconds * 1e3);
            total += seconds;
        }
        const auto start = benchsupport::Clock::now();
        // Both encoders are drained on the clock, the counterpart of the recorder's closeRecord().
        encode(main.get(), nullptr, packet.get());
        encode(second.get(), nullptr, packet.get());
        total += std::chrono::duration<double>(benchsupport::Clock::now() - start).count();
        state.SetIterationTime(total / kTicks);
    }
    setPercentiles(state, ms);
}

// The precise timer of 1000 / fps ms: how far each timeout lands from its due time.
void BM_TimerJitter(benchmark::State &state)
{
    std::vector<double> lateMs;
    for (auto _ : state) {
        QTimer timer;
        timer.setTimerType(Qt::PreciseTimer);
        // The interval is a whole number of milliseconds while the due times below are fractional.
        // At 25 fps both are 40; at 30 fps the timer would use 33 against 33.33, and lateness
        // would drift by a third of a millisecond per tick.
        timer.setInterval(1000 / kFps);
        QEventLoop loop;
        QElapsedTimer clock;
        int ticks = 0;
        QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
            ++ticks;
            // Due times count from the start, not from the previous tick: a third timeout at 121.5
            // ms is 1.5 ms late.
            lateMs.push_back(double(clock.nsecsElapsed()) / 1e6 - ticks * (1000.0 / kFps));
            if (ticks == 50)
                loop.quit();
        });
        clock.start();
        timer.start();
        loop.exec();
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9 / ticks);
    }
    std::vector<double> jitter;
    // Jitter is the change in lateness between neighbouring ticks, so a constant delay cancels
    // out: 1.5 ms followed by 0.9 ms gives 0.6. The 50 ticks yield 49 values. With more than one
    // iteration, the pair across two runs would be counted as well.
    for (std::size_t i = 1; i < lateMs.size(); ++i)
        jitter.push_back(std::abs(lateMs[i] - lateMs[i - 1]));
    state.counters["jitter_p50_ms"] = benchsupport::percentile(jitter, 0.5);
    state.counters["jitter_p99_ms"] = benchsupport::percentile(jitter, 0.99);
}

constexpr int kPcmSeconds = 10;

// Ten seconds of 16-bit stereo at 44.1 kHz, 4 bytes per sample pair, 1764000 bytes in all. Both
// channels carry the same sine of about 140 Hz, and its peak of 7000 fits well within qint16.
QByteArray voicePcm()
{
    QByteArray pcm(44100 * kPcmSeconds * 4, '\0');
    auto *out = reinterpret_cast<qint16 *>(pcm.data());
    for (int i = 0; i < 44100 * kPcmSeconds; ++i)
        out[2 * i] = out[2 * i + 1] = qint16(7000.0 * std::sin(i * 0.02));
    return pcm;
}

void BM_AacRecord(benchmark::State &state)
{
    const QByteArray pcm = voicePcm();
    for (auto _ : state) {
        auto capture = std::make_unique<PushAudioCapture>(wantedCaptureFormat(44100, 2));
        // The raw pointer is taken before ownership moves into the recorder, and is used only
        // while the recorder lives.
        PushAudioCapture *microphone = capture.get();
        AacRecord recorder(std::move(capture));
        const auto start = benchsupport::Clock::now();
        recorder.startRecord(scratch().filePath(QStringLiteral("note.aac")), 61);
        // 3528 bytes are 882 sample pairs, and the buffer divides into exactly 500 such pieces.
        // They are pushed without pacing.
        for (int offset = 0; offset < pcm.size(); offset += 3528) // 20 ms pieces
            microphone->push(pcm.mid(offset, 3528));
        recorder.stopRecord();
        state.SetIterationTime(std::chrono::duration<double>(benchsupport::Clock::now() - start).count());
    }
    // The rate divides the audio seconds by the measured time: three runs of 0.1 s give 30 / 0.3 =
    // 100 times real time.
    state.counters["x_realtime"]
        = benchmark::Counter(double(kPcmSeconds) * double(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_AacEncoderAlone(benchmark::State &state)
{
    const QByteArray pcm = voicePcm();
    PushAudioCapture capture(wantedCaptureFormat(44100, 2));
    for (auto _ : state) {
        const auto start = benchsupport::Clock::now();
        // A new encoder for each run, with its setup on the clock, as startRecord() is in
        // BM_AacRecord.
        AacEncoder encoder;
        encoder.create();
        encoder.open();
        encoder.prepareCapture(capture);
        qint64 bytes = 0;
        // The sink adds up packet sizes and writes no file, so the total is the only output to
        // keep alive.
        const AacEncoder::PacketSink sink = [&bytes](AVPacket *packet) {
            bytes += packet->size;
            return true;
        };
        // Only whole encoder frames are passed on; a shorter remainder at the end of the buffer is
        // left out.
        for (int offset = 0; offset + encoder.frameBytes() <= pcm.size(); offset += encoder.frameBytes())
            encoder.encodeChunk(pcm.constData() + offset, encoder.frameBytes(), sink);
        encoder.drain(sink);
        benchmark::DoNotOptimize(bytes);
        state.SetIterationTime(std::chrono::duration<double>(benchsupport::Clock::now() - start).count());
    }
    state.counters["x_realtime"]
        = benchmark::Counter(double(kPcmSeconds) * double(state.iterations()), benchmark::Counter::kIsRate);
}

} // namespace

// Iteration counts and manual timing become part of the names that main() looks up, so both places
// must change together.
BENCHMARK(BM_RecorderTick)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_EncodersAlone)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_TimerJitter)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_AacRecord)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_AacEncoderAlone)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char **argv)
{
    // The event loop and timer in BM_TimerJitter need the application object, so it is created
    // before the benchmarks run.
    QCoreApplication app(argc, argv);
    benchsupport::SummaryReporter reporter;
    benchsupport::runBenchmarks(argc, argv, reporter);
    benchsupport::printComparison(reporter, "BM_RecorderTick/iterations:2/manual_time",
                                  "BM_EncodersAlone/iterations:2/manual_time");
    benchsupport::printComparison(reporter, "BM_AacRecord/iterations:3/manual_time",
                                  "BM_AacEncoderAlone/iterations:3/manual_time");
    return 0;
}
