/*
 * Orders result rows by name or by one of three temperatures. sortToolInfos turns a sort code into
 * one of the eight public tests through testOf and hands it to std::sort. The temperature tests
 * share numberBefore, which keeps NaN rows last in both directions.
 */
#include "base/toolsort.h"

#include "base/temptooltypes.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// a before b by the comparison, with NaN after every number and equivalent to NaN.
template<typename Compare> bool numberBefore(float a, float b, Compare compare)
{
    // Testing a first makes two NaNs false both ways. std::sort needs such a strict weak order;
    // its behaviour is undefined without one.
    if (std::isnan(a))
        return false;
    if (std::isnan(b))
        return true;
    return compare(a, b);
}

using ToolInfoTest = bool (*)(const TempToolAllInfo &, const TempToolAllInfo &);

// Returns null for SortUnsorted and for unknown codes, which sortToolInfos takes as leaving the
// rows alone.
ToolInfoTest testOf(int sortType)
{
    switch (sortType) {
    case SortNameAscending:
        return toolNameLess;
    case SortNameDescending:
        return toolNameGreater;
    case SortMaxAscending:
        return toolMaxLess;
    case SortMaxDescending:
        return toolMaxGreater;
    case SortMinAscending:
        return toolMinLess;
    case SortMinDescending:
        return toolMinGreater;
    case SortAvgAscending:
        return toolAvgLess;
    case SortAvgDescending:
        return toolAvgGreater;
    default:
        return nullptr;
    }
}

} // namespace

bool toolNameLess(const TempToolAllInfo &a, const TempToolAllInfo &b)
{
    return a.toolName < b.toolName;
}
bool toolNameGreater(const TempToolAllInfo &a, const TempToolAllInfo &b)
{
    // Swaps the operands instead of negating toolNameLess, so equal names are still false.
    return b.toolName < a.toolName;
}

bool toolMaxLess(const TempToolAllInfo &a, const TempToolAllInfo &b)
{
    return numberBefore(a.max, b.max, std::less<float>());
}

bool toolMaxGreater(const TempToolAllInfo &a, const TempToolAllInfo &b)
{
    return numberBefore(a.max, b.max, std::greater<float>());
}

bool toolMinLess(const TempToolAllInfo &a, const TempToolAllInfo &b)
{
    return numberBefore(a.min, b.min, std::less<float>());
}

bool toolMinGreater(const TempToolAllInfo &a, const TempToolAllInfo &b)
{
    return numberBefore(a.min, b.min, std::greater<float>());
}

bool toolAvgLess(const TempToolAllInfo &a, const TempToolAllInfo &b)
{
    return numberBefore(a.avg, b.avg, std::less<float>());
}

bool toolAvgGreater(const TempToolAllInfo &a, const TempToolAllInfo &b)
{
    return numberBefore(a.avg, b.avg, std::greater<float>());
}

void sortToolInfos(QVector<TempToolAllInfo> &rows, int sortType)
{
    if (const ToolInfoTest test = testOf(sortType))
        std::sort(rows.begin(), rows.end(), test);
}
