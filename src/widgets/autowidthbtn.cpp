/*
 * Two buttons that keep their own caption, fix their size to its text bounds whenever caption or
 * font changes, and put it into the style option when painting. The push button also announces its
 * height after each such change.
 */
#include "widgets/autowidthbtn.h"

#include <QStyleOptionButton>
#include <QStyleOptionToolButton>
#include <QStylePainter>

AutoWidthBtn::AutoWidthBtn(QWidget *parent)
    : QPushButton(parent)
{ }

void AutoWidthBtn::setBtnText(const QString &text)
{
    m_text = text;
    resizeToText();
    // Sent after resizing so that it carries the new height, even if that equals the old one.
    emit btnHeightChanged(height());
    update();
}

void AutoWidthBtn::setBtnFont(const QFont &font)
{
    setFont(font);
    resizeToText();
    emit btnHeightChanged(height());
}

void AutoWidthBtn::resizeToText()
{
    const QRect bounds = fontMetrics().boundingRect(m_text);
    // Bounds of 40 by 12 with the default extras give 44 by 12. Changed extras take effect only at
    // the next call.
    setFixedSize(bounds.width() + m_extraWidth, bounds.height() + m_extraHeight);
}

void AutoWidthBtn::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text = m_text;
    painter.drawControl(QStyle::CE_PushButton, option);
}

AutoWidthToolBtn::AutoWidthToolBtn(QWidget *parent)
    : QToolButton(parent)
{ }

void AutoWidthToolBtn::setBtnText(const QString &text)
{
    m_text = text;
    resizeToText();
    update();
}

void AutoWidthToolBtn::setBtnFont(const QFont &font)
{
    setFont(font);
    resizeToText();
}

void AutoWidthToolBtn::resizeToText()
{
    const QRect bounds = fontMetrics().boundingRect(m_text);
    // Only the width is padded: bounds of 40 by 12 give 60 by 12 by default.
    setFixedSize(bounds.width() + m_extraWidth, bounds.height());
}

void AutoWidthToolBtn::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    option.text = m_text;
    painter.drawComplexControl(QStyle::CC_ToolButton, option);
}
