#pragma once

#include "reportitems/mimgchartseries.h"
#include "reportitems/mimgpdfproxywidget.h"
#include "reportitems/pdfimageitem.h"
#include "reportitems/pdftitledtableitem.h"
#include "reportitems/pdftitleitem.h"

#include <QVector>

class ChartLegendWidget;
class MImgPdfLineChart;
class QLabel;
class QLineEdit;
class QTextEdit;

// The multi-image report title (kind 0): one centred line, 30 px until setFontSize. GUI thread.
class MImgPdfTitleWidget final : public MImgPdfProxyWidget<PdfTitleItem> {
    Q_OBJECT
public:
    enum { Type = MImgPdfTitleKind };

    // dpi is not used.
    MImgPdfTitleWidget(const QRectF &bounds, int dpi, int margin, int minimumWidth, int minimumHeight,
                       QGraphicsItem *parent = nullptr);
    int type() const override { return Type; }
};

// One picture of the multi-image report (kind 2), filling the item. GUI thread.
class MImgPdfImageWidget final : public MImgPdfProxyWidget<PdfImageItem> {
    Q_OBJECT
public:
    enum { Type = MImgPdfImageKind };

    // dpi is not used.
    MImgPdfImageWidget(const QRectF &bounds, int dpi, int margin, int minimumWidth, int minimumHeight,
                       QGraphicsItem *parent = nullptr);
    int type() const override { return Type; }

    // The picture fitted into the item, centred.
    void printItem(QPainter *painter) const;
};

// The statistics table (kind 3): the caption "统计分析数据" over a table of tool name, maximum, minimum
// and average with a shaded header row. A table split over pages shows a run of tools; toolEndIndex is
// the index just past its last tool. GUI thread.
class MImgPdfToolTableWidget final : public MImgPdfProxyWidget<PdfTitledTableItem> {
    Q_OBJECT
public:
    enum { Type = MImgPdfToolTableKind };

    // rows include the header row.
    MImgPdfToolTableWidget(const QRectF &bounds, int dpi, int margin, int &rows, int &columns, int minimumWidth,
                           int minimumHeight, QGraphicsItem *parent = nullptr);
    int type() const override { return Type; }

    int toolEndIndex() const { return m_toolEndIndex; }
    void setToolEndIndex(int index) { m_toolEndIndex = index; }
    int captionHeight() const { return titleHeight(); }

    // The shaded header row: "测温目标", "最大值", "最小值", "平均值".
    static PdfTableCells headerCells();

private:
    int m_toolEndIndex = 0;
};

// The chart item (kind 4): the caption "统计图", the legend and the chart. GUI thread.
class MImgPdfLineChartWidget final : public MImgPdfProxyWidget<PdfProxyWidget> {
    Q_OBJECT
public:
    enum { Type = MImgPdfChartKind };

    // legendCount and legendWidth fix the legend's height; dpi is not used.
    MImgPdfLineChartWidget(const QRectF &bounds, int dpi, int margin, int legendCount, int legendWidth,
                           int minimumWidth, int minimumHeight, QGraphicsItem *parent = nullptr);
    int type() const override { return Type; }

    // The chart's graphs and one legend entry per series, the legend laid out in legendWidth.
    void setCurves(const QVector<MImgChartSeries> &curves, int legendHeight, int legendWidth);
    ChartLegendWidget *legend() const { return m_legend; }
    MImgPdfLineChart *chart() const { return m_chart; }
    QString caption() const;

    // Caption, legend and the chart's pixmap, in page coordinates.
    void printItem(QPainter *painter) const;

private:
    int m_margin = 10;
    int m_legendWidth = 0;
    QLabel *m_caption = nullptr;
    ChartLegendWidget *m_legend = nullptr;
    MImgPdfLineChart *m_chart = nullptr;
};

// A note (kind 5): a read-only caption line over a text edit. GUI thread.
class MImgPdfNoteWidget final : public MImgPdfProxyWidget<PdfProxyWidget> {
    Q_OBJECT
public:
    enum { Type = MImgPdfNoteKind };

    // dpi is not used.
    MImgPdfNoteWidget(const QRectF &bounds, int dpi, int margin, int minimumWidth, int minimumHeight,
                      QGraphicsItem *parent = nullptr);
    int type() const override { return Type; }

    void setText(const QString &text);
    QString text() const;
    void setNote(const QString &text);
    QString note() const;
    // The text edit takes h − 30 under the 30 px caption.
    void setItemHeight(int h);
    QLineEdit *captionEdit() const { return m_caption; }
    QTextEdit *textEdit() const { return m_edit; }

    // Bold caption, the text edit's frame and its wrapped text, in page coordinates.
    void printItem(QPainter *painter) const;

private:
    int m_margin = 10;
    QWidget *m_container = nullptr;
    QLineEdit *m_caption = nullptr;
    QTextEdit *m_edit = nullptr;
};
