#pragma once

// The live page's controls that act on the camera or follow its state: family C projection, the
// motorised focus, the blend auto-alignment pulse, the image mode and palette in both directions and
// the temperature range. GUI thread only.

#include <QObject>

class RtAnalysisWidget;
struct RtAnalysisForm;
struct RtPageState;

// The palette index a family B camera takes for a palette id: alarm palettes 7-9 and the three
// after them 10-12 swapped, then toFamilyBPaletteIndex.
int familyBCameraPaletteIndex(int paletteId);
// Temperature mode asked of a family A camera for a range type: 100 for 4, else the type + 1.
int familyATempGearOfRange(int rangeType);

class RtDeviceControls final : public QObject {
    Q_OBJECT
public:
    static constexpr int kVexoPulseMs = 2000;

    explicit RtDeviceControls(RtAnalysisWidget &page);

    void projectModeSwitch(bool on);
    void focusAdjust(bool on);
    void vexoAdjust(bool checked);
    // The image-mode bar's choice.
    void imageModeChosen(int mode);
    // The palette button's choice.
    void paletteChosen(int paletteId);
    // TcpClient::devChangeUiToPC: cmdType 0 a palette id, otherwise an image mode.
    void cameraChangedUi(int cmdType, int value);
    void temperatureRangeChanged(int rangeType);

private:
    void setIsothermControlsForPalette(int paletteId);

    RtAnalysisWidget &page;
    RtAnalysisForm &ui;
    RtPageState &state;
};
