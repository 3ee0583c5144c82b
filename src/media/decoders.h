#pragma once

// The decoders of the players: each moves the packets of one stream's PacketQueue through its
// codec into the stream's FrameQueue. Each decoder runs its loop on a thread of its own, started
// with the stream and joined when the stream closes (abort); the owner's threads only call init,
// start, abort, destroy and the read-only accessors.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <thread>

extern "C" {
#include <libavutil/rational.h>
}

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct AVStream;
class FrameQueue;
class PacketQueue;
struct VideoState;

// The shared decode loop and the thread of one decoder.
class Decoder {
public:
    Decoder(const Decoder &) = delete;
    Decoder &operator=(const Decoder &) = delete;

    // Takes ownership of codec; emptyQueue is woken whenever the packet queue runs dry.
    void init(AVCodecContext *codec, PacketQueue *queue, std::condition_variable *emptyQueue);
    // 1 with a frame, 0 at the end of the current serial's stream, -1 once aborted. Decoder
    // thread only.
    int decodeFrame(AVFrame *frame);
    // Aborts the packet queue, wakes a loop blocked on frames, joins the thread and flushes the
    // packet queue.
    void abort(FrameQueue *frames);
    // Releases the pending packet and frees the codec.
    void destroy();

    // The packet serial at which the codec reported the end of the stream; 0 otherwise.
    int finished() const { return m_finished.load(); }
    int packetSerial() const { return m_packetSerial.load(); }
    // The loop's result: -12 when its working frame could not be allocated, else 0.
    int taskResult() const { return m_taskResult.load(); }
    AVCodecContext *codecContext() const { return m_codec; }
    bool isRunning() const { return m_thread.joinable(); }

protected:
    Decoder() = default;
    ~Decoder();
    // Points the packet queue at the marker, starts it and runs the loop on the decoder's thread.
    void startLoop(const AVPacket *flushMarker);
    // The loop body: called once with a working frame on the decoder's thread.
    virtual void run(AVFrame *frame) = 0;

private:
    void fixTimestamp(AVFrame *frame);
    void threadMain();

    AVPacket *m_pendingPacket = nullptr;
    AVPacket *m_packet = nullptr; // the loop's working packet
    PacketQueue *m_queue = nullptr;
    AVCodecContext *m_codec = nullptr;
    std::atomic<int> m_packetSerial { -1 };
    std::atomic<int> m_finished { 0 };
    bool m_packetPending = false;
    std::condition_variable *m_emptyQueue = nullptr;
    int64_t m_startPts = INT64_MIN; // the no-timestamp value
    AVRational m_startPtsTimeBase { 0, 1 };
    int64_t m_nextPts = INT64_MIN;
    AVRational m_nextPtsTimeBase { 0, 1 };
    std::atomic<int> m_taskResult { 0 };
    std::thread m_thread;
};

// The audio stream of Player: frames go to the state's sample queue.
class AudioDecoder final : public Decoder {
public:
    ~AudioDecoder() = default;
    void start(const AVPacket *flushMarker, VideoState *state);

private:
    void run(AVFrame *frame) override;
    VideoState *m_state = nullptr;
};

// The video stream of Player: frames go to the state's picture queue; a frame already behind
// the master clock is dropped before it is queued.
class VideoDecoder final : public Decoder {
public:
    ~VideoDecoder() = default;
    void start(const AVPacket *flushMarker, VideoState *state);

private:
    void run(AVFrame *frame) override;
    VideoState *m_state = nullptr;
};

// One video stream of the radiometric player; self-contained, it also keeps each frame's raw
// timestamp. After a seek it decodes forward to the target: frames before the target frame are
// not queued.
class VideoDecoder2 final : public Decoder {
public:
    ~VideoDecoder2() = default;
    void init(AVFormatContext *format, AVCodecContext *codec, PacketQueue *queue, std::condition_variable *emptyQueue,
              AVStream *stream, FrameQueue *frames);
    void start(const AVPacket *flushMarker);
    // Of the frames of the serial that start at or before target (stream time base) only the last
    // is queued, once a later frame or the end of the stream shows it is the last. Called before
    // the serial's flush marker is queued.
    void skipTo(int serial, int64_t target);
    // A frame at or before the target waits to be queued.
    bool holdsFrame() const { return m_holding.load(); }

private:
    void run(AVFrame *frame) override;
    bool queueFrame(AVFrame *frame);
    FrameQueue *m_frames = nullptr;
    AVFormatContext *m_format = nullptr;
    AVStream *m_stream = nullptr;
    AVRational m_frameRate { 0, 1 };
    std::atomic<int64_t> m_skipTarget { 0 };
    std::atomic<int> m_skipSerial { -1 };
    std::atomic<bool> m_holding { false };
};
