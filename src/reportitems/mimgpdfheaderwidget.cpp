/*
 * Builds the logo block of the report header as a form of real widgets, and wraps it as a page
 * item that shows and prints it. The item passes texts and logo on to the block, which keeps the
 * labels and the layout. Printing does not render the widgets: it reads the label texts and
 * rectangles back from the block and draws them at the item's page position. So a change to the
 * grid moves the printed header too.
 */
#include "mimgpdfheaderwidget.h"

#include "base/reportlogo.h"
#include "reportitems/pdfitemcontainer.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// An empty cell of fixed height; two of them pad the grid at the top and two at the bottom.
QWidget *spacerCell(const char *name, QWidget *parent)
{
    auto *w = new QWidget(parent);
    w->setObjectName(QLatin1String(name));
    w->setFixedHeight(6);
    return w;
}

QLabel *textCell(const char *name, const QString &text, Qt::Alignment vertical, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignLeft | vertical);
    return label;
}

// The default is loaded from its path at each call with a null image. The result is still null if
// that load fails, so callers must check it.
QImage orDefaultLogo(const QImage &image)
{
    return image.isNull() ? QImage(defaultReportLogoPath()) : image;
}

} // namespace

MImgPdfLogoWidget::MImgPdfLogoWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("MImgPdfLogoWidget"));
    resize(365, 72);
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("widget"));
    panel->setStyleSheet(QStringLiteral("font-size:14px;\nbackground-color: rgb(255, 255, 255);"));
    outer->addWidget(panel);

    auto *grid = new QGridLayout(panel);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    m_logoArea = new QWidget(panel);
    m_logoArea->setObjectName(QStringLiteral("logoWidget"));
    m_company = textCell("companyName", tr("公司名称："), Qt::AlignTop, panel);
    m_reporter = textCell("reportName", tr("报告人："), Qt::AlignTop, panel);
    m_date = textCell("dataLabel", tr("日期："), Qt::AlignBottom, panel);
    m_reviewer = textCell("reviewerLabel", tr("审核人:"), Qt::AlignBottom, panel);
    for (QLabel *label : { m_company, m_reporter, m_date })
        label->setMinimumHeight(26);
    // The logo area spans all five rows of column 0 and stays empty; it just reserves the space
    // and supplies the rectangle for the logo.
    grid->addWidget(m_logoArea, 0, 0, 5, 1);
    grid->addWidget(spacerCell("widget_8", panel), 0, 1);
    grid->addWidget(spacerCell("widget_9", panel), 0, 2);
    grid->addWidget(m_company, 1, 1, 2, 1);
    grid->addWidget(m_reporter, 1, 2);
    grid->addWidget(m_date, 3, 1);
    grid->addWidget(m_reviewer, 3, 2);
    grid->addWidget(spacerCell("widget_6", panel), 4, 1);
    grid->addWidget(spacerCell("widget_7", panel), 4, 2);
    // Columns share the width 3 : 8 : 8. If no label needs more than its share, a width of 365
    // gives the logo column 365 × 3 / 19, about 57 px.
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 8);
    grid->setColumnStretch(2, 8);

    // A child of the block and outside the layout, so its geometry has to be set by hand here and
    // on each resize. Created after the panel, it lies above it.
    m_logoLabel = new QLabel(this);
    m_logoLabel->setGeometry(m_logoArea->rect());
}

void MImgPdfLogoWidget::setCompany(const QString &text)
{
    m_company->setText(tr("公司名称") + QStringLiteral("：") + text);
}

void MImgPdfLogoWidget::setReporter(const QString &text)
{
    m_reporter->setText(tr("报告人") + QStringLiteral("：") + text);
}

void MImgPdfLogoWidget::setExportDate(const QString &text)
{
    m_date->setText(tr("导出日期") + QStringLiteral("：") + text);
}

void MImgPdfLogoWidget::setReviewer(const QString &text)
{
    // Clearing drops the prefix as well, so a report without a reviewer shows no bare caption.
    if (text.isEmpty())
        m_reviewer->clear();
    else
        m_reviewer->setText(tr("审核人") + QStringLiteral("：") + text);
}

void MImgPdfLogoWidget::setLogo(const QImage &image)
{
    // The unscaled image is kept even when nothing can be shown, so a later resize scales from the
    // original and not from an already reduced pixmap.
    m_logo = image;
    if (image.isNull() || m_logoLabel->width() <= 0 || m_logoLabel->height() <= 0) {
        m_logoLabel->clear();
        return;
    }
    m_logoLabel->setPixmap(
        QPixmap::fromImage(image.scaled(m_logoLabel->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

QRect MImgPdfLogoWidget::logoRect() const
{
    // Relative to the panel, which equals the block's coordinates because the outer layout has no
    // margins.
    return m_logoArea->geometry();
}

void MImgPdfLogoWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The logo area's rectangle at the block's origin, and the logo scaled into it again.
    m_logoLabel->setGeometry(m_logoArea->rect());
    // Must follow the new label geometry, since setLogo scales to the label's current size.
    setLogo(m_logo);
}

MImgPdfHeaderWidget::MImgPdfHeaderWidget(const QRectF &bounds, int, int margin, int minimumWidth, int minimumHeight,
                                         QGraphicsItem *parent)
    : MImgPdfProxyWidget(bounds, minimumWidth, minimumHeight, parent)
    , m_margin(margin)
{
    // The container gets its content first and is then handed to the item as a whole.
    auto *container = new PdfItemContainer(margin);
    m_block = new MImgPdfLogoWidget(container);
    container->contentLayout()->addWidget(m_block);
    setWidget(container);
    setPressBlocked(true);
}

void MImgPdfHeaderWidget::setCompany(const QString &text)
{
    m_block->setCompany(text);
}

void MImgPdfHeaderWidget::setReporter(const QString &text)
{
    m_block->setReporter(text);
}

void MImgPdfHeaderWidget::setExportDate(const QString &text)
{
    m_block->setExportDate(text);
}

void MImgPdfHeaderWidget::setReviewer(const QString &text)
{
    m_block->setReviewer(text);
}

void MImgPdfHeaderWidget::setLogo(const QImage &image)
{
    // The default is resolved before the block sees the image, so screen and print use the same
    // logo.
    m_logo = orDefaultLogo(image);
    m_block->setLogo(m_logo);
}

// Paints relative to the item's content origin on the page; save and restore keep the font change
// away from items painted later.
void MImgPdfHeaderWidget::printItem(QPainter *painter)
{
    painter->save();
    const QRectF g = geometry();
    const int x0 = pdfContentX(g.x(), m_margin);
    const int y0 = int(g.y());
    // Covers an item whose setLogo was not called. The default is stored in the member, which is
    // why this method is not const.
    m_logo = orDefaultLogo(m_logo);
    const QRect l = m_block->logoRect();
    if (!m_logo.isNull() && !l.isEmpty()) {
        const QImage scaled = m_logo.scaled(l.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        // Centres the scaled logo. A 200 × 100 image in a 60 × 72 area becomes 60 × 30 and is
        // shifted by 0 px across and (72 − 30) / 2 = 21 px down.
        painter->drawImage(
            QPoint(x0 + (l.width() - scaled.width()) / 2, int(g.y() + (l.height() - scaled.height()) / 2)), scaled);
    }
    QFont font = painter->font();
    // The painter knows nothing of the panel's style sheet, so its 14 px size is repeated here;
    // change both together.
    font.setPixelSize(14);
    painter->setFont(font);
    for (const QLabel *label :
         { m_block->companyLabel(), m_block->reporterLabel(), m_block->dateLabel(), m_block->reviewerLabel() }) {
        // Label rectangles are relative to the block: with x0 = 40 a label at x = 57 is drawn from
        // 97. An empty reviewer text draws nothing.
        const QRect r = label->geometry();
        painter->drawText(QRect(x0 + r.x(), y0 + r.y(), r.width(), r.height()), Qt::AlignLeft | Qt::AlignTop,
                          label->text());
    }
    painter->restore();
}
