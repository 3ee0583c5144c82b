/*
 * Checks the transmittance of air and the emissivity correction built on it, for single
 * temperatures and for whole frames. Reference numbers are compared within a tolerance; the other
 * checks compare two calls that must agree or differ, so they hold without a known result. Each
 * test builds its own inputs, and the tests can run in any order.
 */
#include "tempcalc/atmosphere.h"
#include "tempcalc/tempcalibparams.h"

#include <QtTest>

#include <cmath>
#include <cstring>
#include <vector>

namespace {

// The default tolerance is half a unit of the third decimal: 0.933 accepts roughly 0.9325 to
// 0.9335. A NaN fails, as its comparison is false.
bool near(float value, float expected, float tolerance = 0.0005f)
{
    return std::fabs(value - expected) < tolerance;
}

} // namespace

class TestAtmosphere final : public QObject {
    Q_OBJECT
private slots:
    void transmittance()
    {
        QVERIFY(near(atmTransmittance(25, 45, 100), 0.933f));
        QVERIFY(near(atmTransmittance(25, 45, 1), 0.991f));
        // Metres on the axis directly: below 1 m the 1 m value, from 10000 m the last value.
        QCOMPARE(atmTransmittance(25, 45, 0.2f), atmTransmittance(25, 45, 1));
        QCOMPARE(atmTransmittance(25, 45, 25000), atmTransmittance(25, 45, 10000));
        QVERIFY(atmTransmittance(25, 45, 5000) > atmTransmittance(25, 45, 10000));
    }

    void blockTransmittance()
    {
        TempCalibParams block;
        QVERIFY(near(calibTransmittance(block, 25, 55, 8), 0.99f));
        QVERIFY(near(calibTransmittance(block, 25, 55, 15), 0.99f));
        block.longDistTrans = 300.0f;
        block.calLongDistTrans = 1.0f;
        // The last argument selects the distance: 4 takes the 300 from longDistTrans, 9 the 1 from
        // calLongDistTrans. The two values differ so that a mix-up shows.
        QCOMPARE(calibTransmittance(block, 25, 55, 4), atmTransmittance(25, 55, 300));
        QCOMPARE(calibTransmittance(block, 25, 55, 9), atmTransmittance(25, 55, 1));
    }

    void emissivityCorrection()
    {
        QVERIFY(near(correctEmissivity(30, 0.95f, 25, 25, 1), 30.263f, 0.001f));
        // Not 30 even at emissivity 1, because 0.9852 is used in its place.
        QVERIFY(near(correctEmissivity(30, 1.0f, 25, 25, 1), 30.075f, 0.001f));
    }

    void emissivitySubstitution_data()
    {
        QTest::addColumn<float>("emissivity");
        QTest::addColumn<float>("reflected");
        QTest::addColumn<float>("effective");
        QTest::addColumn<float>("effectiveReflected");
        QTest::newRow("1 fixes the reflected temperature") << 1.0f << 60.0f << 0.9852f << 25.0f;
        QTest::newRow("within 0.001 of 0.98") << 0.9805f << 60.0f << 0.9713f << 60.0f;
        QTest::newRow("0.9") << 0.9f << 60.0f << 0.9155f << 60.0f;
        QTest::newRow("0.95 kept") << 0.95f << 60.0f << 0.95f << 60.0f;
        QTest::newRow("0.985 kept") << 0.985f << 60.0f << 0.985f << 60.0f;
    }
    void emissivitySubstitution()
    {
        QFETCH(float, emissivity);
        QFETCH(float, reflected);
        QFETCH(float, effective);
        QFETCH(float, effectiveReflected);
        const EffectiveEmissivity used = effectiveEmissivity(emissivity, reflected);
        QCOMPARE(used.emissivity, effective);
        QCOMPARE(used.reflectedTemp, effectiveReflected);
        // The correction substitutes by itself, so raw and already substituted inputs must agree.
        // This also requires that a result such as 0.9852 is not substituted a second time.
        QCOMPARE(correctEmissivity(42, emissivity, reflected, 20, 0.9f),
                 correctEmissivity(42, effective, effectiveReflected, 20, 0.9f));
    }

    void atmosphereIrrelevantAtFullTransmittance()
    {
        // The air's own radiation is weighted by 1 minus the transmittance, so at 1 its
        // temperature drops out.
        QCOMPARE(correctEmissivity(55, 0.9f, 30, -20, 1), correctEmissivity(55, 0.9f, 30, 80, 1));
        QVERIFY(correctEmissivity(55, 0.9f, 30, -20, 0.8f) != correctEmissivity(55, 0.9f, 30, 80, 0.8f));
    }

    void frameFormMatchesSingleValues()
    {
        std::vector<float> frame;
        for (int i = 0; i < 60; ++i)
            frame.push_back(-20.0f + 3.3f * float(i));
        std::vector<float> out(frame.size());
        correctEmissivityFrame(0.93f, 31, 22, 0.87f, 12, 5, frame.data(), out.data());
        for (std::size_t i = 0; i < frame.size(); ++i) {
            const float single = correctEmissivity(frame[i], 0.93f, 31, 22, 0.87f);
            // Compares bits, where QCOMPARE on floats would allow a small relative difference.
            QCOMPARE(std::memcmp(&out[i], &single, sizeof(float)), 0);
            // Here the transmittance comes before the emissivity, the reverse of
            // correctEmissivity.
            QCOMPARE(correctedTemp(frame[i], 0.87f, 0.93f, 31, 22, 9), single);
        }
        // Input and output may be the same buffer; out still holds the result of the separate run.
        correctEmissivityFrame(0.93f, 31, 22, 0.87f, 12, 5, frame.data(), frame.data());
        QCOMPARE(std::memcmp(frame.data(), out.data(), out.size() * sizeof(float)), 0);
    }

    void frameCorrectionSameForBothSchemes()
    {
        TempCalibParams block;
        // With equal distances in both fields, schemes 8 and 9 must give the same frame whichever
        // field they read.
        block.longDistTrans = block.calLongDistTrans = 40.0f;
        const std::vector<float> in = { 10, 20, 30, 40 };
        std::vector<float> general(4), c384(4);
        correctFrameTemps(block, 2, 2, in.data(), general.data(), 8, 0.95f, 25, 25, 50, 25);
        correctFrameTemps(block, 2, 2, in.data(), c384.data(), 9, 0.95f, 25, 25, 50, 25);
        QCOMPARE(general, c384);
        const float t = calibTransmittance(block, 25, 50, 8);
        QCOMPARE(general[2], correctEmissivity(30, 0.95f, 25, 25, t));
    }
};

QTEST_APPLESS_MAIN(TestAtmosphere)
#include "tst_atmosphere.moc"
