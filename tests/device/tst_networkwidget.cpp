/*
 * Tests a NetWorkWidget through its child button named loginBtn. One test checks that loginOut()
 * emits toLoginOut once, changes the caption and clears the flag in the shared SystemSettings
 * instance; the other checks that a larger font makes the button grow.
 */
#include "base/systemsettings.h"
#include "device/networkwidget.h"
#include "widgets/autowidthbtn.h"

#include <QtTest>

class TestNetWorkWidget final : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void loginOutForgetsTheLogin();
    void fontSizeResizesTheLoginButton();
};

void TestNetWorkWidget::initTestCase()
{
    // Points QStandardPaths at test locations before a test runs, keeping the user's own
    // directories out of it.
    QStandardPaths::setTestModeEnabled(true);
}

void TestNetWorkWidget::loginOutForgetsTheLogin()
{
    NetWorkWidget widget;
    auto *login = widget.findChild<AutoWidthBtn *>(QStringLiteral("loginBtn"));
    QVERIFY(login);
    QCOMPARE(login->btnText(), QString::fromUtf8("登录"));

    // Set by hand so that the final isLoggedIn() check sees a real change.
    SystemSettings::instance().setLoggedIn(true);
    QSignalSpy loggedOut(&widget, &NetWorkWidget::toLoginOut);
    widget.loginOut();
    QCOMPARE(loggedOut.count(), 1);
    QCOMPARE(login->btnText(), QString::fromUtf8("登陆"));
    QVERIFY(!SystemSettings::instance().isLoggedIn());
}

void TestNetWorkWidget::fontSizeResizesTheLoginButton()
{
    NetWorkWidget widget;
    auto *login = widget.findChild<AutoWidthBtn *>(QStringLiteral("loginBtn"));
    widget.updateFontSizeForCssBtn(12);
    const QSize small = login->size();
    widget.updateFontSizeForCssBtn(24);
    QCOMPARE(login->font().pixelSize(), 24);
    QVERIFY(login->width() > small.width());
    QVERIFY(login->height() > small.height());
}

QTEST_MAIN(TestNetWorkWidget)
#include "tst_networkwidget.moc"
