/*
 * Paints one short text with an outline, at the left or right of its rectangle. The setters only
 * store values and ask for a repaint; paint rebuilds the cached layout when the text or the
 * painter's font differs from the last one used.
 */
#include "graphics/graphicstemplabelitem.h"

#include "graphics/annotationcolours.h"
#include "graphics/devicetextpainter.h"
#include "graphics/graphicslog.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kMinimumHeight = 20;
constexpr int kRightAligned = 1;

} // namespace

GraphicsTempLabelItem::GraphicsTempLabelItem(QGraphicsItem *parent)
    : QGraphicsObject(parent)
{
    // Without this, Qt would guess the format and could read text containing tags as rich text.
    m_layout.setTextFormat(Qt::PlainText);
    setAcceptedMouseButtons(Qt::NoButton);
}

QRectF GraphicsTempLabelItem::boundingRect() const
{
    return m_rect;
}

QPainterPath GraphicsTempLabelItem::shape() const
{
    QPainterPath path;
    path.addRect(m_rect);
    return path;
}

void GraphicsTempLabelItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    if (!isVisible())
        return;
    const DeviceTextPainter device(*painter, m_rect);
    const QRectF r = device.deviceRect();
    if (m_layout.text() != m_text || m_layoutFont != painter->font()) {
        m_layout.setText(m_text);
        // Lays the text out now for this font, as the right-aligned position below needs its
        // width.
        m_layout.prepare(QTransform(), painter->font());
        m_layoutFont = painter->font();
    }
    const QPointF topLeft(m_alignSide == kRightAligned ? r.right() - m_layout.size().width() : r.left(), r.top());
    painter->setPen(annotation::underlayColour());
    // Four dark copies, each shifted diagonally by 1, form the outline; the white copy must come
    // last to lie on top.
    for (const QPointF &offset : { QPointF(1, 1), QPointF(-1, 1), QPointF(1, -1), QPointF(-1, -1) })
        painter->drawStaticText(topLeft + offset, m_layout);
    painter->setPen(Qt::white);
    painter->drawStaticText(topLeft, m_layout);
}

void GraphicsTempLabelItem::setRect(const QRectF &rect)
{
    // Checked before the equality test, so repeating a low rectangle logs again.
    if (rect.height() < kMinimumHeight)
        qCWarning(lcGraphics) << "rect.height() to small";
    if (rect == m_rect)
        return;
    prepareGeometryChange();
    m_rect = rect;
    update();
}

void GraphicsTempLabelItem::setText(const QString &text)
{
    m_text = text;
    update();
}

void GraphicsTempLabelItem::setAlignSide(int side, bool flag)
{
    m_alignSide = side;
    m_alignFlag = flag;
    update();
}
