/*
 * Turns a finished MP4 recording and its side files into one container, choosing the path by
 * device family. Families B and A store the raw frames, preview and video, each followed by its
 * length, then the frame records and an index of their lengths, so that everything can be found
 * from the end. Family C keeps the video in front and appends a closing document that carries the
 * first temperature block. Both paths write to a part file, flush it, read it back through a
 * trailer walk and commit it; the inputs are deleted only after the commit.
 */
#include "filemodel/recordingconversion.h"

#include "base/devicefamily.h"
#include "base/partfile.h"
#include "base/units.h"
#include "filemodel/containerio.h"
#include "filemodel/containerwrite.h"
#include "filemodel/fileprobe.h"
#include "filemodel/modeltag.h"
#include "filemodel/recordingtrailer.h"
#include "records/qvokgxsavektrjson.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

using ContainerIo::i32BE;
using ContainerIo::i64BE;
using ContainerWrite::compactJson;
using ContainerWrite::jpegBytes;
using ContainerWrite::parseJsonObject;
using ContainerWrite::writeAll;

constexpr int kRecorderHeaderSize = 24;
constexpr int kRecorderHeaderPrefix = 16;

void removeFiles(const QStringList &paths)
{
    for (const QString &path : paths)
        QFile::remove(path);
}

// Families B and A: the side files, read and checked before anything is written.
struct SideFiles {
    QString tempPath;
    QString configPath;
    QJsonObject firstRecord;
    QJsonObject lastRecord;
    qint64 configSize = 0;
};

// The length list must not be empty, which the caller ensures by checking the count first. The
// first record starts at 0 and the last one ends at the end of the file, so neither needs the
// offsets in between.
ConversionResult readSideRecords(const RecordingConversionInput &input, SideFiles &side)
{
    side.tempPath = recordingSidePath(input.mp4Path, QStringLiteral(".temp"));
    side.configPath = recordingSidePath(input.mp4Path, QStringLiteral(".config"));
    QFile config(side.configPath);
    if (!config.open(QIODevice::ReadOnly))
        return ConversionResult::CannotRead;
    side.configSize = config.size();
    const qint32 firstLength = input.recordLengths.first();
    const qint32 lastLength = input.recordLengths.last();
    QByteArray first;
    QByteArray last;
    if (!ContainerIo::readExact(config, 0, firstLength, first) || !parseJsonObject(first, side.firstRecord)
        || !ContainerIo::readExact(config, side.configSize - lastLength, lastLength, last)
        || !parseJsonObject(last, side.lastRecord))
        return ConversionResult::BadRecord;
    return ConversionResult::Success;
}

QJsonObject rebuilt(const RecordingConversionInput &input, const QJsonObject &record, RecordRole role)
{
    // An empty callback passes the object through, but the callers still serialise it again, so
    // its length may differ from the stored one.
    return input.rebuildRecord ? input.rebuildRecord(record, role) : record;
}

// Reads the written container back and checks that every piece is where it was written.
bool verifyFamilyBA(const QString &path, RecordingKind kind, const QVector<qint32> &lengths, qint64 rawLength,
                    qint64 videoLength)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    RecordingTrailer trailer;
    // The walk runs from the end, so raw frames found at offset 0 show that the lengths add up to
    // the whole file, with no gap or surplus.
    return walkRecordingTrailer(file, kind, RecordingLayout::RawFirst, trailer) && trailer.recordLengths == lengths
        && trailer.rawFrames.offset == 0 && trailer.rawFrames.length == rawLength
        && trailer.video.length == videoLength;
}

// The walk takes everything before the document as video, so a matching video length shows that
// the document starts right where the copy ended.
bool verifyFamilyC(const QString &path, qint64 videoLength, qint64 documentLength)
{
    QFile file(path);
    FamilyCTrailer trailer;
    return file.open(QIODevice::ReadOnly) && walkFamilyCTrailer(file, trailer) && trailer.video.length == videoLength
        && trailer.document.length == documentLength;
}

ConversionResult convertFamilyBA(const RecordingConversionInput &input, const QString &target)
{
    const bool familyB = isFamilyB(input.devType);
    const int count = input.recordLengths.size();
    if (count < 2)
        return ConversionResult::TooShort;
    SideFiles side;
    const ConversionResult read = readSideRecords(input, side);
    if (read != ConversionResult::Success)
        return read;

    // Family B keeps its first record as stored, so nothing is built for it here; its parsed form
    // only supplies the time stamp further down.
    const QByteArray firstRecord
        = familyB ? QByteArray() : compactJson(rebuilt(input, side.firstRecord, RecordRole::First));
    const QByteArray lastRecord = compactJson(rebuilt(input, side.lastRecord, RecordRole::Last));
    const qint64 firstStored = input.recordLengths.first();
    const qint64 lastStored = input.recordLengths.last();

    QFile temp(side.tempPath);
    PartFile container(target);
    if (!temp.open(QIODevice::ReadOnly) || !container.open(QIODevice::WriteOnly))
        return ConversionResult::CannotWrite;
    const qint64 rawLength = temp.size();
    const QByteArray preview = jpegBytes(input.preview);
    // Each length goes after its block because readers step backwards from the end.
    if (!ContainerIo::copyRange(temp, 0, rawLength, container) || !writeAll(container, i64BE(rawLength))
        || !writeAll(container, preview) || !writeAll(container, i64BE(preview.size())))
        return ConversionResult::ShortCopy;

    QFile video(input.mp4Path);
    if (!video.open(QIODevice::ReadOnly))
        return ConversionResult::CannotRead;
    const qint64 videoLength = video.size();
    if (!ContainerIo::copyRange(video, 0, videoLength, container) || !writeAll(container, i64BE(videoLength)))
        return ConversionResult::ShortCopy;

    QFile config(side.configPath);
    if (!config.open(QIODevice::ReadOnly))
        return ConversionResult::CannotRead;
    // This copy becomes the index and is what the check compares against, so each entry must be
    // the length really written. With stored lengths 100, 200 and 150 in a 450-byte file, family B
    // copies bytes 0 to 300, while family A writes its new first record and then copies 200 bytes
    // from offset 100; both finish with the new last record.
    QVector<qint32> lengths = input.recordLengths;
    bool copied = false;
    if (familyB) {
        copied = ContainerIo::copyRange(config, 0, side.configSize - lastStored, container);
    } else {
        lengths.first() = firstRecord.size();
        copied = writeAll(container, firstRecord)
            && ContainerIo::copyRange(config, firstStored, side.configSize - lastStored - firstStored, container);
    }
    lengths.last() = lastRecord.size();
    if (!copied || !writeAll(container, lastRecord))
        return ConversionResult::ShortCopy;
    QByteArray index;
    for (qint32 length : lengths)
        index += i32BE(length);
    index += i32BE(count);
    index += ModelTag::bytes(input.devType);
    if (familyB) {
        QvoKgXSaveKtrJson first;
        first.readJson(side.firstRecord, 1.0, false);
        SaveKtrJson document = input.recordingDocument;
        document.setSaveDate(localMsecsToUtcMsecs(first.saveTimeStamp()));
        QJsonObject object;
        document.writeJson(object);
        index += ContainerWrite::documentTail(compactJson(object), input.devType);
    }
    // Checked before it takes the target's place.
    if (!writeAll(container, index) || !container.flush()
        || !verifyFamilyBA(container.fileName(), familyB ? RecordingKind::FamilyB : RecordingKind::FamilyA, lengths,
                           rawLength, videoLength)
        || !container.commit())
        return ConversionResult::ShortCopy;
    removeFiles({ input.mp4Path, side.tempPath, side.configPath });
    return ConversionResult::Success;
}

// Start time from the last 14 characters of the base name, in seconds since the epoch.
qint64 startSecondsFromName(const QString &mp4Path)
{
    // The 14 characters are read as local time. A name that is too short or does not parse gives 0
    // rather than an error, so the conversion goes on with a save date of 0.
    const QString stamp = QFileInfo(mp4Path).completeBaseName().right(14);
    const QDateTime start = QDateTime::fromString(stamp, QStringLiteral("yyyyMMddhhmmss"));
    return start.isValid() ? start.toSecsSinceEpoch() : 0;
}

ConversionResult convertFamilyC(const RecordingConversionInput &input, const QString &target)
{
    if (input.seconds < 2)
        return ConversionResult::TooShort;
    // The block must hold something beyond its header, so exactly 24 bytes are refused as well.
    if (input.firstTemperatureBlock.size() <= kRecorderHeaderSize)
        return ConversionResult::NoTemperatureBlock;
    QJsonObject firstRecord;
    if (!parseJsonObject(input.firstRecord, firstRecord))
        return ConversionResult::BadRecord;

    SaveImgJson document = input.closingDocument;
    const QString preview = QString::fromLatin1(jpegBytes(input.preview).toBase64());
    document.setSeconds(input.seconds);
    document.setSaveDate(startSecondsFromName(input.mp4Path));
    document.setMergeImage(preview);
    SaveImgData &image = document.saveImageRef();
    // Dropping the first 16 bytes leaves the 8-byte header and the counts: a 44-byte block with
    // ten pixels becomes 28 bytes, or 40 Base64 characters.
    image.setTempData(QString::fromLatin1(input.firstTemperatureBlock.mid(kRecorderHeaderPrefix).toBase64()));
    image.setMergeImage(preview);
    QJsonObject object;
    document.writeJson(object);
    const QByteArray json = compactJson(object);

    QFile video(input.mp4Path);
    PartFile container(target);
    if (!video.open(QIODevice::ReadOnly) || !container.open(QIODevice::WriteOnly))
        return ConversionResult::CannotWrite;
    const qint64 videoLength = video.size();
    // Flush comes before the check because the check opens the file by name through a second
    // handle, which cannot see bytes still buffered in this one.
    if (!ContainerIo::copyRange(video, 0, videoLength, container)
        || !writeAll(container, ContainerWrite::documentTail(json, input.devType)) || !container.flush()
        || !verifyFamilyC(container.fileName(), videoLength, json.size()) || !container.commit())
        return ConversionResult::ShortCopy;
    removeFiles({ input.mp4Path, recordingSidePath(input.mp4Path, QStringLiteral(".temp")),
                  recordingSidePath(input.mp4Path, QStringLiteral(".config")) });
    return ConversionResult::Success;
}

} // namespace

QString recordingSidePath(const QString &mp4Path, const QString &suffix)
{
    const QFileInfo info(mp4Path);
    return info.dir().filePath(info.completeBaseName() + suffix);
}

ConversionResult convertRecording(const RecordingConversionInput &input)
{
    const QString target = recordingSidePath(input.mp4Path, QStringLiteral(".ktr"));
    if (isFamilyB(input.devType) || isFamilyA(input.devType))
        return convertFamilyBA(input, target);
    if (isFamilyC(input.devType))
        return convertFamilyC(input, target);
    // Reached before any file has been opened, so the recording stays as it was.
    return ConversionResult::NoRecordingFamily;
}
