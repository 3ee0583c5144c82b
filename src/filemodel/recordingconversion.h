#pragma once

// Conversion of a finished recording from its side files into the recording file (.ktr).
// Runs on a thread-pool worker; nothing else may touch the side files meanwhile.
//
// The container is written whole as "<base>.ktr" beside the recording (written under a
// temporary name and renamed), read back and checked; only then are the MP4 and the side files
// deleted. A failed conversion deletes nothing and leaves no .ktr behind, so the recording can
// be converted again or kept as a plain MP4.

#include "records/saveimgjson.h"
#include "records/savektrjson.h"

#include <QByteArray>
#include <QImage>
#include <QJsonObject>
#include <QString>
#include <QVector>

#include <functional>

enum class ConversionResult : int {
    Success = 0,
    CannotRead = 1, // ".config" or the MP4 does not open for reading (families B, A)
    CannotWrite = 2, // the container cannot be written
    ShortCopy = 3, // a copy step wrote fewer bytes than it should, or the check failed
    BadRecord = 4, // a frame record (first or last) is not a JSON object
    TooShort = 5, // fewer than 2 records (B, A) or fewer than 2 seconds (C)
    NoRecordingFamily = 6, // the device type has no radiometric recordings
    NoTemperatureBlock = 7 // family C: the first frame has no temperature block
};

enum class RecordRole { First, Last };

struct RecordingConversionInput {
    int devType = -1;
    QString mp4Path;
    // Families B, A: lengths of the records in ".config", in order.
    QVector<qint32> recordLengths;
    // The first sampled frame as the live view renders it; stored as JPEG at quality 100.
    QImage preview;
    // Recorded length in whole seconds.
    int seconds = 0;
    // Family C: the first sampled frame's temperature block with the recorder's 24-byte header,
    // and its frame record.
    QByteArray firstTemperatureBlock;
    QByteArray firstRecord;
    // Rebuilds a stored frame record with the live view's state: the last record for family B,
    // the first and the last for family A. Without it the records are written as stored.
    std::function<QJsonObject(const QJsonObject &record, RecordRole role)> rebuildRecord;
    // Family B: the closing document; its saveDate is set from the first record's time stamp.
    SaveKtrJson recordingDocument;
    // Family C: the closing document with the live view's parameters and tools; seconds,
    // saveDate, the first temperature block and the preview are set by the conversion.
    SaveImgJson closingDocument;
};

// "<folder>/<name up to the last '.'>" + suffix, e.g. ".temp", ".config", ".ktr".
QString recordingSidePath(const QString &mp4Path, const QString &suffix);

ConversionResult convertRecording(const RecordingConversionInput &input);
