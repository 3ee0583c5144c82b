/*
 * Holds the shapes, kind, index, temperatures and emissivity of one tool as a plain value that can
 * be filled from JSON or through the setters. The getters return copies, so a change to a shape
 * takes effect once it is handed back to its setter.
 */
#pragma once

// One measurement tool of a family A or S document ("tempInfos" element). Temperatures in
// degrees Celsius; not a number where no value was determined.

#include <QJsonObject>
#include <QMetaType>
#include <QPolygonF>
#include <QRectF>

#include <limits>

class TempMeasuringToolJson final {
    Q_GADGET
public:
    // May be called on a filled tool: a shape whose key holds no object stays as it was, so use a
    // fresh tool when nothing old may remain.
    void readJson(const QJsonObject &object);
    void writeJson(QJsonObject &object) const;

    QPolygonF toolRect() const { return m_toolRect; }
    void setToolRect(const QPolygonF &value) { m_toolRect = value; }
    QRectF nameRect() const { return m_nameRect; }
    void setNameRect(const QRectF &value) { m_nameRect = value; }
    int toolType() const { return m_toolType; }
    void setToolType(int value) { m_toolType = value; }
    int toolIndex() const { return m_toolIndex; }
    void setToolIndex(int value) { m_toolIndex = value; }
    double minTemp() const { return m_minTemp; }
    void setMinTemp(double value) { m_minTemp = value; }
    double maxTemp() const { return m_maxTemp; }
    void setMaxTemp(double value) { m_maxTemp = value; }
    double avgTemp() const { return m_avgTemp; }
    void setAvgTemp(double value) { m_avgTemp = value; }
    double ems() const { return m_ems; }
    void setEms(double value) { m_ems = value; }

private:
    QPolygonF m_toolRect;
    QRectF m_nameRect;
    int m_toolType = -1;
    int m_toolIndex = -1;
    // Not-a-number compares unequal even to itself, so test these values with std::isnan and not
    // with ==.
    double m_minTemp = std::numeric_limits<double>::quiet_NaN();
    double m_maxTemp = std::numeric_limits<double>::quiet_NaN();
    double m_avgTemp = std::numeric_limits<double>::quiet_NaN();
    double m_ems = std::numeric_limits<double>::quiet_NaN();
};
