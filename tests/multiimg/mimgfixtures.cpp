/*
 * Builds radiometric photos with chosen temperatures, times and tools for the statistics tests.
 * Two writers fill a JSON document, one with saved-image data and one with analysis results, and
 * hand it with a small test picture to writeRadiometricPhoto. The camera block photo has no
 * document: its values sit in a binary block appended to a JPEG. Tool and overall temperatures are
 * stored as given and not worked out from the raw frame, so a test can choose them freely.
 */
#include "mimgfixtures.h"

#include "filemodelfixtures.h"

#include "base/devicefamily.h"
#include "base/temptooltypes.h"
#include "filemodel/familysblock.h"
#include "filemodel/modeltag.h"
#include "filemodel/photocontainer.h"
#include "records/imganalysisjson.h"
#include "records/saveimgjson.h"

#include <QtEndian>

#include <cstring>

namespace MImgFixtures {

namespace {

// A point tool gets one point. Other kinds get the two points (5, 5) and (15, 15), outlines
// included.
QPolygonF toolPolygon(int kind)
{
    if (kind == ToolPoint)
        return QPolygonF(QVector<QPointF> { QPointF(5, 5) });
    return QPolygonF(QVector<QPointF> { QPointF(5, 5), QPointF(15, 15) });
}

} // namespace

// The analysis size and the default raw frame follow the sensor size of devType, while the visible
// picture is always 64 by 48.
bool writeSavedPhoto(const QString &path, const PhotoOptions &options)
{
    const int type = options.devType;
    const QSize sensor = irSize(type);
    SaveParamSetting p;
    p.setAnalyzeWidth(sensor.width());
    p.setAnalyzeHeight(sensor.height());
    p.setLensInfo(Fixtures::calibrationRecord());
    p.setMeasureParams(0.95f, 55.0f, 2.0f, 26.0f, 24.0f, 25.0f, 0.98f);

    QList<TempToolSaveInfo> tools;
    for (const Tool &tool : options.tools) {
        TempToolSaveInfo info;
        info.toolType = tool.kind;
        info.toolIndex = tool.index;
        info.polygon = toolPolygon(tool.kind);
        info.max = float(tool.maximum);
        info.min = float(tool.minimum);
        info.avg = float(tool.average);
        // An outline also carries its real shape, a triangle, with all 121 flags set; the two
        // points from toolPolygon stay in place beside it.
        if (tool.kind == ToolOutline) {
            info.znmbList = { QPolygonF(QVector<QPointF> { QPointF(5, 5), QPointF(15, 5), QPointF(15, 15) }) };
            info.znmbBools = QVector<bool>(121, true);
        }
        tools.append(info);
    }
    SaveImgData image;
    image.setParameterSetting(p);
    QList<QPolygonF> shields;
    // Each rectangle becomes a closed polygon of five points, the first one repeated at the end.
    for (const QRectF &rect : options.shields)
        shields.append(QPolygonF(rect));
    image.setShields(shields);
    image.setTempTools(tools, type);
    // tempText wins over tempData, and tempData over the default frame. The tests are for null,
    // not for empty, so an empty but non-null value is written as empty data. The default hot
    // pixel (639, 511) is the last one of a 640 by 512 frame.
    const QByteArray raw = options.tempData.isNull()
        ? QByteArray(2, '\x7f') + Fixtures::rawFrame(sensor.width(), sensor.height(), 3000, kHotX, kHotY, 20000)
        : options.tempData;
    image.setTempData(options.tempText.isNull() ? QString::fromLatin1(raw.toBase64()) : options.tempText);

    SaveImgJson json;
    json.setSaveDate(options.saveDateMs);
    json.setSaveImage(image);
    QJsonObject object;
    json.writeJson(object);
    return writeRadiometricPhoto(path, Fixtures::testPicture(64, 48), object, type);
}

// photoTime is stored as the text given, and no raw frame or shields are set. Tool values stay
// doubles here, while writeSavedPhoto narrows them to float.
bool writeAnalysisPhoto(const QString &path, int devType, const QString &photoTime, double maximum, double minimum,
                        double centre, const QList<Tool> &tools)
{
    ImgAnalysisJson json;
    json.setPhotoTime(photoTime);
    json.setGMaxTemp(maximum);
    json.setGMinTemp(minimum);
    json.setGCenterTemp(centre);
    QList<TempMeasuringToolJson> infos;
    for (const Tool &tool : tools) {
        TempMeasuringToolJson info;
        info.setToolType(tool.kind);
        info.setToolIndex(tool.index);
        info.setToolRect(toolPolygon(tool.kind));
        info.setMaxTemp(tool.maximum);
        info.setMinTemp(tool.minimum);
        info.setAvgTemp(tool.average);
        infos.append(info);
    }
    json.setTempInfos(infos);
    QJsonObject object;
    json.writeJson(object);
    return writeRadiometricPhoto(path, Fixtures::testPicture(64, 48), object, devType);
}

// The block starts as zeros, so fields not set here read as 0. Numbers are stored little-endian
// whatever the host's byte order.
QByteArray cameraBlockPhoto(float maximum, float minimum, float centre, qint64 captureMs)
{
    QByteArray block(FamilySBlock::kSize, '\0');
    auto *bytes = reinterpret_cast<uchar *>(block.data());
    qToLittleEndian<float>(maximum, bytes + FamilySBlock::kMaxTempOffset);
    qToLittleEndian<float>(minimum, bytes + FamilySBlock::kMinTempOffset);
    qToLittleEndian<float>(centre, bytes + FamilySBlock::kCenterTempOffset);
    qToLittleEndian<qint64>(captureMs, bytes + FamilySBlock::kCaptureTimeOffset);
    // The tag's place is counted from the end of the block. As the block ends the photo, that is
    // also its distance from the end of the bytes. The distance must be at least the tag's length,
    // or the copy would run past the block.
    const QByteArray tag = ModelTag::bytes(19).left(ModelTag::kFamilySTagSize);
    std::memcpy(bytes + FamilySBlock::kSize - ModelTag::kFamilySTagFromEnd, tag.constData(), std::size_t(tag.size()));
    return Fixtures::jpeg(Fixtures::testPicture(90, 120)) + block;
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    return Fixtures::writeFile(path, bytes);
}

// An offset of 1000 gives 10:11:13 UTC and a negative one an earlier photo. The rest keeps the
// defaults of PhotoOptions.
QString savedPhotoAt(const QString &path, qint64 offsetMs, const QList<Tool> &tools)
{
    PhotoOptions options;
    options.saveDateMs = kBaseMs + offsetMs;
    options.tools = tools;
    return writeSavedPhoto(path, options) ? path : QString();
}

} // namespace MImgFixtures
