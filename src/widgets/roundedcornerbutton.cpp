/*
 * Paints a plain plate in place of the style's button, so a text or icon set on it does not show.
 */
#include "widgets/roundedcornerbutton.h"

#include <QPainter>
#include <QStyleOptionButton>

RoundedCornerButton::RoundedCornerButton(QWidget *parent)
    : QPushButton(parent)
{
    setCheckable(true);
}

void RoundedCornerButton::paintEvent(QPaintEvent *)
{
    QStyleOptionButton option;
    // Fills in the hover state tested below.
    initStyleOption(&option);
    const bool highlighted = isChecked() || (option.state & QStyle::State_MouseOver);
    QPainter painter(this);
    painter.setPen(highlighted ? QPen(QColor(255, 127, 0)) : QPen(Qt::NoPen));
    painter.setBrush(QColor(85, 85, 85));
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Shrunk by a pixel on each side so that the outline is not cut off at the widget's edge.
    painter.drawRoundedRect(rect().adjusted(1, 1, -1, -1), cornerRadius(), cornerRadius());
}
