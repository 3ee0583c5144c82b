#include "analysis/ktrsaver.h"

#include "analysis/ktrloadsteps.h"
#include "analysis/ktrpreview.h"
#include "base/devicefamily.h"
#include "base/units.h"
#include "colorpalette/orientationcode.h"
#include "colorpalette/palettestrips.h"
#include "filemodel/containerio.h"
#include "filemodel/containerwrite.h"
#include "filemodel/fileprobe.h"
#include "filemodel/recordingresave.h"
#include "filemodel/recordingtrailer.h"
#include "filemodel/records/imganalysisjson.h"
#include "filemodel/records/qvokgxsavektrjson.h"
#include "filemodel/records/saveimgjson.h"
#include "filemodel/records/savektrjson.h"
#include "tempcalc/atmosphere.h"
#include "tempcalc/grayframe.h"
#include "tempcalc/qvokeatempcalculautil.h"
#include "tempcalc/tempcalibparams.h"

#include <QFile>
#include <QJsonObject>

#include <cmath>
#include <vector>

namespace {

constexpr int kFamilyCBlockHeader = 8;
constexpr double kFamilyCRangeHigh = 650.0;
constexpr double kFamilyCRangeLow = -20.0;

// The measurement values a record converts its frame with.
struct RecordMeasure {
    float ems = 0.95f;
    float hum = 50.0f;
    float distance = 1.0f;
    float tempEnv = 25.0f;
    float reflexTemp = 25.0f;
    float tempAir = 25.0f;
    float airTrans = 1.0f;
};

// Shield mask from stored shield polygons: each bounding rectangle from int(left) to left + width
// and int(top) to top + height, far edges included, clipped to the frame.
std::vector<uchar> shieldMask(const QList<QPolygonF> &shields, int width, int height)
{
    std::vector<uchar> mask(std::size_t(width) * std::size_t(height), 0);
    for (const QPolygonF &shield : shields) {
        const QRectF rect = shield.boundingRect();
        // Bounded before any conversion: stored geometry may be anything, NaN included.
        if (!std::isfinite(rect.left()) || !std::isfinite(rect.top()) || !std::isfinite(rect.width())
            || !std::isfinite(rect.height()))
            continue;
        const int left = int(qBound(0.0, rect.left(), double(width)));
        const int top = int(qBound(0.0, rect.top(), double(height)));
        const double right = std::min(rect.left() + rect.width(), double(width - 1));
        const double bottom = std::min(rect.top() + rect.height(), double(height - 1));
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x)
                mask[std::size_t(y) * std::size_t(width) + std::size_t(x)] = 1;
    }
    return mask;
}

// The first frame's temperatures and the statistics of the frame and of every tool but shields.
struct FirstFrame {
    FrameStats stats;
    FrameMaxMin range;
    QVector<SendTempToolInfo> tools;
    QMap<int, QList<QPolygonF>> outlines;
    QVector<SendTempToolResult> results;
};

FirstFrame measureFirstFrame(TempCalibParams &calib, const QByteArray &raw, int devType, int width, int height,
                             const RecordMeasure &record, const TempCorrectionBlock &correction,
                             const QList<QPolygonF> &shields, const QList<TempToolSaveInfo> &tools)
{
    const std::size_t pixels = std::size_t(width) * std::size_t(height);
    std::vector<float> values(pixels);
    for (std::size_t i = 0; i < pixels; ++i)
        values[i] = readU16LE(raw.constData() + 2 * i);
    std::vector<float> firstStage(pixels);
    std::vector<float> corrected(pixels);
    grayFrameToTemps(calib, values.data(), width, height, firstStage.data(), devType, record.reflexTemp, record.tempEnv,
                     record.tempAir, record.hum, record.distance, record.airTrans);
    correctFrameTemps(calib, width, height, firstStage.data(), corrected.data(), devType, record.ems, record.reflexTemp,
                      record.tempAir, record.hum, record.tempEnv);

    FirstFrame frame;
    for (const TempToolSaveInfo &tool : tools) {
        if (tool.toolType == ToolShield)
            continue;
        SendTempToolInfo info;
        info.toolType = tool.toolType;
        info.toolIndex = tool.toolIndex;
        info.polygon = tool.polygon;
        info.ems = tool.ems;
        info.isContineMatrix = tool.znmbBools;
        frame.tools.append(info);
        if (tool.toolType == ToolOutline)
            frame.outlines.insert(tool.toolIndex, tool.znmbList);
    }
    const std::vector<uchar> mask = shieldMask(shields, width, height);
    frame.stats = computeToolStatsCorrected(firstStage.data(), mask.data(), width, height, frame.tools, correction,
                                            centerSpotPixelCount(devType), frame.results);
    frame.range = frameMaxMin(corrected.data(), width, height);
    return frame;
}

KtrPreviewInput previewInput(const KtrSaveInput &input, const FirstFrame &frame, int width, int height)
{
    KtrPreviewInput preview;
    preview.width = width;
    preview.height = height;
    preview.y8 = input.auxBytes;
    preview.palettes = input.palettes;
    preview.tempUnit = input.tempUnit;
    preview.frame = frame.stats;
    preview.range = frame.range;
    preview.tools = frame.tools;
    preview.outlinePolygons = frame.outlines;
    preview.results = frame.results;
    return preview;
}

template<typename Record> void takeMarkers(KtrPreviewInput &preview, const Record &record)
{
    preview.brightness = record.brightNess();
    preview.contrast = record.contrast();
    preview.showMax = record.isShowMaxTemp();
    preview.showMin = record.isShowMinTemp();
    preview.showCenter = record.isShowCenterTemp();
    preview.showValue = record.isShowValueTemp();
    preview.render.isothermMode = record.isothermalType();
    preview.render.flipPalette = record.isFilpColor();
    preview.render.seekHigh = record.downTemp();
    preview.render.seekLow = record.upTemp();
}

// The analysis of the open file into a record of the family B or C parameter layout.
template<typename Record> void setAnalysisParams(Record &record, const KtrSaveInput &input, bool familyB)
{
    const AnalysisImgInfo &s = input.state;
    record.setMeasureParams(s.emissivity(), s.humidity(), s.distance(), s.tempEnv(), s.reflexTemp(), s.tempAir(),
                            s.airTrans());
    const int palette = s.colorPaletteId();
    const bool alarmPalette = palette >= PaletteHighAlarm && palette <= PaletteIntervalAlarm;
    record.setPaletteBar(familyB && alarmPalette ? 0 : s.isothermMode(),
                         familyB ? toFamilyBPaletteIndex(palette) : palette, s.isFlipColorPalette(), s.seekDown(),
                         s.seekUp(), s.absMaxTemp(), s.absMinTemp());
    record.setImageAdjust(s.brightness(), s.contrast(), s.sharpness());
    record.setIsShowMaxTemp(s.showMaxTemp());
    record.setIsShowMinTemp(s.showMinTemp());
    record.setIsShowCenterTemp(s.showCenterTemp());
    record.setIsShowValueTemp(s.showValueTemp());
    record.setPip(QRectF(input.pipBlendRect), s.tempWidth(), s.tempHeight());
}

QString voiceNoteBase64(const QString &path)
{
    if (path.isEmpty())
        return QString();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromLatin1(file.readAll().toBase64());
}

bool writeContainer(const KtrSaveInput &input, const RecordingResaveInput &resave)
{
    return input.writeContainer ? input.writeContainer(resave) : resaveRecording(resave);
}

int saveFamilyB(const KtrSaveInput &input)
{
    const AnalysisImgInfo &s = input.state;
    const int devType = s.devType();
    QFile source(s.filePath());
    if (!source.open(QIODevice::ReadOnly))
        return KtrSourceUnreadable;
    RecordingTrailer trailer;
    QJsonObject firstObject;
    QJsonObject lastObject;
    if (!walkRecordingTrailer(source, RecordingKind::FamilyB, recordingLayout(source), trailer)
        || !ContainerWrite::parseJsonObject(readRecord(source, trailer, 0), firstObject)
        || !ContainerWrite::parseJsonObject(readRecord(source, trailer, trailer.recordLengths.size() - 1), lastObject))
        return KtrBadRecord;
    source.close();
    const QSize size(s.tempWidth(), s.tempHeight());
    if (trailer.recordLengths.size() < 2 || input.rawFrameBytes.size() != 2 * size.width() * size.height())
        return KtrNothingToSave;

    QvoKgXSaveKtrJson first;
    QvoKgXSaveKtrJson last;
    first.readJson(firstObject, 1.0, false);
    last.readJson(lastObject, 1.0, true);
    const QList<QPolygonF> storedShields = last.shields();
    setAnalysisParams(last, input, true);
    last.setTempTools(input.tools, devType);
    last.setGraffitis(input.doodles);
    last.setDiffData(input.diffs);
    last.setTransform(input.orientationTransform);
    last.setRemarks(input.remarks);
    QJsonObject updated;
    last.writeJson(updated);
    const QString voice = voiceNoteBase64(s.voiceRemarkPath());
    if (!voice.isEmpty())
        updated.insert(QStringLiteral("voiceRemark"), voice);

    TempCalibParams calib;
    calib.fillFromAdjustParam(devType, first.lensInfo());
    const RecordMeasure measure { last.ems(),        last.hum(),     last.distance(),       last.tempEnv(),
                                  last.reflexTemp(), last.tempAir(), float(last.airTrans()) };
    const TempCorrectionBlock correction { devType, calibTransmittance(calib, last.tempEnv(), last.hum(), devType),
                                           last.ems(), last.reflexTemp(), last.tempAir() };
    const FirstFrame frame = measureFirstFrame(calib, input.rawFrameBytes, devType, size.width(), size.height(),
                                               measure, correction, storedShields, input.tools);

    KtrPreviewInput preview = previewInput(input, frame, size.width(), size.height());
    takeMarkers(preview, last);
    preview.render.paletteId = s.colorPaletteId();
    measureRange(devType, first.tempMode(), preview.render.spareTempB, preview.render.spareTempA);
    measureRangeLimits(devType, first.tempMode(), preview.labelLow, preview.labelHigh);
    preview.transform = last.transform();
    preview.orientationCode = transformToOrientationCode(last.transform());
    preview.shields = storedShields;
    preview.doodles = input.doodles;

    SaveKtrJson document;
    document.setQR_Code(s.qrCode());
    document.setSaveDate(msecsSinceEpochLocal(s.shotTime()));
    document.setSN(s.serialNumber());
    RecordingResaveInput resave;
    resave.devType = devType;
    resave.sourcePath = s.filePath();
    resave.targetPath = input.targetPath;
    resave.preview = renderKtrPreview(preview).transformed(last.transform(), Qt::FastTransformation);
    resave.rebuildRecord = [updated](const QJsonObject &, RecordRole) { return updated; };
    document.writeJson(resave.document);
    return writeContainer(input, resave) ? KtrSaved : KtrTargetUnwritable;
}

int saveFamilyC(const KtrSaveInput &input)
{
    const AnalysisImgInfo &s = input.state;
    const int devType = s.devType();
    QFile source(s.filePath());
    if (!source.open(QIODevice::ReadOnly))
        return KtrSourceUnreadable;
    QJsonObject object;
    if (!readFamilyCDocument(source, object))
        return KtrBadRecord;
    source.close();

    SaveImgJson document;
    document.readJson(object, devType);
    SaveImgData image = document.saveImage();
    SaveParamSetting params = image.parameterSetting();
    const QSize size(s.tempWidth(), s.tempHeight());
    const qint64 frameBytes = 2 * qint64(size.width()) * size.height();
    const QByteArray block = QByteArray::fromBase64(image.tempData().toLatin1());
    if (block.size() < kFamilyCBlockHeader + frameBytes)
        return KtrNothingToSave;

    setAnalysisParams(params, input, false);
    params.setImageMode(s.imageMode());
    params.storeMixTrans(s.mixTrans());
    params.setPipTrans(s.pipTrans());
    params.setAlignLeft(s.alignLeft());
    params.setAlignTop(s.alignTop());
    image.setParameterSetting(params);
    image.setTempTools(input.tools, devType);
    image.setDiffData(input.diffs);
    image.setRemarks(input.remarks);
    image.setTransform(input.orientationTransform);

    TempCalibParams calib;
    calib.fillFromAdjustParam(devType, params.lensInfo());
    calib.setRealFpaTemp(float(readU16LE(block.constData())) / 100.0f);
    const RecordMeasure measure { params.ems(),        params.hum(),     params.distance(),       params.tempEnv(),
                                  params.reflexTemp(), params.tempAir(), float(params.airTrans()) };
    const TempCorrectionBlock correction { devType, calibTransmittance(calib, s.tempEnv(), s.humidity(), devType),
                                           s.emissivity(), s.reflexTemp(), s.tempAir() };
    const FirstFrame frame
        = measureFirstFrame(calib, block.mid(kFamilyCBlockHeader, int(frameBytes)), devType, size.width(),
                            size.height(), measure, correction, image.shields(), input.tools);

    KtrPreviewInput preview = previewInput(input, frame, size.width(), size.height());
    takeMarkers(preview, params);
    preview.render.paletteId = params.chooseColor();
    preview.render.spareTempA = kFamilyCRangeHigh;
    preview.render.spareTempB = kFamilyCRangeLow;
    preview.labelLow = s.rangeLimitMin();
    preview.labelHigh = s.rangeLimitMax();
    preview.transform = input.orientationTransform;
    preview.orientationCode = transformToOrientationCode(input.orientationTransform);
    preview.shields = image.shields();
    for (const GraffitiJson &doodle : image.graffitis())
        preview.doodles.append({ doodle.list(), doodle.penColor(), doodle.penWidth() });
    QImage picture = renderKtrPreview(preview);
    if (input.composeImage)
        picture = input.composeImage(picture, input.visibleImage);
    picture = picture.transformed(input.orientationTransform, Qt::FastTransformation);
    const QString merged = QString::fromLatin1(ContainerWrite::jpegBytes(picture).toBase64());
    image.setMergeImage(merged);
    document.setSaveImage(image);
    document.setMergeImage(merged);
    // The reader counts the stored seconds in milliseconds; the file keeps seconds.
    document.setSaveDate(document.saveDate() / 1000);

    RecordingResaveInput resave;
    resave.devType = devType;
    resave.sourcePath = s.filePath();
    resave.targetPath = input.targetPath;
    document.writeJson(resave.document);
    return writeContainer(input, resave) ? KtrSaved : KtrTargetUnwritable;
}

// Family A: the first record takes the first frame's figures, the last one the analysis; the
// engine is the first record's with the last record's measurement values.
int saveFamilyA(const KtrSaveInput &input)
{
    const AnalysisImgInfo &s = input.state;
    const int devType = s.devType();
    QFile source(s.filePath());
    if (!source.open(QIODevice::ReadOnly))
        return KtrSourceUnreadable;
    RecordingTrailer trailer;
    QJsonObject firstObject;
    QJsonObject lastObject;
    if (!walkRecordingTrailer(source, RecordingKind::FamilyA, recordingLayout(source), trailer)
        || !ContainerWrite::parseJsonObject(readRecord(source, trailer, 0), firstObject)
        || !ContainerWrite::parseJsonObject(readRecord(source, trailer, trailer.recordLengths.size() - 1), lastObject))
        return KtrBadRecord;
    source.close();
    const QSize size(s.tempWidth(), s.tempHeight());
    if (trailer.recordLengths.size() < 2 || input.rawFrameBytes.size() != 2 * size.width() * size.height())
        return KtrNothingToSave;

    ImgAnalysisJson first;
    ImgAnalysisJson last;
    first.readJson(firstObject, false);
    last.readJson(lastObject, true);
    const QList<QPolygonF> storedShields = last.shields();
    ImgTempParameterJson params = last.tempParam();
    params.init(s.emissivity(), s.humidity(), s.distance(), s.tempEnv(), s.reflexTemp(), s.tempAir());
    last.setTempParam(params);
    ImageParameterJson image = last.imgParam();
    image.setImgModel(s.imageMode());
    image.setPipGeo(QRectF(input.pipBlendRect));
    image.setShowHighTempTrack(s.showMaxTemp());
    image.setShowLowTempTrack(s.showMinTemp());
    image.setShowCenterTempTrack(s.showCenterTemp());
    image.setShowTrackValue(s.showValueTemp());
    image.setFuseValue(s.mixTrans());
    image.setBrightness(s.brightness());
    image.setContrast(s.contrast());
    image.setSharpness(s.sharpness());
    last.setImgParam(image);
    IsoInfoJson iso = last.isoInfo();
    iso.setValues(s.isothermMode(), s.colorPaletteId(), s.isFlipColorPalette(), s.seekDown(), s.seekUp(),
                  s.absMaxTemp(), s.absMinTemp(), 0.0, 0.0, s.minTempGray(), s.maxTempGray());
    iso.setCustomColorPaletteData(input.palettes);
    last.setIsoInfo(iso);
    last.setTempTools(input.tools);
    last.setDiffs(input.diffs);
    last.setGraffitis(input.doodles);
    last.setTransform(input.orientationTransform);
    last.setRemarks(input.remarks);
    const QString voice = voiceNoteBase64(s.voiceRemarkPath());
    if (!voice.isEmpty())
        last.setVoiceRemark(voice);

    ImgTempParameterJson engine = first.tempParam();
    engine.init(float(params.ems()), float(params.humidity()), float(params.targetDistance()),
                float(params.ambientTemp()), float(params.reflexTemp()), float(params.airTemp()));
    QvoKeATempCalculaUtil calc;
    calc.initFromPhotoParameters(engine);
    const std::size_t pixels = std::size_t(size.width()) * std::size_t(size.height());
    std::vector<quint16> raw(pixels);
    for (std::size_t i = 0; i < pixels; ++i)
        raw[i] = readU16LE(input.rawFrameBytes.constData() + 2 * i);
    std::vector<float> temps(pixels);
    calc.calculate(raw.data(), size.width(), size.height(), temps.data());
    FirstFrame frame;
    for (const TempToolSaveInfo &tool : input.tools) {
        if (tool.toolType != ToolShield)
            frame.tools.append({ tool.toolType, tool.toolIndex, tool.polygon, tool.ems, -1, tool.znmbBools, QRect() });
    }
    const std::vector<uchar> mask = shieldMask(storedShields, size.width(), size.height());
    frame.stats = computeToolStats(temps.data(), mask.data(), size.width(), size.height(), frame.tools,
                                   centerSpotPixelCount(devType), frame.results);
    frame.range = { float(frame.stats.absMax), float(frame.stats.absMin) };
    first.setGMaxTemp(frame.stats.max);
    first.setGMinTemp(frame.stats.min);
    first.setGCenterTemp(frame.stats.centerMean);

    KtrPreviewInput preview = previewInput(input, frame, size.width(), size.height());
    preview.brightness = image.brightness();
    preview.contrast = image.contrast();
    preview.showMax = image.showHighTempTrack();
    preview.showMin = image.showLowTempTrack();
    preview.showCenter = image.showCenterTempTrack();
    preview.showValue = image.showTrackValue();
    preview.render.paletteId = iso.colorPaletteId();
    preview.render.isothermMode = iso.isothermMode();
    preview.render.flipPalette = iso.isFlipColorPalette();
    preview.render.seekHigh = iso.downIsothermalValue();
    preview.render.seekLow = iso.upIsothermalValue();
    preview.render.spareTempA = 650.0;
    preview.render.spareTempB = -40.0;
    measureRangeLimits(devType, first.tempMeasureType(), preview.labelLow, preview.labelHigh);
    preview.transform = last.transform();
    preview.orientationCode = transformToOrientationCode(last.transform());
    preview.outlinesAsShapes = true;
    preview.shields = storedShields;
    preview.doodles = input.doodles;

    QJsonObject firstUpdated;
    QJsonObject lastUpdated;
    first.writeJson(firstUpdated);
    last.writeJson(lastUpdated);
    RecordingResaveInput resave;
    resave.devType = devType;
    resave.sourcePath = s.filePath();
    resave.targetPath = input.targetPath;
    resave.preview = renderKtrPreview(preview).transformed(last.transform(), Qt::FastTransformation);
    resave.rebuildRecord = [firstUpdated, lastUpdated](const QJsonObject &, RecordRole role) {
        return role == RecordRole::First ? firstUpdated : lastUpdated;
    };
    return writeContainer(input, resave) ? KtrSaved : KtrTargetUnwritable;
}

} // namespace

int saveKtrRecording(const KtrSaveInput &input)
{
    const int devType = input.state.devType();
    if (isFamilyB(devType))
        return saveFamilyB(input);
    if (isFamilyC(devType))
        return saveFamilyC(input);
    if (isFamilyA(devType))
        return saveFamilyA(input);
    return KtrNothingToSave;
}
