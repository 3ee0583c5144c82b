/*
 * Opens local media files, opens decoders for their streams and turns decoded frames into RGB
 * pictures. openLocalMedia returns a context whose stream information is already read, and
 * openDecoder takes its codec parameters from there. FrameConverter keeps one scaler context and a
 * set of images between calls, so two threads must not use the same converter at once.
 */
#include "filemodel/ffmpegsupport.h"

#include <QFileInfo>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <libyuv/convert_argb.h>

namespace FFmpeg {

void FormatCloser::operator()(AVFormatContext *context) const
{
    // Closes the input as well as freeing the context; only this local copy of the pointer is set
    // to null.
    avformat_close_input(&context);
}

void CodecFreer::operator()(AVCodecContext *context) const
{
    avcodec_free_context(&context);
}

void FrameFreer::operator()(AVFrame *frame) const
{
    av_frame_free(&frame);
}

void PacketFreer::operator()(AVPacket *packet) const
{
    av_packet_free(&packet);
}

MediaKind mediaKindOf(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("mp4") || suffix == QLatin1String("ktr") || suffix == QLatin1String("ktrtemp"))
        return MediaKind::Mp4;
    if (suffix == QLatin1String("aac"))
        return MediaKind::Aac;
    return MediaKind::Unsupported;
}

FormatPtr openLocalMedia(const QString &path)
{
    const QFileInfo info(path);
    const MediaKind kind = mediaKindOf(path);
    if (path.isEmpty() || kind == MediaKind::Unsupported || !info.isFile())
        return FormatPtr();
    // The explicit scheme keeps a colon in the path from being taken for the end of a protocol
    // name.
    const QByteArray url = "file:" + info.absoluteFilePath().toUtf8();
    // Naming the demuxer skips format detection, so the suffix alone decides how the content is
    // parsed.
    const AVInputFormat *format = av_find_input_format(kind == MediaKind::Aac ? "aac" : "mp4");
    if (!format)
        return FormatPtr();
    AVDictionary *options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    AVFormatContext *context = nullptr;
    const int opened = avformat_open_input(&context, url.constData(), format, &options);
    // The open call leaves unused options in the dictionary, so it is freed on success and failure
    // alike. The context needs no such step: FFmpeg frees it when opening fails.
    av_dict_free(&options);
    if (opened < 0)
        return FormatPtr();
    // Ownership passes here, so the failure return below also closes the input.
    FormatPtr input(context);
    if (avformat_find_stream_info(context, nullptr) < 0)
        return FormatPtr();
    return input;
}

CodecPtr openDecoder(const AVFormatContext *input, int stream, int *error)
{
    // Stays in force when the stream index is out of range.
    int code = AVERROR(EINVAL);
    CodecPtr context;
    if (stream >= 0 && unsigned(stream) < input->nb_streams) {
        const AVStream *source = input->streams[stream];
        const AVCodec *codec = avcodec_find_decoder(source->codecpar->codec_id);
        context.reset(avcodec_alloc_context3(nullptr));
        if (!context) {
            code = AVERROR(ENOMEM);
        } else if ((code = avcodec_parameters_to_context(context.get(), source->codecpar)) >= 0) {
            // Tells the decoder the unit of the packet timestamps it will receive.
            context->pkt_timebase = source->time_base;
            code = codec ? avcodec_open2(context.get(), codec, nullptr) : AVERROR(EINVAL);
        }
    }
    if (code < 0)
        context.reset();
    if (error)
        *error = code < 0 ? code : 0;
    return context;
}

bool isI420(int format)
{
    return format == AV_PIX_FMT_YUV420P || format == AV_PIX_FMT_YUVJ420P;
}

FrameConverter::~FrameConverter()
{
    sws_freeContext(m_context);
}

bool FrameConverter::convert(const AVFrame *frame, AVPixelFormat format, uint8_t *const planes[4], const int strides[4])
{
    // The call hands back the same context while sizes and formats stay equal, and otherwise frees
    // it and makes another, so the old pointer must be replaced by the result.
    m_context = sws_getCachedContext(m_context, frame->width, frame->height, AVPixelFormat(frame->format), frame->width,
                                     frame->height, format, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!m_context)
        return false;
    // sws_scale returns the number of rows written, so anything but the full height counts as
    // failure.
    return sws_scale(m_context, frame->data, frame->linesize, 0, frame->height, planes, strides) == frame->height;
}

QImage &FrameConverter::rgbImage(int width, int height)
{
    // A buffer no receiver holds any more is written in place instead of faulting in a new one.
    for (QImage &image : m_images) {
        if (!image.isNull() && image.isDetached() && image.width() == width && image.height() == height)
            return image;
    }
    // With no reusable image the slots are replaced in turn. A receiver still holding the old
    // picture keeps its pixels, since QImage data is shared by reference count.
    QImage &slot = m_images[m_nextImage];
    m_nextImage = (m_nextImage + 1) % ReusedImages;
    slot = QImage(width, height, QImage::Format_RGB888);
    return slot;
}

QImage FrameConverter::toRgb888(const AVFrame *frame)
{
    if (frame->width <= 0 || frame->height <= 0)
        return QImage();
    QImage &image = rgbImage(frame->width, frame->height); // written while only this converter holds it
    if (image.isNull())
        return QImage();
    // QImage pads rows to a multiple of four bytes: a width of 5 takes 16 bytes, not 15.
    const int stride = int(image.bytesPerLine());
    if (isI420(frame->format)) {
        // In libyuv RAW means bytes in the order R, G, B, as Format_RGB888 wants; its RGB24 is the
        // reverse.
        libyuv::I420ToRAW(frame->data[0], frame->linesize[0], frame->data[1], frame->linesize[1], frame->data[2],
                          frame->linesize[2], image.bits(), stride, frame->width, frame->height);
        return image;
    }
    if (frame->format == AV_PIX_FMT_NV12) {
        libyuv::NV12ToRAW(frame->data[0], frame->linesize[0], frame->data[1], frame->linesize[1], image.bits(), stride,
                          frame->width, frame->height);
        return image;
    }
    uint8_t *planes[4] = { image.bits(), nullptr, nullptr, nullptr };
    const int strides[4] = { stride, 0, 0, 0 };
    return convert(frame, AV_PIX_FMT_RGB24, planes, strides) ? image : QImage();
}

} // namespace FFmpeg
