/*
 * Measures a recording's first frame from its raw counts and packs the outcome for the preview
 * renderer. Families B and C share one path: a lens record fills the calibration, the counts
 * become first-stage temperatures, and a second step corrects them. Family A has its own engine,
 * whose output is used directly. Both paths end in a FirstFrame, which previewInputOf joins with
 * the source's picture data before the family's function adds palette, marks and limits. These
 * functions read source.raw without testing its length, so hasWholeFirstFrame has to be true
 * before they are called.
 */
#include "measurecore/ktrfirstframe.h"

#include "base/devicefamily.h"
#include "base/units.h"
#include "colorpalette/orientationcode.h"
#include "filemodel/tempblockwriter.h"
#include "records/imganalysisjson.h"
#include "records/measureparams.h"
#include "records/qvokgxsavektrjson.h"
#include "records/saveparamsetting.h"
#include "tempcalc/atmosphere.h"
#include "tempcalc/grayframe.h"
#include "tempcalc/qvokeatempcalculautil.h"
#include "tempcalc/tempcalibparams.h"
#include "tempcalc/toolstats.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Fixed ends for the renderer's spareTempA (high) and spareTempB (low); family B gets its pair
// from measureRange by measuring mode instead.
constexpr double kFamilyCBarHigh = 650.0;
constexpr double kFamilyCBarLow = -20.0;
constexpr double kFamilyABarHigh = 650.0;
constexpr double kFamilyABarLow = -40.0;

// The measurement values a record converts its frame with.
template<typename Record> MeasureParams recordMeasure(const Record &record)
{
    // Serves both QvoKgXSaveKtrJson and SaveParamSetting, which therefore have to keep the same
    // getter names.
    MeasureParams measure;
    measure.set(record.ems(), record.hum(), record.distance(), record.tempEnv(), record.reflexTemp(), record.tempAir(),
                float(record.airTrans()));
    return measure;
}

// Outcome of either measuring path. For families B and C, stats come from the first-stage values
// with a correction block and range from the corrected frame; for family A both come from the same
// statistics.
struct FirstFrame {
    FrameStats stats;
    FrameMaxMin range;
    QVector<SendTempToolInfo> tools;
    QMap<int, QList<QPolygonF>> outlines; // free outlines by tool index
    QVector<SendTempToolResult> results; // parallel to tools
};

// The tools that are measured (all but shields), with the outlines of free-outline tools.
void takeTools(FirstFrame &frame, const QList<TempToolSaveInfo> &tools)
{
    for (const TempToolSaveInfo &tool : tools) {
        // Shields act through the mask built from source.shields. Leaving them out here also keeps
        // them out of results, which the renderer matches to tools by position.
        if (tool.toolType == ToolShield)
            continue;
        SendTempToolInfo info;
        info.toolType = tool.toolType;
        info.toolIndex = tool.toolIndex;
        info.polygon = tool.polygon;
        info.ems = tool.ems;
        info.isContineMatrix = tool.znmbBools;
        frame.tools.append(info);
        // Keyed by tool index, so a second outline with the same index replaces the first.
        if (tool.toolType == ToolOutline)
            frame.outlines.insert(tool.toolIndex, tool.znmbList);
    }
}

// Shield mask from stored shield polygons: each bounding rectangle from int(left) to left + width
// and int(top) to top + height, far edges included, clipped to the frame.
std::vector<uchar> shieldMask(const QList<QPolygonF> &shields, int width, int height)
{
    // One byte per pixel, row by row; overlapping shields simply set the same byte again.
    std::vector<uchar> mask(std::size_t(width) * std::size_t(height), 0);
    for (const QPolygonF &shield : shields) {
        const QRectF rect = shield.boundingRect();
        // Bounded before any conversion: stored geometry may be anything, NaN included.
        if (!std::isfinite(rect.left()) || !std::isfinite(rect.top()) || !std::isfinite(rect.width())
            || !std::isfinite(rect.height()))
            continue;
        // left can become width and top height for a shield beyond the frame; the loops then do
        // not run, since right and bottom end at width − 1 and height − 1.
        const int left = int(qBound(0.0, rect.left(), double(width)));
        const int top = int(qBound(0.0, rect.top(), double(height)));
        // Kept as double so that the fraction decides the last column: left 10.6 and width 5 give
        // 15.6, hence columns 10 to 15. With left -3 and width 5 the far edge is 2, hence columns
        // 0 to 2.
        const double right = std::min(rect.left() + rect.width(), double(width - 1));
        const double bottom = std::min(rect.top() + rect.height(), double(height - 1));
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x)
                mask[std::size_t(y) * std::size_t(width) + std::size_t(x)] = 1;
    }
    return mask;
}

// Families B and C: counts (width × height LE values) through calib, corrected with record's values.
FirstFrame measureFirstFrame(TempCalibParams &calib, const char *counts, const MeasureParams &record,
                             const FirstFrameSource &source)
{
    const int devType = source.devType;
    const int width = source.width;
    const int height = source.height;
    const std::size_t pixels = std::size_t(width) * std::size_t(height);
    std::vector<float> values(pixels);
    for (std::size_t i = 0; i < pixels; ++i)
        values[i] = readU16LE(counts + 2 * i);
    std::vector<float> firstStage(pixels);
    std::vector<float> corrected(pixels);
    // Emissivity is not among the arguments here; it enters with the correction in the next call.
    // Both stages are kept, because the statistics below start from the first one.
    grayFrameToTemps(calib, values.data(), width, height, firstStage.data(), devType, record.reflexTemp, record.tempEnv,
                     record.tempAir, record.hum, record.distance, record.airTrans);
    correctFrameTemps(calib, width, height, firstStage.data(), corrected.data(), devType, record.ems, record.reflexTemp,
                      record.tempAir, record.hum, record.tempEnv);

    FirstFrame frame;
    takeTools(frame, source.tools);
    // The statistics get the correction as a block instead of the corrected frame: that frame has
    // the record's emissivity worked in already, while the tools carry ems values of their own.
    const TempCorrectionBlock correction { devType, calibTransmittance(calib, record.tempEnv, record.hum, devType),
                                           record.ems, record.reflexTemp, record.tempAir };
    const std::vector<uchar> mask = shieldMask(source.shields, width, height);
    frame.stats = computeToolStatsCorrected(firstStage.data(), mask.data(), width, height, frame.tools, correction,
                                            centerSpotPixelCount(devType), frame.results);
    // Takes the whole frame without the mask, so shielded pixels count towards the range that
    // later scales the colours.
    frame.range = frameMaxMin(corrected.data(), width, height);
    return frame;
}

FirstFrame measureFamilyAFirstFrame(const ImgTempParameterJson &engineParams, const FirstFrameSource &source)
{
    const int devType = source.devType;
    const int width = source.width;
    const int height = source.height;
    QvoKeATempCalculaUtil calc;
    // The engine takes its measurement values from engineParams alone, so the caller has to put
    // them in beforehand, and this call has to come before calculate.
    calc.initFromPhotoParameters(engineParams);
    const std::size_t pixels = std::size_t(width) * std::size_t(height);
    std::vector<quint16> counts(pixels);
    for (std::size_t i = 0; i < pixels; ++i)
        counts[i] = readU16LE(source.raw.constData() + 2 * i);
    std::vector<float> temps(pixels);
    calc.calculate(counts.data(), width, height, temps.data());
    FirstFrame frame;
    takeTools(frame, source.tools);
    const std::vector<uchar> mask = shieldMask(source.shields, width, height);
    frame.stats = computeToolStats(temps.data(), mask.data(), width, height, frame.tools, centerSpotPixelCount(devType),
                                   frame.results);
    // No second pass over the frame is needed: absMax and absMin of the statistics serve as the
    // colour range.
    frame.range = { float(frame.stats.absMax), float(frame.stats.absMin) };
    return frame;
}

KtrPreviewInput previewInputOf(const FirstFrame &frame, const FirstFrameSource &source, const QTransform &transform)
{
    KtrPreviewInput preview;
    preview.width = source.width;
    preview.height = source.height;
    preview.y8 = source.y8;
    preview.palettes = source.palettes;
    preview.tempUnit = source.tempUnit;
    preview.frame = frame.stats;
    preview.range = frame.range;
    preview.tools = frame.tools;
    preview.outlinePolygons = frame.outlines;
    preview.results = frame.results;
    preview.shields = source.shields;
    preview.doodles = source.doodles;
    preview.transform = transform;
    // Derived from the same transform that is stored above, so the label code and the final turn
    // of the picture cannot disagree.
    preview.orientationCode = transformToOrientationCode(transform);
    return preview;
}

// Brightness, contrast, marks and isotherm of a family B or C parameter record.
template<typename Record> void takeRecordMarkers(KtrPreviewInput &preview, const Record &record)
{
    preview.brightness = record.brightNess();
    preview.contrast = record.contrast();
    preview.showMax = record.isShowMaxTemp();
    preview.showMin = record.isShowMinTemp();
    preview.showCenter = record.isShowCenterTemp();
    preview.showValue = record.isShowValueTemp();
    preview.render.isothermMode = record.isothermalType();
    preview.render.flipPalette = record.isFilpColor();
    // The names run crosswise: downTemp gives the high bound and upTemp the low one. Family A maps
    // its two isothermal values in the same way.
    preview.render.seekHigh = record.downTemp();
    preview.render.seekLow = record.upTemp();
}

qint64 frameBytes(const FirstFrameSource &source)
{
    // Widened before multiplying, so large stored dimensions do not overflow int; 640 × 512 gives
    // 655360 bytes.
    return 2 * qint64(source.width) * qint64(source.height);
}

} // namespace

bool hasWholeFirstFrame(const FirstFrameSource &source)
{
    // Only family C has a header in front of the counts, so its 640 × 512 frame needs 655360 + 8
    // bytes. Longer data is accepted and the rest ignored.
    const qint64 header = isFamilyC(source.devType) ? TempBlockWriter::kHeaderSize : 0;
    return source.width > 0 && source.height > 0 && source.raw.size() >= header + frameBytes(source);
}

KtrPreviewInput familyBFirstFramePreview(const QvoKgXSaveKtrJson &first, const QvoKgXSaveKtrJson &last, int paletteId,
                                         const FirstFrameSource &source)
{
    TempCalibParams calib;
    calib.fillFromAdjustParam(source.devType, first.lensInfo());
    // Calibration belongs to first and the measurement values to last; swapping the records would
    // measure with the wrong values.
    const FirstFrame frame = measureFirstFrame(calib, source.raw.constData(), recordMeasure(last), source);
    KtrPreviewInput preview = previewInputOf(frame, source, last.transform());
    takeRecordMarkers(preview, last);
    preview.render.paletteId = paletteId;
    // The low end is passed first, so spareTempB comes before spareTempA, matching the constants
    // of the other families.
    measureRange(source.devType, first.tempMode(), preview.render.spareTempB, preview.render.spareTempA);
    measureRangeLimits(source.devType, first.tempMode(), preview.labelLow, preview.labelHigh);
    return preview;
}

KtrPreviewInput familyCFirstFramePreview(const SaveParamSetting &params, double labelLow, double labelHigh,
                                         const QTransform &transform, const FirstFrameSource &source)
{
    TempCalibParams calib;
    calib.fillFromAdjustParam(source.devType, params.lensInfo());
    // The stored hundredths are signed.
    calib.setRealFpaTemp(float(qint16(readU16LE(source.raw.constData()))) / 100.0f);
    // Skips the header, so that pixel 0 is the first count and not the focal-plane temperature.
    const FirstFrame frame = measureFirstFrame(calib, source.raw.constData() + TempBlockWriter::kHeaderSize,
                                               recordMeasure(params), source);
    KtrPreviewInput preview = previewInputOf(frame, source, transform);
    takeRecordMarkers(preview, params);
    preview.render.paletteId = params.chooseColor();
    preview.render.spareTempA = kFamilyCBarHigh;
    preview.render.spareTempB = kFamilyCBarLow;
    preview.labelLow = labelLow;
    preview.labelHigh = labelHigh;
    return preview;
}

KtrPreviewInput familyAFirstFramePreview(ImgAnalysisJson &first, const ImgAnalysisJson &last,
                                         const FirstFrameSource &source)
{
    const ImgTempParameterJson params = last.tempParam();
    ImgTempParameterJson engine = first.tempParam();
    // Overlays last's measurement values on first's engine parameters; this has to happen before
    // the frame is measured.
    engine.init(float(params.ems()), float(params.humidity()), float(params.targetDistance()),
                float(params.ambientTemp()), float(params.reflexTemp()), float(params.airTemp()));
    const FirstFrame frame = measureFamilyAFirstFrame(engine, source);
    // Changes the caller's record, so first has to be saved after this call for the new
    // temperatures to be kept.
    first.setGMaxTemp(frame.stats.max);
    first.setGMinTemp(frame.stats.min);
    first.setGCenterTemp(frame.stats.centerMean);

    KtrPreviewInput preview = previewInputOf(frame, source, last.transform());
    const ImageParameterJson image = last.imgParam();
    const IsoInfoJson iso = last.isoInfo();
    preview.brightness = image.brightness();
    preview.contrast = image.contrast();
    preview.showMax = image.showHighTempTrack();
    preview.showMin = image.showLowTempTrack();
    preview.showCenter = image.showCenterTempTrack();
    preview.showValue = image.showTrackValue();
    preview.render.paletteId = iso.colorPaletteId();
    preview.render.isothermMode = iso.isothermMode();
    preview.render.flipPalette = iso.isFlipColorPalette();
    preview.render.seekHigh = iso.downIsothermalValue();
    preview.render.seekLow = iso.upIsothermalValue();
    preview.render.spareTempA = kFamilyABarHigh;
    preview.render.spareTempB = kFamilyABarLow;
    measureRangeLimits(source.devType, first.tempMeasureType(), preview.labelLow, preview.labelHigh);
    preview.outlinesAsShapes = true;
    return preview;
}

QImage renderOrientedPreview(const KtrPreviewInput &preview)
{
    // Turned only after drawing, since markers and tools are placed in unturned frame coordinates.
    // The fast transformation does not smooth, so quarter turns and mirrorings keep the pixel
    // values.
    return renderKtrPreview(preview).transformed(preview.transform, Qt::FastTransformation);
}
