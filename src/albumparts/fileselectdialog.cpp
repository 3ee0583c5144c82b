/*
 * Lets the user pick album files by category from a thumbnail grid and hands the chosen paths back
 * through selectedFilePaths. The constructor builds and wires the form, then schedules the first
 * category. Opening a category clears the grid, appends one item per file, then updates the
 * side-bar count and shows either the grid or the no-data page. Thumbnails come later: the grid
 * reports a window of rows, a timer delays the work, and loadThumbnails fills those rows. Both
 * steps let events run while they wait, so m_generation tells them whether a newer listing has
 * replaced theirs.
 */
#include "albumparts/fileselectdialog.h"

#include "albumparts/browsingresources.h"
#include "albumparts/fileselectrules.h"
#include "albumparts/fileselectsidebar.h"
#include "albumparts/folderbutton.h"
#include "albumparts/lazyfilebrowselistwidget.h"
#include "albumparts/lazyfileobjitem.h"
#include "albumparts/lazyfileobjmodel.h"
#include "base/favoritejson.h"
#include "base/markjson.h"
#include "filemodel/thumbnails.h"
#include "widgets/autowidthbtn.h"
#include "widgets/dialogstyle.h"
#include "widgets/waitingbox.h"

#include <QButtonGroup>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

namespace {

// The form's size at a font height of 20; the constructor multiplies it by m_scale.
constexpr int kFormWidth = 803;
constexpr int kFormHeight = 598;
constexpr int kFirstCategoryDelayMs = 100;
constexpr int kThumbnailDelayMs = 200;
constexpr int kClearWaitMs = 100;
constexpr int kThumbnailWaitMs = 1;
// Page indices in m_pages; they must match the order in which buildFilePages adds the two pages.
constexpr int kFilePage = 0;
constexpr int kNoFilePage = 1;

const QString kSelectAllIcon = QStringLiteral(":/browsing/ic_selectAll.svg");
const QString kSelectAllCheckedIcon = QStringLiteral(":/browsing/ic_selectAll_check.svg");

QWidget *namedWidget(QWidget *parent, const QString &name, const QString &style)
{
    auto *widget = new QWidget(parent);
    widget->setObjectName(name);
    // The "QWidget#name" selector confines the style to this one widget. A bare declaration would
    // be inherited by its children, so a border such as the one on leftWidget would appear around
    // each of them.
    widget->setStyleSheet(QStringLiteral("QWidget#%1{%2}").arg(name, style));
    return widget;
}

QLabel *whiteLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setStyleSheet(QStringLiteral("color:white;"));
    return label;
}

} // namespace

FileSelectDialog::FileSelectDialog(FolderSettings folders, QWidget *parent, int fileKind, int selectMode)
    : NativeWindowTemplate<QDialog>(parent)
    , m_folders(folders)
    , m_fileKind(fileKind)
    , m_thumbnailTimer(new QTimer(this))
{
    // Must come before buildForm, which already creates an icon from a :/browsing path.
    ensureBrowsingResources();
    setResizeable(true);

    const int f = fontMetrics().height();
    // Both values have to be set before buildForm, which passes them to the side bar's
    // constructor. A font height of 20 gives scale 1 and rows 40 high; 30 gives 1.5 and 50.
    m_scale = f / 20.0f;
    m_categoryHeight = f + 20;
    buildForm();
    setTitleBar(m_title, FramelessWindowAgent::LabelsAsCaption::Yes);

    m_grid->setScale(m_scale);
    m_titleLabel->setText(fileKind == 0 ? tr("选择图片文件") : tr("选择媒体文件"));
    m_title->setFixedHeight(f + 10);
    m_okBtn->setBtnText(tr("确定"));
    m_cancelBtn->setBtnText(tr("取消"));
    m_closeBtn->setIconSize(QSize(f - 4, f - 4));
    m_closeBtn->setFixedSize(f, f);
    m_sideBar->addFolderButtons(m_folders.albumDir());

    m_grid->setSpacing(0);
    m_grid->setViewMode(QListView::IconMode);
    m_grid->setResizeMode(QListView::Adjust);
    m_grid->setMovement(QListView::Static);
    m_grid->setSelectMode(selectMode);

    connect(m_grid, &LazyFileBrowseListWidget::toLoadIconSignal, this, &FileSelectDialog::toDelLoadIconSignal);
    connect(m_grid, &LazyFileBrowseListWidget::SelectionChanged, this, &FileSelectDialog::updateSelectionCount);
    // Single shot, so each reported window leads to at most one loading pass; toDelLoadIconSignal
    // restarts the delay.
    m_thumbnailTimer->setSingleShot(true);
    m_thumbnailTimer->setInterval(kThumbnailDelayMs);
    connect(m_thumbnailTimer, &QTimer::timeout, this, &FileSelectDialog::loadThumbnails);
    connect(m_selectAllBtn, &QPushButton::clicked, this, &FileSelectDialog::toggleSelectAll);
    connect(m_sideBar->group(), &QButtonGroup::idClicked, this, &FileSelectDialog::openCategoryClickResponse);
    connect(m_okBtn, &QPushButton::clicked, this, &FileSelectDialog::on_okBtn_clicked);
    connect(m_cancelBtn, &QPushButton::clicked, this, &FileSelectDialog::on_cancelBtn_clicked);
    connect(m_closeBtn, &QPushButton::clicked, this, &FileSelectDialog::on_closeBtn_clicked);

    m_selectAllBtn->setIconSize(QSize(f, f));
    m_selectAllBtn->setFixedSize(f + 10, f + 10);
    m_selectAllBtn->setCheckable(true);
    m_selectAllBtn->setToolTip(tr("全选"));

    // Scales the size that buildForm set: at scale 1.5, 803 x 598 becomes 1204 x 897.
    setFixedSize(int(width() * m_scale), int(height() * m_scale));
    // The first listing waits until the constructor has returned, since it shows a waiting box and
    // lets events run. With this dialog as the context object, the call is dropped if the dialog
    // is destroyed earlier.
    QTimer::singleShot(kFirstCategoryDelayMs, this, &FileSelectDialog::showFirstCategory);
}

FileSelectDialog::~FileSelectDialog()
{
    m_thumbnailTimer->stop();
}

void FileSelectDialog::buildForm()
{
    setWindowTitle(tr("选择图片"));
    resize(kFormWidth, kFormHeight);
    QWidget *panel = nullptr;
    QVBoxLayout *column = makeDialogPanel(this, QStringLiteral("widget"), &panel);
    layout()->setSpacing(0);
    panel->setMinimumSize(kFormWidth, kFormHeight);
    column->setContentsMargins(0, 0, 0, 0);

    m_title = namedWidget(panel, QStringLiteral("title"), QString());
    auto *titleRow = new QHBoxLayout(m_title);
    titleRow->setSpacing(0);
    titleRow->setContentsMargins(42, 0, 10, 0);
    m_titleLabel = makeDialogTitleLabel(m_title);
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    titleRow->addWidget(m_titleLabel, 1);
    m_closeBtn = makeDialogCloseButton(m_title);
    m_closeBtn->setFocusPolicy(Qt::NoFocus);
    m_closeBtn->setIconSize(QSize(22, 22));
    titleRow->addWidget(m_closeBtn);
    column->addWidget(m_title);

    QWidget *delimiter = namedWidget(panel, QStringLiteral("delimiter"), QStringLiteral("background:rgb(31, 29, 27);"));
    delimiter->setFixedHeight(1);
    column->addWidget(delimiter);

    QWidget *mainWidget = namedWidget(panel, QStringLiteral("mainWidget"), QString());
    auto *mainRow = new QHBoxLayout(mainWidget);
    mainRow->setSpacing(0);
    mainRow->setContentsMargins(0, 0, 0, 0);
    QWidget *leftWidget
        = namedWidget(mainWidget, QStringLiteral("leftWidget"), QStringLiteral("border-right:1px solid #1F1D1B;"));
    leftWidget->setMinimumHeight(400);
    leftWidget->setMaximumWidth(400);
    auto *leftColumn = new QVBoxLayout(leftWidget);
    leftColumn->setSpacing(0);
    leftColumn->setContentsMargins(0, 0, 0, 0);
    m_sideBar = new FileSelectSideBar(m_fileKind, m_categoryHeight, m_scale, leftWidget);
    leftColumn->addWidget(m_sideBar);
    // With stretches of 1 here and 3 for the centre, the side bar gets about 200 of 803 pixels, as
    // far as the minimum widths allow, and its maximum width stops it at 400.
    mainRow->addWidget(leftWidget, 1);

    QWidget *centerWidget = namedWidget(mainWidget, QStringLiteral("centerWidget"), QString());
    auto *centerColumn = new QVBoxLayout(centerWidget);
    centerColumn->setSpacing(0);
    centerColumn->setContentsMargins(0, 0, 0, 0);
    centerColumn->addWidget(buildFilePages(centerWidget), 1);
    centerColumn->addWidget(buildButtonRow(centerWidget));
    mainRow->addWidget(centerWidget, 3);
    column->addWidget(mainWidget, 1);
}

QWidget *FileSelectDialog::buildFilePages(QWidget *parent)
{
    m_pages = new QStackedWidget(parent);
    m_pages->setObjectName(QStringLiteral("stackedWidget"));

    QWidget *filePage
        = namedWidget(m_pages, QStringLiteral("localFileListPage"), QStringLiteral("background:transparent;"));
    auto *fileColumn = new QVBoxLayout(filePage);
    fileColumn->setContentsMargins(10, 0, 10, 10);
    QWidget *selectAllRow = namedWidget(filePage, QStringLiteral("widget_4"), QString());
    selectAllRow->setMinimumHeight(20);
    auto *selectAllLayout = new QHBoxLayout(selectAllRow);
    selectAllLayout->setSpacing(0);
    selectAllLayout->setContentsMargins(0, 0, 0, 0);
    selectAllLayout->addStretch(1);
    m_selectAllBtn = new QPushButton(selectAllRow);
    m_selectAllBtn->setObjectName(QStringLiteral("selectAllBtn"));
    m_selectAllBtn->setStyleSheet(QStringLiteral("QPushButton{border:none;}"));
    m_selectAllBtn->setIcon(QIcon(kSelectAllIcon));
    selectAllLayout->addWidget(m_selectAllBtn);
    fileColumn->addWidget(selectAllRow);
    m_grid = new LazyFileBrowseListWidget(filePage);
    m_grid->setObjectName(QStringLiteral("lazyWidget"));
    m_grid->setFocusPolicy(Qt::NoFocus);
    m_grid->setStyleSheet(QStringLiteral("QListView{background:transparent;border:none;}"));
    fileColumn->addWidget(m_grid, 1);
    m_pages->addWidget(filePage);

    QWidget *emptyPage
        = namedWidget(m_pages, QStringLiteral("noFileListPage"), QStringLiteral("background:transparent;"));
    auto *emptyColumn = new QVBoxLayout(emptyPage);
    auto *emptyRow = new QHBoxLayout;
    emptyColumn->addStretch(1);
    emptyColumn->addLayout(emptyRow);
    emptyColumn->addStretch(1);
    QWidget *emptyBox = namedWidget(emptyPage, QStringLiteral("widget_3"), QString());
    // The box has no layout: the picture and the caption are placed by fixed coordinates inside
    // it, so a change of its size means changing theirs too.
    emptyBox->setFixedSize(348, 348);
    emptyRow->addStretch(1);
    emptyRow->addWidget(emptyBox);
    emptyRow->addStretch(1);
    auto *picture = new QLabel(emptyBox);
    picture->setObjectName(QStringLiteral("label_4"));
    picture->setGeometry(59, 45, 249, 196);
    picture->setPixmap(QPixmap(QStringLiteral(":/base/ic_nofilelist.png")));
    QLabel *noData = whiteLabel(tr("暂无数据"), emptyBox);
    noData->setObjectName(QStringLiteral("label_5"));
    noData->setGeometry(0, 273, 348, 20);
    noData->setAlignment(Qt::AlignCenter);
    // Replaces the whole style that whiteLabel set, which is why the colour is given again.
    noData->setStyleSheet(QStringLiteral("color:white;font-size:14px;"));
    m_pages->addWidget(emptyPage);
    m_pages->setCurrentIndex(kFilePage);
    return m_pages;
}

QWidget *FileSelectDialog::buildButtonRow(QWidget *parent)
{
    QWidget *row = namedWidget(parent, QStringLiteral("widget_2"), QString());
    auto *rowLayout = new QHBoxLayout(row);
    rowLayout->addWidget(whiteLabel(tr("已选择:"), row));
    m_selectLabel = whiteLabel(QString(), row);
    m_selectLabel->setObjectName(QStringLiteral("selectLabel"));
    rowLayout->addWidget(m_selectLabel);
    rowLayout->addStretch(1);
    m_okBtn = makeDialogButton(row, QStringLiteral("okBtn"));
    m_cancelBtn = makeDialogButton(row, QStringLiteral("cancelBtn"));
    for (AutoWidthBtn *button : { m_okBtn, m_cancelBtn }) {
        // Checkable so that the checked state can mark the suggested button; updateSelectionCount
        // sets it on the OK button while something is selected.
        button->setCheckable(true);
        rowLayout->addWidget(button);
    }
    return row;
}

// Reads the grid's current selection and does not look at how the dialog ended. After a cancel it
// still returns the selected paths, so the caller has to check the result code; after an accept
// the list can be empty, because OK does not require a selection.
QStringList FileSelectDialog::selectedFilePaths() const
{
    QStringList paths;
    for (const LazyFileObjItem *item : m_grid->selectedItems())
        paths << item->filePath;
    return paths;
}

void FileSelectDialog::showFirstCategory()
{
    m_sideBar->layoutButtons();
    m_cancelBtn->setFocus();
    if (QAbstractButton *first = m_sideBar->group()->button(0))
        first->setChecked(true);
    openCategoryClickResponse(0);
}

// Takes the button's id in the group, not a category id; the button supplies the category. Several
// folder buttons can share the category kFolder and differ only in their folder name.
void FileSelectDialog::openCategoryClickResponse(int groupId)
{
    resetSelectAll();
    FolderButton *button = m_sideBar->button(groupId);
    if (!button)
        return;
    // Drops a thumbnail pass still pending for the old rows; its window means nothing for the new
    // listing.
    m_thumbnailTimer->stop();
    const int categoryId = button->categoryId();

    // Each opening takes its own number before waiting. If category A takes 5 and the user opens B
    // during the wait, B takes 6 and fills the grid; when control returns to A, 5 no longer equals
    // 6 and A stops instead of appending its files to B's.
    const quint64 generation = ++m_generation;
    auto *box = new WaitingBox(this, 0, 0);
    box->show();
    m_grid->clearItems();
    box->waitFor(kClearWaitMs);
    box->close();
    // Another category opened during the wait has filled the grid already.
    if (listingChanged(generation))
        return;

    const QString root = m_folders.albumDir();
    const QStringList filters = fileSelectNameFilters(m_fileKind, categoryId);
    switch (categoryId) {
    case fileselect::kAllFiles:
    case fileselect::kPhotos:
    case fileselect::kVideos:
        loadFolderItems(root, button, categoryId, filters);
        break;
    case fileselect::kFavorites:
        loadFavoriteItems(button, filters);
        break;
    case fileselect::kFolder:
        // With an empty root this would be "/name", which is not empty; that is why
        // loadFolderItems tests the root and not the path.
        loadFolderItems(root + QLatin1Char('/') + button->folderName(), button, categoryId, filters);
        break;
    default:
        break;
    }
}

void FileSelectDialog::loadFolderItems(const QString &path, FolderButton *button, int categoryId,
                                       const QStringList &filters)
{
    const QString root = m_folders.albumDir();
    // An empty root would list the working folder.
    if (!root.isEmpty()) {
        for (const QFileInfo &file : fileSelectFolderFiles(path, root, filters))
            appendItem(file.filePath());
    }
    // Also runs when nothing was listed, so that the button's count drops to 0 and the no-data
    // page appears.
    finishListing(button, categoryId);
}

// Favourites are stored as file paths, not found by listing a folder, so the check for an empty
// root is not needed here.
void FileSelectDialog::loadFavoriteItems(FolderButton *button, const QStringList &filters)
{
    for (const QString &path : existingMatchingFiles(FavoriteJson::instance().files(), filters))
        appendItem(path);
    finishListing(button, fileselect::kFavorites);
}

void FileSelectDialog::appendItem(const QString &filePath)
{
    // The grid receives the raw pointer and nothing in this class deletes it. The favourite and
    // mark flags are read once here; a later change in either store does not reach an item already
    // listed.
    auto *item = new LazyFileObjItem;
    item->fileName = QFileInfo(filePath).fileName();
    item->filePath = filePath;
    item->thumbnailPath = filePath;
    item->favorite = FavoriteJson::instance().contains(filePath);
    item->marked = MarkJson::instance().contains(filePath);
    // Inserting at count() appends, which keeps the order of the listing.
    m_grid->insertItem(m_grid->count(), item);
}

// Must follow the last appendItem: the load window, the count on the button and the choice of page
// all depend on the final rows. With no rows the no-data page is shown, with one or more the grid.
void FileSelectDialog::finishListing(FolderButton *button, int categoryId)
{
    m_grid->setCategory(categoryId);
    m_grid->refreshLoadWindow();
    button->setFileCount(m_grid->count());
    m_pages->setCurrentIndex(m_grid->count() == 0 ? kNoFilePage : kFilePage);
}

// Keeps only the latest window and restarts the 200 ms delay. While scrolling reports a new window
// every 50 ms nothing is loaded; the pass runs once the reports pause. Despite the parameter
// names, loadThumbnails uses the values as row indices.
void FileSelectDialog::toDelLoadIconSignal(int loadStartY, int loadEndY, int)
{
    m_thumbnailTimer->stop();
    m_loadStart = loadStartY;
    m_loadEnd = loadEndY;
    m_thumbnailTimer->start();
}

void FileSelectDialog::loadThumbnails()
{
    const QList<LazyFileObjItem *> items = m_grid->items();
    // An empty list would make last -1 and leave qBound without a valid range.
    if (items.isEmpty())
        return;
    const int last = items.size() - 1;
    // Clamps the window to the rows that exist: with 10 items a window of 8 to 15 becomes 8 to 9.
    const int start = qBound(0, m_loadStart, last);
    const int end = qBound(0, m_loadEnd, last);
    // Holds rows and copied paths rather than item pointers, because the items can be gone once
    // events have run.
    QVector<std::pair<int, QString>> pending;
    for (int row = start; row <= end; ++row) {
        if (!items.at(row)->thumbnailLoaded)
            pending.append({ row, items.at(row)->filePath });
    }
    // Returning here keeps the waiting box from flashing up when the whole window is already
    // loaded.
    if (pending.isEmpty())
        return;

    // Events run between thumbnails: another listing, a newer window or closing may come in between.
    const quint64 generation = m_generation;
    auto *box = new WaitingBox(this, 0, 0);
    box->show();
    for (const auto &[row, path] : qAsConst(pending)) {
        // A new listing or a hidden dialog makes all the remaining rows pointless, so the loop
        // ends; the box is still closed below.
        if (listingChanged(generation) || !isVisible())
            break;
        const LazyFileObjItem *item = m_grid->model()->itemAt(row);
        // Looks the row up again, since it may now be missing or hold another file. The timer can
        // also fire during the wait and run this method nested, so a row may have been loaded
        // meanwhile. Such a case concerns only this row, so the loop goes on.
        if (!item || item->filePath != path || item->thumbnailLoaded)
            continue;
        m_grid->setThumbnailAt(row, fileThumbnail(path, m_grid->thumbnailSize()));
        // Lets events run after each thumbnail, so the grid can repaint and the user can scroll,
        // switch category or close before the rest is done.
        box->waitFor(kThumbnailWaitMs);
    }
    box->close();
}

bool FileSelectDialog::listingChanged(quint64 generation) const
{
    return generation != m_generation;
}

void FileSelectDialog::updateSelectionCount()
{
    const int selected = m_grid->selectedCount();
    m_selectLabel->setText(QString::number(selected));
    // The OK button is checked exactly when something is selected, and the focus moves along with
    // it: to OK with a selection, to Cancel without one.
    if (selected > 0) {
        m_okBtn->setChecked(true);
        m_okBtn->setFocus();
    } else {
        m_cancelBtn->setFocus();
        m_okBtn->setChecked(false);
    }
}

void FileSelectDialog::toggleSelectAll()
{
    // clicked arrives after the button has toggled, so isChecked() is already the state the user
    // asked for.
    if (m_selectAllBtn->isChecked()) {
        m_grid->selectAll();
        m_selectAllBtn->setIcon(QIcon(kSelectAllCheckedIcon));
        m_selectAllBtn->setToolTip(tr("取消全选"));
    } else {
        m_grid->clearSelection();
        resetSelectAll();
    }
}

void FileSelectDialog::resetSelectAll()
{
    // setChecked does not emit clicked, so this does not run toggleSelectAll again, and the grid's
    // selection is left alone.
    m_selectAllBtn->setChecked(false);
    m_selectAllBtn->setIcon(QIcon(kSelectAllIcon));
    m_selectAllBtn->setToolTip(tr("全选"));
}

void FileSelectDialog::resizeEvent(QResizeEvent *event)
{
    // Qt holds back resize events of a hidden widget until it is shown, by which time buildForm
    // has created the grid and the side bar. Both are laid out from the available size, so they
    // follow after the base class has handled the event.
    NativeWindowTemplate<QDialog>::resizeEvent(event);
    m_grid->updateColumnCount();
    m_sideBar->layoutButtons();
}

void FileSelectDialog::on_okBtn_clicked()
{
    accept();
}

void FileSelectDialog::on_cancelBtn_clicked()
{
    reject();
}

// Closing from the title bar counts as cancelling: the caller gets the same result code as from
// the Cancel button.
void FileSelectDialog::on_closeBtn_clicked()
{
    reject();
}
