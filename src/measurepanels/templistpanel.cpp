/*
 * Lays out the title, table head and list, derives the row height from the font, and rules the
 * grid behind the list. The grid is computed apart from painting, from plain numbers, and
 * completes the separators the list's delegate draws for its own rows. Head and list must stay
 * direct children of the panel, because their y() values are used as panel coordinates.
 */
#include "measurepanels/templistpanel.h"

#include "measurepanels/templistwidget.h"
#include "widgets/labels.h"
#include "widgets/materialscrollbar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {

constexpr int kRuledRows = 7;
constexpr int kScrollBarRoom = 12;

} // namespace

void buildTempListForm(QWidget *panel, TempListForm &form, const std::function<void()> &fillHead)
{
    auto *column = new QVBoxLayout(panel);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);

    form.commTitle = new BaseTitleWidget(panel);
    form.commTitle->setObjectName(QStringLiteral("commTitle"));
    form.commTitle->setMinimumSize(0, 40);
    form.commTitle->setMaximumSize(16777215, 40);
    column->addWidget(form.commTitle);

    form.tableHead = new QWidget(panel);
    form.tableHead->setObjectName(QStringLiteral("tableHead"));
    form.headLayout = new QHBoxLayout(form.tableHead);
    form.headLayout->setSpacing(0);
    form.headLayout->setContentsMargins(0, 0, 0, 0);
    fillHead();
    column->addWidget(form.tableHead);

    form.listView = new TempListWidget(panel);
    form.listView->setObjectName(QStringLiteral("listView"));
    form.listView->setMinimumSize(0, 182);
    // The panel paints beneath its children, so the list must be transparent for the grid to show.
    form.listView->setStyleSheet(QStringLiteral("QListView{border:none;background-color: rgba(0, 0, 0, 0%);}"));
    form.listView->setVerticalScrollBar(new MaterialScrollBar(form.listView, 8));
    column->addWidget(form.listView);
}

void relayoutTempListPanel(QWidget *panel, QWidget *tableHead, TempListWidget *list, const QString &measureText)
{
    QLabel probe;
    probe.setFont(panel->font());
    probe.setText(measureText);
    // A 20 pixel label gives rows of 26 and a minimum panel height of 8 * 26 + 41 = 249. The list
    // must get its row height before the last row is appended anew, as that is when the view asks
    // for sizes again.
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
    // An empty list gets the header's two lines and no column lines.
    if (rowCount <= 0) {
        lines << QLine(0, headerTop, panelWidth, headerTop)
              << QLine(0, headerTop + rowHeight, panelWidth, headerTop + rowHeight);
        return lines;
    }
    int columnBottom = 0;
    if (rowCount < kRuledRows) {
        // With 3 rows of 26 pixels and listTop 66 this rules y = 144, 170, 196, 222 and 248; the
        // rows above have the delegate's separators.
        for (int k = rowCount; k <= kRuledRows; ++k)
            lines << QLine(0, listTop + k * rowHeight, panelWidth, listTop + k * rowHeight);
        columnBottom = listTop + kRuledRows * rowHeight;
        lines << QLine(0, headerTop, panelWidth, headerTop);
    } else {
        // Ten such rows would end at 326; a shorter panel cuts the columns at its own height.
        columnBottom = qMin(listTop + rowCount * rowHeight, panelHeight);
        lines << QLine(0, headerTop, panelWidth - kScrollBarRoom, headerTop);
    }
    for (int k = 1; k <= 3; ++k)
        lines << QLine(k * q, headerTop, k * q, columnBottom);
    return lines;
}

void paintTempListGrid(QWidget *panel, QWidget *tableHead, TempListWidget *list)
{
    QPainter painter(panel);
    painter.setPen(QColor(31, 29, 27));
    painter.drawLines(tempListGridLines(list->count(), panel->width(), panel->height(), list->rowHeight(),
                                        tableHead->y(), list->y()));
}
