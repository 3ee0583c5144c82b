#pragma once

#include "reportitems/pdftableitem.h"

// The free table the user fills by hand (item type 1009): no title, never fewer than one row or column
// through its own operations. GUI thread.
class PdfNormalTableWidget final : public PdfTableItem {
    Q_OBJECT
public:
    enum { Type = 1009 };
    PdfNormalTableWidget(const QRectF &bounds, int dpi, int margin, int rows, int columns, int minimumWidth,
                         int minimumHeight, QGraphicsItem *parent = nullptr);
    int type() const override { return Type; }

    PdfTableCells cells() const { return cellList(); }
    void setCells(const PdfTableCells &cells) { setCellList(cells); }

    // After the current row or column, else at the end.
    void insertRow();
    void insertColumn();
    // The current row or column, else the last.
    void removeRow();
    void removeColumn();
    // Row heights, saved geometry and the view and container heights after a change of rowDelta rows.
    void adjustRows(int rowDelta);
    // Announces the saved geometry with the table's height.
    void fitHeight();
};
