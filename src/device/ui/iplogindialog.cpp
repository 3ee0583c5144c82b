/*
 * Runs the login form for one camera address. The constructor assembles the rows through the
 * shared form helpers, fills them and only then connects the slots, so the initial texts trigger
 * nothing. A click on the login button checks address, ping, user name and password in that order,
 * stops at the first failure with a red tip, and accepts the dialog once they pass. Editing a
 * field clears the tip, and editing the address also drops the remembered ping result. The caller
 * presets values before exec() and reads them back through the getters.
 */
#include "device/ui/iplogindialog.h"

#include "base/cameradetection.h"
#include "base/systemsettings.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

// The form's address until a stored profile replaces it.
const QString kDefaultIp = QStringLiteral("192.168.1.100");

QRegularExpressionValidator *ipv4Validator(QObject *parent)
{
    // One octet from 0 to 255, leading zeros allowed: 249 matches the second branch, 99 the third,
    // 256 none. arg() then fills the four %1 places with it.
    const QString octet = QStringLiteral("(25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)");
    return new QRegularExpressionValidator(QRegularExpression(QStringLiteral("^%1\\.%1\\.%1\\.%1$").arg(octet)),
                                           parent);
}

} // namespace

IpLoginDialog::IpLoginDialog(const PingRunner &pinger, QWidget *parent)
    : NativeWindowTemplate<QDialog>(parent)
    , m_pinger(pinger)
{
    resize(500, 316);
    m_form = buildLoginForm(this, 0, 20);
    m_ipEdit = addLoginLineEdit(m_form, QStringLiteral("ipEdit"), QString());
    m_userNameEdit = addLoginLineEdit(m_form, QStringLiteral("userNamelineEdit"), QString());
    m_pwdEdit = addLoginLineEdit(m_form, QStringLiteral("pwdlineEdit"), QString());
    m_pwdEdit->setEchoMode(QLineEdit::Password);
    m_tipLabel = new QLabel(m_form.widget);
    m_tipLabel->setObjectName(QStringLiteral("tipLabel"));
    m_tipLabel->setStyleSheet(QStringLiteral("color:red;"));
    m_form.verticalLayout_3->addWidget(m_tipLabel);
    const int h = fontMetrics().height();
    // Must follow the rows: it puts the button below the tip and fixes the height of the edits
    // that exist by now.
    finishLoginForm(m_form, h);
    // The height is reserved even without a tip, so showing one does not move the rows.
    m_tipLabel->setFixedHeight(h + 10);
    // The base size 500 x 316 belongs to a line height of 20. At h = 24 the width is 500 + 40 / 2
    // = 520 and the height 316 + 40 = 356.
    setFixedSize(500 + (10 * h - 200) / 2, 316 + 10 * h - 200);
    setTitleBar(m_form.title, FramelessWindowAgent::LabelsAsCaption::Yes);

    // The validator only restricts typing; setText() bypasses it, which is why on_login_clicked
    // still asks hasAcceptableInput().
    m_ipEdit->setValidator(ipv4Validator(m_ipEdit));
    m_ipEdit->setText(kDefaultIp);
    m_userNameEdit->setText(QString::fromLatin1(kDefaultFamilyALoginUserName));
    m_pwdEdit->setText(QString::fromLatin1(kDefaultFamilyALoginPassword));
    retranslateUi();

    connect(m_form.login, &QPushButton::clicked, this, &IpLoginDialog::on_login_clicked);
    connect(m_form.closeBtn, &QPushButton::clicked, this, &IpLoginDialog::on_closeBtn_clicked);
    connect(m_ipEdit, &QLineEdit::textChanged, this, &IpLoginDialog::delIpTextChanged);
    connect(m_userNameEdit, &QLineEdit::textChanged, this, &IpLoginDialog::delUserNameTextChanged);
    connect(m_pwdEdit, &QLineEdit::textChanged, this, &IpLoginDialog::delPwdTextChanged);
}

void IpLoginDialog::retranslateUi()
{
    setWindowTitle(QStringLiteral("Dialog"));
    m_form.titleLabel->setText(tr("IP登陆"));
    m_ipEdit->setPlaceholderText(tr("请输入ip"));
    m_userNameEdit->setPlaceholderText(tr("请输入用户名"));
    m_pwdEdit->setPlaceholderText(tr("请输入密码"));
    m_form.login->setText(tr("登陆"));
}

void IpLoginDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    NativeWindowTemplate<QDialog>::changeEvent(event);
}

void IpLoginDialog::setIp(const QString &ip)
{
    m_ipEdit->setText(ip);
}

void IpLoginDialog::setUserName(const QString &userName)
{
    m_userNameEdit->setText(userName);
}

void IpLoginDialog::setPassword(const QString &password)
{
    m_pwdEdit->setText(password);
}

QString IpLoginDialog::getIp() const
{
    return m_ipEdit->text();
}

QString IpLoginDialog::getUserName() const
{
    return m_userNameEdit->text();
}

QString IpLoginDialog::getPassword() const
{
    return m_pwdEdit->text();
}

void IpLoginDialog::focusLoginButton()
{
    m_form.login->setFocus(Qt::OtherFocusReason);
}

QString IpLoginDialog::tipText() const
{
    return m_tipLabel->text();
}

void IpLoginDialog::showTip(const QString &text)
{
    m_tipLabel->setText(text);
}

void IpLoginDialog::on_login_clicked()
{
    if (m_ipEdit->text().isEmpty()) {
        showTip(tr("ip不能为空"));
        return;
    }
    if (!m_ipChecked) {
        // An incomplete dotted quad is never probed.
        if (!m_ipEdit->hasAcceptableInput() || !pingHost(m_ipEdit->text(), m_pinger)) {
            showTip(tr("ip地址错误"));
            return;
        }
        // Set before the name and password checks, so filling in a missing password and clicking
        // again does not repeat the blocking ping.
        m_ipChecked = true;
    }
    if (m_userNameEdit->text().isEmpty()) {
        showTip(tr("用户名不能为空"));
        return;
    }
    if (m_pwdEdit->text().isEmpty()) {
        showTip(tr("密码错误"));
        return;
    }
    accept();
}

void IpLoginDialog::on_closeBtn_clicked()
{
    reject();
}

void IpLoginDialog::delIpTextChanged(const QString &)
{
    m_tipLabel->clear();
    // A changed address needs its own ping, even if the old text is typed back later.
    m_ipChecked = false;
}

void IpLoginDialog::delUserNameTextChanged(const QString &)
{
    m_tipLabel->clear();
}

void IpLoginDialog::delPwdTextChanged(const QString &)
{
    m_tipLabel->clear();
}
