/*
 * Checks, as a table of cases, the pure function that picks the next alarm icon from the two alarm
 * flags and the icon now shown.
 */
#include "measurecore/templistitem.h"

#include <QtTest>

class TestTempListItem final : public QObject {
    Q_OBJECT
private slots:
    void alarmIconStep_data();
    void alarmIconStep();
};

void TestTempListItem::alarmIconStep_data()
{
    QTest::addColumn<bool>("maxAlarm");
    QTest::addColumn<bool>("minAlarm");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("next");
    // Icon 0 means none, 1 high and 2 low. Without an alarm the icon goes out, whatever was shown.
    QTest::newRow("no alarm, icon shown") << false << false << 2 << 0;
    // A single alarm blinks: its icon alternates with 0 on successive calls.
    QTest::newRow("high, none shown") << true << false << 0 << 1;
    QTest::newRow("high, shown") << true << false << 1 << 0;
    QTest::newRow("low, none shown") << false << true << 0 << 2;
    QTest::newRow("low, shown") << false << true << 2 << 0;
    // With both alarms the icons alternate 1, 2, 1 with no blank step between; from 0 the high
    // icon comes first.
    QTest::newRow("both, high shown") << true << true << 1 << 2;
    QTest::newRow("both, low shown") << true << true << 2 << 1;
    QTest::newRow("both, none shown") << true << true << 0 << 1;
}

void TestTempListItem::alarmIconStep()
{
    QFETCH(bool, maxAlarm);
    QFETCH(bool, minAlarm);
    QFETCH(int, current);
    QFETCH(int, next);
    QCOMPARE(nextAlarmIcon(maxAlarm, minAlarm, current), next);
}

QTEST_APPLESS_MAIN(TestTempListItem)
#include "tst_templistitem.moc"
