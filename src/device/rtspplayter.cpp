/*
 * Plays a network video stream on a worker thread: FFmpeg opens the input, the best video stream
 * is decoded and the pictures leave by signal. One deadline, moved on by restartDeadline and
 * polled by FFmpeg through interruptCallback, bounds the open phase and later the wait for a
 * packet. The stop flag is read in that callback and in the read loop, so a stop ends the thread
 * from either place.
 */
#include "device/rtspplayter.h"

#include "device/devicelog.h"
#include "filemodel/ffmpegsupport.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <exception>

RtspPlayter::RtspPlayter(QObject *parent)
    : QThread(parent)
{ }

RtspPlayter::~RtspPlayter()
{
    // The thread has to be over before the members go, because play() works on them and destroying
    // a running QThread ends the program.
    requestStop();
    wait();
    // Orders run()'s last touch of this object before its deletion for ThreadSanitizer, which
    // cannot see QThread::wait.
    static_cast<void>(m_runFinished.load(std::memory_order_acquire));
}

void RtspPlayter::setTimeouts(int openTimeoutMs, int readTimeoutMs)
{
    m_openTimeoutMs = openTimeoutMs;
    m_readTimeoutMs = readTimeoutMs;
}

int RtspPlayter::interruptCallback(void *opaque)
{
    auto *self = static_cast<RtspPlayter *>(opaque);
    // Non-zero makes FFmpeg give up the blocking call. A timeout of 10000 set at 2500 on the clock
    // gives the deadline 12500, so the call is aborted from 12501 on.
    return self->m_stopRequested || self->m_clock.elapsed() > self->m_deadlineMs ? 1 : 0;
}

void RtspPlayter::restartDeadline(int timeoutMs)
{
    m_deadlineMs = m_clock.elapsed() + timeoutMs;
}

void RtspPlayter::run()
{
    try {
        play();
    } catch (const std::exception &error) {
        qCDebug(lcDevice) << "rtsp player:" << error.what();
        emit connectFlag(false);
    }
    m_runFinished.store(true, std::memory_order_release);
}

void RtspPlayter::play()
{
    // The clock has to run before the first deadline is computed from it.
    m_clock.start();
    restartDeadline(m_openTimeoutMs);
    const auto fail = [this] {
        emit connectFlag(false);
        qCDebug(lcDevice) << "rtsp connect err";
    };
    AVFormatContext *context = avformat_alloc_context();
    if (!context)
        return fail();
    // Installed before the open, so a stop that comes at once aborts it.
    context->interrupt_callback.callback = &RtspPlayter::interruptCallback;
    context->interrupt_callback.opaque = this;
    AVDictionary *options = nullptr;
    av_dict_set(&options, "rtsp_transport", m_useUdp ? "udp" : "tcp", 0);
    av_dict_set(&options, "buffer_size", "2048000", 0);
    av_dict_set(&options, "protocol_whitelist", "rtsp,rtp,udp,tcp", 0);
    const QByteArray url = m_url.toUtf8();
    const int opened = avformat_open_input(&context, url.constData(), nullptr, &options);
    // The open leaves the entries it did not use in the dictionary, so it is freed after success
    // and failure alike.
    av_dict_free(&options);
    if (opened < 0)
        return fail(); // the context is freed by the failed open
    const FFmpeg::FormatPtr input(context);
    // Still under the deadline of the open: probing the streams reads packets, and the time
    // already spent counts.
    if (avformat_find_stream_info(context, nullptr) < 0) {
        qCDebug(lcDevice) << "avformat_find_stream_info err";
        return fail();
    }
    const int videoStreamIndex = av_find_best_stream(context, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (videoStreamIndex < 0)
        return fail();
    const AVCodecParameters *parameters = context->streams[videoStreamIndex]->codecpar;
    if (parameters->width == 0 || parameters->height == 0) {
        qCDebug(lcDevice) << "pCodecCtx->width == 0 || pCodecCtx->height == 0";
        return fail();
    }
    const FFmpeg::CodecPtr decoder = FFmpeg::openDecoder(context, videoStreamIndex);
    const FFmpeg::FramePtr frame(av_frame_alloc());
    const FFmpeg::PacketPtr packet(av_packet_alloc());
    if (!decoder || !frame || !packet)
        return fail();
    emit connectFlag(true);

    FFmpeg::FrameConverter converter;
    restartDeadline(m_readTimeoutMs);
    while (!m_stopRequested) {
        if (av_read_frame(context, packet.get()) < 0) {
            // A stop also makes the read fail, so streamEnd is kept for an end that was not
            // requested.
            if (!m_stopRequested)
                emit streamEnd();
            return;
        }
        restartDeadline(m_readTimeoutMs);
        if (packet->stream_index == videoStreamIndex) {
            if (avcodec_send_packet(decoder.get(), packet.get()) < 0)
                qCDebug(lcDevice) << "avcodec_decode_video2 failed";
            // One packet may complete no picture or several, so the decoder is emptied before the
            // next packet goes in.
            while (avcodec_receive_frame(decoder.get(), frame.get()) == 0) {
                const QImage image = converter.toRgb888(frame.get());
                if (!image.isNull())
                    emit toShowImg(image);
                av_frame_unref(frame.get());
            }
        }
        av_packet_unref(packet.get());
    }
}
