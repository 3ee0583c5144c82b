#pragma once

// Housekeeping of the files the program saves: leftovers of interrupted QSaveFile writes and
// damaged files kept aside instead of being overwritten.

#include <QString>

#include <functional>

class QDir;

// QSaveFile writes "TARGET.XXXXXX" beside its target and renames it over the target on commit; a
// process that dies in between leaves that file behind. The target file name of such a leftover
// name (a dot and six letters or digits after it), or an empty text for any other name.
QString saveFileLeftoverTarget(const QString &fileName);

// Removes the leftovers of one target: regular files (no symbolic links, no folders) beside it
// whose name is the target's name followed by a dot and six letters or digits. Call it before
// saving the target.
void removeSaveFileLeftovers(const QString &targetPath);
// The same for every target of the folder whose file name passes isTarget.
void removeSaveFileLeftovers(const QDir &folder, const std::function<bool(const QString &)> &isTarget);

// Renames a file (or folder) that cannot be used to "NAME.damaged-yyyyMMdd-hhmmss" (local time;
// "-2", "-3", … appended when that name is taken), logs a warning and adds it to the notices for the
// user (DamagedFileNotices). Returns the new path, or an empty text when nothing was renamed.
QString keepDamagedFileAside(const QString &path);
