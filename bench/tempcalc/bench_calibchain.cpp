// Family B and C raw frames to temperatures, tool statistics, one live frame's core and outline
// masks; after the usual output a summary prints each figure beside its same-run baseline.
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

#include "colorpalette/graytorgb.h"
#include "colorpalette/paletterenderparam.h"
#include "colorpalette/palettestrips.h"

#include "common/benchsupport.h"

#include <QImage>
#include <QSize>
#include <QThread>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

// Frame size and the device type handed to the conversions. The label, such as 640x512, appears in
// the check's output and the benchmark labels.
struct Camera {
    int width;
    int height;
    int devType;
    std::size_t pixels() const { return std::size_t(width) * std::size_t(height); }
    std::string label() const { return std::to_string(width) + "x" + std::to_string(height); }
};

// 640 x 512 of the general scheme, 384 x 288 of the 384-pixel family C scheme.
constexpr Camera kCameras[] = { { 640, 512, 8 }, { 384, 288, 9 } };

// Chosen through the input data alone: makeInput() prepares the frame, and no conversion call
// receives this value.
enum class Path { Table, Steps };
// PlainThenCorrect makes two passes over the frame with a buffer between them; Ex gets its result
// in a single call.
enum class Conversion { PlainThenCorrect, Ex };

// One set of conditions for both conversions and the live frame, so their times differ by the work
// done and not by the parameters.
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
    // Four calibration points sit in two groups, corrected counts from index 0 and raw counts from
    // index 12; the other entries stay zero. Raw 4500 pairs with 4600 and raw 10000 with 9800. The
    // synthetic scene, at about 6000 to 9400 counts, falls between these two points.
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
    // A fixed seed makes every call return the same frame. The path comparison depends on this,
    // because each path generates its own input.
    std::mt19937 random(7);
    std::normal_distribution<float> noise(0.0f, 15.0f);
    std::vector<float> raw(camera.pixels());
    for (int y = 0; y < camera.height; ++y) {
        for (int x = 0; x < camera.width; ++x) {
            // The level rises by 2600 from left to right and by 800 from top to bottom: at x =
            // 320, y = 256 of a 640 x 512 frame it is 6000 + 1300 + 400 = 7700.
            const float level
                = 6000.0f + 2600.0f * float(x) / float(camera.width) + 800.0f * float(y) / float(camera.height);
            // Rounding is what qualifies the frame for the table path; unrounded noise would send
            // it down the step path.
            raw[std::size_t(y) * camera.width + x] = std::round(level + noise(random));
        }
    }
    return raw;
}

// Both paths get the same frame except for pixel 0, where Steps adds half a count, so 6003 would
// become 6003.5. That single fraction switches the whole frame to the step path.
std::vector<float> makeInput(const Camera &camera, Path path)
{
    std::vector<float> raw = makeRawFrame(camera);
    if (path == Path::Steps)
        raw[0] += 0.5f;
    return raw;
}

// The result ends up in out for either conversion. temps is the intermediate buffer of
// PlainThenCorrect and stays untouched by Ex. Both buffers must already hold camera.pixels()
// values, since only their raw pointers are passed on.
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
    // Emissivity enters only in this second step. Note the argument order: ambient comes last here
    // but before air in grayFrameToTemps(), and a mix-up of these numbers would still compile.
    correctFrameTemps(block, camera.width, camera.height, temps.data(), out.data(), camera.devType, m.emissivity,
                      m.reflected, m.air, m.humidity, m.ambient);
}

// Each call starts from a new calibration block and new buffers, so nothing computed on one path
// can carry over into the other's result.
std::vector<float> converted(const Camera &camera, Conversion conversion, Path path)
{
    TempCalibParams block = makeBlock();
    std::vector<float> temps(camera.pixels()), out(camera.pixels());
    convert(block, camera, conversion, makeInput(camera, path), temps, out);
    return out;
}

// Runs up to four comparisons, two cameras by two conversions, and stops at the first difference.
// The bytes are compared, not the float values, so 0 and -0 count as different while identical NaN
// patterns count as equal.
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

// Input counts and output temperatures of one frame.
std::size_t frameBytes(const Camera &camera)
{
    // A 640 x 512 frame gives 327680 * 2 * 4 = 2621440 bytes. The intermediate buffer of the
    // two-pass conversion is not counted, so both conversions are measured against the same floor.
    return camera.pixels() * 2 * sizeof(float);
}

// Input, calibration block and buffers are made once, ahead of the timing, and reused for every
// frame. The benchmark argument is an index into kCameras, so it must stay below the number of
// cameras listed there.
void convertFrames(benchmark::State &state, Conversion conversion, Path path)
{
    const Camera &camera = kCameras[state.range(0)];
    TempCalibParams block = makeBlock();
    const std::vector<float> raw = makeInput(camera, path);
    std::vector<float> temps(camera.pixels()), out(camera.pixels());
    benchsupport::timeFrames(
        state, frameBytes(camera), out.data(), [] {}, [&] { convert(block, camera, conversion, raw, temps, out); });
    state.SetLabel(camera.label());
}

// These wrappers only fix the conversion and path. Their names are also the keys main() uses to
// find the results, so a rename has to be made there too.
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
    // Copies as many bytes as a conversion of the same camera reads and writes, which makes it the
    // baseline for all four conversion benchmarks.
    const Camera &camera = kCameras[state.range(0)];
    benchsupport::timeMemcpy(state, frameBytes(camera));
    state.SetLabel(camera.label());
}

// --- Tool statistics -------------------------------------------------------------------------

QPolygonF box(qreal left, qreal top, qreal width, qreal height)
{
    // Four corners in order around the box, without repeating the first: box(20, 60, 80, 60) gives
    // (20,60), (100,60), (100,120), (20,120).
    return QPolygonF(QVector<QPointF> { QPointF(left, top), QPointF(left + width, top),
                                        QPointF(left + width, top + height), QPointF(left, top + height) });
}

// Vertices go once around the centre at equal angles, each at a random 0.5 to 1.0 of the radius,
// which gives a jagged outline. Coordinates are rounded to whole pixels, so with many vertices
// neighbours may coincide. The same seed gives the same polygon.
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

// The live view's full tool set spread over a 640 x 512 frame: 8 points, 8 lines, 8 rectangles,
// 4 ellipses and 4 free outlines.
QVector<SendTempToolInfo> makeTools(const QSize &frame)
{
    QVector<SendTempToolInfo> tools;
    // The offsets keep the tools inside 640 x 512: the last point lies at (520, 440) and the last
    // rectangle ends at (590, 435). Indexes restart at 1 for each kind, so only kind and index
    // together identify a tool.
    for (int i = 0; i < 8; ++i)
        tools << makeTool(ToolPoint, i + 1, QPolygonF(QVector<QPointF> { QPointF(30 + 70 * i, 20 + 60 * i) }));
    for (int i = 0; i < 8; ++i)
        tools << makeTool(ToolLine, i + 1,
                          QPolygonF(QVector<QPointF> { QPointF(10 + 20 * i, 400), QPointF(600 - 30 * i, 40 + 50 * i),
                                                       QPointF(320, 500) }));
    for (int i = 0; i < 8; ++i)
        tools << makeTool(ToolRect, i + 1, box(20 + 70 * i, 60 + 45 * i, 80, 60));
    for (int i = 0; i < 4; ++i)
        tools << makeTool(ToolCircle, i + 1, box(40 + 140 * i, 300 - 60 * i, 90, 70));
    for (int i = 0; i < 4; ++i) {
        // Centres alternate between y = 130 and y = 380 while x moves right by 140, from (110,
        // 130) to (530, 380). With a radius of 90 each outline stays within the frame.
        const QPolygonF polygon = outlinePolygon(400, QPointF(110 + 140 * (i % 4), 130 + 250 * (i % 2)), 90, 3 + i);
        SendTempToolInfo tool = makeTool(ToolOutline, i + 1, polygon);
        // A free outline carries a ready mask besides its polygon. Building it here, once, keeps
        // mask construction out of the statistics timings.
        const OutlineMask mask = buildOutlineMask({ polygon }, polygon.boundingRect().toRect(), frame, 1);
        tool.isContineMatrix = mask.flags;
        tool.maskRect = mask.rect;
        tools << tool;
    }
    return tools;
}

// A frame, its shield and the tools as the statistics benchmarks use them.
struct StatsScene {
    // Must stay the first member: the constructor sizes temps and shield and places the tools from
    // it, and members are initialised in declaration order.
    Camera camera = kCameras[0];
    std::vector<float> temps;
    std::vector<uchar> shield;
    QVector<SendTempToolInfo> tools;
    // The last four values equal the defaults of Measurement for transmittance, emissivity,
    // reflected and air temperature. They are written out separately, so a change there has to be
    // repeated here.
    TempCorrectionBlock correction { 4, 0.97f, 0.93f, 22.0f, 26.0f };

    StatsScene()
        : temps(camera.pixels())
        , shield(camera.pixels(), 0)
        , tools(makeTools(QSize(camera.width, camera.height)))
    {
        TempCalibParams block = makeBlock();
        grayFrameToTemps(block, makeRawFrame(camera).data(), camera.width, camera.height, temps.data(), camera.devType,
                         25, 25, 25, 50, 1, 1);
        // Marks a block of 50 columns by 60 rows, x 300 to 349 and y 200 to 259, so 3000 pixels
        // have a nonzero shield value.
        for (int y = 200; y < 260; ++y)
            std::fill_n(shield.begin() + y * camera.width + 300, 50, uchar(1));
    }

    // Bytes read from the frame and shield plus the samples' bytes the statistics write.
    std::size_t floorBytes() const
    {
        // The number of samples depends on the tools, so the statistics are run once to count
        // them. Frame and shield add 5 bytes per pixel, 1638400 in all.
        QVector<SendTempToolResult> results;
        computeToolStats(temps.data(), shield.data(), camera.width, camera.height, tools, 9, results);
        std::size_t samples = 0;
        for (const SendTempToolResult &result : qAsConst(results))
            samples += std::size_t(result.tempDatas.size());
        return camera.pixels() * (sizeof(float) + sizeof(uchar)) + samples * sizeof(STempDataStruct);
    }
};

const StatsScene &statsScene()
{
    // Built on first use and then shared read-only, so every benchmark measures the same
    // temperatures and tools, and references to it stay valid while benchmarks run.
    static const StatsScene scene;
    return scene;
}

// The results of the frame before stay alive while the next is computed, as the live view's
// display holds them. The frame two before is given up: with recycling, as the live worker does,
// its sample lists go to the recycler for the next frame's samples; without, the lists are new.
struct ResultsInFlight {
    QVector<SendTempToolResult> current;
    QVector<SendTempToolResult> previous;
    ToolSampleRecycler recycler;
    bool recycling = true;

    // A null pointer tells the statistics functions to work without a recycler.
    ToolSampleRecycler *samples() { return recycling ? &recycler : nullptr; }
    void nextFrame()
    {
        // On entering frame 3, current holds frame 2 and previous holds frame 1. After the swap
        // frame 2 is kept in previous and clear() lets go of frame 1. Clearing before the swap
        // would lose the newest results instead.
        previous.swap(current);
        current.clear();
        if (recycling)
            recycler.recycle(previous);
    }
};

// computeToolStats on temperatures, or with corrected:1 computeToolStatsCorrected; recycled:1
// reuses the sample lists of earlier frames, recycled:0 makes new ones every frame.
void BM_ComputeToolStats(benchmark::State &state)
{
    const bool corrected = state.range(0) == 1;
    const StatsScene &scene = statsScene();
    const Camera &camera = scene.camera;
    ResultsInFlight inFlight;
    inFlight.recycling = state.range(1) == 1;
    // The reference stays good across frames because nextFrame() swaps the contents of the two
    // vectors, not the objects themselves.
    QVector<SendTempToolResult> &results = inFlight.current;
    FrameStats figures;
    // nextFrame() is passed as a separate callable ahead of the work, so that current is empty
    // when the statistics fill it.
    benchsupport::timeFrames(
        state, scene.floorBytes(), &figures, [&] { inFlight.nextFrame(); },
        [&] {
            // Both variants read the same scene, tools and shield; the corrected one additionally
            // takes the correction block.
            figures = corrected
                ? computeToolStatsCorrected(scene.temps.data(), scene.shield.data(), camera.width, camera.height,
                                            scene.tools, scene.correction, 9, results, inFlight.samples())
                : computeToolStats(scene.temps.data(), scene.shield.data(), camera.width, camera.height, scene.tools, 9,
                                   results, inFlight.samples());
        });
    // The 32 is fixed text, as in the live frame's label, and has to follow any change to
    // makeTools().
    state.SetLabel(camera.label() + ", 32 tools" + (inFlight.recycling ? ", recycled samples" : ", new samples"));
}

void BM_ToolStatsMemcpy(benchmark::State &state)
{
    benchsupport::timeMemcpy(state, statsScene().floorBytes());
}

// --- One live frame --------------------------------------------------------------------------

// A family B frame as the live view handles it: counts to temperatures, every tool's figures and
// the coloured picture of the camera's 8-bit image.
struct LiveFrame {
    // Used for the conversion in place of the scene camera's own device type; only the frame size
    // is taken from that camera.
    static constexpr int kDevType = 4;
    const StatsScene &scene = statsScene();
    // The same counts the scene's temperatures were made from, since makeRawFrame() is seeded.
    const std::vector<float> raw = makeRawFrame(scene.camera);
    std::vector<float> temps = std::vector<float>(scene.camera.pixels());
    std::vector<uchar> gray = std::vector<uchar>(scene.camera.pixels());
    TempCalibParams block = makeBlock();
    PaletteRenderParam param;
    QImage strip = colorPaletteImage(colorPaletteImageCache(), PaletteIron);
    QImage outside = whiteHotPaletteImage(colorPaletteImageCache());
    ResultsInFlight results;
    QImage picture;

    LiveFrame()
    {
        for (std::size_t i = 0; i < gray.size(); ++i)
            gray[i] = uchar(std::clamp((raw[i] - 6000.0f) / 16.0f, 0.0f, 255.0f));
        param.minTemp = 10.0;
        param.maxTemp = 60.0;
    }

    void run()
    {
        const Camera &camera = scene.camera;
        const Measurement m;
        // Has to precede the statistics, which read the temps written here and not the scene's
        // stored temperatures.
        grayFrameToTempsEx(block, raw.data(), camera.width, camera.height, temps.data(), kDevType, m.emissivity,
                           m.reflected, m.ambient, m.air, m.humidity, m.distance, m.transmittance);
        // The returned figures are not used further, so DoNotOptimize keeps the compiler from
        // treating them as dead.
        benchmark::DoNotOptimize(computeToolStatsCorrected(temps.data(), scene.shield.data(), camera.width,
                                                           camera.height, scene.tools, scene.correction, 9,
                                                           results.current, results.samples()));
        picture = renderGrayToRgb(gray.data(), gray.size(), camera.width, camera.height, param, strip, outside);
    }

    // Counts in and temperatures out, the statistics' bytes, the 8-bit image in and its picture out.
    std::size_t floorBytes() const
    {
        // Comes to 18 bytes per pixel plus the samples: 8 for counts and temperatures, 5 for the
        // statistics' frame and shield, 1 for the grey image and 4 for the picture. Temperatures
        // count twice, once written and once read.
        const std::size_t pixels = scene.camera.pixels();
        return pixels * 2 * sizeof(float) + scene.floorBytes() + pixels * (1 + sizeof(QRgb));
    }
};

void BM_LiveFrameCore(benchmark::State &state)
{
    LiveFrame frame;
    // One LiveFrame serves all iterations, so buffers and palette strips are ready before timing.
    // nextFrame() must run before each run() to make room in results.current.
    benchsupport::timeFrames(
        state, frame.floorBytes(), &frame.picture, [&] { frame.results.nextFrame(); }, [&] { frame.run(); });
    state.SetLabel(frame.scene.camera.label() + ", family B, 32 tools");
}

void BM_LiveFrameMemcpy(benchmark::State &state)
{
    // A whole LiveFrame is built just to obtain the same byte count that BM_LiveFrameCore uses.
    benchsupport::timeMemcpy(state, LiveFrame().floorBytes());
}

// --- Outline masks ---------------------------------------------------------------------------

const QList<QPolygonF> &maskOutline()
{
    // Centre 200 and radius 199 keep all coordinates between 1 and 399, inside kMaskBox. The
    // static list spares the timed loops from rebuilding the 5000 vertices.
    static const QList<QPolygonF> polygons { outlinePolygon(5000, QPointF(200, 200), 199, 17) };
    return polygons;
}

constexpr QRect kMaskBox(0, 0, 400, 400);
const QSize kMaskFrame(640, 512);

// Builds the mask by row crossings in one task and by the pixel test in as many tasks as there are
// ideal threads, then requires the same flags and the same rectangle.
bool masksAgree()
{
    const OutlineMask rows = buildOutlineMask(maskOutline(), kMaskBox, kMaskFrame, 1, MaskFill::RowCrossings);
    const OutlineMask pixels
        = buildOutlineMask(maskOutline(), kMaskBox, kMaskFrame, QThread::idealThreadCount(), MaskFill::PixelTest);
    const bool same = rows.flags == pixels.flags && rows.rect == pixels.rect;
    std::printf("5000-edge outline over 400x400: row crossings and per-pixel test %s\n", same ? "agree" : "DIFFER");
    return same;
}

// Argument 0 means one task, anything else one per ideal thread. On a single-core machine both
// come to 1.
int maskTasks(benchmark::State &state)
{
    return state.range(0) == 0 ? 1 : QThread::idealThreadCount();
}

void buildMasks(benchmark::State &state, MaskFill fill)
{
    const int tasks = maskTasks(state);
    for (auto _ : state) {
        const OutlineMask mask = buildOutlineMask(maskOutline(), kMaskBox, kMaskFrame, tasks, fill);
        // Touching the flags' address keeps the otherwise unused mask from being optimised away.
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

// The range 0 to 1 covers the two entries of kCameras. UseManualTime() also appends /manual_time
// to the reported name, which the lookups in main() rely on.
BENCHMARK(BM_GrayFrameToTempsAndCorrect)->DenseRange(0, 1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GrayFrameToTempsAndCorrectSteps)->DenseRange(0, 1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GrayFrameToTempsEx)->DenseRange(0, 1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GrayFrameToTempsExSteps)->DenseRange(0, 1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameMemcpy)->DenseRange(0, 1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ComputeToolStats)
    ->ArgsProduct({ { 0, 1 }, { 0, 1 } })
    ->ArgNames({ "corrected", "recycled" })
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ToolStatsMemcpy)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LiveFrameCore)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LiveFrameMemcpy)->UseManualTime()->Unit(benchmark::kMillisecond);
// Wall-clock time is needed because tasks may run on other threads, whose CPU time the benchmark's
// default main-thread clock would miss.
BENCHMARK(BM_OutlineMaskPixelTest)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OutlineMaskRowCrossings)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    // A mismatch ends the program with exit code 1 before any timing, since comparing the speed of
    // methods with different results would mean nothing. The mask check is skipped if the
    // conversions already differ.
    if (!conversionPathsAgree() || !masksAgree())
        return 1;
    benchsupport::SummaryReporter reporter;
    benchsupport::runBenchmarks(argc, argv, reporter);
    std::printf("\nms per frame against the memcpy floor of the bytes read and written\n");
    for (const char *camera : { "0", "1" }) {
        // Names must match the registered ones exactly, including the suffix. Camera 0 gives
        // BM_FrameMemcpy/0/manual_time, the floor for the four conversions at that size.
        const std::string floor = std::string("BM_FrameMemcpy/") + camera + "/manual_time";
        for (const char *conversion : { "BM_GrayFrameToTempsAndCorrect", "BM_GrayFrameToTempsAndCorrectSteps",
                                        "BM_GrayFrameToTempsEx", "BM_GrayFrameToTempsExSteps" })
            benchsupport::printComparison(reporter, std::string(conversion) + "/" + camera + "/manual_time", floor);
    }
    for (const char *corrected : { "0", "1" }) {
        const std::string stats = std::string("BM_ComputeToolStats/corrected:") + corrected;
        for (const char *recycled : { "0", "1" })
            benchsupport::printComparison(reporter, stats + "/recycled:" + recycled + "/manual_time",
                                          "BM_ToolStatsMemcpy/manual_time");
        // Besides the two comparisons with the copy floor, this sets recycled samples directly
        // against new ones, which shows what reusing the lists gains.
        benchsupport::printComparison(reporter, stats + "/recycled:1/manual_time", stats + "/recycled:0/manual_time");
    }
    benchsupport::printComparison(reporter, "BM_LiveFrameCore/manual_time", "BM_LiveFrameMemcpy/manual_time");
    std::printf("\nmask building against the per-pixel test\n");
    // Both methods are compared at the same task setting, 0 for a single task and 1 for the ideal
    // thread count, so the ratio reflects the method and not the threading.
    for (const char *tasks : { "0", "1" })
        benchsupport::printComparison(reporter, std::string("BM_OutlineMaskRowCrossings/") + tasks + "/real_time",
                                      std::string("BM_OutlineMaskPixelTest/") + tasks + "/real_time");
    benchmark::Shutdown();
    return 0;
}
