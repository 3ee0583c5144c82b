/*
 * Offers super-resolution and frame enhancement on an instance of its own. All setup happens in
 * the constructor, so the first call of instance() pays for copying and loading the model, and
 * later calls go straight through.
 */
#include "colorpalette/superresolutionobj.h"

#include "colorpalette/colorpalettelog.h"
#include "colorpalette/superresmodelfiles.h"

SuperResolutionObj &SuperResolutionObj::instance()
{
    static SuperResolutionObj object;
    return object;
}

SuperResolutionObj::SuperResolutionObj()
{
    const QString folder = installedModelDir();
    const SuperResModelFiles files = installSuperResModel(shippedModelDir(), folder);
    if (!m_instance.isValid())
        return;
    // One attempt per process: a failed load releases the instance, which the edge and TWB calls
    // use as well. RtAlignAlgorithmObj differs, keeping its instance and retrying.
    if (m_instance.initSuperRes(files.modelPath, files.paramPath))
        qCDebug(lcColorPalette) << "超分算法模型加载成功" << folder;
    else
        m_instance.release();
}

void SuperResolutionObj::imageSuperRes(const uchar *frame, int width, int height, uchar *target, int *outWidth,
                                       int *outHeight)
{
    m_instance.imageSuperRes(frame, width, height, target, outWidth, outHeight);
}

void SuperResolutionObj::imageIREdge(const uchar *frame, int width, int height, uchar *target, int level)
{
    m_instance.imageIREdge(frame, width, height, target, level);
}

void SuperResolutionObj::imageTWB(const uchar *frame, int width, int height, uchar *target)
{
    m_instance.imageTWB(frame, width, height, target);
}
