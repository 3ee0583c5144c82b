/*
 * Table view that owns its model and delegate and wraps the model's row and column changes. It
 * tracks two positions: the current row and column, fed by the selection model, and the last
 * double-clicked cell, which directs the next colour change. Row and column changes made through
 * the widget drop the remembered positions they could make stale. Callers set rows before columns,
 * because columns exist only inside rows.
 */
#include "pdftablewidget.h"

#include "reportitems/pdftabledelegate.h"

#include <QHeaderView>

PdfTableWidget::PdfTableWidget(QWidget *parent)
    : QTableView(parent)
    , m_model(new PdfTableModel(this))
    , m_delegate(new PdfTableDelegate(this))
{
    setModel(m_model);
    setItemDelegate(m_delegate);
    setShowGrid(false);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // Stretched sections share out the view's size, so the cells fill it without the user resizing
    // them.
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    horizontalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setMinimumSectionSize(10);
    setStyleSheet(QStringLiteral("QTableView{border:1px solid black;font-size:14px;}"));

    // Connected after setModel, which is what gives the view the selection model used here.
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) { m_currentRow = current.row(); });
    connect(selectionModel(), &QItemSelectionModel::currentColumnChanged, this,
            [this](const QModelIndex &current) { m_currentColumn = current.column(); });
    // Remembered until setTextColor uses it or a row or column change forgets it.
    connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &index) {
        m_clickedRow = index.row();
        m_clickedColumn = index.column();
    });
}

PdfTableWidget::~PdfTableWidget()
{
    // Empties the model while the view is still whole; the model itself, a child object, is
    // deleted later.
    m_model->clear();
}

int PdfTableWidget::rowCount() const
{
    return m_model->rowCount();
}

int PdfTableWidget::columnCount() const
{
    return m_model->columnCount();
}

void PdfTableWidget::forgetRow()
{
    m_currentRow = -1;
    // The double-clicked cell is dropped as a pair, because a row change can put another cell at
    // that position.
    m_clickedRow = -1;
    m_clickedColumn = -1;
}

void PdfTableWidget::forgetColumn()
{
    m_currentColumn = -1;
    m_clickedRow = -1;
    m_clickedColumn = -1;
}

void PdfTableWidget::setRowCount(int n)
{
    // Counts below 1 are ignored, so this cannot empty the table.
    if (n < 1)
        return;
    while (m_model->rowCount() < n)
        m_model->insertRowAt(m_model->rowCount());
    // Rows are added and removed at the end, so the cells of the remaining rows keep their place.
    while (m_model->rowCount() > n)
        m_model->removeRowAt(m_model->rowCount() - 1);
    forgetRow();
}

void PdfTableWidget::setColumnCount(int n)
{
    if (n < 1)
        return;
    // Without rows there is nowhere to put columns and the requested count is not kept.
    if (m_model->rowCount() > 0) {
        // The first row stands for all, as the model keeps rows equally long. Going from 5 columns
        // to 3 removes column 4, then column 3.
        while (m_model->rows().first().size() > n)
            m_model->removeColumnAt(m_model->rows().first().size() - 1);
        while (m_model->rows().first().size() < n)
            m_model->insertColumnAt(m_model->rows().first().size());
    }
    forgetColumn();
}

void PdfTableWidget::setAllRowHeight(int height)
{
    for (int row = 0; row < m_model->rowCount(); ++row)
        setRowHeight(row, height);
}

void PdfTableWidget::setCellData(int row, int column, const QString &text, bool shaded, const QColor &color)
{
    // The row is checked before its length is read, since at() needs a valid row.
    if (row < 0 || row >= m_model->rowCount() || column < 0 || column >= m_model->rows().at(row).size())
        return;
    const QModelIndex index = m_model->index(row, column);
    // Each call sends its own change signal, so one cell update notifies the view three times.
    m_model->setData(index, text, Qt::DisplayRole);
    m_model->setData(index, shaded, PdfTableModel::CellShadedRole);
    m_model->setData(index, color, PdfTableModel::CellColorRole);
}

void PdfTableWidget::insertRow(int position)
{
    m_model->insertRowAt(position);
    forgetRow();
}

void PdfTableWidget::removeRow(int position)
{
    m_model->removeRowAt(position);
    // Comes after the removal, because that can move the current index and set m_currentRow again
    // through the connection.
    forgetRow();
}

void PdfTableWidget::insertColumn(int position)
{
    m_model->insertColumnAt(position);
    forgetColumn();
}

void PdfTableWidget::removeColumn(int position)
{
    m_model->removeColumnAt(position);
    forgetColumn();
}

void PdfTableWidget::setTextAlignment(Qt::Alignment alignment)
{
    if (alignment == m_alignment)
        return;
    m_alignment = alignment;
    m_delegate->setAlignment(alignment);
    // The alignment lives in the delegate, not the model, so no data change would trigger this
    // repaint.
    viewport()->update();
}

int PdfTableWidget::cellPadding() const
{
    return m_delegate->padding();
}

void PdfTableWidget::setTextColor(const QColor &color)
{
    // Works once per double-click: after one on row 2, column 1, the next colour goes to that cell
    // alone and the one after that to the whole table.
    if (m_clickedRow != -1 && m_clickedColumn != -1) {
        m_model->setData(m_model->index(m_clickedRow, m_clickedColumn), color, PdfTableModel::CellColorRole);
        m_clickedRow = -1;
        m_clickedColumn = -1;
        return;
    }
    for (int row = 0; row < m_model->rowCount(); ++row) {
        for (int column = 0; column < m_model->rows().at(row).size(); ++column)
            m_model->setData(m_model->index(row, column), color, PdfTableModel::CellColorRole);
    }
}

void PdfTableWidget::setEqualColumnWidths()
{
    const int columns = m_model->columnCount();
    if (columns == 0)
        return;
    // Stretched sections would be shared out again at once: the widths are fixed from here on.
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // A width of 310 with 3 columns gives a share of 103.
    const int share = width() / columns;
    for (int column = 0; column < columns - 1; ++column)
        setColumnWidth(column, share);
    // The last column takes the remainder less 1 px: 310 - 206 - 1 is 103, so the columns add up
    // to 309 and stay within the width.
    setColumnWidth(columns - 1, width() - (columns - 1) * share - 1);
}
