/*
 * Edits a hand-filled table through its inner table view and keeps the heights around it in step.
 * The row operations hand the signed change in row count to adjustRows; the column operations
 * leave heights and saved geometry alone.
 */
#include "pdfnormaltablewidget.h"

#include "reportitems/pdftablewidget.h"

PdfNormalTableWidget::PdfNormalTableWidget(const QRectF &bounds, int dpi, int margin, int rows, int columns,
                                           int minimumWidth, int minimumHeight, QGraphicsItem *parent)
    : PdfTableItem(bounds, dpi, margin, rows, columns, minimumWidth, minimumHeight, parent)
{
    setItemType(Type);
    fixTableHeight();
}

void PdfNormalTableWidget::insertRow()
{
    PdfTableWidget *view = table();
    const int oldCount = view->rowCount();
    // With row 1 of three current, the new row gets index 2 and adjustRows receives +1; removeRow
    // passes -1 the same way.
    view->insertRow(view->currentRow() != -1 ? view->currentRow() + 1 : oldCount);
    adjustRows(view->rowCount() - oldCount);
}

void PdfNormalTableWidget::insertColumn()
{
    PdfTableWidget *view = table();
    view->insertColumn(view->currentColumn() != -1 ? view->currentColumn() + 1 : view->columnCount());
}

void PdfNormalTableWidget::removeRow()
{
    PdfTableWidget *view = table();
    const int oldCount = view->rowCount();
    if (oldCount <= 1)
        return;
    view->removeRow(view->currentRow() != -1 ? view->currentRow() : oldCount - 1);
    adjustRows(view->rowCount() - oldCount);
}

void PdfNormalTableWidget::removeColumn()
{
    PdfTableWidget *view = table();
    if (view->columnCount() <= 1)
        return;
    view->removeColumn(view->currentColumn() != -1 ? view->currentColumn() : view->columnCount() - 1);
}

void PdfNormalTableWidget::adjustRows(int rowDelta)
{
    table()->setAllRowHeight(rowHeight());
    saveGeometry();
    changeTableHeight(rowDelta);
    // Comes last because it copies the height that the table has only after changeTableHeight.
    container()->setFixedHeight(table()->height());
}

void PdfNormalTableWidget::fitHeight()
{
    // Only the height differs from the saved geometry; nothing is resized here.
    const QRectF saved = savedGeometry();
    emit widgetGeometryChange(itemName(), saved, QRectF(saved.x(), saved.y(), saved.width(), table()->height()));
}
