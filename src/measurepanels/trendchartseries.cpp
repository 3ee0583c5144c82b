/*
 * Manages the curves of a trend chart on one plot: three graphs for the whole image and one or
 * three for each tool, with an axis tag per graph. New readings enter through the put methods,
 * which replace the point at a given key, and the lookup methods return stored values by time or
 * key. Visibility combines m_shownNames with the three statistic flags. The graphs of one series
 * receive their points together, so an index found in the average graph also serves the other two.
 */
#include "measurepanels/trendchartseries.h"

#include "base/temptooltypes.h"
#include "measurepanels/axistag.h"
#include "measurepanels/rectgraphmanger.h"

#include <qcustomplot.h>

#include <QCoreApplication>

namespace {

const QColor kMaxLineColor(Qt::red);
const QColor kMinLineColor(0, 170, 4);
const QColor kAvgLineColor(14, 156, 255);
constexpr double kMarkerSize = 5.0;

// Null arguments are skipped, so callers can pass a graph or tag that is not there.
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

// The global graphs stay on the plot for this object's whole use of it; clearing empties and hides
// them but does not remove them. The tag texts need m_trContext, which is already initialised when
// this body runs.
TrendChartSeries::TrendChartSeries(QCustomPlot *chartPlot, const char *trContext, double timeWindow)
    : plot(chartPlot)
    , m_trContext(trContext)
    , m_timeWindow(timeWindow)
{
    const QColor white(Qt::white);
    gMaxGraph = addStyledGraph(kMaxLineColor, white);
    gMinGraph = addStyledGraph(kMinLineColor, white);
    gAvgGraph = addStyledGraph(kAvgLineColor, white);
    gMaxTag = addTag(white, globalDisplayName());
    gMinTag = addTag(white, globalDisplayName());
    gAvgTag = addTag(white, globalDisplayName());
}

// Frees the manager objects without any call on the plot. The graphs are the plot's own and are
// left to it.
TrendChartSeries::~TrendChartSeries()
{
    qDeleteAll(graphManagers);
}

// The line colour tells the statistic, and the marker colour tells whose curve it is: white for
// the whole image, the tool's colour otherwise. A new graph starts hidden until a visibility
// method shows it.
QCPGraph *TrendChartSeries::addStyledGraph(const QColor &lineColor, const QColor &markerColor)
{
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

// A name already present returns its existing series and the colour argument is ignored, so
// repeated calls do not stack up graphs. The returned object belongs to graphManagers and is valid
// until its series is removed.
RectGraphManger *TrendChartSeries::addGraphToChart(const QString &toolName, const QColor &color)
{
    if (RectGraphManger *existing = graphManagers.value(toolName))
        return existing;
    auto *series = new RectGraphManger(toolName, color);
    // A point tool has a single reading, so it gets just the average graph and tag.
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

// The caller must take the series out of graphManagers, or clear that map afterwards, because the
// pointer dangles from here on. Graphs go through removeGraph(), since the plot owns them, and the
// manager is deleted last because its members are read until then.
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

// Returns false for an unknown name. m_shownNames is not changed here; the loops over it skip
// names that have no series.
bool TrendChartSeries::removeGraphToChart(const QString &toolName)
{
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
    // Must be read before m_shownNames is cleared, so that a shown whole image stays shown while
    // the tool names are dropped.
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
    // clearButGlobalChart() puts the global name back if it was shown, so the set is cleared once
    // more to leave nothing shown.
    m_shownNames.clear();
}

// Stores the choice without touching any graph; applyStatisticChoice() carries it over to the
// shown series.
void TrendChartSeries::setStatistics(bool max, bool min, bool avg)
{
    maxShown = max;
    minShown = min;
    avgShown = avg;
}

// Each graph needs both conditions: with visible true and the flags max on, min off, avg on, the
// minimum curve and its tag are hidden and the other two appear.
void TrendChartSeries::setGlobalVisible(bool visible)
{
    setGraphVisible(gMaxGraph, gMaxTag, visible && maxShown);
    setGraphVisible(gMinGraph, gMinTag, visible && minShown);
    setGraphVisible(gAvgGraph, gAvgTag, visible && avgShown);
}

void TrendChartSeries::setSeriesVisible(RectGraphManger *series, bool visible)
{
    if (series->isPointTool()) {
        setGraphVisible(series->avgGraph, series->avgTag, visible && (avgShown || minShown));
        return;
    }
    setGraphVisible(series->maxGraph, series->maxTag, visible && maxShown);
    setGraphVisible(series->minGraph, series->minTag, visible && minShown);
    setGraphVisible(series->avgGraph, series->avgTag, visible && avgShown);
}

// Passes true for each shown name and leaves it to the flags to hide unselected statistics. Series
// that are not in m_shownNames keep their current state.
void TrendChartSeries::applyStatisticChoice()
{
    for (const QString &name : qAsConst(m_shownNames)) {
        if (name == kGlobalName)
            setGlobalVisible(true);
        else if (RectGraphManger *toolSeries = graphManagers.value(name))
            setSeriesVisible(toolSeries, true);
    }
}

// Removing first keeps one point per key, so recording the same time again replaces the value. A
// duplicate in one graph would shift its indices against the other graphs of its series.
void TrendChartSeries::putPoint(QCPGraph *graph, double key, double value)
{
    graph->data()->remove(key);
    graph->addData(key, value);
}

void TrendChartSeries::putGlobalPoints(double key, float maxCelsius, float minCelsius, float avgCelsius)
{
    // A hidden whole image still gets a point at each key, carrying the default values. This keeps
    // the three graphs equally long and the time base without holes; the tags stay where they are.
    if (!isGlobalShown()) {
        const ChartStatValues gap;
        putPoint(gMaxGraph, key, gap.max);
        putPoint(gMinGraph, key, gap.min);
        putPoint(gAvgGraph, key, gap.avg);
        return;
    }
    // The unit is applied on the way in, so the graphs hold the values chartPointValues() returns,
    // and the lookup methods hand them back as stored.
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

void TrendChartSeries::putShownToolPoints(const QMap<QString, TempToolInfo *> &toolInfos, double key)
{
    for (const QString &name : qAsConst(m_shownNames)) {
        if (name == kGlobalName)
            continue;
        const TempToolInfo *info = toolInfos.value(name);
        RectGraphManger *toolSeries = graphManagers.value(name);
        // A shown tool lacking a reading or a series is passed over and gets no point at this key.
        // Its graphs can therefore be shorter than the global ones, which is why tools are looked
        // up by key and not by the global index.
        if (info && toolSeries)
            putToolPoints(toolSeries, key, info->maxTemp, info->minTemp, info->avgTemp);
    }
}

// Right alignment makes key the upper end of the range: with key 100 and a window of 60 the axis
// runs from 40 to 100. The time range must be set before growValueAxis(), which looks at the
// points inside it.
void TrendChartSeries::showTimeWindow(double key)
{
    plot->xAxis->rescale();
    plot->xAxis->setRange(key, m_timeWindow, Qt::AlignRight);
    growValueAxis();
}

void TrendChartSeries::showLatestTimeWindow()
{
    // Fits the axis to the recorded points first, because the upper end of that range serves as
    // the latest time in the next call.
    plot->xAxis->rescale();
    plot->xAxis->setRange(plot->xAxis->range().upper, m_timeWindow, Qt::AlignRight);
    growValueAxis();
}

// The first true allows the axis to grow but not to shrink, and the second limits the search to
// the visible time range. An axis from 20 to 40 that meets 45 reaches up to 45 and stays there
// after that point has scrolled out.
void TrendChartSeries::growValueAxis()
{
    for (int i = 0; i < plot->graphCount(); ++i)
        plot->graph(i)->rescaleValueAxis(true, true);
}

namespace {

// Index of the point at or below key, then of the one at or above, that matches; -1 when none does or key
// lies outside the graph's keys.
template<class Match> int neighbourIndex(const QCPGraph *graph, double key, Match &&match)
{
    const QSharedPointer<QCPGraphDataContainer> data = graph->data();
    if (data->isEmpty() || key < data->constBegin()->key || key > (data->constEnd() - 1)->key)
        return -1;
    // Two lookups are needed because findBegin(key, true) steps to the point before an exactly
    // recorded key. With keys 1, 2, 3 and a search for 2, the first round sees 1 and fails, and
    // the second finds 2 at index 1.
    for (const bool below : { true, false }) {
        const auto it = data->findBegin(key, below);
        if (it != data->constEnd() && match(it->key))
            return int(it - data->constBegin());
    }
    return -1;
}

} // namespace

// The seconds only locate the neighbouring points; the milliseconds decide. A point at 1.5 matches
// 1500 and not 1501, since the comparison has no tolerance.
int TrendChartSeries::indexAtTime(const QCPGraph *graph, double seconds, qint64 ms)
{
    return neighbourIndex(graph, seconds, [ms](double key) { return key * 1000.0 == double(ms); });
}

int TrendChartSeries::indexAtKey(const QCPGraph *graph, double key)
{
    return neighbourIndex(graph, key, [key](double found) { return found == key; });
}

// A negative index, meaning that nothing was found, gives default values. Any other index must
// come from the global average graph; it fits the other two because putGlobalPoints() writes all
// three at each key.
ChartStatValues TrendChartSeries::globalValuesAtIndex(int index) const
{
    ChartStatValues values;
    if (index < 0)
        return values;
    values.max = gMaxGraph->data()->at(index)->value;
    values.min = gMinGraph->data()->at(index)->value;
    values.avg = gAvgGraph->data()->at(index)->value;
    return values;
}

ChartStatValues TrendChartSeries::toolValuesAtIndex(const RectGraphManger *toolSeries, int index) const
{
    ChartStatValues values;
    if (index < 0)
        return values;
    const double avg = toolSeries->avgGraph->data()->at(index)->value;
    // The maximum and minimum graphs are not created for a point tool, so this branch has to
    // return before they are read.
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

ChartStatValues TrendChartSeries::globalValuesAt(double seconds, qint64 ms) const
{
    return globalValuesAtIndex(indexAtTime(gAvgGraph, seconds, ms));
}

// An unknown tool name gives the same default values as a time without a point, so callers cannot
// tell the two cases apart.
ChartStatValues TrendChartSeries::toolValuesAt(const QString &toolName, double seconds, qint64 ms) const
{
    const RectGraphManger *toolSeries = graphManagers.value(toolName);
    return toolSeries ? toolValuesAtIndex(toolSeries, indexAtTime(toolSeries->avgGraph, seconds, ms))
                      : ChartStatValues();
}

ChartStatValues TrendChartSeries::globalValuesAtKey(double key) const
{
    return globalValuesAtIndex(indexAtKey(gAvgGraph, key));
}

ChartStatValues TrendChartSeries::toolValuesAtKey(const QString &toolName, double key) const
{
    const RectGraphManger *toolSeries = graphManagers.value(toolName);
    return toolSeries ? toolValuesAtIndex(toolSeries, indexAtKey(toolSeries->avgGraph, key)) : ChartStatValues();
}

void TrendChartSeries::setTickFont(const QFont &font)
{
    for (QCPAxis *axis : { plot->xAxis, plot->yAxis, plot->yAxis2 })
        axis->setTickLabelFont(font);
}

// Renames the tags of the whole image alone; tool tags show the tool name, which is not
// translated. Call it after a language change, as the tags keep the text they were given.
void TrendChartSeries::retranslate()
{
    for (AxisTag *tag : { gMaxTag.data(), gMinTag.data(), gAvgTag.data() }) {
        if (tag)
            tag->setText(globalDisplayName());
    }
}

QString TrendChartSeries::globalDisplayName() const
{
    return QCoreApplication::translate(m_trContext, "全图");
}
