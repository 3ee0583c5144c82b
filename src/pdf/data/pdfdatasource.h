#pragma once

// Everything one report document knows about its source photo: device and image texts,
// measurement parameters, whole-image and per-tool statistics, comparison pairs, the infrared and
// visible pictures with the settings that combine them, remark, meter readings and display units.
// A plain value without signals or threads: the loader (pdfimageloader.h) fills it on one thread,
// the page items read it afterwards on the GUI thread. Temperatures are held in degrees Celsius
// and converted to tempUnit only when a text or chart value is made.

#include "base/packedimage.h"
#include "base/temptooltypes.h"
#include "colorpalette/paletterenderparam.h"
#include "pdf/data/pdfdatarecords.h"
#include "records/graffitijson.h"
#include "records/smartmeterjson.h"

#include <QImage>
#include <QList>
#include <QMap>
#include <QPoint>
#include <QPolygonF>
#include <QRect>
#include <QSet>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTransform>
#include <QVector>

// Display modes of the infrared picture.
enum PdfImageMode : int {
    PdfModeInfraredOnly = -1,
    PdfModeThermal = 0,
    PdfModeFusion = 1,
    PdfModeVexo = 2,
    PdfModePip = 3,
};

// Marks and overlays irImageWithTools draws.
struct PdfOverlayFlags {
    bool tools = true;
    bool colorBar = true;
    bool maxMark = true;
    bool minMark = true;
    bool centerMark = true;
};

class PdfDataSource final {
public:
    // Whether transformedVisibleImage returns the picture as taken or aligned to the infrared one.
    enum class VisibleKind { AsTaken, Aligned };

    // Rows 0 to 9 of the image-information table and 0 to 6 of the parameter table; other rows "".
    QString infoFieldName(int row) const;
    QString infoFieldValue(int row) const;
    QString paramFieldName(int row) const;
    QString paramFieldValue(int row) const;

    QList<PdfStatRow> toolTableRows(const QSet<QString> &include, const QSet<QString> &exclude) const;
    QList<PdfStatRow> diffTableRows(const QSet<QString> &include, const QSet<QString> &exclude) const;
    PdfHistogramData histogramData(const QString &toolName) const;
    PdfLineChartData lineChartData(const QString &toolName) const;

    // The infrared picture of a display mode with the asked marks and tools, turned by transform,
    // with the colour bar beside it when asked. Computes alignedVisibleImage on first need.
    QImage irImageWithTools(const QTransform &transform, const PdfOverlayFlags &flags, int mode);
    QImage modeImage(int mode);
    // The picture itself, shared, when it is not turned and asked as taken.
    PackedImage transformedVisibleImage(const QTransform &transform, VisibleKind kind);

    // Statistics record of a tool name, or the empty one (max -1000, min 10000, avg NaN).
    SendTempToolResult toolResult(const QString &name) const;

    // Stores the type, the registry sizes and the centre mark (half the display size).
    void setDeviceType(int type);
    // Stores the names and rebuilds lineToolNames (the names starting with "L").
    void setToolNames(const QStringList &names);
    void setOutlinePolygons(int index, const QList<QPolygonF> &polygons) { m_outlinePolygons.insert(index, polygons); }
    void clearOutlinePolygons() { m_outlinePolygons.clear(); }
    void setUnits(int tempUnit, int distanceUnit);

    int irPixelCount() const { return m_irSize.width() * m_irSize.height(); }

    float maxTemp() const { return m_maxTemp; }
    void setMaxTemp(float v) { m_maxTemp = v; }
    float minTemp() const { return m_minTemp; }
    void setMinTemp(float v) { m_minTemp = v; }
    float avgTemp() const { return m_avgTemp; }
    void setAvgTemp(float v) { m_avgTemp = v; }
    float centerTemp() const { return m_centerTemp; }
    void setCenterTemp(float v) { m_centerTemp = v; }
    QPoint maxPos() const { return m_maxPos; }
    void setMaxPos(const QPoint &v) { m_maxPos = v; }
    QPoint minPos() const { return m_minPos; }
    void setMinPos(const QPoint &v) { m_minPos = v; }
    QPoint centerPos() const { return m_centerPos; }
    void setCenterPos(const QPoint &v) { m_centerPos = v; }
    QSize displaySize() const { return m_displaySize; }
    void setDisplaySize(const QSize &v) { m_displaySize = v; }
    QSize irSize() const { return m_irSize; }
    void setIrSize(const QSize &v) { m_irSize = v; }
    QString deviceModel() const { return m_deviceModel; }
    void setDeviceModel(const QString &v) { m_deviceModel = v; }
    QString serialNumber() const { return m_serialNumber; }
    void setSerialNumber(const QString &v) { m_serialNumber = v; }
    QString irResolution() const { return m_irResolution; }
    void setIrResolution(const QString &v) { m_irResolution = v; }
    QString imageSize() const { return m_imageSize; }
    void setImageSize(const QString &v) { m_imageSize = v; }
    QString shootingTime() const { return m_shootingTime; }
    void setShootingTime(const QString &v) { m_shootingTime = v; }
    QString reportTime() const { return m_reportTime; }
    void setReportTime(const QString &v) { m_reportTime = v; }
    double emissivity() const { return m_emissivity; }
    void setEmissivity(double v) { m_emissivity = v; }
    double reflectedTemp() const { return m_reflectedTemp; }
    void setReflectedTemp(double v) { m_reflectedTemp = v; }
    double ambientTemp() const { return m_ambientTemp; }
    void setAmbientTemp(double v) { m_ambientTemp = v; }
    double airTemp() const { return m_airTemp; }
    void setAirTemp(double v) { m_airTemp = v; }
    double humidity() const { return m_humidity; }
    void setHumidity(double v) { m_humidity = v; }
    double distance() const { return m_distance; }
    void setDistance(double v) { m_distance = v; }
    double dewPointTemp() const { return m_dewPointTemp; }
    void setDewPointTemp(double v) { m_dewPointTemp = v; }
    double transmittance() const { return m_transmittance; }
    void setTransmittance(double v) { m_transmittance = v; }
    double frameMaxTemp() const { return m_frameMaxTemp; }
    void setFrameMaxTemp(double v) { m_frameMaxTemp = v; }
    double frameMinTemp() const { return m_frameMinTemp; }
    void setFrameMinTemp(double v) { m_frameMinTemp = v; }
    double rangeLow() const { return m_rangeLow; }
    void setRangeLow(double v) { m_rangeLow = v; }
    double rangeHigh() const { return m_rangeHigh; }
    void setRangeHigh(double v) { m_rangeHigh = v; }
    double barLow() const { return m_barLow; }
    void setBarLow(double v) { m_barLow = v; }
    double barHigh() const { return m_barHigh; }
    void setBarHigh(double v) { m_barHigh = v; }
    QMap<QString, SendTempToolResult> toolResults() const { return m_toolResults; }
    void setToolResults(const QMap<QString, SendTempToolResult> &v) { m_toolResults = v; }
    QVector<SendTempToolInfo> toolInfos() const { return m_toolInfos; }
    void setToolInfos(const QVector<SendTempToolInfo> &v) { m_toolInfos = v; }
    QVector<QPolygonF> shields() const { return m_shields; }
    void setShields(const QVector<QPolygonF> &v) { m_shields = v; }
    QList<GraffitiJson> doodles() const { return m_doodles; }
    void setDoodles(const QList<GraffitiJson> &v) { m_doodles = v; }
    QMap<int, QList<QPolygonF>> outlinePolygons() const { return m_outlinePolygons; }
    QStringList toolNames() const { return m_toolNames; }
    QStringList diffNames() const { return m_diffNames; }
    void setDiffNames(const QStringList &v) { m_diffNames = v; }
    QStringList lineToolNames() const { return m_lineToolNames; }
    QImage irImage() const { return m_irImage.image(); }
    void setIrImage(const QImage &v) { m_irImage = PackedImage(v); }
    QImage visibleImage() const { return m_visibleImage.image(); }
    const PackedImage &visiblePicture() const { return m_visibleImage; }
    void setVisibleImage(const QImage &v) { m_visibleImage = PackedImage(v); }
    QImage alignedVisibleImage() const { return m_alignedVisibleImage; }
    void setAlignedVisibleImage(const QImage &v) { m_alignedVisibleImage = v; }
    QImage paletteStrip() const { return m_paletteStrip; }
    void setPaletteStrip(const QImage &v) { m_paletteStrip = v; }
    QVector<SmartMeterJson> meters() const { return m_meters; }
    void setMeters(const QVector<SmartMeterJson> &v) { m_meters = v; }
    QString remarkText() const { return m_remark; }
    void setRemark(const QString &v) { m_remark = v; }
    QString fileName() const { return m_fileName; }
    void setFileName(const QString &v) { m_fileName = v; }
    QImage colorBarImage() const { return m_colorBarImage; }
    void setColorBarImage(const QImage &v) { m_colorBarImage = v; }
    QRect colorBarRect() const { return m_colorBarRect; }
    void setColorBarRect(const QRect &v) { m_colorBarRect = v; }
    QTransform transform() const { return m_transform; }
    void setTransform(const QTransform &v) { m_transform = v; }
    PaletteRenderParam renderParam() const { return m_renderParam; }
    void setRenderParam(const PaletteRenderParam &v) { m_renderParam = v; }
    int imageMode() const { return m_imageMode; }
    void setImageMode(int v) { m_imageMode = v; }
    QRect alignRect() const { return m_alignRect; }
    void setAlignRect(const QRect &v) { m_alignRect = v; }
    int alignLeft() const { return m_alignLeft; }
    void setAlignLeft(int v) { m_alignLeft = v; }
    int alignTop() const { return m_alignTop; }
    void setAlignTop(int v) { m_alignTop = v; }
    QRect pipRect() const { return m_pipRect; }
    void setPipRect(const QRect &v) { m_pipRect = v; }
    int mixTransparency() const { return m_mixTransparency; }
    void setMixTransparency(int v) { m_mixTransparency = v; }
    int pipTransparency() const { return m_pipTransparency; }
    void setPipTransparency(int v) { m_pipTransparency = v; }
    bool superResolution() const { return m_superResolution; }
    void setSuperResolution(bool v) { m_superResolution = v; }
    int tempUnit() const { return m_tempUnit; }
    int distanceUnit() const { return m_distanceUnit; }
    int deviceType() const { return m_deviceType; }

private:
    QString formatted(double celsius) const;
    // irImage at the display size in the given format, the picture the library blends against.
    QImage scaledInfrared(QImage::Format format) const;
    // alignedVisibleImage, computed once from the scaled infrared picture.
    QImage ensureAligned(const QImage &scaledInfrared);

    float m_maxTemp = 0.0f;
    float m_minTemp = 0.0f;
    float m_avgTemp = 0.0f;
    float m_centerTemp = 0.0f;
    QPoint m_maxPos;
    QPoint m_minPos;
    QPoint m_centerPos;
    QSize m_displaySize;
    QSize m_irSize;
    QString m_deviceModel;
    QString m_serialNumber;
    QString m_irResolution;
    QString m_imageSize;
    QString m_shootingTime;
    QString m_reportTime;
    double m_emissivity = 0.0;
    double m_reflectedTemp = 0.0;
    double m_ambientTemp = 0.0;
    double m_airTemp = 0.0;
    double m_humidity = 0.0;
    double m_distance = 0.0;
    double m_dewPointTemp = 0.0;
    double m_transmittance = 0.0;
    double m_frameMaxTemp = 0.0;
    double m_frameMinTemp = 0.0;
    double m_rangeLow = 0.0;
    double m_rangeHigh = 0.0;
    double m_barLow = 0.0;
    double m_barHigh = 0.0;
    QMap<QString, SendTempToolResult> m_toolResults;
    QVector<SendTempToolInfo> m_toolInfos;
    QVector<QPolygonF> m_shields;
    QList<GraffitiJson> m_doodles;
    QMap<int, QList<QPolygonF>> m_outlinePolygons;
    QStringList m_toolNames;
    QStringList m_diffNames;
    QStringList m_lineToolNames;
    PackedImage m_irImage;
    PackedImage m_visibleImage;
    QImage m_alignedVisibleImage;
    QImage m_paletteStrip;
    QVector<SmartMeterJson> m_meters;
    QString m_remark;
    QString m_fileName;
    QImage m_colorBarImage;
    QRect m_colorBarRect;
    QTransform m_transform;
    PaletteRenderParam m_renderParam;
    int m_imageMode = PdfModeThermal;
    QRect m_alignRect;
    int m_alignLeft = 0;
    int m_alignTop = 0;
    QRect m_pipRect;
    int m_mixTransparency = 0;
    int m_pipTransparency = 0;
    bool m_superResolution = false;
    int m_tempUnit = TempUnitCelsius;
    int m_distanceUnit = DistanceMeter;
    int m_deviceType = -1;
};
