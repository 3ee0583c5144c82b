#pragma once

// The measurement tools that lie on the image view: one entry per tool, per-kind lists in creation
// order, the six name tables and the names of all tools. GUI thread only.

#include "base/temptooltypes.h"
#include "graphics/toolnametable.h"

#include <QList>
#include <QPointF>
#include <QPolygonF>
#include <QString>
#include <QStringList>
#include <QVector>

#include <array>
#include <initializer_list>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

class GraphicsMarkItem;
class GraphicsTempLabelItem;
class GraphicsToolNameItem;
class QGraphicsObject;

// One tool of kind 0 to 5 (TempToolType). The items belong to the scene; the entry only points at
// them, and destroyItems() deletes them. Scene units throughout.
struct ToolEntry {
    int kind = -1;
    int index = 0;
    QString name;

    QGraphicsObject *shape = nullptr;
    GraphicsToolNameItem *nameTag = nullptr; // none for a shield
    GraphicsTempLabelItem *maxLabel = nullptr; // a point's value label
    GraphicsTempLabelItem *minLabel = nullptr; // lines, rectangles, circles and outlines
    GraphicsMarkItem *maxMarker = nullptr;
    GraphicsMarkItem *minMarker = nullptr;

    // A point: its square's corners; a line: start and end; a rectangle or circle: its top-left and
    // bottom-right corners; an outline: its frame's corners.
    QPointF p1;
    QPointF p2;
    QPolygonF polygon() const { return QPolygonF(QVector<QPointF> { p1, p2 }); }

    // Latest statistics in degrees Celsius; a point keeps its temperature in max.
    float max = std::numeric_limits<float>::quiet_NaN();
    float min = std::numeric_limits<float>::quiet_NaN();
    float avg = std::numeric_limits<float>::quiet_NaN();
    QVector<STempDataStruct> samples;
    float ems = 0.95f;
    qint64 resultTime = -1;
    AlertDataItem alarm;
    bool highAlarmActive = false;
    bool lowAlarmActive = false;
    bool hidden = false;

    // An outline's containment matrix, one flag per frame pixel. Its polygons live in the item,
    // which moves them itself.
    QVector<bool> containment;

    // Deletes the items, which takes them out of the scene.
    void destroyItems();
};

class ToolRegistry final {
public:
    ToolRegistry();

    // Entries of one kind in creation order; empty for a kind without a list.
    const std::vector<std::unique_ptr<ToolEntry>> &entries(int kind) const;
    // The tool of exactly that name, its kind taken from the first letter; null when none.
    ToolEntry *find(const QString &name) const;
    // The first tool of that kind with that index; null when none.
    ToolEntry *find(int kind, int index) const;

    // Takes an index for a new tool: 0 or less the lowest free one, a positive one by the
    // restored-index rule; -1 when the tool cannot be created.
    int takeIndex(int kind, int requestedIndex);
    void releaseIndex(int kind, int index);
    const ToolNameTable &nameTable(int kind) const;

    // Appends the entry to its kind's list and its name to the tool names.
    ToolEntry &add(std::unique_ptr<ToolEntry> entry);
    // Takes the named tool out of its list and the tool names and frees its index; its items
    // still exist. Null when no tool has that name.
    std::unique_ptr<ToolEntry> take(const QString &name);
    // Destroys every tool's items (points, lines, circles, rectangles, outlines, shields), frees
    // every index and empties the tool names.
    void clear();

    // Names of all tools, shields included, in creation order.
    const QStringList &toolNames() const { return m_toolNames; }
    int toolCount() const { return m_toolNames.size(); }
    // Points, lines, rectangles, circles and outlines together.
    int measuringToolCount() const;
    // The tool of that name when it has statistics (not a shield); null otherwise.
    ToolEntry *findMeasuring(const QString &name) const;

    // Calls f with every entry of the kinds, kind by kind in the given order, each kind in creation order.
    template<class F> void forEach(std::initializer_list<int> kinds, F &&f) const
    {
        for (const int kind : kinds) {
            for (const std::unique_ptr<ToolEntry> &entry : entries(kind))
                f(*entry);
        }
    }
    // The same over the tools with statistics: points, lines, rectangles, circles, outlines.
    template<class F> void forEachMeasuring(F &&f) const
    {
        forEach({ ToolPoint, ToolLine, ToolRect, ToolCircle, ToolOutline }, std::forward<F>(f));
    }
    // The tools in the order of their names, shields included.
    template<class F> void forEachByName(F &&f) const
    {
        for (const QString &name : m_toolNames) {
            if (const ToolEntry *entry = find(name))
                f(*entry);
        }
    }

private:
    static constexpr int kKindCount = 6;
    std::array<std::vector<std::unique_ptr<ToolEntry>>, kKindCount> m_entries;
    std::vector<ToolNameTable> m_nameTables;
    QStringList m_toolNames;
};
