#pragma once

// What the live page asks of the world outside the program, so tests can answer it on loopback:
// the attached camera (USB identities, default-route gateways), whether an address answers, where a
// family's control link and streams are, the family A parameter folder, and the popups that ask the
// user. standard() gives the system's answers and the real dialogs. GUI thread.

#include "base/cameradetection.h"
#include "realtime/familyatempparams.h"

#include <QString>
#include <QVector>

#include <functional>

class QWidget;

// The control link and streams of a camera at an address.
struct RtDeviceEndpoint {
    QString host;
    int controlPort = 0;
    int irPort = 0;
    QString irUrl;
    QString visibleUrl;
};

// The family's ports and stream addresses at address: family B 8899, 8554 with no URL and
// "rtsp://<address>:8555/"; family C 21210, 8555 with "rtsp://<address>:8555/ravolive/1" and
// "rtsp://<address>:8554/ravolive/0"; family A 8888 without streams; other types nothing but the host.
RtDeviceEndpoint defaultDeviceEndpoint(int devType, const QString &address);

struct RtPageSeams {
    // detectUsbDeviceType.
    std::function<int(bool first)> usbDeviceType;
    // findCameraRouteIps.
    std::function<CameraRouteMatch()> routeMatch;
    // pingHost.
    std::function<bool(const QString &address)> ping;
    // Where the camera of a device type at its default address is reached.
    std::function<RtDeviceEndpoint(int devType, const QString &address)> endpoint;
    // The family A parameter folder and login; also handed to the live worker.
    std::function<FamilyAParamSource()> familyAParamSource;
    // DevTypeSelectDialog over parent with the types; the chosen type, -1 when rejected.
    std::function<int(QWidget *parent, const QVector<int> &types)> chooseDevType;
    // TwoChoiceDialog over the main window; its result (> 0 confirmed).
    std::function<int(const QString &question)> confirm;

    static RtPageSeams standard();
};
