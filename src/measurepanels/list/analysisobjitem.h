#pragma once

#include <QImage>
#include <QString>

// One opened file of an analysis list. Allocated on the heap; the list's model owns it once inserted.
struct AnalysisObjItem {
    QString path; // absolute path of the file
    QString name; // text under the thumbnail, the file name
    QImage thumbnail; // made by the owner at the list's thumbnailSize
    qint32 reserved = -1;
    QString tooltip;
    float scale = 1.0f; // recordings: embedded preview width / sensor width
    QString key; // free identifying text
};
