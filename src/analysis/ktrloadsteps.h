#pragma once

// Steps of opening a radiometric recording: saved tools to tool records and the playable copy of
// the video. Any thread.

#include "base/temptooltypes.h"

#include <QList>
#include <QPolygonF>
#include <QString>

class AnalysisImgInfo;
class QIODevice;
class QJsonObject;
class SaveTempToolData;

// Tool records of saved family B or C tools ("analyzeData"). Outlines keep their polygons in info
// (insertOutlinePolygons); an outline without index takes the next value of a counter that starts
// at firstOutlineIndex. A tool emissivity that is not a number becomes fileEmissivity.
QList<SendTempToolInfo> savedToolRecords(const QList<SaveTempToolData> &tools, float fileEmissivity,
                                         int firstOutlineIndex, AnalysisImgInfo &info);

// The closing document of a family C recording; false when it cannot be found or does not parse.
bool readFamilyCDocument(QIODevice &file, QJsonObject &object);

// The recording's MP4 copied out for the player into a folder (StorePaths::videoCopies) under a
// unique name; removed when replaced or destroyed. Not copyable.
class PlayableCopy final {
public:
    explicit PlayableCopy(const QString &folder)
        : m_folder(folder)
    { }
    PlayableCopy(const PlayableCopy &) = delete;
    PlayableCopy &operator=(const PlayableCopy &) = delete;
    ~PlayableCopy() { remove(); }

    // Copies length bytes at offset of source (4096-byte chunks); false (and no file) on failure.
    bool write(QIODevice &source, qint64 offset, qint64 length);
    void remove();
    QString path() const { return m_path; }

private:
    const QString m_folder;
    QString m_path;
};
