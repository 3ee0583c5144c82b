// The timed-photo countdown: when it asks for photos, when a series ends, and its texts.
#include "realtime/timingphotowidget.h"

#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

class TestTimingPhotoWidget final : public QObject {
    Q_OBJECT
private slots:
    void initialTexts();
    void zeroCountdownPhotographsAtOnce();
    void lastPhotoEndsSeries_data();
    void lastPhotoEndsSeries();
    void stopDuringCountdown();
    void restartBeforeLateEnd();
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
    QCOMPARE(photos.count(), 1);
    QVERIFY(!overlay.isTicking());
    // The interval counts from the saved photo.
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
    QTest::newRow("a count of 0 takes one") << 0 << QStringLiteral("1/1");
}

void TestTimingPhotoWidget::lastPhotoEndsSeries()
{
    QFETCH(int, count);
    QFETCH(QString, shown);
    TimingPhotoWidget overlay;
    QSignalSpy photos(&overlay, &TimingPhotoWidget::toPhoto);
    QSignalSpy over(&overlay, &TimingPhotoWidget::timedPhotoOver);
    connect(&overlay, &TimingPhotoWidget::toPhoto, &overlay, &TimingPhotoWidget::photoTaken);
    overlay.setPhotoNum(count);
    overlay.setCountdown(0);
    overlay.startTiming();
    QCOMPARE(photos.count(), 1);
    QCOMPARE(overlay.countLabel()->text(), shown);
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

void TestTimingPhotoWidget::timeText_data()
{
    QTest::addColumn<int>("countdown");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("afterTick");
    QTest::newRow("100 s") << 100 << QStringLiteral("01:40") << QStringLiteral("01:39");
    QTest::newRow("exactly one hour") << 3600 << QStringLiteral("00:00") << QStringLiteral("59:59");
    QTest::newRow("above one hour") << 3602 << QStringLiteral("01:00:02") << QStringLiteral("01:00:01");
}

void TestTimingPhotoWidget::timeText()
{
    QFETCH(int, countdown);
    QFETCH(QString, start);
    QFETCH(QString, afterTick);
    TimingPhotoWidget overlay;
    overlay.setPhotoNum(2);
    overlay.setCountdown(countdown);
    overlay.startTiming();
    QCOMPARE(overlay.countLabel()->text(), QStringLiteral("0/2"));
    QCOMPARE(overlay.timeTextLabel()->text(), start);
    overlay.deltimeout();
    QCOMPARE(overlay.timeTextLabel()->text(), afterTick);
}

QTEST_MAIN(TestTimingPhotoWidget)
#include "tst_timingphotowidget.moc"
