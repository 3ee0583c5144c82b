/*
 * Checks that a suspend notice is raised for logind's PrepareForSleep signal and not for the same
 * signal from another peer. A private bus is started once, with one named connection that owns
 * logind's service name and one that does not; each data row sends its signal from one of them to
 * a LogindSuspendMonitor on a third connection. The connections are found again by their Qt names,
 * so the names used in the rows, the set-up and the clean-up must match.
 */
#include "platform/suspendmonitor.h"
#include "support/privatedbus.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QSignalSpy>
#include <QtTest>

namespace {

const QString kLogindName = QStringLiteral("org.freedesktop.login1");

void sendPrepareForSleep(QDBusConnection &sender, bool start)
{
    QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/login1"),
                                                     QStringLiteral("org.freedesktop.login1.Manager"),
                                                     QStringLiteral("PrepareForSleep"));
    // The argument is true before the machine sleeps and false after it wakes.
    signal << start;
    QVERIFY(sender.send(signal));
}

} // namespace

// logind's suspend signal on a private bus: a peer that owns logind's name plays logind.
class TestSuspendMonitor final : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void onlyLogindsSuspendCounts_data();
    void onlyLogindsSuspendCounts();
    void silentWithoutABus();

private:
    // The bus has to outlive the test functions, since the named connections stay open until
    // cleanupTestCase.
    TestPeers::PrivateDBus m_bus;
};

void TestSuspendMonitor::initTestCase()
{
    QVERIFY(m_bus.start());
    QDBusConnection logind = QDBusConnection::connectToBus(m_bus.address(), QStringLiteral("logind"));
    QVERIFY(logind.isConnected());
    QVERIFY(logind.registerService(kLogindName));
    // This peer owns no service name, so its signals differ from logind's by sender only.
    QVERIFY(QDBusConnection::connectToBus(m_bus.address(), QStringLiteral("intruder")).isConnected());
}

void TestSuspendMonitor::cleanupTestCase()
{
    for (const QString &name : { QStringLiteral("logind"), QStringLiteral("intruder"), QStringLiteral("monitor") })
        QDBusConnection::disconnectFromBus(name);
}

void TestSuspendMonitor::onlyLogindsSuspendCounts_data()
{
    QTest::addColumn<QString>("sender");
    QTest::addColumn<bool>("start");
    QTest::addColumn<int>("notices");
    QTest::newRow("logind: going to sleep") << QStringLiteral("logind") << true << 1;
    QTest::newRow("logind: woken up") << QStringLiteral("logind") << false << 0;
    QTest::newRow("another peer: going to sleep") << QStringLiteral("intruder") << true << 0;
}

void TestSuspendMonitor::onlyLogindsSuspendCounts()
{
    QFETCH(QString, sender);
    QFETCH(bool, start);
    QFETCH(int, notices);
    // From the second row on this returns the connection already open under that name; the monitor
    // itself is new for each row.
    const QDBusConnection bus = QDBusConnection::connectToBus(m_bus.address(), QStringLiteral("monitor"));
    LogindSuspendMonitor monitor(bus);
    QVERIFY(monitor.isActive());
    QSignalSpy spy(&monitor, &SuspendNoticeSource::aboutToSuspend);

    // Looks up the connection opened in initTestCase by its name; it does not open another.
    QDBusConnection from = QDBusConnection(sender);
    sendPrepareForSleep(from, start);
    // logind's own suspend after it: from the same sender the two arrive in order; from another
    // sender, the short wait lets a wrong delivery show.
    QDBusConnection logind(QStringLiteral("logind"));
    sendPrepareForSleep(logind, true);
    QTRY_VERIFY_WITH_TIMEOUT(spy.count() >= 1, 10000);
    QTest::qWait(100);
    // The closing signal from logind always adds one notice: the first row expects 1 + 1 = 2, the
    // other two 0 + 1 = 1.
    QCOMPARE(spy.count(), notices + 1);
}

void TestSuspendMonitor::silentWithoutABus()
{
    QTemporaryDir nowhere;
    // The socket path lies in a fresh temporary directory where nothing listens, so the connection
    // fails whether or not the machine has a bus.
    const QDBusConnection bus = QDBusConnection::connectToBus(
        QStringLiteral("unix:path=") + nowhere.filePath(QStringLiteral("no-bus")), QStringLiteral("none"));
    // Must be set before the monitor is constructed, which is when the message is logged. The test
    // also fails if the message never comes.
    QTest::ignoreMessage(QtInfoMsg,
                         QRegularExpression(QStringLiteral("^No system bus, so the window is not minimised")));
    LogindSuspendMonitor monitor(bus);
    QVERIFY(!monitor.isActive());
    QDBusConnection::disconnectFromBus(QStringLiteral("none"));
}

QTEST_GUILESS_MAIN(TestSuspendMonitor)
#include "tst_suspendmonitor.moc"
