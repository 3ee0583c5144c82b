#pragma once

// Which album files the file-selection dialog offers, and in what order. No widgets; any thread.

#include <QFileInfoList>
#include <QStringList>

// Album category ids of the dialog's side-bar buttons.
namespace fileselect {
constexpr int kAllFiles = 0;
constexpr int kPhotos = 1;
constexpr int kVideos = 2;
constexpr int kFavorites = 4;
constexpr int kFolder = 6;
} // namespace fileselect

// Name filters of a category for a file kind: 0 photos only, 1 photos and radiometric recordings.
// Matched regardless of case, as the album matches them.
QStringList fileSelectNameFilters(int fileKind, int categoryId);

// The files of a folder matching the filters, newest first. For the album root the files of each of
// its first-level folders are added and the whole list is sorted again, stably, so files of equal
// time keep the root's first and then the folders' in name order. Files further down are never listed.
QFileInfoList fileSelectFolderFiles(const QString &folder, const QString &albumRoot, const QStringList &nameFilters);

// The paths, in their order, that still name a file whose name matches one of the filters.
QStringList existingMatchingFiles(const QStringList &paths, const QStringList &nameFilters);
