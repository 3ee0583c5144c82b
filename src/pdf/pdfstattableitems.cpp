/*
 * Builds the three statistics tables and changes their row counts. The constructors write the
 * captions into row 0 before they fix the table height; PdfTableDefaults fills the data rows
 * afterwards. Row names and show flags are parallel lists joined by index, and a new row count
 * reaches changeHeights as a difference in rows.
 */
#include "pdfstattableitems.h"

#include "reportitems/pdftablewidget.h"

namespace {

void setHeadings(PdfTableItem &item, const QStringList &headings)
{
    for (int column = 0; column < headings.size(); ++column)
        item.setCellData(0, column, headings.at(column), true, QColor(Qt::black));
}

} // namespace

// Stops at the shorter list, so a name without a flag counts as shown: names A, B, C with flags
// true, false give only B.
QSet<QString> PdfNamedRowsTableItem::hiddenRowNames() const
{
    QSet<QString> hidden;
    const QVector<bool> flags = rowFlags();
    for (int i = 0; i < m_rowNames.size() && i < flags.size(); ++i) {
        if (!flags.at(i))
            hidden.insert(m_rowNames.at(i));
    }
    return hidden;
}

// The count includes the heading row: showChosenRows passes the shown names plus one. An equal
// count returns before saveGeometry; a smaller one gives changeHeights a negative difference.
void PdfNamedRowsTableItem::setDataRowCount(int n)
{
    const int oldCount = rowCount();
    if (n == oldCount)
        return;
    table()->setRowCount(n);
    if (rowCount() > oldCount)
        table()->setRowHeight(rowCount() - 1, rowHeight());
    saveGeometry();
    changeHeights(n - oldCount);
}

PdfDiffTableWidget::PdfDiffTableWidget(const QRectF &bounds, int dpi, int margin, int rows, int columns,
                                       int minimumWidth, int minimumHeight, QGraphicsItem *parent)
    : PdfNamedRowsTableItem(tr("区域对比分析"), TitleFont::Standard, bounds, dpi, margin, rows, columns, minimumWidth,
                            minimumHeight, parent)
{
    setItemType(Type);
    setHeadings(*this, { tr("区域"), tr("最大值"), tr("最小值"), tr("平均值") });
    fixTableHeight();
    setEditing(Editing::Off);
}

PdfToolTableWidget::PdfToolTableWidget(const QRectF &bounds, int dpi, int margin, int rows, int columns,
                                       int minimumWidth, int minimumHeight, QGraphicsItem *parent)
    : PdfNamedRowsTableItem(tr("区域测温分析"), TitleFont::Standard, bounds, dpi, margin, rows, columns, minimumWidth,
                            minimumHeight, parent)
{
    setItemType(Type);
    setHeadings(*this, { tr("区域"), tr("最大值"), tr("最小值"), tr("平均值") });
    // Row 1 must exist already, so the table is built with at least two rows.
    setCellData(1, 0, tr("全图"), false, QColor(Qt::black));
    fixTableHeight();
    fixContainerHeight();
    setEditing(Editing::Off);
}

// Runs through for an equal count too, so the geometry is saved each time and showChosenRows can
// announce the height afterwards.
void PdfToolTableWidget::setTableRowCount(int n)
{
    const int oldCount = rowCount();
    table()->setRowCount(n);
    table()->setAllRowHeight(rowHeight());
    saveGeometry();
    changeHeights(n - oldCount);
}

PdfMeterTableWidget::PdfMeterTableWidget(const QRectF &bounds, int dpi, int margin, int rows, int columns,
                                         int minimumWidth, int minimumHeight, QGraphicsItem *parent)
    : PdfNamedRowsTableItem(tr("Smart meter"), TitleFont::Standard, bounds, dpi, margin, rows, columns, minimumWidth,
                            minimumHeight, parent)
{
    setItemType(Type);
    setHeadings(*this, { tr("设备名称"), tr("数值") });
    fixTableHeight();
}
