/*
 * Checks the polygon mask code by comparing its variants with each other and with flags worked out
 * by hand. The fill helper runs one PolygonMaskJob over a pixel range, through either the
 * per-pixel test or the scanline fill, and both are expected to set the same flags. The later
 * tests go through buildOutlineMask, which clips a box to the frame and takes a task count, and
 * they hold its result against a plain per-pixel fill. Outlines come from a seeded generator, so
 * each run sees the same shapes.
 */
#include "tempcalc/polygonmask.h"

#include <QRandomGenerator>
#include <QSize>
#include <QtTest>

#include <cmath>
#include <vector>

namespace {

// A star-like outline with many edges and fractional vertices, whose edges cross themselves.
QPolygonF wobblyOutline(int vertices, const QPointF &centre, qreal radius, quint32 seed)
{
    QRandomGenerator random(seed);
    QPolygonF polygon;
    for (int i = 0; i < vertices; ++i) {
        const qreal angle = 2 * M_PI * i / vertices;
        // The factor lies between 0.4 and 1, so with radius 18 the vertices sit 7.2 to 18 pixels
        // from the centre.
        const qreal r = radius * (0.4 + 0.6 * random.generateDouble());
        polygon << QPointF(centre.x() + r * std::cos(angle), centre.y() + r * std::sin(angle));
    }
    return polygon;
}

// Runs one job on a zeroed mask and returns the flags. first and end are flat indices, row *
// rowLength + column, with end excluded. If the job number is not handed back, the result is an
// empty vector, which cannot match a full reference mask.
std::vector<char> fill(const QList<QPolygonF> &polygons, int left, int top, int rowLength, int rows, int first, int end,
                       bool scanline)
{
    // A vector of char, because std::vector<bool> packs its bits and offers no bool array for the
    // job to write into.
    std::vector<char> flags(std::size_t(rowLength) * rows, 0);
    PolygonMaskJob job;
    job.left = left;
    job.top = top;
    job.first = first;
    job.end = end;
    job.mask = reinterpret_cast<bool *>(flags.data());
    job.rowLength = rowLength;
    job.jobNumber = 7;
    const int number = scanline ? markPolygonMaskRowsScanline(polygons, job) : markPolygonMaskRows(polygons, job);
    return number == 7 ? flags : std::vector<char>();
}

} // namespace

// Qt Test runs the private slots and feeds each one from the slot of the same name plus _data, so
// such a pair must be renamed together.
class TestPolygonMask final : public QObject {
    Q_OBJECT
private slots:
    // Corners follow a half-open rule: of the four, the one with the smallest x and y is inside.
    // Equal squares laid edge to edge therefore never claim a shared corner twice.
    void squareCorners_data()
    {
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<bool>("inside");
        QTest::newRow("(0,0)") << QPointF(0, 0) << true;
        QTest::newRow("(4,0)") << QPointF(4, 0) << false;
        QTest::newRow("(0,4)") << QPointF(0, 4) << false;
        QTest::newRow("(4,4)") << QPointF(4, 4) << false;
        QTest::newRow("centre") << QPointF(2, 2) << true;
        QTest::newRow("left") << QPointF(-0.5, 2) << false;
    }
    void squareCorners()
    {
        QFETCH(QPointF, point);
        QFETCH(bool, inside);
        const QPolygonF square({ QPointF(0, 0), QPointF(4, 0), QPointF(4, 4), QPointF(0, 4) });
        QCOMPARE(pointInPolygon(square, point), inside);
    }

    void repeatedFirstVertexSameMask()
    {
        // The edge from (5,8) back to (1,1) is implied in the open outline. In the closed one the
        // implied edge has zero length and must not count as a crossing.
        QPolygonF open({ QPointF(1, 1), QPointF(9, 2), QPointF(5, 8) });
        QPolygonF closed = open;
        closed << open.first();
        QCOMPARE(fill({ open }, 0, 0, 11, 11, 0, 121, false), fill({ closed }, 0, 0, 11, 11, 0, 121, false));
        QCOMPARE(fill({ open }, 0, 0, 11, 11, 0, 121, true), fill({ closed }, 0, 0, 11, 11, 0, 121, true));
    }

    void overlappingPolygonsEachCount()
    {
        const QPolygonF a({ QPointF(0, 0), QPointF(6, 0), QPointF(6, 6), QPointF(0, 6) });
        const QPolygonF b({ QPointF(3, 3), QPointF(9, 3), QPointF(9, 9), QPointF(3, 9) });
        for (bool scanline : { false, true }) {
            // Flags are indexed y * 10 + x. Pixel (4,4) lies in both squares, so counting
            // crossings over both outlines together would clear it; each polygon has to be tested
            // by itself and the results joined.
            const std::vector<char> flags = fill({ a, b }, 0, 0, 10, 10, 0, 100, scanline);
            QCOMPARE(flags[4 * 10 + 4], char(1)); // inside both
            QCOMPARE(flags[1 * 10 + 1], char(1));
            QCOMPARE(flags[8 * 10 + 8], char(1));
            QCOMPARE(flags[1 * 10 + 8], char(0));
        }
    }

    void jobTouchesOnlyItsRange()
    {
        // The polygon covers the whole 8 x 8 box, so a zero flag can come from the range alone.
        // Index 13 is row 1, column 5, and 30 is row 3, column 6: the range cuts two rows and
        // takes row 2 whole. The range 20 to 20 is empty and must write nothing.
        const QPolygonF big({ QPointF(-5, -5), QPointF(50, -5), QPointF(50, 50), QPointF(-5, 50) });
        for (bool scanline : { false, true }) {
            QCOMPARE(fill({ big }, 0, 0, 8, 8, 20, 20, scanline), std::vector<char>(64, 0));
            const std::vector<char> flags = fill({ big }, 0, 0, 8, 8, 13, 30, scanline);
            for (int i = 0; i < 64; ++i)
                QCOMPARE(flags[i], char(i >= 13 && i < 30));
        }
    }

    // The row-crossing fill equals the per-pixel test, also for ranges that start and end
    // inside rows and for boxes that do not start at the origin.
    void scanlineEqualsSpecifiedTest_data()
    {
        QTest::addColumn<int>("vertices");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("end");
        QTest::newRow("small, whole") << 7 << 0 << 41 * 37;
        // Starts at row 1, column 14 and ends before index 1504, which is row 36, column 28.
        QTest::newRow("many edges, partial rows") << 300 << 55 << 41 * 37 - 13;
        // Indices 100 to 119 stay within row 2, columns 18 to 37, so the first row is also the
        // last.
        QTest::newRow("one row piece") << 40 << 100 << 120;
    }
    void scanlineEqualsSpecifiedTest()
    {
        QFETCH(int, vertices);
        QFETCH(int, first);
        QFETCH(int, end);
        // The square has whole-number corners and repeats its first vertex, so pixel coordinates
        // fall exactly on its edges, which the fractional outlines hardly ever give.
        const QList<QPolygonF> polygons {
            wobblyOutline(vertices, QPointF(30, 25), 18, 11), wobblyOutline(vertices / 2 + 3, QPointF(40, 30), 9, 12),
            QPolygonF({ QPointF(10, 10), QPointF(20, 10), QPointF(20, 20), QPointF(10, 20), QPointF(10, 10) })
        };
        QCOMPARE(fill(polygons, 10, 8, 41, 37, first, end, true), fill(polygons, 10, 8, 41, 37, first, end, false));
    }

    void taskCount_data()
    {
        QTest::addColumn<qint64>("maskSize");
        QTest::addColumn<qint64>("edges");
        QTest::addColumn<int>("threads");
        QTest::addColumn<int>("tasks");
        // The qint64 casts are needed because Qt Test demands the exact column type. The expected
        // count does not simply grow with maskSize * edges: 261,021,744 gives 8 tasks below, while
        // 800,000,000 gives 7.
        QTest::newRow("small outline") << qint64(100 * 100) << qint64(50) << 8 << 1;
        QTest::newRow("three tasks") << qint64(32627718) << qint64(3) << 8 << 3;
        QTest::newRow("exactly the threads") << qint64(32627718) << qint64(8) << 8 << 8;
        QTest::newRow("more than the threads") << qint64(400 * 400) << qint64(5000) << 8 << 7;
        QTest::newRow("one thread") << qint64(400 * 400) << qint64(5000) << 1 << 1;
        QTest::newRow("no edges") << qint64(400 * 400) << qint64(0) << 8 << 1;
    }
    void taskCount()
    {
        QFETCH(qint64, maskSize);
        QFETCH(qint64, edges);
        QFETCH(int, threads);
        QFETCH(int, tasks);
        QCOMPARE(outlineMaskTaskCount(maskSize, edges, threads), tasks);
    }

    void oneAndManyTasksAgree()
    {
        const QList<QPolygonF> polygons { wobblyOutline(500, QPointF(60, 50), 45, 3) };
        const QRect box(10, 5, 100, 90);
        const OutlineMask one = buildOutlineMask(polygons, box, QSize(640, 512), 1);
        // The mask is one pixel wider and higher than the box: 100 x 90 becomes 101 x 91.
        QCOMPARE(one.rect, QRect(10, 5, 101, 91));
        QCOMPARE(one.flags.size(), 101 * 91);
        // Without a set flag the comparisons below would also pass on masks that are entirely
        // false.
        QVERIFY(one.flags.contains(true));
        // 20000 tasks are more than the 9191 pixels, so the split must cope with tasks that have
        // nothing to do.
        for (int tasks : { 2, 7, 20000 })
            QCOMPARE(buildOutlineMask(polygons, box, QSize(640, 512), tasks).flags, one.flags);
        QCOMPARE(buildOutlineMask(polygons, box, QSize(640, 512), 3, MaskFill::PixelTest).flags, one.flags);
        // The same as the plain per-pixel test.
        const std::vector<char> reference = fill(polygons, 10, 5, 101, 91, 0, 101 * 91, false);
        for (int i = 0; i < one.flags.size(); ++i)
            QCOMPARE(char(one.flags[i]), reference[std::size_t(i)]);
    }

    void boxClippedToFrame()
    {
        const QList<QPolygonF> polygons { wobblyOutline(60, QPointF(5, 5), 30, 5) };
        // The box runs from -25 to 35 and gains its extra pixel, so 36 columns and rows remain
        // from 0 on; the small frame cuts that to 20 x 16. Both masks start at (0,0), which lets
        // equal x and y be compared despite the different row lengths.
        const OutlineMask clipped = buildOutlineMask(polygons, QRect(-25, -25, 60, 60), QSize(20, 16), 3);
        QCOMPARE(clipped.rect, QRect(0, 0, 20, 16));
        QCOMPARE(clipped.flags.size(), 20 * 16);
        const OutlineMask whole = buildOutlineMask(polygons, QRect(-25, -25, 60, 60), QSize(100, 100), 1);
        QCOMPARE(whole.rect, QRect(0, 0, 36, 36));
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 20; ++x)
                QCOMPARE(clipped.flags[y * 20 + x], whole.flags[y * 36 + x]);

        // A box wholly outside the frame and one with negative width both give an empty mask.
        QVERIFY(buildOutlineMask(polygons, QRect(500, 500, 10, 10), QSize(20, 16), 1).flags.isEmpty());
        QVERIFY(buildOutlineMask(polygons, QRect(0, 0, -4, 10), QSize(20, 16), 1).flags.isEmpty());
        // Adding the extra pixel to INT_MAX would overflow an int, so the size has to be limited
        // without that sum.
        const OutlineMask huge = buildOutlineMask(polygons, QRect(0, 0, INT_MAX, INT_MAX), QSize(20, 16), 2);
        QCOMPARE(huge.rect, QRect(0, 0, 20, 16));
    }
};

// Runs the tests without an application object. The moc include after it is needed because the
// Q_OBJECT class is defined in a .cpp file.
QTEST_APPLESS_MAIN(TestPolygonMask)
#include "tst_polygonmask.moc"
