/*
 * Checks the detection of a connected wireless interface against a small imitation of the sysfs
 * network tree. Each test lays out interfaces in a temporary directory with addInterface and hands
 * that directory to WirelessProbe as the root, so the machine's real interfaces play no part. An
 * interface has to be both wireless and up to count.
 */
#include "platform/wirelessprobe.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The two wireless kinds differ in their marker: a wireless directory or a phy80211 link in the
// device's folder. Either must be enough.
enum class Kind { Wired, WirelessDir, Phy80211Link };

// Lays out sysfs/class/net/<name> with an operstate file (none when operstate is null).
void addInterface(const QString &sysfsRoot, const QString &name, Kind kind, const char *operstate)
{
    QDir dir(sysfsRoot);
    const QString devicePath = QStringLiteral("devices/") + name;
    QVERIFY(dir.mkpath(devicePath));
    QVERIFY(dir.mkpath(QStringLiteral("class/net")));
    // As in the real sysfs, the entry under class/net is a link to the device's folder, so the
    // probe has to follow links.
    QVERIFY(QFile::link(dir.filePath(devicePath), dir.filePath(QStringLiteral("class/net/") + name)));
    QDir device(dir.filePath(devicePath));
    if (kind == Kind::WirelessDir)
        QVERIFY(device.mkdir(QStringLiteral("wireless")));
    // The target just has to exist, so the link is not dangling; the devices folder serves for
    // that.
    if (kind == Kind::Phy80211Link)
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("devices")), device.filePath(QStringLiteral("phy80211"))));
    if (operstate) {
        QFile file(device.filePath(QStringLiteral("operstate")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(operstate);
    }
}

} // namespace

class TestWirelessProbe final : public QObject {
    Q_OBJECT
private slots:
    void connected_data()
    {
        // The kind travels as an int because the local enum is not registered as a Qt meta type;
        // connected() casts it back.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("operstate");
        QTest::addColumn<bool>("connected");
        QTest::newRow("wireless up") << int(Kind::WirelessDir) << QByteArray("up\n") << true;
        QTest::newRow("phy80211 up") << int(Kind::Phy80211Link) << QByteArray("up\n") << true;
        QTest::newRow("wireless down") << int(Kind::WirelessDir) << QByteArray("down\n") << false;
        QTest::newRow("wireless dormant") << int(Kind::WirelessDir) << QByteArray("dormant\n") << false;
        QTest::newRow("wireless without operstate") << int(Kind::WirelessDir) << QByteArray() << false;
        QTest::newRow("wired up") << int(Kind::Wired) << QByteArray("up\n") << false;
    }
    void connected()
    {
        QFETCH(int, kind);
        QFETCH(QByteArray, operstate);
        QFETCH(bool, connected);
        QTemporaryDir temp;
        QVERIFY(temp.isValid());
        // A wired interface stands beside the tested one in each row, so the probe must look past
        // an entry that does not count.
        addInterface(temp.path(), QStringLiteral("lo"), Kind::Wired, "unknown\n");
        // The null test is needed because constData() of a null QByteArray points to an empty
        // string, which would create an empty operstate file instead of none.
        addInterface(temp.path(), QStringLiteral("if1"), Kind(kind),
                     operstate.isNull() ? nullptr : operstate.constData());
        QCOMPARE(WirelessProbe(temp.path()).isAnyConnected(), connected);
    }
    void oneConnectedOfSeveral()
    {
        QTemporaryDir temp;
        QVERIFY(temp.isValid());
        // The interface that is down must not end the search before wlan1 is seen.
        addInterface(temp.path(), QStringLiteral("wlan0"), Kind::WirelessDir, "down\n");
        addInterface(temp.path(), QStringLiteral("wlan1"), Kind::Phy80211Link, "up\n");
        QVERIFY(WirelessProbe(temp.path()).isAnyConnected());
    }
    void absentSysfs()
    {
        QTemporaryDir temp;
        QVERIFY(temp.isValid());
        // A root that does not exist reads as no connection.
        QVERIFY(!WirelessProbe(temp.filePath(QStringLiteral("none"))).isAnyConnected());
    }
};

QTEST_APPLESS_MAIN(TestWirelessProbe)
#include "tst_wirelessprobe.moc"
