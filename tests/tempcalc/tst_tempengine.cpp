/*
 * Checks how TempEngine turns 16-bit counts into temperatures, one stage at a time and as a whole.
 * Stage tests load a four-pair curve whose results can be worked out by hand, convert a small
 * frame and compare header means from before and after the stage in question. The two lookup tests
 * load a calibration that keeps many stages busy at once and require the lookup path to give the
 * same bits as the direct path. Slots ending in _data fill the rows that Qt Test feeds one by one
 * to the slot of the same name. Each test builds its own engine, so no calibration carries over
 * between rows.
 */
#include "tempcalc/blackbodycorrection.h"
#include "tempcalc/tempengine.h"
#include "tempcalc/transmittance.h"

#include <QtTest>

#include <cmath>
#include <cstring>
#include <random>
#include <vector>

namespace {

// Put into the whole output by convert before the engine runs, so a header slot the engine leaves
// alone can be told from one it writes; headerSlots relies on it.
constexpr float kSentinel = 123.5f;

// Pairs (0, 0), (10, 100), (20, 100), (30, 200): 10 degrees per 100 counts, then per 200.
// The sensor sits at the reference temperature, so the focal-plane offset is norTemper + 0.0001.
void setSimpleCurve(TempEngine &engine, float baseTemp, float baseGray)
{
    // The second number of a pair is the count span from the pair before it, not a running total.
    // 15 degrees lies in the segment from 10 to 20, so 50 counts more give 15 + 50 / 100 x 10 = 20
    // degrees.
    const float pairs[] = { 0, 0, 10, 100, 20, 100, 30, 200 };
    // The base temperature goes in before the pairs, because the work table is built from it when
    // the pairs are set and a later base temperature leaves the table as it is.
    engine.setBaseTemp(baseTemp, engine.referenceFpaTemp());
    engine.setBaseGrayCorr(baseGray);
    engine.setDritoTemp(pairs, 4);
}

// Returns the header followed by one float per pixel, row by row. The counts come as a non-const
// reference because the lens stage writes its corrected counts back into them, so a test that runs
// both paths with that stage on must give each path its own copy of the frame.
std::vector<float> convert(TempEngine &engine, std::vector<uint16_t> &raw, int width, int height,
                           TempEngine::ConversionPath path = TempEngine::ConversionPath::Direct)
{
    std::vector<float> out(std::size_t(TempEngine::kHeaderSize + width * height), kSentinel);
    engine.getTemp(raw.data(), width, height, out.data(), path);
    return out;
}

bool sameBits(float a, float b)
{
    // Comparing the bytes tells 0.0 from -0.0, which == does not, and makes a NaN equal only to a
    // NaN with the same bits; the lookup tests therefore accept two NaN values as a separate case.
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// One calibration of the lookup-against-direct comparison.
struct EngineSetup {
    int pairs = 7; // of the seven-pair curve below, 2 or more
    bool zeroSpan = false; // the fourth span 0: infinite and NaN temperatures
    float baseTemp = 31.0f; // also beyond the curve's ends
    int blackMode = 4; // 0 switches the stage off
    int lensCount = 6; // 6: two segments, 4: one line, 0: off
    bool steepLens = false; // a lens line beyond the int range
    float distance = 12.0f; // 1 (the reference distance) switches the stage off
};

void configure(TempEngine &engine, const EngineSetup &setup)
{
    // Temperature and count span by turns, as in setSimpleCurve. The counts per degree change from
    // segment to segment, 900 / 20 = 45, then 1100 / 20 = 55, so a walk that stops one segment
    // early or late gives another temperature. Index 7 is the fourth span, from 20 to 40 degrees.
    float pairs[] = { -20, 0, 0, 900, 20, 1100, 40, 1250, 80, 2600, 150, 5000, 300, 9000 };
    if (setup.zeroSpan)
        pairs[7] = 0;
    engine.setDritoTemp(pairs, setup.pairs);
    engine.setBaseGrayCorr(8000.0f);
    engine.setDrifTemp(-12.5f);
    engine.setFpaCompensationParam(0.3f, 0.2f, 0.5f, -0.7f);
    engine.setBaseTemp(setup.baseTemp, 28.0f);
    engine.setOffsetAll(1.05f, 1.0f, 0.97f, true);
    engine.setSegFlag(2);
    const float black[8] = { 20, 40, 60, 100, 20.5f, 39, 61, 98 };
    engine.setBlackTemp(black, setup.blackMode);
    const float diff[8] = { 0.1f, 0.02f, 1.001f, 0.003f, 0.0001f, -0.0002f, 0.00001f, 0.000002f };
    engine.setDiffTable(diff);
    // The first three values are what the counts in the last three have to become: 3500 turns into
    // 3550 and 4500 into 4480.
    const float lens[6] = { 3550, 4480, 10100, 3500, 4500, 10000 };
    // Slope (1e6 - 0) / (1 - 0) = 1000000, so a count above 2147 already leaves the range of a
    // 32-bit int.
    const float steep[6] = { 0, 1e6f, 0, 0, 1, 0 };
    engine.setLensGray(setup.steepLens ? steep : lens, setup.lensCount);
    engine.setGlobalParameters2(28.0f, 1.0f, 60.0f, setup.distance, 12.0f, 0.93f, 22.0f, 27.0f);
}

} // namespace

// Lets an EngineSetup travel through a QTest column and QFETCH. The macro specialises a Qt
// template and so has to stand at global scope, outside the unnamed namespace; the type has to
// stay default constructible and copyable.
Q_DECLARE_METATYPE(EngineSetup)

class TstTempEngine final : public QObject {
    Q_OBJECT

private slots:
    void defaults();
    void curve_data();
    void curve();
    void curveNeedsTwoPairs();
    void pairCountOutOfRangeIgnored();
    void workTable_data();
    void workTable();
    void headerSlots();
    void radiometricStage();
    void distanceStage_data();
    void distanceStage();
    void extremesTieRule();
    void lensStage_data();
    void lensStage();
    void blackBodyCorrection_data();
    void blackBodyCorrection();
    void fpaOffset_data();
    void fpaOffset();
    void fpaCompensationAtReference();
    void transmittanceDistanceClamps();
    void smallFrameGivesNanMeans();
    void lookupMatchesDirect();
    void lookupMatchesDirectForEveryStage_data();
    void lookupMatchesDirectForEveryStage();
};

void TstTempEngine::defaults()
{
    const TempEngine engine;
    QCOMPARE(engine.baseGray(), 4096.0f);
    QCOMPARE(engine.baseTemp(), 33.33f);
    QCOMPARE(engine.pairCount(), 22);
    QCOMPARE(engine.segFlag(), 8);
    QCOMPARE(engine.fpaTemp(), 25.5f);
    QCOMPARE(engine.emissivity(), 0.95f);
    QCOMPARE(engine.referenceDistance(), 1.0f);
    QCOMPARE(engine.norTemper(), 0.0001f);
    QCOMPARE(engine.blackMode(), 0);
    QCOMPARE(engine.lensMode(), 0);
    QVERIFY(std::fabs(engine.transmittance() - 0.933f) < 1e-6f);
}

void TstTempEngine::curve_data()
{
    QTest::addColumn<float>("baseTemp");
    QTest::addColumn<float>("drift");
    QTest::addColumn<int>("count");
    QTest::addColumn<float>("expected");

    // 15 is the base temperature and 1000 its count, so 1000 must give 15 back; a drift of 20
    // moves that point to count 1020.
    QTest::newRow("base point") << 15.0f << 0.0f << 1000 << 15.0f;
    QTest::newRow("base point with drift") << 15.0f << 20.0f << 1020 << 15.0f;
    QTest::newRow("inside segment") << 15.0f << 0.0f << 1050 << 20.0f;
    // From 15 to 20 degrees takes 50 counts and the last segment 200, so 1250 lands exactly on the
    // last pair. 1450 goes on at the last segment's 20 counts per degree and ends at 40.
    QTest::newRow("last pair") << 15.0f << 0.0f << 1250 << 30.0f;
    QTest::newRow("above the table") << 15.0f << 0.0f << 1450 << 40.0f;
    // 300 counts down: 50 reach 10 degrees, 100 more reach 0, and the remaining 150 continue at
    // the first segment's 10 counts per degree to -15.
    QTest::newRow("below the table") << 15.0f << 0.0f << 700 << -15.0f;
    QTest::newRow("base above the table") << 50.0f << 0.0f << 1000 << 50.0f;
    QTest::newRow("base below the table") << -5.0f << 0.0f << 1000 << -5.0f;
}

void TstTempEngine::curve()
{
    QFETCH(float, baseTemp);
    QFETCH(float, drift);
    QFETCH(int, count);
    QFETCH(float, expected);
    TempEngine engine;
    setSimpleCurve(engine, baseTemp, 1000.0f);
    engine.setDrifTemp(drift);
    const uint16_t raw[] = { uint16_t(count) };
    // getTarGrayToTemp writes pixels only, without the header that getTemp puts first, so one
    // float is enough for a 1 x 1 frame.
    float out = 0.0f;
    engine.getTarGrayToTemp(raw, 1, 1, &out);
    QCOMPARE(out, expected);
}

void TstTempEngine::curveNeedsTwoPairs()
{
    // A single pair has no segment to give a slope. The count used is the default base count,
    // 4096, so NaN is expected even where no distance from the base has to be converted.
    for (int pairs : { 0, 1 }) {
        TempEngine engine;
        const float table[] = { 10, 0 };
        engine.setDritoTemp(table, pairs);
        const uint16_t raw[] = { 4096 };
        float out = 0.0f;
        engine.getTarGrayToTemp(raw, 1, 1, &out);
        QVERIFY2(std::isnan(out), qPrintable(QString::number(pairs)));
    }
}

void TstTempEngine::pairCountOutOfRangeIgnored()
{
    TempEngine engine;
    setSimpleCurve(engine, 15.0f, 1000.0f);
    // 31 pairs take 62 floats, so the array is large enough for the count passed with it. Both
    // calls must leave the earlier pairs in force, count and values alike.
    std::vector<float> pairs(62, 1.0f);
    engine.setDritoTemp(pairs.data(), 31);
    engine.setDritoTemp(pairs.data(), -1);
    QCOMPARE(engine.pairCount(), 4);
    const uint16_t raw[] = { 1050 };
    float out = 0.0f;
    engine.getTarGrayToTemp(raw, 1, 1, &out);
    QCOMPARE(out, 20.0f);
}

void TstTempEngine::workTable_data()
{
    QTest::addColumn<float>("gainBelow");
    QTest::addColumn<float>("gainAbove");
    QTest::addColumn<QVector<float>>("spans");

    // Shift (30 - 25) x span coefficient 2 = 10 counts, times the gain factor.
    QTest::newRow("positive gains") << 2.0f << 4.0f << QVector<float> { 0, 100 + 10 * 0.5f, 100, 100 + 10 * 4.0f };
    // The sign of a gain picks the operation. Above the segment flag a positive gain multiplies
    // the shift, 10 x 4 = 40, and a negative one divides it, 10 / 4 = 2.5; below the flag it is
    // the other way round, 10 / 2 = 5 and 10 x 2 = 20.
    QTest::newRow("negative gain above") << 2.0f << -4.0f << QVector<float> { 0, 105, 100, 100 + 10 * 0.25f };
    QTest::newRow("negative gain below") << -2.0f << 1.0f << QVector<float> { 0, 100 + 10 * 2.0f, 100, 110 };
}

void TstTempEngine::workTable()
{
    QFETCH(float, gainBelow);
    QFETCH(float, gainAbove);
    QFETCH(QVector<float>, spans);
    TempEngine engine;
    engine.setFpaCompensationParam(2.0f, 7.0f, 0.0f, 0.0f);
    engine.setBaseTemp(30.0f, 40.0f); // base below the sensor: low side
    engine.setOffsetAll(gainBelow, 3.0f, gainAbove, false);
    // Gains for the other side. The factor 9 fits none of the expected rows, so a mix-up of the
    // two sides shows at once.
    engine.setOffsetAll(9.0f, 9.0f, 9.0f, true);
    engine.setSegFlag(2);
    // The first pair's span of 50 must come out as 0, since no segment ends at that pair, and the
    // span at the index of the segment flag, 2, stays 100 without a shift.
    const float pairs[] = { 0, 50, 10, 100, 20, 100, 30, 100 };
    engine.setDritoTemp(pairs, 4);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(engine.workSpan(i), spans[i]);

    // A later base temperature does not rebuild the table.
    engine.setBaseTemp(60.0f, 40.0f);
    QCOMPARE(engine.workSpan(3), spans[3]);
}

void TstTempEngine::headerSlots()
{
    TempEngine engine;
    setSimpleCurve(engine, 15.0f, 1000.0f);
    engine.setNorTemper(0.5f);
    engine.setBaseTemp(15.0f, 25.0f);
    QCOMPARE(engine.fpaOffset(), 0.5001f);
    std::vector<uint16_t> raw(8 * 8, 1050);
    const std::vector<float> out = convert(engine, raw, 8, 8);
    QCOMPARE(out[TempEngine::SlotCountMean], 1050.0f);
    QCOMPARE(out[TempEngine::SlotCurveMean], 20.0f);
    QCOMPARE(out[TempEngine::SlotBlackBodyMean], out[TempEngine::SlotRadiometricMean]);
    QCOMPARE(out[TempEngine::SlotFpaOffsetMean], out[TempEngine::SlotBlackBodyMean] + engine.fpaOffset());
    QCOMPARE(out[TempEngine::SlotDistanceMean], out[TempEngine::SlotFpaOffsetMean]);
    QCOMPARE(out[TempEngine::SlotFinalMean], out[TempEngine::SlotDistanceMean]);
    QCOMPARE(out[TempEngine::SlotMaxTemp], out[TempEngine::kHeaderSize]);
    for (int slot : { 6, 7, 8, 9, 17, 18, 19 })
        QCOMPARE(out[std::size_t(slot)], kSentinel);
}

void TstTempEngine::radiometricStage()
{
    TempEngine engine;
    setSimpleCurve(engine, 15.0f, 1000.0f);
    engine.setGlobalParameters(30.0f, 60.0f, 1.0f, 0.8f, 40.0f, 10.0f);
    std::vector<uint16_t> raw(8 * 8, 1050);
    const std::vector<float> out = convert(engine, raw, 8, 8);
    const double tau = engine.transmittance();
    // Solves in kelvin for the object's own temperature: the curve's 20 degrees divided by the
    // transmittance, less the reflected share 1 - 0.8 = 0.2 and the air's share 1 / tau - 1, all
    // divided by the emissivity.
    const double expected
        = ((20.0 + 273.15) / tau - 0.2 * (40.0 + 273.15) - (1.0 / tau - 1.0) * (10.0 + 273.15)) / 0.8 - 273.15;
    QVERIFY(std::fabs(out[TempEngine::SlotRadiometricMean] - expected) < 1e-3);
    // Linear in kelvin: emissivity 1 and transmittance 1 are neutral.
    engine.setGlobalParameters2(20.0f, 1.0f, 5.0f, 1.0f, 0.001f, 1.0f, 40.0f, 10.0f);
    QCOMPARE(engine.transmittance(), 1.0f);
    const std::vector<float> neutral = convert(engine, raw, 8, 8);
    QVERIFY(std::fabs(neutral[TempEngine::SlotRadiometricMean] - 20.0f) < 1e-4f);
}

void TstTempEngine::distanceStage_data()
{
    QTest::addColumn<float>("distance");
    QTest::addColumn<float>("shift");

    // With d = 2 the polynomial gives 1 + 0.5 x 2 + 0.25 x 4 + t = t + 3. At the reference
    // distance 1 it would add 1.75, so a shift of 0 there shows that the stage is skipped;
    // distances of 0 and below skip it too.
    QTest::newRow("two metres") << 2.0f << 3.0f; // 1 + 0.5 d + 0.25 d^2 + t
    QTest::newRow("reference distance") << 1.0f << 0.0f;
    QTest::newRow("zero") << 0.0f << 0.0f;
    QTest::newRow("negative") << -3.0f << 0.0f;
}

void TstTempEngine::distanceStage()
{
    QFETCH(float, distance);
    QFETCH(float, shift);
    TempEngine engine;
    setSimpleCurve(engine, 15.0f, 1000.0f);
    const float diff[8] = { 1.0f, 0.5f, 1.0f, 0.25f, 0, 0, 0, 0 };
    engine.setDiffTable(diff);
    engine.setGlobalParameters(25.0f, 45.0f, distance, 0.95f, 25.0f, 25.0f);
    std::vector<uint16_t> raw(8 * 8, 1050);
    const std::vector<float> out = convert(engine, raw, 8, 8);
    QCOMPARE(out[TempEngine::SlotDistanceMean], out[TempEngine::SlotFpaOffsetMean] + shift);
}

void TstTempEngine::extremesTieRule()
{
    for (const auto path : { TempEngine::ConversionPath::Direct, TempEngine::ConversionPath::Lookup }) {
        TempEngine engine;
        setSimpleCurve(engine, 15.0f, 1000.0f);
        const int width = 6;
        const int height = 8;
        std::vector<uint16_t> raw(width * height, 1000);
        std::vector<float> out = convert(engine, raw, width, height, path);
        QCOMPARE(out[TempEngine::SlotMaxColumn], 0.0f);
        QCOMPARE(out[TempEngine::SlotMaxRow], 0.0f);
        QCOMPARE(out[TempEngine::SlotMinColumn], 0.0f);
        QCOMPARE(out[TempEngine::SlotMinRow], 0.0f);

        // Equal maxima at (3, 0) and (1, 5), equal minima at (4, 2) and (4, 6): the column
        // scan reaches (1, 5) first, and (4, 2) before (4, 6).
        raw.assign(width * height, 1000);
        raw[0 * width + 3] = raw[5 * width + 1] = 1200;
        raw[2 * width + 4] = raw[6 * width + 4] = 900;
        out = convert(engine, raw, width, height, path);
        QCOMPARE(out[TempEngine::SlotMaxColumn], 1.0f);
        QCOMPARE(out[TempEngine::SlotMaxRow], 5.0f);
        QCOMPARE(out[TempEngine::SlotMaxTemp], out[TempEngine::kHeaderSize + 5 * width + 1]);
        QCOMPARE(out[TempEngine::SlotMinColumn], 4.0f);
        QCOMPARE(out[TempEngine::SlotMinRow], 2.0f);
        QCOMPARE(out[TempEngine::SlotMinTemp], out[TempEngine::kHeaderSize + 2 * width + 4]);
    }
}

void TstTempEngine::lensStage_data()
{
    QTest::addColumn<QVector<float>>("table");
    QTest::addColumn<int>("count");
    QTest::addColumn<QVector<int>>("expected"); // counts 1000, 5000, 12000 afterwards

    const QVector<float> identity { 3500, 4500, 10000, 3500, 4500, 10000 };
    // The first line takes 3500 to 3600 and 4500 to 4600; the second takes 4500 to 4600 and 10000
    // to 15600, slope 11000 / 5500 = 2. Count 6 uses both and sends 12000 to 19600; count 4
    // extends the first line over the whole scale.
    const QVector<float> shifted { 3600, 4600, 15600, 3500, 4500, 10000 }; // +100, above 4500 x 2 - 4400
    QTest::newRow("identity, two segments") << identity << 6 << QVector<int> { 1000, 5000, 12000 };
    QTest::newRow("identity, one line") << identity << 4 << QVector<int> { 1000, 5000, 12000 };
    QTest::newRow("one line") << shifted << 4 << QVector<int> { 1100, 5100, 12100 };
    QTest::newRow("two segments") << shifted << 6 << QVector<int> { 1100, 5600, 19600 };
    QTest::newRow("mode off") << shifted << 8 << QVector<int> { 1000, 5000, 12000 };
    // Beyond the int range only the low 16 bits are kept; a degenerate table gives no count.
    QTest::newRow("steep line") << QVector<float> { 0, 1e6f, 0, 0, 1, 0 } << 4 << QVector<int> { 51712, 61952, 30720 };
    // The steep row above: 1000 x 1e6 = 1e9, and 1e9 - 15258 x 65536 = 51712. In this row both
    // reference counts are 3500, so the line's slope would need a division by 0, and the counts
    // come out as 0.
    QTest::newRow("degenerate") << QVector<float> { 3600, 4600, 0, 3500, 3500, 0 } << 4 << QVector<int> { 0, 0, 0 };
}

void TstTempEngine::lensStage()
{
    QFETCH(QVector<float>, table);
    QFETCH(int, count);
    QFETCH(QVector<int>, expected);
    TempEngine engine;
    setSimpleCurve(engine, 15.0f, 1000.0f);
    engine.setLensGray(table.constData(), count);
    for (const auto path : { TempEngine::ConversionPath::Direct, TempEngine::ConversionPath::Lookup }) {
        // Rebuilt for each path, because the conversion before it wrote corrected counts into the
        // frame.
        std::vector<uint16_t> raw(4 * 8, 1000);
        raw[1] = 5000;
        raw[2] = 12000;
        convert(engine, raw, 4, 8, path);
        QCOMPARE(int(raw[0]), expected[0]);
        QCOMPARE(int(raw[1]), expected[1]);
        QCOMPARE(int(raw[2]), expected[2]);
    }
}

void TstTempEngine::blackBodyCorrection_data()
{
    QTest::addColumn<int>("points");
    QTest::addColumn<float>("input");
    QTest::addColumn<float>("expected");

    // References 10, 30, 50, 90 measured as 12, 31, 52, 88.
    QTest::newRow("offset") << 1 << 20.0f << 18.0f;
    QTest::newRow("line") << 2 << 12.0f << 10.0f;
    QTest::newRow("two segments, below the split") << 3 << 21.5f << 20.0f;
    QTest::newRow("two segments, at the split") << 3 << 31.0f << 30.0f;
    QTest::newRow("three segments, at the low split") << 4 << 31.0f << 30.0f;
    QTest::newRow("three segments, middle") << 4 << 41.5f << 40.0f;
    QTest::newRow("three segments, at the high split") << 4 << 52.0f << 50.0f;
    QTest::newRow("three segments, above") << 4 << 70.0f << 70.0f;
    QTest::newRow("off") << 0 << 20.0f << 20.0f;
    QTest::newRow("five points is off") << 5 << 20.0f << 20.0f;
}

void TstTempEngine::blackBodyCorrection()
{
    QFETCH(int, points);
    QFETCH(float, input);
    QFETCH(float, expected);
    const float table[8] = { 10, 30, 50, 90, 12, 31, 52, 88 };
    const BlackBodyCorrection correction = BlackBodyCorrection::fromTable(table, points, 4);
    QVERIFY(std::fabs(correction.apply(input) - expected) < 1e-4f);

    // The engine's stage is the same mapping, and mode 0 leaves slot 1 equal to slot 0.
    TempEngine engine;
    setSimpleCurve(engine, 15.0f, 1000.0f);
    engine.setBlackTemp(table, points);
    std::vector<uint16_t> raw(8 * 8, 1050);
    const std::vector<float> out = convert(engine, raw, 8, 8);
    // Comparing means works because the frame is uniform; with mixed pixels the mean of piecewise
    // corrected values need not be the correction of the mean.
    QCOMPARE(out[TempEngine::SlotBlackBodyMean], correction.apply(out[TempEngine::SlotRadiometricMean]));
}

void TstTempEngine::fpaOffset_data()
{
    QTest::addColumn<float>("fpa");
    QTest::addColumn<double>("expected");

    // Reference 25, low point 15 with offset 2, high point 35 with offset -4, norTemper 1.
    QTest::newRow("at the reference") << 25.0f << 1.0001;
    // The offset is a linear mix of two points, weighted by distance. At 15 the low point weighs
    // 10 / 10.0001 and the reference nothing; at 20 both weigh about a half, so 2 and 1 give about
    // 1.5. Beyond 35 the mix extrapolates: at 45 it is about 2 x -4 - 1 x 1 = -9.
    QTest::newRow("at the low point") << 15.0f << (2.0 * 10 / 10.0001 + 0.00001);
    QTest::newRow("between") << 20.0f << (5 / 10.0001 * 2 + 5 / 10.0001 * 1 + 0.00001);
    QTest::newRow("above the high point") << 45.0f << (20 / 10.0001 * -4 + -10 / 10.0001 * 1 + 0.00001);
}

void TstTempEngine::fpaOffset()
{
    QFETCH(float, fpa);
    QFETCH(double, expected);
    TempEngine engine;
    const float points[4] = { 0, 0, 1, 0 };
    engine.setFpaCompensation(15.0f, points, false);
    engine.setFpaCompensation(35.0f, points, true);
    engine.setFpaCompensationParam(0.0f, 0.0f, 2.0f, -4.0f);
    engine.setNorTemper(1.0f);
    engine.setBaseTemp(30.0f, fpa);
    QCOMPARE(engine.fpaOffset(), float(expected));
}

void TstTempEngine::fpaCompensationAtReference()
{
    TempEngine engine;
    const float line[4] = { 10, 20, 1, 3 }; // slope 5, value 5 at 0
    engine.setFpaCompensation(engine.referenceFpaTemp(), line, true);
    // Coefficient 0 is the slope times the distance from the reference, so at the reference it is
    // 0, although the line itself has the value 5 at position 0.
    QCOMPARE(engine.fpaHighCoefs()[0], 0.0f);
    QCOMPARE(engine.fpaHighCoefs()[1], 5.0f);
    engine.setFpaCompensation(20.0f, line, false); // reference 25 above: -(5) x 5
    QCOMPARE(engine.fpaLowCoefs()[0], -25.0f);
    QCOMPARE(engine.fpaLowTemp(), 20.0f);
}

void TstTempEngine::transmittanceDistanceClamps()
{
    TempEngine engine;
    // The fifth argument is the distance for the transmittance, apart from the fourth, which the
    // distance stage uses. 0.005 must act as 0 on the axis and 150 as 10000, so distances outside
    // the range use its ends.
    engine.setGlobalParameters2(25.0f, 1.0f, 45.0f, 1.0f, 0.005f, 0.95f, 25.0f, 25.0f);
    QCOMPARE(engine.transmittance(), transmittanceAtAxis(25.0f, 45.0f, 0.0f));
    QVERIFY(std::fabs(engine.transmittance() - 0.991f) < 1e-6f);
    engine.setGlobalParameters2(25.0f, 1.0f, 45.0f, 1.0f, 150.0f, 0.95f, 25.0f, 25.0f);
    QCOMPARE(engine.transmittance(), transmittanceAtAxis(25.0f, 45.0f, 10000.0f));
    // The one-metre setters ignore the distance argument for the transmittance.
    engine.setGlobalParameters(25.0f, 45.0f, 70.0f, 0.95f, 25.0f, 25.0f);
    QVERIFY(std::fabs(engine.transmittance() - 0.933f) < 1e-6f);
    QCOMPARE(engine.distance(), 70.0f);
    engine.setGlobalParameters3(25.0f, 45.0f, 0.9f, 25.0f, 25.0f);
    QCOMPARE(engine.distance(), 70.0f);
}

void TstTempEngine::smallFrameGivesNanMeans()
{
    TempEngine engine;
    setSimpleCurve(engine, 15.0f, 1000.0f);
    // 4 x 8 is the smallest frame that holds the block.
    std::vector<uint16_t> fitting(4 * 8, 1050);
    const std::vector<float> reference = convert(engine, fitting, 4, 8);
    QCOMPARE(reference[TempEngine::SlotCountMean], 1050.0f);
    // 4 x 4 and 64 x 1 lack height for the block, 3 x 10 lacks width. Only the means suffer:
    // pixels and extremes still come out as in the fitting frame, which holds the same count
    // everywhere.
    for (const QSize size : { QSize(4, 4), QSize(3, 10), QSize(64, 1) }) {
        std::vector<uint16_t> raw(std::size_t(size.width() * size.height()), 1050);
        const std::vector<float> out = convert(engine, raw, size.width(), size.height());
        QVERIFY(std::isnan(out[TempEngine::SlotCountMean]));
        QVERIFY(std::isnan(out[TempEngine::SlotDistanceMean]));
        QCOMPARE(out[TempEngine::kHeaderSize], reference[TempEngine::kHeaderSize]);
        QCOMPARE(out[TempEngine::SlotMaxTemp], reference[TempEngine::kHeaderSize]);
    }
}

void TstTempEngine::lookupMatchesDirect()
{
    TempEngine engine;
    const float pairs[] = { -20, 0, 0, 900, 20, 1100, 40, 1250, 80, 2600, 150, 5000 };
    engine.setDritoTemp(pairs, 6);
    engine.setBaseGrayCorr(8000.0f);
    engine.setDrifTemp(-12.5f);
    engine.setFpaCompensationParam(0.3f, 0.2f, 0.5f, -0.7f);
    engine.setBaseTemp(31.0f, 28.0f);
    engine.setOffsetAll(1.05f, 1.0f, 0.97f, true);
    engine.setSegFlag(2);
    const float black[8] = { 20, 40, 60, 100, 20.5f, 39, 61, 98 };
    engine.setBlackTemp(black, 4);
    const float diff[8] = { 0.1f, 0.02f, 1.001f, 0.003f, 0.0001f, -0.0002f, 0.00001f, 0.000002f };
    engine.setDiffTable(diff);
    const float lens[6] = { 3550, 4480, 10100, 3500, 4500, 10000 };
    engine.setLensGray(lens, 6);
    engine.setGlobalParameters2(28.0f, 1.0f, 60.0f, 12.0f, 12.0f, 0.93f, 22.0f, 27.0f);

    // Odd sizes also run the scans' scalar tails; the highest count sits in the frame's tail.
    const int width = 63;
    const int height = 47;
    // The standard fixes the generator's numbers for a given seed but not the distribution's, so
    // another standard library may produce another frame; the comparison does not depend on which
    // one.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> counts(3000, 14000);
    std::vector<uint16_t> raw(width * height);
    for (uint16_t &c : raw)
        c = uint16_t(counts(random));
    raw.back() = 14500;
    std::vector<uint16_t> rawLookup = raw;
    const std::vector<float> direct = convert(engine, raw, width, height, TempEngine::ConversionPath::Direct);
    const std::vector<float> lookup = convert(engine, rawLookup, width, height, TempEngine::ConversionPath::Lookup);
    QVERIFY(raw == rawLookup);
    QCOMPARE(direct.size(), lookup.size());
    for (std::size_t i = 0; i < direct.size(); ++i)
        QVERIFY2(sameBits(direct[i], lookup[i]) || (std::isnan(direct[i]) && std::isnan(lookup[i])),
                 qPrintable(QString::number(i)));
    // Keeps the comparison above from passing with a final mean that is NaN on both paths.
    QVERIFY(std::isfinite(direct[TempEngine::SlotFinalMean]));
}

// The lookup path's vector stages, table and row kernels against the direct path, bit for bit,
// over the variants of every stage; frame widths leave the row kernel a tail, count ranges leave
// the table a tail and reach both ends of the count scale.
void TstTempEngine::lookupMatchesDirectForEveryStage_data()
{
    QTest::addColumn<EngineSetup>("setup");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("lowCount");
    QTest::addColumn<int>("highCount");

    const EngineSetup every;
    QTest::newRow("every stage, 640 x 512") << every << 640 << 512 << 5000 << 12000;
    QTest::newRow("every stage, odd size") << every << 37 << 9 << 3001 << 14003;
    QTest::newRow("whole count scale") << every << 251 << 263 << 0 << 65535;
    QTest::newRow("one count") << every << 16 << 8 << 9000 << 9000;
    EngineSetup setup = every;
    setup.pairs = 2;
    QTest::newRow("two pairs: no segment walk") << setup << 33 << 8 << 0 << 20000;
    setup = every;
    setup.zeroSpan = true;
    QTest::newRow("zero span") << setup << 41 << 13 << 0 << 30000;
    for (const float base : { -40.0f, 500.0f }) {
        setup = every;
        setup.baseTemp = base;
        QTest::addRow("base temperature %g beyond the curve", double(base)) << setup << 29 << 11 << 0 << 40000;
    }
    for (const int mode : { 0, 1, 2, 3 }) {
        setup = every;
        setup.blackMode = mode;
        QTest::addRow("black-body mode %d", mode) << setup << 45 << 10 << 4000 << 16000;
    }
    for (const int lens : { 0, 4 }) {
        setup = every;
        setup.lensCount = lens;
        QTest::addRow("lens count %d", lens) << setup << 45 << 10 << 4000 << 16000;
    }
    setup = every;
    setup.steepLens = true;
    setup.lensCount = 4;
    QTest::newRow("lens line beyond the int range") << setup << 45 << 10 << 0 << 65535;
    setup = every;
    setup.distance = 1.0f;
    QTest::newRow("distance stage off") << setup << 45 << 10 << 4000 << 16000;
}

void TstTempEngine::lookupMatchesDirectForEveryStage()
{
    QFETCH(EngineSetup, setup);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, lowCount);
    QFETCH(int, highCount);
    TempEngine engine;
    configure(engine, setup);
    std::mt19937 random(quint32(width * 977 + height + lowCount));
    std::uniform_int_distribution<int> counts(lowCount, highCount);
    std::vector<uint16_t> raw(std::size_t(width) * std::size_t(height));
    for (uint16_t &c : raw)
        c = uint16_t(counts(random));
    // Forces both ends of the range into the frame, which random draws would not guarantee.
    raw.front() = uint16_t(lowCount);
    raw.back() = uint16_t(highCount);
    std::vector<uint16_t> corrected = raw;
    const std::vector<float> direct = convert(engine, corrected, width, height, TempEngine::ConversionPath::Direct);
    // The baseline kernels and the widest this processor runs.
    for (const SimdLevel level : { SimdLevel::Baseline, hostSimdLevel() }) {
        engine.setSimdLevel(level);
        // The engine must take the level as asked, or the round would test other kernels than it
        // names. Where the host offers only the baseline, both rounds run the same kernels.
        QCOMPARE(engine.simdLevel(), level);
        std::vector<uint16_t> rawLookup = raw;
        const std::vector<float> lookup = convert(engine, rawLookup, width, height, TempEngine::ConversionPath::Lookup);
        QVERIFY(corrected == rawLookup);
        for (std::size_t i = 0; i < direct.size(); ++i) {
            // QFAIL leaves the function, so the message names the first value that differs; an
            // index below kHeaderSize is a header slot.
            if (!sameBits(direct[i], lookup[i]) && !(std::isnan(direct[i]) && std::isnan(lookup[i])))
                QFAIL(qPrintable(QStringLiteral("level %1, value %2: %3 against %4")
                                     .arg(int(level))
                                     .arg(i)
                                     .arg(double(direct[i]))
                                     .arg(double(lookup[i]))));
        }
    }
}

// Runs the slots without an application object. The generated moc file is included after it
// because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_APPLESS_MAIN(TstTempEngine)
#include "tst_tempengine.moc"
