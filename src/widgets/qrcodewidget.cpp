/*
 * Keeps one encoded symbol for the current text and draws from it. setText() encodes and fixes the
 * symbol's side from the widget's width at that moment; paintEvent() renders through toImage() at
 * that side and scales to the present width, so a resize needs no new encoding.
 */
#include "widgets/qrcodewidget.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

void QrCodeWidget::CodeDeleter::operator()(QRcode *code) const
{
    QRcode_free(code);
}

QrCodeWidget::QrCodeWidget(QWidget *parent)
    : QWidget(parent)
{ }

QrCodeWidget::~QrCodeWidget() = default;

void QrCodeWidget::setText(const QString &text)
{
    m_code.reset();
    m_text = text;
    if (!text.isEmpty()) {
        const QByteArray utf8 = text.toUtf8();
        // The encoder returns null when it fails, for instance on a text too long for a symbol;
        // the text is kept and the light plate stays bare.
        m_code.reset(QRcode_encodeString(utf8.constData(), 2, QR_ECLEVEL_H, QR_MODE_8, 1));
    }
    const int available = width() - plateMargin;
    if (m_code) {
        // Rounds up to whole pixels per module: 25 modules in 204 pixels get 9 each, so 225, which
        // painting shrinks back to 204.
        const int n = qMax(m_code->width, 1);
        // A widget narrower than the plate margin still gets one pixel per module.
        m_symbolSide = qMax(n, n * static_cast<int>(std::ceil(static_cast<double>(available) / n)));
    } else {
        m_symbolSide = available;
    }
    update();
}

int QrCodeWidget::symbolWidth() const
{
    return m_code ? m_code->width : 0;
}

QImage QrCodeWidget::toImage(int side) const
{
    if (!m_code)
        return QImage();
    const int n = qMax(m_code->width, 1);
    if (side < n)
        return QImage();
    QImage image(side, side, QImage::Format_RGB888);
    image.fill(Qt::white);
    // Integer division keeps modules whole and the remainder becomes a border: 29 modules in 400
    // pixels get 13 each, 377 in all, at offset 11.
    const double cell = side / n;
    const int offset = static_cast<int>((side - n * cell) * 0.5);
    QPainter painter(&image);
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            if (m_code->data[i * n + j] & 1)
                painter.fillRect(QRectF(j * cell + offset, i * cell + offset, cell, cell), Qt::black);
        }
    }
    return image;
}

void QrCodeWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(rect()), 8, 8, Qt::RelativeSize);
    painter.setClipPath(clip);
    painter.fillRect(rect(), m_text.isEmpty() ? QColor(30, 30, 30) : QColor(246, 247, 252));
    const int drawnSide = width() - plateMargin;
    if (!m_code || drawnSide < 1)
        return;
    const QImage symbol = toImage(m_symbolSide).scaledToWidth(drawnSide, Qt::FastTransformation);
    painter.drawImage((width() - symbol.width()) / 2, (height() - symbol.height()) / 2, symbol);
}
