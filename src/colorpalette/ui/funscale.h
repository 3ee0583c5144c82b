#pragma once

// The colour bar beside the thermal image: flip button, end temperatures, the palette picture with its
// isotherm bands, the seek handles and the overall-extreme markers. It renders no image; it reports the
// user's choices by signal and receives the workers' temperatures through its page.
// Temperatures are degrees Celsius; GUI thread only.

#include "colorpalette/ui/dragthrottle.h"
#include "colorpalette/ui/funscalehandle.h"

#include <QColor>
#include <QEvent>
#include <QImage>
#include <QMap>
#include <QPoint>
#include <QRect>
#include <QWidget>

#include <memory>

class QLabel;
class QLinearGradient;
class SvgPushButton;

// Fixed parts of the scale for a reference text of size t x h ("00000.00" in the scale's font) and a
// DPI factor; the rest follows from the canvas height.
struct FunScaleGeometry {
    QRect flipButton;
    QRect topLabel;
    int columnX = 0;
    int columnY = 0;
    int columnWidth = 0;
    int bottomReserve = 0; // below the bar column: a handle and the bottom label with its margin
    QSize handle;
    int scaleWidth = 0;

    QRect bottomLabel(int canvasHeight) const;
    int columnHeight(int canvasHeight) const;
};
FunScaleGeometry funScaleGeometry(QSize referenceText, double dpiFactor);

// int(part / span x barHeight), truncated. A span of zero (a uniform frame) or a value that is not a
// number never reaches the conversion: a positive part then gives barHeight, any other part 0.
int spanPixels(double part, double span, int barHeight);
// Pixels below the top edge of a bar of that height at which value lies, on a scale from top to bottom.
int scaleOffset(double value, double top, double bottom, int barHeight);
// The temperature that the offset below the bar's top edge stands for; top for a bar without height.
double scaleValueAt(int offset, double top, double bottom, int barHeight);

// A bar picture of the colour bar (30 x 256) painted from a custom palette's stops: position 1 in the
// top row, position 0 in the bottom row.
QImage colorBarPicture(const QLinearGradient &gradient);

// The palette picture, scaled to the bar; mirrored while flipped.
class ColorBarWidget final : public QWidget {
    Q_OBJECT
public:
    explicit ColorBarWidget(QWidget *parent = nullptr);

    void setImage(const QImage &picture);
    QImage image() const { return m_image; }
    bool isFlipped() const { return m_isFlip; }

public slots:
    void setIsFilp(bool newIsFilp);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_image;
    QImage m_mirrored;
    bool m_isFlip = false;
};

// The layer over the bar column that covers the bar outside the seek band: with the band picture
// (alarm palettes) or with the plain band colour.
class ColorPaletteBgLabel final : public QWidget {
    Q_OBJECT
public:
    explicit ColorPaletteBgLabel(QWidget *parent = nullptr);

    // Plain band colour; forgets the band picture.
    void setBgColor(const QColor &color);
    void setBandImage(const QImage &picture);
    QImage bandImage() const { return m_bandImage; }
    void setTopBand(int height);
    void setBottomBand(int height);
    int topBand() const { return m_topBand; }
    int bottomBand() const { return m_bottomBand; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_bandImage;
    QColor m_bandColor;
    int m_topBand = 0;
    int m_bottomBand = 0;
};

class FunScale final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMinDragStepMs = 30;

    explicit FunScale(QWidget *parent = nullptr);
    ~FunScale() override;

    void setDpiScale(double factor);
    // The width the pages fix the scale to.
    int scaleWidth() const { return m_geometry.scaleWidth; }
    // The bar picture of a custom id; shown at once when the id is the current palette.
    void setColorPaletteImage(int id, const QImage &picture);
    void clearColorPaletteImages();
    void showColorPaletteBar(int id);
    // Restores a complete state without announcing it.
    void initColorScaleState(int paletteId, int isothermMode, double upperValue, double lowerValue, double barMaximum,
                             double barMinimum, bool flip);
    void setTempUnit(int unit);
    // The camera's measuring range: texts outside it show "<" or ">" and the limit.
    void setRangeLimits(double low, double high);
    void updateManualIsoMaxMinTemp(double min, double max);
    // Hides the extreme markers and unflips the bar without announcing it.
    void resetSeekHandles();
    // Empties the texts at the bar's ends until the next values come.
    void clearEndTexts();
    int isothermMode() const { return m_isothermMode; }
    int colorPaletteId() const { return m_paletteId; }
    double upperValue() const { return m_upperValue; }
    double lowerValue() const { return m_lowerValue; }
    const FunScaleGeometry &geometryOfParts() const { return m_geometry; }
    // The monotonic clock of the drag throttle.
    void setClock(MonotonicClock clock) { m_throttle.setClock(std::move(clock)); }

public slots:
    void delColorPaletteIdChanged(int colorPaletteId);
    void changeIsothermMode(int modeIndex);
    void upDataColorScaleTempMaxMinValue(double max, double min);
    // The flag is not used.
    void upDataColorScaleTempMaxMinValue(double max, double min, bool isUndefined);
    // Seek values of the touch mode (isoModeIndex 2) from the selected tool; other modes are ignored.
    void setScaleSeekValue(int isoModeIndex, double upper, double lower);
    // The image's overall maximum and minimum for the markers; ignored when max is not a number.
    void upDataShiledMaxMinTemp(double max, double min);

signals:
    void flipColorPaletteStateChanged(bool isflip);
    void colorScaleSeekValueChanged(int isothermMode, double upperValue, double lowerValue);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    struct Form;

    bool usesManualScale() const;
    double intoManualScale(double value) const;
    double topTemp() const;
    double bottomTemp() const;
    int columnTop() const { return m_geometry.columnY; }
    int columnHeight() const;
    QRect columnRect() const;
    QString labelText(double celsius) const;
    QString handleText(double celsius) const;

    void measureReferenceText();
    void placeFixedParts();
    void layoutForIsothermMode(int mode);
    void layoutForCanvas();
    void placeHandlesOnManualScale();
    void setHandleVisibility(int mode);
    void refreshTexts(int mode);
    void fitBarBetweenBands();
    void updateSeekFromHandle(SeekHandle handle);
    void dragHandle(QEvent::Type type, QPoint position);
    void moveGrabbedHandle(int wantedY);
    void updateShieldMarkerVisibility();

    std::unique_ptr<Form> m_form;
    QSize m_referenceText { 64, 20 };
    int m_markerHeight = 24;
    double m_dpiFactor = 1.0;
    FunScaleGeometry m_geometry;
    SvgPushButton *m_flipBtn = nullptr;
    QWidget *m_barColumn = nullptr;
    ColorPaletteBgLabel *m_bandLayer = nullptr;
    ColorBarWidget *m_bar = nullptr;
    QLabel *m_topLabel = nullptr;
    QLabel *m_bottomLabel = nullptr;
    DownUpHandLabel *m_upperHandle = nullptr;
    DownUpHandLabel *m_lowerHandle = nullptr;
    ShieldMaxMinHand *m_maxMarker = nullptr;
    ShieldMaxMinHand *m_minMarker = nullptr;
    QMap<int, QImage> m_customPictures;
    int m_isothermMode = 0;
    int m_paletteId = 3;
    int m_savedMode = 0;
    int m_unit = 0;
    QPoint m_grabOffset;
    SeekHandle m_dragState = SeekHandle::None;
    double m_barMaximum = 30;
    double m_barMinimum = 0;
    double m_upperValue = 30;
    double m_lowerValue = 0;
    double m_manualMaximum = 650;
    double m_manualMinimum = -40;
    double m_overallMaximum = 30;
    double m_overallMinimum = 0;
    double m_rangeLow = 0;
    double m_rangeHigh = 30;
    DragThrottle m_throttle { kMinDragStepMs };
};
