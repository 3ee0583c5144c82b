#pragma once

#include "reportitems/mimgchartseries.h"

#include <QColor>
#include <QList>
#include <QPixmap>
#include <QString>
#include <QVector>
#include <QWidget>

class QCustomPlot;
class PdfPlot;

// One entry of the multi-image report chart's legend.
struct ChartLegendItem {
    QColor colour;
    QString name;
};

// The legend strip of the multi-image report chart: a colour sample and a name per entry in cells of
// 120 × 30 px, line after line. Paints the same on screen and on a printer painter. GUI thread.
class ChartLegendWidget final : public QWidget {
    Q_OBJECT
public:
    explicit ChartLegendWidget(QWidget *parent = nullptr);

    void setLegendItems(const QList<ChartLegendItem> &items);
    // The width paintEvent lays the entries out in; 0 (the default) means the widget's width.
    void setLayoutWidth(int width) { m_layoutWidth = width; }

    // 10 + 30 × the lines count entries take at that width; width at least 130.
    static int legendHeight(int width, int count);
    // The entries inside rect shrunk by 5; an entry that would cross the right edge starts a new line.
    void drawLegend(QPainter *painter, const QRectF &rect) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<ChartLegendItem> m_items;
    int m_layoutWidth = 0;
};

// The multi-image report's line chart in the report look, disabled for input. GUI thread.
class MImgPdfLineChart final : public QWidget {
    Q_OBJECT
public:
    explicit MImgPdfLineChart(QWidget *parent = nullptr);

    // One graph per series; y from the lowest minimum − 5 to the highest maximum + 5, x from 0 to the last
    // series' point count + 1. Call once.
    void setCurves(const QVector<MImgChartSeries> &series);
    // The plot at its current size, scale 1.
    QPixmap toPixmap() const;
    QCustomPlot *plot() const;

private:
    PdfPlot *m_plot = nullptr;
};
