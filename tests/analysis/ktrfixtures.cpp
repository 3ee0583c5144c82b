/*
 * Builds whole recordings in memory for the loader and saver tests, in three layouts: raw frames
 * first, video first, and a video followed by one document. The videos are encoded into a folder
 * of the caller and read back as bytes. Frame records and documents are filled through the record
 * classes, turned into compact JSON and joined with raw frames, preview picture and lengths. An
 * encoding that fails comes back as an empty array, which the caller has to check before building
 * on it.
 */
#include "ktrfixtures.h"

#include "../filemodel/filemodelfixtures.h"
#include "filemodel/containerio.h"
#include "filemodel/containerwrite.h"
#include "filemodel/modeltag.h"
#include "records/imganalysisjson.h"
#include "records/qvokgxsavektrjson.h"
#include "records/saveimgjson.h"
#include "records/savektrjson.h"

#include <QDir>

namespace KtrFixtures {

namespace {

// Encodes at the sensor size, so that the pictures of the video match the raw frames of
// rawFrames(). The result is empty when encodeMp4() gives no path.
QByteArray encodeSensorMp4(const QString &path, int frames, int keyframeInterval)
{
    Fixtures::EncodeOptions options;
    options.width = kWidth;
    options.height = kHeight;
    options.frames = frames;
    options.rate = 2;
    options.keyframeInterval = keyframeInterval;
    const QString written = Fixtures::encodeMp4(path, options);
    return written.isEmpty() ? QByteArray() : Fixtures::readFile(written);
}

} // namespace

QByteArray sensorMp4(const QString &folder, int frames)
{
    return encodeSensorMp4(QDir(folder).filePath(QStringLiteral("sensor.mp4")), frames, 0);
}

// With the key frame interval equal to the frame count, the second key frame would fall just past
// the end: for 10 frames it would be frame 10, while the last one is frame 9. The file name
// differs from that of sensorMp4(), so both videos can stand in one folder.
QByteArray oneKeyFrameSensorMp4(const QString &folder, int frames)
{
    return encodeSensorMp4(QDir(folder).filePath(QStringLiteral("sensor-onekey.mp4")), frames, frames);
}

QJsonObject familyBRecord(qint64 stamp, int lensType, int tempMode)
{
    QvoKgXSaveKtrJson record;
    record.setLensType(lensType);
    record.setTempMode(tempMode);
    record.setSaveTimeStamp(stamp);
    record.setLensInfo(Fixtures::calibrationRecord());
    QJsonObject object;
    record.writeJson(object);
    // The key is taken out after writing, so a reader finds it absent instead of finding the value
    // -1.
    if (stamp == -1)
        object.remove(QStringLiteral("saveTimeStamp"));
    return object;
}

// The values differ from frame to frame, which lets a test tell which frame was loaded: frame 2
// holds 8020 with a hot pixel of 9002. The background stays within 16 bits up to i = 5753.
QByteArray rawFrames(int frameCount)
{
    QByteArray raw;
    for (int i = 0; i < frameCount; ++i)
        raw += Fixtures::rawFrame(kWidth, kHeight, quint16(8000 + 10 * i), 7, 5, quint16(9000 + i));
    return raw;
}

// Raw frames, preview and video are each followed by their length, so a reader can step through
// them from the back. After them come the records, the table of their lengths, the record count,
// the model tag and the closing document's tail.
QByteArray rawFirstRecording(const QByteArray &mp4, const QByteArray &raw, const QVector<QByteArray> &records,
                             const QByteArray &document, int devType)
{
    using ContainerIo::i32BE;
    using ContainerIo::i64BE;
    const QByteArray preview = Fixtures::jpeg(Fixtures::testPicture(40, 30));
    QByteArray bytes = raw + i64BE(raw.size()) + preview + i64BE(preview.size()) + mp4 + i64BE(mp4.size());
    QByteArray lengths;
    // The lengths are gathered apart from the records because they form one table behind the last
    // record. Records of 120 and 130 bytes give the table 120, 130 and then the count 2.
    for (const QByteArray &record : records) {
        bytes += record;
        lengths += i32BE(record.size());
    }
    bytes += lengths + i32BE(records.size()) + ModelTag::bytes(devType);
    return bytes + ContainerWrite::documentTail(document, devType);
}

QByteArray familyBDocument(qint64 saveDateMs, const QString &qrCode, const QString &serialNumber)
{
    SaveKtrJson document;
    document.setSaveDate(saveDateMs);
    document.setQR_Code(qrCode);
    document.setSN(serialNumber);
    QJsonObject object;
    document.writeJson(object);
    return Fixtures::compact(object);
}

// Raw frame, calibration and parameters all sit inside the one document, so nothing but its tail
// follows the video. The save date is in seconds here, while familyBDocument() takes milliseconds.
QByteArray familyCRecording(const QByteArray &mp4, quint16 fpaTimes100, qint64 saveDateSeconds)
{
    SaveParamSetting params;
    params.setLensInfo(Fixtures::calibrationRecord());
    params.setEms(0.9f);
    SaveImgData image;
    image.setParameterSetting(params);
    // The low two bytes of the number open an 8-byte header, and zeros fill the rest. For 3150
    // (0x0C4E) the header starts with 4E 0C.
    QByteArray block = ContainerIo::u32LE(fpaTimes100).left(2) + QByteArray(6, '\0');
    block += Fixtures::rawFrame(kWidth, kHeight, 7000, 3, 4, 7600);
    image.setTempData(QString::fromLatin1(block.toBase64()));
    SaveImgJson document;
    document.setSaveImage(image);
    document.setSaveDate(saveDateSeconds);
    document.setSN(QStringLiteral("C-SN"));
    QJsonObject object;
    document.writeJson(object);
    return mp4 + ContainerWrite::documentTail(Fixtures::compact(object), kFamilyC);
}

QByteArray familyARecording(const QByteArray &mp4)
{
    // The first record gets nothing but its time stamp, so the settings below can be found in the
    // last record alone.
    ImgAnalysisJson first;
    first.setTimeStamp(111);
    ImgAnalysisJson last;
    last.setTimeStamp(222);
    ImageParameterJson image;
    image.setImgModel(3);
    last.setImgParam(image);
    IsoInfoJson iso;
    iso.setValues(4, 2, true, 40.0, 20.0, 50.0, 10.0, 0.0, 0.0, 0, 255);
    last.setIsoInfo(iso);
    ImgTempParameterJson params;
    params.setAirTransmit(0.5);
    params.setEms(0.8);
    last.setTempParam(params);
    last.setTransform(QTransform().rotate(90));
    QJsonObject firstObject;
    QJsonObject lastObject;
    first.writeJson(firstObject);
    last.writeJson(lastObject);
    QByteArray bytes
        = rawFirstRecording(mp4, rawFrames(2), compactRecords({ firstObject, lastObject }), QByteArray(), kFamilyA);
    // The cut counts on documentTail() writing exactly 24 bytes for an empty document; any other
    // length would leave a remainder behind or cut into the model tag.
    bytes.chop(24); // family A ends with the tag, without a closing document
    return bytes;
}

QVector<QByteArray> compactRecords(const QVector<QJsonObject> &records)
{
    QVector<QByteArray> bytes;
    for (const QJsonObject &record : records)
        bytes.append(Fixtures::compact(record));
    return bytes;
}

QByteArray videoFirstFamilyB(const QByteArray &mp4)
{
    // One record per raw frame, in the same order: the stamps 1000, 2000 and 3000 belong to the
    // three frames of rawFrames(3).
    const QVector<QByteArray> records
        = compactRecords({ familyBRecord(1000), familyBRecord(2000), familyBRecord(3000) });
    return Fixtures::videoFirstRecording(mp4, Fixtures::jpeg(Fixtures::testPicture(200, 150)), rawFrames(3), records,
                                         familyBDocument(1700000000000LL, QStringLiteral("QR"), QStringLiteral("SN1")),
                                         kFamilyB);
}

QByteArray unfittingPictureRecording(const QString &folder)
{
    constexpr int kType = 4;
    Fixtures::EncodeOptions options;
    // Width and height are left at the defaults of the options, so the video does not get the 640
    // x 512 of the raw frames below.
    options.frames = 4;
    const QString mp4 = Fixtures::encodeMp4(QDir(folder).filePath(QStringLiteral("small.mp4")), options);
    if (mp4.isEmpty())
        return QByteArray();
    const QByteArray raw = Fixtures::rawFrame(640, 512, 8000) + Fixtures::rawFrame(640, 512, 8100);
    const QVector<QByteArray> records = compactRecords({ familyBRecord(1000), familyBRecord(2000) });
    return Fixtures::videoFirstRecording(Fixtures::readFile(mp4), Fixtures::jpeg(Fixtures::testPicture(64, 48)), raw,
                                         records, QByteArray(), kType);
}

} // namespace KtrFixtures
