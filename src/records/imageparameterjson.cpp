/*
 * Loads and stores the display settings of an image under a fixed set of keys. Reading assigns
 * every field it handles, falling back to a default for a missing key, so nothing from an earlier
 * read carries over. The two rectangles go through QRectFJson and are not scaled.
 */
#include "records/imageparameterjson.h"

#include "records/geometryjson.h"
#include "records/recordjson.h"

using namespace RecordJson::Literals;

namespace {

// The wrapper starts with a null rectangle, which is what a missing key or a value that is not an
// object returns.
QRectF rectOr(const QJsonObject &object, QLatin1String key)
{
    const QJsonValue value = object.value(key);
    QRectFJson rect;
    if (value.isObject())
        rect.readJson(value.toObject());
    return rect.rect();
}

} // namespace

void ImageParameterJson::readJson(const QJsonObject &object)
{
    using namespace RecordJson;
    m_imgModel = intOr(object, "imgModel"_l1, 0);
    m_showHighTempTrack = boolOr(object, "showHighTempTrack"_l1, true);
    m_showLowTempTrack = boolOr(object, "showLowTempTrack"_l1, true);
    m_showCenterTempTrack = boolOr(object, "showCenterTempTrack"_l1, true);
    m_showTrackValue = boolOr(object, "showTrackValue"_l1, true);
    // Numbers are taken as they come, with no clamping to a range at this point.
    m_fuseValue = intOr(object, "fuseValue"_l1, 50);
    m_pipGeo = rectOr(object, "pipGeo"_l1);
    m_cropVImgGeo = rectOr(object, "cropVImgGeo"_l1);
    m_brightness = intOr(object, "brightness"_l1, 50);
    m_contrast = intOr(object, "contrast"_l1, 50);
    m_sharpness = intOr(object, "sharpness"_l1, 0);
}

// Writes the same keys that readJson takes, defaults included, so a written object does not rely
// on the reader's fallbacks.
void ImageParameterJson::writeJson(QJsonObject &object) const
{
    object.insert("imgModel"_l1, m_imgModel);
    object.insert("pipGeo"_l1, jsonObjectOf<QRectFJson>(m_pipGeo));
    object.insert("showHighTempTrack"_l1, m_showHighTempTrack);
    object.insert("showLowTempTrack"_l1, m_showLowTempTrack);
    object.insert("showCenterTempTrack"_l1, m_showCenterTempTrack);
    object.insert("showTrackValue"_l1, m_showTrackValue);
    object.insert("fuseValue"_l1, m_fuseValue);
    object.insert("cropVImgGeo"_l1, jsonObjectOf<QRectFJson>(m_cropVImgGeo));
    object.insert("brightness"_l1, m_brightness);
    object.insert("contrast"_l1, m_contrast);
    object.insert("sharpness"_l1, m_sharpness);
}
