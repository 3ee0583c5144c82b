/*
 * Reads and writes doodles, singly or as whole arrays, and builds them from DoodleSaveInfo values.
 * The list functions run the single-object reader or writer on each element in order, so drawing
 * order is kept. Reading into an existing doodle keeps its points when "list" is missing, but
 * resets the pen to black and width 2 when those keys are missing.
 */
#include "records/graffitijson.h"

#include "base/temptooltypes.h"
#include "records/geometryjson.h"
#include "records/recordjson.h"

using namespace RecordJson::Literals;

GraffitiJson::GraffitiJson(const DoodleSaveInfo &doodle)
    : m_list(doodle.polygon)
    , m_penColor(doodle.penColor)
    , m_penWidth(doodle.penWidth)
{ }

void GraffitiJson::readJson(const QJsonObject &object, double scale)
{
    const QJsonValue list = object.value("list"_l1);
    if (list.isArray()) {
        const QJsonArray points = list.toArray();
        m_list.clear();
        m_list.reserve(points.size());
        for (const QJsonValue &element : points) {
            QPointFJson point;
            // Read at scale 1 and divided as a whole point afterwards, so coordinates are scaled
            // just once.
            point.readJson(element.toObject(), 1.0);
            m_list.append(point.point() / scale);
        }
    }
    const QJsonValue color = object.value("penColor"_l1);
    if (color.isDouble()) {
        // Red sits in bits 16 to 23, green in 8 to 15, blue in 0 to 7; higher bits are dropped.
        // 16744448, or 0xFF8000, gives (255, 128, 0).
        const auto rgb = static_cast<quint32>(RecordJson::wholeNumber(color));
        m_penColor = QColor((rgb >> 16) & 255, (rgb >> 8) & 255, rgb & 255);
    } else {
        m_penColor = QColor(Qt::black);
    }
    m_penWidth = RecordJson::intOr(object, "penWidth"_l1, 2);
}

void GraffitiJson::writeJson(QJsonObject &object) const
{
    QJsonArray points;
    for (const QPointF &point : m_list)
        points.append(jsonObjectOf<QPointFJson>(point));
    object.insert("list"_l1, points);
    // An invalid colour, which a default-constructed doodle has, is written as 0 and so reads back
    // as black.
    const int rgb = m_penColor.isValid() ? (m_penColor.red() << 16) | (m_penColor.green() << 8) | m_penColor.blue() : 0;
    object.insert("penColor"_l1, rgb);
    object.insert("penWidth"_l1, m_penWidth);
}

QList<GraffitiJson> GraffitiJson::readList(const QJsonArray &array, double scale)
{
    QList<GraffitiJson> doodles;
    doodles.reserve(array.size());
    for (const QJsonValue &element : array) {
        GraffitiJson doodle;
        doodle.readJson(element.toObject(), scale);
        doodles.append(doodle);
    }
    return doodles;
}

QJsonArray GraffitiJson::writeList(const QList<GraffitiJson> &doodles)
{
    QJsonArray array;
    for (const GraffitiJson &doodle : doodles) {
        QJsonObject object;
        doodle.writeJson(object);
        array.append(object);
    }
    return array;
}

QList<GraffitiJson> GraffitiJson::fromDoodles(const QList<DoodleSaveInfo> &doodles)
{
    QList<GraffitiJson> result;
    result.reserve(doodles.size());
    for (const DoodleSaveInfo &doodle : doodles)
        result.append(GraffitiJson(doodle));
    return result;
}
