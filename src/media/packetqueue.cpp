/*
 * Keeps packets in a linked list under one mutex, with running totals of count, bytes and duration
 * that change with each node added or removed. put moves the packet's reference into a new node
 * and get moves it out to the caller, so payloads are not copied. A node keeps the serial of its
 * queuing time, which lets a consumer tell packets queued before a flush marker from later ones.
 */
#include "media/packetqueue.h"

extern "C" {
#include <libavcodec/packet.h>
}

#include <new>

struct PacketQueue::Node {
    AVPacket *packet = nullptr;
    Node *next = nullptr;
    int serial = 0;
};

PacketQueue::~PacketQueue()
{
    flush();
}

void PacketQueue::setFlushMarker(const AVPacket *marker)
{
    m_flushMarker = marker;
}

bool PacketQueue::isFlushMarker(const AVPacket *packet) const
{
    return m_flushMarker && packet->data == m_flushMarker->data;
}

void PacketQueue::start()
{
    std::lock_guard<std::mutex> locker(m_mutex);
    // The flag has to be cleared first, because putLocked refuses everything, the marker included,
    // while the queue is aborted.
    m_abort = 0;
    if (m_flushMarker)
        putLocked(const_cast<AVPacket *>(m_flushMarker));
}

void PacketQueue::abort()
{
    std::lock_guard<std::mutex> locker(m_mutex);
    m_abort = 1;
    m_condition.notify_all();
}

void PacketQueue::flush()
{
    std::lock_guard<std::mutex> locker(m_mutex);
    // Nodes are freed here without waking a waiter, since an emptied queue gives it nothing to
    // take.
    for (Node *node = m_first; node;) {
        Node *next = node->next;
        av_packet_free(&node->packet);
        delete node;
        node = next;
    }
    m_first = m_last = nullptr;
    m_count = 0;
    m_byteSize = 0;
    m_duration = 0;
}

int PacketQueue::putLocked(AVPacket *packet)
{
    if (m_abort)
        return -1;
    Node *node = new (std::nothrow) Node;
    if (!node)
        return -1;
    node->packet = av_packet_alloc();
    if (!node->packet) {
        delete node;
        return -1;
    }
    const bool marker = isFlushMarker(packet);
    if (marker) {
        // The marker carries no buffer; the node holds its data pointer only.
        node->packet->data = packet->data;
        node->packet->stream_index = packet->stream_index;
        // Raised before the node is stamped, so the marker already carries the new serial: with
        // serial 3, the marker and the packets after it get 4.
        ++m_serial;
    } else {
        av_packet_move_ref(node->packet, packet);
    }
    node->serial = m_serial;
    if (m_last)
        m_last->next = node;
    else
        m_first = node;
    m_last = node;
    ++m_count;
    // A 1000-byte payload counts as 1104, and an empty packet still counts as 104.
    m_byteSize += node->packet->size + NodeOverhead;
    m_duration += node->packet->duration;
    m_condition.notify_all();
    return 0;
}

int PacketQueue::put(AVPacket *packet)
{
    int result = 0;
    {
        std::lock_guard<std::mutex> locker(m_mutex);
        result = putLocked(packet);
    }
    // A refused packet is released here so the caller has nothing to clean up; the marker stays
    // untouched because its owner reuses it.
    if (result < 0 && !isFlushMarker(packet))
        av_packet_unref(packet);
    return result;
}

int PacketQueue::putEmpty(int streamIndex)
{
    AVPacket *packet = av_packet_alloc();
    if (!packet)
        return -1;
    packet->stream_index = streamIndex;
    const int result = put(packet);
    // Frees only the packet shell, as put has already moved out or released its contents.
    av_packet_free(&packet);
    return result;
}

int PacketQueue::get(AVPacket *packet, PacketWait wait, int *serial)
{
    std::unique_lock<std::mutex> locker(m_mutex);
    for (;;) {
        if (m_abort)
            return -1;
        if (Node *node = m_first) {
            m_first = node->next;
            if (!m_first)
                m_last = nullptr;
            --m_count;
            // The totals are reduced before the move, which resets the node's packet and would
            // lose its size and duration.
            m_byteSize -= node->packet->size + NodeOverhead;
            m_duration -= node->packet->duration;
            av_packet_move_ref(packet, node->packet);
            if (serial)
                *serial = node->serial;
            av_packet_free(&node->packet);
            delete node;
            return 1;
        }
        if (wait == PacketWait::NoWait)
            return 0;
        m_condition.wait(locker);
    }
}

void PacketQueue::setSerial(int serial)
{
    std::lock_guard<std::mutex> locker(m_mutex);
    m_serial = serial;
}

int PacketQueue::packetCount() const
{
    std::lock_guard<std::mutex> locker(m_mutex);
    return m_count;
}

int PacketQueue::byteSize() const
{
    std::lock_guard<std::mutex> locker(m_mutex);
    return m_byteSize;
}

int64_t PacketQueue::duration() const
{
    std::lock_guard<std::mutex> locker(m_mutex);
    return m_duration;
}
