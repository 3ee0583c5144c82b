/*
 * Turns queued camera frames into the pictures and temperatures of the live view. A preview frame
 * is repaired, optionally filtered and enlarged, then coloured; a temperature frame is converted
 * into a pooled buffer, then measured over the whole frame and the live tools. The two paths meet
 * in the freeze flags and the parameter record: measuring stores the frame extremes that the next
 * colouring reads, and the first temperature frame after a freeze request lets the preview path
 * take one last picture. Buffers are indexed by the sensor size, so both paths check a frame
 * against it before touching them.
 */
#include "realtime/rtanalysisthread.h"

#include "base/devicefamily.h"
#include "colorpalette/graytorgb.h"
#include "colorpalette/palettestrips.h"
#include "colorpalette/rtalignalgorithmobj.h"
#include "colorpalette/tooldrawing.h"
#include "realtime/realtimelog.h"
#include "realtime/rtanalysisimginfo.h"
#include "records/qvokgxrttempparamjson.h"
#include "tempcalc/atmosphere.h"
#include "tempcalc/grayframe.h"
#include "tempcalc/polygonmask.h"
#include "tempcalc/qvokeatempcalculautil.h"
#include "tempcalc/toolstats.h"

#include <QFileInfo>
#include <QFutureWatcher>
#include <QJsonObject>
#include <QThread>
#include <QtConcurrent>
#include <QtEndian>

#include <algorithm>
#include <chrono>
#include <cstring>

namespace {

// The worker's own m_frame holds one of these buffers, which leaves two for the next conversion
// and for older frames still held by receivers.
constexpr int kTempBufferCount = 3;
constexpr int kEdgeLevel = 6;
// In pixels, tested for width and height separately: a box of 9 × 40 is refused, one of 10 × 10 is
// accepted.
constexpr double kSmallestOutline = 10.0;
// How long a frame waits for the canvas to give a temperature buffer back before it is skipped.
constexpr std::chrono::milliseconds kBufferWait { 500 };

// Runs on a pool thread for one slice of the mask. QtConcurrent::run stores its own copy of the
// polygons, but the job points into the shared matrix and the counter, so both must live until it
// ends.
int runContainmentJob(const QList<QPolygonF> &polygons, const PolygonMaskJob &job, std::atomic<int> *finished)
{
    // Pairs with the worker's release before the jobs start: the polygons and the matrix are ready.
    finished->load(std::memory_order_acquire);
    const int number = markPolygonMaskRowsScanline(polygons, job);
    // Must come after the marking: whoever reads the full count with acquire then also sees the
    // cells this job wrote.
    finished->fetch_add(1, std::memory_order_release);
    return number;
}

} // namespace

// The buffers are allocated once for the largest sensor. At 1280 × 1024 there are 1310720 pixels:
// exactly the bytes of the preview and shield buffers and the elements of each float buffer.
RtAnalysisThread::RtAnalysisThread(RtAnalysisImgInfo *info, QObject *parent)
    : QObject(parent)
    , m_info(info)
    , m_y8Buffer(kY8BufferBytes)
    , m_srBuffer(kFrameBufferBytes)
    , m_grayBuffer(kFrameBufferBytes)
    , m_raw16Buffer(kFrameBufferBytes / sizeof(float))
    , m_uncorrectedTempBuffer(kFrameBufferBytes / sizeof(float))
    , m_tempPool(kTempBufferCount, kFrameBufferBytes / sizeof(float))
    , m_shieldMatrix(kY8BufferBytes, 0)
    , m_tempCalculaUtil(std::make_unique<QvoKeATempCalculaUtil>())
    , m_sketchEdge([](const uchar *picture, int width, int height, const QPolygonF &seeds, QList<QPolygonF> *outlines,
                      QRectF *bounds) {
        RtAlignAlgorithmObj::instance().imageAutoSketchEdge(picture, width, height, seeds, outlines, bounds);
    })
    , m_paramSource(&defaultFamilyAParamSource)
{ }

RtAnalysisThread::~RtAnalysisThread()
{
    // The containment jobs write into the matrix: let them finish before it goes.
    waitForOutlineJobs();
    // The watchers have no parent, so nothing else frees them.
    qDeleteAll(m_znmbWatchers);
}

void RtAnalysisThread::setFreeze(bool freeze)
{
    // The progress flags are cleared before the switch is stored. In the other order the worker
    // could take its frozen frame in between, and these stores would wipe the record of it.
    m_isFrozen.store(false);
    m_takeFrozenY8.store(false);
    m_isFreeze.store(freeze);
}

void RtAnalysisThread::resetForDevice(const QSize &sensorSize, const QString &irPropertiesDir)
{
    // Lens type, temperature type, calibration and the edge and TWB switches carry over to the
    // next device; super-resolution does not, because restorShieldMatrix turns it off.
    setSensorSize(sensorSize);
    restorShieldMatrix();
    m_irPropertiesDir = irPropertiesDir;
    emit deviceResetTaken();
}

void RtAnalysisThread::setSensorSize(const QSize &sensorSize)
{
    // The product is taken in 64 bits after both sides are bounded. 1280 × 1024 just fits; 1281 ×
    // 10 is refused for its width although its pixels would fit.
    const bool fits = sensorSize.width() > 0 && sensorSize.height() > 0 && sensorSize.width() <= 1280
        && sensorSize.height() <= 1024 && qint64(sensorSize.width()) * sensorSize.height() <= qint64(kY8BufferBytes);
    m_irWidth = fits ? sensorSize.width() : 0;
    m_irHeight = fits ? sensorSize.height() : 0;
    m_irPixelCount = m_irWidth * m_irHeight;
    // The prepared picture and the last temperatures have the old dimensions. With them cleared,
    // colouring yields a null image and computeFrameTools returns early until a frame of the new
    // size arrives.
    m_pictureWidth = 0;
    m_pictureHeight = 0;
    m_pictureFrame = QByteArray();
    m_frame = TemperatureFrame();
}

// Y8 ------------------------------------------------------------------------------------------

void RtAnalysisThread::delSendIrY8Data(const QByteArray &irY8Data)
{
    // Stays set until the frame is dropped here or renderY8Frame has sent the picture, so each way
    // out of this slot has to clear it.
    m_isY8Busy.store(true);
    // The size must match exactly: a 640 × 512 sensor accepts 327680 bytes and nothing else.
    if (m_irPixelCount == 0 || irY8Data.size() != m_irPixelCount) {
        ++m_droppedFrames;
        qCWarning(lcRealtime) << "preview frame of" << irY8Data.size() << "bytes dropped; the sensor has"
                              << m_irPixelCount << "pixels";
        m_isY8Busy.store(false);
        return;
    }
    // This tests m_isFrozen, not the switch m_isFreeze: the preview stays live until a temperature
    // frame has been taken for the freeze. After that, one more preview frame is accepted and
    // later ones are ignored.
    if (!m_isFrozen.load()) {
        m_irY8Data = irY8Data;
        prepareY8Frame();
    } else if (m_takeFrozenY8.load()) {
        m_takeFrozenY8.store(false);
        m_irY8Data = irY8Data;
        prepareY8Frame();
        emit toSavePhotoTime(now());
    }
    // Also runs for ignored frames: the kept picture is coloured again, so a new palette,
    // brightness or contrast still shows during a freeze.
    renderY8Frame();
}

// Repairs the frame's border in place, then settles where the picture lies: in m_pictureFrame when
// no filter ran, in m_y8Buffer when one did, and additionally enlarged in m_srBuffer.
void RtAnalysisThread::prepareY8Frame()
{
    const int width = m_irWidth;
    const int height = m_irHeight;
    const int devType = m_info->devType;
    uchar *frame = reinterpret_cast<uchar *>(m_irY8Data.data()); // detaches from the caller's copy
    if (height >= 3) {
        // The last two rows are overwritten with the third from the end. With 512 rows, row 509
        // goes to 510, then 510 to 511, so the order of the copies matters; fewer than three rows
        // have no source row.
        std::memcpy(frame + std::size_t(height - 2) * width, frame + std::size_t(height - 3) * width, width);
        std::memcpy(frame + std::size_t(height - 1) * width, frame + std::size_t(height - 2) * width, width);
    }
    RtAlignAlgorithmObj &algorithms = RtAlignAlgorithmObj::instance();
    if (isFamilyB(devType)) {
        if (m_isOpenTWB || m_isOpenIrEdge) {
            uchar *picture = m_y8Buffer.data();
            // The filters work on a copy because m_irY8Data is sent on by renderY8Frame and has to
            // stay unfiltered.
            std::memcpy(picture, frame, std::size_t(m_irPixelCount));
            if (m_isOpenTWB)
                algorithms.imageTWB(picture, width, height, picture);
            if (m_isOpenIrEdge)
                algorithms.imageIREdge(picture, width, height, picture, kEdgeLevel);
            // A null array is the sign for preparedPicture to use m_y8Buffer; a stale one would
            // hide the filtered picture.
            m_pictureFrame = QByteArray();
        } else {
            m_pictureFrame = m_irY8Data;
        }
    } else if (isFamilyA(devType)) {
        // The first two columns take the value of the third, so a row 9, 8, 40, 41 becomes 40, 40,
        // 40, 41.
        if (width >= 3) {
            for (int y = 0; y < height; ++y) {
                uchar *row = frame + std::size_t(y) * width;
                row[0] = row[2];
                row[1] = row[2];
            }
        }
        m_pictureFrame = m_irY8Data;
        m_pictureWidth = width;
        m_pictureHeight = height;
        // Leaves before the enlargement: for family A the super-resolution switch has no effect on
        // the preview.
        return;
    } else if (isFamilyC(devType)) {
        m_pictureFrame = m_irY8Data;
    } else {
        // For any other device type the previous picture stays; if there is none, m_pictureWidth
        // is still 0 and a null image is sent.
        return;
    }
    m_pictureWidth = width;
    m_pictureHeight = height;
    if (m_isOpenSuper) {
        int outWidth = 0;
        int outHeight = 0;
        // The output buffer of 5242880 bytes holds even a 1280 × 1024 picture doubled to 2560 ×
        // 2048.
        algorithms.initSuperRes(preparedPicture(), width, height, m_srBuffer.data(), &outWidth, &outHeight);
        // Without a result the unenlarged picture is coloured.
        if (outWidth == 2 * width && outHeight == 2 * height) {
            m_pictureWidth = outWidth;
            m_pictureHeight = outHeight;
        }
    }
}

// The pointer is good only until the next frame is prepared or the sensor size changes. It refers
// to the unenlarged picture, also while super-resolution is on.
const uchar *RtAnalysisThread::preparedPicture() const
{
    return m_pictureFrame.isNull() ? m_y8Buffer.data() : reinterpret_cast<const uchar *>(m_pictureFrame.constData());
}

void RtAnalysisThread::renderY8Frame()
{
    const int paletteId = m_info->colorPaletteId;
    // The parameters are kept in a member because delSendIrTempY16Data copies them into the
    // snapshot of the next converted frame.
    m_renderParam.paletteId = paletteId;
    // At -1000 no temperature frame has been measured yet, so the extremes are placeholders and
    // the isotherm stays off.
    m_renderParam.isothermMode = m_info->frameMaxTemp == -1000.0 ? 0 : m_info->isothermMode.load();
    m_renderParam.flipPalette = m_info->isFlip;
    m_renderParam.seekHigh = m_info->seekDown;
    m_renderParam.seekLow = m_info->seekUp;
    m_renderParam.maxTemp = m_info->frameMaxTemp;
    m_renderParam.minTemp = m_info->frameMinTemp;

    QImage image;
    if (m_pictureWidth > 0) {
        // The width alone tells the two apart, since prepareY8Frame either keeps the sensor size
        // or doubles both sides.
        const bool enlarged = m_pictureWidth != m_irWidth;
        const uchar *source = enlarged ? m_srBuffer.data() : preparedPicture();
        const std::size_t bytes = std::size_t(m_pictureWidth) * std::size_t(m_pictureHeight);
        uchar maxGray = 0;
        uchar minGray = 255;
        // The result goes to its own buffer, so colouring a frozen picture repeatedly starts from
        // the same source and adjustments do not add up.
        adjustBrightnessContrast(source, m_grayBuffer.data(), bytes, m_info->brightness, m_info->contrast, maxGray,
                                 minGray);
        m_renderParam.maxGray = maxGray;
        m_renderParam.minGray = minGray;
        ColorPaletteImageCache &cache = colorPaletteImageCache();
        // Ids above PaletteIntervalAlarm are custom strips from the parameter record; the others
        // come from the shared image cache.
        const QImage strip = paletteId > PaletteIntervalAlarm ? m_info->customPaletteImg(paletteId)
                                                              : colorPaletteImage(cache, paletteId);
        // The blended modes take RGB888; otherwise the canvas takes the picture without a conversion.
        const int mode = m_info->imgModel;
        const QImage::Format format = mode >= 2 && mode <= 4 ? QImage::Format_RGB888 : m_shownFormat.load();
        image = renderGrayToRgb(m_grayBuffer.data(), bytes, m_pictureWidth, m_pictureHeight, m_renderParam, strip,
                                whiteHotPaletteImage(cache), format);
    }
    emit updateIrImage(image);
    ++m_y8FrameCount;
    m_isY8Busy.store(false);
    // These are the 8-bit values after the border repair, without filter, enlargement, brightness
    // or palette. During a freeze the same kept frame is sent again.
    emit sendSaveY8ByteArray(m_irY8Data);
}

// Y16 -----------------------------------------------------------------------------------------

void RtAnalysisThread::delSendIrTempY16Data(const QByteArray &irTempY16Data, float boardTemp, float realFPATemp)
{
    m_isY16Busy.store(true);
    // Two bytes per pixel are the minimum, 655360 for 640 × 512. A longer frame is accepted, and
    // the conversion ignores what follows the pixels.
    if (m_irPixelCount == 0 || irTempY16Data.size() < 2 * m_irPixelCount) {
        ++m_droppedFrames;
        qCWarning(lcRealtime) << "temperature frame of" << irTempY16Data.size() << "bytes dropped; the sensor has"
                              << m_irPixelCount << "pixels";
        m_isY16Busy.store(false);
        return;
    }
    // Read once, so the snapshot and the temperature signal of one frame carry the same time.
    const QDateTime frameTime = now();
    bool frameFrozen = false;
    bool converted = false;
    // While live, each frame is converted. The first one after the freeze request is converted too
    // and becomes the frozen frame; later ones only trigger the measurement below.
    if (!m_isFreeze.load()) {
        converted = convertY16Frame(irTempY16Data, boardTemp, realFPATemp);
    } else if (!m_isFrozen.load()) {
        m_isFrozen.store(true);
        m_takeFrozenY8.store(true);
        converted = convertY16Frame(irTempY16Data, boardTemp, realFPATemp);
        qCDebug(lcRealtime) << "冻结温度时间" << frameTime;
        emit toStopRevVimg();
        frameFrozen = true;
    } else {
        frameFrozen = true;
    }
    // A snapshot pairs the raw counts with the settings in force at their conversion, so frames
    // that were frozen out or skipped produce none.
    if (converted) {
        RtCaptureSnapshot snapshot;
        snapshot.y16 = irTempY16Data;
        snapshot.boardTemp = boardTemp;
        snapshot.realFpaTemp = realFPATemp;
        snapshot.frameTime = frameTime;
        snapshot.renderParam = m_renderParam;
        snapshot.lensType = m_lensType;
        snapshot.tempType = m_tempType;
        snapshot.isOpenSuper = m_isOpenSuper;
        snapshot.isOpenIrEdge = m_isOpenIrEdge;
        snapshot.isOpenTWB = m_isOpenTWB;
        emit captureSnapshotReady(snapshot);
    }
    // Runs without a new conversion as well: tools added or moved during a freeze are measured on
    // the kept temperatures.
    computeFrameTools(frameFrozen, frameTime);
    ++m_tempFrameCount;
    m_isY16Busy.store(false);
}

void RtAnalysisThread::unpackRawPairs(const char *bytes)
{
    // Reads exactly two bytes per pixel without a length check; the caller has already compared
    // the frame's size. The explicit byte order makes the result independent of the host.
    qFromLittleEndian<quint16>(bytes, m_irPixelCount, m_raw16Buffer.data());
}

bool RtAnalysisThread::convertY16Frame(const QByteArray &frame, float boardTemp, float realFPATemp)
{
    const int devType = m_info->devType;
    const bool familyBOrC = isFamilyB(devType) || isFamilyC(devType);
    if (!familyBOrC && !isFamilyA(devType))
        return false;
    // Blocks the worker for up to the wait time. The type check comes first so that no buffer is
    // taken for a device that has no conversion.
    float *out = m_tempPool.acquire(kBufferWait);
    if (!out) {
        qCWarning(lcRealtime) << "every temperature buffer is still shown; frame skipped";
        // Nothing has been written yet, so m_frame and m_uncorrectedTempBuffer still belong to the
        // same earlier frame and can be measured together.
        return false;
    }
    unpackRawPairs(frame.constData());
    const float emissivity = float(m_info->emissivity.load());
    const float reflectTemp = float(m_info->reflectTemp.load());
    const float atmosphereTemp = float(m_info->atmosphereTemp.load());
    const float ambientTemp = float(m_info->ambientTemp.load());
    const float humidity = float(m_info->humidity.load());
    const float distance = float(m_info->distance.load());
    if (familyBOrC) {
        // Has to precede the chain, which takes its calibration from these parameters. The chain
        // fills two buffers: the corrected temperatures for display and the uncorrected ones that
        // computeFrameTools corrects itself.
        m_tempCalibParams.setRealFpaTemp(realFPATemp);
        // The calibration chain, then the measurement correction with the ambient temperature as the
        // atmosphere's and the atmosphere temperature for the transmittance.
        grayCountsToTemps(m_tempCalibParams, m_raw16Buffer.data(), m_irWidth, m_irHeight,
                          m_uncorrectedTempBuffer.data(), out, devType, humidity, distance,
                          float(m_info->airTrans.load()), emissivity, reflectTemp, ambientTemp, atmosphereTemp);
    } else {
        // Set again for each frame, so a parameter changed in the GUI takes effect with the next
        // conversion.
        m_tempCalculaUtil->setGlobalParameters(emissivity, reflectTemp, atmosphereTemp, ambientTemp, humidity,
                                               distance);
        m_tempCalculaUtil->calculateWithFrameTemps(m_raw16Buffer.data(), m_irWidth, m_irHeight, boardTemp, realFPATemp,
                                                   out);
    }
    // Assigning the new handle gives up the worker's hold on the previous buffer. From here on the
    // published buffer must not be written.
    m_frame = m_tempPool.publish(out, m_irWidth, m_irHeight);
    emit toSaveRealFPA(boardTemp, realFPATemp);
    return true;
}

// Measures the last published temperatures and spreads the results: into the parameter record for
// the next colouring, and by signals for the display. Families B and C start from the uncorrected
// values, the others from the finished frame.
void RtAnalysisThread::computeFrameTools(bool frameFrozen, const QDateTime &frameTime)
{
    const int devType = m_info->devType;
    const QVector<SendTempToolInfo> tools = m_info->tempToolInfos();
    const int spot = centerSpotPixelCount(devType);
    QVector<SendTempToolResult> results;
    FrameStats stats;
    if (isFamilyB(devType) || isFamilyC(devType)) {
        // A null frame means nothing has been converted since the last size change, so the
        // uncorrected buffer may still hold values laid out for another width.
        if (m_frame.isNull())
            return;
        TempCorrectionBlock correction;
        correction.devType = devType;
        correction.transmittance = calibTransmittance(m_tempCalibParams, float(m_info->atmosphereTemp.load()),
                                                      float(m_info->humidity.load()), devType);
        correction.emissivity = float(m_info->emissivity.load());
        correction.reflectedTemp = float(m_info->reflectTemp.load());
        // The ambient temperature stands in for the atmosphere's, the same pairing as in
        // convertY16Frame, while the atmosphere temperature goes into the transmittance.
        correction.atmosphereTemp = float(m_info->ambientTemp.load());
        stats = computeToolStatsCorrected(m_uncorrectedTempBuffer.data(), m_shieldMatrix.data(), m_irWidth, m_irHeight,
                                          tools, correction, spot, results, &m_sampleRecycler);
    } else {
        if (m_frame.isNull())
            return;
        stats = computeToolStats(m_frame.data(), m_shieldMatrix.data(), m_irWidth, m_irHeight, tools, spot, results,
                                 &m_sampleRecycler);
    }
    m_info->gMaxTemp = stats.max;
    m_info->gMinTemp = stats.min;
    m_info->gAvgTemp = stats.mean;
    m_info->gCenterTemp = stats.centerMean;
    m_info->frameMaxTemp = stats.absMax;
    m_info->frameMinTemp = stats.absMin;
    emit updateTempData(m_frame, frameFrozen, frameTime);
    emit updateGlobalTemps(stats.maxPos, stats.minPos, stats.max, stats.min, stats.centerMean, stats.mean);
    // -1 tells the receiver that no emissivity is passed along; only family A sends the real
    // value.
    emit allTempsReady(results, isFamilyA(devType) ? float(m_info->emissivity.load()) : -1.0f);
    m_sampleRecycler.recycle(results);
}

// Device parameters ---------------------------------------------------------------------------

void RtAnalysisThread::delSendLensType(int devType, int type)
{
    // For family B and C the lens type comes from delSendRtTempParam instead. An unchanged type is
    // ignored, which spares another download and load.
    if (!isFamilyA(devType) || type == m_lensType)
        return;
    m_lensType = type;
    loadDeviceTempParams();
}

void RtAnalysisThread::delSendTempType(int devType, int type)
{
    const bool changed = type != m_tempType;
    // Stored before the load, because loadDeviceTempParams picks the files by it.
    m_tempType = type;
    if (isFamilyA(devType) && changed)
        loadDeviceTempParams();
}

void RtAnalysisThread::setLensAndTempGearManual(int devType, int lensType, int tempGear, const QString &)
{
    if (!isFamilyA(devType))
        return;
    // Both values are set before the single load, so no pair of new lens and old range is loaded
    // in between. Unlike the two slots above, this one loads even when nothing changed.
    m_lensType = lensType;
    m_tempType = tempTypeOfGear(tempGear);
    loadDeviceTempParams();
}

void RtAnalysisThread::delSendLensCompensationData(const QVector<float> &lensGrayData)
{
    if (isFamilyA(m_info->devType))
        m_tempCalculaUtil->setLensGray(lensGrayData);
}

void RtAnalysisThread::loadDeviceTempParams()
{
    const FamilyAParamSource source = m_paramSource();
    FtpFolderDownloadReport report;
    // Runs on the worker thread, so no frame is processed until it returns. A failed download is
    // only logged, since the files already in the folder may still serve.
    const int listed = ftpDownloadFolderFiles(source.folderUrl, source.credentials, m_irPropertiesDir,
                                              QStringLiteral(".txt"), QStringLiteral("temp_"), &report, source.limits);
    if (listed != 0 || !report.failedName.isEmpty())
        qCInfo(lcRealtime) << "parameter files not refreshed from the camera (code" << listed << report.failedCode
                           << "); the local copies are used";

    const FamilyATempParamFiles files = familyATempParamFiles(m_irPropertiesDir, m_tempType, m_lensType);
    const int devType = m_info->devType;
    auto fresh = std::make_unique<QvoKeATempCalculaUtil>();
    // The lens compensation arrives separately through delSendLensCompensationData and is not in
    // the files, so it is carried over by hand.
    fresh->setLensGray(m_tempCalculaUtil->lensGray());
    if (!fresh->loadConfigFiles(files.configPath, files.paramPath, devType)) {
        const QString names
            = QFileInfo(files.configPath).fileName() + QStringLiteral(", ") + QFileInfo(files.paramPath).fileName();
        qCWarning(lcRealtime) << "temperature parameters" << names << "not loaded; the previous ones stay";
        emit tempParamsNotLoaded(names);
        return;
    }
    // The swap happens only after a complete load; until then the old calculator remains intact
    // for the following frames.
    m_tempCalculaUtil = std::move(fresh);
    m_tempCalculaUtil->setGlobalParameters(float(m_info->emissivity.load()), float(m_info->reflectTemp.load()),
                                           float(m_info->ambientTemp.load()), float(m_info->airTrans.load()),
                                           float(m_info->humidity.load()), float(m_info->distance.load()));
    ++m_familyALoadCount;
    emit toSaveQvoKeATempParam(familyAParamRecord(*m_tempCalculaUtil), m_lensType, m_tempType);
}

void RtAnalysisThread::delSendRtTempParam(const QVariant &jsonVariant)
{
    const int devType = m_info->devType;
    const QJsonObject object = jsonVariant.toJsonObject();
    if (isFamilyB(devType)) {
        QvoKgXRtTempParamJson param;
        param.readJson(object);
        // Lens and range come with the record itself for this family, so they are stored together
        // with the calibration they belong to.
        m_lensType = param.lensType();
        m_tempType = param.tempMode();
        const SaveTempAdjustParam lensInfo = param.lensInfo();
        m_tempCalibParams.fillFromAdjustParam(devType, lensInfo);
        emit toSaveQvoKgXTempParam(lensInfo, m_lensType, m_tempType);
    } else if (isFamilyC(devType)) {
        SaveTempAdjustParam record;
        record.readJson(object);
        m_lensType = 0;
        const QJsonValue scale = object.value(QStringLiteral("tempScale"));
        // A missing, non-numeric or fractional tempScale gives 0.
        m_tempType = scale.isDouble() ? scale.toInt() : 0;
        m_tempCalibParams.fillFromAdjustParam(devType, record);
        emit toSaveQvoKgXTempParam(record, 0, m_tempType);
    }
}

void RtAnalysisThread::setIsOpenSuper(bool newIsOpenSuper)
{
    // Read only when a frame is prepared: a picture that is already frozen keeps its size.
    m_isOpenSuper = newIsOpenSuper;
}

void RtAnalysisThread::setIsOpenIrEdgeAndTWB(bool newIrEdge, bool newIsOpenTWB)
{
    m_isOpenIrEdge = newIrEdge;
    m_isOpenTWB = newIsOpenTWB;
    qCDebug(lcRealtime) << "setIsOpenIrEdgeAndTWB" << newIrEdge << newIsOpenTWB;
}

// Tools and shields ---------------------------------------------------------------------------

void RtAnalysisThread::delSendTemperature(const SendTempToolInfo &info)
{
    // Type and index make up the name, so sending the same pair again replaces the tool.
    // deleteTemperatureTool has to be given a name of this form.
    m_info->setTempTool(toolNamePrefix(info.toolType, info.toolIndex), info);
}

void RtAnalysisThread::deleteTemperatureTool(const QString &toolName)
{
    m_info->removeTempTool(toolName);
}

void RtAnalysisThread::delClearToolSignal()
{
    // Does more than clear the shields: it also ends a freeze and turns super-resolution off.
    restorShieldMatrix();
    m_info->clearTempTools();
}

// A rectangle at (10, 20) of size 5 × 3 marks columns 10 to 15 and rows 20 to 23, 24 pixels in
// all. QRect::right() would stop one column earlier.
void RtAnalysisThread::markShield(const QRect &rect)
{
    // Both far edges included, computed in 64 bits, clipped to the frame.
    const qint64 left = std::max<qint64>(rect.x(), 0);
    const qint64 top = std::max<qint64>(rect.y(), 0);
    const qint64 right = std::min<qint64>(qint64(rect.x()) + rect.width(), m_irWidth - 1);
    const qint64 bottom = std::min<qint64>(qint64(rect.y()) + rect.height(), m_irHeight - 1);
    for (qint64 y = top; y <= bottom; ++y) {
        uchar *row = m_shieldMatrix.data() + y * m_irWidth;
        // The maximum turns a rectangle beyond the right edge into an empty range: with left 700
        // and right 639 nothing is filled.
        std::fill(row + left, row + std::max(left, right + 1), uchar(1));
    }
}

void RtAnalysisThread::updateRedackShieldMatrix(const QString &shieldName, const QRect &shieldRect)
{
    // Has to be asked before the insert, which would make the answer true every time.
    const bool replaced = m_shieldRects.contains(shieldName);
    m_shieldRects.insert(shieldName, shieldRect);
    if (!replaced) {
        markShield(shieldRect);
        return;
    }
    // A moved shield cannot be erased alone, since its old area may overlap others. The matrix is
    // therefore cleared and rebuilt from the stored rectangles; a new shield only adds marks and
    // needs no rebuild.
    std::fill(m_shieldMatrix.begin(), m_shieldMatrix.end(), uchar(0));
    for (const QRect &rect : qAsConst(m_shieldRects))
        markShield(rect);
}

void RtAnalysisThread::restorShieldMatrix()
{
    waitForOutlineJobs();
    std::fill(m_shieldMatrix.begin(), m_shieldMatrix.end(), uchar(0));
    m_shieldRects.clear();
    m_isY8Busy.store(false);
    m_isY16Busy.store(false);
    m_isFreeze.store(false);
    m_isFrozen.store(false);
    m_takeFrozenY8.store(false);
    m_isOpenSuper = false;
}

// Smart outline -------------------------------------------------------------------------------

void RtAnalysisThread::waitForOutlineJobs()
{
    for (QFuture<int> &future : m_znmbFutures)
        future.waitForFinished();
}

void RtAnalysisThread::clearOutlineJobs()
{
    m_znmbFutures.clear();
    // Call only when no job is running. Deleting a watcher also discards its undelivered finished
    // event, so an old job cannot be counted towards the next set.
    qDeleteAll(m_znmbWatchers);
    m_znmbWatchers.clear();
}

void RtAnalysisThread::delSendPointsForZNMBCompute(const QPolygonF &points)
{
    const bool busy = std::any_of(m_znmbFutures.cbegin(), m_znmbFutures.cend(),
                                  [](const QFuture<int> &future) { return future.isRunning(); });
    // Running jobs still write into the matrix that a new request would replace, so the request is
    // refused rather than queued.
    if (busy) {
        emit sendTip(tr("上个智能描边工具正在创建中..."));
        return;
    }
    clearOutlineJobs();
    m_znmbPolygons.clear();
    m_znmbBoundingRect = QRectF();
    if (m_irPixelCount > 0)
        m_sketchEdge(preparedPicture(), m_irWidth, m_irHeight, points, &m_znmbPolygons, &m_znmbBoundingRect);
    // Also catches the case without a sensor size: the finder was not called and the rectangle is
    // still the invalid default.
    if (!m_znmbBoundingRect.isValid() || m_znmbBoundingRect.width() < kSmallestOutline
        || m_znmbBoundingRect.height() < kSmallestOutline) {
        emit sendTip(tr("智能描边创建失败"));
        return;
    }
    // The box's pixels x .. x + width and y .. y + height, clipped to the frame before the matrix exists.
    const QRect box(int(m_znmbBoundingRect.x()), int(m_znmbBoundingRect.y()), int(m_znmbBoundingRect.width()),
                    int(m_znmbBoundingRect.height()));
    const QRect maskRect = outlineMaskRect(box, QSize(m_irWidth, m_irHeight));
    if (maskRect.isEmpty()) {
        emit sendTip(tr("智能描边创建失败"));
        return;
    }
    // Keeps the reported box in step with the clipped matrix. On a 640-wide frame, a box at x 600
    // of width 60 covers columns 600 to 660; clipping leaves 600 to 639, 40 columns, so the width
    // becomes 39. An unclipped box keeps its fractional position.
    if (maskRect != QRect(box.topLeft(), QSize(box.width() + 1, box.height() + 1)))
        m_znmbBoundingRect = QRectF(maskRect.x(), maskRect.y(), maskRect.width() - 1, maskRect.height() - 1);

    const int cells = maskRect.width() * maskRect.height();
    m_znmbContainMatrix = QVector<bool>(cells, false);
    const int ideal = m_idealThreadCount > 0 ? m_idealThreadCount : QThread::idealThreadCount();
    // One slice fewer than the ideal thread count, but at least one: 8 threads give 7 jobs, 1
    // thread gives 1.
    const int jobs = std::max(1, ideal - 1);
    m_znmbJobDone = QVector<bool>(jobs, false);
    m_znmbJobsFinished.store(0, std::memory_order_release);
    for (int i = 0; i < jobs; ++i) {
        auto *watcher = new QFutureWatcher<int>();
        // Connected before setFuture, so even a job that ends at once is reported. The watcher
        // lives on the worker thread, and so the slot runs there.
        connect(watcher, &QFutureWatcher<int>::finished, this, &RtAnalysisThread::delCountContaintPointOver);
        // The jobs hold raw pointers into the matrix. It must not be copied, resized or replaced
        // while they run, because a shared vector would detach at the next data() call.
        const PolygonMaskJob job = outlineMaskSlice(maskRect, m_znmbContainMatrix.data(), jobs, i);
        QFuture<int> future = QtConcurrent::run(QThreadPool::globalInstance(), runContainmentJob, m_znmbPolygons, job,
                                                &m_znmbJobsFinished);
        watcher->setFuture(future);
        m_znmbFutures.append(future);
        m_znmbWatchers.append(watcher);
    }
}

void RtAnalysisThread::delCountContaintPointOver()
{
    // The slot does not learn which job ended; it ticks off the first open entry, so the list
    // works as a counter. With 7 jobs the seventh call finds index 6 and, with the counter at 7,
    // sends the tool. Further calls find no open entry and do nothing.
    const int next = m_znmbJobDone.indexOf(false);
    if (next < 0)
        return;
    m_znmbJobDone[next] = true;
    if (next == m_znmbJobDone.size() - 1 && m_znmbJobsFinished.load(std::memory_order_acquire) == next + 1)
        emit toCreateZNMBTool(m_znmbPolygons, m_znmbBoundingRect, m_znmbContainMatrix);
}

void RtAnalysisThread::delFps()
{
    // Reports the frames handled since the previous call, so the numbers are rates only at the
    // interval of the caller. Redrawn and remeasured frames of a freeze count as well.
    emit toShowFps(m_y8FrameCount, m_tempFrameCount);
    m_y8FrameCount = 0;
    m_tempFrameCount = 0;
}
