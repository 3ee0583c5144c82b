#pragma once

// The live page: a connected camera's live image, tools and capture. Page 1 of the main window; GUI
// thread. It builds the form, owns the three device links and the seams, and hands work to its
// panels: the connect flow (RtConnectFlow), the device controls (RtDeviceControls), the layout
// (RtPageLayout), the tool list (RtToolListPanel) and the captures (RtCapturePanel). Each panel gets
// the widgets it drives and the links it uses; the page connects their signals to its own.
//
// The connect flow and the device controls reach the capture panel through stopCaptureRequested (the
// capture stop step, with its flag), the connect flow the tool list through clearToolListRequested
// (all tools cleared, whole-image values not-a-number).

#include "base/settingsviews.h"
#include "realtime/rtpagelayout.h"
#include "realtime/rtpageseams.h"

#include <QImage>
#include <QWidget>

#include <memory>

class RtCapturePanel;
class RtConnectFlow;
class RtDeviceControls;
class RtspClient;
class RtspClient2;
class RtToolListPanel;
class TcpClient;
class ToolPresetDb;
struct RtAnalysisForm;

// The page's sizes and units, as a copy.
struct RtPageState : RtPageMetrics {
    int tempUnit = 0;
    int distanceUnit = 0;
};

// The settings the live page and its parts read and write.
struct RtPageSettings {
    CaptureSettings capture;
    ImageSettings image;
    UnitSettings units;
    FolderSettings folders;
};

class RtAnalysisWidget final : public QWidget {
    Q_OBJECT
public:
    // presets: the live view's tool presets, ToolPresetDb::instance() when null; not owned.
    explicit RtAnalysisWidget(const RtPageSettings &settings, QWidget *parent = nullptr,
                              ToolPresetDb *presets = nullptr);
    ~RtAnalysisWidget() override;

    // Replaces the outside answers; call while no camera is connected.
    void setSeams(RtPageSeams seams);

    RtAnalysisForm &form() { return *m_ui; }
    RtPageState state() const;
    TcpClient *tcpClient() const { return m_tcpClient; }
    RtspClient2 *irStreamClient() const { return m_irStream; }
    RtspClient *visibleStreamClient() const { return m_visibleStream; }
    RtConnectFlow *connectFlow() const { return m_connectFlow; }
    RtCapturePanel *capture() const { return m_capture.get(); }
    // The connected device type; -1 while none is.
    int connectedDevType() const;

signals:
    void temperatureToolOpt(int optId, bool isOpenExtend);
    void customColorPaletteImgChange(int colorPaletteId, const QImage &img);
    void showTip(const QString &message);
    void showTipAndView(const QString &message, const QString &filePath, bool isAdd);
    void requestIpLogin(int devType);
    void requestLenAndTempGear();
    void setTempGearToDev(int tmpGear);
    void colorScaleSeekValueChanged(int isoModeIndex, double seekDown, double seekUp);
    void setIsOpenIrEdgeAndTWB(bool newIrEdge, bool newIsOpenTWB);
    void setVexoAutoAdjustFlag(bool isStart);
    void enableFreezeFlag(bool isChecked, bool isNotStopVimg);
    void toUpdateTempToolNum(int num);
    // Capture stop step with its flag (false from the reset step, true from the projection switch).
    void stopCaptureRequested(bool flag);
    // All tools cleared: tool list, comparisons, trend records and chart; whole-image values NaN.
    void clearToolListRequested();

public slots:
    void on_connectBtn_clicked();
    void delConnectOrDisconnect();
    void delDisconnect();
    void delDisconnectedSignal();
    void delDisconnectDevSignals(int devType);
    void delToCloseRtspStream();
    void delsendNoDataTip();

    void delProjectModeSwich(bool isCheck);
    void delFocusAdjust(bool isCheck);
    void delVexoAdjust(bool isCheck);
    void delTemperatureRangeTypeChanged(int tRangetype);

    void delFullScreen();
    void delExitFullScreenSignal();
    void delExtendChartFullScreen(bool on);
    // Applies the pixel font size and DPI factor to the page.
    void dpiToChangedUI(float targetDpi, int fontSize);
    void updateFloatingWidgetsPos();
    void refreshFromSettings();

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Enable step: the live controls on or off, the per-tool panels hidden.
    void enableLiveControls(bool on);
    void applyStartState();
    void connectLinks();
    void connectView();
    void connectPanels();
    void connectFlowAndDeviceControls();
    void connectToolList();
    void connectCapture();
    void connectHeader();
    void connectFormControls();
    void retranslate();
    void applyTemperatureUnit(int unit);

    RtPageSettings m_settings;
    std::unique_ptr<RtAnalysisForm> m_ui;
    int m_tempUnit = 0;
    int m_distanceUnit = 0;
    RtPageSeams m_seams;
    TcpClient *m_tcpClient = nullptr;
    RtspClient2 *m_irStream = nullptr;
    RtspClient *m_visibleStream = nullptr;
    std::unique_ptr<RtPageLayout> m_layout;
    RtConnectFlow *m_connectFlow = nullptr;
    RtDeviceControls *m_deviceControls = nullptr;
    std::unique_ptr<RtToolListPanel> m_toolList;
    std::unique_ptr<RtCapturePanel> m_capture;
};
