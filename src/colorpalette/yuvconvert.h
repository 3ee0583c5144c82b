#pragma once

// Conversion of YUV 4:2:0 video frames into 32-bit images (integer BT.601, studio range).
// Stateless and reentrant.

#include <QImage>

#include <cstddef>
#include <cstdint>

// How yuvToRgb32 computes; all give the same pixels. Vector is the widest kernel the processor
// runs (AVX2, else SSE2 where the build has it); Avx2 falls back to SSE2 without AVX2.
enum class YuvKernel { Vector, Scalar, Sse2, Avx2 };

// Converts a planar (chromaStep 1) or semi-planar (chromaStep 2) 4:2:0 frame into pixels 0xFFRRGGBB,
// width per target row. Strides are in bytes; one U and one V sample serve each 2 x 2 block.
// The caller guarantees the planes and the target; only the even part of an odd size is written.
void yuvToRgb32(const uchar *yPlane, int yStride, const uchar *uPlane, int uStride, const uchar *vPlane, int vStride,
                int chromaStep, std::uint32_t *target, int width, int height, YuvKernel kernel = YuvKernel::Vector);

// An opaque RGB32 image from an I420 buffer (Y plane, then U and V planes of (width / 2) x (height / 2)).
// Returns a null image when width or height is not positive and even, or size is below the three planes.
QImage i420ToImage(const uchar *data, std::size_t size, int width, int height);

// An opaque RGB32 image from an NV12 buffer (Y plane, then interleaved U, V pairs with a row stride of width).
// Returns a null image under the same conditions as i420ToImage.
QImage nv12ToImage(const uchar *data, std::size_t size, int width, int height);
