/*
 * Applies numbered edits to the record and prepares data for display. The store functions map a
 * parameter or mark number to one field and ignore unknown numbers, and turnedTemperatures
 * delivers a frame in the requested orientation together with the resulting size.
 */
#include "measurecore/analysisviewrules.h"

#include "base/temperatureframe.h"
#include "measurecore/analysisimginfo.h"
#include "tempcalc/frametransform.h"

#include <cstring>
#include <limits>

namespace {

// Member pointers let one body serve several parameters. The comparison is exact, so any different
// float counts as a change, and NaN does so every time because it never equals itself.
template<typename Get, typename Set> bool storeIfChanged(AnalysisImgInfo &info, float value, Get get, Set set)
{
    if ((info.*get)() == value)
        return false;
    (info.*set)(value);
    return true;
}

} // namespace

bool storeIrParam(AnalysisImgInfo &info, int paramType, float value)
{
    using I = AnalysisImgInfo;
    switch (paramType) {
    case 0:
        return storeIfChanged(info, value, &I::emissivity, &I::setEmissivity);
    case 1:
        return storeIfChanged(info, value, &I::reflexTemp, &I::setReflexTemp);
    case 2:
        return storeIfChanged(info, value, &I::tempEnv, &I::setTempEnv);
    case 3:
        return storeIfChanged(info, value, &I::humidity, &I::setHumidity);
    case 4:
        return storeIfChanged(info, value, &I::distance, &I::setDistance);
    case 5:
        return storeIfChanged(info, value, &I::tempAir, &I::setTempAir);
    case 6:
        if (info.airTrans() == value)
            return false;
        // The setter widens the float to double and narrows it back without loss, so storing the
        // same value again is recognised as unchanged.
        info.setAirTrans(value);
        return true;
    default:
        return false;
    }
}

void storeMarkState(AnalysisImgInfo &info, int markType, bool open)
{
    switch (markType) {
    case 0:
        info.setShowCenterTemp(open);
        break;
    case 1:
        info.setShowMaxTemp(open);
        break;
    case 2:
        info.setShowMinTemp(open);
        break;
    case 3:
        info.setShowValueTemp(open);
        break;
    default:
        break;
    }
}

QColor doodleColour(int optId)
{
    static const QColor kColours[] = { Qt::white, Qt::red, Qt::yellow, QColor(36, 255, 0), Qt::black };
    // The bound 4 is the last index of the table, so a further colour needs both changed. Other
    // ids, such as -1, give an invalid QColor.
    return optId >= 0 && optId <= 4 ? kColours[optId] : QColor();
}

QSize turnedTemperatures(const TemperatureFrame &frame, int width, int height, const QTransform &transform,
                         bool identity, QVector<float> &out)
{
    out.resize(width * height);
    if (frame.isNull() || frame.width() != width || frame.height() != height) {
        // NaN marks every cell as having no temperature, where 0 would pass for a real reading;
        // the size returned is then the unturned one.
        std::fill(out.begin(), out.end(), std::numeric_limits<float>::quiet_NaN());
        return QSize(width, height);
    }
    if (identity) {
        std::memcpy(out.data(), frame.data(), std::size_t(width) * std::size_t(height) * sizeof(float));
        return QSize(width, height);
    }
    // Floats are moved bit for bit as 32-bit cells.
    QVector<qint32> turned;
    // No cell is converted to a number, so NaN patterns survive too. Index the result by the
    // returned size, since a turn can swap width and height.
    const QSize size
        = transformIntBuffer(reinterpret_cast<const qint32 *>(frame.data()), width, height, transform, turned);
    // The turned buffer must hold no more than width * height cells, the size given to out above.
    std::memcpy(out.data(), turned.constData(), std::size_t(turned.size()) * sizeof(float));
    return size;
}
