/*
 * Finds the recorded time nearest to the pointer and shows a line and a popup with the values at
 * that time. The global average graph is the time base: mouseMove() picks one of its points,
 * followLatestPoint() steps on from there, and both store m_hoverIndex and m_hoverKey before they
 * call showReadout(). That fills in the rows first and places the widgets last, because the
 * popup's height depends on the row count. Tool graphs are searched by key, since their indices
 * need not line up with the global ones.
 */
#include "measurepanels/trendcharthover.h"

#include "measurepanels/rectgraphmanger.h"
#include "measurepanels/trendchartseries.h"
#include "widgets/dynamichover.h"

#include <qcustomplot.h>

#include <QDateTime>

#include <cmath>
#include <limits>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr int kPopupGap = 10;
constexpr int kPopupMargin = 60;

bool anyGraphVisible(const QCustomPlot *plot)
{
    for (int i = 0; i < plot->graphCount(); ++i) {
        if (plot->graph(i)->visible())
            return true;
    }
    return false;
}

// A null graph reads as NaN, the same value that marks an unselected statistic in a row. The index
// must belong to an existing point of the graph.
double valueAt(const QCPGraph *graph, int index)
{
    return graph ? graph->data()->at(index)->value : kNaN;
}

} // namespace

// The plot owns the line and the popup as their parent, so this class deletes neither and must not
// be used after the plot is gone.
TrendChartHover::TrendChartHover(QCustomPlot *chartPlot, const TrendChartSeries *chartSeries, Qt::TimeSpec timeSpec,
                                 int popupWidth)
    : plot(chartPlot)
    , series(chartSeries)
    , m_timeSpec(timeSpec)
{
    m_tracerLine = new QWidget(plot);
    m_tracerLine->setStyleSheet(QStringLiteral("background: rgb(255, 255, 255);"));
    m_tracerLine->setGeometry(0, 0, 1, plot->height());
    m_tracerLine->hide();
    m_hoverWidget = new DynamicHoverWidget(plot);
    m_hoverWidget->setGeometry(0, 0, popupWidth, kPopupHeight);
    m_hoverWidget->hide();
}

// Index -1 stands for no hovered point. The old key stays, but followLatestPoint() uses neither
// while the line is hidden.
void TrendChartHover::hideAll()
{
    m_hoverWidget->hide();
    m_tracerLine->hide();
    m_hoverIndex = -1;
}

void TrendChartHover::mouseMove(const QPointF &pos, bool extended, const QStringList &showOrder)
{
    const QCPGraph *avg = series->globalAvgGraph();
    const QSharedPointer<QCPGraphDataContainer> data = avg->data();
    if (!extended || !anyGraphVisible(plot) || data->isEmpty()) {
        hideAll();
        return;
    }
    double key = 0.0;
    double value = 0.0;
    avg->pixelsToCoords(pos, key, value);
    // Besides rejecting a pointer outside the recording, this keeps both lookups below off
    // constEnd(), so their results can be dereferenced.
    if (key < data->constBegin()->key || key > (data->constEnd() - 1)->key) {
        hideAll();
        return;
    }
    const auto below = data->findBegin(key, true);
    const auto above = data->findBegin(key, false);
    // With points at 10 and 11, a pointer at 10.25 takes 10 and one at 10.5 takes 11, as a tie
    // goes to the later point. On an exactly recorded key the upper lookup has distance 0 and
    // wins.
    const bool takeBelow = std::abs(key - below->key) < std::abs(above->key - key);
    const auto chosen = takeBelow ? below : above;
    m_hoverIndex = int(chosen - data->constBegin());
    m_hoverKey = chosen->key;
    // Passes the pointer's key and the side of the chosen point, so that the tool graphs are
    // probed in the same direction.
    showReadout(key, takeBelow ? Probe::Below : Probe::Above, showOrder);
}

void TrendChartHover::followLatestPoint(const QStringList &showOrder, int steps)
{
    const QSharedPointer<QCPGraphDataContainer> data = series->globalAvgGraph()->data();
    // isHidden() reports the line's own state, so following goes on while merely a parent is
    // invisible. The empty check also protects the modulo below from dividing by zero.
    if (m_tracerLine->isHidden() || data->isEmpty())
        return;
    // Wraps at the end: with 100 points, index 98 and 3 steps lead to index 1.
    m_hoverIndex = (m_hoverIndex + steps) % data->size();
    const double key = data->at(m_hoverIndex)->key;
    if (key == m_hoverKey)
        return;
    m_hoverKey = key;
    showReadout(m_hoverKey, Probe::Both, showOrder);
}

void TrendChartHover::showReadout(double searchKey, Probe probe, const QStringList &showOrder)
{
    const QCPGraph *avg = series->globalAvgGraph();
    const QPointF point = avg->coordsToPixels(m_hoverKey, valueAt(avg, m_hoverIndex));
    m_hoverWidget->clearItems();
    // Keys are seconds. Rounding instead of truncating keeps a product that falls just short of a
    // whole millisecond from losing one: 12.3456 becomes 12346.
    m_hoverWidget->setDateTime(QDateTime::fromMSecsSinceEpoch(std::llround(m_hoverKey * 1000.0), m_timeSpec));
    if (series->isGlobalShown())
        addGlobalRow();
    addToolRows(searchKey, probe, showOrder);
    placeWidgets(point.x());
}

void TrendChartHover::addGlobalRow()
{
    const double avg = valueAt(series->globalAvgGraph(), m_hoverIndex);
    if (std::isnan(avg))
        return;
    auto *row = new DynamicHoverObjItem;
    row->color = Qt::white;
    row->name = series->globalDisplayName();
    row->maximum = series->isMaxShown() ? valueAt(series->globalMaxGraph(), m_hoverIndex) : kNaN;
    row->minimum = series->isMinShown() ? valueAt(series->globalMinGraph(), m_hoverIndex) : kNaN;
    row->average = series->isAvgShown() ? avg : kNaN;
    m_hoverWidget->insertItem(m_hoverWidget->itemCount(), row);
}

// Looks up the neighbour of searchKey on the requested side and accepts it only if its key equals
// m_hoverKey exactly. A tool without a point at that very time thus gets no row instead of a value
// from another moment.
int TrendChartHover::matchIndex(const QCPGraph *graph, double searchKey, Probe probe) const
{
    const QSharedPointer<QCPGraphDataContainer> data = graph->data();
    // The pointer may lie slightly past the tool's first or last point and still select it. With a
    // last key of 5.00, a search at 5.015 goes on and one at 5.03 returns -1.
    if (data->isEmpty() || searchKey < data->constBegin()->key - kSeriesWindow
        || searchKey > (data->constEnd() - 1)->key + kSeriesWindow)
        return -1;
    for (const bool below : { true, false }) {
        if ((below && probe == Probe::Above) || (!below && probe == Probe::Below))
            continue;
        const auto it = data->findBegin(searchKey, below);
        if (it != data->constEnd() && it->key == m_hoverKey)
            return int(it - data->constBegin());
    }
    return -1;
}

void TrendChartHover::addToolRows(double searchKey, Probe probe, const QStringList &showOrder)
{
    for (const QString &name : showOrder) {
        const RectGraphManger *toolSeries = series->series(name);
        if (!toolSeries)
            continue;
        const int index = matchIndex(toolSeries->avgGraph, searchKey, probe);
        if (index < 0)
            continue;
        const double avg = valueAt(toolSeries->avgGraph, index);
        // A point tool has one value, kept in its average graph, so that value fills all three
        // statistics. For other tools the average graph's index also addresses the maximum and
        // minimum graphs, which relies on the three being filled together.
        const double max = toolSeries->isPointTool() ? avg : valueAt(toolSeries->maxGraph, index);
        const double min = toolSeries->isPointTool() ? avg : valueAt(toolSeries->minGraph, index);
        if (std::isnan(toolSeries->isPointTool() ? avg : max))
            continue;
        auto *row = new DynamicHoverObjItem;
        row->color = toolSeries->color;
        row->name = name;
        row->maximum = series->isMaxShown() ? max : kNaN;
        row->minimum = series->isMinShown() ? min : kNaN;
        row->average = series->isAvgShown() ? avg : kNaN;
        m_hoverWidget->insertItem(m_hoverWidget->itemCount(), row);
    }
}

void TrendChartHover::placeWidgets(double pointX)
{
    // A position that is not finite cannot be converted to int, so the line falls back to the left
    // edge.
    const int lineX = std::isfinite(pointX) ? int(pointX) : 0;
    m_tracerLine->setGeometry(lineX, 0, 1, plot->height());
    const int rows = m_hoverWidget->itemCount();
    if (rows == 0) {
        m_hoverWidget->hide();
        return;
    }
    const QCPRange range = plot->xAxis->range();
    const double edge = plot->xAxis->coordToPixel(range.upper);
    const int width = m_hoverWidget->width();
    // The list keeps its item spacing above and below every row; without it the last rows need a scroll bar.
    const int rowPitch = m_hoverWidget->rowHeight() + 2 * m_hoverWidget->list()->spacing();
    // Reads the line's height, which was set to the plot's height above. Once the rows need more
    // than that height less the margin, the popup stops growing.
    const int height = std::min(rows * rowPitch + m_hoverWidget->headerHeight(), m_tracerLine->height() - kPopupMargin);
    // The popup goes right of the line unless it would pass the axis end. With the edge at 800 and
    // a width of 200, a line at 500 puts it at 510, while a line at 600 flips it to 390.
    const int x = edge < width + lineX + kPopupGap ? lineX - width - kPopupGap : lineX + kPopupGap;
    m_hoverWidget->setGeometry(x, (plot->height() - height) / 2, width, height);
    // Once the hovered time has left the visible range the line is hidden too, which also stops
    // followLatestPoint() until a pointer move shows it again.
    const bool inRange = range.contains(m_hoverKey);
    m_tracerLine->setVisible(inRange);
    m_hoverWidget->setVisible(inRange);
}
