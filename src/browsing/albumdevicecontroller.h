#pragma once

// The album page's camera category: connecting and disconnecting the camera, listing its files into
// the grid, folder navigation and the single and bulk downloads. GUI thread only; the single
// download runs on the global pool, the bulk download on a thread made for it, both behind the
// progress dialog whose close button cancels them.
//
// What belongs to the page (which category is open, the grid's reset, the selection mode, the
// detail panel and showing a listing) it asks for with its signals, which the page connects to its
// own slots; they run before the signal call returns.

#include "browsing/ftpdowninfo.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class AlbumDeviceLink;
class BreadcrumbNavWidget;
class CategorySideBar;
class ConnectDevBtn;
class FolderButton;
class LazyFileBrowseListWidget;
class MTPDeviceManager;
class QVBoxLayout;
class QWidget;
class SystemSettings;

// The widgets of the album page the camera category drives; all set by the page, none owned.
struct AlbumDeviceParts {
    // Parent of the wait box, the progress dialog and the link's dialogs.
    QWidget *page = nullptr;
    // Holds the connected device type, -1 while none is.
    ConnectDevBtn *connectDevName = nullptr;
    QWidget *removeBtn = nullptr;
    QWidget *sortCBox = nullptr;
    QVBoxLayout *centerLayout = nullptr;
    BreadcrumbNavWidget *breadcrumb = nullptr;
    LazyFileBrowseListWidget *lazyWidget = nullptr;
    CategorySideBar *sideBar = nullptr;
    // The id of the open category, -1 while none is.
    std::function<int()> currentCategory;
};

// What the camera category asks the user; replaceable by tests.
struct AlbumDeviceSeams {
    // The disconnect question; true when confirmed.
    std::function<bool(const QString &question)> confirm;
};

class AlbumDeviceController final : public QObject {
    Q_OBJECT
public:
    AlbumDeviceController(const AlbumDeviceParts &parts, AlbumDeviceSeams seams, MTPDeviceManager &mtpManager,
                          SystemSettings &settings, QObject *parent = nullptr);

    AlbumDeviceLink *link() const { return m_link; }

    int resolveDeviceType();
    void toConnectDevice(int devType);
    void onFtpDeviceConnected(int categoryId, FolderButton *button, int devType, const QString &cacheDir);
    void setBreadcrumbVisible(bool show);
    void delConnectOrDisconnet();
    void delDisconnectDevSignals(int devType);
    void handleCurrentPathChanged(const QString &newPath);
    void delDownClicked();
    void downFtpResult(int row, const QString &saveFilePath);
    void toDownSingleFile(int row, const QString &fileName, const QString &downUrl);

signals:
    void tipRequested(const QString &message);
    void ipLoginRequested(int devType);
    // A bulk download's records, for the worker made for it.
    void downFtpFiles(int transType, const QList<FtpDownInfo> &ftpFileInfos, const QString &nameAndPwd,
                      qlonglong maxDownBytes);
    // The device category becomes the open one, with its button checked, an empty grid, no selection
    // mode, no details and its tools enabled; the listing follows.
    void deviceCategoryRequested();
    void categoryRequested(int id);
    void gridResetRequested(int pauseMs);
    void detailsClearRequested();
    void selectModeExitRequested();
    // The grid holds the button's listing: show it, the empty page only when asked and empty.
    void listingReady(FolderButton *button, int kind, bool showEmptyPage);

private:
    FolderButton *currentButton() const;
    void leaveDeviceCategory();

    AlbumDeviceParts m_ui;
    AlbumDeviceSeams m_seams;
    SystemSettings &m_settings;
    AlbumDeviceLink *m_link = nullptr;
};
