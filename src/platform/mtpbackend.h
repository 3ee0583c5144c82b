#pragma once

// Access to the storage of portable (MTP) devices: the few operations the device manager needs,
// behind one interface with a libmtp backend and an in-memory fake.

#include <QString>
#include <QVector>

#include <memory>
#include <optional>

// One attached portable device.
struct MtpDeviceEntry {
    // "usb#vid_%04x&pid_%04x#<bus>-<device>"; the argument of MtpBackend::open.
    QString id;
    // Empty when the device gives none.
    QString friendlyName;
};

// One object (file or folder) on the open device. Ids are opaque texts of the backend.
struct MtpObjectInfo {
    QString id;
    QString parentId; // empty when not reported
    QString name; // empty when not reported
    bool isFolder = false; // storages and other functional objects are no folders
    quint64 size = 0; // bytes; 0 when not reported
};

// What a backend that identifies its client tells the device.
struct MtpClientInfo {
    QString name;
    quint32 majorVersion = 0;
    quint32 minorVersion = 0;
    quint32 revision = 0;
};

enum class MtpAccess { ReadWrite, ReadOnly };

enum class MtpOpenResult { Opened, AccessDenied, Failed };

// A read stream on the content of one object.
class MtpObjectStream {
public:
    virtual ~MtpObjectStream() = default;
    // The read size the device prefers, in bytes, as reported (callers clamp it).
    virtual qint64 preferredChunkSize() const = 0;
    // Reads up to maxBytes into buffer: the count read, 0 at the end, -1 on failure.
    virtual qint64 read(char *buffer, qint64 maxBytes) = 0;
};

// One device is open at a time. A stream reads only while the device it came from stays open.
class MtpBackend {
public:
    virtual ~MtpBackend() = default;
    // The attached devices in the system's order; empty when none or on failure.
    virtual QVector<MtpDeviceEntry> devices() = 0;
    // Opens the device by its id, closing the one that was open. A backend without access modes
    // opens both the same way; one without client identities ignores the client.
    virtual MtpOpenResult open(const QString &deviceId, const MtpClientInfo &client, MtpAccess access) = 0;
    virtual void close() = 0;
    // The id of the open device's first storage; empty when there is none or no device is open.
    virtual QString firstStorageId() = 0;
    // The children of a storage or folder in device order; nullopt when they cannot be listed.
    virtual std::optional<QVector<MtpObjectInfo>> children(const QString &parentId) = 0;
    // A stream on the object's content; null when it cannot be read.
    virtual std::unique_ptr<MtpObjectStream> openStream(const QString &objectId) = 0;
};
