#pragma once

// Bounded byte access for the radiometric containers. Every offset and length that comes from a
// file goes through these helpers, which check it against the bytes that are really there in
// 64-bit arithmetic before anything is read or allocated. Stateless; any thread.

#include <QByteArray>
#include <QtGlobal>

#include <limits>

class QIODevice;

namespace ContainerIo {

// The model tag that closes photos of families B, C and A and every recording (modeltag.h).
constexpr int kModelTagSize = 20;
// Chunk size of every block copy.
constexpr qint64 kCopyChunk = 4096;

// Subtracts count from pos; true when the result is negative. A negative count (a length field
// that would step forward) also gives true, leaving pos unchanged.
bool stepBack(qint64 &pos, qint64 count);

// The longest range read into one QByteArray: its limit less its header.
constexpr qint64 kMaxReadLength = std::numeric_limits<int>::max() - 64;

// Reads exactly length bytes at pos into out; an out that no other array shares keeps its
// capacity, so a buffer kept across reads is not reallocated while it is large enough. False (out
// cleared) unless pos >= 0, 0 <= length <= kMaxReadLength, pos + length <= the device's size and
// every byte came back.
bool readExact(QIODevice &device, qint64 pos, qint64 length, QByteArray &out);
bool readU32LEAt(QIODevice &device, qint64 pos, quint32 &value);
bool readI32BEAt(QIODevice &device, qint64 pos, qint32 &value);
bool readI64BEAt(QIODevice &device, qint64 pos, qint64 &value);

// Big-endian and little-endian encodings as the containers store them.
QByteArray i64BE(qint64 value);
QByteArray i32BE(qint32 value);
QByteArray u32LE(quint32 value);

// Copies length bytes from pos of source to the end of target in chunks; false on a short read or
// a short write.
bool copyRange(QIODevice &source, qint64 pos, qint64 length, QIODevice &target);

} // namespace ContainerIo
