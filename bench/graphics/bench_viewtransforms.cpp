// Transforms and exports of the image view on a 640 x 512 picture, each beside its direct path: the
// quarter-turned frame export beside formatting the same values with snprintf into one buffer, the
// first repaint after a zoom step at 2x beside QImage::scaled alone, and the OpenGL view's transform
// and upload beside QImage::transformed plus one bare glTexImage2D (skipped without a context; run
// under xvfb-run with QT_QPA_PLATFORM=xcb for it).

#include "base/units.h"
#include "graphics/graphicsview.h"
#include "graphics/tempcsvexport.h"
#include "graphics/texcoordglwidget.h"

#include "common/benchsupport.h"

#include <QApplication>
#include <QBuffer>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QOpenGLTexture>

#include <benchmark/benchmark.h>

#include <climits>
#include <cstdio>
#include <random>

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 512;
constexpr int kCells = kWidth * kHeight;
// Maps (x, y) to (-y, x), a clockwise quarter turn on a screen whose y axis points down: (1, 0)
// goes to (0, 1) and (0, 1) to (-1, 0). Width and height swap in the result.
const QTransform kQuarterTurn(0, 1, -1, 0, 0, 0);

// The fixed seed gives the export and the snprintf loop the same temperatures, from -20 up to 120
// degrees, so both format numbers of the same lengths.
QVector<float> frameValues()
{
    QVector<float> values(kCells);
    std::mt19937 generator(3);
    std::uniform_real_distribution<float> temperature(-20.0f, 120.0f);
    for (float &v : values)
        v = temperature(generator);
    return values;
}

QImage picture()
{
    QImage out(kWidth, kHeight, QImage::Format_RGB32);
    std::mt19937 generator(7);
    for (int y = 0; y < kHeight; ++y) {
        auto *row = reinterpret_cast<QRgb *>(out.scanLine(y));
        // Each random number supplies the three colour bytes, and the OR sets the top byte to 255
        // to keep the pixel opaque.
        for (int x = 0; x < kWidth; ++x)
            row[x] = QRgb(generator()) | 0xff000000u;
    }
    return out;
}

void BM_FrameExportQuarterTurn(benchmark::State &state)
{
    const QVector<float> values = frameValues();
    // The grid and the text live outside the loop so that later iterations can reuse their memory.
    QVector<float> turned;
    QByteArray text;
    for (auto _ : state) {
        // A new buffer starts writing at position zero, so each iteration writes over the previous
        // text instead of growing it.
        QBuffer device(&text);
        device.open(QIODevice::WriteOnly);
        // The turned grid has to be filled before it is written. Both calls take the untransformed
        // 640 x 512 size together with the same transform.
        tempcsvexport::orientGrid(values, kWidth, kHeight, kQuarterTurn, turned);
        tempcsvexport::writeGrid(device, turned, kWidth, kHeight, kQuarterTurn, TempUnitCelsius);
        benchmark::DoNotOptimize(text.constData());
    }
}
BENCHMARK(BM_FrameExportQuarterTurn)->Unit(benchmark::kMillisecond);

void BM_DirectSnprintf(benchmark::State &state)
{
    const QVector<float> values = frameValues();
    // Sixteen bytes per cell leave ample room: the longest values in this range, such as
    // "-20.00,", take seven characters plus the terminator.
    std::vector<char> text(std::size_t(kCells) * 16 + kHeight);
    for (auto _ : state) {
        char *out = text.data();
        // snprintf returns the characters written without the terminator, so the next value
        // overwrites that terminator and the text stays continuous. This relies on no value being
        // cut off at 16 bytes, since the return value would then exceed what was stored.
        for (int i = 0; i < kCells; ++i)
            out += std::snprintf(out, 16, "%.2f,", double(float(celsiusToTempUnit(values[i], TempUnitCelsius))));
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(BM_DirectSnprintf)->Unit(benchmark::kMillisecond);

struct ZoomView {
    ZoomView()
    {
        view.resize(kWidth + 20, kHeight + 20);
        view.setSensorAndSceneSize(QSize(kWidth, kHeight), QSizeF(kWidth, kHeight), 0.95f, INT_MAX);
        view.setBgImg(picture());
        view.show();
        // Starts one step below 2.0, so that the first step in reaches the scale being measured.
        view.setScale(1.9, 1.9);
        // A first paint, so that the cost of showing the view for the first time does not fall
        // into a timed one.
        view.viewport()->render(&target);
    }
    GraphicsView view;
    QImage target { kWidth + 20, kHeight + 20, QImage::Format_RGB32 };
};

void BM_RepaintAfterZoomStep(benchmark::State &state)
{
    ZoomView zoom;
    const QPoint mouse(300, 250);
    bool in = true;
    benchsupport::timeFrames(
        state, std::size_t(kCells) * 4, zoom.target.constBits(),
        [&] {
            // Alternates 1.9 -> 2.0 and 2.0 -> 1.9, so each timed paint follows a step at 2x.
            zoom.view.scaleThis(in, mouse);
            in = !in;
        },
        [&] { zoom.view.viewport()->render(&zoom.target); });
}
BENCHMARK(BM_RepaintAfterZoomStep)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_DirectScaled(benchmark::State &state)
{
    const QImage image = picture();
    for (auto _ : state) {
        // Scales the whole picture to 1280 x 1024, although the view's 660 x 532 window can show
        // only part of it at that scale.
        QImage scaled = image.scaled(kWidth * 2, kHeight * 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        benchmark::DoNotOptimize(scaled.constBits());
    }
}
BENCHMARK(BM_DirectScaled)->Unit(benchmark::kMillisecond);

struct GlView {
    GlView()
    {
        widget.resize(kWidth, kHeight);
        widget.setImg(image);
        widget.show();
        // Grabbing the framebuffer makes the widget initialise and paint at once, without waiting
        // for the event loop. ready() depends on this having happened.
        widget.grabFramebuffer();
    }
    // The null test comes first because a widget whose OpenGL setup failed has no context to ask.
    bool ready() const { return widget.context() && widget.context()->isValid() && widget.hasTexture(); }
    QImage image = picture();
    TexCoordGLWidget widget;
};

void BM_GlTransformUpload(benchmark::State &state)
{
    GlView gl;
    if (!gl.ready()) {
        state.SkipWithError("no OpenGL context");
        return;
    }
    bool turned = false;
    for (auto _ : state) {
        // Switching between the quarter turn and the identity gives every iteration a real change
        // of transform.
        gl.widget.transformUpdate(turned ? QTransform() : kQuarterTurn);
        turned = !turned;
        // glFinish needs a current context and blocks until the driver has completed its queued
        // commands. Without it the loop could end an iteration while the upload was still pending.
        gl.widget.makeCurrent();
        gl.widget.context()->functions()->glFinish();
        gl.widget.doneCurrent();
    }
}
BENCHMARK(BM_GlTransformUpload)->Unit(benchmark::kMillisecond);

void BM_DirectTransformedTexImage(benchmark::State &state)
{
    // Serves only as the source of a context and of the picture; its own texture is not touched by
    // the loop.
    GlView gl;
    if (!gl.ready()) {
        state.SkipWithError("no OpenGL context");
        return;
    }
    gl.widget.makeCurrent();
    QOpenGLFunctions *f = gl.widget.context()->functions();
    GLuint texture = 0;
    f->glGenTextures(1, &texture);
    f->glBindTexture(GL_TEXTURE_2D, texture);
    bool turned = false;
    for (auto _ : state) {
        // RGBA8888 stores its bytes in the order that GL_RGBA with GL_UNSIGNED_BYTE expects. At
        // four bytes per pixel the rows have no padding, so the image can be uploaded as it is.
        // After a quarter turn it is 512 x 640.
        const QImage t = gl.image.transformed(turned ? QTransform() : kQuarterTurn, Qt::SmoothTransformation)
                             .convertToFormat(QImage::Format_RGBA8888);
        turned = !turned;
        f->glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, t.width(), t.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, t.constBits());
        f->glFinish();
    }
    // The texture belongs to the widget's context, so it is deleted while that context is still
    // current.
    f->glDeleteTextures(1, &texture);
    gl.widget.doneCurrent();
}
BENCHMARK(BM_DirectTransformedTexImage)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchsupport::SummaryReporter reporter;
    benchsupport::runBenchmarks(argc, argv, reporter);
    std::printf("\nms (budgets: frame export <= 120 ms, repaint after a zoom step <= 10 ms)\n");
    benchsupport::printComparison(reporter, "BM_FrameExportQuarterTurn", "BM_DirectSnprintf");
    // The first name ends in /manual_time because that benchmark is registered with
    // UseManualTime(); its counterpart uses the default clock.
    benchsupport::printComparison(reporter, "BM_RepaintAfterZoomStep/manual_time", "BM_DirectScaled");
    benchsupport::printComparison(reporter, "BM_GlTransformUpload", "BM_DirectTransformedTexImage");
    benchmark::Shutdown();
    return 0;
}
