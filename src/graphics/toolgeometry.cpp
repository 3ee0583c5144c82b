/*
 * Converts between scene units and frame pixels and holds the placement rules for tools, name
 * boxes and the hover text. Every function works from its arguments alone and keeps no state.
 * Scene to frame divides by the scale and frame to scene multiplies, so both factors must be
 * non-zero. The conversions differ in whether they round, truncate or keep the fraction, so one
 * cannot stand in for another. A new point is first pulled into the image, and pointSquare then
 * confines the square around it.
 */
#include "graphics/toolgeometry.h"

#include "base/temptooltypes.h"

#include <QString>

#include <algorithm>

namespace toolgeometry {

namespace {

constexpr qreal kPullInset = 4.0;
constexpr qreal kPointHalfSide = 14.0;

// The limits themselves are left alone; only values beyond them move. For a size of 640, -3
// becomes 4, while 2 and 640 stay, and 650 becomes 636.
qreal pulled(qreal v, qreal size)
{
    if (v < 0)
        return kPullInset;
    if (v > size)
        return size - kPullInset;
    return v;
}

} // namespace

QPointF framePixel(const QPointF &scenePoint, const SceneScale &scale)
{
    return QPointF(qRound(scenePoint.x() / scale.sx), qRound(scenePoint.y() / scale.sy));
}

QRect shieldFrameRect(const QRectF &sceneRect, const SceneScale &scale)
{
    const QRectF r = sceneRect.normalized();
    // Position and size are truncated separately, so the far edge can fall short: left 3 and width
    // 5 at scale 2 give 1 and 2, covering pixels 1 and 2 although the right edge 8 maps to 4.
    return QRect(int(r.x() / scale.sx), int(r.y() / scale.sy), int(r.width() / scale.sx), int(r.height() / scale.sy));
}

QPointF toFramePixels(const QPointF &scenePoint, const SceneScale &scale)
{
    return QPointF(scenePoint.x() / scale.sx, scenePoint.y() / scale.sy);
}

QPolygonF toFramePixels(const QPolygonF &scenePolygon, const SceneScale &scale)
{
    QPolygonF out;
    out.reserve(scenePolygon.size());
    for (const QPointF &p : scenePolygon)
        out.append(toFramePixels(p, scale));
    return out;
}

QPolygonF toSceneUnits(const QPolygonF &framePolygon, const SceneScale &scale)
{
    QPolygonF out;
    out.reserve(framePolygon.size());
    for (const QPointF &p : framePolygon)
        out.append(QPointF(p.x() * scale.sx, p.y() * scale.sy));
    return out;
}

QList<QPolygonF> toSceneUnits(const QList<QPolygonF> &framePolygons, const SceneScale &scale)
{
    QList<QPolygonF> out;
    out.reserve(framePolygons.size());
    for (const QPolygonF &polygon : framePolygons)
        out.append(toSceneUnits(polygon, scale));
    return out;
}

QRectF toSceneUnits(const QRectF &frameRect, const SceneScale &scale)
{
    return QRectF(frameRect.x() * scale.sx, frameRect.y() * scale.sy, frameRect.width() * scale.sx,
                  frameRect.height() * scale.sy);
}

QPointF outlineFramePixel(const QPointF &scenePoint, const SceneScale &scale)
{
    // Scale 1 skips rounding altogether: (10.4, 7) stays as it is, while at scale 2 it becomes (5,
    // 4).
    if (scale.sx == 1.0f && scale.sy == 1.0f)
        return scenePoint;
    return framePixel(scenePoint, scale);
}

QPolygonF pullIntoImage(const QPolygonF &points, const QSizeF &imageSize)
{
    QPolygonF out;
    out.reserve(points.size());
    for (const QPointF &p : points)
        out.append(QPointF(pulled(p.x(), imageSize.width()), pulled(p.y(), imageSize.height())));
    return out;
}

QRectF pointSquare(const QPointF &p, const QRectF &bounds)
{
    // Bounds of (4, 4, 632, 472) leave centres from 18 to 622 across, so p = (5, 100) is centred
    // at (18, 100) and its square starts at (4, 86).
    const QRectF inner = bounds.adjusted(kPointHalfSide, kPointHalfSide, -kPointHalfSide, -kPointHalfSide);
    // The upper limit is applied last, so bounds narrower than 28 still give a defined result,
    // with the right or bottom limit winning; std::clamp would require ordered limits.
    const qreal x = std::min(std::max(p.x(), inner.left()), inner.right());
    const qreal y = std::min(std::max(p.y(), inner.top()), inner.bottom());
    return QRectF(x - kPointHalfSide, y - kPointHalfSide, 2 * kPointHalfSide, 2 * kPointHalfSide);
}

QRectF savedNameRect(int toolType, const QPointF &p1, const QPointF &p2)
{
    switch (toolType) {
    case ToolPoint:
    case ToolRect:
    case ToolCircle:
    case ToolOutline:
        return QRectF(p1.x(), p1.y() - kNameRectHeight, kNameRectWidth, kNameRectHeight);
    case ToolLine:
        // The box goes on the side the line does not run to. A level line counts as downward: from
        // (100, 50) to (80, 50) the box is at (89, 28).
        if (p2.y() - p1.y() >= 0)
            return QRectF(p1.x() - 11, p1.y() - kNameRectHeight, kNameRectWidth, kNameRectHeight);
        return QRectF(p1.x() - 11, p1.y(), kNameRectWidth, kNameRectHeight);
    default:
        return QRectF();
    }
}

QRectF hoverTextBox(int orientationCode, const QPointF &p)
{
    // Each offset is a gap of 10, plus the box's own extent when it lies on the negative side: -90
    // is 80 + 10 and -34 is 24 + 10. Codes 2, 3, 6 and 7 swap width and height for a view turned
    // by a quarter.
    switch (orientationCode) {
    case 0:
        return QRectF(p.x() + 10, p.y() + 10, 80, 24);
    case 1:
        return QRectF(p.x() - 90, p.y() + 10, 80, 24);
    case 2:
        return QRectF(p.x() + 10, p.y() - 90, 24, 80);
    case 3:
        return QRectF(p.x() + 10, p.y() + 10, 24, 80);
    case 4:
        return QRectF(p.x() - 90, p.y() - 34, 80, 24);
    case 5:
        return QRectF(p.x() + 10, p.y() - 34, 80, 24);
    case 6:
        return QRectF(p.x() - 34, p.y() + 10, 24, 80);
    case 7:
        return QRectF(p.x() - 34, p.y() - 90, 24, 80);
    default:
        return QRectF(0, 0, 0, 0);
    }
}

QPoint hoverPixel(const QPointF &p, const SceneScale &scale, const QSize &frameSize)
{
    // The inner maximum keeps the upper limit from becoming -1 for an empty frame, which then
    // yields 0. At scale 2 and width 640, x = 1280 rounds to 640 and is held at 639.
    const int x = qBound(0, qRound(p.x() / scale.sx), std::max(0, frameSize.width() - 1));
    const int y = qBound(0, qRound(p.y() / scale.sy), std::max(0, frameSize.height() - 1));
    return QPoint(x, y);
}

bool isOnImage(const QPoint &p, const QSizeF &imageSize)
{
    return p.x() >= 0 && p.x() <= imageSize.width() && p.y() >= 0 && p.y() <= imageSize.height();
}

ContextMenuEntries contextMenuEntries(const QString &selectedToolName)
{
    if (selectedToolName.isEmpty())
        return ContextMenuEntries::ExportOnly;
    // Only the first letter decides, and case matters, so shield and point names must keep
    // starting with S and P, and no other tool's name may.
    if (selectedToolName.startsWith(QLatin1Char('S')) || selectedToolName.startsWith(QLatin1Char('P')))
        return ContextMenuEntries::DeleteOnly;
    return ContextMenuEntries::DeleteAndExport;
}

} // namespace toolgeometry
