/*
 * Opens album categories and fills the grid. Opening starts a local listing on a pool thread,
 * empties the grid behind a wait box, then turns the entries into items and shows them with the
 * button's count. Thumbnails come later: the grid reports the rows in view, a short timer waits
 * for scrolling to rest, and the images are loaded row by row on the GUI thread. The grid's
 * connections are cut during a reset, and m_listedDigest records what was listed so that an
 * unchanged folder need not be shown again.
 */
#include "browsing/albumlistingcontroller.h"

#include "albumparts/albumrules.h"
#include "albumparts/folderbutton.h"
#include "albumparts/lazyfilebrowselistwidget.h"
#include "albumparts/lazyfileobjitem.h"
#include "base/favoritejson.h"
#include "base/markjson.h"
#include "browsing/breadcrumbnavwidget.h"
#include "browsing/categorysidebar.h"
#include "filemodel/thumbnails.h"
#include "widgets/waitingbox.h"

#include <QButtonGroup>
#include <QFileInfo>
#include <QFuture>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QtConcurrent>

AlbumListingController::AlbumListingController(const AlbumListingParts &parts, FolderSettings folders, QObject *parent)
    : QObject(parent)
    , m_ui(parts)
    , m_folders(folders)
{
    // Restarted by each request from the grid, so thumbnails load only once 200 ms pass without a
    // new one.
    m_loadTimer = new QTimer(this);
    m_loadTimer->setInterval(200);
    m_loadTimer->setSingleShot(true);
    connectGrid(true);
}

QString AlbumListingController::albumDir() const
{
    return m_folders.albumDir();
}

void AlbumListingController::clearDetailPanel()
{
    emit detailsClearRequested();
}

void AlbumListingController::switchSelectMode(int mode)
{
    emit selectModeRequested(mode);
}

FolderButton *AlbumListingController::currentButton() const
{
    return m_ui.sideBar->button(m_currentCategory);
}

void AlbumListingController::clearCurrentCategory()
{
    m_currentCategory = -1;
}

void AlbumListingController::openCategoryClickResponse(int id)
{
    openCategory(id, nullptr);
}

void AlbumListingController::openCategory(int id, const CategoryListing *ready)
{
    FolderButton *button = m_ui.sideBar->button(id);
    if (!button)
        return;
    m_currentCategory = id;
    const int kind = button->categoryId();
    // A local listing not made yet runs on a pool thread while resetGrid pauses.
    QFuture<CategoryListing> listing;
    // Folder, root, filters and sort order are worked out here and handed over as copies, so the
    // task does not touch the button or this object.
    if (!ready && ((kind >= kCategoryAll && kind <= kCategoryPdf) || kind == kCategoryFolder))
        listing = QtConcurrent::run(&listCategory, listedFolder(*button), albumDir(), categoryNameFilters(kind),
                                    m_sortType);
    resetGrid(300);
    clearDetailPanel();
    switchSelectMode(0);
    m_ui.centerLayout->setContentsMargins(10, 28, 10, 20);
    m_ui.breadcrumb->hide();
    const bool favorites = kind == kCategoryFavorites;
    // Selection and sorting do not apply to the favourites; both controls are disabled and the
    // grey text shows it.
    m_ui.selectModeSwBtn->setEnabled(!favorites);
    m_ui.sortCBox->setEnabled(!favorites);
    m_ui.optWidget->setStyleSheet(favorites ? QStringLiteral("QWidget{color:rgb(153, 153, 153);}")
                                            : QStringLiteral("QWidget{color:rgb(255, 255, 255);}"));
    if (kind < 0 || kind > kCategoryFolder)
        return;
    if (kind == kCategoryFavorites) {
        m_ui.removeBtn->hide();
        m_ui.sortCBox->hide();
        listFavorites(button);
    } else if (kind == kCategoryDevice) {
        emit deviceCategoryOpened();
    } else if (kind == kCategoryFolder) {
        m_ui.removeBtn->show();
        m_ui.sortCBox->show();
        // result() blocks until the task is done, in case the pause in resetGrid was too short for
        // a large folder.
        showLocalFiles(ready ? *ready : listing.result(), button, kind);
    } else {
        m_ui.removeBtn->hide();
        m_ui.sortCBox->show();
        // The kinds that reach this branch must be those a listing was started for above: an empty
        // future has no result to give.
        showLocalFiles(ready ? *ready : listing.result(), button, kind);
    }
}

QString AlbumListingController::listedFolder(const FolderButton &button) const
{
    return button.categoryId() == kCategoryFolder ? albumDir() + QLatin1Char('/') + button.folderName() : albumDir();
}

// Lists on the calling thread and compares digests, so an unchanged category keeps its grid
// untouched. The new listing is passed on to spare a second read of the disk; it lives here until
// openCategory returns.
void AlbumListingController::relistIfChanged(int id)
{
    const FolderButton *button = m_ui.sideBar->button(id);
    if (!button || id != m_currentCategory)
        return;
    const CategoryListing now
        = listCategory(listedFolder(*button), albumDir(), categoryNameFilters(button->categoryId()), m_sortType);
    if (now.digest != m_listedDigest)
        openCategory(id, &now);
}

LazyFileObjItem *AlbumListingController::makeItem(const QString &path, const QString &fileName) const
{
    auto *item = new LazyFileObjItem;
    item->fileName = fileName;
    item->filePath = path;
    item->thumbnailPath = path;
    // Both flags are read once, when the item is made; a later change in the stores does not reach
    // it from here.
    item->favorite = FavoriteJson::instance().contains(path);
    item->marked = MarkJson::instance().contains(path);
    return item;
}

void AlbumListingController::appendItem(const QString &path)
{
    m_ui.lazyWidget->insertItem(m_ui.lazyWidget->count(), makeItem(path, QFileInfo(path).fileName()));
}

void AlbumListingController::showLocalFiles(const CategoryListing &listing, FolderButton *button, int kind)
{
    QList<LazyFileObjItem *> items;
    items.reserve(listing.entries.size());
    for (const QFileInfo &entry : listing.entries)
        items.append(makeItem(entry.filePath(), entry.fileName()));
    // Stored together with the entries shown, since relistIfChanged compares the disk with this
    // value.
    m_listedDigest = listing.digest;
    m_ui.lazyWidget->appendItems(items);
    showListing(button, kind, true);
}

void AlbumListingController::listFavorites(FolderButton *button)
{
    const QStringList paths = FavoriteJson::instance().files();
    for (const QString &path : paths) {
        // A favourite whose file is gone is skipped but stays in the store, so the button's count
        // can be lower than the store's.
        if (QFileInfo::exists(path))
            appendItem(path);
    }
    showListing(button, kCategoryFavorites, true);
}

void AlbumListingController::showListing(FolderButton *button, int kind, bool showEmptyPage)
{
    LazyFileBrowseListWidget *grid = m_ui.lazyWidget;
    grid->setCategory(kind);
    grid->refreshLoadWindow();
    button->setFileCount(grid->count());
    // Without showEmptyPage an empty grid stays on page 0, for a caller whose files are still to
    // come.
    m_ui.stackedWidget->setCurrentIndex(showEmptyPage && grid->count() == 0 ? 1 : 0);
}

void AlbumListingController::switchSortType(int index)
{
    // Kept even when no category is open, so the next one opened uses it.
    m_sortType = sortTypeForIndex(index);
    if (m_currentCategory != -1)
        openCategoryClickResponse(m_currentCategory);
}

void AlbumListingController::resetGrid(int ms)
{
    auto *cover = new WaitingBox(m_ui.page, 0, 0);
    cover->hideBox();
    cover->show();
    // The remembered rows belong to the items about to be removed. Stopping the timer and cutting
    // the connections first keeps the emptying from starting a thumbnail load.
    m_loadTimer->stop();
    connectGrid(false);
    m_ui.lazyWidget->clearItems();
    cover->waitFor(ms);
    cover->close();
    // Connected again before the caller refills the grid, so its requests for the new rows are
    // heard.
    connectGrid(true);
}

// Only the last range counts: requests at 0, 100 and 150 ms give one load, at 350 ms, for the rows
// of the third.
void AlbumListingController::toDelLoadIconSignal(int loadStartY, int loadEndY, int)
{
    m_loadTimer->stop();
    m_loadStart = loadStartY;
    m_loadEnd = loadEndY;
    m_loadTimer->start();
}

void AlbumListingController::delloadTimeout()
{
    LazyFileBrowseListWidget *grid = m_ui.lazyWidget;
    const QList<LazyFileObjItem *> items = grid->items();
    const int n = items.size();
    if (n == 0)
        return;
    // Rows and paths are kept rather than item pointers, because the items may be gone once events
    // have run.
    QList<QPair<int, QString>> pairs;
    // Both ends are clamped to the list: with 10 items, a range of -3 to 14 becomes 0 to 9.
    for (int i = qBound(0, m_loadStart, n - 1); i <= qBound(0, m_loadEnd, n - 1); ++i) {
        if (!items.at(i)->thumbnailLoaded)
            pairs.append({ i, items.at(i)->thumbnailPath });
    }
    if (pairs.isEmpty())
        return;
    auto *box = new WaitingBox(m_ui.page, 0, 0);
    box->show();
    for (int k = 0; k < pairs.size(); ++k) {
        const QImage image = fileThumbnail(pairs.at(k).second, grid->thumbnailSize());
        // The grid may have been refilled while events ran: set only on the item it was made for.
        const QList<LazyFileObjItem *> now = grid->items();
        const int row = pairs.at(k).first;
        if (row < now.size() && now.at(row)->thumbnailPath == pairs.at(k).second)
            grid->setThumbnailAt(row, image);
        // Events run after every second image, starting with the first: five images give three
        // pauses, after the first, third and fifth.
        if (k % 2 == 0)
            box->waitFor(1);
    }
    box->close();
}

void AlbumListingController::loadingCompleted(int id, qlonglong loadId, const QImage &img)
{
    // A different load id means the row was given other content since the request, so the late
    // image is dropped.
    if (m_ui.lazyWidget->loadIdAt(id) == loadId)
        m_ui.lazyWidget->setThumbnailAt(id, img);
}

// Does the opening steps itself instead of calling openCategory, so deviceCategoryOpened is not
// emitted. The controls are enabled again in case the favourites were open before.
void AlbumListingController::enterDeviceCategory()
{
    m_ui.sideBar->button(kCategoryDevice)->setChecked(true);
    m_currentCategory = kCategoryDevice;
    resetGrid(300);
    switchSelectMode(0);
    clearDetailPanel();
    m_ui.selectModeSwBtn->setEnabled(true);
    m_ui.sortCBox->setEnabled(true);
    m_ui.optWidget->setStyleSheet(QStringLiteral("QWidget{color:rgb(255, 255, 255);}"));
}

void AlbumListingController::connectGrid(bool on)
{
    // Old connections are cut even when switching on, so two calls in a row do not make the slots
    // run twice for one signal.
    for (const QMetaObject::Connection &c : qAsConst(m_gridConnections))
        disconnect(c);
    m_gridConnections.clear();
    if (!on)
        return;
    m_gridConnections << connect(m_loadTimer, &QTimer::timeout, this, &AlbumListingController::delloadTimeout);
    m_gridConnections << connect(m_ui.lazyWidget, &LazyFileBrowseListWidget::toLoadIconSignal, this,
                                 &AlbumListingController::toDelLoadIconSignal);
}
