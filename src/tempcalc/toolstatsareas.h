#pragma once

// The shapes of the area tools and the walk over the rows that gathers every area of a frame in one pass.

#include "tempcalc/toolstatsinternal.h"

#include <QRect>
#include <QVector>

#include <utility>
#include <vector>

namespace ToolStats {

// The pixels of one row of an area: the scan columns all become samples; only those from first
// to last may count, and of a free outline only where its mask flag is set.
struct AreaRow {
    int scanLeft = 0;
    int scanRight = -1;
    int first = 0;
    int last = -1;
    const bool *mask = nullptr; // mask[x - maskLeft] for x from first to last; nullptr: all inside
    int maskLeft = 0;
};

// The shape of a rectangle, ellipse or free outline: its box, truncated toward zero, and the
// inside span of each of its rows.
class AreaShape final {
public:
    AreaShape(int kind, const QPolygonF &polygon, EllipseTest ellipseTest, const QVector<bool> *mask = nullptr,
              const QRect &maskRect = QRect())
        : m_ellipseTest(ellipseTest)
        , m_mask(mask)
    {
        if ((kind != ToolRect && kind != ToolCircle && kind != ToolOutline) || !usableOutline(polygon))
            return;
        qreal minX = kCoordinateLimit, minY = kCoordinateLimit, maxX = -kCoordinateLimit, maxY = -kCoordinateLimit;
        for (const QPointF &vertex : polygon) {
            const QPointF p = clamped(vertex);
            minX = std::min(minX, p.x());
            minY = std::min(minY, p.y());
            maxX = std::max(maxX, p.x());
            maxY = std::max(maxY, p.y());
        }
        m_kind = kind;
        m_left = truncated(minX);
        m_top = truncated(minY);
        m_right = truncated(maxX);
        m_bottom = truncated(maxY);
        if (kind == ToolCircle) {
            const qreal width = maxX - minX;
            const qreal height = maxY - minY;
            m_cx = truncated(minX + width / 2);
            m_cy = truncated(minY + height / 2);
            m_rx2 = static_cast<qint64>(width * width / 4);
            m_ry2 = static_cast<qint64>(height * height / 4);
            // Narrower than 2 pixels: the ellipse is its box.
            if (m_rx2 == 0 || m_ry2 == 0)
                m_kind = ToolRect;
        } else if (kind == ToolOutline) {
            m_maskRect = maskRect.isEmpty() ? QRect(QPoint(m_left, m_top), QPoint(m_right, m_bottom)) : maskRect;
        }
    }

    // The pixels that become samples; a free outline's box edges never count.
    QRect scanRect(int frameWidth, int frameHeight) const
    {
        if (m_kind == kNone)
            return QRect();
        const int inset = m_kind == ToolOutline ? 1 : 0;
        return QRect(QPoint(m_left + inset, m_top + inset), QPoint(m_right - inset, m_bottom - inset))
            & QRect(0, 0, frameWidth, frameHeight);
    }

    // Row y of the scan rectangle: the columns that may count and, for a free outline, its mask row.
    AreaRow row(int y, const QRect &scan) const
    {
        AreaRow r;
        r.scanLeft = scan.left();
        r.scanRight = scan.right();
        r.first = scan.left();
        r.last = scan.right();
        if (m_kind == ToolCircle) {
            withEllipseTest([&](auto inside) { std::tie(r.first, r.last) = ellipseSpan(inside, y, r.first, r.last); });
        } else if (m_kind == ToolOutline) {
            outlineRow(y, r);
        }
        return r;
    }

private:
    static constexpr int kNone = -1;

    // The ellipse tests depend on x only through (x - cx)^2 and never decrease as it grows, so the
    // pixels of a row that pass are those within some distance of cx: found by bisection with the
    // test itself, they are exactly the pixels the test passes.
    template<typename Inside> std::pair<int, int> ellipseSpan(const Inside &inside, int y, int left, int right) const
    {
        const int reach = std::max(m_cx - left, right - m_cx);
        if (reach < 0 || !inside(m_cx, y))
            return { right + 1, right };
        int in = 0, out = reach + 1; // inside(cx + in) holds; cx + out is outside or beyond the scan
        while (out - in > 1) {
            const int mid = in + (out - in) / 2;
            if (inside(m_cx + mid, y))
                in = mid;
            else
                out = mid;
        }
        return { std::max(left, m_cx - in), std::min(right, m_cx + in) };
    }

    template<typename Visit> void withEllipseTest(Visit visit) const
    {
        const int cx = m_cx, cy = m_cy;
        const qint64 rx2 = m_rx2, ry2 = m_ry2;
        switch (m_ellipseTest) {
        case EllipseTest::RatioFloat: {
            const float frx2 = float(rx2), fry2 = float(ry2);
            visit([=](int x, int y) {
                const qint64 dx = x - cx, dy = y - cy;
                return float(dy * dy) / fry2 + float(dx * dx) / frx2 <= 1.0f;
            });
            return;
        }
        case EllipseTest::ProductFloat: {
            const float frx2 = float(rx2), fry2 = float(ry2), product = float(rx2 * ry2);
            visit([=](int x, int y) {
                const qint64 dx = x - cx, dy = y - cy;
                return float(dy * dy) * frx2 + float(dx * dx) * fry2 <= product;
            });
            return;
        }
        case EllipseTest::ProductInt64:
            visit([=](int x, int y) {
                const qint64 dx = x - cx, dy = y - cy;
                return dy * dy * rx2 + dx * dx * ry2 <= rx2 * ry2;
            });
            return;
        }
    }

    // The columns between the first and the last set flag of the mask row; a row outside the mask's
    // rectangle, or beyond a mask shorter than that rectangle, has none.
    void outlineRow(int y, AreaRow &r) const
    {
        const QRect &m = m_maskRect;
        r.last = r.first - 1;
        if (!m_mask || y < m.top() || y > m.bottom())
            return;
        const qint64 rowStart = qint64(y - m.top()) * m.width();
        const qint64 available = std::clamp<qint64>(m_mask->size() - rowStart, 0, m.width());
        if (available == 0)
            return;
        const bool *flags = m_mask->constData() + rowStart;
        int first = std::max(r.scanLeft, m.left());
        int last = int(std::min<qint64>(r.scanRight, m.left() + available - 1));
        while (first <= last && !flags[first - m.left()])
            ++first;
        while (last >= first && !flags[last - m.left()])
            --last;
        r.first = first;
        r.last = last;
        r.mask = flags;
        r.maskLeft = m.left();
    }

    int m_kind = kNone;
    EllipseTest m_ellipseTest;
    int m_left = 0, m_top = 0, m_right = 0, m_bottom = 0;
    int m_cx = 0, m_cy = 0;
    qint64 m_rx2 = 0, m_ry2 = 0;
    const QVector<bool> *m_mask = nullptr;
    QRect m_maskRect;
};

// One area as its rows are walked.
template<typename Map> struct AreaWalk {
    AreaWalk(const AreaShape &areaShape, const Map &areaMap, Accumulator &accumulator, const FrameView &frame)
        : shape(areaShape)
        , map(areaMap)
        , acc(accumulator)
        , scan(areaShape.scanRect(frame.width, frame.height))
    { }

    AreaShape shape;
    Map map;
    Accumulator &acc;
    QRect scan;
};

// Every area in one pass over the rows, two areas of a row at a time. An area's samples are its
// scan rectangle's pixels in row-major order, reserved once.
template<typename Map> void accumulateAreas(const FrameView &frame, std::vector<AreaWalk<Map>> &areas);
template<typename Map>
void accumulateArea(const FrameView &frame, const AreaShape &shape, const Map &map, Accumulator &acc);
AreaShape shapeOf(const SendTempToolInfo &tool, EllipseTest test);

} // namespace ToolStats
