#include "browsing/albumdevicecontroller.h"

#include "base/devicefamily.h"
#include "base/systemsettings.h"
#include "browsing/albumdevicelink.h"
#include "browsing/albumrules.h"
#include "browsing/breadcrumbnavwidget.h"
#include "browsing/browsinglog.h"
#include "browsing/browsingpage.h"
#include "browsing/downdialog.h"
#include "browsing/downworker.h"
#include "browsing/folderbutton.h"
#include "browsing/lazyfilebrowselistwidget.h"
#include "browsing/lazyfileobjitem.h"
#include "device/connectdevbtn.h"
#include "filemodel/modeltag.h"
#include "widgets/autowidthbtn.h"
#include "widgets/svgbuttons.h"
#include "widgets/waitingbox.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFutureWatcher>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <QtConcurrent>

#include <memory>

DeviceCategoryController::DeviceCategoryController(BrowsingPage *page, MTPDeviceManager *mtpManager)
    : QObject(page)
    , m_page(page)
    , m_link(new AlbumDeviceLink(mtpManager, page, this))
{
    connect(m_link, &AlbumDeviceLink::showTip, page, &BrowsingPage::showTip);
}

const BrowsingPageForm &DeviceCategoryController::ui() const
{
    return m_page->form();
}

int DeviceCategoryController::resolveDeviceType()
{
    return m_link->resolveDeviceType(ui().connectDevName->devType());
}

void DeviceCategoryController::toConnectDevice(int devType)
{
    ui().removeBtn->hide();
    ui().sortCBox->hide();
    FolderButton *button = m_page->currentButton();
    const QString cacheDir = SystemSettings::instance().ftpCacheDir();
    if (!m_link->toConnectDevice(devType, cacheDir) || !button)
        return;
    if (m_link->transType == 0) {
        onFtpDeviceConnected(m_page->currentCategory(), button, devType, cacheDir);
        return;
    }
    for (LazyFileObjItem *item : m_link->mtpFileItems(cacheDir, devType))
        ui().lazyWidget->insertItem(ui().lazyWidget->count(), item);
    m_page->showListing(button, kCategoryDevice, true);
    ui().connectDevName->setText(deviceDisplayName(devType));
    ui().connectDevName->setDevType(devType);
}

void DeviceCategoryController::onFtpDeviceConnected(int categoryId, FolderButton *button, int devType,
                                                    const QString &cacheDir)
{
    for (LazyFileObjItem *item : m_link->deviceFileItems(cacheDir, devType))
        ui().lazyWidget->insertItem(ui().lazyWidget->count(), item);
    m_page->showListing(button, categoryId, false);
    ui().connectDevName->setText(deviceDisplayName(devType));
    ui().connectDevName->setDevType(devType);
    m_page->breadcrumb()->setRootPath(m_link->ftpListUrl);
    setBreadcrumbVisible(m_link->folderListing);
    emit m_page->showTip(tr("连接成功"));
}

void DeviceCategoryController::setBreadcrumbVisible(bool show)
{
    if (show) {
        ui().centerLayout->setContentsMargins(10, 8, 10, 20);
        m_page->breadcrumb()->cdDirByIndex(0);
        m_page->breadcrumb()->checkHome();
        m_page->breadcrumb()->show();
    } else {
        ui().centerLayout->setContentsMargins(10, 28, 10, 20);
        m_page->breadcrumb()->hide();
    }
}

void DeviceCategoryController::delConnectOrDisconnet()
{
    const int connected = ui().connectDevName->devType();
    if (connected != -1) {
        if (!m_confirm(tr("是否断开") + ui().connectDevName->text()))
            return;
        leaveDeviceCategory();
        return;
    }
    const int type = resolveDeviceType();
    if (type == -1)
        return;
    if (isFamilyA(type)) {
        SystemSettings &settings = SystemSettings::instance();
        if (settings.isLoggedIn() && settings.loginMode() != 0 && settings.loginDevType() == type)
            return;
        QTimer::singleShot(100, m_page, [page = m_page, type] { emit page->requestIpLogin(type); });
        return;
    }
    m_page->sideBar()->button(kCategoryDevice)->setChecked(true);
    m_page->setCurrentCategory(kCategoryDevice);
    m_page->resetGrid(300);
    m_page->switchSelectMode(0);
    m_page->clearDetailPanel();
    ui().selectModeSwBtn->setEnabled(true);
    ui().sortCBox->setEnabled(true);
    ui().optWidget->setStyleSheet(QStringLiteral("QWidget{color:rgb(255, 255, 255);}"));
    toConnectDevice(type);
}

void DeviceCategoryController::leaveDeviceCategory()
{
    ui().connectDevName->setDevType(-1);
    ui().connectDevName->setText(tr("连接设备"));
    m_link->connectedAddress.clear();
    m_page->sideBar()->button(kCategoryDevice)->setFileCount(0);
    if (m_page->currentCategory() == kCategoryDevice) {
        m_page->sideBar()->button(kCategoryAll)->setChecked(true);
        m_page->openCategoryClickResponse(kCategoryAll);
    }
}

void DeviceCategoryController::delDisconnectDevSignals(int devType)
{
    const int connected = ui().connectDevName->devType();
    if (connected == -1)
        return;
    if (devType != connected && m_link->connectionAnswers())
        return;
    leaveDeviceCategory();
}

void DeviceCategoryController::handleCurrentPathChanged(const QString &newPath)
{
    if (ui().connectDevName->devType() == -1)
        return;
    const QString root = m_page->breadcrumb()->rootPath();
    QString url = root;
    for (const QString &name : m_page->breadcrumb()->dirNames())
        url += QLatin1Char('/') + encodedRemotePath(name);
    if (url == m_link->ftpListUrl || newPath.isEmpty())
        return;
    m_link->ftpListUrl = url;
    const QString cacheDir = SystemSettings::instance().ftpCacheDir();
    if (m_link->toListDeviceFiles(cacheDir, url, m_link->nameAndPwd, m_link->folderListing) != 0) {
        emit m_page->showTip(tr("连接失败"));
        return;
    }
    m_page->resetGrid(100);
    m_page->clearDetailPanel();
    const int devType = ui().connectDevName->devType();
    for (LazyFileObjItem *item : m_link->deviceFileItems(cacheDir, devType))
        ui().lazyWidget->insertItem(ui().lazyWidget->count(), item);
    if (FolderButton *button = m_page->currentButton())
        m_page->showListing(button, kCategoryDevice, false);
}

void DeviceCategoryController::delDownClicked()
{
    LazyFileBrowseListWidget *grid = ui().lazyWidget;
    if (m_page->selectMode() == 0 || grid->count() == 0 || m_page->currentCategory() != kCategoryDevice)
        return;
    QList<FtpDownInfo> records;
    for (const LazyFileObjItem *item : grid->selectedItems()) {
        if (!item->needsDownload)
            continue;
        FtpDownInfo info;
        info.url = m_link->transType == 0 ? m_link->ftpBaseUrl + item->remoteUrl : item->remoteUrl;
        info.row = item->row;
        info.fileName = item->fileName;
        records << info;
    }
    if (records.isEmpty()) {
        grid->clearSelection();
        m_page->switchSelectMode(0);
        return;
    }
    // The worker's flags are read once its thread has ended; it is deleted here after that.
    QThread thread;
    auto worker = std::make_unique<DownWorker>(m_link->mtpManager());
    worker->setAlbumRoot(m_page->albumDir());
    worker->moveToThread(&thread);
    thread.start(QThread::InheritPriority);
    DownDialog dialog(m_page);
    dialog.setTotal(records.size());
    connect(worker.get(), &DownWorker::downFtpResult, &dialog, &DownDialog::updateDownProgress);
    const auto resultConnection
        = connect(worker.get(), &DownWorker::downFtpResult, this, &DeviceCategoryController::downFtpResult);
    connect(worker.get(), &DownWorker::downFtpInterrupt, &dialog, &QDialog::reject);
    connect(&dialog, &DownDialog::cancelDown, worker.get(), &DownWorker::cancelDown, Qt::DirectConnection);
    const auto startConnection = connect(m_page, &BrowsingPage::downFtpFiles, worker.get(), &DownWorker::downFtpFiles);
    emit m_page->downFtpFiles(m_link->transType, records, m_link->nameAndPwd,
                              downloadSpeedLimit(ui().connectDevName->devType()));
    dialog.exec();
    disconnect(startConnection);
    disconnect(resultConnection);
    worker->setCancelled(true);
    thread.quit();
    thread.wait();
    const bool failed = worker->isFailed();
    const QString failedName = worker->failedFileName();
    worker.reset();
    grid->clearSelection();
    m_page->switchSelectMode(0);
    if (!failed)
        emit m_page->showTip(tr("下载成功，并保存到本地相册"));
    else
        emit m_page->showTip(failedName.isEmpty() ? tr("下载失败") : failedName + QLatin1Char(' ') + tr("下载失败"));
}

void DeviceCategoryController::downFtpResult(int row, const QString &saveFilePath)
{
    ui().lazyWidget->markDownloaded(row);
    ui().lazyWidget->setItemPath(row, saveFilePath);
    m_page->countNewAlbumFile(saveFilePath);
    ModelTag::stampDownloadedFile(saveFilePath, ui().connectDevName->devType());
}

void DeviceCategoryController::toDownSingleFile(int row, const QString &fileName, const QString &downUrl)
{
    const int devType = ui().connectDevName->devType();
    const QString savePath = downloadSavePath(m_page->albumDir(), fileName);
    if (savePath.isEmpty()) {
        qCDebug(lcBrowsing) << "camera name refused" << fileName;
        emit m_page->showTip(tr("下载失败%1").arg(0));
        return;
    }
    const SingleDownload download { m_link->transType, devType,  m_link->ftpBaseUrl + downUrl,
                                    downUrl,           savePath, m_link->nameAndPwd };
    auto *box = new EWaitingBox(m_page, 0, 0);
    QFutureWatcher<QPair<bool, int>> watcher;
    connect(&watcher, &QFutureWatcherBase::finished, box, &EWaitingBox::cancelExec);
    MTPDeviceManager *mtp = m_link->mtpManager();
    watcher.setFuture(QtConcurrent::run([download, mtp] { return downloadSingleFileTask(download, mtp); }));
    if (!watcher.isFinished())
        box->exec();
    box->close();
    watcher.waitForFinished();
    const QPair<bool, int> result = watcher.result();
    if (!result.first) {
        emit m_page->showTip(tr("下载失败%1").arg(result.second));
        return;
    }
    emit m_page->showTip(tr("下载成功，并保存到本地相册"));
    ui().lazyWidget->setItemPath(row, savePath);
    ui().lazyWidget->markDownloaded(row);
    m_page->countNewAlbumFile(savePath);
}
