#include "browsing/albumfileactions.h"

#include "base/favoritejson.h"
#include "base/markjson.h"
#include "base/systemsettings.h"
#include "browsing/albumfileops.h"
#include "browsing/albumrules.h"
#include "browsing/browsinglog.h"
#include "browsing/browsingpage.h"
#include "browsing/folderbutton.h"
#include "browsing/lazyfilebrowselistwidget.h"
#include "browsing/lazyfileobjitem.h"
#include "filemodel/fileprobe.h"
#include "widgets/svgbuttons.h"
#include "widgets/waitingbox.h"

#include <QFutureWatcher>
#include <QtConcurrent>

AlbumFileActions::AlbumFileActions(BrowsingPage *page)
    : QObject(page)
    , m_page(page)
{ }

const BrowsingPageForm &AlbumFileActions::ui() const
{
    return m_page->form();
}

void AlbumFileActions::delAddFileToClicked()
{
    FolderButton *button = m_page->currentButton();
    if (!button)
        return;
    const QString excluded = button->categoryId() == kCategoryFolder ? m_page->currentFolderPath() : QString();
    QString folderName;
    if (!m_page->prompts().chooseAddTarget(excluded, folderName)) {
        m_page->switchSelectMode(0);
        return;
    }
    const QList<LazyFileObjItem *> selected = ui().lazyWidget->selectedItems();
    FavoriteJson &favorites = FavoriteJson::instance();
    if (folderName.isEmpty()) {
        for (const LazyFileObjItem *item : selected) {
            if (!item->filePath.isEmpty() && !favorites.contains(item->filePath))
                favorites.add(item->filePath);
        }
        m_page->sideBar()->button(kCategoryFavorites)->setFileCount(favorites.count());
        emit m_page->showTip(tr("添加成功"));
        m_page->openCategoryClickResponse(m_page->currentCategory());
        return;
    }
    const QString target = albumChildFolder(m_page->albumDir(), folderName);
    QStringList sources;
    for (const LazyFileObjItem *item : selected) {
        if (!item->filePath.isEmpty())
            sources << item->filePath;
    }
    const MovePlan plan = planMove(sources, target);
    const QString shortfall = moveShortfallText(plan.totalBytes, m_page->environment().freeBytes(target));
    if (!shortfall.isEmpty()) {
        emit m_page->showTip(tr("空间不足，移动文件需要 %1 MB").arg(shortfall));
        return;
    }
    auto *box = new EWaitingBox(m_page, 0, 0);
    QFutureWatcher<QStringList> watcher;
    connect(&watcher, &QFutureWatcherBase::finished, box, &EWaitingBox::cancelExec);
    const AlbumEnvironment env = m_page->environment();
    watcher.setFuture(QtConcurrent::run([plan, env] { return copyFilesTask(plan.sources, plan.targets, env); }));
    if (!watcher.isFinished())
        box->exec();
    box->close();
    watcher.waitForFinished();
    const QStringList moved = watcher.result();
    for (const QString &source : moved)
        favorites.remove(source);
    emit m_page->showTip(tr("移动成功"));
    m_page->delFavoriteChanged(favorites.count());
    m_page->openCategoryClickResponse(m_page->currentCategory());
    for (FolderButton *b : m_page->sideBar()->folderButtons()) {
        if (b->text() == folderName) {
            b->addFileCount(moved.size());
            break;
        }
    }
}

void AlbumFileActions::delAddFilesToAnalysis()
{
    if (m_page->selectMode() == 0 || ui().lazyWidget->count() == 0)
        return;
    QStringList paths;
    for (const LazyFileObjItem *item : ui().lazyWidget->selectedItems()) {
        if (!item->filePath.isEmpty() && isRadiometricFile(item->filePath))
            paths << item->filePath;
    }
    m_page->switchSelectMode(0);
    if (paths.isEmpty())
        emit m_page->showTip(tr("无可分析文件"));
    else
        emit m_page->toAnalysiss(paths);
}

void AlbumFileActions::deleteAndReport(bool leaveSelectMode)
{
    QStringList paths;
    for (const LazyFileObjItem *item : ui().lazyWidget->selectedItems())
        paths << item->filePath;
    const DeleteResult result = deleteFiles(paths, m_page->environment());
    for (const QString &path : result.removed) {
        FavoriteJson::instance().remove(path);
        MarkJson::instance().remove(path);
        ui().lazyWidget->removeItemByPath(path);
    }
    if (!result.removed.isEmpty() && (leaveSelectMode || result.failedName.isEmpty())) {
        if (leaveSelectMode)
            m_page->switchSelectMode(0);
        m_page->sideBar()->button(kCategoryFavorites)->setFileCount(FavoriteJson::instance().count());
        m_page->clearDetailPanel();
        if (FolderButton *button = m_page->currentButton())
            button->setFileCount(ui().lazyWidget->count());
    }
    emit m_page->showTip(result.failedName.isEmpty() ? tr("删除成功")
                                                     : result.failedName + tr("被占用或无权限，无法删除"));
}

void AlbumFileActions::delDeleteFilesClicked()
{
    qCDebug(lcBrowsing) << "delDeleteFilesClicked" << m_page->selectMode();
    if (m_page->selectMode() == 0 || ui().lazyWidget->count() == 0)
        return;
    deleteAndReport(true);
}

void AlbumFileActions::delDeleteSelectFileClicked()
{
    if (m_page->selectMode() != 0 || ui().lazyWidget->count() == 0)
        return;
    if (m_page->prompts().confirm(tr("是否删除")))
        deleteAndReport(false);
}

void AlbumFileActions::optDir(int opt)
{
    FolderButton *button = m_page->currentButton();
    if (!button || button->categoryId() != kCategoryFolder)
        return;
    const QString root = m_page->albumDir();
    const QString folder = albumChildFolder(root, button->folderName());
    if (opt != 0) {
        m_page->prompts().revealFolder(folder);
        return;
    }
    if (folder.isEmpty() || !removeDirRecursively(folder, m_page->environment())) {
        emit m_page->showTip(tr("权限不足，删除失败"));
        return;
    }
    auto *cover = new WaitingBox(m_page, 0, 0);
    cover->waitFor(50);
    ui().lazyWidget->clearItems();
    cover->waitFor(50);
    cover->close();
    m_page->clearDetailPanel();
    ui().removeBtn->hide();
    SystemSettings &settings = SystemSettings::instance();
    if (settings.albumCategoryDir() == folder || button->isAssociated()) {
        settings.setAlbumCategoryDir(m_page->albumRootShown());
        m_page->sideBar()->button(kCategoryAll)->setAssociated(true);
    }
    m_page->sideBar()->removeFolderButton(button);
    m_page->setCurrentCategory(-1);
    m_page->updateAllMediaFileNum();
    m_page->layoutCategoryButtons();
}

void AlbumFileActions::explorerDir()
{
    const QString folder = m_page->currentFolderPath();
    if (!folder.isEmpty())
        m_page->prompts().revealFolder(folder);
}
