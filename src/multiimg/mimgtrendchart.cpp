/*
 * Draws one graph per data series over the photo numbers and follows the pointer with a tracer
 * line and a list of values. refresh rebuilds the graphs and drops the hover; mouse moves then
 * snap to the nearest photo, and reaching another photo redraws line and list and emits
 * photoHovered. m_hoverIndex ties these steps together: it holds the photo number, or -1 while
 * nothing is hovered. Rows passed in from outside are positions in m_graphs, which follows the
 * order of the series.
 */
#include "multiimg/mimgtrendchart.h"

#include "base/units.h"
#include "multiimg/mimghoverlistwidget.h"
#include "multiimg/qcptooltip.h"
#include "multiimg/qcpunitgraph.h"

#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kEdgeMargin = 10; // pixels at the top and bottom of the axis rectangle that hover nothing
constexpr double kKeySlack = 0.25; // keys beyond the first and last photo that still hover them
constexpr int kListWidth = 114;
constexpr int kScrollingListWidth = 122;
constexpr int kListGap = 10;

QPen gridPen()
{
    return QPen(QColor(152, 152, 152), 1, Qt::DotLine);
}

} // namespace

MImgTrendChart::MImgTrendChart(QWidget *page, QVBoxLayout *layout)
    : QObject(page)
    , m_plot(new QCustomPlot(page))
{
    m_plot->setObjectName(QStringLiteral("trendChart"));
    m_plot->setStyleSheet(QStringLiteral("border:none;background-color: rgba(0, 0, 0, 0);"));
    layout->insertWidget(1, m_plot, 1);
    m_plot->setBackground(QBrush(QColor(51, 52, 56)));

    QCPAxis *x = m_plot->xAxis;
    x->setBasePen(QPen(Qt::white));
    x->setTickPen(QPen(Qt::white));
    x->setTickLabelColor(Qt::white);
    x->setSubTicks(false);
    x->grid()->setPen(gridPen());
    // The axis numbers photos: ticks only on whole numbers, thinned by whole multiples.
    QSharedPointer<QCPAxisTickerFixed> photoTicks(new QCPAxisTickerFixed);
    photoTicks->setTickStep(1.0);
    photoTicks->setScaleStrategy(QCPAxisTickerFixed::ssMultiples);
    x->setTicker(photoTicks);

    QCPAxis *y = m_plot->yAxis;
    const QPen valuePen(QBrush(QColor(196, 196, 196)), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    y->setBasePen(valuePen);
    y->setTickPen(valuePen);
    y->setTickLabelColor(QColor(196, 196, 196));
    y->setLabelColor(QColor(103, 103, 103));
    y->setSubTicks(false);
    y->grid()->setPen(gridPen());

    // Created visible; its first draw finds no point and hides it.
    m_toolTip = new QCPToolTip(m_plot);
    setFont(page->font());

    m_hoverLine = new QWidget(m_plot);
    m_hoverLine->setObjectName(QStringLiteral("hoverLine"));
    m_hoverLine->setAttribute(Qt::WA_StyledBackground);
    m_hoverLine->setStyleSheet(QStringLiteral("background: rgb(255, 255, 255);"));
    m_hoverLine->setGeometry(0, 0, 1, m_plot->height());
    m_hoverLine->hide();
    m_hoverList = new MimgHoverListWidget(m_plot);
    m_hoverList->setObjectName(QStringLiteral("hoverList"));
    m_hoverList->hide();
    connect(m_plot, &QCustomPlot::mouseMove, this, &MImgTrendChart::handleChartMouseMove);
}

void MImgTrendChart::setFont(const QFont &font)
{
    m_plot->xAxis->setTickLabelFont(font);
    m_plot->yAxis->setTickLabelFont(font);
    m_plot->yAxis->setLabelFont(font);
}

void MImgTrendChart::refresh(const QVector<MImgChartSeries> &series, int photoCount, int unit)
{
    // The plot owns its graphs and removeGraph deletes them, so the pointers in m_graphs have to
    // be dropped right after.
    for (QCPUnitGraph *graph : qAsConst(m_graphs))
        m_plot->removeGraph(graph);
    m_graphs.clear();
    m_hoverIndex = -1;
    hideHover();

    // Seeds that finite series statistics replace. Extremes of 18.5 and 36 give a value axis from
    // 16.5 to 38.
    double lowest = 10000.0;
    double highest = -10000.0;
    for (const MImgChartSeries &one : series) {
        auto *graph = new QCPUnitGraph(m_plot->xAxis, m_plot->yAxis);
        graph->setPen(QPen(one.colour));
        graph->setLineStyle(QCPGraph::lsLine);
        graph->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDisc, 5));
        graph->setData(one.keys, one.values);
        graph->setUnitSuffix(tempUnitSymbol(unit));
        graph->setName(one.name);
        m_graphs.append(graph);
        // A NaN or infinite statistic is left out, as it cannot bound an axis.
        if (std::isfinite(one.minimum))
            lowest = std::min(lowest, one.minimum);
        if (std::isfinite(one.maximum))
            highest = std::max(highest, one.maximum);
    }
    m_plot->xAxis->setRange(0, photoCount + 1);
    m_plot->yAxis->setRange(lowest - 2, highest + 2);
    m_plot->replot(QCustomPlot::rpRefreshHint);
}

// A hidden graph is also left out of the hover list, which showHover builds from the visible ones.
void MImgTrendChart::setSeriesVisible(int row, bool visible)
{
    if (row < 0 || row >= m_graphs.size())
        return;
    m_graphs.at(row)->setVisible(visible);
    m_plot->replot(QCustomPlot::rpRefreshHint);
}

void MImgTrendChart::renameGraph(int row, const QString &name)
{
    if (row >= 0 && row < m_graphs.size())
        m_graphs.at(row)->setName(name);
}

void MImgTrendChart::hideHover()
{
    m_hoverLine->hide();
    m_hoverList->hide();
}

void MImgTrendChart::handleChartMouseMove(QMouseEvent *event)
{
    if (m_graphs.isEmpty()) {
        m_hoverIndex = -1;
        emit photoHovered(-1);
        return;
    }
    const QRect rect = m_plot->axisRect()->rect();
    const QPointF pos = event->localPos();
    if (pos.y() < rect.top() + kEdgeMargin || pos.y() > rect.bottom() - kEdgeMargin) {
        leaveData();
        return;
    }
    const QCPUnitGraph *graph0 = m_graphs.first();
    const QSharedPointer<QCPGraphDataContainer> data = graph0->data();
    if (data->isEmpty()) {
        emit photoHovered(-1);
        return;
    }
    double k = graph0->keyAxis()->pixelToCoord(pos.x());
    const double first = data->constBegin()->key;
    const double last = (data->constEnd() - 1)->key;
    if (k < first - kKeySlack || k > last + kKeySlack) {
        leaveData();
        return;
    }
    // The clamp to the last key makes lower_bound find a point, so the result needs no check
    // against the end.
    k = qBound(first, k, last);
    auto after = std::lower_bound(data->constBegin(), data->constEnd(), k,
                                  [](const QCPGraphData &point, double key) { return point.key < key; });
    double snapped = after->key;
    if (after != data->constBegin()) {
        const double before = (after - 1)->key;
        // With keys 2 and 3, k = 2.4 gives 0.4 < 0.6 and snaps to 2; a tie at 2.5 goes to the
        // later photo.
        if (k - before < after->key - k)
            snapped = before;
    }
    const int index = int(snapped);
    // Moves within one photo end here, so the list is not rebuilt and the signal is not repeated.
    if (index == m_hoverIndex)
        return;
    m_hoverIndex = index;
    showHover();
    emit photoHovered(m_hoverIndex);
}

void MImgTrendChart::leaveData()
{
    hideHover();
    // Without the reset, a return to the same photo would count as no change and the line and list
    // would stay hidden.
    m_hoverIndex = -1;
    emit photoHovered(-1);
}

void MImgTrendChart::showHover()
{
    const QRect rect = m_plot->axisRect()->rect();
    const int lineX = int(m_plot->xAxis->coordToPixel(m_hoverIndex));
    m_hoverLine->setGeometry(lineX, (m_plot->height() - rect.height()) / 2, 1, rect.height());

    m_hoverList->clear();
    // Photo numbers start at 1, data positions at 0. This relies on each graph holding one point
    // per photo in photo order, with a missing reading stored as a non-finite value and not left
    // out.
    const int point = m_hoverIndex - 1;
    for (int i = 0; i < m_graphs.size(); ++i) {
        const QCPUnitGraph *graph = m_graphs.at(i);
        if (!graph->visible() || point < 0 || point >= graph->dataCount())
            continue;
        const double value = graph->data()->at(point)->value;
        // Gaps are not drawn, so they get no row.
        if (!std::isfinite(value))
            continue;
        m_hoverList->insertItem(i, new MimgHoverItem { graph->pen().color(), graph->name(), value });
    }

    // Three rows of height 20 give 24 * 3 + 4 = 76. A list taller than the axis rectangle is cut
    // to its height and gets the wider default.
    int height = (m_hoverList->itemHeight() + 4) * m_hoverList->count() + 4;
    int width = kListWidth;
    if (height > rect.height()) {
        height = rect.height();
        width = kScrollingListWidth;
    }
    // A width fixed by setItemSize holds over the default.
    width = std::max(width, m_hoverList->minimumWidth());
    // Right of the line if the list fits there, else left: for a line at 500 and a width of 114
    // the list starts at 510, or at 376 when 624 lies beyond the right edge.
    const int x = lineX + kListGap + width <= rect.right() ? lineX + kListGap : lineX - kListGap - width;
    m_hoverList->setGeometry(x, (m_plot->height() - height) / 2, width, height);
    m_hoverLine->show();
    m_hoverList->show();
    // The list is raised last, so it lies above the line.
    m_hoverLine->raise();
    m_hoverList->raise();
}
