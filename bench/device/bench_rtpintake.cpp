// Infrared intake: a recorded RTP sequence of 640x512 H.264 (made by the emulator's encoder and
// packetiser) through depacketising, decoding and the luma copy, beside FFmpeg decoding the same
// access units in byte-stream form. Visible conversion: libyuv's I420ToRAW of a 1920x1080 frame
// beside libswscale converting the same frame to RGB24.

#include "common/benchsupport.h"
#include "device/nalunitdecoder.h"
#include "device/rtpdepacketizer.h"
#include "h26xencoder.h"
#include "rtppacketizer.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libswscale/swscale.h>
}

#include <libyuv/convert_argb.h>

#include <vector>

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 512;
constexpr int kFrames = 60;

// Holds the same encoded frames twice, as RTP packets for our intake and as access units for the
// FFmpeg reference, so both rows decode identical pictures.
struct Recording {
    std::vector<QByteArray> packets;
    // Each access unit in byte-stream form, padded for the decoder.
    std::vector<QByteArray> accessUnits;
};

const Recording &recording()
{
    // Encoded once, on the first call, and shared by both rows. Both call it ahead of their timed
    // loops, so encoding is never measured. If the encoder does not open, both lists stay empty
    // and the rows report an error instead of a time.
    static const Recording recorded = [] {
        Recording out;
        H26xEncoder encoder;
        if (!encoder.open(false, kWidth, kHeight, 25))
            return out;
        RtpPacketizerOptions options;
        RtpPacketizer packetizer(options);
        for (int frame = 0; frame < kFrames; ++frame) {
            const QVector<QByteArray> units = encoder.encodeNext();
            QByteArray accessUnit;
            // Puts a four-byte start code before each NAL unit; this is the byte-stream form the
            // reference decoder reads. The packetiser gets the same units without start codes.
            for (const QByteArray &unit : units)
                accessUnit += QByteArray("\x00\x00\x00\x01", 4) + unit;
            out.accessUnits.push_back(accessUnit + QByteArray(AV_INPUT_BUFFER_PADDING_SIZE, '\0'));
            // Takes the padding off the reported size again, so that size() counts only start
            // codes and NAL units and can be passed directly as the packet size.
            out.accessUnits.back().chop(AV_INPUT_BUFFER_PADDING_SIZE);
            // RTP video timestamps run at 90 kHz, so at 25 frames per second each frame advances
            // them by 90,000 / 25 = 3600; frame 2 gets 7200.
            for (const RtpPacketizer::Packet &packet : packetizer.packetize(units, quint32(frame) * 3600))
                out.packets.push_back(packet.bytes);
        }
        return out;
    }();
    return recorded;
}

void BM_RtpIntake(benchmark::State &state)
{
    const Recording &recorded = recording();
    if (recorded.packets.empty()) {
        state.SkipWithError("no libx264 encoder");
        return;
    }
    int frames = 0;
    double total = 0.0;
    for (auto _ : state) {
        // Built anew in every iteration, so no reference pictures or partial units carry over from
        // the previous pass. Only callbacks with a non-empty luma buffer count as frames.
        NalUnitDecoder decoder(
            NalUnitDecoder::Output::Luma, [&frames](const QByteArray &y8, int, int) { frames += y8.size() > 0; },
            [](const QImage &) {});
        decoder.init(false);
        // The callback holds a reference to the decoder, so the decoder is declared first and
        // outlives the depacketiser. Each push() can thus lead through decode() to the luma
        // callback above, all within the timed section.
        RtpDepacketizer depacketizer([&decoder](const QByteArray &unit) { decoder.decode(unit); });
        // The counter runs across iterations; the difference from this value gives the frames of
        // the current pass.
        const int before = frames;
        const auto start = benchsupport::Clock::now();
        for (const QByteArray &packet : recorded.packets)
            depacketizer.push(packet.constData(), packet.size());
        const double seconds = std::chrono::duration<double>(benchsupport::Clock::now() - start).count();
        // An iteration covers the whole recording but reports the time per delivered frame: 120 ms
        // for 60 frames is recorded as 2 ms. This keeps it comparable with the reference row, and
        // qMax avoids a division by zero when nothing was decoded.
        state.SetIterationTime(seconds / qMax(1, frames - before));
        total += seconds / qMax(1, frames - before);
    }
    state.counters["ms_per_frame"] = total / double(state.iterations()) * 1e3;
}

void BM_DecodeOnlyReference(benchmark::State &state)
{
    const Recording &recorded = recording();
    if (recorded.accessUnits.empty()) {
        state.SkipWithError("no libx264 encoder");
        return;
    }
    double total = 0.0;
    for (auto _ : state) {
        const AVCodec *codec = avcodec_find_decoder(AV_CODEC_ID_H264);
        // Opened outside the timed section, like our decoder, so codec setup does not weigh on
        // either side.
        FFmpeg::CodecPtr context(avcodec_alloc_context3(codec));
        avcodec_open2(context.get(), codec, nullptr);
        FFmpeg::PacketPtr packet(av_packet_alloc());
        FFmpeg::FramePtr frame(av_frame_alloc());
        int frames = 0;
        const auto start = benchsupport::Clock::now();
        for (const QByteArray &accessUnit : recorded.accessUnits) {
            // The packet only points into the recording, which is static and so outlives it. The
            // const_cast is needed because the field is a non-const pointer.
            packet->data = reinterpret_cast<uint8_t *>(const_cast<char *>(accessUnit.constData()));
            packet->size = accessUnit.size();
            avcodec_send_packet(context.get(), packet.get());
            // One packet need not yield exactly one frame, so all frames that are ready are taken
            // before the next packet is sent. The call returns non-zero once the decoder wants
            // more input.
            while (avcodec_receive_frame(context.get(), frame.get()) == 0) {
                // Only the pointer is used here; the luma is not copied, unlike in the intake row.
                benchmark::DoNotOptimize(frame->data[0]);
                ++frames;
            }
        }
        const double seconds = std::chrono::duration<double>(benchsupport::Clock::now() - start).count();
        state.SetIterationTime(seconds / qMax(1, frames));
        total += seconds / qMax(1, frames);
    }
    state.counters["ms_per_frame"] = total / double(state.iterations()) * 1e3;
}

// Owns a 4:2:0 frame, with chroma at half width and half height, and an RGB output of 1920 x 1080
// x 3 = 6,220,800 bytes.
struct VisibleFrame {
    static constexpr int width = 1920;
    static constexpr int height = 1080;
    std::vector<uint8_t> y = std::vector<uint8_t>(std::size_t(width) * height);
    std::vector<uint8_t> u = std::vector<uint8_t>(std::size_t(width / 2) * (height / 2));
    std::vector<uint8_t> v = std::vector<uint8_t>(std::size_t(width / 2) * (height / 2));
    std::vector<uint8_t> rgb = std::vector<uint8_t>(std::size_t(width) * height * 3);

    VisibleFrame()
    {
        // The narrowing wraps modulo 256, which gives a repeating pattern instead of a flat
        // picture: y[40] is 280 - 256 = 24, and v[300] is 255 - 300 + 256 = 211.
        for (std::size_t i = 0; i < y.size(); ++i)
            y[i] = uint8_t(i * 7);
        for (std::size_t i = 0; i < u.size(); ++i) {
            u[i] = uint8_t(i * 3);
            v[i] = uint8_t(255 - i);
        }
    }
};

void BM_VisibleI420ToRaw(benchmark::State &state)
{
    VisibleFrame frame;
    // Nothing has to be prepared per frame, so the first callback is empty. The memcpy floor is
    // one copy of the RGB output.
    benchsupport::timeFrames(
        state, frame.rgb.size(), frame.rgb.data(), [] {},
        [&frame] {
            // Strides are in bytes: 1920 for luma, 960 for each chroma plane and 5760 for the
            // output. libyuv's RAW stores red first, the same byte order as FFmpeg's RGB24 in the
            // reference.
            libyuv::I420ToRAW(frame.y.data(), frame.width, frame.u.data(), frame.width / 2, frame.v.data(),
                              frame.width / 2, frame.rgb.data(), frame.width * 3, frame.width, frame.height);
        });
}

void BM_VisibleSwscaleReference(benchmark::State &state)
{
    VisibleFrame frame;
    // Source and target sizes are equal, so the work is format conversion without resizing. The
    // context is created once outside the timing and has to be freed by hand after the last
    // conversion.
    SwsContext *context = sws_getContext(frame.width, frame.height, AV_PIX_FMT_YUV420P, frame.width, frame.height,
                                         AV_PIX_FMT_RGB24, SWS_BILINEAR, nullptr, nullptr, nullptr);
    const uint8_t *const planes[3] = { frame.y.data(), frame.u.data(), frame.v.data() };
    const int strides[3] = { frame.width, frame.width / 2, frame.width / 2 };
    uint8_t *const out[1] = { frame.rgb.data() };
    const int outStrides[1] = { frame.width * 3 };
    benchsupport::timeFrames(
        state, frame.rgb.size(), frame.rgb.data(), [] {},
        [&] { sws_scale(context, planes, strides, 0, frame.height, out, outStrides); });
    sws_freeContext(context);
}

// Manual time is required because the benchmarks report their own durations through
// SetIterationTime().
BENCHMARK(BM_RtpIntake)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeOnlyReference)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VisibleI420ToRaw)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VisibleSwscaleReference)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    benchsupport::SummaryReporter reporter;
    benchsupport::runBenchmarks(argc, argv, reporter);
    // Both rows report time per frame, so the ratio shows what depacketising and the luma copy add
    // to plain decoding. The names need the /manual_time suffix to be found.
    benchsupport::printComparison(reporter, "BM_RtpIntake/manual_time", "BM_DecodeOnlyReference/manual_time");
    benchsupport::printComparison(reporter, "BM_VisibleI420ToRaw/manual_time",
                                  "BM_VisibleSwscaleReference/manual_time");
    return 0;
}
