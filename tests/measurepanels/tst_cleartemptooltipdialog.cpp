/*
 * Checks two modal confirmation popups, one for deleting and one for saving or reading a preset,
 * by the number their exec returns. Since exec blocks, a helper queues the key presses or clicks
 * first, and they run inside the popup's own event loop. Each popup covers the main window and
 * shows a smaller panel, so a press beside the panel reaches the popup and ends it. A fresh,
 * active main window is made for each test, because the key tests depend on keyboard focus.
 */
#include "analysis/panelfont.h"
#include "measurepanels/cleartemptooltipdialog.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

// Runs exec while the steps act on the popup from inside its own loop; a popup that does not end
// within a few seconds is closed so that a failing test cannot hang.
template<typename Popup> int runPopup(Popup &popup, std::function<void()> steps)
{
    // A delay of 0 runs the steps as soon as exec starts its loop. With the popup as context
    // object, both timers are dropped if it is destroyed, so the captured reference cannot dangle.
    QTimer::singleShot(0, &popup, std::move(steps));
    QTimer::singleShot(5000, &popup, [&popup] { popup.close(); });
    return popup.exec();
}

// Sends each key to the widget that has focus at that moment. A failed check in here leaves only
// this function, and the caller continues.
void pressKeys(const QList<int> &keys)
{
    for (int key : keys) {
        // Looked up anew for each key, since an arrow key moves the focus to the other button.
        QWidget *focused = QApplication::focusWidget();
        QVERIFY(focused);
        QTest::keyClick(focused, Qt::Key(key));
    }
}

} // namespace

class TestConfirmationPopups final : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void keys_data();
    void keys();
    void clicks_data();
    void clicks();
    void pressOutside();
    void pressInsideIgnored();
    void panelSizes_data();
    void panelSizes();
    void presetLabel();

private:
    QMainWindow *m_window = nullptr;
};

void TestConfirmationPopups::init()
{
    m_window = new QMainWindow;
    m_window->resize(1000, 700);
    m_window->show();
    // Without an active window there would be no focus widget for the key presses.
    QApplication::setActiveWindow(m_window);
    QVERIFY(QTest::qWaitForWindowActive(m_window));
}

void TestConfirmationPopups::cleanup()
{
    // QtTest runs this after each data row, also when the test failed, so no window is left to
    // take the focus from the next one.
    delete m_window;
    m_window = nullptr;
}

void TestConfirmationPopups::keys_data()
{
    QTest::addColumn<bool>("preset");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("expected");
    // The focus starts on the right-hand button, which answers 0, so a hasty Return deletes
    // nothing.
    QTest::newRow("delete: Return answers no") << false << QList<int> { Qt::Key_Return } << 0;
    QTest::newRow("delete: Left then Return answers yes") << false << QList<int> { Qt::Key_Left, Qt::Key_Return } << 1;
    // The first four keys neither close the popup nor move the focus; Enter on the keypad is not
    // treated as Return. Right then moves from the right-hand button to the left one, just as Left
    // does, so the result is 1.
    QTest::newRow("delete: other keys do nothing")
        << false
        << QList<int> { Qt::Key_Escape, Qt::Key_Space, Qt::Key_Tab, Qt::Key_Enter, Qt::Key_Right, Qt::Key_Return } << 1;
    QTest::newRow("preset: Return reads") << true << QList<int> { Qt::Key_Return } << 0;
    QTest::newRow("preset: Right then Return saves") << true << QList<int> { Qt::Key_Right, Qt::Key_Return } << 1;
    // Two presses of Left return to the starting button, and Escape does not close the popup, so
    // Return still answers 0.
    QTest::newRow("preset: Left twice back to read")
        << true << QList<int> { Qt::Key_Left, Qt::Key_Left, Qt::Key_Escape, Qt::Key_Return } << 0;
}

void TestConfirmationPopups::keys()
{
    QFETCH(bool, preset);
    QFETCH(QList<int>, keys);
    QFETCH(int, expected);
    // A value neither popup returns in these tests, so a result that was never assigned cannot
    // pass for an answer.
    int result = -2;
    bool stillOpenAfterArrows = false;
    const auto steps = [&keys, &stillOpenAfterArrows](QWidget *popup) {
        // Everything but the last key must leave the popup open; only the final Return may end it.
        // For a row with one key this part is empty.
        pressKeys(keys.mid(0, keys.size() - 1));
        stillOpenAfterArrows = popup->isVisible();
        pressKeys({ keys.last() });
    };
    if (preset) {
        PresetTipDialog popup(1, m_window);
        result = runPopup(popup, [&] { steps(&popup); });
    } else {
        ClearTempToolTipDialog popup(m_window);
        result = runPopup(popup, [&] { steps(&popup); });
    }
    QVERIFY(stillOpenAfterArrows);
    QCOMPARE(result, expected);
}

void TestConfirmationPopups::clicks_data()
{
    QTest::addColumn<bool>("preset");
    QTest::addColumn<bool>("left");
    QTest::addColumn<int>("expected");
    // The left button answers 1 and the right one 0 in both popups.
    QTest::newRow("是") << false << true << 1;
    QTest::newRow("否") << false << false << 0;
    QTest::newRow("保存") << true << true << 1;
    QTest::newRow("读取") << true << false << 0;
}

void TestConfirmationPopups::clicks()
{
    QFETCH(bool, preset);
    QFETCH(bool, left);
    QFETCH(int, expected);
    int result = -2;
    if (preset) {
        PresetTipDialog popup(2, m_window);
        QPushButton *button = left ? popup.saveButton() : popup.readButton();
        result = runPopup(popup, [button] { QTest::mouseClick(button, Qt::LeftButton); });
        QVERIFY(popup.isHidden());
    } else {
        ClearTempToolTipDialog popup(m_window);
        QPushButton *button = left ? popup.okButton() : popup.cancelButton();
        result = runPopup(popup, [button] { QTest::mouseClick(button, Qt::LeftButton); });
        QVERIFY(popup.isHidden());
    }
    QCOMPARE(result, expected);
}

void TestConfirmationPopups::pressOutside()
{
    {
        ClearTempToolTipDialog popup(m_window);
        // The popup has the size of the whole window, so the press at 5, 5 hits it but misses the
        // panel.
        QCOMPARE(popup.geometry(), m_window->rect());
        // For the delete popup a press outside is the same as answering no.
        QCOMPARE(runPopup(popup, [&popup] { QTest::mouseClick(&popup, Qt::LeftButton, {}, QPoint(5, 5)); }), 0);
    }
    PresetTipDialog popup(1, m_window);
    // Here 0 already means read, so leaving without a choice needs its own result, -1.
    QCOMPARE(runPopup(popup, [&popup] { QTest::mouseClick(&popup, Qt::LeftButton, {}, QPoint(5, 5)); }), -1);
}

void TestConfirmationPopups::pressInsideIgnored()
{
    PresetTipDialog popup(1, m_window);
    bool openAfterPress = false;
    const int result = runPopup(popup, [&] {
        const QPoint inside = popup.panel()->geometry().topLeft() + QPoint(3, 3);
        // The click is sent to the popup itself, not to the panel, so the popup has to judge by
        // the position.
        QTest::mouseClick(&popup, Qt::LeftButton, {}, inside);
        openAfterPress = popup.isVisible();
        // Ends the popup in the regular way; the result 1 then shows that the earlier press had
        // not set an answer.
        QTest::mouseClick(popup.saveButton(), Qt::LeftButton);
    });
    QVERIFY(openAfterPress);
    QCOMPARE(result, 1);
}

void TestConfirmationPopups::panelSizes_data()
{
    QTest::addColumn<int>("lineHeight");
    QTest::addColumn<QSize>("deletePanel");
    QTest::addColumn<QSize>("presetPanel");
    // Both panels are 3 times the line height plus 30 high. The preset panel is 10 times the line
    // height plus 100 wide, and the delete panel 0.81 of that: 300 gives 243 and 400 gives 324.
    QTest::newRow("20") << 20 << QSize(243, 90) << QSize(300, 90);
    QTest::newRow("30") << 30 << QSize(324, 120) << QSize(400, 120);
}

void TestConfirmationPopups::panelSizes()
{
    QFETCH(int, lineHeight);
    QFETCH(QSize, deletePanel);
    QFETCH(QSize, presetPanel);
    // Set before the popups are built, as they take the font from their parent window; the next
    // check confirms that it arrived.
    m_window->setFont(fontWithLineHeight(lineHeight));
    ClearTempToolTipDialog clear(m_window);
    QCOMPARE(clear.fontMetrics().height(), lineHeight);
    QCOMPARE(clear.panel()->size(), deletePanel);
    PresetTipDialog preset(1, m_window);
    QCOMPARE(preset.panel()->size(), presetPanel);
    QCOMPARE(preset.buttonRow()->height(), lineHeight + 10);
}

void TestConfirmationPopups::presetLabel()
{
    PresetTipDialog popup(2, m_window);
    // The number given to the constructor is appended to the text.
    QCOMPARE(popup.label()->text(), QStringLiteral("保存或者读取预设2"));
}

QTEST_MAIN(TestConfirmationPopups)
#include "tst_cleartemptooltipdialog.moc"
