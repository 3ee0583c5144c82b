/*
 * Shows a login button and returns it to its logged-out look on loginOut or a language change. The
 * three request slots have empty bodies.
 */
#include "device/networkwidget.h"

#include "base/systemsettings.h"
#include "widgets/autowidthbtn.h"

#include <QEvent>
#include <QHBoxLayout>

namespace {

const QString loggedOutStyle = QStringLiteral("QPushButton{border:none;color: #989898;}");

} // namespace

NetWorkWidget::NetWorkWidget(QWidget *parent)
    : QWidget(parent)
    , m_loginBtn(new AutoWidthBtn(this))
{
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
}

void NetWorkWidget::loginOut()
{
    m_loginBtn->setStyleSheet(loggedOutStyle);
    m_loginBtn->setBtnText(tr("登陆"));
    // Cleared before the signal, so directly connected slots already find the logged-out state.
    SystemSettings::instance().setLoggedIn(false);
    emit toLoginOut();
}

void NetWorkWidget::delRequestIpLogin(int) { }

void NetWorkWidget::getLensTypeAndTempGear() { }

void NetWorkWidget::addTempGearData(int) { }

void NetWorkWidget::updateFontSizeForCssBtn(int fontSize)
{
    // Starting from the widget's own font keeps its family and weight; just the pixel size
    // changes.
    QFont buttonFont = font();
    buttonFont.setPixelSize(fontSize);
    m_loginBtn->setBtnFont(buttonFont);
}

void NetWorkWidget::changeEvent(QEvent *event)
{
    // Text set from code does not follow a new translator by itself, so it is looked up again
    // here.
    if (event->type() == QEvent::LanguageChange)
        m_loginBtn->setBtnText(tr("登陆"));
    QWidget::changeEvent(event);
}
