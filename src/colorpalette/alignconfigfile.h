#pragma once

// The alignment configuration files that the image-algorithm bindings write for the library.

#include <QByteArray>

class QRect;
class QString;

// The four-line text for the rectangle (visible-image pixels) and the left and top offsets.
QByteArray alignConfigText(const QRect &alignRect, int left, int top);
inline constexpr int kDefaultAlignWidth = 640;
inline constexpr int kDefaultAlignHeight = 512;
// The text of a fresh instance: rectangle 0, 0, 640, 512 and offsets 0.
QByteArray defaultAlignConfigText();

// Replaces the file at path with the text whole; false when it cannot be written (the old file stays).
bool writeAlignConfig(const QString &path, const QByteArray &text);
