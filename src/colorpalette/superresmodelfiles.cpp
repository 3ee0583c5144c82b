/*
 * Puts the two model files into a folder and reports their paths. Failure is not signalled here:
 * it shows when the caller tries to load the model.
 */
#include "colorpalette/superresmodelfiles.h"

#include "base/iodevicecopy.h"
#include "base/partfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace {

void copyIfMissing(const QString &source, const QString &target)
{
    // An existing file is kept whatever it contains, so a changed model under the same name does
    // not replace it.
    if (QFile::exists(target))
        return;
    QFile from(source);
    PartFile to(target);
    // The source is opened first, so a missing one leaves the target unopened. Commit comes after
    // the full copy has succeeded.
    if (from.open(QIODevice::ReadOnly) && to.open(QIODevice::WriteOnly) && copyIoDevice(from, to, from.size()))
        to.commit();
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
