#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QVector>

struct TempListItem;

// Item data roles of the tool result list, one per field of TempListItem.
enum TempListRole : int {
    NameRole = 20000,
    MaxRole = 20001,
    MinRole = 20002,
    AvgRole = 20003,
    MaxAlarmRole = 20004,
    MinAlarmRole = 20005,
    AlarmIconRole = 20006,
};

// The rows of a tool result list; owns its items. GUI thread only.
class TempListModel final : public QAbstractListModel {
public:
    explicit TempListModel(QObject *parent = nullptr);
    ~TempListModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    // Stores one field and emits dataChanged for that index and role only.
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;

    const QList<TempListItem *> &items() const { return m_items; }
    // Takes ownership; row must lie in 0..rowCount().
    void insertItem(int row, TempListItem *item);
    // Frees the item; row must lie in 0..rowCount()-1.
    void deleteRow(int row);
    // Frees every item inside a model reset.
    void clear();
    // Gives the rows from first on the values of rows: in place with one dataChanged when the row
    // count stays, else inside a model reset. first must lie in 0..rowCount().
    void assignFrom(int first, const QVector<TempListItem> &rows);

private:
    QList<TempListItem *> m_items;
};
