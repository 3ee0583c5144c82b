/*
 * Joins the infrared view, the visible-picture view, the recording player and the analysis worker,
 * and opens, shows and saves one file at a time. Requests go to the worker as queued signals; its
 * pictures return to setImageDisplay, which composes them by image mode and passes them on through
 * sendDisplayImg. Per-file settings live in m_imgInfo, shared with the worker, so the code here
 * takes snapshots or makes short updates. Opening empties the view with showNoFile, waits in a box
 * for the worker's answer and then sets m_fileShown, which lets later results through.
 */
#include "analysis/analysiswidget.h"

#include "analysis/analysislog.h"
#include "analysis/analysisthread.h"
#include "analysis/analysisviewrestore.h"
#include "analysis/ktrloader.h"
#include "analysis/ktrsavetask.h"
#include "analysis/photoeditstate.h"
#include "analysis/photosaver.h"
#include "base/devicefamily.h"
#include "base/systemsettings.h"
#include "base/toolpresetdb.h"
#include "base/units.h"
#include "colorpalette/editalignalgorithmobj.h"
#include "colorpalette/ui/vexoadjustdialog.h"
#include "graphics/graphicsview.h"
#include "graphics/texcoordglwidget.h"
#include "graphics/vimggraphicsview.h"
#include "measurecore/analysisviewrules.h"
#include "measurecore/imagecomposer.h"
#include "measurepanels/analysispanelresources.h"
#include "measurepanels/analysiswidgetform.h"
#include "measurepanels/imageviewparts.h"
#include "measurepanels/tooloperations.h"
#include "measurepanels/transparencywidget.h"
#include "media/ktrplayer.h"
#include "widgets/mainwindowlookup.h"
#include "widgets/svgbuttons.h"
#include "widgets/twochoicedialog.h"
#include "widgets/waitingbox.h"

#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QMainWindow>
#include <QPushButton>
#include <QResizeEvent>

#include <utility>

namespace {

// The match is case-sensitive and looks at the ending alone: "a.ktr" is a recording, "a.KTR" is
// not.
bool isRecordingPath(const QString &path)
{
    return path.endsWith(QLatin1String("ktr"));
}

bool isPhotoPath(const QString &path)
{
    return path.endsWith(QLatin1String("jpg"));
}

QWidget *dialogParent(QWidget *fallback)
{
    QWidget *main = findMainWindow();
    return main ? main : fallback;
}

} // namespace

// The order matters: the types are registered and the parts built before the connections that use
// them, and the worker's thread starts last, when its receivers are in place.
AnalysisWidget::AnalysisWidget(const StorePaths &paths, QWidget *parent)
    : QWidget(parent)
    , m_ui(new AnalysisWidgetForm)
{
    ensureAnalysisPanelResources();
    // Arguments of queued signals are copied through the metatype system, so these types must be
    // known before the worker's first signal.
    registerTempToolMetaTypes();
    qRegisterMetaType<SaveTempAdjustParam>("SaveTempAdjustParam");
    m_ui->setupUi(this);
    // The button's side is one and a half times the font height: a height of 20 gives 30 pixels, a
    // height of 10 gives 15.
    const int side = int(float(QFontMetrics(font()).height()) / 20.0f * 30.0f);

    m_vexoAdjustBtn = new SvgPushButton(this);
    m_vexoAdjustBtn->setIconName(QStringLiteral(":/analysis/ic_adjust"), 10);
    m_vexoAdjustBtn->setCheckable(true);
    m_vexoAdjustBtn->setFixedSize(side, side);
    m_vexoAdjustBtn->setToolTip(tr("Vexo调节"));
    m_vexoAdjustBtn->setStyleSheet(QStringLiteral("border:none;"));

    // Holds the frame that workerFrameCopy passes from the worker's thread to this one.
    m_frameCopySlot = std::make_unique<WorkerFrameCopy>();
    // Created without a parent, because an object with a parent cannot be moved to another thread;
    // the destructor therefore deletes it by hand.
    m_worker = new AnalysisThread(&m_imgInfo, paths);
    m_worker->moveToThread(&m_workerThread);
    const ImageViewParts parts = buildImageViewParts(this, *m_ui);
    m_graphicsView = parts.irView;
    m_vImgView = parts.visView;
    m_player = new KtrPlayer(this);
    m_exitFullScreenBtn = parts.exitFullScreenBtn;
    m_transparencyWidget = parts.transparencyWidget;
    // ToolOperations reaches the shared state only through these callbacks, so the operation id
    // has a single home in m_imgInfo.
    ToolOperationState toolState;
    toolState.operation
        = [this] { return m_imgInfo.read([](const AnalysisImgInfo &info) { return info.toolOptId(); }); };
    toolState.setOperation
        = [this](int optId) { m_imgInfo.update([optId](AnalysisImgInfo &info) { info.setToolOptId(optId); }); };
    toolState.devType = [this] { return m_imgInfo.read([](const AnalysisImgInfo &info) { return info.devType(); }); };
    m_toolActions = new ToolOperations(m_graphicsView, &ToolPresetDb::instance(), std::move(toolState), this);

    connectParts();
    connectWorker();
    // Later siblings stack above earlier ones, so the button is lifted over whatever was built
    // after it.
    m_vexoAdjustBtn->raise();
    m_workerThread.start(QThread::InheritPriority);
}

AnalysisWidget::~AnalysisWidget()
{
    // The player feeds frames to the worker, so it stops before the thread that receives them.
    m_player->stop();
    m_workerThread.stop();
    // Once its thread has ended the worker goes here, before the views it is connected to.
    delete m_worker;
    delete m_ui;
}

// Wires the player, the tool operations and the display path. Connections to the worker's slots
// are queued because the worker already belongs to its own thread, so a frame from the player is
// handled there without holding up the GUI.
void AnalysisWidget::connectParts()
{
    connect(m_transparencyWidget, &TransparencyWidget::fuseValueChanged, this, &AnalysisWidget::fuseValueChanged);
    connect(m_exitFullScreenBtn, &QPushButton::clicked, this, &AnalysisWidget::exitFullScreenSignal);
    connect(m_worker, &AnalysisThread::updateIrImage, this, &AnalysisWidget::setImageDisplay);
    connect(m_vexoAdjustBtn, &QPushButton::clicked, this, &AnalysisWidget::vexoAdjustClicked);
    // The canvas shows the picture until the OpenGL widget takes it over (attachGlWidget).
    m_displayOnCanvas = connect(this, &AnalysisWidget::sendDisplayImg, m_graphicsView, &GraphicsView::setBgImg);
    // Stays connected whichever widget shows the picture: attachGlWidget and setFullScreenMode
    // take the last picture from here.
    connect(this, &AnalysisWidget::sendDisplayImg, this, &AnalysisWidget::saveDisplayImg);
    connect(m_player, &KtrPlayer::sendY8data, m_worker, &AnalysisThread::delSendIrY8Data);
    connect(m_player, &KtrPlayer::sendIrTempY16Data, m_worker, &AnalysisThread::delSendIrTempY16Data);
    connect(m_player, &KtrPlayer::durationChanged, m_worker, &AnalysisThread::calculateTempFrameInterval);
    connect(m_player, &KtrPlayer::durationChanged, this, &AnalysisWidget::durationChanged);
    connect(m_player, &KtrPlayer::positionChanged, this, &AnalysisWidget::positionChanged);
    connect(m_player, &KtrPlayer::playStateChanged, this, &AnalysisWidget::playStateChanged);
    connect(m_player, &KtrPlayer::showVImg, this, &AnalysisWidget::setVimg);
    connect(m_player, &KtrPlayer::seekFailed, this, [this] { emit showTip(tr("无法跳转到录像的这个位置")); });
    connect(this, &AnalysisWidget::videoseek, m_player, &KtrPlayer::setPosition);
    connect(this, &AnalysisWidget::sendStartPlay, m_player, &KtrPlayer::startPlay);
    connect(this, &AnalysisWidget::viodplay, m_player, &KtrPlayer::paly);
    connect(this, &AnalysisWidget::videopause, m_player, &KtrPlayer::pause);
    connect(m_toolActions, &ToolOperations::sendTip, this, &AnalysisWidget::sendTip);
    connect(m_graphicsView, &GraphicsView::sendTip, this, &AnalysisWidget::sendTip);
    connect(m_toolActions, &ToolOperations::clearTemperatureToolCheckState, this,
            &AnalysisWidget::clearTemperatureToolCheckState);
}

// Wires the view and this widget's signals to the worker, and the worker's answers back. Both
// directions are queued, so a request returns at once and its answer arrives later in the GUI
// thread's event loop, possibly after the file has been closed.
void AnalysisWidget::connectWorker()
{
    GraphicsView *view = m_graphicsView;
    AnalysisThread *worker = m_worker;
    connect(this, &AnalysisWidget::toCloseKtrFile, worker, &AnalysisThread::closeKtrFile);
    connect(view, &GraphicsView::pipRectPosChanged, this, &AnalysisWidget::pipGeoUpdate);
    connect(view, &GraphicsView::sendTemperature, worker, &AnalysisThread::temperatureCalculate);
    connect(view, &GraphicsView::allTemperatureCalculate, worker, &AnalysisThread::allTemperatureCalculate);
    connect(view, &GraphicsView::updateComplexTempToolDatas, this, &AnalysisWidget::updateToolInfoWidget);
    connect(view, &GraphicsView::sendShieldRect, worker, &AnalysisThread::updateRedackShieldMatrix);
    connect(view, &GraphicsView::createToolSuccessFlag, this, &AnalysisWidget::delCreateToolSuccess);
    connect(view, &GraphicsView::currentSelectTempTool, this, &AnalysisWidget::currentSelectTempTool);
    connect(view, &GraphicsView::sendDiffToolNames, this, &AnalysisWidget::sendDiffToolNames);
    connect(view, &GraphicsView::deleteTemperatureToolSuccess, this, &AnalysisWidget::deleteTemperatureToolSuccess);
    connect(view, &GraphicsView::clearToolSignal, this, &AnalysisWidget::clearToolSignal);
    // The worker needs the signal as well as the outside listeners, since its shield mask would
    // otherwise not learn that the view was cleared.
    connect(view, &GraphicsView::clearToolSignal, worker, &AnalysisThread::restorShieldMatrix);
    connect(view, &GraphicsView::sendPointsForZNMBCompute, worker, &AnalysisThread::delSendPointsForZNMBCompute);
    connect(worker, &AnalysisThread::toCreateZNMBTool, view, &GraphicsView::toCreateZNMBTool);
    connect(worker, &AnalysisThread::resultReady, view, &GraphicsView::delComputedResult);
    connect(worker, &AnalysisThread::allTempsReady, view, &GraphicsView::delAllTempsReady);
    connect(worker, &AnalysisThread::updateTempData, view, &GraphicsView::setTemperature);
    connect(worker, &AnalysisThread::updateGlobalTemps, this, &AnalysisWidget::updateGlobalTemps);
    connect(worker, &AnalysisThread::showTip, this, &AnalysisWidget::showTip);
    connect(worker, &AnalysisThread::toUpdateUi, this, &AnalysisWidget::delToUpdateUi);
    connect(worker, &AnalysisThread::sendSaveY8ByteArray, this, &AnalysisWidget::delSendSaveY8ByteArray);
    connect(worker, &AnalysisThread::toSaveQvoKgXTemperatureCalculationObj, this,
            &AnalysisWidget::delToSaveQvoKgXTemperatureCalculationObj);
    connect(worker, &AnalysisThread::toSaveRealFPA, this, &AnalysisWidget::delToSaveRealFPA);
    connect(this, &AnalysisWidget::toLoadImgAnalysisData, worker, &AnalysisThread::loadImgAnalysisData);
    connect(this, &AnalysisWidget::toLoadKtrAnalysisData, worker, &AnalysisThread::loadKtrAnalysisData);
    // The position goes to two receivers: this widget passes it on for display, and the worker
    // handles it in its own thread.
    connect(m_player, &KtrPlayer::positionChanged, worker, &AnalysisThread::positionChanged);
    connect(this, &AnalysisWidget::toolEmsParamValueChanged, view, &GraphicsView::toolEmsParamValueChanged);
    connect(this, &AnalysisWidget::imageAnalysisUpdate, worker, &AnalysisThread::imageAnalysisUpdate);
    connect(this, &AnalysisWidget::customColorPaletteImgChange, worker,
            &AnalysisThread::delCustomColorPaletteImgChange);
    connect(this, &AnalysisWidget::colorPaletteIdChanged, worker, &AnalysisThread::colorPaletteIdChanged);
    connect(this, &AnalysisWidget::flipColorPaletteStateChanged, worker, &AnalysisThread::flipColorPaletteStateChanged);
    connect(this, &AnalysisWidget::colorScaleSeekValueChanged, worker, &AnalysisThread::colorScaleSeekValueChanged);
    connect(this, &AnalysisWidget::mouseTrackingOpenStateChange, view, &GraphicsView::setIsOpenMouseTracking);
    connect(this, &AnalysisWidget::brightnessValueChanged, worker, &AnalysisThread::setBrightness);
    connect(this, &AnalysisWidget::ratioValueChanged, worker, &AnalysisThread::setContrast);
    connect(this, &AnalysisWidget::sharpnessValueChanged, worker, &AnalysisThread::setSharpness);
    connect(this, &AnalysisWidget::updateTempFrame, worker, &AnalysisThread::updateTempFrame);
    connect(this, &AnalysisWidget::setIsOpenSuper, worker, &AnalysisThread::setIsOpenSuper);
    connect(this, &AnalysisWidget::setIsOpenIrEdgeAndTWBUpdate, worker,
            &AnalysisThread::setIsOpenIrEdgeAndTWBAndUpdate);
    connect(this, &AnalysisWidget::setIsOpenIrEdgeAndTWB, worker, &AnalysisThread::setIsOpenIrEdgeAndTWB);
}

// Opening ---------------------------------------------------------------------------------------

bool AnalysisWidget::askToSave(const QString &question)
{
    // When m_choice is set it answers in place of the dialog. In both cases a result above 0 means
    // that the user wants to save.
    if (m_choice)
        return m_choice(question, dialogParent(this)) > 0;
    TwoChoiceDialog dialog(question, dialogParent(this));
    return dialog.exec() > 0;
}

// Offers to save the open photo, then loads another. False has three causes: the save failed, the
// path is already open, or the load failed. In the first two the current file stays in place;
// after a failed load the view is empty, because showNoFile has already run.
bool AnalysisWidget::openImageFile(const QString &path, const QStringList &diffToolNames,
                                   const QMap<int, ColorPaletteUnit> &customPalettes, const QString &remarkText)
{
    const QString open = filePath();
    if (isRecordingPath(open))
        m_player->stop();
    // Declining the question goes on to the new file and gives up the edits. Only an accepted save
    // that fails stops the opening.
    if (hasUnsavedPhoto(diffToolNames, customPalettes, remarkText) && askToSave(tr("是否保存"))
        && !saveImageFile(open, diffToolNames, customPalettes, remarkText)) {
        // The analysis stays open, so that it is not lost with the failed save.
        emit showTip(tr("保存失败"));
        return false;
    }
    // Tested after the question, so choosing the open photo again still offers to save it but does
    // not load it a second time.
    if (path == open)
        return false;

    showNoFile();
    // Filled by the lambda below, which runs in the GUI thread while waitForLoad keeps this call
    // waiting in the box.
    QImage visible;
    QImage shown;
    QImage picture;
    auto *box = new EWaitingBox(dialogParent(this), 0, 0);
    // Connected before the request, so that the answer cannot pass unobserved.
    connect(m_worker, &AnalysisThread::loadImgResult, box,
            [box, &visible, &shown, &picture](bool ok, const QImage &image, const QImage &shownImage,
                                              const QImage &rendered) {
                visible = image;
                shown = shownImage;
                picture = rendered;
                box->cancelExecBoolResult(ok);
            });
    emit toLoadImgAnalysisData(path);
    if (!waitForLoad(box))
        return false;

    // Stored only after a successful load. On a failure the path stays empty as showNoFile left
    // it, so hasUnsavedPhoto does not take the failed file for an open photo.
    m_imgInfo.update([&](AnalysisImgInfo &info) { info.setFilePath(path); });
    setUpOpenedPhoto(visible, shown);
    // The picture came rendered with the load: shown now, without another turn through the worker.
    if (!picture.isNull())
        setImageDisplay(picture);
    return true;
}

// Opens a recording and starts playing it. Edits of an open photo are not asked about here;
// confirmSaveChanges does that separately. A null scale means 1.0.
bool AnalysisWidget::openKtrFile(const QString &path, const float *scale)
{
    showNoFile();
    auto *box = new EWaitingBox(dialogParent(this), 0, 0);
    // Connected before the request, so that the answer cannot pass unobserved.
    connect(m_worker, &AnalysisThread::loadKtrResult, box, [box](bool ok) { box->cancelExecBoolResult(ok); });
    emit toLoadKtrAnalysisData(path, scale ? *scale : 1.0f);
    if (!waitForLoad(box))
        return false;

    const KtrLoader &loader = m_worker->recordingLoader();
    const QImage visible = loader.firstVisible();
    m_extraImage2 = visible;
    // Both values must be in the state before setUpOpenedPhoto, which takes its own snapshot and
    // hides the visible panel when noVisibleImage is set.
    m_imgInfo.update([&](AnalysisImgInfo &info) {
        info.setNoVisibleImage(visible.isNull());
        info.setFilePath(path);
    });
    setUpOpenedPhoto(visible);
    const AnalysisImgInfo info = m_imgInfo.snapshot();
    if (isFamilyC(info.devType())) {
        // The first temperature block: focal-plane temperature x 100 (u16 LE), 6 zero bytes, the frame.
        const auto fpa = quint16(qBound(0.0f, m_adjustParam.realFpaTemp() * 100.0f, 65535.0f));
        // The clamped value is split with its low byte first: 25.5 becomes 2550 = 0x09F6 and is
        // stored as F6 09. The clamp turns a negative temperature into 0 instead of letting it
        // wrap.
        QByteArray block(8, '\0');
        block[0] = char(fpa & 0xff);
        block[1] = char(fpa >> 8);
        m_player->setFirstTempBlock(block + loader.firstRawFrame());
        m_player->setVisibleNv12Layout(false);
    } else {
        m_player->setVisibleNv12Layout(isFamilyB(info.devType()));
    }
    // When the state names a separate video file, that one is played; otherwise the recording
    // itself is the medium.
    m_player->openMedia(info.videoPath().isEmpty() ? path : info.videoPath());
    m_player->startPlay();
    emit imageAnalysisUpdate();
    qCDebug(lcAnalysis) << "loadKtrAnalysisData main Over";
    return true;
}

// Waits in the box until the connected lambda delivers the worker's answer. A box that ends
// without a result leaves an invalid variant, which counts as a failed load just like false.
bool AnalysisWidget::waitForLoad(EWaitingBox *box)
{
    box->exec();
    const QVariant result = box->result();
    box->close();
    if (!result.isValid() || !result.toBool()) {
        emit showTip(tr("此文件不能分析"));
        return false;
    }
    // From here on setImageDisplay, updateGlobalTemps and delToUpdateUi accept the worker's
    // results; until now they dropped them.
    m_fileShown = true;
    return true;
}

// Saves the open recording to path. Nothing happens, and no tip appears, when the open file is not
// a recording or its device type belongs to none of the three families.
void AnalysisWidget::saveFile(const QString &path, const QStringList &diffToolNames,
                              const QMap<int, ColorPaletteUnit> &customPalettes, const QString &remarkText)
{
    const AnalysisImgInfo info = m_imgInfo.snapshot();
    if (!isRecordingPath(info.filePath()))
        return;
    // This checks the recording that is open, not the target path.
    if (!QFile::exists(info.filePath())) {
        emit showTip(tr("文件不存在，保存失败"));
        return;
    }
    if (!isFamilyB(info.devType()) && !isFamilyA(info.devType()) && !isFamilyC(info.devType()))
        return;
    const KtrSaveInput input = ktrSaveInputOf(*this, path, diffToolNames, customPalettes, remarkText);
    // Playback pauses for the save and resumes whatever its result; a recording that was not
    // playing stays as it was.
    const bool playing = m_player->playState() == 1;
    if (playing)
        m_player->pause();
    const int result = runKtrSave(dialogParent(this), input);
    if (playing)
        m_player->paly();
    if (result != KtrSaved) {
        emit showTip(tr("保存失败"));
        return;
    }
    emit showTip(tr("保存成功"));
    // The folder is the path up to its last slash, so "/a/b/c.ktr" reports "/a/b". The second
    // argument is 1 for a recording, while saveImageFile sends 0 for a photo.
    emit toAddModifyDir(path.left(path.lastIndexOf(QLatin1Char('/'))), 1);
}

// Opens the recording a second time for the caller, who owns the result. Having its own read
// position, it does not disturb the file the worker holds open. Null when no recording path is
// known or the file cannot be opened.
std::unique_ptr<QFile> AnalysisWidget::ktrFileDevice() const
{
    const QString path = m_worker->recordingLoader().recordingPath();
    if (path.isEmpty())
        return nullptr;
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadOnly))
        return nullptr;
    return file;
}

// Common to photos and recordings, and called once the path and the loaded values are in the
// state. When shown is given, the visible view takes it in place of the decoded picture; m_vImage
// keeps the decoded one for composing and saving.
void AnalysisWidget::setUpOpenedPhoto(const QImage &visible, const QImage &shown)
{
    const AnalysisImgInfo info = m_imgInfo.snapshot();
    showOpenedFrame(*m_graphicsView, info, m_worker->temperatureFrame(), m_tempUnit);
    m_vImage = visible;
    if (info.noVisibleImage())
        m_ui->vImgWidget->hide();
    else
        m_vImgView->setImage(shown.isNull() ? m_vImage : shown);
    // Alignment for this device and lens has to be set before the first picture of the file is
    // composed.
    loadVexoParam();
    // The state stores the blend rectangle, and pipFrameOf derives the frame drawn on the view
    // from it. pipGeoUpdate goes the opposite way when the frame is moved.
    m_pipBlendRect = info.pipRect().toRect();
    m_graphicsView->setPipRect(pipFrameOf(m_pipBlendRect));
    showPipFrameFor(info.imageMode());
    showTransparencyFor(info.imageMode(), info.mixTrans(), info.pipTrans());
    m_graphicsView->setImageTransform(info.transform());
    m_vImgView->setImageTransform(info.transform());
}

void AnalysisWidget::restoreToolsAndMarks()
{
    ::restoreToolsAndMarks(*m_graphicsView, m_imgInfo.snapshot(), m_worker->temperatureFrame());
}

// Passes the crop rectangle of the device and lens, with the file's own offsets, to the aligner.
// The aligner is one shared instance, so every opened file has to replace the settings of the one
// before.
bool AnalysisWidget::loadVexoParam()
{
    const AnalysisImgInfo info = m_imgInfo.snapshot();
    const QRect rect = deviceCropRect(info.devType(), info.lensType());
    qCDebug(lcAnalysis) << "loadVexoParam vexoRect" << rect << info.lensType();
    return EditAlignAlgorithmObj::instance().saveAlignConfig(rect, info.alignLeft(), info.alignTop());
}

// Saving ----------------------------------------------------------------------------------------

WorkerFrameCopy AnalysisWidget::workerFrameCopy() const
{
    // Qt's blocking call waits under locks ThreadSanitizer cannot see: the copy crosses through a
    // member under a standard lock instead of this stack.
    AnalysisThread *worker = m_worker;
    // Plain pointers are taken here so that the lambda works without touching this widget's other
    // members from the worker's thread.
    WorkerFrameCopy *slot = m_frameCopySlot.get();
    std::mutex *mutex = &m_frameCopyMutex;
    // Waits until the worker has run the lambda. Call it only from another thread than the
    // worker's, and only while that thread runs: a blocking call into one's own thread would
    // deadlock.
    QMetaObject::invokeMethod(
        worker,
        [worker, slot, mutex] {
            // The copy is made before the lock is taken, so the mutex covers only the move into
            // the slot.
            WorkerFrameCopy copy = worker->frameCopy();
            std::lock_guard<std::mutex> lock(*mutex);
            *slot = std::move(copy);
        },
        Qt::BlockingQueuedConnection);
    std::lock_guard<std::mutex> lock(m_frameCopyMutex);
    // Moved out rather than copied, since a frame is large. The next call fills the slot again
    // before reading it.
    return std::move(*slot);
}

// Gathers what the GUI holds and what the worker holds into one input and lets PhotoSaver write
// it. Returns false, with the saved baseline unchanged, when the saver fails.
bool AnalysisWidget::saveImageFile(const QString &path, const QStringList &diffToolNames,
                                   const QMap<int, ColorPaletteUnit> &customPalettes, const QString &remarkText)
{
    PhotoSaveInput input;
    input.info = m_imgInfo.snapshot();
    // This request queues behind those already sent to the worker, so the frame reflects settings
    // changed just before the save.
    input.frame = workerFrameCopy();
    input.glImage = m_glWidget ? m_glWidget->currentImage() : QImage();
    input.vImage = m_vImage;
    input.y8Bytes = m_y8Bytes;
    input.pipBlendRect = m_pipBlendRect;
    input.tempUnit = m_tempUnit;
    input.adjustParam = m_adjustParam;
    input.diffToolNames = diffToolNames;
    input.customPalettes = customPalettes;
    input.remarkText = remarkText;
    // Must be asked before the save, which creates the file.
    const bool existed = QFileInfo::exists(path);
    PhotoSaver saver(*m_graphicsView);
    if (!saver.save(path, input))
        return false;
    const QString open = input.info.filePath();
    // Saving over the open photo makes the present edits the new baseline and refreshes its
    // thumbnail. Saving to another path leaves the baseline alone, so the open photo still counts
    // as changed; only a newly created file is announced to the folder list.
    if (path == open) {
        m_savedEditState = photoEditState(input);
        emit toUpdateImgThumbnail(open, saver.picture().copy());
    } else if (!existed)
        emit toAddModifyDir(path.left(path.lastIndexOf(QLatin1Char('/'))), 0);
    return true;
}

// Offers the save without opening or closing anything. A failed save is shown as a tip only, since
// the caller gets no result.
void AnalysisWidget::confirmSaveChanges(const QString &remarkText, const QMap<int, ColorPaletteUnit> &customPalettes,
                                        const QStringList &diffToolNames)
{
    if (!hasUnsavedPhoto(diffToolNames, customPalettes, remarkText))
        return;
    if (askToSave(tr("是否保存")) && !saveImageFile(filePath(), diffToolNames, customPalettes, remarkText))
        emit showTip(tr("保存失败"));
}

// Turns the present edits into bytes that can be compared. Tools, doodles and orientation are
// collected from the view, because that is where the user changes them. The frame and pictures are
// left unset, so no wait for the worker is needed.
QByteArray AnalysisWidget::editState(const QStringList &diffToolNames,
                                     const QMap<int, ColorPaletteUnit> &customPalettes, const QString &remarkText) const
{
    PhotoSaveInput input;
    input.info = m_imgInfo.snapshot();
    input.pipBlendRect = m_pipBlendRect;
    input.diffToolNames = diffToolNames;
    input.customPalettes = customPalettes;
    input.remarkText = remarkText;
    m_graphicsView->collectTempToolInfos(input.tools);
    m_graphicsView->collectDoodles(input.doodles);
    input.orientation = m_graphicsView->orientationTransform();
    return photoEditState(input);
}

// Makes the present edits the baseline for hasUnsavedChanges. openImageFile does not do this
// itself, so call it once a photo is open and its tools are restored; until then the comparison
// uses the baseline of the earlier file.
void AnalysisWidget::markPhotoSaved(const QStringList &diffToolNames, const QMap<int, ColorPaletteUnit> &customPalettes,
                                    const QString &remarkText)
{
    m_savedEditState = editState(diffToolNames, customPalettes, remarkText);
}

bool AnalysisWidget::hasUnsavedChanges(const QStringList &diffToolNames,
                                       const QMap<int, ColorPaletteUnit> &customPalettes,
                                       const QString &remarkText) const
{
    return editState(diffToolNames, customPalettes, remarkText) != m_savedEditState;
}

// Only an open photo can have unsaved edits here: an empty path or a recording gives false before
// any state is collected.
bool AnalysisWidget::hasUnsavedPhoto(const QStringList &diffToolNames,
                                     const QMap<int, ColorPaletteUnit> &customPalettes, const QString &remarkText) const
{
    const QString open = filePath();
    return !open.isEmpty() && isPhotoPath(open) && hasUnsavedChanges(diffToolNames, customPalettes, remarkText);
}

// Accessors -------------------------------------------------------------------------------------

int AnalysisWidget::devType() const
{
    return m_imgInfo.read([](const AnalysisImgInfo &info) { return info.devType(); });
}

QString AnalysisWidget::filePath() const
{
    return m_imgInfo.read([](const AnalysisImgInfo &info) { return info.filePath(); });
}

QVector<SendTempToolInfo> AnalysisWidget::tempToolInfosByNames(const QStringList &names) const
{
    QVector<SendTempToolInfo> infos;
    m_graphicsView->tempToolInfosByNames(infos, names);
    return infos;
}

QVector<uchar> AnalysisWidget::shieldMatrix() const
{
    return m_worker->shieldMatrix();
}

TemperatureFrame AnalysisWidget::temperatureFrame() const
{
    return m_worker->temperatureFrame();
}

// isHidden asks about the panel alone, whereas isVisible would also be false while a parent is
// hidden.
bool AnalysisWidget::isVisiblePanelShown() const
{
    return !m_ui->vImgWidget->isHidden();
}

// The frame, markers and time stamp are replaced first, so that the tools are recalculated against
// the new frame and not the previous one.
void AnalysisWidget::refreshTemperatures(qint64 timestamp)
{
    const AnalysisImgInfo info = m_imgInfo.snapshot();
    m_graphicsView->setTemperature(m_worker->temperatureFrame());
    m_graphicsView->updateGlobalMarkers(info.maxX(), info.maxY(), info.minX(), info.minY(), info.centerX(),
                                        info.centerY(), info.gMaxTemp(), info.gMinTemp(), info.gCenterTemp());
    m_graphicsView->setTimeStamp(timestamp);
    m_graphicsView->recalculateTempTools();
}

// Gives the temperatures turned the way the view shows them. Use the returned width and height
// rather than the state's, since turning can change them. The pointers are written without a
// check, so none may be null.
void AnalysisWidget::displayedTemperatures(QVector<float> *out, int *width, int *height, bool *invert,
                                           int *paletteId) const
{
    const AnalysisImgInfo info = m_imgInfo.snapshot();
    *invert = info.isFlipColorPalette();
    *paletteId = info.colorPaletteId();
    bool identity = true;
    const QTransform transform = m_graphicsView->viewTransform(&identity);
    const QSize size = turnedTemperatures(m_worker->temperatureFrame(), info.tempWidth(), info.tempHeight(), transform,
                                          identity, *out);
    *width = size.width();
    *height = size.height();
    if (!identity)
        qCDebug(lcAnalysis) << "newW" << size.width() << size.height();
}

QImage AnalysisWidget::scaledIrImage() const
{
    if (m_irImage.isNull())
        return m_irImage;
    // Super-resolution doubles the worker's picture, so this brings it back to sensor size: 1280 ×
    // 1024 returns to 640 × 512 for a sensor of that size.
    return m_irImage.scaled(m_imgInfo.snapshot().sensorSize(), Qt::KeepAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB888);
}

QImage AnalysisWidget::composeImage(const QImage &infrared, const QImage &visible) const
{
    const AnalysisImgInfo info = m_imgInfo.snapshot();
    ComposeInput input;
    input.imageMode = info.imageMode();
    input.infrared = infrared;
    input.visible = visible;
    input.sensorSize = info.sensorSize();
    input.mixTrans = info.mixTrans();
    input.pipTrans = info.pipTrans();
    // Taken from the member and not from the state, because pipGeoUpdate records a moved frame
    // only in the member.
    input.pipBlendRect = m_pipBlendRect;
    return composeDisplayImage(input, libraryAlignFunctions());
}

// Display ---------------------------------------------------------------------------------------

void AnalysisWidget::showInfraredPanelOnly()
{
    if (m_ui->irImgWidget->isHidden())
        m_ui->irImgWidget->show();
    if (!m_ui->vImgWidget->isHidden())
        m_ui->vImgWidget->hide();
}

// Entry point for the worker's rendered pictures, also called directly to compose again. Modes 0,
// 2, 3 and 4 show one composed picture in the infrared panel, mode 1 shows the visible panel
// alone, and mode 5 shows both with the infrared picture uncomposed.
void AnalysisWidget::setImageDisplay(const QImage &irImg)
{
    // A frame the worker finishes for a file no longer shown stays off the empty view.
    if (!m_fileShown)
        return;
    // Kept before composing, so that fuseValueChanged and vexoAdjustClicked can blend it anew
    // without asking the worker.
    m_irImage = irImg;
    const int mode = m_imgInfo.read([](const AnalysisImgInfo &info) { return info.imageMode(); });
    switch (mode) {
    case 0:
    case 2:
    case 3:
    case 4:
        showInfraredPanelOnly();
        emit sendDisplayImg(composeImage(m_irImage, m_vImage));
        break;
    case 1:
        m_ui->vImgWidget->show();
        m_ui->irImgWidget->hide();
        break;
    case 5:
        if (m_ui->irImgWidget->isHidden())
            m_ui->irImgWidget->show();
        m_ui->vImgWidget->show();
        emit sendDisplayImg(m_irImage);
        break;
    default:
        break;
    }
}

void AnalysisWidget::saveDisplayImg(const QImage &displayImg)
{
    m_displayImage = displayImg;
}

// The new visible picture enters the blend with the next infrared picture; nothing is composed
// here.
void AnalysisWidget::setVimg(const QImage &newVimg)
{
    m_vImage = newVimg;
    m_vImgView->setImage(newVimg);
}

// Only mode 4 has the frame. A mode outside 0 to 5 leaves it as it is.
void AnalysisWidget::showPipFrameFor(int imageMode)
{
    if (imageMode == 4)
        m_graphicsView->showPipFrame();
    else if (imageMode >= 0 && imageMode <= 5)
        m_graphicsView->hidePipFrame();
}

// One slider serves two stored values: the mix transparency in mode 2 and the picture-in-picture
// transparency in mode 4.
void AnalysisWidget::showTransparencyFor(int imageMode, int mixTrans, int pipTrans)
{
    if (imageMode == 2 || imageMode == 4) {
        m_transparencyWidget->setFuseValue(imageMode == 2 ? mixTrans : pipTrans);
        m_transparencyWidget->show();
    } else {
        m_transparencyWidget->hide();
    }
}

void AnalysisWidget::imgModelChange(int imgModel)
{
    m_toolActions->cancelToolOpt();
    // Taken before the update, so it still holds the mode being left. Leaving mode 5 hides the
    // visible panel, and setImageDisplay shows it again if the new mode needs it.
    AnalysisImgInfo info = m_imgInfo.snapshot();
    if (info.imageMode() == 5)
        m_ui->vImgWidget->hide();
    m_imgInfo.update([imgModel](AnalysisImgInfo &state) { state.setImageMode(imgModel); });
    showPipFrameFor(imgModel);
    showTransparencyFor(imgModel, info.mixTrans(), info.pipTrans());
    // The worker renders again, and its picture brings the panels into the new mode through
    // setImageDisplay.
    emit imageAnalysisUpdate();
}

// Stores the slider's value for the mode in use and blends the kept infrared picture again, which
// avoids a turn through the worker. In modes without transparency the value is ignored.
void AnalysisWidget::fuseValueChanged(int fuseValue)
{
    const int mode = m_imgInfo.read([](const AnalysisImgInfo &info) { return info.imageMode(); });
    if (mode != 2 && mode != 4)
        return;
    m_imgInfo.update([&](AnalysisImgInfo &info) {
        if (mode == 2)
            info.setMixTrans(fuseValue);
        else
            info.setPipTrans(fuseValue);
    });
    setImageDisplay(m_irImage);
}

void AnalysisWidget::pipGeoUpdate(const QRectF &pipGeo)
{
    m_pipBlendRect = pipBlendRectOf(pipGeo);
    emit imageAnalysisUpdate();
}

void AnalysisWidget::vexoAdjustClicked(bool isCheck)
{
    if (!isCheck || m_vImage.isNull())
        return;
    const AnalysisImgInfo info = m_imgInfo.snapshot();
    VexoAdjustDialog dialog(this);
    dialog.setAlignData(EditAlignAlgorithmObj::instance().handle(), scaledIrImage(), m_vImage, info.alignLeft(),
                        info.alignTop());
    dialog.exec();
    // The dialog's result is not examined: the offsets it holds on closing are stored, however it
    // was closed.
    m_imgInfo.update([&](AnalysisImgInfo &state) {
        state.setAlignLeft(dialog.offsetX());
        state.setAlignTop(dialog.offsetY());
    });
    // setChecked does not emit clicked, so this does not call the slot again.
    m_vexoAdjustBtn->setChecked(false);
    setImageDisplay(m_irImage);
}

void AnalysisWidget::delFitScreen()
{
    const AnalysisImgInfo info = m_imgInfo.snapshot();
    QSize view = size();
    // Mode 5 puts two panels side by side, so each has half the width: a widget 1200 wide leaves
    // 600 for each picture.
    if (info.imageMode() == 5)
        view.setWidth(view.width() / 2);
    const double k = fitScaleFactor(info.displaySize(), view);
    // A factor that is not positive leaves the current scale untouched.
    if (k > 0.0)
        m_graphicsView->setScale(k, k);
    const double kv = fitScaleFactor(m_vImage.size(), view);
    if (kv > 0.0)
        m_vImgView->setScale(kv, kv);
}

void AnalysisWidget::closeAnalysisFile()
{
    showNoFile();
}

// Returns to the empty view, both on closing and ahead of each opening. Results of the old file
// may still be queued from the worker, and clearing m_fileShown makes the receiving slots drop
// them.
void AnalysisWidget::showNoFile()
{
    // Has to come before the path is emptied, since only the path tells that a recording is open.
    // The player stops before the worker is asked to close the file.
    if (isRecordingPath(filePath())) {
        m_player->stop();
        m_player->clearFirstTempBlock();
        emit toCloseKtrFile();
    }
    m_imgInfo.update([](AnalysisImgInfo &info) { info.setFilePath(QString()); });
    m_fileShown = false;
    m_irImage = QImage();
    m_displayImage = QImage();
    m_extraImage2 = QImage();
    m_graphicsView->resetScene();
    m_graphicsView->setBgImg(QImage());
    m_ui->vImgWidget->hide();
    // The OpenGL widget and the visible view get a tiny picture of one colour in place of the last
    // file's picture.
    QImage blank(2, 2, QImage::Format_ARGB32);
    blank.fill(QColor(51, 52, 56));
    if (m_glWidget)
        m_glWidget->setImg(blank);
    m_vImgView->setImage(blank);
    m_vImage = blank;
    emit durationChanged(0.0);
    emit fileClosed();
}

void AnalysisWidget::setFullScreenMode(bool on)
{
    if (m_glWidget)
        m_glWidget->setImg(m_displayImage);
    if (on) {
        // The button sits 30 pixels from the top and right edges: a width of 1000 and a button of
        // 40 put it at x = 930.
        m_exitFullScreenBtn->move(width() - m_exitFullScreenBtn->width() - 30, 30);
        m_exitFullScreenBtn->show();
    } else {
        m_exitFullScreenBtn->hide();
    }
}

// Tools and parameters --------------------------------------------------------------------------

void AnalysisWidget::temperatureToolOpt(int optId, bool isOpenExtend)
{
    m_toolActions->temperatureToolOpt(optId, isOpenExtend);
}

void AnalysisWidget::clearTempTools()
{
    m_toolActions->clearTempTools();
}

void AnalysisWidget::cancelDiffMode()
{
    m_toolActions->cancelDiffMode();
}

void AnalysisWidget::cancelToolOpt()
{
    m_toolActions->cancelToolOpt();
}

void AnalysisWidget::selectToolByName(const QString &name)
{
    m_graphicsView->selectToolByName(name);
}

void AnalysisWidget::setTimeTextVisible(bool visible)
{
    m_graphicsView->setTimeTextVisible(visible);
}

void AnalysisWidget::setTempUnitType(int unit)
{
    // Remembered here as well as set on the view, because setUpOpenedPhoto and saveImageFile pass
    // it on for files opened or saved later.
    m_tempUnit = unit;
    m_graphicsView->setTempUnitType(TempUnitType(unit));
}

// Applies to family B only. While a recording plays, setting the switches is enough, because the
// next frame is rendered with them. A photo or a paused recording gets no next frame, so the
// update variant is sent instead.
void AnalysisWidget::setIrEdgeAndTwb(bool edge, bool twb)
{
    const AnalysisImgInfo info = m_imgInfo.snapshot();
    if (!isFamilyB(info.devType()))
        return;
    if (isRecordingPath(info.filePath()) && m_player->playState() == 1)
        emit setIsOpenIrEdgeAndTWB(edge, twb);
    else
        emit setIsOpenIrEdgeAndTWBUpdate(edge, twb);
}

void AnalysisWidget::applyFont(const QFont &font)
{
    m_transparencyWidget->hide();
    m_transparencyWidget->setNewFont(font);
    // The same size rule as in the constructor; change both together.
    const int side = int(float(QFontMetrics(font).height()) / 20.0f * 30.0f);
    m_vexoAdjustBtn->setFixedSize(side, side);
}

void AnalysisWidget::delIrSettingParamValueChanged(int paramType, double value)
{
    bool changed = false;
    // storeIrParam reports whether the value differed, so setting the same value again costs no
    // recalculation.
    m_imgInfo.update([&](AnalysisImgInfo &info) { changed = storeIrParam(info, paramType, float(value)); });
    if (!changed)
        return;
    // The tools travel with the request, because the worker cannot read them from the view, which
    // belongs to the GUI thread.
    QVector<SendTempToolInfo> tools;
    m_graphicsView->allTempToolInfos(tools);
    emit updateTempFrame(tools, m_graphicsView->timeStamp());
}

// The view needs the switch for display now; the state keeps it so that a snapshot for saving and
// restoreToolsAndMarks find it.
void AnalysisWidget::delSendMarkOpenState(int markType, bool isOpen)
{
    m_graphicsView->setMarkOpenState(markType, isOpen);
    m_imgInfo.update([&](AnalysisImgInfo &info) { storeMarkState(info, markType, isOpen); });
}

void AnalysisWidget::delColorPaletteIdChanged(int colorPaletteId)
{
    m_toolActions->cancelToolOpt();
    emit colorPaletteIdChanged(colorPaletteId);
}

void AnalysisWidget::delCreateToolSuccess(bool isSuccess)
{
    // A failed creation ends the tool operation; after a success it stays active, so another tool
    // of the kind can follow.
    if (!isSuccess)
        m_toolActions->cancelToolOpt();
}

void AnalysisWidget::transformTypeChanged(int type)
{
    applyTransformType(m_graphicsView, m_vImgView, type);
}

void AnalysisWidget::delDoodleOptChange(int optId)
{
    applyDoodleOpt(m_graphicsView, optId);
}

void AnalysisWidget::updateGlobalTemps(QPoint gMaxTempPos, QPoint gMinTempPos, double gMaxTemp, double gMinTemp,
                                       double gCenterTemp, double gAvgTemp, qlonglong timeStamp)
{
    if (!m_fileShown)
        return;
    const AnalysisImgInfo info = m_imgInfo.snapshot();
    // The signal brings the centre's temperature but not its position, which therefore comes from
    // the state.
    m_graphicsView->updateGlobalMarkers(gMaxTempPos.x(), gMaxTempPos.y(), gMinTempPos.x(), gMinTempPos.y(),
                                        info.centerX(), info.centerY(), gMaxTemp, gMinTemp, gCenterTemp);
    emit sendIsoMaxMinTemp(info.absMaxTemp(), info.absMinTemp());
    emit sendGlobalTemps(gMaxTemp, gMinTemp, gCenterTemp, gAvgTemp, timeStamp);
}

void AnalysisWidget::delToUpdateUi(int frameIndex, qlonglong timeStamp)
{
    if (!m_fileShown)
        return;
    const AnalysisImgInfo info = m_imgInfo.snapshot();
    // The view gets the new range before toUpdateUi goes out, so its listeners find it already in
    // place.
    m_graphicsView->storeRealTempRange(info.rangeLimitMin(), info.rangeLimitMax());
    emit toUpdateUi(frameIndex, timeStamp);
}

void AnalysisWidget::saveVoiceRecordPath(const QString &filePath)
{
    m_imgInfo.update([&](AnalysisImgInfo &info) { info.setVoiceRemarkPath(filePath); });
}

void AnalysisWidget::delSendSaveY8ByteArray(const QByteArray &y8)
{
    // Kept until the next photo save, which hands these bytes to PhotoSaver.
    m_y8Bytes = y8;
}

void AnalysisWidget::delToSaveQvoKgXTemperatureCalculationObj(const SaveTempAdjustParam &obj)
{
    m_adjustParam = obj;
}

void AnalysisWidget::delToSaveRealFPA(float realFPATemp)
{
    // Changes one field of the record only; a whole record arriving later overwrites it.
    // openKtrFile reads the value for the first temperature block.
    m_adjustParam.setRealFpaTemp(realFPATemp);
}

// Events ----------------------------------------------------------------------------------------

void AnalysisWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Show events repeat, so the flag limits the OpenGL check to the first one. Doing it here
    // leaves time to provide m_imageSettings after construction.
    if (!m_glChecked) {
        m_glChecked = true;
        attachGlWidget();
    }
}

// Moves the display from the canvas to an OpenGL widget. Without GPU support in the settings, or
// when no widget is made, the canvas connection stays and goes on showing the picture.
void AnalysisWidget::attachGlWidget()
{
    m_glWidget = addGlWidget(*m_ui, m_imageSettings && m_imageSettings->isSupportGpu());
    if (!m_glWidget)
        return;
    // Without this the canvas would keep drawing each picture beside the OpenGL widget.
    disconnect(m_displayOnCanvas);
    m_graphicsView->setBgImg(QImage());
    connect(this, &AnalysisWidget::sendDisplayImg, m_glWidget, &TexCoordGLWidget::setImg);
    connect(m_graphicsView, &GraphicsView::toChangeBgPos, m_glWidget, &TexCoordGLWidget::toChangeBgPos);
    connect(m_graphicsView, &GraphicsView::transformUpdate, m_glWidget, &TexCoordGLWidget::transformUpdate);
    // Orientation changes and pictures sent before these connections were missed by the new
    // widget, so the current ones are passed to it directly.
    m_glWidget->transformUpdate(m_graphicsView->orientationTransform());
    if (!m_displayImage.isNull())
        m_glWidget->setImg(m_displayImage);
}

void AnalysisWidget::resizeEvent(QResizeEvent *event)
{
    // The button is in no layout and is kept in the lower left corner by hand: a height of 800 and
    // a button of 30 give y = 770.
    m_vexoAdjustBtn->move(0, height() - m_vexoAdjustBtn->height());
    QWidget::resizeEvent(event);
}

void AnalysisWidget::changeEvent(QEvent *event)
{
    // The tooltip is set in code, so a language change at run time has to set it again.
    if (event->type() == QEvent::LanguageChange)
        m_vexoAdjustBtn->setToolTip(tr("Vexo调节"));
    QWidget::changeEvent(event);
}
