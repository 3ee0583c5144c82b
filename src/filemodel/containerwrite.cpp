/*
 * Builds the byte pieces of a container in memory and checks that writes are complete. In
 * documentTail the length follows the JSON, so a reader coming from the end of the file can step
 * over the tag, read the length and find the document's start.
 */
#include "filemodel/containerwrite.h"

#include "filemodel/containerio.h"
#include "filemodel/modeltag.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QJsonDocument>
#include <QJsonObject>

namespace ContainerWrite {

QByteArray jpegBytes(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpg");
    writer.setQuality(100);
    // A failed write may leave part of a picture behind.
    if (!writer.write(image))
        bytes.clear();
    return bytes;
}

QByteArray compactJson(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

bool parseJsonObject(const QByteArray &bytes, QJsonObject &object)
{
    QJsonParseError error {};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    // A top-level array parses without error but is refused; object then keeps its old value.
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return false;
    object = document.object();
    return true;
}

bool writeAll(QIODevice &device, const QByteArray &bytes)
{
    return device.write(bytes) == bytes.size();
}

QByteArray documentTail(const QByteArray &json, int devType)
{
    return json + ContainerIo::u32LE(quint32(json.size())) + ModelTag::bytes(devType);
}

} // namespace ContainerWrite
