#pragma once

// A lossless PNG writer for the pictures of a Word package, several times faster than QImage::save:
// rows go through the Up filter and libdeflate's fastest level, which suits report pictures (smooth
// palettes and flat areas) and leaves the size close to the default encoder's. Pictures are encoded on
// threads of their own, joined before the call returns. Keeps no state; any thread.

#include <QImage>
#include <QStringList>
#include <QVector>

#include <vector>

// Writes the picture as an 8-bit RGB PNG, RGBA when the picture has an alpha channel, or a palette PNG
// when it is indexed (Format_Indexed8) with opaque colours only. False, and no file left at path, when
// the picture is null or the file cannot be written.
bool writePngFile(const QImage &image, const QString &path);

// writePngFile of images[i] to paths[i], all pictures at once on the cores. One result per pair.
std::vector<bool> writePngFiles(const QVector<QImage> &images, const QStringList &paths);
