/*
 * Holds the grid's records as owned pointers and serves their fields through roles. Structural
 * changes are wrapped in the begin and end calls that keep views and selections in step, and field
 * changes go through setData, which announces them. A removed record is parked in m_removed rather
 * than deleted, so pointers handed out earlier stay valid until clearItems or destruction.
 */
#include "albumparts/lazyfileobjmodel.h"

#include "albumparts/lazyfileobjitem.h"

#include <QImage>

LazyFileObjModel::LazyFileObjModel(QObject *parent)
    : QAbstractListModel(parent)
{ }

LazyFileObjModel::~LazyFileObjModel()
{
    qDeleteAll(m_items);
    qDeleteAll(m_removed);
}

// A flat list: a valid parent is a row, and rows have no children.
int LazyFileObjModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_items.size();
}

LazyFileObjItem *LazyFileObjModel::itemAt(int row) const
{
    return row >= 0 && row < m_items.size() ? m_items.at(row) : nullptr;
}

// Linear search for the first match. Records with an empty path are matched too, so an empty
// argument finds the first of those.
int LazyFileObjModel::rowOfPath(const QString &path) const
{
    for (int row = 0; row < m_items.size(); ++row) {
        if (m_items.at(row)->filePath == path)
            return row;
    }
    return -1;
}

// A row out of range or a role not listed gives an empty QVariant, which reads as false, 0 or a
// null image.
QVariant LazyFileObjModel::data(const QModelIndex &index, int role) const
{
    const LazyFileObjItem *item = index.isValid() ? itemAt(index.row()) : nullptr;
    if (!item)
        return {};
    switch (role) {
    case FilePathRole:
        return item->filePath;
    case FileNameRole:
        return item->fileName;
    case ThumbnailRole:
        return item->thumbnail;
    case FavoriteRole:
        return item->favorite;
    case MarkedRole:
        return item->marked;
    case CheckModeRole:
        return item->checkMode;
    case NeedsDownloadRole:
        return item->needsDownload;
    case LoadIdRole:
        return item->loadId;
    case ThumbnailLoadedRole:
        return item->thumbnailLoaded;
    case Image2Role:
        return item->image2;
    default:
        return {};
    }
}

bool LazyFileObjModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    LazyFileObjItem *item = index.isValid() ? itemAt(index.row()) : nullptr;
    if (!item)
        return false;
    switch (role) {
    case FilePathRole:
        item->filePath = value.toString();
        break;
    case FileNameRole:
        item->fileName = value.toString();
        break;
    case ThumbnailRole:
        // A value that is not an image clears the picture.
        item->thumbnail = value.canConvert<QImage>() ? value.value<QImage>() : QImage();
        break;
    case FavoriteRole:
        item->favorite = value.toBool();
        break;
    case MarkedRole:
        item->marked = value.toBool();
        break;
    case CheckModeRole:
        item->checkMode = value.toBool();
        break;
    case NeedsDownloadRole:
        item->needsDownload = value.toBool();
        break;
    case LoadIdRole:
        item->loadId = value.toLongLong();
        // Returns without dataChanged: the delegate does not paint the id, so a repaint would be
        // wasted.
        return true;
    case ThumbnailLoadedRole:
        item->thumbnailLoaded = value.toBool();
        break;
    case Image2Role:
        item->image2 = value.canConvert<QImage>() ? value.value<QImage>() : QImage();
        break;
    default:
        return false;
    }
    emit dataChanged(index, index, { role });
    return true;
}

void LazyFileObjModel::insertItem(int row, LazyFileObjItem *item)
{
    if (!item)
        return;
    // The upper bound is the size itself, so a row equal to the count appends.
    row = qBound(0, row, m_items.size());
    beginInsertRows(QModelIndex(), row, row);
    m_items.insert(row, item);
    endInsertRows();
}

// Announces the batch once: 5 records added to 10 are rows 10 to 14. The entries must be non-null,
// because rowOfPath dereferences each one it visits.
void LazyFileObjModel::appendItems(const QList<LazyFileObjItem *> &items)
{
    if (items.isEmpty())
        return;
    beginInsertRows(QModelIndex(), m_items.size(), m_items.size() + items.size() - 1);
    m_items.append(items);
    endInsertRows();
}

void LazyFileObjModel::removeItemAt(int row)
{
    if (m_items.isEmpty())
        return;
    // Clamps instead of refusing: with 3 records, row 9 removes row 2 and -1 removes row 0, so
    // callers must check the row first.
    row = qBound(0, row, m_items.size() - 1);
    beginRemoveRows(QModelIndex(), row, row);
    LazyFileObjItem *removed = m_items.takeAt(row);
    endRemoveRows();
    // Frees the pixel data, as the parked record may stay for a long time; its strings and flags
    // remain readable.
    removed->thumbnail = QImage();
    removed->image2 = QImage();
    m_removed.append(removed);
}

// Deletes the parked records as well, so no record pointer obtained before this call may be used
// after it.
void LazyFileObjModel::clearItems()
{
    beginResetModel();
    qDeleteAll(m_items);
    m_items.clear();
    qDeleteAll(m_removed);
    m_removed.clear();
    endResetModel();
}

// Each row sends its own change signal. Records added later keep the check mode they came with.
int LazyFileObjModel::setCheckModeAll(bool on)
{
    for (int row = 0; row < m_items.size(); ++row)
        setData(index(row), on, CheckModeRole);
    return m_items.size();
}
