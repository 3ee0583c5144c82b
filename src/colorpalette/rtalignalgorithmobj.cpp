/*
 * Forwards live-view work to one algorithm instance shared by all callers and bound to one config
 * path. Blends take offsets per call, while the automatic alignment keeps its result in the
 * instance, where alignResult reads it. Super-resolution has an extra step: its model is installed
 * and loaded on demand, under a mutex of its own.
 */
#include "colorpalette/rtalignalgorithmobj.h"

#include "base/systemsettings.h"
#include "colorpalette/colorpalettelog.h"
#include "colorpalette/superresmodelfiles.h"

#include <QImage>
#include <QMutexLocker>
#include <QRect>

RtAlignAlgorithmObj &RtAlignAlgorithmObj::instance()
{
    static RtAlignAlgorithmObj object;
    return object;
}

RtAlignAlgorithmObj::RtAlignAlgorithmObj()
    : m_instance(SystemSettings::instance().vexoDir() + QLatin1String("/RtAlignConfig.yaml"))
{ }

QImage RtAlignAlgorithmObj::imagePip(int x, int y, const QImage &infrared, const QImage &visible)
{
    return m_instance.imagePip(infrared, visible, x, y);
}

QImage RtAlignAlgorithmObj::imageFusion(int x, int y, const QImage &infrared, const QImage &visible)
{
    return m_instance.imageFusion(infrared, visible, x, y);
}

QImage RtAlignAlgorithmObj::imageAlign(const QImage &infrared, const QImage &visible)
{
    // Automatic mode finds the shift from the images themselves, so no direction is given.
    return m_instance.imageAlign(infrared, visible, ImgAlgoInstance::AlignMode::Automatic,
                                 ImgAlgoInstance::NoDirection);
}

bool RtAlignAlgorithmObj::alignResult(int *x, int *y)
{
    return m_instance.alignResult(x, y);
}

// The lock covers check, copy and load, so threads arriving together load the model once and the
// later ones see the flag set. A failed load leaves the flag false, and the next call tries the
// copy and the load again. An invalid instance returns false before any file is touched.
bool RtAlignAlgorithmObj::ensureModelLoaded()
{
    QMutexLocker locker(&m_modelMutex);
    if (m_modelLoaded || !m_instance.isValid())
        return m_modelLoaded;
    const QString folder = installedModelDir();
    const SuperResModelFiles files = installSuperResModel(shippedModelDir(), folder);
    m_modelLoaded = m_instance.initSuperRes(files.modelPath, files.paramPath);
    if (m_modelLoaded)
        qCDebug(lcColorPalette) << "超分算法模型加载成功" << folder;
    return m_modelLoaded;
}

void RtAlignAlgorithmObj::initSuperRes(const uchar *frame, int width, int height, uchar *target, int *outWidth,
                                       int *outHeight)
{
    // Runs for each frame despite its name; once the model is loaded, the check costs a lock and a
    // flag test.
    if (ensureModelLoaded())
        m_instance.imageSuperRes(frame, width, height, target, outWidth, outHeight);
}

void RtAlignAlgorithmObj::imageIREdge(const uchar *frame, int width, int height, uchar *target, int level)
{
    m_instance.imageIREdge(frame, width, height, target, level);
}

void RtAlignAlgorithmObj::imageTWB(const uchar *frame, int width, int height, uchar *target)
{
    m_instance.imageTWB(frame, width, height, target);
}

void RtAlignAlgorithmObj::imageAutoSketchEdge(const uchar *frame, int width, int height, const QPolygonF &seeds,
                                              QList<QPolygonF> *outlines, QRectF *bounds)
{
    m_instance.imageAutoSketchEdge(frame, width, height, seeds, outlines, bounds, nullptr);
}

bool RtAlignAlgorithmObj::saveAlignConfig(const QRect &alignRect)
{
    return saveAlignOffsets(alignRect, 0, 0);
}

bool RtAlignAlgorithmObj::saveAlignOffsets(const QRect &alignRect, int left, int top)
{
    return m_instance.saveAlignConfig({ alignRect, left, top });
}
