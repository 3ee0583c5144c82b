/*
 * Checks how default-route gateways are found in the text of a kernel routing table. One test
 * feeds hand-built tables straight to parseDefaultRouteGateways and compares the resulting list,
 * order included; its rows come from a shared header and a line builder, so the column layout sits
 * in one place. The other test goes through a real file with readDefaultRouteGateways, and expects
 * an empty list when the file is absent.
 */
#include "platform/routetable.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const char kHeader[] = "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";

// The caller sets the five columns the tests vary; the metric is fixed at 100 and the rest at 0.
// The eleven tab-separated columns must stay in the order of kHeader.
QByteArray routeLine(const char *iface, const char *destination, const char *gateway, const char *flags,
                     const char *mask)
{
    return QByteArray(iface) + '\t' + destination + '\t' + gateway + '\t' + flags + "\t0\t0\t100\t" + mask
        + "\t0\t0\t0\n";
}

} // namespace

class TestRouteTable final : public QObject {
    Q_OBJECT
private slots:
    void gateways_data()
    {
        QTest::addColumn<QByteArray>("table");
        QTest::addColumn<QStringList>("gateways");
        // Addresses are the network-order word printed as a little-endian host integer.
        QTest::newRow("default route") << (kHeader + routeLine("wlan0", "00000000", "0172A8C0", "0003", "00000000")
                                           + routeLine("wlan0", "0072A8C0", "00000000", "0001", "00FFFFFF"))
                                       << QStringList { QStringLiteral("192.168.114.1") };
        QTest::newRow("two default routes, one repeated")
            << (kHeader + routeLine("eth0", "00000000", "010200C0", "0003", "00000000")
                + routeLine("wlan0", "00000000", "0172A8C0", "0003", "00000000")
                + routeLine("eth1", "00000000", "010200C0", "0003", "00000000"))
            << QStringList { QStringLiteral("192.0.2.1"), QStringLiteral("192.168.114.1") };
        // Flags 0002 carry the gateway bit without the up bit 0001, so a usable-looking gateway
        // must still be left out.
        QTest::newRow("route down") << (kHeader + routeLine("wlan0", "00000000", "0172A8C0", "0002", "00000000"))
                                    << QStringList();
        QTest::newRow("no gateway") << (kHeader + routeLine("ppp0", "00000000", "00000000", "0001", "00000000"))
                                    << QStringList();
        QTest::newRow("not a default route")
            << (kHeader + routeLine("wlan0", "0072A8C0", "0172A8C0", "0003", "00FFFFFF")) << QStringList();
        QTest::newRow("header only") << QByteArray(kHeader) << QStringList();
        // The first line has a destination that is not hexadecimal, the second too few columns;
        // both must be skipped without a result.
        QTest::newRow("malformed") << QByteArray("wlan0 zz 0172A8C0 0003 0 0 0 00000000\nshort line\n")
                                   << QStringList();
    }
    void gateways()
    {
        QFETCH(QByteArray, table);
        QFETCH(QStringList, gateways);
        QCOMPARE(parseDefaultRouteGateways(table), gateways);
    }

    void readsTheFile()
    {
        QTemporaryDir temp;
        QVERIFY(temp.isValid());
        const QString path = temp.filePath(QStringLiteral("route"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(kHeader + routeLine("wlan0", "00000000", "0171A8C0", "0003", "00000000"));
        file.close();
        QCOMPARE(readDefaultRouteGateways(path), QStringList { QStringLiteral("192.168.113.1") });
        QVERIFY(readDefaultRouteGateways(temp.filePath(QStringLiteral("absent"))).isEmpty());
    }
};

QTEST_APPLESS_MAIN(TestRouteTable)
#include "tst_routetable.moc"
