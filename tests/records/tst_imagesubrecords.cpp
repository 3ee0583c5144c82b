/*
 * Checks the smaller records stored with an image: display parameters, measuring tools, doodles
 * and edge outlines. Records are filled through setters or JSON text, read, and compared field by
 * field or after a round trip. The records differ in what a missing key does, falling back to a
 * default in some fields and keeping the old value in others. The edge tests also fix the flat
 * point list with its separators and the packed bit mask.
 */
#include "records/edgejson.h"
#include "records/graffitijson.h"
#include "records/imageparameterjson.h"
#include "records/tempmeasuringtooljson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

#include <cmath>

namespace {

QJsonObject parse(const char *json)
{
    return QJsonDocument::fromJson(json).object();
}

// Works for any record with a const writeJson that fills an object. The object starts empty, so
// every key in the result comes from the record.
template<typename Record> QJsonObject written(const Record &record)
{
    QJsonObject object;
    record.writeJson(object);
    return object;
}

QPolygonF polygon(std::initializer_list<QPointF> points)
{
    return QPolygonF(QVector<QPointF>(points));
}

} // namespace

class TestImageSubRecords final : public QObject {
    Q_OBJECT
private slots:
    void keySets_data();
    void keySets();
    void imageParameterAlwaysFallsBack();
    void toolKeepsAllButEms();
    void doodleReadScalesAndDropsAlpha();
    void edgeRoundTripWithSeparator();
    void edgeClampsNegativePoints();
    void edgeSeparators_data();
    void edgeSeparators();
    void edgeMaskPacking();
    void edgeInvalidRectKeepsMask();
};

// The records are default-constructed, so the lists also show that unset fields are still written.
// QJsonObject returns its keys sorted, hence the expected names must be in alphabetical order.
void TestImageSubRecords::keySets_data()
{
    QTest::addColumn<QJsonObject>("object");
    QTest::addColumn<QStringList>("keys");
    QTest::newRow("ImageParameterJson")
        << written(ImageParameterJson())
        << QStringList { QStringLiteral("brightness"),        QStringLiteral("contrast"),
                         QStringLiteral("cropVImgGeo"),       QStringLiteral("fuseValue"),
                         QStringLiteral("imgModel"),          QStringLiteral("pipGeo"),
                         QStringLiteral("sharpness"),         QStringLiteral("showCenterTempTrack"),
                         QStringLiteral("showHighTempTrack"), QStringLiteral("showLowTempTrack"),
                         QStringLiteral("showTrackValue") };
    QTest::newRow("TempMeasuringToolJson")
        << written(TempMeasuringToolJson())
        << QStringList { QStringLiteral("avgTemp"),  QStringLiteral("ems"),      QStringLiteral("maxTemp"),
                         QStringLiteral("minTemp"),  QStringLiteral("nameRect"), QStringLiteral("toolIndex"),
                         QStringLiteral("toolRect"), QStringLiteral("toolType") };
    QTest::newRow("GraffitiJson") << written(GraffitiJson())
                                  << QStringList { QStringLiteral("list"), QStringLiteral("penColor"),
                                                   QStringLiteral("penWidth") };
    QTest::newRow("EdgeJson") << written(
        EdgeJson()) << QStringList { QStringLiteral("boolArray"), QStringLiteral("bottom"), QStringLiteral("left"),
                                     QStringLiteral("points"),    QStringLiteral("right"),  QStringLiteral("top") };
}

void TestImageSubRecords::keySets()
{
    QFETCH(QJsonObject, object);
    QFETCH(QStringList, keys);
    // Compares the whole list, so an added key fails just like a renamed or lost one.
    QCOMPARE(object.keys(), keys);
}

// The setters first move the fields away from their defaults. A read then resets whatever the JSON
// lacks, so nothing of an earlier image remains in a reused record.
void TestImageSubRecords::imageParameterAlwaysFallsBack()
{
    ImageParameterJson record;
    record.setImgModel(3);
    record.setShowHighTempTrack(false);
    record.setFuseValue(10);
    record.setSharpness(4);
    record.setPipGeo(QRectF(1, 2, 3, 4));
    // Both values have the wrong form: 0 is a number and not a bool, so the flag falls back to
    // true, and 2.5 is not a whole number, so brightness falls back to 0.
    record.readJson(parse(R"({"showTrackValue":0,"brightness":2.5})"));
    QCOMPARE(record.imgModel(), 0);
    QCOMPARE(record.showHighTempTrack(), true);
    QCOMPARE(record.showTrackValue(), true);
    QCOMPARE(record.fuseValue(), 50);
    QCOMPARE(record.brightness(), 0);
    QCOMPARE(record.contrast(), 50);
    QCOMPARE(record.sharpness(), 0);
    QCOMPARE(record.pipGeo(), QRectF());

    ImageParameterJson back;
    // Set only now, because the read above would have reset it.
    record.setCropVImgGeo(QRectF(5, 6, 7, 8));
    back.readJson(written(record));
    QCOMPARE(back.cropVImgGeo(), QRectF(5, 6, 7, 8));
}

// Opposite rule to the image parameters: missing keys keep the old values, with ems as the
// exception.
void TestImageSubRecords::toolKeepsAllButEms()
{
    TempMeasuringToolJson tool;
    tool.setToolRect(polygon({ QPointF(1, 1) }));
    tool.setNameRect(QRectF(1, 2, 3, 4));
    tool.setToolIndex(3);
    tool.setMaxTemp(40);
    tool.setEms(0.9);
    tool.readJson(parse(R"({"toolType":2})"));
    QCOMPARE(tool.toolType(), 2);
    QCOMPARE(tool.toolRect(), polygon({ QPointF(1, 1) }));
    QCOMPARE(tool.nameRect(), QRectF(1, 2, 3, 4));
    QCOMPARE(tool.toolIndex(), 3);
    QCOMPARE(tool.maxTemp(), 40.0);
    // The 0.9 set before is lost. NaN marks the value as absent, and since JSON has no NaN it is
    // written as null.
    QVERIFY(std::isnan(tool.ems()));
    QCOMPARE(QJsonDocument(written(tool)).toJson(QJsonDocument::Compact).contains("\"ems\":null"), true);
}

void TestImageSubRecords::doodleReadScalesAndDropsAlpha()
{
    GraffitiJson doodle;
    doodle.setPenWidth(7);
    // 16711680 is 0xFF0000, which is pure red. The scale of 2 turns (100, 50) into (50, 25), and
    // the missing pen width replaces the 7 with the default 2.
    doodle.readJson(parse(R"({"list":[{"x":100,"y":50}],"penColor":16711680})"), 2.0);
    QCOMPARE(doodle.list(), polygon({ QPointF(50, 25) }));
    QCOMPARE(doodle.penColor(), QColor(255, 0, 0, 255));
    QCOMPARE(doodle.penWidth(), 2);

    doodle.setPenColor(QColor(255, 0, 0, 128));
    const QJsonObject object = written(doodle);
    // The half-transparent red gives the same number as the opaque one, so the alpha of 128 cannot
    // come back.
    QCOMPARE(object.value(QLatin1String("penColor")).toInt(), 16711680);
    GraffitiJson back;
    back.readJson(object, 1.0);
    QCOMPARE(back.penColor().alpha(), 255);
    QCOMPARE(written(GraffitiJson()).value(QLatin1String("penColor")).toInt(), 0);
    // An empty object resets the colour to black but keeps the list, so the two fields follow
    // different rules within one record.
    back.readJson(QJsonObject(), 1.0);
    QCOMPARE(back.penColor(), QColor(Qt::black));
    QCOMPARE(back.list(), polygon({ QPointF(50, 25) }));
}

void TestImageSubRecords::edgeRoundTripWithSeparator()
{
    const QList<QPolygonF> outline { polygon({ QPointF(1, 1), QPointF(5, 1), QPointF(5, 5) }),
                                     polygon({ QPointF(10, 10), QPointF(12, 10), QPointF(12, 12) }) };
    const QJsonObject object = written(EdgeJson(outline, QRectF(1, 1, 11, 11), {}));
    const QJsonArray points = object.value(QLatin1String("points")).toArray();
    // Three points, one separator and three points. The separator stands only between polygons, at
    // index 3, and none follows the last one.
    QCOMPARE(points.size(), 7);
    QCOMPARE(points.at(3).toObject(), parse(R"({"x":-1,"y":-1})"));
    EdgeJson back;
    back.readJson(object, 1.0);
    QCOMPARE(back.points(), outline);
    QCOMPARE(back.rect(), QRectF(1, 1, 11, 11));
}

// After a write and a read, -3 and -0.5 become 0 and 2.9 is cut to 2. Negative coordinates must
// not survive in the list, where the point (-1, -1) stands for a separator.
void TestImageSubRecords::edgeClampsNegativePoints()
{
    const QList<QPolygonF> outline { polygon({ QPointF(-3, 7), QPointF(2.9, -0.5), QPointF(4, 4) }) };
    const QJsonObject object = written(EdgeJson(outline, QRectF(0, 0, 5, 8), {}));
    EdgeJson back;
    back.readJson(object, 1.0);
    QCOMPARE(back.points(), QList<QPolygonF>({ polygon({ QPointF(0, 7), QPointF(2, 0), QPointF(4, 4) }) }));
}

void TestImageSubRecords::edgeSeparators_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<int>("polygons");
    QTest::addColumn<int>("firstSize");
    // Each separator closes the polygon before it, even an empty one, which gives two polygons
    // without points.
    QTest::newRow("two separators") << QByteArray(R"({"points":[{"x":-1,"y":-1},{"x":-1,"y":-1}]})") << 2 << 0;
    // The separator closes the polygon holding (2, 2); nothing follows it, so no empty second
    // polygon is added.
    QTest::newRow("trailing separator") << QByteArray(R"({"points":[{"x":2,"y":2},{"x":-1,"y":-1}]})") << 1 << 1;
    QTest::newRow("no points") << QByteArray(R"({"points":[]})") << 0 << 0;
}

void TestImageSubRecords::edgeSeparators()
{
    QFETCH(QByteArray, json);
    QFETCH(int, polygons);
    QFETCH(int, firstSize);
    EdgeJson edge;
    edge.readJson(QJsonDocument::fromJson(json).object(), 1.0);
    // The first polygon may only be asked for when there is one, since first() on an empty list is
    // not allowed.
    QCOMPARE(edge.points().size(), polygons);
    if (polygons > 0)
        QCOMPARE(edge.points().first().size(), firstSize);
}

void TestImageSubRecords::edgeMaskPacking()
{
    // Six flags for a mask 3 wide and 2 high. They are packed from the highest bit down and filled
    // up with zeros: 101100 becomes 10110000, which is 0xb0.
    const QVector<bool> flags { true, false, true, true, false, false };
    const QJsonObject object = written(EdgeJson({}, QRectF(0, 0, 3, 2), flags));
    QCOMPARE(object.value(QLatin1String("right")).toDouble(), 3.0);
    QCOMPARE(object.value(QLatin1String("bottom")).toDouble(), 2.0);
    QCOMPARE(object.value(QLatin1String("boolArray")).toString(), QString::fromLatin1(QByteArray("\xb0").toBase64()));
    EdgeJson back;
    back.readJson(object, 1.0);
    // Reading returns whole bytes, so two padding flags follow the six real ones. Code that uses
    // the mask must not take its length for the cell count.
    QCOMPARE(back.boolArray(), QVector<bool>({ true, false, true, true, false, false, false, false }));
}

void TestImageSubRecords::edgeInvalidRectKeepsMask()
{
    EdgeJson edge({}, QRectF(), { true });
    // Without right and bottom there is no usable rectangle, so the mask in the text is ignored
    // and the old single flag stays.
    edge.readJson(parse(R"({"left":0,"top":3,"boolArray":"AA=="})"), 1.0);
    QCOMPARE(edge.boolArray(), QVector<bool>({ true }));
    // The edges 0.5 and 2.5 are not whole numbers and become 0. The height is then 0, the
    // rectangle is empty and the mask is kept again.
    edge.readJson(parse(R"({"left":0.5,"top":0,"right":4,"bottom":2.5,"boolArray":"/w=="})"), 1.0);
    QCOMPARE(edge.rect(), QRectF(0, 0, 4, 0));
    QCOMPARE(edge.boolArray(), QVector<bool>({ true }));
    // Now the rectangle is 1 by 1 and the mask is replaced. The decoder skips the leading
    // asterisk, and all eight flags of the byte are returned although the rectangle covers one
    // cell.
    edge.readJson(parse(R"({"right":1,"bottom":1,"boolArray":"*/w=="})"), 1.0);
    QCOMPARE(edge.boolArray(), QVector<bool>(8, true));
}

QTEST_APPLESS_MAIN(TestImageSubRecords)
#include "tst_imagesubrecords.moc"
