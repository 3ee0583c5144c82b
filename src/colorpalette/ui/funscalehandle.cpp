/*
 * Picks the seek handle a press takes, limits how far a dragged handle may travel, and draws the
 * temperature markers. The free functions keep no state, so a caller can choose the handle with
 * grabbedHandle and pass wanted positions through that handle's clamp. The two widgets store the
 * text they are given and repaint from it; ShieldMaxMinHand also resizes itself to fit.
 */
#include "colorpalette/ui/funscalehandle.h"

#include "base/units.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

// Width of the pointed end of a seek handle.
constexpr int kTipWidth = 16;

bool strictlyInside(int value, int low, int high)
{
    return value > low && value < high;
}

} // namespace

SeekHandle grabbedHandle(QPoint press, const QRect &upperHandle, const QRect &lowerHandle, int grabMargin)
{
    const auto inZone = [&](const QRect &handle, int top, int bottom) {
        return strictlyInside(press.x(), handle.x() - grabMargin, handle.x() + handle.width() + grabMargin)
            && strictlyInside(press.y(), top, bottom);
    };
    // Bounds are exclusive, so with the handles touching at y = 100 a press at exactly 100 grabs
    // neither. Where zones overlap, Upper wins by being tested first.
    if (inZone(upperHandle, upperHandle.y() - grabMargin, upperHandle.y() + upperHandle.height()))
        return SeekHandle::Upper;
    if (inZone(lowerHandle, lowerHandle.y(), lowerHandle.y() + lowerHandle.height() + grabMargin))
        return SeekHandle::Lower;
    return SeekHandle::None;
}

int clampedUpperHandleY(int wantedY, int upperHeight, int lowerHandleY, int barTop)
{
    int y = wantedY;
    if (y > lowerHandleY - upperHeight)
        y = lowerHandleY - upperHeight;
    // Applied last so that the bar limit overrides the one above: with height 20, lower handle at
    // 90 and bar top at 100, a wanted 75 is cut to 70, then raised to 80.
    if (y < barTop - upperHeight)
        y = barTop - upperHeight;
    return y;
}

int clampedLowerHandleY(int wantedY, int upperHandleBottom, int barBottom)
{
    int y = wantedY;
    if (y > barBottom)
        y = barBottom;
    if (y < upperHandleBottom)
        y = upperHandleBottom;
    return y;
}

QString markerUnitText(double celsius, int unit)
{
    const double value = celsiusToTempUnit(celsius, unit);
    if (isNoTemperature(celsius) || !std::isfinite(value))
        return QStringLiteral("--");
    // Formatting with no decimals would round, hence trunc: 1234.7 gives "1234", while exactly
    // 1000 still gives "1000.0".
    if (value > 1000)
        return QString::number(std::trunc(value), 'f', 0);
    return QString::number(value, 'f', 1);
}

DownUpHandLabel::DownUpHandLabel(SeekHandle side, QWidget *parent)
    : QLabel(parent)
    , m_side(side)
{ }

void DownUpHandLabel::setValueText(const QString &text)
{
    // Kept apart from QLabel's own text, which the overridden paintEvent does not draw.
    m_text = text;
    update();
}

void DownUpHandLabel::paintEvent(QPaintEvent *)
{
    const int w = width();
    const int h = height();
    QPainterPath outline;
    if (m_side == SeekHandle::Lower)
        outline.addPolygon(
            QPolygonF({ QPointF(0, 0), QPointF(w - 1, 0), QPointF(w - kTipWidth, h - 1), QPointF(0, h - 1) }));
    else
        outline.addPolygon(
            QPolygonF({ QPointF(0, 0), QPointF(w - kTipWidth, 0), QPointF(w - 1, h - 1), QPointF(0, h - 1) }));
    outline.closeSubpath();

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The clip cuts the rounded rectangle to the slanted outline: the left corners stay round
    // while the right side tapers.
    painter.setClipPath(outline);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 107, 0));
    painter.drawRoundedRect(rect(), 6, 6);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 0, w - kTipWidth, h), Qt::AlignCenter, m_text);
}

ShieldMaxMinHand::ShieldMaxMinHand(Kind kind, QWidget *parent)
    : QWidget(parent)
    , m_kind(kind)
{ }

void ShieldMaxMinHand::setValueText(const QString &text)
{
    m_text = text;
    fitText();
}

void ShieldMaxMinHand::setTextIndent(int indent)
{
    m_textIndent = indent;
    fitText();
}

void ShieldMaxMinHand::setSpan(int width)
{
    m_span = width;
    fitText();
}

void ShieldMaxMinHand::fitText()
{
    // With span 30, indent 36 and a 40 pixel text the width becomes 77. An unchanged size triggers
    // no repaint, so update() is still needed.
    resize(std::max(m_span, m_textIndent + fontMetrics().horizontalAdvance(m_text) + 1), height());
    update();
}

void ShieldMaxMinHand::paintEvent(QPaintEvent *)
{
    const int w = width();
    const int h = height();
    QPainter painter(this);
    painter.setPen(QPen(Qt::white, 2));
    if (m_kind == Kind::Maximum) {
        painter.drawLine(0, h - 1, m_span, h - 1);
        painter.drawText(QRect(m_textIndent, 0, w - m_textIndent, h - 1), Qt::AlignLeft | Qt::AlignVCenter, m_text);
    } else {
        painter.drawLine(0, 1, m_span, 1);
        painter.drawText(QRect(m_textIndent, 2, w - m_textIndent, h - 2), Qt::AlignLeft | Qt::AlignVCenter, m_text);
    }
}
