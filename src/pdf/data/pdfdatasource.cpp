/*
 * Turns the stored values of one photo into the texts, table rows, chart values and pictures of a
 * report. Temperatures are held in Celsius and converted on the way out, so a change of unit shows
 * at the next call. For a picture, modeImage picks or blends the base, irImageWithTools paints
 * marks and tools on it in unturned display coordinates, then turns it and sets the colour bar
 * beside it. The aligned visible picture is built on first need and kept in m_alignedVisibleImage.
 * Scaling and aligning use the display size, so setDeviceType belongs before the first picture; it
 * does not reset the kept one.
 */
#include "pdf/data/pdfdatasource.h"

#include "base/devicefamily.h"
#include "base/units.h"
#include "colorpalette/colorbaroverlay.h"
#include "colorpalette/imgalgorithmobj.h"
#include "colorpalette/orientationcode.h"
#include "colorpalette/tooldrawing.h"

#include <QCoreApplication>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// The QT_TRANSLATE_NOOP calls repeat this text because lupdate reads literals; if the two differ,
// lookups fall back to the source text.
constexpr char kContext[] = "PdfDataSource";
constexpr int kHistogramBins = 9;
// Key of the whole picture in the include and exclude sets; the table prints a translated name
// instead.
const QString kWholeImageName = QStringLiteral("G");
const QString kDiffSeparator = QStringLiteral("\u25b3");

QString translated(const char *source)
{
    return QCoreApplication::translate(kContext, source);
}

// Exclusion wins, and an empty include set selects nothing: include {G, L1} with exclude {L1}
// leaves G.
bool selected(const QString &name, const QSet<QString> &include, const QSet<QString> &exclude)
{
    return include.contains(name) && (exclude.isEmpty() || !exclude.contains(name));
}

// Pixels of aligned inside window (inclusive edges) become infrared x f + aligned x (1 - f),
// truncated; the walk stays inside both pictures. Both are RGB888.
QImage blendInto(const QImage &aligned, const QImage &infrared, const QRect &window, double infraredShare)
{
    QImage result = aligned;
    // Adding the width without subtracting 1 makes the right edge inclusive: x = 10 and width 20
    // cover columns 10 to 30.
    const int right = std::min({ window.x() + window.width(), aligned.width() - 1, infrared.width() - 1 });
    const int bottom = std::min({ window.y() + window.height(), aligned.height() - 1, infrared.height() - 1 });
    const double alignedShare = 1.0 - infraredShare;
    for (int y = std::max(window.y(), 0); y <= bottom; ++y) {
        uchar *target = result.scanLine(y);
        const uchar *ir = infrared.constScanLine(y);
        for (int x = std::max(window.x(), 0); x <= right; ++x) {
            for (int c = 0; c < 3; ++c) {
                const int i = x * 3 + c;
                // Infrared 200 over aligned 100 with share 0.25 gives 50 + 75 = 125. The share has
                // to lie within 0 to 1 to keep the sum in a byte.
                target[i] = uchar(int(ir[i] * infraredShare + target[i] * alignedShare));
            }
        }
    }
    return result;
}

// The whole picture as a window with inclusive edges.
QRect wholeWindow(const QImage &image)
{
    // For a picture 640 wide the width is 639, so blendInto ends at column 0 + 639, the last one.
    return QRect(0, 0, image.width() - 1, image.height() - 1);
}

} // namespace

QString PdfDataSource::formatted(double celsius) const
{
    // Measured values pass through here with the range limits; the parameter table uses
    // temperatureText, which gets no range.
    return formatTemperatureText(celsius, m_tempUnit, m_rangeLow, m_rangeHigh);
}

// Row numbers must match infoFieldValue, or names and values drift apart. A row outside 0 to 9
// gives an empty text in both.
QString PdfDataSource::infoFieldName(int row) const
{
    switch (row) {
    case 0:
        return translated(QT_TRANSLATE_NOOP("PdfDataSource", "设备型号"));
    case 1:
        return translated(QT_TRANSLATE_NOOP("PdfDataSource", "序列号"));
    case 2:
        return translated(QT_TRANSLATE_NOOP("PdfDataSource", "红外分辨率"));
    case 3:
        return translated(QT_TRANSLATE_NOOP("PdfDataSource", "图像大小"));
    case 4:
        return translated(QT_TRANSLATE_NOOP("PdfDataSource", "拍摄时间"));
    case 5:
        return translated(QT_TRANSLATE_NOOP("PdfDataSource", "报告时间"));
    case 6:
        return translated(QT_TRANSLATE_NOOP("PdfDataSource", "最高温"));
    case 7:
        return translated(QT_TRANSLATE_NOOP("PdfDataSource", "最低温"));
    case 8:
        return translated(QT_TRANSLATE_NOOP("PdfDataSource", "平均温"));
    case 9:
        return translated(QT_TRANSLATE_NOOP("PdfDataSource", "发射率"));
    default:
        return QString();
    }
}

QString PdfDataSource::infoFieldValue(int row) const
{
    switch (row) {
    case 0:
        return m_deviceModel;
    case 1:
        return m_serialNumber;
    case 2:
        return m_irResolution;
    case 3:
        return m_imageSize;
    case 4:
        return m_shootingTime;
    case 5:
        return m_reportTime;
    case 6:
        return formatted(m_maxTemp);
    case 7:
        return formatted(m_minTemp);
    case 8:
        return formatted(m_avgTemp);
    case 9:
        return QString::number(m_emissivity, 'f', 2);
    default:
        return QString();
    }
}

// Paired by row number with paramFieldValue; a row outside 0 to 6 gives an empty text in both.
QString PdfDataSource::paramFieldName(int row) const
{
    switch (row) {
    case 0:
        return translated(QT_TRANSLATE_NOOP("PdfDataSource", "发射率"));
    case 1:
        return translated(QT_TRANSLATE_NOOP("PdfDataSource", "反射温度"));
    case 2:
        return translated(QT_TRANSLATE_NOOP("PdfDataSource", "环境温度"));
    case 3:
        return translated(QT_TRANSLATE_NOOP("PdfDataSource", "相对湿度"));
    case 4:
        return translated(QT_TRANSLATE_NOOP("PdfDataSource", "目标距离"));
    case 5:
        return translated(QT_TRANSLATE_NOOP("PdfDataSource", "露点温度"));
    case 6:
        return translated(QT_TRANSLATE_NOOP("PdfDataSource", "大气透过率"));
    default:
        return QString();
    }
}

QString PdfDataSource::paramFieldValue(int row) const
{
    switch (row) {
    case 0:
        return QString::number(m_emissivity, 'f', 2);
    case 1:
        return temperatureText(m_reflectedTemp, m_tempUnit);
    case 2:
        return temperatureText(m_ambientTemp, m_tempUnit);
    case 3:
        return QString::number(m_humidity, 'f', 1) + QStringLiteral("%RH");
    case 4:
        return distanceText(m_distance, m_distanceUnit);
    case 5:
        return temperatureText(m_dewPointTemp, m_tempUnit);
    case 6:
        return QString::number(m_transmittance, 'f', 2);
    default:
        return QString();
    }
}

SendTempToolResult PdfDataSource::toolResult(const QString &name) const
{
    // An unknown name yields a default-constructed result, so the tables still print a row for a
    // tool without one.
    return m_toolResults.value(name, SendTempToolResult());
}

QList<PdfStatRow> PdfDataSource::toolTableRows(const QSet<QString> &include, const QSet<QString> &exclude) const
{
    QList<PdfStatRow> rows;
    // The whole picture comes first; the tools follow in the order of m_toolNames.
    if (selected(kWholeImageName, include, exclude))
        rows.append({ translated(QT_TRANSLATE_NOOP("PdfDataSource", "全图")), formatted(m_maxTemp),
                      formatted(m_minTemp), formatted(m_avgTemp) });
    for (const QString &name : m_toolNames) {
        if (!selected(name, include, exclude))
            continue;
        const SendTempToolResult result = toolResult(name);
        rows.append({ name, formatted(result.max), formatted(result.min), formatted(result.avg) });
    }
    return rows;
}

QList<PdfStatRow> PdfDataSource::diffTableRows(const QSet<QString> &include, const QSet<QString> &exclude) const
{
    QList<PdfStatRow> rows;
    for (const QString &entry : m_diffNames) {
        if (!selected(entry, include, exclude))
            continue;
        // An entry reads as two tool names around the separator. Empty parts are kept, so a
        // missing name still counts and is looked up as an unknown tool, while an entry with no
        // separator or with two of them is skipped.
        const QStringList parts = entry.split(kDiffSeparator, Qt::KeepEmptyParts);
        if (parts.size() != 2)
            continue;
        const SendTempToolResult a = toolResult(parts.at(0));
        const SendTempToolResult b = toolResult(parts.at(1));
        // The unit is applied to the pair, not to a finished difference: 30 and 20 °C lie 18 °F
        // apart, whereas converting 10 °C as a temperature would give 50 °F.
        const auto difference = [this](float first, float second) {
            return unitTemperatureText(tempUnitDifference(first, second, m_tempUnit), m_tempUnit);
        };
        rows.append({ entry, difference(a.max, b.max), difference(a.min, b.min), difference(a.avg, b.avg) });
    }
    return rows;
}

// An unknown tool gives an empty record; a tool without extremes gives its texts but no bins, so
// callers must expect empty keys and values.
PdfHistogramData PdfDataSource::histogramData(const QString &toolName) const
{
    PdfHistogramData data;
    const auto found = m_toolResults.constFind(toolName);
    if (found == m_toolResults.constEnd())
        return data;
    const SendTempToolResult &result = found.value();
    data.minText = formatted(result.min);
    data.maxText = formatted(result.max);
    data.avgText = formatted(result.avg);
    data.toolName = toolName;
    const float range = result.max - result.min;
    // A tool without measured extremes has no bins to lay out.
    if (isNoTemperature(result.max) || isNoTemperature(result.min) || !std::isfinite(range))
        return data;

    // Below 0.08 an eighth of the range is under one hundredth, so the width is fixed at 0.01 and
    // the bins are laid around the middle. For 20.00 to 20.04 the centres run from 19.98 to 20.06.
    const bool narrow = range < 0.08f;
    // Whole hundredths; ceil already gives the integer part, so no huge span reaches an int.
    const float width = narrow ? 0.01f : std::ceil(range * 0.125f * 100.0f) / 100.0f;
    const float middle = result.min + range * 0.5f;
    float lower[kHistogramBins];
    float upper[kHistogramBins];
    for (int i = 0; i < kHistogramBins; ++i) {
        // In the normal case the first bin is centred on the minimum and the ninth reaches at
        // least the maximum, as the width is rounded up. For 20 to 28.5, 8.5 / 8 = 1.0625 becomes
        // 1.07, and the centres run from 20 to 28.56.
        const float centre = narrow ? float(i - 4) * width + middle : result.min + float(i) * width;
        lower[i] = centre - width / 2.0f;
        upper[i] = centre + width / 2.0f;
        // Gives five labels, for keys 1, 3, 5, 7 and 9. Only the label is converted; the bin edges
        // stay in Celsius like the samples they are compared with.
        if (i % 2 == 0)
            data.tickLabels.append(QString::number(celsiusToTempUnit(centre, m_tempUnit), 'f', 2));
    }

    int counts[kHistogramBins] = {};
    for (const STempDataStruct &sample : result.tempDatas) {
        for (int i = 0; i < kHistogramBins; ++i) {
            // The lower edge belongs to the bin and the upper edge to the next one, so a value on
            // a border goes up.
            if (lower[i] <= sample.temp && sample.temp < upper[i])
                ++counts[i];
        }
    }
    const int samples = result.tempDatas.size();
    for (int i = 0; i < kHistogramBins; ++i) {
        data.keys.append(i + 1);
        // Three of 12 samples give 25.0. The divisor is the full sample count, including samples
        // that fell in no bin; without samples each value is 0.
        const double value = samples > 0 ? counts[i] * 100.0 / samples : 0.0;
        data.values.append(value);
        data.maxValue = std::max(data.maxValue, value);
    }
    return data;
}

PdfLineChartData PdfDataSource::lineChartData(const QString &toolName) const
{
    PdfLineChartData data;
    const auto found = m_toolResults.constFind(toolName);
    if (found == m_toolResults.constEnd())
        return data;
    const SendTempToolResult &result = found.value();
    data.keys.reserve(result.tempDatas.size());
    data.values.reserve(result.tempDatas.size());
    for (int i = 0; i < result.tempDatas.size(); ++i) {
        data.keys.append(i);
        data.values.append(celsiusToTempUnit(result.tempDatas.at(i).temp, m_tempUnit));
    }
    data.unitText = tempUnitSymbol(m_tempUnit);
    // Without extremes the points and the unit are still returned, and both axis limits stay 0.
    if (isNoTemperature(result.min) || isNoTemperature(result.max))
        return data;
    // The margin of 0.2 is added in Celsius before the conversion: a minimum of 20 °C gives 19.8
    // °C, or 67.64 °F. It also keeps the axis from collapsing when all points are equal.
    data.yLower = celsiusToTempUnit(double(result.min) - 0.2, m_tempUnit);
    data.yUpper = celsiusToTempUnit(double(result.max) + 0.2, m_tempUnit);
    return data;
}

void PdfDataSource::setDeviceType(int type)
{
    m_deviceType = type;
    m_displaySize = ::displaySize(type);
    m_irSize = ::irSize(type);
    // The centre mark sits at half the display size: 640 x 512 gives (320, 256).
    m_centerPos = QPoint(m_displaySize.width() / 2, m_displaySize.height() / 2);
}

void PdfDataSource::setToolNames(const QStringList &names)
{
    m_toolNames = names;
    // Rebuilt from scratch, so a second call does not double the names. The order of the full list
    // is kept.
    m_lineToolNames.clear();
    for (const QString &name : names) {
        if (name.startsWith(QLatin1Char('L')))
            m_lineToolNames.append(name);
    }
}

void PdfDataSource::setUnits(int tempUnit, int distanceUnit)
{
    m_tempUnit = tempUnit;
    m_distanceUnit = distanceUnit;
}

// Pictures: display modes, marks, tools and the colour bar ---------------------------------------

QImage PdfDataSource::scaledInfrared(QImage::Format format) const
{
    if (m_irImage.isNull())
        return QImage();
    const QImage infrared = m_irImage.image();
    const QImage scaled = m_displaySize.isEmpty()
        ? infrared
        : infrared.scaled(m_displaySize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return scaled.convertToFormat(format);
}

QImage PdfDataSource::ensureAligned(const QImage &scaledInfrared)
{
    // Runs the alignment once. If either picture is missing the result stays null and the next
    // call tries again.
    if (m_alignedVisibleImage.isNull() && !m_visibleImage.isNull() && !scaledInfrared.isNull()) {
        m_alignedVisibleImage
            = ImgAlgorithmObj::instance().imagePip(m_alignRect, m_alignLeft, m_alignTop, scaledInfrared,
                                                   m_visibleImage.image().convertToFormat(QImage::Format_RGB888));
    }
    return m_alignedVisibleImage;
}

QImage PdfDataSource::modeImage(int mode)
{
    // The remaining modes return the infrared picture at its stored size, not scaled to the
    // display.
    if (mode != PdfModeFusion && mode != PdfModeVexo && mode != PdfModePip)
        return m_irImage.image();
    const QImage infrared = scaledInfrared(QImage::Format_RGB888);
    if (mode == PdfModeVexo) {
        const QImage visible = m_visibleImage.image().convertToFormat(QImage::Format_RGB888);
        const QImage fused
            = ImgAlgorithmObj::instance().imageFusion(m_alignRect, m_alignLeft, m_alignTop, infrared, visible);
        // A failed fusion falls back to the plain infrared picture, as a missing aligned picture
        // does below.
        return fused.isNull() ? m_irImage.image() : fused;
    }
    // The kept picture need not be RGB888, but blendInto steps through three bytes per pixel.
    // Converting a null picture gives null again, so the check can follow.
    const QImage aligned = ensureAligned(infrared).convertToFormat(QImage::Format_RGB888);
    if (aligned.isNull())
        return m_irImage.image();
    // The percentage is the infrared share: 30 mixes 30 % infrared with 70 % visible over the
    // whole picture. In the last case the mix is limited to m_pipRect, and outside it the visible
    // picture stays unchanged.
    if (mode == PdfModeFusion)
        return blendInto(aligned, infrared, wholeWindow(aligned), m_mixTransparency / 100.0);
    return blendInto(aligned, infrared, m_pipRect, m_pipTransparency / 100.0);
}

PackedImage PdfDataSource::transformedVisibleImage(const QTransform &transform, VisibleKind kind)
{
    if (m_visibleImage.isNull())
        return PackedImage();
    if (kind == VisibleKind::AsTaken)
        return transform.isIdentity() ? m_visibleImage : PackedImage(m_visibleImage.image().transformed(transform));
    // Checked here as well, so the infrared picture is not scaled when the aligned one already
    // exists.
    if (m_alignedVisibleImage.isNull())
        ensureAligned(scaledInfrared(m_irImage.format()));
    return PackedImage(m_alignedVisibleImage.transformed(transform));
}

// Painting comes before the turn, so positions stay in the coordinates they were measured in; the
// label helpers get the transform and its code along with the unturned display size.
QImage PdfDataSource::irImageWithTools(const QTransform &transform, const PdfOverlayFlags &flags, int mode)
{
    const int code = transformToOrientationCode(transform);
    QImage picture = modeImage(mode);
    if (picture.isNull())
        return picture;
    const int displayWidth = m_displaySize.width();
    const int displayHeight = m_displaySize.height();
    // These two modes use the stored infrared picture, which super resolution makes twice the
    // display size. The painter scale then puts a point at (100, 50) on pixel (200, 100); blended
    // pictures already have display size.
    const bool doubled = m_superResolution && (mode == PdfModeThermal || mode == PdfModeInfraredOnly);
    const ImageScale scale = doubled ? ImageScale::Enlarged2x : ImageScale::Original;

    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    if (doubled)
        painter.scale(2, 2);

    const auto mark = [&](bool shown, const QPoint &pos, int kind, float value) {
        if (!shown)
            return;
        // drawPointMarker takes y before x. The kinds passed are 0 for centre, 1 for maximum and 2
        // for minimum.
        const QRectF box = drawPointMarker(painter, pos.y(), pos.x(), kind);
        drawToolLabel(painter, box, code, formatted(value), transform, displayWidth, displayHeight, scale);
    };
    mark(flags.maxMark, m_maxPos, 1, m_maxTemp);
    mark(flags.minMark, m_minPos, 2, m_minTemp);
    mark(flags.centerMark, m_centerPos, 0, m_centerTemp);

    if (flags.tools) {
        const QPoint noPosition(-1, -1);
        for (const SendTempToolInfo &tool : qAsConst(m_toolInfos)) {
            // An outline's points come from m_outlinePolygons by tool index; its own polygon
            // supplies just the bounding rectangle.
            if (tool.toolType == ToolOutline) {
                drawOutlineTool(painter, tool.toolType, tool.toolIndex, m_outlinePolygons.value(tool.toolIndex),
                                tool.polygon.boundingRect(), code, transform, displayWidth, displayHeight, scale);
            } else {
                drawToolShape(painter, tool.toolType, tool.toolIndex, tool.polygon, code, transform, displayWidth,
                              displayHeight, scale);
            }
            // The shape is drawn by now, so a tool without a result appears without temperatures.
            const auto found = m_toolResults.constFind(toolNamePrefix(tool.toolType, tool.toolIndex));
            if (found == m_toolResults.constEnd())
                continue;
            const SendTempToolResult &result = found.value();
            // A point has one value, so a single label is enough, and its dot is hidden because
            // the shape already marks the place.
            if (tool.toolType == ToolPoint) {
                drawPointToolLabel(painter, result.maxPos.x(), result.maxPos.y(), code, ExtremeKind::Maximum,
                                   formatted(result.max), transform, displayWidth, displayHeight, PointDot::Hidden,
                                   scale);
                continue;
            }
            // The position (-1, -1) stands for no extreme, and that label is left out.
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
    // The painter has to let go of the picture before the next line replaces it.
    painter.end();
    picture = picture.transformed(transform, Qt::FastTransformation);
    if (!flags.colorBar)
        return picture;

    // Filled after the turn, so the bar stays upright and is sized to the final picture: 640 x 512
    // turned by 90 degrees counts as 512 x 640.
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
    bar.imageWidth = picture.width();
    bar.imageHeight = picture.height();
    bar.unit = m_tempUnit;
    bar.rangeLow = m_rangeLow;
    bar.rangeHigh = m_rangeHigh;
    bar.barBottomTemp = m_barLow;
    bar.barTopTemp = m_barHigh;

    // The extra width comes from textBlockSize, so bar must be complete by here. The picture keeps
    // the left part, and the format has alpha so the added strip can start transparent.
    QImage canvas(picture.width() + textBlockSize(bar), picture.height(), QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter barPainter(&canvas);
    barPainter.drawImage(0, 0, picture);
    drawImageWatermark(m_paletteStrip, barPainter, bar, ColorBarPlacement::BesideImage);
    // Ended by hand, because the painter would otherwise still be active on the canvas when it is
    // returned.
    barPainter.end();
    return canvas;
}
