/*
 * Stores table cells as a vector of rows and serves them to a view through text, shade and colour
 * roles. The column count is kept beside the rows, so a new row gets the right number of cells and
 * the count outlives clear(). Every structural change runs between its begin and end
 * notifications, which keeps attached views and selections in step.
 */
#include "pdftablemodel.h"

#include <QtGlobal>

PdfTableModel::PdfTableModel(QObject *parent)
    : QAbstractTableModel(parent)
{ }

int PdfTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows.size();
}

int PdfTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_columnCount;
}

const PdfTableCell *PdfTableModel::cellAt(const QModelIndex &index) const
{
    // Checked against the row's own length, so a stale index yields null instead of reading past
    // the end.
    if (!index.isValid() || index.row() >= m_rows.size() || index.column() >= m_rows[index.row()].size())
        return nullptr;
    return &m_rows[index.row()][index.column()];
}

QVariant PdfTableModel::data(const QModelIndex &index, int role) const
{
    const PdfTableCell *cell = cellAt(index);
    if (!cell)
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return cell->text;
    case CellShadedRole:
        return cell->shaded;
    case CellColorRole:
        return cell->color;
    default:
        return {};
    }
}

bool PdfTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // cellAt gives a const cell, so it serves as the bounds check and the writable cell is fetched
    // again below.
    if (!cellAt(index))
        return false;
    PdfTableCell &cell = m_rows[index.row()][index.column()];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        cell.text = value.toString();
        break;
    case CellShadedRole:
        cell.shaded = value.toBool();
        break;
    case CellColorRole:
        cell.color = value.value<QColor>();
        break;
    default:
        return false;
    }
    // Names just the role that was written, and is sent even when the value is unchanged.
    emit dataChanged(index, index, { role });
    return true;
}

Qt::ItemFlags PdfTableModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::ItemIsEnabled;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable;
}

void PdfTableModel::insertRowAt(int position)
{
    // The upper bound is the size itself, so appending works: with 3 rows, position 9 becomes row
    // 3.
    const int row = qBound(0, position, m_rows.size());
    beginInsertRows(QModelIndex(), row, row);
    // With no columns yet this adds an empty row, which insertColumnAt can then extend.
    m_rows.insert(row, Row(m_columnCount));
    endInsertRows();
}

void PdfTableModel::removeRowAt(int position)
{
    if (m_rows.isEmpty())
        return;
    // Here the last existing row is the limit: with 3 rows, position 9 removes row 2.
    const int row = qBound(0, position, m_rows.size() - 1);
    beginRemoveRows(QModelIndex(), row, row);
    m_rows.remove(row);
    endRemoveRows();
}

void PdfTableModel::insertColumnAt(int position)
{
    if (m_rows.isEmpty())
        return;
    const int column = qBound(0, position, m_rows.first().size());
    beginInsertColumns(QModelIndex(), column, column);
    for (Row &row : m_rows)
        row.insert(column, PdfTableCell());
    // Updated before endInsertColumns, because views may ask for the new count as soon as it is
    // called.
    m_columnCount = m_rows.first().size();
    endInsertColumns();
}

void PdfTableModel::removeColumnAt(int position)
{
    if (m_rows.isEmpty() || m_rows.first().isEmpty())
        return;
    const int column = qBound(0, position, m_rows.first().size() - 1);
    beginRemoveColumns(QModelIndex(), column, column);
    // The column leaves every row, which keeps all rows equally long.
    for (Row &row : m_rows)
        row.remove(column);
    m_columnCount = m_rows.first().size();
    endRemoveColumns();
}

void PdfTableModel::clear()
{
    beginResetModel();
    // The column count stays, so rows inserted later have as many cells as before.
    m_rows.clear();
    endResetModel();
}
