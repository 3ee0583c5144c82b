#pragma once

// Gray-to-colour rendering and the brightness and contrast adjustment of gray frames.
// Stateless and reentrant: run on the GUI thread and the analysis and live workers at once.

#include <QImage>

#include <cstddef>

struct PaletteRenderParam;

// Colours an 8-bit gray frame (width x height bytes, row after row, no gaps) into a new image of
// `format`: RGB888, or RGB32 with the same colours (what RGB888 converted to RGB32 gives).
// Mode 0 paints the strip directly, modes 1 and 2 stretch it over seekLow..seekHigh, every other
// mode paints only the band between the seek temperatures with the strip and the rest with
// outsideStrip (never flipped). Both strips are 4 x 256 images in any format; outsideStrip is read
// only in the band modes. Returns a null image when width or height is not positive, grayBytes is
// below width x height, a strip that the mode reads is not 4 x 256, or `format` is another one.
QImage renderGrayToRgb(const uchar *gray, std::size_t grayBytes, int width, int height, const PaletteRenderParam &param,
                       const QImage &strip, const QImage &outsideStrip, QImage::Format format = QImage::Format_RGB888);

// Writes length bytes of source, adjusted, to target (which may be source itself):
// b becomes b x ((contrast - 50) / 100 + 1) + (brightness - 50), truncated and clamped to 0..255.
// Brightness and contrast run 0 to 100, 50 meaning unchanged. maxOut and minOut receive the highest
// and lowest byte written (0 and 255 when length is 0).
void adjustBrightnessContrast(const uchar *source, uchar *target, std::size_t length, int brightness, int contrast,
                              uchar &maxOut, uchar &minOut);
