/*
 * Ties a tool name to its graphics item: the name gives a tool kind, the kind an item type, and
 * both type and stored name must match. The name lives in the item's data, so items of different
 * classes can be searched alike.
 */
#include "graphics/graphicsitemtypes.h"

#include "base/temptooltypes.h"

#include <QString>
#include <QVariant>

int itemTypeOfTool(int toolType)
{
    switch (toolType) {
    case ToolPoint:
        return PointItemType;
    case ToolLine:
        return LineItemType;
    case ToolRect:
        return RectItemType;
    case ToolCircle:
        return CircleItemType;
    case ToolShield:
        return ShieldItemType;
    case ToolOutline:
        return PolygonsItemType;
    case ToolDoodle:
        return PolygonItemType;
    default:
        return -1;
    }
}

QString toolNameOfItem(const QGraphicsItem &item)
{
    return item.data(kToolNameDataKey).toString();
}

void setToolNameOfItem(QGraphicsItem &item, const QString &name)
{
    item.setData(kToolNameDataKey, name);
}

QGraphicsItem *findToolItem(const QList<QGraphicsItem *> &items, const QString &name)
{
    const int itemType = itemTypeOfTool(toolTypeFromName(name));
    // Otherwise the whole list would be searched for type -1.
    if (itemType < 0)
        return nullptr;
    for (QGraphicsItem *item : items) {
        if (item->type() == itemType && toolNameOfItem(*item) == name)
            return item;
    }
    return nullptr;
}
