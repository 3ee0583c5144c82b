#pragma once

// One series of the multi-image statistics chart and one row of its statistics table, read by the
// multi-image report as well. Values are in the display unit of the time the series was built.
// A plain value; GUI thread.

#include <QColor>
#include <QString>
#include <QVector>

struct MImgChartSeries {
    QString name;
    QColor colour;
    double maximum = -10000.0; // before the first counted value
    double minimum = 10000.0;
    double average = 0.0; // the running sum while the series is filled, then sum / count
    QVector<double> keys; // photo numbers from 1
    QVector<double> values;
    int count = 0; // values that entered maximum, minimum and the sum
};
