#pragma once

// Temperature-parameter message of a family B camera: lens type, temperature mode and the
// calibration under "lensInfo". Read only.

#include "records/savetempadjustparam.h"

#include <QJsonObject>

class QvoKgXRtTempParamJson final {
    Q_GADGET
public:
    void readJson(const QJsonObject &object);

    int lensType() const { return m_lensType; }
    void setLensType(int value) { m_lensType = value; }
    int tempMode() const { return m_tempMode; }
    void setTempMode(int value) { m_tempMode = value; }
    SaveTempAdjustParam lensInfo() const { return m_lensInfo; }
    void setLensInfo(const SaveTempAdjustParam &value) { m_lensInfo = value; }

private:
    int m_lensType = 0;
    int m_tempMode = 0;
    SaveTempAdjustParam m_lensInfo;
};
