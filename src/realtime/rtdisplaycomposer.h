#pragma once

// Composition of the live picture from the worker's coloured infrared image and the latest
// visible image, by image mode (ImgModelType). Pure functions on the GUI thread; the blends run on
// raw scan lines, three bytes at a time, with no allocation per pixel.

#include <QImage>
#include <QRect>
#include <QSize>

#include <functional>
#include <optional>

// The live image-algorithm object's blends, replaceable for tests. x, y: the stored offsets.
struct RtAlignFunctions {
    std::function<QImage(int x, int y, const QImage &infrared, const QImage &visible)> pip;
    std::function<QImage(int x, int y, const QImage &infrared, const QImage &visible)> fusion;
    std::function<QImage(const QImage &infrared, const QImage &visible)> align;
};

// RtAlignAlgorithmObj's blends.
RtAlignFunctions liveAlignFunctions();

struct RtComposeInput {
    int imgModel = 0;
    QImage infrared;
    QImage visible;
    QSize sensorSize;
    bool autoAlign = false; // blend auto-alignment running
    int alignLeft = 0;
    int alignTop = 0;
    int fuseValue = 50; // percent
    int pipValue = 100; // percent
    QRect pipRect; // in image pixels, both far edges blended
};

// The picture to show, or nothing: mode 1 shows nothing here, modes 2 to 4 nothing without a
// visible image. Modes 2 to 4 first scale an infrared image that is not as wide as the sensor to the
// sensor size; the blends of modes 2 and 4 run only when the aligned picture has the infrared
// image's size, else the infrared image is shown. Every other mode shows the infrared image.
std::optional<QImage> composeLiveDisplay(const RtComposeInput &input, const RtAlignFunctions &align);

// One recorded frame composed by the settings' image mode (imgModel, offsets, transparencies and
// frame of settings) from infrared and visible, unscaled and without automatic alignment: the
// visible image in mode 1, else the composition or the infrared image. Any thread.
QImage composeUnscaledFrame(const RtComposeInput &settings, const QImage &infrared, const QImage &visible,
                            const RtAlignFunctions &align);
