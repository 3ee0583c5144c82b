#pragma once

// Lists of custom palettes ("customColorPaletteData") as the radiometric documents store them.

#include <QJsonArray>
#include <QList>
#include <QMap>

class ColorPaletteUnit;

namespace PaletteListJson {

// Appends a freshly read palette per element (a non-object counts as an empty object).
void appendPalettes(const QJsonArray &array, QList<ColorPaletteUnit> &palettes);
QJsonArray toJsonArray(const QList<ColorPaletteUnit> &palettes);
// Copies in ascending id order, each with its colour index set to its id.
QList<ColorPaletteUnit> fromMap(const QMap<int, ColorPaletteUnit> &palettes);

} // namespace PaletteListJson
