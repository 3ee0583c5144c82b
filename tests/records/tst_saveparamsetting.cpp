/*
 * Pins down how SaveParamSetting and IsoInfoJson turn JSON into values and back, mostly through
 * fallbacks, key crossings and family differences. Most cases build a small JSON object, pass it
 * to readJson() with a sensor width and a device type, and compare the getters; written() covers
 * the opposite direction. The expected values are literals, so a changed default, key name or rule
 * shows up here as a failed comparison. Cases that need earlier state fill a record before
 * reading, because some missing keys keep the old value and others reset it.
 */
#include "base/devicefamily.h"
#include "colorpalette/paletterenderparam.h"
#include "records/isoinfojson.h"
#include "records/saveparamsetting.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

#include <cmath>

namespace {

// Malformed text yields a null document and so an empty object. A typo in a literal therefore
// shows up as missing keys, not as a parse error.
QJsonObject parse(const char *json)
{
    return QJsonDocument::fromJson(json).object();
}

// Reads into a fresh record, so any key absent from the object shows the reader's fallback or the
// constructor default. Cases about kept values call readJson() on their own prepared record
// instead.
SaveParamSetting readParams(const QJsonObject &object, int devType, int *analysisWidth = nullptr)
{
    SaveParamSetting params;
    // The analysis width comes back through this reference. It starts at -1 so that a reader that
    // left it untouched would be noticed.
    int width = -1;
    params.readJson(object, irSize(devType).width(), width, devType);
    if (analysisWidth)
        *analysisWidth = width;
    return params;
}

QJsonObject written(const SaveParamSetting &params)
{
    QJsonObject object;
    params.writeJson(object);
    return object;
}

// The first stop carries distinct x, y and z values because customColorData() expects them back as
// pick position 3, 4 and board position 5. The zeros in the second stop would expose a reader that
// took them from the wrong stop.
const char *const kTwoStops = R"([{"pos":0,"rgb":-16777216,"x":3,"y":4,"z":5,"bindIndex":0},
                                  {"pos":1,"rgb":-1,"x":0,"y":0,"z":0,"bindIndex":1}])";

} // namespace

// Qt Test runs the private slots, and a slot with a matching _data function runs once per row. A
// new case has to be declared here to run at all.
class TestSaveParamSetting final : public QObject {
    Q_OBJECT
private slots:
    void writes43Keys();
    void emptyObjectForFamilyC640();
    void paletteBarByFamily();
    void chooseColorExchange_data();
    void chooseColorExchange();
    void customColorData_data();
    void customColorData();
    void offsetsUseAnalysisRatio();
    void pipRectFromOffsets_data();
    void pipRectFromOffsets();
    void pipTransFallback_data();
    void pipTransFallback();
    void lensTypeRule_data();
    void lensTypeRule();
    void compoundSetters();
    void flatBarWritesZeroFractions();
    void isoInfoFallbackAndPalettes();
    void isoInfoFromRenderParam();
};

void TestSaveParamSetting::writes43Keys()
{
    // The count is exact, so adding or dropping a key in writeJson() means changing this number
    // too.
    const QJsonObject object = written(SaveParamSetting());
    QCOMPARE(object.size(), 43);
    // These bar keys must stay out of the output. Several of them are still understood on reading,
    // as paletteBarByFamily() shows.
    for (const char *key : { "barTop", "barBottom", "barHeight", "downTempY", "upTempY" })
        QVERIFY2(!object.contains(QLatin1String(key)), key);
    const QByteArray text = QJsonDocument(object).toJson(QJsonDocument::Compact);
    // An unset temperature is NaN, which JSON cannot hold, so Qt writes it as null.
    QVERIFY(text.contains("\"downTemp\":null"));
    // The long number is the float 0.95f widened to double. Storing the value as a double 0.95
    // would change the text.
    QVERIFY(text.contains("\"ems\":0.949999988079071"));
    // A new palette has two stops, written as compact JSON text.
    QCOMPARE(QJsonDocument::fromJson(object.value(QLatin1String("customColorData")).toString().toUtf8()).array().size(),
             2);
    QVERIFY(SaveParamSetting().hasCustomColorData());
}

void TestSaveParamSetting::emptyObjectForFamilyC640()
{
    int width = 0;
    const SaveParamSetting params = readParams(QJsonObject(), 13, &width);
    // Without an analyzeWidth key the width falls back to the sensor width that was passed in,
    // here 640.
    QCOMPARE(width, 640);
    QCOMPARE(params.analyzeWidth(), 640);
    QCOMPARE(params.ems(), 0.95f);
    QCOMPARE(params.hum(), 50.0f);
    // The dew point is derived, not read: air at 25 °C and 50 % humidity gives about 13.86 °C,
    // hence the tolerance.
    QVERIFY(qAbs(params.tempDew() - 13.86f) < 0.01f);
    // With no stored value the real FPA temperature takes the lens calibration value, and the same
    // number has to reach the lens info. The two checks together keep the three values equal.
    QCOMPARE(params.realFPA(), params.lensInfo().calFPA());
    QCOMPARE(params.lensInfo().realFpaTemp(), params.realFPA());
    QCOMPARE(params.chooseColor(), 2);
    QCOMPARE(params.barHeight(), 100.0);
    // NaN never compares equal to itself, so the unset state needs isnan().
    QVERIFY(std::isnan(params.downTemp()) && std::isnan(params.upTemp()));
    QCOMPARE(params.mixTrans(), 50);
    QCOMPARE(params.pipTrans(), 100);
    QCOMPARE(params.pipScale(), 0.5);
    QCOMPARE(params.pipRect(), QRectF());
    QVERIFY(params.isShowMaxTemp() && params.isShowValueTemp());
}

void TestSaveParamSetting::paletteBarByFamily()
{
    // For type 13 the two keys are read crossed: upTempY 35 ends up in downTemp and downTempY 20
    // in upTemp. Type 4 ignores them as temperatures and leaves both NaN.
    const QJsonObject crossed = parse(R"({"upTempY":35,"downTempY":20})");
    const SaveParamSetting familyC = readParams(crossed, 13);
    QCOMPARE(familyC.downTemp(), 35.0);
    QCOMPARE(familyC.upTemp(), 20.0);
    const SaveParamSetting familyB = readParams(crossed, 4);
    QVERIFY(std::isnan(familyB.downTemp()) && std::isnan(familyB.upTemp()));

    // Type 4 turns the position into a fraction of the bar: (150 - 50) / 200 = 0.5. Type 13 does
    // not derive it, so the 0.7 set beforehand survives the read.
    const QJsonObject bar = parse(R"({"barTop":50,"barHeight":200,"downTempY":150})");
    QCOMPARE(readParams(bar, 4).downTempYPer(), 0.5);
    SaveParamSetting kept;
    kept.setDownTempYPer(0.7);
    int width = 0;
    kept.readJson(bar, 640, width, 13);
    QCOMPARE(kept.downTempYPer(), 0.7);
}

// Values 8 and 11 trade places on reading and 5 passes unchanged. A missing or textual value gives
// 2, so "8" as text is neither converted nor exchanged.
void TestSaveParamSetting::chooseColorExchange_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<int>("chooseColor");
    QTest::newRow("8") << QByteArray(R"({"chooseColor":8})") << 11;
    QTest::newRow("11") << QByteArray(R"({"chooseColor":11})") << 8;
    QTest::newRow("5") << QByteArray(R"({"chooseColor":5})") << 5;
    QTest::newRow("absent") << QByteArray("{}") << 2;
    QTest::newRow("text") << QByteArray(R"({"chooseColor":"8"})") << 2;
}

void TestSaveParamSetting::chooseColorExchange()
{
    QFETCH(QByteArray, json);
    QFETCH(int, chooseColor);
    QCOMPARE(readParams(QJsonDocument::fromJson(json).object(), 4).chooseColor(), chooseColor);
}

void TestSaveParamSetting::customColorData_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("stops");
    QTest::addColumn<int>("colorIndex");
    // The first three rows hold no usable array, so the palette set beforehand stays, with its one
    // stop and index 99. An empty array is valid and does replace the stops, yet leaves the index
    // at 99.
    QTest::newRow("empty") << QString() << 1 << 99;
    QTest::newRow("null") << QStringLiteral("null") << 1 << 99;
    QTest::newRow("not json") << QStringLiteral("[{") << 1 << 99;
    // Index 11 comes from chooseColor 8 in the same object, after the exchange of 8 and 11.
    QTest::newRow("two stops") << QString::fromLatin1(kTwoStops) << 2 << 11;
    QTest::newRow("no stops") << QStringLiteral("[]") << 0 << 99;
}

void TestSaveParamSetting::customColorData()
{
    QFETCH(QString, text);
    QFETCH(int, stops);
    QFETCH(int, colorIndex);
    SaveParamSetting params;
    // One stop and index 99 act as markers: seeing them after the read means the old palette was
    // kept.
    ColorPaletteUnit palette;
    palette.setStops({ GradientUnit() });
    palette.setColorIndex(99);
    params.setCustomColorData(palette);
    int width = 0;
    params.readJson(QJsonObject { { QStringLiteral("customColorData"), text }, { QStringLiteral("chooseColor"), 8 } },
                    640, width, 13);
    QCOMPARE(params.customColorData().stops().size(), stops);
    QCOMPARE(params.customColorData().colorIndex(), colorIndex);
    if (stops == 2) {
        QCOMPARE(params.customColorData().pickPosX(), 3.0);
        QCOMPARE(params.customColorData().pickPosY(), 4.0);
        QCOMPARE(params.customColorData().colorBoardPos(), 5.0);
    }
    // toString() also returns an empty string for a missing key, so this only shows that no
    // palette text is written.
    if (stops == 0)
        QCOMPARE(written(params).value(QLatin1String("customColorData")).toString(), QString());
}

void TestSaveParamSetting::offsetsUseAnalysisRatio()
{
    SaveParamSetting params;
    int width = 0;
    // Offsets are scaled by sensor width over analysis width: 200 * 640 / 1280 = 100. The returned
    // width stays the stored 1280.
    params.readJson(parse(R"({"analyzeWidth":1280,"pipOffsetX":200})"), 640, width, 13);
    QCOMPARE(width, 1280);
    QCOMPARE(params.pipOffsetX(), 100.0);
    const QJsonObject object = written(params);
    QCOMPARE(object.value(QLatin1String("pipOffsetX")).toDouble(), 100.0);
    QCOMPARE(object.value(QLatin1String("analyzeWidth")).toInt(), 1280);

    // A device type without a sensor size keeps offsets finite.
    params.readJson(parse(R"({"analyzeWidth":1280,"pipOffsetX":200})"), 0, width, -1);
    // With a sensor width of 0 the offset comes through as 200, as if the ratio were 1.
    QCOMPARE(params.pipOffsetX(), 200.0);
}

// The offsets form a rectangle only if both the width and height keys are present; a lone width
// gives an empty one. A width stored as text counts as present but reads as 0. An explicit pipRect
// takes precedence over the offsets.
void TestSaveParamSetting::pipRectFromOffsets_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QRectF>("pipRect");
    QTest::newRow("all offsets") << QByteArray(R"({"pipOffsetX":10,"pipOffsetY":20,"pipOffsetW":160,"pipOffsetH":120})")
                                 << QRectF(10, 20, 160, 120);
    QTest::newRow("width only") << QByteArray(R"({"pipOffsetX":10,"pipOffsetW":160})") << QRectF();
    QTest::newRow("width as text") << QByteArray(R"({"pipOffsetW":"160","pipOffsetH":120})") << QRectF(0, 0, 0, 120);
    QTest::newRow("rect wins") << QByteArray(R"({"pipRect":{"x":1,"y":2,"w":3,"h":4},"pipOffsetW":5,"pipOffsetH":6})")
                               << QRectF(1, 2, 3, 4);
}

void TestSaveParamSetting::pipRectFromOffsets()
{
    QFETCH(QByteArray, json);
    QFETCH(QRectF, pipRect);
    // No row sets analyzeWidth, so it equals the sensor width and the offsets arrive unscaled.
    QCOMPARE(readParams(QJsonDocument::fromJson(json).object(), 13).pipRect(), pipRect);
}

void TestSaveParamSetting::pipTransFallback_data()
{
    QTest::addColumn<int>("devType");
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<int>("pipTrans");
    // For type 14 a missing transparency is derived from the scale: 0.45 * 100 = 45. Type 13 uses
    // 100 whatever the scale, and a stored pipTrans wins over the derived value.
    QTest::newRow("C400 from scale") << 14 << QByteArray(R"({"pipScale":0.45})") << 45;
    // A missing scale counts as 0 here, not as the 0.5 that pipScale() reports for an empty object
    // of type 13.
    QTest::newRow("C400 without scale") << 14 << QByteArray("{}") << 0;
    QTest::newRow("C640") << 13 << QByteArray(R"({"pipScale":0.45})") << 100;
    QTest::newRow("stored") << 14 << QByteArray(R"({"pipTrans":70})") << 70;
}

void TestSaveParamSetting::pipTransFallback()
{
    QFETCH(int, devType);
    QFETCH(QByteArray, json);
    QFETCH(int, pipTrans);
    QCOMPARE(readParams(QJsonDocument::fromJson(json).object(), devType).pipTrans(), pipTrans);
}

// Only a whole JSON number is accepted. Fractions are not rounded, and text or booleans are not
// converted; they give 0.
void TestSaveParamSetting::lensTypeRule_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<int>("lensType");
    QTest::newRow("2") << QByteArray(R"({"lensType":2})") << 2;
    QTest::newRow("0.5") << QByteArray(R"({"lensType":0.5})") << 0;
    QTest::newRow("text") << QByteArray(R"({"lensType":"2"})") << 0;
    QTest::newRow("bool") << QByteArray(R"({"lensType":true})") << 0;
}

void TestSaveParamSetting::lensTypeRule()
{
    QFETCH(QByteArray, json);
    QFETCH(int, lensType);
    QCOMPARE(readParams(QJsonDocument::fromJson(json).object(), 13).lensType(), lensType);
}

void TestSaveParamSetting::compoundSetters()
{
    SaveParamSetting params;
    // The scale is the rectangle width over the first size argument: 160 / 320 = 0.5. Dividing the
    // heights, 120 / 480, would give 0.25.
    params.setPip(QRectF(10, 20, 160, 120), 320, 480);
    QCOMPARE(params.pipOffsetW(), 160.0);
    QCOMPARE(params.pipOffsetH(), 120.0);
    QCOMPARE(params.pipScale(), 0.5);
    // The setter applies the same exchange as the reader, so 8 is held and written as 11. The bar
    // spans 40 units: 20 lies halfway, giving 0.5, and 30 lies a quarter of the span from 40,
    // giving 0.25.
    params.setPaletteBar(1, 8, true, 20, 30, 40, 0);
    QCOMPARE(params.chooseColor(), 11);
    QCOMPARE(params.downTempYPer(), 0.5);
    QCOMPARE(params.upTempYPer(), 0.25);
    QCOMPARE(written(params).value(QLatin1String("chooseColor")).toInt(), 11);
    params.setMeasureParams(0.9f, 50, 2, 25, 20, 22, 0.8f);
    QVERIFY(qAbs(params.tempDew() - 13.86f) < 0.01f);
    // The value was passed as a float, so the expected number has to be the widened float; a plain
    // 0.8 is too far off for QCOMPARE.
    QCOMPARE(params.airTrans(), double(0.8f));
}

void TestSaveParamSetting::flatBarWritesZeroFractions()
{
    SaveParamSetting params;
    params.setPaletteBar(0, 2, false, 30, 30, 30, 30);
    const QJsonObject object = written(params);
    QCOMPARE(object.value(QLatin1String("downTempYPer")), QJsonValue(0.0));
    QCOMPARE(object.value(QLatin1String("upTempYPer")), QJsonValue(0.0));
}

void TestSaveParamSetting::isoInfoFallbackAndPalettes()
{
    IsoInfoJson iso;
    iso.setValues(3, 5, true, 20, 30, 40, 10, 1, 2, 16, 240);
    QMap<int, ColorPaletteUnit> map;
    // The map key becomes the palette's colorIndex. QMap iterates in key order, so 10 comes first
    // although it was inserted last.
    map.insert(12, ColorPaletteUnit());
    map.insert(10, ColorPaletteUnit());
    iso.setCustomColorPaletteData(map);
    QCOMPARE(iso.customColorPaletteData().at(0).colorIndex(), 10);
    QCOMPARE(iso.customColorPaletteData().at(1).colorIndex(), 12);

    QJsonObject object;
    iso.writeJson(object);
    QCOMPARE(object.size(), 10);

    IsoInfoJson fresh;
    fresh.readJson(object);
    // spareTempA is not carried by the JSON: a fresh record reports 0 after reading, while the
    // original keeps its 1.
    QCOMPARE(fresh.spareTempA(), 0.0);
    QCOMPARE(fresh.downIsothermalValue(), 20.0);
    QCOMPARE(fresh.maxImgValue(), 240);
    // Palettes read from JSON are appended to those already held, so reading its own output takes
    // the record from 2 to 4.
    iso.readJson(object);
    QCOMPARE(iso.customColorPaletteData().size(), 4);
    QCOMPARE(iso.spareTempA(), 1.0);

    // Missing keys are treated in two ways: palette id and flip reset to 0 and false, while
    // temperatures and gray limits keep their previous values.
    iso.readJson(QJsonObject());
    QCOMPARE(iso.colorPaletteId(), 0);
    QCOMPARE(iso.isFlipColorPalette(), false);
    QCOMPARE(iso.imgMaxTemp(), 40.0);
    QCOMPARE(iso.minImgValue(), 16);
}

void TestSaveParamSetting::isoInfoFromRenderParam()
{
    PaletteRenderParam param;
    param.paletteId = 4;
    param.isothermMode = 5;
    param.flipPalette = true;
    param.seekHigh = 35;
    param.seekLow = 25;
    param.maxTemp = 50;
    param.minTemp = 10;
    param.minGray = 3;
    param.maxGray = 250;
    IsoInfoJson iso;
    iso.setFromRenderParam(param);
    QCOMPARE(iso.colorPaletteId(), 4);
    QCOMPARE(iso.isothermMode(), 5);
    // The names cross over here: seekHigh 35 becomes the down value and seekLow 25 the up value.
    QCOMPARE(iso.downIsothermalValue(), 35.0);
    QCOMPARE(iso.upIsothermalValue(), 25.0);
    QCOMPARE(iso.imgMinTemp(), 10.0);
    QCOMPARE(iso.maxImgValue(), 250);
}

// The APPLESS variant creates no application object, which suffices as long as no case needs an
// event loop or widgets. The .moc include below supplies the meta-object code for a Q_OBJECT class
// defined in a .cpp file.
QTEST_APPLESS_MAIN(TestSaveParamSetting)
#include "tst_saveparamsetting.moc"
