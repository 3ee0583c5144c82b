/*
 * Builds the displayed picture by bringing the infrared image to the sensor's size and to RGB888,
 * then passing it with the visible image to the blends in RtAlignFunctions. Recorded frames take
 * the same path through composeUnscaledFrame, which overrides the inputs that would scale or
 * auto-align them.
 */
#include "realtime/rtdisplaycomposer.h"

#include "colorpalette/rtalignalgorithmobj.h"
#include "measurecore/imagecomposer.h"

namespace {

// Only widths are compared, and the aspect ratio is kept, so the height can differ from the
// sensor's: 320x240 for a 640x512 sensor gives 640x480. The result is RGB888 because the blends
// step three bytes per pixel.
QImage sensorSizedInfrared(const QImage &infrared, const QSize &sensorSize)
{
    QImage scaled = infrared;
    if (!infrared.isNull() && sensorSize.isValid() && !sensorSize.isEmpty() && infrared.width() != sensorSize.width())
        scaled = infrared.scaled(sensorSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return scaled.format() == QImage::Format_RGB888 ? scaled : scaled.convertToFormat(QImage::Format_RGB888);
}

} // namespace

RtAlignFunctions liveAlignFunctions()
{
    RtAlignFunctions functions;
    functions.pip = [](int x, int y, const QImage &ir, const QImage &vis) {
        return RtAlignAlgorithmObj::instance().imagePip(x, y, ir, vis);
    };
    functions.fusion = [](int x, int y, const QImage &ir, const QImage &vis) {
        return RtAlignAlgorithmObj::instance().imageFusion(x, y, ir, vis);
    };
    functions.align
        = [](const QImage &ir, const QImage &vis) { return RtAlignAlgorithmObj::instance().imageAlign(ir, vis); };
    return functions;
}

std::optional<QImage> composeLiveDisplay(const RtComposeInput &input, const RtAlignFunctions &align)
{
    const int mode = input.imgModel;
    if (mode == 1)
        return std::nullopt;
    if (mode < 2 || mode > 4)
        return input.infrared;
    if (input.visible.isNull())
        return std::nullopt;
    const QImage ir = sensorSizedInfrared(input.infrared, input.sensorSize);
    if (mode == 3)
        return input.autoAlign ? align.align(ir, input.visible)
                               : align.fusion(input.alignLeft, input.alignTop, ir, input.visible);
    const QImage pip = align.pip(input.alignLeft, input.alignTop, ir, input.visible);
    // The blends pair the two images pixel by pixel, so a null or differently sized result falls
    // back to the plain infrared image.
    if (pip.size() != ir.size())
        return ir;
    if (mode == 2)
        return blendWhole(pip, ir, float(input.fuseValue) / 100.0f);
    return blendInside(pip, ir, input.pipRect, float(input.pipValue) / 100.0f);
}

QImage composeUnscaledFrame(const RtComposeInput &settings, const QImage &infrared, const QImage &visible,
                            const RtAlignFunctions &align)
{
    if (settings.imgModel == 1)
        return visible;
    RtComposeInput input = settings;
    input.infrared = infrared;
    input.visible = visible;
    // Equal widths switch the scaling off, and autoAlign false makes mode 3 use the stored
    // offsets.
    input.sensorSize = infrared.size();
    input.autoAlign = false;
    return composeLiveDisplay(input, align).value_or(infrared);
}
