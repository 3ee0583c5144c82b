#include "colorpalette/outlinedtext.h"

#include <QHash>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

constexpr int kMaxCachedTexts = 512;
// Baselines further out than this are drawn directly.
constexpr double kCoordinateLimit = 1 << 20;

void paintDirectly(QPainter &painter, const QFont &font, const QPointF &baselineStart, const QString &text,
                   const QColor &outline)
{
    QPainterPath path;
    path.addText(baselineStart, font, text);
    painter.strokePath(path, QPen(outline, 2));
    painter.fillPath(path, Qt::white);
}

// Blending premultiplied layers over the target repeats the raster engine's own span blending only for
// antialiased source-over painting without clip, opacity or device pixel ratio. Quarter turns, mirrors
// and scales keep the rasterised text the same wherever it is placed; shears and free rotations do not
// quite.
bool layersReproducePainting(const QPainter &painter)
{
    const QPaintEngine *engine = painter.paintEngine();
    const QTransform &m = painter.deviceTransform();
    const bool axisAligned = m.isAffine() && ((m.m12() == 0 && m.m21() == 0) || (m.m11() == 0 && m.m22() == 0));
    return engine && engine->type() == QPaintEngine::Raster && painter.device()->devicePixelRatioF() == 1.0
        && painter.testRenderHint(QPainter::Antialiasing)
        && painter.compositionMode() == QPainter::CompositionMode_SourceOver && painter.opacity() == 1.0
        && !painter.hasClipping() && axisAligned;
}

struct LayerKey {
    QString text;
    QString font;
    QRgb outline;
    // The painter's linear part and the baseline's offset within its device pixel.
    double m11, m12, m21, m22, dx, dy;

    bool operator==(const LayerKey &o) const
    {
        return text == o.text && font == o.font && outline == o.outline && m11 == o.m11 && m12 == o.m12 && m21 == o.m21
            && m22 == o.m22 && dx == o.dx && dy == o.dy;
    }
};

uint qHash(const LayerKey &key, uint seed = 0)
{
    const auto combine = [&seed](uint h) { seed ^= h + 0x9e3779b9U + (seed << 6) + (seed >> 2); };
    for (double v : { key.m11, key.m12, key.m21, key.m22, key.dx, key.dy })
        combine(::qHash(v));
    combine(::qHash(key.text));
    combine(::qHash(key.font));
    combine(::qHash(key.outline));
    return seed;
}

// The stroke above the fill, premultiplied, in one image whose top-left lies `offset` from the
// baseline's pixel.
struct Layers {
    QImage image;
    QPoint offset;

    QRect stroke() const { return QRect(0, 0, image.width(), image.height() / 2); }
    QRect fill() const { return stroke().translated(0, image.height() / 2); }
};

Layers rasterise(const LayerKey &key, const QFont &font, const QColor &outline)
{
    QPainterPath path;
    path.addText(QPointF(), font, key.text);
    const QTransform placement(key.m11, key.m12, key.m21, key.m22, key.dx, key.dy);
    // The stroke reaches 1 pixel beyond the outline, its antialiasing one more.
    const QRect bounds = placement.mapRect(path.controlPointRect()).toAlignedRect().adjusted(-3, -3, 3, 3);
    Layers layers { QImage(bounds.width(), 2 * bounds.height(), QImage::Format_ARGB32_Premultiplied),
                    bounds.topLeft() };
    layers.image.fill(Qt::transparent);
    const QTransform toImage = placement * QTransform::fromTranslate(-bounds.x(), -bounds.y());
    QPainter painter(&layers.image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setTransform(toImage);
    painter.strokePath(path, QPen(outline, 2));
    painter.setTransform(toImage * QTransform::fromTranslate(0, bounds.height()));
    painter.fillPath(path, Qt::white);
    return layers;
}

const Layers &cachedLayers(const LayerKey &key, const QFont &font, const QColor &outline)
{
    thread_local QHash<LayerKey, Layers> cache;
    auto found = cache.find(key);
    if (found == cache.end()) {
        if (cache.size() >= kMaxCachedTexts)
            cache.clear();
        found = cache.insert(key, rasterise(key, font, outline));
    }
    return found.value();
}

} // namespace

void drawOutlinedText(QPainter &painter, const QFont &font, const QPointF &baselineStart, const QString &text,
                      const QColor &outline)
{
    const QTransform device = painter.deviceTransform();
    const QPointF at = device.map(baselineStart);
    if (!layersReproducePainting(painter) || !(std::abs(at.x()) < kCoordinateLimit)
        || !(std::abs(at.y()) < kCoordinateLimit)) {
        paintDirectly(painter, font, baselineStart, text, outline);
        return;
    }
    const QPoint pixel(int(std::floor(at.x())), int(std::floor(at.y())));
    const LayerKey key { text,         font.key(),   outline.rgba(),     device.m11(),      device.m12(),
                         device.m21(), device.m22(), at.x() - pixel.x(), at.y() - pixel.y() };
    const Layers &layers = cachedLayers(key, font, outline);
    const QRect placed(pixel + layers.offset, layers.stroke().size());
    // The rasteriser clips partly visible text to other edge pixels than a blended layer would give.
    if (!QRect(0, 0, painter.device()->width(), painter.device()->height()).contains(placed)) {
        paintDirectly(painter, font, baselineStart, text, outline);
        return;
    }
    painter.save();
    painter.setViewTransformEnabled(false);
    painter.setWorldTransform(QTransform());
    painter.drawImage(placed.topLeft(), layers.image, layers.stroke());
    painter.drawImage(placed.topLeft(), layers.image, layers.fill());
    painter.restore();
}
