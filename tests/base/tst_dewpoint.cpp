/*
 * Checks dewPoint() at one temperature above and one below 0 °C, and that zero humidity gives no
 * finite value.
 */
#include "base/dewpoint.h"

#include <QtTest>

class TestDewPoint final : public QObject {
    Q_OBJECT
private slots:
    void dewPointValues_data()
    {
        QTest::addColumn<float>("air");
        QTest::addColumn<float>("humidity");
        QTest::addColumn<float>("expected");
        QTest::newRow("warm") << 20.0f << 50.0f << 9.27f;
        QTest::newRow("freezing constants") << -5.0f << 80.0f << -7.91f;
    }
    void dewPointValues()
    {
        QFETCH(float, air);
        QFETCH(float, humidity);
        QFETCH(float, expected);
        // The tolerance matches the two decimals of the expected values: a result of 9.265 would
        // pass for 9.27.
        QVERIFY2(std::fabs(dewPoint(air, humidity) - expected) < 0.01f,
                 qPrintable(QString::number(dewPoint(air, humidity))));
    }
    void dryAirHasNoDewPoint() { QVERIFY(!std::isfinite(dewPoint(20.0f, 0.0f))); }
};

QTEST_APPLESS_MAIN(TestDewPoint)
#include "tst_dewpoint.moc"
