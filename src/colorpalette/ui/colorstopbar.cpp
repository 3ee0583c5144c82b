/*
 * Paints a gradient strip and lets the user drag, add and remove the colour stops that define it.
 * The bar keeps its handles by number in m_handles, the same numbers front to back in m_stacking,
 * and a sorted copy of the positions in m_positions. A press activates a handle and signals where
 * its colour was picked; a drag changes its position and a picker's report its colour, and both
 * rebuild the gradient from the handles. m_positions must be refreshed after a handle is moved,
 * added or removed.
 */
#include "colorpalette/ui/colorstopbar.h"

#include "base/colorpaletteunit.h"
#include "colorpalette/ui/colorpaletteuilog.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

const QColor kPanelColor(37, 40, 43);
const QColor kInactiveGrey(114, 114, 114);
const QColor kActiveGrey(255, 255, 255);

} // namespace

LinearGradientColorWidget::LinearGradientColorWidget(QWidget *parent)
    : QWidget(parent)
{ }

void LinearGradientColorWidget::setGradient(const QLinearGradient &gradient)
{
    m_gradient = gradient;
    rebuildImage();
    update();
}

QColor LinearGradientColorWidget::colorAt(int x, int y) const
{
    // A hidden strip gets no resize events; its colours still follow its current size.
    const QImage image = m_image.size() == size() ? m_image : renderedImage();
    if (image.isNull())
        return {};
    const QColor color = image.pixelColor(std::clamp(x, 0, image.width() - 1), std::clamp(y, 0, image.height() - 1));
    return QColor(color.rgb());
}

void LinearGradientColorWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawImage(rect(), m_image);
}

void LinearGradientColorWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    rebuildImage();
}

// Writes the end stops into m_gradient as well, so gradient() returns them for the current width.
// Needed after each change of gradient or size.
void LinearGradientColorWidget::rebuildImage()
{
    setEndStops(m_gradient);
    m_image = renderedImage();
}

// Pixels are sampled at their centres, so the centres of the end columns lie beyond the end stops
// and those columns show the end colours exactly.
void LinearGradientColorWidget::setEndStops(QLinearGradient &gradient) const
{
    // At width 100 the gradient runs from x = 1 to 99; column 0 is sampled at 0.5 and column 99 at
    // 99.5, both outside it.
    gradient.setStart(1, 0);
    gradient.setFinalStop(width() - 1, 0);
}

QImage LinearGradientColorWidget::renderedImage() const
{
    if (width() <= 0 || height() <= 0)
        return {};
    // Works on a copy, so the const colorAt can render without changing m_gradient.
    QLinearGradient gradient = m_gradient;
    setEndStops(gradient);
    QImage image(size(), QImage::Format_RGB888);
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    painter.fillRect(image.rect(), gradient);
    return image;
}

ColorMoveHandle::ColorMoveHandle(QWidget *parent)
    : QWidget(parent)
{ }

void ColorMoveHandle::setColor(const QColor &color)
{
    m_color = color;
    update();
}

void ColorMoveHandle::setStopPos(double pos)
{
    // 0.126 becomes 0.13 as a float and is then widened, so it differs from the double literal
    // 0.13. Compare positions only with values read back from stopPos().
    m_stopPos = QString::number(pos, 'f', 2).toFloat();
}

void ColorMoveHandle::setActive(bool active)
{
    if (m_active == active)
        return;
    m_active = active;
    update();
}

void ColorMoveHandle::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect r = rect().adjusted(1, 1, -1, -1);
    // Leaves 6 pixels below the square for the pointer: a 28 x 32 handle gives r 26 x 30 and side
    // min(24, 26) = 24.
    const int side = r.height() - 6 <= r.width() ? r.height() - 6 : r.width();
    const QColor grey = m_active ? kActiveGrey : kInactiveGrey;

    const QRect frame(r.x(), r.y(), side, side);
    painter.setPen(QPen(grey, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(frame, 4, 4);

    const int w = width() / 2;
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_active ? Qt::white : kInactiveGrey);
    const QPoint pointer[] = { { w - 6, r.y() + side }, { w + 6, r.y() + side }, { w, r.y() + r.height() } };
    painter.drawPolygon(pointer, 3);

    const QRect swatch = frame.adjusted(3, 3, -3, -3);
    painter.setBrush(m_color);
    painter.drawRoundedRect(swatch, 2, 2);
    if (m_color == m_backgroundColor) {
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(Qt::white, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(swatch.adjusted(1, 1, -1, -1));
    }
}

ModifyColorBorWidget::ModifyColorBorWidget(QWidget *parent)
    : QWidget(parent)
    , m_bar(new LinearGradientColorWidget(this))
{
    QLinearGradient gradient;
    gradient.setColorAt(0, Qt::black);
    gradient.setColorAt(1, Qt::white);
    m_bar->setGradient(gradient);
    createHandle(0, 0.0, Qt::black);
    m_active = createHandle(1, 1.0, Qt::white);
    m_active->setActive(true);
    // Handle 1 was created last, so it lies in front. Number 0 at the end is what setGradientStops
    // later activates.
    m_stacking = { 1, 0 };
    m_positions = { 0.0, 1.0 };
}

void ModifyColorBorWidget::setDpiScale(float scale)
{
    m_sideMargin = int(22 * scale);
    m_topMargin = int(4 * scale);
    m_handleWidth = int(28 * scale);
    m_handleHeight = int(32 * scale);
    m_barHeight = int(18 * scale);
    // Margin, handle, bar, margin: 4 + 32 + 18 + 4 = 58 at scale 1.
    setFixedHeight(m_barHeight + 2 * m_topMargin + m_handleHeight);
    layoutHandles();
}

void ModifyColorBorWidget::setGradientStops(const QVector<GradientUnit> &stops)
{
    const int count = std::min<int>(stops.size(), kMaxStops);
    QLinearGradient gradient;
    for (int i = 0; i < count; ++i) {
        const GradientUnit &stop = stops.at(i);
        ColorMoveHandle *handle = m_handles.value(i);
        // Handles 0 and 1 exist from the constructor; further ones are put in front, which keeps 0
        // last in m_stacking.
        if (!handle) {
            handle = createHandle(i, stop.pos(), stop.rgb());
            m_stacking.prepend(i);
        }
        handle->setStopPos(stop.pos());
        handle->setColor(stop.rgb());
        handle->setPickPosX(stop.x());
        handle->setPickPosY(stop.y());
        handle->setColorBarPos(stop.z());
        gradient.setColorAt(stop.pos(), stop.rgb());
    }
    updatePositions();
    m_active->setActive(false);
    // An empty list keeps the strip's present gradient.
    if (count > 0)
        m_bar->setGradient(gradient);
    m_active = m_handles.value(m_stacking.last());
    updateActiveHandle();
    raiseActiveHandle();
}

void ModifyColorBorWidget::gradientStops(QVector<GradientUnit> &stops) const
{
    stops.clear();
    for (const ColorMoveHandle *handle : m_handles) {
        GradientUnit stop;
        stop.setBindIndex(handle->bindIndex());
        stop.setRgb(handle->color());
        stop.setPos(handle->stopPos());
        stop.setX(handle->pickPosX());
        stop.setY(handle->pickPosY());
        stop.setZ(handle->colorBarPos());
        stops.append(stop);
        qCDebug(lcColorPaletteUi) << "moveHand->currentPos()" << handle->stopPos() << handle->color();
    }
    // m_handles iterates by number, so stops at equal positions stay in number order.
    std::stable_sort(stops.begin(), stops.end(),
                     [](const GradientUnit &a, const GradientUnit &b) { return a.pos() < b.pos(); });
}

QLinearGradient ModifyColorBorWidget::gradient() const
{
    return m_bar->gradient();
}

bool ModifyColorBorWidget::addColorHandle()
{
    if (m_handles.size() >= kMaxStops)
        return false;
    // Takes the lowest free number, since removal leaves gaps: with 0, 1 and 3 in use it is 2.
    int number = 0;
    while (number < kMaxStops && m_handles.contains(number))
        ++number;
    if (number == kMaxStops)
        return false;

    const double p = m_active->stopPos();
    // The exact comparison works because m_positions holds unchanged copies of stopPos().
    const int j = int(m_positions.indexOf(p));
    // With stops at 0 and 1 the result is 0.5 whichever is active: the left one uses its right
    // neighbour, the right one has none and uses its left.
    double a = p;
    if (j >= 0 && j + 1 < m_positions.size())
        a = p + (m_positions.at(j + 1) - p) / 2;
    else if (j > 0)
        a = m_positions.at(j - 1) + (p - m_positions.at(j - 1)) / 2;

    ColorMoveHandle *handle = createHandle(number, a, m_bar->colorAt(int(m_bar->width() * a), 0));
    m_active->setActive(false);
    m_active = handle;
    m_active->setActive(true);
    m_stacking.prepend(number);
    raiseActiveHandle();
    updatePositions();
    return true;
}

bool ModifyColorBorWidget::removeColorHandle()
{
    if (m_handles.size() <= kMinStops)
        return false;
    // The active number is at the front and at least three exist here, so the last is another
    // handle. It must leave both containers before updateGradient looks up each number.
    const int victimNumber = m_stacking.takeLast();
    ColorMoveHandle *victim = m_handles.take(victimNumber);
    victim->close();
    // Deletion waits for the event loop; close() has already hidden the handle.
    victim->deleteLater();
    updatePositions();
    updateGradient();
    return true;
}

void ModifyColorBorWidget::delMoveHandleColorChanged(float pickPosX, float pickPosY, float colorBarPos,
                                                     const QColor &color)
{
    m_active->setPickPosX(pickPosX);
    m_active->setPickPosY(pickPosY);
    m_active->setColorBarPos(colorBarPos);
    m_active->setColor(color);
    updateGradient();
}

void ModifyColorBorWidget::mousePressEvent(QMouseEvent *event)
{
    const QPoint point = event->pos();
    // Searches front to back, so where handles overlap the visible one is taken.
    for (int number : qAsConst(m_stacking)) {
        ColorMoveHandle *handle = m_handles.value(number);
        if (!handle->geometry().contains(point))
            continue;
        m_active = handle;
        m_dragging = true;
        m_dragOffset = point.x() - handle->x();
        updateActiveHandle();
        raiseActiveHandle();
        // The loop must end here, because raiseActiveHandle has reordered the list it iterates.
        return;
    }
    m_dragging = false;
}

void ModifyColorBorWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragging)
        return;
    const int barX = m_bar->x();
    const int barWidth = m_bar->width();
    // Keeps the grabbed point under the mouse. With the bar at x 22, width 200, handle width 30
    // and a grab 10 pixels in, mouse x 117 gives centre 117 + 15 - 10 = 122 and position (122 -
    // 22) / 200 = 0.5. The max keeps the clamp bounds in order when the bar has no width.
    const int centre
        = std::clamp(event->pos().x() + m_handleWidth / 2 - m_dragOffset, barX, barX + std::max(barWidth, 0));
    m_active->move(centre - m_handleWidth / 2, m_active->y());
    if (barWidth > 0)
        m_active->setStopPos(double(centre - barX) / barWidth);
    updatePositions();
    updateGradient();
}

void ModifyColorBorWidget::mouseReleaseEvent(QMouseEvent *)
{
    m_dragging = false;
}

void ModifyColorBorWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutHandles();
}

// Registers the handle in m_handles only; the caller updates m_stacking and m_positions. bindIndex
// must be free, or insert would replace another handle's entry.
ColorMoveHandle *ModifyColorBorWidget::createHandle(int bindIndex, double pos, const QColor &color)
{
    auto *handle = new ColorMoveHandle(this);
    handle->setColor(color);
    handle->setBackgroundColor(kPanelColor);
    handle->setStopPos(pos);
    handle->setBindIndex(bindIndex);
    handle->setGeometry(handleX(pos), m_topMargin, m_handleWidth, m_handleHeight);
    // A child added to a parent that is already visible stays hidden until shown.
    handle->show();
    m_handles.insert(bindIndex, handle);
    return handle;
}

int ModifyColorBorWidget::handleX(double pos) const
{
    return int(m_bar->width() * pos) + m_bar->x() - m_handleWidth / 2;
}

void ModifyColorBorWidget::layoutHandles()
{
    // The bar comes first because handleX reads its geometry.
    m_bar->setGeometry(m_sideMargin, m_handleHeight + m_topMargin, width() - 2 * m_sideMargin, m_barHeight);
    for (ColorMoveHandle *handle : qAsConst(m_handles))
        handle->setGeometry(handleX(handle->stopPos()), m_topMargin, m_handleWidth, m_handleHeight);
}

// m_active must be set before this call, since a slot that answers the signals through
// delMoveHandleColorChanged writes to the active stop.
void ModifyColorBorWidget::updateActiveHandle()
{
    for (ColorMoveHandle *handle : qAsConst(m_handles))
        handle->setActive(handle == m_active);
    emit setActiveHandleBarColorPos(m_active->colorBarPos());
    emit setActiveHandleBgColorPos(QPointF(m_active->pickPosX(), m_active->pickPosY()));
}

// Activating 0 turns the order { 1, 0 } into { 0, 1 }, which leaves 1 as the next to be removed.
void ModifyColorBorWidget::raiseActiveHandle()
{
    m_active->raise();
    m_stacking.removeOne(m_active->bindIndex());
    m_stacking.prepend(m_active->bindIndex());
}

void ModifyColorBorWidget::updatePositions()
{
    m_positions.clear();
    for (const ColorMoveHandle *handle : qAsConst(m_handles))
        m_positions.append(handle->stopPos());
    std::sort(m_positions.begin(), m_positions.end());
}

void ModifyColorBorWidget::updateGradient()
{
    QLinearGradient gradient;
    for (int number : qAsConst(m_stacking)) {
        const ColorMoveHandle *handle = m_handles.value(number);
        gradient.setColorAt(handle->stopPos(), handle->color());
    }
    m_bar->setGradient(gradient);
}
