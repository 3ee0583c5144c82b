/*
 * Shows the opened files as a list view whose rows live in one model and are painted by one
 * delegate. Lookups by path or key scan the model's items for a row number first, and the change
 * is then made on that row through the model, which tells the view. Clicks and changes of the
 * current row arrive from Qt as indexes and leave as item pointers through this class's signals.
 * Sizes belong to the delegate, so rowHeight() follows setScaleFactor().
 */
#include "measurepanels/list/analysislistwidget.h"

#include "measurepanels/list/analysisobjdelegate.h"
#include "measurepanels/list/analysisobjitem.h"
#include "measurepanels/list/analysisobjmodel.h"
#include "widgets/dialogstyle.h"
#include "widgets/materialscrollbar.h"

#include <QAction>
#include <QCursor>
#include <QMenu>

namespace {

constexpr int kScrollBarThickness = 6;
const QString kClearActionKey = QStringLiteral("clear");

} // namespace

AnalysisListWidget::AnalysisListWidget(QWidget *parent)
    : QListView(parent)
    , m_model(new AnalysisObjModel(this))
    , m_delegate(new AnalysisObjDelegate(this))
{
    // The dark panel colour behind the rows on every page that lists opened files.
    setStyleSheet(QStringLiteral("border:none;background:rgba(37, 40, 43, 1);"));
    setItemDelegate(m_delegate);
    setModel(m_model);
    setMovement(QListView::Static);
    setVerticalScrollBar(new MaterialScrollBar(this, kScrollBarThickness));
    setHorizontalScrollBar(new MaterialScrollBar(this, kScrollBarThickness));
    connect(this, &QListView::doubleClicked, this, &AnalysisListWidget::emitItemDoubleClicked);
    connect(this, &QListView::clicked, this, &AnalysisListWidget::emitItemClicked);
    // Must come after setModel(): the view gets a new selection model there, and a connection made
    // earlier would not belong to it.
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &AnalysisListWidget::emitCurrentRowChanged);
}

int AnalysisListWidget::count() const
{
    return m_model->rowCount();
}

QList<AnalysisObjItem *> AnalysisListWidget::items() const
{
    return m_model->items();
}

AnalysisObjItem *AnalysisListWidget::itemAt(int row) const
{
    return row >= 0 && row < count() ? m_model->items().at(row) : nullptr;
}

AnalysisObjItem *AnalysisListWidget::lastItem() const
{
    // On an empty list this asks for row -1, which itemAt() answers with null.
    return itemAt(count() - 1);
}

int AnalysisListWidget::currentRow() const
{
    // Reads the selection, not the current index, so a row that is current without being selected
    // is not reported.
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

QList<AnalysisObjItem *> AnalysisListWidget::selectedItems() const
{
    QList<AnalysisObjItem *> result;
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    for (const QModelIndex &index : selected)
        result.append(itemAt(index.row()));
    return result;
}

void AnalysisListWidget::insertItem(int row, AnalysisObjItem *item)
{
    if (!item)
        return;
    // With 3 rows, -5 becomes 0 and 9 becomes 3, which appends.
    m_model->insertItem(qBound(0, row, count()), item);
}

QString AnalysisListWidget::takeRow(int row)
{
    // With no rows the upper bound below would be -1, under the lower bound 0, and there is no row
    // to delete.
    if (count() == 0)
        return {};
    return m_model->deleteRow(qBound(0, row, count() - 1));
}

int AnalysisListWidget::removeItemByPath(const QString &path)
{
    const int row = rowOf(&AnalysisObjItem::path, path);
    if (row >= 0)
        m_model->deleteRow(row);
    return row;
}

void AnalysisListWidget::removeItemByKey(const QString &key)
{
    // Items whose key was never set hold an empty one, so an empty search text would match the
    // first of them and delete an unrelated row.
    if (key.isEmpty())
        return;
    const int row = rowOf(&AnalysisObjItem::key, key);
    if (row >= 0)
        m_model->deleteRow(row);
}

void AnalysisListWidget::clearAll()
{
    // Done while the items still exist: if a row was current, this sends currentRowChanged with
    // null. The model reset alone would drop the current index without that signal.
    selectionModel()->clear();
    m_model->clear();
}

void AnalysisListWidget::selectRow(int row)
{
    QItemSelectionModel::SelectionFlags command = QItemSelectionModel::SelectCurrent;
    // In NoSelection mode the row becomes current but stays unselected, so currentRow() does not
    // see it.
    if (selectionMode() == QAbstractItemView::SingleSelection)
        command = QItemSelectionModel::ClearAndSelect;
    else if (selectionMode() == QAbstractItemView::NoSelection)
        command = QItemSelectionModel::NoUpdate;
    selectionModel()->setCurrentIndex(m_model->index(row, 0), command);
}

void AnalysisListWidget::selectByPath(const QString &path)
{
    const int row = rowOf(&AnalysisObjItem::path, path);
    if (row >= 0)
        selectRow(row);
}

void AnalysisListWidget::setThumbnailByPath(const QString &path, const QImage &image)
{
    setThumbnailAt(rowOf(&AnalysisObjItem::path, path), image);
}

void AnalysisListWidget::setThumbnailByKey(const QString &key, const QImage &image)
{
    setThumbnailAt(rowOf(&AnalysisObjItem::key, key), image);
}

void AnalysisListWidget::setScaleFactor(float factor)
{
    m_delegate->setScaleFactor(factor);
}

void AnalysisListWidget::setIndexVisible(bool visible)
{
    m_delegate->setIndexVisible(visible);
}

QSize AnalysisListWidget::thumbnailSize() const
{
    return m_delegate->thumbnailSize();
}

int AnalysisListWidget::rowHeight() const
{
    // Equals the height in the delegate's sizeHint(): 112 + 24 = 136 at factor 1, so three rows
    // need 408.
    return m_delegate->thumbnailSize().height() + m_delegate->textHeight();
}

void AnalysisListWidget::buildContextMenu()
{
    if (!m_contextMenu) {
        setContextMenuPolicy(Qt::CustomContextMenu);
        m_contextMenu = new QMenu(this);
        m_contextMenu->setStyleSheet(contextMenuStyle());
    }
    // A repeated call ends here with only the text renewed; going on would add a second action and
    // open the menu twice per request.
    if (QAction *clear = m_actions.value(kClearActionKey)) {
        clear->setText(tr("删除所有"));
        return;
    }
    auto *clear = new QAction(tr("删除所有"), this);
    m_actions.insert(kClearActionKey, clear);
    // The action removes no row itself. It only forwards the signal, and the receiver decides
    // whether to call clearAll().
    connect(clear, &QAction::triggered, this, &AnalysisListWidget::clearAllItems);
    m_contextMenu->addAction(clear);
    connect(
        this, &QWidget::customContextMenuRequested, this,
        [this] {
            // exec() wants screen coordinates, while the signal carries a position relative to the
            // widget, so the cursor position is used instead.
            if (m_contextMenu)
                m_contextMenu->exec(QCursor::pos());
        },
        Qt::DirectConnection);
}

void AnalysisListWidget::emitItemDoubleClicked(const QModelIndex &index)
{
    emit itemDoubleClicked(itemAt(index.row()));
}

void AnalysisListWidget::emitItemClicked(const QModelIndex &index)
{
    emit itemClicked(itemAt(index.row()));
}

void AnalysisListWidget::emitCurrentRowChanged(const QModelIndex &current, const QModelIndex &)
{
    // An invalid index has row -1, passes this check and is sent as null, so receivers must accept
    // a null item.
    if (current.row() >= count())
        return;
    emit currentRowChanged(itemAt(current.row()));
}

// The member pointer lets path and key share one scan. Items are dereferenced unchecked, which
// relies on insertItem() refusing null. With equal texts in rows 1 and 4 the result is 1.
int AnalysisListWidget::rowOf(QString AnalysisObjItem::*field, const QString &text) const
{
    const QList<AnalysisObjItem *> &rows = m_model->items();
    for (int row = 0; row < rows.size(); ++row) {
        if (rows.at(row)->*field == text)
            return row;
    }
    return -1;
}

void AnalysisListWidget::setThumbnailAt(int row, const QImage &image)
{
    // Row -1 from a failed lookup ends here. Writing through setData() rather than into the item
    // emits dataChanged, which makes the view repaint the row.
    if (row >= 0)
        m_model->setData(m_model->index(row, 0), image, AnalysisObjThumbnailRole);
}
