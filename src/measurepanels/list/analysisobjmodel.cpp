/*
 * Keeps the list's items as owned pointers and serves their fields by role. Changes to the rows
 * are wrapped in Qt's begin and end calls, so that attached views keep their indexes and selection
 * in step. Row numbers are not checked on insertion and deletion; the caller clamps them first.
 */
#include "measurepanels/list/analysisobjmodel.h"

#include "measurepanels/list/analysisobjitem.h"

AnalysisObjModel::AnalysisObjModel(QObject *parent)
    : QAbstractListModel(parent)
{ }

AnalysisObjModel::~AnalysisObjModel()
{
    // The items are plain structs outside Qt's parent tree, so nothing else would delete them.
    qDeleteAll(m_items);
}

int AnalysisObjModel::rowCount(const QModelIndex &) const
{
    return m_items.size();
}

QVariant AnalysisObjModel::data(const QModelIndex &index, int role) const
{
    // isValid() already rejects negative rows; the second test catches an index kept from before
    // rows were removed.
    if (!index.isValid() || index.row() >= m_items.size())
        return {};
    const AnalysisObjItem *item = m_items.at(index.row());
    switch (role) {
    case AnalysisObjTooltipRole:
        return item->tooltip;
    case AnalysisObjNameRole:
        return item->name;
    case AnalysisObjThumbnailRole:
        return item->thumbnail;
    case AnalysisObjPathRole:
        return item->path;
    default:
        return {};
    }
}

bool AnalysisObjModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || index.row() >= m_items.size())
        return false;
    AnalysisObjItem *item = m_items.at(index.row());
    switch (role) {
    case AnalysisObjTooltipRole:
        item->tooltip = value.toString();
        break;
    case AnalysisObjNameRole:
        item->name = value.toString();
        break;
    case AnalysisObjThumbnailRole:
        item->thumbnail = value.value<QImage>();
        break;
    case AnalysisObjPathRole:
        item->path = value.toString();
        break;
    default:
        return false;
    }
    // Sent without a role list, which tells views that any role may have changed. Unknown roles
    // returned earlier and notify nobody.
    emit dataChanged(index, index);
    return true;
}

void AnalysisObjModel::insertItem(int row, AnalysisObjItem *item)
{
    beginInsertRows(QModelIndex(), row, row);
    m_items.insert(row, item);
    endInsertRows();
}

QString AnalysisObjModel::deleteRow(int row)
{
    // Announced while the item is still in place: the selection moves off the row at this point,
    // and its listeners may still read the item.
    beginRemoveRows(QModelIndex(), row, row);
    AnalysisObjItem *item = m_items.takeAt(row);
    // Copied now because the item is gone after the delete.
    const QString path = item->path;
    delete item;
    endRemoveRows();
    return path;
}

void AnalysisObjModel::clear()
{
    beginResetModel();
    qDeleteAll(m_items);
    m_items.clear();
    endResetModel();
}
