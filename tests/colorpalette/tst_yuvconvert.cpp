/*
 * Checks the conversion of 4:2:0 YUV frames to 32-bit RGB at two levels. The image functions get
 * small hand-made I420 and NV12 frames, which test pixel values, the placement of chroma and the
 * refusal of sizes that do not fit. The raw yuvToRgb32 gets planes, strides and a chroma step; its
 * vector kernels are compared pixel by pixel with the scalar kernel, on random planes and on each
 * combination of Y, U and V. Qt Test pairs a test slot with the slot of the same name plus _data,
 * which supplies its rows.
 */
#include "colorpalette/yuvconvert.h"

#include "base/simdlevel.h"

#include <QtTest>

#include <algorithm>
#include <random>
#include <vector>

namespace {

enum class Layout { I420, NV12 };

// A frame of two 2 x 2 blocks side by side (4 x 2 pixels): lumas row by row, one (U, V) per block.
std::vector<uchar> twoBlockFrame(Layout layout, const uchar (&luma)[8], uchar u0, uchar v0, uchar u1, uchar v1)
{
    // Twelve bytes in all, 4 * 2 * 3 / 2: 8 lumas and 4 chroma bytes. I420 stores both U before
    // both V, NV12 one (U, V) pair per block, so the same arguments describe the same picture in
    // either layout.
    std::vector<uchar> frame(luma, luma + 8);
    if (layout == Layout::I420)
        frame.insert(frame.end(), { u0, u1, v0, v1 });
    else
        frame.insert(frame.end(), { u0, v0, u1, v1 });
    return frame;
}

// Passes the vector's own size along, so a test gets a frame that is too short just by handing in
// a shorter vector.
QImage convert(Layout layout, const std::vector<uchar> &frame, int width, int height)
{
    return layout == Layout::I420 ? i420ToImage(frame.data(), frame.size(), width, height)
                                  : nv12ToImage(frame.data(), frame.size(), width, height);
}

// Random planes with padded strides, planar (V a plane of its own) or NV12 pairs (V right after U).
struct RandomFrame {
    // The initialisers build on one another: strides from the size, buffers from the strides. A 9
    // x 3 frame with step 1 gets a luma stride of 12 and 36 lumas, a chroma stride of 4 + 5 = 9
    // and 9 * 1 + 1 = 10 chroma bytes. The extra byte leaves room for a V pointer that starts one
    // byte after U. The padding is random too, so a kernel that took the width for the stride
    // would read wrong values.
    RandomFrame(int frameWidth, int frameHeight, int step)
        : width(frameWidth)
        , height(frameHeight)
        , chromaStep(step)
        , yStride(frameWidth + 3)
        , chromaStride((frameWidth / 2) * step + 5)
        , luma(std::size_t(yStride) * std::size_t(frameHeight))
        , chroma(std::size_t(chromaStride) * std::size_t(frameHeight / 2) + 1)
    {
        // Seeded from the size and the step alone, so a failing row gets the same bytes again on
        // the next run.
        std::mt19937 random(quint32(width * 131 + height * 7 + chromaStep));
        std::uniform_int_distribution<int> byte(0, 255);
        for (uchar &b : luma)
            b = uchar(byte(random));
        for (uchar &b : chroma)
            b = uchar(byte(random));
        // A reversed copy of the U bytes: equally long, so the same stride fits, but with other
        // values, so a kernel that mixes up U and V gives a different picture.
        vPlane.assign(chroma.rbegin(), chroma.rend());
    }

    // Runs one kernel over the stored planes into a fresh target. The frame itself is not changed,
    // so calls with different kernels see the same input and their results can be compared
    // directly.
    std::vector<std::uint32_t> convert(YuvKernel kernel) const
    {
        const uchar *u = chroma.data();
        // With step 2 the V samples lie in the same buffer, each one byte after its U, and vPlane
        // is not read.
        const uchar *v = chromaStep == 1 ? vPlane.data() : u + 1;
        // Pixels a kernel leaves alone keep this marker, so a write to the odd row or column by
        // only one of two compared kernels counts as a difference.
        std::vector<std::uint32_t> target(std::size_t(width) * std::size_t(height), 0x12345678u);
        yuvToRgb32(luma.data(), yStride, u, chromaStride, v, chromaStride, chromaStep, target.data(), width, height,
                   kernel);
        return target;
    }

    int width;
    int height;
    int chromaStep;
    // The strides stand before the vectors because members are initialised in declaration order
    // and the vector sizes are computed from them.
    int yStride;
    int chromaStride;
    std::vector<uchar> luma;
    std::vector<uchar> chroma;
    std::vector<uchar> vPlane;
};

} // namespace

// addColumn and QFETCH need both enums as meta types. The macro has to stand outside any
// namespace, hence its place after the anonymous one.
Q_DECLARE_METATYPE(Layout)
Q_DECLARE_METATYPE(YuvKernel)

class TestYuvConvert final : public QObject {
    Q_OBJECT
private slots:
    // Shared rows: the _data slots of the layout tests forward here, so each of those tests runs
    // once per layout. Qt Test does not run a slot ending in _data as a test.
    void layouts_data()
    {
        QTest::addColumn<Layout>("layout");
        QTest::newRow("I420") << Layout::I420;
        QTest::newRow("NV12") << Layout::NV12;
    }

    void blackWhiteAndColour_data() { layouts_data(); }
    void blackWhiteAndColour()
    {
        QFETCH(Layout, layout);
        // Left block: Y 16 (black) above Y 235 (white), neutral chroma. Right block: strongly red
        // chroma; Y 81 saturates red and clamps green and blue at 0, Y 255 and Y 0 clamp the other way.
        const uchar luma[8] = { 16, 16, 81, 81, 235, 235, 255, 0 };
        const QImage image = convert(layout, twoBlockFrame(layout, luma, 128, 128, 90, 240), 4, 2);
        QCOMPARE(image.size(), QSize(4, 2));
        QCOMPARE(image.format(), QImage::Format_RGB32);
        // Hex strings make a failed comparison print the colour as aarrggbb instead of a decimal
        // number.
        const auto pixel = [&image](int x, int y) { return QString::number(image.pixel(x, y), 16); };
        QCOMPARE(pixel(0, 0), QStringLiteral("ff000000"));
        QCOMPARE(pixel(1, 0), QStringLiteral("ff000000"));
        QCOMPARE(pixel(0, 1), QStringLiteral("ffffffff"));
        QCOMPARE(pixel(1, 1), QStringLiteral("ffffffff"));
        // Y 81 is 65 above black, 298 * 65 = 19370. Red is (19370 + 45808 + 128) >> 8 = 255, green
        // (19370 + 3800 - 23296 + 128) >> 8 = 0, and blue (19370 - 19608 + 128) >> 8 = -1, which
        // clamps to 0.
        QCOMPARE(pixel(2, 0), QStringLiteral("ffff0000"));
        QCOMPARE(pixel(3, 0), QStringLiteral("ffff0000"));
        // Y 255: red 255, green (298*239 + 3800 - 23296 + 128) >> 8 = 202, blue (71222 - 19608 + 128) >> 8 = 202.
        QCOMPARE(pixel(2, 1), QStringLiteral("ffffcaca"));
        // Y 0: red (-4768 + 45808 + 128) >> 8 = 160, green and blue below 0.
        QCOMPARE(pixel(3, 1), QStringLiteral("ffa00000"));
    }

    void rowsUseTheirOwnChromaRow_data() { layouts_data(); }
    void rowsUseTheirOwnChromaRow()
    {
        QFETCH(Layout, layout);
        // 2 x 4: two block rows, the second with blue chroma.
        std::vector<uchar> frame(8, 100);
        // The lower block gets U 255 and V 128. I420 stores the two U first, so 255 is the second
        // chroma byte; in NV12 it opens the second pair.
        if (layout == Layout::I420)
            frame.insert(frame.end(), { 128, 255, 128, 128 });
        else
            frame.insert(frame.end(), { 128, 128, 255, 128 });
        const QImage image = convert(layout, frame, 2, 4);
        // One chroma sample serves a whole 2 x 2 block, so with equal lumas its opposite corners
        // must match.
        QCOMPARE(image.pixel(1, 1), image.pixel(0, 0));
        QCOMPARE(qRed(image.pixel(0, 0)), qBlue(image.pixel(0, 0)));
        // With the arithmetic used above, Y 100 gives red (298 * 84 + 128) >> 8 = 98, while U 255
        // adds 516 * 127 to blue and clamps it at 255. A converter that used the first chroma row
        // for all rows would give grey here.
        QVERIFY(qBlue(image.pixel(0, 2)) > qRed(image.pixel(0, 2)) + 100);
        QCOMPARE(image.pixel(1, 3), image.pixel(0, 2));
    }

    void rejectsFramesThatDoNotFit_data() { layouts_data(); }
    void rejectsFramesThatDoNotFit()
    {
        QFETCH(Layout, layout);
        // 24 bytes, exactly what 4 x 4 needs: 16 lumas, 4 U and 4 V.
        const std::vector<uchar> frame(4 * 4 * 3 / 2, 128);
        QVERIFY(!convert(layout, frame, 4, 4).isNull());
        QVERIFY(convert(layout, std::vector<uchar>(frame.begin(), frame.end() - 1), 4, 4).isNull());
        // 3 x 4 and 4 x 3 take fewer than 24 bytes, so the odd size is what gets refused here, not
        // the length.
        QVERIFY(convert(layout, frame, 3, 4).isNull());
        QVERIFY(convert(layout, frame, 4, 3).isNull());
        QVERIFY(convert(layout, frame, 0, 4).isNull());
        // Two negative sizes have a positive product: -2 * -2 * 3 / 2 = 6 is below 24, so a check
        // of the byte count alone would let this through.
        QVERIFY(convert(layout, frame, -2, -2).isNull());
        QVERIFY(i420ToImage(nullptr, 24, 4, 4).isNull());
    }

    // Odd sizes write only the even part; the odd row and column of the target stay untouched.
    void rawConversionStaysInsideOddTargets()
    {
        const std::vector<uchar> luma(3 * 3, 235);
        // Neutral chroma is 128 for U and V alike, so one buffer serves as both planes.
        const std::vector<uchar> chroma(4, 128);
        std::vector<std::uint32_t> target(3 * 3, 0x12345678u);
        // 3 / 2 = 1 block each way, so 2 x 2 of the 9 pixels are written. No kernel is named, so
        // this runs the default one.
        yuvToRgb32(luma.data(), 3, chroma.data(), 2, chroma.data(), 2, 1, target.data(), 3, 3);
        const std::vector<std::uint32_t> expected = { 0xFFFFFFFFu, 0xFFFFFFFFu, 0x12345678u, 0xFFFFFFFFu, 0xFFFFFFFFu,
                                                      0x12345678u, 0x12345678u, 0x12345678u, 0x12345678u };
        QCOMPARE(target, expected);
    }

    // The vector kernel equals the scalar one on every pixel of random frames, planar and NV12
    // pairs, with widths that leave scalar blocks and an odd column, and odd heights.
    void vectorKernelMatchesScalar_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("chromaStep");
        for (const int step : { 1, 2 }) {
            for (const QSize &size :
                 { QSize(512, 512), QSize(64, 48), QSize(22, 6), QSize(37, 11), QSize(9, 3), QSize(6, 2) })
                QTest::addRow("%dx%d, step %d", size.width(), size.height(), step)
                    << size.width() << size.height() << step;
        }
    }
    void vectorKernelMatchesScalar()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, chromaStep);
        std::mt19937 random(quint32(width * 131 + height * 7 + chromaStep));
        std::uniform_int_distribution<int> byte(0, 255);
        const int yStride = width + 3;
        const int chromaStride = (width / 2) * chromaStep + 5;
        std::vector<uchar> luma(std::size_t(yStride) * height);
        std::vector<uchar> chroma(std::size_t(chromaStride) * (height / 2) + 1);
        for (uchar &b : luma)
            b = uchar(byte(random));
        for (uchar &b : chroma)
            b = uchar(byte(random));
        // Planar: V a plane of its own; pairs: V right after U.
        const uchar *u = chroma.data();
        std::vector<uchar> vPlane(chroma.rbegin(), chroma.rend());
        const uchar *v = chromaStep == 1 ? vPlane.data() : u + 1;
        // Both targets start from the same marker, which is counted at the end. For 9 x 3 the even
        // part is 8 x 2 = 16 pixels, so 27 - 16 = 11 must still hold it.
        std::vector<std::uint32_t> vector(std::size_t(width) * height, 0x12345678u);
        std::vector<std::uint32_t> scalar = vector;
        yuvToRgb32(luma.data(), yStride, u, chromaStride, v, chromaStride, chromaStep, vector.data(), width, height,
                   YuvKernel::Vector);
        yuvToRgb32(luma.data(), yStride, u, chromaStride, v, chromaStride, chromaStep, scalar.data(), width, height,
                   YuvKernel::Scalar);
        for (std::size_t i = 0; i < vector.size(); ++i)
            QVERIFY2(vector[i] == scalar[i],
                     qPrintable(
                         QStringLiteral("pixel %1: %2 against %3").arg(i).arg(vector[i], 0, 16).arg(scalar[i], 0, 16)));
        // Only the even part was written.
        QVERIFY(
            std::count(vector.begin(), vector.end(), 0x12345678u)
            == std::ptrdiff_t(std::size_t(width) * height - std::size_t(width / 2 * 2) * std::size_t(height / 2 * 2)));
    }

    // Every combination of luma and chroma, planar and NV12 pairs: the vector kernel's 16-bit
    // arithmetic equals the scalar formula everywhere. One frame per V: block row r has U = r, and
    // its 64 blocks carry the 256 lumas.
    void vectorKernelExactForEveryValue()
    {
        constexpr int kWidth = 128;
        constexpr int kHeight = 512;
        std::vector<uchar> luma(std::size_t(kWidth) * kHeight);
        // Even rows hold 0 to 127 and odd rows 128 to 255, so the block in column c covers 2c, 2c
        // + 1, 128 + 2c and 129 + 2c; column 3 has 6, 7, 134 and 135.
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x)
                luma[std::size_t(y) * kWidth + std::size_t(x)] = uchar((y % 2) * 128 + x);
        }
        std::vector<uchar> u(std::size_t(kWidth / 2) * (kHeight / 2)), v(u.size()), pairs(2 * u.size());
        std::vector<std::uint32_t> vector(luma.size()), scalar(luma.size());
        for (int e = 0; e < 256; ++e) {
            for (std::size_t i = 0; i < u.size(); ++i) {
                // 64 samples make a chroma row, so i / 64 is the block row and runs from 0 to 255
                // over the 16384 samples.
                u[i] = uchar(i / (kWidth / 2));
                v[i] = uchar(e);
                pairs[2 * i] = u[i];
                pairs[2 * i + 1] = v[i];
            }
            for (const int step : { 1, 2 }) {
                const uchar *uPlane = step == 1 ? u.data() : pairs.data();
                const uchar *vPlane = step == 1 ? v.data() : pairs.data() + 1;
                // No padding here: 64 bytes per chroma row for separate planes, 128 for pairs.
                const int stride = kWidth / 2 * step;
                yuvToRgb32(luma.data(), kWidth, uPlane, stride, vPlane, stride, step, vector.data(), kWidth, kHeight,
                           YuvKernel::Vector);
                yuvToRgb32(luma.data(), kWidth, uPlane, stride, vPlane, stride, step, scalar.data(), kWidth, kHeight,
                           YuvKernel::Scalar);
                // The pixel index leads back to the failing input. Pixel 1000 is row 7, column
                // 104: U is 7 / 2 = 3 and Y is 128 + 104 = 232, while the message names V itself.
                const auto differs = std::mismatch(vector.cbegin(), vector.cend(), scalar.cbegin());
                QVERIFY2(differs.first == vector.cend(),
                         qPrintable(QStringLiteral("V %1, step %2, pixel %3")
                                        .arg(e)
                                        .arg(step)
                                        .arg(differs.first - vector.cbegin())));
            }
        }
    }

    // Each explicit kernel against the scalar one on every pixel: widths whose blocks fill the
    // AVX2 steps, leave SSE2 steps, scalar blocks and an odd column; odd heights.
    void kernelsMatchScalar_data()
    {
        QTest::addColumn<YuvKernel>("kernel");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("chromaStep");
        for (const YuvKernel kernel : { YuvKernel::Sse2, YuvKernel::Avx2 }) {
            for (const int step : { 1, 2 }) {
                for (const QSize &size : { QSize(512, 512), QSize(96, 8), QSize(90, 6), QSize(71, 5), QSize(37, 11),
                                           QSize(18, 2), QSize(9, 3) })
                    QTest::addRow("%s, %dx%d, step %d", kernel == YuvKernel::Sse2 ? "sse2" : "avx2", size.width(),
                                  size.height(), step)
                        << kernel << size.width() << size.height() << step;
            }
        }
    }
    void kernelsMatchScalar()
    {
        QFETCH(YuvKernel, kernel);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, chromaStep);
        // QSKIP leaves the test function, so no AVX2 conversion is requested on a processor
        // without it and the row is reported as skipped, not failed.
        if (kernel == YuvKernel::Avx2 && hostSimdLevel() != SimdLevel::Avx2)
            QSKIP("the processor has no AVX2");
        const RandomFrame frame(width, height, chromaStep);
        const std::vector<std::uint32_t> converted = frame.convert(kernel);
        const std::vector<std::uint32_t> scalar = frame.convert(YuvKernel::Scalar);
        const auto differs = std::mismatch(converted.cbegin(), converted.cend(), scalar.cbegin());
        // The iterators may be dereferenced only in this branch; with equal results both stand at
        // the end.
        if (differs.first != converted.cend())
            QFAIL(qPrintable(QStringLiteral("pixel %1: %2 against %3")
                                 .arg(differs.first - converted.cbegin())
                                 .arg(*differs.first, 0, 16)
                                 .arg(*differs.second, 0, 16)));
    }

    // Every combination of luma and chroma through each explicit kernel, as above for Vector.
    void kernelsExactForEveryValue_data()
    {
        QTest::addColumn<YuvKernel>("kernel");
        QTest::newRow("sse2") << YuvKernel::Sse2;
        QTest::newRow("avx2") << YuvKernel::Avx2;
    }
    void kernelsExactForEveryValue()
    {
        QFETCH(YuvKernel, kernel);
        if (kernel == YuvKernel::Avx2 && hostSimdLevel() != SimdLevel::Avx2)
            QSKIP("the processor has no AVX2");
        // Block row r has U = r; its 64 blocks carry the 256 lumas; V runs through all values.
        constexpr int kWidth = 128;
        constexpr int kHeight = 512;
        std::vector<uchar> frame(std::size_t(kWidth) * kHeight * 3 / 2);
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x)
                frame[std::size_t(y) * kWidth + std::size_t(x)] = uchar((y % 2) * 128 + x);
        }
        // The pairs follow the 65536 lumas in the same buffer and fill its last 32768 bytes. 64
        // pairs of two bytes make a chroma row, so the chroma stride equals kWidth.
        uchar *pairs = frame.data() + std::size_t(kWidth) * kHeight;
        std::vector<std::uint32_t> converted(std::size_t(kWidth) * kHeight), scalar(converted.size());
        for (int e = 0; e < 256; ++e) {
            for (int block = 0; block < kWidth / 2 * (kHeight / 2); ++block) {
                pairs[2 * block] = uchar(block / (kWidth / 2));
                pairs[2 * block + 1] = uchar(e);
            }
            yuvToRgb32(frame.data(), kWidth, pairs, kWidth, pairs + 1, kWidth, 2, converted.data(), kWidth, kHeight,
                       kernel);
            yuvToRgb32(frame.data(), kWidth, pairs, kWidth, pairs + 1, kWidth, 2, scalar.data(), kWidth, kHeight,
                       YuvKernel::Scalar);
            QVERIFY2(converted == scalar, qPrintable(QStringLiteral("V %1").arg(e)));
        }
    }
};

// These tests use plain memory and QImage, so no application object is created. The moc file is
// included because the Q_OBJECT class is defined in this source file.
QTEST_APPLESS_MAIN(TestYuvConvert)
#include "tst_yuvconvert.moc"
