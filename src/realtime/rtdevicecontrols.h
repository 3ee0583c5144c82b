#pragma once

// The live page's controls that act on the camera or follow its state: family C projection, the
// motorised focus, the blend auto-alignment pulse, the image mode and palette in both directions and
// the temperature range. GUI thread only.

#include <QObject>

#include <functional>

class ColorPaletteShowBtn;
class FunScale;
class ImgModelWidget;
class QAbstractButton;
class QWidget;
class RtAnalysisView;
class TcpClient;

// The palette index a family B camera takes for a palette id: alarm palettes 7-9 and the three
// after them 10-12 swapped, then toFamilyBPaletteIndex.
int familyBCameraPaletteIndex(int paletteId);
// Temperature mode asked of a family A camera for a range type: 100 for 4, else the type + 1.
int familyATempGearOfRange(int rangeType);

// The widgets of the live page the device controls drive; all set by the page, none owned.
struct RtDeviceControlsParts {
    // The parent of the waits.
    QWidget *page = nullptr;
    RtAnalysisView *view = nullptr;
    QAbstractButton *projectModeBtn = nullptr;
    QWidget *fitScreenBtn = nullptr;
    QWidget *fullscreenBtn = nullptr;
    QWidget *toolOptWidget = nullptr;
    QAbstractButton *focusAdjustBtn = nullptr;
    QAbstractButton *vexoAutoAdjustBtn = nullptr;
    ImgModelWidget *imgModelWidget = nullptr;
    FunScale *rtColorBar = nullptr;
    ColorPaletteShowBtn *colorPaletteBtn = nullptr;
    QWidget *isothermModelWidget = nullptr;
    QWidget *isoMenuBtn = nullptr;
    // The connected device type, -1 while none is.
    std::function<int()> connectedDevType;
};

class RtDeviceControls final : public QObject {
    Q_OBJECT
public:
    static constexpr int kVexoPulseMs = 2000;

    // control: the camera's control link; not owned.
    RtDeviceControls(const RtDeviceControlsParts &parts, TcpClient &control, QObject *parent = nullptr);

    // True while motorised focusing is on.
    bool isFocusOn() const { return m_focusOn; }

    void projectModeSwitch(bool on);
    void focusAdjust(bool on);
    // The reset step's share: focus button unchecked, focusing off.
    void leaveFocus();
    void vexoAdjust(bool checked);
    // The image-mode bar's choice.
    void imageModeChosen(int mode);
    // The palette button's choice.
    void paletteChosen(int paletteId);
    // TcpClient::devChangeUiToPC: cmdType 0 a palette id, otherwise an image mode.
    void cameraChangedUi(int cmdType, int value);
    void temperatureRangeChanged(int rangeType);

signals:
    // The capture stop step, keeping comparisons with keepDiff.
    void captureStopRequested(bool keepDiff);
    void freezeRequested(bool isChecked, bool isNotStopVimg);
    // The page's enable step.
    void liveControlsEnableRequested(bool on);
    void vexoAutoAdjustFlagChanged(bool isStart);
    // A family A camera's temperature mode, set through the network camera client.
    void tempGearRequested(int tmpGear);

private:
    void setIsothermControlsForPalette(int paletteId);

    RtDeviceControlsParts m_ui;
    TcpClient &m_control;
    bool m_focusOn = false;
};
