#include "colorpalette/outlinedtext.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QtTest>

#include <algorithm>
#include <functional>

namespace {

const QColor kOutline(32, 33, 36);

// Baselines in the painter's coordinates: whole and fractional places, and text cut by each edge.
const QVector<QPair<QPointF, QString>> &labels()
{
    static const QVector<QPair<QPointF, QString>> list = {
        { { 40, 40 }, QString::fromUtf8("36.5°C") },
        { { 120.5, 75.25 }, QStringLiteral("R12") },
        { { 60.75, 130 }, QString::fromUtf8("-12.3°F") },
        { { 200, 160.5 }, QStringLiteral("P1") },
        { { -6, 90 }, QStringLiteral("L3") },
        { { 150, 4 }, QStringLiteral("O2") },
        { { 300, 110 }, QStringLiteral("E4") },
        { { 100, 206 }, QStringLiteral("P7") },
        { { 40, 40 }, QString::fromUtf8("36.5°C") }, // again at the same place
    };
    return list;
}

QFont labelFont()
{
    QFont font = QGuiApplication::font();
    font.setPixelSize(14);
    return font;
}

// A background with a colour that changes per pixel, so every blend shows its rounding.
QImage background(QImage::Format format)
{
    QImage image(320, 200, format);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 7 % 256, y * 5 % 256, (x ^ y) % 256));
    }
    return image;
}

using Setup = std::function<void(QPainter &)>;
using Draw = std::function<void(QPainter &, const QPointF &, const QString &)>;

QImage paint(QImage::Format format, const Setup &setup, const Draw &draw)
{
    QImage image = background(format);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    setup(painter);
    for (const auto &label : labels())
        draw(painter, label.first, label.second);
    return image;
}

void drawPath(QPainter &painter, const QPointF &baseline, const QString &text)
{
    QPainterPath path;
    path.addText(baseline, labelFont(), text);
    painter.strokePath(path, QPen(kOutline, 2));
    painter.fillPath(path, Qt::white);
}

void drawLabel(QPainter &painter, const QPointF &baseline, const QString &text)
{
    drawOutlinedText(painter, labelFont(), baseline, text, kOutline);
}

// Pixels that differ, and the largest difference in any channel.
struct Difference {
    int pixels = 0;
    int largest = 0;
};

Difference difference(const QImage &actual, const QImage &expected)
{
    Difference d;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            const QRgb a = actual.pixel(x, y);
            const QRgb e = expected.pixel(x, y);
            const int channel
                = std::max({ qAbs(qRed(a) - qRed(e)), qAbs(qGreen(a) - qGreen(e)), qAbs(qBlue(a) - qBlue(e)) });
            d.pixels += channel > 0;
            d.largest = std::max(d.largest, channel);
        }
    }
    return d;
}

} // namespace

Q_DECLARE_METATYPE(Setup)

class TestOutlinedText final : public QObject {
    Q_OBJECT
private slots:
    void samePixelsAsThePath_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<Setup>("setup");
        const auto transform = [](const QTransform &t) { return Setup([t](QPainter &p) { p.setTransform(t); }); };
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
            { "fractional shift", transform(QTransform().translate(0.3, -0.6)) },
            { "half opaque", [](QPainter &p) { p.setOpacity(0.5); } },
            { "clipped", [](QPainter &p) { p.setClipRect(QRectF(30.5, 20, 200, 120)); } },
            { "aliased", [](QPainter &p) { p.setRenderHint(QPainter::Antialiasing, false); } },
            { "multiply", [](QPainter &p) { p.setCompositionMode(QPainter::CompositionMode_Multiply); } },
        };
        for (const auto &s : setups) {
            for (QImage::Format format : { QImage::Format_RGB888, QImage::Format_ARGB32_Premultiplied })
                QTest::addRow("%s %s", s.name, format == QImage::Format_RGB888 ? "rgb888" : "argb32")
                    << int(format) << s.setup;
        }
    }

    // Drawn twice: once filling the cache, once from it. Text stroked away from where it was cached may
    // take another antialiasing step on a rare pixel; a wrong blend or place changes hundreds.
    void samePixelsAsThePath()
    {
        QFETCH(int, format);
        QFETCH(Setup, setup);
        const QImage expected = paint(QImage::Format(format), setup, drawPath);
        for (int pass = 0; pass < 2; ++pass) {
            const Difference d = difference(paint(QImage::Format(format), setup, drawLabel), expected);
            QVERIFY2(
                d.pixels <= 2 && d.largest <= 6,
                qPrintable(
                    QStringLiteral("pass %1: %2 pixels differ, by up to %3").arg(pass).arg(d.pixels).arg(d.largest)));
        }
    }

    // Vector output keeps the text as paths.
    void pdfGetsNoPicture()
    {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        {
            QPdfWriter writer(&buffer);
            QPainter painter(&writer);
            painter.setRenderHint(QPainter::Antialiasing);
            drawLabel(painter, QPointF(100, 100), QStringLiteral("R12"));
        }
        QVERIFY(buffer.data().size() > 0);
        QVERIFY(!buffer.data().contains("/Subtype /Image"));
    }
};

QTEST_MAIN(TestOutlinedText)
#include "tst_outlinedtext.moc"
