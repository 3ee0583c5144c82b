/*
 * Gathers folder changes into bursts. Notices from QFileSystemWatcher and direct noteChange calls
 * meet in the set m_changed, which drops duplicates; the first one starts a single-shot timer, and
 * its timeout sends the whole set in one signal.
 */
#include "browsing/albumfolderwatcher.h"

#include "browsing/browsinglog.h"

namespace {
// Long enough to gather a camera download or a copy of many files into one refresh.
constexpr int kBurstMs = 300;
} // namespace

AlbumFolderWatcher::AlbumFolderWatcher(QObject *parent)
    : QObject(parent)
{
    m_burst.setSingleShot(true);
    m_burst.setInterval(kBurstMs);
    connect(&m_burst, &QTimer::timeout, this, &AlbumFolderWatcher::flush);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &AlbumFolderWatcher::noteChange);
}

void AlbumFolderWatcher::watch(const QString &albumRoot, const QStringList &folderNames)
{
    QSet<QString> wanted;
    if (!albumRoot.isEmpty()) {
        wanted.insert(albumRoot);
        for (const QString &name : folderNames)
            wanted.insert(albumRoot + QLatin1Char('/') + name);
    }
    const QStringList watched = m_watcher.directories();
    QStringList gone;
    for (const QString &path : watched) {
        // remove() is false for a path no longer wanted. Those found are taken out of wanted,
        // which ends up holding just the new paths, so folders already watched are not disturbed.
        if (!wanted.remove(path))
            gone.append(path);
    }
    if (!gone.isEmpty())
        m_watcher.removePaths(gone);
    if (wanted.isEmpty())
        return;
    const QStringList refused = m_watcher.addPaths(wanted.values());
    if (!refused.isEmpty())
        qCWarning(lcBrowsing) << "album folders not watched" << refused;
}

void AlbumFolderWatcher::noteChange(const QString &folder)
{
    m_changed.insert(folder);
    // Not restarted: a steady stream of changes still refreshes every interval.
    if (!m_burst.isActive())
        m_burst.start();
}

void AlbumFolderWatcher::flush()
{
    const QStringList changed = m_changed.values();
    // Emptied before the signal, so a change noted by a receiver starts the next burst instead of
    // being lost.
    m_changed.clear();
    emit folderChanges(changed);
}
