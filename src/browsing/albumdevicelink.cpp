/*
 * Connects to a camera over FTP or MTP and turns its thumbnails into grid items. Resolving the
 * type comes first, because it sets the USB flag that picks the FTP address. A connect then fills
 * the cache folder with the camera's .jpg files, and the item builders read that same folder, so
 * they show what the last listing left there. The FTP path also leaves its URLs, credentials and
 * folder names in public members that item building reads. The network part of a listing is a
 * static task that works on its arguments alone, so the pool thread shares no members with the GUI
 * thread.
 */
#include "browsing/albumdevicelink.h"

#include "albumparts/albumrules.h"
#include "albumparts/lazyfileobjitem.h"
#include "base/devicefamily.h"
#include "base/devicemodeltable.h"
#include "base/ftpaccountdb.h"
#include "base/safepath.h"
#include "base/systemsettings.h"
#include "browsing/browsinglog.h"
#include "device/ftpclient.h"
#include "device/mtpdevicemanager.h"
#include "device/ui/choicedialogs.h"
#include "device/ui/logindialog.h"
#include "widgets/waitingbox.h"

#include <QDir>
#include <QFutureWatcher>
#include <QtConcurrent>

namespace {
constexpr int kDeviceKindVideo = 0;
constexpr int kDeviceKindPicture = 1;

// QDir::Time sorts newest first, and this gives the grid its order. A missing folder yields an
// empty list.
QFileInfoList cachedThumbnails(const QString &cacheDir)
{
    return QDir(cacheDir).entryInfoList({ QStringLiteral("*.jpg") }, QDir::Files, QDir::Time);
}

// The item has no parent, so whoever receives the list must free it. filePath is not set here: the
// file exists on the camera, not yet in the album.
LazyFileObjItem *remoteItem(const QString &name, const QString &thumbnailPath, const QString &remoteUrl,
                            bool needsDownload)
{
    auto *item = new LazyFileObjItem;
    item->fileName = name;
    item->thumbnailPath = thumbnailPath;
    item->remoteUrl = remoteUrl;
    item->needsDownload = needsDownload;
    return item;
}
} // namespace

AlbumDeviceLink::AlbumDeviceLink(MTPDeviceManager *mtpManager, QWidget *overlayParent, QObject *parent)
    : QObject(parent)
    , m_mtpManager(mtpManager)
    , m_overlayParent(overlayParent)
{
    // The two strings go in as the prefill and are overwritten only on accept, so a cancelled
    // dialog leaves the caller's values as they were.
    m_prompts.askFtpLogin = [this](QString &user, QString &password) {
        LoginDialog dialog(1, m_overlayParent);
        dialog.setUserName(user);
        dialog.setPassword(password);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        user = dialog.getUserName();
        password = dialog.getPassword();
        return true;
    };
    // A cancelled choice becomes -1, the same "no device" value that detection returns.
    m_prompts.chooseDevType = [this](const QVector<int> &types) {
        DevTypeSelectDialog dialog(types, m_overlayParent, QString());
        return dialog.exec() == QDialog::Accepted ? dialog.selectedDevType() : -1;
    };
}

QVector<int> AlbumDeviceLink::offeredDeviceTypes()
{
    if (DeviceModelTable::instance().isDomesticEdition())
        return { 0, 8, 16, 17, 1, 10, 11, 2, 9, 18, 12 };
    return { 4, 6, 5, 7, 13, 14, 15 };
}

// A type that is already connected is returned without probing, and usbConnected then keeps the
// value of the last detection.
int AlbumDeviceLink::resolveDeviceType(int connectedType)
{
    int type = connectedType;
    if (type == -1) {
        type = m_env.detectUsb(true);
        // The second USB probe runs only when the first found nothing, so a match from the first
        // one wins.
        if (type == -1)
            type = m_env.detectUsb(false);
        if (type != -1) {
            usbConnected = true;
        } else {
            // A type found by route or picked by the user counts as not on USB, so
            // toConnectFtpDevice will ask for the access point address.
            usbConnected = false;
            type = m_env.findRoute().devType;
            if (type == -1)
                type = m_prompts.chooseDevType(offeredDeviceTypes());
        }
    }
    qCDebug(lcBrowsing) << "devType" << type;
    return type;
}

bool AlbumDeviceLink::toConnectDevice(int devType, const QString &cacheDir)
{
    // Set before the attempt, so it holds the kind of the last type tried even when connecting
    // fails. A kind other than 0 or 1 is refused without a tip.
    transType = deviceFtpKind(devType);
    if (transType == 0)
        return toConnectFtpDevice(devType, cacheDir);
    if (transType == 1)
        return toConnectMtpDevice(devType, cacheDir);
    return false;
}

bool AlbumDeviceLink::toConnectFtpDevice(int devType, const QString &cacheDir)
{
    const QString address = m_env.deviceAddress(devType, usbConnected);
    qCDebug(lcBrowsing) << "ip" << address;
    const QString name = deviceDisplayName(devType);
    const bool familyB = isFamilyB(devType);
    const bool familyC = isFamilyC(devType);
    // An unreachable camera stops here, before the address, URLs and credentials of the previous
    // connection are overwritten. A type in neither family fails without a tip.
    if (!m_env.ping(address)) {
        if (familyB)
            emit showTip(usbConnected ? tr("请打开%1的数据共享开关和开启FTP服务").arg(name)
                                      : tr("请连接%1的热点和开启FTP服务").arg(name));
        else if (familyC)
            emit showTip(usbConnected ? tr("请设置%1的USB模式").arg(name) : tr("请连接%1的热点").arg(name));
        return false;
    }
    connectedAddress = address;
    // No slash is put between the port and the directory, so the text from deviceFtpDir has to
    // bring its own leading one.
    ftpBaseUrl = QStringLiteral("ftp://") + address + QLatin1Char(':') + m_env.ftpPortText(devType);
    ftpListUrl = ftpBaseUrl + deviceFtpDir(devType, kDeviceKindVideo, true);
    folderListing = deviceFtpOption(devType);
    SystemSettings &settings = SystemSettings::instance();

    // This family gets a single try with the login from the settings; no other login follows,
    // whatever the code.
    if (familyC) {
        nameAndPwd = settings.familyCFtpUser() + QLatin1Char(':') + settings.familyCFtpPassword();
        if (toListDeviceFiles(cacheDir, ftpListUrl, nameAndPwd, folderListing) == 0)
            return true;
        emit showTip(tr("连接失败"));
        return false;
    }
    if (!familyB)
        return false;

    // Choice of the first login: the anonymous flag wins over a stored name, and the default from
    // the settings is used only when no name is stored.
    FtpAccount stored;
    FtpAccountDb::instance().account(devType, stored);
    if (stored.isAnonymous)
        nameAndPwd = QStringLiteral("anonymous:");
    else if (stored.ftpName.isEmpty())
        nameAndPwd = settings.familyBFtpUser() + QLatin1Char(':') + settings.familyBFtpPassword();
    else
        nameAndPwd = stored.ftpName + QLatin1Char(':') + stored.ftpPwd;

    int code = toListDeviceFiles(cacheDir, ftpListUrl, nameAndPwd, folderListing);
    if (code == 0)
        return true;
    // 7 is libcurl's "could not connect": the host answered the ping but the FTP port did not,
    // hence the hint to switch the service on.
    if (code == 7) {
        emit showTip(tr("请开启%1的FTP服务").arg(name));
        return false;
    }
    // 67 is libcurl's "login denied", the one failure another login can cure. Each other code ends
    // the attempt, so the user is not asked for a password because of a network error.
    if (code != 67) {
        emit showTip(tr("连接失败"));
        return false;
    }
    nameAndPwd = QStringLiteral("anonymous:");
    code = toListDeviceFiles(cacheDir, ftpListUrl, nameAndPwd, folderListing);
    if (code == 0) {
        // The stored name and password are written back beside the flag. The next connect starts
        // with the anonymous login, and the old pair can still prefill the dialog.
        saveAccount(devType, stored.ftpName, stored.ftpPwd, true);
        return true;
    }
    if (code != 67) {
        emit showTip(tr("连接失败"));
        return false;
    }
    QString user = stored.ftpName;
    QString password = stored.ftpPwd;
    if (!m_prompts.askFtpLogin(user, password))
        return false;
    nameAndPwd = user + QLatin1Char(':') + password;
    // The typed login is saved only after a listing succeeded with it, so a mistyped password
    // never replaces the stored one. Saving false also clears an earlier anonymous flag.
    if (toListDeviceFiles(cacheDir, ftpListUrl, nameAndPwd, folderListing) == 0) {
        saveAccount(devType, user, password, false);
        return true;
    }
    emit showTip(tr("连接失败"));
    return false;
}

void AlbumDeviceLink::saveAccount(int devType, const QString &user, const QString &password, bool anonymous)
{
    FtpAccount account;
    account.ftpName = user;
    account.ftpPwd = password;
    account.isAnonymous = anonymous;
    FtpAccountDb::instance().save(devType, account);
}

bool AlbumDeviceLink::toConnectMtpDevice(int devType, const QString &cacheDir)
{
    const quint32 usbId = deviceUsbIdMap(true).value(devType);
    // The map packs both ids into one number, vendor in the low 16 bits and product in the high
    // 16: 0x12345678 means vendor 0x5678 and product 0x1234.
    const UsbDeviceIds wanted { quint16(usbId & 0xffff), quint16(usbId >> 16) };
    QString id;
    const QVector<MtpDeviceInfo> devices = m_mtpManager->listDevices();
    // Devices without readable USB ids are passed over. With two cameras of the same model, the
    // first in the list is taken.
    for (const MtpDeviceInfo &device : devices) {
        const std::optional<UsbDeviceIds> ids = mtpUsbDeviceIds(device);
        if (ids && ids->vendorId == wanted.vendorId && ids->productId == wanted.productId) {
            id = device.id;
            break;
        }
    }
    if (!m_mtpManager->openDevice(id)) {
        emit showTip(tr("连接失败"));
        return false;
    }
    // Cleared only after the device opened, so a failed open leaves the cached thumbnails in
    // place.
    clearDeviceCache(cacheDir);
    m_mtpManager->downloadFilesBySuffix(deviceFtpDir(devType, kDeviceKindVideo, true), cacheDir,
                                        QStringLiteral(".jpg"));
    emit showTip(tr("连接成功"));
    return true;
}

int AlbumDeviceLink::toListDeviceFiles(const QString &cacheDir, const QString &listUrl, const QString &credentials,
                                       bool listNames)
{
    auto *box = new EWaitingBox(m_overlayParent, 0, 0);
    QFutureWatcher<QPair<int, QStringList>> watcher;
    // Connected before setFuture, so that the end of a very quick task is not missed.
    connect(&watcher, &QFutureWatcherBase::finished, box, &EWaitingBox::cancelExec);
    watcher.setFuture(
        QtConcurrent::run(&AlbumDeviceLink::listDeviceFilesTask, cacheDir, listNames, listUrl, credentials));
    // Skips the modal wait when the task is already done. Otherwise exec keeps the event loop
    // running, which delivers finished and ends the box.
    if (!watcher.isFinished())
        box->exec();
    box->close();
    // The box may end before the task does; result() must not be read until the task has finished.
    watcher.waitForFinished();
    const QPair<int, QStringList> result = watcher.result();
    // Replaced after a failed listing too, so folder names of the previous place never stay
    // behind.
    deviceFolderNames = result.second;
    return result.first;
}

QPair<int, QStringList> AlbumDeviceLink::listDeviceFilesTask(const QString &cacheDir, bool listNames,
                                                             const QString &listUrl, const QString &credentials)
{
    // Emptied before any network access, so thumbnails of two folders never mix and a failed
    // listing does not show old ones.
    clearDeviceCache(cacheDir);
    QStringList names;
    // The trailing slash tells libcurl that the URL is a directory to list, not a file to fetch.
    if (listNames)
        names = ftpListSubfolders(listUrl + QLatin1Char('/'), credentials);
    const int code
        = ftpDownloadFolderFiles(listUrl + QLatin1Char('/'), credentials, cacheDir, QStringLiteral(".jpg"), QString());
    // Only the thumbnail download decides the code; an empty list of names does not count as an
    // error.
    return { code, names };
}

void AlbumDeviceLink::clearDeviceCache(const QString &folder)
{
    QDir dir(folder);
    if (!dir.exists()) {
        QDir().mkdir(folder);
        return;
    }
    const QStringList files = dir.entryList({ QStringLiteral("*.jpg") }, QDir::Files);
    for (const QString &file : files)
        dir.remove(file);
}

QList<LazyFileObjItem *> AlbumDeviceLink::deviceFileItems(const QString &cacheDir, int devType) const
{
    const QString thumbRoot = ftpBaseUrl + deviceFtpDir(devType, kDeviceKindVideo, true);
    // The part of the list URL below the thumbnail root is carried over to the full-size folders.
    // With a list URL of root plus "/A", sub is "/A" and the video folder becomes its own
    // directory plus "/A/". At the root sub is empty.
    const QString sub = ftpListUrl.startsWith(thumbRoot) ? ftpListUrl.mid(thumbRoot.size()) : QString();
    const QString videoFolder = deviceFtpDir(devType, kDeviceKindVideo, false) + sub + QLatin1Char('/');
    const QString pictureFolder = deviceFtpDir(devType, kDeviceKindPicture, false) + sub + QLatin1Char('/');
    QList<LazyFileObjItem *> items;
    // Folder items carry "?" in place of a thumbnail path and need no download. The names come
    // from the camera, so those that are not plain base names are dropped.
    for (const QString &folder : deviceFolderNames) {
        if (isPlainBaseName(folder))
            items << remoteItem(folder, QStringLiteral("?"), QString(), false);
    }
    for (const QFileInfo &thumbnail : cachedThumbnails(cacheDir)) {
        // A thumbnail's name is not the name of the full-size file; this call derives the real
        // name and its remote path from the two candidate folders.
        const DeviceFileName file = deviceFileName(thumbnail.fileName(), devType, videoFolder, pictureFolder);
        const QString url = encodedRemotePath(file.remotePath);
        // A named file needs both a usable URL and a name without path parts. One bad entry is
        // skipped and the rest are still listed.
        if (!file.name.isEmpty() && (url.isEmpty() || !isPlainBaseName(file.name))) {
            qCDebug(lcBrowsing) << "camera name refused" << file.name;
            continue;
        }
        items << remoteItem(file.name, thumbnail.filePath(), url, true);
    }
    return items;
}

QList<LazyFileObjItem *> AlbumDeviceLink::mtpFileItems(const QString &cacheDir, int devType) const
{
    QString folder = deviceFtpDir(devType, kDeviceKindPicture, false);
    // The root already ends in a slash: "/" gives "/a.jpg", while "/X" must become "/X/" to give
    // "/X/a.jpg".
    if (folder != QLatin1String("/"))
        folder += QLatin1Char('/');
    QList<LazyFileObjItem *> items;
    for (const QFileInfo &thumbnail : cachedThumbnails(cacheDir))
        items << remoteItem(thumbnail.fileName(), thumbnail.filePath(), folder + thumbnail.fileName(), true);
    return items;
}

bool AlbumDeviceLink::connectionAnswers() const
{
    // The address is set by the FTP path alone, so with no FTP connection made yet this is false
    // without a ping.
    return !connectedAddress.isEmpty() && m_env.ping(connectedAddress);
}
