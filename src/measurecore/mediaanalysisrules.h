#pragma once

// Pure rules of the media analysis page: where an opened file sits in the album, the texts of its
// details, the comparison-group names, the order of the result rows, the palette gradient, the names
// the exports offer and the column and head-bar sizes for a DPI factor. Any thread.

#include "base/temptooltypes.h"

#include <QDateTime>
#include <QLinearGradient>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

class ColorPaletteUnit;

// A location text in another language: albumWord alone without ">", else albumWord and the old text
// from its first ">" on. An empty text stays empty.
QString retranslatedLocation(const QString &location, const QString &albumWord);

// A comparison row name split at "△", empty parts kept.
QStringList diffNameParts(const QString &rowName);
// A comparison row name "a△b" split into its two tool names; false unless it has exactly two parts.
bool splitDiffName(const QString &rowName, QString *first, QString *second);
QString diffRowName(const QString &first, const QString &second);
// Point tools are compared only with point tools, area tools only with area tools.
bool sameToolFamily(const QString &first, const QString &second);

// Maximum, minimum and average difference of a comparison group in the display unit; the placeholder
// (-1000, 10000, NaN) while either tool has no minimum yet.
struct DiffValues {
    float max = kMaxSearchStart;
    float min = kMinSearchStart;
    float avg = std::numeric_limits<float>::quiet_NaN();
};
DiffValues diffValues(const TempToolInfo &first, const TempToolInfo &second, int unit);

// The records in the order of a result-list sort type (1 to 8); NaN goes after every number.
QVector<const TempToolInfo *> sortedToolRecords(const QMap<QString, TempToolInfo *> &records, int sortType);

// The custom palette's stops at their own positions (not inverted), for the 3-D view and, through
// colorBarPicture, the colour bar.
QLinearGradient customPaletteGradient(const ColorPaletteUnit &palette);

// The save dialog's start name: the path without its last "." and what follows.
QString saveAsStartName(const QString &path);
// The save dialog's start name for a copy of the open file: its start name followed by "_1", "_2", …,
// the first that names no file with the path's ending.
QString freeSaveAsName(const QString &path, const std::function<bool(const QString &)> &exists);
// Free space needed to save a copy of a file of that size: its size plus 20 MiB.
bool hasRoomForCopy(qint64 bytesAvailable, qint64 fileSize);
// albumDir + "/IMG" + "yyyyMMddhhmmsszzz" + ".jpg" of now; while that name exists, the next millisecond's.
QString screenshotPath(const QString &albumDir, const QDateTime &now,
                       const std::function<bool(const QString &)> &exists);

// Sizes of the head bar and the left bar for a DPI factor.
struct HeadBarMetrics {
    int button = 0; // a = int(s x 20 + 10)
    int separator = 0; // b = int(s x 20)
    int spacing = 0; // int(s x 9)
    int barHeight = 0; // a + 6
    int separatorY = 0; // (a - b + 6) / 2
};
HeadBarMetrics headBarMetrics(double scaleFactor);

// The right column is s x 300 wide, or as wide as its panels need when that is more; it is collapsed
// when that width + 1000 > page width. The result column is collapsed when s x 600 + 1000 > width.
int rightColumnWidth(double scaleFactor, int contentWidth);
bool rightColumnCollapsed(double scaleFactor, int contentWidth, int pageWidth);
bool resultColumnCollapsed(double scaleFactor, int pageWidth);
