/*
 * Checks that an OpenGL widget draws the picture it was given, turned as asked, by reading its
 * framebuffer back. Pictures and transforms may arrive before a context exists and are then kept.
 * The tests that need a context show the widget, wait for its window, grab the framebuffer once to
 * force initialisation, and skip themselves when no usable context came up. Four probes give a
 * coarse look at the orientation, and a pixel-by-pixel comparison finds smaller shifts.
 */
#include "graphics/texcoordglwidget.h"

#include <QOpenGLContext>
#include <QSurfaceFormat>
#include <QtTest>

namespace {

// Quadrants: red top left, green top right, blue bottom left, white bottom right.
QImage quadrants()
{
    QImage image(64, 48, QImage::Format_RGB32);
    for (int y = 0; y < 48; ++y) {
        for (int x = 0; x < 64; ++x) {
            const bool right = x >= 32;
            const bool bottom = y >= 24;
            image.setPixel(x, y,
                           !bottom ? (right ? qRgb(0, 255, 0) : qRgb(255, 0, 0))
                                   : (right ? qRgb(255, 255, 255) : qRgb(0, 0, 255)));
        }
    }
    return image;
}

struct Probes {
    QRgb topLeft, topRight, bottomLeft, bottomRight;
};

// Samples the middle of each quadrant, away from the borders where filtering may blend colours.
// The positions come from the grabbed image, which is in device pixels and can be larger than the
// widget.
Probes probe(TexCoordGLWidget &widget)
{
    const QImage shot = widget.grabFramebuffer();
    const int w = shot.width();
    const int h = shot.height();
    return { shot.pixel(w / 4, h / 4), shot.pixel(3 * w / 4, h / 4), shot.pixel(w / 4, 3 * h / 4),
             shot.pixel(3 * w / 4, 3 * h / 4) };
}

// Allows a rounding error of 3 in each colour channel and ignores alpha.
bool near(QRgb a, QRgb b)
{
    return qAbs(qRed(a) - qRed(b)) <= 3 && qAbs(qGreen(a) - qGreen(b)) <= 3 && qAbs(qBlue(a) - qBlue(b)) <= 3;
}

// A different colour in every pixel, so that a shifted, scaled or mirrored drawing shows.
QImage everyPixelItsOwn(int w, int h, int seed)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        // Red grows by 4 a column and green by 5 a row, both more than near tolerates, so a shift
        // by a single pixel is noticed. At 64 by 48 neither repeats.
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb((x * 4 + seed) % 256, (y * 5 + seed) % 256, (x * y + seed) % 256));
    }
    return image;
}

// The first pixel where the widget's framebuffer differs from the picture, or an empty text.
QString firstDifference(TexCoordGLWidget &widget, const QImage &expected)
{
    const QImage shot = widget.grabFramebuffer().convertToFormat(QImage::Format_RGB32);
    // Sizes are compared first because the loops use the same coordinates in both images.
    if (shot.size() != expected.size())
        return QStringLiteral("drawn at %1 x %2").arg(shot.width()).arg(shot.height());
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            if (!near(shot.pixel(x, y), expected.pixel(x, y)))
                return QStringLiteral("pixel %1, %2: %3 instead of %4")
                    .arg(x)
                    .arg(y)
                    .arg(shot.pixel(x, y), 8, 16)
                    .arg(expected.pixel(x, y), 8, 16);
        }
    }
    return QString();
}

} // namespace

class TestTexCoordGLWidget final : public QObject {
    Q_OBJECT
private slots:
    void keepsPicturesBeforeTheContext();
    void drawsThePictureAndItsTurns();
    void readsBackThePictureItDraws();
    void shadersLinkInACoreContext();
};

void TestTexCoordGLWidget::keepsPicturesBeforeTheContext()
{
    TexCoordGLWidget widget;
    const QImage image = quadrants();
    widget.setImg(image);
    widget.transformUpdate(QTransform(0, 1, -1, 0, 0, 0));
    // The widget is never shown here, so it has no context and can only store what it is given.
    QVERIFY(!widget.hasTexture());
    QCOMPARE(widget.currentImage(), image);
    QCOMPARE(widget.currentTransform(), QTransform(0, 1, -1, 0, 0, 0));
    // The geometry follows the second rectangle; the first does not show in it.
    widget.toChangeBgPos(QRect(0, 0, 500, 500), QRect(10, 20, 120, 90));
    QCOMPARE(widget.geometry(), QRect(10, 20, 120, 90));
}

void TestTexCoordGLWidget::drawsThePictureAndItsTurns()
{
    TexCoordGLWidget widget;
    widget.resize(128, 96);
    const QImage image = quadrants();
    widget.setImg(image);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    widget.grabFramebuffer(); // runs initializeGL
    if (!widget.context() || !widget.context()->isValid() || !widget.hasTexture())
        QSKIP("no OpenGL context");
    QVERIFY(widget.isProgramLinked());

    // Kept before the first initializeGL, shown after the next transform.
    widget.transformUpdate(QTransform());
    Probes p = probe(widget);
    QVERIFY(near(p.topLeft, qRgb(255, 0, 0)));
    QVERIFY(near(p.topRight, qRgb(0, 255, 0)));
    QVERIFY(near(p.bottomLeft, qRgb(0, 0, 255)));
    QVERIFY(near(p.bottomRight, qRgb(255, 255, 255)));

    // A quarter turn clockwise, stretched over the widget.
    widget.transformUpdate(QTransform(0, 1, -1, 0, 0, 0));
    // The blue quadrant moves from the bottom left to the top left. The turned picture is 48 by
    // 64, yet it fills the whole 128 by 96 widget.
    p = probe(widget);
    QVERIFY(near(p.topLeft, qRgb(0, 0, 255)));
    QVERIFY(near(p.topRight, qRgb(255, 0, 0)));
    QVERIFY(near(p.bottomLeft, qRgb(255, 255, 255)));
    QVERIFY(near(p.bottomRight, qRgb(0, 255, 0)));
    // currentImage returns the picture as it was set, not as it is turned on screen.
    QCOMPARE(widget.currentImage(), image);

    // A null picture leaves the clear colour.
    widget.setImg(QImage());
    p = probe(widget);
    const QRgb clear = qRgb(26, 26, 51);
    QVERIFY(near(p.topLeft, clear) && near(p.bottomRight, clear));
}

// Pictures given once the context exists are drawn at once, pixel for pixel at the widget's own
// size, and come back from currentImage as given, whatever the orientation.
void TestTexCoordGLWidget::readsBackThePictureItDraws()
{
    TexCoordGLWidget widget;
    widget.resize(64, 48);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    widget.grabFramebuffer();
    if (!widget.context() || !widget.context()->isValid() || !widget.hasTexture())
        QSKIP("no OpenGL context");
    // On a scaled display the framebuffer is larger than 64 by 48, and picture and screen pixels
    // no longer match one to one.
    if (widget.grabFramebuffer().size() != QSize(64, 48))
        QSKIP("the window is not drawn at its own size");

    const QImage first = everyPixelItsOwn(64, 48, 0);
    widget.setImg(first);
    QCOMPARE(firstDifference(widget, first), QString());
    QCOMPARE(widget.currentImage(), first);

    // The other seed moves each channel by 101 modulo 256, so a texture still showing the first
    // picture would differ at the first pixel.
    const QImage second = everyPixelItsOwn(64, 48, 101);
    widget.setImg(second);
    QCOMPARE(firstDifference(widget, second), QString());
    // A mirror keeps the size at 64 by 48, so the comparison stays one to one; a quarter turn
    // would stretch the picture.
    const QTransform mirror(-1, 0, 0, 1, 0, 0);
    widget.transformUpdate(mirror);
    QCOMPARE(firstDifference(widget, second.transformed(mirror)), QString());
    QCOMPARE(widget.currentImage(), second);
    QCOMPARE(widget.currentImage().format(), second.format());
}

void TestTexCoordGLWidget::shadersLinkInACoreContext()
{
    TexCoordGLWidget widget;
    QSurfaceFormat format;
    format.setVersion(3, 3);
    format.setProfile(QSurfaceFormat::CoreProfile);
    // The format has to be set before show, because the context is created from it when the widget
    // first appears.
    widget.setFormat(format);
    widget.resize(64, 48);
    widget.setImg(quadrants());
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    widget.grabFramebuffer();
    // A driver may hand out a lower version than the one requested, so the actual format is
    // checked and not the request.
    if (!widget.context() || !widget.context()->isValid() || widget.context()->format().version() < qMakePair(3, 3))
        QSKIP("no OpenGL 3.3 core context");
    QVERIFY(widget.isProgramLinked());
    // As in drawsThePictureAndItsTurns, the picture was set before the context existed, and it is
    // probed only after a transform update.
    widget.transformUpdate(QTransform());
    QVERIFY(near(probe(widget).topLeft, qRgb(255, 0, 0)));
}

QTEST_MAIN(TestTexCoordGLWidget)
#include "tst_texcoordglwidget.moc"
