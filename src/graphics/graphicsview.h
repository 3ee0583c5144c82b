#pragma once

// The canvas of the analysis page and of the live page: the rendered thermal picture as the scene
// background, the temperature frame of the worker behind a shared read-only handle, the tools the
// user draws, their worker requests and saved records, and the results, global markers and alarms
// that come back. Scene units throughout; the frame is sensor-sized, and sx, sy convert between
// them. GUI thread only: the workers' results arrive in queued slots.

#include "base/settingsviews.h"
#include "base/temperatureframe.h"
#include "base/temptooltypes.h"
#include "base/toolpresetdb.h"
#include "graphics/comparelist.h"
#include "graphics/globalalarms.h"
#include "graphics/globalmarkers.h"
#include "graphics/scaledbackground.h"
#include "graphics/toolgeometry.h"
#include "graphics/toolregistry.h"
#include "graphics/toolresultdisplay.h"
#include "graphics/viewtransformer.h"
#include "records/smartmeterjson.h"

#include <QColor>
#include <QDateTime>
#include <QGraphicsView>
#include <QImage>
#include <QList>
#include <QPolygonF>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTransform>
#include <QVector>

#include <functional>
#include <limits>
#include <optional>
#include <vector>

class DrawWidget;
class GraphicsPipItem;
class GraphicsPolygonItem;
class GraphicsSimpleTextItem;
class GraphicsSmartMeterItem;
class GraphicsTextItem;
class QAction;
class QGraphicsScene;
class QMenu;
struct ToolBuildContext;

class GraphicsView final : public QGraphicsView {
    Q_OBJECT
public:
    explicit GraphicsView(QWidget *parent = nullptr);
    ~GraphicsView() override;

    // Display ---------------------------------------------------------------------------------
    // Scene and sensor geometry of the device type, the up-front items and the emissivity (a null
    // pointer keeps the current one). A type without a registry row is refused: false, and the
    // view stays as it was. Call resetScene first.
    bool setIRSizeAndEms(int devType, const float *emissivity);
    // The same for a sensor and a scene of explicit sizes; both must be non-empty.
    bool setSensorAndSceneSize(const QSize &sensorSize, const QSizeF &sceneSize, float emissivity, int toolLimit);

    qlonglong timeStamp() const { return m_timeStamp; }
    void setDateTimeText(const QDateTime &dateTime);
    void setTimeTextVisible(bool visible);
    bool isFocusAdjustMode() const { return m_focusAdjustMode; }
    void setFocusAdjustMode(bool on) { m_focusAdjustMode = on; }
    // Stores the unit without relabelling; true when it changed.
    bool changeTempUnit(TempUnitType type);
    // Stores the measuring range (°C) without relabelling.
    void storeRealTempRange(double min, double max)
    {
        m_rangeMin = min;
        m_rangeMax = max;
    }
    QRectF imageRect() const { return m_imageRect; }
    // Hides the hover text, clears the selection and returns the background picture.
    QImage grabBgImage();
    void hideHoverAndSelection();
    void setPipRect(const QRectF &rect);
    void showPipFrame();
    void hidePipFrame();
    QRectF pipRect() const;

    QSize sensorSize() const { return m_sensorSize; }
    SceneScale sceneScale() const { return m_scale; }
    const TemperatureFrame &temperatureFrame() const { return m_frame; }
    GraphicsTextItem *hoverText() const { return m_hoverText; }
    GraphicsSimpleTextItem *timeText() const { return m_timeText; }
    GraphicsPipItem *pipItem() const { return m_pipItem; }
    const GlobalMarkers &globalMarkers() const { return m_markers; }
    const GlobalAlarms &globalAlarms() const { return m_alarms; }
    const ToolRegistry &tools() const { return m_tools; }
    // Scratch frames of the CSV export, sensor width × height each.
    const QVector<float> &csvFrameBuffer() const { return m_csvFrame; }
    const QVector<float> &csvTurnedBuffer() const { return m_csvTurned; }
    // The context menu's entries for the current selection.
    toolgeometry::ContextMenuEntries contextMenuEntries() const
    {
        return toolgeometry::contextMenuEntries(m_selectedToolName);
    }

    // Tool lifecycle --------------------------------------------------------------------------
    // A point, line, rectangle or circle from points in scene units; index 0 or less takes the
    // lowest free one, a stored index follows the restored-index rule. True when created.
    bool createTempTool(int kind, const QPolygonF &polygon, const float &emissivity, int index);
    void createShieldRectTool(const QPolygonF &polygon, int index);
    // An outline from its polygons and frame in scene units.
    void createOutlineTool(const QList<QPolygonF> &polygons, const QRectF &frame, const QVector<bool> &matrix,
                           const float &emissivity, int index);
    void createDoodleItem(const QPolygonF &points, const QColor &color);
    void removeLastDoodle();
    void clearDoodles();
    void clearAllTempTools();
    void clearAllToolsAndDoodles();
    void resetScene();
    QString selectedToolName() const { return m_selectedToolName; }
    void selectToolByName(const QString &name);
    void deleteSelectedTool(const QString &name);
    void setDiffMode(bool on);
    bool isDiffMode() const { return m_diffMode; }
    void setAllToolsEmissivity(float emissivity);
    float emissivity() const { return m_emissivity; }
    void setDrawEnabled(bool on);
    bool isDrawEnabled() const { return m_drawEnabled; }
    void setDrawType(int type);
    void setDoodleColor(const QColor &color);
    void setValueLabelsVisible(bool visible);
    void setToolsVisible(bool visible);
    int tempToolCount() const { return m_tools.toolCount(); }
    int shieldCount() const { return int(m_tools.entries(ToolShield).size()); }
    const std::vector<GraphicsPolygonItem *> &doodles() const { return m_doodles; }
    DrawWidget *drawWidget() const { return m_overlay; }

    // Geometry, requests and records ----------------------------------------------------------
    void allTempToolInfos(QVector<SendTempToolInfo> &out) const;
    void tempToolInfosByNames(QVector<SendTempToolInfo> &out, const QStringList &names) const;
    void collectTempToolInfos(QList<TempToolSaveInfo> &out) const;
    void collectDoodles(QList<DoodleSaveInfo> &out) const;
    void collectPresetRecords(QList<ToolPresetRecord> &records) const;
    void storePreset1() { collectPresetRecords(m_preset1); }
    void storePreset2() { collectPresetRecords(m_preset2); }
    // Preset list 1 for n = 1, list 2 for any other n.
    QList<ToolPresetRecord> &presetToolInfos(int n) { return n == 1 ? m_preset1 : m_preset2; }
    // An empty list changes nothing.
    void setPresetToolInfos(const QList<ToolPresetRecord> &records, int n);
    void applyPreset1() { applyPresetList(m_preset1); }
    void applyPreset2() { applyPresetList(m_preset2); }
    // Removes every tool, emits clearToolSignal and creates the tools of the list under their
    // stored indices; emissivity -1 stands for the view's.
    void applyPresetList(const QList<ToolPresetRecord> &records);

    // Results, markers and alarms -------------------------------------------------------------
    // Positions in frame pixels.
    void placeGlobalMarkers(int maxX, int maxY, int minX, int minY, int centreX, int centreY);
    void updateGlobalMarkers(int maxX, int maxY, int minX, int minY, int centreX, int centreY, double maxTemp,
                             double minTemp, double centreTemp);
    // By mark code: 0 centre, 1 maximum, 2 minimum, 3 the value texts.
    void setMarkOpenState(int markType, bool open);
    void updateSmartMeters(const QVector<SmartMeterJson> &readings);
    QVector<SmartMeterJson> smartMeterData() const;
    void relabelAll();

    // Transforms and zoom ---------------------------------------------------------------------
    // Mirror what the user sees, whatever the turn; the labels follow.
    void flipHorizontal();
    void flipVertical();
    // Identity, code 0; the zoom scale factors stay.
    void resetTransform();
    // A saved transform; a transform whose signs name no orientation keeps the previous code.
    void setImageTransform(const QTransform &transform);
    int orientationCode() const { return m_orientationCode; }
    // The sign matrix of the stored orientation (entries 1, -1 or 0, no translation).
    QTransform orientationTransform() const;
    // Where the image lies in the viewport, as toChangeBgPos tells it.
    QRect shownImageRect() const;
    // Live pictures: the viewport is drawn once per picture, with what changed on the scene since the
    // picture before; temperature frames that come with no picture between them draw it themselves.
    void setRepaintPerPicture(bool on);
    // The same; *isIdentity tells whether the stored entries are exactly (1, 0, 0, 1).
    QTransform viewTransform(bool *isIdentity) const;
    // Fit scale; the flip signs of the current transform are kept.
    void setScale(double sx, double sy);
    void setZoomEnabled(bool enabled) { m_transformer.setZoomEnabled(enabled); }
    bool isZoomEnabled() const { return m_transformer.isZoomEnabled(); }
    // The zoom scale factors, signed by the flips.
    double scaleX() const { return m_transformer.scaleX(); }
    double scaleY() const { return m_transformer.scaleY(); }

    // CSV export ------------------------------------------------------------------------------
    // Asks for the file name of an export; an empty name cancels. The default opens the save dialog.
    using SaveFileNameProvider = std::function<QString(QWidget *parent)>;
    void setSaveFileNameProvider(SaveFileNameProvider provider) { m_saveFileName = std::move(provider); }
    // The save dialog starts in the album folder of these settings.
    void setFolderSettings(FolderSettings folders) { m_folders = folders; }

public slots:
    void setBgImg(const QImage &img);
    // A picture shown behind the canvas by another widget (the OpenGL view): the canvas is drawn with it.
    void pictureShown();
    // Analysis page: the new frame, and the global marker values read from it. A null handle is
    // ignored. The view keeps the handle until the next one.
    void setTemperature(const TemperatureFrame &frame);
    // Live page: the new frame, the time text unless frozen and the hover value.
    void setRtTemperature(const TemperatureFrame &frame, bool isFreeze, const QDateTime &dateTime);
    // Milliseconds since 1970; the time text shows it in universal time.
    void setTimeStamp(qlonglong timeStamp);
    void setIsOpenMouseTracking(bool isOpen);
    void setTempUnitType(TempUnitType type);
    void setRealTempRange(double minRealRangeTempValue, double maxRealRangeTempValue);

    // A finished stroke of the drawing overlay, in overlay coordinates.
    void addTempToolView(int type, const QPolygonF &polygon, const QColor &color);
    // A smart-outline result in frame pixels.
    void toCreateZNMBTool(const QList<QPolygonF> &pointsList, const QRectF &boundingRect,
                          const QVector<bool> &isContineMatrix);
    void delCurSelectTempTool();
    void toolEmsParamValueChanged(const QString &toolName, double ems);
    void toolTempAlarmStateChanged(const QString &toolName, int alermType, bool enable);
    void toolTempAlarmValueChanged(const QString &toolName, int alermType, double value);
    void delPipToolRectChange(const QString &, const QPolygonF &polygon)
    {
        emit pipRectPosChanged(polygon.boundingRect());
    }
    void delPipToolMovePress(const QString &) { emit toSavePipOpt(pipRect()); }
    void deltempToolMovePress(const QString &toolName);
    void delTempToolRectChange(const QString &toolName, const QPolygonF &polygon);
    void recalculateTempTools();
    // One zoom step about a viewport point.
    void scaleThis(bool isAmplify, const QPoint &mousePos);
    // The selected line's samples as one row, an area tool's as a grid, or with nothing selected the
    // whole frame in the orientation on screen with shielded pixels as nan.
    void exportTempToolCsv();

    void delComputedResult(int toolType, int toolIndex, const QPoint &minPos, const QPoint &maxPos, float max,
                           float min, float avg, const QVector<STempDataStruct> &toolTempDatas, qlonglong timestamp);
    void delAllTempsReady(const QVector<SendTempToolResult> &allToolInfoResults, float ems);
    void updateAlertUi(double min, double max) { m_alarms.check(min, max); }
    void updateLAlertFlag(bool flag) { m_alarms.setEnabled(globalalarm::Low, flag); }
    void updateHAlertFlag(bool flag) { m_alarms.setEnabled(globalalarm::High, flag); }
    void updateSectAlertFlag(bool flag) { m_alarms.setEnabled(globalalarm::Interval, flag); }
    void updateLAlertValue(double value) { m_alarms.settings().low = value; }
    void updateHAlertValue(double value) { m_alarms.settings().high = value; }
    void updateSectValue(double lvalue, double hvalue)
    {
        m_alarms.settings().lower = lvalue;
        m_alarms.settings().upper = hvalue;
    }

signals:
    void toChangeBgPos(QRect targetRect, QRect imgRect);
    void sendMousePos(QPoint point);
    void transformUpdate(QTransform transform);
    void updateComplexTempToolDatas(TempToolAllInfo tempToolInfo, qlonglong timestamp);
    void currentSelectTempTool(QString toolName, float ems);
    void currentSelectTempAlertInfo(QString toolName, AlertDataItem alertDataItem);
    void sendTemperature(SendTempToolInfo toolInfo);
    void allTemperatureCalculate(QVector<SendTempToolInfo> toolInfos, qlonglong timestamp);
    void sendShieldRect(QString name, QRect polygon);
    // A smart-outline stroke in frame pixels.
    void sendPointsForZNMBCompute(QPolygonF points);
    void createToolSuccessFlag(bool isSuccess);
    void deleteTemperatureToolSuccess(QString toolName);
    void clearToolSignal();
    void sendDiffToolNames(QString diffNameA, QString diffNameB);
    void pipRectPosChanged(QRectF rect);
    void toSaveTempToolOpt(QString toolName, QPolygonF &polygon);
    void toSavePipOpt(QRectF rect);
    // A message for the page's toast.
    void sendTip(const QString &message);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override { QGraphicsView::contextMenuEvent(event); }
    void changeEvent(QEvent *event) override;
    void drawBackground(QPainter *painter, const QRectF &rect) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void retranslate();
    void showContextMenu();
    void syncOverlay();
    // After an orientation change: the code, every label and tag, the time text, the signals.
    void relayoutAfterTransform();
    QString askSaveFileName();
    void updateOverlayImageRect();
    void onSceneRectChanged(const QRectF &rect);
    void onSelectionChanged();
    void removeAllTools()
    {
        m_tools.clear();
        m_selectedToolName.clear();
    }
    void updateHoverText(const QPointF &scenePoint);
    ToolBuildContext buildContext() const;
    ToolLabelContext labelContext() const;
    void connectTool(ToolEntry &entry);
    void sendToolRequest(const ToolEntry &entry);
    void showResult(ToolEntry &entry, const ToolResult &result);
    QString formatTemperature(double celsius) const;

    DrawWidget *m_overlay = nullptr; // child widget
    QGraphicsScene *m_scene = nullptr; // child object
    ScaledBackground m_background;
    QRectF m_imageRect { 0, 0, 0, 0 };
    QRectF m_overlayBounds { 0, 0, 0, 0 };
    QSize m_sensorSize;
    SceneScale m_scale;
    QPoint m_hoverPixel { 0, 0 };
    GraphicsTextItem *m_hoverText = nullptr;
    GraphicsSimpleTextItem *m_timeText = nullptr;
    GraphicsSmartMeterItem *m_smartMeter = nullptr;
    GraphicsPipItem *m_pipItem = nullptr;
    qlonglong m_timeStamp = -1;
    int m_toolLimit = 0;
    QMenu *m_menu = nullptr;
    QAction *m_deleteAction = nullptr;
    QAction *m_exportAction = nullptr;
    float m_emissivity = 0.95f;
    float m_selectedEmissivity = 0.95f;
    bool m_focusAdjustMode = false;
    TempUnitType m_unit = TempUnitCelsius;
    int m_orientationCode = 0;
    ViewTransformer m_transformer { *this, 8.0 };
    SaveFileNameProvider m_saveFileName;
    std::optional<FolderSettings> m_folders;
    QColor m_toolColor { 255, 255, 255, 255 };
    bool m_pressedOnSelection = false;
    TemperatureFrame m_frame;
    QString m_selectedToolName;
    double m_rangeMin = std::numeric_limits<double>::lowest();
    double m_rangeMax = std::numeric_limits<double>::max();
    bool m_hoverReadoutOn = false;
    bool m_repaintPerPicture = false;
    bool m_pictureSinceTemperature = false;
    QVector<float> m_csvFrame;
    QVector<float> m_csvTurned;

    ToolRegistry m_tools;
    std::vector<GraphicsPolygonItem *> m_doodles; // owned by the scene
    bool m_diffMode = false;
    CompareList m_compareList;
    bool m_drawEnabled = false;
    QList<ToolPresetRecord> m_preset1;
    QList<ToolPresetRecord> m_preset2;

    GlobalMarkers m_markers;
    GlobalAlarms m_alarms;
};
