/*
 * Checks the infrared and visible picture items of a report: their defaults, flips, flags and size
 * requests, and what they print. placed() puts each item at the same geometry with its layout
 * settled, so every print test can count on a 400 × 400 picture area at (40, 60) with a 24 px
 * caption row under it. printed() runs a print call on a white image, and inkRect() reduces the
 * result to a bounding box that is compared with worked-out coordinates. The alpha test also
 * prints into a real PDF and probes the rendered page at the same points.
 */
#include "docxcheck.h"

#include "reportitems/pdfimageitem.h"
#include "reportitems/pdfreportprinter.h"

#include <QFile>
#include <QGraphicsScene>
#include <QLayout>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QRectF kBounds(0, 0, 780, 1000);
const QColor kPicture(200, 0, 0);
const QColor kOverlay(0, 200, 0);

// Margins of 10 on both sides and the 24 px caption leave a 400 × 400 picture area.
const QRectF kGeometry(30, 60, 420, 424);

// Layout changes are normally applied later from the event loop. Activating the layout and then
// handling pending events gives the widgets their final sizes before a test measures or prints.
void settle(QGraphicsProxyWidget *item)
{
    item->widget()->layout()->activate();
    QCoreApplication::processEvents();
}

QImage filled(const QSize &size, const QColor &color)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

// The bounding box of the pixels of one colour, or of any non-white pixel for an invalid colour.
QRect inkRect(const QImage &image, const QColor &color = QColor())
{
    // Starts null, and uniting a null rectangle with another gives the other, so the result stays
    // null when no pixel matches. Colours are compared exactly, without tolerance.
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (color.isValid() ? c == color : c != QColor(Qt::white))
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

template<class Print> QImage printed(Print print)
{
    QImage image(800, 600, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    print(&painter);
    return image;
}

// The scene takes ownership, so tests keep plain pointers that are valid as long as the scene. Two
// items placed in one scene overlap, which does no harm because each is printed by itself.
template<class Item> Item *placed(QGraphicsScene &scene)
{
    auto *item = new Item(kBounds, 100, 10, 40, 40);
    scene.addItem(item);
    item->setGeometry(kGeometry);
    settle(item);
    return item;
}

} // namespace

class TestPdfImageItems : public QObject {
    Q_OBJECT
private slots:
    void newItems();
    void flips();
    void showFlags();
    void requestSizeOnlyAsks();
    void printFitsAndCentres();
    void printScalesPictureAsGiven_data();
    void printScalesPictureAsGiven();
    void printOverlay();
    void printEmptyPicture();
    void printAlphaIntoPdf_data();
    void printAlphaIntoPdf();
    void captionColours();
};

void TestPdfImageItems::newItems()
{
    QGraphicsScene scene(kBounds);
    auto *ir = placed<PdfIrImageWidget>(scene);
    auto *v = placed<PdfVImageWidget>(scene);
    QCOMPARE(ir->type(), 1002);
    QCOMPARE(ir->itemType(), 1002);
    QCOMPARE(v->type(), 1003);
    QCOMPARE(ir->showFlags(), QVector<bool>(5, true));
    QCOMPARE(ir->displayMode(), 0);
    QCOMPARE(v->displayMode(), 0);
    QVERIFY(ir->transform().isIdentity());
    QVERIFY(v->transform().isIdentity());
    QVERIFY(ir->image().isNull());

    const QImage picture = filled(QSize(640, 480), kPicture);
    ir->setImage(picture);
    ir->setCaption(QStringLiteral("红外图像"));
    QCOMPARE(ir->image(), picture);
    QCOMPARE(ir->caption(), QStringLiteral("红外图像"));
    // 640 × 480 is fitted into the 400 × 400 area with its proportions kept: 400 / 640 = 0.625 and
    // 480 × 0.625 = 300.
    QCOMPARE(ir->shownImageSize(), QSize(400, 300));
}

void TestPdfImageItems::flips()
{
    QGraphicsScene scene(kBounds);
    auto *ir = placed<PdfIrImageWidget>(scene);
    ir->flipHorizontal();
    QCOMPARE(ir->transform(), QTransform::fromScale(-1, 1));
    ir->flipHorizontal();
    QVERIFY(ir->transform().isIdentity());
    ir->flipVertical();
    QCOMPARE(ir->transform(), QTransform::fromScale(1, -1));
    ir->flipVertical();
    QVERIFY(ir->transform().isIdentity());

    // After a quarter turn the mirror axes swap.
    QTransform quarter;
    quarter.rotate(90);
    ir->setTransform(quarter);
    ir->flipHorizontal();
    // Flips follow the directions seen on the page. A quarter turn lays the item's own y axis
    // along the page's horizontal, so a horizontal flip has to negate y. The scale stands on the
    // left because QTransform applies the left factor first, before the rotation.
    QCOMPARE(ir->transform(), QTransform::fromScale(1, -1) * quarter);
    ir->setTransform(quarter);
    ir->flipVertical();
    QCOMPARE(ir->transform(), QTransform::fromScale(-1, 1) * quarter);

    auto *v = placed<PdfVImageWidget>(scene);
    v->flipVertical();
    v->resetTransform();
    QVERIFY(v->transform().isIdentity());
}

void TestPdfImageItems::showFlags()
{
    QGraphicsScene scene(kBounds);
    auto *ir = placed<PdfIrImageWidget>(scene);
    // A list that does not hold exactly five flags is refused as a whole: neither four nor six
    // entries change a flag.
    ir->setShowFlags({ false, false, false, false });
    QCOMPARE(ir->showFlags(), QVector<bool>(5, true));
    ir->setShowFlags({ false, true, false, true, false, true });
    QCOMPARE(ir->showFlags(), QVector<bool>(5, true));

    // The order is tools, colour bar, maximum, minimum, centre; the single setters below must
    // write into the same list.
    ir->setShowFlags({ false, true, true, false, true });
    QVERIFY(!ir->showTools());
    QVERIFY(ir->showColorBar());
    QVERIFY(ir->showMaxPoint());
    QVERIFY(!ir->showMinPoint());
    QVERIFY(ir->showCenterPoint());
    ir->setShowColorBar(false);
    ir->setShowCenterPoint(false);
    QCOMPARE(ir->showFlags(), QVector<bool>({ false, false, true, false, false }));
}

void TestPdfImageItems::requestSizeOnlyAsks()
{
    QGraphicsScene scene(kBounds);
    auto *ir = placed<PdfIrImageWidget>(scene);
    ir->setItemName(QStringLiteral("42"));
    // A size request only emits the item's name, its present geometry and the wanted one, which
    // keeps the top left corner. The item stays as it is, so whoever receives the signal has to
    // apply the new geometry.
    QSignalSpy spy(ir, &PdfProxyWidget::widgetGeometryChange);
    ir->requestSize(700, 520);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("42"));
    QCOMPARE(spy.at(0).at(1).toRectF(), kGeometry);
    QCOMPARE(spy.at(0).at(2).toRectF(), QRectF(kGeometry.topLeft(), QSizeF(700, 520)));
    QCOMPARE(ir->geometry(), kGeometry);
}

void TestPdfImageItems::printFitsAndCentres()
{
    QGraphicsScene scene(kBounds);
    auto *ir = placed<PdfIrImageWidget>(scene);
    auto *v = placed<PdfVImageWidget>(scene);
    const QImage picture = filled(QSize(640, 480), kPicture);
    ir->setImage(picture);
    v->setImage(picture);
    // The picture shrinks to 400 × 300, and the 100 px left over in height are split evenly, 50
    // above and 50 below.
    const QRect expected(40, 60 + 50, 400, 300);
    QCOMPARE(inkRect(printed([ir](QPainter *p) { ir->printItem(p, QRect(), QImage()); }), kPicture), expected);
    QCOMPARE(inkRect(printed([v](QPainter *p) { v->printItem(p); }), kPicture), expected);
    // The print scales the full picture; the item keeps it.
    QCOMPARE(ir->image().size(), QSize(640, 480));

    // A wide picture is centred horizontally.
    v->setImage(filled(QSize(300, 600), kPicture));
    // 300 × 600 becomes 200 × 400, which leaves (400 − 200) / 2 = 100 on each side.
    QCOMPARE(inkRect(printed([v](QPainter *p) { v->printItem(p); }), kPicture), QRect(40 + 100, 60, 200, 400));
}

void TestPdfImageItems::printScalesPictureAsGiven_data()
{
    QTest::addColumn<QImage>("picture");
    QTest::addColumn<QImage::Format>("held");
    QImage photo(640, 480, QImage::Format_RGB32);
    QImage palette(640, 480, QImage::Format_RGB888);
    // The photo has far more than 256 colours, so it cannot be held with a colour table. The
    // palette picture has 10 steps of red (x / 64) and 15 of blue (y / 32), 150 colours in all,
    // and is expected as Indexed8 although it is given as RGB888.
    for (int y = 0; y < photo.height(); ++y) {
        for (int x = 0; x < photo.width(); ++x) {
            photo.setPixel(x, y, qRgb(x & 0xff, y & 0xff, (x * y) & 0xff));
            palette.setPixel(x, y, qRgb((x / 64) * 25, 40, (y / 32) * 17));
        }
    }
    QTest::newRow("photo") << photo << QImage::Format_RGB888;
    QTest::newRow("palette picture") << palette << QImage::Format_Indexed8;
    // Opaque but for a translucent bar over a transparent ground at the right, as an infrared picture with its
    // colour bar beside it.
    QImage withBar = photo.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < withBar.height(); ++y) {
        for (int x = 580; x < withBar.width(); ++x)
            withBar.setPixelColor(x, y, x < 600 ? QColor(0, 0, 255, y / 2) : QColor(Qt::transparent));
    }
    // Held without an alpha channel, yet it must print the same pixels as the translucent original
    // drawn on white.
    QTest::newRow("picture with its colour bar") << withBar << QImage::Format_RGB888;
}

// The item holds the picture packed; the print scales it in the format it was given, as before.
void TestPdfImageItems::printScalesPictureAsGiven()
{
    QFETCH(QImage, picture);
    QFETCH(QImage::Format, held);
    QGraphicsScene scene(kBounds);
    auto *v = placed<PdfVImageWidget>(scene);
    v->setImage(picture);
    QCOMPARE(v->picture().held().format(), held);
    // Draws the picture as it was given, scaled directly, at the place where a 400 × 300 result
    // belongs. The comparison stops at y = 410, the picture's lower edge, so the caption row plays
    // no part.
    const QImage expected = printed([&](QPainter *p) {
        p->drawImage(QPoint(40, 60 + 50),
                     picture.scaled(QSize(400, 400), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    });
    const QImage print = printed([v](QPainter *p) { v->printItem(p); });
    QCOMPARE(print.copy(0, 0, 800, 60 + 50 + 300), expected.copy(0, 0, 800, 60 + 50 + 300));
}

void TestPdfImageItems::printOverlay()
{
    QGraphicsScene scene(kBounds);
    auto *ir = placed<PdfIrImageWidget>(scene);
    ir->setImage(filled(QSize(640, 480), kPicture));
    const QImage bar = filled(QSize(20, 400), kOverlay);
    const QRect barRect(600, 40, 20, 400);

    const QImage withBar = printed([&](QPainter *p) { ir->printItem(p, barRect, bar); });
    // The overlay's rectangle is in pixels of the full picture and shrinks with it by 0.625: x 600
    // gives 375, y 40 gives 25, and 20 × 400 gives 12.5 × 250, with the width rounded up to 13.
    QCOMPARE(inkRect(withBar, kOverlay), QRect(40 + 375, 110 + 25, 13, 250));

    ir->setShowColorBar(false);
    QVERIFY(inkRect(printed([&](QPainter *p) { ir->printItem(p, barRect, bar); }), kOverlay).isNull());
    // Switched on again so that the next check depends on the null overlay alone.
    ir->setShowColorBar(true);
    // A null overlay draws nothing over the picture.
    const QImage plain = printed([&](QPainter *p) { ir->printItem(p, barRect, QImage()); });
    QVERIFY(inkRect(plain, kOverlay).isNull());
}

void TestPdfImageItems::printAlphaIntoPdf_data()
{
    QTest::addColumn<QSize>("size");
    // Both sizes are 4 : 1 and end up as 400 × 100; the first is enlarged by 4/3 and the second
    // reduced to a third.
    QTest::newRow("smaller than its place") << QSize(300, 75);
    QTest::newRow("larger than its place") << QSize(1200, 300);
}

void TestPdfImageItems::printAlphaIntoPdf()
{
    QFETCH(QSize, size);
    QGraphicsScene scene(kBounds);
    auto *v = placed<PdfVImageWidget>(scene);
    // Thirds: transparent, red at half alpha, opaque blue; fitted into 400 x 100 at (40, 210).
    QImage picture(size, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    const int third = size.width() / 3;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = third; x < size.width(); ++x)
            picture.setPixelColor(x, y, x < 2 * third ? QColor(255, 0, 0, 128) : QColor(Qt::blue));
    }
    v->setImage(picture);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("item.pdf"));
    {
        QPrinter printer(QPrinter::HighResolution);
        QPainter painter;
        QVERIFY(beginReportPdf(printer, painter, pdf));
        v->printItem(&painter);
        // The file is complete only once the painter has ended, so it must not be read inside this
        // block.
        QVERIFY(painter.end());
    }
    // Printed opaque: no picture refers to a mask picture.
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The pattern asks for an object number after /SMask, so an entry that names no mask object
    // does not fail the test.
    QVERIFY(!QString::fromLatin1(file.readAll()).contains(QRegularExpression(QStringLiteral("/SMask \\d+ 0 R"))));

    QString error;
    const QImage page = docxcheck::pdfPage(pdf, 1, 100, error);
    QVERIFY2(!page.isNull(), qPrintable(error));
    const QImage raster = printed([v](QPainter *p) { v->printItem(p); });
    // One point in each third, halfway down the picture (210 + 50). Red at alpha 128 over white
    // leaves 255 × 127 / 255 = 127 in green and blue. The tolerance of 12 per channel allows for
    // scaling and for rendering the page.
    const struct {
        QPoint at;
        QColor color;
    } probes[] = { { QPoint(100, 260), Qt::white },
                   { QPoint(240, 260), QColor(255, 127, 127) },
                   { QPoint(380, 260), Qt::blue } };
    for (const auto &probe : probes) {
        for (const QImage *image : { &page, &raster }) {
            const QColor c = image->pixelColor(probe.at);
            QVERIFY2(std::abs(c.red() - probe.color.red()) <= 12 && std::abs(c.green() - probe.color.green()) <= 12
                         && std::abs(c.blue() - probe.color.blue()) <= 12,
                     qPrintable(QStringLiteral("%1 at %2,%3").arg(c.name()).arg(probe.at.x()).arg(probe.at.y())));
        }
    }
}

void TestPdfImageItems::printEmptyPicture()
{
    QGraphicsScene scene(kBounds);
    auto *ir = placed<PdfIrImageWidget>(scene);
    ir->setCaption(QStringLiteral("IR"));
    // No picture was set, so the valid overlay passed here must not be drawn either; its green
    // would stretch the ink beyond the caption row.
    const QImage image
        = printed([&](QPainter *p) { ir->printItem(p, QRect(0, 0, 10, 10), filled(QSize(10, 10), kOverlay)); });
    const QRect ink = inkRect(image);
    QVERIFY(!ink.isEmpty());
    // Only the caption row under the picture area, centred.
    QVERIFY(QRect(40, 60 + 400, 400, 24).contains(ink));
    QVERIFY(qAbs(ink.center().x() - 240) <= 2);
}

void TestPdfImageItems::captionColours()
{
    QGraphicsScene scene(kBounds);
    auto *ir = placed<PdfIrImageWidget>(scene);
    auto *v = placed<PdfVImageWidget>(scene);
    ir->setCaption(QStringLiteral("IIII"));
    v->setCaption(QStringLiteral("IIII"));
    // Hands the items a painter whose pen is already blue. The infrared item must print its
    // caption in black regardless, while the visible one must use the pen it is given.
    const auto withBluePen = [](auto print) {
        return printed([&](QPainter *p) {
            p->setPen(QColor(0, 0, 255));
            print(p);
        });
    };
    const QImage irImage = withBluePen([ir](QPainter *p) { ir->printItem(p, QRect(), QImage()); });
    const QImage vImage = withBluePen([v](QPainter *p) { v->printItem(p); });
    // Antialiased glyphs: grey edges from a black pen, bluish ones from the blue pen.
    const auto count = [](const QImage &image, bool blue) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c == QColor(Qt::white))
                    continue;
                // In grey pixels blue and red are equal, while blue glyph edges keep much more
                // blue than red. Each non-white pixel thus falls into exactly one of the two
                // counts.
                n += (c.blue() - c.red() > 60) == blue ? 1 : 0;
            }
        }
        return n;
    };
    QVERIFY(count(irImage, false) > 0);
    QCOMPARE(count(irImage, true), 0);
    QVERIFY(count(vImage, true) > 0);
    QCOMPARE(count(vImage, false), 0);
}

QTEST_MAIN(TestPdfImageItems)
#include "tst_pdfimageitems.moc"
