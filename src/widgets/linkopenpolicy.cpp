/*
 * Decides from the file system and a fixed suffix list whether a path may be opened. The path is
 * first resolved to its real target, and the checks then look at that target alone.
 */
#include "widgets/linkopenpolicy.h"

#include <QFileInfo>
#include <QStringList>

namespace {

// Photos, recordings, voice notes, reports and exports the program writes itself.
const QStringList &ownSuffixes()
{
    static const QStringList suffixes { QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("png"),
                                        QStringLiteral("bmp"), QStringLiteral("mp4"),  QStringLiteral("ktr"),
                                        QStringLiteral("aac"), QStringLiteral("pdf"),  QStringLiteral("docx"),
                                        QStringLiteral("csv") };
    return suffixes;
}

} // namespace

bool isSafeToOpen(const QString &path)
{
    const QFileInfo info(path);
    // Empty when nothing exists at the path. Otherwise links are resolved, so a link named a.jpg
    // that points to b.exe is judged as exe.
    const QString target = info.canonicalFilePath();
    if (target.isEmpty())
        return false;
    const QFileInfo resolved(target);
    if (resolved.isDir())
        return true;
    // The suffix is what follows the last dot, so a.jpg.exe counts as exe; lower-casing lets JPG
    // match.
    return resolved.isFile() && ownSuffixes().contains(resolved.suffix().toLower());
}
