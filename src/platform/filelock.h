#pragma once

// Advisory locks (flock) that mark a file as being written by a live process. The kernel drops a
// lock when its process ends, so a file of the program's own naming that nobody holds is the
// leftover of a run that died.

#include <QString>

enum class FileLockResult {
    Held, // the lock is held and the path still names the locked file
    Taken, // another holder has the file, or it went away or was replaced meanwhile
    Unsupported, // not a regular file that can be opened, or a file system without such locks
};

class FileWriteLock final {
public:
    FileWriteLock() = default;
    ~FileWriteLock();
    FileWriteLock(const FileWriteLock &) = delete;
    FileWriteLock &operator=(const FileWriteLock &) = delete;

    // Takes the lock on the regular file at path without waiting; a link is not followed.
    FileLockResult tryLock(const QString &path);
    void unlock();

private:
    int m_fd = -1;
};

// Removes the regular file at path when it can be locked, that is when no live process holds a
// FileWriteLock on it; a link is neither followed nor removed. True when the file was removed.
bool removeUnlockedFile(const QString &path);

// Writes the data of the regular file at path through to the disk; a link is not followed.
bool syncFileToDisk(const QString &path);
