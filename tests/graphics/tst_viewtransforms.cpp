/*
 * Drives the two image views through flips, quarter turns, zooming and wheel events, and checks
 * the resulting matrix, orientation code, scroll position and overlay places. Most tests start
 * from a fresh ViewFixture, whose view is already on screen, and then call the view directly or
 * send events to its viewport. The orientation codes 0 to 7 index kCodeTransforms, which serves
 * both as input and as expected result. Zoom factors carry the sign of a flip, so limits are
 * compared by magnitude.
 */
#include "base/temptooltypes.h"
#include "graphics/graphicstemplabelitem.h"
#include "graphics/graphicstextitem.h"
#include "graphics/graphicsview.h"
#include "graphics/labelplacement.h"
#include "graphics/toolrecords.h"
#include "graphics/vimggraphicsview.h"

#include <QScrollBar>
#include <QSignalSpy>
#include <QWheelEvent>
#include <QtTest>

#include <climits>
#include <cmath>

namespace {

// Sign matrices by orientation code.
const QTransform kCodeTransforms[8] = {
    QTransform(1, 0, 0, 1, 0, 0),  QTransform(-1, 0, 0, 1, 0, 0),  QTransform(0, 1, -1, 0, 0, 0),
    QTransform(0, 1, 1, 0, 0, 0),  QTransform(-1, 0, 0, -1, 0, 0), QTransform(1, 0, 0, -1, 0, 0),
    QTransform(0, -1, 1, 0, 0, 0), QTransform(0, -1, -1, 0, 0, 0),
};

// Shows a 720x600 view of a 640x512 scene and waits until it is exposed, so that viewport size and
// scroll bars are settled before a test maps points or sends events.
struct ViewFixture {
    ViewFixture()
    {
        view.resize(720, 600);
        view.setSensorAndSceneSize(QSize(640, 512), QSizeF(640, 512), 0.95f, INT_MAX);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
    }
    GraphicsView view;
};

// Delivers one wheel event synchronously to the viewport. The position is in viewport coordinates
// and an angle of 120 is one notch; positive values zoom in.
void sendWheel(QAbstractScrollArea &view, const QPoint &pos, int angle)
{
    QWheelEvent event(pos, view.viewport()->mapToGlobal(pos), QPoint(), QPoint(0, angle), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(view.viewport(), &event);
}

// Zooms in until the magnitude reaches at least `target`.
void zoomTo(GraphicsView &view, double target)
{
    // The magnitude is compared because a flip makes scaleX() negative. The cap of 100 steps ends
    // the loop even if the view stops zooming below the target.
    for (int i = 0; i < 100 && std::abs(view.scaleX()) < target; ++i)
        view.scaleThis(true, QPoint(360, 300));
}

} // namespace

class TestViewTransforms final : public QObject {
    Q_OBJECT
private slots:
    void flipsMoveBetweenCodes();
    void quarterTurnFlipAndUnknownTransform();
    void zoomKeepsFlipAndLimits();
    void zoomKeepsScenePointUnderMouse();
    void wheelWithZoomDisabled();
    void setScaleChangesEitherAxis();
    void timeTextFollowsCorner_data();
    void timeTextFollowsCorner();
    void labelsKeepTheirSideOnScreen();
    void visibleViewZoomAndFocusPress();
};

void TestViewTransforms::flipsMoveBetweenCodes()
{
    ViewFixture f;
    QSignalSpy updates(&f.view, &GraphicsView::transformUpdate);
    f.view.flipHorizontal();
    QCOMPARE(f.view.orientationCode(), 1);
    f.view.flipHorizontal();
    QCOMPARE(f.view.orientationCode(), 0);
    QCOMPARE(f.view.orientationTransform(), QTransform());
    QCOMPARE(updates.count(), 2);
    QCOMPARE(updates.last().at(0).value<QTransform>(), QTransform());

    // Starting from code 0, the alternating flips go vertical to 5, horizontal to 4, vertical to 1
    // and horizontal back to 0.
    const int expected[] = { 5, 4, 1, 0 };
    for (int i = 0; i < 4; ++i) {
        if (i % 2 == 0)
            f.view.flipVertical();
        else
            f.view.flipHorizontal();
        QCOMPARE(f.view.orientationCode(), expected[i]);
    }
    bool identity = false;
    f.view.flipVertical();
    QCOMPARE(f.view.viewTransform(&identity), kCodeTransforms[5]);
    QVERIFY(!identity);
    f.view.resetTransform();
    QCOMPARE(f.view.viewTransform(&identity), QTransform());
    QVERIFY(identity);
}

void TestViewTransforms::quarterTurnFlipAndUnknownTransform()
{
    ViewFixture f;
    f.view.setImageTransform(kCodeTransforms[2]);
    QCOMPARE(f.view.orientationCode(), 2);
    // The flip acts on the screen after the turn. Code 2 maps scene (1, 0) to (0, 1); negating the
    // screen y gives (0, -1), which is the matrix of code 7.
    f.view.flipVertical();
    QCOMPARE(f.view.orientationCode(), 7);
    // The scene's x axis is negated: what was shown at the top now shows at the bottom.
    QCOMPARE(f.view.transform().map(QPointF(1, 0)), QPointF(0, -1));

    // This matrix equals none of the eight sign matrices, so the view must keep the code it had.
    f.view.setImageTransform(QTransform(1, 1, 1, 1, 0, 0));
    QCOMPARE(f.view.orientationCode(), 7);
}

void TestViewTransforms::zoomKeepsFlipAndLimits()
{
    ViewFixture f;
    f.view.flipHorizontal();
    f.view.scaleThis(true, QPoint(100, 100));
    QVERIFY(f.view.transform().m11() < -1.05);
    QVERIFY(f.view.scaleX() < -1.05);
    QCOMPARE(f.view.orientationCode(), 1);

    // Far more steps than needed, so the zoom runs into its upper limit of 8. The check inside the
    // loop catches a single step that overshoots, and the one after it shows that the zoom really
    // got close to the limit.
    for (int i = 0; i < 200; ++i) {
        f.view.scaleThis(true, QPoint(100, 100));
        QVERIFY(std::abs(f.view.transform().m11()) <= 8.0 + 1e-9);
    }
    QVERIFY(std::abs(f.view.scaleX()) > 7.8);
    // The same from the other side: the magnitude may never drop below 0.5, and the flip must
    // survive the whole way down.
    for (int i = 0; i < 200; ++i) {
        f.view.scaleThis(false, QPoint(100, 100));
        QVERIFY(std::abs(f.view.transform().m22()) >= 0.5 - 1e-9);
    }
    QVERIFY(std::abs(f.view.scaleY()) < 0.7);
    QVERIFY(f.view.transform().m11() < 0);
}

void TestViewTransforms::zoomKeepsScenePointUnderMouse()
{
    for (const bool flipped : { false, true }) {
        ViewFixture f;
        if (flipped)
            f.view.flipVertical();
        // At double size the scene is larger than the view, so there is room to scroll the point
        // back under the mouse.
        zoomTo(f.view, 2.0);
        const QPoint mouse(250, 180);
        const QPointF scenePoint = f.view.mapToScene(mouse);
        QSignalSpy moves(&f.view, &GraphicsView::toChangeBgPos);
        f.view.scaleThis(true, mouse);
        QCOMPARE(moves.count() > 0, true);
        const QPoint now = f.view.mapFromScene(scenePoint);
        // Scroll bars hold whole pixels, so the point may land up to two pixels away from the
        // mouse, counted over both axes.
        QVERIFY2((now - mouse).manhattanLength() <= 2, qPrintable(QStringLiteral("%1,%2").arg(now.x()).arg(now.y())));
    }
}

void TestViewTransforms::wheelWithZoomDisabled()
{
    ViewFixture f;
    // Doubling makes the scene 1280x1024, which gives the vertical scroll bar a range. With
    // zooming off, the wheel then scrolls and leaves the matrix alone.
    f.view.setScale(2, 2);
    f.view.setZoomEnabled(false);
    const QTransform before = f.view.transform();
    const int scroll = f.view.verticalScrollBar()->value();
    sendWheel(f.view, QPoint(300, 300), -120);
    QCOMPARE(f.view.transform(), before);
    QVERIFY(f.view.verticalScrollBar()->value() != scroll);

    f.view.setZoomEnabled(true);
    sendWheel(f.view, QPoint(300, 300), 120);
    QVERIFY(f.view.transform().m11() > 2.05);

    // The visible image view differs: with zooming off, the wheel neither zooms nor scrolls,
    // although the image is larger than the view.
    VImgGraphicsView visible;
    visible.resize(300, 200);
    visible.setImage(QImage(640, 512, QImage::Format_RGB32));
    visible.show();
    QVERIFY(QTest::qWaitForWindowExposed(&visible));
    visible.setZoomEnabled(false);
    const int visibleScroll = visible.verticalScrollBar()->value();
    sendWheel(visible, QPoint(100, 100), -120);
    QCOMPARE(visible.transform(), QTransform());
    QCOMPARE(visible.verticalScrollBar()->value(), visibleScroll);
}

void TestViewTransforms::setScaleChangesEitherAxis()
{
    ViewFixture f;
    f.view.setScale(2, 1);
    QCOMPARE(f.view.transform().m11(), 2.0);
    QCOMPARE(f.view.transform().m22(), 1.0);
    // Only the y factor changes here, so the call must not be skipped just because x is already 2.
    f.view.setScale(2, 2);
    QCOMPARE(f.view.transform().m22(), 2.0);
    f.view.flipHorizontal();
    // The given scale replaces the old one instead of multiplying it, and the flip keeps its sign:
    // 2 becomes 1.5, stored as -1.5.
    f.view.setScale(1.5, 1.5);
    QCOMPARE(f.view.transform().m11(), -1.5);
    QCOMPARE(f.view.scaleX(), -1.5);

    VImgGraphicsView visible;
    visible.setScale(2, 1);
    visible.setScale(2, 2);
    QCOMPARE(visible.transform().m22(), 2.0);
}

void TestViewTransforms::timeTextFollowsCorner_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QRectF>("box");
    const QRectF bottomRight(420, 472, 200, 40); // where code 1 put it
    // Boxes are in scene coordinates. For code 1 the box ends at x = 620, and mirroring the 640
    // wide scene brings that edge to 640 - 620 = 20, the same left margin as in code 0.
    QTest::newRow("0") << 0 << QRectF(20, 472, 200, 40);
    QTest::newRow("1") << 1 << bottomRight;
    QTest::newRow("4") << 4 << QRectF(420, 0, 200, 40);
    QTest::newRow("5") << 5 << QRectF(20, 0, 200, 40);
    for (const int quarter : { 2, 3, 6, 7 })
        QTest::newRow(qPrintable(QString::number(quarter))) << quarter << bottomRight;
}

void TestViewTransforms::timeTextFollowsCorner()
{
    QFETCH(int, code);
    QFETCH(QRectF, box);
    ViewFixture f;
    // Starting from code 1 gives the quarter-turn rows a known earlier place, since those codes
    // leave the text where it was.
    f.view.setImageTransform(kCodeTransforms[1]);
    f.view.setImageTransform(kCodeTransforms[code]);
    QCOMPARE(f.view.orientationCode(), code);
    QCOMPARE(f.view.timeText()->rect(), box);
}

void TestViewTransforms::labelsKeepTheirSideOnScreen()
{
    ViewFixture f;
    QVERIFY(f.view.createTempTool(ToolPoint, QPolygonF(QVector<QPointF> { QPointF(200, 200) }), 0.95f, -1));
    ToolEntry *point = f.view.tools().find(QStringLiteral("P1"));
    QVERIFY(point);
    // These four codes are the pure rotations, without mirroring.
    for (const int code : { 0, 2, 4, 6 }) {
        f.view.setImageTransform(kCodeTransforms[code]);
        const QRectF square = toolrecords::itemRect(*point);
        QCOMPARE(point->maxLabel->rect(), labelplacement::placeValueLabel(code, square, QSize(640, 512)).rect);
        // On screen the value stays to the right of the point.
        const QPointF label = f.view.transform().map(point->maxLabel->rect().center());
        const QPointF centre = f.view.transform().map(square.center());
        QVERIFY2(label.x() > centre.x() + 20, qPrintable(QString::number(code)));
        QVERIFY(std::abs(label.y() - centre.y()) < 1);
    }
}

void TestViewTransforms::visibleViewZoomAndFocusPress()
{
    VImgGraphicsView visible;
    visible.resize(400, 300);
    visible.setImage(QImage(100, 80, QImage::Format_RGB32));
    visible.show();
    QVERIFY(QTest::qWaitForWindowExposed(&visible));
    visible.flipHorizontal();
    for (int i = 0; i < 50; ++i) {
        sendWheel(visible, QPoint(200, 150), 120);
        QVERIFY(std::abs(visible.transform().m11()) <= 2.5 + 1e-9);
    }
    QVERIFY(visible.transform().m11() < -2.3);
    for (int i = 0; i < 50; ++i)
        sendWheel(visible, QPoint(200, 150), -120);
    QVERIFY(std::abs(visible.transform().m22()) >= 0.5 - 1e-9);
    QVERIFY(std::abs(visible.scaleY()) < 0.7);
    visible.resetTransform();
    QCOMPARE(visible.scaleX(), 1.0);
    // In a quarter turn the diagonal is zero, so the scales come from the other two entries:
    // scaleX from m12 = 2 and scaleY from m21 = -2.
    visible.setImageTransform(QTransform(0, 2, -2, 0, 0, 0));
    QCOMPARE(visible.scaleX(), 2.0);
    QCOMPARE(visible.scaleY(), -2.0);
    visible.resetTransform();

    // Presses are reported only in focus adjust mode, and then also outside the image: the 100x80
    // image leaves empty space around it, so a click at (3, 3) gives negative scene coordinates.
    QSignalSpy presses(&visible, &VImgGraphicsView::sendMousePos);
    QTest::mouseClick(visible.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    QCOMPARE(presses.count(), 0);
    visible.setFocusAdjustMode(true);
    QTest::mouseClick(visible.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    QCOMPARE(presses.count(), 1);
    const QPoint reported = presses.first().at(0).toPoint();
    QCOMPARE(reported, visible.mapToScene(QPoint(3, 3)).toPoint());
    QVERIFY(reported.x() < 0 && reported.y() < 0);
}

// Widgets need a QApplication, which this macro creates.
QTEST_MAIN(TestViewTransforms)
#include "tst_viewtransforms.moc"
