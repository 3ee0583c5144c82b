/*
 * Checks transmittanceAtAxis() against a table of air temperature, humidity and axis values with
 * their expected results. Qt Test calls values() once for each row that values_data() adds, and
 * the column names there must match the ones fetched. The rows cover points on the axis, between
 * its points and past its ends, while NaN has a test of its own.
 */
#include "tempcalc/transmittance.h"

#include <QtTest>

#include <cmath>

class TstTransmittance final : public QObject {
    Q_OBJECT

private slots:
    void values_data();
    void values();
    void nanAxisGivesNan();
};

void TstTransmittance::values_data()
{
    QTest::addColumn<float>("airTemp");
    QTest::addColumn<float>("humidity");
    QTest::addColumn<float>("axis");
    QTest::addColumn<float>("expected");

    // The engine's default: 25 degrees, 45 %, 1 m (axis 100).
    QTest::newRow("engine default") << 25.0f << 45.0f << 100.0f << 0.933f;
    QTest::newRow("axis 1") << 25.0f << 45.0f << 1.0f << 0.991f;
    // 0.5 lies below the axis and gets the result for 1, so the lookup clamps and does not
    // extrapolate.
    QTest::newRow("below axis") << 25.0f << 45.0f << 0.5f << 0.991f;
    QTest::newRow("axis end") << 20.0f << 5.0f << 10000.0f << 0.74f;
    QTest::newRow("beyond axis") << 20.0f << 5.0f << 15000.0f << 0.74f;
    QTest::newRow("between axis points") << 20.0f << 5.0f << 2.0f << 1.0f;
    QTest::newRow("interpolated on axis") << 20.0f << 5.0f << 6.5f << 0.995f;
    QTest::newRow("cold clamps to 20") << -10.0f << 25.0f << 100.0f << 0.95f;
    QTest::newRow("hot clamps to 40") << 55.0f << 100.0f << 300.0f << 0.68f;
    QTest::newRow("dry clamps to 5") << 30.0f << 0.0f << 3000.0f << 0.84f;
    QTest::newRow("humidity 100") << 30.0f << 100.0f << 30.0f << 0.94f;
    QTest::newRow("humidity above 100 clamps") << 30.0f << 140.0f << 30.0f << 0.94f;
    QTest::newRow("humidity 15") << 20.0f << 15.0f << 10000.0f << 0.65f;
    QTest::newRow("humidity 75") << 40.0f << 75.0f << 100.0f << 0.865f;
    QTest::newRow("air 35") << 35.0f << 50.0f << 100.0f << 0.9f;
}

void TstTransmittance::values()
{
    QFETCH(float, airTemp);
    QFETCH(float, humidity);
    QFETCH(float, axis);
    QFETCH(float, expected);
    // The failure text prints 9 significant digits, enough to tell neighbouring floats apart.
    QVERIFY2(std::fabs(transmittanceAtAxis(airTemp, humidity, axis) - expected) < 1e-6f,
             qPrintable(QString::number(double(transmittanceAtAxis(airTemp, humidity, axis)), 'g', 9)));
}

void TstTransmittance::nanAxisGivesNan()
{
    // NaN cannot be a row of the table: its difference from any expected value fails the <
    // comparison.
    QVERIFY(std::isnan(transmittanceAtAxis(25.0f, 45.0f, std::nanf(""))));
}

QTEST_APPLESS_MAIN(TstTransmittance)
#include "tst_transmittance.moc"
