/*
 * Fills the measurement parameters from one of three sources: a JSON object, six plain values, or
 * the calculator's packed binary record. The binary route checks the length once, then picks each
 * field from a fixed byte offset through the small little-endian readers below. init and
 * setFromDeviceParams compute the dew point themselves, while readJson takes it as stored.
 * writeJson uses the same keys as readJson, with the device type as a model name.
 */
#include "records/imgtempparameterjson.h"

#include "base/devicefamily.h"
#include "base/dewpoint.h"
#include "records/recordjson.h"

#include <QtEndian>

#include <cstring>

using namespace RecordJson::Literals;

namespace {

// Byte offsets in the family A calculator's parameter record.
constexpr int kBlackTempCountOffset = 4;
// From here to kCalFpaOffset each field takes four bytes, float or 32-bit integer.
constexpr int kEmsOffset = 12;
constexpr int kTargetDistanceOffset = 16;
constexpr int kCalDistanceOffset = 20;
constexpr int kReflexTempOffset = 24;
constexpr int kHumidityOffset = 28;
constexpr int kAmbientTempOffset = 32;
constexpr int kAirTempOffset = 36;
constexpr int kCalFpaOffset = 40;
// The lists follow each other without gaps: 20 floats from 44 end at 124, 4 from there end at 140,
// 8 end at 172 and 8 more end at 204. A changed count in setFromDeviceParams would run into the
// next field.
constexpr int kEnvCompensationsOffset = 44;
constexpr int kEnvValueOffset = 124;
constexpr int kBlackTempsOffset = 140;
constexpr int kDistanceTablesOffset = 172;
// One byte, so the float after it starts at the odd offset 205. The last float, at 210, ends at
// 214, which is kDeviceParamsSize.
constexpr int kFixedBaseFlagOffset = 204;
constexpr int kFixedBaseTempOffset = 205;
constexpr int kFastenFpaFlagOffset = 209;
constexpr int kFastenFpaOffset = 210;

// Does no bounds check; the caller must have made sure that offset + 4 lies within the record. The
// same holds for floatAt and floatsAt.
qint32 int32At(const QByteArray &record, int offset)
{
    return qFromLittleEndian<qint32>(record.constData() + offset);
}

float floatAt(const QByteArray &record, int offset)
{
    // Reads the bits as an integer first, which settles byte order and copes with unaligned
    // offsets such as 205. The memcpy then reinterprets them without converting: bytes 00 00 80 3F
    // give 0x3F800000, which is 1.0f.
    const quint32 bits = qFromLittleEndian<quint32>(record.constData() + offset);
    float value = 0.0f;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// Reads count consecutive floats. For offset 44 and count 20 the last one starts at 44 + 4 * 19 =
// 120 and ends just before 124.
QVector<float> floatsAt(const QByteArray &record, int offset, int count)
{
    QVector<float> values;
    values.reserve(count);
    for (int i = 0; i < count; ++i)
        values.append(floatAt(record, offset + 4 * i));
    return values;
}

// Replaces the whole list when the key holds an array, and otherwise leaves the field untouched,
// so a list from an earlier read can stay.
void takeFloatList(const QJsonObject &object, QLatin1String key, QVector<float> &field)
{
    const QJsonValue value = object.value(key);
    if (value.isArray())
        field = RecordJson::floatList(value.toArray());
}

} // namespace

void ImgTempParameterJson::readJson(const QJsonObject &object)
{
    using namespace RecordJson;
    // The fallbacks here equal the field initialisers in the header; keep the two in step, as a
    // document without "tempParam" never gets here.
    m_ems = doubleOr(object, "ems"_l1, 0.95);
    m_reflexTemp = doubleOr(object, "reflexTemp"_l1, 25.0);
    m_ambientTemp = doubleOr(object, "ambientTemp"_l1, 25.0);
    m_humidity = doubleOr(object, "humidity"_l1, 55.0);
    m_targetDistance = doubleOr(object, "targetDistance"_l1, 1.0);
    m_dewPointTemp = doubleOr(object, "dewPointTemp"_l1, 0.0);
    m_airTransmit = doubleOr(object, "airTransmit"_l1, 1.0);
    m_airTemp = doubleOr(object, "airTemp"_l1, 25.0);
    takeDouble(object, "fCalFPA"_l1, m_fCalFPA);
    takeDouble(object, "fRealFPA"_l1, m_fRealFPA);
    takeDouble(object, "fBoardTemp"_l1, m_fBoardTemp);
    takeDouble(object, "fCalDistance"_l1, m_fCalDistance);
    takeFloatList(object, "fEnvCompensations"_l1, m_fEnvCompensations);
    takeFloatList(object, "fBlackTemps"_l1, m_fBlackTemps);
    takeFloatList(object, "fDistanceTables"_l1, m_fDistanceTables);
    takeFloatList(object, "lensGray"_l1, m_lensGray);
    takeString(object, "qvoKeAFristCalData"_l1, m_qvoKeAFristCalData);
    // Reset first because takeFloatList keeps the old list when the key is missing: the result is
    // then four zeros. An array that is present replaces them, whatever its length.
    m_fenvValue = QVector<float>(4, 0.0f);
    takeFloatList(object, "fenv_value"_l1, m_fenvValue);
    m_nblackTemp = intOr(object, "nblackTemp"_l1, 4);
    // Stored as a name, so it is mapped back to the number. Without a string the type already held
    // stays, -1 in a fresh record.
    const QJsonValue devType = object.value("devType"_l1);
    if (devType.isString())
        m_devType = deviceTypeFromName(devType.toString());
    m_bFixedBaseTemp = boolOr(object, "b_fixed_base_temp"_l1, false);
    m_bIsFastenFpa = boolOr(object, "b_is_fasten_fpa"_l1, false);
    takeFloat(object, "f_fixed_base_temp"_l1, m_fFixedBaseTemp);
    takeFloat(object, "f_fasten_fpa"_l1, m_fFastenFpa);
}

void ImgTempParameterJson::writeJson(QJsonObject &object) const
{
    using RecordJson::number;
    using RecordJson::toJsonArray;
    object.insert("ems"_l1, number(m_ems));
    object.insert("reflexTemp"_l1, number(m_reflexTemp));
    object.insert("ambientTemp"_l1, number(m_ambientTemp));
    object.insert("humidity"_l1, number(m_humidity));
    object.insert("targetDistance"_l1, number(m_targetDistance));
    object.insert("dewPointTemp"_l1, number(m_dewPointTemp));
    object.insert("airTransmit"_l1, number(m_airTransmit));
    object.insert("airTemp"_l1, number(m_airTemp));
    object.insert("fCalFPA"_l1, number(m_fCalFPA));
    object.insert("fRealFPA"_l1, number(m_fRealFPA));
    object.insert("fBoardTemp"_l1, number(m_fBoardTemp));
    object.insert("fCalDistance"_l1, number(m_fCalDistance));
    object.insert("fEnvCompensations"_l1, toJsonArray(m_fEnvCompensations));
    object.insert("fBlackTemps"_l1, toJsonArray(m_fBlackTemps));
    object.insert("fDistanceTables"_l1, toJsonArray(m_fDistanceTables));
    object.insert("lensGray"_l1, toJsonArray(m_lensGray));
    object.insert("fenv_value"_l1, toJsonArray(m_fenvValue));
    object.insert("qvoKeAFristCalData"_l1, m_qvoKeAFristCalData);
    object.insert("devType"_l1, deviceModelName(m_devType));
    object.insert("nblackTemp"_l1, m_nblackTemp);
    object.insert("b_fixed_base_temp"_l1, m_bFixedBaseTemp);
    object.insert("b_is_fasten_fpa"_l1, m_bIsFastenFpa);
    object.insert("f_fixed_base_temp"_l1, number(m_fFixedBaseTemp));
    object.insert("f_fasten_fpa"_l1, number(m_fFastenFpa));
}

// Sets only the measuring conditions; calibration lists and device type stay. The floats widen to
// double, so 0.95f is held as about 0.94999999 and does not equal the 0.95 that readJson falls
// back to.
void ImgTempParameterJson::init(float ems, float humidity, float targetDistance, float ambientTemp, float reflexTemp,
                                float airTemp)
{
    m_ems = ems;
    m_humidity = humidity;
    m_targetDistance = targetDistance;
    m_ambientTemp = ambientTemp;
    m_reflexTemp = reflexTemp;
    m_airTemp = airTemp;
    m_airTransmit = 1.0;
    m_dewPointTemp = dewPoint(ambientTemp, humidity);
}

// Leaves alone what the record is not read for: fRealFPA, fBoardTemp, lensGray and the calibration
// text have to come from elsewhere.
bool ImgTempParameterJson::setFromDeviceParams(const QByteArray &record, int devType)
{
    // Must stay ahead of the first assignment, so that a refused record leaves no half-filled
    // state. Bytes beyond the needed size are ignored.
    if (record.size() < kDeviceParamsSize)
        return false;
    const float ambientTemp = floatAt(record, kAmbientTempOffset);
    // Humidity is an integer in the record, unlike its neighbours; reading it with floatAt would
    // give a meaningless tiny value.
    const qint32 humidity = int32At(record, kHumidityOffset);
    m_ems = floatAt(record, kEmsOffset);
    m_reflexTemp = floatAt(record, kReflexTempOffset);
    m_ambientTemp = ambientTemp;
    m_humidity = humidity;
    m_targetDistance = floatAt(record, kTargetDistanceOffset);
    // Not taken from the record; set to 1 as in init.
    m_airTransmit = 1.0;
    m_airTemp = floatAt(record, kAirTempOffset);
    m_dewPointTemp = dewPoint(ambientTemp, static_cast<float>(humidity));
    m_fCalDistance = floatAt(record, kCalDistanceOffset);
    m_fCalFPA = floatAt(record, kCalFpaOffset);
    m_nblackTemp = int32At(record, kBlackTempCountOffset);
    m_fEnvCompensations = floatsAt(record, kEnvCompensationsOffset, 20);
    m_fBlackTemps = floatsAt(record, kBlackTempsOffset, 8);
    m_fDistanceTables = floatsAt(record, kDistanceTablesOffset, 8);
    m_fenvValue = floatsAt(record, kEnvValueOffset, 4);
    // A nonzero byte counts as true.
    m_bFixedBaseTemp = record.at(kFixedBaseFlagOffset) != 0;
    m_fFixedBaseTemp = floatAt(record, kFixedBaseTempOffset);
    m_bIsFastenFpa = record.at(kFastenFpaFlagOffset) != 0;
    m_fFastenFpa = floatAt(record, kFastenFpaOffset);
    m_devType = devType;
    return true;
}
