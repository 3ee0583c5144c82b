#pragma once

// The ring of decoded frames of one stream: one producer (the stream's decoder thread) and one
// consumer (a display loop or the audio callback). Only the size counter is changed under the
// mutex; the write index belongs to the producer and the read index to the consumer. Every wait
// ends when the stream's packet queue is aborted.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <vector>

extern "C" {
#include <libavutil/rational.h>
}

struct AVFrame;
class PacketQueue;

// One slot of the ring; its frame is allocated once and decoded frames are moved into it.
struct QueuedFrame {
    AVFrame *frame = nullptr;
    int serial = 0;
    double pts = 0.0; // seconds; NaN without a timestamp
    double duration = 0.0; // seconds
    int64_t position = 0; // byte position of the source packet
    int width = 0;
    int height = 0;
    int format = 0;
    AVRational sampleAspectRatio { 0, 1 };
    int64_t rawPts = 0; // stream time-base units (filled by VideoDecoder2 only)
};

class FrameQueue final {
public:
    static constexpr int MaxCapacity = 16;

    FrameQueue() = default;
    ~FrameQueue();
    FrameQueue(const FrameQueue &) = delete;
    FrameQueue &operator=(const FrameQueue &) = delete;

    // Rebuilds the ring with min(capacity, 16) empty slots; returns false when a frame cannot be
    // allocated. Not to be called while a producer or consumer uses the ring.
    bool init(PacketQueue *packetQueue, int capacity, bool keepLast);
    // Releases every slot's frame; the next init rebuilds the ring.
    void freeFrames();

    // Producer: the slot to write (waits while the ring is full), null once aborted.
    QueuedFrame *peekWritable();
    void push();

    // Consumer: the next frame to show (waits while none), null once aborted.
    QueuedFrame *peekReadable();
    // Releases the shown frame; under keep-last the first call only marks it shown.
    void next();
    QueuedFrame *peek();
    QueuedFrame *peekLast();
    QueuedFrame *peekNext();
    // Frames written and not yet shown; any thread.
    int remaining() const;
    bool readIndexShown() const { return m_readIndexShown.load() != 0; }
    void signal();
    // For callers that update a clock from a slot under the ring's lock.
    std::mutex &mutex() { return m_mutex; }
    int capacity() const { return m_capacity; }

private:
    bool aborted() const;

    std::vector<QueuedFrame> m_frames;
    int m_readIndex = 0;
    int m_writeIndex = 0;
    std::atomic<int> m_size { 0 };
    int m_capacity = 0;
    bool m_keepLast = false;
    std::atomic<int> m_readIndexShown { 0 };
    std::mutex m_mutex;
    std::condition_variable m_condition;
    PacketQueue *m_packetQueue = nullptr;
};
