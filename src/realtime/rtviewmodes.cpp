// RtAnalysisView: image modes, blend alignment, freeze, focus point, fitting, screen projection and
// the recorder's frame providers.

#include "realtime/rtanalysisview.h"

#include "base/devicefamily.h"
#include "base/units.h"
#include "colorpalette/rtalignalgorithmobj.h"
#include "graphics/graphicsview.h"
#include "graphics/vimggraphicsview.h"
#include "measurecore/imagecomposer.h"
#include "measurepanels/analysiswidgetform.h"
#include "measurepanels/imageviewparts.h"
#include "measurepanels/transparencywidget.h"
#include "realtime/realtimelog.h"
#include "realtime/rtanalysisthread.h"
#include "realtime/rtframerecord.h"
#include "realtime/rtvisualyuv.h"

#include <QCursor>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cstring>

namespace {

constexpr int kVisibleMode = 1;
constexpr int kFusionMode = 2;
constexpr int kBlendMode = 3;
constexpr int kPipMode = 4;
constexpr int kDualMode = 5;

// The shown picture in view coordinates: the visible canvas's scene in mode 1, else the infrared image.
QRect shownRegion(int mode, const GraphicsView *irView, const VImgGraphicsView *visView)
{
    if (mode == kVisibleMode)
        return visView->mapFromScene(visView->sceneRect()).boundingRect();
    return irView->mapFromScene(irView->imageRect()).boundingRect();
}

} // namespace

QWidget *RtAnalysisView::irPane() const
{
    return m_ui->irImgWidget;
}

QWidget *RtAnalysisView::visPane() const
{
    return m_ui->vImgWidget;
}

// Image mode -----------------------------------------------------------------------------------

void RtAnalysisView::imgModelChange(int imgModel)
{
    m_imgInfo.imgModel = imgModel;
    applyImgModel(imgModel);
}

void RtAnalysisView::applyImgModel(int mode)
{
    cancelToolOpt();
    m_ui->irImgWidget->setVisible(mode != kVisibleMode);
    m_ui->vImgWidget->setVisible(mode == kVisibleMode || mode == kDualMode);
    if (mode == kFusionMode || mode == kPipMode) {
        m_transparencyWidget->setFuseValue(mode == kFusionMode ? m_imgInfo.fuseValue : m_imgInfo.pipValue);
        m_transparencyWidget->show();
        m_transparencyWidget->raise();
        if (mode == kPipMode)
            m_irView->showPipFrame();
        else
            m_irView->hidePipFrame();
        return;
    }
    m_transparencyWidget->hide();
    if (mode >= 0 && mode <= kDualMode)
        m_irView->hidePipFrame();
}

void RtAnalysisView::transformTypeChanged(int type)
{
    applyTransformType(m_irView, m_visView, type);
}

void RtAnalysisView::delDoodleOptChange(int optId)
{
    applyDoodleOpt(m_irView, optId);
}

// Blend alignment ------------------------------------------------------------------------------

void RtAnalysisView::setVexoAutoAdjustFlag(bool isStart)
{
    if (m_imgInfo.imgModel != kBlendMode) {
        m_imgInfo.isVexoAutoAdjust = false;
        return;
    }
    m_imgInfo.isVexoAutoAdjust = isStart;
    int left = 0;
    int top = 0;
    if (!isStart && RtAlignAlgorithmObj::instance().alignResult(&left, &top)) {
        m_imgInfo.alignLeft = left;
        m_imgInfo.alignTop = top;
        qCDebug(lcRealtime) << "set vexo" << left << top;
    }
}

void RtAnalysisView::handleSendVexoParam(int left, int top)
{
    qCDebug(lcRealtime) << "handleSendVexoParam" << left << top << m_visCropRect;
    m_imgInfo.alignLeft = left;
    m_imgInfo.alignTop = top;
    if (!RtAlignAlgorithmObj::instance().saveAlignOffsets(m_visCropRect, left, top))
        qCWarning(lcRealtime) << "the alignment file could not be rewritten";
}

// Freeze and focus point -----------------------------------------------------------------------

void RtAnalysisView::delEnableFreezeFlag(bool isChecked, bool isNotStopVimg)
{
    m_isNotStopVimg = isNotStopVimg;
    if (isChecked)
        m_photoTime = QDateTime();
    else
        m_isStopRevVimg = false;
    m_worker->setFreeze(isChecked);
}

void RtAnalysisView::delFocusAdjust(bool isCheck)
{
    if (isCheck) {
        cancelToolOpt();
        m_focusTimer->setInterval(0);
        setCursor(QCursor(QPixmap(QStringLiteral(":/analysis/ic_focusAdjust.png"))));
    } else {
        m_focusTimer->stop(); // no point leaves after the mode ends
        setCursor(Qt::ArrowCursor);
    }
    m_irView->setFocusAdjustMode(isCheck);
    m_visView->setFocusAdjustMode(isCheck);
}

// Fitting and screen projection ----------------------------------------------------------------

void RtAnalysisView::delFitScreen()
{
    QSize box = size();
    if (m_imgInfo.imgModel == kDualMode)
        box.setWidth(box.width() / 2);
    const double k = fitScaleFactor(imageDisplaySize(), box);
    if (k > 0.0)
        m_irView->setScale(k, k);
    const double kv = m_vImg.isNull() ? 0.0 : fitScaleFactor(m_vImg.size(), box);
    if (kv > 0.0)
        m_visView->setScale(kv, kv);
}

void RtAnalysisView::setFullScreenMode(bool on)
{
    if (!on) {
        m_visView->setImageTransform(m_visTransform);
        m_irView->setImageTransform(m_irTransform);
        applyImgModel(m_imgInfo.imgModel);
        return;
    }
    m_visTransform = m_visView->transform();
    m_visView->resetTransform();
    m_irTransform = m_irView->transform();
    cancelToolOpt();
    m_ui->irImgWidget->hide();
    m_ui->vImgWidget->show();
    m_transparencyWidget->hide();
    m_irView->hidePipFrame();
}

void RtAnalysisView::showExitFullScreenBtn(bool show)
{
    if (!show) {
        m_exitFullScreenBtn->hide();
        return;
    }
    m_exitFullScreenBtn->move(width() - m_exitFullScreenBtn->width() - 30, 30);
    m_exitFullScreenBtn->show();
    m_exitFullScreenBtn->raise();
}

// Recorder and conversion support --------------------------------------------------------------

void RtAnalysisView::shownImageSize(int *width, int *height)
{
    const int mode = m_imgInfo.imgModel;
    if (mode == kVisibleMode)
        m_visView->setZoomEnabled(false);
    else
        m_irView->setZoomEnabled(false);
    const QRect region = shownRegion(mode, m_irView, m_visView);
    *width = region.width();
    *height = region.height();
}

void RtAnalysisView::restoreZoom()
{
    m_irView->setZoomEnabled(true);
    m_visView->setZoomEnabled(true);
}

bool RtAnalysisView::visToNv12(int width, int height, uchar *y, uchar *chromaFirst, uchar *chromaSecond)
{
    return visibleToNv12(m_vImg, width, height, y, chromaFirst, chromaSecond, m_nv12Scratch);
}

bool RtAnalysisView::visToI420(int width, int height, uchar *y, uchar *u, uchar *v)
{
    return visibleToI420(m_vImg, width, height, y, u, v);
}

RtComposeInput RtAnalysisView::composeSettings() const
{
    RtComposeInput settings;
    settings.imgModel = m_imgInfo.imgModel;
    settings.alignLeft = m_imgInfo.alignLeft;
    settings.alignTop = m_imgInfo.alignTop;
    settings.fuseValue = m_imgInfo.fuseValue;
    settings.pipValue = m_imgInfo.pipValue;
    settings.pipRect = m_pipRect;
    return settings;
}

QImage RtAnalysisView::composeDisplayFrame(const QImage &irImage, const QImage &visImage) const
{
    return composeUnscaledFrame(composeSettings(), irImage, visImage, m_align);
}

void RtAnalysisView::buildFrameRecord(uchar *y8Plane, QByteArray &tempRecord, QByteArray &jsonRecord)
{
    if (m_saveY8Data.isEmpty())
        return;
    // The worker wrote the preview before clearing its busy flag and sending it; reading the flag
    // orders those writes before ours where the queued signal's own locks are unseen (ThreadSanitizer).
    static_cast<void>(m_worker->isY8Busy());
    RtFrameRecordInput input;
    input.devType = m_imgInfo.devType;
    input.pixelCount = m_imgInfo.irWidth * m_imgInfo.irHeight;
    input.lensType = m_imgInfo.lensType;
    input.tempGear = m_imgInfo.tempGear;
    input.timeStamp = msecsSinceEpochLocal(m_clock());
    input.tempAdjustParam = m_tempAdjustParam;
    input.imgTempParameterJson = m_imgTempParameterJson;
    RtFrameRecord record = buildRtFrameRecord(m_captureSnapshot, input);
    if (record.tempRecord.isEmpty())
        return; // no temperature frame yet
    // The plane holds one sensor frame; a longer preview is cut there.
    std::memcpy(y8Plane, m_saveY8Data.constData(), std::size_t(std::min(m_saveY8Data.size(), input.pixelCount)));
    tempRecord = std::move(record.tempRecord);
    jsonRecord = std::move(record.jsonRecord);
}

void RtAnalysisView::grabDisplayFrame(int width, int height, uchar *y, uchar *u, uchar *v)
{
    const int mode = m_imgInfo.imgModel;
    QRect region = shownRegion(mode, m_irView, m_visView);
    region.setSize(QSize(width, height));
    QWidget *pane = mode == kVisibleMode ? m_ui->vImgWidget : m_ui->irImgWidget;
    QImage image = pane->grab(region).toImage().convertToFormat(QImage::Format_RGB888);
    if (image.size() != region.size())
        image = image.copy(QRect(QPoint(0, 0), region.size()));
    if (!visibleToI420(image, width, height, y, u, v))
        qCWarning(lcRealtime) << "display frame of" << width << "x" << height << "not converted";
}
