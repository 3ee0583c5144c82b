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
#include "realtime/showphotolabel.h"
#include "records/smartmeterjson.h"

#include <QJsonArray>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <utility>

RtAnalysisView::RtAnalysisView(QWidget *parent, ToolPresetDb *presets)
    : QWidget(parent)
    , m_ui(new AnalysisWidgetForm)
    , m_sensorSize(&irSize)
    , m_align(liveAlignFunctions())
{
    registerTempToolMetaTypes();
    qRegisterMetaType<SaveTempAdjustParam>("SaveTempAdjustParam");
    qRegisterMetaType<ImgTempParameterJson>("ImgTempParameterJson");
    qRegisterMetaType<RtCaptureSnapshot>("RtCaptureSnapshot");
    m_ui->setupUi(this);
    setWindowTitle(QStringLiteral("Form"));
    m_worker = new RtAnalysisThread(&m_imgInfo);
    m_worker->moveToThread(&m_workerThread);
    createParts(presets ? presets : &ToolPresetDb::instance());
    // The image view keeps its picture as RGB32; the GPU view scales what it gets (attachGlWidget).
    m_worker->setShownFormat(QImage::Format_RGB32);
    connectParts();
    connectWorker();
    m_workerThread.start(QThread::InheritPriority);
}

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
    if (!m_glChecked) {
        m_glChecked = true;
        attachGlWidget();
    }
}

void RtAnalysisView::attachGlWidget()
{
    m_glWidget = addGlWidget(*m_ui, m_imageSettings && m_imageSettings->isSupportGpu());
    if (!m_glWidget)
        return;
    disconnect(m_displayOnCanvas);
    m_irView->setBgImg(QImage());
    m_worker->setShownFormat(QImage::Format_RGB888);
    connect(this, &RtAnalysisView::sendDisplayImg, m_glWidget, &TexCoordGLWidget::setImg);
    connect(this, &RtAnalysisView::sendDisplayImg, m_irView, &GraphicsView::pictureShown);
    connect(m_irView, &GraphicsView::toChangeBgPos, m_glWidget, &TexCoordGLWidget::toChangeBgPos);
    connect(m_irView, &GraphicsView::transformUpdate, m_glWidget, &TexCoordGLWidget::transformUpdate);
    m_glWidget->transformUpdate(m_irView->orientationTransform());
    // The canvas placed its image before this widget listened: it starts where the image already is.
    m_glWidget->setGeometry(m_irView->shownImageRect());
}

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
    m_focusTimer = new QTimer(this);
    m_focusTimer->setInterval(2000);
    m_focusTimer->setSingleShot(true);
    ToolOperationState toolState;
    toolState.operation = [this] { return m_imgInfo.toolOptId.load(); };
    toolState.setOperation = [this](int optId) { m_imgInfo.toolOptId = optId; };
    toolState.devType = [this] { return m_imgInfo.devType.load(); };
    toolState.forgetTools = [this] { m_imgInfo.clearTempTools(); };
    toolState.cancelAfterDelete = true;
    m_toolActions = new ToolOperations(m_irView, presets, std::move(toolState), this);
}

void RtAnalysisView::connectParts()
{
    connect(m_transparencyWidget, &TransparencyWidget::fuseValueChanged, this, &RtAnalysisView::fuseValueChanged);
    connect(m_focusTimer, &QTimer::timeout, this, &RtAnalysisView::focusTimeout);
    connect(m_exitFullScreenBtn, &QPushButton::clicked, this, &RtAnalysisView::exitFullScreenSignal);
    connect(m_toolActions, &ToolOperations::sendTip, this, &RtAnalysisView::sendTip);
    connect(m_toolActions, &ToolOperations::clearTemperatureToolCheckState, this,
            &RtAnalysisView::clearTemperatureToolCheckState);
    // The canvas shows the picture until the OpenGL widget takes it over (attachGlWidget).
    m_displayOnCanvas = connect(this, &RtAnalysisView::sendDisplayImg, m_irView, &GraphicsView::setBgImg);
    connect(m_irView, &GraphicsView::pipRectPosChanged, this, &RtAnalysisView::pipGeoUpdate);
    connect(m_irView, &GraphicsView::sendTip, this, &RtAnalysisView::sendTip);
    connect(m_irView, &GraphicsView::createToolSuccessFlag, this, &RtAnalysisView::delCreateToolSuccess);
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
    connect(this, &RtAnalysisView::customColorPaletteImgChange, this,
            [this](int id, const QImage &img) { m_imgInfo.setCustomPaletteImg(id, img); });
    connect(this, &RtAnalysisView::mouseTrackingOpenStateChange, m_irView, &GraphicsView::setIsOpenMouseTracking);
}

void RtAnalysisView::connectWorker()
{
    RtAnalysisThread *worker = m_worker;
    connect(worker, &RtAnalysisThread::updateIrImage, this, &RtAnalysisView::setImageDisplay);
    connect(m_irView, &GraphicsView::sendShieldRect, worker, &RtAnalysisThread::updateRedackShieldMatrix);
    connect(m_irView, &GraphicsView::sendTemperature, worker, &RtAnalysisThread::delSendTemperature);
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
    ++m_tally.previewsArrived;
    if (!admitFrame(RtSensorGate::FrameKind::Preview, irY8Data.size()))
        return;
    if (auto frame = m_y8Queue.offer(irY8Data, m_worker->isY8Busy()))
        emit sendIrY8Data(*frame);
}

void RtAnalysisView::delSendIrY16Data(const QByteArray &irY16Data, float boardTemp, float realFPATemp)
{
    if (m_connectionEnded)
        return;
    ++m_tally.temperaturesArrived;
    if (!admitFrame(RtSensorGate::FrameKind::Temperature, irY16Data.size()))
        return;
    if (auto entry = m_y16Queue.offer({ irY16Data, boardTemp, realFPATemp }, m_worker->isY16Busy()))
        emit sendIrTempY16Data(entry->irTempY16Data, entry->boardTemp, entry->realFPATemp);
}

namespace {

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
    m_tally.lastDrop = cause;
    if (verdict.reason == RtSensorGate::Reason::SizeChanged)
        endPicture();
    // A size no known sensor has is told at once; a wrong size waits for checkPicture.
    if (cause != NoPictureCause::FrameSize)
        tellOnce(cause);
    return false;
}

void RtAnalysisView::adoptSensor(const QSize &sensor)
{
    qCDebug(lcRealtime) << "sensor size" << sensor << "taken from the first frame";
    m_imgInfo.setDevType(m_imgInfo.devType, sensor);
    emit sensorSizeForWorker(sensor);
    const float emissivity = float(m_imgInfo.emissivity.load());
    m_irView->setSensorAndSceneSize(sensor, QSizeF(sceneSizeOfSensor(m_imgInfo.devType, sensor)), emissivity,
                                    maxToolCount(m_imgInfo.devType));
    m_pipRect = m_irView->pipRect().toRect();
    delFitScreen();
}

QSize RtAnalysisView::imageDisplaySize() const
{
    return sceneSizeOfSensor(m_imgInfo.devType, m_gate.sensor());
}

void RtAnalysisView::endPicture()
{
    // Nothing of the old size is shown any longer, stretched or not.
    m_y8Queue.clear();
    m_y16Queue.clear();
    m_captureSnapshot = RtCaptureSnapshot();
    m_saveY8Data.clear();
    emit sendDisplayImg(QImage());
}

void RtAnalysisView::endPictures()
{
    endPicture();
    m_vImg = QImage();
    m_visView->setImage(QImage());
}

void RtAnalysisView::tellOnce(NoPictureCause cause, const QString &detail)
{
    if (cause == NoPictureCause::None || m_toldCauses.contains(int(cause)))
        return;
    m_toldCauses.insert(int(cause));
    emit sendTip(noPictureText(cause, detail));
}

void RtAnalysisView::checkPicture()
{
    tellOnce(waitedCause(m_imgInfo.devType, m_tally));
}

QString RtAnalysisView::photoBlocker() const
{
    if (m_gate.pictureEnded())
        return noPictureText(NoPictureCause::SizeChanged);
    if (!m_captureSnapshot.y16.isEmpty() && !m_saveY8Data.isEmpty())
        return QString();
    const NoPictureCause cause = waitedCause(m_imgInfo.devType, m_tally, true);
    return noPictureText(cause == NoPictureCause::None ? NoPictureCause::NoTemperature : cause);
}

void RtAnalysisView::tempParamsNotLoaded(const QString &fileNames)
{
    if (!m_tally.paramsLoaded)
        tellOnce(NoPictureCause::ParamFiles, fileNames);
}

void RtAnalysisView::storeCaptureSnapshot(const RtCaptureSnapshot &snapshot)
{
    if (!acceptsResults())
        return;
    m_captureSnapshot = snapshot;
    ++m_tally.temperaturesConverted;
}

// Display --------------------------------------------------------------------------------------

void RtAnalysisView::setImageDisplay(const QImage &irImg)
{
    if (m_gate.pictureEnded() || !acceptsResults())
        return; // a frame of the old size or of an ended connection still on its way
    RtComposeInput input;
    input.imgModel = m_imgInfo.imgModel;
    input.infrared = irImg;
    input.visible = m_vImg;
    input.sensorSize = m_gate.sensor();
    input.autoAlign = m_imgInfo.isVexoAutoAdjust;
    input.alignLeft = m_imgInfo.alignLeft;
    input.alignTop = m_imgInfo.alignTop;
    input.fuseValue = m_imgInfo.fuseValue;
    input.pipValue = m_imgInfo.pipValue;
    input.pipRect = m_pipRect;
    if (!irImg.isNull())
        ++m_tally.previewsShown;
    if (input.imgModel == 5)
        m_ui->vImgWidget->show();
    if (const std::optional<QImage> shown = composeLiveDisplay(input, m_align))
        emit sendDisplayImg(*shown);
}

void RtAnalysisView::delSendSaveY8ByteArray(const QByteArray &y8)
{
    if (acceptsResults())
        m_saveY8Data = y8;
}

void RtAnalysisView::getVImg(const QImage &vImg)
{
    if (m_connectionEnded || (m_isStopRevVimg && !m_isNotStopVimg))
        return;
    m_vImg = vImg;
    m_visView->setImage(vImg.copy());
}

void RtAnalysisView::delToStopRevVimg()
{
    m_isStopRevVimg = true;
}

void RtAnalysisView::savePhotoTime(const QDateTime &time)
{
    m_photoTime = time;
}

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
    if (m_fpsLabel)
        m_fpsLabel->setText(QStringLiteral("y8Fps:%1\ntempFps:%2").arg(y8Fps).arg(tempFps));
}

// Device ---------------------------------------------------------------------------------------

void RtAnalysisView::setDevice(int devType, const QString &irPropertiesDir)
{
    m_imgInfo.clearTempTools();
    m_gate.reset(m_sensorSize(devType), isFamilyA(devType));
    m_tally = RtPictureTally();
    m_toldCauses.clear();
    // Without a size yet (family A) the record, the worker and the canvas take it with the first frame.
    const QSize sensor = m_gate.sensor().isValid() ? m_gate.sensor() : QSize(0, 0);
    m_imgInfo.setDevType(devType, sensor);
    m_connectionEnded = false;
    endPictures();
    if (m_irView->isFocusAdjustMode() || m_visView->isFocusAdjustMode()) {
        m_irView->setFocusAdjustMode(false);
        m_visView->setFocusAdjustMode(false);
        setCursor(Qt::ArrowCursor);
    }
    m_imgInfo.reset(devType);
    ++m_pendingWorkerResets;
    emit resetWorkerForDevice(sensor, irPropertiesDir);
    m_irView->resetScene();
    const float emissivity = float(m_imgInfo.emissivity.load());
    if (!sensor.isEmpty() && !(irSize(devType) == sensor && m_irView->setIRSizeAndEms(devType, &emissivity)))
        m_irView->setSensorAndSceneSize(sensor, QSizeF(sensor), emissivity, maxToolCount(devType));
    m_irView->setTempUnitType(TempUnitType(m_tempUnit));
    m_irView->setTimeTextVisible(m_imageSettings && m_imageSettings->dateTimeMark());
    m_irView->setImageTransform(QTransform());
    m_irView->setDrawEnabled(false);
    m_pipRect = m_irView->pipRect().toRect();
    m_isStopRevVimg = false;
    m_transparencyWidget->hide();
}

void RtAnalysisView::endConnection()
{
    m_connectionEnded = true;
    endPictures();
}

// Parameters -----------------------------------------------------------------------------------

void RtAnalysisView::brightnessValueChanged(int value)
{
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
    cancelToolOpt();
    m_imgInfo.colorPaletteId = colorPaletteId;
}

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

void RtAnalysisView::temperatureAlarmStateChanged(int alermType, bool enable)
{
    if (alermType == 0)
        m_irView->updateHAlertFlag(enable);
    else if (alermType == 1)
        m_irView->updateLAlertFlag(enable);
    else
        m_irView->updateSectAlertFlag(enable);
}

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
    emit sendIsoMaxMinTemp(m_imgInfo.frameMaxTemp, m_imgInfo.frameMinTemp);
    emit sendGlobalTemps(gMaxTemp, gMinTemp, gCenterTemp, gAvgTemp);
}

// Device data ----------------------------------------------------------------------------------

void RtAnalysisView::delSendDevSn(int devType, const QString &sn)
{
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
    m_visCropRect = deviceCropRect(m_imgInfo.devType, type);
    RtAlignAlgorithmObj::instance().saveAlignConfig(m_visCropRect);
    emit sendLensType(devType, type);
}

void RtAnalysisView::delSaveRealFPA(float boardTemp, float realFPATemp)
{
    if (!acceptsResults())
        return;
    const int devType = m_imgInfo.devType;
    if (isFamilyA(devType)) {
        m_imgTempParameterJson.setFBoardTemp(double(boardTemp));
        m_imgTempParameterJson.setFRealFPA(double(realFPATemp));
    } else if (isFamilyB(devType) || isFamilyC(devType)) {
        m_tempAdjustParam.setRealFpaTemp(realFPATemp);
    }
}

void RtAnalysisView::emitRealTempRange()
{
    m_irView->storeRealTempRange(m_imgInfo.realRangeMin, m_imgInfo.realRangeMax);
    emit toChangeRealTempRange(m_imgInfo.realRangeMin, m_imgInfo.realRangeMax);
}

void RtAnalysisView::delSaveQvoKeATempParam(const ImgTempParameterJson &imgTempParameterJson, int lensType,
                                            int tempType)
{
    m_imgTempParameterJson = imgTempParameterJson;
    m_tally.paramsLoaded = true;
    m_imgInfo.lensType = lensType;
    m_imgInfo.setTempGear(tempType);
    emitRealTempRange();
    emit toChangeTempRange(-40, 650);
}

void RtAnalysisView::delSaveQvoKgXTempParam(const SaveTempAdjustParam &tempAdjustParam, int lensType, int tempType)
{
    qCDebug(lcRealtime) << "delSaveQvoKgXTempParam" << lensType << tempType;
    m_tempAdjustParam = tempAdjustParam;
    m_tally.calibrationTaken = true;
    m_imgInfo.lensType = lensType;
    m_imgInfo.setTempGear(tempType);
    emitRealTempRange();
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
    m_tempUnit = unit;
    m_irView->setTempUnitType(TempUnitType(unit));
}

void RtAnalysisView::emitSetLensAndTempGearManual(int devType, int lensType, int tempGear, const QString &dir)
{
    emit toSetLensAndTempGearManual(devType, lensType, tempGear, dir);
}

void RtAnalysisView::emitLensCompensation(const QVector<float> &lensGray)
{
    emit sendLensCompensationData(lensGray);
}

// Slider, picture-in-picture frame and focus point ---------------------------------------------

void RtAnalysisView::fuseValueChanged(int value)
{
    if (m_imgInfo.imgModel == 2)
        m_imgInfo.fuseValue = value;
    else if (m_imgInfo.imgModel == 4)
        m_imgInfo.pipValue = value;
}

void RtAnalysisView::pipGeoUpdate(const QRectF &pipGeo)
{
    m_pipRect = pipBlendRectOf(pipGeo);
}

void RtAnalysisView::delSendMousePos(QPoint point)
{
    if (m_imgInfo.devType == -1 || !m_irView->isFocusAdjustMode())
        return;
    m_focusPoint = point;
    if (m_focusTimer->interval() == 0 || !m_focusTimer->isActive())
        m_focusTimer->start();
}

void RtAnalysisView::focusTimeout()
{
    if (m_focusTimer->interval() == 0)
        m_focusTimer->setInterval(1000);
    emit sendFocusAdjustPoint(m_focusPoint);
}
