/*
 * Converts palettes and their colour stops to and from JSON objects. ColorPaletteUnit handles the
 * palette's own keys and passes each element of the stops array to GradientUnit. Reading checks
 * the type of every value, and what a bad value does depends on the key: some fields keep their
 * present value, others are reset. Writing puts all keys into the caller's object and leaves its
 * other keys alone.
 */
#include "base/colorpaletteunit.h"

#include "base/baselog.h"

#include <QJsonArray>
#include <QJsonObject>

#include <cmath>
#include <limits>

namespace {

// These keys are the stored format; renaming one makes reading miss that value in texts already
// saved.
const QString kRgbKey = QStringLiteral("rgb");
const QString kPosKey = QStringLiteral("pos");
const QString kXKey = QStringLiteral("x");
const QString kYKey = QStringLiteral("y");
const QString kZKey = QStringLiteral("z");
const QString kBindIndexKey = QStringLiteral("bindIndex");
const QString kStopsKey = QStringLiteral("colorgradient");
const QString kPickColorKey = QStringLiteral("colorBoardPickColor");
const QString kBoardPosKey = QStringLiteral("colorBoardPos");
const QString kPickPosXKey = QStringLiteral("pickPosX");
const QString kPickPosYKey = QStringLiteral("pickPosY");
const QString kColorIndexKey = QStringLiteral("colorIndex");
const QString kColorNameKey = QStringLiteral("colorName");

GradientUnit makeStop(double pos, const QColor &rgb, float y, int bindIndex)
{
    GradientUnit stop;
    stop.setPos(pos);
    stop.setRgb(rgb);
    stop.setY(y);
    stop.setBindIndex(bindIndex);
    return stop;
}

double numberOrZero(const QJsonObject &object, const QString &key)
{
    const QJsonValue value = object.value(key);
    return value.isDouble() ? value.toDouble() : 0.0;
}

// The double truncated toward zero; 0 when it lies outside the int range.
int truncatedInt(double value)
{
    // The open bounds admit values that truncate into range: 2147483647.5 gives 2147483647, while
    // 2147483648 gives 0. The negated form also catches NaN, for which both comparisons are false.
    // Casting such a value unchecked would be undefined behaviour.
    if (!(value > double(std::numeric_limits<int>::min()) - 1.0
          && value < double(std::numeric_limits<int>::max()) + 1.0))
        return 0;
    return static_cast<int>(std::trunc(value));
}

} // namespace

void GradientUnit::readJson(const QJsonObject &object)
{
    const QJsonValue rgb = object.value(kRgbKey);
    if (rgb.isDouble())
        m_rgb = QColor::fromRgba(static_cast<QRgb>(rgb.toInt()));
    const QJsonValue pos = object.value(kPosKey);
    if (pos.isDouble())
        m_pos = pos.toDouble();
    const QJsonValue x = object.value(kXKey);
    if (x.isDouble())
        m_x = static_cast<float>(x.toDouble());
    const QJsonValue y = object.value(kYKey);
    if (y.isDouble())
        m_y = static_cast<float>(y.toDouble());
    const QJsonValue z = object.value(kZKey);
    if (z.isDouble())
        m_z = static_cast<float>(z.toDouble());
    const QJsonValue bindIndex = object.value(kBindIndexKey);
    // Unlike the fields above, this one is reset rather than kept when the key is missing or not a
    // number.
    m_bindIndex = bindIndex.isDouble() ? bindIndex.toInt() : -1;
}

void GradientUnit::writeJson(QJsonObject &object) const
{
    object.insert(kPosKey, m_pos);
    // Opaque colours have the top bit set and come out negative: (255, 2, 0) is 0xFFFF0200,
    // written as -65024.
    object.insert(kRgbKey, static_cast<int>(m_rgb.rgba()));
    object.insert(kXKey, double(m_x));
    object.insert(kYKey, double(m_y));
    object.insert(kZKey, double(m_z));
    object.insert(kBindIndexKey, m_bindIndex);
    qCDebug(lcBase) << "write" << m_pos << m_rgb;
}

// A new palette is a ramp from black at 0 to white at 1, with its stops bound to handles 0 and 1.
ColorPaletteUnit::ColorPaletteUnit()
    : m_stops { makeStop(0.0, QColor(0, 0, 0), 1.0f, 0), makeStop(1.0, QColor(255, 255, 255), 0.0f, 1) }
{ }

void ColorPaletteUnit::readJson(const QJsonObject &object)
{
    const QJsonValue stops = object.value(kStopsKey);
    if (stops.isArray()) {
        // The array replaces the stops instead of adding to them, so an empty array leaves none.
        // An element that is not an object reads as an empty one and gives a default stop.
        m_stops.clear();
        for (const QJsonValue &element : stops.toArray()) {
            GradientUnit stop;
            stop.readJson(element.toObject());
            m_stops.append(stop);
        }
    }
    const QJsonValue pickColor = object.value(kPickColorKey);
    if (pickColor.isString())
        m_pickColor = QColor(pickColor.toString());
    m_colorBoardPos = numberOrZero(object, kBoardPosKey);
    m_pickPosX = numberOrZero(object, kPickPosXKey);
    m_pickPosY = numberOrZero(object, kPickPosYKey);
    // The fraction is cut off, so 3.9 gives 3, where QJsonValue::toInt() would return 0 for a
    // number that is not whole.
    m_colorIndex = truncatedInt(numberOrZero(object, kColorIndexKey));
    const QJsonValue colorName = object.value(kColorNameKey);
    m_colorName = colorName.isString() ? colorName.toString() : QString();
}

void ColorPaletteUnit::writeJson(QJsonObject &object) const
{
    QJsonArray stops;
    for (const GradientUnit &stop : m_stops) {
        QJsonObject stopObject;
        stop.writeJson(stopObject);
        stops.append(stopObject);
    }
    object.insert(kStopsKey, stops);
    // name() has the form "#rrggbb", for example "#ff0200" for the default pick colour, and
    // carries no alpha.
    object.insert(kPickColorKey, m_pickColor.name());
    object.insert(kBoardPosKey, m_colorBoardPos);
    object.insert(kPickPosXKey, m_pickPosX);
    object.insert(kPickPosYKey, m_pickPosY);
    object.insert(kColorIndexKey, m_colorIndex);
    object.insert(kColorNameKey, m_colorName);
}
