/*
 * Answers backend calls from lists and hashes in memory, filled beforehand by the add methods. An
 * open stream uses the backend's settings and read log directly, so the backend has to outlive its
 * streams. open and close both raise a generation number, and a stream reads only while the number
 * it was created with is current. Requests are logged before the answer is decided, so refused
 * opens and failed reads show up as well.
 */
#include "platform/fakemtpbackend.h"

#include <algorithm>

class FakeMtpBackend::Stream final : public MtpObjectStream {
public:
    Stream(FakeMtpBackend &backend, QByteArray content, int failingRead, int openGeneration)
        : m_backend(backend)
        , m_content(std::move(content))
        , m_failingRead(failingRead)
        , m_openGeneration(openGeneration)
    { }

    qint64 preferredChunkSize() const override { return m_backend.m_preferredChunkSize; }

    qint64 read(char *buffer, qint64 maxBytes) override
    {
        ++m_readCount;
        m_backend.m_readRequests.append(maxBytes);
        // Reads count from 1, so the -1 that openStream passes for an object without a scripted
        // failure never matches. A stream from before the latest open or close fails here too.
        if (m_readCount == m_failingRead || m_openGeneration != m_backend.m_openGeneration || maxBytes < 0)
            return -1;
        const qint64 count = std::min<qint64>(maxBytes, m_content.size() - m_offset);
        std::copy_n(m_content.constData() + m_offset, count, buffer);
        m_offset += count;
        // Comes after the failure check: a read that fails never sets the flag, even when its
        // number matches.
        if (m_backend.m_cancelFlag && m_readCount == m_backend.m_cancelRead)
            m_backend.m_cancelFlag->store(true);
        return count;
    }

private:
    FakeMtpBackend &m_backend;
    const QByteArray m_content;
    const int m_failingRead;
    const int m_openGeneration;
    int m_readCount = 0;
    qint64 m_offset = 0;
};

void FakeMtpBackend::addDevice(const QString &id, const QString &friendlyName, OpenScript script)
{
    m_devices.append({ id, friendlyName });
    m_scripts.insert(id, script);
}

QString FakeMtpBackend::addStorage(const QString &name)
{
    const QString id = addNode({}, name, false, {});
    m_storageIds.append(id);
    return id;
}

QString FakeMtpBackend::addFolder(const QString &parentId, const QString &name)
{
    return addNode(parentId, name, true, {});
}

QString FakeMtpBackend::addFile(const QString &parentId, const QString &name, const QByteArray &content)
{
    return addNode(parentId, name, false, content);
}

void FakeMtpBackend::failStream(const QString &objectId, int readNumber)
{
    m_failingReads.insert(objectId, readNumber);
}

void FakeMtpBackend::setCancelPoint(std::atomic<bool> *flag, int readNumber)
{
    m_cancelFlag = flag;
    m_cancelRead = readNumber;
}

void FakeMtpBackend::setPreferredChunkSize(qint64 bytes)
{
    m_preferredChunkSize = bytes;
}

QVector<MtpDeviceEntry> FakeMtpBackend::devices()
{
    return m_devices;
}

MtpOpenResult FakeMtpBackend::open(const QString &deviceId, const MtpClientInfo &client, MtpAccess access)
{
    // Runs even when the device is unknown or refuses, so a failed open still ends the previous
    // session and its streams.
    close();
    m_openAccesses.append(access);
    m_lastClient = client;
    if (!m_scripts.contains(deviceId))
        return MtpOpenResult::Failed;
    switch (m_scripts.value(deviceId)) {
    case OpenScript::Opens:
        break;
    case OpenScript::DeniesReadWrite:
        if (access == MtpAccess::ReadWrite)
            return MtpOpenResult::AccessDenied;
        break;
    case OpenScript::DeniesAll:
        return MtpOpenResult::AccessDenied;
    case OpenScript::Fails:
        return MtpOpenResult::Failed;
    }
    m_openId = deviceId;
    return MtpOpenResult::Opened;
}

void FakeMtpBackend::close()
{
    m_openId.clear();
    ++m_openGeneration;
}

QString FakeMtpBackend::firstStorageId()
{
    return m_openId.isEmpty() ? QString() : m_storageIds.value(0);
}

std::optional<QVector<MtpObjectInfo>> FakeMtpBackend::children(const QString &parentId)
{
    // No value means nothing is open or the id is unknown; a known node without children gives an
    // empty list.
    if (m_openId.isEmpty() || !m_nodes.contains(parentId))
        return std::nullopt;
    QVector<MtpObjectInfo> objects;
    for (const QString &childId : m_nodes.value(parentId).childIds)
        objects.append(m_nodes.value(childId).info);
    return objects;
}

std::unique_ptr<MtpObjectStream> FakeMtpBackend::openStream(const QString &objectId)
{
    const auto node = m_nodes.constFind(objectId);
    const int failingRead = m_failingReads.value(objectId, -1);
    if (m_openId.isEmpty() || node == m_nodes.constEnd() || node->info.isFolder || failingRead == 0)
        return nullptr;
    // Cleared only for a stream that really opens; after a refused one the log still shows the
    // previous stream.
    m_readRequests.clear();
    return std::make_unique<Stream>(*this, node->content, failingRead, m_openGeneration);
}

QString FakeMtpBackend::addNode(const QString &parentId, const QString &name, bool isFolder, const QByteArray &content)
{
    Node node;
    // One counter serves storages, folders and files, so ids are unique across the tree: o1, o2
    // and so on in order of adding.
    node.info.id = QStringLiteral("o%1").arg(m_nextId++);
    node.info.parentId = parentId;
    node.info.name = name;
    node.info.isFolder = isFolder;
    node.info.size = static_cast<quint64>(content.size());
    node.content = content;
    // The parent has to be in m_nodes already, so trees are built from the top down.
    if (!parentId.isEmpty())
        m_nodes[parentId].childIds.append(node.info.id);
    m_nodes.insert(node.info.id, node);
    return node.info.id;
}
