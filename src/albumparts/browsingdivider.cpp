/*
 * Draws a one-pixel horizontal line, inset 20 pixels at both ends, on a widget locked to that
 * height.
 */
#include "albumparts/browsingdivider.h"

#include <QPainter>

BrowsingDivider::BrowsingDivider(QWidget *parent)
    : QWidget(parent)
{
    setMinimumHeight(1);
    setMaximumHeight(1);
}

void BrowsingDivider::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(QColor(51, 52, 56));
    painter.drawLine(20, 0, width() - 20, 0);
}
