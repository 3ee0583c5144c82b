/*
 * Draws the preview from values that were measured beforehand. The 8-bit picture is adjusted for
 * brightness and contrast and coloured through a palette strip; then markers, tools, shields and
 * doodles are painted in that order, later ones covering earlier ones. All positions are in the
 * unturned frame, and the record's transform goes to the label functions without being applied to
 * the picture. The caller therefore has to turn the result itself.
 */
#include "measurecore/ktrpreview.h"

#include "base/units.h"
#include "colorpalette/graytorgb.h"
#include "colorpalette/palettestrips.h"
#include "colorpalette/tooldrawing.h"
#include "measurecore/photoloadrules.h"

#include <QPainter>

#include <vector>

namespace {

QImage paletteStrip(const KtrPreviewInput &input)
{
    ColorPaletteImageCache &cache = colorPaletteImageCache();
    const int id = input.render.paletteId;
    // Ids above PaletteIntervalAlarm are looked up among the custom palettes; when the id is not
    // there, white hot stands in, so the picture still renders.
    if (id > PaletteIntervalAlarm) {
        const auto custom = input.palettes.constFind(id);
        return custom != input.palettes.cend() ? customPaletteStripImage(*custom)
                                               : colorPaletteImage(cache, PaletteWhiteHot);
    }
    return colorPaletteImage(cache, id);
}

QString labelText(const KtrPreviewInput &input, double value)
{
    return formatTemperatureText(value, input.tempUnit, input.labelLow, input.labelHigh);
}

void drawMarker(QPainter &painter, const KtrPreviewInput &input, const QPointF &at, int kind, double value)
{
    // This function takes the row before the column, unlike drawPointToolLabel below, which takes
    // x first. The kinds in use are 0 for the centre, 1 for the maximum and 2 for the minimum.
    const QRectF box = drawPointMarker(painter, at.y(), at.x(), kind);
    if (input.showValue)
        drawToolLabel(painter, box, input.orientationCode, labelText(input, value), input.transform, input.width,
                      input.height, ImageScale::Original);
}

void drawExtreme(QPainter &painter, const KtrPreviewInput &input, const QPoint &at, ExtremeKind kind, double value,
                 PointDot dot)
{
    // A coordinate of -1 marks an extreme without a position, so neither dot nor label is drawn.
    if (at.x() == -1 || at.y() == -1)
        return;
    drawPointToolLabel(painter, at.x(), at.y(), input.orientationCode, kind, labelText(input, value), input.transform,
                       input.width, input.height, dot, ImageScale::Original);
}

void drawTools(QPainter &painter, const KtrPreviewInput &input)
{
    for (int i = 0; i < input.tools.size(); ++i) {
        const SendTempToolInfo &tool = input.tools.at(i);
        if (tool.toolType == ToolOutline && !input.outlinesAsShapes)
            drawOutlineTool(painter, tool.toolType, tool.toolIndex, input.outlinePolygons.value(tool.toolIndex),
                            tool.polygon.boundingRect(), input.orientationCode, input.transform, input.width,
                            input.height, ImageScale::Original);
        else
            drawToolShape(painter, tool.toolType, tool.toolIndex, tool.polygon, input.orientationCode, input.transform,
                          input.width, input.height, ImageScale::Original);
        // Tools and results are paired by index; a tool without a result keeps its shape but gets
        // no labels.
        if (i >= input.results.size())
            continue;
        const SendTempToolResult &result = input.results.at(i);
        // A point gets one label, taken from the maximum, and no dot; other tools show both
        // extremes.
        if (tool.toolType == ToolPoint) {
            drawExtreme(painter, input, result.maxPos, ExtremeKind::Maximum, result.max, PointDot::Hidden);
        } else {
            drawExtreme(painter, input, result.maxPos, ExtremeKind::Maximum, result.max, PointDot::Drawn);
            drawExtreme(painter, input, result.minPos, ExtremeKind::Minimum, result.min, PointDot::Drawn);
        }
    }
}

} // namespace

QImage renderKtrPreview(const KtrPreviewInput &input)
{
    const std::size_t pixels = std::size_t(input.width) * std::size_t(input.height);
    std::vector<uchar> gray(pixels, 0);
    uchar maxGray = 0;
    uchar minGray = 255;
    // The length test keeps the adjustment from reading past the end of a short y8; gray then
    // stays all zero.
    if (input.y8.size() >= qint64(pixels))
        adjustBrightnessContrast(reinterpret_cast<const uchar *>(input.y8.constData()), gray.data(), pixels,
                                 input.brightness, input.contrast, maxGray, minGray);
    PaletteRenderParam param = input.render;
    // The measured range and the adjusted gray levels replace whatever the caller left in these
    // four fields.
    param.maxTemp = input.range.max;
    param.minTemp = input.range.min;
    param.minGray = minGray;
    param.maxGray = maxGray;
    QImage image = renderGrayToRgb(gray.data(), gray.size(), input.width, input.height, param, paletteStrip(input),
                                   whiteHotPaletteImage(colorPaletteImageCache()));
    // A painter cannot work on a null image, so a failed rendering is returned before any drawing.
    if (image.isNull())
        return image;

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    if (input.showMax)
        drawMarker(painter, input, input.frame.maxPos, 1, input.frame.max);
    if (input.showMin)
        drawMarker(painter, input, input.frame.minPos, 2, input.frame.min);
    // Integer halves: 640 × 512 gives (320, 256), and an odd width of 5 gives column 2.
    if (input.showCenter)
        drawMarker(painter, input, QPointF(input.width / 2, input.height / 2), 0, input.frame.centerMean);
    drawTools(painter, input);
    for (const QPolygonF &shield : input.shields)
        drawToolShape(painter, ToolShield, -1, shield, input.orientationCode, input.transform, input.width,
                      input.height, ImageScale::Original);
    for (const DoodleSaveInfo &doodle : input.doodles)
        drawToolPolyline(painter, doodle.polygon, doodle.penColor, doodle.penWidth);
    // The painter refers to this local image, so painting is ended before the image is returned.
    painter.end();
    return image;
}
