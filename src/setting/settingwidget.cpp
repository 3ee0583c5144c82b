#include "setting/settingwidget.h"

#include "widgets/fontsizemanager.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

SettingWidget::SettingWidget(QWidget *parent)
    : QWidget(parent)
    , m_title(new QLabel(this))
{
    setObjectName(QStringLiteral("settingPage"));
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setStyleSheet(QStringLiteral("color: white;"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_title);
    retranslate();
}

void SettingWidget::dpiToChangedUI(float, int fontSize)
{
    setPixelFontSize(this, fontSize);
}

void SettingWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void SettingWidget::retranslate()
{
    m_title->setText(tr("设置"));
}
