/*
 * Manages the category rows of the side bar in one QButtonGroup whose ids are also the row
 * positions: the fixed categories come first, then the folder buttons without gaps. Rows are
 * placed by hand from id and row height, so code that changes ids has to be followed by
 * layoutCategoryButtons. Folder buttons are created at once, while their file counts are taken
 * later on a worker thread. m_countsPending and m_folderCount track that count, and methods that
 * depend on finished numbers call finishFolderCounts first.
 */
#include "browsing/categorysidebar.h"

#include "albumparts/albumrules.h"
#include "albumparts/browsingdivider.h"
#include "albumparts/folderbutton.h"
#include "base/devicefamily.h"

#include <QButtonGroup>
#include <QDir>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QtConcurrent>

#include <utility>

namespace {
// Hover and checked draw a 2px border and lower the left padding from 50px to 48px, so the text
// stays where it is: 2 + 48 = 50.
const char *const kCategoryStyle
    = "QPushButton{\tcolor: white;\tborder: 0px;\ttext-align: left;   padding-left: 50px;}"
      "QPushButton:hover{border:2px solid rgba(255, 107, 0, 50%);padding-left: 48px;}"
      "QPushButton::checked{border:2px solid rgb(255, 107, 0);background-color: rgba(255, 107, 0, 20%);"
      "padding-left: 48px;}";

// Indexed by category id in the constructor, so it needs an entry for each id below
// kCategoryFolder, in the same order as fixedLabel.
const char *const kFixedIcons[]
    = { ":/browsing/ic_all_file.svg",     ":/browsing/ic_img_category.svg",      ":/browsing/ic_video_category.svg",
        ":/browsing/ic_pdf_category.svg", ":/browsing/ic_favorite_category.svg", ":/browsing/ic_ftp_category.svg" };

QString fixedLabel(int id)
{
    switch (id) {
    case 0:
        return CategorySideBar::tr("全部");
    case 1:
        return CategorySideBar::tr("照片");
    case 2:
        return CategorySideBar::tr("视频");
    case 3:
        return CategorySideBar::tr("PDF");
    case 4:
        return CategorySideBar::tr("收藏");
    default:
        return CategorySideBar::tr("FTP");
    }
}

// The file count is the sum of the three kinds: 3 photos, 2 videos and 1 PDF give 6.
void setCounts(FolderButton *button, const AlbumKindCounts &counts)
{
    button->setFileCount(counts.photos + counts.videos + counts.pdfs);
    button->setPdfCount(counts.pdfs);
    button->setImageCount(counts.photos);
    button->setVideoCount(counts.videos);
}
} // namespace

// Media type 0 counts as image, 1 as video and any other value as PDF. The first file of a folder
// creates its entry at 0 before the increment.
void PendingFileCounters::add(const QString &dir, int mediaType)
{
    QMap<QString, int> &map = mediaType == 0 ? newImageCounts : mediaType == 1 ? newVideoCounts : newPdfCounts;
    map[dir] += 1;
}

bool PendingFileCounters::hasNewFiles(const QString &dir) const
{
    return newImageCounts.contains(dir) || newVideoCounts.contains(dir) || newPdfCounts.contains(dir);
}

bool PendingFileCounters::isEmpty() const
{
    return newImageCounts.isEmpty() && newVideoCounts.isEmpty() && newPdfCounts.isEmpty();
}

// value() yields 0 for a folder without an entry and inserts nothing, so asking for a total cannot
// make hasNewFiles report that folder.
int PendingFileCounters::total(const QString &dir) const
{
    return newImageCounts.value(dir) + newVideoCounts.value(dir) + newPdfCounts.value(dir);
}

void PendingFileCounters::clear()
{
    newImageCounts.clear();
    newVideoCounts.clear();
    newPdfCounts.clear();
}

CategorySideBar::CategorySideBar(FolderSettings folders, QScrollArea *scrollArea, QWidget *content, double scale,
                                 QObject *parent)
    : QObject(parent)
    , m_folders(folders)
    , m_scrollArea(scrollArea)
    , m_content(content)
    , m_group(new QButtonGroup(this))
    , m_scale(scale)
    , m_rowHeight(content->fontMetrics().height() + 20)
    , m_countWatcher(new QFutureWatcher<FolderCounts>(this))
{
    connect(m_countWatcher, &QFutureWatcherBase::finished, this, [this] {
        // The signal can also arrive after finishFolderCounts has applied this result. The cleared
        // flag then keeps the old numbers from overwriting a newer recount.
        if (m_countsPending)
            applyFolderCounts(m_countWatcher->result());
    });
    for (int id = 0; id < kCategoryFolder; ++id) {
        FolderButton *button = makeButton(id, id, fixedLabel(id), QLatin1String(kFixedIcons[id]));
        if (id == kCategoryAll) {
            button->createAssociateButton();
            connect(button, &FolderButton::toReCheckDir, this, &CategorySideBar::toReCheckDir);
            connect(button, &FolderButton::toSwitchRtAnalysis, this, &CategorySideBar::toSwitchRtAnalysis);
        }
    }
    m_divider = new BrowsingDivider(m_content);
    m_divider->setGeometry(0, 6 * m_rowHeight + 1, m_scrollArea->width(), 1);
}

// kind and id differ for folder buttons: they share one kind but each needs its own id, which also
// decides its row. show() is needed because a child added to an already visible parent stays
// hidden.
FolderButton *CategorySideBar::makeButton(int kind, int id, const QString &text, const QString &icon)
{
    auto *button = new FolderButton(kind, float(m_scale), m_content, m_folders);
    button->setCheckable(true);
    button->setIcon(QIcon(icon));
    button->setText(text);
    button->setGeometry(rowGeometry(id, 1));
    button->setStyleSheet(QLatin1String(kCategoryStyle));
    m_group->addButton(button, id);
    button->show();
    return button;
}

// Folder rows sit 4px lower to leave room for the divider. With a row height of 36, row 5 ends at
// 216, the divider is drawn at 217 and row 6 starts at 220.
QRect CategorySideBar::rowGeometry(int id, int widthMargin) const
{
    const int y = id < kCategoryFolder ? id * m_rowHeight : id * m_rowHeight + 4;
    return QRect(1, y, m_scrollArea->width() - widthMargin, m_rowHeight);
}

// Gives null for an id that is not in the group; folderButtons uses that to find its end.
FolderButton *CategorySideBar::button(int id) const
{
    return qobject_cast<FolderButton *>(m_group->button(id));
}

// Walks the ids upwards until one is missing, so a gap in the ids would hide all folders behind
// it.
QList<FolderButton *> CategorySideBar::folderButtons() const
{
    QList<FolderButton *> result;
    for (int id = kCategoryFolder; FolderButton *b = button(id); ++id)
        result << b;
    return result;
}

QStringList CategorySideBar::folderNames() const
{
    QStringList names;
    for (const FolderButton *b : folderButtons())
        names << b->folderName();
    return names;
}

void CategorySideBar::layoutCategoryButtons()
{
    // A visible scroll bar costs the rows 8 more pixels: in a 200px wide area they are 191 wide
    // instead of 199.
    const int margin = m_scrollArea->verticalScrollBar()->isVisible() ? 9 : 1;
    for (QAbstractButton *b : m_group->buttons())
        b->setGeometry(rowGeometry(m_group->id(b), margin));
    m_divider->setGeometry(0, 6 * m_rowHeight + 1, m_scrollArea->width(), 1);
}

// Counts the folder before returning, unlike loadLocalCategoryDirs, which leaves the counting to a
// worker.
FolderButton *CategorySideBar::addCategoryFolder(const QString &albumRoot, const QString &name)
{
    FolderButton *button = addFolderButton(name);
    setCounts(button, countAlbumFolder(albumRoot + QLatin1Char('/') + name));
    return button;
}

FolderButton *CategorySideBar::addFolderButton(const QString &name)
{
    // The group's size is the next free id only as long as the ids run from 0 without gaps, which
    // removeFolderButton preserves.
    const int id = m_group->buttons().size();
    FolderButton *button = makeButton(kCategoryFolder, id, name, QStringLiteral(":/browsing/ic_local_category.svg"));
    button->setFolderName(name);
    button->createAssociateButton();
    connect(button, &FolderButton::updateRename, this, &CategorySideBar::updateRename);
    connect(button, &FolderButton::optDir, this, &CategorySideBar::optDir);
    connect(button, &FolderButton::toReCheckDir, this, &CategorySideBar::toReCheckDir);
    connect(button, &FolderButton::toSwitchRtAnalysis, this, &CategorySideBar::toSwitchRtAnalysis);
    // The bottom edge of the last row, including the 4px shift: 8 buttons of height 36 need 292.
    m_content->setMinimumHeight(m_group->buttons().size() * m_rowHeight + 4);
    return button;
}

// Appends to the buttons already there, so folders from an earlier load have to be removed with
// clearLocalCategoryDirs first.
void CategorySideBar::loadLocalCategoryDirs(const QString &albumRoot)
{
    // Settles an earlier count before new buttons exist. Results are matched by folder name, so
    // old numbers could otherwise land on a new folder of the same name.
    finishFolderCounts();
    const QStringList names = categoryFolderNames(albumRoot);
    for (const QString &name : names)
        addFolderButton(name);
    if (names.isEmpty())
        return;
    m_countsPending = true;
    // The root and the names are captured by value and no widget is touched, because this normally
    // runs outside the GUI thread.
    m_folderCount = [albumRoot, names] {
        FolderCounts counts;
        for (const QString &name : names)
            counts.append({ name, countAlbumFolder(albumRoot + QLatin1Char('/') + name) });
        return counts;
    };
    // Started once the page that asked is built, so that the building does not share the processor
    // with it.
    QTimer::singleShot(0, this, &CategorySideBar::startFolderCounts);
}

void CategorySideBar::startFolderCounts()
{
    // Taking the job out of m_folderCount marks it as started. It is already empty when
    // finishFolderCounts ran the job before this timer fired, and then nothing is left to start.
    if (m_folderCount)
        m_countWatcher->setFuture(QtConcurrent::run(std::exchange(m_folderCount, {})));
}

// Brings a pending count to its end before returning. A job still held in m_folderCount has not
// started and is run right here; an empty one with the flag set is on the worker, so its result is
// waited for. Either way the caller blocks until the folders are counted.
void CategorySideBar::finishFolderCounts()
{
    if (!m_countsPending)
        return;
    if (m_folderCount) {
        applyFolderCounts(std::exchange(m_folderCount, {})());
        return;
    }
    m_countWatcher->waitForFinished();
    applyFolderCounts(m_countWatcher->result());
}

void CategorySideBar::recountFolders(const QString &albumRoot, const QStringList &folders)
{
    // An older count finishing later would overwrite the numbers set below.
    finishFolderCounts();
    for (FolderButton *b : folderButtons()) {
        const QString path = albumRoot + QLatin1Char('/') + b->folderName();
        // A plain string comparison: the paths must be spelled as the album root, one slash and
        // the folder name.
        if (folders.contains(path))
            setCounts(b, countAlbumFolder(path));
    }
}

// The counts go to the buttons of their folders that are still in the group.
void CategorySideBar::applyFolderCounts(const FolderCounts &counts)
{
    m_countsPending = false;
    const QList<FolderButton *> buttons = folderButtons();
    for (const auto &entry : counts) {
        // Matched by name because removeFolderButton can shift the ids while a count is running.
        for (FolderButton *b : buttons) {
            if (b->folderName() == entry.first) {
                setCounts(b, entry.second);
                break;
            }
        }
    }
}

void CategorySideBar::clearLocalCategoryDirs()
{
    // Stops at the six fixed buttons. They were added first, so the last button in the list is a
    // folder as long as more than six remain.
    while (m_group->buttons().size() >= 7) {
        QAbstractButton *last = m_group->buttons().constLast();
        m_group->removeButton(last);
        last->close();
        last->deleteLater();
    }
}

void CategorySideBar::removeFolderButton(FolderButton *removed)
{
    const int removedId = m_group->id(removed);
    // Taken before the removal, since the gap it leaves would end the walk in folderButtons early.
    // With ids 6, 7 and 8, removing 7 turns 8 into 7 and closes the gap.
    const QList<FolderButton *> folders = folderButtons();
    m_group->removeButton(removed);
    for (FolderButton *b : folders) {
        const int id = m_group->id(b);
        if (b != removed && id > removedId)
            m_group->setId(b, id - 1);
    }
    removed->close();
    // Deletion is deferred because a signal of this very button may still be on the call stack.
    removed->deleteLater();
}

// Adds the numbers held by the folder buttons to a fresh count of the root, so the folders are not
// read again here; the pending count must therefore be in first. With 2 photos in the root and 3
// photos and 1 video in a folder, the rows show 6 in all, 5 photos and 1 video.
void CategorySideBar::updateAllMediaFileNum(const QString &albumRoot, int favoritesCount)
{
    finishFolderCounts();
    AlbumKindCounts total = countAlbumFolder(albumRoot);
    for (FolderButton *b : folderButtons()) {
        total.photos += b->imageCount();
        total.pdfs += b->pdfCount();
        total.videos += b->videoCount();
    }
    button(kCategoryAll)->setFileCount(total.videos + total.pdfs + total.photos);
    button(kCategoryPhotos)->setFileCount(total.photos);
    button(kCategoryVideos)->setFileCount(total.videos);
    button(kCategoryPdf)->setFileCount(total.pdfs);
    button(kCategoryFavorites)->setFileCount(favoritesCount);
}

// Raises the shown counts by the pending files and returns the sums per kind in the last three
// arguments, overwriting what they held. The counters are not cleared here, so applying them twice
// would count the files twice.
void CategorySideBar::applyFolderCounters(const QString &albumRoot, const PendingFileCounters &counters, int &photos,
                                          int &videos, int &pdfs)
{
    auto sum = [](const QMap<QString, int> &map) {
        int total = 0;
        for (int value : map)
            total += value;
        return total;
    };
    photos = sum(counters.newImageCounts);
    videos = sum(counters.newVideoCounts);
    pdfs = sum(counters.newPdfCounts);
    button(kCategoryAll)->addFileCount(photos + videos + pdfs);
    button(kCategoryPhotos)->addFileCount(photos);
    button(kCategoryVideos)->addFileCount(videos);
    button(kCategoryPdf)->addFileCount(pdfs);
    for (FolderButton *b : folderButtons())
        b->addFileCount(counters.total(albumRoot + QLatin1Char('/') + b->folderName()));
}

// Marks exactly one row as the capture folder. An empty result means the folder is the root or has
// a row; otherwise the root is marked and returned, telling the caller which folder was taken
// instead.
QString CategorySideBar::markCaptureFolder(const QString &albumRoot, const QString &captureDir)
{
    for (QAbstractButton *b : m_group->buttons())
        static_cast<FolderButton *>(b)->setAssociated(false);
    if (captureDir == albumRoot) {
        button(kCategoryAll)->setAssociated(true);
        return {};
    }
    // The added slash keeps a sibling such as /albums/x from matching the root /album. A nested
    // /album/a/b yields the name a/b, which equals no single folder name and falls through to the
    // root.
    if (captureDir.startsWith(albumRoot + QLatin1Char('/'))) {
        const QString name = captureDir.mid(albumRoot.size() + 1);
        for (FolderButton *b : folderButtons()) {
            if (b->folderName() == name) {
                b->setAssociated(true);
                return {};
            }
        }
    }
    button(kCategoryAll)->setAssociated(true);
    return albumRoot;
}

void CategorySideBar::countNewAlbumFile(const QString &path)
{
    button(kCategoryAll)->addFileCount(1);
    button(addedFileCategory(path))->addFileCount(1);
}

void CategorySideBar::setScale(double scale, const QFont &font)
{
    m_scale = scale;
    // Row height follows the new font and has to be updated before the layout below uses it.
    m_rowHeight = QFontMetrics(font).height() + 20;
    for (QAbstractButton *b : m_group->buttons()) {
        b->setFont(font);
        static_cast<FolderButton *>(b)->setScale(float(scale));
    }
    layoutCategoryButtons();
}

// Folder rows are left out, as their text is the folder's own name.
void CategorySideBar::retranslate()
{
    for (int id = 0; id < kCategoryFolder; ++id)
        button(id)->setText(fixedLabel(id));
}
