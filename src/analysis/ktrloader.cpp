/*
 * Loads a recording into the analysis worker and the shared info, then steps through its frames.
 * loadAs drops the previous recording and calls the loader of the file's device family, which
 * reads the saved settings and overlays, sets up the temperature calculation and converts the
 * first raw frame, in that order because the conversion needs the calculation ready. Families A
 * and B leave m_file and m_trailer behind for seek; family C loads a single frame and leaves none,
 * so seek returns at once. Positions from queuePosition are merged and run in the worker's thread.
 * m_mutex covers the recording path and the first frames, which the getters hand out as copies.
 */
#include "analysis/ktrloader.h"

#include "analysis/analysislog.h"
#include "analysis/analysisthread.h"
#include "analysis/sharedanalysisimginfo.h"
#include "base/colorpalettedb.h"
#include "base/devicefamily.h"
#include "base/storepaths.h"
#include "base/units.h"
#include "filemodel/containerio.h"
#include "filemodel/containerwrite.h"
#include "filemodel/fileprobe.h"
#include "filemodel/modeltag.h"
#include "filemodel/videofirstframe.h"
#include "measurecore/photoloadrules.h"
#include "records/imganalysisjson.h"
#include "records/qvokgxsavektrjson.h"
#include "records/saveimgjson.h"
#include "records/savektrjson.h"
#include "tempcalc/grayframe.h"
#include "tempcalc/tempcalibparams.h"
#include "tempcalc/toolstats.h"

#include <QFile>
#include <QFileInfo>
#include <QMetaObject>

#include <cmath>
#include <vector>

namespace {

// Family C bounds of the isotherm bar in modes 1 and 2.
constexpr double kFamilyCRangeHigh = 650.0;
constexpr double kFamilyCRangeLow = -20.0;
// The family C temperature block: u16 LE focal-plane temperature x 100, 6 zero bytes, the frame.
constexpr int kFamilyCBlockHeader = 8;

// The stored milliseconds count local time, while Qt expects them in UTC, hence the conversion
// first.
QDateTime localFromMsecs(qint64 msecs)
{
    return QDateTime::fromMSecsSinceEpoch(localMsecsToUtcMsecs(msecs));
}

// Each shield is reduced to its enclosing rectangle, so a slanted polygon covers more than its own
// area afterwards. Order and count stay the same.
QList<QRectF> boundingRects(const QList<QPolygonF> &polygons)
{
    QList<QRectF> rects;
    for (const QPolygonF &polygon : polygons)
        rects.append(polygon.boundingRect());
    return rects;
}

// A stored rectangle with a real size wins. Otherwise the size is the frame's times the scale, cut
// to whole pixels: 256 x 192 at 0.3 gives 76 x 57.
QRectF savedPipRect(const QRectF &stored, double x, double y, double scale, int width, int height)
{
    if (stored.width() > 0 && stored.height() > 0)
        return stored;
    return QRectF(x, y, int(width * scale), int(height * scale));
}

// -1 when the file cannot be opened; loadAs treats any negative type as a failed load.
int trailingDeviceType(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    return ModelTag::readTrailingTag(file);
}

// Two bytes per value, low byte first: 0x10 0x27 becomes 10000. An odd byte at the end is ignored.
std::vector<float> rawToFloats(const QByteArray &raw)
{
    std::vector<float> values(std::size_t(raw.size() / 2));
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = readU16LE(raw.constData() + 2 * i);
    return values;
}

// The same decoding kept as integers, the form that the family A calculator takes.
std::vector<quint16> rawToU16(const QByteArray &raw)
{
    std::vector<quint16> values(std::size_t(raw.size() / 2));
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = readU16LE(raw.constData() + 2 * i);
    return values;
}

// Maximum and minimum of the last raw frame with the last record's calibration and parameters.
FrameMaxMin lastFrameRange(const QByteArray &raw, const SaveTempAdjustParam &lensInfo, const AnalysisImgInfo &state)
{
    // A calibration block of its own, so that the worker keeps the one set for the first frame.
    TempCalibParams calib;
    calib.fillFromAdjustParam(state.devType(), lensInfo);
    const std::vector<float> values = rawToFloats(raw);
    std::vector<float> temps(values.size());
    grayFrameToTempsEx(calib, values.data(), state.tempWidth(), state.tempHeight(), temps.data(), state.devType(),
                       state.emissivity(), state.reflexTemp(), state.tempEnv(), state.tempAir(), state.humidity(),
                       state.distance(), state.airTrans());
    return frameMaxMin(temps.data(), state.tempWidth(), state.tempHeight());
}

void storeFrameTables(AnalysisImgInfo &info, const RecordingTrailer &trailer, const QString &videoPath)
{
    info.setPreviewOffset(trailer.preview.offset);
    info.setFrameJsonBase(trailer.records.offset);
    info.setRawDataOffset(trailer.rawFrames.offset);
    info.setRawDataSize(trailer.rawFrames.length);
    info.setVideoOffset(trailer.video.offset);
    info.setVideoSize(trailer.video.length);
    info.setFrameCount(trailer.recordLengths.size());
    info.setCurrentFrame(0);
    QVector<qint64> offsets;
    QVector<int> lengths;
    for (int i = 0; i < trailer.recordLengths.size(); ++i) {
        // Offsets are stored relative to the start of the records, which setFrameJsonBase holds: a
        // record at 1600 in a block starting at 1000 is stored as 600.
        offsets.append(trailer.recordOffsets.at(i) - trailer.records.offset);
        lengths.append(trailer.recordLengths.at(i));
    }
    info.setFrameJsonOffsets(offsets);
    info.setFrameJsonLengths(lengths);
    // Empty when the first picture was decoded from the recording itself and no separate copy of
    // the MP4 was made.
    info.setVideoPath(videoPath);
}

// A record without a voice note gives an empty path and writes no file.
QString savedVoiceNote(const QString &folder, const QString &base64)
{
    const QByteArray aac = QByteArray::fromBase64(base64.toLatin1());
    return aac.isEmpty() ? QString() : writeVoiceNoteFile(folder, QDateTime::currentDateTime(), aac);
}

} // namespace

// What a family loader hands back to loadAs. The two pictures may already be filled when the
// loader starts; calibration is set by families B and C and makes loadAs publish the calibration.
struct KtrLoader::Loaded {
    QImage visible;
    QByteArray y8;
    bool calibration = false;
};

KtrLoader::KtrLoader(AnalysisThread &worker, SharedAnalysisImgInfo &info, const StorePaths &paths)
    : m_worker(worker)
    , m_info(info)
    , m_voiceNoteFolder(paths.voiceNotes)
    , m_playableCopy(paths.videoCopies)
{
    // Direct connections run the worker's member inside the emit, in the emitting thread, so it
    // sees the signals in the order in which loadAs and seek emit them.
    connect(this, &KtrLoader::loadKtrResult, &worker, &AnalysisThread::loadKtrResult, Qt::DirectConnection);
    connect(this, &KtrLoader::toUpdateUi, &worker, &AnalysisThread::toUpdateUi, Qt::DirectConnection);
    connect(this, &KtrLoader::sendSaveY8ByteArray, &worker, &AnalysisThread::sendSaveY8ByteArray, Qt::DirectConnection);
    connect(this, &KtrLoader::toSaveQvoKgXTemperatureCalculationObj, &worker,
            &AnalysisThread::toSaveQvoKgXTemperatureCalculationObj, Qt::DirectConnection);
    connect(this, &KtrLoader::toSaveRealFPA, &worker, &AnalysisThread::toSaveRealFPA, Qt::DirectConnection);
}

KtrLoader::~KtrLoader() = default;

// Releases the file handle, the frame table and the copied video. The first frames stay; loadAs
// resets those separately.
void KtrLoader::close()
{
    m_file.reset();
    m_trailer = RecordingTrailer();
    m_playableCopy.remove();
    std::lock_guard<std::mutex> lock(m_mutex);
    m_recordingPath.clear();
}

// Empty unless a family A or B recording is loaded. The copy is made under the lock, so the caller
// can use it without one.
QString KtrLoader::recordingPath() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_recordingPath;
}

QByteArray KtrLoader::firstRawFrame() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_firstRawFrame;
}

QByteArray KtrLoader::firstVideoY8() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_firstVideoY8;
}

QImage KtrLoader::firstVisible() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_firstVisible;
}

void KtrLoader::setFirstFrames(const QByteArray &raw, const QByteArray &y8)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_firstRawFrame = raw;
    m_firstVideoY8 = y8;
}

void KtrLoader::load(const QString &path, float scale)
{
    const int devType = trailingDeviceType(path);
    loadAs(path, scale, devType, fileSensorSize(path, devType));
}

// Whatever happens, the load ends with a single loadKtrResult. The family loaders may return false
// at any point, since the clean-up is done here.
void KtrLoader::loadAs(const QString &path, float scale, int devType, const QSize &sensorSize)
{
    close();
    setFirstFrames(QByteArray(), QByteArray());
    Loaded loaded;
    bool ok = false;
    if (devType >= 0) {
        // Video-first recordings and family C files start with their MP4.
        if (std::optional<VideoFirstFrame> head = getVideoFirstFrameData(path, 0)) {
            // A filled y8 tells the family loaders that the MP4 could be read in place; raw-first
            // recordings leave it empty and are decoded from a copy.
            loaded.y8 = head->irBytes;
            loaded.visible = head->visible;
        }
        auto file = std::make_unique<QFile>(path);
        // The worker needs the frame size before any picture or raw frame. If it refuses the size,
        // the load fails before the shared info is changed.
        if (file->open(QIODevice::ReadOnly) && m_worker.setFrameSize(sensorSize.width(), sensorSize.height())) {
            m_info.update([&](AnalysisImgInfo &info) {
                // Everything of the previous recording is reset except the chosen tool option and
                // the file path, which are carried over.
                const AnalysisImgInfo previous = info;
                info = AnalysisImgInfo();
                info.setToolOptId(previous.toolOptId());
                info.setFilePath(previous.filePath());
                info.setDevType(devType, sensorSize);
            });
            // Starts with the enhancements off; loadFamilyC then sets them from its document.
            m_worker.setEnhancementSwitches(false, false, false);
            if (isFamilyB(devType))
                ok = loadFamilyB(*file, scale, loaded);
            else if (isFamilyA(devType))
                ok = loadFamilyA(*file, loaded);
            else if (isFamilyC(devType))
                ok = loadFamilyC(*file, loaded);
            // The handle is kept only for families A and B, whose further frames are read on
            // demand. For family C it closes at the end of this block and m_file stays null.
            if (ok && !isFamilyC(devType)) {
                m_file = std::move(file);
                std::lock_guard<std::mutex> lock(m_mutex);
                m_recordingPath = path;
            }
        }
    }
    // Also removes a video copy or frames that a loader had stored before it failed.
    if (!ok) {
        close();
        setFirstFrames(QByteArray(), QByteArray());
    }
    m_info.update([](AnalysisImgInfo &info) { info.setTransform(QTransform()); });
    // Published before the picture and the result, so the calibration has arrived when
    // loadKtrResult is received.
    if (ok && loaded.calibration) {
        emit toSaveQvoKgXTemperatureCalculationObj(m_worker.toAdjustParam());
        emit toSaveRealFPA(m_worker.calibRealFpaTemp());
    }
    if (ok)
        emit sendSaveY8ByteArray(loaded.y8);
    {
        // The extra scope releases the lock before the emit. A directly connected receiver may
        // call firstVisible, and locking the same std::mutex twice in one thread would hang.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_firstVisible = ok ? loaded.visible : QImage();
    }
    emit loadKtrResult(ok);
    qCDebug(lcAnalysis) << "loadKtrAnalysisData over";
}

// Merges the file's palettes with those of the store and gives palette strips and shields to the
// worker. The loaders call it before converting the first frame, and write the returned lists into
// the shared info themselves.
KtrLoader::SavedOverlays KtrLoader::takeOverlays(const QList<ColorPaletteUnit> &filePalettes,
                                                 const QList<QPolygonF> &shieldPolygons)
{
    QMap<int, QString> storePalettes;
    ColorPaletteDb::instance().loadAll(storePalettes);
    SavedOverlays overlays { topUpPalettes(filePalettes, storePalettes), boundingRects(shieldPolygons) };
    m_worker.setPaletteStrips(customPaletteStrips(overlays.palettes));
    for (const QRectF &rect : qAsConst(overlays.shields))
        m_worker.markSavedShield(rect);
    return overlays;
}

// Turns one raw frame into temperatures and statistics. The calculation must already be set for
// this frame: familyACalc for family A, the worker's calibration for B and C. False means that a
// step failed; the later steps are then skipped.
bool KtrLoader::convertRawFrame(const QByteArray &raw, int devType)
{
    if (!m_worker.setRawFrame(raw))
        return false;
    if (isFamilyA(devType)) {
        const int width = m_worker.frameWidth();
        const int height = m_worker.frameHeight();
        const std::vector<quint16> values = rawToU16(raw);
        std::vector<float> temps(values.size());
        m_worker.familyACalc().calculate(values.data(), width, height, temps.data());
        // The overall emissivity from the shared info, so the loaders store the parameters there
        // before they convert.
        const float ems = m_info.read([](const AnalysisImgInfo &info) { return info.emissivity(); });
        if (!m_worker.setFrameTemperatures(temps.data(), int(temps.size()), ems))
            return false;
    } else if (!m_worker.convertLoadedRawFrame()) {
        return false;
    }
    return m_worker.storeFrameStatistics();
}

// Draws on two records: the first gives the calibration and time stamp of the frame shown first,
// the last gives the parameters, tools and overlays. The closing document adds only the QR code,
// the serial number and the shot time.
bool KtrLoader::loadFamilyB(QFile &file, float scale, Loaded &loaded)
{
    const int devType = m_info.read([](const AnalysisImgInfo &info) { return info.devType(); });
    RecordingTrailer trailer;
    if (!walkRecordingTrailer(file, RecordingKind::FamilyB, recordingLayout(file), trailer))
        return false;

    // Shot time, QR code and serial number from the closing document; without one (or when it
    // does not parse) the shot time is the file's own.
    QDateTime shotTime = QFileInfo(file).lastModified();
    SaveKtrJson document;
    QByteArray documentBytes;
    QJsonObject documentObject;
    // The document is optional: if it is missing, unreadable or does not parse, the load goes on
    // with empty values and the file's time.
    if (trailer.document.length > 0
        && ContainerIo::readExact(file, trailer.document.offset, trailer.document.length, documentBytes)
        && ContainerWrite::parseJsonObject(documentBytes, documentObject)) {
        document.readJson(documentObject, devType);
        shotTime = localFromMsecs(document.saveDate());
    }

    const int count = trailer.recordLengths.size();
    QJsonObject firstObject;
    QJsonObject lastObject;
    if (!ContainerWrite::parseJsonObject(readRecord(file, trailer, 0), firstObject)
        || !ContainerWrite::parseJsonObject(readRecord(file, trailer, count - 1), lastObject))
        return false;
    QvoKgXSaveKtrJson first;
    QvoKgXSaveKtrJson last;
    first.readJson(firstObject, scale, false);
    last.readJson(lastObject, scale, true);

    TempCalibParams calib;
    calib.fillFromAdjustParam(devType, first.lensInfo());
    // Set before the first frame is converted; loadAs also reads the published calibration back
    // from the worker.
    m_worker.setCalibParams(calib, first.lensInfo());

    const SavedOverlays overlays = takeOverlays(last.customColorPaletteData(), last.shields());
    const QList<ColorPaletteUnit> &palettes = overlays.palettes;
    const QList<QRectF> &shields = overlays.shields;

    m_info.update([&](AnalysisImgInfo &info) {
        info.setQrCode(document.QR_Code());
        info.setSerialNumber(document.SN());
        info.setShotTime(shotTime);
        // Lens type 0 in the first record sends both values to the last one. They are taken from
        // the same record so that lens and measuring mode belong together: with 0 in the first and
        // 2 in the last, lens 2 comes with the last record's mode.
        const QvoKgXSaveKtrJson &gear = first.lensType() != 0 ? first : last;
        info.setLensType(gear.lensType());
        info.setTempMode(gear.tempMode());
        info.setImageMode(last.imageMode());
        info.setColorPaletteId(fromFamilyBPaletteIndex(last.chooseColor()));
        info.setIsothermMode(last.isothermalType());
        info.setEmissivity(last.ems());
        info.setReflexTemp(last.reflexTemp());
        info.setHumidity(last.hum());
        info.setDistance(last.distance());
        info.setTempAir(last.tempAir());
        info.setTempEnv(last.tempEnv());
        info.setDewPointTemp(last.tempDew());
        info.setAirTrans(last.airTrans());
        info.setShowMaxTemp(last.isShowMaxTemp());
        info.setShowMinTemp(last.isShowMinTemp());
        info.setShowCenterTemp(last.isShowCenterTemp());
        info.setShowValueTemp(last.isShowValueTemp());
        info.setSharpness(last.sharpness());
        info.setContrast(last.contrast());
        info.setBrightness(last.brightNess());
        info.setCustomColorPalettes(palettes);
        info.setTempTools(savedToolRecords(last.tempTools(), last.ems(), 0, info));
        info.setDiffs(last.diffData());
        info.setShieldRects(shields);
        info.setGraffitis(last.graffitis());
        info.setRemarks(last.remarks());
        // -1 means that the record has no time stamp; the first frame then gets the shot time.
        info.setFrameTimeStamp(first.saveTimeStamp() != -1 ? first.saveTimeStamp() : msecsSinceEpochLocal(shotTime));
    });

    // A raw-first recording: the MP4 is copied out for the player and decoded there.
    QString videoPath;
    if (loaded.y8.isEmpty()) {
        if (m_playableCopy.write(file, trailer.video.offset, trailer.video.length))
            videoPath = m_playableCopy.path();
        std::optional<VideoFirstFrame> frame;
        if (!videoPath.isEmpty())
            frame = getVideoFirstFrameData(videoPath, 1);
        // A failed copy and a video that cannot be decoded both end here, and without a picture
        // the load fails.
        if (!frame)
            return false;
        loaded.y8 = frame->irBytes;
        loaded.visible = frame->visible;
    }
    if (!m_worker.setPicture(loaded.y8))
        return false;

    const AnalysisImgInfo state = m_info.snapshot();
    // Two bytes per pixel: 256 x 192 needs 98304. The cast comes before the multiplication, so the
    // product is formed in 64 bits.
    const qint64 frameBytes = 2 * qint64(state.tempWidth()) * state.tempHeight();
    const QByteArray firstRaw = readRawFrame(file, trailer, 0, frameBytes);
    if (firstRaw.isEmpty() || !convertRawFrame(firstRaw, devType))
        return false;
    // The last frame is found by the size of the raw block, not by the record count: 983040 bytes
    // at 98304 per frame hold 10 frames, so the index is 9.
    const QByteArray lastRaw = readRawFrame(file, trailer, int(trailer.rawFrames.length / frameBytes) - 1, frameBytes);
    const FrameMaxMin range = lastFrameRange(lastRaw, last.lensInfo(), state);

    // Written before the update, so that no file is written while the shared info is being
    // changed.
    const QString voiceNote = savedVoiceNote(m_voiceNoteFolder, last.voiceRemark());
    m_info.update([&](AnalysisImgInfo &info) {
        const int palette = info.colorPaletteId();
        // Palettes 7, 8 and 9 stand for isotherm modes 3, 4 and 5 and override the saved mode.
        // This has to come before photoSeekBounds, which takes the mode as input.
        if (palette >= 7 && palette <= 9)
            info.setIsothermMode(palette - 4);
        info.setIsFlipColorPalette(last.isFilpColor());
        // The saved limits come from the last record, so they are combined with the temperature
        // range of the last frame and not of the first, which is the one on display.
        const SeekBounds bounds
            = photoSeekBounds({ info.isothermMode(), range.max, range.min, info.rangeMax(), info.rangeMin(),
                                last.downTemp(), last.upTemp(), last.downTempYPer(), last.upTempYPer() });
        info.setSeekDown(bounds.seekDown);
        info.setSeekUp(bounds.seekUp);
        storeFrameTables(info, trailer, videoPath);
        info.setVoiceRemarkPath(voiceNote);
        info.setPipRect(savedPipRect(last.pipRect(), last.pipOffsetX(), last.pipOffsetY(), last.pipScale(),
                                     info.tempWidth(), info.tempHeight()));
        info.setNoVisibleImage(true);
    });
    // Stored only after every step has succeeded; seek uses it together with m_file, which loadAs
    // sets next.
    m_trailer = trailer;
    setFirstFrames(firstRaw, loaded.y8);
    loaded.calibration = true;
    return true;
}

// Follows the family B path with other record types. Temperatures come from familyACalc, so
// loaded.calibration stays false and loadAs publishes no calibration.
bool KtrLoader::loadFamilyA(QFile &file, Loaded &loaded)
{
    const int devType = m_info.read([](const AnalysisImgInfo &info) { return info.devType(); });
    RecordingTrailer trailer;
    if (!walkRecordingTrailer(file, RecordingKind::FamilyA, recordingLayout(file), trailer))
        return false;
    const int count = trailer.recordLengths.size();
    QJsonObject firstObject;
    QJsonObject lastObject;
    if (!ContainerWrite::parseJsonObject(readRecord(file, trailer, 0), firstObject)
        || !ContainerWrite::parseJsonObject(readRecord(file, trailer, count - 1), lastObject))
        return false;
    ImgAnalysisJson first;
    ImgAnalysisJson last;
    first.readJson(firstObject, false);
    last.readJson(lastObject, true);
    // The calculator starts with the first record's parameters, because the first frame is
    // converted below; seek sets it again for each frame.
    m_worker.familyACalc().initFromPhotoParameters(first.tempParam());

    const IsoInfoJson iso = last.isoInfo();
    const SavedOverlays overlays = takeOverlays(iso.customColorPaletteData(), last.shields());
    const QList<ColorPaletteUnit> &palettes = overlays.palettes;
    const QList<QRectF> &shields = overlays.shields;

    m_info.update([&](AnalysisImgInfo &info) {
        const ImgTempParameterJson params = last.tempParam();
        // Stored ahead of the tools, which fall back on it further down in the same update.
        info.setEmissivity(float(params.ems()));
        info.setReflexTemp(float(params.reflexTemp()));
        info.setHumidity(float(params.humidity()));
        info.setDistance(float(params.targetDistance()));
        info.setTempAir(float(params.airTemp()));
        info.setTempEnv(float(params.ambientTemp()));
        info.setDewPointTemp(float(params.dewPointTemp()));
        info.setAirTrans(1.0);
        info.setFrameTimeStamp(first.timeStamp());
        info.setLensType(last.lensType());
        info.setTempMode(last.tempMeasureType());
        info.setImageMode(0);
        info.setColorPaletteId(iso.colorPaletteId());
        info.setIsothermMode(iso.isothermMode());
        const ImageParameterJson image = last.imgParam();
        info.setShowMaxTemp(image.showHighTempTrack());
        info.setShowMinTemp(image.showLowTempTrack());
        info.setShowCenterTemp(image.showCenterTempTrack());
        info.setShowValueTemp(image.showTrackValue());
        info.setSharpness(image.sharpness());
        info.setContrast(image.contrast());
        info.setBrightness(image.brightness());
        info.setCustomColorPalettes(palettes);
        QList<SendTempToolInfo> tools;
        for (const TempMeasuringToolJson &saved : last.tempInfos()) {
            SendTempToolInfo tool;
            tool.toolType = saved.toolType();
            tool.toolIndex = saved.toolIndex();
            tool.polygon = saved.toolRect();
            // NaN marks a tool without an emissivity of its own: with an overall value of 0.95
            // such a tool gets 0.95.
            tool.ems = std::isnan(saved.ems()) ? info.emissivity() : float(saved.ems());
            tools.append(tool);
        }
        info.setTempTools(tools);
        info.setDiffs(last.diffs());
        info.setShieldRects(shields);
        info.setGraffitis(last.graffitis());
        info.setRemarks(last.remarks());
        // A text that does not match the pattern gives an invalid QDateTime.
        info.setShotTime(QDateTime::fromString(last.photoTime(), QStringLiteral("yyyyMMddhhmmss")));
        info.setIsFlipColorPalette(iso.isFlipColorPalette());
        // The limits are taken as saved; unlike in families B and C, no frame range and no
        // photoSeekBounds are involved.
        info.setSeekDown(iso.downIsothermalValue());
        info.setSeekUp(iso.upIsothermalValue());
    });

    QString videoPath;
    // The MP4 is copied out only when loadAs could not read it in place. Here the first picture's
    // bytes alone are decoded, and loaded.visible is left unchanged.
    if (loaded.y8.isEmpty()) {
        if (m_playableCopy.write(file, trailer.video.offset, trailer.video.length))
            videoPath = m_playableCopy.path();
        std::optional<QByteArray> bytes;
        if (!videoPath.isEmpty())
            bytes = videoFirstFrameBytes(videoPath);
        if (!bytes || bytes->isEmpty())
            return false;
        loaded.y8 = *bytes;
    }
    if (!m_worker.setPicture(loaded.y8))
        return false;
    const qint64 frameBytes = 2 * qint64(m_worker.frameWidth()) * m_worker.frameHeight();
    const QByteArray firstRaw = readRawFrame(file, trailer, 0, frameBytes);
    if (firstRaw.isEmpty() || !convertRawFrame(firstRaw, devType))
        return false;
    const QString voiceNote = savedVoiceNote(m_voiceNoteFolder, last.voiceRemark());
    m_info.update([&](AnalysisImgInfo &info) {
        storeFrameTables(info, trailer, videoPath);
        info.setVoiceRemarkPath(voiceNote);
        info.setNoVisibleImage(true);
    });
    m_trailer = trailer;
    setFirstFrames(firstRaw, loaded.y8);
    return true;
}

// Everything but the picture comes from one JSON document: settings, overlays and one raw frame in
// Base64. There is no frame table, and the picture is the one that loadAs decoded.
bool KtrLoader::loadFamilyC(QFile &file, Loaded &loaded)
{
    const int devType = m_info.read([](const AnalysisImgInfo &info) { return info.devType(); });
    QJsonObject object;
    if (!readFamilyCDocument(file, object))
        return false;
    SaveImgJson document;
    document.readJson(object, devType);
    const SaveImgData image = document.saveImage();
    const SaveParamSetting params = image.parameterSetting();

    TempCalibParams calib;
    calib.fillFromAdjustParam(devType, params.lensInfo());
    // The first frame of the closing document: its focal-plane temperature and its raw values.
    const QByteArray block = QByteArray::fromBase64(image.tempData().toLatin1());
    const qint64 frameBytes = 2 * qint64(m_worker.frameWidth()) * m_worker.frameHeight();
    QByteArray firstRaw;
    // The length is checked in two steps. A block shorter than 8 bytes gives neither value; a
    // header without a whole frame still gives the temperature. A stored 3125 means 31.25, and a
    // 256 x 192 sensor needs at least 98312 bytes.
    if (block.size() >= kFamilyCBlockHeader) {
        calib.setRealFpaTemp(float(readU16LE(block.constData())) / 100.0f);
        if (block.size() - kFamilyCBlockHeader >= frameBytes)
            firstRaw = block.mid(kFamilyCBlockHeader, int(frameBytes));
    }
    m_worker.setCalibParams(calib, params.lensInfo());
    m_worker.setEnhancementSwitches(params.supresOn(), params.irEdgeOn(), params.twbOn());

    const SavedOverlays overlays = takeOverlays(image.customColorPaletteData(), image.shields());
    const QList<ColorPaletteUnit> &palettes = overlays.palettes;
    const QList<QRectF> &shields = overlays.shields;

    m_info.update([&](AnalysisImgInfo &info) {
        info.setGps(document.gps());
        info.setSerialNumber(document.SN());
        info.setImageMode(params.imageMode());
        info.setColorPaletteId(params.chooseColor());
        info.setIsothermMode(params.isothermalType());
        info.setEmissivity(params.ems());
        info.setReflexTemp(params.reflexTemp());
        info.setHumidity(params.hum());
        info.setDistance(params.distance());
        info.setTempAir(params.tempAir());
        info.setTempEnv(params.tempEnv());
        info.setDewPointTemp(params.tempDew());
        info.setAirTrans(params.airTrans());
        info.setShowMaxTemp(params.isShowMaxTemp());
        info.setShowMinTemp(params.isShowMinTemp());
        info.setShowCenterTemp(params.isShowCenterTemp());
        info.setShowValueTemp(params.isShowValueTemp());
        info.setLensType(params.lensType());
        info.setAlignLeft(params.alignLeft());
        info.setAlignTop(params.alignTop());
        info.setMixTrans(params.mixTrans());
        info.setPipTrans(params.pipTrans());
        info.setTempMode(params.tempMode());
        info.setQrCode(document.QR_Code());
        info.setRemarks(image.remarks());
        info.setShotTime(localFromMsecs(document.saveDate()));
        info.setSharpness(params.sharpness());
        info.setContrast(params.contrast());
        info.setBrightness(params.brightNess());
        info.setSuperResolution(params.supresOn());
        info.setTempTools(savedToolRecords(image.tempTools(), params.ems(), 1, info));
        info.setDiffs(image.diffData());
        info.setShieldRects(shields);
        info.setGraffitis(image.graffitis());
        info.setCustomColorPalettes(palettes);
        // The fallback size uses the sensor size that loadAs stored with the device type.
        info.setPipRect(savedPipRect(params.pipRect(), params.pipOffsetX(), params.pipOffsetY(), params.pipScale(),
                                     info.tempWidth(), info.tempHeight()));
    });
    if (!m_worker.setPicture(loaded.y8))
        return false;
    // A document without a complete raw frame still opens, with an empty frame; a frame that is
    // there but cannot be converted fails the load.
    if (firstRaw.isEmpty())
        m_worker.publishEmptyFrame();
    else if (!convertRawFrame(firstRaw, devType))
        return false;
    // convertRawFrame ends by storing the statistics itself, so this call is needed for the empty
    // frame only.
    if (firstRaw.isEmpty())
        m_worker.storeFrameStatistics();

    // Palette, inversion and bounds by the photo rules, over the first frame's range.
    m_info.update([&](AnalysisImgInfo &info) {
        const int palette = info.colorPaletteId();
        // The same palette rule as in family B, again ahead of the bounds: palette 8 gives mode 4.
        if (palette >= 7 && palette <= 9)
            info.setIsothermMode(palette - 4);
        // The range is read from the shared info, so this update has to come after the frame
        // statistics have been stored.
        const SeekBounds bounds = photoSeekBounds({ info.isothermMode(), info.absMaxTemp(), info.absMinTemp(),
                                                    kFamilyCRangeHigh, kFamilyCRangeLow, params.downTemp(),
                                                    params.upTemp(), params.downTempYPer(), params.upTempYPer() });
        info.setSeekDown(bounds.seekDown);
        info.setSeekUp(bounds.seekUp);
        info.setIsFlipColorPalette(params.isFilpColor());
    });
    setFirstFrames(firstRaw, loaded.y8);
    loaded.calibration = true;
    return true;
}

// Merges quick position changes: while a call is waiting, only the value is replaced. Positions
// 1.0, 1.2 and 1.5 sent before the worker gets to run lead to one seek to 1.5.
void KtrLoader::queuePosition(double position)
{
    m_pendingPosition = position;
    if (m_positionPending)
        return;
    m_positionPending = true;
    QMetaObject::invokeMethod(
        &m_worker, [this] { handlePendingPosition(); }, Qt::QueuedConnection);
}

void KtrLoader::handlePendingPosition()
{
    // Cleared before the seek, so that a position arriving while the seek runs queues a new call
    // and is not lost.
    m_positionPending = false;
    seek(m_pendingPosition);
}

// Shows the frame at a position in seconds. A seek that fails leaves currentFrame unchanged, so
// the same position can be tried again.
void KtrLoader::seek(double position)
{
    if (!m_file)
        return;
    // One copy for the whole seek: the comparisons further down need the lens and mode from before
    // this frame's updates.
    const AnalysisImgInfo state = m_info.snapshot();
    // Rounds down to the frame that covers the position: 1.3 s at 0.2 s per frame is 6.5, hence
    // frame 6.
    const double frameValue = std::trunc(position / state.frameInterval());
    // An interval of 0 gives infinity or NaN, which is stopped here. The frame already shown is
    // not loaded again.
    if (!std::isfinite(frameValue) || frameValue == state.currentFrame())
        return;
    // Checked while still a double, because converting a value outside the int range would be
    // undefined.
    if (frameValue < 0 || frameValue >= state.frameJsonOffsets().size())
        return;
    const int frame = int(frameValue);
    QJsonObject object;
    if (!ContainerWrite::parseJsonObject(readRecord(*m_file, m_trailer, frame), object)) {
        qCWarning(lcAnalysis) << "json err";
        return;
    }
    const qint64 frameBytes = 2 * qint64(state.tempWidth()) * state.tempHeight();
    if (isFamilyB(state.devType())) {
        QvoKgXSaveKtrJson record;
        record.readJson(object, 1.0, false);
        TempCalibParams calib;
        calib.fillFromAdjustParam(state.devType(), record.lensInfo());
        // Each family B record has its own calibration, which must be in place before its raw
        // frame is converted.
        m_worker.setCalibParams(calib, record.lensInfo());
        // Without a time stamp of its own the frame's time is counted from the shot time: frame 3
        // at 0.5 s per frame is 1500 ms later.
        const qint64 stamp = record.saveTimeStamp() != -1
            ? record.saveTimeStamp()
            : msecsSinceEpochLocal(state.shotTime()) + qint64(std::trunc(frame * state.frameInterval() * 1000.0));
        m_info.update([&](AnalysisImgInfo &info) { info.setFrameTimeStamp(stamp); });
        const QByteArray raw = readRawFrame(*m_file, m_trailer, frame, frameBytes);
        if (raw.isEmpty()) {
            qCWarning(lcAnalysis) << "seek范围越界";
            return;
        }
        if (!convertRawFrame(raw, state.devType()))
            return;
        // Compared with the state from before the seek, so the calibration is published again only
        // when the lens or the measuring mode changes.
        if (record.lensType() != state.lensType() || record.tempMode() != state.tempMode())
            emit toSaveQvoKgXTemperatureCalculationObj(m_worker.toAdjustParam());
        m_info.update([&](AnalysisImgInfo &info) {
            info.setCurrentFrame(frame);
            // If the lens type was 0 before the seek, it and the measuring mode are left as they
            // are.
            if (state.lensType() != 0) {
                info.setLensType(record.lensType());
                info.setTempMode(record.tempMode());
            }
        });
        // Sent for every family B frame, since each record brings a new calibration block.
        emit toSaveRealFPA(m_worker.calibRealFpaTemp());
    } else {
        ImgAnalysisJson record;
        record.readJson(object, false);
        ImgTempParameterJson params = record.tempParam();
        // These values come from the current state and not from the frame's record.
        params.init(state.emissivity(), state.humidity(), state.distance(), state.tempEnv(), state.reflexTemp(),
                    state.tempAir());
        m_worker.familyACalc().initFromPhotoParameters(params);
        m_info.update([&](AnalysisImgInfo &info) {
            info.setFrameTimeStamp(record.timeStamp());
            info.setLensType(record.lensType());
            info.setTempMode(record.tempMeasureType());
        });
        const QByteArray raw = readRawFrame(*m_file, m_trailer, frame, frameBytes);
        if (raw.isEmpty()) {
            qCWarning(lcAnalysis) << "seek范围越界";
            return;
        }
        if (!convertRawFrame(raw, state.devType()))
            return;
        // Set only after the conversion, as for family B, so the frame number matches the
        // temperatures in the worker.
        m_info.update([&](AnalysisImgInfo &info) { info.setCurrentFrame(frame); });
    }
    // Reached only with a converted frame. The analysis is brought up to date before the signal,
    // and the time stamp is read back because both branches store it in the shared info.
    m_worker.imageAnalysisUpdate();
    emit toUpdateUi(frame, m_info.read([](const AnalysisImgInfo &info) { return info.frameTimeStamp(); }));
}
