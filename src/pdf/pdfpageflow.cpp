/*
 * Places items by moving an integer cursor through the flow area. take asks fits, starts a new row
 * when the item is too wide for the rest of the current one, then reports the position and
 * advances. A refusal sets a flag that continueFrom clears, also when called through resetToTop.
 */
#include "pdfpageflow.h"

PdfPageFlow::PdfPageFlow(const PdfPageGeometry &geometry)
    : m_left(geometry.flowLeft)
    , m_top(geometry.flowTop)
    , m_right(geometry.flowRight)
    , m_bottom(geometry.flowBottom)
{
    resetToTop();
}

void PdfPageFlow::resetToTop()
{
    continueFrom(m_left, m_top, 0);
}

void PdfPageFlow::continueFrom(int x, int y, int rowHeight)
{
    m_x = x;
    m_y = y;
    m_rowHeight = rowHeight;
    m_overflow = false;
}

bool PdfPageFlow::atPageStart() const
{
    return m_x == m_left && m_y == m_top && m_rowHeight == 0;
}

bool PdfPageFlow::fits(double width, double height) const
{
    return !m_overflow && (atPageStart() || fitsInArea(width, height));
}

bool PdfPageFlow::fitsInArea(double width, double height) const
{
    // An item that would wrap is measured from below the current row: with y 200 and row height
    // 100, its top is 300.
    if (width + m_x > m_right)
        return !(height + double(m_y + m_rowHeight) > m_bottom);
    return !(height + m_y > m_bottom);
}

bool PdfPageFlow::take(double width, double height, QPointF *position)
{
    if (!fits(width, height)) {
        m_overflow = true;
        return false;
    }
    if (!atPageStart() && width + m_x > m_right)
        startRow();
    if (position)
        *position = QPointF(m_x, m_y);
    advance(width, height);
    return true;
}

void PdfPageFlow::startRow()
{
    m_x = m_left;
    m_y += m_rowHeight;
    m_rowHeight = 0;
}

void PdfPageFlow::advance(double width, double height)
{
    if (height > m_rowHeight)
        m_rowHeight = int(height);
    m_x = int(m_x + width);
}

int PdfPageFlow::splitRows(int headHeight, int tableRowHeight) const
{
    if (tableRowHeight <= 0)
        return 0;
    // Bottom 1000, row height 100, y 300, head 60 and table rows of 50 give 540 / 50 = 10 rows;
    // too little room for the head can make the result negative.
    return (m_bottom - m_rowHeight - m_y - headHeight) / tableRowHeight;
}
