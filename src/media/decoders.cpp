/*
 * Runs one decoding thread per stream, taking packets from a PacketQueue and putting decoded
 * frames into a FrameQueue. Decoder holds the shared part: decodeFrame() does the packet and frame
 * exchange with the codec, and the run() of each subclass decides what becomes of a frame. Serials
 * tie packets and frames to a stretch of playback, so whatever belongs to an older serial than the
 * queue's is discarded. init() comes before start(), and abort() ends the thread before the codec
 * may be freed.
 */
#include "media/decoders.h"

#include "media/framequeue.h"
#include "media/packetqueue.h"
#include "media/videostate.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <cmath>

namespace {

double ptsSeconds(int64_t pts, AVRational timeBase)
{
    // NAN marks an unknown time; ordered comparisons with it are false, so consumers have to test
    // for it.
    return pts == AV_NOPTS_VALUE ? NAN : double(pts) * av_q2d(timeBase);
}

double frameDuration(AVRational frameRate)
{
    // The duration is the inverted rate: 25/1 gives 0.04 seconds. An unknown rate gives 0.
    return frameRate.num && frameRate.den ? av_q2d(AVRational { frameRate.den, frameRate.num }) : 0.0;
}

// Fills a video slot from a decoded frame and moves the frame in.
void fillVideoSlot(QueuedFrame *slot, AVFrame *frame, double pts, double duration, int serial, AVRational aspect)
{
    slot->sampleAspectRatio = aspect;
    slot->width = frame->width;
    slot->height = frame->height;
    slot->format = frame->format;
    slot->pts = pts;
    slot->duration = duration;
    slot->position = frame->pkt_pos;
    slot->serial = serial;
    // Has to be last, because moving the reference resets frame and its fields could no longer be
    // read.
    av_frame_move_ref(slot->frame, frame);
}

} // namespace

Decoder::~Decoder()
{
    // The owner aborts before destruction; a thread left running here would end the process.
    if (m_thread.joinable())
        m_thread.join();
    destroy();
}

// Takes ownership of codec, which destroy() frees; the queue and the condition variable are only
// borrowed. Failed packet allocations are not reported here but by threadMain() through
// m_taskResult.
void Decoder::init(AVCodecContext *codec, PacketQueue *queue, std::condition_variable *emptyQueue)
{
    destroy();
    m_pendingPacket = av_packet_alloc();
    m_packet = av_packet_alloc();
    m_codec = codec;
    m_queue = queue;
    m_emptyQueue = emptyQueue;
    m_startPts = AV_NOPTS_VALUE;
    m_startPtsTimeBase = AVRational { 0, 1 };
    m_nextPts = AV_NOPTS_VALUE;
    m_nextPtsTimeBase = AVRational { 0, 1 };
    // No packet has been taken yet. While this differs from the queue's serial, decodeFrame()
    // fetches a packet before it asks the codec for a frame.
    m_packetSerial = -1;
    m_finished = 0;
    m_packetPending = false;
    m_taskResult = 0;
}

void Decoder::startLoop(const AVPacket *flushMarker)
{
    m_queue->setFlushMarker(flushMarker);
    // Started before the thread exists, so that the thread's first get() meets a running queue.
    m_queue->start();
    m_thread = std::thread(&Decoder::threadMain, this);
}

void Decoder::threadMain()
{
    AVFrame *frame = av_frame_alloc();
    if (!frame || !m_packet || !m_pendingPacket) {
        av_frame_free(&frame);
        m_taskResult = AVERROR(ENOMEM);
        return;
    }
    run(frame);
    av_frame_free(&frame);
    m_taskResult = 0;
}

void Decoder::abort(FrameQueue *frames)
{
    // The thread can be waiting for a packet or for a free frame slot, so both queues are
    // addressed before the join. Flushing waits until after it, when nobody takes packets any
    // more.
    if (m_queue)
        m_queue->abort();
    if (frames)
        frames->signal();
    if (m_thread.joinable())
        m_thread.join();
    if (m_queue)
        m_queue->flush();
}

void Decoder::destroy()
{
    av_packet_free(&m_pendingPacket);
    av_packet_free(&m_packet);
    avcodec_free_context(&m_codec);
    m_packetPending = false;
}

// Video keeps the stream's time base, while audio timestamps are converted to ticks of one sample.
// For audio at 48000 Hz with packets in milliseconds, 500 becomes 24000; after 1024 samples the
// next frame is expected at 25024, which is used if that frame has no timestamp of its own.
void Decoder::fixTimestamp(AVFrame *frame)
{
    if (m_codec->codec_type == AVMEDIA_TYPE_VIDEO) {
        frame->pts = frame->best_effort_timestamp;
        return;
    }
    if (m_codec->codec_type != AVMEDIA_TYPE_AUDIO || frame->sample_rate <= 0)
        return;
    const AVRational timeBase { 1, frame->sample_rate };
    if (frame->pts != AV_NOPTS_VALUE)
        frame->pts = av_rescale_q(frame->pts, m_codec->pkt_timebase, timeBase);
    else if (m_nextPts != AV_NOPTS_VALUE)
        frame->pts = av_rescale_q(m_nextPts, m_nextPtsTimeBase, timeBase);
    if (frame->pts != AV_NOPTS_VALUE) {
        m_nextPts = frame->pts + frame->nb_samples;
        m_nextPtsTimeBase = timeBase;
    }
}

// Returns 1 with a frame, 0 when the codec is drained at the end of the stream, and -1 when the
// queue is aborted. Each round first takes the frames the codec has ready and then, once it asks
// for more, feeds it one packet.
int Decoder::decodeFrame(AVFrame *frame)
{
    AVPacket *packet = m_packet;
    for (;;) {
        // After a seek the serials differ; the frames still in the codec are then skipped and new
        // packets fetched instead.
        if (m_queue->serial() == m_packetSerial) {
            int received = 0;
            do {
                if (m_queue->isAborted())
                    return -1;
                received = avcodec_receive_frame(m_codec, frame);
                if (received >= 0)
                    fixTimestamp(frame);
                if (received == AVERROR_EOF) {
                    // Records which serial has ended, so that a later seek isn't mistaken for
                    // finished. The codec needs the flush because it accepts no packets after its
                    // end until it is reset.
                    m_finished = m_packetSerial.load();
                    avcodec_flush_buffers(m_codec);
                    return 0;
                }
                if (received >= 0)
                    return 1;
            } while (received != AVERROR(EAGAIN));
        }
        do {
            if (m_queue->packetCount() == 0 && m_emptyQueue)
                m_emptyQueue->notify_all();
            // A packet the codec refused earlier goes first to preserve the order. m_packetSerial
            // is still its serial, so the check below also drops it if the queue has moved on
            // since.
            if (m_packetPending) {
                av_packet_move_ref(packet, m_pendingPacket);
                m_packetPending = false;
            } else {
                int serial = 0;
                if (m_queue->get(packet, PacketWait::Block, &serial) < 0)
                    return -1;
                m_packetSerial = serial;
            }
            if (m_queue->serial() == m_packetSerial)
                break;
            av_packet_unref(packet);
        } while (true);

        // The marker separates unrelated packets: the codec forgets its references and the
        // predicted audio time goes back to the start value.
        if (m_queue->isFlushMarker(packet)) {
            avcodec_flush_buffers(m_codec);
            m_finished = 0;
            m_nextPts = m_startPts;
            m_nextPtsTimeBase = m_startPtsTimeBase;
            av_packet_unref(packet);
            continue;
        }
        if (avcodec_send_packet(m_codec, packet) == AVERROR(EAGAIN)) {
            // The codec is full, so the packet is kept for the next round. The move leaves packet
            // blank, which makes the unref below harmless; after any other result the packet is
            // let go.
            av_packet_move_ref(m_pendingPacket, packet);
            m_packetPending = true;
        }
        av_packet_unref(packet);
    }
}

void AudioDecoder::start(const AVPacket *flushMarker, VideoState *state)
{
    // Has to be set before the thread starts, since run() reads it at once. The same holds for the
    // video decoder.
    m_state = state;
    startLoop(flushMarker);
}

void AudioDecoder::run(AVFrame *frame)
{
    FrameQueue &samples = m_state->sampleQueue;
    for (;;) {
        const int got = decodeFrame(frame);
        if (got < 0)
            return;
        // The end of the stream doesn't end the thread; the next call waits for packets, as they
        // come after a seek.
        if (got == 0)
            continue;
        QueuedFrame *slot = samples.peekWritable();
        if (!slot)
            return;
        // Matches the unit fixTimestamp() left the timestamp in, not the time base of the stream.
        const AVRational timeBase { 1, frame->sample_rate };
        slot->pts = frame->sample_rate > 0 ? ptsSeconds(frame->pts, timeBase) : NAN;
        slot->position = frame->pkt_pos;
        slot->serial = packetSerial();
        slot->duration = frame->sample_rate > 0 ? double(frame->nb_samples) / frame->sample_rate : 0.0;
        av_frame_move_ref(slot->frame, frame);
        samples.push();
    }
}

void VideoDecoder::start(const AVPacket *flushMarker, VideoState *state)
{
    m_state = state;
    startLoop(flushMarker);
}

void VideoDecoder::run(AVFrame *frame)
{
    VideoState &state = *m_state;
    const AVRational timeBase = state.videoStream->time_base;
    const AVRational frameRate = av_guess_frame_rate(state.format, state.videoStream, nullptr);
    for (;;) {
        const int got = decodeFrame(frame);
        if (got < 0)
            return;
        if (got == 0)
            continue;
        const double pts = ptsSeconds(frame->pts, timeBase);
        const AVRational aspect = av_guess_sample_aspect_ratio(state.format, state.videoStream, frame);
        if (!state.masterIsVideo() && frame->pts != AV_NOPTS_VALUE) {
            const double diff = pts - state.masterClock();
            // Drops a frame that is already late, before it costs a slot. With the clock at 10.2
            // s, a frame at 10.0 s and no filter delay, diff is -0.2 and the frame goes, provided
            // the threshold is larger than 0.2. It is kept if the clock belongs to another serial
            // or no packet is waiting to replace it.
            if (!std::isnan(diff) && std::fabs(diff) < VideoState::NoSyncThreshold && diff - state.frameFilterDelay < 0
                && packetSerial() == state.videoClock.serial() && state.videoQueue.packetCount() > 0) {
                av_frame_unref(frame);
                continue;
            }
        }
        QueuedFrame *slot = state.pictureQueue.peekWritable();
        if (!slot)
            return;
        fillVideoSlot(slot, frame, pts, frameDuration(frameRate), packetSerial(), aspect);
        state.pictureQueue.push();
    }
}

void VideoDecoder2::init(AVFormatContext *format, AVCodecContext *codec, PacketQueue *queue,
                         std::condition_variable *emptyQueue, AVStream *stream, FrameQueue *frames)
{
    Decoder::init(codec, queue, emptyQueue);
    m_format = format;
    m_stream = stream;
    m_frames = frames;
}

void VideoDecoder2::start(const AVPacket *flushMarker)
{
    m_frameRate = av_guess_frame_rate(m_format, m_stream, nullptr);
    startLoop(flushMarker);
}

void VideoDecoder2::skipTo(int serial, int64_t target)
{
    // The target is stored ahead of the serial because run() tests the serial first and reads the
    // target only on a match. It is in units of the stream's time base.
    m_skipTarget = target;
    m_skipSerial = serial;
}

bool VideoDecoder2::queueFrame(AVFrame *frame)
{
    QueuedFrame *slot = m_frames->peekWritable();
    if (!slot)
        return false;
    const AVRational aspect = av_guess_sample_aspect_ratio(m_format, m_stream, frame);
    // Read before fillVideoSlot() moves the frame away.
    const int64_t rawPts = frame->pts;
    fillVideoSlot(slot, frame, ptsSeconds(rawPts, m_stream->time_base), frameDuration(m_frameRate), packetSerial(),
                  aspect);
    slot->rawPts = rawPts;
    m_frames->push();
    return true;
}

// After skipTo() the frames up to the target are decoded but only the newest is held. With target
// 95 and frames at 80, 90 and 100, 80 is replaced by 90, and the arrival of 100 queues 90 and then
// 100. Later frames lie beyond the target and pass straight through.
void VideoDecoder2::run(AVFrame *frame)
{
    AVFrame *held = av_frame_alloc();
    if (!held)
        return;
    int serial = -1;
    bool running = true;
    while (running) {
        const int got = decodeFrame(frame);
        if (got < 0)
            break;
        // A held frame of an older serial belongs to a position that was left, so it is dropped.
        if (packetSerial() != serial) {
            serial = packetSerial();
            av_frame_unref(held);
            m_holding = false;
        }
        if (got == 0) {
            // The stream ended before any frame passed the target, so the held one is the right
            // one to show.
            if (m_holding)
                running = queueFrame(held);
            m_holding = false;
            continue;
        }
        // The frame at the target is the last that starts at or before it.
        if (serial == m_skipSerial && frame->pts != AV_NOPTS_VALUE && frame->pts <= m_skipTarget) {
            av_frame_unref(held);
            av_frame_move_ref(held, frame);
            m_holding = true;
            continue;
        }
        if (m_holding)
            running = queueFrame(held);
        m_holding = false;
        // Skipped when queuing the held frame failed, since the thread is then meant to end.
        running = running && queueFrame(frame);
    }
    av_frame_free(&held);
}
