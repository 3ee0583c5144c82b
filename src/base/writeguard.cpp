/*
 * Two process-wide callbacks, both guarded by one mutex, can veto a save: GuardedSaveFile::open
 * asks about the folder, then about the file, and reaches QSaveFile only if neither refuses.
 */
#include "base/writeguard.h"

#include <QFileInfo>

#include <mutex>

namespace {

std::mutex &refusalMutex()
{
    static std::mutex mutex;
    return mutex;
}

WriteGuard::FolderRefusal &refusalSlot()
{
    static WriteGuard::FolderRefusal refusal;
    return refusal;
}

WriteGuard::FileWritable &writableSlot()
{
    static WriteGuard::FileWritable writable;
    return writable;
}

} // namespace

namespace WriteGuard {

void setFolderRefusal(FolderRefusal refusal)
{
    std::lock_guard<std::mutex> lock(refusalMutex());
    refusalSlot() = std::move(refusal);
}

bool refuses(const QString &targetPath)
{
    FolderRefusal refusal;
    {
        // The callback is copied under the lock and called after its release, so a slow one holds
        // up no other thread and one that sets a callback itself does not deadlock.
        std::lock_guard<std::mutex> lock(refusalMutex());
        refusal = refusalSlot();
    }
    return refusal && refusal(QFileInfo(targetPath).absolutePath());
}

void setFileWritable(FileWritable writable)
{
    std::lock_guard<std::mutex> lock(refusalMutex());
    writableSlot() = std::move(writable);
}

bool refusesFile(const QString &targetPath)
{
    const QFileInfo target(targetPath);
    // With no file there yet, nothing would be overwritten, so a new name is left to refuses().
    if (!target.exists())
        return false;
    FileWritable writable;
    {
        std::lock_guard<std::mutex> lock(refusalMutex());
        writable = writableSlot();
    }
    return writable ? !writable(target.absoluteFilePath()) : !target.isWritable();
}

} // namespace WriteGuard

bool GuardedSaveFile::open(OpenMode mode)
{
    if (WriteGuard::refuses(fileName())) {
        setErrorString(QStringLiteral("the folder refuses new files"));
        return false;
    }
    if (WriteGuard::refusesFile(fileName())) {
        setErrorString(QStringLiteral("the file is read-only"));
        return false;
    }
    return QSaveFile::open(mode);
}
