/*
 * Drives the drawing overlay with simulated mouse and wheel input and checks what it emits and
 * paints. Each test gets a freshly shown widget with a known image rectangle, selects a draw type,
 * sends presses, moves and releases to the native window, and reads the sendToolPos or scrollStep
 * signal through a QSignalSpy. Painting is checked by rendering the overlay onto a transparent
 * image and looking for pixels that are not clear. The draw type has to be set before the press,
 * since the press already starts the stroke or emits the point.
 */
#include "graphics/drawwidget.h"

#include "base/temptooltypes.h"

#include <QImage>
#include <QSignalSpy>
#include <QWheelEvent>
#include <QWindow>
#include <QtTest>

namespace {

// Points and colour of one sendToolPos emission.
struct Stroke {
    int type = -1;
    QPolygonF points;
    QColor colour;
};

// Unpacks the signal's arguments in their order: type, points, colour. The index must be below
// spy.count(), so tests compare the count first.
Stroke strokeAt(const QSignalSpy &spy, int i)
{
    const QList<QVariant> &arguments = spy.at(i);
    return { arguments.at(0).toInt(), arguments.at(1).value<QPolygonF>(), arguments.at(2).value<QColor>() };
}

// The overlay as the widget paints it, over nothing.
QImage overlayImage(DrawWidget &overlay)
{
    QImage image(overlay.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // DrawChildren without DrawWindowBackground keeps the window background out of the image, so
    // what the overlay does not paint stays transparent.
    overlay.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// Counts the pixels of the whole column that are more than half opaque, so faint antialiased
// pixels do not add to a line's width. The pixels need not be adjacent: two lines crossing the
// column are added up.
int opaqueRunInColumn(const QImage &image, int x)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        count += qAlpha(image.pixel(x, y)) > 127 ? 1 : 0;
    return count;
}

void sendWheel(QWidget &widget, int angleDelta, const QPoint &pos)
{
    QWheelEvent event(QPointF(pos), QPointF(widget.mapToGlobal(pos)), QPoint(), QPoint(0, angleDelta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // sendEvent delivers the event before it returns, so the signal can be checked right after the
    // call.
    QCoreApplication::sendEvent(&widget, &event);
}

QPolygonF points(std::initializer_list<QPointF> list)
{
    return QPolygonF(QVector<QPointF>(list));
}

} // namespace

class TestDrawWidget final : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test, or before each row of a data-driven one, so no stroke, pen or cursor
    // carries over.
    void init()
    {
        m_overlay = new DrawWidget;
        m_overlay->resize(400, 300);
        m_overlay->show();
        // The simulated mouse input goes to the native window, which must be on screen first.
        QVERIFY(QTest::qWaitForWindowExposed(m_overlay));
        // Leaves a margin around the image inside the 400 x 300 widget: 50 pixels left and right,
        // 40 above and below. Tests use the margin for positions that are on the widget but off
        // the image.
        m_overlay->setImageRect(QPoint(50, 40), QPoint(350, 260));
    }
    void cleanup()
    {
        delete m_overlay;
        m_overlay = nullptr;
    }

    void pressOutsideStartsNothing()
    {
        m_overlay->setDrawType(ToolRect);
        QSignalSpy spy(m_overlay, &DrawWidget::sendToolPos);
        // (10, 10) lies in the margin. The later move into the image must not begin a stroke after
        // all.
        press(QPoint(10, 10));
        move(QPoint(100, 100));
        QCOMPARE(overlayImage(*m_overlay), blank());
        release(QPoint(100, 100));
        QCOMPARE(spy.count(), 0);
    }

    void clickWithoutMovementLeavesNoPoint()
    {
        m_overlay->setDrawType(ToolRect);
        QSignalSpy spy(m_overlay, &DrawWidget::sendToolPos);
        press(QPoint(100, 100));
        release(QPoint(100, 100));
        QCOMPARE(spy.count(), 0);
        // The drag must deliver exactly its own two points; a corner kept from the click at (100,
        // 100) would show up here.
        drag({ QPoint(120, 120), QPoint(200, 180) });
        QCOMPARE(spy.count(), 1);
        const Stroke stroke = strokeAt(spy, 0);
        QCOMPARE(stroke.type, int(ToolRect));
        QCOMPARE(stroke.points, points({ QPointF(120, 120), QPointF(200, 180) }));
        QCOMPARE(stroke.colour, QColor(Qt::white));
    }

    // The view may start the next tool from inside its slot; the stroke it was handed stays whole.
    void slotMayStartANewDrawType()
    {
        m_overlay->setDrawType(ToolLine);
        QPolygonF received;
        connect(m_overlay, &DrawWidget::sendToolPos, this, [this, &received](int, const QPolygonF &polygon) {
            // The polygon arrives by reference and is copied only after the tool change, so the
            // comparison fails if setDrawType clears the points behind that reference.
            m_overlay->setDrawType(ToolRect);
            received = polygon;
        });
        drag({ QPoint(100, 100), QPoint(150, 120) });
        QCOMPARE(received, points({ QPointF(100, 100), QPointF(150, 120) }));
    }

    void rubberBandStopsAtTheImageEdge_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("line") << int(ToolLine);
        QTest::newRow("rectangle") << int(ToolRect);
        QTest::newRow("circle") << int(ToolCircle);
        QTest::newRow("shield") << int(ToolShield);
    }
    void rubberBandStopsAtTheImageEdge()
    {
        QFETCH(int, type);
        m_overlay->setDrawType(type);
        QSignalSpy spy(m_overlay, &DrawWidget::sendToolPos);
        press(QPoint(100, 100));
        // (395, 295) is still on the widget but beyond the image corner at (350, 260).
        move(QPoint(395, 295));
        const QRect ink = inkBounds(overlayImage(*m_overlay));
        QVERIFY(!ink.isEmpty());
        // One pixel past the edge is allowed, because a pen 2 pixels wide centred on the edge
        // reaches over it.
        QVERIFY2(ink.right() <= 351 && ink.bottom() <= 261,
                 qPrintable(QStringLiteral("%1, %2").arg(ink.right()).arg(ink.bottom())));
        release(QPoint(395, 295));
        QCOMPARE(spy.count(), 1);
        // The emitted end point is held to the image corner as well, not only the painted band.
        QCOMPARE(strokeAt(spy, 0).points, points({ QPointF(100, 100), QPointF(350, 260) }));
        // The rubber band goes with the release.
        QCOMPARE(overlayImage(*m_overlay), blank());
    }

    void freeStrokes_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("doodle") << int(ToolDoodle);
        QTest::newRow("smart outline") << int(ToolOutline);
    }
    void freeStrokes()
    {
        QFETCH(int, type);
        m_overlay->setPenColor(QColor(255, 0, 0));
        m_overlay->setDrawType(type);
        QSignalSpy spy(m_overlay, &DrawWidget::sendToolPos);
        press(QPoint(100, 100));
        move(QPoint(110, 110));
        move(QPoint(120, 115));
        move(QPoint(130, 120));
        QVERIFY(!inkBounds(overlayImage(*m_overlay)).isEmpty());
        release(QPoint(130, 120));
        QCOMPARE(spy.count(), 1);
        const Stroke stroke = strokeAt(spy, 0);
        QCOMPARE(stroke.type, type);
        // The last position appears twice: once from the final move and once from the release at
        // the same place.
        QCOMPARE(
            stroke.points,
            points({ QPointF(100, 100), QPointF(110, 110), QPointF(120, 115), QPointF(130, 120), QPointF(130, 120) }));
        QCOMPARE(stroke.colour, QColor(255, 0, 0));
        QCOMPARE(overlayImage(*m_overlay), blank());
    }

    void singleClicks_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<int>("emitted");
        QTest::newRow("point inside") << int(ToolPoint) << QPoint(60, 50) << 1;
        // The bottom right corner given to setImageRect still belongs to the image.
        QTest::newRow("point on the edge") << int(ToolPoint) << QPoint(350, 260) << 1;
        QTest::newRow("point outside") << int(ToolPoint) << QPoint(20, 50) << 0;
        QTest::newRow("no draw type") << -1 << QPoint(60, 50) << 0;
    }
    void singleClicks()
    {
        QFETCH(int, type);
        QFETCH(QPoint, pos);
        QFETCH(int, emitted);
        m_overlay->setDrawType(type);
        QSignalSpy spy(m_overlay, &DrawWidget::sendToolPos);
        press(pos);
        QCOMPARE(spy.count(), emitted); // at the press
        // The movement and the release after the press must not add a second emission.
        move(pos + QPoint(5, 5));
        release(pos + QPoint(5, 5));
        QCOMPARE(spy.count(), emitted);
        if (emitted)
            QCOMPARE(strokeAt(spy, 0).points, points({ QPointF(pos) }));
    }

    void wheel_data()
    {
        QTest::addColumn<int>("delta");
        QTest::addColumn<bool>("up");
        QTest::newRow("-120") << -120 << false;
        QTest::newRow("+120") << 120 << true;
        // No turn counts as up. A turn too small to register, such as -3 in the next row, is
        // treated the same way in spite of its sign.
        QTest::newRow("0") << 0 << true;
        QTest::newRow("-3 rounds to 0") << -3 << true;
    }
    void wheel()
    {
        QFETCH(int, delta);
        QFETCH(bool, up);
        QSignalSpy spy(m_overlay, &DrawWidget::scrollStep);
        sendWheel(*m_overlay, delta, QPoint(120, 80));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toBool(), up);
        QCOMPARE(spy.at(0).at(1).toPoint(), QPoint(120, 80));
    }

    // A wheel turn drops the stroke's points; the stroke then ends without a tool and leaves no corner behind
    // for the next press.
    void wheelDuringADragDropsTheStroke()
    {
        m_overlay->setDrawType(ToolRect);
        QSignalSpy spy(m_overlay, &DrawWidget::sendToolPos);
        press(QPoint(100, 100));
        move(QPoint(150, 150));
        sendWheel(*m_overlay, 120, QPoint(150, 150));
        move(QPoint(160, 160));
        release(QPoint(160, 160));
        QCOMPARE(spy.count(), 0);
        QCOMPARE(overlayImage(*m_overlay), blank());
        // A click without movement emits nothing, but a corner left from the dropped stroke would
        // pair up with it and make a rectangle.
        press(QPoint(200, 200));
        release(QPoint(200, 200));
        QCOMPARE(spy.count(), 0);
        drag({ QPoint(200, 200), QPoint(250, 240) });
        QCOMPARE(spy.count(), 1);
        QCOMPARE(strokeAt(spy, 0).points, points({ QPointF(200, 200), QPointF(250, 240) }));
    }

    // An image panned past the overlay's left edge: a stroke may end at x = -1.
    void strokeEndingLeftOfTheOverlay()
    {
        // The image now spans x = -50 to 350, so x = -1 is on the image although it is off the
        // widget. It must be kept as a real position and neither be held to 0 nor be taken for a
        // missing point.
        m_overlay->setImageRect(QPoint(-50, 40), QPoint(350, 260));
        m_overlay->setDrawType(ToolLine);
        QSignalSpy spy(m_overlay, &DrawWidget::sendToolPos);
        press(QPoint(100, 100));
        move(QPoint(-1, 150));
        release(QPoint(-1, 150));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(strokeAt(spy, 0).points, points({ QPointF(100, 100), QPointF(-1, 150) }));
    }

    void penWidth_data()
    {
        QTest::addColumn<double>("zoomX");
        QTest::addColumn<int>("pixels");
        // A zoom of 0 means that setPenWidth is not called at all, so this row shows the width of
        // a new widget.
        QTest::newRow("default") << 0.0 << 2;
        QTest::newRow("1, 1") << 1.0 << 2;
        // The 2 pixel pen grows with the zoom: 2 x 3 = 6.
        QTest::newRow("3, 1") << 3.0 << 6;
    }
    void penWidth()
    {
        QFETCH(double, zoomX);
        QFETCH(int, pixels);
        if (zoomX > 0)
            m_overlay->setPenWidth(zoomX, 1);
        m_overlay->setDrawType(ToolRect);
        press(QPoint(100, 100));
        // The band runs from 100 to 200 in both directions, so column 150 is well away from its
        // vertical edges and meets only the two horizontal lines: 4 pixels at width 2, 12 at width
        // 6.
        move(QPoint(200, 200));
        // Column 150 crosses the top and bottom edges of the rubber band.
        QCOMPARE(opaqueRunInColumn(overlayImage(*m_overlay), 150), 2 * pixels);
        // Ends the stroke, so that no button is left pressed when the widget is deleted.
        release(QPoint(200, 200));
    }

    void cursors()
    {
        m_overlay->setDrawType(ToolOutline);
        const QCursor outline = m_overlay->cursor();
        QCOMPARE(outline.shape(), Qt::BitmapCursor);
        QCOMPARE(outline.pixmap().size(), QSize(30, 31));
        // The hot spot is the middle of the 30 x 31 picture, with 31 / 2 cut to 15.
        QCOMPARE(outline.hotSpot(), QPoint(15, 15));
        // Leaving the outline tool must bring the arrow back; the special cursor belongs to that
        // tool alone.
        m_overlay->setDrawType(ToolDoodle);
        QCOMPARE(m_overlay->cursor().shape(), Qt::ArrowCursor);
        m_overlay->setDrawType(ToolRect);
        QCOMPARE(m_overlay->cursor().shape(), Qt::ArrowCursor);
    }

private:
    // The native window exists only once the widget has been shown, so the mouse helpers work only
    // after init().
    QWindow *window() const { return m_overlay->windowHandle(); }
    void press(const QPoint &pos) { QTest::mousePress(window(), Qt::LeftButton, Qt::NoModifier, pos); }
    void move(const QPoint &pos) { QTest::mouseMove(window(), pos); }
    void release(const QPoint &pos) { QTest::mouseRelease(window(), Qt::LeftButton, Qt::NoModifier, pos); }
    // Presses at the first point, moves through the others and releases at the last. The path must
    // not be empty, and the last point is sent both as a move and as the release.
    void drag(const QVector<QPoint> &path)
    {
        press(path.first());
        for (int i = 1; i < path.size(); ++i)
            move(path.at(i));
        release(path.last());
    }
    // Has the size and format of overlayImage's result, so the two can be compared directly as
    // images.
    QImage blank() const
    {
        QImage image(m_overlay->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        return image;
    }
    // The smallest rectangle around the pixels that are not fully transparent. Uniting with an
    // empty QRect gives the other rectangle, so the first pixel found sets the bounds; without
    // any, the result stays empty.
    static QRect inkBounds(const QImage &image)
    {
        QRect bounds;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (qAlpha(image.pixel(x, y)) > 0)
                    bounds |= QRect(x, y, 1, 1);
            }
        }
        return bounds;
    }

    // Has no parent widget, so this class owns it: init() creates it and cleanup() deletes it,
    // even after a failed test.
    DrawWidget *m_overlay = nullptr;
};

QTEST_MAIN(TestDrawWidget)
#include "tst_drawwidget.moc"
