/*
 * Applies worker results to a tool's scene items and to its entry. A result goes to the point or
 * the shape path, which updates texts, markers, visibility and alarm flags, stores the values in
 * the entry, and ends in a summary built from that entry. The stored values let the texts be
 * formatted again later without a new result. The entry's hidden flag and the context's
 * markerTextsShown decide together whether value labels may appear.
 */
#include "graphics/toolresultdisplay.h"

#include "base/units.h"
#include "graphics/graphicsmarkitem.h"
#include "graphics/graphicstemplabelitem.h"
#include "graphics/graphicstextitem.h"
#include "graphics/labelplacement.h"
#include "graphics/toolrecords.h"
#include "graphics/toolregistry.h"

#include <QGraphicsObject>

#include <cmath>

namespace {

// Accepts null, and leaves an item that is already visible alone.
void showIfHidden(QGraphicsItem *item)
{
    if (item && !item->isVisible())
        item->show();
}

// Repaints (and drops a cached picture) only when the text really changes.
template<class Item> void setText(Item *item, const QString &text)
{
    if (item->text() != text)
        item->setText(text);
}

// Touches the marker only when its state changes, as results arrive repeatedly with the same
// state.
void setAlarmActive(GraphicsMarkItem *marker, bool active)
{
    if (marker->isAlarmActive() != active)
        marker->setAlarmActive(active);
}

// Accepts null because not every kind has every item: a shield has no name tag, a point no min
// label.
void setVisible(QGraphicsItem *item, bool visible)
{
    if (item)
        item->setVisible(visible);
}

// Reads the entry only, so it must run after the new values are stored there.
TempToolAllInfo summaryOf(const ToolEntry &entry)
{
    TempToolAllInfo info;
    info.toolName = entry.name;
    info.max = entry.max;
    // A point's temperature stands in for all three statistics.
    if (entry.kind == ToolPoint) {
        info.min = entry.max;
        info.avg = entry.max;
    } else {
        info.min = entry.min;
        info.avg = entry.avg;
    }
    // An outline's summary carries no polygon.
    if (entry.kind != ToolOutline)
        info.polygon = entry.polygon();
    info.tempDatas = entry.samples;
    info.highAlarm = entry.highAlarmActive;
    info.lowAlarm = entry.lowAlarmActive;
    return info;
}

// Unlike a shape, a point has no markers to move, so its label keeps its place and only the text
// changes.
void showPointResult(ToolEntry &entry, const ToolResult &result, const ToolLabelContext &context)
{
    const float value = result.max;
    // The average alone tells whether the result holds values, although the shown temperature is
    // taken from max.
    if (std::isnan(result.avg)) {
        showIfHidden(entry.nameTag);
        entry.maxLabel->hide();
        entry.highAlarmActive = false;
        entry.lowAlarmActive = false;
    } else {
        setText(entry.maxLabel, context.format(value));
        setText(entry.nameTag, entry.name);
        entry.nameTag->show();
        if (!entry.maxLabel->isVisible() && !entry.hidden && context.markerTextsShown)
            entry.maxLabel->show();
        // Comparisons are strict: with a high threshold of 50, a value of 50 raises no alarm and
        // 50.5 does. A disabled threshold clears its flag.
        entry.highAlarmActive = entry.alarm.highEnabled && value > entry.alarm.high;
        entry.lowAlarmActive = entry.alarm.lowEnabled && value < entry.alarm.low;
    }
    // Stored on both branches, so the entry's result time moves on even when no value is shown.
    entry.max = value;
    // A point's sample list is exactly one element: its position in frame pixels and its
    // temperature.
    entry.samples = { STempDataStruct { result.maxPos.x(), result.maxPos.y(), value } };
    entry.resultTime = result.timestamp;
}

void showShapeResult(ToolEntry &entry, const ToolResult &result, const ToolLabelContext &context)
{
    if (std::isnan(result.avg)) {
        showIfHidden(entry.nameTag);
        entry.maxLabel->hide();
        entry.minLabel->hide();
        entry.maxMarker->hide();
        entry.minMarker->hide();
        entry.highAlarmActive = false;
        entry.lowAlarmActive = false;
    } else {
        // Result positions are frame pixels and the items use scene units: with sx at 2, pixel
        // column 100 lands at 200. The markers must move first, because the labels are placed
        // beside their rectangles.
        entry.maxMarker->moveCenterTo(result.maxPos.x() * context.scale.sx, result.maxPos.y() * context.scale.sy);
        entry.minMarker->moveCenterTo(result.minPos.x() * context.scale.sx, result.minPos.y() * context.scale.sy);
        placeValueLabelBeside(*entry.maxLabel, entry.maxMarker->rect(), context);
        placeValueLabelBeside(*entry.minLabel, entry.minMarker->rect(), context);
        setText(entry.maxLabel, context.format(result.max));
        setText(entry.minLabel, context.format(result.min));
        entry.highAlarmActive = entry.alarm.highEnabled && result.max > entry.alarm.high;
        setAlarmActive(entry.maxMarker, entry.highAlarmActive);
        entry.lowAlarmActive = entry.alarm.lowEnabled && result.min < entry.alarm.low;
        setAlarmActive(entry.minMarker, entry.lowAlarmActive);
        // Texts, positions and alarm states above are updated even for a hidden tool, so they are
        // current once it is shown again.
        if (!entry.hidden) {
            showIfHidden(entry.nameTag);
            showIfHidden(entry.maxMarker);
            showIfHidden(entry.minMarker);
            if (context.markerTextsShown) {
                showIfHidden(entry.maxLabel);
                showIfHidden(entry.minLabel);
            }
        }
    }
    entry.max = result.max;
    entry.min = result.min;
    entry.avg = result.avg;
    setText(entry.nameTag, entry.name);
    entry.nameTag->show();
    // The samples are kept as the worker returned them, for the summary that follows.
    entry.samples = result.samples;
    entry.resultTime = result.timestamp;
}

} // namespace

QString ToolLabelContext::format(double celsius) const
{
    return formatTemperatureText(celsius, unit, rangeMin, rangeMax);
}

void placeToolNameTag(ToolEntry &entry, const ToolLabelContext &context)
{
    // Shields have no name tag.
    if (!entry.nameTag)
        return;
    // A line passes its start and end, which need not be top-left and bottom-right, so it has its
    // own placement.
    const QRectF box = entry.kind == ToolLine
        ? labelplacement::placeLineNameTag(context.orientationCode, entry.p1, entry.p2, context.sceneSize)
        : labelplacement::placeNameTag(context.orientationCode, entry.p1, entry.p2, context.sceneSize);
    entry.nameTag->setRect(box);
}

void placeValueLabelBeside(GraphicsTempLabelItem &label, const QRectF &r, const ToolLabelContext &context)
{
    const labelplacement::ValueLabelBox box
        = labelplacement::placeValueLabel(context.orientationCode, r, context.sceneSize);
    label.setRect(box.rect);
    // The placement may leave the side open; the label then keeps the side it has.
    if (box.alignSide)
        label.setAlignSide(*box.alignSide, false);
}

void relayoutToolLabels(ToolEntry &entry, const ToolLabelContext &context)
{
    switch (entry.kind) {
    case ToolPoint:
        // A point's label sits beside the point's own square, as there is no marker to place it
        // by.
        placeValueLabelBeside(*entry.maxLabel, toolrecords::itemRect(entry), context);
        break;
    case ToolLine:
    case ToolRect:
    case ToolCircle:
        // The markers stay where the last result put them, and only the labels are arranged around
        // them again.
        placeValueLabelBeside(*entry.maxLabel, entry.maxMarker->rect(), context);
        placeValueLabelBeside(*entry.minLabel, entry.minMarker->rect(), context);
        break;
    default:
        // Returns before the name tag is placed, so outlines and shields keep everything.
        return;
    }
    placeToolNameTag(entry, context);
}

// Both paths use the name tag and the max label without a null check, so a shield must not be
// passed.
TempToolAllInfo showToolResult(ToolEntry &entry, const ToolResult &result, const ToolLabelContext &context)
{
    if (entry.kind == ToolPoint)
        showPointResult(entry, result, context);
    else
        showShapeResult(entry, result, context);
    return summaryOf(entry);
}

TempToolAllInfo relabelTool(ToolEntry &entry, const ToolLabelContext &context)
{
    // The stored value stays in degrees Celsius; only the text follows the context's unit and
    // range, so a unit change needs no new result.
    setText(entry.maxLabel, context.format(entry.max));
    // Null for a point, whose only value label is the max label.
    if (entry.minLabel)
        setText(entry.minLabel, context.format(entry.min));
    setText(entry.nameTag, entry.name);
    entry.nameTag->show();
    return summaryOf(entry);
}

// The hidden flag is left alone, so the next result with values can bring the annotations back.
void hideToolAnnotations(ToolEntry &entry)
{
    // The items have different classes, and the braced list needs one common element type, hence
    // the casts.
    for (QGraphicsItem *item :
         { static_cast<QGraphicsItem *>(entry.nameTag), static_cast<QGraphicsItem *>(entry.maxLabel),
           static_cast<QGraphicsItem *>(entry.minLabel), static_cast<QGraphicsItem *>(entry.maxMarker),
           static_cast<QGraphicsItem *>(entry.minMarker) })
        setVisible(item, false);
}

void setToolValueLabelsVisible(ToolEntry &entry, bool visible)
{
    setVisible(entry.maxLabel, visible);
    setVisible(entry.minLabel, visible);
}

// The value labels are left out here and are switched by setToolValueLabelsVisible.
void setToolItemsVisible(ToolEntry &entry, bool visible)
{
    for (QGraphicsItem *item :
         { static_cast<QGraphicsItem *>(entry.shape), static_cast<QGraphicsItem *>(entry.nameTag),
           static_cast<QGraphicsItem *>(entry.maxMarker), static_cast<QGraphicsItem *>(entry.minMarker) })
        setVisible(item, visible);
    // Keeps later results from showing the markers and value labels of a hidden tool again.
    entry.hidden = !visible;
}
