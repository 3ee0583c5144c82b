/*
 * Checks the chart palette, the wrapping lookup into it and the generator of evenly spaced hues.
 * The palette is 19 fixed colours followed by the 20 that the generator returns, so a change to
 * either part moves the expected positions. Qt Test runs a _data slot first and then calls the
 * slot of the same name once per row.
 */
#include "base/chartcolors.h"

#include <QtTest>

class TestChartColors final : public QObject {
    Q_OBJECT
private slots:
    void listLayout()
    {
        const QVector<QColor> &colors = chartColorList();
        QCOMPARE(colors.size(), 39);
        // Both calls must return the same object, not two equal copies.
        QCOMPARE(&colors, &chartColorList());
        QCOMPARE(colors.at(0), QColor(218, 33, 25));
        QCOMPARE(colors.at(12), QColor(36, 0, 255));
        QCOMPARE(colors.at(18), QColor(232, 141, 255));
        QCOMPARE(colors.mid(19), hslSpreadColors(20));
        for (const QColor &color : colors)
            QCOMPARE(color.alpha(), 255);
    }

    void positionsWrap_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QColor>("color");
        QTest::newRow("0") << 0 << QColor(218, 33, 25);
        QTest::newRow("1") << 1 << QColor(0, 120, 255);
        // Position 19 is the first generated colour, and position 38 has hue 19 * 18 = 342.
        QTest::newRow("first spread colour") << 19 << QColor::fromHsl(0, 100, 100);
        QTest::newRow("last") << 38 << QColor::fromHsl(342, 100, 100);
        QTest::newRow("39 wraps to 0") << 39 << QColor(218, 33, 25);
        // 80 - 2 * 39 = 2, so the lookup takes the remainder and does not just subtract the size
        // once.
        QTest::newRow("80 wraps to 2") << 80 << QColor(46, 167, 163);
    }
    void positionsWrap()
    {
        QFETCH(int, position);
        QFETCH(QColor, color);
        QCOMPARE(chartColorAt(chartColorList(), position), color);
    }
    void emptyListGivesInvalidColour() { QVERIFY(!chartColorAt({}, 3).isValid()); }

    void hueSpread_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<int>>("hues");
        QTest::newRow("20") << 20 << QList<int> { 0,   18,  36,  54,  72,  90,  108, 126, 144, 162,
                                                  180, 198, 216, 234, 252, 270, 288, 306, 324, 342 };
        // 360 / 7 is cut to 51 before it is multiplied, so the last hue is 6 * 51 = 306 and not
        // 308.
        QTest::newRow("7, integer step") << 7 << QList<int> { 0, 51, 102, 153, 204, 255, 306 };
        QTest::newRow("1") << 1 << QList<int> { 0 };
        QTest::newRow("0") << 0 << QList<int> {};
        QTest::newRow("negative") << -4 << QList<int> {};
    }
    void hueSpread()
    {
        QFETCH(int, count);
        QFETCH(QList<int>, hues);
        const QVector<QColor> colors = hslSpreadColors(count);
        // The sizes are compared first because hues.at(i) below must stay inside the list.
        QCOMPARE(colors.size(), hues.size());
        for (int i = 0; i < colors.size(); ++i)
            QCOMPARE(colors.at(i), QColor::fromHsl(hues.at(i), 100, 100));
        if (!colors.isEmpty()) {
            QCOMPARE(colors.first().hslSaturation(), 100);
            QCOMPARE(colors.first().lightness(), 100);
            QVERIFY(colors.first().red() > colors.first().green()); // hue 0: a muted red
        }
    }
};

QTEST_APPLESS_MAIN(TestChartColors)
#include "tst_chartcolors.moc"
