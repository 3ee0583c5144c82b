/*
 * Owns the tool entries and keeps three things in step: the per-kind lists, the index flags and
 * the list of names. A new tool first takes an index, from which the caller builds the entry, and
 * is then added; taking it out undoes both steps. Lookups by name derive the kind first and then
 * search that kind's list only. The scene items are not freed with an entry, so destroyItems must
 * be called for them.
 */
#include "graphics/toolregistry.h"

#include "graphics/graphicsmarkitem.h"
#include "graphics/graphicstemplabelitem.h"
#include "graphics/graphicstextitem.h"

#include <QGraphicsObject>

#include <algorithm>
#include <utility>

void ToolEntry::destroyItems()
{
    // The shape first: taking a selected shape out of the scene reports a selection change, whose
    // handler may still touch the other items.
    delete std::exchange(shape, nullptr);
    // Each pointer is null before its item is deleted, so code that runs during the deletion finds
    // null instead of a dying item, and a second call deletes nothing.
    delete std::exchange(nameTag, nullptr);
    delete std::exchange(maxLabel, nullptr);
    delete std::exchange(minLabel, nullptr);
    delete std::exchange(maxMarker, nullptr);
    delete std::exchange(minMarker, nullptr);
}

ToolRegistry::ToolRegistry()
{
    m_nameTables.reserve(kKindCount);
    // A table's position in the vector is its kind number, so the tables must be created in this
    // order.
    for (int kind = 0; kind < kKindCount; ++kind)
        m_nameTables.emplace_back(kind);
}

const std::vector<std::unique_ptr<ToolEntry>> &ToolRegistry::entries(int kind) const
{
    // Gives the returned reference something to refer to when the kind is out of range; lookups
    // then simply find nothing.
    static const std::vector<std::unique_ptr<ToolEntry>> none;
    if (kind < 0 || kind >= kKindCount)
        return none;
    return m_entries[std::size_t(kind)];
}

ToolEntry *ToolRegistry::find(const QString &name) const
{
    for (const std::unique_ptr<ToolEntry> &entry : entries(toolTypeFromName(name))) {
        if (entry->name == name)
            return entry.get();
    }
    return nullptr;
}

ToolEntry *ToolRegistry::find(int kind, int index) const
{
    for (const std::unique_ptr<ToolEntry> &entry : entries(kind)) {
        if (entry->index == index)
            return entry.get();
    }
    return nullptr;
}

int ToolRegistry::takeIndex(int kind, int requestedIndex)
{
    if (kind < 0 || kind >= kKindCount)
        return -1;
    ToolNameTable &table = m_nameTables[std::size_t(kind)];
    return requestedIndex <= 0 ? table.takeLowestFree() : table.takeRestored(requestedIndex);
}

void ToolRegistry::releaseIndex(int kind, int index)
{
    if (kind >= 0 && kind < kKindCount)
        m_nameTables[std::size_t(kind)].release(index);
}

// The kind must be 0 to 5; at() throws std::out_of_range for others.
const ToolNameTable &ToolRegistry::nameTable(int kind) const
{
    return m_nameTables.at(std::size_t(kind));
}

// The index must have been taken beforehand, as nothing is marked here. Name and kind are read
// before the move empties the pointer. The returned reference survives later growth of the list,
// because the entry itself stays where it is on the heap.
ToolEntry &ToolRegistry::add(std::unique_ptr<ToolEntry> entry)
{
    m_toolNames.append(entry->name);
    auto &list = m_entries.at(std::size_t(entry->kind));
    list.push_back(std::move(entry));
    return *list.back();
}

std::unique_ptr<ToolEntry> ToolRegistry::take(const QString &name)
{
    const int kind = toolTypeFromName(name);
    if (kind < 0)
        return nullptr;
    auto &list = m_entries[std::size_t(kind)];
    const auto it = std::find_if(list.begin(), list.end(), [&](const auto &entry) { return entry->name == name; });
    if (it == list.end())
        return nullptr;
    // Moved out before the erase, which would otherwise destroy the entry along with its slot.
    std::unique_ptr<ToolEntry> entry = std::move(*it);
    list.erase(it);
    m_toolNames.removeAll(name);
    releaseIndex(kind, entry->index);
    return entry;
}

void ToolRegistry::clear()
{
    for (const int kind : { ToolPoint, ToolLine, ToolCircle, ToolRect, ToolOutline, ToolShield }) {
        // The items go while the entries still exist, since dropping an entry does not delete
        // them. The names are emptied last; until then a name may have no entry, which
        // forEachByName skips.
        for (const std::unique_ptr<ToolEntry> &entry : m_entries[std::size_t(kind)])
            entry->destroyItems();
        m_entries[std::size_t(kind)].clear();
        m_nameTables[std::size_t(kind)].clear();
    }
    m_toolNames.clear();
}

int ToolRegistry::measuringToolCount() const
{
    int count = 0;
    for (const int kind : { ToolPoint, ToolLine, ToolRect, ToolCircle, ToolOutline })
        count += int(m_entries[std::size_t(kind)].size());
    return count;
}

ToolEntry *ToolRegistry::findMeasuring(const QString &name) const
{
    ToolEntry *entry = find(name);
    return entry && entry->kind != ToolShield ? entry : nullptr;
}
