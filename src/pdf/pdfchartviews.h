#pragma once

#include "pdf/data/pdfdatarecords.h"

#include <QPixmap>
#include <QSharedPointer>
#include <QWidget>

class QCPAxisTickerText;
class QCPBars;
class QCPGraph;
class QCustomPlot;
class QHBoxLayout;
class QLabel;
class PdfPlot;

// The inner widget of a report chart item: a 40 px strip of labels above a disabled plot drawn in the
// report's look. GUI thread.
class PdfChartView : public QWidget {
    Q_OBJECT
public:
    QString nameText() const;
    // The plot rendered at its own size, scale 1.
    QPixmap plotPixmap() const;
    QCustomPlot *plot() const;
    static int headerHeight() { return 40; }
    static int nameWidth() { return 35; }

protected:
    PdfChartView(const QSize &nameLabelSize, QWidget *parent);

    QLabel *nameLabel() const { return m_nameLabel; }
    // A label of the strip after the name, 36 px high.
    QLabel *addStripLabel();
    // Lays the plot out for its new data and paints it again.
    void refreshPlot();

private:
    QHBoxLayout *m_stripLayout = nullptr;
    QLabel *m_nameLabel = nullptr;
    PdfPlot *m_plot = nullptr;
};

// Percent of a tool's sampled points per temperature bin, with the tool's name and figures above.
class PdfHistogram final : public PdfChartView {
    Q_OBJECT
public:
    explicit PdfHistogram(QWidget *parent = nullptr);

    void setData(const PdfHistogramData &data);
    PdfHistogramData data() const { return m_data; }
    QString maxText() const;
    QString minText() const;
    QString avgText() const;
    QCPBars *bars() const { return m_bars; }
    QSharedPointer<QCPAxisTickerText> ticker() const { return m_ticker; }

private:
    QLabel *m_maxLabel = nullptr;
    QLabel *m_minLabel = nullptr;
    QLabel *m_avgLabel = nullptr;
    QCPBars *m_bars = nullptr;
    QSharedPointer<QCPAxisTickerText> m_ticker;
    PdfHistogramData m_data;
};

// A tool's sampled temperatures in sample order, as a line with a dot per point.
class PdfLineChart final : public PdfChartView {
    Q_OBJECT
public:
    explicit PdfLineChart(QWidget *parent = nullptr);

    void setData(const PdfLineChartData &chartData, const QString &toolName);
    QCPGraph *graph() const { return m_graph; }

private:
    QCPGraph *m_graph = nullptr;
};
