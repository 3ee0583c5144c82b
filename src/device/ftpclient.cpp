#include "device/ftpclient.h"

#include "base/partfile.h"
#include "base/safepath.h"
#include "device/devicelog.h"

#include <QFile>
#include <QSet>
#include <QUrl>
#include <QVector>

#include <curl/curl.h>

#include <algorithm>
#include <climits>
#include <memory>

namespace {

// Result code of a call that could not make a transfer handle.
constexpr int kNoHandleCode = 1;
const QString kStampFormat = QStringLiteral("yyyyMMddhhmmss");
constexpr int kStampLength = 14;

// libcurl's global set-up, run once for the process and released at exit.
class CurlGlobal final {
public:
    CurlGlobal() { curl_global_init(CURL_GLOBAL_ALL); }
    ~CurlGlobal() { curl_global_cleanup(); }
    CurlGlobal(const CurlGlobal &) = delete;
    CurlGlobal &operator=(const CurlGlobal &) = delete;
};

using CurlHandle = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;

CurlHandle makeHandle()
{
    static const CurlGlobal global;
    return CurlHandle(curl_easy_init(), &curl_easy_cleanup);
}

void setCommonOptions(CURL *curl, const QString &url, const QString &credentials, const FtpTransferLimits &limits)
{
    curl_easy_setopt(curl, CURLOPT_URL, url.toUtf8().constData());
    curl_easy_setopt(curl, CURLOPT_USERPWD, credentials.toUtf8().constData());
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, limits.connectTimeoutSec);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, limits.lowSpeedBytesPerSec);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, limits.lowSpeedTimeSec);
    // Time-outs without signals, since transfers run on several threads at once.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
}

// Largest listing taken: tens of thousands of camera file names. A longer one fails the call.
constexpr qint64 kMaxListingBytes = 4 * 1024 * 1024;

// A count other than the block's makes libcurl abandon the transfer with CURLE_WRITE_ERROR.
size_t appendToListing(char *data, size_t size, size_t count, void *target)
{
    auto *listing = static_cast<QByteArray *>(target);
    const size_t bytes = size * count;
    if (bytes > size_t(kMaxListingBytes - listing->size())) {
        qCDebug(lcDevice) << "listing larger than" << kMaxListingBytes << "bytes";
        return 0;
    }
    listing->append(data, static_cast<int>(bytes));
    return bytes;
}

CURLcode listFolder(CURL *curl, QByteArray &listing)
{
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, appendToListing);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &listing);
    curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, "NLST");
    const CURLcode result = curl_easy_perform(curl);
    if (result != CURLE_OK)
        qCDebug(lcDevice) << "curl told us" << result;
    return result;
}

// Write target of one download: the data goes to a part file beside the local path, created when
// the first block arrives and renamed over the local path only once the transfer succeeded.
class DownloadTarget final {
public:
    DownloadTarget(const QString &localPath, const std::atomic<bool> *cancel)
        : m_file(localPath)
        , m_cancel(cancel)
    { }

    // A count other than the block's makes libcurl abandon the transfer.
    size_t write(const char *data, size_t bytes)
    {
        if (m_cancel && m_cancel->load()) {
            qCDebug(lcDevice) << "my_fwrite" << true;
            return 0;
        }
        if (!m_file.isOpen() && !m_file.open(QIODevice::WriteOnly))
            return 0;
        const qint64 written = m_file.write(data, static_cast<qint64>(bytes));
        return written < 0 ? 0 : static_cast<size_t>(written);
    }

    // Moves the finished file into place; a transfer without data gives an empty file.
    bool commit() { return (m_file.isOpen() || m_file.open(QIODevice::WriteOnly)) && m_file.commit(); }

    static size_t writeCallback(char *data, size_t size, size_t count, void *target)
    {
        return static_cast<DownloadTarget *>(target)->write(data, size * count);
    }

    // libcurl calls this about once a second even while it holds back reading for the speed
    // limit, so a cancel also ends a transfer that receives no block for a while.
    static int progressCallback(void *target, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
    {
        const std::atomic<bool> *cancel = static_cast<DownloadTarget *>(target)->m_cancel;
        return cancel && cancel->load() ? 1 : 0;
    }

private:
    PartFile m_file;
    const std::atomic<bool> *const m_cancel;
};

CURLcode downloadOne(CURL *curl, const QByteArray &fileUrl, const QString &localPath, const std::atomic<bool> *cancel)
{
    DownloadTarget part(localPath, cancel);
    curl_easy_setopt(curl, CURLOPT_URL, fileUrl.constData());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &DownloadTarget::writeCallback);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &part);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &DownloadTarget::progressCallback);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &part);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, cancel ? 0L : 1L);
    const CURLcode result = curl_easy_perform(curl);
    if (result != CURLE_OK)
        return result;
    return part.commit() ? CURLE_OK : CURLE_WRITE_ERROR;
}

int downloadSingle(const QString &fileUrl, const QString &credentials, const QString &localPath,
                   const std::atomic<bool> *cancel, qint64 maxRecvBytesPerSec, const FtpTransferLimits &limits)
{
    const CurlHandle curl = makeHandle();
    if (!curl)
        return kNoHandleCode;
    setCommonOptions(curl.get(), fileUrl, credentials, limits);
    curl_easy_setopt(curl.get(), CURLOPT_MAX_RECV_SPEED_LARGE, static_cast<curl_off_t>(maxRecvBytesPerSec));
    return downloadOne(curl.get(), fileUrl.toUtf8(), localPath, cancel);
}

// The local path of a listing entry, or an empty text when no file of the folder can have its
// name: not a plain base name, or longer than the file system's limit on a name.
QString localPathFor(const QString &localFolder, const QString &name)
{
    const QString path = childPathInFolder(localFolder, name);
    if (path.isEmpty()) {
        qCInfo(lcDevice) << "listing entry skipped, no plain file name:" << name;
        return {};
    }
    if (QFile::encodeName(name).size() > NAME_MAX) {
        qCInfo(lcDevice) << "listing entry skipped, name longer than" << NAME_MAX << "bytes:" << name;
        return {};
    }
    return path;
}

} // namespace

// libcurl turns the CRLF line ends of ASCII listings into LF on this platform; both are taken.
QStringList ftpListingNames(const QByteArray &listing)
{
    QStringList names;
    // The whole buffer: the QByteArray overload would end the text at a NUL inside an entry.
    for (QString line : QString::fromUtf8(listing.constData(), listing.size()).split(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (!line.isEmpty())
            names.append(line);
    }
    return names;
}

QStringList ftpSubfolderNames(const QStringList &entries)
{
    QStringList folders;
    for (const QString &entry : entries) {
        if (entry.contains(QLatin1Char('.')))
            continue;
        if (entry.startsWith(QLatin1Char('d')))
            folders.append(entry.mid(entry.lastIndexOf(QLatin1Char(' ')) + 1));
        else
            folders.append(entry);
    }
    return folders;
}

QStringList ftpFolderDownloadOrder(const QStringList &entries, const QString &suffix, const QString &prefix,
                                   const QDateTime &now)
{
    struct Stamped {
        QDateTime stamp;
        QString name;
    };
    QVector<Stamped> taken;
    QSet<QString> seen;
    for (const QString &name : entries) {
        if (!name.endsWith(suffix) || (!prefix.isEmpty() && !name.startsWith(prefix)) || seen.contains(name))
            continue;
        seen.insert(name);
        const int stampStart = name.size() - suffix.size() - kStampLength;
        taken.append(
            { stampStart < 0 ? now : QDateTime::fromString(name.mid(stampStart, kStampLength), kStampFormat), name });
    }
    std::sort(taken.begin(), taken.end(), [](const Stamped &a, const Stamped &b) {
        if (a.stamp.isValid() != b.stamp.isValid())
            return a.stamp.isValid();
        if (a.stamp.isValid() && a.stamp != b.stamp)
            return a.stamp < b.stamp;
        return a.name < b.name;
    });
    QStringList names;
    for (const Stamped &entry : qAsConst(taken))
        names.append(entry.name);
    return names;
}

QStringList ftpListSubfolders(const QString &folderUrl, const QString &credentials, const FtpTransferLimits &limits)
{
    const CurlHandle curl = makeHandle();
    if (!curl)
        return {};
    setCommonOptions(curl.get(), folderUrl, credentials, limits);
    QByteArray listing;
    if (listFolder(curl.get(), listing) != CURLE_OK)
        return {};
    return ftpSubfolderNames(ftpListingNames(listing));
}

bool ftpDownloadFile(const QString &fileUrl, const QString &credentials, const QString &localPath,
                     qint64 maxRecvBytesPerSec, int &resultCode, const FtpTransferLimits &limits,
                     const std::atomic<bool> *cancel)
{
    resultCode = downloadSingle(fileUrl, credentials, localPath, cancel, maxRecvBytesPerSec, limits);
    return resultCode == CURLE_OK;
}

bool ftpDownloadToFile(const QString &fileUrl, const QString &credentials, const QString &localPath,
                       const std::atomic<bool> *cancel, qint64 maxRecvBytesPerSec, const FtpTransferLimits &limits)
{
    return downloadSingle(fileUrl, credentials, localPath, cancel, maxRecvBytesPerSec, limits) == CURLE_OK;
}

int ftpDownloadFolderFiles(const QString &folderUrl, const QString &credentials, const QString &localFolder,
                           const QString &suffix, const QString &prefix, FtpFolderDownloadReport *report,
                           const FtpTransferLimits &limits)
{
    const CurlHandle curl = makeHandle();
    if (!curl)
        return kNoHandleCode;
    qCDebug(lcDevice) << "url" << QUrl(folderUrl).toDisplayString(QUrl::RemoveUserInfo);
    setCommonOptions(curl.get(), folderUrl, credentials, limits);
    QByteArray listing;
    const CURLcode listed = listFolder(curl.get(), listing);
    if (listed != CURLE_OK)
        return listed;

    // The handle keeps its control connection; the "NLST" request only affects listings.
    FtpFolderDownloadReport done;
    const QStringList names
        = ftpFolderDownloadOrder(ftpListingNames(listing), suffix, prefix, QDateTime::currentDateTime());
    for (const QString &name : names) {
        const QString localPath = localPathFor(localFolder, name);
        if (localPath.isEmpty()) {
            done.skippedNames.append(name);
            continue;
        }
        const CURLcode result
            = downloadOne(curl.get(), folderUrl.toUtf8() + QUrl::toPercentEncoding(name), localPath, nullptr);
        if (result != CURLE_OK) {
            qCDebug(lcDevice) << "file res" << result;
            done.failedName = name;
            done.failedCode = result;
            break;
        }
        ++done.fetchedCount;
    }
    if (report)
        *report = done;
    return CURLE_OK;
}
