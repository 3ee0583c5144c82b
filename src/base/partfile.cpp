/*
 * Writes new content under a random name in the target's folder and moves it into place with a
 * rename. open() checks the target, sweeps the folder for leftovers, then creates and locks the
 * part file; commit() flushes, syncs and renames it, and discard() deletes it. m_created ties
 * these together: it is true only from a successful open() until the commit or discard that ends
 * it.
 */
#include "base/partfile.h"

#include "base/baselog.h"
#include "base/writeguard.h"

#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>

#include <cstdio>

namespace {

constexpr int kNameAttempts = 100;
constexpr int kMaxLinkDepth = 32;
const QString kPrefix = QStringLiteral(".thermal-");
const QString kSuffix = QStringLiteral(".part");

QString randomPartName()
{
    static const char kCharacters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString name = kPrefix;
    // sizeof counts the terminating zero, so one is taken off: bounded(62) gives 0 to 61, all of
    // them valid characters.
    for (int i = 0; i < 6; ++i)
        name += QLatin1Char(kCharacters[QRandomGenerator::system()->bounded(int(sizeof kCharacters) - 1)]);
    return name + kSuffix;
}

QString resolvedTarget(const QString &targetPath)
{
    QFileInfo info(targetPath);
    // The limit ends a loop of links; if the path is still a link after 32 steps, the path as
    // given is used.
    for (int depth = 0; depth < kMaxLinkDepth && info.isSymLink(); ++depth)
        info.setFile(info.symLinkTarget());
    return info.isSymLink() ? QFileInfo(targetPath).absoluteFilePath() : info.absoluteFilePath();
}

// Leftovers come only from runs that died, so one sweep per folder and run finds them all.
void removeLeftoversOnce(const QString &folder)
{
    static QMutex mutex;
    static QSet<QString> swept;
    // The canonical path makes two routes to one folder count as one. It is empty for a missing
    // folder, which is then not recorded and can be swept later.
    const QString key = QDir(folder).canonicalPath();
    {
        QMutexLocker lock(&mutex);
        if (key.isEmpty() || swept.contains(key))
            return;
        // Recorded before the sweep, so the mutex is not held while files are deleted; another
        // thread may go on before the sweep is done.
        swept.insert(key);
    }
    removePartFileLeftovers(key);
}

} // namespace

bool isPartFileName(const QString &fileName)
{
    static const QRegularExpression pattern(QStringLiteral("^\\.thermal-[A-Za-z0-9]{6}\\.part$"));
    return pattern.match(fileName).hasMatch();
}

void removePartFileLeftovers(const QString &folder)
{
    const QStringList names = QDir(folder).entryList({ kPrefix + QLatin1Char('*') + kSuffix },
                                                     QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QString &name : names) {
        const QString path = QDir(folder).filePath(name);
        // The wildcard also matches names such as ".thermal-x.part", so the exact pattern decides
        // before anything is removed.
        if (isPartFileName(name) && removeUnlockedFile(path))
            qCDebug(lcBase) << "removed the part file of an interrupted write" << path;
    }
}

PartFile::PartFile(const QString &targetPath)
    : m_target(resolvedTarget(targetPath))
{ }

PartFile::~PartFile()
{
    discard();
}

bool PartFile::open(OpenMode mode)
{
    if (m_created || QFileInfo(m_target).isDir())
        return false;
    if (WriteGuard::refuses(m_target)) {
        setErrorString(QStringLiteral("the folder refuses new files"));
        return false;
    }
    if (WriteGuard::refusesFile(m_target)) {
        setErrorString(QStringLiteral("the file is read-only"));
        return false;
    }
    const QString folder = QFileInfo(m_target).absolutePath();
    removeLeftoversOnce(folder);
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const QString path = folder + QLatin1Char('/') + randomPartName();
        setFileName(path);
        if (!QFile::open(mode | WriteOnly | NewOnly)) {
            // Only a name collision is worth another try, and a dangling link counts as one
            // although exists() says false for it. Other failures, such as a missing folder, would
            // repeat with each name.
            if (QFileInfo::exists(path) || QFileInfo(path).isSymLink())
                continue;
            return false;
        }
        // Taken: a sweep of another run got the new file first and removes it; try another name.
        if (m_lock.tryLock(path) == FileLockResult::Taken) {
            QFile::close();
            continue;
        }
        m_created = true;
        return true;
    }
    return false;
}

bool PartFile::create()
{
    if (!open(WriteOnly))
        return false;
    // Only the handle is closed: m_created and the lock stay, so commit() still works after
    // another writer has filled the path.
    QFile::close();
    return true;
}

bool PartFile::commit()
{
    if (!m_created)
        return false;
    // close() forgets an earlier write error, so it is read first.
    bool written = !isOpen() || (flush() && error() == NoError);
    QFile::close();
    const QString part = fileName();
    // Syncs by path, which also covers data written through the path while this object was closed.
    written = written && syncFileToDisk(part);
    const QFileInfo target(m_target);
    // The user may have made the target read-only since the open.
    written = written && !WriteGuard::refusesFile(m_target);
    // The rename carries the part file's own mode along, so an existing target's permissions must
    // be copied before it.
    if (written && target.exists())
        written = QFile::setPermissions(part, target.permissions());
    // rename() replaces an existing target in one step.
    if (!written || std::rename(QFile::encodeName(part).constData(), QFile::encodeName(m_target).constData()) != 0) {
        discard();
        return false;
    }
    // Must be cleared once the rename is done: fileName() becomes the target below, and the
    // destructor's discard() would otherwise delete it.
    m_created = false;
    m_lock.unlock();
    setFileName(m_target);
    return true;
}

void PartFile::discard()
{
    // Makes a repeated call, or the destructor after a commit, do nothing.
    if (!m_created)
        return;
    QFile::close();
    QFile::remove(fileName());
    m_lock.unlock();
    m_created = false;
}
