#include "pdf/word/docxzip.h"

#include "pdf/word/pdfwordlog.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <unzip.h>
#include <zip.h>

#include <cstdio>
#include <memory>
#include <new>

namespace {

constexpr int kCopyBufferBytes = 0x4000;
constexpr uLong kMaxEntryNameBytes = 255;
constexpr ZPOS64_T kZip64Threshold = 0xFFFFFFFFu;
constexpr int kMemoryLevel = 8;

using CopyBuffer = std::unique_ptr<char[]>;

enum class EntryResult {
    Extracted,
    Skipped, // nothing written for this entry; unpacking goes on
    Failed, // unpacking stops here
};

QByteArray localName(const QString &path)
{
    return QFile::encodeName(path);
}

// The entry name cut at its last ".." and stripped of leading ".", "/" and "\"; "\" becomes "/".
QString entryOutputName(const QString &entryName)
{
    QString name = entryName;
    if (name.size() >= 2) {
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
    return path.startsWith(root + QLatin1Char('/')) ? path : QString();
}

// Creates each missing folder level of path below root (path strictly inside root). A level that
// is a link or not a folder is refused.
bool makeFolderLevels(const QString &root, const QString &path)
{
    QString level = root;
    const QStringList names = path.mid(root.size() + 1).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString &name : names) {
        level += QLatin1Char('/') + name;
        const QFileInfo info(level);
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

QDateTime entryLocalTime(const tm_unz &date)
{
    return QDateTime(QDate(int(date.tm_year), int(date.tm_mon) + 1, int(date.tm_mday)),
                     QTime(int(date.tm_hour), int(date.tm_min), int(date.tm_sec)), Qt::LocalTime);
}

// Creates the file exclusively at path; something already there is removed first (a link as the
// link itself). A folder there is not replaced.
bool createExclusively(QFile &file)
{
    const QFileInfo existing(file.fileName());
    if (existing.isDir() && !existing.isSymLink())
        return false;
    if (existing.isSymLink() || existing.exists())
        QFile::remove(file.fileName());
    return file.open(QIODevice::WriteOnly | QIODevice::NewOnly);
}

// Copies the open entry's data into the file and checks its CRC. Ends the entry in every case.
bool copyEntryData(unzFile archive, QFile &file, char *buffer)
{
    for (;;) {
        const int read = unzReadCurrentFile(archive, buffer, kCopyBufferBytes);
        if (read < 0) {
            qCWarning(lcPdfWord, "error %d with zipfile in unzReadCurrentFile", read);
            unzCloseCurrentFile(archive);
            return false;
        }
        if (read == 0)
            break;
        if (file.write(buffer, read) != read) {
            qCWarning(lcPdfWord, "error in writing extracted file");
            unzCloseCurrentFile(archive);
            return false;
        }
    }
    const int status = unzCloseCurrentFile(archive);
    if (status != UNZ_OK) {
        qCWarning(lcPdfWord, "error %d with zipfile in unzCloseCurrentFile", status);
        return false;
    }
    if (!file.flush()) {
        qCWarning(lcPdfWord, "error in writing extracted file");
        return false;
    }
    return true;
}

EntryResult extractCurrentEntry(unzFile archive, const QString &root, char *buffer)
{
    unz_file_info64 info {};
    char rawName[kMaxEntryNameBytes + 1] = {};
    const int status = unzGetCurrentFileInfo64(archive, &info, rawName, sizeof rawName, nullptr, 0, nullptr, 0);
    if (status != UNZ_OK) {
        qCWarning(lcPdfWord, "error %d with zipfile in unzGetCurrentFileInfo", status);
        return EntryResult::Failed;
    }
    if (info.size_filename > kMaxEntryNameBytes) {
        qCWarning(lcPdfWord) << "Refused an entry name of" << info.size_filename << "bytes";
        return EntryResult::Skipped;
    }
    const QString entryName = QFile::decodeName(QByteArray(rawName, int(info.size_filename)));
    const bool isFolder = entryName.endsWith(QLatin1Char('/')) || entryName.endsWith(QLatin1Char('\\'));
    const QString name = entryOutputName(entryName);
    if (isFolder && name.isEmpty())
        return EntryResult::Extracted;
    const QString path = pathInside(root, name);
    if (path.isEmpty()) {
        qCWarning(lcPdfWord) << "Refused the entry" << entryName;
        return EntryResult::Skipped;
    }
    if (isFolder)
        return makeFolderLevels(root, path) ? EntryResult::Extracted : EntryResult::Skipped;

    const int openStatus = unzOpenCurrentFilePassword(archive, nullptr);
    if (openStatus != UNZ_OK) {
        qCWarning(lcPdfWord, "error %d with zipfile in unzOpenCurrentFilePassword", openStatus);
        unzCloseCurrentFile(archive);
        return EntryResult::Failed;
    }
    QFile file(path);
    if (!makeFolderLevels(root, QFileInfo(path).path()) || !createExclusively(file)) {
        qCWarning(lcPdfWord, "error opening %s", localName(path).constData());
        unzCloseCurrentFile(archive);
        return EntryResult::Skipped;
    }
    if (!copyEntryData(archive, file, buffer)) {
        file.remove();
        return EntryResult::Failed;
    }
    const QDateTime modified = entryLocalTime(info.tmu_date);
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
        return QDir(root).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    }
    return !info.exists() && QDir().mkdir(root);
}

bool openEntry(zipFile archive, const QString &entryName, const zip_fileinfo *info, int zip64)
{
    return zipOpenNewFileInZip3_64(archive, localName(entryName).constData(), info, nullptr, 0, nullptr, 0, nullptr,
                                   Z_DEFLATED, Z_DEFAULT_COMPRESSION, 0, -MAX_WBITS, kMemoryLevel, Z_DEFAULT_STRATEGY,
                                   nullptr, 0, zip64)
        == ZIP_OK;
}

zip_fileinfo entryInfo(const QDateTime &modified)
{
    zip_fileinfo info {};
    const QDateTime local = modified.toLocalTime();
    if (!local.isValid())
        return info;
    info.tmz_date.tm_sec = uInt(local.time().second());
    info.tmz_date.tm_min = uInt(local.time().minute());
    info.tmz_date.tm_hour = uInt(local.time().hour());
    info.tmz_date.tm_mday = uInt(local.date().day());
    info.tmz_date.tm_mon = uInt(local.date().month() - 1);
    info.tmz_date.tm_year = uInt(local.date().year());
    return info;
}

// Adds base/relativeFolder/fileName as the entry relativeFolder + fileName. False when the file
// cannot be read or its entry cannot be written.
bool addFileToZip(zipFile archive, char *buffer, const QString &base, const QString &relativeFolder,
                  const QString &fileName)
{
    const QString path = base + QLatin1Char('/') + relativeFolder + fileName;
    const QString entryName = relativeFolder + fileName;
    const QFileInfo info(path);
    if (!info.exists())
        return true;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcPdfWord) << "Cannot read" << path;
        return false;
    }
    const zip_fileinfo zipInfo = entryInfo(info.lastModified());
    if (!openEntry(archive, entryName, &zipInfo, ZPOS64_T(info.size()) >= kZip64Threshold ? 1 : 0))
        return false;
    for (;;) {
        const qint64 read = file.read(buffer, kCopyBufferBytes);
        if (read < 0) {
            qCWarning(lcPdfWord) << "Cannot read" << path;
            return false;
        }
        if (read == 0)
            break;
        if (zipWriteInFileInZip(archive, buffer, unsigned(read)) != ZIP_OK) {
            qCWarning(lcPdfWord) << "Cannot write" << entryName << "into the archive";
            return false;
        }
    }
    if (zipCloseFileInZip(archive) != ZIP_OK) {
        qCWarning(lcPdfWord, "error in closing %s in the zipfile", localName(entryName).constData());
        return false;
    }
    return true;
}

// Adds the folder base/relativeFolder/name (name empty or ending in "/") depth first: its own
// entry when name is not empty, then its files and subfolders sorted by name ignoring case.
bool addFolderToZip(zipFile archive, char *buffer, const QString &base, const QString &relativeFolder,
                    const QString &name)
{
    const QString path = base + QLatin1Char('/') + relativeFolder + name;
    if (!QFileInfo(path).isDir())
        return true;
    if (!name.isEmpty()
        && (!openEntry(archive, relativeFolder + name, nullptr, 0) || zipCloseFileInZip(archive) != ZIP_OK))
        return false;
    const QFileInfoList items
        = QDir(path).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::NoSymLinks,
                                   QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &item : items) {
        const bool added = item.isDir()
            ? addFolderToZip(archive, buffer, base, relativeFolder + name, item.fileName() + QLatin1Char('/'))
            : addFileToZip(archive, buffer, base, relativeFolder + name, item.fileName());
        if (!added)
            return false;
    }
    return true;
}

// Packs the source into the open archive; false when something could not be read or written.
bool addSource(zipFile archive, char *buffer, const QFileInfo &source, ZipRootFolder rootFolder)
{
    if (source.isDir()) {
        if (rootFolder == ZipRootFolder::Omit)
            return addFolderToZip(archive, buffer, source.absoluteFilePath(), QString(), QString());
        return addFolderToZip(archive, buffer, source.absolutePath() + QLatin1Char('/'), QString(),
                              source.fileName() + QLatin1Char('/'));
    }
    if (source.isFile())
        return addFileToZip(archive, buffer, source.absolutePath(), QString(), source.fileName());
    return true;
}

CopyBuffer allocateCopyBuffer()
{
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
    unzFile archive = unzOpen64(localName(archiveInfo.absoluteFilePath()).constData());
    if (!archive) {
        code = ZipCode::NotAZipOrCloseFailed;
        return false;
    }
    const QString root = QDir::cleanPath(QDir(destination).absolutePath());
    const CopyBuffer buffer = allocateCopyBuffer();
    if (!buffer || !prepareDestination(root)) {
        unzClose(archive);
        code = ZipCode::EntryFailed;
        return false;
    }

    unz_global_info64 global {};
    const int status = unzGetGlobalInfo64(archive, &global);
    if (status != UNZ_OK)
        qCWarning(lcPdfWord, "error %d with zipfile in unzGetGlobalInfo ", status);
    for (ZPOS64_T i = 0; i < global.number_entry; ++i) {
        const EntryResult result = extractCurrentEntry(archive, root, buffer.get());
        if (result != EntryResult::Extracted)
            code = ZipCode::EntryFailed;
        if (result == EntryResult::Failed)
            break;
        if (i + 1 < global.number_entry) {
            const int next = unzGoToNextFile(archive);
            if (next != UNZ_OK) {
                qCWarning(lcPdfWord, "error %d with zipfile in unzGoToNextFile", next);
                code = ZipCode::EntryFailed;
                break;
            }
        }
    }
    unzClose(archive);
    return code == ZipCode::Ok;
}

bool zipFolder(const QString &archivePath, const QString &sourcePath, int &code, ZipRootFolder rootFolder)
{
    code = ZipCode::Ok;
    const QString target = QFileInfo(archivePath).absoluteFilePath();
    QString temporaryPath;
    {
        QTemporaryFile temporary(target + QLatin1String(".XXXXXX"));
        temporary.setAutoRemove(false);
        if (!temporary.open()) {
            code = ZipCode::MissingOrUncreatable;
            return false;
        }
        temporaryPath = temporary.fileName();
    }
    zipFile archive = zipOpen64(localName(temporaryPath).constData(), APPEND_STATUS_CREATE);
    const CopyBuffer buffer = archive ? allocateCopyBuffer() : CopyBuffer();
    if (!archive || !buffer) {
        if (archive)
            zipClose(archive, nullptr);
        QFile::remove(temporaryPath);
        code = ZipCode::MissingOrUncreatable;
        return false;
    }
    if (!addSource(archive, buffer.get(), QFileInfo(sourcePath), rootFolder))
        code = ZipCode::EntryFailed;
    if (zipClose(archive, nullptr) != ZIP_OK && code == ZipCode::Ok)
        code = ZipCode::NotAZipOrCloseFailed;
    if (code == ZipCode::Ok) {
        QFile::setPermissions(temporaryPath,
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                  | QFileDevice::ReadOther);
        if (std::rename(localName(temporaryPath).constData(), localName(target).constData()) != 0)
            code = ZipCode::NotAZipOrCloseFailed;
    }
    if (code != ZipCode::Ok)
        QFile::remove(temporaryPath);
    return code == ZipCode::Ok;
}

bool removeFolderRecursively(const QString &folder)
{
    const QDir dir(folder);
    if (!QFileInfo(folder).isDir())
        return true;
    const QFileInfoList items
        = dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QFileInfo &item : items) {
        if (item.isDir() && !item.isSymLink()) {
            removeFolderRecursively(item.filePath());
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
    if (info.isSymLink())
        return QFile::remove(path);
    if (!info.exists() || info.isDir())
        return true;
    return QFile::remove(path);
}
