/*
 * Turns one capture snapshot into the binary temperature record and the JSON record of a recorded
 * frame. The size check comes first, since the block writer is given only a pointer and a pixel
 * count. Both records are then filled from the same snapshot and input, or both stay empty.
 */
#include "realtime/rtframerecord.h"

#include "base/devicefamily.h"
#include "filemodel/tempblockwriter.h"
#include "realtime/rtcapturesnapshot.h"
#include "records/imganalysisjson.h"
#include "records/qvokgxsavektrjson.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

QByteArray compact(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

QByteArray jsonRecordOf(const RtFrameRecordInput &input, float fpa)
{
    QJsonObject object;
    // The families use different JSON layouts; the focal-plane temperature goes only into the one
    // for families other than A.
    if (isFamilyA(input.devType)) {
        ImgAnalysisJson record;
        record.setTempParam(input.imgTempParameterJson);
        record.setLensType(input.lensType);
        record.setTempMeasureType(input.tempGear);
        record.setTimeStamp(input.timeStamp);
        record.writeJson(object);
    } else {
        QvoKgXSaveKtrJson record;
        record.setLensInfo(input.tempAdjustParam);
        record.setLensType(input.lensType);
        record.setTempMode(input.tempGear);
        record.setRealFPA(fpa);
        record.setImageMode(0);
        record.setSaveTimeStamp(input.timeStamp);
        record.writeJson(object);
    }
    return compact(object);
}

} // namespace

RtFrameRecord buildRtFrameRecord(const RtCaptureSnapshot &snapshot, const RtFrameRecordInput &input)
{
    RtFrameRecord record;
    // Two bytes per pixel: 640x512 needs 655360 bytes. The product is taken in 64 bits so that a
    // large count cannot overflow int and pass the check.
    if (input.pixelCount <= 0 || snapshot.y16.size() < 2 * qint64(input.pixelCount))
        return record;
    const float fpa = snapshot.realFpaTemp;
    const auto header
        = isFamilyC(input.devType) ? TempBlockWriter::BlockHeader::Recorder : TempBlockWriter::BlockHeader::None;
    record.tempRecord
        = TempBlockWriter::temperatureBlockFromLE(fpa, snapshot.y16.constData(), input.pixelCount, header);
    record.jsonRecord = jsonRecordOf(input, fpa);
    return record;
}
