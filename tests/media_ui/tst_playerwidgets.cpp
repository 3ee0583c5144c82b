/*
 * Tests the playback bar by itself and then inside the player dialog with a real clip. The bar
 * keeps no clock or player of its own: duration, position and state are pushed into it, and
 * clicks, the space key and slider moves come out as signals. The widget tests play both sides by
 * calling the slots and watching the signals, while the dialog tests let a real Player answer. The
 * states are 0 for stopped, 1 for playing and 2 for paused.
 */
#include "filemodelfixtures.h"
#include "media/player.h"
#include "media/ui/mp4playerdialog.h"
#include "media/ui/vplayerwidget.h"
#include "widgets/imageviews.h"
#include "widgets/svgbuttons.h"
#include "widgets/switches.h"

#include <QtTest>

#include <QLabel>

#include <SDL.h>

using namespace Fixtures;

class TestPlayerWidgets final : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void durationAndPosition_data();
    void durationAndPosition();
    void sliderSeeksOnRelease();
    void heldSliderMovesOnlyTheLabel();
    void buttonFollowsState_data();
    void buttonFollowsState();
    void spaceToggles();
    void dialogOpensPausedOnFirstFrame();
    void dialogRefusesMissingFile();

private:
    QTemporaryDir m_dir;
};

void TestPlayerWidgets::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The clip in the dialog test has sound, so SDL audio is set up before any player exists. If
    // this fails, Qt Test runs none of the test functions.
    QCOMPARE(SDL_Init(SDL_INIT_AUDIO), 0);
}

void TestPlayerWidgets::cleanupTestCase()
{
    SDL_Quit();
}

void TestPlayerWidgets::durationAndPosition_data()
{
    QTest::addColumn<double>("duration");
    QTest::addColumn<QString>("total");
    QTest::addColumn<int>("maximum");
    // The slider counts tenths of a second, but its end is cut to whole seconds first: 125.9 gives
    // 125 and so 1250, not 1259.
    QTest::newRow("125.9 s") << 125.9 << "00:02:05" << 1250;
    QTest::newRow("one hour") << 3600.0 << "01:00:00" << 36000;
    // An unknown duration counts as zero instead of reaching the slider as a meaningless number.
    QTest::newRow("not a number") << double(NAN) << "00:00:00" << 0;
}

void TestPlayerWidgets::durationAndPosition()
{
    QFETCH(double, duration);
    QFETCH(QString, total);
    QFETCH(int, maximum);
    VPlayerWidget bar;
    QSignalSpy seeks(&bar, &VPlayerWidget::seek);
    // A position from an earlier clip; the new duration must set the label and the slider back to
    // zero.
    bar.positionChanged(3.0);
    bar.durationChanged(duration);
    QCOMPARE(bar.totalTimeLabel()->text(), total);
    QCOMPARE(bar.currentTimeLabel()->text(), QStringLiteral("00:00:00"));
    QCOMPARE(bar.seekSlider()->minimum(), 0);
    QCOMPARE(bar.seekSlider()->maximum(), maximum);
    QCOMPARE(bar.seekSlider()->value(), 0);
    bar.positionChanged(61.7);
    QCOMPARE(bar.currentTimeLabel()->text(), QStringLiteral("00:01:01"));
    // 61.7 s is 617 tenths. When the duration is unknown the range is empty and the slider stays
    // at 0, although the label still shows the time.
    QCOMPARE(bar.seekSlider()->value(), qMin(617, maximum));
    QVERIFY(seeks.isEmpty()); // the player's own updates never seek
}

// Drags the slider over two places and expects one seek, for the last place and only on release:
// position 473 is 47.3 s. With tracking on, the value would change during the drag.
void TestPlayerWidgets::sliderSeeksOnRelease()
{
    VPlayerWidget bar;
    bar.durationChanged(125.9);
    QSignalSpy seeks(&bar, &VPlayerWidget::seek);
    Slider *slider = bar.seekSlider();
    QVERIFY(!slider->hasTracking());
    slider->setSliderDown(true);
    slider->setSliderPosition(200);
    slider->setSliderPosition(473);
    QVERIFY(seeks.isEmpty());
    slider->setSliderDown(false);
    QCOMPARE(seeks.size(), 1);
    QCOMPARE(seeks.first().first().toDouble(), 47.3);
}

// While the user holds the slider, playback may update the time label but must not pull the handle
// away. After the release the next position moves it again, 12.4 s to 124.
void TestPlayerWidgets::heldSliderMovesOnlyTheLabel()
{
    VPlayerWidget bar;
    bar.durationChanged(100.0);
    Slider *slider = bar.seekSlider();
    slider->setSliderDown(true);
    slider->setSliderPosition(300);
    bar.positionChanged(12.4);
    QCOMPARE(bar.currentTimeLabel()->text(), QStringLiteral("00:00:12"));
    QCOMPARE(slider->sliderPosition(), 300);
    slider->setSliderDown(false);
    bar.positionChanged(12.4);
    QCOMPARE(slider->value(), 124);
}

void TestPlayerWidgets::buttonFollowsState_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<QString>("signal");
    QTest::newRow("stopped") << 0 << QStringLiteral("播放") << QStringLiteral("sendStartPlay");
    QTest::newRow("playing") << 1 << QStringLiteral("暂停") << QStringLiteral("pause");
    QTest::newRow("paused") << 2 << QStringLiteral("播放") << QStringLiteral("play");
}

// One button sends three different requests, depending on the state last pushed in. Comparing the
// whole list also shows that a click sends exactly one of them.
void TestPlayerWidgets::buttonFollowsState()
{
    QFETCH(int, state);
    QFETCH(QString, toolTip);
    QFETCH(QString, signal);
    VPlayerWidget bar;
    QStringList emitted;
    connect(&bar, &VPlayerWidget::play, this, [&emitted] { emitted << QStringLiteral("play"); });
    connect(&bar, &VPlayerWidget::pause, this, [&emitted] { emitted << QStringLiteral("pause"); });
    connect(&bar, &VPlayerWidget::sendStartPlay, this, [&emitted] { emitted << QStringLiteral("sendStartPlay"); });
    QCOMPARE(bar.playState(), 0);
    bar.playStateChanged(state);
    QCOMPARE(bar.playState(), state);
    QCOMPARE(bar.playButton()->toolTip(), toolTip);
    QTest::mouseClick(bar.playButton(), Qt::LeftButton);
    QCOMPARE(emitted, QStringList { signal });
}

void TestPlayerWidgets::spaceToggles()
{
    VPlayerWidget bar;
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    bar.activateWindow();
    QSignalSpy plays(&bar, &VPlayerWidget::play);
    QSignalSpy pauses(&bar, &VPlayerWidget::pause);
    // The bar is told its state before each key press, because the request sent depends on it:
    // paused asks for play, playing asks for pause.
    bar.playStateChanged(2);
    QTest::keyClick(&bar, Qt::Key_Space);
    QTRY_COMPARE_WITH_TIMEOUT(plays.size(), 1, 1000);
    bar.playStateChanged(1);
    QTest::keyClick(&bar, Qt::Key_Space);
    QTRY_COMPARE_WITH_TIMEOUT(pauses.size(), 1, 1000);
}

// Opens a clip and expects exactly one frame and then the paused state, followed by a round of
// play and pause through the bar's button.
void TestPlayerWidgets::dialogOpensPausedOnFirstFrame()
{
    EncodeOptions options;
    options.frames = 60;
    options.audioRate = 44100;
    options.width = 160;
    options.height = 120;
    const QString path = encodeMp4(m_dir.filePath(QStringLiteral("clip.mp4")), options);
    QVERIFY(!path.isEmpty());
    Mp4PlayerDialog dialog;
    QCOMPARE(dialog.size(), QSize(731, 573));
    QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(dialog.isResizeable());
    int frames = 0;
    QImage firstFrame;
    // Using the test object as context runs the lambda in its thread, so a plain counter will do.
    // Only the first image is kept.
    connect(dialog.player(), &Player::showImg, this, [&frames, &firstFrame](const QImage &image) {
        if (!frames++)
            firstFrame = image;
    });
    QImage thumbnail(160, 120, QImage::Format_RGB888);
    thumbnail.fill(Qt::black);
    QVERIFY(dialog.openAndPlay(path, thumbnail));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTRY_VERIFY_WITH_TIMEOUT(frames > 0, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(dialog.playerWidget()->playState(), 2, 2000);
    QCOMPARE(dialog.player()->playState(), 2);
    QCOMPARE(dialog.playerWidget()->totalTimeLabel()->text(), QStringLiteral("00:00:02"));
    // Gives a player that hadn't really paused time to deliver more frames before the count is
    // checked.
    QTest::qWait(100);
    QCOMPARE(frames, 1);
    // The video area shows the frame, not the black thumbnail.
    const QImage shown = dialog.videoWidget()->grab().toImage();
    const QColor centre = shown.pixelColor(shown.width() / 2, shown.height() / 4);
    // The thumbnail is black, so a brightness above 40 can only come from the decoded frame.
    QVERIFY2(centre.value() > 40, qPrintable(centre.name()));
    // Saved outside the test's temporary folder, so the picture is still there after the run.
    dialog.grab().save(QDir::temp().filePath(QStringLiteral("mp4playerdialog.png")));

    // Play from the bar, then the bar's button pauses again.
    QTest::mouseClick(dialog.playerWidget()->playButton(), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(dialog.playerWidget()->playState(), 1, 2000);
    QTRY_VERIFY_WITH_TIMEOUT(frames > 5, 5000);
    QTest::mouseClick(dialog.playerWidget()->playButton(), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(dialog.playerWidget()->playState(), 2, 2000);
}

// A failed open must leave the player stopped.
void TestPlayerWidgets::dialogRefusesMissingFile()
{
    Mp4PlayerDialog dialog;
    QVERIFY(!dialog.openAndPlay(m_dir.filePath(QStringLiteral("none.mp4")), QImage()));
    QCOMPARE(dialog.player()->playState(), 0);
    // Stopped: the bar's start request is not connected in this dialog.
    QTest::mouseClick(dialog.playerWidget()->playButton(), Qt::LeftButton);
    QCOMPARE(dialog.player()->playState(), 0);
}

QTEST_MAIN(TestPlayerWidgets)
#include "tst_playerwidgets.moc"
