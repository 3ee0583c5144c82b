#pragma once

// Palette and isotherm state of a family A or S document ("isoInfo") with the custom palettes
// the picture was shown with. Temperatures in degrees Celsius; gray levels 0 to 255.

#include "base/colorpaletteunit.h"

#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QMetaType>

struct PaletteRenderParam;

class IsoInfoJson final {
    Q_GADGET
public:
    // Palettes read are appended to those already held.
    void readJson(const QJsonObject &object);
    // spareTempA and spareTempB are not stored.
    void writeJson(QJsonObject &object) const;

    void setValues(int isothermMode, int colorPaletteId, bool isFlipColorPalette, double downIsothermalValue,
                   double upIsothermalValue, double imgMaxTemp, double imgMinTemp, double spareTempA, double spareTempB,
                   int minImgValue, int maxImgValue);
    // Field by field in the renderer record's order: its first isotherm bound becomes
    // downIsothermalValue and its second upIsothermalValue. The custom palettes stay.
    void setFromRenderParam(const PaletteRenderParam &param);
    void setCustomColorPaletteData(const QMap<int, ColorPaletteUnit> &palettes);

    int colorPaletteId() const { return m_colorPaletteId; }
    void setColorPaletteId(int value) { m_colorPaletteId = value; }
    int isothermMode() const { return m_isothermMode; }
    bool isFlipColorPalette() const { return m_isFlipColorPalette; }
    double downIsothermalValue() const { return m_downIsothermalValue; }
    double upIsothermalValue() const { return m_upIsothermalValue; }
    double imgMaxTemp() const { return m_imgMaxTemp; }
    double imgMinTemp() const { return m_imgMinTemp; }
    double spareTempA() const { return m_spareTempA; }
    double spareTempB() const { return m_spareTempB; }
    int minImgValue() const { return m_minImgValue; }
    int maxImgValue() const { return m_maxImgValue; }
    QList<ColorPaletteUnit> customColorPaletteData() const { return m_customColorPaletteData; }

private:
    int m_colorPaletteId = 0;
    int m_isothermMode = 0;
    bool m_isFlipColorPalette = false;
    double m_downIsothermalValue = 0.0;
    double m_upIsothermalValue = 0.0;
    double m_imgMaxTemp = 0.0;
    double m_imgMinTemp = 0.0;
    double m_spareTempA = 0.0;
    double m_spareTempB = 0.0;
    int m_minImgValue = 0;
    int m_maxImgValue = 255;
    QList<ColorPaletteUnit> m_customColorPaletteData;
};
