/*
 * Appends each value at the array's end, so call order sets the frame layout; floats go as raw
 * bits through the 32-bit writer.
 */
#pragma once

// Little-endian writers for the emulator's frames.

#include <QByteArray>

#include <cstring>

inline void appendU8(QByteArray &bytes, int value)
{
    bytes.append(char(value & 0xff));
}

inline void appendU16(QByteArray &bytes, int value)
{
    bytes.append(char(value & 0xff)).append(char((value >> 8) & 0xff));
}

// The 64-bit parameter holds negative values and full quint32 patterns alike; the low 32 bits are
// kept, so -2 becomes FE FF FF FF.
inline void appendI32(QByteArray &bytes, qint64 value)
{
    const quint32 bits = quint32(value);
    for (int shift = 0; shift < 32; shift += 8)
        bytes.append(char((bits >> shift) & 0xff));
}

inline void appendFloat(QByteArray &bytes, float value)
{
    quint32 bits = 0;
    std::memcpy(&bits, &value, sizeof(bits));
    appendI32(bytes, bits);
}

// Needs offset + 3 inside the array; FE FF FF FF gives -2.
inline qint32 readI32(const QByteArray &bytes, int offset)
{
    quint32 value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | quint8(bytes[offset + i]);
    return qint32(value);
}
