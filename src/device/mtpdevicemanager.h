#pragma once

// The album's access to a camera's storage over MTP: lists the portable devices, opens one,
// resolves "/"-separated folder paths on its first storage and copies device files into local
// files. The album builds one manager on the GUI thread; its download worker calls
// downloadFileCancellable from its own thread. Callers run one operation at a time; the open
// device's id and root are guarded, and the backend serialises its own calls.
//
// A copy goes to a part file beside the local path (base/partfile.h) and is renamed over the local
// path only once complete; a failed or cancelled copy removes the part file and leaves an existing
// local file as it was.

#include "device/mtpdeviceinfo.h"
#include "platform/mtpbackend.h"

#include <QMutex>
#include <QObject>
#include <QString>
#include <QVector>

#include <atomic>
#include <memory>

class MTPDeviceManager final : public QObject {
    Q_OBJECT

public:
    // Over libmtp.
    explicit MTPDeviceManager(QObject *parent = nullptr);
    explicit MTPDeviceManager(std::unique_ptr<MtpBackend> backend, QObject *parent = nullptr);
    ~MTPDeviceManager() override;

    // The attached devices in the system's order.
    QVector<MtpDeviceInfo> listDevices();
    // Closes the open device, then opens the one with this id, read-only when full access is
    // refused. True when it is open; its first storage is then the root of every path.
    bool openDevice(const QString &id);
    // Copies the file of the device path (its folder resolved as resolvePath does, the name after
    // its last "/") to localPath. False when nothing matches or the copy fails.
    bool downloadFile(const QString &devicePath, const QString &localPath);
    // The same; the copy stops, with false, when the flag reads true after any chunk. The flag
    // is written by another thread.
    bool downloadFileCancellable(const QString &devicePath, const QString &localPath, const std::atomic<bool> *cancel);
    // Copies every file (not folder) of the device folder whose name ends with suffix
    // (case-sensitive) into localDir under its name, replacing a local file of that name. A name
    // that is no plain file name is skipped; a failed copy does not stop the others. False only
    // when the folder cannot be resolved.
    bool downloadFilesBySuffix(const QString &deviceFolder, const QString &localDir, const QString &suffix);

    // The folder id of a path read from its second character: each segment followed by "/"
    // names a child folder of the previous one (the first listed of equal names), the text after
    // the last "/" is not looked up and an empty segment ends the walk. Empty when a segment is
    // missing or no device is open.
    QString resolvePath(const QString &path);
    // The children of the folder, of the root when folderId is empty; empty when no device is open.
    QVector<MtpObjectInfo> listObjects(const QString &folderId);

    // Empty when no device is open.
    QString currentDeviceId() const;
    QString rootId() const;

private:
    struct OpenState {
        QString deviceId;
        QString rootId;
    };

    OpenState openState() const;
    QVector<MtpObjectInfo> enumerateChildren(const QString &parentId);
    bool downloadNamedFile(const QString &devicePath, const QString &localPath, const std::atomic<bool> *cancel);
    bool copyObjectToFile(const MtpObjectInfo &object, const QString &localPath, const std::atomic<bool> *cancel);

    const std::unique_ptr<MtpBackend> m_backend;
    mutable QMutex m_stateMutex;
    OpenState m_state;
};
