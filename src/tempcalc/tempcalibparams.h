#pragma once

// Calibration block of families B and C: the plain value that the raw-frame conversions, the
// transmittance and the corrections work on. Built with defaults, filled from a calibration
// record, given the FPA temperature of each frame. A block belongs to one thread and is copied
// as a value; nothing in it is locked.
//
// Temperatures in degrees Celsius, distances in metres, humidity in percent. The tables keep
// their sizes (lenGray 24, diffTable 48, envCompensation 20, setTemp and recTemp 10,
// bDiffTable 8, baseTempCom 2); envTemp and bGaryCompensation hold as many values as the
// record had (0 to 4 and 0 to 10). The conversions read every table through fixed-size copies,
// so a block whose tables were resized by hand is still never read past its end.

#include <QVector>

class SaveTempAdjustParam;

struct TempCalibParams {
    TempCalibParams();

    // Copies a calibration record. The point count, base gray and FPA band thresholds of the
    // 384-pixel family C scheme (calCount, baseGrayCorr, envTemp) are copied only for device
    // types of that scheme. pairCount, pointCount, baseGray and grayOffset are not touched.
    void fillFromAdjustParam(int devType, const SaveTempAdjustParam &param);
    // Copies the block back into a record for saving: every filled field except realFpaTemp,
    // with calCount, baseGrayCorr and envTemp always.
    void writeToAdjustParam(SaveTempAdjustParam &param) const;

    // FPA temperature of the frame about to be converted; callers set it before each
    // conversion of a recording or live frame.
    void setRealFpaTemp(float value) { realFpaTemp = value; }
    float calFpa() const { return calFPA; }
    QVector<float> grayCompensation() const { return bGaryCompensation; }

    // Set by every conversion for its own use.
    qint32 pairCount = 24;
    qint32 pointCount = 6;
    float baseGray = 4096.0f;
    float grayOffset = 0.0f;

    // Entries 0..11 corrected gray levels, 12..23 the raw gray levels of the same points.
    QVector<float> lenGray;
    // Pairs (temperature Tk, gray step Gk from T(k-1) to Tk).
    QVector<float> diffTable;
    QVector<float> envCompensation;
    QVector<float> setTemp;
    QVector<float> recTemp;
    QVector<float> bDiffTable;
    float baseTemp = 40.0f;
    float calemis = 0.95f;
    float calReftemper = 25.0f;
    float calAtmosTemper = 25.0f;
    float caliDistance = 0.4f;
    float calEnvitemper = 25.0f;
    float calHum = 55.0f;
    float calLongDistTrans = 0.0f;
    float longDistTrans = 0.0f;
    QVector<float> envTemp;
    qint32 calCount = 0;
    float baseGrayCorr = 0.0f;
    float calFPA = 35.25f;
    float realFpaTemp = 20.0f;
    QVector<float> baseTempCom;
    qint32 bEnable = 0;
    QVector<float> bGaryCompensation;
};
