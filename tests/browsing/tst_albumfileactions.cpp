// The album's file operations on a rig of real widgets without the page: what they do on disk and
// in the stores, and what they ask of the page through their signals.

#include "albumparts/albumrules.h"
#include "albumparts/folderbutton.h"
#include "albumparts/lazyfilebrowselistwidget.h"
#include "albumparts/lazyfileobjitem.h"
#include "albumparts/lazyfileobjmodel.h"
#include "base/favoritejson.h"
#include "base/markjson.h"
#include "base/systemsettings.h"
#include "browsing/albumenvironment.h"
#include "browsing/albumfileactions.h"
#include "browsing/categorysidebar.h"
#include "filemodel/fileprobe.h"
#include "filemodel/modeltag.h"

#include <QButtonGroup>
#include <QDir>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {
void write(const QString &path, const QByteArray &bytes = "x")
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The page's widgets around the file operations, over an album root with the given folders. The
// rig answers the requests as the page does where the tests look: the open category and the
// selection mode.
struct Rig {
    // Declaration order matters. The page owns the widgets created with new, and the side bar
    // takes two of them in its initialiser, so both must exist before it. The members go in
    // reverse order, which destroys the file actions before the stores, the environment and the
    // widgets they were given.
    QWidget page;
    QScrollArea *scrollArea = new QScrollArea(&page);
    QWidget *content = new QWidget(scrollArea);
    LazyFileBrowseListWidget *grid = new LazyFileBrowseListWidget(&page);
    QPushButton *removeBtn = new QPushButton(&page);
    CategorySideBar sideBar { FolderSettings(SystemSettings::instance()), scrollArea, content, 1.0 };
    FavoriteJson favorites;
    MarkJson marks;
    // Tests swap single functions of this object after the rig is built and expect the file
    // actions to use the replacements, so the actions have to work on this very object and not on
    // a copy taken at construction.
    AlbumEnvironment env = AlbumEnvironment::system();
    QString root;
    // Id of the open category, read by the file actions through a lambda; -1 stands for no
    // category open.
    int current = -1;
    QString addTarget; // empty: favourites
    // What the folder chooser returns; false plays a user who cancels it.
    bool addAccepted = true;
    bool confirmAnswer = true;
    QStringList questions;
    QStringList revealed;
    std::unique_ptr<AlbumFileActions> actions;

    // Folders are read from disk here, so a test has to create them before it builds the rig. A
    // folder made later would have no button, and folder() would return null for it.
    explicit Rig(const QString &albumRoot)
        : root(albumRoot)
    {
        sideBar.loadLocalCategoryDirs(root);
        // Settles the folder counts before the actions exist; tests read fileCount() straight
        // after construction and compare against it.
        sideBar.finishFolderCounts();
        AlbumFileParts parts;
        parts.page = &page;
        parts.lazyWidget = grid;
        parts.removeBtn = removeBtn;
        parts.sideBar = &sideBar;
        // Both lambdas read the rig's fields when called, so show() can change the open category
        // after the actions are built. They capture the rig's address, so a rig must not be copied
        // or moved.
        parts.currentCategory = [this] { return current; };
        parts.albumRootShown = [this] { return root; };
        AlbumFileSeams seams;
        // Keeps the question and answers at once from confirmAnswer, so no dialog blocks the run
        // and a test can check whether a question was asked at all.
        seams.confirm = [this](const QString &question) {
            questions << question;
            return confirmAnswer;
        };
        seams.chooseAddTarget = [this](const QString &, QString &folderName) {
            folderName = addTarget;
            return addAccepted;
        };
        seams.revealFolder = [this](const QString &folder) { revealed << folder; };
        actions = std::make_unique<AlbumFileActions>(parts, std::move(seams), AlbumFileStores { favorites, marks }, env,
                                                     SystemSettings::instance());
        // These two signals are the ones the rig answers. A categoryRequested is left unanswered,
        // so a test that goes on after an operation has to fill the grid again with show().
        QObject::connect(actions.get(), &AlbumFileActions::selectModeExitRequested, grid,
                         [this] { grid->setSelectMode(0); });
        QObject::connect(actions.get(), &AlbumFileActions::categoryClosed, grid, [this] { current = -1; });
    }

    // Opens the category with the listed files of the album, selected in selection mode.
    void show(int id, const QStringList &names, bool selectAll)
    {
        current = id;
        grid->clearItems();
        for (const QString &name : names) {
            auto *item = new LazyFileObjItem;
            // A name may include the folder: site/IMG1.jpg gives the file name IMG1.jpg and a path
            // below the root that still contains site.
            item->fileName = QFileInfo(name).fileName();
            item->filePath = root + QLatin1Char('/') + name;
            grid->insertItem(grid->count(), item);
        }
        // Passing false leaves the mode as it was and does not switch it off; a grid already in
        // selection mode stays in it.
        if (selectAll) {
            grid->setSelectMode(1);
            grid->selectAll();
        }
    }

    FolderButton *folder(const QString &name) const
    {
        // The first button with the name wins. The result is null when none has it, and tests rely
        // on that to see whether a folder still has its button.
        for (FolderButton *button : sideBar.folderButtons()) {
            if (button->folderName() == name)
                return button;
        }
        return nullptr;
    }

    QStringList gridPaths() const
    {
        // Paths come in the grid's own order, so comparing the list checks the order as well as
        // the content.
        QStringList paths;
        for (const LazyFileObjItem *item : grid->items())
            paths << item->filePath;
        return paths;
    }
};
} // namespace

// Qt Test runs the private slots as tests: initTestCase() once, init() before each test and each
// data row, and a slot ending in _data to supply the rows of its namesake.
class TestAlbumFileActions : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void deleteStopsAtFirstFailure_data();
    void deleteStopsAtFirstFailure();
    void addToFavouritesOrMove();
    void moveRefusedWithoutSpaceMovesNothing();
    void moveSaysWhatDidNotMove_data();
    void moveSaysWhatDidNotMove();
    void analysisTakesRadiometricFilesOnly();
    void removingTheOpenFolderClosesIt();
    void folderThatStaysKeepsItsCategory();

private:
    // One temporary folder for the whole run, deleted together with the test object; init() gives
    // each test its own folder inside it.
    QTemporaryDir m_dir;
    QString m_root;
};

void TestAlbumFileActions::initTestCase()
{
    // Points the standard locations at test folders, so that data kept there does not mix with the
    // user's own. It has to come before init() first touches the settings.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
}

void TestAlbumFileActions::init()
{
    // Builds a folder name from the test and its row, for instance
    // deleteStopsAtFirstFailure-selection,_all_removed, so that files left by one row cannot
    // appear in the next. Tests without rows have a null tag and use the bare function name.
    QString name = QString::fromLatin1(QTest::currentTestFunction());
    if (QTest::currentDataTag())
        name += QLatin1Char('-')
            + QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_'));
    m_root = m_dir.filePath(name);
    QDir().mkpath(m_root);
    // The settings object is shared by all tests in the process, and one of them points the
    // category folder elsewhere, so both paths are set afresh each time.
    SystemSettings::instance().setAlbumDir(m_root);
    SystemSettings::instance().setAlbumCategoryDir(m_root);
}

void TestAlbumFileActions::deleteStopsAtFirstFailure_data()
{
    // The grid lists a.jpg, b.jpg and c.jpg; the selection is deleted in selection mode, or as the
    // current file after the question. The file whose removal fails ("" none).
    QTest::addColumn<bool>("selectionMode");
    QTest::addColumn<QStringList>("selected");
    QTest::addColumn<QString>("failing");
    QTest::addColumn<QStringList>("left");
    // Plain string literals may fill this column: Qt Test turns them into QString from UTF-8,
    // which the Chinese texts depend on.
    QTest::addColumn<QString>("tip");
    QTest::addColumn<bool>("detailsCleared");
    const QStringList all { QStringLiteral("a.jpg"), QStringLiteral("b.jpg"), QStringLiteral("c.jpg") };
    QTest::newRow("selection, all removed") << true << all << QString() << QStringList() << "删除成功" << true;
    // a.jpg is already gone when b.jpg fails, and c.jpg is not tried. One removed file is enough
    // to clear the details, which is what sets this row apart from the next, where nothing was
    // removed.
    QTest::newRow("selection, stops at b")
        << true << all << "b.jpg" << QStringList { QStringLiteral("b.jpg"), QStringLiteral("c.jpg") }
        << "b.jpg被占用或无权限，无法删除" << true;
    QTest::newRow("selection, first fails")
        << true << all << "a.jpg" << all << "a.jpg被占用或无权限，无法删除" << false;
    QTest::newRow("current file, removed")
        << false << QStringList { QStringLiteral("a.jpg") } << QString()
        << QStringList { QStringLiteral("b.jpg"), QStringLiteral("c.jpg") } << "删除成功" << true;
    // Outside selection mode a failure leaves the counts and the details as they were.
    QTest::newRow("current file, refused") << false << QStringList { QStringLiteral("a.jpg") } << "a.jpg" << all
                                           << "a.jpg被占用或无权限，无法删除" << false;
}

void TestAlbumFileActions::deleteStopsAtFirstFailure()
{
    QFETCH(bool, selectionMode);
    QFETCH(QStringList, selected);
    QFETCH(QString, failing);
    QFETCH(QStringList, left);
    QFETCH(QString, tip);
    QFETCH(bool, detailsCleared);
    const QStringList names { QStringLiteral("a.jpg"), QStringLiteral("b.jpg"), QStringLiteral("c.jpg") };
    for (const QString &name : names)
        write(m_root + QLatin1String("/") + name);
    Rig rig(m_root);
    rig.favorites.add(m_root + QLatin1String("/a.jpg"));
    rig.marks.add(m_root + QLatin1String("/a.jpg"));
    // Refuses the one failing file and really deletes the others. The slash in front of the name
    // makes the match cover the whole file name and not just its ending.
    rig.env.removeFile = [failing](const QString &path) {
        return !failing.isEmpty() && path.endsWith(QLatin1Char('/') + failing) ? false : QFile::remove(path);
    };
    rig.show(kCategoryAll, names, false);
    rig.grid->setSelectMode(selectionMode ? 1 : 0);
    // Rows are found by position in names, which works because show() inserted the files in that
    // same order.
    for (const QString &name : selected)
        rig.grid->selectionModel()->select(rig.grid->model()->index(names.indexOf(name)), QItemSelectionModel::Select);
    // Seeded by hand so that the check further down can tell a refreshed count from an untouched
    // one.
    rig.sideBar.button(kCategoryAll)->setFileCount(3);
    QSignalSpy tips(rig.actions.get(), &AlbumFileActions::tipRequested);
    QSignalSpy cleared(rig.actions.get(), &AlbumFileActions::detailsClearRequested);
    QSignalSpy leftMode(rig.actions.get(), &AlbumFileActions::selectModeExitRequested);
    if (selectionMode) {
        rig.actions->delDeleteFilesClicked();
        // Deleting in selection mode must not go through the confirm seam; the single-file route
        // below must ask exactly once.
        QVERIFY(rig.questions.isEmpty());
    } else {
        rig.actions->delDeleteSelectFileClicked();
        QCOMPARE(rig.questions, QStringList { QStringLiteral("是否删除") });
    }

    QCOMPARE(QDir(m_root).entryList(QDir::Files, QDir::Name), left);
    QStringList leftPaths;
    for (const QString &name : left)
        leftPaths << m_root + QLatin1String("/") + name;
    QCOMPARE(rig.gridPaths(), leftPaths);
    QCOMPARE(tips.size(), 1);
    QCOMPARE(tips.at(0).at(0).toString(), tip);
    QCOMPARE(!cleared.isEmpty(), detailsCleared);
    // Selection mode ends only if something was removed. Stopping at b.jpg leaves two files and
    // gives one signal; failing at a.jpg leaves three and gives none, so the user keeps the
    // selection.
    QCOMPARE(leftMode.size(), selectionMode && left.size() < 3 ? 1 : 0);
    // With b.jpg failing the count drops from 3 to 2; in the rows where nothing was removed it
    // keeps the seeded 3.
    QCOMPARE(rig.sideBar.button(kCategoryAll)->fileCount(), qint64(detailsCleared ? left.size() : 3));
    // a.jpg starts out in both stores and must leave them exactly when its file is gone; a refused
    // removal may not cost the user the favourite or the mark.
    const bool aGone = !left.contains(QStringLiteral("a.jpg"));
    QCOMPARE(rig.favorites.contains(m_root + QLatin1String("/a.jpg")), !aGone);
    QCOMPARE(rig.marks.contains(m_root + QLatin1String("/a.jpg")), !aGone);
}

void TestAlbumFileActions::addToFavouritesOrMove()
{
    for (const char *name : { "a.jpg", "b.jpg", "c.jpg" })
        write(m_root + QLatin1String("/") + QLatin1String(name), QByteArray(10, 'x'));
    // Gives site a b.jpg of its own before the rig counts the folders, so its count starts at 1
    // and the later move meets a name that is taken.
    write(m_root + QLatin1String("/site/b.jpg"), "already");
    Rig rig(m_root);
    rig.favorites.add(m_root + QLatin1String("/a.jpg"));
    const QStringList names { QStringLiteral("a.jpg"), QStringLiteral("b.jpg"), QStringLiteral("c.jpg") };
    QSignalSpy tips(rig.actions.get(), &AlbumFileActions::tipRequested);
    QSignalSpy reopened(rig.actions.get(), &AlbumFileActions::categoryRequested);

    // Into the favourites: a.jpg is there already and is not added twice.
    rig.show(kCategoryPhotos, names, true);
    // addTarget is still empty, so the chooser's answer means the favourites. The existing a.jpg
    // keeps its place and the new paths follow it, giving 3 entries and not 4.
    rig.actions->delAddFileToClicked();
    QCOMPARE(rig.favorites.files(),
             (QStringList { m_root + QLatin1String("/a.jpg"), m_root + QLatin1String("/b.jpg"),
                            m_root + QLatin1String("/c.jpg") }));
    QCOMPARE(rig.sideBar.button(kCategoryFavorites)->fileCount(), qint64(3));
    QCOMPARE(tips.last().at(0).toString(), QStringLiteral("添加成功"));
    // Adding asks the page to open the same category again, once, by its id.
    QCOMPARE(reopened.size(), 1);
    QCOMPARE(reopened.last().at(0).toInt(), int(kCategoryPhotos));

    // Into "site": b.jpg is there already and stays where it is; the moved files leave the favourites.
    FolderButton *site = rig.folder(QStringLiteral("site"));
    QCOMPARE(site->fileCount(), qint64(1));
    rig.show(kCategoryPhotos, names, true);
    rig.addTarget = QStringLiteral("site");
    rig.actions->delAddFileToClicked();
    // A file skipped because its name is taken does not count as a failure: the tip is the plain
    // success text although b.jpg stayed behind.
    QCOMPARE(tips.last().at(0).toString(), QStringLiteral("移动成功"));
    QCOMPARE(QDir(m_root).entryList(QDir::Files), QStringList { QStringLiteral("b.jpg") });
    QCOMPARE(QDir(m_root + QLatin1String("/site")).entryList(QDir::Files, QDir::Name),
             (QStringList { QStringLiteral("a.jpg"), QStringLiteral("b.jpg"), QStringLiteral("c.jpg") }));
    // a.jpg and c.jpg no longer exist under their old paths, so those entries go and b.jpg
    // remains. The site count grows by the two files moved, from 1 to 3.
    QCOMPARE(rig.favorites.files(), QStringList { m_root + QLatin1String("/b.jpg") });
    QCOMPARE(rig.sideBar.button(kCategoryFavorites)->fileCount(), qint64(1));
    QCOMPARE(site->fileCount(), qint64(3));
    QCOMPARE(reopened.size(), 2);

    // Cancelled: selection mode ends, nothing else.
    rig.show(kCategoryPhotos, { QStringLiteral("b.jpg") }, true);
    rig.addAccepted = false;
    // Created after show(), so it counts just the exit caused by cancelling. The two older spies
    // keep their totals of 2, which shows that cancelling gives no tip and no reopening.
    QSignalSpy leftMode(rig.actions.get(), &AlbumFileActions::selectModeExitRequested);
    rig.actions->delAddFileToClicked();
    QCOMPARE(leftMode.size(), 1);
    QCOMPARE(reopened.size(), 2);
    QCOMPARE(tips.size(), 2);
}

void TestAlbumFileActions::moveRefusedWithoutSpaceMovesNothing()
{
    write(m_root + QLatin1String("/a.jpg"), QByteArray(3 * 1024 * 1024, 'x'));
    QDir().mkpath(m_root + QLatin1String("/site"));
    Rig rig(m_root);
    // The file needs 3 MB and 1.5 MB are free, so 1.5 MB are missing. The tip counts whole
    // megabytes and reads 1.0.
    rig.env.freeBytes = [](const QString &) { return qint64(1024 * 1024 + 512 * 1024); };
    // qFatal ends the whole test program, so even one attempted copy cannot go unnoticed; the
    // return just completes the function's type.
    rig.env.copyFile = [](const QString &, const QString &) {
        qFatal("no copy may start");
        return false;
    };
    rig.show(kCategoryAll, { QStringLiteral("a.jpg") }, true);
    rig.addTarget = QStringLiteral("site");
    QSignalSpy tips(rig.actions.get(), &AlbumFileActions::tipRequested);
    QSignalSpy reopened(rig.actions.get(), &AlbumFileActions::categoryRequested);
    rig.actions->delAddFileToClicked();
    QCOMPARE(tips.size(), 1);
    QCOMPARE(tips.at(0).at(0).toString(), QStringLiteral("空间不足，移动文件需要 1.0 MB"));
    QVERIFY(reopened.isEmpty());
    QVERIFY(QFile::exists(m_root + QLatin1String("/a.jpg")));
}

void TestAlbumFileActions::moveSaysWhatDidNotMove_data()
{
    // Five files moved into "site"; the copies of the listed ones fail.
    QTest::addColumn<QStringList>("failing");
    QTest::addColumn<QString>("tip");
    // One failed copy does not stop the others: with b.jpg failing, the remaining four still move.
    QTest::newRow("one fails") << QStringList { QStringLiteral("b.jpg") } << "已移动 4 个文件，未能移动：b.jpg";
    QTest::newRow("three fail") << QStringList { QStringLiteral("a.jpg"), QStringLiteral("c.jpg"),
                                                 QStringLiteral("e.jpg") }
                                << "已移动 2 个文件，未能移动：a.jpg, c.jpg, e.jpg";
    // Three failures are still named one by one; with the fourth the tip gives only the number.
    QTest::newRow("four fail") << QStringList { QStringLiteral("a.jpg"), QStringLiteral("b.jpg"),
                                                QStringLiteral("c.jpg"), QStringLiteral("d.jpg") }
                               << "已移动 1 个文件，4 个文件未能移动";
}

void TestAlbumFileActions::moveSaysWhatDidNotMove()
{
    QFETCH(QStringList, failing);
    QFETCH(QString, tip);
    const QStringList names { QStringLiteral("a.jpg"), QStringLiteral("b.jpg"), QStringLiteral("c.jpg"),
                              QStringLiteral("d.jpg"), QStringLiteral("e.jpg") };
    for (const QString &name : names)
        write(m_root + QLatin1String("/") + name);
    QDir().mkpath(m_root + QLatin1String("/site"));
    Rig rig(m_root);
    // Fails without writing anything, so the source has to stay in the album root and no target
    // appears in site.
    rig.env.copyFile = [failing](const QString &source, const QString &target) {
        return !failing.contains(QFileInfo(source).fileName()) && QFile::copy(source, target);
    };
    rig.show(kCategoryAll, names, true);
    rig.addTarget = QStringLiteral("site");
    QSignalSpy tips(rig.actions.get(), &AlbumFileActions::tipRequested);
    rig.actions->delAddFileToClicked();
    QCOMPARE(tips.size(), 1);
    QCOMPARE(tips.at(0).at(0).toString(), tip);
    // The listing is sorted by name, so each row has to give its failing files in that order too.
    QCOMPARE(QDir(m_root).entryList(QDir::Files, QDir::Name), failing);
    // The folder starts empty, so three failures out of five files leave a count of 2.
    QCOMPARE(rig.folder(QStringLiteral("site"))->fileCount(), qint64(names.size() - failing.size()));
}

void TestAlbumFileActions::analysisTakesRadiometricFilesOnly()
{
    // The tag bytes at the end are what makes a file radiometric here; the filler in front is the
    // same kind of content that plain.jpg has alone.
    write(m_root + QLatin1String("/IMG1.jpg"), QByteArray(64, 'p') + ModelTag::bytes(4));
    write(m_root + QLatin1String("/plain.jpg"), QByteArray(64, 'p'));
    write(m_root + QLatin1String("/IMG2.jpg"), QByteArray(64, 'q') + ModelTag::bytes(4));
    // Checks the test data itself, so that a file the probe does not recognise fails here and not
    // as a puzzling empty analysis list.
    QVERIFY(isRadiometricFile(m_root + QLatin1String("/IMG1.jpg")));
    Rig rig(m_root);
    QSignalSpy analysis(rig.actions.get(), &AlbumFileActions::analysisRequested);
    QSignalSpy tips(rig.actions.get(), &AlbumFileActions::tipRequested);
    QSignalSpy leftMode(rig.actions.get(), &AlbumFileActions::selectModeExitRequested);

    rig.show(kCategoryAll, { QStringLiteral("IMG1.jpg"), QStringLiteral("plain.jpg"), QStringLiteral("IMG2.jpg") },
             true);
    rig.actions->delAddFilesToAnalysis();
    QCOMPARE(analysis.size(), 1);
    // plain.jpg is dropped without a tip, since other files in the selection can be analysed, and
    // the remaining paths keep their order.
    QCOMPARE(analysis.at(0).at(0).toStringList(),
             (QStringList { m_root + QLatin1String("/IMG1.jpg"), m_root + QLatin1String("/IMG2.jpg") }));
    QCOMPARE(leftMode.size(), 1);
    QVERIFY(tips.isEmpty());

    rig.show(kCategoryAll, { QStringLiteral("plain.jpg") }, true);
    rig.actions->delAddFilesToAnalysis();
    // Still the one request from before: a selection with nothing to analyse gives a tip and no
    // empty request.
    QCOMPARE(analysis.size(), 1);
    QCOMPARE(tips.size(), 1);
    QCOMPARE(tips.at(0).at(0).toString(), QStringLiteral("无可分析文件"));

    // Outside selection mode the button does nothing.
    rig.show(kCategoryAll, { QStringLiteral("IMG1.jpg") }, false);
    rig.actions->delAddFilesToAnalysis();
    // One request and one tip came from the earlier steps. Neither count can fall, so an unchanged
    // sum proves that this call emitted neither.
    QCOMPARE(analysis.size() + tips.size(), 2);
}

void TestAlbumFileActions::removingTheOpenFolderClosesIt()
{
    write(m_root + QLatin1String("/site/IMG1.jpg"));
    QDir().mkpath(m_root + QLatin1String("/other"));
    // Makes the folder about to be removed the configured category folder, so the test can see the
    // setting fall back to the album root.
    SystemSettings::instance().setAlbumCategoryDir(m_root + QLatin1String("/site"));
    Rig rig(m_root);
    FolderButton *site = rig.folder(QStringLiteral("site"));
    const int id = rig.sideBar.group()->id(site);
    rig.show(id, { QStringLiteral("site/IMG1.jpg") }, false);
    QSignalSpy tips(rig.actions.get(), &AlbumFileActions::tipRequested);
    QSignalSpy closed(rig.actions.get(), &AlbumFileActions::categoryClosed);
    QSignalSpy recount(rig.actions.get(), &AlbumFileActions::countsRefreshRequested);

    // optDir(1) only reveals the open folder and must leave it open; optDir(0) below removes it.
    rig.actions->optDir(1);
    QCOMPARE(rig.revealed, QStringList { m_root + QLatin1String("/site") });
    QVERIFY(closed.isEmpty());

    rig.actions->optDir(0);
    QVERIFY(!QFileInfo::exists(m_root + QLatin1String("/site")));
    QVERIFY(tips.isEmpty());
    QCOMPARE(rig.grid->count(), 0);
    // The page is not shown in this test, so isVisible() would be false for the button in any
    // case; isHidden() tells that the button itself was hidden.
    QVERIFY(rig.removeBtn->isHidden());
    QCOMPARE(closed.size(), 1);
    QCOMPARE(recount.size(), 1);
    // Set by the rig's own answer to categoryClosed, as the page would do.
    QCOMPARE(rig.current, -1);
    QCOMPARE(SystemSettings::instance().albumCategoryDir(), m_root);
    QVERIFY(rig.sideBar.button(kCategoryAll)->isAssociated());
    QCOMPARE(rig.sideBar.folderButtons().size(), 1);
    // The id that belonged to site now leads to other, so an id kept from before a removal may
    // name a different folder afterwards.
    QCOMPARE(rig.sideBar.button(id)->folderName(), QStringLiteral("other"));

    // With no folder open nothing is removed.
    rig.actions->optDir(0);
    // With no category open, the other folder must survive even though it has taken over the old
    // id.
    QVERIFY(QFileInfo(m_root + QLatin1String("/other")).isDir());
    QCOMPARE(closed.size(), 1);
}

void TestAlbumFileActions::folderThatStaysKeepsItsCategory()
{
    write(m_root + QLatin1String("/site/IMG1.jpg"));
    Rig rig(m_root);
    // Refusing each file removal leaves the photo in place, and a folder that still holds a file
    // cannot go.
    rig.env.removeFile = [](const QString &) { return false; };
    const int id = rig.sideBar.group()->id(rig.folder(QStringLiteral("site")));
    rig.show(id, { QStringLiteral("site/IMG1.jpg") }, false);
    QSignalSpy tips(rig.actions.get(), &AlbumFileActions::tipRequested);
    QSignalSpy closed(rig.actions.get(), &AlbumFileActions::categoryClosed);
    rig.actions->optDir(0);
    QCOMPARE(tips.size(), 1);
    QCOMPARE(tips.at(0).at(0).toString(), QStringLiteral("权限不足，删除失败"));
    QVERIFY(QFile::exists(m_root + QLatin1String("/site/IMG1.jpg")));
    // After a failed removal the category stays open with its grid, its id and its button, so the
    // page still matches the disk.
    QVERIFY(closed.isEmpty());
    QCOMPARE(rig.grid->count(), 1);
    QCOMPARE(rig.current, id);
    QVERIFY(rig.folder(QStringLiteral("site")));
}

// Creates the QApplication that the rig's widgets need. The include after it brings in the moc
// output, required because a class with Q_OBJECT is defined in a source file.
QTEST_MAIN(TestAlbumFileActions)
#include "tst_albumfileactions.moc"
