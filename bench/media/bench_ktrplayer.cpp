// The radiometric player and the sequential temperature-packet reader beside FFmpeg's own decode
// of the same recordings in the same run: the player's CPU time per second of paced playback
// (with its ring drops and pairing checked), the reader's unpaced frames per second.

#include "common/benchsupport.h"
#include "filemodel/ffmpegsupport.h"
#include "media/ktrplayer.h"
#include "media/seekframeiterate.h"
#include "media/temperaturepacketscan.h"
#include "radiometricfixtures.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <atomic>
#include <cmath>
#include <ctime>
#include <map>
#include <thread>

namespace {

// Runs two pairs of benchmarks and prints how the first of each pair compares with plain FFmpeg.
// Both sides of a pair ask recording() for the same shape and so read the same file, which is
// written once and then found by its key. The playback pair is timed in process CPU, because paced
// playback takes about as long as the recording whatever it costs; the reader pair is timed by the
// wall clock. Results reach main() through the reporter and are looked up by their full benchmark
// names.
constexpr int kFps = 25;

// This clock adds up the CPU time of all threads in the process, so work on worker threads counts
// and sleeping does not. Callers use the difference of two readings.
double cpuSeconds()
{
    timespec now {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// Created on the first call and removed with its recordings when statics are destroyed at exit.
QTemporaryDir &folder()
{
    static QTemporaryDir dir;
    return dir;
}

// One recording per shape, written on first use.
QString recording(QSize ir, QSize visible, int seconds)
{
    static std::map<QString, QString> made;
    // The key holds everything that varies between recordings. A default QSize is -1 x -1, so an
    // infrared-only shape gives "256x192_-1x-1_10".
    const QString key = QStringLiteral("%1x%2_%3x%4_%5")
                            .arg(ir.width())
                            .arg(ir.height())
                            .arg(visible.width())
                            .arg(visible.height())
                            .arg(seconds);
    auto found = made.find(key);
    if (found != made.end())
        return found->second;
    RadiometricFixtures::Recording r;
    r.path = folder().filePath(key + QStringLiteral(".mp4"));
    r.infrared = ir;
    r.visible = visible;
    r.frames = seconds * kFps;
    // A failed write is cached as an empty path, so later calls for that shape return it without
    // trying again.
    const QString path = RadiometricFixtures::writeSeiRecording(r) ? r.path : QString();
    made[key] = path;
    return path;
}

// FFmpeg alone: every picture packet of the given streams decoded (temperature packets skipped).
int ffmpegDecode(const QString &path, int streams, int64_t irBlockBytes)
{
    FFmpeg::FormatPtr input = FFmpeg::openLocalMedia(path);
    std::vector<FFmpeg::CodecPtr> codecs;
    for (int i = 0; i < streams; ++i)
        codecs.push_back(FFmpeg::openDecoder(input.get(), i));
    FFmpeg::PacketPtr packet(av_packet_alloc());
    FFmpeg::FramePtr frame(av_frame_alloc());
    int frames = 0;
    // The scan is given the payload length that belongs to a block of this many bytes, so
    // irBlockBytes must match the recording: two bytes per pixel, 655360 for 640 x 512.
    const int64_t expected = TemperaturePacketScan::payloadLengthFor(irBlockBytes);
    while (av_read_frame(input.get(), packet.get()) >= 0) {
        const int s = packet->stream_index;
        // The index test comes first because codecs holds only the first `streams` decoders. The
        // scan comes before the send, so a temperature packet never reaches a decoder.
        if (s < streams
            && TemperaturePacketScan::scan(packet->data, std::size_t(packet->size), expected).kind
                == TemperaturePacketScan::Kind::Picture
            && avcodec_send_packet(codecs[std::size_t(s)].get(), packet.get()) >= 0) {
            while (avcodec_receive_frame(codecs[std::size_t(s)].get(), frame.get()) >= 0)
                ++frames;
        }
        // The same packet object is reused for each read, so it is released here whether it was
        // decoded or skipped.
        av_packet_unref(packet.get());
    }
    return frames;
}

void BM_KtrPlayerPlayback(benchmark::State &state)
{
    const QSize ir(640, 512);
    const QString path = recording(ir, QSize(960, 720), 30);
    if (path.isEmpty()) {
        state.SkipWithError("recording failed");
        return;
    }
    double cpuPerSecond = 0.0;
    for (auto _ : state) {
        KtrPlayer player;
        std::atomic<int> blocks { 0 };
        std::atomic<int> mispaired { 0 };
        std::atomic<bool> ended { false };
        // Connected without a context object, the lambda runs directly on the emitting thread. The
        // benchmark thread runs no event loop while it waits, and the counters are atomic because
        // threads may share them.
        QObject::connect(&player, &KtrPlayer::sendIrTempY16Data, [&](const QByteArray &pixels, float, double time) {
            // Rounding turns the time back into a frame number even if the product falls just
            // short of a whole one: 2.0 s gives 50.
            const int k = int(std::lround(time * kFps));
            const int first = uchar(pixels[0]) | uchar(pixels[1]) << 8;
            // The first pixel, read low byte first, identifies the frame a block belongs to: frame
            // 0 expects 250, frame 49 expects 593 and frame 50 wraps to 0. A block delivered with
            // another frame's time is therefore counted.
            if (first != (7 * k + 250) % 600)
                ++mispaired;
            ++blocks;
        });
        QObject::connect(&player, &KtrPlayer::playStateChanged, [&](int s) {
            // State 2 ends the wait only after more than one block has arrived; an earlier one is
            // ignored.
            if (s == 2 && blocks > 1)
                ended = true;
        });
        player.setFirstTempBlock(RadiometricFixtures::block(0, ir.width(), ir.height()));
        player.openMedia(path);
        // Both clocks start after openMedia(), so opening the file is not part of the result, and
        // both are read again before stop().
        const double cpuStart = cpuSeconds();
        const benchsupport::Clock::time_point start = benchsupport::Clock::now();
        player.startPlay();
        player.paly();
        while (!ended)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        const double wall = std::chrono::duration<double>(benchsupport::Clock::now() - start).count();
        const double cpu = cpuSeconds() - cpuStart;
        player.stop();
        state.SetIterationTime(cpu);
        // CPU time over wall time: 3 s of CPU during 30 s of playback gives 0.1. With a single
        // iteration the last value is the only one.
        cpuPerSecond = cpu / wall;
        state.counters["blocks"] = blocks.load();
        state.counters["mispaired"] = mispaired.load();
        state.counters["ring_drops"] = double(player.droppedBlocks());
    }
    state.counters["cpu_s_per_s"] = cpuPerSecond;
}
BENCHMARK(BM_KtrPlayerPlayback)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

// Measured in CPU time like the playback, with opening the file and the decoders included.
void BM_FFmpegDecodeBoth(benchmark::State &state)
{
    const QString path = recording(QSize(640, 512), QSize(960, 720), 30);
    for (auto _ : state) {
        const double cpuStart = cpuSeconds();
        benchmark::DoNotOptimize(ffmpegDecode(path, 2, 2 * 640 * 512));
        state.SetIterationTime(cpuSeconds() - cpuStart);
    }
}
BENCHMARK(BM_FFmpegDecodeBoth)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

// The benchmark argument is the infrared width; a value other than 640 selects 256 x 192.
QSize sizeOf(const benchmark::State &state)
{
    return state.range(0) == 640 ? QSize(640, 512) : QSize(256, 192);
}

void BM_SeekFrameIterate(benchmark::State &state)
{
    const QSize ir = sizeOf(state);
    const QString path = recording(ir, QSize(), 10);
    double frames = 0;
    double total = 0;
    for (auto _ : state) {
        const benchsupport::Clock::time_point start = benchsupport::Clock::now();
        // The reader is built inside the timed span, so its opening cost counts, as it does in
        // ffmpegDecode().
        SeekFrameIterate reader(path, 2 * ir.width() * ir.height());
        QByteArray packet;
        double time = 0.0;
        int count = 0;
        while (reader.nextTempPacket(packet, time))
            ++count;
        const double seconds = std::chrono::duration<double>(benchsupport::Clock::now() - start).count();
        state.SetIterationTime(seconds);
        // Each run counts one frame more than the loop returned, so 249 successful calls add 250.
        // Frames and seconds are summed over the iterations, which makes the counter an average of
        // the runs.
        frames += count + 1;
        total += seconds;
    }
    state.counters["frames_per_s"] = frames / total;
}
BENCHMARK(BM_SeekFrameIterate)->Arg(640)->Arg(256)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

// Only stream 0 is decoded, by the wall clock, to match the reader's timing.
void BM_FFmpegDecodeInfrared(benchmark::State &state)
{
    const QSize ir = sizeOf(state);
    const QString path = recording(ir, QSize(), 10);
    for (auto _ : state) {
        const benchsupport::Clock::time_point start = benchsupport::Clock::now();
        benchmark::DoNotOptimize(ffmpegDecode(path, 1, 2 * ir.width() * ir.height()));
        state.SetIterationTime(std::chrono::duration<double>(benchsupport::Clock::now() - start).count());
    }
}
BENCHMARK(BM_FFmpegDecodeInfrared)->Arg(640)->Arg(256)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchsupport::SummaryReporter reporter;
    benchsupport::runBenchmarks(argc, argv, reporter);
    std::printf("\nRatios to FFmpeg's own work in this run:\n");
    // These strings must equal the registered names, including the iteration count and the
    // manual_time suffix. A change to Iterations() or Arg() above needs the same change here.
    benchsupport::printComparison(reporter, "BM_KtrPlayerPlayback/iterations:1/manual_time",
                                  "BM_FFmpegDecodeBoth/iterations:1/manual_time");
    for (const char *width : { "640", "256" }) {
        benchsupport::printComparison(reporter,
                                      std::string("BM_SeekFrameIterate/") + width + "/iterations:3/manual_time",
                                      std::string("BM_FFmpegDecodeInfrared/") + width + "/iterations:3/manual_time");
    }
    benchmark::Shutdown();
    return 0;
}
