/*
 * Produces small video files with embedded temperature packets, along with the bytes a reader
 * should find in them. The content depends on the frame number k alone, so a test can write a file
 * and later work out the expected block or pixels of any frame. One path goes through the real
 * recorder, fed by a callback and driven tick by tick; the other encodes H.264 directly with
 * FFmpeg and interleaves the packets by hand, so that blocks can be damaged, doubled or left out.
 * Writers report failure by returning false.
 */
#include "radiometricfixtures.h"

#include "filemodel/ffmpegsupport.h"
#include "media/audiocapture.h"
#include "media/temperatureseipacket.h"
#include "media/videorecord.h"

#include <QProcess>
#include <QStringList>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
}

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace RadiometricFixtures {

// Every third frame gets the same value, the others one that varies with k: 0 and 3 give 25.61, 1
// gives 30.25, 49 gives 42.25.
float fpaOf(int k)
{
    return k % 3 == 0 ? 25.61f : 30.0f + float(k % 50) * 0.25f;
}

QByteArray payload(int k, int width, int height)
{
    std::vector<float> counts(std::size_t(width * height));
    // Counts stay within 0 to 599 and shift by 7 from frame to frame, so neighbouring frames
    // differ at every pixel. Pixel 0 is 250 in frame 0, 257 in frame 1, and wraps to 0 in frame
    // 50.
    for (std::size_t i = 0; i < counts.size(); ++i)
        counts[i] = float((i + std::size_t(k) * 7 + 250) % 600);
    return TemperatureSeiPacket::livePayload(fpaOf(k), counts.data(), int(counts.size()));
}

QByteArray block(int k, int width, int height)
{
    return payload(k, width, height).mid(TemperatureSeiPacket::kIdentifierSize);
}

QByteArray pixels(int k, int width, int height)
{
    // Leaves out the first 8 bytes of the block, so the result starts kIdentifierSize + 8 bytes
    // into the payload.
    return block(k, width, height).mid(8);
}

bool writeSeiRecording(const Recording &recording)
{
    const QSize ir = recording.infrared;
    const QSize visible = recording.visible;
    int frame = 0;
    uint32_t noise = 12345;
    // Holds its state by reference: frame counts the calls, and noise runs on from one call to the
    // next. The recorder is declared later and so destroyed first, which keeps this state alive
    // for as long as the recorder can call back.
    auto source = [&](uchar *y8, QByteArray &temp, QByteArray &config, uchar *sy, uchar *su, uchar *sv) {
        for (int i = 0; i < ir.width() * ir.height(); ++i)
            y8[i] = uchar((i % ir.width() + frame * 3) & 0xFF);
        temp = payload(frame, ir.width(), ir.height());
        config = "{}";
        // The second picture is filled only when the recorder passes planes for it.
        if (sy) {
            const int area = visible.width() * visible.height();
            for (int i = 0; i < area; ++i) {
                // Unsigned overflow wraps, which is part of the generator. The top byte is used
                // because the low bits of such a sequence repeat quickly. The fixed start value
                // gives the same noise in every run.
                noise = noise * 1664525u + 1013904223u;
                sy[i] = recording.noisyVisible ? uchar(noise >> 24) : uchar((i / visible.width() + frame) & 0xFF);
            }
            // Each colour plane has a quarter of the pixels, as in 4:2:0. The two values move in
            // opposite directions, 90 to 129 and 160 to 121, and start over every 40 frames.
            std::memset(su, 90 + frame % 40, std::size_t(area / 4));
            std::memset(sv, 160 - frame % 40, std::size_t(area / 4));
        }
        ++frame;
    };
    VideoRecord recorder(VideoRecord::TickDriver::Caller,
                         std::make_unique<PushAudioCapture>(wantedCaptureFormat(44100, 2)));
    recorder.setSecondStream(visible.isValid(), visible.width(), visible.height());
    if (!recorder.startSeiRecord(recording.path, ir.width(), ir.height(), source, recording.fps, recording.interval,
                                 3600))
        return false;
    // The caller drives the clock, so the recording takes no real time to wait for and gets
    // exactly this number of ticks.
    for (int i = 0; i < recording.frames; ++i)
        recorder.onFrameTimer();
    recorder.closeRecord();
    // Asked after closing, when no more packets can follow. One refused temperature packet makes
    // the whole fixture fail.
    return recorder.refusedTempPackets() == 0;
}

namespace {

bool writePacket(AVFormatContext *output, AVPacket *packet)
{
    // The muxer takes over the packet's data and leaves the packet blank, whether or not the write
    // succeeds. That is why callers may reuse or free it right away.
    return av_interleaved_write_frame(output, packet) >= 0;
}

QByteArray damagedPacket(const QByteArray &payload, Damage damage)
{
    QByteArray bytes = TemperatureSeiPacket::annexB(payload);
    switch (damage) {
    case Damage::OtherLength: {
        // Writes the payload size minus 2 into bytes 6 to 9, lowest byte first: a payload of 4660
        // bytes gives 4658, stored as 32 12 00 00 in hex.
        const quint32 n = quint32(payload.size() - 2);
        for (int i = 0; i < 4; ++i)
            bytes[6 + i] = char(n >> (8 * i));
        break;
    }
    case Damage::NoStopByte:
        bytes.back() = char(0x81);
        break;
    case Damage::Truncated:
        bytes.truncate(bytes.size() / 2);
        break;
    case Damage::TooShort:
        // Ignores the given payload and wraps 20 bytes instead, so the packet's framing is intact
        // and only its content is too short.
        bytes = TemperatureSeiPacket::annexB(QByteArray(20, '\0'));
        break;
    }
    return bytes;
}

bool writeTemperature(AVFormatContext *output, AVStream *stream, const QByteArray &bytes, int64_t pts, int64_t dts)
{
    FFmpeg::PacketPtr packet(av_packet_alloc());
    if (!packet || av_new_packet(packet.get(), bytes.size()) < 0)
        return false;
    std::memcpy(packet->data, bytes.constData(), std::size_t(bytes.size()));
    packet->stream_index = stream->index;
    packet->pts = pts;
    packet->dts = dts;
    return writePacket(output, packet.get());
}

bool writeH264Recording(const QString &path, QSize size, int frames, int fps, int gopSize, int duplicateAt,
                        const QMap<int, Damage> &damaged)
{
    const AVCodec *codec = avcodec_find_encoder_by_name("libx264");
    AVFormatContext *raw = nullptr;
    if (!codec || avformat_alloc_output_context2(&raw, nullptr, "mp4", path.toUtf8().constData()) < 0)
        return false;
    // Cleans up on every return path. Freeing the context does not close its file, so that comes
    // first; pb is still null if the function fails before avio_open.
    std::unique_ptr<AVFormatContext, void (*)(AVFormatContext *)> output(raw, [](AVFormatContext *context) {
        if (context->pb)
            avio_closep(&context->pb);
        avformat_free_context(context);
    });
    FFmpeg::CodecPtr encoder(avcodec_alloc_context3(codec));
    AVStream *stream = avformat_new_stream(output.get(), nullptr);
    if (!encoder || !stream)
        return false;
    encoder->width = size.width();
    encoder->height = size.height();
    encoder->time_base = AVRational { 1, fps };
    encoder->framerate = AVRational { fps, 1 };
    encoder->pix_fmt = AV_PIX_FMT_YUV420P;
    encoder->gop_size = gopSize;
    // Without B-frames, packets come out in the order the frames went in. The count in drain
    // relies on this to know which frame a packet belongs to.
    encoder->max_b_frames = 0;
    encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    av_opt_set(encoder->priv_data, "preset", "ultrafast", 0);
    av_opt_set(encoder->priv_data, "tune", "zerolatency", 0);
    // The extradata stays in start-code form, so the muxer converts every packet itself.
    if (avcodec_open2(encoder.get(), codec, nullptr) < 0
        || avcodec_parameters_from_context(stream->codecpar, encoder.get()) < 0)
        return false;
    // Only a wish: writing the header may replace it with the muxer's own time base, so later
    // stamps are converted to stream->time_base.
    stream->time_base = encoder->time_base;
    if (avio_open(&output->pb, path.toUtf8().constData(), AVIO_FLAG_WRITE) < 0
        || avformat_write_header(output.get(), nullptr) < 0)
        return false;
    FFmpeg::FramePtr frame(av_frame_alloc());
    FFmpeg::PacketPtr packet(av_packet_alloc());
    frame->format = AV_PIX_FMT_YUV420P;
    frame->width = size.width();
    frame->height = size.height();
    if (av_frame_get_buffer(frame.get(), 0) < 0)
        return false;
    // The last decoding stamp written, shared by blocks and frames. The muxer wants these to rise
    // strictly within a stream; starting at -1 lets the first frame keep 0.
    int64_t lastDts = -1;
    int written = 0;
    const auto drain = [&]() {
        while (avcodec_receive_packet(encoder.get(), packet.get()) >= 0) {
            av_packet_rescale_ts(packet.get(), encoder->time_base, stream->time_base);
            packet->stream_index = stream->index;
            const int64_t pts = packet->pts;
            const int64_t dts = packet->dts;
            const int k = written++;
            // Length of one frame in stream units: 512 at 25 fps if the stream uses 1/12800.
            const int64_t tick = av_rescale_q(1, encoder->time_base, stream->time_base);
            // The block stands before its frame, one tick of the stream's time base earlier; at
            // duplicateAt the next frame's block follows at once, and that frame gets none.
            QVector<int> owners;
            // Frame 0 has no block. With duplicateAt 4, frame 4 is preceded by blocks 4 and 5,
            // frame 5 by none, and frame 6 by its own again.
            if (k >= 1 && (duplicateAt <= 0 || k != duplicateAt + 1))
                owners.append(k);
            if (duplicateAt > 0 && k == duplicateAt)
                owners.append(k + 1);
            for (int owner : owners) {
                const QByteArray block = payload(owner, size.width(), size.height());
                const QByteArray bytes = damaged.contains(owner) ? damagedPacket(block, damaged.value(owner))
                                                                 : TemperatureSeiPacket::annexB(block);
                // The display stamp is one unit before the owner's frame, even when the block is
                // written a frame early. With a frame length of 512, block 5 gets 2048 + 512 - 1 =
                // 2559. The decoding stamp is just the next free one, so a frame must last at
                // least 2 units for it not to pass the display stamp.
                if (!writeTemperature(output.get(), stream, bytes, pts + (owner - k) * tick - 1, ++lastDts))
                    return false;
            }
            lastDts = std::max(dts, lastDts + 1);
            packet->dts = lastDts;
            // The muxer rejects a packet shown before it is decoded, so raising the decoding stamp
            // may pull the display stamp along.
            if (packet->pts < packet->dts)
                packet->pts = packet->dts;
            if (!writePacket(output.get(), packet.get()))
                return false;
        }
        return true;
    };
    for (int k = 0; k < frames; ++k) {
        // The encoder may still refer to the buffer of the previous frame; this makes a copy if
        // so, instead of painting over it.
        if (av_frame_make_writable(frame.get()) < 0)
            return false;
        // Rows are addressed through linesize, which can be larger than the width because of
        // padding.
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                frame->data[0][y * frame->linesize[0] + x] = uint8_t((x + k * 3) & 0xFF);
        for (int plane = 1; plane < 3; ++plane)
            for (int y = 0; y < size.height() / 2; ++y)
                std::memset(frame->data[plane] + y * frame->linesize[plane], 128, std::size_t(size.width() / 2));
        frame->pts = k;
        if (avcodec_send_frame(encoder.get(), frame.get()) < 0 || !drain())
            return false;
    }
    // A null frame tells the encoder that the input is over, and the last drain collects what it
    // still holds. This has to come before the trailer, which writes the index that an mp4 needs
    // to be readable.
    if (avcodec_send_frame(encoder.get(), nullptr) < 0 || !drain())
        return false;
    return av_write_trailer(output.get()) >= 0;
}

} // namespace

bool writeStartCodeRecording(const QString &path, QSize size, int frames, int fps, int duplicateAt,
                             const QMap<int, Damage> &damaged)
{
    return writeH264Recording(path, size, frames, fps, 10, duplicateAt, damaged);
}

bool writeOneKeyFrameRecording(const QString &path, QSize size, int frames, int fps)
{
    // With the key frame distance equal to the frame count, the next key frame would fall just
    // past the end, so frame 0 is the only one.
    return writeH264Recording(path, size, frames, fps, frames, 0, {});
}

bool runFfmpeg(const QStringList &arguments)
{
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"), QStringList { QStringLiteral("-v"), QStringLiteral("error") } + arguments);
    // False if the program cannot be started, runs longer than 60 seconds, crashes or reports an
    // error. The exit status is checked first because the exit code means nothing after a crash.
    return ffmpeg.waitForFinished(60000) && ffmpeg.exitStatus() == QProcess::NormalExit && ffmpeg.exitCode() == 0;
}

} // namespace RadiometricFixtures
