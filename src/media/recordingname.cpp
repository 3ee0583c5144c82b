/*
 * Builds time-stamped recording paths that match no existing file, and formats elapsed seconds for
 * display. The paths are only checked against the disk here, not created.
 */
#include "media/recordingname.h"

#include "filemodel/recordingconversion.h"

#include <QFileInfo>

namespace {

bool nameTaken(const QString &mp4Path)
{
    if (QFileInfo::exists(mp4Path))
        return true;
    for (const char *suffix : { ".temp", ".config", ".ktr" }) {
        if (QFileInfo::exists(recordingSidePath(mp4Path, QString::fromLatin1(suffix))))
            return true;
    }
    return false;
}

} // namespace

QString countdownRecordingPath(const QString &dir, const QDateTime &now)
{
    return uniqueRecordingPath(dir, QStringLiteral("/VIDEO"), now);
}

QString uniqueRecordingPath(const QString &dir, const QString &prefix, const QDateTime &now)
{
    QDateTime stamp = now;
    for (;;) {
        const QString path = dir + prefix + stamp.toString(QStringLiteral("yyyyMMddhhmmss")) + QStringLiteral(".mp4");
        if (!nameTaken(path))
            return path;
        // Date arithmetic carries over, so a taken stamp ending in 235959 is followed by the next
        // day's 000000.
        stamp = stamp.addSecs(1);
    }
}

QString recordingTimeText(qint64 seconds)
{
    // 3725 seconds give 01:02:05; 216000 seconds (60 hours) start again at 00:00:00.
    const qint64 hours = seconds / 3600 % 60;
    const qint64 minutes = seconds / 60 % 60;
    return QStringLiteral("%1:%2:%3")
        .arg(hours, 2, 10, QLatin1Char('0'))
        .arg(minutes, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}
