/*
 * Prepares a finished recording for the file model's convertRecording, which writes the result.
 * convertLiveRecording picks the path by device family and logs a failure. Families B and A read
 * the first and last record of ".config" and write the view's present settings over them, while
 * family C builds a closing document from the state alone. Each path also supplies a preview. The
 * steps report Record codes, and the first one other than RecordConverted ends the work and is
 * passed up.
 */
#include "realtime/rtrecordconvert.h"

#include "base/devicefamily.h"
#include "base/units.h"
#include "colorpalette/palettestrips.h"
#include "filemodel/containerio.h"
#include "filemodel/containerwrite.h"
#include "filemodel/recordingconversion.h"
#include "realtime/realtimelog.h"
#include "realtime/rtrecordpreview.h"
#include "records/imganalysisjson.h"
#include "records/qvokgxsavektrjson.h"

#include <QDateTime>
#include <QFile>
#include <QJsonObject>

namespace {

using ContainerWrite::parseJsonObject;

// The part of the input common to the three families. basePath carries no extension: "clip" stands
// for "clip.mp4" here and "clip.config" in readEndRecords.
RecordingConversionInput conversionInput(const QString &basePath, const SaveKtrFileData &data,
                                         const RtRecordState &state)
{
    RecordingConversionInput input;
    input.devType = state.view.devType;
    input.mp4Path = basePath + QStringLiteral(".mp4");
    input.recordLengths = data.frameJsonLengths;
    input.seconds = data.elapsedSeconds;
    input.firstTemperatureBlock = data.firstTempData;
    input.firstRecord = data.firstConfigData;
    return input;
}

// Families B and A: the first and the last record of ".config", each a JSON object.
int readEndRecords(const QString &basePath, const QVector<int> &lengths, QJsonObject &first, QJsonObject &last)
{
    // lengths must not be empty, which readSideRecording ensures.
    QFile config(basePath + QStringLiteral(".config"));
    if (!config.open(QIODevice::ReadOnly))
        return RecordUnreadable;
    QByteArray firstBytes;
    QByteArray lastBytes;
    // The records lie end to end, so the last one is found from the end of the file: with lengths
    // 100, 120 and 110 in a file of 330 bytes it starts at 220. A failed read and a failed parse
    // both give RecordBadJson; only a file that cannot be opened is RecordUnreadable.
    if (!ContainerIo::readExact(config, 0, lengths.first(), firstBytes) || !parseJsonObject(firstBytes, first)
        || !ContainerIo::readExact(config, config.size() - lengths.last(), lengths.last(), lastBytes)
        || !parseJsonObject(lastBytes, last))
        return RecordBadJson;
    return RecordConverted;
}

// The checks every family B and A conversion starts with, and its first and last record.
int readSideRecording(const QString &basePath, const SaveKtrFileData &data, const RtRecordState &state,
                      QJsonObject &first, QJsonObject &last)
{
    // The first and the last record must be different ones, so a single record is too short. Both
    // checks come before the file is touched.
    if (data.frameJsonLengths.size() < 2)
        return RecordTooShort;
    if (!hasRecordedFirstFrame(data, state))
        return RecordNoFirstFrame;
    return readEndRecords(basePath, data.frameJsonLengths, first, last);
}

// Replaces only the fields set here; everything else in the last record, such as its lens data,
// stays as it was recorded.
void rewriteTextFamilyRecord(QvoKgXSaveKtrJson &last, const RtRecordState &state)
{
    const RtPhotoState &v = state.view;
    last.setMeasureParams(float(v.emissivity), float(v.humidity), float(v.distance), float(v.atmosphereTemp),
                          float(v.reflectTemp), float(v.ambientTemp), float(v.airTrans));
    // With an alarm palette the isotherm mode is stored as 0, unlike in rtPhotoParamSetting, which
    // passes it on unchanged. The test is a range, so the alarm palette ids must stay next to each
    // other.
    const bool alarmPalette = v.colorPaletteId >= PaletteHighAlarm && v.colorPaletteId <= PaletteIntervalAlarm;
    last.setPaletteBar(alarmPalette ? 0 : v.isothermMode, toFamilyBPaletteIndex(v.colorPaletteId), v.isFlip, v.seekDown,
                       v.seekUp, v.frameMaxTemp, v.frameMinTemp);
    last.setImageAdjust(v.brightness, v.contrast, v.sharpness);
    last.setIsShowMaxTemp(v.maxMark);
    last.setIsShowMinTemp(v.minMark);
    last.setIsShowCenterTemp(v.centerMark);
    last.setIsShowValueTemp(v.textMark);
    last.setPip(QRectF(v.pipRect), v.irWidth, v.irHeight);
    last.setTempTools(v.tools, v.devType);
    last.setGraffitis(state.doodles);
    last.setDiffData(v.diffNames);
    last.setRemarks(v.remarks);
    last.setTransform(v.transform);
}

// The live measurement goes over a copy of the last record's parameters, which is then put back.
// first serves only for the photo time: its stamp already counts local time, so it is formatted as
// UTC to avoid shifting it by the time zone a second time.
void rewriteMqttFamilyRecord(ImgAnalysisJson &last, const ImgAnalysisJson &first, const RtRecordState &state)
{
    const RtPhotoState &v = state.view;
    ImgTempParameterJson params = last.tempParam();
    applyLiveMeasurement(params, v);
    last.setTempParam(params);
    setRtAnalysisState(last, v);
    last.setGraffitis(state.doodles);
    // The first frame's local wall-clock time.
    last.setPhotoTime(
        QDateTime::fromMSecsSinceEpoch(first.timeStamp(), Qt::UTC).toString(QStringLiteral("yyyyMMddhhmmss")));
}

QJsonObject written(const ImgAnalysisJson &record)
{
    QJsonObject object;
    record.writeJson(object);
    return object;
}

} // namespace

int convertTextFamilyRecording(const QString &basePath, const SaveKtrFileData &data, const RtRecordState &state)
{
    QJsonObject firstObject;
    QJsonObject lastObject;
    const int read = readSideRecording(basePath, data, state, firstObject, lastObject);
    if (read != RecordConverted)
        return read;
    QvoKgXSaveKtrJson first;
    QvoKgXSaveKtrJson last;
    first.readJson(firstObject, 1.0, false);
    last.readJson(lastObject, 1.0, true);
    // Must come before both the writing and the preview below, since each reads the changed
    // record.
    rewriteTextFamilyRecord(last, state);
    QJsonObject rewritten;
    last.writeJson(rewritten);

    RecordingConversionInput input = conversionInput(basePath, data, state);
    input.preview = textFamilyPreview(data, first, last, state);
    // Ignores the recorded object and the role: wherever the conversion asks for a record, it gets
    // the last one with the view's settings.
    input.rebuildRecord = [rewritten](const QJsonObject &, RecordRole) { return rewritten; };
    input.recordingDocument.setSN(state.view.devSn);
    // Passed on as a plain int, which convertLiveRecording compares with RecordConverted.
    return int(convertRecording(input));
}

int convertMqttFamilyRecording(const QString &basePath, const SaveKtrFileData &data, const RtRecordState &state)
{
    QJsonObject firstObject;
    QJsonObject lastObject;
    const int read = readSideRecording(basePath, data, state, firstObject, lastObject);
    if (read != RecordConverted)
        return read;
    ImgAnalysisJson first;
    ImgAnalysisJson last;
    first.readJson(firstObject, false);
    last.readJson(lastObject, false);
    rewriteMqttFamilyRecord(last, first, state);

    RecordingConversionInput input = conversionInput(basePath, data, state);
    input.preview = mqttFamilyPreview(data, first, last, state); // also sets first's global figures
    // Has to follow the preview: written earlier, the first record would lack the global figures
    // set there.
    const QJsonObject firstRewritten = written(first);
    const QJsonObject lastRewritten = written(last);
    // Unlike family B, the first record keeps its own content here; every other role gets the
    // rewritten last one.
    input.rebuildRecord = [firstRewritten, lastRewritten](const QJsonObject &, RecordRole role) {
        return role == RecordRole::First ? firstRewritten : lastRewritten;
    };
    return int(convertRecording(input));
}

int convertSystemFamilyRecording(const QString &basePath, const SaveKtrFileData &data, const RtRecordState &state)
{
    // This path reads no ".config", so the running time stands in for the number of records: 1
    // second is too short, 2 are enough.
    if (data.elapsedSeconds < 2)
        return RecordTooShort;
    if (!hasRecordedFirstFrame(data, state))
        return RecordNoFirstFrame;
    // The first record is checked, the start time, length, preview and first block are set by the
    // file model's conversion.
    const SaveImgData image = rtPhotoImageRecord(state.view);
    // The same image record goes into the closing document and the preview, so both show the same
    // palettes and parameters. No rebuildRecord is set on this path.
    SaveImgJson document;
    document.setMediaType(1);
    document.setSaveImage(image);
    RecordingConversionInput input = conversionInput(basePath, data, state);
    input.preview = systemFamilyPreview(data, image, state);
    input.closingDocument = document;
    return int(convertRecording(input));
}

int convertLiveRecording(const QString &basePath, const SaveKtrFileData &data, const RtRecordState &state)
{
    const int devType = state.view.devType;
    // Stays in force when no family matches, so an unknown device type is logged and returned like
    // any other failure.
    int result = RecordNoFamily;
    if (isFamilyB(devType))
        result = convertTextFamilyRecording(basePath, data, state);
    else if (isFamilyA(devType))
        result = convertMqttFamilyRecording(basePath, data, state);
    else if (isFamilyC(devType))
        result = convertSystemFamilyRecording(basePath, data, state);
    if (result != RecordConverted)
        qCWarning(lcRealtime) << "recording not converted" << basePath << result;
    return result;
}
