/*
 * Carries encoded bytes through FFmpeg's parser and decoder and passes each picture to one of two
 * sinks. decode copies its input to a padded buffer and cuts it into packets; after each accepted
 * packet receiveFrames drains the decoder, and emitFrame converts the picture and calls the sink
 * before returning. Parser, context, packet and frame exist together after a successful init and
 * are all null otherwise, so decode does nothing until init has succeeded.
 */
#include "device/nalunitdecoder.h"

#include "device/devicelog.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/frame.h>
}

#include <cstring>
#include <exception>
#include <utility>

void NalUnitDecoder::ParserCloser::operator()(AVCodecParserContext *parser) const
{
    av_parser_close(parser);
}

NalUnitDecoder::NalUnitDecoder(Output output, LumaSink lumaSink, ImageSink imageSink)
    : m_output(output)
    , m_lumaSink(std::move(lumaSink))
    , m_imageSink(std::move(imageSink))
{ }

NalUnitDecoder::~NalUnitDecoder() = default;

bool NalUnitDecoder::init(bool isH265)
{
    release();
    try {
        const AVCodec *codec = avcodec_find_decoder(isH265 ? AV_CODEC_ID_HEVC : AV_CODEC_ID_H264);
        if (!codec)
            return false;
        m_parser.reset(av_parser_init(codec->id));
        m_context.reset(avcodec_alloc_context3(codec));
        if (!m_parser || !m_context) {
            // isReady looks at the context alone, so a context without its parser must not survive
            // a failed set-up.
            release();
            return false;
        }
        if (avcodec_open2(m_context.get(), codec, nullptr) < 0) {
            qCDebug(lcDevice) << "Could not open codec";
            release();
            return false;
        }
        m_packet.reset(av_packet_alloc());
        m_frame.reset(av_frame_alloc());
        if (!m_packet || !m_frame) {
            qCDebug(lcDevice) << "内存不足";
            release();
            return false;
        }
        return true;
    } catch (const std::exception &error) {
        qCDebug(lcDevice) << error.what();
        release();
        return false;
    }
}

void NalUnitDecoder::release()
{
    m_parser.reset();
    m_context.reset();
    m_packet.reset();
    m_frame.reset();
}

void NalUnitDecoder::decode(const QByteArray &bytes)
{
    if (!isReady())
        return;
    // The parser reads up to AV_INPUT_BUFFER_PADDING_SIZE bytes past the end; they must be zero.
    const std::size_t size = std::size_t(bytes.size());
    // The buffer only grows, so later inputs of the same or a smaller size need no new allocation.
    if (m_input.size() < size + AV_INPUT_BUFFER_PADDING_SIZE)
        m_input.resize(size + AV_INPUT_BUFFER_PADDING_SIZE);
    std::memcpy(m_input.data(), bytes.constData(), size);
    // Needed on each call: after a long input, a shorter one would otherwise be followed by old
    // bytes.
    std::memset(m_input.data() + size, 0, AV_INPUT_BUFFER_PADDING_SIZE);
    const uint8_t *data = m_input.data();
    int left = bytes.size();
    while (left > 0) {
        // A packet comes out when the parser sees that the next one begins, so the tail of this
        // input may stay in the parser until a later call. A size of 0 means bytes were consumed
        // but no packet is complete yet.
        const int used = av_parser_parse2(m_parser.get(), m_context.get(), &m_packet->data, &m_packet->size, data, left,
                                          AV_NOPTS_VALUE, AV_NOPTS_VALUE, 0);
        if (used < 0)
            return;
        data += used;
        left -= used;
        if (m_packet->size == 0)
            continue;
        if (avcodec_send_packet(m_context.get(), m_packet.get()) < 0) {
            qCDebug(lcDevice) << "Error sending a packet for decoding";
            continue;
        }
        // avcodec_send_packet refuses input with EAGAIN while finished pictures wait to be read,
        // so they are taken out before the next packet.
        receiveFrames();
    }
}

void NalUnitDecoder::receiveFrames()
{
    for (;;) {
        const int received = avcodec_receive_frame(m_context.get(), m_frame.get());
        // EAGAIN is the normal end here: the decoder wants another packet before it can give a
        // picture.
        if (received == AVERROR(EAGAIN) || received == AVERROR_EOF)
            return;
        if (received < 0) {
            qCDebug(lcDevice) << "Error during decoding";
            return;
        }
        emitFrame(m_frame.get());
        av_frame_unref(m_frame.get());
    }
}

void NalUnitDecoder::emitFrame(const AVFrame *frame)
{
    const int width = frame->width;
    const int height = frame->height;
    if (width <= 0 || height <= 0)
        return;
    if (m_output == Output::Rgb) {
        const QImage image = m_converter.toRgb888(frame);
        if (!image.isNull())
            m_imageSink(image);
        return;
    }
    QByteArray y8(width * height, Qt::Uninitialized);
    auto *out = reinterpret_cast<uint8_t *>(y8.data());
    // The first plane of I420 is already the wanted luma. It is copied row by row because linesize
    // may exceed the width: with width 636 and linesize 640, four bytes per row are left out.
    if (FFmpeg::isI420(frame->format)) {
        for (int row = 0; row < height; ++row)
            std::memcpy(out + row * width, frame->data[0] + row * frame->linesize[0], std::size_t(width));
    } else {
        // Other formats are converted straight into y8; a stride equal to the width keeps the rows
        // packed.
        uint8_t *planes[4] = { out, nullptr, nullptr, nullptr };
        const int strides[4] = { width, 0, 0, 0 };
        if (!m_converter.convert(frame, AV_PIX_FMT_GRAY8, planes, strides))
            return;
    }
    m_lumaSink(y8, width, height);
}
