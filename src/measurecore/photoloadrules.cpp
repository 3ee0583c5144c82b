/*
 * Turns stored photo data into values ready for display and writes voice notes to disk. The seek
 * bounds prefer a stored temperature and fall back on a handle position; the colour bar setter
 * then takes such bounds as its two marks. Palettes are first topped up from stored JSON and then
 * rendered to strips keyed by colour index. The functions share no state, so they depend on each
 * other only through the values the caller passes on.
 */
#include "measurecore/photoloadrules.h"
#include "platform/privatefolder.h"

#include "base/devicefamily.h"
#include "colorpalette/colorbaroverlay.h"
#include "colorpalette/palettestrips.h"

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLinearGradient>

#include <algorithm>
#include <cmath>

namespace {

// Position 0 is the top of the bar and gives high, 1 gives low: with high 100, low 20 and yPer
// 0.25 the result is 20 + 0.75 × 80 = 80.
double orFraction(double stored, double yPer, double high, double low)
{
    return std::isnan(stored) ? low + (1.0 - yPer) * (high - low) : stored;
}

} // namespace

SeekBounds photoSeekBounds(const SeekBoundsInput &in)
{
    const double span = in.absMax - in.absMin;
    const double down = orFraction(in.downTemp, in.downTempYPer, in.absMax, in.absMin);
    const double up = std::isnan(in.upTemp) ? in.absMin + (1.0 - in.upTempYPer) * span : in.upTemp;
    // Modes 3 and 4 pin one end to the absolute range. In mode 3 with a range of 20 to 120, no
    // stored upTemp and upTempYPer 0.6, the result is 120 and 60.
    switch (in.isothermMode) {
    case 0:
        return { in.absMax, in.absMin };
    case 3:
        return { in.absMax, up };
    case 4:
        return { down, in.absMin };
    case 1:
    case 2:
        return { orFraction(in.downTemp, in.downTempYPer, in.high, in.low),
                 orFraction(in.upTemp, in.upTempYPer, in.high, in.low) };
    default:
        return { down, up };
    }
}

void setSavedColorBarRange(ColorBarMarkParam &param, int devType, double seekDown, double seekUp, double rangeMin,
                           double rangeMax)
{
    param.seekHigh = seekDown;
    param.seekLow = seekUp;
    if (isFamilyB(devType)) {
        param.barBottomTemp = rangeMin;
        param.barTopTemp = rangeMax;
    } else {
        param.barBottomTemp = isFamilyC(devType) ? -20.0 : -40.0;
        param.barTopTemp = 650.0;
    }
}

QList<ColorPaletteUnit> topUpPalettes(const QList<ColorPaletteUnit> &filePalettes, const QMap<int, QString> &stored)
{
    QList<ColorPaletteUnit> palettes = filePalettes;
    // The count is tested only here, not in the loop, so two file palettes and four new stored
    // ones give six.
    if (palettes.size() >= 3)
        return palettes;
    for (auto it = stored.cbegin(); it != stored.cend(); ++it) {
        const bool carried = std::any_of(filePalettes.cbegin(), filePalettes.cend(),
                                         [&](const ColorPaletteUnit &p) { return p.colorIndex() == it.key(); });
        if (carried)
            continue;
        const QJsonDocument document = QJsonDocument::fromJson(it.value().toUtf8());
        if (!document.isObject())
            continue;
        ColorPaletteUnit palette;
        palette.readJson(document.object());
        // Set after readJson so that the map key wins over any index read from the JSON.
        palette.setColorIndex(it.key());
        palettes.append(palette);
    }
    return palettes;
}

QImage customPaletteStripImage(const ColorPaletteUnit &palette)
{
    QLinearGradient gradient;
    for (const GradientUnit &stop : palette.stops()) {
        // QGradient ignores stops outside 0 to 1, so finite positions are clamped to keep their
        // colour; clamping would not repair a NaN.
        if (std::isfinite(stop.pos()))
            gradient.setColorAt(std::clamp(stop.pos(), 0.0, 1.0), stop.rgb());
    }
    return gradientPaletteImage(gradient);
}

QMap<int, QImage> customPaletteStrips(const QList<ColorPaletteUnit> &palettes)
{
    QMap<int, QImage> strips;
    // When two palettes share an index, the later one replaces the earlier strip.
    for (const ColorPaletteUnit &palette : palettes)
        strips.insert(palette.colorIndex(), customPaletteStripImage(palette));
    return strips;
}

QString writeVoiceNoteFile(const QString &folder, const QDateTime &time, const QByteArray &bytes)
{
    // The folder is checked at each write: it may have been removed or replaced since the start.
    if (folder.isEmpty() || !ensurePrivateFolder(folder))
        return QString();
    const QString stem = time.toString(QStringLiteral("yyyyMMddhhmmsszzz"));
    // Tries the plain stem, then the suffixes -1 to -99.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString name
            = attempt == 0 ? stem + QStringLiteral(".aac") : QStringLiteral("%1-%2.aac").arg(stem).arg(attempt);
        const QString path = QDir(folder).filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            // Only a taken name is worth another attempt; any other open failure would recur with
            // the next suffix.
            if (QFileInfo::exists(path))
                continue;
            return QString();
        }
        if (file.write(bytes) != bytes.size()) {
            // A short write must not leave a truncated note behind.
            file.remove();
            return QString();
        }
        return path;
    }
    return QString();
}
