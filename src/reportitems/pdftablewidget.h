#pragma once

#include "reportitems/pdftablemodel.h"

#include <QTableView>

class PdfTableDelegate;

// The grid of cells inside every report table item: equal stretched columns, rows of one height, no grid of
// its own (the items draw and print it). Remembers the current row and column and the last double-clicked
// cell (-1 when none). GUI thread.
class PdfTableWidget final : public QTableView {
    Q_OBJECT
public:
    explicit PdfTableWidget(QWidget *parent = nullptr);
    ~PdfTableWidget() override;

    int rowCount() const;
    int columnCount() const;
    // n < 1 is ignored. Columns exist only in rows: set the rows first.
    void setRowCount(int n);
    void setColumnCount(int n);
    void setAllRowHeight(int height);
    // A cell outside the table changes nothing.
    void setCellData(int row, int column, const QString &text, bool shaded, const QColor &color);

    void insertRow(int position);
    void removeRow(int position);
    void insertColumn(int position);
    void removeColumn(int position);

    int currentRow() const { return m_currentRow; }
    int currentColumn() const { return m_currentColumn; }
    int clickedRow() const { return m_clickedRow; }
    int clickedColumn() const { return m_clickedColumn; }

    void setTextAlignment(Qt::Alignment alignment);
    Qt::Alignment textAlignment() const { return m_alignment; }
    int cellPadding() const;
    const QVector<PdfTableModel::Row> &rows() const { return m_model->rows(); }

    // Colours the last double-clicked cell (then forgets it), else every cell.
    void setTextColor(const QColor &color);
    // Equal integer shares of the view's width; the last column takes the rest less 1 px.
    void setEqualColumnWidths();

private:
    void forgetRow();
    void forgetColumn();

    PdfTableModel *m_model = nullptr;
    PdfTableDelegate *m_delegate = nullptr;
    Qt::Alignment m_alignment = Qt::AlignLeft;
    int m_currentRow = -1;
    int m_currentColumn = -1;
    int m_clickedRow = -1;
    int m_clickedColumn = -1;
};
