/*
 * Gives the recorder the sizes, planes, pictures and frame records of the running live view, and
 * starts the conversion once a recording has ended. During recording, shownImageSize fixes the
 * zoom and the size, grabDisplayFrame depends on that size, and restoreZoom releases the zoom
 * again. For the conversion, the view's state is first copied into an RtRecordState on the GUI
 * thread and a pool thread then works on that copy. Besides the parts handed in, the class keeps
 * only a scratch buffer.
 */
#include "realtime/rtrecordcapture.h"

#include "base/devicefamily.h"
#include "base/units.h"
#include "graphics/graphicsview.h"
#include "graphics/vimggraphicsview.h"
#include "realtime/realtimelog.h"
#include "realtime/rtanalysisimginfo.h"
#include "realtime/rtanalysisthread.h"
#include "realtime/rtframerecord.h"
#include "realtime/rtphotodocument.h"
#include "realtime/rtrecordconvert.h"
#include "realtime/rtviewstate.h"
#include "realtime/rtvisualyuv.h"

#include <QEventLoop>
#include <QFutureWatcher>
#include <QPixmap>
#include <QWidget>
#include <QtConcurrent>

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

constexpr int kVisibleMode = 1;

// The shown picture in view coordinates: the visible canvas's scene in mode 1, else the infrared image.
QRect shownRegion(int mode, const GraphicsView *irView, const VImgGraphicsView *visView)
{
    // mapFromScene returns a polygon; its bounding rectangle is the upright area that can be
    // measured and grabbed.
    if (mode == kVisibleMode)
        return visView->mapFromScene(visView->sceneRect()).boundingRect();
    return irView->mapFromScene(irView->imageRect()).boundingRect();
}

} // namespace

RtRecordCapture::RtRecordCapture(RtRecordCaptureParts parts)
    : m_ui(std::move(parts))
{ }

void RtRecordCapture::shownImageSize(int *width, int *height)
{
    // Zoom is switched off before measuring. Otherwise the user could zoom after the size was
    // handed out, and later grabs would no longer fit it.
    const int mode = m_ui.imgInfo->imgModel;
    if (mode == kVisibleMode)
        m_ui.visView->setZoomEnabled(false);
    else
        m_ui.irView->setZoomEnabled(false);
    const QRect region = shownRegion(mode, m_ui.irView, m_ui.visView);
    *width = region.width();
    *height = region.height();
}

void RtRecordCapture::restoreZoom()
{
    // Both views are released, whichever was locked, because the image mode may have changed since
    // shownImageSize.
    m_ui.irView->setZoomEnabled(true);
    m_ui.visView->setZoomEnabled(true);
}

bool RtRecordCapture::visToNv12(int width, int height, uchar *y, uchar *chromaFirst, uchar *chromaSecond)
{
    // The scratch buffer is a member so that it can be reused from frame to frame; calls must
    // therefore not overlap.
    return visibleToNv12(m_ui.state->visible, width, height, y, chromaFirst, chromaSecond, m_nv12Scratch);
}

bool RtRecordCapture::visToI420(int width, int height, uchar *y, uchar *u, uchar *v)
{
    return visibleToI420(m_ui.state->visible, width, height, y, u, v);
}

RtComposeInput RtRecordCapture::composeSettings() const
{
    // Read anew at each call, so a change of mode, fusion or picture-in-picture during recording
    // shows in the next composed frame.
    RtComposeInput settings;
    settings.imgModel = m_ui.imgInfo->imgModel;
    settings.alignLeft = m_ui.imgInfo->alignLeft;
    settings.alignTop = m_ui.imgInfo->alignTop;
    settings.fuseValue = m_ui.imgInfo->fuseValue;
    settings.pipValue = m_ui.imgInfo->pipValue;
    settings.pipRect = m_ui.state->pipRect;
    return settings;
}

QImage RtRecordCapture::composeDisplayFrame(const QImage &irImage, const QImage &visImage) const
{
    return composeUnscaledFrame(composeSettings(), irImage, visImage, m_ui.state->align);
}

// An early return leaves all three outputs as the caller passed them. The plane is filled only
// after the record is known to hold temperatures, so a preview is not delivered without its
// temperature data. A preview shorter than one sensor frame leaves the rest of the plane
// unchanged.
void RtRecordCapture::buildFrameRecord(uchar *y8Plane, QByteArray &tempRecord, QByteArray &jsonRecord)
{
    const RtViewState &view = *m_ui.state;
    if (view.saveY8.isEmpty())
        return;
    // The worker wrote the preview before clearing its busy flag and sending it; reading the flag
    // orders those writes before ours where the queued signal's own locks are unseen (ThreadSanitizer).
    static_cast<void>(m_ui.worker->isY8Busy());
    RtFrameRecordInput input;
    input.devType = m_ui.imgInfo->devType;
    input.pixelCount = m_ui.imgInfo->irWidth * m_ui.imgInfo->irHeight;
    input.lensType = m_ui.imgInfo->lensType;
    input.tempGear = m_ui.imgInfo->tempGear;
    input.timeStamp = msecsSinceEpochLocal(view.clock());
    input.tempAdjustParam = view.tempAdjustParam;
    input.imgTempParameterJson = view.imgTempParameterJson;
    RtFrameRecord record = buildRtFrameRecord(view.captureSnapshot, input);
    if (record.tempRecord.isEmpty())
        return; // no temperature frame yet
    // The plane holds one sensor frame; a longer preview is cut there.
    std::memcpy(y8Plane, view.saveY8.constData(), std::size_t(std::min(view.saveY8.size(), input.pixelCount)));
    tempRecord = std::move(record.tempRecord);
    jsonRecord = std::move(record.jsonRecord);
}

void RtRecordCapture::grabDisplayFrame(int width, int height, uchar *y, uchar *u, uchar *v)
{
    const int mode = m_ui.imgInfo->imgModel;
    QRect region = shownRegion(mode, m_ui.irView, m_ui.visView);
    // Only the corner follows the present picture. The size stays the one the caller's planes were
    // made for, even if the shown region has changed since.
    region.setSize(QSize(width, height));
    QWidget *pane = mode == kVisibleMode ? m_ui.visPane : m_ui.irPane;
    QImage image = pane->grab(region).toImage().convertToFormat(QImage::Format_RGB888);
    if (image.size() != region.size())
        image = image.copy(QRect(QPoint(0, 0), region.size()));
    // A failure is only logged; the caller gets no status and goes on with its planes as they are.
    if (!visibleToI420(image, width, height, y, u, v))
        qCWarning(lcRealtime) << "display frame of" << width << "x" << height << "not converted";
}

RtRecordState RtRecordCapture::recordState(const SaveKtrFileData &recordData,
                                           const QMap<int, ColorPaletteUnit> &customPalettes) const
{
    RtRecordState state;
    // Uses the same callback as a photo, so the recording gets the settings shown at the time of
    // conversion, not those from when it was made. The lines below add what a photo's state lacks,
    // such as doodles and the composition settings.
    state.view = m_ui.photoState(recordData.diffNames, customPalettes, recordData.remarks, m_ui.state->clock());
    m_ui.irView->collectDoodles(state.doodles);
    state.tempUnit = m_ui.state->tempUnit;
    state.realRangeMin = m_ui.imgInfo->realRangeMin;
    state.realRangeMax = m_ui.imgInfo->realRangeMax;
    state.compose = composeSettings();
    state.align = m_ui.state->align;
    return state;
}

int RtRecordCapture::convertRecordToKtr(const QString &basePath, const QMap<int, ColorPaletteUnit> &customPalettes,
                                        const SaveKtrFileData &recordData)
{
    const int devType = m_ui.imgInfo->devType;
    // Checked before anything is gathered, so an unsupported camera costs neither a copy of the
    // state nor a thread.
    if (!isFamilyB(devType) && !isFamilyA(devType) && !isFamilyC(devType))
        return RecordNoFamily;
    // Everything the job reads is copied here, on the GUI thread.
    const RtRecordState state = recordState(recordData, customPalettes);
    QFutureWatcher<int> watcher;
    QEventLoop loop;
    // Connected before setFuture, so that even a job that ends at once cannot finish unnoticed.
    QObject::connect(&watcher, &QFutureWatcher<int>::finished, &loop, &QEventLoop::quit);
    watcher.setFuture(
        QtConcurrent::run([basePath, recordData, state] { return convertLiveRecording(basePath, recordData, state); }));
    // Keeps the GUI responsive while the job runs. Other slots can therefore run and change the
    // view during this call, which is why the job works on copies. Without the test, a job already
    // finished could leave the loop waiting for a quit that had come too early.
    if (!watcher.isFinished())
        loop.exec();
    return watcher.result();
}
