#include "base/heldtempfolder.h"

#include "base/baselog.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

constexpr int kNameAttempts = 100;
const QString kHoldName = QStringLiteral(".thermal-held");

QString holdPath(const QString &folder)
{
    return folder + QLatin1Char('/') + kHoldName;
}

// Creates the hold file when it is missing; whoever locks it first owns the folder.
FileLockResult claim(FileWriteLock &lock, const QString &folder, bool mustCreate)
{
    QFile hold(holdPath(folder));
    if (!hold.open(QIODevice::WriteOnly | QIODevice::NewOnly) && mustCreate)
        return FileLockResult::Taken;
    hold.close();
    return lock.tryLock(hold.fileName());
}

} // namespace

int removeDeadHeldFolders(const QString &parent, const QString &prefix)
{
    const QRegularExpression pattern(QLatin1Char('^') + QRegularExpression::escape(prefix)
                                     + QStringLiteral("-[A-Za-z0-9]{6}$"));
    const QStringList names = QDir(parent).entryList(
        { prefix + QStringLiteral("-*") }, QDir::Dirs | QDir::Hidden | QDir::NoSymLinks | QDir::NoDotAndDotDot);
    int removed = 0;
    for (const QString &name : names) {
        const QString folder = QDir(parent).filePath(name);
        FileWriteLock lock;
        // A folder without its hold file died before taking it, or is being made: claiming it first
        // makes its maker try another name.
        if (!pattern.match(name).hasMatch() || claim(lock, folder, false) != FileLockResult::Held)
            continue;
        if (QDir(folder).removeRecursively()) {
            qCDebug(lcBase) << "removed the work folder of an interrupted run" << folder;
            ++removed;
        }
    }
    return removed;
}

HeldTempFolder::HeldTempFolder(const QString &parent, const QString &prefix)
{
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        auto dir = std::make_unique<QTemporaryDir>(parent + QLatin1Char('/') + prefix + QStringLiteral("-XXXXXX"));
        if (!dir->isValid())
            return;
        // Taken: a sweep of another run got the new folder first and removes it; try another name.
        if (claim(m_lock, dir->path(), true) == FileLockResult::Held) {
            m_dir = std::move(dir);
            return;
        }
    }
}

HeldTempFolder::~HeldTempFolder()
{
    m_dir.reset();
    m_lock.unlock();
}

QString HeldTempFolder::path() const
{
    return m_dir ? m_dir->path() : QString();
}
