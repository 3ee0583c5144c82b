#pragma once

// Folder zip and unzip: the Word template is unpacked into a folder (read with libzip, which takes
// empty and zip64 archives), and the written folder is packed again into the document by our own
// writer, zipwriter.h, which sets every field of an entry. libzip cannot write these entries: it
// sets the UTF-8 flag on every non-ASCII name, deflates with memory level 9, writes no file for an
// archive without entries and picks zip64 from the sizes alone. Paths and entry names are 8-bit
// text in the local encoding (QFile::encodeName), without the UTF-8 flag. No function keeps state
// or changes the process's current directory, so they may run on any thread.

#include <QString>

// Result codes written by unzipToFolder and zipFolder (set to Ok when the call starts).
namespace ZipCode {
constexpr int Ok = 0;
// unzip: the archive is not an existing regular file. zip: the archive cannot be created.
constexpr int MissingOrUncreatable = 1;
// unzip: the file cannot be opened as a zip archive. zip: closing the archive failed.
constexpr int NotAZipOrCloseFailed = 2;
// unzip: the destination is unusable, an entry was refused (its name would leave the
// destination, is longer than 255 bytes or crosses a link) or could not be created, read,
// written or checked (CRC). zip: a file could not be read or written into the archive.
constexpr int EntryFailed = 3;
} // namespace ZipCode

enum class ZipRootFolder {
    Omit, // entry names are relative to the packed folder; the folder has no entry of its own
    Include, // the folder's own entry comes first and every name begins with the folder's name
};

// Unpacks every entry of the archive, in central-directory order, inside the destination folder:
// the folder is created (one level) when missing, or emptied first (hidden names included).
// Entry names are cut at their last "..", stripped of leading ".", "/" and "\", and must stay
// inside the destination; "\" also separates folders. An existing file at a name is replaced by a
// newly created one, never written through a link, and a folder level that is a link is refused.
// Files get the entries' DOS dates, read as local time, as their modification time.
// Returns true exactly when the code is ZipCode::Ok.
bool unzipToFolder(const QString &archivePath, const QString &destination, int &code);

// Packs a folder (depth first, case-insensitive name order per folder, hidden names included,
// links left out) or a single file into a new archive at archivePath; files named *.png are stored,
// every other file deflated. The archive is written to a part file beside the target
// (base/partfile.h) and renamed over it only after a good close, so a failed pack leaves an
// earlier file at archivePath as it was. A missing source or an empty folder
// gives an empty archive (the end record alone).
// Returns true exactly when the code is ZipCode::Ok.
bool zipFolder(const QString &archivePath, const QString &sourcePath, int &code,
               ZipRootFolder rootFolder = ZipRootFolder::Omit);

// Deletes the folder's contents (hidden names included) and keeps the folder. A link is removed
// as a link; the folder it points to is not entered. Failures are ignored; always returns true.
bool removeFolderRecursively(const QString &folder);

// True when the path names no file, or names one that was removed; false when a file there could
// not be removed. A folder at the path is left alone (true).
bool removeExistingFile(const QString &path);
