/*
 * Checks the conversion of gray frames to temperatures in two layers: single steps (pair table,
 * lens map, FPA compensation, remap, distance) against values worked by hand, then the whole chain
 * through the grayFrameToTemps family. A TempCalibParams block carries the calibration in and also
 * takes back fields such as pointCount and baseGray, so the helper convert works on its own copy.
 * Several whole-chain tests send one frame down two routes, through a table and pixel by pixel or
 * in one pass and in two, and ask for the same bits.
 */
#include "tempcalc/atmosphere.h"
#include "tempcalc/calibsteps.h"
#include "tempcalc/grayframe.h"
#include "tempcalc/tempcalibparams.h"

#include <QtTest>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

namespace {

// The type picks the scheme. With 9 the point count and base gray come from calCount and
// baseGrayCorr; with 8 the points are counted from the tables and the base gray is 4096, as
// blockFieldsSetByConversion shows.
constexpr int kGeneralType = 8;
constexpr int kC384Type = 9;

// Flat list of pairs: entry 2 * i is a temperature, entry 2 * i + 1 its gray step. Tests that
// spoil an entry change their own copy.
std::vector<float> defaultPairs()
{
    const TempCalibParams block;
    return std::vector<float>(block.diffTable.cbegin(), block.diffTable.cend());
}

// Runs a 1 x 1 frame through the default table with no gray offset. With the default arguments,
// gray 4096 stands for 40 degrees.
float pairTemp(float gray, float baseTemp = 40.0f, float baseGray = 4096.0f)
{
    const std::vector<float> pairs = defaultPairs();
    float out = 0.0f;
    grayToTempByPairs(&gray, &out, 1, 1, baseTemp, baseGray, 0.0f, pairs.data(), kPairCount, CalibScheme::General);
    return out;
}

// Stricter than ==: 0.0 and -0.0 differ, while two NaNs with the same bits match. The size test
// comes first, so memcmp does not read past the shorter vector.
bool sameBits(const std::vector<float> &a, const std::vector<float> &b)
{
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0;
}

// A frame of whole counts around the base gray, with repeats so that it converts through a table.
std::vector<float> countFrame(int width, int height, int low, int span)
{
    std::vector<float> frame(std::size_t(width) * height);
    // 7919 is prime, so for the smaller spans used here the counts repeat only after span pixels.
    // With low 4200 and span 100, pixel 1 gets 4200 + 7919 % 100 = 4219. A frame of exactly span
    // pixels holds each count once.
    for (std::size_t i = 0; i < frame.size(); ++i)
        frame[i] = float(low + int((i * 7919) % std::size_t(span)));
    return frame;
}

// The block is passed by value: fields that the conversion writes stay in this copy and do not
// reach the caller or a later call.
std::vector<float> convert(TempCalibParams block, const std::vector<float> &raw, int width, int height, int type,
                           float distance = 2.0f, float transmittance = 0.97f)
{
    // The -1 fill makes a pixel that the conversion skips stand out in a comparison.
    std::vector<float> out(raw.size(), -1.0f);
    grayFrameToTemps(block, raw.data(), width, height, out.data(), type, 25, 25, 25, 60, distance, transmittance);
    return out;
}

// Each pixel converted on its own, which never goes through a table.
std::vector<float> convertPixelByPixel(const TempCalibParams &block, const std::vector<float> &raw, int type)
{
    // Uses convert's default distance and transmittance, so its result is comparable only with a
    // frame converted with those same defaults.
    std::vector<float> out;
    for (float v : raw)
        out.push_back(convert(block, { v }, 1, 1, type).front());
    return out;
}

// A calibration whose lens map, FPA compensations, remap and distance step are all identities.
TempCalibParams identityBlock()
{
    TempCalibParams block;
    block.lenGray = QVector<float>(kLensTableSize, 0.0f);
    // The corrected levels start at index 0 and the raw levels at index 12; equal lists map each
    // gray to itself. The zeros left after 30000 end the rising run, so four points are in use.
    const float points[] = { 0, 2000, 6000, 30000 };
    for (int i = 0; i < 4; ++i) {
        block.lenGray[i] = points[i];
        block.lenGray[12 + i] = points[i];
    }
    block.bEnable = 0;
    // A frame at the calibration's own FPA temperature has a difference of 0, and the
    // compensation, being a multiple of that difference, adds nothing.
    block.realFpaTemp = block.calFPA;
    // The remap leads from recTemp to the apparent set temperatures. Storing those same apparent
    // values as recTemp puts each point on the line y = x. Slots past the point count stay 0 and
    // so remain unset.
    std::vector<float> apparent(kMaxCalibPoints, 0.0f);
    const float tc = atmTransmittance(block.calEnvitemper, block.calHum, block.calLongDistTrans);
    apparentSetTemps(block.setTemp.constData(), apparent.data(), block.calemis, block.calReftemper,
                     block.calAtmosTemper, tc, calibPointCount(block.setTemp.constData()));
    block.recTemp = QVector<float>(apparent.cbegin(), apparent.cend());
    return block;
}

} // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data fills the rows first,
// and its partner then runs once per row, reading the columns with QFETCH.
class TestCalibChain final : public QObject {
    Q_OBJECT
private slots:
    void pointCount_data()
    {
        QTest::addColumn<QVector<float>>("table");
        QTest::addColumn<int>("count");
        QTest::newRow("three leading points") << QVector<float> { 1, 2, 3, 0, 0, 0, 0, 0, 0, 0 } << 3;
        // The -10 counts as set, so the size of a value decides and not its sign.
        QTest::newRow("all ten") << QVector<float> { 1, 2, 3, 4, 5, 6, 7, 8, 9, -10 } << 10;
        // Zeros in the first three slots still count, while 0.009 and -0.01 further on are taken
        // as unset: 3 + 2 = 5.
        QTest::newRow("five, tiny zeros") << QVector<float> { 0, 0, 0, 4, 5, 0.009f, -0.01f, 0, 0, 0 } << 5;
        // 0.5 is too large for an unset slot and too small for a set one. The answer is then 0 for
        // the whole table, not the four points before it.
        QTest::newRow("between 0.01 and 1.01") << QVector<float> { 1, 2, 3, 4, 0.5f, 0, 0, 0, 0, 0 } << 0;
        // The set slots must follow one another from the fourth on. A 5 behind an unset slot
        // leaves the table without a count, rather than with 3 or 5.
        QTest::newRow("set after zero") << QVector<float> { 1, 2, 3, 0, 5, 0, 0, 0, 0, 0 } << 0;
    }
    void pointCount()
    {
        QFETCH(QVector<float>, table);
        QFETCH(int, count);
        QCOMPARE(calibPointCount(table.constData()), count);
    }

    void pairTableConversion()
    {
        QCOMPARE(pairTemp(4096.0f), 40.0f);
        // Going down from the base, 562 counts of gray make up 10 degrees.
        QCOMPARE(pairTemp(4096.0f - 562.0f), 30.0f);
        // Beyond both ends the end segments extend linearly.
        const float below = 4096.0f - 3075.0f; // gray of T0 = -50
        // 3075 is the gray distance from the base at 40 degrees down to the first pair, so the
        // walk must add up the steps in between to land on -50.
        QCOMPARE(pairTemp(below), -50.0f);
        // The first segment keeps its slope below the table: another 57 counts take off 5 degrees.
        QVERIFY(qFuzzyCompare(pairTemp(below - 57.0f), -55.0f));
        // The slope past the upper end is tested as a difference, 10 degrees for 1292 counts, so
        // the test needs no absolute value for 30000.
        const float top = pairTemp(30000.0f);
        QVERIFY(qFuzzyCompare(pairTemp(30000.0f + 1292.0f) - top, 10.0f));
        // The base temperature maps to base gray plus offset, also with an offset.
        float gray = 5000.0f, out = 0.0f;
        const std::vector<float> pairs = defaultPairs();
        // 4000 + 1000 equals the pixel's 5000, so the result is the base temperature itself.
        grayToTempByPairs(&gray, &out, 1, 1, 40.0f, 4000.0f, 1000.0f, pairs.data(), kPairCount, CalibScheme::General);
        QCOMPARE(out, 40.0f);
    }

    // The vector pair walk gives the scalar bits: every gray level on the way to each pair and past
    // the table's ends, NaN, infinities, signed zeros, a zero step, a tail shorter than a vector,
    // and in place.
    void pairWalkSameAtEveryLevel_data()
    {
        QTest::addColumn<int>("pairCount");
        // Index of the pair whose gray step is set to 0; -1 leaves the table as it is.
        QTest::addColumn<int>("zeroStep");
        QTest::addColumn<bool>("general");
        QTest::addColumn<float>("grayOffset");
        QTest::newRow("general") << kPairCount << -1 << true << 0.0f;
        QTest::newRow("384, gray offset") << kPairCount << -1 << false << 1000.0f;
        QTest::newRow("two pairs") << 2 << -1 << true << 0.0f;
        QTest::newRow("three pairs") << 3 << -1 << true << 0.0f;
        QTest::newRow("a zero step") << kPairCount << 5 << true << 0.0f;
    }
    void pairWalkSameAtEveryLevel()
    {
        // The AVX2 walk is requested by name further down, and a processor without those
        // instructions cannot execute it.
        if (hostSimdLevel() != SimdLevel::Avx2)
            QSKIP("The host has no AVX2.");
        QFETCH(int, pairCount);
        QFETCH(int, zeroStep);
        QFETCH(bool, general);
        QFETCH(float, grayOffset);
        std::vector<float> pairs = defaultPairs();
        // For row value 5 this clears pairs[11], the gray step of pair 5, and leaves its
        // temperature alone.
        if (zeroStep >= 0)
            pairs[std::size_t(2 * zeroStep + 1)] = 0.0f;
        constexpr float kInf = std::numeric_limits<float>::infinity();
        std::vector<float> in {
            std::numeric_limits<float>::quiet_NaN(), kInf, -kInf, -0.0f, 0.0f, std::numeric_limits<float>::max(),
            std::numeric_limits<float>::denorm_min()
        };
        // The half counts fall between the whole levels, so a comparison that rounds differently
        // at a pair's edge shows up.
        for (int gray = -2000; gray <= 70000; ++gray) {
            in.push_back(float(gray));
            in.push_back(float(gray) + 0.5f);
        }
        // 7 special values and 2 * 72001 levels make 144009. Dropping three leaves 144006, which
        // is 6 past a multiple of the eight floats in an AVX2 register, so the tail has several
        // values instead of one.
        in.resize(in.size() - 3);
        const CalibScheme scheme = general ? CalibScheme::General : CalibScheme::FamilyC384;
        // Everything but the SIMD level is held fixed, so a difference between two results can
        // come only from the kernel.
        const auto walk = [&](SimdLevel level) {
            std::vector<float> out(in.size(), -1.0f);
            grayToTempByPairs(in.data(), out.data(), int(in.size()), 1, 40.0f, 4096.0f, grayOffset, pairs.data(),
                              pairCount, scheme, level);
            return out;
        };
        const std::vector<float> scalar = walk(SimdLevel::Baseline);
        QVERIFY(sameBits(walk(SimdLevel::Avx2), scalar));
        // Source and destination are the same memory here: a kernel that wrote a value before
        // reading it would spoil its own input.
        std::vector<float> inPlace = in;
        grayToTempByPairs(inPlace.data(), inPlace.data(), int(in.size()), 1, 40.0f, 4096.0f, grayOffset, pairs.data(),
                          pairCount, scheme, SimdLevel::Avx2);
        QVERIFY(sameBits(inPlace, scalar));
    }

    // The two rows put the fault in the middle and at the very end, so the check for rising
    // temperatures has to reach the last pair.
    void descendingPairTable_data()
    {
        QTest::addColumn<int>("pair");
        QTest::newRow("middle") << 10;
        QTest::newRow("last pair") << kPairCount - 1;
    }
    void descendingPairTable()
    {
        QFETCH(int, pair);
        std::vector<float> pairs = defaultPairs();
        // Makes this pair's temperature one degree lower than the one before it, which breaks the
        // rising order.
        pairs[2 * pair] = pairs[2 * (pair - 1)] - 1.0f;
        const float in[2] = { 4096.0f, 5000.0f };
        float out[2] = {};
        grayToTempByPairs(in, out, 2, 1, 40, 4096, 0, pairs.data(), kPairCount, CalibScheme::General);
        // The general scheme refuses such a table and hands the gray values through as they are.
        QCOMPARE(out[0], in[0]);
        QCOMPARE(out[1], in[1]);
        // The 384 scheme converts with the same table all the same, so a pixel does not come out
        // as its gray value.
        grayToTempByPairs(in, out, 2, 1, 40, 4096, 0, pairs.data(), kPairCount, CalibScheme::FamilyC384);
        QVERIFY(out[0] != in[0]);
    }

    void lensMap()
    {
        // The block is used as constructed, with nothing written to lenGray.
        const TempCalibParams defaults;
        const float raw[3] = { 100.0f, 4000.0f, 15000.0f };
        float out[3] = {};
        // The unfilled default table has no increasing raw levels: values pass through.
        mapLensGray(raw, out, 3, 1, defaults.lenGray.constData());
        QCOMPARE(std::vector<float>(out, out + 3), std::vector<float>(raw, raw + 3));

        // y = 2x below 1000, then y = x + 1000, extended beyond both ends.
        std::vector<float> lens(kLensTableSize, 0.0f);
        // Raw levels x go to index 12 onward and corrected levels y to index 0 onward. The slopes
        // are 2000 / 1000 = 2 and then (4000 - 2000) / (3000 - 1000) = 1.
        const float x[] = { 0, 1000, 3000 };
        const float y[] = { 0, 2000, 4000 };
        std::copy(y, y + 3, lens.begin());
        std::copy(x, x + 3, lens.begin() + 12);
        // One value below the table, one in each segment and one above: -10 * 2 = -20, 500 * 2 =
        // 1000, 2000 + 1000 = 3000 and 5000 + 1000 = 6000.
        const float values[4] = { -10.0f, 500.0f, 2000.0f, 5000.0f };
        float mapped[4] = {};
        mapLensGray(values, mapped, 4, 1, lens.data());
        QCOMPARE(mapped[0], -20.0f);
        QCOMPARE(mapped[1], 1000.0f);
        QCOMPARE(mapped[2], 3000.0f);
        QCOMPARE(mapped[3], 6000.0f);

        lens[13] = lens[12]; // equal raw levels would divide by zero
        mapLensGray(values, mapped, 4, 1, lens.data());
        // 500 now comes out as 500 and no longer as 1000: with its first two raw levels equal, the
        // table is not applied.
        QCOMPARE(mapped[1], values[1]);
    }

    void fpaCompensations()
    {
        // Each coefficient has its own value, E0 = 0.01 up in steps of 0.01, so picking a wrong
        // band or a wrong side changes the result.
        std::vector<float> env(kFpaCompensationSize);
        for (int i = 0; i < kFpaCompensationSize; ++i)
            env[i] = 0.01f * float(i + 1);
        const float v0 = 30.0f;
        float v = v0;
        // Equal temperatures give a difference of 0 and leave the value alone.
        compensateTempFpa(&v, 1, 1, env.data(), 30.0f, 30.0f, kGeneralFpaBands);
        QCOMPARE(v, v0);
        // A difference of exactly 5 is band 0: E8, E9 for a colder frame, E10, E11 for a warmer one.
        compensateTempFpa(&v, 1, 1, env.data(), 30.0f, 25.0f, kGeneralFpaBands);
        // The difference enters as a magnitude: 30 + 5 * (0.09 * 30 + 0.10) = 44.
        QCOMPARE(v, v0 + 5.0f * (env[8] * v0 + env[9]));
        // The steps work in place, so v has to be reset before each new case.
        v = v0;
        compensateTempFpa(&v, 1, 1, env.data(), 30.0f, 35.0f, kGeneralFpaBands);
        // 30 + 5 * (0.11 * 30 + 0.12) = 47.1, from the warm side's pair of coefficients.
        QCOMPARE(v, v0 + 5.0f * (env[10] * v0 + env[11]));
        v = v0;
        compensateTempFpa(&v, 1, 1, env.data(), 30.0f, 0.0f, kGeneralFpaBands); // beyond 25: E0, E1
        // The full difference of 30 is used, not one cut off at 25: 30 + 30 * (0.01 * 30 + 0.02) =
        // 39.6.
        QCOMPARE(v, v0 + 30.0f * (env[0] * v0 + env[1]));

        // The third coefficient multiplies the gray itself, so 1 there and 0 elsewhere is the
        // identity even with the compensation enabled.
        const float coefs[kGrayCompensationSize] = { 0, 0, 1, 0, 0, 0, 0, 0, 0, 0 };
        float gray = 4321.0f;
        compensateGrayFpa(&gray, 1, 1, coefs, 35.0f, 20.0f, 1);
        QCOMPARE(gray, 4321.0f);
        const float shift[kGrayCompensationSize] = { 10, 2, 1, 0, 0, 0, 0, 0, 0, 0 };
        // The last argument is the enable switch: with 0 the same coefficients change nothing.
        compensateGrayFpa(&gray, 1, 1, shift, 35.0f, 20.0f, 0);
        QCOMPARE(gray, 4321.0f);
        compensateGrayFpa(&gray, 1, 1, shift, 35.0f, 20.0f, 1);
        // The first coefficient is a plain shift and the second goes with the difference 35 - 20 =
        // 15, which gives 4321 + 10 + 30 = 4361.
        QCOMPARE(gray, 4321.0f + 10.0f + 2.0f * 15.0f);

        // Which factor applies depends on the direction of the drift. From 35, 4 degrees down is
        // ignored; 10 up adds 0.5 * 10 = 5; 20 down adds 0.25 * 20 = 5. Both ways raise the base
        // from 40 to 45.
        const float drift[2] = { 0.5f, 0.25f };
        QCOMPARE(fpaAdjustedBaseTemp(40, 35, 31, drift), 40.0f);
        QCOMPARE(fpaAdjustedBaseTemp(40, 35, 45, drift), 45.0f);
        QCOMPARE(fpaAdjustedBaseTemp(40, 35, 15, drift), 45.0f);
    }

    void transmittanceScaling()
    {
        float v[2] = { 1000.0f, 3333.0f };
        scaleGrayByTransmittance(v, 2, 1, 1.0f);
        QCOMPARE(v[0], 1000.0f);
        QCOMPARE(v[1], 3333.0f);
        scaleGrayByTransmittance(v, 2, 1, 0.75f);
        // The missing quarter is added on, 1000 * (1 + 0.25) = 1250; dividing by 0.75 would give
        // 1333.
        QCOMPARE(v[0], 1250.0f);
    }

    void apparentTemperatures()
    {
        const float set[3] = { 0, 50, 100 };
        float apparent[3] = {};
        // Emissivity 1 is taken as 0.9852 with a reflected temperature of 25 degrees.
        apparentSetTemps(set, apparent, 1.0f, 80.0f, 25.0f, 1.0f, 3);
        // The passed 80 degrees has no part in this. The mix is linear in kelvin: 367.63 + 4.41 -
        // 273.15 is about 98.89 for a set point of 100.
        QVERIFY(qFuzzyCompare(apparent[2], float(373.15 * 0.9852 + 0.0148 * 298.15 - 273.15)));
        // Transmittance 1, emissivity 0.95: the reflected surroundings weigh 0.05.
        apparentSetTemps(set, apparent, 0.95f, 25.0f, 99.0f, 1.0f, 3);
        // 306.99 + 14.91 - 273.15 = 48.75. The 99 degrees of the atmosphere carry no weight at
        // transmittance 1.
        QVERIFY(qFuzzyCompare(apparent[1], float(323.15 * 0.95 + 0.05 * 298.15 - 273.15)));
        // With a count of 0 nothing may be written, so a single float is enough as the
        // destination.
        float untouched = -1.0f;
        apparentSetTemps(set, &untouched, 0.95f, 25.0f, 25.0f, 1.0f, 0);
        QCOMPARE(untouched, -1.0f);
    }

    // The two schemes search for a value's segment in different ways. Run on the same five points,
    // they must agree between the points, on them and past both ends.
    void remapSearchesAgree()
    {
        const float x[5] = { -8, 20.3f, 76.73f, 114.35f, 150 };
        const float y[5] = { -10, 20, 80, 120, 160 };
        Segment segments[4];
        // Five points give four segments, each a line from x, the recorded values, to y, the
        // wanted ones.
        segmentLines(y, x, 5, segments);
        std::vector<float> linear, binary;
        for (float v = -40.0f; v < 200.0f; v += 0.37f)
            linear.push_back(v);
        // The points themselves are added because a value on a border belongs to two segments. The
        // lines meet there, so either choice gives the same result up to rounding, hence the fuzzy
        // comparison.
        linear.insert(linear.end(), x, x + 5);
        binary = linear;
        remapBySegments(linear.data(), int(linear.size()), 1, x, segments, 5, CalibScheme::General);
        remapBySegments(binary.data(), int(binary.size()), 1, x, segments, 5, CalibScheme::FamilyC384);
        for (std::size_t i = 0; i < linear.size(); ++i)
            QVERIFY(qFuzzyCompare(linear[i], binary[i]));
        // The five points are last in the list, so the second from the end is x[3] = 114.35, which
        // maps to y[3] = 120.
        QVERIFY(qFuzzyCompare(linear[linear.size() - 2], 120.0f));
    }

    void distanceCorrection()
    {
        const TempCalibParams block;
        const float *coefs = block.bDiffTable.constData();
        float v = 30.0f;
        // 0.4005 is so close to the reference 0.4 that no correction is made.
        correctDistance(&v, 1, 1, 0.4005f, 0.4f, coefs, CalibScheme::General);
        QCOMPARE(v, 30.0f);
        // A negative distance is left uncorrected. As v is changed in place, each of these cases
        // relies on the one before having left it at 30.
        correctDistance(&v, 1, 1, -2.0f, 0.4f, coefs, CalibScheme::FamilyC384);
        QCOMPARE(v, 30.0f);
        // At distance 0 the schemes part: the general one does nothing, while the 384 one further
        // down applies its polynomial.
        correctDistance(&v, 1, 1, 0.0f, 0.4f, coefs, CalibScheme::General);
        QCOMPARE(v, 30.0f);
        correctDistance(&v, 1, 1, 0.0f, 0.4f, coefs, CalibScheme::FamilyC384);
        // The terms that contain the distance vanish at 0, leaving coefficients 0, 2 and 4 with 1,
        // v and v * v, where 30 * 30 = 900.
        QVERIFY(qFuzzyCompare(v, coefs[0] + coefs[2] * 30.0f + coefs[4] * 900.0f));
    }

    void identityChainIsPairTable()
    {
        TempCalibParams block = identityBlock();
        const std::vector<float> raw = { 1000, 3534, 4096, 4658, 9000, 20000 };
        // Passing the calibration distance and transmittance 1 also turns the last two steps into
        // identities. The pair table alone is left, so 3534, which is 4096 - 562, must give 30.
        const std::vector<float> out = convert(block, raw, 3, 2, kGeneralType, block.caliDistance, 1.0f);
        for (std::size_t i = 0; i < raw.size(); ++i)
            QCOMPARE(out[i], pairTemp(raw[i]));
    }

    void blockFieldsSetByConversion()
    {
        TempCalibParams block;
        block.calCount = 4;
        block.baseGrayCorr = 5000.0f;
        // Stale values on purpose: the conversion has to replace them, not trust them.
        block.pairCount = block.pointCount = 1;
        const float raw = 4000.0f;
        float out = 0.0f;
        grayFrameToTemps(block, &raw, 1, 1, &out, kC384Type, 25, 25, 25, 55, 1, 1);
        QCOMPARE(block.pairCount, 24);
        // In the 384 scheme the point count is calCount and the base gray is baseGrayCorr.
        QCOMPARE(block.pointCount, 4);
        QCOMPARE(block.baseGray, 5000.0f);
        // Converts with the same block again, so the general scheme must overwrite what the 384
        // run stored: 6 points counted from the default tables and 4096 as the base gray, whatever
        // calCount and baseGrayCorr say.
        grayFrameToTemps(block, &raw, 1, 1, &out, kGeneralType, 25, 25, 25, 55, 1, 1);
        QCOMPARE(block.pointCount, 6);
        QCOMPARE(block.baseGray, 4096.0f);
        QCOMPARE(block.grayOffset, 0.0f);
    }

    void schemesDiffer()
    {
        // Starting from identities leaves the inputs set below as the source of the difference:
        // the point count, the base gray and the envTemp entries.
        TempCalibParams block = identityBlock();
        block.calCount = 4;
        block.baseGrayCorr = 6000.0f;
        block.envTemp = { 5, 15, 20, 25 };
        const std::vector<float> raw = countFrame(8, 8, 4000, 40);
        QVERIFY(convert(block, raw, 8, 8, kGeneralType) != convert(block, raw, 8, 8, kC384Type));
    }

    void measurementTemperaturesDoNotMatter()
    {
        TempCalibParams block;
        const std::vector<float> raw = countFrame(16, 4, 3500, 30);
        std::vector<float> a(raw.size()), b(raw.size());
        // The two calls differ in the three temperatures alone; humidity, distance and
        // transmittance are equal. The plain conversion accepts those temperatures but its result
        // must not depend on them.
        grayFrameToTemps(block, raw.data(), 16, 4, a.data(), kGeneralType, 25, 25, 25, 60, 3, 0.95f);
        grayFrameToTemps(block, raw.data(), 16, 4, b.data(), kGeneralType, -20, 80, 10, 60, 3, 0.95f);
        QVERIFY(sameBits(a, b));
    }

    void tableMatchesSteps_data()
    {
        QTest::addColumn<int>("type");
        // A flag of its own is needed because the odd values include -0.0 and NaN, so no float is
        // left to mean that nothing is replaced.
        QTest::addColumn<bool>("replace");
        QTest::addColumn<float>("odd");
        QTest::addColumn<int>("at");
        QTest::newRow("general") << kGeneralType << false << 0.0f << 0;
        QTest::newRow("384") << kC384Type << false << 0.0f << 0;
        // Frames that are not all whole counts run the chain on every pixel.
        QTest::newRow("half a count") << kGeneralType << true << 3010.5f << 5;
        // -0.0 compares equal to 0 and loses its sign as an integer, so a plain test for whole
        // numbers would let it into a table.
        QTest::newRow("negative zero") << kGeneralType << true << -0.0f << 5;
        // A whole number, but past 65535, the highest 16-bit count.
        QTest::newRow("beyond 16 bits") << kC384Type << true << 70000.0f << 5;
        QTest::newRow("NaN") << kGeneralType << true << std::numeric_limits<float>::quiet_NaN() << 5;
        // The last pixels of a frame whose size is not a multiple of the scan's width.
        QTest::newRow("half a count last") << kGeneralType << true << 3010.5f << 209;
        QTest::newRow("negative zero last") << kGeneralType << true << -0.0f << 209;
        // Pixel 209 is the last of 21 * 10. The other counts lie in 3000 to 3059, so this pixel
        // alone sets the low end of the range, and the 9000 below the high end. A scan that missed
        // the tail would give too small a range.
        QTest::newRow("lowest count last") << kGeneralType << true << 2000.0f << 209;
        QTest::newRow("highest count last") << kC384Type << true << 9000.0f << 209;
    }
    void tableMatchesSteps()
    {
        QFETCH(int, type);
        QFETCH(bool, replace);
        QFETCH(float, odd);
        QFETCH(int, at);
        // The settings that follow give the lens map, both FPA compensations and the base
        // temperature drift something to work on, so the table is compared over more than the pair
        // conversion.
        TempCalibParams block;
        block.lenGray = identityBlock().lenGray;
        block.envCompensation = QVector<float>(kFpaCompensationSize, 0.001f);
        block.bEnable = 1;
        block.bGaryCompensation = { 1, 0.5f, 1.001f, 0, 0, 0, 0, 0, 0, 0 };
        block.realFpaTemp = 28.0f;
        block.calCount = 4;
        block.baseGrayCorr = 5000.0f;
        block.envTemp = { 2, 4, 6, 8 };
        // 210 pixels share 60 counts, few enough to go through a table.
        std::vector<float> raw = countFrame(21, 10, 3000, 60);
        if (replace)
            raw[std::size_t(at)] = odd;
        // Bits are compared because a table entry has to come from the same arithmetic as a single
        // pixel, and because NaN would fail an ordinary comparison.
        QVERIFY(sameBits(convert(block, raw, 21, 10, type), convertPixelByPixel(block, raw, type)));
    }

    void exEqualsPlainThenCorrection_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("general") << kGeneralType;
        QTest::newRow("384") << kC384Type;
    }
    void exEqualsPlainThenCorrection()
    {
        QFETCH(int, type);
        TempCalibParams block;
        block.calCount = 3;
        block.baseGrayCorr = 4500.0f;
        block.longDistTrans = 50.0f;
        block.calLongDistTrans = 20.0f;
        const int w = 24, h = 12;
        const std::vector<float> raw = countFrame(w, h, 4200, 100);
        // The three temperatures differ from one another, so swapping two arguments can change the
        // result.
        const float ems = 0.93f, reflected = 30, ambient = 22, air = 27, hum = 70, distance = 5, trans = 0.96f;

        // The two-step route gets its own copy, so the combined call below starts from a block
        // that no conversion has touched.
        TempCalibParams plainBlock = block;
        std::vector<float> plain(raw.size()), corrected(raw.size()), ex(raw.size());
        grayFrameToTemps(plainBlock, raw.data(), w, h, plain.data(), type, reflected, ambient, air, hum, distance,
                         trans);
        // Runs on the block that the plain conversion has just filled in. Mind the argument order:
        // air and humidity come before ambient here, while grayFrameToTemps takes ambient before
        // air.
        correctFrameTemps(plainBlock, w, h, plain.data(), corrected.data(), type, ems, reflected, air, hum, ambient);
        grayFrameToTempsEx(block, raw.data(), w, h, ex.data(), type, ems, reflected, ambient, air, hum, distance,
                           trans);
        QVERIFY(sameBits(ex, corrected));
    }

    // Whole 16-bit counts in one pass equal grayFrameToTemps then correctFrameTemps, and counts
    // through grayCountsToTempsEx equal grayFrameToTempsEx, through the tables (few distinct
    // counts) and pixel by pixel (every count distinct, odd size).
    void countsEqualPlainThenCorrection_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("span");
        // 288 pixels share 100 counts, so counts repeat.
        QTest::newRow("general, table") << kGeneralType << 24 << 12 << 100;
        QTest::newRow("384, table") << kC384Type << 24 << 12 << 100;
        QTest::newRow("general, table, odd size") << kGeneralType << 25 << 7 << 60;
        // 13 * 7 = 91 pixels with a span of 91: no count occurs twice, so a table would save
        // nothing.
        QTest::newRow("general, per pixel") << kGeneralType << 13 << 7 << 91;
        QTest::newRow("384, per pixel") << kC384Type << 13 << 7 << 91;
        // A span of 1 makes each pixel 4200, so the lowest and highest count are the same and the
        // range holds a single entry.
        QTest::newRow("general, one count") << kGeneralType << 9 << 3 << 1;
    }
    void countsEqualPlainThenCorrection()
    {
        QFETCH(int, type);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, span);
        TempCalibParams block;
        block.calCount = 3;
        block.baseGrayCorr = 4500.0f;
        block.longDistTrans = 50.0f;
        block.calLongDistTrans = 20.0f;
        block.realFpaTemp = 31.0f;
        const std::vector<float> raw = countFrame(width, height, 4200, span);
        // The frame holds whole numbers within 16 bits, so this conversion loses nothing and both
        // routes see equal input.
        std::vector<std::uint16_t> counts(raw.cbegin(), raw.cend());
        const float ems = 0.93f, reflected = 30, atmosphere = 22, ambient = 27, hum = 70, distance = 5, trans = 0.96f;

        TempCalibParams plainBlock = block;
        std::vector<float> plain(raw.size()), corrected(raw.size());
        grayFrameToTemps(plainBlock, raw.data(), width, height, plain.data(), type, reflected, ambient, atmosphere, hum,
                         distance, trans);
        correctFrameTemps(plainBlock, width, height, plain.data(), corrected.data(), type, ems, reflected, atmosphere,
                          hum, ambient);
        std::vector<float> out(raw.size(), -1.0f), outCorrected(raw.size(), -1.0f);
        // One call fills both outputs, the plain temperatures and the corrected ones. Its
        // temperatures come after the emissivity, with atmosphere before ambient.
        grayCountsToTemps(block, counts.data(), width, height, out.data(), outCorrected.data(), type, hum, distance,
                          trans, ems, reflected, atmosphere, ambient);
        QVERIFY(sameBits(out, plain));
        QVERIFY(sameBits(outCorrected, corrected));
        // The fields written back to the block must also agree, not just the pixels.
        QCOMPARE(block.baseGray, plainBlock.baseGray);
        QCOMPARE(block.pointCount, plainBlock.pointCount);

        // Both copies are taken after a conversion. That the results still equal corrected shows
        // that a block already used once gives the same temperatures again.
        TempCalibParams exBlock = plainBlock;
        TempCalibParams countsExBlock = plainBlock;
        std::vector<float> ex(raw.size()), countsEx(raw.size(), -1.0f);
        grayFrameToTempsEx(exBlock, raw.data(), width, height, ex.data(), type, ems, reflected, ambient, atmosphere,
                           hum, distance, trans);
        grayCountsToTempsEx(countsExBlock, counts.data(), width, height, countsEx.data(), type, ems, reflected, ambient,
                            atmosphere, hum, distance, trans);
        QVERIFY(sameBits(countsEx, ex));
        QVERIFY(sameBits(countsEx, corrected));
        QCOMPARE(countsExBlock.baseGray, exBlock.baseGray);
    }

    void zeroPixelsLeaveOutput()
    {
        TempCalibParams block;
        const float raw = 4096.0f;
        // A zero width or a zero height is enough to make the frame empty. The four entry points
        // share this one value, so a write by any of them would replace the -7.
        float out = -7.0f;
        grayFrameToTemps(block, &raw, 0, 5, &out, kGeneralType, 25, 25, 25, 55, 1, 1);
        grayFrameToTempsEx(block, &raw, 5, 0, &out, kC384Type, 0.95f, 25, 25, 25, 55, 1, 1);
        const std::uint16_t count = 4096;
        grayCountsToTemps(block, &count, 0, 1, &out, &out, kGeneralType, 55, 1, 1, 0.95f, 25, 25, 25);
        grayCountsToTempsEx(block, &count, 1, 0, &out, kGeneralType, 0.95f, 25, 25, 25, 55, 1, 1);
        QCOMPARE(out, -7.0f);
    }

    // Records from files and cameras: counts out of range and short tables stay inside the
    // fixed tables (the sanitizers catch any read past them).
    void malformedCalibration_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("calCount");
        QTest::addColumn<int>("tableSize");
        QTest::newRow("count 0") << kC384Type << 0 << 10;
        QTest::newRow("count 1") << kC384Type << 1 << 10;
        QTest::newRow("count 11") << kC384Type << 11 << 10;
        QTest::newRow("count -5000") << kC384Type << -5000 << 10;
        QTest::newRow("short tables, 384") << kC384Type << 10 << 2;
        QTest::newRow("short tables, general") << kGeneralType << 10 << 2;
        QTest::newRow("empty tables, general") << kGeneralType << 3 << 0;
    }
    void malformedCalibration()
    {
        QFETCH(int, type);
        QFETCH(int, calCount);
        QFETCH(int, tableSize);
        TempCalibParams block;
        block.calCount = calCount;
        block.baseGrayCorr = 4096.0f;
        // Tables are shortened, never lengthened. At 10 the ten-slot tables stay whole, but longer
        // ones such as diffTable lose their tail, so the rows about the count also run on cut
        // tables.
        for (QVector<float> *table :
             { &block.lenGray, &block.diffTable, &block.envCompensation, &block.setTemp, &block.recTemp,
               &block.bDiffTable, &block.baseTempCom, &block.envTemp, &block.bGaryCompensation })
            table->resize(std::min(table->size(), tableSize));
        block.bEnable = 1;
        const std::vector<float> raw = countFrame(4, 4, 4000, 5);
        const std::vector<float> out = convert(block, raw, 4, 4, type);
        QVERIFY(block.pointCount >= 2 && block.pointCount <= 10);
        QCOMPARE(out.size(), raw.size());
    }

    void calCountIsClamped()
    {
        TempCalibParams block;
        // All ten slots are set, so the tenth point exists and a count of 10 is the true upper
        // limit.
        block.setTemp = { -10, 20, 80, 120, 150, 160, 170, 180, 190, 200 };
        block.recTemp = { -8, 20.3f, 76.73f, 114.35f, 150, 160, 170, 180, 190, 200 };
        block.baseGrayCorr = 4096.0f;
        const std::vector<float> raw = countFrame(6, 6, 3000, 3000);
        block.calCount = 10;
        const std::vector<float> ten = convert(block, raw, 6, 6, kC384Type);
        // 64 points cannot fit into ten slots; the conversion must behave exactly as with 10.
        block.calCount = 64;
        QVERIFY(sameBits(convert(block, raw, 6, 6, kC384Type), ten));
        QCOMPARE(block.calCount, 64);
    }

    void differentPointCountsUseTheShorter()
    {
        TempCalibParams block;
        block.setTemp = { -10, 20, 80, 120, 150, 0, 0, 0, 0, 0 }; // five points
        block.recTemp = { -8, 20.3f, 76.73f, 114.35f, 0, 0, 0, 0, 0, 0 }; // four points
        const std::vector<float> raw = countFrame(6, 6, 3000, 3000);
        const std::vector<float> shorter = convert(block, raw, 6, 6, kGeneralType);
        // Clearing the fifth set point leaves four in both tables. An unchanged result shows that
        // the fifth had no part in the first run.
        block.setTemp[4] = 0.0f;
        QVERIFY(sameBits(shorter, convert(block, raw, 6, 6, kGeneralType)));
        // A table that declares no count switches the remap off.
        block.setTemp[4] = 0.5f;
        const std::vector<float> noRemap = convert(block, raw, 6, 6, kGeneralType);
        // All slots at 0.5 leave both tables without a count, a second way to switch the remap off
        // that must give the same bits.
        block.setTemp = block.recTemp = QVector<float>(10, 0.5f);
        QVERIFY(sameBits(noRemap, convert(block, raw, 6, 6, kGeneralType)));
        // No remap must still mean usable temperatures, with no infinity or NaN from a missing
        // segment.
        for (float v : noRemap)
            QVERIFY(std::isfinite(v));
    }
};

// Supplies a main without an application object. The .moc include after it is needed because the
// Q_OBJECT class lives in a .cpp file.
QTEST_APPLESS_MAIN(TestCalibChain)
#include "tst_calibchain.moc"
