/*
 * Shows a picture with its temperature frame in a graphics scene and looks after what is drawn on
 * top: measuring tools, shields, doodles, global markers and texts. A shape drawn on the overlay
 * widget is mapped to scene units, built into an entry of the tool registry and announced with a
 * request signal; the computed values come back later and are matched to the entry by kind and
 * index. setSensorAndSceneSize() has to run first, because it sets the scale between sensor pixels
 * and scene units and creates the text items, and again after resetScene(), which drops them.
 * Label texts and positions depend on the orientation code, the unit and the range, so a change of
 * one of these leads to a relabelling or a new layout.
 */
#include "graphics/graphicsview.h"

#include "base/devicefamily.h"
#include "base/units.h"
#include "graphics/drawwidget.h"
#include "graphics/graphicslineitem.h"
#include "graphics/graphicslog.h"
#include "graphics/graphicsmarkitem.h"
#include "graphics/graphicspolygonitem.h"
#include "graphics/graphicspolygonsitem.h"
#include "graphics/graphicsshapeitem.h"
#include "graphics/graphicssmartmeteritem.h"
#include "graphics/graphicstemplabelitem.h"
#include "graphics/graphicstextitem.h"
#include "graphics/labelplacement.h"
#include "graphics/tempcsvexport.h"
#include "graphics/toolentrybuilder.h"
#include "graphics/toolrecords.h"
#include "widgets/dialogstyle.h"
#include "widgets/materialscrollbar.h"
#include "widgets/savefiledialog.h"

#include <QAction>
#include <QCursor>
#include <QEvent>
#include <QGraphicsScene>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QWheelEvent>

#include <cmath>

namespace {

constexpr int kScrollBarThickness = 8;
constexpr qreal kOverlayInset = 4;
constexpr qreal kItemMargin = 4;

const QColor kSelectedNameColour(255, 107, 0);

// A range test on the numeric kinds, so it depends on their order: a kind whose value lies between
// ToolPoint and ToolCircle counts as measuring and is accepted by createTempTool().
bool isMeasuringKind(int kind)
{
    return kind >= ToolPoint && kind <= ToolCircle;
}

// Outlines receive results like the measuring kinds but are built by createOutlineTool(), which is
// why they are added here and not in the range test.
bool hasStatistics(int kind)
{
    return isMeasuringKind(kind) || kind == ToolOutline;
}

// Goes by the first letter alone. An empty name is no shield, so callers that need a real tool
// check for emptiness as well.
bool isShieldName(const QString &name)
{
    return name.startsWith(QLatin1Char('S'));
}

// The signals are looked up in the concrete item class, so the caller has to cast the entry's
// shape to that class first.
template<class Item> void connectItem(Item *item, GraphicsView *view)
{
    QObject::connect(item, &Item::tempToolMoveRelease, view, &GraphicsView::delTempToolRectChange);
    QObject::connect(item, &Item::tempToolMovePress, view, &GraphicsView::deltempToolMovePress);
}

} // namespace

GraphicsView::GraphicsView(QWidget *parent)
    : QGraphicsView(parent)
    , m_overlay(new DrawWidget(this))
    , m_scene(new QGraphicsScene(this))
{
    setScene(m_scene);
    setViewportUpdateMode(FullViewportUpdate);
    setRenderHint(QPainter::Antialiasing);
    m_overlay->setGeometry(0, 0, width(), height());
    m_overlay->hide();
    setAttribute(Qt::WA_MouseTracking);
    // The bars are replaced before their valueChanged signals are connected below; a connection
    // made earlier would belong to the old bars, and scrolling would no longer move the overlay
    // along.
    setVerticalScrollBar(new MaterialScrollBar(this, kScrollBarThickness));
    setHorizontalScrollBar(new MaterialScrollBar(this, kScrollBarThickness));

    // customContextMenuRequested is emitted under this policy only; with another one
    // showContextMenu() would not be reached.
    setContextMenuPolicy(Qt::CustomContextMenu);
    m_menu = new QMenu(this);
    m_menu->setStyleSheet(contextMenuStyle());
    m_deleteAction = new QAction(this);
    m_exportAction = new QAction(this);
    // Writes the texts of both actions, so they have to exist by now. It runs again at each
    // language change.
    retranslate();
    m_menu->addAction(m_deleteAction);
    m_menu->addAction(m_exportAction);

    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &GraphicsView::syncOverlay);
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, &GraphicsView::syncOverlay);
    connect(m_overlay, &DrawWidget::sendToolPos, this, &GraphicsView::addTempToolView);
    connect(m_scene, &QGraphicsScene::selectionChanged, this, &GraphicsView::onSelectionChanged);
    connect(m_scene, &QGraphicsScene::sceneRectChanged, this, &GraphicsView::onSceneRectChanged);
    connect(this, &QWidget::customContextMenuRequested, this, &GraphicsView::showContextMenu);
    connect(m_deleteAction, &QAction::triggered, this, &GraphicsView::delCurSelectTempTool);
    connect(m_exportAction, &QAction::triggered, this, &GraphicsView::exportTempToolCsv);
    connect(m_overlay, &DrawWidget::scrollStep, this, &GraphicsView::scaleThis);
}

GraphicsView::~GraphicsView()
{
    // The scene outlives this body; its last selection changes must not reach the handler.
    disconnect(m_scene, nullptr, this, nullptr);
    m_selectedToolName.clear();
}

// Display -------------------------------------------------------------------------------------

bool GraphicsView::setIRSizeAndEms(int devType, const float *emissivity)
{
    // A null emissivity keeps the value the view already holds; the sizes and the tool limit
    // follow from the device type.
    return setSensorAndSceneSize(irSize(devType), displayRect(devType).size(), emissivity ? *emissivity : m_emissivity,
                                 maxToolCount(devType));
}

// Prepares the view for a sensor and returns false without changing anything if one of the sizes
// is empty. It may be called again: the hover text and the m_pipItem frame are then kept as they
// are, while the time text and the smart meter item are deleted and created anew. The stored
// temperature frame is dropped, so there is no hover readout until the next frame arrives.
bool GraphicsView::setSensorAndSceneSize(const QSize &sensorSize, const QSizeF &sceneSize, float emissivity,
                                         int toolLimit)
{
    if (sensorSize.isEmpty() || sceneSize.isEmpty()) {
        qCWarning(lcGraphics) << "GraphicsView::setIRSizeAndEms: no sensor or scene size" << sensorSize << sceneSize;
        return false;
    }
    m_frame = TemperatureFrame();
    m_sensorSize = sensorSize;
    const QRectF sceneRect(QPointF(0, 0), sceneSize);
    // A changed rectangle emits sceneRectChanged, and onSceneRectChanged() has updated m_imageRect
    // and the overlay bounds by the time this call returns.
    m_scene->setSceneRect(sceneRect);
    // Scene units per sensor pixel, separately for each axis. A sensor of 320 × 240 in a scene of
    // 640 × 480 gives 2 and 2, so sensor pixel 100 starts at scene position 200.
    m_scale.sx = float(sceneSize.width() / double(sensorSize.width()));
    m_scale.sy = float(sceneSize.height() / double(sensorSize.height()));
    const qreal w = sceneSize.width();
    const qreal h = sceneSize.height();

    if (!m_hoverText) {
        m_hoverText = new GraphicsTextItem(QString());
        m_hoverText->setRect(QRectF(0, 0, 80, 24));
        m_hoverText->setZValue(1000);
        m_hoverText->hide();
        m_scene->addItem(m_hoverText);
    }
    if (!m_pipItem) {
        m_pipItem = new GraphicsPipItem(w / 4, h / 4, w / 2, h / 2, int(w), int(h), int(kItemMargin));
        m_scene->addItem(m_pipItem);
        connect(m_pipItem, &GraphicsPipItem::tempToolRectChange, this, &GraphicsView::delPipToolRectChange);
        connect(m_pipItem, &GraphicsPipItem::tempToolMovePress, this, &GraphicsView::delPipToolMovePress);
        m_pipItem->hide();
    }
    qCDebug(lcGraphics) << "GraphicsView::setIRSizeAndEms" << sceneRect << m_scale.sx << m_scale.sy;
    m_markers.setShown(GlobalMarkers::Texts, true);

    delete m_timeText;
    m_timeText = new GraphicsSimpleTextItem;
    m_timeText->hide();
    m_timeText->setAlignment(Qt::AlignLeft);
    m_timeText->setRect(QRectF(20, sensorSize.height() - 40, 200, 40));
    m_scene->addItem(m_timeText);

    delete m_smartMeter;
    m_smartMeter = new GraphicsSmartMeterItem;
    m_smartMeter->hide();
    m_scene->addItem(m_smartMeter);

    const int pixels = sensorSize.width() * sensorSize.height();
    m_csvFrame.resize(pixels);
    m_csvTurned.resize(pixels);
    m_alarms.createIcons(*m_scene, sceneRect);

    m_emissivity = emissivity;
    m_focusAdjustMode = false;
    // Tool requests sent before the first setTimeStamp() carry this -1.
    m_timeStamp = -1;
    m_toolLimit = toolLimit;
    m_overlay->setPenWidth(1, 1);
    return true;
}

void GraphicsView::setBgImg(const QImage &img)
{
    m_background.setImage(img);
    setBackgroundBrush(backgroundBrush()); // draws the whole viewport again
    // Tells setRtTemperature() that a picture has already asked for a repaint since the last
    // temperature frame.
    m_pictureSinceTemperature = true;
}

void GraphicsView::pictureShown()
{
    m_pictureSinceTemperature = true;
    viewport()->update();
}

// With NoViewportUpdate Qt no longer repaints when a scene item changes. Moved items and new texts
// then appear at the next explicit update, which comes from setBgImg(), pictureShown() or
// setRtTemperature(), so a burst of item changes costs one repaint instead of many.
void GraphicsView::setRepaintPerPicture(bool on)
{
    m_repaintPerPicture = on;
    setViewportUpdateMode(on ? NoViewportUpdate : FullViewportUpdate);
}

void GraphicsView::drawBackground(QPainter *painter, const QRectF &rect)
{
    QGraphicsView::drawBackground(painter, rect);
    if (m_background.isNull() || !scene())
        return;
    // The absolute values are needed because a mirrored view has negative factors, while the copy
    // is chosen by size alone. The mirroring itself comes from the painter's transform, since the
    // image is drawn into a rectangle in scene coordinates.
    painter->drawImage(m_imageRect, m_background.scaledFor(std::abs(scaleX()), std::abs(scaleY())));
}

// Takes over a frame and reads the global marker values from it at once, which setRtTemperature()
// does not do. A null frame is ignored, so the last one stays in use.
void GraphicsView::setTemperature(const TemperatureFrame &frame)
{
    if (frame.isNull())
        return;
    m_frame = frame;
    m_markers.readFrom(m_frame, [this](double v) { return formatTemperature(v); });
}

void GraphicsView::setRtTemperature(const TemperatureFrame &frame, bool isFreeze, const QDateTime &dateTime)
{
    if (frame.isNull())
        return;
    // Matters in the repaint-per-picture mode only. If the order is picture, frame, frame, the
    // first frame relies on the picture's repaint and the second one asks for its own; without
    // this the texts would stand still while no pictures arrive. update() merely schedules the
    // painting, so the texts set further down are already part of it.
    if (m_repaintPerPicture && !m_pictureSinceTemperature)
        viewport()->update();
    m_pictureSinceTemperature = false;
    m_frame = frame;
    if (m_timeText && m_timeText->isVisible() && !isFreeze)
        m_timeText->setText(dateTime.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    // Uses the pixel remembered by updateHoverText(), so the readout follows the temperature even
    // while the mouse rests.
    if (m_hoverText && m_hoverText->isVisible())
        m_hoverText->setText(formatTemperature(m_frame.valueAt(m_hoverPixel.x(), m_hoverPixel.y())));
}

// Takes milliseconds since the epoch and shows them in UTC; 1500 becomes "1970-01-01
// 00:00:01:500". Unlike setDateTimeText() it writes the text while the item is hidden too. The
// stored value also goes into the tool requests that follow.
void GraphicsView::setTimeStamp(qlonglong timeStamp)
{
    m_timeStamp = timeStamp;
    if (m_timeText) {
        m_timeText->setText(
            QDateTime::fromMSecsSinceEpoch(timeStamp, Qt::UTC).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss:zzz")));
    }
}

void GraphicsView::setDateTimeText(const QDateTime &dateTime)
{
    if (m_timeText && m_timeText->isVisible())
        m_timeText->setText(dateTime.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
}

void GraphicsView::setTimeTextVisible(bool visible)
{
    if (m_timeText)
        m_timeText->setVisible(visible);
}

void GraphicsView::setIsOpenMouseTracking(bool isOpen)
{
    m_hoverReadoutOn = isOpen;
    if (!isOpen && m_hoverText)
        m_hoverText->hide();
}

void GraphicsView::setTempUnitType(TempUnitType type)
{
    m_unit = type;
    relabelAll();
}

// Stores the unit and says whether it differs from the old one, but leaves the existing texts
// alone. setTempUnitType() is the variant that rewrites them immediately.
bool GraphicsView::changeTempUnit(TempUnitType type)
{
    const bool changed = type != m_unit;
    m_unit = type;
    return changed;
}

// The range is an input of formatTemperatureText(), so texts written with the old range have to be
// produced again.
void GraphicsView::setRealTempRange(double minRealRangeTempValue, double maxRealRangeTempValue)
{
    storeRealTempRange(minRealRangeTempValue, maxRealRangeTempValue);
    if (!m_frame.isNull())
        relabelAll();
}

// Returns the background image without the scene items. As a side effect the hover text disappears
// and the selection is cleared, which listeners learn through the usual selection signals.
QImage GraphicsView::grabBgImage()
{
    hideHoverAndSelection();
    return m_background.image();
}

void GraphicsView::hideHoverAndSelection()
{
    if (m_hoverText)
        m_hoverText->hide();
    m_scene->clearSelection();
}

void GraphicsView::setPipRect(const QRectF &rect)
{
    if (m_pipItem)
        m_pipItem->setRect(rect);
}

void GraphicsView::showPipFrame()
{
    m_scene->clearSelection();
    if (!m_pipItem)
        return;
    m_pipItem->show();
    // Has to come after show(), because Qt refuses to select an invisible item. The selection was
    // cleared before, so this frame becomes the sole selected item.
    m_pipItem->setSelected(true);
}

void GraphicsView::hidePipFrame()
{
    if (m_pipItem)
        m_pipItem->hide();
}

QRectF GraphicsView::pipRect() const
{
    return m_pipItem ? m_pipItem->rect() : QRectF();
}

void GraphicsView::showContextMenu()
{
    // QMenu::clear() deletes actions that belong to the menu itself. Both actions are children of
    // the view and survive, so they can be added again for each call.
    m_menu->clear();
    switch (contextMenuEntries()) {
    case toolgeometry::ContextMenuEntries::ExportOnly:
        m_menu->addAction(m_exportAction);
        break;
    case toolgeometry::ContextMenuEntries::DeleteOnly:
        m_menu->addAction(m_deleteAction);
        break;
    case toolgeometry::ContextMenuEntries::DeleteAndExport:
        m_menu->addAction(m_deleteAction);
        m_menu->addAction(m_exportAction);
        break;
    }
    m_menu->exec(QCursor::pos());
}

void GraphicsView::retranslate()
{
    m_deleteAction->setText(tr("删除"));
    m_exportAction->setText(tr("导出"));
}

void GraphicsView::mousePressEvent(QMouseEvent *event)
{
    // In this mode the press is not handed to the base class, so it neither selects nor moves an
    // item. The scene point is rounded to whole units and reported if it lies on the image.
    if (m_focusAdjustMode) {
        const QPoint p = mapToScene(event->pos()).toPoint();
        if (toolgeometry::isOnImage(p, m_imageRect.size()))
            emit sendMousePos(p);
        return;
    }
    QGraphicsView::mousePressEvent(event);
    // Read after the base class has handled the press, since that may change the selection. While
    // the flag is set the user may be dragging a tool, and mouseMoveEvent() keeps the hover text
    // hidden until the release.
    m_pressedOnSelection = !m_scene->selectedItems().isEmpty();
}

void GraphicsView::mouseReleaseEvent(QMouseEvent *event)
{
    QGraphicsView::mouseReleaseEvent(event);
    m_pressedOnSelection = false;
}

void GraphicsView::mouseMoveEvent(QMouseEvent *event)
{
    if (m_pressedOnSelection) {
        if (m_hoverText)
            m_hoverText->hide();
    } else if (m_hoverText && !m_frame.isNull()) {
        if (!m_hoverReadoutOn)
            return;
        const QPointF p = mapToScene(event->pos());
        if (m_imageRect.contains(p))
            updateHoverText(p);
        else
            m_hoverText->hide();
    }
    QGraphicsView::mouseMoveEvent(event);
}

// Needs an existing hover text and a frame, which mouseMoveEvent() checks. The sensor pixel is
// kept in m_hoverPixel so that a later frame can refresh the value without a mouse move.
void GraphicsView::updateHoverText(const QPointF &scenePoint)
{
    m_hoverText->setRect(toolgeometry::hoverTextBox(m_orientationCode, scenePoint));
    m_hoverPixel = toolgeometry::hoverPixel(scenePoint, m_scale, m_sensorSize);
    m_hoverText->setText(formatTemperature(m_frame.valueAt(m_hoverPixel.x(), m_hoverPixel.y())));
    m_hoverText->show();
}

void GraphicsView::resizeEvent(QResizeEvent *event)
{
    QGraphicsView::resizeEvent(event);
    syncOverlay();
}

void GraphicsView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        return;
    }
    QGraphicsView::changeEvent(event);
}

// Lays the overlay over the viewport again and recomputes where the image lies in it. That mapping
// depends on scrolling, viewport size, zoom and mirroring, so each of these paths has to end here;
// otherwise shapes would be drawn against an outdated image rectangle.
void GraphicsView::syncOverlay()
{
    m_overlay->setGeometry(QRect(0, 0, viewport()->width(), viewport()->height()));
    updateOverlayImageRect();
    emit toChangeBgPos(QRect(0, 0, viewport()->width(), viewport()->height()), shownImageRect());
}

QRect GraphicsView::shownImageRect() const
{
    // The bounding rectangle is upright with positive sizes also when mirroring swaps the mapped
    // corners.
    return mapFromScene(m_imageRect).boundingRect();
}

void GraphicsView::updateOverlayImageRect()
{
    // The two corners are passed as they are mapped. After a horizontal flip the scene's top left
    // lies to the right of its bottom right on screen, so the receiver cannot count on the usual
    // order.
    m_overlay->setImageRect(mapFromScene(m_overlayBounds.topLeft()), mapFromScene(m_overlayBounds.bottomRight()));
}

void GraphicsView::onSceneRectChanged(const QRectF &rect)
{
    m_imageRect = rect;
    // Keeps new shapes off the very edge of the image: a scene of 640 × 480 gives bounds from (4,
    // 4) to (636, 476).
    m_overlayBounds = rect.adjusted(kOverlayInset, kOverlayInset, -kOverlayInset, -kOverlayInset);
    updateOverlayImageRect();
}

QString GraphicsView::formatTemperature(double celsius) const
{
    return formatTemperatureText(celsius, m_unit, m_rangeMin, m_rangeMax);
}

// A snapshot of what label texts and positions depend on. It does not follow later changes, so it
// has to be taken after the orientation, unit or range has been updated.
ToolLabelContext GraphicsView::labelContext() const
{
    ToolLabelContext context;
    context.orientationCode = m_orientationCode;
    context.sceneSize = m_imageRect.size().toSize();
    context.scale = m_scale;
    context.unit = m_unit;
    context.rangeMin = m_rangeMin;
    context.rangeMax = m_rangeMax;
    context.markerTextsShown = m_markers.isShown(GlobalMarkers::Texts);
    return context;
}

ToolBuildContext GraphicsView::buildContext() const
{
    ToolBuildContext context;
    context.scene = m_scene;
    context.imageSize = m_imageRect.size();
    context.overlayBounds = m_overlayBounds;
    context.toolColor = m_toolColor;
    context.labels = labelContext();
    return context;
}

// Tool lifecycle ------------------------------------------------------------------------------

void GraphicsView::addTempToolView(int type, const QPolygonF &polygon, const QColor &color)
{
    QPolygonF points;
    points.reserve(polygon.size());
    // The points arrive in widget pixels and are cut to whole ones, because this form of
    // mapToScene() takes a QPoint; (10.7, 20.2) is mapped as (10, 20).
    for (const QPointF &p : polygon)
        points.append(mapToScene(QPoint(int(p.x()), int(p.y()))));
    switch (type) {
    case ToolDoodle:
        // A doodle is no tool: it gets no index, sends no request and does not count towards the
        // tool limit, hence the early return.
        createDoodleItem(points, color);
        return;
    case ToolShield:
        createShieldRectTool(points, -1);
        emit createToolSuccessFlag(false);
        return;
    case ToolOutline:
        // No tool is created yet. The drawn points go out in sensor pixels for the outline to be
        // computed, and toCreateZNMBTool() builds the tool from the answer.
        emit sendPointsForZNMBCompute(toolgeometry::toFramePixels(points, m_scale));
        emit createToolSuccessFlag(false);
        break;
    default:
        emit createToolSuccessFlag(createTempTool(type, points, m_emissivity, -1));
        break;
    }
    // Signals the full state in addition to the result above. With a limit of 5, drawing the fifth
    // tool successfully emits true first and false right after it.
    if (m_tools.measuringToolCount() >= m_toolLimit)
        emit createToolSuccessFlag(false);
}

// Builds a point, line, rectangle or circle from scene coordinates. Returns false for other kinds,
// for too few points (one for a point tool, two otherwise) and when no index can be had. An index
// of -1 is passed for a newly drawn tool, while presets ask for their stored one.
bool GraphicsView::createTempTool(int kind, const QPolygonF &polygon, const float &emissivity, int index)
{
    if (!isMeasuringKind(kind))
        return false;
    const QPolygonF points = toolgeometry::pullIntoImage(polygon, m_imageRect.size());
    if (points.size() < (kind == ToolPoint ? 1 : 2))
        return false;
    // Asked for after the points have been checked, so a rejected shape does not use up an index.
    const int taken = m_tools.takeIndex(kind, index);
    if (taken < 0)
        return false;
    ToolEntry &entry
        = m_tools.add(toolentrybuilder::buildMeasuringTool(kind, taken, points, emissivity, buildContext()));
    // The entry is already in the registry when the request goes out. Results are matched by kind
    // and index, and a directly connected slot could answer while the signal is still being
    // emitted.
    connectTool(entry);
    sendToolRequest(entry);
    return true;
}

void GraphicsView::createShieldRectTool(const QPolygonF &polygon, int index)
{
    const QPolygonF points = toolgeometry::pullIntoImage(polygon, m_imageRect.size());
    if (points.size() < 2)
        return;
    const int taken = m_tools.takeIndex(ToolShield, index);
    if (taken < 0)
        return;
    ToolEntry &entry = m_tools.add(toolentrybuilder::buildShield(taken, points, buildContext()));
    connectTool(entry);
    emit sendShieldRect(entry.name, toolrecords::shieldRequest(entry, m_scale));
    // Shields affect the measured values, so the requests of the other tools are sent again here,
    // as they are after a shield has been moved or deleted.
    recalculateTempTools();
}

void GraphicsView::createOutlineTool(const QList<QPolygonF> &polygons, const QRectF &frame, const QVector<bool> &matrix,
                                     const float &emissivity, int index)
{
    const int taken = m_tools.takeIndex(ToolOutline, index);
    if (taken < 0)
        return;
    ToolEntry &entry
        = m_tools.add(toolentrybuilder::buildOutline(taken, polygons, frame, matrix, emissivity, buildContext()));
    connectTool(entry);
    sendToolRequest(entry);
}

void GraphicsView::toCreateZNMBTool(const QList<QPolygonF> &pointsList, const QRectF &boundingRect,
                                    const QVector<bool> &isContineMatrix)
{
    // Brings back the tools that setDrawType() hid while the outline was being drawn.
    setToolsVisible(true);
    // The outline arrives in sensor pixels, while createOutlineTool() expects scene units. With a
    // scale of 2, pixel (50, 30) becomes (100, 60).
    createOutlineTool(toolgeometry::toSceneUnits(pointsList, m_scale),
                      toolgeometry::toSceneUnits(boundingRect, m_scale), isContineMatrix, m_emissivity, -1);
}

// The casts are unchecked and must agree with the item class the entry was built with. A kind with
// an item class of its own needs its own case, or it would be treated as a GraphicsShapeItem.
void GraphicsView::connectTool(ToolEntry &entry)
{
    switch (entry.kind) {
    case ToolLine:
        connectItem(static_cast<GraphicsLineItem *>(entry.shape), this);
        break;
    case ToolOutline:
        connectItem(static_cast<GraphicsPolygonsItem *>(entry.shape), this);
        break;
    default:
        connectItem(static_cast<GraphicsShapeItem *>(entry.shape), this);
        break;
    }
}

void GraphicsView::sendToolRequest(const ToolEntry &entry)
{
    emit sendTemperature(toolrecords::request(entry, m_scale, m_timeStamp));
}

void GraphicsView::createDoodleItem(const QPolygonF &points, const QColor &color)
{
    auto *doodle = new GraphicsPolygonItem(points, GraphicsPolygonItem::PolygonForm::Polyline);
    doodle->setColor(color);
    m_scene->addItem(doodle);
    m_doodles.push_back(doodle);
}

void GraphicsView::removeLastDoodle()
{
    if (m_doodles.empty())
        return;
    // Deleting a graphics item also removes it from its scene, so just the list is left to update.
    delete m_doodles.back();
    m_doodles.pop_back();
}

void GraphicsView::clearDoodles()
{
    for (GraphicsPolygonItem *doodle : m_doodles)
        delete doodle;
    m_doodles.clear();
}

// Runs on each change of the scene's selection. It first turns the name tag of the previously
// selected tool white again, then takes the first selected item, remembers its name and reports
// the emissivity and alarm settings. An empty name with -1 means that no tool is selected; a
// shield is reported by name with -1, since it has no emissivity to show.
void GraphicsView::onSelectionChanged()
{
    if (!m_selectedToolName.isEmpty() && !isShieldName(m_selectedToolName)) {
        const ToolEntry *previous = m_tools.find(m_selectedToolName);
        if (previous && previous->nameTag)
            previous->nameTag->setTextColor(Qt::white);
    }
    const auto reportNothing = [this] {
        m_selectedToolName.clear();
        emit currentSelectTempTool(QString(), -1);
        emit currentSelectTempAlertInfo(QString(), AlertDataItem { 0, 0, false, false });
    };
    const QList<QGraphicsItem *> selected = m_scene->selectedItems();
    if (selected.isEmpty()) {
        reportNothing();
    } else {
        const QGraphicsItem *item = selected.first();
        switch (item->type()) {
        case PointItemType:
        case LineItemType:
        case RectItemType:
        case CircleItemType:
        case PolygonsItemType: {
            m_selectedToolName = toolNameOfItem(*item);
            // A fallback for the case that no entry has this name; normally the tool's own value
            // replaces it below.
            m_selectedEmissivity = m_emissivity;
            if (const ToolEntry *entry = m_tools.find(m_selectedToolName)) {
                entry->nameTag->setTextColor(kSelectedNameColour);
                m_selectedEmissivity = entry->ems;
                emit currentSelectTempTool(m_selectedToolName, entry->ems);
                emit currentSelectTempAlertInfo(m_selectedToolName, entry->alarm);
            }
            break;
        }
        case ShieldItemType:
            m_selectedToolName = toolNameOfItem(*item);
            emit currentSelectTempTool(m_selectedToolName, -1);
            emit currentSelectTempAlertInfo(QString(), AlertDataItem { 0, 0, false, false });
            break;
        case PolygonItemType:
            break;
        default:
            reportNothing();
            break;
        }
    }
    if (!m_diffMode)
        return;
    if (const auto pair = m_compareList.select(m_selectedToolName))
        emit sendDiffToolNames(pair->first, pair->second);
}

void GraphicsView::selectToolByName(const QString &name)
{
    {
        // Blocks the signals of the view, not those of the scene. onSelectionChanged() therefore
        // still runs and resets the name and the tag colour, but listeners do not get a short
        // "nothing selected" before the new tool. The inner scope ends the blocking before the new
        // selection is made, which has to be reported.
        const QSignalBlocker blocker(this);
        m_scene->clearSelection();
    }
    if (isShieldName(name))
        return;
    if (ToolEntry *entry = m_tools.find(name))
        entry->shape->setSelected(true);
}

void GraphicsView::setDiffMode(bool on)
{
    m_diffMode = on;
    // Comparing starts with the tool that is selected at this moment, if there is one; switching
    // off empties the list.
    m_compareList.restart(on ? m_selectedToolName : QString());
}

void GraphicsView::delCurSelectTempTool()
{
    if (!m_selectedToolName.isEmpty())
        deleteSelectedTool(m_selectedToolName);
}

void GraphicsView::deleteSelectedTool(const QString &toolName)
{
    const QString name = toolName; // toolName may be the selected name, which the selection handler clears
    const ToolEntry *found = m_tools.find(name);
    if (!found)
        return;
    // Deselecting while the entry is still registered lets onSelectionChanged() find it, and no
    // selected name is left that points to a deleted tool.
    if (found->shape->isSelected())
        m_scene->clearSelection();
    const std::unique_ptr<ToolEntry> entry = m_tools.take(name);
    const int kind = entry->kind;
    entry->destroyItems();
    if (kind == ToolShield) {
        // The empty rectangle under the shield's name reports its removal.
        emit sendShieldRect(name, QRect());
        recalculateTempTools();
    } else {
        emit deleteTemperatureToolSuccess(name);
    }
}

void GraphicsView::clearAllTempTools()
{
    removeAllTools();
    emit clearToolSignal();
}

void GraphicsView::clearAllToolsAndDoodles()
{
    m_scene->clearSelection();
    removeAllTools();
    emit clearToolSignal();
    clearDoodles();
}

// Removes everything and leaves the view as it was before setSensorAndSceneSize() created its
// items. The tools and doodles go first, through their own lists, because clear() deletes whatever
// is still in the scene and would leave dangling pointers in those lists. For the same reason the
// item pointers are set to null afterwards, and the markers and alarms forget theirs without
// deleting them.
void GraphicsView::resetScene()
{
    if (m_pipItem)
        disconnect(m_pipItem, nullptr, this, nullptr);
    m_scene->clearSelection();
    removeAllTools();
    clearDoodles();
    m_scene->clear();
    m_preset1.clear();
    m_preset2.clear();
    m_hoverText = nullptr;
    m_timeText = nullptr;
    m_smartMeter = nullptr;
    m_pipItem = nullptr;
    m_markers.forgetItems();
    m_alarms.forgetIcons();
    m_frame = TemperatureFrame();
}

// Stores the value in the view and in the tools but sends no request; the shown temperatures
// change with the next computation. toolEmsParamValueChanged() in contrast asks for a new result
// immediately.
void GraphicsView::setAllToolsEmissivity(float emissivity)
{
    m_emissivity = emissivity;
    m_tools.forEachMeasuring([emissivity](ToolEntry &entry) { entry.ems = emissivity; });
    m_selectedEmissivity = emissivity;
}

void GraphicsView::toolEmsParamValueChanged(const QString &toolName, double ems)
{
    ToolEntry *entry = m_tools.findMeasuring(toolName);
    if (!entry)
        return;
    entry->ems = float(ems);
    m_selectedEmissivity = float(ems);
    sendToolRequest(*entry);
}

// Any type other than HighAlarm is taken as the low alarm. Switching off also ends an alarm that
// the marker is showing, while switching on sets just the flag.
void GraphicsView::toolTempAlarmStateChanged(const QString &toolName, int alermType, bool enable)
{
    ToolEntry *entry = m_tools.findMeasuring(toolName);
    if (!entry)
        return;
    const bool high = alermType == HighAlarm;
    (high ? entry->alarm.highEnabled : entry->alarm.lowEnabled) = enable;
    GraphicsMarkItem *marker = high ? entry->maxMarker : entry->minMarker;
    if (!enable && marker)
        marker->setAlarmActive(false);
}

void GraphicsView::toolTempAlarmValueChanged(const QString &toolName, int alermType, double value)
{
    ToolEntry *entry = m_tools.findMeasuring(toolName);
    if (!entry)
        return;
    (alermType == HighAlarm ? entry->alarm.high : entry->alarm.low) = float(value);
}

void GraphicsView::setDrawEnabled(bool on)
{
    m_drawEnabled = on;
    if (!on) {
        m_overlay->hide();
        return;
    }
    if (m_hoverText)
        m_hoverText->hide();
    // isHidden() reports an explicit hide, so the test also works while the window itself is not
    // on screen yet; isVisible() would be false then in either case.
    if (m_overlay->isHidden()) {
        m_overlay->show();
        m_overlay->raise();
    }
}

void GraphicsView::setDrawType(int type)
{
    m_overlay->setDrawType(type);
    if (type == ToolOutline)
        setToolsVisible(false);
}

void GraphicsView::setDoodleColor(const QColor &color)
{
    m_overlay->setPenColor(color);
    m_overlay->setDrawType(ToolDoodle);
}

void GraphicsView::setValueLabelsVisible(bool visible)
{
    m_tools.forEachMeasuring([visible](ToolEntry &entry) { setToolValueLabelsVisible(entry, visible); });
}

// Hiding always includes the value labels. Showing brings them back only if the marker texts are
// switched on, since setMarkOpenState() ties the labels to that switch; with the texts off the
// labels are left alone.
void GraphicsView::setToolsVisible(bool visible)
{
    m_tools.forEachMeasuring([visible](ToolEntry &entry) { setToolItemsVisible(entry, visible); });
    if (!(visible && !m_markers.isShown(GlobalMarkers::Texts)))
        setValueLabelsVisible(visible);
}

// Geometry, requests and records --------------------------------------------------------------

void GraphicsView::deltempToolMovePress(const QString &toolName)
{
    ToolEntry *entry = m_tools.find(toolName);
    if (!entry || entry->kind == ToolShield)
        return;
    // The annotations would stay behind at the old place during the drag, so they are hidden at
    // the press. For tools other than outlines the geometry before the move is then sent out.
    hideToolAnnotations(*entry);
    if (entry->kind != ToolOutline) {
        QPolygonF polygon = entry->polygon();
        emit toSaveTempToolOpt(toolName, polygon);
    }
}

// Called when a tool is released after a move. The stored corner points, the name tag and the
// request are brought in line with the new geometry; a shield needs none of this and sends its
// rectangle and a recalculation instead. For the other tools a polygon of fewer than two points is
// ignored.
void GraphicsView::delTempToolRectChange(const QString &toolName, const QPolygonF &polygon)
{
    ToolEntry *entry = m_tools.find(toolName);
    if (!entry)
        return;
    if (entry->kind == ToolShield) {
        emit sendShieldRect(toolName, toolrecords::shieldRequest(*entry, m_scale));
        recalculateTempTools();
        return;
    }
    if (polygon.size() < 2)
        return;
    const ToolLabelContext context = labelContext();
    if (entry->kind == ToolRect || entry->kind == ToolCircle) {
        const QRectF r = toolrecords::itemRect(*entry);
        entry->p1 = r.topLeft();
        entry->p2 = r.bottomRight();
    } else {
        entry->p1 = polygon.at(0);
        entry->p2 = polygon.at(1);
    }
    if (entry->kind == ToolPoint)
        placeValueLabelBeside(*entry->maxLabel, toolrecords::itemRect(*entry), context);
    placeToolNameTag(*entry, context);
    sendToolRequest(*entry);
}

void GraphicsView::recalculateTempTools()
{
    emit allTemperatureCalculate(toolrecords::requests(m_tools,
                                                       { ToolCircle, ToolRect, ToolOutline, ToolLine, ToolPoint },
                                                       m_scale, m_timeStamp, toolrecords::RequestTime::FrameTime),
                                 m_timeStamp);
}

void GraphicsView::allTempToolInfos(QVector<SendTempToolInfo> &out) const
{
    out += toolrecords::requests(m_tools, { ToolCircle, ToolRect, ToolLine, ToolPoint, ToolOutline }, m_scale,
                                 m_timeStamp, toolrecords::RequestTime::ResultTime);
}

void GraphicsView::tempToolInfosByNames(QVector<SendTempToolInfo> &out, const QStringList &names) const
{
    // Names without a measuring tool are skipped, so out may grow by fewer records than there are
    // names. An outline is stamped with the view's current time stamp, the others with their own
    // resultTime.
    for (const QString &name : names) {
        if (const ToolEntry *entry = m_tools.findMeasuring(name))
            out.append(
                toolrecords::request(*entry, m_scale, entry->kind == ToolOutline ? m_timeStamp : entry->resultTime));
    }
}

void GraphicsView::collectTempToolInfos(QList<TempToolSaveInfo> &out) const
{
    out += toolrecords::saveInfos(m_tools);
}

void GraphicsView::collectDoodles(QList<DoodleSaveInfo> &out) const
{
    for (const GraphicsPolygonItem *doodle : m_doodles)
        out.append(DoodleSaveInfo { doodle->polygon(), doodle->penColor(), doodle->penWidth() });
}

// Replaces the content of records, whereas the collecting methods for tools and doodles append to
// their lists.
void GraphicsView::collectPresetRecords(QList<ToolPresetRecord> &records) const
{
    records = toolrecords::presetRecords(m_tools);
}

void GraphicsView::setPresetToolInfos(const QList<ToolPresetRecord> &records, int n)
{
    // An empty list does not overwrite a stored preset.
    if (!records.isEmpty())
        presetToolInfos(n) = records;
}

// Replaces all tools by the recorded ones. The records hold scene coordinates and are used without
// conversion. A record that cannot be built, for example for lack of points, is passed over and
// the loop goes on.
void GraphicsView::applyPresetList(const QList<ToolPresetRecord> &records)
{
    const QList<ToolPresetRecord> list = records; // the caller may pass one of the view's own lists
    removeAllTools();
    emit clearToolSignal();
    for (const ToolPresetRecord &record : list) {
        // -1 in a record stands for the view's own emissivity.
        const float ems = record.ems == -1.0f ? m_emissivity : record.ems;
        switch (record.toolType) {
        case ToolShield:
            createShieldRectTool(record.toolRect, record.toolIndex);
            break;
        case ToolOutline:
            createOutlineTool(record.znmbList, record.toolRect.boundingRect(), record.znmbBools, ems, record.toolIndex);
            break;
        default:
            createTempTool(record.toolType, record.toolRect, ems, record.toolIndex);
            break;
        }
    }
}

// Results, markers and alarms -----------------------------------------------------------------

void GraphicsView::delComputedResult(int toolType, int toolIndex, const QPoint &minPos, const QPoint &maxPos, float max,
                                     float min, float avg, const QVector<STempDataStruct> &toolTempDatas,
                                     qlonglong timestamp)
{
    if (!hasStatistics(toolType))
        return;
    // The tool may have been deleted since its request was sent; a late result is then dropped.
    ToolEntry *entry = m_tools.find(toolType, toolIndex);
    if (!entry)
        return;
    showResult(*entry, ToolResult { minPos, maxPos, max, min, avg, toolTempDatas, timestamp });
}

void GraphicsView::showResult(ToolEntry &entry, const ToolResult &result)
{
    const TempToolAllInfo info = showToolResult(entry, result, labelContext());
    emit updateComplexTempToolDatas(info, result.timestamp);
}

// Shows a whole batch of results. An emissivity above 0 and up to 1 becomes the view's value and
// that of the tools in the batch; any other number leaves both as they are. With 0.95 the selected
// tool is reported with 0.95; with -1 it is reported with its own value.
void GraphicsView::delAllTempsReady(const QVector<SendTempToolResult> &allToolInfoResults, float ems)
{
    const bool emsApplies = ems > 0 && ems <= 1;
    if (emsApplies)
        m_emissivity = ems;
    const ToolLabelContext context = labelContext();
    for (const SendTempToolResult &r : allToolInfoResults) {
        if (!hasStatistics(r.toolType))
            continue;
        ToolEntry *entry = m_tools.find(r.toolType, r.toolIndex);
        if (!entry)
            continue;
        const TempToolAllInfo info = showToolResult(
            *entry, ToolResult { r.minPos, r.maxPos, r.max, r.min, r.avg, r.tempDatas, r.timestamp }, context);
        emit updateComplexTempToolDatas(info, r.timestamp);
        // Every tool of the batch was computed with that emissivity, outlines included.
        if (emsApplies)
            entry->ems = m_emissivity;
    }
    if (m_selectedToolName.isEmpty() || isShieldName(m_selectedToolName))
        return;
    float reported = m_emissivity;
    if (ems == -1.0f) {
        const ToolEntry *selected = m_tools.find(m_selectedToolName);
        reported = selected ? selected->ems : m_selectedEmissivity;
    }
    emit currentSelectTempTool(m_selectedToolName, reported);
}

// Writes the texts of the markers and tools again from values they already hold and emits them
// with their old time, so no new computation is needed. Nothing happens before the first frame.
void GraphicsView::relabelAll()
{
    if (m_frame.isNull())
        return;
    m_markers.relabel([this](double v) { return formatTemperature(v); });
    const ToolLabelContext context = labelContext();
    m_tools.forEach({ ToolPoint, ToolCircle, ToolRect, ToolLine, ToolOutline }, [&](ToolEntry &entry) {
        emit updateComplexTempToolDatas(relabelTool(entry, context), entry.resultTime);
    });
}

void GraphicsView::placeGlobalMarkers(int maxX, int maxY, int minX, int minY, int centreX, int centreY)
{
    // The order here is centre, maximum, minimum and differs from that of the parameters.
    // setValues() in updateGlobalMarkers() uses the same order; if one of them changes alone,
    // values appear at the wrong markers.
    m_markers.place(*m_scene, { QPoint(centreX, centreY), QPoint(maxX, maxY), QPoint(minX, minY) }, m_scale,
                    m_imageRect.size().toSize(), m_orientationCode);
}

void GraphicsView::updateGlobalMarkers(int maxX, int maxY, int minX, int minY, int centreX, int centreY, double maxTemp,
                                       double minTemp, double centreTemp)
{
    placeGlobalMarkers(maxX, maxY, minX, minY, centreX, centreY);
    m_markers.setValues({ float(centreTemp), float(maxTemp), float(minTemp) },
                        [this](double v) { return formatTemperature(v); });
    if (m_alarms.anyEnabled())
        updateAlertUi(minTemp, maxTemp);
}

// The texts switch also governs the value labels of the tools. If setShown() declines the call,
// the labels stay untouched.
void GraphicsView::setMarkOpenState(int markType, bool open)
{
    if (!m_markers.setShown(markType, open))
        return;
    if (markType == GlobalMarkers::Texts)
        setValueLabelsVisible(open);
}

void GraphicsView::updateSmartMeters(const QVector<SmartMeterJson> &readings)
{
    if (!m_smartMeter)
        return;
    m_smartMeter->setVisible(!readings.isEmpty());
    m_smartMeter->setReadings(readings, m_sensorSize.width(), m_sensorSize.height());
}

QVector<SmartMeterJson> GraphicsView::smartMeterData() const
{
    return m_smartMeter ? m_smartMeter->readings() : QVector<SmartMeterJson>();
}

// Transforms and zoom -------------------------------------------------------------------------

void GraphicsView::flipHorizontal()
{
    m_transformer.flipHorizontal();
    relayoutAfterTransform();
}

void GraphicsView::flipVertical()
{
    m_transformer.flipVertical();
    relayoutAfterTransform();
}

void GraphicsView::resetTransform()
{
    m_transformer.resetTransform();
    relayoutAfterTransform();
    m_overlay->setPenWidth(1, 1);
}

void GraphicsView::setImageTransform(const QTransform &transform)
{
    m_transformer.setImageTransform(transform);
    relayoutAfterTransform();
}

QTransform GraphicsView::orientationTransform() const
{
    return labelplacement::signMatrix(m_transformer.storedOrientation());
}

QTransform GraphicsView::viewTransform(bool *isIdentity) const
{
    if (isIdentity)
        *isIdentity = m_transformer.isUnrotated();
    return orientationTransform();
}

// Has to follow each change of mirroring or rotation. The code is updated first because the label
// context copies it; for an orientation that has no code the previous one stays in force. Outlines
// are not among the kinds laid out again. The overlay is synchronised before transformUpdate is
// emitted, so its image rectangle is current when listeners react.
void GraphicsView::relayoutAfterTransform()
{
    if (const std::optional<int> code = labelplacement::orientationCode(m_transformer.storedOrientation()))
        m_orientationCode = *code;
    const ToolLabelContext context = labelContext();
    m_tools.forEach({ ToolPoint, ToolLine, ToolRect, ToolCircle },
                    [&context](ToolEntry &entry) { relayoutToolLabels(entry, context); });
    m_markers.relayoutTexts(context.sceneSize, m_orientationCode);
    if (m_timeText) {
        if (const std::optional<QRectF> box = labelplacement::timeTextBox(m_orientationCode, m_sensorSize))
            m_timeText->setRect(*box);
    }
    syncOverlay();
    emit transformUpdate(orientationTransform());
}

void GraphicsView::setScale(double sx, double sy)
{
    const ViewTransformer::ScaleResult scale = m_transformer.setScale(sx, sy);
    if (!scale.changed)
        return;
    // The overlay is an ordinary widget outside the view's transform, so its pen has to be given
    // the zoom to match the lines in the scene.
    m_overlay->setPenWidth(scale.sx, scale.sy);
    syncOverlay();
}

void GraphicsView::scaleThis(bool isAmplify, const QPoint &mousePos)
{
    const std::optional<QPointF> scale = m_transformer.zoomStep(isAmplify, mousePos);
    if (!scale)
        return;
    m_overlay->setPenWidth(scale->x(), scale->y());
    syncOverlay();
}

void GraphicsView::wheelEvent(QWheelEvent *event)
{
    QGraphicsView::wheelEvent(event);
    // angleDelta() counts in eighths of a degree. One notch of a common wheel is 120, which gives
    // 15 and zooms in; -120 gives -15 and zooms out.
    scaleThis(event->angleDelta().y() / 8 > 0, event->position().toPoint());
}

// CSV export ----------------------------------------------------------------------------------

QString GraphicsView::askSaveFileName()
{
    // A function set here replaces the dialog; it is given the view and returns the path. An empty
    // path means that nothing is saved.
    if (m_saveFileName)
        return m_saveFileName(this);
    const QString start = m_folders ? m_folders->albumDir() : QString();
    return SaveFileDialog::getSaveFileName(this, tr("导出"), start, QStringLiteral("(*.CSV)"));
}

// The selection decides what is exported: without one the whole frame, for a line a single row,
// for a circle, rectangle or outline the grid of its area. The writing is prepared as a function
// before a file name is asked for, so the user sees no dialog when there is nothing to export.
void GraphicsView::exportTempToolCsv()
{
    bool unrotated = false;
    const QTransform orientation = viewTransform(&unrotated);
    const int unit = m_unit;
    std::function<bool(QIODevice &)> write;
    if (m_selectedToolName.isEmpty()) {
        if (m_frame.isNull())
            return;
        const int w = m_frame.width();
        const int h = m_frame.height();
        m_csvFrame.resize(w * h);
        // Works on a copy, because the shielded areas are blanked next and m_frame has to keep its
        // values.
        std::copy(m_frame.data(), m_frame.data() + w * h, m_csvFrame.begin());
        QVector<QRectF> shields;
        for (const std::unique_ptr<ToolEntry> &shield : m_tools.entries(ToolShield))
            shields.append(toolrecords::itemRect(*shield));
        tempcsvexport::blankShields(m_csvFrame, w, h, shields, m_scale);
        if (!unrotated)
            tempcsvexport::orientGrid(m_csvFrame, w, h, orientation, m_csvTurned);
        // The turned buffer is filled only when the view is not in its plain orientation, so the
        // choice has to follow the same flag.
        const QVector<float> &grid = unrotated ? m_csvFrame : m_csvTurned;
        write = [&grid, w, h, orientation, unit](QIODevice &device) {
            return tempcsvexport::writeGrid(device, grid, w, h, orientation, unit);
        };
    } else {
        // The first letter of the name tells the kind of tool. The name is not empty in this
        // branch, so at(0) is valid.
        const QChar letter = m_selectedToolName.at(0);
        const ToolEntry *entry = m_tools.find(m_selectedToolName);
        if (!entry || entry->samples.isEmpty())
            return;
        if (letter == QLatin1Char('L')) {
            QVector<float> row;
            row.reserve(entry->samples.size());
            for (const STempDataStruct &sample : entry->samples)
                row.append(sample.temp);
            // Captured by value because row ends with this block, while the function runs later in
            // saveWhole(). The same holds for area below.
            write = [row, unit](QIODevice &device) {
                return tempcsvexport::writeRow(device, row.constData(), row.size(), unit);
            };
        } else if (letter == QLatin1Char('C') || letter == QLatin1Char('R') || letter == QLatin1Char('O')) {
            tempcsvexport::AreaGrid area = tempcsvexport::areaGrid(entry->samples);
            if (!unrotated) {
                QVector<float> turned;
                tempcsvexport::orientGrid(area.values, area.columns, area.rows, orientation, turned);
                area.values = turned;
            }
            write = [area, orientation, unit](QIODevice &device) {
                return tempcsvexport::writeGrid(device, area.values, area.columns, area.rows, orientation, unit);
            };
        } else {
            return;
        }
    }
    const QString path = askSaveFileName();
    if (path.isEmpty())
        return;
    if (!tempcsvexport::saveWhole(path, write)) {
        qCWarning(lcGraphics) << "GraphicsView::exportTempToolCsv: cannot write" << path;
        emit sendTip(tr("导出失败"));
        return;
    }
    emit sendTip(tr("导出成功"));
}
