#pragma once

// The hover readout of a trend chart: a 1-pixel white line at the recorded time nearest to the pointer and a
// popup with the whole image and every chosen tool at that time. Reads the series of a TrendChartSeries;
// the line and the popup are children of the plot. GUI thread only.

#include <QString>
#include <QStringList>
#include <Qt>

class DynamicHoverWidget;
class QCPGraph;
class QCustomPlot;
class QPointF;
class QWidget;
class TrendChartSeries;

class TrendChartHover final {
public:
    static constexpr double kSeriesWindow = 0.02; // seconds a tool's points may lie beyond the pointer's key
    static constexpr int kPopupHeight = 200;

    // timeSpec: how keys are read as date-times; popupWidth: the popup's width before any DPI change.
    TrendChartHover(QCustomPlot *plot, const TrendChartSeries *series, Qt::TimeSpec timeSpec, int popupWidth);

    // Pointer moved to pos (plot coordinates) while the chart is extended or not.
    void mouseMove(const QPointF &pos, bool extended, const QStringList &showOrder);
    // One point on (wrapping) per frame whose points are complete, steps frames at once; nothing while the
    // line is hidden.
    void followLatestPoint(const QStringList &showOrder, int steps = 1);

    int hoverIndex() const { return m_hoverIndex; }
    double hoverKey() const { return m_hoverKey; }
    QWidget *tracerLine() const { return m_tracerLine; }
    DynamicHoverWidget *hoverWidget() const { return m_hoverWidget; }

private:
    enum class Probe { Below, Above, Both };

    void hideAll();
    // Steps shared by a pointer move and a follow: rows at the hovered point, then line and popup placed.
    void showReadout(double searchKey, Probe probe, const QStringList &showOrder);
    void addGlobalRow();
    void addToolRows(double searchKey, Probe probe, const QStringList &showOrder);
    // Index of the graph's point at hoverKey found by the probe around searchKey; -1 when none.
    int matchIndex(const QCPGraph *graph, double searchKey, Probe probe) const;
    void placeWidgets(double pointX);

    QCustomPlot *plot = nullptr;
    const TrendChartSeries *series = nullptr;
    QWidget *m_tracerLine = nullptr;
    DynamicHoverWidget *m_hoverWidget = nullptr;
    int m_hoverIndex = -1;
    double m_hoverKey = 0.0;
    Qt::TimeSpec m_timeSpec = Qt::UTC;
};
