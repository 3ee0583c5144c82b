/*
 * Reads and writes the JSON of a stored image and of the media record around it. The outer reader
 * handles its own keys and hands the "saveImage" object to the inner one, which reads the
 * parameter setting first because that yields the scale for tool and doodle coordinates. Tools,
 * doodles and smart-meter readings exist both as text and as parsed lists; writing uses the texts,
 * so the setters for doodles and readings regenerate the text from the list. The content choice
 * ends the inner reader early when only measurement data is wanted.
 */
#include "records/saveimgjson.h"

#include "base/devicefamily.h"
#include "base/temptooltypes.h"
#include "base/units.h"
#include "records/documentjson.h"
#include "records/geometryjson.h"
#include "records/palettelistjson.h"
#include "records/recordjson.h"

#include <QJsonArray>
#include <QJsonDocument>

using namespace RecordJson::Literals;

void SaveImgData::readJson(const QJsonObject &object, int devType, Content content)
{
    using namespace RecordJson;
    const int sensorWidth = irSize(devType).width();
    // Starting from the sensor width makes the scale 1 when there is no parameter object to
    // replace it.
    int analysisWidth = sensorWidth;
    const QJsonValue params = object.value("parameterSetting"_l1);
    if (params.isObject())
        m_parameterSetting.readJson(params.toObject(), sensorWidth, analysisWidth, devType);
    // Must follow the parameter read, which may change analysisWidth. For a width of 640 on a 320
    // sensor the scale is 2.
    const double scale = coordinateScale(analysisWidth, sensorWidth);

    const QJsonValue tools = object.value("analyzeData"_l1);
    // Tools come either as text that holds a JSON array or as the array itself. Both end in
    // appendTools with the same scale, but only the text form sets m_analyzeData.
    if (tools.isString()) {
        m_analyzeData = tools.toString();
        appendTools(latin1JsonArray(m_analyzeData), scale);
    } else if (tools.isArray()) {
        appendTools(tools.toArray(), scale);
    }
    takeString(object, "tempData"_l1, m_tempData);
    DocumentJson::readShields(object, "shields"_l1, m_shields);
    // Everything below keeps its earlier value in a measurement read. A key that a measurement
    // needs has to be read above this point.
    if (content == Content::Measurement)
        return;
    takeString(object, "cameraImageData"_l1, m_cameraImageData);
    takeString(object, "hdCameraImageData"_l1, m_hdCameraImageData);
    takeString(object, "deviceName"_l1, m_deviceName);
    takeInt(object, "movement"_l1, m_movement);
    takeString(object, "remarks"_l1, m_remarks);
    DocumentJson::readDrawText(object, scale, m_draw, m_graffitis);
    takeString(object, "thermalImageData"_l1, m_thermalImageData);
    DocumentJson::readTexts(object, "diffData"_l1, m_diffData);
    DocumentJson::readTransform(object, m_transform);
    // Receives m_parameterSetting, so it stays after the parameter read.
    DocumentJson::readPalettes(object, m_parameterSetting, m_customColorPaletteData);
    takeString(object, "recordBase64"_l1, m_recordBase64);
    // The text is kept even when it does not parse to an array; in that case the parsed readings
    // stay as they were.
    if (takeString(object, "smartMeterData"_l1, m_smartMeterDataText)) {
        const QJsonDocument document = QJsonDocument::fromJson(m_smartMeterDataText.toUtf8());
        if (document.isArray()) {
            // The readings are gathered in a fresh list that replaces the held one, whereas tools
            // are appended.
            QVector<SmartMeterJson> readings;
            SmartMeterJson::readJson(readings, document.array());
            m_smartMeterData = readings;
        }
    }
    takeString(object, "mergeImage"_l1, m_mergeImage);
}

void SaveImgData::appendTools(const QJsonArray &array, double scale)
{
    for (const SaveTempToolData &tool : SaveTempToolData::readList(array, scale)) {
        // A type of -1 marks an entry that is not to be kept; the other entries retain their
        // order.
        if (tool.nType() != -1)
            m_tempTools.append(tool);
    }
}

void SaveImgData::writeJson(QJsonObject &object) const
{
    object.insert("analyzeData"_l1, m_analyzeData);
    object.insert("cameraImageData"_l1, m_cameraImageData);
    object.insert("hdCameraImageData"_l1, m_hdCameraImageData);
    object.insert("deviceName"_l1, m_deviceName);
    object.insert("movement"_l1, m_movement);
    // Nested objects are filled before they are inserted, because insert stores a copy and later
    // changes to params would not reach the result.
    QJsonObject params;
    m_parameterSetting.writeJson(params);
    object.insert("parameterSetting"_l1, params);
    object.insert("remarks"_l1, m_remarks);
    object.insert("draw"_l1, m_draw);
    object.insert("tempData"_l1, m_tempData);
    object.insert("thermalImageData"_l1, m_thermalImageData);
    object.insert("diffData"_l1, RecordJson::toJsonArray(m_diffData));
    object.insert("shields"_l1, writePolygonList(m_shields));
    // Stored as text with 6 significant digits, so a transform with finer values does not come
    // back exactly.
    object.insert("transform"_l1, transformString());
    object.insert("customColorPaletteData"_l1, PaletteListJson::toJsonArray(m_customColorPaletteData));
    object.insert("recordBase64"_l1, m_recordBase64);
    object.insert("smartMeterData"_l1, m_smartMeterDataText);
    object.insert("mergeImage"_l1, m_mergeImage);
}

// m_shields is handed over to receive the exclusion rectangles. Call setShields before this, not
// after, since it replaces the whole list including the rectangles added here.
void SaveImgData::setTempTools(const QList<TempToolSaveInfo> &tools, int devType)
{
    m_analyzeData = SaveTempToolData::toolListText(tools, devType, m_shields);
}

void SaveImgData::setGraffitis(const QList<DoodleSaveInfo> &doodles)
{
    m_graffitis = GraffitiJson::fromDoodles(doodles);
    // Built from the list assigned just above, so the order matters: the text is what writeJson
    // stores.
    m_draw = DocumentJson::drawText(m_graffitis);
}

// Replaces the list and then serialises it, so that m_smartMeterDataText, the only form writeJson
// stores, matches the readings.
void SaveImgData::setSmartMeterData(const QVector<SmartMeterJson> &readings)
{
    m_smartMeterData = readings;
    QJsonArray array;
    SmartMeterJson::writeJson(m_smartMeterData, array);
    m_smartMeterDataText = RecordJson::utf8JsonText(array);
}

void SaveImgData::setCustomColorPaletteData(const QMap<int, ColorPaletteUnit> &palettes)
{
    m_customColorPaletteData = PaletteListJson::fromMap(palettes);
}

QString SaveImgData::transformString() const
{
    return RecordJson::transformText(m_transform);
}

void SaveImgJson::readJson(const QJsonObject &object, int devType, SaveImgData::Content content)
{
    using namespace RecordJson;
    takeInt(object, "mediaType"_l1, m_mediaType);
    takeString(object, "name"_l1, m_name);
    // Normalising happens only when a date was taken from this object; a date already held is not
    // converted a second time.
    if (takeInt64(object, "saveDate"_l1, m_saveDate))
        m_saveDate = normaliseTimestampToMsecs(m_saveDate);
    const QJsonValue image = object.value("saveImage"_l1);
    if (image.isObject())
        m_saveImage.readJson(image.toObject(), devType, content);
    takeInt(object, "albumID"_l1, m_albumID);
    takeString(object, "QR_Code"_l1, m_QR_Code);
    takeString(object, "SN"_l1, m_SN);
    // Unlike the other keys, a missing or non-string "gps" overwrites the held value with the
    // placeholder.
    if (!takeString(object, "gps"_l1, m_gps))
        m_gps = QStringLiteral("--");
    takeInt(object, "seconds"_l1, m_seconds);
    if (content == SaveImgData::Content::Everything)
        takeString(object, "mergeImage"_l1, m_mergeImage);
}

// Writes all ten keys whatever the record was read with. After a measurement read, the fields that
// were left out are written with the values they held before.
void SaveImgJson::writeJson(QJsonObject &object) const
{
    object.insert("mediaType"_l1, m_mediaType);
    object.insert("name"_l1, m_name);
    object.insert("saveDate"_l1, m_saveDate);
    QJsonObject image;
    m_saveImage.writeJson(image);
    object.insert("saveImage"_l1, image);
    object.insert("albumID"_l1, m_albumID);
    object.insert("QR_Code"_l1, m_QR_Code);
    object.insert("SN"_l1, m_SN);
    object.insert("gps"_l1, m_gps);
    object.insert("seconds"_l1, m_seconds);
    object.insert("mergeImage"_l1, m_mergeImage);
}
