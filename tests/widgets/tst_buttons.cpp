/*
 * Sets up the custom buttons, labels and switches without showing them and checks what they
 * compute and paint. Sizes and metrics come from their getters, colours from pixels of a grabbed
 * image, and notifications from signal spies. Within a test the order of the calls matters,
 * because later checks build on the checked, enabled or sort state left by earlier ones.
 */
#include "widgets/autowidthbtn.h"
#include "widgets/labels.h"
#include "widgets/radiosvgbutton.h"
#include "widgets/svgbuttons.h"
#include "widgets/switches.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// grab() renders the widget even though it is not shown. The middle is worked out from the image's
// own size, which exceeds the widget's on a scaled display.
QColor centrePixel(QWidget *widget)
{
    const QImage image = widget->grab().toImage();
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

} // namespace

class TestButtons final : public QObject {
    Q_OBJECT
private slots:
    void autoWidthSizing();
    void radioMarkSide_data();
    void radioMarkSide();
    void svgIconStates();
    void titleWidgetSizes();
    void labelMetrics();
    void toggleColoursAndStart();
    void sliderClickAndEmptyRange();
    void sortSwitchCycles();
};

void TestButtons::autoWidthSizing()
{
    AutoWidthBtn button;
    QSignalSpy heights(&button, &AutoWidthBtn::btnHeightChanged);
    button.setBtnText(QString());
    QCOMPARE(button.size(), QSize(4, 0));
    // The extras are added to real text only: with an empty text the size stays at 4 x 0.
    button.setExtraWidth(70);
    button.setExtraHeight(10);
    QCOMPARE(button.size(), QSize(4, 0));
    button.setBtnText(QStringLiteral("确定"));
    const QRect bounds = button.fontMetrics().boundingRect(QStringLiteral("确定"));
    QCOMPARE(button.size(), QSize(bounds.width() + 70, bounds.height() + 10));
    // Four setters ran, but the signal came just twice: changing the extras left the height at 0
    // and must not emit.
    QCOMPARE(heights.count(), 2);
    QCOMPARE(heights.last().at(0).toInt(), button.height());
}

void TestButtons::radioMarkSide_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("side");
    QTest::newRow("30") << 30 << 14;
    QTest::newRow("31") << 31 << 14;
    QTest::newRow("40") << 40 << 23;
}

void TestButtons::radioMarkSide()
{
    QFETCH(int, height);
    QFETCH(int, side);
    RadioSvgButton button;
    QVERIFY(button.isCheckable());
    button.setFixedHeight(height);
    QCOMPARE(button.markSide(), side);
}

void TestButtons::svgIconStates()
{
    const QColor white(255, 255, 255);
    SvgPushButton push;
    push.setFixedSize(40, 40);
    // A plain black background without a border leaves the icon as the only source of colour at
    // the centre.
    push.setStyleSheet(QStringLiteral("QPushButton{border:none;background:black;}"));
    push.setCheckable(true);
    push.setIconName(QStringLiteral(":/base/ic_app_close"), 4);
    QCOMPARE(centrePixel(&push), white);
    push.setChecked(true);
    QCOMPARE(centrePixel(&push), QColor(255, 107, 0));
    // The button is still checked, so this also shows that the disabled grey wins over the checked
    // orange.
    push.setEnabled(false);
    QCOMPARE(centrePixel(&push), QColor(153, 153, 153));

    // A name with a "_check" resource uses it; renaming to one without keeps it.
    SvgPushButton radio;
    radio.setFixedSize(40, 40);
    radio.setStyleSheet(QStringLiteral("QPushButton{border:none;background:black;}"));
    radio.setCheckable(true);
    radio.setChecked(true);
    radio.setIconName(QStringLiteral(":/base/ic_radio"), 4);
    const QColor checkedCentre = centrePixel(&radio);
    QCOMPARE(checkedCentre, QColor(255, 107, 0)); // the filled dot of the checked mark
    radio.setIconName(QStringLiteral(":/base/ic_app_close"), 4);
    QCOMPARE(centrePixel(&radio), checkedCentre);

    SvgToolButton tool;
    tool.setFixedSize(40, 40);
    tool.setStyleSheet(QStringLiteral("QToolButton{border:none;background:black;}"));
    tool.setCheckable(true);
    tool.setIconName(QStringLiteral(":/base/ic_app_close"), 4, 3);
    tool.setChecked(true);
    QCOMPARE(centrePixel(&tool), QColor(Qt::black)); // checked without a checked icon: no icon
    // Still checked, yet the icon is back: the disabled state does not use the missing checked
    // icon. With 3 as the last argument of setIconName() it keeps its white.
    tool.setEnabled(false);
    const QImage keep = tool.grab().toImage();
    QCOMPARE(keep.pixelColor(20, 20), white);
    // With 0 as the last argument the disabled icon turns grey.
    tool.setIconName(QStringLiteral(":/base/ic_app_close"), 4, 0);
    QCOMPARE(centrePixel(&tool), QColor(153, 153, 153));
}

void TestButtons::titleWidgetSizes()
{
    BaseTitleWidget title;
    QCOMPARE(title.objectName(), QStringLiteral("BaseTitleWidget"));
    QFont pointFont = title.font();
    // Fixes the size in points, so that the result does not hang on the platform's default font.
    pointFont.setPointSize(10);
    title.setFont(pointFont);
    title.setTitle(QStringLiteral("测温"), QIcon());
    QCOMPARE(title.iconSize(), 20);
    QCOMPARE(title.height(), 40);

    QFont pixelFont = title.font();
    // A QFont holds either a point size or a pixel size; setting this one makes pointSize() return
    // -1, so the widget has to cope with both kinds.
    pixelFont.setPixelSize(24);
    title.setTitleFont(pixelFont);
    QCOMPARE(title.iconSize(), 24);
    QCOMPARE(title.barHeight(), 34);
    QCOMPARE(title.backgroundWidth(), 262);
    // The height is the icon side plus 20 in both cases: 20 + 20 = 40 before, 24 + 20 = 44 here.
    QCOMPARE(title.height(), 44);
}

void TestButtons::labelMetrics()
{
    DpiLabel label;
    label.setText(QStringLiteral("12:23:22"));
    label.adjustSizeToText();
    const QRect bounds = label.fontMetrics().boundingRect(QStringLiteral("12:23:22"));
    QCOMPARE(label.minimumSize(), QSize(bounds.width() + 3, bounds.height() + 10));

    const auto at20 = TempMeasureToolNameLabel::tagMetrics(20);
    QCOMPARE(QVector<int>({ at20.triangleWidth, at20.triangleHeight, at20.gap }), QVector<int>({ 8, 7, 6 }));
    const auto at30 = TempMeasureToolNameLabel::tagMetrics(30);
    // Both cases fit 0.4, 0.35 and 0.3 of the argument with the fraction dropped: 0.35 * 30 = 10.5
    // gives 10.
    QCOMPARE(QVector<int>({ at30.triangleWidth, at30.triangleHeight, at30.gap }), QVector<int>({ 12, 10, 9 }));
}

void TestButtons::toggleColoursAndStart()
{
    Toggle toggle;
    QCOMPARE(toggle.size(), QSize(54, 32));
    QCOMPARE(toggle.trackColor(), QColor(244, 243, 244));
    QCOMPARE(toggle.thumbColor(), QColor(255, 107, 0));
    toggle.setEnabled(false);
    QCOMPARE(toggle.trackColor(), QColor(71, 72, 74));
    QCOMPARE(toggle.thumbColor(), QColor(153, 153, 153));
    toggle.setChecked(true);
    // When disabled, the track looks the same checked or not; the thumb alone shows the state,
    // white for checked and grey for unchecked.
    QCOMPARE(toggle.trackColor(), QColor(71, 72, 74));
    QCOMPARE(toggle.thumbColor(), QColor(Qt::white));

    // Preset before the machine runs: the thumb starts on the right without animating.
    Toggle preset;
    preset.setToggleChecked(true);
    // Lets queued events run, so that the start of the state machine is handled before the offset
    // is read.
    QCoreApplication::processEvents();
    QCOMPARE(preset.offset(), 1.0);
    QVERIFY(preset.isChecked());
    // A later click animates back to the left.
    preset.click();
    // The animation needs a running event loop, which QTRY_COMPARE provides while it waits for the
    // end value.
    QTRY_COMPARE(preset.offset(), 0.0);
}

void TestButtons::sliderClickAndEmptyRange()
{
    Slider slider(Qt::Horizontal);
    slider.setRange(0, 100);
    slider.resize(200, 24);
    // A press jumps straight to the clicked position: 50 of 200 pixels on a range of 100 gives 25.
    QTest::mousePress(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(50, 12));
    QCOMPARE(slider.value(), 25);
    QTest::mouseRelease(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(50, 12));

    slider.setDpiScale(1.5f);
    QCOMPARE(slider.handleDiameter(), 18);
    QCOMPARE(slider.grooveHeight(), 9);

    // Minimum and maximum are equal, so a position worked out as a share of the range would divide
    // by zero. The handle must rest at the left end, and painting must still work.
    slider.setRange(5, 5);
    QCOMPARE(slider.filledWidth(), 0);
    QCOMPARE(slider.handleRect().x(), 2);
    QVERIFY(!slider.grab().isNull());
}

void TestButtons::sortSwitchCycles()
{
    SortTypeSwitch header;
    header.setObjectName(QStringLiteral("maxColumn"));
    QSignalSpy spy(&header, &SortTypeSwitch::orderSwitchTypeChanged);
    for (int i = 0; i < 3; ++i)
        header.click();
    QCOMPARE(spy.count(), 3);
    // Three clicks go once round the cycle, from the initial 0 through 1 and 2 back to 0.
    const int expected[3] = { 1, 2, 0 };
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(spy.at(i).at(0).toString(), QStringLiteral("maxColumn"));
        QCOMPARE(spy.at(i).at(1).toInt(), expected[i]);
    }
    // Setting the type from code must not emit, but the next click goes on from it: 2 is followed
    // by 0.
    header.setOrderSwitchType(2);
    QCOMPARE(spy.count(), 3);
    header.click();
    QCOMPARE(spy.last().at(1).toInt(), 0);
}

// Widgets need a full QApplication, which this macro creates.
QTEST_MAIN(TestButtons)
#include "tst_buttons.moc"
