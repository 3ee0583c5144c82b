#pragma once

// Radiometric photos: a JPEG picture (quality 100) followed by the compact JSON document, its
// u32 LE length and the 20-byte model tag (families B, C, A); family S photos end with the
// 54,625-byte camera block instead, the document (if any) in front of it. Writers replace the
// target whole: the new file is written beside it and renamed over it, so a failed save leaves
// the old file as it was. Stateless; any thread.

#include <QByteArray>

#include "filemodel/familysblock.h"
#include "records/leanjsondocument.h"

class QIODevice;
class QImage;
class QJsonDocument;
class QJsonObject;
class QString;

// Writes picture, document, length and the tag of devType to path; false when nothing was
// replaced.
bool writeRadiometricPhoto(const QString &path, const QImage &picture, const QJsonObject &document, int devType);

// Re-saves a family S photo: the new picture and document, then the old block of sourcePath with
// changes applied and the new document length. sourcePath may equal targetPath.
bool resaveFamilySPhoto(const QString &sourcePath, const QString &targetPath, const QImage &picture,
                        const QJsonObject &document, const FamilySBlock::Changes &changes);

// The document bytes of a family B, C or A photo: the range named by the length field when it
// parses as a JSON object; otherwise everything after the first FF D9 up to the length and tag.
// Empty when the file holds neither.
QByteArray photoDocumentBytes(QIODevice &device);
// The same document parsed, once; null when it does not parse.
QJsonDocument photoDocument(QIODevice &device);
// The length of a family B, C or A photo's picture: the bytes in front of the document that the
// length field names, when they end with the end-of-image marker; the device's size otherwise.
qint64 photoPictureLength(QIODevice &device);

// The paths of the Base64 texts of photo documents: pictures, raw frames and voice notes of families
// B and C (under "saveImage", and the top-level "mergeImage") and of families A and S.
const QVector<LeanJsonDocument::Path> &photoBulkPaths();
// The path of a text under "saveImage" (families B and C).
LeanJsonDocument::Path savedImageText(QLatin1String key);
// The document of photoDocument read lean, with photoBulkPaths set aside; false where photoDocument
// gives a null document.
bool photoLeanDocument(QIODevice &device, LeanJsonDocument &document);
// The same with the bytes named by the length field read into buffer, which the document then
// shares: a buffer the caller keeps across photos, with no document of an earlier one alive, keeps
// its capacity.
bool photoLeanDocument(QIODevice &device, LeanJsonDocument &document, QByteArray &buffer);

// The camera block of a family S photo (invalid when the file is shorter) and the document in
// front of it (empty when the length field is 0 or names more bytes than there are).
FamilySBlock readFamilySBlock(QIODevice &device);
QByteArray familySDocumentBytes(QIODevice &device);
