/*
 * Runs the live infrared view on the GUI thread and leaves frame processing to a worker on a
 * second thread. Raw preview and temperature frames pass a size gate and a queue, go to the worker
 * as signals, and come back as pictures, temperatures and capture data. Pictures are composed here
 * and shown on the canvas or, once attached, on an OpenGL widget. Settings go into an info record
 * to which the worker holds a pointer. Setting a device resets the gate, that record, the worker
 * and the canvas together, while modes, photos and recordings are left to helpers sharing the same
 * state.
 */
#include "realtime/rtanalysisview.h"

#include "base/devicefamily.h"
#include "base/toolpresetdb.h"
#include "colorpalette/rtalignalgorithmobj.h"
#include "graphics/graphicsview.h"
#include "graphics/texcoordglwidget.h"
#include "graphics/vimggraphicsview.h"
#include "measurecore/imagecomposer.h"
#include "measurepanels/analysiswidgetform.h"
#include "measurepanels/imageviewparts.h"
#include "measurepanels/tooloperations.h"
#include "measurepanels/transparencywidget.h"
#include "realtime/realtimelog.h"
#include "realtime/rtanalysisthread.h"
#include "realtime/rtphotocapture.h"
#include "realtime/rtphotodocument.h"
#include "realtime/rtrecordcapture.h"
#include "realtime/rtviewmodes.h"
#include "realtime/showphotolabel.h"
#include "records/smartmeterjson.h"

#include <QJsonArray>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <utility>

// Builds the worker first, then the parts that keep a pointer to it, then the connections, and
// starts the thread last. The sensor size lookup is held as a function pointer, which setDevice
// calls for the size of a device type.
RtAnalysisView::RtAnalysisView(QWidget *parent, ToolPresetDb *presets)
    : QWidget(parent)
    , m_ui(new AnalysisWidgetForm)
    , m_sensorSize(&irSize)
{
    m_state.align = liveAlignFunctions();
    // Signals between the GUI and worker threads are queued, and Qt can only queue argument types
    // it knows by name. The registrations therefore come before any connection is made.
    registerTempToolMetaTypes();
    qRegisterMetaType<SaveTempAdjustParam>("SaveTempAdjustParam");
    qRegisterMetaType<ImgTempParameterJson>("ImgTempParameterJson");
    qRegisterMetaType<RtCaptureSnapshot>("RtCaptureSnapshot");
    m_ui->setupUi(this);
    setWindowTitle(QStringLiteral("Form"));
    // The worker gets no parent because Qt refuses to move an object that has one to another
    // thread. The destructor deletes it for the same reason.
    m_worker = new RtAnalysisThread(&m_imgInfo);
    m_worker->moveToThread(&m_workerThread);
    // A null preset database falls back to the shared instance, so the parts get a valid pointer
    // either way.
    createParts(presets ? presets : &ToolPresetDb::instance());
    // The image view keeps its picture as RGB32; the GPU view scales what it gets (attachGlWidget).
    m_worker->setShownFormat(QImage::Format_RGB32);
    // Both connection steps run before the thread starts, so no result of the worker can go out
    // before someone listens.
    connectParts();
    connectWorker();
    m_workerThread.start(QThread::InheritPriority);
}

// Teardown runs in a fixed order: cut the signals to the worker, stop its thread, then delete the
// worker and the form. Deleting the worker while its thread still ran could destroy it in the
// middle of a slot.
RtAnalysisView::~RtAnalysisView()
{
    // The canvas and the view stop sending to the worker here, on the GUI thread, so that the
    // worker's teardown on its own thread touches none of them.
    disconnect(m_irView, nullptr, m_worker, nullptr);
    disconnect(this, nullptr, m_worker, nullptr);
    m_workerThread.stop();
    // Once its thread has ended the worker goes here, before the views it is connected to.
    delete m_worker;
    delete m_ui;
}

void RtAnalysisView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The OpenGL widget is tried once, at the first show. The flag is set before the attempt, so a
    // nested show event cannot start a second one, and a failed attempt is not repeated.
    if (!m_glChecked) {
        m_glChecked = true;
        attachGlWidget();
    }
}

// Moves the display from the canvas to an OpenGL widget. If no widget is created, the method
// leaves early and the canvas connection and the RGB32 format stay as the constructor set them.
void RtAnalysisView::attachGlWidget()
{
    m_glWidget = addGlWidget(*m_ui, m_state.imageSettings && m_state.imageSettings->isSupportGpu());
    if (!m_glWidget)
        return;
    m_photo->setGlWidget(m_glWidget);
    // From here on sendDisplayImg no longer reaches setBgImg. The canvas picture is cleared right
    // after, as it would otherwise stay at the last frame it was given.
    disconnect(m_displayOnCanvas);
    m_irView->setBgImg(QImage());
    m_worker->setShownFormat(QImage::Format_RGB888);
    connect(this, &RtAnalysisView::sendDisplayImg, m_glWidget, &TexCoordGLWidget::setImg);
    // The canvas no longer receives the picture as its background, but it is still told of each
    // one through pictureShown.
    connect(this, &RtAnalysisView::sendDisplayImg, m_irView, &GraphicsView::pictureShown);
    connect(m_irView, &GraphicsView::toChangeBgPos, m_glWidget, &TexCoordGLWidget::toChangeBgPos);
    connect(m_irView, &GraphicsView::transformUpdate, m_glWidget, &TexCoordGLWidget::transformUpdate);
    // The connection above carries later changes only, so the orientation the canvas already has
    // is handed over once by hand.
    m_glWidget->transformUpdate(m_irView->orientationTransform());
    // The canvas placed its image before this widget listened: it starts where the image already is.
    m_glWidget->setGeometry(m_irView->shownImageRect());
}

// Builds the helpers in the order of their needs: the canvas first, then the tool actions that
// work on it, then the modes that take both, and the photo part before the record part that calls
// it.
void RtAnalysisView::createParts(ToolPresetDb *presets)
{
    const ImageViewParts parts = buildImageViewParts(this, *m_ui);
    m_irView = parts.irView;
    // One repaint per camera frame: the temperature overlays are drawn with the picture.
    m_irView->setRepaintPerPicture(true);
    m_visView = parts.visView;
    m_photoLabel = new ShowPhotoLabel(this);
    m_exitFullScreenBtn = parts.exitFullScreenBtn;
    m_transparencyWidget = parts.transparencyWidget;
    // The tool actions reach the current tool through these callbacks instead of a copy, so they
    // and the worker's info record cannot disagree about which operation is active.
    ToolOperationState toolState;
    toolState.operation = [this] { return m_imgInfo.toolOptId.load(); };
    toolState.setOperation = [this](int optId) { m_imgInfo.toolOptId = optId; };
    toolState.devType = [this] { return m_imgInfo.devType.load(); };
    toolState.forgetTools = [this] { m_imgInfo.clearTempTools(); };
    toolState.cancelAfterDelete = true;
    m_toolActions = new ToolOperations(m_irView, presets, std::move(toolState), this);
    // The size is passed as a function because it is not known yet: it depends on the device type
    // and on the sensor size the gate holds, which may arrive with the first frame.
    const auto displaySize = [this] { return imageDisplaySize(); };

    RtViewModesParts modes;
    modes.view = this;
    modes.irPane = m_ui->irImgWidget;
    modes.visPane = m_ui->vImgWidget;
    modes.irView = m_irView;
    modes.visView = m_visView;
    modes.transparencyWidget = m_transparencyWidget;
    modes.exitFullScreenBtn = m_exitFullScreenBtn;
    modes.toolActions = m_toolActions;
    modes.worker = m_worker;
    modes.imgInfo = &m_imgInfo;
    // Modes, photos and recordings get the address of the same m_state, so a value stored by a
    // slot of this class is seen by them without further signals.
    modes.state = &m_state;
    modes.displaySize = displaySize;
    m_modes = new RtViewModes(std::move(modes), this);

    RtPhotoCaptureParts photo;
    photo.view = this;
    photo.irView = m_irView;
    photo.photoLabel = m_photoLabel;
    photo.worker = m_worker;
    photo.imgInfo = &m_imgInfo;
    photo.state = &m_state;
    photo.displaySize = displaySize;
    m_photo = std::make_unique<RtPhotoCapture>(std::move(photo));

    RtRecordCaptureParts record;
    record.irPane = m_ui->irImgWidget;
    record.visPane = m_ui->vImgWidget;
    record.irView = m_irView;
    record.visView = m_visView;
    record.worker = m_worker;
    record.imgInfo = &m_imgInfo;
    record.state = &m_state;
    // The record part takes its photo state from the photo part. The lambda holds a raw pointer,
    // so m_photo must not be replaced while m_record can still call it.
    record.photoState = [photoCapture = m_photo.get()](const QStringList &diffNames,
                                                       const QMap<int, ColorPaletteUnit> &customPalettes,
                                                       const QString &remarks, const QDateTime &time) {
        return photoCapture->photoState(diffNames, customPalettes, remarks, time);
    };
    m_record = std::make_unique<RtRecordCapture>(std::move(record));
}

// Connects the parts that live on the GUI thread. Many connections join signal to signal, so the
// owner of this view needs to know this class only and not the canvas or the tool actions.
void RtAnalysisView::connectParts()
{
    connect(m_transparencyWidget, &TransparencyWidget::fuseValueChanged, this, &RtAnalysisView::fuseValueChanged);
    connect(m_modes, &RtViewModes::focusPoint, this, &RtAnalysisView::sendFocusAdjustPoint);
    connect(m_exitFullScreenBtn, &QPushButton::clicked, this, &RtAnalysisView::exitFullScreenSignal);
    connect(m_toolActions, &ToolOperations::sendTip, this, &RtAnalysisView::sendTip);
    connect(m_toolActions, &ToolOperations::clearTemperatureToolCheckState, this,
            &RtAnalysisView::clearTemperatureToolCheckState);
    // The canvas shows the picture until the OpenGL widget takes it over (attachGlWidget).
    m_displayOnCanvas = connect(this, &RtAnalysisView::sendDisplayImg, m_irView, &GraphicsView::setBgImg);
    connect(m_irView, &GraphicsView::pipRectPosChanged, this, &RtAnalysisView::pipGeoUpdate);
    connect(m_irView, &GraphicsView::sendTip, this, &RtAnalysisView::sendTip);
    connect(m_irView, &GraphicsView::createToolSuccessFlag, this, &RtAnalysisView::delCreateToolSuccess);
    // Both panes report the mouse to the same slot, which passes the point on to the modes.
    connect(m_irView, &GraphicsView::sendMousePos, this, &RtAnalysisView::delSendMousePos);
    connect(m_visView, &VImgGraphicsView::sendMousePos, this, &RtAnalysisView::delSendMousePos);
    connect(m_irView, &GraphicsView::updateComplexTempToolDatas, this, &RtAnalysisView::updateToolInfoWidget);
    connect(m_irView, &GraphicsView::currentSelectTempTool, this, &RtAnalysisView::currentSelectTempTool);
    connect(m_irView, &GraphicsView::currentSelectTempAlertInfo, this, &RtAnalysisView::currentSelectTempAlertInfo);
    connect(m_irView, &GraphicsView::sendDiffToolNames, this, &RtAnalysisView::sendDiffToolNames);
    connect(m_irView, &GraphicsView::deleteTemperatureToolSuccess, this, &RtAnalysisView::deleteTemperatureToolSuccess);
    connect(m_irView, &GraphicsView::clearToolSignal, this, &RtAnalysisView::clearToolSignal);
    connect(this, &RtAnalysisView::toolEmsParamValueChanged, m_irView, &GraphicsView::toolEmsParamValueChanged);
    connect(this, &RtAnalysisView::toolTempAlarmValueChanged, m_irView, &GraphicsView::toolTempAlarmValueChanged);
    connect(this, &RtAnalysisView::toolTempAlarmStateChanged, m_irView, &GraphicsView::toolTempAlarmStateChanged);
    // Custom palette images go straight into the shared info record, without a slot of the worker
    // in between.
    connect(this, &RtAnalysisView::customColorPaletteImgChange, this,
            [this](int id, const QImage &img) { m_imgInfo.setCustomPaletteImg(id, img); });
    connect(this, &RtAnalysisView::mouseTrackingOpenStateChange, m_irView, &GraphicsView::setIsOpenMouseTracking);
}

// Connects both directions between the view and the worker. As the worker lives on another thread,
// these calls are queued: an emit returns at once, and the slot runs later on the receiver's
// thread.
void RtAnalysisView::connectWorker()
{
    RtAnalysisThread *worker = m_worker;
    connect(worker, &RtAnalysisThread::updateIrImage, this, &RtAnalysisView::setImageDisplay);
    connect(m_irView, &GraphicsView::sendShieldRect, worker, &RtAnalysisThread::updateRedackShieldMatrix);
    connect(m_irView, &GraphicsView::sendTemperature, worker, &RtAnalysisThread::delSendTemperature);
    // The same two canvas signals are also passed outward in connectParts, so a deleted or cleared
    // tool is dropped by the worker and reported to the owner.
    connect(m_irView, &GraphicsView::deleteTemperatureToolSuccess, worker, &RtAnalysisThread::deleteTemperatureTool);
    connect(m_irView, &GraphicsView::clearToolSignal, worker, &RtAnalysisThread::delClearToolSignal);
    connect(m_irView, &GraphicsView::sendPointsForZNMBCompute, worker, &RtAnalysisThread::delSendPointsForZNMBCompute);
    // Results of an ended connection, or sent before the worker took the device reset, are dropped.
    connect(worker, &RtAnalysisThread::allTempsReady, this,
            [this](const QVector<SendTempToolResult> &results, float ems) {
                if (acceptsResults())
                    m_irView->delAllTempsReady(results, ems);
            });
    connect(worker, &RtAnalysisThread::updateTempData, this,
            [this](const TemperatureFrame &frame, bool isFreeze, const QDateTime &time) {
                if (acceptsResults())
                    m_irView->setRtTemperature(frame, isFreeze, time);
            });
    // Counterpart of the increment in setDevice. With this view as context the lambda runs on the
    // GUI thread, so the counter needs no lock. Two quick device changes raise it to 2, and it
    // takes two reports from the worker to bring it back to 0.
    connect(worker, &RtAnalysisThread::deviceResetTaken, this, [this] { --m_pendingWorkerResets; });
    connect(worker, &RtAnalysisThread::toCreateZNMBTool, m_irView, &GraphicsView::toCreateZNMBTool);
    connect(worker, &RtAnalysisThread::updateGlobalTemps, this, &RtAnalysisView::updateGlobalTemps);
    connect(worker, &RtAnalysisThread::toSaveRealFPA, this, &RtAnalysisView::delSaveRealFPA);
    connect(worker, &RtAnalysisThread::toSaveQvoKeATempParam, this, &RtAnalysisView::delSaveQvoKeATempParam);
    connect(worker, &RtAnalysisThread::toSaveQvoKgXTempParam, this, &RtAnalysisView::delSaveQvoKgXTempParam);
    connect(worker, &RtAnalysisThread::sendTip, this, &RtAnalysisView::sendTip);
    connect(worker, &RtAnalysisThread::sendSaveY8ByteArray, this, &RtAnalysisView::delSendSaveY8ByteArray);
    connect(worker, &RtAnalysisThread::toShowFps, this, &RtAnalysisView::showFps);
    connect(worker, &RtAnalysisThread::toStopRevVimg, this, &RtAnalysisView::delToStopRevVimg);
    // The time is stored before photoOver goes out, because Qt calls the receivers of a signal in
    // the order they were connected. Swapping these two lines would let listeners of photoOver
    // find the previous time in m_state.
    connect(worker, &RtAnalysisThread::toSavePhotoTime, this, &RtAnalysisView::savePhotoTime);
    connect(worker, &RtAnalysisThread::toSavePhotoTime, this, &RtAnalysisView::photoOver);
    connect(worker, &RtAnalysisThread::captureSnapshotReady, this, &RtAnalysisView::storeCaptureSnapshot);
    connect(worker, &RtAnalysisThread::tempParamsNotLoaded, this, &RtAnalysisView::tempParamsNotLoaded);
    connect(this, &RtAnalysisView::sendIrY8Data, worker, &RtAnalysisThread::delSendIrY8Data);
    connect(this, &RtAnalysisView::sendIrTempY16Data, worker, &RtAnalysisThread::delSendIrTempY16Data);
    connect(this, &RtAnalysisView::sendTempType, worker, &RtAnalysisThread::delSendTempType);
    connect(this, &RtAnalysisView::sendLensType, worker, &RtAnalysisThread::delSendLensType);
    connect(this, &RtAnalysisView::sendLensCompensationData, worker, &RtAnalysisThread::delSendLensCompensationData);
    connect(this, &RtAnalysisView::sendRtTempParam, worker, &RtAnalysisThread::delSendRtTempParam);
    connect(this, &RtAnalysisView::toSetLensAndTempGearManual, worker, &RtAnalysisThread::setLensAndTempGearManual);
    connect(this, &RtAnalysisView::toChangeOpenSRState, worker, &RtAnalysisThread::setIsOpenSuper);
    connect(this, &RtAnalysisView::setIsOpenIrEdgeAndTWB, worker, &RtAnalysisThread::setIsOpenIrEdgeAndTWB);
    connect(this, &RtAnalysisView::resetWorkerForDevice, worker, &RtAnalysisThread::resetForDevice);
    connect(this, &RtAnalysisView::sensorSizeForWorker, worker, &RtAnalysisThread::setSensorSize);
}

// Intake ---------------------------------------------------------------------------------------

void RtAnalysisView::delSendIrY8Data(const QByteArray &irY8Data)
{
    if (m_connectionEnded)
        return;
    // Counted before the gate, so that frames which arrived and were refused can be told from
    // frames that did not arrive at all.
    ++m_tally.previewsArrived;
    if (!admitFrame(RtSensorGate::FrameKind::Preview, irY8Data.size()))
        return;
    // The queue decides, knowing whether the worker is busy, if something is sent now. It may
    // return nothing, and then this call emits no frame.
    if (auto frame = m_y8Queue.offer(irY8Data, m_worker->isY8Busy()))
        emit sendIrY8Data(*frame);
}

void RtAnalysisView::delSendIrY16Data(const QByteArray &irY16Data, float boardTemp, float realFPATemp)
{
    if (m_connectionEnded)
        return;
    // Temperature frames take the same path as previews but have a tally and a queue of their own,
    // so one kind does not hold back the other.
    ++m_tally.temperaturesArrived;
    if (!admitFrame(RtSensorGate::FrameKind::Temperature, irY16Data.size()))
        return;
    // The two temperatures are queued together with their frame, so a frame that waits is still
    // sent with the values it arrived with.
    if (auto entry = m_y16Queue.offer({ irY16Data, boardTemp, realFPATemp }, m_worker->isY16Busy()))
        emit sendIrTempY16Data(entry->irTempY16Data, entry->boardTemp, entry->realFPATemp);
}

namespace {

// Turns the gate's reason into the cause shown to the user. Several reasons share one cause: a
// changed size and frames after the picture has ended both read as SizeChanged. The switch has no
// default, so a compiler that warns about unhandled enumerators can point out a new reason.
NoPictureCause causeOfDrop(RtSensorGate::Reason reason)
{
    switch (reason) {
    case RtSensorGate::Reason::WrongSize:
        return NoPictureCause::FrameSize;
    case RtSensorGate::Reason::SizeChanged:
    case RtSensorGate::Reason::PictureEnded:
        return NoPictureCause::SizeChanged;
    case RtSensorGate::Reason::None:
    case RtSensorGate::Reason::NoSensor:
    case RtSensorGate::Reason::Unrecognised:
        break;
    }
    return NoPictureCause::SensorUnknown;
}

} // namespace

// Asks the gate about one frame and returns true if it may go on. A frame that reveals the sensor
// size is adopted and then used itself, while a dropped one is tallied, logged and, depending on
// the cause, reported.
bool RtAnalysisView::admitFrame(RtSensorGate::FrameKind kind, qint64 bytes)
{
    const RtSensorGate::Verdict verdict = m_gate.take(kind, bytes);
    if (verdict.action == RtSensorGate::Verdict::Action::Adopt)
        adoptSensor(verdict.sensor);
    if (verdict.action != RtSensorGate::Verdict::Action::Drop)
        return true;
    ++m_droppedFrames;
    qCDebug(lcRealtime) << (kind == RtSensorGate::FrameKind::Preview ? "preview" : "temperature") << "frame of" << bytes
                        << "bytes dropped:" << dropReasonText(verdict.reason) << "- sensor" << m_gate.sensor();
    const NoPictureCause cause = causeOfDrop(verdict.reason);
    // Kept for waitedCause, which gets the whole tally when checkPicture or photoBlocker looks for
    // a reason later.
    m_tally.lastDrop = cause;
    // Only the change itself clears the picture. Later frames get PictureEnded, which has the same
    // cause but nothing left to clear.
    if (verdict.reason == RtSensorGate::Reason::SizeChanged)
        endPicture();
    // A size no known sensor has is told at once; a wrong size waits for checkPicture.
    if (cause != NoPictureCause::FrameSize)
        tellOnce(cause);
    return false;
}

// Gives a sensor size learned from a frame to the info record, the worker and the canvas. It runs
// inside admitFrame, before the frame is emitted, and queued signals to one receiver keep their
// order, so the worker learns the size before it gets the frame.
void RtAnalysisView::adoptSensor(const QSize &sensor)
{
    qCDebug(lcRealtime) << "sensor size" << sensor << "taken from the first frame";
    m_imgInfo.setDevType(m_imgInfo.devType, sensor);
    emit sensorSizeForWorker(sensor);
    const float emissivity = float(m_imgInfo.emissivity.load());
    // The scene may differ in size from the sensor: the frame size and the size it is shown at are
    // passed separately.
    m_irView->setSensorAndSceneSize(sensor, QSizeF(sceneSizeOfSensor(m_imgInfo.devType, sensor)), emissivity,
                                    maxToolCount(m_imgInfo.devType));
    // Read back after the canvas has its new size, since a rectangle fetched earlier would belong
    // to the old scene.
    m_state.pipRect = m_irView->pipRect().toRect();
    delFitScreen();
}

// Depends on the gate's current sensor, so the result can change when a first frame is adopted or
// another device is set.
QSize RtAnalysisView::imageDisplaySize() const
{
    return sceneSizeOfSensor(m_imgInfo.devType, m_gate.sensor());
}

void RtAnalysisView::endPicture()
{
    // Nothing of the old size is shown any longer, stretched or not.
    m_y8Queue.clear();
    // Waiting frames are thrown away in both queues, so none of the old size is sent after the
    // picture has ended.
    m_y16Queue.clear();
    // With the snapshot and the saved preview emptied, photoBlocker gives a reason again until new
    // data has come back from the worker.
    m_state.captureSnapshot = RtCaptureSnapshot();
    m_state.saveY8.clear();
    // A null image clears whichever display is connected at the moment, the canvas or the OpenGL
    // widget.
    emit sendDisplayImg(QImage());
}

// Clears the visible light picture as well. A changed infrared size calls endPicture alone,
// because the visible image is not affected by it.
void RtAnalysisView::endPictures()
{
    endPicture();
    m_state.visible = QImage();
    m_visView->setImage(QImage());
}

// Shows a tip once per cause and device: setDevice empties the set. If a hundred frames in a row
// are dropped for the same cause, the first gives a tip and the other 99 stay silent.
void RtAnalysisView::tellOnce(NoPictureCause cause, const QString &detail)
{
    if (cause == NoPictureCause::None || m_toldCauses.contains(int(cause)))
        return;
    m_toldCauses.insert(int(cause));
    emit sendTip(noPictureText(cause, detail));
}

// Reports what is still holding back the picture, judged from the tally. If nothing is, the cause
// is None and tellOnce ignores it.
void RtAnalysisView::checkPicture()
{
    tellOnce(waitedCause(m_imgInfo.devType, m_tally));
}

// Returns the reason why no photo can be taken, or an empty string if one can. An ended picture is
// checked first, then whether both the raw temperatures and the preview are at hand.
QString RtAnalysisView::photoBlocker() const
{
    if (m_gate.pictureEnded())
        return noPictureText(NoPictureCause::SizeChanged);
    if (!m_state.captureSnapshot.y16.isEmpty() && !m_state.saveY8.isEmpty())
        return QString();
    const NoPictureCause cause = waitedCause(m_imgInfo.devType, m_tally, true);
    // The text must not be empty here, as that would mean a photo is possible. If the tally names
    // no cause, missing temperatures are given as the reason.
    return noPictureText(cause == NoPictureCause::None ? NoPictureCause::NoTemperature : cause);
}

void RtAnalysisView::tempParamsNotLoaded(const QString &fileNames)
{
    // Once parameters have been loaded for this device, a later report of missing files is not
    // shown.
    if (!m_tally.paramsLoaded)
        tellOnce(NoPictureCause::ParamFiles, fileNames);
}

// Keeps the latest converted frame for photos. It is counted after the check, so results of an
// earlier device do not enter the new tally.
void RtAnalysisView::storeCaptureSnapshot(const RtCaptureSnapshot &snapshot)
{
    if (!acceptsResults())
        return;
    m_state.captureSnapshot = snapshot;
    ++m_tally.temperaturesConverted;
}

// Display --------------------------------------------------------------------------------------

void RtAnalysisView::setImageDisplay(const QImage &irImg)
{
    if (m_gate.pictureEnded() || !acceptsResults())
        return; // a frame of the old size or of an ended connection still on its way
    // Gathers the mode, both images and the placement values for one composition. The
    // picture-in-picture rectangle comes from m_state, where pipGeoUpdate and the device setup
    // leave it.
    RtComposeInput input;
    input.imgModel = m_imgInfo.imgModel;
    input.infrared = irImg;
    input.visible = m_state.visible;
    input.sensorSize = m_gate.sensor();
    input.autoAlign = m_imgInfo.isVexoAutoAdjust;
    input.alignLeft = m_imgInfo.alignLeft;
    input.alignTop = m_imgInfo.alignTop;
    input.fuseValue = m_imgInfo.fuseValue;
    input.pipValue = m_imgInfo.pipValue;
    input.pipRect = m_state.pipRect;
    // A null image is still composed, but it does not count as a preview that was shown.
    if (!irImg.isNull())
        ++m_tally.previewsShown;
    if (input.imgModel == 5)
        m_ui->vImgWidget->show();
    // Without a result nothing is emitted, and the display keeps the picture it has.
    if (const std::optional<QImage> shown = composeLiveDisplay(input, m_state.align))
        emit sendDisplayImg(*shown);
}

void RtAnalysisView::delSendSaveY8ByteArray(const QByteArray &y8)
{
    if (acceptsResults())
        m_state.saveY8 = y8;
}

void RtAnalysisView::getVImg(const QImage &vImg)
{
    // Visible images do not pass through the worker, so a pending worker reset does not matter
    // here. What counts is an open connection and a mode that takes them.
    if (m_connectionEnded || !m_modes->takesVisible())
        return;
    m_state.visible = vImg;
    // The pane gets a deep copy, while m_state.visible shares its pixels with the image passed in,
    // as Qt images do until one is changed.
    m_visView->setImage(vImg.copy());
}

void RtAnalysisView::delToStopRevVimg()
{
    m_modes->stopVisible();
}

void RtAnalysisView::savePhotoTime(const QDateTime &time)
{
    m_state.photoTime = time;
}

// Creates the timer and the label at first use and keeps them. The connection is made together
// with the timer, so switching the count on again does not connect twice and double the reports.
void RtAnalysisView::setIsEnableFpsCount(bool enable)
{
    if (enable) {
        if (!m_fpsTimer) {
            m_fpsTimer = new QTimer(this);
            m_fpsTimer->setTimerType(Qt::PreciseTimer);
            connect(m_fpsTimer, &QTimer::timeout, m_worker, &RtAnalysisThread::delFps);
        }
        if (!m_fpsLabel) {
            m_fpsLabel = new QLabel(this);
            m_fpsLabel->setGeometry(0, 0, 160, 60);
            m_fpsLabel->setStyleSheet(QStringLiteral("color:white;font-size:18px;"));
        }
        // One tick per second asks the worker for its counts, which come back through showFps.
        m_fpsTimer->start(1000);
        m_fpsLabel->show();
        m_fpsLabel->raise();
    } else if (m_fpsTimer && m_fpsLabel) {
        m_fpsTimer->stop();
        m_fpsLabel->hide();
    }
}

void RtAnalysisView::showFps(int y8Fps, int tempFps)
{
    // A report may still be queued when counting is switched off. It then changes the text of the
    // hidden label, and without a label it is ignored.
    if (m_fpsLabel)
        m_fpsLabel->setText(QStringLiteral("y8Fps:%1\ntempFps:%2").arg(y8Fps).arg(tempFps));
}

// Device ---------------------------------------------------------------------------------------

void RtAnalysisView::setDevice(int devType, const QString &irPropertiesDir)
{
    // Start of the switch to another device. The gate, the tally and the told causes are reset
    // first, so the new device is judged by its own frames and may show each tip again.
    m_imgInfo.clearTempTools();
    m_gate.reset(m_sensorSize(devType), isFamilyA(devType));
    m_tally = RtPictureTally();
    m_toldCauses.clear();
    // Without a size yet (family A) the record, the worker and the canvas take it with the first frame.
    const QSize sensor = m_gate.sensor().isValid() ? m_gate.sensor() : QSize(0, 0);
    m_imgInfo.setDevType(devType, sensor);
    // Frames are taken again from here on, until endConnection sets the flag.
    m_connectionEnded = false;
    endPictures();
    m_modes->leaveFocusMode();
    m_imgInfo.reset(devType);
    // Raised before the request goes out. Results the worker has already queued for the old device
    // arrive before its confirmation and can be told apart by this count.
    ++m_pendingWorkerResets;
    emit resetWorkerForDevice(sensor, irPropertiesDir);
    m_irView->resetScene();
    // Read after m_imgInfo.reset, so the canvas gets the emissivity the record holds for the new
    // device and not one left from the old.
    const float emissivity = float(m_imgInfo.emissivity.load());
    // The call to setIRSizeAndEms inside the condition does real work. It is tried if the size
    // equals irSize for this type, and if it returns false or the sizes differ, the size is set
    // explicitly. With an empty size neither happens, and adoptSensor does it at the first frame.
    if (!sensor.isEmpty() && !(irSize(devType) == sensor && m_irView->setIRSizeAndEms(devType, &emissivity)))
        m_irView->setSensorAndSceneSize(sensor, QSizeF(sensor), emissivity, maxToolCount(devType));
    // Unit and time mark are the user's choice and are applied again after the scene reset, while
    // the image transform and drawing go back to their plain state.
    m_irView->setTempUnitType(TempUnitType(m_state.tempUnit));
    m_irView->setTimeTextVisible(m_state.imageSettings && m_state.imageSettings->dateTimeMark());
    m_irView->setImageTransform(QTransform());
    m_irView->setDrawEnabled(false);
    m_state.pipRect = m_irView->pipRect().toRect();
    m_modes->resetForDevice();
}

// Blocks incoming frames and clears both pictures. The flag is set first and stays until
// setDevice, so a late frame cannot bring a picture back.
void RtAnalysisView::endConnection()
{
    m_connectionEnded = true;
    endPictures();
}

// Parameters -----------------------------------------------------------------------------------

void RtAnalysisView::brightnessValueChanged(int value)
{
    // This and the setters below write into the info record the worker was built with, so no
    // signal is needed.
    m_imgInfo.brightness = value;
}

void RtAnalysisView::ratioValueChanged(int value)
{
    m_imgInfo.contrast = value;
}

void RtAnalysisView::sharpnessValueChanged(int value)
{
    m_imgInfo.sharpness = value;
}

void RtAnalysisView::colorScaleSeekValueChanged(int isoModeIndex, double seekDown, double seekUp)
{
    m_imgInfo.isothermMode = isoModeIndex;
    m_imgInfo.seekDown = seekDown;
    m_imgInfo.seekUp = seekUp;
}

void RtAnalysisView::flipColorPaletteStateChanged(bool isFlip)
{
    m_imgInfo.isFlip = isFlip;
}

void RtAnalysisView::delColorPaletteIdChanged(int colorPaletteId)
{
    // An unfinished tool operation is ended before the palette changes.
    cancelToolOpt();
    m_imgInfo.colorPaletteId = colorPaletteId;
}

// The parameter codes run from 0 to 6, and other codes are ignored. Emissivity, code 0, is the one
// that also goes to the canvas, because the tools there carry a value of their own.
void RtAnalysisView::delIrSettingParamValueChanged(int paramType, double value)
{
    switch (paramType) {
    case 0:
        m_imgInfo.setEmissivity(value);
        m_irView->setAllToolsEmissivity(float(value));
        break;
    case 1:
        m_imgInfo.reflectTemp = value;
        break;
    case 2:
        m_imgInfo.atmosphereTemp = value;
        break;
    case 3:
        m_imgInfo.humidity = value;
        break;
    case 4:
        m_imgInfo.distance = value;
        break;
    case 5:
        m_imgInfo.ambientTemp = value;
        break;
    case 6:
        m_imgInfo.airTrans = value;
        break;
    default:
        break;
    }
}

void RtAnalysisView::delSendMarkOpenState(int markType, bool isOpen)
{
    // The canvas gets the state for any mark type, while the info record has flags for the types 0
    // to 3 only.
    m_irView->setMarkOpenState(markType, isOpen);
    switch (markType) {
    case 0:
        m_imgInfo.centerMarkOpen = isOpen;
        break;
    case 1:
        m_imgInfo.maxMarkOpen = isOpen;
        break;
    case 2:
        m_imgInfo.minMarkOpen = isOpen;
        break;
    case 3:
        m_imgInfo.textMarkOpen = isOpen;
        break;
    default:
        break;
    }
}

// Type 0 is the high alarm and type 1 the low one. Any other value is taken as the section alarm.
void RtAnalysisView::temperatureAlarmStateChanged(int alermType, bool enable)
{
    if (alermType == 0)
        m_irView->updateHAlertFlag(enable);
    else if (alermType == 1)
        m_irView->updateLAlertFlag(enable);
    else
        m_irView->updateSectAlertFlag(enable);
}

// The second value is used by the section alarm alone: type 0 with 80 and 20 sets the high limit
// to 80 and ignores the 20.
void RtAnalysisView::temperatureAlarmValueChanged(int alermType, double value, double value2)
{
    if (alermType == 0)
        m_irView->updateHAlertValue(value);
    else if (alermType == 1)
        m_irView->updateLAlertValue(value);
    else
        m_irView->updateSectValue(value, value2);
}

void RtAnalysisView::updateGlobalTemps(QPoint gMaxTempPos, QPoint gMinTempPos, double gMaxTemp, double gMinTemp,
                                       double gCenterTemp, double gAvgTemp)
{
    if (!acceptsResults())
        return;
    m_irView->updateGlobalMarkers(gMaxTempPos.x(), gMaxTempPos.y(), gMinTempPos.x(), gMinTempPos.y(), m_imgInfo.centerX,
                                  m_imgInfo.centerY, gMaxTemp, gMinTemp, gCenterTemp);
    // The isotherm limits come from the frame values in the info record and not from the
    // arguments, which describe the global markers.
    emit sendIsoMaxMinTemp(m_imgInfo.frameMaxTemp, m_imgInfo.frameMinTemp);
    emit sendGlobalTemps(gMaxTemp, gMinTemp, gCenterTemp, gAvgTemp);
}

// Device data ----------------------------------------------------------------------------------

void RtAnalysisView::delSendDevSn(int devType, const QString &sn)
{
    // The serial number is kept for family B only and is ignored for other devices.
    if (isFamilyB(devType))
        m_imgInfo.setDevSn(sn);
}

void RtAnalysisView::delSendSmartMeter(const QVariant &jsonVariant)
{
    if (!isFamilyB(m_imgInfo.devType))
        return;
    QVector<SmartMeterJson> readings;
    SmartMeterJson::readJson(readings, jsonVariant.toJsonArray());
    m_irView->updateSmartMeters(readings);
}

void RtAnalysisView::delSendLensType(int devType, int type)
{
    // The crop rectangle depends on device and lens, so it is computed again at each lens change
    // and stored for the alignment before the worker is told.
    m_state.visCropRect = deviceCropRect(m_imgInfo.devType, type);
    RtAlignAlgorithmObj::instance().saveAlignConfig(m_state.visCropRect);
    emit sendLensType(devType, type);
}

// Where the values go depends on the family: A keeps the board and sensor temperatures in its JSON
// parameters, B and C keep the sensor temperature in their adjust parameters. For other types
// nothing is stored.
void RtAnalysisView::delSaveRealFPA(float boardTemp, float realFPATemp)
{
    if (!acceptsResults())
        return;
    const int devType = m_imgInfo.devType;
    if (isFamilyA(devType)) {
        m_state.imgTempParameterJson.setFBoardTemp(double(boardTemp));
        m_state.imgTempParameterJson.setFRealFPA(double(realFPATemp));
    } else if (isFamilyB(devType) || isFamilyC(devType)) {
        m_state.tempAdjustParam.setRealFpaTemp(realFPATemp);
    }
}

// Called after setTempGear in both parameter slots, so the canvas and the listeners get the range
// that belongs to the new gear.
void RtAnalysisView::emitRealTempRange()
{
    m_irView->storeRealTempRange(m_imgInfo.realRangeMin, m_imgInfo.realRangeMax);
    emit toChangeRealTempRange(m_imgInfo.realRangeMin, m_imgInfo.realRangeMax);
}

void RtAnalysisView::delSaveQvoKeATempParam(const ImgTempParameterJson &imgTempParameterJson, int lensType,
                                            int tempType)
{
    m_state.imgTempParameterJson = imgTempParameterJson;
    // Silences later reports in tempParamsNotLoaded. The flag falls back when setDevice replaces
    // the tally.
    m_tally.paramsLoaded = true;
    m_imgInfo.lensType = lensType;
    m_imgInfo.setTempGear(tempType);
    emitRealTempRange();
    emit toChangeTempRange(-40, 650);
}

void RtAnalysisView::delSaveQvoKgXTempParam(const SaveTempAdjustParam &tempAdjustParam, int lensType, int tempType)
{
    qCDebug(lcRealtime) << "delSaveQvoKgXTempParam" << lensType << tempType;
    m_state.tempAdjustParam = tempAdjustParam;
    m_tally.calibrationTaken = true;
    m_imgInfo.lensType = lensType;
    m_imgInfo.setTempGear(tempType);
    emitRealTempRange();
    // The span offered to the user depends on the family: B takes it from the info record, the
    // C640, C400 and C384 types get -20 to 650, and the rest -40 to 650.
    const int devType = m_imgInfo.devType;
    if (isFamilyB(devType))
        emit toChangeTempRange(m_imgInfo.rangeMin, m_imgInfo.rangeMax);
    else if (isFamilyC640(devType) || isFamilyC400(devType) || isFamilyC384(devType))
        emit toChangeTempRange(-20, 650);
    else
        emit toChangeTempRange(-40, 650);
}

void RtAnalysisView::delCreateToolSuccess(bool isSuccess)
{
    // A tool that could not be created ends the operation, so the canvas does not stay in drawing
    // mode.
    if (!isSuccess)
        cancelToolOpt();
}

// Tool operations ------------------------------------------------------------------------------

void RtAnalysisView::temperatureToolOpt(int optId, bool isOpenExtend)
{
    m_toolActions->temperatureToolOpt(optId, isOpenExtend);
}

void RtAnalysisView::cancelToolOpt()
{
    m_toolActions->cancelToolOpt();
}

void RtAnalysisView::cancelDiffOpt()
{
    m_toolActions->cancelDiffMode();
}

void RtAnalysisView::cancelToolOptEx(bool keepDiff)
{
    m_toolActions->cancelToolOptEx(keepDiff);
}

void RtAnalysisView::setTempUnitType(int unit)
{
    // Remembered in m_state because setDevice resets the scene and has to apply the unit again.
    m_state.tempUnit = unit;
    m_irView->setTempUnitType(TempUnitType(unit));
}

void RtAnalysisView::emitSetLensAndTempGearManual(int devType, int lensType, int tempGear, const QString &dir)
{
    // Reaches the worker as a queued signal, so the new gear is not yet in force when this
    // returns.
    emit toSetLensAndTempGearManual(devType, lensType, tempGear, dir);
}

void RtAnalysisView::emitLensCompensation(const QVector<float> &lensGray)
{
    emit sendLensCompensationData(lensGray);
}

// Slider, picture-in-picture frame and focus point ---------------------------------------------

void RtAnalysisView::fuseValueChanged(int value)
{
    // One slider serves two values: in mode 2 a move to 40 sets fuseValue to 40, in mode 4 it sets
    // pipValue. In other modes the move is ignored, so neither value is changed by accident.
    if (m_imgInfo.imgModel == 2)
        m_imgInfo.fuseValue = value;
    else if (m_imgInfo.imgModel == 4)
        m_imgInfo.pipValue = value;
}

void RtAnalysisView::pipGeoUpdate(const QRectF &pipGeo)
{
    // The next composed picture uses the new rectangle; nothing is redrawn here.
    m_state.pipRect = pipBlendRectOf(pipGeo);
}

void RtAnalysisView::delSendMousePos(QPoint point)
{
    m_modes->delSendMousePos(point);
}

QWidget *RtAnalysisView::irPane() const
{
    return m_ui->irImgWidget;
}

QWidget *RtAnalysisView::visPane() const
{
    return m_ui->vImgWidget;
}

// Image modes ----------------------------------------------------------------------------------

void RtAnalysisView::imgModelChange(int imgModel)
{
    m_modes->imgModelChange(imgModel);
}

void RtAnalysisView::applyImgModel(int mode)
{
    m_modes->applyImgModel(mode);
}

void RtAnalysisView::transformTypeChanged(int type)
{
    m_modes->transformTypeChanged(type);
}

void RtAnalysisView::delDoodleOptChange(int optId)
{
    m_modes->delDoodleOptChange(optId);
}

void RtAnalysisView::setVexoAutoAdjustFlag(bool isStart)
{
    m_modes->setVexoAutoAdjustFlag(isStart);
}

void RtAnalysisView::handleSendVexoParam(int left, int top)
{
    m_modes->handleSendVexoParam(left, top);
}

void RtAnalysisView::delEnableFreezeFlag(bool isChecked, bool isNotStopVimg)
{
    // A new freeze starts without a photo time, so the time of an earlier photo cannot be taken
    // for it. The worker's toSavePhotoTime fills it in again.
    if (isChecked)
        m_state.photoTime = QDateTime();
    m_modes->delEnableFreezeFlag(isChecked, isNotStopVimg);
}

bool RtAnalysisView::isStopRevVimg() const
{
    return m_modes->isVisibleStopped();
}

void RtAnalysisView::delFocusAdjust(bool isCheck)
{
    m_modes->delFocusAdjust(isCheck);
}

QTimer *RtAnalysisView::focusTimer() const
{
    return m_modes->focusTimer();
}

void RtAnalysisView::delFitScreen()
{
    m_modes->delFitScreen();
}

void RtAnalysisView::setFullScreenMode(bool on)
{
    m_modes->setFullScreenMode(on);
}

void RtAnalysisView::showExitFullScreenBtn(bool show)
{
    m_modes->showExitFullScreenBtn(show);
}

// Photos and recordings ------------------------------------------------------------------------

bool RtAnalysisView::savePhoto(const QString &path, const QStringList &diffNames,
                               const QMap<int, ColorPaletteUnit> &customPalettes, const QString &remarks)
{
    // The photo part reads the m_state it was given in createParts, the same one that
    // storeCaptureSnapshot and delSendSaveY8ByteArray fill.
    return m_photo->savePhoto(path, diffNames, customPalettes, remarks);
}

// This and the recording calls below go to m_record with their arguments unchanged. Buffers belong
// to the caller and must fit the width and height passed along.
void RtAnalysisView::shownImageSize(int *width, int *height)
{
    m_record->shownImageSize(width, height);
}

void RtAnalysisView::restoreZoom()
{
    m_record->restoreZoom();
}

bool RtAnalysisView::visToNv12(int width, int height, uchar *y, uchar *chromaFirst, uchar *chromaSecond)
{
    return m_record->visToNv12(width, height, y, chromaFirst, chromaSecond);
}

bool RtAnalysisView::visToI420(int width, int height, uchar *y, uchar *u, uchar *v)
{
    // I420 keeps U and V in separate planes, each a quarter of the Y plane for even sizes: 640 by
    // 480 needs 307200 bytes for Y and 76800 for each of the other two.
    return m_record->visToI420(width, height, y, u, v);
}

QImage RtAnalysisView::composeDisplayFrame(const QImage &irImage, const QImage &visImage) const
{
    return m_record->composeDisplayFrame(irImage, visImage);
}

void RtAnalysisView::buildFrameRecord(uchar *y8Plane, QByteArray &tempRecord, QByteArray &jsonRecord)
{
    m_record->buildFrameRecord(y8Plane, tempRecord, jsonRecord);
}

void RtAnalysisView::grabDisplayFrame(int width, int height, uchar *y, uchar *u, uchar *v)
{
    m_record->grabDisplayFrame(width, height, y, u, v);
}

int RtAnalysisView::convertRecordToKtr(const QString &basePath, const QMap<int, ColorPaletteUnit> &customPalettes,
                                       const SaveKtrFileData &recordData)
{
    return m_record->convertRecordToKtr(basePath, customPalettes, recordData);
}
