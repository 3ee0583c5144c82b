/*
 * Wrappers that each hold one Qt geometry value and read or write it as a JSON object. The
 * compound shapes are built from the point wrapper: lines and polygons read each point into a
 * fresh one and write through jsonObjectOf. Readers change a value in place, so what a missing key
 * leaves behind depends on what the wrapper held before.
 */
#include "records/geometryjson.h"

#include "records/recordjson.h"

#include <QJsonArray>

using namespace RecordJson::Literals;

namespace {

// Starts from (0, 0), so a missing coordinate, or a value that is not an object, gives 0 instead
// of keeping something from an earlier point.
QPointF readFreshPoint(const QJsonValue &value, double scale)
{
    QPointFJson point;
    point.readJson(value.toObject(), scale);
    return point.point();
}

// Integer coordinate: negative values pass unscaled, others are divided and truncated.
void takeScaledInt(const QJsonObject &object, QLatin1String key, double scale, int &field)
{
    int value = 0;
    if (!RecordJson::takeInt(object, key, value))
        return;
    // Dividing a separator's -1 by a scale of 4 would truncate to 0 and turn it into an ordinary
    // point. A coordinate of 9 at that scale becomes 2.
    field = value < 0 ? value : RecordJson::truncatedInt(value / scale);
}

} // namespace

void QPointFJson::readJson(const QJsonObject &object, double scale)
{
    double value = 0.0;
    if (RecordJson::takeDouble(object, "x"_l1, value))
        m_point.setX(value / scale);
    if (RecordJson::takeDouble(object, "y"_l1, value))
        m_point.setY(value / scale);
}

void QPointFJson::writeJson(QJsonObject &object) const
{
    object.insert("x"_l1, RecordJson::number(m_point.x()));
    object.insert("y"_l1, RecordJson::number(m_point.y()));
}

void QPointJson::readJson(const QJsonObject &object, double scale)
{
    takeScaledInt(object, "x"_l1, scale, m_point.rx());
    takeScaledInt(object, "y"_l1, scale, m_point.ry());
}

void QPointJson::writeJson(QJsonObject &object) const
{
    object.insert("x"_l1, m_point.x());
    object.insert("y"_l1, m_point.y());
}

// An endpoint is replaced as a whole: a "start" object with only "x" sets y to 0, whereas a
// missing "start" keeps the old point.
void QLineFJson::readJson(const QJsonObject &object, double scale)
{
    const QJsonValue start = object.value("start"_l1);
    if (start.isObject())
        m_line.setP1(readFreshPoint(start, scale));
    const QJsonValue end = object.value("end"_l1);
    if (end.isObject())
        m_line.setP2(readFreshPoint(end, scale));
}

void QLineFJson::writeJson(QJsonObject &object) const
{
    object.insert("start"_l1, jsonObjectOf<QPointFJson>(m_line.p1()));
    object.insert("end"_l1, jsonObjectOf<QPointFJson>(m_line.p2()));
}

void QPolygonFJson::readJson(const QJsonObject &object)
{
    const QJsonValue value = object.value("polygon"_l1);
    if (!value.isArray())
        return;
    const QJsonArray array = value.toArray();
    // Cleared only once the array is known to be there, so an empty array empties the polygon and
    // a missing one keeps it.
    m_polygon.clear();
    m_polygon.reserve(array.size());
    for (const QJsonValue &element : array)
        m_polygon.append(readFreshPoint(element, 1.0));
}

void QPolygonFJson::writeJson(QJsonObject &object) const
{
    QJsonArray array;
    for (const QPointF &point : m_polygon)
        array.append(jsonObjectOf<QPointFJson>(point));
    object.insert("polygon"_l1, array);
}

// Position must be read before size, because setLeft and setTop keep the opposite edge and so
// change the size. From an empty rectangle, x = 5 gives a width of -5, and w = 20 then sets the
// width to 20 with the right edge at 25.
void QRectFJson::readJson(const QJsonObject &object)
{
    double value = 0.0;
    if (RecordJson::takeDouble(object, "x"_l1, value))
        m_rect.setLeft(value);
    if (RecordJson::takeDouble(object, "y"_l1, value))
        m_rect.setTop(value);
    if (RecordJson::takeDouble(object, "w"_l1, value))
        m_rect.setWidth(value);
    if (RecordJson::takeDouble(object, "h"_l1, value))
        m_rect.setHeight(value);
}

void QRectFJson::writeJson(QJsonObject &object) const
{
    object.insert("x"_l1, RecordJson::number(m_rect.x()));
    object.insert("y"_l1, RecordJson::number(m_rect.y()));
    object.insert("w"_l1, RecordJson::number(m_rect.width()));
    object.insert("h"_l1, RecordJson::number(m_rect.height()));
}

// Each setter moves one edge and leaves the opposite one in place, so here the four keys do not
// depend on their order.
void QRectFPointJson::readJson(const QJsonObject &object, double scale)
{
    double value = 0.0;
    if (RecordJson::takeDouble(object, "left"_l1, value))
        m_rect.setLeft(value / scale);
    if (RecordJson::takeDouble(object, "top"_l1, value))
        m_rect.setTop(value / scale);
    if (RecordJson::takeDouble(object, "bottom"_l1, value))
        m_rect.setBottom(value / scale);
    if (RecordJson::takeDouble(object, "right"_l1, value))
        m_rect.setRight(value / scale);
}

void QRectFPointJson::writeJson(QJsonObject &object) const
{
    object.insert("left"_l1, RecordJson::number(m_rect.left()));
    object.insert("top"_l1, RecordJson::number(m_rect.top()));
    object.insert("right"_l1, RecordJson::number(m_rect.x() + m_rect.width()));
    object.insert("bottom"_l1, RecordJson::number(m_rect.y() + m_rect.height()));
}

// Elements without a usable "polygon" array still add an empty polygon, which keeps list positions
// equal to array positions.
QList<QPolygonF> readPolygonList(const QJsonArray &array)
{
    QList<QPolygonF> polygons;
    polygons.reserve(array.size());
    for (const QJsonValue &element : array) {
        QPolygonFJson polygon;
        polygon.readJson(element.toObject());
        polygons.append(polygon.polygon());
    }
    return polygons;
}

QJsonArray writePolygonList(const QList<QPolygonF> &polygons)
{
    QJsonArray array;
    for (const QPolygonF &polygon : polygons)
        array.append(jsonObjectOf<QPolygonFJson>(polygon));
    return array;
}
