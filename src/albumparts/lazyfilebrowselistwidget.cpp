/*
 * Ties the model, the delegate and a movable strip of buttons together into the thumbnail grid.
 * Scrolling, range changes and slider release end in toSendLoadFun, which turns a pixel position
 * into a window of rows for the owner to load; the pictures come back through the thumbnail
 * setters and the model's change signal repaints them. Hover moves go through viewportEvent to
 * trackHover, which records the row in m_hoverRow, and the button handlers act on that row. The
 * window depends on m_columnCount, so updateColumnCount has to run before its numbers mean
 * anything.
 */
#include "albumparts/lazyfilebrowselistwidget.h"

#include "albumparts/browsingresources.h"
#include "albumparts/lazyfilebrowsedelegate.h"
#include "albumparts/lazyfileobjitem.h"
#include "albumparts/lazyfileobjmodel.h"
#include "base/favoritejson.h"
#include "base/markjson.h"
#include "widgets/commonstyle.h"
#include "widgets/svgbuttons.h"

#include <QHoverEvent>
#include <QScrollBar>

namespace {
// In this category, removing a favourite also takes the row out of the grid.
constexpr int kFavoriteCategory = 4;
// In this category, trackHover offers no favourite or mark buttons for files that need no
// download.
constexpr int kCameraCategory = 5;
} // namespace

LazyFileBrowseListWidget::LazyFileBrowseListWidget(QWidget *parent)
    : QListView(parent)
    , m_model(new LazyFileObjModel(this))
    , m_delegate(new LazyFileBrowseDelegate(this))
    , m_scrollBar(new QScrollBar(Qt::Vertical, this))
    , m_hoverStrip(new QWidget(this))
    , m_favoriteBtn(new SvgPushButton(m_hoverStrip))
    , m_markBtn(new SvgPushButton(m_hoverStrip))
    , m_downBtn(new SvgPushButton(m_hoverStrip))
    , m_favorites(&FavoriteJson::instance())
    , m_marks(&MarkJson::instance())
{
    ensureBrowsingResources();
    setItemDelegate(m_delegate);
    setModel(m_model);
    setVerticalScrollBar(m_scrollBar);
    setMouseTracking(true);
    // Makes Qt send the viewport the HoverMove events that viewportEvent waits for.
    viewport()->setAttribute(Qt::WA_Hover);

    for (SvgPushButton *button : { m_favoriteBtn, m_markBtn, m_downBtn })
        button->setFocusPolicy(Qt::NoFocus);
    m_favoriteBtn->setCheckable(true);
    m_favoriteBtn->setIconName(QStringLiteral(":/browsing/ic_favorite_flag"), 4);
    m_markBtn->setCheckable(true);
    m_markBtn->setIconName(QStringLiteral(":/browsing/ic_mark_flag"), 4);
    m_downBtn->setIconName(QStringLiteral(":/browsing/ic_down_flag"), 4);
    m_downBtn->hide();
    layoutHoverStrip();
    m_hoverStrip->hide();

    connect(this, &QListView::doubleClicked, this, &LazyFileBrowseListWidget::emitItemDoubleClicked);
    connect(this, &QListView::clicked, this, &LazyFileBrowseListWidget::emitItemClicked);
    // setModel creates the selection model, so this connection has to come after it; another
    // setModel call would need it made again.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &LazyFileBrowseListWidget::emitSelectionChanged);
    // While the slider is dragged no window is requested, which avoids loading rows that only fly
    // past; sliderReleased sends one request for the final position. The strip is hidden because
    // the cells move away beneath it.
    connect(m_scrollBar, &QScrollBar::valueChanged, this, [this](int value) {
        if (!m_scrollBar->isSliderDown())
            toSendLoadFun(value);
        m_hoverStrip->hide();
    });
    connect(m_scrollBar, &QScrollBar::sliderReleased, this, [this] { toSendLoadFun(m_scrollBar->value()); });
    // Added rows or a new size can change what is visible without moving the slider, so the window
    // is requested again at the current value.
    connect(m_scrollBar, &QScrollBar::rangeChanged, this, [this] { toSendLoadFun(m_scrollBar->value()); });
    connect(m_favoriteBtn, &QPushButton::clicked, this, &LazyFileBrowseListWidget::toggleHoverFavorite);
    connect(m_markBtn, &QPushButton::clicked, this, &LazyFileBrowseListWidget::toggleHoverMark);
    connect(m_downBtn, &QPushButton::clicked, this, &LazyFileBrowseListWidget::downloadHovered);
}

LazyFileBrowseListWidget::~LazyFileBrowseListWidget() = default;

int LazyFileBrowseListWidget::count() const
{
    return m_model->rowCount();
}

QList<LazyFileObjItem *> LazyFileBrowseListWidget::items() const
{
    return m_model->items();
}

void LazyFileBrowseListWidget::insertItem(int row, LazyFileObjItem *item)
{
    m_model->insertItem(row, item);
}

void LazyFileBrowseListWidget::appendItems(const QList<LazyFileObjItem *> &items)
{
    m_model->appendItems(items);
}

void LazyFileBrowseListWidget::setCategory(int id)
{
    m_categoryId = id;
}

// Clears the selection while the records still exist, since its signal may lead listeners to
// selectedItems. Afterwards the model has deleted the records, so pointers obtained from items()
// or selectedItems() are dead.
void LazyFileBrowseListWidget::clearItems()
{
    clearSelection();
    m_model->clearItems();
    hideHoverButtons();
}

void LazyFileBrowseListWidget::removeItemByPath(const QString &path)
{
    const int row = m_model->rowOfPath(path);
    if (row >= 0)
        m_model->removeItemAt(row);
}

void LazyFileBrowseListWidget::setItemPath(int row, const QString &path)
{
    m_model->setData(m_model->index(row), path, LazyFileObjModel::FilePathRole);
}

void LazyFileBrowseListWidget::markDownloaded(int row)
{
    m_model->setData(m_model->index(row), false, LazyFileObjModel::NeedsDownloadRole);
}

// Sets the loaded flag even for a null image, so the flag means an answer was stored, not that
// there is a picture. A row out of range gives an invalid index and both calls do nothing.
void LazyFileBrowseListWidget::setThumbnailAt(int row, const QImage &image)
{
    const QModelIndex index = m_model->index(row);
    m_model->setData(index, image, LazyFileObjModel::ThumbnailRole);
    m_model->setData(index, true, LazyFileObjModel::ThumbnailLoadedRole);
}

// Finds the row when the picture arrives, so rows inserted or removed since the request do not
// matter. A path no longer in the grid is ignored.
void LazyFileBrowseListWidget::setThumbnailByPath(const QString &path, const QImage &image)
{
    const int row = m_model->rowOfPath(path);
    if (row >= 0)
        setThumbnailAt(row, image);
}

// Gives 0 for a missing row, the same as for a record whose id was never set.
qint64 LazyFileBrowseListWidget::loadIdAt(int row) const
{
    return m_model->data(m_model->index(row), LazyFileObjModel::LoadIdRole).toLongLong();
}

QSize LazyFileBrowseListWidget::thumbnailSize() const
{
    return m_delegate->thumbnailSize();
}

int LazyFileBrowseListWidget::selectedCount() const
{
    return selectionModel()->selectedIndexes().size();
}

QList<LazyFileObjItem *> LazyFileBrowseListWidget::selectedItems() const
{
    QList<LazyFileObjItem *> result;
    const QModelIndexList indexes = selectionModel()->selectedIndexes();
    for (const QModelIndex &index : indexes) {
        if (LazyFileObjItem *item = m_model->itemAt(index.row())) {
            // The row is a snapshot; later insertions or removals do not update it.
            item->row = index.row();
            result.append(item);
        }
    }
    return result;
}

// The old selection is dropped first, so several selected rows are not carried into a
// single-selection mode. Mode 2 also stops hover tracking, while mode 1 keeps tracking but leaves
// the strip hidden.
void LazyFileBrowseListWidget::setSelectMode(int mode)
{
    clearSelection();
    setSelectionMode(mode == 1 ? QAbstractItemView::MultiSelection : QAbstractItemView::SingleSelection);
    m_model->setCheckModeAll(mode != 0);
    m_selectMode = mode;
}

// The delegate goes first because the strip's geometry and the new item layout are both computed
// from its fields.
void LazyFileBrowseListWidget::setScale(float scale)
{
    m_delegate->setScale(scale);
    layoutHoverStrip();
    doItemsLayout();
}

int LazyFileBrowseListWidget::updateColumnCount()
{
    // Maximum plus page step minus minimum is the full content height: 900 + 600 - 0 = 1500 in a
    // 600 pixel view means a scroll bar is needed. With a width of 1000 and a 10 pixel bar, 990 /
    // 172 gives 5 columns.
    m_contentTaller = height() < m_scrollBar->maximum() + m_scrollBar->pageStep() - m_scrollBar->minimum();
    int usable = width();
    if (m_contentTaller)
        usable -= m_scrollBar->sizeHint().width();
    const int cellWidth = m_delegate->cellSize().width();
    m_columnCount = cellWidth > 0 ? qMax(0, usable) / cellWidth : 0;
    return m_columnCount;
}

void LazyFileBrowseListWidget::hideHoverButtons()
{
    m_hoverRow = -1;
    m_hoverStrip->hide();
}

// Requests the window for the top of the list, whatever the current scroll position.
void LazyFileBrowseListWidget::refreshLoadWindow()
{
    toSendLoadFun(0);
}

void LazyFileBrowseListWidget::setScrollBarColor(const QColor &color)
{
    // A child of the view made after the scroll bar, so it outlives the scroll bar on destruction.
    auto *style = new CommonStyle(color);
    style->setParent(this);
    // The new style is installed before the old one is deleted, so the scroll bar never points at
    // a dead style.
    m_scrollBar->setStyle(style);
    delete m_scrollStyle;
    m_scrollStyle = style;
}

// The grid keeps the pointers without owning them. Both must be non-null and stay alive while the
// buttons can be clicked.
void LazyFileBrowseListWidget::setStores(PathListStore *favorites, PathListStore *marks)
{
    m_favorites = favorites;
    m_marks = marks;
}

// An invalid index has row -1, for which itemAt returns null, so receivers can get a null record.
void LazyFileBrowseListWidget::emitItemDoubleClicked(const QModelIndex &index)
{
    emit itemDoubleClicked(m_model->itemAt(index.row()));
}

void LazyFileBrowseListWidget::emitItemClicked(const QModelIndex &index)
{
    emit itemClicked(m_model->itemAt(index.row()));
}

void LazyFileBrowseListWidget::emitSelectionChanged(const QItemSelection &, const QItemSelection &)
{
    emit SelectionChanged();
}

// Starts one cell above curPos and reaches one and a half view heights further. With 5 columns,
// 153 pixel cells, a 600 pixel view and page step, and curPos 1000: a is 847, first is 5 * 5 - 1 =
// 24, last is 5 * (1747 / 153) = 55 and perPage is 3 * 5 = 15. The last value is not capped at
// count(), so the receiver must bound it.
void LazyFileBrowseListWidget::toSendLoadFun(int curPos)
{
    const int h = m_delegate->cellSize().height();
    const int c = m_columnCount;
    const int a = qMax(0, curPos - h);
    const int first = qMax(0, c * (a / h) - 1);
    const int last = c * (int(height() * 1.5 + a) / h);
    const int perPage = (m_scrollBar->pageStep() / h) * c;
    emit toLoadIconSignal(first, last, perPage);
}

void LazyFileBrowseListWidget::resizeEvent(QResizeEvent *event)
{
    // Updated before the base handler, whose layout can change the scroll range and so request a
    // window using this column count.
    updateColumnCount();
    QListView::resizeEvent(event);
}

bool LazyFileBrowseListWidget::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::HoverMove && m_selectMode != 2)
        trackHover(static_cast<QHoverEvent *>(event)->pos());
    return QListView::viewportEvent(event);
}

void LazyFileBrowseListWidget::trackHover(const QPoint &pos)
{
    const QModelIndex index = indexAt(pos);
    if (!index.isValid()) {
        hideHoverButtons();
        return;
    }
    if (index.data(LazyFileObjModel::NeedsDownloadRole).toBool()) {
        // Staying on the same row leaves the strip as it is, so small pointer moves cost nothing.
        if (index.row() == m_hoverRow)
            return;
        m_hoverRow = index.row();
        m_markBtn->hide();
        m_favoriteBtn->hide();
        m_downBtn->show();
    } else {
        if (m_categoryId == kCameraCategory || index.row() == m_hoverRow)
            return;
        m_markBtn->show();
        m_favoriteBtn->show();
        m_downBtn->hide();
        m_hoverRow = index.row();
        // setChecked does not emit clicked, so copying the record's state to the buttons writes
        // nothing to the stores.
        m_favoriteBtn->setChecked(index.data(LazyFileObjModel::FavoriteRole).toBool());
        m_markBtn->setChecked(index.data(LazyFileObjModel::MarkedRole).toBool());
        m_favoriteBtn->setToolTip(m_favoriteBtn->isChecked() ? tr("取消收藏") : tr("收藏"));
        m_markBtn->setToolTip(m_markBtn->isChecked() ? tr("取消标记") : tr("标记"));
    }
    const QRect cell = visualRect(index);
    // The strip covers the spots where the delegate paints its badges: for a cell at (172, 153) at
    // scale 1 it goes to (280, 253).
    m_hoverStrip->move(cell.topLeft() + QPoint(m_delegate->favoriteOffsetX(), m_delegate->favoriteOffsetY()));
    m_hoverStrip->setVisible(selectionMode() == QAbstractItemView::SingleSelection);
}

void LazyFileBrowseListWidget::toggleHoverFavorite()
{
    // A checkable button flips before it emits clicked, so this is already the wanted new state.
    const bool checked = m_favoriteBtn->isChecked();
    m_favoriteBtn->setToolTip(checked ? tr("取消收藏") : tr("收藏"));
    const QModelIndex index = m_model->index(m_hoverRow);
    if (!index.isValid())
        return;
    m_model->setData(index, checked, LazyFileObjModel::FavoriteRole);
    // Read before the row may be removed below, after which this index would no longer stand for
    // the same file.
    const QString path = index.data(LazyFileObjModel::FilePathRole).toString();
    if (checked) {
        m_favorites->add(path);
    } else {
        m_favorites->remove(path);
        if (m_categoryId == kFavoriteCategory) {
            m_model->removeItemAt(m_hoverRow);
            // After the removal m_hoverRow would name the following file, so it is reset.
            hideHoverButtons();
        }
    }
    emit favoriteChanged(m_favorites->count());
}

// Works like toggleHoverFavorite, but no category drops the row and no signal is sent.
void LazyFileBrowseListWidget::toggleHoverMark()
{
    const bool checked = m_markBtn->isChecked();
    m_markBtn->setToolTip(checked ? tr("取消标记") : tr("标记"));
    const QModelIndex index = m_model->index(m_hoverRow);
    if (!index.isValid())
        return;
    m_model->setData(index, checked, LazyFileObjModel::MarkedRole);
    const QString path = index.data(LazyFileObjModel::FilePathRole).toString();
    if (checked)
        m_marks->add(path);
    else
        m_marks->remove(path);
}

// With no hovered row, itemAt(-1) is null and nothing is sent. The record's download flag is left
// unchanged here.
void LazyFileBrowseListWidget::downloadHovered()
{
    if (const LazyFileObjItem *item = m_model->itemAt(m_hoverRow))
        emit toDownSingleFile(m_hoverRow, item->fileName, item->remoteUrl);
}

// At scale 1 the buttons are 18 + 4 = 22 pixels wide and the strip 134 - 108 + 22 = 48, which puts
// the mark button at 26, exactly the distance between the two badges. The download button shares
// that place, as trackHover shows one or the other. Half the side as radius makes them round.
void LazyFileBrowseListWidget::layoutHoverStrip()
{
    const int badge = m_delegate->badgeSize();
    const int d = int(badge + m_delegate->scale() * 4);
    const int width = m_delegate->markOffsetX() - m_delegate->favoriteOffsetX() + d;
    m_hoverStrip->setGeometry(m_hoverStrip->x(), m_hoverStrip->y(), width, d);
    m_favoriteBtn->setGeometry(0, 0, d, d);
    m_markBtn->setGeometry(width - d, 0, d, d);
    m_downBtn->setGeometry(width - d, 0, d, d);
    const QString radius = QString::number(d / 2);
    m_favoriteBtn->setStyleSheet(
        QStringLiteral("QPushButton{background-color: rgb(0, 0, 0);border-radius:%1px;}").arg(radius));
    m_markBtn->setStyleSheet(
        QStringLiteral("QPushButton{background-color: rgb(0, 0, 0);border-radius:%1px;}").arg(radius));
    m_downBtn->setStyleSheet(
        QStringLiteral("QPushButton{background-color: rgb(0, 0, 0);border-radius:%1px;}").arg(radius));
}
