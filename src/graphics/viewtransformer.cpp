/*
 * Mirrors, scales and zooms a graphics view by rewriting the linear entries of its transform.
 * Flips, resets and whole-transform sets go through store, so the stored entries match the view at
 * those moments; setScale and zoomStep start from the view's live transform and leave the stored
 * entries alone. Both work on the pair picked by scaleEntries, whose signs carry the flips, and
 * record the signed pair as the scale factors.
 */
#include "graphics/viewtransformer.h"

#include <QGraphicsView>
#include <QScrollBar>

#include <cmath>

namespace {

constexpr double kZoomStep = 0.1;
constexpr double kMinZoom = 0.5;

bool isQuarterTurn(const QTransform &t)
{
    return t.m12() != 0 && t.m21() != 0;
}

// The entries that carry the scale: (m12, m21) under a quarter turn, else (m11, m22).
std::optional<QPointF> scaleEntries(const QTransform &t)
{
    if (isQuarterTurn(t))
        return QPointF(t.m12(), t.m21());
    if (t.m11() != 0 && t.m22() != 0)
        return QPointF(t.m11(), t.m22());
    return std::nullopt;
}

// In both cases cx scales the scene's x axis and cy its y axis, because m11 and m12 say where a
// unit step along scene x ends up.
QTransform withScaleEntries(const QTransform &t, double cx, double cy)
{
    if (isQuarterTurn(t))
        return QTransform(t.m11(), cx, t.m13(), cy, t.m22(), t.m23(), t.m31(), t.m32(), t.m33());
    return QTransform(cx, t.m12(), t.m13(), t.m21(), cy, t.m23(), t.m31(), t.m32(), t.m33());
}

double signedAs(double value, double sign)
{
    return sign < 0 ? -value : value;
}

double stepped(double c, bool isAmplify)
{
    // A negative factor grows by subtraction: -1 amplified becomes -1.1 and shrunk becomes -0.9,
    // so the flip survives the step.
    const bool grow = isAmplify == (c >= 0);
    return grow ? c + kZoomStep : c - kZoomStep;
}

} // namespace

ViewTransformer::ViewTransformer(QGraphicsView &view, double maxZoom)
    : m_view(view)
    , m_maxZoom(maxZoom)
{ }

void ViewTransformer::store(const QTransform &transform)
{
    m_m11 = transform.m11();
    m_m12 = transform.m12();
    m_m21 = transform.m21();
    m_m22 = transform.m22();
}

// The mirror is applied to the scene before the existing turn and zoom.
void ViewTransformer::applyFlip(const QTransform &mirror)
{
    const QTransform t = mirror * m_view.transform();
    store(t);
    m_view.setTransform(t);
}

void ViewTransformer::flipHorizontal()
{
    // With stored entries (0, 1, -1, 0) the scene's y axis runs along the screen's x axis, so
    // mirroring scene y gives (0, 1, 1, 0), a left-right flip on screen.
    const bool quarter = m_m11 == 0 && m_m22 == 0;
    applyFlip(quarter ? QTransform::fromScale(1, -1) : QTransform::fromScale(-1, 1));
}

void ViewTransformer::flipVertical()
{
    const bool quarter = m_m11 == 0 && m_m22 == 0;
    applyFlip(quarter ? QTransform::fromScale(-1, 1) : QTransform::fromScale(1, -1));
}

void ViewTransformer::resetTransform()
{
    store(QTransform());
    m_view.setTransform(QTransform());
}

void ViewTransformer::setImageTransform(const QTransform &transform)
{
    store(transform);
    m_view.setTransform(transform);
}

ViewTransformer::ScaleResult ViewTransformer::setScale(double sx, double sy)
{
    const QTransform t = m_view.transform();
    const QPointF c = scaleEntries(t).value_or(QPointF(1, 1));
    ScaleResult result { signedAs(sx, c.x()), signedAs(sy, c.y()), false };
    m_scaleX = result.sx;
    m_scaleY = result.sy;
    if (c.x() == result.sx && c.y() == result.sy)
        return result;
    m_view.setTransform(withScaleEntries(t, result.sx, result.sy));
    result.changed = true;
    return result;
}

std::optional<QPointF> ViewTransformer::zoomStep(bool isAmplify, const QPoint &mousePos)
{
    if (!m_zoomEnabled)
        return std::nullopt;
    const QPointF p = m_view.mapToScene(mousePos);
    const QTransform t = m_view.transform();
    const std::optional<QPointF> c = scaleEntries(t);
    if (!c)
        return std::nullopt;
    const double cx = stepped(c->x(), isAmplify);
    const double cy = stepped(c->y(), isAmplify);
    // The limit is checked just in the direction of the step, so a fit scale of 0.3 can still step
    // up to 0.4.
    if (isAmplify ? (std::abs(cx) > m_maxZoom || std::abs(cy) > m_maxZoom)
                  : (std::abs(cx) < kMinZoom || std::abs(cy) < kMinZoom))
        return std::nullopt;
    const QTransform zoomed = withScaleEntries(t, cx, cy);
    m_view.setTransform(zoomed);
    m_scaleX = cx;
    m_scaleY = cy;
    // The scene point's position in the transformed scene, where the scroll values count from.
    const QPointF mapped = QTransform(zoomed.m11(), zoomed.m12(), zoomed.m21(), zoomed.m22(), 0, 0).map(p);
    // Set after the transform, because the view derives its scroll ranges from it and a scroll bar
    // clamps to its range. Scene point (100, 50) at scale 1.1 with the mouse at (40, 20) gives 70
    // and 35.
    m_view.horizontalScrollBar()->setValue(int(mapped.x() - mousePos.x()));
    m_view.verticalScrollBar()->setValue(int(mapped.y() - mousePos.y()));
    return QPointF(cx, cy);
}
