/*
 * Turns photo records into chart series and counts the records that a time trim affects.
 * buildChartSeries sends each temperature through addValue, which converts it and keeps running
 * extremes and a sum in the series; a last pass turns the sum into the mean. Tool values come
 * through toolStatistic, for names such as those commonToolNames finds.
 */
#include "multiimg/mimgseries.h"

#include "base/chartcolors.h"
#include "base/units.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

int restNumber(const QString &name)
{
    bool ok = false;
    // mid(1) drops the leading character: "S12" gives 12, while "S" leaves an empty text that
    // toInt rejects, so 0.
    const int number = name.mid(1).toInt(&ok);
    return ok ? number : 0;
}

// Until the last pass of buildChartSeries, average holds the sum of the counted values.
void addValue(MImgChartSeries &series, double celsius, int unit)
{
    if (!isNoTemperature(celsius)) {
        const double x = celsiusToTempUnit(celsius, unit);
        series.maximum = std::max(series.maximum, x);
        series.minimum = std::min(series.minimum, x);
        series.average += x;
        ++series.count;
        series.values.append(x);
    } else {
        series.values.append(kNaN);
    }
    // Taken after the append, so keys run 1, 2, 3 in record order and a gap uses up its number
    // too.
    series.keys.append(double(series.values.size()));
}

} // namespace

bool toolNameLess(const QString &a, const QString &b)
{
    const ushort first = a.isEmpty() ? 0 : a.at(0).unicode();
    const ushort second = b.isEmpty() ? 0 : b.at(0).unicode();
    if (first != second)
        return first < second;
    return restNumber(a) < restNumber(b);
}

QStringList commonToolNames(const MImgImageRecords &records)
{
    QMap<QString, int> counts;
    for (const MImgImageRecord &record : records) {
        for (auto it = record.tools.cbegin(); it != record.tools.cend(); ++it)
            ++counts[it.key()];
    }
    QStringList names;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() == records.size())
            names.append(it.key());
    }
    // Stable, so names that compare equal, such as "S1" and "S01", keep the key order of the map.
    std::stable_sort(names.begin(), names.end(), toolNameLess);
    return names;
}

double toolStatistic(const MImgImageRecord &record, const QString &toolName, int displayChoice)
{
    const auto it = record.tools.constFind(toolName);
    if (it == record.tools.cend())
        return 0.0;
    switch (displayChoice) {
    case MImgShowMinimum:
        return it->minimum;
    case MImgShowAverage:
        return it->average;
    // An unknown choice also shows the maximum.
    default:
        return it->maximum;
    }
}

QVector<MImgChartSeries> buildChartSeries(const MImgImageRecords &records, const QStringList &toolNames,
                                          int displayChoice, int unit, const QStringList &baseNames)
{
    QVector<MImgChartSeries> series(3 + toolNames.size());
    const QVector<QColor> &colours = chartColorList();
    for (int i = 0; i < series.size(); ++i) {
        series[i].name = i < 3 ? baseNames.value(i) : toolNames.at(i - 3);
        series[i].colour = chartColorAt(colours, i);
        series[i].keys.reserve(records.size());
        series[i].values.reserve(records.size());
    }
    for (const MImgImageRecord &record : records) {
        addValue(series[0], record.maximum, unit);
        addValue(series[1], record.minimum, unit);
        addValue(series[2], record.centre, unit);
        for (int j = 0; j < toolNames.size(); ++j)
            addValue(series[3 + j], toolStatistic(record, toolNames.at(j), displayChoice), unit);
    }
    for (MImgChartSeries &one : series) {
        // Gaps do not weigh on the mean: 20, gap, 30 gives 50 / 2 = 25.
        if (one.count > 0) {
            one.average /= one.count;
        } else {
            one.maximum = kNaN;
            one.minimum = kNaN;
            one.average = kNaN;
        }
    }
    return series;
}

int startTrimCount(const MImgImageRecords &records, const QDateTime &start)
{
    int count = 0;
    for (const MImgImageRecord &record : records) {
        // The loop ends at the first record that stays, so the records must be in time order.
        if (record.time.secsTo(start) < 1)
            break;
        ++count;
    }
    return count;
}

int endTrimKeepCount(const MImgImageRecords &records, const QDateTime &end)
{
    int count = 0;
    for (const MImgImageRecord &record : records) {
        // 0.9 seconds after end gives 0 and is kept; 1 second after gives -1 and stops.
        if (record.time.secsTo(end) < 0)
            break;
        ++count;
    }
    return count;
}
