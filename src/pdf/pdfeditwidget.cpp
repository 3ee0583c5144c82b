#include "pdf/pdfeditwidget.h"

#include "widgets/fontsizemanager.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

PdfEditWidget::PdfEditWidget(QWidget *parent)
    : QWidget(parent)
    , m_title(new QLabel(this))
{
    setObjectName(QStringLiteral("pdfEditPage"));
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setStyleSheet(QStringLiteral("color: white;"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_title);
    retranslate();
}

void PdfEditWidget::dpiToChangedUI(float, int fontSize)
{
    setPixelFontSize(this, fontSize);
}

void PdfEditWidget::delOpenPdf(const QString &, int) { }

void PdfEditWidget::updateUnitSettings() { }

void PdfEditWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void PdfEditWidget::retranslate()
{
    m_title->setText(tr("报告编辑"));
}
