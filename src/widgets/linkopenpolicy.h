#pragma once

#include <QString>

// What a toast's "view" link may hand to the desktop: an existing folder, or an existing file of the
// program's own media and document types (resolved through symbolic links). Never an executable.
bool isSafeToOpen(const QString &path);
