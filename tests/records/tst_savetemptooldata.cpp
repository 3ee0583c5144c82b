/*
 * Checks the two JSON layouts of a measuring tool, one keyed by "type" and one by "nType", along
 * with the smart meter list and the temperature parameter message. readJson() recognises either
 * layout and divides coordinates by the given scale; writeJson() picks the layout from the device
 * type. Round trips go through real JSON text, because a NaN only becomes null there. The list
 * cases also check what is dropped and what is appended to containers that already hold entries.
 */
#include "base/temptooltypes.h"
#include "records/qvokgxrttempparamjson.h"
#include "records/recordjson.h"
#include "records/savetemptooldata.h"
#include "records/smartmeterjson.h"

#include <QJsonDocument>
#include <QtTest>

#include <cmath>

namespace {

// These device types select the output layout: 4 writes the "type" form and 13 the "nType" form.
constexpr int kFamilyB = 4;
constexpr int kFamilyC = 13;

QJsonObject parse(const char *json)
{
    return QJsonDocument::fromJson(json).object();
}

// The scale is a divisor: rectx 20 read with scale 2 gives 10.
SaveTempToolData readTool(const char *json, double scale = 1.0)
{
    SaveTempToolData tool;
    tool.readJson(parse(json), scale);
    return tool;
}

QJsonObject written(const SaveTempToolData &tool, int devType)
{
    QJsonObject object;
    tool.writeJson(object, devType);
    return object;
}

} // namespace

class TestSaveTempToolData final : public QObject {
    Q_OBJECT
private slots:
    void nTypeLayoutGeometry();
    void typeLayoutKinds_data();
    void typeLayoutKinds();
    void outlineAcrossLayouts();
    void pointRoundTripsInBothLayouts_data();
    void pointRoundTripsInBothLayouts();
    void toolListTextSplitsShields();
    void smartMeterList();
    void rtTempParamLensAndMode();
};

void TestSaveTempToolData::nTypeLayoutGeometry()
{
    // For a line, rectw and recth are signed steps from the start point: 10 + 30 = 40 and 20 - 5 =
    // 15. A negative height must not be normalised away.
    QCOMPARE(readTool(R"({"nType":1,"rectx":10,"recty":20,"rectw":30,"recth":-5})").line(), QLineF(10, 20, 40, 15));

    const SaveTempToolData point = readTool(R"({"nType":0,"rectx":50,"recty":60,"avg":31.5,"max":40})");
    // A point is the centre of its stored rectangle. The missing sizes count as -1, so 50 - 0.5 =
    // 49.5 and 60 - 0.5 = 59.5.
    QCOMPARE(point.point(), QPointF(49.5, 59.5));
    // A point has a single reading, so avg fills the maximum and minimum too, and the stored max
    // of 40 is ignored.
    QCOMPARE(point.maxTemp(), 31.5);
    QCOMPARE(point.minTemp(), 31.5);
    QCOMPARE(point.toolIndex(), -1);
    QVERIFY(std::isnan(point.ems()));

    // Missing sizes stay at exactly -1; they are not divided by the scale, which would give -0.5.
    QCOMPARE(readTool(R"({"nType":2,"rectx":20,"recty":40})", 2.0).rect(), QRectF(10, 20, -1, -1));
    QCOMPARE(readTool(R"({"nType":3,"rectx":2,"recty":4,"rectw":6,"recth":8})", 2.0).oval(), QRectF(1, 2, 3, 4));
}

// Text or a missing kind gives -1, while a fraction such as 2.5 gives 0 and so a point. Code 4 in
// the "type" layout corresponds to 5 in nType.
void TestSaveTempToolData::typeLayoutKinds_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<int>("kind");
    QTest::newRow("text kind") << QByteArray(R"({"type":"2"})") << -1;
    QTest::newRow("missing kind") << QByteArray(R"({"toolIndex":3})") << -1;
    QTest::newRow("fraction kind") << QByteArray(R"({"type":2.5,"avgTemp":20,"maxTemp":30})") << 0;
    QTest::newRow("outline code") << QByteArray(R"({"type":4})") << 5;
}

void TestSaveTempToolData::typeLayoutKinds()
{
    QFETCH(QByteArray, json);
    QFETCH(int, kind);
    SaveTempToolData tool;
    tool.readJson(QJsonDocument::fromJson(json).object(), 1.0);
    QCOMPARE(tool.nType(), kind);
    // Being read as a point, the tool also takes its maximum from the average, 20 rather than the
    // stored 30.
    if (kind == 0)
        QCOMPARE(tool.maxTemp(), 20.0);
}

void TestSaveTempToolData::outlineAcrossLayouts()
{
    // The oval and the edge differ on purpose, so later checks can tell which of them was used.
    // With scale 2 the first edge point (4, 4) becomes (2, 2).
    const SaveTempToolData tool = readTool(R"({"type":4,"toolIndex":2,"oval":{"left":1,"top":1,"right":3,"bottom":3},
        "edge":{"points":[{"x":4,"y":4},{"x":8,"y":4},{"x":8,"y":8}],"left":4,"top":4,"right":8,"bottom":8}})",
                                           2.0);
    QCOMPARE(tool.nType(), 5);
    QCOMPARE(tool.edge().points().first().first(), QPointF(2, 2));

    // Writing maps nType 5 back to type 4 and keeps the edge, but leaves out the oval that was
    // read with it.
    const QJsonObject familyB = written(tool, kFamilyB);
    QCOMPARE(familyB.value(QLatin1String("type")).toInt(), 4);
    QVERIFY(familyB.contains(QLatin1String("edge")));
    QVERIFY(!familyB.contains(QLatin1String("oval")));

    const QJsonObject familyC = written(tool, kFamilyC);
    // keys() returns the names sorted, so the expected list must stay alphabetical. The edge has
    // no place in this layout and is lost.
    QCOMPARE(familyC.keys(),
             QStringList({ QStringLiteral("avg"), QStringLiteral("ems"), QStringLiteral("max"), QStringLiteral("min"),
                           QStringLiteral("nType"), QStringLiteral("recth"), QStringLiteral("rectw"),
                           QStringLiteral("rectx"), QStringLiteral("recty"), QStringLiteral("toolIndex") }));
    QCOMPARE(familyC.value(QLatin1String("nType")).toInt(), 5);
    // The rectangle comes from the oval: (3 - 1) / 2 = 1. The edge would have given (8 - 4) / 2 =
    // 2.
    QCOMPARE(familyC.value(QLatin1String("rectw")).toDouble(), 1.0);
}

void TestSaveTempToolData::pointRoundTripsInBothLayouts_data()
{
    QTest::addColumn<int>("devType");
    QTest::newRow("family B") << kFamilyB;
    QTest::newRow("family C") << kFamilyC;
}

void TestSaveTempToolData::pointRoundTripsInBothLayouts()
{
    QFETCH(int, devType);
    SaveTempToolData tool;
    tool.setNType(0);
    tool.setToolIndex(1);
    tool.setPoint(QPointF(12, 34));
    tool.setAvgTemp(25.5);
    const QJsonObject object = written(tool, devType);
    QCOMPARE(QJsonDocument(object).toJson(QJsonDocument::Compact).contains("\"ems\":null"), true);
    // The point is written with width 0, so its centre is the point itself on reading; without the
    // key it would shift by half a unit. The -1 default makes a missing key fail the check.
    if (devType == kFamilyC)
        QCOMPARE(object.value(QLatin1String("rectw")).toInt(-1), 0);
    SaveTempToolData back;
    back.readJson(QJsonDocument::fromJson(QJsonDocument(object).toJson()).object(), 1.0);
    QCOMPARE(back.point(), QPointF(12, 34));
    QCOMPARE(back.toolIndex(), 1);
    // Only the average was set; the maximum is filled from it when the point is read.
    QCOMPARE(back.maxTemp(), 25.5);
    QVERIFY(std::isnan(back.ems()));
}

// Shields do not appear in the text but are handed back through the list argument; the other tools
// are written in the layout of the device type.
void TestSaveTempToolData::toolListTextSplitsShields()
{
    TempToolSaveInfo point;
    point.toolType = ToolPoint;
    point.toolIndex = 1;
    point.polygon = QPolygonF(QVector<QPointF> { QPointF(3, 4) });
    TempToolSaveInfo shield;
    shield.toolType = ToolShield;
    shield.polygon = QPolygonF(QRectF(0, 0, 2, 2));
    TempToolSaveInfo outline;
    outline.toolType = ToolOutline;
    outline.toolIndex = 2;
    outline.polygon = QPolygonF(QVector<QPointF> { QPointF(1, 1), QPointF(5, 1), QPointF(5, 6) });
    outline.znmbList = { outline.polygon };
    outline.znmbBools = { true, false };

    // Two entries are there beforehand, so a size of 3 shows that the shield is appended and the
    // list is not cleared.
    QList<QPolygonF> shields { QPolygonF(), QPolygonF() };
    const QString text = SaveTempToolData::toolListText({ point, shield, outline }, kFamilyB, shields);
    QCOMPARE(shields.size(), 3);
    const QJsonArray array = RecordJson::latin1JsonArray(text);
    QCOMPARE(array.size(), 2);
    const QList<SaveTempToolData> tools = SaveTempToolData::readList(array, 1.0);
    QCOMPARE(tools.at(0).point(), QPointF(3, 4));
    QCOMPARE(tools.at(1).nType(), 5);
    // The edge rectangle is the bounding box of the outline's points: x from 1 to 5 and y from 1
    // to 6, hence 4 by 5.
    QCOMPARE(tools.at(1).edge().rect(), QRectF(1, 1, 4, 5));
    // Only the first two flags are compared, so the check does not depend on the length of the
    // array.
    QCOMPARE(tools.at(1).edge().boolArray().mid(0, 2), QVector<bool>({ true, false }));
    QCOMPARE(tools.at(1).ems(), double(0.95f));
}

void TestSaveTempToolData::smartMeterList()
{
    // The three blank readings must be gone afterwards: readJson() replaces the content, unlike
    // writeJson() below, which appends.
    QVector<SmartMeterJson> readings(3);
    const QJsonArray array
        = QJsonDocument::fromJson(
              R"([{"name":"","mac":"x"},{"name":"M1","mac":"aa","icons":[3,4.5],"values":["1 V"]},7])")
              .array();
    SmartMeterJson::readJson(readings, array);
    // Only M1 remains: the entry with an empty name and the 7, which is no object, are skipped. An
    // icon that is not whole, 4.5, becomes 0 but keeps its place in the list.
    QCOMPARE(readings.size(), 1);
    QCOMPARE(readings.at(0).name(), QStringLiteral("M1"));
    QCOMPARE(readings.at(0).icons(), QVector<int>({ 3, 0 }));
    QCOMPARE(readings.at(0).values(), QStringList({ QStringLiteral("1 V") }));

    // The number already in the array stays at index 0 and the reading follows it.
    QJsonArray out { 1 };
    SmartMeterJson::writeJson(readings, out);
    QCOMPARE(out.size(), 2);
    QCOMPARE(out.at(1).toObject().keys(),
             QStringList(
                 { QStringLiteral("icons"), QStringLiteral("mac"), QStringLiteral("name"), QStringLiteral("values") }));
}

void TestSaveTempToolData::rtTempParamLensAndMode()
{
    QvoKgXRtTempParamJson message;
    message.readJson(parse(R"({"lensType":1,"tempMode":2,"gearRange":3})"));
    QCOMPARE(message.lensType(), 1);
    QCOMPARE(message.tempMode(), 2);
    QCOMPARE(message.lensInfo().calFPA(), 35.25f);
    // The same message is read a second time to show that nothing lingers: tempMode is missing now
    // and drops from 2 to 0, and the fractional lensType gives 0. The nested lensInfo replaces the
    // default calFPA of 35.25 with 30.
    message.readJson(parse(R"({"lensType":1.5,"lensInfo":{"calFPA":30}})"));
    QCOMPARE(message.lensType(), 0);
    QCOMPARE(message.tempMode(), 0);
    QCOMPARE(message.lensInfo().calFPA(), 30.0f);
}

QTEST_APPLESS_MAIN(TestSaveTempToolData)
#include "tst_savetemptooldata.moc"
