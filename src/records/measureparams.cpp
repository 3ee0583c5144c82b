/*
 * Reads and writes two value blocks as flat keys of an object the caller owns, so a record can
 * merge both with its own keys. A read assigns every field of the block, so nothing from an
 * earlier read survives. The dew point is derived from ambient temperature and humidity, but
 * assigning those two fields directly does not refresh it.
 */
#include "records/measureparams.h"

#include "base/dewpoint.h"
#include "records/recordjson.h"

using namespace RecordJson::Literals;

// Members start in declaration order, so tempEnv and hum already hold their start values here.
// Declaring tempDew above them would feed the dew point unset floats.
MeasureParams::MeasureParams()
    : tempDew(dewPoint(tempEnv, hum))
{ }

void MeasureParams::readJson(const QJsonObject &object)
{
    using RecordJson::floatOr;
    ems = floatOr(object, "ems"_l1, 0.95f);
    hum = floatOr(object, "hum"_l1, 50.0f);
    distance = floatOr(object, "distance"_l1, 1.0f);
    tempEnv = floatOr(object, "tempEnv"_l1, 25.0f);
    tempAir = floatOr(object, "tempAir"_l1, 25.0f);
    reflexTemp = floatOr(object, "reflexTemp"_l1, 25.0f);
    // Has to follow hum and tempEnv, because the fallback uses the values just read. A stored dew
    // point wins even if it differs from the derived one.
    tempDew = floatOr(object, "tempDew"_l1, dewPoint(tempEnv, hum));
    airTrans = floatOr(object, "airTrans"_l1, 1.0f);
}

void MeasureParams::writeJson(QJsonObject &object) const
{
    using RecordJson::number;
    object.insert("ems"_l1, number(ems));
    object.insert("hum"_l1, number(hum));
    object.insert("distance"_l1, number(distance));
    object.insert("tempEnv"_l1, number(tempEnv));
    object.insert("reflexTemp"_l1, number(reflexTemp));
    object.insert("tempAir"_l1, number(tempAir));
    object.insert("tempDew"_l1, number(tempDew));
    object.insert("airTrans"_l1, number(airTrans));
}

void MeasureParams::set(float emsValue, float humValue, float distanceValue, float tempEnvValue, float reflexTempValue,
                        float tempAirValue, float airTransValue)
{
    ems = emsValue;
    hum = humValue;
    distance = distanceValue;
    tempEnv = tempEnvValue;
    reflexTemp = reflexTempValue;
    tempAir = tempAirValue;
    airTrans = airTransValue;
    // Replaces a dew point taken from a file too, so after this call the three values agree.
    tempDew = dewPoint(tempEnvValue, humValue);
}

void DisplayParams::readJson(const QJsonObject &object)
{
    using namespace RecordJson;
    imageMode = intOr(object, "imageMode"_l1, 0);
    isothermalType = intOr(object, "isothermalType"_l1, 0);
    const QJsonValue palette = object.value("chooseColor"_l1);
    // Only a JSON number is exchanged, so a stored 7 to 9 is held as one of 10 to 12. The fallback
    // 2 is already the held number and skips the exchange.
    chooseColor = palette.isDouble() ? exchangePaletteNumber(wholeNumber(palette)) : 2;
    isFilpColor = boolOr(object, "isFilpColor"_l1, false);
    brightNess = intOr(object, "brightNess"_l1, 50);
    contrast = intOr(object, "contrast"_l1, 50);
    sharpness = intOr(object, "sharpness"_l1, 0);
    isShowMaxTemp = boolOr(object, "isShowMaxTemp"_l1, true);
    isShowMinTemp = boolOr(object, "isShowMinTemp"_l1, true);
    isShowCenterTemp = boolOr(object, "isShowCenterTemp"_l1, true);
    isShowValueTemp = boolOr(object, "isShowValueTemp"_l1, true);
}

void DisplayParams::writeJson(QJsonObject &object) const
{
    object.insert("imageMode"_l1, imageMode);
    // No exchange happens here, so whoever fills the block for writing must put the stored
    // numbering into chooseColor first.
    object.insert("chooseColor"_l1, chooseColor);
    object.insert("isothermalType"_l1, isothermalType);
    object.insert("isFilpColor"_l1, isFilpColor);
    object.insert("brightNess"_l1, brightNess);
    object.insert("contrast"_l1, contrast);
    object.insert("sharpness"_l1, sharpness);
    object.insert("isShowMaxTemp"_l1, isShowMaxTemp);
    object.insert("isShowMinTemp"_l1, isShowMinTemp);
    object.insert("isShowCenterTemp"_l1, isShowCenterTemp);
    object.insert("isShowValueTemp"_l1, isShowValueTemp);
}

void DisplayParams::setImageAdjust(int brightNessValue, int contrastValue, int sharpnessValue)
{
    brightNess = brightNessValue;
    contrast = contrastValue;
    sharpness = sharpnessValue;
}
