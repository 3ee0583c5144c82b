#include "tempcalc/countrange.h"

#include <QtTest>

#include <algorithm>
#include <random>
#include <vector>

Q_DECLARE_METATYPE(SimdLevel)

class TstCountRange final : public QObject {
    Q_OBJECT

private slots:
    // Every kernel finds the extremes of random counts, whatever the length leaves to the tails,
    // with the extremes at either end of the frame and at the ends of the count scale.
    void kernelsFindTheExtremes_data()
    {
        QTest::addColumn<SimdLevel>("level");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("lowest");
        QTest::addColumn<int>("highest");
        for (const SimdLevel level : { SimdLevel::Baseline, SimdLevel::Avx2 }) {
            const char *name = level == SimdLevel::Baseline ? "baseline" : "avx2";
            for (const int length : { 1, 7, 15, 16, 17, 31, 32, 33, 63, 1000, 1023 }) {
                QTest::addRow("%s, %d counts", name, length) << level << length << 1000 << 60000;
                QTest::addRow("%s, %d counts, whole scale", name, length) << level << length << 0 << 65535;
            }
        }
    }
    void kernelsFindTheExtremes()
    {
        QFETCH(SimdLevel, level);
        QFETCH(int, length);
        QFETCH(int, lowest);
        QFETCH(int, highest);
        if (level == SimdLevel::Avx2 && hostSimdLevel() != SimdLevel::Avx2)
            QSKIP("the processor has no AVX2");
        std::mt19937 random { quint32(length) };
        std::uniform_int_distribution<int> counts(lowest + 1, highest - 1);
        std::vector<std::uint16_t> frame(std::size_t(length) + 1);
        for (std::uint16_t &c : frame)
            c = std::uint16_t(counts(random));
        // The extremes in the last and the first place, then the other way round; the extra
        // count after the frame must not be read.
        for (const bool lowFirst : { true, false }) {
            if (length >= 2) {
                frame[lowFirst ? 0 : std::size_t(length) - 1] = std::uint16_t(lowest);
                frame[lowFirst ? std::size_t(length) - 1 : 0] = std::uint16_t(highest);
            }
            frame[std::size_t(length)] = std::uint16_t(lowFirst ? 65535 : 0);
            const auto expected = std::minmax_element(frame.begin(), frame.begin() + length);
            const CountRange range = countRangeOf(frame.data(), length, level);
            QCOMPARE(range.low, int(*expected.first));
            QCOMPARE(range.high, int(*expected.second));
        }
    }

    void emptyFrameHasNoCount()
    {
        for (const SimdLevel level : { SimdLevel::Baseline, hostSimdLevel() }) {
            const CountRange range = countRangeOf(nullptr, 0, level);
            QVERIFY(range.high < range.low);
        }
    }

    // The default is the host's level, and AVX2 only where the processor and system run it.
    void dispatchRunsOnThisProcessor()
    {
#if defined(THERMAL_AVX2_KERNELS)
        QCOMPARE(hostSimdLevel() == SimdLevel::Avx2, bool(__builtin_cpu_supports("avx2")));
#else
        QCOMPARE(hostSimdLevel(), SimdLevel::Baseline);
#endif
        const std::vector<std::uint16_t> frame { 7, 3, 9, 65535, 0, 12 };
        const CountRange range = countRangeOf(frame.data(), std::int64_t(frame.size()));
        QCOMPARE(range.low, 0);
        QCOMPARE(range.high, 65535);
    }
};

QTEST_APPLESS_MAIN(TstCountRange)
#include "tst_countrange.moc"
