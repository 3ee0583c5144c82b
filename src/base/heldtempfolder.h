#pragma once

// Temporary work folders of the program's own naming, "PREFIX-XXXXXX" (six letters or digits), that a
// live process marks as its own by a locked file inside (platform/filelock.h). A run that dies leaves
// its folder unheld, so removeDeadHeldFolders can tell it from the folder of a run still at work.

#include "platform/filelock.h"

#include <QString>

#include <memory>

class QTemporaryDir;

// Removes the folders of the prefix's naming in parent that no live process holds, with everything
// in them; links and other names are not touched. Returns how many were removed.
int removeDeadHeldFolders(const QString &parent, const QString &prefix);

// A new folder in parent, held while the object lives and removed with everything in it when it
// goes. Not shared between threads.
class HeldTempFolder final {
public:
    HeldTempFolder(const QString &parent, const QString &prefix);
    ~HeldTempFolder();
    HeldTempFolder(const HeldTempFolder &) = delete;
    HeldTempFolder &operator=(const HeldTempFolder &) = delete;

    // False when no folder could be made and held.
    bool isValid() const { return m_dir != nullptr; }
    // The folder's path; empty when not valid.
    QString path() const;

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    FileWriteLock m_lock;
};
