#include "app/singleinstanceguard.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>

namespace {

constexpr int connectWaitMs = 200;

bool answersOnSocket(const QString &socketPath)
{
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    return socket.waitForConnected(connectWaitMs);
}

} // namespace

SingleInstanceGuard::SingleInstanceGuard(const QString &folder, const QString &name)
    : m_socketPath(QDir(folder).filePath(name + QStringLiteral(".socket")))
    , m_lock(std::make_unique<QLockFile>(QDir(folder).filePath(name + QStringLiteral(".lock"))))
{
    // Only a dead owner makes the lock stale, never its age: the first instance may run for days.
    m_lock->setStaleLockTime(0);
}

SingleInstanceGuard::~SingleInstanceGuard() = default;

bool SingleInstanceGuard::isAnotherRunning()
{
    if (m_server)
        return false;
    if (answersOnSocket(m_socketPath))
        return true;
    // Another instance may be starting and not listen yet; the lock tells.
    if (!m_lock->tryLock(0))
        return true;
    QLocalServer::removeServer(m_socketPath); // a socket file left by a crashed run
    m_server = std::make_unique<QLocalServer>();
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    QLocalServer *server = m_server.get();
    QObject::connect(server, &QLocalServer::newConnection, server, [server] {
        while (QLocalSocket *peer = server->nextPendingConnection()) {
            peer->disconnectFromServer();
            peer->deleteLater();
        }
    });
    server->listen(m_socketPath);
    return false;
}

QString SingleInstanceGuard::runtimeFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return folder;
}
