#pragma once

// Value blocks shared by the parameter record of family B/C files (SaveParamSetting) and the
// per-frame recording record (QvoKgXSaveKtrJson), which store them under the same keys with the
// same fallbacks.

#include <QJsonObject>

// Emissivity, relative humidity in percent, distance in metres, ambient, reflected and air
// temperature and dew point in degrees Celsius, air transmittance.
struct MeasureParams {
    MeasureParams();

    // Every key falls back to its start value; the dew point to that of tempEnv and hum read.
    void readJson(const QJsonObject &object);
    void writeJson(QJsonObject &object) const;
    // Sets the seven values and the dew point of tempEnv and hum.
    void set(float ems, float hum, float distance, float tempEnv, float reflexTemp, float tempAir, float airTrans);

    float ems = 0.95f;
    float hum = 50.0f;
    float distance = 1.0f;
    float tempEnv = 25.0f;
    float reflexTemp = 25.0f;
    float tempAir = 25.0f;
    float tempDew = 0.0f; // the dew point of tempEnv and hum, set by the constructor
    float airTrans = 1.0f;
};

// Image mode, palette number (stored with 7-9 and 10-12 exchanged), isotherm mode, inversion,
// image adjustment and the four display marks.
struct DisplayParams {
    // Every key falls back to its start value; a palette number read is exchanged back.
    void readJson(const QJsonObject &object);
    // The palette number is written as held.
    void writeJson(QJsonObject &object) const;
    void setImageAdjust(int brightNessValue, int contrastValue, int sharpnessValue);

    int imageMode = 0;
    int chooseColor = 2;
    int isothermalType = 0;
    bool isFilpColor = false;
    int brightNess = 50;
    int contrast = 50;
    int sharpness = 0;
    bool isShowMaxTemp = true;
    bool isShowMinTemp = true;
    bool isShowCenterTemp = true;
    bool isShowValueTemp = true;
};
