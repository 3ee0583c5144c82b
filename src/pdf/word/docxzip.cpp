/*
 * Unpacks a zip archive into a folder and packs a folder or single file into a new archive.
 * Unpacking goes entry by entry: the stored name is reduced to a relative path, checked against
 * the destination, and the data is copied through one shared buffer into a newly created file.
 * Packing walks the source depth first and streams files through the same kind of buffer into a
 * ZipWriter, which has to be finished before the part file is committed. Per-entry results and
 * false returns travel up to the two public entry points, which turn them into a ZipCode.
 */
#include "pdf/word/docxzip.h"

#include "base/partfile.h"
#include "pdf/word/pdfwordlog.h"
#include "pdf/word/zipwriter.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <zip.h>

#include <algorithm>
#include <memory>
#include <new>

namespace {

constexpr int kCopyBufferBytes = 0x4000;
constexpr int kMaxEntryNameBytes = 255;
// 4294967295 is the value a 32-bit zip size field reserves for "see the zip64 field", so a file of
// exactly this size already needs zip64; hence the >= where it is used.
constexpr qint64 kZip64Threshold = 0xFFFFFFFFu;
constexpr int kFirstDosYear = 1980;
// The DOS date holds the year in seven bits counted from 1980, and 1980 + 127 = 2107.
constexpr int kLastDosYear = 2107;

using CopyBuffer = std::unique_ptr<char[]>;

// Skipped and Failed both make unzipToFolder report EntryFailed; they differ in whether the
// entries after this one are still tried.
enum class EntryResult {
    Extracted,
    Skipped, // nothing written for this entry; unpacking goes on
    Failed, // unpacking stops here
};

// The returned array owns the bytes, so a constData() pointer taken from the call directly is good
// until the end of that statement.
QByteArray localName(const QString &path)
{
    return QFile::encodeName(path);
}

// The entry name cut at its last ".." and stripped of leading ".", "/" and "\"; "\" becomes "/".
QString entryOutputName(const QString &entryName)
{
    QString name = entryName;
    if (name.size() >= 2) {
        // For example "a/../b.txt" is cut to "../b.txt", and the loop below then strips it to
        // "b.txt".
        const int lastDots = name.lastIndexOf(QLatin1String(".."));
        if (lastDots >= 0)
            name = name.mid(lastDots);
    }
    int start = 0;
    while (start < name.size()
           && (name.at(start) == QLatin1Char('.') || name.at(start) == QLatin1Char('/')
               || name.at(start) == QLatin1Char('\\')))
        ++start;
    name = name.mid(start);
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return name;
}

// The absolute path of the name inside root, or an empty text when it would not lie strictly
// inside root.
QString pathInside(const QString &root, const QString &name)
{
    const QString path = QDir::cleanPath(root + QLatin1Char('/') + name);
    // The slash is part of the comparison so that a root "/tmp/out" does not accept
    // "/tmp/outside/x". An empty name cleans to the root itself and is turned down as well.
    return path.startsWith(root + QLatin1Char('/')) ? path : QString();
}

// Creates each missing folder level of path below root (path strictly inside root). A level that
// is a link or not a folder is refused.
bool makeFolderLevels(const QString &root, const QString &path)
{
    QString level = root;
    // For a file directly in root the caller passes root itself; the remainder is then empty, no
    // level is made and the result is true.
    const QStringList names = path.mid(root.size() + 1).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString &name : names) {
        level += QLatin1Char('/') + name;
        const QFileInfo info(level);
        // Asked before isDir(), which follows links and would accept a link to a folder as an
        // ordinary level.
        if (info.isSymLink()) {
            qCWarning(lcPdfWord, "couldn't create directory %s", localName(level).constData());
            return false;
        }
        if (info.isDir())
            continue;
        if (info.exists() || !QDir().mkdir(level)) {
            qCWarning(lcPdfWord, "couldn't create directory %s", localName(level).constData());
            return false;
        }
    }
    return true;
}

using ArchivePtr = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using EntryPtr = std::unique_ptr<zip_file_t, decltype(&zip_fclose)>;

// The entry's DOS date and time, read as local time; invalid when the entry has none.
QDateTime entryLocalTime(zip_t *archive, zip_uint64_t index)
{
    zip_stat_t stat {};
    // libzip flags which stat fields it filled in, so the time is read only when its bit is set.
    if (zip_stat_index(archive, index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_MTIME))
        return {};
    return QDateTime::fromSecsSinceEpoch(qint64(stat.mtime));
}

// Creates the file exclusively at path; something already there is removed first (a link as the
// link itself). A folder there is not replaced.
bool createExclusively(QFile &file)
{
    const QFileInfo existing(file.fileName());
    // isDir() follows links, so a link to a folder is let through here and removed below as a
    // link.
    if (existing.isDir() && !existing.isSymLink())
        return false;
    // exists() also follows links and is false for a dangling one, which would then make the
    // NewOnly open fail; isSymLink() catches that case.
    if (existing.isSymLink() || existing.exists())
        QFile::remove(file.fileName());
    return file.open(QIODevice::WriteOnly | QIODevice::NewOnly);
}

// Copies the entry's data into the file; the read that reaches the end checks the CRC.
bool copyEntryData(zip_file_t *entry, QFile &file, char *buffer)
{
    for (;;) {
        const zip_int64_t read = zip_fread(entry, buffer, kCopyBufferBytes);
        if (read < 0) {
            const int error = zip_error_code_zip(zip_file_get_error(entry));
            if (error == ZIP_ER_CRC)
                qCWarning(lcPdfWord, "error %d with zipfile in unzCloseCurrentFile", error);
            else
                qCWarning(lcPdfWord, "error %d with zipfile in unzReadCurrentFile", error);
            return false;
        }
        if (read == 0)
            break;
        if (file.write(buffer, read) != read) {
            qCWarning(lcPdfWord, "error in writing extracted file");
            return false;
        }
    }
    // QFile buffers writes, so a full disk may show up only here. Flushing now also keeps a later
    // write from moving the modification time that extractEntry sets next.
    if (!file.flush()) {
        qCWarning(lcPdfWord, "error in writing extracted file");
        return false;
    }
    return true;
}

// Name checks come first, then the entry is opened, and the disk is touched last. A problem with
// the name or the target path skips this entry, while an error from the archive or during the copy
// ends the unpacking.
EntryResult extractEntry(zip_t *archive, zip_uint64_t index, const QString &root, char *buffer)
{
    // The raw flag returns the stored bytes without libzip's own guess at their encoding;
    // QFile::decodeName below reads them in the local encoding, matching how names are written
    // when packing.
    const char *rawName = zip_get_name(archive, index, ZIP_FL_ENC_RAW);
    if (!rawName) {
        qCWarning(lcPdfWord, "error %d with zipfile in unzGetCurrentFileInfo",
                  zip_error_code_zip(zip_get_error(archive)));
        return EntryResult::Failed;
    }
    const QByteArray raw(rawName);
    if (raw.size() > kMaxEntryNameBytes) {
        qCWarning(lcPdfWord) << "Refused an entry name of" << raw.size() << "bytes";
        return EntryResult::Skipped;
    }
    const QString entryName = QFile::decodeName(raw);
    const bool isFolder = entryName.endsWith(QLatin1Char('/')) || entryName.endsWith(QLatin1Char('\\'));
    const QString name = entryOutputName(entryName);
    // A folder entry such as "./" reduces to nothing and stands for the destination, which exists
    // by now. A file entry with an empty name goes on and is refused by pathInside.
    if (isFolder && name.isEmpty())
        return EntryResult::Extracted;
    const QString path = pathInside(root, name);
    if (path.isEmpty()) {
        qCWarning(lcPdfWord) << "Refused the entry" << entryName;
        return EntryResult::Skipped;
    }
    if (isFolder)
        return makeFolderLevels(root, path) ? EntryResult::Extracted : EntryResult::Skipped;

    // Opened before the target is touched, so an entry that cannot be opened does not cost an
    // existing file at that path.
    const EntryPtr entry(zip_fopen_index(archive, index, 0), &zip_fclose);
    if (!entry) {
        qCWarning(lcPdfWord, "error %d with zipfile in unzOpenCurrentFilePassword",
                  zip_error_code_zip(zip_get_error(archive)));
        return EntryResult::Failed;
    }
    QFile file(path);
    // The parent levels must exist before the file can be created, and checking them first keeps
    // the file from being created through a linked folder.
    if (!makeFolderLevels(root, QFileInfo(path).path()) || !createExclusively(file)) {
        qCWarning(lcPdfWord, "error opening %s", localName(path).constData());
        return EntryResult::Skipped;
    }
    // A partly written file or one with a bad CRC is deleted again, so it cannot be taken for a
    // good one.
    if (!copyEntryData(entry.get(), file, buffer)) {
        file.remove();
        return EntryResult::Failed;
    }
    // The time is set while the file is still open, because QFile::setFileTime fails on a closed
    // file.
    const QDateTime modified = entryLocalTime(archive, index);
    if (modified.isValid())
        file.setFileTime(modified, QFileDevice::FileModificationTime);
    file.close();
    return EntryResult::Extracted;
}

// The destination is created (one level) or emptied; a link or a file there is unusable.
bool prepareDestination(const QString &root)
{
    const QFileInfo info(root);
    if (info.isSymLink())
        return false;
    if (info.isDir()) {
        removeFolderRecursively(root);
        // removeFolderRecursively ignores failures and returns true regardless, so the folder is
        // listed again to learn whether something was left behind.
        return QDir(root).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    }
    return !info.exists() && QDir().mkdir(root);
}

// The MS-DOS date and time fields of a local time; years outside what they hold are clamped.
void dosDateTime(const QDateTime &modified, quint16 &dosTime, quint16 &dosDate)
{
    dosTime = 0;
    dosDate = 0;
    const QDateTime local = modified.toLocalTime();
    if (!local.isValid())
        return;
    const QDate date = local.date();
    const QTime time = local.time();
    if (date.year() < kFirstDosYear) {
        // Earlier years become 1 January 1980, (0 << 9) | (1 << 5) | 1 = 33, with the time left at
        // midnight.
        dosDate = (1 << 5) | 1;
        return;
    }
    // For years past 2107 just the year is capped; month, day and time are kept.
    const int year = std::min(date.year(), kLastDosYear) - kFirstDosYear;
    // 15 March 2024 gives (44 << 9) | (3 << 5) | 15 = 22639.
    dosDate = quint16((year << 9) | (date.month() << 5) | date.day());
    // Seconds are stored in steps of two, so an odd second is rounded down: 13:45:31 gives (13 <<
    // 11) | (45 << 5) | 15 = 28079 and reads back as 13:45:30.
    dosTime = quint16((time.hour() << 11) | (time.minute() << 5) | (time.second() / 2));
}

// Adds base/relativeFolder/fileName as the entry relativeFolder + fileName. False when the file
// cannot be read or its entry cannot be written.
bool addFileToZip(ZipWriter &archive, char *buffer, const QString &base, const QString &relativeFolder,
                  const QString &fileName)
{
    const QString path = base + QLatin1Char('/') + relativeFolder + fileName;
    const QString entryName = relativeFolder + fileName;
    const QFileInfo info(path);
    // A file that has gone since its folder was listed is passed over without failing the pack.
    if (!info.exists())
        return true;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcPdfWord) << "Cannot read" << path;
        return false;
    }
    quint16 dosTime = 0;
    quint16 dosDate = 0;
    dosDateTime(info.lastModified(), dosTime, dosDate);
    // A PNG file is deflated already: deflating it again costs time and saves nothing.
    const ZipWriter::Method method = fileName.endsWith(QLatin1String(".png"), Qt::CaseInsensitive)
        ? ZipWriter::Method::Store
        : ZipWriter::Method::Deflate;
    // The zip64 choice is handed over before any data is read, so it rests on the size taken from
    // the file information above.
    if (!archive.openEntry(localName(entryName), dosTime, dosDate, info.size() >= kZip64Threshold, method))
        return false;
    for (;;) {
        const qint64 read = file.read(buffer, kCopyBufferBytes);
        if (read < 0) {
            qCWarning(lcPdfWord) << "Cannot read" << path;
            return false;
        }
        if (read == 0)
            break;
        if (!archive.writeEntryData(buffer, read)) {
            qCWarning(lcPdfWord) << "Cannot write" << entryName << "into the archive";
            return false;
        }
    }
    if (!archive.closeEntry()) {
        qCWarning(lcPdfWord, "error in closing %s in the zipfile", localName(entryName).constData());
        return false;
    }
    return true;
}

// Adds the folder base/relativeFolder/name (name empty or ending in "/") depth first: its own
// entry when name is not empty, then its files and subfolders sorted by name ignoring case.
bool addFolderToZip(ZipWriter &archive, char *buffer, const QString &base, const QString &relativeFolder,
                    const QString &name)
{
    const QString path = base + QLatin1Char('/') + relativeFolder + name;
    if (!QFileInfo(path).isDir())
        return true;
    // A folder's entry is closed as soon as it is opened, so it carries no data; its date and time
    // fields are passed as 0.
    if (!name.isEmpty() && (!archive.openEntry(localName(relativeFolder + name), 0, 0, false) || !archive.closeEntry()))
        return false;
    const QFileInfoList items
        = QDir(path).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::NoSymLinks,
                                   QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &item : items) {
        // The prefix grows by one level per call: inside "word/", the subfolder "media" is visited
        // with relativeFolder "word/" and name "media/", and its files are named "word/media/...".
        const bool added = item.isDir()
            ? addFolderToZip(archive, buffer, base, relativeFolder + name, item.fileName() + QLatin1Char('/'))
            : addFileToZip(archive, buffer, base, relativeFolder + name, item.fileName());
        if (!added)
            return false;
    }
    return true;
}

// Packs the source into the open archive; false when something could not be read or written.
bool addSource(ZipWriter &archive, char *buffer, const QFileInfo &source, ZipRootFolder rootFolder)
{
    if (source.isDir()) {
        if (rootFolder == ZipRootFolder::Omit)
            return addFolderToZip(archive, buffer, source.absoluteFilePath(), QString(), QString());
        // With the root folder included, the base is its parent and the folder is passed as the
        // name, which gives it an entry of its own and puts its name in front of the others.
        return addFolderToZip(archive, buffer, source.absolutePath() + QLatin1Char('/'), QString(),
                              source.fileName() + QLatin1Char('/'));
    }
    if (source.isFile())
        return addFileToZip(archive, buffer, source.absolutePath(), QString(), source.fileName());
    return true;
}

CopyBuffer allocateCopyBuffer()
{
    // The nothrow form yields null instead of an exception, and both callers turn that into a
    // result code.
    CopyBuffer buffer(new (std::nothrow) char[kCopyBufferBytes]);
    if (!buffer)
        qCWarning(lcPdfWord, "Error allocating memory");
    return buffer;
}

} // namespace

bool unzipToFolder(const QString &archivePath, const QString &destination, int &code)
{
    code = ZipCode::Ok;
    const QFileInfo archiveInfo(archivePath);
    if (!archiveInfo.isFile()) {
        code = ZipCode::MissingOrUncreatable;
        return false;
    }
    int openError = ZIP_ER_OK;
    // The archive is opened for reading and has no changes to write back, so discarding it is
    // enough to release it.
    const ArchivePtr archive(zip_open(localName(archiveInfo.absoluteFilePath()).constData(), ZIP_RDONLY, &openError),
                             &zip_discard);
    if (!archive) {
        qCDebug(lcPdfWord) << "not a zip archive:" << archivePath << "error" << openError;
        code = ZipCode::NotAZipOrCloseFailed;
        return false;
    }
    // pathInside compares paths as text, so root has to be absolute and cleaned before any entry
    // is handled.
    const QString root = QDir::cleanPath(QDir(destination).absolutePath());
    const CopyBuffer buffer = allocateCopyBuffer();
    // The destination is emptied only after the archive has opened, so a file that is not a zip
    // leaves the old contents in place.
    if (!buffer || !prepareDestination(root)) {
        code = ZipCode::EntryFailed;
        return false;
    }
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const EntryResult result = extractEntry(archive.get(), zip_uint64_t(i), root, buffer.get());
        // The code is not reset by later entries: one skipped entry makes the whole call return
        // false, even though the rest is unpacked.
        if (result != EntryResult::Extracted)
            code = ZipCode::EntryFailed;
        if (result == EntryResult::Failed)
            break;
    }
    return code == ZipCode::Ok;
}

bool zipFolder(const QString &archivePath, const QString &sourcePath, int &code, ZipRootFolder rootFolder)
{
    code = ZipCode::Ok;
    PartFile part(QFileInfo(archivePath).absoluteFilePath());
    const CopyBuffer buffer = allocateCopyBuffer();
    if (!buffer || !part.open(QIODevice::WriteOnly)) {
        code = ZipCode::MissingOrUncreatable;
        return false;
    }
    ZipWriter archive(part);
    if (!addSource(archive, buffer.get(), QFileInfo(sourcePath), rootFolder))
        code = ZipCode::EntryFailed;
    // The writer is finished even after a failed add, but the earlier EntryFailed code is then
    // kept.
    if (!archive.finish() && code == ZipCode::Ok)
        code = ZipCode::NotAZipOrCloseFailed;
    // Committing comes after finish(), which completes the archive, and is left out once a step
    // has failed.
    if (code == ZipCode::Ok && !part.commit())
        code = ZipCode::NotAZipOrCloseFailed;
    return code == ZipCode::Ok;
}

bool removeFolderRecursively(const QString &folder)
{
    const QDir dir(folder);
    if (!QFileInfo(folder).isDir())
        return true;
    // The listing is complete before the first deletion, so removing items does not disturb the
    // loop.
    const QFileInfoList items
        = dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QFileInfo &item : items) {
        // isDir() is true for a link to a folder too; without the link test the linked folder's
        // contents would be deleted.
        if (item.isDir() && !item.isSymLink()) {
            removeFolderRecursively(item.filePath());
            // rmdir succeeds only on an empty folder, so it follows the recursive call; a folder
            // that still holds something stays.
            dir.rmdir(item.fileName());
        } else {
            QFile::remove(item.filePath());
        }
    }
    return true;
}

bool removeExistingFile(const QString &path)
{
    const QFileInfo info(path);
    // Links are handled before exists(), which follows them: a dangling link would look like no
    // file, and a link to a folder like a folder to leave alone.
    if (info.isSymLink())
        return QFile::remove(path);
    if (!info.exists() || info.isDir())
        return true;
    return QFile::remove(path);
}
