#pragma once

// The live page's connect and disconnect flow: which camera is attached, its family's control link
// and streams, the reset step, the per-family controls and the finish that shows the live view; and
// every way back to unconnected (confirmation, link dropped, camera removed, logout, no data).
// A while after a connection is made, the view tells what its picture still lacks, once.
//
// GUI thread. The flow waits in nested event loops (stream set-up, waiting boxes, the family A
// parameter download, dialogs); one connect runs at a time, and after each wait it goes on only when
// no disconnect, removal or logout came in meanwhile and the page still exists.

#include <QObject>
#include <QString>

class QTimer;
class RtAnalysisWidget;
class RtPageLayout;
struct RtAnalysisForm;
struct RtDeviceEndpoint;
struct RtPageState;

class RtConnectFlow final : public QObject {
    Q_OBJECT
public:
    RtConnectFlow(RtAnalysisWidget &page, RtPageLayout &layout);

    // How long a connection has to show its picture before the view says what it lacks.
    static constexpr int kPictureWaitMs = 5000;

    bool isConnecting() const { return m_connecting; }
    QTimer *pictureWatch() const { return m_pictureWatch; }

    void connectClicked();
    void connectOrDisconnect();
    void disconnectByLogout();
    void linkDropped();
    void deviceRemoved(int devType);
    void closeStreamsRequested();
    void noDataReported();
    // Reset step: full screen left, capture stopped, no device, controls back to their idle state.
    void resetStep();

signals:
    // A disconnect, removal or logout came in; a connect waiting in a nested loop stops waiting.
    void interrupted();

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

    RtAnalysisWidget &page;
    RtAnalysisForm &ui;
    RtPageState &state;
    RtPageLayout &layout;
    bool m_connecting = false;
    QTimer *m_pictureWatch = nullptr;
    // Counts disconnects, removals and logouts, so a connect in a nested wait sees them.
    quint64 m_epoch = 0;
};
