#pragma once

#include <QObject>

#include <functional>

class QTimer;
class UsbHotplugSource;

// Turns USB removals and network changes into "the camera is gone" notices: a removed USB device is
// matched numerically against the registry's second USB ids and reported 500 ms after the last
// matching removal (the type of that last one); a network change after which no Wi-Fi interface is
// connected is reported at once as wifiLostType. A Wi-Fi loss leaves a pending USB notice pending.
// GUI thread only.
class DeviceNotices final : public QObject {
    Q_OBJECT
public:
    static constexpr int debounceMs = 500;
    static constexpr int wifiLostType = 23;

    // usb may be null (no USB notices); wifiConnected answers whether a Wi-Fi interface is connected.
    DeviceNotices(UsbHotplugSource *usb, std::function<bool()> wifiConnected, QObject *parent = nullptr);

    int pendingRemovedDevType() const { return m_pendingRemovedDevType; }

signals:
    void deviceGone(int devType);

public slots:
    void usbDeviceRemoved(quint16 vendorId, quint16 productId);
    void networkConfigurationChanged();

private:
    void deviceRemovedTimeout();

    std::function<bool()> m_wifiConnected;
    QTimer *m_deviceRemovedTimer = nullptr;
    int m_pendingRemovedDevType = -1;
};
