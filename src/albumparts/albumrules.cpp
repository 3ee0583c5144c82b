/*
 * Decides what the album lists, counts and opens, and turns camera file names into remote and
 * local paths. Listings take one route: the name filters select files in a folder, each file is
 * read with one stat into a sortable entry, and the sorted entries become either a plain list or a
 * list with a digest. The album root also takes in the files of its direct subfolders. The
 * remaining functions mostly work on path strings alone. No state is kept between calls, so each
 * answer reflects the disk at that moment.
 */
#include "albumparts/albumrules.h"

#include "base/devicefamily.h"
#include "base/safepath.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QUrl>
#include <QVector>

#include <algorithm>
#include <cstring>

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>

// An unknown kind gets an empty list, which QDir treats as no restriction on names.
QStringList categoryNameFilters(int kind)
{
    const QString jpg = QStringLiteral("*.jpg");
    const QString mp4 = QStringLiteral("*.mp4");
    // QDir matches name filters without regard to case unless asked otherwise, so this also finds
    // "a.ktr".
    const QString ktr = QStringLiteral("*.Ktr");
    const QString pdf = QStringLiteral("*.pdf");
    switch (kind) {
    case kCategoryAll:
    case kCategoryFolder:
        return { jpg, mp4, ktr, pdf };
    case kCategoryPhotos:
    case kCategoryDevice:
        return { jpg };
    case kCategoryVideos:
        return { mp4, ktr };
    case kCategoryPdf:
        return { pdf };
    default:
        return {};
    }
}

namespace {
// One listed file with its sort key and the figures of one stat: comparing QFileInfo times converts
// dates on every comparison, which costs more than the listing itself.
struct SortEntry {
    QFileInfo info;
    qint64 key = 0; // newest or largest first: the negated time or size
    qint64 size = 0; // size and time 0 when the file cannot be read
    qint64 modifiedSeconds = 0;
    qint64 modifiedNanoseconds = 0;
};

// The entry with its figures and key from one stat: the time key in milliseconds since the epoch as
// QFileInfo::lastModified gives them, without the local-time QDateTime that costs more than the stat.
SortEntry sortEntry(const QFileInfo &info, int sortType)
{
    SortEntry entry { info };
    struct stat status { };
    // stat follows links, so a link is sorted by its target's figures. On failure the key stays 0,
    // which places the file behind those with negative keys.
    if (::stat(QFile::encodeName(info.filePath()).constData(), &status) == 0) {
        entry.size = qint64(status.st_size);
        entry.modifiedSeconds = qint64(status.st_mtim.tv_sec);
        entry.modifiedNanoseconds = qint64(status.st_mtim.tv_nsec);
    }
    // A time of 12 s and 345000000 ns gives the key -12345; a file one millisecond newer gets
    // -12346 and sorts ahead of it. Other sort types leave the key at 0.
    if (sortType == 1)
        entry.key = -(entry.modifiedSeconds * 1000 + entry.modifiedNanoseconds / 1000000);
    else if (sortType == 2)
        entry.key = -entry.size;
    return entry;
}

// fileInfoLessThan over entries whose keys are read.
bool entryLessThan(const SortEntry &a, const SortEntry &b, int sortType)
{
    if (sortType == 1 || sortType == 2)
        return a.key < b.key;
    // The operands are swapped, so names run descending: "b.jpg" before "a.jpg". folderFiles does
    // not come through here; it orders names itself.
    if (sortType == 0)
        return b.info.fileName() < a.info.fileName();
    return true;
}
} // namespace

// Costs two stats per call, whatever the sort type. To sort a whole list, read the entries once as
// categoryEntries does.
bool fileInfoLessThan(const QFileInfo &a, const QFileInfo &b, int sortType)
{
    return entryLessThan(sortEntry(a, sortType), sortEntry(b, sortType), sortType);
}

// Maps a selection index to a sort type: 1 gives names (0), 2 gives size (2), and everything else,
// 0 and negative values included, gives time (1).
int sortTypeForIndex(int index)
{
    if (index == 1)
        return 0;
    if (index == 2)
        return 2;
    return 1;
}

namespace {
// The files of one folder in the directory's order for the sort type: names ascending (case-
// sensitive), or newest or largest first with ties by name.
QVector<SortEntry> folderFiles(const QString &folder, const QStringList &nameFilters, int sortType)
{
    // Unsorted, because the order comes from the keys read below and sorting here would be wasted
    // work.
    const QFileInfoList infos = QDir(folder).entryInfoList(nameFilters, QDir::Files, QDir::Unsorted);
    QVector<SortEntry> entries;
    entries.reserve(infos.size());
    for (const QFileInfo &info : infos)
        entries.append(sortEntry(info, sortType));
    std::sort(entries.begin(), entries.end(), [](const SortEntry &a, const SortEntry &b) {
        // With sort type 0 all keys are 0, so the name alone decides. For time and size it breaks
        // ties, which makes the order within a folder repeatable.
        return a.key != b.key ? a.key < b.key : a.info.fileName() < b.info.fileName();
    });
    return entries;
}

// Shared by the merged listing and categoryFolderNames, so both see the same folders: readable,
// writable and not hidden.
const QDir::Filters kFolderFilter = QDir::Dirs | QDir::Readable | QDir::Writable | QDir::NoDotAndDotDot;
} // namespace

namespace {
QVector<SortEntry> categoryEntries(const QString &folder, const QString &albumRoot, const QStringList &nameFilters,
                                   int sortType)
{
    QVector<SortEntry> entries = folderFiles(folder, nameFilters, sortType);
    // A plain string comparison: both paths must be spelled alike, trailing slash included, for
    // the subfolders to be merged. Only one level is merged.
    if (folder == albumRoot) {
        const QStringList folders = QDir(albumRoot).entryList(kFolderFilter, QDir::Name | QDir::IgnoreCase);
        for (const QString &name : folders) {
            // Folders with a dot anywhere in their name are left out, as in categoryFolderNames.
            if (!name.contains(QLatin1Char('.')))
                entries += folderFiles(albumRoot + QLatin1Char('/') + name, nameFilters, sortType);
        }
        // Stability matters for ties across folders: equal entries keep the root's files first,
        // then those of the folders in case-insensitive name order.
        std::stable_sort(entries.begin(), entries.end(),
                         [sortType](const SortEntry &a, const SortEntry &b) { return entryLessThan(a, b, sortType); });
    }
    return entries;
}
} // namespace

QFileInfoList listCategoryFiles(const QString &folder, const QString &albumRoot, const QStringList &nameFilters,
                                int sortType)
{
    const QVector<SortEntry> entries = categoryEntries(folder, albumRoot, nameFilters, sortType);
    QFileInfoList result;
    result.reserve(entries.size());
    for (const SortEntry &entry : entries)
        result.append(entry.info);
    return result;
}

// The digest covers path, size and modification time of each file in list order. Adding, removing,
// renaming or rewriting a file changes it, and so does a different order.
CategoryListing listCategory(const QString &folder, const QString &albumRoot, const QStringList &nameFilters,
                             int sortType)
{
    const QVector<SortEntry> entries = categoryEntries(folder, albumRoot, nameFilters, sortType);
    CategoryListing listing;
    listing.entries.reserve(entries.size());
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (const SortEntry &entry : entries) {
        listing.entries.append(entry.info);
        const QString path = entry.info.filePath();
        // The terminating zero keeps one path from running into the next.
        hash.addData(reinterpret_cast<const char *>(path.utf16()), (path.size() + 1) * int(sizeof(ushort)));
        // Three 64-bit values without padding, 24 bytes per file. A file that stat could not read
        // contributes zeros.
        const qint64 figures[] = { entry.size, entry.modifiedSeconds, entry.modifiedNanoseconds };
        hash.addData(reinterpret_cast<const char *>(figures), int(sizeof(figures)));
    }
    listing.digest = hash.result();
    return listing;
}

QStringList categoryFolderNames(const QString &albumRoot)
{
    QDir root(albumRoot);
    // The empty check is needed on its own, since QDir takes an empty path as the current
    // directory.
    if (albumRoot.isEmpty() || !root.exists())
        return {};
    const QStringList newestFirst = root.entryList(kFolderFilter, QDir::Time);
    QStringList names;
    // QDir::Time lists the newest first; walking it backwards returns the folders oldest first.
    for (auto it = newestFirst.crbegin(); it != newestFirst.crend(); ++it) {
        if (!it->contains(QLatin1Char('.')))
            names << *it;
    }
    return names;
}

namespace {
bool endsWithNoCase(const char *name, std::size_t length, const char *suffix)
{
    const std::size_t suffixLength = std::strlen(suffix);
    // The length test comes first, so the pointer never starts ahead of a name shorter than the
    // suffix.
    return length >= suffixLength && ::strcasecmp(name + length - suffixLength, suffix) == 0;
}

// A regular file, or a link to one (the type from the entry, else from the disk).
bool isFileEntry(int folderFd, const dirent &entry)
{
    if (entry.d_type == DT_REG)
        return true;
    // Some file systems report DT_UNKNOWN for every entry, and a link's type says nothing of its
    // target; both are settled by the stat below.
    if (entry.d_type != DT_LNK && entry.d_type != DT_UNKNOWN)
        return false;
    struct stat status;
    // Flag 0 follows links, so a link to a photo counts, while a dangling link or a link to a
    // folder does not.
    return ::fstatat(folderFd, entry.d_name, &status, 0) == 0 && S_ISREG(status.st_mode);
}
} // namespace

// The names straight from the directory: no per-file metadata beyond the entry's type.
AlbumKindCounts countAlbumFolder(const QString &folder)
{
    AlbumKindCounts counts;
    DIR *dir = ::opendir(QFile::encodeName(folder).constData());
    // A folder that cannot be opened yields the initial counts, not an error.
    if (!dir)
        return counts;
    while (const dirent *entry = ::readdir(dir)) {
        const char *name = entry->d_name;
        const std::size_t length = std::strlen(name);
        int *kind = nullptr;
        if (endsWithNoCase(name, length, ".jpg"))
            kind = &counts.photos;
        else if (endsWithNoCase(name, length, ".pdf"))
            kind = &counts.pdfs;
        else if (endsWithNoCase(name, length, ".ktr") || endsWithNoCase(name, length, ".mp4"))
            kind = &counts.videos;
        // The cheap tests run first, so a stat is spent only on a visible name with a known
        // suffix. Skipping a leading dot matches QDir, which omits hidden files by default.
        if (kind && name[0] != '.' && isFileEntry(::dirfd(dir), *entry))
            ++*kind;
    }
    ::closedir(dir);
    return counts;
}

// Compares strings only, without touching the disk. For the root "/album", "/album" and "/album/a"
// are Counted, "/album/a/b" is TooDeep and "/album2" is Outside. The root must come without a
// trailing slash, because the character after it is expected to be the separator.
ModifyDirPlace modifyDirPlace(const QString &albumRoot, const QString &dir)
{
    if (albumRoot.isEmpty() || !dir.startsWith(albumRoot))
        return ModifyDirPlace::Outside;
    if (dir.size() == albumRoot.size())
        return ModifyDirPlace::Counted;
    // The index is valid: the path starts with the root and, past the size check above, is longer.
    if (dir.at(albumRoot.size()) != QLatin1Char('/'))
        return ModifyDirPlace::Outside; // a sibling whose name starts like the root
    return dir.indexOf(QLatin1Char('/'), albumRoot.size() + 1) == -1 ? ModifyDirPlace::Counted
                                                                     : ModifyDirPlace::TooDeep;
}

int addedFileCategory(const QString &path)
{
    if (path.endsWith(QLatin1String("ktr")) || path.endsWith(QLatin1String("mp4")))
        return kCategoryVideos;
    if (path.endsWith(QLatin1String("pdf")))
        return kCategoryPdf;
    // The fallback for every other ending, not just jpg.
    return kCategoryPhotos;
}

OpenAction openActionFor(const QString &path)
{
    // A ktr recording opens in the analysis like a photo, although addedFileCategory files it
    // under videos; only mp4 goes to the player.
    if (path.endsWith(QLatin1String("jpg")) || path.endsWith(QLatin1String("ktr")))
        return OpenAction::Analyse;
    if (path.endsWith(QLatin1String("pdf"), Qt::CaseInsensitive))
        return OpenAction::Desktop;
    if (path.endsWith(QLatin1String("mp4")))
        return OpenAction::PlayVideo;
    return OpenAction::None;
}

QString albumLocationText(const QString &albumText, const QString &albumRoot, const QString &folderPath)
{
    // Inside means below the cleaned root at a separator boundary: "/album2" is not inside "/album".
    const QString root = QDir::cleanPath(albumRoot);
    const QString folder = QDir::cleanPath(folderPath);
    // The empty root has to be refused explicitly: with it, the prefix would be just "/" and any
    // absolute path would pass.
    if (albumRoot.isEmpty() || (folder != root && !folder.startsWith(root + QLatin1Char('/'))))
        return {};
    QString text = albumText;
    // With the root "/album" and the text "Album", "/album/a/b" becomes "Album>a>b". The root
    // itself leaves no segments and returns the text alone.
    const QStringList segments = folder.mid(root.size()).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString &segment : segments)
        text += QLatin1Char('>') + segment;
    return text;
}

namespace {
// "yyyyMMdd" at the position as "yyyy-MM-dd".
QString dateFolder(const QString &name, int from)
{
    QString date = name.mid(from, 8);
    if (date.size() == 8) {
        // The later position goes first so that it does not shift the earlier one: "20240131"
        // becomes "202401-31", then "2024-01-31". Fewer than eight characters pass through
        // unchanged, and digits are not checked.
        date.insert(6, QLatin1Char('-'));
        date.insert(4, QLatin1Char('-'));
    }
    return date;
}
} // namespace

// Derives the name and remote path of the full file from its thumbnail's name. Other device
// families and unknown prefixes get a default-constructed result. Both folder arguments must end
// in a separator, since none is added after them.
DeviceFileName deviceFileName(const QString &thumbnailName, int devType, const QString &videoFolder,
                              const QString &pictureFolder)
{
    const bool familyB = isFamilyB(devType);
    if (!familyB && !isFamilyC(devType))
        return {};
    struct Prefix {
        QString text;
        QString suffix; // the file's suffix replacing the thumbnail's last three characters
        bool video;
    };
    const Prefix prefixes[] = { { QStringLiteral("VIDEO"), QStringLiteral("mp4"), true },
                                { QStringLiteral("KTR"), QStringLiteral("ktr"), true },
                                { QStringLiteral("IMG"), QString(), false } };
    for (const Prefix &prefix : prefixes) {
        if (!thumbnailName.startsWith(prefix.text))
            continue;
        // Family B drops the prefix from the file name, the others keep it.
        const QString stem = familyB ? thumbnailName.mid(prefix.text.size()) : thumbnailName;
        // For family B, "VIDEO20240131_1.jpg" becomes "20240131_1.mp4". The qMax matters for stems
        // under three characters, because QString::left returns the whole string for a negative
        // length.
        const QString name = prefix.video ? stem.left(qMax(0, stem.size() - 3)) + prefix.suffix : stem;
        const QString folder = prefix.video ? videoFolder : pictureFolder;
        if (familyB || isFamilyC384(devType))
            return { name, folder + name };
        // The remaining devices keep files in folders by day: "IMG20240131_1.jpg" lies in
        // "2024-01-31/" below the picture folder. The date is read just after the prefix, which
        // the name still carries here.
        return { name, folder + dateFolder(name, prefix.text.size()) + QLatin1Char('/') + name };
    }
    return {};
}

QString encodedRemotePath(const QString &remotePath)
{
    // One control character (below 0x20, or 0x7f to 0x9f) rejects the whole path with an empty
    // result.
    for (const QChar c : remotePath) {
        const ushort u = c.unicode();
        if (u < 0x20 || (u >= 0x7f && u <= 0x9f))
            return {};
    }
    // Encoding segment by segment keeps the slashes, which toPercentEncoding would turn into %2F.
    // Empty segments survive, so a leading slash does too: "/a b/c.jpg" becomes "/a%20b/c.jpg".
    const QStringList segments = remotePath.split(QLatin1Char('/'));
    QStringList encoded;
    encoded.reserve(segments.size());
    for (const QString &segment : segments)
        encoded << QString::fromLatin1(QUrl::toPercentEncoding(segment));
    return encoded.join(QLatin1Char('/'));
}

// Picks a free path in the album for a camera's file, keeping only the last part of the given
// name. It creates nothing, so two calls before the first file is written return the same path.
QString downloadSavePath(const QString &albumRoot, const QString &cameraFileName)
{
    // Both separators count, whatever the platform; with neither, the result is -1 and the whole
    // name is kept.
    const int slash = qMax(cameraFileName.lastIndexOf(QLatin1Char('/')), cameraFileName.lastIndexOf(QLatin1Char('\\')));
    const QString name = cameraFileName.mid(slash + 1);
    const QString first = childPathInFolder(albumRoot, name);
    if (first.isEmpty())
        return {};
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    const QString suffix = dot >= 0 ? name.mid(dot) : name;
    // Cuts the suffix off so the number can go before it: "a.jpg" is followed by "a_N1.jpg", then
    // "a_N2.jpg". Only the last dot counts, so "a.b.jpg" becomes "a.b_N1.jpg".
    const QString base = first.left(first.size() - suffix.size());
    QString path = first;
    for (qint64 k = 1; QFileInfo::exists(path); ++k)
        path = base + QStringLiteral("_N%1").arg(k) + suffix;
    return path;
}

qint64 downloadSpeedLimit(int devType)
{
    // 0x400000 is 4 * 1024 * 1024 and 0x6400000 is 100 * 1024 * 1024, so the first group gets a
    // twenty-fifth of the others' limit.
    return isFamilyC640(devType) ? 0x400000 : 0x6400000;
}
