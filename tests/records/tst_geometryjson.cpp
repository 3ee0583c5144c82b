/*
 * Checks how points, lines, polygons and rectangles are read from JSON and written back. Most
 * tests start from a non-default value, so a field that was kept can be told from one that was
 * reset. The scale passed to a read divides the coordinates, while writing leaves them as they
 * are. Data functions supply JSON text and the expected shape, and the matching test parses, reads
 * and compares.
 */
#include "records/geometryjson.h"

#include <QJsonDocument>
#include <QtTest>

namespace {
// Text that is not a valid JSON object yields an empty object, so a typo in a literal shows up as
// missing keys rather than as a parse error.
QJsonObject parse(const char *json)
{
    return QJsonDocument::fromJson(json).object();
}
} // namespace

class TestGeometryJson final : public QObject {
    Q_OBJECT
private slots:
    void pointReading_data();
    void pointReading();
    void lineReadsFreshPoints();
    void polygonReading_data();
    void polygonReading();
    void rectMovesEdges_data();
    void rectMovesEdges();
    void rectPointsScaleOnReadOnly();
    void negativeWidthRoundTrips();
};

void TestGeometryJson::pointReading_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QPoint>("intPoint");
    QTest::addColumn<QPointF>("point");
    QTest::newRow("fraction and negative")
        << QByteArray(R"({"x":12.5,"y":-7})") << 2.0 << QPoint(0, -7) << QPointF(6.25, -3.5);
    // 9 / 2 is 4.5 for the floating-point point and is cut to 4 for the integer one.
    QTest::newRow("whole") << QByteArray(R"({"x":9,"y":4})") << 2.0 << QPoint(4, 2) << QPointF(4.5, 2);
    // The missing y keeps the starting 3 and is not scaled.
    QTest::newRow("x only") << QByteArray(R"({"x":10})") << 2.0 << QPoint(5, 3) << QPointF(5, 3);
    // Neither a numeric string nor null counts as a number, so both coordinates keep their 3.
    QTest::newRow("text") << QByteArray(R"({"x":"10","y":null})") << 1.0 << QPoint(3, 3) << QPointF(3, 3);
}

void TestGeometryJson::pointReading()
{
    QFETCH(QByteArray, json);
    QFETCH(double, scale);
    QFETCH(QPoint, intPoint);
    QFETCH(QPointF, point);
    QPointJson ints(QPoint(3, 3));
    ints.readJson(QJsonDocument::fromJson(json).object(), scale);
    QCOMPARE(ints.point(), intPoint);
    QPointFJson doubles(QPointF(3, 3));
    doubles.readJson(QJsonDocument::fromJson(json).object(), scale);
    QCOMPARE(doubles.point(), point);
}

void TestGeometryJson::lineReadsFreshPoints()
{
    QLineFJson line(QLineF(1, 1, 2, 2));
    // A start object is read into a new point, so its missing y becomes 0 and not the old 1. The
    // end is no object and stays at (2, 2).
    line.readJson(parse(R"({"start":{"x":4},"end":7})"), 1.0);
    QCOMPARE(line.line(), QLineF(4, 0, 2, 2));

    QJsonObject object;
    QLineFJson(QLineF(1, 2, 3, 4)).writeJson(object);
    QLineFJson back;
    back.readJson(object, 2.0);
    QCOMPARE(back.line(), QLineF(0.5, 1, 1.5, 2));
}

void TestGeometryJson::polygonReading_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QPolygonF>("expected");
    const QPolygonF kept({ QPointF(9, 9) });
    // An empty array is a valid value and clears the polygon; a wrong type or a missing key keeps
    // it.
    QTest::newRow("empty array") << QByteArray(R"({"polygon":[]})") << QPolygonF();
    QTest::newRow("string") << QByteArray(R"({"polygon":"x"})") << kept;
    QTest::newRow("missing") << QByteArray("{}") << kept;
    // The stray 5 is not dropped but becomes a point at the origin, so the point count still
    // matches the array.
    QTest::newRow("non-object element") << QByteArray(R"({"polygon":[{"x":1,"y":2},5]})")
                                        << QPolygonF(QVector<QPointF> { QPointF(1, 2), QPointF(0, 0) });
}

void TestGeometryJson::polygonReading()
{
    QFETCH(QByteArray, json);
    QFETCH(QPolygonF, expected);
    QPolygonFJson polygon(QPolygonF(QVector<QPointF> { QPointF(9, 9) }));
    polygon.readJson(QJsonDocument::fromJson(json).object());
    QCOMPARE(polygon.polygon(), expected);
}

void TestGeometryJson::rectMovesEdges_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QRectF>("expected");
    // Setting x moves the left edge only. The right edge stays at 0, so the width becomes 0 - 10 =
    // -10.
    QTest::newRow("x and y keep far edges") << QByteArray(R"({"x":10,"y":20})") << QRectF(10, 20, -10, -20);
    QTest::newRow("width only") << QByteArray(R"({"w":5})") << QRectF(0, 0, 5, 0);
    // Holds only if the sizes are applied after the edges: with w first, moving the left edge to 1
    // would shrink the width from 3 to 2.
    QTest::newRow("all four") << QByteArray(R"({"x":1,"y":2,"w":3,"h":4})") << QRectF(1, 2, 3, 4);
}

void TestGeometryJson::rectMovesEdges()
{
    QFETCH(QByteArray, json);
    QFETCH(QRectF, expected);
    QRectFJson rect;
    rect.readJson(QJsonDocument::fromJson(json).object());
    QCOMPARE(rect.rect(), expected);
}

void TestGeometryJson::rectPointsScaleOnReadOnly()
{
    QRectFPointJson rect;
    rect.readJson(parse(R"({"left":10,"top":20,"right":110,"bottom":70})"), 2.0);
    // Left is 10 / 2 = 5 and the width is (110 - 10) / 2 = 50.
    QCOMPARE(rect.rect(), QRectF(5, 10, 50, 25));
    QJsonObject object;
    rect.writeJson(object);
    QCOMPARE(object, parse(R"({"left":5,"top":10,"right":55,"bottom":35})"));
    QCOMPARE(QRectFPointJson(QPointF(1, 2), QPointF(4, 6)).rect(), QRectF(1, 2, 3, 4));
}

void TestGeometryJson::negativeWidthRoundTrips()
{
    const QRectF negative(50, 10, -20, 5);
    QJsonObject object;
    QRectFPointJson(negative).writeJson(object);
    // Right is 50 - 20 = 30, left of 50: the rectangle must not be normalised on the way out or
    // back.
    QVERIFY(object.value(QLatin1String("right")).toDouble() < object.value(QLatin1String("left")).toDouble());
    QRectFPointJson back;
    back.readJson(object, 1.0);
    QCOMPARE(back.rect(), negative);
}

QTEST_APPLESS_MAIN(TestGeometryJson)
#include "tst_geometryjson.moc"
