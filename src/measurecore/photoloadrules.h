#pragma once

// Pure rules of opening and saving a photo: the seek bounds of the colour scale by isotherm mode,
// the colour bar of a saved picture, the custom palettes a photo is shown with, their strips and
// the voice-note file. Any thread.

#include "base/colorpaletteunit.h"

#include <QImage>
#include <QList>
#include <QMap>
#include <QString>

class QByteArray;
class QDateTime;
struct ColorBarMarkParam;

struct SeekBoundsInput {
    int isothermMode = 0;
    double absMax = 0.0;
    double absMin = 0.0;
    // Scale ends of modes 1 and 2: the gear's range for family B, 650 and -20 for family C.
    double high = 0.0;
    double low = 0.0;
    // Stored values (NaN when absent) and the handle positions 0..1 from the top of the bar.
    double downTemp = 0.0;
    double upTemp = 0.0;
    double downTempYPer = 0.0;
    double upTempYPer = 0.0;
};

struct SeekBounds {
    double seekDown = 0.0;
    double seekUp = 0.0;
};

SeekBounds photoSeekBounds(const SeekBoundsInput &in);

// The seek temperatures and the ends of isotherm modes 1 and 2 on the colour bar of a saved
// picture, the same for the analysis and the live writer. seekDown is the scale's upper value;
// the bar runs over the gear's range (rangeMin, rangeMax) for family B, from -20 to 650 for
// family C and from -40 to 650 for the other families.
void setSavedColorBarRange(ColorBarMarkParam &param, int devType, double seekDown, double seekUp, double rangeMin,
                           double rangeMax);

// The file's palettes, topped up while fewer than 3 with every stored palette (id → JSON text)
// that parses and whose id the file does not carry, in ascending id order; the id is the key.
QList<ColorPaletteUnit> topUpPalettes(const QList<ColorPaletteUnit> &filePalettes, const QMap<int, QString> &stored);

// The 4 × 256 strip of a palette's stops (position 0 at the top row).
QImage customPaletteStripImage(const ColorPaletteUnit &palette);
QMap<int, QImage> customPaletteStrips(const QList<ColorPaletteUnit> &palettes);

// Writes a voice note into folder under time "yyyyMMddhhmmsszzz" + ".aac", created exclusively
// (a numbered suffix when the name is taken); "" when it cannot be written.
QString writeVoiceNoteFile(const QString &folder, const QDateTime &time, const QByteArray &bytes);
