#pragma once

// File operations of the album: moving files between album folders, deleting files and
// folders. No widgets; the move runs on a pool thread, the rest on the GUI thread.

#include "browsing/albumenvironment.h"

#include <QString>
#include <QStringList>

// The files a move will copy: existing targets are left out.
struct MovePlan {
    QStringList sources;
    QStringList targets;
    qint64 totalBytes = 0;
};
MovePlan planMove(const QStringList &sources, const QString &targetFolder);
// The missing megabytes of a move as the toast shows them: whole megabytes with one decimal;
// empty when the space suffices.
QString moveShortfallText(qint64 neededBytes, qint64 availableBytes);

// Copies each source to its target; a source is removed only after its copy is complete and has
// the source's size, and a copy whose source cannot be removed is taken back. Only a copy this
// call made is ever removed: a file that took a target's name after planMove stays. Returns the
// sources that were moved. Touches no store: the caller updates the favourites afterwards.
QStringList copyFilesTask(const QStringList &sources, const QStringList &targets, const AlbumEnvironment &env);

struct DeleteResult {
    QStringList removed;
    QString failedName; // the file whose removal failed and stopped the loop
};
// Removes the existing files in order, stopping at the first that cannot be removed.
DeleteResult deleteFiles(const QStringList &paths, const AlbumEnvironment &env);

// Empties and removes a folder without following symbolic links: a link is removed itself,
// never its target. Hidden and system entries are not listed, so a folder holding them stays.
// An empty path gives false, a missing one true.
bool removeDirRecursively(const QString &path, const AlbumEnvironment &env);

// A typed folder name that makes a direct child of the album root: not empty, not "." or "..",
// no separator or control character. The child's path, or empty when refused.
QString albumChildFolder(const QString &albumRoot, const QString &typedName);
