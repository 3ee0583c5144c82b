/*
 * Carries out the album's file commands on the grid's selection or on the open folder. Each
 * command checks the mode and the open category, does the disk work through the environment, then
 * brings favourites, marks, grid and button counts in line with what really happened on disk. The
 * page is told by signals whose slots run at once, so whatever is needed from the selection or a
 * button is read before the signal that may change it. Only the copying of a move leaves the GUI
 * thread.
 */
#include "browsing/albumfileactions.h"

#include "albumparts/albumrules.h"
#include "albumparts/folderbutton.h"
#include "albumparts/lazyfilebrowselistwidget.h"
#include "albumparts/lazyfileobjitem.h"
#include "base/pathliststore.h"
#include "base/systemsettings.h"
#include "browsing/albumenvironment.h"
#include "browsing/albumfileops.h"
#include "browsing/browsinglog.h"
#include "browsing/categorysidebar.h"
#include "filemodel/fileprobe.h"
#include "widgets/waitingbox.h"

#include <QFileInfo>
#include <QFutureWatcher>
#include <QtConcurrent>

// The environment, the settings and both stores are held by reference, so they must outlive this
// object.
AlbumFileActions::AlbumFileActions(const AlbumFileParts &parts, AlbumFileSeams seams, AlbumFileStores stores,
                                   const AlbumEnvironment &env, SystemSettings &settings, QObject *parent)
    : QObject(parent)
    , m_ui(parts)
    , m_seams(std::move(seams))
    , m_stores(stores)
    , m_env(env)
    , m_settings(settings)
{ }

FolderButton *AlbumFileActions::currentButton() const
{
    return m_ui.sideBar->button(m_ui.currentCategory());
}

QString AlbumFileActions::currentFolderPath() const
{
    FolderButton *button = currentButton();
    if (!button)
        return {};
    const QString root = m_settings.albumDir();
    if (button->categoryId() == kCategoryFolder)
        return root + QLatin1Char('/') + button->folderName();
    return button->categoryId() <= kCategoryPdf ? root : QString();
}

void AlbumFileActions::delAddFileToClicked()
{
    FolderButton *button = currentButton();
    if (!button)
        return;
    // The open folder is excluded from the choice, so its files are not offered a move into the
    // folder they are already in.
    const QString excluded = button->categoryId() == kCategoryFolder ? currentFolderPath() : QString();
    QString folderName;
    if (!m_seams.chooseAddTarget(excluded, folderName)) {
        emit selectModeExitRequested();
        return;
    }
    const QList<LazyFileObjItem *> selected = m_ui.lazyWidget->selectedItems();
    PathListStore &favorites = m_stores.favorites;
    FolderButton *favoritesButton = m_ui.sideBar->button(kCategoryFavorites);
    // An empty name stands for the favourites. Items without a local path and those already in the
    // store are skipped, so repeating the command adds nothing twice.
    if (folderName.isEmpty()) {
        for (const LazyFileObjItem *item : selected) {
            if (!item->filePath.isEmpty() && !favorites.contains(item->filePath))
                favorites.add(item->filePath);
        }
        favoritesButton->setFileCount(favorites.count());
        emit tipRequested(tr("添加成功"));
        emit categoryRequested(m_ui.currentCategory());
        return;
    }
    const QString target = albumChildFolder(m_settings.albumDir(), folderName);
    // Only path strings go on from here, so the pool thread never touches the grid's items.
    QStringList sources;
    for (const LazyFileObjItem *item : selected) {
        if (!item->filePath.isEmpty())
            sources << item->filePath;
    }
    // Planned before the space check, so files that will not be copied do not count towards the
    // space needed.
    const MovePlan plan = planMove(sources, target);
    const QString shortfall = moveShortfallText(plan.totalBytes, m_env.freeBytes(target));
    if (!shortfall.isEmpty()) {
        emit tipRequested(tr("空间不足，移动文件需要 %1 MB").arg(shortfall));
        return;
    }
    auto *box = new EWaitingBox(m_ui.page, 0, 0);
    QFutureWatcher<QStringList> watcher;
    connect(&watcher, &QFutureWatcherBase::finished, box, &EWaitingBox::cancelExec);
    // The task gets its own copy, because the wait box keeps the event loop running and the page
    // may replace the environment meanwhile.
    const AlbumEnvironment env = m_env;
    watcher.setFuture(QtConcurrent::run([plan, env] { return copyFilesTask(plan.sources, plan.targets, env); }));
    if (!watcher.isFinished())
        box->exec();
    box->close();
    watcher.waitForFinished();
    const QStringList moved = watcher.result();
    // A moved file's old path no longer exists, so its favourite entry goes. A source that stayed
    // keeps its entry.
    for (const QString &source : moved)
        favorites.remove(source);
    QStringList kept;
    for (const QString &source : plan.sources) {
        if (!moved.contains(source))
            kept << QFileInfo(source).fileName();
    }
    emit tipRequested(moveOutcomeText(moved.size(), kept));
    favoritesButton->setFileCount(favorites.count());
    emit categoryRequested(m_ui.currentCategory());
    // The count grows by what really moved: with five files planned and three moved, the target's
    // button gains three.
    for (FolderButton *b : m_ui.sideBar->folderButtons()) {
        if (b->text() == folderName) {
            b->addFileCount(moved.size());
            break;
        }
    }
}

// Up to three kept files are listed by name; from four on the text gives only their number.
QString AlbumFileActions::moveOutcomeText(int movedCount, const QStringList &keptNames)
{
    constexpr int kNamedAtMost = 3;
    if (keptNames.isEmpty())
        return tr("移动成功");
    if (keptNames.size() <= kNamedAtMost)
        return tr("已移动 %1 个文件，未能移动：%2").arg(movedCount).arg(keptNames.join(QStringLiteral(", ")));
    return tr("已移动 %1 个文件，%2 个文件未能移动").arg(movedCount).arg(keptNames.size());
}

void AlbumFileActions::delAddFilesToAnalysis()
{
    if (m_ui.lazyWidget->selectMode() == 0 || m_ui.lazyWidget->count() == 0)
        return;
    QStringList paths;
    for (const LazyFileObjItem *item : m_ui.lazyWidget->selectedItems()) {
        if (!item->filePath.isEmpty() && isRadiometricFile(item->filePath))
            paths << item->filePath;
    }
    // The paths were collected first because leaving the selection mode may clear the selection.
    emit selectModeExitRequested();
    if (paths.isEmpty())
        emit tipRequested(tr("无可分析文件"));
    else
        emit analysisRequested(paths);
}

void AlbumFileActions::deleteAndReport(bool leaveSelectMode)
{
    QStringList paths;
    for (const LazyFileObjItem *item : m_ui.lazyWidget->selectedItems())
        paths << item->filePath;
    // Deletion stops at the first failure, so removed can hold files while failedName is set;
    // those files must still leave the stores and the grid.
    const DeleteResult result = deleteFiles(paths, m_env);
    for (const QString &path : result.removed) {
        m_stores.favorites.remove(path);
        m_stores.marks.remove(path);
        m_ui.lazyWidget->removeItemByPath(path);
    }
    // A bulk delete updates the page as soon as one file went, even if a later one failed; a
    // single delete also needs no failure. When nothing was removed, the selection mode and the
    // details stay as they are.
    if (!result.removed.isEmpty() && (leaveSelectMode || result.failedName.isEmpty())) {
        if (leaveSelectMode)
            emit selectModeExitRequested();
        m_ui.sideBar->button(kCategoryFavorites)->setFileCount(m_stores.favorites.count());
        emit detailsClearRequested();
        // The count is taken from the grid, so this has to come after the removed items have left
        // it.
        if (FolderButton *button = currentButton())
            button->setFileCount(m_ui.lazyWidget->count());
    }
    emit tipRequested(result.failedName.isEmpty() ? tr("删除成功")
                                                  : result.failedName + tr("被占用或无权限，无法删除"));
}

void AlbumFileActions::delDeleteFilesClicked()
{
    qCDebug(lcBrowsing) << "delDeleteFilesClicked" << m_ui.lazyWidget->selectMode();
    if (m_ui.lazyWidget->selectMode() == 0 || m_ui.lazyWidget->count() == 0)
        return;
    deleteAndReport(true);
}

void AlbumFileActions::delDeleteSelectFileClicked()
{
    // The opposite test to delDeleteFilesClicked, so at any moment only one of the two commands
    // acts.
    if (m_ui.lazyWidget->selectMode() != 0 || m_ui.lazyWidget->count() == 0)
        return;
    if (m_seams.confirm(tr("是否删除")))
        deleteAndReport(false);
}

void AlbumFileActions::optDir(int opt)
{
    FolderButton *button = currentButton();
    if (!button || button->categoryId() != kCategoryFolder)
        return;
    const QString folder = albumChildFolder(m_settings.albumDir(), button->folderName());
    // Any value but 0 reveals the folder; 0 deletes it.
    if (opt != 0) {
        m_seams.revealFolder(folder);
        return;
    }
    // An empty path means the name was refused as a child of the album root. A folder that is
    // already gone counts as deleted, so its leftover button can still be removed.
    if (folder.isEmpty() || !removeDirRecursively(folder, m_env)) {
        emit tipRequested(tr("权限不足，删除失败"));
        return;
    }
    auto *cover = new WaitingBox(m_ui.page, 0, 0);
    cover->waitFor(50);
    m_ui.lazyWidget->clearItems();
    cover->waitFor(50);
    cover->close();
    emit detailsClearRequested();
    m_ui.removeBtn->hide();
    // When the deleted folder was the associated one, the association falls back to the album root
    // and its "all" button. This reads the button, so it has to run before the button is removed.
    if (m_settings.albumCategoryDir() == folder || button->isAssociated()) {
        m_settings.setAlbumCategoryDir(m_ui.albumRootShown());
        m_ui.sideBar->button(kCategoryAll)->setAssociated(true);
    }
    m_ui.sideBar->removeFolderButton(button);
    emit categoryClosed();
    emit countsRefreshRequested();
    m_ui.sideBar->layoutCategoryButtons();
}

void AlbumFileActions::explorerDir()
{
    // Empty for a category that has no single folder, and then nothing is opened.
    const QString folder = currentFolderPath();
    if (!folder.isEmpty())
        m_seams.revealFolder(folder);
}
