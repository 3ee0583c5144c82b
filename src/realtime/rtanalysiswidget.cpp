#include "realtime/rtanalysiswidget.h"

#include "widgets/fontsizemanager.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

RtAnalysisWidget::RtAnalysisWidget(QWidget *parent)
    : QWidget(parent)
    , m_title(new QLabel(this))
{
    setObjectName(QStringLiteral("rtAnalysisPage"));
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setStyleSheet(QStringLiteral("color: white;"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_title);
    retranslate();
}

void RtAnalysisWidget::dpiToChangedUI(float, int fontSize)
{
    setPixelFontSize(this, fontSize);
}

void RtAnalysisWidget::delDisconnectDevSignals(int) { }

void RtAnalysisWidget::delDisconnect() { }

void RtAnalysisWidget::updateFloatingWidgetsPos() { }

void RtAnalysisWidget::refreshFromSettings() { }

void RtAnalysisWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void RtAnalysisWidget::retranslate()
{
    m_title->setText(tr("实时分析"));
}
