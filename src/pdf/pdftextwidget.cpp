/*
 * A report text block with a caption line and an edit that grows with its text. A text change runs
 * adjustHeight, which fits the edit and emits heightChanged; PdfTextWidget then resizes its
 * container and announces the geometry it needs through widgetGeometryChange. The insets measured
 * in adjustHeight are used again by printItem, so that the printed text sits in its frame as on
 * screen.
 */
#include "pdftextwidget.h"

#include "reportitems/pdfitemcontainer.h"
#include "reportitems/pdfreportsizes.h"

#include <QLineEdit>
#include <QPainter>
#include <QTextOption>
#include <QVBoxLayout>

#include <QTextBlock>

#include <algorithm>
#include <cmath>

AutoHeightTextEdit::AutoHeightTextEdit(QWidget *parent)
    : QPlainTextEdit(parent)
{
    setVerticalScrollBar(new AutoHeightScrollBar(Qt::Vertical, this));
    setHorizontalScrollBar(new AutoHeightScrollBar(Qt::Horizontal, this));
    // Blocked only after the bar was replaced, since the block belongs to the bar object. A silent
    // bar cannot scroll the text while the edit is being resized to show all of it.
    verticalScrollBar()->blockSignals(true);
    connect(this, &QPlainTextEdit::textChanged, this, &AutoHeightTextEdit::adjustHeight);
}

// Takes the larger of two measures: three one-line blocks with a line spacing of 20 but a laid-out
// height of 22.5 give max(60, 3 * 23) = 69.
int AutoHeightTextEdit::textHeight() const
{
    // Lines taller than the font's line spacing (a fallback font for CJK glyphs, rounding) take their
    // laid-out height, so that no line and no frame edge is cut off.
    int laidOut = 0;
    for (QTextBlock block = document()->firstBlock(); block.isValid(); block = block.next())
        laidOut += int(std::ceil(blockBoundingRect(block).height()));
    return std::max(document()->lineCount() * fontMetrics().lineSpacing(), laidOut);
}

void AutoHeightTextEdit::adjustHeight()
{
    const QPointF offset = contentOffset();
    m_horizontalOffset = int(offset.x());
    // The space above the text is counted twice, for top and bottom: a viewport at y 1 with an
    // offset of 4 gives 2 + 8 = 10, and the inset on one side is 5.
    m_verticalMargins = 2 * viewport()->y() + 2 * int(offset.y());
    m_horizontalInset = viewport()->x() + m_horizontalOffset;
    m_verticalInset = m_verticalMargins / 2;

    const int before = height();
    if (document())
        setFixedHeight(m_verticalMargins + textHeight());

    QScrollBar *bar = verticalScrollBar();
    // The bar must be heard for this one call, so that a view that had scrolled while the edit was
    // too small goes back to the first line.
    bar->blockSignals(false);
    bar->setValue(0);
    bar->blockSignals(true);

    // Typing that adds no line leaves the height alone and causes no layout work outside the edit.
    if (height() != before)
        emit heightChanged(height());
}

PdfTextWidget::PdfTextWidget(const QRectF &bounds, int dpi, int margin, int minimumWidth, int minimumHeight,
                             QGraphicsItem *parent)
    : PdfProxyWidget(bounds, minimumWidth, minimumHeight, parent)
    , m_margin(margin)
    , m_captionPadding(PdfReportSizes::titlePadding(dpi))
    , m_fontSize(PdfReportSizes::titleFontSize(dpi))
    , m_captionHeight(PdfReportSizes::titleHeight(dpi))
    , m_bounds(bounds)
{
    setItemType(Type);
    // Rounded up to an even size, 13 to 14; screen and print both use the rounded value.
    if (m_fontSize % 2 != 0)
        ++m_fontSize;

    auto *container = new PdfItemContainer(margin);
    m_container = container;
    QVBoxLayout *layout = container->contentLayout();
    // The edit sits right under the caption, as printed; the height handler's 4 px spare stay below it.
    layout->setSpacing(0);

    m_caption = new QLineEdit(container);
    m_caption->setPlaceholderText(tr("双击输入标题"));
    m_caption->setStyleSheet(QStringLiteral("border:none;font-size:%1px;font-weight: 500;padding: 0px %2px;")
                                 .arg(m_fontSize)
                                 .arg(m_captionPadding));
    m_caption->setFixedHeight(m_captionHeight);
    layout->addWidget(m_caption);

    m_edit = new AutoHeightTextEdit(container);
    QFont font = m_edit->font();
    font.setPixelSize(m_fontSize);
    m_edit->setFont(font);
    // The edit's own content offset is taken off the padding, so that its text lines up with the
    // caption's.
    m_edit->setStyleSheet(QStringLiteral("font-size:%1px;padding: 0px %2px;")
                              .arg(m_fontSize)
                              .arg(m_captionPadding - m_edit->horizontalContentOffset()));
    m_edit->setPlaceholderText(tr("双击输入文本"));
    m_edit->document()->setDocumentMargin(0);
    m_edit->setFixedHeight(QFontMetrics(font).lineSpacing() + m_edit->verticalMargins());
    layout->addWidget(m_edit);
    layout->addStretch();

    setWidget(container);
    setResizeLocked(true);
    // Connected last, so that no height change during construction reaches the handler before the
    // container is in place.
    connect(m_edit, &AutoHeightTextEdit::heightChanged, this, &PdfTextWidget::onTextHeightChanged);
}

QString PdfTextWidget::text() const
{
    return m_edit->toPlainText();
}

// Passes through textChanged, so a text of another height also announces a new geometry.
void PdfTextWidget::setText(const QString &text)
{
    m_edit->setPlainText(text);
}

QString PdfTextWidget::title() const
{
    return m_caption->text();
}

void PdfTextWidget::setTitle(const QString &text)
{
    m_caption->setText(text);
}

// The container is capped at the height of the bounds, but the announced height is not: with a
// caption of 30 and an edit of 1010 in bounds of 1000, the container gets 1000 and the signal
// carries 1044. The item's own geometry is not set here; that is left to the receiver of the
// signal.
void PdfTextWidget::onTextHeightChanged(int height)
{
    const int needed = height + 4 + m_captionHeight;
    m_container->setFixedHeight(std::min(needed, int(m_bounds.height())));
    const QRectF current = geometry();
    emit widgetGeometryChange(itemName(), current, QRectF(current.topLeft(), QSizeF(current.width(), needed)));
}

// Draws from the live widgets' sizes, so the edit's height must be up to date. The painter's font
// family is kept; only size and weight change, and save and restore hand the painter back
// unchanged.
void PdfTextWidget::printItem(QPainter *painter) const
{
    const QRectF g = geometry();
    const int x0 = pdfContentX(g.x(), m_margin);
    const int y0 = int(g.y());
    painter->save();
    QFont font = painter->font();
    font.setPixelSize(m_fontSize);
    font.setBold(true);
    painter->setFont(font);
    painter->drawText(QRect(x0 + m_captionPadding, y0, m_caption->width(), m_captionHeight),
                      Qt::AlignLeft | Qt::AlignVCenter, m_caption->text());
    font.setBold(false);
    painter->setFont(font);

    // The frame begins right at the caption's lower edge, matching the zero spacing of the layout.
    const QRect box(x0, y0 + m_captionHeight, m_edit->width(), m_edit->height());
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(box);
    if (m_edit->document()) {
        const int h = m_edit->horizontalTextInset();
        const int v = m_edit->verticalTextInset();
        QTextOption option(Qt::AlignLeft);
        // The edit's wrap mode, together with a text width reduced by the same insets, lets lines
        // break much as they do on screen.
        option.setWrapMode(m_edit->wordWrapMode());
        painter->drawText(QRectF(box.adjusted(h, v, -h, -v)), m_edit->toPlainText(), option);
    }
    painter->restore();
}
