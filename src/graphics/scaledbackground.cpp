/*
 * Caches one resized copy keyed by the two factors that made it; a new picture empties the cache,
 * and the next request refills it.
 */
#include "graphics/scaledbackground.h"

void ScaledBackground::setImage(const QImage &image)
{
    m_image = image.convertToFormat(QImage::Format_RGB32);
    m_scaled = QImage();
    // NaN compares unequal to every number, so no requested factor can match the dropped copy's
    // key.
    m_scaleX = std::numeric_limits<double>::quiet_NaN();
    m_scaleY = std::numeric_limits<double>::quiet_NaN();
}

const QImage &ScaledBackground::scaledFor(double a, double b)
{
    if (m_scaled.isNull() || a != m_scaleX || b != m_scaleY) {
        m_scaled = m_image.scaled(int(m_image.width() * a), int(m_image.height() * b), Qt::IgnoreAspectRatio,
                                  Qt::SmoothTransformation);
        m_scaleX = a;
        m_scaleY = b;
    }
    return m_scaled;
}
