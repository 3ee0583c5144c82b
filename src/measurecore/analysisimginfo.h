/*
 * Keeps its data behind plain getters and setters that store what they are given, without range
 * checks or change signals. Two calls derive further fields: setDevType writes type, sensor size
 * and centre spot together, and setTempMode looks up the measuring range for the stored type.
 * Filling a record therefore goes type first, gear second, and individual range values last. The
 * picture texts are held as bytes and widened to QString only on request.
 */
#pragma once

// The state of the one radiometric photo or recording the analysis view has open: origin, camera
// model, measurement parameters, image settings, saved tools and overlays, the whole-frame
// statistics of the frame on screen and the frame tables of a recording. A plain value record;
// copying copies every field. Temperatures in degrees Celsius, positions in temperature-frame
// pixels. Shared between the view and its worker only through SharedAnalysisImgInfo.

#include "base/colorpaletteunit.h"
#include "base/temptooltypes.h"
#include "records/graffitijson.h"
#include "records/smartmeterjson.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QPolygonF>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTransform>
#include <QVector>

// Containers and strings are returned by value as implicitly shared copies, which is cheap until
// one side is modified. Changing a returned list does not change the record; it has to be handed
// back through the setter.
class AnalysisImgInfo final {
public:
    // Modes and ids are bare integers and are not validated here, so a caller must be ready for
    // values it does not know.
    int imageMode() const { return m_imageMode; }
    void setImageMode(int value) { m_imageMode = value; }
    int mixTrans() const { return m_mixTrans; }
    void setMixTrans(int value) { m_mixTrans = value; }
    int pipTrans() const { return m_pipTrans; }
    void setPipTrans(int value) { m_pipTrans = value; }
    QRectF pipRect() const { return m_pipRect; }
    void setPipRect(const QRectF &value) { m_pipRect = value; }
    int colorPaletteId() const { return m_colorPaletteId; }
    void setColorPaletteId(int value) { m_colorPaletteId = value; }
    int isothermMode() const { return m_isothermMode; }
    void setIsothermMode(int value) { m_isothermMode = value; }
    double seekDown() const { return m_seekDown; }
    void setSeekDown(double value) { m_seekDown = value; }
    double seekUp() const { return m_seekUp; }
    void setSeekUp(double value) { m_seekUp = value; }
    bool isFlipColorPalette() const { return m_isFlipColorPalette; }
    void setIsFlipColorPalette(bool value) { m_isFlipColorPalette = value; }
    // Stored in 8 bits: an int of 256 passed to the setter arrives as 0, so clamp to 0 to 255
    // before the call.
    uchar maxTempGray() const { return m_maxTempGray; }
    void setMaxTempGray(uchar value) { m_maxTempGray = value; }
    uchar minTempGray() const { return m_minTempGray; }
    void setMinTempGray(uchar value) { m_minTempGray = value; }
    // setTempMode overwrites both limits and both range ends. A value set individually lasts only
    // until the next gear change, so set it after the gear.
    double rangeLimitMax() const { return m_rangeLimitMax; }
    void setRangeLimitMax(double value) { m_rangeLimitMax = value; }
    double rangeLimitMin() const { return m_rangeLimitMin; }
    void setRangeLimitMin(double value) { m_rangeLimitMin = value; }
    double rangeMax() const { return m_rangeMax; }
    void setRangeMax(double value) { m_rangeMax = value; }
    double rangeMin() const { return m_rangeMin; }
    void setRangeMin(double value) { m_rangeMin = value; }
    // Not touched by setTempMode or setDevType, and the order of minimum and maximum is not
    // checked.
    double absMaxTemp() const { return m_absMaxTemp; }
    void setAbsMaxTemp(double value) { m_absMaxTemp = value; }
    double absMinTemp() const { return m_absMinTemp; }
    void setAbsMinTemp(double value) { m_absMinTemp = value; }
    int brightness() const { return m_brightness; }
    void setBrightness(int value) { m_brightness = value; }
    int contrast() const { return m_contrast; }
    void setContrast(int value) { m_contrast = value; }
    int sharpness() const { return m_sharpness; }
    void setSharpness(int value) { m_sharpness = value; }
    // storeMarkState addresses the next four flags by number: 0 centre, 1 maximum, 2 minimum, 3
    // value.
    bool showMaxTemp() const { return m_showMaxTemp; }
    void setShowMaxTemp(bool value) { m_showMaxTemp = value; }
    bool showMinTemp() const { return m_showMinTemp; }
    void setShowMinTemp(bool value) { m_showMinTemp = value; }
    bool showCenterTemp() const { return m_showCenterTemp; }
    void setShowCenterTemp(bool value) { m_showCenterTemp = value; }
    bool showValueTemp() const { return m_showValueTemp; }
    void setShowValueTemp(bool value) { m_showValueTemp = value; }
    // storeIrParam writes this parameter and five of the following ones by number and compares in
    // float to detect a change. Compare in float elsewhere too: 0.95f and the double 0.95 are not
    // equal.
    float emissivity() const { return m_emissivity; }
    void setEmissivity(float value) { m_emissivity = value; }
    float reflexTemp() const { return m_reflexTemp; }
    void setReflexTemp(float value) { m_reflexTemp = value; }
    float humidity() const { return m_humidity; }
    void setHumidity(float value) { m_humidity = value; }
    float distance() const { return m_distance; }
    void setDistance(float value) { m_distance = value; }
    float tempAir() const { return m_tempAir; }
    void setTempAir(float value) { m_tempAir = value; }
    float tempEnv() const { return m_tempEnv; }
    void setTempEnv(float value) { m_tempEnv = value; }
    // Has no number in storeIrParam, so it changes through this setter only.
    float dewPointTemp() const { return m_dewPointTemp; }
    void setDewPointTemp(float value) { m_dewPointTemp = value; }
    float airTrans() const { return m_airTrans; }
    // Narrows to float, so a double may come back slightly different: 0.1 returns as about
    // 0.1000000015. A value that started as a float survives unchanged.
    void setAirTrans(double value) { m_airTrans = float(value); }
    // To edit one tool, take the list, change the entry and store the whole list again.
    QList<SendTempToolInfo> tempTools() const { return m_tempTools; }
    void setTempTools(const QList<SendTempToolInfo> &value) { m_tempTools = value; }
    QList<QRectF> shieldRects() const { return m_shieldRects; }
    void setShieldRects(const QList<QRectF> &value) { m_shieldRects = value; }
    QStringList diffs() const { return m_diffs; }
    void setDiffs(const QStringList &value) { m_diffs = value; }
    // Keyed by tool index. Use outlinePolygonsOf for a single tool; its lookup does not add an
    // entry for an unknown index.
    QMap<int, QList<QPolygonF>> outlinePolygons() const { return m_outlinePolygons; }
    // The polygons of one free-outline tool; empty when none were stored for the index.
    QList<QPolygonF> outlinePolygonsOf(int toolIndex) const { return m_outlinePolygons.value(toolIndex); }
    void insertOutlinePolygons(int toolIndex, const QList<QPolygonF> &polygons)
    {
        // Replaces what the index held and does not append: two polygons followed by one for index
        // 3 leave one. An empty list reads back like a missing entry, although the key remains.
        m_outlinePolygons.insert(toolIndex, polygons);
    }
    // Drops the polygons of all tools at once. Tool indexes are not renumbered anywhere in this
    // class, so after tools are removed or reordered the map has to be rebuilt.
    void clearOutlinePolygons() { m_outlinePolygons.clear(); }
    QString remarks() const { return m_remarks; }
    void setRemarks(const QString &value) { m_remarks = value; }
    QString voiceRemarkPath() const { return m_voiceRemarkPath; }
    void setVoiceRemarkPath(const QString &value) { m_voiceRemarkPath = value; }
    // Invalid until set, as a default QDateTime is; check isValid before formatting it.
    QDateTime shotTime() const { return m_shotTime; }
    void setShotTime(const QDateTime &value) { m_shotTime = value; }
    QList<GraffitiJson> graffitis() const { return m_graffitis; }
    void setGraffitis(const QList<GraffitiJson> &value) { m_graffitis = value; }
    int lensType() const { return m_lensType; }
    void setLensType(int value) { m_lensType = value; }
    // Reads 0 on a fresh record too, while the range fields are still 0, so a gear of 0 does not
    // prove that setTempMode has run.
    int tempMode() const { return m_tempMode; }
    // Stores the gear with its range and limits for the current device type (set that first).
    void setTempMode(int tempMode);
    qint64 frameTimeStamp() const { return m_frameTimeStamp; }
    void setFrameTimeStamp(qint64 value) { m_frameTimeStamp = value; }
    QString gps() const { return m_gps; }
    void setGps(const QString &value) { m_gps = value; }
    QString serialNumber() const { return m_serialNumber; }
    void setSerialNumber(const QString &value) { m_serialNumber = value; }
    QVector<SmartMeterJson> smartMeters() const { return m_smartMeters; }
    void setSmartMeters(const QVector<SmartMeterJson> &value) { m_smartMeters = value; }
    // Empties the list and keeps its capacity.
    void clearSmartMeters() { m_smartMeters.clear(); }
    int alignLeft() const { return m_alignLeft; }
    void setAlignLeft(int value) { m_alignLeft = value; }
    int alignTop() const { return m_alignTop; }
    void setAlignTop(int value) { m_alignTop = value; }
    // Starts as the identity, so a record without a stored turn leaves coordinates as they are.
    QTransform transform() const { return m_transform; }
    void setTransform(const QTransform &value) { m_transform = value; }
    bool noVisibleImage() const { return m_noVisibleImage; }
    void setNoVisibleImage(bool value) { m_noVisibleImage = value; }
    bool superResolution() const { return m_superResolution; }
    void setSuperResolution(bool value) { m_superResolution = value; }
    QList<ColorPaletteUnit> customColorPalettes() const { return m_customColorPalettes; }
    void setCustomColorPalettes(const QList<ColorPaletteUnit> &value) { m_customColorPalettes = value; }
    // The offsets and sizes here are 64-bit, because positions in a long recording can exceed the
    // 2147483647 an int holds; keep sums of them in qint64 as well.
    qint64 previewOffset() const { return m_previewOffset; }
    void setPreviewOffset(qint64 value) { m_previewOffset = value; }
    qint64 rawDataOffset() const { return m_rawDataOffset; }
    void setRawDataOffset(qint64 value) { m_rawDataOffset = value; }
    qint64 frameJsonBase() const { return m_frameJsonBase; }
    void setFrameJsonBase(qint64 value) { m_frameJsonBase = value; }
    qint64 videoOffset() const { return m_videoOffset; }
    void setVideoOffset(qint64 value) { m_videoOffset = value; }
    qint64 videoSize() const { return m_videoSize; }
    void setVideoSize(qint64 value) { m_videoSize = value; }
    qint64 rawDataSize() const { return m_rawDataSize; }
    void setRawDataSize(qint64 value) { m_rawDataSize = value; }
    // Stored apart from the frame tables, and nothing here keeps it equal to their lengths. Bound
    // an index into a table by the size of that table.
    int frameCount() const { return m_frameCount; }
    void setFrameCount(int value) { m_frameCount = value; }
    // Not clamped to frameCount; the caller has to keep it in range.
    int currentFrame() const { return m_currentFrame; }
    void setCurrentFrame(int value) { m_currentFrame = value; }
    // Offsets and lengths are set by separate calls and their sizes are not compared. Replace both
    // when another recording is opened, or an old length is paired with a new offset.
    QVector<qint64> frameJsonOffsets() const { return m_frameJsonOffsets; }
    void setFrameJsonOffsets(const QVector<qint64> &value) { m_frameJsonOffsets = value; }
    QVector<int> frameJsonLengths() const { return m_frameJsonLengths; }
    void setFrameJsonLengths(const QVector<int> &value) { m_frameJsonLengths = value; }
    QString videoPath() const { return m_videoPath; }
    void setVideoPath(const QString &value) { m_videoPath = value; }
    qint64 durationMs() const { return m_durationMs; }
    void setDurationMs(qint64 value) { m_durationMs = value; }
    double frameInterval() const { return m_frameInterval; }
    void setFrameInterval(double value) { m_frameInterval = value; }
    // The photo's Base64 texts of its visible pictures, kept as the Latin-1 bytes of the document
    // (megabytes that are only written back when the photo is saved).
    QString hdVisibleImageData() const { return latin1Text(m_hdVisibleImageData); }
    // Shares the stored bytes without conversion. The QString getter builds a new text of two
    // bytes per character on each call, so 4 MB of Base64 would cost another 8 MB.
    QByteArray hdVisibleImageBytes() const { return m_hdVisibleImageData; }
    // Base64 is pure ASCII, so the way through Latin-1 and back is exact; characters beyond
    // Latin-1 would be lost.
    void setHdVisibleImageData(const QString &value) { m_hdVisibleImageData = value.toLatin1(); }
    // Stores the bytes as they come, without a detour through QString. Pass a typed QByteArray or
    // QString, since a bare string literal can convert to either overload.
    void setHdVisibleImageData(const QByteArray &latin1) { m_hdVisibleImageData = latin1; }
    QString visibleImageData() const { return latin1Text(m_visibleImageData); }
    // Tests the bytes directly and so avoids widening the whole text just to learn whether it
    // exists. A null and an empty array both count as no picture.
    bool hasVisibleImageData() const { return !m_visibleImageData.isEmpty(); }
    void setVisibleImageData(const QString &value) { m_visibleImageData = value.toLatin1(); }
    void setVisibleImageData(const QByteArray &latin1) { m_visibleImageData = latin1; }
    QString qrCode() const { return m_qrCode; }
    void setQrCode(const QString &value) { m_qrCode = value; }
    int devType() const { return m_devType; }
    // Stores the type with its sensor size and the centre spot at half of it (rounded toward zero).
    void setDevType(int devType);
    // The same with the sensor size given, for device types without a registry row.
    void setDevType(int devType, const QSize &sensorSize);
    // The size has no setter of its own. It changes only with setDevType, which keeps type, size
    // and centre spot in step.
    int tempWidth() const { return m_tempWidth; }
    int tempHeight() const { return m_tempHeight; }
    // The sensor size given with the device type.
    QSize sensorSize() const { return QSize(m_tempWidth, m_tempHeight); }
    // The scene size of the sensor (sceneSizeOfSensor).
    QSize displaySize() const;
    // The statistics start at 0.0, which is also a real temperature, so 0 cannot be read as not
    // yet computed.
    double gMaxTemp() const { return m_gMaxTemp; }
    void setGMaxTemp(double value) { m_gMaxTemp = value; }
    double gMinTemp() const { return m_gMinTemp; }
    void setGMinTemp(double value) { m_gMinTemp = value; }
    double gCenterTemp() const { return m_gCenterTemp; }
    void setGCenterTemp(double value) { m_gCenterTemp = value; }
    double gAvgTemp() const { return m_gAvgTemp; }
    void setGAvgTemp(double value) { m_gAvgTemp = value; }
    // Stored separately from the temperatures above. Update values and positions from the same
    // frame, or a mark shows one frame's temperature at another frame's spot.
    int maxX() const { return m_maxX; }
    void setMaxX(int value) { m_maxX = value; }
    int maxY() const { return m_maxY; }
    void setMaxY(int value) { m_maxY = value; }
    int minX() const { return m_minX; }
    void setMinX(int value) { m_minX = value; }
    int minY() const { return m_minY; }
    void setMinY(int value) { m_minY = value; }
    // Read-only from outside; follows from the sensor size in setDevType.
    int centerX() const { return m_centerX; }
    int centerY() const { return m_centerY; }
    QString filePath() const { return m_filePath; }
    void setFilePath(const QString &value) { m_filePath = value; }
    int toolOptId() const { return m_toolOptId; }
    void setToolOptId(int value) { m_toolOptId = value; }

private:
    // Every byte as one character, NULs included (QString::fromLatin1 of a QByteArray stops at one).
    static QString latin1Text(const QByteArray &bytes)
    {
        return QString(QLatin1String(bytes.constData(), bytes.size()));
    }

    int m_imageMode = 0;
    int m_mixTrans = 50;
    int m_pipTrans = 100;
    // A null rectangle until set, which isNull tells apart from a placed one.
    QRectF m_pipRect;
    int m_colorPaletteId = 3;
    int m_isothermMode = 0;
    double m_seekDown = 0.0;
    double m_seekUp = 0.0;
    bool m_isFlipColorPalette = false;
    uchar m_maxTempGray = 0;
    uchar m_minTempGray = 0;
    // All four stay 0 until setTempMode runs, so the span is 0 and must not be used as a divisor
    // before that.
    double m_rangeLimitMax = 0.0;
    double m_rangeLimitMin = 0.0;
    double m_rangeMax = 0.0;
    double m_rangeMin = 0.0;
    double m_absMaxTemp = 0.0;
    double m_absMinTemp = 0.0;
    // Brightness and contrast start at 50 but sharpness at 0, so a reset to the starting state is
    // not a reset to zero.
    int m_brightness = 50;
    int m_contrast = 50;
    int m_sharpness = 0;
    bool m_showMaxTemp = true;
    bool m_showMinTemp = true;
    bool m_showCenterTemp = true;
    bool m_showValueTemp = true;
    // Starts as a ratio below 1 and not at 0, because radiometric formulas divide by emissivity.
    float m_emissivity = 0.95f;
    float m_reflexTemp = 25.0f;
    float m_humidity = 55.0f;
    float m_distance = 1.0f;
    float m_tempAir = 25.0f;
    float m_tempEnv = 25.0f;
    float m_dewPointTemp = 0.0f;
    float m_airTrans = 1.0f;
    QList<SendTempToolInfo> m_tempTools;
    QList<QRectF> m_shieldRects;
    QStringList m_diffs;
    // QMap keeps its keys sorted, so iteration runs by ascending tool index whatever the order of
    // insertion.
    QMap<int, QList<QPolygonF>> m_outlinePolygons;
    QString m_remarks;
    QString m_voiceRemarkPath;
    QDateTime m_shotTime;
    QList<GraffitiJson> m_graffitis;
    int m_lensType = 0;
    int m_tempMode = 0;
    qint64 m_frameTimeStamp = 0;
    QString m_gps;
    QString m_serialNumber;
    QVector<SmartMeterJson> m_smartMeters;
    int m_alignLeft = 0;
    int m_alignTop = 0;
    QTransform m_transform;
    bool m_noVisibleImage = false;
    bool m_superResolution = false;
    QList<ColorPaletteUnit> m_customColorPalettes;
    qint64 m_previewOffset = 0;
    qint64 m_rawDataOffset = 0;
    qint64 m_frameJsonBase = 0;
    qint64 m_videoOffset = 0;
    qint64 m_videoSize = 0;
    qint64 m_rawDataSize = 0;
    int m_frameCount = 0;
    int m_currentFrame = 0;
    QVector<qint64> m_frameJsonOffsets;
    QVector<int> m_frameJsonLengths;
    QString m_videoPath;
    qint64 m_durationMs = 0;
    // Nonzero from the start, so a division by it is defined even before a recording is loaded.
    double m_frameInterval = 1.0;
    QByteArray m_hdVisibleImageData;
    QByteArray m_visibleImageData;
    QString m_qrCode;
    // On a fresh record the type and both sizes are 0, which makes sensorSize() empty; test that
    // before allocating or dividing by it.
    int m_devType = 0;
    int m_tempWidth = 0;
    int m_tempHeight = 0;
    double m_gMaxTemp = 0.0;
    double m_gMinTemp = 0.0;
    double m_gCenterTemp = 0.0;
    double m_gAvgTemp = 0.0;
    int m_maxX = 0;
    int m_maxY = 0;
    int m_minX = 0;
    int m_minY = 0;
    // Half of 640 x 512, in place until setDevType stores half of the given sensor size.
    int m_centerX = 320;
    int m_centerY = 256;
    QString m_filePath;
    // Starts at -1, which leaves 0 free as a real value.
    int m_toolOptId = -1;
};

// Lets a QVariant carry the record. It needs the complete class and has to stand outside any
// namespace.
Q_DECLARE_METATYPE(AnalysisImgInfo)
