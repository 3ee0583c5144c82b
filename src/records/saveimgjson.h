#pragma once

// Document of a family B or C photo, and the closing record of a family C recording: a media
// record around one image document (SaveImgData under "saveImage"). Plain values.
//
// The tools ("analyzeData") and doodles ("draw") are JSON texts stored one byte per character,
// the smart-meter readings ("smartMeterData") JSON as UTF-8 text. The records keep the texts,
// which are what they write, and the lists parsed from them; only the setters keep both in step.
// Readers add to the lists already held: read into a fresh record.

#include "base/colorpaletteunit.h"
#include "records/graffitijson.h"
#include "records/saveparamsetting.h"
#include "records/savetemptooldata.h"
#include "records/smartmeterjson.h"

#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QPolygonF>
#include <QString>
#include <QStringList>
#include <QTransform>
#include <QVector>

struct DoodleSaveInfo;
struct TempToolSaveInfo;

class SaveImgData final {
    Q_GADGET
public:
    // What a reader takes: every stored key, or only what a measurement needs (parameterSetting,
    // the tools, tempData and the shields), leaving the pictures and notes undecoded.
    enum class Content { Everything, Measurement };

    // Tool and doodle coordinates are divided by the document's analysis width / the sensor
    // width of devType (1 when the type has no sensor size).
    void readJson(const QJsonObject &object, int devType, Content content = Content::Everything);
    // Writes the 17 stored keys; the parsed lists are represented by their texts.
    void writeJson(QJsonObject &object) const;

    // Rebuilds the analyzeData text in the layout of devType and appends exclusion rectangles to
    // shields; tempTools is not changed.
    void setTempTools(const QList<TempToolSaveInfo> &tools, int devType);
    void setGraffitis(const QList<DoodleSaveInfo> &doodles);
    void setSmartMeterData(const QVector<SmartMeterJson> &readings);
    void setCustomColorPaletteData(const QMap<int, ColorPaletteUnit> &palettes);
    QString transformString() const;

    QString analyzeData() const { return m_analyzeData; }
    void setAnalyzeData(const QString &value) { m_analyzeData = value; }
    QString cameraImageData() const { return m_cameraImageData; }
    void setCameraImageData(const QString &value) { m_cameraImageData = value; }
    QString deviceName() const { return m_deviceName; }
    void setDeviceName(const QString &value) { m_deviceName = value; }
    int movement() const { return m_movement; }
    void setMovement(int value) { m_movement = value; }
    SaveParamSetting parameterSetting() const { return m_parameterSetting; }
    void setParameterSetting(const SaveParamSetting &value) { m_parameterSetting = value; }
    QString remarks() const { return m_remarks; }
    void setRemarks(const QString &value) { m_remarks = value; }
    QString draw() const { return m_draw; }
    void setDraw(const QString &value) { m_draw = value; }
    QString tempData() const { return m_tempData; }
    void setTempData(const QString &value) { m_tempData = value; }
    QString thermalImageData() const { return m_thermalImageData; }
    void setThermalImageData(const QString &value) { m_thermalImageData = value; }
    QString hdCameraImageData() const { return m_hdCameraImageData; }
    void setHdCameraImageData(const QString &value) { m_hdCameraImageData = value; }
    QStringList diffData() const { return m_diffData; }
    void setDiffData(const QStringList &value) { m_diffData = value; }
    QList<QPolygonF> shields() const { return m_shields; }
    void setShields(const QList<QPolygonF> &value) { m_shields = value; }
    QTransform transform() const { return m_transform; }
    void setTransform(const QTransform &value) { m_transform = value; }
    QList<ColorPaletteUnit> customColorPaletteData() const { return m_customColorPaletteData; }
    QList<SaveTempToolData> tempTools() const { return m_tempTools; }
    QList<GraffitiJson> graffitis() const { return m_graffitis; }
    QString recordBase64() const { return m_recordBase64; }
    void setRecordBase64(const QString &value) { m_recordBase64 = value; }
    QString mergeImage() const { return m_mergeImage; }
    void setMergeImage(const QString &value) { m_mergeImage = value; }
    QString smartMeterDataText() const { return m_smartMeterDataText; }
    QVector<SmartMeterJson> smartMeterData() const { return m_smartMeterData; }

private:
    void appendTools(const QJsonArray &array, double scale);

    QString m_analyzeData;
    QString m_cameraImageData;
    QString m_deviceName;
    int m_movement = 1;
    SaveParamSetting m_parameterSetting;
    QString m_remarks;
    QString m_draw;
    QString m_tempData;
    QString m_thermalImageData;
    QString m_hdCameraImageData;
    QStringList m_diffData;
    QList<QPolygonF> m_shields;
    QTransform m_transform;
    QList<ColorPaletteUnit> m_customColorPaletteData;
    QList<SaveTempToolData> m_tempTools;
    QList<GraffitiJson> m_graffitis;
    QString m_recordBase64;
    QString m_mergeImage;
    QString m_smartMeterDataText;
    QVector<SmartMeterJson> m_smartMeterData;
};

class SaveImgJson final {
    Q_GADGET
public:
    // "saveDate" is normalised to milliseconds; a missing "gps" reads as "--". With Measurement
    // the image is read as SaveImgData reads it and "mergeImage" is left out.
    void readJson(const QJsonObject &object, int devType,
                  SaveImgData::Content content = SaveImgData::Content::Everything);
    void writeJson(QJsonObject &object) const;

    SaveImgData saveImage() const { return m_saveImage; }
    SaveImgData &saveImageRef() { return m_saveImage; }
    void setSaveImage(const SaveImgData &value) { m_saveImage = value; }

    int mediaType() const { return m_mediaType; }
    void setMediaType(int value) { m_mediaType = value; }
    QString name() const { return m_name; }
    void setName(const QString &value) { m_name = value; }
    // Milliseconds since the epoch after reading.
    qint64 saveDate() const { return m_saveDate; }
    void setSaveDate(qint64 value) { m_saveDate = value; }
    QString QR_Code() const { return m_QR_Code; }
    void setQR_Code(const QString &value) { m_QR_Code = value; }
    QString SN() const { return m_SN; }
    void setSN(const QString &value) { m_SN = value; }
    QString gps() const { return m_gps; }
    void setGps(const QString &value) { m_gps = value; }
    int albumID() const { return m_albumID; }
    void setAlbumID(int value) { m_albumID = value; }
    QString mergeImage() const { return m_mergeImage; }
    void setMergeImage(const QString &value) { m_mergeImage = value; }
    // Length of a recording in seconds.
    int seconds() const { return m_seconds; }
    void setSeconds(int value) { m_seconds = value; }

private:
    int m_mediaType = 1;
    QString m_name;
    qint64 m_saveDate = 0;
    QString m_QR_Code;
    QString m_SN;
    QString m_gps;
    int m_albumID = 0;
    SaveImgData m_saveImage;
    QString m_mergeImage;
    int m_seconds = 0;
};

Q_DECLARE_METATYPE(SaveImgData)
Q_DECLARE_METATYPE(SaveImgJson)
