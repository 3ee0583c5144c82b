#pragma once

// Closing document of a family B recording: the media record (as in a photo, "saveKtr" in
// place of "saveImage") and the recording's subset of the image document. Plain values; keys
// that are missing or of another type leave the fields as they were.

#include "base/colorpaletteunit.h"
#include "records/graffitijson.h"
#include "records/saveparamsetting.h"

#include <QJsonObject>
#include <QList>
#include <QMetaType>
#include <QPolygonF>
#include <QString>
#include <QStringList>
#include <QTransform>

class SaveKtrData final {
    Q_GADGET
public:
    // Doodles are divided by the analysis width / the sensor width of devType (1 without a sensor
    // size) and appended to those held.
    void readJson(const QJsonObject &object, int devType);
    // Writes the nine stored keys; graffitis is represented by the draw text.
    void writeJson(QJsonObject &object) const;
    QString transformString() const;

    int movement() const { return m_movement; }
    void setMovement(int value) { m_movement = value; }
    SaveParamSetting parameterSetting() const { return m_parameterSetting; }
    void setParameterSetting(const SaveParamSetting &value) { m_parameterSetting = value; }
    QString remarks() const { return m_remarks; }
    void setRemarks(const QString &value) { m_remarks = value; }
    QString draw() const { return m_draw; }
    void setDraw(const QString &value) { m_draw = value; }
    QStringList diffData() const { return m_diffData; }
    void setDiffData(const QStringList &value) { m_diffData = value; }
    QList<QPolygonF> shields() const { return m_shields; }
    void setShields(const QList<QPolygonF> &value) { m_shields = value; }
    QTransform transform() const { return m_transform; }
    void setTransform(const QTransform &value) { m_transform = value; }
    QList<ColorPaletteUnit> customColorPaletteData() const { return m_customColorPaletteData; }
    QList<GraffitiJson> graffitis() const { return m_graffitis; }
    QString recordBase64() const { return m_recordBase64; }
    void setRecordBase64(const QString &value) { m_recordBase64 = value; }

private:
    int m_movement = 1;
    SaveParamSetting m_parameterSetting;
    QString m_remarks;
    QString m_draw;
    QStringList m_diffData;
    QList<QPolygonF> m_shields;
    QTransform m_transform;
    QList<ColorPaletteUnit> m_customColorPaletteData;
    QList<GraffitiJson> m_graffitis;
    QString m_recordBase64;
};

class SaveKtrJson final {
    Q_GADGET
public:
    // "saveDate" is taken as stored (milliseconds since the epoch), without normalising.
    void readJson(const QJsonObject &object, int devType);
    void writeJson(QJsonObject &object) const;

    int mediaType() const { return m_mediaType; }
    void setMediaType(int value) { m_mediaType = value; }
    QString name() const { return m_name; }
    void setName(const QString &value) { m_name = value; }
    qint64 saveDate() const { return m_saveDate; }
    void setSaveDate(qint64 value) { m_saveDate = value; }
    QString QR_Code() const { return m_QR_Code; }
    void setQR_Code(const QString &value) { m_QR_Code = value; }
    QString SN() const { return m_SN; }
    void setSN(const QString &value) { m_SN = value; }
    int albumID() const { return m_albumID; }
    void setAlbumID(int value) { m_albumID = value; }
    SaveKtrData saveKtr() const { return m_saveKtr; }
    void setSaveKtr(const SaveKtrData &value) { m_saveKtr = value; }

private:
    int m_mediaType = 1;
    QString m_name;
    qint64 m_saveDate = 0;
    QString m_QR_Code;
    QString m_SN;
    int m_albumID = 0;
    SaveKtrData m_saveKtr;
};

Q_DECLARE_METATYPE(SaveKtrData)
Q_DECLARE_METATYPE(SaveKtrJson)
