#pragma once

// One measurement tool of a family B or C document, in two key layouts: "nType" (family C
// files, geometry as one rectangle) and "type" (all others, one nested geometry object).
// Kinds: 0 point, 1 line, 2 rectangle, 3 circle or ellipse, 5 free outline, -1 none.

#include "records/edgejson.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLineF>
#include <QList>
#include <QMetaType>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>

#include <limits>

struct TempToolSaveInfo;

class SaveTempToolData final {
    Q_GADGET
public:
    SaveTempToolData() = default;
    // Kind, index, the geometry of the kind, temperatures and emissivity of a collected tool.
    explicit SaveTempToolData(const TempToolSaveInfo &tool);

    // Coordinates are divided by scale; temperatures and emissivity are not.
    void readJson(const QJsonObject &object, double scale);
    void writeJson(QJsonObject &object, int devType) const;

    int nType() const { return m_nType; }
    void setNType(int value) { m_nType = value; }
    int toolIndex() const { return m_toolIndex; }
    void setToolIndex(int value) { m_toolIndex = value; }
    QPointF point() const { return m_point; }
    void setPoint(const QPointF &value) { m_point = value; }
    QLineF line() const { return m_line; }
    void setLine(const QLineF &value) { m_line = value; }
    QRectF rect() const { return m_rect; }
    void setRect(const QRectF &value) { m_rect = value; }
    QRectF oval() const { return m_oval; }
    void setOval(const QRectF &value) { m_oval = value; }
    EdgeJson edge() const { return m_edge; }
    void setEdge(const EdgeJson &value) { m_edge = value; }
    double maxTemp() const { return m_maxTemp; }
    void setMaxTemp(double value) { m_maxTemp = value; }
    double minTemp() const { return m_minTemp; }
    void setMinTemp(double value) { m_minTemp = value; }
    double avgTemp() const { return m_avgTemp; }
    void setAvgTemp(double value) { m_avgTemp = value; }
    double ems() const { return m_ems; }
    void setEms(double value) { m_ems = value; }

    // Fresh tools read from every element of an array (a non-object counts as an empty object).
    static QList<SaveTempToolData> readList(const QJsonArray &array, double scale);
    // The "analyzeData" text (one byte per character) of the collected tools in the layout of
    // the device type. Exclusion rectangles (kind 4) give no entry; their polygons are appended
    // to shields.
    static QString toolListText(const QList<TempToolSaveInfo> &tools, int devType, QList<QPolygonF> &shields);

private:
    void readTypeLayout(const QJsonObject &object, double scale);
    void readNTypeLayout(const QJsonObject &object, double scale);
    void writeTypeLayout(QJsonObject &object) const;
    void writeNTypeLayout(QJsonObject &object) const;

    int m_nType = -1;
    int m_toolIndex = -1;
    QPointF m_point;
    QLineF m_line;
    QRectF m_rect;
    QRectF m_oval;
    EdgeJson m_edge;
    double m_maxTemp = std::numeric_limits<double>::quiet_NaN();
    double m_minTemp = std::numeric_limits<double>::quiet_NaN();
    double m_avgTemp = std::numeric_limits<double>::quiet_NaN();
    double m_ems = std::numeric_limits<double>::quiet_NaN();
};
