#include "filemodel/fileprobe.h"

#include "base/devicefamily.h"
#include "filemodel/containerio.h"
#include "filemodel/modeltag.h"
#include "filemodel/mp4boxes.h"
#include "filemodel/photocontainer.h"
#include "filemodel/recordingtrailer.h"
#include "records/recordjson.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QJsonObject>
#include <QJsonValue>

#include <cmath>

namespace {

QJsonDocument parseDocument(const QByteArray &bytes)
{
    return bytes.isEmpty() ? QJsonDocument() : QJsonDocument::fromJson(bytes);
}

// Whole seconds of the MP4 inside range.
qint64 videoSeconds(QIODevice &device, const FileRange &video)
{
    if (!video.isValid() || !device.seek(video.offset))
        return 0;
    const double seconds = mp4Duration(device, video.length);
    return std::isfinite(seconds) && seconds < 9.0e18 ? qint64(seconds) : 0;
}

QImage familyBAPreview(QIODevice &file, int devType, qint64 &durationSeconds, float &scale)
{
    const bool familyB = isFamilyB(devType);
    RecordingTrailer trailer;
    walkRecordingTrailer(file, familyB ? RecordingKind::FamilyB : RecordingKind::FamilyA, recordingLayout(file),
                         trailer);
    if (familyB && trailer.video.isValid())
        durationSeconds = videoSeconds(file, trailer.video);
    if (!trailer.preview.isValid())
        return QImage();
    QByteArray bytes;
    if (!ContainerIo::readExact(file, trailer.preview.offset, trailer.preview.length, bytes))
        return QImage();
    const QImage preview = decodeJpeg(bytes);
    if (familyB) {
        const int sensorWidth = irSize(devType).width();
        if (sensorWidth > 0)
            scale = float(double(preview.width()) / double(sensorWidth));
    } else {
        durationSeconds = trailer.recordLengths.size() / 15;
        scale = 1.0f;
    }
    return preview;
}

QImage familyCPreview(QIODevice &file, qint64 &durationSeconds)
{
    FamilyCTrailer trailer;
    QByteArray bytes;
    if (!walkFamilyCTrailer(file, trailer)
        || !ContainerIo::readExact(file, trailer.document.offset, trailer.document.length, bytes)) {
        durationSeconds = 0;
        return QImage();
    }
    const QJsonDocument document = parseDocument(bytes);
    if (document.isNull()) {
        durationSeconds = 0;
        return QImage();
    }
    const QJsonObject object = document.object();
    const QJsonValue seconds = object.value(QLatin1String("seconds"));
    if (seconds.isDouble())
        durationSeconds = RecordJson::wholeNumber(seconds);
    const QJsonValue saveImage = object.value(QLatin1String("saveImage"));
    const QJsonValue mergeImage = saveImage.toObject().value(QLatin1String("mergeImage"));
    if (!saveImage.isObject() || !mergeImage.isString())
        return QImage();
    return decodeJpeg(QByteArray::fromBase64(mergeImage.toString().toLatin1()));
}

} // namespace

int readTypeTag(QIODevice &device)
{
    const int type = ModelTag::readTrailingTag(device);
    if (type != -1)
        return type;
    QByteArray tag;
    if (!ContainerIo::readExact(device, device.size() - ModelTag::kFamilySTagFromEnd, ModelTag::kFamilySTagSize, tag))
        return -1;
    return ModelTag::deviceType(tag);
}

bool isRadiometricFile(const QString &path)
{
    return fileDeviceType(path) != -1;
}

int fileDeviceType(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    return readTypeTag(file);
}

QSize fileSensorSize(const QString &path, int devType)
{
    const QSize registered = irSize(devType);
    if (!registered.isEmpty() || !isFamilyA(devType))
        return registered.isEmpty() ? QSize() : registered;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QSize();
    if (path.endsWith(QLatin1String(".ktr"), Qt::CaseInsensitive)) {
        RecordingTrailer trailer;
        if (!walkRecordingTrailer(file, RecordingKind::FamilyA, recordingLayout(file), trailer))
            return QSize();
        const qint64 frames = trailer.recordLengths.size();
        const qint64 bytes = trailer.rawFrames.length;
        if (frames <= 0 || bytes <= 0 || bytes % (2 * frames) != 0)
            return QSize();
        return sensorSizeOfPixelCount(bytes / (2 * frames));
    }
    const QJsonDocument document = photoDocument(file);
    if (!document.isObject())
        return QSize();
    const QByteArray raw
        = QByteArray::fromBase64(document.object().value(QLatin1String("irTempData")).toString().toLatin1());
    if (raw.isEmpty() || raw.size() % 2 != 0)
        return QSize();
    return sensorSizeOfPixelCount(raw.size() / 2);
}

QJsonDocument readJsonAfterJpeg(QFile &file)
{
    const QJsonDocument document = photoDocument(file);
    file.close();
    return document;
}

int readFileJson(const QString &path, QJsonObject &object, int devType)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    if (devType == -1)
        devType = readTypeTag(file);
    if (isFamilyB(devType) || isFamilyC(devType) || isFamilyA(devType)) {
        const QJsonDocument document = readJsonAfterJpeg(file);
        if (document.isNull())
            return -1;
        object = document.object();
    } else if (isAnyFamilyS(devType)) {
        quint32 length = 0;
        if (!ContainerIo::readU32LEAt(file, file.size() - 8, length))
            return -1;
        const QJsonDocument document = parseDocument(familySDocumentBytes(file));
        if (!document.isNull())
            object = document.object();
    }
    return devType;
}

int readFileDocument(const QString &path, LeanJsonDocument &document, int devType)
{
    QByteArray buffer;
    return readFileDocument(path, document, devType, buffer);
}

int readFileDocument(const QString &path, LeanJsonDocument &document, int devType, QByteArray &buffer)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    if (devType == -1)
        devType = readTypeTag(file);
    if (isFamilyB(devType) || isFamilyC(devType) || isFamilyA(devType)) {
        if (!photoLeanDocument(file, document, buffer))
            return -1;
    } else if (isAnyFamilyS(devType)) {
        quint32 length = 0;
        if (!ContainerIo::readU32LEAt(file, file.size() - 8, length))
            return -1;
        const QByteArray bytes = familySDocumentBytes(file);
        if (!bytes.isEmpty())
            document.parse(bytes, photoBulkPaths());
    }
    return devType;
}

QImage decodeJpeg(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return QImage();
    QImageReader reader(&buffer, "JPEG");
    return reader.read();
}

RecordingLayout recordingLayout(QIODevice &device)
{
    if (!device.seek(0))
        return RecordingLayout::RawFirst;
    return hasMp4FtypHeader(device) ? RecordingLayout::VideoFirst : RecordingLayout::RawFirst;
}

QImage readEmbeddedPreviewScaled(const QString &path, qint64 &durationSeconds, float &scale)
{
    scale = 1.0f;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QImage();
    return recordingPreview(file, ModelTag::readTrailingTag(file), durationSeconds, scale);
}

QImage recordingPreview(QIODevice &device, int devType, qint64 &durationSeconds, float &scale)
{
    if (isFamilyB(devType) || isFamilyA(devType))
        return familyBAPreview(device, devType, durationSeconds, scale);
    if (isFamilyC(devType))
        return familyCPreview(device, durationSeconds);
    return QImage();
}

QImage readEmbeddedPreview(const QString &path, qint64 &durationSeconds)
{
    float scale = 1.0f;
    return readEmbeddedPreviewScaled(path, durationSeconds, scale);
}
