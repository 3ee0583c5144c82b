/*
 * Turns a polyline into a list of pixels and feeds the frame's values at those pixels to an
 * accumulator. The segments are rasterized one after another into one list, pixels outside the
 * frame are dropped, and the rest become samples in path order. Joining the segments relies on
 * whole-number vertices, which truncatedVertices produces.
 */
#include "tempcalc/toolstatsinternal.h"

#include <QPoint>
#include <QVector>

namespace ToolStats {

namespace {

int roundHalfUp(float v)
{
    // Halves go up for either sign: 2.5 gives 3 and -0.5 gives 0, where std::round would give -1.
    return static_cast<int>(std::floor(v + 0.5f));
}

void rasterizeSegment(const QPointF &p0, const QPointF &p1, QVector<QPoint> &pixels)
{
    const int sx = truncated(p0.x());
    const int sy = truncated(p0.y());
    if (p0.x() == p1.x() && p0.y() == p1.y()) {
        pixels.append(QPoint(sx, sy));
        return;
    }
    const int dx = truncated(p1.x() - p0.x());
    const int dy = truncated(p1.y() - p0.y());
    if (dx == 0 && dy == 0) {
        pixels.append(QPoint(sx, sy));
        return;
    }
    const int adx = std::abs(dx);
    const int ady = std::abs(dy);
    const float k = float(ady) / float(adx);
    // Stepping along the longer axis leaves no gaps. From (0, 0) to (4, 2) k is 0.5 and the y
    // values are 0, 1, 1, 2, 2.
    if (adx > ady) {
        for (int i = 0; i <= adx; ++i) {
            const float offset = float(i) * k;
            pixels.append(QPoint(dx > 0 ? sx + i : sx - i, roundHalfUp(dy > 0 ? sy + offset : sy - offset)));
        }
    } else {
        for (int i = 0; i <= ady; ++i) {
            // For a vertical segment k is infinite, so the offset is 0 and x stays put. The case
            // of both deltas being zero has already returned.
            const float offset = float(i) / k;
            pixels.append(QPoint(roundHalfUp(dx > 0 ? sx + offset : sx - offset), dy > 0 ? sy + i : sy - i));
        }
    }
}

// Pixels of a polyline, each joint listed once.
QVector<QPoint> polylinePixels(const QPolygonF &vertices)
{
    QVector<QPoint> pixels;
    if (vertices.isEmpty())
        return pixels;
    rasterizeSegment(vertices.at(0), vertices.size() > 1 ? vertices.at(1) : vertices.at(0), pixels);
    for (int i = 2; i < vertices.size(); ++i) {
        // The next segment begins with the pixel the previous one ended on. Each call appends at
        // least one pixel, so the list is not empty here.
        pixels.removeLast();
        rasterizeSegment(vertices.at(i - 1), vertices.at(i), pixels);
    }
    return pixels;
}

} // namespace

QPolygonF truncatedVertices(const QPolygonF &polygon)
{
    QPolygonF vertices;
    vertices.reserve(polygon.size());
    for (const QPointF &p : polygon)
        vertices.append(QPointF(truncated(p.x()), truncated(p.y())));
    return vertices;
}

template<typename Map>
void accumulateLine(const FrameView &frame, const QPolygonF &vertices, const Map &map, Accumulator &acc)
{
    QVector<QPoint> pixels = polylinePixels(vertices);
    // Must come before index(), which does no bounds check, and before the sample count is
    // announced.
    pixels.erase(std::remove_if(pixels.begin(), pixels.end(),
                                [&frame](const QPoint &p) { return !frame.contains(p.x(), p.y()); }),
                 pixels.end());
    acc.beginSamples(pixels.size());
    for (const QPoint &p : qAsConst(pixels)) {
        const qint64 i = frame.index(p.x(), p.y());
        // A shielded pixel still takes up a sample, so the number written matches the number
        // announced.
        if (frame.shielded(i))
            acc.skip(p.x(), p.y());
        else
            acc.add(p.x(), p.y(), map(frame.values[i]));
    }
}

// The template body is visible only in this file, so each pixel map needs its own instantiation
// here.
template void accumulateLine(const FrameView &, const QPolygonF &, const AsIs &, Accumulator &);
template void accumulateLine(const FrameView &, const QPolygonF &, const Corrected &, Accumulator &);

} // namespace ToolStats
