/*
 * Rebuilds a recording with the current analysis and hands it to the container writer.
 * saveKtrRecording picks a saver by device type. The family A and B savers read the first and last
 * JSON records, overlay the input's state on the last one and pass a preview and a rebuildRecord
 * callback on. The family C saver instead edits the single closing document, which also holds the
 * raw frame and the merged picture. Nothing is shared between calls: data travels in the const
 * input and in locals, and a failed step ends the save with its KtrSaveResult before the writer is
 * called.
 */
#include "analysis/ktrsaver.h"

#include "analysis/ktrloadsteps.h"
#include "base/devicefamily.h"
#include "base/units.h"
#include "colorpalette/palettestrips.h"
#include "filemodel/containerio.h"
#include "filemodel/containerwrite.h"
#include "filemodel/fileprobe.h"
#include "filemodel/recordingresave.h"
#include "filemodel/recordingtrailer.h"
#include "measurecore/ktrfirstframe.h"
#include "measurecore/ktrpreview.h"
#include "records/imganalysisjson.h"
#include "records/qvokgxsavektrjson.h"
#include "records/saveimgjson.h"
#include "records/savektrjson.h"

#include <QFile>
#include <QJsonObject>

namespace {

// Bytes that stand before the pixel values in the decoded family C block. They count towards the
// minimum size: a 256 x 192 sensor needs 8 + 2 * 256 * 192 = 98312 bytes.
constexpr int kFamilyCBlockHeader = 8;

// The analysis of the open file into a record of the family B or C parameter layout.
template<typename Record> void setAnalysisParams(Record &record, const KtrSaveInput &input, bool familyB)
{
    const AnalysisImgInfo &s = input.state;
    record.setMeasureParams(s.emissivity(), s.humidity(), s.distance(), s.tempEnv(), s.reflexTemp(), s.tempAir(),
                            s.airTrans());
    const int palette = s.colorPaletteId();
    // Both ends belong to the alarm range, so the test relies on the alarm palette ids being
    // contiguous in their enum.
    const bool alarmPalette = palette >= PaletteHighAlarm && palette <= PaletteIntervalAlarm;
    // Family B stores isotherm mode 0 for an alarm palette and has its own palette numbering;
    // family C takes mode and palette id unchanged. The condition groups as (familyB &&
    // alarmPalette) ? 0 : mode.
    record.setPaletteBar(familyB && alarmPalette ? 0 : s.isothermMode(),
                         familyB ? toFamilyBPaletteIndex(palette) : palette, s.isFlipColorPalette(), s.seekDown(),
                         s.seekUp(), s.absMaxTemp(), s.absMinTemp());
    record.setImageAdjust(s.brightness(), s.contrast(), s.sharpness());
    record.setIsShowMaxTemp(s.showMaxTemp());
    record.setIsShowMinTemp(s.showMinTemp());
    record.setIsShowCenterTemp(s.showCenterTemp());
    record.setIsShowValueTemp(s.showValueTemp());
    record.setPip(QRectF(input.pipBlendRect), s.tempWidth(), s.tempHeight());
}

// Bundles what the preview renderer needs. Raw bytes and shields are separate arguments because
// they differ by family: A and B pass the worker's raw frame and the shields read from the last
// record, C passes its decoded block, header included, and the shields of its document.
FirstFrameSource firstFrameSource(const KtrSaveInput &input, const QByteArray &raw, const QList<QPolygonF> &shields)
{
    FirstFrameSource source;
    source.devType = input.state.devType();
    source.width = input.state.tempWidth();
    source.height = input.state.tempHeight();
    source.raw = raw;
    source.y8 = input.auxBytes;
    source.shields = shields;
    source.tools = input.tools;
    source.doodles = input.doodles;
    source.palettes = input.palettes;
    source.tempUnit = input.tempUnit;
    return source;
}

// An empty path, a file that does not open and an empty file all give an empty string. The callers
// take that as "no new note" and then leave the record's voice entry as it is, so a missing note
// file does not fail the save.
QString voiceNoteBase64(const QString &path)
{
    if (path.isEmpty())
        return QString();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromLatin1(file.readAll().toBase64());
}

bool writeContainer(const KtrSaveInput &input, const RecordingResaveInput &resave)
{
    return input.writeContainer ? input.writeContainer(resave) : resaveRecording(resave);
}

// The first and the last record of a family A or B recording; KtrSaved when both are read, the
// recording holds at least two records and the first raw frame fills the sensor.
int readFirstAndLastRecords(const KtrSaveInput &input, RecordingKind kind, QJsonObject &first, QJsonObject &last)
{
    // A trailer or JSON failure is reported as KtrBadRecord before the counts are looked at. A
    // recording with one record reads that record as both first and last and is then refused with
    // KtrNothingToSave.
    const AnalysisImgInfo &s = input.state;
    QFile source(s.filePath());
    if (!source.open(QIODevice::ReadOnly))
        return KtrSourceUnreadable;
    RecordingTrailer trailer;
    if (!walkRecordingTrailer(source, kind, recordingLayout(source), trailer)
        || !ContainerWrite::parseJsonObject(readRecord(source, trailer, 0), first)
        || !ContainerWrite::parseJsonObject(readRecord(source, trailer, trailer.recordLengths.size() - 1), last))
        return KtrBadRecord;
    source.close();
    const QSize size(s.tempWidth(), s.tempHeight());
    // The raw frame must match exactly, at two bytes per pixel: for 256 x 192 that is 98304 bytes,
    // and a frame one byte shorter or longer is refused.
    if (trailer.recordLengths.size() < 2 || input.rawFrameBytes.size() != 2 * size.width() * size.height())
        return KtrNothingToSave;
    return KtrSaved;
}

// Only the last record is edited here; the first one is read for the preview and is not written
// back by this function.
int saveFamilyB(const KtrSaveInput &input)
{
    const AnalysisImgInfo &s = input.state;
    const int devType = s.devType();
    QJsonObject firstObject;
    QJsonObject lastObject;
    const int read = readFirstAndLastRecords(input, RecordingKind::FamilyB, firstObject, lastObject);
    if (read != KtrSaved)
        return read;

    QvoKgXSaveKtrJson first;
    QvoKgXSaveKtrJson last;
    first.readJson(firstObject, 1.0, false);
    last.readJson(lastObject, 1.0, true);
    // Taken before the setters below change the record, so that the preview gets the shields as
    // the file stored them.
    const QList<QPolygonF> storedShields = last.shields();
    setAnalysisParams(last, input, true);
    last.setTempTools(input.tools, devType);
    last.setGraffitis(input.doodles);
    last.setDiffData(input.diffs);
    last.setTransform(input.orientationTransform);
    last.setRemarks(input.remarks);
    QJsonObject updated;
    last.writeJson(updated);
    // The note goes straight into the JSON, so this must follow writeJson; with no new note,
    // whatever writeJson produced stays in place.
    const QString voice = voiceNoteBase64(s.voiceRemarkPath());
    if (!voice.isEmpty())
        updated.insert(QStringLiteral("voiceRemark"), voice);

    // Built after the setters, so the preview follows the new analysis values in the last record
    // while the pixels come from the first frame.
    const KtrPreviewInput preview = familyBFirstFramePreview(
        first, last, s.colorPaletteId(), firstFrameSource(input, input.rawFrameBytes, storedShields));

    // The document is filled from the open file's state rather than read from the source; its save
    // date is the shot time converted to milliseconds.
    SaveKtrJson document;
    document.setQR_Code(s.qrCode());
    document.setSaveDate(msecsSinceEpochLocal(s.shotTime()));
    document.setSN(s.serialNumber());
    RecordingResaveInput resave;
    resave.devType = devType;
    resave.sourcePath = s.filePath();
    resave.targetPath = input.targetPath;
    resave.preview = renderOrientedPreview(preview);
    // The callback ignores both the old record and its role and returns the same object each time.
    // It captures by value, so it does not depend on this function's locals.
    resave.rebuildRecord = [updated](const QJsonObject &, RecordRole) { return updated; };
    document.writeJson(resave.document);
    return writeContainer(input, resave) ? KtrSaved : KtrTargetUnwritable;
}

// The whole closing document is read, changed and written back, so fields that are not set below
// keep what readJson took from the file.
int saveFamilyC(const KtrSaveInput &input)
{
    const AnalysisImgInfo &s = input.state;
    const int devType = s.devType();
    QFile source(s.filePath());
    if (!source.open(QIODevice::ReadOnly))
        return KtrSourceUnreadable;
    QJsonObject object;
    if (!readFamilyCDocument(source, object))
        return KtrBadRecord;
    // The writer gets this same path as its source, and without the close this handle would stay
    // open during the re-save.
    source.close();

    SaveImgJson document;
    document.readJson(object, devType);
    // Image and params are local copies. Params return through setParameterSetting and the image
    // through setSaveImage; a change made after those calls would not reach the file.
    SaveImgData image = document.saveImage();
    SaveParamSetting params = image.parameterSetting();
    const QSize size(s.tempWidth(), s.tempHeight());
    // Widened to 64 bits before multiplying. The block may be longer than header plus frame, but a
    // shorter one, including the empty result of missing data, leaves no full frame to render.
    const qint64 frameBytes = 2 * qint64(size.width()) * size.height();
    const QByteArray block = QByteArray::fromBase64(image.tempData().toLatin1());
    if (block.size() < kFamilyCBlockHeader + frameBytes)
        return KtrNothingToSave;

    // False selects the family C layout, in which the palette id and isotherm mode are stored as
    // they are. The fields set next are outside the part shared with family B.
    setAnalysisParams(params, input, false);
    params.setImageMode(s.imageMode());
    params.storeMixTrans(s.mixTrans());
    params.setPipTrans(s.pipTrans());
    params.setAlignLeft(s.alignLeft());
    params.setAlignTop(s.alignTop());
    image.setParameterSetting(params);
    image.setTempTools(input.tools, devType);
    image.setDiffData(input.diffs);
    image.setRemarks(input.remarks);
    image.setTransform(input.orientationTransform);

    // The block goes in with its header still in front of the pixels. The doodles collected from
    // the view are then replaced by the stored ones, which this saver leaves unchanged in the
    // image, so picture and record agree.
    FirstFrameSource firstFrame = firstFrameSource(input, block, image.shields());
    firstFrame.doodles.clear(); // the file's own doodles
    for (const GraffitiJson &doodle : image.graffitis())
        firstFrame.doodles.append({ doodle.list(), doodle.penColor(), doodle.penWidth() });
    const KtrPreviewInput preview = familyCFirstFramePreview(params, s.rangeLimitMin(), s.rangeLimitMax(),
                                                             input.orientationTransform, firstFrame);
    // Without a composer the infrared picture stands alone; with one, the infrared and visible
    // pictures are combined according to the file's image mode.
    QImage picture = renderKtrPreview(preview);
    if (input.composeImage)
        picture = input.composeImage(picture, input.visibleImage);
    // Turning comes after composing, so that the infrared and visible parts turn together. Fast
    // transformation does no smoothing.
    picture = picture.transformed(input.orientationTransform, Qt::FastTransformation);
    const QString merged = QString::fromLatin1(ContainerWrite::jpegBytes(picture).toBase64());
    // The same JPEG text is stored twice, in the image and in the document. The image must have it
    // before setSaveImage hands the image over.
    image.setMergeImage(merged);
    document.setSaveImage(image);
    document.setMergeImage(merged);
    // The reader counts the stored seconds in milliseconds; the file keeps seconds.
    document.setSaveDate(document.saveDate() / 1000);

    // No preview and no rebuildRecord are set: the picture and the parameters already sit inside
    // the document.
    RecordingResaveInput resave;
    resave.devType = devType;
    resave.sourcePath = s.filePath();
    resave.targetPath = input.targetPath;
    document.writeJson(resave.document);
    return writeContainer(input, resave) ? KtrSaved : KtrTargetUnwritable;
}

// Family A: the first record takes the first frame's figures, the last one the analysis; the
// engine is the first record's with the last record's measurement values.
int saveFamilyA(const KtrSaveInput &input)
{
    const AnalysisImgInfo &s = input.state;
    const int devType = s.devType();
    QJsonObject firstObject;
    QJsonObject lastObject;
    const int read = readFirstAndLastRecords(input, RecordingKind::FamilyA, firstObject, lastObject);
    if (read != KtrSaved)
        return read;

    ImgAnalysisJson first;
    ImgAnalysisJson last;
    first.readJson(firstObject, false);
    last.readJson(lastObject, true);
    const QList<QPolygonF> storedShields = last.shields();
    // Parameters, image settings and isotherm data follow one pattern: fetch a copy, change it,
    // set it back. Fields not touched in between keep their stored values.
    ImgTempParameterJson params = last.tempParam();
    params.init(s.emissivity(), s.humidity(), s.distance(), s.tempEnv(), s.reflexTemp(), s.tempAir());
    last.setTempParam(params);
    ImageParameterJson image = last.imgParam();
    image.setImgModel(s.imageMode());
    image.setPipGeo(QRectF(input.pipBlendRect));
    image.setShowHighTempTrack(s.showMaxTemp());
    image.setShowLowTempTrack(s.showMinTemp());
    image.setShowCenterTempTrack(s.showCenterTemp());
    image.setShowTrackValue(s.showValueTemp());
    image.setFuseValue(s.mixTrans());
    image.setBrightness(s.brightness());
    image.setContrast(s.contrast());
    image.setSharpness(s.sharpness());
    last.setImgParam(image);
    IsoInfoJson iso = last.isoInfo();
    iso.setValues(s.isothermMode(), s.colorPaletteId(), s.isFlipColorPalette(), s.seekDown(), s.seekUp(),
                  s.absMaxTemp(), s.absMinTemp(), 0.0, 0.0, s.minTempGray(), s.maxTempGray());
    iso.setCustomColorPaletteData(input.palettes);
    last.setIsoInfo(iso);
    last.setTempTools(input.tools);
    last.setDiffs(input.diffs);
    last.setGraffitis(input.doodles);
    last.setTransform(input.orientationTransform);
    last.setRemarks(input.remarks);
    // Set on the record object before writeJson, unlike family B, where the note is inserted into
    // the finished JSON. An empty result leaves the stored note alone.
    const QString voice = voiceNoteBase64(s.voiceRemarkPath());
    if (!voice.isEmpty())
        last.setVoiceRemark(voice);

    // This call must stay between the setters and the writeJson calls. It needs the last record
    // with the new analysis, and it is the one step that touches the first record between reading
    // and writing, so the first frame's figures can enter it only here.
    const KtrPreviewInput preview
        = familyAFirstFramePreview(first, last, firstFrameSource(input, input.rawFrameBytes, storedShields));

    QJsonObject firstUpdated;
    QJsonObject lastUpdated;
    first.writeJson(firstUpdated);
    last.writeJson(lastUpdated);
    RecordingResaveInput resave;
    resave.devType = devType;
    resave.sourcePath = s.filePath();
    resave.targetPath = input.targetPath;
    resave.preview = renderOrientedPreview(preview);
    // The First role gets the first record; any other role gets the last record's JSON. Both
    // objects are captured by value.
    resave.rebuildRecord = [firstUpdated, lastUpdated](const QJsonObject &, RecordRole role) {
        return role == RecordRole::First ? firstUpdated : lastUpdated;
    };
    // Any failure of the writer is reported as KtrTargetUnwritable, whatever its cause.
    return writeContainer(input, resave) ? KtrSaved : KtrTargetUnwritable;
}

} // namespace

// A device type outside the three families gives KtrNothingToSave without opening a file.
int saveKtrRecording(const KtrSaveInput &input)
{
    const int devType = input.state.devType();
    if (isFamilyB(devType))
        return saveFamilyB(input);
    if (isFamilyC(devType))
        return saveFamilyC(input);
    if (isFamilyA(devType))
        return saveFamilyA(input);
    return KtrNothingToSave;
}
