/*
 * Keeps the result rows as heap items behind a flat Qt list model, with one custom role per field.
 * Views learn of changes through the begin/end calls and dataChanged, so items changed through the
 * pointers from items() go unnoticed. Row arguments of the insert, delete and assign calls are not
 * checked here; TempListWidget clamps them first.
 */
#include "measurepanels/templistmodel.h"

#include "measurecore/templistitem.h"

TempListModel::TempListModel(QObject *parent)
    : QAbstractListModel(parent)
{ }

TempListModel::~TempListModel()
{
    qDeleteAll(m_items);
}

int TempListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_items.size();
}

QVariant TempListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_items.size())
        return {};
    const TempListItem *item = m_items.at(index.row());
    switch (role) {
    case NameRole:
        return item->name;
    case MaxRole:
        return item->max;
    case MinRole:
        return item->min;
    case AvgRole:
        return item->avg;
    case MaxAlarmRole:
        return item->maxAlarm;
    case MinAlarmRole:
        return item->minAlarm;
    case AlarmIconRole:
        return item->alarmIcon;
    // Standard roles such as Qt::DisplayRole yield nothing, so the rows need a delegate that knows
    // the custom roles.
    default:
        return {};
    }
}

bool TempListModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_items.size())
        return false;
    TempListItem *item = m_items.at(index.row());
    switch (role) {
    case NameRole:
        item->name = value.toString();
        break;
    case MaxRole:
        item->max = value.toFloat();
        break;
    case MinRole:
        item->min = value.toFloat();
        break;
    case AvgRole:
        item->avg = value.toFloat();
        break;
    case MaxAlarmRole:
        item->maxAlarm = value.toBool();
        break;
    case MinAlarmRole:
        item->minAlarm = value.toBool();
        break;
    case AlarmIconRole:
        item->alarmIcon = value.toInt();
        break;
    default:
        return false;
    }
    // Sent even when the value is unchanged.
    emit dataChanged(index, index, { role });
    return true;
}

void TempListModel::insertItem(int row, TempListItem *item)
{
    beginInsertRows(QModelIndex(), row, row);
    m_items.insert(row, item);
    endInsertRows();
}

void TempListModel::deleteRow(int row)
{
    beginRemoveRows(QModelIndex(), row, row);
    // Pointers to this item taken from items() dangle from here on.
    delete m_items.takeAt(row);
    endRemoveRows();
}

void TempListModel::clear()
{
    beginResetModel();
    qDeleteAll(m_items);
    m_items.clear();
    endResetModel();
}

void TempListModel::assignFrom(int first, const QVector<TempListItem> &rows)
{
    // With 5 items and first = 1, four new rows overwrite items 1 to 4 in place, so item addresses
    // and the view's selection survive. Three rows take the reset path instead, where the old tail
    // is freed and the selection is lost.
    if (m_items.size() - first == rows.size()) {
        for (int k = 0; k < rows.size(); ++k)
            *m_items[first + k] = rows.at(k);
        // Without rows the last index would lie before the first.
        if (!rows.isEmpty())
            emit dataChanged(index(first), index(first + rows.size() - 1));
        return;
    }
    beginResetModel();
    while (m_items.size() > first)
        delete m_items.takeLast();
    for (const TempListItem &row : rows)
        m_items.append(new TempListItem(row));
    endResetModel();
}
