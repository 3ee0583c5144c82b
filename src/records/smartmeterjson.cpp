/*
 * Converts a whole list of readings to and from a JSON array, one object per reading. Reading
 * starts from an emptied list, while writing adds to what the array already holds.
 */
#include "records/smartmeterjson.h"

#include "records/recordjson.h"

#include <QJsonObject>

using namespace RecordJson::Literals;

void SmartMeterJson::readJson(QVector<SmartMeterJson> &readings, const QJsonArray &array)
{
    readings.clear();
    for (const QJsonValue &element : array) {
        const QJsonObject object = element.toObject();
        SmartMeterJson reading;
        RecordJson::takeString(object, "name"_l1, reading.m_name);
        RecordJson::takeString(object, "mac"_l1, reading.m_mac);
        const QJsonValue icons = object.value("icons"_l1);
        if (icons.isArray())
            reading.m_icons = RecordJson::intList(icons.toArray());
        const QJsonValue values = object.value("values"_l1);
        if (values.isArray())
            reading.m_values = RecordJson::stringList(values.toArray());
        // An element that is no object was turned into an empty one above, so its name stays empty
        // and it is dropped here as well.
        if (!reading.m_name.isEmpty())
            readings.append(reading);
    }
}

// The array is not cleared first, so pass an empty one for a plain list. A reading without a name
// is written, but readJson will not take it back.
void SmartMeterJson::writeJson(const QVector<SmartMeterJson> &readings, QJsonArray &array)
{
    for (const SmartMeterJson &reading : readings) {
        QJsonObject object;
        object.insert("name"_l1, reading.m_name);
        object.insert("mac"_l1, reading.m_mac);
        object.insert("icons"_l1, RecordJson::toJsonArray(reading.m_icons));
        object.insert("values"_l1, RecordJson::toJsonArray(reading.m_values));
        array.append(object);
    }
}
