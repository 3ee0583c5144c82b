/*
 * Checks the analysis document of an image as a whole: round trips through JSON text, short and
 * full reads, number conversion, list handling, the transform text and the taking over of
 * measuring tools. The flag given to a read chooses between the header fields alone and the full
 * document. Several tests begin with a filled document, because what a read leaves untouched
 * matters as much as what it sets.
 */
#include "base/temptooltypes.h"
#include "records/imganalysisjson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

#include <cmath>

namespace {

QJsonObject parse(const char *json)
{
    return QJsonDocument::fromJson(json).object();
}

// Goes through real text on purpose: a NaN turns into null only when the document is serialised,
// so comparing the object directly would miss what a stored file holds.
QJsonObject throughText(const ImgAnalysisJson &document)
{
    QJsonObject object;
    document.writeJson(object);
    return QJsonDocument::fromJson(QJsonDocument(object).toJson(QJsonDocument::Compact)).object();
}

// A document holding one of everything that the readers keep or replace.
ImgAnalysisJson filledDocument()
{
    ImgAnalysisJson document;
    TempMeasuringToolJson tool;
    tool.setToolType(1);
    document.setTempInfos({ tool });
    document.setShields({ QPolygonF(QRectF(0, 0, 1, 1)) });
    document.setDiffs({ QStringLiteral("P1-P2") });
    GraffitiJson doodle;
    doodle.setList(QPolygonF(QVector<QPointF> { QPointF(1, 1) }));
    document.setGraffitis(QList<GraffitiJson> { doodle });
    document.setRemarks(QStringLiteral("note"));
    document.setPhotoTime(QStringLiteral("20260101120000"));
    document.setGAvgTemp(30);
    document.setGMaxTemp(40);
    document.setLensType(3);
    document.setTimeStamp(99);
    return document;
}

} // namespace

class TestImgAnalysisJson final : public QObject {
    Q_OBJECT
private slots:
    void freshDocumentRoundTrip();
    void emptyObject_data();
    void emptyObject();
    void numberRules_data();
    void numberRules();
    void listsReplaceOrAppend();
    void transformText();
    void setTempToolsSplitsShields();
};

void TestImgAnalysisJson::freshDocumentRoundTrip()
{
    const QJsonObject object = throughText(ImgAnalysisJson());
    // Counts the keys of an untouched document, so adding or dropping a field has to be reflected
    // here.
    QCOMPARE(object.size(), 22);
    QVERIFY(object.value(QLatin1String("gMaxTemp")).isNull());
    QCOMPARE(object.value(QLatin1String("transform")).toString(), QStringLiteral("1,0,0,1,0,0"));
    ImgAnalysisJson back;
    back.readJson(object, true);
    // The nulls come back as NaN, not as 0, which would look like a measured temperature.
    QVERIFY(std::isnan(back.gMaxTemp()) && std::isnan(back.gAvgTemp()) && std::isnan(back.gCenterTemp()));
    QCOMPARE(back.timeStamp(), qint64(0));
    QCOMPARE(back.transform(), QTransform());
    QCOMPARE(back.photoTime(), QString());
}

void TestImgAnalysisJson::emptyObject_data()
{
    QTest::addColumn<bool>("full");
    QTest::newRow("header only") << false;
    QTest::newRow("full") << true;
}

// Lens type, time stamp and maximum temperature are reset by either kind of read. Average
// temperature and photo time change only in a full one. Remarks and lists survive both when their
// keys are missing.
void TestImgAnalysisJson::emptyObject()
{
    QFETCH(bool, full);
    ImgAnalysisJson document = filledDocument();
    document.readJson(QJsonObject(), full);
    QCOMPARE(document.lensType(), 0);
    QCOMPARE(document.timeStamp(), qint64(0));
    QVERIFY(std::isnan(document.gMaxTemp()));
    // A header read leaves the 30 set in the filled document; a full read replaces it with NaN.
    QCOMPARE(std::isnan(document.gAvgTemp()), full);
    QCOMPARE(document.photoTime(), full ? QStringLiteral("1970010108000") : QStringLiteral("20260101120000"));
    QCOMPARE(document.remarks(), QStringLiteral("note"));
    QCOMPARE(document.tempInfos().size(), 1);
    QCOMPARE(document.graffitis().size(), 1);
    QCOMPARE(document.diffs().size(), 1);
}

void TestImgAnalysisJson::numberRules_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<qint64>("timeStamp");
    QTest::addColumn<int>("lensType");
    QTest::newRow("fraction truncated") << QByteArray(R"({"timeStamp":12.9,"lensType":2})") << qint64(12) << 2;
    // Numeric strings are not converted; both fields fall to 0.
    QTest::newRow("texts") << QByteArray(R"({"timeStamp":"5","lensType":"2"})") << qint64(0) << 0;
    // The time stamp exceeds 32 bits and must keep every digit. The lens type 2.5 becomes 0
    // instead of being cut to 2, unlike the fractional time stamp in the first row.
    QTest::newRow("not whole") << QByteArray(R"({"timeStamp":1765000000123,"lensType":2.5})") << qint64(1765000000123)
                               << 0;
}

void TestImgAnalysisJson::numberRules()
{
    QFETCH(QByteArray, json);
    QFETCH(qint64, timeStamp);
    QFETCH(int, lensType);
    ImgAnalysisJson document;
    document.readJson(QJsonDocument::fromJson(json).object(), false);
    QCOMPARE(document.timeStamp(), timeStamp);
    QCOMPARE(document.lensType(), lensType);
    // The number must appear as plain digits in the text, without an exponent.
    QVERIFY(QJsonDocument(throughText(document)).toJson().contains(QByteArray::number(timeStamp)));
}

void TestImgAnalysisJson::listsReplaceOrAppend()
{
    ImgAnalysisJson document = filledDocument();
    // An object in place of the array leaves one tool in the list, whereas the empty array below
    // really clears it.
    document.readJson(parse(R"({"tempInfos":{"toolType":2}})"), true);
    QCOMPARE(document.tempInfos().size(), 1);
    document.readJson(parse(R"({"tempInfos":[]})"), true);
    QVERIFY(document.tempInfos().isEmpty());

    const QJsonObject object = throughText(filledDocument());
    ImgAnalysisJson twice;
    twice.readJson(object, true);
    // Reading the same object again replaces tools, shields and diffs but appends the doodles, so
    // their count doubles to 2. A document that is reused for another read keeps its earlier
    // doodles.
    twice.readJson(object, true);
    QCOMPARE(twice.tempInfos().size(), 1);
    QCOMPARE(twice.shields().size(), 1);
    QCOMPARE(twice.diffs(), QStringList({ QStringLiteral("P1-P2") }));
    QCOMPARE(twice.graffitis().size(), 2);
}

void TestImgAnalysisJson::transformText()
{
    ImgAnalysisJson document;
    // The six numbers follow the order of the QTransform constructor: this one mirrors x and then
    // shifts it by 640.
    document.readJson(parse(R"({"transform":"-1,0,0,1,640,0"})"), true);
    QCOMPARE(document.transform(), QTransform(-1, 0, 0, 1, 640, 0));
    // Five numbers are not a transform, so the mirrored one from before stays.
    document.readJson(parse(R"({"transform":"1,0,0,1,0"})"), true);
    QCOMPARE(document.transform(), QTransform(-1, 0, 0, 1, 640, 0));
    document.setTransform(QTransform(1, 0, 0, 1, 123.4567, 0));
    // The text carries six significant digits, so 123.4567 is rounded to 123.457.
    QCOMPARE(document.transformString(), QStringLiteral("1,0,0,1,123.457,0"));
    ImgAnalysisJson back;
    back.readJson(throughText(document), true);
    // The number is read in single precision, so the expected value has to be a float widened to
    // double.
    QCOMPARE(back.transform().dx(), double(123.457f));
}

void TestImgAnalysisJson::setTempToolsSplitsShields()
{
    TempToolSaveInfo shield;
    shield.toolType = ToolShield;
    shield.polygon = QPolygonF(QRectF(0, 0, 2, 2));
    TempToolSaveInfo rect;
    rect.toolType = ToolRect;
    rect.toolIndex = 4;
    rect.polygon = QPolygonF(QRectF(1, 1, 5, 5));
    rect.max = 40.5f;
    rect.ems = 0.8f;
    ImgAnalysisJson document = filledDocument();
    // Returns 2 for the two entries given, the shield included. The filled document already held
    // one shield and one tool, so the sizes of 1 below show that both lists are replaced and not
    // extended.
    QCOMPARE(document.setTempTools({ shield, rect }), 2);
    QCOMPARE(document.shields().size(), 1);
    QCOMPARE(document.tempInfos().size(), 1);
    QCOMPARE(document.tempInfos().first().toolIndex(), 4);
    QCOMPARE(document.tempInfos().first().maxTemp(), 40.5);
    const QJsonArray tools = throughText(document).value(QLatin1String("tempInfos")).toArray();
    // The 0.8 given with the rectangle does not reach the document; ems is written as null.
    QVERIFY(tools.first().toObject().value(QLatin1String("ems")).isNull());
}

QTEST_APPLESS_MAIN(TestImgAnalysisJson)
#include "tst_imganalysisjson.moc"
