// The media player against FFmpeg's own work on the same files, measured in the same run:
// - unpaced decode, RGB888 conversion and emit of a 10 s H.264 file (720p, 1080p) through the
//   player's queues and decoder, beside a bare avcodec send/receive loop;
// - paced playback of a 10 s 720p file with sound: the share of frames shown and the largest
//   distance between the video and audio clocks after the first second;
// - a seek of the paused player to its first shown frame, beside a bare av_seek_frame and decode
//   up to the same frame.

#include "common/benchsupport.h"
#include "filemodel/ffmpegsupport.h"
#include "filemodelfixtures.h"
#include "media/player.h"
#include "media/videostate.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <SDL.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <thread>

namespace {

using benchsupport::Clock;

QTemporaryDir &workDir()
{
    static QTemporaryDir dir;
    return dir;
}

// A 10 s H.264 clip of the given height (16:9), optionally with a sound track, one key frame a second.
// The sound is at 32 kHz: SDL's dummy device paces each buffer in whole milliseconds, and only there
// does a buffer of 2048 samples last a whole number of them (64 ms), so the device keeps time (at
// 48 kHz it plays 1.6 % fast and the drift measures the device, not the player).
QString clip(int height, bool sound)
{
    const QString path = workDir().filePath(
        QStringLiteral("clip%1%2.mp4").arg(height).arg(sound ? QStringLiteral("av") : QStringLiteral("")));
    if (QFile::exists(path))
        return path;
    Fixtures::EncodeOptions options;
    options.width = height * 16 / 9;
    options.height = height;
    options.frames = 300;
    options.rate = 30;
    options.preset = QStringLiteral("veryfast");
    options.keyframeInterval = 30;
    options.audioRate = sound ? 32000 : 0;
    return Fixtures::encodeMp4(path, options);
}

double seconds(Clock::time_point since)
{
    return std::chrono::duration<double>(Clock::now() - since).count();
}

// Frames the player's decoder, picture queue and converter deliver from the file, unpaced: the
// caller's thread demuxes as the read loop does, a second thread converts and emits.
class FrameSink final : public QObject {
    Q_OBJECT
signals:
    void showImg(QImage image);
};

int playerPipeline(const QString &path)
{
    AVPacket *marker = av_packet_alloc();
    marker->data = reinterpret_cast<uint8_t *>(marker);
    FFmpeg::FormatPtr input = FFmpeg::openLocalMedia(path);
    const int index = av_find_best_stream(input.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    VideoState state;
    std::condition_variable continueReading;
    state.videoQueue.setFlushMarker(marker);
    state.format = input.get();
    state.videoStream = input->streams[index];
    state.videoStreamIndex = index;
    state.pictureQueue.init(&state.videoQueue, 3, true);
    state.videoClock.init(state.videoQueue.serialAddress());
    state.audioClock.init(state.audioQueue.serialAddress());
    state.externalClock.init(nullptr);
    state.videoDecoder.init(FFmpeg::openDecoder(input.get(), index).release(), &state.videoQueue, &continueReading);
    state.videoDecoder.start(marker, &state);

    const int expected = int(state.videoStream->nb_frames);
    FrameSink sink;
    std::atomic<int> emitted { 0 };
    QObject::connect(
        &sink, &FrameSink::showImg, &sink,
        [&emitted](const QImage &image) {
            benchmark::DoNotOptimize(image.constBits());
            ++emitted;
        },
        Qt::DirectConnection);
    std::thread display([&] {
        FFmpeg::FrameConverter converter;
        for (int shown = 0; shown < expected; ++shown) {
            QueuedFrame *frame = state.pictureQueue.peekReadable();
            if (!frame)
                return;
            emit sink.showImg(converter.toRgb888(frame->frame));
            state.pictureQueue.next();
        }
    });
    AVPacket *packet = av_packet_alloc();
    std::mutex waitMutex;
    while (av_read_frame(input.get(), packet) >= 0) {
        if (packet->stream_index != index) {
            av_packet_unref(packet);
            continue;
        }
        while (state.videoQueue.packetCount() > 25) {
            std::unique_lock<std::mutex> locker(waitMutex);
            continueReading.wait_for(locker, std::chrono::milliseconds(1));
        }
        state.videoQueue.put(packet);
    }
    state.videoQueue.putEmpty(index);
    display.join();
    state.videoDecoder.abort(&state.pictureQueue);
    state.videoDecoder.destroy();
    av_packet_free(&packet);
    av_packet_free(&marker);
    return emitted;
}

// FFmpeg alone: demux and a bare send/receive loop over the same stream, no conversion.
int bareDecode(const QString &path)
{
    FFmpeg::FormatPtr input = FFmpeg::openLocalMedia(path);
    const int index = av_find_best_stream(input.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    FFmpeg::CodecPtr codec = FFmpeg::openDecoder(input.get(), index);
    AVPacket *packet = av_packet_alloc();
    AVFrame *frame = av_frame_alloc();
    int frames = 0;
    const auto drain = [&] {
        while (avcodec_receive_frame(codec.get(), frame) >= 0) {
            ++frames;
            av_frame_unref(frame);
        }
    };
    while (av_read_frame(input.get(), packet) >= 0) {
        if (packet->stream_index == index && avcodec_send_packet(codec.get(), packet) >= 0)
            drain();
        av_packet_unref(packet);
    }
    avcodec_send_packet(codec.get(), nullptr);
    drain();
    av_frame_free(&frame);
    av_packet_free(&packet);
    return frames;
}

template<class Run> void decodeBenchmark(benchmark::State &state, Run &&run)
{
    const QString path = clip(int(state.range(0)), false);
    if (path.isEmpty()) {
        state.SkipWithError("ffmpeg could not encode the clip");
        return;
    }
    int frames = 0;
    double total = 0.0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        frames = run(path);
        const double elapsed = seconds(start);
        state.SetIterationTime(elapsed);
        total += elapsed;
    }
    state.counters["frames_per_s"] = frames * double(state.iterations()) / total;
}

void BM_PlayerUnpaced(benchmark::State &state)
{
    decodeBenchmark(state, playerPipeline);
}
BENCHMARK(BM_PlayerUnpaced)->Arg(720)->Arg(1080)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

void BM_FFmpegDecode(benchmark::State &state)
{
    decodeBenchmark(state, bareDecode);
}
BENCHMARK(BM_FFmpegDecode)->Arg(720)->Arg(1080)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

// Plays the 10 s clip with sound in real time to its end.
void BM_PlayerPaced(benchmark::State &state)
{
    const QString path = clip(720, true);
    if (path.isEmpty()) {
        state.SkipWithError("ffmpeg could not encode the clip");
        return;
    }
    double shownShare = 0.0;
    double worstDrift = 0.0;
    for (auto _ : state) {
        Player player(1);
        std::atomic<int> shown { 0 };
        std::atomic<bool> ended { false };
        std::atomic<double> drift { 0.0 };
        QObject::connect(
            &player, &Player::showImg, &player,
            [&](const QImage &) {
                if (ended)
                    return;
                ++shown;
                const double video = player.videoClock();
                const double audio = player.audioClock();
                if (video > 1.0 && !std::isnan(audio))
                    drift = std::max(drift.load(), std::fabs(video - audio));
            },
            Qt::DirectConnection);
        QObject::connect(
            &player, &Player::playStateChanged, &player,
            [&](int playState) {
                if (playState == 2 && shown > 1)
                    ended = true;
            },
            Qt::DirectConnection);
        if (!player.openMedia(path) || !player.hasAudio()) {
            state.SkipWithError("the clip does not open with sound");
            return;
        }
        player.startPlay();
        while (shown == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        player.paly();
        const Clock::time_point start = Clock::now();
        while (!ended && seconds(start) < 20.0)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        shownShare = shown / 300.0;
        worstDrift = drift;
        player.stop();
    }
    state.counters["shown_percent"] = shownShare * 100.0;
    state.counters["max_av_drift_ms"] = worstDrift * 1e3;
}
BENCHMARK(BM_PlayerPaced)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

constexpr double SeekTargets[] = { 6.5, 2.5 }; // seconds, forward then backward

// The paused player: from setPosition until the first frame after the seek is shown.
void BM_PlayerSeek(benchmark::State &state)
{
    const QString path = clip(720, true);
    Player player(1);
    std::atomic<int> shown { 0 };
    QObject::connect(
        &player, &Player::showImg, &player, [&shown](const QImage &) { ++shown; }, Qt::DirectConnection);
    if (path.isEmpty() || !player.openMedia(path)) {
        state.SkipWithError("the clip does not open");
        return;
    }
    player.startPlay();
    while (shown == 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    int round = 0;
    for (auto _ : state) {
        const int before = shown;
        const Clock::time_point start = Clock::now();
        player.setPosition(SeekTargets[round++ % 2]);
        while (shown == before && seconds(start) < 5.0)
            std::this_thread::yield();
        state.SetIterationTime(seconds(start));
        std::this_thread::sleep_for(std::chrono::milliseconds(50)); // let the step pause settle
    }
    player.stop();
}
BENCHMARK(BM_PlayerSeek)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

// FFmpeg alone: av_seek_frame back to the key frame the player lands on (its seeks search
// backward too), then decode that frame.
void BM_FFmpegSeek(benchmark::State &state)
{
    const QString path = clip(720, true);
    FFmpeg::FormatPtr input = FFmpeg::openLocalMedia(path);
    if (!input) {
        state.SkipWithError("the clip does not open");
        return;
    }
    const int index = av_find_best_stream(input.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    FFmpeg::CodecPtr codec = FFmpeg::openDecoder(input.get(), index);
    AVPacket *packet = av_packet_alloc();
    AVFrame *frame = av_frame_alloc();
    int round = 0;
    for (auto _ : state) {
        const int64_t target = int64_t(SeekTargets[round++ % 2] * AV_TIME_BASE);
        const Clock::time_point start = Clock::now();
        av_seek_frame(input.get(), -1, target, AVSEEK_FLAG_BACKWARD);
        avcodec_flush_buffers(codec.get());
        bool decoded = false;
        while (!decoded && av_read_frame(input.get(), packet) >= 0) {
            if (packet->stream_index == index && avcodec_send_packet(codec.get(), packet) >= 0)
                decoded = avcodec_receive_frame(codec.get(), frame) >= 0;
            av_packet_unref(packet);
        }
        av_frame_unref(frame);
        state.SetIterationTime(seconds(start));
    }
    av_frame_free(&frame);
    av_packet_free(&packet);
}
BENCHMARK(BM_FFmpegSeek)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER"))
        qputenv("SDL_AUDIODRIVER", "dummy");
    QCoreApplication app(argc, argv);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_Init(SDL_INIT_AUDIO);
    benchsupport::SummaryReporter reporter;
    benchsupport::runBenchmarks(argc, argv, reporter);
    std::printf("\nRatios to FFmpeg's own work in this run:\n");
    for (const char *height : { "720", "1080" }) {
        benchsupport::printComparison(reporter, std::string("BM_PlayerUnpaced/") + height + "/iterations:3/manual_time",
                                      std::string("BM_FFmpegDecode/") + height + "/iterations:3/manual_time");
    }
    benchsupport::printComparison(reporter, "BM_PlayerSeek/iterations:10/manual_time",
                                  "BM_FFmpegSeek/iterations:10/manual_time");
    benchmark::Shutdown();
    SDL_Quit();
    return 0;
}

#include "bench_player.moc"
