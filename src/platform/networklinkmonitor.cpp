/*
 * Subscribes to the kernel's link and address groups and turns each burst of messages into one
 * signal. The constructor leaves m_fd at -1 if any step fails, and then no notifier exists.
 */
#include "platform/networklinkmonitor.h"

#include <QSocketNotifier>

#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <sys/socket.h>
#include <unistd.h>

NetworkLinkMonitor::NetworkLinkMonitor(QObject *parent)
    : QObject(parent)
{
    m_fd = ::socket(AF_NETLINK, SOCK_RAW | SOCK_NONBLOCK | SOCK_CLOEXEC, NETLINK_ROUTE);
    if (m_fd < 0)
        return;
    sockaddr_nl address {};
    address.nl_family = AF_NETLINK;
    address.nl_groups = RTMGRP_LINK | RTMGRP_IPV4_IFADDR | RTMGRP_IPV6_IFADDR;
    if (::bind(m_fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)) != 0) {
        ::close(m_fd);
        m_fd = -1;
        return;
    }
    m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &NetworkLinkMonitor::readMessages);
}

NetworkLinkMonitor::~NetworkLinkMonitor()
{
    // The notifier watches m_fd, so it goes before the descriptor is closed.
    delete m_notifier;
    if (m_fd >= 0)
        ::close(m_fd);
}

void NetworkLinkMonitor::readMessages()
{
    // The content does not matter: any link or address message means "look again".
    char buffer[8192];
    bool any = false;
    // Drains the queue; the non-blocking socket ends the loop once it is empty. Messages cut off
    // by the buffer still count.
    while (::recv(m_fd, buffer, sizeof(buffer), 0) > 0)
        any = true;
    if (any)
        emit configurationChanged();
}
