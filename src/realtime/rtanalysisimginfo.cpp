/*
 * Keeps the settings and measuring tools that belong to the live image. The mutex covers the
 * serial number, the tool lists and the custom palettes, and their getters return copies. The
 * device type has to be set before a gear is chosen, because the range lookup depends on it.
 */
#include "realtime/rtanalysisimginfo.h"

#include "base/devicefamily.h"
#include "base/dewpoint.h"

void RtAnalysisImgInfo::setDevType(int type, const QSize &sensorSize)
{
    devType = type;
    irWidth = sensorSize.width();
    irHeight = sensorSize.height();
    // Integer division rounds down: a width of 161 gives centre 80.
    centerX = sensorSize.width() / 2;
    centerY = sensorSize.height() / 2;
}

// The type only selects the default humidity; devType, sensor size, gear, ranges, tools and custom
// palettes stay as they are.
void RtAnalysisImgInfo::reset(int type)
{
    // setDevSn locks the mutex itself, so reset must not be called with it held.
    setDevSn(QString());
    colorPaletteId = 3;
    isothermMode = 0;
    imgModel = 0;
    maxMarkOpen = true;
    minMarkOpen = true;
    centerMarkOpen = true;
    textMarkOpen = true;
    emissivity = 0.95;
    reflectTemp = 25.0;
    const double resetHumidity = isFamilyA(type) ? 45.0 : 50.0;
    humidity = resetHumidity;
    distance = 1.0;
    ambientTemp = 25.0;
    atmosphereTemp = 25.0;
    airTrans = 1.0;
    // Computed from the same humidity as stored above, so both defaults agree.
    dewPointTemp = double(dewPoint(25.0f, float(resetHumidity)));
    seekDown = 0.0;
    seekUp = 0.0;
    isFlip = false;
    alignLeft = 0;
    alignTop = 0;
    isVexoAutoAdjust = false;
    brightness = 50;
    contrast = 50;
    sharpness = 0;
    fuseValue = 50;
    pipValue = 100;
}

// Overwrites the emissivity of every stored tool too; tools set later keep the value they bring.
void RtAnalysisImgInfo::setEmissivity(double value)
{
    emissivity = value;
    std::lock_guard<std::mutex> lock(m_mutex);
    for (SendTempToolInfo &tool : m_tempTools)
        tool.ems = float(value);
}

void RtAnalysisImgInfo::setTempGear(int gear)
{
    double min = 0.0;
    double max = 0.0;
    measureRangeLimits(devType, gear, min, max);
    // Must be stored before the next lookup reuses min and max.
    realRangeMin = min;
    realRangeMax = max;
    measureRange(devType, gear, min, max);
    rangeMin = min;
    rangeMax = max;
    tempGear = gear;
}

QString RtAnalysisImgInfo::devSn() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_devSn;
}

void RtAnalysisImgInfo::setDevSn(const QString &sn)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_devSn = sn;
}

// Names and tools are parallel lists, matched by index. With names A and B, setting A replaces
// entry 0, while C is appended as entry 2.
void RtAnalysisImgInfo::setTempTool(const QString &name, const SendTempToolInfo &info)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const int index = m_tempToolNames.indexOf(name);
    if (index >= 0) {
        m_tempTools[index] = info;
        return;
    }
    m_tempTools.append(info);
    m_tempToolNames.append(name);
}

void RtAnalysisImgInfo::removeTempTool(const QString &name)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const int index = m_tempToolNames.indexOf(name);
    // An unknown name gives -1 and changes nothing.
    if (index < 0)
        return;
    m_tempToolNames.removeAt(index);
    m_tempTools.removeAt(index);
}

void RtAnalysisImgInfo::clearTempTools()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_tempTools.clear();
    m_tempToolNames.clear();
}

QVector<SendTempToolInfo> RtAnalysisImgInfo::tempToolInfos() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_tempTools;
}

QList<QString> RtAnalysisImgInfo::tempToolNames() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_tempToolNames;
}

int RtAnalysisImgInfo::tempToolCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_tempTools.size();
}

void RtAnalysisImgInfo::setCustomPaletteImg(int id, const QImage &img)
{
    // Flipped vertically before locking, which keeps the lock short.
    const QImage mirrored = img.mirrored(false, true);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_customPaletteImgs.insert(id, mirrored);
}

QImage RtAnalysisImgInfo::customPaletteImg(int id) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // An unknown id gives a null image; a known one comes back flipped.
    return m_customPaletteImgs.value(id);
}
