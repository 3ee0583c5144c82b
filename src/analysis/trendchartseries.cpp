/*
 * Keeps the trend chart's lines and axis tags: three for the whole image, made once, and one set
 * per tool, made and removed on demand. Points enter through putGlobalPoints and putToolPoints,
 * converted to the current unit, and are read back by time through globalValuesAt and
 * toolValuesAt. Visibility combines the shown names with the three statistic switches. The graphs
 * of a set get their points at the same keys, which lets one index address all of them.
 */
#include "analysis/trendchartseries.h"

#include "analysis/axistag.h"
#include "analysis/rectgraphmanger.h"

#include <qcustomplot.h>

namespace {

const QColor kMaxLineColor(Qt::red);
const QColor kMinLineColor(0, 170, 4);
const QColor kAvgLineColor(14, 156, 255);
constexpr double kMarkerSize = 5.0;

// Either pointer may be null: a point tool has no maximum or minimum line.
void setGraphVisible(QCPGraph *graph, AxisTag *tag, bool visible)
{
    if (graph)
        graph->setVisible(visible);
    if (tag)
        tag->setVisible(visible);
}

void moveTag(AxisTag *tag, double value)
{
    if (tag)
        tag->updatePosition(value);
}

} // namespace

TrendChartSeries::TrendChartSeries(QCustomPlot *chartPlot)
    : plot(chartPlot)
{
    const QColor white(Qt::white);
    gMaxGraph = addStyledGraph(kMaxLineColor, white);
    gMinGraph = addStyledGraph(kMinLineColor, white);
    gAvgGraph = addStyledGraph(kAvgLineColor, white);
    gMaxTag = addTag(white, tr("全图"));
    gMinTag = addTag(white, tr("全图"));
    gAvgTag = addTag(white, tr("全图"));
}

TrendChartSeries::~TrendChartSeries()
{
    // Frees only the records of the tools; the graphs belong to the plot, which deletes them
    // itself.
    qDeleteAll(graphManagers);
}

QCPGraph *TrendChartSeries::addStyledGraph(const QColor &lineColor, const QColor &markerColor)
{
    // Values are plotted against the right-hand axis, the same one the tags sit on.
    QCPGraph *graph = plot->addGraph(plot->xAxis, plot->yAxis2);
    graph->setPen(QPen(lineColor, 1));
    graph->setScatterStyle(
        QCPScatterStyle(QCPScatterStyle::ssTriangle, QPen(markerColor), QBrush(markerColor), kMarkerSize));
    graph->setVisible(false);
    return graph;
}

AxisTag *TrendChartSeries::addTag(const QColor &color, const QString &text)
{
    auto *tag = new AxisTag(plot->yAxis2);
    tag->setPen(QPen(color));
    tag->setBrush(QBrush(color));
    tag->setText(text);
    tag->setVisible(false);
    return tag;
}

RectGraphManger *TrendChartSeries::addGraphToChart(const QString &toolName, const QColor &color)
{
    // A second call for the same name returns the existing series and ignores the new colour.
    if (RectGraphManger *existing = graphManagers.value(toolName))
        return existing;
    auto *series = new RectGraphManger(toolName, color);
    // A point has a single temperature, so one line and one tag carry it; the other pointers of
    // the series stay unset.
    if (series->isPointTool()) {
        series->avgGraph = addStyledGraph(kAvgLineColor, color);
        series->avgTag = addTag(color, toolName);
    } else {
        series->maxGraph = addStyledGraph(kMaxLineColor, color);
        series->minGraph = addStyledGraph(kMinLineColor, color);
        series->avgGraph = addStyledGraph(kAvgLineColor, color);
        series->maxTag = addTag(color, toolName);
        series->minTag = addTag(color, toolName);
        series->avgTag = addTag(color, toolName);
    }
    graphManagers.insert(toolName, series);
    return series;
}

// Deletes the series as well, so the caller must drop its entry from graphManagers, before the
// call or right after it. Deleting an unset tag does nothing, while an unset graph is skipped.
void TrendChartSeries::removeSeries(RectGraphManger *series)
{
    delete series->maxTag;
    delete series->minTag;
    delete series->avgTag;
    for (QCPGraph *graph : { series->maxGraph, series->minGraph, series->avgGraph }) {
        if (graph)
            plot->removeGraph(graph);
    }
    delete series;
}

bool TrendChartSeries::removeGraphToChart(const QString &toolName)
{
    // take gives null for an unknown name. m_shownNames is left as it is; applyStatisticChoice
    // skips names without a series.
    RectGraphManger *series = graphManagers.take(toolName);
    if (!series)
        return false;
    removeSeries(series);
    return true;
}

void TrendChartSeries::clearButGlobalChart()
{
    for (RectGraphManger *series : qAsConst(graphManagers))
        removeSeries(series);
    graphManagers.clear();
    // Asked before the names are cleared, so that the whole-image entry can be put back
    // afterwards.
    const bool keepGlobal = isGlobalShown();
    m_shownNames.clear();
    if (keepGlobal)
        m_shownNames.insert(kGlobalName);
}

void TrendChartSeries::clearChart()
{
    for (QCPGraph *graph : { gMaxGraph, gMinGraph, gAvgGraph })
        graph->data()->clear();
    setGraphVisible(gMaxGraph, gMaxTag, false);
    setGraphVisible(gMinGraph, gMinTag, false);
    setGraphVisible(gAvgGraph, gAvgTag, false);
    clearButGlobalChart();
    // clearButGlobalChart keeps the whole-image name when it was shown, so the set is emptied once
    // more here.
    m_shownNames.clear();
}

// Only stores the switches; the lines change when applyStatisticChoice or one of the visibility
// setters runs next.
void TrendChartSeries::setStatistics(bool max, bool min, bool avg)
{
    maxShown = max;
    minShown = min;
    avgShown = avg;
}

void TrendChartSeries::setGlobalVisible(bool visible)
{
    setGraphVisible(gMaxGraph, gMaxTag, visible && maxShown);
    setGraphVisible(gMinGraph, gMinTag, visible && minShown);
    setGraphVisible(gAvgGraph, gAvgTag, visible && avgShown);
}

void TrendChartSeries::setSeriesVisible(RectGraphManger *series, bool visible)
{
    if (series->isPointTool()) {
        // The single line of a point tool follows the average or the minimum switch: with only the
        // maximum chosen it is hidden.
        setGraphVisible(series->avgGraph, series->avgTag, visible && (avgShown || minShown));
        return;
    }
    setGraphVisible(series->maxGraph, series->maxTag, visible && maxShown);
    setGraphVisible(series->minGraph, series->minTag, visible && minShown);
    setGraphVisible(series->avgGraph, series->avgTag, visible && avgShown);
}

void TrendChartSeries::applyStatisticChoice()
{
    // Goes through the shown names only. A line whose statistic is switched off gets hidden here
    // too, since the setters combine true with the switch.
    for (const QString &name : qAsConst(m_shownNames)) {
        if (name == kGlobalName)
            setGlobalVisible(true);
        else if (RectGraphManger *toolSeries = graphManagers.value(name))
            setSeriesVisible(toolSeries, true);
    }
}

void TrendChartSeries::putPoint(QCPGraph *graph, double key, double value)
{
    // Removing the key first keeps one point per time; a duplicate would shift the indices that
    // the graphs of a set share.
    graph->data()->remove(key);
    graph->addData(key, value);
    // Only enlarges the value axis, and looks only at points inside the visible time range.
    graph->rescaleValueAxis(true, true);
}

void TrendChartSeries::putGlobalPoints(double key, float maxCelsius, float minCelsius, float avgCelsius)
{
    if (!isGlobalShown()) {
        // While the whole image is not shown, default values still take up the key in all three
        // graphs, so their indices stay aligned. The tags are not moved.
        const ChartStatValues gap;
        putPoint(gMaxGraph, key, gap.max);
        putPoint(gMinGraph, key, gap.min);
        putPoint(gAvgGraph, key, gap.avg);
        return;
    }
    const ChartStatValues values = chartPointValues(maxCelsius, minCelsius, avgCelsius, m_tempUnit);
    putPoint(gMaxGraph, key, values.max);
    putPoint(gMinGraph, key, values.min);
    putPoint(gAvgGraph, key, values.avg);
    moveTag(gMaxTag, values.max);
    moveTag(gMinTag, values.min);
    moveTag(gAvgTag, values.avg);
}

void TrendChartSeries::putToolPoints(RectGraphManger *series, double key, float maxCelsius, float minCelsius,
                                     float avgCelsius)
{
    const ChartStatValues values = chartPointValues(maxCelsius, minCelsius, avgCelsius, m_tempUnit);
    if (series->isPointTool()) {
        putPoint(series->avgGraph, key, values.avg);
        moveTag(series->avgTag, values.avg);
        return;
    }
    putPoint(series->minGraph, key, values.min);
    putPoint(series->maxGraph, key, values.max);
    putPoint(series->avgGraph, key, values.avg);
    moveTag(series->maxTag, values.max);
    moveTag(series->minTag, values.min);
    moveTag(series->avgTag, values.avg);
}

void TrendChartSeries::showTimeWindow(double key)
{
    plot->xAxis->rescale();
    // The window ends at key and reaches kTimeWindow back from it.
    plot->xAxis->setRange(key, kTimeWindow, Qt::AlignRight);
}

int TrendChartSeries::indexAtTime(const QCPGraph *graph, double seconds, qint64 ms)
{
    const QSharedPointer<QCPGraphDataContainer> data = graph->data();
    // The empty test has to come first, because constEnd() - 1 needs at least one point.
    if (data->isEmpty() || seconds < data->constBegin()->key || seconds > (data->constEnd() - 1)->key)
        return -1;
    // Looks at the point just below the time and the one at or above it, as rounding may put
    // seconds on either side of the key. For 1500 ms a key of 1.5 matches, while neighbours at 1.4
    // and 1.6 give -1.
    for (const bool below : { true, false }) {
        const auto it = data->findBegin(seconds, below);
        if (it != data->constEnd() && it->key * 1000.0 == double(ms))
            return int(it - data->constBegin());
    }
    return -1;
}

ChartStatValues TrendChartSeries::globalValuesAt(double seconds, qint64 ms) const
{
    ChartStatValues values;
    // The position found in the average graph is used for the other two as well.
    const int index = indexAtTime(gAvgGraph, seconds, ms);
    if (index < 0)
        return values;
    values.max = gMaxGraph->data()->at(index)->value;
    values.min = gMinGraph->data()->at(index)->value;
    values.avg = gAvgGraph->data()->at(index)->value;
    return values;
}

ChartStatValues TrendChartSeries::toolValuesAt(const QString &toolName, double seconds, qint64 ms) const
{
    ChartStatValues values;
    const RectGraphManger *toolSeries = graphManagers.value(toolName);
    if (!toolSeries)
        return values;
    const int index = indexAtTime(toolSeries->avgGraph, seconds, ms);
    if (index < 0)
        return values;
    const double avg = toolSeries->avgGraph->data()->at(index)->value;
    if (toolSeries->isPointTool()) {
        values.max = avg;
        values.min = avg;
        values.avg = avg;
        return values;
    }
    values.max = toolSeries->maxGraph->data()->at(index)->value;
    values.min = toolSeries->minGraph->data()->at(index)->value;
    values.avg = avg;
    return values;
}

void TrendChartSeries::setTickFont(const QFont &font)
{
    for (QCPAxis *axis : { plot->xAxis, plot->yAxis, plot->yAxis2 })
        axis->setTickLabelFont(font);
}

void TrendChartSeries::retranslate()
{
    // Only the whole-image tags hold translated text; those of the tools show the tool's name.
    for (AxisTag *tag : { gMaxTag.data(), gMinTag.data(), gAvgTag.data() }) {
        if (tag)
            tag->setText(tr("全图"));
    }
}
