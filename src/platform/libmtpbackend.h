#pragma once

// Portable devices through libmtp. Every call may come from any thread: one mutex is held around
// every libmtp call, so the album's download worker reads a stream while the GUI thread lists
// folders. libmtp opens devices without access modes or client identities, so both open forms
// are the same and an open either succeeds or fails. Object contents are read with partial-object
// requests; a device without them cannot be read.

#include "platform/mtpbackend.h"

#include <memory>

class LibMtpBackend final : public MtpBackend {
public:
    LibMtpBackend();
    ~LibMtpBackend() override;
    LibMtpBackend(const LibMtpBackend &) = delete;
    LibMtpBackend &operator=(const LibMtpBackend &) = delete;

    QVector<MtpDeviceEntry> devices() override;
    MtpOpenResult open(const QString &deviceId, const MtpClientInfo &client, MtpAccess access) override;
    void close() override;
    QString firstStorageId() override;
    std::optional<QVector<MtpObjectInfo>> children(const QString &parentId) override;
    std::unique_ptr<MtpObjectStream> openStream(const QString &objectId) override;

private:
    struct Session;
    class Stream;

    // Shared with the streams, which may outlive an open device but not read from a later one.
    const std::shared_ptr<Session> m_session;
};
