#pragma once

// The album page's file operations: add to the favourites or move into a folder, hand files to
// the analysis, delete files, delete or reveal a folder. GUI thread; the move's copying runs on the
// global pool behind a wait box.
//
// What belongs to the page (opening a category, the selection mode, the detail panel and the
// side bar's recount) it asks for with its signals, which the page connects to its own slots; they
// run before the signal call returns.

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class CategorySideBar;
class FolderButton;
class LazyFileBrowseListWidget;
class PathListStore;
class QWidget;
class SystemSettings;
struct AlbumEnvironment;

// The widgets of the album page the file operations drive; all set by the page, none owned.
struct AlbumFileParts {
    // Parent of the wait boxes.
    QWidget *page = nullptr;
    LazyFileBrowseListWidget *lazyWidget = nullptr;
    QWidget *removeBtn = nullptr;
    CategorySideBar *sideBar = nullptr;
    // The id of the open category, -1 while none is.
    std::function<int()> currentCategory;
    // The album root the side bar was built from.
    std::function<QString()> albumRootShown;
};

// What the file operations ask the user and the desktop; replaceable by tests.
struct AlbumFileSeams {
    // The delete question; true when confirmed.
    std::function<bool(const QString &question)> confirm;
    // Target of "add to": false when cancelled; folderName empty for the favourites.
    std::function<bool(const QString &excludedFolder, QString &folderName)> chooseAddTarget;
    std::function<void(const QString &folder)> revealFolder;
};

// The stores a file leaves when it is moved or deleted.
struct AlbumFileStores {
    PathListStore &favorites;
    PathListStore &marks;
};

class AlbumFileActions final : public QObject {
    Q_OBJECT
public:
    // env is read at each operation: the page may replace it.
    AlbumFileActions(const AlbumFileParts &parts, AlbumFileSeams seams, AlbumFileStores stores,
                     const AlbumEnvironment &env, SystemSettings &settings, QObject *parent = nullptr);

    void delAddFileToClicked();
    void delAddFilesToAnalysis();
    void delDeleteFilesClicked();
    void delDeleteSelectFileClicked();
    void optDir(int opt);
    void explorerDir();

signals:
    void tipRequested(const QString &message);
    void analysisRequested(const QStringList &filePaths);
    void categoryRequested(int id);
    void selectModeExitRequested();
    void detailsClearRequested();
    // The open category's button is gone: no category is open.
    void categoryClosed();
    // The side bar's counts are to be taken again from the disk and the stores.
    void countsRefreshRequested();

private:
    FolderButton *currentButton() const;
    // The folder of the open category: the album root for 0 to 3, a folder for 6; else empty.
    QString currentFolderPath() const;
    void deleteAndReport(bool leaveSelectMode);
    // "移动成功", or how many moved and which did not (by name when they are few).
    static QString moveOutcomeText(int movedCount, const QStringList &keptNames);

    AlbumFileParts m_ui;
    AlbumFileSeams m_seams;
    AlbumFileStores m_stores;
    const AlbumEnvironment &m_env;
    SystemSettings &m_settings;
};
