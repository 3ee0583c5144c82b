#pragma once

// Quick questions about a file without opening it for analysis: is it radiometric, for which
// device type, where is its JSON document, and what does a recording's preview look like and
// how long does it run. Free functions without state; each opens its own file handle, so any
// thread may call them. They never write.

#include <QImage>
#include <QJsonDocument>
#include <QSize>
#include <QtGlobal>

class QByteArray;
class QFile;
class QIODevice;
class QJsonObject;
class LeanJsonDocument;
class QString;

enum class RecordingLayout;

// Device type of the model tag (the last 20 bytes, else the 12-byte family S tag 32 bytes before
// the end); -1 when neither names a model. Moves the position.
int readTypeTag(QIODevice &device);
bool isRadiometricFile(const QString &path);
// readTypeTag of the file; -1 when it does not open.
int fileDeviceType(const QString &path);

// Sensor size of a radiometric file of that device type: the registry's; for a camera without a
// row (family A) the size whose pixel count the file's first raw frame holds (a photo's raw
// temperature data, a recording's raw frame block over its frame count; sensorSizeOfPixelCount);
// invalid when neither gives one.
QSize fileSensorSize(const QString &path, int devType);

// The document of a family B, C or A photo (found through its length field, the first FF D9 as
// the fall-back); null when it does not parse. Closes the file.
QJsonDocument readJsonAfterJpeg(QFile &file);
// The file's device type (devType when not -1, else its tag), or -1 on failure; fills object
// with the document of a photo of families B, C, A or S when there is one.
int readFileJson(const QString &path, QJsonObject &object, int devType);

// readFileJson read lean: the document with the photo's Base64 texts set aside (photoBulkPaths).
int readFileDocument(const QString &path, LeanJsonDocument &document, int devType);
// The same with the document of a family B, C or A photo read into buffer (photoLeanDocument).
int readFileDocument(const QString &path, LeanJsonDocument &document, int devType, QByteArray &buffer);

// JPEG bytes to an image; null when they do not decode.
QImage decodeJpeg(const QByteArray &bytes);

// A recording whose file starts with an MP4 file-type box is in the video-first layout.
RecordingLayout recordingLayout(QIODevice &device);

// Preview of a recording (.ktr): sets the duration in whole seconds and the scale (preview width
// / sensor width, 1 for families A and C) when it gets that far; a null image on any failure.
QImage readEmbeddedPreviewScaled(const QString &path, qint64 &durationSeconds, float &scale);
QImage readEmbeddedPreview(const QString &path, qint64 &durationSeconds);
// The same for an open recording whose device type the caller knows (the tag is not read).
QImage recordingPreview(QIODevice &device, int devType, qint64 &durationSeconds, float &scale);
