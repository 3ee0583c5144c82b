#pragma once

// Whether a save or export may create its file in the target's folder, asked by the writers of the
// user's photos, recordings, CSV files, reports and pictures before they create their temporary file.
// The file system answers for itself (a refused open fails the save); tests, which run as root and so
// are refused nothing, make a folder refuse writes through the seam. Any thread.

#include <QSaveFile>
#include <QString>

#include <functional>

namespace WriteGuard {

// Test seam: true for a folder that refuses new files. Null (the default) leaves it to the file system.
using FolderRefusal = std::function<bool(const QString &folder)>;
void setFolderRefusal(FolderRefusal refusal);

// True when the seam refuses files in the folder of targetPath.
bool refuses(const QString &targetPath);

} // namespace WriteGuard

// A QSaveFile whose open also fails where the guard refuses the folder.
class GuardedSaveFile final : public QSaveFile {
public:
    using QSaveFile::QSaveFile;
    bool open(OpenMode mode) override;
};
