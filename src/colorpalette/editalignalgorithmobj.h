#pragma once

// The analysis page's image-algorithm binding ("EditAlignConfig.yaml"): image modes, smart outlines and
// the blend alignment dialog share its instance. Created on first use, thread-safe.

#include "colorpalette/imgalgoinstance.h"

class QImage;
class QRect;

class EditAlignAlgorithmObj final {
public:
    static EditAlignAlgorithmObj &instance();

    // The instance for the blend alignment dialog, which calls it from the GUI thread; null when the
    // library instance could not be created.
    ImgAlgoInstance *handle();

    // With the configuration last written, no extra offsets; infrared size.
    QImage imagePip(const QImage &infrared, const QImage &visible);
    QImage imageFusion(const QImage &infrared, const QImage &visible);
    // Rewrites "EditAlignConfig.yaml" and reloads it; false without an instance or when it cannot be written.
    bool saveAlignConfig(const QRect &alignRect, int left, int top);
    // See ImgAlgoInstance::imageAutoSketchEdge; a failure is logged.
    void imageAutoSketchEdge(const uchar *frame, int width, int height, const QPolygonF &seeds,
                             QList<QPolygonF> *outlines, QRectF *bounds, qint64 *pointTotal);

private:
    EditAlignAlgorithmObj();

    ImgAlgoInstance m_instance;
};
