/*
 * Holds display settings as one copyable value: private fields behind plain getters and setters,
 * with readJson and writeJson to move them from and to a JSON object. ImgAnalysisJson owns one,
 * hands it the "imgParam" object on a full read and writes it out with the rest of the document.
 * The setters store what they are given without clamping, so a range has to be kept by the caller.
 */
#pragma once

// Image display settings of a family A or S document ("imgParam"). Every key has a fallback,
// so a freshly read record never keeps an old value.

#include <QJsonObject>
#include <QMetaType>
#include <QRectF>

class ImageParameterJson final {
    Q_GADGET
public:
    void readJson(const QJsonObject &object);
    void writeJson(QJsonObject &object) const;

    int imgModel() const { return m_imgModel; }
    void setImgModel(int value) { m_imgModel = value; }
    QRectF pipGeo() const { return m_pipGeo; }
    void setPipGeo(const QRectF &value) { m_pipGeo = value; }
    bool showHighTempTrack() const { return m_showHighTempTrack; }
    void setShowHighTempTrack(bool value) { m_showHighTempTrack = value; }
    bool showLowTempTrack() const { return m_showLowTempTrack; }
    void setShowLowTempTrack(bool value) { m_showLowTempTrack = value; }
    bool showCenterTempTrack() const { return m_showCenterTempTrack; }
    void setShowCenterTempTrack(bool value) { m_showCenterTempTrack = value; }
    bool showTrackValue() const { return m_showTrackValue; }
    void setShowTrackValue(bool value) { m_showTrackValue = value; }
    int fuseValue() const { return m_fuseValue; }
    void setFuseValue(int value) { m_fuseValue = value; }
    QRectF cropVImgGeo() const { return m_cropVImgGeo; }
    void setCropVImgGeo(const QRectF &value) { m_cropVImgGeo = value; }
    int brightness() const { return m_brightness; }
    void setBrightness(int value) { m_brightness = value; }
    int contrast() const { return m_contrast; }
    void setContrast(int value) { m_contrast = value; }
    int sharpness() const { return m_sharpness; }
    void setSharpness(int value) { m_sharpness = value; }

private:
    // These initial values matter on their own: ImgAnalysisJson::readBody skips readJson when
    // "imgParam" is not an object, and a fresh document then shows exactly what stands here.
    int m_imgModel = 0;
    // A default QRectF is a null rectangle, so isNull() holds until a geometry is set.
    QRectF m_pipGeo;
    bool m_showHighTempTrack = true;
    bool m_showLowTempTrack = true;
    bool m_showCenterTempTrack = true;
    bool m_showTrackValue = true;
    int m_fuseValue = 50;
    QRectF m_cropVImgGeo;
    int m_brightness = 50;
    int m_contrast = 50;
    int m_sharpness = 0;
};
