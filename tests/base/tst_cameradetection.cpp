/*
 * Tests how a camera's type is found from attached USB devices and from gateway addresses, and
 * which addresses may be pinged. Fakes stand in for the USB list and the ping runner, so most
 * cases give the same result on any machine. The data tables build their input from the program's
 * own identity and address tables, so they follow changes there. The last test uses the real
 * sources and therefore depends on the machine it runs on.
 */
#include "base/cameradetection.h"

#include "base/devicefamily.h"
#include "base/devicemodel.h"
#include "platform/pingprobe.h"
#include "platform/usbdevicelist.h"

#include <QDir>
#include <QHostAddress>
#include <QtTest>

namespace {

class FakeUsbDeviceList final : public UsbDeviceList {
public:
    explicit FakeUsbDeviceList(QVector<UsbDeviceIds> ids)
        : m_ids(std::move(ids))
    { }
    QVector<UsbDeviceIds> attachedDevices() const override { return m_ids; }

private:
    QVector<UsbDeviceIds> m_ids;
};

// Answers true to every ping, so a false from pingHost can only be its own refusal.
class RecordingPingRunner final : public PingRunner {
public:
    bool ping(const QHostAddress &address) const override
    {
        pinged << address;
        return true;
    }
    // Mutable because ping is const in the interface but has to record its calls.
    mutable QList<QHostAddress> pinged;
};

// Splits a packed identity from deviceUsbIdMap into the vendor and product pair that a device list
// reports.
UsbDeviceIds idsOf(quint32 usbId)
{
    return { usbVendorId(usbId), usbProductId(usbId) };
}

} // namespace

// Lets the vector be stored as test data by addColumn and QFETCH. It has to stand outside the
// anonymous namespace, as it specialises a Qt template.
Q_DECLARE_METATYPE(QVector<UsbDeviceIds>)

class TestCameraDetection final : public QObject {
    Q_OBJECT
private slots:
    void usbDetection_data()
    {
        QTest::addColumn<QVector<UsbDeviceIds>>("devices");
        QTest::addColumn<int>("withFirst");
        QTest::addColumn<int>("withSecond");
        // The flag picks the identity table, and withFirst and withSecond are the types expected
        // under true and false; -1 means no match. Type 13, for example, has another identity in
        // each table, so its second one gives -1 and 13.
        const QMap<int, quint32> &first = deviceUsbIdMap(true);
        const QMap<int, quint32> &second = deviceUsbIdMap(false);
        // Matches no type; placed before or between cameras, it shows that the search goes on past
        // unknown devices.
        const UsbDeviceIds hub { 0x1d6b, 0x0002 };
        QTest::newRow("nothing attached") << QVector<UsbDeviceIds> {} << -1 << -1;
        QTest::newRow("no camera") << QVector<UsbDeviceIds> { hub, { 0x046d, 0xc52b } } << -1 << -1;
        QTest::newRow("15, one identity") << QVector<UsbDeviceIds> { hub, idsOf(first.value(15)) } << 15 << 15;
        QTest::newRow("19, one identity") << QVector<UsbDeviceIds> { idsOf(second.value(19)) } << 19 << 19;
        QTest::newRow("13 under second identity") << QVector<UsbDeviceIds> { idsOf(second.value(13)) } << -1 << 13;
        QTest::newRow("4 under first identity") << QVector<UsbDeviceIds> { idsOf(first.value(4)) } << 4 << -1;
        // Types 5 and 14 are both attached and the later one wins, so swapping them would give 5.
        QTest::newRow("last matching device decides")
            << QVector<UsbDeviceIds> { idsOf(first.value(5)), hub, idsOf(first.value(14)) } << 14 << -1;
        QTest::newRow("vendor must match too")
            << QVector<UsbDeviceIds> { { 0x046d, usbProductId(first.value(13)) } } << -1 << -1;
    }
    void usbDetection()
    {
        QFETCH(QVector<UsbDeviceIds>, devices);
        QFETCH(int, withFirst);
        QFETCH(int, withSecond);
        const FakeUsbDeviceList list(devices);
        QCOMPARE(detectUsbDeviceType(true, list), withFirst);
        QCOMPARE(detectUsbDeviceType(false, list), withSecond);
    }

    // Identities compare as numbers: a product id written with fewer hex digits matches, and a
    // product id whose hex text starts with a registered one does not.
    void usbIdsCompareAsNumbers()
    {
        const QMap<int, quint32> ids { { 7, makeUsbId(0x3A1C, 0x0104) }, { 9, makeUsbId(0x0abc, 0x1041) } };
        QCOMPARE(matchUsbDeviceType({ { 0x3A1C, 0x104 } }, ids), 7);
        // The product is registered, but for type 9 under another vendor, so this also shows that
        // both halves must match.
        QCOMPARE(matchUsbDeviceType({ { 0x3A1C, 0x1041 } }, ids), -1);
        // The reverse case: "10" is how "104" begins as text, but 0x10 is 16 and 0x104 is 260.
        QCOMPARE(matchUsbDeviceType({ { 0x3A1C, 0x10 } }, ids), -1);
        QCOMPARE(matchUsbDeviceType({ { 0xabc, 0x1041 } }, ids), 9);
    }

    void routeMatch_data()
    {
        QTest::addColumn<QStringList>("gateways");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("ip");
        const QString ip14 = deviceIp(14, false);
        const QString ip4 = deviceIp(4, false);
        QTest::newRow("access point of 14") << QStringList { ip14 } << 14 << ip14;
        QTest::newRow("other gateway first") << QStringList { QStringLiteral("192.0.2.1"), ip4 } << 4 << ip4;
        // Here the first match wins, unlike the USB search, where the last one does: 4 stands
        // before 14, so 4 is returned with its address.
        QTest::newRow("first matching gateway decides") << QStringList { ip4, ip14 } << 4 << ip4;
        QTest::newRow("USB address of 14 is no route match") << QStringList { deviceIp(14, true) } << -1 << QString();
        QTest::newRow("other gateway") << QStringList { QStringLiteral("192.0.2.1") } << -1 << QString();
        QTest::newRow("no gateway") << QStringList {} << -1 << QString();
    }
    void routeMatch()
    {
        QFETCH(QStringList, gateways);
        QFETCH(int, type);
        QFETCH(QString, ip);
        const CameraRouteMatch match = findCameraRouteIps(gateways);
        QCOMPARE(match.devType, type);
        QCOMPARE(match.ip, ip);
    }

    // None of these is a bare IP address. The dash row would reach a ping command as options, and
    // the shell row would matter if the text were ever run through a shell.
    void pingRefusesNonLiterals_data()
    {
        QTest::addColumn<QString>("address");
        QTest::newRow("empty") << QString();
        QTest::newRow("host name") << "localhost";
        QTest::newRow("option") << "-c 5 127.0.0.1";
        QTest::newRow("shell text") << "127.0.0.1; true";
        QTest::newRow("five parts") << "1.2.3.4.5";
        QTest::newRow("with port") << "127.0.0.1:21";
    }
    void pingRefusesNonLiterals()
    {
        QFETCH(QString, address);
        const RecordingPingRunner runner;
        QVERIFY(!pingHost(address, runner));
        // The empty list shows that the text was turned down before the runner was called.
        QVERIFY(runner.pinged.isEmpty());
    }
    void pingHandsLiteralsToTheRunner()
    {
        const RecordingPingRunner runner;
        QVERIFY(pingHost(QStringLiteral("127.0.0.1"), runner));
        QVERIFY(pingHost(QStringLiteral("::1"), runner));
        // The runner gets parsed addresses, not text, in the order of the calls.
        QCOMPARE(
            runner.pinged,
            (QList<QHostAddress> { QHostAddress(QHostAddress::LocalHost), QHostAddress(QHostAddress::LocalHostIPv6) }));
    }

    // The real sources of this machine; the only packet sent goes to loopback.
    void realSources()
    {
        QVERIFY(pingHost(QStringLiteral("127.0.0.1")));
        // Holds only while no known camera is plugged into the machine running the test.
        QCOMPARE(detectUsbDeviceType(true), -1);
        QCOMPARE(detectUsbDeviceType(false), -1);
        for (const QString &gateway : defaultRouteGateways())
            QCOMPARE(QHostAddress(gateway).protocol(), QAbstractSocket::IPv4Protocol);
        const CameraRouteMatch match = findCameraRouteIps();
        // A type and an address come together or not at all, whichever the machine's routes give.
        QCOMPARE(match.devType == -1, match.ip.isEmpty());
        // Wireless interfaces on Linux usually have names starting with "wl". Where one exists it
        // may be connected or not, so the result is checked only when there is none.
        if (QDir(QStringLiteral("/sys/class/net")).entryList({ QStringLiteral("wl*") }).isEmpty())
            QVERIFY(!isWifiConnected());
    }
};

// No application object is created, so code called from these tests cannot count on one.
QTEST_APPLESS_MAIN(TestCameraDetection)
#include "tst_cameradetection.moc"
