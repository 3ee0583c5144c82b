/*
 * Holds a flock on a file through a descriptor kept open for as long as the lock lasts, so closing
 * it is all that unlocking takes.
 */
#include "platform/filelock.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

FileWriteLock::~FileWriteLock()
{
    unlock();
}

FileLockResult FileWriteLock::tryLock(const QString &path)
{
    unlock();
    const QByteArray native = QFile::encodeName(path);
    // O_NONBLOCK keeps the open from hanging on a FIFO without a writer, and O_CLOEXEC keeps
    // started programs from inheriting the lock.
    const int fd = ::open(native.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    // A missing file counts as Taken, since its holder may just have removed it.
    if (fd < 0)
        return errno == ENOENT ? FileLockResult::Taken : FileLockResult::Unsupported;
    struct stat opened { };
    FileLockResult result = FileLockResult::Unsupported;
    if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode)) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            // Looked at again under the lock: a holder before us may have removed the file.
            struct stat named { };
            // The lock belongs to the inode, not the name: if inode 10 was locked but the path now
            // names inode 11, later openers would not meet this lock.
            result = ::lstat(native.constData(), &named) == 0 && named.st_dev == opened.st_dev
                    && named.st_ino == opened.st_ino
                ? FileLockResult::Held
                : FileLockResult::Taken;
        } else if (errno == EWOULDBLOCK) {
            result = FileLockResult::Taken;
        }
    }
    if (result == FileLockResult::Held)
        m_fd = fd;
    else
        ::close(fd);
    return result;
}

void FileWriteLock::unlock()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

bool removeUnlockedFile(const QString &path)
{
    FileWriteLock lock;
    // Removed while the lock is held, so no writer can take the file in between.
    return lock.tryLock(path) == FileLockResult::Held && ::unlink(QFile::encodeName(path).constData()) == 0;
}

bool syncFileToDisk(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}
