#pragma once

// Pieces shared by the container writers: JPEG at quality 100, compact JSON, checked writes.

#include <QByteArray>

class QIODevice;
class QImage;
class QJsonObject;

namespace ContainerWrite {

// The image as JPEG at quality 100; empty when it does not encode.
QByteArray jpegBytes(const QImage &image);
QByteArray compactJson(const QJsonObject &object);
// True when bytes parse as one JSON object, which is then stored in object.
bool parseJsonObject(const QByteArray &bytes, QJsonObject &object);
bool writeAll(QIODevice &device, const QByteArray &bytes);
// Document, its u32 LE length and the model tag of devType: the tail of photos and recordings.
QByteArray documentTail(const QByteArray &json, int devType);

} // namespace ContainerWrite
