/*
 * Builds the chart widgets shown inside report items, a strip of text labels over a QCustomPlot.
 * The base class makes the strip and the plot, and the two subclasses add their labels, bars or
 * graph to them while being constructed. Their setData methods write texts, points and axis ranges
 * first and call refreshPlot last, since QCustomPlot does not redraw by itself when data changes.
 * The plot owns the bars and the graph, so the raw pointers to them are never deleted here.
 */
#include "pdfchartviews.h"

#include "reportitems/pdfplot.h"
#include "reportitems/reportplotlook.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

// The label, the strip and the plot start without a parent; adding them to a layout gives them
// one, which then deletes them.
PdfChartView::PdfChartView(const QSize &nameLabelSize, QWidget *parent)
    : QWidget(parent)
    , m_nameLabel(new QLabel)
    , m_plot(new PdfPlot)
{
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(2, 2, 2, 2);

    auto *strip = new QWidget;
    strip->setStyleSheet(QStringLiteral("font-size:14px;"));
    strip->setFixedHeight(headerHeight());
    m_stripLayout = new QHBoxLayout(strip);
    m_stripLayout->setSpacing(2);
    m_nameLabel->setFixedSize(nameLabelSize);
    m_stripLayout->addWidget(m_nameLabel);
    layout->addWidget(strip);

    m_plot->setStyleSheet(QStringLiteral("border:none;background-color: rgba(0, 0, 0, 0);font-size:14px;"));
    // A disabled widget takes no mouse or keyboard input, so the plot serves as a picture.
    m_plot->setEnabled(false);
    applyReportPlotLook(m_plot);
    layout->addWidget(m_plot);
}

QLabel *PdfChartView::addStripLabel()
{
    // Labels stand from left to right in the order of the calls. PdfHistogram calls this from its
    // member initialisers, so the order in which its label members are declared sets their order
    // on the strip.
    auto *label = new QLabel;
    label->setFixedHeight(36);
    m_stripLayout->addWidget(label);
    return label;
}

void PdfChartView::refreshPlot()
{
    m_plot->refresh();
}

QCustomPlot *PdfChartView::plot() const
{
    return m_plot;
}

QString PdfChartView::nameText() const
{
    return m_nameLabel->text();
}

QPixmap PdfChartView::plotPixmap() const
{
    // QCustomPlot reads a width and height of 0 as the widget's current size.
    return m_plot->toPixmap(0, 0, 1.0);
}

PdfHistogram::PdfHistogram(QWidget *parent)
    : PdfChartView(QSize(36, 36), parent)
    , m_maxLabel(addStripLabel())
    , m_minLabel(addStripLabel())
    , m_avgLabel(addStripLabel())
    , m_bars(new QCPBars(plot()->xAxis, plot()->yAxis))
    , m_ticker(new QCPAxisTickerText)
{
    m_bars->setAntialiased(false);
    // The width is in key units: bars one key apart leave a gap of 0.3.
    m_bars->setWidth(0.7);
    m_bars->setPen(Qt::NoPen);
    m_bars->setBrush(QColor(255, 127, 0, 160));
    // The axis shares this ticker, so ticks that setData writes to m_ticker reach it without
    // another setTicker.
    plot()->xAxis->setTicker(m_ticker);
    plot()->yAxis->setLabel(QStringLiteral("%"));
    plot()->yAxis->setRange(0, 100);
}

void PdfHistogram::setData(const PdfHistogramData &data)
{
    nameLabel()->setText(data.toolName);
    m_maxLabel->setText(QStringLiteral("Max:") + data.maxText);
    m_minLabel->setText(QStringLiteral("Min:") + data.minText);
    m_avgLabel->setText(QStringLiteral("Avg:") + data.avgText);
    // With false the keys may come in any order; QCustomPlot sorts them.
    m_bars->setData(data.keys, data.values, false);
    m_ticker->clear();
    // Labels go to every second position: the first at x = 1, the next at 3, then 5. Without the
    // clear above, ticks of a longer earlier set would remain.
    for (int i = 0; i < data.tickLabels.size(); ++i)
        m_ticker->addTick(2 * i + 1, data.tickLabels.at(i));
    // QCustomPlot ignores a range of zero width, so a maxValue of 0 keeps the previous range.
    plot()->yAxis->setRange(0, data.maxValue);
    plot()->xAxis->setRange(0, data.values.size() + 1);
    refreshPlot();
    m_data = data;
}

QString PdfHistogram::maxText() const
{
    return m_maxLabel->text();
}

QString PdfHistogram::minText() const
{
    return m_minLabel->text();
}

QString PdfHistogram::avgText() const
{
    return m_avgLabel->text();
}

PdfLineChart::PdfLineChart(QWidget *parent)
    : PdfChartView(QSize(35, 36), parent)
    , m_graph(plot()->addGraph(plot()->xAxis, plot()->yAxis))
{
    m_graph->setPen(QPen(QColor(55, 109, 247), 1));
    m_graph->setLineStyle(QCPGraph::lsLine);
    m_graph->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDisc, 3));
}

void PdfLineChart::setData(const PdfLineChartData &chartData, const QString &toolName)
{
    nameLabel()->setText(toolName);
    m_graph->setData(chartData.keys, chartData.values);
    plot()->yAxis->setLabel(chartData.unitText);
    plot()->yAxis->setRange(chartData.yLower, chartData.yUpper);
    // Five points give an axis from 0 to 6, whatever the keys are.
    plot()->xAxis->setRange(0, chartData.keys.size() + 1);
    refreshPlot();
}
