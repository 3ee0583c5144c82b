/*
 * Checks the colour bar and date stamp drawn over an image, both as computed layout numbers and as
 * painted pixels. Tests start from the settings built by barParam; colorBarLayout turns these into
 * sizes, offsets and texts, while drawImageWatermark, mostly reached through paint, turns the same
 * settings into pixels. The pixel tests take their sample columns from the layout but write the
 * rows out as numbers, so layout and drawing must agree for them to pass. The test class has no
 * fields, so its slots share no state and need no order, except that Qt Test runs a slot ending in
 * _data first to supply the rows of its namesake.
 */
#include "colorpalette/colorbaroverlay.h"
#include "colorpalette/palettestrips.h"

#include <QFont>
#include <QPainter>
#include <QtTest>

#include <limits>

namespace {

// Gives a 0 to 100 scale with seek values at 25 and 75, so a band edge lies a quarter of the bar
// from each end. Fields not set here, such as rangeHigh, unit and drawDateTime, keep their
// defaults, and tests that depend on other values set them on the returned copy.
ColorBarMarkParam barParam(int width, int height, int mode, int paletteId = PaletteIron)
{
    ColorBarMarkParam p;
    p.drawColorBar = true;
    p.isothermMode = mode;
    p.paletteId = paletteId;
    p.maxTemp = 100.0;
    p.minTemp = 0.0;
    p.seekHigh = 75.0;
    p.seekLow = 25.0;
    p.imageWidth = width;
    p.imageHeight = height;
    // A fixed time instead of the current one, so the input to the date stamp does not vary
    // between runs.
    p.shotTime = QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9), Qt::UTC);
    return p;
}

// The canvas is opaque black, so whatever is drawn in another colour shows up as non-zero RGB.
// Beside the image, it is widened by textBlockSize so the column has room to the right of the
// image.
QImage paint(const ColorBarMarkParam &param, const QImage &customStrip = QImage(),
             ColorBarPlacement placement = ColorBarPlacement::InsideImage)
{
    const int extra = placement == ColorBarPlacement::BesideImage ? textBlockSize(param) : 0;
    QImage image(param.imageWidth + extra, param.imageHeight, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    drawImageWatermark(customStrip, painter, param, placement);
    return image;
}

// Returns the smallest rectangle around the pixels in the area that are not black, or a null
// rectangle, for which isEmpty() is true, if there are none. Alpha is masked off, so opaque black
// text does not count as ink.
QRect inkBounds(const QImage &image, const QRect &area)
{
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            // Uniting with a null rectangle gives the other one, so the first hit needs no special
            // case.
            if ((image.pixel(x, y) & 0xFFFFFF) != 0)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

// Turns a colour into text so that a failed QCOMPARE prints the three channels. Alpha is dropped
// and so is not compared.
QString rgbText(QRgb c)
{
    return QStringLiteral("%1, %2, %3").arg(qRed(c)).arg(qGreen(c)).arg(qBlue(c));
}

const QRgb kOrange = qRgb(255, 107, 0);
const QRgb kOutsideBand = qRgb(26, 31, 46);

} // namespace

class TestColorBarOverlay final : public QObject {
    Q_OBJECT
private slots:
    void sizesFollowTheImage_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("factor");
        QTest::newRow("640 x 512") << 640 << 512 << 1;
        QTest::newRow("smaller images keep the base size") << 320 << 256 << 1;
        QTest::newRow("1280 x 1024") << 1280 << 1024 << 2;
    }
    // Mode 5 is used because it has both markers, so markerWidth is not zero and can be compared
    // with the arrow. The 48 is two label rows of 24: 512 - 48 leaves a bar of 464, and at factor
    // 2 1024 - 96 leaves 928. At 320 x 256 the factor stays 1, leaving 208.
    void sizesFollowTheImage()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, factor);
        const ColorBarLayout layout
            = colorBarLayout(barParam(width, height, 5), QFont(), ColorBarPlacement::InsideImage);
        QCOMPARE(layout.fontPixels, 14 * factor);
        QCOMPARE(layout.barWidth, 20 * factor);
        QCOMPARE(layout.endLabelHeight, 24 * factor);
        QCOMPARE(layout.barHeight, height - 48 * factor);
        QCOMPARE(layout.arrowLength, 16 * factor);
        QCOMPARE(layout.markerHeight, 18 * factor);
        QCOMPARE(layout.columnLeft, width - layout.columnWidth - 8 * factor);
        QCOMPARE(layout.barLeft, layout.columnLeft + (layout.columnWidth - layout.barWidth) / 2);
        QCOMPARE(layout.markerLeft, layout.barLeft - layout.markerWidth);
        QVERIFY(layout.markerWidth > layout.arrowLength);
    }

    void markersByMode_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("upper");
        QTest::addColumn<bool>("lower");
        QTest::newRow("auto") << 0 << false << false;
        QTest::newRow("manual") << 1 << true << true;
        QTest::newRow("touch") << 2 << true << true;
        QTest::newRow("above") << 3 << false << true;
        QTest::newRow("below") << 4 << true << false;
        QTest::newRow("interval") << 5 << true << true;
    }
    void markersByMode()
    {
        QFETCH(int, mode);
        QFETCH(bool, upper);
        QFETCH(bool, lower);
        const ColorBarLayout layout = colorBarLayout(barParam(640, 512, mode), QFont(), ColorBarPlacement::InsideImage);
        QCOMPARE(layout.upperMarker, upper);
        QCOMPARE(layout.lowerMarker, lower);
        // Marker space is reserved exactly when the mode has a marker; in mode 0 the width must be
        // zero.
        QCOMPARE(layout.markerWidth == 0, mode == 0);
    }

    // Offsets are pixels from the bar's top down to the band and from its bottom up to it. For the
    // interval row, (100 - 75) / 100 * 464 = 116 at the top and 25 / 100 * 464 = 116 at the
    // bottom.
    void bandOffsets_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<double>("seekLow");
        QTest::addColumn<double>("seekHigh");
        QTest::addColumn<double>("maxTemp");
        QTest::addColumn<double>("topOffset");
        QTest::addColumn<double>("bottomOffset");
        const double nan = std::numeric_limits<double>::quiet_NaN();
        // Bar 464 high; frame 0..100 in the band modes, -40..650 in the stretch modes.
        QTest::newRow("interval") << 5 << 25.0 << 75.0 << 100.0 << 116.0 << 116.0;
        // The frame spans 690 degrees, so a seekHigh of 305 gives (650 - 305) / 690 * 464 = 232,
        // half the bar, and a seekLow of -40 sits on the lower end. The maxTemp of 100 plays no
        // part in this mode.
        QTest::newRow("manual") << 1 << -40.0 << 305.0 << 100.0 << 232.0 << 0.0;
        QTest::newRow("auto has no band") << 0 << 25.0 << 75.0 << 100.0 << 0.0 << 0.0;
        // With maxTemp equal to minTemp the span is zero and cannot be divided by; the expected
        // result is a band without offsets.
        QTest::newRow("no temperature span") << 5 << 25.0 << 75.0 << 0.0 << 0.0 << 0.0;
        QTest::newRow("seek not a number") << 3 << nan << nan << 100.0 << 0.0 << 0.0;
    }
    void bandOffsets()
    {
        QFETCH(int, mode);
        QFETCH(double, seekLow);
        QFETCH(double, seekHigh);
        QFETCH(double, maxTemp);
        QFETCH(double, topOffset);
        QFETCH(double, bottomOffset);
        ColorBarMarkParam param = barParam(640, 512, mode);
        param.seekLow = seekLow;
        param.seekHigh = seekHigh;
        param.maxTemp = maxTemp;
        const ColorBarLayout layout = colorBarLayout(param, QFont(), ColorBarPlacement::InsideImage);
        // QCOMPARE allows doubles a small relative difference, but an expected 0 is matched only
        // by zero itself, so a NaN leaking out of the seek values fails here.
        QCOMPARE(layout.bandTopOffset, topOffset);
        QCOMPARE(layout.bandBottomOffset, bottomOffset);
    }

    void endTexts()
    {
        ColorBarMarkParam param = barParam(640, 512, 0);
        // The maximum of 100 lies above this limit, so the top label shows the limit with a ">"
        // sign: 80 * 1.8 + 32 = 176. The other texts are converted in the same way, 0 to 32 and 75
        // to 167.
        param.rangeHigh = 80.0;
        param.unit = 1;
        ColorBarLayout layout = colorBarLayout(param, QFont(), ColorBarPlacement::InsideImage);
        QCOMPARE(layout.topText, QStringLiteral(">176.0℉"));
        QCOMPARE(layout.bottomText, QStringLiteral("32.0℉"));
        QCOMPARE(layout.seekHighText, QStringLiteral("167.0"));
        param.isothermMode = 2;
        layout = colorBarLayout(param, QFont(), ColorBarPlacement::InsideImage);
        QCOMPARE(layout.topText, QStringLiteral("1202.0℉")); // the bar's own ends, no range limit
        QCOMPARE(layout.bottomText, QStringLiteral("-40.0℉"));
    }

    // Beside the image the markers start at its right edge and the column ends at the reported width.
    void besideFitsTheReportedWidth_data() { markersByMode_data(); }
    // In mode 0 markerWidth is zero, so markerLeft falls on the bar's own left edge, which is
    // centred in the column. In the other modes the markers begin at x = 640, directly at the
    // image edge. The column must end where textBlockSize says, because callers size the canvas by
    // it.
    void besideFitsTheReportedWidth()
    {
        QFETCH(int, mode);
        const ColorBarMarkParam param = barParam(640, 512, mode);
        const ColorBarLayout layout = colorBarLayout(param, QFont(), ColorBarPlacement::BesideImage);
        QCOMPARE(layout.markerLeft, mode == 0 ? 640 + (layout.columnWidth - layout.barWidth) / 2 : 640);
        QCOMPARE(layout.columnLeft + layout.columnWidth, 640 + textBlockSize(param));
        QCOMPARE(layout.columnLeft, mode == 0 ? 640 : layout.columnLeft);
    }

    void autoModeShowsTheWholeStrip()
    {
        for (bool flip : { false, true }) {
            ColorBarMarkParam param = barParam(640, 512, 0);
            param.flipPalette = flip;
            const QImage image = paint(param);
            const ColorBarLayout layout = colorBarLayout(param, QFont(), ColorBarPlacement::InsideImage);
            const int barCentre = layout.barLeft + layout.barWidth / 2;
            const QRgb hot = qRgb(255, 255, 200);
            const QRgb cold = qRgb(0, 0, 32);
            // The bar covers rows 24 to 487, so these two samples are its first and last rows.
            // Flipping the palette must swap the two end colours.
            QCOMPARE(rgbText(image.pixel(barCentre, 24)), rgbText(flip ? cold : hot));
            QCOMPARE(rgbText(image.pixel(barCentre, 24 + 463)), rgbText(flip ? hot : cold));
            // The columns just left and right of the bar stay black, which pins its painted width;
            // no markers are drawn in mode 0.
            QCOMPARE(image.pixel(layout.barLeft - 1, 200), qRgb(0, 0, 0));
            QCOMPARE(image.pixel(layout.barLeft + layout.barWidth, 200), qRgb(0, 0, 0));
            // End texts in white inside the label rows of the column.
            const QRect topRows(layout.columnLeft, 0, layout.columnWidth, 24);
            QVERIFY(topRows.contains(inkBounds(image, QRect(0, 0, 640, 24))));
            // Glyph edges may be blended with the background, so the test looks for the brightest
            // pixel instead of expecting pure white at a given spot.
            int brightest = 0;
            for (int y = 0; y < 24; ++y) {
                for (int x = topRows.left(); x <= topRows.right(); ++x)
                    brightest = qMax(brightest, qGray(image.pixel(x, y)));
            }
            QVERIFY(brightest > 200);
        }
    }

    // The band runs from row 24 + 116 = 140 to row 24 + 464 - 116 = 372. Markers are 18 high and
    // lie outside it, so a distance of 9 from an edge hits the middle of a marker, while row 144,
    // inside the band, must be bare.
    void intervalBandWithMarkers()
    {
        const ColorBarMarkParam param = barParam(640, 512, 5);
        const QImage image = paint(param);
        const ColorBarLayout layout = colorBarLayout(param, QFont(), ColorBarPlacement::InsideImage);
        const int x = layout.barLeft + layout.barWidth / 2;
        QCOMPARE(rgbText(image.pixel(x, 24 + 50)), rgbText(kOutsideBand)); // above the band
        QCOMPARE(rgbText(image.pixel(x, 24 + 464 - 50)), rgbText(kOutsideBand)); // below it
        QVERIFY(image.pixel(x, 24 + 232) != kOutsideBand); // inside: the strip
        // Upper marker ends at the band's top edge (24 + 116), lower marker starts at its bottom edge.
        QCOMPARE(rgbText(image.pixel(layout.markerLeft + 1, 24 + 116 - 9)), rgbText(kOrange));
        QCOMPARE(rgbText(image.pixel(layout.markerLeft + 1, 24 + 348 + 9)), rgbText(kOrange));
        QCOMPARE(rgbText(image.pixel(layout.markerLeft + 1, 24 + 116 + 4)), rgbText(qRgb(0, 0, 0)));
        // The upper arrow points down to the band edge, the lower one up to it.
        QCOMPARE(rgbText(image.pixel(layout.barLeft - 2, 24 + 116 - 2)), rgbText(kOrange));
        // Close to the bar the arrow is filled only near the band edge: row 138 is orange but row
        // 124, still within the marker's height, is black.
        QCOMPARE(rgbText(image.pixel(layout.barLeft - 2, 24 + 116 - 16)), rgbText(qRgb(0, 0, 0)));
        QCOMPARE(rgbText(image.pixel(layout.barLeft - 2, 24 + 348 + 1)), rgbText(kOrange));
    }

    void alarmPaletteShowsTheGrayRampOutsideTheBand()
    {
        const ColorBarMarkParam param = barParam(640, 512, 3, PaletteHighAlarm);
        const QImage image = paint(param);
        const ColorBarLayout layout = colorBarLayout(param, QFont(), ColorBarPlacement::InsideImage);
        const QRgb above = image.pixel(layout.barLeft + 5, 24 + 2);
        // Equal red and blue stand for grey here. A red above 200 also rules out the dark fill
        // kOutsideBand, whose red is 26.
        QCOMPARE(qRed(above), qBlue(above));
        QVERIFY(qRed(above) > 200); // light end of the ramp at the top
        QVERIFY(!layout.upperMarker && layout.lowerMarker);
    }

    // At factor 2 the label rows are 48 high, so the bar fills rows 48 to 975 and 40 columns.
    // Sampling on both sides of these limits catches a bar that is off by one pixel or scaled with
    // blurred edges.
    void doubledOnLargeImages()
    {
        const ColorBarMarkParam param = barParam(1280, 1024, 0);
        const QImage image = paint(param);
        const ColorBarLayout layout = colorBarLayout(param, QFont(), ColorBarPlacement::InsideImage);
        QCOMPARE(layout.barWidth, 40);
        const QRgb hot = qRgb(255, 255, 200);
        QCOMPARE(rgbText(image.pixel(layout.barLeft, 48)), rgbText(hot));
        QCOMPARE(rgbText(image.pixel(layout.barLeft + 39, 48)), rgbText(hot));
        QCOMPARE(image.pixel(layout.barLeft + 40, 48), qRgb(0, 0, 0));
        QCOMPARE(image.pixel(layout.barLeft, 47) == hot, false);
        QCOMPARE(rgbText(image.pixel(layout.barLeft, 1024 - 49)), rgbText(qRgb(0, 0, 32)));
    }

    void customStrips()
    {
        // Palette 11 takes its colours from the strip passed in; a plain green one makes the
        // result the same at any row.
        ColorBarMarkParam param = barParam(640, 512, 0, 11);
        QImage green(4, 256, QImage::Format_RGB888);
        green.fill(Qt::green);
        const ColorBarLayout layout = colorBarLayout(param, QFont(), ColorBarPlacement::InsideImage);
        const int x = layout.barLeft + 5;
        QCOMPARE(paint(param, green).pixel(x, 100), qRgb(0, 255, 0));
        // Without its strip a custom palette shows white hot: row 255 (254, 254, 254) at the top.
        QCOMPARE(paint(param).pixel(x, 24), qRgb(254, 254, 254));
    }

    // Paints on a transparent canvas of its own, because black text could not be told from the
    // black background that paint() uses.
    void besideUsesBlackTextOnTheWiderCanvas()
    {
        const ColorBarMarkParam param = barParam(640, 512, 5);
        QImage image(640 + textBlockSize(param), 512, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        drawImageWatermark(QImage(), painter, param, ColorBarPlacement::BesideImage);
        // Painting is ended before the pixels are read, so that nothing is still pending on the
        // image.
        painter.end();
        const ColorBarLayout layout = colorBarLayout(param, QFont(), ColorBarPlacement::BesideImage);
        QCOMPARE(qAlpha(image.pixel(639, 100)), 0); // the image area is left alone
        QCOMPARE(qAlpha(image.pixel(layout.barLeft + 5, 200)), 255);
        bool blackInk = false;
        for (int y = 0; y < 24; ++y) {
            for (int x = layout.columnLeft; x < layout.columnLeft + layout.columnWidth; ++x)
                blackInk |= qAlpha(image.pixel(x, y)) == 255 && (image.pixel(x, y) & 0xFFFFFF) == 0;
        }
        QVERIFY(blackInk);
    }

    void dateStampAlone()
    {
        ColorBarMarkParam param = barParam(640, 512, 0);
        param.drawColorBar = false;
        param.drawDateTime = true;
        const QImage image = paint(param);
        const QRect ink = inkBounds(image, image.rect());
        QVERIFY(!ink.isEmpty());
        // The stamp's rectangle is 40 high and ends at the bottom of the image, 472 + 40 = 512.
        // Ink is searched for in the whole image, so a stray pixel elsewhere fails the test too.
        QVERIFY(QRect(20, 472, 200, 40).contains(ink));
        QVERIFY(ink.top() < 472 + 16); // top-aligned in its rectangle
    }

    void nothingWithoutFlags()
    {
        // Only the bar is switched off here; drawDateTime stays at its default, which must be off
        // for the image to remain black.
        ColorBarMarkParam param = barParam(640, 512, 5);
        param.drawColorBar = false;
        QVERIFY(inkBounds(paint(param), QRect(0, 0, 640, 512)).isEmpty());
    }

    void painterStateIsKept()
    {
        QImage image(640, 512, QImage::Format_RGB32);
        QPainter painter(&image);
        const QFont font = painter.font();
        // A pen unlike the painter's default, so a drawing routine that merely reset the pen would
        // be noticed. Both bar and date stamp are enabled so that the drawing for each has to
        // leave the state as it was.
        const QPen pen(Qt::red);
        painter.setPen(pen);
        ColorBarMarkParam param = barParam(640, 512, 5);
        param.drawDateTime = true;
        drawImageWatermark(QImage(), painter, param, ColorBarPlacement::InsideImage);
        QCOMPARE(painter.pen(), pen);
        QCOMPARE(painter.font(), font);
        QVERIFY(!painter.hasClipping());
    }
};

// Supplies main() with the application object that Qt needs for fonts and text. The moc include
// after it is required because a Q_OBJECT class is defined in this source file and not in a
// header.
QTEST_MAIN(TestColorBarOverlay)
#include "tst_colorbaroverlay.moc"
