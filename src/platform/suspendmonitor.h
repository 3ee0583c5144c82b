#pragma once

// Notices that the system is about to suspend. GUI thread only: the notice is emitted on the thread
// that made the source.

#include <QObject>

class QDBusConnection;

class SuspendNoticeSource : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~SuspendNoticeSource() override = default;

signals:
    void aboutToSuspend();
};

// logind's PrepareForSleep(true) on the given bus (the system bus in the program). Only signals sent
// by the owner of logind's bus name count. Without a connected bus the source stays silent and says
// so in one info line.
class LogindSuspendMonitor final : public SuspendNoticeSource {
    Q_OBJECT
public:
    explicit LogindSuspendMonitor(const QDBusConnection &bus, QObject *parent = nullptr);
    // The monitor on the system bus.
    static LogindSuspendMonitor *onSystemBus(QObject *parent);

    bool isActive() const { return m_active; }

private slots:
    void prepareForSleep(bool start);

private:
    bool m_active = false;
};
