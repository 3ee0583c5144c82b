#pragma once

// Files the program writes beside their target before they take its place: downloads, saves and
// exports. A part file has a name of the program's own, ".thermal-XXXXXX.part" (six letters or
// digits) in the target's folder, so it never meets a file of the user; while it is written it is
// locked (platform/filelock.h). commit() renames it over the target; any other end removes it.
// Leftovers of a run that died are removed the first time this run writes a part file into
// their folder, or by removePartFileLeftovers.

#include "platform/filelock.h"

#include <QFile>

// True for a name of the form ".thermal-XXXXXX.part".
bool isPartFileName(const QString &fileName);

// Removes the part files in the folder that no live writer holds; nothing else is touched.
void removePartFileLeftovers(const QString &folder);

// Not shared between threads; each writer has its own.
class PartFile final : public QFile {
public:
    // A target that is a link stands for the file it names, as with QSaveFile.
    explicit PartFile(const QString &targetPath);
    ~PartFile() override;
    PartFile(const PartFile &) = delete;
    PartFile &operator=(const PartFile &) = delete;

    // Creates a new, empty part file beside the target and opens it (write access is implied).
    // False when the folder cannot take one, the target is a folder or a file the user may not
    // write (WriteGuard::refusesFile). One part file per object.
    bool open(OpenMode mode) override;
    // The same, closed again, for a writer that takes the path (fileName()).
    bool create();

    // Writes the part file through to the disk and renames it over the target. A target that
    // existed keeps its mode; a new one has the mode of a new file under the umask. Also for a
    // part file written through its path. False when a write, the flush or the rename failed or the
    // user may no longer write the target; the target is then as it was and the part file is gone.
    // Afterwards fileName() is the target.
    bool commit();
    // Removes the part file now, as the destructor does without a commit.
    void discard();

    const QString &targetPath() const { return m_target; }

private:
    QString m_target;
    FileWriteLock m_lock;
    bool m_created = false;
};
