// The live worker on its own thread: temperatures and tool results against direct engine calls for
// families B, C and A, the preview repairs and colouring, freeze, shields, calibration, the smart
// outline, frame size checks, and a continuous run read from the GUI thread.

#include "rtworkerrig.h"

#include "../filemodel/filemodelfixtures.h"

#include "base/devicefamily.h"
#include "colorpalette/graytorgb.h"
#include "colorpalette/paletterenderparam.h"
#include "colorpalette/palettestrips.h"
#include "colorpalette/rtalignalgorithmobj.h"
#include "colorpalette/superresmodelfiles.h"
#include "realtime/familyatempparams.h"
#include "tempcalc/atmosphere.h"
#include "tempcalc/grayframe.h"
#include "tempcalc/qvokeatempcalculautil.h"
#include "tempcalc/tempcalibparams.h"
#include "tempcalc/toolstats.h"

#include <QJsonObject>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <cstring>

using namespace RtRig;

namespace {

// Compares bit patterns, which is stricter than ==: 0.0 and -0.0 differ, and equal NaN patterns
// match. A null pointer, as from a frame that never came, gives false instead of a crash.
bool sameBits(const float *a, const float *b, std::size_t count)
{
    return a && b && std::memcmp(a, b, count * sizeof(float)) == 0;
}

// The tests use kind 2 with a rectangle's polygon and kind 0 with a single point. The default ems
// equals the emissivity the record has after its reset.
SendTempToolInfo tool(int kind, int index, const QPolygonF &polygon, float ems = 0.95f)
{
    SendTempToolInfo info;
    info.toolType = kind;
    info.toolIndex = index;
    info.polygon = polygon;
    info.ems = ems;
    return info;
}

// Builds the calibration in the shape the device type expects. Types below 8 get the record nested
// under lensInfo, with lens and range beside it; the others get the record itself with tempScale
// added. tempScale is ignored for the first group.
QVariant calibrationVariant(int devType, const QJsonValue &tempScale = QJsonValue())
{
    QJsonObject lensInfo;
    Fixtures::calibrationRecord().writeJson(lensInfo);
    if (devType < 8) {
        QJsonObject object;
        object.insert(QStringLiteral("lensInfo"), lensInfo);
        object.insert(QStringLiteral("lensType"), 1);
        object.insert(QStringLiteral("tempMode"), 1);
        return QVariant(object);
    }
    // The default argument is a JSON null and is inserted as such; only an Undefined value leaves
    // the key out, which the "missing" row of familyCTempScale uses.
    if (!tempScale.isUndefined())
        lensInfo.insert(QStringLiteral("tempScale"), tempScale);
    return QVariant(lensInfo);
}

} // namespace

class TstRtAnalysisThread final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void familyBAndCTemperatures_data();
    void familyBAndCTemperatures();
    void familyATemperatures();
    void familyAPairThatDoesNotLoadIsNamed();
    void isothermModeBeforeFirstFrame();
    void previewRepairs_data();
    void previewRepairs();
    void superResolution();
    void freezeKeepsFrameAndMeasures();
    void shieldMask_data();
    void shieldMask();
    void familyCTempScale_data();
    void familyCTempScale();
    void gearToTempType_data();
    void gearToTempType();
    void smartOutline();
    void smartOutlineBusyAndDestroyed();
    void outlineReadsPreparedPicture();
    void wrongSizesDropped();
    void continuousRunReadFromGuiThread();
};

void TstRtAnalysisThread::initTestCase()
{
    // Comes first so that standard paths asked for afterwards point to test locations and not to
    // the user's own data.
    QStandardPaths::setTestModeEnabled(true);
    const QString source
        = QDir::cleanPath(qEnvironmentVariable("THERMAL_TEST_DATA") + QStringLiteral("/../../resources/models"));
    const QString shipped = shippedModelDir();
    QVERIFY(QDir().mkpath(shipped));
    for (const QString &name :
         { QStringLiteral("/sr_x2_ec24_640x.bin"), QStringLiteral("/sr_x2_ec24_640x.param.bin") }) {
        // QFile::copy refuses to overwrite, so a copy left by an earlier run has to go first.
        QFile::remove(shipped + name);
        QVERIFY(QFile::copy(source + name, shipped + name));
    }
    // Removes a model set left in the installed folder, so that the tests start with the shipped
    // one alone.
    QDir(installedModelDir()).removeRecursively();
}

void TstRtAnalysisThread::familyBAndCTemperatures_data()
{
    QTest::addColumn<int>("devType");
    QTest::addColumn<QSize>("sensor");
    QTest::newRow("family B type 4") << 4 << QSize(640, 512);
    QTest::newRow("family C type 13") << 13 << QSize(640, 480);
}

// Sends one frame through the worker and repeats the calculation with the engine functions. The
// parameters all differ from each other and from the defaults, so two swapped arguments or one
// that is not passed on would change the bits compared.
void TstRtAnalysisThread::familyBAndCTemperatures()
{
    QFETCH(int, devType);
    QFETCH(QSize, sensor);
    WorkerRig rig(devType, sensor);
    rig.info.emissivity = 0.9;
    rig.info.reflectTemp = 21.0;
    rig.info.atmosphereTemp = 27.0;
    rig.info.ambientTemp = 23.0;
    rig.info.humidity = 60.0;
    rig.info.distance = 3.0;
    rig.info.airTrans = 0.95;
    const QVariant calibration = calibrationVariant(devType, 1);
    rig.run([&] { rig.worker->delSendRtTempParam(calibration); });
    const int w = sensor.width();
    const int h = sensor.height();
    // A shield at the right and bottom edges and two tools, one of them partly shielded.
    rig.run([&] {
        // The shield reaches past both edges and is clipped to the frame. The rectangle tool spans
        // columns w - 80 to w - 20 and rows h - 60 to h - 10, so its lower right part, from column
        // w - 40 and row h - 30, is masked.
        rig.worker->updateRedackShieldMatrix(QStringLiteral("S1"), QRect(w - 40, h - 30, 100, 100));
        rig.worker->delSendTemperature(tool(2, 1, QPolygonF(QRectF(w - 80, h - 60, 60, 50))));
        rig.worker->delSendTemperature(tool(0, 1, QPolygonF({ QPointF(10, 12) }), 0.8f));
    });
    // Six bytes more than the sensor needs: a longer Y16 frame is accepted and its tail ignored,
    // whereas wrongSizesDropped shows that a shorter one is not.
    const QByteArray y16 = y16Frame(sensor, 11, 6);
    rig.sendY16(y16, 31.0f, 28.5f);
    QTRY_COMPARE_WITH_TIMEOUT(rig.resultCount, 1, 5000);

    TempCalibParams block;
    block.fillFromAdjustParam(devType, Fixtures::calibrationRecord());
    block.setRealFpaTemp(28.5f);
    const std::vector<float> raw = rawCounts(y16, sensor);
    std::vector<float> uncorrected(raw.size());
    std::vector<float> expected(raw.size());
    // The two functions take their parameters in different orders. Here atmosphere (27) comes
    // before ambient (23), while the correction below takes ambient before humidity and atmosphere
    // last.
    grayFrameToTemps(block, raw.data(), w, h, uncorrected.data(), devType, 21.0f, 27.0f, 23.0f, 60.0f, 3.0f, 0.95f);
    correctFrameTemps(block, w, h, uncorrected.data(), expected.data(), devType, 0.9f, 21.0f, 23.0f, 60.0f, 27.0f);
    QCOMPARE(rig.lastFrame.width(), w);
    QCOMPARE(rig.lastFrame.height(), h);
    QVERIFY(sameBits(rig.lastFrame.data(), expected.data(), expected.size()));
    QCOMPARE(rig.lastTime, kFrameTime);

    // The mask the worker should have built from S1, one byte per pixel, with the loops ending at
    // the frame's edges.
    std::vector<uchar> shield(raw.size(), 0);
    for (int y = h - 30; y < h; ++y)
        for (int x = w - 40; x < w; ++x)
            shield[std::size_t(y) * w + x] = 1;
    TempCorrectionBlock correction;
    correction.devType = devType;
    // The transmittance uses the record's atmosphereTemp of 27, but the block's atmosphereTemp
    // takes ambientTemp, 23. Keep the two apart when changing this.
    correction.transmittance = calibTransmittance(block, 27.0f, 60.0f, devType);
    correction.emissivity = 0.9f;
    correction.reflectedTemp = 21.0f;
    correction.atmosphereTemp = 23.0f;
    QVector<SendTempToolResult> direct;
    // Starts from the uncorrected temperatures because the correction happens inside; passing the
    // corrected ones would apply it twice.
    const FrameStats stats
        = computeToolStatsCorrected(uncorrected.data(), shield.data(), w, h, rig.info.tempToolInfos(), correction,
                                    centerSpotPixelCount(devType), direct);
    QCOMPARE(rig.lastResults.size(), 2);
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(rig.lastResults[i].toolType, direct[i].toolType);
        QCOMPARE(rig.lastResults[i].max, direct[i].max);
        QCOMPARE(rig.lastResults[i].min, direct[i].min);
        QCOMPARE(rig.lastResults[i].maxPos, direct[i].maxPos);
        QVERIFY(std::memcmp(&rig.lastResults[i].avg, &direct[i].avg, sizeof(float)) == 0);
    }
    // Families B and C report -1 here, where family A reports the emissivity it used, as
    // familyATemperatures checks.
    QCOMPARE(rig.lastEms, -1.0f);
    QCOMPARE(double(rig.info.gMaxTemp), stats.max);
    QCOMPARE(double(rig.info.frameMaxTemp), stats.absMax);
    QCOMPARE(rig.lastSnapshot.y16.constData(), y16.constData()); // shared, not copied
    QCOMPARE(rig.lastSnapshot.realFpaTemp, 28.5f);
    QCOMPARE(rig.savedTempType, 1);
}

// Gear 101 selects range 0, so the files read are the pair written with tempType 0. The source
// does not answer, which leaves the copies in dir as the ones to load.
void TstRtAnalysisThread::familyATemperatures()
{
    const QSize sensor(160, 120);
    QTemporaryDir dir;
    QVERIFY(writeFamilyAPair(dir.path(), 0, 0));
    WorkerRig rig(16, sensor, dir.path());
    rig.info.emissivity = 0.92;
    rig.run([&] {
        rig.worker->setParamSource(&deadParamSource);
        rig.worker->setLensAndTempGearManual(16, 0, 101, QString());
        rig.worker->delSendTemperature(tool(2, 1, QPolygonF(QRectF(20, 20, 40, 30))));
    });
    // The record is sent when the pair has loaded; waiting for it keeps the frame from being sent
    // before there is a calculator.
    QTRY_COMPARE_WITH_TIMEOUT(rig.paramCount, 1, 5000);
    const QByteArray y16 = y16Frame(sensor, 3);
    rig.sendY16(y16, 30.0f, 26.0f);
    QTRY_COMPARE_WITH_TIMEOUT(rig.resultCount, 1, 5000);

    const FamilyATempParamFiles files = familyATempParamFiles(dir.path(), 0, 0);
    QvoKeATempCalculaUtil direct;
    QVERIFY(direct.loadConfigFiles(files.configPath, files.paramPath, 16));
    direct.setGlobalParameters(0.92f, 25.0f, 25.0f, 1.0f, 45.0f, 1.0f);
    direct.setGlobalParameters(0.92f, 25.0f, 25.0f, 25.0f, 45.0f, 1.0f);
    std::vector<quint16> raw(std::size_t(sensor.width()) * sensor.height());
    // Copies the bytes straight into 16-bit values, which matches y16Frame's low byte first on a
    // little-endian host.
    std::memcpy(raw.data(), y16.constData(), raw.size() * 2);
    std::vector<float> expected(raw.size());
    direct.calculateWithFrameTemps(raw.data(), sensor.width(), sensor.height(), 30.0f, 26.0f, expected.data());
    QVERIFY(sameBits(rig.lastFrame.data(), expected.data(), expected.size()));
    QVector<SendTempToolResult> results;
    // The calculator already received emissivity and surroundings through setGlobalParameters, so
    // the plain statistics are used, without the correction block of families B and C. No shield
    // is set, hence the null mask.
    computeToolStats(expected.data(), nullptr, sensor.width(), sensor.height(), rig.info.tempToolInfos(),
                     centerSpotPixelCount(16), results);
    QCOMPARE(rig.lastResults.size(), 1);
    QCOMPARE(rig.lastResults[0].max, results[0].max);
    QCOMPARE(rig.lastEms, 0.92f);
    QCOMPARE(rig.lastParamRecord.qvoKeAFristCalData(), QString::fromLatin1(direct.config().toBase64()));
}

// Range 1 of lens 2 from a folder without the pair: the two names go to the view, nothing loads.
void TstRtAnalysisThread::familyAPairThatDoesNotLoadIsNamed()
{
    // The folder holds the pair of range 0 only, while gear 102 asks for range 1, whose files
    // carry a 2 in their names.
    QTemporaryDir dir;
    QVERIFY(writeFamilyAPair(dir.path(), 0, 2));
    WorkerRig rig(16, QSize(160, 120), dir.path());
    QStringList missing; // queued to this thread
    connect(rig.worker, &RtAnalysisThread::tempParamsNotLoaded, this,
            [&missing](const QString &names) { missing.append(names); });
    rig.run([&] {
        rig.worker->setParamSource(&deadParamSource);
        rig.worker->setLensAndTempGearManual(16, 2, 102, QString());
    });
    QTRY_COMPARE_WITH_TIMEOUT(missing.size(), 1, 5000);
    QCOMPARE(missing.first(), QStringLiteral("temp_jx_param_2_2.txt, temp_alg_param_2_2.txt"));
    QCOMPARE(rig.paramCount, 0);
}

// Colours a preview while no temperature frame has arrived, and compares it with a picture built
// step by step: row repair, brightness and contrast, then palette.
void TstRtAnalysisThread::isothermModeBeforeFirstFrame()
{
    const QSize sensor(640, 512);
    WorkerRig rig(4, sensor);
    rig.info.isothermMode = 3;
    rig.info.seekDown = 20.0;
    rig.info.seekUp = 30.0;
    const QByteArray y8 = y8Frame(sensor);
    rig.sendY8(y8);
    QCOMPARE(rig.imageCount, 1);

    QByteArray repaired = y8;
    // Order matters: row 510 takes row 509, then row 511 takes the new row 510, so both end up
    // equal to row 509.
    std::memcpy(repaired.data() + 510 * 640, repaired.constData() + 509 * 640, 640);
    std::memcpy(repaired.data() + 511 * 640, repaired.constData() + 510 * 640, 640);
    uchar maxGray = 0;
    uchar minGray = 255;
    std::vector<uchar> gray(std::size_t(repaired.size()));
    adjustBrightnessContrast(reinterpret_cast<const uchar *>(repaired.constData()), gray.data(), gray.size(), 50, 50,
                             maxGray, minGray);
    PaletteRenderParam param;
    param.paletteId = 3;
    // The record asks for mode 3, but the expected picture uses 0. The maximum of -1000 below the
    // minimum of 10000 is the state before any temperature has been measured.
    param.isothermMode = 0;
    param.seekHigh = 20.0;
    param.seekLow = 30.0;
    param.maxTemp = -1000.0;
    param.minTemp = 10000.0;
    param.maxGray = maxGray;
    param.minGray = minGray;
    ColorPaletteImageCache &cache = colorPaletteImageCache();
    const QImage expected = renderGrayToRgb(gray.data(), gray.size(), 640, 512, param, colorPaletteImage(cache, 3),
                                            whiteHotPaletteImage(cache));
    QCOMPARE(rig.lastImage, expected);
}

void TstRtAnalysisThread::previewRepairs_data()
{
    QTest::addColumn<int>("devType");
    QTest::addColumn<QSize>("sensor");
    QTest::addColumn<bool>("columnsRepaired");
    QTest::newRow("family B") << 4 << QSize(640, 512) << false;
    QTest::newRow("family C") << 13 << QSize(640, 480) << false;
    QTest::newRow("family A") << 16 << QSize(160, 120) << true;
}

// Checks which pixels the worker replaces in a preview. The last two rows take the third row from
// the bottom; for family A the first two columns also take the third. The pattern makes a missing
// repair visible: row 5 starts 35, 38, 41, and only a repaired one starts 41, 41, 41.
void TstRtAnalysisThread::previewRepairs()
{
    QFETCH(int, devType);
    QFETCH(QSize, sensor);
    QFETCH(bool, columnsRepaired);
    WorkerRig rig(devType, sensor);
    const QByteArray y8 = y8Frame(sensor);
    rig.sendY8(y8);
    const int w = sensor.width();
    const int h = sensor.height();
    QCOMPARE(rig.lastY8.size(), y8.size());
    QCOMPARE(rig.lastY8.mid((h - 1) * w, w), rig.lastY8.mid((h - 3) * w, w));
    QCOMPARE(rig.lastY8.mid((h - 2) * w, w), rig.lastY8.mid((h - 3) * w, w));
    // From the third column on the row must be as sent, so the repair does not spill over.
    QCOMPARE(rig.lastY8.mid(5 * w, w).mid(2), y8.mid(5 * w, w).mid(2));
    QCOMPARE(rig.lastY8.at(5 * w) == rig.lastY8.at(5 * w + 2), columnsRepaired);
    QCOMPARE(rig.lastY8.at(5 * w + 1) == rig.lastY8.at(5 * w + 2), columnsRepaired);
    QCOMPARE(y8[(h - 1) * w], char(((h - 1) * 7) & 0xff)); // the sender's copy is untouched
    QCOMPARE(rig.lastImage.size(), sensor);
}

// Each side is doubled while the option is on and returns to the sensor size when it is off. This
// relies on the model files initTestCase copied.
void TstRtAnalysisThread::superResolution()
{
    const QSize sensor(640, 512);
    WorkerRig rig(4, sensor);
    rig.run([&] { rig.worker->setIsOpenSuper(true); });
    rig.sendY8(y8Frame(sensor));
    QCOMPARE(rig.lastImage.size(), QSize(1280, 1024));
    rig.run([&] { rig.worker->setIsOpenSuper(false); });
    rig.sendY8(y8Frame(sensor));
    QCOMPARE(rig.lastImage.size(), sensor);
}

// Follows three raw frames: the first after the freeze is still taken and becomes the held one,
// the second only triggers a new measurement of it, and the third, after the release, replaces it.
void TstRtAnalysisThread::freezeKeepsFrameAndMeasures()
{
    const QSize sensor(640, 480);
    WorkerRig rig(13, sensor);
    const QVariant calibration = calibrationVariant(13);
    rig.run([&] { rig.worker->delSendRtTempParam(calibration); });
    rig.worker->setFreeze(true);
    rig.sendY16(y16Frame(sensor, 1), 30.0f, 25.0f);
    QTRY_COMPARE_WITH_TIMEOUT(rig.frameCount, 1, 5000);
    QCOMPARE(rig.stopVisibleCount, 1);
    QVERIFY(rig.lastFrozen);
    // Holds on to the frame's buffer, so the later address comparisons are meaningful: while this
    // copy lives, a new frame cannot be given the same memory.
    const TemperatureFrame frozen = rig.lastFrame;
    rig.sendY8(y8Frame(sensor));
    QCOMPARE(rig.photoTime, kFrameTime);

    // Added after the freeze, so a result for it can only come from measuring the held frame
    // again.
    rig.run([&] { rig.worker->delSendTemperature(tool(2, 1, QPolygonF(QRectF(100, 100, 50, 50)))); });
    rig.sendY16(y16Frame(sensor, 2), 30.0f, 25.0f);
    QTRY_COMPARE_WITH_TIMEOUT(rig.frameCount, 2, 5000);
    QVERIFY(rig.lastFrozen);
    // Compares addresses, not values: the second raw frame must not even have produced a new
    // buffer.
    QCOMPARE(rig.lastFrame.data(), frozen.data());
    QCOMPARE(rig.lastResults.size(), 1);
    QVERIFY(rig.lastResults[0].max > -1000.0f);
    // Still 1: the request to stop the visible stream is sent when the freeze begins and not with
    // each frozen frame.
    QCOMPARE(rig.stopVisibleCount, 1);

    rig.worker->setFreeze(false);
    rig.sendY16(y16Frame(sensor, 3), 30.0f, 25.0f);
    QTRY_COMPARE_WITH_TIMEOUT(rig.frameCount, 3, 5000);
    QVERIFY(!rig.lastFrozen);
    QVERIFY(rig.lastFrame.data() != frozen.data());
}

void TstRtAnalysisThread::shieldMask_data()
{
    QTest::addColumn<QRect>("first");
    QTest::addColumn<QRect>("replacement");
    QTest::addColumn<QRect>("expected"); // the shielded pixels at the end
    // Columns 600 to 639 and rows 500 to 511 remain of the 80 x 80 rectangle, 40 x 12 pixels.
    QTest::newRow("right and bottom edge") << QRect(600, 500, 80, 80) << QRect() << QRect(600, 500, 40, 12);
    // A shield includes the pixels at x + width and y + height: 10 to 15 and 20 to 23, so 5 x 3
    // becomes 6 x 4.
    QTest::newRow("inclusive far edges") << QRect(10, 20, 5, 3) << QRect() << QRect(10, 20, 6, 4);
    QTest::newRow("replaced") << QRect(10, 20, 5, 3) << QRect(100, 200, 2, 2) << QRect(100, 200, 3, 3);
}

void TstRtAnalysisThread::shieldMask()
{
    QFETCH(QRect, first);
    QFETCH(QRect, replacement);
    QFETCH(QRect, expected);
    WorkerRig rig(4, QSize(640, 512));
    std::vector<uchar> mask;
    rig.run([&] {
        // A second shield that must survive when S1 is set and replaced. By the inclusive rule its
        // 1 x 1 rectangle covers 2 x 2 pixels, the 4 added to the count below.
        rig.worker->updateRedackShieldMatrix(QStringLiteral("S2"), QRect(300, 300, 1, 1));
        rig.worker->updateRedackShieldMatrix(QStringLiteral("S1"), first);
        if (!replacement.isNull())
            rig.worker->updateRedackShieldMatrix(QStringLiteral("S1"), replacement);
        mask = rig.worker->shieldMatrix();
    });
    // The mask has a fixed size whatever the sensor, and rows are packed by the frame's width.
    QCOMPARE(mask.size(), std::size_t(RtAnalysisThread::kY8BufferBytes));
    int count = 0;
    for (int y = 0; y < 512; ++y) {
        for (int x = 0; x < 640; ++x) {
            const bool shielded = mask[std::size_t(y) * 640 + x] != 0;
            const bool inOther = QRect(300, 300, 2, 2).contains(x, y);
            QCOMPARE(shielded, expected.contains(x, y) || inOther);
            count += shielded;
        }
    }
    QCOMPARE(count, expected.width() * expected.height() + 4);
    // Nothing beyond the frame's pixels.
    QVERIFY(std::all_of(mask.begin() + 640 * 512, mask.end(), [](uchar v) { return v == 0; }));
}

// Only a JSON number selects the range; the text "1" and a missing key both fall back to range 0.
void TstRtAnalysisThread::familyCTempScale_data()
{
    QTest::addColumn<QJsonValue>("tempScale");
    QTest::addColumn<int>("tempType");
    QTest::newRow("number") << QJsonValue(1) << 1;
    QTest::newRow("text") << QJsonValue(QStringLiteral("1")) << 0;
    QTest::newRow("missing") << QJsonValue(QJsonValue::Undefined) << 0;
}

void TstRtAnalysisThread::familyCTempScale()
{
    QFETCH(QJsonValue, tempScale);
    QFETCH(int, tempType);
    WorkerRig rig(13, QSize(640, 480));
    const QVariant calibration = calibrationVariant(13, tempScale);
    rig.run([&] { rig.worker->delSendRtTempParam(calibration); });
    QCoreApplication::processEvents();
    QCOMPARE(rig.calibCount, 1);
    QCOMPARE(rig.savedTempType, tempType);
    QCOMPARE(rig.savedLens, 0);
}

// 102 and 2 both give range 1, while 101 and 5 give range 0. The family A tests depend on this
// when they pass 101 and 102 and expect files numbered 1 and 2.
void TstRtAnalysisThread::gearToTempType_data()
{
    QTest::addColumn<int>("gear");
    QTest::addColumn<int>("tempType");
    QTest::newRow("101") << 101 << 0;
    QTest::newRow("102") << 102 << 1;
    QTest::newRow("2") << 2 << 1;
    QTest::newRow("5") << 5 << 0;
}

void TstRtAnalysisThread::gearToTempType()
{
    QFETCH(int, gear);
    QFETCH(int, tempType);
    QCOMPARE(tempTypeOfGear(gear), tempType);
}

// Replaces edge detection with a stub that returns a chosen box, so the size check, the clipping
// and the split into jobs can be tested alone. The stub reads box by reference: assigning a new
// box changes the answer to the next request.
void TstRtAnalysisThread::smartOutline()
{
    WorkerRig rig(4, QSize(640, 512));
    QRectF box(600.0, 490.0, 9.5, 30.0);
    rig.run([&] {
        rig.worker->setIdealThreadCount(4);
        rig.worker->setSketchEdge(
            [&box](const uchar *, int, int, const QPolygonF &, QList<QPolygonF> *outlines, QRectF *bounds) {
                *outlines = { QPolygonF(box) };
                *bounds = box;
            });
        rig.worker->delSendPointsForZNMBCompute(QPolygonF({ QPointF(1, 1) }));
    });
    QCoreApplication::processEvents();
    // The box 9.5 wide is refused with the tip, and no outline follows.
    QCOMPARE(rig.tips, QStringList { QStringLiteral("智能描边创建失败") });

    // A box over the frame's corner: its matrix covers only the pixels inside the frame.
    box = QRectF(600.0, 490.0, 60.0, 40.0);
    int jobs = 0;
    rig.run([&] {
        rig.worker->delSendPointsForZNMBCompute(QPolygonF({ QPointF(1, 1) }));
        jobs = rig.worker->outlineJobCount();
    });
    // An ideal thread count of 4 gives 3 jobs.
    QCOMPARE(jobs, 3);
    QTRY_COMPARE_WITH_TIMEOUT(rig.outlineCount, 1, 5000);
    // The box would reach 660, 530 but ends at the last pixel, 639, 511, which leaves 39 x 21. The
    // matrix counts both end pixels, so it has 40 x 22 entries, all inside the box.
    QCOMPARE(rig.outlineRect, QRectF(600, 490, 39, 21));
    QCOMPARE(rig.outlineMatrix.size(), 40 * 22);
    QCOMPARE(rig.outlineMatrix.count(true), 40 * 22);
}

void TstRtAnalysisThread::smartOutlineBusyAndDestroyed()
{
    // An outline of many edges keeps the jobs running while the next request and the teardown come.
    QPolygonF many;
    // An ellipse around the frame's centre, from 20 to 620 across and from 6 to 506 down, so none
    // of it is clipped.
    for (int i = 0; i < 20000; ++i) {
        const double angle = 2.0 * M_PI * i / 20000.0;
        many << QPointF(320.0 + 300.0 * std::cos(angle), 256.0 + 250.0 * std::sin(angle));
    }
    // Held by pointer so that the test can destroy the rig at a chosen moment. many is declared
    // earlier and outlives it, as the stub refers to it.
    auto rig = std::make_unique<WorkerRig>(4, QSize(640, 512));
    bool busyRefused = false;
    rig->run([&] {
        rig->worker->setIdealThreadCount(3);
        rig->worker->setSketchEdge(
            [&many](const uchar *, int, int, const QPolygonF &, QList<QPolygonF> *outlines, QRectF *bounds) {
                *outlines = { many };
                *bounds = many.boundingRect();
            });
        // Both requests go in one call, so no turn of the worker's event loop lies between them
        // and the second meets the first one's jobs; it is refused with the tip checked below.
        rig->worker->delSendPointsForZNMBCompute(QPolygonF());
        rig->worker->delSendPointsForZNMBCompute(QPolygonF());
    });
    QCoreApplication::processEvents();
    busyRefused = rig->tips.contains(QStringLiteral("上个智能描边工具正在创建中..."));
    QVERIFY(busyRefused);
    rig->run([&] { rig->worker->delSendPointsForZNMBCompute(QPolygonF()); });
    rig.reset(); // the worker waits for its jobs before the matrix goes
}

// Finds out which picture edge detection is given by recording it in a stub. The stub returns no
// outline, so no tool comes of it.
void TstRtAnalysisThread::outlineReadsPreparedPicture()
{
    const QSize sensor(160, 120);
    WorkerRig rig(4, sensor);
    QByteArray seen;
    rig.run([&] {
        rig.worker->setSketchEdge(
            [&seen](const uchar *picture, int width, int height, const QPolygonF &, QList<QPolygonF> *, QRectF *) {
                // Makes a deep copy, as the pointer is only good for the duration of the call. The
                // write happens on the worker's thread while run blocks this one.
                seen = QByteArray(reinterpret_cast<const char *>(picture), width * height);
            });
    });
    const auto outline = [&] {
        rig.run([&] { rig.worker->delSendPointsForZNMBCompute(QPolygonF({ QPointF(1, 1) })); });
        QCoreApplication::processEvents();
    };

    // The balanced picture, not the frame handed on.
    rig.run([&] { rig.worker->setIsOpenIrEdgeAndTWB(false, true); });
    rig.sendY8(y8Frame(sensor));
    QByteArray balanced = rig.lastY8;
    auto *bytes = reinterpret_cast<uchar *>(balanced.data());
    // Balances the copy in place, which gives the picture the worker should have prepared from the
    // same repaired frame.
    RtAlignAlgorithmObj::instance().imageTWB(bytes, sensor.width(), sensor.height(), bytes);
    outline();
    QCOMPARE(seen, balanced);
    // Guards the check above: if the balance changed nothing, it could not tell the two pictures
    // apart.
    QVERIFY(seen != rig.lastY8);

    // Without the balance, the repaired frame as it was coloured and handed on.
    rig.run([&] { rig.worker->setIsOpenIrEdgeAndTWB(false, false); });
    rig.sendY8(y8Frame(sensor));
    outline();
    QCOMPARE(seen, rig.lastY8);

    // A larger sensor before its first frame: a picture of its size, not the old frame.
    rig.run([&] { rig.worker->resetForDevice(QSize(640, 512), QString()); });
    rig.sendY8(y8Frame(sensor)); // the old size, dropped
    outline();
    // Only the size is checked, since no frame of the new sensor has arrived to compare with.
    QCOMPARE(seen.size(), 640 * 512);
}

// A Y8 frame must match the sensor exactly, so one byte less and one byte more are both dropped; a
// Y16 frame is dropped when it is a byte short. Each drop is counted, sends nothing and leaves
// neither busy flag set.
void TstRtAnalysisThread::wrongSizesDropped()
{
    const QSize sensor(640, 512);
    WorkerRig rig(4, sensor);
    rig.sendY8(QByteArray(640 * 512 - 1, '\1'));
    rig.sendY8(QByteArray(640 * 512 + 1, '\1'));
    rig.sendY16(QByteArray(2 * 640 * 512 - 1, '\1'), 30.0f, 25.0f);
    int dropped = 0;
    rig.run([&] { dropped = rig.worker->droppedFrameCount(); });
    QCOMPARE(dropped, 3);
    QCOMPARE(rig.imageCount, 0);
    QCOMPARE(rig.frameCount, 0);
    QVERIFY(!rig.worker->isY8Busy());
    QVERIFY(!rig.worker->isY16Busy());

    // Family A has no registry size: a worker reset without a size drops everything.
    WorkerRig sizeless(16, QSize());
    // An empty array has exactly the zero bytes an empty sensor would need, so the size comparison
    // alone would let it through.
    sizeless.sendY8(QByteArray());
    sizeless.sendY16(QByteArray(100, '\0'), 30.0f, 25.0f);
    QCOMPARE(sizeless.imageCount, 0);
    QCOMPARE(sizeless.frameCount, 0);
}

// Lets the worker process 60 pairs of frames while this thread reads its answers and changes its
// parameters, so that the sharing of frames, results and record is exercised under load.
void TstRtAnalysisThread::continuousRunReadFromGuiThread()
{
    const QSize sensor(640, 480);
    WorkerRig rig(13, sensor);
    const QVariant calibration = calibrationVariant(13);
    rig.run([&] { rig.worker->delSendRtTempParam(calibration); });
    const QByteArray y16 = y16Frame(sensor, 5);
    const QByteArray y8 = y8Frame(sensor);
    constexpr int kFrames = 60;
    for (int i = 0; i < kFrames; ++i) {
        // post returns before the lambda runs, so the two arrays are captured by value; they are
        // implicitly shared, so no pixels are copied.
        rig.post([&rig, y16, y8] {
            rig.worker->delSendIrTempY16Data(y16, 30.0f, 25.0f);
            rig.worker->delSendIrY8Data(y8);
        });
    }
    double sum = 0.0;
    int reads = 0;
    // The limit on reads ends the loop even if frames stop coming; the timed checks after it then
    // report the failure.
    while (rig.frameCount < kFrames && reads < 100000) {
        QCoreApplication::processEvents();
        if (!rig.lastFrame.isNull())
            sum += double(rig.lastFrame.valueAt(reads % 640, reads % 480));
        sum += rig.info.gMaxTemp + rig.info.frameMinTemp + rig.lastSnapshot.realFpaTemp;
        // The samples of the results held here; the worker reuses their lists once they are dropped.
        for (const SendTempToolResult &result : qAsConst(rig.lastResults))
            sum += result.tempDatas.isEmpty() ? 0.0 : double(result.tempDatas.last().x);
        // Written while the worker may be reading the record: emissivity moves between 0.90 and
        // 0.94, and the tool's width between 20 and 26.
        rig.info.emissivity = 0.9 + 0.01 * (reads % 5);
        rig.info.setTempTool(QStringLiteral("R1"), tool(2, 1, QPolygonF(QRectF(10, 10, 20 + reads % 7, 20))));
        sum += rig.info.tempToolInfos().size();
        ++reads;
    }
    QTRY_COMPARE_WITH_TIMEOUT(rig.frameCount, kFrames, 20000);
    // Using every value read in a checked sum keeps the reads from being optimised away and
    // catches a NaN or an infinity among them.
    QVERIFY(std::isfinite(sum));
    QTRY_COMPARE_WITH_TIMEOUT(rig.imageCount, kFrames, 5000);
}

QTEST_MAIN(TstRtAnalysisThread)
#include "tst_rtanalysisthread.moc"
