#pragma once

// Turning a name from a camera or a listing into a local path.

#include <QString>

// A name that is usable as one file name: not empty, not "." or "..", no "/" or "\" and no
// control character (NUL, U+0001 to U+001F, U+007F to U+009F).
bool isPlainBaseName(const QString &name);
// The path of the plain base name inside the folder, or an empty text when the name is not a
// plain base name or the joined path would leave the folder.
QString childPathInFolder(const QString &folder, const QString &name);
