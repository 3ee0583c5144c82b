/*
 * Creates or checks folders closed to other users, working on native encoded paths.
 */
#include "platform/privatefolder.h"

#include <QFile>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool ensurePrivateFolder(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    // An existing path is accepted here and judged by the checks below.
    if (native.isEmpty() || (::mkdir(native.constData(), S_IRWXU) != 0 && errno != EEXIST))
        return false;
    // Opened without following a link, so the checks and the narrowing apply to the folder itself.
    const int fd = ::open(native.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info { };
    bool ok = ::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::geteuid();
    // For example, 0755 has the group and other bits 0055 set and becomes 0700; a folder of
    // another user is refused unchanged.
    if (ok && (info.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        ok = ::fchmod(fd, S_IRWXU) == 0;
    ::close(fd);
    return ok;
}

QString createUniquePrivateFolder(const QString &pathTemplate)
{
    // mkdtemp replaces the X characters in this copy, which then holds the real path.
    QByteArray native = QFile::encodeName(pathTemplate);
    if (!native.endsWith("XXXXXX") || ::mkdtemp(native.data()) == nullptr)
        return {};
    return QFile::decodeName(native);
}
