#pragma once

// The live view's image-algorithm binding ("RtAlignConfig.yaml"): blends with automatic alignment,
// super-resolution (model loaded on the first successful use), enhancement and sketch edges.
// Created on first use, thread-safe.

#include "colorpalette/imgalgoinstance.h"

#include <QMutex>

class QImage;
class QRect;

class RtAlignAlgorithmObj final {
public:
    static RtAlignAlgorithmObj &instance();

    // x, y: offsets added to the configured alignment; infrared size.
    QImage imagePip(int x, int y, const QImage &infrared, const QImage &visible);
    QImage imageFusion(int x, int y, const QImage &infrared, const QImage &visible);
    // One step of automatic alignment and the blend at the alignment reached.
    QImage imageAlign(const QImage &infrared, const QImage &visible);
    // Keeps the alignment found and reads its offsets; false without an instance.
    bool alignResult(int *x, int *y);
    // Loads the model when not yet loaded (copying missing model files first), then works as
    // SuperResolutionObj::imageSuperRes; outputs untouched while the model cannot be loaded.
    void initSuperRes(const uchar *frame, int width, int height, uchar *target, int *outWidth, int *outHeight);
    void imageIREdge(const uchar *frame, int width, int height, uchar *target, int level);
    void imageTWB(const uchar *frame, int width, int height, uchar *target);
    void imageAutoSketchEdge(const uchar *frame, int width, int height, const QPolygonF &seeds,
                             QList<QPolygonF> *outlines, QRectF *bounds);
    // Rewrites "RtAlignConfig.yaml" with the rectangle and offsets 0; false without an instance or when
    // it cannot be written.
    bool saveAlignConfig(const QRect &alignRect);
    // The same with the offsets a camera reported.
    bool saveAlignOffsets(const QRect &alignRect, int left, int top);
    QString configPath() const { return m_instance.configPath(); }

private:
    RtAlignAlgorithmObj();
    bool ensureModelLoaded();

    ImgAlgoInstance m_instance;
    QMutex m_modelMutex;
    bool m_modelLoaded = false; // guarded by m_modelMutex
};
