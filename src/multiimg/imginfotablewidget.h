#pragma once

// The image table of the multi-image statistics page: one row of texts per photo under the chart.
// Rows may be shorter than the header list; missing cells show empty. GUI thread only.

#include <QAbstractTableModel>
#include <QStringList>
#include <QStyledItemDelegate>
#include <QTableView>

class ImgInfoTableModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ImgInfoTableModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // A section equal to the column count appends a column.
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant &value, int role) override;

    // One column at a time, at the end; rows are not touched.
    void setColumnCount(int count);
    void insertRow(int position, const QStringList &cells);
    QList<QStringList> rows() const { return m_rows; }
    // Empties headers and rows.
    void clear();

private:
    int m_initialColumnCount = 8;
    QStringList m_headers;
    QList<QStringList> m_rows;
};

// Centred text, orange on selected rows and white on the others, with no fill.
class ImgInfoDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

class ImgInfoTableWidget final : public QTableView {
    Q_OBJECT
public:
    explicit ImgInfoTableWidget(QWidget *parent = nullptr);

    void clear();
    void setColumnCount(int count);
    void setHeaders(const QStringList &texts);
    // The position is clamped to 0 .. row count.
    void insertRow(int position, const QStringList &cells);
    QList<QStringList> rows() const;
    int rowCount() const;
    void selectRow(int row);
    void setTableFont(const QFont &font);

private:
    ImgInfoTableModel *m_model = nullptr;
    ImgInfoDelegate *m_delegate = nullptr;
};
