#pragma once

// The report editor's image-algorithm binding ("PdfAlignConfig.yaml"): every picture-in-picture and
// fusion carries the alignment of its own report image. Created on first use, thread-safe.

#include "colorpalette/imgalgoinstance.h"

class QImage;
class QRect;

class ImgAlgorithmObj final {
public:
    static ImgAlgorithmObj &instance();

    // The visible image aligned to the infrared frame (infrared size), with the alignment written
    // first; a null image when the alignment cannot be written or loaded, so a stale one is never used.
    QImage imagePip(const QRect &alignRect, int left, int top, const QImage &infrared, const QImage &visible);
    // The fused image (infrared size), under the same rule.
    QImage imageFusion(const QRect &alignRect, int left, int top, const QImage &infrared, const QImage &visible);
    // Stripe removal of an 8-bit frame into target (width x height bytes); target stays untouched on failure.
    void removeStripe(const uchar *frame, uchar *target, int width, int height);

private:
    ImgAlgorithmObj();

    ImgAlgoInstance m_instance;
};
