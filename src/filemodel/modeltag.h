#pragma once

// The model tag of radiometric files: the device type's designation in UTF-8, zero-padded to 20
// bytes, at the end of every photo of families B, C and A and of every recording; family S photos
// carry a 12-byte tag 32 bytes before the end. Stateless; any thread.

#include <QByteArray>

class QIODevice;
class QString;

namespace ModelTag {

constexpr int kFamilySTagSize = 12;
constexpr int kFamilySTagFromEnd = 32;

// The 20-byte tag of a device type (empty designation: 20 zero bytes).
QByteArray bytes(int devType);
// Device type named by tag bytes: UTF-8 up to the first zero byte; -1 when no model has that name.
int deviceType(const QByteArray &tag);
// The type of the last 20 bytes; -1 when the device is shorter or they name no model.
int readTrailingTag(QIODevice &device);

// True when the 20 bytes are a model tag: printable UTF-8 text, then one or more zero bytes.
bool holdsModelTag(const QByteArray &tail);
// Downloaded files of family B types 0, 2, 4 and 6 get the tag of that type written over their
// last 20 bytes, in place, but only where those bytes already hold a model tag, so a plain MP4
// keeps its end. The album stamps the finished file right after the download has renamed its
// part file. False when the type is not stamped, the file holds no tag or cannot be written.
bool stampDownloadedFile(const QString &path, int devType);

} // namespace ModelTag
