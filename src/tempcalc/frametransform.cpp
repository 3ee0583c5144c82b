/*
 * Resamples a frame by walking the destination and asking the inverse transform for each source
 * pixel, so no destination value is left unset.
 */
#include "tempcalc/frametransform.h"

#include <QRect>
#include <QSize>
#include <QTransform>

QSize transformIntBuffer(const qint32 *src, int width, int height, const QTransform &transform, QVector<qint32> &dest)
{
    // Cleared before src is read, so src must not point into dest's storage; a rejected input
    // leaves dest empty.
    dest.clear();
    const QTransform affine(transform.m11(), transform.m12(), transform.m21(), transform.m22(), transform.dx(),
                            transform.dy());
    bool invertible = false;
    const QTransform inverse = affine.inverted(&invertible);
    if (width <= 0 || height <= 0 || !invertible)
        return QSize();
    const QRect mapped = affine.mapRect(QRect(0, 0, width - 1, height - 1));
    // The mapped rectangle spans one less than the pixels: 4 x 3 turned a quarter maps to 2 x 3,
    // giving 3 x 4.
    const QSize size(mapped.width() + 1, mapped.height() + 1);
    dest.resize(size.width() * size.height());
    qint32 *out = dest.data();
    for (int j = 0; j < size.height(); ++j) {
        for (int k = 0; k < size.width(); ++k) {
            const QPoint source = inverse.map(QPoint(mapped.x() + k, mapped.y() + j));
            const bool inside = source.x() >= 0 && source.y() >= 0 && source.x() < width && source.y() < height;
            *out++ = inside ? src[qint64(source.y()) * width + source.x()] : 0;
        }
    }
    return size;
}
