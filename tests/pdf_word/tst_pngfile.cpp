/*
 * Writes pictures to PNG files and reads them back through Qt's own reader, comparing size, alpha,
 * pixels and the colour type stored in the file's header. The pictures are built in memory from a
 * fixed seed or fixed colours, so a failing row can be repeated. The round trip takes its pictures
 * from a data table, while the failure and batch tests build their own and also check which files
 * exist afterwards. Each test works in its own temporary folder, removed when the test returns.
 */
#include "pdf/word/pngfile.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <random>

namespace {

// Noise in every channel, alpha included when the format has it: deflate cannot shrink it.
QImage noise(const QSize &size, QImage::Format format)
{
    // The generator is seeded anew on each call, so two calls with the same size and format give
    // equal pictures.
    std::mt19937 random(7);
    QImage image(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            line[x] = QRgb(random());
    }
    // The noise is drawn as 32-bit pixels first, which lets the loop write whole QRgb values; the
    // conversion then drops alpha, reduces to grey or premultiplies as the format asks.
    return image.convertToFormat(format);
}

// An indexed picture of noise with one translucent colour in its table.
QImage indexedWithTranslucentColour()
{
    // 8 x 5 is 40 pixels, so at most 40 colours, well within the 256 entries of an indexed
    // picture.
    QImage image = noise(QSize(8, 5), QImage::Format_RGB32).convertToFormat(QImage::Format_Indexed8);
    // Alpha 40 in a single table entry gives the whole picture an alpha channel; its row expects
    // RGBA in the file instead of a palette.
    image.setColor(0, qRgba(10, 20, 30, 40));
    return image;
}

QImage oneColourIndexed()
{
    QImage image(300, 200, QImage::Format_RGB32);
    image.fill(QColor(90, 160, 30));
    return image.convertToFormat(QImage::Format_Indexed8);
}

// Half-transparent red on the left, opaque blue on the right and three fully transparent columns
// between them.
QImage halfTransparent()
{
    QImage image(5, 3, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    for (int y = 0; y < image.height(); ++y) {
        // setPixelColor takes the plain colour and stores it premultiplied: red 255 at alpha 128
        // is kept as red 128.
        image.setPixelColor(0, y, QColor(255, 0, 0, 128));
        image.setPixelColor(4, y, QColor(0, 0, 255));
    }
    return image;
}

} // namespace

class TestPngFile : public QObject {
    Q_OBJECT
private slots:
    void roundTrip_data();
    void roundTrip();
    void failures();
    void batch();
};

void TestPngFile::roundTrip_data()
{
    QTest::addColumn<QImage>("image");
    QTest::addColumn<bool>("alpha");
    QTest::addColumn<int>("colourType"); // of the PNG header: 2 RGB, 3 palette, 6 RGBA
    QTest::newRow("one pixel") << noise(QSize(1, 1), QImage::Format_RGB32) << false << 2;
    QTest::newRow("odd width RGB888") << noise(QSize(7, 5), QImage::Format_RGB888) << false << 2;
    // Grey pictures are expected as RGB, not as a grey colour type.
    QTest::newRow("grey") << noise(QSize(9, 4), QImage::Format_Grayscale8) << false << 2;
    QTest::newRow("indexed") << noise(QSize(6, 6), QImage::Format_RGB32).convertToFormat(QImage::Format_Indexed8)
                             << false << 3;
    QTest::newRow("indexed, one colour") << oneColourIndexed() << false << 3;
    QTest::newRow("indexed with a translucent colour") << indexedWithTranslucentColour() << true << 6;
    QTest::newRow("ARGB32") << noise(QSize(33, 17), QImage::Format_ARGB32) << true << 6;
    QTest::newRow("premultiplied, partly transparent") << halfTransparent() << true << 6;
    // Large pictures, wide and tall.
    QTest::newRow("large") << noise(QSize(725, 518), QImage::Format_ARGB32_Premultiplied) << true << 6;
    // 70001 rows do not fit in 16 bits: a row count cut to that width would come out as 4465.
    QTest::newRow("tall and narrow") << noise(QSize(3, 70001), QImage::Format_RGB888) << false << 2;
}

void TestPngFile::roundTrip()
{
    QFETCH(QImage, image);
    QFETCH(bool, alpha);
    QFETCH(int, colourType);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.png"));
    QVERIFY(writePngFile(image, path));
    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    // The colour type is at offset 25: 8 bytes of signature, 4 of chunk length, 4 of chunk type, 4
    // of width, 4 of height and 1 of bit depth come before it.
    QCOMPARE(int(written.read(26).at(25)), colourType);

    QImageReader reader(path);
    QCOMPARE(reader.format(), QByteArray("png"));
    const QImage back = reader.read();
    QVERIFY2(!back.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(back.size(), image.size());
    QCOMPARE(back.hasAlphaChannel(), alpha);
    // The reader may choose another pixel format than the source had, so both sides are converted
    // to one format before they are compared.
    const QImage::Format compared = alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32;
    QCOMPARE(back.convertToFormat(compared), image.convertToFormat(compared));
}

void TestPngFile::failures()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.png"));
    QVERIFY(!writePngFile(QImage(), path));
    QVERIFY(!QFile::exists(path));
    QVERIFY(!writePngFile(halfTransparent(), dir.filePath(QStringLiteral("missing/p.png"))));

    // A file in the way is replaced whole.
    QFile old(path);
    // The old file holds 1 << 20 = 1,048,576 bytes that are no PNG, so the picture read back below
    // must come from the new write.
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write(QByteArray(1 << 20, 'x'));
    old.close();
    QVERIFY(writePngFile(halfTransparent(), path));
    QCOMPARE(QImage(path).convertToFormat(QImage::Format_ARGB32),
             halfTransparent().convertToFormat(QImage::Format_ARGB32));
}

void TestPngFile::batch()
{
    // More pictures than cores, a large one among them, a null one and one without a folder.
    QVector<QImage> images;
    QStringList paths;
    QTemporaryDir dir;
    for (int i = 0; i < 2 * QThread::idealThreadCount() + 1; ++i) {
        // Each small picture has its own width, so one written under a neighbour's path fails the
        // comparison. With 8 cores there are 17 of them, 20 to 36 pixels wide.
        images.append(noise(QSize(20 + i, 9), i % 2 ? QImage::Format_ARGB32 : QImage::Format_RGB32));
        paths.append(dir.filePath(QStringLiteral("%1.png").arg(i)));
    }
    images.append(noise(QSize(725, 518), QImage::Format_RGB32));
    paths.append(dir.filePath(QStringLiteral("large.png")));
    // The null picture gets a usable path and the last path a usable picture, so each failure has
    // one cause.
    images.append(QImage());
    paths.append(dir.filePath(QStringLiteral("null.png")));
    images.append(halfTransparent());
    paths.append(dir.filePath(QStringLiteral("missing/p.png")));

    const std::vector<bool> written = writePngFiles(images, paths);
    QCOMPARE(int(written.size()), int(images.size()));
    for (int i = 0; i < images.size(); ++i) {
        // Results are matched by index: a failed entry must report false at its own place, leave
        // no file and not disturb the others.
        const bool expected = !images.at(i).isNull() && !paths.at(i).contains(QLatin1String("missing"));
        QCOMPARE(bool(written.at(std::size_t(i))), expected);
        QCOMPARE(QFile::exists(paths.at(i)), expected);
        if (expected)
            QCOMPARE(QImage(paths.at(i)).convertToFormat(QImage::Format_ARGB32),
                     images.at(i).convertToFormat(QImage::Format_ARGB32));
    }
    QVERIFY(writePngFiles({}, {}).empty());
}

QTEST_APPLESS_MAIN(TestPngFile)
#include "tst_pngfile.moc"
