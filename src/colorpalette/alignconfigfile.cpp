/*
 * Formats the alignment rectangle and offsets as YAML text and saves such text to disk atomically.
 */
#include "colorpalette/alignconfigfile.h"

#include <QRect>
#include <QSaveFile>
#include <QString>

QByteArray alignConfigText(const QRect &alignRect, int left, int top)
{
    return QStringLiteral("%YAML:1.0\nImgAlignRect:[ %1, %2, %3, %4]\nImgLeftOffset:%5\nImgTopOffset:%6\n")
        .arg(alignRect.x())
        .arg(alignRect.y())
        .arg(alignRect.width())
        .arg(alignRect.height())
        .arg(left)
        .arg(top)
        .toUtf8();
}

QByteArray defaultAlignConfigText()
{
    return alignConfigText(QRect(0, 0, kDefaultAlignWidth, kDefaultAlignHeight), 0, 0);
}

bool writeAlignConfig(const QString &path, const QByteArray &text)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // A short write skips commit, and QSaveFile then discards its temporary file, leaving the
    // target as it was; a failed commit also returns false.
    return file.write(text) == text.size() && file.commit();
}
