/*
 * Shows the report title in a line edit inside a page item and prints it from the same text. A
 * long title is treated differently on screen and on paper: the edit changes from centred to
 * left-aligned, while printing tries to wrap the text and then cuts its end. Changes of text,
 * width or font size and the loss of focus lead back to fitAlignment().
 */
#include "pdftitleitem.h"

#include "reportitems/pdfitemcontainer.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>

PdfTitleItem::PdfTitleItem(const QRectF &bounds, int margin, int minimumWidth, int minimumHeight, QGraphicsItem *parent)
    : PdfProxyWidget(bounds, minimumWidth, minimumHeight, parent)
{
    auto *container = new PdfItemContainer(margin);
    m_edit = new QLineEdit(container);
    m_edit->setAlignment(Qt::AlignCenter);
    container->contentLayout()->addWidget(m_edit);
    setWidget(container);
    setResizeLocked(true);
    m_edit->installEventFilter(this);
    connect(m_edit, &QLineEdit::textChanged, this, &PdfTitleItem::fitAlignment);
}

bool PdfTitleItem::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_edit && (event->type() == QEvent::Resize || event->type() == QEvent::FocusOut))
        fitAlignment();
    return PdfProxyWidget::eventFilter(watched, event);
}

void PdfTitleItem::fitAlignment()
{
    // The style sheet's font takes effect when the edit is polished; without this the metrics
    // could still be those of the former font.
    m_edit->ensurePolished();
    // Two average characters stay free: with 300 px inside and 10 px characters, titles up to 280
    // px are centred.
    const int room = m_edit->contentsRect().width() - 2 * m_edit->fontMetrics().averageCharWidth();
    const bool fits = m_edit->fontMetrics().horizontalAdvance(m_edit->text()) <= room;
    m_edit->setAlignment(fits ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
    // Moving the cursor to 0 brings the start into view, but would disturb a user who is typing.
    if (!fits && !m_edit->hasFocus())
        m_edit->setCursorPosition(0);
}

void PdfTitleItem::setTitle(const QString &text)
{
    m_edit->setText(text);
}

QString PdfTitleItem::title() const
{
    return m_edit->text();
}

void PdfTitleItem::setFontSize(int size)
{
    m_fontSize = size;
    m_edit->setStyleSheet(QStringLiteral("border:none;font-size:%1px;").arg(size));
    fitAlignment();
}

void PdfTitleItem::printItem(QPainter *painter) const
{
    painter->save();
    QFont font = painter->font();
    font.setPixelSize(m_fontSize);
    painter->setFont(font);
    // Wrapped when that fits the item, else one line cut at its end.
    const QRectF box = geometry();
    const QString text = m_edit->text();
    const int wrapped = Qt::AlignCenter | Qt::TextWordWrap;
    // Measured for the painter's device, since its resolution can differ from the screen's.
    const QFontMetricsF metrics(font, painter->device());
    const QRectF needed = metrics.boundingRect(box, wrapped, text);
    if (needed.width() <= box.width() && needed.height() <= box.height())
        painter->drawText(box, wrapped, text);
    else
        painter->drawText(box, Qt::AlignCenter, metrics.elidedText(text, Qt::ElideRight, box.width()));
    painter->restore();
}

PdfMainTitleWidget::PdfMainTitleWidget(const QRectF &bounds, int, int margin, int minimumWidth, int minimumHeight,
                                       QGraphicsItem *parent)
    : PdfTitleItem(bounds, margin, minimumWidth, minimumHeight, parent)
{
    setItemType(Type);
}
