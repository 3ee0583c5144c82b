/*
 * Copies table cells to and from a flat list, and draws the table on screen and on paper. The flat
 * form holds no dimensions, so reading it back depends on the target table having the same column
 * count. The screen grid only adds inner lines over a view that paints its own cells, whereas
 * printing draws shading, text and the whole grid from the stored cells.
 */
#include "pdftableoperations.h"

#include "reportitems/pdftablewidget.h"

#include <QPainter>

namespace PdfTableOperations {

namespace {

const QColor kShadeColor(231, 230, 230);
constexpr int kPrintFontPixels = 14;

} // namespace

PdfTableCells tableTexts(const PdfTableWidget &table)
{
    PdfTableCells cells;
    for (const PdfTableModel::Row &row : table.rows()) {
        for (const PdfTableCell &cell : row)
            cells.append(cell);
    }
    return cells;
}

void setTableTexts(PdfTableWidget &table, const PdfTableCells &cells)
{
    const int columns = table.columnCount();
    // Guards the division and remainder below.
    if (columns == 0)
        return;
    for (int i = 0; i < cells.size(); ++i) {
        const PdfTableCell &cell = cells.at(i);
        // With 3 columns, entry 7 goes to row 2, column 1.
        table.setCellData(i / columns, i % columns, cell.text, cell.shaded, cell.color);
    }
}

void paintTableGrid(QPainter *painter, const QRect &tableRect, int rowCount, int columnCount)
{
    if (rowCount <= 0 || columnCount <= 0)
        return;
    painter->save();
    QPen pen = painter->pen();
    pen.setWidth(1);
    pen.setColor(Qt::black);
    pen.setStyle(Qt::SolidLine);
    painter->setPen(pen);
    const QRect &t = tableRect;
    // Integer shares leave the remainder to the last column: 310 px over 3 columns puts lines at
    // 103 and 206, so the last is 104 wide.
    const int w = t.width() / columnCount;
    // Starting at 1 and stopping a pixel short of the edges leaves the outer frame to the view's
    // own border.
    for (int k = 1; k < columnCount; ++k)
        painter->drawLine(t.x() + k * w, t.y() + 1, t.x() + k * w, t.bottom() - 1);
    const int h = t.height() / rowCount;
    for (int k = 1; k < rowCount; ++k)
        painter->drawLine(t.x() + 1, t.y() + k * h, t.right() - 1, t.y() + k * h);
    painter->restore();
}

void printTableBody(QPainter *painter, const PdfTableWidget &table, const PrintFrame &frame)
{
    const int rowCount = table.rowCount();
    const int columnCount = table.columnCount();
    if (rowCount <= 0 || columnCount <= 0)
        return;
    QFont font = painter->font();
    font.setPixelSize(kPrintFontPixels);
    painter->setFont(font);

    const int cw = frame.width / columnCount;
    // For a width of 310 and 3 columns, cw is 103 and lw is 104, so the cells fill the frame
    // exactly.
    const int lw = frame.width - cw * (columnCount - 1);
    const int padding = table.cellPadding();
    const int flags = int(table.textAlignment() | Qt::AlignVCenter);
    const auto &rows = table.rows();
    for (int r = 0; r < rows.size(); ++r) {
        const int y = frame.y + r * frame.rowHeight;
        int x = frame.x;
        const PdfTableModel::Row &row = rows.at(r);
        for (int c = 0; c < row.size(); ++c) {
            const PdfTableCell &cell = row.at(c);
            const QRect cellRect(x, y, c == row.size() - 1 ? lw : cw, frame.rowHeight);
            if (cell.shaded) {
                // No pen, so the shade gets no outline of its own.
                painter->setPen(Qt::NoPen);
                painter->setBrush(kShadeColor);
                painter->drawRect(cellRect);
                painter->setBrush(Qt::NoBrush);
            }
            const QRect textRect = cellRect.adjusted(padding, 0, -padding, 0);
            painter->setPen(cell.color.isValid() ? cell.color : QColor(Qt::black));
            // Saved for each cell, as otherwise the clips would intersect and the following cells
            // would lose their text. Intersecting also respects a clip the caller has set.
            painter->save();
            painter->setClipRect(textRect, Qt::IntersectClip);
            painter->drawText(textRect, flags, cell.text);
            painter->restore();
            x += cellRect.width();
        }
    }

    // The grid is drawn after all cells so that shading cannot cover its lines.
    painter->setPen(QPen(Qt::black, 1));
    const int right = frame.x + frame.width;
    const int bottom = frame.y + rowCount * frame.rowHeight;
    painter->drawLine(frame.x, frame.y, right, frame.y);
    // Runs up to and including rowCount, so the last pass draws the bottom edge.
    for (int i = 1; i <= rowCount; ++i)
        painter->drawLine(frame.x, frame.y + i * frame.rowHeight, right, frame.y + i * frame.rowHeight);
    painter->drawLine(frame.x, frame.y, frame.x, bottom);
    // Multiples of cw match the cell edges, since only the last column differs in width; its right
    // edge is drawn separately below.
    for (int c = 1; c < columnCount; ++c)
        painter->drawLine(frame.x + c * cw, frame.y, frame.x + c * cw, bottom);
    painter->drawLine(right, frame.y, right, bottom);
}

} // namespace PdfTableOperations
