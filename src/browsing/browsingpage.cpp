/*
 * Assembles the album page from a side bar of categories, a file grid, a detail panel and a
 * breadcrumb bar, and wires them to controllers for listings, folders, files and the camera.
 * Clicks arrive at the page's slots, many of which just forward to a controller; the controllers
 * answer with signals for tips, listings and select mode, and ask questions through callbacks that
 * end in m_prompts. The page itself holds the select mode, the scale, the units and the path shown
 * in the details. The constructor's order matters, because later parts capture pointers to earlier
 * ones.
 */
#include "browsing/browsingpage.h"

#include "albumparts/albumrules.h"
#include "albumparts/browsingresources.h"
#include "albumparts/folderbutton.h"
#include "albumparts/lazyfilebrowselistwidget.h"
#include "albumparts/lazyfileobjitem.h"
#include "base/devicefamily.h"
#include "base/favoritejson.h"
#include "base/markjson.h"
#include "base/systemsettings.h"
#include "base/units.h"
#include "browsing/addfiledialog.h"
#include "browsing/albumdetailpanel.h"
#include "browsing/albumdevicecontroller.h"
#include "browsing/albumdevicelink.h"
#include "browsing/albumfileactions.h"
#include "browsing/albumfileops.h"
#include "browsing/albumfolderactions.h"
#include "browsing/albumfolderwatcher.h"
#include "browsing/albumlistingcontroller.h"
#include "browsing/breadcrumbnavwidget.h"
#include "browsing/browsinglog.h"
#include "browsing/browsingpageformparts.h"
#include "browsing/folderdropwidget.h"
#include "device/mtpdevicemanager.h"
#include "device/ui/connectdevbtn.h"
#include "filemodel/fileprobe.h"
#include "filemodel/thumbnails.h"
#include "media/ui/mp4playerdialog.h"
#include "widgets/autowidthbtn.h"
#include "widgets/desktopopen.h"
#include "widgets/fontsizemanager.h"
#include "widgets/inputtextdialog.h"
#include "widgets/mainwindowlookup.h"
#include "widgets/materialscrollbar.h"
#include "widgets/svgbuttons.h"
#include "widgets/twochoicedialog.h"
#include "widgets/waitingbox.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QLabel>
#include <QListView>
#include <QMainWindow>
#include <QScrollArea>
#include <QSplitter>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

// Behind a waiting box on the page or a question.
bool isWaiting(const QWidget &page)
{
    // Catches dialogs that aren't children of the page, such as the confirm question, whose parent
    // is the main window.
    if (QApplication::activeModalWidget())
        return true;
    // A box that exists but is hidden doesn't count as waiting.
    const auto shown = [](const QWidget *box) { return box->isVisible(); };
    const QList<WaitingBox *> boxes = page.findChildren<WaitingBox *>();
    const QList<EWaitingBox *> loops = page.findChildren<EWaitingBox *>();
    return std::any_of(boxes.cbegin(), boxes.cend(), shown) || std::any_of(loops.cbegin(), loops.cend(), shown);
}

} // namespace

// The manager created here has no owner until the constructor it delegates to makes the page its
// parent.
BrowsingPage::BrowsingPage(SystemSettings &settings, QWidget *parent)
    : BrowsingPage(settings, new MTPDeviceManager, parent)
{ }

BrowsingPage::BrowsingPage(SystemSettings &settings, MTPDeviceManager *mtpManager, QWidget *parent)
    : QWidget(parent)
    , m_settings(settings)
    , m_mtpManager(mtpManager)
{
    ensureBrowsingResources();
    setObjectName(QStringLiteral("browsingPage"));
    // The page takes ownership, also of a manager handed in by the caller, which must not delete
    // it while the page lives.
    m_mtpManager->setParent(this);
    m_ui.setupUi(this);
    // Scale 1 stands for a font height of 20 pixels; a height of 30 gives 1.5. Sizes across the
    // page are multiplied by it.
    m_scale = fontMetrics().height() / 20.0;

    m_breadcrumb = new BreadcrumbNavWidget(m_ui.localFileListPage);
    m_ui.centerLayout->setContentsMargins(10, 28, 10, 20);
    m_breadcrumb->hide();
    m_ui.centerLayout->insertWidget(0, m_breadcrumb, 0);
    m_ui.lazyWidget->setScale(float(m_scale));
    // Must run before setupTools(), which copies the head bar's height, set here, to the option
    // bar.
    applyToolSizes();
    setupTools();

    m_ui.leftExpandBtn->hide();
    m_ui.rightExpandBtn->hide();
    // The filter lays the category buttons out again when this widget is resized. It is installed
    // before the side bar exists, which is why eventFilter() checks m_sideBar.
    m_ui.leftWidget->installEventFilter(this);
    m_ui.connectDevName->setText(tr("连接设备"));
    // Type -1 stands for no camera; retranslate() rewrites the button's text only while it is -1.
    m_ui.connectDevName->setDevType(-1);
    const int connectSide = int(m_scale * 22);
    m_ui.connectDevBtn->setFixedSize(connectSide, connectSide);
    m_ui.connectDevBtn->setIconSize(QSize(connectSide, connectSide));

    auto *popup = new QListView(m_ui.sortCBox);
    popup->setStyleSheet(QStringLiteral("QListView{outline: none;background-color:rgb(37, 40, 43);color:white;}"));
    m_ui.sortCBox->setView(popup);

    m_sideBar = new CategorySideBar(FolderSettings(m_settings), m_ui.leftScrollArea, m_ui.leftContent, m_scale, this);
    m_sideBar->loadLocalCategoryDirs(albumDir());
    // Needs the side bar, whose button group it connects to, and must come before setupPanels(),
    // which captures the listing's pointer.
    setupListing();
    connect(m_sideBar, &CategorySideBar::updateRename, this, &BrowsingPage::updateDirRename);
    connect(m_sideBar, &CategorySideBar::optDir, this, &BrowsingPage::optDir);
    connect(m_sideBar, &CategorySideBar::toReCheckDir, this, &BrowsingPage::delToReCheckDir);
    connect(m_sideBar, &CategorySideBar::toSwitchRtAnalysis, this, &BrowsingPage::toSwitchRtAnalysis);

    setupPanels();
    m_folderWatcher = new AlbumFolderWatcher(this);
    // The watcher is given the side bar's folder names, so the side bar is loaded first.
    // refreshAlbum() and followFolders() call watch() again to keep the two in step.
    m_folderWatcher->watch(albumDir(), m_sideBar->folderNames());
    connect(m_folderWatcher, &AlbumFolderWatcher::folderChanges, this, &BrowsingPage::followFolders);

    LazyFileBrowseListWidget *grid = m_ui.lazyWidget;
    grid->setScrollBarColor(QColor(51, 52, 56));
    grid->setSpacing(0);
    grid->setViewMode(QListView::IconMode);
    grid->setResizeMode(QListView::Adjust);
    grid->setMovement(QListView::Static);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(grid, &LazyFileBrowseListWidget::SelectionChanged, this,
            &BrowsingPage::onLazyListWidgetItemSelectionChanged);
    connect(grid, &LazyFileBrowseListWidget::toDownSingleFile, this, &BrowsingPage::toDownSingleFile);
    connect(grid, &LazyFileBrowseListWidget::itemDoubleClicked, grid,
            [this](LazyFileObjItem *item) { openItemFile(item); });
    connect(grid, &LazyFileBrowseListWidget::itemClicked, grid, [this](LazyFileObjItem *item) { itemClicked(item); });
    connect(m_ui.rightWidget, &AlbumDetailPanel::summaryShown, this, &BrowsingPage::fitDetailLabels);
    connect(grid, &LazyFileBrowseListWidget::favoriteChanged, this, &BrowsingPage::delFavoriteChanged);
    // Without this attribute Qt sends the widget no hover events, and eventFilter() would not see
    // the HoverLeave that hides the grid's hover buttons.
    m_ui.localFileListPage->setAttribute(Qt::WA_Hover);
    m_ui.localFileListPage->installEventFilter(this);

    connect(m_ui.removeBtn, &QToolButton::clicked, this, [this] { optDir(0); });
    m_ui.removeBtn->hide();
    connect(m_ui.leftExpandBtn, &QPushButton::clicked, this, [this] { setLeftPanelShown(true); });
    connect(m_ui.rightExpandBtn, &QPushButton::clicked, this, [this] { expandDetailPanel(true); });
    connect(m_ui.splitter, &QSplitter::splitterMoved, this, &BrowsingPage::splitterMoved);
    // Brings the tool buttons and the grid into the state of the initial mode. It reads the
    // current category when the mode isn't 0, so the listing must exist.
    switchSelectMode(m_selectMode);
    connectForm();
    m_startTimer = new QTimer(this);
    m_startTimer->setSingleShot(true);
    connect(m_startTimer, &QTimer::timeout, this, &BrowsingPage::delayedStart);
    // Counting the files and opening the first category wait for this single shot, 1.2 seconds
    // after construction.
    m_startTimer->start(1200);

    m_prompts.confirm = [](const QString &question) {
        TwoChoiceDialog dialog(question, findMainWindow());
        // A dialog that is rejected or closed returns 0, which counts as no.
        return dialog.exec() > 0;
    };
    // On a cancel the caller's name stays untouched and only the return value tells it.
    m_prompts.askFolderName = [this](QString &name) {
        InputTextDialog dialog(this);
        dialog.setNameValidator();
        if (dialog.exec() != QDialog::Accepted)
            return false;
        name = dialog.text();
        return true;
    };
    m_prompts.chooseAddTarget = [this](const QString &excluded, QString &folderName) {
        AddFileDialog dialog(FolderSettings(m_settings), excluded, this);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        // An empty name with a true result means that a target other than a folder was chosen; a
        // cancel is told by the false result alone.
        folderName = dialog.targetMode() == AddFileDialog::ToFolder ? dialog.targetFolderName() : QString();
        return true;
    };
    m_prompts.openOnDesktop = [this](const QString &path) { openOnDesktop(this, path); };
    m_prompts.playVideo = [this](const QString &path, const QImage &firstPicture) {
        Mp4PlayerDialog dialog(this);
        // The dialog is shown only if the video could be opened; exec() then blocks until it is
        // closed.
        if (dialog.openAndPlay(path, firstPicture))
            dialog.exec();
    };
    m_prompts.revealFolder = [this](const QString &folder) { openOnDesktop(this, folder); };
}

BrowsingPage::~BrowsingPage() = default;

void BrowsingPage::setEnvironment(const AlbumEnvironment &env)
{
    m_env = env;
    m_device->link()->setEnvironment(env);
}

QString BrowsingPage::albumDir() const
{
    return m_settings.albumDir();
}

void BrowsingPage::setupTools()
{
    m_ui.addFileToBtn->setIconName(QStringLiteral(":/browsing/ic_addFileTo"), 10, 1);
    m_ui.downBtn->setIconName(QStringLiteral(":/browsing/ic_down_menu"), 10, 1);
    m_ui.analysisBtn->setIconName(QStringLiteral(":/browsing/ic_toAnalysis"), 10, 1);
    m_ui.delBtn->setIconName(QStringLiteral(":/browsing/ic_deleteFile"), 10, 1);
    m_ui.singleDelBtn->setIconName(QStringLiteral(":/browsing/ic_deleteFile"), 10, 1);
    m_ui.selectAllBtn->setIconName(QStringLiteral(":/browsing/ic_selectAll"), 10, 2);
    m_ui.leftOptWidget->setFixedHeight(m_ui.headWidget->height());
    m_ui.showFolderBtn->setIconName(QStringLiteral(":/browsing/ic_associated_folder"), 10, 0);
    m_ui.removeBtn->setIconName(QStringLiteral(":/browsing/ic_deleteFile"), 10, 0);
    m_ui.newFolderBtn->setIconName(QStringLiteral(":/browsing/ic_new_folder"), 10, 0);
    m_ui.leftExpandBtn->setIconName(QStringLiteral(":/base/ic_leftexpand"), 10);
    m_ui.rightExpandBtn->setIconName(QStringLiteral(":/base/ic_rightexpand"), 10);
    for (QScrollArea *area : { m_ui.leftScrollArea }) {
        area->setVerticalScrollBar(new MaterialScrollBar(area, 8));
        area->setHorizontalScrollBar(new MaterialScrollBar(area, 8));
    }
}

// The camera, file and folder panels: their requests go to the page's slots, their tips and
// hand-offs to the page's signals.
void BrowsingPage::setupPanels()
{
    SystemSettings &settings = m_settings;
    AlbumListingController *listing = m_listing;
    // The controllers get a function instead of a number, so they see the category that is open
    // when they ask, not the one at setup.
    const auto current = [listing] { return listing->currentCategory(); };
    const auto closed = [listing] { listing->clearCurrentCategory(); };
    const auto leaveSelectMode = [this] { switchSelectMode(0); };

    AlbumFolderSeams folderSeams;
    // The callback looks m_prompts up when it is called. That lets the constructor fill m_prompts
    // after this method, and a prompt replaced later takes effect without new wiring.
    folderSeams.askFolderName = [this](QString &name) { return m_prompts.askFolderName(name); };
    m_folderActions = new AlbumFolderActions(folderParts(m_ui, m_sideBar, current), std::move(folderSeams),
                                             FavoriteJson::instance(), MarkJson::instance(), settings, this);
    connect(m_folderActions, &AlbumFolderActions::tipRequested, this, &BrowsingPage::showTip);
    connect(m_folderActions, &AlbumFolderActions::albumDirChanged, this, &BrowsingPage::refreshAlbum);
    connect(m_folderActions, &AlbumFolderActions::categoryRequested, listing,
            &AlbumListingController::openCategoryClickResponse);
    connect(m_folderActions, &AlbumFolderActions::categoryFilesChanged, listing,
            &AlbumListingController::relistIfChanged);
    connect(m_folderActions, &AlbumFolderActions::categoryClosed, this, closed);

    AlbumFileSeams fileSeams;
    fileSeams.confirm = [this](const QString &question) { return m_prompts.confirm(question); };
    fileSeams.chooseAddTarget = [this](const QString &excluded, QString &folderName) {
        return m_prompts.chooseAddTarget(excluded, folderName);
    };
    fileSeams.revealFolder = [this](const QString &folder) { m_prompts.revealFolder(folder); };
    // The pointer is captured by value, so the folder actions must be created before the file
    // actions. albumRootShown() is asked anew at each call.
    const AlbumFolderActions *folders = m_folderActions;
    m_fileActions = new AlbumFileActions(
        fileParts(m_ui, m_sideBar, current, [folders] { return folders->albumRootShown(); }), std::move(fileSeams),
        { FavoriteJson::instance(), MarkJson::instance() }, m_env, settings, this);
    connect(m_fileActions, &AlbumFileActions::tipRequested, this, &BrowsingPage::showTip);
    connect(m_fileActions, &AlbumFileActions::analysisRequested, this, &BrowsingPage::toAnalysiss);
    connect(m_fileActions, &AlbumFileActions::categoryRequested, listing,
            &AlbumListingController::openCategoryClickResponse);
    connect(m_fileActions, &AlbumFileActions::selectModeExitRequested, this, leaveSelectMode);
    connect(m_fileActions, &AlbumFileActions::detailsClearRequested, this, &BrowsingPage::clearDetailPanel);
    connect(m_fileActions, &AlbumFileActions::categoryClosed, this, closed);
    connect(m_fileActions, &AlbumFileActions::countsRefreshRequested, this, &BrowsingPage::updateAllMediaFileNum);

    AlbumDeviceSeams deviceSeams;
    deviceSeams.confirm = [this](const QString &question) { return m_prompts.confirm(question); };
    m_device = new AlbumDeviceController(deviceParts(m_ui, m_breadcrumb, m_sideBar, current), std::move(deviceSeams),
                                         *m_mtpManager, settings, this);
    // Hands over the environment held so far; setEnvironment() passes on later ones.
    m_device->link()->setEnvironment(m_env);
    connect(m_device, &AlbumDeviceController::tipRequested, this, &BrowsingPage::showTip);
    connect(m_device, &AlbumDeviceController::ipLoginRequested, this, &BrowsingPage::requestIpLogin);
    connect(m_device, &AlbumDeviceController::downFtpFiles, this, &BrowsingPage::downFtpFiles);
    connect(m_device, &AlbumDeviceController::deviceCategoryRequested, listing,
            &AlbumListingController::enterDeviceCategory);
    connect(m_device, &AlbumDeviceController::categoryRequested, listing,
            &AlbumListingController::openCategoryClickResponse);
    connect(m_device, &AlbumDeviceController::gridResetRequested, listing, &AlbumListingController::resetGrid);
    connect(m_device, &AlbumDeviceController::detailsClearRequested, this, &BrowsingPage::clearDetailPanel);
    connect(m_device, &AlbumDeviceController::selectModeExitRequested, this, leaveSelectMode);
    // Camera listings reach the grid through the same listing controller that opens the local
    // categories.
    connect(m_device, &AlbumDeviceController::listingReady, listing, &AlbumListingController::showListing);
}

void BrowsingPage::connectForm()
{
    connect(m_ui.selectModeSwBtn, &QToolButton::clicked, this, &BrowsingPage::delSelectModeSwBtnClicked);
    connect(m_ui.selectAllBtn, &QToolButton::clicked, this, &BrowsingPage::delSelectAllBtnClicked);
    connect(m_ui.delBtn, &QToolButton::clicked, this, &BrowsingPage::delDeleteFilesClicked);
    connect(m_ui.analysisBtn, &QToolButton::clicked, this, &BrowsingPage::delAddFilesToAnalysis);
    connect(m_ui.addFileToBtn, &QToolButton::clicked, this, &BrowsingPage::delAddFileToClicked);
    connect(m_ui.showFolderBtn, &QToolButton::clicked, this, &BrowsingPage::getAndChangeAlbumPath);
    connect(m_ui.leftContent, &FolderDropWidget::folderDropped, this, &BrowsingPage::changeAlbumPath);
    connect(m_ui.leftContent, &FolderDropWidget::fileDropped, this, &BrowsingPage::openFile);
    connect(m_ui.newFolderBtn, &QToolButton::clicked, this, &BrowsingPage::addLocalCategoryDir);
    connect(m_ui.downBtn, &QToolButton::clicked, this, &BrowsingPage::delDownClicked);
    connect(m_ui.connectDevBtn, &QPushButton::clicked, this, &BrowsingPage::delConnectOrDisconnet);
    connect(m_ui.connectDevName, &QPushButton::clicked, this, &BrowsingPage::delConnectOrDisconnet);
    connect(m_ui.singleDelBtn, &QToolButton::clicked, this, &BrowsingPage::delDeleteSelectFileClicked);
    // Entering a folder tile and clicking a breadcrumb level both end here: the bar emits its new
    // path and the camera controller receives it.
    connect(m_breadcrumb, &BreadcrumbNavWidget::currentPathChanged, this, &BrowsingPage::handleCurrentPathChanged);
}

void BrowsingPage::applyToolSizes()
{
    // At scale 1 the buttons are 30 pixels square and the bars 36 high; at 1.5 they are 40 and 46.
    const int a = int(m_scale * 20 + 10);
    m_ui.headWidget->setFixedHeight(a + 6);
    // The detail panel's title is looked up by object name, so renaming that widget needs the same
    // change here.
    for (QWidget *w :
         { m_ui.leftTitle, m_ui.rightWidget->findChild<QWidget *>(QStringLiteral("rightTitle")), m_ui.leftOptWidget })
        w->setFixedHeight(a + 6);
    for (QWidget *w : std::initializer_list<QWidget *> {
             m_ui.addFileToBtn, m_ui.downBtn, m_ui.analysisBtn, m_ui.delBtn, m_ui.singleDelBtn, m_ui.selectAllBtn,
             m_ui.showFolderBtn, m_ui.removeBtn, m_ui.newFolderBtn, m_ui.leftExpandBtn, m_ui.rightExpandBtn })
        w->setFixedSize(a, a);
}

void BrowsingPage::delayedStart()
{
    // Has no effect after the timeout itself, but keeps the timer from starting this a second time
    // if it is called earlier.
    m_startTimer->stop();
    updateAllMediaFileNum();
    markCaptureFolder();
    // A category opened before the start (a camera connected at once) stays open.
    if (m_listing->currentCategory() < 0) {
        // setChecked() only marks the button; it doesn't emit idClicked, so the category has to be
        // opened by the next call.
        m_sideBar->button(kCategoryAll)->setChecked(true);
        m_listing->openCategoryClickResponse(kCategoryAll);
    }
    reloadUnits();
    layoutCategoryButtons();
    fitDetailLabels();
}

// ---- categories and listings ----

// The listing's requests go to the page's slots and the camera.
void BrowsingPage::setupListing()
{
    // The listing gets the form, the breadcrumb bar and the side bar, so all three must exist by
    // now.
    m_listing
        = new AlbumListingController(listingParts(m_ui, m_breadcrumb, m_sideBar), FolderSettings(m_settings), this);
    connect(m_ui.sortCBox, qOverload<int>(&QComboBox::currentIndexChanged), m_listing,
            &AlbumListingController::switchSortType);
    // The group's button ids serve as category ids, so the clicked id goes straight to the
    // listing.
    connect(m_sideBar->group(), &QButtonGroup::idClicked, m_listing,
            &AlbumListingController::openCategoryClickResponse);
    connect(m_listing, &AlbumListingController::detailsClearRequested, this, &BrowsingPage::clearDetailPanel);
    connect(m_listing, &AlbumListingController::selectModeRequested, this, &BrowsingPage::switchSelectMode);
    // Opening the camera category also starts the connection, with the type found at that moment;
    // -1 means there is nothing to connect to.
    connect(m_listing, &AlbumListingController::deviceCategoryOpened, this, [this] {
        const int type = resolveDeviceType();
        if (type != -1)
            toConnectDevice(type);
    });
}

// ---- item actions ----

void BrowsingPage::itemClicked(LazyFileObjItem *item)
{
    if (!item)
        return;
    // A thumbnail path of "?" marks a folder. Pushing its name makes the breadcrumb emit the
    // longer path, and that signal, not this method, leads to the new listing. The details stay as
    // they are.
    if (item->thumbnailPath == QLatin1String("?")) {
        m_breadcrumb->pushDir(item->fileName);
        return;
    }
    // A file that still has to be downloaded gets no details, and the file already shown isn't
    // loaded again, so the second click of a double click costs nothing.
    if (!item->needsDownload && item->filePath != m_detailPath) {
        // A double click goes on without waiting for the file's own data.
        m_ui.rightWidget->showFileDetailsSoon(item->filePath, albumDir(), m_tempUnit, m_distanceUnit);
        m_ui.rightWidget->fitDetailLabels(m_scale);
        // Set by hand, as showing details doesn't record the path. clearDetailPanel() empties it,
        // after which a click on the same file loads it again.
        m_detailPath = item->filePath;
    }
}

void BrowsingPage::openItemFile(LazyFileObjItem *item)
{
    if (!item)
        return;
    // Asked before the existence check, so that a file not yet downloaded gives a tip; a local
    // file that has vanished is skipped silently.
    if (item->needsDownload) {
        emit showTip(tr("请先下载"));
        return;
    }
    const QString path = item->filePath;
    if (!QFileInfo::exists(path))
        return;
    switch (openActionFor(path)) {
    case OpenAction::Analyse:
        // The action chosen for the path isn't enough: a file that turns out not to be radiometric
        // gets a tip instead of being passed on.
        if (isRadiometricFile(path))
            emit toAnalysis(path);
        else
            emit showTip(tr("此文件不能分析"));
        break;
    case OpenAction::Desktop:
        m_prompts.openOnDesktop(path);
        break;
    case OpenAction::PlayVideo:
        m_prompts.playVideo(path, item->image2);
        break;
    case OpenAction::None:
        break;
    }
}

// Handles a file dropped on the side bar. Unlike openItemFile(), it decides by the device type
// alone, where -1 means the file can't be analysed, and it never opens the desktop's program or
// the video player.
void BrowsingPage::openFile(const QString &filePath)
{
    if (fileDeviceType(filePath) != -1)
        emit toAnalysis(filePath);
    else
        emit showTip(tr("此文件不能分析"));
}

void BrowsingPage::switchSelectMode(int mode)
{
    m_selectMode = mode;
    qCDebug(lcBrowsing) << "switchSelectMode" << mode;
    // Hidden in both modes; outside select mode the next selection change can bring it back.
    m_ui.singleDelBtn->hide();
    if (mode == 0) {
        for (QWidget *w : std::initializer_list<QWidget *> { m_ui.addFileToBtn, m_ui.delBtn, m_ui.analysisBtn,
                                                             m_ui.selectAllBtn, m_ui.downBtn })
            w->hide();
        m_ui.selectModeSwBtn->setBtnText(tr("选择"));
    } else {
        m_ui.selectModeSwBtn->setBtnText(tr("取消"));
        // Camera files can be downloaded but not added or deleted here, local files the other way
        // round. The category is read at this moment, so the buttons match the category that is
        // open when the mode is switched.
        const bool device = m_listing->currentCategory() == kCategoryDevice;
        m_ui.addFileToBtn->setVisible(!device);
        m_ui.delBtn->setVisible(!device);
        m_ui.analysisBtn->show();
        m_ui.selectAllBtn->show();
        m_ui.downBtn->setVisible(device);
        // These buttons start disabled because they act on a selection;
        // onLazyListWidgetItemSelectionChanged() enables them once at least one file is selected.
        for (QWidget *w :
             std::initializer_list<QWidget *> { m_ui.delBtn, m_ui.analysisBtn, m_ui.addFileToBtn, m_ui.downBtn })
            w->setEnabled(false);
        m_ui.selectAllBtn->setChecked(false);
        m_ui.selectAllBtn->setToolTip(tr("全选"));
    }
    m_ui.lazyWidget->setSelectMode(mode);
}

void BrowsingPage::delSelectModeSwBtnClicked()
{
    switchSelectMode(m_selectMode == 0 ? 1 : 0);
}

void BrowsingPage::delSelectAllBtnClicked()
{
    if (m_selectMode == 0)
        return;
    // The click has already toggled the button, so checked means that everything is to be selected
    // now.
    if (m_ui.selectAllBtn->isChecked()) {
        m_ui.lazyWidget->selectAll();
        m_ui.selectAllBtn->setToolTip(tr("取消全选"));
    } else {
        m_ui.lazyWidget->clearSelection();
        m_ui.selectAllBtn->setToolTip(tr("全选"));
    }
}

void BrowsingPage::onLazyListWidgetItemSelectionChanged()
{
    const bool any = m_ui.lazyWidget->selectedCount() > 0;
    // In select mode the selection only enables or disables the buttons that switchSelectMode()
    // made visible. Outside it, the selection shows or hides the single delete button, which stays
    // hidden for camera files.
    if (m_selectMode != 0) {
        m_ui.singleDelBtn->hide();
        for (QWidget *w :
             std::initializer_list<QWidget *> { m_ui.delBtn, m_ui.analysisBtn, m_ui.addFileToBtn, m_ui.downBtn })
            w->setEnabled(any);
        return;
    }
    m_ui.singleDelBtn->setVisible(any && m_listing->currentCategory() != kCategoryDevice);
}

void BrowsingPage::delFavoriteChanged(int num)
{
    // The number replaces the count on the button and isn't added to it. Without a favorites
    // button nothing happens.
    if (FolderButton *favorites = m_sideBar->button(kCategoryFavorites))
        favorites->setFileCount(num);
}

void BrowsingPage::delUpdateImgThumbnail(const QString &filepath, const QImage &)
{
    const FolderButton *open = m_listing->currentButton();
    // Skipped for an empty grid, with no category open, and for the camera category.
    if (m_ui.lazyWidget->count() == 0 || !open || open->categoryId() == kCategoryDevice)
        return;
    // Any category, folders included, refreshes a file it shows.
    m_ui.lazyWidget->setThumbnailByPath(filepath, fileThumbnail(filepath, m_ui.lazyWidget->thumbnailSize()));
}

// ---- detail panel ----

void BrowsingPage::showFileDetails(const QString &path)
{
    m_ui.rightWidget->showFileDetails(path, albumDir(), m_tempUnit, m_distanceUnit);
    m_ui.rightWidget->fitDetailLabels(m_scale);
}

void BrowsingPage::clearDetailPanel()
{
    m_ui.rightWidget->clearDetailPanel();
    // Emptied together with the panel; otherwise itemClicked() would take the file for still shown
    // and leave the panel blank.
    m_detailPath.clear();
}

void BrowsingPage::fitDetailLabels()
{
    m_ui.rightWidget->fitDetailLabels(m_scale);
}

// ---- side bar, counts, refresh ----

void BrowsingPage::layoutCategoryButtons()
{
    m_sideBar->layoutCategoryButtons();
}

// The folder actions count the change, and the watcher is told of it too, so the folder also takes
// part in its next round of changes.
void BrowsingPage::addModifyDir(const QString &dir, int mediaType)
{
    m_folderActions->addModifyDir(dir, mediaType);
    m_folderWatcher->noteChange(dir);
}

const PendingFileCounters &BrowsingPage::pendingCounters() const
{
    return m_folderActions->pendingCounters();
}

bool BrowsingPage::hasNewFiles(const QString &folderPath) const
{
    return m_folderActions->pendingCounters().hasNewFiles(folderPath);
}

void BrowsingPage::updateAllMediaFileNum()
{
    m_folderActions->updateAllMediaFileNum();
}

void BrowsingPage::markCaptureFolder()
{
    m_folderActions->markCaptureFolder();
}

void BrowsingPage::countNewAlbumFile(const QString &path)
{
    m_sideBar->countNewAlbumFile(path);
}

void BrowsingPage::delToReCheckDir(const QString &currentCheckDir)
{
    m_folderActions->delToReCheckDir(currentCheckDir);
}

void BrowsingPage::addLocalCategoryDir()
{
    m_folderActions->addLocalCategoryDir();
}

void BrowsingPage::getAndChangeAlbumPath()
{
    m_folderActions->getAndChangeAlbumPath();
}

void BrowsingPage::changeAlbumPath(const QString &dirPath)
{
    m_folderActions->changeAlbumPath(dirPath);
}

void BrowsingPage::updateDirRename(const QString &newName, const QString &oldName)
{
    m_folderActions->updateDirRename(newName, oldName);
}

void BrowsingPage::refreshAlbum()
{
    // The units come first, as the details are shown with them just below.
    reloadUnits();
    if (m_detailPath.isEmpty())
        clearDetailPanel();
    else
        showFileDetails(m_detailPath);
    m_folderActions->refreshAlbum();
    // The list is emptied before followFolders() runs. If the page is still hidden, that call
    // appends the folders again, so they are neither lost nor stored twice.
    const QStringList changed = std::exchange(m_foldersChangedWhileHidden, {});
    if (!changed.isEmpty())
        followFolders(changed);
    // The album folder itself may have changed, since albumDirChanged leads here, so the watch is
    // set again with the current folder and names.
    m_folderWatcher->watch(albumDir(), m_sideBar->folderNames());
}

void BrowsingPage::followFolders(const QStringList &folders)
{
    if (!isVisible()) {
        // Kept until refreshAlbum() hands them on. A folder that changes several times is listed
        // several times.
        m_foldersChangedWhileHidden += folders;
        return;
    }
    // An operation of the page that waits in an event loop of its own finishes first: the changes come
    // again with the next burst.
    if (isWaiting(*this)) {
        for (const QString &folder : folders)
            m_folderWatcher->noteChange(folder);
        return;
    }
    // A copy is needed because a clearDetailPanel() during the update empties m_detailPath; it is
    // set again below if the file still exists.
    const QString shown = m_detailPath;
    m_folderActions->followFolders(folders);
    // The update may have added or removed folders, so the watcher gets the side bar's present
    // names.
    m_folderWatcher->watch(albumDir(), m_sideBar->folderNames());
    if (shown.isEmpty())
        return;
    // The details show the file as it is now: its size after a save, nothing once it is gone.
    if (QFileInfo::exists(shown)) {
        showFileDetails(shown);
        m_detailPath = shown;
    } else {
        clearDetailPanel();
    }
}

// Only stores the units; details already on screen keep the old ones until they are shown again,
// as refreshAlbum() does.
void BrowsingPage::reloadUnits()
{
    m_tempUnit = tempUnitFromSymbol(m_settings.tempUnit());
    m_distanceUnit = distanceUnitFromName(m_settings.distanceUnit());
}

// ---- file operations ----

void BrowsingPage::delAddFileToClicked()
{
    m_fileActions->delAddFileToClicked();
}

void BrowsingPage::delAddFilesToAnalysis()
{
    m_fileActions->delAddFilesToAnalysis();
}

void BrowsingPage::delDeleteFilesClicked()
{
    m_fileActions->delDeleteFilesClicked();
}

void BrowsingPage::delDeleteSelectFileClicked()
{
    m_fileActions->delDeleteSelectFileClicked();
}

void BrowsingPage::optDir(int opt)
{
    m_fileActions->optDir(opt);
}

void BrowsingPage::explorerDir()
{
    m_fileActions->explorerDir();
}

// ---- camera ----

int BrowsingPage::resolveDeviceType()
{
    return m_device->resolveDeviceType();
}

// Also reached by opening the camera category, after resolveDeviceType() has given a type other
// than -1.
void BrowsingPage::toConnectDevice(int devType)
{
    m_device->toConnectDevice(devType);
}

void BrowsingPage::onFtpDeviceConnected(int categoryId, FolderButton *button, int devType, const QString &cacheDir)
{
    m_device->onFtpDeviceConnected(categoryId, button, devType, cacheDir);
}

void BrowsingPage::setBreadcrumbVisible(bool show)
{
    m_device->setBreadcrumbVisible(show);
}

void BrowsingPage::delConnectOrDisconnet()
{
    m_device->delConnectOrDisconnet();
}

void BrowsingPage::delDisconnectDevSignals(int devType)
{
    m_device->delDisconnectDevSignals(devType);
}

void BrowsingPage::handleCurrentPathChanged(const QString &newPath)
{
    m_device->handleCurrentPathChanged(newPath);
}

void BrowsingPage::delDownClicked()
{
    m_device->delDownClicked();
}

void BrowsingPage::downFtpResult(int row, const QString &saveFilePath)
{
    m_device->downFtpResult(row, saveFilePath);
}

// Receives the grid's own request for one file, while delDownClicked() serves the tool button.
void BrowsingPage::toDownSingleFile(int row, const QString &fileName, const QString &downUrl)
{
    m_device->toDownSingleFile(row, fileName, downUrl);
}

// ---- language, DPI, panes ----

void BrowsingPage::changeEvent(QEvent *event)
{
    // Qt sends this event when the translator changes; texts set in code don't follow by
    // themselves. The base class still gets the event afterwards.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void BrowsingPage::retranslate()
{
    m_ui.retranslateUi();
    m_sideBar->retranslate();
    // This text depends on the mode, so it is chosen again after the form's own texts have been
    // set.
    m_ui.selectModeSwBtn->setBtnText(m_selectMode != 0 ? tr("取消") : tr("选择"));
    if (m_ui.connectDevName->devType() == -1)
        m_ui.connectDevName->setText(tr("连接设备"));
}

void BrowsingPage::dpiToChangedUI(float targetDpi, int fontSize)
{
    QFont pageFont = font();
    pageFont.setPixelSize(fontSize);
    setFont(pageFont);
    setPixelFontSize(this, fontSize);
    m_ui.connectDevName->setFont(pageFont);
    const int side = int(targetDpi * 22);
    m_ui.connectDevBtn->setFixedSize(side, side);
    m_ui.connectDevBtn->setIconSize(QSize(side, side));
    m_ui.selectModeSwBtn->setBtnFont(pageFont);
    m_ui.sortCBox->setFont(pageFont);
    m_ui.sortCBox->view()->setFont(pageFont);
    m_ui.nodataLabel->setFont(pageFont);
    m_ui.rightWidget->applyFont(pageFont);
    // The new scale must be stored before the calls below, which compute their sizes from it.
    m_scale = targetDpi;
    applyToolSizes();
    m_sideBar->setScale(m_scale, pageFont);
    // The open category is closed and its items dropped before the grid gets its new scale. It
    // isn't opened again here, so the grid stays empty until something opens a category.
    if (FolderButton *open = m_listing->currentButton()) {
        m_ui.lazyWidget->clearItems();
        m_listing->clearCurrentCategory();
        // An exclusive group doesn't let its checked button be unchecked, so exclusivity is lifted
        // for this one step.
        m_sideBar->group()->setExclusive(false);
        open->setChecked(false);
        m_sideBar->group()->setExclusive(true);
    }
    m_ui.lazyWidget->setScale(float(m_scale));
    m_breadcrumb->setNavFont(pageFont);
    QList<int> sizes = m_ui.splitter->sizes();
    // A hidden expand button means that the panel is open, and only an open panel gets its default
    // width; a collapsed one keeps its size. At scale 1.5 with both open and a splitter 1200 wide,
    // the sizes are 330, 420 and 450. isHidden() also works while the page itself isn't shown.
    if (m_ui.leftExpandBtn->isHidden())
        sizes[0] = int(m_scale * 220);
    if (m_ui.rightExpandBtn->isHidden())
        sizes[2] = int(m_scale * 300);
    sizes[1] = m_ui.splitter->width() - sizes[0] - sizes[2];
    m_ui.splitter->setSizes(sizes);
    m_ui.rightWidget->setPreviewSize(m_scale);
    clearDetailPanel();
    fitDetailLabels();
}

void BrowsingPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    QList<int> sizes = m_ui.splitter->sizes();
    // Width 0 with the expand button hidden means the panel wasn't collapsed but has no size yet,
    // so it gets the default. Other widths are kept, and the middle takes up the change.
    if (sizes[0] == 0 && m_ui.leftExpandBtn->isHidden())
        sizes[0] = int(m_scale * 220);
    if (sizes[2] == 0 && m_ui.rightExpandBtn->isHidden())
        sizes[2] = int(m_scale * 300);
    const int width = m_ui.mainWidget->width();
    // The 16 covers the margin of 8 on each side that the geometry below leaves. A width of 1216
    // with sides of 220 and 300 gives 680 for the middle, 1200 in all.
    sizes[1] = width - sizes[0] - sizes[2] - 16;
    m_ui.splitter->setGeometry(8, 0, width - 16, m_ui.mainWidget->height());
    m_ui.splitter->setSizes(sizes);
}

void BrowsingPage::setSideSizes(int left, int right)
{
    QList<int> sizes = m_ui.splitter->sizes();
    // A negative value keeps that side as it is, 0 collapses it, and the middle gets the rest.
    if (left >= 0)
        sizes[0] = left;
    if (right >= 0)
        sizes[2] = right;
    sizes[1] = m_ui.splitter->width() - sizes[0] - sizes[2];
    m_ui.splitter->setSizes(sizes);
}

void BrowsingPage::setLeftPanelShown(bool show)
{
    // Set here because setSizes() doesn't emit splitterMoved, so splitterMoved() won't update the
    // button.
    m_ui.leftExpandBtn->setVisible(!show);
    setSideSizes(show ? int(m_scale * 300) : 0, -1);
}

void BrowsingPage::expandDetailPanel(bool show)
{
    // The same holds for the right side: the button and the width are changed together, and the
    // left panel is kept by the -1.
    m_ui.rightExpandBtn->setVisible(!show);
    setSideSizes(-1, show ? int(m_scale * 300) : 0);
}

void BrowsingPage::splitterMoved(int, int index)
{
    // Qt numbers a handle after the widget to its right: 1 lies between the left panel and the
    // grid, 2 between the grid and the details.
    if (index != 1 && index != 2)
        return;
    const QList<int> sizes = m_ui.splitter->sizes();
    SvgPushButton *button = index == 1 ? m_ui.leftExpandBtn : m_ui.rightExpandBtn;
    const int width = index == 1 ? sizes[0] : sizes[2];
    // Dragging a panel down to nothing brings up the button that reopens it; dragging it out again
    // hides the button.
    button->setVisible(width == 0);
}

bool BrowsingPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_ui.localFileListPage && event->type() == QEvent::HoverLeave)
        m_ui.lazyWidget->hideHoverButtons();
    else if (watched == m_ui.leftWidget && event->type() == QEvent::Resize && m_sideBar)
        m_sideBar->layoutCategoryButtons();
    // The events are only observed: the base class returns false, so the watched widgets still
    // handle them.
    return QWidget::eventFilter(watched, event);
}
