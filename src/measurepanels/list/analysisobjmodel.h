#pragma once

#include <QAbstractListModel>
#include <QList>

struct AnalysisObjItem;

// Item data roles of an analysis list.
enum AnalysisObjRole : int {
    AnalysisObjTooltipRole = Qt::ToolTipRole,
    AnalysisObjNameRole = 10000,
    AnalysisObjThumbnailRole = 10001,
    AnalysisObjPathRole = 10002,
};

// The rows of an analysis list; owns its items and deletes each one as soon as its row is removed.
// GUI thread only.
class AnalysisObjModel final : public QAbstractListModel {
public:
    explicit AnalysisObjModel(QObject *parent = nullptr);
    ~AnalysisObjModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    // Stores one field and emits dataChanged for that index.
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;

    const QList<AnalysisObjItem *> &items() const { return m_items; }
    // Takes ownership; row must lie in 0..rowCount().
    void insertItem(int row, AnalysisObjItem *item);
    // Deletes the item of the row and returns its path; row must lie in 0..rowCount()-1.
    QString deleteRow(int row);
    // Deletes every item inside a model reset.
    void clear();

private:
    QList<AnalysisObjItem *> m_items;
};
