/*
 * Implements the two colour pickers and the triangular marker of the hue strip.
 * RainbowColorExtractor turns a marker position into a fraction of the strip and reads the colour
 * there; ColorSelector takes such a colour as its base, renders a square from it and reports the
 * pixel under its handle. Both keep positions as fractions from 0 to 1, so a resize can put marker
 * and handle back in the same relative place. User drags and some setters emit signals, while
 * other setters change the display silently.
 */
#include "colorpalette/ui/colorpickers.h"

#include "colorpalette/ui/colorstopbar.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// size x fraction truncated, the fraction taken within 0..1 so that no stored value, however odd,
// reaches the integer conversion out of range.
int pixelOfFraction(int size, double fraction)
{
    // Written as a negation so that NaN, for which every comparison is false, also ends up at 0.
    if (!(fraction > 0.0))
        return 0;
    return int(size * std::min(fraction, 1.0));
}

// Red stands at both ends because hue is circular; the stops between lie about a sixth apart.
QLinearGradient hueGradient()
{
    QLinearGradient gradient;
    gradient.setColorAt(0, QColor(255, 0, 0));
    gradient.setColorAt(0.17, QColor(255, 255, 0));
    gradient.setColorAt(0.33, QColor(0, 255, 0));
    gradient.setColorAt(0.5, QColor(0, 255, 255));
    gradient.setColorAt(0.67, QColor(0, 0, 255));
    gradient.setColorAt(0.83, QColor(255, 0, 255));
    gradient.setColorAt(1, QColor(255, 0, 0));
    return gradient;
}

QString selectorStyle(int width, int radius)
{
    return QStringLiteral("border:%1px solid black; border-radius:%2px;").arg(width).arg(radius);
}

} // namespace

TriangleHandle::TriangleHandle(QWidget *parent)
    : QWidget(parent)
{ }

void TriangleHandle::setColor(const QColor &color)
{
    m_color = color;
    update();
}

void TriangleHandle::setPressed(bool pressed)
{
    m_borderColor = pressed ? QColor(255, 255, 255) : QColor(114, 114, 114);
    update();
}

// Points down at the strip. At 36 by 30 the corners are (1, 1), (35, 1) and (18, 28), which leaves
// room for the 2 pixel pen.
void TriangleHandle::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(m_borderColor, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(m_color);
    const int w = width() / 2;
    const int h = (width() - 2) / 2;
    const QPoint triangle[] = { { w - h, 1 }, { w + h, 1 }, { w, height() - 2 } };
    painter.drawPolygon(triangle, 3);
}

RainbowColorExtractor::RainbowColorExtractor(QWidget *parent)
    : QWidget(parent)
    , m_marker(new TriangleHandle(this))
    , m_strip(new LinearGradientColorWidget(this))
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("RainbowColorExtractor"));
    resize(420, 70);
    setWindowTitle(tr("Form"));
    m_strip->setGradient(hueGradient());
    m_marker->setColor(m_strip->colorAt(0, 0));
    m_throttle.mark();
}

// Scale 1 gives a height of 18 + 2 * 4 + 30 = 56. The children are laid out explicitly because an
// unchanged height brings no resize event.
void RainbowColorExtractor::setDpiScale(float scale)
{
    m_sideMargin = int(22 * scale);
    m_topMargin = int(4 * scale);
    m_markerWidth = int(36 * scale);
    m_markerHeight = int(30 * scale);
    m_stripHeight = int(18 * scale);
    setFixedHeight(m_stripHeight + 2 * m_topMargin + m_markerHeight);
    layoutChildren();
}

// Silent, and shows the given colour rather than the one found on the strip at that position.
void RainbowColorExtractor::setCurrentPosAndColor(double pos, const QColor &color)
{
    m_currentPos = pos;
    m_marker->move(markerXForPos(pos), m_marker->y());
    m_marker->setColor(color);
}

QColor RainbowColorExtractor::currentColor() const
{
    return m_marker->color();
}

// Reads the colour under the marker's centre and emits colorChangedManual, where a mouse action
// emits colorChanged.
void RainbowColorExtractor::setCurrentPos(double newCurrentPos)
{
    m_currentPos = newCurrentPos;
    m_marker->move(markerXForPos(newCurrentPos), m_marker->y());
    const QColor color = m_strip->colorAt(m_marker->x() + m_markerWidth / 2 - m_strip->x(), 0);
    m_marker->setColor(color);
    emit colorChangedManual(float(newCurrentPos), color);
}

// A press on the marker keeps the grab point, so the marker does not jump, and starts a drag. A
// press on the strip centres the marker there once; m_pressed stays false, so no drag follows.
void RainbowColorExtractor::mousePressEvent(QMouseEvent *event)
{
    const QPoint point = event->pos();
    if (m_marker->geometry().contains(point)) {
        m_dragOffset = point.x() - m_marker->x();
        m_marker->setPressed(true);
        m_pressed = true;
    } else if (m_strip->geometry().contains(point)) {
        m_marker->setPressed(true);
        moveMarkerTo(point.x(), m_markerWidth / 2);
        m_pressed = false;
    } else {
        m_pressed = false;
    }
}

void RainbowColorExtractor::mouseMoveEvent(QMouseEvent *event)
{
    // Moves that come before the throttle is due are dropped, not queued.
    if (!m_pressed || !m_throttle.isDue())
        return;
    m_throttle.mark();
    moveMarkerTo(event->pos().x(), m_dragOffset);
}

void RainbowColorExtractor::mouseReleaseEvent(QMouseEvent *)
{
    m_pressed = false;
    m_marker->setPressed(false);
}

void RainbowColorExtractor::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutChildren();
}

// The strip goes first because markerXForPos reads its position and width.
void RainbowColorExtractor::layoutChildren()
{
    m_strip->setGeometry(m_sideMargin, m_markerHeight + m_topMargin, width() - 2 * m_sideMargin, m_stripHeight);
    m_marker->setGeometry(markerXForPos(m_currentPos), m_topMargin, m_markerWidth, m_markerHeight);
}

// Returns the marker's left edge: with the strip at 22, 376 wide, and a marker of 36, position
// 0.25 gives 22 + 94 - 18 = 98.
int RainbowColorExtractor::markerXForPos(double pos) const
{
    return m_strip->x() + pixelOfFraction(m_strip->width(), pos) - m_markerWidth / 2;
}

// The offset is where the pointer sits inside the marker. With the strip at 22 and 376 wide, x =
// 210 and offset 18 put the centre at 210, which is position 188 / 376 = 0.5. The centre is held
// within the strip, and a strip without width keeps the old position, avoiding a division by zero.
void RainbowColorExtractor::moveMarkerTo(int x, int offset)
{
    const int stripX = m_strip->x();
    const int stripWidth = m_strip->width();
    const int centre = std::clamp(x + m_markerWidth / 2 - offset, stripX, stripX + std::max(stripWidth, 0));
    m_marker->move(centre - m_markerWidth / 2, m_marker->y());
    const QColor color = m_strip->colorAt(centre - stripX, 0);
    m_marker->setColor(color);
    if (stripWidth > 0)
        m_currentPos = double(centre - stripX) / stripWidth;
    emit colorChanged(float(m_currentPos), color);
}

ColorSelector::ColorSelector(QWidget *parent)
    : QWidget(parent)
    , m_selector(new QWidget(this))
{
    m_whiteOverlay.setColorAt(0, QColor(255, 255, 255, 255));
    m_whiteOverlay.setColorAt(1, QColor(255, 255, 255, 0));
    m_blackOverlay.setColorAt(0, QColor(0, 0, 0, 255));
    m_blackOverlay.setColorAt(1, QColor(0, 0, 0, 0));
    m_selector->setStyleSheet(selectorStyle(1, 10));
    m_selector->setGeometry(m_hMargin - m_selectorSize / 2, m_vMargin - m_selectorSize / 2, m_selectorSize,
                            m_selectorSize);
}

// Puts the handle over the image's top left corner; the next resize event recomputes the image
// size from the new margins and places the handle by its fractions.
void ColorSelector::setDpiScale(float scale)
{
    m_hMargin = int(22 * scale);
    m_vMargin = int(20 * scale);
    m_selectorSize = int(20 * scale);
    m_selector->setGeometry(m_hMargin - m_selectorSize / 2, m_vMargin - m_selectorSize / 2, m_selectorSize,
                            m_selectorSize);
    m_selector->setStyleSheet(selectorStyle(2, m_selectorSize / 2));
}

// The handle stays where it is, so a new base colour changes the colour beneath it, and that is
// reported at once. setBgColorManual does the same without the report.
void ColorSelector::setBgColor(float colorBarPos, const QColor &newBgColor)
{
    applyBaseColor(colorBarPos, newBgColor);
    reportColorAt(pixelOfFraction(m_imageSize.width(), m_posX), pixelOfFraction(m_imageSize.height(), m_posY));
}

void ColorSelector::setBgColorManual(float colorBarPos, const QColor &newBgColor)
{
    applyBaseColor(colorBarPos, newBgColor);
}

// Moves the handle without emitting; the fractions are stored as given and limited only when
// converted to pixels.
void ColorSelector::setSelectorPosPersent(QPointF newSelectorPosPersent)
{
    m_posX = newSelectorPosPersent.x();
    m_posY = newSelectorPosPersent.y();
    placeSelector();
}

// Grabbing the handle leaves it in place and reports nothing. A press elsewhere moves it there
// and, unlike on the hue strip, the drag can go on from that point.
void ColorSelector::mousePressEvent(QMouseEvent *event)
{
    const QPoint point = event->pos();
    if (m_selector->geometry().contains(point)) {
        m_dragOffset = point - m_selector->pos();
    } else {
        const QPoint centre((m_selectorSize - 1) / 2, (m_selectorSize - 1) / 2);
        moveSelector(point, centre);
        m_dragOffset = centre;
    }
    m_pressed = true;
    m_throttle.mark();
}

void ColorSelector::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_pressed || !m_throttle.isDue())
        return;
    m_throttle.mark();
    moveSelector(event->pos(), m_dragOffset);
}

void ColorSelector::mouseReleaseEvent(QMouseEvent *)
{
    m_pressed = false;
}

void ColorSelector::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Never negative, even when the widget is smaller than its margins. It must be known before
    // the image is rendered and the handle placed.
    m_imageSize = QSize(std::max(0, width() - 2 * m_hMargin), std::max(0, height() - 2 * m_vMargin));
    // The end rows and columns lie beyond the end stops, as in the gradient strip: the left column is
    // white, the right one the base colour, the bottom row black.
    m_whiteOverlay.setStart(1, 0);
    m_whiteOverlay.setFinalStop(m_imageSize.width() - 1, 0);
    m_blackOverlay.setStart(0, m_imageSize.height() - 1);
    m_blackOverlay.setFinalStop(0, 1);
    updateImage();
    placeSelector();
}

void ColorSelector::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawImage(rect().adjusted(m_hMargin, m_vMargin, -m_hMargin, -m_vMargin), m_image);
}

void ColorSelector::applyBaseColor(float colorBarPos, const QColor &color)
{
    // Skips rendering the whole image again for an equal colour.
    if (color == m_baseColor)
        return;
    m_baseColor = color;
    updateImage();
    update();
    m_colorBarPos = colorBarPos;
}

void ColorSelector::placeSelector()
{
    m_selector->move(pixelOfFraction(m_imageSize.width(), m_posX) + m_hMargin - m_selectorSize / 2,
                     pixelOfFraction(m_imageSize.height(), m_posY) + m_vMargin - m_selectorSize / 2);
}

// Black is laid on last, so the bottom row is black in every column. In a 101 by 101 image with a
// red base, the middle pixel goes from (255, 0, 0) to about (255, 128, 128) under half white, then
// to about (128, 64, 64) under half black. An empty size leaves a null image, which reportColorAt
// checks for.
void ColorSelector::updateImage()
{
    if (m_imageSize.isEmpty()) {
        m_image = QImage();
        return;
    }
    m_image = QImage(m_imageSize, QImage::Format_ARGB32);
    QPainter painter(&m_image);
    painter.setPen(Qt::NoPen);
    painter.fillRect(m_image.rect(), m_baseColor);
    painter.fillRect(m_image.rect(), m_whiteOverlay);
    painter.fillRect(m_image.rect(), m_blackOverlay);
}

// Limits the handle so that its centre stays on the image. With width 420, margin 22 and size 20,
// x runs from 12 to 388 and g from 0 to 376, giving fractions from 0 to 1. The outer max lets the
// lower limit win in a widget too small for its margins, and an empty image keeps the old
// fractions.
void ColorSelector::moveSelector(QPoint point, QPoint offset)
{
    const QPoint topLeft = point - offset;
    const int half = m_selectorSize / 2;
    const int x = std::max(m_hMargin - half, std::min(topLeft.x(), width() - half - m_hMargin));
    const int y = std::max(m_vMargin - half, std::min(topLeft.y(), height() - half - m_vMargin));
    m_selector->move(x, y);
    const int g = x + half - m_hMargin;
    const int k = y + half - m_vMargin;
    if (!m_imageSize.isEmpty()) {
        m_posX = double(g) / m_imageSize.width();
        m_posY = double(k) / m_imageSize.height();
    }
    reportColorAt(g, k);
}

// At the far edge x equals the image width, one past the last pixel, so 376 is read as 375.
// Without an image the signal carries an invalid QColor.
void ColorSelector::reportColorAt(int x, int y)
{
    QColor color;
    if (!m_image.isNull())
        color = m_image.pixelColor(std::clamp(x, 0, m_image.width() - 1), std::clamp(y, 0, m_image.height() - 1));
    emit moveHandleColorChanged(float(m_posX), float(m_posY), m_colorBarPos, color);
}
