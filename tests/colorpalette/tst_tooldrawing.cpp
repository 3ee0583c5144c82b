/*
 * Checks where tool labels are placed and what the drawing functions leave on the image. The
 * placement tests pass a code, the tool's geometry and a 640 by 512 image size, and compare the
 * returned rectangles. The drawing tests paint on a black image, then read single pixels or the
 * bounding box of the ink. Several of their expected areas are rectangles that the placement tests
 * pin for the same input, so a change to a gap or a box size touches both groups.
 */
#include "colorpalette/tooldrawing.h"

#include <QPainter>
#include <QTransform>
#include <QtTest>

namespace {

QImage blackImage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::black);
    return image;
}

// Bounding box of every pixel that is not black.
QRect inkBounds(const QImage &image)
{
    // A null rectangle united with another gives the other, so the first inked pixel starts the
    // box. An image without ink returns null, and QRect::contains() is false for a null argument,
    // so containment checks on the result also fail when nothing was drawn.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if ((image.pixel(x, y) & 0xFFFFFF) != 0)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

QRectF box(double x, double y, double w, double h)
{
    return QRectF(x, y, w, h);
}

bool near(QRgb actual, QRgb expected, int tolerance = 2)
{
    return qAbs(qRed(actual) - qRed(expected)) <= tolerance && qAbs(qGreen(actual) - qGreen(expected)) <= tolerance
        && qAbs(qBlue(actual) - qBlue(expected)) <= tolerance;
}

} // namespace

class TestToolDrawing final : public QObject {
    Q_OBJECT
private slots:
    void toolLabelBoxes_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QPointF>("a");
        QTest::addColumn<QPointF>("c");
        QTest::addColumn<QRectF>("expected");
        // Here a is the top left corner of the tool and c the bottom right. The label keeps 3
        // pixels away: above, it starts at 100 - 22 - 3 = 75, below at 150 + 3 = 153. Codes 0, 1,
        // 4 and 5 use a box of 30 by 22, codes 2, 3, 6 and 7 one of 22 by 30.
        const QPointF a(100, 100);
        const QPointF c(200, 150);
        QTest::newRow("0") << 0 << a << c << box(100, 75, 30, 22);
        // 20 - 22 - 3 = -5 lies outside the image, so the label changes to the opposite side.
        QTest::newRow("0 near the top goes below") << 0 << QPointF(100, 20) << c << box(100, 153, 30, 22);
        QTest::newRow("1") << 1 << a << c << box(170, 75, 30, 22);
        QTest::newRow("1 near the top") << 1 << QPointF(100, 0) << c << box(170, 153, 30, 22);
        QTest::newRow("2") << 2 << a << c << box(75, 120, 22, 30);
        QTest::newRow("2 near the left") << 2 << QPointF(10, 100) << c << box(203, 120, 22, 30);
        QTest::newRow("3") << 3 << a << c << box(75, 100, 22, 30);
        QTest::newRow("3 near the left") << 3 << QPointF(24, 100) << c << box(203, 100, 22, 30);
        QTest::newRow("4") << 4 << a << c << box(170, 153, 30, 22);
        QTest::newRow("4 near the bottom") << 4 << a << QPointF(200, 490) << box(170, 75, 30, 22);
        QTest::newRow("5") << 5 << a << c << box(100, 153, 30, 22);
        // 487 + 3 + 22 = 512 equals the image height and still counts as inside; 490 in the code 4
        // row gives 515 and does not.
        QTest::newRow("5 just fits") << 5 << a << QPointF(200, 487) << box(100, 490, 30, 22);
        QTest::newRow("6") << 6 << a << c << box(203, 100, 22, 30);
        QTest::newRow("6 near the right") << 6 << a << QPointF(620, 150) << box(75, 100, 22, 30);
        QTest::newRow("7") << 7 << a << c << box(203, 120, 22, 30);
        // 616 + 3 + 22 = 641 is one pixel over the width of 640.
        QTest::newRow("7 near the right") << 7 << a << QPointF(616, 150) << box(75, 120, 22, 30);
        // A code outside 0 to 7 gives a null rectangle, not a default position.
        QTest::newRow("unknown code") << 8 << a << c << QRectF();
        QTest::newRow("negative code") << -1 << a << c << QRectF();
    }
    void toolLabelBoxes()
    {
        QFETCH(int, code);
        QFETCH(QPointF, a);
        QFETCH(QPointF, c);
        QFETCH(QRectF, expected);
        QCOMPARE(toolLabelBox(code, a, c, 640, 512), expected);
    }

    void lineLabelBoxes_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QPointF>("p");
        QTest::addColumn<QPointF>("q");
        QTest::addColumn<QRectF>("expected");
        const QPointF p(100, 100);
        // The box is centred on P, 100 - 15 = 85, and lies on the side the line does not take:
        // above P when Q is level or lower, below P when Q is higher.
        QTest::newRow("down: above P") << 0 << p << QPointF(200, 150) << box(85, 75, 30, 22);
        QTest::newRow("level: above P") << 5 << p << QPointF(200, 100) << box(85, 75, 30, 22);
        QTest::newRow("upwards: below P") << 0 << p << QPointF(200, 50) << box(85, 103, 30, 22);
        QTest::newRow("rotated, to the right: left of P") << 2 << p << QPointF(200, 50) << box(75, 85, 22, 30);
        QTest::newRow("rotated, straight up: left of P") << 6 << p << QPointF(100, 50) << box(75, 85, 22, 30);
        QTest::newRow("rotated, to the left: right of P") << 3 << p << QPointF(50, 100) << box(103, 85, 22, 30);
        // The plain result would be (5 - 15, 5 - 25) = (-10, -20). The line label is shifted back
        // inside here instead of changing sides.
        QTest::newRow("kept inside at the origin") << 0 << QPointF(5, 5) << QPointF(50, 50) << box(0, 0, 30, 22);
        // Q is higher, so the box goes below P at (620, 513) and is pulled back to 640 - 30 = 610
        // and 512 - 22 = 490.
        QTest::newRow("kept inside at the far corner")
            << 4 << QPointF(635, 510) << QPointF(600, 400) << box(610, 490, 30, 22);
    }
    void lineLabelBoxes()
    {
        QFETCH(int, code);
        QFETCH(QPointF, p);
        QFETCH(QPointF, q);
        QFETCH(QRectF, expected);
        QCOMPARE(lineLabelBox(code, p, q, 640, 512), expected);
    }

    void markerLabelBoxes_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QRectF>("marker");
        QTest::addColumn<QRectF>("expected");
        // The marker's centre is (50, 40). Boxes are 60 by 22, or 22 by 60 when turned, centred on
        // it and touching its edge without a gap: 50 - 30 = 20 and 26 + 28 = 54.
        const QRectF marker(36, 26, 28, 28);
        QTest::newRow("0 below") << 0 << marker << box(20, 54, 60, 22);
        QTest::newRow("1 above at the bottom") << 1 << box(300, 480, 28, 28) << box(284, 458, 60, 22);
        // Along the marker's edge the box slides instead of changing sides: 14 - 30 = -16 becomes
        // 0.
        QTest::newRow("0 centred and kept inside") << 0 << box(0, 100, 28, 28) << box(0, 128, 60, 22);
        QTest::newRow("0 kept inside on the right") << 0 << box(620, 100, 28, 28) << box(580, 128, 60, 22);
        QTest::newRow("2 right") << 2 << marker << box(64, 10, 22, 60);
        QTest::newRow("3 left at the right edge") << 3 << box(620, 200, 28, 28) << box(598, 184, 22, 60);
        QTest::newRow("2 kept inside at the top") << 2 << box(100, 0, 28, 28) << box(128, 0, 22, 60);
        QTest::newRow("4 above") << 4 << marker << box(20, 4, 60, 22);
        QTest::newRow("5 below at the top") << 5 << box(36, 10, 28, 28) << box(20, 38, 60, 22);
        QTest::newRow("6 left") << 6 << marker << box(14, 10, 22, 60);
        QTest::newRow("7 right at the left edge") << 7 << box(10, 100, 28, 28) << box(38, 84, 22, 60);
        QTest::newRow("unknown code") << 8 << marker << QRectF();
    }
    void markerLabelBoxes()
    {
        QFETCH(int, code);
        QFETCH(QRectF, marker);
        QFETCH(QRectF, expected);
        QCOMPARE(markerLabelBox(code, marker, 640, 512), expected);
    }

    void valueLabels_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<bool>("noDot");
        QTest::addColumn<QRectF>("expected");
        QTest::addColumn<int>("alignment");
        const QPointF p(100, 100);
        const int left = Qt::AlignLeft;
        const int right = Qt::AlignRight;
        // The gap to the point is 12 pixels while the dot is drawn, 100 + 12 = 112, and 14 when it
        // is hidden, as in the next row. Across the other axis the box is centred: 100 - 10 = 90.
        QTest::newRow("0 right of the point") << 0 << p << false << box(112, 90, 70, 20) << left;
        QTest::newRow("5 without dot") << 5 << p << true << box(114, 90, 70, 20) << left;
        // 600 + 12 + 70 = 682 is past 640, so the box moves to the other side, at 600 - 12 - 70 =
        // 518, and the text aligns right, next to the point.
        QTest::newRow("0 at the right edge") << 0 << QPointF(600, 100) << false << box(518, 90, 70, 20) << right;
        QTest::newRow("1 left of the point") << 1 << p << false << box(18, 90, 70, 20) << left;
        QTest::newRow("4 at the left edge") << 4 << QPointF(50, 100) << false << box(62, 90, 70, 20) << right;
        QTest::newRow("2 above") << 2 << p << false << box(90, 18, 20, 70) << right;
        QTest::newRow("7 at the top edge") << 7 << QPointF(100, 50) << false << box(90, 62, 20, 70) << right;
        // Below the point the gap is 16 pixels, not 12, while the fallback above it in the code 6
        // row keeps 12: 480 - 12 - 70 = 398.
        QTest::newRow("3 below") << 3 << p << false << box(90, 116, 20, 70) << right;
        QTest::newRow("6 at the bottom edge") << 6 << QPointF(100, 480) << false << box(90, 398, 20, 70) << right;
        QTest::newRow("unknown code") << 9 << p << false << QRectF() << right;
    }
    void valueLabels()
    {
        QFETCH(int, code);
        QFETCH(QPointF, point);
        QFETCH(bool, noDot);
        QFETCH(QRectF, expected);
        QFETCH(int, alignment);
        const ValueLabelPlacement placement
            = valueLabelPlacement(code, point.x(), point.y(), noDot ? PointDot::Hidden : PointDot::Drawn, 640, 512);
        QCOMPARE(placement.box, expected);
        QCOMPARE(int(placement.alignment), alignment);
    }

    void toolNames()
    {
        QCOMPARE(toolNamePrefix(3, 12), QStringLiteral("C12"));
        QCOMPARE(toolNamePrefix(0, 1), QStringLiteral("P1"));
        QCOMPARE(toolNamePrefix(5, 2), QStringLiteral("O2"));
        QCOMPARE(toolNamePrefix(4, 1), QString());
        QCOMPARE(toolNamePrefix(10, 1), QString());
    }

    void pointMarkers_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QRgb>("centre");
        QTest::newRow("maximum") << 1 << qRgb(255, 0, 0);
        QTest::newRow("minimum") << 2 << qRgb(0, 170, 4);
        QTest::newRow("centre") << 0 << qRgb(255, 255, 255);
    }
    void pointMarkers()
    {
        QFETCH(int, kind);
        QFETCH(QRgb, centre);
        QImage image = blackImage(100, 100);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        const QPen pen(QColor(32, 33, 36), 1);
        painter.setPen(pen);
        // The row comes before the column: 40 is y and 50 is x, which puts the centre of the
        // returned box at (36 + 14, 26 + 14) = (50, 40).
        const QRectF markerBox = drawPointMarker(painter, 40, 50, kind);
        // The pen is read before end(), since an inactive painter no longer has its state.
        QCOMPARE(painter.pen(), pen);
        painter.end();
        QCOMPARE(markerBox, box(36, 26, 28, 28));
        QVERIFY(near(image.pixel(50, 40), centre));
        QVERIFY(near(image.pixel(50, 33), centre)); // along the vertical arm
        // Bounds the ink from both sides: grown by one pixel it must cover nearly the whole box,
        // and by the next check it may pass the box by at most one pixel.
        QVERIFY(inkBounds(image).adjusted(-1, -1, 1, 1).contains(QRect(37, 27, 26, 26)));
        QVERIFY(QRect(35, 25, 30, 30).contains(inkBounds(image)));
        if (kind != 0) // corner strokes in the marker colour, 2 pixels in from the corner
            QVERIFY(near(image.pixel(38, 31), centre, 40));
    }

    void rectangleWithItsTag()
    {
        QImage image = blackImage(640, 512);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        drawToolShape(painter, 2, 3, QPolygonF(QVector<QPointF> { QPointF(100, 100), QPointF(200, 150) }), 0,
                      QTransform(), 640, 512, ImageScale::Original);
        painter.end();
        QCOMPARE(image.pixel(150, 100), qRgb(255, 255, 255));
        QCOMPARE(image.pixel(150, 125), qRgb(0, 0, 0)); // no fill
        QCOMPARE(image.pixel(115, 95), qRgb(102, 102, 102)); // tag at (100, 75, 30, 22), below the text
        // The copy ends at row 97, above the rectangle's own edge, so the remaining ink is the
        // tag's.
        QVERIFY(QRect(100, 75, 30, 22).contains(inkBounds(image.copy(0, 0, 640, 98))));
    }

    void exclusionRectangleHasNoTag()
    {
        QImage image = blackImage(640, 512);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        drawToolShape(painter, 4, 1, QPolygonF(QVector<QPointF> { QPointF(100, 100), QPointF(200, 150) }), 0,
                      QTransform(), 640, 512, ImageScale::Original);
        painter.end();
        QVERIFY(near(image.pixel(150, 125), qRgb(127, 53, 0), 2));
        // The stroke adds a pixel on the left and top, so ink runs from 99 to 200 across and from
        // 99 to 150 down. A tag would start at row 75 and break this exact match.
        QCOMPARE(inkBounds(image), QRect(99, 99, 102, 52));
    }

    void pointToolIsCentredOnItsBox()
    {
        QImage image = blackImage(640, 512);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // The two corners average to (100, 100). The expected tag at (86, 61) fits a 28 by 28
        // marker box around that point: 86 - 22 - 3 = 61.
        drawToolShape(painter, 0, 1, QPolygonF(QVector<QPointF> { QPointF(96, 96), QPointF(104, 104) }), 0,
                      QTransform(), 640, 512, ImageScale::Original);
        painter.end();
        QCOMPARE(image.pixel(100, 100), qRgb(0, 0, 0)); // hollow circle
        QCOMPARE(image.pixel(108, 100), qRgb(255, 255, 255)); // tick on the axis
        QCOMPARE(image.pixel(100, 92), qRgb(255, 255, 255));
        QVERIFY(QRect(86, 61, 30, 22).contains(inkBounds(image.copy(0, 0, 640, 83)))); // tag above
    }

    // The label sits in its box for every transform; rotated images get rotated (upright) text.
    void labelsLandInTheirBox_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QTransform>("transform");
        QTest::addColumn<bool>("enlarged");
        QTest::addColumn<QRect>("area");
        // The marker and codes match those of markerLabelBoxes, so the unscaled areas are boxes of
        // the kind listed there; code 1 takes the same place below the marker as code 0.
        QTest::newRow("upright") << 0 << QTransform() << false << QRect(20, 54, 60, 22);
        QTest::newRow("mirrored") << 1 << QTransform(-1, 0, 0, 1, 0, 0) << false << QRect(20, 54, 60, 22);
        QTest::newRow("rotated 90") << 2 << QTransform().rotate(90) << false << QRect(64, 10, 22, 60);
        QTest::newRow("rotated 270") << 6 << QTransform().rotate(270) << false << QRect(14, 10, 22, 60);
        // The area doubles, from (20, 54, 60, 22) to (40, 108, 120, 44), while drawToolLabel still
        // gets the unscaled 640 by 512.
        QTest::newRow("enlarged") << 0 << QTransform() << true << QRect(40, 108, 120, 44);
    }
    void labelsLandInTheirBox()
    {
        QFETCH(int, code);
        QFETCH(QTransform, transform);
        QFETCH(bool, enlarged);
        QFETCH(QRect, area);
        QImage image = blackImage(enlarged ? 1280 : 640, enlarged ? 1024 : 512);
        QPainter painter(&image);
        const QTransform before = painter.transform();
        drawToolLabel(painter, box(36, 26, 28, 28), code, QStringLiteral("36.6℃"), transform, 640, 512,
                      enlarged ? ImageScale::Enlarged2x : ImageScale::Original);
        // Turned or enlarged text may need a transform of its own; left in place, it would
        // displace what the caller draws next.
        QCOMPARE(painter.transform(), before);
        painter.end();
        const QRect ink = inkBounds(image);
        QVERIFY(!ink.isEmpty());
        QVERIFY2(
            area.adjusted(-2, -2, 2, 2).contains(ink),
            qPrintable(QStringLiteral("ink %1,%2 %3x%4").arg(ink.x()).arg(ink.y()).arg(ink.width()).arg(ink.height())));
        QVERIFY(code == 0 || code == 1 || ink.height() > ink.width()); // rotated codes write along the tall box
    }

    void valueLabelWithDot()
    {
        QImage image = blackImage(640, 512);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        drawPointToolLabel(painter, 100, 100, 0, ExtremeKind::Minimum, QStringLiteral("20.5"), QTransform(), 640, 512,
                           PointDot::Drawn, ImageScale::Original);
        painter.end();
        QCOMPARE(image.pixel(100, 100), qRgb(0, 170, 4));
        // Starting the copy at x = 112 leaves the dot out, and the shift by 112 brings the result
        // back to image coordinates.
        const QRect text = inkBounds(image.copy(112, 0, 528, 512)).translated(112, 0);
        QVERIFY(QRect(112, 90, 70, 20).adjusted(0, -2, 0, 2).contains(text));
        QVERIFY(text.left() <= 116); // left-aligned, 2 pixels in
    }

    void valueLabelWithoutDotLeavesThePoint()
    {
        QImage image = blackImage(640, 512);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // 600 + 14 + 70 = 684 passes the right edge, so the box falls back to 600 - 14 - 70 = 516.
        drawPointToolLabel(painter, 600, 100, 0, ExtremeKind::Maximum, QStringLiteral("99.9"), QTransform(), 640, 512,
                           PointDot::Hidden, ImageScale::Original);
        painter.end();
        QCOMPARE(image.pixel(600, 100), qRgb(0, 0, 0));
        const QRect text = inkBounds(image);
        QVERIFY(QRect(516, 90, 70, 20).adjusted(0, -2, 0, 2).contains(text));
        QVERIFY(text.right() >= 580); // right-aligned after the fallback
    }

    void outlineToolFillsWithThePaintersBrush()
    {
        QImage image = blackImage(640, 512);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(QColor(0, 0, 255));
        const QPolygonF triangle({ QPointF(100, 100), QPointF(200, 100), QPointF(150, 180) });
        drawOutlineTool(painter, 5, 2, { triangle }, triangle.boundingRect(), 0, QTransform(), 640, 512,
                        ImageScale::Original);
        // Checks that the caller's brush survives the white outline and the tag, which use colours
        // of their own.
        QCOMPARE(painter.brush().color(), QColor(0, 0, 255));
        painter.end();
        QCOMPARE(image.pixel(150, 130), qRgb(0, 0, 255));
        QCOMPARE(image.pixel(150, 100), qRgb(255, 255, 255));
        QCOMPARE(image.pixel(128, 94), qRgb(102, 102, 102)); // tag (100, 75, 30, 22)
    }

    void polylineRestoresThePen()
    {
        QImage image = blackImage(100, 100);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        const QPen pen(Qt::green, 1);
        painter.setPen(pen);
        drawToolPolyline(painter, QPolygonF(QVector<QPointF> { QPointF(10, 50.5), QPointF(90, 50.5) }), Qt::red, 3);
        QCOMPARE(painter.pen(), pen);
        painter.end();
        // A width of 3 around y = 50.5 covers 49 to 52 exactly, so rows 49 to 51 are fully red
        // despite antialiasing and row 53 stays black.
        QCOMPARE(image.pixel(50, 49), qRgb(255, 0, 0));
        QCOMPARE(image.pixel(50, 51), qRgb(255, 0, 0));
        QCOMPARE(image.pixel(50, 53), qRgb(0, 0, 0));
    }
};

QTEST_MAIN(TestToolDrawing)
#include "tst_tooldrawing.moc"
