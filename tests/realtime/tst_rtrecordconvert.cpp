// Live recordings made by the recorder with the view's frame providers, converted into .ktr files
// and opened by the analysis engine's loader; the conversion's result codes with the sources kept;
// the preview's palette fallback, visible mode and family A's first-frame figures.

#include "realtime/rtanalysisview.h"

#include "../analysis/ktrloaderrig.h"
#include "rtcalibration.h"
#include "rtpresetstore.h"
#include "rtsanitizerbuild.h"
#include "rtworkerrig.h"

#include "base/devicefamily.h"
#include "filemodel/containerio.h"
#include "filemodel/recordingtrailer.h"
#include "graphics/graphicsview.h"
#include "measurecore/ktrfirstframe.h"
#include "measurecore/ktrpreview.h"
#include "media/audiocapture.h"
#include "media/videorecord.h"
#include "realtime/familyatempparams.h"
#include "realtime/rtrecordconvert.h"
#include "realtime/rtrecordpreview.h"
#include "records/imganalysisjson.h"
#include "records/qvokgxsavektrjson.h"
#include "records/saveimgjson.h"

#include <QFile>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr int kFamilyA = 16;
// The recorder's ticks per second: 2 * kFps = 10 ticks make up the two seconds that the conversion
// test expects.
constexpr int kFps = 5;

// The one source of frame sizes for these tests. It is also handed to the view as its size lookup,
// so the frames fed in, the view and the loader agree on the size.
QSize sensorOf(int devType)
{
    return testSensorSize(devType == kFamilyA ? QSize(640, 512) : irSize(devType));
}

// Counts rising along the rows, with one warm pixel at (7, 5).
QByteArray rawFrame(const QSize &sensor, quint16 base)
{
    const int pixels = sensor.width() * sensor.height();
    QByteArray bytes(2 * pixels, '\0');
    for (int i = 0; i < pixels; ++i) {
        // The base tells frames apart. With 7000 the counts run from 7000 to 7399 with the warm
        // pixel at 10000; with 7600 they run from 7600 to 7999 with the warm pixel at 10600. The
        // two frames share no count.
        const quint16 value = i == 5 * sensor.width() + 7 ? quint16(base + 3000) : quint16(base + i % 400);
        bytes[2 * i] = char(value & 0xFF);
        bytes[2 * i + 1] = char(value >> 8);
    }
    return bytes;
}

// A file that cannot be opened reads as empty, the same as a file without content.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Succeeds only if every byte was accepted. The file is closed when the function returns.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

bool loadAs(LoaderRig &rig, const QString &path, int devType, const QSize &sensor)
{
    // The spy is connected before the load is started, so the result cannot be missed.
    QSignalSpy results(&rig.relay, &LoadSignals::loadKtrResult);
    rig.rig.run([&] { rig.loader->loadAs(path, 1.0f, devType, sensor); });
    // A load counts as good only if the result arrives within kLoadWait and its first argument is
    // true.
    return results.wait(kLoadWait) && results.first().first().toBool();
}

// The second stream of each family's recorder.
QSize secondStreamOf(int devType)
{
    if (isFamilyB(devType))
        return { 1024, 738 };
    if (isFamilyC(devType))
        return { 960, 720 };
    // A default QSize is invalid, and callers test isValid() to learn that the family has no
    // second stream.
    return {};
}

} // namespace

// The recording test follows the whole path: a view supplies frames to a recorder, the recorder's
// files and first-frame data are converted, and the loader opens the result. The other tests give
// the conversion or the preview functions data made by hand, so they need no recorder.
class TstRtRecordConvert final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_dir.isValid());
    }

    void recordedAndOpened_data();
    void recordedAndOpened();
    void failuresKeepTheRecording_data();
    void failuresKeepTheRecording();
    void previewPaletteAndVisibleMode();
    void familyAFirstRecordFigures();
    void shieldAtTheFrameEdge_data();
    void shieldAtTheFrameEdge();

private:
    // A view of devType showing one frame, with a tool, a shield and a comparison on its canvas.
    std::unique_ptr<RtAnalysisView> liveView(int devType, const QByteArray &raw);
    // The preview has the sensor's size; family B's document carries the serial number.
    static void checkPreviewAndDocument(const QString &ktr, int devType, const QSize &sensor);
    // Feeds one frame through the worker and waits until the view has its snapshot.
    static void feed(RtAnalysisView &view, const QByteArray &raw, quint8 y8);

    QTemporaryDir m_dir;
    TestPresetStore m_presets;
};

// Returns null if the calibration does not arrive within 30 seconds, so callers have to check the
// pointer before they use the view.
std::unique_ptr<RtAnalysisView> TstRtRecordConvert::liveView(int devType, const QByteArray &raw)
{
    auto view = std::make_unique<RtAnalysisView>(nullptr, m_presets.get());
    // The lookup is set before the device, so the device's size can already be taken from it.
    view->setSensorSizeLookup(&sensorOf);
    view->setDevice(devType, QString());
    // Family B's document is later searched for this serial number.
    view->delSendDevSn(devType, QStringLiteral("KX9"));
    view->imgInfo()->setEmissivity(0.9);
    view->resize(1000, 800);
    // Only families B and C get a visible picture; for family A the size is invalid and the step
    // is left out.
    const QSize visible = secondStreamOf(devType);
    if (visible.isValid()) {
        QImage image(visible, QImage::Format_RGB32);
        image.fill(QColor(90, 120, 150));
        view->getVImg(image);
    }
    if (!isFamilyA(devType)) {
        emit view->sendRtTempParam(calibrationVariant(devType));
        // The QTRY macros leave the function with a plain return, which does not fit one that
        // returns a pointer, so the wait is written out here.
        if (!QTest::qWaitFor([&] { return !view->tempAdjustParam().lenGrays().isEmpty(); }, 30000))
            return nullptr;
    }
    feed(*view, raw, 0x50);
    return view;
}

void TstRtRecordConvert::feed(RtAnalysisView &view, const QByteArray &raw, quint8 y8)
{
    const QSize sensor = sensorOf(view.imgInfo()->devType);
    // The gray level marks the frame. The callers use 0x50 for the first frame and 0x60 for the
    // second.
    view.delSendIrY8Data(QByteArray(sensor.width() * sensor.height(), char(y8)));
    view.delSendIrY16Data(raw, 30.0f, 31.5f);
    // The wait compares the content with the frame just sent. Asking only for some snapshot would
    // succeed at once on the second call, with the first frame still in place.
    QTRY_VERIFY_WITH_TIMEOUT(view.captureSnapshot().y16 == raw && view.saveY8Data().at(0) == char(y8)
                                 && view.irView()->temperatureFrame().data(),
                             60000);
}

void TstRtRecordConvert::checkPreviewAndDocument(const QString &ktr, int devType, const QSize &sensor)
{
    QFile file(ktr);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Family C has a trailer of its own, and its preview is a Base64 JPEG inside the JSON
    // document. It is checked here completely, and the function returns before the trailer of the
    // other two families is read.
    if (isFamilyC(devType)) {
        FamilyCTrailer trailer;
        QVERIFY(walkFamilyCTrailer(file, trailer));
        QByteArray json;
        QVERIFY(ContainerIo::readExact(file, trailer.document.offset, trailer.document.length, json));
        const QJsonObject document = QJsonDocument::fromJson(json).object();
        QCOMPARE(document.value(QStringLiteral("seconds")).toInt(), 2);
        const QImage merged = QImage::fromData(
            QByteArray::fromBase64(document.value(QStringLiteral("mergeImage")).toString().toLatin1()), "JPEG");
        QCOMPARE(merged.size(), sensor);
        return;
    }
    RecordingTrailer trailer;
    QVERIFY(walkRecordingTrailer(file, isFamilyB(devType) ? RecordingKind::FamilyB : RecordingKind::FamilyA,
                                 RecordingLayout::RawFirst, trailer));
    QByteArray jpeg;
    // In families A and B the preview is a block of its own, found by the offset and length that
    // the trailer walk returned.
    QVERIFY(ContainerIo::readExact(file, trailer.preview.offset, trailer.preview.length, jpeg));
    QCOMPARE(QImage::fromData(jpeg, "JPEG").size(), sensor);
    if (isFamilyB(devType)) {
        QByteArray json;
        QVERIFY(ContainerIo::readExact(file, trailer.document.offset, trailer.document.length, json));
        QCOMPARE(QJsonDocument::fromJson(json).object().value(QStringLiteral("SN")).toString(), QStringLiteral("KX9"));
    }
}

void TstRtRecordConvert::recordedAndOpened_data()
{
    QTest::addColumn<int>("devType");
    QTest::newRow("B type 4, side files and the visible stream") << 4;
    QTest::newRow("C type 13, temperature packets and the visible stream") << 13;
    QTest::newRow("A through the size lookup") << kFamilyA;
}

// Two frames recorded on the recorder's ticks, converted and opened: frame count, sensor size, the
// first frame's counts and temperatures, the rewritten last record's tools and comparisons.
void TstRtRecordConvert::recordedAndOpened()
{
    QFETCH(int, devType);
    const QSize sensor = sensorOf(devType);
    // Two frames without a common count, so the check of the first raw frame below would notice if
    // the second had been stored in its place.
    const QByteArray first = rawFrame(sensor, 7000);
    const QByteArray second = rawFrame(sensor, 7600);
    std::unique_ptr<RtAnalysisView> view = liveView(devType, first);
    QVERIFY(view);
    QVERIFY(
        view->irView()->createTempTool(2, QPolygonF(QVector<QPointF> { QPointF(2, 2), QPointF(22, 22) }), 0.9f, -1));
    view->irView()->createShieldRectTool(QPolygonF(QVector<QPointF> { QPointF(30, 30), QPointF(38, 38) }), -1);
    // The live temperatures are copied now, because the second frame will replace them on the
    // canvas.
    const TemperatureFrame live = view->irView()->temperatureFrame();
    const std::vector<float> liveTemps(live.data(), live.data() + sensor.width() * sensor.height());

    const QString base = m_dir.filePath(QStringLiteral("VIDEO20260102030405_%1").arg(devType));
    const QSize second2 = secondStreamOf(devType);
    // The test calls the ticks itself, so the number of recorded frames does not depend on timing.
    // The recorder is declared after the view and is destroyed first, which keeps the view pointer
    // captured below valid for as long as the recorder exists.
    VideoRecord recorder(VideoRecord::TickDriver::Caller, std::make_unique<PushAudioCapture>(QAudioFormat()));
    QSignalSpy durations(&recorder, &VideoRecord::onDurationChanged);
    // The second stream has to be set up before the recording starts.
    if (second2.isValid())
        recorder.setSecondStream(true, second2.width(), second2.height());
    RtAnalysisView *v = view.get();
    // Fills the recorder's buffers for one frame from what the view holds at that moment.
    const RadiometricFrameSource source
        = [v, second2](uchar *y8, QByteArray &temp, QByteArray &config, uchar *sy, uchar *su, uchar *sv) {
              v->buildFrameRecord(y8, temp, config);
              // Without a second stream there are no planes to fill, as with family A.
              if (!sy)
                  return;
              // Family B's visible stream is filled as NV12, the other one as I420.
              if (isFamilyB(v->imgInfo()->devType))
                  v->visToNv12(second2.width(), second2.height(), sy, su, sv);
              else
                  v->visToI420(second2.width(), second2.height(), sy, su, sv);
          };
    const QString mp4 = base + QStringLiteral(".mp4");
    // Family C's temperatures go into the video itself; the other families write side files next
    // to it.
    const bool started = isFamilyC(devType)
        ? recorder.startSeiRecord(mp4, sensor.width(), sensor.height(), source, kFps, 1, 60)
        : recorder.startSideFileRecord(mp4, sensor.width(), sensor.height(), source, kFps, 1, 60);
    QVERIFY(started);
    // The first tick records the first frame before the second is fed, so the recorder's
    // first-frame data belongs to the first one.
    recorder.onFrameTimer();
    feed(*view, second, 0x60);
    // Ten more ticks at 5 per second bring the duration to 2 seconds. Together with the first tick
    // that makes 11 records.
    for (int i = 1; i <= 2 * kFps; ++i)
        recorder.onFrameTimer();
    // The recording is closed before its files are converted.
    recorder.closeRecord();
    QVERIFY(!durations.isEmpty());

    // The conversion takes the first frame's data and the record lengths from the recorder in
    // memory; the rest is in the files named after base.
    SaveKtrFileData data;
    data.firstFrameY8 = recorder.firstFrameY8();
    data.firstTempData = recorder.firstTempData();
    data.frameJsonLengths = recorder.tempBlockSizes();
    // The comparison is carried as text, so it comes back although only one tool exists on the
    // canvas.
    data.diffNames = QStringList { QStringLiteral("R1△R2") };
    data.elapsedSeconds = int(durations.last().first().toLongLong());
    data.firstConfigData = recorder.firstConfigData();
    data.firstVisImage = recorder.firstSecondStreamImage();
    QCOMPARE(data.elapsedSeconds, 2);
    QCOMPARE(view->convertRecordToKtr(base, {}, data), 0);

    const QString ktr = base + QStringLiteral(".ktr");
    QVERIFY(QFile::exists(ktr));
    // After a successful conversion the recorder's own files are gone and only the .ktr file is
    // left.
    for (const char *suffix : { ".mp4", ".temp", ".config" })
        QVERIFY2(!QFile::exists(base + QLatin1String(suffix)), suffix);

    checkPreviewAndDocument(ktr, devType, sensor);

    LoaderRig rig;
    QVERIFY(loadAs(rig, ktr, devType, sensor));
    const AnalysisImgInfo state = rig.state();
    QCOMPARE(QSize(state.tempWidth(), state.tempHeight()), sensor);
    QCOMPARE(state.diffs(), data.diffNames);
    QCOMPARE(state.emissivity(), 0.9f);
    const QList<SendTempToolInfo> tools = state.tempTools();
    QCOMPARE(tools.size(), 1);
    QCOMPARE(tools.first().toolType, 2);
    if (!kThreadSanitizerBuild) // family C stores tools in the registry sensor's coordinates
        QCOMPARE(tools.first().polygon.boundingRect(), QRectF(2, 2, 20, 20));
    QCOMPARE(state.shieldRects().size(), 1);
    if (!isFamilyC(devType)) {
        QCOMPARE(state.frameCount(), 1 + 2 * kFps);
        QCOMPARE(rig.loader->firstRawFrame(), first);
    }
    if (isFamilyA(devType))
        return; // the engine of family A needs the camera's parameter files
    const TemperatureFrame opened = rig.rig.worker->temperatureFrame();
    QVERIFY(opened.data());
    QCOMPARE(QSize(opened.width(), opened.height()), sensor);
    // The first, the warm and the last pixel of the opened frame must match the values kept before
    // recording, within 0.05. The message names the pixel and both values.
    for (int i : { 0, 5 * sensor.width() + 7, sensor.width() * sensor.height() - 1 })
        QVERIFY2(std::fabs(opened.data()[i] - liveTemps[std::size_t(i)]) < 0.05f,
                 qPrintable(QStringLiteral("pixel %1: %2 against %3")
                                .arg(i)
                                .arg(double(opened.data()[i]))
                                .arg(double(liveTemps[std::size_t(i)]))));
    QCOMPARE(QPoint(state.maxX(), state.maxY()), QPoint(7, 5));
}

void TstRtRecordConvert::failuresKeepTheRecording_data()
{
    QTest::addColumn<int>("devType");
    QTest::addColumn<int>("records");
    QTest::addColumn<bool>("brokenLast");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<bool>("emptyFirstFrame");
    QTest::addColumn<int>("code");
    // The expected codes are 4 for a last record that cannot be parsed, 5 for a recording that is
    // too short, 6 for a type without a recording family and 7 for an empty first temperature
    // record. The family B and A rows count records; the family C rows have none and are told
    // apart by their seconds.
    QTest::newRow("B, broken last record") << 4 << 3 << true << 3 << false << 4;
    QTest::newRow("A, broken last record") << kFamilyA << 3 << true << 3 << false << 4;
    QTest::newRow("B, one record") << 4 << 1 << false << 3 << false << 5;
    QTest::newRow("C, one second") << 13 << 0 << false << 1 << false << 5;
    QTest::newRow("B, empty first temperature record") << 4 << 3 << false << 3 << true << 7;
    QTest::newRow("C, empty first temperature record") << 13 << 0 << false << 3 << true << 7;
    QTest::newRow("type 19 has no recording family") << 19 << 3 << false << 3 << false << 6;
}

// A failed conversion reports its code and leaves the MP4 and the side files as they were.
void TstRtRecordConvert::failuresKeepTheRecording()
{
    QFETCH(int, devType);
    QFETCH(int, records);
    QFETCH(bool, brokenLast);
    QFETCH(int, seconds);
    QFETCH(bool, emptyFirstFrame);
    QFETCH(int, code);
    // This view never gets a frame, so the conversion has only data and the files to work from.
    RtAnalysisView view(nullptr, m_presets.get());
    view.setSensorSizeLookup(&sensorOf);
    view.setDevice(devType, QString());
    const QSize sensor = sensorOf(devType);
    // Family C's temperature record starts with 24 bytes ahead of the counts.
    const int header = isFamilyC(devType) ? 24 : 0;

    // The row's tag is part of the name, because all rows share one folder that lasts until the
    // end of the run.
    const QString base
        = m_dir.filePath(QStringLiteral("VIDEO20260102030406_%1").arg(QString::fromUtf8(QTest::currentDataTag())));
    SaveKtrFileData data;
    QByteArray config;
    for (int i = 0; i < records; ++i) {
        // Only the last record is cut off. With three records the lengths are 2, 2 and 12, and
        // their sum of 16 is the size of the config file.
        const QByteArray record = brokenLast && i == records - 1 ? QByteArray("{\"tempMode\":") : QByteArray("{}");
        config += record;
        data.frameJsonLengths.append(record.size());
    }
    data.firstTempData = emptyFirstFrame ? QByteArray() : QByteArray(header + 2 * sensor.width() * sensor.height(), 1);
    data.firstFrameY8 = QByteArray(sensor.width() * sensor.height(), 2);
    data.firstConfigData = "{}";
    data.elapsedSeconds = seconds;
    const QByteArray video = "not an mp4, never read";
    const QByteArray temp(4 * sensor.width(), 3);
    QVERIFY(writeFile(base + QStringLiteral(".mp4"), video));
    QVERIFY(writeFile(base + QStringLiteral(".temp"), temp));
    QVERIFY(writeFile(base + QStringLiteral(".config"), config));

    QCOMPARE(view.convertRecordToKtr(base, {}, data), code);
    // A failed conversion must not leave a partial .ktr file behind.
    QVERIFY(!QFile::exists(base + QStringLiteral(".ktr")));
    QCOMPARE(readAll(base + QStringLiteral(".mp4")), video);
    QCOMPARE(readAll(base + QStringLiteral(".temp")), temp);
    QCOMPARE(readAll(base + QStringLiteral(".config")), config);
}

// A custom palette id without its palette renders as strip 0; family C in visible mode previews the
// first visible frame.
void TstRtRecordConvert::previewPaletteAndVisibleMode()
{
    const QSize sensor(64, 48);
    RtRecordState state;
    state.view.devType = 4;
    state.view.irWidth = sensor.width();
    state.view.irHeight = sensor.height();
    SaveKtrFileData data;
    data.firstTempData = rawFrame(sensor, 7000);
    data.firstFrameY8 = QByteArray(sensor.width() * sensor.height(), '\x30');
    // The preview bytes run through 200 gray levels, so that two different palettes give visibly
    // different pictures.
    for (int i = 0; i < data.firstFrameY8.size(); ++i)
        data.firstFrameY8[i] = char(i % 200);
    QVERIFY(hasRecordedFirstFrame(data, state));
    QvoKgXSaveKtrJson first;
    QvoKgXSaveKtrJson last;
    // The maximum, minimum and centre marks are turned off, which leaves the palette as the only
    // difference between the three pictures.
    last.setIsShowMaxTemp(false);
    last.setIsShowMinTemp(false);
    last.setIsShowCenterTemp(false);
    // No palette is supplied for id 11, so the picture has to equal the one for id 0. The picture
    // for id 3 must differ, which shows that the palette id has an effect at all.
    state.view.colorPaletteId = 11;
    const QImage absent = textFamilyPreview(data, first, last, state);
    state.view.colorPaletteId = 0;
    const QImage whiteHot = textFamilyPreview(data, first, last, state);
    state.view.colorPaletteId = 3;
    const QImage other = textFamilyPreview(data, first, last, state);
    QCOMPARE(absent.size(), sensor);
    QCOMPARE(absent, whiteHot);
    QVERIFY(absent != other);

    // Family C in visible mode, mirrored: the visible frame mirrored.
    state.view.devType = 13;
    state.compose.imgModel = 1;
    // The matrix turns x into -x and leaves y alone. In a picture 96 pixels wide, the white pixel
    // at column 0 moves to column 95.
    state.view.transform = QTransform(-1, 0, 0, 1, 0, 0);
    data.firstTempData = QByteArray(24, '\0') + rawFrame(sensor, 7000);
    QImage visible(96, 72, QImage::Format_RGB888);
    visible.fill(Qt::black);
    visible.setPixelColor(0, 0, Qt::white);
    data.firstVisImage = visible;
    QVERIFY(hasRecordedFirstFrame(data, state));
    const QImage preview = systemFamilyPreview(data, SaveImgData(), state);
    // The preview has the visible frame's 96 by 72 pixels and not the sensor's 64 by 48.
    QCOMPARE(preview.size(), visible.size());
    QCOMPARE(preview.pixelColor(95, 0), QColor(Qt::white));
    QCOMPARE(preview.pixelColor(0, 0), QColor(Qt::black));
    // A 64 by 48 frame needs 24 + 2 * 64 * 48 = 6168 bytes for family C. With 6167 it no longer
    // counts as a recorded first frame.
    data.firstTempData.chop(1);
    QVERIFY(!hasRecordedFirstFrame(data, state));
}

// Family A's first record takes the first frame's global maximum, minimum and centre temperature,
// as the engine of its parameters converts the frame.
void TstRtRecordConvert::familyAFirstRecordFigures()
{
    QTemporaryDir folder;
    QVERIFY(RtRig::writeFamilyAPair(folder.path(), 0, 0));
    QvoKeATempCalculaUtil calc;
    QVERIFY(calc.loadConfigFiles(folder.filePath(QStringLiteral("temp_jx_param_1_0.txt")),
                                 folder.filePath(QStringLiteral("temp_alg_param_1_0.txt")), kFamilyA));
    const QSize sensor(64, 48);
    RtRecordState state;
    state.view.devType = kFamilyA;
    state.view.irWidth = sensor.width();
    state.view.irHeight = sensor.height();
    SaveKtrFileData data;
    data.firstTempData = rawFrame(sensor, 7000);
    data.firstFrameY8 = QByteArray(sensor.width() * sensor.height(), '\x30');
    ImgAnalysisJson first;
    first.setTempParam(familyAParamRecord(calc));
    ImgAnalysisJson last;
    // Both records carry the same parameters, so the first frame is converted the same way
    // whichever of them is read.
    last.setTempParam(first.tempParam());
    // Besides returning the picture, this call writes the first frame's figures into first, which
    // are checked below. It has to run before them.
    QCOMPARE(mqttFamilyPreview(data, first, last, state).size(), sensor);

    // The expected figures come from a second engine, set up only from the parameters stored in
    // the record.
    QvoKeATempCalculaUtil engine;
    QVERIFY(engine.initFromPhotoParameters(first.tempParam()));
    std::vector<quint16> counts(std::size_t(sensor.width() * sensor.height()));
    // The vector holds 64 * 48 counts of two bytes, 6144 bytes in all, which is the size of the
    // raw frame. The copy relies on the host storing the low byte first, as rawFrame writes it.
    std::memcpy(counts.data(), data.firstTempData.constData(), std::size_t(data.firstTempData.size()));
    std::vector<float> temps(counts.size());
    engine.calculate(counts.data(), sensor.width(), sensor.height(), temps.data());
    const auto [coolest, warmest] = std::minmax_element(temps.begin(), temps.end());
    QCOMPARE(float(first.gMaxTemp()), *warmest);
    QCOMPARE(float(first.gMinTemp()), *coolest);
    // The highest temperature must come from the warm pixel, at index 5 * 64 + 7 = 327.
    QCOMPARE(*warmest, temps[std::size_t(5 * sensor.width() + 7)]);
    // The counts near the middle lie strictly between the extremes. Index 24 * 64 + 32 = 1568, for
    // example, holds 7368, against 7000 and 10000.
    QVERIFY(first.gCenterTemp() > first.gMinTemp() && first.gCenterTemp() < first.gMaxTemp());
}

void TstRtRecordConvert::shieldAtTheFrameEdge_data()
{
    QTest::addColumn<QRectF>("shield");
    QTest::addColumn<bool>("cornerShielded");
    // A start of 61 and a width of 2 put the far column at 63, the last of 64; 45 + 2 = 47 is the
    // last of 48 rows. The next row ends at (62, 46) and leaves the corner pixel free, and the
    // third has to be cut off at the frame.
    QTest::newRow("reaching the right and bottom edge") << QRectF(61, 45, 2, 2) << true;
    QTest::newRow("stopping one pixel short") << QRectF(61, 45, 1, 1) << false;
    QTest::newRow("beyond the frame") << QRectF(61, 45, 40, 40) << true;
}

// The shield's far edges are included, up to the frame's edge and no further.
void TstRtRecordConvert::shieldAtTheFrameEdge()
{
    QFETCH(QRectF, shield);
    QFETCH(bool, cornerShielded);
    const QSize sensor(64, 48);
    QByteArray raw = rawFrame(sensor, 7000);
    const int corner = sensor.width() * sensor.height() - 1;
    // The last pixel becomes 40000, well above the warm pixel's 10000, so the position of the
    // maximum tells whether the shield covers it.
    raw[2 * corner] = char(0x40); // 0x9C40: hotter than the warm pixel
    raw[2 * corner + 1] = char(0x9C);
    QvoKgXSaveKtrJson first;
    first.setLensInfo(Fixtures::calibrationRecord());
    QvoKgXSaveKtrJson last;
    FirstFrameSource source;
    source.devType = 4;
    source.width = sensor.width();
    source.height = sensor.height();
    source.raw = raw;
    source.shields = { QPolygonF(shield) };
    const KtrPreviewInput preview = familyBFirstFramePreview(first, last, 3, source);
    // With the corner covered the maximum falls back to the warm pixel at (7, 5); otherwise it is
    // the corner itself at (63, 47).
    QCOMPARE(preview.frame.maxPos, cornerShielded ? QPoint(7, 5) : QPoint(sensor.width() - 1, sensor.height() - 1));
    // The absolute maximum ignores the shield, so it must be higher than the shielded maximum when
    // the corner is covered. The other row makes no demand here.
    QVERIFY(preview.frame.absMax > preview.frame.max || !cornerShielded);
}

QTEST_MAIN(TstRtRecordConvert)
#include "tst_rtrecordconvert.moc"
