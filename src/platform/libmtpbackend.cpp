/*
 * Reaches portable devices through libmtp, with the open device kept in a Session that the backend
 * and its streams share. The methods that touch the device lock the session's mutex first, so a
 * listing, a read and a close from different threads take turns. Objects travel as text ids that
 * parseObjectId splits into the numbers libmtp wants. A stream keeps the session alive but not the
 * device: once the backend closes or opens again, reads that need the device fail.
 */
#include "platform/libmtpbackend.h"

#include "platform/platformlog.h"

#include <QMutex>
#include <QMutexLocker>

#include <libmtp.h>

#include <cstdlib>
#include <limits>
#include <mutex>

namespace {

// libmtp states no chunk size of its own; one partial-object request of this size is a good
// trade between round trips and memory.
constexpr qint64 kPreferredChunkBytes = 1024 * 1024;

// Object ids are "<storage>" for a storage and "<storage>:<object>" for objects inside one.
struct ObjectRef {
    quint32 storageId = 0;
    quint32 objectId = LIBMTP_FILES_AND_FOLDERS_ROOT;
    bool valid = false;
};

// "65537" gives storage 65537 with the root as object, and "65537:42" object 42 in it. Empty text,
// letters, a number beyond 32 bits or a second colon leave valid false, and then the other fields
// mean nothing.
ObjectRef parseObjectId(const QString &id)
{
    ObjectRef ref;
    const QStringList parts = id.split(QLatin1Char(':'));
    if (parts.size() > 2)
        return ref;
    bool storageOk = false;
    ref.storageId = parts.at(0).toUInt(&storageOk);
    bool objectOk = true;
    if (parts.size() == 2)
        ref.objectId = parts.at(1).toUInt(&objectOk);
    ref.valid = storageOk && objectOk;
    return ref;
}

QString objectIdText(quint32 storageId, quint32 objectId)
{
    return QStringLiteral("%1:%2").arg(storageId).arg(objectId);
}

// Vendor 0x12ab, product 0x34, bus 1 and device 7 give usb#vid_12ab&pid_0034#1-7. Bus and device
// number tell two devices of one model apart. open rebuilds this text to find the device that
// devices() listed.
QString deviceIdText(const LIBMTP_raw_device_t &raw)
{
    return QString::asprintf("usb#vid_%04x&pid_%04x#%u-%u", raw.device_entry.vendor_id, raw.device_entry.product_id,
                             raw.bus_location, unsigned(raw.devnum));
}

QString friendlyNameOf(const LIBMTP_raw_device_t &raw)
{
    QStringList parts;
    for (const char *text : { raw.device_entry.vendor, raw.device_entry.product }) {
        if (text && *text)
            parts.append(QString::fromUtf8(text));
    }
    return parts.join(QLatin1Char(' '));
}

// Owns the array that libmtp allocates. The detection's status is not kept: the members are null
// and 0 before the constructor body runs, so without a result loops see an empty list and free
// gets null.
struct RawDeviceList {
    RawDeviceList() { LIBMTP_Detect_Raw_Devices(&devices, &count); }
    ~RawDeviceList() { std::free(devices); }
    RawDeviceList(const RawDeviceList &) = delete;
    RawDeviceList &operator=(const RawDeviceList &) = delete;

    LIBMTP_raw_device_t *devices = nullptr;
    int count = 0;
};

void initLibMtpOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { LIBMTP_Init(); });
}

} // namespace

struct LibMtpBackend::Session {
    ~Session() { release(); }

    // The caller holds the mutex, except in the destructor, when no one else has the session any
    // more. The generation rises even if no device was open.
    void release()
    {
        if (device)
            LIBMTP_Release_Device(device);
        device = nullptr;
        ++generation;
    }

    QMutex mutex;
    LIBMTP_mtpdevice_t *device = nullptr;
    // Counts closes, so a stream never reads from a device opened after its own.
    quint64 generation = 0;
};

class LibMtpBackend::Stream final : public MtpObjectStream {
public:
    Stream(std::shared_ptr<Session> session, quint64 generation, quint32 objectId, quint64 size)
        : m_session(std::move(session))
        , m_generation(generation)
        , m_objectId(objectId)
        , m_size(size)
    { }

    qint64 preferredChunkSize() const override { return kPreferredChunkBytes; }

    qint64 read(char *buffer, qint64 maxBytes) override
    {
        if (maxBytes <= 0)
            return maxBytes < 0 ? -1 : 0;
        // The end is known from the size alone, so a finished stream returns 0 even after its
        // device was closed.
        if (m_offset >= m_size)
            return 0;
        // An object of 2621440 bytes read with 1 MiB buffers is asked for in 1048576, 1048576 and
        // 524288 bytes; the next read returns 0.
        const quint64 wanted
            = std::min<quint64>({ quint64(maxBytes), m_size - m_offset, quint64(std::numeric_limits<quint32>::max()) });
        // Held through the transfer, so close cannot release the device while libmtp is using it.
        QMutexLocker lock(&m_session->mutex);
        if (!m_session->device || m_session->generation != m_generation)
            return -1;
        unsigned char *data = nullptr;
        unsigned int got = 0;
        const int result
            = LIBMTP_GetPartialObject(m_session->device, m_objectId, m_offset, quint32(wanted), &data, &got);
        if (result != 0 || got == 0 || got > wanted) {
            // A device that ends before the size it listed has not given the whole object.
            qCDebug(lcPlatform) << "partial object read failed" << m_objectId << m_offset << result << got;
            LIBMTP_Clear_Errorstack(m_session->device);
            std::free(data);
            return -1;
        }
        std::copy_n(data, got, buffer);
        std::free(data);
        // A short answer is no error: the next read asks from where this one stopped.
        m_offset += got;
        return qint64(got);
    }

private:
    const std::shared_ptr<Session> m_session;
    const quint64 m_generation;
    const quint32 m_objectId;
    const quint64 m_size;
    quint64 m_offset = 0;
};

LibMtpBackend::LibMtpBackend()
    : m_session(std::make_shared<Session>())
{
    initLibMtpOnce();
}

LibMtpBackend::~LibMtpBackend()
{
    close();
}

QVector<MtpDeviceEntry> LibMtpBackend::devices()
{
    QMutexLocker lock(&m_session->mutex);
    const RawDeviceList raw;
    QVector<MtpDeviceEntry> entries;
    for (int i = 0; i < raw.count; ++i)
        entries.append({ deviceIdText(raw.devices[i]), friendlyNameOf(raw.devices[i]) });
    return entries;
}

// The client info and the access mode are ignored, so a device opens the same way for each mode.
MtpOpenResult LibMtpBackend::open(const QString &deviceId, const MtpClientInfo &, MtpAccess)
{
    QMutexLocker lock(&m_session->mutex);
    // The previous device goes first, even if the new one then turns out not to be attached.
    m_session->release();
    const RawDeviceList raw;
    for (int i = 0; i < raw.count; ++i) {
        if (deviceIdText(raw.devices[i]) != deviceId)
            continue;
        // Uncached skips reading the whole object list at open, and libmtp's per-folder listing in
        // children works only on a device opened so.
        m_session->device = LIBMTP_Open_Raw_Device_Uncached(&raw.devices[i]);
        if (!m_session->device)
            return MtpOpenResult::Failed;
        // Not fatal: the device stays open, and firstStorageId copes with a missing storage list.
        if (LIBMTP_Get_Storage(m_session->device, LIBMTP_STORAGE_SORTBY_NOTSORTED) != 0)
            LIBMTP_Clear_Errorstack(m_session->device);
        return MtpOpenResult::Opened;
    }
    qCDebug(lcPlatform) << "portable device is not attached" << deviceId;
    return MtpOpenResult::Failed;
}

void LibMtpBackend::close()
{
    QMutexLocker lock(&m_session->mutex);
    m_session->release();
}

QString LibMtpBackend::firstStorageId()
{
    QMutexLocker lock(&m_session->mutex);
    if (!m_session->device || !m_session->device->storage)
        return {};
    return QString::number(m_session->device->storage->id);
}

std::optional<QVector<MtpObjectInfo>> LibMtpBackend::children(const QString &parentId)
{
    const ObjectRef parent = parseObjectId(parentId);
    if (!parent.valid)
        return std::nullopt;
    QMutexLocker lock(&m_session->mutex);
    LIBMTP_mtpdevice_t *device = m_session->device;
    if (!device)
        return std::nullopt;
    // Old errors would make an empty folder look like a failed listing below.
    LIBMTP_Clear_Errorstack(device);
    LIBMTP_file_t *files = LIBMTP_Get_Files_And_Folders(device, parent.storageId, parent.objectId);
    // An empty folder and a failed listing both give no list; only the error stack tells them apart.
    if (!files && LIBMTP_Get_Errorstack(device)) {
        LIBMTP_Clear_Errorstack(device);
        return std::nullopt;
    }
    QVector<MtpObjectInfo> objects;
    while (files) {
        LIBMTP_file_t *const file = files;
        files = file->next;
        MtpObjectInfo info;
        info.id = objectIdText(file->storage_id, file->item_id);
        // Objects at the top of a storage get the plain storage id as parent, the form
        // firstStorageId returns: parent 0 in storage 65537 becomes "65537", parent 12 "65537:12".
        info.parentId = file->parent_id == 0 || file->parent_id == LIBMTP_FILES_AND_FOLDERS_ROOT
            ? QString::number(file->storage_id)
            : objectIdText(file->storage_id, file->parent_id);
        info.name = file->filename ? QString::fromUtf8(file->filename) : QString();
        info.isFolder = file->filetype == LIBMTP_FILETYPE_FOLDER;
        info.size = file->filesize;
        objects.append(info);
        LIBMTP_destroy_file_t(file);
    }
    return objects;
}

std::unique_ptr<MtpObjectStream> LibMtpBackend::openStream(const QString &objectId)
{
    const ObjectRef object = parseObjectId(objectId);
    if (!object.valid || object.objectId == LIBMTP_FILES_AND_FOLDERS_ROOT)
        return nullptr;
    QMutexLocker lock(&m_session->mutex);
    LIBMTP_mtpdevice_t *device = m_session->device;
    if (!device)
        return nullptr;
    if (!LIBMTP_Check_Capability(device, LIBMTP_DEVICECAP_GetPartialObject)) {
        qCDebug(lcPlatform) << "portable device cannot read partial objects";
        return nullptr;
    }
    LIBMTP_file_t *file = LIBMTP_Get_Filemetadata(device, object.objectId);
    if (!file) {
        LIBMTP_Clear_Errorstack(device);
        return nullptr;
    }
    const bool isFolder = file->filetype == LIBMTP_FILETYPE_FOLDER;
    const quint64 size = file->filesize;
    LIBMTP_destroy_file_t(file);
    if (isFolder)
        return nullptr;
    // Still under the lock, so the generation belongs to the device that was just asked.
    return std::make_unique<Stream>(m_session, m_session->generation, object.objectId, size);
}
