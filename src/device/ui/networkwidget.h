#pragma once

#include "base/settingsviews.h"
#include "device/httpcommands.h"

#include <QVariant>
#include <QWidget>

#include <memory>

class AutoWidthBtn;
class HttpCameraClient;
class LoginMenu;
class PingRunner;
class QMenu;
class QToolButton;

struct NetWorkOptions {
    // Port of the cameras' HTTP interface; -1 uses the scheme's port 80.
    int httpPort = -1;
    // A request not finished within this time fails like a network error.
    int transferTimeoutMs = 10000;
    // Probes the address of the IP login; null runs the system's ping program. Must outlive the widget.
    const PingRunner *pingRunner = nullptr;
};

// The title bar's login area for the network cameras (device types 16 and 17) and their HTTP client:
// the login button, grey "登录" while nobody is logged in and the user name in white after an
// accepted login, with a drop-down arrow whose menu logs out. GUI thread only.
class NetWorkWidget final : public QWidget {
    Q_OBJECT
public:
    // The logins are read and written through settings.
    explicit NetWorkWidget(LoginSettings settings, QWidget *parent = nullptr,
                           const NetWorkOptions &options = NetWorkOptions());
    ~NetWorkWidget() override;

    HttpCameraClient *httpClient() const { return m_client; }

signals:
    // A command failed: errorNum is the reply's network error, or -1 when the camera refused a login.
    void httpOccurError(int delCmdType, int errorNum);
    // A command succeeded; reslut is its result, invalid when the reply did not supply one.
    void httpExecutSuccessful(int delCmdType, const QVariant &reslut);
    void showTip(const QString &message);
    // The user was logged out; the live view drops its network link.
    void toLoginOut();

public slots:
    void on_loginBtn_clicked();
    // Forgets the login: restores the login button, clears the run-time logged-in flag, emits toLoginOut.
    void loginOut();
    void delRequestIpLogin(int devType);
    // Queries lens type, temperature gear and lens compensation, one after the other; "网络正忙"
    // while any command is queued.
    void getLensTypeAndTempGear();
    void addTempGearData(int tmpGear);
    // Gives the buttons the widget's font at this pixel size.
    void updateFontSizeForCssBtn(int fontSize);

protected:
    void changeEvent(QEvent *event) override;

private:
    void showLoginChoice();
    void execIpLogin(int devType);
    void applyLoginSuccess(const HttpRequestItem &item);

    LoginSettings m_settings;
    std::unique_ptr<PingRunner> m_ownPingRunner;
    const PingRunner *m_pingRunner = nullptr;
    HttpCameraClient *m_client = nullptr;
    AutoWidthBtn *m_loginBtn = nullptr;
    QToolButton *m_loginMenuBtn = nullptr;
    LoginMenu *m_loginMenu = nullptr;
    QMenu *m_menu = nullptr;
    QString m_userName;
    int m_loginMode = 0; // 0 cloud-service login, 1 IP login
};
