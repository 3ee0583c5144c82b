/*
 * Plans and performs moves and deletes of album files. A move is planned first, giving paired
 * source and target lists and their total size, then carried out as copy, size check and removal
 * of the source. Both moves and deletes report the paths that really went, so the caller can
 * update its stores from that. All changes but the final rmdir of a folder go through the
 * environment.
 */
#include "browsing/albumfileops.h"

#include "base/safepath.h"
#include "browsing/browsinglog.h"

#include <QDir>
#include <QFileInfo>

MovePlan planMove(const QStringList &sources, const QString &targetFolder)
{
    MovePlan plan;
    for (const QString &source : sources) {
        // Sources with a refused name or a taken target are left out of both lists, which keeps
        // them equally long: entry i of one belongs to entry i of the other.
        const QFileInfo info(source);
        const QString target = childPathInFolder(targetFolder, info.fileName());
        if (target.isEmpty() || QFileInfo::exists(target))
            continue;
        plan.sources << source;
        plan.targets << target;
        plan.totalBytes += info.size();
    }
    return plan;
}

QString moveShortfallText(qint64 neededBytes, qint64 availableBytes)
{
    if (availableBytes >= neededBytes)
        return {};
    // Integer division drops the fraction before formatting: 2.5 MiB short gives "2.0". The text
    // is empty only when the space suffices, and callers test for that.
    const qint64 megabytes = (neededBytes - availableBytes) / 1024 / 1024;
    return QString::number(double(megabytes), 'f', 1);
}

QStringList copyFilesTask(const QStringList &sources, const QStringList &targets, const AlbumEnvironment &env)
{
    QStringList moved;
    for (int i = 0; i < sources.size() && i < targets.size(); ++i) {
        const QString &source = sources.at(i);
        const QString &target = targets.at(i);
        // A failed copy wrote nothing at the target, which may be a file that appeared after the plan.
        if (!env.copyFile(source, target)) {
            qCDebug(lcBrowsing) << "move: copy failed, source kept" << source;
            continue;
        }
        // The sizes are compared while the source still exists, so a truncated copy never costs
        // the original.
        if (QFileInfo(target).size() != QFileInfo(source).size()) {
            qCDebug(lcBrowsing) << "move: copy cut short, source kept" << source;
            env.removeFile(target);
            continue;
        }
        // If the source cannot be removed, the copy is deleted again, so the file does not end up
        // in both folders.
        if (!env.removeFile(source)) {
            qCDebug(lcBrowsing) << "move: source cannot be removed, copy taken back" << source;
            env.removeFile(target);
            continue;
        }
        moved << source;
    }
    return moved;
}

DeleteResult deleteFiles(const QStringList &paths, const AlbumEnvironment &env)
{
    DeleteResult result;
    for (const QString &path : paths) {
        const QFileInfo info(path);
        // exists() follows links and is false for a broken one, so the link test keeps such links
        // deletable. A path that is already gone is reported neither as removed nor as failed.
        if (!info.exists() && !info.isSymLink())
            continue;
        if (!env.removeFile(path)) {
            result.failedName = info.fileName();
            break;
        }
        result.removed << path;
    }
    return result;
}

bool removeDirRecursively(const QString &path, const AlbumEnvironment &env)
{
    // QDir reads an empty path as the current directory, so it must never get that far.
    if (path.isEmpty())
        return false;
    const QFileInfo folder(path);
    // A link is removed itself; the folder it points to keeps its content.
    if (folder.isSymLink())
        return env.removeFile(path);
    if (!folder.exists())
        return true;
    const QFileInfoList entries = QDir(path).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QFileInfo &entry : entries) {
        // Results inside the loop are not needed: rmdir only removes an empty folder, so anything
        // left behind makes the last line return false.
        if (entry.isDir())
            removeDirRecursively(entry.filePath(), env);
        else
            env.removeFile(entry.filePath());
    }
    // Links are not listed above; remove them without touching their targets.
    const QFileInfoList all = QDir(path).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : all) {
        if (entry.isSymLink())
            env.removeFile(entry.filePath());
    }
    return QDir().rmdir(path);
}

QString albumChildFolder(const QString &albumRoot, const QString &typedName)
{
    return childPathInFolder(albumRoot, typedName);
}
