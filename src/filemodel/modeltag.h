#pragma once

// The model tag of radiometric files: the device type's designation in UTF-8, zero-padded to 20
// bytes, at the end of every photo of families B, C and A and of every recording; family S photos
// carry a 12-byte tag 32 bytes before the end. Stateless; any thread.

#include <QByteArray>

class QIODevice;

namespace ModelTag {

constexpr int kFamilySTagSize = 12;
constexpr int kFamilySTagFromEnd = 32;

// The 20-byte tag of a device type (empty designation: 20 zero bytes).
QByteArray bytes(int devType);
// Device type named by tag bytes: UTF-8 up to the first zero byte; -1 when no model has that name.
int deviceType(const QByteArray &tag);
// The type of the last 20 bytes; -1 when the device is shorter or they name no model.
int readTrailingTag(QIODevice &device);

} // namespace ModelTag
