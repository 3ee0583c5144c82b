/*
 * Turns one save input into what a container writer stores: a JSON document, plus a set of block
 * fields for family S. Pictures, raw counts and the voice note become base64 text through the
 * helpers at the top, while single values are copied from the analysis record. The builders share
 * no state and leave the input unchanged. A family S save needs both results, since its document
 * carries no temperature frame.
 */
#include "analysis/photosavedocument.h"

#include "analysis/photosaveinput.h"
#include "base/devicefamily.h"
#include "base/units.h"
#include "colorpalette/paletterenderparam.h"
#include "filemodel/containerwrite.h"
#include "records/imganalysisjson.h"
#include "records/saveimgjson.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QtEndian>

#include <libyuv/convert.h>
#include <libyuv/convert_from_argb.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

QString base64(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toBase64());
}

// The first count raw values as u16 little-endian after an optional prefix.
QByteArray rawBytes(const QVector<quint16> &raw, int count, const QByteArray &prefix)
{
    // The frame can hold fewer values than the width and height claim, so the result is then
    // shorter, not padded. With 100 values, a count of 120 and an 8-byte prefix it is 8 + 200 =
    // 208 bytes.
    count = std::clamp(count, 0, raw.size());
    QByteArray bytes = prefix;
    bytes.resize(prefix.size() + 2 * count);
    uchar *out = reinterpret_cast<uchar *>(bytes.data()) + prefix.size();
    for (int i = 0; i < count; ++i)
        qToLittleEndian<quint16>(raw[i], out + 2 * i);
    return bytes;
}

// A missing path and an unreadable file both give empty bytes, so the callers leave the note out
// instead of failing the save.
QByteArray voiceNoteBytes(const QString &path)
{
    if (path.isEmpty())
        return QByteArray();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// The visible picture as a 4:2:0 buffer (Y plane, then the chroma planes the converter writes).
using YuvConverter = std::function<void(const QImage &rgb, uint8_t *y, int w, int h)>;

QString yuvText(const QImage &visible, QImage::Format format, const YuvConverter &convert)
{
    const QImage rgb = visible.convertToFormat(format);
    // 4:2:0 halves the chroma in both directions, so an odd last column or row is dropped. A 641 ×
    // 481 picture is saved as 640 × 480 and needs 640 × 480 × 3 / 2 = 460800 bytes, which the
    // planes fill exactly.
    const int w = rgb.width() & ~1;
    const int h = rgb.height() & ~1;
    if (w <= 0 || h <= 0)
        return QString();
    QByteArray buffer(w * h * 3 / 2, '\0');
    convert(rgb, reinterpret_cast<uint8_t *>(buffer.data()), w, h);
    return base64(buffer);
}

// libyuv's RAW means bytes in R, G, B order, as Format_RGB888 stores them; a mismatch would swap
// red and blue. The chroma planes follow Y one after the other: at 4 × 4, U starts at byte 16 and
// V at byte 20.
QString i420Text(const QImage &visible)
{
    return yuvText(visible, QImage::Format_RGB888, [](const QImage &rgb, uint8_t *y, int w, int h) {
        uint8_t *u = y + w * h;
        uint8_t *v = u + (w / 2) * (h / 2);
        libyuv::RAWToI420(rgb.constBits(), int(rgb.bytesPerLine()), y, w, u, w / 2, v, w / 2, w, h);
    });
}

// libyuv names ARGB after the 32-bit word, which on a little-endian machine matches Format_ARGB32
// in memory. NV12 interleaves U and V in one half-height plane after Y, hence a chroma stride of w
// and not w / 2.
QString nv12Text(const QImage &visible)
{
    return yuvText(visible, QImage::Format_ARGB32, [](const QImage &argb, uint8_t *y, int w, int h) {
        libyuv::ARGBToNV12(argb.constBits(), int(argb.bytesPerLine()), y, w, y + w * h, w, w, h);
    });
}

// Text the record already holds is returned unchanged, which avoids another lossy conversion.
// vImage decides first: when it is null the result is empty even if the record has text.
QString cameraImageText(const PhotoSaveInput &input, bool familyC)
{
    if (input.vImage.isNull())
        return QString();
    if (input.info.hasVisibleImageData())
        return input.info.visibleImageData();
    return familyC ? i420Text(input.vImage) : nv12Text(input.vImage);
}

bool hasCustomPalette(const PhotoSaveInput &input)
{
    const int id = input.info.colorPaletteId();
    return id > 9 && input.customPalettes.contains(id);
}

SaveParamSetting paramSetting(const PhotoSaveInput &input, bool familyB)
{
    const AnalysisImgInfo &info = input.info;
    SaveParamSetting param;
    param.setMeasureParams(info.emissivity(), info.humidity(), info.distance(), info.tempEnv(), info.reflexTemp(),
                           info.tempAir(), info.airTrans());
    param.setRealFPA(input.adjustParam.realFpaTemp());
    param.setLensInfo(input.adjustParam);
    param.setSupresOn(input.frame.isOpenSuper);
    param.setIrEdgeOn(input.frame.irEdge);
    param.setTwbOn(input.frame.isOpenTWB);
    param.setLensType(info.lensType());
    param.setTempMode(info.tempMode());
    param.setImageMode(info.imageMode());
    param.setAnalyzeWidth(info.tempWidth());
    param.setAnalyzeHeight(info.tempHeight());
    param.setAlignLeft(info.alignLeft());
    param.setAlignTop(info.alignTop());
    const int id = info.colorPaletteId();
    // Palettes 7 to 9 are saved with isotherm mode 0, whatever mode the record holds.
    const bool alarm = id >= 7 && id <= 9;
    param.setPaletteBar(alarm ? 0 : info.isothermMode(), familyB ? toFamilyBPaletteIndex(id) : id,
                        info.isFlipColorPalette(), info.seekDown(), info.seekUp(), info.absMaxTemp(),
                        info.absMinTemp());
    if (hasCustomPalette(input))
        param.setCustomColorData(input.customPalettes.value(id));
    param.setImageAdjust(info.brightness(), info.contrast(), info.sharpness());
    param.setPip(QRectF(input.pipBlendRect), info.tempWidth(), info.tempHeight());
    param.setIsShowMaxTemp(info.showMaxTemp());
    param.setIsShowMinTemp(info.showMinTemp());
    param.setIsShowCenterTemp(info.showCenterTemp());
    param.setIsShowValueTemp(info.showValueTemp());
    param.storeMixTrans(info.mixTrans());
    param.setPipTrans(info.pipTrans());
    return param;
}

bool isRecording(const AnalysisImgInfo &info)
{
    return info.filePath().endsWith(QLatin1String("ktr"));
}

} // namespace

QJsonObject familyBCDocument(const PhotoSaveInput &input)
{
    const AnalysisImgInfo &info = input.info;
    const int devType = info.devType();
    const bool familyC = isFamilyC(devType);
    SaveImgData data;
    data.setCameraImageData(cameraImageText(input, familyC));
    data.setHdCameraImageData(info.hdVisibleImageData());
    data.setThermalImageData(base64(input.y8Bytes));
    QByteArray header;
    if (familyC && devType != 9 && devType != 15) {
        // The focal-plane temperature × 100 (truncated) and six zero bytes.
        const float fpa = input.adjustParam.realFpaTemp() * 100.0f;
        header = QByteArray(8, '\0');
        // The finite test comes first because clamp lets NaN through and converting NaN to an
        // integer is undefined. 25.5 becomes 2550, stored as F6 09; negative values become 0 and
        // large ones stop at 65535.
        const quint16 value = std::isfinite(fpa) ? quint16(std::clamp(fpa, 0.0f, 65535.0f)) : 0;
        qToLittleEndian<quint16>(value, header.data());
    }
    data.setTempData(base64(rawBytes(input.frame.raw16, info.tempWidth() * info.tempHeight(), header)));
    data.setRemarks(input.remarkText);
    data.setTempTools(input.tools, devType);
    data.setGraffitis(input.doodles);
    data.setDiffData(input.diffToolNames);
    data.setParameterSetting(paramSetting(input, isFamilyB(devType)));
    data.setDeviceName(deviceModelName(devType));
    data.setMovement(1);
    data.setTransform(input.orientation);
    data.setSmartMeterData(info.smartMeters());
    const QByteArray voice = voiceNoteBytes(info.voiceRemarkPath());
    if (!voice.isEmpty())
        data.setRecordBase64(base64(voice));
    data.setCustomColorPaletteData(input.customPalettes);

    SaveImgJson json;
    json.setMediaType(1);
    // A recording is dated by its frame's time stamp, a photo by its shot time. Family C stores
    // whole seconds, so 5999 ms becomes 5, while family B keeps 5999.
    const qint64 ms = isRecording(info) ? info.frameTimeStamp() : info.shotTime().toMSecsSinceEpoch();
    json.setSaveDate(familyC ? ms / 1000 : ms);
    json.setSaveImage(data);
    json.setQR_Code(info.qrCode());
    json.setSN(info.serialNumber());
    json.setGps(info.gps());
    QJsonObject object;
    json.writeJson(object);
    return object;
}

QJsonObject analysisDocument(const PhotoSaveInput &input, bool familyS)
{
    const AnalysisImgInfo &info = input.info;
    ImgAnalysisJson json;
    // Family S gets neither pictures nor counts here; its temperatures travel as floats through
    // familySChanges. Family A's counts have no prefix, unlike those of some family C devices.
    if (!familyS) {
        if (!input.vImage.isNull())
            json.setVImgData(base64(ContainerWrite::jpegBytes(input.vImage)));
        json.setIrImgData(base64(input.y8Bytes));
        json.setIrTempData(base64(rawBytes(input.frame.raw16, info.tempWidth() * info.tempHeight(), QByteArray())));
    }
    json.setGMaxTemp(info.gMaxTemp());
    json.setGMinTemp(info.gMinTemp());
    json.setGAvgTemp(info.gAvgTemp());
    json.setGCenterTemp(info.gCenterTemp());
    json.setLensType(info.lensType());
    json.setTempMeasureType(info.tempMode());

    ImageParameterJson image;
    image.setImgModel(info.imageMode());
    image.setPipGeo(QRectF(input.pipBlendRect));
    image.setShowHighTempTrack(info.showMaxTemp());
    image.setShowLowTempTrack(info.showMinTemp());
    image.setShowCenterTempTrack(info.showCenterTemp());
    image.setShowTrackValue(info.showValueTemp());
    image.setFuseValue(info.mixTrans());
    image.setBrightness(info.brightness());
    image.setContrast(info.contrast());
    image.setSharpness(info.sharpness());
    json.setImgParam(image);

    IsoInfoJson iso;
    // Unlike in paramSetting, the isotherm mode and palette id go in as they are, with no special
    // case for 7 to 9 and no renumbering.
    iso.setValues(info.isothermMode(), info.colorPaletteId(), info.isFlipColorPalette(), info.seekDown(), info.seekUp(),
                  info.absMaxTemp(), info.absMinTemp(), info.rangeLimitMax(), info.rangeLimitMin(), info.minTempGray(),
                  info.maxTempGray());
    iso.setCustomColorPaletteData(input.customPalettes);
    json.setIsoInfo(iso);

    // Family S sets only the emissivity on a fresh record, leaving the rest at that type's
    // defaults; family A takes the whole parameter set from the frame copy.
    if (familyS) {
        ImgTempParameterJson temp;
        temp.setEms(info.emissivity());
        json.setTempParam(temp);
    } else {
        json.setTempParam(input.frame.familyAParams);
    }
    json.setTempTools(input.tools);
    json.setDiffs(input.diffToolNames);
    json.setGraffitis(input.doodles);
    json.setTransform(input.orientation);
    // The saved text has no zone mark, so reading a frame stamp as UTC makes its digits
    // independent of the machine's time zone.
    const QDateTime time = !familyS && isRecording(info)
        ? QDateTime::fromMSecsSinceEpoch(info.frameTimeStamp(), Qt::UTC)
        : info.shotTime();
    json.setPhotoTime(time.toString(QStringLiteral("yyyyMMddhhmmss")));
    json.setRemarks(input.remarkText);
    const QByteArray voice = voiceNoteBytes(info.voiceRemarkPath());
    if (!voice.isEmpty())
        json.setVoiceRemark(base64(voice));
    QJsonObject object;
    json.writeJson(object);
    return object;
}

FamilySBlock::Changes familySChanges(const PhotoSaveInput &input)
{
    const AnalysisImgInfo &info = input.info;
    // A plain cast would wrap, turning 70000 into 4464 and -1 into 65535; clamping gives 65535 and
    // 0.
    const auto u16 = [](int v) { return quint16(std::clamp(v, 0, 65535)); };
    FamilySBlock::Changes changes;
    changes.tempUnit = u16(input.tempUnit);
    changes.imageMode = quint8(std::clamp(info.imageMode(), 0, 255));
    changes.paletteCode = quint8(std::clamp(toFamilySPaletteCode(info.colorPaletteId()), 0, 255));
    changes.emissivity = info.emissivity();
    changes.maxTemp = float(info.gMaxTemp());
    changes.minTemp = float(info.gMinTemp());
    changes.centerTemp = float(info.gCenterTemp());
    changes.minX = u16(info.minX());
    changes.minY = u16(info.minY());
    changes.maxX = u16(info.maxX());
    changes.maxY = u16(info.maxY());
    changes.irWidth = u16(info.tempWidth());
    changes.irHeight = u16(info.tempHeight());
    const TemperatureFrame &frame = input.frame.temperatures;
    if (!frame.isNull()) {
        // A frame larger than kPixelCount is cut to its first values and a smaller one gives
        // fewer. A null frame leaves the list as Changes starts it.
        const int count = std::min(frame.width() * frame.height(), FamilySBlock::kPixelCount);
        changes.temperatures = QVector<float>(frame.data(), frame.data() + count);
    }
    return changes;
}
