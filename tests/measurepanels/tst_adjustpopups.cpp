/*
 * Checks two popups with sliders: one for brightness and ratio, which reports each change at once,
 * and one for transparency, which limits how often it reports during a drag. The tests reach the
 * controls through object names or accessors, move them as a user or caller would, and count the
 * signals with spies. In the throttle tests a replaceable clock decides about immediate emissions,
 * while the trailing emission comes from a real timer and so needs the event loop. Values set by
 * code must update slider and label without being reported as user changes.
 */
#include "analysis/panelfont.h"
#include "measurepanels/imageadjustsetting.h"
#include "measurepanels/transparencywidget.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QtTest>

class TestAdjustPopups final : public QObject {
    Q_OBJECT
private slots:
    void slidersEmitEveryChange();
    void restoreEmitsBothAtFifty();
    void setValuesIsSilent();
    void pressBesideFrameAsksToClose();
    void throttleDuringDrag();
    void setFuseValueWhilePending();
    void singleChangeAfterRestEmitsTwice();
    void okAndCancelOnlyHide();
    void scaledSizes_data();
    void scaledSizes();
};

void TestAdjustPopups::slidersEmitEveryChange()
{
    QWidget page;
    ImageAdjustSetting popup(&page);
    QSignalSpy brightness(&popup, &ImageAdjustSetting::brightnessValueChanged);
    QSignalSpy ratio(&popup, &ImageAdjustSetting::ratioValueChanged);
    auto *slider = popup.findChild<QSlider *>(QStringLiteral("brightnessSlider"));
    // QSlider reports only real changes, so two different values are used to get two emissions.
    slider->setValue(60);
    slider->setValue(61);
    popup.findChild<QSlider *>(QStringLiteral("ratioSlider"))->setValue(10);
    QCOMPARE(brightness.count(), 2);
    QCOMPARE(brightness.at(1).at(0).toInt(), 61);
    QCOMPARE(popup.findChild<QLabel *>(QStringLiteral("brightnessValue"))->text(), QStringLiteral("61"));
    QCOMPARE(ratio.count(), 1);
    QCOMPARE(ratio.at(0).at(0).toInt(), 10);
}

void TestAdjustPopups::restoreEmitsBothAtFifty()
{
    QWidget page;
    ImageAdjustSetting popup(&page);
    // One list for both signals records their order relative to each other, which two separate
    // spies could not show.
    QList<QPair<QString, int>> emitted;
    connect(&popup, &ImageAdjustSetting::brightnessValueChanged, this, [&emitted](int value) {
        emitted.append({ QStringLiteral("brightness"), value });
    });
    connect(&popup, &ImageAdjustSetting::ratioValueChanged, this, [&emitted](int value) {
        emitted.append({ QStringLiteral("ratio"), value });
    });
    auto *restore = popup.findChild<QPushButton *>(QStringLiteral("restoreBtn"));
    // The first click must emit both values although nothing was moved before it, so restore
    // cannot rely on the sliders reporting a change.
    restore->click();
    // Moves both sliders away from 50 without adding to the list. The second click must then emit
    // each value exactly once, not once for the slider and again for the button.
    popup.setValues(20, 80);
    restore->click();
    const QList<QPair<QString, int>> expected { { QStringLiteral("brightness"), 50 },
                                                { QStringLiteral("ratio"), 50 },
                                                { QStringLiteral("brightness"), 50 },
                                                { QStringLiteral("ratio"), 50 } };
    QCOMPARE(emitted, expected);
    QCOMPARE(popup.findChild<QSlider *>(QStringLiteral("ratioSlider"))->value(), 50);
    QCOMPARE(popup.findChild<QLabel *>(QStringLiteral("ratioValue"))->text(), QStringLiteral("50"));
}

void TestAdjustPopups::setValuesIsSilent()
{
    QWidget page;
    ImageAdjustSetting popup(&page);
    QSignalSpy brightness(&popup, &ImageAdjustSetting::brightnessValueChanged);
    QSignalSpy ratio(&popup, &ImageAdjustSetting::ratioValueChanged);
    popup.setValues(30, 70);
    // The labels have to follow even though no signal is sent, so blocking the slider signals
    // alone would not be enough if the labels depended on them.
    QCOMPARE(popup.findChild<QLabel *>(QStringLiteral("brightnessValue"))->text(), QStringLiteral("30"));
    QCOMPARE(popup.findChild<QLabel *>(QStringLiteral("ratioValue"))->text(), QStringLiteral("70"));
    QCOMPARE(brightness.count() + ratio.count(), 0);
}

void TestAdjustPopups::pressBesideFrameAsksToClose()
{
    QWidget page;
    page.resize(1000, 700);
    ImageAdjustSetting popup(&page);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QVERIFY(popup.isHidden());
    popup.showDialog(400, 200);
    QVERIFY(popup.isVisible());
    // The popup covers the whole page and the visible frame is placed inside it; this is how it
    // receives presses beside the frame.
    QCOMPARE(popup.geometry(), page.rect());
    QCOMPARE(popup.frame()->pos(), QPoint(400, 200));
    QVERIFY(popup.frame()->height() > 112);
    QSignalSpy spy(&popup, &ImageAdjustSetting::toCloseSetting);
    // The point lies 10 right of and 5 below the frame corner at 400, 200, so it counts as inside
    // and must not ask to close.
    QTest::mouseClick(&popup, Qt::LeftButton, {}, QPoint(410, 205));
    QCOMPARE(spy.count(), 0);
    QTest::mouseClick(&popup, Qt::LeftButton, {}, QPoint(50, 50));
    QCOMPARE(spy.count(), 1);
    popup.moveDialog(10, 20);
    QCOMPARE(popup.frame()->pos(), QPoint(10, 20));
}

void TestAdjustPopups::throttleDuringDrag()
{
    TransparencyWidget popup;
    qint64 now = 0;
    // The lambda reads the local variable by reference, so the test moves time forward by
    // assigning to now.
    popup.setMonotonicClock([&now] { return now; });
    QSignalSpy spy(&popup, &TransparencyWidget::fuseValueChanged);
    // After a rest, one change every 20 ms for a second; the event loop does not run meanwhile, so
    // only the clock decides about immediate emissions.
    now = 200;
    for (int step = 0; step < 50; ++step, now += 20)
        popup.slider()->setValue(step * 2);
    // The changes come 20 ms apart and the limit is 150 ms, so an immediate emission happens at
    // every eighth step: after 200 ms the next is at 360, since 340 is only 140 ms later. Steps 0,
    // 8, 16 and so on to 48 make seven.
    QCOMPARE(spy.count(), 7);
    // The slider value is twice the step, so step 8 reports 16 and step 48 reports 96.
    const QList<int> immediate { 0, 16, 32, 48, 64, 80, 96 };
    for (int i = 0; i < immediate.size(); ++i)
        QCOMPARE(spy.at(i).at(0).toInt(), immediate[i]);
    // Step 49 set 98 too soon after the emission at step 48. The trailing emission delivers it
    // once the event loop runs, so the final value of a drag is not lost.
    QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 8, 3000);
    QCOMPARE(spy.at(7).at(0).toInt(), 98);
    QCOMPARE(popup.valueLabel()->text(), QStringLiteral("98"));
    // Waits longer than the 150 ms interval to prove that the trailing emission does not repeat.
    QTest::qWait(250);
    QCOMPARE(spy.count(), 8);
}

void TestAdjustPopups::setFuseValueWhilePending()
{
    TransparencyWidget popup;
    qint64 now = 0;
    popup.setMonotonicClock([&now] { return now; });
    QSignalSpy spy(&popup, &TransparencyWidget::fuseValueChanged);
    popup.slider()->setValue(10); // within 150 ms of the start: only the trailing emission
    QCOMPARE(spy.count(), 0);
    // Sends nothing itself but leaves the pending emission in place. That emission reads the value
    // when it fires, so it reports 40 and not the 10 that started it.
    popup.setFuseValue(40);
    QCOMPARE(popup.slider()->value(), 40);
    QCOMPARE(spy.count(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 3000);
    QCOMPARE(spy.at(0).at(0).toInt(), 40);
    // Without a pending change setFuseValue starts nothing.
    popup.setFuseValue(70);
    // A wait longer than the interval would let a wrongly started trailing emission show up.
    QTest::qWait(250);
    QCOMPARE(spy.count(), 1);
}

void TestAdjustPopups::singleChangeAfterRestEmitsTwice()
{
    TransparencyWidget popup;
    qint64 now = 0;
    popup.setMonotonicClock([&now] { return now; });
    QSignalSpy spy(&popup, &TransparencyWidget::fuseValueChanged);
    // One millisecond past the interval counted from the start, so the change is reported at once.
    now = 151;
    popup.slider()->setValue(33);
    QCOMPARE(spy.count(), 1);
    // The trailing emission follows even though the value was already sent, so receivers must
    // accept the same value twice.
    QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 2, 3000);
    QCOMPARE(spy.at(1).at(0).toInt(), 33);
}

void TestAdjustPopups::okAndCancelOnlyHide()
{
    TransparencyWidget popup;
    popup.show();
    QSignalSpy spy(&popup, &TransparencyWidget::fuseValueChanged);
    popup.okButton()->click();
    QVERIFY(popup.isHidden());
    popup.show();
    popup.cancelButton()->click();
    QVERIFY(popup.isHidden());
    QCOMPARE(spy.count(), 0);
    // Neither button resets or changes the slider, which keeps its starting value of 50.
    QCOMPARE(popup.slider()->value(), 50);
}

void TestAdjustPopups::scaledSizes_data()
{
    QTest::addColumn<int>("lineHeight");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("sliderHeight");
    QTest::addColumn<int>("buttonSide");
    QTest::addColumn<int>("iconSide");
    QTest::addColumn<int>("headerHeight");
    // Width is 15 and slider height 2 times the line height. The icon is 0.8 times the line
    // height, the button 4 more than the icon and the header 10 more than the button: for 30 this
    // gives 24, 28 and 38.
    QTest::newRow("height 20") << 20 << 300 << 40 << 20 << 16 << 30;
    QTest::newRow("height 30") << 30 << 450 << 60 << 28 << 24 << 38;
}

void TestAdjustPopups::scaledSizes()
{
    QFETCH(int, lineHeight);
    QFETCH(int, width);
    QFETCH(int, sliderHeight);
    QFETCH(int, buttonSide);
    QFETCH(int, iconSide);
    QFETCH(int, headerHeight);
    const QFont font = fontWithLineHeight(lineHeight);
    // Confirms that the font really has the requested height; otherwise the sizes below would fail
    // for a reason outside the popup.
    QCOMPARE(QFontMetrics(font).height(), lineHeight);
    TransparencyWidget popup;
    popup.setNewFont(font);
    QCOMPARE(popup.width(), width);
    QCOMPARE(popup.slider()->height(), sliderHeight);
    QCOMPARE(popup.okButton()->size(), QSize(buttonSide, buttonSide));
    QCOMPARE(popup.cancelButton()->size(), QSize(buttonSide, buttonSide));
    QCOMPARE(popup.okButton()->iconSize(), QSize(iconSide, iconSide));
    QCOMPARE(popup.header()->height(), headerHeight);
    // For line height 20 this is 30 + 40 + 20 = 90, for 30 it is 38 + 60 + 20 = 118.
    QCOMPARE(popup.height(), headerHeight + sliderHeight + 20);
    QVERIFY(popup.slider()->styleSheet().contains(QStringLiteral("height:%1px").arg(lineHeight)));
}

QTEST_MAIN(TestAdjustPopups)
#include "tst_adjustpopups.moc"
