// The image view on a live 640 x 512 frame, offscreen, beside the direct path: the same picture and
// the same shapes and texts drawn straight onto a QImage with one QPainter. After the usual
// benchmark output a summary prints milliseconds per frame and the ratio to the direct path.

#include "base/temperatureframe.h"
#include "base/temptooltypes.h"
#include "base/units.h"
#include "graphics/graphicsview.h"

#include "common/benchsupport.h"

#include <QApplication>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 512;
// 1310720 bytes, the size at four bytes per pixel as in Format_RGB32, although picture() itself
// stores three. The cast comes first so that the product is computed as size_t.
constexpr std::size_t kPictureBytes = std::size_t(kWidth) * kHeight * 4;

// Random noise from a fixed seed, generated once. Callers receive a QImage that shares the pixels,
// so returning it by value does not copy them.
QImage picture()
{
    static const QImage image = [] {
        QImage out(kWidth, kHeight, QImage::Format_RGB888);
        std::mt19937 generator(7);
        std::uniform_int_distribution<int> byte(0, 255);
        for (int y = 0; y < kHeight; ++y) {
            uchar *row = out.scanLine(y);
            for (int x = 0; x < kWidth * 3; ++x)
                row[x] = uchar(byte(generator));
        }
        return out;
    }();
    return image;
}

// Allocates and fills 327680 values of 25 on every call, so each live frame brings a newly built
// temperature grid.
TemperatureFrame newFrame()
{
    return TemperatureFrame(std::vector<float>(std::size_t(kWidth) * kHeight, 25.0f), kWidth, kHeight);
}

// The rectangle of tool i of n, laid out on a grid over the picture.
QRectF toolRect(int i)
{
    // Ten tools to a row and twenty rows before positions repeat. Tool 49 is in column 9, row 4,
    // at (560, 116); tool 199 ends at y = 494, still inside the picture; tool 200 would cover tool
    // 0.
    const int column = i % 10;
    const int row = i / 10;
    return QRectF(20 + column * 60, 20 + (row % 20) * 24, 40, 18);
}

// A shown view with toolCount rectangles and one matching result for each. Construction ends with
// a picture and a first paint, so one-time setup is over before a benchmark starts its loop.
struct LiveView {
    explicit LiveView(int toolCount)
    {
        view.resize(kWidth + 20, kHeight + 20);
        view.setSensorAndSceneSize(QSize(kWidth, kHeight), QSizeF(kWidth, kHeight), 0.95f, INT_MAX);
        view.show();
        for (int i = 0; i < toolCount; ++i) {
            const QRectF r = toolRect(i);
            // The rectangle is passed as a polygon of just two points, its opposite corners.
            view.createTempTool(ToolRect, QPolygonF(QVector<QPointF> { r.topLeft(), r.bottomRight() }), 0.95f, -1);
            SendTempToolResult result;
            result.toolType = ToolRect;
            // Results are numbered from 1 in the order the tools were created, while i starts at
            // 0.
            result.toolIndex = i + 1;
            result.max = 30.0f + float(i % 7);
            result.min = 20.0f;
            result.avg = 25.0f;
            // The markers sit 5 pixels in from two opposite corners: for tool 0 at (25, 25) and
            // (55, 33). BM_DirectLiveFrame draws its circles at the same offsets.
            result.maxPos = r.topLeft().toPoint() + QPoint(5, 5);
            result.minPos = r.bottomRight().toPoint() - QPoint(5, 5);
            results.append(result);
        }
        view.setBgImg(picture());
        repaint();
    }

    // One paint of the viewport, as the window system would ask for it.
    void repaint() { view.viewport()->render(&target); }

    GraphicsView view;
    // Matches the 660 x 532 size given to the view and is reused by every paint, so no image is
    // allocated while timing.
    QImage target { kWidth + 20, kHeight + 20, QImage::Format_RGB32 };
    QVector<SendTempToolResult> results;
};

void BM_ViewLiveFrame(benchmark::State &state)
{
    LiveView live(int(state.range(0)));
    const QImage image = picture();
    TemperatureFrame frame;
    int frameNumber = 0;
    // Each frame brings new values, so every value label changes its text.
    const auto nextFrame = [&] {
        frame = newFrame();
        ++frameNumber;
        // The maximum moves one step per frame: tool 1 shows 32 in frame 1, 33 in frame 2, and
        // returns to 30 after 36. Values repeat every seven frames but differ between neighbouring
        // ones.
        for (SendTempToolResult &result : live.results)
            result.max = 30.0f + float((result.toolIndex + frameNumber) % 7);
    };
    benchsupport::timeFrames(state, kPictureBytes, &frame, nextFrame, [&] {
        // Picture, temperatures and tool results all go in before the paint, so a single repaint
        // covers the whole update.
        live.view.setBgImg(image);
        live.view.setRtTemperature(frame, false, QDateTime());
        live.view.delAllTempsReady(live.results, 0.95f);
        live.repaint();
    });
}
// Manual time takes the duration reported for each iteration instead of the loop's own clock. With
// the argument name it makes the reported name end in /tools:50/manual_time.
BENCHMARK(BM_ViewLiveFrame)->Arg(50)->ArgName("tools")->UseManualTime()->Unit(benchmark::kMillisecond);

// The direct path: the picture, each tool's rectangle, its two markers and two value texts.
void BM_DirectLiveFrame(benchmark::State &state)
{
    const int toolCount = int(state.range(0));
    const QImage image = picture();
    QImage target(kWidth, kHeight, QImage::Format_RGB32);
    TemperatureFrame frame;
    benchsupport::timeFrames(
        state, kPictureBytes, target.constBits(), [&] { frame = newFrame(); },
        [&] {
            QPainter painter(&target);
            painter.setRenderHint(QPainter::Antialiasing);
            // The conversion from RGB888 is done here for every frame, because the view is also
            // handed the RGB888 picture each time.
            painter.drawImage(QRectF(0, 0, kWidth, kHeight), image.convertToFormat(QImage::Format_RGB32));
            painter.setPen(QPen(Qt::white, 2));
            for (int i = 0; i < toolCount; ++i) {
                const QRectF r = toolRect(i);
                painter.drawRect(r);
                painter.drawEllipse(r.topLeft() + QPointF(5, 5), 6, 6);
                painter.drawEllipse(r.bottomRight() - QPointF(5, 5), 6, 6);
                // The text is derived from the new frame's value, 25 + 5 = 30, so the direct path
                // reads the frame as well. The second text is constant.
                painter.drawText(r.translated(40, 0), formatTemperatureText(frame.valueAt(i, 0) + 5, 0, -20, 120));
                painter.drawText(r.translated(40, 10), formatTemperatureText(20.0, 0, -20, 120));
            }
        });
}
BENCHMARK(BM_DirectLiveFrame)->Arg(50)->ArgName("tools")->UseManualTime()->Unit(benchmark::kMillisecond);

// Measures only the update of the tools, without asking for a paint. The results stay the same
// from one iteration to the next, unlike in BM_ViewLiveFrame.
void BM_DelAllTempsReady(benchmark::State &state)
{
    LiveView live(int(state.range(0)));
    for (auto _ : state)
        live.view.delAllTempsReady(live.results, 0.95f);
}
BENCHMARK(BM_DelAllTempsReady)->Arg(10)->Arg(50)->Arg(200)->ArgName("tools")->Unit(benchmark::kMillisecond);

// A repaint that only draws the cached scaled background.
void BM_ViewBackgroundRepaint(benchmark::State &state)
{
    // With no tools, and with neither picture nor scale changed between paints, there is nothing
    // but the background to draw.
    LiveView live(0);
    for (auto _ : state) {
        live.repaint();
        benchmark::DoNotOptimize(live.target.constBits());
    }
}
BENCHMARK(BM_ViewBackgroundRepaint)->Unit(benchmark::kMillisecond);

void BM_DirectDrawImage(benchmark::State &state)
{
    // Converted before the loop, so that only the drawing is timed.
    const QImage image = picture().convertToFormat(QImage::Format_RGB32);
    QImage target(kWidth + 20, kHeight + 20, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&target);
        // The offset of 10 centres the picture in a target that is 20 pixels larger each way, the
        // same size as the view's.
        painter.drawImage(QRectF(10, 10, kWidth, kHeight), image);
        // The painter must finish with the image before its pixels are read. The two calls after
        // it keep the compiler from dropping the drawing as unused.
        painter.end();
        benchmark::DoNotOptimize(target.constBits());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DirectDrawImage)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // The variable is read when QApplication is constructed, so it has to be set before. A
    // platform chosen by the user is left alone.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    registerTempToolMetaTypes();
    benchsupport::SummaryReporter reporter;
    benchsupport::runBenchmarks(argc, argv, reporter);
    std::printf("\nms per frame (budget: live frame <= 8 ms, background repaint <= 1 ms)\n");
    benchsupport::printComparison(reporter, "BM_ViewLiveFrame/tools:50/manual_time",
                                  "BM_DirectLiveFrame/tools:50/manual_time");
    benchsupport::printComparison(reporter, "BM_ViewBackgroundRepaint", "BM_DirectDrawImage");
    // These runs have no direct counterpart, so only their times are printed. The names must
    // follow the Arg and ArgName values of the registration.
    for (const char *tools : { "10", "50", "200" }) {
        const std::string name = std::string("BM_DelAllTempsReady/tools:") + tools;
        std::printf("%-40s %9.3f ms\n", name.c_str(), reporter.ms(name));
    }
    benchmark::Shutdown();
    return 0;
}
