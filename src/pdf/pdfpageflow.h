#pragma once

#include "reportitems/pdfpagegeometry.h"

#include <QPointF>

// The cursor of a report page's row layout and its flow rule: items go left to right in rows, top to
// bottom, inside the flow area. Comparisons are strict, between the item's double size and the integer
// cursor. Once an item left, every later one leaves too, so the page order is kept. An item that starts a
// page (cursor at the flow area's top-left) always stays, whatever its size, so no page overflows without
// end. Pure values.
class PdfPageFlow {
public:
    explicit PdfPageFlow(const PdfPageGeometry &geometry);

    void resetToTop();
    void continueFrom(int x, int y, int rowHeight);

    // The flow rule: true with the item's position when it stays (the cursor then moves past it).
    bool take(double width, double height, QPointF *position = nullptr);
    // Whether take would keep the item, without moving anything.
    bool fits(double width, double height) const;
    // Whether the item fits inside the flow area after the cursor, as if it did not start the page.
    bool fitsInArea(double width, double height) const;

    // Starts a new row: x to the left edge, y past the current row.
    void startRow();
    // Places an item at the cursor: the row grows to its height and x moves past it.
    void advance(double width, double height);

    // Data rows of a splittable table that fit below the current row: (bottom − row height − y − headHeight)
    // / rowHeight in integer division; headHeight is the table's height without data rows.
    int splitRows(int headHeight, int tableRowHeight) const;

    bool overflowed() const { return m_overflow; }
    void setOverflowed() { m_overflow = true; }
    bool atPageStart() const;
    int x() const { return m_x; }
    int y() const { return m_y; }
    int rowHeight() const { return m_rowHeight; }

private:
    int m_left = 0;
    int m_top = 0;
    int m_right = 0;
    int m_bottom = 0;
    int m_x = 0;
    int m_y = 0;
    int m_rowHeight = 0;
    bool m_overflow = false;
};
