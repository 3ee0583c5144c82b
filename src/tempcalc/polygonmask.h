#pragma once

// Containment masks of free outlines: one flag per pixel of the outline's box, set where the
// pixel lies inside at least one of the outline's polygons (even-odd rule per polygon). A mask
// is computed once when the tool is created and then only looked up by the tool statistics.
//
// Several workers may fill disjoint index ranges of one mask at the same time; each writes only
// its own flags and reads the polygon list without changing it. The mask must stay allocated,
// unchanged in size, until every worker of it has finished.

#include <QList>
#include <QPolygonF>
#include <QRect>
#include <QVector>

class QPointF;
class QSize;

// Even-odd containment of a point in a polygon; the closing edge is implied when the last
// vertex differs from the first. A point on an edge is inside when the polygon lies toward
// larger x or larger y from it.
bool pointInPolygon(const QPolygonF &polygon, const QPointF &point);

// One worker's share of a mask: flags [first, end) of the mask at mask, whose rows hold
// rowLength flags starting at the pixel (left, top).
struct PolygonMaskJob {
    int left = 0;
    int top = 0;
    int first = 0;
    int end = 0;
    bool *mask = nullptr;
    int rowLength = 0;
    int jobNumber = 0;
};

// Sets the job's flags whose pixel pointInPolygon places inside one of the polygons; flags
// outside the range are never touched. Returns the job number.
int markPolygonMaskRows(const QList<QPolygonF> &polygons, const PolygonMaskJob &job);
// The same flags as markPolygonMaskRows, found per row from the sorted edge crossings instead
// of testing every pixel against every edge.
int markPolygonMaskRowsScanline(const QList<QPolygonF> &polygons, const PolygonMaskJob &job);

// Number of workers for a mask of maskSize flags over an outline of edgeCount edges: one per
// 32627718 flag-edges, threadCount - 1 when that exceeds threadCount, and at least 1.
int outlineMaskTaskCount(qint64 maskSize, qint64 edgeCount, int threadCount);

// The pixels x .. x + width and y .. y + height of an outline box with whole-number edges,
// clipped to the frame (computed in 64 bits); an empty rectangle when nothing of it is inside.
QRect outlineMaskRect(const QRect &box, const QSize &frameSize);
// Task taskNumber of taskCount over the mask of rect at mask: equal slices of size / taskCount
// flags, the last one reaching the end.
PolygonMaskJob outlineMaskSlice(const QRect &rect, bool *mask, int taskCount, int taskNumber);

struct OutlineMask {
    QRect rect; // the pixels the flags cover, row by row; rect.width() flags per row
    QVector<bool> flags;
};

// How the workers of a mask find its flags; both give the same mask.
enum class MaskFill {
    RowCrossings, // markPolygonMaskRowsScanline
    PixelTest, // markPolygonMaskRows
};

// The mask of an outline whose polygons have the box (x, y, width, height) with whole-number
// edges: the pixels x .. x + width and y .. y + height, clipped to the frame before anything
// is allocated. Filled by taskCount workers on the global thread pool; blocks until all are done.
OutlineMask buildOutlineMask(const QList<QPolygonF> &polygons, const QRect &box, const QSize &frameSize, int taskCount,
                             MaskFill fill = MaskFill::RowCrossings);
