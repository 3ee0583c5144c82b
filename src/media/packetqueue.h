#pragma once

// A queue of demuxed packets of one stream, shared by one producer (a player's read loop) and
// one consumer (the stream's decoder thread). Its serial grows by one each time the flush marker
// is queued; every queued packet carries the serial current when it was queued. Aborted from
// construction until start. All members are thread-safe.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>

struct AVPacket;

// What get does when the queue is empty.
enum class PacketWait { NoWait, Block };

class PacketQueue final {
public:
    // The fixed accounting size of one queued node, added to every packet's payload size.
    static constexpr int NodeOverhead = 104;

    PacketQueue() = default;
    ~PacketQueue();
    PacketQueue(const PacketQueue &) = delete;
    PacketQueue &operator=(const PacketQueue &) = delete;

    // The owner's flush marker: an empty packet whose data pointer is its own address.
    void setFlushMarker(const AVPacket *marker);
    bool isFlushMarker(const AVPacket *packet) const;

    // Clears the abort flag and queues the flush marker (serial + 1).
    void start();
    // Sets the abort flag and wakes every waiter; the queue stays aborted until start.
    void abort();
    // Releases every queued packet; the serial is unchanged.
    void flush();

    // Takes the packet's reference (0) or fails (-1, aborted), releasing the packet unless it is
    // the flush marker. The marker itself is never changed.
    int put(AVPacket *packet);
    // An empty packet for the stream: the end-of-stream signal to the decoder.
    int putEmpty(int streamIndex);
    // 1 with a packet moved into packet (and its serial), 0 when empty and not blocking, -1 when
    // aborted (also with packets still queued).
    int get(AVPacket *packet, PacketWait wait, int *serial);

    int serial() const { return m_serial.load(); }
    const std::atomic<int> *serialAddress() const { return &m_serial; }
    void setSerial(int serial);
    bool isAborted() const { return m_abort.load(); }
    int packetCount() const;
    int byteSize() const;
    int64_t duration() const;

private:
    struct Node;
    int putLocked(AVPacket *packet);

    Node *m_first = nullptr;
    Node *m_last = nullptr;
    const AVPacket *m_flushMarker = nullptr;
    int m_count = 0;
    int m_byteSize = 0;
    int64_t m_duration = 0;
    std::atomic<int> m_abort { 1 };
    std::atomic<int> m_serial { 0 };
    mutable std::mutex m_mutex;
    std::condition_variable m_condition;
};
