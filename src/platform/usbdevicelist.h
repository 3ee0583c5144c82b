#pragma once

// The vendor and product ids of the attached USB devices.

#include <QVector>

struct UsbDeviceIds {
    quint16 vendorId = 0;
    quint16 productId = 0;
};

class UsbDeviceList {
public:
    virtual ~UsbDeviceList() = default;
    // Ids of every attached device whose descriptor could be read, in the system's order;
    // empty when there is none or the USB subsystem cannot be reached.
    virtual QVector<UsbDeviceIds> attachedDevices() const = 0;
};

// Lists the devices through libusb. Opens no device and transfers nothing.
class LibusbDeviceList final : public UsbDeviceList {
public:
    QVector<UsbDeviceIds> attachedDevices() const override;
};
