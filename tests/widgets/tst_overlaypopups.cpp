/*
 * Exercises the popups that cover a page widget: a yes/no question, a PDF template choice and a
 * date and time dialog. init() shows a fresh active page for a test row and cleanup() deletes it.
 * Behaviour tests hand their steps to runPopup(), which queues them and enters the popup's exec();
 * the steps press keys and buttons from inside that loop, and exec()'s return value is compared
 * with the expected answer. Size and layout checks need no loop and compare geometry with formulas
 * based on the font height.
 */
#include "analysis/panelfont.h"
#include "widgets/autowidthbtn.h"
#include "widgets/datetimepicker.h"
#include "widgets/pdftemplateselectdialog.h"
#include "widgets/twochoicedialog.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

// Runs the popup's exec while the steps act on it from inside its local loop; a popup that does not
// end within a few seconds is closed so that a failing test cannot hang.
template<typename Popup> int runPopup(Popup &popup, std::function<void()> steps)
{
    // Queued before exec() because exec() blocks: the zero timer fires once the popup's own loop
    // runs. The steps may capture the caller's locals by reference, since exec() returns before
    // those go out of scope.
    QTimer::singleShot(0, &popup, std::move(steps));
    QTimer::singleShot(5000, &popup, [&popup] { popup.close(); });
    return popup.exec();
}

// Sends the key to whichever widget holds the focus, so a row of keys follows the popup's own
// focus moves. A failed QVERIFY returns from this helper, not from the step that called it.
void pressKey(Qt::Key key)
{
    QWidget *focused = QApplication::focusWidget();
    QVERIFY(focused);
    QTest::keyClick(focused, key);
}

} // namespace

class TestOverlayPopups final : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void twoChoiceKeys_data();
    void twoChoiceKeys();
    void twoChoicePresses();
    void twoChoiceSizes();
    void templateChoice_data();
    void templateChoice();
    void templateSizes();
    void templateButtonLayout();
    void dateTimeDialog();
    void dateTimeDialogHoldsItsPanel_data();
    void dateTimeDialogHoldsItsPanel();

private:
    QWidget *m_page = nullptr;
};

void TestOverlayPopups::init()
{
    m_page = new QWidget;
    m_page->resize(1000, 700);
    m_page->show();
    // QApplication::focusWidget() is null while no window is active, so the focus checks and
    // pressKey() depend on this activation.
    QApplication::setActiveWindow(m_page);
    QVERIFY(QTest::qWaitForWindowActive(m_page));
}

void TestOverlayPopups::cleanup()
{
    // The popups are locals of the test functions and already destroyed here, so deleting the page
    // cannot reach a stack object as its child.
    delete m_page;
    m_page = nullptr;
}

// The rows end in Return, which answers with the focused button: 0 for no, 1 for yes. The focus
// starts on no, and with two buttons Right twice comes back to it. In the last row Left is the one
// key before Return that has an effect, hence 1.
void TestOverlayPopups::twoChoiceKeys_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("expected");
    QTest::newRow("Return at once answers no") << QList<int> { Qt::Key_Return } << 0;
    QTest::newRow("Left then Return answers yes") << QList<int> { Qt::Key_Left, Qt::Key_Return } << 1;
    QTest::newRow("Right twice returns to no") << QList<int> { Qt::Key_Right, Qt::Key_Right, Qt::Key_Return } << 0;
    QTest::newRow("Escape and Space do nothing")
        << QList<int> { Qt::Key_Escape, Qt::Key_Space, Qt::Key_Left, Qt::Key_Escape, Qt::Key_Return } << 1;
}

void TestOverlayPopups::twoChoiceKeys()
{
    QFETCH(QList<int>, keys);
    QFETCH(int, expected);
    TwoChoiceDialog popup(QStringLiteral("删除?"), m_page);
    QCOMPARE(popup.geometry(), m_page->rect());
    // Starts false so that steps which abort early fail the check below. It is read just before
    // the last key: in the five-key row that is at i = 4, which shows that Escape and Space did
    // not end the popup.
    bool stillOpenBeforeLast = false;
    const int result = runPopup(popup, [&] {
        QCOMPARE(QApplication::focusWidget(), popup.noButton());
        for (int i = 0; i < keys.size(); ++i) {
            if (i == keys.size() - 1)
                stillOpenBeforeLast = popup.isVisible();
            pressKey(static_cast<Qt::Key>(keys.at(i)));
        }
    });
    QVERIFY(stillOpenBeforeLast);
    QCOMPARE(result, expected);
}

void TestOverlayPopups::twoChoicePresses()
{
    TwoChoiceDialog popup(QStringLiteral("删除?"), m_page);
    const int result = runPopup(popup, [&] {
        // A press on the frame's tip label does nothing; one on the page around the frame answers no.
        QTest::mouseClick(popup.tipLabel(), Qt::LeftButton);
        QVERIFY(popup.isVisible());
        QTest::mouseClick(&popup, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    });
    QCOMPARE(result, 0);

    TwoChoiceDialog again(QStringLiteral("删除?"), m_page);
    QCOMPARE(runPopup(again, [&] { QTest::mouseClick(again.okButton(), Qt::LeftButton); }), 1);
}

void TestOverlayPopups::twoChoiceSizes()
{
    TwoChoiceDialog popup(QStringLiteral("?"), m_page);
    const int h = popup.fontMetrics().height();
    QCOMPARE(popup.frame()->size(), QSize(10 * h + 100, 3 * h + 30));
    QCOMPARE(popup.bottomStrip()->height(), h + 10);
}

// The expected value is the index of the chosen template, or -1 when the popup is left without a
// choice. The gap row expects 0 because a press between two templates must leave the first one
// selected.
void TestOverlayPopups::templateChoice_data()
{
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<int>("expected");
    QTest::newRow("Return at once") << "return" << 0;
    QTest::newRow("third template, then ok") << "third-ok" << 2;
    QTest::newRow("third template, then close") << "third-close" << -1;
    QTest::newRow("Right on ok, then Return") << "right-return" << -1;
    QTest::newRow("press between templates, then ok") << "gap-ok" << 0;
    QTest::newRow("press outside the frame") << "outside" << -1;
}

void TestOverlayPopups::templateChoice()
{
    QFETCH(QString, scenario);
    QFETCH(int, expected);
    PdfTemplateSelectDialog popup(m_page);
    const int result = runPopup(popup, [&] {
        QCOMPARE(QApplication::focusWidget(), popup.okButton());
        QVERIFY(popup.templateButton(0)->isChecked());
        if (scenario == QLatin1String("return")) {
            pressKey(Qt::Key_Return);
        } else if (scenario.startsWith(QLatin1String("third"))) {
            QTest::mouseClick(popup.templateButton(2), Qt::LeftButton);
            QTest::mouseClick(scenario.endsWith(QLatin1String("ok")) ? static_cast<QWidget *>(popup.okButton())
                                                                     : popup.closeButton(),
                              Qt::LeftButton);
        } else if (scenario == QLatin1String("right-return")) {
            pressKey(Qt::Key_Right);
            QCOMPARE(QApplication::focusWidget(), popup.cancelButton());
            pressKey(Qt::Key_Return);
        } else if (scenario == QLatin1String("gap-ok")) {
            QWidget *first = popup.templateButton(0);
            QWidget *second = popup.templateButton(1);
            // Both geometries are relative to the shared parent, so the midpoint is too, and the
            // press goes to that parent. With a right edge at 156 and the next left edge at 176 it
            // lands at x = 166.
            const QPoint gap((first->geometry().right() + second->geometry().left()) / 2,
                             first->geometry().center().y());
            QTest::mouseClick(first->parentWidget(), Qt::LeftButton, Qt::NoModifier, gap);
            QVERIFY(popup.isVisible());
            QTest::mouseClick(popup.okButton(), Qt::LeftButton);
        } else {
            QTest::mouseClick(&popup, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
        }
    });
    QCOMPARE(result, expected);
}

void TestOverlayPopups::templateSizes()
{
    PdfTemplateSelectDialog popup(m_page);
    // Sizes scale with the font height relative to 20 and are truncated: a height of 15 gives s =
    // 0.75, a frame of 538 x 311 and a button of 117 x 196.
    const float s = popup.fontMetrics().height() / 20.0f;
    QCOMPARE(popup.frame()->size(), QSize(static_cast<int>(718 * s), static_cast<int>(415 * s)));
    QCOMPARE(popup.templateButton(1)->size(), QSize(static_cast<int>(157 * s), static_cast<int>(262 * s)));
}

void TestOverlayPopups::templateButtonLayout()
{
    PdfTemplateSelectBtn button;
    QFont font = button.font();
    font.setPixelSize(15);
    button.setFont(font);
    button.setFixedSize(157, 262);
    button.setTemplate(QPixmap(), QSize(157, 222));
    // With h = 18 the area is 157 x 240, so the 157 x 222 picture fits unscaled at x = 0; the
    // indicator is 12 pixels square at (72, 240), as 145 / 2 is cut to 72.
    const int h = button.fontMetrics().height();
    // The picture area is 157 x (262 - h - 4); the picture keeps its aspect ratio at the top.
    const QSize picture = QSize(157, 222).scaled(157, 262 - h - 4, Qt::KeepAspectRatio);
    QCOMPARE(button.pictureRect(), QRect((157 - picture.width()) / 2, 0, picture.width(), picture.height()));
    QCOMPARE(button.indicatorRect(), QRect((157 - (h - 6)) / 2, 262 - h - 4, h - 6, h - 6));
}

void TestOverlayPopups::dateTimeDialog()
{
    DateTimeDialog popup(1.0, m_page);
    // 482 x 390 at scale 1, grown where the panel at this font needs more.
    const QWidget *panel = popup.picker()->findChild<QWidget *>(QStringLiteral("dtMainWidget"));
    // expandedTo() takes the larger value per axis: a 500 x 380 panel gives 500 x 390. If the
    // panel fits in 482 x 390, the picker sits at (259, 155) on the 1000 x 700 page from init().
    const QSize size = QSize(482, 390).expandedTo(panel->size());
    QCOMPARE(popup.picker()->size(), size);
    QCOMPARE(popup.picker()->pos(), QPoint((1000 - size.width()) / 2, (700 - size.height()) / 2));
    popup.setDateTime(QDateTime(QDate(2024, 3, 15), QTime(8, 30, 5)));

    // A press in the picker's margin keeps the popup; "确定" answers 1 with the shown value.
    const int chosen = runPopup(popup, [&] {
        QTest::mouseClick(popup.picker(), Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
        QVERIFY(popup.isVisible());
        QTest::mouseClick(popup.picker()->findChild<QPushButton *>(QStringLiteral("okBtn")), Qt::LeftButton);
    });
    QCOMPARE(chosen, 1);
    QCOMPARE(popup.dateTime(), QDateTime(QDate(2024, 3, 15), QTime(8, 30, 5)));

    // The same popup is run a second time; (2, 2) lies outside the centred picker, and 0 marks the
    // refusal.
    const int refused
        = runPopup(popup, [&] { QTest::mouseClick(&popup, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2)); });
    QCOMPARE(refused, 0);
}

void TestOverlayPopups::dateTimeDialogHoldsItsPanel_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("fontHeight");
    QTest::newRow("0.85") << 0.85 << 16;
    QTest::newRow("1") << 1.0 << 20;
    QTest::newRow("1.5") << 1.5 << 30;
}

// The picker is at least its scaled size and never smaller than its panel, whose rows hold their buttons.
void TestOverlayPopups::dateTimeDialogHoldsItsPanel()
{
    QFETCH(double, scale);
    QFETCH(int, fontHeight);
    const LineHeight lineHeight(fontHeight);
    DateTimeDialog popup(scale, m_page);
    const DateTimeWidget *picker = popup.picker();
    QVERIFY(picker->width() >= int(482 * scale) && picker->height() >= int(390 * scale));
    const QWidget *panel = picker->findChild<QWidget *>(QStringLiteral("dtMainWidget"));
    QVERIFY(panel);
    // geometry() is in the parent's coordinates, so this comparison fits a panel that is a direct
    // child of the picker. The ok button may sit deeper and is mapped into the panel first.
    QVERIFY(picker->rect().contains(panel->geometry()));
    const QWidget *okButton = picker->findChild<QWidget *>(QStringLiteral("okBtn"));
    QVERIFY(panel->rect().contains(QRect(okButton->mapTo(panel, QPoint(0, 0)), okButton->size())));
    // The month and year buttons stay whole in their row, large enough for their 16-pixel arrows.
    for (const char *name : { "lastYear", "lastMoth", "nextMonth", "nextYear" }) {
        const QWidget *button = picker->findChild<QWidget *>(QLatin1String(name));
        QVERIFY2(button->parentWidget()->rect().contains(button->geometry()), name);
        QVERIFY2(button->height() >= 16, name);
    }
}

QTEST_MAIN(TestOverlayPopups)
#include "tst_overlaypopups.moc"
