/*
 * Runs the whole album page against real folders in a temporary directory. Every test gets its own
 * album root, settings and store files. makePage() then builds a shown page whose questions,
 * folder choices and calls to other programs go to a log instead of the screen. The tests write
 * files first, open categories or act on the grid, and compare the grid, the side bar's counts,
 * the detail panel, the tips and the disk. Changes made by other programs are waited for in the
 * event loop, while most other results are compared at once.
 */
#include "../support/ownsettings.h"
#include "albumparts/browsingdivider.h"
#include "albumparts/folderbutton.h"
#include "albumparts/lazyfilebrowselistwidget.h"
#include "albumparts/lazyfileobjitem.h"
#include "albumparts/lazyfileobjmodel.h"
#include "base/favoritejson.h"
#include "base/markjson.h"
#include "browsing/albumdetailpanel.h"
#include "browsing/browsingpage.h"
#include "device/ui/connectdevbtn.h"
#include "filemodel/photocontainer.h"
#include "records/imganalysisjson.h"
#include "widgets/autowidthbtn.h"
#include "widgets/svgbuttons.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSplitter>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <utime.h>

namespace {
// The default single byte is no valid picture. That is enough for listings and counts, which go by
// the file name.
void write(const QString &path, const QByteArray &bytes = "x")
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Moves the file's or folder's time back by that many seconds, so a larger value makes it older.
// Lets a test fix an order by time without waiting.
void setAge(const QString &path, int seconds)
{
    utimbuf times {};
    times.actime = times.modtime = time_t(QDateTime::currentSecsSinceEpoch() - seconds);
    QCOMPARE(utime(QFile::encodeName(path).constData(), &times), 0);
}

// A family A photo of a 256 x 192 sensor.
void writeFamilyAPhoto(const QString &path)
{
    ImgAnalysisJson json;
    // Two bytes for every sensor pixel: 256 x 192 x 2 = 98304 bytes, stored as base64 text.
    json.setIrTempData(QString::fromLatin1(QByteArray(256 * 192 * 2, '\x10').toBase64()));
    json.setPhotoTime(QStringLiteral("20240305101112"));
    QJsonObject document;
    json.writeJson(document);
    // Kept at 8 x 8 on purpose: a resolution of 256x192 in the details can't have been taken from
    // the visible picture.
    QImage picture(8, 8, QImage::Format_RGB888);
    picture.fill(Qt::gray);
    QVERIFY(writeRadiometricPhoto(path, picture, document, 16));
}

// What the page asked of the user and the desktop.
struct PromptLog {
    QStringList opened;
    QStringList played;
    QStringList revealed;
    QStringList questions;
    bool confirmAnswer = true;
    QString addTarget; // empty: favourites
    bool addAccepted = true;
};
} // namespace

class TestBrowsingPage : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void sideBarGeometry();
    void scrollBarNarrowsButtons();
    void addModifyDirRouting();
    void categoryListingsAndCounts();
    void startKeepsCategoryOpenedBefore();
    void favouritesDisableTools();
    void associationMarkMoves();
    void refreshAfterPhotosSavedIntoFolder();
    void countsFollowFilesMadeOutside();
    void folderMadeOutsideJoinsTheSideBar();
    void unchangedListingKeepsSelection();
    void detailsShowTheSavedSize();
    void doubleClickTable_data();
    void doubleClickTable();
    void dpiChangeLeavesNoCategory();
    void resizeRestoresCollapsedPanes();
    void deleteClearsBothStores();
    void deleteFailureIsReported();
    void moveCountsOnlyMovedFiles();
    void moveRefusedWithoutSpace();
    void favouritesNotDuplicated();
    void deletingCaptureFolderMarksRoot();
    void folderNamesRefused();
    void detailRowsAndLocation();
    void familyADetailsShowFileSensor();
    void clickShowsDetails();
    void clickedPhotoIsReadWhenShown();
    void refilledGridGetsNoStaleThumbnails();

private:
    // A shown page; started as its start timer starts it unless started is false.
    std::unique_ptr<BrowsingPage> makePage(bool started = true);
    // Gives nullptr if no folder button has the name; most callers use the result unchecked, so
    // the folder has to exist before the page starts.
    FolderButton *folderButton(BrowsingPage &page, const QString &name) const;

    QTemporaryDir m_dir;
    QString m_root;
    // The prompts write to this member through the test object. init() assigns a new value in
    // place, so what they refer to stays valid.
    PromptLog m_log;
    // Renewed by init(). The page of the test before was a local variable there and is gone by
    // then, so no page is left with settings that were deleted.
    std::unique_ptr<OwnSettings> m_own;
};

void TestBrowsingPage::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    // Lets pointers to items travel as signal arguments through queued connections and signal
    // spies.
    qRegisterMetaType<LazyFileObjItem *>();
}

void TestBrowsingPage::init()
{
    QString name = QString::fromLatin1(QTest::currentTestFunction());
    if (QTest::currentDataTag())
        name += QLatin1Char('-')
            + QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_'));
    // Includes the row's tag, as in doubleClickTable, where a file left by one row would spoil the
    // count of 1 in the next.
    m_root = m_dir.filePath(name);
    QDir().mkpath(m_root);
    m_own = std::make_unique<OwnSettings>();
    m_own->settings.setAlbumDir(m_root);
    m_own->settings.setAlbumCategoryDir(m_root);
    m_log = PromptLog();
    FavoriteJson::instance().load(
        m_dir.filePath(QStringLiteral("favorites-") + QString::fromUtf8(QTest::currentTestFunction())));
    MarkJson::instance().load(
        m_dir.filePath(QStringLiteral("marks-") + QString::fromUtf8(QTest::currentTestFunction())));
}

// The stores are shared by the whole process, so what a test added is taken out again. Qt Test
// also calls this after a failed test, which keeps one failure from causing others.
void TestBrowsingPage::cleanup()
{
    for (const QString &path : FavoriteJson::instance().files())
        FavoriteJson::instance().remove(path);
    for (const QString &path : MarkJson::instance().files())
        MarkJson::instance().remove(path);
}

std::unique_ptr<BrowsingPage> TestBrowsingPage::makePage(bool started)
{
    auto page = std::make_unique<BrowsingPage>(m_own->settings);
    // Starts from the page's own prompts and replaces the ones below, so a prompt not named here
    // keeps its usual action.
    BrowsingPage::Prompts prompts = page->prompts();
    prompts.confirm = [this](const QString &question) {
        m_log.questions << question;
        return m_log.confirmAnswer;
    };
    // Answers the question where to add the selected files. An empty name means the favourites,
    // which is what a fresh log gives.
    prompts.chooseAddTarget = [this](const QString &, QString &folderName) {
        folderName = m_log.addTarget;
        return m_log.addAccepted;
    };
    prompts.openOnDesktop = [this](const QString &path) { m_log.opened << path; };
    prompts.playVideo = [this](const QString &path, const QImage &) { m_log.played << path; };
    prompts.revealFolder = [this](const QString &path) { m_log.revealed << path; };
    // Types ".." whenever a folder name is asked for: folderNamesRefused uses this to try a folder
    // outside the album.
    prompts.askFolderName = [](QString &name) {
        name = QStringLiteral("..");
        return true;
    };
    page->setPrompts(prompts);
    page->resize(1278, 674);
    page->show();
    // A page that isn't exposed only gives a warning, and the test goes on to fail, if at all, at
    // its own checks.
    if (!QTest::qWaitForWindowExposed(page.get()))
        qWarning("page not exposed");
    // Called directly instead of waiting for the timer, so the category listed at the start is
    // there when this returns.
    if (started)
        page->delayedStart();
    return page;
}

FolderButton *TestBrowsingPage::folderButton(BrowsingPage &page, const QString &name) const
{
    for (FolderButton *button : page.sideBar()->folderButtons()) {
        if (button->folderName() == name)
            return button;
    }
    return nullptr;
}

void TestBrowsingPage::sideBarGeometry()
{
    QDir().mkpath(m_root + QLatin1String("/A"));
    QDir().mkpath(m_root + QLatin1String("/B"));
    // A folder with a dot in its name gets no button, which is why button 8 is missing below.
    QDir().mkpath(m_root + QLatin1String("/C.old"));
    // B is made older than A, so the order by time (B, then A) is the reverse of the order by
    // name.
    setAge(m_root + QLatin1String("/A"), 10);
    setAge(m_root + QLatin1String("/B"), 100);
    auto page = makePage();
    // A fixed width makes the widths expected below independent of the splitter.
    page->form().leftScrollArea->setFixedWidth(220);
    page->layoutCategoryButtons();
    CategorySideBar *bar = page->sideBar();
    const int h = bar->rowHeight();
    QCOMPARE(h, page->fontMetrics().height() + 20);
    // Ids 0 to 5 are the fixed categories, stacked without gaps. Folders begin at id 6.
    for (int id = 0; id < 6; ++id)
        QCOMPARE(bar->button(id)->geometry().topLeft(), QPoint(1, id * h));
    QCOMPARE(bar->divider()->geometry(), QRect(0, 6 * h + 1, 220, 1));
    QCOMPARE(bar->button(6)->folderName(), QStringLiteral("B"));
    // Folder rows are pushed down by 4 pixels to make room for the divider. At a font height of 20
    // a row is 40 high: the divider is at 241, the first folder at 244 and the second at 284.
    QCOMPARE(bar->button(6)->y(), 6 * h + 4);
    QCOMPARE(bar->button(7)->folderName(), QStringLiteral("A"));
    QCOMPARE(bar->button(7)->y(), 7 * h + 4);
    QVERIFY(!bar->button(8));
    // The buttons start at x = 1, which leaves 219 of the 220 pixels.
    QCOMPARE(bar->button(7)->width(), 219);
}

void TestBrowsingPage::scrollBarNarrowsButtons()
{
    // With the six fixed categories that makes 36 rows, far more than the 200 pixels set below can
    // show.
    for (int i = 0; i < 30; ++i)
        QDir().mkpath(m_root + QStringLiteral("/folder%1").arg(i));
    auto page = makePage();
    page->form().leftScrollArea->setFixedWidth(220);
    page->form().leftScrollArea->setFixedHeight(200);
    // The scroll bar appears when the layout is worked through in the event loop, and the button
    // width depends on whether it is visible.
    QCoreApplication::processEvents();
    QVERIFY(page->form().leftScrollArea->verticalScrollBar()->isVisible());
    page->layoutCategoryButtons();
    // 8 pixels less than the 219 without a scroll bar.
    QCOMPARE(page->sideBar()->button(7)->width(), 211);
    // High enough for all the rows, so the bar goes away and the buttons get their full width
    // back.
    page->form().leftScrollArea->setFixedHeight(3000);
    QCoreApplication::processEvents();
    page->layoutCategoryButtons();
    QCOMPARE(page->sideBar()->button(7)->width(), 219);
}

void TestBrowsingPage::addModifyDirRouting()
{
    auto page = makePage();
    page->addModifyDir(m_root, 0);
    page->addModifyDir(m_root + QLatin1String("/site"), 1);
    // Kind 0 is counted as a photo and 1 as a video; 7 lands with the PDF files.
    page->addModifyDir(m_root + QLatin1String("/site"), 7);
    // Too deep: files are counted in the root and in the folders directly below it. The next call
    // lies outside the root altogether.
    page->addModifyDir(m_root + QLatin1String("/site/deeper"), 0);
    page->addModifyDir(m_dir.filePath(QStringLiteral("elsewhere")), 0);
    const PendingFileCounters &counters = page->pendingCounters();
    QCOMPARE(counters.newImageCounts.value(m_root), 1);
    QCOMPARE(counters.newVideoCounts.value(m_root + QLatin1String("/site")), 1);
    QCOMPARE(counters.newPdfCounts.value(m_root + QLatin1String("/site")), 1);
    // The root is the only entry, so neither of the two refused paths left a count behind.
    QCOMPARE(counters.newImageCounts.size(), 1);
    QVERIFY(page->hasNewFiles(m_root + QLatin1String("/site")));
    QVERIFY(!page->hasNewFiles(m_root + QLatin1String("/site/deeper")));
}

void TestBrowsingPage::categoryListingsAndCounts()
{
    write(m_root + QLatin1String("/IMG1.jpg"));
    write(m_root + QLatin1String("/CAP.JPG"));
    write(m_root + QLatin1String("/VIDEO1.mp4"));
    write(m_root + QLatin1String("/site/IMG2.jpg"));
    write(m_root + QLatin1String("/site/deeper/IMG3.jpg"));
    write(m_root + QLatin1String("/report.pdf"));
    auto page = makePage();
    QCOMPARE(page->currentCategory(), 0);
    LazyFileBrowseListWidget *grid = page->form().lazyWidget;
    // The five are both photos of the root, the video, the PDF and site/IMG2.jpg. IMG3.jpg lies a
    // level too deep and is left out.
    QCOMPARE(grid->count(), 5);
    QCOMPARE(page->sideBar()->button(0)->fileCount(), qint64(5));
    page->openCategoryClickResponse(1);
    // IMG1.jpg, CAP.JPG and site/IMG2.jpg: the capitals in the ending make no difference.
    QCOMPARE(grid->count(), 3);
    QCOMPARE(page->sideBar()->button(1)->countText(), QStringLiteral("3"));
    page->openCategoryClickResponse(3);
    QCOMPARE(grid->count(), 1);
    page->openCategoryClickResponse(page->sideBar()->group()->id(folderButton(*page, QStringLiteral("site"))));
    QCOMPARE(grid->count(), 1);
    QCOMPARE(page->form().stackedWidget->currentIndex(), 0);
    QDir().mkpath(m_root + QLatin1String("/empty"));
    page->openCategoryClickResponse(2);
    QCOMPARE(grid->count(), 1);
    // Removed behind the page's back. Opening the category again reads the disk, so the empty page
    // comes up and the count text is blank rather than "0".
    QFile::remove(m_root + QLatin1String("/VIDEO1.mp4"));
    page->openCategoryClickResponse(2);
    QCOMPARE(page->form().stackedWidget->currentIndex(), 1);
    QCOMPARE(page->sideBar()->button(2)->countText(), QString());
}

void TestBrowsingPage::startKeepsCategoryOpenedBefore()
{
    write(m_root + QLatin1String("/IMG1.jpg"));
    write(m_root + QLatin1String("/VIDEO1.mp4"));
    // Not started yet, as when a category is clicked before the start timer fires.
    auto page = makePage(false);
    // setChecked() doesn't emit idClicked, so the page is told of the category by the next line.
    page->sideBar()->button(2)->setChecked(true);
    page->openCategoryClickResponse(2);
    // The start has to count the files but must not fall back to category 0, which it opens if
    // nothing is open yet.
    page->delayedStart();
    QCOMPARE(page->currentCategory(), 2);
    QVERIFY(page->sideBar()->button(2)->isChecked());
    QCOMPARE(page->form().lazyWidget->count(), 1);
    QCOMPARE(page->sideBar()->button(0)->fileCount(), qint64(2));
}

void TestBrowsingPage::favouritesDisableTools()
{
    write(m_root + QLatin1String("/IMG1.jpg"));
    auto page = makePage();
    const BrowsingPageForm &ui = page->form();
    // Category 4 is the favourites, where selecting and sorting are switched off.
    page->openCategoryClickResponse(4);
    QVERIFY(!ui.selectModeSwBtn->isEnabled());
    QVERIFY(!ui.sortCBox->isEnabled());
    // isHidden() asks about the widget itself, so a hidden parent can't make this pass.
    QVERIFY(ui.sortCBox->isHidden());
    QVERIFY(ui.removeBtn->isHidden());
    QVERIFY(ui.optWidget->styleSheet().contains(QLatin1String("153")));
    // Leaving the favourites has to undo all this, or the tools would stay off in the other
    // categories.
    page->openCategoryClickResponse(1);
    QVERIFY(ui.selectModeSwBtn->isEnabled());
    QVERIFY(ui.sortCBox->isEnabled());
    QVERIFY(!ui.sortCBox->isHidden());
}

void TestBrowsingPage::associationMarkMoves()
{
    QDir().mkpath(m_root + QLatin1String("/site"));
    auto page = makePage();
    // The button of all files carries the mark for the root, the capture folder set by init().
    FolderButton *all = page->sideBar()->button(0);
    FolderButton *site = folderButton(*page, QStringLiteral("site"));
    QVERIFY(all->isAssociated());
    QVERIFY(!site->isAssociated());
    site->associateButton()->click();
    QVERIFY(site->isAssociated());
    QVERIFY(!all->isAssociated());
    QCOMPARE(m_own->settings.albumCategoryDir(), m_root + QLatin1String("/site"));
    QSignalSpy live(page.get(), &BrowsingPage::toSwitchRtAnalysis);
    // A click on the folder that already has the mark doesn't take it away: it asks for the live
    // view instead.
    site->associateButton()->click();
    QCOMPARE(live.size(), 1);
}

void TestBrowsingPage::refreshAfterPhotosSavedIntoFolder()
{
    write(m_root + QLatin1String("/site/old.jpg"));
    auto page = makePage();
    FolderButton *site = folderButton(*page, QStringLiteral("site"));
    QCOMPARE(site->fileCount(), qint64(1));
    QCOMPARE(page->form().lazyWidget->count(), 1);
    // Each call reports one saved file. Three calls on top of the one photo found at the start
    // make 4.
    for (int i = 0; i < 3; ++i) {
        write(m_root + QStringLiteral("/site/new%1.jpg").arg(i));
        page->addModifyDir(m_root + QLatin1String("/site"), 0);
    }
    page->refreshAlbum();
    QCOMPARE(page->sideBar()->button(0)->fileCount(), qint64(4));
    QCOMPARE(page->sideBar()->button(1)->fileCount(), qint64(4));
    QCOMPARE(site->fileCount(), qint64(4));
    QCOMPARE(page->form().lazyWidget->count(), 4); // category 0 was listed again
    QVERIFY(page->pendingCounters().isEmpty());

    page->openCategoryClickResponse(4);
    // The favourites are open now, and a photo saved into a folder is none of them, so the refresh
    // must not fill the grid.
    page->addModifyDir(m_root + QLatin1String("/site"), 0);
    page->refreshAlbum();
    QCOMPARE(page->form().lazyWidget->count(), 0);
}

void TestBrowsingPage::countsFollowFilesMadeOutside()
{
    for (int i = 0; i < 4; ++i)
        write(m_root + QStringLiteral("/old%1.jpg").arg(i));
    QDir().mkpath(m_root + QLatin1String("/site"));
    auto page = makePage();
    CategorySideBar *bar = page->sideBar();
    QCOMPARE(bar->button(0)->fileCount(), qint64(4));
    // Another program adds seven photos, three in the root and four in a folder; nothing is clicked.
    for (int i = 0; i < 3; ++i)
        write(m_root + QStringLiteral("/new%1.jpg").arg(i));
    for (int i = 0; i < 4; ++i)
        write(m_root + QStringLiteral("/site/new%1.jpg").arg(i));
    // Runs the event loop until the count is right or the wait times out, as the change is noticed
    // some time after the files are written. 4 old photos, 3 in the root and 4 in the folder make
    // 11.
    QTRY_COMPARE(bar->button(0)->fileCount(), qint64(11));
    // Compared without waiting: the other counts and the listing have to be right at the moment
    // the total is.
    QCOMPARE(bar->button(1)->fileCount(), qint64(11));
    QCOMPARE(folderButton(*page, QStringLiteral("site"))->fileCount(), qint64(4));
    QCOMPARE(page->form().lazyWidget->count(), 11); // the open category shows them
    QVERIFY(page->sideBar()->button(0)->isChecked());
}

void TestBrowsingPage::unchangedListingKeepsSelection()
{
    write(m_root + QLatin1String("/IMG1.jpg"));
    write(m_root + QLatin1String("/IMG2.jpg"));
    auto page = makePage();
    LazyFileBrowseListWidget *grid = page->form().lazyWidget;
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier,
                      grid->visualRect(grid->model()->index(1)).center());
    // Pointers are kept, not names. Comparing them later shows that the very same items are still
    // in the grid, which a listing built anew would not pass.
    const QList<LazyFileObjItem *> selected = grid->selectedItems();
    QCOMPARE(selected.size(), 1);
    // Another program leaves a file of no listed kind and a folder that is no category.
    write(m_root + QLatin1String("/notes.txt"));
    QVERIFY(QDir().mkpath(m_root + QLatin1String("/x.y")));
    // Called directly, so the test doesn't depend on when the system reports the change.
    page->followFolders({ m_root });
    QCOMPARE(grid->selectedItems(), selected);
    QCOMPARE(grid->count(), 2);
    // A photo it adds is listed.
    write(m_root + QLatin1String("/IMG3.jpg"));
    page->followFolders({ m_root });
    // Shows that the listing was left alone above because nothing listed had changed, and not
    // because changes are ignored.
    QCOMPARE(grid->count(), 3);
}

void TestBrowsingPage::folderMadeOutsideJoinsTheSideBar()
{
    auto page = makePage();
    QVERIFY(page->sideBar()->folderButtons().isEmpty());
    write(m_root + QLatin1String("/made outside/a.jpg"));
    // The button has to be waited for first, since the next line uses it without a check. Its
    // count may follow later and is waited for separately.
    QTRY_VERIFY(folderButton(*page, QStringLiteral("made outside")));
    QTRY_COMPARE(folderButton(*page, QStringLiteral("made outside"))->fileCount(), qint64(1));
    // Its own changes are followed from then on.
    write(m_root + QLatin1String("/made outside/b.jpg"));
    QTRY_COMPARE(folderButton(*page, QStringLiteral("made outside"))->fileCount(), qint64(2));
    QCOMPARE(page->sideBar()->button(0)->fileCount(), qint64(2));
}

void TestBrowsingPage::detailsShowTheSavedSize()
{
    const QString photo = m_root + QLatin1String("/IMG1.jpg");
    write(photo, QByteArray(4096, 'j'));
    auto page = makePage();
    // Calls the slot itself, without the mouse. The details are those of the single photo written
    // above.
    page->itemClicked(page->form().lazyWidget->items().value(0));
    AlbumDetailPanel *panel = page->form().rightWidget;
    QCOMPARE(panel->valueText(AlbumDetailPanel::FileSize), QStringLiteral("4kb"));
    // The analysis page saves the photo in place and says where it wrote.
    write(photo, QByteArray(8192, 'j'));
    page->addModifyDir(m_root, 0);
    // The new size comes after the call has returned, so it is waited for. 8192 bytes are 8kb,
    // against 4kb before.
    QTRY_COMPARE(panel->valueText(AlbumDetailPanel::FileSize), QStringLiteral("8kb"));
    QCOMPARE(page->detailPath(), photo);
    // A save over a file adds none.
    page->refreshAlbum();
    // One file was reported, but it was there already. The count therefore stays at 1 and isn't
    // simply raised by the report.
    QCOMPARE(page->sideBar()->button(0)->fileCount(), qint64(1));
}

// The outcomes are "nothing", "tip", "desktop" and "play". The grid lists all five names, yet a
// jpg or mp4 ending in capitals isn't opened, while a PDF in capitals is.
void TestBrowsingPage::doubleClickTable_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("outcome");
    QTest::newRow("JPG in capitals") << "CAP.JPG"
                                     << "nothing";
    QTest::newRow("jpg without tag") << "plain.jpg"
                                     << "tip";
    QTest::newRow("PDF in capitals") << "REPORT.PDF"
                                     << "desktop";
    QTest::newRow("MP4 in capitals") << "VIDEO.MP4"
                                     << "nothing";
    QTest::newRow("mp4") << "video.mp4"
                         << "play";
}

void TestBrowsingPage::doubleClickTable()
{
    QFETCH(QString, name);
    QFETCH(QString, outcome);
    // The contents are no photo with measurement data, so no row may reach the analysis page.
    write(m_root + QLatin1String("/") + name, QByteArray(64, 'z'));
    auto page = makePage();
    QSignalSpy tips(page.get(), &BrowsingPage::showTip);
    QSignalSpy analysis(page.get(), &BrowsingPage::toAnalysis);
    QCOMPARE(page->form().lazyWidget->count(), 1); // the listing's name filters ignore case
    // Made by hand and not part of the grid: openItemFile() needs the path and the download state.
    LazyFileObjItem item;
    item.filePath = m_root + QLatin1String("/") + name;
    page->openItemFile(&item);
    QCOMPARE(m_log.opened.size(), outcome == QLatin1String("desktop") ? 1 : 0);
    QCOMPARE(m_log.played.size(), outcome == QLatin1String("play") ? 1 : 0);
    QCOMPARE(tips.size(), outcome == QLatin1String("tip") ? 1 : 0);
    QVERIFY(analysis.isEmpty());
    // This state is looked at before the kind of the file: the same tip has to come in every row,
    // even where nothing happened before.
    item.needsDownload = true;
    page->openItemFile(&item);
    QCOMPARE(tips.last()[0].toString(), QStringLiteral("请先下载"));
}

void TestBrowsingPage::dpiChangeLeavesNoCategory()
{
    write(m_root + QLatin1String("/VIDEO1.mp4"));
    auto page = makePage();
    page->openCategoryClickResponse(2);
    page->sideBar()->button(2)->setChecked(true);
    QCOMPARE(page->form().lazyWidget->count(), 1);
    // Lists nothing afterwards: the category is closed, its button unchecked and the grid emptied.
    // The thumbnails grow to 240 x 180, which is 1.5 times 160 x 120.
    page->dpiToChangedUI(1.5f, 30);
    QCOMPARE(page->currentCategory(), -1);
    QCOMPARE(page->form().lazyWidget->count(), 0);
    QVERIFY(!page->sideBar()->button(2)->isChecked());
    QCOMPARE(page->form().lazyWidget->thumbnailSize(), QSize(240, 180));
}

void TestBrowsingPage::resizeRestoresCollapsedPanes()
{
    auto page = makePage();
    page->resize(1000, 600);
    QCoreApplication::processEvents();
    // Squeezes both side panes to nothing, the state the page has to recover from.
    page->form().splitter->setSizes({ 0, 1000, 0 });
    // Sent by hand with the same old and new size, so the page's handler runs without the window
    // being resized.
    QResizeEvent event(QSize(1000, 600), QSize(1000, 600));
    QCoreApplication::sendEvent(page.get(), &event);
    QCOMPARE(page->form().mainWidget->width(), 1000);
    // 220, 464 and 300 at a font 20 pixels high; the panes follow the page's scale.
    const int left = int(page->scale() * 220);
    const int right = int(page->scale() * 300);
    const QList<int> sizes = page->form().splitter->sizes();
    // 16 pixels are left for the two handles between the three panes, whose widths are not part of
    // sizes(). The message lists the widths found.
    QVERIFY2(sizes == (QList<int> { left, 1000 - left - right - 16, right }),
             qPrintable(QStringLiteral("%1 %2 %3 of %4")
                            .arg(sizes[0])
                            .arg(sizes[1])
                            .arg(sizes[2])
                            .arg(page->form().splitter->width())));
}

void TestBrowsingPage::deleteClearsBothStores()
{
    write(m_root + QLatin1String("/IMG1.jpg"));
    write(m_root + QLatin1String("/IMG2.jpg"));
    // Put into both stores before the page is made, so the delete has something to clear in each
    // of them.
    FavoriteJson::instance().add(m_root + QLatin1String("/IMG1.jpg"));
    MarkJson::instance().add(m_root + QLatin1String("/IMG1.jpg"));
    auto page = makePage();
    QSignalSpy tips(page.get(), &BrowsingPage::showTip);
    page->switchSelectMode(1);
    LazyFileBrowseListWidget *grid = page->form().lazyWidget;
    // The two files are written at nearly the same time and may be listed in either order, so the
    // row is found by its name.
    const int row = grid->items()[0]->filePath.endsWith(QLatin1String("IMG1.jpg")) ? 0 : 1;
    grid->selectionModel()->select(grid->model()->index(row), QItemSelectionModel::Select);
    page->delDeleteFilesClicked();
    QVERIFY(!QFile::exists(m_root + QLatin1String("/IMG1.jpg")));
    QVERIFY(!FavoriteJson::instance().contains(m_root + QLatin1String("/IMG1.jpg")));
    QVERIFY(!MarkJson::instance().contains(m_root + QLatin1String("/IMG1.jpg")));
    QCOMPARE(grid->count(), 1);
    // A finished delete also leaves the select mode.
    QCOMPARE(page->selectMode(), 0);
    QCOMPARE(page->sideBar()->button(0)->fileCount(), qint64(1));
    QCOMPARE(tips.last()[0].toString(), QStringLiteral("删除成功"));
}

void TestBrowsingPage::deleteFailureIsReported()
{
    write(m_root + QLatin1String("/IMG1.jpg"));
    auto page = makePage();
    AlbumEnvironment env = page->environment();
    // Refuses every delete whatever the rights of the user running the test. Protecting the file
    // on disk would not stop a superuser.
    env.removeFile = [](const QString &) { return false; };
    page->setEnvironment(env);
    QSignalSpy tips(page.get(), &BrowsingPage::showTip);
    LazyFileBrowseListWidget *grid = page->form().lazyWidget;
    grid->selectionModel()->select(grid->model()->index(0), QItemSelectionModel::Select);
    page->delDeleteSelectFileClicked();
    // Comparing the whole list also shows that the question came once.
    QCOMPARE(m_log.questions, QStringList { QStringLiteral("是否删除") });
    QVERIFY(QFile::exists(m_root + QLatin1String("/IMG1.jpg")));
    // The item has to stay in the grid as well, since the file is still there.
    QCOMPARE(grid->count(), 1);
    QCOMPARE(tips.last()[0].toString(), QStringLiteral("IMG1.jpg被占用或无权限，无法删除"));
}

void TestBrowsingPage::moveCountsOnlyMovedFiles()
{
    for (const char *name : { "a.jpg", "b.jpg", "c.jpg" })
        write(m_root + QLatin1String("/") + QLatin1String(name), QByteArray(10, 'x'));
    // Takes the name b.jpg in the target folder before the move.
    write(m_root + QLatin1String("/site/b.jpg"), "already");
    FavoriteJson::instance().add(m_root + QLatin1String("/a.jpg"));
    auto page = makePage();
    FolderButton *site = folderButton(*page, QStringLiteral("site"));
    QCOMPARE(site->fileCount(), qint64(1));
    page->switchSelectMode(1);
    page->form().lazyWidget->selectAll();
    QSignalSpy tips(page.get(), &BrowsingPage::showTip);
    m_log.addTarget = QStringLiteral("site");
    page->delAddFileToClicked();
    QCOMPARE(tips.last()[0].toString(), QStringLiteral("移动成功"));
    // 1 file was there and a.jpg and c.jpg join it. b.jpg isn't moved over the one of the same
    // name and isn't counted, though the tip still reports success.
    QCOMPARE(site->fileCount(), qint64(3));
    QVERIFY(QFile::exists(m_root + QLatin1String("/b.jpg")));
    QVERIFY(!QFile::exists(m_root + QLatin1String("/a.jpg")));
    // The favourites are kept by path, so the entry for the old place has to go with the file.
    QVERIFY(!FavoriteJson::instance().contains(m_root + QLatin1String("/a.jpg")));
}

void TestBrowsingPage::moveRefusedWithoutSpace()
{
    write(m_root + QLatin1String("/a.jpg"), QByteArray(3 * 1024 * 1024, 'x'));
    QDir().mkpath(m_root + QLatin1String("/site"));
    auto page = makePage();
    // Exchanged after the page has started, so the start itself works with the real environment.
    AlbumEnvironment env = page->environment();
    // Reports 1.5 MB free for a file of 3 MB. The move has to be refused before anything is
    // touched, so the file stays where it was.
    env.freeBytes = [](const QString &) { return qint64(1.5 * 1024 * 1024); };
    page->setEnvironment(env);
    page->switchSelectMode(1);
    page->form().lazyWidget->selectAll();
    QSignalSpy tips(page.get(), &BrowsingPage::showTip);
    m_log.addTarget = QStringLiteral("site");
    page->delAddFileToClicked();
    QCOMPARE(tips.last()[0].toString(), QStringLiteral("空间不足，移动文件需要 1.0 MB"));
    QVERIFY(QFile::exists(m_root + QLatin1String("/a.jpg")));
}

void TestBrowsingPage::favouritesNotDuplicated()
{
    write(m_root + QLatin1String("/a.jpg"));
    write(m_root + QLatin1String("/b.jpg"));
    FavoriteJson::instance().add(m_root + QLatin1String("/a.jpg"));
    auto page = makePage();
    page->switchSelectMode(1);
    page->form().lazyWidget->selectAll();
    QSignalSpy tips(page.get(), &BrowsingPage::showTip);
    // The target is still empty in the fresh log, so the files go to the favourites.
    page->delAddFileToClicked();
    QCOMPARE(tips.last()[0].toString(), QStringLiteral("添加成功"));
    // Two files were selected and one was a favourite before, so the count is 2 and not 3.
    QCOMPARE(FavoriteJson::instance().count(), 2);
    QCOMPARE(page->sideBar()->button(4)->fileCount(), qint64(2));
}

void TestBrowsingPage::deletingCaptureFolderMarksRoot()
{
    write(m_root + QLatin1String("/site/IMG1.jpg"));
    write(m_dir.filePath(QStringLiteral("outside-")) + QString::fromUtf8(QTest::currentTestFunction())
          + QLatin1String("/keep.jpg"));
    // A link inside the album folder to a folder outside it. Deleting the album folder has to
    // remove the link without following it, which is why keep.jpg is checked below.
    QVERIFY(QFile::link(m_dir.filePath(QStringLiteral("outside-")) + QString::fromUtf8(QTest::currentTestFunction()),
                        m_root + QLatin1String("/site/link")));
    m_own->settings.setAlbumCategoryDir(m_root + QLatin1String("/site"));
    auto page = makePage();
    FolderButton *site = folderButton(*page, QStringLiteral("site"));
    QVERIFY(site->isAssociated());
    // Opens the folder first, as optDir() works on the open category.
    site->click();
    page->optDir(0);
    QVERIFY(!QFileInfo::exists(m_root + QLatin1String("/site")));
    QVERIFY(QFile::exists(m_dir.filePath(QStringLiteral("outside-")) + QString::fromUtf8(QTest::currentTestFunction())
                          + QLatin1String("/keep.jpg")));
    // The capture folder was just deleted, so the setting goes back to the root and the mark moves
    // to the button of all files.
    QCOMPARE(m_own->settings.albumCategoryDir(), m_root);
    QVERIFY(page->sideBar()->button(0)->isAssociated());
    QCOMPARE(page->currentCategory(), -1);
}

void TestBrowsingPage::folderNamesRefused()
{
    QDir().mkpath(m_root + QLatin1String("/site"));
    auto page = makePage();
    const int buttons = page->sideBar()->group()->buttons().size();
    // Compared by the number of buttons, as a refused name leaves no folder of its own to look
    // for.
    page->addLocalCategoryDir(); // types ".."
    QCOMPARE(page->sideBar()->group()->buttons().size(), buttons);
    folderButton(*page, QStringLiteral("site"))->click();
    QSignalSpy tips(page.get(), &BrowsingPage::showTip);
    page->updateDirRename(QStringLiteral(".."), QStringLiteral("site"));
    QCOMPARE(tips.last()[0].toString(), QStringLiteral("权限不足，重命名失败"));
    QVERIFY(QFileInfo(m_root + QLatin1String("/site")).isDir());
    // A plain name goes through, so the refusal above was due to ".." and not to the folder.
    page->updateDirRename(QStringLiteral("renamed"), QStringLiteral("site"));
    QVERIFY(QFileInfo(m_root + QLatin1String("/renamed")).isDir());
    QVERIFY(folderButton(*page, QStringLiteral("renamed")));
}

void TestBrowsingPage::detailRowsAndLocation()
{
    write(m_root + QLatin1String("/a/report.pdf"), QByteArray(1023, 'p'));
    auto page = makePage();
    page->showFileDetails(m_root + QLatin1String("/a/report.pdf"));
    AlbumDetailPanel *panel = page->form().rightWidget;
    // 1023 bytes are shown as 1kb: a size just below a full kilobyte isn't cut down to 0.
    QCOMPARE(panel->valueText(AlbumDetailPanel::FileSize), QStringLiteral("1kb"));
    // The location is shown from the album root on, not as the full path on disk.
    QCOMPARE(panel->valueText(AlbumDetailPanel::FileLocation), QStringLiteral("相册>a"));
    // A PDF has no measurement data, so the field is blank.
    QCOMPARE(panel->valueText(AlbumDetailPanel::Emissivity), QString());
    QVERIFY(!panel->isRowVisible(AlbumDetailPanel::Gps));
    QVERIFY(panel->content()->isEnabled());
    page->clearDetailPanel();
    QVERIFY(!panel->content()->isEnabled());
    QCOMPARE(page->detailPath(), QString());
}

// Family A has no row in the model table: the resolution is the one the photo holds.
void TestBrowsingPage::familyADetailsShowFileSensor()
{
    const QString path = m_root + QLatin1String("/familyA.jpg");
    writeFamilyAPhoto(path);
    auto page = makePage();
    page->showFileDetails(path);
    // Read from the photo's own data: the visible picture is 8 x 8 and would give another value.
    QCOMPARE(page->form().rightWidget->valueText(AlbumDetailPanel::IrResolution), QStringLiteral("256x192"));
}

void TestBrowsingPage::clickShowsDetails()
{
    write(m_root + QLatin1String("/IMG1.jpg"), QByteArray(4096, 'j'));
    auto page = makePage();
    LazyFileBrowseListWidget *grid = page->form().lazyWidget;
    // visualRect() is in the coordinates of the viewport, so the click has to be sent to the
    // viewport and not to the grid.
    const QRect cell = grid->visualRect(grid->model()->index(0));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QCOMPARE(page->detailPath(), m_root + QLatin1String("/IMG1.jpg"));
    QCOMPARE(page->form().rightWidget->valueText(AlbumDetailPanel::FileName), QStringLiteral("IMG1.jpg"));
    QCOMPARE(page->form().rightWidget->valueText(AlbumDetailPanel::FileSize), QStringLiteral("4kb"));
    // Lets the layout settle, as the position and width of the label are measured next.
    QCoreApplication::processEvents();
    AlbumDetailPanel *panel = page->form().rightWidget;
    QWidget *label = panel->valueLabel(AlbumDetailPanel::FileName);
    // The label sits inside nested widgets, so its corner is mapped to the panel before it is
    // compared with the panel's width.
    const QRect shown(label->mapTo(panel, QPoint(0, 0)), label->size());
    // Below the measurement sections, inside the panel's width (the panel scrolls vertically).
    QVERIFY2(label->isVisible() && shown.right() <= panel->width() && shown.width() > 0,
             qPrintable(QStringLiteral("%1,%2 %3x%4 in %5x%6")
                            .arg(shown.x())
                            .arg(shown.y())
                            .arg(shown.width())
                            .arg(shown.height())
                            .arg(panel->width())
                            .arg(panel->height())));
}

// The click answers at once; the photo's own data follow while the page is shown, so that a double
// click that leaves the page does not wait for them.
void TestBrowsingPage::clickedPhotoIsReadWhenShown()
{
    writeFamilyAPhoto(m_root + QLatin1String("/familyA.jpg"));
    auto page = makePage();
    LazyFileBrowseListWidget *grid = page->form().lazyWidget;
    AlbumDetailPanel *panel = page->form().rightWidget;
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier,
                      grid->visualRect(grid->model()->index(0)).center());
    QCOMPARE(panel->valueText(AlbumDetailPanel::FileName), QStringLiteral("familyA.jpg"));
    // Hidden before the event loop has turned, as when a double click leaves the page.
    page->hide();
    // Gives the delayed read its chance to run. It must not happen while the page is hidden, so
    // the field is still blank.
    QTest::qWait(10);
    QCOMPARE(panel->valueText(AlbumDetailPanel::IrResolution), QString());
    page->show();
    // Compared straight after show(), with no event loop in between: the read that was put off is
    // made up for while the page is being shown.
    QCOMPARE(panel->valueText(AlbumDetailPanel::IrResolution), QStringLiteral("256x192"));
    QCOMPARE(panel->valueText(AlbumDetailPanel::PhotoTime), QStringLiteral("2024/03/05 10:11:12"));
    // The labels are fitted to the texts that came.
    const QWidget *time = panel->valueLabel(AlbumDetailPanel::PhotoTime);
    // The full text also holds the time of day, so a label fitted to it is wider than the date
    // alone.
    QVERIFY(time->minimumWidth() > time->fontMetrics().boundingRect(QStringLiteral("2024/03/05")).width());
    // Another click while shown reads at the next turn of the event loop.
    page->clearDetailPanel();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier,
                      grid->visualRect(grid->model()->index(0)).center());
    QTRY_COMPARE(panel->valueText(AlbumDetailPanel::IrResolution), QStringLiteral("256x192"));
}

void TestBrowsingPage::refilledGridGetsNoStaleThumbnails()
{
    auto page = makePage();
    LazyFileBrowseListWidget *grid = page->form().lazyWidget;
    // Empties the grid and puts in four new items. No file exists at their paths, so an item
    // marked as loaded would have been given something that was loaded for another one.
    auto fill = [&](const QString &prefix) {
        grid->clearItems();
        for (int i = 0; i < 4; ++i) {
            auto *item = new LazyFileObjItem;
            item->fileName = prefix + QString::number(i) + QStringLiteral(".jpg");
            item->filePath = item->thumbnailPath = m_root + QLatin1Char('/') + item->fileName;
            grid->insertItem(i, item);
        }
    };
    fill(QStringLiteral("old"));
    // Asks for the thumbnails of the old items, which the timeout below then works through.
    page->toDelLoadIconSignal(0, 3, 0);
    // The grid is reset and refilled while the loop pumps events after its first thumbnail.
    QTimer::singleShot(0, this, [&] { fill(QStringLiteral("new")); });
    // Called by hand in place of its timer. The refill happens inside this call, so the items
    // known at its start are no longer the ones in the grid when it goes on.
    page->delloadTimeout();
    // These are the new items now. None of them may carry a mark or a picture left over from the
    // request for the old ones.
    for (const LazyFileObjItem *item : grid->items()) {
        QVERIFY2(!item->thumbnailLoaded, qPrintable(item->fileName));
        QVERIFY(item->thumbnail.isNull());
    }
}

QTEST_MAIN(TestBrowsingPage)
#include "tst_browsingpage.moc"
