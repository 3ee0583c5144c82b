/*
 * Checks that one instance at a time owns a folder and name. Two cases build guards inside this
 * process, one after an earlier guard and one over files left behind; the last starts the real
 * program twice. The guards find each other through files in the folder, so every case works in
 * temporary folders of its own and cannot meet a running copy of the program.
 */
#include "app/singleinstanceguard.h"

#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class TestSingleInstance final : public QObject {
    Q_OBJECT
private slots:
    void secondGuardSeesFirst_data();
    void secondGuardSeesFirst();
    void leftoversOfACrashedRunAreTakenOver();
    void secondStartOfTheProgramExitsAtOnce();
};

void TestSingleInstance::secondGuardSeesFirst_data()
{
    QTest::addColumn<QString>("subfolder");
    QTest::newRow("short") << QString();
    // Past the 107 bytes a socket name may hold, with dots as in a user's folder names.
    QTest::newRow("long, dotted") << QStringLiteral("ir.tools/") + QString(120, QLatin1Char('r'))
            + QStringLiteral(".d");
}

void TestSingleInstance::secondGuardSeesFirst()
{
    QFETCH(QString, subfolder);
    QTemporaryDir base;
    // The long row adds 131 characters to the temporary path, so the socket path cannot simply be
    // the folder plus a file name. The guard and the peer must both get it from socketPathFor to
    // meet.
    const QString folder = QDir(base.path()).filePath(subfolder);
    QVERIFY(QDir().mkpath(folder));
    auto first = std::make_unique<SingleInstanceGuard>(folder, QStringLiteral("guard"));
    QVERIFY(!first->isAnotherRunning());
    // The first instance answers on its socket, so a later start sees it without the lock.
    QLocalSocket peer;
    peer.connectToServer(SingleInstanceGuard::socketPathFor(folder, QStringLiteral("guard")));
    QVERIFY(peer.waitForConnected(2000));
    SingleInstanceGuard second(folder, QStringLiteral("guard"));
    QVERIFY(second.isAnotherRunning());
    // Destroying the first guard must free the name at once, although the peer socket still exists
    // and the second guard is alive.
    first.reset();
    SingleInstanceGuard third(folder, QStringLiteral("guard"));
    QVERIFY(!third.isAnotherRunning());
}

void TestSingleInstance::leftoversOfACrashedRunAreTakenOver()
{
    QTemporaryDir folder;
    const QDir dir(folder.path());
    // A lock file of a process that no longer exists, and a socket file nobody listens on.
    QFile lock(dir.filePath(QStringLiteral("guard.lock")));
    QVERIFY(lock.open(QIODevice::WriteOnly));
    // These are the lines QLockFile writes: process id, application name and host name. The id is
    // the largest int, which no process has, and the host must be this machine, since an id tells
    // nothing about processes elsewhere.
    lock.write(QByteArray::number(std::numeric_limits<int>::max()) + "\ntst_singleinstance\n"
               + QSysInfo::machineHostName().toUtf8() + "\n");
    // Closing flushes the buffered lines, so the guard finds them on disk.
    lock.close();
    QFile socket(dir.filePath(QStringLiteral("guard.socket")));
    QVERIFY(socket.open(QIODevice::WriteOnly));
    socket.close();

    SingleInstanceGuard guard(folder.path(), QStringLiteral("guard"));
    QVERIFY(!guard.isAnotherRunning());
    // The first guard is still alive, so this shows that it really took the name over and did not
    // just ignore the leftovers.
    SingleInstanceGuard later(folder.path(), QStringLiteral("guard"));
    QVERIFY(later.isAnotherRunning());
}

void TestSingleInstance::secondStartOfTheProgramExitsAtOnce()
{
    // Declared before the processes, so the folders are still there when an early return destroys,
    // and thereby kills, a running child.
    QTemporaryDir home;
    QTemporaryDir runtime;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));

    QProcess first;
    first.setProcessEnvironment(environment);
    first.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    first.start(QStringLiteral(THERMAL_COMPANION_PATH), {});
    QVERIFY(first.waitForStarted());
    const QString socketPath = SingleInstanceGuard::socketPathFor(runtime.path(), QStringLiteral("thermal-companion"));
    // The socket file is the sign that the first process has claimed the name. Starting the second
    // one earlier would let the two race for it.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(socketPath), 30000);

    QProcess second;
    second.setProcessEnvironment(environment);
    second.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    second.start(QStringLiteral(THERMAL_COMPANION_PATH), {});
    QVERIFY(second.waitForFinished(30000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    // The second start must end by itself with code 0 and leave the first one running.
    QCOMPARE(first.state(), QProcess::Running);

    first.terminate();
    if (!first.waitForFinished(10000)) {
        first.kill();
        first.waitForFinished();
    }
}

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
