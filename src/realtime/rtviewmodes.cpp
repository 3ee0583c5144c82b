/*
 * Applies the live view's display modes to the widgets handed over in the parts. imgModelChange
 * stores the mode in imgInfo and then applies it, while applyImgModel only shows and hides, so
 * screen projection can change the panes and return to the stored mode afterwards. Focus points
 * pass from delSendMousePos through a single-shot timer to focusTimeout, which limits how often
 * focusPoint is emitted. A freeze takes two steps: delEnableFreezeFlag tells the worker, and
 * stopVisible holds the visible image.
 */
#include "realtime/rtviewmodes.h"

#include "colorpalette/rtalignalgorithmobj.h"
#include "graphics/graphicsview.h"
#include "graphics/vimggraphicsview.h"
#include "measurecore/imagecomposer.h"
#include "measurepanels/imageviewparts.h"
#include "measurepanels/tooloperations.h"
#include "measurepanels/transparencywidget.h"
#include "realtime/realtimelog.h"
#include "realtime/rtanalysisimginfo.h"
#include "realtime/rtanalysisthread.h"
#include "realtime/rtviewstate.h"

#include <QCursor>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>

#include <utility>

namespace {

constexpr int kVisibleMode = 1;
constexpr int kFusionMode = 2;
constexpr int kBlendMode = 3;
constexpr int kPipMode = 4;
constexpr int kDualMode = 5;

} // namespace

RtViewModes::RtViewModes(RtViewModesParts parts, QObject *parent)
    : QObject(parent)
    , m_ui(std::move(parts))
    , m_focusTimer(new QTimer(this))
{
    m_focusTimer->setInterval(2000);
    m_focusTimer->setSingleShot(true);
    connect(m_focusTimer, &QTimer::timeout, this, &RtViewModes::focusTimeout);
}

// Image mode -----------------------------------------------------------------------------------

void RtViewModes::imgModelChange(int imgModel)
{
    m_ui.imgInfo->imgModel = imgModel;
    applyImgModel(imgModel);
}

// Mode 1 shows only the visible pane, mode 5 both, every other value only the IR pane. A mode
// outside 0 to 5 hides the slider but leaves the PIP frame as it was.
void RtViewModes::applyImgModel(int mode)
{
    m_ui.toolActions->cancelToolOpt();
    m_ui.irPane->setVisible(mode != kVisibleMode);
    m_ui.visPane->setVisible(mode == kVisibleMode || mode == kDualMode);
    if (mode == kFusionMode || mode == kPipMode) {
        m_ui.transparencyWidget->setFuseValue(mode == kFusionMode ? m_ui.imgInfo->fuseValue : m_ui.imgInfo->pipValue);
        m_ui.transparencyWidget->show();
        m_ui.transparencyWidget->raise();
        if (mode == kPipMode)
            m_ui.irView->showPipFrame();
        else
            m_ui.irView->hidePipFrame();
        return;
    }
    m_ui.transparencyWidget->hide();
    if (mode >= 0 && mode <= kDualMode)
        m_ui.irView->hidePipFrame();
}

void RtViewModes::transformTypeChanged(int type)
{
    applyTransformType(m_ui.irView, m_ui.visView, type);
}

void RtViewModes::delDoodleOptChange(int optId)
{
    applyDoodleOpt(m_ui.irView, optId);
}

// Blend alignment ------------------------------------------------------------------------------

void RtViewModes::setVexoAutoAdjustFlag(bool isStart)
{
    RtAnalysisImgInfo &info = *m_ui.imgInfo;
    if (info.imgModel != kBlendMode) {
        info.isVexoAutoAdjust = false;
        return;
    }
    info.isVexoAutoAdjust = isStart;
    int left = 0;
    int top = 0;
    // Offsets are taken over only when the adjustment stops and a result exists; without one the
    // earlier alignLeft and alignTop stay in force.
    if (!isStart && RtAlignAlgorithmObj::instance().alignResult(&left, &top)) {
        info.alignLeft = left;
        info.alignTop = top;
        qCDebug(lcRealtime) << "set vexo" << left << top;
    }
}

void RtViewModes::handleSendVexoParam(int left, int top)
{
    const QRect &crop = m_ui.state->visCropRect;
    qCDebug(lcRealtime) << "handleSendVexoParam" << left << top << crop;
    m_ui.imgInfo->alignLeft = left;
    m_ui.imgInfo->alignTop = top;
    // The new offsets are already in imgInfo here, so a failed save is only logged and does not
    // undo them.
    if (!RtAlignAlgorithmObj::instance().saveAlignOffsets(crop, left, top))
        qCWarning(lcRealtime) << "the alignment file could not be rewritten";
}

// Freeze and focus point -----------------------------------------------------------------------

void RtViewModes::delEnableFreezeFlag(bool isChecked, bool isNotStopVimg)
{
    m_isNotStopVimg = isNotStopVimg;
    if (!isChecked)
        m_isStopRevVimg = false;
    m_ui.worker->setFreeze(isChecked);
}

void RtViewModes::delFocusAdjust(bool isCheck)
{
    if (isCheck) {
        m_ui.toolActions->cancelToolOpt();
        // With interval 0 the first point of the mode leaves on the next event-loop turn;
        // focusTimeout then raises the interval to 1000 ms.
        m_focusTimer->setInterval(0);
        m_ui.view->setCursor(QCursor(QPixmap(QStringLiteral(":/analysis/ic_focusAdjust.png"))));
    } else {
        m_focusTimer->stop(); // no point leaves after the mode ends
        m_ui.view->setCursor(Qt::ArrowCursor);
    }
    m_ui.irView->setFocusAdjustMode(isCheck);
    m_ui.visView->setFocusAdjustMode(isCheck);
}

void RtViewModes::leaveFocusMode()
{
    if (m_ui.irView->isFocusAdjustMode() || m_ui.visView->isFocusAdjustMode()) {
        m_ui.irView->setFocusAdjustMode(false);
        m_ui.visView->setFocusAdjustMode(false);
        m_ui.view->setCursor(Qt::ArrowCursor);
    }
}

void RtViewModes::resetForDevice()
{
    m_isStopRevVimg = false;
    m_ui.transparencyWidget->hide();
}

void RtViewModes::delSendMousePos(QPoint point)
{
    if (m_ui.imgInfo->devType == -1 || !m_ui.irView->isFocusAdjustMode())
        return;
    m_focusPoint = point;
    // While the 1000 ms wait runs, a new point only replaces m_focusPoint and does not restart the
    // timer. Points at 0, 300 and 700 ms send the first at once and the third at about 1300 ms;
    // the second is dropped.
    if (m_focusTimer->interval() == 0 || !m_focusTimer->isActive())
        m_focusTimer->start();
}

void RtViewModes::focusTimeout()
{
    if (m_focusTimer->interval() == 0)
        m_focusTimer->setInterval(1000);
    emit focusPoint(m_focusPoint);
}

// Fitting and screen projection ----------------------------------------------------------------

void RtViewModes::delFitScreen()
{
    QSize box = m_ui.view->size();
    // Both panes share the width in dual mode, so a view 1200 pixels wide fits each image into
    // 600. A factor of 0 leaves that canvas's scale alone.
    if (m_ui.imgInfo->imgModel == kDualMode)
        box.setWidth(box.width() / 2);
    const double k = fitScaleFactor(m_ui.displaySize(), box);
    if (k > 0.0)
        m_ui.irView->setScale(k, k);
    const QImage &visible = m_ui.state->visible;
    const double kv = visible.isNull() ? 0.0 : fitScaleFactor(visible.size(), box);
    if (kv > 0.0)
        m_ui.visView->setScale(kv, kv);
}

void RtViewModes::setFullScreenMode(bool on)
{
    if (!on) {
        m_ui.visView->setImageTransform(m_visTransform);
        m_ui.irView->setImageTransform(m_irTransform);
        applyImgModel(m_ui.imgInfo->imgModel);
        return;
    }
    // The transform is kept before the reset, otherwise leaving projection would restore the
    // identity. The IR canvas is only hidden, so its transform is saved but not reset.
    m_visTransform = m_ui.visView->transform();
    m_ui.visView->resetTransform();
    m_irTransform = m_ui.irView->transform();
    m_ui.toolActions->cancelToolOpt();
    m_ui.irPane->hide();
    m_ui.visPane->show();
    m_ui.transparencyWidget->hide();
    m_ui.irView->hidePipFrame();
}

void RtViewModes::showExitFullScreenBtn(bool show)
{
    QPushButton *button = m_ui.exitFullScreenBtn;
    if (!show) {
        button->hide();
        return;
    }
    // Keeps 30 pixels to the top and right edges: a button 100 wide in a view 800 wide goes to x
    // 670.
    button->move(m_ui.view->width() - button->width() - 30, 30);
    button->show();
    button->raise();
}
