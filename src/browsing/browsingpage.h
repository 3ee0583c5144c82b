#pragma once

#include "albumparts/albumrules.h"
#include "browsing/albumenvironment.h"
#include "browsing/browsingpageform.h"
#include "browsing/categorysidebar.h"
#include "browsing/ftpdowninfo.h"

#include <QImage>
#include <QStringList>
#include <QWidget>

#include <functional>

class AlbumDeviceController;
class AlbumFileActions;
class AlbumFolderActions;
class AlbumFolderWatcher;
class BreadcrumbNavWidget;
class FolderButton;
class MTPDeviceManager;
class QTimer;
struct LazyFileObjItem;

// The album page: categories, thumbnails and camera downloads. Page 0 of the main window; GUI
// thread. The page owns the open category, the selection mode and the listing, and wires its
// panels: the category side bar, the thumbnail grid, the detail panel, the camera category and the
// file and folder actions; each slot hands its work to the panel that owns it, and the panels' tips
// and requests come back through their signals.
class BrowsingPage final : public QWidget {
    Q_OBJECT
public:
    // Answers the page asks of the user; the defaults run the album's dialogs.
    struct Prompts {
        std::function<bool(const QString &question)> confirm;
        // The folder name typed for a new folder; false when cancelled.
        std::function<bool(QString &name)> askFolderName;
        // Target of "add to": false when cancelled; folderName empty for the favourites.
        std::function<bool(const QString &excludedFolder, QString &folderName)> chooseAddTarget;
        std::function<void(const QString &pdfPath)> openOnDesktop;
        std::function<void(const QString &mp4Path, const QImage &firstPicture)> playVideo;
        std::function<void(const QString &folder)> revealFolder;
    };

    // The page and its parts read and write settings, which must outlive the page.
    explicit BrowsingPage(SystemSettings &settings, QWidget *parent = nullptr);
    BrowsingPage(SystemSettings &settings, MTPDeviceManager *mtpManager, QWidget *parent);
    ~BrowsingPage() override;

    void setEnvironment(const AlbumEnvironment &env);
    void setPrompts(const Prompts &prompts) { m_prompts = prompts; }
    const Prompts &prompts() const { return m_prompts; }
    const AlbumEnvironment &environment() const { return m_env; }
    // The detail panel's units from the settings.
    void reloadUnits();

    const BrowsingPageForm &form() const { return m_ui; }
    CategorySideBar *sideBar() const { return m_sideBar; }
    int currentCategory() const { return m_currentCategory; }
    int selectMode() const { return m_selectMode; }
    int sortType() const { return m_sortType; }
    QString detailPath() const { return m_detailPath; }
    const PendingFileCounters &pendingCounters() const;
    double scale() const { return m_scale; }

    void openCategoryClickResponse(int id);
    void loadLocalFileItems(const QString &folder, FolderButton *button, int kind, const QStringList &nameFilters);
    void resetGrid(int ms);
    void switchSelectMode(int mode);
    void clearDetailPanel();
    void fitDetailLabels();
    void showFileDetails(const QString &path);
    void openItemFile(LazyFileObjItem *item);
    void itemClicked(LazyFileObjItem *item);
    bool hasNewFiles(const QString &folderPath) const;
    void countNewAlbumFile(const QString &path);
    void markCaptureFolder();
    int resolveDeviceType();
    void toConnectDevice(int devType);
    void onFtpDeviceConnected(int categoryId, FolderButton *button, int devType, const QString &cacheDir);
    void setBreadcrumbVisible(bool show);
    void expandDetailPanel(bool show);
    void setLeftPanelShown(bool show);
    // The start-up step run 1200 ms after construction (at once when called earlier).
    void delayedStart();
    // Shows the grid's items with the button's count; the empty page when asked and empty.
    void showListing(FolderButton *button, int kind, bool showEmptyPage);
    FolderButton *currentButton() const;
    QString albumDir() const;

signals:
    void toAnalysis(const QString &filePath);
    void toAnalysiss(const QStringList &filePaths);
    void showTip(const QString &message);
    void toSwitchRtAnalysis();
    void requestIpLogin(int devType);
    void downFtpFiles(int transType, const QList<FtpDownInfo> &ftpFileInfos, const QString &nameAndPwd,
                      qlonglong maxDownBytes);

public slots:
    // Applies the size factor and the pixel font size to the page.
    void dpiToChangedUI(float targetDpi, int fontSize);
    void delDisconnectDevSignals(int devType);
    void delUpdateImgThumbnail(const QString &filepath, const QImage &img);
    void addModifyDir(const QString &dir, int mediaType);
    void layoutCategoryButtons();
    void refreshAlbum();
    // Changes on the disk in these album folders: the side bar, the open listing and the details
    // follow them; a hidden page catches up at its next refreshAlbum.
    void followFolders(const QStringList &folders);
    void updateAllMediaFileNum();
    void updateDirRename(const QString &newName, const QString &oldName);
    void addLocalCategoryDir();
    void getAndChangeAlbumPath();
    void changeAlbumPath(const QString &dirPath);
    void delToReCheckDir(const QString &currentCheckDir);
    void switchSortType(int index);
    void toDelLoadIconSignal(int loadStartY, int loadEndY, int clearIconNum);
    void delloadTimeout();
    void loadingCompleted(int id, qlonglong loadId, const QImage &img);
    void openFile(const QString &filePath);
    void onLazyListWidgetItemSelectionChanged();
    void delSelectModeSwBtnClicked();
    void delSelectAllBtnClicked();
    void delFavoriteChanged(int num);
    void delConnectOrDisconnet();
    void handleCurrentPathChanged(const QString &newPath);
    void delDownClicked();
    void downFtpResult(int row, const QString &saveFilePath);
    void toDownSingleFile(int row, const QString &fileName, const QString &downUrl);
    void delAddFileToClicked();
    void delAddFilesToAnalysis();
    void delDeleteFilesClicked();
    void delDeleteSelectFileClicked();
    void optDir(int opt);
    void explorerDir();

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setupTools();
    void setupPanels();
    void connectForm();
    // The device category opened by the connect button: checked, empty and without details, before
    // the camera is listed.
    void enterDeviceCategory();
    void connectGrid(bool on);
    void applyToolSizes();
    void retranslate();
    void appendItem(const QString &path);
    LazyFileObjItem *makeItem(const QString &path, const QString &fileName) const;
    // The listing's items appended to the grid, then shown as loadLocalFileItems shows them.
    void showLocalFiles(const CategoryListing &listing, FolderButton *button, int kind);
    // The folder a local category of the button lists: its folder, else the album root.
    QString listedFolder(const FolderButton &button) const;
    // Lists the open category again when its files on the disk differ from those listed.
    void relistIfChanged(int id);
    void listFavorites(FolderButton *button);
    void splitterMoved(int pos, int index);
    void setSideSizes(int left, int right);

    SystemSettings &m_settings;
    BrowsingPageForm m_ui;
    double m_scale = 1.0;
    QTimer *m_loadTimer = nullptr;
    QTimer *m_startTimer = nullptr;
    int m_sortType = 1;
    int m_currentCategory = -1;
    int m_selectMode = 0;
    int m_tempUnit = 0;
    int m_distanceUnit = 0;
    QString m_detailPath;
    // CategoryListing::digest of the local listing shown last.
    QByteArray m_listedDigest;
    int m_loadStart = 0;
    int m_loadEnd = 0;
    MTPDeviceManager *m_mtpManager = nullptr;
    BreadcrumbNavWidget *m_breadcrumb = nullptr;
    CategorySideBar *m_sideBar = nullptr;
    AlbumDeviceController *m_device = nullptr;
    AlbumFileActions *m_fileActions = nullptr;
    AlbumFolderActions *m_folderActions = nullptr;
    AlbumFolderWatcher *m_folderWatcher = nullptr;
    QStringList m_foldersChangedWhileHidden;
    AlbumEnvironment m_env = AlbumEnvironment::system();
    Prompts m_prompts;
    QList<QMetaObject::Connection> m_gridConnections;
};
