#pragma once

#include "pdf/data/pdfdatarecords.h"
#include "reportitems/pdfcomponentinfo.h"
#include "reportitems/pdfproxywidget.h"

#include <QImage>
#include <QStringList>

class PdfChartView;
class PdfHistogram;
class PdfLineChart;

// A report chart item: one chart of the tool named at currentIndex in its list of tool names. Resizable by
// its corners. GUI thread.
class PdfChartItem : public PdfProxyWidget {
    Q_OBJECT
public:
    QStringList toolNames() const { return m_toolNames; }
    void setToolNames(const QStringList &names) { m_toolNames = names; }
    int currentIndex() const { return m_currentIndex; }
    // Not checked against the list.
    void setCurrentIndex(int index) { m_currentIndex = index; }
    // Empty when the index lies outside the list.
    QString currentToolName() const;
    // The plot at its current size, scale 1.
    QImage chartImage() const;
    int contentMargin() const { return m_contentMargin; }

protected:
    PdfChartItem(PdfChartView *chart, const QRectF &bounds, int margin, int minimumWidth, int minimumHeight,
                 QGraphicsItem *parent);

    // Starts the painter's font at 14 px and draws the plot below the 40 px strip; the state is the caller's.
    void printPlot(QPainter *painter) const;

private:
    int m_contentMargin = 10;
    PdfChartView *m_chart = nullptr;
    QStringList m_toolNames;
    int m_currentIndex = 0;
};

// The histogram item (item type 1010). GUI thread.
class PdfHistogramWidget final : public PdfChartItem {
    Q_OBJECT
public:
    enum { Type = PdfComponentType::Histogram };

    // dpi is not used.
    PdfHistogramWidget(const QRectF &bounds, int dpi, int margin, int minimumWidth, int minimumHeight,
                       QGraphicsItem *parent = nullptr);
    int type() const override { return Type; }

    void setHistogramData(const PdfHistogramData &data);
    // Name, Max, Min and Avg texts joined by two spaces.
    QString summaryText() const;
    PdfHistogram *histogram() const { return m_histogram; }

    void printItem(QPainter *painter) const;

private:
    PdfHistogramWidget(PdfHistogram *chart, const QRectF &bounds, int margin, int minimumWidth, int minimumHeight,
                       QGraphicsItem *parent);

    PdfHistogram *m_histogram = nullptr;
};

// The line chart item (item type 1011). GUI thread.
class PdfLineChartWidget final : public PdfChartItem {
    Q_OBJECT
public:
    enum { Type = PdfComponentType::LineChart };

    // dpi is not used.
    PdfLineChartWidget(const QRectF &bounds, int dpi, int margin, int minimumWidth, int minimumHeight,
                       QGraphicsItem *parent = nullptr);
    int type() const override { return Type; }

    void setLineData(const PdfLineChartData &data, const QString &toolName);
    PdfLineChart *lineChart() const { return m_lineChart; }

    void printItem(QPainter *painter) const;

private:
    PdfLineChartWidget(PdfLineChart *chart, const QRectF &bounds, int margin, int minimumWidth, int minimumHeight,
                       QGraphicsItem *parent);

    PdfLineChart *m_lineChart = nullptr;
};
