#pragma once

// Damaged files of the program's stores, kept aside instead of being overwritten.

#include <QString>

// Renames a file (or folder) that cannot be used to "NAME.damaged-yyyyMMdd-hhmmss" (local time;
// "-2", "-3", … appended when that name is taken), logs a warning and adds it to the notices for the
// user (DamagedFileNotices). Returns the new path, or an empty text when nothing was renamed.
QString keepDamagedFileAside(const QString &path);
