/*
 * Turns one gathered RtPhotoState into the JSON document of a live photo. rtPhotoDocument picks
 * the builder by device family: families B and C share one built around an image record, family A
 * has its own built from analysis settings. The image record, the measurement parameters and the
 * analysis settings are also filled through these functions when a recording is converted, so a
 * change to them alters photos and recordings alike. Nothing is kept between calls; the result
 * depends on the state passed in.
 */
#include "realtime/rtphotodocument.h"

#include "base/devicefamily.h"
#include "base/units.h"
#include "filemodel/tempblockwriter.h"
#include "realtime/rtvisualyuv.h"
#include "records/imageparameterjson.h"
#include "records/imganalysisjson.h"
#include "records/isoinfojson.h"
#include "records/saveimgjson.h"
#include "records/saveparamsetting.h"
#include "records/savetemptooldata.h"

#include <QBuffer>

#include <vector>

namespace {

QString base64(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toBase64());
}

int pixelsOf(const RtPhotoState &state)
{
    // The raw counts take two bytes for each of these pixels: 256 x 192 gives 49152 pixels and
    // 98304 bytes of y16.
    return state.irWidth * state.irHeight;
}

// The visible planes of the family, or nothing without a visible image of an even size.
QByteArray visiblePlanes(const QImage &visible, bool familyC)
{
    const int w = visible.width();
    const int h = visible.height();
    // One luma byte per pixel plus half as many chroma bytes: 640 x 480 needs 460800 bytes, with
    // the planes handed over at offsets 0, 307200 and 384000. Both layouts have this total, so one
    // buffer serves either family.
    QByteArray planes(int(w * h * 1.5), '\0');
    auto *y = reinterpret_cast<uchar *>(planes.data());
    std::vector<uchar> scratch;
    const bool ok = familyC ? visibleToI420(visible, w, h, y, y + w * h, y + w * h + w * h / 4)
                            : visibleToNv12(visible, w, h, y, y + w * h, y + w * h + w * h / 4, scratch);
    // A failed conversion gives an empty array, so the document gets an empty string instead of a
    // half-filled picture.
    return ok ? planes : QByteArray();
}

} // namespace

SaveParamSetting rtPhotoParamSetting(const RtPhotoState &s)
{
    const bool familyB = isFamilyB(s.devType);
    SaveParamSetting p;
    p.setMeasureParams(float(s.emissivity), float(s.humidity), float(s.distance), float(s.atmosphereTemp),
                       float(s.reflectTemp), float(s.ambientTemp), float(s.airTrans));
    p.setRealFPA(s.fpa);
    p.setLensInfo(s.tempAdjustParam);
    p.setLensType(s.lensType);
    p.setTempMode(s.tempGear);
    p.setImageMode(s.imgModel);
    // Family B files number the palettes differently, so the id is exchanged here, just as in the
    // conversion of a family B recording.
    p.setPaletteBar(s.isothermMode, familyB ? toFamilyBPaletteIndex(s.colorPaletteId) : s.colorPaletteId, s.isFlip,
                    s.seekDown, s.seekUp, s.frameMaxTemp, s.frameMinTemp);
    // Ids up to 9 are stored by number alone. A higher id also brings its colours, looked up under
    // the live id and not the exchanged one, because that is the key of customPalettes.
    if (s.colorPaletteId > 9 && s.customPalettes.contains(s.colorPaletteId))
        p.setCustomColorData(s.customPalettes.value(s.colorPaletteId));
    p.setImageAdjust(s.brightness, s.contrast, s.sharpness);
    p.setPip(QRectF(s.pipRect), s.irWidth, s.irHeight);
    p.setIsShowMaxTemp(s.maxMark);
    p.setIsShowMinTemp(s.minMark);
    p.setIsShowCenterTemp(s.centerMark);
    p.setIsShowValueTemp(s.textMark);
    p.storeMixTrans(s.fuseValue);
    p.setPipTrans(s.pipValue);
    p.setAnalyzeWidth(s.irWidth);
    p.setAnalyzeHeight(s.irHeight);
    p.setSupresOn(s.isOpenSuper);
    p.setIrEdgeOn(s.isOpenIrEdge);
    p.setTwbOn(s.isOpenTWB);
    p.setAlignLeft(s.alignLeft);
    p.setAlignTop(s.alignTop);
    return p;
}

SaveImgData rtPhotoImageRecord(const RtPhotoState &s)
{
    SaveImgData image;
    image.setCustomColorPaletteData(s.customPalettes);
    image.setParameterSetting(rtPhotoParamSetting(s));
    image.setTempTools(s.tools, s.devType);
    image.setDiffData(s.diffNames);
    image.setDeviceName(deviceModelName(s.devType));
    image.setMovement(1);
    image.setRemarks(s.remarks);
    image.setTransform(s.transform);
    return image;
}

namespace {

// Adds to the shared image record what only a photo has: the visible planes, the preview, the
// temperature block and the smart meter readings.
QJsonObject familyBCDocument(const RtPhotoState &s)
{
    const bool familyB = isFamilyB(s.devType);
    const bool prefixed = isFamilyC(s.devType) && !isFamilyC384(s.devType);
    // The block is read from a bare pointer and a pixel count, so y16 must already hold two bytes
    // for each pixel. A short header precedes it only for family C cameras other than the C384
    // ones.
    const QByteArray raw = TempBlockWriter::temperatureBlockFromLE(s.fpa, s.y16.constData(), pixelsOf(s),
                                                                   prefixed ? TempBlockWriter::BlockHeader::Short
                                                                            : TempBlockWriter::BlockHeader::None);
    SaveImgData image = rtPhotoImageRecord(s);
    // Only families B and C get here, so "not B" selects the I420 layout of family C.
    image.setCameraImageData(s.visible.isNull() ? QString() : base64(visiblePlanes(s.visible, !familyB)));
    image.setThermalImageData(base64(s.y8));
    image.setTempData(base64(raw));
    image.setSmartMeterData(s.smartMeters);
    SaveImgJson json;
    json.setMediaType(1);
    // The unit depends on the family: five seconds after the epoch is stored as 5000 for family B
    // and as 5 for family C.
    json.setSaveDate(familyB ? s.time.toMSecsSinceEpoch() : s.time.toSecsSinceEpoch());
    if (familyB)
        json.setSN(s.devSn);
    json.setSaveImage(image);
    QJsonObject object;
    json.writeJson(object);
    return object;
}

} // namespace

// Overwrites the parameters in place, so callers pass a copy: familyADocument copies those of the
// state, the conversion of a recording copies those of its last record.
void applyLiveMeasurement(ImgTempParameterJson &params, const RtPhotoState &s)
{
    params.init(float(s.emissivity), float(s.humidity), float(s.distance), float(s.atmosphereTemp),
                float(s.reflectTemp), float(s.ambientTemp));
}

void setRtAnalysisState(ImgAnalysisJson &json, const RtPhotoState &s)
{
    // Built from a fresh object, as is the isotherm part below, so settings already in json are
    // not merged with the live ones. This matters when json was read from a recording.
    ImageParameterJson imgParam;
    imgParam.setImgModel(s.imgModel);
    imgParam.setPipGeo(QRectF(s.pipRect));
    imgParam.setShowHighTempTrack(s.maxMark);
    imgParam.setShowLowTempTrack(s.minMark);
    imgParam.setShowCenterTempTrack(s.centerMark);
    imgParam.setShowTrackValue(s.textMark);
    imgParam.setFuseValue(s.fuseValue);
    imgParam.setBrightness(s.brightness);
    imgParam.setContrast(s.contrast);
    imgParam.setSharpness(s.sharpness);
    json.setImgParam(imgParam);
    IsoInfoJson iso;
    iso.setFromRenderParam(s.renderParam);
    iso.setCustomColorPaletteData(s.customPalettes);
    json.setIsoInfo(iso);
    json.setTempTools(s.tools);
    json.setDiffs(s.diffNames);
    json.setTransform(s.transform);
}

namespace {

QJsonObject familyADocument(const RtPhotoState &s)
{
    ImgAnalysisJson json;
    if (!s.visible.isNull()) {
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        s.visible.save(&buffer, "JPEG", 100);
        json.setVImgData(base64(jpeg));
    }
    json.setIrImgData(base64(s.y8));
    // y16 may be longer than one frame; the cut keeps exactly the counts of the picture, in their
    // raw little-endian form and without a block header.
    json.setIrTempData(base64(s.y16.left(2 * pixelsOf(s))));
    json.setGMaxTemp(s.gMaxTemp);
    json.setGMinTemp(s.gMinTemp);
    json.setGAvgTemp(s.gAvgTemp);
    json.setGCenterTemp(s.gCenterTemp);
    // Lens and measuring type come from the worker's snapshot here, while families B and C store
    // the state's lensType and tempGear.
    json.setLensType(s.workerLensType);
    json.setTempMeasureType(s.workerTempType);
    setRtAnalysisState(json, s);
    // The state is const, so the live values go over a copy of the camera's parameters.
    ImgTempParameterJson params = s.imgTempParameterJson;
    applyLiveMeasurement(params, s);
    json.setTempParam(params);
    json.setPhotoTime(s.time.toString(QStringLiteral("yyyyMMddhhmmss")));
    QJsonObject object;
    json.writeJson(object);
    return object;
}

} // namespace

QJsonObject rtPhotoDocument(const RtPhotoState &state)
{
    if (isFamilyA(state.devType))
        return familyADocument(state);
    if (isFamilyB(state.devType) || isFamilyC(state.devType))
        return familyBCDocument(state);
    return QJsonObject();
}
