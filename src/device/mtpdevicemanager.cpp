/*
 * Finds files on a portable device by walking folder listings and streams them into local part
 * files. Single downloads go through downloadNamedFile and suffix downloads through
 * downloadFilesBySuffix; both resolve the folder with resolvePath, list it with listObjects and
 * hand the matches to copyObjectToFile. openDevice has to succeed first, because the device id and
 * root id it stores in m_state are what the other steps start from. m_stateMutex covers only that
 * pair and is not held during backend calls.
 */
#include "device/mtpdevicemanager.h"

#include "base/partfile.h"
#include "base/safepath.h"
#include "device/devicelog.h"
#include "platform/libmtpbackend.h"

#include <QMutexLocker>

#include <new>

namespace {

// Bounds of the transfer buffer, whatever chunk size the device reports.
constexpr qint64 kMinChunkBytes = 64 * 1024;
// Caps the memory a copy takes, since the whole buffer is allocated before the first read.
constexpr qint64 kMaxChunkBytes = 8 * 1024 * 1024;

// Stopped is kept apart from Failed so that a cancelled transfer is logged as such; callers of the
// manager see false for both.
enum class CopyResult { Done, Failed, Stopped };

// Reads the stream to its end into the file in chunks of bufferSize bytes; with a flag, stops
// as soon as it reads true after a chunk, the last and a failed one included.
CopyResult copyStream(PartFile &destination, MtpObjectStream &source, qint64 bufferSize,
                      const std::atomic<bool> *cancel)
{
    const std::unique_ptr<char[]> buffer(new (std::nothrow) char[size_t(bufferSize)]);
    if (!buffer) {
        qCDebug(lcDevice) << "Failed to allocate" << bufferSize << "bytes for the temporary transfer buffer";
        return CopyResult::Failed;
    }
    qint64 total = 0;
    for (;;) {
        const qint64 read = source.read(buffer.get(), bufferSize);
        // A count above the buffer size is treated as a failed read, because writing that many
        // bytes would run past the end of the buffer.
        bool ok = read >= 0 && read <= bufferSize;
        if (!ok)
            qCDebug(lcDevice).nospace() << "Failed to read " << bufferSize << " bytes from the source stream";
        else if (read > 0)
            ok = destination.write(buffer.get(), read) == read;
        // Tested before ok and before the end of the stream, so a flag set during the final read
        // still gives Stopped and the finished part file is not committed.
        if (cancel && cancel->load())
            return CopyResult::Stopped;
        if (!ok)
            return CopyResult::Failed;
        // Zero bytes mark the end of the stream. An empty object gets here on its first read and
        // counts as Done, which leaves an empty local file.
        if (read == 0)
            break;
        total += read;
    }
    qCDebug(lcDevice) << "copied" << total << "bytes";
    return CopyResult::Done;
}

} // namespace

MTPDeviceManager::MTPDeviceManager(QObject *parent)
    : MTPDeviceManager(std::make_unique<LibMtpBackend>(), parent)
{ }

MTPDeviceManager::MTPDeviceManager(std::unique_ptr<MtpBackend> backend, QObject *parent)
    : QObject(parent)
    , m_backend(std::move(backend))
{ }

MTPDeviceManager::~MTPDeviceManager()
{
    m_backend->close();
}

QVector<MtpDeviceInfo> MTPDeviceManager::listDevices()
{
    QVector<MtpDeviceInfo> devices;
    for (const MtpDeviceEntry &entry : m_backend->devices())
        devices.append(mtpDeviceInfo(entry.id, entry.friendlyName));
    return devices;
}

bool MTPDeviceManager::openDevice(const QString &id)
{
    {
        // The state is emptied before the device is closed, so another thread sees no open device
        // rather than the id of one that is going away. It also stays empty when opening fails
        // below.
        QMutexLocker lock(&m_stateMutex);
        m_state = {};
    }
    m_backend->close();

    MtpClientInfo client;
    client.name = QStringLiteral("Qt MTP Client");
    client.majorVersion = 1;
    MtpOpenResult result = m_backend->open(id, client, MtpAccess::ReadWrite);
    if (result == MtpOpenResult::AccessDenied) {
        qCDebug(lcDevice) << "full access refused, opening read-only";
        result = m_backend->open(id, client, MtpAccess::ReadOnly);
    }
    if (result != MtpOpenResult::Opened) {
        m_backend->close();
        return false;
    }
    // Fetched before the lock is taken, so readers of the state do not wait for the device. Id and
    // root are then stored together.
    const QString root = m_backend->firstStorageId();
    QMutexLocker lock(&m_stateMutex);
    m_state = { id, root };
    return true;
}

bool MTPDeviceManager::downloadFile(const QString &devicePath, const QString &localPath)
{
    return downloadNamedFile(devicePath, localPath, nullptr);
}

bool MTPDeviceManager::downloadFileCancellable(const QString &devicePath, const QString &localPath,
                                               const std::atomic<bool> *cancel)
{
    return downloadNamedFile(devicePath, localPath, cancel);
}

bool MTPDeviceManager::downloadFilesBySuffix(const QString &deviceFolder, const QString &localDir,
                                             const QString &suffix)
{
    // The added "/" makes the last folder a segment of its own, since resolvePath ignores the text
    // after the last slash. A path that already ends in one, such as "/DCIM/", becomes "/DCIM//",
    // and the empty segment ends the walk at DCIM.
    const QString folderId = resolvePath(deviceFolder + QLatin1Char('/'));
    // Must not go on with an empty id, because listObjects would take it as the root and copy the
    // root's files.
    if (folderId.isEmpty())
        return false;
    for (const MtpObjectInfo &object : listObjects(folderId)) {
        if (object.isFolder || !object.name.endsWith(suffix))
            continue;
        const QString localPath = childPathInFolder(localDir, object.name);
        if (localPath.isEmpty()) {
            qCDebug(lcDevice) << "object name is no plain file name" << object.name;
            continue;
        }
        // The result is dropped on purpose: one file that fails must not keep the remaining ones
        // from being copied.
        copyObjectToFile(object, localPath, nullptr);
    }
    return true;
}

QString MTPDeviceManager::resolvePath(const QString &path)
{
    const OpenState state = openState();
    if (state.deviceId.isEmpty())
        return {};
    QString current = state.rootId;
    // The first character is skipped without being looked at. For "/DCIM/100/a.jpg" the loop looks
    // up "DCIM" and then "100" inside it, and returns the id of "100"; "a.jpg" has no slash after
    // it. A path without further slashes gives the root.
    int segmentStart = 1;
    for (int slash = path.indexOf(QLatin1Char('/'), segmentStart); slash >= 0;
         slash = path.indexOf(QLatin1Char('/'), segmentStart)) {
        const QString segment = path.mid(segmentStart, slash - segmentStart);
        if (segment.isEmpty())
            break;
        QString next;
        for (const MtpObjectInfo &child : listObjects(current)) {
            if (child.isFolder && child.name == segment) {
                next = child.id;
                break;
            }
        }
        // A folder whose listing failed looks the same as one without the segment, because
        // enumerateChildren returns an empty list for both.
        if (next.isEmpty())
            return {};
        current = next;
        segmentStart = slash + 1;
    }
    return current;
}

QVector<MtpObjectInfo> MTPDeviceManager::listObjects(const QString &folderId)
{
    const OpenState state = openState();
    if (state.deviceId.isEmpty())
        return {};
    return enumerateChildren(folderId.isEmpty() ? state.rootId : folderId);
}

QString MTPDeviceManager::currentDeviceId() const
{
    return openState().deviceId;
}

QString MTPDeviceManager::rootId() const
{
    return openState().rootId;
}

// Hands out a copy made under the lock, so id and root belong to the same opened device and the
// lock is free again before the caller talks to the backend.
MTPDeviceManager::OpenState MTPDeviceManager::openState() const
{
    QMutexLocker lock(&m_stateMutex);
    return m_state;
}

QVector<MtpObjectInfo> MTPDeviceManager::enumerateChildren(const QString &parentId)
{
    qCDebug(lcDevice) << "enumerate" << parentId;
    std::optional<QVector<MtpObjectInfo>> children = m_backend->children(parentId);
    if (!children) {
        qCDebug(lcDevice) << "! Failed to get IEnumPortableDeviceObjectIDs from IPortableDeviceContent";
        return {};
    }
    return *children;
}

bool MTPDeviceManager::downloadNamedFile(const QString &devicePath, const QString &localPath,
                                         const std::atomic<bool> *cancel)
{
    const QString folderId = resolvePath(devicePath);
    if (folderId.isEmpty())
        return false;
    // Objects whose name could not be read have an empty one and never match.
    const QString fileName = devicePath.mid(devicePath.lastIndexOf(QLatin1Char('/')) + 1);
    if (fileName.isEmpty())
        return false;
    for (const MtpObjectInfo &object : listObjects(folderId)) {
        if (object.name == fileName)
            return copyObjectToFile(object, localPath, cancel);
    }
    return false;
}

bool MTPDeviceManager::copyObjectToFile(const MtpObjectInfo &object, const QString &localPath,
                                        const std::atomic<bool> *cancel)
{
    if (openState().deviceId.isEmpty())
        return false;
    // Opened before the part file, so an object that cannot be read creates nothing on the local
    // disk.
    const std::unique_ptr<MtpObjectStream> stream = m_backend->openStream(object.id);
    if (!stream) {
        qCDebug(lcDevice) << "Failed to get IStream (representing object data on the device) from "
                             "IPortableDeviceResources";
        return false;
    }
    PartFile target(localPath);
    if (!target.open(QIODevice::WriteOnly)) {
        qCDebug(lcDevice) << "Failed to create a file named" << object.name << "to transfer object" << object.id;
        return false;
    }
    // Keeps the device's preferred size within the bounds: 0 becomes 65536, 262144 stays as it is
    // and 16 MiB is cut to 8 MiB.
    const qint64 bufferSize = qBound(kMinChunkBytes, stream->preferredChunkSize(), kMaxChunkBytes);
    const CopyResult result = copyStream(target, *stream, bufferSize, cancel);
    if (result == CopyResult::Stopped) {
        qCDebug(lcDevice) << "transfer cancelled" << object.id;
        return false;
    }
    // commit runs only after a complete copy, as the left side of the || ends the test for a
    // failed one. The early returns leave target uncommitted, so localPath is not replaced.
    if (result == CopyResult::Failed || !target.commit()) {
        qCDebug(lcDevice) << "Failed to transfer object from device";
        return false;
    }
    return true;
}
