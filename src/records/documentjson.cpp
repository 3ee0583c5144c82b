/*
 * Moves a handful of shared keys between a document's JSON object and values owned by the caller;
 * nothing is kept here between calls. Each reader looks up its key, checks the type and only then
 * touches the output, so an earlier value survives a missing key. Lists of doodles and palettes
 * grow by appending, while texts, polygons and the transform are overwritten.
 */
#include "records/documentjson.h"

#include "base/colorpaletteunit.h"
#include "records/geometryjson.h"
#include "records/graffitijson.h"
#include "records/palettelistjson.h"
#include "records/recordjson.h"
#include "records/saveparamsetting.h"

#include <QTransform>

using namespace RecordJson::Literals;

namespace DocumentJson {

void readTexts(const QJsonObject &object, QLatin1String key, QStringList &texts)
{
    const QJsonValue value = object.value(key);
    if (value.isArray())
        texts = RecordJson::stringList(value.toArray());
}

void readShields(const QJsonObject &object, QLatin1String key, QList<QPolygonF> &shields)
{
    const QJsonValue value = object.value(key);
    if (value.isArray())
        shields = readPolygonList(value.toArray());
}

void readTransform(const QJsonObject &object, QTransform &transform)
{
    const QJsonValue value = object.value("transform"_l1);
    if (value.isString())
        RecordJson::readTransformText(value.toString(), transform);
}

// The raw string is kept in text as well as parsed, so text is replaced even when no doodles come
// out of it.
void readDrawText(const QJsonObject &object, double scale, QString &text, QList<GraffitiJson> &doodles)
{
    if (!RecordJson::takeString(object, "draw"_l1, text))
        return;
    doodles.append(GraffitiJson::readList(RecordJson::latin1JsonArray(text), scale));
}

void readPalettes(const QJsonObject &object, const SaveParamSetting &params, QList<ColorPaletteUnit> &palettes)
{
    // An empty array still counts as present, so it adds nothing and also rules out the fallback.
    const QJsonValue value = object.value("customColorPaletteData"_l1);
    if (value.isArray())
        PaletteListJson::appendPalettes(value.toArray(), palettes);
    else if (params.hasCustomColorData())
        palettes.append(params.customColorData());
}

QString drawText(const QList<GraffitiJson> &doodles)
{
    return RecordJson::latin1JsonText(GraffitiJson::writeList(doodles));
}

} // namespace DocumentJson
