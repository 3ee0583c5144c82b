#pragma once

// Images exchanged with the image-algorithm library: describing inputs (whose sides and rows must fit
// the descriptor's 16-bit fields) and copying outputs out of the library's memory.

#include "imgalgo/imagealgorithms.h"

#include <QImage>
#include <QSize>

#include <optional>

// image as 24-bit RGB when the library can be given it, else a null image (null input, or a width,
// height or row length beyond 65535 bytes). Converts other formats.
QImage describableRgbImage(const QImage &image);
// Descriptor of a describable RGB image; points into image, which must outlive the call.
AlignImageDesc describeRgbImage(const QImage &image);
// Descriptor of an 8-bit frame of width x height bytes (stride = width), or nothing when either side is
// not in 1 to 65535 or the frame is null.
std::optional<AlignImageDesc> describeGrayFrame(const uchar *frame, int width, int height);

// A new RGB image holding the library's output; null unless it is a valid 24-bit output.
QImage copyRgbOutput(const AlignImageDesc &output);
// Copies a valid 8-bit output into target, row by row, when it is exactly size; false otherwise.
bool copyGrayOutput(const AlignImageDesc &output, QSize size, uchar *target);
