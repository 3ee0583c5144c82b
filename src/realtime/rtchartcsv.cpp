/*
 * Builds the table row by row in one reused string and writes each row as soon as it is complete,
 * so a failed write stops the export with the earlier rows already in the output. Two header rows
 * come first, then the whole-image average graph supplies the time of each data row. All three row
 * kinds walk the names in the same order and use the same point test, which keeps the columns
 * aligned.
 */
#include "realtime/rtchartcsv.h"

#include "base/units.h"
#include "measurecore/chartvalues.h"
#include "measurepanels/rectgraphmanger.h"
#include "measurepanels/trendchartseries.h"

#include <qcustomplot.h>

#include <QDateTime>
#include <QIODevice>

#include <cmath>

namespace {

const QString kSeparator = QStringLiteral(",");
const QString kTimeFormat = QStringLiteral("yyyy/MM/dd hh:mm:ss:zzz");

void appendCell(QString &line, const QString &cell)
{
    line += cell;
    line += kSeparator;
}

void appendValue(QString &line, double value)
{
    appendCell(line, temperatureNumber(value));
}

void appendStatistics(QString &line, const TrendChartSeries &series, const ChartStatValues &values)
{
    if (series.isMaxShown())
        appendValue(line, values.max);
    if (series.isMinShown())
        appendValue(line, values.min);
    if (series.isAvgShown())
        appendValue(line, values.avg);
}

// False also for a name without a series, which then gets the columns of the shown statistics.
bool isPointSeries(const TrendChartSeries &series, const QString &name)
{
    const RectGraphManger *toolSeries = series.series(name);
    return toolSeries && toolSeries->isPointTool();
}

bool writeLine(QIODevice &out, QString &line)
{
    line += QLatin1Char('\n');
    const QByteArray bytes = line.toLocal8Bit();
    line.clear();
    // A short write counts as a failure; the line is already cleared, so the next row starts
    // empty.
    return out.write(bytes) == bytes.size();
}

} // namespace

bool writeRtChartCsv(const TrendChartSeries &series, const QStringList &names, const RtChartCsvHeads &heads,
                     QIODevice &out)
{
    // Columns a non-point name takes. With max and avg shown it is 2: the name and one blank cell
    // stand above "max" and "avg". A point tool takes one column whatever is shown.
    const int count = int(series.isMaxShown()) + int(series.isMinShown()) + int(series.isAvgShown());
    QString line;
    appendCell(line, heads.time);
    for (const QString &name : names) {
        appendCell(line, name == TrendChartSeries::kGlobalName ? heads.global : name);
        if (!isPointSeries(series, name)) {
            for (int i = 1; i < count; ++i)
                appendCell(line, QString());
        }
    }
    if (!writeLine(out, line))
        return false;

    appendCell(line, QString());
    for (const QString &name : names) {
        if (isPointSeries(series, name)) {
            appendCell(line, heads.avg);
            continue;
        }
        if (series.isMaxShown())
            appendCell(line, heads.max);
        if (series.isMinShown())
            appendCell(line, heads.min);
        if (series.isAvgShown())
            appendCell(line, heads.avg);
    }
    if (!writeLine(out, line))
        return false;

    // This graph sets the rows even when the average is not among the shown statistics; a tool
    // sample at another time gets no row of its own.
    const QSharedPointer<QCPGraphDataContainer> samples = series.globalAvgGraph()->data();
    for (auto it = samples->constBegin(); it != samples->constEnd(); ++it) {
        const double key = it->key;
        // Keys are milliseconds / 1000; rounding gives the millisecond back exactly.
        appendCell(line,
                   QDateTime::fromMSecsSinceEpoch(std::llround(key * 1000.0), Qt::LocalTime).toString(kTimeFormat));
        for (const QString &name : names) {
            if (name == TrendChartSeries::kGlobalName) {
                appendStatistics(line, series, series.globalValuesAtKey(key));
            } else if (isPointSeries(series, name)) {
                appendValue(line, series.toolValuesAtKey(name, key).avg);
            } else {
                appendStatistics(line, series, series.toolValuesAtKey(name, key));
            }
        }
        if (!writeLine(out, line))
            return false;
    }
    return true;
}
