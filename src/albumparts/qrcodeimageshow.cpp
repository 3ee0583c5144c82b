/*
 * Shows a text as a QR code under a title and exports that code to a PDF. setQrText hands the full
 * text to the QR widget, and the export reads it back from there, so the widget is the one source
 * of what is printed. A click asks m_askSavePath for a target and ends in exported or
 * exportFailed, or in no signal when there is no text or no path.
 */
#include "albumparts/qrcodeimageshow.h"

#include "albumparts/browsingresources.h"
#include "widgets/qrcodepdf.h"
#include "widgets/qrcodewidget.h"
#include "widgets/savefiledialog.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

QrCodeImageShow::QrCodeImageShow(FolderSettings folders, QWidget *parent)
    : QWidget(parent)
{
    ensureBrowsingResources();
    setObjectName(QStringLiteral("QrCodeImageShow"));
    resize(307, 260);
    setStyleSheet(QStringLiteral("color: rgb(100, 100, 100);"));
    auto *layout = new QVBoxLayout(this);
    auto *titleRow = new QHBoxLayout;
    m_titleLabel = new QLabel(this);
    m_titleLabel->setStyleSheet(QStringLiteral("color: rgb(255, 255, 255);"));
    m_titleLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_exportBtn = new QToolButton(this);
    m_exportBtn->setMinimumSize(30, 30);
    m_exportBtn->setStyleSheet(QStringLiteral("QToolButton{\n\tborder:none;\n}"));
    m_exportBtn->setIcon(QIcon(QStringLiteral(":/base/ic_export_pdf.svg")));
    m_exportBtn->setIconSize(QSize(20, 20));
    titleRow->addStretch();
    titleRow->addWidget(m_titleLabel);
    titleRow->addWidget(m_exportBtn);
    titleRow->addStretch();
    layout->addLayout(titleRow);
    auto *codeRow = new QHBoxLayout;
    m_qrcodeWidget = new QrCodeWidget(this);
    m_qrcodeWidget->setFixedSize(160, 160);
    codeRow->addStretch();
    codeRow->addWidget(m_qrcodeWidget, 1);
    codeRow->addStretch();
    layout->addLayout(codeRow);
    // The value row of the form stays hidden; the label only keeps the elided text.
    m_qrCodeValue = new QLabel(this);
    m_qrCodeValue->setMaximumWidth(0);
    m_qrCodeValue->hide();
    layout->addStretch();
    connect(m_exportBtn, &QToolButton::clicked, this, &QrCodeImageShow::on_exportBtn_clicked);
    // The folder settings are captured by value, since the callable outlives the constructor's
    // argument; albumDir() is asked again on every export.
    m_askSavePath = [this, folders] {
        return SaveFileDialog::getSaveFileName(this, tr("导出二维码"), folders.albumDir(), QStringLiteral("(*.PDF)"));
    };
    retranslate();
    // Replaces the 20 x 20 icon size set above with one that follows the font.
    adjustIconSize();
}

void QrCodeImageShow::setQrText(const QString &text)
{
    // The elided copy leaves 100 pixels of the form free: at the initial width of 307 it may take
    // 207. The QR widget gets the unshortened text.
    const QString elided = m_qrCodeValue->fontMetrics().elidedText(text, Qt::ElideMiddle, width() - 100);
    m_qrCodeValue->setText(elided);
    m_qrCodeValue->setMaximumWidth(m_qrCodeValue->fontMetrics().horizontalAdvance(elided));
    m_qrcodeWidget->setText(text);
}

void QrCodeImageShow::updateFont(const QFont &font)
{
    setFont(font);
    m_titleLabel->setFont(font);
    m_qrCodeValue->setFont(font);
    adjustIconSize();
}

void QrCodeImageShow::adjustIconSize()
{
    // One text line high, so the icon grows with the title; updateFont must therefore set the font
    // first.
    const int side = fontMetrics().lineSpacing();
    m_exportBtn->setIconSize(QSize(side, side));
}

void QrCodeImageShow::on_exportBtn_clicked()
{
    const QString text = m_qrcodeWidget->text();
    if (text.isEmpty())
        return;
    const QString path = m_askSavePath();
    if (path.isEmpty())
        return;
    if (printQrCodePdf(*m_qrcodeWidget, path, QTextOption::WrapAtWordBoundaryOrAnywhere))
        emit exported(path);
    else
        emit exportFailed(path);
}

void QrCodeImageShow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void QrCodeImageShow::retranslate()
{
    setWindowTitle(tr("Form"));
    m_titleLabel->setText(tr("相册分类二维码"));
}
