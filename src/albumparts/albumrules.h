#pragma once

// Pure rules of the album page: which files a category lists and in what order, how camera
// thumbnails become grid items, where a download lands, what a double click does. No widgets;
// any thread.

#include <QByteArray>
#include <QFileInfoList>
#include <QString>
#include <QStringList>

// Category ids of the side bar.
enum AlbumCategory : int {
    kCategoryAll = 0,
    kCategoryPhotos = 1,
    kCategoryVideos = 2,
    kCategoryPdf = 3,
    kCategoryFavorites = 4,
    kCategoryDevice = 5,
    kCategoryFolder = 6,
};

// Name filters of a category kind (0 to 6); empty for the favourites and unknown kinds.
QStringList categoryNameFilters(int kind);

// Sort types: 0 file name (descending code units), 1 modification time (newest first),
// 2 size (largest first).
bool fileInfoLessThan(const QFileInfo &a, const QFileInfo &b, int sortType);
// The sort type of a sort-box index: 1 -> 0, 2 -> 2, anything else 1.
int sortTypeForIndex(int index);

// The files a local category lists. A folder other than the album root lists its own files in
// the directory's order for the sort type. The album root also lists the files of its
// first-level folders whose names hold no ".", then all are stably sorted by fileInfoLessThan.
QFileInfoList listCategoryFiles(const QString &folder, const QString &albumRoot, const QStringList &nameFilters,
                                int sortType);
// listCategoryFiles with a digest of the entries' paths, sizes and modification times in their
// order: listings with equal digests list the same files as they were.
struct CategoryListing {
    QFileInfoList entries;
    QByteArray digest;
};
CategoryListing listCategory(const QString &folder, const QString &albumRoot, const QStringList &nameFilters,
                             int sortType);
// First-level folders of the root whose names hold no ".", oldest first.
QStringList categoryFolderNames(const QString &albumRoot);

// The files of one album folder by kind: ".jpg" photos, ".ktr" and ".mp4" videos, ".pdf" reports
// (suffixes in any case; files and links to files, hidden ones left out). Any thread.
struct AlbumKindCounts {
    int photos = 0;
    int videos = 0;
    int pdfs = 0;
};
AlbumKindCounts countAlbumFolder(const QString &folder);

// Where a file saved by another page is counted: the album root or one of its first-level folders.
enum class ModifyDirPlace { Counted, TooDeep, Outside };
ModifyDirPlace modifyDirPlace(const QString &albumRoot, const QString &dir);

// The side-bar category of a new file by the end of its path (case-sensitive): 2 for "ktr" and
// "mp4", 3 for "pdf", 1 otherwise.
int addedFileCategory(const QString &path);

// What a double click on a local file does.
enum class OpenAction { None, Analyse, Desktop, PlayVideo };
// "jpg"/"ktr" (case-sensitive) analyse, "pdf" in any case opens on the desktop, "mp4"
// (case-sensitive) plays.
OpenAction openActionFor(const QString &path);

// The detail panel's location text: "相册" (translated by the caller) followed by ">" and each
// folder below the album root; empty when the folder is outside the root.
QString albumLocationText(const QString &albumText, const QString &albumRoot, const QString &folderPath);

// A camera file derived from its cached thumbnail's name.
struct DeviceFileName {
    QString name; // the file's name on the camera; empty when the thumbnail is not recognised
    QString remotePath; // folder + (date folder) + name, relative to the FTP base URL
};
// Families B and C: "VIDEO"/"KTR"/"IMG" thumbnails as the camera stores them. videoFolder and
// pictureFolder end in "/".
DeviceFileName deviceFileName(const QString &thumbnailName, int devType, const QString &videoFolder,
                              const QString &pictureFolder);
// A remote path with each segment percent-encoded, for appending to an FTP base URL; empty when
// the path holds a control character.
QString encodedRemotePath(const QString &remotePath);

// The free local path for a camera file in the album root: its last path component, with
// "_N1", "_N2", ... before the suffix (from the last ".") while the name is taken. Empty when the
// name is not a plain base name.
QString downloadSavePath(const QString &albumRoot, const QString &cameraFileName);

// The download speed cap of a device type in bytes per second.
qint64 downloadSpeedLimit(int devType);
