/*
 * Checks how a window with its own title bar decides what lies under the cursor, and what follows
 * from that. The first tests call the windowhit functions with plain rectangles: resizeCode()
 * finds the resize bands, hitTest() combines them with the system's answer and the title bar, and
 * others compute geometry for dragging, maximising and restoring. The rest show real windows,
 * probe points on them or send mouse events and state changes, and wait with QTRY macros where the
 * result may come later.
 */
#include "widgets/nativewindowtemplate.h"
#include "widgets/windowhittest.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

using windowhit::HitCode;

Q_DECLARE_METATYPE(windowhit::HitCode)

namespace {

// The default limits leave both axes free to resize. maximised and resizeable keep their initial
// values here; a test that needs others sets them afterwards.
windowhit::FrameGeometry frame(QRect window, QSize minimum = QSize(0, 0), QSize maximum = QSize(5000, 5000))
{
    windowhit::FrameGeometry f;
    f.window = window;
    f.minimumSize = minimum;
    f.maximumSize = maximum;
    return f;
}

// A 300 x 200 dialog at (100, 100) whose top 30 pixels are its title bar.
class TitledDialog final : public NativeWindowTemplate<QDialog> {
public:
    // The title bar has no layout, so it stays 300 x 30 whatever size the dialog takes, maximised
    // included. The mouse tests press it at (150, 15), its centre.
    TitledDialog()
    {
        auto *titleBar = new QWidget(this);
        titleBar->setGeometry(0, 0, 300, 30);
        setTitleBar(titleBar, FramelessWindowAgent::LabelsAsCaption::Yes);
        setGeometry(100, 100, 300, 200);
    }
};

} // namespace

class TestWindowHitTest final : public QObject {
    Q_OBJECT
private slots:
    void resizeBands_data();
    void resizeBands();
    void maximisedAndCaption();
    void resizedGeometryKeepsOppositeEdge();
    void maximiseAndRestoreGeometry();
    void dialogTitleBar();
    void captionAreaRules();
    void manualMoveFallback();
    void doubleClickOnTheTitleBarMaximises();
    void maximiseStaysInAvailableArea();
};

// The cursor points probe a 5 pixel band: on the left x = 100 is in and 105 is out. An axis whose
// minimum equals its maximum has no band.
void TestWindowHitTest::resizeBands_data()
{
    QTest::addColumn<QRect>("window");
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<QSize>("maximum");
    QTest::addColumn<QPoint>("cursor");
    QTest::addColumn<HitCode>("expected");

    // QRect::right() is 399, the last pixel inside, so the rows expect a hit at 399 and none at
    // 400.
    const QRect w(100, 100, 300, 200); // right edge x = 400, bottom y = 300
    const QSize free(0, 0);
    const QSize big(5000, 5000);
    QTest::newRow("left pixel") << w << free << big << QPoint(100, 200) << HitCode::Left;
    QTest::newRow("left + 5 is inside") << w << free << big << QPoint(105, 200) << HitCode::Nowhere;
    QTest::newRow("right last pixel") << w << free << big << QPoint(399, 200) << HitCode::Right;
    QTest::newRow("right edge itself is outside") << w << free << big << QPoint(400, 200) << HitCode::Nowhere;
    QTest::newRow("top") << w << free << big << QPoint(200, 104) << HitCode::Top;
    QTest::newRow("bottom") << w << free << big << QPoint(200, 295) << HitCode::Bottom;
    QTest::newRow("top-left corner") << w << free << big << QPoint(104, 104) << HitCode::TopLeft;
    QTest::newRow("top-right corner") << w << free << big << QPoint(396, 100) << HitCode::TopRight;
    QTest::newRow("bottom-left corner") << w << free << big << QPoint(100, 299) << HitCode::BottomLeft;
    QTest::newRow("bottom-right corner") << w << free << big << QPoint(399, 299) << HitCode::BottomRight;
    QTest::newRow("fixed size: no band") << w << QSize(300, 200) << QSize(300, 200) << QPoint(100, 100)
                                         << HitCode::Nowhere;
    QTest::newRow("fixed width: no side band")
        << w << QSize(300, 0) << QSize(300, 5000) << QPoint(100, 200) << HitCode::Nowhere;
    // With the width fixed, a corner keeps just its vertical part: (100, 100) is Top and (399,
    // 299) is Bottom.
    QTest::newRow("fixed width: top band")
        << w << QSize(300, 0) << QSize(300, 5000) << QPoint(100, 100) << HitCode::Top;
    QTest::newRow("fixed width: bottom band")
        << w << QSize(300, 0) << QSize(300, 5000) << QPoint(399, 299) << HitCode::Bottom;
    // In an 8 pixel window (4, 4) is within the bands of both opposite edges. One axis is fixed
    // per row to show a single tie: right beats left, and top beats bottom.
    const QRect narrow(0, 0, 8, 8);
    QTest::newRow("narrow: right wins") << narrow << QSize(0, 100) << QSize(5000, 100) << QPoint(4, 4)
                                        << HitCode::Right;
    QTest::newRow("narrow: top wins") << narrow << QSize(100, 0) << QSize(100, 5000) << QPoint(4, 4) << HitCode::Top;
}

void TestWindowHitTest::resizeBands()
{
    QFETCH(QRect, window);
    QFETCH(QSize, minimum);
    QFETCH(QSize, maximum);
    QFETCH(QPoint, cursor);
    QFETCH(HitCode, expected);
    const auto f = frame(window, minimum, maximum);
    QCOMPARE(windowhit::resizeCode(f, cursor), expected);
    // The full decision agrees when the system says client and there is no title bar.
    QCOMPARE(windowhit::hitTest(f, cursor, HitCode::Client, windowhit::TitleBarHit::Outside),
             expected == HitCode::Nowhere ? HitCode::Client : expected);
}

void TestWindowHitTest::maximisedAndCaption()
{
    auto f = frame(QRect(0, 0, 300, 200));
    f.maximised = true;
    QCOMPARE(windowhit::resizeCode(f, QPoint(0, 0)), HitCode::Nowhere);
    // While maximised, even the system's own Left becomes Nowhere, and (50, 2), where the top band
    // would be, is Caption. The same point gives Top at the end of the test, once the window is
    // normal and resizeable.
    QCOMPARE(windowhit::hitTest(f, QPoint(0, 100), HitCode::Left, windowhit::TitleBarHit::Outside), HitCode::Nowhere);
    QCOMPARE(windowhit::hitTest(f, QPoint(50, 2), HitCode::Client, windowhit::TitleBarHit::Caption), HitCode::Caption);

    f.maximised = false;
    f.resizeable = false;
    QCOMPARE(windowhit::resizeCode(f, QPoint(0, 0)), HitCode::Nowhere);
    // A control in the title bar gets the system's answer; the resize band beats the caption.
    QCOMPARE(windowhit::hitTest(f, QPoint(50, 10), HitCode::Client, windowhit::TitleBarHit::Control), HitCode::Client);
    f.resizeable = true;
    QCOMPARE(windowhit::hitTest(f, QPoint(50, 2), HitCode::Client, windowhit::TitleBarHit::Caption), HitCode::Top);
}

void TestWindowHitTest::resizedGeometryKeepsOppositeEdge()
{
    const QRect start(100, 100, 300, 200);
    const QSize minimum(250, 150);
    const QSize maximum(400, 260);
    QCOMPARE(windowhit::resizedGeometry(start, Qt::LeftEdge, QPoint(-20, 0), minimum, maximum),
             QRect(80, 100, 320, 200));
    // Clamped to the minimum width; the right edge stays put.
    QCOMPARE(windowhit::resizedGeometry(start, Qt::LeftEdge, QPoint(100, 0), minimum, maximum),
             QRect(150, 100, 250, 200));
    // 300 + 500 and 200 + 500 are cut to the maximum 400 x 260, with the top left corner fixed.
    // For the top edge below, -30 moves y to 70 and raises the height to 230, so the bottom stays
    // at 300.
    QCOMPARE(windowhit::resizedGeometry(start, Qt::BottomEdge | Qt::RightEdge, QPoint(500, 500), minimum, maximum),
             QRect(100, 100, 400, 260));
    QCOMPARE(windowhit::resizedGeometry(start, Qt::TopEdge, QPoint(0, -30), minimum, maximum),
             QRect(100, 70, 300, 230));
}

void TestWindowHitTest::maximiseAndRestoreGeometry()
{
    const QRect area(0, 0, 1920, 1040);
    // A frame that hangs over the area's edges is cut back to it, while a window inside it is
    // returned unchanged.
    QCOMPARE(windowhit::clampToArea(QRect(-8, -8, 1936, 1096), area), area);
    QCOMPARE(windowhit::clampToArea(QRect(10, 10, 100, 100), area), QRect(10, 10, 100, 100));
    // Returns a position, not a rectangle: a y of -40 is raised to the area's top, 0, and x is
    // left alone.
    QCOMPARE(windowhit::keepTitleOnScreen(QRect(50, -40, 300, 200), QRect(0, 0, 1920, 1040)), QPoint(50, 0));
    QCOMPARE(windowhit::keepTitleOnScreen(QRect(50, 40, 300, 200), QRect(0, 0, 1920, 1040)), QPoint(50, 40));
}

void TestWindowHitTest::dialogTitleBar()
{
    NativeWindowTemplate<QDialog> dialog;
    auto *titleBar = new QWidget(&dialog);
    auto *row = new QHBoxLayout(titleBar);
    row->setContentsMargins(0, 0, 0, 0);
    auto *label = new QLabel(QStringLiteral("Title"), titleBar);
    auto *button = new QPushButton(QStringLiteral("X"), titleBar);
    row->addWidget(label);
    row->addStretch(1);
    row->addWidget(button);
    titleBar->setGeometry(0, 0, 300, 30);
    dialog.resize(300, 200);
    dialog.setTitleBar(titleBar, FramelessWindowAgent::LabelsAsCaption::Yes);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    const auto centreOf = [](QWidget *w) { return w->mapToGlobal(w->rect().center()); };
    // With LabelsAsCaption the label counts as caption like the bare stretch at x = 200, while the
    // button stays Client so that it can be clicked.
    QCOMPARE(dialog.hitTest(centreOf(label)), HitCode::Caption);
    QCOMPARE(dialog.hitTest(centreOf(button)), HitCode::Client);
    QCOMPARE(dialog.hitTest(titleBar->mapToGlobal(QPoint(200, 15))), HitCode::Caption);
    QCOMPARE(dialog.hitTest(dialog.mapToGlobal(QPoint(150, 100))), HitCode::Client);
    QCOMPARE(dialog.hitTest(dialog.mapToGlobal(QPoint(0, 100))), HitCode::Left);

    // A destroyed title bar is no caption any more; the edges still resize.
    delete titleBar;
    // Deleting the bar also deleted its label and button. (150, 15) is now ordinary client area,
    // and (299, 199) is the last pixel of the 300 x 200 dialog, so still a corner.
    QCOMPARE(dialog.hitTest(dialog.mapToGlobal(QPoint(150, 15))), HitCode::Client);
    QCOMPARE(dialog.hitTest(dialog.mapToGlobal(QPoint(299, 199))), HitCode::BottomRight);
}

void TestWindowHitTest::captionAreaRules()
{
    QWidget titleBar;
    titleBar.setGeometry(0, 0, 300, 30);
    auto *group = new QWidget(&titleBar); // a container such as the navigation or login area
    group->setGeometry(100, 0, 100, 30);
    auto *button = new QPushButton(QStringLiteral("X"), group);
    button->setGeometry(0, 0, 30, 30);
    titleBar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&titleBar));

    // The group covers x = 100 to 199 and its button 100 to 129, so 170 is bare group background
    // and 110 is on the button.
    const QPoint groupBackground = titleBar.mapToGlobal(QPoint(170, 15));
    const QPoint onButton = titleBar.mapToGlobal(QPoint(110, 15));
    using windowhit::CaptionArea;
    using windowhit::TitleBarHit;
    // The list of widgets passed in is empty. Under ListedWidgets the unlisted group therefore
    // counts as a control; under AllButButtons the same point is caption, and the button is still
    // a control.
    QCOMPARE(windowhit::probeTitleBar(&titleBar, {}, groupBackground, CaptionArea::ListedWidgets),
             TitleBarHit::Control);
    QCOMPARE(windowhit::probeTitleBar(&titleBar, {}, groupBackground, CaptionArea::AllButButtons),
             TitleBarHit::Caption);
    QCOMPARE(windowhit::probeTitleBar(&titleBar, {}, onButton, CaptionArea::AllButButtons), TitleBarHit::Control);
    QCOMPARE(windowhit::probeTitleBar(&titleBar, {}, titleBar.mapToGlobal(QPoint(400, 15)), CaptionArea::AllButButtons),
             TitleBarHit::Outside);
}

void TestWindowHitTest::manualMoveFallback()
{
    // The offscreen platform refuses system moves, so the manual fallback has to move the window.
    TitledDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QWindow *window = dialog.windowHandle();
    QVERIFY(window);
    const QPoint start = dialog.pos();
    // The events go to the QWindow, so they arrive as window input and are not aimed at a chosen
    // widget. Coordinates are window-local: (170, 25) is 20 right and 10 down from the press.
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, QPoint(150, 15));
    QTest::mouseMove(window, QPoint(170, 25));
    QTRY_COMPARE(dialog.pos(), start + QPoint(20, 10));
    // The window moved under the cursor, so the same screen point is the press point again.
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, QPoint(150, 15));
    QCOMPARE(dialog.pos(), start + QPoint(20, 10));

    // Dragging the right edge resizes by hand.
    const QSize before = dialog.size();
    // x = 298 is in the right band of the 300 pixel wide dialog, and y = 100 is well below the
    // title bar. The left edge stays put, so unlike in the move above the local release point is
    // still 318.
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, QPoint(298, 100));
    QTest::mouseMove(window, QPoint(318, 100));
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, QPoint(318, 100));
    QTRY_COMPARE(dialog.size(), before + QSize(20, 0));
}

// A press on the title bar hands the pointer to the window system only once it drags, so a jitter
// moves nothing and the second click of a double-click reaches the window.
void TestWindowHitTest::doubleClickOnTheTitleBarMaximises()
{
    TitledDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QWindow *window = dialog.windowHandle();
    const QPoint start = dialog.pos();
    // One pixel each way counts as jitter, not as a drag, so the position must not change.
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, QPoint(150, 15));
    QTest::mouseMove(window, QPoint(151, 16));
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, QPoint(151, 16));
    QCOMPARE(dialog.pos(), start);

    QTest::mouseDClick(window, Qt::LeftButton, Qt::NoModifier, QPoint(150, 15));
    QTRY_VERIFY(dialog.isMaximized());
    // The same point still hits the bar, which kept its 300 x 30 size; a second double-click
    // restores the window.
    QTest::mouseDClick(window, Qt::LeftButton, Qt::NoModifier, QPoint(150, 15));
    QTRY_VERIFY(!dialog.isMaximized());
}

void TestWindowHitTest::maximiseStaysInAvailableArea()
{
    NativeWindowTemplate<QDialog> dialog;
    dialog.setGeometry(50, 50, 300, 200);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QRect area = dialog.screen()->availableGeometry();
    dialog.showMaximized();
    QTRY_VERIFY(dialog.isMaximized());
    QTRY_VERIFY(area.contains(dialog.frameGeometry()));
    // A maximised window has no resize band.
    QCOMPARE(dialog.hitTest(dialog.frameGeometry().topLeft()), HitCode::Client);

    dialog.showNormal();
    // Starts 40 pixels above the available area, so restoring this exact position would put the
    // window's top out of reach. After maximising and restoring, the frame's top must be at or
    // below the area's top.
    dialog.move(50, area.top() - 40);
    dialog.setWindowState(Qt::WindowMaximized);
    dialog.setWindowState(Qt::WindowNoState);
    QTRY_VERIFY(dialog.frameGeometry().top() >= area.top());
}

QTEST_MAIN(TestWindowHitTest)
#include "tst_windowhittest.moc"
