#pragma once

// The image view's background picture and its copy scaled for the current zoom, made once per
// picture and per zoom step so that repaints in between only draw it. GUI thread only.

#include <QImage>

#include <limits>

class ScaledBackground final {
public:
    // Keeps the picture as 32-bit RGB and drops the scaled copy.
    void setImage(const QImage &image);
    const QImage &image() const { return m_image; }
    bool isNull() const { return m_image.isNull(); }
    // The picture scaled to (int(width × a), int(height × b)), smoothly and ignoring the aspect
    // ratio; scaled again only when a or b differ from the last call.
    const QImage &scaledFor(double a, double b);

private:
    QImage m_image;
    QImage m_scaled;
    double m_scaleX = std::numeric_limits<double>::quiet_NaN();
    double m_scaleY = std::numeric_limits<double>::quiet_NaN();
};
