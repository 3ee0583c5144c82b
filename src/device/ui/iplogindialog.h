#pragma once

#include "device/ui/loginform.h"
#include "widgets/nativewindowtemplate.h"

#include <QDialog>

class PingRunner;

// Address, user name and password of a network camera. "登陆" accepts only when the address is
// filled in and answered a ping (probed once per unchanged address, up to about 3 s on the GUI
// thread), and both the user name and the password are filled in.
class IpLoginDialog final : public NativeWindowTemplate<QDialog> {
    Q_OBJECT
public:
    // pinger must outlive the dialog.
    IpLoginDialog(const PingRunner &pinger, QWidget *parent);

    void setIp(const QString &ip);
    void setUserName(const QString &userName);
    void setPassword(const QString &password);
    QString getIp() const;
    QString getUserName() const;
    QString getPassword() const;
    void focusLoginButton();

    QString tipText() const;

public slots:
    void on_login_clicked();
    void on_closeBtn_clicked();
    void delIpTextChanged(const QString &text);
    void delUserNameTextChanged(const QString &text);
    void delPwdTextChanged(const QString &text);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();
    void showTip(const QString &text);

    const PingRunner &m_pinger;
    LoginForm m_form;
    QLineEdit *m_ipEdit = nullptr;
    QLineEdit *m_userNameEdit = nullptr;
    QLineEdit *m_pwdEdit = nullptr;
    QLabel *m_tipLabel = nullptr;
    // The address in the edit answered the ping and was not edited since.
    bool m_ipChecked = false;
};
