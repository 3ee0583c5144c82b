/*
 * Checks the settings record QvoKgXSaveKtrJson by reading small JSON objects into it, using its
 * compound setters and looking at the fields and the JSON that come out. readJson() also takes a
 * coordinate scale, which divides offsets and points, and a flag: with false the tests see header
 * fields arrive while ems stays untouched, with true the settings and lists are read too. Reading
 * is not a plain copy, since palette numbers are exchanged, bar fractions are worked out and some
 * lists grow with each read. compoundSetters() joins both directions by writing a record and
 * reading it back.
 */
#include "base/temptooltypes.h"
#include "records/qvokgxsavektrjson.h"
#include "records/recordjson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

#include <cmath>

namespace {

QJsonObject parse(const QByteArray &json)
{
    return QJsonDocument::fromJson(json).object();
}

// Starts from an empty object, so the result holds nothing but what writeJson() put there.
QJsonObject written(const QvoKgXSaveKtrJson &record)
{
    QJsonObject object;
    record.writeJson(object);
    return object;
}

} // namespace

class TestQvoKgXSaveKtrJson final : public QObject {
    Q_OBJECT
private slots:
    void freshRecordWritesDefaults();
    void headerRead();
    void headerReadOfEmptyObject();
    void chooseColorAndLensType_data();
    void chooseColorAndLensType();
    void barFractionsFromPositions();
    void scaleAppliesToOffsetsAndLists();
    void transformTexts();
    void readingTwiceGrowsOnlyParsedLists();
    void unparsedTextsStay();
    void compoundSetters();
    void flatBarWritesZeroFractions();
};

void TestQvoKgXSaveKtrJson::freshRecordWritesDefaults()
{
    QvoKgXSaveKtrJson record;
    const QJsonObject object = written(record);
    QCOMPARE(object.size(), 46);
    // Compared as text because that is where the number forms show: the float 0.95 appears as
    // 0.949999988079071 and an unset temperature as null. The quotes in the parts keep "downTemp"
    // from matching "downTempYPer".
    const QByteArray text = QJsonDocument(object).toJson(QJsonDocument::Compact);
    for (const char *part :
         { "\"ems\":0.949999988079071", "\"hum\":50", "\"chooseColor\":2", "\"barHeight\":1", "\"downTemp\":null",
           "\"upTemp\":null", "\"downTempYPer\":0", "\"pipScale\":0.5", "\"saveDate\":0", "\"saveTimeStamp\":-1",
           "\"transform\":\"1,0,0,1,0,0\"", "\"analyzeData\":\"\"", "\"voiceRemark\":\"\"", "\"shields\":[]",
           "\"customColorPaletteData\":[]", "\"isShowValueTemp\":true", "\"realFPA\":35.25" })
        QVERIFY2(text.contains(part), part);
    // A fresh record already carries a dew point; it is compared within 0.01 and not digit by
    // digit.
    QVERIFY(qAbs(record.tempDew() - 13.86f) < 0.01f);
}

void TestQvoKgXSaveKtrJson::headerRead()
{
    QvoKgXSaveKtrJson record;
    // The false asks for the header alone, so the ems of 0.8 in the object must not arrive and
    // 0.95 stays. realFPA also has to reach the nested lens information.
    record.readJson(parse(R"({"realFPA":31.5,"saveTimeStamp":1765000000123,"ems":0.8,"lensType":2})"), 1.0, false);
    QCOMPARE(record.realFPA(), 31.5f);
    QCOMPARE(record.lensInfo().realFpaTemp(), 31.5f);
    QCOMPARE(record.saveTimeStamp(), qint64(1765000000123));
    QCOMPARE(record.lensType(), 2);
    QCOMPARE(record.ems(), 0.95f);
}

void TestQvoKgXSaveKtrJson::headerReadOfEmptyObject()
{
    QvoKgXSaveKtrJson record;
    // Set to values that differ from the fallbacks, because an absent header key must bring 0 and
    // -1 back and not keep what was there.
    record.setLensType(3);
    record.setSaveTimeStamp(5);
    record.readJson(parse(R"({"lensInfo":{"calFPA":33}})"), 1.0, false);
    QCOMPARE(record.lensType(), 0);
    QCOMPARE(record.tempMode(), 0);
    QCOMPARE(record.saveTimeStamp(), qint64(-1));
    // With no realFPA in the object, the value is taken from calFPA in lensInfo.
    QCOMPARE(record.realFPA(), 33.0f);
}

void TestQvoKgXSaveKtrJson::chooseColorAndLensType_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<int>("chooseColor");
    QTest::addColumn<int>("lensType");
    // Reading exchanges the palette numbers 7 to 9 with 10 to 12, so 8 becomes 11 and, in the next
    // row, 11 becomes 8, while 5 is outside and stays. A lens type that is a fraction, a text or a
    // bool reads as 0.
    QTest::newRow("8 and 2") << QByteArray(R"({"chooseColor":8,"lensType":2})") << 11 << 2;
    QTest::newRow("11 and 0.5") << QByteArray(R"({"chooseColor":11,"lensType":0.5})") << 8 << 0;
    QTest::newRow("5 and text") << QByteArray(R"({"chooseColor":5,"lensType":"2"})") << 5 << 0;
    QTest::newRow("absent and bool") << QByteArray(R"({"lensType":true})") << 2 << 0;
}

void TestQvoKgXSaveKtrJson::chooseColorAndLensType()
{
    QFETCH(QByteArray, json);
    QFETCH(int, chooseColor);
    QFETCH(int, lensType);
    QvoKgXSaveKtrJson record;
    record.readJson(parse(json), 1.0, true);
    QCOMPARE(record.chooseColor(), chooseColor);
    QCOMPARE(record.lensType(), lensType);
}

void TestQvoKgXSaveKtrJson::barFractionsFromPositions()
{
    QvoKgXSaveKtrJson record;
    record.readJson(parse(R"({"barTop":10,"barHeight":200,"upTempY":30,"downTempY":50})"), 1.0, true);
    // The fractions are measured from the top of the bar: (30 - 10) / 200 = 0.1 and (50 - 10) /
    // 200 = 0.2.
    QCOMPARE(record.upTempYPer(), 0.1);
    QCOMPARE(record.downTempYPer(), 0.2);
    // The object gives positions but no temperatures, so the temperature stays NaN. NaN is not
    // equal to itself, hence isnan instead of a comparison.
    QVERIFY(std::isnan(record.downTemp()));
}

void TestQvoKgXSaveKtrJson::scaleAppliesToOffsetsAndLists()
{
    QJsonObject object = parse(R"({"pipOffsetX":100,"pipScale":0.4,"pipRect":{"x":8,"y":8,"w":8,"h":8}})");
    // analyzeData and draw are texts that contain JSON, not nested arrays, so they are inserted as
    // strings.
    object.insert(QStringLiteral("analyzeData"), QStringLiteral("[{\"type\":0,\"point\":{\"x\":40,\"y\":20}}]"));
    object.insert(QStringLiteral("draw"), QStringLiteral("[{\"list\":[{\"x\":40,\"y\":20}]}]"));
    QvoKgXSaveKtrJson record;
    record.readJson(object, 2.0, true);
    // The scale divides: 100 / 2 = 50 here, and the point (40, 20) below becomes (20, 10).
    // pipScale and pipRect are taken as they stand.
    QCOMPARE(record.pipOffsetX(), 50.0);
    QCOMPARE(record.pipScale(), 0.4);
    QCOMPARE(record.pipRect(), QRectF(8, 8, 8, 8));
    QCOMPARE(record.tempTools().first().point(), QPointF(20, 10));
    QCOMPARE(record.graffitis().first().list().first(), QPointF(20, 10));
}

void TestQvoKgXSaveKtrJson::transformTexts()
{
    QvoKgXSaveKtrJson record;
    record.readJson(parse(R"({"transform":"0,1,-1,0,0,0"})"), 1.0, true);
    QCOMPARE(record.transform(), QTransform(0, 1, -1, 0, 0, 0));
    QCOMPARE(record.transformString(), QStringLiteral("0,1,-1,0,0,0"));
    // Five parts instead of six: the text is refused and the transform read before stays.
    record.readJson(parse(R"({"transform":"1,0,0,1,0"})"), 1.0, true);
    QCOMPARE(record.transformString(), QStringLiteral("0,1,-1,0,0,0"));
    // Numbers are written with six significant digits, so 12.3456789 comes out as 12.3457 and such
    // a transform does not survive a write exactly.
    record.setTransform(QTransform::fromTranslate(12.3456789, 0));
    QCOMPARE(written(record).value(QLatin1String("transform")).toString(), QStringLiteral("1,0,0,1,12.3457,0"));
}

void TestQvoKgXSaveKtrJson::readingTwiceGrowsOnlyParsedLists()
{
    QJsonObject object = parse(R"({"shields":[{"polygon":[]}],"diffData":["a"],"customColorPaletteData":[{}]})");
    object.insert(QStringLiteral("analyzeData"), QStringLiteral("[{\"type\":1}]"));
    object.insert(QStringLiteral("draw"), QStringLiteral("[{\"list\":[]}]"));
    QvoKgXSaveKtrJson record;
    record.readJson(object, 1.0, true);
    // The second read of the same object appends to the tools, doodles and palettes but replaces
    // shields and diffData. Anyone who reuses a record for another document has to reckon with the
    // longer lists.
    record.readJson(object, 1.0, true);
    QCOMPARE(record.tempTools().size(), 2);
    QCOMPARE(record.graffitis().size(), 2);
    QCOMPARE(record.customColorPaletteData().size(), 2);
    QCOMPARE(record.shields().size(), 1);
    QCOMPARE(record.diffData().size(), 1);
}

void TestQvoKgXSaveKtrJson::unparsedTextsStay()
{
    QvoKgXSaveKtrJson record;
    // Text that is not valid JSON yields no tools but is kept as it stands, so it is there to be
    // written again.
    record.readJson(QJsonObject { { QStringLiteral("analyzeData"), QStringLiteral("{oops") } }, 1.0, true);
    QCOMPARE(record.analyzeData(), QStringLiteral("{oops"));
    QVERIFY(record.tempTools().isEmpty());
    // An array in place of the text is ignored: the earlier text stays and no tools are read from
    // it.
    record.readJson(parse(R"({"analyzeData":[{"type":1}]})"), 1.0, true);
    QCOMPARE(record.analyzeData(), QStringLiteral("{oops"));
    QVERIFY(record.tempTools().isEmpty());
}

void TestQvoKgXSaveKtrJson::compoundSetters()
{
    QvoKgXSaveKtrJson record;
    TempToolSaveInfo point;
    point.toolType = ToolPoint;
    point.polygon = QPolygonF(QVector<QPointF> { QPointF(1, 2) });
    TempToolSaveInfo shield;
    shield.toolType = ToolShield;
    shield.polygon = QPolygonF(QRectF(0, 0, 3, 3));
    // The tools are split by kind: the point goes into the analyzeData text and the shield into
    // the list of shields, so one entry is expected in each.
    record.setTempTools({ point, shield }, 4);
    QCOMPARE(RecordJson::latin1JsonArray(record.analyzeData()).size(), 1);
    QCOMPARE(record.shields().size(), 1);

    // With 40 at the top and 0 at the bottom, 20 lies at (40 - 20) / 40 = 0.5 and 30 at (40 - 30)
    // / 40 = 0.25. Over a bar 4000 high these are the positions 2000 and 1000. Palette number 8 is
    // stored exchanged, as 11.
    record.setPaletteBar(1, 8, true, 20, 30, 40, 0);
    QCOMPARE(record.chooseColor(), 11);
    QCOMPARE(record.barTop(), 0.0);
    QCOMPARE(record.barHeight(), 4000.0);
    QCOMPARE(record.barBottom(), 4000.0);
    QCOMPARE(record.downTempYPer(), 0.5);
    QCOMPARE(record.upTempYPer(), 0.25);
    QCOMPARE(record.downTempY(), 2000.0);
    QCOMPARE(record.upTempY(), 1000.0);

    // The offsets are the corner of the rectangle and the scale is its width over the first
    // number, 160 / 320 = 0.5.
    record.setPip(QRectF(10, 20, 160, 120), 320, 480);
    QCOMPARE(record.pipOffsetX(), 10.0);
    QCOMPARE(record.pipOffsetY(), 20.0);
    QCOMPARE(record.pipScale(), 0.5);

    DoodleSaveInfo doodle;
    doodle.polygon = QPolygonF(QVector<QPointF> { QPointF(3, 4) });
    record.setGraffitis({ doodle });
    QvoKgXSaveKtrJson back;
    back.readJson(QJsonDocument::fromJson(QJsonDocument(written(record)).toJson()).object(), 1.0, true);
    // The write leaves the stored 11 alone and the read exchanges it, so the number given to
    // setPaletteBar() comes back. Exchanging in the write as well would break this.
    QCOMPARE(back.chooseColor(), 8);
    QCOMPARE(back.graffitis().first().list().first(), QPointF(3, 4));
    QCOMPARE(back.tempTools().first().point(), QPointF(1, 2));
}

void TestQvoKgXSaveKtrJson::flatBarWritesZeroFractions()
{
    QvoKgXSaveKtrJson record;
    // Both ends of the bar are 25, so the range is 0 and dividing by it would give NaN, which JSON
    // holds as null. The fractions and positions have to be plain zeros instead.
    record.setPaletteBar(0, 2, false, 25, 25, 25, 25);
    const QJsonObject object = written(record);
    QCOMPARE(object.value(QLatin1String("downTempYPer")), QJsonValue(0.0));
    QCOMPARE(object.value(QLatin1String("upTempY")), QJsonValue(0.0));
}

QTEST_APPLESS_MAIN(TestQvoKgXSaveKtrJson)
#include "tst_qvokgxsavektrjson.moc"
