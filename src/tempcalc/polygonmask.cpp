/*
 * Turns a free outline into one flag per pixel of its clipped box. buildOutlineMask clips the box,
 * allocates the flags, cuts them into slices and gives each slice to a worker, which either tests
 * pixel by pixel or sorts the edge crossings of a row and sweeps along it. Both workers take their
 * edges from forEachEdge and their geometry from Crossing, which keeps their results equal. They
 * share the mask without a lock because the slices do not overlap.
 */
#include "tempcalc/polygonmask.h"

#include <QFuture>
#include <QPointF>
#include <QSize>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr qint64 kFlagEdgesPerTask = 32627718;

// Calls visit(a, b) for every edge of the polygon that the containment test looks at: the
// consecutive vertex pairs, then the closing edge unless the last vertex equals the first
// (the toolkit's fuzzy point equality).
template<typename Visit> void forEachEdge(const QPolygonF &polygon, Visit visit)
{
    const int n = polygon.size();
    for (int i = 1; i < n; ++i)
        visit(polygon.at(i - 1), polygon.at(i));
    if (n > 0 && polygon.last() != polygon.first())
        visit(polygon.last(), polygon.first());
}

// An edge that is not horizontal, with its lower-y end (xa, ya) and upper-y end (xb, yb);
// rising tells whether y grows along the edge's direction.
struct Crossing {
    bool valid = false;
    qreal xa = 0, ya = 0, xb = 0, yb = 0;
    bool rising = false;

    Crossing(const QPointF &from, const QPointF &to)
    {
        // Horizontal edges stay invalid: x() would divide by zero for them, and their neighbours
        // decide the crossings at that y.
        if (from.y() == to.y())
            return;
        valid = true;
        rising = to.y() > from.y();
        const QPointF &low = rising ? from : to;
        const QPointF &high = rising ? to : from;
        xa = low.x();
        ya = low.y();
        xb = high.x();
        yb = high.y();
    }

    // Half open in y, so a vertex shared by two rising edges counts once: of edges over y 0..5 and
    // 5..9, only the second spans 5.
    bool spans(qreal py) const { return valid && ya <= py && py < yb; }
    // The point (px, py) with spans(py) crosses the edge when px >= x(py).
    qreal x(qreal py) const { return xa + (xb - xa) / (yb - ya) * (py - ya); }
};

// Even-odd fill of the flags [first, end) of one row, from the polygon's crossings at py.
void fillRowSpan(const QPolygonF &polygon, qreal py, qreal left, int rowStart, int first, int end, bool *mask,
                 std::vector<qreal> &crossings)
{
    // Keeps its capacity, so one buffer serves all rows and polygons of a job.
    crossings.clear();
    forEachEdge(polygon, [&](const QPointF &a, const QPointF &b) {
        const Crossing edge(a, b);
        if (edge.spans(py)) {
            const qreal x = edge.x(py);
            // A NaN would break the ordering std::sort depends on. The pixel test ignores such a
            // crossing too, as px >= NaN is false.
            if (!std::isnan(x))
                crossings.push_back(x);
        }
    });
    if (crossings.empty())
        return;
    std::sort(crossings.begin(), crossings.end());
    std::size_t passed = 0;
    // px grows along the row, so passed only moves forward. With crossings at 2 and 5, pixels 2, 3
    // and 4 have passed one and are set; pixel 5 has passed two and is not.
    for (int i = first; i < end; ++i) {
        const qreal px = left + (i - rowStart);
        while (passed < crossings.size() && px >= crossings[passed])
            ++passed;
        // Flags are set but never cleared, so several polygons add up to their union.
        if (passed % 2 == 1)
            mask[i] = true;
    }
}

} // namespace

bool pointInPolygon(const QPolygonF &polygon, const QPointF &point)
{
    int counter = 0;
    forEachEdge(polygon, [&](const QPointF &a, const QPointF &b) {
        const Crossing edge(a, b);
        if (edge.spans(point.y()) && point.x() >= edge.x(point.y()))
            counter += edge.rising ? 1 : -1;
    });
    // Only parity matters, and +1 and -1 change it alike. A negative odd counter leaves -1, hence
    // the comparison with 0 instead of 1.
    return counter % 2 != 0;
}

int markPolygonMaskRows(const QList<QPolygonF> &polygons, const PolygonMaskJob &job)
{
    if (job.rowLength <= 0)
        return job.jobNumber;
    for (int i = job.first; i < job.end; ++i) {
        // With rowLength 10, flag 23 is column 3 of row 2.
        const QPointF position(job.left + i % job.rowLength, job.top + i / job.rowLength);
        for (const QPolygonF &polygon : polygons) {
            if (pointInPolygon(polygon, position)) {
                job.mask[i] = true;
                break;
            }
        }
    }
    return job.jobNumber;
}

int markPolygonMaskRowsScanline(const QList<QPolygonF> &polygons, const PolygonMaskJob &job)
{
    if (job.rowLength <= 0 || job.first >= job.end)
        return job.jobNumber;
    std::vector<qreal> crossings;
    // end is exclusive, so the last row comes from end - 1: flags [15, 30) in rows of 10 cover the
    // second half of row 1 and all of row 2.
    for (int row = job.first / job.rowLength; row <= (job.end - 1) / job.rowLength; ++row) {
        const int rowStart = row * job.rowLength;
        const int first = std::max(job.first, rowStart);
        const int end = std::min(job.end, rowStart + job.rowLength);
        const qreal py = job.top + row;
        for (const QPolygonF &polygon : polygons)
            fillRowSpan(polygon, py, job.left, rowStart, first, end, job.mask, crossings);
    }
    return job.jobNumber;
}

int outlineMaskTaskCount(qint64 maskSize, qint64 edgeCount, int threadCount)
{
    // 327680 flags and 300 edges give 98304000 / 32627718 = 3 tasks; with 2 threads that drops to
    // 1.
    qint64 count = maskSize * edgeCount / kFlagEdgesPerTask;
    if (count > threadCount)
        count = threadCount - 1;
    return static_cast<int>(std::max<qint64>(1, count));
}

QRect outlineMaskRect(const QRect &box, const QSize &frameSize)
{
    // A width or height of 0 passes, as the box still covers the one column or row of its edge
    // pixels.
    if (box.width() < 0 || box.height() < 0)
        return {};
    // The box's right and bottom edge pixels belong to the mask; clip in 64 bits before adding them.
    const qint64 right = std::min<qint64>(qint64(box.x()) + box.width(), frameSize.width() - 1);
    const qint64 bottom = std::min<qint64>(qint64(box.y()) + box.height(), frameSize.height() - 1);
    const int left = std::max(box.x(), 0);
    const int top = std::max(box.y(), 0);
    if (right < left || bottom < top)
        return {};
    // This constructor takes inclusive corners: x = 2 with width 3 yields the four columns 2..5.
    return QRect(QPoint(left, top), QPoint(int(right), int(bottom)));
}

PolygonMaskJob outlineMaskSlice(const QRect &rect, bool *mask, int taskCount, int taskNumber)
{
    const int size = rect.width() * rect.height();
    const int tasks = std::max(1, taskCount);
    const int chunk = size / tasks;
    PolygonMaskJob job;
    job.left = rect.x();
    job.top = rect.y();
    job.mask = mask;
    job.rowLength = rect.width();
    job.first = taskNumber * chunk;
    // The last slice takes the remainder of the division: 10 flags in 3 tasks give [0, 3), [3, 6)
    // and [6, 10).
    job.end = taskNumber == tasks - 1 ? size : job.first + chunk;
    job.jobNumber = taskNumber;
    return job;
}

OutlineMask buildOutlineMask(const QList<QPolygonF> &polygons, const QRect &box, const QSize &frameSize, int taskCount,
                             MaskFill fill)
{
    OutlineMask result;
    result.rect = outlineMaskRect(box, frameSize);
    if (result.rect.isEmpty())
        return result;
    result.flags = QVector<bool>(result.rect.width() * result.rect.height(), false);

    const int tasks = std::max(1, taskCount);
    const auto worker = fill == MaskFill::RowCrossings ? markPolygonMaskRowsScanline : markPolygonMaskRows;
    if (tasks == 1) {
        worker(polygons, outlineMaskSlice(result.rect, result.flags.data(), 1, 0));
        return result;
    }
    QVector<QFuture<int>> futures;
    futures.reserve(tasks);
    for (int n = 0; n < tasks; ++n) {
        futures.append(QtConcurrent::run(QThreadPool::globalInstance(), worker, polygons,
                                         outlineMaskSlice(result.rect, result.flags.data(), tasks, n)));
    }
    // The tasks write through a raw pointer into result.flags, so the vector may not leave this
    // function before they end.
    for (QFuture<int> &future : futures)
        future.waitForFinished();
    return result;
}
