#pragma once

// Per-frame record of family B and C recordings; for family B also the record that carries the
// recording's analysis state. Not copyable: users create it as a local object, fill it, read or
// write it and drop it. The header read takes only the keys every frame carries (calibration,
// lens type, temperature mode, focal-plane temperature, time stamp).
//
// "analyzeData" and "draw" are JSON texts stored one byte per character. The record keeps the
// texts, which are what it writes, and appends what it parses from them to tempTools and
// graffitis: read into a fresh record.

#include "base/colorpaletteunit.h"
#include "records/graffitijson.h"
#include "records/measureparams.h"
#include "records/savetempadjustparam.h"
#include "records/savetemptooldata.h"

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QTransform>

#include <limits>

struct DoodleSaveInfo;
struct TempToolSaveInfo;

class QvoKgXSaveKtrJson final : public QObject {
    Q_OBJECT
public:
    explicit QvoKgXSaveKtrJson(QObject *parent = nullptr);
    ~QvoKgXSaveKtrJson() override;

    // Picture-in-picture offsets, tools and doodles are divided by scale.
    void readJson(const QJsonObject &object, double scale, bool full);
    void writeJson(QJsonObject &object) const;

    // Rebuilds the analyzeData text in the layout of devType and appends exclusion rectangles to
    // shields; tempTools is not changed.
    void setTempTools(const QList<TempToolSaveInfo> &tools, int devType);
    void setGraffitis(const QList<DoodleSaveInfo> &doodles);
    // paletteIndex is the family B palette index; it is exchanged as stored. The bar runs from 0
    // with a height of 100 per degree; fractions are 0 when max equals min.
    void setPaletteBar(int isothermMode, int paletteIndex, bool flip, double downTemp, double upTemp, double max,
                       double min);
    void setPip(const QRectF &rect, int width, int height);
    void setMeasureParams(float ems, float hum, float distance, float tempEnv, float reflexTemp, float tempAir,
                          float airTrans);
    void setImageAdjust(int brightNess, int contrast, int sharpness);
    QString transformString() const;

    float ems() const { return m_measure.ems; }
    float hum() const { return m_measure.hum; }
    float distance() const { return m_measure.distance; }
    float tempEnv() const { return m_measure.tempEnv; }
    float reflexTemp() const { return m_measure.reflexTemp; }
    float tempAir() const { return m_measure.tempAir; }
    float tempDew() const { return m_measure.tempDew; }
    double airTrans() const { return m_measure.airTrans; }
    float realFPA() const { return m_realFPA; }
    void setRealFPA(float value) { m_realFPA = value; }
    int imageMode() const { return m_display.imageMode; }
    void setImageMode(int value) { m_display.imageMode = value; }
    int chooseColor() const { return m_display.chooseColor; }
    int isothermalType() const { return m_display.isothermalType; }
    double barTop() const { return m_barTop; }
    double barBottom() const { return m_barBottom; }
    double barHeight() const { return m_barHeight; }
    double downTempY() const { return m_downTempY; }
    double upTempY() const { return m_upTempY; }
    double downTemp() const { return m_downTemp; }
    double upTemp() const { return m_upTemp; }
    double downTempYPer() const { return m_downTempYPer; }
    double upTempYPer() const { return m_upTempYPer; }
    bool isFilpColor() const { return m_display.isFilpColor; }
    int brightNess() const { return m_display.brightNess; }
    int contrast() const { return m_display.contrast; }
    int sharpness() const { return m_display.sharpness; }
    int lensType() const { return m_lensType; }
    void setLensType(int value) { m_lensType = value; }
    int tempMode() const { return m_tempMode; }
    void setTempMode(int value) { m_tempMode = value; }
    bool isShowMaxTemp() const { return m_display.isShowMaxTemp; }
    void setIsShowMaxTemp(bool value) { m_display.isShowMaxTemp = value; }
    bool isShowMinTemp() const { return m_display.isShowMinTemp; }
    void setIsShowMinTemp(bool value) { m_display.isShowMinTemp = value; }
    bool isShowCenterTemp() const { return m_display.isShowCenterTemp; }
    void setIsShowCenterTemp(bool value) { m_display.isShowCenterTemp = value; }
    bool isShowValueTemp() const { return m_display.isShowValueTemp; }
    void setIsShowValueTemp(bool value) { m_display.isShowValueTemp = value; }
    double pipOffsetX() const { return m_pipOffsetX; }
    double pipOffsetY() const { return m_pipOffsetY; }
    double pipScale() const { return m_pipScale; }
    QRectF pipRect() const { return m_pipRect; }
    SaveTempAdjustParam lensInfo() const { return m_lensInfo; }
    void setLensInfo(const SaveTempAdjustParam &value) { m_lensInfo = value; }
    qint64 saveDate() const { return m_saveDate; }
    // Local wall-clock milliseconds since the epoch; -1 for none.
    qint64 saveTimeStamp() const { return m_saveTimeStamp; }
    void setSaveTimeStamp(qint64 value) { m_saveTimeStamp = value; }
    QString analyzeData() const { return m_analyzeData; }
    QList<SaveTempToolData> tempTools() const { return m_tempTools; }
    QList<QPolygonF> shields() const { return m_shields; }
    QStringList diffData() const { return m_diffData; }
    void setDiffData(const QStringList &value) { m_diffData = value; }
    QList<GraffitiJson> graffitis() const { return m_graffitis; }
    QList<ColorPaletteUnit> customColorPaletteData() const { return m_customColorPaletteData; }
    QString draw() const { return m_draw; }
    QString remarks() const { return m_remarks; }
    void setRemarks(const QString &value) { m_remarks = value; }
    QTransform transform() const { return m_transform; }
    void setTransform(const QTransform &value) { m_transform = value; }
    QString voiceRemark() const { return m_voiceRemark; }

private:
    void readHeader(const QJsonObject &object);
    void readAnalysisState(const QJsonObject &object, double scale);

    MeasureParams m_measure;
    DisplayParams m_display;
    float m_realFPA = 0.0f; // calFPA of lensInfo, set by the constructor
    double m_barTop = 0.0;
    double m_barBottom = 0.0;
    double m_barHeight = 1.0;
    double m_downTempY = 0.0;
    double m_upTempY = 0.0;
    double m_downTemp = std::numeric_limits<double>::quiet_NaN();
    double m_upTemp = std::numeric_limits<double>::quiet_NaN();
    double m_downTempYPer = 0.0;
    double m_upTempYPer = 0.0;
    int m_lensType = 0;
    int m_tempMode = 0;
    double m_pipOffsetX = 0.0;
    double m_pipOffsetY = 0.0;
    double m_pipScale = 0.5;
    QRectF m_pipRect;
    SaveTempAdjustParam m_lensInfo;
    qint64 m_saveDate = 0;
    qint64 m_saveTimeStamp = -1;
    QString m_analyzeData;
    QList<SaveTempToolData> m_tempTools;
    QList<QPolygonF> m_shields;
    QStringList m_diffData;
    QList<GraffitiJson> m_graffitis;
    QList<ColorPaletteUnit> m_customColorPaletteData;
    QString m_draw;
    QString m_remarks;
    QTransform m_transform;
    QString m_voiceRemark;
};
