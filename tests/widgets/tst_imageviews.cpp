/*
 * Tests widgets that show pictures and QR codes, comparing computed rectangles and rendered pixels
 * with values worked out by hand or by Qt's own scaling. The picture tests cover fitting a whole
 * image, rounding its corners and cropping it to fill a frame. The QR tests check module sizes and
 * placement, the empty and very small cases, and finally read the symbol back with an external
 * decoder when one is installed.
 */
#include "widgets/imageviews.h"
#include "widgets/qrcodewidget.h"

#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QImage filled(int w, int h, QColor colour = Qt::blue)
{
    QImage image(w, h, QImage::Format_RGB32);
    // A new QImage has uninitialised pixels, so it is filled before use.
    image.fill(colour);
    return image;
}

} // namespace

class TestImageViews final : public QObject {
    Q_OBJECT
private slots:
    void imageLabelFits();
    void imageLabelPaintsFittedPicture_data();
    void imageLabelPaintsFittedPicture();
    void roundedCornerLabel();
    void previewCrop();
    void qrSymbolSizes();
    void qrEmptyAndNarrow();
    void qrDecodesBack_data();
    void qrDecodesBack();
};

void TestImageViews::imageLabelFits()
{
    ImageLabel label;
    label.resize(100, 100);
    label.show();
    label.setImage(filled(400, 200));
    // 400x200 shrinks by 4 to fit the width, and the spare 50 pixels of height are split, giving
    // an origin at y = 25.
    QCOMPARE(label.displayedSize(), QSize(100, 50));
    QCOMPARE(label.displayedOrigin(), QPoint(0, 25));
    label.resize(50, 100);
    // Resizing alone must refit the picture, without another setImage call.
    QCOMPARE(label.displayedSize(), QSize(50, 25));
}

void TestImageViews::imageLabelPaintsFittedPicture_data()
{
    QTest::addColumn<QImage>("image");
    QTest::addColumn<QImage::Format>("held");
    // A photo is held 24-bit, a palette picture indexed; each still scales as the format it came in.
    QImage photo(301, 203, QImage::Format_RGB32);
    QImage palette(301, 203, QImage::Format_RGB888);
    for (int y = 0; y < photo.height(); ++y) {
        for (int x = 0; x < photo.width(); ++x) {
            photo.setPixel(x, y, qRgb(x & 0xff, y, (x * y) & 0xff));
            // x / 32 gives 10 values and y / 16 gives 13, so there are at most 130 colours, few
            // enough for a 256-entry palette. The photo has far more.
            palette.setPixel(x, y, qRgb((x / 32) * 25, 40, (y / 16) * 19));
        }
    }
    QTest::newRow("photo") << photo << QImage::Format_RGB888;
    QTest::newRow("palette picture") << palette << QImage::Format_Indexed8;
}

void TestImageViews::imageLabelPaintsFittedPicture()
{
    QFETCH(QImage, image);
    QFETCH(QImage::Format, held);
    ImageLabel label;
    label.resize(130, 110);
    label.setImage(image);
    QCOMPARE(label.picture().held().format(), held);
    // However the picture is held inside, the caller must get back an image equal to the one it
    // set.
    QCOMPARE(label.image(), image);

    // The reference is scaled from the source image and drawn over the window colour, so any loss
    // caused by the held format would show up as a pixel difference.
    const QImage fitted = image.scaled(label.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QCOMPARE(label.displayedSize(), fitted.size());
    QImage expected(label.size(), QImage::Format_ARGB32_Premultiplied);
    expected.fill(label.palette().window().color());
    QPainter painter(&expected);
    painter.drawImage(label.displayedOrigin(), fitted);
    // Painting has to be finished before the image is compared.
    painter.end();
    QCOMPARE(label.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied), expected);
}

void TestImageViews::roundedCornerLabel()
{
    RoundedCornerLabel label;
    label.resize(218, 88);
    QCOMPARE(label.cornerRadius(), 4);
    const QImage small = filled(100, 50);
    label.setImage(small);
    // A picture that already fits is returned as it was, with neither scaling nor rounded corners.
    QCOMPARE(label.image(), small);

    label.setImage(filled(436, 88));
    // 436 is twice the label width, so both sides are halved. The corner pixel becomes transparent
    // while the centre keeps its colour.
    QCOMPARE(label.image().size(), QSize(218, 44));
    QCOMPARE(qAlpha(label.image().pixel(0, 0)), 0);
    QCOMPARE(label.image().pixelColor(109, 22), QColor(Qt::blue));
}

void TestImageViews::previewCrop()
{
    PreviewLabel label;
    label.resize(104, 104);
    label.show();
    label.setPreviewImage(filled(400, 200));
    QCOMPARE(label.targetRect(), QRect(2, 2, 100, 100));
    // A border of 2 pixels leaves a square target, so the middle 200x200 of the picture is used,
    // starting at x = (400 - 200) / 2 = 100.
    QCOMPARE(label.cropRect(), QRect(100, 0, 200, 200));
    QCOMPARE(label.renderedImage().size(), QSize(100, 100));
    label.resize(204, 104);
    // The target is now 200x100, the same 2:1 shape as the picture, so nothing is cut off.
    QCOMPARE(label.cropRect(), QRect(0, 0, 400, 200));

    PreviewLabel empty;
    empty.resize(104, 104);
    empty.setPreviewImage(QImage());
    QVERIFY(empty.renderedImage().isNull());
    QVERIFY(!empty.grab().isNull());
}

void TestImageViews::qrSymbolSizes()
{
    QrCodeWidget qr;
    qr.resize(216, 216);
    qr.setText(QStringLiteral("T1-2024"));
    QCOMPARE(qr.symbolWidth(), 25); // version 2 at least
    // Modules take whole pixels: 25 modules of 8 pixels make 200.
    QCOMPARE(qr.symbolSide(), 200);
    const QImage image = qr.toImage(210);
    QCOMPARE(image.size(), QSize(210, 210));
    // 8-pixel cells with a 5-pixel offset: the top-left finder pattern starts at (5, 5).
    QCOMPARE(image.pixelColor(4, 4), QColor(Qt::white));
    QCOMPARE(image.pixelColor(5, 5), QColor(Qt::black));
    // A finder pattern is 7 modules wide, so its last black pixel is 5 + 56 - 1 = 60, and the
    // white separator starts at 61.
    QCOMPARE(image.pixelColor(5 + 7 * 8 - 1, 5), QColor(Qt::black));
    QCOMPARE(image.pixelColor(5 + 7 * 8, 5), QColor(Qt::white));

    qr.setText(QString(60, QLatin1Char('x')));
    QVERIFY(qr.symbolWidth() > 25);
    // A longer text needs more modules, and the side must remain a whole multiple of their number.
    QCOMPARE(qr.symbolSide() % qr.symbolWidth(), 0);
}

void TestImageViews::qrEmptyAndNarrow()
{
    QrCodeWidget qr;
    qr.resize(100, 100);
    qr.setText(QString());
    QVERIFY(qr.toImage(100).isNull());
    const QImage plate = qr.grab().toImage();
    // Without text there is no symbol, and the widget paints just its dark plate.
    QCOMPARE(plate.pixelColor(50, 50), QColor(30, 30, 30));

    // Narrower than the plate margin: still one pixel per module and a paint without a symbol.
    qr.resize(10, 10);
    qr.setText(QStringLiteral("narrow"));
    QCOMPARE(qr.symbolSide(), qr.symbolWidth());
    QVERIFY(!qr.grab().isNull());
    // An image with less than one pixel per module cannot hold the symbol, so a null image is
    // returned.
    QVERIFY(qr.toImage(qr.symbolWidth() - 1).isNull());
    QVERIFY(qr.toImage(0).isNull());
}

void TestImageViews::qrDecodesBack_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("short") << "T1-2024";
    QTest::newRow("url-like") << "http://127.0.0.1/ipc/device?id=42&name=camera";
    QTest::newRow("long") << QString(150, QLatin1Char('z'));
}

void TestImageViews::qrDecodesBack()
{
    QFETCH(QString, text);
    const QString zbar = QStandardPaths::findExecutable(QStringLiteral("zbarimg"));
    if (zbar.isEmpty())
        QSKIP("zbarimg is not installed");
    QrCodeWidget qr;
    qr.resize(216, 216);
    qr.setText(text);
    const QImage symbol = qr.toImage(400);
    QVERIFY(!symbol.isNull());
    // The symbol carries no quiet zone of its own; a reader needs one.
    QImage padded(480, 480, QImage::Format_RGB888);
    padded.fill(Qt::white);
    // The temporary painter ends with this statement, so the image is complete before it is saved.
    QPainter(&padded).drawImage(40, 40, symbol);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("qr.png"));
    QVERIFY(padded.save(file));

    QProcess process;
    process.start(zbar, { QStringLiteral("--raw"), QStringLiteral("-q"), file });
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitCode(), 0);
    // With --raw the decoder prints only the decoded text; trimming removes the line end after it.
    QCOMPARE(QString::fromUtf8(process.readAllStandardOutput()).trimmed(), text);
}

QTEST_MAIN(TestImageViews)
#include "tst_imageviews.moc"
