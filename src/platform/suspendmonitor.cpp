#include "platform/suspendmonitor.h"

#include "platform/platformlog.h"

#include <QDBusConnection>
#include <QDBusError>

LogindSuspendMonitor::LogindSuspendMonitor(const QDBusConnection &bus, QObject *parent)
    : SuspendNoticeSource(parent)
{
    if (!bus.isConnected()) {
        qCInfo(lcPlatform) << "No system bus, so the window is not minimised when the system suspends";
        return;
    }
    // QDBusConnection::connect takes only a slot signature. With the service name given, the bus
    // delivers only what the current owner of logind's name sends.
    QDBusConnection connection(bus);
    m_active = connection.connect(QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
                                  QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PrepareForSleep"),
                                  this, SLOT(prepareForSleep(bool)));
    if (!m_active)
        qCInfo(lcPlatform) << "Suspend notices not available, so the window is not minimised when the system suspends:"
                           << connection.lastError().message();
}

LogindSuspendMonitor *LogindSuspendMonitor::onSystemBus(QObject *parent)
{
    return new LogindSuspendMonitor(QDBusConnection::systemBus(), parent);
}

void LogindSuspendMonitor::prepareForSleep(bool start)
{
    // false comes when the system has woken up again.
    if (start)
        emit aboutToSuspend();
}
