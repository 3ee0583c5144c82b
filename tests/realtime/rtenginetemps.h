#pragma once

// What the live worker computes from a raw frame, run directly through the engine and the tool
// statistics: for families B and C with a calibration document (the frame's temperatures before and
// after the measurement correction), for family A with a parameter pair; and the statistics of the
// live record's tools.

#include "rtworkerrig.h"

#include "base/devicefamily.h"
#include "base/temptooltypes.h"
#include "realtime/familyatempparams.h"
#include "realtime/rtanalysisimginfo.h"
#include "realtime/rtcapturesnapshot.h"
#include "records/savetempadjustparam.h"
#include "tempcalc/atmosphere.h"
#include "tempcalc/grayframe.h"
#include "tempcalc/qvokeatempcalculautil.h"
#include "tempcalc/tempcalibparams.h"
#include "tempcalc/toolstats.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSize>
#include <QString>
#include <QVector>

#include <cstring>
#include <vector>

namespace RtEngine {

inline QJsonObject jsonOf(const SaveTempAdjustParam &calibration)
{
    QJsonObject object;
    calibration.writeJson(object);
    return object;
}

// The calibration document as the emulator's --calibration reads it.
inline bool writeCalibration(const QString &path, const SaveTempAdjustParam &calibration)
{
    QFile file(path);
    const QByteArray bytes = QJsonDocument(jsonOf(calibration)).toJson();
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

struct DirectTemps {
    std::vector<float> uncorrected;
    std::vector<float> corrected;
};

inline DirectTemps directTemps(int devType, const SaveTempAdjustParam &calibration, const RtCaptureSnapshot &snapshot,
                               const RtAnalysisImgInfo &info, const QSize &sensor)
{
    const std::vector<float> raw = RtRig::rawCounts(snapshot.y16, sensor);
    DirectTemps temps { std::vector<float>(raw.size()), std::vector<float>(raw.size()) };
    TempCalibParams block;
    block.fillFromAdjustParam(devType, calibration);
    block.setRealFpaTemp(snapshot.realFpaTemp);
    grayFrameToTemps(block, raw.data(), sensor.width(), sensor.height(), temps.uncorrected.data(), devType,
                     float(info.reflectTemp.load()), float(info.atmosphereTemp.load()), float(info.ambientTemp.load()),
                     float(info.humidity.load()), float(info.distance.load()), float(info.airTrans.load()));
    correctFrameTemps(block, sensor.width(), sensor.height(), temps.uncorrected.data(), temps.corrected.data(), devType,
                      float(info.emissivity.load()), float(info.reflectTemp.load()), float(info.ambientTemp.load()),
                      float(info.humidity.load()), float(info.atmosphereTemp.load()));
    return temps;
}

// The statistics of the record's tools over the frame's uncorrected temperatures, corrected as the
// worker corrects them.
inline QVector<SendTempToolResult> directToolStats(int devType, const SaveTempAdjustParam &calibration,
                                                   const DirectTemps &temps, const RtAnalysisImgInfo &info,
                                                   const QSize &sensor)
{
    TempCalibParams block;
    block.fillFromAdjustParam(devType, calibration);
    TempCorrectionBlock correction;
    correction.devType = devType;
    correction.transmittance
        = calibTransmittance(block, float(info.atmosphereTemp.load()), float(info.humidity.load()), devType);
    correction.emissivity = float(info.emissivity.load());
    correction.reflectedTemp = float(info.reflectTemp.load());
    correction.atmosphereTemp = float(info.ambientTemp.load());
    QVector<SendTempToolResult> results;
    computeToolStatsCorrected(temps.uncorrected.data(), nullptr, sensor.width(), sensor.height(), info.tempToolInfos(),
                              correction, centerSpotPixelCount(devType), results);
    return results;
}

// Family A temperatures of the raw frame by a calculator loaded with the pair of the range and lens
// in folder and given the lens gray; empty when the pair does not load.
inline std::vector<float> familyATemps(const QString &folder, int tempType, int lens, const QVector<float> &lensGray,
                                       const RtCaptureSnapshot &snapshot, const RtAnalysisImgInfo &info,
                                       const QSize &sensor)
{
    const FamilyATempParamFiles files = familyATempParamFiles(folder, tempType, lens);
    QvoKeATempCalculaUtil calculator;
    if (!calculator.loadConfigFiles(files.configPath, files.paramPath, 16))
        return {};
    calculator.setLensGray(lensGray);
    calculator.setGlobalParameters(float(info.emissivity.load()), float(info.reflectTemp.load()),
                                   float(info.atmosphereTemp.load()), float(info.ambientTemp.load()),
                                   float(info.humidity.load()), float(info.distance.load()));
    std::vector<quint16> raw(std::size_t(sensor.width()) * sensor.height());
    if (std::size_t(snapshot.y16.size()) < raw.size() * sizeof(quint16))
        return {};
    std::memcpy(raw.data(), snapshot.y16.constData(), raw.size() * sizeof(quint16));
    std::vector<float> temps(raw.size());
    calculator.calculateWithFrameTemps(raw.data(), sensor.width(), sensor.height(), snapshot.boardTemp,
                                       snapshot.realFpaTemp, temps.data());
    return temps;
}

// The statistics of the record's tools over family A temperatures.
inline QVector<SendTempToolResult> familyAToolStats(const std::vector<float> &temps, const RtAnalysisImgInfo &info,
                                                    const QSize &sensor)
{
    QVector<SendTempToolResult> results;
    if (temps.size() != std::size_t(sensor.width()) * sensor.height())
        return results;
    computeToolStats(temps.data(), nullptr, sensor.width(), sensor.height(), info.tempToolInfos(),
                     centerSpotPixelCount(16), results);
    return results;
}

} // namespace RtEngine
