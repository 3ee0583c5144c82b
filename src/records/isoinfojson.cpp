/*
 * Keeps palette and isotherm state, filled either from a JSON object or from the renderer's
 * parameter record, and writes it back to JSON. setFromRenderParam passes everything through
 * setValues, so both set the same fields. The custom palettes travel separately: reading adds to
 * them, setCustomColorPaletteData replaces them, and setValues leaves them alone.
 */
#include "records/isoinfojson.h"

#include "colorpalette/paletterenderparam.h"
#include "records/palettelistjson.h"
#include "records/recordjson.h"

using namespace RecordJson::Literals;

// Does not touch spareTempA and spareTempB, which have no key; they keep what setValues last gave
// them, or 0.
void IsoInfoJson::readJson(const QJsonObject &object)
{
    using namespace RecordJson;
    m_isothermMode = intOr(object, "isothermMode"_l1, 0);
    m_colorPaletteId = intOr(object, "colorPaletteId"_l1, 0);
    // The take calls write into the member directly and carry no fallback, unlike the intOr and
    // boolOr calls around them.
    takeInt(object, "minImgValue"_l1, m_minImgValue);
    takeInt(object, "maxImgValue"_l1, m_maxImgValue);
    takeDouble(object, "imgMaxTemp"_l1, m_imgMaxTemp);
    takeDouble(object, "imgMinTemp"_l1, m_imgMinTemp);
    takeDouble(object, "downIsothermalValue"_l1, m_downIsothermalValue);
    takeDouble(object, "upIsothermalValue"_l1, m_upIsothermalValue);
    m_isFlipColorPalette = boolOr(object, "isFlipColorPalette"_l1, false);
    const QJsonValue palettes = object.value("customColorPaletteData"_l1);
    if (palettes.isArray())
        PaletteListJson::appendPalettes(palettes.toArray(), m_customColorPaletteData);
}

void IsoInfoJson::writeJson(QJsonObject &object) const
{
    using RecordJson::number;
    object.insert("isothermMode"_l1, m_isothermMode);
    object.insert("colorPaletteId"_l1, m_colorPaletteId);
    object.insert("minImgValue"_l1, m_minImgValue);
    object.insert("maxImgValue"_l1, m_maxImgValue);
    object.insert("imgMaxTemp"_l1, number(m_imgMaxTemp));
    object.insert("imgMinTemp"_l1, number(m_imgMinTemp));
    object.insert("downIsothermalValue"_l1, number(m_downIsothermalValue));
    object.insert("upIsothermalValue"_l1, number(m_upIsothermalValue));
    object.insert("isFlipColorPalette"_l1, m_isFlipColorPalette);
    object.insert("customColorPaletteData"_l1, PaletteListJson::toJsonArray(m_customColorPaletteData));
}

// Mind the argument order: seven doubles in a row convert silently if swapped. The image
// temperatures come maximum first, the gray levels minimum first.
void IsoInfoJson::setValues(int isothermMode, int colorPaletteId, bool isFlipColorPalette, double downIsothermalValue,
                            double upIsothermalValue, double imgMaxTemp, double imgMinTemp, double spareTempA,
                            double spareTempB, int minImgValue, int maxImgValue)
{
    m_isothermMode = isothermMode;
    m_colorPaletteId = colorPaletteId;
    m_isFlipColorPalette = isFlipColorPalette;
    m_downIsothermalValue = downIsothermalValue;
    m_upIsothermalValue = upIsothermalValue;
    m_imgMaxTemp = imgMaxTemp;
    m_imgMinTemp = imgMinTemp;
    m_spareTempA = spareTempA;
    m_spareTempB = spareTempB;
    m_minImgValue = minImgValue;
    m_maxImgValue = maxImgValue;
}

// Overwrites all eleven plain fields at once, so a value set earlier, such as by
// setColorPaletteId, is lost.
void IsoInfoJson::setFromRenderParam(const PaletteRenderParam &param)
{
    setValues(param.isothermMode, param.paletteId, param.flipPalette, param.seekHigh, param.seekLow, param.maxTemp,
              param.minTemp, param.spareTempA, param.spareTempB, param.minGray, param.maxGray);
}

// The map's palettes take the place of the whole list held, including palettes that came from a
// document.
void IsoInfoJson::setCustomColorPaletteData(const QMap<int, ColorPaletteUnit> &palettes)
{
    m_customColorPaletteData = PaletteListJson::fromMap(palettes);
}
