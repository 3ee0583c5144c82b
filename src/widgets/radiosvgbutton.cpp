/*
 * Draws a checkable button as an SVG mark with white text beside it, bypassing the style; the
 * height is fixed at construction and the mark is sized from it.
 */
#include "widgets/radiosvgbutton.h"

#include "widgets/widgetresources.h"

#include <QLabel>
#include <QPainter>
#include <QSvgRenderer>

RadioSvgButton::RadioSvgButton(QWidget *parent)
    : QPushButton(parent)
{
    ensureWidgetResources();
    setCheckable(true);
    m_uncheckedMark = new QSvgRenderer(QStringLiteral(":/base/ic_radio.svg"), this);
    m_checkedMark = new QSvgRenderer(QStringLiteral(":/base/ic_radio_check.svg"), this);
    // The button has no text yet, so the font alone decides the height.
    QLabel probe;
    probe.setFont(font());
    probe.setText(text());
    setFixedHeight(probe.sizeHint().height() + 10);
}

int RadioSvgButton::markSide() const
{
    const int d = height() - 10 - verticalInset;
    // Height 36 leaves 20 and gives 19; height 30 leaves 14, which stays 14.
    return d > 14 ? d - 1 : d;
}

void RadioSvgButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int s = markSide();
    QSvgRenderer *mark = isChecked() ? m_checkedMark : m_uncheckedMark;
    mark->render(&painter, QRectF(leftMargin, (height() - s) / 2, s, s));
    painter.setPen(Qt::white);
    painter.drawText(QRect(leftMargin + s + markGap, 0, width(), height()), Qt::AlignLeft | Qt::AlignVCenter, text());
}
