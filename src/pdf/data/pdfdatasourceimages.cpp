// The pictures of the report data source: display modes, marks, tools and the colour bar.

#include "pdf/data/pdfdatasource.h"

#include "colorpalette/colorbaroverlay.h"
#include "colorpalette/imgalgorithmobj.h"
#include "colorpalette/orientationcode.h"
#include "colorpalette/tooldrawing.h"

#include <QPainter>

#include <algorithm>

namespace {

// Pixels of aligned inside window (inclusive edges) become infrared x f + aligned x (1 - f),
// truncated; the walk stays inside both pictures. Both are RGB888.
QImage blendInto(const QImage &aligned, const QImage &infrared, const QRect &window, double infraredShare)
{
    // Takes a shared copy that scanLine detaches at the first write, so the caller's picture,
    // which may also be the cached aligned one, keeps its pixels.
    QImage result = aligned;
    // Since the edges are inclusive, a window with x 10 and width 20 reaches column 30 and covers
    // 21 columns. The other two limits keep the walk inside whichever picture is smaller; a null
    // infrared picture gives -1, so nothing is blended.
    const int right = std::min({ window.x() + window.width(), aligned.width() - 1, infrared.width() - 1 });
    const int bottom = std::min({ window.y() + window.height(), aligned.height() - 1, infrared.height() - 1 });
    const double alignedShare = 1.0 - infraredShare;
    for (int y = std::max(window.y(), 0); y <= bottom; ++y) {
        uchar *target = result.scanLine(y);
        const uchar *ir = infrared.constScanLine(y);
        for (int x = std::max(window.x(), 0); x <= right; ++x) {
            for (int c = 0; c < 3; ++c) {
                const int i = x * 3 + c;
                // With a share of 0.5, infrared 201 and aligned 100 make 150.5, stored as 150. The
                // two shares add up to 1, so a share between 0 and 1 cannot leave the byte range.
                target[i] = uchar(int(ir[i] * infraredShare + target[i] * alignedShare));
            }
        }
    }
    return result;
}

// The whole picture as a window with inclusive edges.
QRect wholeWindow(const QImage &image)
{
    // blendInto adds width to x to get the last column, so 640 columns need a window width of 639.
    return QRect(0, 0, image.width() - 1, image.height() - 1);
}

} // namespace

QImage PdfDataSource::scaledInfrared(QImage::Format format) const
{
    if (m_irImage.isNull())
        return QImage();
    const QImage infrared = m_irImage.image();
    // The aspect ratio is given up so that the result has exactly the display size. An empty
    // display size leaves the picture at its own size.
    const QImage scaled = m_displaySize.isEmpty()
        ? infrared
        : infrared.scaled(m_displaySize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return scaled.convertToFormat(format);
}

QImage PdfDataSource::ensureAligned(const QImage &scaledInfrared)
{
    // The first successful result is cached and returned from then on, whatever infrared picture
    // is passed later. Code that changes the alignment values or either source picture must also
    // reset the cache through setAlignedVisibleImage. If an input is null nothing is computed, and
    // a later call tries again.
    if (m_alignedVisibleImage.isNull() && !m_visibleImage.isNull() && !scaledInfrared.isNull()) {
        m_alignedVisibleImage
            = ImgAlgorithmObj::instance().imagePip(m_alignRect, m_alignLeft, m_alignTop, scaledInfrared,
                                                   m_visibleImage.image().convertToFormat(QImage::Format_RGB888));
    }
    return m_alignedVisibleImage;
}

QImage PdfDataSource::modeImage(int mode)
{
    // Thermal, infrared-only and unknown modes return the stored picture at its own size, while
    // the blending modes work at the display size. irImageWithTools relies on this difference when
    // it decides whether to double its coordinates.
    if (mode != PdfModeFusion && mode != PdfModeVexo && mode != PdfModePip)
        return m_irImage.image();
    const QImage infrared = scaledInfrared(QImage::Format_RGB888);
    if (mode == PdfModeVexo) {
        const QImage visible = m_visibleImage.image().convertToFormat(QImage::Format_RGB888);
        const QImage fused
            = ImgAlgorithmObj::instance().imageFusion(m_alignRect, m_alignLeft, m_alignTop, infrared, visible);
        // A failed fusion, for example without a visible picture, falls back to the plain infrared
        // picture instead of an empty one.
        return fused.isNull() ? m_irImage.image() : fused;
    }
    // The cached picture may have another format, because setAlignedVisibleImage takes any image,
    // yet blendInto steps three bytes per pixel.
    const QImage aligned = ensureAligned(infrared).convertToFormat(QImage::Format_RGB888);
    if (aligned.isNull())
        return m_irImage.image();
    // The setting is the infrared percentage: 50 mixes both pictures equally, 100 shows infrared
    // alone and 0 shows the visible picture alone.
    if (mode == PdfModeFusion)
        return blendInto(aligned, infrared, wholeWindow(aligned), m_mixTransparency / 100.0);
    // Only the inset is blended; around it the aligned visible picture stays as it is. At 100
    // percent the inset is pure infrared.
    return blendInto(aligned, infrared, m_pipRect, m_pipTransparency / 100.0);
}

PackedImage PdfDataSource::transformedVisibleImage(const QTransform &transform, VisibleKind kind)
{
    if (m_visibleImage.isNull())
        return PackedImage();
    // The identity case hands out the packed picture directly and so avoids unpacking, turning and
    // packing it again.
    if (kind == VisibleKind::AsTaken)
        return transform.isIdentity() ? m_visibleImage : PackedImage(m_visibleImage.image().transformed(transform));
    // Without an infrared picture the cache stays null and the result is a null picture, so
    // callers must check for it.
    if (m_alignedVisibleImage.isNull())
        ensureAligned(scaledInfrared(m_irImage.format()));
    return PackedImage(m_alignedVisibleImage.transformed(transform));
}

QImage PdfDataSource::irImageWithTools(const QTransform &transform, const PdfOverlayFlags &flags, int mode)
{
    // Marks and tools are painted before the picture is turned, so the drawing helpers receive
    // both this code and the transform to allow for the later turn.
    const int code = transformToOrientationCode(transform);
    QImage picture = modeImage(mode);
    if (picture.isNull())
        return picture;
    const int displayWidth = m_displaySize.width();
    const int displayHeight = m_displaySize.height();
    // Super resolution matters only where modeImage returns the stored picture; the blended ones
    // are already at the display size. With the painter scaled by 2, a mark at (100, 50) lands on
    // pixel (200, 100), and callers keep using undoubled positions.
    const bool doubled = m_superResolution && (mode == PdfModeThermal || mode == PdfModeInfraredOnly);
    const ImageScale scale = doubled ? ImageScale::Enlarged2x : ImageScale::Original;

    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    if (doubled)
        painter.scale(2, 2);

    // drawPointMarker takes the row before the column, hence y before x. The box it returns
    // anchors the label, so the marker has to be drawn first.
    const auto mark = [&](bool shown, const QPoint &pos, int kind, float value) {
        if (!shown)
            return;
        const QRectF box = drawPointMarker(painter, pos.y(), pos.x(), kind);
        drawToolLabel(painter, box, code, formatted(value), transform, displayWidth, displayHeight, scale);
    };
    // Later marks paint over earlier ones, so the centre mark stays on top where positions
    // coincide.
    mark(flags.maxMark, m_maxPos, 1, m_maxTemp);
    mark(flags.minMark, m_minPos, 2, m_minTemp);
    mark(flags.centerMark, m_centerPos, 0, m_centerTemp);

    if (flags.tools) {
        // The position (-1, -1) means that a tool has no such extreme, and its label is then left
        // out.
        const QPoint noPosition(-1, -1);
        for (const SendTempToolInfo &tool : qAsConst(m_toolInfos)) {
            if (tool.toolType == ToolOutline) {
                // An outline is drawn from the polygons stored under its tool index, with the
                // bounding box of its own polygon passed along. An index without polygons yields
                // an empty list.
                drawOutlineTool(painter, tool.toolType, tool.toolIndex, m_outlinePolygons.value(tool.toolIndex),
                                tool.polygon.boundingRect(), code, transform, displayWidth, displayHeight, scale);
            } else {
                drawToolShape(painter, tool.toolType, tool.toolIndex, tool.polygon, code, transform, displayWidth,
                              displayHeight, scale);
            }
            // The key must be built by the same toolNamePrefix that storeStatistics uses. A tool
            // without a record keeps its shape but gets no temperature labels.
            const auto found = m_toolResults.constFind(toolNamePrefix(tool.toolType, tool.toolIndex));
            if (found == m_toolResults.constEnd())
                continue;
            const SendTempToolResult &result = found.value();
            // A point tool shows a single value, taken from the maximum, without an extra dot and
            // without the position check below.
            if (tool.toolType == ToolPoint) {
                drawPointToolLabel(painter, result.maxPos.x(), result.maxPos.y(), code, ExtremeKind::Maximum,
                                   formatted(result.max), transform, displayWidth, displayHeight, PointDot::Hidden,
                                   scale);
                continue;
            }
            if (result.maxPos != noPosition) {
                drawPointToolLabel(painter, result.maxPos.x(), result.maxPos.y(), code, ExtremeKind::Maximum,
                                   formatted(result.max), transform, displayWidth, displayHeight, PointDot::Drawn,
                                   scale);
            }
            if (result.minPos != noPosition) {
                drawPointToolLabel(painter, result.minPos.x(), result.minPos.y(), code, ExtremeKind::Minimum,
                                   formatted(result.min), transform, displayWidth, displayHeight, PointDot::Drawn,
                                   scale);
            }
        }
        for (const QPolygonF &shield : qAsConst(m_shields))
            drawToolShape(painter, ToolShield, -1, shield, code, transform, displayWidth, displayHeight,
                          ImageScale::Original);
        for (const GraffitiJson &doodle : qAsConst(m_doodles))
            drawToolPolyline(painter, doodle.list(), doodle.penColor(), doodle.penWidth());
    }
    // Painting must end before picture is assigned anew, because the painter still refers to it as
    // its device.
    painter.end();
    // Fast transformation picks existing pixels instead of mixing neighbours, which keeps the
    // drawn lines and text sharp in quarter turns.
    picture = picture.transformed(transform, Qt::FastTransformation);
    if (!flags.colorBar)
        return picture;

    ColorBarMarkParam bar;
    bar.drawColorBar = true;
    bar.drawDateTime = false;
    bar.isothermMode = m_renderParam.isothermMode;
    bar.paletteId = m_renderParam.paletteId;
    bar.maxTemp = m_renderParam.maxTemp;
    bar.minTemp = m_renderParam.minTemp;
    bar.seekHigh = m_renderParam.seekHigh;
    bar.seekLow = m_renderParam.seekLow;
    bar.flipPalette = m_renderParam.flipPalette;
    // The size is read after the turn: a 640 x 480 picture turned by 90 degrees is 480 wide and
    // 640 high here.
    bar.imageWidth = picture.width();
    bar.imageHeight = picture.height();
    bar.unit = m_tempUnit;
    bar.rangeLow = m_rangeLow;
    bar.rangeHigh = m_rangeHigh;
    bar.barBottomTemp = m_barLow;
    bar.barTopTemp = m_barHigh;

    // textBlockSize gives the extra width for the bar from the settings, so bar must be filled in
    // before this line.
    QImage canvas(picture.width() + textBlockSize(bar), picture.height(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels; clearing them keeps the area around the bar transparent.
    canvas.fill(Qt::transparent);
    QPainter barPainter(&canvas);
    barPainter.drawImage(0, 0, picture);
    drawImageWatermark(m_paletteStrip, barPainter, bar, ColorBarPlacement::BesideImage);
    barPainter.end();
    return canvas;
}
