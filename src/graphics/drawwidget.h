#pragma once

#include <QColor>
#include <QCursor>
#include <QPen>
#include <QPixmap>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QWidget>

#include <optional>

// Transparent overlay laid over the image view's viewport on which new tools are drawn. While a draw type
// (a tool kind, or -1 for none) is set it takes the mouse: it rubber-bands lines, rectangles and ellipses,
// collects free-hand strokes for doodles (10) and smart outlines (5), and hands the finished stroke to the
// view by sendToolPos, in its own coordinates. Strokes start only inside the image rectangle and are clamped
// to it. Wheel turns become zoom steps. GUI thread.
class DrawWidget final : public QWidget {
    Q_OBJECT
public:
    explicit DrawWidget(QWidget *parent = nullptr);

    int drawType() const { return m_drawType; }
    // Starts a new drawing mode and abandons a stroke under way; picks the pen and the cursor of the type.
    void setDrawType(int type);
    QRectF imageRect() const { return m_imageRect; }
    // The image's corners in overlay coordinates; also starts a fresh canvas of the overlay's current size.
    void setImageRect(const QPoint &topLeft, const QPoint &bottomRight);
    // Strokes are 2 × zoomX wide, as wide on screen as the tools' 2-unit lines; zoomY is not used.
    void setPenWidth(double zoomX, double zoomY);
    // The doodle colour; the view calls setDrawType(10) after it.
    void setPenColor(const QColor &color);

signals:
    // A finished stroke: the points in overlay coordinates; penColor is the doodle colour for types 5 and 10
    // and white otherwise.
    void sendToolPos(int type, const QPolygonF &polygon, const QColor &penColor);
    // A wheel turn at pos; upFlag is true for a turn away from the user and for a turn under half a degree.
    void scrollStep(bool upFlag, const QPoint &pos);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QPointF clampedToImage(const QPoint &pos) const;
    // Adds the segment walked since the last repaint to the canvas of free strokes.
    void extendCanvasStroke();

    QPen m_pen;
    bool m_pressed = false;
    bool m_moved = false;
    int m_drawType = -1;
    QPolygonF m_points;
    QPointF m_startPoint;
    std::optional<QPointF> m_currentPoint; // empty until the stroke under way has moved
    QRectF m_imageRect;
    QPixmap m_canvas;
    QColor m_doodleColor;
    QCursor m_outlineCursor;
};
