#pragma once

// Tells when the kernel's network links or addresses change (an adapter comes or goes, a link goes
// up or down), from a routing netlink socket. GUI thread only: it reads through a socket notifier.

#include <QObject>

class QSocketNotifier;

class NetworkLinkMonitor final : public QObject {
    Q_OBJECT
public:
    explicit NetworkLinkMonitor(QObject *parent = nullptr);
    ~NetworkLinkMonitor() override;

    // False when the netlink socket could not be opened; no notices then.
    bool isActive() const { return m_fd >= 0; }

signals:
    // One signal per batch of kernel messages read together.
    void configurationChanged();

private:
    void readMessages();

    int m_fd = -1;
    QSocketNotifier *m_notifier = nullptr;
};
