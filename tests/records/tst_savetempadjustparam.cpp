/*
 * Fixes the JSON contract of SaveTempAdjustParam: which keys are written, which fallback each
 * missing key gets, and how its numbered lists behave. Tables of fixed length keep their size
 * through setters, while open lists take their length from the keys found. Cases that check
 * fallbacks first store values unlike the defaults, then call readJson(), so that a kept value and
 * a reset one can be told apart.
 */
#include "records/savetempadjustparam.h"

#include <QJsonObject>
#include <QtTest>

class TestSaveTempAdjustParam final : public QObject {
    Q_OBJECT
private slots:
    void freshRecordWrites146Keys();
    void emptyObjectKeepsTablesAndResetsFallbacks();
    void keyVariants_data();
    void keyVariants();
    void openListsHaveNoGaps();
    void setterKeepsTableCount();
    void roundTripKeepsReaderFpa();
};

void TestSaveTempAdjustParam::freshRecordWrites146Keys()
{
    QJsonObject object;
    SaveTempAdjustParam().writeJson(object);
    // The total depends on the fixed table lengths and on the ten bGaryCompensation entries a
    // fresh record holds, so resizing a table changes it.
    QCOMPARE(object.size(), 146);
    // The sample favours the last index of the numbered keys and the unusual spellings. Both
    // longDistTrans and LongDistTrans are written, so neither may be tidied away.
    for (const char *key : { "envCompensation19", "diffTable_23_1", "setTemp9", "recTemp9", "lenGray23", "bDiffTable7",
                             "calLongDist_trans", "longDistTrans", "LongDistTrans", "bEnable", "baseTempCom1",
                             "bGaryCompensation9", "calCount", "baseGray_corr" })
        QVERIFY2(object.contains(QLatin1String(key)), key);
    // baseGray is accepted on reading but never written here; baseGray_corr takes its place.
    // envTemp0 is absent because that list starts empty.
    QVERIFY(!object.contains(QLatin1String("baseGray")));
    QVERIFY(!object.contains(QLatin1String("envTemp0")));
    QCOMPARE(object.value(QLatin1String("diffTable_14_1")).toDouble(), 818.0);
    // JSON numbers are doubles, so the expected value is the float widened, not the decimal
    // literal as a double.
    QCOMPARE(object.value(QLatin1String("bDiffTable0")).toDouble(), double(-4.9340296f));
}

// Missing keys fall into two groups. The calibration value, the lens grays and the difference
// table keep what the record held; the enable flag, base compensations, open lists, count and gray
// correction go back to fixed fallbacks.
void TestSaveTempAdjustParam::emptyObjectKeepsTablesAndResetsFallbacks()
{
    SaveTempAdjustParam record;
    record.setCalFPA(30.0f);
    record.setLenGrays(QVector<float>(24, 7.0f));
    record.setBEnable(1);
    record.setBaseTempComs({ 1.0f, 2.0f });
    record.setCalCount(9);
    record.setBaseGrayCorr(100.0f);
    record.setEnvTemps({ 1.0f });
    record.readJson(QJsonObject());
    QCOMPARE(record.calFPA(), 30.0f);
    QCOMPARE(record.lenGrays(), QVector<float>(24, 7.0f));
    QCOMPARE(record.diffTables(), SaveTempAdjustParam::defaultDiffTable());
    QCOMPARE(record.bEnable(), 0);
    QCOMPARE(record.baseTempComs(), QVector<float>({ 0.0f, 0.0f }));
    // A new record starts with ten zeros in this list, so an empty result shows that reading
    // rebuilds it from the keys found.
    QVERIFY(record.bGaryCompensations().isEmpty());
    QVERIFY(record.envTemps().isEmpty());
    // The fallback for a missing count is 3, which replaces the 9 set above.
    QCOMPARE(record.calCount(), 3);
    QCOMPARE(record.baseGrayCorr(), 16383.0f);
}

// When both spellings are present, LongDistTrans beats longDistTrans and baseGray_corr beats
// baseGray; the other one counts only if alone. The f suffixes matter, since each value must have
// exactly the type of its column.
void TestSaveTempAdjustParam::keyVariants_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<float>("longDistTrans");
    QTest::addColumn<float>("baseGrayCorr");
    QTest::addColumn<int>("calCount");
    QTest::newRow("both transmittance keys")
        << QByteArray(R"({"longDistTrans":0.5,"LongDistTrans":0.8})") << 0.8f << 16383.0f << 3;
    QTest::newRow("lower-case alone") << QByteArray(R"({"longDistTrans":0.5})") << 0.5f << 16383.0f << 3;
    QTest::newRow("old gray key") << QByteArray(R"({"baseGray":8000})") << 0.0f << 8000.0f << 3;
    QTest::newRow("both gray keys") << QByteArray(R"({"baseGray":8000,"baseGray_corr":8100})") << 0.0f << 8100.0f << 3;
    // A number that is not whole gives 0, while text in the next row is treated as missing and
    // gives the fallback 3.
    QTest::newRow("count not whole") << QByteArray(R"({"calCount":2.5})") << 0.0f << 16383.0f << 0;
    QTest::newRow("count as text") << QByteArray(R"({"calCount":"4","calFPA":"30"})") << 0.0f << 16383.0f << 3;
}

void TestSaveTempAdjustParam::keyVariants()
{
    QFETCH(QByteArray, json);
    QFETCH(float, longDistTrans);
    QFETCH(float, baseGrayCorr);
    QFETCH(int, calCount);
    SaveTempAdjustParam record;
    record.readJson(QJsonDocument::fromJson(json).object());
    QCOMPARE(record.longDistTrans(), longDistTrans);
    QCOMPARE(record.baseGrayCorr(), baseGrayCorr);
    QCOMPARE(record.calCount(), calCount);
    // Holds for every row, including the one with calFPA as the text "30", which is ignored in
    // favour of the default.
    QCOMPARE(record.calFPA(), 35.25f);
}

void TestSaveTempAdjustParam::openListsHaveNoGaps()
{
    SaveTempAdjustParam record;
    // Reading skips missing indices and closes up the values: keys 3 and 7 become entries 0 and 1.
    // Indices past the end of a list are ignored, here 10 for bGaryCompensation and 4 for envTemp.
    record.readJson(QJsonDocument::fromJson(R"({"bGaryCompensation3":3,"bGaryCompensation7":7,"bGaryCompensation10":10,
        "envTemp0":1,"envTemp2":2,"envTemp3":3,"envTemp4":4})")
                        .object());
    QCOMPARE(record.bGaryCompensations(), QVector<float>({ 3.0f, 7.0f }));
    QCOMPARE(record.envTemps(), QVector<float>({ 1.0f, 2.0f, 3.0f }));
    QJsonObject object;
    record.writeJson(object);
    // Writing numbers the entries by position, so the value read from key 7 now leaves under key
    // 1.
    QCOMPARE(object.value(QLatin1String("bGaryCompensation1")).toDouble(), 7.0);
    QVERIFY(!object.contains(QLatin1String("bGaryCompensation2")));
    QCOMPARE(object.value(QLatin1String("envTemp2")).toDouble(), 3.0);
}

void TestSaveTempAdjustParam::setterKeepsTableCount()
{
    SaveTempAdjustParam record;
    // Two values go into a table of 48. The remaining 46 come from the defaults, so a short list
    // cannot shrink the table or drop keys.
    record.setDiffTables({ 1.0f, 2.0f });
    const QVector<float> table = record.diffTables();
    QCOMPARE(table.size(), 48);
    QCOMPARE(table.at(1), 2.0f);
    QCOMPARE(table.at(2), -40.0f); // padded from the default table
    // Surplus values are cut off: 30 go in, 20 stay.
    record.setEnvCompensations(QVector<float>(30, 1.0f));
    QCOMPARE(record.envCompensations().size(), 20);
    record.setBaseTempComs({});
    QCOMPARE(record.baseTempComs(), QVector<float>({ 0.0f, 0.0f }));

    QJsonObject object;
    record.writeJson(object);
    // Whatever list lengths the setters were given, the key count matches that of a fresh record.
    QCOMPARE(object.size(), 146);
}

void TestSaveTempAdjustParam::roundTripKeepsReaderFpa()
{
    SaveTempAdjustParam writer;
    writer.setRealFpaTemp(40.0f);
    writer.setLenGrays(QVector<float>(24, 0.95f));
    QJsonObject object;
    writer.writeJson(object);
    QCOMPARE(object.value(QLatin1String("lenGray5")).toDouble(), double(0.95f));

    SaveTempAdjustParam reader;
    reader.setRealFpaTemp(21.0f);
    reader.readJson(object);
    // The reader's own 21 has to survive although the writer held 40: readJson() does not take
    // this temperature over from the record.
    QCOMPARE(reader.realFpaTemp(), 21.0f);
    QCOMPARE(reader.lenGrays(), QVector<float>(24, 0.95f));
    // All ten entries come back although they are zero; presence of the key decides, not its
    // value.
    QCOMPARE(reader.bGaryCompensations(), QVector<float>(10, 0.0f));
}

QTEST_APPLESS_MAIN(TestSaveTempAdjustParam)
#include "tst_savetempadjustparam.moc"
