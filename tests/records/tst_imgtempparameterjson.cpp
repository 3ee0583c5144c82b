/*
 * Checks ImgTempParameterJson against the three ways it can be filled, a JSON object, the
 * arguments of init() and a packed binary block, and against the JSON it writes back. Expected
 * values are mostly literals, so a changed fallback, key count or byte offset shows up as a failed
 * comparison. The tests share no state: each builds its own record, and the two helpers supply the
 * JSON objects and the little-endian floats. The binary layout is spelled out in
 * copiesDeviceParams() and has to move together with setFromDeviceParams().
 */
#include "base/devicefamily.h"
#include "base/dewpoint.h"
#include "records/imgtempparameterjson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtEndian>
#include <QtTest>

#include <cstring>

namespace {

QJsonObject parse(const char *json)
{
    // Text that does not parse gives an empty object instead of an error, so a typo in a test's
    // JSON shows up as fields holding their fallbacks.
    return QJsonDocument::fromJson(json).object();
}

void putFloat(QByteArray &record, int offset, float value)
{
    // The bit pattern goes through an integer so that the stored byte order does not depend on the
    // host. The write works at unaligned places such as offset 205; the caller must leave four
    // bytes from offset on.
    quint32 bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    qToLittleEndian(bits, record.data() + offset);
}

} // namespace

class TestImgTempParameterJson final : public QObject {
    Q_OBJECT
private slots:
    void writesAllKeys();
    void emptyObjectFallsBackOrKeeps();
    void listsAndTypes();
    void deviceTypeByDesignation();
    void initComputesDewPoint();
    void dewPointValues_data();
    void dewPointValues();
    void copiesDeviceParams();
    void shortDeviceParamsChangeNothing();
};

void TestImgTempParameterJson::writesAllKeys()
{
    QJsonObject object;
    ImgTempParameterJson().writeJson(object);
    // The exact count catches a key that is lost or added, so a new key has to raise this number.
    QCOMPARE(object.size(), 24);
    QCOMPARE(object.value(QLatin1String("devType")).toString(), QString());
    QCOMPARE(object.value(QLatin1String("nblackTemp")).toInt(), 4);
    QVERIFY(object.value(QLatin1String("b_is_fasten_fpa")).isBool());
    QVERIFY(object.contains(QLatin1String("fenv_value")));
}

void TestImgTempParameterJson::emptyObjectFallsBackOrKeeps()
{
    ImgTempParameterJson record;
    // The fields expected to reset start away from their fallbacks, for example ems at 0.5 against
    // 0.95 and seven ones in fenvValue against four zeros, so a missed reset cannot pass
    // unnoticed.
    record.setEms(0.5);
    record.setHumidity(10);
    record.setFCalFPA(31.0);
    record.setFBlackTemps({ 1.0f, 2.0f });
    record.setFenvValue(QVector<float>(7, 1.0f));
    record.setNblackTemp(8);
    record.setBIsFastenFpa(true);
    record.setFFastenFpa(33.0f);
    record.setDevType(4);
    record.setQvoKeAFristCalData(QStringLiteral("AAAA"));
    record.readJson(QJsonObject());
    // For this group an absent key means the fallback, not the value held before. fenvValue even
    // changes its length, from seven entries to four.
    QCOMPARE(record.ems(), 0.95);
    QCOMPARE(record.humidity(), 55.0);
    QCOMPARE(record.dewPointTemp(), 0.0);
    QCOMPARE(record.airTransmit(), 1.0);
    QCOMPARE(record.nblackTemp(), 4);
    QCOMPARE(record.bIsFastenFpa(), false);
    QCOMPARE(record.fenvValue(), QVector<float>(4, 0.0f));
    // This group is left alone when its key is absent, so reading an empty object is not the same
    // as starting from a fresh record.
    QCOMPARE(record.fCalFPA(), 31.0);
    QCOMPARE(record.fBlackTemps(), QVector<float>({ 1.0f, 2.0f }));
    QCOMPARE(record.fFastenFpa(), 33.0f);
    QCOMPARE(record.devType(), 4);
    QCOMPARE(record.qvoKeAFristCalData(), QStringLiteral("AAAA"));
}

void TestImgTempParameterJson::listsAndTypes()
{
    ImgTempParameterJson record;
    record.setLensGray({ 9.0f });
    record.readJson(parse(R"({"fEnvCompensations":[1,"x",2],"lensGray":"1,2","fenv_value":[],"nblackTemp":4.5,
                             "ems":"0.5","b_fixed_base_temp":1})"));
    // An element that is not a number becomes 0 and keeps its place, so the later entries do not
    // shift: [1,"x",2] reads as 1, 0, 2.
    QCOMPARE(record.fEnvCompensations(), QVector<float>({ 1.0f, 0.0f, 2.0f }));
    // A text where a list is expected is ignored and the earlier list stays.
    QCOMPARE(record.lensGray(), QVector<float>({ 9.0f }));
    // An empty array that is present is taken as an empty list; the four zeros are for an absent
    // key.
    QVERIFY(record.fenvValue().isEmpty());
    // A number that is present but not whole gives 0, while an absent key gives 4.
    QCOMPARE(record.nblackTemp(), 0);
    QCOMPARE(record.ems(), 0.95);
    QCOMPARE(record.bFixedBaseTemp(), false);
}

void TestImgTempParameterJson::deviceTypeByDesignation()
{
    const QString name = deviceModelName(4);
    QVERIFY(!name.isEmpty());
    ImgTempParameterJson record;
    // The upper-cased designation must still be matched to type 4.
    record.readJson(QJsonObject { { QStringLiteral("devType"), name.toUpper() } });
    QCOMPARE(record.devType(), 4);
    // A number is not taken as a device type and leaves 4 in place, whereas the unknown text
    // further down does replace it, with -1.
    record.readJson(parse(R"({"devType":13})"));
    QCOMPARE(record.devType(), 4);
    QJsonObject written;
    record.writeJson(written);
    QCOMPARE(written.value(QLatin1String("devType")).toString(), name);
    record.readJson(parse(R"({"devType":"no such model"})"));
    QCOMPARE(record.devType(), -1);
}

void TestImgTempParameterJson::initComputesDewPoint()
{
    ImgTempParameterJson record;
    // One field that init() must leave alone and one that it must put back to 1.0.
    record.setFBlackTemps({ 3.0f });
    record.setAirTransmit(0.5);
    record.init(0.9f, 55, 2, 25, 20, 22);
    // The argument is a float widened to double, and double(0.9f) is not 0.9. The same widening
    // explains the digits 0.8999999761581421 in the JSON below.
    QCOMPARE(record.ems(), double(0.9f));
    QCOMPARE(record.targetDistance(), 2.0);
    QCOMPARE(record.reflexTemp(), 20.0);
    QCOMPARE(record.airTemp(), 22.0);
    QCOMPARE(record.airTransmit(), 1.0);
    // 25 degrees at 55 % humidity give 15.3337. The 25 is the fourth argument; the 20 and 22 after
    // it end up as reflexTemp and airTemp.
    QVERIFY(qAbs(record.dewPointTemp() - 15.3337) < 1e-4);
    QCOMPARE(record.fBlackTemps(), QVector<float>({ 3.0f }));
    QJsonObject object;
    record.writeJson(object);
    QCOMPARE(QJsonDocument(QJsonObject { { QStringLiteral("ems"), object.value(QLatin1String("ems")) } })
                 .toJson(QJsonDocument::Compact),
             QByteArray(R"({"ems":0.8999999761581421})"));
}

void TestImgTempParameterJson::dewPointValues_data()
{
    QTest::addColumn<float>("temp");
    QTest::addColumn<float>("humidity");
    QTest::addColumn<double>("expected");
    QTest::newRow("25/55") << 25.0f << 55.0f << 15.3337;
    // At 100 % humidity the dew point equals the temperature, which makes this row easy to check
    // by hand.
    QTest::newRow("20/100") << 20.0f << 100.0f << 20.0;
    QTest::newRow("0/50 second pair") << 0.0f << 50.0f << -9.18109;
    QTest::newRow("-10/80") << -10.0f << 80.0f << -12.793;
}

void TestImgTempParameterJson::dewPointValues()
{
    QFETCH(float, temp);
    QFETCH(float, humidity);
    QFETCH(double, expected);
    ImgTempParameterJson record;
    record.init(0.95f, humidity, 1, temp, 25, 25);
    // The expected values are rounded, down to three decimals in the last row, hence a tolerance
    // of 1e-3. The message prints the computed value, which a bare QVERIFY would not show.
    QVERIFY2(qAbs(record.dewPointTemp() - expected) < 1e-3, qPrintable(QString::number(record.dewPointTemp())));
}

void TestImgTempParameterJson::copiesDeviceParams()
{
    // The fields lie back to back. The lists run 44 + 20 * 4 = 124, 124 + 4 * 4 = 140, 140 + 8 * 4
    // = 172 and 172 + 8 * 4 = 204, so a changed list length moves everything behind it.
    QByteArray record(ImgTempParameterJson::kDeviceParamsSize, '\0');
    qToLittleEndian<qint32>(6, record.data() + 4);
    putFloat(record, 12, 0.97f);
    putFloat(record, 16, 3.0f);
    putFloat(record, 20, 1.5f);
    putFloat(record, 24, 21.0f);
    qToLittleEndian<qint32>(60, record.data() + 28);
    putFloat(record, 32, 24.0f);
    putFloat(record, 36, 23.0f);
    putFloat(record, 40, 30.5f);
    for (int i = 0; i < 20; ++i)
        putFloat(record, 44 + 4 * i, float(i));
    for (int i = 0; i < 4; ++i)
        putFloat(record, 124 + 4 * i, 100.0f + i);
    for (int i = 0; i < 8; ++i) {
        putFloat(record, 140 + 4 * i, 200.0f + i);
        putFloat(record, 172 + 4 * i, 300.0f + i);
    }
    // The flag takes a single byte with no padding after it, so the float that follows sits at
    // 205, and the second flag and float at 209 and 210.
    record[204] = 1;
    putFloat(record, 205, 41.5f);
    record[209] = 0;
    putFloat(record, 210, 36.25f);

    ImgTempParameterJson params;
    // These two have no place in the block and must come through the call unchanged.
    params.setLensGray({ 5.0f });
    params.setFRealFPA(29.0);
    // The device type is not part of the block; it comes from the second argument.
    QVERIFY(params.setFromDeviceParams(record, 19));
    QCOMPARE(params.nblackTemp(), 6);
    QCOMPARE(params.ems(), double(0.97f));
    QCOMPARE(params.targetDistance(), 3.0);
    QCOMPARE(params.fCalDistance(), 1.5);
    QCOMPARE(params.reflexTemp(), 21.0);
    QCOMPARE(params.humidity(), 60.0);
    QCOMPARE(params.ambientTemp(), 24.0);
    QCOMPARE(params.airTemp(), 23.0);
    QCOMPARE(params.fCalFPA(), 30.5);
    QCOMPARE(params.fEnvCompensations().size(), 20);
    QCOMPARE(params.fEnvCompensations().at(19), 19.0f);
    QCOMPARE(params.fenvValue(), QVector<float>({ 100.0f, 101.0f, 102.0f, 103.0f }));
    QCOMPARE(params.fBlackTemps().at(7), 207.0f);
    QCOMPARE(params.fDistanceTables().at(0), 300.0f);
    QCOMPARE(params.bFixedBaseTemp(), true);
    QCOMPARE(params.fFixedBaseTemp(), 41.5f);
    QCOMPARE(params.bIsFastenFpa(), false);
    QCOMPARE(params.fFastenFpa(), 36.25f);
    QCOMPARE(params.devType(), 19);
    // The dew point is derived from the ambient temperature and humidity just copied, 24 and 60,
    // and is not read from the block.
    QCOMPARE(params.dewPointTemp(), double(dewPoint(24.0f, 60.0f)));
    QCOMPARE(params.lensGray(), QVector<float>({ 5.0f }));
    QCOMPARE(params.fRealFPA(), 29.0);
}

void TestImgTempParameterJson::shortDeviceParamsChangeNothing()
{
    ImgTempParameterJson params;
    // The last float occupies bytes 210 to 213, so 213 bytes are one too few. The non-zero filling
    // would show in ems if anything were copied before the size is checked.
    QVERIFY(!params.setFromDeviceParams(QByteArray(213, '\x7f'), 4));
    QCOMPARE(params.devType(), -1);
    QCOMPARE(params.ems(), 0.95);
}

// The tests run without an application object. The .moc include below is needed because the
// Q_OBJECT class is defined in a .cpp file.
QTEST_APPLESS_MAIN(TestImgTempParameterJson)
#include "tst_imgtempparameterjson.moc"
