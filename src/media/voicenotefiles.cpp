/*
 * Builds the recording path and the duration text of voice notes, and deletes a note only where
 * links and ".." resolve inside the folder.
 */
#include "media/voicenotefiles.h"
#include "platform/privatefolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace VoiceNoteFiles {

QString recordingPath(const QString &folder)
{
    if (!ensurePrivateFolder(folder))
        return QString();
    return folder + QStringLiteral("/temp.aac");
}

bool removeIfPrivate(const QString &path, const QString &folder)
{
    if (path.isEmpty())
        return false;
    const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
    const QFileInfo file(path);
    const QString canonical = file.canonicalFilePath();
    // The added slash keeps /notes2/a.aac from counting as inside /notes; canonical paths of
    // missing files are empty.
    if (canonicalFolder.isEmpty() || canonical.isEmpty() || !file.isFile()
        || !canonical.startsWith(canonicalFolder + QLatin1Char('/')))
        return false;
    return QFile::remove(canonical);
}

QString timeText(qint64 seconds)
{
    // 3725 gives 01:02:05.
    return QString::asprintf("%02lld:%02lld:%02lld", seconds / 3600 % 60, seconds / 60 % 60, seconds % 60);
}

} // namespace VoiceNoteFiles
