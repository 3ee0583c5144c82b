/*
 * Checks how the vendor and product ids are cut out of an MTP device id string, and how they are
 * then compared with a registry of known devices. The text goes through mtpDeviceInfo, the cut
 * strings through mtpUsbDeviceIds, which yields numbers or nothing, and the numbers through
 * matchUsbDeviceType, which yields a device type or -1. The second table sets vid and pid
 * directly, so its odd spellings do not depend on the cutting step.
 */
#include "base/cameradetection.h"
#include "device/mtpdeviceinfo.h"

#include <QtTest>

class TestMtpDeviceInfo final : public QObject {
    Q_OBJECT

private slots:
    void cutsVidAndPid_data();
    void cutsVidAndPid();
    void friendlyNameFallsBackToMtp();
    void idsCompareAsNumbers_data();
    void idsCompareAsNumbers();
};

void TestMtpDeviceInfo::cutsVidAndPid_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("vid");
    QTest::addColumn<QString>("pid");

    QTest::newRow("usual usb form") << QStringLiteral(
        "\\\\?\\usb#vid_1234&pid_abcd#6&2f3c9a1&0&0000#{6ac27878-a6fa-4155-ba85-f98f491d4f33}")
                                    << QStringLiteral("1234") << QStringLiteral("abcd");
    QTest::newRow("backend form") << QStringLiteral("usb#vid_04e8&pid_6860#1-5") << QStringLiteral("04e8")
                                  << QStringLiteral("6860");
    // The cut ids come out in lower case, while the id field keeps the original spelling, as the
    // test's comparison with the input shows.
    QTest::newRow("upper case") << QStringLiteral("USB#VID_04E8&PID_686C#3-12") << QStringLiteral("04e8")
                                << QStringLiteral("686c");
    QTest::newRow("no vid_") << QStringLiteral("swd#wpdbusenum#{1b2d}#0000") << QString() << QString();
    // The vid ends at '&' and the pid at '#'. Without a '#', the pid runs to the end of the
    // string, so it takes in the space and the text behind it.
    QTest::newRow("ends without terminators")
        << QStringLiteral("pid_00ff vid_0a5f") << QStringLiteral("0a5f") << QStringLiteral("00ff vid_0a5f");
    QTest::newRow("empty") << QString() << QString() << QString();
}

void TestMtpDeviceInfo::cutsVidAndPid()
{
    QFETCH(QString, id);
    QFETCH(QString, vid);
    QFETCH(QString, pid);
    const MtpDeviceInfo info = mtpDeviceInfo(id, QStringLiteral("Camera"));
    QCOMPARE(info.vid, vid);
    QCOMPARE(info.pid, pid);
    QCOMPARE(info.id, id);
    QCOMPARE(info.name, QStringLiteral("Camera"));
}

void TestMtpDeviceInfo::friendlyNameFallsBackToMtp()
{
    QCOMPARE(mtpDeviceInfo(QStringLiteral("usb#vid_1234&pid_abcd#1-2"), QString()).name, QStringLiteral("MTP"));
}

void TestMtpDeviceInfo::idsCompareAsNumbers_data()
{
    QTest::addColumn<QString>("vid");
    QTest::addColumn<QString>("pid");
    QTest::addColumn<bool>("parsed");
    QTest::addColumn<int>("devType");

    // The registry row: type 13 with vendor 0x04e8 and product 0x0860 (below 0x1000).
    QTest::newRow("four digits") << QStringLiteral("04e8") << QStringLiteral("0860") << true << 13;
    QTest::newRow("no leading zeros") << QStringLiteral("4e8") << QStringLiteral("860") << true << 13;
    QTest::newRow("extra leading zeros") << QStringLiteral("0004e8") << QStringLiteral("00860") << true << 13;
    // 4e80 and 8600 begin with the registered digits 4e8 and 860, so a comparison by text prefix
    // would match them by mistake.
    QTest::newRow("other vendor") << QStringLiteral("4e80") << QStringLiteral("860") << true << -1;
    QTest::newRow("other product") << QStringLiteral("4e8") << QStringLiteral("8600") << true << -1;
    QTest::newRow("empty vid") << QString() << QStringLiteral("860") << false << -1;
    QTest::newRow("empty pid") << QStringLiteral("4e8") << QString() << false << -1;
    QTest::newRow("not hexadecimal") << QStringLiteral("4g8") << QStringLiteral("860") << false << -1;
    // A lenient number parser would accept the 0x prefix, the sign and the leading space in these
    // rows, but here they must yield no ids.
    QTest::newRow("prefix") << QStringLiteral("0x4e8") << QStringLiteral("860") << false << -1;
    QTest::newRow("sign") << QStringLiteral("+4e8") << QStringLiteral("860") << false << -1;
    QTest::newRow("space") << QStringLiteral(" 4e8") << QStringLiteral("860") << false << -1;
    // 0x104e8 needs 17 bits. Cutting it to 16 would leave 0x04e8, the registered vendor, and
    // produce a false match.
    QTest::newRow("beyond 16 bits") << QStringLiteral("104e8") << QStringLiteral("860") << false << -1;
}

void TestMtpDeviceInfo::idsCompareAsNumbers()
{
    QFETCH(QString, vid);
    QFETCH(QString, pid);
    QFETCH(bool, parsed);
    QFETCH(int, devType);

    MtpDeviceInfo info;
    info.vid = vid;
    info.pid = pid;
    const std::optional<UsbDeviceIds> ids = mtpUsbDeviceIds(info);
    QCOMPARE(ids.has_value(), parsed);
    QVector<UsbDeviceIds> attached;
    // Ids that did not parse leave the list empty, and an empty list must give -1.
    if (ids)
        attached.append(*ids);
    // A registry value holds the product in the high 16 bits and the vendor in the low 16, so type
    // 13 is 0x086004e8. Type 14 has the same vendor, so the product has to decide.
    const QMap<int, quint32> registry { { 13, (0x0860u << 16) | 0x04e8u }, { 14, (0x0861u << 16) | 0x04e8u } };
    QCOMPARE(matchUsbDeviceType(attached, registry), devType);
}

QTEST_APPLESS_MAIN(TestMtpDeviceInfo)
#include "tst_mtpdeviceinfo.moc"
