/*
 * Decodes just enough of a media file to turn one frame per chosen video stream into Qt-owned
 * pixels. Each public reader opens the input, picks a stream, opens its decoder, sets a callback
 * that converts the frame, and hands over to decodeFirstFrames, which feeds packets until the
 * callbacks have run. The callbacks write into locals of the reader, so the pixels are copied out
 * while the frame is still referenced. A file that opens but gives no frame still returns a value:
 * a null image, a zero-filled plane or an empty field.
 */
#include "filemodel/videofirstframe.h"

#include "colorpalette/yuvconvert.h"
#include "filemodel/ffmpegsupport.h"
#include "filemodel/filemodellog.h"

#include <QVector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <cstring>
#include <functional>

namespace {

using FFmpeg::CodecPtr;
using FFmpeg::FormatPtr;
using FFmpeg::FramePtr;
using FFmpeg::isI420;

int firstVideoStream(const AVFormatContext *input)
{
    for (unsigned i = 0; i < input->nb_streams; ++i) {
        if (input->streams[i]->codecpar->codec_type == AVMEDIA_TYPE_VIDEO)
            return int(i);
    }
    return -1;
}

QImage toRgb888(const AVFrame *frame)
{
    FFmpeg::FrameConverter converter;
    return converter.toRgb888(frame);
}

bool swsConvert(const AVFrame *frame, AVPixelFormat format, uint8_t *const planes[4], const int strides[4])
{
    FFmpeg::FrameConverter converter;
    return converter.convert(frame, format, planes, strides);
}

// The frame's luma plane; other formats are converted to 8-bit gray first.
QByteArray lumaBytes(const AVFrame *frame)
{
    const int width = frame->width;
    const int height = frame->height;
    QByteArray bytes(qint64(width) * height, '\0');
    // In these formats plane 0 is 8-bit luma at full size and only the chroma layout differs, so
    // no conversion is needed.
    const bool planarLuma = isI420(frame->format) || frame->format == AV_PIX_FMT_NV12
        || frame->format == AV_PIX_FMT_YUV422P || frame->format == AV_PIX_FMT_YUV444P
        || frame->format == AV_PIX_FMT_YUVJ422P || frame->format == AV_PIX_FMT_YUVJ444P
        || frame->format == AV_PIX_FMT_GRAY8;
    if (planarLuma) {
        // FFmpeg may pad its rows, so they are copied one at a time into a packed buffer: with
        // width 638 and linesize 640, row 2 is read at offset 1280 and written at 1276.
        for (int row = 0; row < height; ++row)
            std::memcpy(bytes.data() + qint64(row) * width, frame->data[0] + qint64(row) * frame->linesize[0], width);
        return bytes;
    }
    uint8_t *planes[4] = { reinterpret_cast<uint8_t *>(bytes.data()), nullptr, nullptr, nullptr };
    const int strides[4] = { width, 0, 0, 0 };
    // A failed conversion may have written some rows; zeroing them all keeps the promised size
    // without a partial picture.
    if (!swsConvert(frame, AV_PIX_FMT_GRAY8, planes, strides))
        bytes.fill('\0');
    return bytes;
}

// All luma rows, then the half-size U and V planes, each row width / 2 bytes.
QByteArray i420Bytes(const AVFrame *frame)
{
    const int width = frame->width;
    const int height = frame->height;
    const int chromaWidth = width / 2;
    const int chromaHeight = height / 2;
    // For 640x480 this is 307200 + 2 * 76800 = 460800 bytes, with U starting at 307200 and V at
    // 384000.
    QByteArray bytes(qint64(width) * height + 2 * qint64(chromaWidth) * chromaHeight, '\0');
    uint8_t *y = reinterpret_cast<uint8_t *>(bytes.data());
    uint8_t *u = y + qint64(width) * height;
    uint8_t *v = u + qint64(chromaWidth) * chromaHeight;
    if (isI420(frame->format)) {
        for (int row = 0; row < height; ++row)
            std::memcpy(y + qint64(row) * width, frame->data[0] + qint64(row) * frame->linesize[0], width);
        for (int row = 0; row < chromaHeight; ++row) {
            std::memcpy(u + qint64(row) * chromaWidth, frame->data[1] + qint64(row) * frame->linesize[1], chromaWidth);
            std::memcpy(v + qint64(row) * chromaWidth, frame->data[2] + qint64(row) * frame->linesize[2], chromaWidth);
        }
        return bytes;
    }
    uint8_t *planes[4] = { y, u, v, nullptr };
    const int strides[4] = { width, chromaWidth, chromaWidth, 0 };
    // Failure is told by an empty array here, unlike the zeros of lumaBytes.
    if (!swsConvert(frame, AV_PIX_FMT_YUV420P, planes, strides))
        bytes.clear();
    return bytes;
}

// One decoder of the walk and what to do with its first frame.
struct StreamDecoder {
    int stream = -1;
    CodecPtr codec;
    // Runs at most once, from receiveInto; the frame is released right afterwards, so it must copy
    // what it keeps.
    std::function<void(const AVFrame *)> onFrame;
    // Set once onFrame has returned, even if the conversion inside it failed, so no second frame
    // is tried.
    bool done = false;
};

bool receiveInto(StreamDecoder &decoder, AVFrame *frame)
{
    // A negative result means either that the decoder wants more packets or that it failed; both
    // leave done false, so the caller goes on feeding it.
    if (avcodec_receive_frame(decoder.codec.get(), frame) < 0)
        return false;
    decoder.onFrame(frame);
    decoder.done = true;
    // Releases the buffers only after the callback has read them, and readies the one shared
    // AVFrame for the next decoder.
    av_frame_unref(frame);
    return true;
}

// Reads packets until every decoder has given its first frame (or until done() says to stop),
// then drains the decoders that have not.
void decodeFirstFrames(AVFormatContext *input, QVector<StreamDecoder *> decoders, const std::function<bool()> &finished)
{
    FramePtr frame(av_frame_alloc());
    FFmpeg::PacketPtr packet(av_packet_alloc());
    if (!frame || !packet)
        return;
    // The finished test comes first, so no packet is read once the last frame is there.
    while (!finished() && av_read_frame(input, packet.get()) >= 0) {
        for (StreamDecoder *decoder : decoders) {
            if (decoder->done || packet->stream_index != decoder->stream)
                continue;
            // A packet the decoder refuses is passed over, and the next one of its stream is
            // tried.
            if (avcodec_send_packet(decoder->codec.get(), packet.get()) >= 0)
                receiveInto(*decoder, frame.get());
        }
        av_packet_unref(packet.get());
    }
    if (finished())
        return;
    for (StreamDecoder *decoder : decoders) {
        if (decoder->done)
            continue;
        // A null packet is FFmpeg's end-of-stream signal. After it the decoder no longer asks for
        // input, so one receive gives its earliest held frame or shows that there is none.
        avcodec_send_packet(decoder->codec.get(), nullptr);
        receiveInto(*decoder, frame.get());
    }
}

} // namespace

QImage videoFirstFrameImage(const QString &path, qint64 &durationSeconds)
{
    FormatPtr input = FFmpeg::openLocalMedia(path);
    if (!input)
        return QImage();
    StreamDecoder decoder;
    decoder.stream = firstVideoStream(input.get());
    if (decoder.stream < 0 || !(decoder.codec = FFmpeg::openDecoder(input.get(), decoder.stream)))
        return QImage();
    // The duration counts in units of 1 / AV_TIME_BASE second and the division drops the fraction:
    // 12900000 gives 12. It is set before decoding, so it holds even when no frame comes; the
    // returns above leave the caller's value alone.
    durationSeconds = input->duration == AV_NOPTS_VALUE ? 0 : input->duration / AV_TIME_BASE;
    QImage image;
    decoder.onFrame = [&image](const AVFrame *frame) { image = toRgb888(frame); };
    decodeFirstFrames(input.get(), { &decoder }, [&decoder] { return decoder.done; });
    return image;
}

std::optional<QByteArray> videoFirstFrameBytes(const QString &path)
{
    FormatPtr input = FFmpeg::openLocalMedia(path);
    if (!input)
        return std::nullopt;
    StreamDecoder decoder;
    decoder.stream = firstVideoStream(input.get());
    if (decoder.stream < 0 || !(decoder.codec = FFmpeg::openDecoder(input.get(), decoder.stream)))
        return std::nullopt;
    const AVCodecParameters *parameters = input->streams[decoder.stream]->codecpar;
    // Zeros of the size the stream declares stand in until a frame arrives; lumaBytes then
    // replaces them with a plane of the frame's own size.
    QByteArray bytes(qint64(qMax(0, parameters->width)) * qMax(0, parameters->height), '\0');
    decoder.onFrame = [&bytes](const AVFrame *frame) { bytes = lumaBytes(frame); };
    decodeFirstFrames(input.get(), { &decoder }, [&decoder] { return decoder.done; });
    return bytes;
}

std::optional<VideoFirstFrame> getVideoFirstFrameData(const QString &path, int mode)
{
    FormatPtr input = FFmpeg::openLocalMedia(path);
    if (!input)
        return std::nullopt;
    QVector<int> videoStreams;
    int irStream = -1;
    qint64 smallest = 0;
    for (unsigned i = 0; i < input->nb_streams; ++i) {
        const AVCodecParameters *parameters = input->streams[i]->codecpar;
        if (parameters->codec_type != AVMEDIA_TYPE_VIDEO)
            continue;
        videoStreams.append(int(i));
        const qint64 area = qint64(parameters->width) * parameters->height;
        // The strict comparison keeps the lowest index among equal areas, so of two 640x512
        // streams the first becomes infrared and the second visible.
        if (irStream < 0 || area < smallest) {
            irStream = int(i);
            smallest = area;
        }
    }
    int visibleStream = -1;
    if (videoStreams.size() >= 2) {
        // Walks down from the highest index and skips the infrared stream: if stream 1 of 0, 1 and
        // 2 is the smallest, stream 2 is taken.
        for (int i = videoStreams.size() - 1; i >= 0 && visibleStream < 0; --i) {
            if (videoStreams.at(i) != irStream)
                visibleStream = videoStreams.at(i);
        }
    }
    qCDebug(lcFileModel) << "getVideoFirstFrameData" << irStream << visibleStream;
    if (irStream < 0)
        return std::nullopt;

    VideoFirstFrame result;
    StreamDecoder ir;
    ir.stream = irStream;
    ir.onFrame = [&result](const AVFrame *frame) { result.irBytes = lumaBytes(frame); };
    if (!(ir.codec = FFmpeg::openDecoder(input.get(), irStream)))
        return std::nullopt;
    QVector<StreamDecoder *> decoders { &ir };
    StreamDecoder visible;
    if (visibleStream >= 0) {
        visible.stream = visibleStream;
        visible.onFrame = [&result, mode](const AVFrame *frame) {
            if (mode == 1) {
                const QByteArray i420 = i420Bytes(frame);
                result.visible = i420ToImage(reinterpret_cast<const uchar *>(i420.constData()),
                                             std::size_t(i420.size()), frame->width, frame->height)
                                     .convertToFormat(QImage::Format_RGB888);
            } else {
                result.visible = toRgb888(frame);
            }
        };
        // Either decoder failing to open gives up the whole result, not just its half.
        if (!(visible.codec = FFmpeg::openDecoder(input.get(), visibleStream)))
            return std::nullopt;
        decoders.append(&visible);
    }
    // One pass over the packets serves both streams; without a visible stream the infrared frame
    // alone ends it.
    decodeFirstFrames(input.get(), decoders, [&] { return ir.done && (visibleStream < 0 || visible.done); });
    return result;
}

// The pointers come by value, so FFmpeg nulls only these local copies; the caller's own pointers
// dangle afterwards and must not be used again.
void closeVideoDecoder(AVCodecContext *first, AVCodecContext *second, AVFormatContext *input)
{
    avcodec_free_context(&first);
    avcodec_free_context(&second);
    avformat_close_input(&input);
}
