/*
 * Moves a frame record between its fields and one JSON object. A read takes the header and, on
 * request, the analysis state; a write puts out both. The setters turn live values into the stored
 * form: tools and doodles become texts, and a temperature range becomes bar geometry. Parsed tools
 * and doodles are held beside their texts, and only the texts are written.
 */
#include "records/qvokgxsavektrjson.h"

#include "records/documentjson.h"
#include "records/geometryjson.h"
#include "records/palettelistjson.h"
#include "records/recordjson.h"

#include <cmath>

using namespace RecordJson::Literals;

namespace {
// Marks a value the document does not hold. NaN compares unequal even to itself, so it has to be
// tested with std::isnan.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
} // namespace

// Later, setLensInfo replaces the calibration without touching m_realFPA.
QvoKgXSaveKtrJson::QvoKgXSaveKtrJson(QObject *parent)
    : QObject(parent)
{
    // lensInfo is declared after realFPA, so it is ready only here.
    m_realFPA = m_lensInfo.calFPA();
}

QvoKgXSaveKtrJson::~QvoKgXSaveKtrJson() = default;

// Without full, the analysis fields keep what they held and scale is not used.
void QvoKgXSaveKtrJson::readJson(const QJsonObject &object, double scale, bool full)
{
    readHeader(object);
    if (full)
        readAnalysisState(object, scale);
}

void QvoKgXSaveKtrJson::readHeader(const QJsonObject &object)
{
    using namespace RecordJson;
    const QJsonValue lensInfo = object.value("lensInfo"_l1);
    if (lensInfo.isObject())
        m_lensInfo.readJson(lensInfo.toObject());
    m_lensType = wholeNumber(object.value("lensType"_l1));
    m_tempMode = wholeNumber(object.value("tempMode"_l1));
    // The calibration must be read before this line, since its calFPA is the fallback. The result
    // is then handed back to the calibration, so both work with the same temperature.
    m_realFPA = floatOr(object, "realFPA"_l1, m_lensInfo.calFPA());
    m_lensInfo.setRealFpaTemp(m_realFPA);
    if (!takeInt64(object, "saveTimeStamp"_l1, m_saveTimeStamp))
        m_saveTimeStamp = -1;
}

void QvoKgXSaveKtrJson::readAnalysisState(const QJsonObject &object, double scale)
{
    using namespace RecordJson;
    m_measure.readJson(object);
    m_display.readJson(object);

    m_barTop = doubleOr(object, "barTop"_l1, 0.0);
    m_barBottom = doubleOr(object, "barBottom"_l1, 0.0);
    m_barHeight = doubleOr(object, "barHeight"_l1, 1.0);
    m_downTempY = doubleOr(object, "downTempY"_l1, 0.0);
    m_upTempY = doubleOr(object, "upTempY"_l1, 0.0);
    m_downTemp = doubleOr(object, "downTemp"_l1, kNaN);
    m_upTemp = doubleOr(object, "upTemp"_l1, kNaN);
    m_downTempYPer = doubleOr(object, "downTempYPer"_l1, kNaN);
    m_upTempYPer = doubleOr(object, "upTempYPer"_l1, kNaN);
    // Documents without stored fractions get them from the bar geometry, so top, height and both Y
    // values must be read first. With top 0, height 2000 and upTempY 500 the fraction is 0.25. The
    // fallback height of 1 keeps the division defined when barHeight is absent.
    if (std::isnan(m_upTempYPer))
        m_upTempYPer = (m_upTempY - m_barTop) / m_barHeight;
    if (std::isnan(m_downTempYPer))
        m_downTempYPer = (m_downTempY - m_barTop) / m_barHeight;

    // An offset of 100 read at scale 2 is held as 50, so scale must not be 0. The rectangle and
    // pipScale are not divided.
    m_pipOffsetX = doubleOr(object, "pipOffsetX"_l1, 0.0) / scale;
    m_pipOffsetY = doubleOr(object, "pipOffsetY"_l1, 0.0) / scale;
    m_pipScale = doubleOr(object, "pipScale"_l1, 0.5);
    const QJsonValue pipRect = object.value("pipRect"_l1);
    if (pipRect.isObject()) {
        QRectFJson rect(m_pipRect);
        rect.readJson(pipRect.toObject());
        m_pipRect = rect.rect();
    } else {
        // Unlike a missing lensInfo, a missing rectangle clears the one held.
        m_pipRect = QRectF();
    }

    // The text is kept as read, in its own coordinates; scale applies only to the tools parsed
    // from it.
    if (takeString(object, "analyzeData"_l1, m_analyzeData))
        m_tempTools.append(SaveTempToolData::readList(latin1JsonArray(m_analyzeData), scale));
    DocumentJson::readShields(object, "shields"_l1, m_shields);
    DocumentJson::readTexts(object, "diffData"_l1, m_diffData);
    takeString(object, "remarks"_l1, m_remarks);
    DocumentJson::readDrawText(object, scale, m_draw, m_graffitis);
    const QJsonValue palettes = object.value("customColorPaletteData"_l1);
    if (palettes.isArray())
        PaletteListJson::appendPalettes(palettes.toArray(), m_customColorPaletteData);
    DocumentJson::readTransform(object, m_transform);
    takeString(object, "voiceRemark"_l1, m_voiceRemark);
    // The fallback is 0 here, not the -1 used for saveTimeStamp.
    if (!takeInt64(object, "saveDate"_l1, m_saveDate))
        m_saveDate = 0;
}

void QvoKgXSaveKtrJson::writeJson(QJsonObject &object) const
{
    using RecordJson::number;
    // Both blocks write straight into the record's object, so their keys must stay distinct from
    // the ones inserted below.
    m_measure.writeJson(object);
    m_display.writeJson(object);
    object.insert("realFPA"_l1, number(m_realFPA));
    object.insert("barTop"_l1, number(m_barTop));
    object.insert("barBottom"_l1, number(m_barBottom));
    object.insert("barHeight"_l1, number(m_barHeight));
    object.insert("downTempY"_l1, number(m_downTempY));
    object.insert("upTempY"_l1, number(m_upTempY));
    object.insert("downTemp"_l1, number(m_downTemp));
    object.insert("upTemp"_l1, number(m_upTemp));
    object.insert("downTempYPer"_l1, number(m_downTempYPer));
    object.insert("upTempYPer"_l1, number(m_upTempYPer));
    object.insert("lensType"_l1, m_lensType);
    object.insert("tempMode"_l1, m_tempMode);
    object.insert("pipOffsetX"_l1, number(m_pipOffsetX));
    object.insert("pipOffsetY"_l1, number(m_pipOffsetY));
    object.insert("pipScale"_l1, number(m_pipScale));
    object.insert("pipRect"_l1, jsonObjectOf<QRectFJson>(m_pipRect));
    QJsonObject lensInfo;
    m_lensInfo.writeJson(lensInfo);
    object.insert("lensInfo"_l1, lensInfo);
    object.insert("saveDate"_l1, m_saveDate);
    object.insert("saveTimeStamp"_l1, m_saveTimeStamp);
    object.insert("analyzeData"_l1, m_analyzeData);
    object.insert("shields"_l1, writePolygonList(m_shields));
    object.insert("diffData"_l1, RecordJson::toJsonArray(m_diffData));
    object.insert("customColorPaletteData"_l1, PaletteListJson::toJsonArray(m_customColorPaletteData));
    object.insert("draw"_l1, m_draw);
    object.insert("remarks"_l1, m_remarks);
    object.insert("transform"_l1, transformString());
    object.insert("voiceRemark"_l1, m_voiceRemark);
}

void QvoKgXSaveKtrJson::setTempTools(const QList<TempToolSaveInfo> &tools, int devType)
{
    // The shields are passed in to be extended, not rebuilt, so a second call with the same tools
    // adds their rectangles again.
    m_analyzeData = SaveTempToolData::toolListText(tools, devType, m_shields);
}

void QvoKgXSaveKtrJson::setGraffitis(const QList<DoodleSaveInfo> &doodles)
{
    // Replaces the list, where a read appends to it. The text is built from the new list, so this
    // order keeps the two in step.
    m_graffitis = GraffitiJson::fromDoodles(doodles);
    m_draw = DocumentJson::drawText(m_graffitis);
}

void QvoKgXSaveKtrJson::setPaletteBar(int isothermMode, int paletteIndex, bool flip, double downTemp, double upTemp,
                                      double max, double min)
{
    m_display.isothermalType = isothermMode;
    m_display.isFilpColor = flip;
    // Exchanged already here because the display block writes the number as held; chooseColor()
    // then returns the stored numbering.
    m_display.chooseColor = RecordJson::exchangePaletteNumber(paletteIndex);
    m_downTemp = downTemp;
    m_upTemp = upTemp;
    m_barTop = 0.0;
    m_downTempYPer = RecordJson::barFraction(max, min, downTemp);
    m_upTempYPer = RecordJson::barFraction(max, min, upTemp);
    // A range of 20 to 40 degrees gives a height of 2000, and a fraction of 0.25 then lies at Y
    // 500. With barTop at 0, Y divided by height gives the fraction back, which is the rule the
    // read falls back on. When max equals min, height, fractions and Y values are all 0.
    m_barHeight = (max - min) * 100.0;
    m_barBottom = m_barTop + m_barHeight;
    m_downTempY = m_barHeight * m_downTempYPer;
    m_upTempY = m_barHeight * m_upTempYPer;
}

void QvoKgXSaveKtrJson::setPip(const QRectF &rect, int width, int height)
{
    m_pipRect = rect;
    // The offsets repeat the rectangle's top left corner, so the two agree only while they are set
    // together.
    m_pipOffsetX = rect.x();
    m_pipOffsetY = rect.y();
    m_pipScale = RecordJson::pipScale(rect, width, height);
}

void QvoKgXSaveKtrJson::setMeasureParams(float ems, float hum, float distance, float tempEnv, float reflexTemp,
                                         float tempAir, float airTrans)
{
    m_measure.set(ems, hum, distance, tempEnv, reflexTemp, tempAir, airTrans);
}

void QvoKgXSaveKtrJson::setImageAdjust(int brightNess, int contrast, int sharpness)
{
    m_display.setImageAdjust(brightNess, contrast, sharpness);
}

// Built from m_transform on each call, so there is no second copy to update when setTransform is
// used.
QString QvoKgXSaveKtrJson::transformString() const
{
    return RecordJson::transformText(m_transform);
}
