/*
 * Supplies the default answers behind the live page's replaceable functions. standard() fills
 * every member; detection, ping and dialogs sit in lambdas that do their work only when called,
 * while defaultDeviceEndpoint() derives an endpoint from the device type and address without
 * contacting the camera.
 */
#include "realtime/rtpageseams.h"

#include "base/devicefamily.h"
#include "device/ui/choicedialogs.h"
#include "widgets/mainwindowlookup.h"
#include "widgets/twochoicedialog.h"

#include <QMainWindow>

// Ports 8554 and 8555 swap roles between families: infrared is on 8554 for family B but on 8555
// for family C.
RtDeviceEndpoint defaultDeviceEndpoint(int devType, const QString &address)
{
    RtDeviceEndpoint endpoint;
    endpoint.host = address;
    if (isFamilyB(devType)) {
        endpoint.controlPort = 8899;
        endpoint.irPort = 8554;
        endpoint.visibleUrl = QStringLiteral("rtsp://") + address + QStringLiteral(":8555/");
    } else if (isFamilyC(devType)) {
        endpoint.controlPort = 21210;
        endpoint.irPort = 8555;
        endpoint.irUrl = QStringLiteral("rtsp://") + address + QStringLiteral(":8555/ravolive/1");
        endpoint.visibleUrl = QStringLiteral("rtsp://") + address + QStringLiteral(":8554/ravolive/0");
    } else if (isFamilyA(devType)) {
        endpoint.controlPort = 8888;
    }
    return endpoint;
}

RtPageSeams RtPageSeams::standard()
{
    RtPageSeams seams;
    seams.usbDeviceType = [](bool first) { return detectUsbDeviceType(first); };
    seams.routeMatch = [] { return findCameraRouteIps(); };
    seams.ping = [](const QString &address) { return pingHost(address); };
    seams.endpoint = &defaultDeviceEndpoint;
    seams.familyAParamSource = &defaultFamilyAParamSource;
    seams.chooseDevType = [](QWidget *parent, const QVector<int> &types) {
        DevTypeSelectDialog dialog(types, parent, QString());
        return dialog.exec() == QDialog::Accepted ? dialog.selectedDevType() : -1;
    };
    seams.confirm = [](const QString &question) {
        // The main window is looked up for each question, so the seams can be built before it
        // exists.
        TwoChoiceDialog dialog(question, findMainWindow());
        return dialog.exec();
    };
    return seams;
}
