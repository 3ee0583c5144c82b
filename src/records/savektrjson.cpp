/*
 * Reads and writes the closing JSON document of a recording: an outer media record and, under
 * "saveKtr", the inner settings, doodles, shields, transform and palettes. The outer methods
 * handle their own keys and delegate the nested object to the inner type. Within the inner reader
 * the parameter setting comes first, since it supplies the analysis width by which doodle
 * coordinates are scaled.
 */
#include "records/savektrjson.h"

#include "base/devicefamily.h"
#include "records/documentjson.h"
#include "records/geometryjson.h"
#include "records/palettelistjson.h"
#include "records/recordjson.h"

using namespace RecordJson::Literals;

void SaveKtrData::readJson(const QJsonObject &object, int devType)
{
    using namespace RecordJson;
    const int sensorWidth = irSize(devType).width();
    // Passed by reference to the parameter reader. If no parameter object is stored it stays equal
    // to the sensor width, which gives a scale of 1.
    int analysisWidth = sensorWidth;
    const QJsonValue params = object.value("parameterSetting"_l1);
    if (params.isObject())
        m_parameterSetting.readJson(params.toObject(), sensorWidth, analysisWidth, devType);
    takeInt(object, "movement"_l1, m_movement);
    takeString(object, "remarks"_l1, m_remarks);
    // Needs the final analysisWidth, so it cannot move above the parameter read.
    DocumentJson::readDrawText(object, coordinateScale(analysisWidth, sensorWidth), m_draw, m_graffitis);
    DocumentJson::readTexts(object, "diffData"_l1, m_diffData);
    DocumentJson::readShields(object, "shields"_l1, m_shields);
    DocumentJson::readTransform(object, m_transform);
    // Works with m_parameterSetting as well as the palette list, so the parameters must have been
    // read by now.
    DocumentJson::readPalettes(object, m_parameterSetting, m_customColorPaletteData);
    takeString(object, "recordBase64"_l1, m_recordBase64);
}

void SaveKtrData::writeJson(QJsonObject &object) const
{
    object.insert("movement"_l1, m_movement);
    QJsonObject params;
    m_parameterSetting.writeJson(params);
    object.insert("parameterSetting"_l1, params);
    object.insert("remarks"_l1, m_remarks);
    // The stored text is written as it stands; m_graffitis is not consulted, so a change to the
    // doodles has to reach m_draw to be saved.
    object.insert("draw"_l1, m_draw);
    object.insert("diffData"_l1, RecordJson::toJsonArray(m_diffData));
    object.insert("shields"_l1, writePolygonList(m_shields));
    object.insert("transform"_l1, transformString());
    object.insert("customColorPaletteData"_l1, PaletteListJson::toJsonArray(m_customColorPaletteData));
    object.insert("recordBase64"_l1, m_recordBase64);
}

QString SaveKtrData::transformString() const
{
    return RecordJson::transformText(m_transform);
}

void SaveKtrJson::readJson(const QJsonObject &object, int devType)
{
    using namespace RecordJson;
    takeInt(object, "mediaType"_l1, m_mediaType);
    takeString(object, "name"_l1, m_name);
    takeInt64(object, "saveDate"_l1, m_saveDate);
    const QJsonValue saveKtr = object.value("saveKtr"_l1);
    // A missing or non-object "saveKtr" leaves the held inner data untouched, while the remaining
    // outer keys are still read.
    if (saveKtr.isObject())
        m_saveKtr.readJson(saveKtr.toObject(), devType);
    takeInt(object, "albumID"_l1, m_albumID);
    takeString(object, "QR_Code"_l1, m_QR_Code);
    takeString(object, "SN"_l1, m_SN);
}

void SaveKtrJson::writeJson(QJsonObject &object) const
{
    object.insert("mediaType"_l1, m_mediaType);
    object.insert("name"_l1, m_name);
    object.insert("saveDate"_l1, m_saveDate);
    // Filled completely before insertion, because insert copies the object.
    QJsonObject saveKtr;
    m_saveKtr.writeJson(saveKtr);
    object.insert("saveKtr"_l1, saveKtr);
    object.insert("albumID"_l1, m_albumID);
    object.insert("QR_Code"_l1, m_QR_Code);
    object.insert("SN"_l1, m_SN);
}
