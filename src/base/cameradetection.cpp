/*
 * Compares what the system reports with the device registry: attached USB ids with the registered
 * identities, and default-route gateways with the access-point addresses. The overloads without a
 * source supply the real one and forward to those that do the work, so both forms follow the same
 * rules. Nothing is kept between calls.
 */
#include "base/cameradetection.h"

#include "base/devicefamily.h"
#include "base/devicemodel.h"
#include "platform/pingprobe.h"
#include "platform/routetable.h"
#include "platform/usbdevicelist.h"
#include "platform/wirelessprobe.h"

#include <QHostAddress>

int detectUsbDeviceType(bool first)
{
    return detectUsbDeviceType(first, LibusbDeviceList());
}

int detectUsbDeviceType(bool first, const UsbDeviceList &devices)
{
    return matchUsbDeviceType(devices.attachedDevices(), deviceUsbIdMap(first));
}

int matchUsbDeviceType(const QVector<UsbDeviceIds> &devices, const QMap<int, quint32> &usbIds)
{
    int result = -1;
    for (const UsbDeviceIds &device : devices) {
        for (auto it = usbIds.constBegin(); it != usbIds.constEnd(); ++it) {
            if (usbVendorId(it.value()) == device.vendorId && usbProductId(it.value()) == device.productId) {
                result = it.key();
                // This ends the search for one device only. The outer loop goes on, so a later
                // match replaces the result: devices matching types 2 and then 5 give 5.
                break;
            }
        }
    }
    return result;
}

QStringList defaultRouteGateways()
{
    return readDefaultRouteGateways();
}

CameraRouteMatch findCameraRouteIps()
{
    return findCameraRouteIps(defaultRouteGateways());
}

CameraRouteMatch findCameraRouteIps(const QStringList &gateways)
{
    const QMap<int, QString> &accessPointIps = deviceIpMap(false);
    // Gateways form the outer loop so that their order outranks the device type; QMap iterates by
    // ascending key, which settles shared addresses. Addresses compare as text, so both must be
    // spelled alike.
    for (const QString &gateway : gateways) {
        for (auto it = accessPointIps.constBegin(); it != accessPointIps.constEnd(); ++it) {
            if (it.value() == gateway)
                return { it.key(), gateway };
        }
    }
    return {};
}

bool pingHost(const QString &address)
{
    return pingHost(address, ProcessPingRunner());
}

bool pingHost(const QString &address, const PingRunner &runner)
{
    QHostAddress host;
    // setAddress() parses without a name lookup, so a host name fails here. The runner receives
    // the parsed address, never the caller's text.
    if (!host.setAddress(address))
        return false;
    return runner.ping(host);
}

bool isWifiConnected()
{
    return WirelessProbe().isAnyConnected();
}
