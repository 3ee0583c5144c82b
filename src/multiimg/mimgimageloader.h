#pragma once

// Reading of the multi-image statistics page's photos into records. Runs on one thread of the
// global pool while the page waits; it reads only its arguments and returns everything by value,
// so the page's own members are never touched off the GUI thread.

#include "multiimg/mimgimagerecord.h"

#include <QHash>
#include <QImage>
#include <QPair>
#include <QSet>
#include <QSize>
#include <QStringList>
#include <QVector>

// {device type, path} of a file to read.
using MImgWorkList = QVector<QPair<int, QString>>;

// What one load hands back to the page: the records in work-list order, the thumbnails of the
// new records by path and the paths given that gave no record and were not loaded before.
struct MImgLoadResult {
    QVector<MImgImageRecord> records;
    QHash<QString, QImage> thumbnails;
    QStringList unreadable;
};

class MImgImageLoader final {
public:
    // Regular files with a known type tag that are not in loadedPaths, in order; a path given twice
    // stays twice.
    static MImgWorkList workList(const QStringList &paths, const QSet<QString> &loadedPaths);
    // A record per readable file, in work-list order; unreadable files are left out. The frame
    // buffers and the document bytes are shared by the files of one call.
    static QVector<MImgImageRecord> analyseFiles(const MImgWorkList &work);
    // workList, analyseFiles and a thumbnail of thumbnailSize per new record.
    static MImgLoadResult loadFilesTask(const QStringList &paths, const QSet<QString> &loadedPaths,
                                        const QSize &thumbnailSize);
};
