/*
 * Drives the analysis worker on its own thread through AnalysisWorkerRig and compares what it
 * publishes with values computed directly here. Pictures are checked against renderGrayToRgb(),
 * temperatures against grayFrameToTemps() followed by correctFrameTemps(), both fed from a
 * snapshot of the shared state. A test usually sizes the frame with prepare(), sets spies on the
 * relay and then queues calls. When run() returns, the worker has finished the call, but its
 * signals reach the spies only after this thread has processed events, hence the QTRY macros and
 * wait() calls.
 */
#include "analysisworkerrig.h"

#include "base/devicefamily.h"
#include "base/units.h"
#include "colorpalette/graytorgb.h"
#include "colorpalette/paletterenderparam.h"
#include "colorpalette/palettestrips.h"
#include "colorpalette/superresmodelfiles.h"
#include "colorpalette/superresolutionobj.h"
#include "measurecore/analysisimginfo.h"
#include "tempcalc/atmosphere.h"
#include "tempcalc/grayframe.h"
#include "tempcalc/tempcalibparams.h"

#include "../filemodel/filemodelfixtures.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <vector>

namespace {

constexpr int kFamilyB = 4; // 640 x 512
constexpr int kFamilyC = 13; // 640 x 480
constexpr int kFamilyS = 19; // 90 x 120
// Belongs to none of the families, so frames of this type are not converted. prepare() is given an
// explicit size with it.
constexpr int kNoFamily = 30;
// Upper limit in milliseconds for a signal to arrive; a passing test goes on as soon as it is
// there.
constexpr int kWait = 5000;

// The picture the renderer makes of bytes with the state's parameters.
QImage renderedWith(const QByteArray &bytes, int width, int height, const AnalysisImgInfo &state, const QImage &strip)
{
    // The gray and temperature limits are read from the state, where the worker puts them while it
    // processes a picture. The snapshot must therefore be taken after that picture; an older one
    // would hold the limits of the previous picture.
    PaletteRenderParam param;
    param.paletteId = state.colorPaletteId();
    param.isothermMode = state.isothermMode();
    param.flipPalette = state.isFlipColorPalette();
    // The pairing is crossed by name: the high end takes seekDown() and the low end takes
    // seekUp().
    param.seekHigh = state.seekDown();
    param.seekLow = state.seekUp();
    param.maxTemp = state.absMaxTemp();
    param.minTemp = state.absMinTemp();
    param.minGray = state.minTempGray();
    param.maxGray = state.maxTempGray();
    return renderGrayToRgb(reinterpret_cast<const uchar *>(bytes.constData()), std::size_t(bytes.size()), width, height,
                           param, strip, whiteHotPaletteImage(colorPaletteImageCache()));
}

// The spy must have recorded at least one signal, as last() may not be called on an empty list.
QImage lastImage(const QSignalSpy &spy)
{
    return spy.last().at(0).value<QImage>();
}

// The tests hand this calibration to the worker and convertedDirectly() uses it too, so both sides
// compute from the same parameters.
TempCalibParams calibration(int devType)
{
    TempCalibParams params;
    params.fillFromAdjustParam(devType, Fixtures::calibrationRecord());
    return params;
}

// What the engine and the correction give for the raw frame with the state's parameters.
std::vector<float> convertedDirectly(const QByteArray &raw, int width, int height, const AnalysisImgInfo &state,
                                     float fpa = 20.0f)
{
    const int count = width * height;
    std::vector<float> values(static_cast<std::size_t>(count));
    const auto *bytes = reinterpret_cast<const uchar *>(raw.constData());
    // Counts are stored low byte first: the bytes 70 17 give 0x1770 = 6000.
    for (int i = 0; i < count; ++i)
        values[std::size_t(i)] = float(bytes[2 * i] | (bytes[2 * i + 1] << 8));
    TempCalibParams params = calibration(state.devType());
    // Has to match what the worker was told. familyCBlocks() sends 31.5 with its block and passes
    // the same here, while familyBEmitsInOrder() sends none and uses the default of 20.
    params.setRealFpaTemp(fpa);
    std::vector<float> first(values.size());
    std::vector<float> out(values.size());
    // Two stages: the first turns counts into temperatures without knowing the emissivity, the
    // second applies it. A change of emissivity alone therefore affects the second stage.
    grayFrameToTemps(params, values.data(), width, height, first.data(), state.devType(), state.reflexTemp(),
                     state.tempEnv(), state.tempAir(), state.humidity(), state.distance(), state.airTrans());
    correctFrameTemps(params, width, height, first.data(), out.data(), state.devType(), state.emissivity(),
                      state.reflexTemp(), state.tempAir(), state.humidity(), state.tempEnv());
    return out;
}

// Compares for exact equality, without a tolerance; a NaN on either side fails. The size is
// checked first because std::equal reads as many floats from the frame as values holds.
bool sameValues(const TemperatureFrame &frame, const std::vector<float> &values)
{
    return !frame.isNull() && std::size_t(frame.width() * frame.height()) == values.size()
        && std::equal(values.begin(), values.end(), frame.data());
}

// The time stamp 77 is a marker that familyBEmitsInOrder() looks for in the tool's result.
SendTempToolInfo rectTool(const QRect &rect)
{
    SendTempToolInfo tool;
    tool.toolType = ToolRect;
    tool.toolIndex = 1;
    tool.polygon = QPolygonF(QRectF(rect));
    tool.timestamp = 77;
    return tool;
}

} // namespace

// Each test builds a rig of its own, so the worker, its shared state and its thread start anew
// every time.
class TestAnalysisThread : public QObject {
    Q_OBJECT

private:
    // A worker whose state has the device type and whose frame has its sensor size.
    void prepare(AnalysisWorkerRig &rig, int devType, QSize size = {})
    {
        rig.info.update([&](AnalysisImgInfo &info) { info.setDevType(devType); });
        // Without a size the sensor size of the device type is used. Tests that check pixels by
        // hand pass a small one instead.
        if (size.isEmpty())
            size = irSize(devType);
        // The answer is carried out of the call and checked on the test's thread; setFrameSize()
        // returns false for a size it refuses, as sizesAreChecked() shows.
        bool sized = false;
        rig.run([&] { sized = rig.worker->setFrameSize(size.width(), size.height()); });
        QVERIFY(sized);
    }

private slots:
    // The super-resolution model ships beside the executable; the library loads it on first use.
    void initTestCase()
    {
        // Comes first, so that locations taken from QStandardPaths are the test ones before a
        // folder is removed recursively below.
        QStandardPaths::setTestModeEnabled(true);
        const QString source
            = QDir::cleanPath(qEnvironmentVariable("THERMAL_TEST_DATA") + QStringLiteral("/../../resources/models"));
        const QString shipped = shippedModelDir();
        QVERIFY(QDir().mkpath(shipped));
        for (const QString &name :
             { QStringLiteral("/sr_x2_ec24_640x.bin"), QStringLiteral("/sr_x2_ec24_640x.param.bin") }) {
            // QFile::copy() refuses to overwrite, so a copy left by an earlier run would make it
            // fail.
            QFile::remove(shipped + name);
            QVERIFY(QFile::copy(source + name, shipped + name));
        }
        // Clears a model installed by an earlier run, which leaves the files just copied as the
        // starting point.
        QDir(installedModelDir()).removeRecursively();
    }

    // The input is 200, 100, 30, 0. Contrast 100 multiplies by 1.5, giving 300 held at 255, then
    // 150, 45 and 0. Brightness 0 subtracts 50, giving 150 and 50, while 30 and 0 stop at 0. The
    // value 50 changes nothing in either. The length 4 is passed because the data contains a zero
    // byte, which would otherwise end the array early.
    void brightnessAndContrast_data()
    {
        QTest::addColumn<int>("brightness");
        QTest::addColumn<int>("contrast");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("unchanged") << 50 << 50 << QByteArray("\xc8\x64\x1e\x00", 4);
        QTest::newRow("contrast 100") << 50 << 100 << QByteArray("\xff\x96\x2d\x00", 4);
        QTest::newRow("brightness 0") << 0 << 50 << QByteArray("\x96\x32\x00\x00", 4);
    }

    void brightnessAndContrast()
    {
        QFETCH(int, brightness);
        QFETCH(int, contrast);
        QFETCH(QByteArray, expected);
        AnalysisWorkerRig rig;
        prepare(rig, kFamilyB, QSize(2, 2));
        rig.info.update([](AnalysisImgInfo &info) { info.setColorPaletteId(PaletteIron); });
        QSignalSpy images(&rig.relay, &WorkerSignals::updateIrImage);
        const QByteArray picture("\xc8\x64\x1e\x00", 4); // 200, 100, 30, 0
        rig.run([&] {
            rig.worker->delSendIrY8Data(picture);
            rig.worker->setBrightness(brightness);
            rig.worker->setContrast(contrast);
        });
        // Three calls, three pictures: the worker renders after the frame, after the brightness
        // and after the contrast, even in the row where the values leave the picture as it was.
        QTRY_COMPARE_WITH_TIMEOUT(images.count(), 3, kWait);
        const AnalysisImgInfo state = rig.info.snapshot();
        // The comparison goes through uchar because char may be signed; 200 would then count as
        // -56 and lose against 100.
        QCOMPARE(state.maxTempGray(), uchar(*std::max_element(expected.begin(), expected.end(), [](char a, char b) {
                     return uchar(a) < uchar(b);
                 })));
        QCOMPARE(state.minTempGray(), uchar(0));
        QCOMPARE(lastImage(images),
                 renderedWith(expected, 2, 2, state, colorPaletteImage(colorPaletteImageCache(), 3)));
    }

    // Without a picture the new brightness is kept in the state for later, but nothing is
    // rendered. The gray limits stay at maximum 0 and minimum 255, an empty range.
    void nothingToAdjust()
    {
        AnalysisWorkerRig rig;
        QSignalSpy images(&rig.relay, &WorkerSignals::updateIrImage);
        rig.run([&] { rig.worker->setBrightness(70); });
        const AnalysisImgInfo state = rig.info.snapshot();
        QCOMPARE(state.brightness(), 70);
        QCOMPARE(state.maxTempGray(), uchar(0));
        QCOMPARE(state.minTempGray(), uchar(255));
        QCOMPARE(images.count(), 0);
    }

    void paletteStrips()
    {
        AnalysisWorkerRig rig;
        prepare(rig, kFamilyB, QSize(16, 16));
        // Holds every gray value once, so a difference anywhere in the palette strip shows up in
        // the rendered picture.
        QByteArray picture(256, 0);
        for (int i = 0; i < 256; ++i)
            picture[i] = char(i);
        QSignalSpy images(&rig.relay, &WorkerSignals::updateIrImage);
        rig.run([&] {
            // setPicture() stores the picture without rendering it; the single image awaited below
            // comes from the palette change. As no strip has been stored for palette 11 yet, it is
            // drawn with strip 0.
            rig.worker->setPicture(picture);
            rig.worker->colorPaletteIdChanged(11);
        });
        QTRY_COMPARE_WITH_TIMEOUT(images.count(), 1, kWait);
        ColorPaletteImageCache &cache = colorPaletteImageCache();
        QCOMPARE(lastImage(images), renderedWith(picture, 16, 16, rig.info.snapshot(), colorPaletteImage(cache, 0)));

        // A strip stored for another palette does not re-render.
        const QImage lava = colorPaletteImage(cache, PaletteLava);
        rig.run([&] {
            rig.worker->colorPaletteIdChanged(PaletteIron);
            rig.worker->delCustomColorPaletteImgChange(11, lava);
        });
        // The second image belongs to the change to PaletteIron, not to the strip stored after it.
        QTRY_COMPARE_WITH_TIMEOUT(images.count(), 2, kWait);
        // A signal that must not come cannot be waited for. The worker has already finished, so
        // this short wait gives a queued extra image the chance to arrive and be counted.
        QTest::qWait(50);
        QCOMPARE(images.count(), 2);

        // Selected again, palette 11 shows the stored strip turned upside down.
        rig.run([&] { rig.worker->colorPaletteIdChanged(11); });
        QTRY_COMPARE_WITH_TIMEOUT(images.count(), 3, kWait);
        QCOMPARE(lastImage(images), renderedWith(picture, 16, 16, rig.info.snapshot(), lava.mirrored(false, true)));

        // The same inversion again does not re-render; a change does.
        rig.run([&] {
            rig.worker->flipColorPaletteStateChanged(false);
            rig.worker->flipColorPaletteStateChanged(true);
        });
        QTRY_COMPARE_WITH_TIMEOUT(images.count(), 4, kWait);
        QTest::qWait(50);
        QCOMPARE(images.count(), 4);
    }

    void enhancementOrder()
    {
        constexpr int w = 64;
        constexpr int h = 48;
        QByteArray picture(w * h, 0);
        // Gradients in both directions with a checkerboard of 8-pixel fields, 60 levels apart,
        // give the filters edges to work on.
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x)
                picture[y * w + x] = char((x * 3 + y * 2 + ((x / 8 + y / 8) % 2) * 60) & 0xff);
        }
        // Four times the picture, since super-resolution doubles both sides within the same
        // buffer: 64 x 48 = 3072 bytes become 128 x 96 = 12288.
        std::vector<uchar> direct(std::size_t(w * h * 4));
        std::copy(picture.begin(), picture.end(), direct.begin());
        SuperResolutionObj &algorithms = SuperResolutionObj::instance();
        // The order the worker has to keep: imageTWB(), then imageIREdge(), then super-resolution
        // on the result. Each step reads and overwrites the same buffer, so swapping two of them
        // would change the expected picture.
        algorithms.imageTWB(direct.data(), w, h, direct.data());
        algorithms.imageIREdge(direct.data(), w, h, direct.data(), 6);
        int outWidth = 0;
        int outHeight = 0;
        algorithms.imageSuperRes(direct.data(), w, h, direct.data(), &outWidth, &outHeight);
        QCOMPARE(QSize(outWidth, outHeight), QSize(2 * w, 2 * h));

        AnalysisWorkerRig rig;
        prepare(rig, kFamilyB, QSize(w, h));
        QSignalSpy images(&rig.relay, &WorkerSignals::updateIrImage);
        rig.run([&] {
            // Neither these switches nor setPicture() renders here; setIsOpenSuper() does. The one
            // image awaited therefore contains all three steps.
            rig.worker->setIsOpenIrEdgeAndTWB(true, true);
            rig.worker->setPicture(picture);
            rig.worker->setIsOpenSuper(true);
        });
        QTRY_COMPARE_WITH_TIMEOUT(images.count(), 1, kWait);
        const QByteArray expected(reinterpret_cast<const char *>(direct.data()), outWidth * outHeight);
        const AnalysisImgInfo state = rig.info.snapshot();
        QCOMPARE(lastImage(images).size(), QSize(2 * w, 2 * h));
        QCOMPARE(lastImage(images),
                 renderedWith(expected, outWidth, outHeight, state, colorPaletteImage(colorPaletteImageCache(), 3)));
    }

    void sizesAreChecked()
    {
        AnalysisWorkerRig rig;
        // These start as true, so a call that was never made cannot pass for a refusal.
        bool tooWide = true, tooHigh = true, picture = true, raw = true, temps = true;
        rig.run([&] {
            // Each size goes just one pixel past 1280 x 1024, in one direction at a time.
            tooWide = rig.worker->setFrameSize(1281, 1024);
            tooHigh = rig.worker->setFrameSize(1280, 1025);
            QVERIFY(rig.worker->setFrameSize(4, 4));
            // A 4 x 4 frame takes 16 gray bytes, 32 raw bytes and 16 temperatures, so every count
            // here is off by one. setRawFrame() refuses the surplus byte, whereas
            // delSendIrTempY16Data() ignores one, as familyCBlocks() shows.
            picture = rig.worker->setPicture(QByteArray(15, 1));
            raw = rig.worker->setRawFrame(QByteArray(33, 1));
            const float values[15] = {};
            temps = rig.worker->setFrameTemperatures(values, 15, 0.95f);
        });
        QVERIFY(!tooWide && !tooHigh && !picture && !raw && !temps);
        QVERIFY(rig.worker->temperatureFrame().isNull());
    }

    void familyBEmitsInOrder()
    {
        AnalysisWorkerRig rig;
        prepare(rig, kFamilyB);
        rig.info.update([](AnalysisImgInfo &info) {
            info.setEmissivity(0.9f);
            info.setDistance(3.0f);
        });
        const QByteArray raw = Fixtures::rawFrame(640, 512, 6000, 100, 50, 9000);
        rig.run([&] {
            // Only the input is set here; conversion and signals follow with updateTempFrame(),
            // after the slots below have been connected.
            rig.worker->setCalibParams(calibration(kFamilyB));
            QVERIFY(rig.worker->setRawFrame(raw));
        });

        // The slots below write to these variables without a lock: relay and this test live on the
        // same thread, so the slots run here while events are processed.
        QStringList order;
        TemperatureFrame published;
        QPoint maxPos;
        float ems = 0.0f;
        QVector<SendTempToolResult> results;
        connect(&rig.relay, &WorkerSignals::updateTempData, this, [&](const TemperatureFrame &frame) {
            order << QStringLiteral("data");
            published = frame;
        });
        connect(&rig.relay, &WorkerSignals::updateGlobalTemps, this,
                [&](QPoint max, QPoint, double, double, double, double, qlonglong) {
                    order << QStringLiteral("global");
                    maxPos = max;
                });
        connect(&rig.relay, &WorkerSignals::allTempsReady, this, [&](const QVector<SendTempToolResult> &all, float e) {
            order << QStringLiteral("all");
            results = all;
            ems = e;
        });
        // The rectangle surrounds the hot pixel (100, 50), so the tool and the whole frame must
        // report the same maximum position.
        rig.post([&] { rig.worker->updateTempFrame({ rectTool(QRect(90, 40, 20, 20)) }, 5); });
        QTRY_COMPARE_WITH_TIMEOUT(order.size(), 3, kWait);
        QCOMPARE(order, QStringList({ QStringLiteral("data"), QStringLiteral("global"), QStringLiteral("all") }));
        QCOMPARE(ems, 0.9f);
        QCOMPARE(maxPos, QPoint(100, 50));
        QVERIFY(sameValues(published, convertedDirectly(raw, 640, 512, rig.info.snapshot())));
        // Compares addresses, not values: the frame sent with the signal and the one the worker
        // hands out share a single buffer.
        QCOMPARE(rig.worker->temperatureFrame().data(), published.data());
        QCOMPARE(results.size(), 1);
        QCOMPARE(results[0].maxPos, QPoint(100, 50));
        const AnalysisImgInfo state = rig.info.snapshot();
        // The raw frame is uniform apart from the hot pixel, so any other pixel, here (0, 0),
        // holds the minimum.
        QCOMPARE(float(state.gMaxTemp()), published.valueAt(100, 50));
        QCOMPARE(float(state.absMinTemp()), published.valueAt(0, 0));

        // One tool on the same frame, corrected with the tool's own emissivity.
        QSignalSpy single(&rig.relay, &WorkerSignals::resultReady);
        SendTempToolInfo tool = rectTool(QRect(90, 40, 20, 20));
        // The same emissivity as in the state, so the single tool must arrive at the maximum found
        // for it in the full update.
        tool.ems = 0.9f;
        // The tool is captured by value because post() returns before the worker has run the call.
        rig.post([&, tool] { rig.worker->temperatureCalculate(tool); });
        QVERIFY(single.wait(kWait));
        QCOMPARE(single.last().at(3).toPoint(), QPoint(100, 50));
        QCOMPARE(single.last().at(4).toFloat(), results[0].max);
        QCOMPARE(single.last().at(8).toLongLong(), 77LL);
    }

    void familySEmissivity()
    {
        AnalysisWorkerRig rig;
        prepare(rig, kFamilyS);
        std::vector<float> values(90 * 120);
        // Values from 20 to 20 + 96 * 0.37 = 55.52. The period of 97 does not divide the width of
        // 90, so neighbouring rows differ and a shifted row would be noticed.
        for (std::size_t i = 0; i < values.size(); ++i)
            values[i] = 20.0f + float(i % 97) * 0.37f;
        // The last argument is the emissivity these temperatures were taken with; the worker
        // rescales from it when the state holds another one.
        rig.run([&] { QVERIFY(rig.worker->setFrameTemperatures(values.data(), int(values.size()), 0.95f)); });
        QSignalSpy ready(&rig.relay, &WorkerSignals::allTempsReady);

        // Changes the emissivity in the state, has the frame updated and returns the result. The
        // update answers with allTempsReady even without tools; if it does not come in time, the
        // null frame makes the callers' checks fail.
        auto withEmissivity = [&](float ems) {
            rig.info.update([&](AnalysisImgInfo &info) { info.setEmissivity(ems); });
            rig.post([&] { rig.worker->updateTempFrame({}, 0); });
            if (!ready.wait(kWait))
                return TemperatureFrame();
            return rig.worker->temperatureFrame();
        };
        QVERIFY(sameValues(withEmissivity(0.95f), values));
        // Going from 0.95 to 0.9 multiplies by sqrt(0.95) / sqrt(0.9), about 1.0274, so 20 becomes
        // about 20.55.
        const TemperatureFrame scaled = withEmissivity(0.9f);
        QVERIFY(!scaled.isNull());
        for (std::size_t i = 0; i < values.size(); i += 101)
            QCOMPARE(scaled.data()[i], values[i] * std::sqrt(0.95f) / std::sqrt(0.9f));
        const TemperatureFrame back = withEmissivity(0.95f);
        QVERIFY(!back.isNull());
        // The first frame at 0.95 had to match exactly, but the way back from 0.9 may round. The
        // limit is relative: 0.0002 at a temperature of 20.
        for (std::size_t i = 0; i < values.size(); ++i)
            QVERIFY(std::abs(back.data()[i] - values[i]) <= 1e-5f * values[i]);
        // The first frame, still held here, was never written over.
        QCOMPARE(scaled.data()[500], values[500] * std::sqrt(0.95f) / std::sqrt(0.9f));
    }

    void familyCBlocks()
    {
        AnalysisWorkerRig rig;
        prepare(rig, kFamilyC);
        const QDateTime shot(QDate(2024, 3, 1), QTime(10, 0, 0), Qt::LocalTime);
        // The shot time is the base of the frame's time stamp, so it has to be in the state before
        // the block arrives.
        rig.info.update([&](AnalysisImgInfo &info) { info.setShotTime(shot); });
        rig.run([&] { rig.worker->setCalibParams(calibration(kFamilyC)); });
        QSignalSpy fpa(&rig.relay, &WorkerSignals::toSaveRealFPA);
        QSignalSpy ui(&rig.relay, &WorkerSignals::toUpdateUi);
        QSignalSpy images(&rig.relay, &WorkerSignals::updateIrImage);
        QSignalSpy data(&rig.relay, &WorkerSignals::updateTempData);

        // An odd byte count: the complete pairs are the frame, the last byte is ignored.
        const QByteArray raw = Fixtures::rawFrame(640, 480, 5000, 320, 240, 8000);
        // Along with the bytes go the focal-plane temperature 31.5 and the position 2.25 in
        // seconds.
        rig.post([&] { rig.worker->delSendIrTempY16Data(raw + char(0x7f), 31.5f, 2.25); });
        QVERIFY(ui.wait(kWait));
        QCOMPARE(fpa.count(), 1);
        QCOMPARE(fpa.last().at(0).toFloat(), 31.5f);
        // The stamp is the shot time plus the position: 2.25 s adds 2250 ms.
        const qint64 frameTime = msecsSinceEpochLocal(shot) + 2250;
        QCOMPARE(ui.last().at(0).toInt(), 0);
        QCOMPARE(ui.last().at(1).toLongLong(), frameTime);
        // This path reports a new frame through toUpdateUi; updateTempData belongs to
        // updateTempFrame().
        QCOMPARE(data.count(), 0);
        const AnalysisImgInfo state = rig.info.snapshot();
        const TemperatureFrame frame = rig.worker->temperatureFrame();
        // Fails if the worker converts with any focal-plane temperature other than the one sent
        // with this block.
        QVERIFY(sameValues(frame, convertedDirectly(raw, 640, 480, state, 31.5f)));
        QCOMPARE(state.frameTimeStamp(), frameTime);
        QCOMPARE(QPoint(state.maxX(), state.maxY()), QPoint(320, 240));
        QCOMPARE(float(state.gMaxTemp()), frame.valueAt(320, 240));

        // A short block is dropped: nothing is converted or emitted.
        rig.run([&] { rig.worker->delSendIrTempY16Data(raw.left(raw.size() - 2), 40.0f, 3.0); });
        // Gives a wrongly sent toUpdateUi time to arrive before the count is compared.
        QTest::qWait(50);
        QCOMPARE(ui.count(), 1);
        // The same address as before means the dropped block, one pixel short, neither replaced
        // the frame nor led to a new one.
        QCOMPARE(rig.worker->temperatureFrame().data(), frame.data());
        QCOMPARE(images.count(), 0); // no 8-bit frame yet
    }

    // Shows how the three calculations differ for a type that cannot be converted:
    // updateTempFrame() stays silent, while allTemperatureCalculate() and temperatureCalculate()
    // still answer, with placeholder values a receiver has to recognise.
    void deviceTypeOfNoFamily()
    {
        AnalysisWorkerRig rig;
        prepare(rig, kNoFamily, QSize(8, 8));
        QSignalSpy data(&rig.relay, &WorkerSignals::updateTempData);
        QSignalSpy global(&rig.relay, &WorkerSignals::updateGlobalTemps);
        QSignalSpy ready(&rig.relay, &WorkerSignals::allTempsReady);
        QSignalSpy single(&rig.relay, &WorkerSignals::resultReady);
        rig.run([&] { rig.worker->updateTempFrame({ rectTool(QRect(1, 1, 3, 3)) }, 9); });
        QTest::qWait(50);
        QCOMPARE(data.count() + global.count() + ready.count(), 0);

        rig.post([&] { rig.worker->allTemperatureCalculate({ rectTool(QRect(1, 1, 3, 3)) }, 9); });
        QVERIFY(ready.wait(kWait));
        QCOMPARE(global.count(), 1);
        QCOMPARE(global.last().at(0).toPoint(), QPoint(0, 0));
        // Arguments 2 to 5 are the maximum, minimum, center and average temperature.
        for (int i = 2; i < 6; ++i)
            QVERIFY(std::isnan(global.last().at(i).toDouble()));
        QVERIFY(ready.last().at(0).value<QVector<SendTempToolResult>>().isEmpty());
        // An emissivity of -1 goes with an answer that has no tool results; restorShieldMatrix()
        // replies in the same way.
        QCOMPARE(ready.last().at(1).toFloat(), -1.0f);

        rig.post([&] { rig.worker->temperatureCalculate(rectTool(QRect(1, 1, 3, 3))); });
        QVERIFY(single.wait(kWait));
        const QList<QVariant> result = single.last();
        // With no pixel to look at, the position stays at (-1, -1) and the maximum of -1000 lies
        // below the minimum of 10000, an order no measured area can produce.
        QCOMPARE(result.at(2).toPoint(), QPoint(-1, -1));
        QCOMPARE(result.at(4).toFloat(), -1000.0f);
        QCOMPARE(result.at(5).toFloat(), 10000.0f);
        QVERIFY(std::isnan(result.at(6).toFloat()));
        QVERIFY(result.at(7).value<QVector<STempDataStruct>>().isEmpty());
    }

    void shields()
    {
        AnalysisWorkerRig rig;
        prepare(rig, kFamilyB, QSize(64, 48));
        // Turns the set entries of the mask into points, row by row: index 1290 in a frame 64 wide
        // is (10, 20), as 1290 = 20 * 64 + 10.
        auto marked = [&] {
            QVector<QPoint> points;
            const QVector<uchar> mask = rig.worker->shieldMatrix();
            for (int i = 0; i < mask.size(); ++i) {
                if (mask[i])
                    points << QPoint(i % 64, i / 64);
            }
            return points;
        };
        // Both corners are included, and the points come in the same row order as from marked(),
        // so the two lists can be compared directly.
        auto block = [](int x0, int y0, int x1, int y1) {
            QVector<QPoint> points;
            for (int y = y0; y <= y1; ++y) {
                for (int x = x0; x <= x1; ++x)
                    points << QPoint(x, y);
            }
            return points;
        };
        // A shield reaches one pixel further than the QRect itself: x runs from 10 to 10 + 5 and y
        // from 20 to 20 + 3, which marks 6 x 4 = 24 pixels.
        rig.run([&] { rig.worker->updateRedackShieldMatrix(QStringLiteral("S1"), QRect(10, 20, 5, 3)); });
        QCOMPARE(rig.worker->shieldMatrix().size(), 64 * 48);
        QCOMPARE(marked(), block(10, 20, 15, 23));

        // Moved: nothing of the old place stays. Beyond the frame: clipped at its edge.
        rig.run([&] { rig.worker->updateRedackShieldMatrix(QStringLiteral("S1"), QRect(60, 45, 10, 10)); });
        QCOMPARE(marked(), block(60, 45, 63, 47));

        // A new name with an invalid rectangle marks nothing; an invalid rectangle removes a known name.
        rig.run([&] { rig.worker->updateRedackShieldMatrix(QStringLiteral("S2"), QRect(5, 5, -3, 2)); });
        QCOMPARE(marked(), block(60, 45, 63, 47));
        // The same call that places a shield also removes it, when the rectangle is invalid and
        // the name is known.
        rig.run([&] { rig.worker->updateRedackShieldMatrix(QStringLiteral("S1"), QRect(1, 1, -1, -1)); });
        QVERIFY(marked().isEmpty());

        // Forgetting the shields answers with the whole-frame values and no tool.
        rig.run([&] { rig.worker->updateRedackShieldMatrix(QStringLiteral("S3"), QRect(0, 0, 3, 3)); });
        QSignalSpy ready(&rig.relay, &WorkerSignals::allTempsReady);
        rig.post([&] { rig.worker->restorShieldMatrix(); });
        QVERIFY(ready.wait(kWait));
        QVERIFY(ready.last().at(0).value<QVector<SendTempToolResult>>().isEmpty());
        QCOMPARE(ready.last().at(1).toFloat(), -1.0f);
        QVERIFY(marked().isEmpty());
    }

    void frameIntervalOfRecording()
    {
        AnalysisWorkerRig rig;
        // No record offsets are in the state yet, so the interval is 1 second and the length is
        // the 3 seconds passed in.
        rig.run([&] { rig.worker->calculateTempFrameInterval(3.0); });
        QCOMPARE(rig.info.snapshot().frameInterval(), 1.0);
        QCOMPARE(rig.info.snapshot().durationMs(), qint64(3000));

        // Only the number of offsets matters here, so they may all be 0: 10 seconds over 250
        // records give 0.04 seconds per frame.
        rig.info.update([](AnalysisImgInfo &info) { info.setFrameJsonOffsets(QVector<qint64>(250)); });
        rig.run([&] { rig.worker->calculateTempFrameInterval(10.0); });
        QCOMPARE(rig.info.snapshot().frameInterval(), 0.04);
        QCOMPARE(rig.info.snapshot().durationMs(), qint64(10000));
    }

    void closesTheRecordingFile()
    {
        QTemporaryDir dir;
        auto *file = new QFile(dir.filePath(QStringLiteral("a.ktr")));
        QVERIFY(file->open(QIODevice::WriteOnly));
        QPointer<QFile> watched(file);
        AnalysisWorkerRig rig;
        // A QObject has to be deleted on the thread it belongs to, and moveToThread() must be
        // called from its present thread, so the file is handed over before the worker gets it.
        file->moveToThread(&rig.thread);
        rig.run([&] {
            rig.worker->setKtrFile(file);
            rig.worker->closeKtrFile();
            // The second call finds no file any more and must do nothing.
            rig.worker->closeKtrFile();
        });
        // The QPointer turns null once the file object is destroyed, which may happen after run()
        // has returned.
        QTRY_VERIFY_WITH_TIMEOUT(watched.isNull(), kWait);
    }

    // The worker converts frames back to back while this thread reads the frames it publishes: every
    // frame read stays whole (each raw frame is uniform, so a torn frame would show two values).
    void publishedFramesAreNeverWritten()
    {
        AnalysisWorkerRig rig;
        prepare(rig, kFamilyC, QSize(160, 120));
        rig.run([&] { rig.worker->setCalibParams(calibration(kFamilyC)); });
        QSignalSpy converted(&rig.relay, &WorkerSignals::toUpdateUi);
        constexpr int kFrames = 80;
        for (int n = 0; n < kFrames; ++n) {
            // Each frame is uniform with a value of its own, from 3000 to 3000 + 50 * 79 = 6950,
            // so parts of two frames cannot look like one.
            const QByteArray raw = Fixtures::rawFrame(160, 120, quint16(3000 + 50 * n));
            // raw and n are captured by value, since the loop moves on while the call still waits
            // in the queue.
            rig.post([&, raw, n] { rig.worker->delSendIrTempY16Data(raw, 25.0f, 0.04 * n); });
        }
        // Keeps the frame read last referenced while the worker converts on, so a buffer is still
        // in use here when the next frame is made.
        QVector<TemperatureFrame> held;
        int checked = 0;
        while (converted.count() < kFrames) {
            // Delivers the queued toUpdateUi signals to the spy; without it the count would never
            // rise and the loop would not end.
            QCoreApplication::processEvents();
            TemperatureFrame frame = rig.worker->temperatureFrame();
            // Null until the worker has converted its first frame.
            if (frame.isNull())
                continue;
            const float first = frame.data()[0];
            QVERIFY(std::all_of(frame.data(), frame.data() + 160 * 120, [&](float v) { return v == first; }));
            held.append(frame);
            if (held.size() > 1)
                held.removeFirst();
            ++checked;
        }
        // Guards against a pass in which all frames were converted before a single one had been
        // read.
        QVERIFY(checked > 0);
    }
};

// Runs with a QCoreApplication, without a window system; the pictures are QImage objects, which do
// not need one.
QTEST_GUILESS_MAIN(TestAnalysisThread)
#include "tst_analysisthread.moc"
