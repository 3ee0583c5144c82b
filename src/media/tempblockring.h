#pragma once

// The temperature blocks the radiometric player has read but not yet paired with a shown frame:
// a ring of pre-allocated slots whose buffers are reused. The read thread pushes and clears, the
// play thread peeks and pops; every operation takes the ring's lock.

#include <QByteArray>
#include <QVector>

#include <cstdint>
#include <mutex>

struct TempBlock {
    QByteArray bytes;
    int64_t pts = 0; // the packet's pts in the infrared stream's time base; 0 for the first block
    int serial = 0; // the infrared packet queue's serial when the block was read
};

class TempBlockRing final {
public:
    explicit TempBlockRing(int capacity);

    // Copies the block into the next slot; a block that finds the ring full is dropped.
    void push(const char *bytes, int length, int64_t pts, int serial);
    // The oldest block's pts and serial; false when the ring is empty.
    bool peek(int64_t *pts, int *serial) const;
    // The oldest block's bytes from offset on (empty when the ring is empty), which leaves the
    // ring; firstWord, when given, receives its little-endian 16-bit value at bytes 0 and 1 (0 for
    // a shorter block).
    QByteArray pop(int offset = 0, quint16 *firstWord = nullptr);
    // Pops the oldest blocks as long as their pts is at most pts.
    void dropUpTo(int64_t pts);
    int count() const;
    void clear();
    // Blocks dropped because the ring was full, since construction.
    int64_t dropped() const;

private:
    mutable std::mutex m_mutex;
    int m_readIndex = 0;
    int m_writeIndex = 0;
    int m_count = 0;
    int m_capacity = 0;
    int64_t m_dropped = 0;
    QVector<TempBlock> m_slots;
};
