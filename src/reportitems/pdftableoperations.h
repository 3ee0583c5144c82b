#pragma once

#include "reportitems/pdftablecell.h"

class PdfTableWidget;
class QPainter;
class QRect;

// Table operations shared by the report table items of both report kinds. GUI thread.
namespace PdfTableOperations {

// Every cell, rows in order and each row left to right.
PdfTableCells tableTexts(const PdfTableWidget &table);
// Entry i goes to row i / column count, column i % column count; entries outside the table are dropped.
void setTableTexts(PdfTableWidget &table, const PdfTableCells &cells);

// The on-screen grid over the table view's rectangle (item coordinates): black 1 px lines at integer
// shares, inner lines only. A table without rows or columns gets none.
void paintTableGrid(QPainter *painter, const QRect &tableRect, int rowCount, int columnCount);

// Where printTableBody draws: the top-left corner on the page, the table's width and its row height.
struct PrintFrame {
    int x = 0;
    int y = 0;
    int width = 0;
    int rowHeight = 0;
};

// Prints every cell (shading, colour, the table's alignment, text clipped inside the padding) and the full
// grid at 14 px; equal column shares, the last column takes the rest. Prints nothing without rows or columns.
// The caller saves and restores the painter state.
void printTableBody(QPainter *painter, const PdfTableWidget &table, const PrintFrame &frame);

} // namespace PdfTableOperations
