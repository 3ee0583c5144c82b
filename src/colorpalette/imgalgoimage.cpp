/*
 * Translates between QImage or raw gray buffers and the library's descriptors. Input descriptors
 * borrow the caller's pixels, while outputs are checked and then copied into memory the caller
 * owns.
 */
#include "colorpalette/imgalgoimage.h"

#include <cstring>

namespace {

constexpr int kFieldMax = 65535;

bool isValidOutput(const AlignImageDesc &output, int bytesPerPixel)
{
    // A stride may exceed the row for padding: 640 RGB pixels need at least 1920 bytes.
    return output.data && output.width > 0 && output.height > 0 && output.bytesPerPixel == bytesPerPixel
        && output.stride >= output.width * bytesPerPixel;
}

} // namespace

QImage describableRgbImage(const QImage &image)
{
    if (image.isNull())
        return QImage();
    const QImage rgb = image.format() == QImage::Format_RGB888 ? image : image.convertToFormat(QImage::Format_RGB888);
    // The row length is the tightest limit: 21844 pixels take 65532 bytes and pass, but 21845 take
    // 65535, which QImage pads to 65536.
    if (rgb.width() > kFieldMax || rgb.height() > kFieldMax || rgb.bytesPerLine() > kFieldMax)
        return QImage();
    return rgb;
}

AlignImageDesc describeRgbImage(const QImage &image)
{
    // The library only reads its inputs.
    return AlignImageDesc { static_cast<uint16_t>(image.width()), static_cast<uint16_t>(image.height()),
                            static_cast<uint16_t>(image.depth() / 8), static_cast<uint16_t>(image.bytesPerLine()),
                            const_cast<uchar *>(image.constBits()) };
}

std::optional<AlignImageDesc> describeGrayFrame(const uchar *frame, int width, int height)
{
    if (!frame || width < 1 || height < 1 || width > kFieldMax || height > kFieldMax)
        return std::nullopt;
    return AlignImageDesc { static_cast<uint16_t>(width), static_cast<uint16_t>(height), 1,
                            static_cast<uint16_t>(width), const_cast<uchar *>(frame) };
}

QImage copyRgbOutput(const AlignImageDesc &output)
{
    if (!isValidOutput(output, 3))
        return QImage();
    // This QImage constructor only wraps the library's memory, so copy() is what makes the result
    // independent of it.
    return QImage(output.data, output.width, output.height, output.stride, QImage::Format_RGB888).copy();
}

bool copyGrayOutput(const AlignImageDesc &output, QSize size, uchar *target)
{
    if (!target || !isValidOutput(output, 1) || QSize(output.width, output.height) != size)
        return false;
    // Rows are packed in target, dropping padding: with width 5 and stride 8, row 2 moves from
    // byte 16 to byte 10.
    for (int y = 0; y < output.height; ++y)
        std::memcpy(target + qsizetype(y) * output.width, output.data + qsizetype(y) * output.stride, output.width);
    return true;
}
