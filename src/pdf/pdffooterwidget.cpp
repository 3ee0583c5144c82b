/*
 * Builds the report footer: two labels side by side, wrapped in a container that a graphics item
 * shows on the page. Values set on the item go through to the inner widget, which keeps the bare
 * text and shows it behind a caption. Printing reads the captioned text back from the labels, so
 * paper and screen carry the same words.
 */
#include "pdffooterwidget.h"

#include "reportitems/pdfitemcontainer.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

FooterWidget::FooterWidget(QWidget *parent)
    : QWidget(parent)
    , m_reviewerLabel(new QLabel(this))
    , m_dateLabel(new QLabel(this))
{
    const QString style = QStringLiteral("font-size:%1px").arg(m_fontSize);
    m_reviewerLabel->setStyleSheet(style);
    m_dateLabel->setStyleSheet(style);
    m_reviewerLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_dateLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void FooterWidget::setReviewer(const QString &text)
{
    m_reviewer = text;
    // The two-argument arg() fills both places in one pass, so a "%1" typed into the name stays as
    // it is.
    m_reviewerLabel->setText(QStringLiteral("%1:%2").arg(tr("审核人"), text));
}

void FooterWidget::setDate(const QString &text)
{
    m_date = text;
    m_dateLabel->setText(QStringLiteral("%1:%2").arg(tr("日期"), text));
}

QString FooterWidget::reviewerText() const
{
    return m_reviewerLabel->text();
}

QString FooterWidget::dateText() const
{
    return m_dateLabel->text();
}

void FooterWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Halving rounds down: a width of 101 gives two labels of 50, at 0 and at 51, with one free
    // pixel column between them.
    const int half = width() / 2;
    m_reviewerLabel->setGeometry(0, 0, half, height());
    m_dateLabel->setGeometry(width() - half, 0, half, height());
}

PdfFooterWidget::PdfFooterWidget(const QRectF &bounds, int, int margin, int footerHeight, int minimumWidth,
                                 int minimumHeight, QGraphicsItem *parent)
    : PdfProxyWidget(bounds, minimumWidth, minimumHeight, parent)
    , m_margin(margin)
{
    setItemType(Type);
    auto *container = new PdfItemContainer(margin);
    container->setFocusPolicy(Qt::NoFocus);
    m_footer = new FooterWidget(container);
    m_footer->setFixedHeight(footerHeight);
    container->contentLayout()->addWidget(m_footer);
    setWidget(container);
    setResizeLocked(true);
    setWidgetLocked(true);
}

void PdfFooterWidget::setReviewer(const QString &text)
{
    m_footer->setReviewer(text);
}

void PdfFooterWidget::setDate(const QString &text)
{
    m_footer->setDate(text);
}

QString PdfFooterWidget::reviewer() const
{
    return m_footer->reviewer();
}

QString PdfFooterWidget::date() const
{
    return m_footer->date();
}

void PdfFooterWidget::printItem(QPainter *painter) const
{
    // The text starts at the content edge derived from the margin, while the size comes from the
    // inner widget, so the footer must have been laid out before it prints.
    const QRectF g = geometry();
    painter->save();
    QFont font = painter->font();
    font.setPixelSize(m_footer->fontSize());
    painter->setFont(font);
    const QRect r(pdfContentX(g.x(), m_margin), int(g.y()), m_footer->width(), m_footer->height());
    painter->drawText(r, Qt::AlignLeft | Qt::AlignVCenter, m_footer->reviewerText());
    painter->drawText(r, Qt::AlignRight | Qt::AlignVCenter, m_footer->dateText());
    painter->restore();
}
