/*
 * Exercises the thumbnail list widget together with its model and its delegate. The geometry and
 * numbering tests let the delegate paint single rows into an off-screen image, then compare pixels
 * with a reference drawing or with computed coordinates. The other tests change the list or the
 * bare model and read the outcome back through the model's roles and through signal spies. The
 * painting helpers have to agree on image size, background and font, because number bands are
 * compared pixel by pixel. Spies that carry item pointers depend on the registration done in
 * initTestCase().
 */
#include "pdf/pdfthumbnaillistwidget.h"
#include "widgets/materialscrollbar.h"

#include <QAbstractItemModelTester>
#include <QPainter>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>

namespace {

// Colours are matched exactly in the pixel scans, so the background must stay different from both
// outline colours, from the white card and from the red test image.
const QColor background(10, 20, 30);
const QColor orange(255, 107, 0);
const QColor grey(72, 72, 72);

// Allocates the item for an immediate addItem(); the tests never delete it afterwards. Without an
// image argument the item holds a null QImage, which lets updateReachesFirstNameOnly() tell
// untouched rows from updated ones.
PdfThumbnailItem *entry(const QString &name, const QImage &image = QImage())
{
    return new PdfThumbnailItem { image, name };
}

QStringList pageNames(const PdfThumbnailListWidget &list)
{
    QStringList names;
    for (int row = 0; row < list.count(); ++row)
        names << list.model()->index(row, 0).data(PdfThumbnailModel::PageNameRole).toString();
    return names;
}

QFont testFont()
{
    QFont font;
    font.setPixelSize(14);
    return font;
}

// One row painted by the list's delegate over a plain background.
QImage paintRow(const PdfThumbnailListWidget &list, int row, const QRect &rect, bool selected)
{
    // The image reaches past the row on the right and below, so paint outside the card can be
    // seen. For x = 3 and width 250, right() is 252 and the image is 272 wide, which leaves 19
    // columns beyond the row.
    QImage image(rect.right() + 20, rect.bottom() + 20, QImage::Format_RGB32);
    image.fill(background);
    QStyleOptionViewItem option;
    option.rect = rect;
    option.state = QStyle::State_Enabled | (selected ? QStyle::State_Selected : QStyle::State_None);
    QPainter painter(&image);
    // The font goes on the painter and not into the option. expectedNumberBand() does the same,
    // and both must use the same font for the glyph pixels to match.
    painter.setFont(testFont());
    list.itemDelegate()->paint(&painter, option, list.model()->index(row, 0));
    return image;
}

// The band above the card, where only the page number is painted.
QImage numberBand(const QImage &image, const QRect &rect)
{
    // The card's outline starts 25 rows below the top of the row, so a band of 24 rows (0 to 23)
    // stops just above it and is the same whatever the card shows.
    return image.copy(rect.x(), rect.y(), rect.width(), 24);
}

// Draws the reference by hand, with the pen colour and text box the delegate is expected to use.
// The box covers rows 6 to 45 of the list row and centres the text near row 26, so the cropped
// band holds just the upper part of the digits.
QImage expectedNumberBand(const QString &number, const QRect &rect)
{
    QImage image(rect.right() + 20, rect.bottom() + 20, QImage::Format_RGB32);
    image.fill(background);
    QPainter painter(&image);
    painter.setFont(testFont());
    painter.setPen(QColor(152, 152, 152));
    const QRect r = rect.adjusted(1, 1, -1, -1);
    painter.drawText(QRect(r.x(), r.y() + 5, r.width(), 40), Qt::AlignLeft | Qt::AlignVCenter, number);
    painter.end();
    return numberBand(image, rect);
}

// Positions along one line of the image (a row for Qt::Horizontal, else a column) where the pixel has the colour.
QList<int> positionsOf(const QImage &image, Qt::Orientation along, int line, const QColor &color)
{
    // Positions come out in ascending order, so callers can take first() as the left or top edge.
    // Blended pixels do not equal the colour and are left out.
    QList<int> positions;
    const int length = along == Qt::Horizontal ? image.width() : image.height();
    for (int i = 0; i < length; ++i) {
        const QPoint p = along == Qt::Horizontal ? QPoint(i, line) : QPoint(line, i);
        if (image.pixelColor(p) == color)
            positions << i;
    }
    return positions;
}

} // namespace

class TestPdfThumbnailList : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs this before the test functions. The pointer type has to be known to the
    // meta-type system before a QSignalSpy can record it as a signal argument.
    void initTestCase() { qRegisterMetaType<PdfThumbnailItem *>(); }
    void construction();
    void numbersFollowRows();
    void removeClampsRow_data();
    void removeClampsRow();
    void updateReachesFirstNameOnly();
    void modelRoles();
    void currentRowSignal();
    void removingCurrentRowMovesCurrent();
    void modelTester();
    void cardGeometry_data();
    void cardGeometry();
    void imageCentredAndRowHeight();
};

void TestPdfThumbnailList::construction()
{
    PdfThumbnailListWidget list;
    QCOMPARE(list.spacing(), 2);
    QCOMPARE(list.movement(), QListView::Static);
    for (QScrollBar *bar : { list.verticalScrollBar(), list.horizontalScrollBar() }) {
        QVERIFY(qobject_cast<MaterialScrollBar *>(bar));
        const QSize hint = bar->sizeHint();
        // Thickness is measured across the bar: the width of a vertical bar, the height of a
        // horizontal one.
        QCOMPARE(bar->orientation() == Qt::Vertical ? hint.width() : hint.height(), 8);
    }
    QVERIFY(qobject_cast<PdfThumbnailModel *>(list.model()));
    QVERIFY(qobject_cast<PdfThumbnailDelegate *>(list.itemDelegate()));
}

void TestPdfThumbnailList::numbersFollowRows()
{
    PdfThumbnailListWidget list;
    for (const char *name : { "page1", "page2", "page3" })
        list.addItem(entry(QLatin1String(name)));
    const QRect rect(0, 0, 250, 334);
    for (int row = 0; row < 3; ++row)
        QCOMPARE(numberBand(paintRow(list, row, rect, false), rect),
                 expectedNumberBand(QStringLiteral("%1.").arg(row + 1), rect));
    // Guards the comparison itself: if the cropped band were too small to tell "1." from "2.", the
    // checks above would pass for wrong numbers too.
    QVERIFY(numberBand(paintRow(list, 0, rect, false), rect) != expectedNumberBand(QStringLiteral("2."), rect));

    // After the removal page3 sits in row 1 and must be painted as "2.", which shows that the
    // number comes from the row and not from the page name or the order of insertion.
    list.removeItem(1);
    QCOMPARE(pageNames(list), (QStringList { QStringLiteral("page1"), QStringLiteral("page3") }));
    QCOMPARE(numberBand(paintRow(list, 1, rect, false), rect), expectedNumberBand(QStringLiteral("2."), rect));
}

void TestPdfThumbnailList::removeClampsRow_data()
{
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("left");
    // Row -5 is clamped to 0, so p0 goes. In the next case row 99 is clamped to 2, the last of
    // three, so p2 goes.
    QTest::newRow("below the list") << 3 << -5 << QStringList { QStringLiteral("p1"), QStringLiteral("p2") };
    QTest::newRow("past the end") << 3 << 99 << QStringList { QStringLiteral("p0"), QStringLiteral("p1") };
    QTest::newRow("inside") << 3 << 1 << QStringList { QStringLiteral("p0"), QStringLiteral("p2") };
    QTest::newRow("empty list") << 0 << 0 << QStringList();
}

void TestPdfThumbnailList::removeClampsRow()
{
    QFETCH(int, pages);
    QFETCH(int, row);
    QFETCH(QStringList, left);
    PdfThumbnailListWidget list;
    for (int page = 0; page < pages; ++page)
        list.addItem(entry(QStringLiteral("p%1").arg(page)));
    // A null item must be ignored: the count stays at the number of real pages. In the "empty
    // list" case this also leaves removeItem() with nothing to remove.
    list.addItem(nullptr);
    QCOMPARE(list.count(), pages);
    list.removeItem(row);
    QCOMPARE(pageNames(list), left);
}

void TestPdfThumbnailList::updateReachesFirstNameOnly()
{
    PdfThumbnailListWidget list;
    list.addItem(entry(QStringLiteral("a")));
    list.addItem(entry(QStringLiteral("twin")));
    list.addItem(entry(QStringLiteral("twin")));
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    // Created after the items are added, so it records just what the two updates below emit.
    QSignalSpy changed(list.model(), &QAbstractItemModel::dataChanged);

    // Rows 1 and 2 share this name and only row 1 may change. The unknown name in the next call
    // must change nothing and emit nothing, hence the single signal expected below.
    list.updateThumbnail(QStringLiteral("twin"), picture);
    list.updateThumbnail(QStringLiteral("nobody"), picture);

    const auto imageAt
        = [&](int row) { return list.model()->index(row, 0).data(PdfThumbnailModel::ImageRole).value<QImage>(); };
    QVERIFY(imageAt(0).isNull());
    QCOMPARE(imageAt(1), picture);
    QVERIFY(imageAt(2).isNull());
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 1);
}

void TestPdfThumbnailList::modelRoles()
{
    PdfThumbnailModel model;
    model.addItem(entry(QStringLiteral("page1")));
    const QModelIndex index = model.index(0);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    // Renaming succeeds but does not emit dataChanged, unlike setting the image further down. Code
    // that shows page names cannot count on a notification here.
    QVERIFY(model.setData(index, QStringLiteral("renamed"), PdfThumbnailModel::PageNameRole));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(model.data(index, PdfThumbnailModel::PageNameRole).toString(), QStringLiteral("renamed"));

    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    QVERIFY(model.setData(index, picture, PdfThumbnailModel::ImageRole));
    QCOMPARE(changed.count(), 1);
    // The third argument of dataChanged lists the changed roles; it must name the image role
    // alone.
    QCOMPARE(changed.at(0).at(2).value<QVector<int>>(), QVector<int> { PdfThumbnailModel::ImageRole });
    QCOMPARE(model.data(index, PdfThumbnailModel::ImageRole).value<QImage>(), picture);

    // Unsupported roles and invalid indexes are refused with false or an invalid QVariant. The
    // unchanged signal count at the end shows that refused writes stay silent.
    QVERIFY(!model.setData(index, QStringLiteral("x"), Qt::DisplayRole));
    QVERIFY(!model.setData(QModelIndex(), picture, PdfThumbnailModel::ImageRole));
    QVERIFY(!model.data(index, Qt::DisplayRole).isValid());
    QVERIFY(!model.data(QModelIndex(), PdfThumbnailModel::PageNameRole).isValid());
    QCOMPARE(changed.count(), 1);
}

void TestPdfThumbnailList::currentRowSignal()
{
    PdfThumbnailListWidget list;
    for (const char *name : { "page1", "page2", "page3" })
        list.addItem(entry(QLatin1String(name)));
    QSignalSpy current(&list, &PdfThumbnailListWidget::currentRowChanged);

    list.setCurrentIndex(list.model()->index(2, 0));
    QCOMPARE(current.count(), 1);
    auto *item = current.takeFirst().at(0).value<PdfThumbnailItem *>();
    QVERIFY(item);
    QCOMPARE(item->pageName, QStringLiteral("page3"));

    // Clearing the current index still emits once, with a null item, so receivers have to check
    // the pointer.
    list.selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    QCOMPARE(current.count(), 1);
    QCOMPARE(current.takeFirst().at(0).value<PdfThumbnailItem *>(), nullptr);

    // A row past the end of the list emits nothing.
    QStandardItemModel other(10, 1);
    list.emitCurrentRowChanged(other.index(5, 0), QModelIndex());
    QCOMPARE(current.count(), 0);

    // Unlike the current-row signal, a click on a row past the end is still emitted, with a null
    // item. Row 5 comes from a ten-row model while the list has three rows.
    QSignalSpy clicked(&list, &PdfThumbnailListWidget::itemClicked);
    list.emitItemClicked(list.model()->index(0, 0));
    list.emitItemClicked(other.index(5, 0));
    QCOMPARE(clicked.count(), 2);
    QCOMPARE(clicked.at(0).at(0).value<PdfThumbnailItem *>()->pageName, QStringLiteral("page1"));
    QCOMPARE(clicked.at(1).at(0).value<PdfThumbnailItem *>(), nullptr);
}

void TestPdfThumbnailList::removingCurrentRowMovesCurrent()
{
    PdfThumbnailListWidget list;
    for (const char *name : { "page1", "page2", "page3", "page4" })
        list.addItem(entry(QLatin1String(name)));
    QSignalSpy current(&list, &PdfThumbnailListWidget::currentRowChanged);
    // Reads the item carried by the latest signal and dereferences it, so it may only be called
    // while that item is not null. The last check of this test therefore reads the pointer
    // directly.
    const auto currentPage = [&] { return current.last().at(0).value<PdfThumbnailItem *>()->pageName; };

    // The single-selection view makes the next row current, or the one above for the last row.
    list.setCurrentIndex(list.model()->index(1, 0));
    list.removeItem(1);
    QCOMPARE(list.currentIndex().row(), 1);
    QCOMPARE(currentPage(), QStringLiteral("page3"));

    // The list is now page1, page3, page4. Removing page4 from row 2 leaves no row below it, so
    // the current row becomes 1, which is page3.
    list.setCurrentIndex(list.model()->index(2, 0));
    list.removeItem(2);
    QCOMPARE(list.currentIndex().row(), 1);
    QCOMPARE(currentPage(), QStringLiteral("page3"));

    // With page1 and page3 left, removing row 0 moves page3 up into row 0, and it becomes current.
    list.setCurrentIndex(list.model()->index(0, 0));
    list.removeItem(0);
    QCOMPARE(list.currentIndex().row(), 0);
    QCOMPARE(currentPage(), QStringLiteral("page3"));

    // Emptying the list may emit more than one signal, so the test asks only for some new signal
    // and for the last one to carry null.
    const int signalsBefore = current.count();
    list.removeItem(0);
    QCOMPARE(list.count(), 0);
    QVERIFY(current.count() > signalsBefore);
    QCOMPARE(current.last().at(0).value<PdfThumbnailItem *>(), nullptr);
}

void TestPdfThumbnailList::modelTester()
{
    PdfThumbnailModel model;
    // The tester follows the model's signals and checks its consistency during every insert,
    // change and removal below. In QtTest mode a broken rule is reported as a test failure.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.addItem(entry(QStringLiteral("a")));
    model.addItem(entry(QStringLiteral("b")));
    QVERIFY(model.setData(model.index(1), QImage(2, 2, QImage::Format_RGB32), PdfThumbnailModel::ImageRole));
    model.removeItem(0);
    model.removeItem(0);
    QCOMPARE(model.rowCount(), 0);
}

void TestPdfThumbnailList::cardGeometry_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("selected");
    // The two widths give different side margins: (248 - 215) / 2 = 16 and (398 - 215) / 2 = 91,
    // both rounded down.
    QTest::newRow("250 unselected") << 250 << false;
    QTest::newRow("250 selected") << 250 << true;
    QTest::newRow("400 unselected") << 400 << false;
    QTest::newRow("400 selected") << 400 << true;
}

void TestPdfThumbnailList::cardGeometry()
{
    QFETCH(int, width);
    QFETCH(bool, selected);
    PdfThumbnailListWidget list;
    list.addItem(entry(QStringLiteral("page1")));
    // The origin is deliberately not (0, 0), so a delegate that paints without adding the row's
    // position fails.
    const QRect rect(3, 7, width, 334);
    const QImage image = paintRow(list, 0, rect, selected);

    // The row is inset by 1 px and the 215 px wide card is centred in the rest. For width 250 this
    // gives left = 3 + 1 + 16 = 20 and top = 7 + 1 + 25 = 33, so the outline columns are 19, 20,
    // 234 and 235.
    const int left = rect.x() + 1 + (width - 2 - 215) / 2;
    const int top = rect.y() + 1 + 25;
    const QColor outline = selected ? orange : grey;
    // The 2 px outline is centred on the card's edges.
    QCOMPARE(positionsOf(image, Qt::Horizontal, top + 150, outline),
             (QList<int> { left - 1, left, left + 214, left + 215 }));
    QCOMPARE(positionsOf(image, Qt::Vertical, left + 100, outline),
             (QList<int> { top - 1, top, top + 303, top + 304 }));
    QCOMPARE(positionsOf(image, Qt::Horizontal, top + 150, selected ? grey : orange), QList<int>());
    // Samples the inside of the card on a coarse grid, from the first pixel within the outline to
    // the last. The item has no image, so each sample must be white.
    for (int y = top + 1; y < top + 303; y += 17) {
        for (int x = left + 1; x < left + 214; x += 7)
            QCOMPARE(image.pixelColor(x, y), QColor(Qt::white));
    }
    QCOMPARE(image.pixelColor(left - 2, top + 150), background);
    QCOMPARE(image.pixelColor(left + 216, top + 150), background);
    QCOMPARE(image.pixelColor(left + 100, top + 305), background);
}

void TestPdfThumbnailList::imageCentredAndRowHeight()
{
    PdfThumbnailListWidget list;
    QImage red(100, 100, QImage::Format_RGB32);
    red.fill(Qt::red);
    list.addItem(entry(QStringLiteral("page1"), red));
    list.addItem(entry(QStringLiteral("page2")));
    const QRect rect(0, 0, 300, 334);
    const QImage image = paintRow(list, 0, rect, false);

    // The image is centred in the 215 by 304 card without scaling: left = 1 + 41 + 57 = 99 and top
    // = 26 + 102 = 128. The counts of 100 below confirm that it keeps its own size.
    const int left = 1 + (298 - 215) / 2 + (215 - 100) / 2;
    const int top = 1 + 25 + (304 - 100) / 2;
    const QList<int> redColumns = positionsOf(image, Qt::Horizontal, top + 50, QColor(Qt::red));
    QCOMPARE(redColumns.size(), 100);
    QCOMPARE(redColumns.first(), left);
    const QList<int> redRows = positionsOf(image, Qt::Vertical, left + 50, QColor(Qt::red));
    QCOMPARE(redRows.size(), 100);
    QCOMPARE(redRows.first(), top);

    QStyleOptionViewItem option;
    // The option is left at its defaults, so the height of 334 cannot depend on a rectangle or
    // font from the view.
    QCOMPARE(list.itemDelegate()->sizeHint(option, list.model()->index(0, 0)).height(), 334);
    list.resize(260, 800);
    list.show();
    // The view has to be laid out before visualRect() gives the real row heights, so the test
    // waits until the window is exposed.
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    for (int row = 0; row < list.count(); ++row)
        QCOMPARE(list.visualRect(list.model()->index(row, 0)).height(), 334);

    // A picture is written only when this variable names a directory; otherwise the test ends with
    // the checks above.
    const QString keep = qEnvironmentVariable("THERMAL_SCREENSHOT_DIR");
    if (!keep.isEmpty()) {
        list.setCurrentIndex(list.model()->index(1, 0));
        list.grab().save(keep + QStringLiteral("/PdfThumbnailListWidget.png"));
    }
}

QTEST_MAIN(TestPdfThumbnailList)
#include "tst_pdfthumbnaillist.moc"
