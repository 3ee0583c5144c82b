/*
 * Reads a saved photo and spreads its content over the analysis worker, the shared image info and
 * the returned result. load() finds the device type, loadAs() sizes the worker, resets shared
 * settings and picks the loader of the device family. Each family loader writes the settings
 * first, then the shields, the thermal picture, the raw frame or temperatures, and the palettes
 * and voice note. The frame size has to be accepted before all this, since the pixel count derived
 * from it decides how many bytes are taken. A missing raw frame or visible picture does not fail
 * the load; an unreadable document of families A, B and C or a refused thermal picture does.
 */
#include "analysis/photoloader.h"

#include "analysis/analysislog.h"
#include "analysis/analysisthread.h"
#include "analysis/sharedanalysisimginfo.h"
#include "base/colorpalettedb.h"
#include "base/devicefamily.h"
#include "base/storepaths.h"
#include "base/units.h"
#include "colorpalette/yuvconvert.h"
#include "filemodel/familysblock.h"
#include "filemodel/fileprobe.h"
#include "filemodel/photocontainer.h"
#include "measurecore/photoloadrules.h"
#include "records/base64text.h"
#include "records/imganalysisjson.h"
#include "records/saveimgjson.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace {

// Valid JSON that is not an object, such as an array, counts as a failure too.
QJsonObject parseObject(const QByteArray &bytes, bool *ok)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    *ok = error.error == QJsonParseError::NoError && document.isObject();
    // Empty on failure, so a caller has to look at ok to tell a failure from a valid empty object.
    return document.object();
}

QByteArray fromBase64(const QByteArray &text)
{
    return decodeBase64Text(text);
}

QByteArray fromBase64(const QString &text)
{
    return fromBase64(text.toLatin1());
}

// A box is passed on as its diagonal, two points and not four: a rectangle at (10, 20) of size 30
// by 40 becomes (10, 20) and (40, 60).
QPolygonF corners(const QRectF &rect)
{
    return QPolygonF(QVector<QPointF> { rect.topLeft(), rect.bottomRight() });
}

// NaN marks a tool without an emissivity of its own; it then takes the one of the file.
float emsOr(double ems, float fallback)
{
    return std::isnan(ems) ? fallback : float(ems);
}

// E1 for families B and C; outlines without an index are numbered from 1.
QList<SendTempToolInfo> toolsOf(const QList<SaveTempToolData> &tools, float fileEms, AnalysisImgInfo &info)
{
    QList<SendTempToolInfo> records;
    // Advances for outlines without an index alone: stored indexes of -1, 5 and -1 become 1, 5 and
    // 2.
    int counter = 1;
    for (const SaveTempToolData &tool : tools) {
        SendTempToolInfo record;
        record.toolType = tool.nType();
        record.toolIndex = tool.toolIndex();
        switch (tool.nType()) {
        case ToolPoint:
            record.polygon = QPolygonF(QVector<QPointF> { tool.point() });
            break;
        case ToolLine:
            record.polygon = QPolygonF(QVector<QPointF> { tool.line().p1(), tool.line().p2() });
            break;
        case ToolRect:
            record.polygon = corners(tool.rect());
            break;
        case ToolCircle:
            record.polygon = corners(tool.oval());
            break;
        default: {
            // An outline is split up: its bounding box becomes the polygon, its mask goes into the
            // record and its points go into info under the tool's index.
            const EdgeJson edge = tool.edge();
            record.polygon = corners(edge.rect());
            record.isContineMatrix = edge.boolArray();
            if (record.toolIndex == -1)
                record.toolIndex = counter++;
            // The index must be settled before this call, because it is the key by which the
            // points are stored.
            info.insertOutlinePolygons(record.toolIndex, edge.points());
            break;
        }
        }
        record.ems = emsOr(tool.ems(), fileEms);
        records.append(record);
    }
    return records;
}

// E1 for families A and S.
QList<SendTempToolInfo> toolsOf(const QList<TempMeasuringToolJson> &tools, float fileEms)
{
    QList<SendTempToolInfo> records;
    for (const TempMeasuringToolJson &tool : tools) {
        SendTempToolInfo record;
        record.toolType = tool.toolType();
        record.toolIndex = tool.toolIndex();
        record.polygon = tool.toolRect();
        record.ems = emsOr(tool.ems(), fileEms);
        records.append(record);
    }
    return records;
}

QList<ColorPaletteUnit> photoPalettes(const QList<ColorPaletteUnit> &filePalettes)
{
    // The database is read when the file brings fewer than three palettes; otherwise this map
    // stays empty and topUpPalettes() gets nothing to add from it.
    QMap<int, QString> stored;
    if (filePalettes.size() < 3)
        ColorPaletteDb::instance().loadAll(stored);
    return topUpPalettes(filePalettes, stored);
}

// Without a note the path is empty and no file is written.
QString voiceNoteOf(const QString &folder, const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return QString();
    return writeVoiceNoteFile(folder, QDateTime::currentDateTime(), bytes);
}

// The parts of tables T2 that families A and S share.
void takeImageParameters(const ImgAnalysisJson &json, AnalysisImgInfo &info)
{
    const ImageParameterJson image = json.imgParam();
    info.setImageMode(image.imgModel());
    info.setMixTrans(image.fuseValue());
    info.setShowMaxTemp(image.showHighTempTrack());
    info.setShowMinTemp(image.showLowTempTrack());
    info.setShowCenterTemp(image.showCenterTempTrack());
    info.setShowValueTemp(image.showTrackValue());
    info.setBrightness(image.brightness());
    info.setContrast(image.contrast());
    info.setSharpness(image.sharpness());
}

// C2 steps 4 to 6 and C2 step 10 without the palettes' strips, shared by families A and S.
void takeDocumentOverlays(const ImgAnalysisJson &json, AnalysisImgInfo &info)
{
    info.setLensType(json.lensType());
    info.setTempMode(json.tempMeasureType());
    // The tools fall back on info.emissivity(), so callers must have set the emissivity before
    // they call this function.
    info.setTempTools(toolsOf(json.tempInfos(), info.emissivity()));
    info.setDiffs(json.diffs());
    info.setGraffitis(json.graffitis());
    info.setRemarks(json.remarks());
    // A text that does not match the pattern gives an invalid time, not an error.
    info.setShotTime(QDateTime::fromString(json.photoTime(), QStringLiteral("yyyyMMddhhmmss")));
    info.setTransform(json.transform());
}

} // namespace

PhotoLoader::PhotoLoader(AnalysisThread &worker, SharedAnalysisImgInfo &info, const StorePaths &paths)
    : m_worker(worker)
    , m_info(info)
    , m_voiceNoteFolder(paths.voiceNotes)
{ }

// A file that cannot be opened or has a negative type tag returns a default result, with the
// worker and the shared info still as they were.
PhotoLoadResult PhotoLoader::load(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const int devType = readTypeTag(file);
    if (devType < 0)
        return {};
    return loadAs(file, devType, fileSensorSize(path, devType));
}

PhotoLoadResult PhotoLoader::loadAs(QIODevice &device, int devType, const QSize &frameSize)
{
    PhotoLoadResult result;
    // B4: a frame that does not fit the worker's buffers fails before anything is reset.
    if (!m_worker.setFrameSize(frameSize.width(), frameSize.height()))
        return result;
    // Used by the picture and raw frame steps and by the loaders of families A and S, so it must
    // be set before any of them runs.
    m_pixelCount = frameSize.width() * frameSize.height();
    // Clears what the previous photo may have left and gives defaults to values that not every
    // loader sets: family A has no inset transparency, GPS or serial number, and family S sets no
    // air temperature or transmission either.
    m_info.update([&](AnalysisImgInfo &info) {
        info.setDevType(devType, frameSize);
        info.setSuperResolution(false);
        info.clearOutlinePolygons();
        info.clearSmartMeters();
        info.setAirTrans(1.0);
        info.setTempAir(25.0f);
        info.setMixTrans(50);
        info.setPipTrans(100);
        info.setGps(QString());
        info.setSerialNumber(QString());
    });
    // Switched off for all families; loadFamilyBC() turns them on again if the file asks for it.
    m_worker.setEnhancementSwitches(false, false, false);

    if (isFamilyB(devType) || isFamilyC(devType)) {
        result.familyBOrC = true;
        result.ok = loadFamilyBC(device, result);
    } else if (isFamilyA(devType)) {
        result.ok = loadFamilyA(device, result);
    } else if (isAnyFamilyS(devType) && devType <= 19) {
        // Family S types above 19, and types of no known family, are given to no loader.
        result.ok = loadFamilyS(device);
    }
    // A failed result carries no visible pictures. Settings already written to the shared info are
    // not rolled back.
    if (!result.ok) {
        result.visible = QImage();
        result.shownVisible = QImage();
    }
    return result;
}

// A photo without a thermal picture gets a frame of zeros of the right size, so that it can still
// be opened. A picture that is present is passed on as it is, and the worker decides whether to
// accept it.
bool PhotoLoader::takePicture(const QByteArray &y8)
{
    return m_worker.setPicture(y8.isEmpty() ? QByteArray(m_pixelCount, '\0') : y8);
}

void PhotoLoader::takeRawFrame(const QByteArray &bytes)
{
    // Two bytes per pixel: a frame of 256 by 192 has 49152 pixels and needs 98304 bytes.
    const int needed = 2 * m_pixelCount;
    if (bytes.size() < needed) {
        // An empty frame just means that the photo has none, so the warning is kept for one that
        // was cut short. Both publish an empty frame.
        if (!bytes.isEmpty())
            qCWarning(lcAnalysis) << "raw frame of" << bytes.size() << "bytes is short of" << needed;
        m_worker.publishEmptyFrame();
        return;
    }
    // Takes the end of the data, so surplus bytes in front are skipped: of 98400 bytes with 98304
    // needed, the first 96 are dropped.
    m_worker.setRawFrame(bytes.right(needed));
    // Statistics are stored for a frame that was converted; after a failed conversion they are
    // left alone.
    if (m_worker.convertLoadedRawFrame())
        m_worker.storeFrameStatistics();
}

// Reduces each shield to its bounding rectangle, marks it in the worker and then publishes the
// whole list at once. All three family loaders call this before they hand over the picture and the
// frame.
void PhotoLoader::takeShields(const QList<QPolygonF> &shields)
{
    QList<QRectF> rects;
    for (const QPolygonF &shield : shields) {
        const QRectF rect = shield.boundingRect();
        rects.append(rect);
        m_worker.markSavedShield(rect);
    }
    m_info.update([&](AnalysisImgInfo &info) { info.setShieldRects(rects); });
}

// The common end of the loaders for families A and S. Families B and C keep these values elsewhere
// in their document and set them in loadFamilyBC().
void PhotoLoader::takePalettesAndVoice(const ImgAnalysisJson &json)
{
    const IsoInfoJson iso = json.isoInfo();
    const QList<ColorPaletteUnit> palettes = photoPalettes(iso.customColorPaletteData());
    m_worker.setPaletteStrips(customPaletteStrips(palettes));
    // The note is written to disk before the update, so that the callback has nothing but
    // assignments to do.
    const QString voicePath = voiceNoteOf(m_voiceNoteFolder, fromBase64(json.voiceRemark()));
    m_info.update([&](AnalysisImgInfo &info) {
        info.setCustomColorPalettes(palettes);
        info.setColorPaletteId(iso.colorPaletteId());
        info.setIsothermMode(iso.isothermMode());
        info.setIsFlipColorPalette(iso.isFlipColorPalette());
        info.setSeekDown(iso.downIsothermalValue());
        info.setSeekUp(iso.upIsothermalValue());
        info.setVoiceRemarkPath(voicePath);
    });
}

bool PhotoLoader::loadFamilyBC(QIODevice &device, PhotoLoadResult &result)
{
    LeanJsonDocument document;
    if (!photoLeanDocument(device, document) || !document.isObject())
        return false;
    // The large base64 texts are fetched by key from the lean document when they are needed, not
    // through SaveImgJson.
    const auto text = [&document](const char *key) { return document.text(savedImageText(QLatin1String(key))); };
    // Read back from the shared info, where loadAs() has just stored it.
    const int devType = m_info.read([](const AnalysisImgInfo &info) { return info.devType(); });
    const bool familyB = isFamilyB(devType);
    SaveImgJson json;
    json.readJson(document.object(), devType);
    const SaveImgData data = json.saveImage();
    const SaveParamSetting param = data.parameterSetting();

    TempCalibParams calib;
    calib.fillFromAdjustParam(devType, param.lensInfo());
    // The calibration has to be with the worker before takeRawFrame() has the raw values converted
    // further down.
    m_worker.setCalibParams(calib, param.lensInfo());
    m_info.update([&](AnalysisImgInfo &info) {
        info.setGps(json.gps());
        info.setSerialNumber(json.SN());
        info.setImageMode(param.imageMode());
        // Family B numbers its palettes differently, so its index is translated; family C's is
        // used as stored.
        info.setColorPaletteId(familyB ? fromFamilyBPaletteIndex(param.chooseColor()) : param.chooseColor());
        info.setIsothermMode(param.isothermalType());
        info.setEmissivity(param.ems());
        info.setReflexTemp(param.reflexTemp());
        info.setHumidity(param.hum());
        info.setDistance(param.distance());
        info.setTempAir(param.tempAir());
        info.setTempEnv(param.tempEnv());
        info.setDewPointTemp(param.tempDew());
        info.setAirTrans(param.airTrans());
        info.setShowMaxTemp(param.isShowMaxTemp());
        info.setShowMinTemp(param.isShowMinTemp());
        info.setShowCenterTemp(param.isShowCenterTemp());
        info.setShowValueTemp(param.isShowValueTemp());
        info.setLensType(param.lensType());
        info.setSmartMeters(data.smartMeterData());
        info.setAlignLeft(param.alignLeft());
        info.setAlignTop(param.alignTop());
        info.setMixTrans(param.mixTrans());
        info.setPipTrans(param.pipTrans());
        info.setTempMode(param.tempMode());
        info.setQrCode(json.QR_Code());
        info.setRemarks(data.remarks());
        info.setShotTime(QDateTime::fromMSecsSinceEpoch(json.saveDate()));
        info.setSharpness(param.sharpness());
        info.setContrast(param.contrast());
        info.setBrightness(param.brightNess());
        // Comes after setEmissivity() above, since tools without their own value take
        // info.emissivity(). The call also stores the outline points in the same info.
        info.setTempTools(toolsOf(data.tempTools(), info.emissivity(), info));
        info.setGraffitis(data.graffitis());
        info.setDiffs(data.diffData());
        info.setSuperResolution(param.supresOn());
    });
    takeShields(data.shields());

    const bool familyC = isFamilyC(devType);
    // For family C the last two switches stay off whatever the file says.
    m_worker.setEnhancementSwitches(param.supresOn(), familyC ? false : param.irEdgeOn(),
                                    familyC ? false : param.twbOn());
    // The last point at which this loader can fail; whatever is missing or unreadable after it
    // leaves the photo open.
    if (!takePicture(fromBase64(text("thermalImageData"))))
        return false;
    takeRawFrame(fromBase64(text("tempData")));
    const QList<ColorPaletteUnit> palettes = photoPalettes(data.customColorPaletteData());
    m_worker.setPaletteStrips(customPaletteStrips(palettes));

    const QByteArray visibleText = text("cameraImageData");
    const QByteArray visibleBytes = fromBase64(visibleText);
    if (!visibleBytes.isEmpty()) {
        // The data is bare pixels without a header, so the size has to come from the device type.
        const QSize size = visibleSize(devType);
        const auto *bytes = reinterpret_cast<const uchar *>(visibleBytes.constData());
        const std::size_t count = std::size_t(visibleBytes.size());
        // Family B stores NV12 and family C I420. Data that cannot be converted gives a null
        // image, and the photo is then treated as having no visible picture.
        const QImage image = familyB ? nv12ToImage(bytes, count, size.width(), size.height())
                                     : i420ToImage(bytes, count, size.width(), size.height());
        if (!image.isNull()) {
            result.visible = image.convertToFormat(QImage::Format_RGB888);
            result.shownVisible = image.convertToFormat(QImage::Format_RGB32);
        }
    }

    const QString voicePath = voiceNoteOf(m_voiceNoteFolder, fromBase64(text("recordBase64")));
    // A second update, because the visible picture and the voice note's path are known only now,
    // and the seek bounds below read the temperature extremes after the raw frame has been taken.
    m_info.update([&](AnalysisImgInfo &info) {
        info.setCustomColorPalettes(palettes);
        info.setVisibleImageData(visibleText);
        info.setNoVisibleImage(result.visible.isNull());
        info.setHdVisibleImageData(text("hdCameraImageData"));
        const int paletteId = info.colorPaletteId();
        // Palettes 7 to 9 force isotherm modes 3 to 5 over the stored mode, so palette 8 gives
        // mode 4. This has to come before the seek bounds, which depend on the mode.
        if (paletteId >= 7 && paletteId <= 9)
            info.setIsothermMode(paletteId - 4);
        SeekBoundsInput in;
        in.isothermMode = info.isothermMode();
        in.absMax = info.absMaxTemp();
        in.absMin = info.absMinTemp();
        // Family B uses the measuring range held in the info, family C the fixed limits of -20 and
        // 650.
        in.high = familyB ? info.rangeMax() : 650.0;
        in.low = familyB ? info.rangeMin() : -20.0;
        in.downTemp = param.downTemp();
        in.upTemp = param.upTemp();
        in.downTempYPer = param.downTempYPer();
        in.upTempYPer = param.upTempYPer();
        const SeekBounds bounds = photoSeekBounds(in);
        info.setSeekDown(bounds.seekDown);
        info.setSeekUp(bounds.seekUp);
        info.setIsFlipColorPalette(param.isFilpColor());
        const QRectF pip = param.pipRect();
        // A stored inset rectangle with an area is used directly; otherwise the inset is built
        // from its offset and its scale.
        if (pip.width() > 0 && pip.height() > 0) {
            info.setPipRect(pip);
        } else {
            // A scale that is NaN or infinite counts as 0. The products are clamped before the
            // cast because converting a double outside the range of int is undefined. A width of
            // 256 at scale 0.5 gives 128.
            const double scale = std::isfinite(param.pipScale()) ? param.pipScale() : 0.0;
            info.setPipRect(QRectF(param.pipOffsetX(), param.pipOffsetY(),
                                   int(std::clamp(info.tempWidth() * scale, 0.0, 1e6)),
                                   int(std::clamp(info.tempHeight() * scale, 0.0, 1e6))));
        }
        info.setTransform(data.transform());
        info.setVoiceRemarkPath(voicePath);
    });
    return true;
}

bool PhotoLoader::loadFamilyA(QIODevice &device, PhotoLoadResult &result)
{
    LeanJsonDocument document;
    if (!photoLeanDocument(device, document) || !document.isObject())
        return false;
    ImgAnalysisJson json;
    json.readJson(document.object(), true);
    // The note's text is taken from the lean document and put into json after readJson(), because
    // takePalettesAndVoice() looks for it there.
    json.setVoiceRemark(document.string({ QLatin1String("voiceRemark") }));
    const ImgTempParameterJson temp = json.tempParam();
    // The calculator is set up before takeRawFrame() further down starts the conversion.
    m_worker.familyACalc().initFromPhotoParameters(temp);
    m_info.update([&](AnalysisImgInfo &info) {
        takeImageParameters(json, info);
        info.setEmissivity(float(temp.ems()));
        info.setReflexTemp(float(temp.reflexTemp()));
        info.setHumidity(float(temp.humidity()));
        info.setDistance(float(temp.targetDistance()));
        info.setTempAir(float(temp.airTemp()));
        info.setTempEnv(float(temp.ambientTemp()));
        info.setDewPointTemp(float(temp.dewPointTemp()));
        info.setAirTrans(temp.airTransmit());
        // Must follow setEmissivity(), whose value is the fallback for the tools.
        takeDocumentOverlays(json, info);
    });
    takeShields(json.shields());
    if (!takePicture(fromBase64(document.text({ QLatin1String("irImgData") }))))
        return false;

    // The visible picture is a JPEG here, so it brings its own size. If it is missing or cannot be
    // decoded, the load goes on without it.
    const QImage visible = decodeJpeg(fromBase64(document.text({ QLatin1String("vImgData") })));
    if (!visible.isNull()) {
        result.visible = visible.convertToFormat(QImage::Format_RGB888);
        result.shownVisible = visible.convertToFormat(QImage::Format_RGB32);
    }

    const QByteArray raw = fromBase64(document.text({ QLatin1String("irTempData") }));
    // Cuts surplus bytes off the end first. takeRawFrame() would otherwise keep the end of the
    // data and drop the start.
    takeRawFrame(raw.left(2 * m_pixelCount));
    m_info.update([&](AnalysisImgInfo &info) { info.setNoVisibleImage(result.visible.isNull()); });
    takePalettesAndVoice(json);
    return true;
}

bool PhotoLoader::loadFamilyS(QIODevice &device)
{
    const FamilySBlock block = readFamilySBlock(device);
    ImgAnalysisJson json;
    // A valid block without a document supplies the few values it has itself: emissivity, palette
    // and capture time. They are put into json, so the steps below work the same as with a
    // document.
    if (block.isValid() && block.documentLength() == 0) {
        ImgTempParameterJson temp = json.tempParam();
        temp.setEms(block.emissivity());
        json.setTempParam(temp);
        json.setColorPaletteId(fromFamilySPaletteCode(block.paletteCode()));
        json.setImgModel(0);
        // Written in the pattern that takeDocumentOverlays() parses again.
        json.setPhotoTime(
            QDateTime::fromMSecsSinceEpoch(block.captureTimeMs(), Qt::UTC).toString(QStringLiteral("yyyyMMddhhmmss")));
    } else if (block.isValid()) {
        bool parsed = false;
        const QJsonObject object = parseObject(familySDocumentBytes(device), &parsed);
        // A document that cannot be parsed leaves json at its defaults, and the load continues
        // with the picture and temperatures of the block.
        if (parsed)
            json.readJson(object, true);
    }
    const float ems = float(json.tempParam().ems());
    m_info.update([&](AnalysisImgInfo &info) {
        takeImageParameters(json, info);
        info.setEmissivity(ems);
        takeDocumentOverlays(json, info);
        // This loader never fills a visible picture, so the flag is fixed.
        info.setNoVisibleImage(true);
    });
    takeShields(json.shields());

    // An invalid block gives an empty picture, which takePicture() replaces with zeros. Bytes
    // beyond the pixel count are cut off.
    const QByteArray picture = block.isValid() ? block.irPicture().left(m_pixelCount) : QByteArray();
    if (!takePicture(picture))
        return false;
    const QVector<float> temps = block.isValid() ? block.temperatures() : QVector<float>();
    // The block holds finished temperatures, so no raw conversion is needed. The size is tested
    // first, because setFrameTemperatures() is handed a bare pointer with the full pixel count.
    // Too few values, or a refusal by the worker, publish an empty frame.
    if (temps.size() >= m_pixelCount && m_worker.setFrameTemperatures(temps.constData(), m_pixelCount, ems))
        m_worker.storeFrameStatistics();
    else
        m_worker.publishEmptyFrame();

    takePalettesAndVoice(json);
    return true;
}
