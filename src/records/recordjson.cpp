/*
 * Converts between Qt JSON values and the plain C++ types of the records, and holds the small
 * numeric rules those records share. The take functions look a key up, check its JSON type and
 * only then write the field; the integer ones pass the number on to the rounding helpers, and the
 * Or functions are built on the take functions. In the other direction, floating-point list
 * elements go through number(). The transform, palette and scale helpers at the end are pure
 * calculations. No state is held, so calls need no order.
 */
#include "records/recordjson.h"

#include <QJsonDocument>
#include <QRectF>
#include <QStringList>
#include <QTransform>

#include <cmath>
#include <limits>

namespace RecordJson {

// The cast drops any fraction, and comparing the result with the original detects it: 3.0 gives 3,
// while 2.5 becomes 2, differs and gives 0.
int wholeNumber(const QJsonValue &value)
{
    if (!value.isDouble())
        return 0;
    const double number = value.toDouble();
    // Written as a negated "in range" test so that NaN, which fails both comparisons, is rejected
    // too. It must precede the cast, which is undefined for a double outside the int range.
    if (!(number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()))
        return 0;
    const int whole = static_cast<int>(number);
    return whole == number ? whole : 0;
}

qint64 truncatedInt64(const QJsonValue &value)
{
    if (!value.isDouble())
        return 0;
    const double number = std::trunc(value.toDouble());
    // 2^63 is exactly representable; the range check keeps the cast defined.
    constexpr double limit = 9223372036854775808.0;
    // The lower bound is inclusive because -2^63 fits in a qint64; the upper one is exclusive
    // because 2^63 does not.
    if (!(number >= -limit && number < limit))
        return 0;
    return static_cast<qint64>(number);
}

int truncatedInt(double value)
{
    // Truncating before the range check lets 2147483647.9 pass as 2147483647 instead of being
    // rejected.
    const double number = std::trunc(value);
    if (!(number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()))
        return 0;
    return static_cast<int>(number);
}

QJsonValue number(double value)
{
    // JSON has no form for NaN or infinity. The null written instead is not a number to
    // takeDouble, so on reading the field stays as it was, or doubleOr returns its fallback.
    return std::isfinite(value) ? QJsonValue(value) : QJsonValue(QJsonValue::Null);
}

bool takeDouble(const QJsonObject &object, QLatin1String key, double &field)
{
    const QJsonValue value = object.value(key);
    if (!value.isDouble())
        return false;
    field = value.toDouble();
    return true;
}

bool takeFloat(const QJsonObject &object, QLatin1String key, float &field)
{
    const QJsonValue value = object.value(key);
    if (!value.isDouble())
        return false;
    field = static_cast<float>(value.toDouble());
    return true;
}

// Only the JSON type decides the result. A stored 2.5 is a number, so the field becomes 0 and true
// is returned; intOr then gives 0, not its fallback.
bool takeInt(const QJsonObject &object, QLatin1String key, int &field)
{
    const QJsonValue value = object.value(key);
    if (!value.isDouble())
        return false;
    field = wholeNumber(value);
    return true;
}

bool takeInt64(const QJsonObject &object, QLatin1String key, qint64 &field)
{
    const QJsonValue value = object.value(key);
    if (!value.isDouble())
        return false;
    field = truncatedInt64(value);
    return true;
}

bool takeBool(const QJsonObject &object, QLatin1String key, bool &field)
{
    const QJsonValue value = object.value(key);
    if (!value.isBool())
        return false;
    field = value.toBool();
    return true;
}

bool takeString(const QJsonObject &object, QLatin1String key, QString &field)
{
    const QJsonValue value = object.value(key);
    if (!value.isString())
        return false;
    field = value.toString();
    return true;
}

// The fallback is a by-value copy that doubles as the field: takeDouble overwrites it on success
// and otherwise leaves it, so it can be returned either way.
double doubleOr(const QJsonObject &object, QLatin1String key, double fallback)
{
    takeDouble(object, key, fallback);
    return fallback;
}

float floatOr(const QJsonObject &object, QLatin1String key, float fallback)
{
    takeFloat(object, key, fallback);
    return fallback;
}

int intOr(const QJsonObject &object, QLatin1String key, int fallback)
{
    takeInt(object, key, fallback);
    return fallback;
}

bool boolOr(const QJsonObject &object, QLatin1String key, bool fallback)
{
    takeBool(object, key, fallback);
    return fallback;
}

// Unusable elements become 0 instead of being skipped, so positions in the list match those in the
// array.
QVector<float> floatList(const QJsonArray &array)
{
    QVector<float> values;
    values.reserve(array.size());
    for (const QJsonValue &value : array)
        values.append(static_cast<float>(value.toDouble(0.0)));
    return values;
}

QStringList stringList(const QJsonArray &array)
{
    QStringList values;
    values.reserve(array.size());
    for (const QJsonValue &value : array)
        values.append(value.toString());
    return values;
}

QVector<int> intList(const QJsonArray &array)
{
    QVector<int> values;
    values.reserve(array.size());
    for (const QJsonValue &value : array)
        values.append(wholeNumber(value));
    return values;
}

QJsonArray toJsonArray(const QVector<float> &values)
{
    QJsonArray array;
    // A float that is not finite is stored as null, which floatList reads back as 0.
    for (const float value : values)
        array.append(number(static_cast<double>(value)));
    return array;
}

QJsonArray toJsonArray(const QStringList &values)
{
    return QJsonArray::fromStringList(values);
}

QJsonArray toJsonArray(const QVector<int> &values)
{
    QJsonArray array;
    for (const int value : values)
        array.append(value);
    return array;
}

// An identity transform gives "1,0,0,1,0,0". The order must match the indexes used in
// readTransformText.
QString transformText(const QTransform &transform)
{
    const double values[]
        = { transform.m11(), transform.m12(), transform.m21(), transform.m22(), transform.dx(), transform.dy() };
    QStringList parts;
    for (const double value : values)
        parts.append(QString::number(value, 'g', 6));
    return parts.join(QLatin1Char(','));
}

bool readTransformText(const QString &text, QTransform &transform)
{
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 6)
        return false;
    double values[6];
    // A part that is not a number converts to 0 and does not stop the read; only the count of
    // parts is checked.
    for (int i = 0; i < 6; ++i)
        values[i] = static_cast<double>(parts.at(i).toFloat());
    // The text holds no projection part, so the third column is fixed at 0, 0, 1.
    transform.setMatrix(values[0], values[1], 0.0, values[2], values[3], 0.0, values[4], values[5], 1.0);
    return true;
}

QString latin1JsonText(const QJsonArray &array)
{
    return QString::fromLatin1(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

// Each character stands for one byte of UTF-8 JSON, so toLatin1 restores the exact bytes for the
// parser. An "é" within the text is two characters here.
QJsonArray latin1JsonArray(const QString &text)
{
    if (text.isEmpty())
        return {};
    return QJsonDocument::fromJson(text.toLatin1()).array();
}

QString utf8JsonText(const QJsonArray &array)
{
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

// The exchange is its own inverse, so one function serves both directions: 7 becomes 10, and 10
// becomes 7 again.
int exchangePaletteNumber(int number)
{
    if (number >= 7 && number <= 9)
        return number + 3;
    if (number >= 10 && number <= 12)
        return number - 3;
    return number;
}

double coordinateScale(int analysisWidth, int sensorWidth)
{
    if (sensorWidth <= 0 || analysisWidth <= 0)
        return 1.0;
    // An analysis width of 640 on a 320 sensor gives 2; dividing a coordinate by it leads to the
    // sensor grid.
    return static_cast<double>(analysisWidth) / static_cast<double>(sensorWidth);
}

// With max 100 and min 20, a value of 40 gives 60 / 80 = 0.75. The result is not clamped: 120
// gives -0.25.
double barFraction(double max, double min, double value)
{
    const double range = max - min;
    return range == 0.0 ? 0.0 : (max - value) / range;
}

// A 160 x 60 rectangle in a 320 x 240 image has ratios 0.5 and 0.25, so the scale is 0.5.
double pipScale(const QRectF &rect, int width, int height)
{
    const double widthRatio = width > 0 ? rect.width() / width : 1.0;
    const double heightRatio = height > 0 ? rect.height() / height : 1.0;
    return qMax(widthRatio, heightRatio);
}

} // namespace RecordJson
