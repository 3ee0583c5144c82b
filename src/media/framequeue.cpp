/*
 * Passes decoded frames from one producer to one consumer through a fixed ring. The producer fills
 * the slot from peekWritable and then calls push; the consumer reads slots with the peek methods
 * and calls next to move on. Under keep-last the shown frame keeps its slot, so m_readIndexShown
 * shifts peek and remaining past it.
 */
#include "media/framequeue.h"

#include "media/packetqueue.h"

extern "C" {
#include <libavutil/frame.h>
}

#include <algorithm>

FrameQueue::~FrameQueue()
{
    freeFrames();
}

bool FrameQueue::init(PacketQueue *packetQueue, int capacity, bool keepLast)
{
    freeFrames();
    m_packetQueue = packetQueue;
    m_readIndex = 0;
    m_writeIndex = 0;
    m_size = 0;
    m_readIndexShown = 0;
    m_capacity = std::clamp(capacity, 1, MaxCapacity);
    m_keepLast = keepLast;
    m_frames.assign(std::size_t(m_capacity), QueuedFrame());
    for (QueuedFrame &slot : m_frames) {
        if (!(slot.frame = av_frame_alloc()))
            return false;
    }
    return true;
}

void FrameQueue::freeFrames()
{
    for (QueuedFrame &slot : m_frames)
        av_frame_free(&slot.frame);
    m_frames.clear();
    m_size = 0;
    m_readIndexShown = 0;
}

bool FrameQueue::aborted() const
{
    return !m_packetQueue || m_packetQueue->isAborted();
}

QueuedFrame *FrameQueue::peekWritable()
{
    {
        std::unique_lock<std::mutex> locker(m_mutex);
        while (m_size >= m_capacity && !aborted())
            m_condition.wait(locker);
    }
    if (aborted())
        return nullptr;
    return &m_frames[std::size_t(m_writeIndex)];
}

void FrameQueue::push()
{
    m_writeIndex = (m_writeIndex + 1) % m_capacity;
    std::lock_guard<std::mutex> locker(m_mutex);
    ++m_size;
    m_condition.notify_all();
}

QueuedFrame *FrameQueue::peekReadable()
{
    {
        std::unique_lock<std::mutex> locker(m_mutex);
        while (m_size - m_readIndexShown <= 0 && !aborted())
            m_condition.wait(locker);
    }
    if (aborted())
        return nullptr;
    return peek();
}

void FrameQueue::next()
{
    // With two frames queued, the first call only moves peek to the second slot and leaves one
    // remaining; the second call frees the first slot and leaves none, while peekLast still has
    // the frame last shown.
    if (m_keepLast && !m_readIndexShown) {
        m_readIndexShown = 1;
        return;
    }
    av_frame_unref(m_frames[std::size_t(m_readIndex)].frame);
    m_readIndex = (m_readIndex + 1) % m_capacity;
    std::lock_guard<std::mutex> locker(m_mutex);
    --m_size;
    m_condition.notify_all();
}

QueuedFrame *FrameQueue::peek()
{
    return &m_frames[std::size_t((m_readIndex + m_readIndexShown) % m_capacity)];
}

QueuedFrame *FrameQueue::peekLast()
{
    return &m_frames[std::size_t(m_readIndex)];
}

QueuedFrame *FrameQueue::peekNext()
{
    return &m_frames[std::size_t((m_readIndex + m_readIndexShown + 1) % m_capacity)];
}

int FrameQueue::remaining() const
{
    return m_size - m_readIndexShown;
}

void FrameQueue::signal()
{
    // Taking the mutex keeps the wake-up from falling between a waiter's abort test and its sleep,
    // where it would be lost.
    std::lock_guard<std::mutex> locker(m_mutex);
    m_condition.notify_all();
}
