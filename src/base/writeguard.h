#pragma once

// Whether a save or export may create its file in the target's folder and replace the file there,
// asked by the writers of the user's photos, recordings, CSV files, reports and pictures before they
// create their temporary file. The file system answers for itself (a refused open fails the save);
// tests, which run as root and so are refused nothing, make a folder or a file refuse writes through
// the seams. Any thread.

#include <QSaveFile>
#include <QString>

#include <functional>

namespace WriteGuard {

// Test seam: true for a folder that refuses new files. Null (the default) leaves it to the file system.
using FolderRefusal = std::function<bool(const QString &folder)>;
void setFolderRefusal(FolderRefusal refusal);

// True when the seam refuses files in the folder of targetPath.
bool refuses(const QString &targetPath);

// Test seam: whether the user may write an existing file. Null (the default) asks the file system
// (QFileInfo::isWritable, as QSaveFile does), which grants root everything.
using FileWritable = std::function<bool(const QString &file)>;
void setFileWritable(FileWritable writable);

// True when a file exists at targetPath and the user may not write it.
bool refusesFile(const QString &targetPath);

} // namespace WriteGuard

// A QSaveFile whose open also fails where the guard refuses the folder or the file.
class GuardedSaveFile final : public QSaveFile {
public:
    using QSaveFile::QSaveFile;
    bool open(OpenMode mode) override;
};
