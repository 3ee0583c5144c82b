#pragma once

// JSON forms of the geometry values in the radiometric documents. Readers divide the
// coordinates they read by the given scale (the factor between the document's pixel grid and
// the infrared sensor's); writers store the value as held. A key that is missing or of another
// type leaves that part of the value as it was.

#include <QJsonArray>
#include <QJsonObject>
#include <QLineF>
#include <QList>
#include <QMetaType>
#include <QPoint>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>

class QPointFJson final {
    Q_GADGET
public:
    QPointFJson() = default;
    explicit QPointFJson(const QPointF &point)
        : m_point(point)
    { }

    QPointF point() const { return m_point; }
    void readJson(const QJsonObject &object, double scale);
    void writeJson(QJsonObject &object) const;

private:
    QPointF m_point;
};

// Integer point; a negative coordinate is read unscaled (it marks a separator).
class QPointJson final {
    Q_GADGET
public:
    QPointJson() = default;
    explicit QPointJson(const QPoint &point)
        : m_point(point)
    { }

    QPoint point() const { return m_point; }
    void readJson(const QJsonObject &object, double scale);
    void writeJson(QJsonObject &object) const;

private:
    QPoint m_point;
};

class QLineFJson final {
    Q_GADGET
public:
    QLineFJson() = default;
    explicit QLineFJson(const QLineF &line)
        : m_line(line)
    { }

    QLineF line() const { return m_line; }
    void readJson(const QJsonObject &object, double scale);
    void writeJson(QJsonObject &object) const;

private:
    QLineF m_line;
};

class QPolygonFJson final {
    Q_GADGET
public:
    QPolygonFJson() = default;
    explicit QPolygonFJson(const QPolygonF &polygon)
        : m_polygon(polygon)
    { }

    QPolygonF polygon() const { return m_polygon; }
    void readJson(const QJsonObject &object);
    void writeJson(QJsonObject &object) const;

private:
    QPolygonF m_polygon;
};

// Rectangle as "x", "y", "w", "h".
class QRectFJson final {
    Q_GADGET
public:
    QRectFJson() = default;
    explicit QRectFJson(const QRectF &rect)
        : m_rect(rect)
    { }

    QRectF rect() const { return m_rect; }
    void readJson(const QJsonObject &object);
    void writeJson(QJsonObject &object) const;

private:
    QRectF m_rect;
};

// Rectangle as "left", "top", "right", "bottom".
class QRectFPointJson final {
    Q_GADGET
public:
    QRectFPointJson() = default;
    explicit QRectFPointJson(const QRectF &rect)
        : m_rect(rect)
    { }
    QRectFPointJson(const QPointF &topLeft, const QPointF &bottomRight)
        : m_rect(topLeft, bottomRight)
    { }

    QRectF rect() const { return m_rect; }
    void readJson(const QJsonObject &object, double scale);
    void writeJson(QJsonObject &object) const;

private:
    QRectF m_rect;
};

// The object that a wrapper writes for a value: jsonObjectOf<QRectFJson>(rect).
template<typename Wrapper, typename Value> QJsonObject jsonObjectOf(const Value &value)
{
    QJsonObject object;
    Wrapper(value).writeJson(object);
    return object;
}

// Polygon objects of a "shields" array, each read unscaled into an empty polygon; an element
// that is not an object counts as an empty object.
QList<QPolygonF> readPolygonList(const QJsonArray &array);
QJsonArray writePolygonList(const QList<QPolygonF> &polygons);
