#pragma once

// The live page's connect and disconnect flow: which camera is attached, its family's control link
// and streams, the reset step, the per-family controls and the finish that shows the live view; and
// every way back to unconnected (confirmation, link dropped, camera removed, logout, no data); a
// link that drops without the user asking is told, naming the camera.
// A while after a connection is made, the view tells what its picture still lacks, once.
//
// GUI thread. The flow waits in nested event loops (stream set-up, waiting boxes, the family A
// parameter download, dialogs); one connect runs at a time, and after each wait it goes on only when
// no disconnect, removal or logout came in meanwhile and the page still exists.

#include <QImage>
#include <QObject>
#include <QString>

class ColorPaletteShowBtn;
class ConnectDevBtn;
class FunScale;
class IRParamSetting;
class ImgModelWidget;
class IsoMenuBtn;
class IsothermModelWidget;
class MarkToolWidget;
class MeasurementRangeSetting;
class QAbstractButton;
class QStackedWidget;
class QTimer;
class QWidget;
class RtAnalysisView;
class RtspClient;
class RtspClient2;
class TcpClient;
class TemperatureToolOptWidget;
class Toggle;
struct RtDeviceEndpoint;
struct RtPageSeams;

// The widgets of the live page the connect flow drives; all set by the page, none owned.
struct RtConnectFlowParts {
    // The parent of the waits and the device-type dialog; the flow stops when it is gone.
    QWidget *page = nullptr;
    QWidget *connectBtn = nullptr;
    // Holds the connected device type, -1 while none is.
    ConnectDevBtn *connectDevName = nullptr;
    QWidget *connectDevBtn = nullptr;
    QAbstractButton *projectModeBtn = nullptr;
    QStackedWidget *stackedWidget = nullptr;
    RtAnalysisView *view = nullptr;
    MarkToolWidget *markToolWidget = nullptr;
    TemperatureToolOptWidget *toolOptWidget = nullptr;
    FunScale *rtColorBar = nullptr;
    IsothermModelWidget *isothermModelWidget = nullptr;
    IsoMenuBtn *isoMenuBtn = nullptr;
    ColorPaletteShowBtn *colorPaletteBtn = nullptr;
    ImgModelWidget *imgModelWidget = nullptr;
    QWidget *focusAdjustBtn = nullptr;
    QWidget *vexoAutoAdjustBtn = nullptr;
    Toggle *superOnBtn = nullptr;
    QWidget *superOnName = nullptr;
    IRParamSetting *rtIrSetting = nullptr;
    MeasurementRangeSetting *rtTempRangeSetting = nullptr;
};

class RtConnectFlow final : public QObject {
    Q_OBJECT
public:
    // seams, the control link and the two stream clients stay the page's; read at each use.
    RtConnectFlow(const RtConnectFlowParts &parts, const RtPageSeams &seams, TcpClient &control, RtspClient2 &irStream,
                  RtspClient &visibleStream, QObject *parent = nullptr);

    // How long a connection has to show its picture before the view says what it lacks.
    static constexpr int kPictureWaitMs = 5000;

    bool isConnecting() const { return m_connecting; }
    QTimer *pictureWatch() const { return m_pictureWatch; }
    // The page's temperature unit, given to the range panel when a connection finishes.
    void setTemperatureUnit(int unit) { m_tempUnit = unit; }

    void connectClicked();
    void connectOrDisconnect();
    void disconnectByLogout();
    void linkDropped();
    // A silent camera's link was opened again: the user is told, as when it is lost.
    void linkReopened();
    void deviceRemoved(int devType);
    void closeStreamsRequested();
    void noDataReported();
    // Reset step: full screen left, capture stopped, no device, controls back to their idle state.
    void resetStep();

signals:
    // A disconnect, removal or logout came in; a connect waiting in a nested loop stops waiting.
    void interrupted();
    void tipRequested(const QString &message);
    // A family A camera needs the network login of that type first.
    void ipLoginRequested(int devType);
    // A family A camera's lens type and temperature gear are to be queried.
    void lensAndTempGearRequested();
    void irEdgeAndTwbRequested(bool newIrEdge, bool newIsOpenTWB);
    // A custom palette's 4-pixel strip for the view.
    void customPaletteStripChanged(int colorPaletteId, const QImage &img);
    // The reset step's shares of the page: full screen left, the capture stop step (keepDiff false),
    // focusing off, and all tools cleared with the whole-image values not-a-number.
    void fullScreenExitRequested();
    void captureStopRequested(bool keepDiff);
    void focusResetRequested();
    void toolsClearRequested();
    // The page's enable step, and the floating header buttons placed again.
    void liveControlsEnableRequested(bool on);
    void floatingButtonsPlaceRequested();

private:
    struct Detection {
        int devType = -1;
        bool onUsb = false;
        bool bySecondIdentity = false;
    };

    Detection detectDevice();
    // Steps 3 to 10 for a detected type; false when a failure or an interruption ended the flow.
    bool connectDevice(const Detection &detection);
    bool prepareFamilyA(int devType, QString &paramDir);
    void applyFamilyALensAndGear(int devType, const QString &paramDir);
    bool openStreams(int devType, const RtDeviceEndpoint &endpoint);
    void applyFamilyControls(int devType);
    void finishConnection(int devType);
    void reloadCustomPalettes();
    void closeAllLinks();
    void fail(const QString &message);
    void interrupt();
    // Back to unconnected after the control link went away.
    void toUnconnected();
    // True while the connect that started at epoch may go on.
    bool stillValid(quint64 epoch) const { return m_epoch == epoch; }

    RtConnectFlowParts m_ui;
    const RtPageSeams &m_seams;
    TcpClient &m_control;
    RtspClient2 &m_irStream;
    RtspClient &m_visibleStream;
    bool m_connecting = false;
    QTimer *m_pictureWatch = nullptr;
    int m_tempUnit = 0;
    // "No data" reports of the infrared stream in this connection.
    int m_noDataCount = 0;
    // The user asked this connection to end (disconnect or logout); a link that drops otherwise is
    // told as a lost camera.
    bool m_endRequested = false;
    // Counts disconnects, removals and logouts, so a connect in a nested wait sees them.
    quint64 m_epoch = 0;
};
