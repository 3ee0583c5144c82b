#include "base/storefiles.h"

#include "base/baselog.h"
#include "base/damagedfilenotices.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

constexpr int kUniqueNameAttempts = 100;

} // namespace

QString saveFileLeftoverTarget(const QString &fileName)
{
    static const QRegularExpression leftover(QStringLiteral("^(.+)\\.[A-Za-z0-9]{6}$"));
    const QRegularExpressionMatch match = leftover.match(fileName);
    return match.hasMatch() ? match.captured(1) : QString();
}

void removeSaveFileLeftovers(const QString &targetPath)
{
    const QFileInfo target(targetPath);
    const QString name = target.fileName();
    removeSaveFileLeftovers(target.absoluteDir(), [&name](const QString &targetName) { return targetName == name; });
}

void removeSaveFileLeftovers(const QDir &folder, const std::function<bool(const QString &)> &isTarget)
{
    const QFileInfoList candidates
        = folder.entryInfoList({ QStringLiteral("*.??????") }, QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo &candidate : candidates) {
        const QString target = saveFileLeftoverTarget(candidate.fileName());
        if (candidate.isSymLink() || target.isEmpty() || !isTarget(target))
            continue;
        if (QFile::remove(candidate.filePath()))
            qCDebug(lcBase) << "removed the leftover of an interrupted save" << candidate.filePath();
    }
}

QString keepDamagedFileAside(const QString &path)
{
    const QString stem
        = path + QStringLiteral(".damaged-") + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    for (int attempt = 1; attempt <= kUniqueNameAttempts; ++attempt) {
        const QString aside = attempt == 1 ? stem : stem + QLatin1Char('-') + QString::number(attempt);
        if (QFileInfo::exists(aside) || QFileInfo(aside).isSymLink())
            continue;
        if (!QDir().rename(path, aside))
            break;
        qCWarning(lcBase) << "damaged file" << path << "kept aside as" << aside;
        DamagedFileNotices::instance().add(path, aside);
        return aside;
    }
    qCWarning(lcBase) << "damaged file" << path << "could not be kept aside";
    return QString();
}
