/*
 * Shows a small rounded panel with a single log-out button and forwards its click as the loginOut
 * signal. It neither logs out nor closes itself; whoever embeds it has to do both in response to
 * the signal.
 */
#include "device/ui/loginmenu.h"

#include <QEvent>
#include <QPushButton>
#include <QVBoxLayout>

LoginMenu::LoginMenu(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("LoginMenu"));
    resize(120, 40);
    setMinimumSize(120, 36);
    // The 30 pixel button and the two 1 pixel margins need 32, which fits within the permitted 36
    // to 40.
    setMaximumSize(120, 40);
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    m_widget = new QWidget(this);
    m_widget->setObjectName(QStringLiteral("widget"));
    // Needed for a plain QWidget to paint the border and rounded background of its style sheet.
    m_widget->setAttribute(Qt::WA_StyledBackground);
    m_widget->setStyleSheet(
        QStringLiteral("QWidget#widget{background-color:rgb(37, 40, 43);border-radius:6px;border:1px solid #1C1F21;}"));
    outer->addWidget(m_widget);
    auto *column = new QVBoxLayout(m_widget);
    column->setObjectName(QStringLiteral("verticalLayout_2"));
    column->setSpacing(1);
    // Leaves the panel's 1 pixel border uncovered by the button.
    column->setContentsMargins(1, 1, 1, 1);
    m_loginOutBtn = new QPushButton(m_widget);
    m_loginOutBtn->setObjectName(QStringLiteral("loginOut"));
    m_loginOutBtn->setFixedHeight(30);
    m_loginOutBtn->setFocusPolicy(Qt::NoFocus);
    m_loginOutBtn->setStyleSheet(
        QStringLiteral("QPushButton{border:none;color:#777;}QPushButton:hover{color:rgb(255, 107, 0);}"));
    column->addWidget(m_loginOutBtn);
    retranslateUi();
    // Signal to signal: the click is passed on without a slot in between.
    connect(m_loginOutBtn, &QPushButton::clicked, this, &LoginMenu::loginOut);
}

void LoginMenu::setMenuFont(const QFont &font)
{
    m_widget->setFont(font);
    m_loginOutBtn->setFont(font);
}

void LoginMenu::retranslateUi()
{
    setWindowTitle(QStringLiteral("Form"));
    m_loginOutBtn->setText(tr("退出登陆"));
}

void LoginMenu::changeEvent(QEvent *event)
{
    // Only the texts are refreshed, and the base class still gets the event.
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}
