/*
 * Turns a photo or frame document into its in-memory form and back. readJson takes the light keys
 * first and goes on to readBody only when full is true; nested objects are handed to the member
 * records, which read and write their own keys. writeJson puts the parts back under the same key
 * names. setTempTools and setGraffitis are the other way in: they replace tools, shields and
 * doodles with the given ones.
 */
#include "records/imganalysisjson.h"

#include "base/temptooltypes.h"
#include "records/documentjson.h"
#include "records/geometryjson.h"
#include "records/recordjson.h"

#include <QJsonArray>

using namespace RecordJson::Literals;

namespace {

// Stands for an unknown temperature, since 0 is a real reading in degrees Celsius. It compares
// unequal even to itself, so test for it with std::isnan and not with ==.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Works for a record type that has a const writeJson(QJsonObject &). Starting from an empty object
// keeps the nested keys apart from those of the outer document.
template<typename Record> QJsonObject objectOf(const Record &record)
{
    QJsonObject object;
    record.writeJson(object);
    return object;
}

} // namespace

void ImgAnalysisJson::readJson(const QJsonObject &object, bool full)
{
    using namespace RecordJson;
    m_lensType = intOr(object, "lensType"_l1, 0);
    m_tempMeasureType = intOr(object, "tempMeasureType"_l1, 0);
    const QJsonValue tempParam = object.value("tempParam"_l1);
    // Without an object here m_tempParam is left as it is, so in a fresh document its initial
    // values stand.
    if (tempParam.isObject())
        m_tempParam.readJson(tempParam.toObject());
    // Read as 64 bits because milliseconds outgrow a 32-bit int after 2^31 of them, about 24.8
    // days.
    if (!takeInt64(object, "timeStamp"_l1, m_timeStamp))
        m_timeStamp = 0;
    m_gMaxTemp = doubleOr(object, "gMaxTemp"_l1, kNaN);
    m_gMinTemp = doubleOr(object, "gMinTemp"_l1, kNaN);
    m_gCenterTemp = doubleOr(object, "gCenterTemp"_l1, kNaN);
    // gAvgTemp belongs to the body, so a light read leaves it as it was: not a number in a fresh
    // document.
    if (full)
        readBody(object);
}

void ImgAnalysisJson::readBody(const QJsonObject &object)
{
    using namespace RecordJson;
    const QJsonValue imgParam = object.value("imgParam"_l1);
    if (imgParam.isObject())
        m_imgParam.readJson(imgParam.toObject());
    const QJsonValue isoInfo = object.value("isoInfo"_l1);
    if (isoInfo.isObject())
        m_isoInfo.readJson(isoInfo.toObject());
    const QJsonValue tools = object.value("tempInfos"_l1);
    if (tools.isArray()) {
        // Cleared only once an array is there; a document without one keeps the tools already
        // held.
        m_tempInfos.clear();
        for (const QJsonValue &element : tools.toArray()) {
            TempMeasuringToolJson tool;
            // toObject() gives an empty object for an element of another kind, so the list still
            // gets one tool per array element and the positions match.
            tool.readJson(element.toObject());
            m_tempInfos.append(tool);
        }
    }
    DocumentJson::readTexts(object, "diffs"_l1, m_diffs);
    DocumentJson::readTransform(object, m_transform);
    DocumentJson::readShields(object, "shields"_l1, m_shields);
    takeString(object, "vImgData"_l1, m_vImgData);
    takeString(object, "irImgData"_l1, m_irImgData);
    takeString(object, "irTempData"_l1, m_irTempData);
    takeString(object, "remarks"_l1, m_remarks);
    takeString(object, "audioRemarks"_l1, m_audioRemarks);
    m_gAvgTemp = doubleOr(object, "gAvgTemp"_l1, kNaN);
    const QJsonValue doodles = object.value("graffitis"_l1);
    if (doodles.isArray())
        m_graffitis.append(GraffitiJson::readList(doodles.toArray(), 1.0));
    takeString(object, "voiceRemark"_l1, m_voiceRemark);
    if (!takeString(object, "photoTime"_l1, m_photoTime))
        m_photoTime = QStringLiteral("1970010108000");
}

// Writes the held state whatever was read before. After a light read into a fresh document the
// tools, outlines and embedded data are therefore written empty, so read with full true before
// writing a document back.
void ImgAnalysisJson::writeJson(QJsonObject &object) const
{
    using RecordJson::number;
    object.insert("imgParam"_l1, objectOf(m_imgParam));
    object.insert("isoInfo"_l1, objectOf(m_isoInfo));
    QJsonArray tools;
    for (const TempMeasuringToolJson &tool : m_tempInfos)
        tools.append(objectOf(tool));
    object.insert("tempInfos"_l1, tools);
    object.insert("tempParam"_l1, objectOf(m_tempParam));
    object.insert("diffs"_l1, RecordJson::toJsonArray(m_diffs));
    object.insert("transform"_l1, transformString());
    object.insert("shields"_l1, writePolygonList(m_shields));
    object.insert("vImgData"_l1, m_vImgData);
    object.insert("irImgData"_l1, m_irImgData);
    object.insert("irTempData"_l1, m_irTempData);
    object.insert("remarks"_l1, m_remarks);
    object.insert("audioRemarks"_l1, m_audioRemarks);
    object.insert("photoTime"_l1, m_photoTime);
    object.insert("voiceRemark"_l1, m_voiceRemark);
    object.insert("gMaxTemp"_l1, number(m_gMaxTemp));
    object.insert("gMinTemp"_l1, number(m_gMinTemp));
    object.insert("gAvgTemp"_l1, number(m_gAvgTemp));
    object.insert("gCenterTemp"_l1, number(m_gCenterTemp));
    object.insert("lensType"_l1, m_lensType);
    object.insert("tempMeasureType"_l1, m_tempMeasureType);
    object.insert("graffitis"_l1, GraffitiJson::writeList(m_graffitis));
    object.insert("timeStamp"_l1, m_timeStamp);
}

QString ImgAnalysisJson::transformString() const
{
    return RecordJson::transformText(m_transform);
}

// Replaces both lists, keeping the order within each. Three tools of which one is a ToolShield
// give two entries in m_tempInfos, one in m_shields and the result 3. Of a shield only the polygon
// is kept.
int ImgAnalysisJson::setTempTools(const QList<TempToolSaveInfo> &tools)
{
    m_shields.clear();
    m_tempInfos.clear();
    for (const TempToolSaveInfo &tool : tools) {
        if (tool.toolType == ToolShield) {
            m_shields.append(tool.polygon);
            continue;
        }
        TempMeasuringToolJson entry;
        entry.setToolType(tool.toolType);
        entry.setToolIndex(tool.toolIndex);
        entry.setToolRect(tool.polygon);
        entry.setNameRect(tool.nameRect);
        entry.setMaxTemp(tool.max);
        entry.setMinTemp(tool.min);
        entry.setAvgTemp(tool.avg);
        m_tempInfos.append(entry);
    }
    return tools.size();
}

// Replaces the doodles held, where reading a document adds to them.
void ImgAnalysisJson::setGraffitis(const QList<DoodleSaveInfo> &doodles)
{
    m_graffitis = GraffitiJson::fromDoodles(doodles);
}
