/*
 * Checks the temperature statistics of a frame and of the measuring tools laid over it: points,
 * lines, rectangles, ellipses and free outlines, with and without emissivity correction. Small
 * frames with values that can be worked out by hand cover single rules, such as ties, shielded
 * pixels and shapes that leave the frame. Seeded random frames and tools then go through both the
 * tested functions and referenceToolStats, a plain scan of one pixel at a time, and the results
 * are compared bit for bit. The last tests hand sample lists back to a ToolSampleRecycler and
 * check that reused lists change no result.
 */
#include "base/temptooltypes.h"
#include "tempcalc/atmosphere.h"
#include "tempcalc/polygonmask.h"
#include "tempcalc/toolstats.h"

#include <QSize>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>
#include <vector>

namespace {

// Pixel (x, y) starts at 20 + x + 100 y, so expected values can be worked out: (5, 3) holds 325.
// The values stay distinct only up to a width of 100; in a wider frame (100, 0) would equal (0,
// 1). A nonzero shield byte takes its pixel out of the statistics.
struct Frame {
    int width = 0;
    int height = 0;
    std::vector<float> values;
    std::vector<uchar> shield;

    Frame(int w, int h)
        : width(w)
        , height(h)
        , values(std::size_t(w) * h)
        , shield(std::size_t(w) * h, 0)
    {
        // Distinct values that grow with x and y: the maximum is bottom right, the minimum top left.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                at(x, y) = 20.0f + float(x) + 100.0f * float(y);
    }
    float &at(int x, int y) { return values[std::size_t(y) * width + x]; }
    void shieldPixel(int x, int y) { shield[std::size_t(y) * width + x] = 1; }
};

// The timestamp is derived from the index, 1000 + index, so a result shows which tool's time it
// carries.
SendTempToolInfo tool(int kind, int index, const QPolygonF &polygon, float ems = 0.95f)
{
    SendTempToolInfo info;
    info.toolType = kind;
    info.toolIndex = index;
    info.polygon = polygon;
    info.ems = ems;
    info.timestamp = 1000 + index;
    return info;
}

QPolygonF polyline(std::initializer_list<QPointF> points)
{
    return QPolygonF(QVector<QPointF>(points));
}

// Right and bottom are coordinates, not sizes, and the pixels on them belong to the tool: rect(2,
// 2, 4, 4) covers 3 x 3 pixels. With equal corners it also serves for point tools, where the first
// vertex is the one that counts.
QPolygonF rect(qreal left, qreal top, qreal right, qreal bottom)
{
    return polyline({ QPointF(left, top), QPointF(right, top), QPointF(right, bottom), QPointF(left, bottom) });
}

// Uses the frame's own shield and hands out the frame figures only when asked. n is the number of
// pixels wanted in the centre window, 9 for 3 x 3.
QVector<SendTempToolResult> stats(Frame &frame, const QVector<SendTempToolInfo> &tools, FrameStats *figures = nullptr,
                                  int n = 9)
{
    QVector<SendTempToolResult> results;
    const FrameStats s
        = computeToolStats(frame.values.data(), frame.shield.data(), frame.width, frame.height, tools, n, results);
    if (figures)
        *figures = s;
    return results;
}

// Keeps the order of the samples, so a comparison also checks the order in which a shape is
// rasterised.
QVector<QPoint> samplePositions(const SendTempToolResult &result)
{
    QVector<QPoint> positions;
    for (const STempDataStruct &sample : result.tempDatas)
        positions << QPoint(sample.x, sample.y);
    return positions;
}

// The looser of the two comparisons: NaN equals NaN and -0.0 equals 0.0. firstDifference compares
// the bits instead.
bool sameResult(const SendTempToolResult &a, const SendTempToolResult &b)
{
    const auto same = [](float x, float y) { return x == y || (std::isnan(x) && std::isnan(y)); };
    if (a.toolType != b.toolType || a.toolIndex != b.toolIndex || a.maxPos != b.maxPos || a.minPos != b.minPos
        || !same(a.max, b.max) || !same(a.min, b.min) || !same(a.avg, b.avg) || a.sampleCount != b.sampleCount
        || a.tempDatas.size() != b.tempDatas.size() || a.timestamp != b.timestamp)
        return false;
    for (int i = 0; i < a.tempDatas.size(); ++i) {
        if (a.tempDatas[i].x != b.tempDatas[i].x || a.tempDatas[i].y != b.tempDatas[i].y
            || !same(a.tempDatas[i].temp, b.tempDatas[i].temp))
            return false;
    }
    return true;
}

// --- Reference: the plain per-pixel statistics the optimised functions must match bit for bit ---

constexpr qreal kLimit = 16384.0;

// Clamps before the cast, since converting a double beyond the int range is undefined. The cast
// cuts towards zero, so -0.5 becomes 0 and lies inside the frame. NaN would pass through the clamp
// and has to be ruled out before by refUsable.
int refTruncated(qreal v)
{
    return int(std::clamp(v, -kLimit, kLimit));
}

// One vertex that is not finite rules out the whole polygon. An empty polygon is unusable too, so
// callers may read polygon[0] after a true result.
bool refUsable(const QPolygonF &polygon)
{
    if (polygon.isEmpty())
        return false;
    for (const QPointF &p : polygon) {
        if (!std::isfinite(p.x()) || !std::isfinite(p.y()))
            return false;
    }
    return true;
}

// Writes into the result it was given and relies on the start values there, -1000 for the maximum
// and 10000 for the minimum. The sum is a float and grows in sample order; a wider type or another
// order can give other last bits than the functions under test.
struct RefAccumulator {
    SendTempToolResult &result;
    float sum = 0.0f;
    int count = 0;

    // Lists the pixel in any case, with NaN when it does not count, so the list covers the whole
    // shape. A counted temperature that is itself NaN loses both comparisons and leaves the
    // extremes alone, but turns the sum and so the average into NaN. The comparisons are strict,
    // so the first of equal values keeps the position.
    void sample(int x, int y, bool counts, float t)
    {
        result.tempDatas.append(STempDataStruct { x, y, counts ? t : std::numeric_limits<float>::quiet_NaN() });
        if (!counts)
            return;
        if (t > result.max) {
            result.max = t;
            result.maxPos = QPoint(x, y);
        }
        if (t < result.min) {
            result.min = t;
            result.minPos = QPoint(x, y);
        }
        sum += t;
        ++count;
    }
    // keepExtremes is true for the corrected functions: with nothing counted they leave -1000 and
    // 10000 standing, where the plain ones report NaN. The average is NaN in both cases, without a
    // division by 0.
    void close(bool keepExtremes)
    {
        result.sampleCount = count;
        if (count > 0) {
            result.avg = sum / float(count);
            return;
        }
        result.avg = qQNaN();
        if (!keepExtremes)
            result.max = result.min = qQNaN();
    }
};

// Steps pixel by pixel along the longer axis, both ends included, and rounds the other coordinate.
// From (0, 0) to (4, 2) the slope is 0.5 and y runs 0, 0.5, 1, 1.5, 2, rounded to 0, 1, 1, 2, 2.
// Lines at exactly 45 degrees step along y.
void refSegment(QPoint p0, QPoint p1, QVector<QPoint> &pixels)
{
    const int dx = refTruncated(p1.x() - p0.x()), dy = refTruncated(p1.y() - p0.y());
    // Both ends on one pixel give that pixel once; going on would compute 0 / 0.
    if (dx == 0 && dy == 0) {
        pixels << p0;
        return;
    }
    // Infinite for a vertical line, which takes the second branch, where i / k is then 0 and x
    // stays put.
    const float k = float(std::abs(dy)) / float(std::abs(dx));
    // Halves go up for negative values too, -0.5 to 0, where std::round would give -1; a line that
    // starts left of or above the frame depends on it.
    const auto round = [](float v) { return int(std::floor(v + 0.5f)); };
    if (std::abs(dx) > std::abs(dy)) {
        for (int i = 0; i <= std::abs(dx); ++i)
            pixels << QPoint(p0.x() + (dx > 0 ? i : -i), round(dy > 0 ? p0.y() + i * k : p0.y() - i * k));
    } else {
        for (int i = 0; i <= std::abs(dy); ++i)
            pixels << QPoint(round(dx > 0 ? p0.x() + i / k : p0.x() - i / k), p0.y() + (dy > 0 ? i : -i));
    }
}

// computeToolStats, or with a correction block computeToolStatsCorrected, one pixel at a time.
FrameStats referenceToolStats(const Frame &frame, const uchar *shield, const QVector<SendTempToolInfo> &tools, int n,
                              const TempCorrectionBlock *correction, QVector<SendTempToolResult> &results)
{
    // Three passes over the tools, points, then lines, then the rest, fix the order of the results
    // whatever the order of the list; the frame figures are gathered before the last pass. A null
    // shield means that nothing is shielded, a null correction that temperatures are taken as they
    // are.
    const int w = frame.width, h = frame.height;
    const auto value = [&](int x, int y) { return frame.values[std::size_t(y) * w + x]; };
    const auto shielded = [&](int x, int y) { return shield && shield[std::size_t(y) * w + x]; };
    const auto inFrame = [&](int x, int y) { return x >= 0 && y >= 0 && x < w && y < h; };
    // Takes the emissivity as an argument because each tool is corrected with its own, while the
    // frame figures use the one in the block.
    const auto map = [&](float ems, float t) {
        return correction ? EmissivityCorrection(ems, correction->reflectedTemp, correction->atmosphereTemp,
                                                 correction->transmittance)
                                .apply(t)
                          : t;
    };
    const auto start = [](const SendTempToolInfo &tool) {
        SendTempToolResult r;
        r.toolType = tool.toolType;
        r.toolIndex = tool.toolIndex;
        r.timestamp = tool.timestamp;
        return r;
    };
    for (const SendTempToolInfo &tool : tools) {
        if (tool.toolType != ToolPoint)
            continue;
        SendTempToolResult r = start(tool);
        // An unusable polygon turns into -1, which inFrame rejects. A point outside the frame or
        // on a shielded pixel never reaches the accumulator, so its result keeps the start values
        // and an empty sample list, where a line or an area would still go through close.
        const int x = refUsable(tool.polygon) ? refTruncated(tool.polygon[0].x()) : -1;
        const int y = refUsable(tool.polygon) ? refTruncated(tool.polygon[0].y()) : -1;
        if (inFrame(x, y) && !shielded(x, y)) {
            RefAccumulator acc { r };
            acc.sample(x, y, true, map(tool.ems, value(x, y)));
            acc.close(correction);
        }
        results << r;
    }
    for (const SendTempToolInfo &tool : tools) {
        if (tool.toolType != ToolLine)
            continue;
        SendTempToolResult r = start(tool);
        RefAccumulator acc { r };
        if (refUsable(tool.polygon)) {
            QVector<QPoint> v;
            for (const QPointF &p : tool.polygon)
                v << QPoint(refTruncated(p.x()), refTruncated(p.y()));
            QVector<QPoint> pixels;
            // A line of a single vertex is drawn from that vertex to itself and gives one pixel.
            refSegment(v[0], v.size() > 1 ? v[1] : v[0], pixels);
            for (int i = 2; i < v.size(); ++i) {
                // The next segment begins on the pixel where the last one ended; dropping it first
                // keeps the joint from being sampled and summed twice.
                pixels.removeLast();
                refSegment(v[i - 1], v[i], pixels);
            }
            for (const QPoint &p : pixels) {
                if (inFrame(p.x(), p.y()))
                    acc.sample(p.x(), p.y(), !shielded(p.x(), p.y()), map(tool.ems, value(p.x(), p.y())));
            }
        }
        acc.close(correction);
        results << r;
    }

    FrameStats stats;
    stats.maxPos = stats.minPos = QPoint(0, 0);
    // A temperature has to beat these start values, so one of -1000 or below never becomes the
    // maximum, nor one of 10000 or above the minimum. nanIf below turns a start value that nothing
    // has beaten into NaN.
    float max = -1000, min = 10000, absMax = -1000, absMin = 10000;
    double sum = 0, centerSum = 0;
    int count = 0, centerCount = 0;
    const QRect window = centerWindowRect(w / 2, h / 2, n);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const float t = correction ? map(correction->emissivity, value(x, y)) : value(x, y);
            // Taken before the shield is looked at, so absMax and absMin cover the whole frame;
            // the figures after the test leave shielded pixels out, the centre mean included.
            absMax = t > absMax ? t : absMax;
            absMin = t < absMin ? t : absMin;
            if (shielded(x, y))
                continue;
            if (t > max) {
                max = t;
                stats.maxPos = QPoint(x, y);
            }
            if (t < min) {
                min = t;
                stats.minPos = QPoint(x, y);
            }
            // The frame sums are double, unlike the tools' float sums, and run in row order.
            sum += t;
            ++count;
            if (window.contains(x, y)) {
                centerSum += t;
                ++centerCount;
            }
        }
    }
    const auto nanIf = [](double v, double initial) { return v == initial ? qQNaN() : v; };
    stats.max = nanIf(max, -1000);
    stats.min = nanIf(min, 10000);
    stats.absMax = nanIf(absMax, -1000);
    stats.absMin = nanIf(absMin, 10000);
    stats.mean = count ? sum / count : qQNaN();
    stats.centerMean = centerCount ? centerSum / centerCount : qQNaN();

    for (const SendTempToolInfo &tool : tools) {
        if (tool.toolType == ToolPoint || tool.toolType == ToolLine)
            continue;
        SendTempToolResult r = start(tool);
        RefAccumulator acc { r };
        const bool area = tool.toolType == ToolRect || tool.toolType == ToolCircle || tool.toolType == ToolOutline;
        if (area && refUsable(tool.polygon)) {
            // Coordinates are clamped before they enter the box, so it is at most 32768 wide and a
            // squared half axis at most 2^28. The products in the integer ellipse test then stay
            // within 2^56 each and fit a qint64.
            qreal minX = kLimit, minY = kLimit, maxX = -kLimit, maxY = -kLimit;
            for (const QPointF &p : tool.polygon) {
                minX = std::min(minX, std::clamp(p.x(), -kLimit, kLimit));
                minY = std::min(minY, std::clamp(p.y(), -kLimit, kLimit));
                maxX = std::max(maxX, std::clamp(p.x(), -kLimit, kLimit));
                maxY = std::max(maxY, std::clamp(p.y(), -kLimit, kLimit));
            }
            const int left = refTruncated(minX), top = refTruncated(minY);
            const int right = refTruncated(maxX), bottom = refTruncated(maxY);
            const int cx = refTruncated(minX + (maxX - minX) / 2), cy = refTruncated(minY + (maxY - minY) / 2);
            // Squared half axes, cut to whole numbers. A width of 1.5 gives 2.25 / 4 = 0.56, cut
            // to 0, so the shape is no ellipse and counts as its box; from a width of 2 on the
            // value is at least 1.
            const qint64 rx2 = qint64((maxX - minX) * (maxX - minX) / 4);
            const qint64 ry2 = qint64((maxY - minY) * (maxY - minY) / 4);
            const bool ellipse = tool.toolType == ToolCircle && rx2 > 0 && ry2 > 0;
            const bool outline = tool.toolType == ToolOutline;
            const QRect maskRect
                = tool.maskRect.isEmpty() ? QRect(QPoint(left, top), QPoint(right, bottom)) : tool.maskRect;
            const auto inside = [&](int x, int y) {
                const qint64 dx = x - cx, dy = y - cy;
                // The two variants test the border differently: the corrected one in exact
                // integers, the plain one in float, where rounding may decide a pixel. The
                // reference has to follow both, since it is compared bit for bit.
                if (ellipse && correction)
                    return dy * dy * rx2 + dx * dx * ry2 <= rx2 * ry2;
                if (ellipse)
                    return float(dy * dy) / float(ry2) + float(dx * dx) / float(rx2) <= 1.0f;
                if (!outline)
                    return true;
                if (!maskRect.contains(x, y))
                    return false;
                // Row-major index into the mask rectangle. Where the mask is shorter than its
                // rectangle, the missing flags count as clear instead of being read.
                const qint64 i = qint64(y - maskRect.top()) * maskRect.width() + (x - maskRect.left());
                return i < tool.isContineMatrix.size() && tool.isContineMatrix[int(i)];
            };
            // A free outline leaves out the border of its box, so a box of only 1 or 2 pixels in
            // width or height has no samples; the other areas include their border.
            const int inset = outline ? 1 : 0;
            for (int y = std::max(top + inset, 0); y <= std::min(bottom - inset, h - 1); ++y) {
                for (int x = std::max(left + inset, 0); x <= std::min(right - inset, w - 1); ++x) {
                    if (inFrame(x, y))
                        acc.sample(x, y, !shielded(x, y) && inside(x, y), map(tool.ems, value(x, y)));
                }
            }
        }
        acc.close(correction);
        results << r;
    }
    return stats;
}

// QCOMPARE accepts floats and doubles that differ by a small relative error and so could miss a
// sum taken in another order. Comparing the bytes does not, and it also tells -0.0 from 0.0 and
// one NaN pattern from another.
bool sameBits(float a, float b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

bool sameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Empty when the results agree bit for bit, else what differs first.
QString firstDifference(const SendTempToolResult &a, const SendTempToolResult &b)
{
    if (a.toolType != b.toolType || a.toolIndex != b.toolIndex || a.timestamp != b.timestamp)
        return QStringLiteral("tool");
    if (a.maxPos != b.maxPos || a.minPos != b.minPos)
        return QStringLiteral("positions");
    if (!sameBits(a.max, b.max) || !sameBits(a.min, b.min) || !sameBits(a.avg, b.avg) || a.sampleCount != b.sampleCount)
        return QStringLiteral("figures");
    if (a.tempDatas.size() != b.tempDatas.size())
        return QStringLiteral("sample count");
    for (int i = 0; i < a.tempDatas.size(); ++i) {
        const STempDataStruct &s = a.tempDatas[i], &t = b.tempDatas[i];
        if (s.x != t.x || s.y != t.y || !sameBits(s.temp, t.temp))
            return QStringLiteral("sample %1").arg(i);
    }
    return QString();
}

QPolygonF starOutline(QPointF centre, qreal radius, int corners, quint32 seed)
{
    QPolygonF polygon;
    for (int i = 0; i < 2 * corners; ++i) {
        const qreal r = radius * (i % 2 ? 0.45 + 0.1 * ((seed >> (i % 16)) & 1) : 1.0);
        const qreal angle = M_PI * i / corners + 0.1 * seed;
        polygon << centre + QPointF(r * std::cos(angle), r * std::sin(angle));
    }
    return polygon;
}

// Many tools over a width x height frame: every kind, fractional and odd offsets, tools partly or
// wholly outside the frame, ellipses of every size from 0.5 to 45 pixels.
QVector<SendTempToolInfo> randomTools(int width, int height, quint32 seed)
{
    // The upper bits are used because the low bits of such a generator repeat after short periods.
    // seed is the function's own copy, so equal arguments give equal tools within one build; the
    // order of two calls inside one expression is left to the compiler.
    const auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 8; };
    // From -20 to extent + 19.875 in eighths, so tools can start up to 20 pixels outside on either
    // side.
    const auto coordinate
        = [&](int extent) { return qreal(int(next() % quint32(extent + 40)) - 20) + (next() % 8) / 8.0; };
    const auto size = [&] { return (next() % 96) / 2.0; };
    QVector<SendTempToolInfo> tools;
    const int kinds[] = { ToolPoint, ToolLine, ToolRect, ToolCircle, 4, ToolOutline, 7 };
    for (int i = 0; i < 120; ++i) {
        const int kind = kinds[next() % 7];
        const qreal x = coordinate(width), y = coordinate(height);
        QPolygonF polygon;
        if (kind == ToolLine) {
            polygon << QPointF(x, y);
            for (int v = int(next() % 4); v >= 0; --v)
                polygon << QPointF(coordinate(width), coordinate(height));
        } else if (kind == ToolOutline) {
            polygon = starOutline(QPointF(x, y), 2 + size() / 2, 3 + int(next() % 5), next());
        } else {
            polygon = rect(x, y, x + size(), y + size());
        }
        SendTempToolInfo info = tool(kind, i, polygon, 0.5f + (next() % 50) / 100.0f);
        if (kind == ToolOutline) {
            const QRect box = polygon.boundingRect().toRect();
            const OutlineMask mask = buildOutlineMask({ polygon }, box, QSize(width, height), 1);
            info.isContineMatrix = mask.flags;
            // About one outline in four goes without a mask rectangle. The mask is then laid over
            // the tool's own truncated box, whose size may differ from the mask's, so rows can
            // shift or the flags run out, and the functions and the reference must agree on that
            // too.
            info.maskRect = next() % 4 ? mask.rect : QRect();
        }
        tools << info;
    }
    // Steps of 0.5 are exact in binary, so the loop ends with 45 itself. Widths below 2 have a
    // squared half axis cut to 0 and are treated as boxes.
    for (qreal w = 0.5; w <= 45; w += 0.5) {
        const qreal x = coordinate(width), y = coordinate(height);
        tools << tool(ToolCircle, 1000 + int(w * 2), rect(x, y, x + w, y + size()));
    }
    // Fixed extremes on top of the random tools: coordinates beyond the clamp limit, a vertex that
    // is not a number and an empty polygon.
    tools << tool(ToolRect, 2000, rect(-1e9, -1e9, 1e9, 1e9)) << tool(ToolCircle, 2001, rect(-3e4, -3e4, 3e4, 3e4))
          << tool(ToolLine, 2002, polyline({ QPointF(-2e4, 5), QPointF(3e4, 9) }))
          << tool(ToolRect, 2003, polyline({ QPointF(qQNaN(), 1), QPointF(4, 4) }))
          << tool(ToolCircle, 2004, QPolygonF());
    return tools;
}

// A frame of few distinct values, so that extremes tie, with NaN, infinite and signed-zero pixels.
Frame randomFrame(int width, int height, quint32 seed)
{
    Frame frame(width, height);
    const auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 8; };
    for (float &v : frame.values) {
        // About one pixel in 400 each is NaN, -0.0 or infinite; the others take one of 81
        // multiples of 0.25 from -10 to 10.
        const quint32 r = next() % 400;
        v = r == 0 ? qQNaN() : r == 1 ? -0.0f : r == 2 ? qInf() : float(int(next() % 81) - 40) * 0.25f;
    }
    for (int block = 0; block < 12; ++block) {
        // Blocks of up to 14 x 8 pixels, cut at the frame's edge; a drawn size of 0 shields
        // nothing.
        const int x0 = int(next() % quint32(width)), y0 = int(next() % quint32(height));
        const int x1 = std::min(width, x0 + int(next() % 15)), y1 = std::min(height, y0 + int(next() % 9));
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                frame.shieldPixel(x, y);
    }
    return frame;
}

} // namespace

class TestToolStats final : public QObject {
    Q_OBJECT
private slots:
    void centerWindow_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QRect>("window");
        // n is a pixel count and the window's side its rounded root: 9 gives 3, and 8 gives 2.83
        // and so 3 as well. An even side reaches one pixel further left and up, so 4 covers
        // columns 9 and 10 around centre 10. For 0 the window is the single pixel (0, 0), not the
        // centre.
        QTest::newRow("9") << 9 << QRect(QPoint(9, 7), QPoint(11, 9));
        QTest::newRow("4") << 4 << QRect(QPoint(9, 7), QPoint(10, 8));
        QTest::newRow("1") << 1 << QRect(QPoint(10, 8), QPoint(10, 8));
        QTest::newRow("0") << 0 << QRect(QPoint(0, 0), QPoint(0, 0));
        QTest::newRow("8 rounds to 3 x 3") << 8 << QRect(QPoint(9, 7), QPoint(11, 9));
    }
    void centerWindow()
    {
        QFETCH(int, n);
        QFETCH(QRect, window);
        QCOMPARE(centerWindowRect(10, 8, n), window);
    }

    void frameFigures()
    {
        Frame frame(6, 4);
        // Shields the hottest pixel, so the two maxima part: 324 at (4, 3) among the free pixels,
        // 325 at (5, 3) for the whole frame.
        frame.shieldPixel(5, 3);
        FrameStats figures;
        stats(frame, {}, &figures, 1);
        QCOMPARE(figures.max, double(frame.at(4, 3)));
        QCOMPARE(figures.maxPos, QPoint(4, 3));
        QCOMPARE(figures.min, 20.0);
        QCOMPARE(figures.minPos, QPoint(0, 0));
        QCOMPARE(figures.absMax, double(frame.at(5, 3)));
        // The centre of a 6 x 4 frame is (6 / 2, 4 / 2) = (3, 2), and n = 1 leaves that pixel
        // alone.
        QCOMPARE(figures.centerMean, double(frame.at(3, 2)));

        const FrameStatsBrief brief = computeFrameStatsBrief(frame.values.data(), frame.shield.data(), 6, 4, 1);
        QCOMPARE(brief.max, figures.max);
        QCOMPARE(brief.centerMean, figures.centerMean);
        const FrameMaxMin range = frameMaxMin(frame.values.data(), 6, 4);
        QCOMPARE(range.max, frame.at(5, 3));
        QCOMPARE(range.min, 20.0f);
    }

    // The frame figures equal a plain scan in pixel order with strict comparisons, also with
    // ties, NaN, signed zeros and shields.
    void frameFiguresMatchPixelOrderScan()
    {
        Frame frame(37, 23);
        quint32 seed = 5;
        const auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 16; };
        for (float &v : frame.values)
            v = float(int(next() % 61) - 30) * 0.5f;
        // At most 61 different values over 851 pixels make ties certain. Index 40 is pixel (3, 1);
        // unless it is shielded, its NaN spoils the sum, so the mean is first compared only for
        // being NaN and by value further down, once the NaN is gone.
        frame.values[40] = qQNaN();
        frame.values[41] = -0.0f;
        for (uchar &s : frame.shield)
            s = next() % 5 == 0;
        float max = -1000, min = 10000, absMax = -1000, absMin = 10000;
        QPoint maxPos(0, 0), minPos(0, 0);
        double sum = 0;
        int count = 0;
        for (int y = 0; y < frame.height; ++y) {
            for (int x = 0; x < frame.width; ++x) {
                const float t = frame.at(x, y);
                if (t > absMax)
                    absMax = t;
                if (t < absMin)
                    absMin = t;
                if (frame.shield[std::size_t(y) * frame.width + x])
                    continue;
                if (t > max) {
                    max = t;
                    maxPos = QPoint(x, y);
                }
                if (t < min) {
                    min = t;
                    minPos = QPoint(x, y);
                }
                sum += t;
                ++count;
            }
        }
        FrameStats figures;
        stats(frame, {}, &figures);
        QCOMPARE(figures.max, double(max));
        QCOMPARE(figures.maxPos, maxPos);
        QCOMPARE(figures.min, double(min));
        QCOMPARE(figures.minPos, minPos);
        QCOMPARE(figures.absMax, double(absMax));
        QCOMPARE(figures.absMin, double(absMin));
        QCOMPARE(std::isnan(figures.mean), std::isnan(sum));

        // The shield has not changed since the scan, so count is still the right divisor below.
        frame.values[40] = 1.25f;
        stats(frame, {}, &figures);
        double clean = 0;
        for (std::size_t i = 0; i < frame.values.size(); ++i) {
            if (!frame.shield[i])
                clean += frame.values[i];
        }
        QCOMPARE(figures.mean, clean / double(count));
    }

    // The frame mean equals the sequential double sum bit for bit whether the sum may be taken in
    // any order (typical scene) or not: tiny values beside huge ones of both signs, from the first
    // row or only from a later one, where another order gives other bits.
    void frameMeanEqualsSequentialSum_data()
    {
        QTest::addColumn<int>("tinyFromRow");
        QTest::addColumn<bool>("orderMatters");
        // Scene values are multiples of 1 / 1024 below 60. All 2747 of them sum to less than 2^18,
        // which takes at most 28 bits, so a double holds each partial sum exactly in whatever
        // order it is built.
        QTest::newRow("scene, any order exact") << -1 << false;
        QTest::newRow("tiny and huge from the first row") << 0 << true;
        QTest::newRow("tiny and huge from row 30") << 30 << true;
    }
    void frameMeanEqualsSequentialSum()
    {
        QFETCH(int, tinyFromRow);
        QFETCH(bool, orderMatters);
        Frame frame(67, 41);
        quint32 seed = 3;
        const auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 8; };
        for (int y = 0; y < frame.height; ++y) {
            for (int x = 0; x < frame.width; ++x) {
                float &v = frame.at(x, y);
                v = 20.0f + float(next() % 40000) / 1024.0f;
                if (tinyFromRow >= 0 && y >= tinyFromRow)
                    v = (next() % 2 ? 1.0f : -1.0f) * (next() % 3 ? 3.0e-7f * float(next() % 1000) : 7.0e5f);
                if (next() % 7 == 0)
                    frame.shieldPixel(x, y);
            }
        }
        double sequential = 0.0, fourLanes[4] = {};
        int count = 0;
        for (std::size_t i = 0; i < frame.values.size(); ++i) {
            if (!frame.shield[i]) {
                sequential += frame.values[i];
                fourLanes[i % 4] += frame.values[i];
                ++count;
            }
        }
        // The order a sum in four lanes would take. The check after it tests the data itself: if
        // the two sums were equal in every row, a mean summed in another order would go unnoticed.
        const double otherOrder = (fourLanes[0] + fourLanes[2]) + (fourLanes[1] + fourLanes[3]);
        QCOMPARE(sequential != otherOrder, orderMatters);
        FrameStats figures;
        stats(frame, {}, &figures);
        QVERIFY(sameBits(figures.mean, sequential / double(count)));
        computeFrameStats(frame.values.data(), frame.shield.data(), frame.width, frame.height, 9, figures);
        QVERIFY(sameBits(figures.mean, sequential / double(count)));
    }

    // The frame figures of the eight-lane scan equal those of the four-lane one bit for bit: rows
    // shorter than a group, with tails, NaN, infinities, signed zeros, ties, shields, and sums whose
    // order matters.
    void frameFiguresSameAtEveryLevel_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("shieldEvery");
        QTest::addColumn<bool>("tinyAndHuge");
        for (const int width : { 1, 3, 7, 8, 9, 15, 16, 17, 37, 64 })
            QTest::addRow("width %d", width) << width << 4 << false;
        QTest::newRow("no shield") << 37 << 0 << false;
        QTest::newRow("all shielded") << 37 << 1 << false;
        QTest::newRow("order matters") << 37 << 5 << true;
    }
    void frameFiguresSameAtEveryLevel()
    {
        // Asking for the eight-lane kernel on a processor without AVX2 would run instructions it
        // does not have, so the test is skipped there.
        if (hostSimdLevel() != SimdLevel::Avx2)
            QSKIP("The host has no AVX2.");
        QFETCH(int, width);
        QFETCH(int, shieldEvery);
        QFETCH(bool, tinyAndHuge);
        Frame frame(width, 29);
        quint32 seed = 11;
        const auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 8; };
        constexpr float kInf = std::numeric_limits<float>::infinity();
        const float specials[] = { std::numeric_limits<float>::quiet_NaN(), kInf, -kInf, -0.0f, 0.0f };
        for (std::size_t i = 0; i < frame.values.size(); ++i) {
            float &v = frame.values[i];
            v = tinyAndHuge ? (next() % 2 ? 1.0f : -1.0f) * (next() % 3 ? 3.0e-7f * float(next() % 1000) : 7.0e5f)
                            : float(int(next() % 61) - 30) * 0.5f;
            if (next() % 97 == 0)
                v = specials[next() % 5];
            // Shields one pixel in shieldEvery on average; 0 shields none, and with 1 the
            // remainder is 0 every time, so all are shielded.
            frame.shield[i] = shieldEvery > 0 && next() % std::uint32_t(shieldEvery) == 0;
        }
        const auto figures = [&](SimdLevel level) {
            FrameStats stats;
            computeFrameStats(frame.values.data(), frame.shield.data(), frame.width, frame.height, 9, stats, level);
            return stats;
        };
        const FrameStats four = figures(SimdLevel::Baseline);
        const FrameStats eight = figures(SimdLevel::Avx2);
        for (const auto &pair :
             { std::make_pair(four.max, eight.max), std::make_pair(four.min, eight.min),
               std::make_pair(four.absMax, eight.absMax), std::make_pair(four.absMin, eight.absMin),
               std::make_pair(four.mean, eight.mean), std::make_pair(four.centerMean, eight.centerMean) })
            QVERIFY(sameBits(pair.first, pair.second));
        QCOMPARE(eight.maxPos, four.maxPos);
        QCOMPARE(eight.minPos, four.minPos);
    }

    void allShieldedFrame()
    {
        Frame frame(5, 3);
        std::fill(frame.shield.begin(), frame.shield.end(), 1);
        FrameStats figures;
        const QVector<SendTempToolResult> results = stats(frame, { tool(ToolRect, 1, rect(0, 0, 4, 2)) }, &figures);
        QVERIFY(std::isnan(figures.max) && std::isnan(figures.min));
        QVERIFY(std::isnan(figures.centerMean) && std::isnan(figures.mean));
        QCOMPARE(figures.absMax, double(frame.at(4, 2)));
        QCOMPARE(figures.absMin, 20.0);
        QVERIFY(std::isnan(results[0].max) && std::isnan(results[0].avg));
        QCOMPARE(results[0].tempDatas.size(), 15);

        // The frame-only figures keep the caller's positions and the start values.
        FrameStats kept;
        kept.maxPos = QPoint(7, 7);
        computeFrameStats(frame.values.data(), frame.shield.data(), 5, 3, 9, kept);
        QCOMPARE(kept.maxPos, QPoint(7, 7));
        QCOMPARE(kept.max, -1000.0);
        QCOMPARE(kept.min, 10000.0);
        QVERIFY(std::isnan(kept.mean));
        const FrameStatsBrief brief = computeFrameStatsBrief(frame.values.data(), frame.shield.data(), 5, 3, 9);
        QCOMPARE(brief.max, -1000.0);
        QVERIFY(std::isnan(brief.centerMean));
    }

    void resultOrderAndShapes()
    {
        Frame frame(8, 8);
        frame.shieldPixel(3, 3);
        // Handed over as area, point, shield and line, and returned as point, line, area and
        // shield. ToolShield has no statistics here and gets a result without samples.
        const QVector<SendTempToolResult> results
            = stats(frame,
                    { tool(ToolRect, 1, rect(2, 2, 4, 4)), tool(ToolPoint, 2, rect(5, 6, 5, 6)),
                      tool(ToolShield, 3, rect(0, 0, 7, 7)), tool(ToolLine, 4, polyline({ QPointF(0, 7) })) });
        QCOMPARE(results.size(), 4);
        QCOMPARE(results[0].toolType, int(ToolPoint));
        QCOMPARE(results[0].max, frame.at(5, 6));
        QCOMPARE(results[0].sampleCount, 1);
        QCOMPARE(results[1].toolType, int(ToolLine));
        QCOMPARE(results[1].sampleCount, 1);
        QCOMPARE(results[2].toolType, int(ToolRect));
        QCOMPARE(results[2].timestamp, qint64(1001));
        const SendTempToolResult &r = results[2];
        // Rows and columns 2 to 4 give 9 samples in row order, so index 4 is (3, 3), which is
        // listed but not counted.
        QCOMPARE(r.tempDatas.size(), 9);
        QCOMPARE(r.sampleCount, 8);
        QVERIFY(std::isnan(r.tempDatas[4].temp)); // the shielded centre
        QCOMPARE(r.maxPos, QPoint(4, 4));
        QCOMPARE(r.minPos, QPoint(2, 2));
        // Repeats the function's float sum in sample order; a double sum could round to another
        // average.
        float sum = 0;
        for (const STempDataStruct &s : r.tempDatas)
            sum += std::isnan(s.temp) ? 0.0f : s.temp;
        QCOMPARE(r.avg, sum / 8.0f);
        QCOMPARE(results[3].toolType, int(ToolShield));
        QVERIFY(std::isnan(results[3].max) && std::isnan(results[3].min) && std::isnan(results[3].avg));
        QVERIFY(results[3].tempDatas.isEmpty());

        // A shielded point keeps the empty start.
        const QVector<SendTempToolResult> shielded = stats(frame, { tool(ToolPoint, 1, rect(3, 3, 3, 3)) });
        QCOMPARE(shielded[0].max, -1000.0f);
        QCOMPARE(shielded[0].maxPos, QPoint(-1, -1));
        QVERIFY(shielded[0].tempDatas.isEmpty());
    }

    void smallestAreas()
    {
        Frame frame(10, 10);
        // All corners truncate to (3, 4), so a rectangle narrower than a pixel still covers one.
        const QVector<SendTempToolResult> one = stats(frame, { tool(ToolRect, 1, rect(3.7, 4.2, 3.9, 4.8)) });
        QCOMPARE(samplePositions(one[0]), QVector<QPoint> { QPoint(3, 4) });

        // A free outline counts only pixels strictly inside its box: the middle column of a 3-wide box.
        SendTempToolInfo outline = tool(ToolOutline, 2, rect(2, 1, 4, 5));
        const OutlineMask mask = buildOutlineMask({ outline.polygon }, QRect(2, 1, 2, 4), QSize(10, 10), 1);
        outline.isContineMatrix = mask.flags;
        outline.maskRect = mask.rect;
        const QVector<SendTempToolResult> strip = stats(frame, { outline });
        QCOMPARE(samplePositions(strip[0]), (QVector<QPoint> { QPoint(3, 2), QPoint(3, 3), QPoint(3, 4) }));
        QCOMPARE(strip[0].sampleCount, 3);
        // The mask laid over the outline's own box without a stated rectangle gives the same.
        outline.maskRect = QRect();
        QVERIFY(sameResult(stats(frame, { outline })[0], strip[0]));
        // A mask too short for its box never reads past its end.
        outline.isContineMatrix.resize(4);
        QCOMPARE(stats(frame, { outline })[0].sampleCount, 0);
    }

    void ellipse()
    {
        Frame frame(12, 12);
        // Centre (5, 5) and half axis 4, squared 16. The corner gives 16 / 16 + 16 / 16 = 2 and is
        // out; (5, 1) gives exactly 1 and is in. It is the only counted pixel of the top row,
        // hence sample 4 and the minimum.
        const QVector<SendTempToolResult> round = stats(frame, { tool(ToolCircle, 1, rect(1, 1, 9, 9)) });
        QCOMPARE(round[0].tempDatas.size(), 81);
        QVERIFY(std::isnan(round[0].tempDatas[0].temp)); // corner (1, 1) is outside
        QCOMPARE(round[0].tempDatas[4].temp, frame.at(5, 1)); // top of the circle
        QCOMPARE(round[0].minPos, QPoint(5, 1));
        // Narrower than 2 pixels: treated as its box.
        const QVector<SendTempToolResult> thin = stats(frame, { tool(ToolCircle, 2, rect(4, 2, 5.5, 8)) });
        QCOMPARE(thin[0].sampleCount, 14);
    }

    void lines()
    {
        Frame frame(6, 6);
        const QVector<SendTempToolResult> straight
            = stats(frame, { tool(ToolLine, 1, polyline({ QPointF(0, 0), QPointF(4, 2) })) });
        QCOMPARE(samplePositions(straight[0]),
                 (QVector<QPoint> { QPoint(0, 0), QPoint(1, 1), QPoint(2, 1), QPoint(3, 2), QPoint(4, 2) }));
        const QVector<SendTempToolResult> poly
            = stats(frame, { tool(ToolLine, 2, polyline({ QPointF(0, 0), QPointF(2, 0), QPointF(2, 3) })) });
        // (2, 0) ends the first segment and begins the second, but is listed once.
        QCOMPARE(
            samplePositions(poly[0]),
            (QVector<QPoint> { QPoint(0, 0), QPoint(1, 0), QPoint(2, 0), QPoint(2, 1), QPoint(2, 2), QPoint(2, 3) }));
        frame.shieldPixel(1, 0);
        frame.at(2, 3) = frame.at(2, 0) = 500.0f; // a tie keeps the first in rasterization order
        const SendTempToolResult shielded
            = stats(frame, { tool(ToolLine, 2, polyline({ QPointF(0, 0), QPointF(2, 0), QPointF(2, 3) })) })[0];
        // Six pixels less the shielded one, which still keeps its place in the list.
        QCOMPARE(shielded.sampleCount, 5);
        QVERIFY(std::isnan(shielded.tempDatas[1].temp));
        QCOMPARE(shielded.maxPos, QPoint(2, 0));
    }

    // Pixels that do not count inside an area's span (shield holes, clear mask flags) leave the
    // running sum as it was, also when it is zero: signed zeros keep their sequential result.
    void unCountedPixelsKeepSignedZeros()
    {
        Frame frame(24, 4);
        for (float &v : frame.values)
            v = -0.0f;
        // Shields eight pixels of row 1, from column 1 to 22 in steps of 3. Their 1000000 would
        // show in the maximum and the average if one of them were counted.
        for (int x = 1; x < 24; x += 3) {
            frame.shieldPixel(x, 1);
            frame.at(x, 1) = 1.0e6f;
        }
        frame.at(9, 2) = 0.0f;
        const SendTempToolResult area = stats(frame, { tool(ToolRect, 1, rect(0, 0, 23, 3)) })[0];
        QCOMPARE(area.sampleCount, 96 - 8);
        // A sum that starts at 0.0 stays 0.0 when -0.0 is added. The extremes keep the -0.0 of (0,
        // 0), because the 0.0 at (9, 2) compares as equal and so does not replace it.
        QVERIFY(sameBits(area.avg, 0.0f));
        QVERIFY(sameBits(area.max, -0.0f));
        QCOMPARE(area.maxPos, QPoint(0, 0));
        QVERIFY(sameBits(area.min, -0.0f));
        QVERIFY(std::isnan(area.tempDatas[24 + 1].temp));
    }

    void tieKeepsFirstInRowOrder()
    {
        Frame frame(5, 5);
        // In row order (3, 1) comes first; a scan by columns would reach (1, 3) before it.
        frame.at(3, 1) = frame.at(1, 3) = 999.0f;
        FrameStats figures;
        const QVector<SendTempToolResult> results = stats(frame, { tool(ToolRect, 1, rect(0, 0, 4, 4)) }, &figures);
        QCOMPARE(figures.maxPos, QPoint(3, 1));
        QCOMPARE(results[0].maxPos, QPoint(3, 1));
    }

    // Geometry from files may lie outside the frame: only in-frame pixels are read or sampled.
    void toolsPartlyOutsideFrame()
    {
        Frame frame(6, 5);
        // Results 0 and 1 are the two points, 2 and 3 the lines with index 3 and 7, and 4 to 7 the
        // areas with index 4, 5, 6 and 8.
        const QVector<SendTempToolResult> results = stats(
            frame,
            { tool(ToolPoint, 1, rect(-1, 2, -1, 2)), tool(ToolPoint, 2, rect(6, 0, 6, 0)),
              tool(ToolLine, 3, polyline({ QPointF(-3, 1), QPointF(8, 1) })), tool(ToolRect, 4, rect(4, 3, 40, 40)),
              tool(ToolCircle, 5, rect(-4, -4, 3, 3)), tool(ToolRect, 6, rect(1e12, -1e12, 2e12, 1e12)),
              tool(ToolLine, 7, polyline({ QPointF(qQNaN(), 0), QPointF(3, 3) })),
              tool(ToolCircle, 8, rect(-1e15, -1e15, 1e15, 1e15)) });
        // Points, then lines, then areas.
        QCOMPARE(results[0].maxPos, QPoint(-1, -1));
        QCOMPARE(results[1].sampleCount, 0);
        QCOMPARE(results[2].tempDatas.size(), 6);
        QCOMPARE(results[2].minPos, QPoint(0, 1));
        QCOMPARE(results[3].sampleCount, 0);
        // Only columns 4 and 5 and rows 3 and 4 of this rectangle lie in the 6 x 5 frame.
        QCOMPARE(results[4].tempDatas.size(), 4);
        QCOMPARE(results[4].maxPos, QPoint(5, 4));
        for (const STempDataStruct &s : results[5].tempDatas)
            QVERIFY(s.x >= 0 && s.y >= 0 && s.x <= 3 && s.y <= 3);
        QVERIFY(results[5].sampleCount > 0);
        // 1e12 and 2e12 both clamp to 16384, still to the right of the frame. The huge circle
        // clamps to one about (0, 0) that covers all 30 pixels.
        QCOMPARE(results[6].sampleCount, 0);
        QCOMPARE(results[7].sampleCount, 30);
    }

    void correctedVariant()
    {
        Frame frame(8, 6);
        frame.shieldPixel(2, 2);
        const TempCorrectionBlock block { 8, 0.9f, 0.95f, 30.0f, 20.0f };
        const QVector<SendTempToolInfo> tools { tool(ToolRect, 1, rect(1, 1, 5, 4), 0.9f),
                                                tool(ToolPoint, 2, rect(6, 5, 6, 5), 0.8f),
                                                tool(ToolLine, 3, polyline({ QPointF(0, 0), QPointF(7, 5) }), 0.7f) };
        QVector<SendTempToolResult> corrected;
        const FrameStats figures
            = computeToolStatsCorrected(frame.values.data(), frame.shield.data(), 8, 6, tools, block, 9, corrected);
        // The same as plain statistics of frames corrected beforehand, per tool emissivity.
        const auto correctedFrame = [&](float ems) {
            // Corrects a copy in place, source and target being the same array, and leaves the
            // original for the next emissivity.
            Frame copy = frame;
            correctEmissivityFrame(ems, block.reflectedTemp, block.atmosphereTemp, block.transmittance, 8, 6,
                                   copy.values.data(), copy.values.data());
            return copy;
        };
        Frame blockFrame = correctedFrame(block.emissivity);
        FrameStats expected;
        stats(blockFrame, {}, &expected);
        QCOMPARE(figures.max, expected.max);
        QCOMPARE(figures.mean, expected.mean);
        QCOMPARE(figures.absMin, expected.absMin);
        const int resultOf[] = { 2, 0, 1 }; // results come as point, line, rectangle
        for (int i = 0; i < tools.size(); ++i) {
            Frame toolFrame = correctedFrame(tools[i].ems);
            const SendTempToolResult plain = stats(toolFrame, { tools[i] })[0];
            QVERIFY2(sameResult(corrected[resultOf[i]], plain), qPrintable(QString::number(i)));
        }

        // With nothing counted the corrected variant keeps the extremes' start values.
        std::fill(frame.shield.begin(), frame.shield.end(), 1);
        corrected.clear();
        computeToolStatsCorrected(frame.values.data(), frame.shield.data(), 8, 6, tools, block, 9, corrected);
        // Results 1 and 2 are the line and the rectangle. The plain function gives NaN extremes in
        // this case, as allShieldedFrame checks for a rectangle.
        QCOMPARE(corrected[1].max, -1000.0f);
        QCOMPARE(corrected[2].min, 10000.0f);
        QVERIFY(std::isnan(corrected[2].avg));
    }

    void singleTool()
    {
        Frame frame(10, 8);
        frame.shieldPixel(4, 4);
        const QVector<SendTempToolInfo> tools { tool(ToolRect, 1, rect(2, 2, 6, 5)),
                                                tool(ToolLine, 2, polyline({ QPointF(0, 7), QPointF(9, 1) })),
                                                tool(ToolPoint, 3, rect(8, 2, 8, 2)),
                                                tool(ToolCircle, 4, rect(1, 1, 8, 7)) };
        const QVector<SendTempToolResult> all = stats(frame, tools);
        for (const SendTempToolInfo &t : tools) {
            SendTempToolResult single;
            computeSingleToolStats(frame.values.data(), frame.shield.data(), 10, 8, t.toolType, t.toolIndex, t.polygon,
                                   t.timestamp, single);
            // Found by tool index, since the results are not in the order of the tools.
            const SendTempToolResult &multi = *std::find_if(
                all.cbegin(), all.cend(), [&](const SendTempToolResult &r) { return r.toolIndex == t.toolIndex; });
            QVERIFY2(sameResult(single, multi), qPrintable(QString::number(t.toolIndex)));
        }

        // Free outlines need the tool record: the plain single variant gives the empty result,
        // the corrected one uses the mask; family A frames are taken as they are.
        SendTempToolInfo outline = tool(ToolOutline, 5, rect(1, 1, 7, 6), 0.9f);
        const OutlineMask mask = buildOutlineMask({ outline.polygon }, QRect(1, 1, 6, 5), QSize(10, 8), 1);
        outline.isContineMatrix = mask.flags;
        outline.maskRect = mask.rect;
        SendTempToolResult plain;
        computeSingleToolStats(frame.values.data(), frame.shield.data(), 10, 8, ToolOutline, 5, outline.polygon, 7,
                               plain);
        QCOMPARE(plain.toolType, int(ToolOutline));
        QCOMPARE(plain.max, -1000.0f);
        QVERIFY(plain.tempDatas.isEmpty());

        const TempCorrectionBlock familyA { 16, 0.5f, 0.5f, 25.0f, 25.0f };
        SendTempToolResult asIs;
        computeSingleToolStatsCorrected(frame.values.data(), frame.shield.data(), 10, 8, 7, outline, familyA, asIs);
        // The box from (1, 1) to (7, 6) without its border leaves 5 columns and 4 rows, and one
        // pixel of those, (4, 4), is shielded.
        QCOMPARE(asIs.sampleCount, 5 * 4 - 1);
        QCOMPARE(asIs.max, frame.at(6, 5));
        // The timestamp argument wins over the one in the tool record, which is 1005.
        QCOMPARE(asIs.timestamp, qint64(7));

        TempCorrectionBlock familyC = familyA;
        // The device type decides whether the correction is applied: 16 takes the frame as it is,
        // 9 corrects it, with the same block otherwise.
        familyC.devType = 9;
        SendTempToolResult corrected;
        computeSingleToolStatsCorrected(frame.values.data(), frame.shield.data(), 10, 8, 7, outline, familyC,
                                        corrected);
        QCOMPARE(corrected.max, correctedTemp(frame.at(6, 5), 0.5f, 0.5f, 25.0f, 25.0f, 9));

        // A shielded single point still names its tool.
        SendTempToolResult point;
        computeSingleToolStats(frame.values.data(), frame.shield.data(), 10, 8, ToolPoint, 9, rect(4, 4, 4, 4), 3,
                               point);
        QCOMPARE(point.toolIndex, 9);
        QCOMPARE(point.max, -1000.0f);
        QVERIFY(point.tempDatas.isEmpty());
    }
    // The optimised statistics equal the plain per-pixel scan bit for bit, over odd frame sizes,
    // every tool kind, ties, NaN pixels, shields and tools partly outside the frame.
    void matchesPixelByPixelReference_data()
    {
        QTest::addColumn<bool>("withShield");
        QTest::addColumn<bool>("corrected");
        QTest::newRow("shielded") << true << false;
        QTest::newRow("no shield") << false << false;
        QTest::newRow("corrected, shielded") << true << true;
        QTest::newRow("corrected, no shield") << false << true;
    }
    void matchesPixelByPixelReference()
    {
        QFETCH(bool, withShield);
        QFETCH(bool, corrected);
        const TempCorrectionBlock block { 9, 0.9f, 0.8f, 23.0f, 21.0f };
        const QSize sizes[] = { QSize(83, 57), QSize(64, 48), QSize(1, 7), QSize(13, 1) };
        quint32 seed = 11;
        for (const QSize &size : sizes) {
            for (int round = 0; round < 3; ++round, ++seed) {
                const Frame frame = randomFrame(size.width(), size.height(), seed);
                const uchar *shield = withShield ? frame.shield.data() : nullptr;
                const QVector<SendTempToolInfo> tools = randomTools(size.width(), size.height(), seed);
                // Twelve rounds with seeds 11 to 22 take n through each value from 0 to 11 once.
                const int n = int(seed % 12);
                QVector<SendTempToolResult> expected, actual;
                const FrameStats want
                    = referenceToolStats(frame, shield, tools, n, corrected ? &block : nullptr, expected);
                const FrameStats got = corrected
                    ? computeToolStatsCorrected(frame.values.data(), shield, size.width(), size.height(), tools, block,
                                                n, actual)
                    : computeToolStats(frame.values.data(), shield, size.width(), size.height(), tools, n, actual);
                QCOMPARE(got.maxPos, want.maxPos);
                QCOMPARE(got.minPos, want.minPos);
                for (const auto &figure :
                     { std::make_pair(got.max, want.max), std::make_pair(got.min, want.min),
                       std::make_pair(got.absMax, want.absMax), std::make_pair(got.absMin, want.absMin),
                       std::make_pair(got.mean, want.mean), std::make_pair(got.centerMean, want.centerMean) })
                    QVERIFY2(sameBits(figure.first, figure.second), qPrintable(QString::number(figure.first)));
                QCOMPARE(actual.size(), expected.size());
                for (int i = 0; i < actual.size(); ++i) {
                    const QString difference = firstDifference(actual[i], expected[i]);
                    QVERIFY2(difference.isEmpty(),
                             qPrintable(QStringLiteral("seed %1, tool %2 (kind %3): %4")
                                            .arg(seed)
                                            .arg(expected[i].toolIndex)
                                            .arg(expected[i].toolType)
                                            .arg(difference)));
                }
            }
        }
    }
    // Sample lists reused from earlier frames give the same results as new ones, stale contents
    // never show, a list another copy still holds is left alone, and tools that change between
    // frames (other sizes) are handled.
    void recycledSamplesMatchNewOnes_data()
    {
        QTest::addColumn<bool>("corrected");
        QTest::newRow("plain") << false;
        QTest::newRow("corrected") << true;
    }
    void recycledSamplesMatchNewOnes()
    {
        QFETCH(bool, corrected);
        const TempCorrectionBlock block { 9, 0.9f, 0.8f, 23.0f, 21.0f };
        const QSize size(83, 57);
        const auto compute = [&](const Frame &frame, const QVector<SendTempToolInfo> &tools,
                                 QVector<SendTempToolResult> &results, ToolSampleRecycler *recycler) {
            const float *values = frame.values.data();
            const uchar *shield = frame.shield.data();
            if (corrected)
                computeToolStatsCorrected(values, shield, size.width(), size.height(), tools, block, 9, results,
                                          recycler);
            else
                computeToolStats(values, shield, size.width(), size.height(), tools, 9, results, recycler);
        };
        // Overwrites the lists with a mark that no frame contains, so contents left from an
        // earlier frame would show, and notes their addresses to recognise them later. A shared
        // list is passed over: writing through begin() would first detach it, filling a new copy
        // and leaving the shared buffer as it was.
        const auto spoil = [](QVector<SendTempToolResult> &results, QVector<const STempDataStruct *> &lists) {
            lists.clear();
            for (SendTempToolResult &result : results) {
                if (!result.tempDatas.isDetached())
                    continue; // held elsewhere too
                std::fill(result.tempDatas.begin(), result.tempDatas.end(), STempDataStruct { -7, -7, 12345.0f });
                lists << result.tempDatas.constData();
            }
        };
        const QVector<SendTempToolInfo> tools = randomTools(size.width(), size.height(), 5);
        ToolSampleRecycler recycler;
        QVector<SendTempToolResult> previous;
        compute(randomFrame(size.width(), size.height(), 5), tools, previous, &recycler);

        // A display keeps the largest list of the first frame.
        int largest = 0;
        for (int i = 0; i < previous.size(); ++i)
            largest = previous[i].tempDatas.size() > previous[largest].tempDatas.size() ? i : largest;
        // Shares the buffer with previous instead of copying it. heldCopy, in another container,
        // is a real copy, so a later overwrite of the shared buffer shows as a difference between
        // the two.
        const QVector<STempDataStruct> held = previous[largest].tempDatas;
        const std::vector<STempDataStruct> heldCopy(held.cbegin(), held.cend());
        QVector<const STempDataStruct *> spentLists;
        spoil(previous, spentLists);

        for (const quint32 seed : { 6u, 7u }) {
            // The second round has other tools, so lists of other sizes are asked for.
            const QVector<SendTempToolInfo> frameTools
                = seed == 6 ? tools : randomTools(size.width(), size.height(), seed);
            const Frame frame = randomFrame(size.width(), size.height(), seed);
            // previous is cleared right after, which gives up the test's own share of the lists; a
            // list that someone still holds must not be reused.
            recycler.recycle(previous);
            previous.clear();
            QVector<SendTempToolResult> expected, actual;
            compute(frame, frameTools, expected, nullptr);
            compute(frame, frameTools, actual, &recycler);
            QCOMPARE(actual.size(), expected.size());
            int reused = 0;
            for (int i = 0; i < actual.size(); ++i) {
                const QString difference = firstDifference(actual[i], expected[i]);
                QVERIFY2(
                    difference.isEmpty(),
                    qPrintable(
                        QStringLiteral("seed %1, tool %2: %3").arg(seed).arg(expected[i].toolIndex).arg(difference)));
                QVERIFY(actual[i].tempDatas.isEmpty() || actual[i].tempDatas.constData() != held.constData());
                reused += spentLists.contains(actual[i].tempDatas.constData()) ? 1 : 0;
            }
            // Without this check the test would also pass with a recycler that never hands a list
            // out again.
            QVERIFY2(reused > 10, qPrintable(QString::number(reused)));
            QVERIFY(std::equal(held.cbegin(), held.cend(), heldCopy.cbegin(), heldCopy.cend(),
                               [](const STempDataStruct &a, const STempDataStruct &b) {
                                   return a.x == b.x && a.y == b.y && sameBits(a.temp, b.temp);
                               }));
            spoil(actual, spentLists);
            // The two share their lists only briefly: actual goes out of scope at the end of the
            // round, which leaves previous as the holder for the next recycle call.
            previous = actual;
        }
    }
    // Kept lists that nobody takes are let go after a few frames; a list is never handed out twice.
    void recyclerLetsUnusedListsGo()
    {
        ToolSampleRecycler recycler;
        QVector<SendTempToolResult> results(2);
        results[0].tempDatas.resize(100);
        results[1].tempDatas.resize(300);
        const STempDataStruct *first = results[0].tempDatas.constData();
        recycler.recycle(results);
        results.clear();
        QCOMPARE(recycler.spareCount(), 2);
        // The list of 100 serves the request for 90 and keeps its buffer, as the address shows,
        // while the one of 300 is passed over. taken still holds that buffer, so the next request
        // must get another.
        const QVector<STempDataStruct> taken = recycler.take(90);
        QCOMPARE(taken.size(), 90);
        QCOMPARE(taken.constData(), first);
        QVERIFY(recycler.take(90).constData() != first);
        // Far smaller than the remaining list: a new one.
        QCOMPARE(recycler.take(10).size(), 10);
        // The list of 300 is still kept, so neither the second request for 90 nor the one for 10
        // used it.
        QCOMPARE(recycler.spareCount(), 1);
        const QVector<SendTempToolResult> none;
        // A frame that returns nothing still counts towards the age of the lists being kept.
        for (int frame = 0; frame < 4; ++frame)
            recycler.recycle(none);
        QCOMPARE(recycler.spareCount(), 0);
    }
};

QTEST_APPLESS_MAIN(TestToolStats)
#include "tst_toolstats.moc"
