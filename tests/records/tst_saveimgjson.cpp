/*
 * Checks the two image records, SaveImgJson with its SaveImgData and SaveKtrJson with its
 * SaveKtrData, for the keys they write and for how they read complete, partial and odd documents.
 * The outer record holds header values such as the date and the serial text, and the inner one the
 * parameters, tools, doodles, shields and palettes. Points of tools and doodles are divided by a
 * scale that depends on parameterSetting and the device type, so those two decide every
 * coordinate. Several tests set values first, to see whether a read replaces, keeps or appends to
 * them.
 */
#include "base/temptooltypes.h"
#include "records/recordjson.h"
#include "records/saveimgjson.h"
#include "records/savektrjson.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

namespace {

QJsonObject parse(const QByteArray &json)
{
    return QJsonDocument::fromJson(json).object();
}

// Makes one character of each byte, the form in which the analyzeData and draw texts hold their
// UTF-8.
QString toolText(const QByteArray &arrayJson)
{
    return QString::fromLatin1(arrayJson);
}

// A point tool at x 320 and a doodle point at x 320, inside an image document.
QJsonObject documentWithPoint(const QByteArray &parameterSetting)
{
    QJsonObject object;
    // An empty argument leaves the key out altogether, which is a different case from an empty
    // object "{}": without the key there is no scaling.
    if (!parameterSetting.isEmpty())
        object.insert(QStringLiteral("parameterSetting"), parse(parameterSetting));
    object.insert(QStringLiteral("analyzeData"), toolText(R"([{"type":0,"point":{"x":320,"y":160}}])"));
    object.insert(QStringLiteral("draw"), toolText(R"([{"list":[{"x":320,"y":160}]}])"));
    return object;
}

} // namespace

class TestSaveImgJson final : public QObject {
    Q_OBJECT
private slots:
    void keySets();
    void coordinateScale_data();
    void coordinateScale();
    void analyzeDataForms();
    void textsSurviveUnparsed();
    void gpsAndSaveDate();
    void transformAndShields();
    void measurementContent();
    void paletteFallback_data();
    void paletteFallback();
    void setTempToolsKeepsListAndAddsShields();
    void latin1AndUtf8RoundTrips();
    void ktrRecord();
    void ktrDoodlesScaleAndPalette();
};

void TestSaveImgJson::keySets()
{
    QJsonObject media;
    SaveImgJson().writeJson(media);
    // keys() returns the names sorted, capitals first, so a new key has to be put at its sorted
    // place in the expected list.
    QCOMPARE(
        media.keys(),
        QStringList({ QStringLiteral("QR_Code"), QStringLiteral("SN"), QStringLiteral("albumID"), QStringLiteral("gps"),
                      QStringLiteral("mediaType"), QStringLiteral("mergeImage"), QStringLiteral("name"),
                      QStringLiteral("saveDate"), QStringLiteral("saveImage"), QStringLiteral("seconds") }));
    QCOMPARE(media.value(QLatin1String("saveImage")).toObject().keys(),
             QStringList({ QStringLiteral("analyzeData"), QStringLiteral("cameraImageData"),
                           QStringLiteral("customColorPaletteData"), QStringLiteral("deviceName"),
                           QStringLiteral("diffData"), QStringLiteral("draw"), QStringLiteral("hdCameraImageData"),
                           QStringLiteral("mergeImage"), QStringLiteral("movement"), QStringLiteral("parameterSetting"),
                           QStringLiteral("recordBase64"), QStringLiteral("remarks"), QStringLiteral("shields"),
                           QStringLiteral("smartMeterData"), QStringLiteral("tempData"),
                           QStringLiteral("thermalImageData"), QStringLiteral("transform") }));
    // The identity is written out in full, so readers find six parts even when no transform was
    // set.
    QCOMPARE(media.value(QLatin1String("saveImage")).toObject().value(QLatin1String("transform")).toString(),
             QStringLiteral("1,0,0,1,0,0"));

    QJsonObject ktr;
    SaveKtrJson().writeJson(ktr);
    // This record has no gps, seconds or mergeImage, and its content sits under saveKtr instead of
    // saveImage.
    QCOMPARE(ktr.keys(),
             QStringList({ QStringLiteral("QR_Code"), QStringLiteral("SN"), QStringLiteral("albumID"),
                           QStringLiteral("mediaType"), QStringLiteral("name"), QStringLiteral("saveDate"),
                           QStringLiteral("saveKtr") }));
    const QJsonObject data = ktr.value(QLatin1String("saveKtr")).toObject();
    QCOMPARE(
        data.keys(),
        QStringList({ QStringLiteral("customColorPaletteData"), QStringLiteral("diffData"), QStringLiteral("draw"),
                      QStringLiteral("movement"), QStringLiteral("parameterSetting"), QStringLiteral("recordBase64"),
                      QStringLiteral("remarks"), QStringLiteral("shields"), QStringLiteral("transform") }));
    QCOMPARE(data.value(QLatin1String("transform")).toString(), QStringLiteral("1,0,0,1,0,0"));
    // The number of keys in the nested parameters; adding or removing one there changes this count
    // too.
    QCOMPARE(data.value(QLatin1String("parameterSetting")).toObject().size(), 43);
}

void TestSaveImgJson::coordinateScale_data()
{
    QTest::addColumn<int>("devType");
    QTest::addColumn<QByteArray>("parameterSetting");
    QTest::addColumn<double>("x");
    // The scale is 2.5 for an analyzeWidth of 1000, so the x of 320 becomes 320 / 2.5 = 128.
    QTest::newRow("2.5 from analyzeWidth") << 5 << QByteArray(R"({"analyzeWidth":1000})") << 128.0;
    // Same device type as above, but without parameterSetting the scale is 1 and 320 stays.
    QTest::newRow("no parameterSetting") << 5 << QByteArray() << 320.0;
    // parameterSetting is present but names no width, so the default one counts: 320 / 1.6 = 200.
    QTest::newRow("1.6 by default width") << 14 << QByteArray("{}") << 200.0;
    QTest::newRow("sensor as wide as default") << 13 << QByteArray("{}") << 320.0;
    // With no sensor width for the device type there is nothing to divide by, so the scale stays 1
    // whatever analyzeWidth says.
    QTest::newRow("type without sensor") << 16 << QByteArray(R"({"analyzeWidth":1280})") << 320.0;
}

void TestSaveImgJson::coordinateScale()
{
    QFETCH(int, devType);
    QFETCH(QByteArray, parameterSetting);
    QFETCH(double, x);
    SaveImgData data;
    data.readJson(documentWithPoint(parameterSetting), devType);
    QCOMPARE(data.tempTools().size(), 1);
    QCOMPARE(data.tempTools().first().point().x(), x);
    QCOMPARE(data.graffitis().size(), 1);
    // The doodle must move by the same factor as the tool, or the two would drift apart on the
    // image.
    QCOMPARE(data.graffitis().first().list().first().x(), x);
}

void TestSaveImgJson::analyzeDataForms()
{
    SaveImgData fromArray;
    // A real array is accepted here as well as a text. The tools are read from it, but the
    // analyzeData text stays empty because none was given.
    fromArray.readJson(parse(R"({"analyzeData":[{"type":2,"rect":{"left":1,"top":1,"right":3,"bottom":3}}]})"), 4);
    QCOMPARE(fromArray.tempTools().size(), 1);
    QCOMPARE(fromArray.analyzeData(), QString());

    SaveImgData kinds;
    kinds.readJson(
        QJsonObject { { QStringLiteral("analyzeData"), toolText(R"([{"toolIndex":1},{"type":4},{"nType":3},7])") } },
        4);
    QCOMPARE(kinds.tempTools().size(), 2); // no kind and the non-object element are dropped
    // A number under type is translated, 4 becoming 5, while one under nType is taken as it
    // stands, as the next entry shows.
    QCOMPARE(kinds.tempTools().at(0).nType(), 5);
    QCOMPARE(kinds.tempTools().at(1).nType(), 3);
}

void TestSaveImgJson::textsSurviveUnparsed()
{
    // The first text is not JSON at all; the second is valid but an object where an array is
    // needed. Neither yields entries, yet both have to be written back unchanged, so that reading
    // and saving a document does not destroy them.
    const QJsonObject object { { QStringLiteral("analyzeData"), QStringLiteral("not json") },
                               { QStringLiteral("draw"), QStringLiteral("{\"list\":[]}") } };
    SaveImgData data;
    data.readJson(object, 4);
    QVERIFY(data.tempTools().isEmpty());
    QVERIFY(data.graffitis().isEmpty());
    QJsonObject written;
    data.writeJson(written);
    QCOMPARE(written.value(QLatin1String("analyzeData")).toString(), QStringLiteral("not json"));
    QCOMPARE(written.value(QLatin1String("draw")).toString(), QStringLiteral("{\"list\":[]}"));
}

void TestSaveImgJson::gpsAndSaveDate()
{
    // The reader tells seconds from milliseconds by the size of the number, so the test uses the
    // present time in both units: seconds are multiplied by 1000, milliseconds are kept.
    const qint64 nowSeconds = QDateTime::currentSecsSinceEpoch();
    SaveImgJson seconds;
    seconds.setGps(QStringLiteral("N1"));
    seconds.readJson(QJsonObject { { QStringLiteral("saveDate"), nowSeconds }, { QStringLiteral("gps"), 5 } }, 4);
    QCOMPARE(seconds.saveDate(), nowSeconds * 1000);
    // A gps value that is not a text gives "--" and does not keep the earlier N1.
    QCOMPARE(seconds.gps(), QStringLiteral("--"));

    SaveImgJson millis;
    millis.readJson(QJsonObject { { QStringLiteral("saveDate"), nowSeconds * 1000 } }, 4);
    QCOMPARE(millis.saveDate(), nowSeconds * 1000);

    SaveImgJson kept;
    // A saveDate given as text is ignored, so the 7 set before remains and is not converted
    // either.
    kept.setSaveDate(7);
    kept.readJson(parse(R"({"saveDate":"1","gps":"N 30"})"), 4);
    QCOMPARE(kept.saveDate(), qint64(7));
    QCOMPARE(kept.gps(), QStringLiteral("N 30"));

    QJsonObject object;
    millis.writeJson(object);
    // The date has to appear in plain digits, without an exponent or a fraction.
    QVERIFY(QJsonDocument(object).toJson(QJsonDocument::Compact).contains(QByteArray::number(nowSeconds * 1000)));
}

void TestSaveImgJson::transformAndShields()
{
    SaveImgData data;
    // Two shields are there before the read and one afterwards, so the list is replaced and not
    // extended.
    data.setShields({ QPolygonF(), QPolygonF() });
    data.readJson(parse(R"({"transform":"1,0,0,-1,0,288","shields":[{"polygon":[{"x":1,"y":2}]}],
                            "parameterSetting":{"analyzeWidth":1280}})"),
                  13);
    QCOMPARE(data.transform(), QTransform(1, 0, 0, -1, 0, 288));
    // The shield point comes back as stored, (1, 2), although an analyzeWidth is given.
    QCOMPARE(data.shields(), QList<QPolygonF>({ QPolygonF(QVector<QPointF> { QPointF(1, 2) }) }));
    // Four parts are too few, so the transform from the first read stays.
    data.readJson(parse(R"({"transform":"1,0,0,1"})"), 13);
    QCOMPARE(data.transform(), QTransform(1, 0, 0, -1, 0, 288));
}

// A measurement read takes what the full read takes of the parameters, tools, raw data and
// shields, and none of the pictures and notes.
void TestSaveImgJson::measurementContent()
{
    const QJsonObject object = parse(R"({"saveDate":1700000000,"mergeImage":"bWVyZ2U=","saveImage":{
        "parameterSetting":{"analyzeWidth":1280,"ems":0.9},
        "analyzeData":"[{\"type\":0,\"point\":{\"x\":320,\"y\":160}}]",
        "tempData":"AAEC","shields":[{"polygon":[{"x":1,"y":2}]}],"cameraImageData":"Y2Ft",
        "thermalImageData":"aXI=","remarks":"note","draw":"[{\"list\":[{\"x\":320,\"y\":160}]}]"}})");
    SaveImgJson full;
    full.readJson(object, 13);
    SaveImgJson measurement;
    // The same object and device type as the full read, with the content argument as the one
    // difference, so a deviation below comes from that argument.
    measurement.readJson(object, 13, SaveImgData::Content::Measurement);
    QCOMPARE(measurement.saveDate(), full.saveDate());
    const SaveImgData a = measurement.saveImage();
    const SaveImgData b = full.saveImage();
    QCOMPARE(a.parameterSetting().ems(), b.parameterSetting().ems());
    // The size is checked first because first() must not be called on an empty list.
    QCOMPARE(a.tempTools().size(), 1);
    QCOMPARE(a.tempTools().first().point(), b.tempTools().first().point());
    QCOMPARE(a.tempData(), QStringLiteral("AAEC"));
    QCOMPARE(a.shields(), b.shields());
    // Shows that the full read did find pictures and notes in this object. Without it the empty
    // fields below could simply mean that the input had none.
    QVERIFY(!b.cameraImageData().isEmpty() && !b.remarks().isEmpty() && !full.mergeImage().isEmpty());
    QVERIFY(a.cameraImageData().isEmpty() && a.thermalImageData().isEmpty() && a.remarks().isEmpty());
    QVERIFY(a.graffitis().isEmpty() && measurement.mergeImage().isEmpty());
}

void TestSaveImgJson::paletteFallback_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<int>("palettes");
    QTest::addColumn<int>("firstStops");
    // With no palette list, the colours from the parameters are used: a text with three stops
    // gives one palette with three stops.
    QTest::newRow("from parameters") << QByteArray(R"({"parameterSetting":{"customColorData":
        "[{\"pos\":0,\"rgb\":-1},{\"pos\":0.5,\"rgb\":-1},{\"pos\":1,\"rgb\":-1}]"}})")
                                     << 1 << 3;
    // A list that is present but empty is a valid answer, so nothing is put in its place.
    QTest::newRow("empty list stays") << QByteArray(R"({"customColorPaletteData":[]})") << 0 << 0;
    // With neither source there is still one palette, with two stops.
    QTest::newRow("constructed palette") << QByteArray("{}") << 1 << 2;
}

void TestSaveImgJson::paletteFallback()
{
    QFETCH(QByteArray, json);
    QFETCH(int, palettes);
    QFETCH(int, firstStops);
    SaveImgData data;
    data.readJson(parse(json), 4);
    QCOMPARE(data.customColorPaletteData().size(), palettes);
    // Guards first(), which needs at least one entry; the row with no palettes stops at the size
    // check.
    if (palettes > 0)
        QCOMPARE(data.customColorPaletteData().first().stops().size(), firstStops);
}

void TestSaveImgJson::setTempToolsKeepsListAndAddsShields()
{
    TempToolSaveInfo point;
    point.toolType = ToolPoint;
    point.polygon = QPolygonF(QVector<QPointF> { QPointF(1, 2) });
    TempToolSaveInfo shield;
    shield.toolType = ToolShield;
    shield.polygon = QPolygonF(QRectF(0, 0, 4, 4));
    TempToolSaveInfo outline;
    outline.toolType = ToolOutline;
    outline.polygon = QPolygonF(QRectF(1, 1, 2, 2));

    SaveImgData data;
    data.readJson(parse(R"({"shields":[{"polygon":[]},{"polygon":[]}],"analyzeData":[{"type":1}]})"), 4);
    // The list passed in mixes kinds: the shield joins the shields, while the point and the
    // outline go into the analyzeData text.
    data.setTempTools({ point, shield, outline }, 4);
    // Two shields came from the read and one from the setter, so the setter appends to them: 2 + 1
    // = 3.
    QCOMPARE(data.shields().size(), 3);
    QCOMPARE(RecordJson::latin1JsonArray(data.analyzeData()).size(), 2);
    // The setter renews the text but not the parsed list, which still holds the one tool from the
    // read. Whoever needs the new tools as objects has to read the written JSON again.
    QCOMPARE(data.tempTools().size(), 1);
}

void TestSaveImgJson::latin1AndUtf8RoundTrips()
{
    // Contains characters inside and outside Latin-1, so a mix-up of the encodings changes the
    // name visibly.
    const QString name = QStringLiteral("\u70ed\u70b9 \u00e9");
    SmartMeterJson reading;
    reading.setName(name);
    reading.setValues({ QStringLiteral("23 \u2103") });
    DoodleSaveInfo doodle;
    doodle.polygon = QPolygonF(QVector<QPointF> { QPointF(5, 6) });
    doodle.penColor = Qt::red;

    SaveImgData data;
    data.setSmartMeterData({ reading });
    data.setGraffitis({ doodle });
    // The smart meter text holds ordinary characters, so the name can be found in it directly. The
    // tool and doodle texts hold one character per UTF-8 byte instead.
    QVERIFY(data.smartMeterDataText().contains(name));
    QJsonObject object;
    data.writeJson(object);
    // Through JSON text, as the containers store it.
    const QJsonObject stored = QJsonDocument::fromJson(QJsonDocument(object).toJson(QJsonDocument::Compact)).object();

    SaveImgData back;
    back.readJson(stored, 4);
    QCOMPARE(back.smartMeterData().size(), 1);
    QCOMPARE(back.smartMeterData().first().name(), name);
    QCOMPARE(back.smartMeterData().first().values(), reading.values());
    QCOMPARE(back.graffitis().size(), 1);
    QCOMPARE(back.graffitis().first().penColor(), QColor(Qt::red));

    // Tool and doodle texts hold UTF-8 bytes one per character and come back byte for byte.
    const QString toolJson = QString::fromLatin1(QStringLiteral("[{\"type\":0,\"name\":\"%1\"}]").arg(name).toUtf8());
    SaveImgData tools;
    tools.readJson(QJsonObject { { QStringLiteral("analyzeData"), toolJson } }, 4);
    QCOMPARE(tools.tempTools().size(), 1);
    QJsonObject rewritten;
    tools.writeJson(rewritten);
    // The text is written back as it was read and not rebuilt from the parsed tools, so the
    // comparison can be exact.
    QCOMPARE(rewritten.value(QLatin1String("analyzeData")).toString(), toolJson);
}

void TestSaveImgJson::ktrRecord()
{
    const qint64 nowSeconds = QDateTime::currentSecsSinceEpoch();
    SaveKtrJson record;
    record.readJson(QJsonObject { { QStringLiteral("saveDate"), nowSeconds },
                                  { QStringLiteral("saveKtr"), 5 },
                                  { QStringLiteral("SN"), QStringLiteral("X1") } },
                    4);
    // This record keeps a date in seconds as it is, whereas SaveImgJson turns the same number into
    // milliseconds.
    QCOMPARE(record.saveDate(), nowSeconds);
    QCOMPARE(record.SN(), QStringLiteral("X1"));
    // A saveKtr that is not an object does not stop the header from being read; the content then
    // shows its fallback, movement 1.
    QCOMPARE(record.saveKtr().movement(), 1);

    SaveKtrData data;
    data.setDiffData({ QStringLiteral("a") });
    // Seven parts are refused like too few, so the transform stays the identity. diffData has no
    // key here and keeps its entry.
    data.readJson(parse(R"({"shields":[],"transform":"1,0,0,1,0,0,0"})"), 4);
    QVERIFY(data.shields().isEmpty());
    QCOMPARE(data.diffData(), QStringList({ QStringLiteral("a") }));
    QCOMPARE(data.transform(), QTransform());
    data.readJson(parse(R"({"transform":"0,1,-1,0,5,0","diffData":["x",1]})"), 4);
    QCOMPARE(data.transformString(), QStringLiteral("0,1,-1,0,5,0"));
    // An element that is not a text becomes an empty one, so the positions of the others are kept.
    // The earlier list is replaced.
    QCOMPARE(data.diffData(), QStringList({ QStringLiteral("x"), QStringLiteral("") }));
}

void TestSaveImgJson::ktrDoodlesScaleAndPalette()
{
    QJsonObject object = parse(R"({"parameterSetting":{"analyzeWidth":1280,"customColorData":
        "[{\"pos\":0,\"rgb\":-1}]"}})");
    object.insert(QStringLiteral("draw"), toolText(R"([{"list":[{"x":100,"y":50}]}])"));
    SaveKtrData data;
    data.readJson(object, 4);
    // The scale for this width and device type is 2, so (100, 50) becomes (50, 25).
    QCOMPARE(data.graffitis().first().list().first(), QPointF(50, 25));
    QCOMPARE(data.customColorPaletteData().size(), 1);
    // A second read into the same object appends the doodle again, so two are expected. A fresh
    // SaveKtrData avoids that.
    data.readJson(object, 4);
    QCOMPARE(data.graffitis().size(), 2);

    // With parameterSetting gone the scale falls back to 1 and the point is read unchanged. The
    // empty palette list inserted next has to stay empty and not be filled from elsewhere.
    object.remove(QStringLiteral("parameterSetting"));
    object.insert(QStringLiteral("customColorPaletteData"), QJsonArray());
    SaveKtrData unscaled;
    unscaled.readJson(object, 4);
    QCOMPARE(unscaled.graffitis().first().list().first(), QPointF(100, 50));
    QVERIFY(unscaled.customColorPaletteData().isEmpty());
}

QTEST_APPLESS_MAIN(TestSaveImgJson)
#include "tst_saveimgjson.moc"
