/*
 * Converts custom palettes between JSON arrays, lists and an id-keyed map, leaving each palette's
 * own keys to ColorPaletteUnit.
 */
#include "records/palettelistjson.h"

#include "base/colorpaletteunit.h"

#include <QJsonObject>

namespace PaletteListJson {

// Entries already in the list stay in front, so reading the same array twice doubles them.
void appendPalettes(const QJsonArray &array, QList<ColorPaletteUnit> &palettes)
{
    for (const QJsonValue &element : array) {
        ColorPaletteUnit palette;
        palette.readJson(element.toObject());
        palettes.append(palette);
    }
}

QJsonArray toJsonArray(const QList<ColorPaletteUnit> &palettes)
{
    QJsonArray array;
    for (const ColorPaletteUnit &palette : palettes) {
        QJsonObject object;
        palette.writeJson(object);
        array.append(object);
    }
    return array;
}

QList<ColorPaletteUnit> fromMap(const QMap<int, ColorPaletteUnit> &palettes)
{
    QList<ColorPaletteUnit> list;
    for (auto it = palettes.cbegin(); it != palettes.cend(); ++it) {
        // The map is read-only here, so the index is set on a copy; the key overrides the index
        // the value carried.
        ColorPaletteUnit palette = it.value();
        palette.setColorIndex(it.key());
        list.append(palette);
    }
    return list;
}

} // namespace PaletteListJson
