/*
 * Draws result rows straight from the model's custom roles, without the base class's text
 * painting. Each value cell passes through tempListValueText, so unit, range and difference mode,
 * held here as plain settings, decide the text at paint time. Selection and hover go down first,
 * then name, alarm marks and values, and the separators last.
 */
#include "measurepanels/templistdelegate.h"

#include "graphics/graphicsresources.h"
#include "measurepanels/templistmodel.h"

#include <QPainter>

namespace {

constexpr int kAlarmIconSide = 12;
const QColor kAccent(255, 107, 0);
const QColor kHoverOutline(255, 107, 0, 130);
const QColor kSeparator(31, 29, 27);

} // namespace

QString tempListValueText(float value, int unit, double lowCelsius, double highCelsius, TempListTextMode mode)
{
    if (mode == TempListTextMode::Difference)
        return unitTemperatureText(value, unit);
    return formatTemperatureText(value, unit, lowCelsius, highCelsius);
}

TempListDelegate::TempListDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
    // Comes before the pixmaps, which are read from resource paths at once.
    ensureGraphicsResources();
    highAlertPixmap = QPixmap(QStringLiteral(":/analysis/ic_high_alert.svg"));
    lowAlertPixmap = QPixmap(QStringLiteral(":/analysis/ic_low_alert.svg"));
}

void TempListDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (!index.isValid())
        return;
    painter->save();
    const QRect row = option.rect;
    const int x = row.x();
    const int y = row.y();
    const int w = row.width();
    const int h = row.height();
    // Whole pixels: a 403 pixel row gives columns of 100 and leaves 3 unused at the right.
    const int c = int(w * 0.25);

    const bool selected = option.state.testFlag(QStyle::State_Selected);
    // drawRect with a one pixel pen reaches one pixel past the rectangle's width and height; the
    // inset keeps the frame inside the row and off its top separator.
    const QRect frame = row.adjusted(1, 1, -1, -1);
    if (selected) {
        painter->setPen(kAccent);
        painter->setBrush(selectedFill);
        painter->drawRect(frame);
    } else if (option.state.testFlag(QStyle::State_MouseOver)) {
        painter->setPen(kHoverOutline);
        painter->setBrush(hoverFill);
        painter->drawRect(frame);
    }
    painter->setBrush(Qt::NoBrush);

    const QColor textColor = selected ? kAccent : QColor(Qt::white);
    const auto column = [&](int k) { return QRect(x + k * c, y, c, h); };
    painter->setPen(textColor);
    painter->drawText(column(0), Qt::AlignCenter, index.data(NameRole).toString());

    const TempListTextMode mode = diffMode ? TempListTextMode::Difference : TempListTextMode::Ranged;
    const auto text = [&](int role) {
        return tempListValueText(index.data(role).toFloat(), temperatureUnit, rangeLow, rangeHigh, mode);
    };
    QColor maxColor = textColor;
    QColor minColor = textColor;
    // Differences show no alarm marks. In result rows the alarm colours replace the accent even on
    // a selected row, and an icon value other than 1 or 2 draws nothing.
    if (!diffMode) {
        const int icon = index.data(AlarmIconRole).toInt();
        const QRect iconRect(x + 4, y + (h - kAlarmIconSide) / 2, kAlarmIconSide, kAlarmIconSide);
        if (icon == 1)
            painter->drawPixmap(iconRect, highAlertPixmap);
        else if (icon == 2)
            painter->drawPixmap(iconRect, lowAlertPixmap);
        if (index.data(MaxAlarmRole).toBool())
            maxColor = Qt::red;
        if (index.data(MinAlarmRole).toBool())
            minColor = Qt::green;
    }
    painter->setPen(maxColor);
    painter->drawText(column(1), Qt::AlignCenter, text(MaxRole));
    painter->setPen(minColor);
    painter->drawText(column(2), Qt::AlignCenter, text(MinRole));
    painter->setPen(textColor);
    painter->drawText(column(3), Qt::AlignCenter, text(AvgRole));

    painter->setPen(kSeparator);
    painter->drawLine(x, y, x + w, y);
    // One line below the row's last pixel, which is the next row's top line: a 26 pixel row at y =
    // 52 draws at 52 and 78.
    painter->drawLine(x, y + h, x + w, y + h);
    painter->restore();
}

QSize TempListDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(rowHeight);
    return size;
}
