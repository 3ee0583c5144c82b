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
        std::lock_guard<std::mutex> lock(refusalMutex());
        refusal = refusalSlot();
    }
    return refusal && refusal(QFileInfo(targetPath).absolutePath());
}

} // namespace WriteGuard

bool GuardedSaveFile::open(OpenMode mode)
{
    if (WriteGuard::refuses(fileName())) {
        setErrorString(QStringLiteral("the folder refuses new files"));
        return false;
    }
    return QSaveFile::open(mode);
}
