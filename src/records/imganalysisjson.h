#pragma once

// Document of family A and S photos and of every frame record of a family A recording: image
// settings, palette and isotherm state, measurement parameters, tools, exclusion outlines,
// comparison texts, doodles, view transform, embedded pictures and data as base64 texts, the
// capture time and the global temperatures (degrees Celsius, not a number when not known).
// A plain value; doodles read are appended to those held, so read into a fresh document.

#include "records/graffitijson.h"
#include "records/imageparameterjson.h"
#include "records/imgtempparameterjson.h"
#include "records/isoinfojson.h"
#include "records/tempmeasuringtooljson.h"

#include <QJsonObject>
#include <QList>
#include <QMetaType>
#include <QPolygonF>
#include <QString>
#include <QStringList>
#include <QTransform>

#include <limits>

struct DoodleSaveInfo;
struct TempToolSaveInfo;

class ImgAnalysisJson final {
    Q_GADGET
public:
    // With full false only lensType, tempMeasureType, tempParam, timeStamp, gMaxTemp, gMinTemp
    // and gCenterTemp are read.
    void readJson(const QJsonObject &object, bool full);
    void writeJson(QJsonObject &object) const;
    QString transformString() const;

    // Exclusion rectangles (kind 4) go to shields, the others to tempInfos; returns tools.size().
    int setTempTools(const QList<TempToolSaveInfo> &tools);
    void setGraffitis(const QList<DoodleSaveInfo> &doodles);
    void setEms(float ems) { m_tempParam.setEms(ems); }
    void setColorPaletteId(int id) { m_isoInfo.setColorPaletteId(id); }
    void setImgModel(int mode) { m_imgParam.setImgModel(mode); }

    ImageParameterJson imgParam() const { return m_imgParam; }
    void setImgParam(const ImageParameterJson &value) { m_imgParam = value; }
    IsoInfoJson isoInfo() const { return m_isoInfo; }
    void setIsoInfo(const IsoInfoJson &value) { m_isoInfo = value; }
    ImgTempParameterJson tempParam() const { return m_tempParam; }
    void setTempParam(const ImgTempParameterJson &value) { m_tempParam = value; }
    QList<TempMeasuringToolJson> tempInfos() const { return m_tempInfos; }
    void setTempInfos(const QList<TempMeasuringToolJson> &value) { m_tempInfos = value; }
    QList<QPolygonF> shields() const { return m_shields; }
    void setShields(const QList<QPolygonF> &value) { m_shields = value; }
    QStringList diffs() const { return m_diffs; }
    void setDiffs(const QStringList &value) { m_diffs = value; }
    QList<GraffitiJson> graffitis() const { return m_graffitis; }
    void setGraffitis(const QList<GraffitiJson> &value) { m_graffitis = value; }
    QTransform transform() const { return m_transform; }
    void setTransform(const QTransform &value) { m_transform = value; }
    QString vImgData() const { return m_vImgData; }
    void setVImgData(const QString &value) { m_vImgData = value; }
    QString irImgData() const { return m_irImgData; }
    void setIrImgData(const QString &value) { m_irImgData = value; }
    QString irTempData() const { return m_irTempData; }
    void setIrTempData(const QString &value) { m_irTempData = value; }
    QString remarks() const { return m_remarks; }
    void setRemarks(const QString &value) { m_remarks = value; }
    // "yyyyMMddhhmmss", local time.
    QString photoTime() const { return m_photoTime; }
    void setPhotoTime(const QString &value) { m_photoTime = value; }
    QString voiceRemark() const { return m_voiceRemark; }
    void setVoiceRemark(const QString &value) { m_voiceRemark = value; }
    // Local wall-clock milliseconds since the epoch.
    qint64 timeStamp() const { return m_timeStamp; }
    void setTimeStamp(qint64 value) { m_timeStamp = value; }
    double gMaxTemp() const { return m_gMaxTemp; }
    void setGMaxTemp(double value) { m_gMaxTemp = value; }
    double gMinTemp() const { return m_gMinTemp; }
    void setGMinTemp(double value) { m_gMinTemp = value; }
    double gAvgTemp() const { return m_gAvgTemp; }
    void setGAvgTemp(double value) { m_gAvgTemp = value; }
    double gCenterTemp() const { return m_gCenterTemp; }
    void setGCenterTemp(double value) { m_gCenterTemp = value; }
    int lensType() const { return m_lensType; }
    void setLensType(int value) { m_lensType = value; }
    int tempMeasureType() const { return m_tempMeasureType; }
    void setTempMeasureType(int value) { m_tempMeasureType = value; }

private:
    void readBody(const QJsonObject &object);

    ImageParameterJson m_imgParam;
    IsoInfoJson m_isoInfo;
    ImgTempParameterJson m_tempParam;
    QList<TempMeasuringToolJson> m_tempInfos;
    QList<QPolygonF> m_shields;
    QStringList m_diffs;
    QList<GraffitiJson> m_graffitis;
    QTransform m_transform;
    QString m_vImgData;
    QString m_irImgData;
    QString m_irTempData;
    QString m_remarks;
    QString m_audioRemarks;
    QString m_photoTime;
    QString m_voiceRemark;
    qint64 m_timeStamp = 0;
    double m_gMaxTemp = std::numeric_limits<double>::quiet_NaN();
    double m_gMinTemp = std::numeric_limits<double>::quiet_NaN();
    double m_gAvgTemp = std::numeric_limits<double>::quiet_NaN();
    double m_gCenterTemp = std::numeric_limits<double>::quiet_NaN();
    int m_lensType = 0;
    int m_tempMeasureType = 0;
};

Q_DECLARE_METATYPE(ImgAnalysisJson)
