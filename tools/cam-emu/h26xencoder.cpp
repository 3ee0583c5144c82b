/*
 * Draws a synthetic picture for each call, encodes it with libavcodec and returns the resulting
 * NAL units. open() must succeed before encodeNext() can deliver; the context, frame and packet it
 * allocates are reused for each picture and released by the destructor. The frame index drives
 * both the picture and its timestamp.
 */
#include "h26xencoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/imgutils.h>
#include <libavutil/log.h>
#include <libavutil/opt.h>
}

#include <cstring>

H26xEncoder::~H26xEncoder()
{
    // These functions accept null pointers, so an encoder that was not opened, or failed halfway,
    // is released the same way.
    av_packet_free(&m_packet);
    av_frame_free(&m_frame);
    avcodec_free_context(&m_context);
}

bool H26xEncoder::open(bool h265, int width, int height, int fps, int keyFrameInterval)
{
    // Applies to the whole process, not just this encoder.
    av_log_set_level(AV_LOG_ERROR);
    const AVCodec *codec = avcodec_find_encoder_by_name(h265 ? "libx265" : "libx264");
    if (!codec)
        return false;
    m_context = avcodec_alloc_context3(codec);
    m_frame = av_frame_alloc();
    m_packet = av_packet_alloc();
    if (!m_context || !m_frame || !m_packet)
        return false;
    m_context->width = width;
    m_context->height = height;
    m_context->pix_fmt = AV_PIX_FMT_YUV420P;
    // One tick is one frame, so the frame index can serve as pts.
    m_context->time_base = AVRational { 1, fps };
    m_context->framerate = AVRational { fps, 1 };
    m_context->gop_size = keyFrameInterval;
    m_context->max_b_frames = 0;
    av_opt_set(m_context->priv_data, "preset", "ultrafast", 0);
    av_opt_set(m_context->priv_data, "tune", "zerolatency", 0);
    if (h265)
        av_opt_set(m_context->priv_data, "x265-params", "log-level=error", 0);
    if (avcodec_open2(m_context, codec, nullptr) < 0)
        return false;
    m_frame->format = AV_PIX_FMT_YUV420P;
    m_frame->width = width;
    m_frame->height = height;
    return av_frame_get_buffer(m_frame, 0) >= 0;
}

QVector<QByteArray> H26xEncoder::encodeNext()
{
    QVector<QByteArray> units;
    // The encoder may still hold a reference to the last picture; this gives the frame its own
    // buffer before it is redrawn.
    if (!m_context || av_frame_make_writable(m_frame) < 0)
        return units;
    for (int y = 0; y < m_frame->height; ++y) {
        uint8_t *row = m_frame->data[0] + y * m_frame->linesize[0];
        // The ramp moves by 4 per frame and wraps at 256: x = 10, y = 20, index 3 gives 42.
        for (int x = 0; x < m_frame->width; ++x)
            row[x] = uint8_t((x + y + 4 * m_index) & 0xFF);
    }
    for (int plane = 1; plane < 3; ++plane) {
        // 4:2:0 chroma planes have half the width and height; 128 is neutral grey.
        for (int y = 0; y < m_frame->height / 2; ++y)
            std::memset(m_frame->data[plane] + y * m_frame->linesize[plane], 128, std::size_t(m_frame->width / 2));
    }
    m_frame->pts = m_index++;
    if (avcodec_send_frame(m_context, m_frame) < 0)
        return units;
    while (avcodec_receive_packet(m_context, m_packet) == 0) {
        units += splitAnnexB(m_packet->data, m_packet->size);
        av_packet_unref(m_packet);
    }
    return units;
}

QVector<QByteArray> H26xEncoder::splitAnnexB(const uint8_t *data, int size)
{
    QVector<QByteArray> units;
    // -1 means no start code seen yet; bytes before the first one are dropped.
    int start = -1;
    int i = 0;
    while (i + 3 <= size) {
        if (data[i] == 0 && data[i + 1] == 0 && data[i + 2] == 1) {
            if (start >= 0) {
                int end = i;
                // Zeros before a start code belong to its four-byte form or to padding, as a NAL
                // unit does not end in zero: 00 00 00 01 67 42 00 00 00 01 68 yields 67 42 and 68.
                while (end > start && data[end - 1] == 0)
                    --end;
                units.append(QByteArray(reinterpret_cast<const char *>(data + start), end - start));
            }
            i += 3;
            start = i;
        } else {
            ++i;
        }
    }
    if (start >= 0 && start < size)
        units.append(QByteArray(reinterpret_cast<const char *>(data + start), size - start));
    return units;
}
