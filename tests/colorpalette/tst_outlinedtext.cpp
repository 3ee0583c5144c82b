/*
 * Compares drawOutlinedText, pixel by pixel, with the plain way to outline text: stroking and
 * filling a QPainterPath of the same string. Each data row pairs an image format with a Setup that
 * changes the painter or the font. For one row, paint renders the whole label list over the same
 * generated background, once through drawPath and then twice through drawLabel. The function
 * difference measures each label image against the path image, with the untouched background
 * telling which pixels the text changed.
 */
#include "colorpalette/outlinedtext.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QtTest>

#include <algorithm>
#include <functional>

namespace {

const QColor kOutline(32, 33, 36);

// Baselines as the label code gives them (whole pixels), with text cut by each edge; the first
// text comes again at the end, drawn from the cache then.
const QVector<QPair<QPoint, QString>> &labels()
{
    // On the 320 by 200 image, x = -6 starts left of the edge, y = 4 leaves little room above the
    // baseline, and y = 206 puts the baseline below the last row. The empty string must not upset
    // the labels after it.
    static const QVector<QPair<QPoint, QString>> list = {
        { { 40, 40 }, QString::fromUtf8("36.5℃") },
        { { 120, 75 }, QStringLiteral("R12") },
        { { 60, 130 }, QString::fromUtf8("-12.3°F") },
        { { 200, 160 }, QStringLiteral("P1") },
        { { -6, 90 }, QStringLiteral("L3") },
        { { 150, 4 }, QStringLiteral("O2") },
        { { 300, 110 }, QStringLiteral("E4") },
        { { 100, 206 }, QString::fromUtf8(">125.0℃") },
        { { 230, 60 }, QString() },
        { { 40, 40 }, QString::fromUtf8("36.5℃") },
    };
    return list;
}

QFont labelFont()
{
    QFont font = QGuiApplication::font();
    font.setPixelSize(14);
    return font;
}

// A background whose colour changes per pixel, so every blend shows its rounding.
QImage background(QImage::Format format)
{
    QImage image(320, 200, format);
    for (int y = 0; y < image.height(); ++y) {
        // The products wrap at 256: red is 252 at x = 36 and 3 at x = 37. Nothing here is random,
        // so the images that are compared start from equal pixels.
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 7 % 256, y * 5 % 256, (x ^ y) % 256));
    }
    return image;
}

using Setup = std::function<void(QPainter &, QFont &)>;
using Draw = std::function<void(QPainter &, const QFont &, const QPointF &, const QString &)>;

QImage paint(QImage::Format format, const Setup &setup, const Draw &draw)
{
    QImage image = background(format);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font = labelFont();
    // Runs after antialiasing is switched on, so that the aliased row can switch it off, and
    // before the first label, so that a transform or clip holds for the whole list.
    setup(painter, font);
    for (const auto &label : labels())
        draw(painter, font, label.first, label.second);
    return image;
}

void drawPath(QPainter &painter, const QFont &font, const QPointF &baseline, const QString &text)
{
    QPainterPath path;
    path.addText(baseline, font, text);
    // The pen is centred on the glyph edge, one pixel to each side. Filling afterwards covers the
    // inner half with white; the other order would thin the glyphs.
    painter.strokePath(path, QPen(kOutline, 2));
    painter.fillPath(path, Qt::white);
}

void drawLabel(QPainter &painter, const QFont &font, const QPointF &baseline, const QString &text)
{
    drawOutlinedText(painter, font, baseline, text, kOutline);
}

// Pixels that differ, the largest difference in any channel, and the pixels the text changed.
struct Difference {
    int pixels = 0;
    int largest = 0;
    int ink = 0;
};

Difference difference(const QImage &actual, const QImage &expected, const QImage &plain)
{
    Difference d;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            const QRgb a = actual.pixel(x, y);
            const QRgb e = expected.pixel(x, y);
            // Alpha is left out. For (10, 20, 30) against (12, 20, 27) this gives 3, which adds
            // one to pixels and raises largest to at least 3.
            const int channel
                = std::max({ qAbs(qRed(a) - qRed(e)), qAbs(qGreen(a) - qGreen(e)), qAbs(qBlue(a) - qBlue(e)) });
            d.pixels += channel > 0;
            d.largest = std::max(d.largest, channel);
            d.ink += e != plain.pixel(x, y);
        }
    }
    return d;
}

} // namespace

// Lets QTest columns and QFETCH carry a Setup. The macro must stand at global scope, before the
// class that uses it.
Q_DECLARE_METATYPE(Setup)

class TestOutlinedText final : public QObject {
    Q_OBJECT
private slots:
    void samePixelsAsThePath_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<Setup>("setup");
        // Captures the matrix by value because the Setup is stored in the data table and runs
        // after this function has returned.
        const auto transform
            = [](const QTransform &t) { return Setup([t](QPainter &p, QFont &) { p.setTransform(t); }); };
        // The rotation acts on a point first, then the shift: (x, y) becomes (320 - y, x), so the
        // baseline (40, 40) lands on (280, 40).
        const QTransform quarter = QTransform().translate(320, 0).rotate(90);
        const struct {
            const char *name;
            Setup setup;
        } setups[] = {
            { "plain", transform(QTransform()) },
            { "quarter turn", transform(quarter) },
            { "half turn", transform(QTransform().translate(320, 200).rotate(180)) },
            { "three quarters", transform(QTransform().translate(0, 200).rotate(270)) },
            { "mirrored", transform(QTransform().translate(320, 0).scale(-1, 1)) },
            { "doubled", transform(QTransform().scale(2, 2)) },
            { "quarter turn doubled", transform(QTransform(quarter).scale(2, 2)) },
            { "sheared", transform(QTransform().shear(0.2, 0.1)) },
            { "half opaque", [](QPainter &p, QFont &) { p.setOpacity(0.5); } },
            { "clipped", [](QPainter &p, QFont &) { p.setClipRect(QRectF(30.5, 20, 200, 120)); } },
            { "aliased", [](QPainter &p, QFont &) { p.setRenderHint(QPainter::Antialiasing, false); } },
            { "underlined", [](QPainter &, QFont &f) { f.setUnderline(true); } },
            { "bold", [](QPainter &, QFont &f) { f.setBold(true); } },
        };
        for (const auto &s : setups) {
            for (QImage::Format format : { QImage::Format_RGB888, QImage::Format_ARGB32_Premultiplied })
                QTest::addRow("%s %s", s.name, format == QImage::Format_RGB888 ? "rgb888" : "argb32")
                    << int(format) << s.setup;
        }
    }

    // Drawn twice: once filling the glyph cache, once from it. FreeType's hinting may move a glyph's
    // outline by 1/64 pixel with the glyphs loaded before it, so a cached glyph may take another
    // antialiasing step on edge pixels; a misplaced glyph or a lost stroke changes far more, by far more.
    void samePixelsAsThePath()
    {
        QFETCH(int, format);
        QFETCH(Setup, setup);
        const QImage plain = background(QImage::Format(format));
        const QImage expected = paint(QImage::Format(format), setup, drawPath);
        for (int pass = 0; pass < 2; ++pass) {
            const Difference d = difference(paint(QImage::Format(format), setup, drawLabel), expected, plain);
            // The bound on ink catches a reference with hardly any text in it. With 2000 text
            // pixels, up to 200 may differ, each by at most 8 levels in a channel.
            QVERIFY2(d.ink > 1000 && d.pixels * 10 <= d.ink && d.largest <= 8,
                     qPrintable(QStringLiteral("pass %1: %2 of %3 text pixels differ, by up to %4")
                                    .arg(pass)
                                    .arg(d.pixels)
                                    .arg(d.ink)
                                    .arg(d.largest)));
        }
    }
};

QTEST_MAIN(TestOutlinedText)
#include "tst_outlinedtext.moc"
