/*
 * Finds the pieces of a recording by walking backwards from the end of the file. The family
 * decides where the record count lies; the count leads to the record lengths, their sum to the
 * start of the records, and from there the 64-bit lengths lead to the blocks in front. Each step
 * starts from the position the one before it found, so their order is fixed. Single records and
 * raw frames are then read from the ranges found.
 */
#include "filemodel/recordingtrailer.h"

#include "base/units.h"
#include "filemodel/containerio.h"

#include <QIODevice>

using ContainerIo::kModelTagSize;
using ContainerIo::stepBack;

namespace {

constexpr qint64 kLengthFieldSize = 8;
// Length field plus tag that end a document.
constexpr qint64 kDocumentTail = 4 + kModelTagSize;

// The block whose 64-bit length field ends at end: its range, and the field's position as the
// end of the block before it.
bool blockBefore(QIODevice &device, qint64 end, FileRange &block)
{
    // With end at 1000 and a stored length of 300, the field starts at 992 and the block at 692.
    // The range is set only once both steps fit.
    qint64 pos = end;
    if (stepBack(pos, kLengthFieldSize))
        return false;
    qint64 length = 0;
    if (!ContainerIo::readI64BEAt(device, pos, length) || stepBack(pos, length))
        return false;
    block.offset = pos;
    block.length = length;
    return true;
}

// Family B: the document in front of its length and tag; its absence (short file) counts as 0.
qint64 familyBCountPos(QIODevice &device, FileRange &document)
{
    const qint64 size = device.size();
    quint32 length = 0;
    if (!ContainerIo::readU32LEAt(device, size - kDocumentTail, length))
        length = 0;
    qint64 pos = size - kDocumentTail;
    if (stepBack(pos, length))
        return -1;
    document.offset = pos;
    document.length = length;
    // The count and tag in front of the document take the same 4 + kModelTagSize bytes as the
    // document's own tail, so the constant serves twice. A file too short for them gives a
    // negative position, which the caller rejects.
    return pos - kDocumentTail;
}

bool readRecordIndex(QIODevice &device, RecordingTrailer &trailer)
{
    qint32 count = 0;
    if (!ContainerIo::readI32BEAt(device, trailer.countPos, count) || count <= 0)
        return false;
    qint64 pos = trailer.countPos;
    QByteArray lengths;
    // The product is taken in 64 bits because a large count times 4 would overflow an int. The
    // position is checked before the vector is sized, so a count too big for the file fails early.
    if (stepBack(pos, 4 * qint64(count)) || !ContainerIo::readExact(device, pos, 4 * qint64(count), lengths))
        return false;
    const qint64 recordsEnd = pos;
    qint64 sum = 0;
    QVector<qint32> recordLengths(count);
    for (int i = 0; i < count; ++i) {
        recordLengths[i] = static_cast<qint32>(readU32BE(lengths.constData() + 4 * i));
        if (recordLengths[i] < 0)
            return false;
        sum += recordLengths[i];
    }
    if (stepBack(pos, sum))
        return false;
    trailer.records = { pos, sum };
    trailer.recordLengths = recordLengths;
    trailer.recordOffsets.resize(count);
    for (int i = 0; i < count; ++i) {
        // Lengths 100, 200 and 150 before an index at 1450 give offsets 1000, 1100 and 1300.
        trailer.recordOffsets[i] = pos;
        pos += recordLengths[i];
    }
    Q_ASSERT(pos == recordsEnd);
    return true;
}

} // namespace

bool walkRecordingTrailer(QIODevice &device, RecordingKind kind, RecordingLayout layout, RecordingTrailer &trailer)
{
    trailer = RecordingTrailer();
    trailer.layout = layout;
    trailer.countPos = kind == RecordingKind::FamilyB ? familyBCountPos(device, trailer.document)
                                                      : device.size() - kModelTagSize - 4;
    if (trailer.countPos < 0 || !readRecordIndex(device, trailer))
        return false;
    if (layout == RecordingLayout::RawFirst) {
        if (!blockBefore(device, trailer.records.offset, trailer.video))
            return false;
        if (!blockBefore(device, trailer.video.offset, trailer.preview))
            return false;
        return blockBefore(device, trailer.preview.offset, trailer.rawFrames);
    }
    if (!blockBefore(device, trailer.records.offset, trailer.rawFrames))
        return false;
    if (!blockBefore(device, trailer.rawFrames.offset, trailer.preview))
        return false;
    trailer.video = { 0, trailer.preview.offset };
    return true;
}

QByteArray readRecord(QIODevice &device, const RecordingTrailer &trailer, int index)
{
    QByteArray bytes;
    if (index >= 0 && index < trailer.recordOffsets.size())
        ContainerIo::readExact(device, trailer.recordOffsets.at(index), trailer.recordLengths.at(index), bytes);
    return bytes;
}

QByteArray readRawFrame(QIODevice &device, const RecordingTrailer &trailer, int index, qint64 frameBytes)
{
    QByteArray bytes;
    if (!trailer.rawFrames.isValid() || index < 0 || frameBytes <= 0)
        return bytes;
    // Division counts whole frames: 1000 bytes with 300-byte frames allow index 0 to 2. It also
    // keeps the product below within the block's length.
    if (trailer.rawFrames.length / frameBytes <= index)
        return bytes;
    ContainerIo::readExact(device, trailer.rawFrames.offset + index * frameBytes, frameBytes, bytes);
    return bytes;
}

bool walkFamilyCTrailer(QIODevice &device, FamilyCTrailer &trailer)
{
    trailer = FamilyCTrailer();
    quint32 length = 0;
    qint64 pos = device.size() - kDocumentTail;
    if (!ContainerIo::readU32LEAt(device, pos, length) || stepBack(pos, length))
        return false;
    trailer.document = { pos, length };
    // The video has no length field of its own, so it is taken as all that precedes the document.
    trailer.video = { 0, pos };
    return true;
}
