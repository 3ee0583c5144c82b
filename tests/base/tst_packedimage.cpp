/*
 * Checks that a picture put into a PackedImage comes back pixel for pixel in its own format, while
 * the format it is held in takes no more bytes. Two helpers paint the pictures,
 * givesBackSamePixels_data() pairs each with the format expected inside, and givesBackSamePixels()
 * packs, unpacks and compares. The rows vary the number of colours and where the pixels that are
 * not opaque lie.
 */
#include "base/packedimage.h"

#include <QtTest>

namespace {

// colours distinct colours in rows of a w x h picture of that format, with a print resolution.
QImage coloured(QImage::Format format, int colours, int w = 40, int h = 30)
{
    QImage image(w, h, format);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // The default 40 x 30 picture has 1200 pixels, so colours = 1200 gives each pixel its
            // own colour. The low byte of c goes into red and the rest into green: c = 257 becomes
            // (1, 40, 7).
            const int c = (y * w + x) % colours;
            image.setPixel(x, y, qRgb(c & 0xff, (c >> 8) * 40, 7));
        }
    }
    image.setDotsPerMeterX(11811);
    image.setDotsPerMeterY(11811);
    return image;
}

// coloured() with its last ten columns over a transparent ground and a bar of rising alpha in them,
// like an infrared picture with its colour bar beside it.
QImage withBarBeside(QImage::Format format)
{
    QImage image = coloured(format, 1200);
    for (int y = 0; y < image.height(); ++y) {
        // The bar's alpha is 8 * y, from 0 in the top row to 232 in row 29, so no pixel of these
        // ten columns is opaque.
        for (int x = 30; x < image.width(); ++x)
            image.setPixelColor(x, y, x >= 33 && x < 36 ? QColor(200, 40, 7, 8 * y) : QColor(Qt::transparent));
    }
    return image;
}

} // namespace

class TestPackedImage final : public QObject {
    Q_OBJECT
private slots:
    void givesBackSamePixels_data();
    void givesBackSamePixels();
};

void TestPackedImage::givesBackSamePixels_data()
{
    QTest::addColumn<QImage>("image");
    QTest::addColumn<QImage::Format>("held");

    QTest::newRow("palette picture, 24-bit") << coloured(QImage::Format_RGB888, 200) << QImage::Format_Indexed8;
    QTest::newRow("256 colours, 32-bit") << coloured(QImage::Format_RGB32, 256) << QImage::Format_Indexed8;
    // One colour more than an 8-bit index can tell apart, so three bytes a pixel are expected
    // instead of one.
    QTest::newRow("257 colours, 32-bit") << coloured(QImage::Format_RGB32, 257) << QImage::Format_RGB888;
    QTest::newRow("photo, 24-bit") << coloured(QImage::Format_RGB888, 1200) << QImage::Format_RGB888;
    QImage translucent = coloured(QImage::Format_ARGB32_Premultiplied, 3);
    translucent.setPixel(1, 1, qRgba(10, 10, 10, 20));
    QTest::newRow("one translucent pixel") << translucent << QImage::Format_RGB888;
    QTest::newRow("colour bar beside, premultiplied")
        << withBarBeside(QImage::Format_ARGB32_Premultiplied) << QImage::Format_RGB888;
    QTest::newRow("colour bar beside, straight alpha") << withBarBeside(QImage::Format_ARGB32) << QImage::Format_RGB888;
    QImage cornerToCorner = coloured(QImage::Format_ARGB32_Premultiplied, 1200);
    // Any rectangle around these two corner pixels is the whole picture; here the format with
    // alpha is expected to stay.
    cornerToCorner.setPixel(0, 0, 0);
    cornerToCorner.setPixel(39, 29, qRgba(10, 10, 10, 20));
    QTest::newRow("translucent corners") << cornerToCorner << QImage::Format_ARGB32_Premultiplied;
    QTest::newRow("opaque, with alpha channel")
        << coloured(QImage::Format_ARGB32_Premultiplied, 3) << QImage::Format_Indexed8;
    // A null image has no bytes, so heldBytes() may not exceed 0 here.
    QTest::newRow("null") << QImage() << QImage::Format_Invalid;
}

void TestPackedImage::givesBackSamePixels()
{
    QFETCH(QImage, image);
    QFETCH(QImage::Format, held);
    const PackedImage packed(image);
    QCOMPARE(packed.held().format(), held);
    QVERIFY(packed.heldBytes() <= image.sizeInBytes());
    QCOMPARE(packed.size(), image.size());
    const QImage back = packed.image();
    QCOMPARE(back.format(), image.format());
    QCOMPARE(back, image);
    // Comparing two QImages leaves out their resolution, so it needs its own check.
    QCOMPARE(back.dotsPerMeterX(), image.dotsPerMeterX());
    // Scaling takes another path for each format: what is drawn from it must not change.
    if (!image.isNull())
        QCOMPARE(back.scaled(17, 13, Qt::KeepAspectRatio, Qt::SmoothTransformation),
                 image.scaled(17, 13, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

QTEST_GUILESS_MAIN(TestPackedImage)
#include "tst_packedimage.moc"
