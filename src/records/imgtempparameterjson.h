#pragma once

// Measurement parameters of a family A or S document ("tempParam"): emissivity, ambient
// conditions and the family A calibration data. Temperatures in degrees Celsius, humidity in
// percent, distances in metres. A plain value, copied freely across threads.

#include <QByteArray>
#include <QJsonObject>
#include <QMetaType>
#include <QString>
#include <QVector>

class ImgTempParameterJson final {
    Q_GADGET
public:
    // Size of the family A calculator's packed parameter record that setFromDeviceParams reads.
    static constexpr int kDeviceParamsSize = 214;

    void readJson(const QJsonObject &object);
    void writeJson(QJsonObject &object) const;

    // Sets the six values, airTransmit 1 and the dew point of ambientTemp and humidity.
    void init(float ems, float humidity, float targetDistance, float ambientTemp, float reflexTemp, float airTemp);
    // Copies the calculator's little-endian parameter record (at least kDeviceParamsSize bytes)
    // and stores the device type. A shorter record changes nothing and gives false.
    bool setFromDeviceParams(const QByteArray &record, int devType);

    double ems() const { return m_ems; }
    void setEms(double value) { m_ems = value; }
    double reflexTemp() const { return m_reflexTemp; }
    void setReflexTemp(double value) { m_reflexTemp = value; }
    double ambientTemp() const { return m_ambientTemp; }
    void setAmbientTemp(double value) { m_ambientTemp = value; }
    double humidity() const { return m_humidity; }
    void setHumidity(double value) { m_humidity = value; }
    double targetDistance() const { return m_targetDistance; }
    void setTargetDistance(double value) { m_targetDistance = value; }
    double dewPointTemp() const { return m_dewPointTemp; }
    void setDewPointTemp(double value) { m_dewPointTemp = value; }
    double airTransmit() const { return m_airTransmit; }
    void setAirTransmit(double value) { m_airTransmit = value; }
    double airTemp() const { return m_airTemp; }
    void setAirTemp(double value) { m_airTemp = value; }
    double fCalFPA() const { return m_fCalFPA; }
    void setFCalFPA(double value) { m_fCalFPA = value; }
    double fRealFPA() const { return m_fRealFPA; }
    void setFRealFPA(double value) { m_fRealFPA = value; }
    double fBoardTemp() const { return m_fBoardTemp; }
    void setFBoardTemp(double value) { m_fBoardTemp = value; }
    double fCalDistance() const { return m_fCalDistance; }
    void setFCalDistance(double value) { m_fCalDistance = value; }
    QVector<float> fEnvCompensations() const { return m_fEnvCompensations; }
    void setFEnvCompensations(const QVector<float> &value) { m_fEnvCompensations = value; }
    QVector<float> fBlackTemps() const { return m_fBlackTemps; }
    void setFBlackTemps(const QVector<float> &value) { m_fBlackTemps = value; }
    QVector<float> fDistanceTables() const { return m_fDistanceTables; }
    void setFDistanceTables(const QVector<float> &value) { m_fDistanceTables = value; }
    QVector<float> lensGray() const { return m_lensGray; }
    void setLensGray(const QVector<float> &value) { m_lensGray = value; }
    QVector<float> fenvValue() const { return m_fenvValue; }
    void setFenvValue(const QVector<float> &value) { m_fenvValue = value; }
    int nblackTemp() const { return m_nblackTemp; }
    void setNblackTemp(int value) { m_nblackTemp = value; }
    bool bFixedBaseTemp() const { return m_bFixedBaseTemp; }
    void setBFixedBaseTemp(bool value) { m_bFixedBaseTemp = value; }
    float fFixedBaseTemp() const { return m_fFixedBaseTemp; }
    void setFFixedBaseTemp(float value) { m_fFixedBaseTemp = value; }
    bool bIsFastenFpa() const { return m_bIsFastenFpa; }
    void setBIsFastenFpa(bool value) { m_bIsFastenFpa = value; }
    float fFastenFpa() const { return m_fFastenFpa; }
    void setFFastenFpa(float value) { m_fFastenFpa = value; }
    // Device type; -1 when none is known. Stored in JSON as the model designation.
    int devType() const { return m_devType; }
    void setDevType(int value) { m_devType = value; }
    // Base64 text of the calibration data block the calculator was loaded with.
    QString qvoKeAFristCalData() const { return m_qvoKeAFristCalData; }
    void setQvoKeAFristCalData(const QString &value) { m_qvoKeAFristCalData = value; }

private:
    double m_ems = 0.95;
    double m_reflexTemp = 25.0;
    double m_ambientTemp = 25.0;
    double m_humidity = 55.0;
    double m_targetDistance = 1.0;
    double m_dewPointTemp = 0.0;
    double m_airTransmit = 1.0;
    double m_airTemp = 25.0;
    double m_fCalFPA = 0.0;
    double m_fRealFPA = 0.0;
    double m_fBoardTemp = 0.0;
    double m_fCalDistance = 0.0;
    QVector<float> m_fEnvCompensations;
    QVector<float> m_fBlackTemps;
    QVector<float> m_fDistanceTables;
    QVector<float> m_lensGray;
    QVector<float> m_fenvValue;
    int m_nblackTemp = 4;
    bool m_bFixedBaseTemp = false;
    float m_fFixedBaseTemp = 0.0f;
    bool m_bIsFastenFpa = false;
    float m_fFastenFpa = 0.0f;
    int m_devType = -1;
    QString m_qvoKeAFristCalData;
};

Q_DECLARE_METATYPE(ImgTempParameterJson)
