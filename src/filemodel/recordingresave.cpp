/*
 * Writes an existing recording anew, replacing the preview, the rebuilt records and the closing
 * document where the family has them, and copying the rest from the source. For families B and A a
 * trailer walk supplies the ranges; the blocks go out in the source's layout, then the records,
 * then a fresh index that matches the new record lengths. Family C copies the video and appends a
 * new document. The target is committed only when every write step has succeeded.
 */
#include "filemodel/recordingresave.h"

#include "base/devicefamily.h"
#include "base/storefiles.h"
#include "base/writeguard.h"
#include "filemodel/containerio.h"
#include "filemodel/containerwrite.h"
#include "filemodel/fileprobe.h"
#include "filemodel/modeltag.h"
#include "filemodel/recordingtrailer.h"

#include <QFile>
#include <QSaveFile>

namespace {

using ContainerIo::copyRange;
using ContainerIo::i32BE;
using ContainerIo::i64BE;
using ContainerWrite::compactJson;
using ContainerWrite::jpegBytes;
using ContainerWrite::writeAll;

// A stored record rebuilt by the caller; false when the stored bytes are not a JSON object.
bool rebuiltRecord(const RecordingResaveInput &input, const QByteArray &stored, RecordRole role, QByteArray &out)
{
    QJsonObject object;
    if (!ContainerWrite::parseJsonObject(stored, object))
        return false;
    // Without a callback the stored bytes go out unchanged and are not serialised again, though
    // they must still parse.
    out = input.rebuildRecord ? compactJson(input.rebuildRecord(object, role)) : stored;
    return true;
}

bool writeBlocks(QFile &source, const RecordingTrailer &trailer, const QByteArray &preview, QIODevice &target)
{
    const FileRange &raw = trailer.rawFrames;
    const FileRange &video = trailer.video;
    // In this layout the first range has no length field: it runs from 0 up to the preview, so
    // only the preview and the raw frames are followed by one.
    if (trailer.layout == RecordingLayout::VideoFirst)
        return copyRange(source, video.offset, video.length, target) && writeAll(target, preview)
            && writeAll(target, i64BE(preview.size())) && copyRange(source, raw.offset, raw.length, target)
            && writeAll(target, i64BE(raw.length));
    return copyRange(source, raw.offset, raw.length, target) && writeAll(target, i64BE(raw.length))
        && writeAll(target, preview) && writeAll(target, i64BE(preview.size()))
        && copyRange(source, video.offset, video.length, target) && writeAll(target, i64BE(video.length));
}

bool resaveFamilyBA(const RecordingResaveInput &input, QFile &source, QSaveFile &target)
{
    const bool familyB = isFamilyB(input.devType);
    RecordingTrailer trailer;
    if (!walkRecordingTrailer(source, familyB ? RecordingKind::FamilyB : RecordingKind::FamilyA,
                              recordingLayout(source), trailer))
        return false;
    const int count = trailer.recordLengths.size();
    QByteArray first;
    QByteArray last;
    // A lone record counts as the last one only, so it is rebuilt once.
    if (!familyB && count > 1 && !rebuiltRecord(input, readRecord(source, trailer, 0), RecordRole::First, first))
        return false;
    if (!rebuiltRecord(input, readRecord(source, trailer, count - 1), RecordRole::Last, last))
        return false;
    if (!writeBlocks(source, trailer, jpegBytes(input.preview), target))
        return false;
    QVector<qint32> lengths = trailer.recordLengths;
    qint64 keptStart = trailer.records.offset;
    // A filled first record means there are at least two, so offset 1 exists. With records at
    // 1000, 1100 and 1300, family A keeps 1100 to 1300 and family B 1000 to 1300; with a single
    // record the kept range is empty.
    if (!first.isEmpty()) {
        lengths.first() = first.size();
        keptStart = trailer.recordOffsets.at(1);
        if (!writeAll(target, first))
            return false;
    }
    lengths.last() = last.size();
    if (!copyRange(source, keptStart, trailer.recordOffsets.last() - keptStart, target) || !writeAll(target, last))
        return false;
    QByteArray index;
    for (qint32 length : lengths)
        index += i32BE(length);
    index += i32BE(count) + ModelTag::bytes(input.devType);
    if (familyB) {
        index += ContainerWrite::documentTail(compactJson(input.document), input.devType);
    }
    return writeAll(target, index);
}

bool resaveFamilyC(const RecordingResaveInput &input, QFile &source, QSaveFile &target)
{
    // The old document, its length and its tag lie past the copied range, so they drop out.
    FamilyCTrailer trailer;
    if (!walkFamilyCTrailer(source, trailer) || !copyRange(source, 0, trailer.video.length, target))
        return false;
    return writeAll(target, ContainerWrite::documentTail(compactJson(input.document), input.devType));
}

} // namespace

bool resaveRecording(const RecordingResaveInput &input)
{
    QFile source(input.sourcePath);
    removeSaveFileLeftovers(input.targetPath);
    GuardedSaveFile target(input.targetPath);
    if (!source.open(QIODevice::ReadOnly) || !target.open(QIODevice::WriteOnly))
        return false;
    bool written = false;
    if (isFamilyB(input.devType) || isFamilyA(input.devType))
        written = resaveFamilyBA(input, source, target);
    else if (isFamilyC(input.devType))
        written = resaveFamilyC(input, source, target);
    // The target may be the same path, and Windows can refuse to replace a file that is still
    // open.
    source.close();
    return written && target.commit();
}
