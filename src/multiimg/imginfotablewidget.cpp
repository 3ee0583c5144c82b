/*
 * Backs a table view with a model that keeps the header texts and the rows of cell texts in two
 * independent lists. The view's methods forward to the model, which brackets each structural
 * change with begin and end calls so that the view and its selection stay in step. Cells reach the
 * screen through data(), which the delegate reads before drawing. Clearing drops the columns as
 * well, so headers have to be set again before new rows can show anything.
 */
#include "multiimg/imginfotablewidget.h"

#include "multiimg/countinfotablewidget.h"
#include "widgets/materialscrollbar.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPainter>

ImgInfoTableModel::ImgInfoTableModel(QObject *parent)
    : QAbstractTableModel(parent)
{
    for (int i = 0; i < m_initialColumnCount; ++i)
        m_headers.append(QString());
}

int ImgInfoTableModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent would be a cell, and cells have no children in a flat table.
    return parent.isValid() ? 0 : m_rows.size();
}

int ImgInfoTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_headers.size();
}

QVariant ImgInfoTableModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= m_rows.size())
        return QVariant();
    const QStringList &row = m_rows.at(index.row());
    // A row of 3 cells under 8 headers gives an invalid variant for columns 3 to 7, which the
    // delegate draws as an empty string.
    return index.column() < row.size() ? QVariant(row.at(index.column())) : QVariant();
}

QVariant ImgInfoTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= m_headers.size())
        return QVariant();
    return m_headers.at(section);
}

bool ImgInfoTableModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant &value, int role)
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section > m_headers.size())
        return false;
    // Writing sections upwards from 0 can thus grow an empty model, while section 5 of a 3-column
    // table was refused above, so no gap arises.
    if (section == m_headers.size()) {
        beginInsertColumns(QModelIndex(), section, section);
        m_headers.append(value.toString());
        endInsertColumns();
    } else {
        m_headers[section] = value.toString();
        emit headerDataChanged(orientation, section, section);
    }
    return true;
}

void ImgInfoTableModel::setColumnCount(int count)
{
    while (m_headers.size() < count) {
        const int column = m_headers.size();
        beginInsertColumns(QModelIndex(), column, column);
        m_headers.append(QString());
        endInsertColumns();
    }
    // Without qMax a negative count would keep the loop running at size 0 and call removeLast() on
    // an empty list. Rows keep their cells, so shrinking from 8 to 5 columns and growing back
    // shows the old texts under blank headers.
    while (m_headers.size() > qMax(count, 0)) {
        const int column = m_headers.size() - 1;
        beginRemoveColumns(QModelIndex(), column, column);
        m_headers.removeLast();
        endRemoveColumns();
    }
}

void ImgInfoTableModel::insertRow(int position, const QStringList &cells)
{
    // Clamped before beginInsertRows(), which must announce the row really used: with 3 rows, 10
    // becomes 3 and -1 becomes 0.
    position = qBound(0, position, m_rows.size());
    beginInsertRows(QModelIndex(), position, position);
    m_rows.insert(position, cells);
    endInsertRows();
}

void ImgInfoTableModel::clear()
{
    beginResetModel();
    m_headers.clear();
    m_rows.clear();
    endResetModel();
}

void ImgInfoDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (!index.isValid())
        return;
    // The view paints its cells with one painter, so the pen set here must not carry over to the
    // next cell.
    painter->save();
    painter->setPen(option.state & QStyle::State_Selected ? QColor(255, 107, 0) : QColor(Qt::white));
    painter->drawText(option.rect, Qt::AlignCenter, index.data(Qt::DisplayRole).toString());
    painter->restore();
}

ImgInfoTableWidget::ImgInfoTableWidget(QWidget *parent)
    : QTableView(parent)
    , m_model(new ImgInfoTableModel(this))
    , m_delegate(new ImgInfoDelegate(this))
{
    auto *header = new QHeaderView(Qt::Horizontal, this);
    header->setStyleSheet(QStringLiteral(
        "QHeaderView::section{border:none;border-top:1px solid rgb(31, 29, 27);border-bottom:1px solid rgb(31, 29, "
        "27);background:rgb(37, 40, 43);color:white;}"));
    setModel(m_model);
    setItemDelegate(m_delegate);
    setHorizontalHeader(header);
    setShowGrid(false);
    setVerticalScrollBar(new MaterialScrollBar(this, 8));
    setHorizontalScrollBar(new MaterialScrollBar(this, 8));
    header->setHighlightSections(false);
    verticalHeader()->hide();
}

void ImgInfoTableWidget::clear()
{
    // Runs before the model reset, because a reset drops the selection without emitting
    // selectionChanged().
    if (selectionModel())
        selectionModel()->clear();
    m_model->clear();
}

void ImgInfoTableWidget::setColumnCount(int count)
{
    m_model->setColumnCount(count);
}

void ImgInfoTableWidget::setHeaders(const QStringList &texts)
{
    // Ten texts on 8 columns overwrite 0 to 7 and append 8 and 9; three texts leave the other five
    // headers unchanged.
    for (int i = 0; i < texts.size(); ++i)
        m_model->setHeaderData(i, Qt::Horizontal, texts.at(i), Qt::DisplayRole);
}

void ImgInfoTableWidget::insertRow(int position, const QStringList &cells)
{
    m_model->insertRow(position, cells);
}

QList<QStringList> ImgInfoTableWidget::rows() const
{
    return m_model->rows();
}

int ImgInfoTableWidget::rowCount() const
{
    return m_model->rowCount();
}

void ImgInfoTableWidget::selectRow(int row)
{
    // What gets selected follows the view's selection mode and behaviour. A row out of range, or a
    // table without columns, gives an invalid index and so leaves no current cell.
    setCurrentIndex(m_model->index(row, 0));
}

void ImgInfoTableWidget::setTableFont(const QFont &font)
{
    setTableViewFont(*this, font);
}
