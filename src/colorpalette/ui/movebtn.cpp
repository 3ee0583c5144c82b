/*
 * Turns mouse presses on a round pad into a stream of button ids and paints the pad. resizeEvent
 * derives the geometry that hit testing and painting share. A press records the held button in
 * m_activeId, the repeat timer emits that id while a direction is held, and the release emits it
 * once more and clears it. Painting reads the same field to highlight the held direction.
 */
#include "colorpalette/ui/movebtn.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

#include <algorithm>
#include <cmath>

// Q_INIT_RESOURCE declares the initialiser in the enclosing scope, so this must stay at global scope.
static void initVexoAdjustResourcesOnce()
{
    Q_INIT_RESOURCE(vexoadjust);
}

namespace {

constexpr int kRepeatIntervalMs = 100;
constexpr int kMargin = 20;
// 180 / 3.14, the factor the pad has always used (not 180 / pi).
constexpr double kDegreesPerRadian = 57.324840764331206;
const QColor kPlateColour(26, 29, 33);
const QColor kActiveColour(255, 107, 0);

// Outward shift of each quarter ring and the rotation of its arrow, by direction.
constexpr QPoint kRingShift[] = { QPoint(0, -5), QPoint(-5, 0), QPoint(0, 5), QPoint(5, 0) };
constexpr qreal kArrowRotation[] = { 0, 270, 180, 90 };

void ensureVexoAdjustResources()
{
    // The static local runs the initialiser once, when the first MoveBtn is built, and before that
    // constructor loads its pixmaps.
    static const bool done = (initVexoAdjustResourcesOnce(), true);
    Q_UNUSED(done)
}

} // namespace

MoveBtn::MoveBtn(QWidget *parent)
    : QWidget(parent)
{
    ensureVexoAdjustResources();
    m_activePixmap = QPixmap(QStringLiteral(":/base/topMoveBtn_active.png"));
    m_normalPixmap = QPixmap(QStringLiteral(":/base/topMoveBtn.png"));
    m_repeatTimer = new QTimer(this);
    m_repeatTimer->setInterval(50);
    connect(m_repeatTimer, &QTimer::timeout, this, [this] { emit sendActiveBtnId(m_activeId); });
}

void MoveBtn::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A 300 x 200 widget gives side 180, a centre of 108, an outer radius of 90 and a ring width
    // of 27.
    const int side = std::min(width(), height()) - kMargin;
    m_padRect = QRect(0, 0, side, side);
    m_padRect.moveCenter(rect().center());
    const int centreSide = static_cast<int>(0.6 * side);
    m_centerRect = QRect(0, 0, centreSide, centreSide);
    m_centerRect.moveCenter(m_padRect.center());
    m_outerRadius = m_padRect.width() / 2;
    m_ringWidth = static_cast<int>(m_outerRadius * 0.3);
}

int MoveBtn::directionAt(QPoint pos) const
{
    const QPoint centre = m_centerRect.center();
    // Widget y grows downwards, so angles run clockwise from the right: a point straight above the
    // centre gives about -90, which becomes 270 and falls in Up.
    double angle = std::atan2(double(pos.y() - centre.y()), double(pos.x() - centre.x())) * kDegreesPerRadian;
    if (angle < 0)
        angle += 360;
    if (angle > 225 && angle < 315)
        return Up;
    if (angle > 135 && angle < 225)
        return Left;
    if (angle > 45 && angle < 135)
        return Down;
    return Right; // -45 to 45, and every angle no sector holds
}

void MoveBtn::mousePressEvent(QMouseEvent *event)
{
    if (m_activeId != NoButton)
        return;
    // The centre is tested first; a press elsewhere in the widget, even outside the ring, counts
    // as a direction.
    if (m_centerRect.contains(event->pos())) {
        m_activeId = Centre;
    } else {
        m_activeId = directionAt(event->pos());
        m_repeatTimer->start(kRepeatIntervalMs);
    }
    update();
}

void MoveBtn::mouseReleaseEvent(QMouseEvent *event)
{
    Q_UNUSED(event)
    m_repeatTimer->stop();
    // Emitted before the id is cleared, so a directly connected slot still sees it in activeId().
    // A direction held for 250 ms gives about three signals: two repeats and this one. A second
    // mouse button released later finds NoButton and emits nothing.
    if (m_activeId != NoButton)
        emit sendActiveBtnId(m_activeId);
    m_activeId = NoButton;
    update();
}

void MoveBtn::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kPlateColour);
    painter.drawEllipse(m_centerRect);
    painter.setPen(Qt::white);
    painter.drawText(m_centerRect, Qt::AlignCenter, tr("保存"));
    painter.setPen(Qt::NoPen);

    painter.translate(m_padRect.center());
    // The ids 0 to 3 also index the shift, rotation and unit vector tables, so enum and tables
    // must keep the same order.
    for (int direction = Up; direction <= Right; ++direction) {
        painter.save();
        painter.translate(kRingShift[direction]);
        paintQuarterRing(painter, direction);
        paintArrow(painter, direction);
        painter.restore();
    }
}

void MoveBtn::paintQuarterRing(QPainter &painter, int direction) const
{
    const qreal outer = m_outerRadius;
    const qreal inner = m_outerRadius - m_ringWidth;
    // Qt measures arc angles counter-clockwise from the right, the order of the ids: Up covers 45
    // to 135, Left 135 to 225.
    const qreal start = direction * 90 + 45;
    QPainterPath ring;
    ring.arcMoveTo(QRectF(-outer, -outer, 2 * outer, 2 * outer), start);
    ring.arcTo(QRectF(-outer, -outer, 2 * outer, 2 * outer), start, 90);
    // The inner arc runs backwards so that the outline goes round the ring segment without
    // crossing itself.
    ring.arcTo(QRectF(-inner, -inner, 2 * inner, 2 * inner), start + 90, -90);
    ring.closeSubpath();
    painter.fillPath(ring, direction == m_activeId ? kActiveColour : kPlateColour);
}

void MoveBtn::paintArrow(QPainter &painter, int direction) const
{
    const QPixmap &pixmap = direction == m_activeId ? m_activePixmap : m_normalPixmap;
    qreal distance = m_outerRadius - m_ringWidth / 2.0;
    if (direction == Left)
        distance += 2.5;
    static constexpr QPointF kUnit[] = { QPointF(0, -1), QPointF(-1, 0), QPointF(0, 1), QPointF(1, 0) };
    const qreal side = pixmap.width();
    painter.save();
    painter.translate(kUnit[direction] * distance);
    painter.rotate(kArrowRotation[direction]);
    painter.drawPixmap(QRectF(-side / 2, -side / 2, side, side), pixmap, QRectF(pixmap.rect()));
    painter.restore();
}
