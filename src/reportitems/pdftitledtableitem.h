#pragma once

#include "reportitems/pdftableitem.h"

#include <QVector>

class QLabel;

// A report table item under a bold title line, with one show flag per selectable line (parameter,
// information field, tool or meter). GUI thread.
class PdfTitledTableItem : public PdfTableItem {
    Q_OBJECT
public:
    PdfTableCells tableTexts() const { return cellList(); }
    void setTableTexts(const PdfTableCells &cells) { setCellList(cells); }

    void setRowFlags(const QVector<bool> &flags);
    // An index outside the flags or an unchanged value does nothing.
    void setRowFlag(int index, bool shown);
    QVector<bool> rowFlags() const { return m_rowFlags; }
    int shownCount() const { return m_shownCount; }

    // Announces the height change: the saved geometry, then the same with the title and table height.
    void fitHeight();
    // Fixes the table to its rows and the container to the title and table, as a page holds the item.
    void fixHeights()
    {
        fixTableHeight();
        fixContainerHeight();
    }

    QString title() const;
    int titleHeight() const { return m_titleHeight; }
    int titleFontSize() const { return m_titleFontSize; }

protected:
    enum class TitleFont { Standard, Larger };

    PdfTitledTableItem(const QString &title, TitleFont titleFont, const QRectF &bounds, int dpi, int margin, int rows,
                       int columns, int minimumWidth, int minimumHeight, QGraphicsItem *parent);

    // Fixes the container to the title plus the table (the title alone while the table is hidden).
    void fixContainerHeight();
    // The view's height changes by the rows added or removed, and the container follows.
    void changeHeights(int rowDelta);
    // n < 1 empties and hides the table, so that the item shows and prints its title only.
    void setTableRows(int n);
    // Horizontal padding of the title, on screen and in print.
    void setTitlePadding(int padding);
    int printTitle(QPainter *painter, int x0, int y0) const override;

private:
    int contentHeight() const;

    QLabel *m_titleLabel = nullptr;
    int m_titleFontSize = 0;
    int m_titlePadding = 0;
    int m_titleHeight = 0;
    QVector<bool> m_rowFlags;
    int m_shownCount = 0;
};
