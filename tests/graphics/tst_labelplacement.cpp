/*
 * Checks the free functions of labelplacement against rectangles worked out by hand. An
 * orientation code from 0 to 7 is read from the linear part of a QTransform, and the same code
 * then tells the placing functions on which side of an object its text goes and whether the box
 * lies flat or stands on end. Each data function fills a table whose rows run one by one through
 * the test of the same name, with no state passed between rows. The placement tables put rows with
 * free room beside rows near a scene edge, where the box flips over or is clamped.
 */
#include "graphics/labelplacement.h"

#include <QSize>
#include <QTransform>
#include <QtTest>

#include <optional>

using namespace labelplacement;

// addColumn and QFETCH carry cells through Qt's meta-type system, which needs this declaration for
// std::optional<int>.
Q_DECLARE_METATYPE(std::optional<int>)

namespace {

// The edge rows are worked out from these limits, 640 on the right and 512 at the bottom, so
// changing them moves the expected boxes.
const QSize kScene(640, 512);

QRectF box(double x, double y, double w, double h)
{
    return QRectF(x, y, w, h);
}

// Leaves dx and dy at 0, so the four linear entries alone decide the outcome. QTransform maps x to
// m11 * x + m21 * y and y to m12 * x + m22 * y, so (0, 1, -1, 0) points the x axis down the
// screen, a clockwise quarter turn.
QTransform linear(double m11, double m12, double m21, double m22)
{
    return QTransform(m11, m12, m21, m22, 0, 0);
}

} // namespace

class TestLabelPlacement final : public QObject {
    Q_OBJECT
private slots:
    void orientationCodes_data()
    {
        QTest::addColumn<QTransform>("transform");
        QTest::addColumn<std::optional<int>>("code");
        QTest::newRow("identity") << QTransform() << std::optional<int>(0);
        QTest::newRow("zoomed and panned") << QTransform(2.5, 0, 0, 2.5, -40, 12) << std::optional<int>(0);
        QTest::newRow("mirrored left-right") << linear(-1, 0, 0, 1) << std::optional<int>(1);
        QTest::newRow("m12 1, m21 -1") << linear(0, 1, -1, 0) << std::optional<int>(2);
        QTest::newRow("rotate 90") << QTransform().rotate(90) << std::optional<int>(2);
        QTest::newRow("main diagonal") << linear(0, 1, 1, 0) << std::optional<int>(3);
        // Both diagonal entries are -2 here, so the code has to come from signs and not from
        // comparing with -1.
        QTest::newRow("rotate 180 at zoom 2") << QTransform().rotate(180).scale(2, 2) << std::optional<int>(4);
        QTest::newRow("mirrored top-bottom") << linear(1, 0, 0, -1) << std::optional<int>(5);
        QTest::newRow("rotate 270") << QTransform().rotate(270) << std::optional<int>(6);
        QTest::newRow("other diagonal") << linear(0, -1, -1, 0) << std::optional<int>(7);
        // No code fits this row and the two after it. The expected optional is empty, which is not
        // the same as code 0.
        QTest::newRow("sheared") << linear(1, 0.5, 0, 1) << std::optional<int>();
        QTest::newRow("rotate 45") << QTransform().rotate(45) << std::optional<int>();
        QTest::newRow("all zero") << linear(0, 0, 0, 0) << std::optional<int>();
    }
    void orientationCodes()
    {
        QFETCH(QTransform, transform);
        QFETCH(std::optional<int>, code);
        QCOMPARE(orientationCode(transform), code);
        // This variant returns a plain int and answers 0 when no code fits, so its caller cannot
        // tell a sheared view from an untransformed one.
        QCOMPARE(transformToOrientationCode(transform), code.value_or(0));
        // The sign matrix names the same orientation and carries no zoom or translation.
        const QTransform signs = signMatrix(transform);
        // For the rows without a code this also demands that reducing entries to signs does not
        // make a shear or a 45 degree turn look like a known orientation.
        QCOMPARE(orientationCode(signs), code);
        QCOMPARE(signs.dx(), 0.0);
        QCOMPARE(signs.dy(), 0.0);
    }

    void signMatrixEntries()
    {
        QCOMPARE(signMatrix(QTransform(2, 0, 0, -3, 10, 20)), linear(1, 0, 0, -1));
        QCOMPARE(signMatrix(QTransform().rotate(90).scale(4, 4)), linear(0, 1, -1, 0));
    }

    // The label is 70 long and 20 thick, centred across the box: 100 + (24 - 20) / 2 = 102. With
    // codes 0, 1, 4 and 5 the side is 0 for the first choice and 1 for the flipped one. With the
    // other four, 2 means above and 3 means below, whichever was tried first.
    void valueLabel_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QRectF>("r");
        QTest::addColumn<QRectF>("expected");
        QTest::addColumn<std::optional<int>>("side");
        const QRectF mid(100, 100, 24, 24);
        for (int code : { 0, 5 }) {
            QTest::addRow("%d fits", code) << code << mid << box(124, 102, 70, 20) << std::optional<int>(0);
            // 580 + 24 + 70 = 674 passes 640, so the label ends at the box's left edge instead:
            // 580 - 70 = 510.
            QTest::addRow("%d near the right", code)
                << code << box(580, 100, 24, 24) << box(510, 102, 70, 20) << std::optional<int>(1);
        }
        for (int code : { 1, 4 }) {
            QTest::addRow("%d fits", code) << code << mid << box(30, 102, 70, 20) << std::optional<int>(0);
            QTest::addRow("%d near the left", code)
                << code << box(50, 100, 24, 24) << box(74, 102, 70, 20) << std::optional<int>(1);
        }
        for (int code : { 2, 7 }) {
            QTest::addRow("%d fits", code) << code << mid << box(102, 30, 20, 70) << std::optional<int>(2);
            QTest::addRow("%d near the top", code)
                << code << box(100, 50, 24, 24) << box(102, 74, 20, 70) << std::optional<int>(3);
        }
        for (int code : { 3, 6 }) {
            // The first choice below keeps a gap of 4, 100 + 24 + 4 = 128, while the fallback
            // below for codes 2 and 7 touches the box at 50 + 24 = 74.
            QTest::addRow("%d fits", code) << code << mid << box(102, 128, 20, 70) << std::optional<int>(3);
            QTest::addRow("%d near the bottom", code)
                << code << box(100, 450, 24, 24) << box(102, 380, 20, 70) << std::optional<int>(2);
        }
        QTest::newRow("unknown code keeps the side") << 8 << mid << box(0, 0, 0, 0) << std::optional<int>();
    }
    void valueLabel()
    {
        QFETCH(int, code);
        QFETCH(QRectF, r);
        QFETCH(QRectF, expected);
        QFETCH(std::optional<int>, side);
        const ValueLabelBox placed = placeValueLabel(code, r, kScene);
        QCOMPARE(placed.rect, expected);
        QCOMPARE(placed.alignSide, side);
    }

    // The text is 60 by 22, or 22 by 60 for codes 2, 3, 6 and 7. It touches the box without a gap
    // and is centred along it: 100 + 14 - 30 = 84.
    void markerText_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QRectF>("r");
        QTest::addColumn<QRectF>("expected");
        const QRectF mid(100, 100, 28, 28);
        for (int code : { 0, 1 }) {
            QTest::addRow("%d fits", code) << code << mid << box(84, 128, 60, 22);
            QTest::addRow("%d near the bottom", code) << code << box(100, 480, 28, 28) << box(84, 458, 60, 22);
            // Centring gives 0 + 14 - 30 = -16, which is clamped to 0; the side below is kept.
            QTest::addRow("%d clamped at the left", code) << code << box(0, 100, 28, 28) << box(0, 128, 60, 22);
        }
        for (int code : { 2, 3 }) {
            QTest::addRow("%d fits", code) << code << mid << box(128, 84, 22, 60);
            QTest::addRow("%d near the right", code) << code << box(600, 100, 28, 28) << box(578, 84, 22, 60);
        }
        for (int code : { 4, 5 }) {
            QTest::addRow("%d fits", code) << code << mid << box(84, 78, 60, 22);
            QTest::addRow("%d near the top", code) << code << box(100, 10, 28, 28) << box(84, 38, 60, 22);
            QTest::addRow("%d clamped at the right", code) << code << box(610, 100, 28, 28) << box(580, 78, 60, 22);
        }
        for (int code : { 6, 7 }) {
            QTest::addRow("%d fits", code) << code << mid << box(78, 84, 22, 60);
            QTest::addRow("%d near the left", code) << code << box(10, 100, 28, 28) << box(38, 84, 22, 60);
            // Both rules act in this row. 10 - 22 is negative, so the text flips to x = 22, and
            // 506 - 30 = 476 would end at 536, so y is clamped to 512 - 60 = 452.
            QTest::addRow("%d clamped at the bottom", code) << code << box(10, 500, 12, 12) << box(22, 452, 22, 60);
        }
        QTest::newRow("unknown code") << -1 << mid << QRectF();
    }
    void markerText()
    {
        QFETCH(int, code);
        QFETCH(QRectF, r);
        QFETCH(QRectF, expected);
        QCOMPARE(placeMarkerText(code, r, kScene), expected);
    }

    // The tag stays 3 away from the area between tl and br: above it at 100 - 22 - 3 = 75, below
    // it at 150 + 3 = 153. The code also picks the edge it lines up with, so codes 0 and 1 share y
    // but start at x = 100 and at 200 - 30 = 170.
    void nameTag_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QPointF>("tl");
        QTest::addColumn<QPointF>("br");
        QTest::addColumn<QRectF>("expected");
        const QPointF tl(100, 100);
        const QPointF br(200, 150);
        QTest::newRow("0 fits") << 0 << tl << br << box(100, 75, 30, 22);
        QTest::newRow("0 at the top goes below") << 0 << QPointF(100, 20) << br << box(100, 153, 30, 22);
        QTest::newRow("1 fits") << 1 << tl << br << box(170, 75, 30, 22);
        // This misses by one pixel: 24 - 25 = -1. The edge rows of 3, 5 and 7 sit at the same
        // limit, for example 488 + 25 = 513 against 512.
        QTest::newRow("1 at the top") << 1 << QPointF(100, 24) << br << box(170, 153, 30, 22);
        QTest::newRow("2 fits") << 2 << tl << br << box(75, 120, 22, 30);
        QTest::newRow("2 at the left") << 2 << QPointF(10, 100) << br << box(203, 120, 22, 30);
        QTest::newRow("3 fits") << 3 << tl << br << box(75, 100, 22, 30);
        QTest::newRow("3 at the left") << 3 << QPointF(24, 100) << br << box(203, 100, 22, 30);
        QTest::newRow("4 fits") << 4 << tl << br << box(170, 153, 30, 22);
        QTest::newRow("4 at the bottom") << 4 << tl << QPointF(200, 490) << box(170, 75, 30, 22);
        QTest::newRow("5 fits") << 5 << tl << br << box(100, 153, 30, 22);
        QTest::newRow("5 at the bottom") << 5 << tl << QPointF(200, 488) << box(100, 75, 30, 22);
        QTest::newRow("6 fits") << 6 << tl << br << box(203, 100, 22, 30);
        QTest::newRow("6 at the right") << 6 << tl << QPointF(620, 150) << box(75, 100, 22, 30);
        QTest::newRow("7 fits") << 7 << tl << br << box(203, 120, 22, 30);
        QTest::newRow("7 at the right") << 7 << tl << QPointF(616, 150) << box(75, 120, 22, 30);
        QTest::newRow("unknown code") << 8 << tl << br << QRectF();
    }
    void nameTag()
    {
        QFETCH(int, code);
        QFETCH(QPointF, tl);
        QFETCH(QPointF, br);
        QFETCH(QRectF, expected);
        QCOMPARE(placeNameTag(code, tl, br, kScene), expected);
    }

    // The tag sits at the start point s, on the side away from the end e, and is centred on s the
    // other way: 100 - 15 = 85. Unlike in nameTag, a tag that leaves the scene is pushed back in
    // and not flipped.
    void lineNameTag_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QPointF>("s");
        QTest::addColumn<QPointF>("e");
        QTest::addColumn<QRectF>("expected");
        for (int code = 0; code < 8; ++code) {
            // With these four codes the tag is 30 wide and 22 high and the y of e decides its
            // side; with the others it is 22 by 30 and the x of e decides.
            const bool upright = code == 0 || code == 1 || code == 4 || code == 5;
            if (upright) {
                QTest::addRow("%d end below", code)
                    << code << QPointF(100, 100) << QPointF(200, 200) << box(85, 75, 30, 22);
                QTest::addRow("%d end above", code)
                    << code << QPointF(100, 100) << QPointF(200, 50) << box(85, 103, 30, 22);
                QTest::addRow("%d clamped at the top left", code)
                    << code << QPointF(5, 5) << QPointF(100, 100) << box(0, 0, 30, 22);
                // e lies above s, so the tag would start at (620, 511). Both values are pulled
                // back, to 640 - 30 = 610 and 512 - 22 = 490.
                QTest::addRow("%d clamped at the bottom right", code)
                    << code << QPointF(635, 508) << QPointF(600, 500) << box(610, 490, 30, 22);
            } else {
                QTest::addRow("%d end to the right", code)
                    << code << QPointF(100, 100) << QPointF(200, 200) << box(75, 85, 22, 30);
                QTest::addRow("%d end to the left", code)
                    << code << QPointF(100, 100) << QPointF(50, 200) << box(103, 85, 22, 30);
                QTest::addRow("%d clamped at the top left", code)
                    << code << QPointF(5, 5) << QPointF(100, 100) << box(0, 0, 22, 30);
                QTest::addRow("%d clamped at the bottom right", code)
                    << code << QPointF(635, 508) << QPointF(600, 500) << box(618, 482, 22, 30);
            }
        }
    }
    void lineNameTag()
    {
        QFETCH(int, code);
        QFETCH(QPointF, s);
        QFETCH(QPointF, e);
        QFETCH(QRectF, expected);
        const QRectF placed = placeLineNameTag(code, s, e, kScene);
        QCOMPARE(placed, expected);
        // QRectF::contains accepts shared edges, so a tag clamped to end exactly at 640 or 512
        // still counts as inside.
        QVERIFY(QRectF(QPointF(0, 0), QSizeF(kScene)).contains(placed));
    }
};

QTEST_APPLESS_MAIN(TestLabelPlacement)
#include "tst_labelplacement.moc"
