/*
 * Reads, writes and updates the measurement, display, palette bar, picture-in-picture and lens
 * settings of a record. Reading starts with the analysis width, which is handed back to the caller
 * and also gives the ratio for the picture-in-picture offsets. Later steps build on earlier ones:
 * the lens data supplies the fallback for realFPA, and the display settings supply the palette
 * index for the custom colours. Measurement and display values share the parent JSON object, while
 * lens data has its own. The setters keep derived values, such as bar fractions and the picture
 * scale, in step with their inputs.
 */
#include "records/saveparamsetting.h"

#include "base/devicefamily.h"
#include "records/geometryjson.h"
#include "records/recordjson.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <cmath>

using namespace RecordJson::Literals;

namespace {
// Marks a temperature that was not stored. Since number() writes NaN as null, an absent
// temperature is still absent after a write and a read.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
} // namespace

SaveParamSetting::SaveParamSetting()
{
    // lensInfo is declared after realFPA, so it is ready only here.
    m_realFPA = m_lensInfo.calFPA();
}

void SaveParamSetting::readJson(const QJsonObject &object, int referenceWidth, int &analysisWidth, int devType)
{
    using namespace RecordJson;
    // The device's image width stands in for a missing key, so the caller's analysisWidth is
    // overwritten in either case.
    m_analyzeWidth = intOr(object, "analyzeWidth"_l1, irImageWidth(devType));
    takeInt(object, "analyzeHeight"_l1, m_analyzeHeight);
    analysisWidth = m_analyzeWidth;
    // With a width of 640 and a reference of 320 the ratio is 2, and a stored offset of 100 is
    // read as 50. The ratio is above zero for every input, so readPip can divide by it.
    const double ratio = coordinateScale(m_analyzeWidth, referenceWidth);

    const QJsonValue lensInfo = object.value("lensInfo"_l1);
    if (lensInfo.isObject())
        m_lensInfo.readJson(lensInfo.toObject());

    m_measure.readJson(object);
    // Must follow the lens read, because calFPA of the lens just read is the fallback.
    m_realFPA = floatOr(object, "realFPA"_l1, m_lensInfo.calFPA());
    // Has to come before readCustomColorData, which copies chooseColor out of m_display.
    m_display.readJson(object);
    readCustomColorData(object);
    readPaletteBar(object, devType);
    readPip(object, ratio);
    m_lensType = wholeNumber(object.value("lensType"_l1));
    m_tempMode = wholeNumber(object.value("tempMode"_l1));
    m_alignLeft = intOr(object, "alignLeft"_l1, 0);
    m_alignTop = intOr(object, "alignTop"_l1, 0);
    m_supresOn = boolOr(object, "supresOn"_l1, false);
    m_irEdgeOn = boolOr(object, "irEdgeOn"_l1, false);
    m_twbOn = boolOr(object, "twbOn"_l1, false);
    m_mixTrans = intOr(object, "mixTrans"_l1, 50);
    // For the C400 family a missing transparency is derived from the stored scale: 0.75 gives 75.
    // The raw key is used, so a missing "pipScale" gives 0 here, although m_pipScale itself falls
    // back to 0.5. Other types get 100.
    if (!takeInt(object, "pipTrans"_l1, m_pipTrans))
        m_pipTrans = isFamilyC400(devType) ? truncatedInt(object.value("pipScale"_l1).toDouble() * 100.0) : 100;

    // Done last so that the lens data holds the same temperature as m_realFPA, whether that was
    // stored or taken from the fallback.
    m_lensInfo.setRealFpaTemp(m_realFPA);
}

void SaveParamSetting::readCustomColorData(const QJsonObject &object)
{
    const QJsonValue value = object.value("customColorData"_l1);
    if (!value.isString())
        return;
    const QString text = value.toString();
    // An empty text, the word "null" and text that does not parse all leave the held colours
    // unchanged.
    if (text.isEmpty() || text == QLatin1String("null"))
        return;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    if (document.isNull())
        return;
    QVector<GradientUnit> stops;
    for (const QJsonValue &element : document.array()) {
        GradientUnit stop;
        stop.readJson(element.toObject());
        stops.append(stop);
    }
    // A valid document without array elements clears the stops. The return that follows is needed
    // because first() requires a non-empty list.
    m_customColorData.setStops(stops);
    if (stops.isEmpty())
        return;
    m_customColorData.setColorIndex(m_display.chooseColor);
    // The picker position is not read from a key of its own; it is taken from the first stop.
    m_customColorData.setPickPosX(stops.first().x());
    m_customColorData.setPickPosY(stops.first().y());
    m_customColorData.setColorBoardPos(stops.first().z());
}

void SaveParamSetting::readPaletteBar(const QJsonObject &object, int devType)
{
    using namespace RecordJson;
    m_barTop = doubleOr(object, "barTop"_l1, 0.0);
    m_barBottom = doubleOr(object, "barBottom"_l1, 0.0);
    m_barHeight = doubleOr(object, "barHeight"_l1, 100.0);
    m_downTempY = doubleOr(object, "downTempY"_l1, 0.0);
    m_upTempY = doubleOr(object, "upTempY"_l1, 0.0);
    m_downTemp = doubleOr(object, "downTemp"_l1, kNaN);
    m_upTemp = doubleOr(object, "upTemp"_l1, kNaN);
    if (isFamilyC640(devType) || isFamilyC400(devType)) {
        // These cameras store the two temperatures under the crossed-over position keys.
        if (std::isnan(m_downTemp))
            takeDouble(object, "upTempY"_l1, m_downTemp);
        if (std::isnan(m_upTemp))
            takeDouble(object, "downTempY"_l1, m_upTemp);
        // Position keys hold temperatures for these families, so no fraction is computed from them
        // and both YPer fields keep their values.
        return;
    }
    // Turns a position into a fraction of the bar when none is stored: position 25 with top 5 and
    // height 100 gives 0.2.
    m_downTempYPer = doubleOr(object, "downTempYPer"_l1, (m_downTempY - m_barTop) / m_barHeight);
    m_upTempYPer = doubleOr(object, "upTempYPer"_l1, (m_upTempY - m_barTop) / m_barHeight);
}

void SaveParamSetting::readPip(const QJsonObject &object, double ratio)
{
    using namespace RecordJson;
    m_pipOffsetX = doubleOr(object, "pipOffsetX"_l1, 0.0) / ratio;
    m_pipOffsetY = doubleOr(object, "pipOffsetY"_l1, 0.0) / ratio;
    m_pipScale = doubleOr(object, "pipScale"_l1, 0.5);
    const QJsonValue pipRect = object.value("pipRect"_l1);
    if (pipRect.isObject()) {
        // A stored rectangle wins over the separate offsets. It is taken without dividing by the
        // ratio, and m_pipOffsetW and m_pipOffsetH are not updated from it.
        QRectFJson rect(m_pipRect);
        rect.readJson(pipRect.toObject());
        m_pipRect = rect.rect();
    } else if (object.contains("pipOffsetW"_l1) && object.contains("pipOffsetH"_l1)) {
        m_pipOffsetW = object.value("pipOffsetW"_l1).toDouble() / ratio;
        m_pipOffsetH = object.value("pipOffsetH"_l1).toDouble() / ratio;
        m_pipRect = QRectF(m_pipOffsetX, m_pipOffsetY, m_pipOffsetW, m_pipOffsetH);
    } else {
        m_pipRect = QRectF();
    }
}

// No stops give an empty text, which readCustomColorData ignores on the way back.
QString SaveParamSetting::customColorDataText() const
{
    const QVector<GradientUnit> stops = m_customColorData.stops();
    if (stops.isEmpty())
        return QString();
    QJsonArray array;
    for (const GradientUnit &stop : stops) {
        QJsonObject object;
        stop.writeJson(object);
        array.append(object);
    }
    return RecordJson::utf8JsonText(array);
}

void SaveParamSetting::writeJson(QJsonObject &object) const
{
    using RecordJson::number;
    object.insert("analyzeWidth"_l1, m_analyzeWidth);
    object.insert("analyzeHeight"_l1, m_analyzeHeight);
    // Writes into the same object as the keys around it, as m_display does below; only "lensInfo"
    // and "pipRect" are nested.
    m_measure.writeJson(object);
    object.insert("realFPA"_l1, number(m_realFPA));
    m_display.writeJson(object);
    object.insert("customColorData"_l1, customColorDataText());
    // All floating-point values here pass through number(), so an unset temperature is stored as
    // null.
    object.insert("downTemp"_l1, number(m_downTemp));
    object.insert("upTemp"_l1, number(m_upTemp));
    object.insert("downTempYPer"_l1, number(m_downTempYPer));
    object.insert("upTempYPer"_l1, number(m_upTempYPer));
    object.insert("supresOn"_l1, m_supresOn);
    object.insert("irEdgeOn"_l1, m_irEdgeOn);
    object.insert("twbOn"_l1, m_twbOn);
    object.insert("mixTrans"_l1, m_mixTrans);
    object.insert("pipTrans"_l1, m_pipTrans);
    object.insert("lensType"_l1, m_lensType);
    object.insert("tempMode"_l1, m_tempMode);
    object.insert("pipOffsetX"_l1, number(m_pipOffsetX));
    object.insert("pipOffsetY"_l1, number(m_pipOffsetY));
    object.insert("pipOffsetW"_l1, number(m_pipOffsetW));
    object.insert("pipOffsetH"_l1, number(m_pipOffsetH));
    object.insert("pipScale"_l1, number(m_pipScale));
    object.insert("pipRect"_l1, jsonObjectOf<QRectFJson>(m_pipRect));
    QJsonObject lensInfo;
    m_lensInfo.writeJson(lensInfo);
    object.insert("lensInfo"_l1, lensInfo);
    object.insert("alignLeft"_l1, m_alignLeft);
    object.insert("alignTop"_l1, m_alignTop);
}

void SaveParamSetting::setMeasureParams(float ems, float hum, float distance, float tempEnv, float reflexTemp,
                                        float tempAir, float airTrans)
{
    m_measure.set(ems, hum, distance, tempEnv, reflexTemp, tempAir, airTrans);
}

void SaveParamSetting::setPaletteBar(int isothermMode, int paletteNumber, bool flip, double downTemp, double upTemp,
                                     double max, double min)
{
    m_display.isothermalType = isothermMode;
    // Converted to the numbering used in the files, so that chooseColor holds the same numbering
    // as after a read: 8 becomes 11.
    m_display.chooseColor = RecordJson::exchangePaletteNumber(paletteNumber);
    m_display.isFilpColor = flip;
    m_downTemp = downTemp;
    m_upTemp = upTemp;
    // Fractions count from the top of the bar. With max 50 and min 10, a downTemp of 20 gives 0.75
    // and an upTemp of 40 gives 0.25.
    m_downTempYPer = RecordJson::barFraction(max, min, downTemp);
    m_upTempYPer = RecordJson::barFraction(max, min, upTemp);
}

// Stores the rectangle both whole and as separate offsets, because writeJson writes both forms. No
// ratio is applied, so rect must already be in the sensor grid that readPip converts offsets to.
// An 80 x 60 rectangle in a 320 x 240 image gives a scale of 0.25.
void SaveParamSetting::setPip(const QRectF &rect, int width, int height)
{
    m_pipRect = rect;
    m_pipOffsetX = rect.x();
    m_pipOffsetY = rect.y();
    m_pipOffsetW = rect.width();
    m_pipOffsetH = rect.height();
    m_pipScale = RecordJson::pipScale(rect, width, height);
}

void SaveParamSetting::setImageAdjust(int brightNess, int contrast, int sharpness)
{
    m_display.setImageAdjust(brightNess, contrast, sharpness);
}
