/*
 * Tests the conversion of raw sensor frames to temperatures, from parameter loading to the
 * corrections applied after the engine. PhotoParams holds a neutral set of inputs; a test changes
 * a few of them, applies the set to a calculator and runs a fixed 8 x 8 ramp through it. The
 * result is compared with a neutral run, with a formula, or bit for bit with another calculator.
 * Since a calculator keeps its configuration, parameter record and lens table between calls,
 * several tests reuse one on purpose to see what a later init or setter replaces.
 */
#include "configblockbuilder.h"

#include "records/imgtempparameterjson.h"
#include "tempcalc/qvokeatempcalculautil.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <cstring>
#include <vector>

namespace {

constexpr int kWidth = 8;
constexpr int kHeight = 8;

// What a photo's temperature parameters hand to init; neutral corrections by default.
struct PhotoParams {
    QByteArray config = ConfigBlockBuilder(6).bytes();
    // Ten pairs of gain and offset, five for a reference temperature above the sensor's and five
    // for one below. Zeros leave the temperature as it is.
    QVector<float> envCompensations = QVector<float>(20, 0.0f);
    QVector<float> blackTemps = QVector<float>(8, 0.0f);
    QVector<float> distanceTable = QVector<float>(8, 0.0f);
    // Three target counts followed by the three measured counts they belong to. Equal halves make
    // the mapping an identity.
    QVector<float> lensGray { 3500, 4500, 10000, 3500, 4500, 10000 };
    // Limits on the distance between the reference and sensor temperatures; four limits separate
    // five bands.
    QVector<float> envBands { 1, 2, 3, 4 };
    bool fixedBase = false;
    float fixedBaseTemp = 0.0f;
    bool fastenFpa = false;
    float fastenFpaTemp = 0.0f;
    int blackCount = 0;
    float boardTemp = 16.0f;
    float realFpaTemp = 30.0f;
    float calDistance = 1.0f;
    float calFpaTemp = 30.0f;
    float humidity = 45.0f;
    float distance = 1.0f;

    // Passes the fields by position. Most neighbouring arguments are floats, so a swapped pair
    // would still compile; keep the order in step with init.
    bool apply(QvoKeATempCalculaUtil &util) const
    {
        return util.init(config, envCompensations, blackTemps, distanceTable, lensGray, envBands, 16, fixedBase,
                         fixedBaseTemp, fastenFpa, fastenFpaTemp, blackCount, boardTemp, realFpaTemp, calDistance,
                         calFpaTemp, 1.0f, 25.0f, 99.0f, 99.0f, humidity, distance);
    }
};

// Every correction after the engine switched on: environment, black body and distance.
PhotoParams correctedPhoto()
{
    PhotoParams photo;
    photo.envCompensations[8] = 0.01f;
    photo.envCompensations[9] = 0.2f;
    photo.calFpaTemp = 31.5f;
    photo.blackCount = 2;
    // With a count of 2 this is one target, 40, and one measured value, 38, which shifts
    // temperatures by +2.
    photo.blackTemps = { 40, 38, 0, 0, 0, 0, 0, 0 };
    photo.distanceTable = { 1.0f, 0.5f, 1.0f, 0.25f, 0, 0, 0, 0 };
    // Differs from calDistance, which stays 1; at equal distances the distance table has no
    // effect.
    photo.distance = 3.0f;
    return photo;
}

// Counts rise from 3000 to 5331 in steps of 37. They pass 4500, the middle point of the measured
// lens counts, so both segments of a lens table are used.
std::vector<uint16_t> rampFrame()
{
    std::vector<uint16_t> raw(kWidth * kHeight);
    for (int i = 0; i < kWidth * kHeight; ++i)
        raw[std::size_t(i)] = uint16_t(3000 + 37 * i);
    return raw;
}

// Runs the ramp through a calculator in its present state, so what earlier calls left behind shows
// up in the result.
std::vector<float> calculate(QvoKeATempCalculaUtil &util)
{
    const std::vector<uint16_t> raw = rampFrame();
    std::vector<float> out(raw.size());
    util.calculate(raw.data(), kWidth, kHeight, out.data());
    return out;
}

// Uses a new calculator for each call, which makes the result a reference free of earlier state.
std::vector<float> calculate(const PhotoParams &params)
{
    QvoKeATempCalculaUtil util;
    params.apply(util);
    return calculate(util);
}

// Stricter than QCOMPARE, which accepts small float differences. Comparing bytes also lets a NaN
// equal the same NaN, so tests that need real temperatures must check for that separately.
bool sameBits(const std::vector<float> &a, const std::vector<float> &b)
{
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0;
}

// WriteOnly truncates, so a path can be written again with shorter content. The file is closed
// when the QFile goes out of scope, before the caller has it read.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

class TstQvoKeATempCalculaUtil final : public QObject {
    Q_OBJECT

private slots:
    void recordLayout();
    void constructorDefaults();
    void loadConfigFiles();
    void parameterFileTooShort();
    void initIndependentOfHistory();
    void callerFrameUntouched();
    void envCompensation_data();
    void envCompensation();
    void envBandsNeedFourValues();
    void blackBody_data();
    void blackBody();
    void distanceCorrection();
    void fixedBaseIgnoresBoardTemp();
    void humidityTruncated();
    void shortLensTableRejected();
    void unusableLensTableKeepsThePrevious_data();
    void unusableLensTableKeepsThePrevious();
    void nonFiniteTemperaturesStayNonFinite();
    void photoParametersRoundTrip();
};

// Pins the byte offsets of the record, which is packed without padding: the flag at 204 is one
// byte and the float after it starts at 205. Moving a field would change how stored records are
// read.
void TstQvoKeATempCalculaUtil::recordLayout()
{
    QvoKeAParamRecord record;
    record.blackCount = 6;
    record.humidity = -3;
    record.envCompensations[19] = 2.5f;
    record.distanceTable[7] = -1.0f;
    record.fixedBase = true;
    record.fixedBaseTemp = 1.0f;
    record.fastenFpa = true;
    record.fastenFpaTemp = -2.0f;
    const QvoKeAParamRecord::Bytes bytes = record.toBytes();
    // Copies the bytes because offsets such as 205 and 210 are not aligned for a float.
    const auto floatAt = [&bytes](int offset) {
        float v = 0.0f;
        std::memcpy(&v, bytes.data() + offset, 4);
        return v;
    };
    QCOMPARE(int(bytes[4]), 6);
    // Emissivity was not set above, so this reads its default.
    QCOMPARE(floatAt(12), 0.95f);
    // The low byte of -3 in two's complement is 0xfd; reading the record back below must restore
    // the sign.
    QCOMPARE(int(bytes[28]), 0xfd);
    // Entry 19 at offset 120 puts entry 0 at 120 - 19 * 4 = 44. In the same way distanceTable
    // starts at 200 - 7 * 4 = 172.
    QCOMPARE(floatAt(120), 2.5f);
    QCOMPARE(floatAt(200), -1.0f);
    QCOMPARE(int(bytes[204]), 1);
    QCOMPARE(floatAt(205), 1.0f);
    QCOMPARE(int(bytes[209]), 1);
    QCOMPARE(floatAt(210), -2.0f);

    const QvoKeAParamRecord back = QvoKeAParamRecord::fromBytes(bytes);
    QVERIFY(back.toBytes() == bytes);
    QCOMPARE(back.humidity, -3);
}

// A calculator that was never initialised already has an identity lens table and usable scene
// values, but no configuration.
void TstQvoKeATempCalculaUtil::constructorDefaults()
{
    const QvoKeATempCalculaUtil util;
    QCOMPARE(util.lensGray(), (QVector<float> { 3500, 4500, 10000, 3500, 4500, 10000 }));
    QCOMPARE(util.devType(), 16);
    QVERIFY(util.config().isEmpty());
    const QvoKeAParamRecord &r = util.paramRecord();
    QCOMPARE(r.emissivity, 0.95f);
    QCOMPARE(r.distance, 1.0f);
    QCOMPARE(r.reflectedTemp, 25.0f);
    QCOMPARE(r.humidity, 45);
    QCOMPARE(r.ambientTemp, 25.0f);
    QCOMPARE(r.airTemp, 25.0f);
}

void TstQvoKeATempCalculaUtil::loadConfigFiles()
{
    QTemporaryDir dir;
    const QString configPath = dir.filePath(QStringLiteral("temp_jx_param_1_0.txt"));
    const QString paramPath = dir.filePath(QStringLiteral("temp_alg_param_1_0.txt"));
    const ConfigBlockBuilder block(6);
    QVERIFY(writeFile(configPath, block.bytes()));
    QvoKeAParamRecord fromCamera;
    // None of the values set here equals its default, so the checks below can tell a value taken
    // from the file from one that was put back.
    fromCamera.blackCount = 4;
    fromCamera.emissivity = 0.5f;
    fromCamera.distance = 9.0f;
    fromCamera.reflectedTemp = 40.0f;
    fromCamera.humidity = 80;
    fromCamera.ambientTemp = 31.0f;
    fromCamera.fastenFpaTemp = 12.0f;
    const QvoKeAParamRecord::Bytes bytes = fromCamera.toBytes();
    QVERIFY(writeFile(paramPath, QByteArray(reinterpret_cast<const char *>(bytes.data()), int(bytes.size()))));

    QvoKeATempCalculaUtil util;
    QVERIFY(util.loadConfigFiles(configPath, paramPath, 17));
    QCOMPARE(util.devType(), 17);
    QCOMPARE(util.config(), block.bytes());
    const QvoKeAParamRecord &r = util.paramRecord();
    QCOMPARE(r.blackCount, 4);
    QCOMPARE(r.ambientTemp, 31.0f);
    QCOMPARE(r.fastenFpaTemp, 12.0f);
    // Emissivity, distance, reflected temperature and humidity do not come from the file: the load
    // leaves them at their defaults, although the record held 0.5, 9, 40 and 80.
    QCOMPARE(r.emissivity, 0.95f);
    QCOMPARE(r.distance, 1.0f);
    QCOMPARE(r.reflectedTemp, 25.0f);
    QCOMPARE(r.humidity, 45);

    // A missing configuration file fails; a block with no pairs fails too.
    QVERIFY(!util.loadConfigFiles(dir.filePath(QStringLiteral("missing.txt")), paramPath, 16));
    ConfigBlockBuilder bad(6);
    bad.setInt(64, 0);
    QVERIFY(writeFile(configPath, bad.bytes()));
    QVERIFY(!util.loadConfigFiles(configPath, paramPath, 16));
    // A file shorter than its pair count says.
    QVERIFY(writeFile(configPath, block.bytes().left(block.bytes().size() - 4)));
    QVERIFY(!util.loadConfigFiles(configPath, paramPath, 16));
}

void TstQvoKeATempCalculaUtil::parameterFileTooShort()
{
    QTemporaryDir dir;
    const QString configPath = dir.filePath(QStringLiteral("config.txt"));
    const QString paramPath = dir.filePath(QStringLiteral("param.txt"));
    QVERIFY(writeFile(configPath, ConfigBlockBuilder(6).bytes()));
    QvoKeAParamRecord fromCamera;
    fromCamera.blackCount = 8;
    const QvoKeAParamRecord::Bytes bytes = fromCamera.toBytes();
    // The last float starts at offset 210 and needs 214 bytes, so 213 cut it short by one.
    QVERIFY(writeFile(paramPath, QByteArray(reinterpret_cast<const char *>(bytes.data()), 213)));
    QvoKeATempCalculaUtil util;
    // A short parameter file does not fail the load. It is ignored as a whole: blackCount stays 0
    // although its bytes are present in the file.
    QVERIFY(util.loadConfigFiles(configPath, paramPath, 16));
    QCOMPARE(util.paramRecord().blackCount, 0);
}

// A photo must give the same temperatures whatever the calculator did before. The reference comes
// from a new calculator; the second one first loads a different block.
void TstQvoKeATempCalculaUtil::initIndependentOfHistory()
{
    PhotoParams photo;
    ConfigBlockBuilder block(6);
    block.setFloat(block.a() + 92, 3.0f); // low span coefficient: the first read shifts the spans
    block.setFloat(block.a() + 80, 0.5f);
    photo.config = block.bytes();
    const std::vector<float> fresh = calculate(photo);
    // Needed because sameBits would also accept two identical NaN results.
    QVERIFY(std::isfinite(fresh[0]));

    // The same photo after another camera's configuration was loaded.
    QTemporaryDir dir;
    ConfigBlockBuilder other(8);
    other.setFloat(other.a() + 4, 45.0f);
    other.setFloat(other.a() + 92, -2.0f);
    const QString configPath = dir.filePath(QStringLiteral("config.txt"));
    QVERIFY(writeFile(configPath, other.bytes()));
    QvoKeATempCalculaUtil util;
    // The parameter file does not exist, and the load still succeeds with the configuration alone.
    QVERIFY(util.loadConfigFiles(configPath, dir.filePath(QStringLiteral("none.txt")), 16));
    QVERIFY(photo.apply(util));
    QVERIFY(sameBits(calculate(util), fresh));
    // The second init must also undo whatever the calculation just made changed in the spans, or
    // the shift would be applied twice.
    QVERIFY(photo.apply(util));
    QVERIFY(sameBits(calculate(util), fresh));
}

void TstQvoKeATempCalculaUtil::callerFrameUntouched()
{
    PhotoParams photo;
    // Maps measured 3500 to 4500 onto 3600 to 4600, so a count of 4000 becomes 4100. Were that
    // written into the caller's frame, the second call would map it again.
    photo.lensGray = { 3600, 4600, 10600, 3500, 4500, 10000 };
    QvoKeATempCalculaUtil util;
    photo.apply(util);
    const std::vector<uint16_t> raw = rampFrame();
    std::vector<uint16_t> frame = raw;
    std::vector<float> first(raw.size());
    std::vector<float> second(raw.size());
    util.calculate(frame.data(), kWidth, kHeight, first.data());
    QVERIFY(frame == raw);
    util.calculate(frame.data(), kWidth, kHeight, second.data());
    QVERIFY(sameBits(first, second));
    // Shows that the lens table does change the result; otherwise the two checks above would prove
    // nothing.
    QVERIFY(!sameBits(first, calculate(PhotoParams())));
}

void TstQvoKeATempCalculaUtil::envCompensation_data()
{
    QTest::addColumn<float>("reference");
    // Index of the gain, with the offset right after it. Above the sensor temperature it is 8 - 2
    // * band, below it 10 + 2 * band. For 31.5 the difference is 1.5, between the limits 1 and 2,
    // so band 1 and index 6.
    QTest::addColumn<int>("gainIndex"); // -1: no change

    // Sensor at 30; bands 1, 2, 3, 4.
    QTest::newRow("equal") << 30.0f << -1;
    QTest::newRow("above, band 0") << 30.5f << 8;
    QTest::newRow("above, band 1") << 31.5f << 6;
    QTest::newRow("above, band 4") << 40.0f << 0;
    QTest::newRow("below, band 0") << 29.5f << 10;
    QTest::newRow("below, band 3") << 26.5f << 16;
    QTest::newRow("below, band 4") << 20.0f << 18;
}

void TstQvoKeATempCalculaUtil::envCompensation()
{
    QFETCH(float, reference);
    QFETCH(int, gainIndex);
    PhotoParams neutral;
    neutral.fastenFpa = true;
    // The reference equals the sensor temperature, so the base run has no environment correction.
    neutral.fastenFpaTemp = neutral.realFpaTemp;
    const std::vector<float> base = calculate(neutral);

    PhotoParams photo = neutral;
    // Gives each entry its own value, with offsets a hundred times the scale of gains, so a wrong
    // index shows. Entry 8 is 0.009 and entry 9 is 1.0.
    for (int i = 0; i < 20; ++i)
        photo.envCompensations[i] = 0.001f * float(i + 1) * (i % 2 ? 100.0f : 1.0f);
    photo.fastenFpaTemp = reference;
    photo.calFpaTemp = 0.0f; // ignored while the fastened temperature applies
    const std::vector<float> out = calculate(photo);
    const float r = reference;
    const float p = photo.realFpaTemp;
    for (std::size_t i = 0; i < out.size(); ++i) {
        float expected = base[i];
        if (gainIndex >= 0) {
            const float g = photo.envCompensations[gainIndex];
            const float c = photo.envCompensations[gainIndex + 1];
            const float t = base[i];
            // The factor is the positive distance in both directions. With reference 30.5, gain
            // 0.009 and offset 1.0, a temperature t becomes 0.5 * t * 0.009 + t + 0.5.
            expected = r > p ? (r - p) * t * g + t + (r - p) * c : t * (p - r) * g + t + (p - r) * c;
        }
        QCOMPARE(out[i], expected);
    }
}

void TstQvoKeATempCalculaUtil::envBandsNeedFourValues()
{
    PhotoParams photo;
    for (int i = 0; i < 20; ++i)
        photo.envCompensations[i] = 0.01f * float(i + 1);
    photo.calFpaTemp = 31.5f; // band 1 with the limits 1, 2, 3, 4
    QvoKeATempCalculaUtil util;
    photo.apply(util);
    const std::vector<float> expected = calculate(util);
    // Were these limits accepted, the difference of 1.5 would lie beyond all of them and select
    // entries 0 and 1 instead of 6 and 7. Three values are too few, so the four limits from the
    // first init stay.
    photo.envBands = { 0.1f, 0.2f, 0.3f };
    photo.apply(util);
    QCOMPARE(util.paramRecord().envBands[0], 1.0f);
    QVERIFY(sameBits(calculate(util), expected));
}

void TstQvoKeATempCalculaUtil::blackBody_data()
{
    // Counts the table entries in use: the first half are targets, the second half measured
    // values. An odd count cannot be split, so no correction is made.
    QTest::addColumn<int>("count");
    QTest::addColumn<QVector<float>>("table");
    QTest::addColumn<float>("slope");
    QTest::addColumn<float>("offset");

    QTest::newRow("none") << 0 << QVector<float> { 1, 2, 3, 4 } << 1.0f << 0.0f;
    QTest::newRow("odd count") << 3 << QVector<float> { 1, 2, 3, 4 } << 1.0f << 0.0f;
    QTest::newRow("offset") << 2 << QVector<float> { 40, 38 } << 1.0f << 2.0f;
    // Targets 20 and 60 over measured 10 and 30 give slope 40 / 20 = 2 and offset 20 - 2 * 10 = 0.
    QTest::newRow("line") << 4 << QVector<float> { 20, 60, 10, 30 } << 2.0f << 0.0f;
    // Three points measured far below the frame: the upper segment applies.
    QTest::newRow("two segments") << 6 << QVector<float> { 0, 10, 30, -200, -190, -180 } << 2.0f << 390.0f;
}

void TstQvoKeATempCalculaUtil::blackBody()
{
    QFETCH(int, count);
    QFETCH(QVector<float>, table);
    QFETCH(float, slope);
    QFETCH(float, offset);
    const std::vector<float> base = calculate(PhotoParams());
    PhotoParams photo;
    photo.blackCount = count;
    photo.blackTemps = table;
    const std::vector<float> out = calculate(photo);
    // The tolerance allows for float rounding, and a NaN fails because its comparison is false.
    for (std::size_t i = 0; i < out.size(); ++i)
        QVERIFY(std::fabs(out[i] - (base[i] * slope + offset)) < 1e-3f);
}

void TstQvoKeATempCalculaUtil::distanceCorrection()
{
    const std::vector<float> base = calculate(PhotoParams());
    PhotoParams photo;
    photo.distanceTable = { 1.0f, 0.5f, 1.0f, 0.25f, 0, 0, 0, 0 };
    QVERIFY(sameBits(calculate(photo), base)); // distance equals the calibration distance
    // One unit beyond the calibration distance, this table adds 3 to each temperature and leaves
    // the slope at 1.
    photo.distance = 2.0f;
    const std::vector<float> out = calculate(photo);
    for (std::size_t i = 0; i < out.size(); ++i)
        QCOMPARE(out[i], 3.0f + base[i]);
}

void TstQvoKeATempCalculaUtil::fixedBaseIgnoresBoardTemp()
{
    PhotoParams photo;
    photo.fixedBase = true;
    photo.fixedBaseTemp = 35.0f;
    QvoKeATempCalculaUtil util;
    photo.apply(util);
    const std::vector<uint16_t> raw = rampFrame();
    std::vector<float> a(raw.size());
    std::vector<float> b(raw.size());
    util.calculateWithFrameTemps(raw.data(), kWidth, kHeight, 10.0f, 30.0f, a.data());
    util.calculateWithFrameTemps(raw.data(), kWidth, kHeight, 50.0f, 30.0f, b.data());
    // The temperatures passed with a frame are stored in the calculator, so the getters give those
    // of the last call.
    QCOMPARE(util.boardTemp(), 50.0f);
    QCOMPARE(util.realFpaTemp(), 30.0f);
    QVERIFY(sameBits(a, b));

    // Without the fixed base the board temperature moves the base.
    photo.fixedBase = false;
    // The changed flag takes effect through another init; changing photo alone does not reach the
    // calculator.
    photo.apply(util);
    util.calculateWithFrameTemps(raw.data(), kWidth, kHeight, 10.0f, 30.0f, a.data());
    util.calculateWithFrameTemps(raw.data(), kWidth, kHeight, 50.0f, 30.0f, b.data());
    QVERIFY(!sameBits(a, b));
}

void TstQvoKeATempCalculaUtil::humidityTruncated()
{
    QvoKeATempCalculaUtil util;
    PhotoParams().apply(util);
    // The fraction is dropped, not rounded: 45.9 becomes 45, and the temperatures match those for
    // 45.0 exactly.
    util.setGlobalParameters(0.9f, 30.0f, 0.0f, 0.0f, 45.9f, 2.0f);
    QCOMPARE(util.paramRecord().humidity, 45);
    QCOMPARE(util.paramRecord().distance, 2.0f);
    const std::vector<float> truncated = calculate(util);
    util.setGlobalParameters(0.9f, 30.0f, 0.0f, 0.0f, 45.0f, 2.0f);
    QVERIFY(sameBits(calculate(util), truncated));
    // Converting a NaN to an integer is undefined in C++, so it needs a case of its own, here 0.
    util.setGlobalParameters(0.9f, 30.0f, 0.0f, 0.0f, std::nanf(""), 2.0f);
    QCOMPARE(util.paramRecord().humidity, 0);
}

// Fewer than six values cannot fill both halves of the table. The setter and init both ignore such
// a table, and the identity stays in force.
void TstQvoKeATempCalculaUtil::shortLensTableRejected()
{
    QvoKeATempCalculaUtil util;
    util.setLensGray({ 3600, 4600, 10600, 3500 });
    QCOMPARE(util.lensGray().size(), 6);
    PhotoParams photo;
    photo.lensGray = { 1, 2 };
    photo.apply(util);
    QVERIFY(sameBits(calculate(util), calculate(PhotoParams())));
}

// Tables with enough values that still give no usable mapping. Equal measured ends would divide by
// zero, and equal target ends would flatten a segment to a single count.
void TstQvoKeATempCalculaUtil::unusableLensTableKeepsThePrevious_data()
{
    QTest::addColumn<QVector<float>>("table");
    QTest::newRow("all zero") << QVector<float> { 0, 0, 0, 0, 0, 0 };
    QTest::newRow("first segment's measured ends equal") << QVector<float> { 3600, 4600, 10600, 3500, 3500, 10000 };
    QTest::newRow("second segment's measured ends equal") << QVector<float> { 3600, 4600, 10600, 3500, 4500, 4500 };
    QTest::newRow("target ends equal") << QVector<float> { 3600, 3600, 10600, 3500, 4500, 10000 };
    QTest::newRow("not finite") << QVector<float> { 3600, 4600, 10600, 3500, 4500, INFINITY };
    // All six values are finite, but the slope of 1e30 leads far outside 16-bit counts.
    QTest::newRow("line beyond the counts") << QVector<float> { 1e30f, 0, -1e30f, 1, 0, -1 };
    QTest::newRow("seven values, degenerate") << QVector<float> { 7, 7, 7, 7, 7, 7, 7 };
}

void TstQvoKeATempCalculaUtil::unusableLensTableKeepsThePrevious()
{
    QFETCH(QVector<float>, table);
    // Not the identity, so keeping this table can be told apart from falling back to the default.
    const QVector<float> previous { 3600, 4600, 10600, 3500, 4500, 10000 };
    QvoKeATempCalculaUtil util;
    util.setLensGray(previous);
    const std::vector<float> expected = calculate(util);
    util.setLensGray(table);
    QCOMPARE(util.lensGray(), previous);
    QVERIFY(sameBits(calculate(util), expected));

    // A photo's table goes the same way: the identity of a fresh calculator stays.
    PhotoParams photo;
    photo.lensGray = table;
    QVERIFY(sameBits(calculate(photo), calculate(PhotoParams())));
}

void TstQvoKeATempCalculaUtil::nonFiniteTemperaturesStayNonFinite()
{
    // Emissivity 0 gives the engine no finite temperature; no correction after it may make one.
    PhotoParams photo = correctedPhoto();
    QvoKeATempCalculaUtil util;
    photo.apply(util);
    // The distance stays at the photo's 3, so the distance correction still runs on the non-finite
    // values.
    util.setGlobalParameters(0.0f, 25.0f, 0.0f, 0.0f, 45.0f, 3.0f);
    for (const float temperature : calculate(util))
        QVERIFY2(!std::isfinite(temperature), qPrintable(QString::number(double(temperature))));
}

void TstQvoKeATempCalculaUtil::photoParametersRoundTrip()
{
    // What the live view saves with a photo, read back by the analysis side.
    PhotoParams photo = correctedPhoto();
    ConfigBlockBuilder block(6);
    block.setFloat(block.a() + 92, 3.0f);
    photo.config = block.bytes();
    photo.humidity = 60.0f;
    QvoKeATempCalculaUtil live;
    photo.apply(live);
    // Calculated before anything is saved, so the export below also has to hold after the
    // calculator has processed a frame.
    const std::vector<float> expected = calculate(live);

    ImgTempParameterJson saved;
    // Repeats the photo's humidity of 60 and distance of 3, which must agree with the live
    // calculator for the results to match.
    saved.init(1.0f, 60.0f, 3.0f, 25.0f, 25.0f, 25.0f);
    saved.setFRealFPA(double(live.realFpaTemp()));
    saved.setFBoardTemp(double(live.boardTemp()));
    saved.setLensGray(live.lensGray());
    QVERIFY(saved.setFromDeviceParams(live.paramRecordBytes(), live.devType()));
    // The configuration is binary, so it travels through JSON as Base64 text.
    saved.setQvoKeAFristCalData(QString::fromLatin1(live.config().toBase64()));
    QJsonObject json;
    saved.writeJson(json);
    ImgTempParameterJson reread;
    reread.readJson(json);

    QvoKeATempCalculaUtil analysis;
    QVERIFY(analysis.initFromPhotoParameters(reread));
    QVERIFY(sameBits(calculate(analysis), expected));
    // Equal temperatures could hide a differing field that this frame does not depend on, so the
    // whole record is compared as well.
    QVERIFY(analysis.paramRecordBytes() == live.paramRecordBytes());
}

QTEST_APPLESS_MAIN(TstQvoKeATempCalculaUtil)
#include "tst_qvokeatempcalculautil.moc"
