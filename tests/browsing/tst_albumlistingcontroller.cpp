// The album's listing on a rig of real widgets without the page: what a category lists in which
// order, and what it asks of the page through its signals.

#include "../support/ownsettings.h"
#include "albumparts/albumrules.h"
#include "albumparts/folderbutton.h"
#include "albumparts/lazyfilebrowselistwidget.h"
#include "albumparts/lazyfileobjitem.h"
#include "base/favoritejson.h"
#include "base/markjson.h"
#include "browsing/albumlistingcontroller.h"
#include "browsing/breadcrumbnavwidget.h"
#include "browsing/categorysidebar.h"

#include <QDir>
#include <QScrollArea>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

namespace {
// The number of bytes matters here, as the files are also listed by size.
void write(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The page's widgets around the listing, over an album root of the test's own settings.
struct Rig {
    // Declared first because the side bar and the listing are built over these settings and have
    // to be gone before them.
    OwnSettings own;
    QWidget page;
    QScrollArea *scrollArea = new QScrollArea(&page);
    QWidget *content = new QWidget(scrollArea);
    QStackedWidget *stack = new QStackedWidget(&page);
    LazyFileBrowseListWidget *grid = new LazyFileBrowseListWidget(stack);
    QWidget *emptyPage = new QWidget(stack);
    // Has no parent until page.setLayout() in the constructor, which hands it to the page.
    QVBoxLayout *centerLayout = new QVBoxLayout;
    BreadcrumbNavWidget *breadcrumb = new BreadcrumbNavWidget(&page);
    QWidget *optWidget = new QWidget(&page);
    QWidget *selectModeSwBtn = new QWidget(optWidget);
    QWidget *sortCBox = new QWidget(optWidget);
    QWidget *removeBtn = new QWidget(optWidget);
    // Behind a pointer because it can't be built before the constructor body has set the album
    // root.
    std::unique_ptr<CategorySideBar> sideBar;
    std::unique_ptr<AlbumListingController> listing;

    explicit Rig(const QString &root)
    {
        own.settings.setAlbumDir(root);
        // The order fixes the indexes: 0 is the grid, 1 the empty page.
        stack->addWidget(grid);
        stack->addWidget(emptyPage);
        page.setLayout(centerLayout);
        sideBar = std::make_unique<CategorySideBar>(FolderSettings(own.settings), scrollArea, content, 1.0);
        sideBar->loadLocalCategoryDirs(root);
        AlbumListingParts parts;
        parts.page = &page;
        parts.lazyWidget = grid;
        parts.stackedWidget = stack;
        parts.centerLayout = centerLayout;
        parts.breadcrumb = breadcrumb;
        parts.sideBar = sideBar.get();
        parts.selectModeSwBtn = selectModeSwBtn;
        parts.sortCBox = sortCBox;
        parts.optWidget = optWidget;
        parts.removeBtn = removeBtn;
        // Made last, once the widgets are placed and the side bar has its buttons.
        listing = std::make_unique<AlbumListingController>(parts, FolderSettings(own.settings));
    }

    // Names in the order of the grid's items, which is what the sort tests compare.
    QStringList shown() const
    {
        QStringList names;
        for (const LazyFileObjItem *item : grid->items())
            names << item->fileName;
        return names;
    }
};
} // namespace

// The tests work on four files in a fresh album root, three photos and a video, laid out again by
// init() before every test and table row.
class TestAlbumListingController : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void categoriesAskThePage();
    void sortChangeRelistsTheOpenCategory_data();
    void sortChangeRelistsTheOpenCategory();

private:
    QTemporaryDir m_dir;
    QString m_root;
};

void TestAlbumListingController::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    // Both stores are shared instances. Loading them from the temporary folder keeps the tests off
    // the user's own favourites and marks.
    FavoriteJson::instance().load(m_dir.filePath(QStringLiteral("favorites")));
    MarkJson::instance().load(m_dir.filePath(QStringLiteral("marks")));
}

void TestAlbumListingController::init()
{
    // The tag of the row is part of the name, with its spaces taken out, so every row lists a
    // folder of its own.
    m_root = m_dir.filePath(QString::fromLatin1(QTest::currentTestFunction())
                            + QString::fromLatin1(QTest::currentDataTag()).remove(QLatin1Char(' ')));
    // Sizes of 3, 1 and 2 bytes for b, a and c give an order by size that differs from the order
    // by name. The video shows that the photo category leaves other kinds out.
    write(m_root + QLatin1String("/b.jpg"), "xxx");
    write(m_root + QLatin1String("/a.jpg"), "x");
    write(m_root + QLatin1String("/c.jpg"), "xx");
    write(m_root + QLatin1String("/v.mp4"), "x");
}

void TestAlbumListingController::categoriesAskThePage()
{
    Rig rig(m_root);
    QSignalSpy details(rig.listing.get(), &AlbumListingController::detailsClearRequested);
    QSignalSpy modes(rig.listing.get(), &AlbumListingController::selectModeRequested);
    QSignalSpy device(rig.listing.get(), &AlbumListingController::deviceCategoryOpened);

    rig.listing->openCategoryClickResponse(kCategoryPhotos);
    QCOMPARE(rig.listing->currentCategory(), int(kCategoryPhotos));
    QCOMPARE(rig.grid->count(), 3);
    QCOMPARE(rig.sideBar->button(kCategoryPhotos)->fileCount(), qint64(3));
    QCOMPARE(details.count(), 1);
    QCOMPARE(modes.count(), 1);
    // Mode 0 is asked for, so opening a category also ends a running selection.
    QCOMPARE(modes.at(0).at(0).toInt(), 0);
    QVERIFY(device.isEmpty());

    rig.listing->openCategoryClickResponse(kCategoryDevice);
    QCOMPARE(device.count(), 1);
    // The device category lists no album files: the photos shown before are cleared, and the page
    // is told to go on by itself through deviceCategoryOpened.
    QCOMPARE(rig.grid->count(), 0);
    QCOMPARE(details.count(), 2);

    // A category id without a button changes nothing.
    rig.listing->openCategoryClickResponse(99);
    QCOMPARE(rig.listing->currentCategory(), int(kCategoryDevice));
    // The ignored id doesn't ask for the details to be cleared either.
    QCOMPARE(details.count(), 2);
}

// Both orders run downwards. By name that is c, b, a; by size it is b (3 bytes), c (2), a (1).
void TestAlbumListingController::sortChangeRelistsTheOpenCategory_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("names") << 1
                           << QStringList { QStringLiteral("c.jpg"), QStringLiteral("b.jpg"), QStringLiteral("a.jpg") };
    QTest::newRow("size") << 2
                          << QStringList { QStringLiteral("b.jpg"), QStringLiteral("c.jpg"), QStringLiteral("a.jpg") };
}

void TestAlbumListingController::sortChangeRelistsTheOpenCategory()
{
    QFETCH(int, index);
    QFETCH(QStringList, order);
    Rig rig(m_root);
    // Set before a category is open: the choice is kept for the next listing, but nothing is
    // listed yet.
    rig.listing->switchSortType(index);
    QCOMPARE(rig.grid->count(), 0);
    rig.listing->openCategoryClickResponse(kCategoryPhotos);
    QCOMPARE(rig.shown(), order);
    // Changes to the other row's index. The two orders differ, so the same three files have to
    // come in another sequence without the category being opened again.
    rig.listing->switchSortType(index == 1 ? 2 : 1);
    QCOMPARE(rig.grid->count(), 3);
    QVERIFY(rig.shown() != order);
    // Back to the first index, to show that the order depends on the index alone and not on the
    // listing before.
    rig.listing->switchSortType(index);
    QCOMPARE(rig.shown(), order);
}

QTEST_MAIN(TestAlbumListingController)
#include "tst_albumlistingcontroller.moc"
