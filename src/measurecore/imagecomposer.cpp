/*
 * Builds the displayed picture by image mode. The blending modes scale the infrared picture to the
 * sensor size, pass it with the visible picture to an alignment function, and then blend it into
 * the result or take the result as it is. Alignment comes in as function objects, so the
 * composition does not depend on one library. Without a visible picture the base stays null, and
 * the blend functions answer that with the infrared picture.
 */
#include "measurecore/imagecomposer.h"

#include "colorpalette/editalignalgorithmobj.h"

#include <algorithm>
#include <cmath>

namespace {

QImage rgb888(const QImage &image)
{
    return image.format() == QImage::Format_RGB888 ? image : image.convertToFormat(QImage::Format_RGB888);
}

QImage scaledInfrared(const QImage &infrared, const QSize &sensorSize)
{
    if (infrared.isNull())
        return infrared;
    // Without a usable sensor size the picture keeps its own size. The scaling below keeps the
    // aspect ratio, so 640 × 480 into 256 × 256 gives 256 × 192.
    if (!sensorSize.isValid() || sensorSize.isEmpty() || infrared.size() == sensorSize)
        return rgb888(infrared);
    return rgb888(infrared.scaled(sensorSize, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// Per channel: int(a × (1 − f) + b × f) over count bytes.
void blendRow(const uchar *a, const uchar *b, uchar *out, int count, float f)
{
    const float g = 1.0f - f;
    for (int i = 0; i < count; ++i)
        out[i] = uchar(int(float(a[i]) * g + float(b[i]) * f));
}

} // namespace

ImageAlignFunctions libraryAlignFunctions()
{
    return { [](const QImage &ir, const QImage &v) { return EditAlignAlgorithmObj::instance().imagePip(ir, v); },
             [](const QImage &ir, const QImage &v) { return EditAlignAlgorithmObj::instance().imageFusion(ir, v); } };
}

QImage blendWhole(const QImage &base, const QImage &infrared, float m)
{
    if (base.isNull())
        return infrared;
    // May share its pixels with base; the first scanLine call on out detaches it, so the caller's
    // picture stays unchanged.
    QImage out = rgb888(base);
    if (infrared.isNull())
        return out;
    const QImage ir = rgb888(infrared);
    const int width = std::min(out.width(), ir.width());
    const int height = std::min(out.height(), ir.height());
    for (int y = 0; y < height; ++y) {
        uchar *row = out.scanLine(y);
        blendRow(row, ir.constScanLine(y), row, width * 3, m);
    }
    return out;
}

QImage blendInside(const QImage &base, const QImage &infrared, const QRect &rect, float t)
{
    if (base.isNull())
        return infrared;
    QImage out = rgb888(base);
    // The widening below would turn a default rectangle, 0 × 0, into one blended pixel.
    if (infrared.isNull() || rect.isNull())
        return out;
    const QImage ir = rgb888(infrared);
    // Far edges included: x .. x + width and y .. y + height.
    const QRect inclusive(rect.x(), rect.y(), rect.width() + 1, rect.height() + 1);
    const QRect area = inclusive.intersected(out.rect()).intersected(ir.rect());
    if (area.isEmpty())
        return out;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        uchar *row = out.scanLine(y) + area.left() * 3;
        // Here the infrared row comes first and the base second, so the factor is 1 − t: with t =
        // 0.25, infrared 200 and base 100 give 200 × 0.25 + 100 × 0.75 = 125.
        blendRow(ir.constScanLine(y) + area.left() * 3, row, row, area.width() * 3, 1.0f - t);
    }
    return out;
}

QImage composeDisplayImage(const ComposeInput &input, const ImageAlignFunctions &align)
{
    switch (input.imageMode) {
    case 1:
        return input.visible;
    case 2: {
        const QImage ir = scaledInfrared(input.infrared, input.sensorSize);
        const QImage base = input.visible.isNull() ? QImage() : align.pip(ir, input.visible);
        return blendWhole(base, ir, float(input.mixTrans) / 100.0f);
    }
    case 3: {
        const QImage ir = scaledInfrared(input.infrared, input.sensorSize);
        const QImage fused = input.visible.isNull() ? QImage() : align.fusion(ir, input.visible);
        // A failed fusion falls back to the scaled infrared picture, not to the visible one.
        return fused.isNull() ? ir : fused;
    }
    case 4: {
        const QImage ir = scaledInfrared(input.infrared, input.sensorSize);
        const QImage base = input.visible.isNull() ? QImage() : align.pip(ir, input.visible);
        return blendInside(base, ir, input.pipBlendRect, float(input.pipTrans) / 100.0f);
    }
    default:
        return input.infrared;
    }
}

QRect pipBlendRectOf(const QRectF &frame)
{
    // The fractions are lost on the way back: x 10.7 and width 100.9 become 14 and 92, from which
    // pipFrameOf makes 10 and 100.
    return QRect(int(frame.x() + 4), int(frame.y() + 4), int(frame.width() - 8), int(frame.height() - 8));
}

QRectF pipFrameOf(const QRect &blendRect)
{
    return QRectF(blendRect.adjusted(-4, -4, 4, 4));
}

double fitScaleFactor(const QSize &content, const QSize &view)
{
    if (content.isEmpty() || view.isEmpty())
        return 0.0;
    const QSize fitted = content.scaled(view, Qt::KeepAspectRatio);
    // 640 × 480 into 1000 × 700 fits as 933 × 700; 933 / 640 × 10 is 14.57, cut to 14, so the
    // factor is 1.4.
    const double k = int(double(fitted.width()) / content.width() * 10) * 0.1;
    return std::max(k, 0.1);
}
