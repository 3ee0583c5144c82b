#pragma once

// The widget at the centre of the live page (GUI thread). It owns the live worker and its thread and
// the live parameter record it shares with the worker, takes every preview (Y8) and raw (Y16) frame
// from the device links, keeps at most two waiting of each kind and hands one on only while the
// worker is idle, composes the worker's coloured image with the latest visible image by image mode
// and shows it on the infrared canvas; the side panels change the image through its slots.
// Its image modes (RtViewModes), its photos (RtPhotoCapture) and its share of recordings
// (RtRecordCapture) are objects of their own that it owns, wires and forwards to.
//
// Frames pass the connection's sensor gate (RtSensorGate): a camera without a registry row (family
// A) has its sensor size from its first complete frame, and the view, the record, the worker and the
// canvas are reset with it before that frame goes on; frames of the wrong size are dropped, counted
// and written to the debug log with the reason. What the connection lacks for a picture (its size,
// parameter files, calibration, a stream) is told once per connection through sendTip. The latest
// capture snapshot of the worker is kept for photos and frame records. What the worker sends for an
// ended connection, or before it took the reset of a new one, is dropped.

#include "base/colorpaletteunit.h"
#include "base/settingsviews.h"
#include "base/temptooltypes.h"
#include "base/workerthread.h"
#include "realtime/frameintakequeue.h"
#include "realtime/rtanalysisimginfo.h"
#include "realtime/rtcapturesnapshot.h"
#include "realtime/rtdisplaycomposer.h"
#include "realtime/rtpicturecheck.h"
#include "realtime/rtsensorgate.h"
#include "realtime/rtviewstate.h"

#include <QDateTime>
#include <QImage>
#include <QMap>
#include <QPoint>
#include <QRect>
#include <QSet>
#include <QVariant>
#include <QWidget>

#include <atomic>
#include <functional>
#include <memory>

struct AnalysisWidgetForm;
class GraphicsView;
class QLabel;
class QPushButton;
class QTimer;
class RtAnalysisThread;
class RtPhotoCapture;
class RtRecordCapture;
class RtViewModes;
struct SaveKtrFileData;
class ToolOperations;
class ShowPhotoLabel;
class TexCoordGLWidget;
class ToolPresetDb;
class TransparencyWidget;
class VImgGraphicsView;

class RtAnalysisView final : public QWidget {
    Q_OBJECT

public:
    // The sensor size of a device type; irSize by default. An empty size leaves a family A camera's
    // size to its frames.
    using SensorSizeLookup = std::function<QSize(int devType)>;

    // presets: the store of the tool presets, ToolPresetDb::instance() when null; not owned.
    explicit RtAnalysisView(QWidget *parent = nullptr, ToolPresetDb *presets = nullptr);
    ~RtAnalysisView() override;

    // The live record; the page reads and writes it on the GUI thread.
    RtAnalysisImgInfo *imgInfo() { return &m_imgInfo; }
    RtAnalysisThread *worker() const { return m_worker; }
    GraphicsView *irView() const { return m_irView; }
    VImgGraphicsView *visView() const { return m_visView; }
    ShowPhotoLabel *photoLabel() const { return m_photoLabel; }
    QLabel *fpsLabel() const { return m_fpsLabel; }
    void setSensorSizeLookup(SensorSizeLookup lookup) { m_sensorSize = std::move(lookup); }
    void setAlignFunctions(RtAlignFunctions functions) { m_state.align = std::move(functions); }
    // The marks read when a device is set up (date and time) and at each photo (colour bar), and the
    // OpenGL probe read at the first show; no mark is drawn and no OpenGL used until the page hands them.
    void setImageSettings(ImageSettings settings) { m_state.imageSettings = settings; }

    const FrameIntakeQueue<QByteArray> &y8Queue() const { return m_y8Queue; }
    const FrameIntakeQueue<Y16QueueEntry> &y16Queue() const { return m_y16Queue; }
    // Frames dropped for their size.
    int droppedFrameCount() const { return m_droppedFrames; }
    // The connection's sensor size; invalid until a family A camera's first complete frame.
    QSize sensorSize() const { return m_gate.sensor(); }
    // Tells the user, once per connection, what the picture still lacks; nothing when it lacks
    // nothing. For the connection's wait after it was set up.
    void checkPicture();
    // Why no photo can be taken now; empty when nothing is missing.
    QString photoBlocker() const;
    QByteArray saveY8Data() const { return m_state.saveY8; }
    // Of the latest converted temperature frame.
    const RtCaptureSnapshot &captureSnapshot() const { return m_state.captureSnapshot; }
    const ImgTempParameterJson &imgTempParameterJson() const { return m_state.imgTempParameterJson; }
    const SaveTempAdjustParam &tempAdjustParam() const { return m_state.tempAdjustParam; }
    QDateTime photoTime() const { return m_state.photoTime; }
    QRect visCropRect() const { return m_state.visCropRect; }
    QRect pipRect() const { return m_state.pipRect; }
    int tempUnit() const { return m_state.tempUnit; }
    bool isStopRevVimg() const;

    // Resets the view, the record and the worker for a connected camera: the picture is empty, and
    // the worker's results are drawn again only once it has taken the reset.
    void setDevice(int devType, const QString &irPropertiesDir);
    // The connection ended: its picture goes, and its frames and results that come later are dropped
    // until the next setDevice.
    void endConnection();

    // Tool-bar operations (TemperatureToolOptId) and their cancellations.
    void temperatureToolOpt(int optId, bool isOpenExtend);
    void cancelToolOpt();
    void cancelDiffOpt();
    void cancelToolOptEx(bool keepDiff);
    void setTempUnitType(int unit);
    void emitSetLensAndTempGearManual(int devType, int lensType, int tempGear, const QString &dir);
    void emitLensCompensation(const QVector<float> &lensGray);

    // Image modes, alignment, freeze, focus point, fitting and screen projection (GUI thread).
    void imgModelChange(int imgModel);
    void applyImgModel(int mode);
    void setVexoAutoAdjustFlag(bool isStart);
    void handleSendVexoParam(int left, int top);
    void delEnableFreezeFlag(bool isChecked, bool isNotStopVimg);
    void delFocusAdjust(bool isCheck);
    void delFitScreen();
    void setFullScreenMode(bool on);
    void showExitFullScreenBtn(bool show);
    void transformTypeChanged(int type);
    void delDoodleOptChange(int optId);
    QTimer *focusTimer() const;
    QPushButton *exitFullScreenBtn() const { return m_exitFullScreenBtn; }
    TransparencyWidget *transparencyWidget() const { return m_transparencyWidget; }
    QWidget *irPane() const;
    QWidget *visPane() const;

    // Recorder and conversion support. Zooming of the shown canvas stays locked until restoreZoom().
    void shownImageSize(int *width, int *height);
    void restoreZoom();
    // The latest visible image as the recorder's planes; false (nothing written) without a visible
    // image of exactly width × height or for an odd size.
    bool visToNv12(int width, int height, uchar *y, uchar *chromaFirst, uchar *chromaSecond);
    bool visToI420(int width, int height, uchar *y, uchar *u, uchar *v);
    // One recorded frame composed by image mode with a visible image, unscaled and unaligned.
    QImage composeDisplayFrame(const QImage &irImage, const QImage &visImage) const;
    // The frame's Y8 plane and both records from the latest capture snapshot; nothing at all before
    // the first preview and the first temperature frame.
    void buildFrameRecord(uchar *y8Plane, QByteArray &tempRecord, QByteArray &jsonRecord);
    // What the view shows over width × height from the shown canvas's top-left corner, as I420.
    void grabDisplayFrame(int width, int height, uchar *y, uchar *u, uchar *v);
    // The radiometric photo of what the view shows, written whole to path (an earlier file stays
    // when the write fails); false before the first preview and temperature frame or on failure.
    bool savePhoto(const QString &path, const QStringList &diffNames, const QMap<int, ColorPaletteUnit> &customPalettes,
                   const QString &remarks);
    // The finished recording under basePath converted into "<basePath>.ktr": the view's state is taken
    // now, the conversion runs on the global thread pool while a local event loop keeps the GUI
    // thread going. Its RtRecordConvertResult; 6 at once without a recording family.
    int convertRecordToKtr(const QString &basePath, const QMap<int, ColorPaletteUnit> &customPalettes,
                           const SaveKtrFileData &recordData);
    // Time source of the frame records and photos; QDateTime::currentDateTime by default.
    void setClock(std::function<QDateTime()> clock) { m_state.clock = std::move(clock); }

public slots:
    // Intake from the device links.
    void delSendIrY8Data(const QByteArray &irY8Data);
    void delSendIrY16Data(const QByteArray &irY16Data, float boardTemp, float realFPATemp);
    // The worker's coloured image, composed and shown.
    void setImageDisplay(const QImage &irImg);
    void delSendSaveY8ByteArray(const QByteArray &y8);
    // The visible-light stream.
    void getVImg(const QImage &vImg);
    void delToStopRevVimg();
    void savePhotoTime(const QDateTime &time);
    void setIsEnableFpsCount(bool enable);
    void showFps(int y8Fps, int tempFps);

    // Image adjustment and palette.
    void brightnessValueChanged(int value);
    void ratioValueChanged(int value);
    void sharpnessValueChanged(int value);
    void colorScaleSeekValueChanged(int isoModeIndex, double seekDown, double seekUp);
    void flipColorPaletteStateChanged(bool isFlip);
    void delColorPaletteIdChanged(int colorPaletteId);
    // Measurement parameters by IrParamType code 0 to 6; other codes are ignored.
    void delIrSettingParamValueChanged(int paramType, double value);
    void delSendMarkOpenState(int markType, bool isOpen);
    void temperatureAlarmStateChanged(int alermType, bool enable);
    void temperatureAlarmValueChanged(int alermType, double value, double value2);
    void updateGlobalTemps(QPoint gMaxTempPos, QPoint gMinTempPos, double gMaxTemp, double gMinTemp, double gCenterTemp,
                           double gAvgTemp);

    // Device data.
    void delSendDevSn(int devType, const QString &sn);
    void delSendSmartMeter(const QVariant &jsonVariant);
    void delSendLensType(int devType, int type);
    void delSaveRealFPA(float boardTemp, float realFPATemp);
    void delSaveQvoKeATempParam(const ImgTempParameterJson &imgTempParameterJson, int lensType, int tempType);
    void delSaveQvoKgXTempParam(const SaveTempAdjustParam &tempAdjustParam, int lensType, int tempType);
    void delCreateToolSuccess(bool isSuccess);

    // Transparency slider, picture-in-picture frame and focus point.
    void fuseValueChanged(int value);
    void pipGeoUpdate(const QRectF &pipGeo);
    void delSendMousePos(QPoint point);

signals:
    void sendDisplayImg(const QImage &displayImg);
    void sendIrY8Data(const QByteArray &irY8Data);
    void sendIrTempY16Data(const QByteArray &irTempY16Data, float boardTemp, float realFPATemp);
    void clearTemperatureToolCheckState();
    void sendTip(const QString &message);
    void sendLensType(int devType, int type);
    void sendLensCompensationData(const QVector<float> &newLensGray);
    void toSetLensAndTempGearManual(int devType, int lensType, int tempGear, const QString &irPropertiesDir);
    void sendTempType(int devType, int type);
    void sendRtTempParam(const QVariant &jsonVariant);
    void toChangeOpenSRState(bool isCheck);
    void setIsOpenIrEdgeAndTWB(bool newIrEdge, bool newIsOpenTWB);
    void customColorPaletteImgChange(int colorPaletteId, const QImage &img);
    void mouseTrackingOpenStateChange(bool isOpen);
    void sendFocusAdjustPoint(QPoint pint);
    void sendIsoMaxMinTemp(double maxIsoTemp, double minIsoTemp);
    void sendGlobalTemps(double gMaxTemp, double gMinTemp, double gCenterTemp, double gAvgTemp);
    void toChangeRealTempRange(double minRealRangeTemp, double maxRealRangeTemp);
    void toChangeTempRange(double minRangeTemp, double maxRangeTemp);
    void exitFullScreenSignal();
    void photoOver();
    void updateToolInfoWidget(const TempToolAllInfo &tempToolInfo, qlonglong timestamp);
    void currentSelectTempTool(const QString &toolName, float ems);
    void currentSelectTempAlertInfo(const QString &toolName, const AlertDataItem &alertDataItem);
    void sendDiffToolNames(const QString &diffNameA, const QString &diffNameB);
    void deleteTemperatureToolSuccess(const QString &toolName);
    void clearToolSignal();
    // To the canvas: a tool's emissivity and alarm changed on the panels.
    void toolEmsParamValueChanged(const QString &toolName, double value);
    void toolTempAlarmValueChanged(const QString &toolName, int alermType, double value);
    void toolTempAlarmStateChanged(const QString &toolName, int alermType, bool enable);
    // The worker's device reset, queued into its thread between two frames.
    void resetWorkerForDevice(const QSize &sensorSize, const QString &irPropertiesDir);
    // The sensor size taken from the connection's first frame, queued to the worker before that frame.
    void sensorSizeForWorker(const QSize &sensorSize);

protected:
    void showEvent(QShowEvent *event) override;

private:
    // The OpenGL widget takes the picture over from the canvas, when OpenGL is supported.
    void attachGlWidget();
    void createParts(ToolPresetDb *presets);
    void connectParts();
    void connectWorker();
    // True when the frame of that kind and size goes on to the queues.
    bool admitFrame(RtSensorGate::FrameKind kind, qint64 bytes);
    void adoptSensor(const QSize &sensor);
    // The scene size of the connection's sensor (sceneSizeOfSensor).
    QSize imageDisplaySize() const;
    void endPicture();
    // The infrared picture and the visible one.
    void endPictures();
    // False while the connection has ended or the worker has not yet taken a device reset.
    bool acceptsResults() const { return !m_connectionEnded && m_pendingWorkerResets == 0; }
    void tellOnce(NoPictureCause cause, const QString &detail = QString());
    void tempParamsNotLoaded(const QString &fileNames);
    void storeCaptureSnapshot(const RtCaptureSnapshot &snapshot);
    // Emits the range signals of the record's current gear.
    void emitRealTempRange();

    AnalysisWidgetForm *m_ui = nullptr;
    RtAnalysisThread *m_worker = nullptr;
    WorkerThread m_workerThread;
    // Added at the first show; null before and without OpenGL support.
    TexCoordGLWidget *m_glWidget = nullptr;
    bool m_glChecked = false;
    QMetaObject::Connection m_displayOnCanvas;
    GraphicsView *m_irView = nullptr;
    VImgGraphicsView *m_visView = nullptr;
    ShowPhotoLabel *m_photoLabel = nullptr;
    QPushButton *m_exitFullScreenBtn = nullptr;
    TransparencyWidget *m_transparencyWidget = nullptr;
    ToolOperations *m_toolActions = nullptr;
    RtAnalysisImgInfo m_imgInfo;
    RtViewState m_state;
    RtViewModes *m_modes = nullptr;
    std::unique_ptr<RtPhotoCapture> m_photo;
    std::unique_ptr<RtRecordCapture> m_record;
    QTimer *m_fpsTimer = nullptr;
    QLabel *m_fpsLabel = nullptr;
    FrameIntakeQueue<QByteArray> m_y8Queue;
    FrameIntakeQueue<Y16QueueEntry> m_y16Queue;
    int m_droppedFrames = 0;
    RtSensorGate m_gate;
    bool m_connectionEnded = false;
    int m_pendingWorkerResets = 0; // device resets sent to the worker and not yet taken
    RtPictureTally m_tally;
    QSet<int> m_toldCauses; // NoPictureCause values told in this connection
    SensorSizeLookup m_sensorSize;
};
