/*
 * Tests how a TempCalibParams block takes its values from a SaveTempAdjustParam record and writes
 * them back. sampleRecord supplies a filled record; fillFromAdjustParam copies it according to a
 * device type, and the tests check which fields change and which keep their value. Three fields,
 * calCount, baseGrayCorr and envTemp, are copied for types 9 and 15 but not for 8. Because a fill
 * leaves the other fields alone, the state of the block before the call matters.
 */
#include "records/savetempadjustparam.h"
#include "tempcalc/tempcalibparams.h"

#include <QJsonObject>
#include <QtTest>

namespace {

// A record with a value in every field the block copies, none of them a default.
SaveTempAdjustParam sampleRecord()
{
    SaveTempAdjustParam record;
    QVector<float> lens(24);
    // Values run from 100 to 2400, each of them different, so a shifted or shortened copy of the
    // list shows up.
    for (int i = 0; i < 24; ++i)
        lens[i] = 100.0f * float(i + 1);
    record.setLenGrays(lens);
    record.setEnvCompensations(QVector<float>(20, 0.25f));
    QVector<float> pairs = SaveTempAdjustParam::defaultDiffTable();
    // The table holds pairs one after another, so index 3 is the second value of pair 1. Changing
    // one entry is enough to tell the record from a default block.
    pairs[3] = 120.0f;
    record.setDiffTables(pairs);
    record.setSetTemps({ 0, 30, 60, 90, 0, 0, 0, 0, 0, 0 });
    record.setRecTemps({ 1, 31, 61, 91, 0, 0, 0, 0, 0, 0 });
    record.setBDiffTable({ 1, 2, 3, 4, 5, 6, 7, 8 });
    record.setBaseTemp(41.5f);
    record.setCalFPA(30.5f);
    record.setCaliDistance(2.5f);
    record.setCalEnvitemper(21.0f);
    record.setCalHum(61.0f);
    record.setCalLongDistTrans(12.0f);
    record.setLongDistTrans(14.0f);
    record.setCalemis(0.97f);
    record.setCalAtmosTemper(23.0f);
    record.setCalReftemper(24.0f);
    record.setRealFpaTemp(33.0f);
    record.setBEnable(1);
    record.setBaseTempComs({ 0.1f, 0.2f });
    record.setBGaryCompensations({ 1, 2, 3 });
    record.setCalCount(5);
    record.setBaseGrayCorr(7000.0f);
    record.setEnvTemps({ 4, 8, 12, 16 });
    return record;
}

} // namespace

// Each test builds its own block and record, so the order in which the slots run does not matter.
class TestTempCalibParams final : public QObject {
    Q_OBJECT
private slots:
    // Pins the values a block has before any fill. They matter afterwards too, since fields that a
    // fill skips go on showing them.
    void defaults()
    {
        const TempCalibParams block;
        QCOMPARE(block.pairCount, 24);
        QCOMPARE(block.pointCount, 6);
        QCOMPARE(block.baseGray, 4096.0f);
        QCOMPARE(block.diffTable, SaveTempAdjustParam::defaultDiffTable());
        // Pair i sits at 2 * i and 2 * i + 1, so these two lines read pair 9: 40 with 562.
        QCOMPARE(block.diffTable.at(2 * 9), 40.0f);
        QCOMPARE(block.diffTable.at(2 * 9 + 1), 562.0f);
        QCOMPARE(block.bDiffTable, SaveTempAdjustParam::defaultBDiffTable());
        QCOMPARE(block.lenGray.size(), 24);
        QCOMPARE(block.lenGray.at(7), 13000.0f);
        QCOMPARE(block.lenGray.at(12), 0.0f);
        QCOMPARE(block.setTemp, (QVector<float> { -10, 20, 80, 120, 0, 0, 0, 0, 0, 0 }));
        QCOMPARE(block.recTemp, (QVector<float> { -8, 20.3f, 76.73f, 114.35f, 0, 0, 0, 0, 0, 0 }));
        QCOMPARE(block.envCompensation, QVector<float>(20, 0.0f));
        QCOMPARE(block.baseTempCom, QVector<float>(2, 0.0f));
        QCOMPARE(block.bGaryCompensation, QVector<float>(10, 0.0f));
        // Empty rather than filled with zeros, unlike the other lists, so code that indexes it
        // must check the size first.
        QVERIFY(block.envTemp.isEmpty());
        QCOMPARE(block.calemis, 0.95f);
        QCOMPARE(block.caliDistance, 0.4f);
        QCOMPARE(block.calHum, 55.0f);
        QCOMPARE(block.calFPA, 35.25f);
        QCOMPARE(block.realFpaTemp, 20.0f);
        QCOMPARE(block.calCount, 0);
        QCOMPARE(block.baseGrayCorr, 0.0f);
    }

    void fillCopiesEveryField()
    {
        const SaveTempAdjustParam record = sampleRecord();
        TempCalibParams block;
        // Type 8 takes the general fields. The record also carries a calCount of 5, a baseGrayCorr
        // of 7000 and four envTemps, which must not arrive.
        block.fillFromAdjustParam(8, record);
        QCOMPARE(block.lenGray, record.lenGrays());
        QCOMPARE(block.envCompensation, record.envCompensations());
        QCOMPARE(block.diffTable, record.diffTables());
        QCOMPARE(block.setTemp, record.setTemps());
        QCOMPARE(block.recTemp, record.recTemps());
        QCOMPARE(block.bDiffTable, record.bDiffTable());
        QCOMPARE(block.baseTemp, 41.5f);
        QCOMPARE(block.calFpa(), 30.5f);
        QCOMPARE(block.caliDistance, 2.5f);
        QCOMPARE(block.calEnvitemper, 21.0f);
        QCOMPARE(block.calHum, 61.0f);
        QCOMPARE(block.calLongDistTrans, 12.0f);
        QCOMPARE(block.longDistTrans, 14.0f);
        QCOMPARE(block.calemis, 0.97f);
        QCOMPARE(block.calAtmosTemper, 23.0f);
        QCOMPARE(block.calReftemper, 24.0f);
        QCOMPARE(block.realFpaTemp, 33.0f);
        QCOMPARE(block.bEnable, 1);
        QCOMPARE(block.baseTempCom, (QVector<float> { 0.1f, 0.2f }));
        // The list is replaced as a whole: the block started with ten zeros and now holds three
        // values, with no padding.
        QCOMPARE(block.grayCompensation(), (QVector<float> { 1, 2, 3 }));
        // Not a 384-pixel type: the scheme's own fields keep their values.
        QCOMPARE(block.calCount, 0);
        QCOMPARE(block.baseGrayCorr, 0.0f);
        QVERIFY(block.envTemp.isEmpty());
    }

    // The pair and point counts, baseGray and grayOffset belong to the block and have no source in
    // the record. A fill must leave them as the caller set them, even for a type that copies the
    // scheme fields; baseGray is separate from baseGrayCorr.
    void fillLeavesConversionFields()
    {
        TempCalibParams block;
        block.pairCount = 3;
        block.pointCount = 4;
        block.baseGray = 5.0f;
        block.grayOffset = 6.0f;
        block.fillFromAdjustParam(9, sampleRecord());
        QCOMPARE(block.pairCount, 3);
        QCOMPARE(block.pointCount, 4);
        QCOMPARE(block.baseGray, 5.0f);
        QCOMPARE(block.grayOffset, 6.0f);
    }

    void schemeFieldsOnlyFor384()
    {
        TempCalibParams block;
        // Type 15 copies the three scheme fields, which the second fill then has to leave alone.
        block.fillFromAdjustParam(15, sampleRecord());
        QCOMPARE(block.calCount, 5);
        QCOMPARE(block.baseGrayCorr, 7000.0f);
        QCOMPARE(block.envTemp, (QVector<float> { 4, 8, 12, 16 }));
        SaveTempAdjustParam other;
        other.setCalCount(9);
        other.setBaseGrayCorr(1.0f);
        other.setEnvTemps({ 1 });
        // The same block is filled again with type 8. It keeps 5, 7000 and the four temperatures
        // from the first fill instead of taking 9, 1 and { 1 } or going back to defaults, so a
        // block reused across types carries the earlier values on.
        block.fillFromAdjustParam(8, other);
        QCOMPARE(block.calCount, 5);
        QCOMPARE(block.baseGrayCorr, 7000.0f);
        QCOMPARE(block.envTemp, (QVector<float> { 4, 8, 12, 16 }));
    }

    void readerRulesCarryIntoBlock_data()
    {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<int>("calCount");
        QTest::addColumn<float>("baseGrayCorr");
        // Without the keys the reader supplies 3 and 16383, which differ from the 0 and 0 of a new
        // block.
        QTest::newRow("neither key") << QJsonObject() << 3 << 16383.0f;
        QTest::newRow("baseGray only") << QJsonObject { { QStringLiteral("baseGray"), 8000 } } << 3 << 8000.0f;
        // baseGray serves as the fallback for baseGray_corr; when both are present, the latter
        // wins, so 9000 is expected and not 8000.
        QTest::newRow("both keys") << QJsonObject { { QStringLiteral("baseGray"), 8000 },
                                                    { QStringLiteral("baseGray_corr"), 9000 },
                                                    { QStringLiteral("calCount"), 6 } }
                                   << 6 << 9000.0f;
    }
    void readerRulesCarryIntoBlock()
    {
        QFETCH(QJsonObject, json);
        QFETCH(int, calCount);
        QFETCH(float, baseGrayCorr);
        SaveTempAdjustParam record;
        record.readJson(json);
        TempCalibParams block;
        // Type 9 is needed here, since a fill with type 8 would skip both fields under test.
        block.fillFromAdjustParam(9, record);
        QCOMPARE(block.calCount, calCount);
        QCOMPARE(block.baseGrayCorr, baseGrayCorr);
    }

    // Sends a block through a record into a second block and compares the two. Type 9 is used in
    // both fills so that the scheme fields make the trip as well.
    void writeBackRoundTrips()
    {
        TempCalibParams block;
        block.fillFromAdjustParam(9, sampleRecord());
        // Set to a value that is neither the sample's 33 nor the default of 20, so the last check
        // can tell whether it reached the record.
        block.setRealFpaTemp(12.0f);
        SaveTempAdjustParam saved;
        block.writeToAdjustParam(saved);
        TempCalibParams again;
        again.fillFromAdjustParam(9, saved);
        // The sensor temperature does not travel with the record, so it has to be set again on the
        // new block.
        again.setRealFpaTemp(12.0f);
        QCOMPARE(again.lenGray, block.lenGray);
        QCOMPARE(again.diffTable, block.diffTable);
        QCOMPARE(again.envTemp, block.envTemp);
        QCOMPARE(again.bGaryCompensation, block.bGaryCompensation);
        QCOMPARE(again.calCount, block.calCount);
        QCOMPARE(again.baseGrayCorr, block.baseGrayCorr);
        QCOMPARE(again.longDistTrans, block.longDistTrans);
        QCOMPARE(again.calLongDistTrans, block.calLongDistTrans);
        QCOMPARE(again.calemis, block.calemis);
        QCOMPARE(again.baseTempCom, block.baseTempCom);
        // Writing back leaves this field of the record at its default: neither 12 nor 33 arrives.
        QCOMPARE(saved.realFpaTemp(), SaveTempAdjustParam().realFpaTemp());
    }
};

// Supplies main without an application object; the tests work on plain values and need no event
// loop.
QTEST_APPLESS_MAIN(TestTempCalibParams)
#include "tst_tempcalibparams.moc"
