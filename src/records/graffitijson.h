#pragma once

// One freehand doodle: its points in drawing order and the pen it was drawn with.

#include <QColor>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QMetaType>
#include <QPolygonF>

struct DoodleSaveInfo;

class GraffitiJson final {
    Q_GADGET
public:
    GraffitiJson() = default;
    explicit GraffitiJson(const DoodleSaveInfo &doodle);

    // Coordinates read are divided by scale; the colour is stored without alpha.
    void readJson(const QJsonObject &object, double scale);
    void writeJson(QJsonObject &object) const;

    QPolygonF list() const { return m_list; }
    void setList(const QPolygonF &value) { m_list = value; }
    QColor penColor() const { return m_penColor; }
    void setPenColor(const QColor &value) { m_penColor = value; }
    int penWidth() const { return m_penWidth; }
    void setPenWidth(int value) { m_penWidth = value; }

    // Fresh doodles read from the elements of an array (a non-object counts as an empty object).
    static QList<GraffitiJson> readList(const QJsonArray &array, double scale);
    static QJsonArray writeList(const QList<GraffitiJson> &doodles);
    static QList<GraffitiJson> fromDoodles(const QList<DoodleSaveInfo> &doodles);

private:
    QPolygonF m_list;
    QColor m_penColor;
    int m_penWidth = 2;
};
