// The timed-photo countdown: when it asks for photos, when a series ends, and its texts.
#include "realtime/timingphotowidget.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <algorithm>

// The tests play the part of the camera: toPhoto asks for a photo and photoTaken() reports it
// saved, which lets the series go on. Some tests run on real time; those on deadlines and texts
// hand the widget a clock of their own and call deltimeout() themselves, so they need no waiting.
class TestTimingPhotoWidget final : public QObject {
    Q_OBJECT
private slots:
    void initialTexts();
    void zeroCountdownPhotographsAtOnce();
    void lastPhotoEndsSeries_data();
    void lastPhotoEndsSeries();
    void stopDuringCountdown();
    void restartBeforeLateEnd();
    void photosKeepTheirDeadlines_data();
    void photosKeepTheirDeadlines();
    void timeText_data();
    void timeText();
};

void TestTimingPhotoWidget::initialTexts()
{
    TimingPhotoWidget overlay;
    QCOMPARE(overlay.countLabel()->text(), QStringLiteral("0/0"));
    QCOMPARE(overlay.timeTextLabel()->text(), QStringLiteral("(00:00:00)"));
    QCOMPARE(overlay.height(), 48);
}

void TestTimingPhotoWidget::zeroCountdownPhotographsAtOnce()
{
    TimingPhotoWidget overlay;
    QSignalSpy photos(&overlay, &TimingPhotoWidget::toPhoto);
    overlay.setPhotoNum(3);
    overlay.setPhotoInterval(5);
    overlay.setCountdown(0);
    overlay.startTiming();
    // The request is made inside startTiming(), as no event loop has run yet. Ticking then rests
    // until photoTaken() reports the save.
    QCOMPARE(photos.count(), 1);
    QVERIFY(!overlay.isTicking());
    // The next photo is one interval after the first.
    overlay.photoTaken();
    QCOMPARE(overlay.countLabel()->text(), QStringLiteral("1/3"));
    QCOMPARE(overlay.timeTextLabel()->text(), QStringLiteral("00:05"));
    QVERIFY(overlay.isTicking());
}

void TestTimingPhotoWidget::lastPhotoEndsSeries_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("shown");
    QTest::newRow("one photo") << 1 << QStringLiteral("1/1");
    // A count of 0 is raised to 1, in the label as well as in the number of photos.
    QTest::newRow("a count of 0 takes one") << 0 << QStringLiteral("1/1");
}

void TestTimingPhotoWidget::lastPhotoEndsSeries()
{
    QFETCH(int, count);
    QFETCH(QString, shown);
    TimingPhotoWidget overlay;
    QSignalSpy photos(&overlay, &TimingPhotoWidget::toPhoto);
    QSignalSpy over(&overlay, &TimingPhotoWidget::timedPhotoOver);
    // A direct connection in one thread, so the photo is reported while startTiming() is still
    // running and the label already reads 1/1 when it returns.
    connect(&overlay, &TimingPhotoWidget::toPhoto, &overlay, &TimingPhotoWidget::photoTaken);
    overlay.setPhotoNum(count);
    overlay.setCountdown(0);
    overlay.startTiming();
    QCOMPARE(photos.count(), 1);
    QCOMPARE(overlay.countLabel()->text(), shown);
    // The end is delayed so that the final count can be seen: the overlay is still up and
    // timedPhotoOver has not been sent.
    QVERIFY(overlay.isVisible());
    QCOMPARE(over.count(), 0);
    QVERIFY(over.wait(2000));
    QVERIFY(overlay.isHidden());
    QCOMPARE(photos.count(), 1);
}

void TestTimingPhotoWidget::stopDuringCountdown()
{
    TimingPhotoWidget overlay;
    QSignalSpy photos(&overlay, &TimingPhotoWidget::toPhoto);
    QSignalSpy over(&overlay, &TimingPhotoWidget::timedPhotoOver);
    overlay.setPhotoNum(2);
    overlay.setCountdown(1);
    overlay.startTiming();
    QVERIFY(overlay.isTicking());
    overlay.stopTiming();
    QVERIFY(overlay.isHidden());
    QVERIFY(!overlay.isTicking());
    // Longer than the 1 s countdown, so a timer left running would show up as a photo. A stopped
    // series sends no timedPhotoOver either.
    QTest::qWait(1200);
    QCOMPARE(photos.count(), 0);
    QCOMPARE(over.count(), 0);
}

void TestTimingPhotoWidget::restartBeforeLateEnd()
{
    TimingPhotoWidget overlay;
    QSignalSpy over(&overlay, &TimingPhotoWidget::timedPhotoOver);
    overlay.setPhotoNum(1);
    overlay.setCountdown(0);
    overlay.startTiming();
    overlay.photoTaken();
    // A new series within the 200 ms keeps its overlay and gets no end of the old one.
    overlay.setCountdown(10);
    overlay.startTiming();
    QTest::qWait(400);
    QCOMPARE(over.count(), 0);
    QVERIFY(overlay.isVisible());
    QCOMPARE(overlay.countLabel()->text(), QStringLiteral("0/1"));
}

void TestTimingPhotoWidget::photosKeepTheirDeadlines_data()
{
    QTest::addColumn<int>("countdown");
    QTest::addColumn<int>("interval");
    QTest::addColumn<int>("saveMs");
    // Photos are due at 0, 3000, 6000, 9000 and 12000 ms; the 400 ms saves must not push them
    // back.
    QTest::newRow("3 s apart, 400 ms saves") << 0 << 3 << 400;
    QTest::newRow("countdown 5 s, then 3 s apart, 1.2 s saves") << 5 << 3 << 1200;
    // Every save overruns the next deadline, so the photos come at 0, 1500, 3000, 4500 and 6000
    // ms.
    QTest::newRow("saves longer than the interval") << 0 << 1 << 1500;
}

// Photo k is due k intervals after the first, however long the saves before it took; a save that
// overruns a deadline has the next photo taken as soon as it is done.
void TestTimingPhotoWidget::photosKeepTheirDeadlines()
{
    QFETCH(int, countdown);
    QFETCH(int, interval);
    QFETCH(int, saveMs);
    constexpr int kPhotos = 5;
    qint64 now = 0;
    // The widget reads this variable as its clock, so time passes only where the test adds to it.
    // It is declared before the overlay and therefore outlives it.
    TimingPhotoWidget overlay([&now] { return now; });
    QVector<qint64> asked;
    // Stands in for a save: it notes the time of the request, lets saveMs pass and only then
    // reports the photo.
    connect(&overlay, &TimingPhotoWidget::toPhoto, &overlay, [&] {
        asked.append(now);
        now += saveMs;
        overlay.photoTaken();
    });
    auto *timer = overlay.findChild<QTimer *>();
    QVERIFY(timer);
    overlay.setPhotoNum(kPhotos);
    overlay.setPhotoInterval(interval);
    overlay.setCountdown(countdown);
    overlay.startTiming();
    // The test is the event loop: each timeout comes when the timer asked for it.
    while (asked.size() < kPhotos && now < 60000) {
        // The event loop does not run here, so the timer never fires by itself. It must be active
        // on each pass, or the series would have stalled; the 60 s bound ends the loop if photos
        // stop coming.
        QVERIFY(timer->isActive());
        now += timer->interval();
        overlay.deltimeout();
    }
    QVector<qint64> expected;
    for (int k = 0; k < kPhotos; ++k) {
        const qint64 deadline = (countdown + qint64(k) * interval) * 1000;
        // The first photo has no save before it, and last() needs a filled list. With 1.2 s saves
        // the second is due at 8000 against 5000 + 1200 = 6200, so 8000 holds; with 1.5 s saves
        // the third is due at 2000 against 1500 + 1500, so 3000 holds.
        expected.append(k == 0 ? deadline : std::max(deadline, expected.last() + saveMs));
    }
    QCOMPARE(asked, expected);
    QCOMPARE(overlay.countLabel()->text(), QStringLiteral("%1/%1").arg(kPhotos));
}

void TestTimingPhotoWidget::timeText_data()
{
    QTest::addColumn<int>("countdown");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("afterTick");
    QTest::newRow("100 s") << 100 << QStringLiteral("01:40") << QStringLiteral("01:39");
    // Hours appear only above 3600 s, so exactly one hour reads 00:00 and the next second 59:59.
    QTest::newRow("exactly one hour") << 3600 << QStringLiteral("00:00") << QStringLiteral("59:59");
    QTest::newRow("above one hour") << 3602 << QStringLiteral("01:00:02") << QStringLiteral("01:00:01");
}

void TestTimingPhotoWidget::timeText()
{
    QFETCH(int, countdown);
    QFETCH(QString, start);
    QFETCH(QString, afterTick);
    qint64 now = 0;
    TimingPhotoWidget overlay([&now] { return now; });
    overlay.setPhotoNum(2);
    overlay.setCountdown(countdown);
    overlay.startTiming();
    QCOMPARE(overlay.countLabel()->text(), QStringLiteral("0/2"));
    QCOMPARE(overlay.timeTextLabel()->text(), start);
    // The clock moves before the tick, so one second has passed when the text is renewed: 100 s
    // becomes 99 s, 01:39.
    now += 1000;
    overlay.deltimeout();
    QCOMPARE(overlay.timeTextLabel()->text(), afterTick);
}

QTEST_MAIN(TestTimingPhotoWidget)
#include "tst_timingphotowidget.moc"
