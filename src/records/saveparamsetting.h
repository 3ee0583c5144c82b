/*
 * Keeps one file's measurement and display settings as a copyable value, between the JSON object
 * that stores them and the code that edits them. Data enters through readJson, which also hands
 * the analysis width back to its caller, or through the setters, and leaves through writeJson. The
 * inline setters only assign: they check no range and update no related field, so a caller that
 * changes one value of a linked group, such as the palette bar, uses the grouped setter or sets
 * the rest itself. Measurement and display values sit in two nested structs, the calibration in a
 * nested SaveTempAdjustParam.
 */
#pragma once

// Measurement and display parameters of a family B or C file ("parameterSetting"): analysis
// size, measurement parameters, palette and palette bar, image adjustment, enhancement
// switches, picture-in-picture, blend alignment, display marks and the camera calibration.
// Temperatures in degrees Celsius, humidity in percent. Key names are the files' own
// ("isFilpColor", "brightNess").

#include "base/colorpaletteunit.h"
#include "records/measureparams.h"
#include "records/savetempadjustparam.h"

#include <QJsonObject>
#include <QMetaType>
#include <QRectF>

#include <limits>

class SaveParamSetting final {
    // Gives the value type a static meta-object without making it a QObject, so it stays copyable.
    // The macro ends in private access, which is why public has to follow it.
    Q_GADGET
public:
    SaveParamSetting();

    // referenceWidth is the infrared sensor width of devType; the analysis width read (or the
    // type's default) is stored into analysisWidth. Offsets are divided by analysis width /
    // reference width, which is 1 when either width is 0 or less.
    void readJson(const QJsonObject &object, int referenceWidth, int &analysisWidth, int devType);
    // Writes the 43 stored keys; chooseColor as held, without exchange.
    void writeJson(QJsonObject &object) const;

    // Has no argument for tempDew, which is set on its own through setTempDew.
    void setMeasureParams(float ems, float hum, float distance, float tempEnv, float reflexTemp, float tempAir,
                          float airTrans);
    // paletteNumber is exchanged as stored in files; fractions are 0 when max equals min.
    void setPaletteBar(int isothermMode, int paletteNumber, bool flip, double downTemp, double upTemp, double max,
                       double min);
    void setPip(const QRectF &rect, int width, int height);
    void setImageAdjust(int brightNess, int contrast, int sharpness);

    // Returns a copy. A change to the returned palette reaches the settings only when it is passed
    // back through setCustomColorData.
    ColorPaletteUnit customColorData() const { return m_customColorData; }
    void setCustomColorData(const ColorPaletteUnit &value) { m_customColorData = value; }
    // A palette without stops counts as not set, so storing an empty ColorPaletteUnit is the way
    // to drop a custom palette.
    bool hasCustomColorData() const { return !m_customColorData.stops().isEmpty(); }
    // Also a copy: to change one calibration value, take the record, change it and pass it to
    // setLensInfo.
    SaveTempAdjustParam lensInfo() const { return m_lensInfo; }
    // Replaces the calibration only. realFPA keeps the value it had, even when the new record has
    // another calFPA, until setRealFPA is called.
    void setLensInfo(const SaveTempAdjustParam &value) { m_lensInfo = value; }

    int analyzeWidth() const { return m_analyzeWidth; }
    void setAnalyzeWidth(int value) { m_analyzeWidth = value; }
    int analyzeHeight() const { return m_analyzeHeight; }
    void setAnalyzeHeight(int value) { m_analyzeHeight = value; }
    float ems() const { return m_measure.ems; }
    void setEms(float value) { m_measure.ems = value; }
    float hum() const { return m_measure.hum; }
    void setHum(float value) { m_measure.hum = value; }
    float distance() const { return m_measure.distance; }
    void setDistance(float value) { m_measure.distance = value; }
    float tempEnv() const { return m_measure.tempEnv; }
    void setTempEnv(float value) { m_measure.tempEnv = value; }
    float reflexTemp() const { return m_measure.reflexTemp; }
    void setReflexTemp(float value) { m_measure.reflexTemp = value; }
    float tempAir() const { return m_measure.tempAir; }
    void setTempAir(float value) { m_measure.tempAir = value; }
    float tempDew() const { return m_measure.tempDew; }
    void setTempDew(float value) { m_measure.tempDew = value; }
    double airTrans() const { return m_measure.airTrans; }
    void setAirTrans(float value) { m_measure.airTrans = value; }
    // Held apart from lensInfo().calFPA(): the two can differ once either is set.
    float realFPA() const { return m_realFPA; }
    void setRealFPA(float value) { m_realFPA = value; }
    int imageMode() const { return m_display.imageMode; }
    void setImageMode(int value) { m_display.imageMode = value; }
    int chooseColor() const { return m_display.chooseColor; }
    void setChooseColor(int value) { m_display.chooseColor = value; }
    int isothermalType() const { return m_display.isothermalType; }
    void setIsothermalType(int value) { m_display.isothermalType = value; }
    double barTop() const { return m_barTop; }
    void setBarTop(double value) { m_barTop = value; }
    double barBottom() const { return m_barBottom; }
    void setBarBottom(double value) { m_barBottom = value; }
    double barHeight() const { return m_barHeight; }
    void setBarHeight(double value) { m_barHeight = value; }
    double downTempY() const { return m_downTempY; }
    void setDownTempY(double value) { m_downTempY = value; }
    double upTempY() const { return m_upTempY; }
    void setUpTempY(double value) { m_upTempY = value; }
    // NaN until a limit is read or set. NaN compares unequal to everything, itself included, so
    // test with qIsNaN and not with ==.
    double downTemp() const { return m_downTemp; }
    void setDownTemp(double value) { m_downTemp = value; }
    double upTemp() const { return m_upTemp; }
    void setUpTemp(double value) { m_upTemp = value; }
    double downTempYPer() const { return m_downTempYPer; }
    void setDownTempYPer(double value) { m_downTempYPer = value; }
    double upTempYPer() const { return m_upTempYPer; }
    void setUpTempYPer(double value) { m_upTempYPer = value; }
    bool isFilpColor() const { return m_display.isFilpColor; }
    void setIsFilpColor(bool value) { m_display.isFilpColor = value; }
    int brightNess() const { return m_display.brightNess; }
    void setBrightNess(int value) { m_display.brightNess = value; }
    int contrast() const { return m_display.contrast; }
    void setContrast(int value) { m_display.contrast = value; }
    int sharpness() const { return m_display.sharpness; }
    void setSharpness(int value) { m_display.sharpness = value; }
    bool supresOn() const { return m_supresOn; }
    void setSupresOn(bool value) { m_supresOn = value; }
    bool irEdgeOn() const { return m_irEdgeOn; }
    void setIrEdgeOn(bool value) { m_irEdgeOn = value; }
    bool twbOn() const { return m_twbOn; }
    void setTwbOn(bool value) { m_twbOn = value; }
    int mixTrans() const { return m_mixTrans; }
    // Assigns without clamping, so mixTrans() returns exactly what was passed here.
    void storeMixTrans(int value) { m_mixTrans = value; }
    int pipTrans() const { return m_pipTrans; }
    void setPipTrans(int value) { m_pipTrans = value; }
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
    void setPipOffsetX(double value) { m_pipOffsetX = value; }
    double pipOffsetY() const { return m_pipOffsetY; }
    void setPipOffsetY(double value) { m_pipOffsetY = value; }
    double pipOffsetW() const { return m_pipOffsetW; }
    void setPipOffsetW(double value) { m_pipOffsetW = value; }
    double pipOffsetH() const { return m_pipOffsetH; }
    void setPipOffsetH(double value) { m_pipOffsetH = value; }
    double pipScale() const { return m_pipScale; }
    void setPipScale(double value) { m_pipScale = value; }
    QRectF pipRect() const { return m_pipRect; }
    void setPipRect(const QRectF &value) { m_pipRect = value; }
    int alignLeft() const { return m_alignLeft; }
    void setAlignLeft(int value) { m_alignLeft = value; }
    int alignTop() const { return m_alignTop; }
    void setAlignTop(int value) { m_alignTop = value; }

private:
    void readCustomColorData(const QJsonObject &object);
    // Among the read helpers only this one receives devType; the other two work from the object
    // alone or with the ratio.
    void readPaletteBar(const QJsonObject &object, int devType);
    // The ratio is analysis width over reference width, as described at readJson. With widths 1280
    // and 640 it is 2, and a stored offset of 100 becomes 50.
    void readPip(const QJsonObject &object, double ratio);
    QString customColorDataText() const;

    // A width of 0 means that no size is known yet. The rule at readJson turns it into a ratio of
    // 1, so offsets stay unscaled and nothing is divided by 0.
    int m_analyzeWidth = 0;
    int m_analyzeHeight = 0;
    // These two structs have no initializer here, so their starting values come from MeasureParams
    // and DisplayParams.
    MeasureParams m_measure;
    DisplayParams m_display;
    // Declared before m_lensInfo and therefore initialized before it. The constructor must copy
    // calFPA in its body: in the initializer list it would read a calibration that does not exist
    // yet. With the default calibration the value is 35.25.
    float m_realFPA = 0.0f; // calFPA of lensInfo, set by the constructor
    ColorPaletteUnit m_customColorData;
    double m_barTop = 0.0;
    double m_barBottom = 0.0;
    double m_barHeight = 100.0;
    double m_downTempY = 0.0;
    double m_upTempY = 0.0;
    // NaN and not 0, because 0 degrees is a valid limit and could not be told from an unset one.
    double m_downTemp = std::numeric_limits<double>::quiet_NaN();
    double m_upTemp = std::numeric_limits<double>::quiet_NaN();
    double m_downTempYPer = 0.0;
    double m_upTempYPer = 0.0;
    bool m_supresOn = false;
    bool m_irEdgeOn = false;
    bool m_twbOn = false;
    int m_mixTrans = 50;
    int m_pipTrans = 100;
    int m_lensType = 0;
    int m_tempMode = 0;
    double m_pipOffsetX = 0.0;
    double m_pipOffsetY = 0.0;
    double m_pipOffsetW = 0.0;
    double m_pipOffsetH = 0.0;
    double m_pipScale = 0.5;
    // Starts as a null rectangle with zero width and height, which isNull() reports.
    QRectF m_pipRect;
    SaveTempAdjustParam m_lensInfo;
    int m_alignLeft = 0;
    int m_alignTop = 0;
};

// Lets the type travel in a QVariant. It needs the complete class and must stand outside any
// namespace, so it comes after the definition.
Q_DECLARE_METATYPE(SaveParamSetting)
