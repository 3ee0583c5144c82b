#pragma once

#include "device/ui/loginform.h"
#include "widgets/nativewindowtemplate.h"

#include <QDialog>

class Toggle;

// User name and password of an account: the cloud-service login (type 0) or a camera's FTP login
// (type 1). "登陆" is enabled once both are filled in, or by a preset value.
class LoginDialog final : public NativeWindowTemplate<QDialog> {
    Q_OBJECT
public:
    LoginDialog(int loginType, QWidget *parent);

    void setUserName(const QString &userName);
    void setPassword(const QString &password);
    QString getUserName() const;
    QString getPassword() const;

public slots:
    void on_login_clicked();
    void on_closeBtn_clicked();
    void on_userNamelineEdit_textChanged(const QString &text);
    void on_pwdlineEdit_textChanged(const QString &text);
    void setIsAnonymouse(bool isAnonymous);

private:
    int m_loginType = 0;
    LoginForm m_form;
    QLineEdit *m_userNameEdit = nullptr;
    QLineEdit *m_pwdEdit = nullptr;
    QWidget *m_anonymousWidget = nullptr;
    Toggle *m_anonymousToggle = nullptr;
};
