#pragma once

// Which registered camera is attached (by USB or through its Wi-Fi access point) and whether an
// address answers. Stateless; the system sources are injectable through the overloads that take
// them. The USB, route and Wi-Fi functions return at once; pingHost blocks for up to about 3 s.

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

class PingRunner;
class UsbDeviceList;
struct UsbDeviceIds;

struct CameraRouteMatch {
    int devType = -1; // -1 when nothing matched
    QString ip; // the matched gateway; empty when nothing matched
};

// Device type of an attached camera, compared with the first (first = true) or the second USB
// identities of the registry; -1 when none is attached. When several cameras are attached, the
// last one listed decides.
int detectUsbDeviceType(bool first);
int detectUsbDeviceType(bool first, const UsbDeviceList &devices);
// The same over given ids and a map device type -> USB identity; ids compare as numbers.
int matchUsbDeviceType(const QVector<UsbDeviceIds> &devices, const QMap<int, quint32> &usbIds);

// Gateways of the computer's default routes.
QStringList defaultRouteGateways();
// The camera whose access-point address is a default-route gateway; the first gateway that
// matches decides, and among rows sharing the address the lowest device type.
CameraRouteMatch findCameraRouteIps();
CameraRouteMatch findCameraRouteIps(const QStringList &gateways);

// True when the IP literal answered one ping. Anything but an IPv4 or IPv6 literal is refused
// without running anything.
bool pingHost(const QString &address);
bool pingHost(const QString &address, const PingRunner &runner);

// True when a wireless network interface is connected.
bool isWifiConnected();
