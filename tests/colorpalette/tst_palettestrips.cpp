/*
 * Checks the colour strips and the cache that holds them: a strip is 4 by 256 pixels with one
 * colour per row, so the tests read it through one pixel of a row. Data rows pin sampled colours
 * of the table palettes, the alarm gradients and the RGB565 ramp. Other tests cover fallback ids,
 * build order, parallel first requests and copies that callers change. Where the first build of a
 * strip matters, a test makes its own cache, because other tests here share
 * colorPaletteImageCache().
 */
#include "colorpalette/palettestrips.h"

#include <QLinearGradient>
#include <QtTest>

#include <thread>
#include <vector>

namespace {

// Column 0 stands for the whole row, which everySlotIsAUniformStrip checks. The alpha bits are set
// because qRgb gives opaque colours and QCOMPARE compares the full 32 bits.
QRgb row(const QImage &strip, int r)
{
    return strip.pixel(0, r) | 0xFF000000u;
}

// The limit holds for each channel on its own and includes its end: with tolerance 2, an expected
// 128 accepts 126 to 130.
bool closeTo(QRgb actual, QRgb expected, int tolerance)
{
    return qAbs(qRed(actual) - qRed(expected)) <= tolerance && qAbs(qGreen(actual) - qGreen(expected)) <= tolerance
        && qAbs(qBlue(actual) - qBlue(expected)) <= tolerance;
}

QString rgbText(QRgb c)
{
    return QStringLiteral("%1, %2, %3").arg(qRed(c)).arg(qGreen(c)).arg(qBlue(c));
}

} // namespace

class TestPaletteStrips final : public QObject {
    Q_OBJECT
private slots:
    void everySlotIsAUniformStrip()
    {
        ColorPaletteImageCache cache;
        for (int slot = 0; slot < ColorPaletteImageCache::kSlotCount; ++slot) {
            const QImage strip = cache.slotImage(slot);
            QCOMPARE(strip.size(), QSize(4, 256));
            QCOMPARE(strip.format(), QImage::Format_RGB888);
            // 4 pixels of 3 bytes fill 12 bytes, already a multiple of 4, so rows carry no
            // padding.
            QCOMPARE(strip.bytesPerLine(), 12);
            for (int r = 0; r < 256; ++r) {
                for (int x = 1; x < 4; ++x)
                    QCOMPARE(strip.pixel(x, r), strip.pixel(0, r));
            }
        }
    }

    void tableRows_data()
    {
        QTest::addColumn<int>("paletteId");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("red");
        QTest::addColumn<int>("green");
        QTest::addColumn<int>("blue");
        // The white rows sampled fit max(r - 1, 0): row 2 gives 1 and row 255 gives 254, so the
        // last row stays one level short of full white.
        QTest::newRow("white 0") << 0 << 0 << 0 << 0 << 0;
        QTest::newRow("white 1") << 0 << 1 << 0 << 0 << 0;
        QTest::newRow("white 2") << 0 << 2 << 1 << 1 << 1;
        QTest::newRow("white 255") << 0 << 255 << 254 << 254 << 254;
        QTest::newRow("black 0") << 1 << 0 << 254 << 254 << 254;
        QTest::newRow("black 254") << 1 << 254 << 0 << 0 << 0;
        QTest::newRow("black 255") << 1 << 255 << 0 << 0 << 0;
        // Red hot: knots and interpolated rows; 251.5 at row 191 rounds up to 252.
        QTest::newRow("red hot 0") << 2 << 0 << 65 << 61 << 59;
        QTest::newRow("red hot 23") << 2 << 23 << 32 << 32 << 32;
        QTest::newRow("red hot 93") << 2 << 93 << 129 << 129 << 129;
        QTest::newRow("red hot 186") << 2 << 186 << 255 << 251 << 251;
        QTest::newRow("red hot 189") << 2 << 189 << 253 << 219 << 219;
        QTest::newRow("red hot 191") << 2 << 191 << 252 << 198 << 198;
        QTest::newRow("red hot 209") << 2 << 209 << 240 << 16 << 16;
        QTest::newRow("red hot 255") << 2 << 255 << 240 << 16 << 16;
        // Iron: 12.5 at row 225 of blue rounds up to 13.
        QTest::newRow("iron 0") << 3 << 0 << 0 << 0 << 32;
        QTest::newRow("iron 31") << 3 << 31 << 32 << 0 << 96;
        QTest::newRow("iron 127") << 3 << 127 << 255 << 64 << 0;
        QTest::newRow("iron 128") << 3 << 128 << 255 << 66 << 0;
        QTest::newRow("iron 225") << 3 << 225 << 255 << 255 << 13;
        QTest::newRow("iron 255") << 3 << 255 << 255 << 255 << 200;
        QTest::newRow("rainbow 0") << 4 << 0 << 0 << 4 << 49;
        QTest::newRow("rainbow 125") << 4 << 125 << 149 << 176 << 3;
        QTest::newRow("rainbow 178") << 4 << 178 << 241 << 36 << 36;
        QTest::newRow("rainbow 255") << 4 << 255 << 241 << 222 << 211;
        QTest::newRow("hc rainbow 0") << 5 << 0 << 5 << 0 << 5;
        QTest::newRow("hc rainbow 51") << 5 << 51 << 226 << 56 << 187;
        QTest::newRow("hc rainbow 179") << 5 << 179 << 254 << 174 << 0;
        QTest::newRow("hc rainbow 202") << 5 << 202 << 154 << 1 << 4;
        QTest::newRow("hc rainbow 255") << 5 << 255 << 255 << 253 << 253;
        QTest::newRow("lava 0") << 6 << 0 << 0 << 6 << 15;
        QTest::newRow("lava 92") << 6 << 92 << 29 << 25 << 151;
        QTest::newRow("lava 142") << 6 << 142 << 220 << 2 << 7;
        QTest::newRow("lava 255") << 6 << 255 << 247 << 248 << 218;
    }
    void tableRows()
    {
        QFETCH(int, paletteId);
        QFETCH(int, row);
        QFETCH(int, red);
        QFETCH(int, green);
        QFETCH(int, blue);
        const QImage strip = colorPaletteImage(colorPaletteImageCache(), paletteId);
        // The fetched variable row hides the helper of the same name, hence the :: in front.
        QCOMPARE(rgbText(::row(strip, row)), rgbText(qRgb(red, green, blue)));
    }

    // Between two listed rows of a smooth palette every channel stays within 4 levels of the straight line.
    void smoothPalettesStayNearTheirListedRows()
    {
        const QImage rainbow = colorPaletteImage(colorPaletteImageCache(), PaletteRainbow);
        // Halfway between rows 154 (255, 110, 20) and 178 (241, 36, 36).
        QVERIFY2(closeTo(row(rainbow, 166), qRgb(248, 73, 28), 4), qPrintable(rgbText(row(rainbow, 166))));
        // The exact halves are 247.5, 166.5 and 65.5; cutting them to whole levels uses up little
        // of the tolerance of 4.
        const QImage lava = colorPaletteImage(colorPaletteImageCache(), PaletteLava);
        // Halfway between rows 199 (247, 132, 30) and 219 (248, 201, 101).
        QVERIFY2(closeTo(row(lava, 209), qRgb(247, 166, 65), 4), qPrintable(rgbText(row(lava, 209))));
    }

    void alarmStripsRunFromTheirColourToWhite_data()
    {
        QTest::addColumn<int>("paletteId");
        QTest::addColumn<QRgb>("top");
        QTest::newRow("high") << 7 << qRgb(255, 0, 0);
        QTest::newRow("low") << 8 << qRgb(0, 170, 4);
        QTest::newRow("interval") << 9 << qRgb(14, 156, 255);
    }
    void alarmStripsRunFromTheirColourToWhite()
    {
        QFETCH(int, paletteId);
        QFETCH(QRgb, top);
        const QImage strip = colorPaletteImage(colorPaletteImageCache(), paletteId);
        QVERIFY2(closeTo(row(strip, 0), top, 1), qPrintable(rgbText(row(strip, 0))));
        QVERIFY2(closeTo(row(strip, 255), qRgb(255, 255, 255), 1), qPrintable(rgbText(row(strip, 255))));
        // For the low alarm, (0, 170, 4), integer halves give (127, 212, 129). Row 128 lies just
        // past the middle of 0 to 255, so it may be slightly lighter, which the tolerance of 2
        // covers.
        const QRgb middle = qRgb((qRed(top) + 255) / 2, (qGreen(top) + 255) / 2, (qBlue(top) + 255) / 2);
        QVERIFY2(closeTo(row(strip, 128), middle, 2), qPrintable(rgbText(row(strip, 128))));
    }

    void idsWithoutAStripGiveIron()
    {
        ColorPaletteImageCache &cache = colorPaletteImageCache();
        const QImage iron = defaultPaletteImage(cache);
        // Pins the reference itself with the colour tableRows expects at row 31, so the loop below
        // compares with iron and not with some other fallback.
        QCOMPARE(row(iron, 31), qRgb(32, 0, 96));
        for (int id : { 3, 10, 11, 12, -1, 100 })
            QCOMPARE(colorPaletteImage(cache, id), iron);
        QCOMPARE(whiteHotPaletteImage(cache), colorPaletteImage(cache, PaletteWhiteHot));
        // Without this, a lookup that gave iron for every id would still pass the loop.
        QVERIFY(colorPaletteImage(cache, PaletteRedHot) != iron);
    }

    // RGB565 keeps 5 bits of red and blue and 6 of green, so the expected channels are multiples
    // of 8 and of 4: at row 96, 152 = 19 * 8 and 156 = 39 * 4. The low bits stay zero, so row 0
    // has a red of 240 and not 247.
    void rgb565RampRows_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QRgb>("colour");
        QTest::newRow("0") << 0 << qRgb(240, 248, 240);
        QTest::newRow("32") << 32 << qRgb(208, 216, 208);
        QTest::newRow("64") << 64 << qRgb(176, 184, 176);
        QTest::newRow("96") << 96 << qRgb(152, 156, 152);
        QTest::newRow("128") << 128 << qRgb(120, 124, 120);
        QTest::newRow("160") << 160 << qRgb(88, 92, 88);
        QTest::newRow("192") << 192 << qRgb(56, 60, 56);
        QTest::newRow("224") << 224 << qRgb(24, 28, 24);
        for (int r = 250; r < 256; ++r)
            QTest::addRow("%d", r) << r << qRgb(0, 0, 0);
    }
    void rgb565RampRows()
    {
        QFETCH(int, row);
        QFETCH(QRgb, colour);
        QCOMPARE(rgbText(::row(rgb565PaletteImage(colorPaletteImageCache()), row)), rgbText(colour));
    }

    void rgb565RampFallsSteadily()
    {
        const QImage ramp = rgb565PaletteImage(colorPaletteImageCache());
        for (int r = 1; r < 256; ++r) {
            const QRgb above = row(ramp, r - 1);
            const QRgb here = row(ramp, r);
            QCOMPARE(qRed(here), qBlue(here));
            // Green may hold or drop by one 6-bit step, 4 levels. The first half is needed because
            // a rise gives a negative difference, which would pass the second.
            QVERIFY(qGreen(here) <= qGreen(above) && qGreen(above) - qGreen(here) <= 4);
            QVERIFY(qRed(here) <= qRed(above));
        }
    }

    // The black-hot strip and the ramp are distinct, whichever is asked for first.
    void blackHotAndRampDoNotDependOnBuildOrder()
    {
        // Fresh caches make each order a real one, ramp first and then black-hot first; strips
        // already stored would hide a dependence.
        ColorPaletteImageCache rampFirst;
        const QImage ramp1 = rgb565PaletteImage(rampFirst);
        const QImage black1 = colorPaletteImage(rampFirst, PaletteBlackHot);
        ColorPaletteImageCache blackFirst;
        const QImage black2 = colorPaletteImage(blackFirst, PaletteBlackHot);
        const QImage ramp2 = rgb565PaletteImage(blackFirst);
        QCOMPARE(black1, black2);
        QCOMPARE(ramp1, ramp2);
        QCOMPARE(row(black1, 0), qRgb(254, 254, 254));
        QCOMPARE(row(ramp1, 0), qRgb(240, 248, 240));
    }

    void concurrentFirstRequestsSeeOneStrip()
    {
        ColorPaletteImageCache cache;
        constexpr int kThreads = 8;
        // Sized before the threads start, so nothing moves while they run, and each thread writes
        // just its own element without a lock.
        std::vector<QImage> results(kThreads);
        std::vector<std::thread> threads;
        for (int i = 0; i < kThreads; ++i)
            threads.emplace_back([&cache, &results, i] { results[i] = colorPaletteImage(cache, PaletteLowAlarm); });
        // Joining comes before the checks: a failed check returns from the function, and
        // destroying a thread that is still joinable ends the program.
        for (std::thread &t : threads)
            t.join();
        for (const QImage &strip : results) {
            QVERIFY(!strip.isNull());
            // constBits() does not detach, so equal addresses mean shared pixel data; bits() would
            // make a private copy first.
            QCOMPARE(strip.constBits(), results.front().constBits()); // the one stored strip, shared
        }
    }

    void copiesAreTheCallersOwn()
    {
        ColorPaletteImageCache cache;
        QImage mine = colorPaletteImage(cache, PaletteIron);
        // QImage shares its data until one holder writes, so fill() detaches this copy; row 0 of a
        // later request must still be (0, 0, 32), not green.
        mine.fill(Qt::green);
        QCOMPARE(row(colorPaletteImage(cache, PaletteIron), 0), qRgb(0, 0, 32));
    }

    void gradientStripIgnoresTheGradientsOwnEnds()
    {
        // This gradient ends at y = 10. Used as it stands, it would make row 128 plain white,
        // where the test expects about 128 per channel.
        QLinearGradient gradient(QPointF(0, 0), QPointF(0, 10));
        gradient.setColorAt(0.0, Qt::black);
        gradient.setColorAt(1.0, Qt::white);
        const QImage strip = gradientPaletteImage(gradient);
        QCOMPARE(strip.size(), QSize(4, 256));
        QCOMPARE(strip.format(), QImage::Format_RGB888);
        QVERIFY(closeTo(row(strip, 0), qRgb(0, 0, 0), 1));
        QVERIFY(closeTo(row(strip, 128), qRgb(128, 128, 128), 2));
        QVERIFY(closeTo(row(strip, 255), qRgb(255, 255, 255), 1));
    }
};

QTEST_APPLESS_MAIN(TestPaletteStrips)
#include "tst_palettestrips.moc"
