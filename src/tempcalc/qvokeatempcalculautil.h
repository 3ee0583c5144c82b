#pragma once

// Family-A temperature calculation: one engine behind the KX interface, the camera's
// parameter record, and the environment, black-body and distance corrections applied after
// every engine conversion. Each instance belongs to one worker thread (analysis or live) and
// is used by that thread only; nothing is locked.
// Derives from QObject for ownership only: no signals, slots or properties.

#include "tempcalc/include/kxtempcalc.h"
#include "tempcalc/qvokeaparamrecord.h"

#include <QByteArray>
#include <QObject>
#include <QVector>

#include <cstdint>
#include <vector>

class ImgTempParameterJson;
class QString;

class QvoKeATempCalculaUtil final : public QObject {
public:
    explicit QvoKeATempCalculaUtil(QObject *parent = nullptr);
    ~QvoKeATempCalculaUtil() override;

    // Live path, after fetching the camera's two files. Reads the configuration block twice
    // (so the engine's curve settles) and returns the second result, or false when the file
    // cannot be opened or holds no valid block. Then copies a parameter file of at least 214
    // bytes over the record, keeping emissivity, distance, reflected temperature and humidity;
    // a shorter or unreadable file leaves the record unchanged.
    bool loadConfigFiles(const QString &configPath, const QString &paramPath, int devType);

    // Saved-file path, with a photo's temperature parameters. Reads config twice like the live
    // path so the result never depends on earlier loads; returns the engine's result.
    // envCompensations beyond 20, blackTemps and distanceTable beyond 8 values are ignored;
    // envBands is taken only with exactly 4 values; lensGray only with at least 6.
    // ambientTemp and airTemp are not used: the engine takes the record's values.
    bool init(const QByteArray &config, const QVector<float> &envCompensations, const QVector<float> &blackTemps,
              const QVector<float> &distanceTable, const QVector<float> &lensGray, const QVector<float> &envBands,
              int devType, bool fixedBase, float fixedBaseTemp, bool fastenFpa, float fastenFpaTemp, int blackCount,
              float boardTemp, float realFpaTemp, float calDistance, float calFpaTemp, float emissivity,
              float reflectedTemp, float ambientTemp, float airTemp, float humidity, float distance);

    // init with a photo's saved temperature parameters: the configuration block decoded from
    // the base64 text of qvoKeAFristCalData, the saved tables, flags and frame temperatures, and
    // the record's emissivity, reflected, ambient and air temperatures, humidity and distance.
    // A caller that measures with other environment values sets them on a copy first.
    bool initFromPhotoParameters(const ImgTempParameterJson &params);

    // Stores the measurement parameters (humidity truncated to whole percent) and hands them
    // to the engine. ambientTemp and airTemp are not used.
    void setGlobalParameters(float emissivity, float reflectedTemp, float ambientTemp, float airTemp, float humidity,
                             float distance);

    // The engine's lens count table: three target counts, then three measured ones. A table
    // that is not isUsableLensGray is rejected and the previous one kept.
    void setLensGray(const QVector<float> &values);
    // At least six values, and every lens segment the table switches on has distinct ends on
    // both sides and gives each count 0..65535 a corrected count: a segment with equal measured
    // ends divides by zero, one with equal target ends maps every count to one.
    static bool isUsableLensGray(const QVector<float> &values);

    // Live path, once per frame: stores both temperatures, sets the base temperature
    // (fixedBaseTemp, or boardTemp + 14) and converts.
    void calculateWithFrameTemps(const uint16_t *raw, int width, int height, float boardTemp, float realFpaTemp,
                                 float *out);

    // width x height temperatures in degrees Celsius into out. raw is only read: the engine's
    // lens stage works on a private copy.
    void calculate(const uint16_t *raw, int width, int height, float *out);

    float boardTemp() const { return m_boardTemp; }
    float realFpaTemp() const { return m_realFpaTemp; }
    QByteArray config() const { return m_config; }
    QVector<float> lensGray() const { return m_lensGray; }
    const QvoKeAParamRecord &paramRecord() const { return m_record; }
    // The record in its 214-byte file layout, as photos' parameter setters take it.
    QByteArray paramRecordBytes() const;
    int devType() const { return m_devType; }

private:
    bool readConfigTwice();
    void applyBaseTemp();
    void applyCorrections(float *temps, int64_t pixels) const;

    KXHandle m_engine = nullptr;
    QvoKeAParamRecord m_record;
    float m_boardTemp = 0.0f;
    float m_realFpaTemp = 0.0f;
    QVector<float> m_lensGray;
    QByteArray m_config;
    int m_devType = 16;
    // Reused per frame: the raw copy the lens stage may rewrite, and the engine's output.
    std::vector<uint16_t> m_rawCopy;
    std::vector<float> m_engineOut;
};
