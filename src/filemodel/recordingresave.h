#pragma once

// Re-saving an open recording (.ktr) with a new preview, rebuilt frame records and a new closing
// document. Blocks that do not change are copied byte for byte, the layout (raw-first or
// video-first) is kept, and the new file is written whole beside the target and renamed over it,
// so a failure leaves the old file as it was. Any thread; the source must not change meanwhile.

#include "filemodel/recordingconversion.h"

#include <QImage>
#include <QJsonObject>
#include <QString>

#include <functional>

struct RecordingResaveInput {
    int devType = -1;
    QString sourcePath;
    QString targetPath; // may equal sourcePath
    // Families B, A: the new preview (JPEG quality 100) and the record rebuild: the last record
    // for family B, the first and the last for family A (records are kept as stored without it).
    QImage preview;
    std::function<QJsonObject(const QJsonObject &record, RecordRole role)> rebuildRecord;
    // Family B: the new SaveKtrJson; family C: the new SaveImgJson.
    QJsonObject document;
};

bool resaveRecording(const RecordingResaveInput &input);
