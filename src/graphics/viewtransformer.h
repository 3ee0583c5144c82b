#pragma once

// The orientation and zoom of a QGraphicsView: the linear part of its transform as last flipped,
// reset or set (the stored orientation), the zoom scale factors signed by the flips, and the zoom
// step within limits. Shared by the thermal and the visible-light views, which add their own
// re-layout and signals. GUI thread only.

#include <QPoint>
#include <QPointF>
#include <QTransform>

#include <optional>

class QGraphicsView;

class ViewTransformer final {
public:
    // maxZoom: the largest magnitude a zoom step may reach; the smallest is 0.5.
    ViewTransformer(QGraphicsView &view, double maxZoom);

    // Mirror what the user sees: under a quarter turn the scene axis that is mirrored is exchanged.
    void flipHorizontal();
    void flipVertical();
    // Identity stored and applied.
    void resetTransform();
    // Stores the transform's linear entries and applies it.
    void setImageTransform(const QTransform &transform);

    // The stored entries (m11, m12, m21, m22) without translation.
    QTransform storedOrientation() const { return QTransform(m_m11, m_m12, m_m21, m_m22, 0, 0); }
    // The stored entries are exactly (1, 0, 0, 1).
    bool isUnrotated() const { return m_m11 == 1 && m_m12 == 0 && m_m21 == 0 && m_m22 == 1; }

    double scaleX() const { return m_scaleX; }
    double scaleY() const { return m_scaleY; }
    void setScaleFactors(double sx, double sy)
    {
        m_scaleX = sx;
        m_scaleY = sy;
    }

    // Fit scale with the flip signs of the current transform: the scale factors become the signed
    // values, which are returned; the transform changes unless both axes already have them.
    struct ScaleResult {
        double sx = 1;
        double sy = 1;
        bool changed = false;
    };
    ScaleResult setScale(double sx, double sy);

    bool isZoomEnabled() const { return m_zoomEnabled; }
    void setZoomEnabled(bool enabled) { m_zoomEnabled = enabled; }
    // One step of 0.1 in magnitude about the viewport point, the scene point under it kept there
    // (scroll values truncated). Empty when zoom is off, the transform has no scale entries or the
    // step would leave [0.5, maxZoom]; otherwise the new signed scale factors.
    std::optional<QPointF> zoomStep(bool isAmplify, const QPoint &mousePos);

private:
    void store(const QTransform &transform);
    void applyFlip(const QTransform &mirror);

    QGraphicsView &m_view;
    double m_maxZoom;
    double m_m11 = 1;
    double m_m12 = 0;
    double m_m21 = 0;
    double m_m22 = 1;
    double m_scaleX = 1;
    double m_scaleY = 1;
    bool m_zoomEnabled = true;
};
