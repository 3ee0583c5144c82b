#pragma once

#include <QString>

#include <memory>

class QLocalServer;
class QLockFile;

// Keeps one running instance per user: a lock file in the user's runtime folder decides, and the
// first instance listens on a local socket beside it so that a later start recognises it quickly.
// GUI thread only.
class SingleInstanceGuard final {
public:
    // folder: where the lock file and the socket live (the runtime folder in the program).
    SingleInstanceGuard(const QString &folder, const QString &name);
    ~SingleInstanceGuard();
    SingleInstanceGuard(const SingleInstanceGuard &) = delete;
    SingleInstanceGuard &operator=(const SingleInstanceGuard &) = delete;

    // True when another instance holds the guard; otherwise this instance takes it. Nothing is sent
    // to the other instance.
    bool isAnotherRunning();

    static QString runtimeFolder();
    // The socket beside the lock file, or a short name in a private folder of this user under /tmp
    // when that path is too long for a Unix socket.
    static QString socketPathFor(const QString &folder, const QString &name);

private:
    QString m_socketPath;
    bool m_socketInShortFolder = false; // the short folder under /tmp, made by the guard
    std::unique_ptr<QLockFile> m_lock;
    std::unique_ptr<QLocalServer> m_server;
};
