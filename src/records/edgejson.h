#pragma once

// Free outline of a family B or C tool entry ("edge"): one or more polygons, their bounding
// rectangle and the mask over that rectangle, stored in order without interpretation.

#include <QJsonObject>
#include <QList>
#include <QMetaType>
#include <QPolygonF>
#include <QRectF>
#include <QVector>

class EdgeJson final {
    Q_GADGET
public:
    EdgeJson() = default;
    EdgeJson(const QList<QPolygonF> &points, const QRectF &rect, const QVector<bool> &boolArray);

    // Points are divided by scale. The mask is replaced only when the rectangle read is valid.
    void readJson(const QJsonObject &object, double scale);
    // Point coordinates are truncated and clamped to 0 or more, since (-1, -1) separates polygons.
    void writeJson(QJsonObject &object) const;

    QList<QPolygonF> points() const { return m_points; }
    QRectF rect() const { return m_rect; }
    QVector<bool> boolArray() const { return m_boolArray; }
    void setBoolArray(const QVector<bool> &value) { m_boolArray = value; }

private:
    QList<QPolygonF> m_points;
    QRectF m_rect;
    QVector<bool> m_boolArray;
};
