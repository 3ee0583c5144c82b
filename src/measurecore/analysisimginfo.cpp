/*
 * Fills the fields that follow from others: sensor size and centre spot from the device type,
 * range and limits from type and gear.
 */
#include "measurecore/analysisimginfo.h"

#include "base/devicefamily.h"

void AnalysisImgInfo::setDevType(int devType)
{
    setDevType(devType, irSize(devType));
}

void AnalysisImgInfo::setDevType(int devType, const QSize &size)
{
    m_devType = devType;
    m_tempWidth = size.width();
    m_tempHeight = size.height();
    m_centerX = m_tempWidth / 2;
    m_centerY = m_tempHeight / 2;
}

QSize AnalysisImgInfo::displaySize() const
{
    return sceneSizeOfSensor(m_devType, sensorSize());
}

void AnalysisImgInfo::setTempMode(int tempMode)
{
    // Uses the stored type, so ranges stay as they are after a later setDevType.
    measureRangeLimits(m_devType, tempMode, m_rangeLimitMin, m_rangeLimitMax);
    measureRange(m_devType, tempMode, m_rangeMin, m_rangeMax);
    m_tempMode = tempMode;
}
