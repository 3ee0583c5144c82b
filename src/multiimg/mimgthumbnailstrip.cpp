/*
 * Keeps the photo list widget and a cache of thumbnails by path in step. refresh rebuilds the list
 * from the records and makes only the thumbnails that the cache lacks; the remove and take methods
 * drop one photo from both. Each of them ends in fitHeight, so the list stays as tall as its rows.
 */
#include "multiimg/mimgthumbnailstrip.h"

#include "filemodel/thumbnails.h"
#include "measurepanels/list/analysislistwidget.h"
#include "measurepanels/list/analysisobjitem.h"

#include <QFileInfo>

// Holds a reference, so the list must outlive the strip.
MImgThumbnailStrip::MImgThumbnailStrip(AnalysisListWidget &list)
    : m_list(list)
{ }

void MImgThumbnailStrip::addThumbnails(const QHash<QString, QImage> &thumbnails)
{
    for (auto it = thumbnails.cbegin(); it != thumbnails.cend(); ++it)
        m_thumbnails.insert(it.key(), it.value());
}

void MImgThumbnailStrip::refresh(const MImgImageRecords &records)
{
    m_list.clearAll();
    const QSize size = m_list.thumbnailSize();
    QHash<QString, QImage> kept;
    for (const MImgImageRecord &record : records) {
        auto it = m_thumbnails.constFind(record.path);
        const QImage thumbnail = it != m_thumbnails.cend() ? *it : fileThumbnail(record.path, size);
        kept.insert(record.path, thumbnail);
        auto *item = new AnalysisObjItem;
        item->path = record.path;
        item->name = QFileInfo(record.path).fileName();
        item->thumbnail = thumbnail;
        m_list.insertItem(m_list.count(), item);
    }
    // kept has only the present records, so thumbnails of photos that left are released here.
    m_thumbnails = kept;
    fitHeight();
}

void MImgThumbnailStrip::remake(const MImgImageRecords &records)
{
    // With the cache empty, refresh makes each thumbnail anew at the current size.
    m_thumbnails.clear();
    refresh(records);
}

void MImgThumbnailStrip::removePath(const QString &path)
{
    m_list.removeItemByPath(path);
    m_thumbnails.remove(path);
    fitHeight();
}

QString MImgThumbnailStrip::takeFirst()
{
    const QString path = m_list.takeRow(0);
    m_thumbnails.remove(path);
    fitHeight();
    return path;
}

QString MImgThumbnailStrip::takeLast()
{
    const QString path = m_list.takeRow(m_list.count() - 1);
    m_thumbnails.remove(path);
    fitHeight();
    return path;
}

void MImgThumbnailStrip::fitHeight()
{
    m_list.setFixedHeight(m_list.rowHeight() * m_list.count());
}
