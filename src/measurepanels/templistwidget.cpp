/*
 * Couples a private list model and delegate into a view that is handled by row number or name. Row
 * changes go through the model, display settings go to the delegate, and clicks come back as item
 * pointers. Items belong to the model once inserted, so a pointer handed out is valid only until
 * its row is removed or the list is reset. Inserted rows, assigned rows and value updates pass
 * through nextAlarmIcon, which gets both alarm flags and the previous icon.
 */
#include "measurepanels/templistwidget.h"

#include "measurecore/templistitem.h"
#include "measurepanels/templistdelegate.h"
#include "measurepanels/templistmodel.h"

TempListWidget::TempListWidget(QWidget *parent)
    : QListView(parent)
    , m_model(new TempListModel(this))
    , m_delegate(new TempListDelegate(this))
{
    setItemDelegate(m_delegate);
    setModel(m_model);
    setSpacing(0);
    connect(this, &QListView::clicked, this, &TempListWidget::emitItemClicked);
    connect(this, &QListView::doubleClicked, this, &TempListWidget::emitItemDoubleClicked);
    // setModel() installs a new selection model, so this connection must come after it.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &TempListWidget::emitSelectionChanged);
}

TempListWidget::~TempListWidget()
{
    m_model->clear();
}

int TempListWidget::count() const
{
    return m_model->rowCount();
}

QList<TempListItem *> TempListWidget::items() const
{
    return m_model->items();
}

// Returns the first match, so with duplicate names the later rows are out of reach by name; -1
// when none matches.
int TempListWidget::indexOfName(const QString &name) const
{
    const QList<TempListItem *> &rows = m_model->items();
    for (int row = 0; row < rows.size(); ++row) {
        if (rows.at(row)->name == name)
            return row;
    }
    return -1;
}

void TempListWidget::insertItem(int row, TempListItem *item)
{
    if (!item)
        return;
    item->alarmIcon = nextAlarmIcon(item->maxAlarm, item->minAlarm, item->alarmIcon);
    // Out-of-range rows are clamped: 99 in a list of 3 appends at 3, and -1 inserts at the front.
    m_model->insertItem(qBound(0, row, count()), item);
}

void TempListWidget::removeRow(int row)
{
    if (count() == 0)
        return;
    m_model->deleteRow(qBound(0, row, count() - 1));
}

void TempListWidget::removeItemByName(const QString &name)
{
    const int row = indexOfName(name);
    if (row >= 0)
        removeRow(row);
}

void TempListWidget::removeAllButFirst()
{
    clearSelection();
    while (count() > 1)
        removeRow(count() - 1);
}

// rows is a copy, so the icons can be adjusted without touching the caller's vector.
void TempListWidget::assignRowsFrom(int first, QVector<TempListItem> rows)
{
    for (TempListItem &row : rows)
        row.alarmIcon = nextAlarmIcon(row.maxAlarm, row.minAlarm, row.alarmIcon);
    m_model->assignFrom(qBound(0, first, count()), rows);
}

void TempListWidget::clearAll()
{
    // A model reset drops the selection without a selectionChanged signal; clearing it first lets
    // SelectionChanged go out.
    clearSelection();
    m_model->clear();
}

void TempListWidget::reappendLastRow()
{
    if (count() == 0)
        return;
    // last points to the item that removeRow() frees, so the copy is made first. The replacement
    // makes the view lay its rows out again with the delegate's current height.
    const TempListItem *last = m_model->items().constLast();
    auto *copy = new TempListItem { last->name, last->max, last->min, last->avg, last->maxAlarm, last->minAlarm, 0 };
    removeRow(count() - 1);
    insertItem(count(), copy);
}

void TempListWidget::setRowName(int row, const QString &name)
{
    m_model->setData(m_model->index(row), name, NameRole);
}

void TempListWidget::updateRow(int row, float max, float min, float avg, bool maxAlarm, bool minAlarm)
{
    const QModelIndex index = m_model->index(row);
    if (!index.isValid())
        return;
    m_model->setData(index, max, MaxRole);
    m_model->setData(index, min, MinRole);
    m_model->setData(index, avg, AvgRole);
    m_model->setData(index, maxAlarm, MaxAlarmRole);
    m_model->setData(index, minAlarm, MinAlarmRole);
    // The old icon is an input to nextAlarmIcon, so it is read before being overwritten.
    const int icon = index.data(AlarmIconRole).toInt();
    m_model->setData(index, nextAlarmIcon(maxAlarm, minAlarm, icon), AlarmIconRole);
}

void TempListWidget::selectRow(int row)
{
    const QModelIndex index = m_model->index(row);
    switch (selectionMode()) {
    case QAbstractItemView::NoSelection:
        return;
    case QAbstractItemView::SingleSelection:
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
        return;
    default:
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::Select | QItemSelectionModel::Current);
        return;
    }
}

void TempListWidget::selectByName(const QString &name)
{
    const int row = indexOfName(name);
    if (row >= 0)
        selectRow(row);
}

void TempListWidget::setRowHeight(int pixels)
{
    m_delegate->setRowHeight(pixels);
    // Repaints only; the view keeps its cached row sizes until a new layout, which
    // reappendLastRow() brings about.
    viewport()->update();
}

int TempListWidget::rowHeight() const
{
    return m_delegate->rowHeightPixels();
}

void TempListWidget::setTemperatureUnit(int unit)
{
    m_delegate->setTemperatureUnit(unit);
}

void TempListWidget::setDisplayRange(double low, double high)
{
    m_delegate->setDisplayRange(low, high);
}

void TempListWidget::setDiffMode(bool on)
{
    m_delegate->setDiffMode(on);
}

// An invalid index has row -1 and yields null, which the click signals would pass on.
TempListItem *TempListWidget::itemAt(const QModelIndex &index) const
{
    const int row = index.row();
    return row >= 0 && row < count() ? m_model->items().at(row) : nullptr;
}

void TempListWidget::emitItemDoubleClicked(const QModelIndex &index)
{
    emit itemDoubleClicked(itemAt(index));
}

void TempListWidget::emitItemClicked(const QModelIndex &index)
{
    emit itemClicked(itemAt(index));
}

void TempListWidget::emitSelectionChanged(const QItemSelection &, const QItemSelection &)
{
    emit SelectionChanged();
}
