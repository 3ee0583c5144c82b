/*
 * Turns positions and lengths into range-checked reads, and integers into bytes of a fixed width
 * and order. The integer readers all go through readExact, so a caller's value changes only when
 * every byte of it arrived. copyRange makes the same range check but hands the bytes on as a
 * stream, so kMaxReadLength does not limit it.
 */
#include "filemodel/containerio.h"

#include "base/iodevicecopy.h"
#include "base/units.h"

#include <QIODevice>

namespace {

enum class ByteOrder { BigEndian, LittleEndian };

QByteArray encoded(quint64 bits, int size, ByteOrder order)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i) {
        // In a 4-byte big-endian value byte 0 takes shift 24 and byte 3 shift 0; little-endian
        // runs the other way, 0 to 24.
        const int shift = 8 * (order == ByteOrder::BigEndian ? size - 1 - i : i);
        bytes[i] = static_cast<char>((bits >> shift) & 0xFF);
    }
    return bytes;
}

} // namespace

namespace ContainerIo {

bool stepBack(qint64 &pos, qint64 count)
{
    if (count < 0)
        return true;
    // Zero still counts as inside: pos 20 less 20 gives false. Less 24 gives true and leaves pos
    // at -4, so pos is changed even then.
    pos -= count;
    return pos < 0;
}

bool readExact(QIODevice &device, qint64 pos, qint64 length, QByteArray &out)
{
    const qint64 size = device.size();
    // Comparing length with size - pos avoids the sum pos + length, which could overflow; pos >
    // size is tested before it so the difference is not negative. With size 100 and pos 96, length
    // 4 passes and 5 fails.
    if (pos < 0 || length < 0 || pos > size || length > size - pos || length > kMaxReadLength || !device.seek(pos)) {
        out.clear();
        return false;
    }
    out.resize(int(length));
    if (device.read(out.data(), length) != length) {
        out.clear();
        return false;
    }
    return true;
}

bool readU32LEAt(QIODevice &device, qint64 pos, quint32 &value)
{
    QByteArray bytes;
    if (!readExact(device, pos, 4, bytes))
        return false;
    value = readU32LE(bytes.constData());
    return true;
}

bool readI32BEAt(QIODevice &device, qint64 pos, qint32 &value)
{
    QByteArray bytes;
    if (!readExact(device, pos, 4, bytes))
        return false;
    value = static_cast<qint32>(readU32BE(bytes.constData()));
    return true;
}

bool readI64BEAt(QIODevice &device, qint64 pos, qint64 &value)
{
    QByteArray bytes;
    if (!readExact(device, pos, 8, bytes))
        return false;
    value = static_cast<qint64>(readU64BE(bytes.constData()));
    return true;
}

QByteArray i64BE(qint64 value)
{
    return encoded(static_cast<quint64>(value), 8, ByteOrder::BigEndian);
}

QByteArray i32BE(qint32 value)
{
    return encoded(static_cast<quint32>(value), 4, ByteOrder::BigEndian);
}

QByteArray u32LE(quint32 value)
{
    return encoded(value, 4, ByteOrder::LittleEndian);
}

bool copyRange(QIODevice &source, qint64 pos, qint64 length, QIODevice &target)
{
    const qint64 size = source.size();
    if (pos < 0 || length < 0 || pos > size || length > size - pos || !source.seek(pos))
        return false;
    return copyIoDevice(source, target, length);
}

} // namespace ContainerIo
