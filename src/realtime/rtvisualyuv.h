#pragma once

// The live visible image as the recorder's 4:2:0 planes (BT.601). Both refuse a null image, an image
// that is not exactly width × height and an odd or empty size, and then write nothing. Any thread.

#include <QImage>

#include <vector>

// NV12 from the image in 32-bit ARGB: luma (stride width) into y; the interleaved chroma plane of
// width × height / 2 bytes (stride width) is built in scratch and its first half copied to
// chromaFirst, its second half to chromaSecond.
bool visibleToNv12(const QImage &image, int width, int height, uchar *y, uchar *chromaFirst, uchar *chromaSecond,
                   std::vector<uchar> &scratch);

// I420 from the image taken as 24-bit R, G, B rows: planes with strides width, width / 2, width / 2.
bool visibleToI420(const QImage &image, int width, int height, uchar *y, uchar *u, uchar *v);
