#pragma once

// Folders that only the current user can enter, for temporary files.

#include <QString>

// Creates the folder (one level, mode 0700) when it is missing. True when the path then is a real
// folder, not a symbolic link, owned by this user; a folder of this user that others may enter
// is narrowed to 0700 first.
bool ensurePrivateFolder(const QString &path);

// Creates a new folder with mode 0700 from a template whose name ends in "XXXXXX"; returns its
// path, or an empty text on failure.
QString createUniquePrivateFolder(const QString &pathTemplate);
