// Family B and C raw frames to temperatures, tool statistics and outline masks.
//
// The conversions take their per-frame table for frames of whole counts and run the chain on
// every pixel otherwise; a frame whose first pixel carries half a count therefore times the
// step path on the same data. Nothing is timed unless both paths agree bit for bit on every
// other pixel, and the row-crossing mask equals the per-pixel containment test.

#include "base/temptooltypes.h"
#include "tempcalc/atmosphere.h"
#include "tempcalc/grayframe.h"
#include "tempcalc/polygonmask.h"
#include "tempcalc/tempcalibparams.h"
#include "tempcalc/toolstats.h"

#include "common/benchsupport.h"

#include <QSize>
#include <QThread>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

namespace {


struct Camera {
    int width;
    int height;
    int devType;
    std::size_t pixels() const { return std::size_t(width) * std::size_t(height); }
    std::string label() const { return std::to_string(width) + "x" + std::to_string(height); }
};

// 640 x 512 of the general scheme, 384 x 288 of the 384-pixel family C scheme.
constexpr Camera kCameras[] = { { 640, 512, 8 }, { 384, 288, 9 } };

enum class Path { Table, Steps };
enum class Conversion { PlainThenCorrect, Ex };

struct Measurement {
    float emissivity = 0.93f;
    float reflected = 22.0f;
    float ambient = 24.0f;
    float air = 26.0f;
    float humidity = 60.0f;
    float distance = 3.0f;
    float transmittance = 0.97f;
};

// A calibration with every step of the chain doing real work.
TempCalibParams makeBlock()
{
    TempCalibParams block;
    block.lenGray = QVector<float>(24, 0.0f);
    const float corrected[] = { 2900, 4600, 9800, 13100 };
    const float raw[] = { 3000, 4500, 10000, 13000 };
    for (int i = 0; i < 4; ++i) {
        block.lenGray[i] = corrected[i];
        block.lenGray[12 + i] = raw[i];
    }
    block.bEnable = 1;
    block.bGaryCompensation = { 2, 0.5f, 1.0001f, 0.01f, 0.0000001f, 0.0001f, 0, 0, 0, 0 };
    block.realFpaTemp = 27.0f;
    block.baseTempCom = { 0.2f, 0.3f };
    for (int i = 0; i < 20; ++i)
        block.envCompensation[i] = 0.0005f * float(i + 1);
    block.longDistTrans = 40.0f;
    block.calLongDistTrans = 15.0f;
    block.calCount = 4;
    block.baseGrayCorr = 7000.0f;
    block.envTemp = { 3, 8, 12, 18 };
    return block;
}

// A scene-like frame of whole counts: a gradient a few thousand counts wide with sensor noise.
std::vector<float> makeRawFrame(const Camera &camera)
{
    std::mt19937 random(7);
    std::normal_distribution<float> noise(0.0f, 15.0f);
    std::vector<float> raw(camera.pixels());
    for (int y = 0; y < camera.height; ++y) {
        for (int x = 0; x < camera.width; ++x) {
            const float level
                = 6000.0f + 2600.0f * float(x) / float(camera.width) + 800.0f * float(y) / float(camera.height);
            raw[std::size_t(y) * camera.width + x] = std::round(level + noise(random));
        }
    }
    return raw;
}

std::vector<float> makeInput(const Camera &camera, Path path)
{
    std::vector<float> raw = makeRawFrame(camera);
    if (path == Path::Steps)
        raw[0] += 0.5f;
    return raw;
}

void convert(TempCalibParams &block, const Camera &camera, Conversion conversion, const std::vector<float> &raw,
             std::vector<float> &temps, std::vector<float> &out)
{
    const Measurement m;
    if (conversion == Conversion::Ex) {
        grayFrameToTempsEx(block, raw.data(), camera.width, camera.height, out.data(), camera.devType, m.emissivity,
                           m.reflected, m.ambient, m.air, m.humidity, m.distance, m.transmittance);
        return;
    }
    grayFrameToTemps(block, raw.data(), camera.width, camera.height, temps.data(), camera.devType, m.reflected,
                     m.ambient, m.air, m.humidity, m.distance, m.transmittance);
    correctFrameTemps(block, camera.width, camera.height, temps.data(), out.data(), camera.devType, m.emissivity,
                      m.reflected, m.air, m.humidity, m.ambient);
}

std::vector<float> converted(const Camera &camera, Conversion conversion, Path path)
{
    TempCalibParams block = makeBlock();
    std::vector<float> temps(camera.pixels()), out(camera.pixels());
    convert(block, camera, conversion, makeInput(camera, path), temps, out);
    return out;
}

bool conversionPathsAgree()
{
    for (const Camera &camera : kCameras) {
        for (const Conversion conversion : { Conversion::PlainThenCorrect, Conversion::Ex }) {
            const std::vector<float> table = converted(camera, conversion, Path::Table);
            const std::vector<float> steps = converted(camera, conversion, Path::Steps);
            // Pixel 0 differs in its input on purpose.
            const bool same = std::memcmp(table.data() + 1, steps.data() + 1, (table.size() - 1) * sizeof(float)) == 0;
            std::printf("%s %s: table and step paths %s bit for bit\n", camera.label().c_str(),
                        conversion == Conversion::Ex ? "grayFrameToTempsEx" : "grayFrameToTemps+correctFrameTemps",
                        same ? "agree" : "DIFFER");
            if (!same)
                return false;
        }
    }
    return true;
}

// Seconds for one copy of the frame's float input and float output.
// Input counts and output temperatures of one frame.
std::size_t frameBytes(const Camera &camera)
{
    return camera.pixels() * 2 * sizeof(float);
}

void convertFrames(benchmark::State &state, Conversion conversion, Path path)
{
    const Camera &camera = kCameras[state.range(0)];
    TempCalibParams block = makeBlock();
    const std::vector<float> raw = makeInput(camera, path);
    std::vector<float> temps(camera.pixels()), out(camera.pixels());
    benchsupport::timeFrames(
        state, frameBytes(camera), out.data(), [] {},
        [&] { convert(block, camera, conversion, raw, temps, out); });
    state.SetLabel(camera.label());
}

void BM_GrayFrameToTempsAndCorrect(benchmark::State &state)
{
    convertFrames(state, Conversion::PlainThenCorrect, Path::Table);
}
void BM_GrayFrameToTempsAndCorrectSteps(benchmark::State &state)
{
    convertFrames(state, Conversion::PlainThenCorrect, Path::Steps);
}
void BM_GrayFrameToTempsEx(benchmark::State &state)
{
    convertFrames(state, Conversion::Ex, Path::Table);
}
void BM_GrayFrameToTempsExSteps(benchmark::State &state)
{
    convertFrames(state, Conversion::Ex, Path::Steps);
}
void BM_FrameMemcpy(benchmark::State &state)
{
    const Camera &camera = kCameras[state.range(0)];
    benchsupport::timeMemcpy(state, frameBytes(camera));
    state.SetLabel(camera.label());
}

// --- Tool statistics -------------------------------------------------------------------------

QPolygonF box(qreal left, qreal top, qreal width, qreal height)
{
    return QPolygonF(QVector<QPointF> { QPointF(left, top), QPointF(left + width, top),
                                        QPointF(left + width, top + height), QPointF(left, top + height) });
}

QPolygonF outlinePolygon(int vertices, const QPointF &centre, qreal radius, quint32 seed)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<qreal> spread(0.5, 1.0);
    QPolygonF polygon;
    for (int i = 0; i < vertices; ++i) {
        const qreal angle = 2 * M_PI * i / vertices;
        const qreal r = radius * spread(random);
        polygon << QPointF(std::round(centre.x() + r * std::cos(angle)), std::round(centre.y() + r * std::sin(angle)));
    }
    return polygon;
}

SendTempToolInfo makeTool(int kind, int index, const QPolygonF &polygon)
{
    SendTempToolInfo tool;
    tool.toolType = kind;
    tool.toolIndex = index;
    tool.polygon = polygon;
    return tool;
}

// 10 points, 5 lines, 10 rectangles, 5 ellipses and 2 free outlines on a 640 x 512 frame.
QVector<SendTempToolInfo> makeTools(const QSize &frame)
{
    QVector<SendTempToolInfo> tools;
    for (int i = 0; i < 10; ++i)
        tools << makeTool(ToolPoint, i + 1, QPolygonF(QVector<QPointF> { QPointF(30 + 55 * i, 20 + 45 * i) }));
    for (int i = 0; i < 5; ++i)
        tools << makeTool(ToolLine, i + 1,
                          QPolygonF(QVector<QPointF> { QPointF(10 + 20 * i, 400), QPointF(600 - 30 * i, 40 + 60 * i),
                                                       QPointF(320, 500) }));
    for (int i = 0; i < 10; ++i)
        tools << makeTool(ToolRect, i + 1, box(20 + 60 * i, 60 + 35 * i, 80, 60));
    for (int i = 0; i < 5; ++i)
        tools << makeTool(ToolCircle, i + 1, box(40 + 110 * i, 300 - 40 * i, 90, 70));
    for (int i = 0; i < 2; ++i) {
        const QPolygonF polygon = outlinePolygon(400, QPointF(180 + 260 * i, 250), 90, 3 + i);
        SendTempToolInfo tool = makeTool(ToolOutline, i + 1, polygon);
        const OutlineMask mask = buildOutlineMask({ polygon }, polygon.boundingRect().toRect(), frame, 1);
        tool.isContineMatrix = mask.flags;
        tool.maskRect = mask.rect;
        tools << tool;
    }
    return tools;
}

void BM_ComputeToolStats(benchmark::State &state)
{
    const Camera &camera = kCameras[0];
    const QSize size(camera.width, camera.height);
    TempCalibParams block = makeBlock();
    std::vector<float> temps(camera.pixels());
    grayFrameToTemps(block, makeRawFrame(camera).data(), camera.width, camera.height, temps.data(), camera.devType, 25,
                     25, 25, 50, 1, 1);
    std::vector<uchar> shield(camera.pixels(), 0);
    for (int y = 200; y < 260; ++y)
        std::fill_n(shield.begin() + y * camera.width + 300, 50, uchar(1));
    const QVector<SendTempToolInfo> tools = makeTools(size);
    QVector<SendTempToolResult> results;
    for (auto _ : state) {
        results.clear();
        const FrameStats figures
            = computeToolStats(temps.data(), shield.data(), camera.width, camera.height, tools, 9, results);
        benchmark::DoNotOptimize(figures);
        benchmark::DoNotOptimize(results.data());
    }
    state.SetLabel(camera.label() + ", 32 tools");
}

// --- Outline masks ---------------------------------------------------------------------------

const QList<QPolygonF> &maskOutline()
{
    static const QList<QPolygonF> polygons { outlinePolygon(5000, QPointF(200, 200), 199, 17) };
    return polygons;
}

constexpr QRect kMaskBox(0, 0, 400, 400);
const QSize kMaskFrame(640, 512);

bool masksAgree()
{
    const OutlineMask rows = buildOutlineMask(maskOutline(), kMaskBox, kMaskFrame, 1, MaskFill::RowCrossings);
    const OutlineMask pixels
        = buildOutlineMask(maskOutline(), kMaskBox, kMaskFrame, QThread::idealThreadCount(), MaskFill::PixelTest);
    const bool same = rows.flags == pixels.flags && rows.rect == pixels.rect;
    std::printf("5000-edge outline over 400x400: row crossings and per-pixel test %s\n", same ? "agree" : "DIFFER");
    return same;
}

int maskTasks(benchmark::State &state)
{
    return state.range(0) == 0 ? 1 : QThread::idealThreadCount();
}

void buildMasks(benchmark::State &state, MaskFill fill)
{
    const int tasks = maskTasks(state);
    for (auto _ : state) {
        const OutlineMask mask = buildOutlineMask(maskOutline(), kMaskBox, kMaskFrame, tasks, fill);
        benchmark::DoNotOptimize(mask.flags.constData());
    }
    state.SetLabel(std::to_string(tasks) + (tasks == 1 ? " task" : " tasks"));
}

void BM_OutlineMaskPixelTest(benchmark::State &state)
{
    buildMasks(state, MaskFill::PixelTest);
}
void BM_OutlineMaskRowCrossings(benchmark::State &state)
{
    buildMasks(state, MaskFill::RowCrossings);
}

} // namespace

BENCHMARK(BM_GrayFrameToTempsAndCorrect)->DenseRange(0, 1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GrayFrameToTempsAndCorrectSteps)->DenseRange(0, 1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GrayFrameToTempsEx)->DenseRange(0, 1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GrayFrameToTempsExSteps)->DenseRange(0, 1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameMemcpy)->DenseRange(0, 1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ComputeToolStats)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OutlineMaskPixelTest)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OutlineMaskRowCrossings)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    if (!conversionPathsAgree() || !masksAgree())
        return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
