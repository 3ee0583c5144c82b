/*
 * Draws the line chart of a report and the legend strip that goes with it. The chart wraps one
 * plot widget: setCurves adds a graph per series, sets both axis ranges and refreshes, and
 * toPixmap renders the result. The legend places its entries in fixed cells from left to right,
 * and both paintEvent and a caller with its own painter go through drawLegend. legendHeight has to
 * follow the same wrapping rule as drawLegend.
 */
#include "mimgpdflinechart.h"

#include "reportitems/pdfplot.h"
#include "reportitems/reportplotlook.h"

#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kCellWidth = 120;
constexpr int kCellHeight = 30;
constexpr int kInset = 5;

} // namespace

ChartLegendWidget::ChartLegendWidget(QWidget *parent)
    : QWidget(parent)
{ }

void ChartLegendWidget::setLegendItems(const QList<ChartLegendItem> &items)
{
    m_items = items;
    update();
}

int ChartLegendWidget::legendHeight(int width, int count)
{
    // Matches the wrap in drawLegend, whose area loses kInset on both sides: width 250 gives 240 /
    // 120 = 2 entries a line. The lower limit of 1 keeps the next line from dividing by zero.
    const int perLine = std::max(1, (width - 10) / kCellWidth);
    // Rounds up: 5 entries at 2 a line take 2 + 1 = 3 lines, so the height is 100.
    const int lines = count / perLine + (count % perLine != 0 ? 1 : 0);
    return 10 + kCellHeight * lines;
}

void ChartLegendWidget::drawLegend(QPainter *painter, const QRectF &rect) const
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    const QRectF area = rect.adjusted(kInset, kInset, -kInset, -kInset);
    QFont font = painter->font();
    font.setPixelSize(14);
    font.setWeight(QFont::Normal);
    painter->setFont(font);

    const int left = int(area.left());
    const int right = int(area.left() + area.width());
    int x = left;
    int y = int(area.top());
    for (const ChartLegendItem &item : m_items) {
        // Also before the first entry: in a legend narrower than one cell every entry opens a line.
        if (right < x + kCellWidth) {
            x = left;
            y += kCellHeight;
        }
        // Set again for each entry, because the one before left its own colour in the painter's
        // pen.
        painter->setPen(Qt::black);
        painter->drawText(QRect(x + 30, y, 90, kCellHeight), Qt::AlignCenter, item.name);
        QPen pen = painter->pen();
        pen.setBrush(item.colour);
        pen.setWidth(2);
        pen.setCapStyle(Qt::RoundCap);
        painter->setPen(pen);
        painter->drawLine(x + 3, y + 15, x + 27, y + 15);
        // The round cap turns the single point into a 5 px dot at the middle of the 24 px line.
        pen.setWidth(5);
        painter->setPen(pen);
        painter->drawPoint(x + 15, y + 15);
        x += kCellWidth;
    }
    painter->restore();
}

void ChartLegendWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawLegend(&painter, QRectF(0, 0, m_layoutWidth > 0 ? m_layoutWidth : width(), height()));
}

MImgPdfLineChart::MImgPdfLineChart(QWidget *parent)
    : QWidget(parent)
    , m_plot(new PdfPlot(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(2, 2, 2, 2);
    m_plot->setStyleSheet(QStringLiteral("border:none;background-color: rgba(0, 0, 0, 0);font-size:14px;"));
    layout->addWidget(m_plot);
    applyReportPlotLook(m_plot);
    m_plot->setEnabled(false);
}

void MImgPdfLineChart::setCurves(const QVector<MImgChartSeries> &series)
{
    // The first series replaces both start values as long as its minimum is below 10000 and its
    // maximum above -10000.
    double minimum = 10000;
    double maximum = -10000;
    int count = 0;
    for (const MImgChartSeries &s : series) {
        QCPGraph *graph = m_plot->addGraph(m_plot->xAxis, m_plot->yAxis);
        graph->setPen(QPen(s.colour, 1, Qt::SolidLine));
        graph->setLineStyle(QCPGraph::lsLine);
        graph->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDisc, 3));
        maximum = std::max(maximum, s.maximum);
        minimum = std::min(minimum, s.minimum);
        // The false tells QCustomPlot that the keys may be unsorted, so it sorts them itself.
        graph->setData(s.keys, s.values, false);
        count = s.keys.size();
    }
    m_plot->yAxis->setRange(minimum - 5, maximum + 5);
    m_plot->xAxis->setRange(0, count + 1);
    // Comes after the ranges, since the ticks are laid out from them.
    m_plot->refresh();
}

QCustomPlot *MImgPdfLineChart::plot() const
{
    return m_plot;
}

QPixmap MImgPdfLineChart::toPixmap() const
{
    return m_plot->toPixmap(0, 0, 1.0);
}
