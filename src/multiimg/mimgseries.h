#pragma once

// Pure rules of the multi-image statistics page: the tools every photo shares, the chart series
// built from the records, the statistic a display choice picks and the counts of the time trims.
// No state; any thread.

#include "multiimg/mimgimagerecord.h"
#include "reportitems/mimgchartseries.h"

#include <QStringList>
#include <QVector>

// Which statistic of each tool the tool columns and tool series show.
enum MImgDisplayChoice : int { MImgShowMaximum = 0, MImgShowMinimum = 1, MImgShowAverage = 2 };

// The first characters by code; when equal, the integers of the rests (a rest that is no number counts 0).
bool toolNameLess(const QString &a, const QString &b);
// The names every record has, in toolNameLess order; empty without records.
QStringList commonToolNames(const MImgImageRecords &records);
// The statistic of the choice; 0 for a record without the tool.
double toolStatistic(const MImgImageRecord &record, const QString &toolName, int displayChoice);

// Series 0, 1, 2 (maximum, minimum, centre; named by baseNames) then one per tool, coloured from
// the chart colour list, values converted to unit. A value that is not finite, or the placeholder
// -1000 or 10000, is appended as NaN (a gap) and not counted. A series without counted values has
// NaN statistics.
QVector<MImgChartSeries> buildChartSeries(const MImgImageRecords &records, const QStringList &toolNames,
                                          int displayChoice, int unit, const QStringList &baseNames);

// Leading records at least one whole second before start (they leave with a start trim).
int startTrimCount(const MImgImageRecords &records, const QDateTime &start);
// Leading records less than one whole second after end (they stay with an end trim).
int endTrimKeepCount(const MImgImageRecords &records, const QDateTime &end);
