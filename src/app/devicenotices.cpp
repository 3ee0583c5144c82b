/*
 * Filters USB removals and network changes down to camera losses. A matching removal stores its
 * type and restarts a single-shot timer, whose timeout emits deviceGone; a network change asks the
 * callback and emits directly.
 */
#include "app/devicenotices.h"

#include "base/cameradetection.h"
#include "base/devicemodeltable.h"
#include "platform/usbdevicelist.h"
#include "platform/usbhotplugsource.h"

#include <QTimer>

DeviceNotices::DeviceNotices(UsbHotplugSource *usb, std::function<bool()> wifiConnected, QObject *parent)
    : QObject(parent)
    , m_wifiConnected(std::move(wifiConnected))
    , m_deviceRemovedTimer(new QTimer(this))
{
    m_deviceRemovedTimer->setSingleShot(true);
    m_deviceRemovedTimer->setInterval(debounceMs);
    m_deviceRemovedTimer->setTimerType(Qt::PreciseTimer); // a coarse timer may fire 5 % early
    connect(m_deviceRemovedTimer, &QTimer::timeout, this, &DeviceNotices::deviceRemovedTimeout);
    if (usb)
        connect(usb, &UsbHotplugSource::deviceRemoved, this, &DeviceNotices::usbDeviceRemoved);
}

void DeviceNotices::usbDeviceRemoved(quint16 vendorId, quint16 productId)
{
    const int devType = matchUsbDeviceType({ { vendorId, productId } }, DeviceModelTable::instance().secondUsbIdMap());
    if (devType < 0)
        return;
    m_pendingRemovedDevType = devType;
    // start on a running timer begins the interval anew: removals at 0 and 300 ms give one notice
    // at 800 ms, with the second type.
    m_deviceRemovedTimer->start();
}

void DeviceNotices::networkConfigurationChanged()
{
    if (!m_wifiConnected())
        emit deviceGone(wifiLostType);
}

void DeviceNotices::deviceRemovedTimeout()
{
    const int devType = m_pendingRemovedDevType;
    // Reset before the signal, so a slot already sees no pending type.
    m_pendingRemovedDevType = -1;
    if (devType >= 0)
        emit deviceGone(devType);
}
