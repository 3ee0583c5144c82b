/*
 * Keeps one flag per index of a tool kind and hands out the free ones. New tools search for the
 * lowest free index, while restored tools try their stored index first and fall back to that
 * search; release and clear make indices available again.
 */
#include "graphics/toolnametable.h"

#include "base/temptooltypes.h"
#include "graphics/graphicslog.h"

#include <algorithm>

ToolNameTable::ToolNameTable(int toolType)
    : m_toolType(toolType)
    , m_taken(toolType == ToolShield ? kShieldNameTableSize : kToolNameTableSize, false)
{ }

bool ToolNameTable::isTaken(int index) const
{
    return index >= 1 && index < size() && m_taken[index];
}

int ToolNameTable::takeLowestFree()
{
    // Starts at entry 1 to skip the unused entry 0: with 1 and 2 taken, the result is 3.
    const auto free = std::find(m_taken.begin() + 1, m_taken.end(), false);
    if (free == m_taken.end())
        return -1;
    *free = true;
    return static_cast<int>(free - m_taken.begin());
}

int ToolNameTable::takeRestored(int storedIndex)
{
    if (storedIndex >= size())
        return -1;
    if (storedIndex >= 1 && !m_taken[storedIndex]) {
        m_taken[storedIndex] = true;
        return storedIndex;
    }
    // In a full table this is -1 as well, and the warning is still logged.
    const int index = takeLowestFree();
    qCWarning(lcGraphics) << "restored tool index" << storedIndex << "of kind" << m_toolType
                          << "is not free; it takes index" << index;
    return index;
}

void ToolNameTable::release(int index)
{
    if (index >= 1 && index < size())
        m_taken[index] = false;
}

void ToolNameTable::clear()
{
    std::fill(m_taken.begin(), m_taken.end(), false);
}
