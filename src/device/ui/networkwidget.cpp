/*
 * Drives the camera login from button click to stored profile. The click opens the type choice, a
 * timer then opens the matching dialog, and execIpLogin queues a UserLogin request on the HTTP
 * client. Nothing counts as logged in until the client reports loginAccepted; applyLoginSuccess
 * then updates the button, the menu arrow and the settings. m_userName is the login state shared
 * by these methods: empty means logged out. The remaining commands go through the same client
 * queue, and their results are passed on as signals.
 */
#include "device/ui/networkwidget.h"

#include "device/httpcameraclient.h"
#include "device/ui/choicedialogs.h"
#include "device/ui/iplogindialog.h"
#include "device/ui/logindialog.h"
#include "device/ui/loginmenu.h"
#include "platform/pingprobe.h"
#include "widgets/autowidthbtn.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QTimer>
#include <QToolButton>
#include <QWidgetAction>

// Q_INIT_RESOURCE declares the initialiser in the enclosing scope, so this must stay at global scope.
static void initDeviceResources()
{
    // Qt resources that live in a static library are registered only if this initialiser is called
    // explicitly.
    Q_INIT_RESOURCE(device);
}

namespace {

const QString kLoggedOutStyle = QStringLiteral("QPushButton{border:none;color: #989898;}");
const QString kLoggedInStyle = QStringLiteral("QPushButton{border:none;color: white;}");
// The two device types that have their own stored address, user name and password.
constexpr int kFamilyAType16 = 16;
constexpr int kFamilyAType17 = 17;
// The next dialog opens once the login-type choice has returned.
constexpr int kLoginChoiceDelayMs = 100;

} // namespace

// Without a runner in options the widget creates and owns a ProcessPingRunner; m_pingRunner then
// points to it. This relies on m_ownPingRunner being declared before m_pingRunner, since members
// are initialised in declaration order.
NetWorkWidget::NetWorkWidget(LoginSettings settings, QWidget *parent, const NetWorkOptions &options)
    : QWidget(parent)
    , m_settings(settings)
    , m_ownPingRunner(options.pingRunner ? nullptr : std::make_unique<ProcessPingRunner>())
    , m_pingRunner(options.pingRunner ? options.pingRunner : m_ownPingRunner.get())
    , m_client(new HttpCameraClient(options.httpPort, options.transferTimeoutMs, this))
    , m_loginBtn(new AutoWidthBtn(this))
    , m_loginMenuBtn(new QToolButton(this))
    , m_loginMenu(new LoginMenu(this))
    , m_menu(new QMenu(this))
{
    // The static initialiser runs once per process, however many widgets are created; the comma
    // expression merely supplies its value.
    static const bool resourcesReady = (initDeviceResources(), true);
    Q_UNUSED(resourcesReady)
    setObjectName(QStringLiteral("NetWorkWidget"));
    resize(160, 33);
    setMinimumSize(160, 30);
    auto *layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    layout->setSpacing(2);
    layout->setContentsMargins(0, 0, 10, 0);
    m_loginBtn->setObjectName(QStringLiteral("loginBtn"));
    m_loginBtn->setFocusPolicy(Qt::NoFocus);
    m_loginBtn->setStyleSheet(
        QStringLiteral("QPushButton{\n\tborder:none;\n\tcolor: #989898;\n\ttext-align:right;\n}"));
    m_loginBtn->setBtnText(tr("登录"));
    layout->addWidget(m_loginBtn);
    m_loginMenuBtn->setObjectName(QStringLiteral("loginMenuBtn"));
    m_loginMenuBtn->setFixedSize(40, 30);
    m_loginMenuBtn->setStyleSheet(QStringLiteral("QToolButton{border:none;}QToolButton::menu-indicator{image:none;}"));
    m_loginMenuBtn->setIcon(QIcon(QStringLiteral(":/base/ic_down_arrow_w.png")));
    m_loginMenuBtn->setIconSize(QSize(12, 12));
    m_loginMenuBtn->setPopupMode(QToolButton::InstantPopup);
    layout->addWidget(m_loginMenuBtn);
    m_loginMenuBtn->hide();

    m_menu->setWindowFlags(m_menu->windowFlags() | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    // With the frameless flag above, this leaves the area outside the rounded corners of the
    // LoginMenu panel unpainted.
    m_menu->setAttribute(Qt::WA_TranslucentBackground);
    m_menu->setStyleSheet(QStringLiteral("border:none;"));
    m_menu->setObjectName(m_loginMenu->objectName() + QStringLiteral("menu"));
    auto *action = new QWidgetAction(m_menu);
    // The action takes ownership of m_loginMenu, which therefore lives and dies with m_menu rather
    // than directly with this widget.
    action->setDefaultWidget(m_loginMenu);
    m_menu->addAction(action);
    // setMenu() does not take ownership; m_menu stays a child of this widget.
    m_loginMenuBtn->setMenu(m_menu);

    connect(m_loginBtn, &QPushButton::clicked, this, &NetWorkWidget::on_loginBtn_clicked);
    connect(m_loginMenu, &LoginMenu::loginOut, this, &NetWorkWidget::loginOut);
    connect(m_client, &HttpCameraClient::loginAccepted, this, &NetWorkWidget::applyLoginSuccess);
    connect(m_client, &HttpCameraClient::httpExecutSuccessful, this, &NetWorkWidget::httpExecutSuccessful);
    connect(m_client, &HttpCameraClient::httpOccurError, this, &NetWorkWidget::httpOccurError);
}

// Defined here because the header only forward-declares PingRunner, and unique_ptr needs the
// complete type to delete it.
NetWorkWidget::~NetWorkWidget() = default;

void NetWorkWidget::on_loginBtn_clicked()
{
    // While logged in the button just shows the user name and a click does nothing; logging out
    // goes through the menu.
    if (!m_userName.isEmpty())
        return;
    LoginTypeSelectDialog dialog(this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_loginMode = dialog.selectedLoginType();
    // m_loginMode is set first because showLoginChoice reads it when the timer fires. With this as
    // the context object, the call is dropped if the widget is destroyed in the meantime.
    QTimer::singleShot(kLoginChoiceDelayMs, this, &NetWorkWidget::showLoginChoice);
}

void NetWorkWidget::showLoginChoice()
{
    if (m_loginMode == 0) {
        // The cloud-service login has no service behind it; an account given to it is not used.
        LoginDialog dialog(0, this);
        if (dialog.exec() == QDialog::Accepted)
            emit showTip(tr("此版本不提供云服务登录"));
        return;
    }
    DevTypeSelectDialog dialog({ kFamilyAType16, kFamilyAType17 }, this, QString());
    if (dialog.exec() == QDialog::Accepted)
        execIpLogin(dialog.selectedDevType());
}

// Starts the IP login for a known device type, skipping the login-type and device-type dialogs.
void NetWorkWidget::delRequestIpLogin(int devType)
{
    execIpLogin(devType);
}

void NetWorkWidget::execIpLogin(int devType)
{
    // Set here as well because delRequestIpLogin arrives without a login-type choice;
    // applyLoginSuccess stores the value.
    m_loginMode = 1;
    IpLoginDialog dialog(*m_pingRunner, this);
    const LoginSettings &settings = m_settings;
    QString storedIp;
    if (devType == kFamilyAType16) {
        storedIp = settings.qvoKeALoginIp();
        dialog.setUserName(settings.qvoKeALoginUserName());
        dialog.setPassword(settings.qvoKeALoginPwd());
    } else if (devType == kFamilyAType17) {
        storedIp = settings.qvoKfALoginIp();
        dialog.setUserName(settings.qvoKfALoginUserName());
        dialog.setPassword(settings.qvoKfALoginPwd());
    }
    // Other device types keep the values the dialog's constructor filled in. With a stored address
    // the focus goes to the login button, so a known camera can be confirmed at once.
    if (devType == kFamilyAType16 || devType == kFamilyAType17) {
        dialog.setIp(storedIp);
        if (!storedIp.isEmpty())
            dialog.focusLoginButton();
    }
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Set before the request is queued, so that the login goes to the address just entered;
    // applyLoginSuccess later derives the stored address from this URL.
    m_client->setBaseUrl(QStringLiteral("http://%1").arg(dialog.getIp()));
    HttpRequestItem item;
    item.cmdType = int(HttpCommandId::UserLogin);
    // The order matters: applyLoginSuccess takes the first argument as the user name and the last
    // as the password.
    item.args = QStringList { dialog.getUserName(), dialog.getPassword() };
    item.devType = devType;
    m_client->enqueueRequest(item);
}

// Works from the accepted request, not from the dialog, which is long gone when the reply arrives.
void NetWorkWidget::applyLoginSuccess(const HttpRequestItem &item)
{
    m_userName = item.args.value(0);
    m_loginBtn->setStyleSheet(kLoggedInStyle);
    m_loginBtn->setBtnText(m_userName);
    m_loginMenuBtn->show();
    const QString baseUrl = m_client->baseUrl();
    const QString address = baseUrl.mid(baseUrl.lastIndexOf(QLatin1Char('/')) + 1);
    LoginSettings &settings = m_settings;
    settings.setLoggedIn(true);
    settings.setLoginMode(m_loginMode);
    settings.setLoginIp(address);
    settings.setLoginDevType(item.devType);
    // value() returns an empty string for an index outside the list, including the -1 of an empty
    // one.
    const QString password = item.args.value(item.args.size() - 1);
    // Updates the profile of this device type only; execIpLogin fills the next dialog from it.
    if (item.devType == kFamilyAType16) {
        settings.setQvoKeALoginIp(address);
        settings.setQvoKeALoginUserName(m_userName);
        settings.setQvoKeALoginPwd(password);
    } else if (item.devType == kFamilyAType17) {
        settings.setQvoKfALoginIp(address);
        settings.setQvoKfALoginUserName(m_userName);
        settings.setQvoKfALoginPwd(password);
    }
}

// Resets the local state only: it queues no request, and the stored address, user name and
// password stay for the next login.
void NetWorkWidget::loginOut()
{
    // A click on a button inside a QWidgetAction does not close the menu by itself.
    m_menu->hide();
    m_userName.clear();
    m_loginBtn->setStyleSheet(kLoggedOutStyle);
    m_loginBtn->setBtnText(tr("登陆"));
    m_loginMenuBtn->hide();
    m_settings.setLoggedIn(false);
    emit toLoginOut();
}

void NetWorkWidget::getLensTypeAndTempGear()
{
    // Refuses the whole group when the client is busy, so the three queries are queued together or
    // not at all.
    if (m_client->isBusy()) {
        emit showTip(tr("网络正忙"));
        return;
    }
    for (HttpCommandId command : { HttpCommandId::GetDevLens, HttpCommandId::GetTempMode, HttpCommandId::GetJxShot }) {
        HttpRequestItem item;
        item.cmdType = int(command);
        m_client->enqueueRequest(item);
    }
}

// Unlike the query above, this is queued even while other commands are pending.
void NetWorkWidget::addTempGearData(int tmpGear)
{
    HttpRequestItem item;
    item.cmdType = int(HttpCommandId::SetTempMode);
    item.args = QStringList { QString::number(tmpGear) };
    m_client->enqueueRequest(item);
}

void NetWorkWidget::updateFontSizeForCssBtn(int fontSize)
{
    QFont buttonFont = font();
    // QFont accepts only sizes above 0 here.
    buttonFont.setPixelSize(fontSize);
    m_loginBtn->setBtnFont(buttonFont);
    m_loginMenu->setMenuFont(buttonFont);
}

void NetWorkWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        setWindowTitle(QStringLiteral("Form"));
        m_loginMenuBtn->setText(QString());
        // While logged in the button holds the user name, which must not be replaced by a
        // translated caption.
        if (m_userName.isEmpty())
            m_loginBtn->setBtnText(tr("登陆"));
    }
    QWidget::changeEvent(event);
}
