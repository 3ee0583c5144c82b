/*
 * Qt Test cases for the table items of a report: each builds an item in a graphics scene, changes
 * it through its setters and checks counts, pixel heights, cell texts and flags, or painted
 * pixels. Page::add constructs the item, gives it a geometry and settles its layout, so sizes can
 * be read straight away. The print cases go through printed(), which paints one item on a white
 * image, and then probe that image with isDark, hasInk or exact colours. Expected heights are
 * built from the constants below. Every case that needs an item has its own Page, so no state
 * passes from one case to the next.
 */
#include "pdf/pdfinfotableitems.h"
#include "pdf/pdfnormaltablewidget.h"
#include "pdf/pdfstattableitems.h"
#include "reportitems/pdftablewidget.h"

#include <QGraphicsScene>
#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Serves both as the bounds given to each item and as the scene rectangle, so items and scene
// agree on the page area.
const QRectF kBounds(0, 0, 780, 1000);
constexpr int kDpi = 100;
// Inset of the table on the left and on the right: an item 321 wide leaves 321 - 2 * 10 = 301 for
// the grid.
constexpr int kMargin = 10;
// Height of one row at kDpi. A table of n rows is n * 24 + 4 pixels high, so 3 rows give 76.
constexpr int kRow = 24;
// Height of the title strip above a titled table: with 3 rows the whole item is 34 + 76 = 110
// high.
constexpr int kTitle = 34;

// Holds the items in a scene, as on a page, and lays out their inner widgets.
class Page final {
public:
    // The default width of 321 is chosen with the margins in mind: it leaves a grid of 301, which
    // doesn't divide evenly by 3 or 4 and so exercises the rounding of column widths.
    template<class Item> Item *add(int rows, int columns, const QRectF &geometry = QRectF(0, 0, 321, 200))
    {
        auto *item = new Item(kBounds, kDpi, kMargin, rows, columns, 40, 40);
        // The scene takes ownership here, so the returned pointer is valid as long as the Page
        // lives and must not be deleted by the test.
        m_scene.addItem(item);
        item->setGeometry(geometry);
        settle(item);
        return item;
    }
    // Must run before sizes are read, because Qt normally defers layout work to the event loop.
    static void settle(QGraphicsProxyWidget *item)
    {
        // Forces a pending layout to be computed now. A widget without a layout is accepted and
        // skipped.
        if (item->widget()->layout())
            item->widget()->layout()->activate();
        QCoreApplication::processEvents();
    }
    QGraphicsScene &scene() { return m_scene; }

private:
    QGraphicsScene m_scene { kBounds };
};

// The painter is not translated, so image pixels are page coordinates: an item placed at y = 100
// prints from row 100. The image has to be large enough to reach the item, which is why some cases
// pass a greater height.
QImage printed(const PdfTableItem &item, int width = 400, int height = 200)
{
    QImage image(width, height, QImage::Format_RGB32);
    // A new QImage has undefined contents; without the fill the checks for blank areas would mean
    // nothing.
    image.fill(Qt::white);
    QPainter painter(&image);
    item.printItem(&painter);
    return image;
}

bool isWhite(const QColor &c)
{
    return c == QColor(Qt::white);
}

// Stops at the first pixel that is not pure white, so even a faint antialiased edge counts. The
// area is clipped to the image first, and an area wholly outside it gives false.
bool hasInk(const QImage &image, const QRect &area)
{
    const QRect clipped = area.intersected(image.rect());
    // QRect::bottom() and right() are the last row and column inside the rectangle, hence the
    // inclusive comparisons. An empty intersection has bottom() above top() and skips the loop.
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        for (int x = clipped.left(); x <= clipped.right(); ++x) {
            if (!isWhite(image.pixelColor(x, y)))
                return true;
        }
    }
    return false;
}

// The threshold on the 0 to 255 lightness scale accepts black and dark grey grid lines but not the
// heading shade (231, 230, 230), whose lightness is about 230.
bool isDark(const QColor &c)
{
    return c.lightness() < 100;
}

} // namespace

// Qt Test runs each private slot as a case. The slot ending in _data is not a case itself; it
// supplies the rows for the slot of the same name.
class TestPdfTableItems final : public QObject {
    Q_OBJECT
private slots:
    // No setter is called here: the headings, shading and sizes must all come from the
    // constructor.
    void comparisonTable()
    {
        Page page;
        auto *item = page.add<PdfDiffTableWidget>(3, 4);
        QCOMPARE(item->type(), 1007);
        QCOMPARE(item->itemType(), 1007);
        QCOMPARE(item->title(), QStringLiteral("区域对比分析"));
        QCOMPARE(item->titleHeight(), kTitle);
        QCOMPARE(item->titleFontSize(), 15);
        auto *label = item->widget()->findChild<QLabel *>();
        QVERIFY(label);
        QCOMPARE(label->height(), kTitle);
        QCOMPARE(label->styleSheet(), QStringLiteral("font-size:15px;font-weight: bold;padding: 0px 7px;"));
        QCOMPARE(item->table()->height(), 3 * kRow + 4);
        QCOMPARE(item->table()->editTriggers(), QAbstractItemView::NoEditTriggers);
        const QStringList headings { QStringLiteral("区域"), QStringLiteral("最大值"), QStringLiteral("最小值"),
                                     QStringLiteral("平均值") };
        const PdfTableCells cells = item->tableTexts();
        // Cells are listed row by row, 3 rows of 4, so the cell at (row, column) has index row * 4
        // + column.
        QCOMPARE(cells.size(), 12);
        for (int column = 0; column < 4; ++column) {
            QCOMPARE(cells.at(column).text, headings.at(column));
            QVERIFY(cells.at(column).shaded);
            QCOMPARE(cells.at(column).color, QColor(Qt::black));
            // Index 4 + column is the first row below the headings.
            QVERIFY(!cells.at(4 + column).shaded);
        }
    }

    // The kind picks the class to build in the switch, while the type is the value that the built
    // item has to report. The third column is the expected text of row 1, column 0.
    void constructionTable_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("cell10");
        QTest::addColumn<bool>("editable");
        QTest::addColumn<int>("containerHeight"); // -1: not fixed
        QTest::newRow("tool") << 1006 << 1006 << QStringLiteral("全图") << false << kTitle + 3 * kRow + 4;
        QTest::newRow("meter") << 1014 << 1014 << QString() << true << -1;
        QTest::newRow("parameters") << 1004 << 1004 << QString() << false << kTitle + 3 * kRow + 4;
        QTest::newRow("information") << 1005 << 1005 << QString() << true << -1;
    }
    // Runs once per data row and checks what the constructors leave behind: type, first body cell,
    // edit triggers and whether the container height is fixed.
    void constructionTable()
    {
        QFETCH(int, kind);
        QFETCH(int, containerHeight);
        Page page;
        PdfTitledTableItem *item = nullptr;
        switch (kind) {
        case 1006:
            item = page.add<PdfToolTableWidget>(3, 4);
            break;
        case 1014:
            // Built with 2 columns, so both headings are at indices 0 and 1 and the first body
            // cell is at index 2.
            item = page.add<PdfMeterTableWidget>(3, 2);
            QCOMPARE(item->tableTexts().at(0).text, QStringLiteral("设备名称"));
            QCOMPARE(item->tableTexts().at(1).text, QStringLiteral("数值"));
            break;
        case 1004:
            item = page.add<PdfGParamTableWidget>(3, 4);
            // The flag list has its own length: 4 entries, although the table was built with 3
            // rows.
            QCOMPARE(item->rowFlags(), QVector<bool>(4, true));
            break;
        // Kind 1005 ends up here, and so would a new data row whose kind has no case of its own.
        default:
            item = page.add<PdfImageInfoTableWidget>(3, 4);
            break;
        }
        QTEST(item->type(), "type");
        // The column count is also the index of the first cell of row 1, which keeps this line
        // right for the table with 2 columns.
        QTEST(item->tableTexts().at(item->columnCount()).text, "cell10");
        QFETCH(bool, editable);
        QCOMPARE(item->table()->editTriggers() != QAbstractItemView::NoEditTriggers, editable);
        // A fixed height shows as equal minimum and maximum. The value -1 selects the other
        // branch, where the two must differ.
        if (containerHeight > 0) {
            QCOMPARE(item->widget()->minimumHeight(), containerHeight);
            QCOMPARE(item->widget()->maximumHeight(), containerHeight);
        } else {
            QVERIFY(item->widget()->maximumHeight() != item->widget()->minimumHeight());
        }
    }

    // Ten flags exist, the first six on and the last four off, independent of the 3 rows the table
    // was built with.
    void informationFlags()
    {
        Page page;
        auto *item = page.add<PdfImageInfoTableWidget>(3, 4);
        QCOMPARE(item->title(), QStringLiteral("产品信息"));
        QCOMPARE(item->titleFontSize(), 16);
        QCOMPARE(item->rowFlags().size(), 10);
        QCOMPARE(item->shownCount(), 6);
        QCOMPARE(item->rowFlags().mid(0, 6), QVector<bool>(6, true));
        QCOMPARE(item->rowFlags().mid(6), QVector<bool>(4, false));

        // Set twice on purpose: the shown count has to follow the flags and not the number of
        // calls, so it goes from 6 to 5 and not to 4.
        item->setRowFlag(2, false);
        item->setRowFlag(2, false);
        QCOMPARE(item->shownCount(), 5);
        // Indices below and beyond the list are ignored; they neither change the count nor
        // lengthen the list.
        item->setRowFlag(-1, true);
        item->setRowFlag(99, true);
        QCOMPARE(item->shownCount(), 5);
        QCOMPARE(item->rowFlags().size(), 10);
        item->setRowFlag(8, true);
        QCOMPARE(item->shownCount(), 6);
    }

    // Names and flags are matched by index: with true, false, false only R1 is shown, and P2 and
    // L3 are reported as hidden.
    void rowNames()
    {
        Page page;
        auto *item = page.add<PdfToolTableWidget>(3, 4);
        item->setRowNames({ QStringLiteral("R1"), QStringLiteral("P2"), QStringLiteral("L3") });
        item->setRowFlags({ true, false, false });
        QCOMPARE(item->shownCount(), 1);
        QCOMPARE(item->hiddenRowNames(), (QSet<QString> { QStringLiteral("P2"), QStringLiteral("L3") }));
    }

    void colourAndAlignment()
    {
        Page page;
        auto *item = page.add<PdfNormalTableWidget>(2, 2);
        const QColor orange(255, 107, 0);
        // No cell has been double-clicked yet, so the colour applies to the whole table.
        item->setColorType(3);
        for (const PdfTableCell &cell : item->cells())
            QCOMPARE(cell.color, orange);
        // Emitting the view's signal stands for a real double click. Row 1, column 0 of a table
        // with 2 columns is cell 1 * 2 + 0 = 2, and the next colour change affects that cell
        // alone.
        emit item->table()->doubleClicked(item->table()->model()->index(1, 0));
        item->setColorType(1);
        const PdfTableCells cells = item->cells();
        QCOMPARE(cells.at(2).color, QColor(255, 0, 0));
        QCOMPARE(cells.at(0).color, orange);
        QCOMPARE(cells.at(3).color, orange);
        // A type without a colour of its own is still stored, and cell 0 keeps its orange.
        item->setColorType(9);
        QCOMPARE(item->colorType(), 9);
        QCOMPARE(item->cells().at(0).color, orange);

        item->setAlignType(1);
        QCOMPARE(item->alignType(), 1);
        QCOMPARE(item->table()->textAlignment(), Qt::Alignment(Qt::AlignRight));
        // An unknown alignment is stored as given but shows as centred. The mask drops the
        // vertical flags, which this check leaves open.
        item->setAlignType(7);
        QCOMPARE(item->alignType(), 7);
        QCOMPARE(item->table()->textAlignment() & Qt::AlignHorizontal_Mask, Qt::Alignment(Qt::AlignHCenter));
        item->setAlignType(0);
        QCOMPARE(item->table()->textAlignment(), Qt::Alignment(Qt::AlignLeft));
    }

    void freeTableRowsAndColumns()
    {
        Page page;
        auto *item = page.add<PdfNormalTableWidget>(3, 1);
        // With a single column the cell index equals the row, so the text list below reads as the
        // row order.
        item->setCells({ { false, QStringLiteral("a"), {} },
                         { false, QStringLiteral("b"), {} },
                         { false, QStringLiteral("c"), {} } });
        // The current cell decides where the row goes: with row 1 current, the new empty row
        // becomes row 2, between b and c.
        item->table()->setCurrentIndex(item->table()->model()->index(1, 0));
        QSignalSpy spy(item, &PdfProxyWidget::widgetGeometryChange);
        const QRectF before = item->geometry();
        item->insertRow();
        // Reads the cells anew on each call, so the same lambda serves after every change.
        auto texts = [item] {
            QStringList list;
            for (const PdfTableCell &cell : item->cells())
                list << cell.text;
            return list;
        };
        QCOMPARE(texts(),
                 (QStringList { QStringLiteral("a"), QStringLiteral("b"), QStringLiteral(""), QStringLiteral("c") }));
        QCOMPARE(item->table()->height(), 4 * kRow + 4);
        // This table has no title, so its container is exactly as high as the grid: 4 * 24 + 4 =
        // 100.
        QCOMPARE(item->widget()->maximumHeight(), 4 * kRow + 4);
        item->fitHeight();
        // A count of 1 also shows that insertRow() did not emit the signal itself; the request
        // comes from fitHeight(). Its arguments are the item name, the old rectangle and the new
        // one, which keeps position and width.
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(1).toRectF(), before);
        QCOMPARE(spy.at(0).at(2).toRectF(), QRectF(before.topLeft(), QSizeF(before.width(), 4 * kRow + 4)));

        item->setCells({ { false, QStringLiteral("a"), {} },
                         { false, QStringLiteral("b"), {} },
                         { false, QStringLiteral("x"), {} },
                         { false, QStringLiteral("c"), {} } });
        // No cell is made current after the second setCells(), and the new row is expected after
        // the last one.
        item->insertRow();
        QCOMPARE(texts(),
                 (QStringList { QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("x"), QStringLiteral("c"),
                                QStringLiteral("") }));

        // The last column cannot be removed: the count stays 1. After one insertion the same call
        // does take a column away.
        item->removeColumn();
        QCOMPARE(item->columnCount(), 1);
        item->insertColumn();
        QCOMPARE(item->columnCount(), 2);
        item->removeColumn();
        QCOMPARE(item->columnCount(), 1);

        while (item->rowCount() > 1)
            item->removeRow();
        // The last row is kept as well, leaving a table of 24 + 4 = 28 pixels.
        item->removeRow();
        QCOMPARE(item->rowCount(), 1);
        QCOMPARE(item->table()->height(), kRow + 4);
    }

    void toolTableRowChange()
    {
        Page page;
        auto *item = page.add<PdfToolTableWidget>(3, 4, QRectF(0, 50, 321, kTitle + 3 * kRow + 4));
        const QRectF before = item->geometry();
        const int tableBefore = item->table()->height();
        const int containerBefore = item->widget()->maximumHeight();
        // Going from 3 to 5 rows adds 2 * 24 = 48 pixels to both the table and its container, and
        // the item's own geometry grows from 110 to 158 at once with its top left corner in place.
        item->setTableRowCount(5);
        QCOMPARE(item->rowCount(), 5);
        QCOMPARE(item->table()->height() - tableBefore, 48);
        QCOMPARE(item->widget()->maximumHeight() - containerBefore, 48);
        QCOMPARE(item->geometry(), QRectF(0, 50, 321, kTitle + 5 * kRow + 4));
        QSignalSpy spy(item, &PdfProxyWidget::widgetGeometryChange);
        item->fitHeight();
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toString(), item->itemName());
        // The old rectangle is the one from before the row change, although the item already has
        // its new geometry when fitHeight() is called.
        QCOMPARE(spy.at(0).at(1).toRectF(), before);
        QCOMPARE(spy.at(0).at(2).toRectF(), QRectF(0, 50, 321, kTitle + 5 * kRow + 4));
    }

    void comparisonRowChange()
    {
        Page page;
        auto *item = page.add<PdfDiffTableWidget>(3, 4);
        const int tableBefore = item->table()->height();
        // Setting the count it already has must leave the height alone; the call with 2 then takes
        // off exactly one row.
        item->setTableRowCount(3);
        QCOMPARE(item->table()->height(), tableBefore);
        item->setTableRowCount(2);
        QCOMPARE(item->rowCount(), 2);
        QCOMPARE(item->table()->height(), tableBefore - kRow);
        QCOMPARE(item->widget()->maximumHeight(), kTitle + tableBefore - kRow);
    }

    void parameterTable()
    {
        Page page;
        auto *item = page.add<PdfGParamTableWidget>(2, 7, QRectF(0, 0, 321, kTitle + 2 * kRow + 4));
        // The return value tells whether the count changed, so asking for the present 2 rows gives
        // false.
        QVERIFY(!item->setTableRowCount(2));
        item->setTableColumnCount(3);
        QCOMPARE(item->columnCount(), 3);
        // Integer division: a width of 301 gives 100 per column with one pixel left over.
        const int share = item->table()->width() / 3;
        QCOMPARE(item->table()->columnWidth(0), share);

        // Nothing shown: the item keeps its title only and prints no cells.
        item->setTableTexts({ { true, QStringLiteral("emissivity"), {} } });
        // With no rows the grid is hidden rather than drawn empty, and the container shrinks to
        // the title strip.
        QVERIFY(item->setTableRowCount(0));
        QCOMPARE(item->rowCount(), 0);
        QVERIFY(item->table()->isHidden());
        QCOMPARE(item->widget()->maximumHeight(), kTitle);
        QSignalSpy spy(item, &PdfProxyWidget::widgetGeometryChange);
        item->fitHeight();
        QCOMPARE(spy.at(0).at(2).toRectF().height(), qreal(kTitle));
        const QImage image = printed(*item);
        QVERIFY(hasInk(image, QRect(0, 0, 400, kTitle)));
        QVERIFY(!hasInk(image, QRect(0, kTitle, 400, 200 - kTitle)));
        QVERIFY(!item->setTableRowCount(0));
        item->setTableColumnCount(0);

        // Bringing rows back shows the grid again at 2 * 24 + 4 = 52, and the text set before the
        // table was emptied must not reappear.
        QVERIFY(item->setTableRowCount(2));
        QVERIFY(!item->table()->isHidden());
        QCOMPARE(item->rowCount(), 2);
        QCOMPARE(item->table()->height(), 2 * kRow + 4);
        QCOMPARE(item->widget()->maximumHeight(), kTitle + 2 * kRow + 4);
        QVERIFY(item->tableTexts().at(0).text.isEmpty());
    }

    void printGrid()
    {
        Page page;
        auto *item = page.add<PdfNormalTableWidget>(2, 3, QRectF(0, 0, 301 + 2 * kMargin, 2 * kRow + 4));
        QCOMPARE(item->table()->width(), 301);
        const QImage image = printed(*item);
        const int x0 = kMargin;
        // 301 / 3 = 100, and the last column takes the remaining pixel, so the lines fall at 0,
        // 100, 200 and 301 from the left edge. They are sampled halfway down the first row to stay
        // clear of the horizontal lines.
        for (int x : { x0, x0 + 100, x0 + 200, x0 + 301 })
            QVERIFY2(isDark(image.pixelColor(x, kRow / 2)), qPrintable(QString::number(x)));
        // Printed rows are exactly 24 apart, so the bottom line is at 48 and not at the table's
        // full height of 52.
        for (int y : { 0, kRow, 2 * kRow })
            QVERIFY(isDark(image.pixelColor(x0 + 50, y)));
        // The probed areas start one pixel inside the lines; a line that is too thick or misplaced
        // would leave ink in them.
        QVERIFY(!hasInk(image, QRect(x0 + 1, 1, 98, kRow - 2)));
        QVERIFY(!hasInk(image, QRect(x0 + 201, 1, 99, kRow - 2)));
        QVERIFY(!hasInk(image, QRect(x0 + 302, 0, 50, 200)));
        QVERIFY(!hasInk(image, QRect(0, 2 * kRow + 1, 400, 50)));
    }

    void printCells()
    {
        Page page;
        auto *item = page.add<PdfNormalTableWidget>(2, 3, QRectF(0, 0, 301 + 2 * kMargin, 2 * kRow + 4));
        const QString wide(40, QLatin1Char('W'));
        // One cell for each kind of drawing: shade without text, text far too wide for a 100 pixel
        // column, and coloured text.
        item->setCells({ { true, {}, {} }, { false, wide, {} }, { false, QStringLiteral("X"), QColor(255, 0, 0) } });
        item->setAlignType(1);
        const QImage image = printed(*item);
        const int x0 = kMargin;
        QCOMPARE(image.pixelColor(x0 + 50, kRow / 2), QColor(231, 230, 230));
        // The wide text is cut inside its padding: nothing between the clip and the next grid line.
        QVERIFY(hasInk(image, QRect(x0 + 105, 2, 90, kRow - 4)));
        QVERIFY(!hasInk(image, QRect(x0 + 197, 1, 2, kRow - 2)));
        // Right-aligned red X at the right of its cell.
        bool redRight = false;
        // Antialiasing blends the glyph edges, so a strongly red pixel is enough. The strip ends
        // just before the padding and the right line at 301.
        for (int x = x0 + 280; x < x0 + 297; ++x) {
            for (int y = 2; y < kRow - 2; ++y)
                redRight = redRight || (image.pixelColor(x, y).red() > 200 && image.pixelColor(x, y).green() < 100);
        }
        QVERIFY(redRight);
        // The left and middle of the cell stay blank, which rules out a left-aligned or centred X.
        QVERIFY(!hasInk(image, QRect(x0 + 202, 1, 70, kRow - 2)));
    }

    void printTitled()
    {
        Page page;
        auto *item = page.add<PdfDiffTableWidget>(2, 4, QRectF(0, 100, 321, kTitle + 2 * kRow + 4));
        item->setTableTexts({ { true, QStringLiteral("区域"), {} },
                              { true, QStringLiteral("最大值"), {} },
                              { true, QStringLiteral("最小值"), {} },
                              { true, QStringLiteral("平均值"), {} },
                              { false, QStringLiteral("R1"), QColor(255, 0, 0) },
                              { false, QStringLiteral("36.5°C"), {} } });
        const QImage image = printed(*item, 400, 300);
        // The title text starts at margin plus padding, 10 + 7 = 17; the next check keeps
        // everything left of that blank.
        QVERIFY(hasInk(image, QRect(kMargin + 7, 100, 120, kTitle)));
        QVERIFY(!hasInk(image, QRect(0, 100, kMargin + 6, kTitle)));
        // The grid begins directly under the title strip, so its top line is at 100 + 34 = 134.
        // The pixel two right and two below the grid corner already has the heading shade.
        QVERIFY(isDark(image.pixelColor(kMargin + 40, 100 + kTitle)));
        QCOMPARE(image.pixelColor(kMargin + 2, 100 + kTitle + 2), QColor(231, 230, 230));
        QVERIFY(!hasInk(image, QRect(0, 0, 400, 100)));
    }

    void emptyTablePrintsAndPaintsNothing()
    {
        Page page;
        auto *item = page.add<PdfNormalTableWidget>(0, 0);
        QCOMPARE(item->columnCount(), 0);
        QVERIFY(!hasInk(printed(*item), QRect(0, 0, 400, 200)));
        // Rows without columns are a case of their own, because a column width is a share of the
        // table width and there is no column to divide by. The title may still print, so the check
        // starts below it.
        auto *titled = page.add<PdfDiffTableWidget>(2, 0, QRectF(0, 300, 321, 100));
        QCOMPARE(titled->columnCount(), 0);
        QVERIFY(!hasInk(printed(*titled, 400, 500), QRect(0, 300 + kTitle, 400, 200)));
        QImage screen(780, 500, QImage::Format_RGB32);
        QPainter painter(&screen);
        // No pixel is examined here; the case only needs both empty tables to get through a normal
        // scene paint.
        page.scene().render(&painter);
    }

    void screenGrid()
    {
        Page page;
        auto *item = page.add<PdfDiffTableWidget>(3, 4, QRectF(0, 0, 321, kTitle + 3 * kRow + 4));
        // The image has the size of the item, so the render call below maps scene to image one to
        // one and pixel positions are widget positions.
        QImage image(321, kTitle + 3 * kRow + 4, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            // The inner block ends the painter before the image is read.
            QPainter painter(&image);
            page.scene().render(&painter, image.rect(), item->geometry());
        }
        const QRect t(item->table()->mapTo(item->widget(), QPoint(0, 0)), item->table()->size());
        // On screen the lines are looked for at equal shares of the whole table: a height of 76
        // gives 76 / 3 = 25, unlike the steps of 24 in print.
        const int w = t.width() / 4;
        const int h = t.height() / 3;
        // Each probe sits on one line and halfway along a cell, away from crossings: first the
        // line between columns 0 and 1, then the one between rows 1 and 2.
        QVERIFY(isDark(image.pixelColor(t.x() + w, t.y() + h + h / 2)));
        QVERIFY(isDark(image.pixelColor(t.x() + w + w / 2, t.y() + 2 * h)));
    }
};

// Provides main() with an application object, which widgets need. The moc file is included
// afterwards because the Q_OBJECT class is defined in this source file and moc's output needs its
// full definition.
QTEST_MAIN(TestPdfTableItems)
#include "tst_pdftableitems.moc"
