#include "multiimg/multiimgstatisticwidget.h"

#include "widgets/fontsizemanager.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

MultiImgStatisticWidget::MultiImgStatisticWidget(QWidget *parent)
    : QWidget(parent)
    , m_title(new QLabel(this))
{
    setObjectName(QStringLiteral("mimgcountPage"));
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setStyleSheet(QStringLiteral("color: white;"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_title);
    retranslate();
}

void MultiImgStatisticWidget::dpiToChangedUI(float, int fontSize)
{
    setPixelFontSize(this, fontSize);
}

void MultiImgStatisticWidget::updateTempUnit() { }

void MultiImgStatisticWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void MultiImgStatisticWidget::retranslate()
{
    m_title->setText(tr("多图统计"));
}
