/*
 * Turns photo, video and freeze clicks into files in the album folder. A photo is saved at once or
 * left to the timing overlay, which asks for each picture by signal; a video click creates a
 * recorder that pulls its frames from the view through a callback. The recorder stays in
 * m_recorder until finishRecording closes it and either reports an mp4 or has a radiometric
 * recording converted to a .ktr. While that conversion runs, m_converting turns away new captures
 * and stops, and m_finishArmed keeps a delayed stop or split from being scheduled twice. Disk
 * space, clock, questions and recorder creation go through m_seams, so they can be replaced.
 */
#include "realtime/rtcapturepanel.h"

#include "base/devicefamily.h"
#include "colorpalette/ui/colorpaletteshowbtn.h"
#include "measurecore/mediaanalysisrules.h"
#include "measurepanels/imgmodelwidget.h"
#include "media/recordingname.h"
#include "media/ui/videorecordwidget.h"
#include "realtime/rtanalysisview.h"
#include "realtime/rtcapturerules.h"
#include "realtime/rtrecordconvert.h"
#include "realtime/timingphotowidget.h"
#include "widgets/mainwindowlookup.h"
#include "widgets/svgbuttons.h"
#include "widgets/twochoicedialog.h"
#include "widgets/waitingbox.h"

#include <QAbstractButton>
#include <QFileInfo>
#include <QMainWindow>
#include <QPointer>
#include <QStorageInfo>
#include <QTimer>

#include <climits>

namespace {

// A missing file counts as 0 bytes, so a recording part not yet on disk adds nothing to the sum in
// onDurationChanged.
qint64 fileSize(const QString &path)
{
    return QFileInfo(path).size();
}

bool fileExists(const QString &path)
{
    return QFileInfo::exists(path);
}

} // namespace

// Sets no convertRecording; while that seam is empty, convert() uses the view's own conversion.
RtCaptureSeams RtCaptureSeams::standard()
{
    RtCaptureSeams seams;
    seams.bytesAvailable = [](const QString &folder) { return QStorageInfo(folder).bytesAvailable(); };
    seams.askYesNo = [](QWidget *page, const QString &question) {
        TwoChoiceDialog dialog(question, page);
        return dialog.exec();
    };
    seams.waitParent = [](QWidget *page) -> QWidget * {
        if (QMainWindow *window = findMainWindow())
            return window;
        return page;
    };
    seams.clock = [] { return QDateTime::currentDateTime(); };
    seams.makeRecorder = [](QWidget *page) { return new VideoRecordWidget(page); };
    return seams;
}

RtCapturePanel::RtCapturePanel(const RtCaptureParts &parts, CaptureSettings settings, RtCaptureSeams seams,
                               QObject *parent)
    : QObject(parent)
    , m_ui(parts)
    , m_settings(settings)
    , m_seams(std::move(seams))
    , m_freezeTimer(new QTimer(this))
{
    m_freezeTimer->setSingleShot(true);
    // The overlay drives a series: each toPhoto leads to one saveTimingPhoto, which answers with
    // photoTaken, and timedPhotoOver gives the buttons back at the end.
    connect(m_ui.timingPhotoWidget, &TimingPhotoWidget::toPhoto, this, &RtCapturePanel::saveTimingPhoto);
    connect(m_ui.timingPhotoWidget, &TimingPhotoWidget::timedPhotoOver, this, &RtCapturePanel::deltimedPhotoOver);
}

RtCapturePanel::~RtCapturePanel() = default;

// The diffPairs callback is optional; without it photos and recordings get an empty list.
QStringList RtCapturePanel::diffNames() const
{
    return m_ui.diffPairs ? m_ui.diffPairs() : QStringList();
}

QMap<int, ColorPaletteUnit> RtCapturePanel::customPalettes() const
{
    return m_ui.colorPaletteBtn->customColorPalettes();
}

// Precondition of photo and video clicks. The click has already toggled the button, so a refusal
// must uncheck it again or it would look like a running capture. No connected device (type below
// 0) is refused silently, a missing folder with a tip.
bool RtCapturePanel::hasCaptureFolder(QAbstractButton *button)
{
    if (m_ui.connectedDevType() < 0) {
        button->setChecked(false);
        return false;
    }
    if (!QFileInfo(m_settings.albumCategoryDir()).isDir()) {
        button->setChecked(false);
        emit showTip(tr("相册文件夹不存在") + QStringLiteral("!"));
        return false;
    }
    return true;
}

// Centres by the timing overlay's width: on a page 1000 wide with an overlay 300 wide, x is (1000
// - 300) / 2 = 350. The top edge sits at the height of optWidget.
void RtCapturePanel::placeOverlay(QWidget *overlay) const
{
    overlay->move((m_ui.page->width() - m_ui.timingPhotoWidget->width()) / 2, m_ui.optWidget->height());
}

// Cancels a running series and undoes the button lock taken in delPhotoClicked; deltimedPhotoOver
// does the same for a series that ends by itself.
void RtCapturePanel::stopSeries()
{
    m_ui.timingPhotoWidget->stopTiming();
    m_ui.photoBtn->setChecked(false);
    m_ui.videoBtn->setEnabled(true);
}

void RtCapturePanel::delPhotoClicked()
{
    if (m_converting || !hasCaptureFolder(m_ui.photoBtn))
        return;
    const CaptureSettings &s = m_settings;
    TimingPhotoWidget *overlay = m_ui.timingPhotoWidget;
    // Photo and video exclude each other. Each way out from here must enable the video button
    // again: stopSeries, the immediate photo below, or deltimedPhotoOver once the overlay
    // finishes.
    m_ui.videoBtn->setEnabled(false);
    const bool series = s.pModel() != 0;
    // A visible overlay is the sign that a series is already running.
    if (series && !overlay->isHidden()) {
        stopSeries(); // a second click cancels the series
        return;
    }
    // With neither countdown nor series the picture is taken here and the overlay stays out of it.
    if (!s.enableCountdown() && !series) {
        const QString path = takePhoto(true);
        m_ui.photoBtn->setChecked(false);
        if (path.isEmpty())
            emit showTip(m_photoFailure);
        else
            emit showTipAndView(tr("拍照成功"), path, true);
        m_ui.videoBtn->setEnabled(true);
        return;
    }
    placeOverlay(overlay);
    // A countdown without a series runs through the overlay as a series of one photo, so no
    // interval is set for it. A series without countdown gets a countdown of 0.
    overlay->setPhotoNum(series ? s.photoNum() : 1);
    if (series)
        overlay->setPhotoInterval(s.pInterval());
    overlay->setCountdown(s.enableCountdown() ? s.vInterval() : 0);
    overlay->startTiming();
}

void RtCapturePanel::saveTimingPhoto()
{
    const QString path = takePhoto(true);
    if (path.isEmpty())
        emit showTip(m_photoFailure);
    else
        emit showTipAndView(QString(), path, true);
    // Reported after a failed photo too, so the overlay hears back for every request it made.
    m_ui.timingPhotoWidget->photoTaken();
}

void RtCapturePanel::deltimedPhotoOver()
{
    m_ui.photoBtn->setChecked(false);
    m_ui.videoBtn->setEnabled(true);
}

// Returns the saved path, or an empty string with the reason in m_photoFailure, which the callers
// show. freezeFirst is false when the view still holds a frozen picture that is to be saved as it
// is.
QString RtCapturePanel::takePhoto(bool freezeFirst)
{
    m_photoFailure.clear();
    // A picture the camera never sent cannot be photographed; the user learns why.
    const QString blocker = m_ui.view->photoBlocker();
    if (!blocker.isEmpty()) {
        m_photoFailure = tr("拍照失败：%1").arg(blocker);
        return QString();
    }
    const bool frozen = m_ui.frozenBtn->isChecked();
    if (!frozen && freezeFirst) {
        // Waits in box->exec() until the view reports photoOver or kFreezeWaitMs runs out,
        // whichever comes first. A timeout does not abort: the photo is still attempted.
        auto *box = new EWaitingBox(m_seams.waitParent(m_ui.page), 0, 0);
        const auto timeout = connect(m_freezeTimer, &QTimer::timeout, box, &EWaitingBox::cancelExec);
        connect(m_ui.view, &RtAnalysisView::photoOver, box, &EWaitingBox::cancelExec);
        emit enableFreezeFlag(true, false);
        m_freezeTimer->start(kFreezeWaitMs);
        box->exec();
        m_freezeTimer->stop();
        // m_freezeTimer outlives the box and serves the next photo, so this connection is removed
        // by its handle.
        disconnect(timeout);
        box->close();
        box->deleteLater();
    }
    const QString path = screenshotPath(m_settings.albumCategoryDir(), m_seams.clock(), fileExists);
    const bool written = m_ui.view->savePhoto(path, diffNames(), customPalettes(), QString());
    // The button is read again rather than taken from the earlier value, as it may have changed
    // during the wait. A freeze the user holds stays; one made just for this photo is released,
    // even when saving failed.
    if (!m_ui.frozenBtn->isChecked())
        emit enableFreezeFlag(false, false);
    if (!written)
        m_photoFailure = tr("保存失败");
    return written ? path : QString();
}

// Unfreezing first offers to save the picture (answer 1 means yes). The question and the photo
// must come before the flag is sent, or the live image would replace the frozen one. A failed save
// does not keep the view frozen.
void RtCapturePanel::frozenClicked(bool isChecked)
{
    if (!isChecked && m_seams.askYesNo(m_ui.page, tr("是否保存图片")) == 1) {
        const QString path = takePhoto(false);
        if (path.isEmpty())
            emit showTip(m_photoFailure);
        else
            emit showTipAndView(tr("保存成功"), path, true);
    }
    emit enableFreezeFlag(isChecked, false);
}

void RtCapturePanel::delVideoClicked()
{
    if (m_converting || !hasCaptureFolder(m_ui.videoBtn))
        return;
    // The click has already toggled the button: checked means start, unchecked means stop.
    if (m_ui.videoBtn->isChecked())
        startRecording(m_ui.connectedDevType());
    else
        delRecordOver();
}

// Reached from a click and from the split restart in onDurationChanged, so it checks for a running
// recorder or conversion itself.
void RtCapturePanel::startRecording(int devType)
{
    if (m_recorder || m_converting)
        return;
    const CaptureSettings &s = m_settings;
    // Radiometric is the default; the C384 family and video format 1 get a plain recording of the
    // displayed picture.
    const bool radiometric = !isFamilyC384(devType) && s.vFormat() != 1;
    if (lacksRoomToStart(radiometric, m_seams.bytesAvailable(s.albumCategoryDir()))) {
        emit showTip(tr("空间不足"));
        m_ui.videoBtn->setChecked(false);
        return;
    }
    m_ui.photoBtn->setEnabled(false);
    // Locked for plain recordings only, since their frames are grabbed from the display.
    if (!radiometric)
        m_ui.imgModelWidget->setEnabled(false);
    VideoRecordWidget *recorder = m_seams.makeRecorder(m_ui.page);
    m_recorder = recorder;
    m_finishArmed = false;
    placeOverlay(recorder);
    connect(recorder, &VideoRecordWidget::recordOver, this, &RtCapturePanel::delRecordOver);
    connect(recorder, &VideoRecordWidget::onDurationChanged, this, &RtCapturePanel::onDurationChanged);
    const int countdown = s.enableCountdown() ? s.vInterval() : 0;
    const int maxSeconds = recordTimeLimitSeconds(s.vModel(), s.vDuration());
    const bool started = radiometric ? startRadiometric(*recorder, devType, maxSeconds, countdown)
                                     : startPlain(*recorder, maxSeconds, countdown);
    if (!started) {
        // Said at once, and no overlay counts a recording that never began.
        disconnect(recorder, nullptr, this, nullptr);
        m_recorder = nullptr;
        delete recorder; // created above; none of its signals is on the stack
        // One undo for both kinds: startPlain may have disabled the fit and full screen buttons,
        // while for a radiometric start enabling them changes nothing.
        m_ui.photoBtn->setEnabled(true);
        m_ui.videoBtn->setChecked(false);
        m_ui.imgModelWidget->setEnabled(true);
        m_ui.fitScreenBtn->setEnabled(true);
        m_ui.fullscreenBtn->setEnabled(true);
        m_ui.view->restoreZoom();
        emit showTip(tr("录像失败"));
        return;
    }
    recorder->show();
}

bool RtCapturePanel::startPlain(VideoRecordWidget &recorder, int maxSeconds, int countdown)
{
    int shownWidth = 0;
    int shownHeight = 0;
    m_ui.view->shownImageSize(&shownWidth, &shownHeight);
    const QSize size = plainRecordSize(QSize(shownWidth, shownHeight));
    m_ui.fitScreenBtn->setEnabled(false);
    m_ui.fullscreenBtn->setEnabled(false);
    const QString path = uniqueRecordingPath(m_settings.albumCategoryDir(), QStringLiteral("/VIDEO"), m_seams.clock());
    recorder.setSecondStream(false, 0, 0);
    // The recorder keeps the callback, so the view is held weakly: once it is destroyed, calls
    // leave the buffers untouched instead of using a dead pointer. Width and height are the values
    // given to startRecord, so the grab matches the recorded size.
    QPointer<RtAnalysisView> view = m_ui.view;
    const int w = size.width();
    const int h = size.height();
    return recorder.startRecord(
        path, w, h,
        [view, w, h](uchar *y, uchar *u, uchar *v) {
            if (view)
                view->grabDisplayFrame(w, h, y, u, v);
        },
        plainRecordFps(size), maxSeconds, countdown);
}

// The device type selects the plan. False means nothing was started, and startRecording then
// removes the recorder.
bool RtCapturePanel::startRadiometric(VideoRecordWidget &recorder, int devType, int maxSeconds, int countdown)
{
    const RadiometricRecordPlan plan = radiometricRecordPlan(devType);
    if (plan.call == RadiometricRecordPlan::Call::None)
        return false;
    const RtAnalysisImgInfo &info = *m_ui.view->imgInfo();
    const int w = info.irWidth;
    const int h = info.irHeight;
    if (w <= 0 || h <= 0)
        return false; // the camera's sensor size is not known yet
    const QString path = uniqueRecordingPath(m_settings.albumCategoryDir(), QStringLiteral("/KTR"), m_seams.clock());
    // An empty size in the plan means the recording has no second stream.
    const QSize second = plan.secondStream;
    recorder.setSecondStream(!second.isEmpty(), second.width(), second.height());
    QPointer<RtAnalysisView> view = m_ui.view;
    // The side file recording takes its second stream as NV12, the Sei one as I420.
    const bool nv12 = plan.call == RadiometricRecordPlan::Call::SideFile;
    RadiometricFrameSource source = [view, second, nv12](uchar *y8, QByteArray &temp, QByteArray &config,
                                                         uchar *secondY, uchar *secondU, uchar *secondV) {
        if (!view)
            return;
        view->buildFrameRecord(y8, temp, config);
        // The frame record is built on every call; the second picture only when the recorder
        // passes a buffer for it.
        if (!secondY || second.isEmpty())
            return;
        if (nv12)
            view->visToNv12(second.width(), second.height(), secondY, secondU, secondV);
        else
            view->visToI420(second.width(), second.height(), secondY, secondU, secondV);
    };
    if (plan.call == RadiometricRecordPlan::Call::Sei)
        return recorder.startSeiRecord(path, w, h, std::move(source), plan.fps, plan.recordEvery, maxSeconds,
                                       countdown);
    return recorder.startSideFileRecord(path, w, h, std::move(source), plan.fps, plan.recordEvery, maxSeconds,
                                        countdown);
}

// Common end for the stop click, the recorder's recordOver, low disk space and captureStopStep.
// Without a recorder it just resets the controls. The check for a running conversion comes first,
// because enabling the photo button then would let a capture start in the middle of it.
void RtCapturePanel::delRecordOver()
{
    if (m_converting)
        return;
    m_ui.photoBtn->setEnabled(true);
    if (m_ui.videoBtn->isChecked())
        m_ui.videoBtn->setChecked(false);
    m_ui.imgModelWidget->setEnabled(true);
    m_ui.fitScreenBtn->setEnabled(true);
    m_ui.fullscreenBtn->setEnabled(true);
    m_ui.view->restoreZoom();
    finishRecording();
}

// Watches each recording for low space first, then for the split length. Both actions run later
// from the event loop, not inside the recorder's signal, and m_finishArmed ignores further ticks
// until then.
void RtCapturePanel::onDurationChanged(qlonglong duration)
{
    if (!m_recorder || duration == 0 || m_converting || m_finishArmed)
        return;
    VideoRecordWidget &recorder = *m_recorder;
    const bool radiometric = recorder.isRadiometric();
    const QString base = recorder.recordBasePath();
    // For a radiometric recording the bytes already in the .mp4 and .config files count in the
    // space check; a plain one passes 0.
    const qint64 recorded
        = radiometric ? fileSize(base + QStringLiteral(".mp4")) + fileSize(base + QStringLiteral(".config")) : 0;
    if (lowSpaceWhileRecording(radiometric, duration, m_seams.bytesAvailable(recorder.recordDir()), recorded)) {
        m_finishArmed = true;
        QTimer::singleShot(kLowSpaceStopDelayMs, this, [this] {
            emit showTip(tr("空间不足"));
            delRecordOver();
        });
        return;
    }
    if (duration >= kRecordingSplitSeconds && m_settings.vModel() == 0) {
        m_finishArmed = true;
        QTimer::singleShot(kSplitRestartDelayMs, this, [this] {
            // Calls finishRecording and not delRecordOver, which would uncheck the video button;
            // that button decides whether a next part follows. Finishing may wait for a
            // conversion, so the button and the device type are read only afterwards.
            finishRecording();
            const int devType = m_ui.connectedDevType();
            if (m_ui.videoBtn->isChecked() && devType >= 0)
                startRecording(devType);
        });
    }
}

void RtCapturePanel::setCaptureButtonsEnabled(bool enabled)
{
    for (QAbstractButton *button : { m_ui.frozenBtn, m_ui.photoBtn, m_ui.videoBtn })
        button->setEnabled(enabled);
}

// Stops, closes and disconnects before reporting, so late recorder signals cannot re-enter the
// panel. The recorder must live until finishRadiometric has read its data, and goes by deleteLater
// because this can run inside its own recordOver signal.
void RtCapturePanel::finishRecording()
{
    if (!m_recorder || m_converting)
        return;
    VideoRecordWidget *recorder = m_recorder;
    recorder->stopRecord();
    // Still recording after the stop request means the file was not finished, so a plain recording
    // is then reported as failed even if its mp4 exists.
    const bool stillOpen = recorder->isRecording();
    recorder->close();
    disconnect(recorder, nullptr, this, nullptr);
    if (recorder->isRadiometric()) {
        finishRadiometric(*recorder);
    } else {
        const QString mp4 = recorder->recordBasePath() + QStringLiteral(".mp4");
        if (stillOpen || !fileExists(mp4))
            emit showTip(tr("录像失败"));
        else
            emit showTipAndView(tr("录像成功"), mp4, true);
    }
    m_recorder = nullptr;
    m_finishArmed = false;
    recorder->deleteLater();
}

int RtCapturePanel::convert(const QString &basePath, const SaveKtrFileData &data)
{
    // The conversion waits in a nested loop: no capture may start or finish meanwhile.
    m_converting = true;
    // At a split the photo button is still disabled by startRecording, after delRecordOver it is
    // already enabled; it returns to whichever state was found.
    const bool photoWasEnabled = m_ui.photoBtn->isEnabled();
    setCaptureButtonsEnabled(false);
    const QMap<int, ColorPaletteUnit> palettes = customPalettes();
    const int result = m_seams.convertRecording ? m_seams.convertRecording(basePath, palettes, data)
                                                : m_ui.view->convertRecordToKtr(basePath, palettes, data);
    setCaptureButtonsEnabled(true);
    m_ui.photoBtn->setEnabled(photoWasEnabled);
    m_converting = false;
    return result;
}

void RtCapturePanel::finishRadiometric(const VideoRecordWidget &recorder)
{
    const QString base = recorder.recordBasePath();
    SaveKtrFileData data;
    data.firstFrameY8 = recorder.firstFrameY8();
    data.firstTempData = recorder.firstTempData();
    data.frameJsonLengths = recorder.tempBlockSizes();
    data.diffNames = diffNames();
    // The field is an int, so the time is clamped: 3000000000 seconds would become 2147483647, a
    // negative value 0.
    data.elapsedSeconds = int(qBound<qint64>(0, recorder.elapsedSeconds(), INT_MAX));
    data.firstConfigData = recorder.firstConfigData();
    data.firstVisImage = recorder.firstSecondStreamImage();
    const int result = convert(base, data);
    const QString ktr = base + QStringLiteral(".ktr");
    // Success needs both the result code and the .ktr on disk.
    if (result == RecordConverted && fileExists(ktr)) {
        emit showTipAndView(tr("录像成功"), ktr, true);
        return;
    }
    const QString message = result == RecordTooShort ? tr("录制时间不足，录像失败") : tr("录像失败");
    const QString mp4 = base + QStringLiteral(".mp4");
    if (fileExists(mp4))
        emit showTipAndView(message, mp4, true); // the recording stays in the album
    else
        emit showTip(message);
}

// The photo button stays checked through a countdown or series, so the album folder cannot change
// between two pictures of it.
bool RtCapturePanel::mayChangeAlbumCategory()
{
    if (m_ui.photoBtn->isChecked() || m_ui.videoBtn->isChecked()) {
        emit showTip(tr("正在拍照或录制, 无法修改相册关联"));
        return false;
    }
    return true;
}

// Ends a running capture before the view's tools are cancelled. At most one branch applies, as
// each capture disables the other's button. With the overlay hidden there is no series to stop.
// keepDiff is only passed on to the view; the capture ends the same way for both values.
void RtCapturePanel::captureStopStep(bool keepDiff)
{
    if (m_ui.photoBtn->isChecked()) {
        if (!m_ui.timingPhotoWidget->isHidden())
            stopSeries();
    } else if (m_ui.videoBtn->isChecked()) {
        delRecordOver();
    }
    emit closeChartAndPopups();
    if (m_ui.focusAdjustBtn->isChecked()) {
        m_ui.focusAdjustBtn->setChecked(false);
        m_ui.view->delFocusAdjust(false);
    }
    m_ui.view->cancelToolOptEx(keepDiff);
    m_ui.vexoAutoAdjustBtn->setEnabled(false);
    m_ui.frozenBtn->setChecked(false);
}
