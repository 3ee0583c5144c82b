#pragma once

// Turning a name from a camera or a listing into a local path.

#include <QString>

// A name that is usable as one file name: not empty, not "." or "..", no "/" or "\".
bool isPlainBaseName(const QString &name);
// The path of the plain base name inside the folder, or an empty text when the name is not a
// plain base name or the joined path would leave the folder.
QString childPathInFolder(const QString &folder, const QString &name);
