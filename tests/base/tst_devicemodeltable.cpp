/*
 * Checks the registry of device models field by field and then the lookup maps that go with it.
 * One list of the eight types that have a row is the measure: the model map must have exactly
 * these keys, the name and USB maps have one entry for each, and the address maps leave out type
 * 19. Further tests require addresses and USB products to be distinct between models. The shared
 * table is only read here, so the order of the tests does not matter.
 */
#include "base/devicemodeltable.h"

#include <QHostAddress>
#include <QSet>
#include <QtTest>

namespace {

// Text that does not parse gives an address without the IPv4 protocol, so an empty or missing map
// entry returns false. The three networks are the ones set aside for private use.
bool isPrivateIpv4(const QString &text)
{
    const QHostAddress address(text);
    return address.protocol() == QAbstractSocket::IPv4Protocol
        && (address.isInSubnet(QHostAddress(QStringLiteral("10.0.0.0")), 8)
            || address.isInSubnet(QHostAddress(QStringLiteral("172.16.0.0")), 12)
            || address.isInSubnet(QHostAddress(QStringLiteral("192.168.0.0")), 16));
}

// Keeps the order of the row, so the comparison fails on swapped rectangles as well as on missing
// ones.
QList<int> cropLensTypes(const DeviceModel &row)
{
    QList<int> lensTypes;
    for (const DeviceCropRect &crop : row.cropRects)
        lensTypes << crop.lensType;
    return lensTypes;
}

// The order is ascending and must stay so, because the list is compared with the keys of the model
// map element by element.
const QList<int> kRowTypes = { 4, 5, 6, 7, 13, 14, 15, 19 };

} // namespace

class TestDeviceModelTable final : public QObject {
    Q_OBJECT
private slots:
    void rows_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("ir");
        QTest::addColumn<QSize>("visible");
        QTest::addColumn<QSize>("display");
        QTest::addColumn<int>("ftpKind");
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("pictureDir");
        QTest::addColumn<QString>("pictureThumbnailDir");
        QTest::addColumn<int>("centerSpot");
        QTest::addColumn<QList<int>>("cropLenses");
        // Neither list is a full run from 0: the first starts at 2, and the second has no 5.
        const QList<int> b640Lenses { 2, 3, 4, 5, 6 };
        const QList<int> b400Lenses { 0, 1, 2, 3, 4, 6 };
        const QString bPic = QStringLiteral("/pic");
        const QString bThumb = QStringLiteral("/pic_thumbnail");
        const QString uSource = QStringLiteral("/UDISK/SourceImage");
        const QString uThumb = QStringLiteral("/UDISK/ThumbnailImage");
        QTest::newRow("4") << 4 << "QvoKkX" << QSize(640, 512) << QSize(1024, 738) << QSize(640, 512) << 0 << 2121
                           << bPic << bThumb << 4 << b640Lenses;
        QTest::newRow("6") << 6 << "QvoKkXH" << QSize(640, 512) << QSize(1024, 738) << QSize(640, 512) << 0 << 2121
                           << bPic << bThumb << 4 << b640Lenses;
        QTest::newRow("5") << 5 << "QvoKjX" << QSize(400, 300) << QSize(1024, 738) << QSize(400, 300) << 0 << 2121
                           << bPic << bThumb << 4 << b400Lenses;
        QTest::newRow("7") << 7 << "QvoKjXH" << QSize(400, 300) << QSize(1024, 738) << QSize(400, 300) << 0 << 2121
                           << bPic << bThumb << 4 << b400Lenses;
        QTest::newRow("13") << 13 << "QvoKkH" << QSize(640, 480) << QSize(960, 720) << QSize(640, 480) << 0 << 21
                            << uSource << uThumb << 4 << QList<int> { 0 };
        QTest::newRow("14") << 14 << "QvoKjH+" << QSize(400, 300) << QSize(960, 720) << QSize(400, 300) << 0 << 21
                            << uSource << uThumb << 4 << QList<int> { 0 };
        QTest::newRow("15") << 15 << "QvoKjE" << QSize(384, 288) << QSize(640, 480) << QSize(384, 288) << 0 << 21
                            << "/SDCARD/SourceImage"
                            << "/SDCARD/ThumbnailImage" << 4 << QList<int> { 0 };
        // This row departs from the rest: it has no visible size, a display size unlike its sensor
        // size, FTP kind 1 with "/" as its picture folders, centre spot 1 and no crop rectangles.
        QTest::newRow("19") << 19 << "QvoKhS+" << QSize(90, 120) << QSize(0, 0) << QSize(240, 320) << 1 << 21 << "/"
                            << "/" << 1 << QList<int> {};
    }
    void rows()
    {
        QFETCH(int, type);
        QFETCH(QString, name);
        QFETCH(QSize, ir);
        QFETCH(QSize, visible);
        QFETCH(QSize, display);
        QFETCH(int, ftpKind);
        QFETCH(int, port);
        QFETCH(QString, pictureDir);
        QFETCH(QString, pictureThumbnailDir);
        QFETCH(int, centerSpot);
        QFETCH(QList<int>, cropLenses);

        // value() gives a default row for a missing type. That row has type 0, so the next check
        // fails before any field is compared.
        const DeviceModel row = DeviceModelTable::instance().models().value(type);
        QCOMPARE(row.devType, type);
        QCOMPARE(row.modelName, name);
        QCOMPARE(row.irSize, ir);
        QCOMPARE(row.visibleSize, visible);
        QCOMPARE(row.displaySize, display);
        QCOMPARE(row.ftpProf.kind, ftpKind);
        QCOMPARE(row.ftpProf.port, port);
        // The size is checked before at(1) is used. Index 1 must hold the entry of kind 1, so
        // position and kind agree.
        QCOMPARE(row.ftpProf.sourceDirs.size(), 3);
        QCOMPARE(row.ftpProf.sourceDirs.at(1), qMakePair(1, pictureDir));
        QCOMPARE(row.ftpProf.thumbnailDirs.at(1), qMakePair(1, pictureThumbnailDir));
        QVERIFY(!row.ftpProf.option);
        QVERIFY(row.ftpProf.reserved.isEmpty());
        QCOMPARE(row.centerSpotPixels, centerSpot);
        QCOMPARE(cropLensTypes(row), cropLenses);
    }

    void familyBFolders()
    {
        const DeviceFtpProfile profile = DeviceModelTable::instance().models().value(4).ftpProf;
        // Order counts as well as content, since the lists are compared element by element and
        // each kind sits at the index of the same number.
        const DeviceFolderList source { { 0, QStringLiteral("/video") },
                                        { 1, QStringLiteral("/pic") },
                                        { 2, QStringLiteral("/pdf") } };
        QCOMPARE(profile.sourceDirs, source);
        QVERIFY(!profile.userName.isEmpty());
        QCOMPARE(profile.password, profile.userName);
        QCOMPARE(DeviceModelTable::instance().models().value(13).ftpProf.userName, QStringLiteral("root"));
        QVERIFY(DeviceModelTable::instance().models().value(19).ftpProf.userName.isEmpty());
    }

    void cropRectsInListOrder()
    {
        const QVector<DeviceCropRect> crops = DeviceModelTable::instance().models().value(5).cropRects;
        QCOMPARE(crops.size(), 6);
        // Position and lens type are not the same thing. The lens types of 5 are 0, 1, 2, 3, 4 and
        // 6, so index 5 holds lens 6, and index 0 of type 4 holds lens 2. A rectangle must be
        // looked up by its lens type.
        QCOMPARE(crops.at(1).rect, QRectF(179, 168, 640, 479));
        QCOMPARE(crops.at(5).rect, QRectF(402, 302, 202, 160));
        QCOMPARE(DeviceModelTable::instance().models().value(4).cropRects.at(0).rect, QRectF(193, 155, 606, 486));
    }

    void mapSizes()
    {
        const DeviceModelTable &table = DeviceModelTable::instance();
        QCOMPARE(table.models().keys(), kRowTypes);
        QCOMPARE(table.nameMap().size(), 8);
        // One less than the number of rows, because type 19 has no address.
        QCOMPARE(table.firstIpMap().size(), 7);
        QCOMPARE(table.secondIpMap().size(), 7);
        QCOMPARE(table.firstUsbIdMap().size(), 8);
        QCOMPARE(table.secondUsbIdMap().size(), 8);
        // The keys are in lower case, so a name has to be lowered before the lookup. The default
        // of -1 is needed because a missing entry would otherwise read as 0, which is a type
        // number itself.
        QCOMPARE(table.nameMap().value(QStringLiteral("qvokjh+"), -1), 14);
        QCOMPARE(table.nameMap().value(QStringLiteral("QvoKjH+"), -1), -1);
        QVERIFY(!table.isDomesticEdition());
        QVERIFY(!table.isNeutralEdition());
    }

    void typesWithoutRowsAreInNoMap()
    {
        const DeviceModelTable &table = DeviceModelTable::instance();
        // -1 to 22 are 24 numbers, of which 16 remain after the eight with a row.
        for (int type = -1; type <= 22; ++type) {
            if (kRowTypes.contains(type))
                continue;
            QVERIFY(!table.models().contains(type));
            // Types are the values of this map, so its keys cannot be asked. 16 and 17 must be
            // absent too, although deviceTypeFromName knows their names.
            QVERIFY(!table.nameMap().values().contains(type));
            QVERIFY(!table.firstIpMap().contains(type) && !table.secondIpMap().contains(type));
            QVERIFY(!table.firstUsbIdMap().contains(type) && !table.secondUsbIdMap().contains(type));
        }
    }

    void addressRoles()
    {
        const DeviceModelTable &table = DeviceModelTable::instance();
        QSet<QString> seen;
        // Each of these types has one address that stands in both maps, so it adds a single entry
        // to the set.
        for (int type : { 4, 5, 6, 7 }) {
            QVERIFY(isPrivateIpv4(table.firstIpMap().value(type)));
            QCOMPARE(table.secondIpMap().value(type), table.firstIpMap().value(type));
            seen << table.firstIpMap().value(type);
        }
        for (int type : { 13, 14, 15 }) {
            const QHostAddress first(table.firstIpMap().value(type));
            const QHostAddress second(table.secondIpMap().value(type));
            QVERIFY(isPrivateIpv4(first.toString()) && isPrivateIpv4(second.toString()));
            // The two addresses must differ within their first 24 bits, so they lie in different
            // /24 networks and are not just two hosts of one network.
            QVERIFY(!first.isInSubnet(second, 24));
            seen << first.toString() << second.toString();
        }
        // Four types add one address and three types add two, 10 in all. The set drops duplicates,
        // so a smaller number means that two models share an address.
        QCOMPARE(seen.size(), 4 + 2 * 3);
        QVERIFY(!table.firstIpMap().contains(19) && !table.secondIpMap().contains(19));
    }

    void usbIdentities()
    {
        const DeviceModelTable &table = DeviceModelTable::instance();
        // The vendor of the first entry is the measure for the other ids. first() needs a map that
        // is not empty.
        const quint16 vendor = usbVendorId(table.firstUsbIdMap().first());
        QSet<quint16> products;
        for (int type : kRowTypes) {
            const quint32 first = table.firstUsbIdMap().value(type);
            const quint32 second = table.secondUsbIdMap().value(type);
            QCOMPARE(usbVendorId(first), vendor);
            QCOMPARE(usbVendorId(second), vendor);
            // The ids must be equal in both maps for 15 and 19 and must differ for the other six
            // types.
            QCOMPARE(first == second, type == 15 || type == 19);
            products << usbProductId(first) << usbProductId(second);
        }
        // Six types give two product numbers and two give one, 14 in all. Fewer would mean that
        // two models cannot be told apart by product number.
        QCOMPARE(products.size(), 6 * 2 + 2);
        // The product goes into the upper 16 bits and the vendor into the lower 16, so 0x1234 and
        // 0x0abc become 0x0abc1234.
        QCOMPARE(makeUsbId(0x1234, 0x0abc), 0x0abc1234u);
    }

    void rowDefaults()
    {
        // Type 9 has no row in the registry, so the values below come from the constructor alone.
        const DeviceModel made(9, QStringLiteral("QvoKcE+"));
        QCOMPARE(made.devType, 9);
        QCOMPARE(made.modelName, QStringLiteral("QvoKcE+"));
        // A size that was not set is (-1, -1), which QSize treats as invalid. The irSize function
        // gives (0, 0) for a type without a row, so the two cases look different.
        QCOMPARE(made.irSize, QSize(-1, -1));
        QCOMPARE(made.displaySize, QSize(-1, -1));
        QCOMPARE(made.firstUsbId, 0u);
        QVERIFY(made.cropRects.isEmpty());
        QCOMPARE(made.ftpProf.kind, 3);
        QCOMPARE(made.ftpProf.port, 21);
        QCOMPARE(made.centerSpotPixels, 4);
        const DeviceModel plain;
        QCOMPARE(plain.devType, 0);
        QVERIFY(plain.modelName.isEmpty());
    }

    void singleInstance() { QCOMPARE(&DeviceModelTable::instance(), &DeviceModelTable::instance()); }
};

QTEST_APPLESS_MAIN(TestDeviceModelTable)
#include "tst_devicemodeltable.moc"
