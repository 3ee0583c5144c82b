#pragma once

// Camera-side frames of the three control-link framings, written from the byte tables for the
// device tests (little-endian, offsets from the first marker byte).

#include <QByteArray>
#include <QtEndian>

#include <cstring>

namespace ControlFrames {

inline QByteArray le32(qint64 value)
{
    const quint32 bits = qToLittleEndian(quint32(value));
    return QByteArray(reinterpret_cast<const char *>(&bits), 4);
}

inline QByteArray le16(int value)
{
    const quint16 bits = qToLittleEndian(quint16(value));
    return QByteArray(reinterpret_cast<const char *>(&bits), 2);
}

inline QByteArray leFloat(float value)
{
    quint32 bits = 0;
    std::memcpy(&bits, &value, 4);
    return le32(bits);
}

// A test pattern without any marker byte pair.
inline QByteArray pattern(int size, int seed = 0)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = char(0x20 + (i + seed) % 0x30);
    return bytes;
}

// Family A kinds 4 and 5: L = 8 + image bytes; frame L + 12.
inline QByteArray binaryImage(int kind, int fpa, int board, const QByteArray &image)
{
    return QByteArray("\xAA\x55", 2) + le32(8 + image.size()) + char(kind) + char(0) + le16(fpa) + QByteArray(4, '\0')
        + le16(board) + image + QByteArray("\x00\x00\x55\xAA", 4);
}

// Family A with an explicit length and the bytes behind the 8-byte header.
inline QByteArray binaryRaw(qint64 length, int kind, const QByteArray &rest)
{
    return QByteArray("\xAA\x55", 2) + le32(length) + char(kind) + char(0) + rest;
}

// Family B: N payload bytes, frame N + 9.
inline QByteArray typedReply(int kind, const QByteArray &payload, qint64 length = -1)
{
    return QByteArray("\xAA\x55", 2) + char(kind) + le32(length < 0 ? payload.size() : length) + payload
        + QByteArray("\r\n", 2);
}

// Family C: N payload bytes, frame N + 10.
inline QByteArray systemFrame(int kind, const QByteArray &payload, qint64 length = -1)
{
    return QByteArray("\xFF\x5A\x5A\xFF", 4) + le32(length < 0 ? payload.size() : length) + le16(kind) + payload;
}

} // namespace ControlFrames
