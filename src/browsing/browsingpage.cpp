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
#include "browsing/breadcrumbnavwidget.h"
#include "browsing/browsinglog.h"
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
#include <QStackedWidget>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <QtConcurrent>

#include <algorithm>
#include <utility>

namespace {

// Behind a waiting box on the page or a question.
bool isWaiting(const QWidget &page)
{
    if (QApplication::activeModalWidget())
        return true;
    const auto shown = [](const QWidget *box) { return box->isVisible(); };
    const QList<WaitingBox *> boxes = page.findChildren<WaitingBox *>();
    const QList<EWaitingBox *> loops = page.findChildren<EWaitingBox *>();
    return std::any_of(boxes.cbegin(), boxes.cend(), shown) || std::any_of(loops.cbegin(), loops.cend(), shown);
}

} // namespace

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
    m_mtpManager->setParent(this);
    m_ui.setupUi(this);
    m_scale = fontMetrics().height() / 20.0;

    m_breadcrumb = new BreadcrumbNavWidget(m_ui.localFileListPage);
    m_ui.centerLayout->setContentsMargins(10, 28, 10, 20);
    m_breadcrumb->hide();
    m_ui.centerLayout->insertWidget(0, m_breadcrumb, 0);
    m_ui.lazyWidget->setScale(float(m_scale));
    applyToolSizes();
    setupTools();

    m_ui.leftExpandBtn->hide();
    m_ui.rightExpandBtn->hide();
    m_ui.leftWidget->installEventFilter(this);
    m_ui.connectDevName->setText(tr("连接设备"));
    m_ui.connectDevName->setDevType(-1);
    const int connectSide = int(m_scale * 22);
    m_ui.connectDevBtn->setFixedSize(connectSide, connectSide);
    m_ui.connectDevBtn->setIconSize(QSize(connectSide, connectSide));

    auto *popup = new QListView(m_ui.sortCBox);
    popup->setStyleSheet(QStringLiteral("QListView{outline: none;background-color:rgb(37, 40, 43);color:white;}"));
    m_ui.sortCBox->setView(popup);
    connect(m_ui.sortCBox, qOverload<int>(&QComboBox::currentIndexChanged), this, &BrowsingPage::switchSortType);

    m_loadTimer = new QTimer(this);
    m_loadTimer->setInterval(200);
    m_loadTimer->setSingleShot(true);

    m_sideBar = new CategorySideBar(FolderSettings(m_settings), m_ui.leftScrollArea, m_ui.leftContent, m_scale, this);
    m_sideBar->loadLocalCategoryDirs(albumDir());
    connect(m_sideBar->group(), &QButtonGroup::idClicked, this, &BrowsingPage::openCategoryClickResponse);
    connect(m_sideBar, &CategorySideBar::updateRename, this, &BrowsingPage::updateDirRename);
    connect(m_sideBar, &CategorySideBar::optDir, this, &BrowsingPage::optDir);
    connect(m_sideBar, &CategorySideBar::toReCheckDir, this, &BrowsingPage::delToReCheckDir);
    connect(m_sideBar, &CategorySideBar::toSwitchRtAnalysis, this, &BrowsingPage::toSwitchRtAnalysis);

    setupPanels();
    m_folderWatcher = new AlbumFolderWatcher(this);
    m_folderWatcher->watch(albumDir(), m_sideBar->folderNames());
    connect(m_folderWatcher, &AlbumFolderWatcher::folderChanges, this, &BrowsingPage::followFolders);

    LazyFileBrowseListWidget *grid = m_ui.lazyWidget;
    grid->setScrollBarColor(QColor(51, 52, 56));
    grid->setSpacing(0);
    grid->setViewMode(QListView::IconMode);
    grid->setResizeMode(QListView::Adjust);
    grid->setMovement(QListView::Static);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    connectGrid(true);
    connect(grid, &LazyFileBrowseListWidget::SelectionChanged, this,
            &BrowsingPage::onLazyListWidgetItemSelectionChanged);
    connect(grid, &LazyFileBrowseListWidget::toDownSingleFile, this, &BrowsingPage::toDownSingleFile);
    connect(grid, &LazyFileBrowseListWidget::itemDoubleClicked, grid,
            [this](LazyFileObjItem *item) { openItemFile(item); });
    connect(grid, &LazyFileBrowseListWidget::itemClicked, grid, [this](LazyFileObjItem *item) { itemClicked(item); });
    connect(m_ui.rightWidget, &AlbumDetailPanel::summaryShown, this, &BrowsingPage::fitDetailLabels);
    connect(grid, &LazyFileBrowseListWidget::favoriteChanged, this, &BrowsingPage::delFavoriteChanged);
    m_ui.localFileListPage->setAttribute(Qt::WA_Hover);
    m_ui.localFileListPage->installEventFilter(this);

    connect(m_ui.removeBtn, &QToolButton::clicked, this, [this] { optDir(0); });
    m_ui.removeBtn->hide();
    connect(m_ui.leftExpandBtn, &QPushButton::clicked, this, [this] { setLeftPanelShown(true); });
    connect(m_ui.rightExpandBtn, &QPushButton::clicked, this, [this] { expandDetailPanel(true); });
    connect(m_ui.splitter, &QSplitter::splitterMoved, this, &BrowsingPage::splitterMoved);
    switchSelectMode(m_selectMode);
    connectForm();
    m_startTimer = new QTimer(this);
    m_startTimer->setSingleShot(true);
    connect(m_startTimer, &QTimer::timeout, this, &BrowsingPage::delayedStart);
    m_startTimer->start(1200);

    m_prompts.confirm = [](const QString &question) {
        TwoChoiceDialog dialog(question, findMainWindow());
        return dialog.exec() > 0;
    };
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
        folderName = dialog.targetMode() == AddFileDialog::ToFolder ? dialog.targetFolderName() : QString();
        return true;
    };
    m_prompts.openOnDesktop = [this](const QString &path) { openOnDesktop(this, path); };
    m_prompts.playVideo = [this](const QString &path, const QImage &firstPicture) {
        Mp4PlayerDialog dialog(this);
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

AlbumDeviceParts AlbumDeviceParts::fromForm(const BrowsingPageForm &form, BreadcrumbNavWidget *breadcrumb,
                                            CategorySideBar *sideBar, std::function<int()> currentCategory)
{
    AlbumDeviceParts parts;
    parts.page = form.page;
    parts.connectDevName = form.connectDevName;
    parts.removeBtn = form.removeBtn;
    parts.sortCBox = form.sortCBox;
    parts.centerLayout = form.centerLayout;
    parts.breadcrumb = breadcrumb;
    parts.lazyWidget = form.lazyWidget;
    parts.sideBar = sideBar;
    parts.currentCategory = std::move(currentCategory);
    return parts;
}

AlbumFileParts AlbumFileParts::fromForm(const BrowsingPageForm &form, CategorySideBar *sideBar,
                                        std::function<int()> currentCategory, std::function<QString()> albumRootShown)
{
    AlbumFileParts parts;
    parts.page = form.page;
    parts.lazyWidget = form.lazyWidget;
    parts.removeBtn = form.removeBtn;
    parts.sideBar = sideBar;
    parts.currentCategory = std::move(currentCategory);
    parts.albumRootShown = std::move(albumRootShown);
    return parts;
}

AlbumFolderParts AlbumFolderParts::fromForm(const BrowsingPageForm &form, CategorySideBar *sideBar,
                                            std::function<int()> currentCategory)
{
    AlbumFolderParts parts;
    parts.page = form.page;
    parts.lazyWidget = form.lazyWidget;
    parts.removeBtn = form.removeBtn;
    parts.sideBar = sideBar;
    parts.currentCategory = std::move(currentCategory);
    return parts;
}

// The camera, file and folder panels: their requests go to the page's slots, their tips and
// hand-offs to the page's signals.
void BrowsingPage::setupPanels()
{
    SystemSettings &settings = m_settings;
    const auto current = [this] { return m_currentCategory; };
    const auto closed = [this] { m_currentCategory = -1; };
    const auto leaveSelectMode = [this] { switchSelectMode(0); };

    AlbumFolderSeams folderSeams;
    folderSeams.askFolderName = [this](QString &name) { return m_prompts.askFolderName(name); };
    m_folderActions
        = new AlbumFolderActions(AlbumFolderParts::fromForm(m_ui, m_sideBar, current), std::move(folderSeams),
                                 FavoriteJson::instance(), MarkJson::instance(), settings, this);
    connect(m_folderActions, &AlbumFolderActions::tipRequested, this, &BrowsingPage::showTip);
    connect(m_folderActions, &AlbumFolderActions::albumDirChanged, this, &BrowsingPage::refreshAlbum);
    connect(m_folderActions, &AlbumFolderActions::categoryRequested, this, &BrowsingPage::openCategoryClickResponse);
    connect(m_folderActions, &AlbumFolderActions::categoryFilesChanged, this, &BrowsingPage::relistIfChanged);
    connect(m_folderActions, &AlbumFolderActions::categoryClosed, this, closed);

    AlbumFileSeams fileSeams;
    fileSeams.confirm = [this](const QString &question) { return m_prompts.confirm(question); };
    fileSeams.chooseAddTarget = [this](const QString &excluded, QString &folderName) {
        return m_prompts.chooseAddTarget(excluded, folderName);
    };
    fileSeams.revealFolder = [this](const QString &folder) { m_prompts.revealFolder(folder); };
    const AlbumFolderActions *folders = m_folderActions;
    m_fileActions = new AlbumFileActions(
        AlbumFileParts::fromForm(m_ui, m_sideBar, current, [folders] { return folders->albumRootShown(); }),
        std::move(fileSeams), { FavoriteJson::instance(), MarkJson::instance() }, m_env, settings, this);
    connect(m_fileActions, &AlbumFileActions::tipRequested, this, &BrowsingPage::showTip);
    connect(m_fileActions, &AlbumFileActions::analysisRequested, this, &BrowsingPage::toAnalysiss);
    connect(m_fileActions, &AlbumFileActions::categoryRequested, this, &BrowsingPage::openCategoryClickResponse);
    connect(m_fileActions, &AlbumFileActions::selectModeExitRequested, this, leaveSelectMode);
    connect(m_fileActions, &AlbumFileActions::detailsClearRequested, this, &BrowsingPage::clearDetailPanel);
    connect(m_fileActions, &AlbumFileActions::categoryClosed, this, closed);
    connect(m_fileActions, &AlbumFileActions::countsRefreshRequested, this, &BrowsingPage::updateAllMediaFileNum);

    AlbumDeviceSeams deviceSeams;
    deviceSeams.confirm = [this](const QString &question) { return m_prompts.confirm(question); };
    m_device = new AlbumDeviceController(AlbumDeviceParts::fromForm(m_ui, m_breadcrumb, m_sideBar, current),
                                         std::move(deviceSeams), *m_mtpManager, settings, this);
    m_device->link()->setEnvironment(m_env);
    connect(m_device, &AlbumDeviceController::tipRequested, this, &BrowsingPage::showTip);
    connect(m_device, &AlbumDeviceController::ipLoginRequested, this, &BrowsingPage::requestIpLogin);
    connect(m_device, &AlbumDeviceController::downFtpFiles, this, &BrowsingPage::downFtpFiles);
    connect(m_device, &AlbumDeviceController::deviceCategoryRequested, this, &BrowsingPage::enterDeviceCategory);
    connect(m_device, &AlbumDeviceController::categoryRequested, this, &BrowsingPage::openCategoryClickResponse);
    connect(m_device, &AlbumDeviceController::gridResetRequested, this, &BrowsingPage::resetGrid);
    connect(m_device, &AlbumDeviceController::detailsClearRequested, this, &BrowsingPage::clearDetailPanel);
    connect(m_device, &AlbumDeviceController::selectModeExitRequested, this, leaveSelectMode);
    connect(m_device, &AlbumDeviceController::listingReady, this, &BrowsingPage::showListing);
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
    connect(m_breadcrumb, &BreadcrumbNavWidget::currentPathChanged, this, &BrowsingPage::handleCurrentPathChanged);
}

void BrowsingPage::connectGrid(bool on)
{
    for (const QMetaObject::Connection &c : qAsConst(m_gridConnections))
        disconnect(c);
    m_gridConnections.clear();
    if (!on)
        return;
    m_gridConnections << connect(m_loadTimer, &QTimer::timeout, this, &BrowsingPage::delloadTimeout);
    m_gridConnections << connect(m_ui.lazyWidget, &LazyFileBrowseListWidget::toLoadIconSignal, this,
                                 &BrowsingPage::toDelLoadIconSignal);
}

void BrowsingPage::applyToolSizes()
{
    const int a = int(m_scale * 20 + 10);
    m_ui.headWidget->setFixedHeight(a + 6);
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
    m_startTimer->stop();
    updateAllMediaFileNum();
    markCaptureFolder();
    // A category opened before the start (a camera connected at once) stays open.
    if (m_currentCategory < 0) {
        m_sideBar->button(kCategoryAll)->setChecked(true);
        openCategoryClickResponse(kCategoryAll);
    }
    reloadUnits();
    layoutCategoryButtons();
    fitDetailLabels();
}

FolderButton *BrowsingPage::currentButton() const
{
    return m_sideBar->button(m_currentCategory);
}

// ---- categories and listings ----

void BrowsingPage::openCategoryClickResponse(int id)
{
    FolderButton *button = m_sideBar->button(id);
    if (!button)
        return;
    m_currentCategory = id;
    const int kind = button->categoryId();
    // A local listing runs on a pool thread while resetGrid pauses.
    QFuture<CategoryListing> listing;
    if ((kind >= kCategoryAll && kind <= kCategoryPdf) || kind == kCategoryFolder)
        listing = QtConcurrent::run(&listCategory, listedFolder(*button), albumDir(), categoryNameFilters(kind),
                                    m_sortType);
    resetGrid(300);
    clearDetailPanel();
    switchSelectMode(0);
    m_ui.centerLayout->setContentsMargins(10, 28, 10, 20);
    m_breadcrumb->hide();
    const bool favorites = kind == kCategoryFavorites;
    m_ui.selectModeSwBtn->setEnabled(!favorites);
    m_ui.sortCBox->setEnabled(!favorites);
    m_ui.optWidget->setStyleSheet(favorites ? QStringLiteral("QWidget{color:rgb(153, 153, 153);}")
                                            : QStringLiteral("QWidget{color:rgb(255, 255, 255);}"));
    if (kind < 0 || kind > kCategoryFolder)
        return;
    if (kind == kCategoryFavorites) {
        m_ui.removeBtn->hide();
        m_ui.sortCBox->hide();
        listFavorites(button);
    } else if (kind == kCategoryDevice) {
        const int type = resolveDeviceType();
        if (type != -1)
            toConnectDevice(type);
    } else if (kind == kCategoryFolder) {
        m_ui.removeBtn->show();
        m_ui.sortCBox->show();
        showLocalFiles(listing.result(), button, kind);
    } else {
        m_ui.removeBtn->hide();
        m_ui.sortCBox->show();
        showLocalFiles(listing.result(), button, kind);
    }
}

QString BrowsingPage::listedFolder(const FolderButton &button) const
{
    return button.categoryId() == kCategoryFolder ? albumDir() + QLatin1Char('/') + button.folderName() : albumDir();
}

void BrowsingPage::relistIfChanged(int id)
{
    const FolderButton *button = m_sideBar->button(id);
    if (!button || id != m_currentCategory)
        return;
    const CategoryListing now
        = listCategory(listedFolder(*button), albumDir(), categoryNameFilters(button->categoryId()), m_sortType);
    if (now.digest != m_listedDigest)
        openCategoryClickResponse(id);
}

LazyFileObjItem *BrowsingPage::makeItem(const QString &path, const QString &fileName) const
{
    auto *item = new LazyFileObjItem;
    item->fileName = fileName;
    item->filePath = path;
    item->thumbnailPath = path;
    item->favorite = FavoriteJson::instance().contains(path);
    item->marked = MarkJson::instance().contains(path);
    return item;
}

void BrowsingPage::appendItem(const QString &path)
{
    m_ui.lazyWidget->insertItem(m_ui.lazyWidget->count(), makeItem(path, QFileInfo(path).fileName()));
}

void BrowsingPage::loadLocalFileItems(const QString &folder, FolderButton *button, int kind,
                                      const QStringList &nameFilters)
{
    showLocalFiles(listCategory(folder, albumDir(), nameFilters, m_sortType), button, kind);
}

void BrowsingPage::showLocalFiles(const CategoryListing &listing, FolderButton *button, int kind)
{
    QList<LazyFileObjItem *> items;
    items.reserve(listing.entries.size());
    for (const QFileInfo &entry : listing.entries)
        items.append(makeItem(entry.filePath(), entry.fileName()));
    m_listedDigest = listing.digest;
    m_ui.lazyWidget->appendItems(items);
    showListing(button, kind, true);
}

void BrowsingPage::listFavorites(FolderButton *button)
{
    const QStringList paths = FavoriteJson::instance().files();
    for (const QString &path : paths) {
        if (QFileInfo::exists(path))
            appendItem(path);
    }
    showListing(button, kCategoryFavorites, true);
}

void BrowsingPage::showListing(FolderButton *button, int kind, bool showEmptyPage)
{
    LazyFileBrowseListWidget *grid = m_ui.lazyWidget;
    grid->setCategory(kind);
    grid->refreshLoadWindow();
    button->setFileCount(grid->count());
    m_ui.stackedWidget->setCurrentIndex(showEmptyPage && grid->count() == 0 ? 1 : 0);
}

void BrowsingPage::switchSortType(int index)
{
    m_sortType = sortTypeForIndex(index);
    if (m_currentCategory != -1)
        openCategoryClickResponse(m_currentCategory);
}

void BrowsingPage::resetGrid(int ms)
{
    auto *cover = new WaitingBox(this, 0, 0);
    cover->hideBox();
    cover->show();
    m_loadTimer->stop();
    connectGrid(false);
    m_ui.lazyWidget->clearItems();
    cover->waitFor(ms);
    cover->close();
    connectGrid(true);
}

void BrowsingPage::toDelLoadIconSignal(int loadStartY, int loadEndY, int)
{
    m_loadTimer->stop();
    m_loadStart = loadStartY;
    m_loadEnd = loadEndY;
    m_loadTimer->start();
}

void BrowsingPage::delloadTimeout()
{
    LazyFileBrowseListWidget *grid = m_ui.lazyWidget;
    const QList<LazyFileObjItem *> items = grid->items();
    const int n = items.size();
    if (n == 0)
        return;
    QList<QPair<int, QString>> pairs;
    for (int i = qBound(0, m_loadStart, n - 1); i <= qBound(0, m_loadEnd, n - 1); ++i) {
        if (!items.at(i)->thumbnailLoaded)
            pairs.append({ i, items.at(i)->thumbnailPath });
    }
    if (pairs.isEmpty())
        return;
    auto *box = new WaitingBox(this, 0, 0);
    box->show();
    for (int k = 0; k < pairs.size(); ++k) {
        const QImage image = fileThumbnail(pairs.at(k).second, grid->thumbnailSize());
        // The grid may have been refilled while events ran: set only on the item it was made for.
        const QList<LazyFileObjItem *> now = grid->items();
        const int row = pairs.at(k).first;
        if (row < now.size() && now.at(row)->thumbnailPath == pairs.at(k).second)
            grid->setThumbnailAt(row, image);
        if (k % 2 == 0)
            box->waitFor(1);
    }
    box->close();
}

void BrowsingPage::loadingCompleted(int id, qlonglong loadId, const QImage &img)
{
    if (m_ui.lazyWidget->loadIdAt(id) == loadId)
        m_ui.lazyWidget->setThumbnailAt(id, img);
}

// ---- item actions ----

void BrowsingPage::itemClicked(LazyFileObjItem *item)
{
    if (!item)
        return;
    if (item->thumbnailPath == QLatin1String("?")) {
        m_breadcrumb->pushDir(item->fileName);
        return;
    }
    if (!item->needsDownload && item->filePath != m_detailPath) {
        // A double click goes on without waiting for the file's own data.
        m_ui.rightWidget->showFileDetailsSoon(item->filePath, albumDir(), m_tempUnit, m_distanceUnit);
        m_ui.rightWidget->fitDetailLabels(m_scale);
        m_detailPath = item->filePath;
    }
}

void BrowsingPage::openItemFile(LazyFileObjItem *item)
{
    if (!item)
        return;
    if (item->needsDownload) {
        emit showTip(tr("请先下载"));
        return;
    }
    const QString path = item->filePath;
    if (!QFileInfo::exists(path))
        return;
    switch (openActionFor(path)) {
    case OpenAction::Analyse:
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
    m_ui.singleDelBtn->hide();
    if (mode == 0) {
        for (QWidget *w : std::initializer_list<QWidget *> { m_ui.addFileToBtn, m_ui.delBtn, m_ui.analysisBtn,
                                                             m_ui.selectAllBtn, m_ui.downBtn })
            w->hide();
        m_ui.selectModeSwBtn->setBtnText(tr("选择"));
    } else {
        m_ui.selectModeSwBtn->setBtnText(tr("取消"));
        const bool device = m_currentCategory == kCategoryDevice;
        m_ui.addFileToBtn->setVisible(!device);
        m_ui.delBtn->setVisible(!device);
        m_ui.analysisBtn->show();
        m_ui.selectAllBtn->show();
        m_ui.downBtn->setVisible(device);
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
    if (m_selectMode != 0) {
        m_ui.singleDelBtn->hide();
        for (QWidget *w :
             std::initializer_list<QWidget *> { m_ui.delBtn, m_ui.analysisBtn, m_ui.addFileToBtn, m_ui.downBtn })
            w->setEnabled(any);
        return;
    }
    m_ui.singleDelBtn->setVisible(any && m_currentCategory != kCategoryDevice);
}

void BrowsingPage::delFavoriteChanged(int num)
{
    if (FolderButton *favorites = m_sideBar->button(kCategoryFavorites))
        favorites->setFileCount(num);
}

void BrowsingPage::delUpdateImgThumbnail(const QString &filepath, const QImage &)
{
    if (m_ui.lazyWidget->count() == 0 || !currentButton() || currentButton()->categoryId() == kCategoryDevice)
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
    reloadUnits();
    if (m_detailPath.isEmpty())
        clearDetailPanel();
    else
        showFileDetails(m_detailPath);
    m_folderActions->refreshAlbum();
    const QStringList changed = std::exchange(m_foldersChangedWhileHidden, {});
    if (!changed.isEmpty())
        followFolders(changed);
    m_folderWatcher->watch(albumDir(), m_sideBar->folderNames());
}

void BrowsingPage::followFolders(const QStringList &folders)
{
    if (!isVisible()) {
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
    const QString shown = m_detailPath;
    m_folderActions->followFolders(folders);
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

void BrowsingPage::enterDeviceCategory()
{
    m_sideBar->button(kCategoryDevice)->setChecked(true);
    m_currentCategory = kCategoryDevice;
    resetGrid(300);
    switchSelectMode(0);
    clearDetailPanel();
    m_ui.selectModeSwBtn->setEnabled(true);
    m_ui.sortCBox->setEnabled(true);
    m_ui.optWidget->setStyleSheet(QStringLiteral("QWidget{color:rgb(255, 255, 255);}"));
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

void BrowsingPage::toDownSingleFile(int row, const QString &fileName, const QString &downUrl)
{
    m_device->toDownSingleFile(row, fileName, downUrl);
}

// ---- language, DPI, panes ----

void BrowsingPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void BrowsingPage::retranslate()
{
    m_ui.retranslateUi();
    m_sideBar->retranslate();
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
    m_scale = targetDpi;
    applyToolSizes();
    m_sideBar->setScale(m_scale, pageFont);
    if (FolderButton *open = currentButton()) {
        m_ui.lazyWidget->clearItems();
        m_currentCategory = -1;
        m_sideBar->group()->setExclusive(false);
        open->setChecked(false);
        m_sideBar->group()->setExclusive(true);
    }
    m_ui.lazyWidget->setScale(float(m_scale));
    m_breadcrumb->setNavFont(pageFont);
    QList<int> sizes = m_ui.splitter->sizes();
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
    if (sizes[0] == 0 && m_ui.leftExpandBtn->isHidden())
        sizes[0] = int(m_scale * 220);
    if (sizes[2] == 0 && m_ui.rightExpandBtn->isHidden())
        sizes[2] = int(m_scale * 300);
    const int width = m_ui.mainWidget->width();
    sizes[1] = width - sizes[0] - sizes[2] - 16;
    m_ui.splitter->setGeometry(8, 0, width - 16, m_ui.mainWidget->height());
    m_ui.splitter->setSizes(sizes);
}

void BrowsingPage::setSideSizes(int left, int right)
{
    QList<int> sizes = m_ui.splitter->sizes();
    if (left >= 0)
        sizes[0] = left;
    if (right >= 0)
        sizes[2] = right;
    sizes[1] = m_ui.splitter->width() - sizes[0] - sizes[2];
    m_ui.splitter->setSizes(sizes);
}

void BrowsingPage::setLeftPanelShown(bool show)
{
    m_ui.leftExpandBtn->setVisible(!show);
    setSideSizes(show ? int(m_scale * 300) : 0, -1);
}

void BrowsingPage::expandDetailPanel(bool show)
{
    m_ui.rightExpandBtn->setVisible(!show);
    setSideSizes(-1, show ? int(m_scale * 300) : 0);
}

void BrowsingPage::splitterMoved(int, int index)
{
    if (index != 1 && index != 2)
        return;
    const QList<int> sizes = m_ui.splitter->sizes();
    SvgPushButton *button = index == 1 ? m_ui.leftExpandBtn : m_ui.rightExpandBtn;
    const int width = index == 1 ? sizes[0] : sizes[2];
    button->setVisible(width == 0);
}

bool BrowsingPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_ui.localFileListPage && event->type() == QEvent::HoverLeave)
        m_ui.lazyWidget->hideHoverButtons();
    else if (watched == m_ui.leftWidget && event->type() == QEvent::Resize && m_sideBar)
        m_sideBar->layoutCategoryButtons();
    return QWidget::eventFilter(watched, event);
}
