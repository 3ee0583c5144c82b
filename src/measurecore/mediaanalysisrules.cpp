/*
 * Holds the rules behind the media analysis pages as functions of their arguments: names and
 * values of difference rows, tool order, free file names and layout sizes. Whether a file exists
 * is asked through a callback, so the path rules do no disk access of their own. Both name
 * searches run through firstFreePath, and difference names are joined and split with the same
 * separator.
 */
#include "measurecore/mediaanalysisrules.h"

#include "base/colorpaletteunit.h"
#include "base/toolsort.h"
#include "base/units.h"

#include <algorithm>
#include <cmath>

namespace {

const QChar kDiffSeparator(0x25B3); // "△"
constexpr qint64 kCopyReserveBytes = 20971520; // 20 MiB

// The first of candidate(0), candidate(1), … that names no file.
QString firstFreePath(const std::function<QString(qint64)> &candidate,
                      const std::function<bool(const QString &)> &exists)
{
    // There is no upper limit, so exists has to answer false for some candidate.
    for (qint64 step = 0;; ++step) {
        const QString path = candidate(step);
        if (!exists(path))
            return path;
    }
}

} // namespace

QString retranslatedLocation(const QString &location, const QString &albumWord)
{
    if (location.isEmpty())
        return location;
    const int first = location.indexOf(QLatin1Char('>'));
    // Only the first part is replaced and the separator is kept: "Old>Trip>a" becomes
    // "New>Trip>a". A location without ">" is replaced entirely.
    return first < 0 ? albumWord : albumWord + location.mid(first);
}

QStringList diffNameParts(const QString &rowName)
{
    return rowName.split(kDiffSeparator);
}

bool splitDiffName(const QString &rowName, QString *first, QString *second)
{
    const QStringList parts = diffNameParts(rowName);
    // A name with no separator or with two is refused, and first and second then stay unwritten.
    if (parts.size() != 2)
        return false;
    *first = parts.at(0);
    *second = parts.at(1);
    return true;
}

QString diffRowName(const QString &first, const QString &second)
{
    return first + kDiffSeparator + second;
}

bool sameToolFamily(const QString &first, const QString &second)
{
    const QLatin1String point("P");
    // True when both names start with a capital P or neither does: P1 and P2 match, P1 and L1 do
    // not.
    return first.startsWith(point) == second.startsWith(point);
}

DiffValues diffValues(const TempToolInfo &first, const TempToolInfo &second, int unit)
{
    DiffValues values;
    // A minimum still at its search start means that nothing was measured, so the default values
    // are returned instead of a difference.
    if (first.minTemp == kMinSearchStart || second.minTemp == kMinSearchStart)
        return values;
    values.max = float(tempUnitDifference(first.maxTemp, second.maxTemp, unit));
    values.min = float(tempUnitDifference(first.minTemp, second.minTemp, unit));
    values.avg = float(tempUnitDifference(first.avgTemp, second.avgTemp, unit));
    return values;
}

QVector<const TempToolInfo *> sortedToolRecords(const QMap<QString, TempToolInfo *> &records, int sortType)
{
    QVector<TempToolAllInfo> rows;
    rows.reserve(records.size());
    for (const TempToolInfo *record : records) {
        TempToolAllInfo row;
        row.toolName = record->name;
        row.max = record->maxTemp;
        row.min = record->minTemp;
        row.avg = record->avgTemp;
        rows.append(row);
    }
    sortToolInfos(rows, sortType);
    QVector<const TempToolInfo *> sorted;
    sorted.reserve(rows.size());
    // The rows are copies, so the records are found again by name. Each map key therefore has to
    // equal its record's name, or the entry is null. The pointers stay owned by the map's owner.
    for (const TempToolAllInfo &row : rows)
        sorted.append(records.value(row.toolName));
    return sorted;
}

QLinearGradient customPaletteGradient(const ColorPaletteUnit &palette)
{
    QLinearGradient gradient;
    for (const GradientUnit &stop : palette.stops()) {
        // Clamping does not remove NaN, so such stops are skipped. Stops clamped to the same
        // position replace one another, and the last one stays.
        if (std::isfinite(stop.pos()))
            gradient.setColorAt(std::clamp(stop.pos(), 0.0, 1.0), stop.rgb());
    }
    return gradient;
}

QString saveAsStartName(const QString &path)
{
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? path : path.left(dot);
}

QString freeSaveAsName(const QString &path, const std::function<bool(const QString &)> &exists)
{
    const QString start = saveAsStartName(path);
    const QString ending = path.mid(start.size());
    // Numbers start at 1: for pic.jpg with pic_1.jpg present, pic_2.jpg is free, and pic_2 is
    // returned without the ending.
    const QString free = firstFreePath(
        [&start, &ending](qint64 step) { return start + QLatin1Char('_') + QString::number(step + 1) + ending; },
        exists);
    return free.left(free.size() - ending.size());
}

bool hasRoomForCopy(qint64 bytesAvailable, qint64 fileSize)
{
    return bytesAvailable >= fileSize + kCopyReserveBytes;
}

QString screenshotPath(const QString &albumDir, const QDateTime &now,
                       const std::function<bool(const QString &)> &exists)
{
    return firstFreePath(
        [&albumDir, &now](qint64 step) {
            // Each step moves the time on by one millisecond, carrying into the seconds: a taken
            // name ending in 999 is followed by the next second's 000.
            return albumDir + QStringLiteral("/IMG") + now.addMSecs(step).toString(QStringLiteral("yyyyMMddhhmmsszzz"))
                + QStringLiteral(".jpg");
        },
        exists);
}

HeadBarMetrics headBarMetrics(double scaleFactor)
{
    HeadBarMetrics m;
    m.button = int(scaleFactor * 20 + 10);
    m.separator = int(scaleFactor * 20);
    m.spacing = int(scaleFactor * 9);
    m.barHeight = m.button + 6;
    // Centres the separator in the bar: factor 1.5 gives button 40, separator 30 and bar height
    // 46, so y is (40 − 30 + 6) / 2 = 8.
    m.separatorY = (m.button - m.separator + 6) / 2;
    return m;
}

int rightColumnWidth(double scaleFactor, int contentWidth)
{
    return std::max(int(scaleFactor * 300), contentWidth);
}

bool rightColumnCollapsed(double scaleFactor, int contentWidth, int pageWidth)
{
    // Compares the uncut width, unlike rightColumnWidth. Factor 1 with content 250 needs 300 +
    // 1000, so a page of 1299 collapses the column and one of 1300 does not.
    return std::max(scaleFactor * 300, double(contentWidth)) + 1000 > pageWidth;
}

bool resultColumnCollapsed(double scaleFactor, int pageWidth)
{
    // At factor 1.5 the column collapses on pages narrower than 900 + 1000 = 1900.
    return scaleFactor * 600 + 1000 > pageWidth;
}
