#pragma once

// The index flags of one tool kind: which names of that kind are taken.

#include <vector>

// Entry 0 is never used, so a table of size n hands out the indices 1 to n - 1: 1 to 1000 for
// points, lines, rectangles, circles and outlines, 1 to 6 for shields. GUI thread only.
class ToolNameTable final {
public:
    // toolType is a TempToolType; the shield kind gets the short table.
    explicit ToolNameTable(int toolType);

    int toolType() const { return m_toolType; }
    int size() const { return static_cast<int>(m_taken.size()); }
    bool isTaken(int index) const;

    // Takes the lowest free index for a new tool; -1 when none is free (no tool is created).
    int takeLowestFree();
    // Takes the index stored with a restored tool. An index at or above the table size gives -1
    // (no tool); an index that is taken already, or below 1, gives the lowest free index instead
    // (logged), so that two tools never share a name.
    int takeRestored(int storedIndex);
    // Frees the index of a deleted tool; an index outside the table is ignored.
    void release(int index);
    // Frees every index.
    void clear();

private:
    int m_toolType = 0;
    std::vector<bool> m_taken;
};
