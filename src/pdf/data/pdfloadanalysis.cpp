// Analysis-document layout of family A and camera-block layout of family S.

#include "base/devicefamily.h"
#include "base/dewpoint.h"
#include "base/units.h"
#include "colorpalette/paletterenderparam.h"
#include "colorpalette/palettestrips.h"
#include "filemodel/familysblock.h"
#include "filemodel/fileprobe.h"
#include "pdf/data/pdfdatalog.h"
#include "pdf/data/pdfdatasource.h"
#include "pdf/data/pdfloadfamilies.h"
#include "pdf/data/pdfloadsteps.h"
#include "records/imganalysisjson.h"
#include "records/leanjsondocument.h"
#include "tempcalc/qvokeatempcalculautil.h"
#include "tempcalc/toolstats.h"

#include <QDateTime>
#include <QFile>
#include <QtEndian>

#include <cmath>

namespace pdfload {

namespace {

constexpr int kCustomStripWidth = 40;
// Fixed ends of the colour bar. They go into the render parameters and into the source as one
// pair, so a picture and its bar share the scale whatever the frame's own extremes are.
constexpr double kAnalysisBarHigh = 650.0;
constexpr double kAnalysisBarLow = -40.0;

// Texts and parameters both layouts share (steps 3 of both paths).
void loadCommonTexts(LoadState &state, const ImgAnalysisJson &json)
{
    PdfDataSource &source = state.source;
    source.setEmissivity(json.tempParam().ems());
    source.setIrResolution(irSizeText(state.devType, QSize(state.width, state.height)));
    source.setShootingTime(photoTimeText(json.photoTime()));
    source.setReportTime(currentReportTime());
    source.setRemark(json.remarks());
    source.setTransform(json.transform());
    source.setSuperResolution(false);
    double low = 0;
    double high = 0;
    measureRangeLimits(state.devType, json.tempMeasureType(), low, high);
    source.setRangeLow(low);
    source.setRangeHigh(high);
}

// Tool entries from tempInfos with points as stored; kinds without points take no counter.
void buildTools(LoadState &state, const ImgAnalysisJson &json)
{
    for (const TempMeasuringToolJson &tool : json.tempInfos()) {
        const QPolygonF stored = tool.toolRect();
        // Stays empty for a point tool without coordinates. The tool is added all the same, so the
        // list keeps the document's order and length.
        QPolygonF points;
        auto counter = LoadState::Counter::Counted;
        switch (tool.toolType()) {
        case ToolPoint:
            if (!stored.isEmpty())
                points << stored.first();
            break;
        case ToolLine:
        case ToolRect:
        case ToolCircle:
            points = stored;
            break;
        default:
            counter = LoadState::Counter::NotCounted;
            break;
        }
        state.addTool(tool.toolType(), tool.toolIndex(), points, counter);
    }
}

// Render parameters, colour-bar scale and strip of both layouts (step 7 of family A).
void renderAnalysisGray(LoadState &state, const ImgAnalysisJson &json, std::vector<uchar> &gray)
{
    PdfDataSource &source = state.source;
    const IsoInfoJson iso = json.isoInfo();
    PaletteRenderParam param;
    param.paletteId = iso.colorPaletteId();
    param.isothermMode = iso.isothermMode();
    param.flipPalette = iso.isFlipColorPalette();
    // The document stores the bounds in this crossed order.
    param.seekHigh = iso.downIsothermalValue();
    param.seekLow = iso.upIsothermalValue();
    // Read back from the source, so the temperature step has to store the frame extremes before
    // this runs. When that step was skipped, the values are those of the fresh source.
    param.maxTemp = source.frameMaxTemp();
    param.minTemp = source.frameMinTemp();
    param.spareTempA = kAnalysisBarHigh;
    param.spareTempB = kAnalysisBarLow;
    source.setBarHigh(kAnalysisBarHigh);
    source.setBarLow(kAnalysisBarLow);

    QImage strip;
    if (param.paletteId < PaletteFirstCustom) {
        strip = colorPaletteImage(colorPaletteImageCache(), param.paletteId);
        source.setPaletteStrip(QImage());
    } else {
        // Stands in when no stored palette carries the wanted id. The loop has no break, so of two
        // palettes with the same id the later one wins.
        strip = colorPaletteImage(colorPaletteImageCache(), PaletteRedHot);
        for (const ColorPaletteUnit &palette : iso.customColorPaletteData()) {
            if (palette.colorIndex() == param.paletteId)
                strip = customPaletteStrip(palette, kCustomStripWidth);
        }
        source.setPaletteStrip(strip);
    }
    const ImageParameterJson adjust = json.imgParam();
    renderGray(source, gray, state.width, state.height, adjust.brightness(), adjust.contrast(), param, strip);
}

// The decoded gray picture of n bytes, or an empty buffer when it is missing or short.
std::vector<uchar> grayBuffer(const QByteArray &bytes, int pixels)
{
    // A missing picture passes silently; a short one is logged. With 12 pixels, 14 bytes keep the
    // first 12, while 11 bytes give an empty buffer and the caller skips rendering.
    if (bytes.isEmpty())
        return {};
    if (pixels == 0 || bytes.size() < pixels) {
        qCWarning(lcPdfData) << "gray picture of" << bytes.size() << "bytes is shorter than" << pixels;
        return {};
    }
    const uchar *data = reinterpret_cast<const uchar *>(bytes.constData());
    return std::vector<uchar>(data, data + pixels);
}

void storeFrameExtremes(PdfDataSource &source, const FrameStats &stats)
{
    source.setFrameMaxTemp(stats.absMax);
    source.setFrameMinTemp(stats.absMin);
}

// A (-1, -1) position stays; any other is scaled and rounded.
QPoint scaledRounded(const QPoint &pos, float scale)
{
    // (-1, -1) marks a missing position. Scaled by 2 it would become (-2, -2) and no longer be
    // recognised. An ordinary 13 at scale 2.5 gives 32.5 and rounds to 33.
    if (pos == QPoint(-1, -1))
        return pos;
    return QPoint(qRound(pos.x() * scale), qRound(pos.y() * scale));
}

} // namespace

// Tools and shield mask feed the statistics, and the statistics set the extremes the renderer
// needs, so the order must hold. Raw frame, gray picture and visible picture are separate texts: a
// missing or short one skips its own step.
void loadAnalysisDocument(LoadState &state, const LeanJsonDocument &document)
{
    ImgAnalysisJson json;
    json.readJson(document.object(), true);
    const ImgTempParameterJson t = json.tempParam();
    PdfDataSource &source = state.source;
    source.setReflectedTemp(t.reflexTemp());
    source.setHumidity(t.humidity());
    source.setDistance(t.targetDistance());
    source.setAmbientTemp(t.ambientTemp());
    source.setAirTemp(t.airTemp());
    source.setDewPointTemp(dewPoint(float(t.ambientTemp()), float(t.humidity())));
    source.setTransmittance(t.airTransmit());
    loadCommonTexts(state, json);

    buildTools(state, json);
    QVector<QPolygonF> shields;
    // The polygon is kept as drawn, but the mask takes its bounding rectangle, so a slanted shield
    // excludes more pixels than it covers. Coordinates go in unscaled, as sensor pixels.
    for (const QPolygonF &shield : json.shields()) {
        shields.append(shield);
        state.maskRect(shield.boundingRect());
    }
    source.setShields(shields);
    source.setDoodles(json.graffitis());
    source.setDiffNames(json.diffs());

    QvoKeATempCalculaUtil engine;
    engine.initFromPhotoParameters(t);
    const QByteArray raw = decodeBase64(document.text({ QLatin1String("irTempData") }));
    const int n = state.pixels;
    // qint64 keeps the doubled pixel count from overflowing int. Extra bytes are accepted and
    // ignored, since the frame is read from the start of the buffer.
    if (!raw.isEmpty() && (n == 0 || raw.size() < 2 * qint64(n))) {
        qCWarning(lcPdfData) << "raw frame of" << raw.size() << "bytes is shorter than" << 2 * qint64(n);
    } else if (!raw.isEmpty()) {
        std::vector<uint16_t> counts(static_cast<std::size_t>(n));
        const uchar *bytes = reinterpret_cast<const uchar *>(raw.constData());
        for (int i = 0; i < n; ++i)
            counts[std::size_t(i)] = qFromLittleEndian<quint16>(bytes + 2 * i);
        std::vector<float> temps(static_cast<std::size_t>(n));
        engine.calculate(counts.data(), state.width, state.height, temps.data());
        QVector<SendTempToolResult> results;
        const FrameStats stats = computeToolStats(temps.data(), state.shieldMask.data(), state.width, state.height,
                                                  state.tools, centerSpotPixelCount(state.devType), results);
        storeFrameExtremes(source, stats);
        state.storeStatistics(stats, results, state.tools);
    }

    std::vector<uchar> gray = grayBuffer(decodeBase64(document.text({ QLatin1String("irImgData") })), n);
    if (!gray.empty())
        renderAnalysisGray(state, json, gray);

    const QByteArray jpeg = decodeBase64(document.text({ QLatin1String("vImgData") }));
    if (!jpeg.isEmpty())
        source.setVisibleImage(decodeJpeg(jpeg));
}

// The block stores finished temperatures, so no conversion engine is involved. Tools and shields
// are in display pixels and the frame in sensor pixels, hence the scaling down before the
// statistics and up after them. Without a valid block nothing is loaded, not even the texts of an
// existing document.
void loadCameraBlock(LoadState &state, const QString &filePath, const QJsonObject &document)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return;
    if (file.size() < FamilySBlock::kSize) {
        qCWarning(lcPdfData) << "family S file of" << file.size() << "bytes holds no camera block";
        return;
    }
    file.seek(file.size() - FamilySBlock::kSize);
    const QByteArray blockBytes = file.read(FamilySBlock::kSize);
    file.close();
    const FamilySBlock block(blockBytes);
    if (!block.isValid())
        return;

    ImgAnalysisJson json;
    // Without a document, the few values the block has are put into the same record, so the steps
    // below need no second path. Fields not set here keep the record's defaults.
    if (document.isEmpty()) {
        json.setEms(block.emissivity());
        json.setColorPaletteId(fromFamilySPaletteCode(block.paletteCode()));
        json.setImgModel(0);
        // Written in the form photoTimeText parses back. A capture time of 0 becomes
        // 19700101000000 and appears in the report as 1970/01/01 00:00:00; it is formatted as UTC
        // and not shifted to local time.
        json.setPhotoTime(
            QDateTime::fromMSecsSinceEpoch(block.captureTimeMs(), Qt::UTC).toString(QStringLiteral("yyyyMMddhhmmss")));
    } else {
        json.readJson(document, true);
    }
    PdfDataSource &source = state.source;
    loadCommonTexts(state, json);

    const int sensorWidth = state.width;
    // Display pixels for one sensor pixel, taken from the widths and used on both axes. A display
    // width of 640 over a sensor width of 256 gives 2.5, so a stored x of 100 falls on sensor
    // column 40.
    const float scale = sensorWidth > 0 ? float(source.displaySize().width()) / float(sensorWidth) : 1.0f;
    buildTools(state, json);
    // A copy, because state.tools must keep the display coordinates that are handed to
    // storeStatistics. Order and length stay equal, so both lists describe the same tools.
    QVector<SendTempToolInfo> sensorTools = state.tools;
    for (SendTempToolInfo &tool : sensorTools) {
        for (QPointF &point : tool.polygon)
            point = QPointF(std::round(point.x() / scale), std::round(point.y() / scale));
    }
    QVector<QPolygonF> shields;
    for (const QPolygonF &shield : json.shields()) {
        shields.append(shield);
        const QRectF r = shield.boundingRect();
        state.maskRect(QRectF(std::round(r.x() / scale), std::round(r.y() / scale), std::round(r.width() / scale),
                              std::round(r.height() / scale)));
    }
    source.setShields(shields);
    source.setDoodles(json.graffitis());
    source.setDiffNames(json.diffs());

    const int n = state.pixels;
    const char *bytes = blockBytes.constData();
    // Temperatures take 4 bytes a pixel and may not reach into the gray picture, which takes 1
    // byte a pixel and may not reach into the capture time. A larger sensor size would read the
    // neighbouring field as pixels.
    const bool tempsFit = n > 0 && FamilySBlock::kTemperaturesOffset + 4 * qint64(n) <= FamilySBlock::kIrPictureOffset;
    const bool grayFits = n > 0 && FamilySBlock::kIrPictureOffset + qint64(n) <= FamilySBlock::kCaptureTimeOffset;
    if (tempsFit) {
        std::vector<float> temps(static_cast<std::size_t>(n));
        const uchar *from = reinterpret_cast<const uchar *>(bytes + FamilySBlock::kTemperaturesOffset);
        for (int i = 0; i < n; ++i)
            temps[std::size_t(i)] = qFromLittleEndian<float>(from + 4 * i);
        QVector<SendTempToolResult> results;
        const FrameStats stats = computeToolStats(temps.data(), state.shieldMask.data(), state.width, state.height,
                                                  sensorTools, centerSpotPixelCount(state.devType), results);
        for (SendTempToolResult &result : results) {
            result.maxPos = scaledRounded(result.maxPos, scale);
            result.minPos = scaledRounded(result.minPos, scale);
        }
        // Frame positions are cut off rather than rounded: sensor column 13 at scale 2.5 is 32
        // here but 33 for a tool result. The temperatures are copied unscaled.
        FrameStats shown = stats;
        shown.maxPos = QPoint(int(stats.maxPos.x() * scale), int(stats.maxPos.y() * scale));
        shown.minPos = QPoint(int(stats.minPos.x() * scale), int(stats.minPos.y() * scale));
        storeFrameExtremes(source, stats);
        state.storeStatistics(shown, results, state.tools);
    } else {
        qCWarning(lcPdfData) << "camera block holds no temperatures for" << n << "pixels";
    }

    if (!grayFits)
        return;
    std::vector<uchar> gray(bytes + FamilySBlock::kIrPictureOffset, bytes + FamilySBlock::kIrPictureOffset + n);
    renderAnalysisGray(state, json, gray);
    // Brings the picture to the display pixels that tools and shields use. KeepAspectRatio can
    // leave one side shorter than the display size.
    if (!source.displaySize().isEmpty() && !source.irImage().isNull())
        source.setIrImage(source.irImage().scaled(source.displaySize(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

} // namespace pdfload
