#pragma once

#include "reportitems/pdfproxywidget.h"
#include "reportitems/pdftablecell.h"

class PdfTableWidget;
class QVBoxLayout;

// Common part of the report table items: the white container with the table view last in its layout, the
// row height, the colour and alignment codes, the grid painted over the view and the printed table.
// Resize-locked: the item is reordered by dragging but never resized; clicks reach the table. GUI thread.
class PdfTableItem : public PdfProxyWidget {
    Q_OBJECT
public:
    enum class Editing { Off, On };

    int rowCount() const;
    int columnCount() const;
    // A cell outside the table changes nothing.
    void setCellData(int row, int column, const QString &text, bool shaded, const QColor &color);

    // Codes 0 to 4 colour the double-clicked cell, else every cell; other codes are stored only.
    void setColorType(int code);
    int colorType() const { return m_colorType; }
    // 0 left, 1 right, anything else centred.
    void setAlignType(int code);
    int alignType() const { return m_alignType; }

    PdfTableWidget *table() const { return m_table; }
    int margin() const { return m_margin; }
    int rowHeight() const { return m_rowHeight; }

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget = nullptr) override;
    // Draws the item from its stored values in page coordinates; the painter state is kept.
    void printItem(QPainter *painter) const;

protected:
    PdfTableItem(const QRectF &bounds, int dpi, int margin, int rows, int columns, int minimumWidth, int minimumHeight,
                 QGraphicsItem *parent);

    QWidget *container() const { return m_container; }
    QVBoxLayout *containerLayout() const { return m_layout; }
    void setEditing(Editing editing);
    // Fixes the view's height to rows × row height + 4.
    void fixTableHeight();
    // Changes the view's fixed height by rowDelta rows.
    void changeTableHeight(int rowDelta);
    void saveGeometry() { m_savedGeometry = geometry(); }
    QRectF savedGeometry() const { return m_savedGeometry; }
    PdfTableCells cellList() const;
    void setCellList(const PdfTableCells &cells);

    // Hooks of the titled tables: the title above the cells, and where the cells start when printed.
    virtual int printTitle(QPainter *painter, int x0, int y0) const;

private:
    int m_margin = 10;
    QWidget *m_container = nullptr;
    QVBoxLayout *m_layout = nullptr;
    PdfTableWidget *m_table = nullptr;
    int m_rowHeight = 0;
    int m_colorType = 0;
    int m_alignType = 0;
    QRectF m_savedGeometry;
};
