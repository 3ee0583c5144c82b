/*
 * Renames an unusable file within its own folder to a time-stamped name, trying numbered variants
 * while names are taken, then reports the outcome to the log and, on success, to the user notices.
 */
#include "base/storefiles.h"

#include "base/baselog.h"
#include "base/damagedfilenotices.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

constexpr int kUniqueNameAttempts = 100;

} // namespace

QString keepDamagedFileAside(const QString &path)
{
    const QString stem
        = path + QStringLiteral(".damaged-") + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    for (int attempt = 1; attempt <= kUniqueNameAttempts; ++attempt) {
        const QString aside = attempt == 1 ? stem : stem + QLatin1Char('-') + QString::number(attempt);
        // exists() follows links and is false for a dangling one; the link test makes such a name
        // count as taken.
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
