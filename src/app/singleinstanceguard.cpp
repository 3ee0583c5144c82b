#include "app/singleinstanceguard.h"

#include "app/applog.h"
#include "platform/privatefolder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>

#include <unistd.h>

namespace {

constexpr int connectWaitMs = 200;
// A Unix socket name holds at most 107 bytes (sun_path less its closing NUL).
constexpr int maxSocketPathBytes = 107;

bool answersOnSocket(const QString &socketPath)
{
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    return socket.waitForConnected(connectWaitMs);
}

} // namespace

QString SingleInstanceGuard::socketPathFor(const QString &folder, const QString &name)
{
    const QString beside = QDir(folder).filePath(name + QStringLiteral(".socket"));
    if (QFile::encodeName(beside).size() <= maxSocketPathBytes)
        return beside;
    // Too long for a socket: a short name in a private folder of this user, told apart from other
    // runtime folders by their hash.
    const QByteArray hash = QCryptographicHash::hash(QFile::encodeName(folder), QCryptographicHash::Sha1).toHex();
    const QString shortFolder = QStringLiteral("/tmp/%1-%2").arg(name).arg(::geteuid());
    return QDir(shortFolder).filePath(QString::fromLatin1(hash.left(16)) + QStringLiteral(".socket"));
}

SingleInstanceGuard::SingleInstanceGuard(const QString &folder, const QString &name)
    : m_socketPath(socketPathFor(folder, name))
    , m_socketInShortFolder(QFileInfo(m_socketPath).path() != QDir(folder).path())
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
    // The short folder under /tmp is trusted only when it is this user's private one.
    const bool socketFolderReady = !m_socketInShortFolder || ensurePrivateFolder(QFileInfo(m_socketPath).path());
    if (socketFolderReady && answersOnSocket(m_socketPath))
        return true;
    // Another instance may be starting and not listen yet; the lock tells.
    if (!m_lock->tryLock(0))
        return true;
    if (socketFolderReady)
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
    if (!socketFolderReady || !server->listen(m_socketPath))
        qCWarning(lcApp) << "No instance socket at" << m_socketPath << ":" << server->errorString()
                         << "- a later start is told apart by the lock file only";
    return false;
}

QString SingleInstanceGuard::runtimeFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return folder;
}
