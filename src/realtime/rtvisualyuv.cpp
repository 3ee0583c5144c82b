/*
 * Converts the visible image to 4:2:0 planes with libyuv, in two layouts. Each function checks the
 * size first and hands 32-bit pixels on as they are, so a converted copy is made only for other
 * formats.
 */
#include "realtime/rtvisualyuv.h"

#include <libyuv/convert.h>
#include <libyuv/convert_from_argb.h>

#include <cstring>

namespace {

// Chroma is halved in both directions, so an odd width or height would not fit the strides of
// width / 2.
bool fitsPlanes(const QImage &image, int width, int height)
{
    return !image.isNull() && width > 0 && height > 0 && width % 2 == 0 && height % 2 == 0 && image.width() == width
        && image.height() == height;
}

// Without a copy when the image already has the bytes of the target layout.
QImage inFormat(const QImage &image, QImage::Format format)
{
    const QImage::Format have = image.format();
    if (have == format || (format == QImage::Format_ARGB32 && have == QImage::Format_RGB32))
        return image;
    return image.convertToFormat(format);
}

} // namespace

bool visibleToNv12(const QImage &image, int width, int height, uchar *y, uchar *chromaFirst, uchar *chromaSecond,
                   std::vector<uchar> &scratch)
{
    if (!fitsPlanes(image, width, height))
        return false;
    const QImage argb = inFormat(image, QImage::Format_ARGB32);
    const std::size_t chromaBytes = std::size_t(width) * std::size_t(height) / 2;
    scratch.resize(chromaBytes);
    libyuv::ARGBToNV12(argb.constBits(), int(argb.bytesPerLine()), y, width, scratch.data(), width, width, height);
    const std::size_t half = chromaBytes / 2;
    // The cut is by bytes, not by U and V: both parts hold interleaved chroma. At 640 × 480 the
    // plane has 153600 bytes, so each part gets 76800.
    std::memcpy(chromaFirst, scratch.data(), half);
    std::memcpy(chromaSecond, scratch.data() + half, chromaBytes - half);
    return true;
}

bool visibleToI420(const QImage &image, int width, int height, uchar *y, uchar *u, uchar *v)
{
    if (!fitsPlanes(image, width, height))
        return false;
    const QImage::Format format = image.format();
    if (format == QImage::Format_RGB32 || format == QImage::Format_ARGB32) {
        // The same BT.601 conversion straight from the 32-bit pixels, without an RGB888 copy.
        libyuv::ARGBToI420(image.constBits(), int(image.bytesPerLine()), y, width, u, width / 2, v, width / 2, width,
                           height);
        return true;
    }
    // RAW in libyuv is R, G, B in memory order, as in RGB888; its RGB24 is B, G, R and would swap
    // red and blue.
    const QImage raw = inFormat(image, QImage::Format_RGB888);
    libyuv::RAWToI420(raw.constBits(), int(raw.bytesPerLine()), y, width, u, width / 2, v, width / 2, width, height);
    return true;
}
