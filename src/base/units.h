#pragma once

// Units, value texts, palette numbering, byte readers and time-stamp helpers.
// Stateless free functions, safe from any thread.
//
// Unit arguments are plain int codes as the settings and the files carry them: a
// temperature unit other than 1 or 2 counts as Celsius, a distance unit other than
// 1 or 2 as metre. Temperatures are degrees Celsius unless a name says otherwise.
// Number texts have exactly one decimal with the unit appended without a space; a
// value that is not finite is shown as "--", a temperature that is no value (isNoTemperature)
// as "--" without a unit.

#include <QtGlobal>

class QDateTime;
class QString;

enum TemperatureUnit : int {
    TempUnitCelsius = 0,
    TempUnitFahrenheit = 1,
    TempUnitKelvin = 2,
};

enum DistanceUnit : int {
    DistanceMeter = 0,
    DistanceYard = 1,
    DistanceFoot = 2,
};

// Placeholders of extreme searches that found no sample; texts show them dashed.
constexpr double kNoMaxTemperature = -1000.0;
constexpr double kNoMinTemperature = 10000.0;

// A temperature that is no value: not finite (an average over no sample), or a placeholder of an
// extreme search that found no sample.
bool isNoTemperature(double celsius);

// Temperature conversion.
double celsiusToTempUnit(double celsius, int unit);
double tempUnitToCelsius(double value, int unit);

// "℃", "℉" or "K".
QString tempUnitSymbol(int unit);
// 2 for "K", 1 for "℉", 0 for any other text (exact, case-sensitive).
int tempUnitFromSymbol(const QString &symbol);

// Converted value and symbol; "--" for no value.
QString temperatureText(double celsius, int unit);
// Like temperatureText for a value already in the unit (no conversion).
QString unitTemperatureText(double value, int unit);
// The one-decimal number of a value already in a temperature unit, without a symbol; "--" for no
// value. For table cells such as CSV files.
QString temperatureNumber(double value);
// Converted value and symbol; "<" or ">" and the converted limit outside [low, high]; "--" for
// no value.
QString formatTemperatureText(double celsius, int unit, double lowCelsius, double highCelsius);
// Like formatTemperatureText but never with a symbol.
QString rangedTemperatureNumber(double celsius, int unit, double lowCelsius, double highCelsius);
// first - second as the user sees them: each converted, rounded to its one-decimal text and
// subtracted in single precision. NaN when either value is no value.
double tempUnitDifference(double firstCelsius, double secondCelsius, int unit);

// Distance conversion (3.2808 ft and 1.09361 yd per metre).
double metersToDistanceUnit(double meters, int unit);
double distanceUnitToMeters(double value, int unit);
// Converted value and "ft", "yd" or "m"; "--" and the name for a non-finite value.
QString distanceText(double meters, int unit);
// "ft", "yd" or "m".
QString distanceUnitName(int unit);
// 2 for "ft", 1 for "yd", 0 for any other text (exact).
int distanceUnitFromName(const QString &name);

// Language choice of the settings dialog: 1 English ... 8 Czech; any other index is English.
QString languageDisplayName(int index); // the language's own name, e.g. "Deutsch"
QString languageEnglishName(int index); // the value stored under the "language" setting, e.g. "German"

// Palette id (0..6) to the palette code byte of family S camera blocks; any other id gives 0.
int toFamilySPaletteCode(int paletteId);
// Inverse on codes 0..6; any other code gives 0.
int fromFamilySPaletteCode(int code);
// Palette id (0..6) to the palette index of family B cameras and files; other ids unchanged.
int toFamilyBPaletteIndex(int paletteId);
// Inverse on indices 0..6; other values unchanged.
int fromFamilyBPaletteIndex(int index);

// Unsigned readers; bytes must point to at least as many bytes as they consume.
quint16 readU16LE(const void *bytes);
quint32 readU32LE(const void *bytes);
quint32 readU32BE(const void *bytes);
quint64 readU64BE(const void *bytes);

// The date-time's calendar date and time of day counted as if they were UTC, in ms since the epoch.
qint64 msecsSinceEpochLocal(const QDateTime &dateTime);
// Inverse of msecsSinceEpochLocal for the local time zone: a local wall-clock count to UTC ms.
qint64 localMsecsToUtcMsecs(qint64 localMsecs);
// A stamp in seconds or milliseconds since the epoch to milliseconds: taken as seconds when it is
// strictly closer to the current time in seconds than to the current time in milliseconds.
qint64 normaliseTimestampToMsecs(qint64 stamp);
