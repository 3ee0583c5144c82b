/*
 * Collects an account name and password and uses the enabled state of the login button as its only
 * check: on_login_clicked accepts without looking at the fields. The text slots keep that state up
 * to date while the user types, and the setters enable the button for preset values. The
 * constructor builds the shared form, adds a row with an anonymous toggle that it then hides, and
 * connects the signals last.
 */
#include "device/ui/logindialog.h"

#include "widgets/switches.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

LoginDialog::LoginDialog(int loginType, QWidget *parent)
    : NativeWindowTemplate<QDialog>(parent)
    , m_loginType(loginType)
{
    setObjectName(QStringLiteral("LoginDialog"));
    setWindowTitle(QStringLiteral("Dialog"));
    resize(500, 266);
    // The negative bottom margin makes buildLoginForm keep the layout's default one.
    m_form = buildLoginForm(this, 42, -1);
    m_userNameEdit = addLoginLineEdit(m_form, QStringLiteral("userNamelineEdit"), tr("请输入账号"));
    m_pwdEdit = addLoginLineEdit(m_form, QStringLiteral("pwdlineEdit"), tr("请输入密码"));
    m_pwdEdit->setEchoMode(QLineEdit::Password);

    m_anonymousWidget = new QWidget(m_form.widget);
    m_anonymousWidget->setObjectName(QStringLiteral("anonymousWidget"));
    auto *anonymousRow = new QHBoxLayout(m_anonymousWidget);
    anonymousRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    anonymousRow->setSpacing(6);
    anonymousRow->setContentsMargins(4, 0, 0, 0);
    auto *label = new QLabel(tr("匿名"), m_anonymousWidget);
    label->setObjectName(QStringLiteral("label"));
    label->setStyleSheet(QStringLiteral("color:white;"));
    anonymousRow->addWidget(label);
    m_anonymousToggle = new Toggle(m_anonymousWidget);
    m_anonymousToggle->setObjectName(QStringLiteral("anonymousToggle"));
    m_anonymousToggle->setFocusPolicy(Qt::NoFocus);
    anonymousRow->addWidget(m_anonymousToggle);
    anonymousRow->addStretch(1);
    m_form.verticalLayout_3->addWidget(m_anonymousWidget);

    const int h = fontMetrics().height();
    // Comes after the anonymous row so that the login button ends up below it.
    finishLoginForm(m_form, h);
    m_form.login->setText(tr("登陆"));
    // The toggle scales with the font: h = 24 gives int(40.8) = 40 by 24 pixels.
    m_anonymousToggle->setFixedSize(int(h * 1.7), h);
    label->setFixedHeight(h);
    // The base size 500 x 266 belongs to a line height of 20. At h = 24, 9 * h - 180 is 36, so the
    // window becomes 518 x 302.
    setFixedSize(500 + (9 * h - 180) / 2, 266 + 9 * h - 180);
    setTitleBar(m_form.title, FramelessWindowAgent::LabelsAsCaption::Yes);

    // Other types keep the title label as the form helper made it.
    if (m_loginType == 0)
        m_form.titleLabel->setText(tr("云服务登陆"));
    else if (m_loginType == 1)
        m_form.titleLabel->setText(tr("FTP登陆"));
    m_form.login->setEnabled(false);
    // A hidden widget takes no room in the layout, so the remaining rows close up.
    m_anonymousWidget->hide();

    connect(m_anonymousToggle, &Toggle::clicked, this, &LoginDialog::setIsAnonymouse);
    connect(m_form.login, &QPushButton::clicked, this, &LoginDialog::on_login_clicked);
    connect(m_form.closeBtn, &QPushButton::clicked, this, &LoginDialog::on_closeBtn_clicked);
    connect(m_userNameEdit, &QLineEdit::textChanged, this, &LoginDialog::on_userNamelineEdit_textChanged);
    connect(m_pwdEdit, &QLineEdit::textChanged, this, &LoginDialog::on_pwdlineEdit_textChanged);
}

void LoginDialog::setUserName(const QString &userName)
{
    m_userNameEdit->setText(userName);
    // Has to follow setText(): the slot that call triggers does not enable the button while the
    // other field is empty.
    m_form.login->setEnabled(true);
}

void LoginDialog::setPassword(const QString &password)
{
    m_pwdEdit->setText(password);
    m_form.login->setEnabled(true);
}

QString LoginDialog::getUserName() const
{
    return m_userNameEdit->text();
}

QString LoginDialog::getPassword() const
{
    return m_pwdEdit->text();
}

void LoginDialog::on_login_clicked()
{
    accept();
}

void LoginDialog::on_closeBtn_clicked()
{
    reject();
}

void LoginDialog::on_userNamelineEdit_textChanged(const QString &text)
{
    // An empty field disables the button and two filled ones enable it. With only the other field
    // empty the state stays as it was, so a button enabled by a preset value survives further
    // typing.
    if (text.isEmpty())
        m_form.login->setEnabled(false);
    else if (!m_pwdEdit->text().isEmpty())
        m_form.login->setEnabled(true);
}

void LoginDialog::on_pwdlineEdit_textChanged(const QString &text)
{
    if (text.isEmpty())
        m_form.login->setEnabled(false);
    else if (!m_userNameEdit->text().isEmpty())
        m_form.login->setEnabled(true);
}

void LoginDialog::setIsAnonymouse(bool isAnonymous)
{
    // Disabled edits keep their text, so the getters still return it in anonymous mode.
    m_userNameEdit->setEnabled(!isAnonymous);
    m_pwdEdit->setEnabled(!isAnonymous);
    m_form.login->setEnabled(isAnonymous || !m_userNameEdit->text().isEmpty() || !m_pwdEdit->text().isEmpty());
}
