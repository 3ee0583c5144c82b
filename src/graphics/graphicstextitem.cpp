/*
 * Paints a text with an outline over an optional rounded box, and holds the variants that differ
 * in box, colour or placement. paint draws the box in item units, then hands paintText the device
 * rectangle less an inset at the sides. Subclasses define their own paintBox or paintText, and
 * most of the drawing ends in the shared helpers paintRoundedBox and paintOutlinedText. Glyph
 * paths come from a small cache for each thread.
 */
#include "graphics/graphicstextitem.h"

#include "graphics/annotationcolours.h"
#include "graphics/devicetextpainter.h"

#include <QCache>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>

namespace {

constexpr Qt::Alignment kCentred = Qt::AlignHCenter | Qt::AlignVCenter;
constexpr double kInsetAtZoom1 = 4.0;
constexpr double kBoxRadius = 4.0;
constexpr double kStrokeHalfWidth = 2.0;

// The paths are built at their final position, so the origin is part of the key along with font
// and text. Whole-number origins let small shifts reuse an entry.
struct OutlineKey {
    QFont font;
    QString text;
    QPoint origin;
    bool operator==(const OutlineKey &other) const
    {
        return origin == other.origin && text == other.text && font == other.font;
    }
};

// Equal keys must hash alike, so this uses just the fields that operator== compares. The
// multiplier keeps swapped coordinates apart: (1, 2) gives 65601 and (2, 1) gives 131199. The ::
// prefix reaches Qt's overloads, which this function's name would otherwise hide.
uint qHash(const OutlineKey &key, uint seed = 0)
{
    return ::qHash(key.text, seed) ^ ::qHash(key.font, seed) ^ ::qHash(key.origin.x() * 65599 + key.origin.y(), seed);
}

struct OutlinedText {
    QPainterPath fill;
    QPainterPath stroke;
};

// The glyph outlines of a text and their stroke, kept for the labels drawn lately: building them
// costs more than drawing them, and every repaint draws the same labels again. Per thread, as
// pages are also rendered off the GUI thread.
const OutlinedText &outlinedText(const QFont &font, const QString &text, const QPoint &origin)
{
    // Holds up to 64 entries of cost 1 and drops the least recently used. The returned reference
    // points into the cache, so use it before the next call, which may evict it.
    thread_local QCache<OutlineKey, OutlinedText> cache(64);
    OutlineKey key { font, text, origin };
    if (const OutlinedText *kept = cache.object(key))
        return *kept;
    auto *made = new OutlinedText;
    made->fill.addText(origin, font, text);
    QPainterPathStroker stroker;
    stroker.setWidth(2);
    made->stroke = stroker.createStroke(made->fill);
    // The cache takes ownership; made stays valid for the return because its cost of 1 is within
    // the limit.
    cache.insert(key, made);
    return *made;
}

} // namespace

GraphicsTextItem::GraphicsTextItem(QGraphicsItem *parent)
    : GraphicsTextItem(QString(), parent)
{ }

GraphicsTextItem::GraphicsTextItem(const QString &text, QGraphicsItem *parent)
    : QGraphicsObject(parent)
    , m_text(text)
{
    setAcceptedMouseButtons(Qt::NoButton);
}

// The box with a 4-wide mitred stroke around it, which is the box grown by half that on each side.
// The scene asks for it on every paint, so it is computed directly rather than as a path union.
QRectF GraphicsTextItem::boundingRect() const
{
    return m_rect.adjusted(-kStrokeHalfWidth, -kStrokeHalfWidth, kStrokeHalfWidth, kStrokeHalfWidth);
}

QPainterPath GraphicsTextItem::shape() const
{
    QPainterPath path;
    path.addRect(boundingRect());
    return path;
}

void GraphicsTextItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    if (!isVisible())
        return;
    paintBox(painter, m_rect);
    const DeviceTextPainter device(*painter, m_rect);
    // The inset grows with the zoom: at zoom 2.5 the text area loses 10 on each side.
    const double inset = kInsetAtZoom1 * device.zoom();
    paintText(painter, device.deviceRect().adjusted(inset, 0, -inset, 0), m_text);
}

void GraphicsTextItem::setRect(const QRectF &rect)
{
    if (rect == m_rect)
        return;
    prepareGeometryChange();
    m_rect = rect;
    update();
}

// The rectangle does not depend on the text, so no geometry change is announced; a longer text
// needs its own setRect.
void GraphicsTextItem::setText(const QString &text)
{
    m_text = text;
    update();
}

void GraphicsTextItem::setTextColor(const QColor &color)
{
    m_textColor = color;
    update();
}

void GraphicsTextItem::setAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    update();
}

void GraphicsTextItem::paintText(QPainter *painter, const QRectF &rect, const QString &text)
{
    // Only the exact pair of centre flags centres the text; AlignHCenter alone starts it at the
    // left.
    paintOutlinedText(painter, rect, text, m_alignment == kCentred ? TextPlacement::Centred : TextPlacement::FromLeft,
                      m_textColor);
}

void GraphicsTextItem::paintBox(QPainter *painter, const QRectF &rect)
{
    paintRoundedBox(painter, rect, QColor(255, 255, 255, 100));
}

void GraphicsTextItem::paintOutlinedText(QPainter *painter, const QRectF &rect, const QString &text,
                                         TextPlacement placement, const QColor &colour)
{
    const QFontMetricsF metrics(painter->font());
    // Centring is horizontal only. A text 60 wide in a rectangle 100 wide starts 20 in; one 120
    // wide starts 10 before the left edge.
    const double x = placement == TextPlacement::Centred
        ? rect.x() + (rect.width() - metrics.horizontalAdvance(text)) * 0.5
        : rect.x();
    // Text paths start at the baseline, so the ascent is added to put the top of the line at the
    // rectangle's top.
    const OutlinedText &paths = outlinedText(painter->font(), text, QPoint(int(x), int(rect.y() + metrics.ascent())));
    painter->setPen(QPen(annotation::underlayColour(), 1));
    painter->setBrush(Qt::NoBrush);
    // The outline goes first, so that the fill covers the part of it lying inside the glyphs.
    painter->drawPath(paths.stroke);
    painter->setPen(Qt::NoPen);
    painter->setBrush(colour);
    painter->drawPath(paths.fill);
}

void GraphicsTextItem::paintRoundedBox(QPainter *painter, const QRectF &rect, const QColor &colour)
{
    painter->setPen(Qt::NoPen);
    painter->setBrush(colour);
    painter->drawRoundedRect(rect, kBoxRadius, kBoxRadius);
}

GraphicsMarkTextItem::GraphicsMarkTextItem(const QString &text, QGraphicsItem *parent)
    : GraphicsTextItem(text, parent)
{ }

// Fixed to centred white, so setAlignment and setTextColor have no effect on this variant.
void GraphicsMarkTextItem::paintText(QPainter *painter, const QRectF &rect, const QString &text)
{
    paintOutlinedText(painter, rect, text, TextPlacement::Centred, Qt::white);
}

void GraphicsMarkTextItem::paintBox(QPainter *, const QRectF &) { }

GraphicsSimpleTextItem::GraphicsSimpleTextItem(QGraphicsItem *parent)
    : GraphicsTextItem(parent)
{ }

// Plain drawText without an outline, in white whatever setTextColor stored. The horizontal
// alignment is used, with vertical centring added and the left edge moved in by 2.
void GraphicsSimpleTextItem::paintText(QPainter *painter, const QRectF &rect, const QString &text)
{
    painter->setPen(Qt::white);
    painter->drawText(rect.adjusted(2, 0, 0, 0), int(alignment() | Qt::AlignVCenter), text);
}

void GraphicsSimpleTextItem::paintBox(QPainter *, const QRectF &) { }

GraphicsToolNameItem::GraphicsToolNameItem(QGraphicsItem *parent)
    : GraphicsTextItem(parent)
{ }

void GraphicsToolNameItem::paintBox(QPainter *painter, const QRectF &rect)
{
    // An opaque grey, unlike the translucent white of the base box; the text is still painted by
    // the base class.
    paintRoundedBox(painter, rect, QColor(102, 102, 102));
}
