#pragma once

// The photo strip of the multi-image statistics page: one thumbnail per record in image order on
// the page's AnalysisListWidget, with the thumbnails kept by path so that a refill decodes only
// photos it has not seen. GUI thread only.

#include "multiimg/mimgimagerecord.h"

#include <QHash>
#include <QImage>

class AnalysisListWidget;

class MImgThumbnailStrip final {
public:
    explicit MImgThumbnailStrip(AnalysisListWidget &list);

    // Thumbnails made elsewhere at the list's thumbnail size.
    void addThumbnails(const QHash<QString, QImage> &thumbnails);
    // Refills the list from the records; a photo without a kept thumbnail gets one now.
    void refresh(const MImgImageRecords &records);
    // Forgets the kept thumbnails and refills (the thumbnail size changed).
    void remake(const MImgImageRecords &records);
    void removePath(const QString &path);
    // Removes the first or the last row and returns its path.
    QString takeFirst();
    QString takeLast();

private:
    void fitHeight();

    AnalysisListWidget &m_list;
    QHash<QString, QImage> m_thumbnails;
};
