#pragma once

// Shared reading and writing rules of the radiometric JSON records.
//
// A key is taken only when it is present with the expected JSON type. The take*
// functions set the field and return true in that case and leave the field alone
// otherwise; the *Or functions return the value or the caller's fallback.
// Integers follow the whole-number rule: a number that is not a whole number within
// the 32-bit signed range gives 0.

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QLatin1String>
#include <QString>
#include <QVector>

#include <cstddef>

class QRectF;
class QTransform;

namespace RecordJson {

namespace Literals {
constexpr QLatin1String operator""_l1(const char *text, std::size_t size)
{
    return QLatin1String(text, static_cast<int>(size));
}
} // namespace Literals

// Whole-number rule: 0 for a non-number, a fraction, or a value outside the int range.
int wholeNumber(const QJsonValue &value);
// Truncation toward zero to 64 bits; 0 for a non-number, a non-finite or out-of-range value.
qint64 truncatedInt64(const QJsonValue &value);
// Truncation toward zero of a double; 0 when it is not finite or outside the int range.
int truncatedInt(double value);

// A double as written by every record: null when it is not a finite number.
QJsonValue number(double value);

bool takeDouble(const QJsonObject &object, QLatin1String key, double &field);
bool takeFloat(const QJsonObject &object, QLatin1String key, float &field);
bool takeInt(const QJsonObject &object, QLatin1String key, int &field);
bool takeInt64(const QJsonObject &object, QLatin1String key, qint64 &field);
bool takeBool(const QJsonObject &object, QLatin1String key, bool &field);
bool takeString(const QJsonObject &object, QLatin1String key, QString &field);

double doubleOr(const QJsonObject &object, QLatin1String key, double fallback);
float floatOr(const QJsonObject &object, QLatin1String key, float fallback);
int intOr(const QJsonObject &object, QLatin1String key, int fallback);
bool boolOr(const QJsonObject &object, QLatin1String key, bool fallback);

// Array elements as floats (a non-number gives 0), as texts (a non-string gives empty) and as
// whole numbers; the writers' counterparts widen floats to doubles.
QVector<float> floatList(const QJsonArray &array);
QStringList stringList(const QJsonArray &array);
QVector<int> intList(const QJsonArray &array);
QJsonArray toJsonArray(const QVector<float> &values);
QJsonArray toJsonArray(const QStringList &values);
QJsonArray toJsonArray(const QVector<int> &values);

// View transform as six numbers m11,m12,m21,m22,dx,dy in "g" format with 6 significant digits.
QString transformText(const QTransform &transform);
// Applies a transform text when it has exactly six comma-separated parts; returns whether it did.
bool readTransformText(const QString &text, QTransform &transform);

// Compact JSON of an array stored one byte per character, and its reverse. Parsing gives the
// array of the document; a text that does not parse or holds no array gives an empty array.
QString latin1JsonText(const QJsonArray &array);
QJsonArray latin1JsonArray(const QString &text);
// Compact JSON of an array as UTF-8 text.
QString utf8JsonText(const QJsonArray &array);

// Palette number as stored in family B and C files: 7, 8, 9 and 10, 11, 12 exchanged.
int exchangePaletteNumber(int number);

// Factor between a document's analysis grid and the sensor grid; 1 when either width is not
// positive, so a type without a sensor size never scales coordinates to infinity.
double coordinateScale(int analysisWidth, int sensorWidth);

// Place of a temperature on a palette bar as the fraction (max - value) / (max - min) from its
// top; 0 for a bar whose maximum equals its minimum.
double barFraction(double max, double min, double value);
// Picture-in-picture scale: the larger of the rectangle's width / width and height / height; a
// side of 0 or less counts as a ratio of 1.
double pipScale(const QRectF &rect, int width, int height);

} // namespace RecordJson
