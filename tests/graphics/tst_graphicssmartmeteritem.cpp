/*
 * Checks the smart meter overlay item by painting it into an off-screen image, without a scene or
 * a view, and reading pixels back. The helpers in front build a meter reading, render the item and
 * turn a cell number into the corner where that cell must lie; the slots feed readings through
 * setReadings() and compare geometry or pixels. Cells are 150 × 46, stacked from the bottom up,
 * and columns grow from right to left. As setReadings() fixes the layout, it has to come before
 * rect() is read or the item is painted.
 */
#include "graphics/graphicssmartmeteritem.h"

#include <QImage>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QtTest>

namespace {

SmartMeterJson meter(const QVector<int> &icons, const QStringList &values)
{
    SmartMeterJson reading;
    reading.setName(QStringLiteral("meter"));
    reading.setMac(QStringLiteral("00:11:22:33:44:55"));
    reading.setIcons(icons);
    reading.setValues(values);
    return reading;
}

QImage rendered(GraphicsSmartMeterItem &item, int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // A fresh QImage holds undefined pixels, so it is cleared first; places the item leaves alone
    // then read as alpha 0.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QStyleOptionGraphicsItem option;
    item.paint(&painter, &option, nullptr);
    return image;
}

// Top-left corner of cell i of an overlay whose columns hold `rows` cells.
QPoint cellCorner(const QRectF &rect, int rows, int i)
{
    // Steps are 160 across (150 plus a gap of 10) and 52 up (46 plus 6). With 5 rows and a
    // rectangle ending at (616, 292), cell 6 is column 1, row 1 and starts at (306, 194).
    return QPoint(int(rect.right()) - 150 - 160 * (i / rows), int(rect.bottom()) - 46 - 52 * (i % rows));
}

// Whether the 30 × 30 icon square of the cell at corner holds anything but the cell's background.
bool iconSquareDrawn(const QImage &image, const QPoint &corner)
{
    // Sampled left of the icon square, which starts at x 5, at half the cell's height.
    const QRgb background = image.pixel(corner + QPoint(2, 23));
    for (int y = 8; y < 38; ++y) {
        for (int x = 5; x < 35; ++x) {
            if (image.pixel(corner + QPoint(x, y)) != background)
                return true;
        }
    }
    return false;
}

QStringList repeated(int count, const QString &text)
{
    return QVector<QString>(count, text).toList();
}

} // namespace

class TestGraphicsSmartMeterItem final : public QObject {
    Q_OBJECT
private slots:
    void layout_data()
    {
        QTest::addColumn<int>("cells");
        QTest::addColumn<int>("areaHeight");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        QTest::addColumn<QRectF>("rect");
        QTest::newRow("7 in 300") << 7 << 300 << 5 << 2 << QRectF(640 - 320 - 14, 300 - 254 - 8, 310, 254);
        QTest::newRow("3 in 300, one column") << 3 << 300 << 5 << 1 << QRectF(640 - 160 - 14, 300 - 150 - 8, 150, 150);
        QTest::newRow("5 in 300, full column") << 5 << 300 << 5 << 1 << QRectF(640 - 160 - 14, 300 - 254 - 8, 150, 254);
        // Under 58 high the layout keeps one row instead of dividing by none.
        QTest::newRow("3 in 40") << 3 << 40 << 1 << 3 << QRectF(640 - 480 - 14, 40 - 46 - 8, 470, 46);
    }
    void layout()
    {
        QFETCH(int, cells);
        QFETCH(int, areaHeight);
        QFETCH(int, rows);
        QFETCH(int, columns);
        QFETCH(QRectF, rect);
        // Split over two meters: the cells run on from one meter to the next.
        const int first = cells / 2 + 1;
        // For 7 cells the meters get 4 and 3, so the run crosses from one to the other inside the
        // first column.
        QVector<SmartMeterJson> readings { meter(QVector<int>(first, 7), repeated(first, QStringLiteral("21.5"))),
                                           meter(QVector<int>(cells - first, 2),
                                                 repeated(cells - first, QStringLiteral("40%"))) };
        GraphicsSmartMeterItem item;
        item.setReadings(readings, 640, areaHeight);
        QCOMPARE(item.rowsPerColumn(), rows);
        QCOMPARE(item.columns(), columns);
        QCOMPARE(item.rect(), rect);
        QCOMPARE(item.readings().size(), 2);

        const QImage image = rendered(item, 640, qMax(areaHeight, 60) + 60);
        // Runs over the whole grid, so for 7 cells in 5 × 2 the last three places are checked to
        // be transparent.
        for (int i = 0; i < rows * columns; ++i) {
            const QPoint corner = cellCorner(rect, rows, i);
            // Each drawn cell has the translucent black background at its left edge, and an icon.
            const QRgb edge = image.pixel(corner + QPoint(2, 23));
            QCOMPARE(qAlpha(edge) != 0, i < cells);
            if (i < cells) {
                QVERIFY(qAbs(qAlpha(edge) - 127) <= 1);
                QVERIFY(iconSquareDrawn(image, corner));
            }
        }
    }

    // One value for three icons must paint the same pixels as a list filled up with dashes;
    // comparing whole images avoids any dependence on the font.
    void missingValuesShowDashes()
    {
        GraphicsSmartMeterItem missing;
        missing.setReadings({ meter({ 7, 1, 0 }, { QStringLiteral("21.5") }) }, 640, 300);
        GraphicsSmartMeterItem dashed;
        dashed.setReadings(
            { meter({ 7, 1, 0 }, { QStringLiteral("21.5"), QStringLiteral("--"), QStringLiteral("--") }) }, 640, 300);
        QCOMPARE(rendered(missing, 640, 300), rendered(dashed, 640, 300));
    }

    void unknownIconTypeLeavesSquareEmpty_data()
    {
        QTest::addColumn<int>("iconType");
        QTest::addColumn<bool>("drawn");
        // Types 0 to 7 have an icon; 8 and -1 lie just outside that range at either end.
        for (int type = 0; type < 8; ++type)
            QTest::addRow("%d", type) << type << true;
        QTest::newRow("8") << 8 << false;
        QTest::newRow("-1") << -1 << false;
    }
    void unknownIconTypeLeavesSquareEmpty()
    {
        QFETCH(int, iconType);
        QFETCH(bool, drawn);
        GraphicsSmartMeterItem item;
        item.setReadings({ meter({ iconType }, { QStringLiteral("1.0") }) }, 640, 300);
        const QImage image = rendered(item, 640, 300);
        QCOMPARE(iconSquareDrawn(image, cellCorner(item.rect(), item.rowsPerColumn(), 0)), drawn);
    }

    void emptyReadingsKeepTheRect()
    {
        GraphicsSmartMeterItem item;
        item.setReadings({ meter({ 7 }, { QStringLiteral("1") }) }, 640, 300);
        const QRectF rect = item.rect();
        // An empty list drops the readings but leaves the last rectangle, so the picture must be
        // blank for want of cells, not because the rectangle is empty.
        item.setReadings({}, 640, 300);
        QVERIFY(item.readings().isEmpty());
        QCOMPARE(item.rect(), rect);
        QImage blank(640, 300, QImage::Format_ARGB32_Premultiplied);
        blank.fill(Qt::transparent);
        QCOMPARE(rendered(item, 640, 300), blank);
    }
};

QTEST_MAIN(TestGraphicsSmartMeterItem)
#include "tst_graphicssmartmeteritem.moc"
