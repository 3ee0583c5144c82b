/*
 * Puts a histogram or a line chart on a report page and prints it. The chart widget sits in a
 * container handed to the item, and data passes straight through to it. Printing does not render
 * that widget: the plot is painted as a pixmap and the texts of the strip are drawn anew with the
 * painter. Both printItem methods call printPlot before drawing text, because it also sets the
 * font, and their save and restore keep that font from leaking to the caller.
 */
#include "pdfchartitems.h"

#include "pdf/pdfchartviews.h"
#include "reportitems/pdfitemcontainer.h"

#include <QPainter>
#include <QVBoxLayout>

PdfChartItem::PdfChartItem(PdfChartView *chart, const QRectF &bounds, int margin, int minimumWidth, int minimumHeight,
                           QGraphicsItem *parent)
    : PdfProxyWidget(bounds, minimumWidth, minimumHeight, parent)
    , m_contentMargin(margin)
    , m_chart(chart)
{
    // The layout makes the chart a child within the container, so m_chart and the typed pointers
    // of the subclasses do not own it and must not be used once the container is gone.
    auto *container = new PdfItemContainer(margin);
    container->contentLayout()->setSpacing(0);
    container->contentLayout()->addWidget(chart);
    setWidget(container);
}

QString PdfChartItem::currentToolName() const
{
    // value() checks the bounds where at() would assert. That matters because setCurrentIndex
    // takes any number, and a new item has index 0 with an empty list.
    return m_toolNames.value(m_currentIndex);
}

QImage PdfChartItem::chartImage() const
{
    return m_chart->plotPixmap().toImage();
}

void PdfChartItem::printPlot(QPainter *painter) const
{
    const QRectF g = geometry();
    QFont font = painter->font();
    font.setPixelSize(14);
    painter->setFont(font);
    // The strip's height is added after the item's y is cut to a whole number, so an item at y =
    // 100.7 has its plot at 140, right below texts drawn from 100.
    painter->drawPixmap(QPoint(pdfContentX(g.x(), m_contentMargin), int(g.y()) + PdfChartView::headerHeight()),
                        m_chart->plotPixmap());
}

// Delegating lets the chart be created before the base class is built, so that the same pointer
// can go to the base as a PdfChartView and to m_histogram with its full type.
PdfHistogramWidget::PdfHistogramWidget(const QRectF &bounds, int, int margin, int minimumWidth, int minimumHeight,
                                       QGraphicsItem *parent)
    : PdfHistogramWidget(new PdfHistogram, bounds, margin, minimumWidth, minimumHeight, parent)
{ }

PdfHistogramWidget::PdfHistogramWidget(PdfHistogram *chart, const QRectF &bounds, int margin, int minimumWidth,
                                       int minimumHeight, QGraphicsItem *parent)
    : PdfChartItem(chart, bounds, margin, minimumWidth, minimumHeight, parent)
    , m_histogram(chart)
{
    setItemType(Type);
}

void PdfHistogramWidget::setHistogramData(const PdfHistogramData &data)
{
    m_histogram->setData(data);
}

QString PdfHistogramWidget::summaryText() const
{
    // The label texts already carry their "Max:", "Min:" and "Avg:" prefixes, so none are added
    // here or in printItem.
    return QStringList { m_histogram->nameText(), m_histogram->maxText(), m_histogram->minText(),
                         m_histogram->avgText() }
        .join(QStringLiteral("  "));
}

void PdfHistogramWidget::printItem(QPainter *painter) const
{
    const QRectF g = geometry();
    const int m = contentMargin();
    const int x = pdfContentX(g.x(), m);
    const int y = int(g.y());
    const int strip = PdfChartView::headerHeight();
    const int name = PdfChartView::nameWidth();
    // The width left after both margins and the name is split into three equal columns. For a
    // width of 500 and a margin of 10 this is (500 - 20 - 35) / 3, cut to 148, so Max starts at x
    // + 35, Min at x + 183 and Avg at x + 331.
    const int column = int((g.width() - 2 * m - name) / 3);
    painter->save();
    printPlot(painter);
    const Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
    painter->drawText(QRect(x, y, name, strip), align, m_histogram->nameText());
    painter->drawText(QRect(x + name, y, column, strip), align, m_histogram->maxText());
    painter->drawText(QRect(x + name + column, y, column, strip), align, m_histogram->minText());
    painter->drawText(QRect(x + name + 2 * column, y, column, strip), align, m_histogram->avgText());
    painter->restore();
}

PdfLineChartWidget::PdfLineChartWidget(const QRectF &bounds, int, int margin, int minimumWidth, int minimumHeight,
                                       QGraphicsItem *parent)
    : PdfLineChartWidget(new PdfLineChart, bounds, margin, minimumWidth, minimumHeight, parent)
{ }

PdfLineChartWidget::PdfLineChartWidget(PdfLineChart *chart, const QRectF &bounds, int margin, int minimumWidth,
                                       int minimumHeight, QGraphicsItem *parent)
    : PdfChartItem(chart, bounds, margin, minimumWidth, minimumHeight, parent)
    , m_lineChart(chart)
{
    setItemType(Type);
}

void PdfLineChartWidget::setLineData(const PdfLineChartData &data, const QString &toolName)
{
    m_lineChart->setData(data, toolName);
}

void PdfLineChartWidget::printItem(QPainter *painter) const
{
    const QRectF g = geometry();
    painter->save();
    printPlot(painter);
    // The heading is the name at currentIndex in toolNames, not the label text that setLineData
    // fills; with an index outside the list it is blank.
    painter->drawText(
        QRect(pdfContentX(g.x(), contentMargin()), int(g.y()), int(g.width()), PdfChartView::headerHeight()),
        Qt::AlignCenter, currentToolName());
    painter->restore();
}
