#pragma once

// Item type codes and the name key of the tool items of the image view.

#include <QGraphicsItem>
#include <QList>

class QString;

// type() of each tool item class: the toolkit's user type plus 1 to 8.
enum GraphicsItemType : int {
    PointItemType = QGraphicsItem::UserType + 1,
    LineItemType = QGraphicsItem::UserType + 2,
    RectItemType = QGraphicsItem::UserType + 3,
    CircleItemType = QGraphicsItem::UserType + 4,
    PolygonItemType = QGraphicsItem::UserType + 5, // doodle
    PipItemType = QGraphicsItem::UserType + 6, // picture-in-picture frame, not a tool
    ShieldItemType = QGraphicsItem::UserType + 7,
    PolygonsItemType = QGraphicsItem::UserType + 8, // smart-outline result
};

// Item data key under which a tool item keeps its name ("P1", "R2", ...).
constexpr int kToolNameDataKey = 256;

// The item type that serves a tool kind (TempToolType), or -1 for a code that names no kind.
int itemTypeOfTool(int toolType);

// The name stored on an item; empty when none was set.
QString toolNameOfItem(const QGraphicsItem &item);
void setToolNameOfItem(QGraphicsItem &item, const QString &name);

// The tool of that name among the items: the kind comes from the name's first letter, then the
// exact name is looked for among the items of that kind. A name that starts with none of the six
// kind letters (an empty one included) finds nothing.
QGraphicsItem *findToolItem(const QList<QGraphicsItem *> &items, const QString &name);
