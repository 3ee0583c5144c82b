#pragma once

// The album page's folders and counts: the album root chosen or dropped, new and renamed folder
// categories, the capture-folder mark, the side bar's counts, the files other pages saved into the
// album (pending counters) and the refresh when the page is shown again. Owns the album root the
// side bar was built from and the pending counters. GUI thread.
//
// Opening and closing a category belong to the page: it asks for them with its signals, which the
// page connects to its own slots; they run before the signal call returns.

#include "browsing/categorysidebar.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class FolderButton;
class LazyFileBrowseListWidget;
class PathListStore;
class QWidget;
class SystemSettings;

// The widgets of the album page the folder handling drives; all set by the page, none owned.
struct AlbumFolderParts {
    // Parent of the folder dialog.
    QWidget *page = nullptr;
    LazyFileBrowseListWidget *lazyWidget = nullptr;
    QWidget *removeBtn = nullptr;
    CategorySideBar *sideBar = nullptr;
    // The id of the open category, -1 while none is.
    std::function<int()> currentCategory;
};

// What the folder handling asks the user; replaceable by tests.
struct AlbumFolderSeams {
    // The folder name typed for a new folder; false when cancelled.
    std::function<bool(QString &name)> askFolderName;
};

class AlbumFolderActions final : public QObject {
    Q_OBJECT
public:
    // The album root shown starts as the settings' album root. The stores are reloaded from the
    // settings' folders at each recount.
    AlbumFolderActions(const AlbumFolderParts &parts, AlbumFolderSeams seams, PathListStore &favorites,
                       PathListStore &marks, SystemSettings &settings, QObject *parent = nullptr);

    // The album root the side bar was built from.
    const QString &albumRootShown() const { return m_albumRoot; }
    const PendingFileCounters &pendingCounters() const { return m_counters; }

    // Counts a file saved into dir by another page (0 photo, 1 video, else PDF): the album root and
    // its first-level folders only.
    void addModifyDir(const QString &dir, int mediaType);
    // Recounts the side bar from the disk and the stores, reloaded from the settings' folders.
    void updateAllMediaFileNum();
    // Marks the capture folder's button; one outside the album or without a button becomes the root.
    void markCaptureFolder();
    void delToReCheckDir(const QString &currentCheckDir);
    void addLocalCategoryDir();
    void getAndChangeAlbumPath();
    void changeAlbumPath(const QString &dirPath);
    void updateDirRename(const QString &newName, const QString &oldName);
    // The side bar's share of the refresh: a new album root rebuilds it, folders gone rebuild the
    // folder categories, and the pending counters are added to the counts; they are emptied.
    void refreshAlbum();
    // Follows changes on the disk in these folders (the root or its first-level folders): folders
    // made or removed in the root become or leave categories, the counts are taken afresh (the
    // pending counters emptied) and categoryFilesChanged names the open category when it shows a
    // changed folder.
    void followFolders(const QStringList &folders);

signals:
    void tipRequested(const QString &message);
    // The settings' album root was changed here; the page refreshes.
    void albumDirChanged();
    void categoryRequested(int id);
    // Files changed on the disk in a folder the open category shows; its listing may differ.
    void categoryFilesChanged(int id);
    // No category is open any more: its listing was emptied or its button rebuilt.
    void categoryClosed();

private:
    FolderButton *currentButton() const;
    void closeOpenCategory();

    AlbumFolderParts m_ui;
    AlbumFolderSeams m_seams;
    PathListStore &m_favorites;
    PathListStore &m_marks;
    SystemSettings &m_settings;
    QString m_albumRoot;
    PendingFileCounters m_counters;
};
