#pragma once

// An in-memory portable device for tests: a tree of storages, folders and files with scripted
// open refusals, failing streams, the chunk size the device reports and cancel points. Used from
// one thread at a time.

#include "platform/mtpbackend.h"

#include <QByteArray>
#include <QHash>

#include <atomic>

class FakeMtpBackend final : public MtpBackend {
public:
    // How an open of a listed device answers.
    enum class OpenScript {
        Opens,
        DeniesReadWrite, // refuses full access, opens read-only
        DeniesAll, // refuses every access
        Fails, // any other failure
    };

    void addDevice(const QString &id, const QString &friendlyName, OpenScript script = OpenScript::Opens);
    // Each add returns the new object's id. Storages are listed in the order they are added.
    QString addStorage(const QString &name);
    QString addFolder(const QString &parentId, const QString &name);
    QString addFile(const QString &parentId, const QString &name, const QByteArray &content);
    // Read number readNumber (1 is the first) of a stream on the object fails; 0 fails the open.
    void failStream(const QString &objectId, int readNumber);
    // Read number readNumber of every stream sets the flag once its bytes are delivered.
    void setCancelPoint(std::atomic<bool> *flag, int readNumber);
    void setPreferredChunkSize(qint64 bytes);

    // What the callers did.
    QVector<MtpAccess> openAccesses() const { return m_openAccesses; }
    MtpClientInfo lastClient() const { return m_lastClient; }
    QString openDeviceId() const { return m_openId; }
    // The maxBytes of every read of the last stream, in order.
    QVector<qint64> readRequests() const { return m_readRequests; }

    QVector<MtpDeviceEntry> devices() override;
    MtpOpenResult open(const QString &deviceId, const MtpClientInfo &client, MtpAccess access) override;
    void close() override;
    QString firstStorageId() override;
    std::optional<QVector<MtpObjectInfo>> children(const QString &parentId) override;
    std::unique_ptr<MtpObjectStream> openStream(const QString &objectId) override;

private:
    class Stream;

    struct Node {
        MtpObjectInfo info;
        QByteArray content;
        QStringList childIds;
    };

    QString addNode(const QString &parentId, const QString &name, bool isFolder, const QByteArray &content);

    QVector<MtpDeviceEntry> m_devices;
    QHash<QString, OpenScript> m_scripts;
    QHash<QString, Node> m_nodes;
    QStringList m_storageIds;
    QHash<QString, int> m_failingReads;
    std::atomic<bool> *m_cancelFlag = nullptr;
    int m_cancelRead = 0;
    qint64 m_preferredChunkSize = 256 * 1024;
    int m_nextId = 1;
    int m_openGeneration = 0;
    QString m_openId;
    QVector<MtpAccess> m_openAccesses;
    MtpClientInfo m_lastClient;
    QVector<qint64> m_readRequests;
};
