/*
 * Checks how renderGrayToRgb colours a gray frame from palette strips and how
 * adjustBrightnessContrast maps bytes. The test strips carry their identity and row number in
 * their colours, so the helpers can turn a rendered pixel back into text such as P127 and compare
 * strings. A slot with a _data partner runs once per row of that partner's table. The tests share
 * no state: each builds its own strips, frames and parameters.
 */
#include "colorpalette/graytorgb.h"
#include "colorpalette/paletterenderparam.h"

#include <QtTest>

#include <limits>
#include <vector>

namespace {

constexpr int kPaletteBlue = 7;
constexpr int kOutsideBlue = 200;

// A strip whose row r is (r, 255 - r, blue): a rendered pixel tells which strip and row it came from.
QImage markedStrip(int blue)
{
    // One row per gray level. The four pixels of a row are equal, so the column a renderer samples
    // makes no difference.
    QImage strip(4, 256, QImage::Format_RGB888);
    for (int r = 0; r < 256; ++r) {
        for (int x = 0; x < 4; ++x)
            strip.setPixel(x, r, qRgb(r, 255 - r, blue));
    }
    return strip;
}

// "P<row>" for a pixel from the palette strip, "O<row>" for one from the outside strip.
QString source(const QImage &image, int x)
{
    // markedStrip stores the row number in red, so colour (127, 128, 7) reads back as "P127" and
    // (50, 205, 200) as "O50". A "?" means the blue fits neither strip.
    const QRgb c = image.pixel(x, 0);
    const QChar strip = qBlue(c) == kPaletteBlue ? QLatin1Char('P')
        : qBlue(c) == kOutsideBlue               ? QLatin1Char('O')
                                                 : QLatin1Char('?');
    return strip + QString::number(qRed(c));
}

// One byte per level in rising order, so in a 256 x 1 rendering the x coordinate is the gray level
// itself.
std::vector<uchar> grayRamp()
{
    std::vector<uchar> gray(256);
    for (int v = 0; v < 256; ++v)
        gray[v] = uchar(v);
    return gray;
}

QImage renderRamp(const PaletteRenderParam &param)
{
    const std::vector<uchar> gray = grayRamp();
    return renderGrayToRgb(gray.data(), gray.size(), 256, 1, param, markedStrip(kPaletteBlue),
                           markedStrip(kOutsideBlue));
}

// "v:source" for each probed gray level of a rendered 0..255 ramp.
QString probe(const QImage &image, const QString &levels)
{
    // Separate the levels by single spaces: a double space yields an empty entry, which toInt
    // reads as level 0.
    QStringList parts;
    for (const QString &level : levels.split(QLatin1Char(' ')))
        parts << level + QLatin1Char(':') + source(image, level.toInt());
    return parts.join(QLatin1Char(' '));
}

// Returns "ok" or a sentence about the first level that differs, so a failing QCOMPARE names that
// level. When sameRowAsLevel is true, level v must come from row v and fixedRow is ignored.
QString allFrom(const QImage &image, QChar strip, bool sameRowAsLevel, int fixedRow = 0)
{
    for (int v = 0; v < 256; ++v) {
        const QString expected = strip + QString::number(sameRowAsLevel ? v : fixedRow);
        if (source(image, v) != expected)
            return QStringLiteral("level %1 is %2, not %3").arg(v).arg(source(image, v), expected);
    }
    return QStringLiteral("ok");
}

PaletteRenderParam params(int mode, bool flip, double minTemp, double maxTemp, double seekLow, double seekHigh,
                          int minGray = 0, int maxGray = 255)
{
    PaletteRenderParam p;
    p.isothermMode = mode;
    p.flipPalette = flip;
    p.minTemp = minTemp;
    p.maxTemp = maxTemp;
    p.seekLow = seekLow;
    p.seekHigh = seekHigh;
    p.minGray = uchar(minGray);
    p.maxGray = uchar(maxGray);
    return p;
}

// Ordered comparisons with NaN are false, so a test such as low >= high would not catch it as a
// degenerate range.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

} // namespace

// QtTest stores column values by metatype, so the struct has to be declared at global scope before
// addColumn and QFETCH use it.
Q_DECLARE_METATYPE(PaletteRenderParam)

class TestGrayToRgb final : public QObject {
    Q_OBJECT
private slots:
    // Mode 0 takes no notice of the seek temperatures: both are 0 here, yet level v takes row v.
    // Flipping mirrors that to row 255 - v.
    void autoModePaintsTheStrip()
    {
        const QImage plain = renderRamp(params(0, false, 0, 100, 0, 0));
        QCOMPARE(plain.format(), QImage::Format_RGB888);
        QCOMPARE(plain.size(), QSize(256, 1));
        QCOMPARE(allFrom(plain, QLatin1Char('P'), true), QStringLiteral("ok"));
        const QImage flipped = renderRamp(params(0, true, 0, 100, 0, 0));
        QCOMPARE(probe(flipped, QStringLiteral("0 1 128 255")), QStringLiteral("0:P255 1:P254 128:P127 255:P0"));
    }

    // Between the seek levels the expected row is (level - lowLevel) * 255 / (highLevel -
    // lowLevel) with the fraction dropped. For 63 and 191, level 64 gives 255 / 128 = 1.99, so row
    // 1, and level 127 gives 127.5, so row 127. Levels beyond either limit stay on the strip's end
    // rows.
    void stretch_data()
    {
        QTest::addColumn<PaletteRenderParam>("param");
        QTest::addColumn<QString>("levels");
        QTest::addColumn<QString>("expected");
        // 0..100 over gray 0..255, seek 25..75: lowLevel 63, highLevel 191.
        const QString levels = QStringLiteral("0 63 64 127 190 191 255");
        // Temperature 25 lies at 63.75 and 75 at 191.25, again without the fraction. The probes
        // sit on each limit and one level inside it, where an off-by-one shows.
        QTest::newRow("manual") << params(1, false, 0, 100, 25, 75) << levels
                                << "0:P0 63:P0 64:P1 127:P127 190:P253 191:P255 255:P255";
        // The flip applies after the stretch: level 190 has row 253, which becomes 255 - 253 = 2.
        QTest::newRow("touch flipped") << params(2, true, 0, 100, 25, 75) << levels
                                       << "0:P255 63:P255 64:P254 127:P128 190:P2 191:P0 255:P0";
        // 10..30 over gray 20..220, seek 15..25: lowLevel 70, highLevel 170.
        QTest::newRow("gray offset") << params(1, false, 10, 30, 15, 25, 20, 220) << QStringLiteral("0 70 120 170 255")
                                     << "0:P0 70:P0 120:P127 170:P255 255:P255";
    }
    void stretch()
    {
        QFETCH(PaletteRenderParam, param);
        QFETCH(QString, levels);
        QFETCH(QString, expected);
        QCOMPARE(probe(renderRamp(param), levels), expected);
    }

    // Every degenerate stretch paints the cold end of the strip (the hot end when flipped).
    void degenerateStretch_data()
    {
        QTest::addColumn<PaletteRenderParam>("param");
        QTest::newRow("no temperature span") << params(1, false, 50, 50, 25, 75);
        // 1e-300 is nonzero as a double but becomes 0 as a float, so comparing the doubles alone
        // would not find the span empty.
        QTest::newRow("span zero in single precision") << params(2, false, 0, 1e-300, 0, 1e-300);
        QTest::newRow("seek levels meet") << params(1, false, 0, 100, 50, 50);
        QTest::newRow("seek low not a number") << params(1, false, 0, 100, kNaN, 75);
        QTest::newRow("temperatures not numbers") << params(2, false, kNaN, kNaN, 25, 75);
        QTest::newRow("seek high infinite") << params(1, false, 0, 100, 25, kInf);
    }
    // Each row runs twice: all 256 levels must come from row 0, then, with the flip set on the
    // fetched copy, from row 255.
    void degenerateStretch()
    {
        QFETCH(PaletteRenderParam, param);
        QCOMPARE(allFrom(renderRamp(param), QLatin1Char('P'), false, 0), QStringLiteral("ok"));
        param.flipPalette = true;
        QCOMPARE(allFrom(renderRamp(param), QLatin1Char('P'), false, 255), QStringLiteral("ok"));
    }

    // A level inside the band takes its own row of the palette strip, unstretched; a level outside
    // takes its own row of the outside strip. Temperatures 20 and 60 map to 51 and 153, and both
    // ends belong to the band.
    void band_data()
    {
        QTest::addColumn<PaletteRenderParam>("param");
        QTest::addColumn<QString>("levels");
        QTest::addColumn<QString>("expected");
        // 0..100 over gray 0..255, seek 20..60: band 51..153 inclusive.
        const QString levels = QStringLiteral("0 50 51 153 154 255");
        const QString band = QStringLiteral("0:O0 50:O50 51:P51 153:P153 154:O154 255:O255");
        // Modes 3, 4, 5, 9 and -1 share one expected text: each is rendered as the band between
        // the two seek temperatures.
        QTest::newRow("above") << params(3, false, 0, 100, 20, 60) << levels << band;
        QTest::newRow("below") << params(4, false, 0, 100, 20, 60) << levels << band;
        QTest::newRow("interval") << params(5, false, 0, 100, 20, 60) << levels << band;
        QTest::newRow("unknown mode 9") << params(9, false, 0, 100, 20, 60) << levels << band;
        QTest::newRow("negative mode") << params(-1, false, 0, 100, 20, 60) << levels << band;
        // Level 51 reads palette row 255 - 51 = 204, while level 50 keeps row 50 of the outside
        // strip.
        QTest::newRow("flipped band only")
            << params(5, true, 0, 100, 20, 60) << levels << "0:O0 50:O50 51:P204 153:P102 154:O154 255:O255";
        QTest::newRow("low below the frame")
            << params(4, false, 0, 100, -50, 20) << QStringLiteral("0 51 52") << "0:P0 51:P51 52:O52";
        // Seek temperatures on the frame's extremes: the whole scale, outside minGray..maxGray too.
        QTest::newRow("whole scale") << params(5, false, 0, 100, 0, 100, 10, 200) << QStringLiteral("0 5 200 255")
                                     << "0:P0 5:P5 200:P200 255:P255";
        // Through gray 10..200 the temperatures 0 and 100 would land on levels 10 and 200, leaving
        // levels 0 and 255 outside the band. The whole-scale rule brings them in, here with
        // mirrored rows.
        QTest::newRow("whole scale flipped")
            << params(5, true, 0, 100, 0, 100, 10, 200) << QStringLiteral("0 255") << "0:P255 255:P0";
    }
    void band()
    {
        QFETCH(PaletteRenderParam, param);
        QFETCH(QString, levels);
        QFETCH(QString, expected);
        QCOMPARE(probe(renderRamp(param), levels), expected);
    }

    // An empty band paints the whole frame from the outside strip, row = level, never flipped.
    void emptyBand_data()
    {
        QTest::addColumn<PaletteRenderParam>("param");
        // Both temperatures map to level 102, as 40.3 gives 102.765. Although the band's ends are
        // inclusive, equal levels count as an empty band, not as one level wide.
        QTest::newRow("seek levels meet") << params(3, true, 0, 100, 40, 40.3);
        QTest::newRow("no temperature span") << params(4, false, 50, 50, 20, 60);
        QTest::newRow("no gray range") << params(5, false, 0, 100, 20, 60, 80, 80);
        QTest::newRow("seek high not a number") << params(3, false, 0, 100, 20, kNaN);
        QTest::newRow("low above high") << params(5, false, 0, 100, 60, 20);
    }
    void emptyBand()
    {
        QFETCH(PaletteRenderParam, param);
        QCOMPARE(allFrom(renderRamp(param), QLatin1Char('O'), true), QStringLiteral("ok"));
    }

    // QImage pads rows to a multiple of four bytes: 5 RGB888 pixels take 16 bytes, not 15, while 4
    // pixels fill 12 exactly. The gray input has no padding, so the two must advance by different
    // steps.
    void rowsFollowTheSourceLayout_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("one pixel") << 1 << 1;
        QTest::newRow("padded rows") << 5 << 3;
        QTest::newRow("unpadded rows") << 4 << 2;
    }
    void rowsFollowTheSourceLayout()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        std::vector<uchar> gray(std::size_t(width * height));
        for (std::size_t i = 0; i < gray.size(); ++i)
            gray[i] = uchar(10 * i + 3);
        const QImage image = renderGrayToRgb(gray.data(), gray.size(), width, height, params(0, false, 0, 1, 0, 0),
                                             markedStrip(kPaletteBlue), QImage());
        QCOMPARE(image.size(), QSize(width, height));
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const int level = gray[std::size_t(y * width + x)];
                QCOMPARE(image.pixel(x, y), qRgb(level, 255 - level, kPaletteBlue));
            }
        }
    }

    // RGB32 output carries the colours RGB888 output converted to RGB32 has, in every mode.
    void rgb32MatchesConvertedRgb888_data()
    {
        QTest::addColumn<PaletteRenderParam>("param");
        QTest::newRow("strip") << params(0, false, 0, 100, 0, 0);
        QTest::newRow("stretch flipped") << params(1, true, 0, 100, 20, 60, 10, 200);
        QTest::newRow("band") << params(5, false, 0, 100, 20, 60);
    }
    void rgb32MatchesConvertedRgb888()
    {
        QFETCH(PaletteRenderParam, param);
        constexpr int width = 37;
        constexpr int height = 9;
        std::vector<uchar> gray(std::size_t(width * height));
        // Steps of 7 modulo 256 reach all 256 levels, as 7 is odd, and 333 pixels are enough for
        // the full cycle.
        for (std::size_t i = 0; i < gray.size(); ++i)
            gray[i] = uchar(i * 7);
        const QImage strip = markedStrip(kPaletteBlue);
        const QImage outside = markedStrip(kOutsideBlue);
        const QImage packed = renderGrayToRgb(gray.data(), gray.size(), width, height, param, strip, outside);
        const QImage wide
            = renderGrayToRgb(gray.data(), gray.size(), width, height, param, strip, outside, QImage::Format_RGB32);
        QCOMPARE(wide.format(), QImage::Format_RGB32);
        QCOMPARE(wide, packed.convertToFormat(QImage::Format_RGB32));
        QVERIFY(renderGrayToRgb(gray.data(), gray.size(), width, height, param, strip, outside, QImage::Format_ARGB32)
                    .isNull());
    }

    void rejectsWhatDoesNotFit()
    {
        const std::vector<uchar> gray = grayRamp();
        const QImage strip = markedStrip(kPaletteBlue);
        const PaletteRenderParam autoMode = params(0, false, 0, 100, 0, 0);
        const PaletteRenderParam bandMode = params(5, false, 0, 100, 20, 60);
        QVERIFY(renderGrayToRgb(gray.data(), 255, 256, 1, autoMode, strip, strip).isNull());
        QVERIFY(renderGrayToRgb(gray.data(), 256, 16, 17, autoMode, strip, strip).isNull());
        QVERIFY(renderGrayToRgb(nullptr, 256, 256, 1, autoMode, strip, strip).isNull());
        QVERIFY(renderGrayToRgb(gray.data(), 256, 0, 1, autoMode, strip, strip).isNull());
        QVERIFY(renderGrayToRgb(gray.data(), 256, 256, -1, autoMode, strip, strip).isNull());
        QVERIFY(renderGrayToRgb(gray.data(), 256, 256, 1, autoMode, strip.copy(0, 0, 4, 255), strip).isNull());
        QVERIFY(renderGrayToRgb(gray.data(), 256, 256, 1, autoMode, QImage(), strip).isNull());
        // The band modes do read the outside strip, so it must exist and match the palette strip's
        // width: 8 columns against 4 is refused.
        QVERIFY(renderGrayToRgb(gray.data(), 256, 256, 1, bandMode, strip, QImage()).isNull());
        QVERIFY(renderGrayToRgb(gray.data(), 256, 256, 1, bandMode, strip, strip.scaled(8, 256)).isNull());
        // A bigger buffer is fine; the outside strip is not read outside the band modes.
        QVERIFY(!renderGrayToRgb(gray.data(), 256, 16, 8, autoMode, strip, QImage()).isNull());
        // Equal seek temperatures make this stretch degenerate, which still renders an image and
        // is not treated as a refusal.
        QVERIFY(!renderGrayToRgb(gray.data(), 256, 16, 8, params(1, false, 0, 100, 0, 0), strip, QImage()).isNull());
    }

    // ARGB32 pixels take four bytes in another channel order, so strip bytes copied as if they
    // were RGB888 would give wrong colours.
    void stripsInOtherFormatsAreRead()
    {
        const std::vector<uchar> gray = grayRamp();
        const QImage strip = markedStrip(kPaletteBlue).convertToFormat(QImage::Format_ARGB32);
        const QImage image
            = renderGrayToRgb(gray.data(), gray.size(), 256, 1, params(0, false, 0, 1, 0, 0), strip, QImage());
        QCOMPARE(allFrom(image, QLatin1Char('P'), true), QStringLiteral("ok"));
    }

    // An output byte is input * (contrast + 50) / 100 + (brightness - 50), cut to an integer and
    // clamped to 0..255. Setting both to 50 therefore changes nothing.
    void brightnessContrast_data()
    {
        QTest::addColumn<int>("brightness");
        QTest::addColumn<int>("contrast");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArray>("expected");
        const QByteArray input = QByteArray::fromHex("00010a3c7f80c8fe");
        QTest::newRow("unchanged") << 50 << 50 << input << input;
        // Brightness 100 adds 50: 0xc8 is 200 and becomes 250, or 0xfa, while 0xfe would reach 304
        // and stops at 0xff.
        QTest::newRow("brighter saturates") << 100 << 50 << input << QByteArray::fromHex("32333c6eb1b2faff");
        QTest::newRow("darker clamps at 0") << 0 << 50 << input << QByteArray::fromHex("0000000a4d4e96cc");
        QTest::newRow("contrast 0 halves") << 50 << 0 << input << QByteArray::fromHex("0000051e3f40647f");
        QTest::newRow("contrast 100") << 50 << 100 << input << QByteArray::fromHex("00010f5abec0ffff");
        // 10 x 0.7 is exactly 7, not 6.999...
        QTest::newRow("contrast 20") << 50 << 20 << QByteArray::fromHex("0a14") << QByteArray::fromHex("070e");
        // Five bytes leave a remainder for an implementation that works in blocks of 2, 4 or 8.
        QTest::newRow("odd length") << 60 << 50 << QByteArray::fromHex("0001020304")
                                    << QByteArray::fromHex("0a0b0c0d0e");
        // Outside 0..100 the same formula holds.
        QTest::newRow("contrast 150") << 50 << 150 << input << QByteArray::fromHex("00021478feffffff");
        QTest::newRow("brightness 120") << 120 << 50 << input << QByteArray::fromHex("46475082c5c6ffff");
        // Factor -0.5: 99.5 truncates to 99, 36.5 to 36.
        QTest::newRow("negative factor") << 150 << -100 << input << QByteArray::fromHex("64635f4624240000");
    }
    void brightnessContrast()
    {
        QFETCH(int, brightness);
        QFETCH(int, contrast);
        QFETCH(QByteArray, input);
        QFETCH(QByteArray, expected);
        // The filler makes a byte that the call failed to write show up in the comparison.
        QByteArray output(input.size(), '\x55');
        uchar maxOut = 0;
        uchar minOut = 0;
        adjustBrightnessContrast(reinterpret_cast<const uchar *>(input.constData()),
                                 reinterpret_cast<uchar *>(output.data()), std::size_t(input.size()), brightness,
                                 contrast, maxOut, minOut);
        QCOMPARE(output.toHex(), expected.toHex());
        // Plain char may be signed, which would rank 0xff as -1, below 0x00. The extremes expected
        // are those of the clamped output, not of the input.
        QCOMPARE(int(maxOut), int(uchar(*std::max_element(expected.begin(), expected.end(), [](char a, char b) {
                     return uchar(a) < uchar(b);
                 }))));
        QCOMPARE(int(minOut), int(uchar(*std::min_element(expected.begin(), expected.end(), [](char a, char b) {
                     return uchar(a) < uchar(b);
                 }))));
        // In place gives the same bytes.
        adjustBrightnessContrast(reinterpret_cast<const uchar *>(input.constData()),
                                 reinterpret_cast<uchar *>(input.data()), std::size_t(input.size()), brightness,
                                 contrast, maxOut, minOut);
        QCOMPARE(input.toHex(), expected.toHex());
    }

    // Every byte over a spread of settings matches the real-valued formula exactly.
    void brightnessContrastIsExactOverTheRange()
    {
        QByteArray all(256, 0);
        for (int b = 0; b < 256; ++b)
            all[b] = char(b);
        for (int contrast : { 0, 7, 20, 33, 50, 70, 77, 100 }) {
            for (int brightness : { 0, 13, 50, 99, 100 }) {
                QByteArray out(256, 0);
                uchar maxOut = 0;
                uchar minOut = 0;
                adjustBrightnessContrast(reinterpret_cast<const uchar *>(all.constData()),
                                         reinterpret_cast<uchar *>(out.data()), 256, brightness, contrast, maxOut,
                                         minOut);
                for (int b = 0; b < 256; ++b) {
                    // floor((b (contrast + 50) + 100 (brightness - 50)) / 100), done in exact integers.
                    const int numerator = b * (contrast + 50) + 100 * (brightness - 50);
                    // Integer division cuts toward zero, so negative numerators are rounded down
                    // by hand: -50 gives -(149 / 100) = -1, which qBound then lifts to 0.
                    const int floored = numerator >= 0 ? numerator / 100 : -((-numerator + 99) / 100);
                    QCOMPARE(int(uchar(out[b])), qBound(0, floored, 255));
                }
            }
        }
    }

    // Both variables start at 7, so a call that returned without writing them would be caught. A
    // maximum of 0 below a minimum of 255 marks an empty buffer, and null pointers are accepted
    // with a count of zero.
    void emptyBufferReportsNoExtremes()
    {
        uchar maxOut = 7;
        uchar minOut = 7;
        adjustBrightnessContrast(nullptr, nullptr, 0, 80, 20, maxOut, minOut);
        QCOMPARE(int(maxOut), 0);
        QCOMPARE(int(minOut), 255);
    }
};

QTEST_APPLESS_MAIN(TestGrayToRgb)
#include "tst_graytorgb.moc"
