/*
 * Converts an outline of several polygons, its rectangle and a bit mask to and from JSON. The
 * polygons share one flat point array, cut by points with a negative coordinate, and the mask
 * travels as Base64 of packed bits. Reading divides the points by the scale but takes the
 * rectangle as stored.
 */
#include "records/edgejson.h"

#include "records/geometryjson.h"
#include "records/recordjson.h"

#include <QJsonArray>

using namespace RecordJson::Literals;

namespace {

const QPoint kSeparator(-1, -1);

// Packs eight flags to a byte, first flag in the top bit, the last byte padded with zero bits. Ten
// flags with numbers 0 and 9 set give the two bytes 0x80 and 0x40.
QByteArray packedFlags(const QVector<bool> &flags)
{
    QByteArray bytes((flags.size() + 7) / 8, '\0');
    for (int i = 0; i < flags.size(); ++i) {
        if (flags.at(i))
            bytes[i / 8] = static_cast<char>(static_cast<unsigned char>(bytes.at(i / 8)) | (0x80u >> (i % 8)));
    }
    return bytes;
}

// Gives eight flags per byte, so ten packed flags come back as sixteen, the last six false.
QVector<bool> unpackedFlags(const QByteArray &bytes)
{
    QVector<bool> flags;
    flags.reserve(bytes.size() * 8);
    for (const char byte : bytes) {
        for (int bit = 7; bit >= 0; --bit)
            flags.append((static_cast<unsigned char>(byte) >> bit) & 1u);
    }
    return flags;
}

QPoint storedPoint(const QPointF &point)
{
    return { qMax(0, RecordJson::truncatedInt(point.x())), qMax(0, RecordJson::truncatedInt(point.y())) };
}

} // namespace

EdgeJson::EdgeJson(const QList<QPolygonF> &points, const QRectF &rect, const QVector<bool> &boolArray)
    : m_points(points)
    , m_rect(rect)
    , m_boolArray(boolArray)
{ }

void EdgeJson::readJson(const QJsonObject &object, double scale)
{
    const QJsonValue points = object.value("points"_l1);
    if (points.isArray()) {
        QPolygonF current;
        for (const QJsonValue &element : points.toArray()) {
            QPointJson point;
            point.readJson(element.toObject(), scale);
            // One negative coordinate is enough to close the polygon. Two separators in a row
            // therefore yield an empty polygon, while one at the very end adds nothing.
            if (point.point().x() < 0 || point.point().y() < 0) {
                m_points.append(current);
                current.clear();
            } else {
                current.append(QPointF(point.point()));
            }
        }
        if (!current.isEmpty())
            m_points.append(current);
    }
    // With no keys present the defaults give a width and height of -1, an invalid rectangle, so
    // the mask already held stays.
    const int left = RecordJson::intOr(object, "left"_l1, 0);
    const int right = RecordJson::intOr(object, "right"_l1, -1);
    const int top = RecordJson::intOr(object, "top"_l1, 0);
    const int bottom = RecordJson::intOr(object, "bottom"_l1, -1);
    m_rect = QRectF(left, top, static_cast<double>(right) - left, static_cast<double>(bottom) - top);
    if (m_rect.isValid()) {
        // Cleared before the lookup, so a valid rectangle without a mask text leaves an empty
        // mask.
        m_boolArray.clear();
        const QJsonValue mask = object.value("boolArray"_l1);
        if (mask.isString())
            m_boolArray = unpackedFlags(QByteArray::fromBase64(mask.toString().toLatin1()));
    }
}

void EdgeJson::writeJson(QJsonObject &object) const
{
    QJsonArray points;
    for (int i = 0; i < m_points.size(); ++i) {
        if (i > 0)
            points.append(jsonObjectOf<QPointJson>(kSeparator));
        for (const QPointF &point : m_points.at(i))
            points.append(jsonObjectOf<QPointJson>(storedPoint(point)));
    }
    object.insert("points"_l1, points);
    object.insert("left"_l1, RecordJson::number(m_rect.x()));
    object.insert("top"_l1, RecordJson::number(m_rect.y()));
    object.insert("right"_l1, RecordJson::number(m_rect.x() + m_rect.width()));
    object.insert("bottom"_l1, RecordJson::number(m_rect.y() + m_rect.height()));
    object.insert("boolArray"_l1, QString::fromLatin1(packedFlags(m_boolArray).toBase64()));
}
