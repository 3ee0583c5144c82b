/*
 * Tests FileSelectDialog from the outside: which files a category lists and in what order, the
 * sizes and side bar, the loading of thumbnails and the selection. Each test builds an Album, a
 * temporary folder tree with chosen file times and stores, then a dialog on its folder settings,
 * and reads the results through the dialog's grid, side bar and pages. The first category opens by
 * itself shortly after the dialog is shown, so the tests go through openFirstCategory() before
 * they act. Several tests change category or close the dialog while it is still waiting or
 * loading, to check that the interrupted work leaves nothing behind.
 */
#include "albumparts/browsingdivider.h"
#include "albumparts/fileselectdialog.h"
#include "albumparts/fileselectsidebar.h"
#include "albumparts/folderbutton.h"
#include "albumparts/lazyfilebrowselistwidget.h"
#include "albumparts/lazyfileobjitem.h"
#include "albumparts/lazyfileobjmodel.h"
#include "analysis/panelfont.h"
#include "base/favoritejson.h"
#include "base/markjson.h"
#include "support/ownsettings.h"
#include "widgets/autowidthbtn.h"
#include "widgets/waitingbox.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A fixed moment from which file ages are counted back, so the order of the files does not depend
// on when the test runs.
const QDateTime kNow = QDateTime::fromString(QStringLiteral("2026-03-01T12:00:00Z"), Qt::ISODate);

// A colour told apart by its row in a list of files.
QColor colourOf(int index)
{
    // Neighbouring rows lie 37 degrees of hue apart and the hue wraps at 360: row 1 gives 37, row
    // 10 gives 370 - 360 = 10.
    return QColor::fromHsv((index * 37) % 360, 255, 255);
}

// A temporary album root with files of given ages, and fresh favourites and marks stores.
class Album final {
public:
    Album()
    {
        // Takes the first start: a missing album folder is not created afterwards.
        m_own.settings.setAlbumDir(m_stores.filePath(QStringLiteral("first")));
        m_own.settings.albumDir();
        m_own.settings.setAlbumDir(root());
        // The favourites and marks are reached through instance(), so they outlive one Album.
        // Loading them from this object's own directory separates its records from those of
        // earlier tests.
        FavoriteJson::instance().load(m_stores.filePath(QStringLiteral("fav")));
        MarkJson::instance().load(m_stores.filePath(QStringLiteral("mark")));
    }

    QString root() const { return m_dir.path(); }
    SystemSettings &settings() { return m_own.settings; }
    FolderSettings folders() { return FolderSettings(m_own.settings); }
    QString path(const QString &relative) const { return root() + QLatin1Char('/') + relative; }

    // "relative/path:ageSeconds"; photos are real JPEG pictures of one colour each.
    void addFiles(const QStringList &specs)
    {
        // The part before the colon is the path and the part after it the age: "sub/c.jpg:20"
        // becomes sub/c.jpg, modified 20 s before kNow.
        for (const QString &spec : specs)
            addFile(spec.section(QLatin1Char(':'), 0, 0), spec.section(QLatin1Char(':'), 1, 1).toInt());
    }
    // Missing parent folders are created first. A greater age means an older file, and the colour
    // only matters for names ending in .jpg.
    void addFile(const QString &relative, int ageSeconds, QColor colour = Qt::gray)
    {
        const QString full = path(relative);
        QDir().mkpath(QFileInfo(full).path());
        if (relative.endsWith(QLatin1String(".jpg"), Qt::CaseInsensitive)) {
            QImage picture(64, 48, QImage::Format_RGB32);
            picture.fill(colour);
            QVERIFY(picture.save(full, "JPG"));
        } else {
            QFile file(full);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("not a picture");
        }
        // The time is set last, through a newly opened file, because writing the content would
        // move it to the present. ReadWrite keeps that content, while WriteOnly alone would empty
        // the file.
        QFile file(full);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(kNow.addSecs(-ageSeconds), QFileDevice::FileModificationTime));
    }
    void addFavorites(const QStringList &relatives)
    {
        for (const QString &relative : relatives)
            FavoriteJson::instance().add(path(relative));
    }

    // Turns absolute paths back into paths below the root, so that expected lists can be written
    // without the temporary directory's name.
    QStringList relative(const QStringList &paths) const
    {
        QStringList result;
        for (const QString &p : paths)
            result << QDir(root()).relativeFilePath(p);
        return result;
    }

private:
    // Members are destroyed in reverse order, so the settings go before the two directories their
    // paths point into.
    QTemporaryDir m_dir;
    QTemporaryDir m_stores;
    OwnSettings m_own;
};

QStringList listedPaths(const FileSelectDialog &dialog)
{
    QStringList paths;
    for (const LazyFileObjItem *item : dialog.grid()->items())
        paths << item->filePath;
    return paths;
}

// Shows the dialog and waits until its first category is listed.
void openFirstCategory(FileSelectDialog &dialog)
{
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // A count of -1 marks a category that has not been listed yet. An empty category reports 0
    // once it is listed, so this wait also ends for an album without files.
    QTRY_VERIFY(dialog.sideBar()->button(0)->fileCount() != -1);
}

bool sameColour(QColor a, QColor b)
{
    // JPEG compression and scaling shift the colours a little, so each channel may differ by up to
    // 39: a red of 255 still matches 220, but not 215.
    return qAbs(a.red() - b.red()) < 40 && qAbs(a.green() - b.green()) < 40 && qAbs(a.blue() - b.blue()) < 40;
}

QImage iconImage(const QIcon &icon)
{
    // QIcon has no equality operator, so icons are compared by the pixels they draw at 16 x 16.
    return icon.pixmap(16, 16).toImage();
}

} // namespace

class TestFileSelectDialog final : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void listing_data();
    void listing();
    void recordFields();
    void construction_data();
    void construction();
    void sideBar_data();
    void sideBar();
    void missingAlbumRoot();
    void thumbnailsOnlyInWindow();
    void burstLoadsLastWindowLater();
    void categoryClickDuringThumbnailsLeavesNoStalePicture();
    void categoryClickDuringClearWaitListsOnce();
    void closingDuringThumbnailsStopsTheLoop();
    void selectionAndSelectAll();
    void singleModeSelectAllSelectsNothing();
};

void TestFileSelectDialog::initTestCase()
{
    // Moves the standard writable locations to Qt's test folders; this has to happen before the
    // first Album creates its settings.
    QStandardPaths::setTestModeEnabled(true);
}

// Each row gives the kind of dialog, the button to open, the files with their ages, the favourites
// in the order they are added, and the expected list. groupId is the position of the button in the
// side bar, not its category id.
void TestFileSelectDialog::listing_data()
{
    QTest::addColumn<int>("fileKind");
    QTest::addColumn<int>("groupId");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("favorites");
    QTest::addColumn<QStringList>("listed");

    // The ages put the newest first: a.jpg 10, B.JPG 12, r.ktr 15, sub/c.jpg 20, sub/s.Ktr 25,
    // z.jpg 30. sub/deep/d.jpg is younger than all of these at 5 s, so its absence from a list
    // comes from its depth, not its age.
    const QStringList mixed { QStringLiteral("a.jpg:10"),     QStringLiteral("z.jpg:30"),
                              QStringLiteral("sub/c.jpg:20"), QStringLiteral("sub/deep/d.jpg:5"),
                              QStringLiteral("r.ktr:15"),     QStringLiteral("sub/s.Ktr:25"),
                              QStringLiteral("x.mp4:1"),      QStringLiteral("p.pdf:2"),
                              QStringLiteral("B.JPG:12") };
    QTest::newRow("kind 0 photos: sub-folder photo among root's, none deeper, no recordings")
        << 0 << 0 << mixed << QStringList()
        << QStringList { QStringLiteral("a.jpg"), QStringLiteral("B.JPG"), QStringLiteral("sub/c.jpg"),
                         QStringLiteral("z.jpg") };
    QTest::newRow("kind 1 all: photos and recordings of any case")
        << 1 << 0 << mixed << QStringList()
        << QStringList { QStringLiteral("a.jpg"),     QStringLiteral("B.JPG"),     QStringLiteral("r.ktr"),
                         QStringLiteral("sub/c.jpg"), QStringLiteral("sub/s.Ktr"), QStringLiteral("z.jpg") };
    QTest::newRow("kind 1 photos") << 1 << 1 << mixed << QStringList()
                                   << QStringList { QStringLiteral("a.jpg"), QStringLiteral("B.JPG"),
                                                    QStringLiteral("sub/c.jpg"), QStringLiteral("z.jpg") };
    QTest::newRow("kind 1 videos") << 1 << 2 << mixed << QStringList()
                                   << QStringList { QStringLiteral("r.ktr"), QStringLiteral("sub/s.Ktr") };
    // A dialog of kind 1 has four fixed buttons, 0 to 3, so button 4 is the first folder, here
    // sub. The file in sub/deep stays out.
    QTest::newRow("kind 1 folder: that folder only")
        << 1 << 4 << mixed << QStringList() << QStringList { QStringLiteral("sub/c.jpg"), QStringLiteral("sub/s.Ktr") };
    // The files are created with sub2 first, so creation order alone would not give the expected
    // result. Only new.jpg is younger; the other three share one age and are ordered by place.
    QTest::newRow("equal times: root first, then folders in listing order")
        << 0 << 0
        << QStringList { QStringLiteral("sub2/x.jpg:10"), QStringLiteral("sub1/x.jpg:10"), QStringLiteral("r.jpg:10"),
                         QStringLiteral("new.jpg:1") }
        << QStringList()
        << QStringList { QStringLiteral("new.jpg"), QStringLiteral("r.jpg"), QStringLiteral("sub1/x.jpg"),
                         QStringLiteral("sub2/x.jpg") };
    // The order differs from that by age, which shows that the store decides. sub/deep/d.jpg is
    // listed here although the photo category leaves it out, and gone.jpg is never created on
    // disk.
    const QStringList favorites { QStringLiteral("z.jpg"), QStringLiteral("sub/deep/d.jpg"), QStringLiteral("x.mp4"),
                                  QStringLiteral("r.ktr"), QStringLiteral("p.pdf"),          QStringLiteral("gone.jpg"),
                                  QStringLiteral("B.JPG") };
    QTest::newRow("kind 0 favourites: photos only, store order, gone skipped")
        << 0 << 1 << mixed << favorites
        << QStringList { QStringLiteral("z.jpg"), QStringLiteral("sub/deep/d.jpg"), QStringLiteral("B.JPG") };
    QTest::newRow("kind 1 favourites: recordings too")
        << 1 << 3 << mixed << favorites
        << QStringList { QStringLiteral("z.jpg"), QStringLiteral("sub/deep/d.jpg"), QStringLiteral("r.ktr"),
                         QStringLiteral("B.JPG") };
    QTest::newRow("empty category") << 1 << 2 << QStringList { QStringLiteral("a.jpg:1") } << QStringList()
                                    << QStringList();
}

void TestFileSelectDialog::listing()
{
    QFETCH(int, fileKind);
    QFETCH(int, groupId);
    QFETCH(QStringList, files);
    QFETCH(QStringList, favorites);
    QFETCH(QStringList, listed);

    Album album;
    album.addFiles(files);
    album.addFavorites(favorites);
    FileSelectDialog dialog(album.folders(), nullptr, fileKind, 1);
    openFirstCategory(dialog);
    // For group 0 this lists the first category a second time. The checks follow directly because
    // the call returns only after its listing is done.
    dialog.openCategoryClickResponse(groupId);

    QCOMPARE(album.relative(listedPaths(dialog)), listed);
    QCOMPARE(dialog.sideBar()->button(groupId)->fileCount(), qint64(listed.size()));
    // Page 0 holds the grid and page 1 the notice for an empty category.
    QCOMPARE(dialog.pages()->currentIndex(), listed.isEmpty() ? 1 : 0);
    // Position and category id differ: the favourites are button 1 for photos and button 3 for
    // media, yet both carry id 4.
    QCOMPARE(dialog.grid()->category(), dialog.sideBar()->button(groupId)->categoryId());
    if (listed.isEmpty())
        QCOMPARE(dialog.sideBar()->button(groupId)->countText(), QString());
}

void TestFileSelectDialog::recordFields()
{
    Album album;
    album.addFiles({ QStringLiteral("a.jpg:1"), QStringLiteral("b.jpg:2") });
    album.addFavorites({ QStringLiteral("b.jpg") });
    // One file is marked and the other is a favourite, so a mix-up of the two flags or of the two
    // rows would show.
    MarkJson::instance().add(album.path(QStringLiteral("a.jpg")));
    FileSelectDialog dialog(album.folders(), nullptr, 0, 1);
    openFirstCategory(dialog);

    const QList<LazyFileObjItem *> items = dialog.grid()->items();
    QCOMPARE(items.size(), 2);
    const LazyFileObjItem *a = items.at(0);
    QCOMPARE(a->fileName, QStringLiteral("a.jpg"));
    QCOMPARE(a->filePath, album.path(QStringLiteral("a.jpg")));
    QCOMPARE(a->thumbnailPath, a->filePath);
    QVERIFY(a->marked && !a->favorite);
    QVERIFY(items.at(1)->favorite && !items.at(1)->marked);
    // Files found in the local album start outside check mode and need no download.
    for (const LazyFileObjItem *item : items)
        QVERIFY(!item->checkMode && !item->needsDownload);
}

// Sizes follow the line height of the font. The thumbnails are 8 by 6 line heights: 20 gives 160 x
// 120 and 22 gives 176 x 132.
void TestFileSelectDialog::construction_data()
{
    QTest::addColumn<int>("fontHeight");
    QTest::addColumn<int>("fileKind");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("thumbnail");

    QTest::newRow("20, photos") << 20 << 0 << QStringLiteral("选择图片文件") << QSize(803, 598) << QSize(160, 120);
    QTest::newRow("22, media") << 22 << 1 << QStringLiteral("选择媒体文件") << QSize(883, 657) << QSize(176, 132);
}

void TestFileSelectDialog::construction()
{
    QFETCH(int, fontHeight);
    QFETCH(int, fileKind);
    QFETCH(QString, title);
    QFETCH(QSize, size);
    QFETCH(QSize, thumbnail);

    Album album;
    // The font height has to be in place before the dialog is built, because the dialog derives
    // its sizes from it.
    const LineHeight font(fontHeight);
    FileSelectDialog dialog(album.folders(), nullptr, fileKind, 1);
    QCOMPARE(dialog.fontMetrics().height(), fontHeight);
    const int f = fontHeight;
    QCOMPARE(dialog.titleLabel()->text(), title);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("选择图片"));
    QVERIFY(dialog.windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(dialog.isResizeable());
    QCOMPARE(dialog.size(), size);
    // Equal minimum and maximum sizes hold the window at this one size.
    QCOMPARE(dialog.minimumSize(), size);
    QCOMPARE(dialog.maximumSize(), size);
    // With a line height of 20 the title bar is 30 high, the close button 20 with an icon of 16,
    // and the select-all button 30 with an icon of 20.
    QCOMPARE(dialog.titleBar()->height(), f + 10);
    QCOMPARE(dialog.closeButton()->size(), QSize(f, f));
    QCOMPARE(dialog.closeButton()->iconSize(), QSize(f - 4, f - 4));
    QCOMPARE(dialog.selectAllButton()->size(), QSize(f + 10, f + 10));
    QCOMPARE(dialog.selectAllButton()->iconSize(), QSize(f, f));
    QVERIFY(dialog.selectAllButton()->isCheckable());
    QCOMPARE(dialog.selectAllButton()->toolTip(), QStringLiteral("全选"));
    QCOMPARE(dialog.okButton()->btnText(), QStringLiteral("确定"));
    QCOMPARE(dialog.cancelButton()->btnText(), QStringLiteral("取消"));
    QVERIFY(dialog.okButton()->isCheckable() && dialog.cancelButton()->isCheckable());
    QCOMPARE(dialog.grid()->thumbnailSize(), thumbnail);
    QCOMPARE(dialog.grid()->viewMode(), QListView::IconMode);
    QCOMPARE(dialog.grid()->selectionMode(), QAbstractItemView::MultiSelection);

    // The first category opens 100 ms later, with the cancel button focused.
    QVERIFY(dialog.grid()->count() == 0 && !dialog.sideBar()->group()->button(0)->isChecked());
    openFirstCategory(dialog);
    QVERIFY(dialog.sideBar()->group()->button(0)->isChecked());
    QTRY_COMPARE(dialog.focusWidget(), dialog.cancelButton());
}

// fixedIds holds the category ids of the buttons above the divider, in order from the top. Photo
// dialogs have two of them and media dialogs four; the folder buttons follow.
void TestFileSelectDialog::sideBar_data()
{
    QTest::addColumn<int>("fontHeight");
    QTest::addColumn<int>("fileKind");
    QTest::addColumn<int>("folderCount");
    QTest::addColumn<QList<int>>("fixedIds");

    QTest::newRow("photos, 20") << 20 << 0 << 3 << QList<int> { 1, 4 };
    QTest::newRow("media, 22") << 22 << 1 << 3 << QList<int> { 0, 1, 2, 4 };
    QTest::newRow("media, 20, scroll bar") << 20 << 1 << 14 << QList<int> { 0, 1, 2, 4 };
}

void TestFileSelectDialog::sideBar()
{
    QFETCH(int, fontHeight);
    QFETCH(int, fileKind);
    QFETCH(int, folderCount);
    QFETCH(QList<int>, fixedIds);

    Album album;
    // Case-sensitive name order: capitals first.
    QStringList folders { QStringLiteral("B"), QStringLiteral("a"), QStringLiteral("A") };
    // For 14 folders this adds f03 to f13, eleven names besides the three above. The leading zero
    // keeps their name order equal to their number order.
    for (int i = 3; i < folderCount; ++i)
        folders << QStringLiteral("f%1").arg(i, 2, 10, QLatin1Char('0'));
    for (const QString &folder : qAsConst(folders))
        QVERIFY(QDir(album.root()).mkdir(folder));
    QVERIFY(QFile(album.path(QStringLiteral("plain.jpg"))).open(QIODevice::WriteOnly)); // files get no button
    QStringList sortedFolders = folders;
    // QString compares by character code, which gives A, B, a, f03 and so on, the order expected
    // in the side bar.
    std::sort(sortedFolders.begin(), sortedFolders.end());

    const LineHeight font(fontHeight);
    FileSelectDialog dialog(album.folders(), nullptr, fileKind, 1);
    openFirstCategory(dialog);
    const int hc = fontHeight + 20;
    FileSelectSideBar *bar = dialog.sideBar();
    const int b = fixedIds.size();
    QCOMPARE(bar->fixedCount(), b);
    QCOMPARE(bar->buttonCount(), b + folderCount);

    const bool scrolling = bar->verticalScrollBar()->isVisible();
    // The limit of 10 only separates the data rows. With 14 folders the content is 18 * 40 + 4 =
    // 724 high, more than the 598 of the dialog; with 3 folders everything fits.
    QCOMPARE(scrolling, folderCount > 10);
    // Buttons start at x = 1, so one pixel comes off the width, and eight more when the scroll bar
    // is visible.
    const int width = bar->width() - (scrolling ? 9 : 1);
    for (int i = 0; i < bar->buttonCount(); ++i) {
        FolderButton *button = bar->button(i);
        QVERIFY(button);
        // All folder buttons share category id 6 and are told apart by folder name.
        QCOMPARE(button->categoryId(), i < b ? fixedIds.at(i) : 6);
        if (i >= b)
            QCOMPARE(button->folderName(), sortedFolders.at(i - b));
        // Folder buttons sit 4 pixels lower to leave room for the divider. In the row with height
        // 22, hc is 42 and b is 4: the divider lies at 4 * 42 + 1 = 169 and the first folder
        // button at 4 * 42 + 4 = 172.
        QCOMPARE(button->geometry(), QRect(1, i * hc + (i < b ? 0 : 4), width, hc));
        QVERIFY(button->isCheckable());
    }
    QCOMPARE(bar->divider()->geometry(), QRect(0, b * hc + 1, bar->width(), 1));
    QCOMPARE(bar->content()->minimumHeight(), (b + folderCount) * hc + 4);
}

void TestFileSelectDialog::missingAlbumRoot()
{
    Album album;
    // The path is set but the folder is never created. The dialog then has its four fixed buttons,
    // no folder buttons and the empty page.
    album.settings().setAlbumDir(album.path(QStringLiteral("missing")));
    FileSelectDialog dialog(album.folders(), nullptr, 1, 1);
    openFirstCategory(dialog);
    QCOMPARE(dialog.sideBar()->buttonCount(), 4);
    QCOMPARE(dialog.grid()->count(), 0);
    QCOMPARE(dialog.pages()->currentIndex(), 1);
    QCOMPARE(dialog.pages()->currentWidget()->findChild<QLabel *>(QStringLiteral("label_5"))->text(),
             QStringLiteral("暂无数据"));
    // Listing must not create the missing folder as a side effect.
    QVERIFY(!QFileInfo::exists(album.path(QStringLiteral("missing"))));
}

void TestFileSelectDialog::thumbnailsOnlyInWindow()
{
    Album album;
    // The age equals the index, so p00.jpg is the newest and row i shows file i in colourOf(i).
    for (int i = 0; i < 40; ++i)
        album.addFile(QStringLiteral("p%1.jpg").arg(i, 2, 10, QLatin1Char('0')), i, colourOf(i));
    FileSelectDialog dialog(album.folders(), nullptr, 0, 1);
    // The spy is attached before the dialog is shown, so that the first window requested by the
    // grid is recorded too.
    QSignalSpy windows(dialog.grid(), &LazyFileBrowseListWidget::toLoadIconSignal);
    openFirstCategory(dialog);
    QTRY_VERIFY(dialog.grid()->items().at(0)->thumbnailLoaded);
    // The dialog has a WaitingBox child while thumbnails load; once it is gone, the set of loaded
    // rows no longer changes.
    QTRY_VERIFY(!dialog.findChild<WaitingBox *>());
    QVERIFY(!windows.isEmpty());
    const int first = windows.last().at(0).toInt();
    const int last = windows.last().at(1).toInt();
    // If the window reached row 39, no row would remain to show that loading stops at its end.
    QVERIFY2(last < 39, "the window must leave rows out");

    const QList<LazyFileObjItem *> items = dialog.grid()->items();
    for (int row = 0; row < items.size(); ++row) {
        const bool inside = row >= first && row <= last;
        QCOMPARE(items.at(row)->thumbnailLoaded, inside);
        if (inside) {
            const QImage &picture = items.at(row)->thumbnail;
            QVERIFY(sameColour(picture.pixelColor(picture.rect().center()), colourOf(row)));
        }
    }
}

void TestFileSelectDialog::burstLoadsLastWindowLater()
{
    Album album;
    for (int i = 0; i < 40; ++i)
        album.addFile(QStringLiteral("p%1.jpg").arg(i, 2, 10, QLatin1Char('0')), i, colourOf(i));
    FileSelectDialog dialog(album.folders(), nullptr, 0, 1);
    openFirstCategory(dialog);
    QTRY_VERIFY(dialog.grid()->items().at(0)->thumbnailLoaded);
    QTRY_VERIFY(!dialog.findChild<WaitingBox *>());

    QElapsedTimer sinceLast;
    // Three requests in quick succession, as fast scrolling would cause. Only the last, rows 30 to
    // 31, may load, and only after a pause.
    dialog.toDelLoadIconSignal(20, 22, 0);
    dialog.toDelLoadIconSignal(25, 26, 0);
    dialog.toDelLoadIconSignal(30, 31, 0);
    sinceLast.start();
    const QList<LazyFileObjItem *> items = dialog.grid()->items();
    QTRY_VERIFY(items.at(31)->thumbnailLoaded);
    // The clock starts after the third request, so it reads slightly less than the real delay; the
    // limit of 190 ms allows for that.
    QVERIFY(sinceLast.elapsed() >= 190);
    QVERIFY(items.at(30)->thumbnailLoaded);
    // Rows 20 to 22, 25 and 26 belong to the replaced requests, and 29 and 32 border the loaded
    // window on both sides. The check relies on the first visible window ending before row 20.
    for (int row : { 20, 21, 22, 25, 26, 29, 32 })
        QVERIFY2(!items.at(row)->thumbnailLoaded, qPrintable(QString::number(row)));

    // Ends past the list are clamped to its rows.
    dialog.toDelLoadIconSignal(38, 100, 0);
    QTRY_VERIFY(items.at(39)->thumbnailLoaded);
}

void TestFileSelectDialog::categoryClickDuringThumbnailsLeavesNoStalePicture()
{
    Album album;
    QStringList names;
    for (int i = 0; i < 12; ++i) {
        names << QStringLiteral("p%1.jpg").arg(i, 2, 10, QLatin1Char('0'));
        album.addFile(names.last(), i, colourOf(i));
    }
    // The favourites hold the same files in reverse order, so every row changes its file.
    QStringList reversed = names;
    std::reverse(reversed.begin(), reversed.end());
    album.addFavorites(reversed);

    FileSelectDialog dialog(album.folders(), nullptr, 0, 1);
    bool clicked = false;
    // After the first thumbnail of the photos, the favourites are opened from inside the loop's event pump.
    connect(dialog.grid()->model(), &QAbstractItemModel::dataChanged, &dialog, [&] {
        // Only a thumbnail of the photos, category 1, may trigger the click, and only once; the
        // favourites emit the same signal when their own pictures arrive.
        if (clicked || dialog.grid()->category() != 1)
            return;
        clicked = true;
        // The zero timer puts the click off until the loading loop next processes events, so it
        // does not run inside the signal handler.
        QTimer::singleShot(0, &dialog, [&] { dialog.sideBar()->group()->button(1)->click(); });
    });
    openFirstCategory(dialog);
    QTRY_VERIFY(clicked);
    QTRY_COMPARE(dialog.grid()->category(), 4);
    // The first wait covers the interrupted photo loop, the next one the first favourite picture,
    // and the last one the end of the favourites' own loading.
    QTRY_VERIFY(!dialog.findChild<WaitingBox *>());
    QTRY_VERIFY(dialog.grid()->items().at(0)->thumbnailLoaded);
    QTRY_VERIFY(!dialog.findChild<WaitingBox *>());

    const QList<LazyFileObjItem *> items = dialog.grid()->items();
    QCOMPARE(items.size(), 12);
    for (int row = 0; row < items.size(); ++row) {
        const LazyFileObjItem *item = items.at(row);
        QCOMPARE(item->filePath, album.path(reversed.at(row)));
        // Rows outside the visible window have no picture to compare.
        if (!item->thumbnailLoaded)
            continue;
        const int fileIndex = names.indexOf(reversed.at(row));
        // The expected colour comes from the file, not the row. Row 0 now holds p11.jpg with hue
        // 11 * 37 - 360 = 47; a picture left from the photos would have hue 0.
        QVERIFY2(sameColour(item->thumbnail.pixelColor(item->thumbnail.rect().center()), colourOf(fileIndex)),
                 qPrintable(reversed.at(row)));
    }
}

void TestFileSelectDialog::categoryClickDuringClearWaitListsOnce()
{
    Album album;
    album.addFiles({ QStringLiteral("a.jpg:1"), QStringLiteral("b.jpg:2"), QStringLiteral("c.jpg:3") });
    album.addFavorites({ QStringLiteral("b.jpg") });
    FileSelectDialog dialog(album.folders(), nullptr, 0, 1);
    openFirstCategory(dialog);
    // The favourites open while the photos wait out their 100 ms after clearing the grid.
    QTimer::singleShot(20, &dialog, [&] { dialog.openCategoryClickResponse(1); });
    // This call processes events while it waits, so the timer fires inside it at 20 ms and lists
    // the favourites. When the outer call resumes it must give up; otherwise a.jpg and c.jpg would
    // appear as well.
    dialog.openCategoryClickResponse(0);
    QCOMPARE(album.relative(listedPaths(dialog)), QStringList { QStringLiteral("b.jpg") });
    QCOMPARE(dialog.grid()->category(), 4);
}

void TestFileSelectDialog::closingDuringThumbnailsStopsTheLoop()
{
    Album album;
    for (int i = 0; i < 12; ++i)
        album.addFile(QStringLiteral("p%1.jpg").arg(i, 2, 10, QLatin1Char('0')), i, colourOf(i));
    FileSelectDialog dialog(album.folders(), nullptr, 0, 1);
    bool closed = false;
    // The first finished picture schedules the closing, which takes effect when the loading loop
    // processes events, in the middle of its work.
    connect(dialog.grid()->model(), &QAbstractItemModel::dataChanged, &dialog, [&] {
        if (!closed) {
            closed = true;
            QTimer::singleShot(0, &dialog, &QDialog::reject);
        }
    });
    openFirstCategory(dialog);
    QTRY_VERIFY(closed && !dialog.isVisible());
    QTRY_VERIFY(!dialog.findChild<WaitingBox *>());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    int loaded = 0;
    for (const LazyFileObjItem *item : dialog.grid()->items())
        loaded += item->thumbnailLoaded ? 1 : 0;
    // At least one picture is loaded because a picture triggers the closing; all 12 would mean
    // that the loop ran on to its end.
    QVERIFY2(loaded >= 1 && loaded < 12, qPrintable(QString::number(loaded)));
}

void TestFileSelectDialog::selectionAndSelectAll()
{
    Album album;
    album.addFiles({ QStringLiteral("a.jpg:1"), QStringLiteral("b.jpg:2"), QStringLiteral("c.jpg:3") });
    FileSelectDialog dialog(album.folders(), nullptr, 0, 1);
    openFirstCategory(dialog);
    LazyFileBrowseListWidget *grid = dialog.grid();
    QItemSelectionModel *selection = grid->selectionModel();
    // Row 2 is selected before row 0, so the expected paths are c.jpg, then a.jpg: the result
    // keeps the order of selection, not that of the rows.
    selection->select(grid->model()->index(2, 0), QItemSelectionModel::Select);
    selection->select(grid->model()->index(0, 0), QItemSelectionModel::Select);
    QCOMPARE(album.relative(dialog.selectedFilePaths()),
             (QStringList { QStringLiteral("c.jpg"), QStringLiteral("a.jpg") }));
    QCOMPARE(dialog.selectLabel()->text(), QStringLiteral("2"));
    QVERIFY(dialog.okButton()->isChecked());
    // The focus follows the selection, to OK when something is selected and back to cancel when
    // nothing is. It may arrive a little later, so it is polled.
    QTRY_COMPARE(dialog.focusWidget(), dialog.okButton());

    // With two rows already selected, the first click adds the missing one, and the second click
    // clears all three.
    dialog.selectAllButton()->click();
    QCOMPARE(grid->selectedCount(), 3);
    QCOMPARE(dialog.selectAllButton()->toolTip(), QStringLiteral("取消全选"));
    QCOMPARE(iconImage(dialog.selectAllButton()->icon()),
             iconImage(QIcon(QStringLiteral(":/browsing/ic_selectAll_check.svg"))));
    dialog.selectAllButton()->click();
    QCOMPARE(grid->selectedCount(), 0);
    QCOMPARE(dialog.selectLabel()->text(), QStringLiteral("0"));
    QVERIFY(!dialog.okButton()->isChecked());
    QTRY_COMPARE(dialog.focusWidget(), dialog.cancelButton());
    QCOMPARE(dialog.selectAllButton()->toolTip(), QStringLiteral("全选"));

    // Opening a category resets the toggle.
    dialog.selectAllButton()->click();
    // The button is checked just before this, so an unchecked button afterwards can only come from
    // opening the category.
    dialog.openCategoryClickResponse(1);
    QVERIFY(!dialog.selectAllButton()->isChecked());
    QCOMPARE(iconImage(dialog.selectAllButton()->icon()),
             iconImage(QIcon(QStringLiteral(":/browsing/ic_selectAll.svg"))));
}

void TestFileSelectDialog::singleModeSelectAllSelectsNothing()
{
    Album album;
    album.addFiles({ QStringLiteral("a.jpg:1"), QStringLiteral("b.jpg:2") });
    // The last argument sets the selection mode: 2 allows a single file, where the other tests
    // pass 1 for several.
    FileSelectDialog dialog(album.folders(), nullptr, 0, 2);
    openFirstCategory(dialog);
    QCOMPARE(dialog.grid()->selectionMode(), QAbstractItemView::SingleSelection);
    dialog.selectAllButton()->click();
    // The button still toggles and changes its tooltip and icon, although no row becomes selected.
    QVERIFY(dialog.selectAllButton()->isChecked());
    QCOMPARE(dialog.selectAllButton()->toolTip(), QStringLiteral("取消全选"));
    QCOMPARE(iconImage(dialog.selectAllButton()->icon()),
             iconImage(QIcon(QStringLiteral(":/browsing/ic_selectAll_check.svg"))));
    QCOMPARE(dialog.grid()->selectedCount(), 0);

    // OK closes the dialog as accepted even with nothing selected, so a caller has to expect an
    // empty list of paths.
    dialog.okButton()->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(dialog.selectedFilePaths().isEmpty());
}

QTEST_MAIN(TestFileSelectDialog)
#include "tst_fileselectdialog.moc"
