#include "media/voicenotefiles.h"

#include "base/systemsettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace VoiceNoteFiles {

QString recordingPath()
{
    return SystemSettings::instance().appTempDir() + QStringLiteral("/temp.aac");
}

bool removeIfPrivate(const QString &path)
{
    if (path.isEmpty())
        return false;
    const QString folder = QFileInfo(SystemSettings::instance().appTempDir()).canonicalFilePath();
    const QFileInfo file(path);
    const QString canonical = file.canonicalFilePath();
    if (folder.isEmpty() || canonical.isEmpty() || !file.isFile() || !canonical.startsWith(folder + QLatin1Char('/')))
        return false;
    return QFile::remove(canonical);
}

QString timeText(qint64 seconds)
{
    return QString::asprintf("%02lld:%02lld:%02lld", seconds / 3600 % 60, seconds / 60 % 60, seconds % 60);
}

} // namespace VoiceNoteFiles
