/*
 * Builds small photo and recording containers in a temporary folder, reads them with
 * readAlbumFileInfo and compares the resulting AlbumFileSummary field by field. Photos go through
 * photoDocument, toObject and photo, which fill a document, turn it into JSON and write it behind
 * a test picture; recordings mostly go through convertRecording, and the test reads the .ktr that
 * comes out. The path overload of readAlbumFileInfo works out kind and family for itself, while
 * the overload taking an open file is told both. Input values differ from one another, so a
 * summary field filled from the wrong source shows up in a comparison.
 */
#include "base/devicefamily.h"
#include "base/dewpoint.h"
#include "base/units.h"
#include "colorpalette/palettestrips.h"
#include "filemodel/albumfilesummary.h"
#include "filemodel/containerio.h"
#include "filemodel/containerwrite.h"
#include "filemodel/familysblock.h"
#include "filemodel/modeltag.h"
#include "filemodel/photocontainer.h"
#include "filemodel/recordingconversion.h"
#include "filemodelfixtures.h"
#include "records/imganalysisjson.h"
#include "records/saveimgjson.h"
#include "records/savektrjson.h"
#include "tempcalc/grayframe.h"
#include "tempcalc/tempcalibparams.h"
#include "tempcalc/toolstats.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

using namespace Fixtures;

namespace {

constexpr int kFamilyB = 4; // 640 x 512, visible 1024 x 738
constexpr int kFamilyC = 14; // 400 x 300, visible 960 x 720
constexpr int kFamilyS = 19;
constexpr int kFamilyA = 16;
// Split into 32-bit halves this is 398 (high) and 236488192 (low), which is how the family S test
// stores it. The expected texts show the same 10:11:12, with no shift to another zone.
constexpr qint64 kSaveDate = 1709633472000LL; // 2024-03-05 10:11:12 UTC

// Base64 output is plain ASCII, so the Latin-1 conversion loses nothing; an empty array gives an
// empty string, which is how a document without a visible picture is made.
QString base64(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toBase64());
}

// A family B or C photo document: uniform raw counts with one hot pixel, a gray picture, the mode.
SaveImgJson photoDocument(int devType, int imageMode, int chooseColor, const QByteArray &camera,
                          const QList<QPolygonF> &shields = {})
{
    const QSize size = irSize(devType);
    SaveParamSetting params;
    params.setImageMode(imageMode);
    params.setChooseColor(chooseColor);
    // The order is emissivity, humidity, distance, ambient, reflected, atmospheric, transmittance.
    // photoParametersTimeAndTemperatures relies on it: the three temperatures 22, 23 and 24 are
    // close together but distinct, so swapped fields are noticed.
    params.setMeasureParams(0.9f, 40.0f, 2.0f, 22.0f, 23.0f, 24.0f, 0.95f);
    params.setLensType(2);
    params.setTempMode(1);
    params.setLensInfo(calibrationRecord());
    SaveImgData image;
    image.setParameterSetting(params);
    // Eight zero bytes precede the counts, the same size as the header that
    // familyCRecordingReadsSignedFocalPlane fills with a focal plane value. Each pixel counts 8000
    // except (10, 10) with 12000, so maximum and minimum must differ unless that pixel is
    // shielded.
    image.setTempData(base64(QByteArray(8, '\0') + rawFrame(size.width(), size.height(), 8000, 10, 10, 12000)));
    // One byte per pixel, all 200, so a preview rendered from this picture has the palette's entry
    // 200 at whichever pixel a test samples.
    image.setThermalImageData(base64(QByteArray(size.width() * size.height(), char(200))));
    image.setCameraImageData(base64(camera));
    image.setShields(shields);
    SaveImgJson json;
    json.setSaveImage(image);
    json.setSaveDate(kSaveDate);
    json.setGps(QStringLiteral("N 1"));
    return json;
}

QJsonObject toObject(const SaveImgJson &json)
{
    QJsonObject object;
    json.writeJson(object);
    return object;
}

// The palette image is read as a vertical strip with the gray level as its row: stripColor(4, 200)
// is pixel (0, 200) of palette 4. Alpha is forced to opaque here and at the comparisons, so only
// red, green and blue decide.
QRgb stripColor(int paletteId, int gray)
{
    return colorPaletteImage(colorPaletteImageCache(), paletteId).pixel(0, gray) | 0xFF000000u;
}

} // namespace

class TestAlbumFileSummary final : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void familyBPhotoPreviewFollowsImageMode_data();
    void familyBPhotoPreviewFollowsImageMode();
    void photoParametersTimeAndTemperatures();
    void shieldsExcludeTheirPixels();
    void familyCPhotoShowsI420Visible();
    void familySPhoto();
    void familyAPhoto();
    void familyBRecording();
    void familyBRecordingWithoutDocumentUsesFileTime();
    void familyARecording();
    void familyAPhotoSensorFromFile();
    void familyCRecordingReadsSignedFocalPlane();
    void unhandledFilesAndSuffixes();

private:
    QString photo(const QString &name, int devType, const SaveImgJson &json);
    // One folder serves the whole run, so files of earlier tests are still present. Tests
    // therefore use their own file names; only the data rows of the image mode test overwrite a
    // shared mode.jpg.
    QTemporaryDir m_dir;
};

void TestAlbumFileSummary::initTestCase()
{
    // A failure in initTestCase makes Qt Test skip the test functions, so none of them runs
    // without a usable folder.
    QVERIFY(m_dir.isValid());
}

// QVERIFY returns without a value and so cannot be used in a function returning QString; a failed
// write is reported as an empty path instead. The picture is 320 x 240, a size no sensor or
// visible image here shares, so a preview of that size can only be the photo itself.
QString TestAlbumFileSummary::photo(const QString &name, int devType, const SaveImgJson &json)
{
    const QString path = m_dir.filePath(name);
    return writeRadiometricPhoto(path, testPicture(320, 240), toObject(json), devType) ? path : QString();
}

void TestAlbumFileSummary::familyBPhotoPreviewFollowsImageMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("withCamera");
    QTest::addColumn<int>("chooseColor");
    QTest::addColumn<QSize>("size");
    // Zero can serve as the marker because stripColor and qRgb both set alpha to 255, so no real
    // expected colour is 0.
    QTest::addColumn<QRgb>("centre"); // 0: not checked
    // Mode 0 prefers the visible picture, hence 1024 x 738 rather than the sensor's 640 x 512; the
    // next row drops the camera bytes and expects the infrared rendering instead.
    QTest::newRow("infrared with visible") << 0 << true << toFamilyBPaletteIndex(4) << QSize(1024, 738) << QRgb(0);
    QTest::newRow("infrared without visible")
        << 0 << false << toFamilyBPaletteIndex(4) << QSize(640, 512) << stripColor(4, 200);
    QTest::newRow("-1 counts as infrared")
        << -1 << false << toFamilyBPaletteIndex(6) << QSize(640, 512) << stripColor(6, 200);
    // Camera bytes are present here, yet the preview keeps the infrared size: in mode 2 the
    // visible picture must not replace the rendered one.
    QTest::newRow("fusion renders the palette")
        << 2 << true << toFamilyBPaletteIndex(1) << QSize(640, 512) << stripColor(1, 200);
    // Stored 7 reads as 10: the document's custom palette, black to white by default.
    QTest::newRow("custom id: the document's palette") << 2 << true << 7 << QSize(640, 512) << qRgb(200, 200, 200);
    // The expected size is that of the picture which photo() writes as the JPEG, not of anything
    // inside the document.
    QTest::newRow("dual channel: the photo itself") << 5 << true << 0 << QSize(320, 240) << QRgb(0);
}

void TestAlbumFileSummary::familyBPhotoPreviewFollowsImageMode()
{
    QFETCH(int, mode);
    QFETCH(bool, withCamera);
    QFETCH(int, chooseColor);
    QFETCH(QSize, size);
    QFETCH(QRgb, centre);
    // NV12 needs a full luma plane plus half as many chroma bytes: 1024 * 738 * 3 / 2 = 1133568.
    // The value 128 makes both luma and chroma mid-range.
    const QByteArray nv12 = withCamera ? QByteArray(1024 * 738 * 3 / 2, char(128)) : QByteArray();
    const QString path = photo(QStringLiteral("mode.jpg"), kFamilyB, photoDocument(kFamilyB, mode, chooseColor, nv12));
    AlbumFileSummary summary;
    QVERIFY(readAlbumFileInfo(path, summary));
    QCOMPARE(summary.preview.size(), size);
    // Pixel (320, 256) is the middle of a 640 x 512 preview, and the rows with a colour all have
    // that size. In the 320 x 240 row it would lie outside the image, so such rows must keep
    // centre at 0.
    if (centre != 0)
        QCOMPARE(summary.preview.pixel(320, 256) | 0xFF000000u, centre);
}

void TestAlbumFileSummary::photoParametersTimeAndTemperatures()
{
    // A stored dew point that is not the one of the photo's ambient temperature and humidity:
    // the album shows the derived one, as the analysis page and a save do.
    SaveImgJson document = photoDocument(kFamilyB, 2, 0, QByteArray());
    // The image and its parameters are taken out as local values, so the changed dew point reaches
    // the document only after both are set back, the parameters first and then the image.
    SaveImgData image = document.saveImage();
    SaveParamSetting params = image.parameterSetting();
    params.setTempDew(11.8f);
    image.setParameterSetting(params);
    document.setSaveImage(image);
    const QString path = photo(QStringLiteral("b.jpg"), kFamilyB, document);
    AlbumFileSummary summary;
    QVERIFY(readAlbumFileInfo(path, summary));
    QCOMPARE(summary.devType, kFamilyB);
    // The expectation is computed from the 22 degrees and 40 percent stored in the document, so
    // the test fails if the stored 11.8 is passed through.
    QCOMPARE(summary.dewPointTemp, dewPoint(22.0f, 40.0f));
    QCOMPARE(summary.emissivity, 0.9f);
    QCOMPARE(summary.humidity, 40.0f);
    QCOMPARE(summary.distance, 2.0f);
    QCOMPARE(summary.ambientTemp, 22.0f);
    QCOMPARE(summary.reflectedTemp, 23.0f);
    QCOMPARE(summary.atmosphericTemp, 24.0f);
    QCOMPARE(summary.transmittance, 0.95f);
    QCOMPARE(summary.lensType, 2);
    QCOMPARE(summary.measureGear, 1);
    QCOMPARE(summary.gps, QStringLiteral("N 1"));
    QCOMPARE(summary.timeText, QStringLiteral("2024/03/05 10:11:12"));
    // NaN compares false with everything, so finiteness is checked first to tell a failed
    // conversion from a wrong order of maximum and minimum.
    QVERIFY(std::isfinite(summary.maxTemp) && std::isfinite(summary.minTemp) && std::isfinite(summary.centerTemp));
    QVERIFY(summary.maxTemp > summary.minTemp); // the hot pixel
    // The frame's centre holds the same 8000 counts as the coldest pixels, so both must convert to
    // the same temperature.
    QCOMPARE(summary.centerTemp, summary.minTemp);
}

void TestAlbumFileSummary::shieldsExcludeTheirPixels()
{
    AlbumFileSummary open;
    QVERIFY(readAlbumFileInfo(photo(QStringLiteral("open.jpg"), kFamilyB, photoDocument(kFamilyB, 2, 0, {})), open));
    // The rectangle runs from 9.7 to 10.2 across and from 9.5 to 10.1 down. Rounding its 0.5 width
    // down to zero before adding it to the left edge would lose column 10 and leave the hot pixel
    // in.
    const QPolygonF shield(QRectF(9.7, 9.5, 0.5, 0.6)); // covers pixel (10, 10) through left + width
    AlbumFileSummary shielded;
    QVERIFY(readAlbumFileInfo(
        photo(QStringLiteral("shield.jpg"), kFamilyB, photoDocument(kFamilyB, 2, 0, {}, { shield })), shielded));
    // Once the hot pixel is left out only counts of 8000 remain, so the maximum falls to the
    // minimum.
    QVERIFY(shielded.maxTemp < open.maxTemp);
    QCOMPARE(shielded.maxTemp, shielded.minTemp);
    // Across, this shield spans every column, but its rows begin at 1e9, far below a 512-row
    // frame, so it must exclude nothing. Its right edge near 1e12 does not fit a 32-bit int, which
    // makes clipping before the conversion to pixel indices necessary.
    const QPolygonF outside(QRectF(-50.0, 1.0e9, 1.0e12, 5.0));
    AlbumFileSummary far;
    QVERIFY(readAlbumFileInfo(
        photo(QStringLiteral("far.jpg"), kFamilyB, photoDocument(kFamilyB, 2, 0, {}, { outside })), far));
    QCOMPARE(far.maxTemp, open.maxTemp);
}

void TestAlbumFileSummary::familyCPhotoShowsI420Visible()
{
    // I420 is a luma plane of 960 * 720 = 691200 bytes followed by 345600 chroma bytes. Luma 235
    // with neutral chroma 128 is white in studio range: (235 - 16) * 255 / 219 = 255. Taken as
    // full range it would stay 235.
    QByteArray i420(960 * 720, char(235));
    i420 += QByteArray(960 * 720 / 2, char(128));
    const QString path = photo(QStringLiteral("c.jpg"), kFamilyC, photoDocument(kFamilyC, 0, 4, i420));
    AlbumFileSummary summary;
    QVERIFY(readAlbumFileInfo(path, summary));
    QCOMPARE(summary.preview.size(), QSize(960, 720));
    QCOMPARE(qGray(summary.preview.pixel(5, 5)), 255); // studio-range white
    QVERIFY(std::isfinite(summary.maxTemp));
}

void TestAlbumFileSummary::familySPhoto()
{
    QByteArray block(FamilySBlock::kSize, '\0');
    FamilySBlock::Changes changes;
    changes.paletteCode = quint8(toFamilySPaletteCode(4));
    changes.emissivity = 0.7f;
    changes.maxTemp = 40.5f;
    changes.minTemp = 12.25f;
    changes.centerTemp = 30.0f;
    FamilySBlock camera(block);
    camera.apply(changes, 0);
    // The whole block is replaced by the edited copy, so the picture, the capture time and the
    // text near the end have to be written after this line or they would be lost.
    block = camera.bytes();
    // 10800 bytes are 90 * 120 gray pixels, which gives the preview size expected below; the level
    // 100 is looked up in palette 4.
    block.replace(FamilySBlock::kIrPictureOffset, 10800, QByteArray(10800, char(100)));
    // The time is stored as two little-endian 32-bit words, the low half first: 236488192, then
    // 398.
    block.replace(FamilySBlock::kCaptureTimeOffset, 8,
                  ContainerIo::u32LE(quint32(kSaveDate & 0xFFFFFFFF)) + ContainerIo::u32LE(quint32(kSaveDate >> 32)));
    block.replace(FamilySBlock::kSize - 32, 12, QByteArray("QvoKhS+").leftJustified(12, '\0'));
    const QString path = m_dir.filePath(QStringLiteral("s.jpg"));
    QVERIFY(writeFile(path, jpeg(testPicture(8, 8)) + block));
    AlbumFileSummary summary;
    // The summary is filled in place. A humidity set beforehand must survive, since reading this
    // family S photo changes only the values it supplies.
    summary.humidity = 77.0f;
    QVERIFY(readAlbumFileInfo(path, summary));
    QCOMPARE(summary.devType, kFamilyS);
    QCOMPARE(summary.emissivity, 0.7f);
    QCOMPARE(summary.maxTemp, 40.5);
    QCOMPARE(summary.minTemp, 12.25);
    QCOMPARE(summary.centerTemp, 30.0);
    QCOMPARE(summary.humidity, 77.0f);
    QCOMPARE(summary.timeText, QStringLiteral("2024/03/05 10:11:12"));
    QCOMPARE(summary.preview.size(), QSize(90, 120));
    QCOMPARE(summary.preview.pixel(3, 3) | 0xFF000000u, stripColor(4, 100));
}

void TestAlbumFileSummary::familyAPhoto()
{
    ImgAnalysisJson json;
    ImgTempParameterJson params;
    // The order is emissivity, humidity, distance, ambient, reflected, atmospheric. There is no
    // transmittance argument, and the summary is expected to report 1.0 for it.
    params.init(0.85f, 45.0f, 3.0f, 21.0f, 22.0f, 23.0f);
    json.setTempParam(params);
    json.setGMaxTemp(50.0);
    json.setGMinTemp(10.0);
    json.setGCenterTemp(20.0);
    json.setLensType(1);
    json.setTempMeasureType(2);
    json.setPhotoTime(QStringLiteral("20240305101112"));
    // The visible picture is 60 x 40 and the surrounding photo 8 x 8, so the preview size tells
    // which of the two was used.
    json.setVImgData(base64(jpeg(testPicture(60, 40))));
    QJsonObject object;
    json.writeJson(object);
    const QString path = m_dir.filePath(QStringLiteral("a.jpg"));
    QVERIFY(writeRadiometricPhoto(path, testPicture(8, 8), object, kFamilyA));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    AlbumFileSummary summary;
    QVERIFY(readAlbumFileInfo(file, AlbumFileKind::Photo, kFamilyA, summary));
    QCOMPARE(summary.emissivity, 0.85f);
    QCOMPARE(summary.ambientTemp, 21.0f);
    QCOMPARE(summary.transmittance, 1.0f);
    QCOMPARE(summary.maxTemp, 50.0);
    QCOMPARE(summary.lensType, 1);
    QCOMPARE(summary.measureGear, 2);
    QCOMPARE(summary.timeText, QStringLiteral("2024/03/05 10:11:12"));
    QCOMPARE(summary.preview.size(), QSize(60, 40));
}

void TestAlbumFileSummary::familyBRecording()
{
    const QString mp4 = m_dir.filePath(QStringLiteral("rb.mp4"));
    QVERIFY(writeFile(mp4, syntheticMp4(100, 300)));
    RecordingConversionInput input;
    input.devType = kFamilyB;
    input.mp4Path = mp4;
    input.recordLengths = writeSideFiles(mp4, kFamilyB, 2, 640, 512);
    input.preview = testPicture(64, 48);
    // For family B the conversion hands only the last record to this callback, as tst_containers
    // checks. The emissivity 0.5 expected below therefore comes from the last record, while the
    // lens type comes from the first.
    input.rebuildRecord = [](const QJsonObject &record, RecordRole) {
        QJsonObject rebuilt = record;
        rebuilt.insert(QStringLiteral("ems"), 0.5);
        return rebuilt;
    };
    QCOMPARE(convertRecording(input), ConversionResult::Success);
    AlbumFileSummary summary;
    QVERIFY(readAlbumFileInfo(recordingSidePath(mp4, QStringLiteral(".ktr")), summary));
    QCOMPARE(summary.emissivity, 0.5f);
    QCOMPARE(summary.lensType, 3); // from the first record
    QCOMPARE(summary.preview.size(), QSize(64, 48));
    // The expected text goes through the same local-to-UTC conversion and is then formatted as
    // local time, so the test does not depend on the zone of the machine.
    QCOMPARE(summary.timeText,
             QDateTime::fromMSecsSinceEpoch(localMsecsToUtcMsecs(1700000000000LL))
                 .toString(QStringLiteral("yyyy/MM/dd hh:mm:ss")));
    QVERIFY(std::isfinite(summary.maxTemp));
    QCOMPARE(summary.maxTemp, summary.minTemp); // the uniform first frame
}

void TestAlbumFileSummary::familyBRecordingWithoutDocumentUsesFileTime()
{
    const QByteArray record = R"({"lensType":0,"tempMode":2})";
    const QString path = m_dir.filePath(QStringLiteral("nodoc.ktr"));
    // The closing document is not JSON, so it yields no save date and the file's modification time
    // is expected instead. The gear still comes from the records' tempMode, and the 16 x 16
    // preview from the container.
    QVERIFY(writeFile(path,
                      videoFirstRecording(syntheticMp4(10, 10), jpeg(testPicture(16, 16)), rawFrame(640, 512, 9000),
                                          { record, record }, "not json", kFamilyB)));
    AlbumFileSummary summary;
    QVERIFY(readAlbumFileInfo(path, summary));
    QCOMPARE(summary.timeText, QFileInfo(path).lastModified().toString(QStringLiteral("yyyy/MM/dd hh:mm:ss")));
    QCOMPARE(summary.measureGear, 2);
    QCOMPARE(summary.preview.size(), QSize(16, 16));
}

void TestAlbumFileSummary::familyARecording()
{
    const QString mp4 = m_dir.filePath(QStringLiteral("ra.mp4"));
    QVERIFY(writeFile(mp4, syntheticMp4(100, 300)));
    RecordingConversionInput input;
    input.devType = kFamilyA;
    input.mp4Path = mp4;
    input.recordLengths = writeSideFiles(mp4, kFamilyA, 3, 256, 192);
    input.preview = testPicture(32, 24);
    // No rebuildRecord is set: the conversion also succeeds without one.
    QCOMPARE(convertRecording(input), ConversionResult::Success);
    QFile file(recordingSidePath(mp4, QStringLiteral(".ktr")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    AlbumFileSummary summary;
    QVERIFY(readAlbumFileInfo(file, AlbumFileKind::Recording, kFamilyA, summary));
    QCOMPARE(summary.maxTemp, 40.0); // first record
    QCOMPARE(summary.lensType, 2);
    QCOMPARE(summary.timeText, QStringLiteral("2024/03/05 10:11:12"));
    QCOMPARE(summary.preview.size(), QSize(32, 24));
    // Family A has no row in the model table: the size the file holds.
    QCOMPARE(summary.irSize, QSize(256, 192));
}

// Family A has no row in the model table: the summary carries the size the photo holds.
void TestAlbumFileSummary::familyAPhotoSensorFromFile()
{
    ImgAnalysisJson json;
    // Only the raw frame is set, and no eight-byte header precedes it as in photoDocument. Its 256
    // * 192 = 49152 counts are what the sensor size has to be found from.
    json.setIrTempData(base64(rawFrame(256, 192, 7000)));
    QJsonObject object;
    json.writeJson(object);
    const QString photo = m_dir.filePath(QStringLiteral("sensor.jpg"));
    QVERIFY(writeRadiometricPhoto(photo, testPicture(8, 8), object, kFamilyA));
    AlbumFileSummary summary;
    QVERIFY(readAlbumFileInfo(photo, summary));
    QCOMPARE(summary.irSize, QSize(256, 192));
}

void TestAlbumFileSummary::familyCRecordingReadsSignedFocalPlane()
{
    const QSize size = irSize(kFamilyC);
    const QByteArray raw = rawFrame(size.width(), size.height(), 8000);
    const auto convertWithFpa = [&](const QString &name, float fpa) {
        const QString mp4 = m_dir.filePath(name + QStringLiteral("20240305101112.mp4"));
        writeFile(mp4, syntheticMp4(100, 300));
        RecordingConversionInput input;
        input.devType = kFamilyC;
        input.mp4Path = mp4;
        input.seconds = 3;
        input.preview = testPicture(20, 10);
        input.firstRecord = "{}";
        // -5.5 degrees become -550 hundredths, which as 16 bits is 0xFDDA, stored as DA FD. Read
        // unsigned, those bytes are 64986, the 649.86 degrees tried at the end.
        const qint16 hundredths = qint16(fpa * 100.0f);
        // The block is 16 leading bytes, the two-byte focal plane value, six more bytes and then
        // the frame. The conversion drops the first 16 and stores the rest as tempData.
        input.firstTemperatureBlock
            = QByteArray(16, '\0') + ContainerIo::u32LE(quint16(hundredths)).left(2) + QByteArray(6, '\0') + raw;
        // This document supplies the calibration record and the lens type 2 checked below. Its own
        // frame with the hot pixel is replaced by the block above, so the summary sees a uniform
        // frame.
        input.closingDocument = photoDocument(kFamilyC, 0, 0, QByteArray());
        return convertRecording(input) == ConversionResult::Success ? recordingSidePath(mp4, QStringLiteral(".ktr"))
                                                                    : QString();
    };
    AlbumFileSummary summary;
    QVERIFY(readAlbumFileInfo(convertWithFpa(QStringLiteral("cold"), -5.5f), summary));
    QCOMPARE(summary.preview.size(), QSize(20, 10));
    QCOMPARE(summary.lensType, 2);

    // The same frame converted directly with the focal plane at -5.5 degrees.
    std::vector<float> counts(std::size_t(size.width() * size.height()), 8000.0f);
    std::vector<float> temps(counts.size());
    TempCalibParams block;
    block.fillFromAdjustParam(kFamilyC, calibrationRecord());
    block.setRealFpaTemp(-5.5f);
    // The measurement parameters are taken from the summary itself, so both conversions share them
    // and the focal plane temperature is what the comparison tests.
    grayFrameToTempsEx(block, counts.data(), size.width(), size.height(), temps.data(), kFamilyC, summary.emissivity,
                       summary.reflectedTemp, summary.ambientTemp, summary.atmosphericTemp, summary.humidity,
                       summary.distance, summary.transmittance);
    QCOMPARE(float(summary.maxTemp), temps.front());
    // Read as unsigned, the same header would name 649.86 degrees, which converts differently.
    std::vector<float> unsignedTemps(counts.size());
    block.setRealFpaTemp(649.86f);
    grayFrameToTempsEx(block, counts.data(), size.width(), size.height(), unsignedTemps.data(), kFamilyC,
                       summary.emissivity, summary.reflectedTemp, summary.ambientTemp, summary.atmosphericTemp,
                       summary.humidity, summary.distance, summary.transmittance);
    // Guards the comparison above: it proves something only if the focal plane value changes the
    // result by more than the float tolerance.
    QVERIFY(std::abs(unsignedTemps.front() - temps.front()) > 0.1f);
}

void TestAlbumFileSummary::unhandledFilesAndSuffixes()
{
    const QString png = m_dir.filePath(QStringLiteral("b.png"));
    QVERIFY(writeRadiometricPhoto(png, testPicture(8, 8), {}, kFamilyB));
    AlbumFileSummary summary;
    // The content is a valid family B container, so it is the suffix that makes the path overload
    // refuse it, leaving devType at -1.
    QVERIFY(!readAlbumFileInfo(png, summary));
    QCOMPARE(summary.devType, -1);
    QFile file(png);
    QVERIFY(file.open(QIODevice::ReadOnly));
    summary.emissivity = 0.33f;
    // With kind and family given, the suffix no longer matters. For family 30 the call succeeds
    // and records the type but leaves the other values as they were, here the emissivity 0.33.
    QVERIFY(readAlbumFileInfo(file, AlbumFileKind::Photo, 30, summary));
    QCOMPARE(summary.devType, 30);
    QCOMPARE(summary.emissivity, 0.33f);
    QVERIFY(!readAlbumFileInfo(m_dir.filePath(QStringLiteral("missing.jpg")), summary));
}

// The main made here creates no application object. The .moc include after it is needed because a
// class with Q_OBJECT is defined in this .cpp.
QTEST_APPLESS_MAIN(TestAlbumFileSummary)
#include "tst_albumfilesummary.moc"
