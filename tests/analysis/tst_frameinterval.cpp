/*
 * Checks that snapFrameInterval turns a measured quotient in seconds into exactly 1/n when it lies
 * very near such a fraction and otherwise returns it unchanged, with each data row pairing an
 * input and its expected result.
 */
#include "analysis/frameinterval.h"

#include <QtTest>

class TestFrameInterval : public QObject {
    Q_OBJECT

private slots:
    void frameIntervalSnapsOnlyWhenClose_data()
    {
        QTest::addColumn<double>("quotient");
        QTest::addColumn<double>("interval");
        QTest::newRow("0.2") << 0.2 << 0.2;
        QTest::newRow("0.25") << 0.25 << 0.25;
        QTest::newRow("1") << 1.0 << 1.0;
        QTest::newRow("0.1") << 0.1 << 0.1;
        QTest::newRow("25 fps") << 0.04 << 0.04;
        QTest::newRow("0.0401") << 0.0401 << 1.0 / 25;
        QTest::newRow("0.125") << 0.125 << 0.125;
        // 1/12 is about 0.0833 and 1/13 about 0.0769, each roughly 0.003 away, so neither may
        // capture 0.08.
        QTest::newRow("0.08 between 1/12 and 1/13") << 0.08 << 0.08;
        QTest::newRow("0.3") << 0.3 << 0.3;
        QTest::newRow("0.0334 near 1/30") << 0.0334 << 1.0 / 30;
        QTest::newRow("0.02 beyond 30 fps") << 0.02 << 0.02;
    }

    void frameIntervalSnapsOnlyWhenClose()
    {
        QFETCH(double, quotient);
        QFETCH(double, interval);
        QCOMPARE(snapFrameInterval(quotient), interval);
    }
};

QTEST_APPLESS_MAIN(TestFrameInterval)
#include "tst_frameinterval.moc"
