#include "colorpalette/superresmodelfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace {

void copyIfMissing(const QString &source, const QString &target)
{
    if (QFile::exists(target))
        return;
    const QString partial = target + QLatin1String(".part");
    QFile::remove(partial);
    if (QFile::copy(source, partial) && !QFile::rename(partial, target))
        QFile::remove(partial);
}

} // namespace

SuperResModelFiles installSuperResModel(const QString &sourceDir, const QString &targetDir)
{
    QDir().mkpath(targetDir);
    const SuperResModelFiles installed { targetDir + QLatin1String("/sr_x2_ec24_640x.bin"),
                                         targetDir + QLatin1String("/sr_x2_ec24_640x.param.bin") };
    copyIfMissing(sourceDir + QLatin1String("/sr_x2_ec24_640x.bin"), installed.modelPath);
    copyIfMissing(sourceDir + QLatin1String("/sr_x2_ec24_640x.param.bin"), installed.paramPath);
    return installed;
}

QString shippedModelDir()
{
    return QCoreApplication::applicationDirPath() + QLatin1String("/models");
}

QString installedModelDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QLatin1String("/ravo");
}
