// The capture rules: plain recording sizes and rates, time limits, free-space limits and the
// families' radiometric recordings.

#include "realtime/rtcapturerules.h"

#include <QtTest>

// Checks the functions that decide a plain recording's size and rate, the time limit, the
// free-space refusals and each device type's radiometric plan. Qt Test runs a slot ending in _data
// first, then the slot of the same name once per row, and QFETCH finds columns by name, so names
// and types must agree on both sides. The slots share no state. The main creates no application
// object, so nothing added here may need an event loop or widgets.
class TstRtCaptureRules final : public QObject {
    Q_OBJECT

private slots:
    void plainSizeAndRate_data()
    {
        QTest::addColumn<QSize>("shown");
        QTest::addColumn<QSize>("recorded");
        QTest::addColumn<int>("fps");
        QTest::newRow("odd sides lose one") << QSize(641, 481) << QSize(640, 480) << 30;
        QTest::newRow("640 x 512 is the reference") << QSize(640, 512) << QSize(640, 512) << 30;
        // The expected rates fit 30 * 327,680 / pixels, cut to a whole number and held within 15
        // to 30: 400,000 pixels give 24.576, hence 24.
        QTest::newRow("400,000 pixels") << QSize(800, 500) << QSize(800, 500) << 24;
        QTest::newRow("655,360 pixels clamp to 15") << QSize(1280, 512) << QSize(1280, 512) << 15;
        QTest::newRow("large display") << QSize(1921, 1081) << QSize(1920, 1080) << 15;
        QTest::newRow("small display clamps to 30") << QSize(321, 241) << QSize(320, 240) << 30;
        // Zero recorded pixels must still yield a rate, here 30.
        QTest::newRow("nothing shown") << QSize(1, 1) << QSize(0, 0) << 30;
    }
    void plainSizeAndRate()
    {
        QFETCH(QSize, shown);
        QFETCH(QSize, recorded);
        QFETCH(int, fps);
        QCOMPARE(plainRecordSize(shown), recorded);
        QCOMPARE(plainRecordFps(recorded), fps);
    }

    void timeLimit()
    {
        QCOMPARE(recordTimeLimitSeconds(0, 5), INT_MAX);
        QCOMPARE(recordTimeLimitSeconds(1, 5), 300);
        // INT_MAX minutes would overflow an int once turned into seconds, so the result has to
        // stop at INT_MAX.
        QCOMPARE(recordTimeLimitSeconds(1, INT_MAX), INT_MAX);
    }

    void freeSpace_data()
    {
        QTest::addColumn<bool>("radiometric");
        QTest::addColumn<qlonglong>("seconds");
        QTest::addColumn<qlonglong>("available");
        QTest::addColumn<qlonglong>("recorded");
        QTest::addColumn<bool>("refusedAtStart");
        QTest::addColumn<bool>("low");
        // 62914560 is 60 MiB and 629145600 below is 600 MiB; having exactly the limit is enough.
        QTest::newRow("plain, just enough") << false << 60LL << 62914560LL << 0LL << false << false;
        QTest::newRow("plain, one byte short") << false << 60LL << 62914559LL << 0LL << true << true;
        QTest::newRow("plain, no check at 30 s") << false << 30LL << 0LL << 0LL << true << false;
        QTest::newRow("radiometric, one byte short") << true << 30LL << 629145599LL << 0LL << true << true;
        QTest::newRow("radiometric, room for the start only") << true << 90LL << 629145600LL << 1000LL << false << true;
        // The limit grows by what is already recorded: 629145600 + 1000 = 629146600, so this row
        // passes where the one above is low.
        QTest::newRow("radiometric, room for what is recorded")
            << true << 90LL << 629146600LL << 1000LL << false << false;
        QTest::newRow("radiometric, no check at 45 s") << true << 45LL << 0LL << 0LL << true << false;
    }
    void freeSpace()
    {
        QFETCH(bool, radiometric);
        QFETCH(qlonglong, seconds);
        QFETCH(qlonglong, available);
        QFETCH(qlonglong, recorded);
        QFETCH(bool, refusedAtStart);
        QFETCH(bool, low);
        QCOMPARE(lacksRoomToStart(radiometric, available), refusedAtStart);
        QCOMPARE(lowSpaceWhileRecording(radiometric, seconds, available, recorded), low);
    }

    void familyPlans_data()
    {
        QTest::addColumn<int>("devType");
        QTest::addColumn<int>("call");
        QTest::addColumn<QSize>("second");
        QTest::addColumn<int>("every");
        QTest::newRow("B") << 4 << int(RadiometricRecordPlan::Call::SideFile) << QSize(1024, 738) << 15;
        QTest::newRow("A") << 16 << int(RadiometricRecordPlan::Call::SideFile) << QSize() << 2;
        QTest::newRow("C") << 13 << int(RadiometricRecordPlan::Call::Sei) << QSize(960, 720) << 2;
        // QSize() is invalid (-1 x -1), which QCOMPARE tells apart from 0 x 0.
        QTest::newRow("S records nothing") << 19 << int(RadiometricRecordPlan::Call::None) << QSize() << 1;
    }
    void familyPlans()
    {
        QFETCH(int, devType);
        QFETCH(int, call);
        QFETCH(QSize, second);
        QFETCH(int, every);
        const RadiometricRecordPlan plan = radiometricRecordPlan(devType);
        QCOMPARE(int(plan.call), call);
        QCOMPARE(plan.secondStream, second);
        QCOMPARE(plan.recordEvery, every);
        QCOMPARE(plan.fps, 30);
    }
};

QTEST_APPLESS_MAIN(TstRtCaptureRules)
#include "tst_rtcapturerules.moc"
