#include "filemodel/mp4boxes.h"

#include "base/units.h"

#include <QIODevice>

namespace {

constexpr qint64 kHeaderSize = 8;
constexpr qint64 kExtendedHeaderSize = 16;

double mvhdDuration(const char *payload, qint64 length)
{
    if (length < 1)
        return 0.0;
    const int version = static_cast<uchar>(payload[0]);
    qint64 timeScale = 0;
    qint64 duration = 0;
    if (version == 1) {
        // version/flags 4, creation 8, modification 8, time scale 4, duration 8
        if (length < 32)
            return 0.0;
        timeScale = static_cast<qint32>(readU32BE(payload + 20));
        duration = static_cast<qint64>(readU64BE(payload + 24));
    } else {
        // version/flags 4, creation 4, modification 4, time scale 4, duration 4
        if (length < 20)
            return 0.0;
        timeScale = static_cast<qint32>(readU32BE(payload + 12));
        duration = static_cast<qint32>(readU32BE(payload + 16));
    }
    if (timeScale <= 0 || duration <= 0)
        return 0.0;
    return double(duration) / double(timeScale);
}

// Reads a box header at the device's position; false when it cannot be read or the box does
// not fit into the remaining bytes. payloadLength is set from the (extended) size.
bool readBoxHeader(QIODevice &device, qint64 remaining, Mp4Box &box, qint64 &payloadLength)
{
    if (remaining < kHeaderSize)
        return false;
    const QByteArray header = device.read(kHeaderSize);
    if (header.size() != kHeaderSize)
        return false;
    box.size = readU32BE(header.constData());
    box.type = header.mid(4, 4);
    box.extendedSize = 0;
    box.headerSize = int(kHeaderSize);
    qint64 boxSize = box.size;
    if (box.size == 1) {
        if (remaining < kExtendedHeaderSize)
            return false;
        const QByteArray extended = device.read(8);
        if (extended.size() != 8)
            return false;
        box.extendedSize = readU64BE(extended.constData());
        box.headerSize = int(kExtendedHeaderSize);
        if (box.extendedSize > quint64(remaining))
            return false;
        boxSize = qint64(box.extendedSize);
    }
    // Size 0 (to the end of the file) is not handled; sizes below the header are malformed.
    if (boxSize < box.headerSize || boxSize > remaining)
        return false;
    payloadLength = boxSize - box.headerSize;
    return true;
}

} // namespace

double mp4Duration(QIODevice &device, qint64 limit)
{
    const qint64 start = device.pos();
    const qint64 size = device.size();
    if (start >= size)
        return 0.0;
    const qint64 end = (limit < 0 || limit > size - start) ? size : start + limit;
    double duration = 0.0;
    qint64 pos = start;
    while (pos < end) {
        Mp4Box box;
        qint64 payloadLength = 0;
        if (!readBoxHeader(device, end - pos, box, payloadLength))
            break;
        const qint64 payloadPos = pos + box.headerSize;
        if (box.type == "ftyp" || box.type == "moov") {
            box.payload = device.read(payloadLength);
            if (box.payload.size() != payloadLength)
                break;
            if (box.type == "moov") {
                const double found = findMvhdDuration(box);
                if (found > 0.0) {
                    duration = found;
                    break;
                }
            }
        }
        pos = payloadPos + payloadLength;
        if (!device.seek(pos))
            break;
    }
    device.seek(start);
    return duration;
}

double findMvhdDuration(const Mp4Box &movieBox)
{
    const char *data = movieBox.payload.constData();
    const qint64 length = movieBox.payload.size();
    qint64 pos = 0;
    while (length - pos >= kHeaderSize) {
        const qint64 childSize = readU32BE(data + pos);
        if (childSize < kHeaderSize || childSize > length - pos)
            break;
        if (QByteArray::fromRawData(data + pos + 4, 4) == "mvhd") {
            const double duration = mvhdDuration(data + pos + kHeaderSize, childSize - kHeaderSize);
            if (duration > 0.0)
                return duration;
        }
        pos += childSize;
    }
    return 0.0;
}
