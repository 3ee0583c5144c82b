#pragma once

#include "reportitems/pdftablecell.h"

#include <QAbstractTableModel>
#include <QVector>

// The cells of a report table view: rows of exactly column-count cells. GUI thread.
class PdfTableModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Role { CellShadedRole = 1000, CellColorRole = 1001 };
    using Row = QVector<PdfTableCell>;

    explicit PdfTableModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // Positions outside the table are clamped; the column operations do nothing without rows.
    void insertRowAt(int position);
    void removeRowAt(int position);
    void insertColumnAt(int position);
    void removeColumnAt(int position);
    void clear();

    const QVector<Row> &rows() const { return m_rows; }

private:
    const PdfTableCell *cellAt(const QModelIndex &index) const;

    QVector<Row> m_rows;
    int m_columnCount = 0;
};
