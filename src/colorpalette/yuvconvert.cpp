#include "colorpalette/yuvconvert.h"

#include "base/simdlevel.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(THERMAL_AVX2_KERNELS)
#include <immintrin.h>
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

// How the vector kernels read chroma: planar bytes, NV12 pairs (V right after U), or not at all.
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

// The vector kernels use an exact 16-bit form of the block formula. With C = Y - 16, splitting
// 298 = 256 + 42, 409 = 256 + 153, -208 = -256 + 48 and 516 = 512 + 4 moves the multiples of 256
// out of the shift, where they stay whole:
//   red   = Y + (E - 16)  + ((42 Y + 153 E - 544) >> 8)
//   green = Y + (-E - 16) + ((42 Y - 100 D + 48 E - 544) >> 8)
//   blue  = Y + (2 D - 16) + ((42 Y + 4 D - 544) >> 8)
// (544 = 42 x 16 - 128). Every term and sum lies within -20128 .. 29597, so 16-bit lanes hold
// them, and the saturating pack to bytes is the clamp to 0 .. 255. The lumas of even and odd
// columns are split into lanes of their own, so lane b of either holds block b.
enum Channel { Blue, Green, Red, ChannelCount };

#if defined(__SSE2__)

// Per block and channel: the term added outside the shift, and the one added inside.
struct BlockTerms {
    __m128i outside[ChannelCount];
    __m128i inside[ChannelCount];
};

// The terms of eight blocks from d = U - 128 and e = V - 128 in 16-bit lanes.
BlockTerms blockTerms(__m128i d, __m128i e)
{
    const __m128i sixteen = _mm_set1_epi16(16);
    const __m128i offset = _mm_set1_epi16(544);
    BlockTerms terms;
    terms.outside[Blue] = _mm_sub_epi16(_mm_add_epi16(d, d), sixteen);
    terms.outside[Green] = _mm_sub_epi16(_mm_sub_epi16(_mm_setzero_si128(), e), sixteen);
    terms.outside[Red] = _mm_sub_epi16(e, sixteen);
    terms.inside[Blue] = _mm_sub_epi16(_mm_slli_epi16(d, 2), offset);
    terms.inside[Green] = _mm_sub_epi16(
        _mm_add_epi16(_mm_mullo_epi16(d, _mm_set1_epi16(-100)), _mm_mullo_epi16(e, _mm_set1_epi16(48))), offset);
    terms.inside[Red] = _mm_sub_epi16(_mm_mullo_epi16(e, _mm_set1_epi16(153)), offset);
    return terms;
}

// The chroma of blocks block .. block + 7.
BlockTerms blockTermsOfEight(const BlockRow &rows, ChromaLoad load, int block)
{
    const __m128i bias = _mm_set1_epi16(128);
    __m128i u;
    __m128i v;
    if (load == ChromaLoad::Planar) {
        const __m128i zero = _mm_setzero_si128();
        u = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i *>(rows.u + block)), zero);
        v = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i *>(rows.v + block)), zero);
    } else {
        const __m128i pairs = _mm_loadu_si128(reinterpret_cast<const __m128i *>(rows.u + 2 * block));
        u = _mm_and_si128(pairs, _mm_set1_epi16(0xFF));
        v = _mm_srli_epi16(pairs, 8);
    }
    return blockTerms(_mm_sub_epi16(u, bias), _mm_sub_epi16(v, bias));
}

// The value, hidden from the optimiser: a multiplication by a known constant would become shifts and
// adds, which compete with the kernel's own shifts and shuffles for the same execution ports.
inline __m128i opaque(__m128i value)
{
#if defined(__GNUC__)
    __asm__("" : "+x"(value));
#endif
    return value;
}

// Sixteen pixels of one row from sixteen lumas.
void storeSixteen(const uchar *luma, const BlockTerms &terms, std::uint32_t *target)
{
    const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i *>(luma));
    const __m128i lumas[2] = { _mm_and_si128(y, _mm_set1_epi16(0xFF)), _mm_srli_epi16(y, 8) };
    const __m128i factor = opaque(_mm_set1_epi16(42));
    const __m128i scaled[2] = { _mm_mullo_epi16(lumas[0], factor), _mm_mullo_epi16(lumas[1], factor) };
    // Per channel: the even columns' bytes, then the odd columns'.
    __m128i bytes[ChannelCount];
    for (int c = 0; c < ChannelCount; ++c) {
        __m128i columns[2];
        for (int parity = 0; parity < 2; ++parity)
            columns[parity] = _mm_add_epi16(_mm_add_epi16(lumas[parity], terms.outside[c]),
                                            _mm_srai_epi16(_mm_add_epi16(scaled[parity], terms.inside[c]), 8));
        bytes[c] = _mm_packus_epi16(columns[0], columns[1]);
    }
    const __m128i alpha = _mm_set1_epi8(char(0xFF));
    const __m128i blueGreen[2]
        = { _mm_unpacklo_epi8(bytes[Blue], bytes[Green]), _mm_unpackhi_epi8(bytes[Blue], bytes[Green]) };
    const __m128i redAlpha[2] = { _mm_unpacklo_epi8(bytes[Red], alpha), _mm_unpackhi_epi8(bytes[Red], alpha) };
    // Columns 0 2 4 6 and 8 10 12 14, then 1 3 5 7 and 9 11 13 15.
    const __m128i even[2]
        = { _mm_unpacklo_epi16(blueGreen[0], redAlpha[0]), _mm_unpackhi_epi16(blueGreen[0], redAlpha[0]) };
    const __m128i odd[2]
        = { _mm_unpacklo_epi16(blueGreen[1], redAlpha[1]), _mm_unpackhi_epi16(blueGreen[1], redAlpha[1]) };
    auto *out = reinterpret_cast<__m128i *>(target);
    _mm_storeu_si128(out, _mm_unpacklo_epi32(even[0], odd[0]));
    _mm_storeu_si128(out + 1, _mm_unpackhi_epi32(even[0], odd[0]));
    _mm_storeu_si128(out + 2, _mm_unpacklo_epi32(even[1], odd[1]));
    _mm_storeu_si128(out + 3, _mm_unpackhi_epi32(even[1], odd[1]));
}

#endif

// Converts whole groups of eight blocks of a row from block `from` on; returns the first block
// not done.
int sse2Blocks(const BlockRow &rows, ChromaLoad load, int from, int blockColumns)
{
    int block = from;
#if defined(__SSE2__)
    if (load == ChromaLoad::None)
        return block;
    for (; block + 8 <= blockColumns; block += 8) {
        const BlockTerms terms = blockTermsOfEight(rows, load, block);
        const int x = 2 * block;
        storeSixteen(rows.yTop + x, terms, rows.top + x);
        storeSixteen(rows.yBottom + x, terms, rows.bottom + x);
    }
#else
    Q_UNUSED(rows)
    Q_UNUSED(load)
    Q_UNUSED(blockColumns)
#endif
    return block;
}

#if defined(THERMAL_AVX2_KERNELS)

// The AVX2 kernel: the SSE2 kernel's steps on sixteen blocks at a time.
struct WideBlockTerms {
    __m256i outside[ChannelCount];
    __m256i inside[ChannelCount];
};

__attribute__((target("avx2"), always_inline)) inline WideBlockTerms wideBlockTermsOfSixteen(const BlockRow &rows,
                                                                                             ChromaLoad load, int block)
{
    __m256i u;
    __m256i v;
    if (load == ChromaLoad::Planar) {
        u = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i *>(rows.u + block)));
        v = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i *>(rows.v + block)));
    } else {
        const __m256i pairs = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(rows.u + 2 * block));
        u = _mm256_and_si256(pairs, _mm256_set1_epi16(0xFF));
        v = _mm256_srli_epi16(pairs, 8);
    }
    const __m256i bias = _mm256_set1_epi16(128);
    const __m256i d = _mm256_sub_epi16(u, bias);
    const __m256i e = _mm256_sub_epi16(v, bias);
    const __m256i sixteen = _mm256_set1_epi16(16);
    const __m256i offset = _mm256_set1_epi16(544);
    WideBlockTerms terms;
    terms.outside[Blue] = _mm256_sub_epi16(_mm256_add_epi16(d, d), sixteen);
    terms.outside[Green] = _mm256_sub_epi16(_mm256_sub_epi16(_mm256_setzero_si256(), e), sixteen);
    terms.outside[Red] = _mm256_sub_epi16(e, sixteen);
    terms.inside[Blue] = _mm256_sub_epi16(_mm256_slli_epi16(d, 2), offset);
    terms.inside[Green] = _mm256_sub_epi16(
        _mm256_add_epi16(_mm256_mullo_epi16(d, _mm256_set1_epi16(-100)), _mm256_mullo_epi16(e, _mm256_set1_epi16(48))),
        offset);
    terms.inside[Red] = _mm256_sub_epi16(_mm256_mullo_epi16(e, _mm256_set1_epi16(153)), offset);
    return terms;
}

// Each byte pair (even, odd column) weighted by (even, odd) and summed into 16 bits.
__attribute__((target("avx2"), always_inline)) inline __m256i weightedPairs(__m256i bytes, int even, int odd)
{
    return _mm256_maddubs_epi16(bytes, _mm256_set1_epi16(short(odd << 8 | even)));
}

__attribute__((target("avx2"), always_inline)) inline void
storeThirtyTwo(const uchar *luma, const WideBlockTerms &terms, std::uint32_t *target)
{
    const __m256i y = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(luma));
    // Lumas and their multiples on the multiplier ports, away from the shifts and shuffles below.
    const __m256i lumas[2] = { weightedPairs(y, 1, 0), weightedPairs(y, 0, 1) };
    const __m256i scaled[2] = { weightedPairs(y, 42, 0), weightedPairs(y, 0, 42) };
    __m256i bytes[ChannelCount];
    for (int c = 0; c < ChannelCount; ++c) {
        __m256i columns[2];
        for (int parity = 0; parity < 2; ++parity)
            columns[parity] = _mm256_add_epi16(_mm256_add_epi16(lumas[parity], terms.outside[c]),
                                               _mm256_srai_epi16(_mm256_add_epi16(scaled[parity], terms.inside[c]), 8));
        bytes[c] = _mm256_packus_epi16(columns[0], columns[1]);
    }
    // Each 128-bit half works as the SSE2 kernel on columns 0-15 and 16-31.
    const __m256i alpha = _mm256_set1_epi8(char(0xFF));
    const __m256i blueGreen[2]
        = { _mm256_unpacklo_epi8(bytes[Blue], bytes[Green]), _mm256_unpackhi_epi8(bytes[Blue], bytes[Green]) };
    const __m256i redAlpha[2] = { _mm256_unpacklo_epi8(bytes[Red], alpha), _mm256_unpackhi_epi8(bytes[Red], alpha) };
    const __m256i even[2]
        = { _mm256_unpacklo_epi16(blueGreen[0], redAlpha[0]), _mm256_unpackhi_epi16(blueGreen[0], redAlpha[0]) };
    const __m256i odd[2]
        = { _mm256_unpacklo_epi16(blueGreen[1], redAlpha[1]), _mm256_unpackhi_epi16(blueGreen[1], redAlpha[1]) };
    // Columns 0-3 | 16-19, 4-7 | 20-23, 8-11 | 24-27, 12-15 | 28-31.
    const __m256i quads[4] = { _mm256_unpacklo_epi32(even[0], odd[0]), _mm256_unpackhi_epi32(even[0], odd[0]),
                               _mm256_unpacklo_epi32(even[1], odd[1]), _mm256_unpackhi_epi32(even[1], odd[1]) };
    auto *out = reinterpret_cast<__m256i *>(target);
    _mm256_storeu_si256(out, _mm256_permute2x128_si256(quads[0], quads[1], 0x20));
    _mm256_storeu_si256(out + 1, _mm256_permute2x128_si256(quads[2], quads[3], 0x20));
    _mm256_storeu_si256(out + 2, _mm256_permute2x128_si256(quads[0], quads[1], 0x31));
    _mm256_storeu_si256(out + 3, _mm256_permute2x128_si256(quads[2], quads[3], 0x31));
}

// Converts whole groups of sixteen blocks of a row; returns the first block not done.
__attribute__((target("avx2"))) int avx2Blocks(const BlockRow &rows, ChromaLoad load, int blockColumns)
{
    int block = 0;
    if (load == ChromaLoad::None)
        return block;
    for (; block + 16 <= blockColumns; block += 16) {
        const WideBlockTerms terms = wideBlockTermsOfSixteen(rows, load, block);
        const int x = 2 * block;
        storeThirtyTwo(rows.yTop + x, terms, rows.top + x);
        storeThirtyTwo(rows.yBottom + x, terms, rows.bottom + x);
    }
    return block;
}

#endif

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
    const ChromaLoad load = kernel == YuvKernel::Scalar ? ChromaLoad::None : chromaLoad(uPlane, vPlane, chromaStep);
#if defined(THERMAL_AVX2_KERNELS)
    const bool wide = (kernel == YuvKernel::Vector || kernel == YuvKernel::Avx2) && hostSimdLevel() == SimdLevel::Avx2;
#endif
    for (int row = 0; row + 1 < height; row += 2) {
        BlockRow rows;
        rows.yTop = yPlane + std::ptrdiff_t(row) * yStride;
        rows.yBottom = rows.yTop + yStride;
        rows.u = uPlane + std::ptrdiff_t(row / 2) * uStride;
        rows.v = vPlane + std::ptrdiff_t(row / 2) * vStride;
        rows.top = target + std::ptrdiff_t(row) * width;
        rows.bottom = rows.top + width;
        int done = 0;
#if defined(THERMAL_AVX2_KERNELS)
        if (wide)
            done = avx2Blocks(rows, load, blockColumns);
#endif
        done = sse2Blocks(rows, load, done, blockColumns);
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
