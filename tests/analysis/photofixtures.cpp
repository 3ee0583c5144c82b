/*
 * Builds photo documents and photo bytes whose pixels, parameters and dates are known to the
 * tests. Families B and C start from familyBCDocument(), which hotAreaDocument() and setTools()
 * then alter and writeFamilyBC() puts into a file behind a small test picture. Binary planes
 * travel inside the JSON as base64 text. Family S is laid out by hand at the offsets of its camera
 * block, and family A is returned as a JSON object without a file around it.
 */
#include "photofixtures.h"

#include "../filemodel/filemodelfixtures.h"
#include "base/devicefamily.h"
#include "base/temptooltypes.h"
#include "filemodel/containerio.h"
#include "filemodel/familysblock.h"
#include "filemodel/modeltag.h"
#include "filemodel/photocontainer.h"
#include "records/imganalysisjson.h"
#include "records/recordjson.h"

#include <QJsonObject>
#include <QtEndian>

#include <cstring>

namespace PhotoFixtures {

QString base64(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toBase64());
}

// Raw frame, gray picture and analysis size are all taken from irSize(devType), so they agree for
// whatever type is asked for.
SaveImgJson familyBCDocument(int devType, int chooseColor, int isothermMode, bool withVisible)
{
    const QSize size = irSize(devType);
    SaveParamSetting params;
    params.setChooseColor(RecordJson::exchangePaletteNumber(chooseColor)); // files store 7-9 and 10-12 crossed
    params.setIsothermalType(isothermMode);
    params.setMeasureParams(0.9f, 40.0f, 2.0f, 22.0f, 23.0f, 24.0f, 0.95f);
    params.setLensType(0);
    params.setTempMode(0);
    params.setLensInfo(Fixtures::calibrationRecord());
    params.setAnalyzeWidth(size.width());
    params.setAnalyzeHeight(size.height());
    SaveImgData image;
    image.setParameterSetting(params);
    // Family C types other than 15 carry 8 bytes before the first pixel; without them the frame
    // would be read four pixels off.
    const QByteArray header = isFamilyC(devType) && devType != 15 ? QByteArray(8, '\0') : QByteArray();
    image.setTempData(base64(header + Fixtures::rawFrame(size.width(), size.height(), 8000, 10, 10, 12000)));
    image.setThermalImageData(base64(QByteArray(size.width() * size.height(), char(200))));
    if (withVisible) {
        const QSize v = visibleSize(devType);
        // One luma byte per pixel, then chroma at a quarter of the resolution in two planes' worth
        // of bytes. For 640 x 480 that is 460800 bytes, of which the first 307200 are set to 90;
        // chroma 128 is neutral, so the picture is plain gray.
        QByteArray yuv(v.width() * v.height() * 3 / 2, char(128));
        std::memset(yuv.data(), 90, std::size_t(v.width() * v.height()));
        image.setCameraImageData(base64(yuv));
    }
    SaveImgJson json;
    json.setSaveImage(image);
    // Family C stores whole seconds, 1709633472, and family B the full milliseconds.
    json.setSaveDate(isFamilyC(devType) ? kSaveDateMs / 1000 : kSaveDateMs);
    json.setGps(QStringLiteral("N 1"));
    json.setSN(QStringLiteral("SN-7"));
    return json;
}

SaveImgJson hotAreaDocument(int devType, const QRect &hotArea, quint16 hotCounts)
{
    SaveImgJson json = familyBCDocument(devType, 3, 0, true);
    const QSize size = irSize(devType);
    // The frame replaces the one from familyBCDocument() and has no header, so devType must be one
    // whose block begins with the pixels. Counts are stored low byte first: 12000 (0x2EE0) becomes
    // E0 2E.
    QByteArray raw;
    raw.reserve(size.width() * size.height() * 2);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const quint16 counts = hotArea.contains(x, y) ? hotCounts : 8000;
            raw.append(char(counts & 0xFF));
            raw.append(char(counts >> 8));
        }
    }
    json.saveImageRef().setTempData(base64(raw));
    return json;
}

void setTools(SaveImgJson &json, const QList<TempToolSaveInfo> &tools, int devType)
{
    json.saveImageRef().setTempTools(tools, devType);
}

bool writeFamilyBC(const QString &path, const SaveImgJson &json, int devType)
{
    QJsonObject object;
    json.writeJson(object);
    return writeRadiometricPhoto(path, Fixtures::testPicture(64, 48), object, devType);
}

QByteArray familySBytes(int paletteCode, float emissivity, const QByteArray &document)
{
    // Starts from zeros, so whatever is not set below reads as 0.
    QByteArray block(FamilySBlock::kSize, '\0');
    auto *bytes = reinterpret_cast<uchar *>(block.data());
    bytes[FamilySBlock::kPaletteCodeOffset] = uchar(paletteCode);
    qToLittleEndian<float>(emissivity, bytes + FamilySBlock::kEmissivityOffset);
    for (int i = 0; i < FamilySBlock::kPixelCount; ++i) {
        // Pixel (5, 7) of a picture 90 wide has the index 7 * 90 + 5 = 635, and its float lies
        // 2540 bytes into the temperatures.
        const float value = i == 7 * 90 + 5 ? 40.0f : 20.0f;
        qToLittleEndian<float>(value, bytes + FamilySBlock::kTemperaturesOffset + 4 * i);
        bytes[FamilySBlock::kIrPictureOffset + i] = 100;
    }
    qToLittleEndian<qint64>(kSaveDateMs, bytes + FamilySBlock::kCaptureTimeOffset);
    qToLittleEndian<quint32>(quint32(document.size()), bytes + FamilySBlock::kDocumentLengthOffset);
    // The tag is shortened to the family S size and placed by its distance from the end of the
    // block. As the block closes the file, that is also its distance from the end of the file.
    const QByteArray tag = ModelTag::bytes(19).left(ModelTag::kFamilySTagSize);
    std::memcpy(bytes + FamilySBlock::kSize - ModelTag::kFamilySTagFromEnd, tag.constData(), std::size_t(tag.size()));
    return Fixtures::jpeg(Fixtures::testPicture(90, 120)) + document + block;
}

QJsonObject familyADocument(int width, int height)
{
    ImgAnalysisJson json;
    json.setIrImgData(base64(QByteArray(width * height, char(50))));
    json.setIrTempData(base64(Fixtures::rawFrame(width, height, 7000)));
    ImageParameterJson image;
    image.setImgModel(0);
    image.setFuseValue(30);
    json.setImgParam(image);
    ImgTempParameterJson temp;
    temp.setEms(0.91);
    temp.setReflexTemp(21.0);
    temp.setTargetDistance(3.0);
    json.setTempParam(temp);
    // The same clock time as kSaveDateMs in UTC, written as digits without separators.
    json.setPhotoTime(QStringLiteral("20240305101112"));
    QJsonObject object;
    json.writeJson(object);
    return object;
}

} // namespace PhotoFixtures
