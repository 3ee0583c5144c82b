#pragma once

#include <QImage>
#include <QMetaType>
#include <QString>

// One file of the album's thumbnail grid. The grid's model owns the record; its builder fills it.
struct LazyFileObjItem {
    bool thumbnailLoaded = false; // a thumbnail has been stored
    int row = 0; // written by LazyFileBrowseListWidget::selectedItems only
    QString fileName;
    QString filePath; // empty for a camera file not yet downloaded
    QString thumbnailPath; // the file the thumbnail is made from
    QImage thumbnail;
    QString remoteUrl; // download address of a camera file
    bool favorite = false;
    bool marked = false;
    bool checkMode = false;
    bool needsDownload = false;
    qint64 loadId = 0; // tag of an asynchronous thumbnail request
    QImage image2;
};

Q_DECLARE_METATYPE(LazyFileObjItem *)
