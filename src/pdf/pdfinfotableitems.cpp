/*
 * Sets up a report page's parameter table and product table on a shared titled-table base, and
 * turns changes of their row count into changes of height. An answer of true tells the caller that
 * the count, and with it the height, was changed.
 */
#include "pdfinfotableitems.h"

#include "reportitems/pdftablewidget.h"

PdfGParamTableWidget::PdfGParamTableWidget(const QRectF &bounds, int dpi, int margin, int rows, int columns,
                                           int minimumWidth, int minimumHeight, QGraphicsItem *parent)
    : PdfTitledTableItem(tr("全局测温参数"), TitleFont::Standard, bounds, dpi, margin, rows, columns, minimumWidth,
                         minimumHeight, parent)
{
    setItemType(Type);
    // The flags go by column here, so seven columns start with seven true flags; qMax() keeps a
    // negative count from reaching QVector.
    setRowFlags(QVector<bool>(qMax(columns, 0), true));
    fixTableHeight();
    fixContainerHeight();
    setEditing(Editing::Off);
}

bool PdfGParamTableWidget::setTableRowCount(int n)
{
    saveGeometry();
    // Read before setTableRows() changes it, as the difference drives the height: going from 2
    // rows to 5 passes 3 to changeHeights(), going back passes -3.
    const int oldCount = rowCount();
    if (n == oldCount)
        return false;
    setTableRows(n);
    table()->setAllRowHeight(rowHeight());
    changeHeights(n - oldCount);
    return true;
}

void PdfGParamTableWidget::setTableColumnCount(int n)
{
    const int oldCount = columnCount();
    if (n == oldCount)
        return;
    table()->setColumnCount(n);
    if (n < oldCount)
        table()->setEqualColumnWidths();
}

PdfImageInfoTableWidget::PdfImageInfoTableWidget(const QRectF &bounds, int dpi, int margin, int rows, int columns,
                                                 int minimumWidth, int minimumHeight, QGraphicsItem *parent)
    : PdfTitledTableItem(tr("产品信息"), TitleFont::Larger, bounds, dpi, margin, rows, columns, minimumWidth,
                         minimumHeight, parent)
{
    setItemType(Type);
    setRowFlags({ true, true, true, true, true, true, false, false, false, false });
}

bool PdfImageInfoTableWidget::setTableRowCount(int n)
{
    // The old count decides both whether row heights are set again, which happens only on growth,
    // and the signed difference given to changeHeights().
    const int oldCount = rowCount();
    if (n == oldCount)
        return false;
    setTableRows(n);
    if (n > oldCount)
        table()->setAllRowHeight(rowHeight());
    saveGeometry();
    changeHeights(n - oldCount);
    return true;
}
