/*
 * Passes blocks between threads in first-in, first-out order through a fixed set of slots. Blocks
 * enter at m_writeIndex and leave at m_readIndex; m_count tells a full ring from an empty one,
 * since the two indices are equal in both cases.
 */
#include "media/tempblockring.h"

#include <cstring>

TempBlockRing::TempBlockRing(int capacity)
    : m_capacity(capacity)
    , m_slots(capacity)
{ }

void TempBlockRing::push(const char *bytes, int length, int64_t pts, int serial)
{
    std::lock_guard<std::mutex> locker(m_mutex);
    // The newcomer is dropped and the oldest block stays, so a push does not change what a
    // preceding peek() reported.
    if (m_count >= m_capacity) {
        ++m_dropped;
        return;
    }
    TempBlock &slot = m_slots[m_writeIndex];
    slot.bytes.resize(length);
    if (length > 0)
        std::memcpy(slot.bytes.data(), bytes, std::size_t(length));
    slot.pts = pts;
    slot.serial = serial;
    m_writeIndex = (m_writeIndex + 1) % m_capacity;
    ++m_count;
}

bool TempBlockRing::peek(int64_t *pts, int *serial) const
{
    std::lock_guard<std::mutex> locker(m_mutex);
    if (m_count == 0)
        return false;
    const TempBlock &slot = m_slots[m_readIndex];
    *pts = slot.pts;
    *serial = slot.serial;
    return true;
}

QByteArray TempBlockRing::pop(int offset, quint16 *firstWord)
{
    std::lock_guard<std::mutex> locker(m_mutex);
    if (firstWord)
        *firstWord = 0;
    if (m_count == 0)
        return QByteArray();
    const TempBlock &slot = m_slots[m_readIndex];
    const int size = slot.bytes.size();
    // Taken from the start of the block whatever offset is: bytes 34 12 give 0x1234.
    if (firstWord && size >= 2)
        *firstWord = quint16(uchar(slot.bytes[0]) | uchar(slot.bytes[1]) << 8);
    // A deep copy: the slot's buffer stays unshared for the next push.
    QByteArray bytes = offset < size ? QByteArray(slot.bytes.constData() + offset, size - offset) : QByteArray();
    m_readIndex = (m_readIndex + 1) % m_capacity;
    --m_count;
    return bytes;
}

void TempBlockRing::dropUpTo(int64_t pts)
{
    std::lock_guard<std::mutex> locker(m_mutex);
    // The limit is inclusive and serial is not compared. The loop stops at the first block with a
    // greater pts.
    while (m_count > 0 && m_slots[m_readIndex].pts <= pts) {
        m_readIndex = (m_readIndex + 1) % m_capacity;
        --m_count;
    }
}

int TempBlockRing::count() const
{
    std::lock_guard<std::mutex> locker(m_mutex);
    return m_count;
}

void TempBlockRing::clear()
{
    std::lock_guard<std::mutex> locker(m_mutex);
    // The slots keep their contents until they are overwritten, and m_dropped keeps its total.
    m_readIndex = m_writeIndex = m_count = 0;
}

int64_t TempBlockRing::dropped() const
{
    std::lock_guard<std::mutex> locker(m_mutex);
    return m_dropped;
}
