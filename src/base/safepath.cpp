#include "base/safepath.h"

#include <QDir>
#include <QFileInfo>

bool isPlainBaseName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QChar(0));
}

QString childPathInFolder(const QString &folder, const QString &name)
{
    if (!isPlainBaseName(name))
        return {};
    const QString folderPath = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    const QString path = QDir::cleanPath(folderPath + QLatin1Char('/') + name);
    return QFileInfo(path).absolutePath() == folderPath ? path : QString();
}
