#include "filemodel/photocontainer.h"

#include "base/partfile.h"
#include "filemodel/containerio.h"
#include "filemodel/containerwrite.h"

#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

constexpr qint64 kPhotoTail = 4 + ContainerIo::kModelTagSize;

// The range named by the length field into bytes; empty when there is none.
void readRangeByLength(QIODevice &device, QByteArray &bytes)
{
    const qint64 size = device.size();
    quint32 length = 0;
    if (!ContainerIo::readU32LEAt(device, size - kPhotoTail, length) || length == 0
        || !ContainerIo::readExact(device, size - kPhotoTail - qint64(length), length, bytes))
        bytes.clear();
}

// The range named by the length field and its object; false when it does not parse as one.
bool documentByLength(QIODevice &device, QByteArray &bytes, QJsonObject &object)
{
    readRangeByLength(device, bytes);
    return !bytes.isEmpty() && ContainerWrite::parseJsonObject(bytes, object);
}

// Fall-back for files whose length field is damaged: the bytes after the first end-of-image
// marker. Reads the whole file once.
QByteArray documentAfterMarker(QIODevice &device)
{
    const qint64 size = device.size();
    QByteArray whole;
    if (!ContainerIo::readExact(device, 0, size, whole))
        return QByteArray();
    const int marker = whole.indexOf("\xFF\xD9");
    const int start = marker < 0 ? 1 : marker + 2;
    const qint64 end = size - kPhotoTail;
    return end > start ? whole.mid(start, int(end - start)) : QByteArray();
}

} // namespace

const QVector<LeanJsonDocument::Path> &photoBulkPaths()
{
    static const QVector<LeanJsonDocument::Path> paths = [] {
        QVector<LeanJsonDocument::Path> all;
        for (const char *key :
             { "tempData", "thermalImageData", "cameraImageData", "hdCameraImageData", "recordBase64", "mergeImage" })
            all.append(savedImageText(QLatin1String(key)));
        for (const char *key : { "mergeImage", "irTempData", "irImgData", "vImgData", "voiceRemark" })
            all.append({ QLatin1String(key) });
        return all;
    }();
    return paths;
}

LeanJsonDocument::Path savedImageText(QLatin1String key)
{
    return { QLatin1String("saveImage"), key };
}

bool photoLeanDocument(QIODevice &device, LeanJsonDocument &document, QByteArray &buffer)
{
    readRangeByLength(device, buffer);
    if (!buffer.isEmpty() && document.parse(buffer, photoBulkPaths()) && document.isObject())
        return true;
    const QByteArray bytes = documentAfterMarker(device);
    return !bytes.isEmpty() && document.parse(bytes, photoBulkPaths());
}

bool photoLeanDocument(QIODevice &device, LeanJsonDocument &document)
{
    QByteArray buffer;
    return photoLeanDocument(device, document, buffer);
}

bool writeRadiometricPhoto(const QString &path, const QImage &picture, const QJsonObject &document, int devType)
{
    PartFile file(path);
    const QByteArray jpeg = ContainerWrite::jpegBytes(picture);
    if (jpeg.isEmpty() || !file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray tail = ContainerWrite::documentTail(ContainerWrite::compactJson(document), devType);
    return ContainerWrite::writeAll(file, jpeg) && ContainerWrite::writeAll(file, tail) && file.commit();
}

bool resaveFamilySPhoto(const QString &sourcePath, const QString &targetPath, const QImage &picture,
                        const QJsonObject &document, const FamilySBlock::Changes &changes)
{
    QFile source(sourcePath);
    if (!source.open(QIODevice::ReadOnly))
        return false;
    FamilySBlock block = readFamilySBlock(source);
    source.close();
    if (!block.isValid())
        return false;
    const QByteArray jpeg = ContainerWrite::jpegBytes(picture);
    PartFile file(targetPath);
    if (jpeg.isEmpty() || !file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray json = ContainerWrite::compactJson(document);
    block.apply(changes, quint32(json.size()));
    return ContainerWrite::writeAll(file, jpeg + json + block.bytes()) && file.commit();
}

QByteArray photoDocumentBytes(QIODevice &device)
{
    QByteArray bytes;
    QJsonObject object;
    return documentByLength(device, bytes, object) ? bytes : documentAfterMarker(device);
}

QJsonDocument photoDocument(QIODevice &device)
{
    QByteArray bytes;
    QJsonObject object;
    if (documentByLength(device, bytes, object))
        return QJsonDocument(object);
    bytes = documentAfterMarker(device);
    return bytes.isEmpty() ? QJsonDocument() : QJsonDocument::fromJson(bytes);
}

qint64 photoPictureLength(QIODevice &device)
{
    const qint64 size = device.size();
    quint32 length = 0;
    if (!ContainerIo::readU32LEAt(device, size - kPhotoTail, length))
        return size;
    const qint64 end = size - kPhotoTail - qint64(length);
    QByteArray marker;
    return ContainerIo::readExact(device, end - 2, 2, marker) && marker == "\xFF\xD9" ? end : size;
}

FamilySBlock readFamilySBlock(QIODevice &device)
{
    QByteArray bytes;
    ContainerIo::readExact(device, device.size() - FamilySBlock::kSize, FamilySBlock::kSize, bytes);
    return FamilySBlock(bytes);
}

QByteArray familySDocumentBytes(QIODevice &device)
{
    const qint64 blockStart = device.size() - FamilySBlock::kSize;
    quint32 length = 0;
    QByteArray bytes;
    if (ContainerIo::readU32LEAt(device, device.size() - 8, length) && length > 0)
        ContainerIo::readExact(device, blockStart - qint64(length), length, bytes);
    return bytes;
}
