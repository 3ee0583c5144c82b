#pragma once

#include "reportitems/pdftitledtableitem.h"

#include <QSet>
#include <QStringList>

// A titled table whose data rows belong to named tools or meters, one show flag per name. GUI thread.
class PdfNamedRowsTableItem : public PdfTitledTableItem {
    Q_OBJECT
public:
    void setRowNames(const QStringList &names) { m_rowNames = names; }
    QStringList rowNames() const { return m_rowNames; }
    // The names whose flag is false.
    QSet<QString> hiddenRowNames() const;
    // A part after the first of a table split across pages.
    bool isContinuation() const { return m_continuation; }
    void setContinuation(bool continuation) { m_continuation = continuation; }

protected:
    using PdfTitledTableItem::PdfTitledTableItem;

    // The comparison and meter tables' row change: nothing for an equal count; only a new last row gets the
    // row height.
    void setDataRowCount(int n);

private:
    QStringList m_rowNames;
    bool m_continuation = false;
};

// The comparison table of compared tool pairs (item type 1007). GUI thread.
class PdfDiffTableWidget final : public PdfNamedRowsTableItem {
    Q_OBJECT
public:
    enum { Type = 1007 };
    PdfDiffTableWidget(const QRectF &bounds, int dpi, int margin, int rows, int columns, int minimumWidth,
                       int minimumHeight, QGraphicsItem *parent = nullptr);
    int type() const override { return Type; }
    void setTableRowCount(int n) { setDataRowCount(n); }
};

// The tool statistics table (item type 1006); row 1 is the whole image. GUI thread.
class PdfToolTableWidget final : public PdfNamedRowsTableItem {
    Q_OBJECT
public:
    enum { Type = 1006 };
    PdfToolTableWidget(const QRectF &bounds, int dpi, int margin, int rows, int columns, int minimumWidth,
                       int minimumHeight, QGraphicsItem *parent = nullptr);
    int type() const override { return Type; }
    // Also for an equal count; every row gets the row height.
    void setTableRowCount(int n);
};

// The smart-meter table (item type 1014). GUI thread.
class PdfMeterTableWidget final : public PdfNamedRowsTableItem {
    Q_OBJECT
public:
    enum { Type = 1014 };
    PdfMeterTableWidget(const QRectF &bounds, int dpi, int margin, int rows, int columns, int minimumWidth,
                        int minimumHeight, QGraphicsItem *parent = nullptr);
    int type() const override { return Type; }
    void setTableRowCount(int n) { setDataRowCount(n); }
};
