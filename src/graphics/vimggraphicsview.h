#pragma once

// The visible-light picture beside the thermal view, with the same flips and a zoom of its own
// from the wheel (within [0.5, 2.5]). In focus-adjust mode a press reports its scene point. GUI
// thread only.

#include "graphics/scaledbackground.h"
#include "graphics/viewtransformer.h"

#include <QGraphicsView>
#include <QPoint>
#include <QTransform>

class QGraphicsScene;

class VImgGraphicsView final : public QGraphicsView {
    Q_OBJECT
public:
    explicit VImgGraphicsView(QWidget *parent = nullptr);

    // The scene rectangle becomes the picture's; the next paint scales it again.
    void setImage(const QImage &img);
    void flipHorizontal() { m_transformer.flipHorizontal(); }
    void flipVertical() { m_transformer.flipVertical(); }
    // Identity, scale factors (1, 1).
    void resetTransform();
    // The scale factors become the transform's scale entries where it has them.
    void setImageTransform(const QTransform &transform);
    void setScale(double sx, double sy) { m_transformer.setScale(sx, sy); }
    void setZoomEnabled(bool enabled) { m_transformer.setZoomEnabled(enabled); }
    void setFocusAdjustMode(bool on) { m_focusAdjustMode = on; }
    bool isFocusAdjustMode() const { return m_focusAdjustMode; }
    double scaleX() const { return m_transformer.scaleX(); }
    double scaleY() const { return m_transformer.scaleY(); }

signals:
    // A focus-adjust press, in scene units, wherever it lies.
    void sendMousePos(QPoint point);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void drawBackground(QPainter *painter, const QRectF &rect) override;

private:
    QGraphicsScene *m_scene = nullptr; // child object
    ScaledBackground m_picture;
    ViewTransformer m_transformer { *this, 2.5 };
    bool m_focusAdjustMode = false;
};
