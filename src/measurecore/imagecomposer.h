#pragma once

// Composition of the displayed picture from the worker's false-colour image and the visible
// picture, by image mode (ImgModelType), and the fit factor of the views. Pure functions on the
// caller's thread; no allocation per pixel.

#include <QImage>
#include <QRect>
#include <QRectF>
#include <QSize>

#include <functional>

// Aligns the infrared picture (RGB888) into the visible one; a null image when it cannot.
using ImageAlignFunction = std::function<QImage(const QImage &infrared, const QImage &visible)>;

struct ImageAlignFunctions {
    ImageAlignFunction pip; // the visible picture with the infrared one placed into it
    ImageAlignFunction fusion; // the fused picture
};

// The image-algorithm library's alignment (EditAlignAlgorithmObj).
ImageAlignFunctions libraryAlignFunctions();

struct ComposeInput {
    int imageMode = 0;
    QImage infrared;
    QImage visible;
    QSize sensorSize; // the infrared picture is scaled to it for the library
    int mixTrans = 50;
    int pipTrans = 100;
    QRect pipBlendRect;
};

// The picture of modes 2, 3 and 4 from the two pictures, the visible picture in mode 1 and the
// infrared picture otherwise.
QImage composeDisplayImage(const ComposeInput &input, const ImageAlignFunctions &align);

// base × (1 − m) + infrared × m per channel over the intersection of both pictures, RGB888 of the
// base's size; the infrared picture alone when there is no base.
QImage blendWhole(const QImage &base, const QImage &infrared, float m);
// infrared × t + base × (1 − t) inside rect (both far edges included), clamped to both pictures;
// the base elsewhere; the infrared picture alone when there is no base.
QImage blendInside(const QImage &base, const QImage &infrared, const QRect &rect, float t);

// The blend area inside a picture-in-picture frame: 4 pixels in on every side, truncated.
QRect pipBlendRectOf(const QRectF &frame);
// The picture-in-picture frame for a blend area: 4 pixels out on every side.
QRectF pipFrameOf(const QRect &blendRect);

// Scale that fits content into view keeping the aspect ratio, cut to one decimal toward zero and
// at least 0.1; 0 when either size is empty (the fit is skipped).
double fitScaleFactor(const QSize &content, const QSize &view);
