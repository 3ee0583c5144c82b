#include "filemodel/containerio.h"

#include "base/iodevicecopy.h"
#include "base/units.h"

#include <QIODevice>

namespace ContainerIo {

bool stepBack(qint64 &pos, qint64 count)
{
    if (count < 0)
        return true;
    pos -= count;
    return pos < 0;
}

bool readExact(QIODevice &device, qint64 pos, qint64 length, QByteArray &out)
{
    out.clear();
    const qint64 size = device.size();
    if (pos < 0 || length < 0 || pos > size || length > size - pos)
        return false;
    if (!device.seek(pos))
        return false;
    out = device.read(length);
    if (out.size() != length) {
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
    QByteArray bytes(8, '\0');
    const auto bits = static_cast<quint64>(value);
    for (int i = 0; i < 8; ++i)
        bytes[i] = static_cast<char>((bits >> (56 - 8 * i)) & 0xFF);
    return bytes;
}

QByteArray i32BE(qint32 value)
{
    QByteArray bytes(4, '\0');
    const auto bits = static_cast<quint32>(value);
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<char>((bits >> (24 - 8 * i)) & 0xFF);
    return bytes;
}

QByteArray u32LE(quint32 value)
{
    QByteArray bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    return bytes;
}

bool copyRange(QIODevice &source, qint64 pos, qint64 length, QIODevice &target)
{
    const qint64 size = source.size();
    if (pos < 0 || length < 0 || pos > size || length > size - pos || !source.seek(pos))
        return false;
    return copyIoDevice(source, target, length);
}

} // namespace ContainerIo
