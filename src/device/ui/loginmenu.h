#pragma once

#include <QWidget>

class QPushButton;

// The drop-down of the login area: one entry, "退出登陆".
class LoginMenu final : public QWidget {
    Q_OBJECT
public:
    explicit LoginMenu(QWidget *parent = nullptr);

    void setMenuFont(const QFont &font);

signals:
    void loginOut();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();

    QWidget *m_widget = nullptr;
    QPushButton *m_loginOutBtn = nullptr;
};
