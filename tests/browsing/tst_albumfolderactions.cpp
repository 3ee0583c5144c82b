// The album's folders and counts on a rig of real widgets without the page: what they do on disk and
// in the side bar, and what they ask of the page through their signals.

#include "albumparts/albumrules.h"
#include "albumparts/folderbutton.h"
#include "albumparts/lazyfilebrowselistwidget.h"
#include "albumparts/lazyfileobjitem.h"
#include "base/favoritejson.h"
#include "base/markjson.h"
#include "base/systemsettings.h"
#include "browsing/albumfolderactions.h"
#include "browsing/categorysidebar.h"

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
// Puts a one-byte file at the path and makes the missing folders above it. It returns void because
// QVERIFY leaves its function with a plain return. A failed open marks the test as failed but ends
// this helper alone, so the caller carries on.
void write(const QString &path)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("x");
}

// The page's widgets around the folder handling, over the settings' album root. The rig answers the
// requests as the page does where the tests look: the open category follows the side bar's clicks
// and closes when asked, and a changed album root is refreshed.
struct Rig {
    // Declared first, so destroyed last: the raw pointers below are its children and go with it,
    // after the actions and the side bar that were given them.
    QWidget page;
    QScrollArea *scrollArea = new QScrollArea(&page);
    QWidget *content = new QWidget(scrollArea);
    LazyFileBrowseListWidget *grid = new LazyFileBrowseListWidget(&page);
    QPushButton *removeBtn = new QPushButton(&page);
    // Takes the scroll area and its content in its initialiser, so it has to stay declared after
    // both of them.
    CategorySideBar sideBar { FolderSettings(SystemSettings::instance()), scrollArea, content, 1.0 };
    // The rig's own stores, not the shared instances, so no favourites or marks leak from one test
    // into another.
    FavoriteJson favorites;
    MarkJson marks;
    // Category ids start at 0, so -1 says that none is open.
    int current = -1;
    bool nameAccepted = true;
    QString typedName;
    // Built at the end of the constructor, when the side bar is filled. As the last member it is
    // also destroyed first, while the widgets and stores it refers to still exist.
    std::unique_ptr<AlbumFolderActions> actions;

    // Reads the album root from the shared settings, so a test has to lay out its folders before
    // it makes a Rig. Folders made later reach the side bar through the actions.
    Rig()
    {
        const QString root = SystemSettings::instance().albumDir();
        sideBar.loadLocalCategoryDirs(root);
        sideBar.finishFolderCounts();
        AlbumFolderParts parts;
        parts.page = &page;
        parts.lazyWidget = grid;
        parts.removeBtn = removeBtn;
        parts.sideBar = &sideBar;
        // Reads the field at each call, so the actions see a category change at once. The lambdas
        // here hold this, which ties them to the Rig's address.
        parts.currentCategory = [this] { return current; };
        AlbumFolderSeams seams;
        // Stands in for the name dialog. The name is handed over even when the answer is false, so
        // the "cancelled" row shows that the answer counts and not the text. Both fields are read
        // at the call and can be set after the Rig is built.
        seams.askFolderName = [this](QString &name) {
            name = typedName;
            return nameAccepted;
        };
        actions = std::make_unique<AlbumFolderActions>(parts, std::move(seams), favorites, marks,
                                                       SystemSettings::instance());
        // idClicked comes from click() but not from setChecked(). A changed current therefore
        // means that a button was really clicked, by the test or by the actions.
        QObject::connect(sideBar.group(), &QButtonGroup::idClicked, grid, [this](int id) { current = id; });
        QObject::connect(actions.get(), &AlbumFolderActions::categoryClosed, grid, [this] { current = -1; });
        // A direct connection within one object: the refresh has run by the time changeAlbumPath
        // returns, so the tests need no event loop before they compare.
        QObject::connect(actions.get(), &AlbumFolderActions::albumDirChanged, actions.get(),
                         &AlbumFolderActions::refreshAlbum);
        actions->updateAllMediaFileNum();
        actions->markCaptureFolder();
    }

    // Finds the button by the name it carries now, so a renamed folder is found under its new
    // name. Gives nullptr if no button has the name, which callers that open the result have to
    // rule out.
    FolderButton *folder(const QString &name) const
    {
        for (FolderButton *button : sideBar.folderButtons()) {
            if (button->folderName() == name)
                return button;
        }
        return nullptr;
    }

    // Sorted: buttons of folders made in the same second come in any order.
    QStringList folderNames() const
    {
        QStringList names;
        for (const FolderButton *button : sideBar.folderButtons())
            names << button->folderName();
        // Sorted by name, the list can also be compared with a directory listing in QDir::Name
        // order.
        names.sort();
        return names;
    }

    // Opens the button's category with one listed file.
    void open(FolderButton *button)
    {
        // The click comes first because it sets current through idClicked. The item added
        // afterwards names a file that isn't on disk. It makes the grid non-empty, so a test can
        // tell a cleared listing (count 0) from one left alone (count 1).
        button->click();
        auto *item = new LazyFileObjItem;
        item->filePath = QStringLiteral("listed.jpg");
        grid->insertItem(0, item);
    }
};
} // namespace

// Qt Test runs initTestCase once, then init before every test function and, for a test with a
// _data slot, before every row of its table. Each run so gets an empty album root of its own under
// m_dir.
class TestAlbumFolderActions : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void newFolder_data();
    void newFolder();
    void renameFolder();
    void newAlbumRootRebuildsTheSideBar();
    void refreshAfterFoldersGone();
    void pendingFilesRelistTheirCategory_data();
    void pendingFilesRelistTheirCategory();
    void missingAlbumRootIsSaid();

private:
    // Holds all the album roots and is deleted with the test object. Paths that climb out of a
    // root, such as "../trip", still end up in here.
    QTemporaryDir m_dir;
    QString m_root;
};

void TestAlbumFolderActions::initTestCase()
{
    // Moves the standard paths to test locations, so the settings of the user who runs the tests
    // are left alone. It has to come before the first use of the settings.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
    // Past the first start a missing album folder is not made again.
    SystemSettings::instance().setAlbumDir(m_dir.filePath(QStringLiteral("first")));
    // Called for its effect, the result is dropped: this read is the first start, after which
    // missingAlbumRootIsSaid can remove its root and find it still missing.
    SystemSettings::instance().albumDir();
}

void TestAlbumFolderActions::init()
{
    // The root is named after the function and the row. The row "outside the album" of newFolder
    // gets "newFolder-outside_the_album". Files left by one row can't be counted in the next.
    QString name = QString::fromLatin1(QTest::currentTestFunction());
    // currentDataTag() is null in a test without a table.
    if (QTest::currentDataTag())
        name += QLatin1Char('-')
            + QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_'));
    m_root = m_dir.filePath(name);
    QDir().mkpath(m_root);
    SystemSettings::instance().setAlbumDir(m_root);
    // The capture folder starts at the root itself; newAlbumRootRebuildsTheSideBar relies on this
    // when it expects the folder to move along.
    SystemSettings::instance().setAlbumCategoryDir(m_root);
}

void TestAlbumFolderActions::newFolder_data()
{
    // The album holds the folder "site". The name typed, the dialog's answer, the tip and the
    // folders of the side bar afterwards.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("tip");
    QTest::addColumn<QStringList>("folders");
    QTest::newRow("new") << "trip" << true << QString()
                         << QStringList { QStringLiteral("site"), QStringLiteral("trip") };
    // The seam still writes "trip" into the name, but its answer is false, so no folder may
    // appear.
    QTest::newRow("cancelled") << "trip" << false << QString() << QStringList { QStringLiteral("site") };
    QTest::newRow("empty") << "" << true << "命名为空" << QStringList { QStringLiteral("site") };
    QTest::newRow("exists") << "site" << true << "文件夹已存在!" << QStringList { QStringLiteral("site") };
    // From the root, "../trip" leads to "trip" directly in m_dir, the path checked at the end of
    // newFolder. The refusal comes without a tip.
    QTest::newRow("outside the album") << "../trip" << true << QString() << QStringList { QStringLiteral("site") };
    QTest::newRow("parent") << ".." << true << QString() << QStringList { QStringLiteral("site") };
}

void TestAlbumFolderActions::newFolder()
{
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    QFETCH(QString, tip);
    QFETCH(QStringList, folders);
    // Made before the Rig, which reads the folders in its constructor.
    QDir().mkpath(m_root + QLatin1String("/site"));
    Rig rig;
    rig.typedName = typed;
    rig.nameAccepted = accepted;
    QSignalSpy tips(rig.actions.get(), &AlbumFolderActions::tipRequested);
    rig.actions->addLocalCategoryDir();
    // An empty tip column stands for no tip at all, not for a tip with an empty text.
    QCOMPARE(tips.size(), tip.isEmpty() ? 0 : 1);
    if (!tip.isEmpty())
        QCOMPARE(tips.at(0).at(0).toString(), tip);
    QCOMPARE(rig.folderNames(), folders);
    // The same list is expected on disk and in the side bar, so neither a button without a folder
    // nor a folder without a button passes.
    QCOMPARE(QDir(m_root).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name), folders);
    QVERIFY(!QFileInfo::exists(m_dir.filePath(QStringLiteral("trip"))));
}

void TestAlbumFolderActions::renameFolder()
{
    write(m_root + QLatin1String("/site/IMG1.jpg"));
    QDir().mkpath(m_root + QLatin1String("/other"));
    Rig rig;
    FolderButton *site = rig.folder(QStringLiteral("site"));
    rig.open(site);
    // Kept to show below that a rename leaves the category its id.
    const int id = rig.current;
    QSignalSpy tips(rig.actions.get(), &AlbumFolderActions::tipRequested);
    QSignalSpy reopened(rig.actions.get(), &AlbumFolderActions::categoryRequested);

    // Onto a folder that exists, or out of the album: refused, both folders stay.
    for (const QString &name : { QStringLiteral("other"), QStringLiteral("../site") }) {
        rig.actions->updateDirRename(name, QStringLiteral("site"));
        QCOMPARE(tips.last().at(0).toString(), QStringLiteral("权限不足，重命名失败"));
    }
    QCOMPARE(tips.size(), 2);
    // A refused rename must not ask the page to list the category again.
    QVERIFY(reopened.isEmpty());
    QVERIFY(QFileInfo::exists(m_root + QLatin1String("/site/IMG1.jpg")));
    QCOMPARE(site->folderName(), QStringLiteral("site"));

    rig.actions->updateDirRename(QStringLiteral("trip"), QStringLiteral("site"));
    QCOMPARE(tips.size(), 2);
    QVERIFY(QFileInfo::exists(m_root + QLatin1String("/trip/IMG1.jpg")));
    QVERIFY(!QFileInfo::exists(m_root + QLatin1String("/site")));
    // The same button object is asked as before the rename: it takes the new name in place, and
    // the request to reopen carries the id it had from the start.
    QCOMPARE(site->folderName(), QStringLiteral("trip"));
    QCOMPARE(site->text(), QStringLiteral("trip"));
    QCOMPARE(reopened.size(), 1);
    QCOMPARE(reopened.at(0).at(0).toInt(), id);
}

void TestAlbumFolderActions::newAlbumRootRebuildsTheSideBar()
{
    QDir().mkpath(m_root + QLatin1String("/old"));
    // A sibling of the old root, as only "-next" is appended to the name, so nothing in it belongs
    // to the old album.
    const QString next = m_root + QLatin1String("-next");
    write(next + QLatin1String("/a/IMG1.jpg"));
    write(next + QLatin1String("/b/IMG2.jpg"));
    write(next + QLatin1String("/IMG3.jpg"));
    Rig rig;
    QCOMPARE(rig.actions->albumRootShown(), m_root);
    rig.open(rig.folder(QStringLiteral("old")));
    // Leaves a count waiting for the old root, which has to be dropped with that album and not
    // added to the new one.
    rig.actions->addModifyDir(m_root, 0);
    QVERIFY(!rig.actions->pendingCounters().isEmpty());
    QSignalSpy changed(rig.actions.get(), &AlbumFolderActions::albumDirChanged);
    QSignalSpy closed(rig.actions.get(), &AlbumFolderActions::categoryClosed);

    rig.actions->changeAlbumPath(next);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(SystemSettings::instance().albumDir(), next);
    QCOMPARE(rig.actions->albumRootShown(), next);
    QCOMPARE(closed.size(), 1);
    QCOMPARE(rig.current, -1);
    QCOMPARE(rig.grid->count(), 0);
    QVERIFY(!rig.sideBar.group()->checkedButton());
    QVERIFY(rig.removeBtn->isHidden());
    QCOMPARE(rig.folderNames(), (QStringList { QStringLiteral("a"), QStringLiteral("b") }));
    // One photo in "a", one in "b" and one in the root itself. The cast is needed because QCOMPARE
    // takes two values of the same type.
    QCOMPARE(rig.sideBar.button(kCategoryAll)->fileCount(), qint64(3));
    // The capture folder of the old album became the new root.
    QCOMPARE(SystemSettings::instance().albumCategoryDir(), next);
    QVERIFY(rig.actions->pendingCounters().isEmpty());

    // Nothing changed since: the open category stays.
    rig.open(rig.folder(QStringLiteral("b")));
    // With the root unchanged the refresh has to leave the grid alone: the item put there by
    // open() is still listed and closed stays at 1.
    rig.actions->refreshAlbum();
    QCOMPARE(closed.size(), 1);
    QCOMPARE(rig.grid->count(), 1);
}

void TestAlbumFolderActions::refreshAfterFoldersGone()
{
    for (const char *name : { "a", "b", "c" })
        write(m_root + QLatin1String("/") + QLatin1String(name) + QLatin1String("/IMG.jpg"));
    Rig rig;
    QSignalSpy closed(rig.actions.get(), &AlbumFolderActions::categoryClosed);

    // A folder before the open one is gone: the open one is opened again under its new id.
    const QList<FolderButton *> buttons = rig.sideBar.folderButtons();
    // The order of folders made in the same second isn't fixed, so the first and last are read
    // from the side bar. Names are kept rather than pointers, and the button is looked up again
    // after the refresh.
    const QString first = buttons.first()->folderName();
    const QString last = buttons.last()->folderName();
    rig.open(buttons.last());
    const int oldId = rig.current;
    QVERIFY(QDir(m_root + QLatin1String("/") + first).removeRecursively());
    rig.actions->refreshAlbum();
    QStringList left { QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c") };
    left.removeOne(first);
    QCOMPARE(rig.folderNames(), left);
    QCOMPARE(closed.size(), 1);
    // The closing set current to -1 and only a click sets it again, so a valid id here shows that
    // the refresh clicked the folder's button.
    QCOMPARE(rig.current, rig.sideBar.group()->id(rig.folder(last)));
    // Ids follow the position in the side bar: with the first of three folders gone, the last one
    // moves up by one.
    QCOMPARE(rig.current, oldId - 1);
    QVERIFY(rig.folder(last)->isChecked());
    // Three photos less the one in the removed folder.
    QCOMPARE(rig.sideBar.button(kCategoryAll)->fileCount(), qint64(2));

    // The open folder itself is gone: its listing goes and no category is open.
    QVERIFY(QDir(m_root + QLatin1String("/") + last).removeRecursively());
    rig.actions->refreshAlbum();
    left.removeOne(last);
    QCOMPARE(rig.folderNames(), left);
    // Closed a second time and this time not opened again, as no button is left for the folder.
    QCOMPARE(closed.size(), 2);
    QCOMPARE(rig.current, -1);
    QCOMPARE(rig.grid->count(), 0);
}

void TestAlbumFolderActions::pendingFilesRelistTheirCategory_data()
{
    // Files saved by other pages: where (relative to the album root, "^" outside it), their kind,
    // the category open, and whether it is listed again and the photos' count grows.
    QTest::addColumn<QString>("dir");
    QTest::addColumn<int>("mediaType");
    QTest::addColumn<int>("open");
    QTest::addColumn<bool>("relisted");
    QTest::addColumn<int>("photos");
    QTest::newRow("photo, photos open") << "" << 0 << int(kCategoryPhotos) << true << 2;
    QTest::newRow("photo, all open") << "" << 0 << int(kCategoryAll) << true << 2;
    // The count grows from 1 to 2 although the open category has no reason to be listed again:
    // counting and relisting are decided apart.
    QTest::newRow("photo, videos open") << "" << 0 << int(kCategoryVideos) << false << 2;
    QTest::newRow("video, videos open") << "" << 1 << int(kCategoryVideos) << true << 1;
    QTest::newRow("photo into the open folder") << "site" << 0 << int(kCategoryFolder) << true << 2;
    // Two levels below the root. Neither the count nor the listing takes such a folder in.
    QTest::newRow("too deep") << "site/deeper" << 0 << int(kCategoryPhotos) << false << 1;
    QTest::newRow("outside") << "^" << 0 << int(kCategoryPhotos) << false << 1;
}

void TestAlbumFolderActions::pendingFilesRelistTheirCategory()
{
    QFETCH(QString, dir);
    QFETCH(int, mediaType);
    QFETCH(int, open);
    QFETCH(bool, relisted);
    QFETCH(int, photos);
    write(m_root + QLatin1String("/site/IMG0.jpg"));
    Rig rig;
    // A folder's id depends on its position, so kCategoryFolder in the table stands for the folder
    // "site", which is found by name.
    rig.open(open == kCategoryFolder ? rig.folder(QStringLiteral("site")) : rig.sideBar.button(open));
    QCOMPARE(rig.sideBar.button(kCategoryPhotos)->fileCount(), qint64(1));
    QSignalSpy reopened(rig.actions.get(), &AlbumFolderActions::categoryRequested);
    const QString path = dir == QLatin1String("^") ? m_dir.path()
        : dir.isEmpty()                            ? m_root
                                                   : m_root + QLatin1String("/") + dir;
    // No file is written here. A photo count of 2 with one photo on disk can therefore only come
    // from the pending counters, which the refresh adds to the shown numbers.
    rig.actions->addModifyDir(path, mediaType);

    rig.actions->refreshAlbum();
    QCOMPARE(reopened.size(), relisted ? 1 : 0);
    // The rig doesn't answer categoryRequested, so current still is the category opened above and
    // the request has to name it.
    if (relisted)
        QCOMPARE(reopened.at(0).at(0).toInt(), rig.current);
    QCOMPARE(rig.sideBar.button(kCategoryPhotos)->fileCount(), qint64(photos));
    QVERIFY(rig.actions->pendingCounters().isEmpty());
    // Counted once: the next refresh adds nothing.
    rig.actions->refreshAlbum();
    QCOMPARE(reopened.size(), relisted ? 1 : 0);
    QCOMPARE(rig.sideBar.button(kCategoryPhotos)->fileCount(), qint64(photos));
}

void TestAlbumFolderActions::missingAlbumRootIsSaid()
{
    write(m_root + QLatin1String("/site/IMG0.jpg"));
    Rig rig;
    rig.open(rig.folder(QStringLiteral("site")));
    rig.actions->addModifyDir(m_root + QLatin1String("/site"), 0);
    // Removed after the Rig is built, so the side bar still shows a folder of an album that is
    // gone.
    QVERIFY(QDir(m_root).removeRecursively());
    QSignalSpy tips(rig.actions.get(), &AlbumFolderActions::tipRequested);
    QSignalSpy closed(rig.actions.get(), &AlbumFolderActions::categoryClosed);
    rig.actions->refreshAlbum();
    QCOMPARE(tips.size(), 1);
    QCOMPARE(tips.at(0).at(0).toString(), QStringLiteral("相册文件夹不存在，需重新设置"));
    // The waiting count is dropped too, so it can't turn up later in an album set instead.
    QVERIFY(rig.actions->pendingCounters().isEmpty());
    // The missing root is told by a tip, while the open category and the folder buttons stay as
    // they were.
    QVERIFY(closed.isEmpty());
    QCOMPARE(rig.folderNames(), QStringList { QStringLiteral("site") });
}

QTEST_MAIN(TestAlbumFolderActions)
#include "tst_albumfolderactions.moc"
