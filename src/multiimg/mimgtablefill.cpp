/*
 * Formats photo records and chart series as table rows and widens the texts of the time range.
 * Both fill functions clear their table and rebuild it in full. fillCountTable expects finished
 * series, so buildChartSeries must run before it, with the same unit.
 */
#include "multiimg/mimgtablefill.h"

#include "base/units.h"
#include "multiimg/countinfotablewidget.h"
#include "multiimg/imginfotablewidget.h"
#include "multiimg/mimgseries.h"

#include <QFileInfo>

// Without an AM/PM mark Qt reads hh as the 24-hour clock, so the text can be parsed back; only
// milliseconds are lost.
const QString kMImgTimeFormat = QStringLiteral("yyyy/MM/dd hh:mm:ss");

QStringList imageRowTexts(int number, const MImgImageRecord &record, const QStringList &toolNames, int displayChoice,
                          int unit)
{
    QStringList cells;
    cells.reserve(7 + toolNames.size());
    cells << QString::number(number) << QFileInfo(record.path).fileName()
          << record.time.toString(QStringLiteral("yyyy/MM/dd")) << record.time.toString(QStringLiteral("HH:mm:ss"))
          << temperatureText(record.maximum, unit) << temperatureText(record.minimum, unit)
          << temperatureText(record.centre, unit);
    // Same order as the headers in fillImageTable, or values land under the wrong tool.
    for (const QString &name : toolNames)
        cells << temperatureText(toolStatistic(record, name, displayChoice), unit);
    return cells;
}

void fillImageTable(ImgInfoTableWidget &table, const QStringList &baseHeaders, const MImgImageRecords &records,
                    const QStringList &toolNames, int displayChoice, int unit)
{
    const QStringList headers = baseHeaders + toolNames;
    table.clear();
    table.setColumnCount(headers.size() + 1);
    table.setHeaders(headers);
    int index = 0;
    for (const MImgImageRecord &record : records) {
        table.insertRow(index, imageRowTexts(index + 1, record, toolNames, displayChoice, unit));
        ++index;
    }
}

void fillCountTable(CountInfoTableWidget &table, const QVector<MImgChartSeries> &series, int unit)
{
    table.clear();
    for (int j = 0; j < series.size(); ++j) {
        const MImgChartSeries &one = series.at(j);
        auto *row = new CountInfoRow;
        row->name = one.name;
        // addValue has already converted the statistics to the unit, unlike the record values that
        // imageRowTexts passes to temperatureText.
        row->maximum = unitTemperatureText(one.maximum, unit);
        row->minimum = unitTemperatureText(one.minimum, unit);
        row->average = unitTemperatureText(one.average, unit);
        row->colour = one.colour;
        table.insertRow(j, row);
    }
}

QString coveringStartText(const QString &current, const QDateTime &first)
{
    if (current.isEmpty() || first < QDateTime::fromString(current, kMImgTimeFormat))
        return first.toString(kMImgTimeFormat);
    return current;
}

QString coveringEndText(const QString &current, const QDateTime &last)
{
    // A last photo at 08:00:05.400 still yields 08:00:05; endTrimKeepCount keeps it, being less
    // than a second late.
    if (current.isEmpty() || QDateTime::fromString(current, kMImgTimeFormat) < last)
        return last.toString(kMImgTimeFormat);
    return current;
}
