#include "realtime/rtdevicecontrols.h"

#include "analysis/imgmodelwidget.h"
#include "analysis/isothermmodelwidget.h"
#include "analysis/temperaturetooloptwidget.h"
#include "base/devicefamily.h"
#include "base/units.h"
#include "colorpalette/ui/colorpaletteshowbtn.h"
#include "colorpalette/ui/funscale.h"
#include "device/connectdevbtn.h"
#include "device/tcpclient.h"
#include "realtime/rtanalysisform.h"
#include "realtime/rtanalysisview.h"
#include "realtime/rtanalysiswidget.h"
#include "widgets/svgbuttons.h"
#include "widgets/waitingbox.h"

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

RtDeviceControls::RtDeviceControls(RtAnalysisWidget &page)
    : QObject(&page)
    , page(page)
    , ui(page.form())
    , state(page.state())
{ }

void RtDeviceControls::projectModeSwitch(bool on)
{
    emit page.stopCaptureRequested(true);
    if (!isFamilyC(page.connectedDevType()))
        return;
    emit page.enableFreezeFlag(on, on);
    ui.rtAnalysisView->setFullScreenMode(on);
    page.enableLiveControls(!on);
    ui.fitScreenBtn->setEnabled(true);
    ui.fullscreenBtn->setEnabled(true);
    page.tcpClient()->setProjectionMode(on);
    const QPointer<RtAnalysisWidget> alive(&page);
    waitWithEvents(&page, kProjectionWaitMs);
    if (alive)
        ui.refreshProjectionToolTip();
}

void RtDeviceControls::focusAdjust(bool on)
{
    ui.toolOptWidget->setEnabled(!on);
    ui.focusAdjustBtn->setToolTip(on ? RtAnalysisWidget::tr("退出电动调焦") : RtAnalysisWidget::tr("开启电动调焦"));
    state.focusOn = on;
    ui.rtAnalysisView->delFocusAdjust(on);
}

void RtDeviceControls::vexoAdjust(bool checked)
{
    if (!checked)
        return;
    emit page.setVexoAutoAdjustFlag(true);
    QTimer::singleShot(kVexoPulseMs, this, [this] {
        ui.vexoAutoAdjustBtn->setChecked(false);
        emit page.setVexoAutoAdjustFlag(false);
    });
}

void RtDeviceControls::imageModeChosen(int mode)
{
    ui.vexoAutoAdjustBtn->setEnabled(mode == kBlendMode);
    if (isFamilyB(page.connectedDevType()))
        page.tcpClient()->sendTextCommand(TextCommandId::SetImageMode, QString::number(mode));
}

void RtDeviceControls::paletteChosen(int paletteId)
{
    setIsothermControlsForPalette(paletteId);
    if (isFamilyB(page.connectedDevType()))
        page.tcpClient()->sendTextCommand(TextCommandId::SetPaletteInfo,
                                          QString::number(familyBCameraPaletteIndex(paletteId)));
}

void RtDeviceControls::cameraChangedUi(int cmdType, int value)
{
    if (cmdType != 0) {
        ui.imgModelWidget->setModeChecked(value);
        ui.rtAnalysisView->imgModelChange(value);
        return;
    }
    setIsothermControlsForPalette(value);
    ui.rtColorBar->delColorPaletteIdChanged(value);
    ui.rtAnalysisView->delColorPaletteIdChanged(value);
    ui.colorPaletteBtn->setCheckedId(value);
}

void RtDeviceControls::setIsothermControlsForPalette(int paletteId)
{
    const bool enabled = !isAlarmPalette(paletteId);
    ui.isothermModelWidget->setEnabled(enabled);
    ui.isoMenuBtn->setEnabled(enabled);
}

void RtDeviceControls::temperatureRangeChanged(int rangeType)
{
    const int devType = page.connectedDevType();
    if (isFamilyA(devType))
        emit page.setTempGearToDev(familyATempGearOfRange(rangeType));
    else if (isFamilyB(devType) || isFamilyC(devType))
        page.tcpClient()->setTempGear(rangeType);
    else
        return;
    waitWithEvents(&page, kRangeWaitMs);
}
