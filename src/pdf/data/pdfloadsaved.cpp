// Saved-image layout of families B and C.

#include "base/devicefamily.h"
#include "base/dewpoint.h"
#include "colorpalette/imgalgorithmobj.h"
#include "colorpalette/paletterenderparam.h"
#include "colorpalette/palettestrips.h"
#include "colorpalette/superresolutionobj.h"
#include "colorpalette/yuvconvert.h"
#include "filemodel/photocontainer.h"
#include "pdf/data/pdfdatalog.h"
#include "pdf/data/pdfdatasource.h"
#include "pdf/data/pdfloadfamilies.h"
#include "pdf/data/pdfloadsteps.h"
#include "records/saveimgjson.h"
#include "tempcalc/atmosphere.h"
#include "tempcalc/grayframe.h"
#include "tempcalc/tempcalibparams.h"
#include "tempcalc/toolstats.h"

#include <QDateTime>
#include <QtEndian>

#include <cmath>

namespace pdfload {

namespace {

// Two stored values share the thermal mode, and a value outside 0 to 4, negative ones included,
// falls back to the plain infrared mode.
int mappedImageMode(int stored)
{
    switch (stored) {
    case 0:
    case 1:
        return PdfModeThermal;
    case 2:
        return PdfModeFusion;
    case 3:
        return PdfModeVexo;
    case 4:
        return PdfModePip;
    default:
        return PdfModeInfraredOnly;
    }
}

void buildTools(LoadState &state, const SaveImgData &image, float globalEms)
{
    for (const SaveTempToolData &tool : image.tempTools()) {
        QPolygonF points;
        auto counter = LoadState::Counter::Counted;
        switch (tool.nType()) {
        case ToolPoint:
            points << tool.point();
            break;
        case ToolLine:
            points << tool.line().p1() << tool.line().p2();
            break;
        case ToolRect:
            points << tool.rect().topLeft() << tool.rect().bottomRight();
            break;
        case ToolCircle:
            points << tool.oval().topLeft() << tool.oval().bottomRight();
            break;
        case ToolOutline:
            // For an outline the points are just the enclosing rectangle; the shape itself follows
            // below as a matrix in the tool entry and as polygons in the source.
            points << tool.edge().rect().topLeft() << tool.edge().rect().bottomRight();
            break;
        default:
            counter = LoadState::Counter::NotCounted;
            break;
        }
        // The reference points into state.tools and is good until the next addTool, whose append
        // may move the elements.
        SendTempToolInfo &entry = state.addTool(tool.nType(), tool.toolIndex(), points, counter);
        // NaN marks a tool without its own emissivity, which then takes the photo's. It has to be
        // tested with isnan, as NaN compares unequal even to itself.
        entry.ems = std::isnan(tool.ems()) ? globalEms : float(tool.ems());
        if (tool.nType() == ToolOutline) {
            entry.isContineMatrix = tool.edge().boolArray();
            // Uses the index of the entry, since addTool replaces a stored -1 by a counted one.
            state.source.setOutlinePolygons(entry.toolIndex, tool.edge().points());
        }
    }
}

// Step 8: temperatures and statistics from the raw frame, the last 2 x n bytes of tempData.
void loadTemperatures(LoadState &state, const QByteArray &tempText, const SaveParamSetting &p, TempCalibParams &block)
{
    const QByteArray data = decodeBase64(tempText);
    if (data.isEmpty())
        return;
    const int n = state.pixels;
    if (n == 0 || data.size() < 2 * qint64(n)) {
        qCWarning(lcPdfData) << "raw frame of" << data.size() << "bytes is shorter than" << 2 * qint64(n);
        return;
    }
    // The frame is taken from the end, skipping whatever precedes it: with 12 pixels and 30 bytes,
    // the first 6 are passed over and the last 24 read.
    const uchar *raw = reinterpret_cast<const uchar *>(data.constData()) + (data.size() - 2 * n);
    std::vector<float> counts(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        counts[std::size_t(i)] = float(qFromLittleEndian<quint16>(raw + 2 * i));
    std::vector<float> uncorrected(static_cast<std::size_t>(n));
    std::vector<float> corrected(static_cast<std::size_t>(n));
    const int type = state.devType;
    // Conversion has two stages. The first yields temperatures before emissivity correction, which
    // the tool statistics need because a tool can bring its own emissivity. The second applies the
    // photo's emissivity to the whole frame and serves the frame extremes.
    grayFrameToTemps(block, counts.data(), state.width, state.height, uncorrected.data(), type, p.reflexTemp(),
                     p.tempEnv(), p.tempAir(), p.hum(), p.distance(), float(p.airTrans()));
    correctFrameTemps(block, state.width, state.height, uncorrected.data(), corrected.data(), type, p.ems(),
                      p.reflexTemp(), p.tempAir(), p.hum(), p.tempEnv());
    TempCorrectionBlock correction;
    correction.devType = type;
    correction.transmittance = calibTransmittance(block, p.tempEnv(), p.hum(), type);
    correction.emissivity = p.ems();
    correction.reflectedTemp = p.reflexTemp();
    correction.atmosphereTemp = p.tempAir();
    QVector<SendTempToolResult> results;
    const FrameStats stats
        = computeToolStatsCorrected(uncorrected.data(), state.shieldMask.data(), state.width, state.height, state.tools,
                                    correction, centerSpotPixelCount(type), results);
    // frameMaxMin gets no mask, so pixels under a shield still count for the extremes that set the
    // palette's range.
    const FrameMaxMin frame = frameMaxMin(corrected.data(), state.width, state.height);
    state.source.setFrameMaxTemp(frame.max);
    state.source.setFrameMinTemp(frame.min);
    state.storeStatistics(stats, results, state.tools);
}

// A missing seek temperature from its position on the bar between low and high.
double seekValue(double value, double yPer, double low, double high)
{
    // The position counts from the top of the bar: 0 is high and 1 is low. Between 20 and 40, a
    // position of 0.25 gives 20 + 0.75 x 20 = 35.
    return std::isnan(value) ? low + (1.0 - yPer) * (high - low) : value;
}

void setSeekTemps(PaletteRenderParam &param, const SaveParamSetting &p, double frameMax, double frameMin, double barLow,
                  double barHigh)
{
    // The names run crosswise: downTemp supplies the upper bound and upTemp the lower. The two
    // arguments set the range in which a missing temperature is placed; a stored one is used
    // unchanged.
    const auto down = [&](double low, double high) { return seekValue(p.downTemp(), p.downTempYPer(), low, high); };
    const auto up = [&](double low, double high) { return seekValue(p.upTemp(), p.upTempYPer(), low, high); };
    switch (param.isothermMode) {
    case 0:
        param.seekHigh = frameMax;
        param.seekLow = frameMin;
        break;
    case 4:
        param.seekHigh = down(frameMin, frameMax);
        param.seekLow = frameMin;
        break;
    case 3:
        param.seekHigh = frameMax;
        param.seekLow = up(frameMin, frameMax);
        break;
    case 1:
    case 2:
        // These two modes place a missing bound on the full colour bar, while modes 3, 4 and the
        // default use the frame's own range, so the same position gives different temperatures.
        param.seekHigh = down(barLow, barHigh);
        param.seekLow = up(barLow, barHigh);
        break;
    default:
        // Also reached by modes 6 to 8, which renderThermal sets for the alarm palettes.
        param.seekHigh = down(frameMin, frameMax);
        param.seekLow = up(frameMin, frameMax);
        break;
    }
}

// Steps 9 to 15: the gray picture rendered with the photo's palette.
void renderThermal(LoadState &state, const SaveImgData &image, const QByteArray &grayText, const SaveParamSetting &p,
                   double gearLow, double gearHigh)
{
    const QByteArray decoded = decodeBase64(grayText);
    if (decoded.isEmpty())
        return;
    const int n = state.pixels;
    if (n == 0 || decoded.size() < n) {
        qCWarning(lcPdfData) << "gray picture of" << decoded.size() << "bytes is shorter than" << n;
        return;
    }
    PdfDataSource &source = state.source;
    const uchar *bytes = reinterpret_cast<const uchar *>(decoded.constData());
    std::vector<uchar> gray(bytes, bytes + n);
    ImgAlgorithmObj::instance().removeStripe(bytes, gray.data(), state.width, state.height);

    QMap<int, QImage> customStrips;
    for (const ColorPaletteUnit &palette : image.customColorPaletteData())
        customStrips.insert(palette.colorIndex(), customPaletteStrip(palette, kPaletteStripWidth));

    PaletteRenderParam param;
    // Family B numbers its palettes in its own way; the number must be translated before it is
    // compared with the palette constants below.
    param.paletteId = isFamilyB(state.devType) ? fromFamilyBPaletteIndex(p.chooseColor()) : p.chooseColor();
    switch (param.paletteId) {
    case PaletteHighAlarm:
        param.isothermMode = 6;
        break;
    case PaletteLowAlarm:
        param.isothermMode = 7;
        break;
    case PaletteIntervalAlarm:
        param.isothermMode = 8;
        break;
    default:
        param.isothermMode = p.isothermalType();
        break;
    }
    param.flipPalette = p.isFilpColor();
    param.maxTemp = source.frameMaxTemp();
    param.minTemp = source.frameMinTemp();
    const bool familyB = isFamilyB(state.devType);
    // For family B the bar spans the gear range of the photo's measuring mode; the other types
    // have a fixed bar.
    param.spareTempA = familyB ? gearHigh : 650.0;
    param.spareTempB = familyB ? gearLow : -20.0;
    source.setBarHigh(param.spareTempA);
    source.setBarLow(param.spareTempB);
    // Needs isothermMode, the frame extremes and the bar ends, so it comes after them. The
    // extremes are the ones loadTemperatures stored.
    setSeekTemps(param, p, source.frameMaxTemp(), source.frameMinTemp(), source.barLow(), source.barHigh());

    QImage strip;
    if (param.paletteId < PaletteFirstCustom) {
        strip = colorPaletteImage(colorPaletteImageCache(), param.paletteId);
        source.setPaletteStrip(QImage());
    } else {
        // A custom id without a stored palette is drawn with the iron strip, which the source then
        // also keeps.
        strip = customStrips.value(param.paletteId, colorPaletteImage(colorPaletteImageCache(), PaletteIron));
        source.setPaletteStrip(strip);
    }

    if (!source.superResolution()) {
        renderGray(source, gray, state.width, state.height, p.brightNess(), p.contrast(), param, strip);
        return;
    }
    // Both sides double, so the buffer holds four times the pixels: 4 x 3 becomes 8 x 6, from 12
    // bytes to 48.
    std::vector<uchar> doubled(std::size_t(n) * 4, 0);
    int outWidth = 0;
    int outHeight = 0;
    SuperResolutionObj::instance().imageSuperRes(gray.data(), state.width, state.height, doubled.data(), &outWidth,
                                                 &outHeight);
    renderGray(source, doubled, state.width * 2, state.height * 2, p.brightNess(), p.contrast(), param, strip);
}

void loadVisible(LoadState &state, const QByteArray &visibleText)
{
    const QByteArray yuv = decodeBase64(visibleText);
    if (yuv.isEmpty())
        return;
    const QSize size = visibleSize(state.devType);
    const uchar *bytes = reinterpret_cast<const uchar *>(yuv.constData());
    // Raw YUV carries no dimensions, so they come from the device type. NV12 interleaves the two
    // colour planes and I420 stores them one after the other; the wrong reader would give wrong
    // colours from data of the same length.
    const QImage picture = isFamilyB(state.devType)
        ? nv12ToImage(bytes, std::size_t(yuv.size()), size.width(), size.height())
        : i420ToImage(bytes, std::size_t(yuv.size()), size.width(), size.height());
    if (picture.isNull())
        qCWarning(lcPdfData) << "visible picture of" << yuv.size() << "bytes does not fit" << size;
    state.source.setVisibleImage(picture);
}

} // namespace

// Settings go into the source first because later steps read them back: superResolution decides
// the rendering size. Tools and shields must exist before loadTemperatures, and that must run
// before renderThermal, which needs the frame extremes. A missing base64 text skips its own step.
void loadSavedImage(LoadState &state, const LeanJsonDocument &document)
{
    const int type = state.devType;
    SaveImgJson json;
    json.readJson(document.object(), type);
    const SaveImgData image = json.saveImage();
    const SaveParamSetting p = image.parameterSetting();
    PdfDataSource &source = state.source;

    source.setSerialNumber(json.SN());
    source.setEmissivity(p.ems());
    source.setReflectedTemp(p.reflexTemp());
    source.setHumidity(p.hum());
    source.setDistance(p.distance());
    source.setAmbientTemp(p.tempEnv());
    source.setAirTemp(p.tempAir());
    source.setDewPointTemp(dewPoint(p.tempEnv(), p.hum()));
    source.setTransmittance(p.airTrans());
    source.setMeters(image.smartMeterData());
    source.setMixTransparency(p.mixTrans());
    source.setPipTransparency(p.pipTrans());

    TempCalibParams block;
    block.fillFromAdjustParam(type, p.lensInfo());
    double low = 0;
    double high = 0;
    // Two lookups for one measuring mode: the limits go into the source as its range, while the
    // gear range becomes the colour bar of family B.
    measureRangeLimits(type, p.tempMode(), low, high);
    source.setRangeLow(low);
    source.setRangeHigh(high);
    double gearLow = 0;
    double gearHigh = 0;
    measureRange(type, p.tempMode(), gearLow, gearHigh);

    source.setIrResolution(irSizeText(type, QSize(state.width, state.height)));
    // Milliseconds since the epoch, shown in the local time of the computer that makes the report.
    source.setShootingTime(reportTimeText(QDateTime::fromMSecsSinceEpoch(json.saveDate())));
    source.setReportTime(currentReportTime());
    source.setRemark(image.remarks());
    source.setTransform(image.transform());
    source.setSuperResolution(p.supresOn());
    source.setImageMode(mappedImageMode(p.imageMode()));

    source.setAlignRect(deviceCropRect(type, p.lensType()));
    source.setAlignLeft(p.alignLeft());
    source.setAlignTop(p.alignTop());
    const QRectF storedPip = p.pipRect();
    // Without a valid stored rectangle, one is built from offset and scale. The int casts cut off:
    // a width of 256 at scale 0.3 is 76.8 and becomes 76.
    const QRectF pip = storedPip.isValid()
        ? storedPip
        : QRectF(p.pipOffsetX(), p.pipOffsetY(), int(state.width * p.pipScale()), int(state.height * p.pipScale()));
    source.setPipRect(pip.toRect());

    source.clearOutlinePolygons();
    buildTools(state, image, p.ems());
    QVector<QPolygonF> shields;
    for (const QPolygonF &shield : image.shields()) {
        shields.append(shield);
        state.maskRect(shield.boundingRect());
    }
    source.setShields(shields);
    source.setDoodles(image.graffitis());
    source.setDiffNames(image.diffData());

    loadTemperatures(state, document.text(savedImageText(QLatin1String("tempData"))), p, block);
    renderThermal(state, image, document.text(savedImageText(QLatin1String("thermalImageData"))), p, gearLow, gearHigh);
    loadVisible(state, document.text(savedImageText(QLatin1String("cameraImageData"))));
}

} // namespace pdfload
