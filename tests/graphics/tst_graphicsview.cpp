/*
 * Drives a complete GraphicsView through its public calls, mouse events and calculation results,
 * and checks the items, records and signals that come out. Nothing is calculated here: QSignalSpy
 * catches the requests the view sends, and the tests play the worker by handing results back
 * through delComputedResult(), delAllTempsReady() or toCreateZNMBTool(). A test builds its own
 * ViewFixture, so tests share no tools. Three coordinate systems meet: viewport pixels for strokes
 * and mouse events, scene units for tools, and frame pixels for requests. With the 640 × 512
 * device their scales are equal; the scaled device, at 8/3 scene units per pixel, shows a missing
 * conversion.
 */
#include "base/devicefamily.h"
#include "base/temperatureframe.h"
#include "base/temptooltypes.h"
#include "base/units.h"
#include "graphics/drawwidget.h"
#include "graphics/graphicsmarkitem.h"
#include "graphics/graphicspolygonsitem.h"
#include "graphics/graphicsshapeitem.h"
#include "graphics/graphicssmartmeteritem.h"
#include "graphics/graphicstemplabelitem.h"
#include "graphics/graphicstextitem.h"
#include "graphics/graphicsview.h"
#include "graphics/toolrecords.h"

#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSvgItem>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QSvgRenderer>
#include <QtTest>

#include <climits>
#include <cmath>
#include <ctime>
#include <functional>

namespace {

constexpr int kDevice640 = 4; // 640 × 512 sensor and scene
constexpr int kDeviceScaled = 19; // 90 × 120 sensor under a 240 × 320 scene
// Used as a pixel or an average without a value; the view must show dashes or hide the values for
// it.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Fills the frame row by row: pixel (x, y) lies at y * width + x, the order the tests rely on when
// a value depends on x or y. The sizes are widened before they are multiplied, so the product is
// formed in std::size_t.
TemperatureFrame makeFrame(int width, int height, const std::function<float(int, int)> &value)
{
    std::vector<float> values(std::size_t(width) * std::size_t(height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            values[std::size_t(y) * std::size_t(width) + std::size_t(x)] = value(x, y);
    }
    return TemperatureFrame(std::move(values), width, height);
}

QPolygonF points(std::initializer_list<QPointF> list)
{
    return QPolygonF(QVector<QPointF>(list));
}

// A view set up for a device type, shown so that scene and viewport map one to one.
struct ViewFixture {
    explicit ViewFixture(int devType = kDevice640)
    {
        // Larger than the 640 × 512 scene, which leaves a margin for the points that lie beside
        // the image.
        view.resize(720, 600);
        view.setIRSizeAndEms(devType, &ems);
        view.show();
        // Mapping between scene and viewport depends on the real window size, so wait until the
        // window is up.
        QVERIFY(QTest::qWaitForWindowExposed(&view));
    }
    // Scene units, as the scale-2 cases need, without a registry row.
    void setScale2()
    {
        // Resetting drops the tools and items of the constructor's set-up before the new sizes
        // come in. 320 × 256 pixels under 640 × 512 units gives a scale of 2 in both directions.
        view.resetScene();
        view.setSensorAndSceneSize(QSize(320, 256), QSizeF(640, 512), ems, INT_MAX);
    }
    void sendMouse(QEvent::Type type, const QPointF &scenePoint, Qt::MouseButton button = Qt::NoButton)
    {
        // mapFromScene() rounds to whole viewport pixels, so scene points should be whole numbers
        // where a test expects exact positions.
        const QPoint pos = view.mapFromScene(scenePoint);
        QMouseEvent event(type, pos, view.viewport()->mapToGlobal(pos), button,
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::MouseButtons(button), Qt::NoModifier);
        // A move carries no button, which makes it hovering and not a drag. sendEvent() delivers
        // at once, so the effect can be checked in the next statement.
        QApplication::sendEvent(view.viewport(), &event);
    }
    ToolEntry *tool(const QString &name) const { return view.tools().find(name); }
    // The cast holds for tools drawn as a GraphicsShapeItem; an outline's shape is a
    // GraphicsPolygonsItem. The name must exist, as the entry is dereferenced directly.
    GraphicsShapeItem *shapeOf(const QString &name) const
    {
        return static_cast<GraphicsShapeItem *>(tool(name)->shape);
    }
    // Plays the worker's answer for one tool. The order differs from the view's: here the maximum
    // comes before the minimum, while delComputedResult() takes the minimum's position first. The
    // sample list is empty and the time stamp is 99, which nanAverageHidesValues() looks for.
    void result(const QString &name, float max, float min, float avg, QPoint maxPos = QPoint(10, 10),
                QPoint minPos = QPoint(20, 20))
    {
        const ToolEntry *entry = tool(name);
        view.delComputedResult(entry->kind, entry->index, minPos, maxPos, max, min, avg, {}, 99);
    }

    // Declared before view, so it is destroyed after it: the address given to setIRSizeAndEms()
    // stays valid for the view's whole life.
    float ems = 0.95f;
    GraphicsView view;
};

// Counts the mouse moves that reach the scene.
class SceneMoveCounter final : public QObject {
public:
    int moves = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::GraphicsSceneMouseMove)
            ++moves;
        // False lets the event go on to the scene, so counting changes nothing.
        return false;
    }
};

// Sends straight to the scene, past the view and its modes. Press and move hold the button down,
// release has it up, as in a real drag. Last and button-down positions are both set to pos, so
// they do not tell the distance moved.
void sendSceneMouse(QGraphicsScene &scene, QEvent::Type type, const QPointF &pos, Qt::MouseButton button)
{
    QGraphicsSceneMouseEvent event(type);
    event.setScenePos(pos);
    event.setLastScenePos(pos);
    event.setButton(type == QEvent::GraphicsSceneMouseMove ? Qt::NoButton : button);
    event.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::MouseButtons(button));
    event.setButtonDownScenePos(button, pos);
    QCoreApplication::sendEvent(&scene, &event);
}

} // namespace

class TestGraphicsView final : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    // Set-up and display.
    void setUpCreatesTheUpFrontItems();
    void scaledDeviceAndMissingRow();
    void timeStampIsUniversalTime();
    void nullFrameChangesNothing();
    void hoverReadout();
    void hoverReadsBorderPixels_data();
    void hoverReadsBorderPixels();
    void hoverFollowsFlipsAndTurns_data();
    void hoverFollowsFlipsAndTurns();
    void outOfRangeTexts_data();
    void outOfRangeTexts();
    void focusAdjustPress();
    void contextMenuFollowsSelection();

    // Lifecycle.
    void clickNearCornerMakesInsetPoint();
    void rectangleCornersAreNormalised();
    void shieldStrokeEndsDrawing();
    void namesAreReusedAfterDeletion();
    void compareModePairs();
    void shieldSelectionReportsNoEmissivity();
    void clearingRemovesShieldsSilently();
    void settersByName();
    void deletingSelectedToolIsClean();
    void doodlesInSceneUnits();
    void outlineStrokeHidesToolsUntilItsResult();

    // Geometry and records.
    void releasedGeometryAtScale2();
    void releasedPointRequestsItsCentre();
    void savedRecords();
    void pointPresetRoundTrip();
    void restoredIndicesNeverCollide();
    void movedOutlineSavesPolygonsAndFrame();
    void scaledOutlineTravelsInFramePixels();
    void recalculateWithoutTools();

    // Results, markers and alarms.
    void nanAverageHidesValues();
    void alarmThresholdsAreStrict_data();
    void alarmThresholdsAreStrict();
    void batchSkipsDeletedTool();
    void batchEmissivity_data();
    void batchEmissivity();
    void globalAlarmsTakeTurns();
    void markerLabelNearRightEdge();
    void textMarksCloseAndReopen();
    void centreMarkerStaysAtSceneCentre();
    void smartMeterOverlay();
};

void TestGraphicsView::initTestCase()
{
    // Signal spies store arguments as QVariant, which needs the argument types registered; Qt Test
    // runs this slot before the tests, ahead of the first spy.
    registerTempToolMetaTypes();
    qRegisterMetaType<TempToolAllInfo>();
    qRegisterMetaType<AlertDataItem>();
}

void TestGraphicsView::setUpCreatesTheUpFrontItems()
{
    ViewFixture f;
    GraphicsView &v = f.view;
    QVERIFY(v.hoverText());
    QCOMPARE(v.hoverText()->rect(), QRectF(0, 0, 80, 24));
    QCOMPARE(v.hoverText()->zValue(), 1000.0);
    QVERIFY(!v.hoverText()->isVisible());
    QVERIFY(v.pipItem());
    // Half the scene in both directions and centred: 640 / 4 = 160, 512 / 4 = 128.
    QCOMPARE(v.pipItem()->rect(), QRectF(160, 128, 320, 256));
    QVERIFY(!v.pipItem()->isVisible());
    QVERIFY(v.timeText());
    // Bottom left: the 40 high box ends on the scene's lower edge, 472 + 40 = 512.
    QCOMPARE(v.timeText()->rect(), QRectF(20, 472, 200, 40));
    // Both buffers hold one value per sensor pixel.
    QCOMPARE(v.csvFrameBuffer().size(), 640 * 512);
    QCOMPARE(v.csvTurnedBuffer().size(), 640 * 512);
    for (int alarm = 0; alarm < 3; ++alarm) {
        QGraphicsSvgItem *icon = v.globalAlarms().icon(alarm);
        QVERIFY(icon);
        // One below the hover readout at 1000, so the readout stays in front of the alarm icons.
        QCOMPARE(icon->zValue(), 999.0);
        QVERIFY(icon->renderer()->isValid());
        QCOMPARE(icon->mapRectToScene(icon->boundingRect()).center(), QPointF(320, 256));
    }
    // -1 means that no time has been set.
    QCOMPARE(v.timeStamp(), -1);
    QCOMPARE(v.imageRect(), QRectF(0, 0, 640, 512));
}

void TestGraphicsView::scaledDeviceAndMissingRow()
{
    ViewFixture f(kDeviceScaled);
    // 240 / 90 and 320 / 120 are both 8/3, so pixels stay square.
    QCOMPARE(f.view.sceneScale().sx, 8.0f / 3.0f);
    QCOMPARE(f.view.sceneScale().sy, 8.0f / 3.0f);
    QCOMPARE(f.view.sensorSize(), QSize(90, 120));

    // Type 0 has no registry row: refused, and nothing changes.
    QVERIFY(irSize(0).isEmpty());
    // Different from the fixture's 0.95, so a refused call that still took the value over would
    // show up.
    const float other = 0.5f;
    QVERIFY(!f.view.setIRSizeAndEms(0, &other));
    QCOMPARE(f.view.imageRect(), QRectF(0, 0, 240, 320));
    QCOMPARE(f.view.sceneScale().sx, 8.0f / 3.0f);
    QCOMPARE(f.view.emissivity(), 0.95f);
}

void TestGraphicsView::timeStampIsUniversalTime()
{
    const QByteArray oldTz = qgetenv("TZ");
    // Eight hours ahead of UTC: a text made with local time would read 08:00 for time 0. tzset()
    // makes the C library take the new zone.
    qputenv("TZ", "Asia/Shanghai");
    tzset();
    ViewFixture f;
    f.view.setTimeStamp(0);
    QCOMPARE(f.view.timeText()->text(), QStringLiteral("1970-01-01 00:00:00:000"));
    QCOMPARE(f.view.timeStamp(), 0);
    // The zone belongs to the whole process, so it is put back for the tests that follow.
    qputenv("TZ", oldTz);
    tzset();
}

void TestGraphicsView::nullFrameChangesNothing()
{
    ViewFixture f;
    const TemperatureFrame frame = makeFrame(640, 512, [](int, int) { return 30.0f; });
    f.view.setTemperature(frame);
    f.view.setTemperature(TemperatureFrame());
    // Compares data pointers, not values: the view must still hold the very storage of the first
    // frame. Both ways in, the analysis frame and the live frame, have to ignore a null frame.
    QCOMPARE(f.view.temperatureFrame().data(), frame.data());
    f.view.setRtTemperature(TemperatureFrame(), false, QDateTime());
    QCOMPARE(f.view.temperatureFrame().data(), frame.data());
}

void TestGraphicsView::hoverReadout()
{
    ViewFixture f;
    SceneMoveCounter counter;
    // The filter sits on the scene, so it sees just the moves that the view passes on.
    f.view.scene()->installEventFilter(&counter);
    f.view.setTemperature(makeFrame(640, 512, [](int x, int) { return x < 100 ? 30.0f : 40.0f; }));

    // Off: no readout, and the move does not reach the scene.
    f.sendMouse(QEvent::MouseMove, QPointF(50, 50));
    QVERIFY(!f.view.hoverText()->isVisible());
    QCOMPARE(counter.moves, 0);

    f.view.setIsOpenMouseTracking(true);
    f.sendMouse(QEvent::MouseMove, QPointF(50, 50));
    QVERIFY(f.view.hoverText()->isVisible());
    QCOMPARE(f.view.hoverText()->text(), QStringLiteral("30.0℃"));
    // The box starts 10 to the right of the cursor and 10 below it.
    QCOMPARE(f.view.hoverText()->rect(), QRectF(60, 60, 80, 24));
    QCOMPARE(counter.moves, 1);

    // A live frame while the mouse rests updates the readout.
    f.view.setRtTemperature(makeFrame(640, 512, [](int, int) { return 35.0f; }), false, QDateTime());
    QCOMPARE(f.view.hoverText()->text(), QStringLiteral("35.0℃"));

    // Outside the image the readout hides.
    f.sendMouse(QEvent::MouseMove, QPointF(-10, 50));
    QVERIFY(!f.view.hoverText()->isVisible());

    f.sendMouse(QEvent::MouseMove, QPointF(50, 50));
    f.view.setIsOpenMouseTracking(false);
    QVERIFY(!f.view.hoverText()->isVisible());
}

void TestGraphicsView::hoverReadsBorderPixels_data()
{
    QTest::addColumn<QPointF>("scenePoint");
    QTest::addColumn<QString>("text");
    // x = 640 is the border itself, one past the last column 639; the index is held at 639, which
    // has a value of its own so that a wrong column is noticed. The bottom border does the same
    // with row 511.
    QTest::newRow("right border") << QPointF(640, 100) << QStringLiteral("77.0℃");
    QTest::newRow("bottom border") << QPointF(100, 512) << QStringLiteral("55.0℃");
    QTest::newRow("inside") << QPointF(100, 100) << QStringLiteral("20.0℃");
}

void TestGraphicsView::hoverReadsBorderPixels()
{
    QFETCH(QPointF, scenePoint);
    QFETCH(QString, text);
    ViewFixture f;
    f.view.setIsOpenMouseTracking(true);
    f.view.setTemperature(makeFrame(640, 512, [](int x, int y) {
        if (x == 639)
            return 77.0f;
        return y == 511 ? 55.0f : 20.0f;
    }));
    f.sendMouse(QEvent::MouseMove, scenePoint);
    QVERIFY(f.view.hoverText()->isVisible());
    QCOMPARE(f.view.hoverText()->text(), text);
}

void TestGraphicsView::hoverFollowsFlipsAndTurns_data()
{
    QTest::addColumn<QTransform>("stored");
    QTest::addColumn<int>("flips"); // 1 horizontal, 2 vertical, after the stored transform
    QTest::addColumn<int>("code");
    QTest::newRow("as taken") << QTransform() << 0 << 0;
    QTest::newRow("flipped horizontally") << QTransform() << 1 << 1;
    QTest::newRow("flipped vertically") << QTransform() << 2 << 5;
    // This matrix maps (x, y) to (-y, x), a quarter turn clockwise on a screen whose y axis points
    // down.
    QTest::newRow("quarter turn") << QTransform(0, 1, -1, 0, 0, 0) << 0 << 2;
    QTest::newRow("quarter turn, flipped") << QTransform(0, 1, -1, 0, 0, 0) << 2 << 7;
    QTest::newRow("half turn") << QTransform(-1, 0, 0, -1, 0, 0) << 0 << 4;
}

// The readout is the value of the pixel under the cursor however the image is turned, in the
// unit of the view, and its box sits below and to the right of the cursor on the screen.
void TestGraphicsView::hoverFollowsFlipsAndTurns()
{
    QFETCH(QTransform, stored);
    QFETCH(int, flips);
    QFETCH(int, code);
    ViewFixture f;
    // The stored transform comes first and the flip is added to it; together they give the
    // orientation code.
    f.view.setImageTransform(stored);
    if (flips == 1)
        f.view.flipHorizontal();
    if (flips == 2)
        f.view.flipVertical();
    QCOMPARE(f.view.orientationCode(), code);
    // The limits are widened first, since values outside them would be shown as a bound with < or
    // > instead of the number.
    f.view.storeRealTempRange(-1000, 10000);
    f.view.changeTempUnit(TempUnitFahrenheit);
    f.view.setIsOpenMouseTracking(true);
    // The value names its pixel: (500, 400) holds 500.4 ℃, shown as 932.7℉, while swapped axes
    // would read 400.5 ℃.
    f.view.setTemperature(makeFrame(640, 512, [](int x, int y) { return float(x) + float(y) / 1000.0f; }));
    for (const QPointF &pixel : { QPointF(120, 40), QPointF(500, 400) }) {
        f.sendMouse(QEvent::MouseMove, pixel);
        const GraphicsTextItem *hover = f.view.hoverText();
        QVERIFY(hover->isVisible());
        QCOMPARE(hover->text(), temperatureText(pixel.x() + pixel.y() / 1000.0, TempUnitFahrenheit));
        // The item can be turned with the view, so its corners are mapped to the viewport before
        // their bounding box is taken. 8 instead of the usual offset of 10 leaves room for
        // rounding.
        const QRectF shown = f.view.mapFromScene(hover->mapToScene(hover->rect())).boundingRect();
        const QPoint cursor = f.view.mapFromScene(pixel);
        QVERIFY2(shown.left() >= cursor.x() + 8 && shown.top() >= cursor.y() + 8,
                 qPrintable(QStringLiteral("(%1, %2) at (%3, %4)")
                                .arg(shown.left())
                                .arg(shown.top())
                                .arg(cursor.x())
                                .arg(cursor.y())));
    }
}

void TestGraphicsView::outOfRangeTexts_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("text");
    QTest::newRow("below") << -5.0f << int(TempUnitCelsius) << QStringLiteral("<0.0℃");
    QTest::newRow("above") << 150.0f << int(TempUnitCelsius) << QStringLiteral(">100.0℃");
    // The text shows the converted bound, not the pixel: 0 ℃ becomes 32 ℉.
    QTest::newRow("below in Fahrenheit") << -5.0f << int(TempUnitFahrenheit) << QStringLiteral("<32.0℉");
    // 100 ℃ is 373.15 K; the nearest binary number lies just below that, so one decimal gives
    // 373.1 and not 373.2.
    QTest::newRow("above in Kelvin") << 150.0f << int(TempUnitKelvin) << QStringLiteral(">373.1K");
    QTest::newRow("inside") << 50.0f << int(TempUnitCelsius) << QStringLiteral("50.0℃");
    QTest::newRow("not a number") << kNaN << int(TempUnitCelsius) << QStringLiteral("--");
}

void TestGraphicsView::outOfRangeTexts()
{
    QFETCH(float, value);
    QFETCH(int, unit);
    QFETCH(QString, text);
    ViewFixture f;
    f.view.storeRealTempRange(0, 100);
    f.view.changeTempUnit(TempUnitType(unit));
    f.view.setIsOpenMouseTracking(true);
    f.view.setTemperature(makeFrame(640, 512, [value](int, int) { return value; }));
    f.sendMouse(QEvent::MouseMove, QPointF(200, 200));
    QCOMPARE(f.view.hoverText()->text(), text);
}

void TestGraphicsView::focusAdjustPress()
{
    ViewFixture f;
    QVERIFY(f.view.createTempTool(ToolRect, points({ QPointF(600, 100), QPointF(636, 200) }), 0.95f, -1));
    f.view.setFocusAdjustMode(true);
    QSignalSpy spy(&f.view, &GraphicsView::sendMousePos);
    // On the right border, 4 beyond the tool's edge: the border still counts as the image, while
    // 645 below does not. One press and release send one position.
    f.sendMouse(QEvent::MouseButtonPress, QPointF(640, 150), Qt::LeftButton);
    f.sendMouse(QEvent::MouseButtonRelease, QPointF(640, 150), Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toPoint(), QPoint(640, 150));
    f.sendMouse(QEvent::MouseButtonPress, QPointF(645, 150), Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
    // A press on a tool in this mode selects nothing.
    f.sendMouse(QEvent::MouseButtonPress, QPointF(600, 150), Qt::LeftButton);
    QVERIFY(f.view.scene()->selectedItems().isEmpty());
}

void TestGraphicsView::contextMenuFollowsSelection()
{
    using E = toolgeometry::ContextMenuEntries;
    ViewFixture f;
    // Without a selection there is nothing to delete; a point and a shield offer no export, a
    // rectangle offers both.
    QCOMPARE(f.view.contextMenuEntries(), E::ExportOnly);
    f.view.createTempTool(ToolPoint, points({ QPointF(100, 100) }), 0.95f, -1);
    f.view.createTempTool(ToolRect, points({ QPointF(200, 200), QPointF(300, 300) }), 0.95f, -1);
    f.view.createShieldRectTool(points({ QPointF(400, 100), QPointF(450, 150) }), -1);
    f.view.selectToolByName(QStringLiteral("P1"));
    QCOMPARE(f.view.contextMenuEntries(), E::DeleteOnly);
    f.view.selectToolByName(QStringLiteral("R1"));
    QCOMPARE(f.view.contextMenuEntries(), E::DeleteAndExport);
    f.view.scene()->clearSelection();
    f.tool(QStringLiteral("S1"))->shape->setSelected(true);
    QCOMPARE(f.view.selectedToolName(), QStringLiteral("S1"));
    QCOMPARE(f.view.contextMenuEntries(), E::DeleteOnly);
}

void TestGraphicsView::clickNearCornerMakesInsetPoint()
{
    ViewFixture f;
    QSignalSpy requests(&f.view, &GraphicsView::sendTemperature);
    QVERIFY(f.view.createTempTool(ToolPoint, points({ QPointF(2, 2) }), 0.95f, -1));
    // A point's shape is 28 × 28 around its centre and would start at -12 here. It is pushed in to
    // start at 4, which moves the centre to 4 + 14 = 18, and the request carries this moved
    // centre, not the click.
    QCOMPARE(f.shapeOf(QStringLiteral("P1"))->rect(), QRectF(4, 4, 28, 28));
    QCOMPARE(requests.count(), 1);
    const auto request = requests.at(0).at(0).value<SendTempToolInfo>();
    QCOMPARE(request.toolType, int(ToolPoint));
    QCOMPARE(request.polygon, points({ QPointF(18, 18) }));
    QCOMPARE(request.timestamp, -1);
    QVERIFY(request.isContineMatrix.isEmpty());
}

void TestGraphicsView::rectangleCornersAreNormalised()
{
    ViewFixture f;
    QSignalSpy requests(&f.view, &GraphicsView::sendTemperature);
    // Drawn from the lower right to the upper left; the tool and its request both hold the corners
    // sorted, so p1 is the top left.
    QVERIFY(f.view.createTempTool(ToolRect, points({ QPointF(300, 200), QPointF(100, 50) }), 0.95f, -1));
    const ToolEntry *entry = f.tool(QStringLiteral("R1"));
    QCOMPARE(entry->p1, QPointF(100, 50));
    QCOMPARE(entry->p2, QPointF(300, 200));
    QCOMPARE(requests.at(0).at(0).value<SendTempToolInfo>().polygon, points({ QPointF(100, 50), QPointF(300, 200) }));
    // Too few points: nothing.
    QVERIFY(!f.view.createTempTool(ToolLine, points({ QPointF(10, 10) }), 0.95f, -1));
    QCOMPARE(f.view.tempToolCount(), 1);
}

void TestGraphicsView::shieldStrokeEndsDrawing()
{
    ViewFixture f;
    QSignalSpy flags(&f.view, &GraphicsView::createToolSuccessFlag);
    QSignalSpy shields(&f.view, &GraphicsView::sendShieldRect);
    // addTempToolView() takes viewport pixels, as a drawn stroke has them, so the scene points are
    // mapped first and the view maps them back.
    const QPolygonF stroke = points({ QPointF(f.view.mapFromScene(100, 100)), QPointF(f.view.mapFromScene(200, 180)) });
    f.view.addTempToolView(ToolShield, stroke, Qt::white);
    QCOMPARE(f.view.shieldCount(), 1);
    QCOMPARE(shields.count(), 1);
    QCOMPARE(shields.at(0).at(1).toRect(), QRect(100, 100, 100, 80));
    QCOMPARE(flags.count(), 1);
    // False ends drawing after one shield, although the shield was made; true, as for the
    // rectangle below, lets it go on.
    QCOMPARE(flags.at(0).at(0).toBool(), false);

    f.view.addTempToolView(ToolShield, stroke, Qt::white);
    QCOMPARE(f.view.tempToolCount(), 2); // shields count as tools

    // A rectangle stroke succeeds and drawing goes on.
    flags.clear();
    f.view.addTempToolView(ToolRect, stroke, Qt::white);
    QCOMPARE(flags.count(), 1);
    QCOMPARE(flags.at(0).at(0).toBool(), true);
}

void TestGraphicsView::namesAreReusedAfterDeletion()
{
    ViewFixture f;
    QSignalSpy deleted(&f.view, &GraphicsView::deleteTemperatureToolSuccess);
    for (int i = 0; i < 3; ++i)
        f.view.createTempTool(ToolRect, points({ QPointF(10 + i * 50, 10), QPointF(40 + i * 50, 40) }), 0.95f, -1);
    f.view.deleteSelectedTool(QStringLiteral("R2"));
    QCOMPARE(deleted.count(), 1);
    QCOMPARE(f.view.tools().toolNames(), QStringList({ QStringLiteral("R1"), QStringLiteral("R3") }));
    f.view.createTempTool(ToolRect, points({ QPointF(300, 300), QPointF(340, 340) }), 0.95f, -1);
    // The lowest free number is handed out again, so 2 comes back before 4. The list keeps the
    // order of creation, which puts the new R2 behind R3.
    QVERIFY(f.tool(QStringLiteral("R2")));
    QCOMPARE(f.view.tools().toolNames().last(), QStringLiteral("R2"));
    // An unknown name deletes nothing.
    f.view.deleteSelectedTool(QStringLiteral("R9"));
    QCOMPARE(deleted.count(), 1);
}

void TestGraphicsView::compareModePairs()
{
    ViewFixture f;
    f.view.createTempTool(ToolPoint, points({ QPointF(100, 100) }), 0.95f, -1);
    f.view.createTempTool(ToolRect, points({ QPointF(200, 200), QPointF(300, 300) }), 0.95f, -1);
    f.view.createTempTool(ToolCircle, points({ QPointF(400, 200), QPointF(500, 300) }), 0.95f, -1);
    f.view.createShieldRectTool(points({ QPointF(400, 50), QPointF(450, 100) }), -1);
    f.view.setDiffMode(true);
    QSignalSpy pairs(&f.view, &GraphicsView::sendDiffToolNames);
    // Two different tools in a row make a pair, and the second one starts the next: P1 then R1,
    // the repeated R1 adds nothing, R1 then C1.
    for (const char *name : { "P1", "R1", "R1", "C1" })
        f.view.selectToolByName(QString::fromLatin1(name));
    QCOMPARE(pairs.count(), 2);
    QCOMPARE(pairs.at(0), QVariantList({ QStringLiteral("P1"), QStringLiteral("R1") }));
    QCOMPARE(pairs.at(1), QVariantList({ QStringLiteral("R1"), QStringLiteral("C1") }));

    // A shield adds nothing to the list.
    f.view.scene()->clearSelection();
    f.tool(QStringLiteral("S1"))->shape->setSelected(true);
    f.view.selectToolByName(QStringLiteral("P1"));
    QCOMPARE(pairs.count(), 3);
    // C1 is still the last tool remembered, as neither clearing the selection nor the shield
    // replaced it.
    QCOMPARE(pairs.at(2), QVariantList({ QStringLiteral("C1"), QStringLiteral("P1") }));
}

void TestGraphicsView::shieldSelectionReportsNoEmissivity()
{
    ViewFixture f;
    f.view.createTempTool(ToolRect, points({ QPointF(200, 200), QPointF(300, 300) }), 0.8f, -1);
    f.view.createShieldRectTool(points({ QPointF(400, 50), QPointF(450, 100) }), -1);
    QSignalSpy tools(&f.view, &GraphicsView::currentSelectTempTool);
    QSignalSpy alarms(&f.view, &GraphicsView::currentSelectTempAlertInfo);
    f.view.selectToolByName(QStringLiteral("R1"));
    // The float suffix matters: the signal carries 0.8f, which differs from the double 0.8.
    QCOMPARE(tools.last(), QVariantList({ QStringLiteral("R1"), 0.8f }));
    const auto alarm = alarms.last().at(1).value<AlertDataItem>();
    // 25 is the threshold a new tool starts with.
    QCOMPARE(alarm.high, 25.0f);
    QCOMPARE(f.tool(QStringLiteral("R1"))->nameTag->textColor(), QColor(255, 107, 0));

    f.view.scene()->clearSelection();
    QCOMPARE(f.tool(QStringLiteral("R1"))->nameTag->textColor(), QColor(Qt::white));
    f.tool(QStringLiteral("S1"))->shape->setSelected(true);
    // A shield has no emissivity to edit, so -1 is reported, and the alarm signal carries an empty
    // name and a zeroed record.
    QCOMPARE(tools.last(), QVariantList({ QStringLiteral("S1"), -1.0f }));
    QCOMPARE(alarms.last().at(0).toString(), QString());
    const auto zero = alarms.last().at(1).value<AlertDataItem>();
    QVERIFY(zero.high == 0 && zero.low == 0 && !zero.highEnabled && !zero.lowEnabled);
}

void TestGraphicsView::clearingRemovesShieldsSilently()
{
    ViewFixture f;
    f.view.createShieldRectTool(points({ QPointF(10, 10), QPointF(50, 50) }), -1);
    f.view.createShieldRectTool(points({ QPointF(100, 10), QPointF(150, 50) }), -1);
    f.view.createTempTool(ToolPoint, points({ QPointF(300, 300) }), 0.95f, -1);
    QSignalSpy shields(&f.view, &GraphicsView::sendShieldRect);
    QSignalSpy cleared(&f.view, &GraphicsView::clearToolSignal);
    f.view.clearAllTempTools();
    // Clearing sends one clear signal in place of a null rectangle per shield.
    QCOMPARE(shields.count(), 0);
    QCOMPARE(cleared.count(), 1);
    QCOMPARE(f.view.tempToolCount(), 0);
    QCOMPARE(f.view.shieldCount(), 0);
    // Every index is free again.
    f.view.createShieldRectTool(points({ QPointF(10, 10), QPointF(50, 50) }), -1);
    QVERIFY(f.tool(QStringLiteral("S1")));

    // Deleting one shield tells the worker with a null rectangle.
    f.view.deleteSelectedTool(QStringLiteral("S1"));
    // One from making S1 again and one from deleting it.
    QCOMPARE(shields.count(), 2);
    QCOMPARE(shields.last().at(1).toRect(), QRect());
}

void TestGraphicsView::settersByName()
{
    ViewFixture f;
    for (int i = 0; i < 3; ++i)
        f.view.createTempTool(ToolPoint, points({ QPointF(100 + i * 50, 100) }), 0.95f, -1);
    f.view.selectToolByName(QStringLiteral("P1"));
    // P1 is selected while P3 is changed: the name decides, not the selection.
    f.view.toolTempAlarmValueChanged(QStringLiteral("P3"), LowAlarm, 40.0);
    QCOMPARE(f.tool(QStringLiteral("P3"))->alarm.low, 40.0f);
    QCOMPARE(f.tool(QStringLiteral("P1"))->alarm.low, 25.0f);
    f.view.toolTempAlarmValueChanged(QStringLiteral("P3"), HighAlarm, 60.0);
    QCOMPARE(f.tool(QStringLiteral("P3"))->alarm.high, 60.0f);
    f.view.toolTempAlarmStateChanged(QStringLiteral("P2"), HighAlarm, true);
    QVERIFY(f.tool(QStringLiteral("P2"))->alarm.highEnabled);

    QSignalSpy requests(&f.view, &GraphicsView::sendTemperature);
    f.view.toolEmsParamValueChanged(QStringLiteral("P2"), 0.5);
    // A new emissivity changes the measured temperatures, so the tool is requested again.
    QCOMPARE(requests.count(), 1);
    QCOMPARE(requests.at(0).at(0).value<SendTempToolInfo>().ems, 0.5f);

    // "X3" and "" find no tool: nothing changes.
    for (const QString &name : { QStringLiteral("X3"), QString() }) {
        f.view.toolEmsParamValueChanged(name, 0.3);
        f.view.toolTempAlarmValueChanged(name, LowAlarm, 1.0);
        f.view.toolTempAlarmStateChanged(name, LowAlarm, true);
    }
    QCOMPARE(requests.count(), 1);
    for (const char *name : { "P1", "P2", "P3" }) {
        const ToolEntry *entry = f.tool(QString::fromLatin1(name));
        QVERIFY(entry->ems != 0.3f);
        QVERIFY(!entry->alarm.lowEnabled);
        QVERIFY(entry->alarm.low != 1.0f);
    }
}

void TestGraphicsView::deletingSelectedToolIsClean()
{
    ViewFixture f;
    f.view.createTempTool(ToolRect, points({ QPointF(200, 200), QPointF(300, 300) }), 0.95f, -1);
    f.view.createTempTool(ToolLine, points({ QPointF(20, 20), QPointF(100, 60) }), 0.95f, -1);
    f.view.selectToolByName(QStringLiteral("R1"));
    QSignalSpy selection(&f.view, &GraphicsView::currentSelectTempTool);
    QSignalSpy deleted(&f.view, &GraphicsView::deleteTemperatureToolSuccess);
    f.view.delCurSelectTempTool();
    QCOMPARE(deleted.count(), 1);
    QCOMPARE(deleted.at(0).at(0).toString(), QStringLiteral("R1"));
    // Exactly one report, with an empty name: the view must not report the tool again while its
    // items are taken apart.
    QCOMPARE(selection.count(), 1);
    QCOMPARE(selection.at(0), QVariantList({ QString(), -1.0f }));
    QCOMPARE(f.view.selectedToolName(), QString());

    // Clearing while a tool is selected, and resetting the scene, leave nothing dangling.
    f.view.selectToolByName(QStringLiteral("L1"));
    f.view.clearAllTempTools();
    QCOMPARE(f.view.selectedToolName(), QString());
    f.view.createTempTool(ToolPoint, points({ QPointF(100, 100) }), 0.95f, -1);
    f.view.selectToolByName(QStringLiteral("P1"));
    f.view.resetScene();
    QCOMPARE(f.view.tempToolCount(), 0);
    // The readout item is gone with the old scene, so the view's pointer to it must be null, and
    // the last frame must be forgotten too.
    QVERIFY(!f.view.hoverText());
    QVERIFY(f.view.temperatureFrame().isNull());
}

void TestGraphicsView::doodlesInSceneUnits()
{
    ViewFixture f(kDeviceScaled);
    QSignalSpy flags(&f.view, &GraphicsView::createToolSuccessFlag);
    // Whole scene numbers, so mapping them to viewport pixels and back returns the same points.
    const QPolygonF scenePoints = points({ QPointF(30, 40), QPointF(90, 120), QPointF(60, 200) });
    QPolygonF stroke;
    for (const QPointF &p : scenePoints)
        stroke.append(QPointF(f.view.mapFromScene(p)));
    f.view.addTempToolView(ToolDoodle, stroke, Qt::red);
    f.view.createDoodleItem(points({ QPointF(10, 10), QPointF(20, 20) }), Qt::green);
    // Doodles are not tools: they raise no success flag and are not counted.
    QCOMPARE(flags.count(), 0);
    QCOMPARE(f.view.tempToolCount(), 0);

    // Saved as drawn, in scene units (not divided by the 8/3 scale).
    QList<DoodleSaveInfo> saved;
    f.view.collectDoodles(saved);
    QCOMPARE(saved.size(), 2);
    QCOMPARE(saved.at(0).polygon, scenePoints);
    QCOMPARE(saved.at(0).penColor, QColor(Qt::red));
    QCOMPARE(saved.at(1).penColor, QColor(Qt::green));

    f.view.removeLastDoodle();
    QCOMPARE(f.view.doodles().size(), std::size_t(1));
    f.view.createTempTool(ToolPoint, points({ QPointF(100, 100) }), 0.95f, -1);
    f.view.clearAllToolsAndDoodles();
    QVERIFY(f.view.doodles().empty());
    QCOMPARE(f.view.tempToolCount(), 0);
    f.view.removeLastDoodle(); // nothing left: nothing happens
}

void TestGraphicsView::outlineStrokeHidesToolsUntilItsResult()
{
    ViewFixture f;
    f.view.createTempTool(ToolRect, points({ QPointF(100, 100), QPointF(200, 200) }), 0.95f, -1);
    f.result(QStringLiteral("R1"), 30, 20, 25);
    // Read again after O1 has been added, so an entry must keep its address while other tools
    // come.
    const ToolEntry *rect = f.tool(QStringLiteral("R1"));
    f.view.setDrawEnabled(true);
    QVERIFY(f.view.drawWidget()->isVisible());
    f.view.setDrawType(ToolOutline);
    // Choosing the outline type is enough to hide the tools; no stroke has been drawn yet.
    QVERIFY(!rect->shape->isVisible() && !rect->nameTag->isVisible() && !rect->maxLabel->isVisible());
    QVERIFY(rect->hidden);
    // A result while hidden keeps the tool's values hidden.
    f.result(QStringLiteral("R1"), 31, 20, 25);
    QVERIFY(!rect->maxMarker->isVisible() && !rect->maxLabel->isVisible());

    // The mask has one flag per pixel of the 40 × 40 frame. The outline's arrival is what shows
    // the other tools again, including the marker and label whose result came in while they were
    // hidden.
    f.view.toCreateZNMBTool({ points({ QPointF(300, 300), QPointF(340, 300), QPointF(320, 340) }) },
                            QRectF(300, 300, 40, 40), QVector<bool>(40 * 40, true));
    QVERIFY(rect->shape->isVisible() && rect->maxMarker->isVisible() && rect->maxLabel->isVisible());
    QVERIFY(!rect->hidden);
    QVERIFY(f.tool(QStringLiteral("O1")));
    f.view.setDrawEnabled(false);
    QVERIFY(!f.view.drawWidget()->isVisible());
}

void TestGraphicsView::releasedGeometryAtScale2()
{
    ViewFixture f;
    f.setScale2();
    // Half of 11 and half of 21 end in .5, so the different rounding of tools and shields shows.
    const QRectF released(QPointF(11, 21), QPointF(40, 60));
    const QPolygonF corners = points({ released.topLeft(), released.bottomRight() });

    f.view.createTempTool(ToolRect, points({ QPointF(100, 100), QPointF(200, 200) }), 0.95f, -1);
    QSignalSpy requests(&f.view, &GraphicsView::sendTemperature);
    // The shape is set first because the view is told of a change that has already happened on
    // screen.
    f.shapeOf(QStringLiteral("R1"))->setRect(released);
    f.view.delTempToolRectChange(QStringLiteral("R1"), corners);
    QCOMPARE(requests.count(), 1);
    // A tool's corners are rounded to the nearest pixel: 5.5 becomes 6 and 10.5 becomes 11.
    QCOMPARE(requests.at(0).at(0).value<SendTempToolInfo>().polygon, points({ QPointF(6, 11), QPointF(20, 30) }));
    // The entry keeps unrounded scene units; it is the request that is in frame pixels.
    QCOMPARE(f.tool(QStringLiteral("R1"))->p1, released.topLeft());

    f.view.createShieldRectTool(points({ QPointF(300, 300), QPointF(400, 400) }), -1);
    QSignalSpy shields(&f.view, &GraphicsView::sendShieldRect);
    QSignalSpy recalculations(&f.view, &GraphicsView::allTemperatureCalculate);
    f.shapeOf(QStringLiteral("S1"))->setRect(released);
    f.view.delTempToolRectChange(QStringLiteral("S1"), corners);
    QCOMPARE(shields.count(), 1);
    // A shield is cut down instead: 5.5 gives 5, 10.5 gives 10, and the size 14.5 × 19.5 becomes
    // 14 × 19.
    QCOMPARE(shields.at(0).at(1).toRect(), QRect(5, 10, 14, 19));
    // Moving a shield is followed by one recalculation of the whole list of tools.
    QCOMPARE(recalculations.count(), 1);
}

void TestGraphicsView::releasedPointRequestsItsCentre()
{
    ViewFixture f;
    f.view.createTempTool(ToolPoint, points({ QPointF(300, 300) }), 0.95f, -1);
    QSignalSpy requests(&f.view, &GraphicsView::sendTemperature);
    GraphicsShapeItem *item = f.shapeOf(QStringLiteral("P1"));
    item->setRect(QRectF(100, 50, 28, 28));
    f.view.delTempToolRectChange(QStringLiteral("P1"), points({ QPointF(100, 50), QPointF(128, 78) }));
    // The corners stand for the point's 28 × 28 shape; what is measured is the middle, 100 + 14
    // and 50 + 14.
    QCOMPARE(requests.at(0).at(0).value<SendTempToolInfo>().polygon, points({ QPointF(114, 64) }));
    // A one-point polygon is ignored.
    f.view.delTempToolRectChange(QStringLiteral("P1"), points({ QPointF(1, 1) }));
    QCOMPARE(requests.count(), 1);
}

void TestGraphicsView::savedRecords()
{
    ViewFixture f;
    f.view.createTempTool(ToolLine, points({ QPointF(50, 80), QPointF(90, 20) }), 0.9f, -1);
    f.view.createTempTool(ToolLine, points({ QPointF(50, 20), QPointF(90, 80) }), 0.9f, -1);
    f.view.createShieldRectTool(points({ QPointF(200, 200), QPointF(100, 100) }), -1);
    f.result(QStringLiteral("L1"), 40, 20, 30);

    QList<TempToolSaveInfo> saved;
    f.view.collectTempToolInfos(saved);
    QCOMPARE(saved.size(), 3);
    QCOMPARE(saved.at(0).name, QStringLiteral("L1"));
    // The tag sits at the first point, on the side the line leaves free. L1 runs upwards from y
    // 80, so its tag hangs below, starting at 80; L2 runs down from 20, so its tag ends there, 20
    // - 22 = -2. Both tags start 11 left of the point.
    QCOMPARE(saved.at(0).nameRect, QRectF(39, 80, 30, 22));
    QCOMPARE(saved.at(0).max, 40.0f);
    QCOMPARE(saved.at(0).ems, 0.9f);
    QCOMPARE(saved.at(1).nameRect, QRectF(39, -2, 30, 22));
    const TempToolSaveInfo &shield = saved.at(2);
    QCOMPARE(shield.toolType, int(ToolShield));
    QCOMPARE(shield.name, QString());
    QVERIFY(shield.nameRect.isNull());
    // The shield's saved record takes the view's emissivity, while the preset record further down
    // holds -1 for it.
    QCOMPARE(shield.ems, 0.95f);
    QCOMPARE(shield.polygon, points({ QPointF(100, 100), QPointF(200, 200) }));

    QList<ToolPresetRecord> records;
    f.view.collectPresetRecords(records);
    QCOMPARE(records.size(), 3);
    QCOMPARE(records.at(2).toolType, int(ToolShield));
    QCOMPARE(records.at(2).ems, -1.0f);

    // Applied, the shield's -1 is the view's emissivity; a shield has none of its own, so its
    // re-created index and rectangle are what count.
    f.view.applyPresetList(records);
    // Applying replaces the tools: the same three names come back, not three more.
    QCOMPARE(f.view.tools().toolNames(),
             QStringList({ QStringLiteral("L1"), QStringLiteral("L2"), QStringLiteral("S1") }));
    QCOMPARE(toolrecords::itemRect(*f.tool(QStringLiteral("S1"))), QRectF(100, 100, 100, 100));
}

void TestGraphicsView::pointPresetRoundTrip()
{
    ViewFixture f;
    // The last argument asks for a certain index; the -1 used elsewhere takes the lowest free one.
    f.view.createTempTool(ToolPoint, points({ QPointF(60, 60) }), 0.7f, 5);
    QVERIFY(f.tool(QStringLiteral("P5")));
    f.view.storePreset1();
    QCOMPARE(f.view.presetToolInfos(1).size(), 1);
    // The centre is stored, not the corners of the 28 × 28 shape, so that applying the record puts
    // the point back where it was.
    QCOMPARE(f.view.presetToolInfos(1).at(0).toolRect, points({ QPointF(60, 60) }));

    // An empty list leaves the preset as it was.
    f.view.setPresetToolInfos({}, 1);
    QSignalSpy cleared(&f.view, &GraphicsView::clearToolSignal);
    f.view.clearAllTempTools();
    f.view.applyPreset1();
    // One from the call above and one from applyPreset1(), which clears before it builds.
    QCOMPARE(cleared.count(), 2);
    const ToolEntry *point = f.tool(QStringLiteral("P5"));
    QVERIFY(point);
    QCOMPARE(toolrecords::itemRect(*point).center(), QPointF(60, 60));
    QCOMPARE(point->ems, 0.7f);
    QCOMPARE(f.view.tempToolCount(), 1);

    // A stored index beyond the table creates nothing.
    ToolPresetRecord tooFar;
    tooFar.toolType = ToolPoint;
    tooFar.toolIndex = 1001;
    tooFar.toolRect = points({ QPointF(10, 10) });
    f.view.applyPresetList({ tooFar });
    // P5 is gone as well: the tools were cleared before the record was refused.
    QCOMPARE(f.view.tempToolCount(), 0);
}

void TestGraphicsView::restoredIndicesNeverCollide()
{
    ViewFixture f;
    const auto record = [](int kind, int index, QPolygonF rect) {
        ToolPresetRecord r;
        r.toolType = kind;
        r.toolIndex = index;
        r.toolRect = rect;
        r.ems = 0.9f;
        // An outline's record carries its polygons besides the rectangle.
        if (kind == ToolOutline)
            r.znmbList = { rect };
        return r;
    };
    const QPolygonF box = points({ QPointF(100, 100), QPointF(150, 150) });
    // Each stored index twice: the second tool of a kind takes the lowest free index instead; so
    // does a damaged index below 1.
    f.view.applyPresetList({ record(ToolPoint, 3, points({ QPointF(60, 60) })),
                             record(ToolPoint, 3, points({ QPointF(90, 60) })), record(ToolShield, 2, box),
                             record(ToolShield, 2, box), record(ToolOutline, 4, box), record(ToolOutline, 4, box),
                             record(ToolRect, 7, box), record(ToolRect, 7, box), record(ToolCircle, -5, box) });
    // With P3 taken, the second point becomes P1; the circle's -5 becomes C1.
    QCOMPARE(f.view.tools().toolNames(),
             QStringList({ QStringLiteral("P3"), QStringLiteral("P1"), QStringLiteral("S2"), QStringLiteral("S1"),
                           QStringLiteral("O4"), QStringLiteral("O1"), QStringLiteral("R7"), QStringLiteral("R1"),
                           QStringLiteral("C1") }));
    // Deleting one of them leaves the other's index taken.
    f.view.deleteSelectedTool(QStringLiteral("P1"));
    // Deletion frees the index the tool really got, 1, and not the 3 that stood in its record.
    QVERIFY(f.view.tools().nameTable(ToolPoint).isTaken(3));
    QVERIFY(!f.view.tools().nameTable(ToolPoint).isTaken(1));
}

void TestGraphicsView::movedOutlineSavesPolygonsAndFrame()
{
    ViewFixture f;
    const QRectF frame(100, 100, 50, 40);
    const QList<QPolygonF> polygons { points({ QPointF(100, 100), QPointF(150, 100), QPointF(125, 140) }) };
    f.view.createOutlineTool(polygons, frame, QVector<bool>(50 * 40, true), 0.95f, -1);
    QVERIFY(f.tool(QStringLiteral("O1")));

    QSignalSpy requests(&f.view, &GraphicsView::sendTemperature);
    QGraphicsScene &scene = *f.view.scene();
    // (120, 110) lies inside the triangle, which spans x 106.25 to 143.75 at that height, so the
    // press takes hold of the outline. The drag moves it by (10, 5).
    sendSceneMouse(scene, QEvent::GraphicsSceneMousePress, QPointF(120, 110), Qt::LeftButton);
    sendSceneMouse(scene, QEvent::GraphicsSceneMouseMove, QPointF(130, 115), Qt::LeftButton);
    sendSceneMouse(scene, QEvent::GraphicsSceneMouseRelease, QPointF(130, 115), Qt::LeftButton);
    // One request for the whole drag, not one for each event.
    QCOMPARE(requests.count(), 1);
    const auto request = requests.at(0).at(0).value<SendTempToolInfo>();
    QCOMPARE(request.polygon, points({ QPointF(110, 105), QPointF(160, 145) }));
    // Moving shifts the frame but keeps its 50 × 40 size, so the mask still fits.
    QCOMPARE(request.isContineMatrix.size(), 50 * 40);

    QList<TempToolSaveInfo> saved;
    f.view.collectTempToolInfos(saved);
    QCOMPARE(saved.size(), 1);
    QCOMPARE(saved.at(0).polygon, points({ QPointF(110, 105), QPointF(160, 145) }));
    QCOMPARE(saved.at(0).znmbList, QList<QPolygonF>({ polygons.at(0).translated(10, 5) }));
    // The tag stands on the frame's upper edge: 105 - 22 = 83.
    QCOMPARE(saved.at(0).nameRect, QRectF(110, 83, 30, 22));
}

void TestGraphicsView::scaledOutlineTravelsInFramePixels()
{
    ViewFixture f(kDeviceScaled);
    QSignalSpy strokes(&f.view, &GraphicsView::sendPointsForZNMBCompute);
    const QPolygonF stroke = points({ QPointF(f.view.mapFromScene(80, 160)), QPointF(f.view.mapFromScene(160, 240)) });
    f.view.addTempToolView(ToolOutline, stroke, Qt::white);
    QCOMPARE(strokes.count(), 1);
    const auto sent = strokes.at(0).at(0).value<QPolygonF>();
    // 80 and 160 divided by 8/3 are 30 and 60. 8/3 has no exact binary form, hence the tolerance.
    QVERIFY((sent.at(0) - QPointF(30, 60)).manhattanLength() < 1e-3);
    QVERIFY((sent.at(1) - QPointF(60, 90)).manhattanLength() < 1e-3);

    // The result comes back in frame pixels and becomes scene units; its request is in frame pixels.
    QSignalSpy requests(&f.view, &GraphicsView::sendTemperature);
    f.view.toCreateZNMBTool({ points({ QPointF(3, 3), QPointF(9, 3), QPointF(6, 9) }) }, QRectF(3, 3, 6, 6),
                            QVector<bool>(36, true));
    const auto *item = static_cast<GraphicsPolygonsItem *>(f.tool(QStringLiteral("O1"))->shape);
    // The other way round, 3 × 8/3 = 8 and 9 × 8/3 = 24.
    QVERIFY((item->frame().topLeft() - QPointF(8, 8)).manhattanLength() < 1e-3);
    QVERIFY((item->frame().bottomRight() - QPointF(24, 24)).manhattanLength() < 1e-3);
    // Back in frame pixels the corners can be compared exactly, as a request holds rounded values.
    QCOMPARE(requests.at(0).at(0).value<SendTempToolInfo>().polygon, points({ QPointF(3, 3), QPointF(9, 9) }));
}

void TestGraphicsView::recalculateWithoutTools()
{
    ViewFixture f;
    f.view.setTimeStamp(1234);
    QSignalSpy spy(&f.view, &GraphicsView::allTemperatureCalculate);
    f.view.recalculateTempTools();
    // The signal goes out with an empty list too, and carries the time stamp.
    QCOMPARE(spy.count(), 1);
    QVERIFY(spy.at(0).at(0).value<QVector<SendTempToolInfo>>().isEmpty());
    QCOMPARE(spy.at(0).at(1).toLongLong(), 1234);

    // With tools: circles, rectangles, outlines, lines, points; shields left out.
    f.view.createTempTool(ToolPoint, points({ QPointF(100, 100) }), 0.95f, -1);
    f.view.createTempTool(ToolLine, points({ QPointF(10, 10), QPointF(50, 50) }), 0.95f, -1);
    f.view.createTempTool(ToolCircle, points({ QPointF(200, 200), QPointF(250, 250) }), 0.95f, -1);
    f.view.createShieldRectTool(points({ QPointF(300, 300), QPointF(350, 350) }), -1);
    // No explicit call this time: the list went out as a side effect of the creations above.
    const auto list = spy.last().at(0).value<QVector<SendTempToolInfo>>();
    QCOMPARE(list.size(), 3);
    // Sorted by kind, not by age: the point was made first and comes last.
    QCOMPARE(list.at(0).toolType, int(ToolCircle));
    QCOMPARE(list.at(1).toolType, int(ToolLine));
    QCOMPARE(list.at(2).toolType, int(ToolPoint));
}

void TestGraphicsView::nanAverageHidesValues()
{
    ViewFixture f;
    f.view.createTempTool(ToolRect, points({ QPointF(100, 100), QPointF(200, 200) }), 0.95f, -1);
    f.view.toolTempAlarmStateChanged(QStringLiteral("R1"), HighAlarm, true);
    QSignalSpy summaries(&f.view, &GraphicsView::updateComplexTempToolDatas);
    // 30 is above the starting threshold of 25, so the alarm is raised.
    f.result(QStringLiteral("R1"), 30, 20, 25);
    const ToolEntry *entry = f.tool(QStringLiteral("R1"));
    QVERIFY(entry->highAlarmActive);
    QVERIFY(entry->maxMarker->isVisible() && entry->maxLabel->isVisible());
    QVERIFY(entry->maxMarker->isAlarmActive());
    QCOMPARE(entry->maxLabel->text(), QStringLiteral("30.0℃"));
    QCOMPARE(entry->maxMarker->rect().center(), QPointF(10, 10));

    // The maximum and minimum are still numbers; the average alone decides that the result has no
    // values. The name tag stays, the alarms are dropped and a summary still goes out.
    f.result(QStringLiteral("R1"), 30, 20, kNaN);
    QVERIFY(!entry->maxLabel->isVisible() && !entry->minLabel->isVisible());
    QVERIFY(!entry->maxMarker->isVisible() && !entry->minMarker->isVisible());
    QVERIFY(entry->nameTag->isVisible());
    QCOMPARE(entry->nameTag->text(), QStringLiteral("R1"));
    QVERIFY(!entry->highAlarmActive && !entry->lowAlarmActive);
    QCOMPARE(summaries.count(), 2);
    QVERIFY(!summaries.last().at(0).value<TempToolAllInfo>().highAlarm);

    // A point: one value three times and one sample.
    f.view.createTempTool(ToolPoint, points({ QPointF(300, 300) }), 0.95f, -1);
    // Neither the 0 given as minimum nor the empty sample list may reach the summary: a point has
    // one value, which fills the three fields and the single sample.
    f.result(QStringLiteral("P1"), 33, 0, 33, QPoint(300, 300));
    const auto point = summaries.last().at(0).value<TempToolAllInfo>();
    QCOMPARE(point.toolName, QStringLiteral("P1"));
    QVERIFY(point.max == 33.0f && point.min == 33.0f && point.avg == 33.0f);
    QCOMPARE(point.tempDatas.size(), 1);
    QCOMPARE(summaries.last().at(1).toLongLong(), 99);
}

void TestGraphicsView::alarmThresholdsAreStrict_data()
{
    QTest::addColumn<float>("max");
    QTest::addColumn<float>("min");
    QTest::addColumn<bool>("high");
    QTest::addColumn<bool>("low");
    // Equal is not beyond: 30 against a high threshold of 30 and 10 against a low one of 10 raise
    // nothing.
    QTest::newRow("at both thresholds") << 30.0f << 10.0f << false << false;
    QTest::newRow("beyond both") << 30.5f << 9.5f << true << true;
    QTest::newRow("back inside") << 29.0f << 11.0f << false << false;
}

void TestGraphicsView::alarmThresholdsAreStrict()
{
    QFETCH(float, max);
    QFETCH(float, min);
    QFETCH(bool, high);
    QFETCH(bool, low);
    ViewFixture f;
    f.view.createTempTool(ToolCircle, points({ QPointF(100, 100), QPointF(200, 200) }), 0.95f, -1);
    const QString name = QStringLiteral("C1");
    f.view.toolTempAlarmValueChanged(name, HighAlarm, 30);
    f.view.toolTempAlarmValueChanged(name, LowAlarm, 10);
    f.view.toolTempAlarmStateChanged(name, HighAlarm, true);
    f.view.toolTempAlarmStateChanged(name, LowAlarm, true);
    f.result(name, 40, 0, 20); // both raised first
    f.result(name, max, min, 20);
    const ToolEntry *entry = f.tool(name);
    QCOMPARE(entry->highAlarmActive, high);
    QCOMPARE(entry->lowAlarmActive, low);
    // The marker has to follow the entry down as well as up, so that the icon does not outlast the
    // alarm.
    QCOMPARE(entry->maxMarker->isAlarmActive(), high);
    QCOMPARE(entry->minMarker->isAlarmActive(), low);
}

void TestGraphicsView::batchSkipsDeletedTool()
{
    ViewFixture f;
    f.view.createTempTool(ToolRect, points({ QPointF(100, 100), QPointF(200, 200) }), 0.95f, -1);
    f.view.createTempTool(ToolRect, points({ QPointF(300, 100), QPointF(400, 200) }), 0.95f, -1);
    SendTempToolResult r1;
    r1.toolType = ToolRect;
    r1.toolIndex = 1;
    r1.max = 30;
    r1.min = 20;
    r1.avg = 25;
    SendTempToolResult r2 = r1;
    r2.toolIndex = 2;
    SendTempToolResult shield = r1;
    shield.toolType = ToolShield;
    // The results were built while R1 existed, as when a tool is deleted during a calculation.
    // R1's result finds no tool, the shield's is passed over, and R2's behind them must still be
    // handled.
    f.view.deleteSelectedTool(QStringLiteral("R1"));
    QSignalSpy summaries(&f.view, &GraphicsView::updateComplexTempToolDatas);
    f.view.delAllTempsReady({ r1, shield, r2 }, -1);
    QCOMPARE(summaries.count(), 1);
    QCOMPARE(summaries.at(0).at(0).value<TempToolAllInfo>().toolName, QStringLiteral("R2"));
    QCOMPARE(f.tool(QStringLiteral("R2"))->maxLabel->text(), QStringLiteral("30.0℃"));
}

void TestGraphicsView::batchEmissivity_data()
{
    QTest::addColumn<float>("ems");
    QTest::addColumn<float>("toolEms");
    QTest::addColumn<float>("reported");
    // 1 is taken over by the tool and the view. 0, 1.5 and -1 leave the tool at 0.8 and the view
    // at 0.95, but the report differs: the view's value for 0 and 1.5, the tool's own for -1.
    QTest::newRow("zero") << 0.0f << 0.8f << 0.95f;
    QTest::newRow("above one") << 1.5f << 0.8f << 0.95f;
    QTest::newRow("one") << 1.0f << 1.0f << 1.0f;
    QTest::newRow("the selected tool's own") << -1.0f << 0.8f << 0.8f;
}

void TestGraphicsView::batchEmissivity()
{
    QFETCH(float, ems);
    QFETCH(float, toolEms);
    QFETCH(float, reported);
    ViewFixture f;
    f.view.createTempTool(ToolRect, points({ QPointF(100, 100), QPointF(200, 200) }), 0.8f, -1);
    f.view.selectToolByName(QStringLiteral("R1"));
    SendTempToolResult r;
    r.toolType = ToolRect;
    r.toolIndex = 1;
    r.avg = 25;
    // The spy starts after the selection, so what it counts comes from the batch.
    QSignalSpy selected(&f.view, &GraphicsView::currentSelectTempTool);
    f.view.delAllTempsReady({ r }, ems);
    QCOMPARE(f.tool(QStringLiteral("R1"))->ems, toolEms);
    QCOMPARE(f.view.emissivity(), ems == 1.0f ? 1.0f : 0.95f);
    QCOMPARE(selected.count(), 1);
    QCOMPARE(selected.at(0), QVariantList({ QStringLiteral("R1"), reported }));
}

void TestGraphicsView::globalAlarmsTakeTurns()
{
    ViewFixture f;
    const GlobalAlarms &alarms = f.view.globalAlarms();
    // Writes the three icons as a string in the order low, high, interval: a letter where the icon
    // shows, a dash where it does not. "L--" is the low alarm alone.
    const auto visible = [&] {
        QString shown;
        for (int alarm = 0; alarm < 3; ++alarm)
            shown += alarms.icon(alarm)->isVisible() ? QStringLiteral("LHI").at(alarm) : QLatin1Char('-');
        return shown;
    };
    f.view.updateLAlertFlag(true);
    f.view.updateHAlertFlag(true);
    QStringList sequence;
    for (int check = 0; check < 3; ++check) {
        // An update of the markers is also one check of the alarms, so three calls give three
        // steps.
        f.view.updateGlobalMarkers(10, 10, 20, 20, 320, 256, 30.0, 20.0, 25.0);
        sequence << visible();
    }
    QCOMPARE(sequence, QStringList({ QStringLiteral("L--"), QStringLiteral("-H-"), QStringLiteral("L--") }));

    // One alarm alone blinks: shown every second check.
    f.view.updateHAlertFlag(false);
    sequence.clear();
    for (int check = 0; check < 3; ++check) {
        // The minimum comes first here, while updateGlobalMarkers() takes the maximum first.
        f.view.updateAlertUi(20.0, 30.0);
        sequence << visible();
    }
    // L was shown last, so the blinking starts with the dark step.
    QCOMPARE(sequence, QStringList({ QStringLiteral("---"), QStringLiteral("L--"), QStringLiteral("---") }));

    // The interval alarm: a minimum on the lower bound raises nothing.
    f.view.updateLAlertFlag(false);
    f.view.updateSectAlertFlag(true);
    f.view.updateSectValue(20.0, 25.0);
    f.view.updateAlertUi(20.0, 24.0);
    QVERIFY(!alarms.states()[globalalarm::Interval]);
    // 20.5 to 24 lies wholly inside 20 to 25, which is what raises the interval alarm.
    f.view.updateAlertUi(20.5, 24.0);
    QVERIFY(alarms.states()[globalalarm::Interval]);
    f.view.updateSectAlertFlag(false);
    QVERIFY(!alarms.icon(globalalarm::Interval)->isVisible());
}

void TestGraphicsView::markerLabelNearRightEdge()
{
    ViewFixture f;
    f.view.createTempTool(ToolLine, points({ QPointF(500, 100), QPointF(630, 100) }), 0.95f, -1);
    f.result(QStringLiteral("L1"), 40, 20, 30, QPoint(630, 100), QPoint(500, 100));
    const ToolEntry *entry = f.tool(QStringLiteral("L1"));
    QCOMPARE(entry->maxMarker->rect(), QRectF(618, 88, 24, 24));
    // To the right the 70 wide label would start at 642, beyond the scene's 640, so it goes to the
    // left: 618 - 70 = 548, aligned right to stay next to the marker. At (500, 100) there is room,
    // and the label starts at 512.
    QCOMPARE(entry->maxLabel->rect(), QRectF(548, 90, 70, 20));
    QCOMPARE(entry->maxLabel->alignSide(), 1);
    QCOMPARE(entry->minLabel->rect(), QRectF(512, 90, 70, 20));
    QCOMPARE(entry->minLabel->alignSide(), 0);
}

void TestGraphicsView::textMarksCloseAndReopen()
{
    ViewFixture f;
    f.view.createTempTool(ToolPoint, points({ QPointF(300, 300) }), 0.95f, -1);
    f.view.createTempTool(ToolRect, points({ QPointF(100, 100), QPointF(200, 200) }), 0.95f, -1);
    f.result(QStringLiteral("R1"), 30, 20, 25);
    f.view.updateGlobalMarkers(10, 10, 20, 20, 320, 256, 30.0, 20.0, 25.0);
    const GlobalMarkers &markers = f.view.globalMarkers();
    QCOMPARE(markers.text(GlobalMarkers::Maximum)->text(), QStringLiteral("30.0℃"));
    QVERIFY(markers.text(GlobalMarkers::Maximum)->isVisible());

    // Closing the texts reaches the tools' labels as well as the three global ones.
    f.view.setMarkOpenState(GlobalMarkers::Texts, false);
    for (int mark = 0; mark < 3; ++mark)
        QVERIFY(!markers.text(mark)->isVisible());
    QVERIFY(!f.tool(QStringLiteral("R1"))->maxLabel->isVisible());
    QVERIFY(!f.tool(QStringLiteral("P1"))->maxLabel->isVisible());

    f.view.setMarkOpenState(GlobalMarkers::Maximum, false);
    QVERIFY(!markers.marker(GlobalMarkers::Maximum)->isVisible());
    f.view.setMarkOpenState(GlobalMarkers::Texts, true);
    QVERIFY(markers.text(GlobalMarkers::Centre)->isVisible());
    QVERIFY(markers.text(GlobalMarkers::Minimum)->isVisible());
    // Opening the texts again must not bring back the label of a mark that was closed in the
    // meantime.
    QVERIFY(!markers.text(GlobalMarkers::Maximum)->isVisible());
    QVERIFY(f.tool(QStringLiteral("R1"))->maxLabel->isVisible());

    // The analysis frame refreshes the marker values at their positions; the unit relabels them.
    f.view.setTemperature(makeFrame(640, 512, [](int x, int) { return x == 10 ? 50.0f : 1.0f; }));
    // The maximum was placed at (10, 10), and column 10 of the new frame holds 50.
    QCOMPARE(markers.text(GlobalMarkers::Maximum)->text(), QStringLiteral("50.0℃"));
    f.view.setTempUnitType(TempUnitFahrenheit);
    QCOMPARE(markers.text(GlobalMarkers::Maximum)->text(), QStringLiteral("122.0℉"));
    // The tool's value is still the 30 ℃ of its result: 30 × 1.8 + 32 = 86.
    QCOMPARE(f.tool(QStringLiteral("R1"))->maxLabel->text(), QStringLiteral("86.0℉"));
}

void TestGraphicsView::centreMarkerStaysAtSceneCentre()
{
    ViewFixture f;
    f.view.placeGlobalMarkers(100, 50, 200, 60, 10, 10);
    const GlobalMarkers &markers = f.view.globalMarkers();
    // The last two arguments do not move the centre marker: it stays around (320, 256), which less
    // half its size of 28 gives (306, 242). The maximum's marker does follow its position, (100,
    // 50) less 14.
    QCOMPARE(markers.marker(GlobalMarkers::Centre)->rect(), QRectF(306, 242, 28, 28));
    QCOMPARE(markers.marker(GlobalMarkers::Maximum)->rect(), QRectF(86, 36, 28, 28));
    QCOMPARE(markers.text(GlobalMarkers::Maximum)->rect().size(), QSizeF(60, 22));
    f.view.placeGlobalMarkers(300, 150, 20, 20, 600, 500);
    QCOMPARE(markers.marker(GlobalMarkers::Centre)->rect(), QRectF(306, 242, 28, 28));
    QCOMPARE(markers.marker(GlobalMarkers::Minimum)->rect(), QRectF(6, 6, 28, 28));
    // The given position is remembered all the same, apart from where the marker is drawn.
    QCOMPARE(markers.position(GlobalMarkers::Centre), QPoint(600, 500));
}

void TestGraphicsView::smartMeterOverlay()
{
    ViewFixture f;
    SmartMeterJson reading;
    reading.setName(QStringLiteral("meter"));
    reading.setIcons({ 1 });
    reading.setValues({ QStringLiteral("12.5") });
    f.view.updateSmartMeters({ reading });
    QCOMPARE(f.view.smartMeterData().size(), 1);
    QCOMPARE(f.view.smartMeterData().at(0).name(), QStringLiteral("meter"));
    // Counts the overlays that show. toGraphicsObject() gives null for plain items, and
    // qobject_cast passes null through.
    const auto overlays = [&] {
        int visible = 0;
        for (QGraphicsItem *item : f.view.scene()->items()) {
            if (qobject_cast<GraphicsSmartMeterItem *>(item->toGraphicsObject()) && item->isVisible())
                ++visible;
        }
        return visible;
    };
    QCOMPARE(overlays(), 1);
    // An empty list hides the overlay instead of leaving old values on screen.
    f.view.updateSmartMeters({});
    QCOMPARE(overlays(), 0);
    // Without an overlay nothing is kept.
    f.view.resetScene();
    f.view.updateSmartMeters({ reading });
    QVERIFY(f.view.smartMeterData().isEmpty());
}

// Creates the QApplication that the view and its items need, then runs the slots. The moc output
// is included below because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestGraphicsView)
#include "tst_graphicsview.moc"
