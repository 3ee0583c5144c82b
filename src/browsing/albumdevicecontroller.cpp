/*
 * Links the album page to a connected device: lists its files in the grid, follows the breadcrumb
 * into its folders and downloads files to the album. The device type held by connectDevName
 * doubles as the connection state, with -1 for none, and most entry points test it first; m_link
 * keeps the transport, URLs and login. Connecting runs from delConnectOrDisconnet through
 * toConnectDevice to listingReady, and leaveDeviceCategory undoes it. Downloads run on another
 * thread while a modal dialog keeps the GUI alive, and each download method waits for that thread
 * before its locals go away.
 */
#include "browsing/albumdevicecontroller.h"

#include "albumparts/albumrules.h"
#include "albumparts/folderbutton.h"
#include "albumparts/lazyfilebrowselistwidget.h"
#include "albumparts/lazyfileobjitem.h"
#include "base/devicefamily.h"
#include "base/systemsettings.h"
#include "browsing/albumdevicelink.h"
#include "browsing/breadcrumbnavwidget.h"
#include "browsing/browsinglog.h"
#include "browsing/categorysidebar.h"
#include "browsing/downdialog.h"
#include "browsing/downworker.h"
#include "device/ui/connectdevbtn.h"
#include "filemodel/modeltag.h"

#include <QFutureWatcher>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <QtConcurrent>

#include <atomic>
#include <memory>

AlbumDeviceController::AlbumDeviceController(const AlbumDeviceParts &parts, AlbumDeviceSeams seams,
                                             MTPDeviceManager &mtpManager, SystemSettings &settings, QObject *parent)
    : QObject(parent)
    , m_ui(parts)
    , m_seams(std::move(seams))
    , m_settings(settings)
    , m_link(new AlbumDeviceLink(&mtpManager, parts.page, this))
{
    connect(m_link, &AlbumDeviceLink::showTip, this, &AlbumDeviceController::tipRequested);
}

FolderButton *AlbumDeviceController::currentButton() const
{
    return m_ui.sideBar->button(m_ui.currentCategory());
}

int AlbumDeviceController::resolveDeviceType()
{
    return m_link->resolveDeviceType(m_ui.connectDevName->devType());
}

void AlbumDeviceController::toConnectDevice(int devType)
{
    m_ui.removeBtn->hide();
    m_ui.sortCBox->hide();
    FolderButton *button = currentButton();
    const QString cacheDir = m_settings.ftpCacheDir();
    if (!m_link->toConnectDevice(devType, cacheDir) || !button)
        return;
    // transType 0 is the FTP listing, with the breadcrumb set up for it; any other value takes its
    // items from the MTP side.
    if (m_link->transType == 0) {
        onFtpDeviceConnected(m_ui.currentCategory(), button, devType, cacheDir);
        return;
    }
    for (LazyFileObjItem *item : m_link->mtpFileItems(cacheDir, devType))
        m_ui.lazyWidget->insertItem(m_ui.lazyWidget->count(), item);
    emit listingReady(button, kCategoryDevice, true);
    m_ui.connectDevName->setText(deviceDisplayName(devType));
    m_ui.connectDevName->setDevType(devType);
}

void AlbumDeviceController::onFtpDeviceConnected(int categoryId, FolderButton *button, int devType,
                                                 const QString &cacheDir)
{
    // Items are appended before listingReady, so its receivers find the grid filled.
    for (LazyFileObjItem *item : m_link->deviceFileItems(cacheDir, devType))
        m_ui.lazyWidget->insertItem(m_ui.lazyWidget->count(), item);
    emit listingReady(button, categoryId, false);
    m_ui.connectDevName->setText(deviceDisplayName(devType));
    m_ui.connectDevName->setDevType(devType);
    // The listing's URL becomes the trail's root. While no folder name follows it,
    // handleCurrentPathChanged builds this same URL and returns without listing again.
    m_ui.breadcrumb->setRootPath(m_link->ftpListUrl);
    setBreadcrumbVisible(m_link->folderListing);
    emit tipRequested(tr("连接成功"));
}

void AlbumDeviceController::setBreadcrumbVisible(bool show)
{
    if (show) {
        // The top margin shrinks from 28 to 8 to make room for the trail.
        m_ui.centerLayout->setContentsMargins(10, 8, 10, 20);
        m_ui.breadcrumb->cdDirByIndex(0);
        m_ui.breadcrumb->checkHome();
        m_ui.breadcrumb->show();
    } else {
        m_ui.centerLayout->setContentsMargins(10, 28, 10, 20);
        m_ui.breadcrumb->hide();
    }
}

// One control for both directions: with a device connected it asks and then disconnects, otherwise
// it looks for a device and connects.
void AlbumDeviceController::delConnectOrDisconnet()
{
    const int connected = m_ui.connectDevName->devType();
    if (connected != -1) {
        if (!m_seams.confirm(tr("是否断开") + m_ui.connectDevName->text()))
            return;
        leaveDeviceCategory();
        return;
    }
    const int type = resolveDeviceType();
    if (type == -1)
        return;
    if (isFamilyA(type)) {
        // Already logged in to this very device type, so there is nothing to ask for.
        if (m_settings.isLoggedIn() && m_settings.loginMode() != 0 && m_settings.loginDevType() == type)
            return;
        // The request goes out from the event loop, after this call has returned. With this as
        // context, the timer does nothing if the controller is gone by then.
        QTimer::singleShot(100, this, [this, type] { emit ipLoginRequested(type); });
        return;
    }
    // Must come before toConnectDevice, which works on the button of whichever category is current
    // when it runs.
    emit deviceCategoryRequested();
    toConnectDevice(type);
}

void AlbumDeviceController::leaveDeviceCategory()
{
    // Reset first, so that a path change raised by the category switch below is ignored by
    // handleCurrentPathChanged.
    m_ui.connectDevName->setDevType(-1);
    m_ui.connectDevName->setText(tr("连接设备"));
    m_link->connectedAddress.clear();
    m_ui.sideBar->button(kCategoryDevice)->setFileCount(0);
    // A user who is looking at another category stays there.
    if (m_ui.currentCategory() == kCategoryDevice) {
        m_ui.sideBar->button(kCategoryAll)->setChecked(true);
        emit categoryRequested(kCategoryAll);
    }
}

void AlbumDeviceController::delDisconnectDevSignals(int devType)
{
    const int connected = m_ui.connectDevName->devType();
    if (connected == -1)
        return;
    // A disconnect of the connected type is taken at its word. For another type the link is
    // probed, and the connection is kept if it still answers.
    if (devType != connected && m_link->connectionAnswers())
        return;
    leaveDeviceCategory();
}

void AlbumDeviceController::handleCurrentPathChanged(const QString &newPath)
{
    if (m_ui.connectDevName->devType() == -1)
        return;
    // The URL is rebuilt from the root and the encoded folder names: root R with folders a and b
    // gives R/a/b. newPath itself is only checked for being empty.
    QString url = m_ui.breadcrumb->rootPath();
    for (const QString &name : m_ui.breadcrumb->dirNames())
        url += QLatin1Char('/') + encodedRemotePath(name);
    if (url == m_link->ftpListUrl || newPath.isEmpty())
        return;
    m_link->ftpListUrl = url;
    const QString cacheDir = m_settings.ftpCacheDir();
    // Anything but 0 is a failure, and returning here leaves the items of the previous folder in
    // the grid.
    if (m_link->toListDeviceFiles(cacheDir, url, m_link->nameAndPwd, m_link->folderListing) != 0) {
        emit tipRequested(tr("连接失败"));
        return;
    }
    // Asked for once the new listing has arrived, and before its items are appended.
    emit gridResetRequested(100);
    emit detailsClearRequested();
    const int devType = m_ui.connectDevName->devType();
    for (LazyFileObjItem *item : m_link->deviceFileItems(cacheDir, devType))
        m_ui.lazyWidget->insertItem(m_ui.lazyWidget->count(), item);
    if (FolderButton *button = currentButton())
        emit listingReady(button, kCategoryDevice, false);
}

void AlbumDeviceController::delDownClicked()
{
    LazyFileBrowseListWidget *grid = m_ui.lazyWidget;
    if (grid->selectMode() == 0 || grid->count() == 0 || m_ui.currentCategory() != kCategoryDevice)
        return;
    QList<FtpDownInfo> records;
    for (const LazyFileObjItem *item : grid->selectedItems()) {
        // Items that need no download are skipped, so the total shown can be smaller than the
        // selection.
        if (!item->needsDownload)
            continue;
        FtpDownInfo info;
        // FTP items carry a path relative to the base URL; the others are passed on as they are.
        info.url = m_link->transType == 0 ? m_link->ftpBaseUrl + item->remoteUrl : item->remoteUrl;
        info.row = item->row;
        info.fileName = item->fileName;
        records << info;
    }
    // Nothing left to fetch: select mode ends without starting a thread or opening the dialog.
    if (records.isEmpty()) {
        grid->clearSelection();
        emit selectModeExitRequested();
        return;
    }
    // The worker's flags are read once its thread has ended; it is deleted here after that.
    QThread thread;
    auto worker = std::make_unique<DownWorker>(m_link->mtpManager());
    worker->setAlbumRoot(m_settings.albumDir());
    worker->moveToThread(&thread);
    thread.start(QThread::InheritPriority);
    DownDialog dialog(m_ui.page);
    dialog.setTotal(records.size());
    // The dialog and this controller live on the GUI thread, so the worker's results are queued
    // and handled inside dialog.exec().
    connect(worker.get(), &DownWorker::downFtpResult, &dialog, &DownDialog::updateDownProgress);
    const auto resultConnection
        = connect(worker.get(), &DownWorker::downFtpResult, this, &AlbumDeviceController::downFtpResult);
    connect(worker.get(), &DownWorker::downFtpInterrupt, &dialog, &QDialog::reject);
    // Direct, because the worker's thread is busy downloading and would not get to a queued call
    // until it had finished. cancelDown therefore runs on the GUI thread, alongside the download.
    connect(&dialog, &DownDialog::cancelDown, worker.get(), &DownWorker::cancelDown, Qt::DirectConnection);
    // The worker lives on the other thread, so the signal is queued there and the emit below
    // returns at once, before exec() starts.
    const auto startConnection
        = connect(this, &AlbumDeviceController::downFtpFiles, worker.get(), &DownWorker::downFtpFiles);
    emit downFtpFiles(m_link->transType, records, m_link->nameAndPwd,
                      downloadSpeedLimit(m_ui.connectDevName->devType()));
    dialog.exec();
    disconnect(startConnection);
    disconnect(resultConnection);
    // quit() takes effect only when the thread is back in its event loop, so a download still
    // running has to be told to stop or wait() would last until its end.
    worker->setCancelled(true);
    thread.quit();
    thread.wait();
    // The outcome is copied out before the worker is deleted.
    const bool failed = worker->isFailed();
    const bool cancelled = worker->wasCancelled();
    const QString failedName = worker->failedFileName();
    worker.reset();
    grid->clearSelection();
    emit selectModeExitRequested();
    // A cancel takes precedence over a failure, so a cancelled run is not reported as failed.
    if (cancelled)
        emit tipRequested(tr("下载已取消"));
    else if (!failed)
        emit tipRequested(tr("下载成功，并保存到本地相册"));
    else
        emit tipRequested(failedName.isEmpty() ? tr("下载失败") : failedName + QLatin1Char(' ') + tr("下载失败"));
}

// Runs once per saved file while the dialog is open. The row was recorded when the download began,
// so the grid must keep its order until the dialog closes.
void AlbumDeviceController::downFtpResult(int row, const QString &saveFilePath)
{
    m_ui.lazyWidget->markDownloaded(row);
    m_ui.lazyWidget->setItemPath(row, saveFilePath);
    m_ui.sideBar->countNewAlbumFile(saveFilePath);
    ModelTag::stampDownloadedFile(saveFilePath, m_ui.connectDevName->devType());
}

void AlbumDeviceController::toDownSingleFile(int row, const QString &fileName, const QString &downUrl)
{
    const int devType = m_ui.connectDevName->devType();
    const QString savePath = downloadSavePath(m_settings.albumDir(), fileName);
    // An empty path means that the name the device gave was refused; nothing is transferred and
    // the tip carries code 0.
    if (savePath.isEmpty()) {
        qCDebug(lcBrowsing) << "camera name refused" << fileName;
        emit tipRequested(tr("下载失败%1").arg(0));
        return;
    }
    // A copy of all the transfer needs, so the background task does not read the controller or its
    // widgets. It holds both the full FTP URL and the bare one, as either transport may be in use.
    const SingleDownload download { m_link->transType, devType,  m_link->ftpBaseUrl + downUrl,
                                    downUrl,           savePath, m_link->nameAndPwd };
    // The progress dialog of the bulk download, for one file; its close button cancels the transfer.
    std::atomic<bool> cancel { false };
    DownDialog dialog(m_ui.page);
    dialog.setTotal(1);
    dialog.setFileName(fileName);
    connect(&dialog, &DownDialog::cancelDown, this, [&cancel] { cancel = true; });
    QFutureWatcher<QPair<bool, int>> watcher;
    // Connected before setFuture, so even a transfer that ends at once is noticed. With the dialog
    // as context the handler runs on the GUI thread, within exec().
    connect(&watcher, &QFutureWatcherBase::finished, &dialog, [&dialog, &watcher] {
        if (watcher.result().first)
            dialog.updateDownProgress();
        else
            dialog.reject();
    });
    MTPDeviceManager *mtp = m_link->mtpManager();
    watcher.setFuture(
        QtConcurrent::run([download, mtp, &cancel] { return downloadSingleFileTask(download, mtp, &cancel); }));
    dialog.exec();
    // Closed some other way while the transfer runs: that is a cancel too.
    if (!watcher.isFinished())
        cancel = true;
    // Needed on every way out of the dialog: the task holds a reference to cancel, which lives on
    // this stack.
    watcher.waitForFinished();
    const QPair<bool, int> result = watcher.result();
    // The result is tested before the flag, so a cancel that came too late to stop the transfer
    // still counts as a success.
    if (!result.first) {
        emit tipRequested(cancel ? tr("下载已取消") : tr("下载失败%1").arg(result.second));
        return;
    }
    emit tipRequested(tr("下载成功，并保存到本地相册"));
    m_ui.lazyWidget->setItemPath(row, savePath);
    m_ui.lazyWidget->markDownloaded(row);
    m_ui.sideBar->countNewAlbumFile(savePath);
}
