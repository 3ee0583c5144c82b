/*
 * Embeds a table view in a white container and gives report items one way to fill, style, size,
 * paint and print it. Cell contents live in the table widget; the item itself keeps the row
 * height, the margin and the last colour and alignment codes. On screen the proxy paints the view
 * and the grid goes on top, while printing bypasses the view's rendering and draws from the stored
 * cells, after a title hook has decided where they start.
 */
#include "pdftableitem.h"

#include "reportitems/pdfreportsizes.h"
#include "reportitems/pdftableoperations.h"
#include "reportitems/pdftablewidget.h"

#include <QPainter>
#include <QVBoxLayout>

namespace {

// For an unknown code the output is left untouched and false tells setColorType to recolour
// nothing.
bool textColorOf(int code, QColor *color)
{
    switch (code) {
    case 0:
        *color = QColor(Qt::black);
        return true;
    case 1:
        *color = QColor(255, 0, 0);
        return true;
    case 2:
        *color = QColor(0, 160, 233);
        return true;
    case 3:
        *color = QColor(255, 107, 0);
        return true;
    case 4:
        *color = QColor(0, 170, 4);
        return true;
    default:
        return false;
    }
}

Qt::Alignment alignmentOf(int code)
{
    switch (code) {
    case 0:
        return Qt::AlignLeft;
    case 1:
        return Qt::AlignRight;
    default:
        return Qt::AlignCenter;
    }
}

} // namespace

PdfTableItem::PdfTableItem(const QRectF &bounds, int dpi, int margin, int rows, int columns, int minimumWidth,
                           int minimumHeight, QGraphicsItem *parent)
    : PdfProxyWidget(bounds, minimumWidth, minimumHeight, parent)
    , m_margin(margin)
    , m_container(new QWidget)
    , m_layout(new QVBoxLayout(m_container))
    , m_table(new PdfTableWidget(m_container))
    , m_rowHeight(PdfReportSizes::rowHeight(dpi))
{
    m_container->setStyleSheet(QStringLiteral("QWidget{background-color: white;}"));
    m_layout->setContentsMargins(margin, 0, margin, 0);
    m_layout->setSpacing(0);
    m_layout->addWidget(m_table);
    // Rows come before columns because the table can only add columns to rows that exist, and the
    // row heights need those rows too.
    m_table->setRowCount(rows);
    m_table->setColumnCount(columns);
    m_table->setAllRowHeight(m_rowHeight);
    // The proxy takes ownership of the container, and through it of the layout and the table.
    setWidget(m_container);
    setResizeLocked(true);
}

int PdfTableItem::rowCount() const
{
    return m_table->rowCount();
}

int PdfTableItem::columnCount() const
{
    return m_table->columnCount();
}

void PdfTableItem::setCellData(int row, int column, const QString &text, bool shaded, const QColor &color)
{
    m_table->setCellData(row, column, text, shaded, color);
}

PdfTableCells PdfTableItem::cellList() const
{
    return PdfTableOperations::tableTexts(*m_table);
}

void PdfTableItem::setCellList(const PdfTableCells &cells)
{
    PdfTableOperations::setTableTexts(*m_table, cells);
}

void PdfTableItem::setColorType(int code)
{
    // Stored before the lookup, so colorType() reports even a code that has no colour.
    m_colorType = code;
    QColor color;
    if (textColorOf(code, &color))
        m_table->setTextColor(color);
}

void PdfTableItem::setAlignType(int code)
{
    m_alignType = code;
    m_table->setTextAlignment(alignmentOf(code));
}

void PdfTableItem::setEditing(Editing editing)
{
    // Editing::On leaves the view's current triggers as they are.
    if (editing == Editing::Off)
        m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void PdfTableItem::fixTableHeight()
{
    // At a row height of 24, 5 rows give 124 px.
    m_table->setFixedHeight(m_table->rowCount() * m_rowHeight + 4);
}

void PdfTableItem::changeTableHeight(int rowDelta)
{
    // Works from the present height, so the extra 4 px survive: 124 px plus one row of 24 becomes
    // 148.
    m_table->setFixedHeight(m_table->height() + rowDelta * m_rowHeight);
}

void PdfTableItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    PdfProxyWidget::paint(painter, option, widget);
    if (m_table->isHidden())
        return;
    // The view sits inside the container, so its corner is mapped there to get the item
    // coordinates the painter uses.
    const QRect tableRect(m_table->mapTo(m_container, QPoint(0, 0)), m_table->size());
    PdfTableOperations::paintTableGrid(painter, tableRect, m_table->rowCount(), m_table->columnCount());
}

// Without a title nothing is drawn and the cells start at the item's top; an override returns the
// y at which its cells begin.
int PdfTableItem::printTitle(QPainter *, int, int y0) const
{
    return y0;
}

void PdfTableItem::printItem(QPainter *painter) const
{
    painter->save();
    const QRectF g = geometry();
    const int x0 = int(g.x() + m_margin);
    const int y0 = int(g.y());
    const int top = printTitle(painter, x0, y0);
    PdfTableOperations::printTableBody(painter, *m_table, { x0, top, m_table->width(), m_rowHeight });
    painter->restore();
}
