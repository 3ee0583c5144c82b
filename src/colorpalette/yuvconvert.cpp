#include "colorpalette/yuvconvert.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// One row of 2 x 2 blocks: both luma rows, the chroma row and both target rows.
struct BlockRow {
    const uchar *yTop = nullptr;
    const uchar *yBottom = nullptr;
    const uchar *u = nullptr;
    const uchar *v = nullptr;
    std::uint32_t *top = nullptr;
    std::uint32_t *bottom = nullptr;
};

// Blocks [from, to) of a row, one at a time.
void scalarBlocks(const BlockRow &rows, int chromaStep, int from, int to)
{
    for (int block = from; block < to; ++block) {
        const int d = rows.u[block * chromaStep] - 128;
        const int e = rows.v[block * chromaStep] - 128;
        const int redTerm = 409 * e + 128;
        const int greenTerm = -100 * d - 208 * e + 128;
        const int blueTerm = 516 * d + 128;
        const int x = 2 * block;
        rows.top[x] = yuvPixel(rows.yTop[x], redTerm, greenTerm, blueTerm);
        rows.top[x + 1] = yuvPixel(rows.yTop[x + 1], redTerm, greenTerm, blueTerm);
        rows.bottom[x] = yuvPixel(rows.yBottom[x], redTerm, greenTerm, blueTerm);
        rows.bottom[x + 1] = yuvPixel(rows.yBottom[x + 1], redTerm, greenTerm, blueTerm);
    }
}

// How the vector kernel reads chroma: planar bytes, NV12 pairs (V right after U), or not at all.
enum class ChromaLoad { None, Planar, Pairs };

ChromaLoad chromaLoad(const uchar *uPlane, const uchar *vPlane, int chromaStep)
{
#if defined(__SSE2__)
    if (chromaStep == 1)
        return ChromaLoad::Planar;
    if (chromaStep == 2 && vPlane == uPlane + 1)
        return ChromaLoad::Pairs;
#else
    Q_UNUSED(uPlane)
    Q_UNUSED(vPlane)
    Q_UNUSED(chromaStep)
#endif
    return ChromaLoad::None;
}

#if defined(__SSE2__)

// The 16-bit pair (low, high) in every 32-bit lane: _mm_madd_epi16 against it gives a * low + b * high
// for the pairs (a, b) of the other operand.
__m128i coefficients(int low, int high)
{
    return _mm_set1_epi32(int(std::uint32_t(std::uint16_t(high)) << 16 | std::uint16_t(low)));
}

// The 32-bit red, green and blue terms of four blocks, one per pixel column (eight columns in
// two registers each), from d = U - 128 and e = V - 128 repeated for both columns of a block.
struct ChromaTerms {
    __m128i red[2];
    __m128i green[2];
    __m128i blue[2];
};

ChromaTerms chromaTerms(__m128i d, __m128i e)
{
    const __m128i one = _mm_set1_epi16(1);
    const __m128i rounding = _mm_set1_epi32(128);
    const __m128i red = coefficients(409, 128);
    const __m128i green = coefficients(-100, -208);
    const __m128i blue = coefficients(516, 128);
    ChromaTerms terms;
    terms.red[0] = _mm_madd_epi16(_mm_unpacklo_epi16(e, one), red);
    terms.red[1] = _mm_madd_epi16(_mm_unpackhi_epi16(e, one), red);
    terms.green[0] = _mm_add_epi32(_mm_madd_epi16(_mm_unpacklo_epi16(d, e), green), rounding);
    terms.green[1] = _mm_add_epi32(_mm_madd_epi16(_mm_unpackhi_epi16(d, e), green), rounding);
    terms.blue[0] = _mm_madd_epi16(_mm_unpacklo_epi16(d, one), blue);
    terms.blue[1] = _mm_madd_epi16(_mm_unpackhi_epi16(d, one), blue);
    return terms;
}

// (c + term) >> 8 of eight pixels, clamped to 0..255 by the two saturating packs, in the low eight bytes.
__m128i channel(const __m128i (&c)[2], const __m128i (&term)[2])
{
    const __m128i wide = _mm_packs_epi32(_mm_srai_epi32(_mm_add_epi32(c[0], term[0]), 8),
                                         _mm_srai_epi32(_mm_add_epi32(c[1], term[1]), 8));
    return _mm_packus_epi16(wide, wide);
}

// Eight pixels of one row from eight lumas.
void storeEight(const uchar *luma, const ChromaTerms &terms, std::uint32_t *target)
{
    const __m128i y = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i *>(luma)), _mm_setzero_si128());
    const __m128i lumaCoefficients = coefficients(298, -298 * 16);
    const __m128i one = _mm_set1_epi16(1);
    const __m128i c[2] = { _mm_madd_epi16(_mm_unpacklo_epi16(y, one), lumaCoefficients),
                           _mm_madd_epi16(_mm_unpackhi_epi16(y, one), lumaCoefficients) };
    const __m128i blueGreen = _mm_unpacklo_epi8(channel(c, terms.blue), channel(c, terms.green));
    const __m128i redAlpha = _mm_unpacklo_epi8(channel(c, terms.red), _mm_set1_epi8(char(0xFF)));
    _mm_storeu_si128(reinterpret_cast<__m128i *>(target), _mm_unpacklo_epi16(blueGreen, redAlpha));
    _mm_storeu_si128(reinterpret_cast<__m128i *>(target + 4), _mm_unpackhi_epi16(blueGreen, redAlpha));
}

// d = U - 128 and e = V - 128 as 16-bit lanes, each repeated for both columns of its block.
struct Chroma {
    __m128i d;
    __m128i e;
};

// The chroma of blocks block .. block + 3.
Chroma chromaOfFour(const BlockRow &rows, ChromaLoad load, int block)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i bias = _mm_set1_epi16(128);
    __m128i u;
    __m128i v;
    if (load == ChromaLoad::Planar) {
        std::int32_t uBytes;
        std::int32_t vBytes;
        std::memcpy(&uBytes, rows.u + block, sizeof uBytes);
        std::memcpy(&vBytes, rows.v + block, sizeof vBytes);
        u = _mm_unpacklo_epi8(_mm_cvtsi32_si128(uBytes), zero);
        v = _mm_unpacklo_epi8(_mm_cvtsi32_si128(vBytes), zero);
        u = _mm_unpacklo_epi16(u, u);
        v = _mm_unpacklo_epi16(v, v);
    } else {
        // U0 V0 U1 V1 U2 V2 U3 V3 as 16-bit lanes.
        const __m128i pairs
            = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i *>(rows.u + 2 * block)), zero);
        u = _mm_shufflehi_epi16(_mm_shufflelo_epi16(pairs, _MM_SHUFFLE(2, 2, 0, 0)), _MM_SHUFFLE(2, 2, 0, 0));
        v = _mm_shufflehi_epi16(_mm_shufflelo_epi16(pairs, _MM_SHUFFLE(3, 3, 1, 1)), _MM_SHUFFLE(3, 3, 1, 1));
    }
    return { _mm_sub_epi16(u, bias), _mm_sub_epi16(v, bias) };
}

#endif

// Converts whole groups of four blocks of a row; returns the number of blocks done.
int vectorBlocks(const BlockRow &rows, ChromaLoad load, int blockColumns)
{
    int block = 0;
#if defined(__SSE2__)
    if (load == ChromaLoad::None)
        return 0;
    for (; block + 4 <= blockColumns; block += 4) {
        const Chroma chroma = chromaOfFour(rows, load, block);
        const ChromaTerms terms = chromaTerms(chroma.d, chroma.e);
        const int x = 2 * block;
        storeEight(rows.yTop + x, terms, rows.top + x);
        storeEight(rows.yBottom + x, terms, rows.bottom + x);
    }
#else
    Q_UNUSED(rows)
    Q_UNUSED(load)
    Q_UNUSED(blockColumns)
#endif
    return block;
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
                int chromaStep, std::uint32_t *target, int width, int height, YuvKernel kernel)
{
    const int blockColumns = width / 2;
    const ChromaLoad load = kernel == YuvKernel::Vector ? chromaLoad(uPlane, vPlane, chromaStep) : ChromaLoad::None;
    for (int row = 0; row + 1 < height; row += 2) {
        BlockRow rows;
        rows.yTop = yPlane + std::ptrdiff_t(row) * yStride;
        rows.yBottom = rows.yTop + yStride;
        rows.u = uPlane + std::ptrdiff_t(row / 2) * uStride;
        rows.v = vPlane + std::ptrdiff_t(row / 2) * vStride;
        rows.top = target + std::ptrdiff_t(row) * width;
        rows.bottom = rows.top + width;
        const int done = vectorBlocks(rows, load, blockColumns);
        scalarBlocks(rows, chromaStep, done, blockColumns);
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
