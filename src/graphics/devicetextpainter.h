#pragma once

#include <QRectF>

class QPainter;
class QTransform;

// The zoom factor of a transform: the largest absolute value among its four linear entries, so that
// views turned by a quarter turn count too.
double transformZoom(const QTransform &transform);

// Switches a painter from scene to device coordinates for its lifetime, so that text keeps its size on
// screen whatever the zoom: the transform is reset and the font's pixel size becomes 14 × the zoom factor.
// The painter's state is restored on destruction. GUI thread.
class DeviceTextPainter final {
public:
    DeviceTextPainter(QPainter &painter, const QRectF &sceneRect);
    ~DeviceTextPainter();
    DeviceTextPainter(const DeviceTextPainter &) = delete;
    DeviceTextPainter &operator=(const DeviceTextPainter &) = delete;

    // The scene rectangle mapped to device coordinates.
    QRectF deviceRect() const { return m_deviceRect; }
    double zoom() const { return m_zoom; }

private:
    QPainter &m_painter;
    QRectF m_deviceRect;
    double m_zoom = 1.0;
};
