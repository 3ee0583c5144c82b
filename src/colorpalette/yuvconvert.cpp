#include "colorpalette/yuvconvert.h"

#include <algorithm>

namespace {

enum class ChromaLayout { Planar, Interleaved };

inline std::uint32_t clampedChannel(int value)
{
    return std::uint32_t(std::clamp(value, 0, 255));
}

// Inline on purpose: it runs for every pixel of every video frame.
inline std::uint32_t yuvPixel(int luma, int redTerm, int greenTerm, int blueTerm)
{
    const int c = 298 * (luma - 16);
    return 0xFF000000u | clampedChannel((c + redTerm) >> 8) << 16 | clampedChannel((c + greenTerm) >> 8) << 8
        | clampedChannel((c + blueTerm) >> 8);
}

// The frame size in bytes for an even, positive width and height; 0 when there is no such frame.
std::size_t yuv420Bytes(int width, int height)
{
    if (width <= 0 || height <= 0 || width % 2 != 0 || height % 2 != 0)
        return 0;
    const std::size_t luma = std::size_t(width) * std::size_t(height);
    return luma + luma / 2;
}

QImage yuv420ToImage(const uchar *data, std::size_t size, int width, int height, ChromaLayout layout)
{
    const std::size_t needed = yuv420Bytes(width, height);
    if (!data || needed == 0 || size < needed)
        return {};
    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull())
        return {};
    const uchar *chroma = data + std::size_t(width) * std::size_t(height);
    auto *target = reinterpret_cast<std::uint32_t *>(image.bits());
    if (layout == ChromaLayout::Planar) {
        const uchar *vPlane = chroma + std::size_t(width / 2) * std::size_t(height / 2);
        yuvToRgb32(data, width, chroma, width / 2, vPlane, width / 2, 1, target, width, height);
    } else {
        yuvToRgb32(data, width, chroma, width, chroma + 1, width, 2, target, width, height);
    }
    return image;
}

} // namespace

void yuvToRgb32(const uchar *yPlane, int yStride, const uchar *uPlane, int uStride, const uchar *vPlane, int vStride,
                int chromaStep, std::uint32_t *target, int width, int height)
{
    const int blockColumns = width / 2;
    for (int row = 0; row + 1 < height; row += 2) {
        const uchar *yTop = yPlane + std::ptrdiff_t(row) * yStride;
        const uchar *yBottom = yTop + yStride;
        const uchar *u = uPlane + std::ptrdiff_t(row / 2) * uStride;
        const uchar *v = vPlane + std::ptrdiff_t(row / 2) * vStride;
        std::uint32_t *top = target + std::ptrdiff_t(row) * width;
        std::uint32_t *bottom = top + width;
        for (int block = 0; block < blockColumns; ++block) {
            const int d = u[block * chromaStep] - 128;
            const int e = v[block * chromaStep] - 128;
            const int redTerm = 409 * e + 128;
            const int greenTerm = -100 * d - 208 * e + 128;
            const int blueTerm = 516 * d + 128;
            const int x = 2 * block;
            top[x] = yuvPixel(yTop[x], redTerm, greenTerm, blueTerm);
            top[x + 1] = yuvPixel(yTop[x + 1], redTerm, greenTerm, blueTerm);
            bottom[x] = yuvPixel(yBottom[x], redTerm, greenTerm, blueTerm);
            bottom[x + 1] = yuvPixel(yBottom[x + 1], redTerm, greenTerm, blueTerm);
        }
    }
}

QImage i420ToImage(const uchar *data, std::size_t size, int width, int height)
{
    return yuv420ToImage(data, size, width, height, ChromaLayout::Planar);
}

QImage nv12ToImage(const uchar *data, std::size_t size, int width, int height)
{
    return yuv420ToImage(data, size, width, height, ChromaLayout::Interleaved);
}
