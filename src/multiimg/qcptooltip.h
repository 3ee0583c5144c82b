#pragma once

// A chart item that follows the mouse: over a point symbol of a visible graph it shows a rounded box
// with the graph's name and the point's value and unit, draws that symbol larger, turns the cursor
// into a pointing hand and emits posChanged with the point's key. It connects itself to the plot's
// mouse moves, lives on the buffered "overlay" layer and repaints only that layer. GUI thread only.

#include <qcustomplot.h>

class QCPToolTip final : public QCPAbstractItem {
    Q_OBJECT
public:
    // The plot owns the item.
    explicit QCPToolTip(QCustomPlot *parentPlot);

    // Never selectable, so clicks go through.
    double selectTest(const QPointF &pos, bool onlySelectable, QVariant *details = nullptr) const override;

    // Hit test at the pixel point p; repaint: repaint the overlay layer when the state changed.
    void updateTip(const QPoint &p, bool repaint);

    QString text() const { return m_text; }
    QCPGraph *graph() const { return m_graph; }

    QCPItemPosition *const position;

signals:
    void posChanged(int pos);

public slots:
    void handleTriggerEvent(QMouseEvent *event);

protected:
    void draw(QCPPainter *painter) override;
    virtual void drawGraphScatter(QCPPainter *painter, QCPGraph *graph, const QPointF &pixel);

private:
    void replotLayer();

    bool m_updateOnDraw = true;
    QString m_text;
    int m_textFlags = Qt::AlignLeft | Qt::AlignVCenter;
    QFont m_font;
    QColor m_textColor = Qt::white;
    QPen m_pen = QPen(Qt::NoPen);
    QBrush m_brush = QBrush(QColor(47, 47, 47));
    double m_radiusX = 6.0;
    double m_radiusY = 6.0;
    double m_offsetX = 10.0;
    double m_offsetY = 10.0;
    QMargins m_margins = QMargins(6, 6, 6, 6);
    QCPGraph *m_graph = nullptr;
    QPointF m_graphPixel;
};
