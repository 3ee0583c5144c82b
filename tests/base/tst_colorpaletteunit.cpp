/*
 * Pins how a palette and its gradient stops are written to JSON and read back, and what reading
 * does with missing or mistyped values. Small helpers read JSON text into a fresh palette, so that
 * whatever the text does not set shows its fallback, and write a palette into an empty object.
 * Lists, integers and colours follow different fallback rules, and the data tables keep those
 * rules apart.
 */
#include "base/colorpaletteunit.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

namespace {

// Text that does not parse gives an empty object, so a typo in a test string behaves like missing
// keys.
QJsonObject parse(const char *json)
{
    return QJsonDocument::fromJson(QByteArray(json)).object();
}

ColorPaletteUnit read(const char *json)
{
    ColorPaletteUnit palette;
    palette.readJson(parse(json));
    return palette;
}

QJsonObject written(const ColorPaletteUnit &palette)
{
    QJsonObject object;
    palette.writeJson(object);
    return object;
}

} // namespace

class TestColorPaletteUnit final : public QObject {
    Q_OBJECT
private slots:
    void freshPaletteJson()
    {
        // -16777216 is 0xFF000000 as a signed 32-bit number, which is opaque black, and -1 is
        // 0xFFFFFFFF, opaque white. A fresh palette therefore runs from black at 0 to white at 1.
        // Comparing whole objects also catches a key that is added or dropped.
        QCOMPARE(written(ColorPaletteUnit()),
                 parse(R"({"colorgradient":[{"pos":0,"rgb":-16777216,"x":0,"y":1,"z":0,"bindIndex":0},)"
                       R"({"pos":1,"rgb":-1,"x":0,"y":0,"z":0,"bindIndex":1}],)"
                       R"("colorBoardPickColor":"#ff0200","colorBoardPos":0,"pickPosX":0,"pickPosY":0,)"
                       R"("colorIndex":0,"colorName":""})"));
    }

    void roundTripKeepsStopAlphaButNotPickAlpha()
    {
        GradientUnit stop;
        stop.setPos(0.25);
        // A stop stores its colour as one number with alpha in the top byte, so the 40 survives.
        stop.setRgb(QColor(10, 20, 30, 40));
        stop.setX(0.5f);
        stop.setY(-1.5f);
        stop.setZ(2.0f);
        stop.setBindIndex(7);
        ColorPaletteUnit palette;
        palette.setStops({ stop });
        // The pick colour is written as #rrggbb text, which has no place for alpha, so the 100
        // comes back as 255.
        palette.setPickColor(QColor(1, 2, 3, 100));
        palette.setColorBoardPos(0.75);
        palette.setPickPosX(12.5);
        palette.setPickPosY(-3.0);
        palette.setColorIndex(11);
        palette.setColorName(QStringLiteral("自定义1"));

        ColorPaletteUnit back;
        back.readJson(written(palette));
        // One stop and not three: the array that is read replaces the two stops a fresh palette
        // starts with.
        QCOMPARE(back.stops().size(), 1);
        const GradientUnit s = back.stops().constFirst();
        QCOMPARE(s.pos(), 0.25);
        QCOMPARE(s.rgb(), QColor(10, 20, 30, 40));
        QCOMPARE(s.x(), 0.5f);
        QCOMPARE(s.y(), -1.5f);
        QCOMPARE(s.z(), 2.0f);
        QCOMPARE(s.bindIndex(), 7);
        QCOMPARE(back.pickColor(), QColor(1, 2, 3));
        QCOMPARE(back.colorBoardPos(), 0.75);
        QCOMPARE(back.pickPosX(), 12.5);
        QCOMPARE(back.pickPosY(), -3.0);
        QCOMPARE(back.colorIndex(), 11);
        QCOMPARE(back.colorName(), QStringLiteral("自定义1"));
    }

    // Stops and pick colour stay when missing; numbers and name fall back to 0 and empty.
    void missingKeysFallBack()
    {
        ColorPaletteUnit palette;
        // These members get other values first, so the checks below show that reading resets them
        // and does not just leave fresh ones alone.
        palette.setColorIndex(5);
        palette.setColorName(QStringLiteral("x"));
        palette.setPickPosX(3.0);
        palette.readJson(QJsonObject());
        QCOMPARE(palette.stops().size(), 2);
        QCOMPARE(palette.pickColor(), QColor(255, 2, 0));
        QCOMPARE(palette.colorIndex(), 0);
        QCOMPARE(palette.pickPosX(), 0.0);
        QVERIFY(palette.colorName().isEmpty());
    }

    void stopLists_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<int>("stopCount");
        // An array is taken as it is, even when empty, so the two starting stops are lost. A value
        // of another type keeps them.
        QTest::newRow("empty array") << R"({"colorgradient":[]})" << 0;
        QTest::newRow("object") << R"({"colorgradient":{}})" << 2;
        QTest::newRow("string") << R"({"colorgradient":"x"})" << 2;
        // An element makes a stop whatever its type, so these three give three stops.
        QTest::newRow("non-object elements") << R"({"colorgradient":[1,"a",{}]})" << 3;
    }
    void stopLists()
    {
        QFETCH(QString, json);
        QFETCH(int, stopCount);
        QCOMPARE(read(json.toUtf8().constData()).stops().size(), stopCount);
    }

    void colorIndexRule_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<int>("colorIndex");
        // The fraction is cut towards zero: 3.9 gives 3, and -3.9 gives -3 and not -4.
        QTest::newRow("fraction") << R"({"colorIndex":3.9})" << 3;
        QTest::newRow("negative fraction") << R"({"colorIndex":-3.9})" << -3;
        QTest::newRow("string") << R"({"colorIndex":"3"})" << 0;
        // 1e20 does not fit an int and reads as 0; it is not clamped to the largest int.
        QTest::newRow("out of range") << R"({"colorIndex":1e20})" << 0;
    }
    void colorIndexRule()
    {
        QFETCH(QString, json);
        QFETCH(int, colorIndex);
        QCOMPARE(read(json.toUtf8().constData()).colorIndex(), colorIndex);
    }

    void stopRules_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QColor>("rgb");
        QTest::addColumn<int>("bindIndex");
        QTest::newRow("no bindIndex") << R"({"rgb":-1})" << QColor(255, 255, 255) << -1;
        // 4278190080 is 0xFF000000 as an unsigned number and lies above the int maximum of
        // 2147483647. It reads as 0, transparent black, so opaque black has to be stored in its
        // signed form, -16777216.
        QTest::newRow("unsigned black") << R"({"rgb":4278190080,"bindIndex":2})" << QColor(0, 0, 0, 0) << 2;
        // Unlike colorIndex, a fraction is not cut here: 2.5 and 1.5 both read as 0.
        QTest::newRow("fraction") << R"({"rgb":2.5,"bindIndex":1.5})" << QColor(0, 0, 0, 0) << 0;
        // Text is not converted to a number. The colour ends up invalid and the index is -1, the
        // same as for a missing bindIndex.
        QTest::newRow("string rgb") << R"({"rgb":"-1","bindIndex":"3"})" << QColor() << -1;
    }
    void stopRules()
    {
        QFETCH(QString, json);
        QFETCH(QColor, rgb);
        QFETCH(int, bindIndex);
        GradientUnit stop;
        stop.readJson(QJsonDocument::fromJson(json.toUtf8()).object());
        QCOMPARE(stop.rgb(), rgb);
        QCOMPARE(stop.bindIndex(), bindIndex);
    }

    void pickColorText_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QColor>("pickColor");
        QTest::newRow("six digits") << R"({"colorBoardPickColor":"#0a0b0c"})" << QColor(10, 11, 12);
        // With eight digits alpha comes first: 0x80 is 128.
        QTest::newRow("alpha first") << R"({"colorBoardPickColor":"#800a0b0c"})" << QColor(10, 11, 12, 128);
        QTest::newRow("svg name") << R"({"colorBoardPickColor":"red"})" << QColor(255, 0, 0);
        // Text that is no colour replaces the pick colour with an invalid one, while a value that
        // is not text keeps the starting (255, 2, 0).
        QTest::newRow("nonsense") << R"({"colorBoardPickColor":"#12"})" << QColor();
        QTest::newRow("number keeps") << R"({"colorBoardPickColor":5})" << QColor(255, 2, 0);
    }
    void pickColorText()
    {
        QFETCH(QString, json);
        QFETCH(QColor, pickColor);
        QCOMPARE(read(json.toUtf8().constData()).pickColor(), pickColor);
    }
};

QTEST_APPLESS_MAIN(TestColorPaletteUnit)
#include "tst_colorpaletteunit.moc"
