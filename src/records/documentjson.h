#pragma once

// Keys that several radiometric documents share: comparison texts, exclusion polygons, the view
// transform, the doodle text and the custom palette list. Each reader takes its key only when
// present with the expected type, as the documents do for their own keys.

#include <QJsonObject>
#include <QLatin1String>
#include <QList>
#include <QPolygonF>
#include <QStringList>

class ColorPaletteUnit;
class GraffitiJson;
class QTransform;
class SaveParamSetting;

namespace DocumentJson {

// An array replaces the texts (a non-string element gives an empty text).
void readTexts(const QJsonObject &object, QLatin1String key, QStringList &texts);
// An array replaces the polygons, each read unscaled.
void readShields(const QJsonObject &object, QLatin1String key, QList<QPolygonF> &shields);
// A text of exactly six numbers replaces the transform.
void readTransform(const QJsonObject &object, QTransform &transform);
// A string replaces the text; the doodles parsed from it (one byte per character) are appended.
void readDrawText(const QJsonObject &object, double scale, QString &text, QList<GraffitiJson> &doodles);
// "customColorPaletteData" appends its palettes; without that array the parameter record's
// custom palette is appended when it has a stop.
void readPalettes(const QJsonObject &object, const SaveParamSetting &params, QList<ColorPaletteUnit> &palettes);
// The "draw" text of the doodles.
QString drawText(const QList<GraffitiJson> &doodles);

} // namespace DocumentJson
