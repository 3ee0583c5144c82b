/*
 * Pins down the conversion rules in RecordJson: which JSON values count as whole numbers, how
 * transforms turn into text and back, how palette numbers are exchanged, how the coordinate scale
 * is formed and how JSON is held in a text with one character per byte. Most tests are tables,
 * where the slot ending in _data fills the rows and the slot of the same name runs once for each
 * of them. The calls need no record object and the tests keep no state, so their order does not
 * matter.
 */
#include "records/recordjson.h"

#include <QJsonDocument>
#include <QTransform>
#include <QtTest>

#include <limits>

class TestRecordJson final : public QObject {
    Q_OBJECT
private slots:
    void wholeNumberRule_data();
    void wholeNumberRule();
    void transformText_data();
    void transformText();
    void transformTextNeedsSixParts_data();
    void transformTextNeedsSixParts();
    void paletteNumberExchange_data();
    void paletteNumberExchange();
    void coordinateScale_data();
    void coordinateScale();
    void latin1TextKeepsBytes();
    void compactOutputWritesNullAndPlainIntegers();
};

void TestRecordJson::wholeNumberRule_data()
{
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<int>("expected");
    QTest::addColumn<qint64>("truncated");
    QTest::newRow("whole") << QJsonValue(12) << 12 << qint64(12);
    // The two functions part ways here: wholeNumber() gives 0 for a fraction, without rounding,
    // and truncatedInt64() cuts it off.
    QTest::newRow("fraction") << QJsonValue(2.5) << 0 << qint64(2);
    // Cutting goes towards zero, so -12.9 becomes -12 and not -13.
    QTest::newRow("negative fraction") << QJsonValue(-12.9) << 0 << qint64(-12);
    // Beyond 2147483647 the int result is 0 and does not wrap around, while the 64-bit result
    // still holds the value.
    QTest::newRow("above int") << QJsonValue(3e9) << 0 << qint64(3000000000);
    // The lowest int is itself still inside the range.
    QTest::newRow("int minimum") << QJsonValue(-2147483648.0) << std::numeric_limits<int>::min()
                                 << qint64(-2147483648LL);
    // Converting a double this large to a 64-bit integer is undefined in C++, so the range has to
    // be checked before the cast.
    QTest::newRow("beyond int64") << QJsonValue(1e300) << 0 << qint64(0);
    // Texts and bools are not converted, even when the text looks like a number.
    QTest::newRow("text") << QJsonValue(QStringLiteral("5")) << 0 << qint64(0);
    QTest::newRow("bool") << QJsonValue(true) << 0 << qint64(0);
}

void TestRecordJson::wholeNumberRule()
{
    QFETCH(QJsonValue, value);
    QFETCH(int, expected);
    QFETCH(qint64, truncated);
    QCOMPARE(RecordJson::wholeNumber(value), expected);
    QCOMPARE(RecordJson::truncatedInt64(value), truncated);
}

void TestRecordJson::transformText_data()
{
    QTest::addColumn<QTransform>("transform");
    QTest::addColumn<QString>("text");
    QTest::newRow("identity") << QTransform() << QStringLiteral("1,0,0,1,0,0");
    // Six significant digits are kept, so 123.4567 becomes 123.457.
    QTest::newRow("rounded") << QTransform(1, 0, 0, 1, 123.4567, 0) << QStringLiteral("1,0,0,1,123.457,0");
    // Very large and very small parts take the exponent form, 1e+06 and 1e-07, and the reader has
    // to accept it.
    QTest::newRow("exponents") << QTransform(1e6, 0, 0, -1, 0.0000001, 288) << QStringLiteral("1e+06,0,0,-1,1e-07,288");
    QTest::newRow("quarter turn") << QTransform(0, 1, -1, 0, 0, 0) << QStringLiteral("0,1,-1,0,0,0");
}

void TestRecordJson::transformText()
{
    QFETCH(QTransform, transform);
    QFETCH(QString, text);
    QCOMPARE(RecordJson::transformText(transform), text);
    QTransform read;
    QVERIFY(RecordJson::readTransformText(text, read));
    // The comparison is between texts and not transforms, because the digits lost in the first
    // writing cannot come back.
    QCOMPARE(RecordJson::transformText(read), text);
}

void TestRecordJson::transformTextNeedsSixParts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<QTransform>("expected");
    // Must equal the transform the test starts from: a refused text has to leave its target
    // untouched, and these rows expect exactly that.
    const QTransform kept(2, 0, 0, 2, 5, 5);
    QTest::newRow("mirror") << QStringLiteral("-1,0,0,1,640,0") << true << QTransform(-1, 0, 0, 1, 640, 0);
    // An empty part counts as 0 and still counts as a part, so this text has six and reads as the
    // identity.
    QTest::newRow("empty part is 0") << QStringLiteral("1,,0,1,0,0") << true << QTransform();
    QTest::newRow("five") << QStringLiteral("1,0,0,1,0") << false << kept;
    QTest::newRow("seven") << QStringLiteral("1,0,0,1,0,0,0") << false << kept;
}

void TestRecordJson::transformTextNeedsSixParts()
{
    QFETCH(QString, text);
    QFETCH(bool, taken);
    QFETCH(QTransform, expected);
    QTransform transform(2, 0, 0, 2, 5, 5);
    QCOMPARE(RecordJson::readTransformText(text, transform), taken);
    QCOMPARE(transform, expected);
}

void TestRecordJson::paletteNumberExchange_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("exchanged");
    // The pairs are 7 and 10, 8 and 11, 9 and 12. Testing both directions shows that a second
    // exchange restores the number.
    for (int n : { 7, 8, 9 }) {
        QTest::addRow("%d up", n) << n << n + 3;
        QTest::addRow("%d down", n + 3) << n + 3 << n;
    }
    // 6 and 13 are the neighbours just outside the exchanged range.
    QTest::newRow("6 stays") << 6 << 6;
    QTest::newRow("13 stays") << 13 << 13;
}

void TestRecordJson::paletteNumberExchange()
{
    QFETCH(int, number);
    QFETCH(int, exchanged);
    QCOMPARE(RecordJson::exchangePaletteNumber(number), exchanged);
}

void TestRecordJson::coordinateScale_data()
{
    QTest::addColumn<int>("analysisWidth");
    QTest::addColumn<int>("sensorWidth");
    QTest::addColumn<double>("scale");
    // The scale is analysis width over sensor width, 640 / 256 = 2.5.
    QTest::newRow("2.5") << 640 << 256 << 2.5;
    QTest::newRow("1.6") << 640 << 400 << 1.6;
    // A sensor width of 0 or less gives 1.0, which leaves coordinates as they are and avoids a
    // division by zero.
    QTest::newRow("no sensor") << 640 << 0 << 1.0;
    QTest::newRow("negative sensor") << 640 << -5 << 1.0;
    // Without this rule the scale would be 0, and coordinates are later divided by it.
    QTest::newRow("no analysis width") << 0 << 640 << 1.0;
}

void TestRecordJson::coordinateScale()
{
    QFETCH(int, analysisWidth);
    QFETCH(int, sensorWidth);
    QFETCH(double, scale);
    QCOMPARE(RecordJson::coordinateScale(analysisWidth, sensorWidth), scale);
}

void TestRecordJson::latin1TextKeepsBytes()
{
    // One character lies inside Latin-1 and one outside, so a conversion that is right for the
    // first alone would still fail.
    const QString name = QStringLiteral("Messpunkt \u00e4\u6e29");
    const QString text = RecordJson::latin1JsonText(QJsonArray { QJsonObject { { QStringLiteral("name"), name } } });
    // Each UTF-8 byte became one character, so the non-ASCII characters appear encoded twice.
    QVERIFY(!text.contains(QChar(0x6e29)));
    // Taken back to Latin-1, the text gives exactly the UTF-8 bytes of the compact JSON, so
    // nothing is lost on the way.
    QCOMPARE(
        text.toLatin1(),
        QJsonDocument(QJsonArray { QJsonObject { { QStringLiteral("name"), name } } }).toJson(QJsonDocument::Compact));
    QCOMPARE(RecordJson::latin1JsonArray(text).at(0).toObject().value(QLatin1String("name")).toString(), name);
    // Broken JSON and JSON that is not an array both give an empty array, so a caller cannot tell
    // them from an array without elements.
    QVERIFY(RecordJson::latin1JsonArray(QStringLiteral("not json")).isEmpty());
    QVERIFY(RecordJson::latin1JsonArray(QStringLiteral("{\"a\":1}")).isEmpty());
}

void TestRecordJson::compactOutputWritesNullAndPlainIntegers()
{
    QJsonObject object;
    // JSON has no form for NaN or infinity, so both are written as null. QJsonObject sorts its
    // keys, which is why the expected text is not in the order of insertion.
    object.insert(QLatin1String("nan"), RecordJson::number(std::numeric_limits<double>::quiet_NaN()));
    object.insert(QLatin1String("inf"), RecordJson::number(std::numeric_limits<double>::infinity()));
    object.insert(QLatin1String("date"), qint64(1765000000123));
    object.insert(QLatin1String("ems"), RecordJson::number(0.95f));
    QCOMPARE(QJsonDocument(object).toJson(QJsonDocument::Compact),
             QByteArray(R"({"date":1765000000123,"ems":0.949999988079071,"inf":null,"nan":null})"));
    // The null left by a NaN is refused on reading and the field keeps its earlier value, here
    // 1.0.
    double field = 1.0;
    QVERIFY(!RecordJson::takeDouble(QJsonDocument::fromJson(R"({"nan":null})").object(), QLatin1String("nan"), field));
    QCOMPARE(field, 1.0);
}

QTEST_APPLESS_MAIN(TestRecordJson)
#include "tst_recordjson.moc"
