/*
 * Paints one of five marks into a rectangle held in scene coordinates. setMarkType picks the
 * drawing and loads an alarm icon, and paint sets the underlay pen that the helpers build on
 * before it hands over to one of them. The setters store state and ask for a repaint; only setRect
 * changes the geometry, and moveCenterTo goes through it.
 */
#include "graphics/graphicsmarkitem.h"

#include "graphics/annotationcolours.h"
#include "graphics/graphicsresources.h"

#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

namespace {

enum MarkType : int {
    GlobalMaximum = 0,
    GlobalMinimum = 1,
    Centre = 2,
    ToolMaximum = 3,
    ToolMinimum = 4,
};

// The tool marks have fixed sizes and take only their centre from m_rect, which is also the
// bounding rectangle, so it has to be big enough for the 20-unit icon.
constexpr double kDotSide = 12.0;
constexpr double kIconSide = 20.0;

// The closed plus of the global extremes: arms 4 thick through the centre of r, with semicircular ends at r's
// edges.
QPainterPath roundedPlus(const QRectF &r)
{
    const QPointF c = r.center();
    QPainterPath path;
    // The outline runs clockwise on screen from the lower edge of the left arm. arcTo counts
    // angles anticlockwise from three o'clock, so each -180 sweep bulges outwards: the left cap
    // goes from 270 (bottom) through 180 to 90 (top). Each arc starts where the path already
    // stands, so no extra line is added.
    path.moveTo(r.left() + 2, c.y() + 2);
    path.arcTo(QRectF(r.left(), c.y() - 2, 4, 4), 270, -180);
    path.lineTo(c.x() - 2, c.y() - 2);
    path.lineTo(c.x() - 2, r.top() + 2);
    path.arcTo(QRectF(c.x() - 2, r.top(), 4, 4), -180, -180);
    path.lineTo(c.x() + 2, c.y() - 2);
    path.lineTo(r.right() - 2, c.y() - 2);
    path.arcTo(QRectF(r.right() - 4, c.y() - 2, 4, 4), 90, -180);
    path.lineTo(c.x() + 2, c.y() + 2);
    path.lineTo(c.x() + 2, r.bottom() - 2);
    path.arcTo(QRectF(c.x() - 2, r.bottom() - 4, 4, 4), 0, -180);
    path.lineTo(c.x() - 2, c.y() + 2);
    path.closeSubpath();
    return path;
}

// The closed plus of the centre marker: arms 5 thick with square ends 2.5 inside q's edges.
QPolygonF squarePlus(const QRectF &q)
{
    const QPointF c = q.center();
    // Serves both as half the arm thickness and as the inset: for a 28-unit square at the origin
    // the arms run from 2.5 to 25.5 and are 11.5 to 16.5 across.
    constexpr double h = 2.5;
    return QPolygonF(
        { QPointF(q.left() + h, c.y() - h), QPointF(c.x() - h, c.y() - h), QPointF(c.x() - h, q.top() + h),
          QPointF(c.x() + h, q.top() + h), QPointF(c.x() + h, c.y() - h), QPointF(q.right() - h, c.y() - h),
          QPointF(q.right() - h, c.y() + h), QPointF(c.x() + h, c.y() + h), QPointF(c.x() + h, q.bottom() - h),
          QPointF(c.x() - h, q.bottom() - h), QPointF(c.x() - h, c.y() + h), QPointF(q.left() + h, c.y() + h) });
}

} // namespace

GraphicsMarkItem::GraphicsMarkItem(QGraphicsItem *parent)
    : GraphicsMarkItem(QRectF(), GlobalMaximum, parent)
{ }

GraphicsMarkItem::GraphicsMarkItem(const QRectF &rect, int markType, QGraphicsItem *parent)
    : QGraphicsObject(parent)
    , m_rect(rect)
    , m_alarmIcon(new QSvgRenderer(this))
{
    setAcceptedMouseButtons(Qt::NoButton);
    // Needs the renderer created above, because it loads the icon into it.
    setMarkType(markType);
}

QRectF GraphicsMarkItem::boundingRect() const
{
    return m_rect;
}

QPainterPath GraphicsMarkItem::shape() const
{
    QPainterPath path;
    path.addRect(m_rect);
    return path;
}

void GraphicsMarkItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    if (!isVisible())
        return;
    painter->setPen(QPen(annotation::underlayColour(), 1));
    switch (m_markType) {
    case GlobalMaximum:
        paintGlobalExtreme(painter, annotation::maximumColour());
        break;
    case GlobalMinimum:
        paintGlobalExtreme(painter, annotation::minimumColour());
        break;
    case Centre:
        paintCentre(painter);
        break;
    case ToolMaximum:
        paintToolExtreme(painter, annotation::maximumColour());
        break;
    case ToolMinimum:
        paintToolExtreme(painter, annotation::minimumColour());
        break;
    default:
        break;
    }
}

void GraphicsMarkItem::setRect(const QRectF &rect)
{
    if (rect == m_rect)
        return;
    // The scene reads the old bounding rectangle here, so m_rect must not change earlier.
    prepareGeometryChange();
    m_rect = rect;
    update();
}

void GraphicsMarkItem::setMarkType(int markType)
{
    // Comes before load, whose paths lie in the Qt resource system.
    ensureGraphicsResources();
    m_markType = markType;
    m_alarmIcon->load(markType == ToolMaximum ? QStringLiteral(":/analysis/ic_high_alert.svg")
                                              : QStringLiteral(":/analysis/ic_low_alert.svg"));
    update();
}

void GraphicsMarkItem::setAlarmActive(bool active)
{
    m_alarmActive = active;
    update();
}

void GraphicsMarkItem::moveCenterTo(double x, double y)
{
    QRectF moved = m_rect;
    moved.moveCenter(QPointF(x, y));
    setRect(moved);
}

void GraphicsMarkItem::paintGlobalExtreme(QPainter *painter, const QColor &colour) const
{
    const QRectF &q = m_rect;
    // Bracket arms are a quarter of each side, cut to whole units: 28 gives 7.
    const double a = int(q.width() * 0.25);
    const double b = int(q.height() * 0.25);
    QPen bracketPen = painter->pen();
    bracketPen.setWidthF(3.0);
    bracketPen.setJoinStyle(Qt::RoundJoin);
    bracketPen.setCapStyle(Qt::RoundCap);
    bracketPen.setColor(colour);
    painter->save();
    painter->setPen(bracketPen);
    // The inset of 2 keeps the 3-wide pen, which reaches 1.5 beyond its line, inside the bounding
    // rectangle.
    const QRectF k = q.adjusted(2, 2, -2, -2);
    for (const QPointF &corner : { k.topLeft(), k.topRight(), k.bottomLeft(), k.bottomRight() }) {
        // Exact comparison works because the corners come from k itself; the sign turns each arm
        // inwards.
        const double dx = corner.x() == k.left() ? a : -a;
        const double dy = corner.y() == k.top() ? b : -b;
        painter->drawLine(corner, corner + QPointF(dx, 0));
        painter->drawLine(corner, corner + QPointF(0, dy));
    }
    painter->restore();
    // After restore the pen is the thin underlay pen from paint again, and it outlines the filled
    // plus.
    painter->setBrush(colour);
    painter->drawPath(roundedPlus(q.adjusted(4, 4, -4, -4)));
}

void GraphicsMarkItem::paintCentre(QPainter *painter) const
{
    QPen pen = painter->pen();
    pen.setWidthF(1.5);
    painter->setPen(pen);
    painter->setBrush(Qt::white);
    painter->drawPolygon(squarePlus(m_rect));
}

void GraphicsMarkItem::paintToolExtreme(QPainter *painter, const QColor &colour) const
{
    const QPointF c = m_rect.center();
    painter->setBrush(colour);
    // The top-left corner is cut to whole units: a centre at x = 100.7 puts the icon at 90 or the
    // dot at 94.
    if (m_alarmActive) {
        m_alarmIcon->render(painter,
                            QRectF(int(c.x() - kIconSide / 2), int(c.y() - kIconSide / 2), kIconSide, kIconSide));
        return;
    }
    painter->drawEllipse(QRectF(int(c.x() - kDotSide / 2), int(c.y() - kDotSide / 2), kDotSide, kDotSide));
}
