#pragma once

#include <QColor>
#include <QObject>
#include <QString>

class AxisTag;
class QCPGraph;

// One charted tool of a trend chart: its maximum, minimum and average graphs with their axis tags. A point
// tool (name starting with "P") has only the average graph and tag; the others stay null. The graphs belong
// to the plot; the series that created this record deletes its tags and removes its graphs. GUI thread only.
class RectGraphManger final : public QObject {
    Q_OBJECT
public:
    RectGraphManger(const QString &toolName, const QColor &toolColor)
        : name(toolName)
        , color(toolColor)
    { }

    bool isPointTool() const { return name.startsWith(QLatin1Char('P')); }

    QString name;
    QColor color;
    QCPGraph *minGraph = nullptr;
    QCPGraph *maxGraph = nullptr;
    QCPGraph *avgGraph = nullptr;
    AxisTag *maxTag = nullptr;
    AxisTag *minTag = nullptr;
    AxisTag *avgTag = nullptr;
};
