#pragma once

// Notices of USB devices leaving the machine, as numeric vendor and product ids. GUI thread only:
// the libusb source polls its file descriptors through socket notifiers on the thread that made it.

#include <QObject>

#include <memory>

class UsbHotplugSource : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~UsbHotplugSource() override = default;

signals:
    void deviceRemoved(quint16 vendorId, quint16 productId);
};

// Removal notices from libusb's hotplug support. Where libusb has no hotplug support, or cannot be
// initialised, the source stays silent.
class LibusbHotplugSource final : public UsbHotplugSource {
    Q_OBJECT
public:
    explicit LibusbHotplugSource(QObject *parent = nullptr);
    ~LibusbHotplugSource() override;

    bool isActive() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
