/*
 * Covers the functions that answer questions about a device type number, such as its family,
 * sizes, names, addresses, FTP folders, crop rectangles, lenses and temperature ranges. Many
 * answers come from a registry that has a row for some types only, so the tables mix types with
 * and without a row and pin the fallback for the latter. A type can belong to a family without
 * having a row, so a known family does not promise a size or an address. The last tests cover file
 * counting, the MP4 header check and the DPI cap, which take no device type.
 */
#include "base/devicefamily.h"

#include <QBuffer>
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <climits>
#include <functional>

using FamilyTest = std::function<bool(int)>;
// Lets a std::function travel through a test data column. QTest stores its cells as metatypes, so
// addColumn and QFETCH need this declaration.
Q_DECLARE_METATYPE(FamilyTest)

class TestDeviceFamily final : public QObject {
    Q_OBJECT
private slots:
    void familyTests_data()
    {
        QTest::addColumn<FamilyTest>("test");
        QTest::addColumn<QList<int>>("trueFor");
        // 22 belongs to family B although it lies outside 0 to 7, and it appears in no other list
        // of this table.
        QTest::newRow("B") << FamilyTest(isFamilyB) << QList<int> { 0, 1, 2, 3, 4, 5, 6, 7, 22 };
        QTest::newRow("B640") << FamilyTest(isFamilyB640) << QList<int> { 0, 2, 4, 6 };
        QTest::newRow("C") << FamilyTest(isFamilyC) << QList<int> { 8, 9, 10, 11, 12, 13, 14, 15 };
        // The three C groups divide 8 to 15 without overlap: 3 + 3 + 2 = 8 types.
        QTest::newRow("C640") << FamilyTest(isFamilyC640) << QList<int> { 8, 11, 13 };
        QTest::newRow("C400") << FamilyTest(isFamilyC400) << QList<int> { 10, 12, 14 };
        QTest::newRow("C384") << FamilyTest(isFamilyC384) << QList<int> { 9, 15 };
        QTest::newRow("A") << FamilyTest(isFamilyA) << QList<int> { 16, 17 };
        QTest::newRow("S") << FamilyTest(isFamilyS) << QList<int> { 18, 19 };
        QTest::newRow("S2") << FamilyTest(isFamilyS2) << QList<int> { 20, 21 };
        QTest::newRow("any S") << FamilyTest(isAnyFamilyS) << QList<int> { 18, 19, 20, 21 };
    }
    void familyTests()
    {
        QFETCH(FamilyTest, test);
        QFETCH(QList<int>, trueFor);
        // Numbers just outside and far outside 0 to 22 must be in no family, including both ends
        // of int, where a range check that subtracts could overflow.
        for (int type : { INT_MIN, -2, -1, 23, 100, INT_MAX })
            QVERIFY2(!test(type), qPrintable(QString::number(type)));
        // The whole range is tried, so a family test that accepts too many types fails just like
        // one that accepts too few.
        for (int type = 0; type <= 22; ++type)
            QVERIFY2(test(type) == trueFor.contains(type), qPrintable(QString::number(type)));
    }
    void notFamilyA()
    {
        // An unknown type counts as not family A. The function is the plain opposite of isFamilyA
        // and does not prove that the type is known.
        QVERIFY(isNotFamilyA(-1));
        QVERIFY(isNotFamilyA(15) && isNotFamilyA(18));
        QVERIFY(!isNotFamilyA(16) && !isNotFamilyA(17));
    }

    void sizeLookups_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QSize>("ir");
        QTest::addColumn<QSize>("visible");
        QTest::addColumn<QSize>("display");
        QTest::addColumn<QString>("irText");
        QTest::addColumn<int>("imageWidth");
        QTest::newRow("4") << 4 << QSize(640, 512) << QSize(1024, 738) << QSize(640, 512) << "640x512" << 640;
        QTest::newRow("13") << 13 << QSize(640, 480) << QSize(960, 720) << QSize(640, 480) << "640x480" << 640;
        // The image width is not the sensor width here: types 14 and 15 have sensors 400 and 384
        // wide, and both give 640.
        QTest::newRow("14") << 14 << QSize(400, 300) << QSize(960, 720) << QSize(400, 300) << "400x300" << 640;
        QTest::newRow("15") << 15 << QSize(384, 288) << QSize(640, 480) << QSize(384, 288) << "384x288" << 640;
        // The sensor size is upright, 90 wide and 120 high, but the text puts the longer side
        // first. The image width stays that of the upright sensor, and the display size is a
        // separate value.
        QTest::newRow("19") << 19 << QSize(90, 120) << QSize(0, 0) << QSize(240, 320) << "120x90" << 90;
        QTest::newRow("0 no row") << 0 << QSize(0, 0) << QSize(0, 0) << QSize(0, 0) << QString() << 0;
        // Type 9 has no row, so its sizes are zero, yet its image width is 640 like that of the
        // family C types above. Types 0 and 16 have no row either and give 0.
        QTest::newRow("9 no row") << 9 << QSize(0, 0) << QSize(0, 0) << QSize(0, 0) << QString() << 640;
        QTest::newRow("16 no row") << 16 << QSize(0, 0) << QSize(0, 0) << QSize(0, 0) << QString() << 0;
        QTest::newRow("-1") << -1 << QSize(0, 0) << QSize(0, 0) << QSize(0, 0) << QString() << 0;
    }
    void sizeLookups()
    {
        QFETCH(int, type);
        QFETCH(QSize, ir);
        QFETCH(QSize, visible);
        QFETCH(QSize, display);
        QFETCH(QString, irText);
        QFETCH(int, imageWidth);
        QCOMPARE(irSize(type), ir);
        QCOMPARE(visibleSize(type), visible);
        QCOMPARE(displaySize(type), display);
        QCOMPARE(displayRect(type), QRectF(0, 0, display.width(), display.height()));
        // An invalid file size is passed, so the text can only come from the registry.
        QCOMPARE(irSizeText(type, QSize()), irText);
        QCOMPARE(irImageWidth(type), imageWidth);
    }

    // The registry's size wins; a type without a row shows the size its file holds.
    void irSizeTextOfFile_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QSize>("fileSensor");
        QTest::addColumn<QString>("text");
        QTest::newRow("family A 256x192") << 16 << QSize(256, 192) << "256x192";
        // An upright file size is turned for the text: 192 x 256 reads 256x192.
        QTest::newRow("family A portrait") << 17 << QSize(192, 256) << "256x192";
        QTest::newRow("family A without a size") << 17 << QSize() << QString();
        QTest::newRow("registry row wins") << 4 << QSize(256, 192) << "640x512";
        // One side of 0 is enough to give an empty text and not "256x0".
        QTest::newRow("no row, degenerate size") << 16 << QSize(256, 0) << QString();
    }
    void irSizeTextOfFile()
    {
        QFETCH(int, type);
        QFETCH(QSize, fileSensor);
        QFETCH(QString, text);
        QCOMPARE(irSizeText(type, fileSensor), text);
    }

    void sensorOfPixelCount_data()
    {
        QTest::addColumn<qint64>("pixels");
        QTest::addColumn<QSize>("sensor");
        QTest::newRow("160x120") << qint64(160 * 120) << QSize(160, 120);
        QTest::newRow("256x192") << qint64(256 * 192) << QSize(256, 192);
        QTest::newRow("640x512") << qint64(640 * 512) << QSize(640, 512);
        QTest::newRow("registry 400x300") << qint64(400 * 300) << QSize(400, 300);
        // Sizes from the registry keep its orientation: 10800 pixels give 90 x 120 and not 120 x
        // 90.
        QTest::newRow("registry 90x120") << qint64(90 * 120) << QSize(90, 120);
        // 160 * 121 = 19360 is one line more than 160 x 120. The count must match a size exactly,
        // and no nearest size is chosen.
        QTest::newRow("fits none") << qint64(160 * 121) << QSize();
        QTest::newRow("one pixel short") << qint64(256 * 192 - 1) << QSize();
        QTest::newRow("zero") << qint64(0) << QSize();
        QTest::newRow("negative") << qint64(-19200) << QSize();
        // The brackets make this a shift; without them 33 would be streamed as one more cell. The
        // low 32 bits of 2^33 are zero, so a count narrowed to int would turn into 0.
        QTest::newRow("beyond int") << (qint64(1) << 33) << QSize();
    }
    void sensorOfPixelCount()
    {
        QFETCH(qint64, pixels);
        QFETCH(QSize, sensor);
        QCOMPARE(sensorSizeOfPixelCount(pixels), sensor);
    }

    void sceneOfSensor_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QSize>("sensor");
        QTest::addColumn<QSize>("scene");
        // Smaller family A sensors get a 640 x 480 scene: 160 x 120 grows 4 times and 256 x 192
        // grows 2.5 times, both keeping 4:3. A 640 x 512 sensor keeps its own size, and an unknown
        // sensor gives no scene.
        QTest::newRow("A 160x120") << 16 << QSize(160, 120) << QSize(640, 480);
        QTest::newRow("A 256x192") << 17 << QSize(256, 192) << QSize(640, 480);
        QTest::newRow("A 640x512") << 16 << QSize(640, 512) << QSize(640, 512);
        QTest::newRow("A unknown") << 16 << QSize() << QSize();
        // A type with a row takes the row's display size, here 240 x 320 for a 90 x 120 sensor.
        QTest::newRow("registry display") << 19 << QSize(90, 120) << QSize(240, 320);
    }
    void sceneOfSensor()
    {
        QFETCH(int, type);
        QFETCH(QSize, sensor);
        QFETCH(QSize, scene);
        QCOMPARE(sceneSizeOfSensor(type, sensor), scene);
    }

    void rowLookups_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("centerSpot");
        QTest::addColumn<int>("ftpKind");
        QTest::addColumn<QString>("port");
        QTest::addColumn<bool>("hasFirstIp");
        QTest::addColumn<bool>("hasSecondIp");
        QTest::newRow("5") << 5 << "QvoKjX" << 4 << 0 << "2121" << true << true;
        QTest::newRow("13") << 13 << "QvoKkH" << 4 << 0 << "21" << true << true;
        QTest::newRow("19") << 19 << "QvoKhS+" << 1 << 1 << "21" << false << false;
        // Without a row the answers are centre spot 1, FTP kind 3, port 21 and no address. The 1
        // belongs to the lookup: a row built from a type and a name starts with 4.
        QTest::newRow("0 no row") << 0 << QString() << 1 << 3 << "21" << false << false;
        QTest::newRow("8 no row") << 8 << QString() << 1 << 3 << "21" << false << false;
        // These two have a name although they have no row, so a name does not mean that sizes or
        // addresses exist.
        QTest::newRow("16 no row, named by the model table") << 16 << "QvoKeA" << 1 << 3 << "21" << false << false;
        QTest::newRow("17 no row, named by the model table") << 17 << "QvoKfA" << 1 << 3 << "21" << false << false;
    }
    void rowLookups()
    {
        QFETCH(int, type);
        QFETCH(QString, name);
        QFETCH(int, centerSpot);
        QFETCH(int, ftpKind);
        QFETCH(QString, port);
        QFETCH(bool, hasFirstIp);
        QFETCH(bool, hasSecondIp);
        QCOMPARE(deviceModelName(type), name);
        QCOMPARE(deviceDisplayName(type), name);
        QCOMPARE(centerSpotPixelCount(type), centerSpot);
        QCOMPARE(deviceFtpKind(type), ftpKind);
        QCOMPARE(deviceFtpPortText(type), port);
        QVERIFY(!deviceFtpOption(type));
        QCOMPARE(!deviceIp(type, true).isEmpty(), hasFirstIp);
        // Only the presence of an address is compared, so the table needs no literal addresses.
        QCOMPARE(!deviceIp(type, false).isEmpty(), hasSecondIp);
        // INT_MAX stands for no practical limit, and it is the same with and without a row.
        QCOMPARE(maxToolCount(type), INT_MAX);
        // The way back from name to type is checked for named types only, because an empty name
        // gives -1.
        if (!name.isEmpty())
            QCOMPARE(deviceTypeFromName(name), type);
    }

    void addressesAndUsbMapsComeFromTheRegistry()
    {
        // The single lookup and the whole map must agree for both values of the flag.
        QCOMPARE(deviceIp(14, true), deviceIpMap(true).value(14));
        QCOMPARE(deviceIp(14, false), deviceIpMap(false).value(14));
        QVERIFY(deviceIp(14, true) != deviceIp(14, false));
        // The flag makes no difference for type 4, which has the same address in both maps, unlike
        // 14.
        QCOMPARE(deviceIp(4, true), deviceIp(4, false));
        QCOMPARE(deviceUsbIdMap(true).size(), 8);
        QVERIFY(deviceUsbIdMap(true).value(13) != deviceUsbIdMap(false).value(13));
    }

    void typeFromName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("type");
        QTest::newRow("upper") << "QVOKKX" << 4;
        QTest::newRow("lower") << "qvokkx" << 4;
        QTest::newRow("plus") << "QvoKjH+" << 14;
        // A well-formed name that no known type carries gives -1, not the nearest match.
        QTest::newRow("model without row") << "QvoKgX" << -1;
        QTest::newRow("family A") << "qvokea" << 16;
        QTest::newRow("family A, other model") << "QVOKFA" << 17;
        // Case does not matter, but the whole name has to match. This prefix fits the names of
        // types 4, 6 and 13 and still gives -1.
        QTest::newRow("prefix") << "QvoKk" << -1;
        QTest::newRow("empty") << QString() << -1;
    }
    void typeFromName()
    {
        QFETCH(QString, name);
        QFETCH(int, type);
        QCOMPARE(deviceTypeFromName(name), type);
    }

    void ftpDirs_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("mediaKind");
        QTest::addColumn<bool>("thumbnail");
        QTest::addColumn<QString>("dir");
        // Media kind 0 is video, 1 is pictures and 2 is reports. Another kind, such as 7, gives
        // "/" and not an empty text, as does a type without a row.
        QTest::newRow("B picture") << 4 << 1 << false << "/pic";
        QTest::newRow("B video") << 4 << 0 << false << "/video";
        QTest::newRow("B picture thumbnail") << 4 << 1 << true << "/pic_thumbnail";
        QTest::newRow("B unknown kind") << 4 << 7 << false << "/";
        // Types of one family can use different trees: 15 has /SDCARD and 13 has /UDISK.
        QTest::newRow("C card report") << 15 << 2 << false << "/SDCARD/SourceImage";
        QTest::newRow("C internal thumbnail") << 13 << 0 << true << "/UDISK/ThumbnailImage";
        QTest::newRow("S thumbnail") << 19 << 0 << true << "/";
        QTest::newRow("no row") << 0 << 1 << false << "/";
    }
    void ftpDirs()
    {
        QFETCH(int, type);
        QFETCH(int, mediaKind);
        QFETCH(bool, thumbnail);
        QFETCH(QString, dir);
        QCOMPARE(deviceFtpDir(type, mediaKind, thumbnail), dir);
    }

    void cropRects_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("lensType");
        QTest::addColumn<QRect>("rect");
        // Type 13 has one rectangle, stored for lens 0, and gets it for lens 5 as well. Types with
        // several rectangles need an exact match: 5 has none for lens 5 and 4 has none for lens 0,
        // so callers must be ready for a null rectangle.
        QTest::newRow("single rect, any lens") << 13 << 5 << QRect(164, 144, 637, 482);
        QTest::newRow("single rect, lens 0") << 15 << 0 << QRect(78, 39, 499, 375);
        QTest::newRow("5 has no lens 5") << 5 << 5 << QRect();
        QTest::newRow("5 lens 1") << 5 << 1 << QRect(179, 168, 640, 479);
        QTest::newRow("4 lens 3") << 4 << 3 << QRect(344, 260, 313, 258);
        QTest::newRow("4 has no lens 0") << 4 << 0 << QRect();
        QTest::newRow("19 has none") << 19 << 0 << QRect();
        QTest::newRow("no row") << 8 << 0 << QRect();
    }
    void cropRects()
    {
        QFETCH(int, type);
        QFETCH(int, lensType);
        QFETCH(QRect, rect);
        QCOMPARE(deviceCropRect(type, lensType), rect);
    }

    void lensNames_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("lensType");
        QTest::addColumn<QString>("name");
        const QString wide = QStringLiteral("广角镜头");
        const QString standard = QStringLiteral("标准镜头");
        const QString medium = QStringLiteral("中长焦镜头");
        const QString tele = QStringLiteral("长焦镜头");
        const QString hot = QStringLiteral("高温镜头");
        const QString macro = QStringLiteral("微距镜头");
        const QString none = QStringLiteral("无镜头");
        // A lens number has no meaning without the type. Lens 1 is no lens in B640 but the
        // wide-angle lens in B400, and lens 5 is the telephoto lens in B640 but no lens in B400.
        QTest::newRow("B640 1") << 4 << 1 << none;
        QTest::newRow("B640 2") << 4 << 2 << wide;
        QTest::newRow("B640 5") << 0 << 5 << tele;
        QTest::newRow("B640 6") << 6 << 6 << hot;
        QTest::newRow("B640 8") << 2 << 8 << none;
        QTest::newRow("B400 1") << 5 << 1 << wide;
        QTest::newRow("B400 3") << 7 << 3 << medium;
        QTest::newRow("B400 5") << 5 << 5 << none;
        QTest::newRow("B400 7") << 1 << 7 << macro;
        // The C and S2 rows pass unrelated lens numbers, 0 and 4, and expect the standard lens for
        // both.
        QTest::newRow("C") << 9 << 0 << standard;
        QTest::newRow("S2") << 21 << 4 << standard;
        QTest::newRow("A16 1") << 16 << 1 << wide;
        QTest::newRow("A16 6") << 16 << 6 << none;
        // Family A is not uniform: lens 1 is the wide-angle lens for 16 and no lens for 17.
        QTest::newRow("A17 1") << 17 << 1 << none;
        QTest::newRow("A17 5") << 17 << 5 << tele;
        // Type 22 is in family B but does not follow the B400 names: lens 3 is the medium
        // telephoto lens there and no lens here.
        QTest::newRow("22") << 22 << 3 << none;
        QTest::newRow("-1") << -1 << 2 << none;
    }
    void lensNames()
    {
        QFETCH(int, type);
        QFETCH(int, lensType);
        QFETCH(QString, name);
        QCOMPARE(lensName(type, lensType), name);
    }

    void ranges_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("gear");
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        QTest::addColumn<double>("limitMin");
        QTest::addColumn<double>("limitMax");
        // For family B the limits reach past the gear's range, here from 120 to 125, and they
        // change with the gear. The other families in this table have fixed limits of -20000 and
        // 20000.
        QTest::newRow("B gear 0") << 4 << 0 << -20.0 << 120.0 << -20.0 << 125.0;
        QTest::newRow("B gear 1") << 22 << 1 << 0.0 << 600.0 << 0.0 << 615.0;
        QTest::newRow("B gear 2") << 5 << 2 << 500.0 << 1200.0 << 490.0 << 1250.0;
        QTest::newRow("B gear 3") << 0 << 3 << 1000.0 << 2200.0 << 980.0 << 2250.0;
        // A gear that family B does not have gives the values of gear 0.
        QTest::newRow("B gear 9") << 7 << 9 << -20.0 << 120.0 << -20.0 << 125.0;
        QTest::newRow("C gear 0") << 13 << 0 << -20.0 << 120.0 << -20000.0 << 20000.0;
        QTest::newRow("C gear 2") << 13 << 2 << 0.0 << 650.0 << -20000.0 << 20000.0;
        QTest::newRow("A gear 1") << 16 << 1 << 0.0 << 650.0 << -20000.0 << 20000.0;
        // Gear 2 has its own range for type 13 but not for 17, which goes back to -20 to 120.
        QTest::newRow("A gear 2") << 17 << 2 << -20.0 << 120.0 << -20000.0 << 20000.0;
        // The minimum lies above the maximum here, so no temperature is inside this range. Code
        // that uses a range must not assume that min is below max.
        QTest::newRow("S gear 1") << 19 << 1 << 10000.0 << -1000.0 << -20000.0 << 20000.0;
    }
    void ranges()
    {
        QFETCH(int, type);
        QFETCH(int, gear);
        QFETCH(double, min);
        QFETCH(double, max);
        QFETCH(double, limitMin);
        QFETCH(double, limitMax);
        double outMin = 0;
        double outMax = 0;
        measureRange(type, gear, outMin, outMax);
        QCOMPARE(outMin, min);
        QCOMPARE(outMax, max);
        // The same two variables are used again, so a value that this call failed to set would
        // still hold the result of measureRange.
        measureRangeLimits(type, gear, outMin, outMax);
        QCOMPARE(outMin, limitMin);
        QCOMPARE(outMax, limitMax);
    }

    void rangeTexts()
    {
        QCOMPARE(rangeText(-20, 120, 0), QStringLiteral("-20.0℃~120.0℃"));
        // Unit 1 converts before the text is made: 0 * 9 / 5 + 32 = 32 and 100 * 9 / 5 + 32 = 212.
        // Unit 0 prints the values as given.
        QCOMPARE(rangeText(0, 100, 1), QStringLiteral("32.0℉~212.0℉"));
    }

    void countFilesIgnoresCaseAndFolders()
    {
        QTemporaryDir temp;
        QVERIFY(temp.isValid());
        QDir dir(temp.path());
        // Only A.JPG and b.jpg count: .jpeg is another suffix, the dot file is left out, and x.jpg
        // below is a folder. The files stay empty, as their content plays no part.
        for (const char *name : { "A.JPG", "b.jpg", "c.jpeg", ".hidden.jpg", "d.mp4" }) {
            QFile file(dir.filePath(QString::fromLatin1(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QVERIFY(dir.mkdir(QStringLiteral("x.jpg")));
        QCOMPARE(countFilesWithSuffix(dir, QStringLiteral(".jpg")), 2);
        // The count leaves its name filter on the caller's QDir, so a later listing through the
        // same object is filtered too. The .mp4 count that follows shows that the next call
        // replaces the filter.
        QCOMPARE(dir.nameFilters(), QStringList { QStringLiteral("*.jpg") });
        QCOMPARE(countFilesWithSuffix(dir, QStringLiteral(".mp4")), 1);
    }

    void mp4Header_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("isMp4");
        QTest::newRow("ftyp") << QByteArray::fromHex("0000002066747970") << true;
        // 0xff is -1 in a signed char, so this row fails if the length byte is treated as a signed
        // number.
        QTest::newRow("large low byte") << QByteArray::fromHex("000000ff66747970") << true;
        // 0x120 is 288, which needs more than the lowest length byte, and such a length is
        // rejected even when the box name is right.
        QTest::newRow("length too large") << QByteArray::fromHex("0000012066747970") << false;
        QTest::newRow("other box") << QByteArray::fromHex("000000206d6f6f76") << false;
    }
    void mp4Header()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, isMp4);
        // The data is now longer than eight bytes, so the position check below can tell a read of
        // the header from a read to the end.
        bytes.append("rest");
        // QBuffer works directly on this array, so the array is completed first and must outlive
        // the buffer.
        QBuffer buffer(&bytes);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        QCOMPARE(hasMp4FtypHeader(buffer), isMp4);
        // The check uses up eight bytes whether or not they match. A caller that wants the stream
        // from its start has to seek back.
        QCOMPARE(buffer.pos(), qint64(8));
    }
    void shortStreamIsNoMp4()
    {
        // Seven bytes, one short of a header. The bytes that are present would fit, so the answer
        // must come from the short read.
        QByteArray bytes = QByteArray::fromHex("00000020667479");
        QBuffer buffer(&bytes);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        QVERIFY(!hasMp4FtypHeader(buffer));
    }

    void dpiScale()
    {
        // The scale is capped at 2.0, so 2.5 becomes 2.0, while the cap itself and smaller values
        // pass unchanged.
        QCOMPARE(clampDpiScale(2.5f), 2.0f);
        QCOMPARE(clampDpiScale(2.0f), 2.0f);
        QCOMPARE(clampDpiScale(1.25f), 1.25f);
    }
};

QTEST_APPLESS_MAIN(TestDeviceFamily)
#include "tst_devicefamily.moc"
