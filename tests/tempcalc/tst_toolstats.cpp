#include "base/temptooltypes.h"
#include "tempcalc/atmosphere.h"
#include "tempcalc/polygonmask.h"
#include "tempcalc/toolstats.h"

#include <QSize>
#include <QtTest>

#include <cmath>
#include <vector>

namespace {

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

QPolygonF rect(qreal left, qreal top, qreal right, qreal bottom)
{
    return polyline({ QPointF(left, top), QPointF(right, top), QPointF(right, bottom), QPointF(left, bottom) });
}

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

QVector<QPoint> samplePositions(const SendTempToolResult &result)
{
    QVector<QPoint> positions;
    for (const STempDataStruct &sample : result.tempDatas)
        positions << QPoint(sample.x, sample.y);
    return positions;
}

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

} // namespace

class TestToolStats final : public QObject {
    Q_OBJECT
private slots:
    void centerWindow_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QRect>("window");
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
        frame.shieldPixel(5, 3);
        FrameStats figures;
        stats(frame, {}, &figures, 1);
        QCOMPARE(figures.max, double(frame.at(4, 3)));
        QCOMPARE(figures.maxPos, QPoint(4, 3));
        QCOMPARE(figures.min, 20.0);
        QCOMPARE(figures.minPos, QPoint(0, 0));
        QCOMPARE(figures.absMax, double(frame.at(5, 3)));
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

        frame.values[40] = 1.25f;
        stats(frame, {}, &figures);
        double clean = 0;
        for (std::size_t i = 0; i < frame.values.size(); ++i) {
            if (!frame.shield[i])
                clean += frame.values[i];
        }
        QCOMPARE(figures.mean, clean / double(count));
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
        QCOMPARE(r.tempDatas.size(), 9);
        QCOMPARE(r.sampleCount, 8);
        QVERIFY(std::isnan(r.tempDatas[4].temp)); // the shielded centre
        QCOMPARE(r.maxPos, QPoint(4, 4));
        QCOMPARE(r.minPos, QPoint(2, 2));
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
        QCOMPARE(
            samplePositions(poly[0]),
            (QVector<QPoint> { QPoint(0, 0), QPoint(1, 0), QPoint(2, 0), QPoint(2, 1), QPoint(2, 2), QPoint(2, 3) }));
        frame.shieldPixel(1, 0);
        frame.at(2, 3) = frame.at(2, 0) = 500.0f; // a tie keeps the first in rasterization order
        const SendTempToolResult shielded
            = stats(frame, { tool(ToolLine, 2, polyline({ QPointF(0, 0), QPointF(2, 0), QPointF(2, 3) })) })[0];
        QCOMPARE(shielded.sampleCount, 5);
        QVERIFY(std::isnan(shielded.tempDatas[1].temp));
        QCOMPARE(shielded.maxPos, QPoint(2, 0));
    }

    void tieKeepsFirstInRowOrder()
    {
        Frame frame(5, 5);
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
        QCOMPARE(results[4].tempDatas.size(), 4);
        QCOMPARE(results[4].maxPos, QPoint(5, 4));
        for (const STempDataStruct &s : results[5].tempDatas)
            QVERIFY(s.x >= 0 && s.y >= 0 && s.x <= 3 && s.y <= 3);
        QVERIFY(results[5].sampleCount > 0);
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
        QCOMPARE(asIs.sampleCount, 5 * 4 - 1);
        QCOMPARE(asIs.max, frame.at(6, 5));
        QCOMPARE(asIs.timestamp, qint64(7));

        TempCorrectionBlock familyC = familyA;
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
};

QTEST_APPLESS_MAIN(TestToolStats)
#include "tst_toolstats.moc"
