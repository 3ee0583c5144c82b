#pragma once

// The trend chart of the multi-image statistics page: one line with point symbols per series over
// the photos 1 .. n, a white tracer line and the hover list at the photo under the pointer, and the
// chart tooltip. The line and the list are child widgets over the plot, so hovering never replots.
// GUI thread only.

#include "reportitems/mimgchartseries.h"

#include <QObject>
#include <QVector>

class MimgHoverListWidget;
class QCPToolTip;
class QCPUnitGraph;
class QCustomPlot;
class QFont;
class QMouseEvent;
class QString;
class QVBoxLayout;
class QWidget;

class MImgTrendChart final : public QObject {
    Q_OBJECT
public:
    // The plot becomes a child of page at index 1 of layout, with stretch 1.
    MImgTrendChart(QWidget *page, QVBoxLayout *layout);

    // One graph per series; x 0 .. photoCount + 1, y around the series' statistics; every series
    // shown and no photo hovered afterwards.
    void refresh(const QVector<MImgChartSeries> &series, int photoCount, int unit);
    // Rows outside the graphs are ignored.
    void setSeriesVisible(int row, bool visible);
    void renameGraph(int row, const QString &name);
    // Tick labels of both axes and the value axis label.
    void setFont(const QFont &font);

    void handleChartMouseMove(QMouseEvent *event);

    QCustomPlot *plot() const { return m_plot; }
    QWidget *hoverLine() const { return m_hoverLine; }
    MimgHoverListWidget *hoverList() const { return m_hoverList; }
    QCPToolTip *toolTip() const { return m_toolTip; }
    const QVector<QCPUnitGraph *> &graphs() const { return m_graphs; }
    int hoverIndex() const { return m_hoverIndex; }

signals:
    // The photo number under the pointer, -1 when none: the page selects it in its views.
    void photoHovered(int pos);

private:
    void hideHover();
    // Line and list hidden, no photo hovered.
    void leaveData();
    void showHover();

    QCustomPlot *m_plot = nullptr;
    QWidget *m_hoverLine = nullptr;
    MimgHoverListWidget *m_hoverList = nullptr;
    QCPToolTip *m_toolTip = nullptr;
    QVector<QCPUnitGraph *> m_graphs;
    int m_hoverIndex = -1;
};
