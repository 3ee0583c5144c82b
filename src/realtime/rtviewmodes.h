#pragma once

// The live view's image modes (GUI thread): which panes and overlays each mode shows, blend
// alignment, freeze, the focus point, fitting and screen projection. The view owns it and forwards
// its calls here.

#include <QObject>
#include <QPoint>
#include <QSize>
#include <QTransform>

#include <functional>

class GraphicsView;
class QPushButton;
class QTimer;
class QWidget;
class RtAnalysisThread;
class RtAnalysisImgInfo;
struct RtViewState;
class ToolOperations;
class TransparencyWidget;
class VImgGraphicsView;

// What the image modes change and read; all owned by the view.
struct RtViewModesParts {
    QWidget *view = nullptr; // its size is fitted into, its cursor shows the focus mode
    QWidget *irPane = nullptr;
    QWidget *visPane = nullptr;
    GraphicsView *irView = nullptr;
    VImgGraphicsView *visView = nullptr;
    TransparencyWidget *transparencyWidget = nullptr;
    QPushButton *exitFullScreenBtn = nullptr;
    ToolOperations *toolActions = nullptr;
    RtAnalysisThread *worker = nullptr;
    RtAnalysisImgInfo *imgInfo = nullptr;
    const RtViewState *state = nullptr;
    // The scene size of the connection's sensor.
    std::function<QSize()> displaySize;
};

class RtViewModes final : public QObject {
    Q_OBJECT
public:
    explicit RtViewModes(RtViewModesParts parts, QObject *parent = nullptr);

    QTimer *focusTimer() const { return m_focusTimer; }
    // True while the frozen picture keeps its visible image.
    bool isVisibleStopped() const { return m_isStopRevVimg; }
    // Whether a new visible image is taken now.
    bool takesVisible() const { return !m_isStopRevVimg || m_isNotStopVimg; }

    void imgModelChange(int imgModel);
    void applyImgModel(int mode);
    void transformTypeChanged(int type);
    void delDoodleOptChange(int optId);
    void setVexoAutoAdjustFlag(bool isStart);
    void handleSendVexoParam(int left, int top);
    // Freezes or releases the worker's picture; with isNotStopVimg the visible image goes on.
    void delEnableFreezeFlag(bool isChecked, bool isNotStopVimg);
    // The worker froze its frame: the visible image stays as it is.
    void stopVisible() { m_isStopRevVimg = true; }
    void delFocusAdjust(bool isCheck);
    // Both canvases leave the focus mode for a new device.
    void leaveFocusMode();
    // The freeze of the visible image and the slider go with a new device.
    void resetForDevice();
    void delSendMousePos(QPoint point);
    void delFitScreen();
    void setFullScreenMode(bool on);
    void showExitFullScreenBtn(bool show);

signals:
    void focusPoint(QPoint point);

private:
    void focusTimeout();

    RtViewModesParts m_ui;
    QTimer *m_focusTimer = nullptr;
    QPoint m_focusPoint;
    bool m_isStopRevVimg = false;
    bool m_isNotStopVimg = false;
    QTransform m_visTransform;
    QTransform m_irTransform;
};
