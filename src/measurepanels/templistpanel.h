#pragma once

// Layout shared by the two panels built around a tool result list (the tool results panel and the
// comparison table): header and row height from the font, and the grid painted over them.

#include <QLine>
#include <QVector>

#include <functional>

class BaseTitleWidget;
class QHBoxLayout;
class QString;
class QWidget;
class TempListWidget;

// The column both panels stand on: a 40 px title, the table head and the result list with its thin
// scroll bar, without margins or spacing.
struct TempListForm {
    BaseTitleWidget *commTitle = nullptr;
    QWidget *tableHead = nullptr;
    QHBoxLayout *headLayout = nullptr;
    TempListWidget *listView = nullptr;
};

// fillHead puts the panel's four column cells into headLayout; it runs before the list is made, so
// that the cells come before the list in the focus chain.
void buildTempListForm(QWidget *panel, TempListForm &form, const std::function<void()> &fillHead);

// Header height from a label showing measureText in the panel's font; the rows get the same height, the
// panel a minimum height of eight rows plus 41 pixels; the last row is appended anew for the new height.
void relayoutTempListPanel(QWidget *panel, QWidget *tableHead, TempListWidget *list, const QString &measureText);

// The grid lines of a panel in panel coordinates: at least seven rows are always ruled, column lines at
// each quarter of the width; with seven rows or more the header's top line leaves 12 pixels for the
// scroll bar.
QVector<QLine> tempListGridLines(int rowCount, int panelWidth, int panelHeight, int rowHeight, int headerTop,
                                 int listTop);

// Paints tempListGridLines of the panel in RGB 31, 29, 27.
void paintTempListGrid(QWidget *panel, QWidget *tableHead, TempListWidget *list);
