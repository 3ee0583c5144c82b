#pragma once

// What the multi-image statistics page writes into its two tables and its time buttons. The
// texts come formatted here; the tables only show them. GUI thread only.

#include "multiimg/mimgimagerecord.h"
#include "reportitems/mimgchartseries.h"

#include <QStringList>
#include <QVector>

class CountInfoTableWidget;
class ImgInfoTableWidget;

// "yyyy/MM/dd hh:mm:ss": the info block and the time buttons.
extern const QString kMImgTimeFormat;

// Number, file name, date, time, maximum, minimum, centre, then the chosen statistic per tool.
QStringList imageRowTexts(int number, const MImgImageRecord &record, const QStringList &toolNames, int displayChoice,
                          int unit);
// Headers (the base texts and the tool names) with one untitled column more, then a row per record.
void fillImageTable(ImgInfoTableWidget &table, const QStringList &baseHeaders, const MImgImageRecords &records,
                    const QStringList &toolNames, int displayChoice, int unit);
// A checked row per series with its statistics as unitTemperatureText.
void fillCountTable(CountInfoTableWidget &table, const QVector<MImgChartSeries> &series, int unit);

// The start button's new text: the first photo's time when empty or later than it, else unchanged.
QString coveringStartText(const QString &current, const QDateTime &first);
// The end button's new text: the last photo's time when empty or earlier than it, else unchanged.
QString coveringEndText(const QString &current, const QDateTime &last);
