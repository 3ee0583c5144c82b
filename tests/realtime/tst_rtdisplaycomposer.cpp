// Composition of the live picture on small images, with fake alignment functions.

#include "realtime/rtdisplaycomposer.h"

#include <QtTest>

namespace {

// Gives an image of one colour. Inputs and fake results are built from it, so expected pixels can
// be worked out by hand.
QImage filled(const QSize &size, const QColor &colour)
{
    QImage image(size, QImage::Format_RGB888);
    image.fill(colour);
    return image;
}

// pip and fusion give the visible picture at the infrared image's size (or a fixed size).
RtAlignFunctions fakeAlign(QSize pipSize = QSize(), int *pipWidthSeen = nullptr)
{
    // The fakes ignore the pixels they are given and return marked pictures, so the result shows
    // which function was used. pipWidthSeen is kept as a bare pointer and must outlive the
    // returned functions.
    RtAlignFunctions functions;
    functions.pip = [pipSize, pipWidthSeen](int, int, const QImage &ir, const QImage &) {
        if (pipWidthSeen)
            *pipWidthSeen = ir.width();
        // A default QSize is invalid and means "as large as the infrared image". A given size
        // forces a mismatch.
        return filled(pipSize.isValid() ? pipSize : ir.size(), QColor(0, 100, 200));
    };
    // The first offset becomes the width, so a test can read the offset back from the size of the
    // result.
    functions.fusion = [](int x, int, const QImage &, const QImage &) { return filled(QSize(x, 1), Qt::green); };
    functions.align = [](const QImage &, const QImage &) { return filled(QSize(1, 1), Qt::blue); };
    return functions;
}

// The infrared image already has the sensor's size, so nothing is scaled unless a test changes it.
// Both mixing values are 50, that is half and half.
RtComposeInput input(int mode)
{
    RtComposeInput in;
    in.imgModel = mode;
    in.infrared = filled(QSize(8, 6), QColor(200, 50, 0));
    in.visible = filled(QSize(16, 12), Qt::white);
    in.sensorSize = QSize(8, 6);
    in.pipValue = 50;
    in.fuseValue = 50;
    return in;
}

} // namespace

class TstRtDisplayComposer final : public QObject {
    Q_OBJECT

private slots:
    void pictureInPictureIncludesFarEdges()
    {
        RtComposeInput in = input(4);
        in.pipRect = QRect(2, 1, 3, 2); // columns 2..5, rows 1..3
        const std::optional<QImage> out = composeLiveDisplay(in, fakeAlign());
        QVERIFY(out);
        // Half of the infrared (200, 50, 0) plus half of the aligned picture (0, 100, 200) gives
        // (100, 75, 100).
        const QRgb blended = qRgb(int(200 * 0.5f + 0 * 0.5f), int(50 * 0.5f + 100 * 0.5f), int(0 * 0.5f + 200 * 0.5f));
        for (int y = 0; y < 6; ++y) {
            for (int x = 0; x < 8; ++x) {
                // By Qt's own count the rectangle ends at column 4 and row 2. The composer goes
                // one further, to x + width = 5 and y + height = 3.
                const bool inside = x >= 2 && x <= 5 && y >= 1 && y <= 3;
                QCOMPARE(out->pixel(x, y), inside ? blended : qRgb(0, 100, 200));
            }
        }
    }

    void rectangleAtTheEdge()
    {
        RtComposeInput in = input(4);
        // The rectangle reaches far past the 8 by 6 image. It must be cut at the edge: the last
        // pixel (7, 5) is blended, while (5, 5), just left of it, is not.
        in.pipRect = QRect(6, 4, 10, 10);
        const std::optional<QImage> out = composeLiveDisplay(in, fakeAlign());
        QVERIFY(out);
        QCOMPARE(out->size(), QSize(8, 6));
        QCOMPARE(out->pixel(7, 5), qRgb(100, 75, 100));
        QCOMPARE(out->pixel(5, 5), qRgb(0, 100, 200));
    }

    void fusionBlendsEveryPixel()
    {
        RtComposeInput in = input(2);
        // At 100 the infrared counts in full, so nothing of the aligned picture may remain.
        in.fuseValue = 100;
        const std::optional<QImage> out = composeLiveDisplay(in, fakeAlign());
        QVERIFY(out);
        QCOMPARE(out->pixel(0, 0), qRgb(200, 50, 0));
        QCOMPARE(out->pixel(7, 5), qRgb(200, 50, 0));
    }

    void sizeMismatchShowsInfrared_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("fusion") << 2;
        QTest::newRow("picture in picture") << 4;
    }

    void sizeMismatchShowsInfrared()
    {
        QFETCH(int, mode);
        RtComposeInput in = input(mode);
        // With the far edges included, this covers the whole 8 by 6 image and so reaches beyond
        // the 4 by 4 aligned picture.
        in.pipRect = QRect(0, 0, 7, 5);
        const std::optional<QImage> out = composeLiveDisplay(in, fakeAlign(QSize(4, 4)));
        QVERIFY(out);
        QCOMPARE(*out, in.infrared);
    }

    void nothingWithoutVisible_data()
    {
        // Modes 0 and 5 still give a picture without a visible image; the other four must give
        // none.
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("shown");
        QTest::newRow("infrared") << 0 << true;
        QTest::newRow("visible") << 1 << false;
        QTest::newRow("fusion") << 2 << false;
        QTest::newRow("blend") << 3 << false;
        QTest::newRow("picture in picture") << 4 << false;
        QTest::newRow("dual channel") << 5 << true;
    }

    void nothingWithoutVisible()
    {
        QFETCH(int, mode);
        QFETCH(bool, shown);
        RtComposeInput in = input(mode);
        in.visible = QImage();
        QCOMPARE(bool(composeLiveDisplay(in, fakeAlign())), shown);
    }

    void blendUsesStoredOffsetsOrAutoAlignment()
    {
        RtComposeInput in = input(3);
        in.alignLeft = 5;
        QCOMPARE(composeLiveDisplay(in, fakeAlign())->size(), QSize(5, 1));
        // The stored offset 5 is still set, so the blue result shows that automatic alignment goes
        // before it.
        in.autoAlign = true;
        QCOMPARE(composeLiveDisplay(in, fakeAlign())->pixel(0, 0), QColor(Qt::blue).rgb());
    }

    void narrowerImageScaledToSensor()
    {
        RtComposeInput in = input(4);
        in.infrared = filled(QSize(4, 3), QColor(200, 50, 0));
        int seen = 0;
        const std::optional<QImage> out = composeLiveDisplay(in, fakeAlign(QSize(), &seen));
        // The pip function already sees width 8 instead of 4, so the scaling comes before the
        // alignment.
        QCOMPARE(seen, 8);
        QCOMPARE(out->size(), QSize(8, 6));
    }

    // The worker's RGB32 picture blends and scales to the same pixels as its RGB888 one.
    void rgb32InfraredComposesLikeRgb888()
    {
        // Every column and row differs, so a wrong byte order or pixel step would show. At 16 by
        // 12 the picture is twice the sensor's size and must also be scaled down to 8 by 6.
        QImage packed(16, 12, QImage::Format_RGB888);
        for (int y = 0; y < packed.height(); ++y) {
            for (int x = 0; x < packed.width(); ++x)
                packed.setPixel(x, y, qRgb(x * 15, y * 20, (x * y) % 256));
        }
        for (const int mode : { 2, 4 }) {
            RtComposeInput in = input(mode);
            in.pipRect = QRect(1, 1, 4, 3);
            in.infrared = packed;
            const std::optional<QImage> expected = composeLiveDisplay(in, fakeAlign());
            in.infrared = packed.convertToFormat(QImage::Format_RGB32);
            const std::optional<QImage> out = composeLiveDisplay(in, fakeAlign());
            QVERIFY(expected && out);
            QCOMPARE(out->size(), QSize(8, 6));
            // QCOMPARE on images compares the format as well as the pixels, so both inputs must
            // lead to the same output format.
            QCOMPARE(*out, *expected);
        }
    }
};

QTEST_MAIN(TstRtDisplayComposer)
#include "tst_rtdisplaycomposer.moc"
