/*
 * Turns 16-bit raw frames into temperature frames and 8-bit pictures into palette images, and
 * measures tools on the result. Data enters through the setters used while loading or through the
 * slots. Raw values go through a family-dependent conversion into a pooled buffer that
 * publishFrame makes current; pictures go through enhancement, brightness and contrast, then the
 * palette. Settings and figures are shared through m_info, and rendering reads the temperature
 * limits from there, so statistics have to be stored before a redraw. setFrameSize comes first,
 * because the other inputs are checked against its pixel count.
 */
#include "analysis/analysisthread.h"

#include "analysis/analysislog.h"
#include "analysis/frameinterval.h"
#include "analysis/ktrloader.h"
#include "analysis/photoloader.h"
#include "analysis/sharedanalysisimginfo.h"
#include "base/devicefamily.h"
#include "base/units.h"
#include "colorpalette/editalignalgorithmobj.h"
#include "colorpalette/graytorgb.h"
#include "colorpalette/paletterenderparam.h"
#include "colorpalette/palettestrips.h"
#include "colorpalette/superresolutionobj.h"
#include "tempcalc/atmosphere.h"
#include "tempcalc/grayframe.h"
#include "tempcalc/polygonmask.h"
#include "tempcalc/toolstats.h"

#include <QFile>
#include <QFutureWatcher>
#include <QThread>
#include <QtConcurrent>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

// The current frame holds one buffer and a conversion fills a second, which leaves a third for an
// older frame that a reader still keeps.
constexpr int kTempBufferCount = 3;
// A super-resolved picture has twice the width and twice the height.
constexpr std::size_t kPictureBytes = std::size_t(AnalysisThread::kMaxPixels) * 4;
constexpr int kDetailLevel = 6;
// In frame pixels, for each side of the outline's box: 10 x 10 is accepted, 9.5 x 40 is refused.
constexpr double kSmallestOutline = 10.0;
// How long a frame waits for a reader to give a temperature buffer back before it is skipped.
constexpr std::chrono::milliseconds kBufferWait { 500 };

// Emissivity is a separate argument because it differs by caller: a single tool is measured with
// its own value, a whole set with the one in the shared state. The rest comes from the state and
// the calibration.
TempCorrectionBlock correctionOf(const TempCalibParams &calib, const AnalysisImgInfo &state, float emissivity)
{
    TempCorrectionBlock block;
    block.devType = state.devType();
    block.transmittance = calibTransmittance(calib, state.tempEnv(), state.humidity(), state.devType());
    block.emissivity = emissivity;
    block.reflectedTemp = state.reflexTemp();
    block.atmosphereTemp = state.tempAir();
    return block;
}

// Copies only the figures, not the positions of the extremes; callers that want those in the
// shared state store them in the same update.
void storeFrameFigures(AnalysisImgInfo &info, const FrameStats &stats)
{
    info.setGMaxTemp(stats.max);
    info.setGMinTemp(stats.min);
    info.setGCenterTemp(stats.centerMean);
    info.setGAvgTemp(stats.mean);
    info.setAbsMaxTemp(stats.absMax);
    info.setAbsMinTemp(stats.absMin);
}

int runContainmentTask(const QList<QPolygonF> &polygons, const PolygonMaskJob &job, std::atomic<int> *finished)
{
    // Pairs with the worker's release before the tasks start: the polygons and the matrix are ready.
    finished->load(std::memory_order_acquire);
    const int number = markPolygonMaskRowsScanline(polygons, job);
    // The release makes this task's matrix writes visible to the acquire load in
    // delCountContaintPointOver, so the count may rise only after the marking is done.
    finished->fetch_add(1, std::memory_order_release);
    return number;
}

} // namespace

// Picture, raw and shield buffers are allocated once for the largest frame, so a new frame size
// never reallocates them. info must not be null, as the KTR loader receives a reference to it
// here, and it must outlive this object, which keeps the pointer without deleting it.
AnalysisThread::AnalysisThread(SharedAnalysisImgInfo *info, const StorePaths &paths, QObject *parent)
    : QObject(parent)
    , m_info(info)
    , m_paths(paths)
    , m_y8Buffer(kPictureBytes)
    , m_adjustedY8Buffer(kPictureBytes)
    , m_tempPool(kTempBufferCount, std::size_t(kMaxPixels))
    , m_firstStageTempBuffer(std::size_t(kMaxPixels))
    , m_rawFloatBuffer(std::size_t(kMaxPixels))
    , m_raw16Buffer(std::size_t(kMaxPixels))
    , m_shieldMask(kMaxPixels, 0)
    , m_sketchEdge([](const uchar *picture, int width, int height, const QPolygonF &region, QList<QPolygonF> *polygons,
                      QRectF *bounds, qint64 *pointCount) {
        EditAlignAlgorithmObj::instance().imageAutoSketchEdge(picture, width, height, region, polygons, bounds,
                                                              pointCount);
    })
    , m_ktrLoader(std::make_unique<KtrLoader>(*this, *info, paths))
{ }

AnalysisThread::~AnalysisThread()
{
    // The containment tasks write into m_containMatrix: let them finish before it goes.
    for (QFuture<int> &future : m_outlineFutures)
        future.waitForFinished();
    qDeleteAll(m_outlineWatchers);
    if (m_ktrFile)
        m_ktrFile->close();
    // Deleted directly, not with deleteLater as in closeKtrFile, so the release does not depend on
    // an event loop that still runs.
    delete m_ktrFile;
}

// The returned handle refers to a pooled buffer. A reader that holds on to frames keeps their
// buffers from being refilled, and conversions then wait up to kBufferWait and are skipped.
TemperatureFrame AnalysisThread::temperatureFrame() const
{
    std::lock_guard<std::mutex> lock(m_frameMutex);
    return m_frame;
}

// Copies just the pixels of the current frame, row by row with a stride of m_width; 1 marks a
// shielded pixel. The lock also covers m_pixelCount, which setFrameSize changes under the same
// mutex.
QVector<uchar> AnalysisThread::shieldMatrix() const
{
    std::lock_guard<std::mutex> lock(m_shieldMutex);
    QVector<uchar> copy(m_pixelCount);
    std::copy(m_shieldMask.cbegin(), m_shieldMask.cbegin() + m_pixelCount, copy.begin());
    return copy;
}

// Starts a new frame geometry and drops what belonged to the old one: published frame, first
// stage, picture and shields. A size outside 1 to the maximum is refused and leaves the state as
// it was. The buffers keep their old contents, so new data has to be set before they are used.
bool AnalysisThread::setFrameSize(int width, int height)
{
    if (width <= 0 || height <= 0 || width > kMaxWidth || height > kMaxHeight)
        return false;
    {
        std::lock_guard<std::mutex> lock(m_shieldMutex);
        m_width = width;
        m_height = height;
        m_pixelCount = width * height;
    }
    {
        std::lock_guard<std::mutex> lock(m_frameMutex);
        m_frame = TemperatureFrame();
    }
    // Without this, tools could be measured on first-stage values laid out for the former width.
    m_hasFirstStage = false;
    m_y8.clear();
    m_pictureWidth = 0;
    m_pictureHeight = 0;
    resetShieldState();
    return true;
}

// Needs exactly one byte per pixel of the size given to setFrameSize. It prepares the enhanced
// picture but emits nothing; delSendIrY8Data adds the redraw and the signals.
bool AnalysisThread::setPicture(const QByteArray &y8)
{
    if (y8.size() != m_pixelCount) {
        qCWarning(lcAnalysis) << "8-bit picture of" << y8.size() << "bytes dropped; the frame has" << m_pixelCount
                              << "pixels";
        return false;
    }
    m_y8 = y8;
    applyImageEnhancements();
    return true;
}

// Only unpacks the values, at exactly two bytes per pixel; convertLoadedRawFrame turns them into
// temperatures.
bool AnalysisThread::setRawFrame(const QByteArray &littleEndian16)
{
    if (littleEndian16.size() != 2 * m_pixelCount)
        return false;
    unpackRawPairs(littleEndian16.constData());
    return true;
}

// Publishes temperatures that were computed elsewhere. frameEmissivity is the value they were
// computed with, and updateTempFrame rescales from it, so it is recorded only once the frame is
// published.
bool AnalysisThread::setFrameTemperatures(const float *values, int count, float frameEmissivity)
{
    if (!values || count != m_pixelCount)
        return false;
    float *buffer = m_tempPool.acquire(kBufferWait);
    if (!buffer)
        return false;
    std::copy(values, values + count, buffer);
    publishFrame(buffer);
    m_frameEmissivity = frameEmissivity;
    return true;
}

// Takes ownership of the file; the one held before is closed and scheduled for deletion.
void AnalysisThread::setKtrFile(QFile *file)
{
    closeKtrFile();
    m_ktrFile = file;
}

SaveTempAdjustParam AnalysisThread::toAdjustParam() const
{
    SaveTempAdjustParam param;
    m_calibParams.writeToAdjustParam(param);
    const int devType = m_info->read([](const AnalysisImgInfo &info) { return info.devType(); });
    // For this family the record's calibration count, base gray correction and environment
    // temperatures stay out of the result.
    if (!isFamilyC384(devType)) {
        param.setCalCount(m_calibRecord.calCount());
        param.setBaseGrayCorr(m_calibRecord.baseGrayCorr());
        param.setEnvTemps(m_calibRecord.envTemps());
    }
    return param;
}

// Stores the switches without touching the picture; they take effect the next time
// applyImageEnhancements runs.
void AnalysisThread::setEnhancementSwitches(bool isOpenSuper, bool irEdge, bool isOpenTWB)
{
    m_isOpenSuper = isOpenSuper;
    m_irEdge = irEdge;
    m_isOpenTWB = isOpenTWB;
}

// Shields a rectangle with fractional coordinates, both edges included: left 10.6 and width 5 give
// columns 10 to 15, from trunc(10.6) and floor(15.6). Non-finite input is ignored, and parts
// outside the frame are cut off.
void AnalysisThread::markSavedShield(const QRectF &rect)
{
    if (!std::isfinite(rect.left()) || !std::isfinite(rect.top()) || !std::isfinite(rect.width())
        || !std::isfinite(rect.height()))
        return;
    // Clamped in double first, so that no huge coordinate reaches an integer conversion.
    const auto clampX = [this](double v) { return qint64(std::clamp(v, -1.0, double(m_width))); };
    const auto clampY = [this](double v) { return qint64(std::clamp(v, -1.0, double(m_height))); };
    const qint64 left = std::max<qint64>(clampX(std::trunc(rect.left())), 0);
    const qint64 top = std::max<qint64>(clampY(std::trunc(rect.top())), 0);
    const qint64 right = std::min<qint64>(clampX(std::floor(rect.left() + rect.width())), m_width - 1);
    const qint64 bottom = std::min<qint64>(clampY(std::floor(rect.top() + rect.height())), m_height - 1);
    std::lock_guard<std::mutex> lock(m_shieldMutex);
    for (qint64 y = top; y <= bottom; ++y) {
        uchar *row = m_shieldMask.data() + y * m_width;
        // When the rectangle misses the frame, right + 1 can lie below left; the max turns that
        // into an empty fill instead of a reversed range.
        std::fill(row + left, row + std::max(left, right + 1), uchar(1));
    }
}

// Converts the values left by setRawFrame. Family A uses its calculator with the parameters it
// already holds, whereas updateTempFrame sets them from the shared state first; other device types
// take the two-stage conversion.
bool AnalysisThread::convertLoadedRawFrame()
{
    const AnalysisImgInfo state = m_info->snapshot();
    if (!isFamilyA(state.devType()))
        return convertRawFrame(state);
    float *out = m_tempPool.acquire(kBufferWait);
    if (!out)
        return false;
    m_familyACalc.calculate(m_raw16Buffer.data(), m_width, m_height, out);
    publishFrame(out);
    return true;
}

// Stands for a picture without temperatures. The shared figures become NaN even when no buffer is
// free for the NaN frame, and clearing the first-stage flag keeps tools from being measured on
// earlier data.
void AnalysisThread::publishEmptyFrame()
{
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    m_hasFirstStage = false;
    m_info->update([](AnalysisImgInfo &info) {
        info.setGMaxTemp(kNaN);
        info.setGMinTemp(kNaN);
        info.setGCenterTemp(kNaN);
        info.setGAvgTemp(kNaN);
        info.setAbsMaxTemp(kNaN);
        info.setAbsMinTemp(kNaN);
    });
    float *buffer = m_tempPool.acquire(kBufferWait);
    if (!buffer)
        return;
    std::fill(buffer, buffer + m_pixelCount, std::numeric_limits<float>::quiet_NaN());
    publishFrame(buffer);
}

// Measures the current frame and stores figures and extreme positions together, so that a reader
// of the shared state sees both from the same frame. Returns false when no frame of the current
// size is published.
bool AnalysisThread::storeFrameStatistics()
{
    const float *temps = currentTemps();
    if (!temps)
        return false;
    const int devType = m_info->read([](const AnalysisImgInfo &info) { return info.devType(); });
    FrameStats stats;
    computeFrameStats(temps, shield(), m_width, m_height, centerSpotPixelCount(devType), stats);
    m_info->update([&](AnalysisImgInfo &info) {
        storeFrameFigures(info, stats);
        info.setMaxX(stats.maxPos.x());
        info.setMaxY(stats.maxPos.y());
        info.setMinX(stats.minPos.x());
        info.setMinY(stats.minPos.y());
    });
    return true;
}

// Gathers what a second consumer needs to go on from the present frame. The raw values are copied,
// and the temperatures come as a frame handle taken under its lock.
WorkerFrameCopy AnalysisThread::frameCopy() const
{
    WorkerFrameCopy copy;
    copy.raw16 = QVector<quint16>(m_pixelCount);
    std::copy(m_raw16Buffer.cbegin(), m_raw16Buffer.cbegin() + m_pixelCount, copy.raw16.begin());
    copy.temperatures = temperatureFrame();
    copy.isOpenSuper = m_isOpenSuper;
    copy.irEdge = m_irEdge;
    copy.isOpenTWB = m_isOpenTWB;
    copy.realFpaTemp = m_calibParams.realFpaTemp;
    ImgTempParameterJson &params = copy.familyAParams;
    params.setFRealFPA(m_familyACalc.realFpaTemp());
    params.setFBoardTemp(m_familyACalc.boardTemp());
    params.setLensGray(m_familyACalc.lensGray());
    params.setFromDeviceParams(m_familyACalc.paramRecordBytes(), m_familyACalc.devType());
    params.setQvoKeAFristCalData(QString::fromLatin1(m_familyACalc.config().toBase64()));
    return copy;
}

// The loader fills this object through its setters while it runs; finishPhotoLoad then only
// reports. A KTR file left open is closed before that.
void AnalysisThread::loadImgAnalysisData(const QString &filePath)
{
    closeKtrFile();
    PhotoLoadResult result = PhotoLoader(*this, *m_info, m_paths).load(filePath);
    finishPhotoLoad(result);
}

void AnalysisThread::loadKtrAnalysisData(const QString &filePath, float scale)
{
    closeKtrFile();
    m_ktrLoader->load(filePath, scale);
}

void AnalysisThread::positionChanged(double position)
{
    m_ktrLoader->queuePosition(position);
}

// A failed load is answered with null images, so a listener hears of each outcome. On success the
// calibration and the 8-bit picture are sent before loadImgResult, which therefore marks the end
// of the sequence.
void AnalysisThread::finishPhotoLoad(const PhotoLoadResult &result)
{
    if (!result.ok) {
        emit loadImgResult(false, QImage(), QImage(), QImage());
        return;
    }
    if (result.familyBOrC) {
        emit toSaveQvoKgXTemperatureCalculationObj(toAdjustParam());
        emit toSaveRealFPA(m_calibParams.realFpaTemp);
    }
    emit sendSaveY8ByteArray(m_y8);
    emit loadImgResult(true, result.visible, result.shownVisible, renderedPicture());
}

// Joins little-endian pairs: the bytes 0x34 0x12 become 0x1234, or 4660. The unsigned cast
// prevents sign extension of bytes from 0x80 up. Both the integer and the float buffer are filled,
// since family A calculates from the first and the two-stage conversion from the second.
void AnalysisThread::unpackRawPairs(const char *bytes)
{
    const auto *data = reinterpret_cast<const uchar *>(bytes);
    for (int i = 0; i < m_pixelCount; ++i) {
        const quint16 value = quint16(data[2 * i] | (data[2 * i + 1] << 8));
        m_raw16Buffer[std::size_t(i)] = value;
        m_rawFloatBuffer[std::size_t(i)] = value;
    }
}

// Hands a filled buffer to the pool as a frame and swaps it in under the lock, so readers of
// temperatureFrame get either the old frame or the new one. The buffer must not be written after
// this call.
void AnalysisThread::publishFrame(float *buffer)
{
    TemperatureFrame frame = m_tempPool.publish(buffer, m_width, m_height);
    std::lock_guard<std::mutex> lock(m_frameMutex);
    m_frame = std::move(frame);
}

// Returns null when no frame of the current size is published. The pointer belongs to m_frame, so
// it must not be used after the next publishFrame or setFrameSize.
const float *AnalysisThread::currentTemps() const
{
    if (m_frame.width() != m_width || m_frame.height() != m_height)
        return nullptr;
    return m_frame.data();
}

void AnalysisThread::delSendIrY8Data(const QByteArray &irY8Data)
{
    if (!setPicture(irY8Data))
        return;
    imageAnalysisUpdate();
    emit sendSaveY8ByteArray(m_y8);
}

// Starts from the untouched m_y8 each time, so switching an enhancement off removes its effect and
// repeated calls do not add up. The steps work in place, and super resolution comes last because
// the other two are given the original frame size.
void AnalysisThread::applyImageEnhancements()
{
    if (m_y8.isEmpty())
        return;
    uchar *picture = m_y8Buffer.data();
    std::memcpy(picture, m_y8.constData(), std::size_t(m_y8.size()));
    m_pictureWidth = m_width;
    m_pictureHeight = m_height;
    SuperResolutionObj &algorithms = SuperResolutionObj::instance();
    if (m_isOpenTWB)
        algorithms.imageTWB(picture, m_width, m_height, picture);
    if (m_irEdge)
        algorithms.imageIREdge(picture, m_width, m_height, picture, kDetailLevel);
    if (m_isOpenSuper) {
        int outWidth = 0;
        int outHeight = 0;
        // Input and output share the buffer, which is why it holds four times the largest frame:
        // 640 x 512 becomes 1280 x 1024.
        algorithms.imageSuperRes(picture, m_width, m_height, picture, &outWidth, &outHeight);
        // Without a result the picture keeps its size (the library may be unavailable).
        if (outWidth == 2 * m_width && outHeight == 2 * m_height) {
            m_pictureWidth = outWidth;
            m_pictureHeight = outHeight;
        }
    }
    applyBrightnessContrast();
}

// Reads the enhanced picture and writes a second buffer, so moving a slider starts from the same
// input each time and needs no new enhancement pass. The gray limits go to the shared state, where
// renderedPicture picks them up.
void AnalysisThread::applyBrightnessContrast()
{
    const auto [brightness, contrast]
        = m_info->read([](const AnalysisImgInfo &info) { return std::make_pair(info.brightness(), info.contrast()); });
    uchar maxGray = 0;
    uchar minGray = 255;
    adjustBrightnessContrast(m_y8Buffer.data(), m_adjustedY8Buffer.data(),
                             std::size_t(m_pictureWidth) * std::size_t(m_pictureHeight), brightness, contrast, maxGray,
                             minGray);
    m_info->update([&](AnalysisImgInfo &info) {
        info.setMaxTempGray(maxGray);
        info.setMinTempGray(minGray);
    });
}

// A null image is dropped here and not sent on.
void AnalysisThread::imageAnalysisUpdate()
{
    const QImage image = renderedPicture();
    if (!image.isNull())
        emit updateIrImage(image);
}

// Colours the adjusted picture from one snapshot of the shared state, so a change made meanwhile
// cannot mix old and new settings in one image.
QImage AnalysisThread::renderedPicture() const
{
    const AnalysisImgInfo state = m_info->snapshot();
    ColorPaletteImageCache &cache = colorPaletteImageCache();
    const int id = state.colorPaletteId();
    QImage strip;
    // Ids above the last built-in one are custom palettes kept in m_paletteStrips; an id with no
    // strip yet is drawn as white hot.
    if (id > PaletteIntervalAlarm)
        strip = m_paletteStrips.value(id, colorPaletteImage(cache, PaletteWhiteHot));
    else
        strip = colorPaletteImage(cache, id);

    PaletteRenderParam param;
    param.paletteId = id;
    param.isothermMode = state.isothermMode();
    param.flipPalette = state.isFlipColorPalette();
    // The names cross here: seekDown supplies the high bound and seekUp the low one. Pairing them
    // by name would exchange the bounds.
    param.seekHigh = state.seekDown();
    param.seekLow = state.seekUp();
    param.maxTemp = state.absMaxTemp();
    param.minTemp = state.absMinTemp();
    param.spareTempA = state.rangeLimitMax();
    param.spareTempB = state.rangeLimitMin();
    param.minGray = state.minTempGray();
    param.maxGray = state.maxTempGray();

    return renderGrayToRgb(m_adjustedY8Buffer.data(), m_adjustedY8Buffer.size(), m_pictureWidth, m_pictureHeight, param,
                           strip, whiteHotPaletteImage(cache));
}

// The strip is stored flipped top to bottom, and replaces an earlier one with the same id. A
// redraw is needed only when that palette is the one in use.
void AnalysisThread::delCustomColorPaletteImgChange(int colorPaletteId, const QImage &img)
{
    m_paletteStrips.insert(colorPaletteId, img.mirrored(false, true));
    if (m_info->read([](const AnalysisImgInfo &info) { return info.colorPaletteId(); }) == colorPaletteId)
        imageAnalysisUpdate();
}

void AnalysisThread::colorPaletteIdChanged(int colorPaletteId)
{
    m_info->update([&](AnalysisImgInfo &info) { info.setColorPaletteId(colorPaletteId); });
    imageAnalysisUpdate();
}

void AnalysisThread::flipColorPaletteStateChanged(bool isflip)
{
    bool changed = false;
    m_info->update([&](AnalysisImgInfo &info) {
        // Compared and set within one update, so no other writer can come between the two; an
        // unchanged state costs no redraw.
        changed = info.isFlipColorPalette() != isflip;
        info.setIsFlipColorPalette(isflip);
    });
    if (changed)
        imageAnalysisUpdate();
}

void AnalysisThread::colorScaleSeekValueChanged(int isoModeIndex, double seekDown, double seekUp)
{
    m_info->update([&](AnalysisImgInfo &info) {
        info.setIsothermMode(isoModeIndex);
        info.setSeekDown(seekDown);
        info.setSeekUp(seekUp);
    });
    imageAnalysisUpdate();
}

// Works from the picture already enhanced, so the costly algorithms are not run again.
void AnalysisThread::setBrightness(int brightness)
{
    m_info->update([&](AnalysisImgInfo &info) { info.setBrightness(brightness); });
    applyBrightnessContrast();
    imageAnalysisUpdate();
}

void AnalysisThread::setContrast(int contrast)
{
    m_info->update([&](AnalysisImgInfo &info) { info.setContrast(contrast); });
    applyBrightnessContrast();
    imageAnalysisUpdate();
}

void AnalysisThread::setSharpness(int sharpness)
{
    m_info->update([&](AnalysisImgInfo &info) { info.setSharpness(sharpness); });
    applyBrightnessContrast();
    imageAnalysisUpdate();
}

void AnalysisThread::setIsOpenSuper(bool newIsOpenSuper)
{
    m_isOpenSuper = newIsOpenSuper;
    openQvoAlgorithm();
}

// Stores the switches without a redraw; setIsOpenIrEdgeAndTWBAndUpdate is the variant that shows
// the result at once.
void AnalysisThread::setIsOpenIrEdgeAndTWB(bool newIrEdge, bool newIsOpenTWB)
{
    m_irEdge = newIrEdge;
    m_isOpenTWB = newIsOpenTWB;
}

void AnalysisThread::setIsOpenIrEdgeAndTWBAndUpdate(bool newIrEdge, bool newIsOpenTWB)
{
    setIsOpenIrEdgeAndTWB(newIrEdge, newIsOpenTWB);
    openQvoAlgorithm();
}

void AnalysisThread::openQvoAlgorithm()
{
    applyImageEnhancements();
    imageAnalysisUpdate();
}

// Converts in two stages. The first turns gray values into temperatures without using emissivity
// and is kept in m_firstStageTempBuffer; the second applies emissivity and surroundings to give
// the published frame. Keeping the first lets a tool be measured later with an emissivity of its
// own.
bool AnalysisThread::convertRawFrame(const AnalysisImgInfo &state)
{
    // Acquired before the first stage is computed: when no buffer is free, the kept first stage
    // and the published frame still belong together.
    float *out = m_tempPool.acquire(kBufferWait);
    if (!out) {
        qCWarning(lcAnalysis) << "every temperature buffer is still read; frame skipped";
        return false;
    }
    const int devType = state.devType();
    grayFrameToTemps(m_calibParams, m_rawFloatBuffer.data(), m_width, m_height, m_firstStageTempBuffer.data(), devType,
                     state.reflexTemp(), state.tempEnv(), state.tempAir(), state.humidity(), state.distance(),
                     state.airTrans());
    correctFrameTemps(m_calibParams, m_width, m_height, m_firstStageTempBuffer.data(), out, devType, state.emissivity(),
                      state.reflexTemp(), state.tempAir(), state.humidity(), state.tempEnv());
    m_hasFirstStage = true;
    publishFrame(out);
    return true;
}

// Recomputes the frame with the present settings, then measures all tools on it. Families A, B and
// C start again from raw values, while the S families rescale the temperatures they have. Other
// device types return without a signal, as does a frame skipped for want of a buffer.
void AnalysisThread::updateTempFrame(const QVector<SendTempToolInfo> &toolInfos, qlonglong timestamp)
{
    const AnalysisImgInfo state = m_info->snapshot();
    const int devType = state.devType();
    if (isFamilyA(devType)) {
        float *out = m_tempPool.acquire(kBufferWait);
        if (!out) {
            qCWarning(lcAnalysis) << "every temperature buffer is still read; frame skipped";
            return;
        }
        m_familyACalc.setGlobalParameters(state.emissivity(), state.reflexTemp(), state.tempEnv(), state.tempAir(),
                                          state.humidity(), state.distance());
        m_familyACalc.calculate(m_raw16Buffer.data(), m_width, m_height, out);
        publishFrame(out);
    } else if (isFamilyB(devType) || isFamilyC(devType)) {
        if (!convertRawFrame(state))
            return;
    } else if (isAnyFamilyS(devType)) {
        const float target = state.emissivity();
        const float *current = currentTemps();
        // Only a usable emissivity rescales: a zero, negative or non-finite one would ruin the frame.
        const bool usable
            = std::isfinite(target) && target > 0.0f && std::isfinite(m_frameEmissivity) && m_frameEmissivity > 0.0f;
        // With an equal emissivity no new frame is needed, but the statistics below are still
        // computed and sent.
        if (current && usable && m_frameEmissivity != target) {
            float *out = m_tempPool.acquire(kBufferWait);
            if (!out) {
                qCWarning(lcAnalysis) << "every temperature buffer is still read; frame skipped";
                return;
            }
            const float factor = std::sqrt(m_frameEmissivity);
            const float divisor = std::sqrt(target);
            // Scales by the root of old over new emissivity: from 0.81 to 0.64, a value of 30
            // becomes 30 * 0.9 / 0.8 = 33.75. The source stays valid during the loop because
            // m_frame holds it until the publish.
            for (int i = 0; i < m_pixelCount; ++i)
                out[i] = current[i] * factor / divisor;
            publishFrame(out);
            // Records what the frame now stands for; otherwise the next call would apply the same
            // factor a second time.
            m_frameEmissivity = target;
        }
    } else {
        return;
    }

    const float *temps = currentTemps();
    if (!temps)
        return;
    QVector<SendTempToolResult> results;
    const FrameStats stats
        = computeToolStats(temps, shield(), m_width, m_height, toolInfos, centerSpotPixelCount(devType), results);
    m_info->update([&](AnalysisImgInfo &info) { storeFrameFigures(info, stats); });
    emit updateTempData(m_frame);
    emit updateGlobalTemps(stats.maxPos, stats.minPos, stats.max, stats.min, stats.centerMean, stats.mean, timestamp);
    emit allTempsReady(results, state.emissivity());
}

// Takes one raw frame of a sequence through conversion, statistics and redraw. A block may be
// longer than the frame, and the surplus is ignored; a shorter one is dropped before anything
// changes.
void AnalysisThread::delSendIrTempY16Data(const QByteArray &irTempY16Data, float realFPATemp, double tempPts)
{
    if (irTempY16Data.size() < 2 * m_pixelCount) {
        qCWarning(lcAnalysis) << "temperature block of" << irTempY16Data.size() << "bytes dropped; the frame has"
                              << m_pixelCount << "pixels";
        return;
    }
    unpackRawPairs(irTempY16Data.constData());
    // Has to precede the conversion, which reads this temperature from m_calibParams.
    m_calibParams.setRealFpaTemp(realFPATemp);
    const AnalysisImgInfo state = m_info->snapshot();
    if (!convertRawFrame(state))
        return;

    // The offset is in seconds and is cut to whole milliseconds: 1.2345 gives 1234. A non-finite
    // offset counts as 0, leaving the shot time itself.
    const double ptsMs = std::isfinite(tempPts) ? std::trunc(tempPts * 1000.0) : 0.0;
    const qint64 frameTime = msecsSinceEpochLocal(state.shotTime().addMSecs(qint64(ptsMs)));
    FrameStats stats;
    computeFrameStats(currentTemps(), shield(), m_width, m_height, centerSpotPixelCount(state.devType()), stats);
    m_info->update([&](AnalysisImgInfo &info) {
        info.setFrameTimeStamp(frameTime);
        storeFrameFigures(info, stats);
        info.setMaxX(stats.maxPos.x());
        info.setMaxY(stats.maxPos.y());
        info.setMinX(stats.minPos.x());
        info.setMinY(stats.minPos.y());
    });
    // Comes after the update above, since the render takes its temperature limits from the figures
    // stored there.
    imageAnalysisUpdate();
    emit toSaveRealFPA(m_calibParams.realFpaTemp);
    emit toUpdateUi(0, frameTime);
}

// Measures one tool and emits resultReady in every case; without usable data the result keeps its
// initial values apart from the timestamp. Families B and C are measured on the first stage, so
// the tool's own emissivity applies, while the others read the published frame.
void AnalysisThread::temperatureCalculate(const SendTempToolInfo &toolInfo)
{
    SendTempToolResult result;
    result.timestamp = toolInfo.timestamp;
    const AnalysisImgInfo state = m_info->snapshot();
    const int devType = state.devType();
    if (isFamilyA(devType) || isAnyFamilyS(devType)) {
        if (const float *temps = currentTemps()) {
            computeSingleToolStats(temps, shield(), m_width, m_height, toolInfo.toolType, toolInfo.toolIndex,
                                   toolInfo.polygon, toolInfo.timestamp, result);
        }
    } else if ((isFamilyB(devType) || isFamilyC(devType)) && m_hasFirstStage) {
        computeSingleToolStatsCorrected(m_firstStageTempBuffer.data(), shield(), m_width, m_height, toolInfo.timestamp,
                                        toolInfo, correctionOf(m_calibParams, state, toolInfo.ems), result);
    }
    emit resultReady(toolInfo.toolType, toolInfo.toolIndex, result.minPos, result.maxPos, result.max, result.min,
                     result.avg, result.tempDatas, result.timestamp);
}

// Measures all tools again without converting a frame or storing figures in the shared state. With
// no usable data the maximum and minimum go out as NaN and the result list is empty.
void AnalysisThread::allTemperatureCalculate(const QVector<SendTempToolInfo> &toolInfos, qlonglong timestamp)
{
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    FrameStats stats;
    stats.max = kNaN;
    stats.min = kNaN;
    QVector<SendTempToolResult> results;
    const AnalysisImgInfo state = m_info->snapshot();
    const int devType = state.devType();
    const int spot = centerSpotPixelCount(devType);
    if (isFamilyA(devType) || isAnyFamilyS(devType)) {
        if (const float *temps = currentTemps())
            stats = computeToolStats(temps, shield(), m_width, m_height, toolInfos, spot, results);
    } else if ((isFamilyB(devType) || isFamilyC(devType)) && m_hasFirstStage) {
        stats = computeToolStatsCorrected(m_firstStageTempBuffer.data(), shield(), m_width, m_height, toolInfos,
                                          correctionOf(m_calibParams, state, state.emissivity()), spot, results);
    }
    emit updateGlobalTemps(stats.maxPos, stats.minPos, stats.max, stats.min, stats.centerMean, stats.mean, timestamp);
    // Sends -1 where updateTempFrame sends the emissivity in use.
    emit allTempsReady(results, -1.0f);
}

// Expects the caller to hold m_shieldMutex. x = 10 with width 5 shields columns 10 to 15, and a
// rectangle outside the frame marks nothing.
void AnalysisThread::markShield(const QRect &rect)
{
    if (!rect.isValid())
        return;
    // Inclusive of the far edges: width + 1 columns and height + 1 rows, computed in 64 bits.
    const qint64 left = std::max<qint64>(rect.x(), 0);
    const qint64 top = std::max<qint64>(rect.y(), 0);
    const qint64 right = std::min<qint64>(qint64(rect.x()) + rect.width(), m_width - 1);
    const qint64 bottom = std::min<qint64>(qint64(rect.y()) + rect.height(), m_height - 1);
    for (qint64 y = top; y <= bottom; ++y) {
        uchar *row = m_shieldMask.data() + y * m_width;
        std::fill(row + left, row + std::max(left, right + 1), uchar(1));
    }
}

// A new name only adds pixels, so its rectangle is drawn on top of the mask. A known name is
// moved, or removed by an invalid rectangle, and the mask is then rebuilt from the names left:
// clearing only the old rectangle would also expose pixels that an overlapping shield still
// covers.
void AnalysisThread::updateRedackShieldMatrix(const QString &shieldName, const QRect &shieldRect)
{
    std::lock_guard<std::mutex> lock(m_shieldMutex);
    if (!m_namedShields.contains(shieldName)) {
        m_namedShields.insert(shieldName, shieldRect);
        markShield(shieldRect);
        return;
    }
    if (shieldRect.isValid())
        m_namedShields.insert(shieldName, shieldRect);
    else
        m_namedShields.remove(shieldName);
    std::fill(m_shieldMask.begin(), m_shieldMask.end(), uchar(0));
    for (const QRect &rect : qAsConst(m_namedShields))
        markShield(rect);
}

void AnalysisThread::resetShieldState()
{
    std::lock_guard<std::mutex> lock(m_shieldMutex);
    std::fill(m_shieldMask.begin(), m_shieldMask.end(), uchar(0));
    m_namedShields.clear();
}

// Removes the shields and measures again with no tools, so the global figures include the pixels
// uncovered, under the stored frame time.
void AnalysisThread::restorShieldMatrix()
{
    resetShieldState();
    allTemperatureCalculate({}, m_info->read([](const AnalysisImgInfo &info) { return info.frameTimeStamp(); }));
}

void AnalysisThread::calculateTempFrameInterval(double duration)
{
    const int frames = m_info->read([](const AnalysisImgInfo &info) { return info.frameJsonOffsets().size(); });
    m_info->update([&](AnalysisImgInfo &info) {
        // Without frame records there is no quotient and the interval stays.
        if (frames > 0)
            info.setFrameInterval(snapFrameInterval(duration / frames));
        // The bound keeps the product below 1e15, well inside a 64-bit integer; converting a NaN
        // or a huge double would be undefined.
        if (std::isfinite(duration) && std::abs(duration) < 1e12)
            info.setDurationMs(qint64(duration * 1000.0));
    });
}

void AnalysisThread::closeKtrFile()
{
    m_ktrLoader->close();
    if (!m_ktrFile)
        return;
    m_ktrFile->close();
    m_ktrFile->deleteLater();
    m_ktrFile = nullptr;
}

// Call only when no task runs. Deleting the watchers also discards finished notices not yet
// delivered, which could otherwise be counted towards the next outline.
void AnalysisThread::clearOutlineTasks()
{
    m_outlineFutures.clear();
    qDeleteAll(m_outlineWatchers);
    m_outlineWatchers.clear();
}

// Builds an outline tool from the drawn points: finds the edge, clips its box to the frame, then
// lets pool tasks mark the pixels inside. The tasks hold raw pointers into m_containMatrix, so a
// request is refused while one of them still runs.
void AnalysisThread::delSendPointsForZNMBCompute(const QPolygonF &points)
{
    const bool busy = std::any_of(m_outlineFutures.cbegin(), m_outlineFutures.cend(),
                                  [](const QFuture<int> &future) { return future.isRunning(); });
    if (busy) {
        emit showTip(tr("上个智能描边工具正在创建中..."));
        return;
    }
    clearOutlineTasks();
    m_outlinePointsList.clear();
    m_outlineRect = QRectF();
    if (m_y8.size() != m_pixelCount) {
        emit showTip(tr("智能描边创建失败"));
        return;
    }

    qint64 pointCount = 0;
    m_sketchEdge(reinterpret_cast<const uchar *>(m_y8.constData()), m_width, m_height, points, &m_outlinePointsList,
                 &m_outlineRect, &pointCount);
    if (!m_outlineRect.isValid() || m_outlineRect.width() < kSmallestOutline
        || m_outlineRect.height() < kSmallestOutline) {
        emit showTip(tr("智能描边创建失败"));
        return;
    }
    // The box's pixels x .. x + width and y .. y + height, clipped to the frame before the matrix exists.
    const QRect box(int(m_outlineRect.x()), int(m_outlineRect.y()), int(m_outlineRect.width()),
                    int(m_outlineRect.height()));
    const QRect maskRect = outlineMaskRect(box, QSize(m_width, m_height));
    if (maskRect.isEmpty()) {
        emit showTip(tr("智能描边创建失败"));
        return;
    }
    // Pixels run from x to x + width inclusive, hence the + 1. A box at x = 600 with width 50
    // covers 51 columns; in a frame 640 wide 40 remain, and the result gets width 39 to keep that
    // convention. An unclipped box keeps its fractional coordinates.
    const bool clipped = maskRect != QRect(box.topLeft(), QSize(box.width() + 1, box.height() + 1));
    m_resultRect
        = clipped ? QRectF(maskRect.x(), maskRect.y(), maskRect.width() - 1, maskRect.height() - 1) : m_outlineRect;

    const int area = maskRect.width() * maskRect.height();
    // QVector<bool> stores one whole bool per element, unlike the packed std::vector<bool>, so
    // tasks can write neighbouring elements at the same time.
    m_containMatrix = QVector<bool>(area, false);
    const int ideal = m_idealThreadCount > 0 ? m_idealThreadCount : QThread::idealThreadCount();
    const int taskCount = outlineMaskTaskCount(area, pointCount, ideal);
    m_outlineTaskDone = QVector<bool>(taskCount, false);
    m_outlineTasksFinished.store(0, std::memory_order_release);
    for (int i = 0; i < taskCount; ++i) {
        auto *watcher = new QFutureWatcher<int>();
        // Connected before setFuture, so that a task which ends at once is still reported.
        connect(watcher, &QFutureWatcher<int>::finished, this, &AnalysisThread::delCountContaintPointOver);
        const PolygonMaskJob job = outlineMaskSlice(maskRect, m_containMatrix.data(), taskCount, i);
        QFuture<int> future = QtConcurrent::run(QThreadPool::globalInstance(), runContainmentTask, m_outlinePointsList,
                                                job, &m_outlineTasksFinished);
        watcher->setFuture(future);
        m_outlineFutures.append(future);
        m_outlineWatchers.append(watcher);
    }
}

// Runs once per finished task and ticks the next free flag, whichever task it was, so the flags
// serve as a counter. With four tasks the fourth call finds index 3, and the tool is created if
// the atomic count is 4 too; that acquire load makes the matrix complete for this thread.
void AnalysisThread::delCountContaintPointOver()
{
    const int next = m_outlineTaskDone.indexOf(false);
    if (next < 0)
        return;
    m_outlineTaskDone[next] = true;
    if (next == m_outlineTaskDone.size() - 1 && m_outlineTasksFinished.load(std::memory_order_acquire) == next + 1)
        emit toCreateZNMBTool(m_outlinePointsList, m_resultRect, m_containMatrix);
}
