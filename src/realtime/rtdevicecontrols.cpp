/*
 * Carries the user's choices on the live page to the camera and the camera's own changes back to
 * the page. The device family, asked anew through connectedDevType in each method that needs it,
 * decides whether a command goes out over the control link, as a signal, or not at all. Projection
 * and temperature range changes end in a wait that runs events, so the page may be gone when the
 * wait returns.
 */
#include "realtime/rtdevicecontrols.h"

#include "base/devicefamily.h"
#include "base/units.h"
#include "colorpalette/ui/colorpaletteshowbtn.h"
#include "colorpalette/ui/funscale.h"
#include "device/tcpclient.h"
#include "measurepanels/imgmodelwidget.h"
#include "realtime/rtanalysisview.h"
#include "realtime/rtpagetext.h"
#include "widgets/waitingbox.h"

#include <QAbstractButton>
#include <QPointer>
#include <QTimer>

namespace {

constexpr int kProjectionWaitMs = 600;
constexpr int kRangeWaitMs = 2000;
constexpr int kBlendMode = 3;

bool isAlarmPalette(int paletteId)
{
    return paletteId >= 7 && paletteId <= 9;
}

// The box is a child of parent, so it dies with the page if that is destroyed during the wait; the
// guarded pointer then reads null and close is skipped.
void waitWithEvents(QWidget *parent, int ms)
{
    const QPointer<WaitingBox> box = new WaitingBox(parent, 0, 0);
    box->show();
    box->waitFor(ms);
    if (box)
        box->close();
}

} // namespace

int familyBCameraPaletteIndex(int paletteId)
{
    // The else keeps the swap one-way: 8 becomes 11 and 11 becomes 8, while two separate ifs would
    // turn 8 into 11 and back into 8.
    if (paletteId >= 7 && paletteId <= 9)
        paletteId += 3;
    else if (paletteId >= 10 && paletteId <= 12)
        paletteId -= 3;
    return toFamilyBPaletteIndex(paletteId);
}

int familyATempGearOfRange(int rangeType)
{
    return rangeType == 4 ? 100 : rangeType + 1;
}

RtDeviceControls::RtDeviceControls(const RtDeviceControlsParts &parts, TcpClient &control, QObject *parent)
    : QObject(parent)
    , m_ui(parts)
    , m_control(control)
{ }

void RtDeviceControls::projectModeSwitch(bool on)
{
    emit captureStopRequested(true);
    if (!isFamilyC(m_ui.connectedDevType()))
        return;
    emit freezeRequested(on, on);
    m_ui.view->setFullScreenMode(on);
    emit liveControlsEnableRequested(!on);
    // Comes after the enable request, so both buttons end up enabled whether projection starts or
    // stops.
    m_ui.fitScreenBtn->setEnabled(true);
    m_ui.fullscreenBtn->setEnabled(true);
    m_control.setProjectionMode(on);
    // Taken before the wait and kept on the stack, so that neither members nor buttons are touched
    // once the page is gone.
    const QPointer<QWidget> alive(m_ui.page);
    waitWithEvents(m_ui.page, kProjectionWaitMs);
    if (alive)
        refreshProjectionToolTip(*m_ui.projectModeBtn);
}

void RtDeviceControls::focusAdjust(bool on)
{
    m_ui.toolOptWidget->setEnabled(!on);
    m_ui.focusAdjustBtn->setToolTip(on ? RtPageText::tr("退出电动调焦") : RtPageText::tr("开启电动调焦"));
    m_focusOn = on;
    m_ui.view->delFocusAdjust(on);
}

void RtDeviceControls::leaveFocus()
{
    // Unchecking an already unchecked button emits nothing, so the flag is cleared here as well.
    m_ui.focusAdjustBtn->setChecked(false);
    m_focusOn = false;
}

void RtDeviceControls::vexoAdjust(bool checked)
{
    // Only checking starts a pulse; the uncheck made when the pulse ends must not start another.
    if (!checked)
        return;
    emit vexoAutoAdjustFlagChanged(true);
    QTimer::singleShot(kVexoPulseMs, this, [this] {
        m_ui.vexoAutoAdjustBtn->setChecked(false);
        emit vexoAutoAdjustFlagChanged(false);
    });
}

void RtDeviceControls::imageModeChosen(int mode)
{
    m_ui.vexoAutoAdjustBtn->setEnabled(mode == kBlendMode);
    if (isFamilyB(m_ui.connectedDevType()))
        m_control.sendTextCommand(TextCommandId::SetImageMode, QString::number(mode));
}

void RtDeviceControls::paletteChosen(int paletteId)
{
    setIsothermControlsForPalette(paletteId);
    if (isFamilyB(m_ui.connectedDevType()))
        m_control.sendTextCommand(TextCommandId::SetPaletteInfo, QString::number(familyBCameraPaletteIndex(paletteId)));
}

void RtDeviceControls::cameraChangedUi(int cmdType, int value)
{
    if (cmdType != 0) {
        m_ui.imgModelWidget->setModeChecked(value);
        m_ui.view->imgModelChange(value);
        return;
    }
    // Calls the helper, not paletteChosen, which would send the palette back to a family B camera.
    setIsothermControlsForPalette(value);
    m_ui.rtColorBar->delColorPaletteIdChanged(value);
    m_ui.view->delColorPaletteIdChanged(value);
    m_ui.colorPaletteBtn->setCheckedId(value);
}

void RtDeviceControls::setIsothermControlsForPalette(int paletteId)
{
    const bool enabled = !isAlarmPalette(paletteId);
    m_ui.isothermModelWidget->setEnabled(enabled);
    m_ui.isoMenuBtn->setEnabled(enabled);
}

void RtDeviceControls::temperatureRangeChanged(int rangeType)
{
    const int devType = m_ui.connectedDevType();
    if (isFamilyA(devType))
        emit tempGearRequested(familyATempGearOfRange(rangeType));
    else if (isFamilyB(devType) || isFamilyC(devType))
        m_control.setTempGear(rangeType);
    else
        return;
    waitWithEvents(m_ui.page, kRangeWaitMs);
}
