#pragma once

#include "reportitems/pdftitledtableitem.h"

// The global measurement-parameter table (item type 1004): one show flag per parameter. GUI thread.
class PdfGParamTableWidget final : public PdfTitledTableItem {
    Q_OBJECT
public:
    enum { Type = 1004 };
    // Starts with one true flag per column.
    PdfGParamTableWidget(const QRectF &bounds, int dpi, int margin, int rows, int columns, int minimumWidth,
                         int minimumHeight, QGraphicsItem *parent = nullptr);
    int type() const override { return Type; }
    // Saves the geometry, then answers false for an equal count. 0 rows hides the table.
    bool setTableRowCount(int n);
    // Equal column widths when the count went down.
    void setTableColumnCount(int n);
};

// The image (product) information table (item type 1005): ten field flags, the first six shown. GUI thread.
class PdfImageInfoTableWidget final : public PdfTitledTableItem {
    Q_OBJECT
public:
    enum { Type = 1005 };
    PdfImageInfoTableWidget(const QRectF &bounds, int dpi, int margin, int rows, int columns, int minimumWidth,
                            int minimumHeight, QGraphicsItem *parent = nullptr);
    int type() const override { return Type; }
    // Answers false for an equal count. 0 rows hides the table.
    bool setTableRowCount(int n);
};
