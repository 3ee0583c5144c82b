/*
 * Downloads camera files over FTP or MTP, as a batch in DownWorker or singly in
 * downloadSingleFileTask. A batch handles its records in order, reports each saved file with
 * downFtpResult and stops at the first failure or cancel with downFtpInterrupt. The atomic cancel
 * flag is also handed into the running transfer, so a cancel can take effect inside a file.
 */
#include "browsing/downworker.h"

#include "albumparts/albumrules.h"
#include "base/devicefamily.h"
#include "base/systemsettings.h"
#include "browsing/browsinglog.h"
#include "device/ftpclient.h"
#include "device/mtpdevicemanager.h"
#include "filemodel/modeltag.h"

DownWorker::DownWorker(MTPDeviceManager *mtpManager, QObject *parent)
    : QObject(parent)
    , m_mtpManager(mtpManager)
{ }

void DownWorker::downFtpFiles(int transType, const QList<FtpDownInfo> &ftpFileInfos, const QString &nameAndPwd,
                              qlonglong maxDownBytes)
{
    m_cancelFlag = false;
    m_cancelled = false;
    const QString root = m_albumRoot.isEmpty() ? SystemSettings::instance().albumDir() : m_albumRoot;
    for (const FtpDownInfo &info : ftpFileInfos) {
        // A cancel noticed between files is not a failure, so the failed flag is cleared here.
        if (m_cancelFlag) {
            m_failedFlag = false;
            m_cancelled = true;
            emit downFtpInterrupt();
            return;
        }
        // A path in the record wins over one built from the album root; an empty result means the
        // name was refused and ends the run as a failure.
        const QString savePath = info.savePath.isEmpty() ? downloadSavePath(root, info.fileName) : info.savePath;
        if (savePath.isEmpty())
            qCDebug(lcBrowsing) << "DownWorker: camera name refused" << info.fileName;
        if (savePath.isEmpty() || !transfer(transType, info, savePath, nameAndPwd, maxDownBytes)) {
            // Without a slash lastIndexOf gives -1, so mid(0) keeps the whole string; "DCIM/a.jpg"
            // gives "a.jpg".
            m_failedName = info.url.mid(info.url.lastIndexOf(QLatin1Char('/')) + 1);
            m_failedFlag = true;
            // A transfer broken off by a cancel also returns false, so failed and cancelled are
            // then both set.
            m_cancelled = m_cancelFlag;
            emit downFtpInterrupt();
            return;
        }
        emit downFtpResult(info.row, savePath);
    }
}

bool DownWorker::transfer(int transType, const FtpDownInfo &info, const QString &savePath, const QString &nameAndPwd,
                          qlonglong maxDownBytes)
{
    // Any type other than 0 takes the MTP route here, whereas downloadSingleFileTask refuses types
    // other than 0 and 1. The speed cap applies to FTP alone.
    if (transType == 0)
        return ftpDownloadToFile(info.url, nameAndPwd, savePath, &m_cancelFlag, maxDownBytes);
    return m_mtpManager && m_mtpManager->downloadFileCancellable(info.url, savePath, &m_cancelFlag);
}

QPair<bool, int> downloadSingleFileTask(const SingleDownload &download, MTPDeviceManager *mtpManager,
                                        const std::atomic<bool> *cancel)
{
    if (download.transType == 1)
        return { mtpManager && mtpManager->downloadFileCancellable(download.devicePath, download.savePath, cancel), 0 };
    if (download.transType != 0)
        return { false, 0 };
    int code = 0;
    const bool ok = ftpDownloadFile(download.url, download.nameAndPwd, download.savePath,
                                    downloadSpeedLimit(download.devType), code, FtpTransferLimits(), cancel);
    // The stamp needs the finished file, so it follows a successful transfer; its outcome does not
    // change the result.
    if (ok && !isFamilyC640(download.devType))
        ModelTag::stampDownloadedFile(download.savePath, download.devType);
    return { ok, code };
}
