#pragma once

// Wireless network interfaces as sysfs lists them: an interface under class/net with a "wireless"
// or "phy80211" entry. The sysfs root is injectable so tests can use a fixture folder.

#include <QString>

class WirelessProbe final {
public:
    explicit WirelessProbe(QString sysfsRoot = QStringLiteral("/sys"));

    // True when some wireless interface's operstate is "up".
    bool isAnyConnected() const;

private:
    QString m_sysfsRoot;
};
