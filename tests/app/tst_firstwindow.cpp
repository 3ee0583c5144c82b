// Runs on a private X server with no window manager, where nothing activates a window but the
// program itself.
#include "app/startup.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QToolTip>
#include <QVBoxLayout>
#include <QtTest>

class TestFirstWindow final : public QObject {
    Q_OBJECT
private slots:
    void firstWindowIsActiveAndShowsToolTips();
};

void TestFirstWindow::firstWindowIsActiveAndShowsToolTips()
{
    QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"), "needs an X server");
    QWidget window;
    auto *button = new QPushButton(QStringLiteral("Load"), &window);
    button->setToolTip(QStringLiteral("Load the files"));
    (new QVBoxLayout(&window))->addWidget(button);
    window.setMinimumSize(400, 300);
    showFirstWindow(window);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY_WITH_TIMEOUT(window.isActiveWindow(), 5000);
    QVERIFY(window.frameGeometry().intersects(window.screen()->availableGeometry()));

    // The pointer resting on the button, as the user's hand puts it there.
    QCursor::setPos(button->mapToGlobal(button->rect().center()));
    QTRY_VERIFY_WITH_TIMEOUT(QToolTip::isVisible(), 5000);
    QCOMPARE(QToolTip::text(), button->toolTip());
}

QTEST_MAIN(TestFirstWindow)
#include "tst_firstwindow.moc"
