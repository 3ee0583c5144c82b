/*
 * Gives the header and the list rows one height taken from a text's size hint, then draws the
 * panel's grid from it. paintTempListGrid reads that height and the current positions back from
 * the widgets, and tempListGridLines turns them into lines without touching a widget.
 */
#include "analysis/templistpanel.h"

#include "analysis/templistwidget.h"

#include <QLabel>
#include <QPainter>

namespace {

constexpr int kRuledRows = 7;
constexpr int kScrollBarRoom = 12;

} // namespace

void relayoutTempListPanel(QWidget *panel, QWidget *tableHead, TempListWidget *list, const QString &measureText)
{
    QLabel probe;
    probe.setFont(panel->font());
    probe.setText(measureText);
    const int rowHeight = probe.sizeHint().height() + 6;
    tableHead->setFixedHeight(rowHeight);
    list->setRowHeight(rowHeight);
    panel->setMinimumHeight(rowHeight * 8 + 41);
    list->reappendLastRow();
}

QVector<QLine> tempListGridLines(int rowCount, int panelWidth, int panelHeight, int rowHeight, int headerTop,
                                 int listTop)
{
    QVector<QLine> lines;
    const int q = panelWidth / 4;
    if (rowCount <= 0) {
        lines << QLine(0, headerTop, panelWidth, headerTop)
              << QLine(0, headerTop + rowHeight, panelWidth, headerTop + rowHeight);
        return lines;
    }
    int columnBottom = 0;
    if (rowCount < kRuledRows) {
        // Rules only the unfilled rows: with 3 rows of height 30 and listTop 100 the lines lie at
        // y 190 to 310.
        for (int k = rowCount; k <= kRuledRows; ++k)
            lines << QLine(0, listTop + k * rowHeight, panelWidth, listTop + k * rowHeight);
        columnBottom = listTop + kRuledRows * rowHeight;
        lines << QLine(0, headerTop, panelWidth, headerTop);
    } else {
        columnBottom = qMin(listTop + rowCount * rowHeight, panelHeight);
        lines << QLine(0, headerTop, panelWidth - kScrollBarRoom, headerTop);
    }
    for (int k = 1; k <= 3; ++k)
        lines << QLine(k * q, headerTop, k * q, columnBottom);
    return lines;
}

// Call it from the panel's paint event only. Header and list must be direct children of the panel,
// since their y values serve as panel coordinates.
void paintTempListGrid(QWidget *panel, QWidget *tableHead, TempListWidget *list)
{
    QPainter painter(panel);
    painter.setPen(QColor(31, 29, 27));
    painter.drawLines(tempListGridLines(list->count(), panel->width(), panel->height(), list->rowHeight(),
                                        tableHead->y(), list->y()));
}
