#pragma once

// The CSV text of the live trend chart: two header lines, then one line per recorded whole-image sample with
// its local time and the values of the exported names at exactly that time ("nan" where a series has none).
// Every cell is followed by ","; lines end with LF; cells are in the local 8-bit encoding. GUI thread (reads
// the plot's graphs).

#include <QByteArray>
#include <QStringList>

class QIODevice;
class TrendChartSeries;

// The translated header texts, in the chart's translation context.
struct RtChartCsvHeads {
    QString time;
    QString global;
    QString max;
    QString min;
    QString avg;
};

// Writes the CSV of names ("G" and tool names that have a series) to out; false when a write failed.
bool writeRtChartCsv(const TrendChartSeries &series, const QStringList &names, const RtChartCsvHeads &heads,
                     QIODevice &out);
