/*
 * Maps the scene rectangle through the painter's transform before resetting it, so that text can
 * be laid out in device pixels.
 */
#include "graphics/devicetextpainter.h"

#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kTextPixelsAtZoom1 = 14.0;

} // namespace

double transformZoom(const QTransform &transform)
{
    // At zoom 2 a quarter turn leaves m11 and m22 at 0 and m12 and m21 at ±2, so the result is
    // still 2.
    return std::max(
        { std::abs(transform.m11()), std::abs(transform.m12()), std::abs(transform.m21()), std::abs(transform.m22()) });
}

DeviceTextPainter::DeviceTextPainter(QPainter &painter, const QRectF &sceneRect)
    : m_painter(painter)
{
    const QTransform transform = painter.transform();
    m_deviceRect = transform.mapRect(sceneRect);
    m_zoom = transformZoom(transform);
    painter.save();
    painter.resetTransform();
    QFont font = painter.font();
    font.setPixelSize(int(kTextPixelsAtZoom1 * m_zoom));
    painter.setFont(font);
}

DeviceTextPainter::~DeviceTextPainter()
{
    m_painter.restore();
}
