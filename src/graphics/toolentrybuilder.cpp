/*
 * Creates the graphics items of one measuring tool, shield or outline and records them in a new
 * ToolEntry. The builders follow one order: entry with its name, shape item, corner points, then
 * name tag, labels and markers where the tool has them, and finally the scene. The tag is placed
 * only after the shape, points and tag are in the entry, because the placing function is given the
 * entry as a whole. Once added, the items belong to the scene while the entry keeps referring to
 * them, so the two lifetimes must be kept in step.
 */
#include "graphics/toolentrybuilder.h"

#include "graphics/graphicslineitem.h"
#include "graphics/graphicsmarkitem.h"
#include "graphics/graphicspolygonsitem.h"
#include "graphics/graphicsshapeitem.h"
#include "graphics/graphicstemplabelitem.h"
#include "graphics/graphicstextitem.h"
#include "graphics/toolgeometry.h"
#include "graphics/toolregistry.h"

#include <QGraphicsScene>

namespace toolentrybuilder {

namespace {

// Handed to every shape item along with the image bounds; it equals the inset of the context's
// overlayBounds.
constexpr int kItemMargin = 4;
// Mark types that hiddenMarker passes to the marker item unchanged.
constexpr int kToolMaximumMark = 3;
constexpr int kToolMinimumMark = 4;

struct Bounds {
    int width;
    int height;
};

Bounds boundsOf(const ToolBuildContext &context)
{
    // A fractional size is cut, not rounded: 639.6 gives 639, so the bounds never exceed the
    // image.
    return { int(context.imageSize.width()), int(context.imageSize.height()) };
}

// The name is derived here from kind and index, and the builders copy it to the shape and the tag,
// so both must be final before this call.
std::unique_ptr<ToolEntry> newEntry(int kind, int index, float ems)
{
    auto entry = std::make_unique<ToolEntry>();
    entry->kind = kind;
    entry->index = index;
    entry->name = toolName(kind, index);
    entry->ems = ems;
    return entry;
}

// Point squares, markers and name tags are small, redrawn with each live frame and rarely change;
// the view keeps each as a picture that is painted again only when its geometry or look changes.
// Value labels change with most frames, and the other shapes may cover the whole image (a picture
// of each would cost more than drawing its outline), so they are drawn directly.
template<class Item> Item *cached(Item *item)
{
    // Returns the pointer with its own type, so a new expression can be wrapped in place.
    item->setCacheMode(QGraphicsItem::DeviceCoordinateCache);
    return item;
}

GraphicsTempLabelItem *hiddenLabel()
{
    auto *label = new GraphicsTempLabelItem;
    // A box at the scene origin; no builder here moves it, which is why it must not be visible
    // yet.
    label->setRect(QRectF(0, 0, 100, 30));
    label->hide();
    return label;
}

GraphicsMarkItem *hiddenMarker(int markType)
{
    auto *marker = cached(new GraphicsMarkItem(QRectF(0, 0, 24, 24), markType));
    marker->hide();
    return marker;
}

// Labels and markers of lines, rectangles, circles and outlines, hidden until the first result.
void addExtremeItems(ToolEntry &entry)
{
    // These four are only created here. The calling builder must also list them in addItems, or
    // they would be in no scene and have no owner.
    entry.minLabel = hiddenLabel();
    entry.maxLabel = hiddenLabel();
    entry.maxMarker = hiddenMarker(kToolMaximumMark);
    entry.minMarker = hiddenMarker(kToolMinimumMark);
}

GraphicsToolNameItem *nameTag(const QString &name, Qt::Alignment alignment)
{
    auto *tag = cached(new GraphicsToolNameItem);
    tag->setAlignment(alignment);
    tag->setText(name);
    return tag;
}

void addItems(QGraphicsScene &scene, std::initializer_list<QGraphicsItem *> items)
{
    // Items of equal z value are painted in the order they were added, so a later one in the list
    // lies on top.
    for (QGraphicsItem *item : items)
        scene.addItem(item);
}

template<class Item> void nameAndColour(Item *item, const QString &name, const QColor &colour)
{
    item->setToolName(name);
    item->setColor(colour);
}

// A point has a single value, shown by maxLabel; it gets no minimum label and no markers, so code
// that walks entries cannot expect them for this kind.
std::unique_ptr<ToolEntry> buildPoint(int index, const QPointF &p, float ems, const ToolBuildContext &context)
{
    const Bounds b = boundsOf(context);
    auto entry = newEntry(ToolPoint, index, ems);
    const QRectF square = toolgeometry::pointSquare(p, context.overlayBounds);
    auto *item = cached(
        new GraphicsPointItem(square.x(), square.y(), square.width(), square.height(), b.width, b.height, kItemMargin));
    nameAndColour(item, entry->name, context.toolColor);
    entry->shape = item;
    // The corners come from the item's square and not from p, which may have been moved to keep
    // the square inside the overlay bounds.
    entry->p1 = item->rect().topLeft();
    entry->p2 = item->rect().bottomRight();
    entry->nameTag = nameTag(entry->name, Qt::AlignHCenter | Qt::AlignVCenter);
    placeToolNameTag(*entry, context.labels);
    entry->maxLabel = new GraphicsTempLabelItem;
    const QPointF c = item->rect().center();
    // The box begins 14 to the right of the centre and is centred on it vertically: a centre of
    // (100, 60) gives (114, 50, 70, 20). The next call receives the label with this box already
    // set.
    entry->maxLabel->setRect(QRectF(c.x() + 14, c.y() - 10, 70, 20));
    placeValueLabelBeside(*entry->maxLabel, item->rect(), context.labels);
    // Unlike the labels of the other tools, this one can be visible at once, before any result has
    // arrived.
    entry->maxLabel->setVisible(context.labels.markerTextsShown);
    addItems(*context.scene, { entry->shape, entry->nameTag, entry->maxLabel });
    return entry;
}

std::unique_ptr<ToolEntry> buildLine(int index, const QPointF &a, const QPointF &b, float ems,
                                     const ToolBuildContext &context)
{
    const Bounds bounds = boundsOf(context);
    auto entry = newEntry(ToolLine, index, ems);
    auto *item = new GraphicsLineItem(a.x(), a.y(), b.x(), b.y(), bounds.width, bounds.height, kItemMargin);
    nameAndColour(item, entry->name, context.toolColor);
    entry->shape = item;
    // The end points are stored in the order given, so the line keeps its direction; the box tools
    // take ordered corners from their item instead.
    entry->p1 = a;
    entry->p2 = b;
    entry->nameTag = nameTag(entry->name, Qt::AlignHCenter | Qt::AlignVCenter);
    placeToolNameTag(*entry, context.labels);
    addExtremeItems(*entry);
    // Markers come before labels, so a value text covers a marker where they meet. The boxes and
    // outlines use the opposite order.
    addItems(*context.scene,
             { entry->shape, entry->nameTag, entry->minMarker, entry->maxMarker, entry->minLabel, entry->maxLabel });
    return entry;
}

std::unique_ptr<ToolEntry> buildBox(int kind, const QPointF &a, const QPointF &b, int index, float ems,
                                    const ToolBuildContext &context)
{
    const Bounds bounds = boundsOf(context);
    auto entry = newEntry(kind, index, ems);
    GraphicsShapeItem *item = nullptr;
    // Every kind except ToolRect becomes a circle, so callers must pass no other kind than these
    // two.
    if (kind == ToolRect)
        item = new GraphicsRectItem(a.x(), a.y(), b.x() - a.x(), b.y() - a.y(), bounds.width, bounds.height,
                                    kItemMargin);
    else
        item = new GraphicsCircleItem(a.x(), a.y(), b.x() - a.x(), b.y() - a.y(), bounds.width, bounds.height,
                                      kItemMargin);
    // The width and height given to the item are plain differences and can be negative: a (50, 40)
    // and b (30, 70) give -20 and 30. The entry therefore takes its corners from the item's
    // rect().
    nameAndColour(item, entry->name, context.toolColor);
    entry->shape = item;
    entry->p1 = item->rect().topLeft();
    entry->p2 = item->rect().bottomRight();
    entry->nameTag = nameTag(entry->name, Qt::AlignLeft);
    placeToolNameTag(*entry, context.labels);
    addExtremeItems(*entry);
    addItems(*context.scene,
             { entry->shape, entry->nameTag, entry->minLabel, entry->maxLabel, entry->maxMarker, entry->minMarker });
    return entry;
}

} // namespace

// The number of points is not checked: a point tool needs one, the others two, and at() must not
// be called beyond the end. Kinds other than point and line reach buildBox, so shields and
// outlines have to use their own builders.
std::unique_ptr<ToolEntry> buildMeasuringTool(int kind, int index, const QPolygonF &points, float ems,
                                              const ToolBuildContext &context)
{
    switch (kind) {
    case ToolPoint:
        return buildPoint(index, points.at(0), ems, context);
    case ToolLine:
        return buildLine(index, points.at(0), points.at(1), ems, context);
    default:
        return buildBox(kind, points.at(0), points.at(1), index, ems, context);
    }
}

// A shield gets a fixed ems value and a fixed orange in place of the caller's colour. It has no
// name tag, labels or markers, so those members keep the state newEntry left them in.
std::unique_ptr<ToolEntry> buildShield(int index, const QPolygonF &points, const ToolBuildContext &context)
{
    const Bounds bounds = boundsOf(context);
    auto entry = newEntry(ToolShield, index, 0.95f);
    const QPointF a = points.at(0);
    const QPointF b = points.at(1);
    auto *item = new GraphicsShieldRectItem(a.x(), a.y(), b.x() - a.x(), b.y() - a.y(), bounds.width, bounds.height,
                                            kItemMargin);
    nameAndColour(item, entry->name, QColor(255, 107, 0));
    entry->shape = item;
    entry->p1 = item->rect().topLeft();
    entry->p2 = item->rect().bottomRight();
    context.scene->addItem(item);
    return entry;
}

std::unique_ptr<ToolEntry> buildOutline(int index, const QList<QPolygonF> &polygons, const QRectF &frame,
                                        const QVector<bool> &containment, float ems, const ToolBuildContext &context)
{
    const Bounds bounds = boundsOf(context);
    auto entry = newEntry(ToolOutline, index, ems);
    auto *item = new GraphicsPolygonsItem(polygons, frame, bounds.width, bounds.height, kItemMargin);
    nameAndColour(item, entry->name, context.toolColor);
    entry->shape = item;
    // One matrix covers the whole outline, and its cells are counted from the corner of the frame.
    // That is why p1 and p2 below are taken from the frame itself and not from the item.
    entry->containment = containment;
    entry->p1 = frame.topLeft();
    entry->p2 = frame.bottomRight();
    entry->nameTag = nameTag(entry->name, Qt::AlignLeft);
    placeToolNameTag(*entry, context.labels);
    addExtremeItems(*entry);
    addItems(*context.scene,
             { entry->shape, entry->nameTag, entry->minLabel, entry->maxLabel, entry->maxMarker, entry->minMarker });
    return entry;
}

} // namespace toolentrybuilder
