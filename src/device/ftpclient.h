#pragma once

// FTP client of the camera folders on libcurl: listings, single downloads and folder downloads.
// The functions keep no state, block their calling thread and may run on several threads at
// once; each call uses its own transfer handle. Credentials are "user:password" and are never
// logged.

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <atomic>

// Time limits of every transfer.
struct FtpTransferLimits {
    long connectTimeoutSec = 5;
    // A transfer slower than lowSpeedBytesPerSec for lowSpeedTimeSec ends with a failure.
    long lowSpeedBytesPerSec = 1;
    long lowSpeedTimeSec = 30;
};

// What a folder download did with the files of its listing.
struct FtpFolderDownloadReport {
    int fetchedCount = 0; // files stored in the local folder
    QString failedName; // the file whose transfer failed and stopped the download; empty when none
    int failedCode = 0; // its libcurl result code
    QStringList skippedNames; // entries no local file can be named after, in download order
};

// The entries of an "NLST" answer: UTF-8 lines ending in "\r\n" or "\n", empty lines dropped.
QStringList ftpListingNames(const QByteArray &listing);
// The entries without a "." (the camera's folders); of a long-listing line starting with "d",
// the text after its last space.
QStringList ftpSubfolderNames(const QStringList &entries);
// The names a folder download fetches, in the order it fetches them: those ending with the
// suffix and, when the prefix is not empty, starting with it (case-sensitive), each once,
// oldest first by the "yyyyMMddhhmmss" local time stamp right before the suffix, equal stamps
// by name. A name too short for a stamp takes the time now; names whose stamp is not a valid
// date-time come last.
QStringList ftpFolderDownloadOrder(const QStringList &entries, const QString &suffix, const QString &prefix,
                                   const QDateTime &now);

// Listings longer than 4 MiB fail (CURLE_WRITE_ERROR), whatever the peer goes on sending.

// The sub-folders of the folder URL (ending in "/"), in listing order; empty when the transfer fails.
QStringList ftpListSubfolders(const QString &folderUrl, const QString &credentials,
                              const FtpTransferLimits &limits = FtpTransferLimits());

// Downloads the file URL to localPath through a part file beside it (base/partfile.h), renamed
// over localPath on success; a zero-byte remote file gives an empty local file. On failure the
// local file is left as it was and the part file is gone. maxRecvBytesPerSec 0 is unlimited.
// resultCode is libcurl's code (0 on success, 1 when no transfer handle could be made). The
// download is abandoned as soon as cancel, when given and written by another thread, reads true.
bool ftpDownloadFile(const QString &fileUrl, const QString &credentials, const QString &localPath,
                     qint64 maxRecvBytesPerSec, int &resultCode, const FtpTransferLimits &limits = FtpTransferLimits(),
                     const std::atomic<bool> *cancel = nullptr);
// The same download, abandoned (false) as soon as cancel, written by another thread, reads true.
bool ftpDownloadToFile(const QString &fileUrl, const QString &credentials, const QString &localPath,
                       const std::atomic<bool> *cancel, qint64 maxRecvBytesPerSec,
                       const FtpTransferLimits &limits = FtpTransferLimits());

// Downloads the files of the folder URL chosen by ftpFolderDownloadOrder into localFolder under
// their names, over one control connection; the first failed file stops the download. Listing
// entries that are not plain base names or are longer than a local file name may be (NAME_MAX
// bytes) are skipped: logged, named in the report, never fetched. Returns libcurl's code of the
// listing (0 when the folder was listed, whatever happened to the files; 1 when no transfer handle
// could be made); the report, when given, tells what happened to the files.
int ftpDownloadFolderFiles(const QString &folderUrl, const QString &credentials, const QString &localFolder,
                           const QString &suffix, const QString &prefix, FtpFolderDownloadReport *report = nullptr,
                           const FtpTransferLimits &limits = FtpTransferLimits());
