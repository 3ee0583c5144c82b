#pragma once

// A chart graph that carries the unit text the chart tooltip prints after a value. GUI thread only.

#include <qcustomplot.h>

class QCPUnitGraph final : public QCPGraph {
    Q_OBJECT
public:
    // Registered with the plot of the axes, which owns it.
    QCPUnitGraph(QCPAxis *keyAxis, QCPAxis *valueAxis)
        : QCPGraph(keyAxis, valueAxis)
    { }

    QString unitSuffix() const { return m_unitSuffix; }
    void setUnitSuffix(const QString &suffix) { m_unitSuffix = suffix; }
    // Kept with the graph for its owner; the statistics page leaves it false.
    bool flag() const { return m_flag; }
    void setFlag(bool flag) { m_flag = flag; }

private:
    QString m_unitSuffix;
    bool m_flag = false;
};
