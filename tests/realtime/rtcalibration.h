#pragma once

// The calibration report of a family B or C camera, as the control link hands it to the live view,
// built from the file model fixtures' calibration record.

#include "../filemodel/filemodelfixtures.h"

#include "base/devicefamily.h"

#include <QJsonObject>
#include <QVariant>

inline QVariant calibrationVariant(int devType)
{
    QJsonObject lensInfo;
    Fixtures::calibrationRecord().writeJson(lensInfo);
    if (!isFamilyB(devType))
        return QVariant(lensInfo);
    QJsonObject object;
    object.insert(QStringLiteral("lensInfo"), lensInfo);
    object.insert(QStringLiteral("lensType"), 1);
    object.insert(QStringLiteral("tempMode"), 1);
    return QVariant(object);
}
