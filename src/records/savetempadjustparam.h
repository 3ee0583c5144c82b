/*
 * Holds calibration values with usable defaults, so a record is complete before anything is read.
 * The counts below size the fixed tables, whose setters fit their input and are therefore defined
 * in the source file, while the inline setters store what they get. readJson overlays a JSON
 * object on the current values and writeJson puts them back; the current focal-plane temperature
 * takes part in neither and has to be set by the caller.
 */
#pragma once

// Calibration record of one family B or C camera and lens ("lensInfo"). The keys are the
// cameras' own. A plain value that crosses threads as a copy in queued signals.
//
// The tables envCompensations (20), diffTables (48 = 24 pairs), setTemps (10), recTemps (10),
// lenGrays (24), bDiffTable (8) and baseTempComs (2) always hold exactly their count: their
// setters cut a longer vector and pad a shorter one with the construction values.

#include <QJsonObject>
#include <QMetaType>
#include <QVector>

class SaveTempAdjustParam final {
    Q_GADGET
public:
    static constexpr int kEnvCompensationCount = 20;
    static constexpr int kDiffTableCount = 48;
    static constexpr int kSetTempCount = 10;
    static constexpr int kRecTempCount = 10;
    static constexpr int kLenGrayCount = 24;
    static constexpr int kBDiffTableCount = 8;
    static constexpr int kBaseTempComCount = 2;
    // Limits on reading only: the highest index looked for is 9 here and 3 for envTemp. The
    // setters of these lists do not apply them.
    static constexpr int kMaxGaryCompensationRead = 10;
    static constexpr int kMaxEnvTempRead = 4;

    // Leaves the members to their initializers below, so a new field needs its default there.
    SaveTempAdjustParam();

    void readJson(const QJsonObject &object);
    void writeJson(QJsonObject &object) const;

    // The table getters return by value. QVector shares its data until one side changes, so the
    // copy is cheap, and editing it leaves the record as it was.
    QVector<float> envCompensations() const { return m_envCompensation; }
    void setEnvCompensations(const QVector<float> &values);
    QVector<float> diffTables() const { return m_diffTable; }
    void setDiffTables(const QVector<float> &values);
    QVector<float> setTemps() const { return m_setTemp; }
    void setSetTemps(const QVector<float> &values);
    QVector<float> recTemps() const { return m_recTemp; }
    void setRecTemps(const QVector<float> &values);
    QVector<float> lenGrays() const { return m_lenGray; }
    void setLenGrays(const QVector<float> &values);
    QVector<float> bDiffTable() const { return m_bDiffTable; }
    void setBDiffTable(const QVector<float> &values);
    QVector<float> baseTempComs() const { return m_baseTempCom; }
    void setBaseTempComs(const QVector<float> &values);
    QVector<float> bGaryCompensations() const { return m_bGaryCompensation; }
    // Unlike the fixed tables this list is stored at whatever length is passed, including none; so
    // is envTemps.
    void setBGaryCompensations(const QVector<float> &values) { m_bGaryCompensation = values; }
    QVector<float> envTemps() const { return m_envTemp; }
    void setEnvTemps(const QVector<float> &values) { m_envTemp = values; }

    int bEnable() const { return m_bEnable; }
    void setBEnable(int value) { m_bEnable = value; }
    float calFPA() const { return m_calFPA; }
    void setCalFPA(float value) { m_calFPA = value; }
    float caliDistance() const { return m_caliDistance; }
    void setCaliDistance(float value) { m_caliDistance = value; }
    float baseTemp() const { return m_baseTemp; }
    void setBaseTemp(float value) { m_baseTemp = value; }
    float calEnvitemper() const { return m_calEnvitemper; }
    void setCalEnvitemper(float value) { m_calEnvitemper = value; }
    float calHum() const { return m_calHum; }
    void setCalHum(float value) { m_calHum = value; }
    float calLongDistTrans() const { return m_calLongDistTrans; }
    void setCalLongDistTrans(float value) { m_calLongDistTrans = value; }
    float calemis() const { return m_calemis; }
    void setCalemis(float value) { m_calemis = value; }
    float calReftemper() const { return m_calReftemper; }
    void setCalReftemper(float value) { m_calReftemper = value; }
    float calAtmosTemper() const { return m_calAtmosTemper; }
    void setCalAtmosTemper(float value) { m_calAtmosTemper = value; }
    float longDistTrans() const { return m_longDistTrans; }
    void setLongDistTrans(float value) { m_longDistTrans = value; }
    // Current focal-plane temperature in degrees Celsius; never stored in JSON.
    float realFpaTemp() const { return m_realFpaTemp; }
    void setRealFpaTemp(float value) { m_realFpaTemp = value; }
    int calCount() const { return m_calCount; }
    void setCalCount(int value) { m_calCount = value; }
    float baseGrayCorr() const { return m_baseGrayCorr; }
    void setBaseGrayCorr(float value) { m_baseGrayCorr = value; }

    // Construction values of the two tables that have non-zero defaults.
    static QVector<float> defaultDiffTable();
    // Static, because the member initializers and the setters need these values without a finished
    // object.
    static QVector<float> defaultBDiffTable();

private:
    // The parentheses matter: they ask for 20 zeros, whereas braces would make a list of the two
    // values 20 and 0.
    QVector<float> m_envCompensation = QVector<float>(kEnvCompensationCount, 0.0f);
    // Takes its length from the returned list and not from kDiffTableCount, as m_bDiffTable does
    // from its own.
    QVector<float> m_diffTable = defaultDiffTable();
    QVector<float> m_setTemp = QVector<float>(kSetTempCount, 0.0f);
    QVector<float> m_recTemp = QVector<float>(kRecTempCount, 0.0f);
    QVector<float> m_lenGray = QVector<float>(kLenGrayCount, 0.0f);
    QVector<float> m_bDiffTable = defaultBDiffTable();
    QVector<float> m_baseTempCom = QVector<float>(kBaseTempComCount, 0.0f);
    // Ten zeros only until the first readJson or setter call, which may leave it shorter or empty.
    QVector<float> m_bGaryCompensation = QVector<float>(kMaxGaryCompensationRead, 0.0f);
    int m_bEnable = 0;
    float m_calFPA = 35.25f;
    float m_caliDistance = 1.0f;
    float m_baseTemp = 45.0f;
    float m_calEnvitemper = 25.0f;
    float m_calHum = 55.0f;
    float m_calLongDistTrans = 0.0f;
    float m_calemis = 1.0f;
    float m_calReftemper = 25.0f;
    float m_calAtmosTemper = 25.0f;
    float m_longDistTrans = 0.0f;
    float m_realFpaTemp = 20.0f;
    int m_calCount = 3;
    // The same fallback value as in readJson. Change both together, as with m_calCount and
    // m_bEnable, or a new record and one read from an empty object will differ.
    float m_baseGrayCorr = 16383.0f;
    // Starts empty, so a new record writes no "envTemp" key at all.
    QVector<float> m_envTemp;
};

// Needed to carry the record in a QVariant or as a signal argument; it must follow the complete
// class.
Q_DECLARE_METATYPE(SaveTempAdjustParam)
