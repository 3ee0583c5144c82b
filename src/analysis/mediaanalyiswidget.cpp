#include "analysis/mediaanalyiswidget.h"

#include "analysis/analysiswidget.h"
#include "base/colorpaletteunit.h"

#include "widgets/fontsizemanager.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

MediaAnalyisWidget::MediaAnalyisWidget(QWidget *parent)
    : QWidget(parent)
    , m_title(new QLabel(this))
    , m_analysisWidget(new AnalysisWidget(this))
{
    setObjectName(QStringLiteral("mediaAnalysisPage"));
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setStyleSheet(QStringLiteral("color: white;"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_title);
    layout->addWidget(m_analysisWidget, 1);
    connect(m_analysisWidget, &AnalysisWidget::toUpdateImgThumbnail, this, &MediaAnalyisWidget::toUpdateImgThumbnail);
    connect(m_analysisWidget, &AnalysisWidget::toAddModifyDir, this, &MediaAnalyisWidget::toAddModifyDir);
    connect(m_analysisWidget, &AnalysisWidget::showTip, this, &MediaAnalyisWidget::showTip);
    connect(m_analysisWidget, &AnalysisWidget::sendTip, this, &MediaAnalyisWidget::showTip);
    retranslate();
}

void MediaAnalyisWidget::dpiToChangedUI(float, int fontSize)
{
    setPixelFontSize(this, fontSize);
}

void MediaAnalyisWidget::delAnalysis(const QString &filePath)
{
    const float scale = 1.0f;
    if (filePath.endsWith(QLatin1String(".ktr"))) {
        if (!m_analysisWidget->openKtrFile(filePath, &scale))
            return;
    } else if (!filePath.endsWith(QLatin1String(".jpg"))
               || !m_analysisWidget->openImageFile(filePath, {}, {}, QString())) {
        return;
    }
    m_analysisWidget->restoreToolsAndMarks();
    m_analysisWidget->delFitScreen();
}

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
