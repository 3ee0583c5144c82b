#include "tempcalc/toolstats.h"

#include "base/devicefamily.h"
#include "base/temptooltypes.h"
#include "tempcalc/atmosphere.h"

#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
// Coordinates are clamped to this many pixels so that no geometry can overflow the integer arithmetic.
constexpr qreal kCoordinateLimit = 16384.0;

int truncated(qreal v)
{
    return static_cast<int>(std::clamp(v, -kCoordinateLimit, kCoordinateLimit));
}

QPointF clamped(const QPointF &p)
{
    return { std::clamp(p.x(), -kCoordinateLimit, kCoordinateLimit),
             std::clamp(p.y(), -kCoordinateLimit, kCoordinateLimit) };
}

bool usableOutline(const QPolygonF &polygon)
{
    return !polygon.isEmpty() && std::all_of(polygon.cbegin(), polygon.cend(), [](const QPointF &p) {
        return std::isfinite(p.x()) && std::isfinite(p.y());
    });
}

// Pixel values as the statistics use them: as they are, or corrected into object temperatures.
struct AsIs {
    float operator()(float v) const { return v; }
};

struct Corrected {
    Corrected(float emissivity, const TempCorrectionBlock &block)
        : correction(emissivity, block.reflectedTemp, block.atmosphereTemp, block.transmittance)
    { }
    float operator()(float v) const { return correction.apply(v); }
    EmissivityCorrection correction;
};

enum class EllipseTest {
    RatioFloat, // (y - cy)^2 / ry2 + (x - cx)^2 / rx2 <= 1 in single precision
    ProductFloat, // (y - cy)^2 * rx2 + (x - cx)^2 * ry2 <= rx2 * ry2 in single precision
    ProductInt64, // the same in 64-bit integers
};

// What a line or area result holds when no pixel counted (its average is always NaN then).
enum class EmptyExtremes {
    NaN, // maximum and minimum NaN
    Keep, // maximum and minimum keep their start values
    Reset, // maximum -1000, minimum 10000
};

struct Rules {
    EllipseTest ellipse = EllipseTest::RatioFloat;
    EmptyExtremes empty = EmptyExtremes::NaN;
};

SendTempToolResult emptyResult(int kind, int index, qint64 timestamp)
{
    SendTempToolResult result;
    result.toolType = kind;
    result.toolIndex = index;
    result.timestamp = timestamp;
    return result;
}

// Collects one tool's samples, extremes and single-precision sum. The samples of a pass are
// announced first so that they are written without growing the vector pixel by pixel; the
// running figures live in locals until close().
class Accumulator final {
public:
    explicit Accumulator(SendTempToolResult &result)
        : m_result(result)
        , m_max(result.max)
        , m_min(result.min)
        , m_maxPos(result.maxPos)
        , m_minPos(result.minPos)
    { }

    void beginSamples(int count)
    {
        const int used = m_result.tempDatas.size();
        m_result.tempDatas.resize(used + count);
        m_next = m_result.tempDatas.data() + used;
    }
    void skip(int x, int y) { *m_next++ = STempDataStruct { x, y, kNaN }; }
    void add(int x, int y, float t)
    {
        *m_next++ = STempDataStruct { x, y, t };
        if (t > m_max) {
            m_max = t;
            m_maxPos = QPoint(x, y);
        }
        if (t < m_min) {
            m_min = t;
            m_minPos = QPoint(x, y);
        }
        m_sum += t;
        ++m_count;
    }

    void close(EmptyExtremes empty)
    {
        m_result.sampleCount += m_count;
        if (m_count > 0) {
            m_result.max = m_max;
            m_result.min = m_min;
            m_result.maxPos = m_maxPos;
            m_result.minPos = m_minPos;
            m_result.avg = m_sum / float(m_count);
            return;
        }
        m_result.avg = kNaN;
        if (empty == EmptyExtremes::NaN) {
            m_result.max = kNaN;
            m_result.min = kNaN;
        } else if (empty == EmptyExtremes::Reset) {
            m_result.max = kMaxSearchStart;
            m_result.min = kMinSearchStart;
        }
    }

private:
    SendTempToolResult &m_result;
    STempDataStruct *m_next = nullptr;
    float m_max;
    float m_min;
    QPoint m_maxPos;
    QPoint m_minPos;
    float m_sum = 0.0f;
    int m_count = 0;
};

struct FrameView {
    const float *values = nullptr;
    const uchar *shield = nullptr;
    int width = 0;
    int height = 0;

    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    qint64 index(int x, int y) const { return qint64(y) * width + x; }
    bool shielded(qint64 i) const { return shield && shield[i]; }
};

// --- Lines -----------------------------------------------------------------------------------

int roundHalfUp(float v)
{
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
    if (adx > ady) {
        for (int i = 0; i <= adx; ++i) {
            const float offset = float(i) * k;
            pixels.append(QPoint(dx > 0 ? sx + i : sx - i, roundHalfUp(dy > 0 ? sy + offset : sy - offset)));
        }
    } else {
        for (int i = 0; i <= ady; ++i) {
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
        pixels.removeLast();
        rasterizeSegment(vertices.at(i - 1), vertices.at(i), pixels);
    }
    return pixels;
}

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
    pixels.erase(std::remove_if(pixels.begin(), pixels.end(),
                                [&frame](const QPoint &p) { return !frame.contains(p.x(), p.y()); }),
                 pixels.end());
    acc.beginSamples(pixels.size());
    for (const QPoint &p : qAsConst(pixels)) {
        const qint64 i = frame.index(p.x(), p.y());
        if (frame.shielded(i))
            acc.skip(p.x(), p.y());
        else
            acc.add(p.x(), p.y(), map(frame.values[i]));
    }
}

// --- Points ----------------------------------------------------------------------------------

// Returns false, leaving the result alone, when the point is shielded, outside the frame or has no vertex.
template<typename Map>
bool accumulatePoint(const FrameView &frame, const QPolygonF &polygon, const Map &map, Accumulator &acc)
{
    if (!usableOutline(polygon))
        return false;
    const int x = truncated(polygon.first().x());
    const int y = truncated(polygon.first().y());
    if (!frame.contains(x, y) || frame.shielded(frame.index(x, y)))
        return false;
    acc.beginSamples(1);
    acc.add(x, y, map(frame.values[frame.index(x, y)]));
    return true;
}

// --- Areas -----------------------------------------------------------------------------------

// The shape of a rectangle, ellipse or free outline: its box, truncated toward zero, and the
// test of the pixels inside it.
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

    // Calls visit with the shape's pixels of the scan rectangle: a function giving the span of
    // row y that may lie inside (an inclusive column pair within left and right) and the test of
    // each pixel in that span.
    template<typename Visit> void withInsideTest(Visit visit) const
    {
        const auto wholeRow = [](int, int left, int right) { return std::make_pair(left, right); };
        switch (m_kind) {
        case ToolCircle:
            withEllipseTest([&](auto inside) {
                visit([this, inside](int y, int left, int right) { return ellipseSpan(inside, y, left, right); },
                      [](int, int) { return true; });
            });
            return;
        case ToolOutline:
            visit(wholeRow, [this](int x, int y) { return maskAt(x, y); });
            return;
        default:
            visit(wholeRow, [](int, int) { return true; });
            return;
        }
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

    bool maskAt(int x, int y) const
    {
        const QRect &r = m_maskRect;
        if (!m_mask || x < r.left() || x > r.right() || y < r.top() || y > r.bottom())
            return false;
        const qint64 i = qint64(y - r.top()) * r.width() + (x - r.left());
        return i < m_mask->size() && m_mask->at(int(i));
    }

    int m_kind = kNone;
    EllipseTest m_ellipseTest;
    int m_left = 0, m_top = 0, m_right = 0, m_bottom = 0;
    int m_cx = 0, m_cy = 0;
    qint64 m_rx2 = 0, m_ry2 = 0;
    const QVector<bool> *m_mask = nullptr;
    QRect m_maskRect;
};

template<typename Map>
void accumulateArea(const FrameView &frame, const AreaShape &shape, const Map &map, Accumulator &acc)
{
    const QRect scan = shape.scanRect(frame.width, frame.height);
    if (scan.isEmpty())
        return;
    acc.beginSamples(scan.width() * scan.height());
    shape.withInsideTest([&](auto span, auto inside) {
        for (int y = scan.top(); y <= scan.bottom(); ++y) {
            const qint64 rowStart = frame.index(0, y);
            const float *row = frame.values + rowStart;
            const uchar *shieldRow = frame.shield ? frame.shield + rowStart : nullptr;
            const std::pair<int, int> inner = span(y, scan.left(), scan.right());
            const int first = std::clamp(inner.first, scan.left(), scan.right() + 1);
            const int last = std::clamp(inner.second, first - 1, scan.right());
            for (int x = scan.left(); x < first; ++x)
                acc.skip(x, y);
            for (int x = first; x <= last; ++x) {
                if ((shieldRow && shieldRow[x]) || !inside(x, y))
                    acc.skip(x, y);
                else
                    acc.add(x, y, map(row[x]));
            }
            for (int x = last + 1; x <= scan.right(); ++x)
                acc.skip(x, y);
        }
    });
}

AreaShape shapeOf(const SendTempToolInfo &tool, EllipseTest test)
{
    return AreaShape(tool.toolType, tool.polygon, test, &tool.isContineMatrix, tool.maskRect);
}

// --- Frame figures ---------------------------------------------------------------------------

enum class PositionStart { Origin, Caller };

// Rows as the frame figures read them: the frame's own rows, or corrected copies.
template<typename Map> class RowSource final {
public:
    RowSource(const FrameView &frame, const Map &map)
        : m_frame(frame)
        , m_map(map)
    {
        if (!std::is_same<Map, AsIs>::value)
            m_buffer.resize(std::size_t(frame.width));
    }

    const float *row(int y)
    {
        const float *values = m_frame.values + m_frame.index(0, y);
        if (std::is_same<Map, AsIs>::value)
            return values;
        for (int x = 0; x < m_frame.width; ++x)
            m_buffer[std::size_t(x)] = m_map(values[x]);
        return m_buffer.data();
    }

private:
    const FrameView &m_frame;
    const Map &m_map;
    std::vector<float> m_buffer;
};

// One row's part of the frame figures. Every result equals that of visiting the row's pixels
// one by one in order with strict comparisons and one running sum: the extremes are reduced
// first and their first position looked up only when they improve; a shielded pixel adds 0 to
// the sum, which never changes it (the sum starts at +0 and cannot become -0).
void scanRow(const float *row, const uchar *shieldRow, int width, int y, FrameStats &stats, float &max, float &min,
             float &absMax, float &absMin, double &sum, qint64 &count)
{
    constexpr float kInf = std::numeric_limits<float>::infinity();
    float rowAbsMax = absMax, rowAbsMin = absMin, rowMax = max, rowMin = min;
    double rowSum = sum;
    int shielded = 0;
    for (int x = 0; x < width; ++x) {
        const float t = row[x];
        rowAbsMax = t > rowAbsMax ? t : rowAbsMax;
        rowAbsMin = t < rowAbsMin ? t : rowAbsMin;
        const bool skip = shieldRow && shieldRow[x];
        const float forMax = skip ? -kInf : t;
        const float forMin = skip ? kInf : t;
        rowMax = forMax > rowMax ? forMax : rowMax;
        rowMin = forMin < rowMin ? forMin : rowMin;
        rowSum += skip ? 0.0 : double(t);
        shielded += skip ? 1 : 0;
    }
    const auto first = [&](float value, bool unshieldedOnly) {
        int x = 0;
        while (!(row[x] == value) || (unshieldedOnly && shieldRow && shieldRow[x]))
            ++x;
        return x;
    };
    // Take the first pixel holding the improved extreme, as a strict scan in order would.
    if (rowAbsMax > absMax)
        absMax = row[first(rowAbsMax, false)];
    if (rowAbsMin < absMin)
        absMin = row[first(rowAbsMin, false)];
    if (rowMax > max) {
        const int x = first(rowMax, true);
        max = row[x];
        stats.maxPos = QPoint(x, y);
    }
    if (rowMin < min) {
        const int x = first(rowMin, true);
        min = row[x];
        stats.minPos = QPoint(x, y);
    }
    sum = rowSum;
    count += width - shielded;
}

template<typename Map>
void scanFrame(const FrameView &frame, int n, const Map &map, PositionStart positions, FrameStats &stats)
{
    float max = kMaxSearchStart, min = kMinSearchStart, absMax = kMaxSearchStart, absMin = kMinSearchStart;
    if (positions == PositionStart::Origin) {
        stats.maxPos = QPoint(0, 0);
        stats.minPos = QPoint(0, 0);
    }
    double centerSum = 0.0, sum = 0.0;
    qint64 centerCount = 0, count = 0;
    const QRect window
        = centerWindowRect(frame.width / 2, frame.height / 2, n) & QRect(0, 0, frame.width, frame.height);
    RowSource<Map> rows(frame, map);
    for (int y = 0; y < frame.height; ++y) {
        const float *row = rows.row(y);
        const uchar *shieldRow = frame.shield ? frame.shield + frame.index(0, y) : nullptr;
        scanRow(row, shieldRow, frame.width, y, stats, max, min, absMax, absMin, sum, count);
        // The centre sum is a sum of its own: adding its pixels after the row keeps their order.
        if (y >= window.top() && y <= window.bottom()) {
            for (int x = window.left(); x <= window.right(); ++x) {
                if (!(shieldRow && shieldRow[x])) {
                    centerSum += row[x];
                    ++centerCount;
                }
            }
        }
    }
    stats.max = max;
    stats.min = min;
    stats.absMax = absMax;
    stats.absMin = absMin;
    stats.centerMean = centerCount > 0 ? centerSum / double(centerCount) : std::numeric_limits<double>::quiet_NaN();
    stats.mean = count > 0 ? sum / double(count) : std::numeric_limits<double>::quiet_NaN();
}

double nanIf(double value, double untouched)
{
    return value == untouched ? std::numeric_limits<double>::quiet_NaN() : value;
}

// --- All tools -------------------------------------------------------------------------------

template<typename FrameMap, typename ToolMap>
FrameStats toolStats(const FrameView &frame, const QVector<SendTempToolInfo> &tools, int n, const Rules &rules,
                     const FrameMap &frameMap, ToolMap toolMap, QVector<SendTempToolResult> &results)
{
    QVector<const SendTempToolInfo *> points, lines, areas;
    for (const SendTempToolInfo &tool : tools) {
        if (tool.toolType == ToolPoint)
            points.append(&tool);
        else if (tool.toolType == ToolLine)
            lines.append(&tool);
        else
            areas.append(&tool);
    }
    results.reserve(results.size() + tools.size());

    for (const SendTempToolInfo *tool : qAsConst(points)) {
        SendTempToolResult result = emptyResult(tool->toolType, tool->toolIndex, tool->timestamp);
        Accumulator acc(result);
        if (accumulatePoint(frame, tool->polygon, toolMap(*tool), acc))
            acc.close(rules.empty);
        results.append(result);
    }

    for (const SendTempToolInfo *tool : qAsConst(lines)) {
        SendTempToolResult result = emptyResult(tool->toolType, tool->toolIndex, tool->timestamp);
        Accumulator acc(result);
        if (usableOutline(tool->polygon))
            accumulateLine(frame, truncatedVertices(tool->polygon), toolMap(*tool), acc);
        acc.close(rules.empty);
        results.append(result);
    }

    FrameStats stats;
    scanFrame(frame, n, frameMap, PositionStart::Origin, stats);

    for (const SendTempToolInfo *tool : qAsConst(areas)) {
        SendTempToolResult result = emptyResult(tool->toolType, tool->toolIndex, tool->timestamp);
        Accumulator acc(result);
        accumulateArea(frame, shapeOf(*tool, rules.ellipse), toolMap(*tool), acc);
        acc.close(rules.empty);
        results.append(result);
    }

    stats.max = nanIf(stats.max, kMaxSearchStart);
    stats.absMax = nanIf(stats.absMax, kMaxSearchStart);
    stats.min = nanIf(stats.min, kMinSearchStart);
    stats.absMin = nanIf(stats.absMin, kMinSearchStart);
    return stats;
}

// One tool into a result the caller set to the empty start.
template<typename Map>
void singleToolStats(const FrameView &frame, int kind, const QPolygonF &polygon, const AreaShape &area, const Map &map,
                     SendTempToolResult &result)
{
    Accumulator acc(result);
    if (kind == ToolPoint) {
        if (accumulatePoint(frame, polygon, map, acc))
            acc.close(EmptyExtremes::Reset);
        return;
    }
    if (kind == ToolLine && usableOutline(polygon))
        accumulateLine(frame, polygon, map, acc);
    else
        accumulateArea(frame, area, map, acc);
    acc.close(EmptyExtremes::Reset);
}

} // namespace

QRect centerWindowRect(int cx, int cy, int n)
{
    if (n <= 0)
        return QRect(QPoint(0, 0), QPoint(0, 0));
    const double root = std::sqrt(double(n));
    int d = static_cast<int>(root);
    if (d * d != n)
        d = std::max(1, static_cast<int>(std::lround(root)));
    const int e = d / 2;
    return QRect(QPoint(cx - e, cy - e), QPoint(cx + d - e - 1, cy + d - e - 1));
}

FrameStats computeToolStats(const float *frame, const uchar *shield, int width, int height,
                            const QVector<SendTempToolInfo> &tools, int n, QVector<SendTempToolResult> &results)
{
    const FrameView view { frame, shield, std::max(width, 0), std::max(height, 0) };
    const Rules rules { EllipseTest::RatioFloat, EmptyExtremes::NaN };
    return toolStats(
        view, tools, n, rules, AsIs(), [](const SendTempToolInfo &) { return AsIs(); }, results);
}

FrameStats computeToolStatsCorrected(const float *frame, const uchar *shield, int width, int height,
                                     const QVector<SendTempToolInfo> &tools, const TempCorrectionBlock &correction,
                                     int n, QVector<SendTempToolResult> &results)
{
    const FrameView view { frame, shield, std::max(width, 0), std::max(height, 0) };
    const Rules rules { EllipseTest::ProductInt64, EmptyExtremes::Keep };
    const auto toolMap = [&correction](const SendTempToolInfo &tool) { return Corrected(tool.ems, correction); };
    return toolStats(view, tools, n, rules, Corrected(correction.emissivity, correction), toolMap, results);
}

void computeSingleToolStats(const float *frame, const uchar *shield, int width, int height, int kind, int index,
                            const QPolygonF &polygon, qint64 timestamp, SendTempToolResult &result)
{
    result.toolType = kind;
    result.toolIndex = index;
    result.timestamp = timestamp;
    const FrameView view { frame, shield, std::max(width, 0), std::max(height, 0) };
    // Free outlines need their mask, which only the tool record carries.
    const int areaKind = kind == ToolOutline ? -1 : kind;
    singleToolStats(view, kind, polygon, AreaShape(areaKind, polygon, EllipseTest::ProductFloat), AsIs(), result);
}

void computeSingleToolStatsCorrected(const float *frame, const uchar *shield, int width, int height, qint64 timestamp,
                                     const SendTempToolInfo &tool, const TempCorrectionBlock &correction,
                                     SendTempToolResult &result)
{
    result.toolType = tool.toolType;
    result.toolIndex = tool.toolIndex;
    result.timestamp = timestamp;
    const FrameView view { frame, shield, std::max(width, 0), std::max(height, 0) };
    const AreaShape shape = shapeOf(tool, EllipseTest::ProductInt64);
    if (isNotFamilyA(correction.devType))
        singleToolStats(view, tool.toolType, tool.polygon, shape, Corrected(correction.emissivity, correction), result);
    else
        singleToolStats(view, tool.toolType, tool.polygon, shape, AsIs(), result);
}

void computeFrameStats(const float *frame, const uchar *shield, int width, int height, int n, FrameStats &stats)
{
    const FrameView view { frame, shield, std::max(width, 0), std::max(height, 0) };
    scanFrame(view, n, AsIs(), PositionStart::Caller, stats);
}

FrameStatsBrief computeFrameStatsBrief(const float *frame, const uchar *shield, int width, int height, int n)
{
    FrameStats stats;
    computeFrameStats(frame, shield, width, height, n, stats);
    return { stats.max, stats.min, stats.centerMean };
}

FrameMaxMin frameMaxMin(const float *frame, int width, int height)
{
    FrameMaxMin result;
    const qint64 count = width > 0 && height > 0 ? qint64(width) * height : 0;
    for (qint64 i = 0; i < count; ++i) {
        if (frame[i] > result.max)
            result.max = frame[i];
        if (frame[i] < result.min)
            result.min = frame[i];
    }
    return result;
}
