// The choice dialogs, the IP login dialog and the account login dialog on their own: selections,
// the order of the login checks, the enabling of "登陆" and the sizes taken from the font. Set
// THERMAL_SCREENSHOT_DIR to keep pictures of the dialogs.

#include "analysis/panelfont.h"
#include "base/devicefamily.h"
#include "base/systemsettings.h"
#include "device/ui/choicedialogs.h"
#include "device/ui/connectdevbtn.h"
#include "device/ui/iplogindialog.h"
#include "device/ui/logindialog.h"
#include "platform/pingprobe.h"
#include "widgets/autowidthbtn.h"
#include "widgets/switches.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QHostAddress>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace {

// Answers for the addresses it was given and counts the probes.
class FakePingRunner final : public PingRunner {
public:
    // The default list holds one loopback address, so a test that passes nothing gets a single
    // answering host and can use a second loopback address as the silent one.
    explicit FakePingRunner(QStringList reachable = { QStringLiteral("127.0.0.1") })
        : m_reachable(std::move(reachable))
    { }
    // The match is made on text, so entries in the list must be spelled the way
    // QHostAddress::toString() writes them.
    bool ping(const QHostAddress &address) const override
    {
        ++probes;
        return m_reachable.contains(address.toString());
    }
    // Mutable because ping() is const in the interface. The tests read it to tell a check that
    // stopped before the probe from one that failed after it.
    mutable int probes = 0;

private:
    QStringList m_reachable;
};

// Searches the whole tree below the parent and returns null unless both the object name and the
// type match. Callers dereference the result at once, so the names used here must stay in step
// with the object names set in the dialogs.
template<typename T> T *child(const QWidget &parent, const char *name)
{
    return parent.findChild<T *>(QLatin1String(name));
}

// Does no translation: it just decodes the UTF-8 literal. The expected texts therefore match as
// long as the dialogs show their source strings.
QString tr8(const char *text)
{
    return QString::fromUtf8(text);
}

// Visible labels and buttons whose text does not fit into them.
QStringList cutTexts(const QWidget &dialog)
{
    QStringList cut;
    // findChildren() descends through nested containers too, but does not return the dialog
    // itself.
    for (const QWidget *widget : dialog.findChildren<QWidget *>()) {
        // Before the dialog is shown no child counts as visible and the result is empty whatever
        // the texts are, so callers must show the dialog first.
        if (!widget->isVisible())
            continue;
        // AutoWidthBtn is tried before QAbstractButton because its caption is read through
        // btnText(). With the general branch first, such a button would be measured by text()
        // instead.
        QString text;
        if (const auto *label = qobject_cast<const QLabel *>(widget))
            text = label->text();
        else if (const auto *autoButton = qobject_cast<const AutoWidthBtn *>(widget))
            text = autoButton->btnText();
        else if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
            text = button->text();
        // Containers, line edits and buttons without a caption end up here with an empty text and
        // have nothing to measure.
        if (text.isEmpty())
            continue;
        // The text is measured as one line in the widget's own font against the full widget size,
        // without margins. A text exactly as wide as its widget still passes.
        const QFontMetrics metrics = widget->fontMetrics();
        if (metrics.horizontalAdvance(text) > widget->width() || metrics.height() > widget->height())
            cut << widget->objectName() + QLatin1Char(' ') + text;
    }
    return cut;
}

} // namespace

// QtTest runs the private slots in the order of declaration, with initTestCase() first. A slot
// ending in _data fills the table for the test of the same name, which then runs once per row.
class TestLoginDialogs final : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    void devTypeSelectionIsTheButtonId();
    void devTypeOneOfferedType();
    void connectListTellsWhereFamilyAIs();
    void choiceRejectPaths_data();
    void choiceRejectPaths();
    void devTypeSizeFollowsTheFont_data();
    void devTypeSizeFollowsTheFont();
    void devTypeTitleAndLanguageChange();
    void loginTypeDefaultsToCloud();
    void connectDevBtnStartsWithoutDevice();

    void ipLoginChecksInOrder_data();
    void ipLoginChecksInOrder();
    void ipLoginProbesOncePerAddress();
    void ipLoginFormDefaults();
    void ipLoginRealProbeOnLoopback();

    void loginDialogEnabling_data();
    void loginDialogEnabling();
    void loginDialogTitlesAndHiddenAnonymousRow();
    void loginDialogSizesFromTheFont();

    void screenshots();
};

void TestLoginDialogs::initTestCase()
{
    // Moves the standard paths to test locations before a dialog exists, so that nothing built
    // later reads or writes the user's own files there.
    QStandardPaths::setTestModeEnabled(true);
}

void TestLoginDialogs::devTypeSelectionIsTheButtonId()
{
    // The numbers are device types and serve as button ids as well, which is why button(16) finds
    // the row for type 16.
    DevTypeSelectDialog dialog({ 16, 17 }, nullptr);
    const QList<QAbstractButton *> buttons = dialog.buttonGroup()->buttons();
    QCOMPARE(buttons.size(), 2);
    // Neither type has a registry row: the names come from the model table.
    QCOMPARE(dialog.buttonGroup()->button(16)->text(), QStringLiteral("QvoKeA"));
    QCOMPARE(dialog.buttonGroup()->button(17)->text(), QStringLiteral("QvoKfA"));
    // The first offered type starts out checked, so accepting without a click would give 16. The
    // click on the other row then proves that the selection follows the user.
    QVERIFY(dialog.buttonGroup()->button(16)->isChecked());
    QCOMPARE(dialog.selectedDevType(), 16);
    QTest::mouseClick(dialog.buttonGroup()->button(17), Qt::LeftButton);
    QCOMPARE(dialog.selectedDevType(), 17);
    // The selection is read again after the dialog has closed, because callers ask for it once the
    // dialog was accepted.
    QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.selectedDevType(), 17);
}

void TestLoginDialogs::devTypeOneOfferedType()
{
    DevTypeSelectDialog dialog({ 5 }, nullptr);
    QCOMPARE(dialog.buttonGroup()->buttons().size(), 1);
    // With one type on offer the user has nothing to choose, so the row must already be checked
    // for OK to return it.
    QVERIFY(dialog.buttonGroup()->button(5)->isChecked());
    QCOMPARE(dialog.buttonGroup()->button(5)->text(), deviceDisplayName(5));
    QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.selectedDevType(), 5);
}

// The connect list has no family A model; a line under it says where those are reached. The list
// of the IP login offers them and has no such line.
void TestLoginDialogs::connectListTellsWhereFamilyAIs()
{
    DevTypeSelectDialog connect({ 4, 5, 13 }, nullptr);
    // isVisible() is true only when the ancestors are shown too, so the dialog has to be on screen
    // before the note is checked.
    connect.show();
    const auto *note = connect.findChild<QLabel *>(QStringLiteral("noteLabel"));
    QVERIFY(note);
    QVERIFY(note->isVisible());
    QCOMPARE(note->text(), tr8("QvoKeA 和 QvoKfA 请通过“登录”→“IP登陆”连接"));
    QCOMPARE(connect.buttonGroup()->buttons().size(), 3);
    const auto *rows = connect.findChild<QWidget *>(QStringLiteral("selectWidget"));
    // Both positions are mapped into the dialog's coordinates because the two widgets need not
    // share a parent. The top of the note must lie at or below the bottom edge of the rows.
    QVERIFY(note->mapTo(&connect, QPoint()).y() >= rows->mapTo(&connect, QPoint(0, rows->height())).y());

    DevTypeSelectDialog login({ 16, 17 }, nullptr);
    login.show();
    // The label is expected to exist here as well and merely be hidden; the pointer is used
    // without a null check.
    QVERIFY(!login.findChild<QLabel *>(QStringLiteral("noteLabel"))->isVisible());
}

void TestLoginDialogs::choiceRejectPaths_data()
{
    // The two flags span all four combinations of dialog and button, so both ways out are tried on
    // both dialogs.
    QTest::addColumn<bool>("loginType");
    QTest::addColumn<bool>("closeButton");
    QTest::newRow("device type, cancel") << false << false;
    QTest::newRow("device type, close") << false << true;
    QTest::newRow("login type, cancel") << true << false;
    QTest::newRow("login type, close") << true << true;
}

void TestLoginDialogs::choiceRejectPaths()
{
    QFETCH(bool, loginType);
    QFETCH(bool, closeButton);
    std::unique_ptr<ChoiceDialogBase> dialog;
    if (loginType)
        dialog = std::make_unique<LoginTypeSelectDialog>(nullptr);
    else
        dialog = std::make_unique<DevTypeSelectDialog>(QVector<int> { 16, 17 }, nullptr);
    // A new QDialog already has the result Rejected. Setting Accepted first makes sure that the
    // value compared below comes from the click.
    dialog->setResult(QDialog::Accepted);
    // The cast gives both branches of the conditional the same pointer type.
    QTest::mouseClick(closeButton ? dialog->closeButton() : static_cast<QPushButton *>(dialog->cancelButton()),
                      Qt::LeftButton);
    QCOMPARE(dialog->result(), int(QDialog::Rejected));
}

void TestLoginDialogs::devTypeSizeFollowsTheFont_data()
{
    QTest::addColumn<int>("lineHeight");
    QTest::addColumn<QSize>("size");
    // From line height 20 to 24 the height grows by 36 and the width by 18, that is nine times the
    // 4 pixel difference and half of that.
    QTest::newRow("20") << 20 << QSize(500, 300);
    QTest::newRow("24") << 24 << QSize(518, 336);
}

void TestLoginDialogs::devTypeSizeFollowsTheFont()
{
    QFETCH(int, lineHeight);
    QFETCH(QSize, size);
    // The font must be in force before the dialog is built, as its size is compared without
    // showing it. The first check below confirms that the dialog really measures the requested
    // line height, so a size mismatch points to the layout.
    LineHeight font(lineHeight);
    DevTypeSelectDialog dialog({ 16, 17 }, nullptr);
    QCOMPARE(dialog.fontMetrics().height(), lineHeight);
    QCOMPARE(dialog.size(), size);
    // Minimum and maximum equal to the size mean that the user cannot resize the dialog.
    QCOMPARE(dialog.minimumSize(), size);
    QCOMPARE(dialog.maximumSize(), size);
    for (QAbstractButton *row : dialog.buttonGroup()->buttons())
        QCOMPARE(row->height(), lineHeight + 10);
    QCOMPARE(child<QWidget>(dialog, "title")->height(), lineHeight + 16);
    QCOMPARE(dialog.closeButton()->size(), QSize(lineHeight, lineHeight));
}

void TestLoginDialogs::devTypeTitleAndLanguageChange()
{
    DevTypeSelectDialog dialog({ 16 }, nullptr, tr8("选择相机"));
    auto *title = child<QLabel>(dialog, "titleLabel");
    QCOMPARE(title->text(), tr8("选择相机"));
    QCOMPARE(dialog.okButton()->btnText(), tr8("确定"));
    QCOMPARE(dialog.cancelButton()->btnText(), tr8("取消"));
    // sendEvent() delivers at once, so the title can be compared on the next line. The title given
    // to the constructor does not survive a language change: the dialog falls back to its default
    // title.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&dialog, &change);
    QCOMPARE(title->text(), tr8("选择连接设备"));

    DevTypeSelectDialog untitled({ 16 }, nullptr);
    QCOMPARE(child<QLabel>(untitled, "titleLabel")->text(), tr8("选择连接设备"));
}

void TestLoginDialogs::loginTypeDefaultsToCloud()
{
    // Button ids are the login types: 0 is the cloud login and 1 the IP login. A plain OK must
    // yield 0.
    LoginTypeSelectDialog dialog(nullptr);
    QCOMPARE(child<QLabel>(dialog, "titleLabel")->text(), tr8("选择登陆类型"));
    QCOMPARE(dialog.buttonGroup()->button(0)->text(), tr8("云服务登陆"));
    QCOMPARE(dialog.buttonGroup()->button(1)->text(), tr8("IP登陆"));
    QVERIFY(dialog.buttonGroup()->button(0)->isChecked());
    QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.selectedLoginType(), 0);

    // A second dialog is needed because the first has been accepted. Checking the IP row has to
    // uncheck the cloud row, which shows that the group is exclusive.
    LoginTypeSelectDialog ip(nullptr);
    QTest::mouseClick(ip.buttonGroup()->button(1), Qt::LeftButton);
    QVERIFY(!ip.buttonGroup()->button(0)->isChecked());
    QCOMPARE(ip.selectedLoginType(), 1);
}

void TestLoginDialogs::connectDevBtnStartsWithoutDevice()
{
    ConnectDevBtn button;
    // -1 means that no device is connected; type numbers such as 17 replace it.
    QCOMPARE(button.devType(), -1);
    button.setDevType(17);
    QCOMPARE(button.devType(), 17);
}

void TestLoginDialogs::ipLoginChecksInOrder_data()
{
    // Each row names the first check that must stop the login. The expected order is empty
    // address, incomplete address, probe, user name, password, and the probe count shows how far
    // it got.
    QTest::addColumn<QString>("ip");
    QTest::addColumn<QString>("userName");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("tip");
    QTest::addColumn<int>("probes");
    // All three fields are empty, yet the address message must win and no probe may be sent.
    QTest::newRow("empty address") << ""
                                   << ""
                                   << "" << tr8("ip不能为空") << 0;
    QTest::newRow("incomplete address") << "127.0.0"
                                        << "admin"
                                        << "pw" << tr8("ip地址错误") << 0;
    // The message is the same as for an incomplete address, so the count of 1 is what proves that
    // this address was actually probed.
    QTest::newRow("no answer") << "127.0.0.2"
                               << ""
                               << "" << tr8("ip地址错误") << 1;
    // Both user name and password are missing here; the message about the user name shows that it
    // is checked first.
    QTest::newRow("empty user name") << "127.0.0.1"
                                     << ""
                                     << "" << tr8("用户名不能为空") << 1;
    QTest::newRow("empty password") << "127.0.0.1"
                                    << "admin"
                                    << "" << tr8("密码错误") << 1;
    // A null tip compares equal to an empty message and stands for acceptance in the test below.
    QTest::newRow("all filled in") << "127.0.0.1"
                                   << "admin"
                                   << "pw" << QString() << 1;
}

void TestLoginDialogs::ipLoginChecksInOrder()
{
    QFETCH(QString, ip);
    QFETCH(QString, userName);
    QFETCH(QString, password);
    QFETCH(QString, tip);
    QFETCH(int, probes);
    FakePingRunner pinger;
    IpLoginDialog dialog(pinger, nullptr);
    dialog.setIp(ip);
    dialog.setUserName(userName);
    dialog.setPassword(password);
    // The probe runs inside the click, so message, count and result can be compared right away
    // without waiting.
    QTest::mouseClick(child<QPushButton>(dialog, "login"), Qt::LeftButton);
    QCOMPARE(dialog.tipText(), tip);
    QCOMPARE(pinger.probes, probes);
    // A dialog that is still open also reports Rejected, so for the failing rows this says just
    // that the login was not accepted.
    QCOMPARE(dialog.result(), int(tip.isEmpty() ? QDialog::Accepted : QDialog::Rejected));
}

void TestLoginDialogs::ipLoginProbesOncePerAddress()
{
    // Both addresses answer, so the second one also passes the probe and gets as far as the
    // password check.
    FakePingRunner pinger({ QStringLiteral("127.0.0.1"), QStringLiteral("127.0.0.3") });
    IpLoginDialog dialog(pinger, nullptr);
    auto *login = child<QPushButton>(dialog, "login");
    dialog.setIp(QStringLiteral("127.0.0.1"));
    // The empty password keeps the dialog from being accepted, which allows the login button to be
    // clicked again and again.
    dialog.setPassword(QString());
    QTest::mouseClick(login, Qt::LeftButton);
    QCOMPARE(pinger.probes, 1);
    QCOMPARE(dialog.tipText(), tr8("密码错误"));
    // Editing the password clears the message but keeps the answered address.
    QTest::keyClick(child<QLineEdit>(dialog, "pwdlineEdit"), Qt::Key_X);
    QCOMPARE(dialog.tipText(), QString());
    dialog.setPassword(QString());
    QTest::mouseClick(login, Qt::LeftButton);
    // Still 1 after the second click: the answer for an unchanged address is reused, so correcting
    // a password does not cost another probe.
    QCOMPARE(pinger.probes, 1);
    // A new address is probed again.
    dialog.setIp(QStringLiteral("127.0.0.3"));
    QCOMPARE(dialog.tipText(), QString());
    QTest::mouseClick(login, Qt::LeftButton);
    QCOMPARE(pinger.probes, 2);
    QCOMPARE(dialog.tipText(), tr8("密码错误"));
}

void TestLoginDialogs::ipLoginFormDefaults()
{
    FakePingRunner pinger;
    IpLoginDialog dialog(pinger, nullptr);
    // A dialog built on its own starts with a complete address in the field.
    QVERIFY(child<QLineEdit>(dialog, "ipEdit")->hasAcceptableInput());
    QCOMPARE(dialog.getUserName(), QString::fromLatin1(kDefaultFamilyALoginUserName));
    QCOMPARE(dialog.getPassword(), QString::fromLatin1(kDefaultFamilyALoginPassword));
    QCOMPARE(child<QLineEdit>(dialog, "pwdlineEdit")->echoMode(), QLineEdit::Password);
    QCOMPARE(child<QLabel>(dialog, "titleLabel")->text(), tr8("IP登陆"));

    // The address takes nothing but a dotted quad.
    auto *ipEdit = child<QLineEdit>(dialog, "ipEdit");
    ipEdit->clear();
    // Keys are typed one at a time, and the validator refuses the letters and the semicolon
    // individually while the digits and dots around them stay.
    QTest::keyClicks(ipEdit, QStringLiteral("19a2.168.1;.1x"));
    QCOMPARE(ipEdit->text(), QStringLiteral("192.168.1.1"));
    QVERIFY(ipEdit->hasAcceptableInput());
    ipEdit->clear();
    // The final 6 would make the second part 256, above the limit of 255, so it is refused and 25
    // remains. With two parts the address is incomplete and not acceptable.
    QTest::keyClicks(ipEdit, QStringLiteral("10.256"));
    QCOMPARE(ipEdit->text(), QStringLiteral("10.25"));
    QVERIFY(!ipEdit->hasAcceptableInput());
}

void TestLoginDialogs::ipLoginRealProbeOnLoopback()
{
    // Uses the real probe, so this test needs a host on which loopback can be pinged. User name
    // and password are left at the form defaults, which must therefore be non-empty for the login
    // to pass.
    ProcessPingRunner pinger;
    IpLoginDialog dialog(pinger, nullptr);
    dialog.setIp(QStringLiteral("127.0.0.1"));
    QTest::mouseClick(child<QPushButton>(dialog, "login"), Qt::LeftButton);
    QCOMPARE(dialog.tipText(), QString());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

void TestLoginDialogs::loginDialogEnabling_data()
{
    // Steps: "u=" / "p=" type into the user-name / password field, "U=" / "P=" the setters,
    // "a1" / "a0" switch the anonymous login on / off.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("fieldsEnabled");
    // A new dialog has both fields editable but the login button disabled, until one of the ways
    // below enables it.
    QTest::newRow("new") << QStringList {} << false << true;
    QTest::newRow("user name alone") << QStringList { QStringLiteral("u=abc") } << false << true;
    QTest::newRow("user name and password")
        << QStringList { QStringLiteral("u=abc"), QStringLiteral("p=x") } << true << true;
    QTest::newRow("password first") << QStringList { QStringLiteral("p=x"), QStringLiteral("u=abc") } << true << true;
    QTest::newRow("user name cleared") << QStringList { QStringLiteral("u=abc"), QStringLiteral("p=x"),
                                                        QStringLiteral("u=") }
                                       << false << true;
    QTest::newRow("password cleared") << QStringList { QStringLiteral("u=abc"), QStringLiteral("p=x"),
                                                       QStringLiteral("p=") }
                                      << false << true;
    // Calling a setter enables the button even with an empty value, unlike typing. The row "typing
    // keeps a preset" checks that later edits do not take this back.
    QTest::newRow("empty user name preset") << QStringList { QStringLiteral("U=") } << true << true;
    QTest::newRow("password preset") << QStringList { QStringLiteral("P=x") } << true << true;
    QTest::newRow("typing keeps a preset")
        << QStringList { QStringLiteral("U="), QStringLiteral("u=abc") } << true << true;
    // Anonymous login needs no account, so the button is enabled and the two fields are locked.
    QTest::newRow("anonymous") << QStringList { QStringLiteral("a1") } << true << false;
    QTest::newRow("anonymous off, both empty")
        << QStringList { QStringLiteral("a1"), QStringLiteral("a0") } << false << true;
    // After switching anonymous off, a user name alone keeps the button enabled, although typing a
    // user name alone does not enable it in the second row.
    QTest::newRow("anonymous off, user name only")
        << QStringList { QStringLiteral("u=abc"), QStringLiteral("a1"), QStringLiteral("a0") } << true << true;
}

void TestLoginDialogs::loginDialogEnabling()
{
    QFETCH(QStringList, steps);
    QFETCH(bool, enabled);
    QFETCH(bool, fieldsEnabled);
    LoginDialog dialog(1, nullptr);
    auto *userName = child<QLineEdit>(dialog, "userNamelineEdit");
    auto *password = child<QLineEdit>(dialog, "pwdlineEdit");
    auto *toggle = child<Toggle>(dialog, "anonymousToggle");
    // setText() emits textChanged() but not textEdited(), so a dialog listening only to the latter
    // would fail these rows. The toggle is clicked only if its state differs from the wanted one;
    // click() works even though its row is hidden.
    for (const QString &step : steps) {
        // Drops the two-character prefix: "u=abc" gives "abc" and "u=" gives an empty value that
        // clears the field. For "a1" and "a0" the value is empty and unused.
        const QString value = step.mid(2);
        if (step.startsWith(QLatin1String("u=")))
            userName->setText(value);
        else if (step.startsWith(QLatin1String("p=")))
            password->setText(value);
        else if (step.startsWith(QLatin1String("U=")))
            dialog.setUserName(value);
        else if (step.startsWith(QLatin1String("P=")))
            dialog.setPassword(value);
        else if (toggle->isChecked() != (step == QLatin1String("a1")))
            toggle->click();
    }
    QCOMPARE(child<QPushButton>(dialog, "login")->isEnabled(), enabled);
    QCOMPARE(userName->isEnabled(), fieldsEnabled);
    QCOMPARE(password->isEnabled(), fieldsEnabled);
}

void TestLoginDialogs::loginDialogTitlesAndHiddenAnonymousRow()
{
    for (int type : { 0, 1 }) {
        LoginDialog dialog(type, nullptr);
        // Without showing the dialog the check on the anonymous row would pass for any widget,
        // since nothing is visible yet.
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(child<QLabel>(dialog, "titleLabel")->text(), type == 0 ? tr8("云服务登陆") : tr8("FTP登陆"));
        QVERIFY(!child<QWidget>(dialog, "anonymousWidget")->isVisible());
        QCOMPARE(child<QLineEdit>(dialog, "pwdlineEdit")->echoMode(), QLineEdit::Password);
        // The setters also enable the login button, without which the click below would have no
        // effect.
        dialog.setUserName(QStringLiteral("ftp"));
        dialog.setPassword(QStringLiteral("pw"));
        QCOMPARE(dialog.getUserName(), QStringLiteral("ftp"));
        QCOMPARE(dialog.getPassword(), QStringLiteral("pw"));
        QTest::mouseClick(child<QPushButton>(dialog, "login"), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }
    // A type other than 0 and 1 gets an empty title.
    LoginDialog other(2, nullptr);
    QCOMPARE(child<QLabel>(other, "titleLabel")->text(), QString());
}

void TestLoginDialogs::loginDialogSizesFromTheFont()
{
    LineHeight font(24);
    LoginDialog login(1, nullptr);
    // Nine lines of 24 are 216, which is 36 more than at line height 20. The height gains all of
    // it and the width half: 518 by 302.
    QCOMPARE(login.size(), QSize(500 + (9 * 24 - 180) / 2, 266 + 9 * 24 - 180));
    QCOMPARE(child<QPushButton>(login, "login")->height(), 44);
    QCOMPARE(child<QLineEdit>(login, "userNamelineEdit")->height(), 44);
    // 24 * 1.7 is 40.8, and the conversion to int cuts it to 40.
    QCOMPARE(child<Toggle>(login, "anonymousToggle")->size(), QSize(int(24 * 1.7), 24));

    FakePingRunner pinger;
    IpLoginDialog ip(pinger, nullptr);
    // This dialog counts ten lines: 240 is 40 more than 200, which gives 520 by 356.
    QCOMPARE(ip.size(), QSize(500 + (10 * 24 - 200) / 2, 316 + 10 * 24 - 200));
    for (const char *name : { "ipEdit", "userNamelineEdit", "pwdlineEdit", "login" })
        QCOMPARE(child<QWidget>(ip, name)->height(), 44);
    QCOMPARE(child<QLabel>(ip, "tipLabel")->height(), 34);
    QCOMPARE(child<QWidget>(ip, "title")->height(), 40);
}

void TestLoginDialogs::screenshots()
{
    // Without the variable no file is written, but the dialogs are still shown, measured and
    // rendered.
    const QString keep = qEnvironmentVariable("THERMAL_SCREENSHOT_DIR");
    FakePingRunner pinger;
    for (int lineHeight : { 20, 24 }) {
        LineHeight font(lineHeight);
        // Declared after the font, so the dialogs are destroyed before it at the end of each pass.
        // The pinger sits outside the loop because the IP dialog is given a reference to it.
        std::vector<std::unique_ptr<QDialog>> dialogs;
        dialogs.push_back(std::make_unique<DevTypeSelectDialog>(QVector<int> { 5, 19 }, nullptr));
        dialogs.push_back(std::make_unique<LoginTypeSelectDialog>(nullptr));
        auto ip = std::make_unique<IpLoginDialog>(pinger, nullptr);
        // This address does not answer, so the click leaves the error message on display and its
        // text is measured as well.
        ip->setIp(QStringLiteral("127.0.0.2"));
        QTest::mouseClick(child<QPushButton>(*ip, "login"), Qt::LeftButton);
        dialogs.push_back(std::move(ip));
        dialogs.push_back(std::make_unique<LoginDialog>(1, nullptr));
        for (const std::unique_ptr<QDialog> &dialog : dialogs) {
            dialog->show();
            QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
            // The line height is part of the name, for example "LoginDialog-24"; without it the
            // second pass would overwrite the pictures of the first.
            const QString name
                = QStringLiteral("%1-%2").arg(QLatin1String(dialog->metaObject()->className())).arg(lineHeight);
            // Runs after the window is exposed, when the layout is final. On failure the message
            // lists the object name and text of the widgets that are too small.
            QVERIFY2(cutTexts(*dialog).isEmpty(),
                     qPrintable(name + QLatin1String(": ") + cutTexts(*dialog).join(QLatin1String(", "))));
            const QImage picture = dialog->grab().toImage();
            QVERIFY(!picture.isNull());
            // Saving does not create directories, so the one named by the variable must exist
            // already.
            if (!keep.isEmpty())
                QVERIFY(picture.save(QDir(keep).filePath(name + QLatin1String(".png"))));
        }
    }
}

// Supplies main() with a QApplication. The moc file is included below because the Q_OBJECT class
// is defined in this source file and not in a header.
QTEST_MAIN(TestLoginDialogs)
#include "tst_logindialogs.moc"
