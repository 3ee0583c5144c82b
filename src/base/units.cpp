/*
 * Converts and formats temperatures and distances, maps palette numbers, assembles integers from
 * bytes and converts time stamps. Temperature texts are built in layers: a check for placeholder
 * values, the unit conversion, a one-decimal number or dashes, then the symbol. The order matters,
 * because placeholders are recognised only by their unconverted values. Nothing is kept between
 * calls; the time helpers depend on the system clock or time zone.
 */
#include "base/units.h"

#include <QDateTime>
#include <QString>

#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

constexpr double kKelvinOffset = 273.15;
constexpr double kFahrenheitFactor = 1.8;
constexpr double kFahrenheitOffset = 32.0;
constexpr double kFeetPerMeter = 3.2808;
constexpr double kYardsPerMeter = 1.09361;
constexpr qint64 kMsecsPerDay = 86400000;

// Family S code of palette ids 0..6; family B index of palette ids 0..6.
constexpr std::array<int, 7> kFamilySCodes { 2, 3, 6, 1, 0, 4, 5 };
// Both tables hold each of 0 to 6 once, which lets indexIn invert them. With a repeated entry, two
// palettes would map back to the same id.
constexpr std::array<int, 7> kFamilyBIndices { 4, 5, 6, 0, 2, 3, 1 };

QString dashText()
{
    return QStringLiteral("--");
}

// Rounds to one decimal, so 36.66 gives "36.7"; NaN and both infinities give the dashes.
QString numberText(double value)
{
    return std::isfinite(value) ? QString::number(value, 'f', 1) : dashText();
}

// The number text and the unit's symbol; the dashes of no value alone.
QString withSymbol(const QString &number, int unit)
{
    // Tests the text, not a number, because the input may already carry a "<" or ">" from
    // rangedTemperatureNumber.
    return number == dashText() ? number : number + tempUnitSymbol(unit);
}

// Position of value in table, or -1.
int indexIn(const std::array<int, 7> &table, int value)
{
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i] == value)
            return static_cast<int>(i);
    }
    return -1;
}

bool inTable(const std::array<int, 7> &table, int index)
{
    // The check for negatives must come before the callers' cast to size_t, which would turn -1
    // into a huge index.
    return index >= 0 && index < static_cast<int>(table.size());
}

// The value as its one-decimal text shows it, in single precision.
float shownValue(double value)
{
    // Both number and toFloat use the C locale, so the round trip works whatever the user's
    // decimal separator is.
    return QString::number(value, 'f', 1).toFloat();
}

const uchar *asBytes(const void *bytes)
{
    return static_cast<const uchar *>(bytes);
}

} // namespace

// 100 °C gives 212 °F or 373.15 K.
double celsiusToTempUnit(double celsius, int unit)
{
    switch (unit) {
    case TempUnitFahrenheit:
        return celsius * kFahrenheitFactor + kFahrenheitOffset;
    case TempUnitKelvin:
        return celsius + kKelvinOffset;
    default:
        return celsius;
    }
}

// Undoes celsiusToTempUnit in reverse order: 212 °F less 32 is 180, divided by 1.8 is 100 °C.
double tempUnitToCelsius(double value, int unit)
{
    switch (unit) {
    case TempUnitFahrenheit:
        return (value - kFahrenheitOffset) / kFahrenheitFactor;
    case TempUnitKelvin:
        return value - kKelvinOffset;
    default:
        return value;
    }
}

QString tempUnitSymbol(int unit)
{
    switch (unit) {
    case TempUnitFahrenheit:
        // One single character, not a degree sign followed by F. tempUnitFromSymbol compares with
        // the same character, so both must change together.
        return QStringLiteral("\u2109");
    case TempUnitKelvin:
        return QStringLiteral("K");
    default:
        return QStringLiteral("\u2103");
    }
}

int tempUnitFromSymbol(const QString &symbol)
{
    if (symbol == QLatin1String("K"))
        return TempUnitKelvin;
    if (symbol == QStringLiteral("\u2109"))
        return TempUnitFahrenheit;
    return TempUnitCelsius;
}

bool isNoTemperature(double celsius)
{
    // Exact comparison works because both placeholders are whole numbers that float and double
    // hold exactly, so they survive the widening from a float result.
    return !std::isfinite(celsius) || celsius == kNoMaxTemperature || celsius == kNoMinTemperature;
}

QString temperatureNumber(double value)
{
    return isNoTemperature(value) ? dashText() : numberText(value);
}

QString unitTemperatureText(double value, int unit)
{
    return withSymbol(temperatureNumber(value), unit);
}

QString temperatureText(double celsius, int unit)
{
    // The check looks at the Celsius value, since a converted placeholder is no longer recognised:
    // -1000 would become -1768 °F and be shown as a reading.
    return isNoTemperature(celsius) ? dashText() : withSymbol(numberText(celsiusToTempUnit(celsius, unit)), unit);
}

QString rangedTemperatureNumber(double celsius, int unit, double lowCelsius, double highCelsius)
{
    if (isNoTemperature(celsius))
        return dashText();
    // Limits are compared in Celsius and only then converted: -25 with a low limit of -20 gives
    // "<-4.0" in Fahrenheit. A value equal to a limit counts as inside.
    if (celsius < lowCelsius)
        return QLatin1Char('<') + numberText(celsiusToTempUnit(lowCelsius, unit));
    // The comparison uses the unrounded value, so 150.04 with a high limit of 150 gives ">150.0".
    if (celsius > highCelsius)
        return QLatin1Char('>') + numberText(celsiusToTempUnit(highCelsius, unit));
    return numberText(celsiusToTempUnit(celsius, unit));
}

QString formatTemperatureText(double celsius, int unit, double lowCelsius, double highCelsius)
{
    return withSymbol(rangedTemperatureNumber(celsius, unit, lowCelsius, highCelsius), unit);
}

double tempUnitDifference(double firstCelsius, double secondCelsius, int unit)
{
    const double first = celsiusToTempUnit(firstCelsius, unit);
    const double second = celsiusToTempUnit(secondCelsius, unit);
    // The converted values are tested as well, because a huge finite Celsius value can overflow to
    // infinity in the conversion.
    if (isNoTemperature(firstCelsius) || isNoTemperature(secondCelsius) || !std::isfinite(first)
        || !std::isfinite(second))
        return std::numeric_limits<double>::quiet_NaN();
    return static_cast<double>(shownValue(first) - shownValue(second));
}

double metersToDistanceUnit(double meters, int unit)
{
    switch (unit) {
    case DistanceFoot:
        return meters * kFeetPerMeter;
    case DistanceYard:
        return meters * kYardsPerMeter;
    default:
        return meters;
    }
}

double distanceUnitToMeters(double value, int unit)
{
    switch (unit) {
    case DistanceFoot:
        return value / kFeetPerMeter;
    case DistanceYard:
        return value / kYardsPerMeter;
    default:
        return value;
    }
}

// 100 m in feet is 328.08 and gives "328.1ft". Unlike withSymbol, this adds the unit to the dashes
// too.
QString distanceText(double meters, int unit)
{
    return numberText(metersToDistanceUnit(meters, unit)) + distanceUnitName(unit);
}

QString distanceUnitName(int unit)
{
    switch (unit) {
    case DistanceFoot:
        return QStringLiteral("ft");
    case DistanceYard:
        return QStringLiteral("yd");
    default:
        return QStringLiteral("m");
    }
}

// Reads back the names distanceUnitName writes, so the two must be changed together.
int distanceUnitFromName(const QString &name)
{
    if (name == QLatin1String("ft"))
        return DistanceFoot;
    if (name == QLatin1String("yd"))
        return DistanceYard;
    return DistanceMeter;
}

QString languageDisplayName(int index)
{
    switch (index) {
    case 2:
        return QStringLiteral("Français");
    case 3:
        return QStringLiteral("Deutsch");
    case 4:
        return QStringLiteral("Italiano");
    case 5:
        return QStringLiteral("Español");
    case 6:
        return QStringLiteral("Svenska");
    case 7:
        return QStringLiteral("Polski");
    case 8:
        return QStringLiteral("Čeština");
    default:
        return QStringLiteral("English");
    }
}

// Must list the same indices as languageDisplayName, or the name shown and the name stored would
// be of different languages.
QString languageEnglishName(int index)
{
    switch (index) {
    case 2:
        return QStringLiteral("French");
    case 3:
        return QStringLiteral("German");
    case 4:
        return QStringLiteral("Italian");
    case 5:
        return QStringLiteral("Spanish");
    case 6:
        return QStringLiteral("Swedish");
    case 7:
        return QStringLiteral("Polish");
    case 8:
        return QStringLiteral("Czech");
    default:
        return QStringLiteral("English");
    }
}

// Id 2 gives code 6. The 0 for an unknown id is also the regular code of id 4, so the result does
// not reveal a bad id.
int toFamilySPaletteCode(int paletteId)
{
    return inTable(kFamilySCodes, paletteId) ? kFamilySCodes[static_cast<std::size_t>(paletteId)] : 0;
}

int fromFamilySPaletteCode(int code)
{
    // indexIn gives -1 for an unknown code, which qMax raises to palette id 0.
    return qMax(indexIn(kFamilySCodes, code), 0);
}

// Id 3 gives index 0, and fromFamilyBPaletteIndex(0) gives 3 again. An id such as 9 passes
// unchanged both ways.
int toFamilyBPaletteIndex(int paletteId)
{
    return inTable(kFamilyBIndices, paletteId) ? kFamilyBIndices[static_cast<std::size_t>(paletteId)] : paletteId;
}

int fromFamilyBPaletteIndex(int index)
{
    const int paletteId = indexIn(kFamilyBIndices, index);
    return paletteId >= 0 ? paletteId : index;
}

quint16 readU16LE(const void *bytes)
{
    const uchar *b = asBytes(bytes);
    // Assembling single bytes works at any alignment and host byte order: 0x34, 0x12 gives 0x1234.
    return static_cast<quint16>(b[0] | (b[1] << 8));
}

quint32 readU32LE(const void *bytes)
{
    const uchar *b = asBytes(bytes);
    // Each byte is widened to unsigned before the shift; as an int, a top byte of 0x80 or more
    // would be shifted into the sign bit.
    return quint32(b[0]) | (quint32(b[1]) << 8) | (quint32(b[2]) << 16) | (quint32(b[3]) << 24);
}

quint32 readU32BE(const void *bytes)
{
    const uchar *b = asBytes(bytes);
    return (quint32(b[0]) << 24) | (quint32(b[1]) << 16) | (quint32(b[2]) << 8) | quint32(b[3]);
}

quint64 readU64BE(const void *bytes)
{
    const uchar *b = asBytes(bytes);
    // The high half must be widened first, since shifting a 32-bit value by 32 is undefined.
    return (quint64(readU32BE(b)) << 32) | readU32BE(b + 4);
}

qint64 msecsSinceEpochLocal(const QDateTime &dateTime)
{
    // offsetFromUtc is in seconds. Noon at UTC+2 is 10:00 UTC, and adding 7200 s gives the count
    // of 12:00 UTC.
    return dateTime.toMSecsSinceEpoch() + qint64(dateTime.offsetFromUtc()) * 1000;
}

qint64 localMsecsToUtcMsecs(qint64 localMsecs)
{
    const QDateTime utc = QDateTime::fromMSecsSinceEpoch(localMsecs, Qt::UTC);
    const QDateTime local = utc.toLocalTime();
    // msecsTo compares times of day only, so the day difference has to be added. At UTC+2, 23:00
    // becomes 01:00 the next day: 24 h less 22 h is the 2 h offset.
    const qint64 offset = utc.date().daysTo(local.date()) * kMsecsPerDay + utc.time().msecsTo(local.time());
    return localMsecs - offset;
}

qint64 normaliseTimestampToMsecs(qint64 stamp)
{
    // Compared in double so that stamps near the 64-bit limits cannot overflow; the midpoint
    // between the two current values (about 8.7e11) is exact in double.
    const double nowSecs = static_cast<double>(QDateTime::currentSecsSinceEpoch());
    const double nowMsecs = static_cast<double>(QDateTime::currentMSecsSinceEpoch());
    const double t = static_cast<double>(stamp);
    // A stamp of 1700000000 lies near the current seconds and is multiplied by 1000, while
    // 1700000000000 is returned unchanged. A tie counts as milliseconds.
    if (!(std::abs(t - nowSecs) < std::abs(t - nowMsecs)))
        return stamp;
    qint64 msecs = 0;
    if (__builtin_mul_overflow(stamp, qint64(1000), &msecs))
        return std::numeric_limits<qint64>::min(); // only far negative stamps reach here
    return msecs;
}
