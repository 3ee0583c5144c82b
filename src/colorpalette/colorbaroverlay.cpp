/*
 * Draws a colour bar with temperature labels and isotherm markers, and a date stamp, onto a
 * thermal image or the canvas beside it. colorBarLayout computes the texts, sizes and positions
 * without painting; drawColorBar paints from that result, and textBlockSize takes from it the
 * width needed beside the image. drawImageWatermark is the entry for painting and restores the
 * painter's state afterwards. Sizes grow with the image relative to 640 by 512.
 */
#include "colorpalette/colorbaroverlay.h"

#include "base/units.h"
#include "colorpalette/palettestrips.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace {

const QColor kMarkerColour(255, 107, 0);
const QColor kOutsideBandColour(26, 31, 46);

struct OverlayScale {
    double horizontal = 1.0; // s: image width / 640, at least 1
    double vertical = 1.0; // t: image height / 512, at least 1
};

OverlayScale overlayScale(const ColorBarMarkParam &param)
{
    // An image of 1280 by 1024 gives 2 and 2; one of 320 by 256 stays at 1 and 1, so text and bar
    // do not shrink on small images.
    return { std::max(1.0, param.imageWidth / 640.0), std::max(1.0, param.imageHeight / 512.0) };
}

bool isStretchMode(int isothermMode)
{
    // In these two modes the palette is squeezed into the isotherm band and the end labels come
    // from the bar's own temperatures; in the others the palette spans the whole bar.
    return isothermMode == 1 || isothermMode == 2;
}

double finiteOrZero(double value)
{
    // Keeps NaN and infinity from the band division out of the drawing coordinates.
    return std::isfinite(value) ? value : 0.0;
}

QFont fontAtPixels(QFont font, int pixels)
{
    // QFont needs a pixel size above 0.
    font.setPixelSize(std::max(1, pixels));
    return font;
}

QImage barStrip(const QImage &customStrip, const ColorBarMarkParam &param)
{
    QImage strip;
    // Built-in palettes come from the cache by id; a custom palette without a strip falls back to
    // white hot.
    if (param.paletteId < PaletteFirstCustom)
        strip = colorPaletteImage(colorPaletteImageCache(), param.paletteId);
    else
        strip = customStrip.isNull() ? whiteHotPaletteImage(colorPaletteImageCache()) : customStrip;
    // Strips run cold to hot from the top; the bar shows the hot end at the top.
    return param.flipPalette ? strip : strip.mirrored(false, true);
}

// Draws a seek value as a label with an arrow on its right. The upper marker has its tip at the
// bottom right and the lower one at the top right, so each tip lies on the band edge it marks.
void drawMarker(QPainter &painter, const ColorBarLayout &layout, double top, bool upper, const QString &text,
                double scale)
{
    const double left = layout.markerLeft;
    const double bottom = top + layout.markerHeight;
    const double arrowStart = left + layout.markerWidth - layout.arrowLength;
    const double right = left + layout.markerWidth;
    const QRectF body(left, top, layout.markerWidth - layout.arrowLength, layout.markerHeight);
    const int radius = int(4 * scale);
    const int squaredEnd = int(6 * scale);
    QPainterPath path;
    path.addRoundedRect(body, radius, radius);
    // Squares off the rounded corners on the side where the arrow joins the body.
    path.addRect(QRectF(arrowStart - squaredEnd, top, squaredEnd, layout.markerHeight));
    const QPolygonF arrow = upper
        ? QPolygonF(QVector<QPointF> { { arrowStart, top }, { right, bottom }, { arrowStart, bottom } })
        : QPolygonF(QVector<QPointF> { { arrowStart, top }, { right, top }, { arrowStart, bottom } });
    path.addPolygon(arrow);
    // The squared end overlaps the body; the default odd-even rule would leave that overlap
    // unfilled.
    path.setFillRule(Qt::WindingFill);
    painter.fillPath(path, kMarkerColour);
    painter.setPen(Qt::white);
    painter.drawText(body, Qt::AlignCenter, text);
}

void drawColorBar(const QImage &customStrip, QPainter &painter, const ColorBarMarkParam &param,
                  ColorBarPlacement placement)
{
    const double s = overlayScale(param).horizontal;
    // The layout is measured with the painter's own font before its size is changed, so the text
    // widths match what is drawn below.
    const ColorBarLayout layout = colorBarLayout(param, painter.font(), placement);
    painter.setFont(fontAtPixels(painter.font(), layout.fontPixels));

    painter.setPen(placement == ColorBarPlacement::BesideImage ? Qt::black : Qt::white);
    painter.drawText(QRect(layout.columnLeft, 0, layout.columnWidth, layout.endLabelHeight), Qt::AlignCenter,
                     layout.topText);
    painter.drawText(
        QRect(layout.columnLeft, param.imageHeight - layout.endLabelHeight, layout.columnWidth, layout.endLabelHeight),
        Qt::AlignCenter, layout.bottomText);

    const double barTop = layout.endLabelHeight;
    const double barBottom = barTop + layout.barHeight;
    // The upper marker stands on the band's top edge and the lower one hangs from its bottom edge.
    // With end labels of 24, a top offset of 116 and a marker height of 18, the band starts at 140
    // and the upper marker at 122.
    if (layout.upperMarker)
        drawMarker(painter, layout, barTop + layout.bandTopOffset - layout.markerHeight, true, layout.seekHighText, s);
    if (layout.lowerMarker)
        drawMarker(painter, layout, barBottom - layout.bandBottomOffset, false, layout.seekLowText, s);

    const QRectF bar(layout.barLeft, barTop, layout.barWidth, layout.barHeight);
    const QImage strip = barStrip(customStrip, param);
    if (isStretchMode(param.isothermMode)) {
        const QRectF band(layout.barLeft, barTop + layout.bandTopOffset, layout.barWidth,
                          layout.barHeight - layout.bandTopOffset - layout.bandBottomOffset);
        // Offsets that meet or cross leave no band, and then no strip is drawn.
        if (band.height() > 0)
            painter.drawImage(band, strip);
    } else {
        painter.drawImage(bar, strip);
    }

    // An offset is negative when the seek value lies beyond that end of the bar; there is then
    // nothing outside the band on that side.
    const double above = std::max(0.0, layout.bandTopOffset);
    const double below = std::max(0.0, layout.bandBottomOffset);
    if (above <= 0 && below <= 0)
        return;
    QPainterPath outside;
    outside.addRect(QRectF(bar.left(), barTop, bar.width(), above));
    outside.addRect(QRectF(bar.left(), barBottom - below, bar.width(), below));
    painter.save();
    // The clip limits painting to the parts outside the band while the image is still drawn over
    // the full bar, so its colours keep their positions along the bar. Intersecting respects a
    // clip the caller has set.
    painter.setClipPath(outside, Qt::IntersectClip);
    if (param.paletteId >= PaletteHighAlarm && param.paletteId <= PaletteIntervalAlarm)
        painter.drawImage(bar, rgb565PaletteImage(colorPaletteImageCache()));
    else
        painter.fillRect(bar, kOutsideBandColour);
    painter.restore();
}

void drawDateStamp(QPainter &painter, const ColorBarMarkParam &param)
{
    const OverlayScale scale = overlayScale(param);
    painter.setPen(Qt::white);
    // The size is set again because drawColorBar may have left its own font size on the painter.
    painter.setFont(fontAtPixels(painter.font(), int(16 * scale.horizontal)));
    const QRect area(int(20 * scale.horizontal), int(param.imageHeight - 40 * scale.vertical),
                     int(200 * scale.horizontal), int(40 * scale.vertical));
    painter.drawText(area, Qt::AlignLeft, param.shotTime.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
}

} // namespace

// Computes the geometry for drawColorBar and textBlockSize alike, so a change here moves the
// drawing and the reserved width together. The font's own size is replaced by 14 pixels times the
// horizontal scale.
ColorBarLayout colorBarLayout(const ColorBarMarkParam &param, const QFont &font, ColorBarPlacement placement)
{
    const OverlayScale scale = overlayScale(param);
    const double s = scale.horizontal;
    const int mode = param.isothermMode;
    ColorBarLayout layout;
    layout.fontPixels = int(14 * s);
    const QFontMetrics metrics(fontAtPixels(font, layout.fontPixels));

    layout.seekHighText = rangedTemperatureNumber(param.seekHigh, param.unit, param.rangeLow, param.rangeHigh);
    layout.seekLowText = rangedTemperatureNumber(param.seekLow, param.unit, param.rangeLow, param.rangeHigh);
    if (isStretchMode(mode)) {
        layout.topText = temperatureText(param.barTopTemp, param.unit);
        layout.bottomText = temperatureText(param.barBottomTemp, param.unit);
    } else {
        layout.topText = formatTemperatureText(param.maxTemp, param.unit, param.rangeLow, param.rangeHigh);
        layout.bottomText = formatTemperatureText(param.minTemp, param.unit, param.rangeLow, param.rangeHigh);
    }

    layout.barWidth = int(20 * s);
    const int widestEndText
        = std::max(metrics.horizontalAdvance(layout.topText), metrics.horizontalAdvance(layout.bottomText));
    // The column fits the wider of end label and bar plus padding: at scale 1 a 50 px label gives
    // 58.
    layout.columnWidth = int(std::max(widestEndText, layout.barWidth) + 8 * s);
    layout.endLabelHeight = int(24 * scale.vertical);
    // A label row is kept free at both ends: 512 high with labels of 24 leaves a bar of 464.
    layout.barHeight = param.imageHeight - 2 * layout.endLabelHeight;
    layout.arrowLength = int(16 * s);
    layout.markerHeight = int(18 * s);
    if (mode != 0) {
        const int widestSeekText
            = std::max(metrics.horizontalAdvance(layout.seekHighText), metrics.horizontalAdvance(layout.seekLowText));
        // At scale 1 a 40 px seek text gives 16 + 40 + 2 = 58.
        layout.markerWidth = int(layout.arrowLength + widestSeekText + 2 * s);
    }

    // Half of what the column is wider than the bar, which centres the bar under its labels: (58 -
    // 20) / 2 = 19.
    const int columnOverhang = (layout.columnWidth - layout.barWidth) / 2;
    if (placement == ColorBarPlacement::InsideImage)
        layout.columnLeft = int(param.imageWidth - layout.columnWidth - 8 * s);
    else if (layout.markerWidth == 0)
        layout.columnLeft = param.imageWidth;
    else
        layout.columnLeft = param.imageWidth + layout.markerWidth - columnOverhang;
    layout.barLeft = layout.columnLeft + columnOverhang;
    layout.markerLeft = layout.barLeft - layout.markerWidth;

    // An empty span or a value that is not a number leaves the whole bar as the band.
    const double top = isStretchMode(mode) ? param.barTopTemp : param.maxTemp;
    const double bottom = isStretchMode(mode) ? param.barBottomTemp : param.minTemp;
    const double span = top - bottom;
    // Offsets are the distances from the bar's ends to the band. With a bar of 464 from 100 down
    // to 0 and seek values 80 and 20, both offsets are 92.8.
    if (mode != 0 && span != 0.0) {
        layout.bandTopOffset = finiteOrZero((top - param.seekHigh) / span * layout.barHeight);
        layout.bandBottomOffset = finiteOrZero(layout.barHeight - (top - param.seekLow) / span * layout.barHeight);
    }
    // Modes 3 and 7 have no upper marker, modes 4 and 6 no lower one; other non-zero modes show
    // both.
    layout.upperMarker = mode != 0 && mode != 3 && mode != 7;
    layout.lowerMarker = mode != 0 && mode != 4 && mode != 6;
    return layout;
}

void drawImageWatermark(const QImage &customStrip, QPainter &painter, const ColorBarMarkParam &param,
                        ColorBarPlacement placement)
{
    if (!param.drawColorBar && !param.drawDateTime)
        return;
    painter.save();
    if (param.drawColorBar)
        drawColorBar(customStrip, painter, param, placement);
    if (param.drawDateTime)
        drawDateStamp(painter, param);
    painter.restore();
}

int textBlockSize(const ColorBarMarkParam &param)
{
    const ColorBarLayout layout = colorBarLayout(param, QFont(), ColorBarPlacement::BesideImage);
    if (param.isothermMode == 0)
        return layout.columnWidth;
    // Equals the column's right edge less the image width in colorBarLayout: 58 + 58 - 19 = 97 in
    // the example there. The overhang is subtracted because the markers reach under the column up
    // to the bar.
    return layout.columnWidth + layout.markerWidth - (layout.columnWidth - layout.barWidth) / 2;
}
