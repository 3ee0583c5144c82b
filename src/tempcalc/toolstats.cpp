#include "tempcalc/toolstats.h"

#include "base/devicefamily.h"
#include "base/temptooltypes.h"
#include "tempcalc/atmosphere.h"

#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <optional>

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

// A pixel value as the statistics use it: as it is, or corrected into an object temperature.
class ValueMap final {
public:
    ValueMap() = default;
    ValueMap(float emissivity, const TempCorrectionBlock &block)
        : m_correction(EmissivityCorrection(emissivity, block.reflectedTemp, block.atmosphereTemp,
                                            block.transmittance))
    {
    }

    float operator()(float v) const { return m_correction ? m_correction->apply(v) : v; }

private:
    std::optional<EmissivityCorrection> m_correction;
};

enum class EllipseTest {
    RatioFloat,   // (y - cy)^2 / ry2 + (x - cx)^2 / rx2 <= 1 in single precision
    ProductFloat, // (y - cy)^2 * rx2 + (x - cx)^2 * ry2 <= rx2 * ry2 in single precision
    ProductInt64, // the same in 64-bit integers
};

// What a line or area result holds when no pixel counted (its average is always NaN then).
enum class EmptyExtremes {
    NaN,   // maximum and minimum NaN
    Keep,  // maximum and minimum keep their start values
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

// Collects one tool's samples, extremes and single-precision sum.
class Accumulator final {
public:
    explicit Accumulator(SendTempToolResult &result)
        : m_result(result)
    {
    }

    void reserve(qint64 samples) { m_result.tempDatas.reserve(m_result.tempDatas.size() + int(samples)); }
    void skip(int x, int y) { m_result.tempDatas.append(STempDataStruct { x, y, kNaN }); }
    void add(int x, int y, float t)
    {
        m_result.tempDatas.append(STempDataStruct { x, y, t });
        if (t > m_result.max) {
            m_result.max = t;
            m_result.maxPos = QPoint(x, y);
        }
        if (t < m_result.min) {
            m_result.min = t;
            m_result.minPos = QPoint(x, y);
        }
        m_sum += t;
        ++m_result.sampleCount;
    }

    void close(EmptyExtremes empty)
    {
        if (m_result.sampleCount > 0) {
            m_result.avg = m_sum / float(m_result.sampleCount);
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
    float m_sum = 0.0f;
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

void accumulateLine(const FrameView &frame, const QPolygonF &vertices, const ValueMap &map, Accumulator &acc)
{
    const QVector<QPoint> pixels = polylinePixels(vertices);
    acc.reserve(pixels.size());
    for (const QPoint &p : pixels) {
        if (!frame.contains(p.x(), p.y()))
            continue;
        const qint64 i = frame.index(p.x(), p.y());
        if (frame.shielded(i))
            acc.skip(p.x(), p.y());
        else
            acc.add(p.x(), p.y(), map(frame.values[i]));
    }
}

// --- Points ----------------------------------------------------------------------------------

// Returns false, leaving the result alone, when the point is shielded, outside the frame or has no vertex.
bool accumulatePoint(const FrameView &frame, const QPolygonF &polygon, const ValueMap &map, Accumulator &acc)
{
    if (!usableOutline(polygon))
        return false;
    const int x = truncated(polygon.first().x());
    const int y = truncated(polygon.first().y());
    if (!frame.contains(x, y) || frame.shielded(frame.index(x, y)))
        return false;
    acc.add(x, y, map(frame.values[frame.index(x, y)]));
    return true;
}

// --- Areas -----------------------------------------------------------------------------------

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

    bool selectsPixels() const { return m_kind != kNone; }

    // The pixels that become samples; a free outline's box edges never count.
    QRect scanRect(int frameWidth, int frameHeight) const
    {
        if (!selectsPixels())
            return QRect();
        const int inset = m_kind == ToolOutline ? 1 : 0;
        return QRect(QPoint(m_left + inset, m_top + inset), QPoint(m_right - inset, m_bottom - inset))
            & QRect(0, 0, frameWidth, frameHeight);
    }

    bool contains(int x, int y) const
    {
        switch (m_kind) {
        case ToolCircle:
            return insideEllipse(qint64(x) - m_cx, qint64(y) - m_cy);
        case ToolOutline:
            return maskAt(x, y);
        default:
            return true;
        }
    }

private:
    static constexpr int kNone = -1;

    bool insideEllipse(qint64 dx, qint64 dy) const
    {
        switch (m_ellipseTest) {
        case EllipseTest::RatioFloat:
            return float(dy * dy) / float(m_ry2) + float(dx * dx) / float(m_rx2) <= 1.0f;
        case EllipseTest::ProductFloat:
            return float(dy * dy) * float(m_rx2) + float(dx * dx) * float(m_ry2) <= float(m_rx2 * m_ry2);
        case EllipseTest::ProductInt64:
            break;
        }
        return dy * dy * m_rx2 + dx * dx * m_ry2 <= m_rx2 * m_ry2;
    }

    bool maskAt(int x, int y) const
    {
        if (!m_mask || !m_maskRect.contains(x, y))
            return false;
        const qint64 i = qint64(y - m_maskRect.top()) * m_maskRect.width() + (x - m_maskRect.left());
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

void accumulateArea(const FrameView &frame, const AreaShape &shape, const ValueMap &map, Accumulator &acc)
{
    const QRect scan = shape.scanRect(frame.width, frame.height);
    if (scan.isEmpty())
        return;
    acc.reserve(qint64(scan.width()) * scan.height());
    for (int y = scan.top(); y <= scan.bottom(); ++y) {
        for (int x = scan.left(); x <= scan.right(); ++x) {
            const qint64 i = frame.index(x, y);
            if (frame.shielded(i) || !shape.contains(x, y))
                acc.skip(x, y);
            else
                acc.add(x, y, map(frame.values[i]));
        }
    }
}

AreaShape shapeOf(const SendTempToolInfo &tool, EllipseTest test)
{
    return AreaShape(tool.toolType, tool.polygon, test, &tool.isContineMatrix, tool.maskRect);
}

// --- Frame figures ---------------------------------------------------------------------------

enum class PositionStart { Origin, Caller };

void scanFrame(const FrameView &frame, int n, const ValueMap &map, PositionStart positions, FrameStats &stats)
{
    float max = kMaxSearchStart, min = kMinSearchStart, absMax = kMaxSearchStart, absMin = kMinSearchStart;
    if (positions == PositionStart::Origin) {
        stats.maxPos = QPoint(0, 0);
        stats.minPos = QPoint(0, 0);
    }
    double centerSum = 0.0, sum = 0.0;
    qint64 centerCount = 0, count = 0;
    const QRect window = centerWindowRect(frame.width / 2, frame.height / 2, n);
    for (int y = 0; y < frame.height; ++y) {
        const float *row = frame.values + qint64(y) * frame.width;
        const uchar *shieldRow = frame.shield ? frame.shield + qint64(y) * frame.width : nullptr;
        const bool windowRow = y >= window.top() && y <= window.bottom();
        for (int x = 0; x < frame.width; ++x) {
            const float t = map(row[x]);
            if (t > absMax)
                absMax = t;
            if (t < absMin)
                absMin = t;
            if (shieldRow && shieldRow[x])
                continue;
            if (t > max) {
                max = t;
                stats.maxPos = QPoint(x, y);
            }
            if (t < min) {
                min = t;
                stats.minPos = QPoint(x, y);
            }
            if (windowRow && x >= window.left() && x <= window.right()) {
                centerSum += t;
                ++centerCount;
            }
            sum += t;
            ++count;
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

template<typename ToolMap>
FrameStats toolStats(const FrameView &frame, const QVector<SendTempToolInfo> &tools, int n, const Rules &rules,
                     const ValueMap &frameMap, ToolMap toolMap, QVector<SendTempToolResult> &results)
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
void singleToolStats(const FrameView &frame, int kind, const QPolygonF &polygon, const AreaShape &area,
                     const ValueMap &map, SendTempToolResult &result)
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
    return toolStats(view, tools, n, rules, ValueMap(), [](const SendTempToolInfo &) { return ValueMap(); },
                     results);
}

FrameStats computeToolStatsCorrected(const float *frame, const uchar *shield, int width, int height,
                                     const QVector<SendTempToolInfo> &tools, const TempCorrectionBlock &correction,
                                     int n, QVector<SendTempToolResult> &results)
{
    const FrameView view { frame, shield, std::max(width, 0), std::max(height, 0) };
    const Rules rules { EllipseTest::ProductInt64, EmptyExtremes::Keep };
    const auto toolMap = [&correction](const SendTempToolInfo &tool) { return ValueMap(tool.ems, correction); };
    return toolStats(view, tools, n, rules, ValueMap(correction.emissivity, correction), toolMap, results);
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
    singleToolStats(view, kind, polygon, AreaShape(areaKind, polygon, EllipseTest::ProductFloat), ValueMap(),
                    result);
}

void computeSingleToolStatsCorrected(const float *frame, const uchar *shield, int width, int height,
                                     qint64 timestamp, const SendTempToolInfo &tool,
                                     const TempCorrectionBlock &correction, SendTempToolResult &result)
{
    result.toolType = tool.toolType;
    result.toolIndex = tool.toolIndex;
    result.timestamp = timestamp;
    const FrameView view { frame, shield, std::max(width, 0), std::max(height, 0) };
    const ValueMap map = isNotFamilyA(correction.devType) ? ValueMap(correction.emissivity, correction) : ValueMap();
    singleToolStats(view, tool.toolType, tool.polygon, shapeOf(tool, EllipseTest::ProductInt64), map, result);
}

void computeFrameStats(const float *frame, const uchar *shield, int width, int height, int n, FrameStats &stats)
{
    const FrameView view { frame, shield, std::max(width, 0), std::max(height, 0) };
    scanFrame(view, n, ValueMap(), PositionStart::Caller, stats);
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
