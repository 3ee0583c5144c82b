#pragma once

// The series of a temperature trend chart on a QCustomPlot: the whole image ("G") and one RectGraphManger per
// tool, their looks, visibility by the chosen statistics, one point per exact key, the scrolling time window and
// the value lookups by exact time. Shared by the recording chart and the live chart; knows nothing of the page
// around the plot. Keys are seconds (a frame's millisecond stamp / 1000), values in the chart's unit.
// GUI thread only.

#include "measurecore/chartvalues.h"
#include "measurepanels/axistag.h"

#include <QFont>
#include <QMap>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>

class QCPGraph;
class QCustomPlot;
class RectGraphManger;
struct TempToolInfo;

class TrendChartSeries final {
public:
    static inline const QString kGlobalName = QStringLiteral("G");

    // Creates the whole-image graphs and tags on the plot's time axis and right value axis. trContext: the
    // translation context of "全图"; timeWindow: length of the visible time window in seconds.
    TrendChartSeries(QCustomPlot *plot, const char *trContext, double timeWindow);
    ~TrendChartSeries();
    TrendChartSeries(const TrendChartSeries &) = delete;
    TrendChartSeries &operator=(const TrendChartSeries &) = delete;

    // A tool's series, hidden, in the colour given; an existing name keeps its series and colour.
    RectGraphManger *addGraphToChart(const QString &toolName, const QColor &color);
    // Deletes the tags, removes the graphs, forgets the series; false when the name has none.
    bool removeGraphToChart(const QString &toolName);
    // Every tool series removed; the chosen names keep only "G" if they held it.
    void clearButGlobalChart();
    // clearButGlobalChart, then the whole-image graphs emptied and hidden and nothing chosen.
    void clearChart();

    RectGraphManger *series(const QString &toolName) const { return graphManagers.value(toolName); }
    int seriesCount() const { return graphManagers.size(); }

    // The chosen names, "G" included when the whole image is chosen.
    const QSet<QString> &shownNames() const { return m_shownNames; }
    void setShownNames(const QSet<QString> &names) { m_shownNames = names; }
    bool isGlobalShown() const { return m_shownNames.contains(kGlobalName); }

    bool isMaxShown() const { return maxShown; }
    bool isMinShown() const { return minShown; }
    bool isAvgShown() const { return avgShown; }
    void setStatistics(bool max, bool min, bool avg);
    bool anyStatisticShown() const { return maxShown || minShown || avgShown; }

    int tempUnit() const { return m_tempUnit; }
    void setTempUnit(int unit) { m_tempUnit = unit; }

    // Shows the whole image (or hides it) by the chosen statistics.
    void setGlobalVisible(bool visible);
    // Shows a tool (or hides it): a point tool while the average or the minimum is chosen, another tool each
    // statistic as chosen.
    void setSeriesVisible(RectGraphManger *series, bool visible);
    // Applies the chosen statistics to "G" (when chosen) and every chosen tool with a series.
    void applyStatisticChoice();

    // Whole-image points at the key: the converted values when "G" is chosen, NaN gaps otherwise; tags follow.
    void putGlobalPoints(double key, float maxCelsius, float minCelsius, float avgCelsius);
    // A tool's points at the key (a point tool: the average only); tags follow.
    void putToolPoints(RectGraphManger *series, double key, float maxCelsius, float minCelsius, float avgCelsius);
    // Points at the key for every chosen tool that has a series and an entry in the tool map.
    void putShownToolPoints(const QMap<QString, TempToolInfo *> &toolInfos, double key);
    // Time axis rescaled to all plottables, then set to the window that ends at the key; the value axis
    // grown to the points inside that window.
    void showTimeWindow(double key);
    // Time axis rescaled to all plottables, then set to the window that ends at its new upper bound; the value
    // axis grown to the points inside that window.
    void showLatestTimeWindow();

    // The values at the point whose key x 1000 equals ms exactly; NaN three times when there is none.
    ChartStatValues globalValuesAt(double seconds, qint64 ms) const;
    // A tool's values the same way on its average graph; a point tool gives its one value three times.
    ChartStatValues toolValuesAt(const QString &toolName, double seconds, qint64 ms) const;
    // The same two lookups for the point whose key equals key exactly.
    ChartStatValues globalValuesAtKey(double key) const;
    ChartStatValues toolValuesAtKey(const QString &toolName, double key) const;

    QCPGraph *globalMaxGraph() const { return gMaxGraph; }
    QCPGraph *globalMinGraph() const { return gMinGraph; }
    QCPGraph *globalAvgGraph() const { return gAvgGraph; }
    AxisTag *globalMinTag() const { return gMinTag; }

    void setTickFont(const QFont &font);
    // The whole-image tags' text in the current language.
    void retranslate();
    // "全图" in the chart's translation context.
    QString globalDisplayName() const;

    // Index of the point of graph at ms exactly (the point at or below seconds, then the one at or above);
    // -1 when there is none.
    static int indexAtTime(const QCPGraph *graph, double seconds, qint64 ms);
    // Index of the point of graph whose key equals key exactly (either neighbour of key); -1 when there is none.
    static int indexAtKey(const QCPGraph *graph, double key);

private:
    QCPGraph *addStyledGraph(const QColor &lineColor, const QColor &markerColor);
    AxisTag *addTag(const QColor &color, const QString &text);
    void removeSeries(RectGraphManger *series);
    ChartStatValues globalValuesAtIndex(int index) const;
    ChartStatValues toolValuesAtIndex(const RectGraphManger *toolSeries, int index) const;
    // Puts a point at the key, replacing one at exactly that key; the axes follow at the next time window.
    static void putPoint(QCPGraph *graph, double key, double value);
    // The value axis grown (never narrowed) to every graph's points inside the time axis's range.
    void growValueAxis();

    QCustomPlot *plot = nullptr;
    const char *m_trContext = nullptr;
    double m_timeWindow = 0.0;
    QCPGraph *gMaxGraph = nullptr;
    QCPGraph *gMinGraph = nullptr;
    QCPGraph *gAvgGraph = nullptr;
    QPointer<AxisTag> gMaxTag;
    QPointer<AxisTag> gMinTag;
    QPointer<AxisTag> gAvgTag;
    QMap<QString, RectGraphManger *> graphManagers;
    QSet<QString> m_shownNames;
    bool maxShown = true;
    bool minShown = true;
    bool avgShown = true;
    int m_tempUnit = 0;
};
