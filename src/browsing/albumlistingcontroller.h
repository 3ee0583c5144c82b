#pragma once

// The album page's categories and listings: which category is open, listing a category's files
// (photos, videos, PDFs, all, a folder, the favourites) into the grid in the chosen sort order, the
// grid's reset and its thumbnails loaded for the rows scrolled into view. Owns the open category and
// the sort order. GUI thread only; a local listing runs on the global pool while the grid resets.
//
// What belongs to the page (the selection mode, the detail panel and connecting the camera) it asks
// for with its signals, which the page connects; they run before the signal call returns.

#include "base/settingsviews.h"

#include <QByteArray>
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QStringList>

class BreadcrumbNavWidget;
class CategorySideBar;
class FolderButton;
class LazyFileBrowseListWidget;
class QImage;
class QStackedWidget;
class QTimer;
class QVBoxLayout;
class QWidget;
struct CategoryListing;
struct LazyFileObjItem;

// The widgets of the album page the listing drives; all set by the page, none owned.
struct AlbumListingParts {
    // Parent of the wait boxes.
    QWidget *page = nullptr;
    LazyFileBrowseListWidget *lazyWidget = nullptr;
    // Page 0 shows the grid, page 1 the empty listing.
    QStackedWidget *stackedWidget = nullptr;
    QVBoxLayout *centerLayout = nullptr;
    BreadcrumbNavWidget *breadcrumb = nullptr;
    CategorySideBar *sideBar = nullptr;
    QWidget *selectModeSwBtn = nullptr;
    QWidget *sortCBox = nullptr;
    QWidget *optWidget = nullptr;
    QWidget *removeBtn = nullptr;
};

class AlbumListingController final : public QObject {
    Q_OBJECT
public:
    AlbumListingController(const AlbumListingParts &parts, FolderSettings folders, QObject *parent = nullptr);

    // The id of the open category, -1 while none is.
    int currentCategory() const { return m_currentCategory; }
    FolderButton *currentButton() const;
    int sortType() const { return m_sortType; }
    // No category is open any more; the grid and the buttons stay as they are.
    void clearCurrentCategory();

    void openCategoryClickResponse(int id);
    // The device category opened by the connect button: checked, empty and without details, before
    // the camera is listed.
    void enterDeviceCategory();
    // Lists the open category again when its files on the disk differ from those listed.
    void relistIfChanged(int id);
    // Shows the grid's items with the button's count; the empty page when asked and empty.
    void showListing(FolderButton *button, int kind, bool showEmptyPage);
    void switchSortType(int index);
    void resetGrid(int ms);
    void toDelLoadIconSignal(int loadStartY, int loadEndY, int clearIconNum);
    void delloadTimeout();
    void loadingCompleted(int id, qlonglong loadId, const QImage &img);

signals:
    void detailsClearRequested();
    void selectModeRequested(int mode);
    // The device category was opened; the page connects the camera when one is known.
    void deviceCategoryOpened();

private:
    QString albumDir() const;
    // Opens the category with the listing already made of it, or lists it when ready is null.
    void openCategory(int id, const CategoryListing *ready);
    void clearDetailPanel();
    void switchSelectMode(int mode);
    void connectGrid(bool on);
    void appendItem(const QString &path);
    LazyFileObjItem *makeItem(const QString &path, const QString &fileName) const;
    // The listing's items appended to the grid, then shown.
    void showLocalFiles(const CategoryListing &listing, FolderButton *button, int kind);
    // The folder a local category of the button lists: its folder, else the album root.
    QString listedFolder(const FolderButton &button) const;
    void listFavorites(FolderButton *button);

    AlbumListingParts m_ui;
    FolderSettings m_folders;
    QTimer *m_loadTimer = nullptr;
    int m_sortType = 1;
    int m_currentCategory = -1;
    // CategoryListing::digest of the local listing shown last.
    QByteArray m_listedDigest;
    int m_loadStart = 0;
    int m_loadEnd = 0;
    QList<QMetaObject::Connection> m_gridConnections;
};
