/*
 * Exercises report items inside an offscreen QGraphicsScene: synthetic pointer and drag events go
 * in, and geometry, drag state, signals and painted pixels come out. Pointer tests build an
 * ItemFixture, wrap its scene in a ScenePointer and press, move and release at scene coordinates;
 * drag events go to an item directly through the scene. Painting tests render the scene to an
 * image at one pixel per scene unit, so a scene coordinate is also a pixel coordinate. The
 * fixture's rectangle, kStart, is the base for the numbers in the data tables, so changing it
 * means recalculating them.
 */
#include "pdf/pdfdraglinearea.h"
#include "pdf/pdfnormaltablewidget.h"
#include "reportitems/pdfdimensionitem.h"
#include "reportitems/pdfproxywidget.h"
#include "reportitems/pdftablewidget.h"

#include <QBackingStore>
#include <QDrag>
#include <QGraphicsScene>
#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsSceneMouseEvent>
#include <QMimeData>
#include <QPainter>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

// The corner tests rely on these numbers: kStart spans x 100 to 200 and y 100 to 180, leaving room
// to grow on each side before kBounds stops it.
const QRectF kBounds(0, 0, 400, 400);
const QRectF kStart(100, 100, 100, 80);

// Sends scene mouse events as a pointer would, left button only.
class ScenePointer final {
public:
    // Keeps a reference, so the scene must outlive the pointer; in the tests the fixture is
    // declared first.
    explicit ScenePointer(QGraphicsScene &scene)
        : m_scene(scene)
    { }
    void press(const QPointF &pos)
    {
        // The held button and press position are stored before sending, because send() copies the
        // press position into the event.
        m_held = Qt::LeftButton;
        m_pressPos = pos;
        send(QEvent::GraphicsSceneMousePress, pos, Qt::LeftButton, Qt::LeftButton);
    }
    // The button is NoButton because a move changes no button, while m_held tells whether one is
    // down. Without a preceding press the scene treats the move as hovering, which the cursor
    // tests use.
    void move(const QPointF &pos) { send(QEvent::GraphicsSceneMouseMove, pos, Qt::NoButton, m_held); }
    void release(const QPointF &pos)
    {
        // A release names the left button as the cause but reports no buttons as still down.
        send(QEvent::GraphicsSceneMouseRelease, pos, Qt::LeftButton, Qt::NoButton);
        m_held = Qt::NoButton;
    }

private:
    void send(QEvent::Type type, const QPointF &pos, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        QGraphicsSceneMouseEvent event(type);
        event.setScenePos(pos);
        event.setScreenPos(pos.toPoint());
        // The last position equals the current one, so an item that worked from the difference
        // between the two would see no movement. Distances have to come from the press position or
        // from the item's own record.
        event.setLastScenePos(pos);
        event.setButton(button);
        event.setButtons(buttons);
        event.setButtonDownScenePos(Qt::LeftButton, m_pressPos);
        event.setButtonDownScreenPos(Qt::LeftButton, m_pressPos.toPoint());
        // Events are created accepted; clearing the flag leaves acceptance to the receiver.
        event.setAccepted(false);
        QCoreApplication::sendEvent(&m_scene, &event);
    }

    QGraphicsScene &m_scene;
    Qt::MouseButtons m_held = Qt::NoButton;
    QPointF m_pressPos;
};

// An inner widget that counts the presses it receives.
class PressCounter final : public QWidget {
public:
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        ++presses;
        // QWidget's handler ignores the press, so after counting it the widget behaves like a
        // plain one that does not consume the mouse.
        QWidget::mousePressEvent(event);
    }
};

// Opens the drag the item would start, without running it.
class DragProbe final : public PdfProxyWidget {
public:
    using PdfProxyWidget::createItemDrag;
    using PdfProxyWidget::PdfProxyWidget;
};

// One named item with a counting inner widget, placed at kStart. The scene owns the item after
// addItem() and the item owns the inner widget after setWidget(), so both raw pointers stay valid
// as long as the fixture and need no delete.
struct ItemFixture {
    QGraphicsScene scene { kBounds };
    // The two 40s are the minimum width and height that the shrinking rows of cornerResize_data()
    // run into.
    DragProbe *item = new DragProbe(kBounds, 40, 40);
    PressCounter *inner = new PressCounter;

    ItemFixture()
    {
        item->setWidget(inner);
        item->setGeometry(kStart);
        item->setItemName(QStringLiteral("1700000000000"));
        scene.addItem(item);
    }
};

// The image has the scene's size and the source is the whole scene rectangle, so nothing is
// scaled. Pixel and scene coordinates agree because the scenes here start at 0, 0. The white fill
// gives the colour checks a known background.
QImage render(QGraphicsScene &scene)
{
    QImage image(int(scene.width()), int(scene.height()), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    scene.render(&painter, image.rect(), scene.sceneRect());
    return image;
}

// Compares with whatever colour is passed in. A channel may be off by 29 but not by 30, so
// slightly blended pixels still count: for 255, 107, 0 a green of 136 matches and 137 does not.
bool isOrange(const QColor &c, int red, int green, int blue)
{
    return qAbs(c.red() - red) < 30 && qAbs(c.green() - green) < 30 && qAbs(c.blue() - blue) < 30;
}

int countColour(const QImage &image, const QRect &area, int red, int green, int blue)
{
    int count = 0;
    // QRect's bottom() and right() are the last row and column inside the area, hence <=. A
    // rectangle 100, 100, 4, 50 covers x 100 to 103 and y 100 to 149, 200 pixels.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            count += isOrange(image.pixelColor(x, y), red, green, blue) ? 1 : 0;
    }
    return count;
}

// Searches the 3 by 3 block around the point for the exact grey, so a line drawn one pixel to
// either side still counts. The point must lie at least one pixel inside the image.
bool inkNear(const QImage &image, int x, int y)
{
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (image.pixelColor(x + dx, y + dy) == QColor(170, 170, 170))
                return true;
        }
    }
    return false;
}

// Hands the event straight to the item, bypassing the scene's own search for a drop target, so the
// caller chooses the receiver. The scene position is set but not the item-local one. The mime data
// stays with the caller, who reuses it over several events.
void sendDrag(QGraphicsScene &scene, QGraphicsItem *item, QEvent::Type type, const QPointF &pos, QMimeData *mime)
{
    QGraphicsSceneDragDropEvent event(type);
    event.setScenePos(pos);
    event.setMimeData(mime);
    event.setPossibleActions(Qt::MoveAction);
    event.setProposedAction(Qt::MoveAction);
    event.setAccepted(false);
    scene.sendEvent(item, &event);
}

} // namespace

// Each test builds its own scene, so selection, geometry and drag state do not carry over from one
// test or data row to the next.
class TestPdfProxyWidget final : public QObject {
    Q_OBJECT
private slots:
    void pressState_data()
    {
        // Offsets are measured from the item's top-left corner. State 1 drags the item, 2 to 5
        // resize from top-left, top-right, bottom-left and bottom-right, and 0 means no drag. On
        // an item 100 wide, an x offset of 90 is 10 from the right edge and still counts as a
        // corner.
        QTest::addColumn<QPointF>("offset");
        QTest::addColumn<int>("state");
        QTest::newRow("10, 10 is still the top-left corner") << QPointF(10, 10) << 2;
        QTest::newRow("11, 11 drags the item") << QPointF(11, 11) << 1;
        QTest::newRow("top-right") << QPointF(90, 0) << 3;
        QTest::newRow("bottom-left") << QPointF(5, 75) << 4;
        QTest::newRow("bottom-right") << QPointF(95, 75) << 5;
        QTest::newRow("edge between corners") << QPointF(50, 2) << 1;
    }
    void pressState()
    {
        QFETCH(QPointF, offset);
        ItemFixture f;
        ScenePointer pointer(f.scene);
        pointer.press(kStart.topLeft() + offset);
        QTEST(f.item->dragState(), "state");
        QVERIFY(f.item->isSelected());
        // While resizing is allowed, the item keeps the press to itself, even away from the
        // corners; compare resizeLocked().
        QCOMPARE(f.inner->presses, 0);
        pointer.release(kStart.topLeft() + offset);
        QCOMPARE(f.item->dragState(), 0);
    }

    void cornerResize_data()
    {
        QTest::addColumn<QPointF>("press");
        QTest::addColumn<QPointF>("moveTo");
        QTest::addColumn<QRectF>("expected");
        // Presses lie 5 units inside a corner, and that distance is kept while dragging. The
        // opposite corner stays put: here the right edge at 200 and the bottom at 180, so stopping
        // at 0, 0 gives 200 by 180.
        QTest::newRow("top-left stops at the bounds")
            << QPointF(105, 105) << QPointF(-50, -50) << QRectF(0, 0, 200, 180);
        // The pointer asks for a left edge of 185 and a top of 165, but the minimum of 40 holds
        // them at 200 - 40 = 160 and 180 - 40 = 140.
        QTest::newRow("top-left stops at the minimum")
            << QPointF(105, 105) << QPointF(190, 170) << QRectF(160, 140, 40, 40);
        QTest::newRow("bottom-right stops at the bounds")
            << QPointF(195, 175) << QPointF(500, 500) << QRectF(100, 100, 300, 300);
        QTest::newRow("bottom-right stops at the minimum")
            << QPointF(195, 175) << QPointF(0, 0) << QRectF(100, 100, 40, 40);
        QTest::newRow("top-right") << QPointF(195, 105) << QPointF(450, -20) << QRectF(100, 0, 300, 180);
        // The left edge follows to 130 - 5 = 125, leaving a width of 200 - 125 = 75, while the
        // bottom is held at 400, giving a height of 300.
        QTest::newRow("bottom-left") << QPointF(105, 175) << QPointF(130, 400) << QRectF(125, 100, 75, 300);
    }
    void cornerResize()
    {
        QFETCH(QPointF, press);
        QFETCH(QPointF, moveTo);
        ItemFixture f;
        ScenePointer pointer(f.scene);
        pointer.press(press);
        pointer.move(moveTo);
        QTEST(f.item->geometry(), "expected");
    }

    void releaseSignal()
    {
        ItemFixture f;
        QSignalSpy spy(f.item, &PdfProxyWidget::widgetGeometryChange);
        ScenePointer pointer(f.scene);
        pointer.press(QPointF(105, 105));
        pointer.move(QPointF(95, 90));
        pointer.release(QPointF(95, 90));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("1700000000000"));
        QCOMPARE(spy.at(0).at(1).toRectF(), kStart);
        // The reported rectangle pairs the old position with the new size. The corner went to 90,
        // 85, so the width is 200 - 90 = 110 and the height 180 - 85 = 95.
        QCOMPARE(spy.at(0).at(2).toRectF(), QRectF(100, 100, 110, 95));

        // A drag that returns to its starting point before the release leaves the geometry as it
        // was and must emit nothing, although the item was resized in between.
        spy.clear();
        const QRectF now = f.item->geometry();
        const QPointF corner = now.topLeft() + QPointF(5, 5);
        pointer.press(corner);
        pointer.move(corner + QPointF(30, 30));
        pointer.move(corner);
        pointer.release(corner);
        QCOMPARE(f.item->geometry(), now);
        QCOMPARE(spy.count(), 0);
    }

    void innerWidgetResizeKeepsThePosition()
    {
        ItemFixture f;
        f.inner->setFixedHeight(120);
        QCOMPARE(f.item->geometry(), QRectF(kStart.topLeft(), QSizeF(kStart.width(), 120)));
        // Moving the item before the second resize shows that the current position is kept, not
        // the one from the first setGeometry().
        f.item->setPos(150, 160);
        f.inner->setFixedHeight(60);
        QCOMPARE(f.item->geometry(), QRectF(150, 160, kStart.width(), 60));
    }

    // The page paints the inner widget; its own window keeps no buffer of its size, and both a
    // later and an immediate update of the widget still reach the page.
    void innerUpdatesReachThePageWithoutABuffer_data()
    {
        QTest::addColumn<bool>("immediate");
        QTest::newRow("update") << false;
        QTest::newRow("repaint") << true;
    }
    void innerUpdatesReachThePageWithoutABuffer()
    {
        QFETCH(bool, immediate);
        ItemFixture f;
        // Lets the changes caused by building the fixture reach the scene first, so the spy does
        // not record them as the result of the update.
        QCoreApplication::processEvents();
        QSignalSpy changed(&f.scene, &QGraphicsScene::changed);
        if (immediate)
            f.inner->repaint(10, 10, 20, 20);
        else
            f.inner->update(10, 10, 20, 20);
        // The scene may report changes from the event loop, so the check waits. The widget's area
        // 10, 10, 20, 20 must appear at 110, 110 on the page, possibly inside a larger region.
        QTRY_VERIFY(!changed.isEmpty());
        const auto regions = changed.first().first().value<QList<QRectF>>();
        QVERIFY(std::any_of(regions.cbegin(), regions.cend(),
                            [](const QRectF &r) { return r.contains(QRectF(110, 110, 20, 20)); }));
        QVERIFY(f.inner->backingStore());
        const QSize buffer = f.inner->backingStore()->size();
        QVERIFY2(buffer.width() * buffer.height() <= 1,
                 qPrintable(QStringLiteral("%1 x %2").arg(buffer.width()).arg(buffer.height())));
    }

    void itemDrag()
    {
        ItemFixture f;
        // The fractional size shows that the pixmap is cut down to whole pixels: 100.7 by 80.6
        // gives 100 by 80, where rounding would give 101 by 81.
        f.item->setGeometry(QRectF(100, 100, 100.7, 80.6));
        QPalette palette = f.inner->palette();
        // A distinctive background proves that the drag pixmap is a picture of the inner widget.
        palette.setColor(QPalette::Window, QColor(0, 0, 255));
        f.inner->setPalette(palette);
        // Declared before the drag so that it is destroyed after it; if the drag is its child, the
        // reverse order would delete the drag twice.
        QObject source;
        std::unique_ptr<QDrag> drag(f.item->createItemDrag(&source));
        QCOMPARE(drag->mimeData()->text(), QStringLiteral("1700000000000"));
        QCOMPARE(drag->hotSpot(), QPoint(10, 10));
        QCOMPARE(drag->pixmap().size(), QSize(100, 80));
        QCOMPARE(drag->pixmap().toImage().pixelColor(50, 40), QColor(0, 0, 255));
    }

    void resizeLocked()
    {
        ItemFixture f;
        f.item->setResizeLocked(true);
        QSignalSpy spy(f.item, &PdfProxyWidget::widgetGeometryChange);
        ScenePointer pointer(f.scene);
        // A locked item shows the plain hand at a corner too, and the press that follows gives
        // state 1 where an unlocked item would give 2.
        pointer.move(QPointF(105, 105));
        QCOMPARE(f.item->cursor().shape(), Qt::OpenHandCursor);
        pointer.press(QPointF(105, 105));
        QCOMPARE(f.item->dragState(), 1);
        QVERIFY(f.item->isSelected());
        // With resizing locked the inner widget does receive the press, and the item is selected
        // as well.
        QCOMPARE(f.inner->presses, 1);
        // The item is moved by 100 from outside while the button is down, and the release follows
        // it. A geometry change that no resize caused must not be reported.
        f.item->setGeometry(QRectF(100, 200, 100, 80));
        pointer.release(QPointF(105, 205));
        QCOMPARE(spy.count(), 0);
    }

    void widgetLocked()
    {
        ItemFixture f;
        f.item->setResizeLocked(true);
        // The widget lock overrides the pass-through that the resize lock alone would allow, but
        // selecting the item still works.
        f.item->setWidgetLocked(true);
        ScenePointer pointer(f.scene);
        pointer.press(QPointF(150, 140));
        QCOMPARE(f.inner->presses, 0);
        QVERIFY(f.item->isSelected());
    }

    void tableItemPassesThePress()
    {
        QGraphicsScene scene(kBounds);
        auto *item = new PdfNormalTableWidget(kBounds, 100, 10, 3, 2, 40, 40);
        scene.addItem(item);
        // The item sits at the scene origin, so the press at 50, 40 is also its own coordinate,
        // which lands in the second row and first column.
        item->setGeometry(QRectF(0, 0, 300, 76));
        QCoreApplication::processEvents();
        // No cell is current beforehand, so the row and column found later must come from the
        // press.
        QCOMPARE(item->table()->currentRow(), -1);
        ScenePointer pointer(scene);
        pointer.press(QPointF(50, 40));
        pointer.release(QPointF(50, 40));
        QVERIFY(item->isSelected());
        QCOMPARE(item->table()->currentRow(), 1);
        QCOMPARE(item->table()->currentColumn(), 0);
    }

    void resizeCursors_data()
    {
        QTest::addColumn<QPointF>("pos");
        QTest::addColumn<int>("shape");
        QTest::newRow("top-left") << QPointF(105, 105) << int(Qt::SizeFDiagCursor);
        QTest::newRow("bottom-right") << QPointF(195, 175) << int(Qt::SizeFDiagCursor);
        QTest::newRow("top-right") << QPointF(195, 105) << int(Qt::SizeBDiagCursor);
        QTest::newRow("bottom-left") << QPointF(105, 175) << int(Qt::SizeBDiagCursor);
        QTest::newRow("inside") << QPointF(150, 140) << int(Qt::OpenHandCursor);
    }
    void resizeCursors()
    {
        QFETCH(QPointF, pos);
        ItemFixture f;
        ScenePointer pointer(f.scene);
        // Starts outside the item, so the next move enters it and the cursor results from a fresh
        // hover.
        pointer.move(QPointF(300, 300));
        pointer.move(pos);
        QTEST(int(f.item->cursor().shape()), "shape");
    }

    void selectionFrame()
    {
        ItemFixture f;
        // Four rows along the top edge, leaving out 2 units at either end to avoid the vertical
        // sides of the frame.
        const QRect topBand(102, 100, 96, 4);
        QCOMPARE(countColour(render(f.scene), topBand, 255, 107, 0), 0);
        f.item->setSelected(true);
        const QImage image = render(f.scene);
        // Asking for more than 20 of the band's 384 pixels proves a frame without requiring an
        // unbroken line. The next two checks keep it off the outermost row and out of the middle.
        QVERIFY(countColour(image, topBand, 255, 107, 0) > 20);
        QVERIFY(countColour(image, QRect(102, 100, 96, 1), 255, 107, 0) == 0);
        QCOMPARE(countColour(image, QRect(110, 110, 80, 60), 255, 107, 0), 0);
    }

    void dropOnItemChangesNothing()
    {
        ItemFixture f;
        QMimeData text;
        text.setText(QStringLiteral("other"));
        QMimeData none;
        QGraphicsSceneDragDropEvent enter(QEvent::GraphicsSceneDragEnter);
        enter.setMimeData(&none);
        f.scene.sendEvent(f.item, &enter);
        // A new event starts out accepted, so the refusal must have come from the item: data
        // without text is turned away.
        QVERIFY(!enter.isAccepted());
        QGraphicsSceneDragDropEvent drop(QEvent::GraphicsSceneDrop);
        drop.setMimeData(&text);
        f.scene.sendEvent(f.item, &drop);
        QVERIFY(drop.isAccepted());
        QCOMPARE(f.item->geometry(), kStart);
    }

    void dropZone()
    {
        QGraphicsScene scene(kBounds);
        auto *zone = new PdfDragLineArea;
        // The zone spans x 100 to 300 with its middle at 200, so 150 is on the left, side 0, and
        // 250 on the right, side 1. Side -1 means that nothing is hovering.
        zone->setRect(QRectF(100, 100, 200, 50));
        zone->setItemName(QStringLiteral("A"));
        scene.addItem(zone);
        QSignalSpy spy(zone, &PdfDragLineArea::itemOrderChange);
        QMimeData other;
        other.setText(QStringLiteral("B"));

        QGraphicsSceneDragDropEvent refused(QEvent::GraphicsSceneDragEnter);
        QMimeData empty;
        refused.setMimeData(&empty);
        scene.sendEvent(zone, &refused);
        QVERIFY(!refused.isAccepted());

        sendDrag(scene, zone, QEvent::GraphicsSceneDragEnter, QPointF(150, 120), &other);
        sendDrag(scene, zone, QEvent::GraphicsSceneDragMove, QPointF(150, 120), &other);
        QCOMPARE(zone->dropSide(), 0);
        QImage image = render(scene);
        // The mark is a strip 4 wide on the chosen side, 200 pixels in total; the rest of the zone
        // must stay free of it.
        QVERIFY(countColour(image, QRect(100, 100, 4, 50), 255, 127, 0) > 150);
        QCOMPARE(countColour(image, QRect(104, 100, 196, 50), 255, 127, 0), 0);

        sendDrag(scene, zone, QEvent::GraphicsSceneDragMove, QPointF(250, 120), &other);
        QCOMPARE(zone->dropSide(), 1);
        image = render(scene);
        QVERIFY(countColour(image, QRect(296, 100, 4, 50), 255, 127, 0) > 150);
        QCOMPARE(countColour(image, QRect(100, 100, 196, 50), 255, 127, 0), 0);

        sendDrag(scene, zone, QEvent::GraphicsSceneDrop, QPointF(250, 120), &other);
        QCOMPARE(spy.count(), 1);
        // The signal carries the zone's name, then the dragged item's name taken from the mime
        // text, then the side.
        QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("A"));
        QCOMPARE(spy.at(0).at(1).toString(), QStringLiteral("B"));
        QCOMPARE(spy.at(0).at(2).toInt(), 1);
        QCOMPARE(zone->dropSide(), -1);
        QCOMPARE(countColour(render(scene), QRect(100, 100, 200, 50), 255, 127, 0), 0);

        // An item dropped on its own zone changes no order, so the signal count stays at 1.
        QMimeData own;
        own.setText(QStringLiteral("A"));
        sendDrag(scene, zone, QEvent::GraphicsSceneDragMove, QPointF(120, 120), &own);
        sendDrag(scene, zone, QEvent::GraphicsSceneDrop, QPointF(120, 120), &own);
        QCOMPARE(spy.count(), 1);

        sendDrag(scene, zone, QEvent::GraphicsSceneDragMove, QPointF(120, 120), &other);
        sendDrag(scene, zone, QEvent::GraphicsSceneDragLeave, QPointF(120, 120), &other);
        QCOMPARE(zone->dropSide(), -1);
    }

    void cornerMarks_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QPoint>("lit1");
        QTest::addColumn<QPoint>("lit2");
        QTest::addColumn<QPoint>("dark");
        // Rectangle 10, 10, 20, 20 shrunk by 1: left/top 11, right/bottom 29.
        QTest::newRow("0 top-left") << 0 << QPoint(20, 29) << QPoint(29, 20) << QPoint(20, 11);
        QTest::newRow("1 top-right") << 1 << QPoint(20, 29) << QPoint(11, 20) << QPoint(29, 17);
        QTest::newRow("2 bottom-left") << 2 << QPoint(20, 11) << QPoint(29, 20) << QPoint(20, 29);
        QTest::newRow("3 bottom-right") << 3 << QPoint(20, 11) << QPoint(11, 20) << QPoint(29, 23);
        // Null points mean that there is no line to look for; the dark point lies where kinds 0
        // and 1 draw their bottom side.
        QTest::newRow("other kinds draw nothing") << 7 << QPoint() << QPoint() << QPoint(20, 29);
    }
    void cornerMarks()
    {
        QFETCH(int, kind);
        QFETCH(QPoint, lit1);
        QFETCH(QPoint, lit2);
        QFETCH(QPoint, dark);
        QGraphicsScene scene(QRectF(0, 0, 40, 40));
        auto *mark = new PdfDimensionItem(kind);
        mark->setRect(QRectF(10, 10, 20, 20));
        scene.addItem(mark);
        const QImage image = render(scene);
        if (!lit1.isNull()) {
            QVERIFY(inkNear(image, lit1.x(), lit1.y()));
            QVERIFY(inkNear(image, lit2.x(), lit2.y()));
        }
        QVERIFY(!inkNear(image, dark.x(), dark.y()));
        // The lines are drawn 1 unit inside, but the bounding rectangle remains the full one that
        // was set.
        QCOMPARE(mark->boundingRect(), QRectF(10, 10, 20, 20));
    }
};

// The moc output is included after the class because a Q_OBJECT class declared in a source file
// needs its generated code in the same translation unit.
QTEST_MAIN(TestPdfProxyWidget)
#include "tst_pdfproxywidget.moc"
