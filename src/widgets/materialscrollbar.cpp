/*
 * A scroll bar that replaces the style's drawing with its own: a canvas fill and one rounded
 * handle. Range, page step and slider position come from QScrollBar, and handleRect turns them
 * into pixels at each paint. The colour setters store and repaint.
 */
#include "widgets/materialscrollbar.h"

#include <QPainter>

MaterialScrollBar::MaterialScrollBar(QWidget *parent, int thickness)
    : QScrollBar(parent)
    , m_thickness(thickness)
{
    setStyleSheet(QStringLiteral("QScrollBar:vertical { margin: 0; }"
                                 "QScrollBar::add-line:vertical { height: 0; margin: 0; }"
                                 "QScrollBar::sub-line:vertical { height: 0; margin: 0; }"));
}

// Only the thickness matters; the 1 along the scrolling direction leaves the length to the layout.
QSize MaterialScrollBar::sizeHint() const
{
    return orientation() == Qt::Horizontal ? QSize(1, m_thickness) : QSize(m_thickness, 1);
}

// Scales the range plus one page onto the bar's length. For a vertical bar 200 high with range 0
// to 300 and page step 100, the span is 400 and q is 0.5, so position 150 puts a 50-pixel handle
// at 75. A span of zero or less gives a handle of no length instead of a division by zero.
QRect MaterialScrollBar::handleRect() const
{
    const QRect r = rect();
    const bool horizontal = orientation() == Qt::Horizontal;
    const int length = horizontal ? r.width() : r.height();
    const int span = maximum() + pageStep() - minimum();
    const double q = span > 0 ? static_cast<double>(length) / span : 0.0;
    const int start = static_cast<int>(sliderPosition() * q);
    const int size = static_cast<int>(pageStep() * q);
    QRect handle = horizontal ? QRect(start, r.top(), size, r.height()) : QRect(r.left(), start, r.width(), size);
    if (handle.x() < 0)
        handle.translate(r.width(), 0);
    if (handle.y() < 0)
        handle.translate(0, r.height());
    return handle;
}

void MaterialScrollBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.fillRect(rect(), m_canvasColor);
    painter.setBrush(m_backgroundColor);
    painter.setPen(QPen(m_sliderColor, 1));
    // The inset keeps the 1-pixel outline within the handle's area.
    painter.drawRoundedRect(handleRect().adjusted(1, 1, -1, -1), 4, 4);
}

void MaterialScrollBar::setCanvasColor(QColor color)
{
    m_canvasColor = color;
    update();
}

void MaterialScrollBar::setBackgroundColor(QColor color)
{
    m_backgroundColor = color;
    update();
}

void MaterialScrollBar::setSliderColor(QColor color)
{
    m_sliderColor = color;
    update();
}

void MaterialScrollBar::setHideOnMouseOut(bool value)
{
    m_hideOnMouseOut = value;
    update();
}
