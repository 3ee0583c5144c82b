#pragma once

// Row orders of the measuring-tool result panel. Each test tells whether a goes before b; all are
// strict weak orders. A temperature that is not a number goes after every number in both
// directions.

#include <QVector>

struct TempToolAllInfo;

// The sort request of the result panel's headers (its temperatureInfoSortTypeChanged): 0 creation
// order; 1/2 name, 3/4 maximum, 5/6 minimum, 7/8 average, each ascending/descending.
enum TemperatureInfoSortType : int {
    SortUnsorted = 0,
    SortNameAscending = 1,
    SortNameDescending = 2,
    SortMaxAscending = 3,
    SortMaxDescending = 4,
    SortMinAscending = 5,
    SortMinDescending = 6,
    SortAvgAscending = 7,
    SortAvgDescending = 8,
};

// Names compare by plain 16-bit code order, case-sensitive ("L10" before "L2").
bool toolNameLess(const TempToolAllInfo &a, const TempToolAllInfo &b);
bool toolNameGreater(const TempToolAllInfo &a, const TempToolAllInfo &b);
bool toolMaxLess(const TempToolAllInfo &a, const TempToolAllInfo &b);
bool toolMaxGreater(const TempToolAllInfo &a, const TempToolAllInfo &b);
bool toolMinLess(const TempToolAllInfo &a, const TempToolAllInfo &b);
bool toolMinGreater(const TempToolAllInfo &a, const TempToolAllInfo &b);
bool toolAvgLess(const TempToolAllInfo &a, const TempToolAllInfo &b);
bool toolAvgGreater(const TempToolAllInfo &a, const TempToolAllInfo &b);

// Sorts the rows by the test of a TemperatureInfoSortType (not stable); any other type leaves
// them in their order.
void sortToolInfos(QVector<TempToolAllInfo> &rows, int sortType);
