/*
 * Checks the name first, then joins it to the folder and confirms the result by comparing paths as
 * text, without needing the file to exist.
 */
#include "base/safepath.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

bool isPlainBaseName(const QString &name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    return std::none_of(name.cbegin(), name.cend(), [](QChar ch) {
        return ch == QLatin1Char('/') || ch == QLatin1Char('\\') || ch.category() == QChar::Other_Control;
    });
}

QString childPathInFolder(const QString &folder, const QString &name)
{
    if (!isPlainBaseName(name))
        return {};
    const QString folderPath = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    const QString path = QDir::cleanPath(folderPath + QLatin1Char('/') + name);
    // Both paths are absolute and cleaned, so equal folders compare equal: /a/b/../c with x.jpg
    // gives /a/c/x.jpg, whose parent is /a/c.
    return QFileInfo(path).absolutePath() == folderPath ? path : QString();
}
