#pragma once

// The colour bar (palette strip with its end temperatures and isotherm markers) and the date stamp
// painted onto exported images. Runs on the caller's thread; only the shared strip cache is shared.

#include <QDateTime>
#include <QString>

#include <limits>

class QFont;
class QImage;
class QPainter;

// Parameters of the overlay, filled by the caller per image. Temperatures are in degrees Celsius.
struct ColorBarMarkParam {
    bool drawColorBar = false; // setting "colorBarMark"
    bool drawDateTime = false; // setting "dateTimeMark"
    int isothermMode = 0; // IsothermModelType
    int paletteId = 0;
    double maxTemp = 0.0;
    double minTemp = 0.0;
    double seekHigh = 0.0;
    double seekLow = 0.0;
    bool flipPalette = false;
    QDateTime shotTime;
    int imageWidth = 0;
    int imageHeight = 0;
    int unit = 0; // TemperatureUnit of the texts
    // Measuring range of the camera; end texts outside it read "<" or ">" and the limit.
    double rangeLow = -std::numeric_limits<double>::infinity();
    double rangeHigh = std::numeric_limits<double>::infinity();
    // Ends of the bar in isotherm modes 1 and 2.
    double barBottomTemp = -40.0;
    double barTopTemp = 650.0;
};

// Report pages draw the bar beside the image on a wider canvas (black end texts); savers draw it
// inside the image's right edge (white end texts).
enum class ColorBarPlacement { InsideImage, BesideImage };

// Geometry and texts of the colour bar in image pixels; the pure part of drawImageWatermark.
struct ColorBarLayout {
    int fontPixels = 0;
    int barWidth = 0;
    int columnWidth = 0;
    int endLabelHeight = 0;
    int barHeight = 0;
    int arrowLength = 0;
    int markerHeight = 0;
    int markerWidth = 0; // 0 in mode 0
    int columnLeft = 0;
    int barLeft = 0;
    int markerLeft = 0;
    double bandTopOffset = 0.0; // from the top of the bar down to the band
    double bandBottomOffset = 0.0; // from the bottom of the bar up to the band
    bool upperMarker = false;
    bool lowerMarker = false;
    QString topText;
    QString bottomText;
    QString seekHighText;
    QString seekLowText;
};

// Texts are measured with font at the bar's pixel size.
ColorBarLayout colorBarLayout(const ColorBarMarkParam &param, const QFont &font, ColorBarPlacement placement);

// Draws the colour bar and the date stamp as the flags ask. customStrip is the strip of a custom
// palette (ids above 9) or a null image, which shows as white hot. The painter's state is restored.
void drawImageWatermark(const QImage &customStrip, QPainter &painter, const ColorBarMarkParam &param,
                        ColorBarPlacement placement);

// Width the bar needs to the right of the image when drawn beside it (default font).
int textBlockSize(const ColorBarMarkParam &param);
