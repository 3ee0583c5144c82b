#pragma once

// Read-only files for tests that run as root, whom the file system lets write anything: while a
// ReadOnlyFiles lives, saves judge a file writable by its owner's write bit, as for an ordinary user
// (WriteGuard's file seam).

#include "base/writeguard.h"

#include <QFile>
#include <QFileInfo>

class ReadOnlyFiles final {
public:
    ReadOnlyFiles()
    {
        WriteGuard::setFileWritable(
            [](const QString &file) { return QFileInfo(file).permissions().testFlag(QFile::WriteOwner); });
    }
    ~ReadOnlyFiles() { WriteGuard::setFileWritable(nullptr); }
    ReadOnlyFiles(const ReadOnlyFiles &) = delete;
    ReadOnlyFiles &operator=(const ReadOnlyFiles &) = delete;

    // Mode 0444.
    static bool makeReadOnly(const QString &path)
    {
        return QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    }
};
