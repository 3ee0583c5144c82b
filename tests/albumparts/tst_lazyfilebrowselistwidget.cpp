/*
 * Checks the thumbnail grid from the bottom up: the model's roles and row handling, the delegate's
 * geometry and painted pixels, then the widget that joins them. Most widget tests go through a
 * fixture that shows a grid of known size and sends hover events to its viewport, because the
 * hover buttons act on the row last hovered. Painting is tested without a window by rendering one
 * cell into an image and sampling colours at the offsets the delegate reports. Toggles are
 * followed from the button click to the record, the store and the emitted signal.
 */
#include "albumparts/lazyfilebrowsedelegate.h"
#include "albumparts/lazyfilebrowselistwidget.h"
#include "albumparts/lazyfileobjitem.h"
#include "albumparts/lazyfileobjmodel.h"
#include "base/favoritejson.h"
#include "base/markjson.h"
#include "widgets/svgbuttons.h"

#include <QApplication>
#include <QHoverEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

namespace {
// Builds a record for insertItem; the tests hand it over and do not delete it themselves. With
// needsDownload set there is no local file yet, so the file path and the thumbnail path copied
// from it stay empty and only the remote URL locates the picture.
LazyFileObjItem *makeItem(const QString &name, bool favorite = false, bool marked = false, bool needsDownload = false)
{
    auto *item = new LazyFileObjItem;
    item->fileName = name;
    item->filePath = needsDownload ? QString() : QStringLiteral("/album/") + name;
    item->thumbnailPath = item->filePath;
    item->remoteUrl = QStringLiteral("ftp://127.0.0.1/pic/") + name;
    item->favorite = favorite;
    item->marked = marked;
    item->needsDownload = needsDownload;
    return item;
}

// A grid of a fixed size, shown, with its own favourites and marks stores.
struct GridFixture {
    // The stores are declared before the grid because members are destroyed in reverse order: the
    // grid, which is given their addresses, goes first.
    FavoriteJson favorites;
    MarkJson marks;
    LazyFileBrowseListWidget grid;

    explicit GridFixture(int rows = 0)
    {
        grid.setStores(&favorites, &marks);
        grid.setSpacing(0);
        grid.setViewMode(QListView::IconMode);
        grid.setResizeMode(QListView::Adjust);
        grid.setMovement(QListView::Static);
        // At scale 1.0 a cell is 172x153, so 556x316 holds three columns and two rows. The spare
        // 40 pixels leave room for a scroll bar but not for a fourth column.
        grid.resize(3 * 172 + 40, 2 * 153 + 10);
        for (int i = 0; i < rows; ++i)
            grid.insertItem(i, makeItem(QStringLiteral("IMG%1.jpg").arg(i)));
        grid.show();
        if (!QTest::qWaitForWindowExposed(&grid))
            qWarning("grid window not exposed");
        // Lets pending resize and layout events run, so that the cell positions the tests ask for
        // are settled.
        QCoreApplication::processEvents();
    }

    void hover(int row)
    {
        const QRect cell = grid.visualRect(grid.model()->index(row));
        hoverAt(cell.center());
    }
    // The event is sent, not posted, so the grid has handled it by the time this returns and the
    // caller can check the result at once.
    void hoverAt(const QPoint &pos)
    {
        QHoverEvent event(QEvent::HoverMove, pos, pos);
        QApplication::sendEvent(grid.viewport(), &event);
    }
};

// Paints one cell through the delegate onto a dark background.
QImage paintCell(LazyFileBrowseDelegate &delegate, LazyFileObjModel &model, int row, QStyle::State state)
{
    QImage image(delegate.cellSize(), QImage::Format_ARGB32);
    // The black fill makes it possible to tell a light badge from a place where none was painted.
    image.fill(Qt::black);
    QPainter painter(&image);
    QStyleOptionViewItem option;
    option.rect = QRect(QPoint(0, 0), delegate.cellSize());
    option.state = state;
    delegate.paint(&painter, option, model.index(row));
    return image;
}

// Takes the offset of a badge place, skips a margin of 2 and goes half the badge further. For the
// mark place at scale 1.0 this is 134 + 2 + 9 = 145 across and 100 + 2 + 9 = 111 down.
QColor badgeCentre(const QImage &cell, int x, int y, int size)
{
    return cell.pixelColor(x + 2 + size / 2, y + 2 + size / 2);
}

// Green has to lie between 78 and 136 here and above 170 for yellow, so no colour can count as
// both.
bool isOrange(const QColor &c)
{
    return c.red() > 230 && qAbs(c.green() - 107) < 30 && c.blue() < 40;
}
bool isYellow(const QColor &c)
{
    return c.red() > 230 && c.green() > 170 && c.blue() < 60;
}
} // namespace

class TestLazyFileBrowseListWidget : public QObject {
    Q_OBJECT
private slots:
    // The spy on itemClicked can record the record pointer only when its type is known to the
    // meta-object system.
    void initTestCase() { qRegisterMetaType<LazyFileObjItem *>(); }
    void modelRoles();
    void modelRejectsBadIndexesAndRoles();
    void insertAndRemoveClamp();
    void removedRecordsStayValidUntilCleared();
    void thumbnailsByRowAndPath();
    void selectedItemsCarryRows();
    void delegateGeometry_data();
    void delegateGeometry();
    void paintedBadges_data();
    void paintedBadges();
    void videoBadgeOnlyForLowerCaseSuffix();
    void loadWindowBeforeColumnsIsEmpty();
    void loadWindowFollowsScrolling();
    void hoverStripRules();
    void favouriteToggleInFavouritesCategoryRemovesRow();
    void favouriteToggleElsewhereKeepsRow();
    void markToggleWritesStore();
    void downloadButtonEmitsRowNameAndUrl();
    void selectModesSetCheckBoxes();
};

void TestLazyFileBrowseListWidget::modelRoles()
{
    LazyFileObjModel model;
    model.insertItem(0, makeItem(QStringLiteral("a.jpg"), true, false));
    const QModelIndex index = model.index(0);
    QCOMPARE(model.data(index, LazyFileObjModel::FileNameRole).toString(), QStringLiteral("a.jpg"));
    QCOMPARE(model.data(index, LazyFileObjModel::FavoriteRole).toBool(), true);
    QCOMPARE(model.data(index, LazyFileObjModel::ThumbnailLoadedRole).toBool(), false);

    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::red);
    QVERIFY(model.setData(index, image, LazyFileObjModel::ThumbnailRole));
    QCOMPARE(model.data(index, LazyFileObjModel::ThumbnailRole).value<QImage>().size(), QSize(4, 3));
    // A value that is not an image is still accepted: setData returns true and the role then holds
    // a null image, with a change signal like that of a real one.
    QVERIFY(model.setData(index, QStringLiteral("not an image"), LazyFileObjModel::Image2Role));
    QVERIFY(model.data(index, LazyFileObjModel::Image2Role).value<QImage>().isNull());
    QCOMPARE(changed.count(), 2);

    // The load id is stored quietly.
    QVERIFY(model.setData(index, qint64(1) << 40, LazyFileObjModel::LoadIdRole));
    QCOMPARE(model.data(index, LazyFileObjModel::LoadIdRole).toLongLong(), qint64(1) << 40);
    QCOMPARE(changed.count(), 2);
}

void TestLazyFileBrowseListWidget::modelRejectsBadIndexesAndRoles()
{
    LazyFileObjModel model;
    model.insertItem(0, makeItem(QStringLiteral("a.jpg")));
    QVERIFY(!model.data(QModelIndex(), LazyFileObjModel::FilePathRole).isValid());
    QVERIFY(!model.data(model.index(0), Qt::DisplayRole).isValid());
    // 10010 and 9999 are numbers the model does not serve: reading gives an invalid variant and
    // writing returns false.
    QVERIFY(!model.data(model.index(0), 10010).isValid());
    QVERIFY(!model.setData(model.index(0), true, 9999));
    QVERIFY(!model.setData(QModelIndex(), true, LazyFileObjModel::FavoriteRole));
    QCOMPARE(model.items().first()->favorite, false);
}

void TestLazyFileBrowseListWidget::insertAndRemoveClamp()
{
    LazyFileObjModel model;
    model.removeItemAt(0); // empty: nothing
    // Rows out of range are pulled to the nearest end. -5 puts b first, 99 appends c and 0 puts a
    // in front, giving a, b, c. The null record is ignored, so the count stays 3.
    model.insertItem(-5, makeItem(QStringLiteral("b.jpg")));
    model.insertItem(99, makeItem(QStringLiteral("c.jpg")));
    model.insertItem(0, makeItem(QStringLiteral("a.jpg")));
    model.insertItem(1, nullptr);
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(model.itemAt(0)->fileName, QStringLiteral("a.jpg"));
    QCOMPARE(model.itemAt(2)->fileName, QStringLiteral("c.jpg"));
    // Removal clamps as well: 42 takes the last row, c, and -1 takes the first, a, which leaves
    // only b. A caller with a wrong row therefore loses a real row unless the model is empty.
    model.removeItemAt(42);
    QCOMPARE(model.itemAt(model.rowCount() - 1)->fileName, QStringLiteral("b.jpg"));
    model.removeItemAt(-1);
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.itemAt(0)->fileName, QStringLiteral("b.jpg"));
    QCOMPARE(model.setCheckModeAll(true), 1);
    QVERIFY(model.itemAt(0)->checkMode);
}

// Callers may hold the pointers from selectedItems while they remove rows, so a removed record has
// to outlive its row. No record is read after clearItems.
void TestLazyFileBrowseListWidget::removedRecordsStayValidUntilCleared()
{
    GridFixture f(4);
    f.grid.selectionModel()->select(f.grid.model()->index(1), QItemSelectionModel::Select);
    f.grid.selectionModel()->select(f.grid.model()->index(2), QItemSelectionModel::Select);
    const QList<LazyFileObjItem *> selected = f.grid.selectedItems();
    QStringList removed;
    for (LazyFileObjItem *item : selected) {
        // Removing by path keeps the loop independent of row numbers: once IMG1 is gone, IMG2 has
        // moved from row 2 to row 1.
        f.grid.removeItemByPath(item->filePath);
        removed << item->fileName; // read after its row is gone
    }
    QCOMPARE(removed, (QStringList { QStringLiteral("IMG1.jpg"), QStringLiteral("IMG2.jpg") }));
    QCOMPARE(f.grid.count(), 2);
    f.grid.removeItemByPath(QStringLiteral("/nowhere.jpg"));
    QCOMPARE(f.grid.count(), 2);
    f.grid.clearItems();
    QCOMPARE(f.grid.count(), 0);
    QCOMPARE(f.grid.hoveredRow(), -1);
}

void TestLazyFileBrowseListWidget::thumbnailsByRowAndPath()
{
    GridFixture f(3);
    QImage image(f.grid.thumbnailSize(), QImage::Format_RGB32);
    image.fill(Qt::green);
    f.grid.setThumbnailAt(0, image);
    f.grid.setThumbnailByPath(QStringLiteral("/album/IMG2.jpg"), image);
    // A path that matches no row changes nothing; row 1 is checked below to be still without a
    // thumbnail.
    f.grid.setThumbnailByPath(QStringLiteral("/album/none.jpg"), image);
    // The list holds pointers to the live records, so the changes made through the grid further
    // down show up in it without fetching it again.
    const QList<LazyFileObjItem *> items = f.grid.items();
    QVERIFY(items[0]->thumbnailLoaded && !items[0]->thumbnail.isNull());
    QVERIFY(!items[1]->thumbnailLoaded && items[1]->thumbnail.isNull());
    QVERIFY(items[2]->thumbnailLoaded);

    f.grid.setItemPath(1, QStringLiteral("/album/moved.jpg"));
    QCOMPARE(items[1]->filePath, QStringLiteral("/album/moved.jpg"));
    items[1]->needsDownload = true;
    f.grid.markDownloaded(1);
    QVERIFY(!items[1]->needsDownload);
    items[2]->loadId = 77;
    QCOMPARE(f.grid.loadIdAt(2), qint64(77));
    // A row past the end gives 0 instead of failing, so 0 cannot be told apart from a record whose
    // load id is 0.
    QCOMPARE(f.grid.loadIdAt(9), qint64(0));
}

void TestLazyFileBrowseListWidget::selectedItemsCarryRows()
{
    GridFixture f(5);
    // Mode 1 comes first because it clears the selection and switches to multiple selection.
    f.grid.setSelectMode(1);
    QSignalSpy changed(&f.grid, &LazyFileBrowseListWidget::SelectionChanged);
    f.grid.selectionModel()->select(f.grid.model()->index(3), QItemSelectionModel::Select);
    f.grid.selectionModel()->select(f.grid.model()->index(1), QItemSelectionModel::Select);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(f.grid.selectedCount(), 2);
    const QList<LazyFileObjItem *> selected = f.grid.selectedItems();
    QCOMPARE(selected.size(), 2);
    // The records come in the order they were selected, 3 before 1, not sorted by row. Code that
    // depends on row order has to sort them by the row field.
    QCOMPARE(selected[0]->row, 3);
    QCOMPARE(selected[1]->row, 1);

    QSignalSpy clicked(&f.grid, &LazyFileBrowseListWidget::itemClicked);
    f.grid.emitItemClicked(f.grid.model()->index(4));
    // An invalid index still emits itemClicked, with a null record, so receivers have to check the
    // pointer before using it.
    f.grid.emitItemClicked(QModelIndex());
    QCOMPARE(clicked.count(), 2);
    QCOMPARE(clicked[0][0].value<LazyFileObjItem *>(), f.grid.items()[4]);
    QCOMPARE(clicked[1][0].value<LazyFileObjItem *>(), static_cast<LazyFileObjItem *>(nullptr));
}

void TestLazyFileBrowseListWidget::delegateGeometry_data()
{
    QTest::addColumn<float>("scale");
    QTest::addColumn<QSize>("thumb");
    QTest::addColumn<QSize>("cell");
    QTest::addColumn<QList<int>>("offsets"); // check x, check y, favourite x, y, mark x, y, badge
    // The cell is 12 pixels wider than the thumbnail at both scales (160 + 12 and 240 + 12), and
    // the upper check offset stays at 14. The badge and the distance between the two badge places
    // do scale: 18 to 27, and 26 to 39.
    QTest::newRow("1.0") << 1.0f << QSize(160, 120) << QSize(172, 153)
                         << QList<int> { 142, 14, 108, 100, 134, 100, 18 };
    QTest::newRow("1.5") << 1.5f << QSize(240, 180) << QSize(252, 221)
                         << QList<int> { 210, 14, 162, 151, 201, 151, 27 };
}

void TestLazyFileBrowseListWidget::delegateGeometry()
{
    QFETCH(float, scale);
    QFETCH(QSize, thumb);
    QFETCH(QSize, cell);
    QFETCH(QList<int>, offsets);
    LazyFileBrowseDelegate delegate;
    delegate.setScale(scale);
    QCOMPARE(delegate.thumbnailSize(), thumb);
    QCOMPARE(delegate.sizeHint(QStyleOptionViewItem(), QModelIndex()), cell);
    const QList<int> actual { delegate.checkOffsetX(),    delegate.checkOffsetY(), delegate.favoriteOffsetX(),
                              delegate.favoriteOffsetY(), delegate.markOffsetX(),  delegate.markOffsetY(),
                              delegate.badgeSize() };
    QCOMPARE(actual, offsets);

    GridFixture f;
    f.grid.setScale(scale);
    QCOMPARE(f.grid.thumbnailSize(), thumb);
    // The strip is a badge plus 4 scaled pixels high and reaches from the favourite place over the
    // mark place. At 1.0 that is 18 + 4 = 22 high and 26 + 22 = 48 wide; at 1.5 it is 33 high and
    // 39 + 33 = 72 wide.
    const int d = int(delegate.badgeSize() + scale * 4);
    QCOMPARE(f.grid.hoverStrip()->size(), QSize(delegate.markOffsetX() - delegate.favoriteOffsetX() + d, d));
}

void TestLazyFileBrowseListWidget::paintedBadges_data()
{
    QTest::addColumn<bool>("favorite");
    QTest::addColumn<bool>("marked");
    QTest::addColumn<bool>("needsDownload");
    QTest::addColumn<QString>("right"); // what the right-hand badge place shows
    QTest::addColumn<QString>("left"); // and the place 26 px to its left
    // A single badge takes the right-hand place whichever it is. With both, the mark keeps that
    // place and the favourite moves to the left one.
    QTest::newRow("favourite alone") << true << false << false << "yellow"
                                     << "none";
    QTest::newRow("mark alone") << false << true << false << "orange"
                                << "none";
    QTest::newRow("mark and favourite") << true << true << false << "orange"
                                        << "yellow";
    QTest::newRow("download hides the others") << true << true << true << "white"
                                               << "none";
}

void TestLazyFileBrowseListWidget::paintedBadges()
{
    QFETCH(bool, favorite);
    QFETCH(bool, marked);
    QFETCH(bool, needsDownload);
    QFETCH(QString, right);
    QFETCH(QString, left);
    LazyFileBrowseDelegate delegate;
    LazyFileObjModel model;
    model.insertItem(0, makeItem(QStringLiteral("a.jpg"), favorite, marked, needsDownload));
    const QImage cell = paintCell(delegate, model, 0, QStyle::State_None);
    const int size = delegate.badgeSize();
    const QColor rightColour = badgeCentre(cell, delegate.markOffsetX(), delegate.markOffsetY(), size);
    const QColor leftColour = badgeCentre(cell, delegate.favoriteOffsetX(), delegate.favoriteOffsetY(), size);
    QCOMPARE(delegate.markOffsetX() - delegate.favoriteOffsetX(), 26);
    // Orange and yellow are tested before white, and whatever matches none of the three counts as
    // no badge.
    auto kind = [](const QColor &c) {
        if (isOrange(c))
            return QStringLiteral("orange");
        if (isYellow(c))
            return QStringLiteral("yellow");
        if (c.red() > 200 && c.green() > 200 && c.blue() > 200)
            return QStringLiteral("white");
        return QStringLiteral("none");
    };
    QCOMPARE(kind(rightColour), right);
    QCOMPARE(kind(leftColour), left);

    // A selected cell shows the checked box even without check mode; an unselected one shows none.
    const QPoint checkInside(delegate.checkOffsetX() + 4, delegate.checkOffsetY() + 4);
    QVERIFY(!isOrange(cell.pixelColor(checkInside)));
    const QImage selected = paintCell(delegate, model, 0, QStyle::State_Selected);
    QVERIFY(isOrange(selected.pixelColor(checkInside)));
}

void TestLazyFileBrowseListWidget::videoBadgeOnlyForLowerCaseSuffix()
{
    LazyFileBrowseDelegate delegate;
    LazyFileObjModel model;
    model.insertItem(0, makeItem(QStringLiteral("VIDEO1.mp4")));
    model.insertItem(1, makeItem(QStringLiteral("VIDEO2.MP4")));
    model.insertItem(2, makeItem(QStringLiteral("KTR3.ktr")));
    // The thumbnail starts 6 pixels inside the cell, so half of 160x120 further on is its middle.
    // Two more to the right gives (88, 66).
    const QPoint centre(6 + 80 + 2, 6 + 60); // inside the badge's white triangle
    auto brightAtCentre = [&](int row) {
        return paintCell(delegate, model, row, QStyle::State_None).pixelColor(centre).lightness() > 200;
    };
    QVERIFY(brightAtCentre(0));
    // The suffix comparison is case sensitive: ".MP4" gets no badge, while ".mp4" and ".ktr" do.
    QVERIFY(!brightAtCentre(1));
    QVERIFY(brightAtCentre(2));
}

// A grid that has not been shown or filled still answers a refresh with one signal, and its three
// numbers are all 0.
void TestLazyFileBrowseListWidget::loadWindowBeforeColumnsIsEmpty()
{
    LazyFileBrowseListWidget grid;
    QSignalSpy window(&grid, &LazyFileBrowseListWidget::toLoadIconSignal);
    grid.refreshLoadWindow();
    QCOMPARE(window.count(), 1);
    QCOMPARE(window[0], (QList<QVariant> { 0, 0, 0 }));
}

void TestLazyFileBrowseListWidget::loadWindowFollowsScrolling()
{
    GridFixture f(60);
    // The load window counts in items per grid row, so the three columns have to be established
    // before any window is compared.
    QCOMPARE(f.grid.updateColumnCount(), 3);
    QSignalSpy window(&f.grid, &LazyFileBrowseListWidget::toLoadIconSignal);
    const int h = 153;
    const int c = 3;
    const int viewHeight = f.grid.height();
    // Repeats the window formula: start one cell height above the scroll position, count whole
    // rows and multiply by the columns. The first value is one item lower still but not below 0;
    // the second covers one and a half grid heights from that start; the third is the whole rows
    // of a page times the columns. All divisions drop the remainder. At position 0 and height 316
    // the first two are 0 and 3 * (474 / 153) = 9.
    auto expected = [&](int pos) {
        const int a = qMax(0, pos - h);
        return QList<QVariant> { qMax(0, c * (a / h) - 1), c * (int(viewHeight * 1.5 + a) / h),
                                 (f.grid.verticalScrollBar()->pageStep() / h) * c };
    };
    f.grid.refreshLoadWindow();
    // takeLast also removes the signal from the spy, so the counts below include only what later
    // steps emit.
    QCOMPARE(window.takeLast(), expected(0));

    QScrollBar *bar = f.grid.verticalScrollBar();
    QVERIFY(bar->maximum() > 3 * h);
    bar->setValue(3 * h + 10);
    QCOMPARE(window.count(), 1);
    QCOMPARE(window.takeLast(), expected(3 * h + 10));
    // 3 * 153 + 10 = 469, less one cell is 316, and 316 / 153 gives 2 whole rows, so the first
    // item is 3 * 2 - 1 = 5.
    QCOMPARE(expected(3 * h + 10)[0].toInt(), 5);

    // Dragging: nothing until the slider is released.
    bar->setSliderDown(true);
    bar->setValue(6 * h);
    bar->setValue(7 * h);
    QCOMPARE(window.count(), 0);
    // Two moves while the slider was down end in a single signal, computed for the final position
    // only. This spares loading thumbnails that are merely dragged past.
    bar->setSliderDown(false);
    QCOMPARE(window.count(), 1);
    QCOMPARE(window.takeLast(), expected(7 * h));
}

void TestLazyFileBrowseListWidget::hoverStripRules()
{
    GridFixture f(3);
    // The flag is set on the record before hovering, since the strip takes the button's checked
    // state and tooltip from the hovered row.
    f.grid.items()[1]->favorite = true;
    f.hover(1);
    QCOMPARE(f.grid.hoveredRow(), 1);
    QVERIFY(f.grid.hoverStrip()->isVisible());
    QVERIFY(f.grid.favoriteButton()->isChecked());
    QCOMPARE(f.grid.favoriteButton()->toolTip(), QStringLiteral("取消收藏"));
    QCOMPARE(f.grid.markButton()->toolTip(), QStringLiteral("标记"));
    const QRect cell = f.grid.visualRect(f.grid.model()->index(1));
    // (108, 100) is the delegate's favourite offset at scale 1.0, which lays the strip over the
    // painted badges.
    QCOMPARE(f.grid.hoverStrip()->pos(), cell.topLeft() + QPoint(108, 100));

    // Empty space hides it.
    f.hoverAt(QPoint(f.grid.viewport()->width() - 2, f.grid.viewport()->height() - 2));
    QCOMPARE(f.grid.hoveredRow(), -1);
    QVERIFY(!f.grid.hoverStrip()->isVisible());

    // Camera category: a downloaded file shows nothing, one to download shows the download button.
    f.grid.setCategory(5);
    f.grid.items()[2]->needsDownload = true;
    f.hover(0);
    QCOMPARE(f.grid.hoveredRow(), -1);
    QVERIFY(!f.grid.hoverStrip()->isVisible());
    f.hover(2);
    QCOMPARE(f.grid.hoveredRow(), 2);
    QVERIFY(f.grid.hoverStrip()->isVisible());
    QVERIFY(f.grid.downloadButton()->isVisible());
    QVERIFY(!f.grid.favoriteButton()->isVisible());

    // Mode 1 tracks without showing, mode 2 does not track.
    f.grid.setCategory(0);
    // Hides what the download hover left behind, so the row reported next comes from the new
    // hover.
    f.grid.hideHoverButtons();
    f.grid.setSelectMode(1);
    f.hover(0);
    QCOMPARE(f.grid.hoveredRow(), 0);
    QVERIFY(!f.grid.hoverStrip()->isVisible());
    // Mode 2 ignores the hover that follows, so row 0 from the check above must not linger.
    f.grid.hideHoverButtons();
    f.grid.setSelectMode(2);
    f.hover(0);
    QCOMPARE(f.grid.hoveredRow(), -1);
}

void TestLazyFileBrowseListWidget::favouriteToggleInFavouritesCategoryRemovesRow()
{
    GridFixture f;
    for (int i = 0; i < 3; ++i) {
        LazyFileObjItem *item = makeItem(QStringLiteral("F%1.jpg").arg(i), true);
        // The store and the record's flag are set together, so that they agree before the click.
        f.favorites.add(item->filePath);
        f.grid.insertItem(i, item);
    }
    f.grid.setCategory(4);
    QSignalSpy changed(&f.grid, &LazyFileBrowseListWidget::favoriteChanged);
    f.hover(1);
    QVERIFY(f.grid.favoriteButton()->isChecked());
    f.grid.favoriteButton()->click();
    QCOMPARE(changed.count(), 1);
    // Three favourites less the clicked one leaves 2, which is the number the signal carries.
    QCOMPARE(changed[0][0].toInt(), 2);
    QCOMPARE(f.grid.count(), 2);
    QVERIFY(!f.favorites.contains(QStringLiteral("/album/F1.jpg")));
    // The hovered row itself was removed, so the strip has to go too; otherwise its buttons would
    // act on the record that moved up into row 1.
    QCOMPARE(f.grid.hoveredRow(), -1);
    QVERIFY(!f.grid.hoverStrip()->isVisible());
}

// Outside category 4 losing the flag does not remove the row, so the strip stays up and the same
// button can be clicked twice in a row without a new hover.
void TestLazyFileBrowseListWidget::favouriteToggleElsewhereKeepsRow()
{
    GridFixture f(2);
    QSignalSpy changed(&f.grid, &LazyFileBrowseListWidget::favoriteChanged);
    f.hover(0);
    f.grid.favoriteButton()->click();
    QVERIFY(f.favorites.contains(QStringLiteral("/album/IMG0.jpg")));
    QVERIFY(f.grid.items()[0]->favorite);
    QCOMPARE(f.grid.favoriteButton()->toolTip(), QStringLiteral("取消收藏"));
    f.grid.favoriteButton()->click();
    QCOMPARE(f.grid.count(), 2);
    QVERIFY(!f.grid.items()[0]->favorite);
    QCOMPARE(changed.count(), 2);
    // The second click takes out the only favourite, so the signal reports 0.
    QCOMPARE(changed[1][0].toInt(), 0);
}

void TestLazyFileBrowseListWidget::markToggleWritesStore()
{
    GridFixture f(2);
    f.hover(1);
    f.grid.markButton()->click();
    // Marks are stored by file path, and the record's own flag has to follow the store in the same
    // click.
    QVERIFY(f.marks.contains(QStringLiteral("/album/IMG1.jpg")));
    QVERIFY(f.grid.items()[1]->marked);
    QCOMPARE(f.grid.markButton()->toolTip(), QStringLiteral("取消标记"));
    f.grid.markButton()->click();
    QCOMPARE(f.marks.count(), 0);
}

// The record to download has no local path, so the signal carries the row, the file name and the
// remote URL. The hover comes first because the button acts on the hovered row.
void TestLazyFileBrowseListWidget::downloadButtonEmitsRowNameAndUrl()
{
    GridFixture f;
    f.grid.insertItem(0, makeItem(QStringLiteral("IMG_1.jpg")));
    f.grid.insertItem(1, makeItem(QStringLiteral("IMG_2.jpg"), false, false, true));
    f.grid.setCategory(5);
    QSignalSpy down(&f.grid, &LazyFileBrowseListWidget::toDownSingleFile);
    f.hover(1);
    f.grid.downloadButton()->click();
    QCOMPARE(down.count(), 1);
    QCOMPARE(down[0],
             (QList<QVariant> { 1, QStringLiteral("IMG_2.jpg"), QStringLiteral("ftp://127.0.0.1/pic/IMG_2.jpg") }));
}

void TestLazyFileBrowseListWidget::selectModesSetCheckBoxes()
{
    GridFixture f(3);
    f.grid.selectionModel()->select(f.grid.model()->index(0), QItemSelectionModel::Select);
    f.grid.setSelectMode(1);
    // Entering mode 1 drops the earlier selection, so selecting starts from nothing.
    QCOMPARE(f.grid.selectedCount(), 0);
    QCOMPARE(f.grid.selectionMode(), QAbstractItemView::MultiSelection);
    QVERIFY(f.grid.items()[2]->checkMode);
    // Mode 2 keeps the check boxes but allows one selected cell at a time; mode 0 takes the boxes
    // away again.
    f.grid.setSelectMode(2);
    QCOMPARE(f.grid.selectionMode(), QAbstractItemView::SingleSelection);
    QVERIFY(f.grid.items()[0]->checkMode);
    f.grid.setSelectMode(0);
    QVERIFY(!f.grid.items()[1]->checkMode);
}

// The test class is declared in a .cpp file, so its moc code has to be included here at the end
// for the program to link.
QTEST_MAIN(TestLazyFileBrowseListWidget)
#include "tst_lazyfilebrowselistwidget.moc"
