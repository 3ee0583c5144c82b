#pragma once

// Value records the report data source builds for the chart and table items. Temperatures in the
// display unit (texts and chart values); plain copyable values.

#include <QString>
#include <QStringList>
#include <QVector>

struct PdfHistogramData {
    QVector<double> keys; // bin numbers 1 to 9
    QVector<double> values; // percent of the tool's sampled points in each bin
    double maxValue = 0.0; // largest entry of values
    QString minText;
    QString maxText;
    QString avgText;
    QString toolName;
    QStringList tickLabels; // labels of the even bins
};

struct PdfLineChartData {
    QVector<double> keys; // index of each sampled point
    QVector<double> values; // each point's temperature in the display unit
    QString unitText;
    double yLower = 0.0;
    double yUpper = 0.0;
};

// One row of the tool table or the comparison table.
struct PdfStatRow {
    QString name;
    QString maxText;
    QString minText;
    QString avgText;
};
