#include "analysis/mediaanalyiswidget.h"

#include "widgets/fontsizemanager.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

MediaAnalyisWidget::MediaAnalyisWidget(QWidget *parent)
    : QWidget(parent)
    , m_title(new QLabel(this))
{
    setObjectName(QStringLiteral("mediaAnalysisPage"));
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setStyleSheet(QStringLiteral("color: white;"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_title);
    retranslate();
}

void MediaAnalyisWidget::dpiToChangedUI(float, int fontSize)
{
    setPixelFontSize(this, fontSize);
}

void MediaAnalyisWidget::delAnalysis(const QString &) { }

void MediaAnalyisWidget::delAnalysiss(const QStringList &) { }

void MediaAnalyisWidget::repositionSideBarButton() { }

void MediaAnalyisWidget::applyUnitSettings() { }

void MediaAnalyisWidget::setPdfSelectTemplateType(int) { }

void MediaAnalyisWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void MediaAnalyisWidget::retranslate()
{
    m_title->setText(tr("多媒体分析"));
}
