/*
 * Maps one measurement tool to and from a flat JSON object, with its two shapes as nested objects.
 * The shapes go through the QPolygonFJson and QRectFJson wrappers, which do the conversion in both
 * directions.
 */
#include "records/tempmeasuringtooljson.h"

#include "records/geometryjson.h"
#include "records/recordjson.h"

using namespace RecordJson::Literals;

void TempMeasuringToolJson::readJson(const QJsonObject &object)
{
    using namespace RecordJson;
    takeDouble(object, "minTemp"_l1, m_minTemp);
    takeDouble(object, "maxTemp"_l1, m_maxTemp);
    takeDouble(object, "avgTemp"_l1, m_avgTemp);
    takeInt(object, "toolType"_l1, m_toolType);
    takeInt(object, "toolIndex"_l1, m_toolIndex);
    const QJsonValue toolRect = object.value("toolRect"_l1);
    // Without an object under the key the polygon keeps its former value; the name rectangle below
    // follows the same rule.
    if (toolRect.isObject()) {
        QPolygonFJson polygon(m_toolRect);
        polygon.readJson(toolRect.toObject());
        m_toolRect = polygon.polygon();
    }
    const QJsonValue nameRect = object.value("nameRect"_l1);
    if (nameRect.isObject()) {
        QRectFJson rect(m_nameRect);
        rect.readJson(nameRect.toObject());
        m_nameRect = rect.rect();
    }
    // Assigned on every read, with not-a-number as the fallback, so an earlier emissivity does not
    // survive a second read.
    m_ems = doubleOr(object, "ems"_l1, std::numeric_limits<double>::quiet_NaN());
}

void TempMeasuringToolJson::writeJson(QJsonObject &object) const
{
    // JSON has no not-a-number, which these four values may hold, so they pass through
    // RecordJson::number; the integers go in directly.
    object.insert("minTemp"_l1, RecordJson::number(m_minTemp));
    object.insert("maxTemp"_l1, RecordJson::number(m_maxTemp));
    object.insert("avgTemp"_l1, RecordJson::number(m_avgTemp));
    object.insert("ems"_l1, RecordJson::number(m_ems));
    object.insert("toolType"_l1, m_toolType);
    object.insert("toolIndex"_l1, m_toolIndex);
    object.insert("toolRect"_l1, jsonObjectOf<QPolygonFJson>(m_toolRect));
    object.insert("nameRect"_l1, jsonObjectOf<QRectFJson>(m_nameRect));
}
