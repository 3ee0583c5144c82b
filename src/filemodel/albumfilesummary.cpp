/*
 * Fills an AlbumFileSummary with settings, temperatures, time and preview picture from a photo or
 * recording. The public functions determine device type and file kind and hand over to one reader
 * per camera family and kind. For families B and C the figures are computed from raw counts, while
 * A and S supply finished ones. Readers write into the caller's summary as they go, so the
 * measurement settings must be in it before computeTemperatures, which takes them from there. A
 * false result can therefore leave a partly filled summary.
 */
#include "filemodel/albumfilesummary.h"

#include "base/colorpaletteunit.h"
#include "base/devicefamily.h"
#include "base/dewpoint.h"
#include "base/units.h"
#include "colorpalette/graytorgb.h"
#include "colorpalette/paletterenderparam.h"
#include "colorpalette/palettestrips.h"
#include "colorpalette/yuvconvert.h"
#include "filemodel/containerio.h"
#include "filemodel/containerwrite.h"
#include "filemodel/familysblock.h"
#include "filemodel/fileprobe.h"
#include "filemodel/photocontainer.h"
#include "filemodel/recordingtrailer.h"
#include "records/imganalysisjson.h"
#include "records/qvokgxsavektrjson.h"
#include "records/saveimgjson.h"
#include "records/savektrjson.h"
#include "tempcalc/grayframe.h"
#include "tempcalc/tempcalibparams.h"
#include "tempcalc/toolstats.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QLinearGradient>

#include <cmath>
#include <optional>
#include <vector>

namespace {

// hh without an AM/PM marker is the 24-hour clock.
const QString kTimeFormat = QStringLiteral("yyyy/MM/dd hh:mm:ss");
constexpr int kFamilyCHeaderSize = 8;
// Shield edges beyond this magnitude are not converted to int, where an out-of-range value would
// be undefined behaviour.
constexpr double kCoordinateLimit = 1.0e6;

// Milliseconds since the epoch, shown in the computer's time zone.
QString localTimeText(qint64 msecs)
{
    return QDateTime::fromMSecsSinceEpoch(msecs).toString(kTimeFormat);
}

QByteArray fromBase64(const QByteArray &text)
{
    return QByteArray::fromBase64(text);
}

// Exclusion mask over the bounding rectangles of the outlines: pixels from the truncated left
// (top) edge up to and including left + width (top + height), inside the frame.
std::vector<uchar> shieldMask(const QList<QPolygonF> &shields, int width, int height)
{
    // One byte per pixel, row by row: 0 counts towards the figures, 1 is left out.
    std::vector<uchar> mask(std::size_t(width) * std::size_t(height), 0);
    for (const QPolygonF &shield : shields) {
        const QRectF rect = shield.boundingRect();
        const double right = rect.left() + rect.width();
        const double bottom = rect.top() + rect.height();
        // Drops the shield rather than clamping it. A NaN or infinite left or top edge also makes
        // right or bottom non-finite, so this test covers all four edges.
        if (!std::isfinite(right) || !std::isfinite(bottom) || std::abs(rect.left()) > kCoordinateLimit
            || std::abs(rect.top()) > kCoordinateLimit)
            continue;
        // For left 2.7 and width 3.0 the right edge is 5.7, so columns 2 to 5 are masked. A
        // negative left edge starts at column 0.
        const int x0 = qMax(0, int(std::trunc(rect.left())));
        const int y0 = qMax(0, int(std::trunc(rect.top())));
        // Clamped as a double before the cast, so a very wide shield cannot overflow int. A shield
        // wholly outside the frame ends with x1 below x0, and the loops do nothing.
        const int x1 = int(qMin(double(width - 1), std::floor(right)));
        const int y1 = int(qMin(double(height - 1), std::floor(bottom)));
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x)
                mask[std::size_t(y) * std::size_t(width) + std::size_t(x)] = 1;
        }
    }
    return mask;
}

// Temperatures of one frame of raw little-endian 16-bit counts (exactly width x height of them)
// and the frame figures over the pixels outside the shields.
void computeTemperatures(const QByteArray &raw, int devType, const SaveTempAdjustParam &lensInfo,
                         std::optional<float> fpaTemp, const QList<QPolygonF> &shields, AlbumFileSummary &summary)
{
    const QSize size = irSize(devType);
    const std::size_t pixels = std::size_t(size.width()) * std::size_t(size.height());
    // A 256 x 192 frame, for example, needs exactly 98304 bytes. On any other length, or for a
    // device type without a sensor size, the figures in summary stay untouched.
    if (pixels == 0 || std::size_t(raw.size()) != pixels * 2)
        return;
    std::vector<float> counts(pixels);
    const char *bytes = raw.constData();
    // Converts the counts to float, the input format of the temperature calculation, whatever the
    // byte order of the computer.
    for (std::size_t i = 0; i < pixels; ++i)
        counts[i] = float(readU16LE(bytes + 2 * i));
    TempCalibParams block;
    block.fillFromAdjustParam(devType, lensInfo);
    // Only a family C recording passes this value; the other callers leave what
    // fillFromAdjustParam set up.
    if (fpaTemp)
        block.setRealFpaTemp(*fpaTemp);
    std::vector<float> temps(pixels);
    // Reads the settings from summary, so the caller must have stored those of this file
    // beforehand; otherwise values from elsewhere enter the result.
    grayFrameToTempsEx(block, counts.data(), size.width(), size.height(), temps.data(), devType, summary.emissivity,
                       summary.reflectedTemp, summary.ambientTemp, summary.atmosphericTemp, summary.humidity,
                       summary.distance, summary.transmittance);
    // The shields affect only the figures below; the temperatures have already been calculated for
    // the whole frame.
    const std::vector<uchar> mask = shieldMask(shields, size.width(), size.height());
    const FrameStatsBrief stats
        = computeFrameStatsBrief(temps.data(), mask.data(), size.width(), size.height(), centerSpotPixelCount(devType));
    summary.maxTemp = stats.max;
    summary.minTemp = stats.min;
    summary.centerTemp = stats.centerMean;
}

// Turns the stops of a user-defined palette into a strip image. QGradient expects stop positions
// from 0 to 1 and ignores others.
QImage customStrip(const ColorPaletteUnit &palette)
{
    QLinearGradient gradient;
    for (const GradientUnit &stop : palette.stops())
        gradient.setColorAt(stop.pos(), stop.rgb());
    return gradientPaletteImage(gradient);
}

QImage renderGray(const QByteArray &gray, int devType, const QImage &strip, bool flip)
{
    // A camera without a registry row (family A): the size its picture's pixel count has.
    const QSize size = irSize(devType).isEmpty() ? sensorSizeOfPixelCount(gray.size()) : irSize(devType);
    PaletteRenderParam param;
    // The preview shows the plain palette, without isotherm colouring.
    param.isothermMode = 0;
    param.flipPalette = flip;
    return renderGrayToRgb(reinterpret_cast<const uchar *>(gray.constData()), std::size_t(gray.size()), size.width(),
                           size.height(), param, strip, whiteHotPaletteImage(colorPaletteImageCache()));
}

// The measurement keys that the family B and C parameter and frame records share.
template<typename Record> void setMeasurement(const Record &record, AlbumFileSummary &summary)
{
    summary.emissivity = record.ems();
    summary.reflectedTemp = record.reflexTemp();
    summary.ambientTemp = record.tempEnv();
    summary.humidity = record.hum();
    summary.distance = record.distance();
    // Derived from ambient temperature and humidity, not read from the record.
    summary.dewPointTemp = dewPoint(record.tempEnv(), record.hum());
    summary.atmosphericTemp = record.tempAir();
    summary.transmittance = float(record.airTrans());
}

// For records that hold the lens type and gear next to the measurement settings. The family B
// recording calls setMeasurement alone, because it picks the lens from one of two records.
void setParameters(const SaveParamSetting &params, AlbumFileSummary &summary)
{
    setMeasurement(params, summary);
    summary.lensType = params.lensType();
    summary.measureGear = params.tempMode();
}

// Picks the picture by image mode: the visible one for mode 0, the file's own JPEG for mode 5,
// otherwise the thermal picture coloured with the saved palette. Mode 0 also ends at the thermal
// picture if there is no visible one. A null image means that no picture was found.
QImage familyBCPhotoPreview(const QString &path, int devType, const SaveImgData &image,
                            const LeanJsonDocument &document)
{
    const SaveParamSetting params = image.parameterSetting();
    // -1 is treated like mode 0.
    const int mode = params.imageMode() == -1 ? 0 : params.imageMode();
    const QByteArray visible
        = mode == 0 ? document.text(savedImageText(QLatin1String("cameraImageData"))) : QByteArray();
    if (!visible.isEmpty()) {
        const QByteArray yuv = fromBase64(visible);
        // Text that decodes to nothing falls through to the thermal picture.
        if (!yuv.isEmpty()) {
            const QSize size = visibleSize(devType);
            const auto *data = reinterpret_cast<const uchar *>(yuv.constData());
            // The families store their colour planes differently: NV12 interleaves U and V in one
            // plane, I420 keeps them in two.
            return isFamilyB(devType) ? nv12ToImage(data, std::size_t(yuv.size()), size.width(), size.height())
                                      : i420ToImage(data, std::size_t(yuv.size()), size.width(), size.height());
        }
    }
    // Qt decodes the file itself as a JPEG; the format is given explicitly instead of being
    // guessed.
    if (mode == 5)
        return QImage(path, "JPG");
    const QByteArray gray = fromBase64(document.text(savedImageText(QLatin1String("thermalImageData"))));
    if (gray.isEmpty())
        return QImage();
    // Family B numbers its palettes differently, so its index is translated before the comparison
    // below.
    const int number = isFamilyB(devType) ? fromFamilyBPaletteIndex(params.chooseColor()) : params.chooseColor();
    ColorPaletteImageCache &cache = colorPaletteImageCache();
    QImage strip;
    // Numbers up to PaletteIntervalAlarm are built-in palettes. A higher one means the custom
    // palette, with iron as the substitute if the photo holds no custom colours.
    if (number <= PaletteIntervalAlarm)
        strip = colorPaletteImage(cache, number);
    else if (params.hasCustomColorData())
        strip = customStrip(params.customColorData());
    else
        strip = colorPaletteImage(cache, PaletteIron);
    return renderGray(gray, devType, strip, false);
}

// Fails only when the photo's document cannot be read. Missing temperature data or pictures just
// leave the figures unset or the preview null.
bool readFamilyBCPhoto(QFile &file, int devType, AlbumFileSummary &summary)
{
    const QString path = file.fileName();
    LeanJsonDocument document;
    if (!photoLeanDocument(file, document))
        return false;
    SaveImgJson json;
    json.readJson(document.object(), devType);
    const SaveImgData image = json.saveImage();
    // Must precede computeTemperatures, which uses these settings.
    setParameters(image.parameterSetting(), summary);
    const QSize size = irSize(devType);
    // Widened to 64 bits before multiplying; two bytes per pixel.
    const qint64 frameBytes = qint64(size.width()) * size.height() * 2;
    const QByteArray temp = fromBase64(document.text(savedImageText(QLatin1String("tempData"))));
    // The frame is the tail of the data: with 98304 frame bytes and 98312 decoded ones, the first
    // 8 are skipped. Shorter data is not evaluated.
    if (frameBytes > 0 && temp.size() >= frameBytes)
        computeTemperatures(temp.right(int(frameBytes)), devType, image.parameterSetting().lensInfo(), std::nullopt,
                            image.shields(), summary);
    summary.timeText = localTimeText(json.saveDate());
    summary.gps = json.gps();
    summary.preview = familyBCPhotoPreview(path, devType, image, document);
    return true;
}

// Prefers the visible JPEG when the image model is 0, otherwise colours the thermal picture.
// Unlike the family B and C version, a visible picture that fails to decode is not replaced by the
// thermal one.
QImage familyAPhotoPreview(const ImgAnalysisJson &json, const LeanJsonDocument &document, int devType)
{
    const QByteArray visible
        = json.imgParam().imgModel() == 0 ? document.text({ QLatin1String("vImgData") }) : QByteArray();
    if (!visible.isEmpty())
        return decodeJpeg(fromBase64(visible));
    const QByteArray gray = fromBase64(document.text({ QLatin1String("irImgData") }));
    if (gray.isEmpty())
        return QImage();
    const IsoInfoJson iso = json.isoInfo();
    const int id = iso.colorPaletteId();
    QImage strip;
    // Ids above the built-in range are looked up among the photo's own palettes. If several share
    // the id the last one wins; if none matches there is no preview, rather than a substitute
    // palette.
    if (id <= PaletteIntervalAlarm) {
        strip = colorPaletteImage(colorPaletteImageCache(), id);
    } else {
        for (const ColorPaletteUnit &palette : iso.customColorPaletteData()) {
            if (palette.colorIndex() == id)
                strip = customStrip(palette);
        }
        if (strip.isNull())
            return QImage();
    }
    return renderGray(gray, devType, strip, iso.isFlipColorPalette());
}

void setTempParameters(const ImgTempParameterJson &params, AlbumFileSummary &summary)
{
    summary.emissivity = float(params.ems());
    summary.reflectedTemp = float(params.reflexTemp());
    summary.ambientTemp = float(params.ambientTemp());
    summary.humidity = float(params.humidity());
    summary.distance = float(params.targetDistance());
    summary.dewPointTemp = dewPoint(float(params.ambientTemp()), float(params.humidity()));
    summary.atmosphericTemp = float(params.airTemp());
    // A fixed 1 means no loss along the path. It does not alter the family A figures, which are
    // copied from the record and not computed here.
    summary.transmittance = 1.0f;
}

void setFrameFigures(const ImgAnalysisJson &json, AlbumFileSummary &summary)
{
    summary.maxTemp = json.gMaxTemp();
    summary.minTemp = json.gMinTemp();
    summary.centerTemp = json.gCenterTemp();
    summary.lensType = json.lensType();
    summary.measureGear = json.tempMeasureType();
}

QString photoTimeText(const QString &photoTime)
{
    // Expects 14 digits without separators, four for the year and two for each other part. Text
    // that does not parse gives an invalid QDateTime and thus an empty string.
    return QDateTime::fromString(photoTime, QStringLiteral("yyyyMMddhhmmss")).toString(kTimeFormat);
}

bool readFamilyAPhoto(QFile &file, int devType, AlbumFileSummary &summary)
{
    LeanJsonDocument document;
    if (!photoLeanDocument(file, document))
        return false;
    ImgAnalysisJson json;
    json.readJson(document.object(), true);
    setTempParameters(json.tempParam(), summary);
    setFrameFigures(json, summary);
    summary.timeText = photoTimeText(json.photoTime());
    summary.preview = familyAPhotoPreview(json, document, devType);
    return true;
}

// Family S keeps its data in a binary block rather than JSON. Only emissivity, figures, time, lens
// type and preview are set; the other settings keep the values the summary came with.
bool readFamilySPhoto(QFile &file, int devType, AlbumFileSummary &summary)
{
    const FamilySBlock block = readFamilySBlock(file);
    if (!block.isValid())
        return false;
    summary.emissivity = block.emissivity();
    summary.maxTemp = block.maxTemp();
    summary.minTemp = block.minTemp();
    summary.centerTemp = block.centerTemp();
    // Formatted as UTC, so the shown time does not depend on the computer's time zone, unlike
    // localTimeText.
    summary.timeText = QDateTime::fromMSecsSinceEpoch(block.captureTimeMs(), Qt::UTC).toString(kTimeFormat);
    summary.lensType = 0;
    // The block's palette code is translated to the program's own palette number first.
    const QImage strip = colorPaletteImage(colorPaletteImageCache(), fromFamilySPaletteCode(block.paletteCode()));
    summary.preview = renderGray(block.irPicture(), devType, strip, false);
    return true;
}

// index must lie within trailer.recordLengths; the callers rule out an empty list before they ask
// for the first or last record.
bool recordObject(QFile &file, const RecordingTrailer &trailer, int index, QJsonObject &object)
{
    return ContainerWrite::parseJsonObject(readRecord(file, trailer, index), object);
}

QImage trailerPreview(QFile &file, const RecordingTrailer &trailer)
{
    QByteArray bytes;
    ContainerIo::readExact(file, trailer.preview.offset, trailer.preview.length, bytes);
    return decodeJpeg(bytes);
}

// Extracts as much as a damaged recording allows: time and settings are stored before the
// trailer's completeness is tested, and only the figures and the preview depend on it.
bool readFamilyBRecording(QFile &file, int devType, AlbumFileSummary &summary)
{
    RecordingTrailer trailer;
    const bool complete = walkRecordingTrailer(file, RecordingKind::FamilyB, recordingLayout(file), trailer);
    QByteArray documentBytes;
    QJsonObject documentObject;
    if (ContainerIo::readExact(file, trailer.document.offset, trailer.document.length, documentBytes)
        && ContainerWrite::parseJsonObject(documentBytes, documentObject)) {
        SaveKtrJson document;
        document.readJson(documentObject, devType);
        summary.timeText = localTimeText(document.saveDate());
    } else {
        // Without a readable document the file's modification time stands in for the recording
        // time.
        summary.timeText = QFileInfo(file).lastModified().toString(kTimeFormat);
    }
    QJsonObject firstObject;
    QJsonObject lastObject;
    // The empty test must come first: size() - 1 would be -1 for the last record.
    if (trailer.recordLengths.isEmpty() || !recordObject(file, trailer, 0, firstObject)
        || !recordObject(file, trailer, trailer.recordLengths.size() - 1, lastObject))
        return false;
    QvoKgXSaveKtrJson first;
    first.readJson(firstObject, 1.0, false);
    QvoKgXSaveKtrJson last;
    last.readJson(lastObject, 1.0, true);
    setMeasurement(last, summary);
    // Lens type 0 in the first record counts as not given, and lens and gear are then both taken
    // from the last one.
    const QvoKgXSaveKtrJson &lensRecord = first.lensType() == 0 ? last : first;
    summary.lensType = lensRecord.lensType();
    summary.measureGear = lensRecord.tempMode();
    if (!complete)
        return false;
    const QSize size = irSize(devType);
    // Frame 0 is combined with the calibration of the first record but with the settings and
    // shields of the last. If fewer bytes come back, computeTemperatures skips the figures and the
    // reader still succeeds.
    const QByteArray raw = readRawFrame(file, trailer, 0, qint64(size.width()) * size.height() * 2);
    computeTemperatures(raw, devType, first.lensInfo(), std::nullopt, last.shields(), summary);
    summary.preview = trailerPreview(file, trailer);
    return true;
}

bool readFamilyARecording(QFile &file, AlbumFileSummary &summary)
{
    RecordingTrailer trailer;
    // The result is not used; the checks for records and preview below decide whether enough was
    // found.
    walkRecordingTrailer(file, RecordingKind::FamilyA, recordingLayout(file), trailer);
    QJsonObject firstObject;
    QJsonObject lastObject;
    if (trailer.recordLengths.isEmpty() || !recordObject(file, trailer, 0, firstObject)
        || !recordObject(file, trailer, trailer.recordLengths.size() - 1, lastObject))
        return false;
    ImgAnalysisJson first;
    first.readJson(firstObject, false);
    ImgAnalysisJson last;
    last.readJson(lastObject, true);
    // Settings and time come from the last record, while figures, lens type and gear come from the
    // first.
    setTempParameters(last.tempParam(), summary);
    setFrameFigures(first, summary);
    summary.timeText = photoTimeText(last.photoTime());
    // Reports failure without a preview, though the texts and figures stay in the summary.
    if (!trailer.preview.isValid())
        return false;
    summary.preview = trailerPreview(file, trailer);
    return true;
}

bool readFamilyCRecording(QFile &file, int devType, AlbumFileSummary &summary)
{
    FamilyCTrailer trailer;
    QByteArray bytes;
    // The trailer has to be walked first, because it supplies the offset and length for the read.
    if (!walkFamilyCTrailer(file, trailer)
        || !ContainerIo::readExact(file, trailer.document.offset, trailer.document.length, bytes))
        return false;
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    if (document.isNull())
        return false;
    SaveImgJson json;
    json.readJson(document.object(), devType);
    const SaveImgData image = json.saveImage();
    setParameters(image.parameterSetting(), summary);
    summary.timeText = localTimeText(json.saveDate());
    summary.gps = json.gps();
    // The preview is a ready-made JPEG stored as base64 text, so no palette is applied.
    summary.preview = decodeJpeg(fromBase64(image.mergeImage().toLatin1()));
    const QByteArray block = fromBase64(image.tempData().toLatin1());
    // The header's first two bytes hold the focal plane temperature: FF38 hex is -200 as a signed
    // value and gives -2.0 degrees, where unsigned reading would give 653.36.
    if (block.size() > kFamilyCHeaderSize) {
        // Hundredths of a degree, signed: focal planes below 0 degrees stay below 0.
        const float fpa = float(static_cast<qint16>(readU16LE(block.constData()))) / 100.0f;
        const QSize size = irSize(devType);
        const int frameBytes = size.width() * size.height() * 2;
        // mid() drops bytes after the frame and returns fewer if the block is short;
        // computeTemperatures then rejects the length.
        const QByteArray raw = block.mid(kFamilyCHeaderSize, frameBytes);
        computeTemperatures(raw, devType, image.parameterSetting().lensInfo(), fpa, image.shields(), summary);
    }
    return true;
}

} // namespace

// Takes the device type from the tag in the file and the kind from the lower-case ending. A file
// that does not open, has no tag or ends differently gives false with the summary unchanged.
bool readAlbumFileInfo(const QString &path, AlbumFileSummary &summary)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const int devType = readTypeTag(file);
    if (devType == -1)
        return false;
    if (path.endsWith(QLatin1String("jpg")))
        return readAlbumFileInfo(file, AlbumFileKind::Photo, devType, summary);
    if (path.endsWith(QLatin1String("ktr")))
        return readAlbumFileInfo(file, AlbumFileKind::Recording, devType, summary);
    return false;
}

// Expects a file already open for reading. Device type and sensor size are set before the
// dispatch, so they are present even if the family's reader fails.
bool readAlbumFileInfo(QFile &file, AlbumFileKind kind, int devType, AlbumFileSummary &summary)
{
    summary.devType = devType;
    summary.irSize = fileSensorSize(file.fileName(), devType);
    if (kind == AlbumFileKind::Photo) {
        if (isFamilyB(devType) || isFamilyC(devType))
            return readFamilyBCPhoto(file, devType, summary);
        if (isFamilyA(devType))
            return readFamilyAPhoto(file, devType, summary);
        if (isAnyFamilyS(devType))
            return readFamilySPhoto(file, devType, summary);
        // A photo of a family without a reader still succeeds, with only device type and sensor
        // size set; the same goes for recordings below, including those of family S.
        return true;
    }
    if (isFamilyB(devType))
        return readFamilyBRecording(file, devType, summary);
    if (isFamilyA(devType))
        return readFamilyARecording(file, summary);
    if (isFamilyC(devType))
        return readFamilyCRecording(file, devType, summary);
    return true;
}
