/*
 * Turns a file kind and a category into name filters, and filters into lists of album files,
 * keeping nothing between calls.
 */
#include "albumparts/fileselectrules.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

QStringList fileSelectNameFilters(int fileKind, int categoryId)
{
    const QString jpg = QStringLiteral("*.jpg");
    const QString ktr = QStringLiteral("*.Ktr");
    // Kind 0 wins over the category, so even kVideos yields only *.jpg there. With kind 1,
    // favourites and folders fall through to both patterns.
    if (fileKind == 0 || categoryId == fileselect::kPhotos)
        return { jpg };
    if (categoryId == fileselect::kVideos)
        return { ktr };
    return { jpg, ktr };
}

QFileInfoList fileSelectFolderFiles(const QString &folder, const QString &albumRoot, const QStringList &nameFilters)
{
    QFileInfoList files = QDir(folder).entryInfoList(nameFilters, QDir::Files, QDir::Time);
    // This is a plain string comparison: the root spelled another way, say with a trailing slash,
    // counts as an ordinary folder and its subfolders are left out.
    if (folder != albumRoot)
        return files;
    const QDir root(albumRoot);
    for (const QString &name : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        files += QDir(root.filePath(name)).entryInfoList(nameFilters, QDir::Files, QDir::Time);
    std::stable_sort(files.begin(), files.end(),
                     [](const QFileInfo &a, const QFileInfo &b) { return a.lastModified() > b.lastModified(); });
    return files;
}

QStringList existingMatchingFiles(const QStringList &paths, const QStringList &nameFilters)
{
    QStringList result;
    for (const QString &path : paths) {
        const QFileInfo info(path);
        if (info.isFile() && QDir::match(nameFilters, info.fileName()))
            result << path;
    }
    return result;
}
