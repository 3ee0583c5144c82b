// Loading photos of every family into a report data source, from files written by the
// container writers, and the malformed inputs the loader must survive.

#include "reportfixtures.h"

#include "base/devicefamily.h"
#include "base/dewpoint.h"
#include "base/units.h"
#include "colorpalette/palettestrips.h"
#include "filemodel/fileprobe.h"
#include "filemodelfixtures.h"
#include "pdf/data/pdfdatasource.h"
#include "pdf/data/pdfimageloader.h"
#include "tempcalc/atmosphere.h"
#include "tempcalc/grayframe.h"
#include "tempcalc/tempcalibparams.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <QtEndian>

#include <cmath>
#include <ctime>
#include <vector>

using namespace ReportFixtures;

namespace {

// Name of the difference expected from a saved photo, in the same form as in the table tests: two
// tool names around U+25B3.
const QString kDiff = QStringLiteral("R1\u25b3C1");

// Loads a photo in the order that the loader expects: the device type first, then the JSON
// document read from the file, then the image data. Model, size text and file name are set before
// loading, so a test can check that the load keeps them.
PdfDataSource loadFile(const QString &path, int devType)
{
    PdfDataSource source;
    source.setDeviceType(devType);
    source.setDeviceModel(deviceModelName(devType));
    source.setImageSize(QStringLiteral("1kb"));
    source.setFileName(QStringLiteral("photo.jpg"));
    QJsonObject document;
    readFileJson(path, document, devType);
    loadImageData(source, path, document);
    return source;
}

// The hot pixel's temperature worked out apart from the loader: the whole stored frame through the
// calibration chain with the photo's parameters, then the measurement correction of that pixel.
float expectedHotTemperature(int devType)
{
    const QSize sensor = irSize(devType);
    const QByteArray frame = savedRawFrame(sensor);
    std::vector<float> counts(std::size_t(sensor.width() * sensor.height()));
    // The frame holds 16-bit little-endian counts without a header, so count i starts at byte 2 x
    // i.
    for (std::size_t i = 0; i < counts.size(); ++i)
        counts[i] = qFromLittleEndian<quint16>(frame.constData() + 2 * i);
    std::vector<float> apparent(counts.size());
    // The reader gives the record the photo's focal-plane temperature, the calibration one here.
    SaveTempAdjustParam record = Fixtures::calibrationRecord();
    record.setRealFpaTemp(record.calFPA());
    TempCalibParams block;
    block.fillFromAdjustParam(devType, record);
    // The numbers passed here and below have to match the parameters that the fixture writes into
    // the photo; a change in the fixture must be repeated in both calls.
    grayFrameToTemps(block, counts.data(), sensor.width(), sensor.height(), apparent.data(), devType, 24.0f, 26.0f,
                     25.0f, 55.0f, 2.0f, 0.98f);
    const QPoint hot = hotPixel(sensor);
    // The frame is stored row by row, so a pixel's index is y x width + x. The chain above gives
    // apparent temperatures; emissivity 0.95 only comes in with this second step.
    return correctedTemp(apparent[std::size_t(hot.y() * sensor.width() + hot.x())],
                         calibTransmittance(block, 26.0f, 55.0f, devType), 0.95f, 24.0f, 25.0f, devType);
}

// A family A source for a sensor without a registry row.
PdfDataSource familyASource(const QSize &sensor)
{
    PdfDataSource source;
    // The type goes first because setDeviceType can assign sizes itself, and these must be the
    // ones that remain.
    source.setDeviceType(16);
    source.setIrSize(sensor);
    source.setDisplaySize(sensor);
    return source;
}

} // namespace

// Qt Test calls initTestCase before the other slots. The tests share only the temporary folder.
// Some data rows write to the same file name, which works because a photo is loaded straight after
// it is written.
class TstPdfImageLoader final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void savedPhotos_data();
    void savedPhotos();
    void imageModes_data();
    void imageModes();
    void palettes_data();
    void palettes();
    void superResolutionDoublesPicture();
    void libraryModesOnALoadedPhoto();
    void familySWithoutDocument();
    void familySWithDocument();
    void familyAThroughItsEntry();
    void malformedSavedPhotos_data();
    void malformedSavedPhotos();
    void shieldsOutsideTheSensor();
    void malformedCameraBlocks();
    void shortFamilyAData();
    void secondLoadLeavesNothingStale();

private:
    QString path(const QString &name) const { return m_dir.filePath(name); }
    // The folder and the photos in it are deleted together with the test object.
    QTemporaryDir m_dir;
};

void TstPdfImageLoader::initTestCase()
{
    // Eight hours east of UTC, so local and universal capture times differ.
    qputenv("TZ", "CST-8");
    // Makes the C library read the changed variable; without it, time conversion could go on using
    // the zone it had read before.
    tzset();
    // A failure here ends the whole run, since no test could write its photo.
    QVERIFY(m_dir.isValid());
    // The image-algorithm library writes its alignment file into the application data folder.
    QStandardPaths::setTestModeEnabled(true);
    // Must come after test mode is switched on, since that changes the path returned, away from
    // the user's real data. Setting the path does not create the folder.
    QVERIFY(QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)));
}

// The types differ in family, in the layout of the visible picture and in sensor size, so the one
// test body covers several ways through the loader.
void TstPdfImageLoader::savedPhotos_data()
{
    QTest::addColumn<int>("devType");
    QTest::newRow("family B, NV12") << 4;
    QTest::newRow("family C, I420") << 13;
    QTest::newRow("family C 384") << 15;
}

// Writes a complete photo, loads it and compares the source with what the fixture stored.
// Temperatures are checked against a separate calculation, the remaining fields against known
// values, with branches where the families differ.
void TstPdfImageLoader::savedPhotos()
{
    QFETCH(int, devType);
    SavedPhotoOptions options;
    options.devType = devType;
    const QString file = writeSavedPhoto(path(QStringLiteral("saved%1.jpg").arg(devType)), options);
    QVERIFY(!file.isEmpty());
    const PdfDataSource source = loadFile(file, devType);
    const QSize sensor = irSize(devType);

    // The hot pixel is the maximum; the hotter pixel on the shield's corner counts only for the frame.
    QCOMPARE(source.maxPos(), hotPixel(sensor));
    const float hot = expectedHotTemperature(devType);
    QVERIFY2(std::abs(source.maxTemp() - hot) < 1e-3f, qPrintable(QString::number(source.maxTemp())));
    // Keeps the comparison above meaningful: in a flat frame a wrong pixel would give the same
    // temperature.
    QVERIFY(hot > source.avgTemp() + 1);
    // The frame maximum includes pixels under shields, while the maximum of the picture leaves
    // them out.
    QVERIFY(source.frameMaxTemp() > source.maxTemp() + 1);

    // The point stored with index -1 takes its kind's first counter value beside the stored 1.
    QCOMPARE(source.toolNames(),
             QStringList({ QStringLiteral("P1"), QStringLiteral("P1"), QStringLiteral("L1"), QStringLiteral("R1"),
                           QStringLiteral("C1"), QStringLiteral("O1") }));
    QCOMPARE(source.lineToolNames(), QStringList({ QStringLiteral("L1") }));
    const QVector<SendTempToolInfo> infos = source.toolInfos();
    // Six tools were stored, and the two named P1 both keep their entry here. A map keyed by name,
    // like the results, can hold only one of them.
    QCOMPARE(infos.size(), 6);
    QCOMPARE(infos.first().toolIndex, 1);
    QCOMPARE(infos.first().polygon.first(), QPointF(hotPixel(sensor)));
    // R1 encloses the hot pixel, so its maximum must be found at the same place as that of the
    // whole picture.
    QCOMPARE(source.toolResult(QStringLiteral("R1")).maxPos, hotPixel(sensor));
    QVERIFY(source.toolResults().contains(QStringLiteral("O1")));
    if (isFamilyB(devType)) // the family C layout stores no outline polygons
        QCOMPARE(source.outlinePolygons().value(1).size(), 1);
    QCOMPARE(source.shields().size(), 1);
    QCOMPARE(source.doodles().size(), 1);
    QCOMPARE(source.diffNames(), QStringList({ kDiff }));
    // The pair is asked for by name and must give one row, which shows that the stored name passes
    // the table's filter.
    QCOMPARE(source.diffTableRows({ kDiff }, {}).size(), 1);
    QCOMPARE(source.meters().size(), 1);
    QCOMPARE(source.remarkText(), kRemark);
    QCOMPARE(source.serialNumber(), QStringLiteral("SN-%1").arg(devType));
    // The universal time 10:11:12 plus the eight hours set in initTestCase.
    QCOMPARE(source.shootingTime(), QStringLiteral("2024/03/05 18:11:12")); // local time
    // Only checked for being present; its value is not compared.
    QVERIFY(!source.reportTime().isEmpty());
    QCOMPARE(source.irResolution(), irSizeText(devType, QSize()));
    QCOMPARE(source.paramFieldValue(3), QStringLiteral("55.0%RH"));
    QCOMPARE(source.paramFieldValue(4), QStringLiteral("2.0m"));
    // The stored 12.5 is not the dew point of 26 °C and 55 %: the derived one is shown.
    QCOMPARE(source.paramFieldValue(5), temperatureText(dewPoint(26.0f, 55.0f), 0));
    QCOMPARE(source.mixTransparency(), 40);
    QCOMPARE(source.pipTransparency(), 70);
    // Set by loadFile before loading; the load must not clear them.
    QCOMPARE(source.deviceModel(), deviceModelName(devType));
    QCOMPARE(source.fileName(), QStringLiteral("photo.jpg"));

    QCOMPARE(source.irImage().size(), sensor);
    QCOMPARE(source.renderParam().paletteId, 3);
    // A strip is kept only when the palette needs one of its own; for this built-in palette the
    // colour bar has to do without.
    QVERIFY(source.paletteStrip().isNull());
    QCOMPARE(source.visibleImage().size(), visibleSize(devType));
    const QColor visible = source.visibleImage().pixelColor(3, 3);
    QVERIFY(qAbs(visible.red() - visible.blue()) < 3 && visible.green() > 150); // neutral grey, not green

    // The measuring range and the limits of the colour bar are separate values: 125 against 120 in
    // family B, 20000 against 650 in the other branch.
    if (isFamilyB(devType)) {
        QCOMPARE(source.rangeHigh(), 125.0);
        QCOMPARE(source.barHigh(), 120.0);
        QCOMPARE(source.barLow(), -20.0);
    } else {
        QCOMPARE(source.rangeHigh(), 20000.0);
        QCOMPARE(source.barHigh(), 650.0);
        QCOMPARE(source.barLow(), -20.0);
    }
    // The render parameters carry a copy of the upper bar limit, so the two must be changed
    // together.
    QCOMPARE(source.renderParam().spareTempA, source.barHigh());
}

// Stored modes 0 and 1 both mean 0, and 2 to 4 move down by one. A number without a mapping gives
// -1 and is not passed through.
void TstPdfImageLoader::imageModes_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("mode");
    QTest::newRow("0") << 0 << 0;
    QTest::newRow("1") << 1 << 0;
    QTest::newRow("2") << 2 << 1;
    QTest::newRow("3") << 3 << 2;
    QTest::newRow("4") << 4 << 3;
    QTest::newRow("7") << 7 << -1;
}

void TstPdfImageLoader::imageModes()
{
    QFETCH(int, stored);
    QFETCH(int, mode);
    SavedPhotoOptions options;
    options.devType = 15;
    options.imageMode = stored;
    const QString file = writeSavedPhoto(path(QStringLiteral("mode.jpg")), options);
    const PdfDataSource source = loadFile(file, 15);
    QCOMPARE(source.imageMode(), mode);
    // No stored window: the offsets and half the sensor size.
    QCOMPARE(source.pipRect(), QRect(0, 0, 192, 144));
    // Without a stored alignment the crop rectangle of the device is used.
    QCOMPARE(source.alignRect(), deviceCropRect(15, 0));
}

// Covers palette numbers that switch on an isotherm mode and custom palettes that are looked up by
// id. The first pixel of the strip identifies which strip was chosen.
void TstPdfImageLoader::palettes_data()
{
    QTest::addColumn<int>("devType");
    QTest::addColumn<int>("paletteId");
    QTest::addColumn<int>("isothermMode");
    QTest::addColumn<QList<ColorPaletteUnit>>("customs");
    QTest::addColumn<int>("expectedIsotherm");
    QTest::addColumn<QRgb>("stripTop"); // 0: no strip kept
    // Taken from the palette cache and not written as a number, so the test follows a change of
    // the built-in colours.
    const QRgb iron = colorPaletteImage(colorPaletteImageCache(), PaletteIron).pixel(0, 0);
    // The isotherm mode implied by the palette replaces the stored mode 3.
    QTest::newRow("B: palette 8 → isotherm 7") << 4 << 8 << 3 << QList<ColorPaletteUnit>() << 7 << QRgb(0);
    QTest::newRow("C: palette 7 → isotherm 6") << 13 << 7 << 0 << QList<ColorPaletteUnit>() << 6 << QRgb(0);
    // The photo asks for custom palette 11 but only carries 10, so the built-in iron strip is
    // used. The isotherm mode stays at 0.
    QTest::newRow("C: missing custom id → strip 3")
        << 13 << 11 << 0 << QList<ColorPaletteUnit> { customPalette(10) } << 0 << iron;
    // Palette 11 is in the photo: its own strip is kept, with blue at the top, and the stored
    // isotherm mode 2 is left alone.
    QTest::newRow("C: custom strip") << 15 << 11 << 2 << QList<ColorPaletteUnit> { customPalette(11) } << 2
                                     << qRgb(0, 0, 255);
}

void TstPdfImageLoader::palettes()
{
    QFETCH(int, devType);
    QFETCH(int, paletteId);
    QFETCH(int, isothermMode);
    QFETCH(QList<ColorPaletteUnit>, customs);
    QFETCH(int, expectedIsotherm);
    QFETCH(QRgb, stripTop);
    SavedPhotoOptions options;
    options.devType = devType;
    options.paletteId = paletteId;
    options.isothermMode = isothermMode;
    options.customPalettes = customs;
    const PdfDataSource source = loadFile(writeSavedPhoto(path(QStringLiteral("palette.jpg")), options), devType);
    // The id stays as stored in all rows, even where another strip stands in or an isotherm mode
    // was derived from it.
    QCOMPARE(source.renderParam().paletteId, paletteId);
    QCOMPARE(source.renderParam().isothermMode, expectedIsotherm);
    QVERIFY(!source.irImage().isNull());
    // Zero cannot be a real colour here, because an opaque pixel has its alpha bits set.
    if (stripTop == 0) {
        QVERIFY(source.paletteStrip().isNull());
        return;
    }
    QCOMPARE(source.paletteStrip().size(), QSize(4, 256));
    // Sets the alpha bits, so that only the colour decides the comparison.
    QCOMPARE(source.paletteStrip().pixel(0, 0) | 0xff000000u, stripTop);
}

void TstPdfImageLoader::superResolutionDoublesPicture()
{
    SavedPhotoOptions options;
    options.devType = 15;
    options.superResolution = true;
    const PdfDataSource source = loadFile(writeSavedPhoto(path(QStringLiteral("sr.jpg")), options), 15);
    QVERIFY(source.superResolution());
    // Type 15 has a 384x288 sensor; both sides are doubled.
    QCOMPARE(source.irImage().size(), QSize(768, 576));
}

void TstPdfImageLoader::libraryModesOnALoadedPhoto()
{
    // Type 13 has one visible crop, for every lens.
    SavedPhotoOptions options;
    options.devType = 13;
    // Stored 2 becomes mode 1, fusion, by the mapping tested in imageModes.
    options.imageMode = 2;
    PdfDataSource source = loadFile(writeSavedPhoto(path(QStringLiteral("fusion.jpg")), options), 13);
    QCOMPARE(source.imageMode(), int(PdfModeFusion));
    // Serves as the picture that the other modes must differ from; without a usable visible
    // picture they would show just this one.
    const QImage infrared = source.modeImage(PdfModeThermal);
    for (int mode : { PdfModeFusion, PdfModeVexo, PdfModePip }) {
        const QImage picture = source.modeImage(mode);
        // The combined pictures have the display size, whatever size the sensor has.
        QCOMPARE(picture.size(), source.displaySize());
        // The flat visible fixture has no detail for the Vexo fusion to add.
        if (mode != PdfModeVexo)
            QVERIFY2(picture != infrared, qPrintable(QString::number(mode)));
    }
    QVERIFY(!source.alignedVisibleImage().isNull()); // computed once, kept for the next refresh
    QCOMPARE(source.transformedVisibleImage(QTransform(), PdfDataSource::VisibleKind::Aligned).size(),
             source.displaySize());
}

// With no document in the photo, the values come from the camera's own block: 0.87 as emissivity,
// the extremes and a palette code. There are no tools in that case.
void TstPdfImageLoader::familySWithoutDocument()
{
    CameraBlockOptions options;
    const QString file = writeFamilySPhoto(path(QStringLiteral("s.jpg")), options);
    QVERIFY(!file.isEmpty());
    const PdfDataSource source = loadFile(file, 19);
    QCOMPARE(source.paramFieldValue(0), QStringLiteral("0.87"));
    QCOMPARE(source.reflectedTemp(), 0.0); // only the emissivity is set for this family
    QVERIFY(source.toolNames().isEmpty());
    QCOMPARE(source.shootingTime(), QStringLiteral("2024/03/05 10:11:12")); // universal time
    QCOMPARE(source.maxTemp(), 45.0f);
    QCOMPARE(source.minTemp(), 20.0f);
    // (60, 30) on the sensor times 240 / 90, truncated.
    QCOMPARE(source.maxPos(), QPoint(160, 80));
    // The block stores a palette code with its own numbering, which has to be translated before it
    // can serve as a palette id.
    QCOMPARE(source.renderParam().paletteId, fromFamilySPaletteCode(2));
    // The picture is scaled from the 90x120 sensor to the display size, unlike those of the saved
    // photos.
    QCOMPARE(source.irImage().size(), QSize(240, 320));
    QCOMPARE(source.barHigh(), 650.0);
    QCOMPARE(source.barLow(), -40.0);
    QCOMPARE(source.imageMode(), 0);
}

void TstPdfImageLoader::familySWithDocument()
{
    CameraBlockOptions options;
    options.withDocument = true;
    // Placed on the pixel to which the point tool rounds. With truncation the tool would read (60,
    // 30) and miss the 45 degrees.
    options.hot = QPoint(61, 31);
    options.pointDisplay = QPolygonF({ QPointF(162.4, 82.6) }); // (60.9, 30.98) rounds to (61, 31)
    options.shieldDisplay = QRectF(0, 0, 24, 24); // sensor 0..9 on both axes
    const PdfDataSource source = loadFile(writeFamilySPhoto(path(QStringLiteral("sdoc.jpg")), options), 19);
    // The document's value wins over the 0.87 of the block. It passes through a float, and 0.91f
    // widened to double is not equal to the double 0.91, so the expected value takes the same way.
    QCOMPARE(source.emissivity(), double(0.91f));
    QCOMPARE(source.toolNames(), QStringList({ QStringLiteral("P1") }));
    // Tools keep display coordinates; results are scaled back and rounded.
    QCOMPARE(source.toolInfos().first().polygon.first(), QPointF(162.4, 82.6));
    // The tool is measured on the sensor at (61, 31), and the position found there is scaled back
    // to the display.
    const SendTempToolResult point = source.toolResult(QStringLiteral("P1"));
    QCOMPARE(point.max, 45.0f);
    QCOMPARE(point.maxPos, QPoint(163, 83)); // 61 x 8/3 = 162.67, 31 x 8/3 = 82.67
    QCOMPARE(source.shields().size(), 1);
    QCOMPARE(source.renderParam().paletteId, 4);
}

void TstPdfImageLoader::familyAThroughItsEntry()
{
    const QSize sensor(64, 48);
    PdfDataSource source = familyASource(sensor);
    // The path is empty: for this family everything is read from the document.
    loadImageData(source, QString(), familyADocument(sensor));
    QCOMPARE(source.maxPos(), hotPixel(sensor));
    // A shielded hotter pixel counts for the frame but not for the maximum, as in the saved
    // photos.
    QVERIFY(source.frameMaxTemp() > source.maxTemp());
    QCOMPARE(source.toolNames(), QStringList({ QStringLiteral("P1"), QStringLiteral("P1"), QStringLiteral("R1") }));
    QCOMPARE(source.toolResult(QStringLiteral("R1")).maxPos, hotPixel(sensor));
    QCOMPARE(source.humidity(), 55.0);
    // The stored time is shown without the eight-hour shift that saved photos get.
    QCOMPARE(source.shootingTime(), QStringLiteral("2024/03/05 10:11:12"));
    QCOMPARE(source.irImage().size(), sensor);
    QCOMPARE(source.visibleImage().size(), QSize(64, 48));
    // The ends of the colour scale, separate from the bar limits checked below.
    QCOMPARE(source.renderParam().seekHigh, 30.0);
    QCOMPARE(source.renderParam().seekLow, 20.0);
    QCOMPARE(source.barHigh(), 650.0);
    QCOMPARE(source.barLow(), -40.0);
    QCOMPARE(source.rangeLow(), -20000.0);

    // A custom id keeps its 40-column strip for the bar; a missing one falls back to strip 2.
    PdfDataSource custom = familyASource(sensor);
    loadImageData(custom, QString(), familyADocument(sensor, 11));
    QCOMPARE(custom.paletteStrip().size(), QSize(40, 256));
    // Column 20 is the middle of the 40-column strip; the alpha bits are set so that only the
    // colour counts.
    QCOMPARE(custom.paletteStrip().pixel(20, 0) | 0xff000000u, qRgb(0, 0, 255));
    QVERIFY(!custom.irImage().isNull());
    PdfDataSource missing = familyASource(sensor);
    loadImageData(missing, QString(), familyADocument(sensor, 12));
    QCOMPARE(missing.paletteStrip(), colorPaletteImage(colorPaletteImageCache(), PaletteRedHot));
}

// Each row spoils one stored part and leaves the other two as the fixture writes them. The three
// flags tell which results must still be there, so damage in one part must not spread to the
// others.
void TstPdfImageLoader::malformedSavedPhotos_data()
{
    QTest::addColumn<QByteArray>("temp");
    QTest::addColumn<QByteArray>("gray");
    QTest::addColumn<QByteArray>("visible");
    QTest::addColumn<bool>("statistics");
    QTest::addColumn<bool>("picture");
    QTest::addColumn<bool>("visiblePicture");
    const QByteArray none;
    // Far fewer bytes than two for each pixel, so no temperatures and no tool results can be
    // worked out, while both pictures are still shown.
    QTest::newRow("short raw frame") << QByteArray(100, '\1') << none << none << false << true << true;
    QTest::newRow("short gray picture") << none << QByteArray(10, '\1') << none << true << false << true;
    QTest::newRow("short NV12") << none << none << QByteArray(1000, '\1') << true << true << false;
}

void TstPdfImageLoader::malformedSavedPhotos()
{
    QFETCH(QByteArray, temp);
    QFETCH(QByteArray, gray);
    QFETCH(QByteArray, visible);
    QFETCH(bool, statistics);
    QFETCH(bool, picture);
    QFETCH(bool, visiblePicture);
    SavedPhotoOptions options;
    options.devType = 5;
    // An empty column means that the fixture's own data stays in place.
    if (!temp.isEmpty())
        options.tempData = temp;
    if (!gray.isEmpty())
        options.grayData = gray;
    if (!visible.isEmpty())
        options.visibleData = visible;
    const PdfDataSource source = loadFile(writeSavedPhoto(path(QStringLiteral("bad.jpg")), options), 5);
    // Tool results stand for the statistics as a whole: they are filled only when the raw frame
    // could be read.
    QCOMPARE(!source.toolResults().isEmpty(), statistics);
    QCOMPARE(!source.irImage().isNull(), picture);
    QCOMPARE(!source.visibleImage().isNull(), visiblePicture);
    // The remark is still read in all rows, so a bad part does not end the load early.
    QCOMPARE(source.remarkText(), kRemark);
}

void TstPdfImageLoader::shieldsOutsideTheSensor()
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    SavedPhotoOptions options;
    options.devType = 5;
    // Covers a corner inside with a huge size, a rectangle wholly outside, a NaN position,
    // negative sizes and coordinates of 1e12. Such values do not fit an int, and converting them
    // before limiting them to the sensor would be undefined behaviour.
    options.extraShields = { QRectF(390, 290, 1e9, 1e9), QRectF(-50, -50, 45, 45), QRectF(nan, 3, 4, 4),
                             QRectF(100, 100, -5, -5), QRectF(-1e12, -1e12, 2e12, 1) };
    const PdfDataSource source = loadFile(writeSavedPhoto(path(QStringLiteral("shields.jpg")), options), 5);
    // The photo's own shield and the five extra ones: the odd rectangles stay in the list, and
    // only the masking has to cope with them.
    QCOMPARE(source.shields().size(), 6);
    // Rows 0 and 1 are masked across the sensor by the last rectangle; the hot pixel is not.
    QCOMPARE(source.maxPos(), hotPixel(irSize(5)));
}

void TstPdfImageLoader::malformedCameraBlocks()
{
    // A file shorter than the block: nothing beyond the common start.
    PdfDataSource truncated
        = loadFile(writeFamilySPhoto(path(QStringLiteral("short.jpg")), CameraBlockOptions(), 40000), 19);
    QVERIFY(truncated.irImage().isNull());
    // Contrast with 0.87 from a complete block: no part of the cut block is used.
    QCOMPARE(truncated.emissivity(), 0.0);
    QCOMPARE(truncated.pipTransparency(), 100);

    // Non-finite tool corners select nothing and crash nothing.
    CameraBlockOptions nanTools;
    nanTools.withDocument = true;
    nanTools.nanPoints = true;
    const PdfDataSource withNan = loadFile(writeFamilySPhoto(path(QStringLiteral("nan.jpg")), nanTools), 19);
    // Only R2 remains in the list; the maximum of the picture, checked next, is not disturbed.
    QCOMPARE(withNan.toolNames(), QStringList({ QStringLiteral("R2") }));
    QCOMPARE(withNan.maxTemp(), 45.0f);

    // A sensor larger than the block holds: neither the temperatures nor the gray picture are read.
    const QString file = writeFamilySPhoto(path(QStringLiteral("big.jpg")), CameraBlockOptions());
    PdfDataSource big;
    big.setDeviceType(19);
    // 200 x 200 = 40000 pixels, against the 90 x 120 = 10800 of this device type.
    big.setIrSize(QSize(200, 200));
    loadImageData(big, file, QJsonObject());
    // The emissivity does not depend on the sensor size and is still read.
    QCOMPARE(big.emissivity(), double(0.87f));
    QVERIFY(big.toolResults().isEmpty());
    QCOMPARE(big.maxTemp(), 0.0f);
    QVERIFY(big.irImage().isNull());
}

void TstPdfImageLoader::shortFamilyAData()
{
    const QSize sensor(64, 48);
    QJsonObject document = familyADocument(sensor);
    // 64 bytes decode correctly as base64 but are too few for 64 x 48 = 3072 pixels, so the length
    // has to be checked after decoding.
    document.insert(QStringLiteral("irTempData"), QString::fromLatin1(QByteArray(64, '\1').toBase64()));
    document.insert(QStringLiteral("irImgData"), QString::fromLatin1(QByteArray(64, '\1').toBase64()));
    PdfDataSource source = familyASource(sensor);
    loadImageData(source, QString(), document);
    QVERIFY(source.toolResults().isEmpty());
    QVERIFY(source.irImage().isNull());
    // The visible picture has its own entry in the document and is not affected.
    QVERIFY(!source.visibleImage().isNull());
}

// Loads three photos into one source. What belongs to a photo must be gone after the next load,
// while what the caller has set, such as units and names, must stay.
void TstPdfImageLoader::secondLoadLeavesNothingStale()
{
    SavedPhotoOptions full;
    full.devType = 5;
    full.imageMode = 4;
    PdfDataSource source = loadFile(writeSavedPhoto(path(QStringLiteral("full.jpg")), full), 5);
    // Set after the first load, so the checks below show that a later load does not reset the
    // units.
    source.setUnits(TempUnitFahrenheit, DistanceFoot);
    QVERIFY(!source.toolResults().isEmpty());
    QCOMPARE(source.imageMode(), 3);

    SavedPhotoOptions bare;
    bare.devType = 5;
    // Empty but not null, unlike a default QByteArray. With nothing stored in these three parts,
    // anything found after loading would be left over from the first photo.
    bare.tempData = QByteArray("");
    bare.grayData = QByteArray("");
    bare.visibleData = QByteArray("");
    QJsonObject document;
    const QString file = writeSavedPhoto(path(QStringLiteral("bare.jpg")), bare);
    readFileJson(file, document, 5);
    // Steps of loadFile written out, because that helper builds a new source and could not show
    // leftovers.
    loadImageData(source, file, document);
    QVERIFY(source.toolResults().isEmpty());
    QVERIFY(source.toolNames().isEmpty());
    QVERIFY(source.toolInfos().isEmpty());
    // Zero, as in a new source, and not the maximum of the first photo.
    QCOMPARE(source.maxTemp(), 0.0f);
    QVERIFY(source.irImage().isNull());
    QVERIFY(source.visibleImage().isNull());
    QCOMPARE(source.imageMode(), 0);
    // From here on: values that belong to the caller or the device and outlast the load.
    QCOMPARE(source.tempUnit(), int(TempUnitFahrenheit));
    QCOMPARE(source.distanceUnit(), int(DistanceFoot));
    QCOMPARE(source.fileName(), QStringLiteral("photo.jpg"));
    QCOMPARE(source.deviceModel(), deviceModelName(5));
    QCOMPARE(source.irSize(), irSize(5));

    // A family S photo into the same source drops the saved photo's window and alignment.
    source.setDeviceType(19);
    loadImageData(source, writeFamilySPhoto(path(QStringLiteral("s2.jpg")), CameraBlockOptions()), QJsonObject());
    // A null rectangle means that no window was given; the one stored by the saved photo would
    // place the picture wrongly for this device.
    QVERIFY(source.pipRect().isNull());
    QVERIFY(source.alignRect().isNull());
}

// Text drawing and the picture-in-picture strips need a GUI application.
QTEST_MAIN(TstPdfImageLoader)
#include "tst_pdfimageloader.moc"
